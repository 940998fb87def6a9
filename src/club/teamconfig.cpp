/*
 * Loads the clubs file into the club tables and writes the tables back as such a file, together
 * with a list of short aliases. Team runs two passes over the file: the first creates the tables
 * and stores names and countries, the second fills in the details, which may refer to countries
 * listed further down; vervollstaendigen then supplies defaults and registers the stadiums. The
 * passes share basis_name, aktuelles_team and vorlagen. When saving, the whole text is built in
 * memory and read back with the same key table, and it reaches the disk if the result agrees with
 * the records.
 */
#include "club/teamconfig.h"
#include "club/teamconfig_test.h"

#include "club/global.h"
#include "club/spieler.h"
#include "club/stadion.h"
#include "club/team.h"
#include "club/teamspieler.h"
#include "club/teamwertung.h"
#include "gfx/font.h"
#include "platform/netzmodus.h"
#include "os/os_text.h"
#include "platform/io.h"
#include "platform/msg.h"
#include "platform/read_config.h"
#include "platform/sortmisch.h"
#include "platform/util.h"
#include "platform/w32_file.h"
#include "platform/w32_memory.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>
#include <strings.h>
#include <vector>

namespace {

// The row of a key in this table is the number that the K_ constants stand for, so rows cannot be
// moved or removed without adjusting them.
constexpr int SCHLUESSEL_ANZAHL = 47;
// German and English spelling of every key slot; an empty slot never matches.
constexpr const char* schluessel[SCHLUESSEL_ANZAHL][2] = {
    {"NEUES_TEAM", "NEW_TEAM"},
    {"NUMMER", "NUMBER"},
    {"NAME", "NAME"},
    {"STAERKE", ""},
    {"STARTPLATZ", ""},
    {"TRIKOT_ART", ""},
    {"TW_TRIKOT_ART", ""},
    {"AUSWEICH_TRIKOT_ART", ""},
    {"AUSWEICH_TW_TRIKOT_ART", ""},
    {"", ""},
    {"", ""},
    {"SPIELER", "PLAYER"},
    {"STADION_NAME", "STADIUM_NAME"},
    {"STADT", "CITY"},
    {"STADION_SITZPL", "STADIUM_SEAT"},
    {"STADION_STEHPL", "STADIUM_STAND"},
    {"NATION", "NATION"},
    {"NATIONALTEAM", "NATIONAL_TEAM"},
    {"F_TRIKOT_SPIELER", "F_SHIRT_PLAYER"},
    {"F_AUSW_TRIKOT_SPIELER", "F_AWAY_SHIRT_PLAYER"},
    {"F_ALTERN_TRIKOT_SPIELER", "F_ALTERN_SHIRT_PLAYER"},
    {"F_HOSE_SPIELER", "F_SHORTS_PLAYER"},
    {"F_AUSW_HOSE_SPIELER", "F_AWAY_SHORTS_PLAYER"},
    {"F_ALTERN_HOSE_SPIELER", "F_ALTERN_SHORTS_PLAYER"},
    {"F_TRIKOT_WERBUNG", "F_SHIRT_ADVERTISING"},
    {"F_HOSE_STREIFEN", "F_SHORTS_STRIPES"},
    {"F_TRIKOT_TORWART", "F_SHIRT_GOALKEEPER"},
    {"F_HOSE_TORWART", "F_SHORTS_GOALKEEPER"},
    {"F_TRIKOT_TRAINER", "F_SHIRT_TRAINER"},
    {"F_HOSE_TRAINER", "F_SHORTS_TRAINER"},
    {"KURZNAME", "SHORT_NAME"},
    {"GRAFIK_NR", "GRAPHIC_NO"},
    {"KONTINENT", "CONTINENT"},
    {"INFOTEXT", "INFOTEXT"},
    {"LETZTES_TEAM", "LAST_TEAM"},
    {"LANDNAME", "COUNTRY_NAME"},
    {"KLIMA", "CLIMATE"},
    {"DATA_VERSION", "DATA_VERSION"},
    {"", "STRENGTH_GOAL"},
    {"", "STRENGTH_DEF"},
    {"", "STRENGTH_MID"},
    {"", "STRENGTH_STR"},
    {"BASE_NATION", "BASE_NATION"},
    {"ZWEITE_MANNSCHAFT", "SECOND_TEAM"},
    {"", "CONDITION"},
    {"", "TECHNIQUE"},
    {"", "INTELLIGENCE"},
};

// Keys of the table without a case in the second pass, such as STRENGTH_GOAL, are recognised and
// skipped there instead of being reported as unknown. The twelve colour keys must stay
// consecutive, because reader and writer compute their position from K_FARBE_0.
enum {
    K_NEUES_TEAM = 0,
    K_NUMMER = 1,
    K_NAME = 2,
    K_STAERKE = 3,
    K_STARTPLATZ = 4,
    K_TRIKOT = 5,
    K_TW_TRIKOT = 6,
    K_AUSWEICH_TRIKOT = 7,
    K_AUSWEICH_TW_TRIKOT = 8,
    K_SPIELER = 11,
    K_STADION_NAME = 12,
    K_STADT = 13,
    K_SITZPL = 14,
    K_STEHPL = 15,
    K_NATION = 16,
    K_NATIONALTEAM = 17,
    K_FARBE_0 = 18,
    K_FARBE_11 = 29,
    K_KURZNAME = 30,
    K_GRAFIK_NR = 31,
    K_KONTINENT = 32,
    K_INFOTEXT = 33,
    K_LETZTES_TEAM = 34,
    K_LANDNAME = 35,
    K_KLIMA = 36,
    K_DATA_VERSION = 37,
    K_BASE_NATION = 42,
    K_ZWEITE_MANNSCHAFT = 43,
};

constexpr const char* DATEINAME = "team.cfg";
// Limit for the result of namensbreite, thus a measured text width and not a number of characters.
constexpr int MAX_NAMENSBREITE = 250;

// Without regard to case; the names are hashed once.
int schluessel_index(const char* key)
{
    static const Read_Config_Schluessel tabelle = [] {
        Read_Config_Schluessel t;
        for (int i = 0; i < SCHLUESSEL_ANZAHL; ++i)
            for (const char* s : schluessel[i]) t.add(s, i);
        return t;
    }();
    return tabelle.find(key);
}

// Measures with font 8. While that font is not loaded the width is 0, and names are then not
// shortened.
int font_breite(const char* text)
{
    FONT* font = Font_Anzahl_Geladen() > 8 ? Font_Tabelle_Holen(8) : nullptr;
    return font ? Font_Text_Breite(font, text) : 0;
}
// Holds a function at all times: it starts with font_breite, and the setter puts font_breite back
// when given null.
Team_Namensbreite_Fn namensbreite = font_breite;

// The reader's state between its passes.
char basis_name[101];
// The club that the following keys belong to, set by NUMMER. At -1 no club is open and club keys
// are ignored.
int aktuelles_team = -1;
// One stadium record per club, sized by LETZTES_TEAM in the first pass, filled in the second and
// handed to Stadion_Neu in vervollstaendigen. Team empties it at the end.
std::vector<Stadion_Daten> vorlagen;

// Gives 0 before the tables exist, so a NUMMER ahead of LETZTES_TEAM fails the range check instead
// of reaching an absent table.
int team_anzahl() { return Team_Ist_Initialisiert() ? Team_Globale.anzahl_teams : 0; }

// Whether the current entry has a value of its own (a key alone returns itself).
bool hat_wert(const char* key) { return Read_Config_Get_Value() != key; }

// The value cut to max bytes, or an empty string for a key without a value. key must be the very
// pointer that Read_Config_Next_Entry returned, since hat_wert compares addresses and not text.
std::string wert_text(const char* key, size_t max)
{
    if (!hat_wert(key)) return {};
    std::string s = Read_Config_Get_Value();
    if (s.size() > max) s.resize(max);
    return s;
}

// The comma-separated integers of a value ("1,2,3" or " 10, 20,255").
int zahlen_lesen(const char* text, int* werte, int max)
{
    // Values that are absent leave their places in werte untouched, so callers preset them with 0.
    // An empty field counts as 0: "10,,30" gives 10, 0 and 30.
    int n = 0;
    const char* p = text;
    while (p && *p && n < max) {
        werte[n++] = std::atoi(p);
        p = std::strchr(p, ',');
        if (p) ++p;
    }
    return n;
}

// Stores a club's name during the first pass and derives two special roles from it: club 0 becomes
// the transfer market once it has a name, and the club named like basis_name becomes the base
// nation.
void namen_setzen(int team, const char* wert)
{
    char name[25];
    IO_Copy_String(name, wert, 24);
    if (team == 0 && name[0]) Team_Globale.transfermarkt_team = 0;
    // Compared as the names come in, so BASE_NATION has to stand before the clubs in the file;
    // until it is read, the default set by Team applies. The full name is used here, before any
    // shortening.
    if (strcasecmp(name, basis_name) == 0) Team_Globale.basis_nation = static_cast<int16_t>(team);
    char voll[25];
    std::memcpy(voll, name, sizeof voll);
    bool gekuerzt = false;
    // Drops two characters per round until the name fits: 11 characters become 9, then 7. A single
    // remaining character is removed as well, so the loop ends even if nothing fits.
    while (std::strlen(name) > 0 && namensbreite(name) > MAX_NAMENSBREITE) {
        size_t n = std::strlen(name);
        name[n >= 2 ? n - 2 : 0] = 0;
        gekuerzt = true;
    }
    Team_String(TEAM_NAME, team, name, WRITE);
    Msg_Log(0, Msg_Format("Team: %s ", Team_Fix_Array[team].name));
    if (gekuerzt) Msg_Log(0, Msg_Format("Team: %s zu lang, wird zu %s\n", voll, name));
}

// Creates the tables and records names, countries, base nation and data version, so that the
// second pass can look up a nation by name wherever its club stands in the file. Returns false if
// the file cannot be opened or a club number or the club count is out of range.
bool erster_durchgang(int satz)
{
    if (!Read_Config_Open_Noetig(READ_CONFIG_TEAM, satz, -1)) {
        Msg_Debug("Team: %d_%s nicht gefunden!", satz + 1, DATEINAME);
        return false;
    }
    for (;;) {
        const char* key = Read_Config_Next_Entry(nullptr, true);
        // An empty key marks the end of the file.
        if (!key[0]) break;
        switch (schluessel_index(key)) {
        case K_BASE_NATION: {
            std::string n = wert_text(key, 100);
            if (!n.empty()) IO_Copy_String(basis_name, n.c_str(), 100);
            break;
        }
        case K_NUMMER: {
            int n = Read_Config_Get_Int();
            int anzahl = team_anzahl();
            // With no clubs yet, anzahl is 0 and any number is refused. The damage is reported
            // before the close, because the report asks the open reader for its current line.
            if (n < 0 || n >= anzahl) {
                Read_Config_Schaden(READ_CONFIG_TEAM, satz, 0, "ist beschädigt (Zeile %d: Verein %d außerhalb 0..%d)"_cp,
                                    Read_Config_Get_Line(), n, anzahl - 1);
                Read_Config_Close();
                Util_Message("Das Team mit der Nummer \"%d\" aus der Konfigurationsdatei \"%d_%s\" liegt außerhalb "
                             "[%d,%d] und ist daher fehlerhaft. Es wird auf die Standard-Konfiguration "
                             "zurückgegriffen."_cp,
                             n, satz + 1, DATEINAME, 0, anzahl - 1);
                return false;
            }
            aktuelles_team = n;
            break;
        }
        case K_LETZTES_TEAM: {
            // Club numbers start at 0, so an entry of 199 means 200 clubs.
            int anzahl = Read_Config_Get_Int() + 1;
            aktuelles_team = -1;
            if (anzahl > TEAM_MAX_ANZAHL || !Team_Arrays_Anlegen(anzahl, anzahl, -1)) {
                // Tables elsewhere hold one row per club, at most TEAM_MAX_ANZAHL of them.
                Read_Config_Schaden(READ_CONFIG_TEAM, satz, 0, "ist beschädigt (Zeile %d: LETZTES_TEAM %d)"_cp,
                                    Read_Config_Get_Line(), anzahl - 1);
                Read_Config_Close();
                Msg_Debug("Team: LETZTES_TEAM %d nicht erlaubt!", anzahl - 1);
                return false;
            }
            // As many templates as clubs, so a club number accepted later is also a valid index
            // here.
            vorlagen.assign(static_cast<size_t>(anzahl), Stadion_Daten{});
            break;
        }
        case K_LANDNAME:
            if (aktuelles_team < 0) break;
            // An entry other than -1 means the country was already registered. The repetition is
            // reported, but loading continues, as the same value is written again.
            if (Team_Land_Map[aktuelles_team] != -1) Util_Message("Nationalteam %d 2x definiert!", aktuelles_team);
            Team_Land_Map[aktuelles_team] = static_cast<int16_t>(aktuelles_team);
            break;
        case K_NAME:
            if (aktuelles_team >= 0) namen_setzen(aktuelles_team, wert_text(key, 24).c_str());
            break;
        case K_DATA_VERSION:
            // Version 0 changes how the second pass reads LANDNAME: the key then no longer implies
            // a national team, and NATIONALTEAM needs a line of its own.
            if (Read_Config_Get_Int() == 1) Team_Globale.daten_version = 0;
            break;
        default: break;
        }
    }
    Read_Config_Close();
    return true;
}

// Gives the club a fresh list in which each slot is -1. The size depends on whether the club is
// the market, which the first pass has settled by now. If no memory is available, the size becomes
// 0 and the club has no list, and SPIELER is then skipped.
void neue_liste(int team)
{
    int groesse = team == Team_Globale.transfermarkt_team ? MAX_TRANSFERMARKTSPIELER : MAX_SPIELER_PRO_TEAM;
    if (Team_Spielerlisten[team]) Team_Spielerlisten[team] = static_cast<int32_t*>(W32_Memory_H_Free(Team_Spielerlisten[team]));
    int32_t* liste = W32_Memory_H_New<int32_t>(static_cast<size_t>(groesse), reinterpret_cast<const void*>(&Team));
    Team_Fix_Array[team].listengroesse = static_cast<int16_t>(liste ? groesse : 0);
    Team_Struktur_Array[team].spieleranzahl = 0;
    Team_Struktur_Array[team].spielerliste = liste ? 1 : 0;
    if (liste)
        for (int i = 0; i < groesse; ++i) liste[i] = -1;
    Team_Spielerlisten[team] = liste;
}

// Searches country teams alone and ignores case. It relies on the names stored by the first pass,
// so the country may come after the club in the file.
int nation_suchen(const char* name)
{
    for (int t = 0; t < Team_Globale.anzahl_teams; ++t)
        if (Team_Land_Map[t] != -1 && strcasecmp(Team_Fix_Array[Team_Land_Map[t]].name, name) == 0) return Team_Land_Map[t];
    return -1;
}

// Fills the club records from the same file. It needs the tables and templates from the first
// pass. Unlike there, a bad entry does not end the load: unknown keys are reported and skipped.
void zweiter_durchgang(int satz)
{
    if (!Read_Config_Open(READ_CONFIG_TEAM, satz, -1)) return;
    aktuelles_team = -1;
    for (;;) {
        const char* key = Read_Config_Next_Entry(nullptr, true);
        if (!key[0]) break;
        int index = schluessel_index(key);
        if (index < 0) {
            Msg_Debug("Team: Falscher Eintrag im CFG-File: %s\n", key);
            Read_Config_Schaden(READ_CONFIG_TEAM, satz, 0, "ist beschädigt (Zeile %d: unbekannter Eintrag \"%s\")"_cp,
                                Read_Config_Get_Line(), Read_Config_Zitat(key));
            W32_Win_Error_Box("%s", key);
            continue;
        }
        if (index == K_NUMMER) {
            int n = Read_Config_Get_Int();
            // Keys after an invalid number are ignored until the next valid one, rather than being
            // added to the club before.
            aktuelles_team = n >= 0 && n < team_anzahl() ? n : -1;
            if (aktuelles_team < 0) continue;
            neue_liste(n);
            Stadion_Daten* alt = Stadion_Get_Stadion(n, 0);
            Stadion_Daten& v = vorlagen[static_cast<size_t>(n)];
            // An existing stadium serves as the starting point, but its places are cleared, so
            // that a club without figures in the file gets drawn ones in vervollstaendigen.
            v = alt ? *alt : Stadion_Daten{};
            v.sitze = v.stehplaetze = 0;
            continue;
        }
        if (index == K_BASE_NATION) {
            std::string n = wert_text(key, 100);
            if (!n.empty()) IO_Copy_String(basis_name, n.c_str(), 100);
            continue;
        }
        // Team keys before the first team number belong to no team.
        const int t = aktuelles_team;
        if (t < 0) continue;
        Team_Fix& f = Team_Fix_Array[t];
        switch (index) {
        case K_STARTPLATZ: f.startplatz = static_cast<int8_t>(Read_Config_Get_Int()); break;
        case K_TRIKOT: f.trikot = static_cast<int8_t>(Read_Config_Get_Int()); break;
        case K_TW_TRIKOT: f.trikot_torwart = static_cast<int8_t>(Read_Config_Get_Int()); break;
        case K_AUSWEICH_TRIKOT: f.trikot_alternativ = static_cast<int8_t>(Read_Config_Get_Int()); break;
        case K_AUSWEICH_TW_TRIKOT: f.trikot_alternativ_torwart = static_cast<int8_t>(Read_Config_Get_Int()); break;
        case K_SPIELER: {
            // The count is reset first, so SPIELER without a value leaves an empty squad, and a
            // second SPIELER line replaces the first.
            Team_Struktur_Array[t].spieleranzahl = 0;
            int32_t* liste = Team_Spielerlisten[t];
            if (!liste || !hat_wert(key)) break;
            std::string wert = wert_text(key, READ_CONFIG_MAX_TOKEN);
            int n = 0;
            const char* p = wert.c_str();
            // Stops at the size of the list, so surplus numbers are dropped. "4,8,15" gives three
            // players in the order of the file.
            while (*p && n < f.listengroesse) {
                liste[n++] = std::atoi(p);
                p = std::strchr(p, ',');
                if (!p) break;
                ++p;
            }
            Team_Struktur_Array[t].spieleranzahl = static_cast<int16_t>(n);
            break;
        }
        case K_STADION_NAME:
            IO_Copy_String(vorlagen[static_cast<size_t>(t)].name, wert_text(key, TEAM_STADIONNAME_MAX).c_str(),
                           TEAM_STADIONNAME_MAX);
            break;
        case K_SITZPL: vorlagen[static_cast<size_t>(t)].sitze = Read_Config_Get_Int(); break;
        case K_STEHPL: vorlagen[static_cast<size_t>(t)].stehplaetze = Read_Config_Get_Int(); break;
        case K_STADT: Team_String(TEAM_STADT, t, wert_text(key, 18).c_str(), WRITE); break;
        case K_KURZNAME: Team_String(TEAM_KURZNAME, t, wert_text(key, 10).c_str(), WRITE); break;
        case K_NATION: {
            // The market keeps no nation of its own from the file.
            if (t == Team_Globale.transfermarkt_team) break;
            int nation = nation_suchen(wert_text(key, 100).c_str());
            if (nation < 0) {
                // A nation that names no team would be indexed later; the base nation stands in.
                Msg_Debug("Team Nr. %d: Nation unbekannt!", t);
                nation = Team_Globale.basis_nation >= 0 ? Team_Globale.basis_nation : t;
            }
            Team_Wert(TEAM_NATION, t, nation, WRITE);
            break;
        }
        case K_NATIONALTEAM: Team_Struktur_Array[t].flags |= TEAM_FLAG_NATIONALTEAM; break;
        case K_ZWEITE_MANNSCHAFT: Team_Struktur_Array[t].flags |= TEAM_FLAG_ZWEITE_MANNSCHAFT; break;
        case K_LANDNAME:
            Team_Struktur_Array[t].flags |= TEAM_FLAG_LANDNAME;
            // Files without DATA_VERSION 1 do not tell countries and national teams apart, so
            // there each country also becomes a national team with itself as nation.
            if (Team_Globale.daten_version) {
                Team_Struktur_Array[t].flags |= TEAM_FLAG_NATIONALTEAM;
                f.nation = static_cast<int16_t>(t);
            }
            break;
        // Keeps the last four digits: 12345 becomes 2345. Team_Config_Wappen_Lesen applies the
        // same rule, and the two have to agree.
        case K_GRAFIK_NR: f.wappen = static_cast<int16_t>(Read_Config_Get_Int() % 10000); break;
        case K_KONTINENT: {
            std::string name = wert_text(key, 100);
            int k = -1;
            for (int i = 0; i < GLOBAL_MAX_KONTINENTE && i < Global_Kontinent_Anzahl && k < 0; ++i)
                if (Global_Kontinent[i].name[0] && strcasecmp(Global_Kontinent[i].name, name.c_str()) == 0) k = i;
            // An unknown or empty continent falls back to entry 0, which keeps the stored index
            // usable.
            if (k < 0) {
                Msg_Debug("Kontinent nicht gefunden!");
                k = 0;
            }
            Team_Wert(TEAM_KONTINENT, t, k, WRITE);
            break;
        }
        // The third figure is stored in hundreds to fit into a byte: 850 becomes 8 and is written
        // back as 800 by klima_text.
        case K_KLIMA: {
            int w[3] = {0, 0, 0};
            zahlen_lesen(Read_Config_Get_Value(), w, 3);
            unsigned char klima[3] = {static_cast<unsigned char>(w[0]), static_cast<unsigned char>(w[1]),
                                      static_cast<unsigned char>(w[2] / 100)};
            Team_Zeiger(TEAM_KLIMA, t, klima, WRITE);
            break;
        }
        default:
            if (index >= K_FARBE_0 && index <= K_FARBE_11) {
                // Each colour takes three consecutive bytes in farben, so the third colour key, k
                // = 2, fills places 6 to 8. Absent parts count as 0, and the mask keeps the low
                // byte: 300 becomes 44.
                int w[3] = {0, 0, 0};
                zahlen_lesen(Read_Config_Get_Value(), w, 3);
                int k = index - K_FARBE_0;
                for (int i = 0; i < 3; ++i) f.farben[3 * k + i] = static_cast<uint8_t>(w[i] & 0xFF);
            }
            break;
        }
    }
    Read_Config_Close();
}

// Supplies what the file left open and sets the starting values of each club. Returns false at the
// first club without a name; the clubs before it have then already been completed. The market gets
// no more than its league entry.
bool vervollstaendigen(int satz)
{
    for (int t = 0; t < Team_Globale.anzahl_teams; ++t) {
        Team_Fix& f = Team_Fix_Array[t];
        // No league yet; -1 stands until the competitions are assigned.
        f.liga = -1;
        if (t == Team_Globale.transfermarkt_team) continue;
        if (!f.name[0]) {
            // The file ends before its last club, or a club's record lost its name.
            Msg_Debug("Team: Team %d ohne Namen!", t);
            Read_Config_Schaden(READ_CONFIG_TEAM, satz, 0, "ist unvollständig (Verein %d von %d fehlt)"_cp, t,
                                Team_Globale.anzahl_teams - 1);
            return false;
        }
        for (int32_t& w : Team_Own_Array[t].transferfenster) w = -1;
        Stadion_Daten& v = vorlagen[static_cast<size_t>(t)];
        if (!v.name[0]) IO_Copy_String(v.name, "Stadion Namenlos", sizeof v.name - 1);
        // Places are drawn if the file gave none at all; one figure alone is enough to keep both
        // as they are. Draws of 12 and 7 give 12000 seats, 7000 standing places and a capacity of
        // 19000.
        if (v.sitze + v.stehplaetze <= 0) {
            int sitze = SortMisch_Zufall(3, 30);
            int steh = SortMisch_Zufall(3, 30);
            v.sitze = 1000 * sitze;
            v.stehplaetze = 1000 * steh;
        }
        v.kapazitaet = v.sitze + v.stehplaetze;
        // Comes after name, places and capacity are complete, since the template is discarded once
        // loading ends.
        Stadion_Neu(t, &v);
        if (!f.stadt[0]) Team_String(TEAM_STADT, t, "Stadt Namenlos", WRITE);
        Team_Struktur_Array[t].moral = static_cast<int8_t>(Rnd(50, 70));
        Team_Own& o = Team_Own_Array[t];
        o.bewertung = static_cast<uint8_t>(Rnd(10, 90));
        o.verhandlung = -1;
        o.verhandlungs_spieler = -1;
        o.freie_tausche = 2;
        o.tausch_countdown = 3;
        // The copy below takes the size of the target, so the build stops if the default tactics
        // and the field ever differ in size.
        static_assert(sizeof TEAM_TAKTIK_STANDARD == sizeof o.taktik);
        std::memcpy(o.taktik, TEAM_TAKTIK_STANDARD, sizeof o.taktik);
    }
    return true;
}

// ---------------------------------------------------------------- writing

struct Text {
    // Collects the whole file in memory, with CR LF at the end of each line, so it can be checked
    // before anything is written.
    std::string s;
    void zeile(const std::string& z) { s += z + "\r\n"; }
    // Eight blanks, the key, blanks up to the value column, the value.
    void schluessel(const char* key, int spalte, const std::string& wert)
    {
        std::string z = std::string("        ") + key;
        z += Util_Pad_Spaces(z.c_str(), spalte);
        zeile(z + wert);
    }
};

// The format must consume exactly one int; a result longer than the buffer is cut.
std::string fmt(const char* format, int a)
{
    char b[32];
    std::snprintf(b, sizeof b, format, a);
    return b;
}
// Null counts as empty text. The quotes keep blanks inside a value from ending it, but quotes
// within the text are not escaped; for the fields it compares, liest_sich_zurueck notices when the
// reader then sees something else.
std::string quote(const char* s) { return std::string("\"") + (s ? s : "") + "\""; }

// The squad as a quoted list such as "4,8,15". An empty squad gives no text at all, so the key
// stands alone and the reader sets the count to 0.
std::string spielerliste(int team)
{
    int groesse = Team_Fix_Array[team].listengroesse;
    // Holds at least one entry, so the vector has storage even for a club without a list.
    std::vector<int> liste(static_cast<size_t>(groesse > 0 ? groesse : 1));
    int n = groesse > 0 ? Teamspieler_Ins_Array(team, liste.data(), groesse, 0) : 0;
    if (n > groesse) n = groesse;
    if (n <= 0) return {};
    std::string s = "\"";
    for (int i = 0; i < n; ++i) {
        if (i) s += ",";
        s += std::to_string(liste[static_cast<size_t>(i)]);
    }
    return s + "\"";
}

// Reverses the scaling of the reader: a stored 8 is written as 800.
std::string klima_text(int team)
{
    const uint8_t* k = Team_Fix_Array[team].klima;
    char b[48];
    std::snprintf(b, sizeof b, "%d,%d,%d", k[0], k[1], k[2] * 100);
    return b;
}

// An index outside the table is written as an empty name, which the reader turns into continent 0.
std::string kontinent_name(int team)
{
    int k = Team_Fix_Array[team].kontinent;
    if (k < 0 || k >= GLOBAL_MAX_KONTINENTE) return quote("");
    return quote(Global_Kontinent[k].name);
}

// Builds the clubs file in the order the first pass needs: data version and base nation before the
// names, and LETZTES_TEAM before the first NUMMER, because the tables are created there.
std::string team_datei_text(const char* infotext)
{
    Text t;
    t.zeile("; DIESES FILE ERLAUBT DIE KONFIGURATION DER <<VEREINE>> IN 'NOLP'.");
    t.zeile("; ÄNDERUNGEN KÖNNEN ZU UNVORHERSEHBAREM FEHLVERHALTEN DES PROGRAMMES FÜHREN!"_cp);
    t.zeile("; BITTE SICHERN SIE SICH VOR EVENTUELLEN ÄNDERUNGEN DIESES ORIGINALFILE."_cp);
    t.zeile("; ACHTUNG: <LEERZEICHEN> (auch in Liste) bedeutet ZEILENENDE, falls ");
    t.zeile(";          die Liste nicht in Anführungszeichen steht !!! "_cp);
    t.zeile("; INFO: KO/TE/IN wird momentan NICHT von NOLP beachtet !");
    t.zeile("");
    t.zeile(std::string("INFOTEXT ") + quote(infotext));
    t.zeile("");
    t.zeile("");
    // Makes the reader take the flags as they are listed below, without deriving NATIONALTEAM from
    // LANDNAME.
    t.schluessel("DATA_VERSION", 36, "1");
    t.zeile("");
    int basis = Team_Globale.basis_nation;
    t.schluessel("BASE_NATION", 34, quote(basis >= 0 && basis < Team_Globale.anzahl_teams ? Team_Fix_Array[basis].name : ""));
    t.zeile("");
    t.schluessel("LETZTES_TEAM", 34, fmt("%3d", Team_Globale.anzahl_teams - 1));
    t.zeile("");
    for (int team = 0; team < Team_Globale.anzahl_teams; ++team) {
        const Team_Fix& f = Team_Fix_Array[team];
        const int32_t flags = Team_Struktur_Array[team].flags;
        const bool markt = team == Team_Globale.transfermarkt_team;
        const bool landteam = (flags & TEAM_FLAG_LANDNAME) != 0;
        // A country without a national team gets a short record with climate and continent; the
        // market gets an even shorter one. voll covers the remaining clubs, including countries
        // that are also national teams.
        const bool rein = landteam && !(flags & TEAM_FLAG_NATIONALTEAM);
        const bool voll = !markt && !rein;
        t.zeile("NEUES_TEAM");
        t.schluessel("NUMMER", 44, fmt("%5d", team));
        t.schluessel("NAME", 29, quote(f.name));
        if (voll) t.schluessel("KURZNAME", 29, quote(f.kurzname));
        t.schluessel("GRAFIK_NR", 45, fmt("%4d", f.wappen));
        if (voll) {
            // For people reading the file: the loader has no case for this key, as the strength is
            // summed up from the players.
            t.schluessel("STAERKE", 45, fmt("%4d", Team_Get_Staerke_Summe(team)));
            t.schluessel("STARTPLATZ", 45, fmt("%4d", f.startplatz));
        }
        // Country teams keep their squads too: a reload would otherwise orphan them.
        t.schluessel("SPIELER", 31, spielerliste(team));
        if (voll) {
            const char* stadion = Stadion_Get_Name(team);
            t.schluessel("STADION_NAME", 29, quote(stadion ? stadion : ""));
            t.schluessel("STADT", 29, quote(f.stadt));
        }
        if (landteam) t.schluessel("KLIMA", 29, klima_text(team));
        if (voll) {
            int nation = f.nation;
            // Written by name, because the reader finds the nation by name. An index out of range
            // gives an empty name, for which the reader substitutes the base nation.
            t.schluessel("NATION", 29,
                         quote(nation >= 0 && nation < Team_Globale.anzahl_teams ? Team_Fix_Array[nation].name : ""));
        }
        if (landteam) t.schluessel("KONTINENT", 29, kontinent_name(team));
        if (voll) {
            int sitze = 0, steh = 0;
            Stadion_Get_Platzarten(team, &sitze, &steh);
            // Rounded down to a multiple of 500: 12740 seats are written as 12500.
            t.schluessel("STADION_SITZPL", 43, fmt("%6d", sitze / 500 * 500));
            t.schluessel("STADION_STEHPL", 43, fmt("%6d", steh / 500 * 500));
            t.schluessel("TRIKOT_ART", 43, fmt("%d", f.trikot));
            t.schluessel("TW_TRIKOT_ART", 43, fmt("%d", f.trikot_torwart));
            t.schluessel("AUSWEICH_TRIKOT_ART", 43, fmt("%d", f.trikot_alternativ));
            t.schluessel("AUSWEICH_TW_TRIKOT_ART", 43, fmt("%d", f.trikot_alternativ_torwart));
            for (int k = 0; k < 12; ++k) {
                char b[32];
                // The padding puts blanks between the figures, so the value needs its quotes to be
                // read as a whole.
                std::snprintf(b, sizeof b, "\"%3d,%3d,%3d\"", f.farben[3 * k], f.farben[3 * k + 1], f.farben[3 * k + 2]);
                t.schluessel(schluessel[K_FARBE_0 + k][0], 44, b);
            }
            // One flag word per line: a word after a key on its line would be read as its value.
            std::string z = "        ";
            bool erstes = true;
            auto wort = [&](const char* w) {
                if (!erstes) z += "\r\n        ";
                z += w;
                erstes = false;
            };
            if (flags & TEAM_FLAG_NATIONALTEAM) wort("NATIONALTEAM");
            if (flags & TEAM_FLAG_LANDNAME) wort("LANDNAME");
            if (flags & TEAM_FLAG_ZWEITE_MANNSCHAFT) wort("ZWEITE_MANNSCHAFT");
            t.zeile(z);
        }
        if (rein) t.zeile("        LANDNAME");
        t.zeile("");
    }
    return t.s;
}

// Takes unsigned char because isalnum must not be given a negative value. The limit of 128
// excludes accented letters whatever the locale, so "Süd 04" yields "Sd04".
bool ist_alias_zeichen(unsigned char c) { return std::isalnum(c) && c < 128; }

// Gives each club except the market an alias that differs from those before it, ignoring case.
// Countries and national teams use up to 25 characters of the name, other clubs up to 3 of the
// short name.
std::string alias_liste_text()
{
    std::vector<std::string> aliase(static_cast<size_t>(Team_Globale.anzahl_teams));
    std::string s;
    for (int t = 0; t < Team_Globale.anzahl_teams; ++t) {
        if (t == Team_Globale.transfermarkt_team) continue;
        const Team_Fix& f = Team_Fix_Array[t];
        const bool lang = (Team_Struktur_Array[t].flags & (TEAM_FLAG_NATIONALTEAM | TEAM_FLAG_LANDNAME)) != 0;
        const char* quelle = lang ? f.name : f.kurzname;
        const size_t max = lang ? 25 : 3;
        // Only letters and digits: a blank would end the alias in the competitions file.
        std::string basis;
        for (const char* p = quelle; *p && basis.size() < max; ++p)
            if (ist_alias_zeichen(static_cast<unsigned char>(*p))) basis += *p;
        std::string alias = basis;
        int zaehler = 0;
        for (int frueher = 0; frueher < t; ++frueher) {
            if (frueher == Team_Globale.transfermarkt_team) continue;
            const std::string& a = aliase[static_cast<size_t>(frueher)];
            // A clash appends a counter to the base, not to the last attempt. Three clubs with the
            // base ABC become ABC, ABC1 and ABC2.
            if (alias.empty() || alias[0] == ' ' || strcasecmp(alias.c_str(), a.c_str()) == 0) {
                ++zaehler;
                alias = basis + std::to_string(zaehler);
                // Starts again from the first club, since the new alias may equal one that was
                // already passed; the loop's own increment turns -1 into 0.
                frueher = -1;
            }
        }
        aliase[static_cast<size_t>(t)] = alias;
        char zeile[64];
        std::snprintf(zeile, sizeof zeile, "   \t\t%3d\r\n", t);
        s += alias + zeile;
    }
    return s;
}

// Through a temporary file renamed into place: a file that cannot be written whole
// leaves the one before as it was.
bool text_schreiben(const char* pfad, const std::string& text) { return IO_Save_File(pfad, text.data(), text.size()) != 0; }

// Whether the clubs file's text reads back as the records stand: the reader finds every
// club, each within the file's range and with the name, short name, stadium and city it
// has now. A text that would not is never written, so that the next start still reads
// the file the game had.
bool liest_sich_zurueck(const std::string& text)
{
    const int anzahl = Team_Globale.anzahl_teams;
    // Parses from memory and compares against the records without changing the club tables or
    // aktuelles_team.
    if (!Read_Config_Open_MemBlock(text.data(), static_cast<int>(text.size()), READ_CONFIG_TEAM, 0, -1)) return false;
    std::vector<char> benannt(static_cast<size_t>(anzahl), 0);
    bool ok = true;
    int t = -1;
    // An empty name is refused by the reader (an empty stadium or city it fills in, as it
    // does for a record without one).
    const auto gleich = [&](const char* key, size_t max, const char* soll, bool leer_erlaubt) {
        // A difference clears ok and is logged, but reading goes on, so one run reports all
        // differing fields.
        std::string wert = wert_text(key, max);
        if (t < 0 || wert != (soll ? soll : "") || (wert.empty() && !leer_erlaubt)) {
            Msg_Debug("Team: Verein %d liest sich nicht zurück: %s \"%s\""_cp, t, key, wert.c_str());
            ok = false;
        }
        return !wert.empty();
    };
    for (;;) {
        const char* key = Read_Config_Next_Entry(nullptr, true);
        if (!key[0]) break;
        switch (schluessel_index(key)) {
        case K_NUMMER:
            t = Read_Config_Get_Int();
            if (t < 0 || t >= anzahl) {
                ok = false;
                t = -1;
            }
            break;
        case K_NAME:
            if (gleich(key, 23, t >= 0 ? Team_Fix_Array[t].name : nullptr, false)) benannt[static_cast<size_t>(t)] = 1;
            break;
        case K_KURZNAME: gleich(key, 10, t >= 0 ? Team_Fix_Array[t].kurzname : nullptr, true); break;
        case K_STADT: gleich(key, 18, t >= 0 ? Team_Fix_Array[t].stadt : nullptr, true); break;
        case K_STADION_NAME: gleich(key, TEAM_STADIONNAME_MAX, t >= 0 ? Stadion_Get_Name(t) : nullptr, true); break;
        default: break;
        }
    }
    Read_Config_Close();
    // Catches clubs whose name did not turn up in the text at all. The market is exempt, as the
    // loader also accepts it without a name.
    for (int i = 0; i < anzahl; ++i)
        if (i != Team_Globale.transfermarkt_team && !benannt[static_cast<size_t>(i)]) ok = false;
    return ok;
}

} // namespace

