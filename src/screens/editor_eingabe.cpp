// The data editor's field input: one field at a time, started by a click into a row or
// by Tab, typed into the text field or stepped with the arrow keys and the mouse, and
// taken over into the player or club record; the nation pickers; saving, reloading and
// quitting.
#include "screens/editor.h"
#include "screens/editor_test.h"

#include "club/attribut.h"
#include "club/club.h"
#include "club/global.h"
#include "club/manager.h"
#include "club/spieler.h"
#include "club/spielerconfig.h"
#include "club/team.h"
#include "club/teamaufbau.h"
#include "club/teamconfig.h"
#include "gfx/font_printf.h"
#include "gfx/gfx.h"
#include "menu/eingabefeld.h"
#include "menu/meldung.h"
#include "menu/menu.h"
#include "menu/menue_icon.h"
#include "menu/menue_refresh.h"
#include "menu/texte.h"
#include "os/os_clock.h"
#include "os/os_text.h"
#include "platform/app.h"
#include "platform/msg.h"
#include "platform/util.h"
#include "platform/w32_memory.h"
#include "platform/w32_win.h"
#include "screens/spielerzeile.h"
#include "season/spielstand.h"
#include "season/wettbewerbconfig.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

// Holds the one field being edited and moves its value between the text and the records.
// Editor_Screen_Spielerfeld_Starten or Editor_Screen_Feld_Starten fills Editor_Screen_Eingabe,
// Editor_Screen_Eingabe_Bearbeiten then does one pass of keys and mouse, and
// Editor_Screen_Eingabe_Uebernehmen checks the text and writes the record. The steppers write the
// record at once, without the text. tab_index and weiter outlive the field, since they steer where
// Tab and Return go next. The pickers work on icon tables whose entries carry both the choice and
// the player. Saving, reloading and quitting run only from the answer to a dialog.
Editor_Screen_Eingabe_Struktur Editor_Screen_Eingabe;

