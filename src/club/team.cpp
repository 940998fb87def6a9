/*
 * Keeps the state of the teams in parallel arrays indexed by team number and gives other modules
 * access to it through numeric codes. Team_Arrays_Anlegen must succeed before the accessors are of
 * use; Team_Freigeben drops everything and sets the team count to -1, so later calls find no
 * teams. Team_Wert handles single numbers, Team_String texts and Team_Zeiger whole blocks or
 * pointers, and all three pass stadium or manager codes on to those modules. The remaining
 * functions combine the team flags, the league number, the manager pointer and the network role to
 * decide what kind of team a number stands for, or to collect lists of teams.
 */
#include "club/team.h"
#include "club/team_test.h"

#include "club/global.h"
#include "club/manager.h"
#include "club/sitzung.h"
#include "club/spieler.h"
#include "club/stadion.h"
#include "club/teamspieler.h"
#include "gfx/resdateien.h"
#include "os/os_text.h"
#include "platform/msg.h"
#include "platform/msg_vereine.h"
#include "platform/netzmodus.h"
#include "platform/sortmisch.h"
#include "platform/util.h"
#include "platform/w32_memory.h"
#include "season/season.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <strings.h>
#include <vector>

// The team count in here also tells whether the arrays exist: arrays_da wants it above 0, and
// Team_Freigeben sets it to -1.
Team_Globale_Struct Team_Globale;
Team_Struktur* Team_Struktur_Array = nullptr;
Team_Fix* Team_Fix_Array = nullptr;
Team_Own* Team_Own_Array = nullptr;
// One separately allocated list of player numbers per team, listengroesse entries long; unused
// places hold -1.
int32_t** Team_Spielerlisten = nullptr;
// A null entry means the team has no manager record. Team_Fix::manager mirrors this as 0 or 1, so
// both must be changed together.
Manager_Struktur** Team_Manager = nullptr;
int16_t* Team_Land_Map = nullptr;

namespace {

// Both bounds are inclusive. Team_Wert pulls a value outside them to the nearer bound and still
// writes it.
struct Grenze {
    int min, max;
};

// Bounds of the Team_Wert codes 0..24; an upper bound of -1 marks a read-only code.
constexpr Grenze grenzen[25] = {
    {0, 0},      {0, 1199}, {0, 99},  {0, -1}, {0, 150000}, {0, 150000}, {0, 999}, {0, 0},  {0, 143},
    {0, 9999},   {0, 14},   {-1, 1199}, {0, 0}, {0, 10000}, {0, 0},      {0, -1},  {-1, 3}, {-1, 268435455},
    {1, 128},    {0, 80},   {0, 5},   {0, 3},  {0, 80},     {0, 80},     {0, 80}};

// Codes 0, 12 and 14 are left out, so their {0, 0} entries in grenzen never force a value to 0.
bool bekannter_code(int code)
{
    return (code >= 1 && code <= 24 && code != 12 && code != 14) || code == 304;
}

// Looks at three of the six arrays. Team_Arrays_Anlegen creates all six or none, but functions
// that need the player lists or the manager array test those pointers as well.
bool arrays_da() { return Team_Struktur_Array && Team_Fix_Array && Team_Own_Array && Team_Globale.anzahl_teams > 0; }
bool team_ok(int team) { return arrays_da() && team >= 0 && team < Team_Globale.anzahl_teams; }

// Does not check the team number, so the caller must have done so. It only sees that a record
// exists; Team_Hat_Manager adds the rules for client and server.
bool hat_manager_roh(int team) { return Team_Manager && Team_Manager[team] != nullptr; }

// Writable arrays and not literals, because Team_String returns a plain char*.
char fehler_modus[] = "FEHLER in Team_String: falscher Modus!";
char fehler_team[] = "Team_String_Error";

// A null source counts as an empty text, so writing null through Team_String clears the field.
void kopiere(char* ziel, const char* quelle, int max_zeichen)
{
    IO_Copy_String(ziel, quelle ? quelle : "", static_cast<size_t>(max_zeichen));
}

// Marks the text in place and returns the same pointer, which lets it wrap a Msg_Format call.
// Never pass a stored name: the marks would become part of it.
char* markiert(int team, char* text)
{
    Team_Name_Markieren(team, text);
    return text;
}

// Vowels of the code page: a e i o u y and their accented forms.
bool vokal(unsigned char c)
{
    // The test of c comes first because strchr also finds the terminating zero, which would make 0
    // a vowel.
    if (c && std::strchr("aeiouyAEIOUY", c)) return true;
    return (c >= 0xC0 && c <= 0xC6) || (c >= 0xC8 && c <= 0xCF) || (c >= 0xD2 && c <= 0xD6) || c == 0xD8 ||
           (c >= 0xD9 && c <= 0xDD) || (c >= 0xE0 && c <= 0xE6) || (c >= 0xE8 && c <= 0xEF) ||
           (c >= 0xF2 && c <= 0xF6) || c == 0xF8 || (c >= 0xF9 && c <= 0xFD) || c == 0xFF;
}

bool konsonant(unsigned char c)
{
    // Above 0xC0 everything counts as a letter except 0xD7 and 0xF7, the multiplication and
    // division signs. Digits, blanks and punctuation are thus neither vowel nor consonant.
    const bool buchstabe = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= 0xC0 && c != 0xD7 && c != 0xF7);
    return buchstabe && !vokal(c);
}

} // namespace

