/*
 * Loads one set's players file into the player arrays and writes the arrays back out as such a
 * file. Spieler runs three steps in order: datei_lesen fills the records key by key,
 * vervollstaendigen draws or derives what the file left open, and abschliessen notes the set
 * number and marks the faces. The teams have to be loaded first, because the player count, the
 * nations and the old-data switch come from them. Reading and the writer's readback check both go
 * through the one open Read_Config file and share the keyword tables, so a key changed for one
 * side has to suit the other.
 */
#include "club/spielerconfig.h"
#include "club/spielerconfig_test.h"

#include "club/attribut.h"
#include "club/global.h"
#include "club/spieler.h"
#include "club/spielergen.h"
#include "club/team.h"
#include "club/teamconfig.h"
#include "gfx/resdateien.h"
#include "platform/netzmodus.h"
#include "os/os_text.h"
#include "platform/io.h"
#include "platform/msg.h"
#include "platform/read_config.h"
#include "platform/sortmisch.h"
#include "platform/util.h"
#include "platform/w32_file.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <strings.h>
#include <vector>

namespace {

// Length of both keyword tables. The S_ constants below are positions in them, so a new key goes
// at the same place in both tables, and inserting one in the middle shifts the constants after it.
constexpr int SCHLUESSEL_ANZAHL = 58;
constexpr const char* DATEINAME = "spieler.cfg";

// The two keyword tables, German and English, matched by the same index.
const char* const schluessel_de[SCHLUESSEL_ANZAHL] = {
    "NEUER_SPIELER", "NUMMER", "NAME", "VORNAME", "NATION", "GROESSE", "SPIELE", "LIEBLINGSPOS", "GESICHT",
    "STÄRKE"_cp, "AUSDAUER", "ZWEIKAMPF", "ÜBERSICHT"_cp, "TAKT_VERST", "TEAMGEIST", "SCHNELLIGKEIT", "DRIBBLING",
    "TORSCHUSS", "FLANKEN", "FREISTOß"_cp, "ELFMETER", "ECKEN", "KOPFBALLST", "TORINSTINKT", "ROBUSTHEIT", "NERVENST",
    "AGGRESSIV", "WEITSCHÜSSE"_cp, "BALLHALTEN", "PÄSSE"_cp, "MANNDECKUNG", "REFLEXE", "STRAFRAUM",
    "WEITE_ABSCHLÄGE"_cp, "ELFMETERTÖTER"_cp, "FANGSICHER", "VEREINSTREUE", "ART", "ERFAHRUNG", "HAARFARBE",
    "HAUTFARBE", "INFOTEXT", "LETZTER_SPIELER", "RUECKENNUMMER", "GRAFIK_NR", "DATA_VERSION", "MAX_STÄRKE"_cp, "KRAFT",
    "SPRITZIGKEIT", "HERAUSLAUFEN", "LIEBLINGSPOS_X", "LIEBLINGSPOS_Y", "ERLERNT", "GESPERRT", "SCOUT_SPIELER",
    "REST_EINSÄTZE"_cp, "", ""};
// Position decides the meaning, not the wording: HAIR_COLOUR stands at 39 like HAARFARBE.
// DRIBBLING sits at 14 here and at 16 in the German table, which has no effect because datei_lesen
// ignores both positions.
const char* const schluessel_en[SCHLUESSEL_ANZAHL] = {
    "NEW_PLAYER", "NUMBER", "NAME", "FIRST_NAME", "NATION", "HEIGHT", "", "FAVOURITE_POS", "FACE", "STRENGTH",
    "TACT_SENSE", "SPEED", "OVERVIEW", "TEAMSPIRIT", "DRIBBLING", "TACKLE", "GOALINSTINCT", "ROBUSTNESS",
    "PASSES_CROSSES", "CORNERS", "FREE_KICK", "AGE", "AGGRESSION", "HEADING", "NERVE", "NERVENST", "PENALTY", "STAMINA",
    "SHOOTING", "PÄSSE"_cp, "MANNDECKUNG", "REFLEXES", "ONE_ON_ONE", "WEITE_ABSCHLÄGE"_cp, "PENALTYBOX", "ALLROUNDER",
    "CLUBLOYALTY", "", "EXPERIENCE", "HAIR_COLOUR", "SKIN_COLOUR", "INFOTEXT", "LAST_PLAYER", "SHIRT_NUMBER",
    "GRAPHIC_NO", "DATA_VERSION", "MAX_STÄRKE"_cp, "KRAFT", "SPRITZIGKEIT", "HERAUSLAUFEN", "LIEBLINGSPOS_X",
    "LIEBLINGSPOS_Y", "ERLERNT", "GESPERRT", "SCOUT_SPIELER", "REST_EINSÄTZE"_cp, "GOALK_STRENGTH", "BASE_NATION"};

// Positions in the keyword tables. A key without a constant here, such as AUSDAUER at 10, is
// recognised and then ignored by the default case of datei_lesen.
enum {
    S_NUMMER = 1,
    S_NAME = 2,
    S_VORNAME = 3,
    S_NATION = 4,
    S_GROESSE = 5,
    S_SPIELE = 6,
    S_LIEBLINGSPOS = 7,
    S_GESICHT = 8,
    S_STAERKE = 9,
    S_VEREINSTREUE = 36,
    S_ART = 37,
    S_HAARFARBE = 39,
    S_HAUTFARBE = 40,
    S_LETZTER_SPIELER = 42,
    S_RUECKENNUMMER = 43,
    S_MAX_STAERKE = 46,
    S_KRAFT = 47,
    S_HERAUSLAUFEN = 49,
    S_LIEBLINGSPOS_X = 50,
    S_LIEBLINGSPOS_Y = 51,
    S_ERLERNT = 52,
    S_GESPERRT = 53,
    S_SCOUT_SPIELER = 54,
    S_REST_EINSAETZE = 55,
    S_GOALK_STRENGTH = 56,
};

// Set as soon as a file reading starts, even if it then fails, so the next Spieler() releases the
// arrays first. Spieler_Config_Zuruecksetzen clears it.
bool initialisiert = false;
// The remaining appearances each player's entry gives (-1: none or out of range), and
// whether the reading keeps them: the data editor's does, a new game draws them anew.
std::vector<int16_t> datei_einsaetze;
bool einsaetze_behalten = false;
// The upper end equals the accessor's bound for SP_REST_EINSAETZE. The lower end is 1, so a file
// entry of 0 counts as not given.
constexpr int EINSAETZE_MIN = 1, EINSAETZE_MAX = 150;

// The upper-cased key, compared byte for byte beyond a-z as the reader upper-cases.
// A players file has tens of thousands of entries: the names are hashed once.
int schluessel_index(const char* key)
{
    // Built on the first call and kept. Both spellings of a key lead to the same index, so a file
    // may even mix the languages.
    static const Read_Config_Schluessel tabelle = [] {
        Read_Config_Schluessel t;
        for (int i = 0; i < SCHLUESSEL_ANZAHL; ++i) {
            t.add(schluessel_de[i], i);
            t.add(schluessel_en[i], i);
        }
        return t;
    }();
    return tabelle.find(key);
}

// Compares the pointers, not the texts: an entry without a value yields the key itself as its
// value. The argument must therefore be the pointer Read_Config_Next_Entry returned, not a copy of
// it.
bool hat_wert(const char* key) { return Read_Config_Get_Value() != key; }

// Returns a copy of at most max bytes, empty when the entry has no value. The names pass 24, which
// with the terminator just fills nachname[25].
std::string wert_text(const char* key, size_t max)
{
    if (!hat_wert(key)) return {};
    std::string s = Read_Config_Get_Value();
    if (s.size() > max) s.resize(max);
    return s;
}

// Splits at commas and lets atoi read each piece, so a piece without a number counts as 0: "3,,7"
// gives 3, 0, 7. A trailing comma adds nothing, and an empty text gives an empty list.
std::vector<int> zahlen(const std::string& text)
{
    std::vector<int> w;
    const char* p = text.c_str();
    while (*p) {
        w.push_back(std::atoi(p));
        p = std::strchr(p, ',');
        if (!p) break;
        ++p;
    }
    return w;
}

// Turns a nation's name into its team number, ignoring case. Without loaded teams, or for a name
// that matches no national team, the answer is the base nation, so the caller gets no sign of an
// unknown name.
int nation_suchen(const char* name)
{
    int basis = Team_Globale.basis_nation;
    if (!Team_Ist_Initialisiert()) return basis;
    // The base nation is compared first, which spares its players the walk through Team_Land_Map,
    // where -1 marks an entry without a team.
    if (basis >= 0 && basis < Team_Globale.anzahl_teams && strcasecmp(Team_Fix_Array[basis].name, name) == 0) return basis;
    for (int t = 0; t < Team_Globale.anzahl_teams; ++t)
        if (Team_Land_Map[t] != -1 && strcasecmp(Team_Fix_Array[Team_Land_Map[t]].name, name) == 0) return Team_Land_Map[t];
    return basis;
}

// Every record gets the marks the completion looks for, written past the accessors'
// bounds on purpose: -1 means "not given by the file".
void records_vorbelegen()
{
    for (int p = 0; p < Spieler_Anzahl; ++p) {
        Spieler_Fix& f = Spieler_Fix_Array[p];
        f.lieblings_x = f.lieblings_y = -1;
        // These two fields are unsigned, so the mark is 0xFFFF and reads back as 65535, not as -1.
        f.haarfarbe = f.hautfarbe = 0xFFFF;
        f.gesicht = -1;
        f.nachname[0] = 0;
        f.nation = Team_Globale.basis_nation;
        Spieler_Client_Egal_Array[p].heimsystem = -1;
        Spieler_Client_Egal_Array[p].wettbewerb_2 = -1;
    }
}

// Runs over the players in number order and fills the gaps the marks show. The order of the steps
// matters twice: each Rnd call moves the random sequence for the draws after it, and the start
// values at the end must copy the finished attributes and maximum strength.
void vervollstaendigen()
{
    const bool alte_daten = Team_Globale.daten_version != 0;
    for (int p = 0; p < Spieler_Anzahl; ++p) {
        // An empty surname means the file gave none; the player's number then serves as the name,
        // so player 12 is called "12".
        if (!Spieler_Fix_Array[p].nachname[0]) {
            char n[16];
            std::snprintf(n, sizeof n, "%d", p);
            Spieler_String(SP_NACHNAME, p, n, WRITE);
            Spieler_String(SP_VORNAME, p, "J.", WRITE);
        }
        // The column alone decides: if it is still -1, both coordinates are drawn. The row starts
        // at 1 because row 0 is the one a goalkeeper's LIEBLINGSPOS sets.
        if (Spieler_Fix_Array[p].lieblings_x == -1) {
            int spalte = Rnd(0, 6);
            int zeile = Rnd(1, 10);
            Spieler_Wert(SP_LIEBLINGS_SPALTE, p, spalte, WRITE);
            Spieler_Wert(SP_LIEBLINGS_ZEILE, p, zeile, WRITE);
        }
        // The arrays start zero-filled and a written height is clamped to at least 140, so 0 can
        // only mean that the file gave no height.
        if (Spieler_Fix_Array[p].groesse == 0) Spieler_Wert(SP_GROESSE, p, Rnd(150, 214), WRITE);
        // The mark has to go before Spieler_Markiere_Gesichter clears the top bit, or -1 would
        // turn into the face number 0x7FFFFFFF.
        if (Spieler_Fix_Array[p].gesicht == -1) Spieler_Wert(SP_GESICHT, p, 0, WRITE);
        // Drawn again after Spieler_Auferstehung, and the later value is the one that stays.
        // Dropping this draw would still shift the random numbers that follow.
        Spieler_Wert(SP_REST_EINSAETZE, p, Rnd(12, 150), WRITE);
        Spieler_Wert(SP_ATTRIBUT_TRAININGS, p, 0, WRITE);
        Spieler_Wert(SP_VERLAENGERUNGEN, p, 0, WRITE);
        // The record starts as zeros, and 0 is a valid player number; -1 says that he marks
        // nobody.
        Spieler_Wert(SP_MANNDECKER, p, -1, WRITE);
        Spieler_Auferstehung(-1, p, 1, -1);
        Spieler_Wert(SP_REST_EINSAETZE, p, Rnd(12, 150), WRITE);
        // Drawn either way, so that every later draw stays the one it was.
        if (einsaetze_behalten && p < static_cast<int>(datei_einsaetze.size()) && datei_einsaetze[static_cast<size_t>(p)] > 0)
            Spieler_Wert(SP_REST_EINSAETZE, p, datei_einsaetze[static_cast<size_t>(p)], WRITE);
        if (alte_daten) Spieler_Init_Start_Dummies(p, 100);
        else Attribute_Alle_Neu_Pruefen(p);
        // Old data gets its maximum from the strength plus a random margin, rounded down to a
        // multiple of 2000 and capped at 12000. Strength 7000 with r = 3 gives 11000, hence 10000;
        // strength 12000 with r = 3 gives 16000, hence 12000. This replaces a MAX_STÄRKE read from
        // the file.
        if (alte_daten) {
            int r = Rnd(0, 5);
            int max = (Spieler_Wert(SP_STAERKE, p, 0, READ) + 1000 * r + 1000) / 2000 * 2000;
            Spieler_Wert(SP_MAX_STAERKE, p, max > 12000 ? 12000 : max, WRITE);
        }
        // Start values are a snapshot, taken once the attributes have been set up above. Both
        // arrays hold 54 16-bit values, so the raw copy fits exactly.
        std::memcpy(Spieler_Client_Egal_Array[p].start_attribute, Spieler_Struktur_Array[p].attribute,
                    sizeof Spieler_Client_Egal_Array[p].start_attribute);
        Spieler_Wert(SP_MAX_STAERKE_START, p, Spieler_Wert(SP_MAX_STAERKE, p, 0, READ), WRITE);
    }
}

// Runs after the completion. With erfolg false the set number is left as it was, while the star
// count and the face marks are still done.
void abschliessen(int satz, bool erfolg)
{
    int sterne = 0;
    for (int p = 0; p < Spieler_Anzahl; ++p)
        if (Spieler_Struktur_Array[p].attribute[ATTRIBUT_STERN] > 0) ++sterne;
    Msg_Debug("STARS:%d\n", sterne);
    if (erfolg) Spieler_Config_Satz = satz;
    Spieler_Markiere_Gesichter();
}

// Ok means the file was read to its end, even if damage was reported on the way. Ausweichen asks
// the caller to fall back on set 0 after a player number out of range. Fehler means there was no
// file or no usable player count.
enum class Lesen { Ok, Ausweichen, Fehler };

// Works as a small state machine: LETZTER_SPIELER creates the arrays, NUMMER selects the player p,
// and the keys after it go to that player until the next NUMMER. Once the file is open, each way
// out closes the reader.
Lesen datei_lesen(int satz, bool* anzahl_ok)
{
    if (!Read_Config_Open_Noetig(READ_CONFIG_SPIELER, satz, -1)) {
        Msg_Debug("Spieler: %d_%s nicht gefunden!", satz + 1, DATEINAME);
        return Lesen::Fehler;
    }
    const bool alte_daten = Team_Globale.daten_version != 0;
    int anzahl = 0;
    int p = -1;
    // The number the file gives its last player; its records must reach it, or the file
    // was cut short.
    int letzter = -1;
    for (;;) {
        const char* key = Read_Config_Next_Entry(nullptr, true);
        if (!key[0]) break;
        const int index = schluessel_index(key);
        // An unknown key is reported as damage and skipped. The keys from KRAFT to HERAUSLAUFEN
        // are known but no longer taken; they are skipped with just a debug message.
        if (index < 0 || (index >= S_KRAFT && index <= S_HERAUSLAUFEN)) {
            Msg_Debug("Spieler: Falscher Eintrag im CFG-File: %s", key);
            if (index < 0)
                Read_Config_Schaden(READ_CONFIG_SPIELER, satz, 0, "ist beschädigt (Zeile %d: unbekannter Eintrag \"%s\")"_cp,
                                    Read_Config_Get_Line(), Read_Config_Zitat(key));
            continue;
        }
        if (index == S_NUMMER) {
            int n = Read_Config_Get_Int();
            // While no LETZTER_SPIELER has been read, anzahl is 0, so any NUMMER before it ends in
            // the fallback too.
            if (n < 0 || n >= anzahl) {
                Read_Config_Schaden(READ_CONFIG_SPIELER, satz, 0, "ist beschädigt (Zeile %d: Spieler %d außerhalb 0..%d)"_cp,
                                    Read_Config_Get_Line(), n, anzahl - 1);
                Read_Config_Close();
                Msg_Debug("Der Spieler mit der Nummer \"%d\" aus der Konfigurationsdatei \"%d_%s\" liegt außerhalb "
                          "[%d,%d] und ist daher fehlerhaft. Es wird auf die Standard-Konfiguration "
                          "zurückgegriffen."_cp,
                          n, satz + 1, DATEINAME, 0, anzahl);
                return Lesen::Ausweichen;
            }
            p = n;
            continue;
        }
        if (index == S_LETZTER_SPIELER) {
            int teams = Team_Get_Letztes_Team(satz);
            // The array size comes from the teams, not from the file: 37 teams need 1700 + 20 * 36
            // = 2420 players, so the file should name 2419 as its last. A different number is
            // logged and handed out through anzahl_ok, but reading goes on.
            int soll = MAX_TRANSFERMARKTSPIELER + MAX_SPIELER_PRO_TEAM * (teams - 1);
            letzter = Read_Config_Get_Int();
            bool ok = letzter + 1 == soll;
            if (!ok) Msg_Debug("Falsche Spielerzahl!");
            if (anzahl_ok) *anzahl_ok = ok;
            anzahl = soll;
            // The arrays are created anew below, so a player chosen earlier no longer counts; keys
            // are skipped until the next NUMMER.
            p = -1;
            if (soll <= 0 || !Spieler_Arrays_Anlegen(soll)) {
                Read_Config_Schaden(READ_CONFIG_SPIELER, satz, 0, "passt nicht zu den Vereinen (%d Spieler für %d Vereine)"_cp,
                                    soll, teams);
                Read_Config_Close();
                return Lesen::Fehler;
            }
            records_vorbelegen();
            datei_einsaetze.assign(static_cast<size_t>(soll), -1);
            continue;
        }
        // Player keys before the first NUMMER belong to no player.
        if (p < 0) continue;
        switch (index) {
        case S_NAME: Spieler_String(SP_NACHNAME, p, wert_text(key, 24).c_str(), WRITE); break;
        case S_VORNAME: {
            std::string v = wert_text(key, 24);
            // Keeps the initial and a full stop, "Karl" becoming "K.", which with the terminator
            // fills vorname[3]. A missing first name gives a blank as the initial, and the
            // readback check accepts that.
            char t[3] = {v.empty() ? ' ' : v[0], '.', 0};
            Spieler_String(SP_VORNAME, p, t, WRITE);
            break;
        }
        case S_NATION: Spieler_Wert(SP_NATION, p, nation_suchen(wert_text(key, 49).c_str()), WRITE); break;
        case S_GROESSE: Spieler_Wert(SP_GROESSE, p, Read_Config_Get_Int(), WRITE); break;
        case S_SPIELE:
            Msg_Debug("Spiele geladen: %s zu lang, wird zu ", Read_Config_Get_Value());
            [[fallthrough]];
        // The record takes the clamped number, while datei_einsaetze remembers it only if it lies
        // within 1..150. An entry of 200 is therefore not kept, and vervollstaendigen's draw
        // stands even when the entries are to be kept.
        case S_REST_EINSAETZE: {
            const int n = Read_Config_Get_Int();
            Spieler_Wert(SP_REST_EINSAETZE, p, n, WRITE);
            datei_einsaetze[static_cast<size_t>(p)] = static_cast<int16_t>(n >= EINSAETZE_MIN && n <= EINSAETZE_MAX ? n : -1);
            break;
        }
        case S_LIEBLINGSPOS: {
            std::vector<int> w = zahlen(wert_text(key, 49));
            int a = w.size() > 0 ? w[0] : 0, b = w.size() > 1 ? w[1] : 0;
            // A pair adding up to 198 or 19998, such as 99,99, marks a goalkeeper: middle column,
            // row 0, type 0.
            if (a + b == 198 || a + b == 19998) {
                Spieler_Wert(SP_LIEBLINGS_SPALTE, p, 3, WRITE);
                Spieler_Wert(SP_LIEBLINGS_ZEILE, p, 0, WRITE);
                Spieler_Wert(SP_ART, p, 0, WRITE);
            } else {
                // Scales the file's position to the formation grid: first numbers 0..26 become
                // rows 0..10, second numbers 0..16 become columns 0..6. "13,8" gives row 143 / 27
                // = 5 and column 56 / 17 = 3, and row 5 makes the type 2. An ART key further down
                // in the entry overrides that type.
                int zeile = a * 11 / 27;
                Spieler_Wert(SP_LIEBLINGS_ZEILE, p, zeile, WRITE);
                Spieler_Wert(SP_LIEBLINGS_SPALTE, p, b * 7 / 17, WRITE);
                Spieler_Wert(SP_ART, p, zeile < 4 ? 1 : (zeile < 8 ? 2 : 3), WRITE);
            }
            break;
        }
        case S_GESICHT: {
            int v = Read_Config_Get_Int();
            // Zero or less leaves the mark -1 in place, which the completion turns into face 0.
            if (v > 0) Spieler_Wert(SP_GESICHT, p, v, WRITE);
            break;
        }
        case S_STAERKE: {
            int v = Read_Config_Get_Int();
            // Old strengths are multiplied by a random factor and cut to steps of 500: 630 with r
            // = 11 gives 6930, hence 6500. Newer ones are cut to whole half stars, 6700 to 6000.
            if (alte_daten) {
                int r = Rnd(9, 12);
                Spieler_Wert(SP_STAERKE, p, v * r / 500 * 500, WRITE);
            } else {
                Spieler_Wert(SP_STAERKE, p, v / 1000 * 1000, WRITE);
            }
            break;
        }
        case S_GOALK_STRENGTH:
            // Uses a fixed factor of 12 and no draw, and writes the same field as STÄRKE, so
            // whichever of the two keys comes later in the entry wins.
            if (alte_daten) Spieler_Wert(SP_STAERKE, p, Read_Config_Get_Int() * 12 / 500 * 500, WRITE);
            break;
        case S_VEREINSTREUE: Spieler_Wert(SP_VEREINSTREUE, p, Read_Config_Get_Int(), WRITE); break;
        case S_ART: Spieler_Wert(SP_ART, p, Read_Config_Get_Int(), WRITE); break;
        case S_HAARFARBE: Spieler_Wert(SP_HAARFARBE, p, Read_Config_Get_Int(), WRITE); break;
        case S_HAUTFARBE: Spieler_Wert(SP_HAUTFARBE, p, Read_Config_Get_Int(), WRITE); break;
        case S_RUECKENNUMMER: {
            // One number fills two fields: the one from the file, which datensatz writes out
            // again, and the current one.
            int v = Read_Config_Get_Int();
            Spieler_Wert(SP_RUECKENNUMMER_DATEI, p, v, WRITE);
            Spieler_Wert(SP_RUECKENNUMMER, p, v, WRITE);
            break;
        }
        case S_MAX_STAERKE:
            Spieler_Wert(SP_MAX_STAERKE, p, Read_Config_Get_Int(), WRITE);
            // Read back through the accessor because reading rounds down to a multiple of 2000: a
            // maximum of 7500 gives the start value 6000.
            Spieler_Wert(SP_MAX_STAERKE_START, p, Spieler_Wert(SP_MAX_STAERKE, p, 0, READ), WRITE);
            break;
        case S_LIEBLINGSPOS_X: Spieler_Wert(SP_LIEBLINGS_SPALTE, p, Read_Config_Get_Int(), WRITE); break;
        case S_LIEBLINGSPOS_Y: Spieler_Wert(SP_LIEBLINGS_ZEILE, p, Read_Config_Get_Int(), WRITE); break;
        case S_ERLERNT:
        case S_GESPERRT:
            // A list key without a value names no attribute (the writer leaves empty lists so).
            if (!hat_wert(key)) break;
            for (int a : zahlen(wert_text(key, 99))) {
                // The number serves as an index into Attribut_Definition and as an accessor code.
                // Anything from 54 up would read past the attributes' range and write to another
                // field, height for instance.
                if (a < 0 || a >= SPIELER_ATTRIBUT_ANZAHL) continue;
                // A learned attribute gets one point more than it needs, a locked one gets -1.
                Spieler_Wert(a, p, index == S_ERLERNT ? Attribut_Definition[a].noetige_punkte + 1 : -1, WRITE);
            }
            break;
        case S_SCOUT_SPIELER: Spieler_Wert(SP_STATUS, p, static_cast<int>(SP_STATUS_SCOUT), OR_FLAG); break;
        default: break; // accepted and ignored
        }
    }
    // Both findings are only reported; the result stays Ok and the players read so far are kept.
    // The comparison uses the last NUMMER seen, so it also notices a file whose final entry is not
    // its highest number.
    if (anzahl == 0)
        Read_Config_Schaden(READ_CONFIG_SPIELER, satz, 0, "%s", "enthält keine Spieler (LETZTER_SPIELER fehlt)"_cp);
    else if (p != letzter)
        Read_Config_Schaden(READ_CONFIG_SPIELER, satz, 0, "ist unvollständig (die Spieler enden bei Nummer %d statt %d)"_cp,
                            p, letzter);
    Read_Config_Close();
    return Lesen::Ok;
}

std::string spalte(const char* text, int breite)
{
    std::string s = text;
    s += Util_Pad_Spaces(text, breite);
    return s;
}

// Lists the attribute numbers from von to bis, separated by commas. The locked list takes exactly
// -1, the learned list anything above 0, so a 0 appears in neither: the values 5, 0, -1, 3 from
// attribute 0 on give "0,3" and "2". The points themselves are not written; reading sets a learned
// attribute to its required points plus one.
std::string liste(int p, int von, int bis, bool gesperrt)
{
    std::string s;
    for (int a = von; a <= bis; ++a) {
        int z = Spieler_Struktur_Array[p].attribute[a];
        if (gesperrt ? z != -1 : z <= 0) continue;
        if (!s.empty()) s += ",";
        s += std::to_string(a);
    }
    return s;
}

// Builds one player's entry with the German keys that datei_lesen understands. NUMMER comes before
// the values because the reader assigns them to the player named last.
std::string datensatz(int p)
{
    const Spieler_Fix& f = Spieler_Fix_Array[p];
    const Spieler_Struktur& s = Spieler_Struktur_Array[p];
    char b[200];
    std::string r = "NEUER_SPIELER\r\n";
    auto zeile = [&](const std::string& z) { r += z + "\r\n"; };
    auto zahl = [&](const char* key, int breite, const char* format, int wert) {
        std::snprintf(b, sizeof b, format, wert);
        zeile(spalte(key, breite) + b);
    };
    auto text = [&](const char* key, const char* wert) { zeile(spalte(key, 16) + "\"" + wert + "\""); };
    zahl("  NUMMER", 31, "%5d", p);
    text("  NAME", f.nachname);
    text("  VORNAME", f.vorname);
    zahl("  STÄRKE"_cp, 33, "%4d", s.staerke);
    // Rounded the way the accessor rounds when it is read.
    zahl("  MAX_STÄRKE"_cp, 33, "%4d", s.max_staerke / 2000 * 2000);
    int nation = f.nation;
    text("  NATION", nation >= 0 && nation < Team_Globale.anzahl_teams ? Team_Fix_Array[nation].name : "");
    zahl("  GROESSE", 33, "%3d", f.groesse);
    zahl("  ART", 33, "%d", f.art);
    zahl("  REST_EINSÄTZE"_cp, 33, "%d", s.rest_einsaetze);
    zahl("  LIEBLINGSPOS_X", 33, "%d", f.lieblings_x);
    zahl("  LIEBLINGSPOS_Y", 33, "%d", f.lieblings_y);
    zahl("  RUECKENNUMMER", 34, "%2d", Spieler_Client_Egal_Array[p].rueckennummer_datei);
    // The top bit only says that a picture exists and is set afresh after loading. Left in, it
    // would make the number negative, and the reader would drop it.
    zahl("  GESICHT", 32, "%4d", static_cast<int>(static_cast<uint32_t>(f.gesicht) & 0x7FFFFFFFu));
    zahl("  HAUTFARBE", 35, "%d", f.hautfarbe);
    zahl("  HAARFARBE", 35, "%d", f.haarfarbe);
    const bool torwart = f.art == 0;
    // Goalkeepers are listed with attributes 40..52, the others with 0..46; 40..46 belong to both
    // ranges.
    const int von = torwart ? 40 : 0, bis = torwart ? 52 : 46;
    zeile(spalte("  ERLERNT", 19) + liste(p, von, bis, false));
    zeile(spalte("  GESPERRT", 19) + liste(p, von, bis, true));
    zeile(std::string("  ") + ((s.status & SP_STATUS_SCOUT) ? "SCOUT_SPIELER" : ""));
    r += "\r\n\r\n";
    return r;
}

// Whether the players file's text reads back as the records stand: every player in
// number order up to the last, each with the surname and initial he has now (an empty
// surname would read back as his number).
bool liest_sich_zurueck(const std::string& text)
{
    if (!Read_Config_Open_MemBlock(text.data(), static_cast<int>(text.size()), READ_CONFIG_SPIELER, 0, -1)) return false;
    bool ok = true;
    int p = -1, gelesen = -1;
    for (;;) {
        const char* key = Read_Config_Next_Entry(nullptr, true);
        if (!key[0]) break;
        const int index = schluessel_index(key);
        if (index == S_NUMMER) {
            p = Read_Config_Get_Int();
            // Starting from -1, each number has to be one more than the last, which catches gaps,
            // repeats and a wrong first player.
            if (p != gelesen + 1 || p >= Spieler_Anzahl) ok = false;
            gelesen = p;
            // Out of range, p must not index Spieler_Fix_Array; -1 makes the name keys that follow
            // be skipped.
            if (p < 0 || p >= Spieler_Anzahl) p = -1;
            continue;
        }
        if (p < 0 || (index != S_NAME && index != S_VORNAME)) continue;
        const Spieler_Fix& f = Spieler_Fix_Array[p];
        const std::string wert = wert_text(key, 24);
        // The surname must match in full and must not be empty. For the first name the initial is
        // enough, and a stored initial that is a blank or lower is accepted whatever the text
        // says.
        const bool gleich = index == S_NAME ? !wert.empty() && wert == f.nachname
                                            : static_cast<unsigned char>(f.vorname[0]) <= ' ' || (!wert.empty() && wert[0] == f.vorname[0]);
        if (!gleich) {
            Msg_Debug("Spieler: %d liest sich nicht zurück: %s \"%s\""_cp, p, key, wert.c_str());
            ok = false;
        }
    }
    Read_Config_Close();
    return ok && gelesen == Spieler_Anzahl - 1;
}

} // namespace

