// The competitions file: keyword lines fill the records one competition after the
// other; names of other competitions, team lists and pairing lists are collected in
// alias lists and resolved after the last line.
#include "season/wettbewerbconfig.h"
#include "season/wettbewerbconfig_test.h"

#include "club/global.h"
#include "club/team.h"
#include "platform/netzmodus.h"
#include "os/os_text.h"
#include "platform/app.h"
#include "platform/msg.h"
#include "platform/read_config.h"
#include "platform/util.h"
#include "season/kalender.h"
#include "season/spielstand.h"
#include "season/wettbewerb.h"
#include "season/wettbewerb_intern.h"

#include <algorithm>
#include <cstdarg>
#include <cstring>
#include <iterator>
#include <string>
#include <strings.h>
#include <type_traits>

namespace {

using wettbewerb_intern::index_ok;
using wettbewerb_intern::rec;
using wettbewerb_intern::benutzt;

// ---------------------------------------------------------------- the modes

struct Wort {
    // The word looked up first; messages and Wettbewerb_Config_Modus_Name use this spelling.
    const char* deutsch;
    const char* englisch;
};

// Also the number of bits of Wettbewerb_Struktur::modus that a MODUS line can reach, so it has to
// stay below 32.
constexpr int MODI = 22;
// Row 20 only keeps the bit numbers of the rows after it in step. Its words are accepted by the
// reader, but modus() sets no bit for them.
constexpr int MODUS_DUMMY = 20;
// The row number is the bit number: modus() sets 1u << row, so KO_SYSTEM in row 2 gives the value
// 4. Inserting or moving a row shifts the meaning of the bits behind it.
constexpr Wort modi[MODI] = {
    {"RUECKSPIELE", "RETURN_GAMES"},
    {"HEIMRECHT", "HOME_PRIVILEGE"},
    {"KO_SYSTEM", "KO_SYSTEM"},
    {"VERLAENGERUNG", "EXTRATIME"},
    {"AUSWTORE_DOPPELT", "AWAY_GOALS_DOUBLED"},
    {"LOSEN", "TOSS"},
    {"ENGLISCHE_TABELLE", "ENGLISH_TABLE"},
    {"OHNE_SCHIRI", "WITHOUT_REF"},
    {"RUECKSPIEL_SOFORT", "PROMPT_REPLAY"},
    {"AMATEUR_HEIMRECHT", "AMATEUR_HOME_PRIVILEGE"},
    {"SUDDEN_DEATH", "SUDDEN_DEATH"},
    {"ELFMETERSCHIESSEN", "PENALTY_SHOOTOUT"},
    {"AUSRICHTER_DABEI", "HOST_QUALIFYING"},
    {"EINNAHMEN_TEILEN", "SHARE_INCOME"},
    {"SPIELE_PRO_SPIELTAG_VARIABEL", "GAMES_PER_MATCHDAY_VARIABLE"},
    {"SCHIRI_NICHT_AUS_TEAMLAND", "REF_NOT_TEAM_NATIONAL"},
    {"QUALIFIKANTEN_AUS_LIGABAUM", "QUALIFIERS_EX_LEAGUETREE"},
    {"GELBSPERRE_ZUSAMMENZAEHLEN", "TOTAL_YELLOW_BANS"},
    {"WIEDERHOLUNGSSPIEL", "MATCH_REPLAY"},
    {"ENGLISCHE_GELBSPERRE", "ENGLISH_YELLOW_BAN"},
    {"dummy", "REPLAY_IF_DRAW"},
    {"NUR_ERSTE_RUNDE_LOSEN", "TOSS_ONLY_FIRST_ROUND"},
};

// ---------------------------------------------------------------- messages

constexpr const char* MELDUNG_100 = "[%d] Syntax-Error in wettbewerb.cfg:\n - (100) Unbekannter Modus (%s)\n\n";
constexpr const char* MELDUNG_101 = "[%d] Syntax-Error in wettbewerb.cfg:\n - (101) Unbekannter Befehl (%s)\n\n";
// Given when NEUER_WETTBEWERB follows a record that had no IDENTIFIKATION line; the number is the
// line of that new keyword.
constexpr const char* MELDUNG_102 =
    "[%d] Syntax-Error in wettbewerb.cfg:\n - (102) Identifikation fue Wettbewerb fehlt \n\n";
// Goes to the log only, from reste(), for a text that no step of the resolving has used up.
constexpr const char* MELDUNG_200 = "- (200) unbekannt (%s)\n\n";
constexpr const char* MELDUNG_201 = "\nWarning in wettbewerb.cfg:\n - (201) Zuviele Spieltage angegeben (%s)\n\n";
constexpr const char* MELDUNG_202 = "[%d] Warning in wettbewerb.cfg:\n - (202) Zu viele Quali_Laender (max.%d)";
constexpr const char* MELDUNG_204 =
    "Warning in wettbewerb.cfg:\n - (204) Wettbewerb-Konfiguration neuer als Programmversion (%d)\n\n";
// Lists and values beyond what a record holds, and teams that cannot take part: the
// surplus is left out and the file's author is told.
constexpr const char* MELDUNG_205 =
    "Warning in wettbewerb.cfg:\n - (205) %s in %s: mehr als %d %s, der Rest wird ignoriert\n\n";
// The same text with the line number in front, for handlers that run while the line is being read.
// The form without it serves the resolving after the last line, when the line of origin is no
// longer known.
constexpr const char* MELDUNG_205_ZEILE =
    "[%d] Warning in wettbewerb.cfg:\n - (205) %s in %s: mehr als %d %s, der Rest wird ignoriert\n\n";
constexpr const char* MELDUNG_206 =
    "Warning in wettbewerb.cfg:\n - (206) Team %d ist kein Verein und spielt nicht mit (%s in %s)\n\n";
constexpr const char* MELDUNG_206_ZEILE =
    "[%d] Warning in wettbewerb.cfg:\n - (206) Team %d ist kein Verein und spielt nicht mit (%s in %s)\n\n";

// The set being read, for the damage reports of its lines.
int lese_satz = 0;
// Set once this reading found damage (a line it cannot take, a name the alias file does
// not define): the start ends on it.
bool lese_schaden = false;

// Two sources count as damage: a line reported through syntax_schaden and a "#name" the alias file
// lacks. The second can still appear while the lists are resolved, so an answer taken before that
// is not final.
bool beschaedigt() { return lese_schaden || Read_Config_Get_Alias_Status() != READ_CONFIG_ALIAS_OK; }

// A message of the reading. Once a name of the alias file was missing, every team it
// should have named comes out as the same wrong number, and the warnings that follow
// (teams that are no clubs, a team twice in a round, ...) would come by the hundred:
// they go to the log, and the start ends on the missing names.
__attribute__((format(printf, 1, 2))) void melden(const char* format, ...)
{
    va_list ap;
    va_start(ap, format);
    // The text is formatted before the choice below, so both ways out get the finished string; it
    // is passed on through "%s" so that a percent sign in a competition's name is not read as a
    // format.
    const char* text = Msg_VFormat(format, ap);
    va_end(ap);
    if (Read_Config_Get_Alias_Status() != READ_CONFIG_ALIAS_OK)
        Msg_Debug("%s", text);
    else
        Util_Message("%s", text);
}

// Reports a line that cannot be taken and marks the whole reading as damaged. The reading itself
// goes on, so one run can report several bad lines, but the checksum test and the settings cache
// are skipped at the end.
void syntax_schaden(int zeile_nr, const char* was, const char* text)
{
    Read_Config_Schaden(READ_CONFIG_WETTBEWERB, lese_satz, 0, "ist beschädigt (Zeile %d: %s \"%s\")"_cp, zeile_nr, was,
                        Read_Config_Zitat(text));
    lese_schaden = true;
}

// Takes the name, then the QUALIWOCHE, then the STARTWOCHE, in that order.
const char* meldung_203() { return "Warning in wettbewerb.cfg:\n\r - (203) Im Wettbewerb %s ist die Variable Qualiwoche(%d) größer als die Startwoche(%d)."_cp; }
// The %u is the sum that Read_Config_Check_Checksum writes into its argument.
const char* meldung_pruefsumme()
{
    return "Die Wettbewerb-Konfigurationsdatei entspricht nicht dem Urzustand. Dies kann einen fehlerhaften "
           "Programmablauf verursachen.^lUm diese Warnung abzuschalten, tragen Sie bitte die Checksumme '%u' ein."_cp;
}

// ---------------------------------------------------------------- helpers

// Keywords, modes and names compare without regard to the case of ASCII letters.
bool gleich(const char* a, const char* b) { return strcasecmp(a, b) == 0; }

// The entry of a table of German and English words: the German ones first.
template <typename T> int in_tabelle(const char* text, const T* tabelle, int n)
{
    // The German column is searched to its end before the English one, so a word that is German in
    // one row and English in another finds the German row. A word in neither column gives -1.
    for (int i = 0; i < n; ++i)
        if (gleich(text, tabelle[i].deutsch)) return i;
    for (int i = 0; i < n; ++i)
        if (gleich(text, tabelle[i].englisch)) return i;
    return -1;
}

// Cuts to max characters or to the size of the field, whichever is smaller, and sets the closing
// zero in either case. With max 10 a text of 14 characters keeps its first 10; the text itself
// must not be null.
template <size_t N> void kopieren(char (&ziel)[N], const char* text, size_t max)
{
    size_t n = std::min(std::strlen(text), std::min(max, N - 1));
    std::memcpy(ziel, text, n);
    ziel[n] = 0;
}

// For messages: an index outside the records gives an empty name instead of a read past the table.
const char* name_von(int i) { return index_ok(i) ? rec(i).name : ""; }

// A team number that can take part: a team of the world (once the teams are loaded),
// never the transfer market.
bool teilnehmer_ok(int team)
{
    if (team <= 0) return false;
    return Team_Globale.anzahl_teams <= 0 || team < Team_Globale.anzahl_teams;
}

// ---------------------------------------------------------------- alias lists

Liste_Element koepfe[WETTBEWERB_ALIAS_LISTEN];
// The element entered last in each list, passed to Liste_Insert as the place to go on from. It has
// to be set back to null when its element is deleted, or the next entry would hang on freed
// memory.
Liste_Element* letzte[WETTBEWERB_ALIAS_LISTEN];

// Gives an empty text for a missing element or one without data, so callers can compare without
// testing for null.
const char* text_von(Liste_Element* e) { return e && e->data ? static_cast<const char*>(e->data) : ""; }
// Marks an entry as used up by shortening its text to nothing. The element stays in the list, so a
// loop standing on it can go on, and reste() passes over it.
void leeren(Liste_Element* e)
{
    if (e && e->data) static_cast<char*>(e->data)[0] = 0;
}

// The values of a comma list, read by the configuration reader so that numbers may be
// written as "#name" of the alias file. f(e, value text) for value e = 0, 1, ...
template <typename F> int werte(const char* text, F f)
{
    // Opens the text as a block of its own while the competitions file is still open, so the block
    // has to be closed again before returning. Inside f, Read_Config_Get_Int reads the value just
    // fetched. The result is the number of values seen, including those f turned down; an empty
    // text or a block that does not open gives 0.
    const int n = static_cast<int>(std::strlen(text));
    if (n == 0 || !Read_Config_Open_MemBlock(text, n, READ_CONFIG_WETTBEWERB, -1, -1)) return 0;
    int e = 0;
    for (;; ++e) {
        const char* wert = Read_Config_Next_Entry(",", false);
        // The first empty entry ends the list.
        if (!*wert) break;
        f(e, wert);
    }
    Read_Config_Close();
    return e;
}

// Numbers the SUPER_ART names in the order of their first appearance and writes the number into
// each record that carries the name. Names A, B, A for the records 0, 1, 2 give the families 0, 1,
// 0. The names themselves move to the list of families, with the family number as key.
void familien()
{
    Liste_Element* kopf = &koepfe[WETTBEWERB_ALIAS_SUPER_ART];
    for (int j = 0;; ++j) {
        // Each round removes the first element and its equals, so the list shrinks until it is
        // empty and the loop ends.
        Liste_Element* erstes = Liste_First_Element(kopf);
        if (!erstes) break;
        char text[WETTBEWERB_ALIAS_KURZ + 1];
        kopieren(text, text_von(erstes), WETTBEWERB_ALIAS_KURZ);
        if (index_ok(erstes->key)) rec(erstes->key).familie = j;
        for (Liste_Element* e = erstes->next; e;) {
            // Fetched before the comparison, since e may be deleted below and its next pointer
            // would be gone with it.
            Liste_Element* weiter = e->next;
            if (gleich(text_von(e), text)) {
                if (index_ok(e->key)) rec(e->key).familie = j;
                Liste_Delete_Element(kopf, e);
            }
            e = weiter;
        }
        Wettbewerb_Alias_Eintragen(text, WETTBEWERB_ALIAS_FAMILIEN, j);
        // Deleted last, because its text and key are needed until the whole family is numbered.
        Liste_Delete_Element(kopf, erstes);
    }
    // The list is empty now, and the element remembered here was deleted with it.
    letzte[WETTBEWERB_ALIAS_SUPER_ART] = nullptr;
}

// For surplus found while resolving. wort is the keyword, r the record, max the limit that was
// kept and einheit what is counted.
void zu_viele(const char* wort, int r, int max, const char* einheit)
{
    melden(MELDUNG_205, wort, name_von(r), max, einheit);
}

void kein_verein(int team, const char* wort, int r) { melden(MELDUNG_206, team, wort, name_von(r)); }

// The number lists are taken over once, in the pass of the first identification.
void quali_fuer(Liste_Element* e, const char* a, int f, bool erster)
{
    // Runs once per identification: a is the name of competition f, and wherever the list of
    // record r holds that name, f is written at the same position. If the second QUALI_FUER line
    // of a record reads "X,Y" and Y is competition 7, the pass for Y sets quali_ziele[1][1] = 7.
    // The text is not emptied, because the passes for the other names still have to read it.
    const int r = e->key;
    Wettbewerb_Struktur& w = rec(r);
    // The row of this line. It comes out the same in every pass because referenzen() sets the
    // counter back to 0 before each one.
    const int k = w.anzahl_quali_listen;
    const int n = werte(text_von(e), [&](int p, const char* wert) {
        if (k < WETTBEWERB_QUALI_LISTEN && p < WETTBEWERB_MAX_TEAMS && gleich(wert, a)) w.quali_ziele[k][p] = f;
    });
    // Only rows that fit are counted. The warnings are tied to the first pass, otherwise each
    // would come once per identification.
    if (k < WETTBEWERB_QUALI_LISTEN) {
        ++w.anzahl_quali_listen;
        if (erster && n > WETTBEWERB_MAX_TEAMS) zu_viele("QUALI_FUER", r, WETTBEWERB_MAX_TEAMS, "Werte");
    } else if (erster) {
        zu_viele("QUALI_FUER", r, WETTBEWERB_QUALI_LISTEN, "Zeilen");
    }
}

// One line fills one row of up to three numbers; further lines of the same record take the next
// rows.
void auffuellen(Liste_Element* e)
{
    const int r = e->key;
    Wettbewerb_Struktur& w = rec(r);
    const int zeile = w.anzahl_auffuellen;
    if (zeile >= WETTBEWERB_AUFFUELLEN) {
        zu_viele("AUFFUELL_MIT_TEAMS", r, WETTBEWERB_AUFFUELLEN, "Zeilen");
    } else {
        bool zuviel = false;
        werte(text_von(e), [&](int i, const char*) {
            // The row is cleared with its first value, so a short line leaves zeros instead of old
            // contents: "5,9" gives 5, 9, 0.
            if (i == 0) w.auffuellen[zeile][0] = w.auffuellen[zeile][1] = w.auffuellen[zeile][2] = 0;
            if (i < 3) w.auffuellen[zeile][i] = static_cast<int16_t>(Read_Config_Get_Int());
            else zuviel = true;
        });
        if (zuviel) zu_viele("AUFFUELL_MIT_TEAMS", r, 3, "Werte");
        ++w.anzahl_auffuellen;
    }
    leeren(e);
}

// Enters the teams of the list in file order, both as entrants and as the starting order, with -1
// as their origin.
void startteilnehmer(Liste_Element* e)
{
    const int r = e->key;
    Wettbewerb_Struktur& w = rec(r);
    // Counts the accepted teams only, so a refused number leaves no gap: "12,0,15" puts 12 at
    // position 0 and 15 at position 1.
    int p = 0;
    bool zuviel = false;
    werte(text_von(e), [&](int, const char*) {
        const int team = Read_Config_Get_Int();
        if (!teilnehmer_ok(team)) {
            kein_verein(team, "STARTTEILNEHMER", r);
            return;
        }
        // Both limits are needed: the number of teams the record asks for and the size of its
        // arrays. TEAMS may stand after STARTTEILNEHMER in the file, as this runs only after the
        // last line.
        if (w.anzahl_teilnehmer >= w.teams || p >= WETTBEWERB_MAX_TEAMS) {
            zuviel = true;
            return;
        }
        w.anzahl_teilnehmer = p + 1;
        w.teilnehmer[p] = w.reihenfolge[p] = static_cast<int16_t>(team);
        w.herkunft[p] = -1;
        ++p;
    });
    if (zuviel) zu_viele("STARTTEILNEHMER", r, w.teams, "Teams");
    leeren(e);
}

// Appends the values to one flat list of bytes. The counter lives in the record, so a second line
// goes on behind the first instead of replacing it.
void wer_gegen_wen(Liste_Element* e)
{
    const int r = e->key;
    Wettbewerb_Struktur& w = rec(r);
    bool zuviel = false;
    werte(text_von(e), [&](int, const char*) {
        const int wert = Read_Config_Get_Int();
        if (w.anzahl_paarungen < WETTBEWERB_PAARUNGEN) w.paarungen[w.anzahl_paarungen++] = static_cast<uint8_t>(wert);
        else zuviel = true;
    });
    if (zuviel) zu_viele("WER_GEGEN_WEN", r, WETTBEWERB_PAARUNGEN, "Werte");
    leeren(e);
}

// One line fills one row of two numbers; a missing second number stays 0.
void quali_land(Liste_Element* e)
{
    const int r = e->key;
    Wettbewerb_Struktur& w = rec(r);
    // Taken before the values are read and raised only after them, so that both numbers of a line
    // land in the same row.
    const int zeile = w.anzahl_quali_land;
    bool zuviel = false;
    werte(text_von(e), [&](int i, const char*) {
        if (zeile >= WETTBEWERB_QUALI_LAENDER) {
            melden(MELDUNG_202, Read_Config_Get_Line(), WETTBEWERB_QUALI_LAENDER);
            return;
        }
        if (i == 0) w.quali_land[zeile][0] = w.quali_land[zeile][1] = 0;
        if (i < 2) w.quali_land[zeile][i] = static_cast<int16_t>(Read_Config_Get_Int());
        else zuviel = true;
    });
    if (zuviel) zu_viele("QUALI_LAND", r, 2, "Werte");
    if (zeile < WETTBEWERB_QUALI_LAENDER) ++w.anzahl_quali_land;
    leeren(e);
}

// Sets one link of the record behind e, if the name stored there is a, the name of competition f.
// The caller has checked f and e->key against the record table.
void verweis(int liste, Liste_Element* e, const char* a, int f)
{
    if (!gleich(text_von(e), a)) return;
    Wettbewerb_Struktur& w = rec(e->key);
    switch (liste) {
    case WETTBEWERB_ALIAS_VISUELL_NACHFOLGER: w.visuell_nachfolger = f; break;
    case WETTBEWERB_ALIAS_NACHFOLGERUNDE: w.naechste_runde = f; break;
    case WETTBEWERB_ALIAS_PARALLELGRUPPE:
        w.naechste_gruppe = f;
        // The first link founds the set: with record 2 naming record 5, both get visuell_parallel
        // = 5.
        if (w.visuell_parallel == -1) w.visuell_parallel = rec(f).visuell_parallel = f;
        break;
    case WETTBEWERB_ALIAS_VISUELL_PARALLEL:
        // A record already in a set hands that set's number on: if record 2 is in set 5 and names
        // record 8, record 8 gets 5 as well, not 8.
        if (w.visuell_parallel == -1) w.visuell_parallel = rec(f).visuell_parallel = f;
        else rec(f).visuell_parallel = w.visuell_parallel;
        break;
    default: break;
    }
    // An emptied name no longer matches in the later passes, so of two competitions with the same
    // identification the one entered first gets the link.
    leeren(e);
}

// One pass per identification over all the lists to be resolved. Links and QUALI_FUER values are
// compared with the name of the pass; the number lists do not depend on a name and are read in the
// first pass alone. Without any identification nothing here is resolved.
void referenzen()
{
    Liste_Element* erste = Liste_First_Element(&koepfe[WETTBEWERB_ALIAS_IDENTIFIKATION]);
    for (Liste_Element* id = erste; id; id = id->next) {
        const int f = id->key;
        if (!index_ok(f)) continue;
        char a[WETTBEWERB_ALIAS_KURZ + 1];
        kopieren(a, text_von(id), WETTBEWERB_ALIAS_KURZ);
        const bool erster = id == erste;
        // quali_fuer() counts its rows anew in each pass; the count left by the last pass is the
        // one the record keeps.
        for (int i = 0; i < WETTBEWERB_ANZAHL; ++i) rec(i).anzahl_quali_listen = 0;
        for (int liste = WETTBEWERB_ALIAS_QUALI_FUER; liste <= 11; ++liste) {
            for (Liste_Element* e = koepfe[liste].next; e; e = e->next) {
                // Entries may carry a key that is no record; rec() is reached only after this
                // test.
                if (!index_ok(e->key)) continue;
                switch (liste) {
                case WETTBEWERB_ALIAS_QUALI_FUER: quali_fuer(e, a, f, erster); break;
                case WETTBEWERB_ALIAS_AUFFUELLEN:
                    if (erster) auffuellen(e);
                    break;
                case WETTBEWERB_ALIAS_STARTTEILNEHMER:
                    if (erster) startteilnehmer(e);
                    break;
                case WETTBEWERB_ALIAS_WER_GEGEN_WEN:
                    if (erster) wer_gegen_wen(e);
                    break;
                case WETTBEWERB_ALIAS_QUALI_LAND:
                    if (erster) quali_land(e);
                    break;
                case WETTBEWERB_ALIAS_VISUELL_NACHFOLGER:
                case WETTBEWERB_ALIAS_NACHFOLGERUNDE:
                case WETTBEWERB_ALIAS_PARALLELGRUPPE:
                case WETTBEWERB_ALIAS_VISUELL_PARALLEL: verweis(liste, e, a, f); break;
                default: break;
                }
            }
        }
    }
}

// Run after referenzen(): what still has a text here named a competition that no identification
// matched. It is only logged, and the link keeps its earlier value.
void reste()
{
    for (int liste = WETTBEWERB_ALIAS_AUFFUELLEN; liste <= 11; ++liste)
        for (Liste_Element* e = koepfe[liste].next; e; e = e->next)
            if (*text_von(e)) Msg_Debug(MELDUNG_200, text_von(e));
}

// Works out what follows from the lines of each record in use: number of matches, matchdays and
// the backward links. It needs the forward links that referenzen() has set.
void ableiten()
{
    for (int i = 0; i < WETTBEWERB_ANZAHL; ++i) {
        if (!benutzt(i)) continue;
        Wettbewerb_Struktur& w = rec(i);
        const bool ko = (w.modus & WETTBEWERB_KO_SYSTEM) != 0;
        // A cup tie with return games needs two matches at least; a higher BEST_OF_X is left
        // alone.
        if (ko && (w.modus & WETTBEWERB_RUECKSPIELE) && w.best_of < 2) w.best_of = 2;
        int m = 0;
        if (!ko) {
            // A league plays everybody twice, and an odd number is rounded up because one team is
            // free on each matchday: 18 teams give 18 * 2 - 2 = 34, and 17 teams give 34 too.
            m = (w.teams + (w.teams % 2)) * 2 - 2;
        } else {
            // A cup needs one round per halving: 16 teams give 8, 4, 2, 1 and so 4 rounds. The
            // division drops the remainder, so 20 teams come to 4 as well.
            for (int t = w.teams; t > 1; t /= 2) ++m;
        }
        // -1 stands for a record whose matchdays were not set; a SPIELTAGE line cannot produce it,
        // as its range starts at 0.
        if (w.spieltage == -1) w.spieltage = m;
        // Only cups are cut back, since no opponents are left after the last halving: 16 teams
        // with SPIELTAGE 6 end at 4. A league may have more matchdays than the double round.
        if (ko && m < w.spieltage) {
            melden(MELDUNG_201, w.name);
            w.spieltage = m;
        }
        // The way back is entered only while it is empty, so if several records name the same
        // successor, the one with the lowest index becomes its predecessor. The same holds for
        // vorige_runde below.
        if (index_ok(w.visuell_nachfolger) && rec(w.visuell_nachfolger).visuell_vorgaenger == -1)
            rec(w.visuell_nachfolger).visuell_vorgaenger = i;
        if (w.visuell_parallel != -1)
            for (int j = 0; j < WETTBEWERB_ANZAHL; ++j)
                if (rec(j).visuell_parallel == w.visuell_parallel) rec(j).visuell_vorgaenger = w.visuell_vorgaenger;
        if (index_ok(w.naechste_runde) && rec(w.naechste_runde).vorige_runde == -1) rec(w.naechste_runde).vorige_runde = i;
    }
}

// Carries the previous round from the first group of a chain to the groups behind it. It has to
// follow ableiten(), which sets vorige_runde.
void gruppenketten()
{
    for (int j = 0; j < WETTBEWERB_ANZAHL; ++j) {
        if (!benutzt(j)) continue;
        const int vorige = rec(j).vorige_runde;
        // A chain that runs back into itself ends after every record was visited once.
        for (int a = j, schritte = 0; schritte < WETTBEWERB_ANZAHL; ++schritte) {
            const int b = rec(a).naechste_gruppe;
            if (!index_ok(b)) break;
            // With the chain 4, 5, 6 and round 2 before record 4, the records 5 and 6 also get
            // vorige_runde 2, and their vorige_gruppe becomes 4 and 5. It does not matter whether
            // a later group is visited first: the walk from the head of the chain overwrites what
            // that visit set.
            rec(b).vorige_runde = vorige;
            rec(b).vorige_gruppe = a;
            a = b;
        }
    }
}

// Looks for each entrant a second time in the hierarchy its competition belongs to, level by level
// from the top and sideways within a level. A find is only reported; both entries stay.
void doppelte()
{
    for (int p = 0; p < WETTBEWERB_ANZAHL; ++p) {
        if (!benutzt(p)) continue;
        for (int q = 0; q < rec(p).anzahl_teilnehmer && q < WETTBEWERB_MAX_TEAMS; ++q) {
            const int team = rec(p).teilnehmer[q];
            bool gefunden = false;
            // The walk speaks in ids, not in record indices. Its position is held by the hierarchy
            // functions themselves, which take no argument for the next step, so no second walk
            // may start inside this one.
            int ebene = Wettbewerb_Hierarchie_Spitze(rec(p).id);
            // The counters n and m bound the walk to the number of records, so links that form a
            // circle cannot keep it running.
            for (int n = 0; ebene != -1 && !gefunden && n < WETTBEWERB_ANZAHL; ++n) {
                for (int c = Visuell_Horizontal(ebene), m = 0; c != -1 && !gefunden && m < WETTBEWERB_ANZAHL;
                     c = Hierarchien(), ++m) {
                    const int ci = Wettbewerb_Index(c);
                    if (ci < 0) continue;
                    // The entry being checked is itself met on the way and must not count; the
                    // same team at another position of the same competition does.
                    for (int k = 0; k < rec(ci).anzahl_teilnehmer && k < WETTBEWERB_MAX_TEAMS; ++k)
                        if (rec(ci).teilnehmer[k] == team && (ci != p || k != q)) gefunden = true;
                }
                ebene = Wettbewerb_Hierarchie_Naechste();
            }
            if (gefunden) melden("Team %d doppelt in Wettbewerb %s", team, rec(p).name);
        }
    }
}

// ---------------------------------------------------------------- the reader

int letzter_satz = -1;

struct Leser_Zustand {
    // Index of the record the lines go to. It is not the id: that comes from id_zaehler.
    int aktuell = 0;
    // Still true until the first NEUER_WETTBEWERB, which opens record 0 and therefore must not
    // move on.
    bool erster = true;
    // True until the current record has its IDENTIFIKATION; tested when the next record begins.
    bool ohne_id = true;
    // Runs on through the whole file, so the ids rise in the order of the identifications.
    int id_zaehler = WETTBEWERB_ERSTE_ID;
    // Next free place in rundentext, back to 0 with each new record.
    int runde = 0;
};

int wert(int von, int bis, int ersatz = -1) { return Util_Clamp(Read_Config_Get_Int(), von, bis, ersatz); }

// Only warns about a list that is too long; the cutting is done by Wettbewerb_Alias_Eintragen,
// which gets the full text.
void liste_eintragen(int liste, int index, const char* wort)
{
    const char* text = Read_Config_Get_Value();
    if (std::strlen(text) > static_cast<size_t>(WETTBEWERB_ALIAS_LANG))
        melden(MELDUNG_205_ZEILE, Read_Config_Get_Line(), wort, name_von(index), WETTBEWERB_ALIAS_LANG,
                     "Zeichen");
    Wettbewerb_Alias_Eintragen(text, liste, index);
}

// One keyword line of the current record: the record, its value as text, the line's
// number and the keyword as the messages name it.
struct Zeile {
    Leser_Zustand& z;
    Wettbewerb_Struktur& w;
    const char* text;
    int nr;
    // The German form, even if the line used the English keyword.
    const char* wort;
};

// A number into its field, taken into its range (a value outside becomes the bound it
// crossed, or the replacement where one is given).
template <auto Feld, int Von, int Bis, int Ersatz = -1> void zahl(Zeile& l)
{
    // The field's own type decides the cast, so one template serves wide and narrow fields. The
    // range given in the table must fit the field, because the cast would drop the excess without
    // a word.
    auto& feld = l.w.*Feld;
    feld = static_cast<std::remove_reference_t<decltype(feld)>>(wert(Von, Bis, Ersatz));
}

// The first characters of the value into a text field.
template <auto Feld, size_t Max> void textfeld(Zeile& l) { kopieren(l.w.*Feld, l.text, Max); }

// A name of another competition or of a family, resolved after the last line.
template <int Liste> void aliasname(Zeile& l) { Wettbewerb_Alias_Eintragen(l.text, Liste, l.z.aktuell); }

// A list of values, split after the last line.
template <int Liste> void werteliste(Zeile& l) { liste_eintragen(Liste, l.z.aktuell, l.wort); }

// For a keyword that is known but has no effect. It needs a function of its own, since an empty
// pointer in the table means the start of a new record.
void ignorieren(Zeile&) {}

// Only the first identification of a record counts.
void identifikation(Zeile& l)
{
    if (!l.z.ohne_id) return;
    // The key is the record's index; referenzen() later takes it as the target of each link that
    // uses this name.
    Wettbewerb_Alias_Eintragen(l.text, WETTBEWERB_ALIAS_IDENTIFIKATION, l.z.aktuell);
    l.w.id = l.z.id_zaehler++;
    kopieren(l.w.alias, l.text, 10);
    l.z.ohne_id = false;
}

// Stores the position 0 to 6 of the matching day name. A word that matches none leaves the
// record's weekday as it was.
void wochentag(Zeile& l)
{
    for (int i = 0; i < 7; ++i) {
        const char* tag = Kalender_Wochentag_Text(i);
        if (tag && *tag && gleich(l.text, tag)) {
            l.w.wochentag = i;
            return;
        }
    }
}

void teams(Zeile& l)
{
    // Read with the wider bound 255 first, so that a number above the limit is noticed and
    // reported: 200 gives a message and then 128.
    int n = wert(2, 255);
    // The entry lists of a record hold 128 teams.
    if (n > WETTBEWERB_MAX_TEAMS) {
        melden(MELDUNG_205_ZEILE, l.nr, l.wort, l.w.name, WETTBEWERB_MAX_TEAMS, "Teams");
        n = WETTBEWERB_MAX_TEAMS;
    }
    l.w.teams = l.w.anzahl_teams = n;
}

void weiterkommen(Zeile& l)
{
    const int n = wert(0, 255);
    // -1 marks a free place, and each line takes the first one. As the values read start at 0, a
    // filled place cannot be mistaken for a free one.
    int32_t* frei = std::find(std::begin(l.w.weiterkommen), std::end(l.w.weiterkommen), -1);
    if (frei != std::end(l.w.weiterkommen)) *frei = n;
    else melden(MELDUNG_205_ZEILE, l.nr, l.wort, l.w.name, WETTBEWERB_WEITERKOMMEN, "Zeilen");
}

void sieger(Zeile& l)
{
    const int team = wert(0, 65535);
    // Kept even if the number is refused below; the test only decides whether the team also joins
    // the order of the entrants.
    l.w.sieger = team;
    if (!teilnehmer_ok(team)) melden(MELDUNG_206_ZEILE, l.nr, team, l.wort, l.w.name);
    else if (l.w.anzahl_teilnehmer < WETTBEWERB_MAX_TEAMS)
        l.w.reihenfolge[l.w.anzahl_teilnehmer++] = static_cast<int16_t>(team);
}

// Both the warning and the damage mark: a word the tables do not know ends up stopping the start,
// unlike a surplus value, which is only left out.
void unbekannter_modus(const Zeile& l)
{
    melden(MELDUNG_100, l.nr, l.text);
    syntax_schaden(l.nr, "unbekannter Modus", l.text);
}

void modus(Zeile& l)
{
    const int m = in_tabelle(l.text, modi, MODI);
    if (m < 0) {
        unbekannter_modus(l);
    } else if (m != MODUS_DUMMY) {
        // Several MODUS lines add up; none takes a bit away.
        l.w.modus |= 1u << m;
        // Cup rounds and qualifiers from the league tree bring the penalty shootout with them. The
        // test looks at the bits gathered so far, so the order of the MODUS lines does not matter.
        if (l.w.modus & (WETTBEWERB_KO_SYSTEM | WETTBEWERB_QUALI_AUS_LIGABAUM)) l.w.modus |= WETTBEWERB_ELFMETERSCHIESSEN;
    }
}

// The range starts at the record's value: a later line can only raise it.
void best_of(Zeile& l) { l.w.best_of = wert(l.w.best_of, 20); }

void ausrichter(Zeile& l)
{
    // A host that takes part must be a club or a national team, never the market.
    const int team = wert(-1, 999);
    // 0 is reported and the earlier host stays; -1 passes as a value.
    if (team == 0) melden(MELDUNG_206_ZEILE, l.nr, team, l.wort, l.w.name);
    else l.w.ausrichter = team;
}

// The names of the matchdays, one after the other.
void rundentext(Zeile& l)
{
    // The row of the word is stored, not the text itself.
    const int art = in_tabelle(l.text, Wettbewerb_Rundenarten, WETTBEWERB_RUNDENARTEN);
    if (art < 0) unbekannter_modus(l);
    else if (l.z.runde < WETTBEWERB_RUNDENTEXTE) l.w.rundentext[l.z.runde++] = art;
    else melden(MELDUNG_205_ZEILE, l.nr, l.wort, l.w.name, WETTBEWERB_RUNDENTEXTE, "Spieltage");
}

void pokal_praemie(Zeile& l)
{
    // A line can only switch the bonus on: 0 leaves the record as it is.
    if (Read_Config_Get_Int()) l.w.pokal_praemie = 1;
}

void version(Zeile& l)
{
    if (Read_Config_Get_Int() > WETTBEWERB_CONFIG_VERSION) melden(MELDUNG_204, l.nr);
}

void quali_aus_ligabaum(Zeile& l)
{
    const int n = wert(0, 255);
    // 0 counts as no entry and keeps the value the record had.
    if (n != 0) l.w.quali_aus_ligabaum = static_cast<uint8_t>(n);
}

void kontinent(Zeile& l)
{
    // Set first, so a name that no continent bears gives continent 0 and not an earlier value.
    l.w.kontinent = 0;
    // Bounded by the table and by the number in use; entries without a name are passed over, so an
    // empty value cannot match one.
    for (int i = 0; i < GLOBAL_MAX_KONTINENTE && i < Global_Kontinent_Anzahl; ++i)
        if (Global_Kontinent[i].name[0] && gleich(l.text, Global_Kontinent[i].name)) {
            l.w.kontinent = static_cast<uint8_t>(i);
            return;
        }
}

using W = Wettbewerb_Struktur;

// A new keyword needs only a row here with a handler of the common form; the main loop does not
// know the single keywords.
struct Schluessel {
    const char* deutsch;
    const char* englisch;
    void (*lesen)(Zeile&); // none for NEUER_WETTBEWERB, which starts the next record
};

// Every keyword of the file in both languages, and what its line does to the record.
constexpr Schluessel SCHLUESSEL[] = {
    {"IDENTIFIKATION", "IDENTIFICATION", identifikation},
    {"SUPER_ART", "SUPER_ART", aliasname<WETTBEWERB_ALIAS_SUPER_ART>},
    {"WOCHENTAG", "WEEKDAY", wochentag},
    {"QUOTE_WOCHENTAG", "QUOTE_WEEKDAY", zahl<&W::quote_wochentag, 10, 100, 100>},
    {"STARTWOCHE", "START_WEEK", zahl<&W::startwoche, 0, 51>},
    {"ENDWOCHE", "END_WEEK", zahl<&W::endwoche, 0, 51>},
    {"SPIELFREI_START", "FIXTUREFREE_START", zahl<&W::spielfrei_start, 0, 51>},
    {"SPIELFREI_ENDE", "FIXTUREFREE_END", zahl<&W::spielfrei_ende, 0, 51>},
    {"TEAMS", "TEAMS", teams},
    {"SPIELTAGE", "FIXTURE_DAYS", zahl<&W::spieltage, 0, WETTBEWERB_RUNDENTEXTE>},
    {"ANZ_PARALLEL_GRUPPEN", "NO_PARALLEL_GROUPS", zahl<&W::parallelgruppen, 1, 20>},
    {"WEITERKOMM_ANZ", "CONTENDERS", weiterkommen},
    {"QUALI_FUER", "QUALI_FOR", werteliste<WETTBEWERB_ALIAS_QUALI_FUER>},
    {"WECHSEL_IN", "SUBSTITUTE_IN", ignorieren},
    {"SIEGER", "WINNER", sieger},
    {"MODUS", "MODE", modus},
    {"VISUELL_NACHFOLGER", "VISUAL_SUCCESSOR", aliasname<WETTBEWERB_ALIAS_VISUELL_NACHFOLGER>},
    {"NAME", "NAME", textfeld<&W::name, 24>},
    {"NEUER_WETTBEWERB", "NEW_COMPETITION", nullptr},
    {"NACHFOLGERUNDE", "NEXT_ROUND", aliasname<WETTBEWERB_ALIAS_NACHFOLGERUNDE>},
    {"BEST_OF_X", "BEST_OF_X", best_of},
    {"PARALLELGRUPPE", "PARALLEL_GROUPS", aliasname<WETTBEWERB_ALIAS_PARALLELGRUPPE>},
    {"STARTTEILNEHMER", "START", werteliste<WETTBEWERB_ALIAS_STARTTEILNEHMER>},
    {"HALBZEIT_LAENGE", "HALFTIME_PERIOD", zahl<&W::halbzeit_laenge, 1, 255>},
    {"HALBZEIT_LAENGE_VERL", "HALFTIME_PERIOD_EXT.", zahl<&W::halbzeit_laenge_verl, 1, 255>},
    {"ANZ_HALBZEITEN", "ANZ_HALFTIMES", zahl<&W::halbzeiten, 1, 255>},
    {"ANZ_HALBZEITEN_VERL", "ANZ_HALFTIMES_EXT.", zahl<&W::halbzeiten_verl, 1, 255>},
    {"GOLDEN_GOAL", "GOLDEN_GOAL", zahl<&W::golden_goal, 0, 1>},
    {"ALLE_X_JAHRE", "EVERY_X_YEARS", zahl<&W::alle_x_jahre, 1, 255>},
    {"STARTJAHR", "STARTYEAR", zahl<&W::startjahr, 0, 255>},
    {"AUFFUELL_MIT_TEAMS", "FILLUP_WITH_TEAMS", werteliste<WETTBEWERB_ALIAS_AUFFUELLEN>},
    {"LAND", "LAND", zahl<&W::land, 0, 65535>},
    {"BASISLIGA", "BASE_LEAGUE", zahl<&W::basisliga, 0, 1>},
    {"MEHRMALS_PRO_JAHR", "REPEATS_PER_YEAR", zahl<&W::mehrmals_pro_jahr, 0, 1>},
    {"QUALIFIKANTEN_MISCHEN", "SHUFFLE_QUALIFIERS", zahl<&W::quali_mischen, 0, 1>},
    {"WER_GEGEN_WEN", "WHO_VERSUS_WHOM", werteliste<WETTBEWERB_ALIAS_WER_GEGEN_WEN>},
    {"GRAFIK_NUMMER", "GRAPHIC_NUMBER", zahl<&W::grafik, 0, 268435455>},
    {"AUDIO_NUMMER", "AUDIO_NUMBER", zahl<&W::audio, 0, 268435455>},
    {"AMATEUR_LIGA", "AMATEUR_LEAGUE", zahl<&W::amateur_liga, 0, 1>},
    {"VISUELL_PARALLEL", "VISUAL_PARALLEL", aliasname<WETTBEWERB_ALIAS_VISUELL_PARALLEL>},
    {"QUALI_ZU_SAISONSTART", "QUALI_AT_SEASONSTART", zahl<&W::quali_zu_saisonstart, 0, 1>},
    {"AUSRICHTER", "HOST", ausrichter},
    {"AUSRICHTER_STADION", "HOST_GROUND", zahl<&W::ausrichter_stadion, -1, 100000>},
    {"WICHTIG", "IMPORTANT", zahl<&W::wichtig, 0, 100>},
    {"RUECKSPIEL_NACH_ZWEI_WOCHEN", "REPLAY_IN_TWO_WEEKS", zahl<&W::rueckspiel_zwei_wochen, 0, 1>},
    {"RUNDENTEXT", "ROUNDTEXT", rundentext},
    {"ERSTE_GELBSPERRE", "FIRST_YELLOW_BAN", zahl<&W::erste_gelbsperre, 1, 255>},
    {"INTERVALL_GELBSPERRE", "INTER_YELLOW_BAN", zahl<&W::intervall_gelbsperre, 1, 255>},
    {"GRUPPEN_NAME", "GROUP_NAME", textfeld<&W::gruppen_name, 19>},
    // The stadium takes the position as the percentage of the league's ticket price, so a
    // line never sets less than half the price (records without a line keep the template's 5).
    {"KALENDER_POSITION", "CALENDAR_POSITION", zahl<&W::kalender_position, 50, 500>},
    {"QUALI_LAND", "QUALI_COUNTRY", werteliste<WETTBEWERB_ALIAS_QUALI_LAND>},
    {"SIEG_PRAEMIE", "WIN_BONUS", zahl<&W::sieg_praemie, 0, 5000000>},
    {"UNENTSCHIEDEN_PRAEMIE", "DRAW_BONUS", zahl<&W::unentschieden_praemie, 0, 5000000>},
    {"POKAL_PRAEMIE", "CUP_BONUS", pokal_praemie},
    {"QUALIWOCHE", "QUALI_WEEK", zahl<&W::qualiwoche, 0, 51>},
    {"VERSION", "VERSION", version},
    {"ANZ_QUALI_AUS_LIGABAUM", "ANZ_QUALI_EX_LEAGUETREE", quali_aus_ligabaum},
    {"ANTRITTS_PRAEMIE", "START_BONUS", zahl<&W::antritts_praemie, 0, 5000000>},
    {"KONTINENT", "CONTINENT", kontinent},
};
constexpr int SCHLUESSEL_ANZAHL = static_cast<int>(std::size(SCHLUESSEL));

void zeile(Leser_Zustand& z, const Schluessel& s)
{
    // Value and line number are fetched before the handler runs, and the record is bound by
    // reference, so the handler writes straight into it.
    Zeile l{z, rec(z.aktuell), Read_Config_Get_Value(), Read_Config_Get_Line(), s.deutsch};
    s.lesen(l);
}

// After the links: a round takes its entrants in its QUALIWOCHE, which must not come
// after the week of its first matches.
void qualiwochen_pruefen()
{
    for (int i = 0; i < WETTBEWERB_ANZAHL; ++i) {
        Wettbewerb_Struktur& w = rec(i);
        if (!benutzt(i) || w.qualiwoche <= w.startwoche) continue;
        // Reported before the correction, because the message shows both weeks: 30 against a start
        // in week 28 is named as such and then becomes 28.
        melden(meldung_203(), w.name, w.qualiwoche, w.startwoche);
        w.qualiwoche = w.startwoche;
    }
}

} // namespace

