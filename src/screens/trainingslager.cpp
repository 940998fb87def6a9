/*
 * Lets the manager page through training camps, book one, watch it run and read what it did to the
 * squad. Three icon lists, built once, carry the stages, and their click and draw handlers move
 * control along. A booking checks the quota, pays and opens the camp window, whose draw handler
 * advances the camp frame by frame. Ending it replaces the window with a result list that compares
 * current player values with a snapshot taken at the start, so the snapshot must precede the first
 * frame. Closing the result removes all lists and reopens the selection.
 */
#include "screens/trainingslager.h"
#include "screens/trainingslager_test.h"

#include "club/bank.h"
#include "club/club.h"
#include "club/global.h"
#include "club/manager.h"
#include "club/spieler.h"
#include "club/team.h"
#include "club/teamdaten.h"
#include "gfx/font_printf.h"
#include "gfx/gfx.h"
#include "gfx/rastport.h"
#include "gfx/textblock.h"
#include "menu/menue_icon.h"
#include "menu/menue_refresh.h"
#include "menu/texte.h"
#include "net/net.h"
#include "os/os_clock.h"
#include "os/os_text.h"
#include "platform/bink.h"
#include "platform/msg.h"
#include "platform/sound.h"
#include "platform/util.h"
#include "platform/w32_win.h"
#include "screens/buero.h"
#include "screens/spielerzeile.h"
#include "screens/trainingslager_spiel.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

