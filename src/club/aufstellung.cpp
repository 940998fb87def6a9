/*
 * Gives the players of a club their slot, starter or bench flag and grid cell, and works out what
 * they lose out of position. A club's sixteen formations form one table in its team record: the
 * code copies it, changes the copy and writes it back whole. Slots 0 to 10 are also the cell
 * numbers of the active formation, so slot, flags, cell and table must change together. For a new
 * club the table and formation number come first, then the slots, then the cells, because each
 * step reads what the one before it stored.
 */
#include "club/aufstellung.h"
#include "club/aufstellung_test.h"

#include "club/autoaufstellung.h"
#include "club/club.h"
#include "club/manager.h"
#include "club/sitzung.h"
#include "club/spieler.h"
#include "club/team.h"
#include "club/teamspieler.h"
#include "menu/texte.h"
#include "os/os_text.h"
#include "platform/msg.h"
#include "platform/netzmodus.h"
#include "platform/sortmisch.h"
#include "season/season.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

// clang-format off
const int16_t Standard_Formationen[AUFSTELLUNG_FORMATIONEN][22] = {
    {3, 5, 1, 3, 6, 0, 3, 3, 5, 1, 3,  9, 8, 8, 7, 6, 6, 5, 3, 2, 2, 0},
    {4, 2, 6, 4, 2, 0, 6, 4, 2, 0, 3,  9, 9, 6, 6, 6, 6, 3, 3, 3, 3, 0},
    {3, 4, 2, 6, 0, 5, 1, 4, 2, 3, 3,  8, 6, 6, 5, 5, 3, 3, 2, 2, 1, 0},
    {4, 2, 6, 4, 3, 2, 0, 5, 3, 1, 3,  8, 8, 5, 5, 5, 5, 5, 2, 2, 2, 0},
    {5, 3, 1, 4, 3, 2, 6, 5, 1, 0, 3,  8, 8, 8, 5, 5, 5, 2, 2, 2, 2, 0},
    {3, 6, 4, 3, 2, 0, 6, 4, 2, 0, 3,  8, 5, 5, 5, 5, 5, 2, 2, 2, 2, 0},
    {4, 2, 5, 3, 1, 6, 4, 3, 2, 0, 3,  8, 8, 5, 5, 5, 2, 2, 2, 2, 2, 0},
    {4, 2, 6, 0, 6, 4, 2, 0, 4, 2, 3,  9, 9, 8, 8, 5, 5, 5, 5, 2, 2, 0},
    {3, 5, 6, 0, 4, 2, 6, 0, 4, 2, 3,  9, 8, 6, 6, 5, 5, 3, 3, 2, 2, 0},
    {6, 4, 2, 0, 3, 5, 1, 3, 4, 2, 3,  9, 9, 9, 9, 6, 6, 5, 3, 2, 2, 0},
    {3, 6, 0, 5, 1, 3, 5, 4, 2, 1, 3,  9, 8, 8, 5, 5, 4, 2, 2, 2, 2, 0},
    {3, 3, 6, 3, 0, 3, 5, 3, 1, 3, 3,  9, 7, 5, 5, 5, 3, 2, 2, 2, 1, 0},
    {6, 0, 4, 2, 5, 1, 3, 4, 2, 3, 3,  9, 9, 8, 8, 6, 6, 5, 3, 3, 2, 0},
    {3, 4, 2, 5, 3, 1, 4, 2, 5, 1, 3,  9, 7, 7, 5, 5, 5, 3, 3, 1, 1, 0},
    {3, 5, 1, 6, 0, 4, 2, 3, 4, 2, 3,  9, 8, 8, 7, 7, 6, 6, 4, 2, 2, 0},
    {3, 6, 0, 5, 3, 1, 3, 5, 3, 1, 3,  9, 8, 8, 6, 6, 6, 4, 2, 2, 2, 0},
};
// clang-format on

Aufstellung_Ziehen_Struct Aufstellung_Ziehen;