// Creates the arrays for anzahl teams and returns 1, or returns 0 with nothing allocated. The club
// teams take the numbers below vereinsteams; transfermarkt is the number of the transfer market
// team, or -1 for none.
int Team_Arrays_Anlegen(int anzahl, int vereinsteams, int transfermarkt)
{
    // The old teams and their manager records go before the arguments are checked, so a refused
    // call also leaves no teams behind.
    Team_Freigeben(1);
    if (anzahl <= 0 || anzahl > TEAM_MAX_ANZAHL || vereinsteams < 0 || vereinsteams > anzahl || transfermarkt < -1 ||
        transfermarkt >= anzahl) {
        Msg_Debug("Team_Arrays_Anlegen: falsche Teamzahl %d!", anzahl);
        return 0;
    }
    // From here on a message for a manager asks these clubs who has one.
    Msg_Vereine_Setzen({
        .anzahl_teams = [] { return Team_Globale.anzahl_teams; },
        .aktives_team = [] { return Team_Globale.aktives_team; },
        .aktives_team_setzen = [](int team) { Team_Globale.aktives_team = team; },
        .hat_manager = Team_Hat_Manager,
        .will_nachricht = Team_Will_Nachricht,
    });
    const void* owner = reinterpret_cast<const void*>(&Team_Arrays_Anlegen);
    size_t n = static_cast<size_t>(anzahl);
    Team_Struktur_Array = W32_Memory_H_New<Team_Struktur>(n, owner);
    Team_Fix_Array = W32_Memory_H_New<Team_Fix>(n, owner);
    Team_Own_Array = W32_Memory_H_New<Team_Own>(n, owner);
    Team_Spielerlisten = W32_Memory_H_New<int32_t*>(n, owner);
    Team_Manager = W32_Memory_H_New<Manager_Struktur*>(n, owner);
    Team_Land_Map = W32_Memory_H_New<int16_t>(n, owner);
    if (!Team_Struktur_Array || !Team_Fix_Array || !Team_Own_Array || !Team_Spielerlisten || !Team_Manager ||
        !Team_Land_Map) {
        // The team count is still -1 here, so Team_Freigeben skips its loop over the teams and
        // only releases those arrays that were created.
        Team_Freigeben(1);
        return 0;
    }
    // Set only once all arrays exist, because Team_Freigeben loops up to this count. If a player
    // list fails further down, that loop releases the lists made so far and depends on the entries
    // not yet filled being null.
    Team_Globale.anzahl_teams = anzahl;
    Team_Globale.anzahl_vereinsteams = vereinsteams;
    Team_Globale.transfermarkt_team = transfermarkt;
    for (int t = 0; t < anzahl; ++t) {
        // The transfer market team has a list size of its own. The size is kept in listengroesse,
        // which Team_Spielerliste later uses as the limit for the player count.
        int groesse = t == transfermarkt ? MAX_TRANSFERMARKTSPIELER : MAX_SPIELER_PRO_TEAM;
        Team_Land_Map[t] = -1;
        Team_Fix_Array[t].listengroesse = static_cast<int16_t>(groesse);
        // -1 stands for no league; Team_Ist_Normal and Team_Get_Vereine_Von_Nation test for
        // exactly this value.
        Team_Fix_Array[t].liga = -1;
        // 0 is a valid team or player number, so the empty state has to be -1.
        Team_Own_Array[t].verhandlung = -1;
        Team_Own_Array[t].verhandlungs_spieler = -1;
        for (int& w : Team_Own_Array[t].transferfenster) w = -1;
        int32_t* liste = W32_Memory_H_New<int32_t>(static_cast<size_t>(groesse), owner);
        if (!liste) {
            Team_Freigeben(1);
            return 0;
        }
        for (int i = 0; i < groesse; ++i) liste[i] = -1;
        Team_Spielerlisten[t] = liste;
        Team_Struktur_Array[t].spielerliste = 1;
    }
    return 1;
}

// With mit_managern set the manager records are released too; with 0 only the pointers to them are
// dropped, so the caller must still hold the records or they are lost. It may be called with
// nothing allocated, as Team_Arrays_Anlegen does at its start.
void Team_Freigeben(int mit_managern)
{
    int anzahl = Team_Globale.anzahl_teams;
    for (int t = 0; t < anzahl; ++t) {
        // The lists and manager records hang on the pointer arrays, so they have to go before
        // those arrays are released below.
        if (Team_Spielerlisten && Team_Spielerlisten[t])
            Team_Spielerlisten[t] = static_cast<int32_t*>(W32_Memory_H_Free(Team_Spielerlisten[t]));
        if (Team_Manager && Team_Manager[t]) {
            if (mit_managern) W32_Memory_H_Free(Team_Manager[t]);
            Team_Manager[t] = nullptr;
        }
        if (Team_Fix_Array) Team_Fix_Array[t].manager = 0;
    }
    if (Team_Struktur_Array) Team_Struktur_Array = static_cast<Team_Struktur*>(W32_Memory_H_Free(Team_Struktur_Array));
    if (Team_Fix_Array) Team_Fix_Array = static_cast<Team_Fix*>(W32_Memory_H_Free(Team_Fix_Array));
    if (Team_Own_Array) Team_Own_Array = static_cast<Team_Own*>(W32_Memory_H_Free(Team_Own_Array));
    if (Team_Spielerlisten) Team_Spielerlisten = static_cast<int32_t**>(W32_Memory_H_Free(Team_Spielerlisten));
    if (Team_Manager) Team_Manager = static_cast<Manager_Struktur**>(W32_Memory_H_Free(Team_Manager));
    if (Team_Land_Map) Team_Land_Map = static_cast<int16_t*>(W32_Memory_H_Free(Team_Land_Map));
    // Makes sure the pointers are null whatever W32_Memory_H_Free returned, since arrays_da relies
    // on them.
    Team_Struktur_Array = nullptr;
    Team_Fix_Array = nullptr;
    Team_Own_Array = nullptr;
    Team_Spielerlisten = nullptr;
    Team_Manager = nullptr;
    Team_Land_Map = nullptr;
    Team_Globale.anzahl_teams = -1;
}

// The clubs-file reader keeps no spare block per team, so there is nothing to release.
void Team_Zusatzspeicher_Freigeben() {}

