/*
 * Draws the ranking screen and the titles screen, which share one set of icons, tabs and scroll
 * logic but keep their tab, offset and step count in separate Sicht objects. Opening or a tab
 * click counts the entries, for player statistics by filling the shared top list, and derives the
 * scroll steps from that count. Arrows and scrollbar then change just the offset. The draw
 * handlers fetch their rows anew each time, except that player tabs read the top list, so a
 * collection for the current tab must have run before. The queries answer for whichever screen is
 * active.
 */
#include "screens/rangliste.h"
#include "screens/rangliste_test.h"

#include "club/club.h"
#include "club/manager.h"
#include "club/spieler.h"
#include "club/team.h"
#include "club/teamspieler.h"
#include "gfx/font_printf.h"
#include "gfx/gfx.h"
#include "gfx/wappen.h"
#include "menu/menue_icon.h"
#include "menu/menue_refresh.h"
#include "menu/menue_scroll.h"
#include "menu/texte.h"
#include "os/os_clock.h"
#include "os/os_text.h"
#include "platform/msg.h"
#include "platform/sortmisch.h"
#include "platform/sound.h"
#include "platform/util.h"
#include "platform/w32_win.h"
#include "screens/buero.h"
#include "screens/spielerzeile.h"
#include "season/rangliste.h"
#include "season/spiele.h"
#include "season/wettbewerb.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int WEISS = 0xFFFF;
constexpr int GRAU = 0xC638;
constexpr int GOLD = 0xCE07;
constexpr int BILD_LETZTE = 16148, BILD_LISTEN = 16149;
constexpr int BILD_REITER = 16150, BILD_REITER_AKTIV = 16151;
constexpr int BILD_KNOPF = 16152, BILD_SPUR = 16153;
constexpr int BILD_VERLOREN = 16154, BILD_GEWONNEN = 16155, BILD_REMIS = 16156;
constexpr int BILD_MEDAILLE = 16157;
constexpr int BILD_MARKE_VOLL = 8324, BILD_MARKE_HALB = 8325, BILD_MARKE_GRUND = 8326;
// Least time between two arrow steps; with the button held down the list moves at most 20 steps a
// second.
constexpr int PFEIL_PAUSE_MS = 50;
constexpr int TRANSFER_SPIELER = 28;
// Capacity of the two arrays that titel_jahre hands to the winners' query; the returned count is
// clamped to it.
constexpr int SIEGER_MAX = 600;

// Texts of the screen.
enum {
    T_TAB_0 = 0,  // 0..2 the first three tab labels
    T_HILFE_ERSTE = 3,
    T_HILFE = 4,  // also the screen's title
    T_LETZTE_SPALTEN = 5, // 5..7
    T_SUMME = 8,
    T_PLATZ = 9,
    T_VEREIN = 10,
    T_MANAGER = 11,
    T_WERT = 12,
    T_POKALE = 13,
    T_WETTBEWERB = 14,
    T_SAISON = 15,
    T_TITEL = 16,
};

// The fixed tab labels from tab 3 on.
const char* feste_label(int tab)
{
    switch (tab) {
    case 3: return "Torschützenliste"_cp;
    case 4: return "Vorlagen";
    case 5: return "Scorerliste";
    case 6: return "Gelbe Karten";
    case 7: return "Gelb-Rote Karten";
    case 8: return "Rote Karten";
    case 9: return "Erfolge";
    case 10: return "Erfolge (Jahre)";
    case 11: return "Rangliste Erfolge";
    default: return "";
    }
}

const char* text(int n)
{
    return Screen_Text(TEXT_RANGLISTE_SCREEN, n);
}
const char* label(int tab) { return tab < 3 ? text(T_TAB_0 + tab) : feste_label(tab); }
FONT* font(int n) { return Util_Get_Font(n); }
using buero::eigenes;
bool team_ok(int team) { return team >= 0 && team < Team_Globale.anzahl_teams; }

// The result lies in Msg_Format's scratch texts, so it is meant for the next print. Text needed
// for longer is copied into a std::string, as titel_zeichnen does. An invalid club gives an empty
// text, not null.
const char* team_name(int team)
{
    if (!team_ok(team)) return "";
    return Msg_Format("%s", Font_Name_Ohne_Codes(Team_String(TEAM_NAME_ZEIGER, team, nullptr, READ)));
}
// The manager's name of a club with a human manager, NULL otherwise.
const char* manager_name(int team)
{
    if (!team_ok(team) || !Team_Hat_Manager(team)) return nullptr;
    const char* m = Team_String(TEAM_MANAGER_NAME, team, nullptr, READ);
    return m ? Msg_Format("%s", Font_Name_Ohne_Codes(m)) : nullptr;
}
const char* wettbewerb_name(int w)
{
    const char* n = Wettbewerb_Get_Name(w, 0);
    return n ? Msg_Format("%s", Font_Name_Ohne_Codes(n)) : "";
}

// One screen's own view of the frame: the ranking screen and the titles screen each keep one.
struct Sicht {
    explicit Sicht(int icon) : hintergrund(icon) {}
    int hintergrund;
    int tab = 0;
    int anzahl = 0;
    int offset = 0;
    int schritte = 0;
    uint32_t letzter_pfeil = 0;
    // One background, the tabs, track, knob, two arrows and the empty closing entry: 1 +
    // RANGLISTE_REITER + 2 + 2 + 1.
    Screen_Icon icons[RANGLISTE_REITER + 6];
    Icon_Text_Eintrag labels[RANGLISTE_REITER];
    Scrollbar_Typ balken{};
    bool gebaut = false;
};
Sicht rangliste(RANGLISTE_HINTERGRUND);
Sicht erfolge(ERFOLGE_HINTERGRUND);
// Shared by both screens and refreshed on opening and on tab clicks. The drawing prints it in the
// own line, and the years tab takes its entry count from it, so it must be set before anzahl_fuer
// runs.
int eigene_titel = 0;

// The top-30 list of the last collection and the own club's best entry in it.
struct Top {
    int wert[RANGLISTE_TOP] = {}, team[RANGLISTE_TOP] = {}, spieler[RANGLISTE_TOP] = {};
    int anzahl = 0;
    int eigener_spieler = -1, eigener_wert = 0, eigener_rang = 0;
} top;

