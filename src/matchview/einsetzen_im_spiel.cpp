/*
 * Lets a manager change a running match: queue substitutions by clicking two rows of a player
 * list, and move a man's zone by dragging his shirt on a small pitch. Opening picks the club, then
 * aufbauen maps the match record's entries to rows and shirts; drawing row 0 repeats that mapping,
 * so the icons follow the record. Clicks and drags write into the record itself, or in a network
 * game into the pending command together with a change bit. The engine carries out the queue
 * later, and the window merely watches the result. Club, row marks, message and drag live in z,
 * while the icons sit in static tables that tabellen_bauen must fill before use.
 */
#include "matchview/einsetzen_im_spiel.h"
#include "matchview/einsetzen_im_spiel_test.h"
#include "matchview/fenster_griff.h"
#include "matchview/spielansicht.h"

#include "club/attribut.h"
#include "club/global.h"
#include "club/manager.h"
#include "club/sitzung.h"
#include "club/spieler.h"
#include "club/team.h"
#include "gfx/font_printf.h"
#include "gfx/rastport.h"
#include "match/einsetzen_abzug.h"
#include "match/spielfeld.h"
#include "match/spielfeld_daten.h"
#include "match/spielfeld_wechsel.h"
#include "menu/menu.h"
#include "menu/menue.h"
#include "menu/menue_icon.h"
#include "menu/menue_zeichnen.h"
#include "menu/texte.h"
#include "os/os_clock.h"
#include "platform/msg.h"
#include "platform/netzmodus.h"
#include "platform/sortmisch.h"
#include "platform/w32_win.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// The network command's change bits of a side.
constexpr uint8_t NETZ_AUFWAERMEN = 0x2;
// Set whenever a pair is entered into the queue or taken back.
constexpr uint8_t NETZ_WECHSEL = 0x4;
// Set when a player's zone moves, by a drag or by the starting zone of a man brought on into an
// empty place.
constexpr uint8_t NETZ_ZONE = 0x10;

constexpr int LISTE_BREITE = 386, LISTE_HOEHE = 357;
constexpr int FELD_BREITE = 182, FELD_HOEHE = 280;
constexpr int ZEILE_BREITE = 382, ZEILE_HOEHE = 16;
constexpr int TRIKOT_BREITE = 29, TRIKOT_HOEHE = 23;
// The room a shirt's top-left corner has inside the pitch picture: 182 - 29 = 153 across and 280 -
// 23 = 257 along, so the whole shirt stays on the picture at both ends.
constexpr int FENSTER_QUER = 153, FENSTER_LAENGS = 257;

// Colours are 565 pixel values, printed as five digits behind the font's colour code ^c.
constexpr int WEISS = 65535;
constexpr int GELB_AN = 65196;
constexpr int ROT_SCHWACH = 50055;
// The fading colours of a message. z.puls runs from 0 to 16 and back as the index, so the table
// needs exactly 17 entries.
constexpr int PULS[17] = {65535, 65535, 65535, 65275, 59001, 58806, 58611, 58448, 58253,
                          58091, 57929, 57766, 57604, 57571, 57344, 57344, 57344};

// The pictures.
constexpr int BILD_LISTE = 24000;
constexpr int BILD_ZEILE = 24001, BILD_ZEILE_AN = 24002;
constexpr int BILD_GRAU = 24003;
constexpr int BILD_UNTER_ZEIGER = 24004;
constexpr int BILD_AUFWAERMEN_AUS = 24005, BILD_AUFWAERMEN_AN = 24006;
constexpr int BILD_RAUS = 24007, BILD_REIN = 24008;
constexpr int BILD_STERN_UMRISS = 24009;
constexpr int BILD_ROT = 24010, BILD_GELBROT = 24011, BILD_GELB = 24012, BILD_VERLETZT = 24013;
constexpr int BILD_FELD = 24014;
// Indexed by spieler_typ, which answers 0 to 3; the shirt pictures below follow the same order.
constexpr int BILD_ZEILENTYP[4] = {24039, 24037, 24036, 24038};
constexpr int BILD_TRIKOT[4] = {24057, 24055, 24054, 24056};
constexpr int STERN_VOLL = 8324, STERN_HALB = 8325, STERN_HALB_HINTERGRUND = 8326, STERN_HALB_ERSATZ = 8327;
constexpr int STERN_HALB_ABZUG = 8328, STERN_ABZUG = 8329, STERN_GRENZE = 8330;

// Fonts.
constexpr int FONT_KLEIN = 9;
constexpr int FONT_NUMMER = 15;

// What the window remembers between draws. Entries are indices into the match record's player
// array, not player numbers; -1 means none.
struct Zustand {
    // 0 is a valid entry of the record, so the mapping arrays have to start at -1; zeroed memory
    // would point all rows at the first player.
    Zustand()
    {
        for (int& e : eintrag) e = -1;
        for (int& g : gewaehlt) g = 0;
        for (int& e : trikot_eintrag) e = -1;
    }
    int team = -1;
    int meldung = EINSETZEN_MELDUNG_KEINE;
    // Counts draws of the list, not time; the message goes when it reaches
    // EINSETZEN_MELDUNG_FRAMES.
    int meldung_frames = 0;
    int puls = 0;
    int puls_schritt = 1;
    uint32_t puls_zeit = 0;
    // Rows below EINSETZEN_FELDZEILEN show the men on the pitch, the rest show the bench.
    int eintrag[EINSETZEN_ZEILEN];
    // Marks belong to row numbers. At most one row stays marked between clicks, because a second
    // choice either makes a pair or clears them.
    int gewaehlt[EINSETZEN_ZEILEN];
    // Slot 0 is the goal-keeper's shirt, the slots from 1 on are the field players'.
    int trikot_eintrag[EINSETZEN_TRIKOTS];
    Fenster_Griff liste_griff, feld_griff;
    // The shirt slot being dragged, -1 for none. While it is set, the windows themselves cannot be
    // taken hold of.
    int trikot_zieht = -1;
    int trikot_greif_x = 0, trikot_greif_y = 0;
    bool neu_aufbauen = false;
    // Whether an entry was queued to come on at the last look; wechsel_beobachten compares it with
    // the present state.
    bool wartet[SPIELFELD_SPIELER] = {};
};
Zustand z;

void zustand_leeren_zeilen()
{
    for (int i = 0; i < EINSETZEN_ZEILEN; ++i) {
        z.eintrag[i] = -1;
        z.gewaehlt[i] = 0;
    }
    for (int& e : z.trikot_eintrag) e = -1;
}

// ---- the icons -----------------------------------------------------------------------

void fenster_klick(Screen_Icon* s, int event);
void liste_zeichnen(Screen_Icon* s, int x, int y, int flag);
void feld_zeichnen(Screen_Icon* s, int x, int y, int flag);
void zeile_klick(Screen_Icon* s, int event);
void zeile_zeichnen(Screen_Icon* s, int x, int y, int flag);
void trikot_druck(Screen_Icon* s, int event);
void trikot_zeichnen(Screen_Icon* s, int x, int y, int flag);
void aufwaermen_klick(Screen_Icon* s, int event);
void aufwaermen_zeichnen(Screen_Icon* s, int x, int y, int flag);
const char* tooltip(Screen_Icon* s);