namespace {

// Text codes take the colour as five decimal digits, so 0xFFFF is written as ^c65535.
constexpr int WEISS = 0xFFFF;
constexpr int GELB = 0xDF1B;
constexpr uint32_t BLAETTERN_MS = 300;

// Numbers within TEXT_TRAININGS_LAGER_SCREEN. The first three labels serve twice, in the selection
// and in the running camp's window.
enum {
    T_AUSWAHL = 0, // 0..4 the selection's labels: the three values, the cost, the heading
    T_BUCHEN = 6,
    T_ZURUECK = 7,
    T_VOR = 8,
    T_BEENDEN = 9,
    T_SPALTEN = 11, // 11..17 the result's headings
};
// Help texts of ZUSATZTEXTE_PAVO.
constexpr int PAVO_START = 7;
constexpr int PAVO_ENDE = 8;
constexpr int PAVO_BLAETTERN = 10;
constexpr int PAVO_SPALTEN = 19; // 19..21
// A result row's name stands 59 pixels after its start (x - 10) and runs up to the
// morale column at x + 250, less a small gap.
constexpr int ERGEBNIS_NAME_BREITE = 250 - (59 - 10) - 6;

// Each list ends with an empty icon as its terminator, hence one more element than visible icons:
// the result has a cover, a panel, the rows and the end mark. The icons point into the text
// entries below, so both need static lifetime.
Screen_Icon auswahl[5];
Screen_Icon fenster[4];
Screen_Icon ergebnis[3 + LAGER_ZEILEN];
Icon_Text_Eintrag auswahl_texte[5];
Icon_Text_Eintrag knopf_texte[3];
Icon_Text_Eintrag fenster_texte[3];
Icon_Text_Eintrag ergebnis_texte[7];
Icon_Text_Eintrag ende_text;
bool gebaut = false;

// Outlives the page, so reopening shows the camp last looked at.
int gewaehlt = 0;
uint32_t letzter_schritt = 0;
// Kept apart from gewaehlt because Trainingslager_Screen_Starten takes its camp as an argument.
int laufendes_lager = 0;
Bink_Slot* video = nullptr;

const char* text(int n) { return Screen_Text(TEXT_TRAININGS_LAGER_SCREEN, n); }
const char* pavo(int n) { return Screen_Text(TEXT_ZUSATZTEXTE_PAVO, n); }
using buero::eigenes;
// The clamp keeps any index inside the camp table.
const Global_Trainingslager_Struct& lager_von(int i) { return Global_Trainingslager[std::clamp(i, 0, LAGER_ANZAHL - 1)]; }

int kontingent() { return Manager_Lager_Kontingent(eigenes()); }

Screen_Icon knopf(int nummer, int bild, int gedrueckt, int x, int y, int prio, Menue_Event_Fn ereignis)
{
    Screen_Icon i = Menue_Icon_Neu(nummer, bild, ICON_FLAG_STANDARD | ICON_FLAG_TEXTE, ICON_TRANSPARENT | ICON_GEDRUECKT_BILD,
                                   x, y, prio);
    i.bild_gedrueckt = gedrueckt;
    i.event_handler = ereignis;
    return i;
}

// Labels at fixed places of the screen; `rechts` aligns them to end at x.
void label(Icon_Text_Eintrag& e, int font, int x, int y, bool rechts, int farbe = WEISS)
{
    // Resets the whole entry, including its link and text. Linking must therefore come after
    // labelling, and the texts are set when a page opens.
    e = Icon_Text_Eintrag{};
    e.font = static_cast<int8_t>(font);
    e.flags = static_cast<int16_t>(ICON_TEXT_ABSOLUT | ICON_TEXT_SCHATTEN | (rechts ? ICON_TEXT_RECHTS : ICON_TEXT_LINKS));
    e.farbe_an = e.farbe_aus = farbe;
    e.x = static_cast<int16_t>(x);
    e.y = static_cast<int16_t>(y);
}
void verketten(Icon_Text_Eintrag* e, int n)
{
    // Links each entry to its successor and leaves the last one's link as the reset made it.
    for (int i = 0; i + 1 < n; ++i) e[i].naechster = &e[i + 1];
}

// The rows of the result: three blocks like the line-up (starters, bench, reserves).
int zeile_y(int i) { return 128 + 17 * i + (i >= 11 ? 21 : 0) + (i >= 17 ? 21 : 0); }

void bauen()
{
    // Later calls must change nothing: Trainingslager_Screen_Starten calls this while the
    // selection may be on screen, and a rebuild would overwrite icons in use.
    if (gebaut) return;
    gebaut = true;
    auswahl[0] = Menue_Icon_Neu(LAGER_AUSWAHL, 28321, ICON_FLAG_STANDARD | ICON_FLAG_TEXTE, ICON_TRANSPARENT, 9, 107, 1);
    auswahl[0].draw_handler = Trainingslager_Screen_Zeichnen;
    auswahl[0].extra = &auswahl_texte[0];
    label(auswahl_texte[0], 9, 500, 164, true);
    label(auswahl_texte[1], 9, 510, 189, true);
    label(auswahl_texte[2], 9, 520, 214, true);
    label(auswahl_texte[3], 9, 572, 242, true);
    label(auswahl_texte[4], 11, 461, 134, false, GELB);
    verketten(auswahl_texte, 5);
    auswahl[1] = knopf(LAGER_ZURUECK, 28324, 28323, 43, 435, 2, Trainingslager_Screen_Blaettern);
    auswahl[2] = knopf(LAGER_VOR, 28326, 28325, 75, 435, 2, Trainingslager_Screen_Blaettern);
    auswahl[3] = knopf(LAGER_START, 28328, 28327, 586, 295, 2, Trainingslager_Screen_Start_Klick);
    // Pairs icons 1 to 3 with labels 0 to 2: back, forward, book. Trainingslager_Screen_Oeffnen
    // fills the texts in the same order.
    for (int k = 0; k < 3; ++k) Buero_Knopf_Label(auswahl[1 + k], knopf_texte[k]);
    auswahl[4] = Screen_Icon{};

    fenster[0] = Buero_Decke(LAGER_DECKE);
    // The priorities stack the layers: selection 1 and 2, cover 14, window 15, its button 16. The
    // result's panel and rows follow at 17 and 18.
    fenster[0].prioritaet = 14;
    fenster[1] = Menue_Icon_Neu(LAGER_FENSTER, 28338, ICON_FLAG_STANDARD | ICON_FLAG_TEXTE | ICON_FLAG_MODAL, ICON_TRANSPARENT,
                                66, 87, 15);
    fenster[1].draw_handler = Trainingslager_Screen_Fenster_Zeichnen;
    fenster[1].extra = &fenster_texte[0];
    for (int k = 0; k < 3; ++k) label(fenster_texte[k], 9, 210, 354 + 33 * k, true);
    verketten(fenster_texte, 3);
    fenster[2] = knopf(LAGER_ENDE, 28342, 28341, 446, 269, 16, Trainingslager_Screen_Ende_Klick);
    fenster[2].flags |= ICON_FLAG_MODAL;
    Buero_Knopf_Label(fenster[2], ende_text);
    fenster[3] = Screen_Icon{};

    // This list has a cover with the same number as the window's, and
    // Trainingslager_Screen_Beenden removes the window's list before adding this one.
    ergebnis[0] = Buero_Decke(LAGER_DECKE);
    ergebnis[0].prioritaet = 14;
    // Cover, panel and rows share one handler, so a click on any of them closes the result.
    ergebnis[0].event_handler = Trainingslager_Screen_Ergebnis_Klick;
    ergebnis[1] = Menue_Icon_Neu(LAGER_ERGEBNIS, 28343, ICON_FLAG_STANDARD | ICON_FLAG_TEXTE | ICON_FLAG_MODAL,
                                 ICON_TRANSPARENT, 65, 79, 17);
    ergebnis[1].event_handler = Trainingslager_Screen_Ergebnis_Klick;
    ergebnis[1].tooltip_callback = Trainingslager_Screen_Tooltip;
    ergebnis[1].extra = &ergebnis_texte[0];
    static constexpr int SPALTE_X[7] = {73, 100, 140, 341, 463, 569, 86};
    // The first six texts are column headings on one line; the seventh is the title above them.
    for (int k = 0; k < 6; ++k) label(ergebnis_texte[k], 9, SPALTE_X[k], 122, false, GELB);
    label(ergebnis_texte[6], 11, SPALTE_X[6], 103, false);
    verketten(ergebnis_texte, 7);
    for (int i = 0; i < LAGER_ZEILEN; ++i) {
        Screen_Icon& z = ergebnis[2 + i];
        // The rows have no picture (-1), so width and height are set by hand. Row 0 stands at y
        // 128, row 11 at 336 and row 17 at 459, after the gaps between the blocks.
        z = Menue_Icon_Neu(LAGER_ERSTE_ZEILE + i, -1, ICON_FLAG_STANDARD | ICON_FLAG_MODAL, ICON_TRANSPARENT, 100, zeile_y(i), 18);
        z.breite = 578;
        z.hoehe = 17;
        z.draw_handler = Trainingslager_Screen_Zeile_Zeichnen;
        z.event_handler = Trainingslager_Screen_Ergebnis_Klick;
    }
    ergebnis[2 + LAGER_ZEILEN] = Screen_Icon{};
}

void video_freigeben()
{
    // Clearing the pointer makes repeated calls harmless, which the row drawing relies on.
    if (video) Bink_ReleaseVideo(video);
    video = nullptr;
}

void protokoll(const char* was)
{
    // The account is queried only when there is a club of one's own; otherwise 0 is logged.
    Msg_Debug("Trainingslager %s: Verein %d Lager %d Kontingent %d Konto %d", was, eigenes(), gewaehlt, kontingent(),
              eigenes() >= 0 ? Bank_Get_Kontostand(eigenes(), 0, -1) : 0);
}

// A value 0..100 as a bar of the selection: its cover drawn from the value's column on.
void wert_balken(int wert, int x, int y)
{
    // 40 gives 71.6, rounded to column 72: the cover is drawn from there and leaves the first 72
    // columns visible. Values above 99 are held at the full 179.
    const int d = wert > 99 ? 179 : Util_Round(static_cast<float>(wert) * 179.0f / 100.0f);
    Spielerzeile_Bild_Teil(28322, d, 0, -1, -1, x + d, y);
}

void ergebnis_zeilen_bauen()
{
    int kader[LAGER_KADER];
    const int n = Trainingslager_Spiel_Kader(kader);
    for (int i = 0; i < LAGER_ZEILEN; ++i) {
        Screen_Icon& z = ergebnis[2 + i];
        // wert1 holds the player and wert2 his place in the squad list, which the drawing uses as
        // the snapshot index. Rows beyond the squad get -1 and are hidden.
        z.wert1 = i < n ? kader[i] : -1;
        z.wert2 = i;
        z.farbe = WEISS;
        if (i < n)
            z.status &= ~ICON_VERSTECKT;
        else
            z.status |= ICON_VERSTECKT;
    }
    for (int k = 0; k < 7; ++k) ergebnis_texte[k].text = text(T_SPALTEN + k);
}

const char* aenderung(int wert)
{
    // Only a gain needs an explicit plus, as %d writes the minus itself.
    return wert > 0 ? Msg_Format("(+%d)", wert) : Msg_Format("(%d)", wert);
}

} // namespace