// Has to be set before Spieler() runs, and holds for later readings until it is changed.
void Spieler_Einsaetze_Aus_Datei(bool an) { einsaetze_behalten = an; }

void Spieler_Config_Zuruecksetzen()
{
    Spieler_Free();
    initialisiert = false;
}

// Returns true only if the requested set itself was loaded. Set -1 reads no file: it completes the
// players already in the arrays. A network client is refused before anything changes.
bool Spieler(int satz, int cache_slot, bool aus_cache, bool* anzahl_ok)
{
    if (Netzwerk_Ist_Client()) {
        Msg_Debug("Client-Zugriff: Spieler()");
        return false;
    }
    // Cleared before the branch for set -1, so that a completion without a file cannot take over
    // contract numbers from an earlier reading.
    datei_einsaetze.clear();
    if (satz == -1) {
        vervollstaendigen();
        abschliessen(satz, true);
        return true;
    }
    if (initialisiert) {
        Spieler_Free();
        Msg_Debug("Doppeltes Init: Spieler() !\n");
    }
    initialisiert = true;
    if (aus_cache && cache_slot != -1) Msg_Debug("Spieler: Zwischenspeicher %d wird nicht gelesen", cache_slot);
    Lesen r = datei_lesen(satz, anzahl_ok);
    if (r == Lesen::Fehler) return false;
    if (r == Lesen::Ausweichen) {
        Spieler_Free();
        // Set 0 itself bad: reading it again would never end.
        if (satz == 0) return false;
        // Loads set 0 in place of the bad one. The result is false all the same, so a caller who
        // gets false may still have players loaded.
        Spieler(0, cache_slot, false, anzahl_ok);
        vervollstaendigen();
        abschliessen(0, false);
        return false;
    }
    vervollstaendigen();
    abschliessen(satz, true);
    return true;
}