namespace {

constexpr int WEISS = 0xFFFF;
constexpr int TASTE_TAB = 9;
constexpr int TASTE_RETURN = 13;
constexpr int TASTE_ESCAPE = 27;
constexpr int TASTE_HOCH = 0x26;
constexpr int TASTE_RUNTER = 0x28;
constexpr uint32_t TAB_MS = 150;
constexpr uint32_t STERNE_MS = 200;
constexpr uint32_t POSITION_MS = 300;
// The attributes that change hands when a player becomes a keeper or stops being one. Those from
// 40 to 46 are in neither range and stay as they are.
constexpr int KEEPER_ATTRIBUTE_VON = 47, KEEPER_ATTRIBUTE_BIS = 52, FELD_ATTRIBUTE_BIS = 39;

enum {
    T_NEU_LADEN_FRAGE = 13,
    T_SPEICHERN_FRAGE = 14,
    T_JA = 18,
    T_NEIN = 19,
    T_GESPEICHERT = 20,
    T_OK = 21,
    T_BEENDEN_FRAGE = 24,
    T_TITEL = 31,
    T_KONTINENTE = 42,
    T_NATIONEN = 43,
};

int tab_index = 0;
// Set by a move to the next field. While it is set, Return goes on to the next field as Tab does;
// cancelling a text field clears it.
bool weiter = false;
uint32_t tab_zeit = 0, sterne_zeit = 0, position_zeit = 0;
bool tab_je = false, sterne_je = false, position_je = false;

// The pickers: 15 continents, 25 nations, each table with its heading.
Screen_Icon kontinente[EDITOR_KONTINENTE + 2];
Screen_Icon nationen[EDITOR_NATIONEN + 2];
Screen_Icon decke[2];
bool picker_gebaut = false;

bool spieler_gueltig(int p) { return p >= 0 && p < Spieler_Anzahl; }
bool team_gueltig(int t) { return t >= 0 && t < Team_Globale.anzahl_teams; }
int markt() { return Team_Globale.transfermarkt_team; }

std::vector<std::string> woerter(const std::string& s)
{
    std::vector<std::string> w;
    std::istringstream in(s);
    for (std::string x; in >> x;) w.push_back(x);
    return w;
}

// A word that can name a place: letters, no digits and no abbreviation's dot.
bool ortswort(const std::string& w)
{
    bool buchstabe = false;
    for (unsigned char c : w) {
        if (std::isdigit(c) || c == '.') return false;
        buchstabe |= std::isalpha(c) || c >= 0xC0;
    }
    return buchstabe;
}

// The short name that goes with a club's new name, in the way the old short name went
// with the old name: the whole name shortened stays that; a word of the old name becomes
// the word at its place in the new one; else the new name's longest word that can name a
// place (of equal ones the last, the place follows the club's form). Too long a word is
// shortened as a reader knows it, never cut anywhere.
std::string kurzname_zum_namen(const std::string& alt, const std::string& alt_kurz, const std::string& neu)
{
    const auto kurz = [](const std::string& s) {
        char k[TEAM_KURZNAME_MAX + 1];
        Team_Kurzname_Bilden(s.c_str(), k, sizeof k);
        return std::string(k);
    };
    if (neu == alt) return alt_kurz;
    if (alt_kurz == kurz(alt)) return kurz(neu);
    const std::vector<std::string> a = woerter(alt), n = woerter(neu);
    const auto stelle = std::find(a.begin(), a.end(), alt_kurz);
    if (stelle != a.end()) {
        // With "Blau Altdorf" and the short name "Altdorf", i is 1, so "Rot Neudorf" offers
        // "Neudorf". If the new name has no word at that place, or the word holds a digit or a
        // dot, the longest word decides.
        const size_t i = static_cast<size_t>(stelle - a.begin());
        if (i < n.size() && ortswort(n[i])) return kurz(n[i]);
    }
    std::string bestes;
    for (const std::string& w : n)
        if (ortswort(w) && w.size() >= bestes.size()) bestes = w;
    return kurz(bestes.empty() ? neu : bestes);
}

// True when the interval has passed since the last accepted call (and notes the time).
bool takt(uint32_t& zeit, bool& je, uint32_t ms)
{
    const uint32_t jetzt = Os_Millis();
    // je lets the first call through whatever the clock says. The difference is unsigned and so
    // stays right when the millisecond counter wraps. A refused call leaves zeit alone, so a key
    // held down is accepted once per interval.
    if (je && jetzt - zeit < ms) return false;
    je = true;
    zeit = jetzt;
    return true;
}

// A letter of the files' code page: a-z, A-Z and the accented ones from 0xC0 on.
bool buchstabe(unsigned char c) { return (c < 128 && std::isalpha(c)) || (c >= 0xC0 && c != 0xD7 && c != 0xF7); }

// A player's name has a letter and reads back from the players file as it stands.
bool spielername(const char* t)
{
    if (!Config_Name_Zulaessig(t)) return false;
    for (const char* c = t; *c; ++c)
        if (buchstabe(static_cast<unsigned char>(*c))) return true;
    return false;
}

void zahl_text(int wert)
{
    std::snprintf(Editor_Screen_Eingabe.text, sizeof Editor_Screen_Eingabe.text, "%d", wert);
}

// Reads the leading digits and stops at the first other character: "12a" gives 12, an empty text
// 0. The cap at 1000000 is applied at every digit, so n * 10 cannot overflow however long the text
// is.
int zahl_lesen(const char* t)
{
    int n = 0;
    for (const char* c = t; *c >= '0' && *c <= '9'; ++c) n = std::min(n * 10 + (*c - '0'), 1000000);
    return n;
}

// Creates the tables once; opening a picker only refills them. Entries start hidden while the
// headings start visible, so a heading is on the screen whenever its table is, and its number can
// serve to ask whether the picker is open.
void pickers_bauen()
{
    if (picker_gebaut) return;
    picker_gebaut = true;
    for (int i = 0; i < EDITOR_KONTINENTE; ++i) {
        Screen_Icon& e = kontinente[i];
        e = Menue_Icon_Neu(EDITOR_KONTINENT_0 + i, 28384,
                           ICON_FLAG_STANDARD | ICON_FLAG_RECHTSKLICK | ICON_FLAG_MAUS_INFO, ICON_VERSTECKT, 300, 100, 12);
        e.bild_an = 28385;
        e.event_handler = Editor_Screen_Kontinent_Ereignis;
        e.draw_handler = Editor_Screen_Picker_Zeichnen;
    }
    kontinente[EDITOR_KONTINENTE] = Menue_Icon_Neu(EDITOR_KONTINENT_KOPF, 28384, ICON_FLAG_STANDARD, 0, 300, 77, 12);
    kontinente[EDITOR_KONTINENTE].draw_handler = Editor_Screen_Picker_Zeichnen;
    kontinente[EDITOR_KONTINENTE + 1] = Screen_Icon{};
    for (int i = 0; i < EDITOR_NATIONEN; ++i) {
        Screen_Icon& e = nationen[i];
        e = Menue_Icon_Neu(EDITOR_NATION_0 + i, 28384, ICON_FLAG_STANDARD | ICON_FLAG_RECHTSKLICK | ICON_FLAG_MAUS_INFO,
                           ICON_VERSTECKT, 478, 100, 13);
        e.bild_an = 28385;
        e.event_handler = Editor_Screen_Nation_Klick;
        e.draw_handler = Editor_Screen_Picker_Zeichnen;
    }
    nationen[EDITOR_NATIONEN] = Menue_Icon_Neu(EDITOR_NATION_KOPF, 28384, ICON_FLAG_STANDARD, 0, 478, 77, 13);
    nationen[EDITOR_NATIONEN].draw_handler = Editor_Screen_Picker_Zeichnen;
    nationen[EDITOR_NATIONEN + 1] = Screen_Icon{};
    // The whole screen beneath the pickers: a click beside them closes them.
    decke[0] = Menue_Icon_Neu(EDITOR_PICKER_DECKE, -1, ICON_FLAG_STANDARD | ICON_FLAG_RECHTSKLICK, ICON_TRANSPARENT, 0, 0, 11);
    decke[0].breite = 800;
    decke[0].hoehe = 600;
    decke[0].event_handler = Editor_Screen_Picker_Decke_Klick;
    decke[1] = Screen_Icon{};
}

void nationen_schliessen()
{
    if (Menue_Screen_Icon_Ist_Vorhanden(EDITOR_NATION_KOPF)) Menue_Screen_Icon_Liste_Loeschen(nationen);
}

// The last shown entry of a picker takes the closing pictures, a pixel to the left.
void letzter_eintrag(Screen_Icon* tabelle, int n)
{
    // Has to run after eintrag_zeigen has placed the entries afresh; without that reset the shift
    // in x would add up and an old last entry would keep its closing pictures.
    for (int i = n - 1; i >= 0; --i) {
        if (tabelle[i].status & ICON_VERSTECKT) continue;
        tabelle[i].bild = 28386;
        tabelle[i].bild_an = 28387;
        tabelle[i].x = static_cast<int16_t>(tabelle[i].x - 1);
        return;
    }
}

// Overwriting the status also takes off ICON_VERSTECKT. wert1 is the choice, a continent or a
// country's club number, and wert2 the player it is for; the handlers know him only from there.
void eintrag_zeigen(Screen_Icon& e, int x, int y, int wert1, int wert2)
{
    e.status = ICON_TOGGLE;
    e.bild = 28384;
    e.bild_an = 28385;
    e.x = static_cast<int16_t>(x);
    e.y = static_cast<int16_t>(y);
    e.wert1 = wert1;
    e.wert2 = wert2;
}

void knopf_zustand(Screen_Icon* icon, int an)
{
    const int a = Team_Globale.aktives_team;
    if (icon && team_gueltig(a) && Team_Hat_Manager(a)) Manager_Icon_Button_An_Aus(a, icon->nummer, an);
}

// The editor's dialogs speak for the editor itself: no manager, no club.
void editor_meldung_vorgeben() { Menue_Meldung_Manager_Vorgeben(Editor_Screen_Text(T_TITEL), -1, -1); }

void frage(const char* text, Menue_Meldung_Fn ja)
{
    editor_meldung_vorgeben();
    Menue_Meldung_Anzeigen(2, Team_Globale.aktives_team, Msg_Format("^c%05d%s", WEISS, text),
                           Editor_Screen_Text(T_JA), Editor_Screen_Text(T_NEIN), ja, nullptr, 0, nullptr, 0, nullptr);
}

} // namespace