void Trainingslager_Screen_Oeffnen()
{
    // With the selection already on screen nothing is added, so the list cannot be entered twice.
    if (Menue_Screen_Icon_Ist_Vorhanden(LAGER_AUSWAHL)) return;
    bauen();
    Menue_Screen_Bereich_Loeschen(4, 0, 0, 799, 565);
    Gfx_Textcache_Leeren();
    for (int k = 0; k < 5; ++k) auswahl_texte[k].text = text(T_AUSWAHL + k);
    knopf_texte[0].text = text(T_ZURUECK);
    knopf_texte[1].text = text(T_VOR);
    knopf_texte[2].text = text(T_BUCHEN);
    auswahl[1].hilfe_text = auswahl[2].hilfe_text = pavo(PAVO_BLAETTERN);
    auswahl[3].hilfe_text = pavo(PAVO_START);
    // Checked before the list goes in, because drawing adds the index to a picture number without
    // a clamp.
    if (gewaehlt < 0 || gewaehlt >= LAGER_ANZAHL) gewaehlt = 0;
    Menue_Screen_Icon_Liste_Hinzufuegen(auswahl);
    protokoll("Oeffnen");
}

int Trainingslager_Screen_Lager() { return gewaehlt; }

void Trainingslager_Screen_Zeichnen(Screen_Icon*, int, int, int)
{
    if (!Screen_Rastport) return;
    const Global_Trainingslager_Struct& l = lager_von(gewaehlt);
    Spielerzeile_Bild(28330 + gewaehlt, 9, 116);
    Spielerzeile_Text(14, 120, 465, "^c%05d%s", WEISS, Font_Name_Ohne_Codes(l.name));
    Spielerzeile_Text(9, 580, 242, "^c%05d%s", WEISS,
                      Bank_Geld_Zu_Text(static_cast<float>(Global_Get_Trainingslager_Kosten(gewaehlt)), eigenes(), -1));
    // Each bar starts 6 pixels after its label's right edge: 506, 516 and 526 against 500, 510 and
    // 520.
    wert_balken(l.moral, 506, 152);
    wert_balken(l.erholung, 516, 177);
    wert_balken(l.staerke, 526, 202);
    FONT* f9 = Util_Get_Font(9);
    // The same text is drawn twice: first in colour 1, one pixel right and down as a shadow, then
    // in white on top.
    Textblock_Ausgabe(Screen_Rastport, f9, l.info1, 461, 776, 411, 531, 1, 12, 14);
    Textblock_Ausgabe(Screen_Rastport, f9, l.info1, 460, 775, 410, 530, WEISS, 12, 14);
}

