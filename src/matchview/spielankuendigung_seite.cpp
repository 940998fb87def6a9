// The pages after a match day: the round's results and the league table, full screen
// and paged, and the winner of a finished competition. A page replaces every icon of
// the screen, draws its content each frame through the draw handler of its full-screen
// icon, and a click ends it together with its announcement; the click is the page's and
// does not reach the screen that opens after it.
#include "matchview/spielankuendigung_seite.h"
#include "matchview/spielankuendigung_seite_test.h"

#include "club/team.h"
#include "gfx/gfx.h"
#include "gfx/rastport.h"
#include "gfx/blit.h"
#include "gfx/resdateien.h"
#include "match/spieltag.h"
#include "matchview/spielankuendigung.h"
#include "matchview/spielankuendigung_live.h"
#include "menu/menue.h"
#include "menu/menue_icon.h"
#include "menu/menue_refresh.h"
#include "menu/texte.h"
#include "platform/msg.h"
#include "platform/sound.h"
#include "platform/util.h"
#include "platform/w32_win.h"
#include "season/kalender.h"
#include "season/season.h"
#include "season/spiele.h"
#include "season/wettbewerb.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace {

// The icon numbers steer the code: opening looks for ICON_SEITE to see whether a result or table
// page already stands, and Spielankuendigung_Blaettern picks its action by the three button
// numbers.
constexpr int ICON_SEITE = 1705, ICON_ZURUECK = 1706, ICON_WEITER = 1707, ICON_SCHLIESSEN = 1708;
constexpr int ICON_FAENGER = 1709, ICON_SIEGER = 1710;
constexpr int QUILLE = 3;
constexpr int BILD_HINTERGRUND = 16168, BILD_KOPF = 166, BILD_SIEGER = 16004, BILD_POKAL = 5;
constexpr int KLANG_SEITE = 7, KLANG_SIEGER = 19;
// Text colours, written into a line's markup as ^c with five digits. MANAGER marks the clubs for
// which mensch() is true.
constexpr int WEISS = 65535, HELLGRAU = 57115, GRAU = 50744, MANAGER = 61261;
// Text numbers for rest(), within the section TEXT_REST_QUILLE; O_SIEGER below belongs to
// TEXT_OPTIONEN_SCREEN instead.
enum { R_TORE = 138, R_PLATZ = 146, R_VEREIN = 147, R_PUNKTE = 148, R_DIFFERENZ = 149, R_ZURUECK = 150,
       R_WEITER = 151, R_SCHLIESSEN = 152, R_BEGEGNUNG = 153, R_ERGEBNIS = 154, R_HINSPIEL = 155,
       R_HALBZEIT = 156 };
enum { O_SIEGER = 28 };

// The one open page. Opening fills the rows once and the draw handlers read them every frame, so
// paging moves only blatt.erste and reads no competition again.
struct Zustand {
    // A SEITE_ value, -1 while no page is open. The close handlers test it, so a second click
    // after closing cannot end the next announcement too.
    int seite = -1;
    Spielankuendigung_Blatt blatt;
    Spielankuendigung_Ergebnisse ergebnisse;
    Spielankuendigung_Tabellenzeilen tabelle;
    Screen_Icon icons[5];
    Screen_Icon sieger[3];
    Icon_Text_Eintrag knopftext[3];
    Rastport* kopf = nullptr;   // the head picture over the rows, NULL when missing
    Rastport* pokal = nullptr;  // the trophy of the winner page
};
Zustand z;

// Both hooks are null unless a test sets them. zeilen_hook replaces the reading of the
// competitions, while text_hook only listens and the line is still printed.
Spielankuendigung_Zeilen_Fn zeilen_hook = nullptr;
Spielankuendigung_Seite_Text_Fn text_hook = nullptr;