// The titles screen wins while its background is on the screen, even if the ranking screen is open
// as well. With neither open the answer comes from the ranking screen.
Sicht& aktive_sicht()
{
    return Menue_Screen_Icon_Ist_Vorhanden(ERFOLGE_HINTERGRUND) ? erfolge : rangliste;
}

Screen_Icon* icon_von(int nummer) { return Menue_Screen_Icon_Aus_Nummer(nummer); }

// Works on the icons now on the screen, so it has an effect just after the list was added. The
// last ten matches have a background of their own; the other tabs share one.
void bild_setzen(Sicht& s)
{
    if (Screen_Icon* i = icon_von(s.hintergrund)) i->bild = s.tab == RANGLISTE_TAB_LETZTE ? BILD_LETZTE : BILD_LISTEN;
    for (int k = 0; k < RANGLISTE_REITER; ++k)
        if (Screen_Icon* i = icon_von(RANGLISTE_ERSTER_REITER + k)) i->bild = k == s.tab ? BILD_REITER_AKTIV : BILD_REITER;
}

// Scroll icons are hidden unless there is more than one step and the tab is not the last ten matches.
void scroll_icons(Sicht& s)
{
    const bool weg = s.schritte <= 1 || s.tab == RANGLISTE_TAB_LETZTE;
    // Relies on the numbers from the track to the down arrow being consecutive.
    for (int n = RANGLISTE_SPUR; n <= RANGLISTE_RUNTER; ++n)
        if (Screen_Icon* i = icon_von(n)) {
            if (weg)
                i->status |= ICON_VERSTECKT;
            else
                i->status &= ~ICON_VERSTECKT;
        }
    // A short list makes the step count negative, for example 5 entries give -4, so the scrollbar
    // gets 0 instead. The count is stored before the visibility call on the knob.
    s.balken.schritte = static_cast<int16_t>(std::max(0, s.schritte));
    if (Screen_Icon* b = icon_von(RANGLISTE_BALKEN)) Menue_Scrollbar_Sichtbarkeit(b);
}

// Moves the knob and also stores its position for the current manager, from which a later opening
// can start. Without a current club nothing is stored.
void balken_setzen(int y)
{
    if (Screen_Icon* b = icon_von(RANGLISTE_BALKEN)) b->y = static_cast<int16_t>(y);
    if (eigenes() >= 0) Manager_Icon_Button_An_Aus(eigenes(), RANGLISTE_BALKEN, y);
}

bool erfolge_reiter(int tab) { return tab == RANGLISTE_TAB_TITEL || tab == RANGLISTE_TAB_TITEL_JAHRE; }

// Runs once per view; the four callbacks are what tells the two screens apart. The order of the
// entries matters: labels_setzen expects the background at index 0 and the tabs right behind it.
void bauen(Sicht& s, Menue_Draw_Fn zeichnen, Menue_Event_Fn reiter, Menue_Event_Fn pfeil, Scrollbar_Callback_Fn scrollen)
{
    if (s.gebaut) return;
    s.gebaut = true;
    int k = 0;
    s.icons[k] = Menue_Icon_Neu(s.hintergrund, BILD_LISTEN, ICON_FLAG_STANDARD, ICON_TRANSPARENT, 4, 86, 1);
    s.icons[k++].draw_handler = zeichnen;
    for (int r = 0; r < RANGLISTE_REITER; ++r) {
        Screen_Icon& i = s.icons[k++];
        // Four tabs to a row, 198 pixels apart, and 40 pixels between rows: tab 5 lands at x = 2 +
        // 198 * 1 = 200 and y = 448 + 40 * 1 = 488.
        i = Menue_Icon_Neu(RANGLISTE_ERSTER_REITER + r, BILD_REITER, ICON_FLAG_STANDARD | ICON_FLAG_TEXTE,
                           ICON_TRANSPARENT, 2 + 198 * (r % 4), 448 + 40 * (r / 4), 3);
        i.event_handler = reiter;
        // The titles screen shows only the tabs it has pages for.
        if (&s == &erfolge && !erfolge_reiter(r)) i.status |= ICON_VERSTECKT;
        s.labels[r] = Icon_Text_Eintrag{};
        s.labels[r].font = 9;
        s.labels[r].flags = ICON_TEXT_ZENTRIERT_X | ICON_TEXT_ZENTRIERT_Y;
        s.labels[r].farbe_an = s.labels[r].farbe_aus = WEISS;
        // The icon points into the view itself, which is a global object, so the pointer stays
        // valid and a later text change in the label is enough.
        i.extra = &s.labels[r];
    }
    s.icons[k] = Menue_Icon_Neu(RANGLISTE_SPUR, BILD_SPUR, ICON_FLAG_STANDARD, ICON_TRANSPARENT, 777, 132, 3);
    s.icons[k + 1] = Menue_Icon_Neu(RANGLISTE_BALKEN, BILD_KNOPF, ICON_FLAG_STANDARD, ICON_TRANSPARENT, 781,
                                    RANGLISTE_SCROLL_MIN, 4);
    Menue_Scrollbar_Verbinden(s.icons[k], s.icons[k + 1], s.balken, scrollen, 781, RANGLISTE_SCROLL_MIN,
                              RANGLISTE_SCROLL_MAX);
    k += 2;
    for (int r = 0; r < 2; ++r) {
        Screen_Icon& i = s.icons[k++];
        // The first pass makes the up arrow at the top of the track, the second the down arrow,
        // whose number follows directly. Normal and pressed pictures alternate: 16160 and 16161,
        // then 16162 and 16163.
        i = Menue_Icon_Neu(RANGLISTE_HOCH + r, 16160 + 2 * r, ICON_FLAG_STANDARD,
                           ICON_GEDRUECKT_BILD | ICON_WIEDERHOLEN | ICON_TRANSPARENT, 777, r == 0 ? 132 : 394, 4);
        i.bild_gedrueckt = 16161 + 2 * r;
        i.event_handler = pfeil;
    }
    s.icons[k] = Screen_Icon{};
}