// Gives the crest flag to each team whose number appears among the picture numbers of the crest
// kind: with pictures 5 and 12 present, teams 5 and 12 get it. On a server, or before the arrays
// exist, the flags stay as they are.
void Team_Wappen_Flags_Setzen()
{
    if (Netzwerk_Ist_Server() || !arrays_da()) return;
    constexpr int WAPPEN_ART = 2;
    int anzahl = Bilder_Anzahl(WAPPEN_ART);
    std::vector<int> nummern(static_cast<size_t>(anzahl > 0 ? anzahl : 0));
    int gelesen = anzahl > 0 ? Bilder_Nummern_Lesen(anzahl, nummern.data(), WAPPEN_ART) : 0;
    // The vector holds only anzahl numbers, so a larger count from the reader must not drive the
    // loop below.
    if (gelesen > anzahl) gelesen = anzahl;
    for (int t = 0; t < Team_Globale.anzahl_teams; ++t) {
        // Flags of an earlier run are cleared first, so a team whose picture is gone loses its
        // crest. Bits 0x40 and 0x80 are cleared as well and not set again here.
        Team_Struktur_Array[t].flags &= ~(TEAM_FLAG_WAPPEN | 0x40 | 0x80);
        for (int i = 0; i < gelesen; ++i)
            if (nummern[static_cast<size_t>(i)] == t) {
                Team_Struktur_Array[t].flags |= TEAM_FLAG_WAPPEN;
                break;
            }
    }
}

// Returns the live list, not a copy, and its player count. The count is held between 0 and
// listengroesse: a stored 40 with a list of 35 gives 35, so a loop over it stays inside the list.
// For a bad team number the result is null and the count 0.
int32_t* Team_Spielerliste(int team, int* anzahl)
{
    if (anzahl) *anzahl = 0;
    if (!team_ok(team) || !Team_Spielerlisten || !Team_Spielerlisten[team]) return nullptr;
    int n = Team_Struktur_Array[team].spieleranzahl;
    int groesse = Team_Fix_Array[team].listengroesse;
    if (n < 0) n = 0;
    if (n > groesse) n = groesse;
    if (anzahl) *anzahl = n;
    return Team_Spielerlisten[team];
}

