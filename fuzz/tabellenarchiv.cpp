// The final-table archive: an archived table comes out of the save game as a packed
// element of the archive list, which unpacks into the compact form of a table. The
// first input byte picks the competition's number of matchdays, the rest is either
// the compact form itself or, behind a marker byte, the packed element.
#include "wettbewerbe.h"
#include "ziel.h"

#include "platform/liste.h"
#include "platform/util.h"
#include "season/kalender.h"
#include "season/statistik.h"
#include "season/statistik_test.h"

namespace {

constexpr int WETTBEWERB = 50;
constexpr int JAHR = 2010;

void auf(int spieltage)
{
    Fuzz_Wettbewerbe_Auf();
    Wettbewerb_Struktur& w = Wettbewerb_Array[0];
    std::snprintf(w.name, sizeof w.name, "Liga");
    w.id = WETTBEWERB;
    w.spieltage = spieltage;
    Kalender_Init(nullptr);
    Statistik_Init();
}

void ab()
{
    Statistik_Free();
    Kalender_Free();
    Fuzz_Wettbewerbe_Ab();
}

// Whatever came in is read as the screens read it.
void benutzen(const Wettbewerb_Tabelle& t)
{
    int summe = 0;
    for (int p = 0; p < t.anzahl && p < WETTBEWERB_MAX_TEAMS; ++p)
        summe += t.teams[t.reihenfolge[p]] + (t.vorher[p] >= 0 ? t.teams[t.vorher[p]] : 0);
    if (summe == 12345678) std::printf("%d", summe);
}

int lauf(const uint8_t* daten, size_t groesse)
{
    if (groesse < 2) return 0;
    auf(daten[0] % 64);
    Wettbewerb_Tabelle t{};
    int ok = 0;
    if (daten[1] == 'P') {
        // An empty element still holds one byte, which the list takes from the data.
        Liste_Insert(Statistik_Get_Tabellenarchiv(), nullptr, groesse > 2 ? daten + 2 : nullptr,
                     static_cast<int>(groesse - 2), JAHR * 1200 + WETTBEWERB);
        ok = Statistik_Tabelle_Aus_Archiv(&t, WETTBEWERB, JAHR);
    } else {
        std::vector<int16_t> worte((groesse - 1) / 2 + 1);
        std::memcpy(worte.data(), daten + 1, groesse - 1);
        ok = Statistik_Tabelle_Entpacken(&t, worte.data(), static_cast<int>(groesse - 1)) > 0;
    }
    if (ok) benutzen(t);
    ab();
    return ok;
}

std::vector<Fuzz_Bytes> saat()
{
    std::vector<Fuzz_Bytes> s;
    for (int spieltage : {6, 34}) {
        auf(spieltage);
        Wettbewerb_Tabelle t{};
        for (int16_t& e : t.ergebnis) e = -1;
        t.wettbewerb = WETTBEWERB;
        t.anzahl = 4;
        for (int j = 0; j < 4; ++j) {
            t.reihenfolge[j] = 3 - j;
            t.vorher[j] = j;
            t.teams[j] = 10 + j;
            t.punkte[0][j] = 3 * j;
            t.ergebnis[j] = static_cast<int16_t>(j % 3);
            t.heim[j] = static_cast<uint8_t>(j % 2);
        }
        std::vector<int16_t> worte(STATISTIK_TABELLE_MAX_WORTE);
        const int bytes = Statistik_Tabelle_Packen(&t, worte.data(), STATISTIK_TABELLE_MAX_WORTE);
        Fuzz_Bytes roh{static_cast<uint8_t>(spieltage)};
        roh.insert(roh.end(), reinterpret_cast<uint8_t*>(worte.data()), reinterpret_cast<uint8_t*>(worte.data()) + bytes);
        s.push_back(roh);
        size_t gepackt = 0;
        void* block = App_Pack_Block(worte.data(), static_cast<size_t>(bytes), &gepackt);
        Fuzz_Bytes p{static_cast<uint8_t>(spieltage), 'P'};
        p.insert(p.end(), static_cast<uint8_t*>(block), static_cast<uint8_t*>(block) + gepackt);
        W32_Memory_H_Free(block);
        s.push_back(p);
        ab();
    }
    return s;
}

} // namespace

FUZZ_ZIEL(tabellenarchiv, lauf, saat)