// ---- the field ---------------------------------------------------------------------

void Editor_Screen_Eingabe_Zuruecksetzen()
{
    // Has to come before the structure is cleared, since aktiv tells whether the running text
    // field is this editor's own.
    if (Editor_Screen_Eingabe.aktiv && Eingabefeld_Ist_Aktiv()) Eingabefeld_Beenden();
    Editor_Screen_Eingabe_Struktur& e = Editor_Screen_Eingabe;
    // team_klick survives the reset; weiter and tab_index lie outside the structure and stay too.
    const int team_klick = e.team_klick;
    e = Editor_Screen_Eingabe_Struktur{};
    e.team_klick = team_klick;
    Editor_Screen_Sterne_Spieler_Setzen(-1);
}

// Begins a field without taking over the one before: the caller runs
// Editor_Screen_Eingabe_Uebernehmen first if its text is to be kept. A max_laenge of 0 means a
// field without typing, so aktiv stays 0 and the text field is not run for it. A null text counts
// as empty, and a negative index leaves the Tab position alone.
void Editor_Screen_Feld_Starten(int feld, int datensatz, int box_x, int box_y, const char* text, int max_laenge,
                                int zeichensatz, int index)
{
    if (Editor_Screen_Eingabe.aktiv && Eingabefeld_Ist_Aktiv()) Eingabefeld_Beenden();
    Editor_Screen_Eingabe_Struktur& e = Editor_Screen_Eingabe;
    e.feld = feld;
    e.datensatz = datensatz;
    e.box_x = box_x;
    e.box_y = box_y;
    std::snprintf(e.text, sizeof e.text, "%s", text ? Font_Name_Ohne_Codes(text) : "");
    e.max_laenge = max_laenge;
    e.zeichensatz = zeichensatz;
    e.aktiv = max_laenge > 0 ? 1 : 0;
    if (index >= 0) tab_index = index;
}

int Editor_Screen_Taste_Lesen()
{
    if (!IO_Input_Waiting(1)) return -1;
    const int k = IO_Get_Key();
    return k > 0 ? k : -1;
}

// One pass over the current field: the text field first, then Escape for the pickers, then the
// position's keys, and last the result of the text field. After a move or an end the pass returns
// at once, because e then describes another field or none.
void Editor_Screen_Eingabe_Bearbeiten()
{
    Editor_Screen_Eingabe_Struktur& e = Editor_Screen_Eingabe;
    int r = EINGABE_LAEUFT;
    if (e.max_laenge > 0 && e.aktiv) {
        const int x = e.box_x + 4, y = e.box_y + 3;
        // 400 pixels, or less near the right edge at 800: a box at 500 gives x 504 and a width of
        // 296.
        const int breite = std::min(400, 800 - x);
        r = Eingabefeld_Bearbeiten(Util_Get_Font(9), e.text, static_cast<int>(sizeof e.text), e.max_laenge,
                                   e.zeichensatz == 2 ? (EINGABE_ZAHL | EINGABE_ALLES_MARKIEREN) : (EINGABE_DATEI | EINGABE_ALLES_MARKIEREN),
                                   x, y, breite, 20, 0, 0, nullptr, 0, 0, nullptr, WEISS);
    }
    const int k = Editor_Screen_Taste_Lesen();
    if (k == TASTE_ESCAPE && Editor_Screen_Picker_Offen()) {
        Editor_Screen_Picker_Schliessen();
        return;
    }
    // Return and Tab are taken from the key itself here, as the position is stepped and not typed.
    // Nothing is lost on Return, since each step has already written the record.
    if (e.feld == EDITOR_FELD_POSITION) {
        if (k == TASTE_RETURN) {
            if (weiter)
                Editor_Screen_Naechstes_Feld(0);
            else
                Editor_Screen_Eingabe_Zuruecksetzen();
            return;
        }
        if (k == TASTE_TAB) {
            Editor_Screen_Eingabe_Uebernehmen();
            Editor_Screen_Naechstes_Feld(IO_Shift_Held() ? 1 : 0);
            return;
        }
    }
    if (e.aktiv) {
        // While team_klick is set, Tab neither takes over the text nor moves on, since the next
        // field would be a player's.
        if (r == EINGABE_SHIFT_TAB && !e.team_klick) {
            Editor_Screen_Eingabe_Uebernehmen();
            Editor_Screen_Naechstes_Feld(1);
            return;
        }
        if (r == EINGABE_TAB && !e.team_klick) {
            Editor_Screen_Eingabe_Uebernehmen();
            Editor_Screen_Naechstes_Feld(0);
            return;
        }
        const int buttons = App_Mouse_Buttons();
        const int mx = App_Mouse_X(), my = App_Mouse_Y();
        const bool drin = e.box_x < mx && mx < e.box_x + 20 && e.box_y < my && my < e.box_y + 20;
        if (e.feld == EDITOR_FELD_STAERKE || e.feld == EDITOR_FELD_MAXIMUM) {
            const bool hoch = k == TASTE_HOCH || (buttons == 1 && drin);
            const bool runter = k == TASTE_RUNTER || (buttons == 2 && drin);
            if (hoch || runter) {
                if (!takt(sterne_zeit, sterne_je, STERNE_MS)) return;
                if (e.feld == EDITOR_FELD_STAERKE) {
                    Editor_Screen_Sterne_Schritt(e.datensatz, hoch ? 1 : 0);
                    // The text follows the step, or taking the field over later would write the
                    // old number back.
                    zahl_text(Spieler_Wert(SP_HALBSTERN_STAERKE, e.datensatz, 0, READ));
                } else {
                    Editor_Screen_Max_Sterne_Schritt(e.datensatz, hoch ? 1 : 0);
                    zahl_text(Spieler_Wert(SP_HALBSTERN_MAX_STAERKE, e.datensatz, 0, READ));
                }
            }
        }
        if (r == EINGABE_FERTIG) {
            Editor_Screen_Eingabe_Uebernehmen();
            if (weiter)
                Editor_Screen_Naechstes_Feld(0);
            else
                Editor_Screen_Eingabe_Zuruecksetzen();
            return;
        }
        if (r == EINGABE_ABBRUCH) {
            // Reset without taking over: what was typed is dropped, while steps already made stay
            // in the record.
            Editor_Screen_Eingabe_Zuruecksetzen();
            weiter = false;
        }
        return;
    }
    if (e.feld == EDITOR_FELD_POSITION) {
        const int buttons = App_Mouse_Buttons();
        const int mx = App_Mouse_X(), my = App_Mouse_Y();
        const bool drin = e.box_x - 5 < mx && mx < e.box_x + 40 && e.box_y < my && my < e.box_y + 20;
        if (k == TASTE_HOCH || (buttons == 1 && drin))
            Editor_Screen_Position_Schritt(e.datensatz, 1);
        else if (k == TASTE_RUNTER || (buttons == 2 && drin))
            Editor_Screen_Position_Schritt(e.datensatz, 0);
    }
}