// Reads or writes one number of a team. READ returns the value; a write mostly returns -1, but
// TEAM_LIGA returns 1 and a write refused for a foreign club returns 0. Since errors also give -1,
// and -1 is a valid value for some fields such as the league, the caller can't tell these apart by
// the result.
int Team_Wert(int code, int team, int wert, int modus)
{
    // The four kit codes may be written even for a club that Sitzung_Fremder_Verein reports as
    // foreign; other codes are refused for it.
    const bool trikot = code == TEAM_TRIKOT || code == TEAM_TRIKOT_TORWART || code == TEAM_TRIKOT_ALTERNATIV ||
                        code == TEAM_TRIKOT_ALTERNATIV_TORWART;
    if (modus == WRITE && Sitzung_Fremder_Verein(team) && !trikot) {
        Msg_Debug("Team_Wert: CLIENT-WRITE!");
        return 0;
    }
    if (!team_ok(team)) {
        Msg_Debug("Fehler: Aufruf von Team_Wert mit teamnr = %d !\n", team);
        return -1;
    }
    if (modus == READ_PROZENT) {
        Msg_Debug("Warning: Team_Wert-Aufruf READ_PROZENT nicht erlaubt!n");
        return -1;
    }
    Team_Struktur& s = Team_Struktur_Array[team];
    Team_Fix& f = Team_Fix_Array[team];
    Team_Own& o = Team_Own_Array[team];
    // Human managers use formations 0..2; the automatic bit makes the byte negative and passes.
    // A club that only waits for a network client goes as a computer club, with any of its 16.
    if (hat_manager_roh(team) && static_cast<int8_t>(o.aktive_formation) >= 3 && Team_Hat_Manager(team)) {
        // The stored formation is tested here, not wert, and before the code is looked at, so it
        // blocks reads and writes of every code for this team.
        Msg_Debug("Warning: Manager-Formation>2!");
        return -1;
    }
    // For the transfer market team only these four codes pass, and they skip the bounds check
    // below.
    if (team == Team_Globale.transfermarkt_team) {
        if (code != TEAM_SPIELERANZAHL && code != TEAM_FLAGS && code != TEAM_WAPPEN && code != TEAM_LISTENGROESSE) {
            Msg_Debug("Warning: Team_Wert-Aufruf mit Transfermarkt-/Jugend-Team, modus=%d\n", code);
            return -1;
        }
    } else if (modus != READ && code != TEAM_FLAGS && code != TEAM_MANAGER_KOPF && code >= 0 && code <= 24 &&
               bekannter_code(code)) {
        // A value out of bounds is logged, corrected and then written: with {0, 99} a 120 is
        // stored as 99 and a -5 as 0. Flags are exempt because they carry bit masks, not amounts.
        // The clamping also keeps the narrowing casts in the switch from wrapping.
        const Grenze& g = grenzen[code];
        if (g.max == -1) {
            Msg_Debug("Team_Wert: WRITE verboten!");
            return -1;
        }
        if (wert < g.min || wert > g.max) {
            Msg_Debug("Team_Wert: Wert nicht innerhalb der Grenzen, wert=%d,modus=%d\n", wert, code);
            wert = wert < g.min ? g.min : g.max;
        }
    }

    // Only WRITE counts as writing. A flag mode such as OR_FLAG on an ordinary field therefore
    // ends in the read branch.
    const bool schreiben = modus == WRITE;
    switch (code) {
    case TEAM_LIGA_WETTBEWERB:
        if (schreiben) {
            Msg_Debug("Team_Wert: Liga nicht beschreibbar!\n");
            return -1;
        }
        // Worked out from the competitions on each call; the league number stored in the team
        // record is a separate value, read with TEAM_LIGA.
        return Wettbewerb_Von_Team(team, 1);
    case TEAM_MORAL:
        if (schreiben) {
            s.moral = static_cast<int8_t>(wert);
            return -1;
        }
        return s.moral;
    case TEAM_SPIELERANZAHL:
    case TEAM_LISTENGROESSE:
        if (modus != READ) {
            Msg_Debug("Team_Wert: WRITE verboten!");
            return -1;
        }
        return code == TEAM_SPIELERANZAHL ? s.spieleranzahl : f.listengroesse;
    case TEAM_STADION_STEHPLAETZE: {
        if (schreiben) {
            Msg_Debug("TEAM_STADION_STEHPLAETZE: Write nicht erlaubt!");
            return -1;
        }
        // Starts at 0 because the result of Stadion_Get_Platzarten, which tells whether there is a
        // stadium, is not looked at.
        int steh = 0;
        Stadion_Get_Platzarten(team, nullptr, &steh);
        return steh;
    }
    case TEAM_STADION_SITZPLAETZE: {
        if (schreiben) {
            // By its contract in stadion.h this also sets the capacity and leaves no terrace
            // places, so it changes what TEAM_STADION_STEHPLAETZE reads afterwards.
            Stadion_Setze_Sitzplaetze(team, wert);
            return -1;
        }
        int sitze = 0;
        Stadion_Get_Platzarten(team, &sitze, nullptr);
        return sitze;
    }
    case TEAM_NATION:
        if (schreiben) {
            f.nation = static_cast<int16_t>(wert);
            return -1;
        }
        return f.nation;
    case TEAM_FLAGS:
        // The caller must say how the bits are to change, so a plain WRITE is refused. From 0x05,
        // OR_FLAG with 0x02 gives 0x07 and CLR_FLAG with 0x01 then gives 0x06; SET_FLAG replaces
        // the whole word.
        switch (modus) {
        case READ: return s.flags;
        case OR_FLAG: s.flags |= wert; return -1;
        case CLR_FLAG: s.flags &= ~wert; return -1;
        case XOR_FLAG: s.flags ^= wert; return -1;
        case SET_FLAG: s.flags = wert; return -1;
        default: Msg_Debug("Team_Wert: WRITE bei Status!\n"); return -1;
        }
    case TEAM_AKTIVE_FORMATION:
        if (schreiben) {
            o.aktive_formation = static_cast<uint8_t>(wert);
            return -1;
        }
        // The byte is read as signed, so a formation with the top bit set comes back negative:
        // 0x81 reads as -127.
        return static_cast<int8_t>(o.aktive_formation);
    case TEAM_WAPPEN:
        if (schreiben) {
            f.wappen = static_cast<int16_t>(wert);
            return -1;
        }
        return f.wappen;
    case TEAM_KONTINENT:
        if (schreiben) {
            f.kontinent = static_cast<int8_t>(wert);
            return -1;
        }
        return f.kontinent;
    case TEAM_LIGA:
        if (schreiben) {
            f.liga = static_cast<int8_t>(wert);
            return 1;
        }
        return f.liga;
    case TEAM_BEWERTUNG:
        if (schreiben) {
            o.bewertung = static_cast<uint8_t>(wert);
            return -1;
        }
        return o.bewertung;
    case TEAM_VERHANDLUNG:
        if (schreiben) {
            o.verhandlung = static_cast<int8_t>(wert);
            return -1;
        }
        return o.verhandlung;
    case TEAM_VERHANDLUNGS_SPIELER:
        if (schreiben) {
            o.verhandlungs_spieler = wert;
            return -1;
        }
        return o.verhandlungs_spieler;
    case TEAM_STARTPLATZ:
        if (schreiben) {
            f.startplatz = static_cast<int8_t>(wert);
            return -1;
        }
        return f.startplatz;
    case TEAM_TRIKOT:
    case TEAM_TRIKOT_TORWART:
    case TEAM_TRIKOT_ALTERNATIV:
    case TEAM_TRIKOT_ALTERNATIV_TORWART: {
        // A reference to the chosen field lets the four kit codes share one read and one write.
        int8_t& feld = code == TEAM_TRIKOT ? f.trikot
                       : code == TEAM_TRIKOT_TORWART ? f.trikot_torwart
                       : code == TEAM_TRIKOT_ALTERNATIV ? f.trikot_alternativ
                                    : f.trikot_alternativ_torwart;
        if (schreiben) {
            feld = static_cast<int8_t>(wert);
            return -1;
        }
        return feld;
    }
    case TEAM_FREIE_TAUSCHE:
    case TEAM_TAUSCH_COUNTDOWN: {
        int8_t& feld = code == TEAM_FREIE_TAUSCHE ? o.freie_tausche : o.tausch_countdown;
        if (schreiben) {
            // A team without a manager record gets 0 stored, whatever value was asked for.
            feld = static_cast<int8_t>(hat_manager_roh(team) ? wert : 0);
            return -1;
        }
        return feld;
    }
    case TEAM_MANAGER_KOPF: return Manager_Wert(MANAGER_KOPF, Team_Manager[team], wert, modus);
    default:
        Msg_Debug("Team_Wert: Falscher Parameter!\n");
        return -1;
    }
}