// Builds the whole text in memory and reads it back before the target is touched, so a failed
// check leaves the existing file as it was. Returns 0 on failure.
int Convert_Spieler_Config_Speichern_Nach(const char* pfad, const char* infotext)
{
    if (!pfad || Spieler_Anzahl <= 0) {
        Msg_Debug("Convert_Spieler_Config_Speichern: Write-Error!");
        return 0;
    }
    std::string text;
    text += "; DIESES FILE ERLAUBT DIE KONFIGURATION DER <<SPIELER>> IM 'NOLP'.\r\n";
    text += "; ÄNDERUNGEN KÖNNEN ZU UNVORHERSEHBAREM FEHLVERHALTEN DES PROGRAMMES FÜHREN!\r\n"_cp;
    text += "; BITTE SICHERN SIE SICH VOR EVENTUELLEN ÄNDERUNGEN DIESES ORIGINALFILE.\r\n"_cp;
    text += "; ACHTUNG: <LEERZEICHEN> (auch in Liste) bedeutet ZEILENENDE, falls \r\n";
    text += ";          die Liste nicht in Anführungszeichen steht !!! \r\n"_cp;
    text += std::string("INFOTEXT \"") + (infotext ? infotext : "") + "\"\r\n\r\n";
    char b[128];
    std::snprintf(b, sizeof b, "\r\n        DATA_VERSION                %d\r\n\r\n", 1);
    text += b;
    // Stands before the players because the reader creates its arrays at this key. It is the
    // highest number, not the count: 2420 players give 2419.
    std::snprintf(b, sizeof b, "\r\n        LETZTER_SPIELER             %3d\r\n\r\n", Spieler_Anzahl - 1);
    text += b;
    for (int p = 0; p < Spieler_Anzahl; ++p) text += datensatz(p);
    if (!liest_sich_zurueck(text)) {
        Msg_Debug("%s", "Convert_Spieler_Config_Speichern: Spieler lesen sich nicht zurück, die Datei bleibt!"_cp);
        return 0;
    }
    // Through a temporary file renamed into place: the file before stays until the new
    // one is whole.
    const int ok = IO_Save_File(pfad, text.data(), text.size());
    if (!ok) Msg_Debug("Convert_Spieler_Config_Speichern: Write-Error!");
    return ok;
}

