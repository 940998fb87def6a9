/*
 * Filters a club's player list and builds on that walk to set pitch zones, assign man markers and
 * pick a union president; it also injures players, answers statistics queries and supplies the
 * player texts. The list functions collect players with Teamspieler_Ins_Array into a local buffer,
 * then read and write each one through Spieler_Wert. The state shared between calls is the injury
 * table, whose names begin as "*N" keys, the flag that these names were resolved, the text source
 * and the union president. Injuring refuses a foreign club, and picking the president refuses a
 * network client.
 */
#include "club/teamspieler.h"
#include "club/teamspieler_test.h"

#include "club/attribut.h"
#include "club/global.h"
#include "club/sitzung.h"
#include "club/spieler.h"
#include "club/team.h"
#include "club/teamwertung.h"
#include "match/match.h"
#include "menu/texte.h"
#include "platform/msg.h"
#include "platform/netzmodus.h"
#include "platform/sortmisch.h"
#include "platform/util.h"
#include "platform/w32_memory.h"
#include "season/season.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <vector>

namespace {

// Rows: name key, shortest and longest days, category mask, rare mark.
struct Verletzung_Zeile {
    // The category is a bit mask matched against the flags of Spieler_Verletzen_Gezogen: 23 is 16
    // + 4 + 2 + 1, so such a row can be drawn for each of these four flags, while a row with 4
    // needs flag 4.
    unsigned char min, max, kategorie, selten;
};
// The row index is the injury number stored with a player and also the offset of its name text:
// row 0 is named by *18, row 41 by *59. Inserting or moving a row therefore shifts the names and
// changes what stored numbers mean.
constexpr Verletzung_Zeile verletzung_zeilen[VERLETZUNG_ANZAHL] = {
    {2, 9, 4, 0},     {4, 17, 4, 0},   {3, 12, 23, 0},  {8, 19, 4, 0},    {1, 2, 22, 0},   {2, 10, 20, 0},
    {8, 20, 7, 0},    {8, 25, 4, 1},   {7, 29, 4, 0},   {3, 19, 4, 0},    {7, 26, 4, 0},   {9, 30, 4, 0},
    {5, 15, 20, 0},   {1, 6, 7, 0},    {2, 10, 3, 0},   {7, 21, 3, 0},    {4, 14, 3, 0},   {3, 10, 3, 0},
    {7, 19, 23, 0},   {6, 17, 19, 0},  {4, 14, 3, 0},   {3, 10, 3, 0},    {5, 14, 3, 0},   {6, 21, 19, 0},
    {5, 19, 19, 0},   {17, 33, 19, 0}, {40, 80, 11, 0}, {17, 60, 19, 0},  {45, 72, 19, 0}, {45, 60, 19, 0},
    {60, 70, 11, 0},  {60, 80, 11, 0}, {70, 95, 27, 0}, {70, 100, 27, 0}, {25, 80, 4, 0},  {7, 28, 7, 0},
    {14, 45, 4, 0},   {7, 21, 4, 0},   {4, 20, 4, 0},   {130, 153, 22, 1}, {30, 40, 20, 0}, {10, 30, 4, 0}};

char verletzung_schluessel[VERLETZUNG_ANZAHL][8];

// Room for 255 pool entries for each of the 42 injuries (42 * 255 = 10710). An injury adds 255
// less its longest days, so the pool holds them all even when every category matches.
constexpr int POOL_GROESSE = 10710;
// Weights by text offset for nach_gewicht: a weight of 100 stands at every threshold, 20 only at
// thresholds 0 to 20, which is 21 of 101 values.
constexpr int eroeffnung_gewicht[3] = {100, 100, 20};
constexpr int kommentar_gewicht[9] = {30, 50, 30, 30, 20, 80, 0, 0, 100};

// -1 means none. A positive value is the player number; a negative one is the number negated, for
// a president picked with the weakest first.
int gewerkschafts_praesi = -1;
bool news_texte_geloest = false;

// Player texts: the screen texts of section VOSK_ZUSATZ once they are read.
const char* const* text_quelle = nullptr;
// One buffer for each text number, so that keys handed out for different numbers stay valid side
// by side.
char text_schluessel[200][8];

const char* const* quelle() { return text_quelle ? text_quelle : Screen_Texte[TEXT_VOSK_ZUSATZ]; }

const char* text_roh(int nummer)
{
    // A number out of range gives an empty text, while a number in range without a text gives its
    // key, for example "*18". Callers thus always get a string and never a null pointer.
    if (nummer < 0 || nummer >= SCREEN_TEXTE_ENTRIES) return "";
    if (quelle()[nummer]) return quelle()[nummer];
    std::snprintf(text_schluessel[nummer], sizeof text_schluessel[nummer], "*%d", nummer);
    return text_schluessel[nummer];
}

bool ist_client() { return Netzwerk_Ist_Client(); }

int status(int p) { return Spieler_Wert(SP_STATUS, p, 0, READ); }

// Draws one of the texts by weight: a text drawn uniformly stands when its weight is
// at least a random 0..100.
int nach_gewicht(const int* gewicht, int anzahl, const std::function<int(int, int)>& ziehen = Rnd)
{
    int i = 0;
    for (int versuch = 0; versuch < SORTMISCH_VERSUCHE; ++versuch) {
        i = ziehen(0, anzahl - 1);
        int schwelle = ziehen(0, 100);
        if (gewicht[i] >= schwelle) return i;
    }
    // When no try was accepted, the text drawn last is taken whatever its weight, so the index is
    // valid and the loop has an end.
    return i;
}

// Event masks to be counted for one statistics mode, three at most. A count of 0 means that the
// mode is not counted from matches but read from the player by wert_modus.
struct Statistik_Modus {
    int masken[3];
    int anzahl;
};

// The order of the masks matters: the caller weights the counts by position, so swapping the three
// masks of mode 7 would change its result.
Statistik_Modus masken_von(int modus)
{
    // The cast keeps the top bit in a signed mask; the unsigned literal itself would be a
    // narrowing conversion in the braces below.
    const int m80000004 = static_cast<int>(0x80000004u);
    switch (modus) {
    case 0: return {{4}, 1};
    case 1: return {{m80000004}, 1};
    case 2: return {{4, m80000004}, 2};
    case 3: return {{0x4004}, 1};
    case 4: return {{0x8004}, 1};
    case 5: return {{0x84}, 1};
    case 6: return {{0x2004}, 1};
    case 7: return {{0x40, 0x20, 0x10}, 3};
    case 8: return {{0x200}, 1};
    case 9: return {{0x400}, 1};
    case 10: return {{0x800}, 1};
    case 11: return {{0x100}, 1};
    case 22: return {{0x10}, 1};
    case 23: return {{0x20}, 1};
    case 24: return {{0x40}, 1};
    case 25: return {{0x20000}, 1};
    case 26: return {{0x10000}, 1};
    case 27: return {{0x40000}, 1};
    case 30: return {{2, 4}, 2};
    default: return {{0}, 0};
    }
}

int wert_modus(int modus, int p)
{
    static constexpr int attribut_von_modus[8] = {11, 12, 1, 0, 9, 3, 23, 6};
    switch (modus) {
    case 14: {
        int g = Spieler_Wert(SP_GEHALT, p, 0, READ);
        return g < 0 ? 0 : g;
    }
    case 15: return Spieler_Wert(SP_REST_EINSAETZE, p, 0, READ);
    case 16: return Spieler_Wert(SP_EINSATZSERIE, p, 0, READ);
    case 31: return Spieler_Wert(SP_STAERKE, p, 0, READ);
    case 44: return Spieler_Wert(SP_ENERGIE, p, 0, READ);
    default:
        // Modes 36 to 43 index the table from its start: mode 36 reads attribute 11, mode 43
        // attribute 6. Modes without a rule of their own give 0.
        if (modus >= 36 && modus <= 43) return Spieler_Wert(attribut_von_modus[modus - 36], p, 0, READ);
        return 0;
    }
}

} // namespace