// A missing text becomes an empty string, because the result goes straight into a %s.
const char* text(int abschnitt, int n)
{
    const char* t = Screen_Texte[abschnitt][n];
    return t ? t : "";
}
const char* rest(int n) { return text(TEXT_REST_QUILLE, n); }
const char* name(int team)
{
    const char* n = Team_String(TEAM_NAME_ZEIGER, team, nullptr, 0);
    return n ? n : "";
}
// The range is tested first, so an empty place with team -1 never reaches the manager lookup and
// counts as not managed.
bool mensch(int team) { return team >= 0 && team < Team_Globale.anzahl_teams && Team_Hat_Manager(team); }

// One line on the screen: composed into a bounded buffer (names come from files), then
// printed as it stands.
void drucken(int font, int x, int y, const char* format, ...) __attribute__((format(printf, 4, 5)));
void drucken(int font, int x, int y, const char* format, ...)
{
    char zeile[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(zeile, sizeof zeile, format, args);
    va_end(args);
    // Called before the screen is tested, so the lines can be observed even where there is no
    // Screen_Rastport.
    if (text_hook) text_hook(font, x, y, zeile);
    // The composed line is passed as an argument to "%s"; used as the format itself, a percent
    // sign in a club name would be read as a conversion.
    if (Screen_Rastport) Gfx_Text_Schatten_Printf(Screen_Rastport, Util_Get_Font(font), "%s", x, y, zeile);
}

void wappen(int team, int x, int y, int groesse)
{
    if (Screen_Rastport) Gfx_Wappen_Mit_Schatten(0, Screen_Rastport, 0, team, x, y, 1, groesse, groesse, 0, -1);
}

// A picture that could not be loaded is null and is left out, so the page still appears without
// it.
void bild(Rastport* b, int x, int y)
{
    if (b && Screen_Rastport) Blit_Draw(b, 0, 0, b->width, b->height, Screen_Rastport, x, y, Blit_Preset[1]);
}

// The competition named on the page: the one the match day's payload names, else the entry's.
int payload_wettbewerb()
{
    // The payload is copied out of the entry's bytes into a proper object before its fields are
    // read. Its competition counts only if it is known, otherwise the entry's own is used.
    const Spielankuendigung& a = *Spielankuendigung_Aktuell();
    Spieltag_Ergebnis_Daten d;
    std::memcpy(&d, a.daten, sizeof d);
    return Wettbewerb_Get_Info(d.wettbewerb) ? d.wettbewerb : a.wettbewerb;
}

// Two centred lines: the date of the announcement's day, which need not be the current one, then
// competition and round. The round comes from the rows that were read, not from the entry.
void kopfzeilen(int runde)
{
    const Spielankuendigung& a = *Spielankuendigung_Aktuell();
    const char* datum = Kalender_Datum_Text(a.tag, 1);
    drucken(14, 0, 26, "^c%05d^tz%04d%s", WEISS, 400, datum ? datum : "");
    const int w = payload_wettbewerb();
    const char* wn = Wettbewerb_Get_Name(w, 1);
    const char* rn = Wettbewerb_Spieltag_Name(w, runde, a.gruppe);
    drucken(14, 0, 60, "^c%05d^tz%04d%s, %s", HELLGRAU, 400, wn ? wn : "", rn ? rn : "");
}

// The head picture over the rows: from y, ten pixels higher; the rows start below it.
int kopfbild(int y)
{
    // Without the picture the rows keep the height they were given. With it, y = 125 puts the
    // picture at 104 and gives back 116 for the column headings.
    if (!z.kopf) return y;
    y -= 10;
    // The band sits high enough that the first row's crests, which reach above their
    // row's text, start below its frame.
    bild(z.kopf, 36, y - 11);
    return y + 1;
}

// Runs before a page loads its pictures as well as on closing, so a picture still held is released
// before its pointer is overwritten.
void freigeben()
{
    if (z.kopf) z.kopf = Rastport_Befreien(z.kopf);
    if (z.pokal) z.pokal = Rastport_Befreien(z.pokal);
}

Screen_Icon knopf(int nummer, int bild, int aktiv, int x, int y, uint32_t flags)
{
    Screen_Icon i = Menue_Icon_Neu(nummer, bild, flags, 0xA0, x, y, 2);
    i.bild_gedrueckt = aktiv;
    i.event_handler = Spielankuendigung_Blaettern;
    return i;
}

// Fills both lists whatever the page; Spielankuendigung_Seite_Oeffnen then adds only the one it
// needs. For the winner page the draw handler chosen here for icons[0] therefore plays no part.
void icons_bauen(int seite)
{
    z.icons[0] = Menue_Icon_Neu(ICON_SEITE, 16172, ICON_FLAG_STANDARD, ICON_TRANSPARENT, 0, 0, 1);
    z.icons[0].breite = 800;
    z.icons[0].hoehe = 600;
    z.icons[0].event_handler = Spielankuendigung_Seite_Schliessen;
    z.icons[0].draw_handler =
        seite == SEITE_TABELLE ? Spielankuendigung_Tabellenseite_Zeichnen : Spielankuendigung_Ergebnisseite_Zeichnen;
    z.icons[1] = knopf(ICON_ZURUECK, 16173, 16174, 333, 527, ICON_FLAG_STANDARD);
    z.icons[2] = knopf(ICON_WEITER, 16175, 16176, 377, 527, ICON_FLAG_STANDARD);
    z.icons[3] = knopf(ICON_SCHLIESSEN, 16177, 16178, 416, 535, ICON_FLAG_STANDARD | ICON_FLAG_TEXTE);
    // The list functions get a pointer and no count; this empty icon marks the end.
    z.icons[4] = Screen_Icon{};
    // An icon without a picture over the whole 800 x 600 screen, so that a click beside the
    // winner's picture closes the page too.
    z.sieger[0] = Menue_Icon_Neu(ICON_FAENGER, -1, 0x600281, 0, 0, 0, 0);
    z.sieger[0].breite = 800;
    z.sieger[0].hoehe = 600;
    z.sieger[0].event_handler = Spielankuendigung_Siegerseite_Schliessen;
    z.sieger[1] = Menue_Icon_Neu(ICON_SIEGER, BILD_SIEGER, 0x200283, 0, 94, 51, 17);
    z.sieger[1].event_handler = Spielankuendigung_Siegerseite_Schliessen;
    z.sieger[1].draw_handler = Spielankuendigung_Siegerseite_Zeichnen;
    z.sieger[2] = Screen_Icon{};
}

// The buttons' texts: the two arrows as their help, the close button's on it.
void knopftexte_setzen()
{
    z.icons[1].hilfe_text = rest(R_ZURUECK);
    z.icons[2].hilfe_text = rest(R_WEITER);
    // The entry lives in z and not on the stack, because the icon keeps its address in extra for
    // as long as the page stands.
    Icon_Text_Eintrag& t = z.knopftext[2];
    t = Icon_Text_Eintrag{};
    t.font = 11;
    t.text = rest(R_SCHLIESSEN);
    t.x = 8;
    t.y = 17;
    z.icons[3].extra = &t;
}

// The click that ended a page is used up: neither its latched press nor the held
// button reaches the screen that opens next.
void klick_verbrauchen()
{
    // Bit 0 is the left button, bit 1 the right. The following call is made for its effect on the
    // latched press, so its result is dropped. A button already released gets no hold mark.
    const int jetzt = W32_Win_Mouse_Buttons();
    App_Mouse_Buttons();
    if (jetzt & 1) App_Left_Button_Hold = 1;
    if (jetzt & 2) App_Right_Button_Hold = 1;
}

// The common end of all pages. The icons go first, since their draw handlers use the pictures
// freigeben() releases. Spielankuendigung_Ende must run before the buffer is tested, or the
// announcement just closed would still count as waiting. The click is used up last.
void schliessen(Screen_Icon* liste, const char* log)
{
    Menue_Screen_Icon_Liste_Loeschen(liste);
    freigeben();
    z.seite = -1;
    Menue_Manager_Screen_Oeffnen();
    Spielankuendigung_Startzeit_Loeschen();
    Msg_Debug("%s", log);
    Spielankuendigung_Ende();
    // The pages' sound loops until it is stopped: after the last announcement it ends here,
    // as it does after the last panel.
    if (Spielankuendigung_Buffer_Leer()) Sound_Effekte_Stop();
    // With the mark cleared, the next page or panel starts its own sound.
    Spielankuendigung_Panel.klang = 0;
    klick_verbrauchen();
}

// Offset 0 asks for the table up to the matchday counter less one. The results take the entry's
// round, where -1 means the round being played. The count may exceed the arrays as far as this
// function knows; the caller clamps it.
int zeilen_holen(int seite)
{
    const Spielankuendigung& a = *Spielankuendigung_Aktuell();
    if (zeilen_hook) return zeilen_hook(seite, &z.ergebnisse, &z.tabelle);
    if (seite == SEITE_TABELLE) return Spielankuendigung_Tabelle_Holen(a.wettbewerb, 0, &z.tabelle);
    return Spielankuendigung_Ergebnisse_Holen(a.wettbewerb, a.runde, &z.ergebnisse);
}

} // namespace