// Checks the text by the field's own rules and writes it. Numbers are forced into range, while
// names that fail are refused as a whole. Fields without a case here, such as the position, leave
// quietly through default.
void Editor_Screen_Eingabe_Uebernehmen()
{
    Editor_Screen_Eingabe_Struktur& e = Editor_Screen_Eingabe;
    const int p = e.datensatz;
    const int n = zahl_lesen(e.text);
    // What the files could not hold or their reader would refuse is not taken: the record
    // keeps what it had.
    const auto abgelehnt = [&] { Msg_Debug("Editor: Feld %d von %d abgelehnt: \"%s\"", e.feld, p, e.text); };
    switch (e.feld) {
    case EDITOR_FELD_EINSAETZE: Spieler_Wert(SP_REST_EINSAETZE, p, std::clamp(n, 1, 150), WRITE); break;
    case EDITOR_FELD_NUMMER: Spieler_Wert(SP_RUECKENNUMMER_DATEI, p, std::clamp(n, 1, 50), WRITE); break;
    case EDITOR_FELD_STAERKE: {
        const int max = Spieler_Wert(SP_HALBSTERN_MAX_STAERKE, p, 0, READ);
        // The strength may not pass the maximum: with a maximum of 8, an 11 becomes 8. The text is
        // then set to what the record holds.
        Spieler_Wert(SP_HALBSTERN_STAERKE, p, n >= max ? max : n, WRITE);
        zahl_text(Spieler_Wert(SP_HALBSTERN_STAERKE, p, 0, READ));
        break;
    }
    case EDITOR_FELD_MAXIMUM: {
        // Even, from 2 up to 12 and not below the strength: the nearest such value, an
        // odd one rounded up as the stepper does.
        const int s = Spieler_Wert(SP_HALBSTERN_STAERKE, p, 0, READ);
        // With strength 5 the lower bound is 6: 7 becomes 8, 3 becomes 4 and then 6, and 20
        // becomes 12. std::clamp needs a lower bound not above the upper one, so the strength must
        // not exceed 12.
        const int m = std::clamp(n + n % 2, std::max(2, s + s % 2), 12);
        Spieler_Wert(SP_HALBSTERN_MAX_STAERKE, p, m, WRITE);
        zahl_text(Spieler_Wert(SP_HALBSTERN_MAX_STAERKE, p, 0, READ));
        break;
    }
    case EDITOR_FELD_NACHNAME:
        if (!spielername(e.text)) return abgelehnt();
        Spieler_String(SP_NACHNAME, p, e.text, WRITE);
        break;
    case EDITOR_FELD_VORNAME: {
        // Only the first character counts: "max" is stored as "M.".
        if (!buchstabe(static_cast<unsigned char>(e.text[0]))) return abgelehnt();
        const char v[3] = {static_cast<char>(std::toupper(static_cast<unsigned char>(e.text[0]))), '.', 0};
        Spieler_String(SP_VORNAME, p, v, WRITE);
        break;
    }
    case EDITOR_FELD_VEREINSNAME: {
        // The lists, tables and save rows print the short name: it follows the new name.
        if (!team_gueltig(p)) return;
        const auto lesen = [p](int code) {
            const char* s = Team_String(code, p, nullptr, READ);
            return std::string(s ? s : "");
        };
        const std::string alt = lesen(TEAM_NAME_ZEIGER), alt_kurz = lesen(TEAM_KURZNAME_ZEIGER);
        const std::string neu = e.text;
        const std::string kurz = kurzname_zum_namen(alt, alt_kurz, neu);
        // Both names are tested before either is written, so a refusal cannot leave a new name
        // beside the old short one.
        if (!Config_Name_Zulaessig(neu.c_str()) || !Config_Name_Zulaessig(kurz.c_str())) return abgelehnt();
        Team_String(TEAM_NAME_ZEIGER, p, neu.c_str(), WRITE);
        Team_String(TEAM_KURZNAME_ZEIGER, p, kurz.c_str(), WRITE);
        break;
    }
    default: return;
    }
    Msg_Debug("Editor: Feld %d von %d uebernommen: \"%s\"", e.feld, p, e.text);
}