Verletzung_Struct Verletzung[VERLETZUNG_ANZAHL] = {};

namespace {
// Fills the injury table during static initialisation, so the numbers and the "*N" names can be
// read before any text is loaded. The names point into the static key buffers, which must live as
// long as the table.
struct Verletzung_Init {
    Verletzung_Init()
    {
        for (int i = 0; i < VERLETZUNG_ANZAHL; ++i) {
            std::snprintf(verletzung_schluessel[i], sizeof verletzung_schluessel[i], "*%d", SPIELER_TEXT_VERLETZUNG + i);
            Verletzung[i] = {verletzung_schluessel[i], verletzung_zeilen[i].min, verletzung_zeilen[i].max,
                             verletzung_zeilen[i].kategorie, 0, 0, 0, verletzung_zeilen[i].selten, 0};
        }
    }
} verletzung_init;
} // namespace

const char* Spieler_Text(int nummer) { return text_roh(nummer); }

const char* Spieler_Text_Format(int nummer, const char* konversionen)
{
    return Gfx_Text_Format(text_roh(nummer), konversionen);
}

void Spieler_Texte_Quelle_Setzen(const char* const* section) { text_quelle = section; }

void Spieler_Init_Texte()
{
    for (int i = 0; i < VERLETZUNG_ANZAHL; ++i) {
        // The name goes back to its key before it is resolved, since an earlier call may have
        // replaced the pointer. Only so can the names be resolved again from another text source.
        Verletzung[i].name = verletzung_schluessel[i];
        Gfx_Text_Referenz_Aufloesen(&Verletzung[i].name, quelle());
    }
    news_texte_geloest = true;
}