void Trainingslager_Screen_Blaettern(Screen_Icon* icon, int event)
{
    if (!icon || !(event & MENUE_EVENT_KLICK)) return;
    // Steps less than 300 ms apart are dropped, so that a held or repeated click does not race
    // through the camps.
    if (Os_Millis() - letzter_schritt < BLAETTERN_MS) return;
    letzter_schritt = Os_Millis();
    // Adding LAGER_ANZAHL - 1 steps back without going negative: from 0 it lands on the last camp.
    // Forward wraps to 0 in the same way.
    gewaehlt = icon->nummer == LAGER_ZURUECK ? (gewaehlt + LAGER_ANZAHL - 1) % LAGER_ANZAHL : (gewaehlt + 1) % LAGER_ANZAHL;
    Msg_Debug("Trainingslager: Auswahl %d", gewaehlt);
}

void Trainingslager_Screen_Start_Klick(Screen_Icon* icon, int event)
{
    if (!icon || !(event & MENUE_EVENT_KLICK) || eigenes() < 0) return;
    const int quote = kontingent();
    const int kosten = Global_Get_Trainingslager_Kosten(gewaehlt);
    // The quota is tested before any money moves, and a camp is taken from it only after the
    // transfer succeeded. A refusal at either point leaves both untouched.
    if (quote < 1) {
        Util_Message("%s", "Keine Trainingslager mehr in dieser Saison möglich!"_cp);
        protokoll("kein Kontingent");
        return;
    }
    if (!Bank_Ueberweisung(eigenes(), -1, static_cast<float>(kosten), BANK_KAT_TRAINING, 0, -1)) {
        protokoll("abgelehnt");
        return;
    }
    Manager_Lager_Nehmen(eigenes());
    Msg_Debug("Trainingslager: gebucht Lager %d fuer %d", gewaehlt, kosten);
    protokoll("Start");
    Trainingslager_Screen_Starten(gewaehlt);
    // A network client sends its data after payment, quota and camp start, so that all three are
    // already in place.
    if (Netzwerk_Ist_Client()) Internet_Client_Send_Data_Back();
}