// Builds a short name of at most TEAM_KURZNAME_MAX characters. With a limit of 10, "Eintracht
// Neustadt" becomes "Eintracht", the last whole word that fits. "Kaiserslautern" has no blank to
// cut at: going back from place 9, the first consonant followed by a vowel is the l before "au",
// so it becomes "Kaisersl.".
void Team_Kurzname_Bilden(const char* name, char* ziel, size_t groesse)
{
    if (!ziel || groesse == 0) return;
    // The target is emptied before the name is read, so the two must not share a buffer. A null
    // name leaves an empty text.
    ziel[0] = 0;
    if (!name) return;
    while (*name == ' ') ++name;
    size_t n = std::strlen(name);
    while (n > 0 && name[n - 1] == ' ') --n;
    const size_t max = static_cast<size_t>(TEAM_KURZNAME_MAX);
    size_t laenge = 0;
    bool punkt = false;
    if (n <= max) {
        // The name fits whole. Otherwise the search starts at the limit itself, so a word that
        // ends exactly there is still taken in full.
        laenge = n;
    } else {
        // Whole words from the front, as many as fit.
        for (size_t i = max; i > 0 && !laenge; --i)
            if (name[i] == ' ' && name[i - 1] != ' ') laenge = i;
        if (!laenge) {
            // The first word alone is too long: its start up to a consonant that a vowel
            // follows, and the dot that says it is shortened.
            const auto* w = reinterpret_cast<const unsigned char*>(name);
            // Starting one below the limit leaves room for the dot, and stopping at 2 keeps at
            // least two letters. The vowel itself is dropped, so the stump ends in a consonant.
            for (size_t i = max - 1; i >= 2 && !laenge; --i)
                if (konsonant(w[i - 1]) && vokal(w[i])) laenge = i;
            if (!laenge) laenge = max - 1;
            punkt = true;
        }
    }
    std::string kurz(name, laenge);
    if (punkt) kurz += '.';
    // A small target buffer cuts the name further, with one byte kept for the terminating zero.
    const size_t kopie = std::min(kurz.size(), groesse - 1);
    std::memcpy(ziel, kurz.data(), kopie);
    ziel[kopie] = 0;
}

// Returns a text of a team, or writes one. Reads give either the stored field itself, which
// changes with the team, or a text freshly made by Msg_Format. What comes back from a write is not
// a result to be used.
char* Team_String(int code, int team, const char* text, int modus)
{
    if (modus == WRITE && Sitzung_Fremder_Verein(team)) {
        Msg_Debug("Team_String: CLIENT-WRITE!");
        return nullptr;
    }
    if (!team_ok(team)) {
        Msg_Debug("Fehler: Aufruf von Team_String mit teamnr %d !\n", team);
        // A bad team number yields a printable text instead of null, so it can go straight into a
        // message.
        return fehler_team;
    }
    Team_Fix& f = Team_Fix_Array[team];
    const bool schreiben = modus == WRITE;
    const int32_t flags = Team_Struktur_Array[team].flags;
    auto verboten = [](const char* meldung) -> char* {
        Msg_Debug("%s", meldung);
        return nullptr;
    };
    switch (code) {
    case TEAM_NAME:
    case TEAM_NAME_ZEIGER:
        if (schreiben) {
            kopiere(f.name, text, 23);
            return fehler_modus;
        }
        // TEAM_NAME is copied before it is marked, because marking inserts control codes into the
        // text. TEAM_NAME_ZEIGER returns the stored name itself, unmarked.
        return code == TEAM_NAME ? markiert(team, Msg_Format("%s", f.name)) : f.name;
    case TEAM_KURZNAME:
    case TEAM_KURZNAME_ZEIGER:
        if (schreiben) {
            kopiere(f.kurzname, text, 10);
            return fehler_modus;
        }
        return code == TEAM_KURZNAME ? markiert(team, Msg_Format("%s", f.kurzname)) : f.kurzname;
    case TEAM_MANAGER_NAME: return Manager_String(TEAM_MANAGER_NAME, Team_Manager[team], text, modus);
    case TEAM_STADION_NAME: {
        char* name = Stadion_Get_Name(team);
        if (schreiben) {
            if (name) kopiere(name, text, TEAM_STADIONNAME_MAX);
            return fehler_modus;
        }
        // A team without a stadium (the transfer market) has an empty stadium name.
        return name ? name : Msg_Format("%s", "");
    }
    case TEAM_STADT:
        if (schreiben) {
            kopiere(f.stadt, text, 18);
            return fehler_modus;
        }
        return f.stadt;
    // The codes from 707 to 720 come in pairs 7 apart: where a name appears, the lower code takes
    // the full name and the higher one the short name. The number after ^gll is padded to four
    // digits, so team 12 starts with "^gll0012".
    case 707:
    case 714:
        if (schreiben) return verboten("Team_String(TEAM_NAME_WAPPEN..): Write verboten!");
        return markiert(team, Msg_Format("^gll%04d%s", team, code == 707 ? f.name : f.kurzname));
    case 709:
    case 716: {
        if (schreiben) return verboten("Team_String(TEAM_NAME_WAPPEN_KAMERA..): Write verboten!");
        char* t = Msg_Format("^gll%04d%s", team, code == 709 ? f.name : f.kurzname);
        // Unlike the neighbouring codes, this one marks the active team only when its first camera
        // flag is set.
        return (flags & TEAM_FLAG_KAMERA_1) ? markiert(team, t) : t;
    }
    case 710:
    case 717:
        if (schreiben) return verboten("Team_String(TEAM_NAME_LAND..): Write verboten!");
        // Here the number after ^gll is the nation, not the team.
        return markiert(team, Msg_Format("^gll%04d%s", f.nation, code == 710 ? f.name : f.kurzname));
    case 711:
    case 718:
        if (schreiben) return verboten("Team_String(TEAM_NAME_WAPPEN_LAND..): Write verboten!");
        return markiert(team, Msg_Format("^gll%04d%s^gll%04d", team, code == 711 ? f.name : f.kurzname, f.nation));
    case 713:
    case 720:
        if (schreiben) return verboten("Team_String(TEAM_NAME_WAPPEN_KAMERA_LAND..): Write verboten!");
        return markiert(team, Msg_Format("^gll%04d^gll%04d%s", f.nation, team, code == 713 ? f.name : f.kurzname));
    case 708:
    case 715: {
        if (schreiben) return verboten("Team_String(TEAM_NAME_KAMERA..): Write verboten!");
        char* t = Msg_Format("%s", "");
        return (flags & (TEAM_FLAG_KAMERA_1 | TEAM_FLAG_KAMERA_2)) ? t : markiert(team, t);
    }
    case 712:
    case 719:
        if (schreiben) return verboten("Team_String(TEAM_NAME_KAMERA_LAND..): Write verboten!");
        return markiert(team, Msg_Format("%s", ""));
    default:
        Msg_Debug("Team_String: Falscher Parameter!\n");
        return fehler_modus;
    }
}

