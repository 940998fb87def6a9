// The announcement queue's block of a save game: twenty queued announcements and the
// current one. What was read is then run as the game runs its queue, one step after
// another with the clock moving on, each announcement's panel built from its record.
#include "ziel.h"
#include "welt.h"
#include "wettbewerbe.h"

#include "match/spieltag.h"
#include "matchview/spielankuendigung.h"
#include "matchview/spielankuendigung_test.h"
#include "season/kalender.h"
#include "season/news.h"

namespace {

void auf()
{
    Fuzz_Welt_Bauen();
    Fuzz_Wettbewerbe_Auf();
    Fuzz_Wettbewerbe_Lesen();
    Kalender_Init(nullptr);
    News_Optionen_Vorgabe();
    Spielankuendigung_Zuruecksetzen();
}

void ab()
{
    Spielankuendigung_Zuruecksetzen();
    Kalender_Free();
    News_Optionen_Vorgabe();
    Fuzz_Wettbewerbe_Ab();
    Fuzz_Welt_Abbauen();
}

// The queue runs until it is empty, every step a little later than the last; a panel
// stays until its time runs out.
void ablaufen()
{
    uint32_t jetzt = 1000;
    for (int schritt = 0; schritt < 64 && !Spielankuendigung_Buffer_Leer(); ++schritt) {
        Spielankuendigung_Ablauf(jetzt);
        jetzt += SPIELANKUENDIGUNG_LIMIT_MS / 4;
    }
    Spielankuendigung_Ablauf(jetzt + SPIELANKUENDIGUNG_LIMIT_MS);
}

int lauf(const uint8_t* daten, size_t groesse)
{
    return Fuzz_Block_Lauf(daten, groesse, Spielankuendigung_Laden, true, auf, ablaufen, ab);
}

// A queue of every kind: before the menus and the match, goals, statistics, money,
// results, the table, the winner and the newspaper.
std::vector<Fuzz_Bytes> saat()
{
    std::vector<Fuzz_Bytes> s;
    auf();
    s.push_back(Fuzz_Strom_Schreiben(Spielankuendigung_Speichern, true));
    const int liga = Wettbewerb_Array[0].id;
    Spieltag_Ergebnis_Daten ergebnis{};
    ergebnis.team[0] = 1;
    ergebnis.team[1] = 2;
    ergebnis.tore[0] = 3;
    ergebnis.tore[1] = 1;
    ergebnis.wettbewerb = liga;
    ergebnis.zuschauer = 12000;
    int prioritaet = 1;
    for (int art : {ANKUENDIGUNG_VOR_MENUE, ANKUENDIGUNG_VOR_SPIEL, ANKUENDIGUNG_TORE, ANKUENDIGUNG_STATISTIK,
                    ANKUENDIGUNG_FINANZEN, ANKUENDIGUNG_ERGEBNISSE, ANKUENDIGUNG_TABELLE, ANKUENDIGUNG_SIEGER,
                    ANKUENDIGUNG_ZEITUNG}) {
        Spielankuendigung_Daten_Setzen(liga, 1, 2, 0, 0, 0, &ergebnis);
        Spielankuendigung_In_Buffer(art, prioritaet++);
    }
    s.push_back(Fuzz_Strom_Schreiben(Spielankuendigung_Speichern, true));
    ab();
    return s;
}

} // namespace

FUZZ_ZIEL(spielankuendigung, lauf, saat)