// Totals below 10 fit one page whatever the maximum. Otherwise the search counts down from the
// maximum and stops at the first size whose remainder is smaller than the maximum's; if there is
// none, the maximum stays. 16 results with maximum 10 leave 6; 9 leaves 7, 8 leaves 0, so two
// pages of 8. A table of 18 with maximum 20 gets 18, a single page.
int Spielankuendigung_Seitengroesse(int gesamt, int maximum)
{
    if (gesamt < 10) return std::max(gesamt, 0);
    // Also keeps a maximum of 0 away from the modulo below.
    if (maximum < 6) return maximum;
    int kleinster = gesamt % maximum;
    for (int n = maximum; n >= 6; --n)
        if (gesamt % n < kleinster) return n;
    return maximum;
}

// The rows are read and counted before anything on the screen is touched, so a result of 0 leaves
// the old screen as it was. If a result or table page already stands, it is kept with its rows and
// place, and the call reports success.
int Spielankuendigung_Seite_Oeffnen(int seite)
{
    if (seite < SEITE_TABELLE || seite > SEITE_SIEGER) return 0;
    if (Menue_Screen_Icon_Ist_Vorhanden(ICON_SEITE)) return 1;
    // The winner page has no rows; 1 lets it pass the test for an empty page.
    int gesamt = 1;
    if (seite == SEITE_TABELLE) {
        z.tabelle = Spielankuendigung_Tabellenzeilen{};
        // The count later limits the index into the row array, so it is held to the array's size.
        gesamt = std::clamp(zeilen_holen(seite), 0, WETTBEWERB_MAX_TEAMS);
    } else if (seite == SEITE_ERGEBNISSE) {
        z.ergebnisse = Spielankuendigung_Ergebnisse{};
        gesamt = std::clamp(zeilen_holen(seite), 0, LIVE_ERGEBNISSE_MAX);
        // Only the first row is looked at: home goals of -1 mean that its match has no result.
        if (gesamt > 0 && z.ergebnisse.zeile[0].tore[0][0] < 0) gesamt = 0;  // the round was not played
    }
    if (gesamt <= 0) return 0;

    freigeben();
    icons_bauen(seite);
    Menue_Screen_Bereich_Loeschen(5, -9999, -9999, 9999, 9999);
    Menue_Hintergrund_Setzen(BILD_HINTERGRUND);
    if (seite == SEITE_SIEGER) {
        Menue_Screen_Icon_Liste_Hinzufuegen(z.sieger);
        Menue_Rechtsklick_Icon_Setzen(ICON_SIEGER);
        // A sound already marked as running is not started a second time.
        if (!Spielankuendigung_Panel.klang) Sound_Effekt_Start(KLANG_SIEGER, 0);
        const int k = Wettbewerb_Get_Grafik_Nummer(Spielankuendigung_Aktuell()->wettbewerb, nullptr);
        // The graphic numbers 0 to 17 lead to the picture entries 5 to 22. For any other number
        // pokal stays null and the page is drawn without a trophy.
        if (k >= 0 && k <= 17) z.pokal = Resdateien_Bild_Laden(QUILLE, BILD_POKAL + k);
    } else {
        Menue_Screen_Icon_Liste_Hinzufuegen(z.icons);
        Menue_Rechtsklick_Icon_Setzen(ICON_SCHLIESSEN);
        if (!Spielankuendigung_Panel.klang) Sound_Effekt_Start(KLANG_SEITE, 1);
        z.kopf = Resdateien_Bild_Laden(QUILLE, BILD_KOPF);
    }
    z.seite = seite;
    knopftexte_setzen();
    z.blatt.gesamt = gesamt;
    z.blatt.erste = 0;
    // Both maxima fill the same height: 20 table rows of 19 pixels and 10 result rows of 38 pixels
    // are 380 each.
    z.blatt.groesse = Spielankuendigung_Seitengroesse(gesamt, seite == SEITE_TABELLE ? 20 : 10);
    // Needs the icons on the screen, because it finds the buttons by number, and the finished
    // z.blatt, from which it derives their states.
    Spielankuendigung_Blaettern_Pruefen();
    Spielankuendigung_Panel.klang = 1;
    Kalender_Set_Runmodus(seite == SEITE_TABELLE ? RM_TABELLE : seite == SEITE_ERGEBNISSE ? RM_ERGEBNISSE : RM_SIEGER);
    return 1;
}

