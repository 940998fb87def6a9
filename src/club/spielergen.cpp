/*
 * Fills player records with drawn start values and regenerates a player whose career starts over.
 * A free record gets its name, strength and type first and then its skills, because the skill draw
 * reads the type. The full regeneration restores the stored start attributes instead and may hand
 * the player on to the transfer market. The functions that write refuse to run on a network
 * client, since the server holds the records.
 */
#include "club/spielergen.h"

#include "club/attribut.h"
#include "club/global.h"
#include "club/spieler.h"
#include "club/spielervertrag.h"
#include "club/team.h"
#include "platform/netzmodus.h"
#include "platform/msg.h"
#include "platform/sortmisch.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

namespace {

// Drawn by index 0 to 19, so the shares are 2 of type 0, 5 of type 1, 8 of type 2 and 5 of type 3.
constexpr int typ_verteilung[20] = {0, 0, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3};
// The later entries are richer, so a higher percentage in Spieler_Init_Start_Dummies, which widens
// the index range, gives more skills on average.
constexpr int faehigkeiten_anzahl[20] = {0, 0, 0, 1, 0, 2, 0, 1, 1, 2, 2, 3, 3, 1, 2, 3, 2, 3, 3, 2};

// The skills 0..19 typical for a defender, a midfielder and a forward.
constexpr bool typisch(int art, int a)
{
    switch (art) {
    case 1: return (a >= 3 && a <= 5) || (a >= 8 && a <= 16) || a == 18;
    case 2: return (a >= 0 && a <= 5) || (a >= 8 && a <= 11) || (a >= 13 && a <= 16) || a == 18 || a == 19;
    case 3: return (a >= 2 && a <= 4) || a == 6 || a == 7 || (a >= 15 && a <= 17) || a == 19;
    default: return false;
    }
}

// One point above the needed ones: a skill that needs 10 gets 11.
int aktiv_wert(int a) { return Attribut_Definition[a].noetige_punkte + 1; }

bool qualifiziert(int spieler, int art, int a)
{
    return !Attribute_Hat_Attribut(spieler, a) && Attribute_Voraussetzungen_Erfuellt(spieler, a, 0) && typisch(art, a);
}

} // namespace

// Attribute numbers serve directly as value codes here. The skills 0 to 19 are first set to -1,
// then some are opened with 0, and a few get their full points. SP_ART and SP_REST_EINSAETZE must
// already be set, as both steer the draw.
void Spieler_Init_Start_Dummies(int spieler, int prozent)
{
    if (Netzwerk_Ist_Client()) {
        Msg_Debug("Client-Zugriff: Spieler_Init_Start_Dummies()");
        return;
    }
    if (spieler < 0 || spieler >= Spieler_Anzahl) return;
    for (int a = 0; a < 20; ++a) Spieler_Wert(a, spieler, -1, WRITE);
    for (int a = 40; a <= 46; ++a) {
        int r = Rnd(0, 100);
        Spieler_Wert(a, spieler, r < 50 ? 0 : (r < 98 ? -1 : aktiv_wert(a)), WRITE);
    }
    const int art = Spieler_Wert(SP_ART, spieler, 0, READ);
    if (art == 0) {
        for (int a = 47; a <= 52; ++a) {
            int r = Rnd(0, 100);
            Spieler_Wert(a, spieler, r < 52 ? 0 : (r < 93 ? -1 : aktiv_wert(a)), WRITE);
        }
    } else {
        for (int a = 0; a < 20; ++a) {
            bool lernbar = SortMisch_Zufall(0, 100) < 50;
            // The skills 0 to 5 get a second chance by coin toss, so they open for about three
            // players in four instead of one in two.
            if (!lernbar && a <= 5) lernbar = SortMisch_Zufall(0, 1) == 0;
            if (lernbar) Spieler_Wert(a, spieler, 0, WRITE);
        }
        // 50 percent gives 50 * 19 / 100 = 9, so only the first ten entries can be drawn. The
        // clamps below keep percentages outside 0 to 100 within the table.
        int index = SortMisch_Zufall(0, prozent * 19 / 100);
        if (index < 0) index = 0;
        if (index > 19) index = 19;
        // Whole-number steps: 80 appearances left give 70 / 35 = 2, and with a table value of 2
        // that is 4 / 3 = 1 skill. From 116 left upwards the first division is 0 and he gets none.
        int n = (150 - Spieler_Wert(SP_REST_EINSAETZE, spieler, 0, READ)) / 35 * faehigkeiten_anzahl[index] / 3;
        if (n < 0) n = 0;
        if (n > 3) n = 3;
        int gegeben = 0;
        // The candidates are tested again after each gift, as it changes the player's attributes.
        // The loop ends when none qualifies or after too many failed draws in a row.
        for (int vergeblich = 0; gegeben < n && vergeblich < SORTMISCH_VERSUCHE;) {
            bool moeglich = false;
            for (int a = 0; a < 20 && !moeglich; ++a) moeglich = qualifiziert(spieler, art, a);
            if (!moeglich) break;
            int a = SortMisch_Zufall(0, 19);
            if (!qualifiziert(spieler, art, a)) {
                ++vergeblich;
                continue;
            }
            Spieler_Wert(a, spieler, aktiv_wert(a), WRITE);
            ++gegeben;
            vergeblich = 0;
        }
    }
    Attribute_Alle_Neu_Pruefen(spieler);
}