namespace {

using Tabelle = int16_t[AUFSTELLUNG_FORMATIONEN][22];

// The additional texts carry the swap and union messages.
constexpr int TEXT_SEKTION = TEXT_ZUSATZTEXTE_BRANN;
constexpr int TEXT_PRAESI_WEG = 14;
constexpr int TEXT_NICHT_VERFUEGBAR = 15;

// Guards the functions that write to a club. True means the caller must return before its first
// write; the attempt is only logged under the caller's name.
bool client_fremd(int team, const char* name)
{
    if (Sitzung_Fremder_Verein(team)) {
        Msg_Debug("%s: CLIENT-WRITE!", name);
        return true;
    }
    return false;
}

int wert(int code, int p) { return Spieler_Wert(code, p, 0, READ); }
// The accessor returns int; as an unsigned word the status can be masked and compared without its
// top bit making it negative.
uint32_t status(int p) { return static_cast<uint32_t>(Spieler_Wert(SP_STATUS, p, 0, READ)); }
bool verfuegbar(int p) { return (status(p) & SP_STATUS_NICHT_VERFUEGBAR) == 0; }
void flags_loeschen(int p, uint32_t flags) { Spieler_Wert(SP_STATUS, p, static_cast<int>(flags), CLR_FLAG); }
void flags_setzen(int p, uint32_t flags) { Spieler_Wert(SP_STATUS, p, static_cast<int>(flags), OR_FLAG); }
void setze(int code, int p, int w) { Spieler_Wert(code, p, w, WRITE); }

// The club's players by filter; a club lists at most 20.
int liste(int team, int filter, int* feld)
{
    int n = Teamspieler_Ins_Array(team, feld, MAX_SPIELER_PRO_TEAM, filter);
    // Callers use the result as the length of arrays with MAX_SPIELER_PRO_TEAM entries, so a
    // negative or too large count must not get through.
    return std::clamp(n, 0, MAX_SPIELER_PRO_TEAM);
}

// Fills a local copy, so changes reach the club only through tabelle_schreiben. The copy is zeroed
// first: a caller that ignores a false result still works on defined values.
bool tabelle_lesen(int team, Tabelle& t)
{
    std::memset(t, 0, sizeof t);
    const void* p = Team_Zeiger(TEAM_FORMATIONSTABELLE, team, nullptr, READ);
    if (!p) return false;
    std::memcpy(t, p, sizeof t);
    return true;
}
void tabelle_schreiben(int team, Tabelle& t) { Team_Zeiger(TEAM_FORMATIONSTABELLE, team, t, WRITE); }

// Starter, substitute or nothing, as the slot says; an unavailable player gets nothing.
void flags_nach_platz(int p)
{
    // Both flags go before one is set, so nobody can end up with both. Slots from 17 up stay
    // without a flag, and the slot itself is kept even for an unavailable player.
    flags_loeschen(p, SP_STATUS_STARTELF | SP_STATUS_BANK);
    if (!verfuegbar(p)) return;
    int platz = wert(SP_AUFSTELLUNGSPLATZ, p);
    if (platz < AUFSTELLUNG_ELF) flags_setzen(p, SP_STATUS_STARTELF);
    else if (platz < AUFSTELLUNG_BANK_ENDE) flags_setzen(p, SP_STATUS_BANK);
}

void zelle_geben(int p, const int16_t (*t)[22], int formation, int zelle)
{
    // The 22 numbers of a formation are 11 columns followed by 11 rows, so cell 4 has its column
    // at index 4 and its row at index 15.
    setze(SP_RASTER_SPALTE, p, t[formation][zelle]);
    setze(SP_RASTER_ZEILE, p, t[formation][11 + zelle]);
}

// Walks attack -> midfield -> defence -> goalkeeper -> midfield -> ...
int naechste_klasse(int klasse) { return klasse == 0 ? 2 : klasse - 1; }

// The array length comes from the type, so the draw follows by itself when a list grows or
// shrinks.
template <size_t N> int aus(const int (&liste)[N])
{
    int i = Rnd(0, static_cast<int>(N) - 1);
    return liste[i];
}

const char* sektion_text(int nummer)
{
    return Screen_Text(TEXT_SEKTION, nummer);
}

} // namespace

// Rows 4 to 7 are midfield, and so is every number outside 0 to 10, since the last return takes
// whatever the tests before it leave over.
int Aufstellung_Zeilen_Klasse(int zeile)
{
    if (zeile == 0) return 0;
    if (zeile >= 1 && zeile <= 3) return 1;
    if (zeile >= 8 && zeile <= 10) return 3;
    return 2;
}

// Checks the squad in one pass and stops at the first broken rule. It reads nothing but the array
// passed in, so it can be tried without any club data.
bool Aufstellung_Steht(const Aufstellung_Stand* kader, int n)
{
    bool belegt[AUFSTELLUNG_BANK_ENDE] = {};
    int verfuegbare = 0, elf = 0;
    for (int i = 0; i < n; ++i) {
        const uint32_t s = kader[i].status;
        const bool da = (s & SP_STATUS_NICHT_VERFUEGBAR) == 0;
        verfuegbare += da;
        const bool startet = (s & SP_STATUS_STARTELF) != 0, sitzt = (s & SP_STATUS_BANK) != 0;
        // A player with neither flag is a reserve; his slot is not looked at, but he still counts
        // as available for the final comparison.
        if (!startet && !sitzt) continue;
        if (!da || (startet && sitzt)) return false;
        // The flag decides which slots are allowed: 0 to 10 for a starter, 11 to 16 for a
        // substitute. A starter on slot 12 therefore fails, as does a second player on a slot
        // already taken.
        const int von = startet ? 0 : AUFSTELLUNG_ELF, bis = startet ? AUFSTELLUNG_ELF : AUFSTELLUNG_BANK_ENDE;
        const int platz = kader[i].platz;
        if (platz < von || platz >= bis || belegt[platz]) return false;
        belegt[platz] = true;
        elf += startet;
    }
    // With 14 available players eleven must start, with 9 all nine must. An empty squad passes,
    // because 0 equals 0.
    return elf == std::min(verfuegbare, AUFSTELLUNG_ELF);
}

bool Aufstellung_Elf_Steht(int team)
{
    int alle[MAX_SPIELER_PRO_TEAM];
    const int n = liste(team, 0, alle);
    Aufstellung_Stand kader[MAX_SPIELER_PRO_TEAM];
    for (int i = 0; i < n; ++i) kader[i] = {status(alle[i]), wert(SP_AUFSTELLUNGSPLATZ, alle[i])};
    return Aufstellung_Steht(kader, n);
}

bool Aufstellung_Elf_Sichern(int team)
{
    // False covers three cases: no club, a club this machine may not write, and a line-up that
    // already stands. It is therefore no proof that the line-up is complete.
    if (team < 0 || Sitzung_Fremder_Verein(team) || Aufstellung_Elf_Steht(team)) return false;
    Autoaufstellung_Bauen(team);
    if (Team_Hat_Manager(team))
        News_Neu(-1, team, -1, 4, nullptr, "%s",
                 "Ihre Aufstellung war nicht vollständig. Die automatische Aufstellung hat Ihre Elf für das Spiel bestimmt."_cp);
    return true;
}