// Accepts a text that has at least one visible character and none that is forbidden in the file.
// Null and an empty text are refused.
bool Config_Name_Zulaessig(const char* text)
{
    if (!text) return false;
    bool zeichen = false;
    for (const char* c = text; *c; ++c) {
        // The cast matters where char is signed: accented letters would otherwise be negative,
        // count as control characters and be refused.
        if (std::strchr(CONFIG_NAME_VERBOTEN, *c) || static_cast<unsigned char>(*c) < ' ') return false;
        // 0xA0 is the no-break space in the Windows and Latin-1 character sets, so a name made of
        // blanks of either kind does not count as a name.
        zeichen |= *c != ' ' && static_cast<unsigned char>(*c) != 0xA0;
    }
    return zeichen;
}

void Team_Namensbreite_Hook_Setzen(Team_Namensbreite_Fn fn) { namensbreite = fn ? fn : font_breite; }

// Replaces all club and stadium data with the contents of the given file. False does not mean that
// no tables exist: if completion fails, those already created stay allocated, and the next call
// releases them first.
bool Team(int satz)
{
    if (Netzwerk_Ist_Client()) {
        Msg_Debug("Client-Zugriff: Team()");
        return false;
    }
    if (Team_Ist_Initialisiert()) {
        Team_Freigeben(1);
        Msg_Debug("Doppeltes Init: Team() !\n");
    }
    Stadion_DeInit();
    Stadion_Init();
    Team_Globale.saison_zaehler = 1;
    // Both are -1 until namen_setzen finds the matching club, so values of an earlier load cannot
    // survive.
    Team_Globale.transfermarkt_team = -1;
    Team_Globale.basis_nation = -1;
    IO_Copy_String(basis_name, "Deutschland", 100);
    aktuelles_team = -1;
    vorlagen.clear();

    bool ok = erster_durchgang(satz);
    // A file without LETZTES_TEAM passes the first pass but creates no tables; the second pass
    // must not run then, and the test below reports the file as having no clubs.
    if (ok && Team_Ist_Initialisiert()) {
        zweiter_durchgang(satz);
        ok = vervollstaendigen(satz);
    }
    if (Team_Globale.transfermarkt_team < 0) Msg_Debug("Team: TRANSFERMARKT nicht gefunden!\n");
    if (!Team_Ist_Initialisiert()) {
        Msg_Debug("Team: kein LANDNAME gefunden!");
        Read_Config_Schaden(READ_CONFIG_TEAM, satz, 0, "%s", "enthält keine Vereine"_cp);
        ok = false;
    }
    // The stadium templates are needed during loading alone; shrinking gives their memory back.
    vorlagen.clear();
    vorlagen.shrink_to_fit();
    if (!ok) return false;
    Team_Wappen_Flags_Setzen();
    return true;
}