// The tab labels and help texts (the screen texts may have come since the last opening).
void labels_setzen(Sicht& s)
{
    for (int r = 0; r < RANGLISTE_REITER; ++r) {
        s.labels[r].text = label(r);
        // Index 0 is the background, so tab r sits at 1 + r. The first tab of each row of four has
        // a help text different from the others.
        s.icons[1 + r].hilfe_text = text(r % 4 == 0 ? T_HILFE_ERSTE : T_HILFE);
    }
}

// Full marks stand 17 pixels apart from x 650 on. A remainder adds one more place: its base
// picture, with the half mark laid over it when the remainder is large enough.
void pokale_zeigen(int anzahl, int pro, int y)
{
    const Rangliste_Pokal_Marken m = Rangliste_Screen_Pokal_Marken(anzahl, pro);
    int x = 650;
    for (int k = 0; k < m.voll; ++k, x += 17) Spielerzeile_Bild(BILD_MARKE_VOLL, x, y);
    if (m.rest) {
        Spielerzeile_Bild(BILD_MARKE_GRUND, x, y);
        if (m.halb) Spielerzeile_Bild(BILD_MARKE_HALB, x, y);
    }
}

void wappen(int team, int x, int y)
{
    if (team_ok(team)) Wappen_Zeichnen(team, Screen_Rastport, x, y, 23, 23, nullptr);
}

void titelzeile(int tab)
{
    Gfx_Text_Schatten_Printf(Screen_Rastport, font(11), "^c%05d%s  -  %s", 19, 107, WEISS, text(T_HILFE), label(tab));
}

// The own club's title pairs with a count, in the record's order.
int titel_paare(std::vector<Rangliste_Titel>& paare)
{
    // Cleared first, so a club without a record leaves an empty list and not the entries of an
    // earlier call.
    paare.clear();
    Rangliste_Eintrag* e = nullptr;
    if (!Rangliste_Get_Team(eigenes(), &e)) return 0;
    for (const Rangliste_Titel& t : e->titel)
        if (t.anzahl > 0 && t.wettbewerb != RANGLISTE_KEIN_WETTBEWERB) paare.push_back(t);
    return static_cast<int>(paare.size());
}

// The own club's won seasons of this season's competitions, newest first.
int titel_jahre(std::vector<int>& wettbewerbe, std::vector<int>& saisons)
{
    int liste[WETTBEWERB_ANZAHL];
    // Filled with -1 so that places the query leaves untouched do not hold random competition
    // numbers.
    std::fill(std::begin(liste), std::end(liste), -1);
    Wettbewerb_Aktive_Wettbewerbe(liste, -1, -1);
    wettbewerbe.assign(SIEGER_MAX, -1);
    saisons.assign(SIEGER_MAX, -1);
    // Both arrays have full size before the call and are cut to the count afterwards. The clamp
    // turns a negative result into 0, which keeps the resize valid; an invalid club skips the
    // query.
    const int n = team_ok(eigenes()) ? std::clamp(Spiele_Get_Wettbewerb_Sieger_Liste(eigenes(), liste, wettbewerbe.data(),
                                                                                      saisons.data(), SIEGER_MAX),
                                                  0, SIEGER_MAX)
                                     : 0;
    wettbewerbe.resize(static_cast<size_t>(n));
    saisons.resize(static_cast<size_t>(n));
    return n;
}

// Declared ahead because anzahl_fuer calls it, while its body stands further down among the
// queries.
int sammeln(int tab);

// More than a count: for tabs outside the title pages it calls sammeln, which rebuilds the top
// list that the rows are later read from. The ranking screen's titles page does not scroll and
// reports a fixed 10.
int anzahl_fuer(const Sicht& s)
{
    if (&s == &erfolge) {
        if (s.tab == RANGLISTE_TAB_TITEL || s.tab == RANGLISTE_TAB_TITEL_JAHRE) return eigene_titel;
        return sammeln(s.tab);
    }
    if (s.tab == RANGLISTE_TAB_TITEL_JAHRE) return eigene_titel;
    if (s.tab == RANGLISTE_TAB_TITEL) return 10;
    return sammeln(s.tab);
}

// The title count comes before the entry count that may depend on it, and the icons are added
// before their pictures and visibility are set, since those are looked up on the screen. Tab and
// offset survive from the last time; the offset is clamped because the list may have become
// shorter.
void oeffnen(Sicht& s)
{
    if (eigenes() >= 0 && Manager_Icon_Button_Lesen(eigenes(), RANGLISTE_BALKEN) == 0)
        Manager_Icon_Button_An_Aus(eigenes(), RANGLISTE_BALKEN, RANGLISTE_SCROLL_MIN);
    Menue_Screen_Bereich_Loeschen(4, 0, 0, 799, 565);
    Gfx_Textcache_Leeren();
    eigene_titel = Rangliste_Screen_Eigene_Titel();
    s.anzahl = anzahl_fuer(s);
    Menue_Screen_Icon_Liste_Hinzufuegen(s.icons);
    // Ten rows are visible, so n entries have n - 9 positions: 12 titles give 3 steps, offsets 0
    // to 2, and the last one shows entries 3 to 12.
    s.schritte = &s == &erfolge ? s.anzahl - 9 : Rangliste_Screen_Schritte(s.tab, s.anzahl, Rangliste_Anzahl(), eigene_titel);
    s.offset = std::clamp(s.offset, 0, std::max(0, s.schritte - 1));
    scroll_icons(s);
    bild_setzen(s);
    labels_setzen(s);
}

void pfeil(Sicht& s, Screen_Icon* icon, int event)
{
    if (!icon || !(event & MENUE_EVENT_KLICK)) return;
    const uint32_t jetzt = Os_Millis();
    // Unsigned subtraction keeps the pause correct when the millisecond counter wraps: from
    // 0xFFFFFFF0 to 0x10 it yields 32, still below 50.
    if (jetzt - s.letzter_pfeil < PFEIL_PAUSE_MS) return;
    // The arrows repeat while pressed, so the left button is checked again before each step.
    if (!(W32_Win_Mouse_Buttons() & 1) || s.schritte == 0) return;
    s.letzter_pfeil = jetzt;
    Gfx_Textcache_Leeren();
    const int y = Rangliste_Screen_Pfeil_Schritt(&s.offset, s.schritte, icon->nummer == RANGLISTE_HOCH);
    // A result of -1 means there is no knob position to set, so the knob stays where it is.
    if (y >= 0) balken_setzen(y);
}