int Aufstellung_Aktive_Formation(int team)
{
    if (!Team_Own_Array || team < 0 || team >= Team_Globale.anzahl_teams) return 0;
    int v = Team_Wert(TEAM_AKTIVE_FORMATION, team, 0, READ);
    if (v == -1) return 0; // refused read; 0xFF is outside the stored range
    // The byte comes back signed, so a set automatic bit makes it negative: 0x83 reads as -125,
    // and adding 128 gives formation 3. The mask then keeps the result within 0 to 15, a valid
    // index into the table.
    if (v < 0) v += 128;
    return v & 0x0F;
}

bool Aufstellung_Ist_Automatisch(int team)
{
    if (!Team_Own_Array || team < 0 || team >= Team_Globale.anzahl_teams) return false;
    // Sign extension leaves bit 7 set, so the test also works on the negative values this field
    // returns.
    return (Team_Wert(TEAM_AKTIVE_FORMATION, team, 0, READ) & AUFSTELLUNG_AUTOMATIK) != 0;
}

// The order matters: the choice counts the rows the first step stored, and the buttons and the
// line-up read the number the choice stored. The last step leaves the club under manual control.
void Manager_Init_Aufstellung(int team)
{
    Manager_Setze_Aa_Formationen(team);
    Manager_Waehle_Formation(team);
    Manager_Setze_Formation_Buttons(team);
    Manager_Aufstellung_Nach_Formation(team);
    Team_Automatik_Aus(team);
}

void Team_Init_Computerteam(int team)
{
    Team_Setze_Startformationen(team);
    Brann_Team_Setze_Startaufstellung(team);
    Brann_Team_Setze_Startpositionen(team);
    if (client_fremd(team, "Team_Init_Computerteam")) return;
    // The automatic bit goes in last, because Team_Setze_Startformationen stores the bare
    // formation number and would wipe it. The steps above check the club themselves; the guard
    // here covers only this write.
    Team_Wert(TEAM_AKTIVE_FORMATION, team, Aufstellung_Aktive_Formation(team) | AUFSTELLUNG_AUTOMATIK, WRITE);
}

void Manager_Setze_Aa_Formationen(int team)
{
    if (client_fremd(team, "Manager_Setze_Aa_Formationen")) return;
    Tabelle t;
    if (!tabelle_lesen(team, t)) return;
    // Only the first three formations are replaced; the other thirteen go back as they were read.
    // Field players are held to rows 1 to 10, so row 0 belongs to cell 10 alone, which is set by
    // hand below.
    for (int f = 0; f < 3; ++f) {
        for (int z = 0; z < 10; ++z) {
            t[f][z] = static_cast<int16_t>(std::clamp<int>(Standard_Formationen[f][z], 0, 6));
            t[f][11 + z] = static_cast<int16_t>(std::clamp<int>(Standard_Formationen[f][11 + z], 1, 10));
        }
        t[f][10] = 3;
        t[f][21] = 0;
    }
    tabelle_schreiben(team, t);
}

// Draws one of the first three formations, preferring those the squad can fill with players of the
// right type.
void Manager_Waehle_Formation(int team)
{
    if (client_fremd(team, "Manager_Waehle_Formation")) return;
    int feld[MAX_SPIELER_PRO_TEAM];
    const int sturm = liste(team, TS_FILTER_STURM, feld);
    const int mittel = liste(team, TS_FILTER_MITTELFELD, feld);
    const int abwehr = liste(team, TS_FILTER_ABWEHR, feld);
    Tabelle t;
    if (!tabelle_lesen(team, t)) return;
    bool passt[3];
    bool eine = false;
    for (int f = 0; f < 3; ++f) {
        int n[4] = {};
        // Counts the places per row class; the goalkeeper's row 0 counts nowhere. The built-in
        // formation 0 has rows 9, 8, 8, then 7, 6, 6, 5, then 3, 2, 2, so it needs three forwards,
        // four midfielders and three defenders.
        for (int z = 0; z < 11; ++z) {
            int zeile = t[f][11 + z];
            if (zeile >= 1 && zeile <= 3) ++n[1];
            else if (zeile >= 4 && zeile <= 7) ++n[2];
            else if (zeile >= 8 && zeile <= 10) ++n[3];
        }
        passt[f] = n[1] <= abwehr && n[2] <= mittel && n[3] <= sturm;
        eine = eine || passt[f];
    }
    int wahl = SortMisch_Zufall(0, 2);
    // Draws again until a fitting formation comes up, which keeps the choice random among those
    // that fit. The limit of 1000 further draws makes sure the loop ends. If none fits, the first
    // draw stands.
    if (eine) {
        for (int i = 1; i < 1001 && !passt[wahl]; ++i) wahl = SortMisch_Zufall(0, 2);
    }
    Team_Wert(TEAM_AKTIVE_FORMATION, team, wahl, WRITE);
}

void Manager_Setze_Formation_Buttons(int team)
{
    int f = Aufstellung_Aktive_Formation(team);
    // Formations 0 and 2 have buttons of their own; every other number, not just 1, lights the
    // middle one.
    int an = f == 0 ? 2438 : (f == 2 ? 2440 : 2439);
    int icons[3] = {2438, 2439, 2440};
    Manager_Icon_Togglebutton_An_Aus(team, 3, an, icons);
}