// Walks the list up to its bound in one of four ways: a plain copy, a filtered pass over records
// known to be readable, and two careful walks that check each entry. The careful walks count every
// match but store only while there is room, so the result can exceed the limit; a null feld only
// counts.
int Teamspieler_Ins_Array(int team, int* feld, int limit, int filter)
{
    int anzahl_liste = 0;
    int32_t* liste = Team_Spielerliste(team, &anzahl_liste);
    if (!liste) return 0;
    // The raw count, so that a count beyond the list size is caught below.
    const int anzahl = Team_Struktur_Array[team].spieleranzahl;
    const bool markt = team == Team_Globale.transfermarkt_team;
    // A list is read up to its bound; a count beyond it is reported once the players
    // before the bound are taken.
    const int schranke = markt ? MAX_TRANSFERMARKTSPIELER : MAX_SPIELER_PRO_TEAM;
    const int bis = anzahl < schranke ? anzahl : schranke;
    // Bit n asks for players of type n, so 0x6 passes types 1 and 2. With no type bit set the type
    // is not looked at.
    const int typen = filter & 0xF;
    // What the filter asks of a player's status, worked out once for the walk: one of the
    // wanted bits (a status filter), none of the excluded ones (squad, scouts).
    const uint32_t gesucht = (filter & TS_FILTER_STATUS) ? static_cast<uint32_t>(filter) & ~0xFu : 0u;
    const uint32_t ausgeschlossen = ((filter & TS_FILTER_OHNE_KADER) ? SP_STATUS_STARTELF | SP_STATUS_BANK : 0u) |
                                    ((filter & TS_FILTER_OHNE_SCOUTS) ? SP_STATUS_SCOUT : 0u);
    const bool nach_status = gesucht || ausgeschlossen;
    const int plaetze = !feld ? 0 : limit == -1 ? INT_MAX : limit;
    int gefunden = 0, gespeichert = 0;
    // The player records are there or not for the whole walk: a player within them is
    // read straight from them, as Spieler_Wert reads him, the others through the accessor.
    const Spieler_Struktur* const strukturen = Spieler_Struktur_Array;
    const Spieler_Fix* const fixe = Spieler_Fix_Array;
    // If one of the three arrays is missing, no player counts as directly readable and each one
    // goes through the accessor.
    const int lesbar = strukturen && fixe && Spieler_Client_Egal_Array ? Spieler_Anzahl : 0;
    // With room for every entry, as the callers mostly give, and every entry a player within
    // the records, as a list nearly always holds (one look over it tells), each player is
    // stored as he stands or as his record passes him, without a check for the others.
    bool alle_lesbar = plaetze >= bis;
    if (alle_lesbar) {
        const int grenze = std::max(lesbar, 0);
        int ausserhalb = 0;
        // The findings are joined with bitwise or, without a branch for each entry; one negative
        // or too large number is enough to send the list to the careful walks.
        for (int i = 0; i < bis; ++i) ausserhalb |= static_cast<int>(liste[i] < 0) | static_cast<int>(liste[i] >= grenze);
        alle_lesbar = ausserhalb == 0;
    }
    if (alle_lesbar && !typen && !nach_status) {
        // The count may be negative, which would make an invalid range for the copy; it is then
        // reported as 0 players.
        if (bis > 0) std::copy(liste, liste + bis, feld);
        gespeichert = gefunden = std::max(bis, 0);
    } else if (alle_lesbar) {
        for (int i = 0; i < bis; ++i) {
            const int p = liste[i];
            if (typen) {
                const int art = fixe[p].art;
                // The range check comes first because the type is used as a shift count. A player
                // with a type outside 0 to 3 is left out as soon as types are asked for.
                if (art < 0 || art > 3 || !(typen & (1 << art))) continue;
            }
            const uint32_t k = strukturen[p].status;
            if ((gesucht && !(k & gesucht)) || (k & ausgeschlossen)) continue;
            feld[gespeichert++] = p;
        }
        gefunden = gespeichert;
    } else if (!typen && !nach_status) {
        // The whole list, as most callers ask for it: the records of the players within them
        // are left unread (the accessor is still asked for the others, as it logs them).
        for (int i = 0; i < bis; ++i) {
            const int p = liste[i];
            if (p < 0) {
                // A negative entry is skipped, and written back as -1, so this walk can change the
                // list it reads.
                liste[i] = -1;
                continue;
            }
            if (p >= lesbar) status(p);
            if (gespeichert < plaetze) feld[gespeichert++] = p;
            ++gefunden;
        }
    } else {
        for (int i = 0; i < bis; ++i) {
            const int p = liste[i];
            if (p < 0) {
                liste[i] = -1;
                continue;
            }
            const bool direkt = p < lesbar;
            if (typen) {
                int art = direkt ? fixe[p].art : Spieler_Wert(SP_ART, p, 0, READ);
                if (art < 0 || art > 3 || !(typen & (1 << art))) continue;
            }
            const uint32_t k = direkt ? strukturen[p].status : static_cast<uint32_t>(status(p));
            if ((gesucht && !(k & gesucht)) || (k & ausgeschlossen)) continue;
            if (gespeichert < plaetze) feld[gespeichert++] = p;
            ++gefunden;
        }
    }
    if (anzahl > schranke) {
        Msg_Debug(markt ? "Teamspieler_Ins_Array: i==MAX_TRANSFERMARKTSPIELER !\n"
                        : "Teamspieler_Ins_Array: i==MAX_SPIELER_PRO_TEAM !\n");
        return schranke - 1;
    }
    return gefunden;
}