void scrollen(Sicht& s, int position)
{
    // An unchanged position ends here, so that dragging within one step neither plays the sound
    // nor empties the text cache.
    if (position == s.offset) return;
    s.offset = std::clamp(position, 0, std::max(0, s.schritte - 1));
    Sound_Effekt_Allein_Laut(13, 0, 100);
    Gfx_Textcache_Leeren();
}

// ---- drawing

// The titles' manager column starts at 710 and ends inside the row's frame: the list's
// rows end at the scroll bar (773), the own line at its frame (793).
constexpr int MANAGER_X = 710;
constexpr int MANAGER_RECHTS_LISTE = 773 - 6;
constexpr int MANAGER_RECHTS_EIGENE = 793 - 6;

// The manager's name of a title row: from 710, or further left where the row leaves room
// after the text before it (from `links`), so that it ends inside the frame at `rechts`;
// only a name that even so has no room ends in dots.
void manager_zeichnen(const char* m, int y, int farbe, int links, int rechts)
{
    if (!m || !*m) return;
    FONT* f = font(11);
    const int breite = Font_Text_Breite(f, m);
    // With the right edge at 767, a name 40 wide keeps x 710. One 100 wide moves left to 667 if
    // the text before it allows that; if that text ends at 700, the name starts there and is
    // shortened to 67 pixels.
    const int x = std::min(MANAGER_X, std::max(links, rechts - breite));
    char kurz[64];
    Util_Text_Einpassen(m, kurz, sizeof kurz, 11, rechts - x);
    Font_Printf(Screen_Rastport, f, "^c%05d%s", x, y, farbe, kurz);
}

// Both formats keep the same columns, but the second has a %s less, because the dashes stand in
// its text. The arguments in verein_zeile have to match the one chosen.
constexpr char ZEILE_VEREIN[] = "^c%05d^tz0040%d.^tl0125%s^tl0430%s^fb0012^tr0735%d^fe";
constexpr char ZEILE_OHNE_MANAGER[] = "^c%05d^tz0040%d.^tl0125%s^tl0430---^fb0012^tr0735%d^fe";

void verein_zeile(const Rangliste_Screen_Zeile& z, int y, bool schatten, FONT* f)
{
    const int farbe = Gfx_Team_Listenfarbe(z.team, -2);
    const char* m = manager_name(z.team);
    auto drucken = schatten ? Gfx_Text_Schatten_Printf : Font_Printf;
    if (m)
        drucken(Screen_Rastport, f, ZEILE_VEREIN, 0, y, farbe, z.rang, team_name(z.team), m, z.wert);
    else
        drucken(Screen_Rastport, f, ZEILE_OHNE_MANAGER, 0, y, farbe, z.rang, team_name(z.team), z.wert);
}

// Reuses the club format: the player's name goes into the club column and the club into the
// manager column, so no argument may be left out, and a missing name is passed as an empty text.
// White marks players of clubs with a human manager.
void spieler_zeile(const Rangliste_Screen_Zeile& z, int y, bool schatten, FONT* f)
{
    const int farbe = Team_Hat_Manager(z.team) ? WEISS : GRAU;
    const char* name = Spieler_String(63, z.spieler, nullptr, READ);
    auto drucken = schatten ? Gfx_Text_Schatten_Printf : Font_Printf;
    drucken(Screen_Rastport, f, ZEILE_VEREIN, 0, y, farbe, z.rang, name ? Font_Name_Ohne_Codes(name) : "",
            team_name(z.team), z.wert);
}

// Prints headings and the label of the sum first, so a club without a record still shows those.
// Each match row has the home side on the left; unused places get dashes and add nothing to the
// sum.
void letzte_zehn_zeichnen()
{
    Font_Printf(Screen_Rastport, font(9), "^c%05d^tz0245%s^tz0561%s^tz0710%s", 0, 131, WEISS, text(T_LETZTE_SPALTEN),
                text(T_LETZTE_SPALTEN + 1), text(T_LETZTE_SPALTEN + 2));
    Gfx_Text_Schatten_Printf(Screen_Rastport, font(11), "^c%05d^tl0019%s", 0, 432, WEISS, text(T_SUMME));
    const int team = eigenes();
    Rangliste_Eintrag* e = nullptr;
    if (!Rangliste_Get_Team(team, &e)) return;
    int summe = 0;
    for (int i = 0; i < RANGLISTE_SPIELE; ++i) {
        const int y = 154 + 27 * i;
        const int gegner = e->gegner[i];
        if (gegner < 0 || !team_ok(gegner)) {
            Font_Printf(Screen_Rastport, font(11), "^c%05d^tl0019    ---", 0, y, WEISS);
            Font_Printf(Screen_Rastport, font(11), "^c%05d^tz0545-^tz0561:^tz0583-^fb0012^tr07350^fe", 0, y, WEISS);
            continue;
        }
        const bool auswaerts = e->auswaerts[i] != 0;
        // Goals are stored by home and away side and are swapped here just for choosing the
        // picture. An away match that ended 1:3 gives 3 own goals against 1 and counts as won,
        // while the printed score stays 1:3.
        const int eigene = auswaerts ? e->tore_gast[i] : e->tore_heim[i];
        const int fremde = auswaerts ? e->tore_heim[i] : e->tore_gast[i];
        Spielerzeile_Bild_Durchscheinend(eigene > fremde ? BILD_GEWONNEN : eigene < fremde ? BILD_VERLOREN : BILD_REMIS,
                                         9, y - 18, 35);
        const int heim = auswaerts ? gegner : team, gast = auswaerts ? team : gegner;
        // The own club's name gets a shadow, whichever side it played on.
        auto name = [&](int t, const char* format, int yy) {
            auto drucken = t == team ? Gfx_Text_Schatten_Printf : Font_Printf;
            drucken(Screen_Rastport, font(11), format, 0, yy, Gfx_Team_Listenfarbe(t, -2), team_name(t));
        };
        name(heim, "^c%05d^tl0059%s", y - 1);
        wappen(heim, 12, y - 17);
        Font_Printf(Screen_Rastport, font(11), "^c%05d^tz0245-", 0, y - 1, WEISS);
        name(gast, "^c%05d^tl0298%s", y - 1);
        wappen(gast, 258, y - 17);
        Font_Printf(Screen_Rastport, font(11), "^c%05d^tz0545%d^tz0561:^tz0583%d^fb0012^tr0735%d^fe", 0, y, WEISS,
                    e->tore_heim[i], e->tore_gast[i], e->punkte[i]);
        summe += e->punkte[i];
    }
    Gfx_Text_Schatten_Printf(Screen_Rastport, font(11), "^c%05d^fb0012^tr0735%d^fe", 0, 432, WEISS, summe);
}