// Reads the set given by satz into the records, then resolves the names and checks the result.
// Gives 0 if nothing was read: on a client, before the competitions are initialised, or when the
// file cannot be opened or used. A 1 does not mean that the file was undamaged; damage is passed
// on through Read_Config_Schaden.
int Wettbewerb_Config_Lesen(int satz, int option)
{
    if (Netzwerk_Ist_Client() || !Wettbewerb_Ist_Init()) return 0;
    // Both are set anew before the file is opened, so that neither the set number nor the damage
    // of an earlier reading gets into this one's reports.
    lese_satz = satz;
    lese_schaden = false;
    if (!Read_Config_Open_Noetig(READ_CONFIG_WETTBEWERB, satz, option, true)) {
        // The game cannot start without its competitions: the message names the file.
        App_Daten_Pruefen();
        return 0;
    }
    Wettbewerb_Set_Dummy_Anzahl(0);
    Wettbewerb_Vorlage_Setzen(-1);
    Leser_Zustand z;
    for (;;) {
        const char* wort = Read_Config_Next_Entry(nullptr, true);
        if (!*wort) break;
        const int k = in_tabelle(wort, SCHLUESSEL, SCHLUESSEL_ANZAHL);
        if (k < 0) {
            // INFOTEXT is passed over without a report; other unknown words count as damage.
            // Unlike the keywords, it has to be written in capitals.
            if (std::strcmp(wort, "INFOTEXT") != 0) {
                melden(MELDUNG_101, Read_Config_Get_Line(), wort);
                syntax_schaden(Read_Config_Get_Line(), "unbekannter Eintrag", wort);
            }
            continue;
        }
        if (SCHLUESSEL[k].lesen) {
            zeile(z, SCHLUESSEL[k]);
            continue;
        }
        // Record 0 is current from the start, so the first keyword only confirms it.
        if (z.erster) {
            z.erster = false;
            continue;
        }
        // The record just finished has no name that others could refer to. The file is given up,
        // and the set read last, if there is one, is taken instead.
        if (z.ohne_id) {
            melden(MELDUNG_102, Read_Config_Get_Line());
            Read_Config_Close();
            if (letzter_satz >= 0) {
                const int frueher = letzter_satz;
                // Forgotten before the new attempt, so that if the earlier set fails in the same
                // way, the calls end instead of going round in circles.
                letzter_satz = -1;
                // The lists already hold names from the abandoned file, which would otherwise be
                // resolved together with those of the other set.
                Wettbewerb_Alias_Listen_Init();
                return Wettbewerb_Config_Lesen(frueher, option);
            }
            melden("Schwerer Syntaxfehler in wettbewerb.cfg !!!\n");
            syntax_schaden(Read_Config_Get_Line(), "ein Wettbewerb ohne", "ID");
            App_Daten_Pruefen();
            return 0;
        }
        // The highest index stays unused. The rest of the file is dropped, but the records read so
        // far are still resolved below.
        if (z.aktuell + 1 == WETTBEWERB_ANZAHL - 1) {
            melden("Zu viele Wettbewerbe...\rWettbewerbe werden teilweise ignoriert.\n");
            break;
        }
        ++z.aktuell;
        Wettbewerb_Vorlage_Setzen(z.aktuell);
        // Done after the template is set, so that the name survives: a record without a NAME line
        // carries the name of the one before it, and messages ahead of its NAME line show that
        // name too.
        std::memcpy(rec(z.aktuell).name, rec(z.aktuell - 1).name, sizeof rec(z.aktuell).name);
        z.ohne_id = true;
        z.runde = 0;
    }
    Kalender_Set_Startjahr(Kalender_Get_Startjahr());
    // Must come before the alias status is read: the numbers in the lists are fetched only here,
    // so a missing "#name" among them shows up only now.
    Wettbewerb_Alias_Aufloesen();
    // A name after "#" that the alias file does not define gives the value 1, a club
    // that was never meant: the alias file was cut short or is missing.
    const int alias = Read_Config_Get_Alias_Status();
    if (alias != READ_CONFIG_ALIAS_OK && option >= 0) {
        Read_Config_Schaden(READ_CONFIG_WETTBEWERB, option, 1, "%s",
                            alias == READ_CONFIG_ALIAS_KEINE_LISTE
                                ? "fehlt oder kann nicht gelesen werden"
                                : "enthält nicht alle Namen, die die Wettbewerbe verwenden"_cp);
        lese_schaden = true;
    }
    qualiwochen_pruefen();
    uint32_t summe = 0;
    // A damaged file is reported as such already; the checksum is tested only if nothing else was
    // found.
    if (!beschaedigt() && !Read_Config_Check_Checksum(&summe)) Msg_To_Manager(0, -1, meldung_pruefsumme(), summe);
    Read_Config_Close();
    letzter_satz = satz;
    // The settings cache keeps what was read whole, never the rest of a damaged file.
    if (!beschaedigt()) Spielstand_Config_Bin_Speichern(1, "test");
    return 1;
}