// Returns the number of clubs, that is the last number plus one, so an entry of 199 gives 200. It
// stops at the first such entry and leaves the loaded tables alone. The result is 0 if the file
// cannot be opened or the entry is absent.
int Team_Get_Letztes_Team(int satz)
{
    if (!Read_Config_Open(READ_CONFIG_TEAM, satz, -1)) return 0;
    int anzahl = 0;
    for (;;) {
        const char* key = Read_Config_Next_Entry(nullptr, true);
        if (!key[0]) break;
        if (schluessel_index(key) == K_LETZTES_TEAM) {
            anzahl = Read_Config_Get_Int() + 1;
            break;
        }
    }
    Read_Config_Close();
    return anzahl;
}

// Reads crest numbers straight from the file, without needing the club tables. Clubs not found
// keep -1 in wappen, and the result is the number of entries filled. A club that appears twice in
// teams gets both entries filled.
int Team_Config_Wappen_Lesen(int satz, int anzahl, const int* teams, int* wappen)
{
    if (!teams || !wappen || anzahl <= 0) return 0;
    for (int i = 0; i < anzahl; ++i) wappen[i] = -1;
    if (!Read_Config_Open(READ_CONFIG_TEAM, satz, -1)) return 0;
    int team = -1, gefunden = 0;
    for (;;) {
        const char* key = Read_Config_Next_Entry(nullptr, true);
        if (!key[0]) break;
        const int k = schluessel_index(key);
        if (k == K_NUMMER) team = Read_Config_Get_Int();
        if (k != K_GRAFIK_NR || team < 0) continue;
        // Read as the clubs are read.
        const int nummer = Read_Config_Get_Int() % 10000;
        // The first valid crest number of a club counts; later ones for the same club are ignored,
        // and negative ones are passed over.
        for (int i = 0; i < anzahl; ++i)
            if (teams[i] == team && wappen[i] < 0 && nummer >= 0) {
                wappen[i] = nummer;
                ++gefunden;
            }
    }
    Read_Config_Close();
    return gefunden;
}

