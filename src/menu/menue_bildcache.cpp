#include "menu/menue_bildcache.h"
#include "menu/menue_bildcache_test.h"

#include "club/club.h"
#include "gfx/gfx.h"
#include "gfx/rastport.h"
#include "gfx/resdateien.h"
#include "gfx/resf.h"
#include "menu/menue_icon.h"
#include "platform/msg.h"
#include "platform/w32_win.h"

#include <cstring>

Slave_Rastport Menue_Slave_Rastports[SLAVE_RASTPORT_ANZAHL];

namespace {

// Pictures that exist in a second version for games whose base nation is not Germany.
constexpr int varianten[][2] = {{4001, 4002}, {12057, 12058}, {28346, 28347}};

// Numbers at or beyond this name no file of the resource-file table.
constexpr int BILDNUMMER_ENDE = BILDNUMMER_BASIS * (RESDATEIEN_ANZAHL + 1);

const char* bild_name(const Screen_Icon* icon)
{
    if (icon && (icon->flags & ICON_FLAG_BILDNAME)) return icon->bitmap_oder_name.name;
    return nullptr;
}

// True when a base nation is set and it is not Germany.
bool basis_nation_fremd()
{
    const int team = Team_Globale.basis_nation;
    if (team == -1) return false;
    const char* name = Team_String(TEAM_NAME, team, nullptr, READ);
    return name && std::strcmp(name, "Deutschland") != 0;
}

Rastport* bild_laden(int nummer)
{
    const int datei = nummer / BILDNUMMER_BASIS - 1;
    const int eintrag = nummer - BILDNUMMER_BASIS * (nummer / BILDNUMMER_BASIS);
    const int slot = Resdateien_Tabelle.handle[datei];
    if (slot < 0) return nullptr;
    int typ = -1;
    if (Resf_Eintrag_Suchen(slot, eintrag, &typ) < 0 || typ != 14) return nullptr;
    return static_cast<Rastport*>(Resf_Laden(slot, eintrag, W32_Win_Display.depth, nullptr));
}

// Where a number was found or loaded last, by the number's low bits: every picture of
// every frame comes through here, and the cache has 1000 entries. A hint is only
// believed when its entry still holds the number; the cache never holds a number
// twice, as an entry is only made after a search found none.
constexpr int HINWEIS_PLAETZE = 2048;
int16_t hinweis[HINWEIS_PLAETZE];

int16_t& hinweis_von(int nummer) { return hinweis[static_cast<unsigned>(nummer) % HINWEIS_PLAETZE]; }

void eintrag_leeren(Slave_Rastport& e)
{
    if (e.bild) e.bild = Rastport_Befreien(e.bild);
    e.nummer = -1;
    e.name = nullptr;
    e.reserve = 0;
}

} // namespace

int Menue_Bildnummer_Anpassen(int nummer)
{
    // Every picture of every frame comes through here: the nation's name is only
    // looked at for the few numbers that have a variant.
    for (const auto& v : varianten)
        if (v[0] == nummer) return basis_nation_fremd() ? v[1] : nummer;
    return nummer;
}

Rastport* Menue_Get_Slave_Rastport(int nummer, Screen_Icon* icon)
{
    const char* name = bild_name(icon);
    if (nummer < 0 && !name) {
        Msg_Debug("Menue_Get_Slave_Rastport: slave_nr=%d!", nummer);
        return nullptr;
    }
    nummer = Menue_Bildnummer_Anpassen(nummer);
    if (!name) {
        const Slave_Rastport& e = Menue_Slave_Rastports[hinweis_von(nummer)];
        if (e.nummer == nummer) return e.bild;
    }
    int frei = -1;
    for (int i = 0; i < SLAVE_RASTPORT_ANZAHL; ++i) {
        Slave_Rastport& e = Menue_Slave_Rastports[i];
        if (name) {
            if (e.name && std::strcmp(e.name, name) == 0) return e.bild;
        } else if (e.nummer == nummer) {
            hinweis_von(nummer) = static_cast<int16_t>(i);
            return e.bild;
        }
        if (frei < 0 && e.nummer == -1 && !e.name) frei = i;
    }
    if ((!name && (nummer < BILDNUMMER_BASIS || nummer >= BILDNUMMER_ENDE)) || frei < 0) {
        Msg_Debug("Slave_RP %d: falsche nr/kein freier", nummer);
        return nullptr;
    }
    Slave_Rastport& e = Menue_Slave_Rastports[frei];
    if (name) {
        e.bild = Gfx_Dummy_Bild(name);
        e.nummer = -1;
        e.name = name;
    } else {
        e.bild = bild_laden(nummer);
        e.nummer = nummer;
        e.name = nullptr;
        hinweis_von(nummer) = static_cast<int16_t>(frei);
    }
    e.reserve = 0;
    return e.bild;
}

void Menue_Slave_Rastport_Befreien(int nummer, Screen_Icon* icon)
{
    const char* name = bild_name(icon);
    for (Slave_Rastport& e : Menue_Slave_Rastports) {
        const bool treffer = (name && e.name) ? std::strcmp(e.name, name) == 0 : (e.nummer == nummer && nummer != -1);
        if (treffer) {
            eintrag_leeren(e);
            return;
        }
    }
}

void Menue_Slave_Rastports_Bilder_Befreien()
{
    // A freed picture must not be handed out again: the entry goes with it, so the
    // next request loads the picture afresh.
    for (Slave_Rastport& e : Menue_Slave_Rastports)
        if (e.bild) eintrag_leeren(e);
}

void Menue_Slave_Rastports_Init()
{
    for (Slave_Rastport& e : Menue_Slave_Rastports) eintrag_leeren(e);
}