// Builds the line-up in three stages: a player for each cell, then the flags and slots of the
// eleven, then the bench and reserves from those left over. The grid cells come last.
void Manager_Aufstellung_Nach_Formation(int team)
{
    int alle[MAX_SPIELER_PRO_TEAM];
    const int n = liste(team, 0, alle);
    // The search below takes the first player of a type, so shuffling the list is what makes the
    // pick random.
    SortMisch_Mische_Int(alle, n);
    for (int i = 0; i < n; ++i) flags_loeschen(alle[i], AUFSTELLUNG_FLAGS);

    Tabelle t;
    if (!tabelle_lesen(team, t)) return;
    const int f = Aufstellung_Aktive_Formation(team);
    int gewaehlt[AUFSTELLUNG_ELF];
    bool vergeben[MAX_SPIELER_PRO_TEAM] = {};
    for (int z = 0; z < AUFSTELLUNG_ELF; ++z) {
        gewaehlt[z] = -1;
        int klasse = Aufstellung_Zeilen_Klasse(t[f][11 + z]);
        // Every class is tried at most once per cell; a squad too thin for the cell
        // leaves it empty instead of walking the classes for ever.
        for (int versuch = 0; versuch < 4 && gewaehlt[z] == -1; ++versuch) {
            // Takes the first free player of the wanted type. When an attack cell finds no
            // forward, the search goes on with midfielders, then defenders, then goalkeepers.
            for (int i = 0; i < n; ++i) {
                if (vergeben[i] || wert(SP_ART, alle[i]) != klasse) continue;
                vergeben[i] = true;
                gewaehlt[z] = alle[i];
                flags_setzen(alle[i], SP_STATUS_STARTELF);
                break;
            }
            klasse = naechste_klasse(klasse);
        }
    }
    // Cell 10 is filled last, so a goalkeeper may already have been used up in the field for a
    // type that ran out. If a field player then landed in goal, the two change places.
    if (gewaehlt[10] != -1 && wert(SP_ART, gewaehlt[10]) != 0) {
        for (int z = 0; z < 10; ++z)
            if (gewaehlt[z] != -1 && wert(SP_ART, gewaehlt[z]) == 0) {
                std::swap(gewaehlt[z], gewaehlt[10]);
                break;
            }
    }
    // The flags set during the search are dropped and written anew from gewaehlt, whose index
    // after the exchange is the final slot.
    for (int i = 0; i < n; ++i) flags_loeschen(alle[i], AUFSTELLUNG_FLAGS);
    for (int z = 0; z < AUFSTELLUNG_ELF; ++z) {
        if (gewaehlt[z] == -1) continue;
        flags_setzen(gewaehlt[z], SP_STATUS_STARTELF);
        setze(SP_AUFSTELLUNGSPLATZ, gewaehlt[z], z);
    }

    // Status word + type, highest first: the eleven lead; the rest from the lowest value.
    int sortiert[MAX_SPIELER_PRO_TEAM];
    const int m = liste(team, 0, sortiert);
    // The sum is formed in 64 bits, so adding the type cannot wrap round and a high status bit
    // still sorts as a large value.
    std::stable_sort(sortiert, sortiert + m, [](int a, int b) {
        return static_cast<int64_t>(status(a)) + wert(SP_ART, a) > static_cast<int64_t>(status(b)) + wert(SP_ART, b);
    });
    // Read from the end of the sorted list, the first six players who do not start get slots 16
    // down to 11, the others slots from the end of the squad downwards. With 20 players and a full
    // eleven, the last three get 19, 18 and 17.
    int bank = 16;
    int rest = m - 1;
    for (int i = m - 1; i >= 0; --i) {
        int p = sortiert[i];
        if (status(p) & SP_STATUS_STARTELF) continue;
        if (bank >= AUFSTELLUNG_ELF) {
            flags_setzen(p, SP_STATUS_BANK);
            setze(SP_AUFSTELLUNGSPLATZ, p, bank--);
        } else {
            setze(SP_AUFSTELLUNGSPLATZ, p, rest--);
        }
    }
    for (int z = 0; z < AUFSTELLUNG_ELF; ++z)
        if (gewaehlt[z] != -1) zelle_geben(gewaehlt[z], t, f, z);
}

// Replaces all sixteen formations with the built-in ones, whatever the club had before, and stores
// a random active number without the automatic bit. Now and then the active formation is altered a
// little.
void Team_Setze_Startformationen(int team)
{
    if (client_fremd(team, "Team_Setze_Startformationen")) return;
    Tabelle t;
    std::memcpy(t, Standard_Formationen, sizeof t);
    const int f = SortMisch_Zufall(0, 15);
    Team_Wert(TEAM_AKTIVE_FORMATION, team, f, WRITE);
    int c;
    // Zero opens the way to a variation: one value of two on calendar day 0, one of eleven on
    // other days. A second draw then has to agree.
    if (Kalender_Get_Tag() == 0) c = SortMisch_Zufall(0, 1);
    else c = SortMisch_Zufall(0, 10);
    if (c == 0) {
        int ja = SortMisch_Zufall(0, 1);
        if (ja == 1) {
            // The zero is turned into 1, so two of the three values move row 1 up to row 2 and one
            // moves row 10 back to row 9.
            int e = SortMisch_Zufall(-1, 1);
            if (e == 0) e = 1;
            int16_t kopie[22];
            std::memcpy(kopie, t[f], sizeof kopie);
            const int von = e == 1 ? 1 : 10;
            const int nach = e == 1 ? 2 : 9;
            // The change is made on a copy and dropped as a whole if a moved cell would land on an
            // occupied one. In formation 11 the player in column 3 of row 1 would meet another in
            // column 3 of row 2, so that formation stays as it is.
            bool gut = true;
            for (int z = 0; z < 10; ++z) {
                if (t[f][11 + z] != von) continue;
                kopie[11 + z] = static_cast<int16_t>(nach);
                for (int k = 0; k < 10; ++k)
                    if (k != z && t[f][k] == kopie[z] && t[f][11 + k] == nach) gut = false;
            }
            if (gut) std::memcpy(t[f], kopie, sizeof kopie);
        }
    }
    tabelle_schreiben(team, t);
}