void liste_zeichnen(int tab)
{
    // A statistic code of 0 or more marks a player tab, which changes the headings and the row
    // format together.
    const bool spieler = Rangliste_Screen_Statistik_Code(tab) >= 0;
    const char* zweite = spieler ? Screen_Texte[TEXT_TRANSFER_SCREEN][TRANSFER_SPIELER] : text(T_VEREIN);
    const char* dritte = spieler ? text(T_VEREIN) : text(T_MANAGER);
    Font_Printf(Screen_Rastport, font(9), "^c%05d^tl0016%s^tz0227%s^tz0526%s^tz0710%s", 0, 131, WEISS, text(T_PLATZ),
                zweite ? zweite : "", dritte, text(T_WERT));
    Rangliste_Screen_Zeile zeilen[RANGLISTE_ZEILEN];
    const int n = Rangliste_Screen_Zeilen(zeilen);
    for (int i = 0; i < n; ++i) {
        int y = 154 + 27 * i;
        const Rangliste_Screen_Zeile& z = zeilen[i];
        // The rank is the place in the whole list, so the medals scroll away with the first three
        // rows. Rank 1 takes picture 16157, rank 3 takes 16159; text and crest of these rows move
        // up one pixel.
        if (z.rang >= 1 && z.rang <= 3) {
            Spielerzeile_Bild(BILD_MEDAILLE + z.rang - 1, 9, y - 18);
            --y;
        }
        if (spieler)
            spieler_zeile(z, y, false, font(11));
        else
            verein_zeile(z, y, false, font(11));
        wappen(z.team, 85, y - 17);
    }
    Rangliste_Screen_Zeile eigen;
    // Rangliste_Screen_Eigene_Zeile has no answer for this tab, so the own line is put together
    // here from the title count, with dashes where the rank would stand.
    if (tab == RANGLISTE_TAB_TITEL_LISTE) {
        const int team = eigenes();
        if (!team_ok(team)) return;
        Gfx_Text_Schatten_Printf(Screen_Rastport, font(11), "^c%05d^tz0040---", 0, 433, Gfx_Team_Listenfarbe(team, -2));
        const char* m = manager_name(team);
        Font_Printf(Screen_Rastport, font(11), "^c%05d^tz0040%s^tl0125%s^tl0430%s^tl0710%d", 0, 432, GOLD, "",
                    team_name(team), m ? m : "---", eigene_titel);
        wappen(team, 85, 416);
        return;
    }
    // On a player tab this also happens when no player of the own club made it into the top list;
    // dashes then stand in the rank column.
    if (!Rangliste_Screen_Eigene_Zeile(&eigen)) {
        if (spieler) Gfx_Text_Schatten_Printf(Screen_Rastport, font(11), "^c%05d^tz0040---", 0, 433, WEISS);
        return;
    }
    if (spieler)
        spieler_zeile(eigen, 433, true, font(11));
    else
        verein_zeile(eigen, 433, true, font(11));
    wappen(eigen.team, 85, 416);
}

// The titles per competition (ranking screen: the first ten; titles screen: from the offset).
void titel_zeichnen(bool erfolge_screen, int offset)
{
    const int team = eigenes();
    Font_Printf(Screen_Rastport, font(9), "^c%05d^tl0016%s^tz0227%s^tz0526%s^tz0710%s", 0, 131, WEISS, text(T_TITEL),
                text(T_VEREIN), text(T_WETTBEWERB), text(erfolge_screen ? T_SAISON : T_POKALE));
    std::vector<Rangliste_Titel> paare;
    titel_paare(paare);
    // Copied out of the scratch texts, because the name is used again in each row while other
    // names are being formatted. On the ranking screen it stays empty, and manager_zeichnen then
    // draws nothing.
    const std::string m = erfolge_screen && manager_name(team) ? manager_name(team) : "";
    const int start = erfolge_screen ? offset : 0;
    for (int n = 0; n < RANGLISTE_ZEILEN && start + n < static_cast<int>(paare.size()); ++n) {
        const Rangliste_Titel& t = paare[static_cast<size_t>(start + n)];
        const int y = 137 + 27 * n;
        wappen(team, 85, y);
        Pokal_Zeichnen(t.wettbewerb, team, Screen_Rastport, 425, y, 23, 23, nullptr);
        const std::string wb = wettbewerb_name(t.wettbewerb);
        Font_Printf(Screen_Rastport, font(11), "^c%05d^tz0040%d^tl0125%s^tl0465%s", 0, y + 16, WEISS, t.anzahl,
                    team_name(team), wb.c_str());
        // The name may move left as far as 12 pixels behind the competition's name, whose width
        // differs from row to row.
        manager_zeichnen(m.c_str(), y + 16, WEISS, 465 + Font_Text_Breite(font(11), wb.c_str()) + 12, MANAGER_RECHTS_LISTE);
        if (!erfolge_screen) pokale_zeigen(t.anzahl, 1, y + 3);
    }
    if (!team_ok(team)) return;
    wappen(team, 85, 417);
    Font_Printf(Screen_Rastport, font(11), "^c%05d^tz0040%d^tl0125%s", 0, 432, GOLD, eigene_titel, team_name(team));
    manager_zeichnen(m.c_str(), 432, GOLD, 465, MANAGER_RECHTS_EIGENE);
    // One full mark stands for ten titles here, against one title in the rows above.
    if (!erfolge_screen) pokale_zeigen(eigene_titel, 10, 422);
}