// ---- steppers ----------------------------------------------------------------------

void Editor_Screen_Sterne_Schritt(int spieler, int vor)
{
    if (!spieler_gueltig(spieler)) return;
    const int s = Spieler_Wert(SP_HALBSTERN_STAERKE, spieler, 0, READ);
    const int max = Spieler_Wert(SP_HALBSTERN_MAX_STAERKE, spieler, 0, READ);
    // Goes round within 0 to max: up from max gives 0, down from 0 gives max.
    const int neu = vor ? (s < max ? s + 1 : 0) : (s > 0 ? s - 1 : max);
    Spieler_Wert(SP_HALBSTERN_STAERKE, spieler, neu, WRITE);
}

void Editor_Screen_Max_Sterne_Schritt(int spieler, int vor)
{
    if (!spieler_gueltig(spieler)) return;
    const int s = Spieler_Wert(SP_HALBSTERN_STAERKE, spieler, 0, READ);
    const int max = Spieler_Wert(SP_HALBSTERN_MAX_STAERKE, spieler, 0, READ);
    int neu;
    // Steps of two between the strength, rounded up to even, and 12. With strength 5, upwards runs
    // 6, 8, 10, 12 and back to 6; downwards runs 12, 10, 8, 6 and back to 12. Stepping down needs
    // max > s + 1, so max - 2 never falls below the strength.
    if (vor)
        neu = max < 11 ? max + 2 : s + (s % 2);
    else
        neu = max > s + 1 ? max - 2 : 12;
    Spieler_Wert(SP_HALBSTERN_MAX_STAERKE, spieler, neu, WRITE);
}

// Steps the kind around 0 to 3, where 0 is the keeper. Only a step into or out of 0 touches
// attributes: the set of the kind he leaves is locked (2) and that of the kind he enters is
// cleared (3), which also lifts the locks of an earlier exchange. From 1 to 2 or from 2 to 3 just
// the kind changes. Calls within 300 ms of the last accepted step do nothing.
void Editor_Screen_Position_Schritt(int spieler, int vor)
{
    if (!spieler_gueltig(spieler)) return;
    if (!takt(position_zeit, position_je, POSITION_MS)) return;
    const int alt = std::clamp(Spieler_Wert(SP_ART, spieler, 0, READ), 0, 3);
    const int neu = vor ? (alt == 3 ? 0 : alt + 1) : (alt == 0 ? 3 : alt - 1);
    // The editor's setter: the game's refuses a keeper's attributes to a field player and
    // the other way round, which would leave half of the exchange undone.
    if (alt == 0) {
        for (int a = KEEPER_ATTRIBUTE_VON; a <= KEEPER_ATTRIBUTE_BIS; ++a) Attribut_Spieler_Setze_Wert_Editor(spieler, a, 2);
        for (int a = 0; a <= FELD_ATTRIBUTE_BIS; ++a) Attribut_Spieler_Setze_Wert_Editor(spieler, a, 3);
    }
    if (neu == 0) {
        for (int a = 0; a <= FELD_ATTRIBUTE_BIS; ++a) Attribut_Spieler_Setze_Wert_Editor(spieler, a, 2);
        for (int a = KEEPER_ATTRIBUTE_VON; a <= KEEPER_ATTRIBUTE_BIS; ++a) Attribut_Spieler_Setze_Wert_Editor(spieler, a, 3);
    }
    // Written last, so the setter calls above still meet the old kind.
    Spieler_Wert(SP_ART, spieler, neu, WRITE);
}

// ---- Tab ---------------------------------------------------------------------------

int Editor_Screen_Spieler_Von_Slot(int slot)
{
    const int team = Editor_Screen_Aktuelles_Team();
    return Spielerzeile_Spieler_Auf_Platz(team, slot);
}

// Moves by one field and, past either end of the row, to the neighbouring player. It does not take
// over the current text; callers do that first. A call within 150 ms of the last move is ignored,
// and the current field goes on.
void Editor_Screen_Naechstes_Feld(int rueckwaerts)
{
    if (!takt(tab_zeit, tab_je, TAB_MS)) return;
    weiter = true;
    Editor_Screen_Sterne_Spieler_Setzen(-1);
    Editor_Screen_Zeilenmarken_Loeschen();
    Editor_Screen_Eingabe_Struktur& e = Editor_Screen_Eingabe;
    int p = e.datensatz;
    int box_y = e.box_y;
    int wechsel = 0;
    if (!rueckwaerts) {
        // Seven fields, 0 to 6: going on from 6 leads to 0 of the next player, going back from 0
        // leads to 6 of the one before.
        if (tab_index > 5) {
            tab_index = 0;
            wechsel = 1;
        } else {
            ++tab_index;
        }
    } else {
        if (tab_index < 1) {
            tab_index = 6;
            wechsel = -1;
        } else {
            --tab_index;
        }
    }
    if (wechsel) {
        if (Editor_Screen_Pool_Gezeigt()) {
            int anzahl = 0;
            const int* pool = Editor_Screen_Poolliste(&anzahl);
            const int erste = Editor_Screen_Zeile_Spieler(0);
            // The rows may be filled only in part, so the last one in use is looked for from the
            // bottom.
            int letzte_zeile = EDITOR_ZEILEN - 1;
            while (letzte_zeile > 0 && Editor_Screen_Zeile_Spieler(letzte_zeile) < 0) --letzte_zeile;
            const int letzte = Editor_Screen_Zeile_Spieler(letzte_zeile);
            // The shown rows wrap among themselves: the list is not scrolled, so Tab from the last
            // shown player returns to the first shown.
            if (wechsel > 0 && p == letzte) {
                p = erste;
                box_y = Editor_Screen_Spielerzeile(0)->y - 2;
            } else if (wechsel < 0 && p == erste) {
                p = letzte;
                box_y = Editor_Screen_Spielerzeile(letzte_zeile)->y - 2;
            } else {
                // Between the first and last shown player the neighbour comes from the pool list,
                // and the box moves by one row of 17 pixels.
                int i = 0;
                while (i < anzahl && pool[i] != p) ++i;
                i += wechsel;
                p = i >= 0 && i < anzahl ? pool[i] : -1;
                box_y += 17 * wechsel;
            }
        } else {
            // Slots go round 0 to 19: 19 + 1 becomes 0 and 0 - 1 becomes 19. The box takes its
            // height from the row's icon, because the rows are numbered by slot here.
            int slot = spieler_gueltig(p) ? Spieler_Wert(SP_AUFSTELLUNGSPLATZ, p, 0, READ) : 0;
            slot += wechsel;
            if (slot > 19) slot = 0;
            if (slot < 0) slot = 19;
            p = Editor_Screen_Spieler_Von_Slot(slot);
            box_y = Editor_Screen_Spielerzeile(slot)->y - 2;
        }
    }
    Editor_Screen_Spielerfeld_Starten(tab_index, p, EDITOR_SPIELERFELD[tab_index].tab_x, box_y);
}

