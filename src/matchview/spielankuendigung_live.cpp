// The live results and table windows over a shown match, and the row builders they
// share with the full-screen result and table pages. Each window is a frame icon with a
// plain picture and a content icon on top of it whose transparent picture holds one line
// per match or place. A goal marks both windows; they are rebuilt in their next frame.
#include "matchview/spielankuendigung_live.h"
#include "matchview/matchview.h"
#include "matchview/spielankuendigung_test.h"

#include "club/club.h"
#include "club/team.h"
#include "gfx/blit.h"
#include "gfx/font_printf.h"
#include "gfx/rastport.h"
#include "match/spielfeld.h"
#include "menu/menue_icon.h"
#include "menu/menue_refresh.h"
#include "platform/netzmodus.h"
#include "platform/msg.h"
#include "platform/util.h"
#include "platform/w32_win.h"
#include "season/kalender.h"
#include "season/spiele.h"
#include "season/statistik.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

namespace {

// Rows sit 8 pixels apart from y 7, and a picture of n rows is 8n + 2 high: nine matches give 74
// pixels with the last row at y 71. The row positions and the height passed to aufstellen must
// change together.
constexpr int FONT_ZEILE = 5;
constexpr int ZEILE_HOEHE = 8;
constexpr int ERSTE_ZEILE_Y = 7;
constexpr int FARBE_MANAGER = 61261, FARBE_NORMAL = 57115;
constexpr int FARBE_RAHMEN = 1;
constexpr int ERGEBNISSE_BREITE = 186, TABELLE_BREITE = 164;
constexpr int OBEN = 31;          // below the status line
constexpr int LEISTE_OBEN = 565;  // the match bar starts here
constexpr int SCHIRM_BREITE = 800;
constexpr int LINKS_GEDRUECKT = 1, RECHTS_GEDRUECKT = 2;
constexpr int KNOPF_TABELLE = 719, KNOPF_ERGEBNISSE = 720;

constexpr uint32_t RAHMEN_FLAGS = ICON_FLAG_STANDARD | ICON_FLAG_RECHTSKLICK;
constexpr uint32_t INHALT_FLAGS = ICON_FLAG_STANDARD | ICON_FLAG_RECHTSKLICK | ICON_FLAG_MAUS_INFO | ICON_FLAG_MAUS_INFO_IMMER;

// The wert fields of the two icons have different uses. The frame's wert1 and wert2 hold the
// distance from the window's corner to the pointer at the start of a drag; the content's wert1 is
// the flag that a drag is running. The third icon stays empty, because the list calls receive only
// the array's start and need an end.
struct Fenster {
    Screen_Icon icons[3];  // frame, content, the end of the table
    bool gebaut = false;
    bool neu_zeichnen = false;
    int minute = -1;       // the shown match's minute at the last check
    Screen_Icon& rahmen() { return icons[0]; }
    Screen_Icon& inhalt() { return icons[1]; }
};
Fenster ergebnis_fenster, tabellen_fenster;

// Work buffers kept between calls. Each rebuild overwrites them from the start, so nothing read
// from them may be expected to outlast the next one.
Spielankuendigung_Ergebnisse ergebnisse;
Spielankuendigung_Tabellenzeilen tabelle;
Wettbewerb_Tabelle puffer;

Spielankuendigung_Text_Fn text_hook = nullptr;

// Throughout these helpers a non-zero argument means the results window and 0 the table.
Fenster& fenster(int ergebnisse_) { return ergebnisse_ ? ergebnis_fenster : tabellen_fenster; }

// Sets up the icons once. Later calls return at once, which keeps the position a drag has left in
// them; building them anew would throw the window back to its starting place.
void bauen(int ergebnisse_)
{
    Fenster& f = fenster(ergebnisse_);
    if (f.gebaut) return;
    f.gebaut = true;
    const int rahmen = ergebnisse_ ? LIVE_ERGEBNISSE_RAHMEN : LIVE_TABELLE_RAHMEN;
    const int inhalt = ergebnisse_ ? LIVE_ERGEBNISSE_INHALT : LIVE_TABELLE_INHALT;
    const int x = ergebnisse_ ? 150 : 350, y = 120;
    f.icons[0] = Menue_Icon_Neu(rahmen, -1, RAHMEN_FLAGS, 0, x, y, 3);
    // Starting sizes only: aufstellen replaces them with the size the rows need before the icons
    // go on the screen.
    f.icons[0].breite = static_cast<int16_t>(ergebnisse_ ? 182 : 384);
    f.icons[0].hoehe = static_cast<int16_t>(ergebnisse_ ? 280 : 355);
    f.icons[0].farbe = FARBE_RAHMEN;
    f.icons[1] = Menue_Icon_Neu(inhalt, -1, INHALT_FLAGS, ICON_TRANSPARENT, x, y, 4);
    f.icons[1].breite = f.icons[0].breite;
    f.icons[1].hoehe = f.icons[0].hoehe;
    auto* zeichnen = ergebnisse_ ? Spielankuendigung_Livefenster_Ergebnisse_Zeichnen
                                 : Spielankuendigung_Livefenster_Tabelle_Zeichnen;
    auto* klick = ergebnisse_ ? Spielankuendigung_Livefenster_Ergebnisse_Klick
                              : Spielankuendigung_Livefenster_Tabelle_Klick;
    // Both icons run the same step when drawn. Once one of them has rebuilt the window the mark is
    // cleared, so the other does not build it a second time.
    for (int i = 0; i < 2; ++i) f.icons[i].draw_handler = zeichnen;
    f.icons[1].event_handler = klick;
    if (!ergebnisse_) f.icons[0].event_handler = klick;
    f.icons[2] = Screen_Icon{};
}

// Asking for the frame is enough, since frame and content enter and leave the screen as one list.
bool offen(int ergebnisse_)
{
    return Menue_Screen_Icon_Ist_Vorhanden(ergebnisse_ ? LIVE_ERGEBNISSE_RAHMEN : LIVE_TABELLE_RAHMEN) != 0;
}

// Also turns away -1, which the table passes to farbe as the missing second club.
bool team_ok(int t) { return t >= 0 && t < Team_Globale.anzahl_teams; }

const char* name(int team)
{
    // An unknown club gives an empty text rather than NULL, so the result can go straight into the
    // text fitting.
    if (!team_ok(team)) return "";
    const char* n = Team_String(TEAM_NAME_ZEIGER, team, nullptr, 0);
    return n ? n : "";
}

// The club's name without codes, cut to the width of its column.
struct Kurzname {
    // The text lives inside the object. A temporary Kurzname in a call to zeile lasts until that
    // call returns, and zeile has copied the text by then; a pointer to it must not be kept any
    // longer.
    char text[64];
    Kurzname(int team, int breite)
    {
        Util_Text_Einpassen(Font_Name_Ohne_Codes(name(team)), text, sizeof text, FONT_ZEILE, breite);
    }
};
// The columns' widths: the home club up to the dash centred on 80, the guest up to the
// score centred on 168, a club of the table up to its points (three digits) ending at 140.
constexpr int HEIM_BREITE = 72, GAST_BREITE = 74, TABELLE_NAME_BREITE = 76;

int farbe(int heim, int gast)
{
    // One managed club is enough to highlight the whole row, whether it plays at home or away.
    const bool manager = (team_ok(heim) && Team_Hat_Manager(heim)) || (team_ok(gast) && Team_Hat_Manager(gast));
    return manager ? FARBE_MANAGER : FARBE_NORMAL;
}

// One line into a window's picture: composed into a buffer of fixed size (a long club
// name is cut), then drawn as it stands.
void zeile(Rastport* bild, int y, const char* format, ...) __attribute__((format(printf, 3, 4)));
void zeile(Rastport* bild, int y, const char* format, ...)
{
    char text[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    // The hook gets the finished row even when there is no picture, so the rows can be checked
    // without any drawing.
    if (text_hook) text_hook(FONT_ZEILE, 0, y, text);
    // The row goes in as an argument to "%s", not as the format itself; a percent sign in a club
    // name would otherwise be read as a conversion.
    if (bild) Font_Printf(bild, Util_Get_Font(FONT_ZEILE), "%s", 0, y, text);
}

// Sizes both icons, places them, puts them on the screen and gives their pictures fresh:
// the frame plain, the content transparent. The content's picture; NULL when none.
Rastport* aufstellen(int ergebnisse_, int breite, int hoehe)
{
    Fenster& f = fenster(ergebnisse_);
    for (int i = 0; i < 2; ++i) {
        Screen_Icon& s = f.icons[i];
        Rastport*& bild = s.bitmap_oder_name.bitmap;
        // Only a picture of the wrong size is given up, for instance when the number of rows has
        // changed. One that fits is kept and painted over below.
        if (bild && (bild->width != breite || bild->height != hoehe)) bild = Rastport_Befreien(bild);
        s.breite = static_cast<int16_t>(breite);
        s.hoehe = static_cast<int16_t>(hoehe);
    }
    // Must follow the loop above, because the position is limited with the frame's new width, and
    // must precede the display so that the window appears in its final place.
    Spielankuendigung_Livefenster_Position_Holen(ergebnisse_, hoehe);
    Menue_Screen_Icon_Liste_Hinzufuegen(f.icons);
    Rastport* rahmen = Menue_Screen_Icon_Bitmap(&f.rahmen(), nullptr, nullptr);
    Rastport* inhalt = Menue_Screen_Icon_Bitmap(&f.inhalt(), nullptr, nullptr);
    // The fills also wipe the rows of the previous build, which are still there when a picture was
    // kept.
    if (rahmen) Blit_Fill(rahmen, 0, 0, breite, hoehe, FARBE_RAHMEN, nullptr);
    if (inhalt) Blit_Fill(inhalt, 0, 0, breite, hoehe, 0, nullptr);
    return inhalt;
}

// The window follows the pointer while it is dragged, whole on the screen above the bar.
void ziehen(int ergebnisse_)
{
    Fenster& f = fenster(ergebnisse_);
    if (!f.inhalt().wert1) return;
    // A button let go away from the window ends the drag as well.
    if (!(W32_Win_Mouse_Buttons() & LINKS_GEDRUECKT)) {
        f.inhalt().wert1 = 0;
        return;
    }
    const int breite = f.rahmen().breite, hoehe = f.rahmen().hoehe;
    // Pointer minus grab distance gives the window's corner. Grabbed at x 400 with the window at
    // 350, the distance is 50: a pointer at 120 puts the window at 70, one at 30 would give -20
    // and is held at 0. The inner std::max keeps the upper limit from falling below the lower one,
    // which std::clamp does not allow.
    const int x = std::clamp(App_Mouse_X() - f.rahmen().wert1, 0, std::max(0, SCHIRM_BREITE - breite));
    const int y = std::clamp(App_Mouse_Y() - f.rahmen().wert2, OBEN, std::max(OBEN, LEISTE_OBEN - hoehe));
    for (int i = 0; i < 2; ++i) {
        f.icons[i].x = static_cast<int16_t>(x);
        f.icons[i].y = static_cast<int16_t>(y);
    }
}

void schritt(int ergebnisse_)
{
    Fenster& f = fenster(ergebnisse_);
    ziehen(ergebnisse_);
    // Once a match minute: the other matches of the round score without an event here.
    if (const Spielfeld_Daten* d = Spielfeld_Get_Angezeigtes_Spiel()) {
        // The minute starts at -1, so the first check during a match normally marks the window as
        // well.
        if (d->minute != f.minute) {
            f.minute = d->minute;
            f.neu_zeichnen = true;
            // Only the results window makes this request, so with both windows open a client asks
            // once a minute and not twice. Without a record of its own match it does not ask.
            if (ergebnisse_ && Netzwerk_Ist_Client()) {
                const Spiele_Datensatz* eigenes = Spiele_Get_Spiel(d->spiel, 0);
                if (eigenes)
                    Spiele_Internet_Client_Get_Spielstaende(d->wettbewerb, eigenes->spieltag, eigenes->durchgang,
                                                            d->minute, eigenes);
            }
        }
    }
    // The builders clear the mark only when they succeed; without a match or rows it stays set and
    // the next draw tries again. The 0 they are given keeps them from opening a window that is
    // closed.
    if (!f.neu_zeichnen) return;
    if (ergebnisse_)
        Spielankuendigung_Livefenster_Ergebnisse_Bauen(0);
    else
        Spielankuendigung_Livefenster_Tabelle_Bauen(0);
}

void klick(int ergebnisse_, int event)
{
    Fenster& f = fenster(ergebnisse_);
    const int tasten = W32_Win_Mouse_Buttons();
    // A right button already held counts too, whatever event arrives.
    if (event == MENUE_EVENT_RECHTSKLICK || (tasten & RECHTS_GEDRUECKT)) {
        Spielankuendigung_Livefenster_Schliessen(ergebnisse_);
        // Closing alone leaves the manager's button as it is, so it is switched off here to match
        // the window.
        if (team_ok(Team_Globale.aktives_team))
            Manager_Icon_Button_An_Aus(Team_Globale.aktives_team, ergebnisse_ ? KNOPF_ERGEBNISSE : KNOPF_TABELLE, 0);
        return;
    }
    // Dragging is driven by the mouse-over event together with the state of the left button, not
    // by a click event.
    if (event != MENUE_EVENT_MAUS_REIN) return;
    if (tasten & LINKS_GEDRUECKT) {
        // The grab distance is taken only when the drag begins. Taken again on later events, it
        // would absorb the pointer's movement and the window would lag or stand still.
        if (!f.inhalt().wert1) {
            f.rahmen().wert1 = App_Mouse_X() - f.rahmen().x;
            f.rahmen().wert2 = App_Mouse_Y() - f.rahmen().y;
        }
        f.inhalt().wert1 = 1;
    } else {
        f.inhalt().wert1 = 0;
    }
}

} // namespace

void Spielankuendigung_Livefenster_Text_Hook_Setzen(Spielankuendigung_Text_Fn fn) { text_hook = fn; }

// ---- the row builders ----------------------------------------------------------------

int Spielankuendigung_Ergebnisse_Holen(int wettbewerb, int runde, Spielankuendigung_Ergebnisse* e)
{
    if (!e) return 0;
    *e = Spielankuendigung_Ergebnisse{};
    e->wettbewerb = wettbewerb;
    const Wettbewerb_Struktur* w = Wettbewerb_Rec(wettbewerb);
    if (!w) return 0;
    // Only -1 selects the current matchday; every other value selects the one before it. With
    // spieltag 5, -1 reads 5 while 0 or 3 reads 4.
    const int runde_gelesen = runde == -1 ? w->spieltag : w->spieltag - 1;
    e->runde = runde_gelesen;
    // Limited to the rows the result structure can hold; matches beyond that are left out.
    const int anzahl = std::clamp(Wettbewerb_Anzahl_Spiele_Spieltag(wettbewerb, runde_gelesen), 0, LIVE_ERGEBNISSE_MAX);
    e->anzahl = anzahl;
    for (int i = 0; i < anzahl; ++i) {
        Spielankuendigung_Ergebniszeile& z = e->zeile[i];
        for (int g = 0; g < 2; ++g) {
            const int h = Spiele_Lock(wettbewerb, runde_gelesen, g, i);
            // No match for this leg, as in a round without a return: the row keeps its initial
            // values and there is nothing to unlock.
            if (h <= 0) continue;
            if (const Spiele_Datensatz* s = Spiele_Get_Spiel(h, 1)) {
                // Clubs and cup winner come from the first leg only. The scores of leg 1 are
                // stored from the view of that leg's own home club, so their order is swapped
                // against heim and gast.
                if (g == 0) {
                    z.heim = s->heim;
                    z.gast = s->gast;
                    if (w->modus & WETTBEWERB_KO_SYSTEM)
                        z.ko_sieger = Wettbewerb_KO_Ergebnis(wettbewerb, runde_gelesen, i, -1, 0, 0);
                }
                z.tore[g][0] = s->heimtore;
                z.tore[g][1] = s->gasttore;
                z.status[g] = s->status;
                Spiel_Ereignis ev{};
                for (int ok = Spiele_Erstes_Ereignis(h, &ev); ok; ok = Spiele_Naechstes_Ereignis(&ev)) {
                    // Counts first-half goals, the last minute included: with a half of 45 minutes
                    // a goal in minute 45 counts and one in 46 does not.
                    if (!(ev.art & SPIEL_EREIGNIS_TOR) || ev.minute > w->halbzeit_laenge) continue;
                    ++z.halbzeit[g][(ev.art & SPIEL_EREIGNIS_HEIM) ? 0 : 1];
                }
            }
            // Every handle above 0 is released here, also when no record was found for it.
            Spiele_Unlock(h);
        }
    }
    return anzahl;
}

int Spielankuendigung_Tabelle_Holen(int wettbewerb, int offset, Spielankuendigung_Tabellenzeilen* t)
{
    if (!t) return 0;
    *t = Spielankuendigung_Tabellenzeilen{};
    t->wettbewerb = wettbewerb;
    const Wettbewerb_Struktur* w = Wettbewerb_Rec(wettbewerb);
    // Knockout competitions have no table; the caller gets 0 and an empty result.
    if (!w || (w->modus & WETTBEWERB_KO_SYSTEM)) return 0;
    puffer = Wettbewerb_Tabelle{};
    if (!Wettbewerb_Tabelle_Vorbereiten(wettbewerb, &puffer)) return 0;
    // The number of rounds to count. With spieltag 5, offset 1 covers rounds 0 to 5 and so the
    // current one, offset 0 only rounds 0 to 4. At 0 there is no round to count and the archive is
    // used.
    const int bis = w->spieltag + offset;
    if (bis != 0) {
        Spiele_Tabelle_Berechnen(wettbewerb, &puffer, {.erste_runde = 0, .letzte_runde = bis - 1});
    } else {
        // A season not yet begun: last season's final table.
        const Datum* heute = Kalender_Get_Datum();
        const int jahr = heute ? heute->jahr : 0;
        // The archive is tried under the current year first and under the year before only if that
        // fails.
        if (!Statistik_Tabelle_Aus_Archiv(&puffer, wettbewerb, jahr)) Statistik_Tabelle_Aus_Archiv(&puffer, wettbewerb, jahr - 1);
    }
    const int n = std::clamp(static_cast<int>(puffer.anzahl), 0, WETTBEWERB_MAX_TEAMS);
    int zeilen = 0;
    for (int p = 0; p < n; ++p) {
        // The order holds slot numbers, not clubs: s is the index into all the parallel arrays. An
        // invalid slot is skipped without leaving a gap, so there may be fewer rows than n.
        const int s = puffer.reihenfolge[p];
        if (s < 0 || s >= WETTBEWERB_MAX_TEAMS) continue;
        Spielankuendigung_Tabellenzeile& z = t->zeile[zeilen++];
        z.team = puffer.teams[s];
        z.spiele = puffer.spiele[0][s];
        z.punkte = puffer.punkte[0][s];
        z.tore = puffer.tore[0][s];
        z.gegentore = puffer.gegentore[0][s];
        z.differenz = z.tore - z.gegentore;
        // Searches the earlier order for the same slot. Found at k = 3, the club was fourth; when
        // it is not found, vorher keeps its initial value.
        for (int k = 0; k < n; ++k)
            if (puffer.vorher[k] == s) z.vorher = k + 1;
    }
    t->anzahl = zeilen;
    // Taken from the matches of the club in first place: six played give round 5, counted from 0.
    // An empty table gives -1.
    t->runde = zeilen > 0 ? t->zeile[0].spiele - 1 : -1;
    return zeilen;
}

// ---- the windows -------------------------------------------------------------------------

int Spielankuendigung_Livefenster_Oeffnen(int ergebnisse_)
{
    // An open window counts as success and is not rebuilt. Otherwise the 1 passed on lets the
    // builder past its check for an open window.
    if (offen(ergebnisse_)) return 1;
    return ergebnisse_ ? Spielankuendigung_Livefenster_Ergebnisse_Bauen(1) : Spielankuendigung_Livefenster_Tabelle_Bauen(1);
}

void Spielankuendigung_Livefenster_Schliessen(int ergebnisse_)
{
    Fenster& f = fenster(ergebnisse_);
    if (!f.gebaut) return;
    // Ends a running drag, so that the window does not jump to the pointer when it is opened
    // again. Icons and position are kept.
    f.inhalt().wert1 = 0;
    Menue_Screen_Icon_Liste_Loeschen(f.icons);
}

void Spielankuendigung_Livefenster_Aktualisieren()
{
    ergebnis_fenster.neu_zeichnen = true;
    tabellen_fenster.neu_zeichnen = true;
}

void Spielankuendigung_Livefenster_Position_Holen(int ergebnisse_, int hoehe)
{
    Fenster& f = fenster(ergebnisse_);
    // The icons keep where the window was last, for the run of the program.
    const int breite = f.rahmen().breite;
    const int x = std::clamp(static_cast<int>(f.rahmen().x), 0, std::max(0, SCHIRM_BREITE - breite));
    // Limited again at each build because the height follows the number of rows: a table of 18
    // rows is 146 high and may start at y 419 at the lowest, so a window left at 500 moves up.
    const int y = std::clamp(static_cast<int>(f.rahmen().y), OBEN, std::max(OBEN, LEISTE_OBEN - hoehe));
    for (int i = 0; i < 2; ++i) {
        f.icons[i].x = static_cast<int16_t>(x);
        f.icons[i].y = static_cast<int16_t>(y);
    }
}

int Spielankuendigung_Livefenster_Ergebnisse_Bauen(int erzwingen)
{
    bauen(1);
    if (!erzwingen && !offen(1)) return 0;
    const Spielfeld_Daten* d = Spielfeld_Get_Angezeigtes_Spiel();
    if (!d) return 0;
    const int n = Spielankuendigung_Ergebnisse_Holen(d->wettbewerb, -1, &ergebnisse);
    // Leaves before aufstellen, so a window already on the screen keeps its last picture.
    if (n <= 0) return 0;
    Rastport* bild = aufstellen(1, ERGEBNISSE_BREITE, ZEILE_HOEHE * n + 2);
    for (int i = 0; i < n; ++i) {
        const Spielankuendigung_Ergebniszeile& z = ergebnisse.zeile[i];
        const int c = farbe(z.heim, z.gast);
        const int y = ERSTE_ZEILE_Y + ZEILE_HOEHE * i;
        // A negative score is shown as 0.
        const int th = std::max(0, z.tore[0][0]), tg = std::max(0, z.tore[0][1]);
        // A negative home score in leg 1 means there is no return result to show. Otherwise the
        // return replaces the first leg in the row: after A - B 2:1 and a return of 0:3 the row
        // reads B - A 0:3.
        if (z.tore[1][0] < 0) {
            zeile(bild, y, "^c%05d^tl0002%s^tz0080-^c%05d^tl0085%s ^c%05d^tz0168%d^tz0174:^tz0180%d", c,
                  Kurzname(z.heim, HEIM_BREITE).text, c, Kurzname(z.gast, GAST_BREITE).text, c, th, tg);
        } else {
            // The return match, its own home club first.
            zeile(bild, y, "^c%05d^tl0002%s^tz0080-^c%05d^tl0085%s ^c%05d^tz0168%d^tz0178:^tz0184%d", c,
                  Kurzname(z.gast, HEIM_BREITE).text, c, Kurzname(z.heim, GAST_BREITE).text, c, z.tore[1][0],
                  std::max(0, z.tore[1][1]));
        }
    }
    ergebnis_fenster.neu_zeichnen = false;
    return 1;
}

int Spielankuendigung_Livefenster_Tabelle_Bauen(int erzwingen)
{
    bauen(0);
    if (!erzwingen && !offen(0)) return 0;
    const Spielfeld_Daten* d = Spielfeld_Get_Angezeigtes_Spiel();
    if (!d) return 0;
    // Today's matches count as they stand, so nothing remembered will do.
    Spiele_Tabellen_Cache_Loeschen(Wettbewerb_Get_Spielplan_Id(d->wettbewerb));
    // Offset 1 takes in the current matchday, unlike a table of finished rounds.
    const int n = Spielankuendigung_Tabelle_Holen(d->wettbewerb, 1, &tabelle);
    if (n <= 0) return 0;
    Rastport* bild = aufstellen(0, TABELLE_BREITE, ZEILE_HOEHE * n + 2);
    for (int p = 0; p < n; ++p) {
        const Spielankuendigung_Tabellenzeile& z = tabelle.zeile[p];
        const int c = farbe(z.team, -1);
        const int y = ERSTE_ZEILE_Y + ZEILE_HOEHE * p;
        // The earlier place stands in brackets behind the current one: a leader who was third
        // reads 1.(3.), and a club without an earlier place gets two dashes.
        if (z.vorher > 0)
            zeile(bild, y, "^c%05d^fb0005^tr0015%d^fe.^tl0017(^fb0005^tr0040%d.)^fe^tl0042%s^fb0006^tr0140%d^tr0160%d^fe",
                  c, p + 1, z.vorher, Kurzname(z.team, TABELLE_NAME_BREITE).text, z.punkte, z.differenz);
        else
            zeile(bild, y, "^c%05d^fb0005^tr0015%d^fe.^tl0017(^fb0005^tr0040--)^fe^tl0042%s^fb0006^tr0140%d^tr0160%d^fe",
                  c, p + 1, Kurzname(z.team, TABELLE_NAME_BREITE).text, z.punkte, z.differenz);
    }
    tabellen_fenster.neu_zeichnen = false;
    return 1;
}

// Drawing is what drives the windows: dragging, the minute check and the rebuild all happen in
// these handlers, so a window that is not drawn does not advance.
void Spielankuendigung_Livefenster_Ergebnisse_Zeichnen(Screen_Icon*, int, int, int) { schritt(1); }
void Spielankuendigung_Livefenster_Tabelle_Zeichnen(Screen_Icon*, int, int, int) { schritt(0); }
void Spielankuendigung_Livefenster_Ergebnisse_Klick(Screen_Icon*, int event) { klick(1, event); }
void Spielankuendigung_Livefenster_Tabelle_Klick(Screen_Icon*, int event) { klick(0, event); }
