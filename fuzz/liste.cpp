// Linked lists as they travel: a memory block from the network, or a section of the
// binary stream in the save game. A loaded list is walked, searched and copied.
#include "ziel.h"

#include "platform/liste.h"
#include "platform/liste_test.h"
#include "platform/w32_memory.h"

namespace {

// The stream callbacks take only a FILE*, so the list they work on has to live outside them.
Liste_Element kopf, kopie;

int lesen(FILE* f) { return Liste_Load_File(f, &kopf); }
int schreiben(FILE* f) { return Liste_Save_File(f, &kopf); }

void fuellen()
{
    Liste_Init(&kopf);
    const char* namen[] = {"Torwart", "", "Libero mit langem Namen", "x"};
    Liste_Element* nach = &kopf;
    // The length counts the closing zero, except for the empty name, which goes in with 0:
    // "Torwart" gives 8, "x" gives 2. The keys run 0, 10, 20, 30.
    for (int i = 0; i < 4; ++i)
        nach = Liste_Insert(&kopf, nach, namen[i], static_cast<int>(std::strlen(namen[i]) + (i == 1 ? 0 : 1)), 10 * i);
}

int lauf(const uint8_t* daten, size_t groesse)
{
    if (groesse < 1) return 0;
    Liste_Init(&kopf);
    Liste_Init(&kopie);
    // The low bit of the first byte picks the loader, odd for the stream and even for the memory
    // block; the rest is the payload.
    const int ok = (daten[0] & 1) ? Fuzz_Strom_Lesen(daten + 1, groesse - 1, lesen, false)
                                  : Liste_Load_Mem(daten + 1, groesse - 1, &kopf);
    if (ok) {
        Liste_Count(&kopf);
        Liste_Find_Key(&kopf, 20);
        Liste_Find_Name(&kopf, "x");
        Liste_Copy(&kopie, &kopie, &kopf);
        Liste_Last_Element(&kopie);
        void* block = nullptr;
        if (Liste_Save_Mem(&block, &kopf, -1) && block) W32_Memory_H_Free(block);
    }
    // Done after a failed load too, because both heads outlive the run.
    Liste_Delete_All(&kopf);
    Liste_Delete_All(&kopie);
    return ok;
}

std::vector<Fuzz_Bytes> saat()
{
    std::vector<Fuzz_Bytes> s;
    fuellen();
    void* block = nullptr;
    const int n = Liste_Save_Mem(&block, &kopf, -1);
    Fuzz_Bytes m{0};
    m.insert(m.end(), static_cast<uint8_t*>(block), static_cast<uint8_t*>(block) + n);
    W32_Memory_H_Free(block);
    s.push_back(m);
    // The leading 1 sends this seed to the stream loader in lauf, as the 0 in m picks the memory
    // loader.
    Fuzz_Bytes d{1};
    const Fuzz_Bytes strom = Fuzz_Strom_Schreiben(schreiben, false);
    d.insert(d.end(), strom.begin(), strom.end());
    s.push_back(d);
    Liste_Delete_All(&kopf);
    return s;
}

} // namespace

FUZZ_ZIEL(liste, lauf, saat)