void Spielankuendigung_Blaettern_Pruefen()
{
    const Spielankuendigung_Blatt& b = z.blatt;
    // The row the back button would lead to; if that is the current one, there is nothing before
    // it. With 36 rows at 18 a page, row 0 gives 0 and disables the button, row 18 gives 0 and
    // enables it. The inner max keeps the upper bound from falling below the lower one, which
    // std::clamp requires.
    const int zurueck = std::clamp(b.erste - b.groesse, 0, std::max(0, b.gesamt - b.groesse));
    Screen_Icon* vor = Menue_Screen_Icon_Aus_Nummer(ICON_ZURUECK);
    Screen_Icon* nach = Menue_Screen_Icon_Aus_Nummer(ICON_WEITER);
    // The winner page does not add these buttons, so both lookups may come back null.
    if (vor) {
        if (b.erste == zurueck) vor->status |= ICON_DEAKTIVIERT;
        else vor->status &= ~ICON_DEAKTIVIERT;
    }
    if (nach) {
        if (b.erste + b.groesse >= b.gesamt) nach->status |= ICON_DEAKTIVIERT;
        else nach->status &= ~ICON_DEAKTIVIERT;
    }
}

// Moves by whole pages, and the last page may be partly filled: 23 rows at 7 a page start at 0, 7,
// 14 and 21, the last showing two rows. The back step uses the same formula as
// Spielankuendigung_Blaettern_Pruefen, so button state and movement agree.
void Spielankuendigung_Blaettern(Screen_Icon* icon, int)
{
    if (!icon) return;
    Spielankuendigung_Blatt& b = z.blatt;
    switch (icon->nummer) {
    case ICON_ZURUECK: b.erste = std::clamp(b.erste - b.groesse, 0, std::max(0, b.gesamt - b.groesse)); break;
    case ICON_WEITER:
        if (b.erste + b.groesse < b.gesamt) b.erste += b.groesse;
        break;
    // Leaves at once: closing has removed the buttons, so there are no states to update.
    case ICON_SCHLIESSEN: Spielankuendigung_Seite_Schliessen(icon, 0); return;
    default: return;
    }
    Spielankuendigung_Blaettern_Pruefen();
}