void Spieler_Startwerte_Setzen(int spieler)
{
    if (Team_Globale.daten_version) Spieler_Init_Start_Dummies(spieler, 100);
    else Attribute_Alle_Neu_Pruefen(spieler);
}

int Spieler_Get_Und_Init_Leeren_Spieler(int nation, int staerke)
{
    if (Netzwerk_Ist_Client()) {
        Msg_Debug("Client-Zugriff: Spieler_Get_Und_Init_Leeren_Spieler()");
        return 0;
    }
    for (int p = 0; p < Spieler_Anzahl; ++p) {
        if (std::strcmp(Spieler_Fix_Array[p].nachname, "WEG!") != 0) continue;
        char name[16];
        std::snprintf(name, sizeof name, "%d", p + 20000);
        // Overwriting "WEG!" is what takes the record out of the free ones; record 37 becomes
        // "20037".
        Spieler_String(SP_NACHNAME, p, name, WRITE);
        Spieler_String(SP_VORNAME, p, "L.", WRITE);
        Spieler_Wert(SP_STAERKE, p, staerke, WRITE);
        Spieler_Wert(SP_NATION, p, nation == 0 && Team_Globale.basis_nation >= 0 ? Team_Globale.basis_nation : nation,
                     WRITE);
        int typ = SortMisch_Zufall(0, 19);
        Spieler_Wert(SP_ART, p, typ_verteilung[typ], WRITE);
        Spieler_Startwerte_Setzen(p);
        return p;
    }
    return -1;
}

void Spieler_Auferstehung(int team, int spieler, int nur_zuruecksetzen, int ziel)
{
    if (Netzwerk_Ist_Client()) {
        Msg_Debug("Client-Zugriff: Spieler_Auferstehung()");
        return;
    }
    if (spieler < 0 || spieler >= Spieler_Anzahl) return;
    Spieler_Wert(SP_FORM, spieler, Rnd(400, 600), WRITE);
    Spieler_Wert(SP_WERT_B, spieler, Rnd(300, 700), WRITE);
    int r = Rnd(0, 3);
    int serie = r == 0 ? Rnd(0, 9) : Rnd(0, 5);
    Spieler_Wert(SP_EINSATZSERIE, spieler, serie, WRITE);
    Spieler_Struktur_Array[spieler].wert_132 = static_cast<int16_t>(Rnd(100, 350));
    int m = Rnd(0, 100);
    // 0 to 59 gives 3, 60 to 75 gives 2, and above that 5.
    Spieler_Wert(SP_MORAL, spieler, m < 60 ? 3 : (m > 75 ? 5 : 2), WRITE);
    Spieler_Wert(SP_EIGENWERT, spieler, Rnd(1, 7), WRITE);
    for (int code : {SP_TRAININGSGELD, SP_ZWEIKAEMPFE, SP_ZWEIKAEMPFE_GEWONNEN, SP_ZAEHLER_N, SP_REST_EINSAETZE,
                     SP_VERLETZUNG, SP_VERLETZT_WOCHEN, SP_ATTRIBUT_TRAININGS, SP_VERLAENGERUNGEN})
        Spieler_Wert(code, spieler, 0, WRITE);
    Spieler_Wert(SP_MANNDECKER, spieler, -1, WRITE);
    Spieler_Wert(SP_STATUS, spieler, 0x780 | 0x40, CLR_FLAG);
    if (nur_zuruecksetzen) {
        Spieler_Wert(SP_STATUS, spieler, static_cast<int>(Spieler_Struktur_Array[spieler].status & SP_STATUS_SCOUT),
                     SET_FLAG);
        return;
    }
    Spieler_Struktur& s = Spieler_Struktur_Array[spieler];
    std::memcpy(s.attribute, Spieler_Client_Egal_Array[spieler].start_attribute, sizeof s.attribute);
    Spieler_Wert(SP_MAX_STAERKE, spieler, Spieler_Client_Egal_Array[spieler].max_staerke_start, WRITE);
    int staerke = 1000 * SortMisch_Zufall(0, 4);
    int max = Spieler_Wert(SP_MAX_STAERKE, spieler, 0, READ);
    // A draw of 4000 with a maximum of 3000 is stored as 3000, so the maximum has to be restored
    // first.
    Spieler_Wert(SP_STAERKE, spieler, staerke < max ? staerke : max, WRITE);
    Spieler_Wert(SP_REST_EINSAETZE, spieler, Rnd(120, 150), WRITE);
    if (team == Team_Globale.transfermarkt_team) return;
    Spieler_Ersatz_Vom_Transfermarkt(team, spieler, ziel);
}

int Spieler_Set_Maxstaerke(int spieler)
{
    if (Netzwerk_Ist_Client()) {
        Msg_Debug("Client-Zugriff: Spieler_Set_Maxstaerke()");
        return 0;
    }
    if (spieler < 0 || spieler >= Spieler_Anzahl) return 0;
    const int staerke = Spieler_Wert(SP_STAERKE, spieler, 0, READ);
    const int a = SortMisch_Zufall(0, 2);
    const int b = SortMisch_Zufall(0, Spieler_Wert(SP_REST_EINSAETZE, spieler, 0, READ) / 30);
    // Adding 1000 before the division rounds to the nearest 2000: strength 5000 with draws 1 and 2
    // gives 9000 / 2000 = 4, so 8000.
    int max = (staerke + 1000 * a + 1000 * b + 1000) / 2000 * 2000;
    if (max > 12000) max = 12000;
    Spieler_Wert(SP_MAX_STAERKE, spieler, max, WRITE);
    return max;
}