void Brann_Team_Setze_Startaufstellung(int team)
{
    if (client_fremd(team, "Brann_Team_Setze_Startaufstellung")) return;
    int tor[MAX_SPIELER_PRO_TEAM], feld[MAX_SPIELER_PRO_TEAM];
    const int nt = liste(team, TS_FILTER_TORWART, tor);
    const int nf = liste(team, TS_FILTER_ABWEHR | TS_FILTER_MITTELFELD | TS_FILTER_STURM, feld);
    SortMisch_Mische_Int(tor, nt);
    SortMisch_Mische_Int(feld, nf);
    // Twice the squad size, since the goalkeepers and the field players are two separate lists,
    // each capped at MAX_SPIELER_PRO_TEAM.
    int ordnung[2 * MAX_SPIELER_PRO_TEAM];
    int n = 0;
    // One goalkeeper leads and the others go to the very end, so the eleven gets exactly one as
    // long as ten field players are there. Places 0 to 10 of this order start, 11 to 16 sit on the
    // bench, the rest are reserves.
    if (nt > 0) ordnung[n++] = tor[0];
    for (int i = 1; i < nf; ++i) ordnung[n++] = feld[i];
    if (nf > 0) ordnung[n++] = feld[0];
    for (int i = 1; i < nt; ++i) ordnung[n++] = tor[i];
    for (int i = 0; i < n; ++i) {
        flags_loeschen(ordnung[i], AUFSTELLUNG_FLAGS);
        if (i < AUFSTELLUNG_ELF) flags_setzen(ordnung[i], SP_STATUS_STARTELF);
        else if (i < AUFSTELLUNG_BANK_ENDE) flags_setzen(ordnung[i], SP_STATUS_BANK);
    }
    auto gruppe = [](int i) { return i < AUFSTELLUNG_ELF ? 0 : (i < AUFSTELLUNG_BANK_ENDE ? 1 : 2); };
    int index[2 * MAX_SPIELER_PRO_TEAM];
    for (int i = 0; i < n; ++i) index[i] = i;
    // Sorts within each group from forward to goalkeeper, so the goalkeeper of a full eleven ends
    // on slot 10, the goal cell. Positions are sorted rather than players, because the group
    // depends on the place in ordnung; nobody crosses from one group to another.
    std::stable_sort(index, index + n, [&](int a, int b) {
        if (gruppe(a) != gruppe(b)) return gruppe(a) < gruppe(b);
        return wert(SP_ART, ordnung[a]) > wert(SP_ART, ordnung[b]);
    });
    for (int i = 0; i < n; ++i) setze(SP_AUFSTELLUNGSPLATZ, ordnung[index[i]], i);
}

void Brann_Team_Setze_Startpositionen(int team)
{
    if (client_fremd(team, "Brann_Team_Setze_Startpositionen")) return;
    int elf[MAX_SPIELER_PRO_TEAM];
    // Picks the starters by flag and orders them by slot, so both must have been set before. The
    // player at place i of that order gets cell i.
    int n = liste(team, static_cast<int>(SP_STATUS_STARTELF), elf);
    std::stable_sort(elf, elf + n,
                     [](int a, int b) { return wert(SP_AUFSTELLUNGSPLATZ, a) < wert(SP_AUFSTELLUNGSPLATZ, b); });
    Tabelle t;
    if (!tabelle_lesen(team, t)) return;
    const int f = Aufstellung_Aktive_Formation(team);
    for (int i = 0; i < n && i < AUFSTELLUNG_ELF; ++i) zelle_geben(elf[i], t, f, i);
}

void Brann_Spieler_Formation_Zuruecksetzen(int team)
{
    if (client_fremd(team, "Brann_Spieler_Formation_Zuruecksetzen")) return;
    Tabelle t;
    if (!tabelle_lesen(team, t)) return;
    const int f = Aufstellung_Aktive_Formation(team);
    // Only the active formation goes back to its built-in form. The players' own grid cells are
    // not touched here.
    std::memcpy(t[f], Standard_Formationen[f], sizeof t[f]);
    tabelle_schreiben(team, t);
}

// Reading the number already strips the automatic bit, so writing it straight back clears the bit
// and keeps the formation.
void Team_Automatik_Aus(int team) { Team_Wert(TEAM_AKTIVE_FORMATION, team, Aufstellung_Aktive_Formation(team), WRITE); }

void Aufstellung_Positionen_Setzen(int team)
{
    int alle[MAX_SPIELER_PRO_TEAM], platz[MAX_SPIELER_PRO_TEAM];
    const int n = liste(team, 0, alle);
    // In slot order, players of the same slot in the list's order: each slot is read once
    // and the short list sorted by insertion.
    for (int i = 0; i < n; ++i) {
        const int p = alle[i], w = wert(SP_AUFSTELLUNGSPLATZ, p);
        int j = i;
        // The strict comparison lets players with equal slots keep the order of the list.
        for (; j > 0 && platz[j - 1] > w; --j) {
            alle[j] = alle[j - 1];
            platz[j] = platz[j - 1];
        }
        alle[j] = p;
        platz[j] = w;
    }
    Aufstellung_Zellen_Geben(team, alle, n);
}

void Aufstellung_Zellen_Geben(int team, const int* alle, int n)
{
    // Reads the table in place, without a copy, since nothing in it changes. Without a table the
    // players keep their cells.
    const auto* t = static_cast<const int16_t(*)[22]>(Team_Zeiger(TEAM_FORMATIONSTABELLE, team, nullptr, READ));
    if (!t) return;
    const int f = Aufstellung_Aktive_Formation(team);
    // The place in the list decides the cell, not the player's stored slot, so the caller must
    // pass the players already sorted.
    for (int i = 0; i < n && i < AUFSTELLUNG_ELF; ++i) zelle_geben(alle[i], t, f, i);
}