// Builds one table entry. wert1 starts at -1, no player, so the tooltip stays empty until aufbauen
// assigns somebody.
Screen_Icon icon(int nummer, int bild, uint32_t flags, int prio, int x, int y, int w, int h, Menue_Event_Fn ev,
                 Menue_Draw_Fn dr)
{
    Screen_Icon s;
    s.nummer = static_cast<int16_t>(nummer);
    s.bild = bild;
    s.flags = flags;
    s.prioritaet = static_cast<int8_t>(prio);
    s.x = static_cast<int16_t>(x);
    s.y = static_cast<int16_t>(y);
    s.breite = static_cast<int16_t>(w);
    s.hoehe = static_cast<int16_t>(h);
    s.event_handler = ev;
    s.draw_handler = dr;
    s.tooltip_callback = tooltip;
    s.wert1 = -1;
    return s;
}

// Each table is one element longer than what tabellen_bauen fills. The calls that add and remove a
// list are given no length, so keep that untouched last element when adding icons.
Screen_Icon liste_tabelle[2];
Screen_Icon feld_tabelle[2];
Screen_Icon zeilen_tabelle[EINSETZEN_ZEILEN + 2];
Screen_Icon trikot_tabelle[EINSETZEN_TRIKOTS + 1];
bool tabellen_da = false;

void tabellen_bauen()
{
    // Filled once per run; later calls must not reset the positions and status bits that the icons
    // have gathered since.
    if (tabellen_da) return;
    tabellen_da = true;
    liste_tabelle[0] = icon(EINSETZEN_LISTE, BILD_LISTE, 0x200301, 1, 350, 120, LISTE_BREITE, LISTE_HOEHE, fenster_klick,
                            liste_zeichnen);
    feld_tabelle[0] =
        icon(EINSETZEN_FELD, BILD_FELD, 0x200301, 3, 150, 120, FELD_BREITE, FELD_HOEHE, fenster_klick, feld_zeichnen);
    // Rows and shirts start at 0, 0 because their places depend on where the two windows stand;
    // aufbauen sets them.
    for (int i = 0; i < EINSETZEN_ZEILEN; ++i) {
        zeilen_tabelle[i] = icon(EINSETZEN_ZEILE + i, BILD_ZEILE, 0x1, 2, 0, 0, ZEILE_BREITE, ZEILE_HOEHE, zeile_klick,
                                 zeile_zeichnen);
        zeilen_tabelle[i].bild_an = BILD_ZEILE_AN;
        zeilen_tabelle[i].wert2 = i;
    }
    // The warm-up switch shares the rows' table, directly behind the last row, which is where
    // aufwaermen_icon looks for it.
    zeilen_tabelle[EINSETZEN_ZEILEN] = icon(EINSETZEN_AUFWAERMEN, BILD_AUFWAERMEN_AUS, 0x1, 2, 0, 0, 17, 17,
                                            aufwaermen_klick, aufwaermen_zeichnen);
    zeilen_tabelle[EINSETZEN_ZEILEN].bild_an = BILD_AUFWAERMEN_AN;
    zeilen_tabelle[EINSETZEN_ZEILEN].bild_gedrueckt = BILD_AUFWAERMEN_AN;
    // Slot 0 gets no press handler, so the goal-keeper's shirt cannot start a drag.
    for (int i = 0; i < EINSETZEN_TRIKOTS; ++i)
        trikot_tabelle[i] = icon(EINSETZEN_TRIKOT + i, BILD_TRIKOT[0], i == 0 ? 0x1 : 0x200201, 4, 0, 0, TRIKOT_BREITE,
                                 TRIKOT_HOEHE, i == 0 ? nullptr : trikot_druck, trikot_zeichnen);
}

Screen_Icon* trikot_icon(int i) { return (i >= 0 && i < EINSETZEN_TRIKOTS) ? &trikot_tabelle[i] : nullptr; }
Screen_Icon& aufwaermen_icon() { return zeilen_tabelle[EINSETZEN_ZEILEN]; }

// ---- the match and the club --------------------------------------------------------

Spielfeld_Daten* spiel() { return Spielfeld_Get_Angezeigtes_Spiel(); }
// Decides where this window reads and writes: the match record in a local game, the pending
// command befehl_neu in a network game.
bool netz() { return Netzwerk_Ist_Netzspiel(); }

// A club whose match this computer may change: one of a manager playing here; a
// network client changes only its own club, whatever its peer claims for others.
bool eigener_verein(int team)
{
    // Clicks, drags and the warm-up switch ask this before they change anything.
    if (team < 0 || !Team_Hat_Aktiven_Manager(team)) return false;
    return !Netzwerk_Ist_Client() || team == Internet_Sitzung.aktuelles_team;
}

int8_t* rein_schlange(Spielfeld_Daten* d, int seite)
{
    // Both sides' queues lie in one array: side 0 has the first SPIELFELD_WECHSEL_PLAETZE places,
    // side 1 the following ones. A pair uses the same index in both queues.
    return (netz() ? d->befehl_neu.einwechseln : d->einwechseln) + seite * SPIELFELD_WECHSEL_PLAETZE;
}
int8_t* raus_schlange(Spielfeld_Daten* d, int seite)
{
    return (netz() ? d->befehl_neu.auswechseln : d->auswechseln) + seite * SPIELFELD_WECHSEL_PLAETZE;
}
int belegt(const int8_t* q)
{
    int n = 0;
    // Taking back a pair can leave a hole in the middle, so the whole range is counted instead of
    // stopping at the first -1.
    for (int i = 0; i < SPIELFELD_WECHSEL_PLAETZE; ++i)
        if (q[i] != -1) ++n;
    return n;
}
void aenderung(Spielfeld_Daten* d, int seite, uint8_t bits)
{
    // Adds to the bits already set, so several changes can wait in one command. In a local game
    // there is nothing to report.
    if (netz()) d->befehl_neu.aenderung[seite] |= bits;
}

// The point of the zone the window shows for entry k: its x and the middle of its y.
void zonenpunkt(const Spielfeld_Daten* d, int k, int* x, int* y)
{
    *x = Spielfeld_Get_Zone_X_Netz(d, k);
    // The y bounds come from the same source that a drag writes to, so in a network game the shirt
    // shows its new place before the command has been carried out.
    const int32_t* zone = netz() ? d->befehl_neu.aktionszone[k] : d->spieler[k].aktionszone;
    *y = (zone[2] + zone[3]) / 2;
}

int spieler_typ(int spieler)
{
    const int t = Spieler_Wert(SP_ART, spieler, 0, READ);
    // An unexpected type falls back to 2, which keeps the index inside the four-entry picture
    // tables.
    return (t >= 0 && t <= 3) ? t : 2;
}

// Checks the lower bound only; k must already be a valid index of the record or negative.
bool hat_spieler(const Spielfeld_Daten* d, int k) { return k >= 0 && d->spieler[k].spieler >= 0; }

void meldung(int m)
{
    // Each message starts its life and its pulse afresh. Setting EINSETZEN_MELDUNG_KEINE takes the
    // current one away.
    z.meldung = m;
    z.meldung_frames = 0;
    z.puls = 0;
    z.puls_schritt = 1;
}

void alle_abwaehlen()
{
    for (int& g : z.gewaehlt) g = 0;
}

bool fenster_offen()
{
    // Both windows must be present; the list or the pitch alone does not count as open.
    return Menue_Screen_Icon_Ist_Vorhanden(EINSETZEN_LISTE) && Menue_Screen_Icon_Ist_Vorhanden(EINSETZEN_FELD);
}