void Spielankuendigung_Seite_Schliessen(Screen_Icon*, int)
{
    if (z.seite != SEITE_TABELLE && z.seite != SEITE_ERGEBNISSE) return;
    schliessen(z.icons, "--> SPIELANKUENDIGUNG ENDE3!");
}

void Spielankuendigung_Siegerseite_Schliessen(Screen_Icon*, int event)
{
    // Both icons of the winner page lead here, and events other than a click leave it open.
    if (z.seite != SEITE_SIEGER || event != MENUE_EVENT_KLICK) return;
    schliessen(z.sieger, "--> SPIELANKUENDIGUNG ENDE4!");
}

void Spielankuendigung_Tabellenseite_Zeichnen(Screen_Icon*, int, int, int)
{
    const Spielankuendigung_Tabellenzeilen& t = z.tabelle;
    const Spielankuendigung_Blatt& b = z.blatt;
    kopfzeilen(t.runde);
    // Centres the block by the page size, not by the rows shown, so a shorter last page starts at
    // the same height. 18 rows a page give 2 * 19 / 2 + 125 = 144.
    int y = kopfbild((20 - b.groesse) * 19 / 2 + 125);
    drucken(11, 0, y + 10, " ^c%05d ^tz0110%s^tz0235%s^tz0443%s^tz0543%s^tz0650%s", GRAU, rest(R_PLATZ),
            rest(R_VEREIN), rest(R_PUNKTE), rest(R_DIFFERENZ), rest(R_TORE));
    y += 40;
    // The second limit ends a partly filled last page.
    for (int i = b.erste; i < b.erste + b.groesse && i < b.gesamt; ++i, y += 19) {
        const Spielankuendigung_Tabellenzeile& r = t.zeile[i];
        // Takes the place counted from 0, while the printed place is i + 1. A negative answer
        // means no special colour for this place.
        const int f = Wettbewerb_Get_Platz_Farbe(t.wettbewerb, i);
        const int platzfarbe = f >= 0 ? f : HELLGRAU;
        const int namefarbe = mensch(r.team) ? MANAGER : HELLGRAU;
        // Places count from 1, so -1 prints dashes in the brackets in place of the earlier place.
        if (r.vorher > 0)
            drucken(11, 0, y,
                    "^c%05d^fb0013^tr0090%d^fe.^tl0093(^fb0013^tr0165%d.)^fe^c%05d^tl0205%s^fb0013^tr0460%d^tr0560%d"
                    "^tr0645%d^tz0650:^tr0690%d^fe",
                    platzfarbe, i + 1, r.vorher, namefarbe, name(r.team), r.punkte, r.differenz, r.tore, r.gegentore);
        else
            drucken(11, 0, y,
                    "^c%05d^fb0013^tr0090%d^fe.^tl0093(^fb0013^tr0165-- )^fe^c%05d^tl0205%s^fb0013^tr0460%d^tr0560%d"
                    "^tr0645%d^tz0650:^tr0690%d^fe",
                    platzfarbe, i + 1, namefarbe, name(r.team), r.punkte, r.differenz, r.tore, r.gegentore);
        wappen(r.team, 172, y - 13, 16);
    }
}