// Handles three cases: two players of one club, a club player and one from the transfer market,
// and players of two clubs. All refusals come before the first write, so a 0 leaves both players
// unchanged.
int Spieler_Tauschen_Intern(int spieler_1, int spieler_2, int team_1, int team_2)
{
    if (Netzwerk_Ist_Client() &&
        (team_1 != Internet_Sitzung.aktuelles_team || team_2 != Internet_Sitzung.aktuelles_team)) {
        Msg_Debug("Spieler_Tauschen_Intern: CLIENT-WRITE!");
        return 0;
    }
    if (spieler_1 < 0 || spieler_2 < 0 || spieler_1 >= Spieler_Anzahl || spieler_2 >= Spieler_Anzahl) return 0;
    const int aktiv = Team_Globale.aktives_team >= 0 ? Team_Globale.aktives_team : team_1;
    Tabelle t;
    tabelle_lesen(aktiv, t);
    const int f = Aufstellung_Aktive_Formation(team_1);
    // Looks up the cell by the player's current slot, so it may only be called once the new slot
    // is written. Slots outside the eleven change nothing.
    auto zelle = [&](int p) {
        int platz = wert(SP_AUFSTELLUNGSPLATZ, p);
        if (platz >= 0 && platz < AUFSTELLUNG_ELF) zelle_geben(p, t, f, platz);
    };
    const int markt = Team_Globale.transfermarkt_team;

    if (team_1 == team_2) {
        // An unavailable player who does not start may not take a starter's place, and this is
        // asked in both directions. Taking an unavailable starter out remains possible.
        auto sperrt = [](int a, int b) {
            return !verfuegbar(a) && (status(b) & SP_STATUS_STARTELF) && !(status(a) & SP_STATUS_STARTELF);
        };
        if (sperrt(spieler_1, spieler_2) || sperrt(spieler_2, spieler_1)) {
            Msg_To_Manager(0, team_1, "%s", sektion_text(TEXT_NICHT_VERFUEGBAR));
            return 0;
        }
        const int p1 = wert(SP_AUFSTELLUNGSPLATZ, spieler_1), p2 = wert(SP_AUFSTELLUNGSPLATZ, spieler_2);
        setze(SP_AUFSTELLUNGSPLATZ, spieler_1, p2);
        setze(SP_AUFSTELLUNGSPLATZ, spieler_2, p1);
        flags_nach_platz(spieler_1);
        flags_nach_platz(spieler_2);
        // The slots have been exchanged, so player 1 now stands on p2. With slots 4 and 13, player
        // 1 moves to the bench, and only player 2 gets a new cell, that of slot 4.
        const bool s1 = p2 < AUFSTELLUNG_ELF, s2 = p1 < AUFSTELLUNG_ELF;
        if (s1 && s2) {
            zelle(spieler_1);
            zelle(spieler_2);
        } else if (s1 != s2) {
            zelle(s1 ? spieler_1 : spieler_2);
        }
        return 1;
    }

    if (team_1 == markt || team_2 == markt) {
        // The club's player gives his place to the one who comes from the market.
        const int neu = team_2 == markt ? spieler_2 : spieler_1;
        const int alt = team_2 == markt ? spieler_1 : spieler_2;
        setze(SP_AUFSTELLUNGSPLATZ, neu, wert(SP_AUFSTELLUNGSPLATZ, alt));
        flags_nach_platz(neu);
        // The newcomer takes over the cell as the other player holds it, without the formation
        // table. The slot and cell of the player he replaces are left as they are.
        setze(SP_RASTER_SPALTE, neu, wert(SP_RASTER_SPALTE, alt));
        setze(SP_RASTER_ZEILE, neu, wert(SP_RASTER_ZEILE, alt));
        // The office is kept negated when it went to the weakest; players 0 and 1 never hold it.
        int praesi = Spieler_Get_Gewerkschafts_Praesi();
        // A negated holder is turned back, -37 into 37; -1 stays as it is and fails the test
        // below.
        if (praesi < -1) praesi = -praesi;
        if (praesi >= 0 && (praesi == spieler_1 || praesi == spieler_2)) {
            // The local copy still names the player after the office is cleared, which the message
            // needs for his name.
            Spieler_Loesche_Gewerkschafts_Praesi();
            const char* text = Gfx_Text_Format(sektion_text(TEXT_PRAESI_WEG), "s");
            if (*text) News_Neu(-1, -1, -1, 4, nullptr, text, Spieler_String(SP_VOLLNAME, praesi, nullptr, READ));
        }
        return 1;
    }

    flags_loeschen(spieler_1, SP_STATUS_STARTELF | SP_STATUS_BANK);
    flags_loeschen(spieler_2, SP_STATUS_STARTELF | SP_STATUS_BANK);
    // Between two clubs each player inherits the other's slot, column and row just as they stand.
    // The flags have to wait until afterwards, because flags_nach_platz reads the new slot.
    for (int code : {SP_AUFSTELLUNGSPLATZ, SP_RASTER_SPALTE, SP_RASTER_ZEILE}) {
        const int a = wert(code, spieler_1), b = wert(code, spieler_2);
        setze(code, spieler_1, b);
        setze(code, spieler_2, a);
    }
    flags_nach_platz(spieler_1);
    flags_nach_platz(spieler_2);
    return 1;
}