void titel_jahre_zeichnen(int offset, bool erfolge_screen)
{
    const int team = eigenes();
    if (erfolge_screen)
        Font_Printf(Screen_Rastport, font(9), "^c%05d^tl0016%s^tz0227%s^tz0526%s^tz0710%s", 0, 131, WEISS, "",
                    text(T_VEREIN), text(T_WETTBEWERB), text(T_TITEL));
    else
        Font_Printf(Screen_Rastport, font(9), "^c%05d^tl0016%s^tz0227%s^tz0526%s^tz0710%s", 0, 131, WEISS,
                    text(T_TITEL), text(T_VEREIN), text(T_WETTBEWERB), text(T_SAISON));
    std::vector<int> wettbewerbe, saisons;
    const int n = titel_jahre(wettbewerbe, saisons);
    for (int r = 0; r < RANGLISTE_ZEILEN && offset + r < n; ++r) {
        const size_t i = static_cast<size_t>(offset + r);
        const int y = 137 + 27 * r;
        wappen(team, 85, y);
        Pokal_Zeichnen(wettbewerbe[i], team, Screen_Rastport, 425, y, 23, 23, nullptr);
        // A season is stored by its first year and printed as a pair: 2003 becomes 2003/2004.
        Font_Printf(Screen_Rastport, font(11), "^c%05d^tz0040%s^tl0125%s^tl0465%s^tl0660%d/%d", 0, y + 16, WEISS, "",
                    team_name(team), wettbewerb_name(wettbewerbe[i]), saisons[i], saisons[i] + 1);
    }
    if (!team_ok(team)) return;
    wappen(team, 85, 417);
    Font_Printf(Screen_Rastport, font(11), "^c%05d^tz0040%d^tl0125%s^tl0465%s^tl0710%s", 0, 432, GOLD, eigene_titel,
                team_name(team), "", "");
    pokale_zeigen(eigene_titel, 10, 422);
}

} // namespace

// ---- queries -----------------------------------------------------------------------------

int Rangliste_Screen_Statistik_Code(int tab)
{
    // Indexed by the distance from the goals tab, so the six player tabs must keep consecutive
    // numbers in this order. The -1 for other tabs is used throughout as the test for a player
    // tab.
    static constexpr int CODES[6] = {0, 1, 2, 22, 23, 24};
    return tab >= RANGLISTE_TAB_TORE && tab <= RANGLISTE_TAB_KARTEN_ROT ? CODES[tab - RANGLISTE_TAB_TORE] : -1;
}

// The result can be zero or negative when the list fits on the page, for example 7 - 9 = -2;
// callers treat 1 or less as no scrolling. The last ten matches and the titles page have a fixed
// length and give 0.
int Rangliste_Screen_Schritte(int tab, int anzahl, int vereine, int titel)
{
    switch (tab) {
    case RANGLISTE_TAB_LETZTE:
    case RANGLISTE_TAB_TITEL: return 0;
    case RANGLISTE_TAB_GESAMT:
    case RANGLISTE_TAB_ZEHN:
    case RANGLISTE_TAB_TITEL_LISTE: return vereine - 9;
    case RANGLISTE_TAB_TITEL_JAHRE: return titel - 9;
    default: return anzahl - 9;
    }
}

int Rangliste_Screen_Eigene_Titel()
{
    Rangliste_Eintrag* e = nullptr;
    return Rangliste_Get_Team(eigenes(), &e) ? e->titelpunkte : 0;
}

int Rangliste_Screen_Statistik_Sammeln() { return sammeln(aktive_sicht().tab); }

namespace {

int sammeln(int tab)
{
    // Emptied before the checks, so an early return does not leave rows of another tab behind.
    top = Top{};
    const int code = Rangliste_Screen_Statistik_Code(tab);
    // Tabs without a player statistic keep the list empty.
    if (code < 0 || Spieler_Anzahl <= 0) return 0;
    const int club = eigenes();
    // Just the clubs of the own club's competition are compared; without a valid club or
    // competition the list stays empty.
    int liga = team_ok(club) ? Wettbewerb_Von_Team(club, 1) : -1;
    if (liga < 0) return 0;
    int teams[WETTBEWERB_ANZAHL * 2] = {};
    const int t_anzahl = std::clamp(Wettbewerb_Get_System_Teams(liga, teams), 0, static_cast<int>(std::size(teams)));
    const size_t n = static_cast<size_t>(Spieler_Anzahl);
    // Maps a player number to the club he plays for, with -1 for players outside this competition.
    // The later steps go through all players and use this to skip the others.
    std::vector<int> team_von(n, -1);
    for (int i = 0; i < t_anzahl; ++i) {
        if (!team_ok(teams[i])) continue;
        int liste[MAX_SPIELER_PRO_TEAM];
        const int k = std::clamp(Teamspieler_Ins_Array(teams[i], liste, MAX_SPIELER_PRO_TEAM, 0), 0, MAX_SPIELER_PRO_TEAM);
        for (int j = 0; j < k; ++j)
            if (liste[j] >= 0 && static_cast<size_t>(liste[j]) < n) team_von[static_cast<size_t>(liste[j])] = teams[i];
    }
    std::vector<int> tabelle(n * 10 + 1, 0);
    std::vector<int> items(n), werte(n, 0);
    bool erste = true;
    for (size_t p = 0; p < n; ++p) {
        items[p] = static_cast<int>(p);
        if (team_von[p] < 0) continue;
        int masken = 0, aus = 0;
        // The work table is shared by the calls for all players. The flag is 1 just for the first
        // player that counts, not for player 0, who may belong to another competition.
        werte[p] = Spieler_Get_Spieler_Statistik(code, &liga, 1, team_von[p], static_cast<int>(p), -1, -1, -1, -1,
                                                 tabelle.data(), &masken, nullptr, erste ? 1 : 0, &aus);
        erste = false;
    }
    // Items and values are sorted together, so werte[k] still belongs to items[k] afterwards.
    SortMisch_Sortiere(items.data(), werte.data(), static_cast<int>(n), 1);
    // Reads from the front and stops at the first 0, which relies on the largest values coming
    // first. Fewer than RANGLISTE_TOP players with a value give a shorter list.
    for (size_t k = 0; k < n && werte[k] != 0 && top.anzahl < RANGLISTE_TOP; ++k) {
        const int p = items[k];
        const int t = team_von[static_cast<size_t>(p)];
        if (t < 0) continue;
        top.wert[top.anzahl] = werte[k];
        top.team[top.anzahl] = t;
        top.spieler[top.anzahl] = p;
        ++top.anzahl;
        // The first hit is the club's best placed player, so later ones are ignored. The counter
        // has already been raised, which makes the rank start at 1; equal values still get
        // different ranks.
        if (t == club && top.eigener_spieler < 0) {
            top.eigener_spieler = p;
            top.eigener_wert = werte[k];
            top.eigener_rang = top.anzahl;
        }
    }
    return top.anzahl;
}

} // namespace