// Works out the zones of each listed player anew from his grid cell and the team's push-up, and
// writes them to the player.
void Spieler_Setze_Zonen(int team, int)
{
    if (team == -1) return;
    int liste[MAX_SPIELER_PRO_TEAM];
    int n = Teamspieler_Ins_Array(team, liste, MAX_SPIELER_PRO_TEAM, 0);
    // The count found can be larger than the buffer, for instance for the transfer market list,
    // although no more than the limit was stored. Without the cap the loop would read past the
    // filled part.
    if (n > MAX_SPIELER_PRO_TEAM) n = MAX_SPIELER_PRO_TEAM;
    // Writing a player's zones leaves the team's tactic as it is: its push-up is read once.
    const int vorruecken = n > 0 ? Spielfeld_Vorruecken(team) : 0;
    for (int i = 0; i < n; ++i) {
        const int p = liste[i];
        int16_t zone[8] = {};
        const Spieler_Struktur* s = Spieler_Lesbarer_Datensatz(p);
        const int spalte = s ? s->raster_x : Spieler_Wert(SP_RASTER_SPALTE, p, 0, READ);
        const int zeile = s ? s->raster_y : Spieler_Wert(SP_RASTER_ZEILE, p, 0, READ);
        Spielfeld_Spieler_Zone_Bei(vorruecken, zone, spalte, zeile);
        Spieler_Zeiger(SP_ZONEN, p, zone, WRITE);
    }
}