// Writes to a stream the caller has opened; it is not closed here.
void Team_Alias_Liste_Schreiben(FILE* strom)
{
    if (!strom || !Team_Ist_Initialisiert()) return;
    std::string s = alias_liste_text();
    IO_Write(strom, s.data(), s.size());
}

// Returns 1 if the text passed the check and the requested files were written. Without alias_pfad
// the clubs file alone is written, while an absent pfad counts as a write error.
int Convert_Team_Config_Speichern_Nach(const char* pfad, const char* alias_pfad, const char* infotext)
{
    if (!Team_Ist_Initialisiert()) return 0;
    const std::string text = team_datei_text(infotext);
    if (!liest_sich_zurueck(text)) {
        // Neither file: the alias list belongs to the clubs file that stays.
        Msg_Debug("%s", "Convert_Team_Config_Speichern: Vereine lesen sich nicht zurück, die Datei bleibt!"_cp);
        return 0;
    }
    int ok = 1;
    if (!pfad || !text_schreiben(pfad, text)) {
        Msg_Debug("Convert_Team_Config_Speichern: Write-Error!");
        ok = 0;
    }
    if (alias_pfad && !text_schreiben(alias_pfad, alias_liste_text())) ok = 0;
    return ok;
}

int Convert_Team_Config_Speichern(int satz, const char* infotext)
{
    std::string pfad;
    // Each name is copied at once, so the first does not depend on its pointer staying valid
    // through the second call. A name that cannot be determined is passed on as null.
    if (const char* p = Read_Config_Get_Filenamen(READ_CONFIG_TEAM, satz, 0)) pfad = p;
    std::string alias;
    if (const char* p = Read_Config_Get_Filenamen(READ_CONFIG_WETTBEWERB, satz, 1)) alias = p;
    return Convert_Team_Config_Speichern_Nach(pfad.empty() ? nullptr : pfad.c_str(),
                                              alias.empty() ? nullptr : alias.c_str(), infotext);
}