// Without a set to fall back on, a competition lacking its identification ends the reading for
// good.
void Wettbewerb_Config_Zuruecksetzen() { letzter_satz = -1; }

// Names the set to which the reader returns if a competition in the next file has no
// identification.
void Wettbewerb_Config_Set_Letzter_Satz(int satz) { letzter_satz = satz; }

const char* Wettbewerb_Config_Modus_Name(int bit)
{
    // The placeholder mode has no German name that the reader would take.
    return bit >= 0 && bit < MODI && bit != MODUS_DUMMY ? modi[bit].deutsch : nullptr;
}

// ---------------------------------------------------------------- alias lists

void Wettbewerb_Alias_Listen_Init()
{
    // Has to run before the first entry, as Wettbewerb_Alias_Eintragen turns down a list that
    // Liste_Lookup does not know. Lists from an earlier reading are emptied first, so their
    // elements are not lost when the head is set up again.
    for (int i = 0; i < WETTBEWERB_ALIAS_LISTEN; ++i) {
        if (Liste_Lookup(&koepfe[i]) >= 0) Liste_Delete_All(&koepfe[i]);
        Liste_Init(&koepfe[i]);
        letzte[i] = nullptr;
    }
}

void Wettbewerb_Alias_Listen_Free()
{
    // Deletes the elements of the known lists and forgets the places to go on from, without
    // setting the heads up again.
    for (int i = 0; i < WETTBEWERB_ALIAS_LISTEN; ++i) {
        if (Liste_Lookup(&koepfe[i]) >= 0) Liste_Delete_All(&koepfe[i]);
        letzte[i] = nullptr;
    }
}