void Trainingslager_Screen_Starten(int lager)
{
    // An open window means a camp is running; a second start would replace its film and snapshot.
    if (Menue_Screen_Icon_Ist_Vorhanden(LAGER_FENSTER)) return;
    bauen();
    // The clamped index serves the camp table, the film entry and the simulation alike.
    laufendes_lager = std::clamp(lager, 0, LAGER_ANZAHL - 1);
    for (int k = 0; k < 3; ++k) fenster_texte[k].text = text(k);
    ende_text.text = text(T_BEENDEN);
    fenster[2].hilfe_text = pavo(PAVO_ENDE);
    Menue_Screen_Icon_Liste_Hinzufuegen(fenster);
    Trainingslager_Spiel_Starten(laufendes_lager);
    Trainingslager_Spiel_Meldungen_Leeren();
    // Releases a film left from an earlier camp before the pointer is overwritten.
    video_freigeben();
    video = Bnk_InitV(Bink_Eintrag(laufendes_lager), "animationen.res", 0, 0, 71, 92, BINK_CONTAINER, "TestVideo", 0);
    if (video) Bnk_PlayV(video, 0);
    Sound_Effekt_Start(0, 1);
    // Records the values the result rows later subtract. It must happen before the window is
    // drawn, since drawing advances the camp.
    Trainingslager_Spiel_Schnappschuss();
}

void Trainingslager_Screen_Fenster_Zeichnen(Screen_Icon*, int, int, int)
{
    if (!Screen_Rastport) return;
    // Drawing drives the camp: each draw of the window runs one frame, and without a rastport the
    // camp stands still.
    Trainingslager_Spiel_Frame();
    // The frame may have ended the camp.
    if (!Menue_Screen_Icon_Ist_Vorhanden(LAGER_FENSTER)) return;
    static constexpr int BALKEN_Y[3] = {341, 374, 407};
    for (int k = 0; k < 3; ++k) {
        // The position is limited to the bar's range because it serves as both the cover's source
        // column and its offset on screen.
        const int p = std::clamp(Trainingslager_Balken_Block[k].position, 0, LAGER_BALKEN_MAX);
        Spielerzeile_Bild(28339, 219, BALKEN_Y[k]);
        Spielerzeile_Bild_Teil(28340, p, 0, -1, -1, 219 + p, BALKEN_Y[k]);
    }
    Spielerzeile_Text(14, 0, 239, "^c%05d^tz0560%s", WEISS, Font_Name_Ohne_Codes(lager_von(laufendes_lager).name));
}

void Trainingslager_Screen_Ende_Klick(Screen_Icon* icon, int event)
{
    if (!icon || !(event & MENUE_EVENT_KLICK)) return;
    Trainingslager_Screen_Beenden();
}