// Answers one mode for one player, either from event counts over the matches or from the player's
// own values. The count table holds one block of Spieler_Anzahl entries for each mask. With neu
// set to 0 the counts are taken from the table as the caller passes it, which lets one counting
// serve many players. The result is both returned and written to aus.
int Spieler_Get_Spieler_Statistik(int modus, const int* wettbewerbe, int wettbewerb_anzahl, int team, int spieler,
                                  int ereignis_von, int ereignis_bis, int spiel_von, int spiel_bis, int* ergebnis,
                                  int* masken_anzahl, int* werte, int neu, int* aus)
{
    if (!masken_anzahl || !aus) {
        Msg_Debug("Spieler_Get_Spieler_Statistik: NULL-Pointer-Aufruf!");
        return 0;
    }
    int eigener_wettbewerb;
    if (!wettbewerbe || wettbewerb_anzahl < 1) {
        eigener_wettbewerb = Wettbewerb_Von_Team(team, 1);
        wettbewerbe = &eigener_wettbewerb;
        wettbewerb_anzahl = 1;
    }
    // Only real bounds move up by one; -1 is passed on unchanged as the mark for no bound.
    if (ereignis_von != -1) ++ereignis_von;
    if (ereignis_bis != -1) ++ereignis_bis;
    const int anzahl = Spieler_Anzahl > 0 ? Spieler_Anzahl : 0;
    int* eigene_tabelle = nullptr;
    if (ist_client()) {
        if (ergebnis) Msg_Debug("Spieler_Get_Spieler_Statistik: ereignisfeld!=NULL");
        if (!neu) Msg_Debug("Spieler_Get_Spieler_Statistik: spiel_statistik_array_neu==0 beim client");
    }
    if (!ergebnis) {
        eigene_tabelle = static_cast<int*>(
            W32_Memory_H_Alloc_Fill(static_cast<size_t>(anzahl) * 40 + 4, reinterpret_cast<const void*>(&Spieler_Get_Spieler_Statistik), 0));
        if (!eigene_tabelle) return 0;
        ergebnis = eigene_tabelle;
    }
    *masken_anzahl = -1;
    *aus = -1;
    int wert = 0;
    if (modus < 0 || modus > 44) {
        Msg_Debug("Spieler_Get_Spieler_Statistik: modus falsch (%d)", modus);
        if (eigene_tabelle) W32_Memory_H_Free(eigene_tabelle);
        return 0;
    }
    bool spieler_ok = spieler >= 0 && spieler < anzahl;
    // Type 0, the goalkeepers, has no use for the modes 32 to 43 and is answered with the overall
    // strength of mode 31 instead.
    if (spieler_ok && modus >= 32 && modus <= 43 && Spieler_Wert(SP_ART, spieler, 0, READ) == 0) modus = 31;
    Statistik_Modus m = masken_von(modus);
    if (m.anzahl > 0) {
        *masken_anzahl = m.anzahl;
        // A client never counts here, and neither does a call with neu set to 0; both go on with
        // what the table already holds.
        if (!ist_client() && neu)
            Spiele_Get_Statistik(1, 0, wettbewerbe, wettbewerb_anzahl, m.masken, m.anzahl, spiel_von, spiel_bis,
                                 ereignis_von, ereignis_bis, ergebnis, 0);
        if (spieler_ok) {
            int z[3] = {};
            for (int k = 0; k < m.anzahl; ++k) z[k] = ergebnis[k * anzahl + spieler];
            // Combined modes weight their counts: in mode 2, counts of 3 and 4 give 4 + 2 * 3 =
            // 10, and in mode 7, counts of 1, 2 and 0 give 3 + 4 + 0 = 7.
            if (modus == 2) wert = z[1] + 2 * z[0];
            else if (modus == 7) wert = 3 * z[0] + 2 * z[1] + z[2];
            else if (modus == 30) {
                // One sortable key; with no first count the ratio counts as 0 instead of dividing by it.
                double f = z[0], s = z[1];
                double quote = z[0] != 0 ? s / f : 0.0;
                // The ratio leads, then the second count, then the first: counts of 10 and 5 give
                // a ratio of 0.5, (5 + 500) * 100 * 10000 = 505000000, plus 500 and 10, so
                // 505000510. The sum is built in 64 bits and then limited to the int range.
                int64_t schluessel = static_cast<int64_t>((s + quote * 1000) * 100) * 10000 + z[1] * 100LL + z[0];
                wert = static_cast<int>(schluessel > INT_MAX ? INT_MAX : (schluessel < INT_MIN ? INT_MIN : schluessel));
            } else wert = z[0];
            if (!ist_client() && werte)
                for (int k = 0; k < m.anzahl; ++k) werte[k] = z[k];
        }
    } else if (spieler_ok) {
        wert = wert_modus(modus, spieler);
    }
    if (spieler == -1) wert = 0;
    *aus = wert;
    if (eigene_tabelle) W32_Memory_H_Free(eigene_tabelle);
    return wert;
}

