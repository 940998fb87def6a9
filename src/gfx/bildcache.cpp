/*
 * Keeps composed pictures in a fixed table that is searched from the front. Callers must look a
 * key up before they insert it, since inserting does not check for an equal one. Both set the used
 * mark; the pass at the end of a frame frees the entries without it and takes it from the others.
 */
#include "gfx/bildcache.h"
#include "gfx/bildcache_test.h"

#include "gfx/rastport.h"
#include "platform/msg.h"
#include "platform/w32_memory.h"

#include <cstring>

namespace {

struct Bildcache_Eintrag {
    uint32_t kind = 0;
    Rastport* rastport = nullptr; // none: a free entry
    int* key = nullptr;
    int count = 0;
    int used = 0;
};

Bildcache_Eintrag tabelle[BILDCACHE_ANZAHL];

void eintrag_befreien(Bildcache_Eintrag& e)
{
    Rastport_Befreien(e.rastport);
    if (e.key) W32_Memory_H_Free(e.key);
    // The reset clears the rastport pointer, which is what makes the entry free again.
    e = Bildcache_Eintrag{};
}

} // namespace

Rastport* Bildcache_Suchen(const int* key, int count, uint32_t kind)
{
    if (count < 0 || (count > 0 && !key)) return nullptr;
    for (Bildcache_Eintrag& e : tabelle) {
        if (!e.rastport || e.kind != kind || e.count != count) continue;
        // A key of length 0 is stored as null, so memcmp runs only for a count above 0.
        if (count && std::memcmp(e.key, key, sizeof(int) * static_cast<size_t>(count)) != 0) continue;
        e.used = 1;
        return e.rastport;
    }
    return nullptr;
}

int Bildcache_Einfuegen(Rastport* rp, const int* key, int count, uint32_t kind)
{
    if (!rp || count < 0 || (count > 0 && !key)) {
        Msg_Debug("Bildcache_Einfuegen: falsche Parameter");
        return 0;
    }
    for (Bildcache_Eintrag& e : tabelle) {
        if (e.rastport) continue;
        int* kopie = nullptr;
        if (count) {
            kopie = static_cast<int*>(W32_Memory_H_Alloc(sizeof(int) * static_cast<size_t>(count),
                                                         reinterpret_cast<const void*>(&Bildcache_Einfuegen)));
            // The entry is still unwritten here, so it stays free.
            if (!kopie) return 0;
            std::memcpy(kopie, key, sizeof(int) * static_cast<size_t>(count));
        }
        e.kind = kind;
        e.rastport = rp;
        e.key = kopie;
        e.count = count;
        e.used = 1;
        return 1;
    }
    return 0;
}

void Bildcache_Aufraeumen()
{
    for (Bildcache_Eintrag& e : tabelle) {
        if (e.rastport && !e.used) eintrag_befreien(e);
        // A picture inserted in one frame survives that frame's pass; the next pass frees it
        // unless a lookup came in between.
        e.used = 0;
    }
}

void Bildcache_Leeren()
{
    for (Bildcache_Eintrag& e : tabelle)
        if (e.rastport) eintrag_befreien(e);
}

int Bildcache_Belegt()
{
    int n = 0;
    for (const Bildcache_Eintrag& e : tabelle) n += e.rastport ? 1 : 0;
    return n;
}