Liste_Element* Wettbewerb_Alias_Liste(int liste)
{
    // A number outside the lists gives null, so the caller has to test the result.
    if (liste < 0 || liste >= WETTBEWERB_ALIAS_LISTEN) return nullptr;
    return &koepfe[liste];
}

void Wettbewerb_Alias_Eintragen(const char* text, int liste, int index)
{
    // A missing text, a wrong list number or a list not yet set up is passed over silently.
    if (!text || liste < 0 || liste >= WETTBEWERB_ALIAS_LISTEN || Liste_Lookup(&koepfe[liste]) < 0) return;
    std::string t(text);
    // Single names get the short limit, the other lists the long one.
    const size_t max = liste <= WETTBEWERB_ALIAS_SUPER_ART || liste == WETTBEWERB_ALIAS_FAMILIEN
                           ? static_cast<size_t>(WETTBEWERB_ALIAS_KURZ)
                           : static_cast<size_t>(WETTBEWERB_ALIAS_LANG);
    if (t.size() > max) {
        t.resize(max);
        // A list is cut after its last whole value, so that no value comes out half.
        if (max == static_cast<size_t>(WETTBEWERB_ALIAS_LANG) && text[max] != ',') {
            // With a limit of 5, "12,345,6" is first cut to "12,34"; the next character is no
            // comma, so it goes back to "12". From "12,34,5" the five characters "12,34" stay, as
            // a comma follows them. Without any comma nothing is left.
            const size_t komma = t.rfind(',');
            t.resize(komma == std::string::npos ? 0 : komma);
        }
    }
    // The length includes the closing zero, which text_von() relies on; index becomes the key by
    // which the resolving finds the record.
    Liste_Element* e = Liste_Insert(&koepfe[liste], letzte[liste], t.c_str(), static_cast<int>(t.size()) + 1, index);
    // Moves on only if the entry was made, so after a failure the next one follows the last good
    // element.
    if (e) letzte[liste] = e;
}

// The order matters: referenzen() sets the links and empties the used texts, reste() logs what is
// left, ableiten() turns the links round, gruppenketten() passes the previous rounds on, and
// doppelte() comes last because it needs the entrants and the finished links.
void Wettbewerb_Alias_Aufloesen()
{
    if (!Wettbewerb_Ist_Init()) return;
    familien();
    referenzen();
    reste();
    ableiten();
    gruppenketten();
    doppelte();
}