// Writes the visible rows of the active tab and returns how many there are. The array needs room
// for RANGLISTE_ZEILEN rows, and for RANGLISTE_SPIELE on the tab of the last ten matches. On that
// tab the club of a row is the opponent and the value is the points won.
int Rangliste_Screen_Zeilen(Rangliste_Screen_Zeile* zeilen)
{
    const Sicht& s = aktive_sicht();
    int n = 0;
    if (s.tab == RANGLISTE_TAB_GESAMT || s.tab == RANGLISTE_TAB_ZEHN) {
        int teams[RANGLISTE_ZEILEN], werte[RANGLISTE_ZEILEN];
        // Places beyond the end of the ranking keep -1, and the loop below stops at the first such
        // club.
        std::fill(std::begin(teams), std::end(teams), -1);
        Rangliste_Get_Plaetze(s.offset, RANGLISTE_ZEILEN, teams, werte, s.tab == RANGLISTE_TAB_GESAMT ? 1 : 2);
        for (int i = 0; i < RANGLISTE_ZEILEN && team_ok(teams[i]); ++i, ++n)
            zeilen[n] = {s.offset + i + 1, teams[i], -1, werte[i]};
    } else if (s.tab == RANGLISTE_TAB_TITEL_LISTE) {
        int teams[RANGLISTE_ZEILEN], werte[RANGLISTE_ZEILEN];
        Rangliste_Get_Titel_Bestenliste(s.offset, RANGLISTE_ZEILEN, teams, werte, 0);
        for (int i = 0; i < RANGLISTE_ZEILEN && team_ok(teams[i]); ++i, ++n)
            zeilen[n] = {s.offset + i + 1, teams[i], -1, werte[i]};
    } else if (Rangliste_Screen_Statistik_Code(s.tab) >= 0) {
        // Reads what sammeln left in the top list and does not collect again.
        for (int i = s.offset; i < top.anzahl && n < RANGLISTE_ZEILEN; ++i, ++n)
            zeilen[n] = {i + 1, top.team[i], top.spieler[i], top.wert[i]};
    } else if (s.tab == RANGLISTE_TAB_TITEL) {
        std::vector<Rangliste_Titel> paare;
        titel_paare(paare);
        const int start = &s == &erfolge ? s.offset : 0;
        for (int i = start; i < static_cast<int>(paare.size()) && n < RANGLISTE_ZEILEN; ++i, ++n) {
            zeilen[n] = {i + 1, eigenes(), -1, paare[static_cast<size_t>(i)].anzahl};
            zeilen[n].wettbewerb = paare[static_cast<size_t>(i)].wettbewerb;
        }
    } else if (s.tab == RANGLISTE_TAB_TITEL_JAHRE) {
        std::vector<int> wettbewerbe, saisons;
        const int k = titel_jahre(wettbewerbe, saisons);
        for (int i = s.offset; i < k && n < RANGLISTE_ZEILEN; ++i, ++n) {
            zeilen[n] = {i + 1, eigenes(), -1, 1};
            zeilen[n].wettbewerb = wettbewerbe[static_cast<size_t>(i)];
            zeilen[n].saison = saisons[static_cast<size_t>(i)];
        }
    } else if (s.tab == RANGLISTE_TAB_LETZTE) {
        Rangliste_Eintrag* e = nullptr;
        if (Rangliste_Get_Team(eigenes(), &e))
            for (int i = 0; i < RANGLISTE_SPIELE; ++i, ++n) zeilen[n] = {i + 1, e->gegner[i], -1, e->punkte[i]};
    }
    return n;
}

// Fills the line at the foot of the list for the two ranking tabs and for player tabs with an own
// entry. For the rest it returns false and leaves the row untouched. Stored places count from 0,
// so place 4 is shown as 5.
bool Rangliste_Screen_Eigene_Zeile(Rangliste_Screen_Zeile* zeile)
{
    const Sicht& s = aktive_sicht();
    const int team = eigenes();
    if (s.tab == RANGLISTE_TAB_GESAMT || s.tab == RANGLISTE_TAB_ZEHN) {
        Rangliste_Eintrag* e = nullptr;
        if (!Rangliste_Get_Team(team, &e)) return false;
        const bool gesamt = s.tab == RANGLISTE_TAB_GESAMT;
        *zeile = {(gesamt ? e->platz_gesamt : e->platz_10) + 1, team, -1, gesamt ? e->gesamt_stand : e->summe_10};
        return true;
    }
    if (Rangliste_Screen_Statistik_Code(s.tab) >= 0 && top.eigener_spieler >= 0) {
        *zeile = {top.eigener_rang, team, top.eigener_spieler, top.eigener_wert};
        return true;
    }
    return false;
}

Rangliste_Pokal_Marken Rangliste_Screen_Pokal_Marken(int anzahl, int pro)
{
    Rangliste_Pokal_Marken m;
    if (anzahl <= 0 || pro <= 0) return m;
    // Raises the value of one mark until at most eight are needed. For 20 titles at 1 each, pro
    // becomes 20 / 8 + 1 = 3, which gives 6 full marks and a remainder of 2; as 2 >= 3 / 2, the
    // half mark is set. Up to 8 titles keep one mark each.
    if (anzahl > 8 * pro) pro *= anzahl / (8 * pro) + 1;
    m.pro = pro;
    m.voll = anzahl / pro;
    const int rest = anzahl % pro;
    m.rest = rest > 0;
    m.halb = m.rest && rest >= pro / 2;
    return m;
}