void bar_knopf_aus()
{
    // The button in the match bar is kept for the active club, which need not be the club this
    // window shows.
    if (Team_Globale.aktives_team >= 0) Manager_Icon_Button_An_Aus(Team_Globale.aktives_team, SPIELLEISTE_AUSWECHSELN, 0);
}

// ---- layout ----------------------------------------------------------------------

// Tells the log when a player the window queued has come on: the engine carries the
// queue out at a stoppage, the window only sees the record change.
void wechsel_beobachten(const Spielfeld_Daten* d, int seite)
{
    // Without a match or a side the memory is cleared, so that a man queued earlier is not
    // reported as having come on in another match.
    if (!d || seite < 0) {
        for (bool& w : z.wartet) w = false;
        return;
    }
    for (int k = seite * SPIELFELD_SEITE; k < (seite + 1) * SPIELFELD_SEITE; ++k) {
        // A man who was queued, is queued no longer and now has the pitch status has come on. One
        // whose pair was taken back also leaves the queue, but without that status, and is not
        // logged.
        const bool wartet = Spielfeld_Ist_Einwechselspieler(d, k);
        if (z.wartet[k] && !wartet && (d->spieler[k].status & SF_STATUS_FELD))
            Msg_Debug("EINSETZEN IM SPIEL: Spieler %d eingewechselt, Minute %d", k, d->minute + 1);
        z.wartet[k] = wartet;
    }
}

void fensterplatz_lesen(Screen_Icon& s, int lo_x, int hi_x)
{
    if (z.team < 0) return;
    // The window's place is stored per club under the icon's number: x in the button value, y in
    // the word data.
    const int x = Manager_Icon_Button_Lesen(z.team, s.nummer);
    const int y = Manager_Icon_Word_Data_Lesen(z.team, s.nummer);
    // A zero in either value counts as nothing stored, and the icon keeps the place it has.
    if (x != 0 && y != 0) {
        s.x = static_cast<int16_t>(x);
        s.y = static_cast<int16_t>(y);
    }
    s.x = static_cast<int16_t>(std::clamp<int>(s.x, lo_x, hi_x));
    // Keeps the window's bottom edge at 565 or above: the list, 357 high, can be at most at y 208,
    // the pitch, 280 high, at 285.
    s.y = static_cast<int16_t>(std::clamp<int>(s.y, 31, 565 - s.hoehe));
}

void fensterplatz_merken(const Screen_Icon& s)
{
    if (z.team < 0) return;
    Manager_Icon_Button_An_Aus(z.team, s.nummer, s.x);
    Manager_Icon_Word_Data_Schreiben(z.team, s.nummer, s.y);
}

// Where shirt i of entry k stands: the window point of his zone.
void trikot_platzieren(const Spielfeld_Daten* d, int i, int k)
{
    // Turns the zone's middle into an offset on the pitch picture and adds the picture's place, so
    // feld_tabelle must have its position before this runs.
    int x = 0, y = 0, h = 0, v = 0;
    zonenpunkt(d, k, &x, &y);
    Einsetzen_Im_Spiel_Nach_Fenster(d, z.team, x, y, &h, &v);
    Screen_Icon& s = trikot_tabelle[i];
    s.x = static_cast<int16_t>(feld_tabelle[0].x + h);
    s.y = static_cast<int16_t>(feld_tabelle[0].y + v);
}

void aufbauen()
{
    // Rebuilds the mapping from record to icons. The order matters: window places first, since
    // rows and shirts are placed relative to them, then the grouping, then the sort, whose row
    // keys come from the shirts' places.
    tabellen_bauen();
    z.neu_aufbauen = false;
    Screen_Icon& liste = liste_tabelle[0];
    Screen_Icon& feld = feld_tabelle[0];
    // A stored place off the right edge comes back as far as a drag may take the window.
    fensterplatz_lesen(liste, -345, 758);
    fensterplatz_lesen(feld, -142, 758);
    // Rows are 17 pixels apart, with a jump after row 10: row 10 lies at 17 * 10 + 46 = 216 and
    // row 11 at 17 * 11 + 67 = 254. The gap holds the bench heading and the warm-up switch.
    for (int i = 0; i < EINSETZEN_ZEILEN; ++i) {
        Screen_Icon& r = zeilen_tabelle[i];
        r.x = static_cast<int16_t>(liste.x + 2);
        r.y = static_cast<int16_t>(liste.y + 17 * i + (i <= 10 ? 46 : 67));
    }
    // Hides all shirts first; the loop below shows again those it hands out, so a man who has left
    // the pitch leaves no shirt behind.
    for (Screen_Icon& s : trikot_tabelle) {
        if (s.nummer < 0) continue;
        s.status |= ICON_VERSTECKT;
        s.wert1 = -1;
    }
    for (int& e : z.trikot_eintrag) e = -1;

    Spielfeld_Daten* d = spiel();
    const int seite = Spielfeld_Team_Seite(d, z.team);
    wechsel_beobachten(d, seite);
    int feldgruppe[EINSETZEN_FELDZEILEN], bankgruppe[EINSETZEN_ZEILEN - EINSETZEN_FELDZEILEN];
    int feldkey[EINSETZEN_FELDZEILEN] = {}, bankkey[EINSETZEN_ZEILEN - EINSETZEN_FELDZEILEN] = {};
    int nf = 0, nb = 0;
    if (d && seite >= 0) {
        int naechstes_trikot = 1;
        for (int k = seite * SPIELFELD_SEITE; k < (seite + 1) * SPIELFELD_SEITE; ++k) {
            const int32_t st = d->spieler[k].status;
            // The pitch group also keeps men who were sent off, and those whose status is exactly
            // pitch plus injured. A man still queued to come on stays with the bench.
            const bool auf_feld = ((st & SF_STATUS_BEHALTEN) == SF_STATUS_FELD && !Spielfeld_Ist_Einwechselspieler(d, k)) ||
                                  (st & SF_STATUS_PLATZVERWEIS) || st == (SF_STATUS_FELD | SF_STATUS_VERLETZT);
            // Both groups stop at their number of rows. A pitch man beyond that limit gets no row
            // at all, since the bench branch asks for !auf_feld.
            if (auf_feld && nf < EINSETZEN_FELDZEILEN) {
                int key = 0;
                if (hat_spieler(d, k)) {
                    // The keeper has his own shirt that cannot be dragged.
                    int i = d->objekt[k].torwart ? 0 : naechstes_trikot;
                    // Should a second entry count as goal-keeper, he takes the next ordinary shirt
                    // instead of overwriting slot 0.
                    if (i == 0 && z.trikot_eintrag[0] >= 0) i = naechstes_trikot;
                    if (i < EINSETZEN_TRIKOTS) {
                        if (i != 0) ++naechstes_trikot;
                        Screen_Icon& s = trikot_tabelle[i];
                        z.trikot_eintrag[i] = k;
                        s.wert1 = d->spieler[k].spieler;
                        trikot_platzieren(d, i, k);
                        // A man sent off holds his slot and his sort key, but his shirt stays
                        // hidden.
                        if (!(st & SF_STATUS_PLATZVERWEIS)) s.status &= ~ICON_VERSTECKT;
                        // Sorts by y first and x second: a shirt at (200, 100) gets -999800, one
                        // at (200, 300) gets -2999800, so the upper one is listed first. At equal
                        // height the one further right leads. An entry without a player keeps 0
                        // and so comes before shirts at ordinary heights.
                        key = s.x - s.y * 10000;
                    }
                }
                feldkey[nf] = key;
                feldgruppe[nf++] = k;
            } else if (!auf_feld && nb < EINSETZEN_ZEILEN - EINSETZEN_FELDZEILEN) {
                // A higher type is listed earlier. The status bits are subtracted, so of two men
                // of the same type the one with an additional bit among these three stands lower.
                bankkey[nb] = (hat_spieler(d, k) ? spieler_typ(d->spieler[k].spieler) : 0) -
                              static_cast<int>(st & (SF_STATUS_AUSGEWECHSELT | SF_STATUS_BANK | SF_STATUS_VERLETZT));
                bankgruppe[nb++] = k;
            }
        }
    }
    // Largest key first; equal keys keep the order of the record.
    const auto sortieren = [](int* werte, int* keys, int n) {
        // Sorts positions rather than values, because the comparison looks up keys by the old
        // position; the values are then copied into the new order.
        int idx[EINSETZEN_ZEILEN];
        for (int i = 0; i < n; ++i) idx[i] = i;
        std::stable_sort(idx, idx + n, [&](int a, int b) { return keys[a] > keys[b]; });
        int kopie[EINSETZEN_ZEILEN];
        for (int i = 0; i < n; ++i) kopie[i] = werte[idx[i]];
        for (int i = 0; i < n; ++i) werte[i] = kopie[i];
    };
    sortieren(feldgruppe, feldkey, nf);
    sortieren(bankgruppe, bankkey, nb);
    for (int i = 0; i < EINSETZEN_ZEILEN; ++i) {
        // Rows beyond the size of their group are set back to -1; otherwise they would go on
        // showing the man from the previous build.
        int k = -1;
        if (i < EINSETZEN_FELDZEILEN && i < nf) k = feldgruppe[i];
        if (i >= EINSETZEN_FELDZEILEN && i - EINSETZEN_FELDZEILEN < nb) k = bankgruppe[i - EINSETZEN_FELDZEILEN];
        z.eintrag[i] = k;
        // The tooltip reads the player number from here.
        zeilen_tabelle[i].wert1 = (d && k >= 0) ? d->spieler[k].spieler : -1;
        zeilen_tabelle[i].wert2 = i;
    }
    for (int i = 0; i < EINSETZEN_TRIKOTS; ++i) {
        trikot_tabelle[i].wert2 = -1;
        // Links the shirt to the row that shows the same entry. This has to follow the sort, as
        // the row numbers are not known earlier.
        for (int r = 0; r < EINSETZEN_FELDZEILEN; ++r)
            if (z.trikot_eintrag[i] >= 0 && z.eintrag[r] == z.trikot_eintrag[i]) trikot_tabelle[i].wert2 = r;
    }
    Screen_Icon& t = aufwaermen_icon();
    // The switch is read from the match state each time, so a change made elsewhere appears here
    // too.
    const int an = (d && seite >= 0) ? (netz() ? d->befehl_neu.wechsel_ki[seite] : d->wechsel_ki[seite]) : 0;
    Manager_Icon_Button_An_Aus(Team_Globale.aktives_team, EINSETZEN_AUFWAERMEN, an ? 1 : 0);
    if (an)
        t.status |= ICON_TOGGLE;
    else
        t.status &= ~ICON_TOGGLE;
    t.x = static_cast<int16_t>(liste.x + 127);
    t.y = static_cast<int16_t>(liste.y + 237);
}