void Editor_Screen_Spielerfeld_Starten(int index, int p, int box_x, int box_y)
{
    if (index < 0 || index >= EDITOR_SPIELERFELDER) return;
    const Editor_Spielerfeld& f = EDITOR_SPIELERFELD[index];
    const bool da = spieler_gueltig(p);
    char t[32] = {};
    const char* text = t;
    switch (f.feld) {
    case EDITOR_FELD_POSITION: text = da ? Spielerzeile_Typ_Kurzname(p) : ""; break;
    case EDITOR_FELD_VORNAME: {
        const char* v = da ? Spieler_String(SP_VORNAME, p, nullptr, READ) : nullptr;
        t[0] = v && v[0] ? v[0] : '\0';
        break;
    }
    case EDITOR_FELD_NACHNAME: text = da ? Spieler_String(SP_NACHNAME, p, nullptr, READ) : ""; break;
    default: {
        // A field with neither a case above nor a line here shows SP_REST_EINSAETZE, so a new
        // number field needs its own entry.
        const int code = f.feld == EDITOR_FELD_NUMMER    ? SP_RUECKENNUMMER_DATEI
                         : f.feld == EDITOR_FELD_STAERKE ? SP_HALBSTERN_STAERKE
                         : f.feld == EDITOR_FELD_MAXIMUM ? SP_HALBSTERN_MAX_STAERKE
                                                         : SP_REST_EINSAETZE;
        std::snprintf(t, sizeof t, "%d", da ? Spieler_Wert(code, p, 0, READ) : 0);
        break;
    }
    }
    Editor_Screen_Feld_Starten(f.feld, p, box_x, box_y, text, f.max_laenge, f.zeichensatz, index);
    if (f.feld == EDITOR_FELD_STAERKE || f.feld == EDITOR_FELD_MAXIMUM) Editor_Screen_Sterne_Spieler_Setzen(p);
}

int Editor_Screen_Tab_Index() { return tab_index; }
void Editor_Screen_Tab_Index_Setzen(int index) { tab_index = index; }
bool Editor_Screen_Weiter_Flag() { return weiter; }
void Editor_Screen_Weiter_Flag_Setzen(bool an) { weiter = an; }

// ---- nation pickers ----------------------------------------------------------------

void Editor_Screen_Picker_Schliessen()
{
    if (Editor_Screen_Picker_Offen()) Msg_Debug("Editor: Nationenauswahl geschlossen");
    nationen_schliessen();
    if (Menue_Screen_Icon_Ist_Vorhanden(EDITOR_KONTINENT_KOPF)) Menue_Screen_Icon_Liste_Loeschen(kontinente);
    if (Menue_Screen_Icon_Ist_Vorhanden(EDITOR_PICKER_DECKE)) Menue_Screen_Icon_Liste_Loeschen(decke);
}

bool Editor_Screen_Picker_Offen() { return Menue_Screen_Icon_Ist_Vorhanden(EDITOR_KONTINENT_KOPF); }

void Editor_Screen_Picker_Decke_Klick(Screen_Icon*, int event)
{
    if (event & (MENUE_EVENT_KLICK | MENUE_EVENT_RECHTSKLICK)) Editor_Screen_Picker_Schliessen();
}

// Fills the continent table for the player and shows it over the cover. The pickers are closed
// first, so the tables are refilled while off the screen and not added twice.
void Editor_Screen_Kontinente_Oeffnen(int spieler)
{
    pickers_bauen();
    Editor_Screen_Picker_Schliessen();
    const bool scout = spieler_gueltig(spieler) &&
                       (Spieler_Wert(SP_STATUS, spieler, 0, READ) & static_cast<int>(SP_STATUS_SCOUT)) != 0;
    int k = 0;
    for (int i = 0; i < EDITOR_KONTINENTE; ++i) kontinente[i].status = ICON_VERSTECKT;
    for (int i = 0; i < EDITOR_KONTINENTE && i < GLOBAL_MAX_KONTINENTE; ++i) {
        // Continents not marked as real are offered only for players with the scout bit. k counts
        // the shown entries while i stays the continent's number, so a skipped one leaves no gap;
        // the third shown entry stands at y 144.
        if (!Global_Kontinent[i].echter_kontinent && !scout) continue;
        eintrag_zeigen(kontinente[k], 300, 100 + 22 * k, i, spieler);
        ++k;
    }
    letzter_eintrag(kontinente, EDITOR_KONTINENTE);
    kontinente[EDITOR_KONTINENTE].wert1 = -1;
    kontinente[EDITOR_KONTINENTE].wert2 = spieler;
    Menue_Screen_Icon_Liste_Hinzufuegen(decke);
    Menue_Screen_Icon_Liste_Hinzufuegen(kontinente);
    Menue_Rechtsklick_Icon_Setzen(EDITOR_KONTINENT_0);
}