int Team_Spieler_Auf_Rasterfeld(int spieler, int spalte, int zeile)
{
    const int team = Team_Globale.aktives_team;
    if (team < 0) return 0;
    int alle[MAX_SPIELER_PRO_TEAM];
    const int n = liste(team, 0, alle);
    int elf[AUFSTELLUNG_ELF];
    int k = 0;
    for (int i = 0; i < n && k < AUFSTELLUNG_ELF; ++i)
        if (wert(SP_AUFSTELLUNGSPLATZ, alle[i]) < AUFSTELLUNG_ELF) elf[k++] = alle[i];
    // Only a starter can be placed on the grid. This also guarantees that his slot, used as an
    // index into the table below, is under 11.
    if (std::find(elf, elf + k, spieler) == elf + k) return 0;
    Tabelle t;
    if (!tabelle_lesen(team, t)) return 0;
    const int f = Aufstellung_Aktive_Formation(team);
    const int platz = wert(SP_AUFSTELLUNGSPLATZ, spieler);
    t[f][platz] = static_cast<int16_t>(spalte);
    t[f][11 + platz] = static_cast<int16_t>(zeile);
    // The player's own cell must be written before the sort, which reads it to find his new place.
    setze(SP_RASTER_SPALTE, spieler, spalte);
    setze(SP_RASTER_ZEILE, spieler, zeile);
    // Orders by row, then column, highest first: row 9 column 3 gives 93, row 8 column 5 gives 85,
    // and a goalkeeper on row 0 column 3 gives 3 and comes last, on slot 10 in a full eleven.
    std::stable_sort(elf, elf + k, [](int a, int b) {
        return wert(SP_RASTER_ZEILE, a) * 10 + wert(SP_RASTER_SPALTE, a) >
               wert(SP_RASTER_ZEILE, b) * 10 + wert(SP_RASTER_SPALTE, b);
    });
    // Slots and table cells are renumbered together, so cell i still belongs to the player on slot
    // i.
    for (int i = 0; i < k; ++i) {
        t[f][i] = static_cast<int16_t>(wert(SP_RASTER_SPALTE, elf[i]));
        t[f][11 + i] = static_cast<int16_t>(wert(SP_RASTER_ZEILE, elf[i]));
        setze(SP_AUFSTELLUNGSPLATZ, elf[i], i);
    }
    tabelle_schreiben(team, t);
    return 1;
}

void Check_Und_Set_Aa(int team)
{
    if (client_fremd(team, "Check_Und_Set_Aa")) return;
    if (!Team_Ist_Normal(team, 64)) return;
    int alle[MAX_SPIELER_PRO_TEAM];
    if (Team_Hat_Manager(team)) {
        if (Team_Wert(TEAM_AKTIVE_FORMATION, team, 0, READ) & AUFSTELLUNG_AUTOMATIK) {
            Autoaufstellung_Bauen(team);
            return;
        }
        // With a manual line-up nobody is moved: the flags are only brought into line with the
        // slots, so a player who became unavailable loses his flag but keeps his slot.
        const int n = liste(team, 0, alle);
        for (int i = 0; i < n; ++i)
            if (wert(SP_AUFSTELLUNGSPLATZ, alle[i]) < AUFSTELLUNG_BANK_ENDE) flags_nach_platz(alle[i]);
        return;
    }
    // A computer club's eleven is built anew at every kick-off; here it is only rebuilt when
    // it is not eleven starters and six substitutes.
    if (liste(team, static_cast<int>(SP_STATUS_STARTELF), alle) != AUFSTELLUNG_ELF) Autoaufstellung_Bauen(team);
    // The bench is counted afresh, so if building the eleven already produced six substitutes,
    // nothing is built a second time.
    if (liste(team, static_cast<int>(SP_STATUS_BANK), alle) != AUFSTELLUNG_BANK_ENDE - AUFSTELLUNG_ELF)
        Autoaufstellung_Bauen(team);
}

namespace {

// The deduction of a player of type art in grid row zeile and line-up slot platz.
int abzug_von(int art, int zeile, int platz, int halbsterne)
{
    if (platz >= AUFSTELLUNG_ELF) return 0;
    return Aufstellung_Abzug(art, Aufstellung_Zeilen_Klasse(zeile), halbsterne);
}

// Spieler_Get_Positionsabzug with a player dragged or without a record at hand: every
// value through the accessor, the drag's row and slot where it changes them.
[[gnu::noinline]] int abzug_durch_zugriff(int spieler, int modus, bool gezogen)
{
    const int t = wert(SP_ART, spieler);
    int r = wert(SP_RASTER_ZEILE, spieler);
    int s = wert(SP_AUFSTELLUNGSPLATZ, spieler);
    const int h = wert(SP_HALBSTERN_STAERKE, spieler);

    const Aufstellung_Ziehen_Struct& z = Aufstellung_Ziehen;
    if (gezogen) {
        // The dragged player is valued at the row under the pointer, or failing that at the row of
        // the player under it; with neither he keeps his own.
        const int g = z.gezogener_spieler;
        if (spieler == g) {
            if (z.zeile_unter_zeiger >= 0) r = z.zeile_unter_zeiger;
            else if (z.spieler_unter_zeiger >= 0 && z.spieler_unter_zeiger < Spieler_Anzahl)
                r = wert(SP_RASTER_ZEILE, z.spieler_unter_zeiger);
        } else if (spieler == z.spieler_unter_zeiger || modus == 2) {
            // This player would take over the dragged one's place, so both row and slot come from
            // there. If that slot is on the bench, the deduction becomes 0. In mode 2 this goes
            // for everyone but the dragged player.
            r = wert(SP_RASTER_ZEILE, g);
            s = wert(SP_AUFSTELLUNGSPLATZ, g);
        }
    }
    return abzug_von(t, r, s, h);
}

} // namespace

