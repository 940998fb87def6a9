// The announcement queue's saved entries themselves: the input is the twenty queued
// records and the current one as they lie in memory (cut short or padded with zeros),
// packed and sealed by the save game's own writer, so that every change of the input is
// a change of an entry, not of the packing. What the block's reader takes is then run
// as the game runs its queue, one step after another with the clock moving on, each
// announcement's panel built from its record.
#include "ziel.h"
#include "welt.h"
#include "wettbewerbe.h"

#include "match/spieltag.h"
#include "matchview/spielankuendigung.h"
#include "matchview/spielankuendigung_test.h"
#include "season/kalender.h"
#include "season/news.h"
#include "platform/io.h"

#include <algorithm>
#include <cstring>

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

constexpr size_t EINTRAEGE = sizeof(Spielankuendigung) * (SPIELANKUENDIGUNG_PLAETZE + 1);
const uint8_t* roh = nullptr;
size_t roh_groesse = 0;

int roh_schreiben(FILE* f)
{
    Fuzz_Bytes b(EINTRAEGE, 0);
    std::memcpy(b.data(), roh, std::min(roh_groesse, EINTRAEGE));
    const size_t puffer = sizeof(Spielankuendigung) * SPIELANKUENDIGUNG_PLAETZE;
    return IO_Write_Packed(f, b.data(), puffer) && IO_Write_Packed(f, b.data() + puffer, EINTRAEGE - puffer);
}

int lauf(const uint8_t* daten, size_t groesse)
{
    auf();
    roh = daten;
    roh_groesse = groesse;
    const Fuzz_Bytes block = Fuzz_Strom_Schreiben(roh_schreiben, true);
    const int ok = !block.empty() && Fuzz_Strom_Lesen(block.data(), block.size(), Spielankuendigung_Laden, true);
    if (ok) ablaufen();
    ab();
    return ok;
}

// The block's entries as the game's writer leaves them: the raw records behind the packing.
int eintraege_schreiben(FILE* f) { return Spielankuendigung_Speichern(f); }

Fuzz_Bytes eintraege()
{
    const Fuzz_Bytes block = Fuzz_Strom_Schreiben(eintraege_schreiben, false);
    // The unsealed block read back raw: what its reader unpacks.
    Fuzz_Bytes b(EINTRAEGE, 0);
    const std::string pfad = Fuzz_Datei("eintraege", block.data(), block.size());
    FILE* f = IO_Open_Read(pfad.c_str());
    if (!f) return {};
    const size_t puffer = sizeof(Spielankuendigung) * SPIELANKUENDIGUNG_PLAETZE;
    const bool ok = IO_Read_Packed(f, b.data(), puffer) && IO_Read_Packed(f, b.data() + puffer, EINTRAEGE - puffer);
    IO_Close(f);
    return ok ? b : Fuzz_Bytes{};
}

// A queue of every kind: before the menus and the match, goals, statistics, money,
// results, the table, the winner and the newspaper.
std::vector<Fuzz_Bytes> saat()
{
    std::vector<Fuzz_Bytes> s;
    auf();
    s.push_back(eintraege());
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
    s.push_back(eintraege());
    ab();
    return s;
}

} // namespace

FUZZ_ZIEL(spielankuendigung_eintraege, lauf, saat)
