// The competitions: their file (n_wettbewerb.cfg) with the names its records use for
// each other, their save-game block, their block of the settings cache and the packed
// records and running states a network client receives. Whatever was taken is asked
// for its teams and its active chain.
#include "ziel.h"
#include "vereine.h"

#include "platform/app.h"
#include "season/kalender.h"
#include "season/season.h"
#include "season/wettbewerb.h"
#include "season/wettbewerbconfig.h"

namespace {

// The first input byte modulo ARTEN picks the reader, so each value leads somewhere: 7 gives 3,
// the client's records. The seeds start with the same numbers.
enum Art : uint8_t { DATEI = 0, SPIELSTAND = 1, CACHE = 2, CLIENT = 3, ARTEN = 4 };

// Puts the globals the readers depend on into the same state before each run. Teams 1 to 5 get the
// nations 1, 2, 0, 1, 2, so LAND 1 in the seed text has teams to match.
void auf()
{
    Netzwerk_Modus = 0;
    W32_Win_Quit_Status = 0;
    Kalender_Set_Saison(0);
    Wettbewerb_Config_Zuruecksetzen();
    Wettbewerb_Anlegen();
    Team_Arrays_Anlegen(6, 6, 0);
    for (int t = 1; t < 6; ++t) Team_Fix_Array[t].nation = static_cast<int16_t>(t % 3);
}

// Runs after a refused input too, since a reader may have filled some records before it gave up.
void ab()
{
    Wettbewerb_Alias_Listen_Free();
    Wettbewerb_Free();
    Wettbewerb_Config_Zuruecksetzen();
    Team_Freigeben(1);
    Global_Tabellen_Leeren();
    Netzwerk_Modus = 0;
    W32_Win_Quit_Status = 0;
    Kalender_Set_Saison(0);
}

void fragen()
{
    int liste[WETTBEWERB_ANZAHL + 128];
    // The chain comes from the input and could lead back to itself, so n ends the walk after
    // WETTBEWERB_ANZAHL steps.
    for (int w = Wettbewerb_Erste_Aktive(), n = 0; w >= 0 && n < WETTBEWERB_ANZAHL; w = Wettbewerb_Naechste_Aktive(w), ++n) {
        Wettbewerb_Get_Teams(w, liste);
        Wettbewerb_Get_Wurzel(w);
        Wettbewerb_Hat_Manager_Team(w);
    }
}

// Fills the slots from 0 upwards. Each competition is an entry followed directly by its state, and
// each unpacker returns the position behind what it read, or a negative value to refuse. One
// refusal rejects the whole input, and so does an input without a single record.
int client_lesen(const uint8_t* daten, int laenge)
{
    Wettbewerb_Struktur* rec = Wettbewerb_Array;
    int pos = 0, n = 0;
    while (pos < laenge && n < WETTBEWERB_ANZAHL) {
        const int neu = Wettbewerb_Entpacke_Eintrag(&rec[n], daten, laenge, pos);
        if (neu < 0) return 0;
        const int zustand = Wettbewerb_Entpacke_Zustand(&rec[n], daten, laenge, neu);
        if (zustand < 0) return 0;
        pos = zustand;
        ++n;
    }
    return n > 0;
}

int lauf(const uint8_t* daten, size_t groesse)
{
    if (groesse < 1) return 0;
    auf();
    int ok = 0;
    switch (daten[0] % ARTEN) {
    case DATEI:
        Fuzz_Config_Schreiben("1_wettbewerb.cfg", daten + 1, groesse - 1);
        // The alias lists are set up before the file is read, because its records name each other;
        // ab() frees them.
        Wettbewerb_Alias_Listen_Init();
        ok = Wettbewerb_Config_Lesen(0, -1);
        break;
    case SPIELSTAND: ok = Fuzz_Strom_Lesen(daten + 1, groesse - 1, Wettbewerb_Laden, false); break;
    case CACHE: ok = Fuzz_Strom_Lesen(daten + 1, groesse - 1, Wettbewerb_Binaer_Laden, false); break;
    default: ok = client_lesen(daten + 1, static_cast<int>(groesse - 1)); break;
    }
    if (ok) fragen();
    ab();
    return ok;
}

// Serves twice: as the seed for the file reader, and as the source of the records that saat()
// stores in the other three forms. POKAL_2 has four teams after POKAL's eight, as one knock-out
// round leaves them.
const char* const DATEI_TEXT = "; Wettbewerbe\r\nVERSION 201\r\n"
                               "NEUER_WETTBEWERB\r\nIDENTIFIKATION LIGA\r\nNAME \"Nordliga\"\r\nMODUS ENGLISCHE_TABELLE\r\n"
                               "MODUS RUECKSPIELE\r\nTEAMS 4\r\nSTARTWOCHE 2\r\nWICHTIG 80\r\nLAND 1\r\n"
                               "NEUER_WETTBEWERB\r\nIDENTIFIKATION POKAL\r\nNAME \"Nordpokal\"\r\nMODUS KO_SYSTEM\r\nTEAMS 8\r\n"
                               "STARTWOCHE 5\r\nPOKAL_PRAEMIE JA\r\n"
                               "NEUER_WETTBEWERB\r\nIDENTIFIKATION POKAL_2\r\nNAME \"Nordpokal Runde 2\"\r\nMODUS KO_SYSTEM\r\n"
                               "TEAMS 4\r\nSTARTWOCHE 9\r\n";

std::vector<Fuzz_Bytes> saat()
{
    std::vector<Fuzz_Bytes> s;
    Fuzz_Bytes datei{DATEI};
    datei.insert(datei.end(), DATEI_TEXT, DATEI_TEXT + std::strlen(DATEI_TEXT));
    s.push_back(datei);
    // The records the reader made, stored by the game's writers.
    auf();
    Fuzz_Config_Schreiben("1_wettbewerb.cfg", DATEI_TEXT, std::strlen(DATEI_TEXT));
    Wettbewerb_Alias_Listen_Init();
    // If the text is refused, the file seed is the only one.
    if (Wettbewerb_Config_Lesen(0, -1)) {
        for (uint8_t art : {SPIELSTAND, CACHE}) {
            // The leading byte sends the seed back to the loader that belongs to the writer used
            // here.
            Fuzz_Bytes b{art};
            const Fuzz_Bytes strom = Fuzz_Strom_Schreiben(art == SPIELSTAND ? Wettbewerb_Speichern : Wettbewerb_Binaer_Speichern, false);
            b.insert(b.end(), strom.begin(), strom.end());
            s.push_back(b);
        }
        std::vector<uint8_t> puffer(static_cast<size_t>(Wettbewerb_Packgroesse_Alle()) + 64);
        const int kap = static_cast<int>(puffer.size());
        int pos = 0;
        // One pass for each competition in DATEI_TEXT. The state is written at p, right behind its
        // entry, which is the order client_lesen() expects. If an entry fails, pos still marks the
        // end of the last complete pair, and those pairs become the seed; if a state fails, pos is
        // no longer positive and no client seed is made.
        for (int i = 0; i < 3; ++i) {
            const int p = Wettbewerb_Packe_Eintrag(i, puffer.data(), kap, pos);
            if (p <= 0) break;
            pos = Wettbewerb_Packe_Zustand(i, puffer.data(), kap, p);
            if (pos <= 0) break;
        }
        if (pos > 0) {
            Fuzz_Bytes b{CLIENT};
            b.insert(b.end(), puffer.begin(), puffer.begin() + pos);
            s.push_back(b);
        }
    }
    // Only now may the records go, as all the writers above read them from the global tables.
    ab();
    return s;
}

} // namespace

FUZZ_ZIEL(wettbewerb, lauf, saat)