void Spielankuendigung_Ergebnisseite_Zeichnen(Screen_Icon*, int, int, int)
{
    const Spielankuendigung_Ergebnisse& e = z.ergebnisse;
    const Spielankuendigung_Blatt& b = z.blatt;
    kopfzeilen(e.runde);
    int y = kopfbild((10 - b.groesse) * 38 / 2 + 125);
    // The heading of the last column is chosen once, from the first row, whereas each row below
    // decides for itself what its brackets hold.
    const bool rueckspiel = e.anzahl > 0 && e.zeile[0].tore[1][0] >= 0;
    drucken(11, 0, y + 10, " ^c%05d ^tz0297%s^tz0605%s^tz0735%s", GRAU, rest(R_BEGEGNUNG), rest(R_ERGEBNIS),
            rest(rueckspiel ? R_HINSPIEL : R_HALBZEIT));
    y += 40;
    for (int i = b.erste; i < b.erste + b.groesse && i < b.gesamt; ++i, y += 38) {
        const Spielankuendigung_Ergebniszeile& r = e.zeile[i];
        // A managed club keeps its own colour even when it won the tie; white marks the other
        // winners.
        auto farbe = [&](int team) { return mensch(team) ? MANAGER : r.ko_sieger == team ? WEISS : GRAU; };
        const char* zusatz = Spiele_Ergebnis_Zusatz_Text(r.status[0]);
        if (!zusatz) zusatz = "";
        // A row: the clubs as they played, the score, and in brackets the half-time score or,
        // for a return match (shown in its own order), the first leg the same way round.
        auto zeile = [&](int links, int rechts, const int (&tore)[2], int klammer_links, int klammer_rechts) {
            // The home crest inside the sheet, where the band starts, its name after it.
            drucken(2, 0, y, "^c%05d^tl0076%s^tz0297-^c%05d^tl0345%s ^c%05d^tz0590%d^tz0605:^tz0620%d^tl0640%s",
                    farbe(links), name(links), farbe(rechts), name(rechts), HELLGRAU, tore[0], tore[1], zusatz);
            drucken(2, 0, y, "^c%05d^tz0717( %d^tz0735:^tz0753%d )", HELLGRAU, klammer_links, klammer_rechts);
            wappen(links, 40, y - 22, 30);
            wappen(rechts, 310, y - 22, 30);
        };
        // For a return match the guest of the first leg stands on the left. If A beat B 2:1 and B
        // then won 3:0 at home, the row reads B - A 3:0 with ( 1:2 ) in brackets.
        if (r.tore[1][0] < 0)
            zeile(r.heim, r.gast, r.tore[0], r.halbzeit[0][0], r.halbzeit[0][1]);
        else
            zeile(r.gast, r.heim, r.tore[1], r.tore[0][1], r.tore[0][0]);
    }
}