int Spieler_Verletzen(int team, int spieler, int flags)
{
    return Spieler_Verletzen_Gezogen(team, spieler, flags, Rnd, true);
}

// Draws an injury of a category in flags, stores it with its duration, and returns its number, or
// -1 when none could be drawn. The order of the draws is part of the behaviour: a caller with its
// own source gets the same injury from the same sequence of numbers.
int Spieler_Verletzen_Gezogen(int team, int spieler, int flags, const std::function<int(int, int)>& ziehen, bool melden)
{
    if (Sitzung_Fremder_Verein(team)) {
        Msg_Debug("Spieler_Verletzen: CLIENT-AUFRUF!");
        return 0;
    }
    if (!news_texte_geloest) Spieler_Init_Texte();
    // An injured player keeps his injury: its number is returned, nothing is drawn and no news is
    // sent.
    if (Spieler_Wert(SP_VERLETZT_WOCHEN, spieler, 0, READ) >= 1) return Spieler_Wert(SP_VERLETZUNG, spieler, 0, READ);

    auto* pool = static_cast<unsigned char*>(
        W32_Memory_H_Alloc(POOL_GROESSE, reinterpret_cast<const void*>(&Spieler_Verletzen)));
    if (!pool) {
        Msg_Debug("Spieler_Verletzen: kein Speicher!");
        return -1;
    }
    int n = 0;
    bool voll = false;
    for (int v = 0; v < VERLETZUNG_ANZAHL && !voll; ++v) {
        if (!(Verletzung[v].kategorie & flags)) continue;
        // Shorter injuries get more entries and so come up more often: one of at most 9 days has
        // 246 entries, the one of at most 153 days has 102.
        for (int k = 0; k < 255 - Verletzung[v].max_tage; ++k) {
            if (n >= POOL_GROESSE) {
                Msg_Debug("Spieler_Verletzen: mem zu klein!");
                voll = true;
                break;
            }
            pool[n++] = static_cast<unsigned char>(v);
        }
    }
    int nr = -1;
    // With no injury of the category there is nothing to draw from.
    for (int versuch = 0; n > 0 && versuch < SORTMISCH_VERSUCHE; ++versuch) {
        nr = pool[ziehen(0, n - 1)];
        // The coin is tossed for common injuries too, so each try uses exactly two draws. A rare
        // injury stands only on a 0; after the last try the injury drawn last is kept.
        int muenze = ziehen(0, 1);
        if (muenze == 0 || !Verletzung[nr].selten) break;
    }
    W32_Memory_H_Free(pool);
    if (nr < 0 || nr >= VERLETZUNG_ANZAHL) {
        Msg_Debug("Spieler_Verletzen: verl_nr falsch!");
        return -1;
    }

    const Verletzung_Struct& v = Verletzung[nr];
    Spieler_Wert(SP_STATUS, spieler, SP_STATUS_VERLETZT, OR_FLAG);
    // An injury of less than a week at most has no extra weeks to draw from: it lasts the
    // one week, and nothing is drawn for it.
    const int erste_woche = v.min_tage / 7 + 1, letzte_woche = v.max_tage / 7;
    // Days become weeks by whole division: 40 to 80 days draws from 6 to 11, while 1 to 6 days
    // would ask for 1 to 0 and so skips the draw.
    int wochen = letzte_woche < erste_woche ? 0 : ziehen(erste_woche, letzte_woche);
    // The added week keeps the value at 1 or more, which is how the check at the top recognises an
    // injured player. A draw of 6 to 11 is stored as 7 to 12.
    Spieler_Wert(SP_VERLETZT_WOCHEN, spieler, 1 + wochen, WRITE);
    Spieler_Wert(SP_WERT_E, spieler, 0, WRITE);
    Spieler_Wert(SP_VERLETZUNG, spieler, nr, WRITE);

    // Bit 1 means a silent injury: it wins over the other flags and returns before a text is
    // drawn.
    if (flags & 1) return nr;
    const char* nachname = Spieler_String(SP_NACHNAME, spieler, nullptr, READ);
    const char* text = nullptr;
    if (flags & 2) {
        int i = nach_gewicht(eroeffnung_gewicht, 3, ziehen);
        text = Msg_Format(Spieler_Text_Format(SPIELER_TEXT_VERL_FORMAT_1, "sss"), nachname,
                          Spieler_Text(SPIELER_TEXT_VERL_EROEFFNUNG + i), v.name);
    }
    // A later flag replaces the text of an earlier one: with flags 2 and 4 both texts are drawn,
    // but only the comment is reported.
    if (flags & 4) {
        int i = nach_gewicht(kommentar_gewicht, 9, ziehen);
        text = Msg_Format(Spieler_Text_Format(SPIELER_TEXT_VERL_FORMAT_2, "sss"), nachname,
                          Spieler_Text(SPIELER_TEXT_VERL_KOMMENTAR + i), v.name);
    }
    if (flags & 16) text = Msg_Format(Spieler_Text_Format(SPIELER_TEXT_VERL_FORMAT_3, "ss"), nachname, v.name);
    // The text is drawn even when no news is wanted, so melden does not change how many numbers
    // are used up. It is passed through "%s" so that a percent sign in it is not read as a
    // conversion.
    if (text && melden) News_Neu(-1, team, -1, 0x104, nullptr, "%s", text);
    return nr;
}