// Pointing at a continent is enough to open its nations; a click has no effect of its own. wert2
// passes the player on, and the row's place puts the nations beside it.
void Editor_Screen_Kontinent_Ereignis(Screen_Icon* icon, int event)
{
    if (!icon) return;
    if (event & MENUE_EVENT_RECHTSKLICK) {
        Editor_Screen_Picker_Schliessen();
        return;
    }
    if (event & MENUE_EVENT_MAUS_REIN) {
        knopf_zustand(icon, 1);
        Editor_Screen_Nationen_Oeffnen(icon->wert1, icon->wert2, icon->x, icon->y);
    } else if (event & MENUE_EVENT_MAUS_RAUS) {
        knopf_zustand(icon, 0);
    }
}

// Lists the countries of one continent beside its row. The old list goes before the range test, so
// a bad number leaves no nations open.
void Editor_Screen_Nationen_Oeffnen(int kontinent, int spieler, int x, int y)
{
    pickers_bauen();
    nationen_schliessen();
    if (kontinent < 0 || kontinent >= GLOBAL_MAX_KONTINENTE) return;
    const bool scout = spieler_gueltig(spieler) &&
                       (Spieler_Wert(SP_STATUS, spieler, 0, READ) & static_cast<int>(SP_STATUS_SCOUT)) != 0;
    for (int i = 0; i < EDITOR_NATIONEN; ++i) nationen[i].status = ICON_VERSTECKT;
    const char* name = Global_Kontinent[kontinent].name;
    int k = 0;
    for (int t = 0; t < Team_Globale.anzahl_teams && k < EDITOR_NATIONEN; ++t) {
        if (t == markt() || !(Team_Wert(TEAM_FLAGS, t, 0, READ) & TEAM_FLAG_LANDNAME)) continue;
        // For a continent not marked as real the list holds at most one entry, the club number
        // Team_Suche_Zufaelligen_Spieler_Von_Kontinent returns, and the loop ends.
        if (!Global_Kontinent[kontinent].echter_kontinent) {
            const int land = Team_Suche_Zufaelligen_Spieler_Von_Kontinent(kontinent);
            if (team_gueltig(land)) eintrag_zeigen(nationen[k++], x + 178, y, land, spieler);
            break;
        }
        const int tk = Team_Wert(TEAM_KONTINENT, t, 0, READ);
        // Compared by name rather than number, so a country also counts when its continent's
        // number differs but the name is the same.
        if (tk < 0 || tk >= GLOBAL_MAX_KONTINENTE || std::strcmp(Global_Kontinent[tk].name, name) != 0) continue;
        // For scouts a country that bears a continent's name is left out.
        if (scout && Global_Get_Kontinent_Nr(Team_String(TEAM_NAME_ZEIGER, t, nullptr, READ)) >= 0) continue;
        eintrag_zeigen(nationen[k], x + 178, y + 22 * k, t, spieler);
        ++k;
    }
    letzter_eintrag(nationen, EDITOR_NATIONEN);
    nationen[EDITOR_NATIONEN].x = static_cast<int16_t>(x + 178);
    nationen[EDITOR_NATIONEN].y = static_cast<int16_t>(y - 23);
    nationen[EDITOR_NATIONEN].wert1 = -1;
    nationen[EDITOR_NATIONEN].wert2 = spieler;
    Menue_Screen_Icon_Liste_Hinzufuegen(nationen);
    Menue_Rechtsklick_Icon_Setzen(EDITOR_NATION_0);
}

void Editor_Screen_Nation_Klick(Screen_Icon* icon, int event)
{
    if (!icon) return;
    if (event & MENUE_EVENT_RECHTSKLICK) {
        Editor_Screen_Picker_Schliessen();
        return;
    }
    if (event & MENUE_EVENT_KLICK) {
        const int p = icon->wert2;
        if (!spieler_gueltig(p) || !team_gueltig(icon->wert1)) return;
        Spieler_Wert(SP_NATION, p, icon->wert1, WRITE);
        Msg_Debug("Editor: Spieler %d Nation %d", p, icon->wert1);
        if (Spieler_Wert(SP_STATUS, p, 0, READ) & static_cast<int>(SP_STATUS_SCOUT)) {
            int anzahl = 0;
            Editor_Screen_Poolliste(&anzahl);
            // A scout's nation changes the numbers shown behind the continents, so they are
            // counted anew; the pool list is fetched only for its length.
            Editor_Screen_Markt_Kontinente_Zaehlen(anzahl);
        }
        // The pickers stay open after a choice, for the next player's nation.
    } else if (event & MENUE_EVENT_MAUS_REIN) {
        knopf_zustand(icon, 1);
    } else if (event & MENUE_EVENT_MAUS_RAUS) {
        knopf_zustand(icon, 0);
    }
}