// Hands out or copies a block of team data. READ returns a pointer to the live field; WRITE copies
// from zeiger into the field; any other permitted mode copies the field out to zeiger. Both kinds
// of copy return null, so null does not mean failure there.
void* Team_Zeiger(int code, int team, void* zeiger, int modus)
{
    if (modus == WRITE && Sitzung_Fremder_Verein(team) && code != TEAM_FARBEN) {
        Msg_Debug("Team_Zeiger: CLIENT-WRITE!");
        return nullptr;
    }
    if (!team_ok(team)) return nullptr;
    // Manager codes leave before the null check below, so the manager module has to deal with a
    // null zeiger itself.
    if (code >= 300 && code <= 308) return Manager_Zeiger(code, Team_Manager[team], zeiger, modus);
    // TEAM_MANAGER is exempt because writing null is the way to take the manager away.
    if (modus != READ && !zeiger && code != TEAM_MANAGER) {
        Msg_Debug("Team_Zeiger: Write && Zeiger=NULL!!!\n");
        return nullptr;
    }
    Team_Struktur& s = Team_Struktur_Array[team];
    Team_Fix& f = Team_Fix_Array[team];
    Team_Own& o = Team_Own_Array[team];
    // The size is that of the field, so zeiger must point to at least as many bytes; nothing here
    // can check that.
    auto block = [&](void* feld, size_t groesse) -> void* {
        if (modus == READ) return feld;
        if (modus == WRITE) std::memcpy(feld, zeiger, groesse);
        else std::memcpy(zeiger, feld, groesse);
        return nullptr;
    };
    switch (code) {
    case TEAM_KLIMA: return block(f.klima, sizeof f.klima);
    case TEAM_ZWEITE_MANNSCHAFT:
        if (modus != READ) return nullptr;
        // The answer is 0 or 1 dressed as a pointer: compare it with null, never follow it.
        return reinterpret_cast<void*>(static_cast<intptr_t>((s.flags & TEAM_FLAG_ZWEITE_MANNSCHAFT) ? 1 : 0));
    case TEAM_FARBEN: return block(f.farben, sizeof f.farben);
    case TEAM_MANAGER:
        if (modus == WRITE) {
            // The old record is not released, so the caller must deal with it first. The new one
            // belongs to the array from here on: Team_Freigeben(1) and Team_Manager_Entfernen
            // release it with W32_Memory_H_Free, so it must come from the matching allocator.
            Team_Manager[team] = static_cast<Manager_Struktur*>(zeiger);
            f.manager = zeiger ? 1 : 0;
            return nullptr;
        }
        return Team_Manager[team];
    case TEAM_SPIELERLISTE:
        if (modus == WRITE) {
            Msg_Debug("%s", "Team_Zeiger: WRITE nicht möglich!"_cp);
            return nullptr;
        }
        return Team_Spielerlisten[team];
    case TEAM_FORMATIONSTABELLE: return block(o.formationen, sizeof o.formationen);
    case TEAM_TRANSFERFENSTER_BLOCK:
        // The transfer windows are only copied in or out; no pointer to the live block is given
        // away.
        if (modus == READ) {
            Msg_Debug("Team_Zeiger: READ verboten!");
            return nullptr;
        }
        return block(o.transferfenster, sizeof o.transferfenster);
    default:
        Msg_Debug("Team_Zeiger: Falscher Parameter!\n");
        return nullptr;
    }
}

// Tells whether a team counts as led by a human, which is stricter than having a manager record.
// Line-ups, bounds and messages build on this answer, and a missing array or bad number is logged
// and counts as no.
int Team_Hat_Manager(int team)
{
    if (!arrays_da()) {
        Msg_Debug("Team_Hat_Manager: NULL-Pointer!");
        return 0;
    }
    if (team < 0 || team >= Team_Globale.anzahl_teams) {
        Msg_Debug("Team_Hat_Manager: falsche teamnr!");
        return 0;
    }
    // On a client, teams beyond the club teams never count as managed, even with a record in the
    // array.
    if (Netzwerk_Ist_Client() && team >= Team_Globale.anzahl_vereinsteams) return 0;
    if (!hat_manager_roh(team)) return 0;
    // On a server a club offered to the clients that no client has taken yet goes as a
    // computer club (line-up, matches, decisions): its manager record only waits for one.
    const int32_t flags = Team_Struktur_Array[team].flags;
    // Concerns only clubs offered to clients and not active now, the server's own team excepted. A
    // club with TEAM_FLAG_NETZ_AKTIV counts as managed without a further look.
    if (Netzwerk_Ist_Server() && team != Internet_Sitzung.server_team && (flags & TEAM_FLAG_NETZ_USER) &&
        !(flags & TEAM_FLAG_NETZ_AKTIV)) {
        uint8_t geheimnis[MANAGER_GEHEIMNIS_BYTES];
        Manager_Netz_Geheimnis(team, geheimnis);
        if (std::none_of(std::begin(geheimnis), std::end(geheimnis), [](uint8_t b) { return b != 0; })) return 0;
    }
    return 1;
}

// Only asks whether a record exists, without regard to the network role and without logging. An
// offered club that waits for its client gives 1 here but 0 from Team_Hat_Manager.
int Team_Hat_Manager_Eintrag(int team) { return arrays_da() && team >= 0 && team < Team_Globale.anzahl_teams && hat_manager_roh(team) ? 1 : 0; }