const char* Spieler_Get_Verletzungsname(int nummer)
{
    if (nummer < 0 || nummer >= VERLETZUNG_ANZAHL) return "";
    return Verletzung[nummer].name;
}

// Clears the man-marking of the whole squad, then picks up to five strong players and gives each
// the nearest opponent. The clearing comes first, so a call with prozent 0 or without an opponent
// still leaves no old marks.
void Assi_Mannschaftsaufstellung(int anderes_team, int team, int prozent)
{
    if (team == -1) return;
    int liste[MAX_SPIELER_PRO_TEAM];
    int n = Teamspieler_Ins_Array(team, liste, MAX_SPIELER_PRO_TEAM, 0);
    if (n > MAX_SPIELER_PRO_TEAM) n = MAX_SPIELER_PRO_TEAM;
    if (n <= 0) return;

    // Most marks are cleared already (this runs after every match and before the next): a
    // mark the record shows as none is left as it is. A client asks the module for every
    // player, as it may not write another club's players.
    const bool client = Netzwerk_Ist_Client();
    for (int i = 0; i < n; ++i) {
        const Spieler_Struktur* s = Spieler_Lesbarer_Datensatz(liste[i]);
        if (client || !s || s->manndecker != -1) Spieler_Wert(SP_MANNDECKER, liste[i], -1, WRITE);
    }
    if (prozent <= 0) return;
    // Only a club that marks man to man needs its strength: most clubs only clear the marks,
    // after each of their matches and before the next.
    const int schwelle = (Team_Get_Staerke(team, 0x10) / n) * 200 / 100;
    int gewaehlt[5];
    int anzahl = 0;
    for (int i = 0; i < n && anzahl < 5; ++i) {
        int p = liste[i];
        int art = Spieler_Wert(SP_ART, p, 0, READ);
        int h = Spieler_Wert(SP_HALBSTERN_STAERKE, p, 0, READ);
        // Goalkeepers count as 0, and defenders with half their strength: a defender of 30 half
        // stars counts 15 and fails a threshold of 20, a midfielder of 21 passes.
        if (art == 0) h = 0;
        else if (art == 1) h /= 2;
        if (h <= schwelle) continue;
        gewaehlt[anzahl++] = p;
        // One marker for every 20 percent, so 60 gives 3. The test follows the adding, so 10
        // percent still gives one marker.
        if (anzahl >= prozent / 20) break;
    }
    if (anzahl == 0 || anderes_team == -1) return;

    int gegner[MAX_SPIELER_PRO_TEAM];
    int g = Teamspieler_Ins_Array(anderes_team, gegner, MAX_SPIELER_PRO_TEAM, 0x10);
    if (g > MAX_SPIELER_PRO_TEAM) g = MAX_SPIELER_PRO_TEAM;
    for (int k = 0; k < anzahl; ++k) {
        int p = gewaehlt[k];
        // The opponent's grid is turned round to face this one: the cell (2, 3) is compared with
        // opponents near (5, 8).
        int spalte = 7 - Spieler_Wert(SP_RASTER_SPALTE, p, 0, READ);
        int zeile = 11 - Spieler_Wert(SP_RASTER_ZEILE, p, 0, READ);
        int bester = -1, beste_distanz = INT_MAX;
        for (int j = 0; j < g; ++j) {
            int q = gegner[j];
            int art = Spieler_Wert(SP_ART, q, 0, READ);
            // Goalkeepers and forwards of the other side are not marked.
            if (art == 0 || art == 3) continue;
            int d = Util_Length_Int(Spieler_Wert(SP_RASTER_SPALTE, q, 0, READ) - spalte,
                                    Spieler_Wert(SP_RASTER_ZEILE, q, 0, READ) - zeile);
            // At equal distance the opponent earlier in the list stays. Opponents are not taken
            // out once chosen, so two markers can share one.
            if (d < beste_distanz) {
                beste_distanz = d;
                bester = q;
            }
        }
        if (bester == -1) {
            Msg_Debug("Assi_Mannschaftsaufstellung: keinen Manndecker gefunden!\r\n");
            continue;
        }
        Spieler_Wert(SP_MANNDECKER, p, bester, WRITE);
    }
}