int Aufstellung_Abzug(int art, int klasse, int halbsterne)
{
    if (klasse == art) return 0;
    // Multiplies before dividing, and the division rounds down: a goalkeeper with 9 half stars
    // loses 720 / 100 = 7 in the field. Between field classes the strength plays no part: a
    // forward in defence loses 2 * 2 = 4.
    if ((klasse == 0) != (art == 0)) return halbsterne * 80 / 100;
    return 2 * std::abs(klasse - art);
}

int Spieler_Get_Positionsabzug(int spieler, int modus)
{
    if (spieler < 0 || spieler >= Spieler_Anzahl) return 0;
    const Aufstellung_Ziehen_Struct& z = Aufstellung_Ziehen;
    const bool gezogen = z.gezogener_spieler >= 0 && z.gezogener_spieler < Spieler_Anzahl;
    // With nobody dragged (every strength asked during a season) the player's own type, row,
    // slot and half stars decide; his record at hand gives them as the accessor reads them.
    const Spieler_Struktur* rec = gezogen ? nullptr : Spieler_Lesbarer_Datensatz(spieler);
    if (!rec) return abzug_durch_zugriff(spieler, modus, gezogen);
    // The record holds the strength in thousandths of a half star, and the division drops the
    // remainder: 8700 counts as 8.
    return abzug_von(Spieler_Fix_Array[spieler].art, rec->raster_y, rec->aufstellungsplatz, rec->staerke / 1000);
}

int Aufstellung_Positionsabzug(int spieler, int zeile, bool deckeln)
{
    if (spieler < 0 || spieler >= Spieler_Anzahl) return 0;
    const int staerke = wert(SP_HALBSTERN_STAERKE, spieler);
    if (!verfuegbar(spieler)) return staerke;
    // The slot is not asked here, so a substitute is judged by the given row too. A forward with 3
    // half stars in a defence row comes to 4, or to 3 when capped.
    const int abzug = Aufstellung_Abzug(wert(SP_ART, spieler), Aufstellung_Zeilen_Klasse(zeile), staerke);
    return deckeln ? std::min(abzug, staerke) : abzug;
}

// Draws a face to suit the player's skin and hair codes and then replaces both codes. It must run
// only once per player: all the new skin values are above 7, so a second run would always take the
// dark branch.
void Spieler_Zufallsgesicht(int spieler)
{
    // The four lists divide the numbers 0 to 61 among them without overlap; a number added to one
    // must not stand in another.
    static constexpr int haar_1[] = {0, 2, 5, 7, 8, 15, 19, 21, 23, 32, 33, 35, 43, 44, 45, 46, 47, 48, 51};
    static constexpr int haar_2[] = {3, 6, 10, 12, 14, 16, 17, 25, 28, 36, 37, 38, 39, 42, 52, 53, 54, 55, 56, 57, 59, 61};
    static constexpr int haar_4[] = {1, 4, 9, 13, 18, 22, 24, 26, 27, 29, 30, 34, 40, 41, 49, 50};
    static constexpr int haar_5[] = {11, 20, 31, 58, 60};
    const int haut = wert(SP_HAUTFARBE, spieler);
    const int haar = wert(SP_HAARFARBE, spieler);
    const bool dunkel = haut >= 7;
    // Five draws are packed into one word, at bits 26, 20, 13, 7 and 2, with bit 0 marking the
    // dark set. Draws of 1, 2, 3, 4 and 0 in the dark set give 69231105. Each range fits below the
    // next field, so a wider range could spill into its neighbour.
    uint32_t code = 0;
    int a = Rnd(0, dunkel ? 9 : 31);
    code |= static_cast<uint32_t>(a) << 26;
    int b = Rnd(0, dunkel ? 9 : 31);
    code |= static_cast<uint32_t>(b) << 20;
    int c;
    // The dark set ignores the hair code. Otherwise the code selects a list, and a code of 0 or
    // below draws from the whole range.
    if (dunkel) c = Rnd(0, 9);
    else if (haar == 1 || haar >= 6) c = aus(haar_1);
    else if (haar == 2 || haar == 3) c = aus(haar_2);
    else if (haar == 4) c = aus(haar_4);
    else if (haar == 5) c = aus(haar_5);
    else c = Rnd(0, 61);
    code |= static_cast<uint32_t>(c) << 13;
    int d = Rnd(0, dunkel ? 9 : 30);
    code |= static_cast<uint32_t>(d) << 7;
    int e = 0;
    if (!dunkel) e = Rnd(0, 11);
    code |= static_cast<uint32_t>(e) << 2;
    if (dunkel) code |= 1;
    setze(SP_GESICHT, spieler, static_cast<int>(code));

    int hautfarbe;
    // Codes without a case of their own, such as 4, get the default value. The decision uses the
    // codes read at the start, not the fields overwritten below.
    switch (haut) {
    case 1: hautfarbe = 65269; break;
    case 2: hautfarbe = 65139; break;
    case 3: hautfarbe = 62695; break;
    case 5: hautfarbe = 50017; break;
    case 6: hautfarbe = 39585; break;
    case 7: hautfarbe = 31360; break;
    case 8: hautfarbe = 22945; break;
    default: hautfarbe = 58465; break;
    }
    int haarfarbe;
    switch (haar) {
    case 1: haarfarbe = 63215; break;
    case 2:
    case 3: haarfarbe = 33280; break;
    case 5: haarfarbe = 43041; break;
    default: haarfarbe = 0; break;
    }
    setze(SP_HAUTFARBE, spieler, hautfarbe);
    setze(SP_HAARFARBE, spieler, haarfarbe);
}