void Trainingslager_Screen_Beenden()
{
    // The guard makes a second call do nothing, so the closing work is done once per window.
    if (!Menue_Screen_Icon_Ist_Vorhanden(LAGER_FENSTER)) return;
    // Comes before the rows and the log lines, which read the players' values as the camp leaves
    // them.
    Trainingslager_Spiel_Abschluss();
    // The film is merely stopped here; the first result row drawn, or the closing click, releases
    // it.
    if (video) Bnk_StopV(video);
    Sound_Effekte_Stop();
    Menue_Screen_Icon_Liste_Loeschen(fenster);
    bauen();
    // Players and hidden flags must be set before the list goes on screen, because the rows may
    // still hold the previous camp's squad.
    ergebnis_zeilen_bauen();
    Menue_Screen_Icon_Liste_Hinzufuegen(ergebnis);
    Msg_Debug("Trainingslager: beendet");
    // What the camp did, one line per player: morale, half exhaustion and half stars, before and after.
    int kader[LAGER_KADER];
    const int n = Trainingslager_Spiel_Kader(kader);
    for (int i = 0; i < n; ++i)
        Msg_Debug("Trainingslager Ergebnis: Spieler %d Moral %d->%d Erschoepfung %d->%d Halbsterne %d->%d Maximum %d->%d",
                  kader[i], Trainingslager_Spiel_Schnappschuss_Wert(i, 0), Spieler_Wert(SP_MORAL, kader[i], 0, READ),
                  Trainingslager_Spiel_Schnappschuss_Wert(i, 1), Spieler_Get_Halbe_Erschoepfung(kader[i]),
                  Trainingslager_Spiel_Schnappschuss_Wert(i, 2), Spieler_Wert(SP_HALBSTERN_STAERKE, kader[i], 0, READ),
                  Trainingslager_Spiel_Schnappschuss_Wert(i, 3), Spieler_Wert(SP_HALBSTERN_MAX_STAERKE, kader[i], 0, READ));
}