// The entry of the player with the row's number on the chosen side.
int zeilen_eintrag(int zeile) { return (zeile >= 0 && zeile < EINSETZEN_ZEILEN) ? z.eintrag[zeile] : -1; }

// ---- the row click -------------------------------------------------------------------

void zeile_klicken(int zeile)
{
    // A pair takes two clicks: the first marks a row, the second, on a row of the other group,
    // queues both men. The order does not matter. The limits are checked before marking, so with a
    // full queue not even the first click takes hold.
    Spielfeld_Daten* d = spiel();
    if (!d || zeile < 0 || zeile >= EINSETZEN_ZEILEN) return;
    meldung(EINSETZEN_MELDUNG_KEINE);
    // While a substitution is being carried out, the queue must stay as it is.
    if (d->wechsel_laeuft > 0) return;
    const int seite = Spielfeld_Team_Seite(d, z.team);
    if (seite < 0 || !eigener_verein(z.team)) return;
    // From here on the manager is in charge: even a click that queues nothing turns automatic
    // substitution off for his side.
    d->auto_wechsel[seite] = 0;
    if (netz()) d->befehl_neu.auto_wechsel[seite] = 0;

    const int erlaubt = d->wechsel_frei[seite];
    const int gemacht = d->wechsel_zahl[seite];
    // Three substitutions are the fixed upper limit, whatever wechsel_frei says.
    if (erlaubt == 0 || gemacht >= 3) {
        meldung(EINSETZEN_MELDUNG_KEIN_WECHSEL);
        alle_abwaehlen();
        return;
    }
    const int k = zeilen_eintrag(zeile);
    // An empty bench row has nobody to offer. An empty pitch row goes on, as a place a man can be
    // brought on into.
    if (k < 0 && zeile >= EINSETZEN_FELDZEILEN) return;

    int8_t* rein = rein_schlange(d, seite);
    int8_t* raus = raus_schlange(d, seite);
    // A queued player clicked again takes back every pair he is in.
    if (k >= 0 && (Spielfeld_Ist_Einwechselspieler(d, k) || Spielfeld_Ist_Auswechselspieler(d, k))) {
        // Both halves are cleared at the same index, so no man is left in the queue without his
        // partner.
        for (int i = 0; i < SPIELFELD_WECHSEL_PLAETZE; ++i)
            if (rein[i] == k || raus[i] == k) rein[i] = raus[i] = -1;
        aenderung(d, seite, NETZ_WECHSEL);
        aufbauen();
        return;
    }
    // Counted separately, because a pair with nobody going off fills a place in rein while raus
    // keeps -1 there.
    const int j = belegt(raus);
    const int l = belegt(rein);
    // Queued pairs count towards the limit: with one substitution made and two queued, 1 + 2
    // reaches 3 and the click is refused.
    if (j + gemacht >= 3 || j >= erlaubt || l + gemacht >= 3 || l >= erlaubt) {
        meldung(EINSETZEN_MELDUNG_VOLL);
        return;
    }
    // l - j is the number of men queued to come on with nobody going off, and each of them needs
    // an empty pitch row. With two in rein, one in raus and a single empty row, that row is
    // already promised and the click is ignored.
    if (k < 0) {
        int leer = 0;
        for (int r = 0; r < EINSETZEN_FELDZEILEN; ++r)
            if (z.eintrag[r] < 0) ++leer;
        if (l > j && l - j >= leer) return;
    }
    if (k >= 0) {
        // The second test is an exact comparison: it catches a man whose status is bench and
        // injured and nothing else.
        const int32_t st = d->spieler[k].status;
        if ((st & SF_STATUS_NICHT_WAEHLBAR) || st == (SF_STATUS_BANK | SF_STATUS_VERLETZT)) {
            meldung(EINSETZEN_MELDUNG_NICHT_MOEGLICH);
            return;
        }
    }
    // A second click on the marked row takes the mark away.
    if (z.gewaehlt[zeile]) {
        z.gewaehlt[zeile] = 0;
        return;
    }
    // Looks for the row marked earlier. Whatever it turns out to be, the body returns, so the
    // click ends here with all marks cleared.
    for (int r = 0; r < EINSETZEN_ZEILEN && z.meldung == EINSETZEN_MELDUNG_KEINE; ++r) {
        if (r == zeile || !z.gewaehlt[r]) continue;
        const int anderer = z.eintrag[r];
        if (anderer < 0 || k < 0) {
            // A player brought on into an empty place of the pitch, nobody going off;
            // he starts in the middle of the touch line's side until he is placed.
            const int ein = k < 0 ? anderer : k;
            // Two empty rows leave ein at -1, and a man without bench status cannot come on; in
            // both cases just the marks go.
            if (ein >= 0 && (d->spieler[ein].status & SF_STATUS_BANK)) {
                Einsetzen_Im_Spiel_Wechsel_Eintragen(d, ein, -1, seite);
                const int x = SortMisch_Ansicht_Zufall(5000, 6000);
                const int y = SortMisch_Ansicht_Zufall(50, 100);
                // The entry into the queue has reported the substitution itself; the starting zone
                // is a change of its own and needs its own bit.
                Spielfeld_Set_Spieler_Zone_Netz(d, z.team, ein, x, y);
                aenderung(d, seite, NETZ_ZONE);
                aufbauen();
            }
            alle_abwaehlen();
            return;
        }
        // A man already substituted off does not count as being on the pitch, even if his pitch
        // bit is still set.
        const bool k_feld = (d->spieler[k].status & SF_STATUS_FELD) && !(d->spieler[k].status & SF_STATUS_AUSGEWECHSELT);
        const bool a_feld = (d->spieler[anderer].status & SF_STATUS_FELD) && !(d->spieler[anderer].status & SF_STATUS_AUSGEWECHSELT);
        // Two men on the pitch make no substitution; positions are changed by dragging the shirts.
        if (k_feld && a_feld) {
            alle_abwaehlen();
            return;
        }
        if (k_feld != a_feld) {
            int frei = 0;
            while (frei < SPIELFELD_WECHSEL_PLAETZE && rein[frei] != -1) ++frei;
            // Sorts out who comes on and who goes off, whichever of the two was clicked first.
            const int bank = k_feld ? anderer : k;
            const int feld = k_feld ? k : anderer;
            if (gemacht < 3 && frei <= 3 && (d->spieler[bank].status & SF_STATUS_BANK)) {
                Einsetzen_Im_Spiel_Wechsel_Eintragen(d, bank, feld, seite);
                aufbauen();
            }
            alle_abwaehlen();
            return;
        }
        // Neither man is on the pitch, so there is nothing to exchange.
        alle_abwaehlen();
        return;
    }
    // No other row was marked: this is the first half of a pair.
    z.gewaehlt[zeile] = 1;
}