// Narrows Team_Hat_Manager to the managers who play at this machine. On a client that takes
// TEAM_FLAG_NETZ_AKTIV; without a network session it gives the same answer as Team_Hat_Manager.
int Team_Hat_Aktiven_Manager(int team)
{
    if (!Team_Hat_Manager(team)) return 0;
    int32_t flags = Team_Struktur_Array[team].flags;
    if (Netzwerk_Ist_Client() && !(flags & TEAM_FLAG_NETZ_AKTIV)) return 0;
    // A server plays at its own screen only its own managers' clubs: a club offered to the
    // clients is played on its client, or by nobody while its client is away.
    if (Netzwerk_Ist_Server() && team != Internet_Sitzung.server_team &&
        (flags & (TEAM_FLAG_NETZ_AKTIV | TEAM_FLAG_NETZ_USER)))
        return 0;
    return 1;
}

// Every team wants its messages, so the number is ignored; the function exists to fill its place
// in the callbacks given to Msg_Vereine_Setzen.
int Team_Will_Nachricht(int) { return 1; }

// Describes a team as bits: 1 for the transfer market, 4 for a national team, 8 for a club whose
// nation has no league, 32 for a country name. A team with both flags gives 36, an ordinary club
// 0, and so does a bad number. The bits are the same ones Team_Ist_Normal takes in optionen.
int Team_Get_Art(int team)
{
    if (!team_ok(team)) {
        Msg_Debug("Team_Get_Art: ERROR - teamnr=%d\n", team);
        return 0;
    }
    if (team == Team_Globale.transfermarkt_team) return 1;
    int32_t flags = Team_Struktur_Array[team].flags;
    int art = 0;
    if (flags & TEAM_FLAG_LANDNAME) art |= 32;
    if (flags & TEAM_FLAG_NATIONALTEAM) art |= 4;
    if (!(flags & (TEAM_FLAG_LANDNAME | TEAM_FLAG_NATIONALTEAM)) && !Team_Nation_Hat_Liga(Team_Fix_Array[team].nation))
        art |= 8;
    return art;
}

// Without options only clubs with a league pass. Bits 0x1, 0x4, 0x8 and 0x20 admit further kinds
// of team, 0x40 drops the need for a league and 0x10 turns the answer round. A club without a
// league, in a nation without one, gives 0 for 0, 1 for 0x8 and 0 again for 0x18.
int Team_Ist_Normal(int team, int optionen)
{
    if (!arrays_da()) {
        Msg_Debug("Team_Ist_Normal: NULL-Pointer!");
        return 0;
    }
    if (team < 0 || team >= Team_Globale.anzahl_teams) {
        Msg_Debug("Team_Ist_Normal: ERROR - teamnr=%d\n", team);
        return 0;
    }
    // This return, like the error returns above, comes before the reversal, so such a team gives 0
    // even with 0x10.
    if (team >= Team_Globale.anzahl_vereinsteams) return 0;
    bool r;
    if (team == Team_Globale.transfermarkt_team) {
        r = (optionen & 0x1) != 0;
    } else {
        int32_t flags = Team_Struktur_Array[team].flags;
        r = !(flags & (TEAM_FLAG_NATIONALTEAM | TEAM_FLAG_LANDNAME));
        // Has to come before the lines that set r to true: teams admitted by 0x20 or 0x4 pass
        // although they have no league.
        if (Team_Fix_Array[team].liga == -1 && !(optionen & 0x40)) r = false;
        if ((flags & TEAM_FLAG_LANDNAME) && (optionen & 0x20)) r = true;
        if ((flags & TEAM_FLAG_NATIONALTEAM) && (optionen & 0x4)) r = true;
        if (!r && (optionen & 0x8) && !(flags & (TEAM_FLAG_NATIONALTEAM | TEAM_FLAG_LANDNAME)) &&
            !Team_Nation_Hat_Liga(Team_Fix_Array[team].nation))
            r = true;
    }
    if (optionen & 0x10) r = !r;
    return r ? 1 : 0;
}

int Team_Nation_Hat_Liga(int nation) { return Wettbewerb_Wettbewerbe_Von_Land(nation, nullptr, 1) != 0 ? 1 : 0; }

// Collects the clubs of a nation and returns how many there are. With a null liste it only counts,
// so a caller can size the list first. Clubs without a league are taken only with alle set.
int Team_Get_Vereine_Von_Nation(int nation, int* liste, int sortieren, int alle)
{
    if (!arrays_da()) return 0;
    std::vector<int> schluessel;
    int anzahl = 0;
    for (int t = 0; t < Team_Globale.anzahl_teams; ++t) {
        if (t == Team_Globale.transfermarkt_team) continue;
        if (Team_Struktur_Array[t].flags & (TEAM_FLAG_NATIONALTEAM | TEAM_FLAG_LANDNAME)) continue;
        if (Team_Fix_Array[t].nation != nation) continue;
        int liga = Team_Fix_Array[t].liga;
        if (!alle && liga == -1) continue;
        if (liste) {
            liste[anzahl] = t;
            // 9999 sorts clubs without a league behind all others; their own -1 would put them
            // first.
            schluessel.push_back(liga == -1 ? 9999 : liga);
        }
        ++anzahl;
    }
    // An insertion sort by league that moves keys and teams together. Teams 4, 7 and 9 with
    // leagues 2, -1 and 1 have the keys 2, 9999 and 1 and come out as 9, 4, 7.
    if (liste && sortieren && anzahl > 1) {
        // Stable, so clubs of one league keep their team order.
        for (int i = 1; i < anzahl; ++i)
            for (int j = i; j > 0 && schluessel[static_cast<size_t>(j - 1)] > schluessel[static_cast<size_t>(j)]; --j) {
                std::swap(schluessel[static_cast<size_t>(j - 1)], schluessel[static_cast<size_t>(j)]);
                std::swap(liste[j - 1], liste[j]);
            }
    }
    return anzahl;
}

int Team_Ist_Initialisiert() { return arrays_da() ? 1 : 0; }