void Trainingslager_Screen_Zeile_Zeichnen(Screen_Icon* icon, int x, int y, int)
{
    // Every row calls this on each draw, but only the first call finds a film to release.
    video_freigeben();
    if (!icon || icon->wert1 < 0 || icon->wert1 >= Spieler_Anzahl) return;
    const int p = icon->wert1, i = icon->wert2, h = icon->hoehe;
    if (Spieler_Wert(SP_STATUS, p, 0, READ) & SP_STATUS_NICHT_VERFUEGBAR) Spielerzeile_Bild_Durchscheinend(28329, x - 29, y, 35);
    Spielerzeile_Bild(Spielerzeile_Typ_Bild(p, TYPBILD_ZEILE), x - 24, y);
    Spielerzeile_Text(15, x - 27, y + h - 5, "^c%05d^fb0006^tz0014%d^fe", WEISS, Spieler_Wert(SP_RUECKENNUMMER, p, 0, READ));
    Spielerzeile_Text(9, x - 22, y + h - 5, "^c%05d^tz0045%s", Spielerzeile_Typ_Farbe(p), Spielerzeile_Typ_Kurzname(p));
    // The name takes its column's room; one that must be shortened stays apart from the
    // squad's others, which are looked up only then (the rows are drawn every frame).
    const std::string name = Font_Name_Ohne_Codes(Spieler_String(SP_VOLLNAME, p, nullptr, READ));
    char kopie[64];
    Util_Text_Einpassen(name.c_str(), kopie, sizeof kopie, 9, ERGEBNIS_NAME_BREITE);
    // A difference means the name was cut. Only then is the whole squad collected, so that the
    // second fitting can tell similar names apart.
    if (name != kopie) {
        int kader[LAGER_KADER];
        const int n = std::clamp(Trainingslager_Spiel_Kader(kader), 0, LAGER_KADER);
        std::string voll[LAGER_KADER];
        const char* namen[LAGER_KADER];
        for (int k = 0; k < n; ++k) {
            voll[k] = Font_Name_Ohne_Codes(Spieler_String(SP_VOLLNAME, kader[k], nullptr, READ));
            namen[k] = voll[k].c_str();
        }
        Util_Name_Einpassen(name.c_str(), namen, n, kopie, sizeof kopie, 9, ERGEBNIS_NAME_BREITE);
    }
    Spielerzeile_Text(9, x - 10, y + 12, "^c%05d^tl0059%s", WEISS, kopie);

    // The morale value indexes the colour table, so it is clamped to the table's steps first.
    const int moral = std::clamp(Spieler_Wert(SP_MORAL, p, 0, READ), 0, SPIELERZEILE_MORAL_STUFEN - 1);
    Spielerzeile_Text(9, x + 250, y + 12, "^c%05d%s", SPIELERZEILE_MORAL_FARBE[moral], Spielerzeile_Moral_Text(p));
    const int dm = moral - Trainingslager_Spiel_Schnappschuss_Wert(i, 0);
    if (dm != 0) Spielerzeile_Text(9, x + 330, y + 12, "^c%05d%s", WEISS, aenderung(dm));

    // Negative means the player recovered. From 6 to 4 half steps m is -2, which picks picture
    // 24043 and is printed with the sign turned as (+2). Values above 1 or below -7 use 24046.
    const int m = Spieler_Get_Halbe_Erschoepfung(p) - Trainingslager_Spiel_Schnappschuss_Wert(i, 1);
    const int bild = m == 1 ? 24042 : m == 0 ? 24045 : m == -1 ? 24044 : m >= -7 && m <= -2 ? 24043 : 24046;
    Spielerzeile_Bild(bild, x + 400, y);
    // The change stands beside the battery (26 pixels wide), clear of its tip.
    if (m != 0) Spielerzeile_Text(9, x + 430, y + 12, "^c%05d%s", WEISS, aenderung(-m));

    Global_Zeichne_Spieler_Sterne(p, 0, x + 474, y, 0, 0);
    // Strength counts in half stars and is shown in whole ones: from 7 to 8 gives (+0.5). A loss
    // brings its own minus sign.
    const int t = Spieler_Wert(SP_HALBSTERN_STAERKE, p, 0, READ) - Trainingslager_Spiel_Schnappschuss_Wert(i, 2);
    if (t != 0)
        Spielerzeile_Text(9, x + 580, y + 12, t > 0 ? "^c%05d(+%.1f)" : "^c%05d(%.1f)", WEISS, static_cast<double>(t) / 2.0);
}

void Trainingslager_Screen_Ergebnis_Klick(Screen_Icon* icon, int event)
{
    if (!icon || !(event & (MENUE_EVENT_KLICK | MENUE_EVENT_RECHTSKLICK))) return;
    video_freigeben();
    Menue_Screen_Icon_Liste_Loeschen(ergebnis);
    Menue_Screen_Icon_Liste_Loeschen(fenster);
    // The selection has to go as well, since Trainingslager_Screen_Oeffnen returns at once while
    // its icon is still present.
    Menue_Screen_Icon_Liste_Loeschen(auswahl);
    Msg_Debug("Trainingslager: Ergebnis geschlossen");
    // Back to the camps, the page the manager came from, rather than an empty one.
    Trainingslager_Screen_Oeffnen();
}

const char* Trainingslager_Screen_Tooltip(Screen_Icon* icon)
{
    if (!icon) return nullptr;
    const int x = App_Mouse_X(), y = App_Mouse_Y();
    // Only the strip of the column headings has tooltips. The x ranges below are absolute screen
    // positions matching the headings' places, and the gap from 241 to 340 gives none.
    if (y < 113 || y > 123) return nullptr;
    if (x >= 73 && x <= 105) return Screen_Text(TEXT_EINSETZEN_1_SCREEN, 16);
    if (x >= 106 && x <= 139) return Screen_Text(TEXT_EINSETZEN_1_SCREEN, 17);
    if (x >= 140 && x <= 240) return Screen_Text(TEXT_EINSETZEN_1_SCREEN, 18);
    if (x >= 341 && x <= 462) return pavo(PAVO_SPALTEN);
    if (x >= 463 && x <= 568) return pavo(PAVO_SPALTEN + 1);
    if (x >= 569 && x <= 712) return pavo(PAVO_SPALTEN + 2);
    return nullptr;
}