// ---- dragging ------------------------------------------------------------------------

bool linke_taste() { return (W32_Win_Mouse_Buttons() & 1) != 0; }

// Shared by the list and the pitch picture: a right click closes both, and the mouse being over
// the window offers it to its grip for dragging.
void fenster_klick(Screen_Icon* s, int event)
{
    if (!s) return;
    if (event == MENUE_EVENT_RECHTSKLICK) {
        Einsetzen_Im_Spiel_Schliessen();
        return;
    }
    if (event != MENUE_EVENT_MAUS_REIN) return;
    // A shirt being dragged keeps the window where it is.
    Fenster_Griff_Fassen(s->nummer == EINSETZEN_LISTE ? z.liste_griff : z.feld_griff, *s, z.trikot_zieht < 0);
}

void trikot_druck(Screen_Icon* s, int event)
{
    if (!s) return;
    if (event == MENUE_EVENT_RECHTSKLICK) {
        Einsetzen_Im_Spiel_Schliessen();
        return;
    }
    if (event != MENUE_EVENT_MAUS_REIN) return;
    const int i = s->nummer - EINSETZEN_TRIKOT;
    if (linke_taste() && i > 0) {
        // The grip offset is taken once, at the start of the drag. With the mouse at 310 and the
        // shirt at 300 it is 10, and the shirt then keeps 10 pixels left of the mouse. Taking it
        // again later would shift the grip once the shirt is held back at an edge.
        if (z.trikot_zieht != i) {
            z.trikot_greif_x = App_Mouse_X() - s->x;
            z.trikot_greif_y = App_Mouse_Y() - s->y;
        }
        z.trikot_zieht = i;
    } else if (z.trikot_zieht == i) {
        z.trikot_zieht = -1;
    }
}

// Moves shirt i to a screen point and writes the matching zone. Slot 0, the goal-keeper, is
// refused here as well, so callers other than the drag cannot move him either.
void trikot_setzen(int i, int x, int y)
{
    Spielfeld_Daten* d = spiel();
    if (!d || i < 1 || i >= EINSETZEN_TRIKOTS) return;
    const int k = z.trikot_eintrag[i];
    const int seite = Spielfeld_Team_Seite(d, z.team);
    if (k < 0 || seite < 0 || !eigener_verein(z.team)) return;
    Screen_Icon& s = trikot_tabelle[i];
    const Screen_Icon& feld = feld_tabelle[0];
    // Limits the shirt to the picture before the conversion. With the pitch at x 150 and a wish of
    // 400, the offset 250 becomes 153, the shirt stands at 303 and its right edge at 332, the
    // picture's own edge.
    const int h = std::clamp(x - feld.x, 0, FENSTER_QUER);
    const int v = std::clamp(y - feld.y, 0, FENSTER_LAENGS);
    s.x = static_cast<int16_t>(feld.x + h);
    s.y = static_cast<int16_t>(feld.y + v);
    int px = 0, py = 0;
    // The zone comes from the limited offset, not from the mouse, so that the shirt and the stored
    // zone agree.
    Einsetzen_Im_Spiel_Nach_Spielfeld(d, z.team, h, v, &px, &py);
    Spielfeld_Set_Spieler_Zone_Netz(d, z.team, k, px, py);
    aenderung(d, seite, NETZ_ZONE);
}

// ---- drawing -------------------------------------------------------------------------

bool ansicht_da() { return spiel() != nullptr; }

const char* text(int n) { return Screen_Text(TEXT_EINSETZEN_IM_SPIEL_SCREEN, n); }