int Convert_Spieler_Config_Speichern(int satz, const char* infotext)
{
    std::string pfad;
    // Copied, so that the path does not depend on what the readback check does to the reader.
    // Without a file name the null path makes the call below refuse.
    if (const char* p = Read_Config_Get_Filenamen(READ_CONFIG_SPIELER, satz, 0)) pfad = p;
    return Convert_Spieler_Config_Speichern_Nach(pfad.empty() ? nullptr : pfad.c_str(), infotext);
}

// The top bit of gesicht says that a picture exists under the player's number; the lower 31 bits
// keep the face number, so 5 becomes 0x80000005. The bit is cleared for all players first, which
// makes repeated calls give the same result.
void Spieler_Markiere_Gesichter()
{
    if (Spieler_Anzahl <= 0 || !Spieler_Fix_Array) return;
    for (int p = 0; p < Spieler_Anzahl; ++p)
        Spieler_Fix_Array[p].gesicht = static_cast<int32_t>(static_cast<uint32_t>(Spieler_Fix_Array[p].gesicht) & 0x7FFFFFFFu);
    constexpr int SPIELERBILDER = 1;
    int anzahl = Bilder_Anzahl(SPIELERBILDER);
    if (anzahl <= 0) return;
    std::vector<int> nummern(static_cast<size_t>(anzahl));
    int n = Bilder_Nummern_Lesen(anzahl, nummern.data(), SPIELERBILDER);
    // Bounded by the buffer as well as by the returned count. Picture numbers that belong to no
    // player are passed over.
    for (int i = 0; i < n && i < anzahl; ++i) {
        int p = nummern[static_cast<size_t>(i)];
        if (p >= 0 && p < Spieler_Anzahl)
            Spieler_Fix_Array[p].gesicht = static_cast<int32_t>(static_cast<uint32_t>(Spieler_Fix_Array[p].gesicht) | 0x80000000u);
    }
}