// Creates a new fellow player at ziel with the name and head of the manager of quelle. The record
// itself is not shared, so the two managers can change independently afterwards.
int Team_Manager_Kopieren(int quelle, int ziel)
{
    if (!Team_Hat_Manager(quelle)) {
        // Team_Hat_Manager has logged missing arrays or a bad number; a computer team has no one to copy.
        if (!arrays_da() || quelle < 0 || quelle >= Team_Globale.anzahl_teams) return 0;
    }
    Manager_Struktur* m = Team_Manager[quelle];
    const char* name = Manager_String(TEAM_MANAGER_NAME, m, nullptr, READ);
    int kopf = Manager_Wert(304, m, 0, READ);
    // The new manager's head is passed one higher than Manager_Wert reports it.
    Manager_Neuer_Mitspieler(ziel, name, kopf + 1);
    // The new manager has been created by now; only the return value differs for these teams on a
    // client.
    if (Netzwerk_Ist_Client() && quelle >= Team_Globale.anzahl_vereinsteams) return 0;
    return 1;
}

// Takes the manager from a team. With behalten set the record survives, and the caller must hold a
// pointer to it beforehand, because the array forgets it here.
void Team_Manager_Entfernen(int team, int behalten)
{
    if (!team_ok(team) || !Team_Manager) return;
    if (Team_Manager[team] && !behalten) W32_Memory_H_Free(Team_Manager[team]);
    Team_Manager[team] = nullptr;
    Team_Fix_Array[team].manager = 0;
}

// Puts ^ub and ^ue around the name of the active team and leaves other texts as they are. "Ulm"
// becomes "^ubUlm^ue". The text grows by six characters in place, so it must lie in a buffer of
// MSG_TEXTPUFFER_GROESSE bytes, the only size checked here.
void Team_Name_Markieren(int team, char* text)
{
    if (!text || team < 0 || team != Team_Globale.aktives_team) return;
    size_t n = std::strlen(text);
    // Scratch buffers hold the longest team name many times over.
    if (n + 7 > static_cast<size_t>(MSG_TEXTPUFFER_GROESSE)) return;
    // Source and target overlap, which memcpy does not allow. The n + 1 bytes include the
    // terminating zero.
    std::memmove(text + 3, text, n + 1);
    std::memcpy(text, "^ub", 3);
    // Four bytes, so the terminating zero is written along with the mark.
    std::memcpy(text + 3 + n, "^ue", 4);
}

// Compares the current name, without regard to case, so a rename through Team_String changes the
// answer.
int Team_Heisst_Deutschland(int team)
{
    if (!team_ok(team)) return 0;
    return strcasecmp(Team_Fix_Array[team].name, "Deutschland") == 0 ? 1 : 0;
}

// Returns the number of teams with the country-name flag. liste may be null for counting only;
// otherwise it needs room for all matches. After Team_Freigeben the count of -1 keeps the loop
// from touching the null arrays.
int Team_Get_Laenderteams(int* liste)
{
    int anzahl = 0;
    for (int t = 0; t < Team_Globale.anzahl_teams; ++t)
        if (Team_Struktur_Array[t].flags & TEAM_FLAG_LANDNAME) {
            if (liste) liste[anzahl] = t;
            ++anzahl;
        }
    return anzahl;
}

// With nur_national 0 the country-name teams are included as well. A team that carries both flags
// is listed once.
int Team_Get_Nationalteams(int* liste, int nur_national)
{
    int anzahl = 0;
    for (int t = 0; t < Team_Globale.anzahl_teams; ++t) {
        int32_t flags = Team_Struktur_Array[t].flags;
        if ((flags & TEAM_FLAG_NATIONALTEAM) || (!nur_national && (flags & TEAM_FLAG_LANDNAME))) {
            if (liste) liste[anzahl] = t;
            ++anzahl;
        }
    }
    return anzahl;
}

int Team_Ist_Reines_Landteam(int team)
{
    if (!team_ok(team)) return 0;
    int32_t flags = Team_Struktur_Array[team].flags;
    return (flags & TEAM_FLAG_LANDNAME) && !(flags & TEAM_FLAG_NATIONALTEAM) ? 1 : 0;
}

// Lists by the bare manager record, so on a server it includes offered clubs that Team_Hat_Manager
// still treats as computer clubs.
int Team_Get_Manager_Teams(int* liste)
{
    int anzahl = 0;
    for (int t = 0; t < Team_Globale.anzahl_teams; ++t)
        if (hat_manager_roh(t)) {
            if (liste) liste[anzahl] = t;
            ++anzahl;
        }
    return anzahl;
}


// Market value in units of 100000, either of one player or, with spieler -1, as the average over
// the team's players that pass the filter. For a given player the team number is ignored. Each
// value is cut down before the average is taken: 190000 and 210000 count as 1 and 2 and average to
// 1, not 2.
int Team_Get_Durchschnitts_Marktwert(int team, int spieler, int filter)
{
    auto wert = [](int sp) {
        return Spieler_Grundwert(sp, Spieler_Wert(SP_HALBSTERN_STAERKE, sp, 0, READ) * 1000, 1) / 100000;
    };
    if (spieler != -1) return wert(spieler);
    if (!team_ok(team)) return 0;
    int groesse = Team_Fix_Array[team].listengroesse;
    std::vector<int> liste(static_cast<size_t>(groesse));
    int n = Teamspieler_Ins_Array(team, liste.data(), groesse, filter);
    // The vector has only groesse places, so a higher count must not be followed.
    if (n > groesse) n = groesse;
    // An empty selection returns 0 here and so never reaches the division by n.
    if (n <= 0) return 0;
    // Summed in 64 bits so that a long list of high values cannot overflow before the division.
    int64_t summe = 0;
    for (int i = 0; i < n; ++i) summe += wert(liste[static_cast<size_t>(i)]);
    return static_cast<int>(summe / n);
}