void liste_zeichnen(Screen_Icon* s, int, int, int)
{
    if (!s || !ansicht_da()) return;
    // The window follows the mouse while it is being drawn; there is no separate step for moving
    // it.
    Fenster_Griff_Folgen(z.liste_griff, *s, -345, 758, 31);
    const int x = s->x, y = s->y;
    Spielerzeile_Text(FONT_KLEIN, x + 6, y + 16, "^c%05d%s", WEISS, text(0));
    Spielerzeile_Text(FONT_KLEIN, x + 50, y + 16, "^c%05d%s", WEISS, text(1));
    Spielerzeile_Text(FONT_KLEIN, x + 175, y + 16, "^c%05d%s", WEISS, text(2));
    // A heading of six or more bytes starts 20 pixels further left so that it keeps clear of the
    // next column.
    Spielerzeile_Text(FONT_KLEIN, std::strlen(text(3)) >= 6 ? x + 240 : x + 260, y + 16, "^c%05d%s", WEISS, text(3));
    Spielerzeile_Text(FONT_KLEIN, x + 310, y + 16, "^c%05d%s", WEISS, text(4));
    Spielerzeile_Text(FONT_KLEIN, x + 6, y + 40, "^c%05d%s", WEISS, text(5));
    Spielerzeile_Text(FONT_KLEIN, x + 6, y + 247, "^c%05d%s", WEISS, text(6));
    if (z.meldung != EINSETZEN_MELDUNG_KEINE) {
        const uint32_t jetzt = Os_Millis();
        // The unsigned difference stays right when the millisecond counter wraps. The pulse moves
        // one step per draw at most, and not before more than 20 ms have passed.
        if (jetzt - z.puls_zeit > 20) {
            z.puls_zeit = jetzt;
            z.puls += z.puls_schritt;
            // Turns round at both ends of the colour table, so the message fades out and in again.
            if (z.puls >= 16) z.puls_schritt = -1;
            if (z.puls <= 0) z.puls_schritt = 1;
        }
        Spielerzeile_Text(FONT_KLEIN, x + s->breite - 5, y + 40, "^c%05d^tr0000%s", PULS[std::clamp(z.puls, 0, 16)],
                          text(8 + z.meldung));
        if (++z.meldung_frames >= EINSETZEN_MELDUNG_FRAMES) meldung(EINSETZEN_MELDUNG_KEINE);
    }
    // The place has to be stored after the move: the next aufbauen reads it back and would
    // otherwise return the window to where it was stored before.
    fensterplatz_merken(*s);
}

void feld_zeichnen(Screen_Icon* s, int, int, int)
{
    if (!s || !ansicht_da()) return;
    Fenster_Griff_Folgen(z.feld_griff, *s, -142, 758, 31);
    fensterplatz_merken(*s);
}

// Draws a strength counted in half stars and marks what the wrong position costs. With strength 7
// and a deduction of 2, three whole stars are drawn: 5 / 2 = 2 stay full and the third is the
// border star, as half of it remains. The odd half star follows in its deducted form.
void sterne_zeichnen(int spieler, int abzug, int x, int y)
{
    const int maximum = Spieler_Wert(SP_HALBSTERN_MAX_STAERKE, spieler, 0, READ) / 2;
    for (int i = 0; i < maximum; ++i) Spielerzeile_Bild(BILD_STERN_UMRISS, x + 15 * i, y, false);
    const int s = Spieler_Wert(SP_HALBSTERN_STAERKE, spieler, 0, READ);
    const int volle = s / 2;
    // A deduction larger than the strength leaves zero full stars instead of a negative number.
    const int behalten = std::max(0, s - abzug) / 2;
    for (int i = 0; i < volle; ++i) {
        int bild = STERN_VOLL;
        // The border star needs an odd remainder above zero. For strength 7 and deduction 3 the
        // remainder is 4, so the third star is lost entirely.
        if (i >= behalten) bild = (i == behalten && (s - abzug) % 2 == 1 && s - abzug > 0) ? STERN_GRENZE : STERN_ABZUG;
        Spielerzeile_Bild(bild, x + 15 * i, y, false);
    }
    if (s % 2) {
        const int hx = x + 15 * volle;
        // The half star has a picture of its own underneath; when that cannot be had, the
        // substitute is drawn in its place.
        const bool hg = Menue_Get_Slave_Rastport(STERN_HALB_HINTERGRUND, nullptr) != nullptr;
        Spielerzeile_Bild(hg ? STERN_HALB_HINTERGRUND : STERN_HALB_ERSATZ, hx, y, false);
        Spielerzeile_Bild(abzug <= 0 ? STERN_HALB : STERN_HALB_ABZUG, hx, y, false);
    }
}

void zeile_zeichnen(Screen_Icon* s, int, int, int)
{
    if (!s) return;
    const int zeile = s->nummer - EINSETZEN_ZEILE;
    // Row 0 refreshes the mapping for the whole list, and the rows drawn after it use the result.
    // Its number and its place in the drawing order therefore matter.
    if (zeile == 0) aufbauen();
    Spielfeld_Daten* d = spiel();
    if (!d) return;
    const int k = zeilen_eintrag(zeile);
    const int x = s->x, y = s->y;
    const int spieler = k >= 0 ? d->spieler[k].spieler : -1;
    const int32_t st = k >= 0 ? (d->spieler[k].status & SF_STATUS_BEHALTEN) : 0;
    if (k < 0 || spieler < 0 || (st & SF_STATUS_NICHT_WAEHLBAR) || ((st & SF_STATUS_VERLETZT) && (st & SF_STATUS_AUSGEWECHSELT)))
        Spielerzeile_Bild_Durchscheinend(BILD_GRAU, x, y, 35);
    // An empty row ends with the grey cover drawn above; everything below needs a real player.
    if (k < 0 || spieler < 0) return;
    const int typ = spieler_typ(spieler);
    if (z.gewaehlt[zeile]) Spielerzeile_Bild(BILD_ZEILE_AN, x, y, false);
    if (App_Mouse_In_Rect(x, y, s->breite, s->hoehe)) {
        Spielerzeile_Bild(BILD_UNTER_ZEIGER, x - 1, y, false);
        Spielerzeile_Bild(BILD_ZEILENTYP[typ], x + 2, y + 1, false);
    } else {
        Spielerzeile_Bild(BILD_ZEILENTYP[typ], x + 2, y, false);
    }
    Spielerzeile_Text(FONT_NUMMER, x + 2, y + 12, "^c%05d^fb0006^tz0011%d^fe", WEISS, Spieler_Wert(SP_RUECKENNUMMER, spieler, 0, READ));
    // There is room for one sign, and the first match wins: cards, then going off or coming on,
    // then injury. A booked man who is queued shows his card.
    if (st & SF_STATUS_ROT)
        Spielerzeile_Bild(BILD_ROT, x + 27, y + 1, false);
    else if (st & SF_STATUS_GELBROT)
        Spielerzeile_Bild(BILD_GELBROT, x + 27, y + 1, false);
    else if (st & SF_STATUS_GELB)
        Spielerzeile_Bild(BILD_GELB, x + 27, y + 1, false);
    else if (Spielfeld_Ist_Auswechselspieler(d, k))
        Spielerzeile_Bild(BILD_RAUS, x + 27, y + 1, false);
    else if (Spielfeld_Ist_Einwechselspieler(d, k))
        Spielerzeile_Bild(BILD_REIN, x + 27, y + 1, false);
    else if (st & SF_STATUS_VERLETZT)
        Spielerzeile_Bild(BILD_VERLETZT, x + 27, y, false);
    // The name, cut to the width of its column.
    char name[16] = {};
    std::snprintf(name, sizeof name, "%s", Font_Name_Ohne_Codes(Spieler_String(SP_NACHNAME, spieler, nullptr, READ)));
    Spielerzeile_Text(FONT_KLEIN, x + 49, y + 11, "^c%05d%s", WEISS, name);
    int abzug = 0;
    // The position counts for men with the pitch status; a bench player shows his full strength.
    if (st & SF_STATUS_FELD) {
        int zx = 0, zy = 0;
        zonenpunkt(d, k, &zx, &zy);
        abzug = Einsetzen_Im_Spiel_Positions_Abzug(d, z.team, spieler, zx, zy);
    }
    sterne_zeichnen(spieler, abzug, x + 150, y + 1);
    // 10000 is full condition and the fraction is cut off: 7350 gives 73 percent. 2999 gives 29
    // and is already printed in the weak red.
    const int prozent = d->spieler[k].kondition * 100 / 10000;
    // Right-aligned just before the attributes (the tab counts from the row's edge).
    Spielerzeile_Text(FONT_KLEIN, x, y + 11, "^c%05d^fb0009^tr%04d%d%%^fe", prozent > 29 ? WEISS : ROT_SCHWACH, 290, prozent);
    int attribute[3] = {-1, -1, -1};
    const int n = Attribute_Get_Attribute(spieler, attribute, 3, 0);
    // Attributes left at -1 are skipped but keep their column, so the pictures stay in line with
    // the tooltip's areas.
    for (int a = 0; a < n && a < 3; ++a)
        if (attribute[a] >= 0)
            Spielerzeile_Bild((z.gewaehlt[zeile] ? 8108 : 8216) + attribute[a], x + 299 + 28 * a, y + 1, false);
}