// The winner is the entry's heim; gast is not used here. The year in the title is that of the
// current date, or 0 when there is none.
void Spielankuendigung_Siegerseite_Zeichnen(Screen_Icon*, int, int, int)
{
    const Spielankuendigung& a = *Spielankuendigung_Aktuell();
    const char* wn = Wettbewerb_Get_Name(a.wettbewerb, 1);
    const Datum* d = Kalender_Get_Datum();
    drucken(11, 0, 76, "^c%05d^tz%04d%s %s %d", HELLGRAU, 417, text(TEXT_OPTIONEN_SCREEN, O_SIEGER), wn ? wn : "",
            d ? d->jahr : 0);
    bild(z.pokal, 100, 91);
    wappen(a.heim, 103, 499, 40);
    drucken(11, 0, 533, "^c%05d^tz%04d%s", WEISS, 417, name(a.heim));
}

// Tests for ICON_SEITE, which the winner page does not add, so that page does not count as open
// here.
int Spielankuendigung_Tabellenseite_Offen() { return Menue_Screen_Icon_Ist_Vorhanden(ICON_SEITE); }

// Points at the live state: the values change with paging and with the next page opened.
const Spielankuendigung_Blatt* Spielankuendigung_Seite_Blatt() { return &z.blatt; }

// Passing null brings back the reading from the competitions.
void Spielankuendigung_Seite_Zeilen_Hook_Setzen(Spielankuendigung_Zeilen_Fn fn) { zeilen_hook = fn; }
void Spielankuendigung_Seite_Text_Hook_Setzen(Spielankuendigung_Seite_Text_Fn fn) { text_hook = fn; }