// Draws both pickers. The icon's number tells which: the headings are tested first, then
// everything below EDITOR_NATION_0 counts as a continent, so the continents' numbers must stay
// under the nations'.
void Editor_Screen_Picker_Zeichnen(Screen_Icon* icon, int, int, int)
{
    if (!icon) return;
    const int x = icon->x, y = icon->y;
    if (icon->nummer == EDITOR_KONTINENT_KOPF || icon->nummer == EDITOR_NATION_KOPF) {
        Spielerzeile_Text(9, x + 8, y + 15, "^c%05d%s", WEISS,
                          Editor_Screen_Text(icon->nummer == EDITOR_KONTINENT_KOPF ? T_KONTINENTE : T_NATIONEN));
        return;
    }
    const int p = icon->wert2;
    if (icon->nummer < EDITOR_NATION_0) {
        const int k = icon->wert1;
        if (k < 0 || k >= GLOBAL_MAX_KONTINENTE) return;
        const bool scout = spieler_gueltig(p) && (Spieler_Wert(SP_STATUS, p, 0, READ) & static_cast<int>(SP_STATUS_SCOUT));
        if (scout)
            Spielerzeile_Text(9, x + 8, y + 13, "^c%05d%s(%d)", WEISS, Global_Kontinent[k].name, Editor_Screen_Kontinent_Zahl(k));
        else
            Spielerzeile_Text(9, x + 8, y + 13, "^c%05d%s", WEISS, Global_Kontinent[k].name);
        Spielerzeile_Bild(24045, x + 150, y + 3);
        return;
    }
    const int t = icon->wert1;
    if (!team_gueltig(t)) return;
    Spielerzeile_Text(9, x + 8, y + 13, "^c%05d%s", WEISS, Team_String(TEAM_NAME_LAND, t, nullptr, READ));
    if (spieler_gueltig(p) && Spieler_Wert(SP_NATION, p, 0, READ) == t) Spielerzeile_Bild(28307, x + 145, y + 3);
}

// ---- the buttons -------------------------------------------------------------------

void Editor_Screen_Speichern_Klick(Screen_Icon*, int event)
{
    if (!(event & MENUE_EVENT_KLICK)) return;
    // An unfinished field is dropped here and not taken over, so it does not reach the files.
    Editor_Screen_Eingabe_Zuruecksetzen();
    frage(Editor_Screen_Text(T_SPEICHERN_FRAGE), Editor_Screen_Speichern_Ja);
}

void Editor_Screen_Neu_Laden_Klick(Screen_Icon*, int event)
{
    if (!(event & MENUE_EVENT_KLICK)) return;
    Editor_Screen_Eingabe_Zuruecksetzen();
    frage(Editor_Screen_Text(T_NEU_LADEN_FRAGE), Editor_Screen_Neu_Laden_Ja);
}

void Editor_Screen_Beenden_Klick(Screen_Icon*, int event)
{
    if (!(event & MENUE_EVENT_KLICK)) return;
    Editor_Screen_Eingabe_Zuruecksetzen();
    frage(Editor_Screen_Text(T_BEENDEN_FRAGE), Editor_Screen_Beenden_Ja);
}

// Returns false as soon as the clubs or the players fail. The clubs go first and && leaves the
// players out when they fail; the competitions follow only after both.
bool Editor_Screen_Dateien_Schreiben()
{
    // The settings cache would give the next start the old data: it goes, and the text
    // files are read again.
    Spielstand_Config_Bin_Loeschen(EDITOR_SATZ + 1);
    // Each file is written only when it reads back as the records stand; the competitions
    // name their clubs by the aliases written with the clubs file.
    const bool ok = Convert_Team_Config_Speichern(EDITOR_SATZ, EDITOR_INFOTEXT) &&
                    Convert_Spieler_Config_Speichern(EDITOR_SATZ, EDITOR_INFOTEXT);
    if (!ok) {
        Msg_Debug("Editor: nicht gespeichert, die Dateien bleiben");
        return false;
    }
    Config_Modify_Schreiben(EDITOR_SATZ, 0, EDITOR_INFOTEXT);
    Msg_Debug("Editor: Vereine, Spieler und Wettbewerbe gespeichert");
    return true;
}

void Editor_Screen_Speichern_Ja(int*, int*)
{
    const bool ok = Editor_Screen_Dateien_Schreiben();
    Editor_Screen_Eingabe_Zuruecksetzen();
    editor_meldung_vorgeben();
    const char* text = ok ? Editor_Screen_Text(T_GESPEICHERT)
                          : "Die Daten ließen sich nicht so speichern, dass das Spiel sie wieder liest. Die "
                            "bisherigen Dateien bleiben unverändert."_cp;
    Menue_Meldung_Anzeigen(1, Team_Globale.aktives_team, Msg_Format("^c%05d%s", WEISS, text), nullptr,
                           Editor_Screen_Text(T_OK), nullptr, nullptr, 0, nullptr, 0, nullptr);
}

// Loads clubs and players again over the changed records while keeping the manager of the active
// club. The clubs come before the players, and the field is reset afterwards because its record
// number may now belong to someone else.
void Editor_Screen_Neu_Laden_Ja(int*, int*)
{
    const int aktiv = Team_Globale.aktives_team;
    // Copied before Team loads the clubs again. From here the copy belongs to this function, which
    // must either hand it to the club or free it.
    Manager_Struktur* kopie = team_gueltig(aktiv) ? Manager_Kopieren(aktiv) : nullptr;
    Team(EDITOR_SATZ);
    if (kopie) {
        // Handed over only if the club still exists and came back without a manager; otherwise
        // nobody would own the copy, so it is freed.
        if (team_gueltig(aktiv) && !Team_Hat_Manager(aktiv))
            Team_Zeiger(TEAM_MANAGER, aktiv, kopie, WRITE);
        else
            W32_Memory_H_Free(kopie);
    }
    Team_Globale.aktives_team = aktiv;
    bool anzahl_ok = true;
    Spieler(EDITOR_SATZ, -1, false, &anzahl_ok);
    Editor_Screen_Eingabe_Zuruecksetzen();
    Editor_Screen_Teamliste_Sortieren(1, 0);
    Editor_Screen_Team_Zeigen(1);
    Msg_Debug("Editor: Vereine und Spieler neu geladen");
}

// Does not call Editor_Screen_Dateien_Schreiben, so changes made since the last save are not
// written.
void Editor_Screen_Beenden_Ja(int*, int*)
{
    Config_Modify_Free();
    Msg_Debug("Editor: beendet");
    // The normal way out, so that the display and the files are released as always.
    W32_Win_Quit_Status = 1;
}