void trikot_zeichnen(Screen_Icon* s, int, int, int)
{
    if (!s) return;
    Spielfeld_Daten* d = spiel();
    const int i = s->nummer - EINSETZEN_TRIKOT;
    const int k = (i >= 0 && i < EINSETZEN_TRIKOTS) ? z.trikot_eintrag[i] : -1;
    // Between two rebuilds the entry may have lost its player or left the pitch; the shirt then
    // hides itself until aufbauen hands it out again.
    if (!d || k < 0 || !hat_spieler(d, k) || (d->spieler[k].status & SF_STATUS_RAUS)) {
        s->status |= ICON_VERSTECKT;
        return;
    }
    const int spieler = d->spieler[k].spieler;
    s->bild = BILD_TRIKOT[spieler_typ(spieler)];
    // The drag is carried on from the drawing: with the button held, each draw moves the shirt to
    // the mouse and rewrites the zone.
    if (z.trikot_zieht == i && linke_taste()) {
        trikot_setzen(i, App_Mouse_X() - z.trikot_greif_x, App_Mouse_Y() - z.trikot_greif_y);
    } else {
        // The button was let go since the last draw. The zone has been written during the drag, so
        // only the log entry and the end of the drag are left to do.
        if (z.trikot_zieht == i) {
            z.trikot_zieht = -1;
            int zx = 0, zy = 0;
            zonenpunkt(d, k, &zx, &zy);
            Msg_Debug("EINSETZEN IM SPIEL: Spieler %d gezogen nach %d %d, Abzug %d", k, zx, zy,
                      Einsetzen_Im_Spiel_Positions_Abzug(d, z.team, spieler, zx, zy));
        }
        // Away from a drag the stored zone decides the place, so the shirt moves along with the
        // pitch window and with changes made elsewhere.
        trikot_platzieren(d, i, k);
    }
    Spielerzeile_Text(FONT_NUMMER, s->x, s->y + 16, "^c%05d^fb0006^tz0014%d^fe", WEISS,
                      Spieler_Wert(SP_RUECKENNUMMER, spieler, 0, READ));
}

void aufwaermen_klicken()
{
    Spielfeld_Daten* d = spiel();
    const int seite = Spielfeld_Team_Seite(d, z.team);
    if (seite < 0 || !eigener_verein(z.team)) return;
    // A reference, so the switch changes the match state or the pending command directly. The
    // button value and the toggle bit below merely repeat it for the display.
    uint8_t& flag = netz() ? d->befehl_neu.wechsel_ki[seite] : d->wechsel_ki[seite];
    flag = flag ? 0 : 1;
    aenderung(d, seite, NETZ_AUFWAERMEN);
    Manager_Icon_Button_An_Aus(Team_Globale.aktives_team, EINSETZEN_AUFWAERMEN, flag);
    if (flag)
        aufwaermen_icon().status |= ICON_TOGGLE;
    else
        aufwaermen_icon().status &= ~ICON_TOGGLE;
}

void aufwaermen_klick(Screen_Icon*, int event)
{
    if (event == MENUE_EVENT_KLICK) aufwaermen_klicken();
}

void aufwaermen_zeichnen(Screen_Icon* s, int, int, int)
{
    if (!s) return;
    const bool an = s->status & ICON_TOGGLE;
    Spielerzeile_Text(FONT_KLEIN, s->x + 50, s->y + 10, "^c%05d%s", an ? GELB_AN : WEISS, text(an ? 7 : 8));
}

void zeile_klick(Screen_Icon* s, int event)
{
    if (!s) return;
    if (event == MENUE_EVENT_RECHTSKLICK) {
        Einsetzen_Im_Spiel_Schliessen();
        return;
    }
    if (event == MENUE_EVENT_KLICK) zeile_klicken(s->nummer - EINSETZEN_ZEILE);
}

const char* tooltip(Screen_Icon* s)
{
    if (!s) return nullptr;
    // The windows and the switch have to come before the test of wert1, because they never carry a
    // player and would get no text after it.
    if (s->nummer == EINSETZEN_LISTE) return Screen_Text(TEXT_ZUSATZTEXTE_BRANN, 12);
    if (s->nummer == EINSETZEN_FELD) return Screen_Text(TEXT_ZUSATZTEXTE_BRANN, 13);
    if (s->nummer == EINSETZEN_AUFWAERMEN) return Screen_Text(TEXT_ZUSATZTEXTE_BRANN, 11);
    if (s->wert1 < 0) return nullptr;
    if (s->nummer >= EINSETZEN_ZEILE && s->nummer < EINSETZEN_ZEILE + EINSETZEN_ZEILEN) {
        const int mx = App_Mouse_X() - s->x;
        // The three areas join without a gap: 296 to 325, 326 to 355 and 356 to 385 from the row's
        // left edge. A mouse at 330 is over the second attribute; outside them the player's own
        // text appears.
        for (int a = 0; a < 3; ++a)
            if (mx >= 296 + 30 * a && mx <= 325 + 30 * a) return Global_Get_Aktives_Attribut_Name(s->wert1, a);
    }
    return Spieler_String(SP_VOLLNAME_LAND, s->wert1, nullptr, READ);
}

} // namespace

// ---- the face ------------------------------------------------------------------------

void Einsetzen_Im_Spiel_Oeffnen()
{
    tabellen_bauen();
    // The same call opens and closes: with both windows already on the screen it takes them away.
    if (fenster_offen()) {
        Einsetzen_Im_Spiel_Schliessen();
        return;
    }
    Spielfeld_Daten* d = spiel();
    if (!d) {
        bar_knopf_aus();
        return;
    }
    // Keeps the club chosen earlier if it still fits, otherwise begins with the match's first
    // club. The call returns -1 even when it succeeds, so the result has to be read from z.team.
    Einsetzen_Im_Spiel_Team_Waehlen(z.team >= 0 ? z.team : d->team[0]);
    if (z.team < 0) return;
    z.liste_griff.zieht = z.feld_griff.zieht = false;
    z.trikot_zieht = -1;
    meldung(EINSETZEN_MELDUNG_KEINE);
    // Places and players must be set before the icons join the menu, or the first draw would show
    // them at old positions.
    aufbauen();
    Menue_Screen_Icon_Liste_Hinzufuegen(liste_tabelle);
    Menue_Screen_Icon_Liste_Hinzufuegen(feld_tabelle);
    Menue_Screen_Icon_Liste_Hinzufuegen(zeilen_tabelle);
    Menue_Screen_Icon_Liste_Hinzufuegen(trikot_tabelle);
    if (Team_Globale.aktives_team >= 0) Manager_Icon_Button_An_Aus(Team_Globale.aktives_team, SPIELLEISTE_AUSWECHSELN, 1);
    Menue_Spiel_Anhalten(0);
    Msg_Debug("EINSETZEN IM SPIEL: offen fuer Verein %d, Minute %d", z.team, d->minute + 1);
}