int Spieler_Get_Gewerkschafts_Praesi() { return gewerkschafts_praesi; }
void Spieler_Loesche_Gewerkschafts_Praesi() { gewerkschafts_praesi = -1; }
void Spieler_Set_Gewerkschafts_Praesi(int wert) { gewerkschafts_praesi = wert; }

// Picks from the transfer market without its scouts, sorted by strength, and returns 1 when
// someone was found. The old president is cleared first, so an empty market leaves the office
// vacant.
int Spieler_Setze_Gewerkschafts_Praesi(int schwaechster_zuerst)
{
    if (ist_client()) {
        Msg_Debug("Client-Zugriff: Spieler_Setze_Gewerkschafts_Praesi");
        return 0;
    }
    gewerkschafts_praesi = -1;
    int markt = Team_Globale.transfermarkt_team;
    std::vector<int> liste(MAX_TRANSFERMARKTSPIELER);
    int n = Teamspieler_Ins_Array(markt, liste.data(), MAX_TRANSFERMARKTSPIELER, TS_FILTER_OHNE_SCOUTS);
    if (n > MAX_TRANSFERMARKTSPIELER) n = MAX_TRANSFERMARKTSPIELER;
    if (n <= 0) return 0;
    std::vector<int> staerke(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        staerke[static_cast<size_t>(i)] = Spieler_Wert(SP_STAERKE, liste[static_cast<size_t>(i)], 0, READ);
    SortMisch_Sortiere(liste.data(), staerke.data(), n, schwaechster_zuerst ? 0 : 1);
    int start = 0;
    // In a market of 51 or more the search starts at position 1 to 50, which stays within the list
    // even when it has exactly 51 entries. A smaller market starts at its first entry.
    if (n >= 51) start = Rnd(1000, 50000) / 1000;
    for (int i = start; i < n; ++i) {
        int p = liste[static_cast<size_t>(i)];
        // These two numbers do not survive the negated form: 0 has no sign, and -1 already means
        // that there is no president.
        if (p == 0 || p == 1) continue;
        gewerkschafts_praesi = schwaechster_zuerst ? -p : p;
        return 1;
    }
    return 0;
}

// Adds up the active attributes in one number range. The negative range 40 to 46 is the same for
// all types; otherwise goalkeepers have 47 to 52 and the others 0 to 39.
int Spieler_Get_Aktive_Anzahl(int spieler, int negative)
{
    int von, bis;
    if (negative) {
        von = 40;
        bis = 46;
    } else if (Spieler_Wert(SP_ART, spieler, 0, READ) == 0) {
        von = 47;
        bis = 52;
    } else {
        von = 0;
        bis = 39;
    }
    int anzahl = 0;
    for (int a = von; a <= bis; ++a) anzahl += Attribute_Attribut_Aktief(spieler, a);
    return anzahl;
}