// Moves the offset by one and returns the knob position for it, or -1 at either end of the list.
// It also returns -1 if no pixel of the track maps to the new offset, which has then changed all
// the same.
int Rangliste_Screen_Pfeil_Schritt(int* offset, int schritte, bool hoch)
{
    if (!offset || schritte <= 0) return -1;
    const int min = RANGLISTE_SCROLL_MIN, max = RANGLISTE_SCROLL_MAX;
    int y = min + (max - min) * *offset / schritte;
    // Turns a knob position into an offset. On a track of 200 pixels with 5 steps, offset 2 starts
    // at 80. Going down to offset 3, y grows until 4 * d / 200 reaches 3, at d = 150.
    auto abbild = [&](int yy) { return (schritte - 1) * (yy - min) / (max - min); };
    if (hoch) {
        if (*offset <= 0) return -1;
        --*offset;
        while (y > min && abbild(y) > *offset) --y;
    } else {
        if (*offset >= schritte - 1) return -1;
        ++*offset;
        while (y < max && abbild(y) < *offset) ++y;
    }
    return abbild(y) == *offset ? y : -1;
}

int Rangliste_Screen_Tab() { return aktive_sicht().tab; }
int Rangliste_Screen_Anzahl() { return aktive_sicht().anzahl; }
int Rangliste_Screen_Offset() { return aktive_sicht().offset; }
int Rangliste_Screen_Schrittzahl() { return aktive_sicht().schritte; }

// ---- opening and handlers ----------------------------------------------------------------

void Rangliste_Screen_Oeffnen()
{
    // A second call while the screen is open changes nothing. The icons are built on the first
    // opening, the counts and texts on each one.
    if (Menue_Screen_Icon_Ist_Vorhanden(RANGLISTE_HINTERGRUND)) return;
    bauen(rangliste, Rangliste_Screen_Zeichnen, Rangliste_Screen_Tab_Klick, Rangliste_Screen_Pfeil,
          Rangliste_Screen_Scrollen);
    oeffnen(rangliste);
}

void Erfolge_Screen_Oeffnen()
{
    if (Menue_Screen_Icon_Ist_Vorhanden(ERFOLGE_HINTERGRUND)) return;
    bauen(erfolge, Erfolge_Screen_Zeichnen, Erfolge_Screen_Tab_Klick, Erfolge_Screen_Pfeil, Erfolge_Screen_Scrollen);
    // It has pages for the titles only: it opens on the titles unless the years were shown.
    if (!erfolge_reiter(erfolge.tab)) erfolge.tab = RANGLISTE_TAB_TITEL;
    oeffnen(erfolge);
    Msg_Debug("Erfolge: Reiter %d, Titel %d", erfolge.tab, eigene_titel);
}

// The screen reads the rankings at every drawing.
void Rangliste_Screen_Aktualisieren() {}

// The new tab is set first, since counting and pictures depend on it. The ranking screen goes back
// to the first row on a tab change, so the knob is moved to the top as well.
void Rangliste_Screen_Tab_Klick(Screen_Icon* icon, int event)
{
    if (!icon || !(event & MENUE_EVENT_KLICK)) return;
    const int tab = icon->nummer - RANGLISTE_ERSTER_REITER;
    if (tab < 0 || tab >= RANGLISTE_REITER) return;
    Sicht& s = rangliste;
    Gfx_Textcache_Leeren();
    s.tab = tab;
    eigene_titel = Rangliste_Screen_Eigene_Titel();
    s.anzahl = anzahl_fuer(s);
    bild_setzen(s);
    Msg_Debug("%d,%d %d", eigene_titel, s.anzahl, Rangliste_Anzahl());
    s.schritte = Rangliste_Screen_Schritte(tab, s.anzahl, Rangliste_Anzahl(), eigene_titel);
    s.offset = 0;
    balken_setzen(RANGLISTE_SCROLL_MIN);
    scroll_icons(s);
}

void Erfolge_Screen_Tab_Klick(Screen_Icon* icon, int event)
{
    if (!icon || !(event & MENUE_EVENT_KLICK)) return;
    const int tab = icon->nummer - RANGLISTE_ERSTER_REITER;
    // Besides bounds, this rejects tabs the titles screen hides, so its view holds just the two
    // title pages.
    if (!erfolge_reiter(tab)) return;
    Sicht& s = erfolge;
    Gfx_Textcache_Leeren();
    s.tab = tab;
    if (tab == RANGLISTE_TAB_TITEL || tab == RANGLISTE_TAB_TITEL_JAHRE) eigene_titel = Rangliste_Screen_Eigene_Titel();
    s.anzahl = anzahl_fuer(s);
    bild_setzen(s);
    s.schritte = Rangliste_Screen_Schritte(tab, s.anzahl, Rangliste_Anzahl(), eigene_titel);
    scroll_icons(s);
}

void Rangliste_Screen_Pfeil(Screen_Icon* icon, int event) { pfeil(rangliste, icon, event); }
void Erfolge_Screen_Pfeil(Screen_Icon* icon, int event) { pfeil(erfolge, icon, event); }
void Rangliste_Screen_Scrollen(Screen_Icon*, int position, uint32_t) { scrollen(rangliste, position); }
void Erfolge_Screen_Scrollen(Screen_Icon*, int position, uint32_t) { scrollen(erfolge, position); }

// The title line is common to all tabs; below it the two title pages and the last ten matches have
// their own drawing, and the remaining tabs share the list. The titles page gets offset 0 because
// it does not scroll on this screen.
void Rangliste_Screen_Zeichnen(Screen_Icon*, int, int, int)
{
    if (!Screen_Rastport) return;
    const int tab = rangliste.tab;
    titelzeile(tab);
    if (tab == RANGLISTE_TAB_LETZTE)
        letzte_zehn_zeichnen();
    else if (tab == RANGLISTE_TAB_TITEL)
        titel_zeichnen(false, 0);
    else if (tab == RANGLISTE_TAB_TITEL_JAHRE)
        titel_jahre_zeichnen(rangliste.offset, false);
    else
        liste_zeichnen(tab);
}

void Erfolge_Screen_Zeichnen(Screen_Icon*, int, int, int)
{
    if (!Screen_Rastport) return;
    const int tab = erfolge.tab;
    titelzeile(tab);
    if (tab == RANGLISTE_TAB_TITEL)
        titel_zeichnen(true, erfolge.offset);
    else if (tab == RANGLISTE_TAB_TITEL_JAHRE)
        titel_jahre_zeichnen(erfolge.offset, true);
}