void Einsetzen_Im_Spiel_Schliessen()
{
    // Closing may be asked for before the window was ever opened, so the tables are built here
    // too. Queued pairs are not touched; they stay in the record or the command.
    tabellen_bauen();
    Menue_Screen_Icon_Liste_Loeschen(liste_tabelle);
    Menue_Screen_Icon_Liste_Loeschen(feld_tabelle);
    Menue_Screen_Icon_Liste_Loeschen(zeilen_tabelle);
    Menue_Screen_Icon_Liste_Loeschen(trikot_tabelle);
    z.liste_griff.zieht = z.feld_griff.zieht = false;
    z.trikot_zieht = -1;
    bar_knopf_aus();
    Menue_Spiel_Anhalten(0);
}

int Einsetzen_Im_Spiel_Team_Waehlen(int team)
{
    // -1 is a question, not a choice: it returns the current club and changes nothing.
    if (team == -1) return z.team;
    const Spielfeld_Daten* d = spiel();
    int wahl = -1;
    if (d) {
        // The wanted club is taken if it plays in this match and may be changed here; failing
        // that, the match's first club and then its second.
        if (Spielfeld_Team_Seite(d, team) >= 0 && eigener_verein(team))
            wahl = team;
        else if (eigener_verein(d->team[0]))
            wahl = d->team[0];
        else if (eigener_verein(d->team[1]))
            wahl = d->team[1];
    } else if (eigener_verein(team)) {
        wahl = team;
    }
    // Nobody here may change this match: the rows are emptied and an open window is closed.
    if (wahl < 0) {
        z.team = -1;
        zustand_leeren_zeilen();
        if (fenster_offen()) Einsetzen_Im_Spiel_Schliessen();
        return -1;
    }
    // The marks refer to rows that are about to show other men, so they go with the change of
    // club.
    if (wahl != z.team) {
        z.team = wahl;
        alle_abwaehlen();
        z.neu_aufbauen = true;
        Spielansicht_Banner_Aktualisieren(wahl);
    }
    return -1;
}

int Einsetzen_Im_Spiel_Get_Team() { return z.team; }
void Einsetzen_Im_Spiel_Zonenpunkt(const Spielfeld_Daten* d, int k, int* x, int* y)
{
    // For bad arguments x and y stay as the caller set them.
    if (!d || k < 0 || k >= SPIELFELD_SPIELER || !x || !y) return;
    zonenpunkt(d, k, x, y);
}
int Einsetzen_Im_Spiel_Seite() { return Spielfeld_Team_Seite(spiel(), z.team); }
int Einsetzen_Im_Spiel_Darf_Aendern() { return Einsetzen_Im_Spiel_Seite() >= 0 && eigener_verein(z.team) ? 1 : 0; }
void Einsetzen_Im_Spiel_Aufbauen() { aufbauen(); }
int Einsetzen_Im_Spiel_Zeile_Eintrag(int zeile) { return zeilen_eintrag(zeile); }
int Einsetzen_Im_Spiel_Zeile_Gewaehlt(int zeile)
{
    return (zeile >= 0 && zeile < EINSETZEN_ZEILEN) ? z.gewaehlt[zeile] : 0;
}
void Einsetzen_Im_Spiel_Zeile_Klicken(int zeile) { zeile_klicken(zeile); }
int Einsetzen_Im_Spiel_Meldung() { return z.meldung; }

void Einsetzen_Im_Spiel_Wechsel_Eintragen(Spielfeld_Daten* d, int rein, int raus, int seite)
{
    if (!d || seite < 0 || seite > 1) return;
    // rein and raus are indices into the whole record, and both must lie in the side's own block
    // of SPIELFELD_SEITE entries. raus may also be -1, for a man coming on with nobody going off.
    const int erster = seite * SPIELFELD_SEITE;
    if (rein < erster || rein >= erster + SPIELFELD_SEITE || raus < -1 || raus >= erster + SPIELFELD_SEITE ||
        (raus >= 0 && raus < erster)) {
        Msg_Debug("Einsetzen_Im_Spiel_Wechsel_Eintragen: rein %d raus %d seite %d", rein, raus, seite);
        return;
    }
    int8_t* ein = rein_schlange(d, seite);
    int8_t* aus = raus_schlange(d, seite);
    // A man already in a pair cannot be brought on by a second one; the call then changes nothing.
    if (Spielfeld_Ist_Einwechselspieler(d, rein) || Spielfeld_Ist_Auswechselspieler(d, rein)) return;
    // The free place is searched in the coming-on queue, which is filled for every pair; the other
    // may hold -1 in a place that is taken. With no place left, the request is dropped.
    int k = 0;
    while (k < SPIELFELD_WECHSEL_PLAETZE && ein[k] != -1) ++k;
    if (k >= SPIELFELD_WECHSEL_PLAETZE) return;
    // A pair without a player going off leaves nobody from an older pair in its place.
    aus[k] = static_cast<int8_t>(raus);
    ein[k] = static_cast<int8_t>(rein);
    aenderung(d, seite, NETZ_WECHSEL);
    Msg_Debug("EINSETZEN IM SPIEL: Wechsel vorgemerkt, rein %d raus %d, Minute %d", rein, raus, d->minute + 1);
}

Screen_Icon* Einsetzen_Im_Spiel_Trikot(int i)
{
    tabellen_bauen();
    return trikot_icon(i);
}
int Einsetzen_Im_Spiel_Trikot_Eintrag(int i) { return (i >= 0 && i < EINSETZEN_TRIKOTS) ? z.trikot_eintrag[i] : -1; }
void Einsetzen_Im_Spiel_Trikot_Setzen(int i, int x, int y) { trikot_setzen(i, x, y); }
void Einsetzen_Im_Spiel_Aufwaermen_Klicken() { aufwaermen_klicken(); }

// Finds an icon by its number. Whatever is not a window, a row or the switch is tried as a shirt,
// and a number outside the shirts gives NULL.
Screen_Icon* Einsetzen_Im_Spiel_Icon(int nummer)
{
    tabellen_bauen();
    if (nummer == EINSETZEN_LISTE) return &liste_tabelle[0];
    if (nummer == EINSETZEN_FELD) return &feld_tabelle[0];
    if (nummer >= EINSETZEN_ZEILE && nummer < EINSETZEN_ZEILE + EINSETZEN_ZEILEN) return &zeilen_tabelle[nummer - EINSETZEN_ZEILE];
    if (nummer == EINSETZEN_AUFWAERMEN) return &aufwaermen_icon();
    return trikot_icon(nummer - EINSETZEN_TRIKOT);
}

// Sets the state back to that of a fresh start. The icon tables and the menu are not touched, so
// icons still in the menu stay there.
void Einsetzen_Im_Spiel_Zuruecksetzen() { z = Zustand{}; }
