// The training session window: booking, films, the bars, the setback report, the
// summary and the result written into the player; the learned-attribute film window.
#include "screens/spieler_training2.h"
#include "screens/spieler_training2_test.h"

#include "club/attribut.h"
#include "club/bank.h"
#include "club/club.h"
#include "club/global.h"
#include "club/rueckgabe.h"
#include "club/spieler.h"
#include "club/spielerdaten.h"
#include "club/team.h"
#include "club/teamdaten.h"
#include "club/teamspieler.h"
#include "gfx/anim.h"
#include "gfx/font_printf.h"
#include "gfx/gesicht.h"
#include "gfx/gfx.h"
#include "gfx/rastport.h"
#include "gfx/textblock.h"
#include "gfx/wappen.h"
#include "menu/menu.h"
#include "menu/menue_icon.h"
#include "menu/menue_refresh.h"
#include "menu/texte.h"
#include "net/net.h"
#include "platform/bink.h"
#include "platform/msg.h"
#include "platform/sound.h"
#include "platform/util.h"
#include "screens/attribut_popup.h"
#include "screens/buero.h"
#include "screens/spieler_talente.h"
#include "screens/spielerzeile.h"
#include "screens/training.h"
#include "screens/training_sitzung.h"

#include <algorithm>

namespace {

// Runs one paid training session for a player's attribute in a modal window whose draw handler
// also drives the session. Opening builds the icons once and fills the shared session state; the
// start button books the money, and from then on drawing steps the state machine while it paints
// the bars. A setback report may come first, then the summary, where a click writes the points
// into the player and closes the window. After the booking the close button is gone, so the
// session has to end through that click. A second window with its own player and attribute opens
// over the session when an attribute is learned.
constexpr int WEISS = 65535;
constexpr int AN_FARBE = 0xFEAC;
constexpr int KATEGORIE_TRAINING = 27;
constexpr int BALKEN_BREITE = 183;
constexpr int SOUND_KLICK = 1;
constexpr int SOUND_VERLETZUNG = 2;
constexpr int SOUND_HERZ = 4;
constexpr int SOUND_GELERNT = 20;
constexpr int SOUND_NEGATIV_GELERNT = 21;
constexpr int PAVO_GELERNT = 23;  // a format with the player's name

// Entry numbers in the text group TEXT_SPIELER_TRAINING2_SCREEN, so they must agree with that
// table; the gaps are entries not asked for here. The two auto-stop lines are stored in reverse:
// the upper line is entry 3, the lower one entry 2.
enum {
    T_TRAINIERT = 0,
    T_VON = 1,
    T_AUTO_2 = 2,
    T_AUTO_1 = 3,
    T_STOPP = 4,
    T_WEITER = 6,
    T_VORHER = 7,
    T_JETZT = 8,
    T_PUNKTE = 9,
    T_KOSTEN = 10,
    T_START = 12,
    T_HALBSTERN = 13,
    T_HALBSTERNE = 14,
    T_MORAL_BLOCK = 16,
    T_ERSCHOEPFUNG_BLOCK = 17,
    T_NICHTS_BLOCK = 18,
    T_HALBSTERNE_BLOCK = 19,
    T_VERLETZUNG_BLOCK = 20,
    T_PUNKTE_WEG_BLOCK = 21,
    T_WOCHEN = 22,
    T_VERLETZUNG = 24,
    T_GELD_GESAMT = 26,
    T_MORAL = 27,
    T_ERSCHOEPFUNG = 28,
    T_STAERKE = 29,
    T_SCHLIESSEN = 30,
};

// A reference to the shared session state, not a copy: what the buttons and even the drawing
// change here is what the Training_Sitzung functions work with next.
Training_Sitzung_Struct& s = Training_Sitzung;

Screen_Icon fenster[3];
Screen_Icon knoepfe[5];
Screen_Icon film_fenster[4];
Icon_Text_Eintrag auto_texte[2];
Icon_Text_Eintrag knopf_texte[3];
Icon_Text_Eintrag film_text;
bool gebaut = false;

// The amount booked for this session. It is kept because kosten() asks for the price afresh at
// each call, while the summary and the final result need the sum that was really paid.
int gebucht = 0;
// One-time flags of the session: the report and the summary are drawn again and again, but their
// switch of the buttons should happen once. Opening a session clears both.
bool rueckschlag_gezeigt = false;
bool ende_gezeigt = false;

// The hundred-points bar.
struct Hunderter {
    // Counts the hundreds begun: 0 before the first frame of a running session, 1 while the points
    // are below 100, 2 from 100 on.
    int k = 0;
    int segment = 0;
    int breite = 0;
    // The number of the last explosion started, -1 for none; it tells whether that one is still
    // running when the next is due.
    int explosion = -1;
} hundert;

// The learned-attribute film window.
int film_spieler = -1;
// Set together with film_spieler when the film opens, so this window does not depend on the
// session state, which may move on or be reset behind it.
int film_attribut = -1;
// Null while no film is loaded; film_oeffnen loads one only then, and film_schliessen sets it back
// to null.
Bink_Slot* gelernt_film = nullptr;

const char* text(int n) { return Screen_Text(TEXT_SPIELER_TRAINING2_SCREEN, n); }
using buero::eigenes;
// Gives an empty text for a number outside the attribute table, so callers can print the result
// without checking the range themselves.
const char* attribut_name(int a)
{
    return a >= 0 && a < GLOBAL_MAX_ATTRIBUTE ? Font_Name_Ohne_Codes(Attribut_Definition[a].name) : "";
}
// The setting is a toggle stored with the manager, so it carries over from one session to the
// next. Without an own club it counts as off.
bool auto_stopp() { return eigenes() >= 0 && Manager_Icon_Button_Lesen(eigenes(), TRAINING2_AUTO_STOPP) == 1; }
int kosten() { return Global_Get_Attribut_Trainingskosten(s.attribut, s.spieler); }

// Needs bauen to have run and a number from knoepfe. The close icon of the film window is in
// film_fenster and cannot be reached this way.
Screen_Icon& knopf(int nummer) { return *Menue_Icon_In_Liste_Suchen(knoepfe, nummer); }

void zeigen(int nummer, bool ja)
{
    Screen_Icon& i = knopf(nummer);
    i.status = ja ? i.status & ~ICON_VERSTECKT : i.status | ICON_VERSTECKT;
}

// Fills the static icon lists once; later calls return at once. Hidden buttons and captions
// therefore keep their state from the last session, which is why opening sets the visibility and
// the texts again.
void bauen()
{
    if (gebaut) return;
    gebaut = true;
    constexpr uint32_t MODAL = ICON_FLAG_STANDARD | ICON_FLAG_MODAL;
    fenster[0] = Menue_Icon_Neu(TRAINING2_ABDUNKLUNG, -1, MODAL | ICON_FLAG_ABGEDUNKELT, 0, 0, 0, 19);
    fenster[0].breite = 800;
    fenster[0].hoehe = 600;
    fenster[1] = Menue_Icon_Neu(TRAINING2_PANEL, 28278, MODAL, ICON_TRANSPARENT, 82, 88, 20);
    fenster[1].draw_handler = Spieler_Training2_Zeichnen;
    // The empty last element closes the list, as in knoepfe and film_fenster: the lists are handed
    // over without a length.
    fenster[2] = Screen_Icon{};

    struct Knopf {
        int nummer, bild, an, gedrueckt, x, y;
    };
    // The order matters: row 0 becomes the toggle with the two-line caption, and rows 1 to 3 are
    // paired with knopf_texte[0] to [2] further down. A picture number of -1 stands for no
    // separate "on" picture.
    static constexpr Knopf KNOEPFE[4] = {{TRAINING2_AUTO_STOPP, 28287, 28288, 28288, 257, 438},
                                         {TRAINING2_START, 28289, -1, 28290, 407, 438},
                                         {TRAINING2_WEITER, 28293, -1, 28294, 327, 438},
                                         {TRAINING2_SCHLIESSEN, 28291, -1, 28292, 557, 438}};
    for (int k = 0; k < 4; ++k) {
        const Knopf& d = KNOEPFE[k];
        Screen_Icon& i = knoepfe[k];
        i = Menue_Icon_Neu(d.nummer, d.bild, MODAL | ICON_FLAG_TEXTE, ICON_TRANSPARENT | ICON_GEDRUECKT_BILD, d.x, d.y,
                           21);
        i.bild_an = d.an;
        i.bild_gedrueckt = d.gedrueckt;
        i.event_handler = Spieler_Training2_Knopf;
    }
    knoepfe[0].status |= ICON_TOGGLE;
    knoepfe[4] = Screen_Icon{};
    // The auto-stop caption is a chain of two entries, at y 13 and y 25; the button holds the
    // first and the first points to the second.
    for (int k = 0; k < 2; ++k) {
        Icon_Text_Eintrag& e = auto_texte[k];
        e = Icon_Text_Eintrag{};
        e.font = 9;
        e.flags = ICON_TEXT_ZENTRIERT_X;
        e.farbe_an = AN_FARBE;
        e.y = static_cast<int16_t>(k == 0 ? 13 : 25);
        e.naechster = k == 0 ? &auto_texte[1] : nullptr;
    }
    knoepfe[0].extra = &auto_texte[0];
    for (int k = 0; k < 3; ++k) {
        Icon_Text_Eintrag& e = knopf_texte[k];
        e = Icon_Text_Eintrag{};
        e.font = 9;
        e.flags = ICON_TEXT_ZENTRIERT_X;
        e.farbe_an = AN_FARBE;
        e.y = 19;
        knoepfe[1 + k].extra = &e;
    }

    // The film window opens while the session window is still on the screen, so its icons take the
    // numbers 22 to 24, above the 19 to 21 used there.
    film_fenster[0] = Menue_Icon_Neu(TRAINING2_FILM_ABDUNKLUNG, -1, MODAL | ICON_FLAG_ABGEDUNKELT, 0, 0, 0, 22);
    film_fenster[0].breite = 800;
    film_fenster[0].hoehe = 600;
    film_fenster[1] = Menue_Icon_Neu(TRAINING2_FILM_PANEL, 28442, MODAL, ICON_TRANSPARENT, 233, 128, 23);
    film_fenster[1].draw_handler = Spieler_Training2_Film_Zeichnen;
    film_fenster[2] = Menue_Icon_Neu(TRAINING2_FILM_SCHLIESSEN, 28444, MODAL | ICON_FLAG_TEXTE,
                                     ICON_TRANSPARENT | ICON_GEDRUECKT_BILD, 475, 435, 24);
    film_fenster[2].bild_gedrueckt = 28443;
    film_fenster[2].event_handler = Spieler_Training2_Knopf;
    film_text = Icon_Text_Eintrag{};
    film_text.font = 9;
    film_text.flags = ICON_TEXT_ZENTRIERT_X;
    film_text.farbe_an = AN_FARBE;
    film_text.y = 19;
    film_fenster[2].extra = &film_text;
    film_fenster[3] = Screen_Icon{};
}

// For the auto-stop button both lines get the same text, which suits clearing them; different
// lines have to be written to auto_texte directly, as opening does. A number that is not in
// knoepfe changes nothing.
void beschriften(int nummer, const char* t)
{
    if (nummer == TRAINING2_AUTO_STOPP) {
        auto_texte[0].text = t;
        auto_texte[1].text = t;
        return;
    }
    for (int k = 0; k < 3; ++k)
        if (knoepfe[1 + k].nummer == nummer) knopf_texte[k].text = t;
}

// ---- the learned-attribute film window

void film_oeffnen(int spieler, int attribut)
{
    if (attribut < 0 || attribut > ATTRIBUT_STERN) {
        Msg_Debug("Fehler : Attrnr. nicht in Film");
        return;
    }
    bauen();
    Menue_Screen_Icon_Liste_Hinzufuegen(film_fenster);
    film_text.text = text(T_WEITER);
    film_spieler = spieler;
    film_attribut = attribut;
    if (!gelernt_film) {
        gelernt_film = Bnk_InitV(Bink_Eintrag(FILM_GELERNT), "animationen.res", 0, 0, 240, 134, BINK_CONTAINER,
                                 "Attr_Film", 0);
        if (gelernt_film) Bnk_PlayV(gelernt_film, 0);
    }
    // Attributes 40 to 46 get the sound for a negative attribute, the others the normal one.
    Sound_Effekt_Start(attribut >= 40 && attribut <= 46 ? SOUND_NEGATIV_GELERNT : SOUND_GELERNT, 1);
}

// The film is handed over to be freed later and the pointer cleared at once, so the drawing no
// longer touches it and the next opening loads it afresh. The training session itself is not
// closed.
void film_schliessen()
{
    Menue_Screen_Icon_Liste_Loeschen(film_fenster);
    if (gelernt_film) Menue_Video_Spaeter_Befreien(gelernt_film);
    gelernt_film = nullptr;
    Sound_Effekte_Stop();
}

// ---- drawing

void kopf()
{
    const int p = s.spieler;
    if (Screen_Rastport) Gesicht_Zeichnen(p, eigenes(), Screen_Rastport, 148, 90, -1, -1);
    Spielerzeile_Bild(Spielerzeile_Typ_Bild(p, TYPBILD_KARTE), 260, 102);
    Spielerzeile_Text(14, 320, 123, "^c%05d^tz0001%d %s", WEISS, Spieler_Wert(SP_RUECKENNUMMER, p, 0, READ),
                      Spielerzeile_Typ_Kurzname(p));
    Spielerzeile_Text(14, 280, 153, "^c%05d%s", WEISS, Buero_Spieler_Name(p));
    Spielerzeile_Text(9, 390, 190, "^c%05d^tz0001%s", WEISS, text(T_TRAINIERT));
    Spielerzeile_Text(9, 390, 217, "^c%05d^tz0001%s", WEISS, attribut_name(s.attribut));
    // The large attribute pictures lie in sequence, so the attribute number is the offset from the
    // first one.
    Spielerzeile_Bild(ATTRIBUTBILD_GROSS + s.attribut, 570, 176);
    Spielerzeile_Bild(auto_stopp() ? 28282 : 28281, 135, 375);
}

// A bar of BALKEN_BREITE pixels: the full picture, covered by the empty one from column e on.
void balken(int voll, int leer, int x, int y, int e)
{
    Spielerzeile_Bild(voll, x, y);
    Spielerzeile_Bild_Teil(leer, e, 0, -1, -1, x + e, y);
}

// Shows start value plus points won against the threshold. The sum is kept from going below 0, and
// a threshold of 0 or less counts as reached, which also avoids a division by it.
void lernfortschritt()
{
    const int schwelle = Training_Sitzung_Schwelle();
    const int gesamt = std::max(0, s.startwert + s.punkte);
    Spielerzeile_Bild(28279, 267, 309);
    Spielerzeile_Text(9, 400, 315, "^c%05d^tz0001%d %s%d", WEISS, gesamt, text(T_VON), schwelle);
    const int prozent = schwelle > 0 ? Util_Percent(static_cast<float>(gesamt), static_cast<float>(schwelle)) : 100;
    // The bar goes through a whole percentage: 450 of 600 is 75 percent, and 75 * 183 / 100 =
    // 137.25 gives 137 columns. From 100 percent on it is simply full, however far the points go
    // beyond the threshold.
    const int e = prozent >= 100 ? BALKEN_BREITE : Util_Round(static_cast<float>(prozent) * BALKEN_BREITE / 100.0f);
    balken(28283, 28284, 308, 335, std::clamp(e, 0, BALKEN_BREITE));
}

// Shows the points within the current hundred and starts an explosion when a hundred is full. It
// handles one hundred per drawing, so a jump across two of them is caught up on the next frames.
void hunderter()
{
    if (s.zustand == SITZUNG_WARTET || s.zustand == SITZUNG_RUECKSCHLAG || s.zustand == SITZUNG_ENDE) {
        hundert = Hunderter{};
    } else {
        // The points beyond the hundreds already counted. With k = 2 and 137 points this is 137 +
        // 100 - 200 = 37, a bar of 37 * 183 / 100 = 67 pixels. With k = 1 and 100 points it is
        // 100, so k becomes 2 and the bar starts empty again.
        const int r = s.punkte + 100 - 100 * hundert.k;
        if (r >= 100) {
            // At k = 0 the added 100 makes the condition true with 0 points already. That first
            // step just begins the first hundred and must not set off an explosion.
            if (hundert.k == 0) {
                hundert.k = 1;
            } else {
                ++hundert.k;
                hundert.segment = hundert.breite = 0;
                // If the previous explosion is still running, the new one is placed at another
                // spot so that the two do not cover each other.
                const bool noch = hundert.explosion >= 0 && Anim_Ist_Aktiv(Training_Sitzung_Explosionen, hundert.explosion);
                hundert.explosion = Anim_Starten(Training_Sitzung_Explosionen, SITZUNG_EXPLOSIONEN, noch ? 480 : 433,
                                                 noch ? 360 : 345, 28591, 33, SITZUNG_ANIM_MS, 0, 0);
            }
        } else {
            hundert.segment = r;
            hundert.breite = r * BALKEN_BREITE / 100;
        }
    }
    balken(28285, 28286, 308, 365, std::clamp(hundert.breite, 0, BALKEN_BREITE));
}

// The bar grows upwards from a fixed foot at y 436: the lowest b rows of the picture are drawn b
// pixels above it. For b = 40 that is y 396. At 0 nothing is drawn.
void senkrechter_balken()
{
    const int b = std::clamp(s.balken, 0, SITZUNG_BALKEN_MAX);
    if (b > 0) Spielerzeile_Bild_Teil(28280, 0, SITZUNG_BALKEN_MAX - b, -1, b, 186, 436 - b);
}

// Leaves the continue button as the way on. The close button needs no mention, as starten has
// hidden it already.
void buttons_fuer_ende(int weiter_text)
{
    zeigen(TRAINING2_AUTO_STOPP, false);
    zeigen(TRAINING2_START, false);
    zeigen(TRAINING2_WEITER, true);
    beschriften(TRAINING2_AUTO_STOPP, "");
    beschriften(TRAINING2_START, "");
    beschriften(TRAINING2_WEITER, text(weiter_text));
}

void rueckschlag_bericht()
{
    Spielerzeile_Bild(28296, 246, 297);
    if (!rueckschlag_gezeigt) {
        rueckschlag_gezeigt = true;
        buttons_fuer_ende(T_WEITER);
    }
    // Indexed by the result of the session, so the order must follow the ERGEBNIS_ numbers. The
    // clamp below keeps the index within the six entries.
    static constexpr int BLOCK[6] = {T_PUNKTE_WEG_BLOCK, T_VERLETZUNG_BLOCK, T_MORAL_BLOCK,
                                     T_ERSCHOEPFUNG_BLOCK, T_HALBSTERNE_BLOCK, T_NICHTS_BLOCK};
    const int e = std::clamp(s.ergebnis, 0, 5);
    if (Screen_Rastport)
        Textblock_Ausgabe(Screen_Rastport, Util_Get_Font(9), text(BLOCK[e]), 255, 520, 308, 413, WEISS,
                          TEXTBLOCK_BLOCKSATZ, 29);
    const int p = s.spieler;
    switch (e) {
    // Kind and length of the injury are read from the player, not from the session, so the injury
    // must have been entered there before this report is drawn.
    case ERGEBNIS_VERLETZUNG:
        Spielerzeile_Text(9, 255, 406, "^c%05d%s %s (%d %s)", WEISS, text(T_VERLETZUNG),
                          Spieler_Get_Verletzungsname(Spieler_Wert(SP_VERLETZUNG, p, 0, READ)),
                          Spieler_Wert(SP_VERLETZT_WOCHEN, p, 0, READ), text(T_WOCHEN));
        break;
    case ERGEBNIS_MORAL:
    case ERGEBNIS_ERSCHOEPFUNG:
        Spielerzeile_Text(9, 255, 406, "^c%05d%s", WEISS, text(e == ERGEBNIS_MORAL ? T_MORAL : T_ERSCHOEPFUNG));
        Spielerzeile_Bild(28297, 390, 391);
        Spielerzeile_Text(15, 396, 403, "^c%05d%d", WEISS, s.abzug);
        break;
    case ERGEBNIS_HALBSTERNE:
        Spielerzeile_Text(9, 255, 406, "^c%05d%s  %s", WEISS, text(T_STAERKE),
                          text(s.abzug >= 2 ? T_HALBSTERNE : T_HALBSTERN));
        break;
    default: break;
    }
}

// Draws the summary and, after lost points, also changes the session: each drawing takes 10 points
// off after printing them, so 35 is shown as 35, 25, 15, 5 and 0.
void zusammenfassung()
{
    if (!ende_gezeigt) {
        ende_gezeigt = true;
        buttons_fuer_ende(T_WEITER);
    }
    Spielerzeile_Bild(28295, 246, 268);
    const int schwelle = Training_Sitzung_Schwelle();
    const int p = s.spieler;
    const char* geld = Bank_Geld_Zu_Text(static_cast<float>(gebucht), eigenes(), -1);
    Spielerzeile_Text(9, 260, 289, "^c%05d%s", WEISS, text(T_VORHER));
    Spielerzeile_Text(9, 530, 289, "^c%05d^tr0001%d/%d", WEISS, s.startwert, schwelle);
    Spielerzeile_Text(9, 260, 316, "^c%05d%s", WEISS, text(T_JETZT));
    Spielerzeile_Text(9, 530, 316, "^c%05d^tr0001%d/%d", WEISS, s.startwert + s.punkte, schwelle);
    Spielerzeile_Text(9, 260, 346, "^c%05d%s", WEISS, text(T_PUNKTE));
    Spielerzeile_Text(9, 530, 346, "^c%05d^tr0001%d", WEISS, s.punkte);
    Spielerzeile_Text(9, 260, 376, "^c%05d%s", WEISS, text(T_KOSTEN));
    Spielerzeile_Text(9, 530, 376, "^c%05d^tr0001%s", WEISS, geld);
    // The booked amount is added by hand because the player's training money does not contain it
    // yet; it is passed on only in ergebnis_anwenden.
    const int gesamt = Spieler_Wert(SP_TRAININGSGELD, p, 0, READ) + gebucht;
    Spielerzeile_Text(9, 260, 406, "^c%05d%s", WEISS, text(T_GELD_GESAMT));
    Spielerzeile_Text(9, 530, 406, "^c%05d^tr0001%s", WEISS, Bank_Geld_Zu_Text(static_cast<float>(gesamt), eigenes(), -1));
    // Lost points count down.
    if (s.ergebnis == ERGEBNIS_PUNKTE_WEG && s.punkte > 0) s.punkte = std::max(0, s.punkte - 10);
}

// ---- the result

void ergebnis_anwenden()
{
    const int p = s.spieler, a = s.attribut;
    // The countdown in the summary may still be under way when the player clicks on, so the lost
    // points are set to 0 here whatever is left of them.
    if (s.ergebnis == ERGEBNIS_PUNKTE_WEG) s.punkte = 0;
    Training_Einheit_Abschliessen(p, a, s.startwert + s.punkte, gebucht, true);
    Training_Sitzung_Filme_Freigeben();
    Sound_Effekte_Stop();
    // A network client sends its data back after the change, so that the new values are part of
    // what it sends.
    if (Netzwerk_Ist_Client()) Spieler_Internet_Client_Send_Data_Back();
    Msg_Debug("Training: Spieler %d Attribut %d von %d auf %d, Ergebnis %d, Trainingsgeld %d, Einheiten %d", p, a,
              s.startwert, Spieler_Wert(a, p, 0, READ), s.ergebnis, Spieler_Wert(SP_TRAININGSGELD, p, 0, READ),
              Spieler_Wert(SP_ATTRIBUT_TRAININGS, p, 0, READ));
}

// Books first and changes the player afterwards: if the bank refuses, the function returns with
// the session still waiting, nothing altered and the close button still there, so the user can try
// again or leave.
void starten()
{
    const int betrag = kosten();
    // A training that costs nothing has nothing to book.
    if (betrag > 0 && !Bank_Ueberweisung(eigenes(), -1, static_cast<float>(betrag), KATEGORIE_TRAINING, 0, -1)) {
        Msg_Debug("Training: Buchung von %d abgelehnt", betrag);
        return;
    }
    gebucht = betrag;
    Msg_Debug("Training: Spieler %d Attribut %d gebucht %d, Konto %d", s.spieler, s.attribut, betrag,
              Bank_Get_Kontostand(eigenes(), 0, -1));
    // The progress is normalised only now that the session really starts.
    Training_Einheit_Beginnen(s.spieler, s.attribut, s.startwert);
    // From here the money is spent. Hiding the close button keeps the user from leaving without
    // ergebnis_anwenden, which would lose both the points and the entry of the costs.
    zeigen(TRAINING2_SCHLIESSEN, false);
    const int eintrag = Training_Sitzung_Film_Eintrag(s.attribut);
    // A negative entry means there is no film for the attribute. The session runs without one, and
    // also when loading fails.
    if (eintrag >= 0) {
        Training_Sitzung_Attribut_Film = Bnk_InitV(Bink_Eintrag(eintrag), "animationen.res", 0, 0, SITZUNG_FILM_X,
                                                   SITZUNG_FILM_Y, BINK_CONTAINER, "Attr", 0);
        if (Training_Sitzung_Attribut_Film) Bnk_PlayV(Training_Sitzung_Attribut_Film, 0);
    }
    Sound_Effekt_Start(SOUND_KLICK, 0);
    s.zustand = SITZUNG_ANLAUF;
    // The same button now stops the session: in any state but SITZUNG_WARTET its click goes to
    // Training_Sitzung_Stoppen.
    beschriften(TRAINING2_START, text(T_STOPP));
    if (Netzwerk_Ist_Client()) Internet_Client_Send_Data_Back();
}

} // namespace

// Keeps its value after the window has closed, until the next session is opened; 0 if nothing was
// booked.
int Spieler_Training2_Gebucht() { return gebucht; }

// Does nothing if the window is already open, the player or attribute is invalid or there is no
// own club. Opening costs nothing and leaves the player's progress as it is; both change in
// starten.
void Spieler_Training2_Screen_Oeffnen(int spieler, int attribut)
{
    if (Menue_Screen_Icon_Ist_Vorhanden(TRAINING2_PANEL)) return;
    if (!Buero_Spieler_Gueltig(spieler) || attribut < 0 || attribut >= GLOBAL_MAX_ATTRIBUTE || eigenes() < 0) return;
    bauen();
    // The normalised start value is worked out for display and for the session but not written to
    // the player yet, so closing without starting leaves the old value.
    const int start = Training_Startwert(Spieler_Wert(attribut, spieler, 0, READ), attribut);
    gebucht = 0;
    rueckschlag_gezeigt = ende_gezeigt = false;
    hundert = Hunderter{};
    Menue_Screen_Icon_Liste_Hinzufuegen(fenster);
    Menue_Screen_Icon_Liste_Hinzufuegen(knoepfe);
    // Clears both lines; the two assignments below then set them separately, since beschriften can
    // only give them the same text.
    beschriften(TRAINING2_AUTO_STOPP, nullptr);
    auto_texte[0].text = text(T_AUTO_1);
    auto_texte[1].text = text(T_AUTO_2);
    beschriften(TRAINING2_START, text(T_START));
    beschriften(TRAINING2_WEITER, "");
    beschriften(TRAINING2_SCHLIESSEN, text(T_SCHLIESSEN));
    zeigen(TRAINING2_AUTO_STOPP, true);
    zeigen(TRAINING2_START, true);
    zeigen(TRAINING2_WEITER, false);
    zeigen(TRAINING2_SCHLIESSEN, true);
    // Sends a right click to the close button, whose handler accepts it only while the session is
    // waiting.
    Menue_Rechtsklick_Icon_Setzen(TRAINING2_SCHLIESSEN);
    Training_Sitzung_Oeffnen(spieler, attribut, start);
    Msg_Debug("Training: Spieler %d Attribut %d ab %d, Ziel %d, Konto %d", spieler, attribut, start, s.ziel,
              Bank_Get_Kontostand(eigenes(), 0, -1));
}

// Resets the shared session, then removes the window. Reached from the summary, it releases the
// films a second time right after ergebnis_anwenden, so that release has to cope with nothing
// being loaded.
void Spieler_Training2_Screen_Schliessen()
{
    s.zustand = SITZUNG_WARTET;
    s.balken = 0;
    s.ergebnis = -1;
    Training_Sitzung_Filme_Freigeben();
    Training_Sitzung_Animationen_Leeren();
    // If the attribute popup is on the screen, it is laid out again at its present position.
    if (Menue_Screen_Icon_Ist_Vorhanden(POPUP_KOPF)) {
        if (Screen_Icon* kopf = Menue_Screen_Icon_Aus_Nummer(POPUP_KOPF)) Attribut_Popup_Anordnen(kopf->x, kopf->y, 1);
    }
    zeigen(TRAINING2_AUTO_STOPP, true);
    zeigen(TRAINING2_START, true);
    Menue_Screen_Icon_Liste_Loeschen(knoepfe);
    Menue_Screen_Icon_Liste_Loeschen(fenster);
    // Refreshed after the session's icons are gone, so the training screen can show what the
    // session changed.
    Spieler_Training_Screen_Aktualisieren();
    // Over the training screen the talents panel the session came from closes with it.
    if (Menue_Screen_Icon_Ist_Vorhanden(TRAINING_HINTERGRUND) && Menue_Screen_Icon_Ist_Vorhanden(TALENTE_INFO))
        Spieler_Talente_Screen_Schliessen();
}

// Serves the buttons of both windows. The right click is tested first and returns in every case,
// so an event that carries both bits is not handled as a click as well.
void Spieler_Training2_Knopf(Screen_Icon* icon, int event)
{
    if (!icon) return;
    if (event & MENUE_EVENT_RECHTSKLICK) {
        if (icon->nummer == TRAINING2_SCHLIESSEN && s.zustand == SITZUNG_WARTET) Spieler_Training2_Screen_Schliessen();
        return;
    }
    if (!(event & MENUE_EVENT_KLICK)) return;
    switch (icon->nummer) {
    case TRAINING2_AUTO_STOPP:
        if (eigenes() >= 0) Manager_Icon_Button_An_Aus(eigenes(), TRAINING2_AUTO_STOPP, auto_stopp() ? 0 : 1);
        Sound_Effekt_Start(SOUND_KLICK, 0);
        Msg_Debug("Training: Auto-Stopp %d", auto_stopp() ? 1 : 0);
        break;
    case TRAINING2_START:
        if (s.zustand == SITZUNG_WARTET)
            starten();
        else
            Training_Sitzung_Stoppen();
        break;
    case TRAINING2_WEITER:
        // Two clicks lead out of a setback: the first goes from the report to the summary, with a
        // sound for an injury or another setback, and the second applies the result and closes.
        if (s.zustand == SITZUNG_RUECKSCHLAG) {
            s.zustand = SITZUNG_ENDE;
            if (s.ergebnis == ERGEBNIS_VERLETZUNG)
                Sound_Effekt_Start(SOUND_VERLETZUNG, 1);
            else if (s.rueckschlag)
                Sound_Effekt_Start(SOUND_HERZ, 1);
        } else if (s.zustand == SITZUNG_ENDE) {
            ergebnis_anwenden();
            Spieler_Training2_Screen_Schliessen();
        }
        break;
    case TRAINING2_SCHLIESSEN:
        if (s.zustand == SITZUNG_WARTET) Spieler_Training2_Screen_Schliessen();
        break;
    case TRAINING2_FILM_SCHLIESSEN: film_schliessen(); break;
    default: break;
    }
}

// Also the clock of the session: outside SITZUNG_WARTET a drawing makes one call of
// Training_Sitzung_Weiter. That call may change the state, but the rest of the frame still follows
// the branch chosen before it.
void Spieler_Training2_Zeichnen(Screen_Icon*, int, int, int)
{
    if (!Buero_Spieler_Gueltig(s.spieler)) return;
    // The rules are checked before anything is painted, with the current auto-stop setting, so
    // switching it during a session takes effect on the next frame. A true result opens the film
    // of the learned attribute.
    if (Training_Sitzung_Regeln(auto_stopp())) film_oeffnen(s.spieler, s.attribut);
    kopf();
    switch (s.zustand) {
    case SITZUNG_WARTET:
        lernfortschritt();
        hunderter();
        break;
    case SITZUNG_ANLAUF:
        lernfortschritt();
        Training_Sitzung_Weiter();
        hunderter();
        senkrechter_balken();
        break;
    case SITZUNG_PAUSE:
        lernfortschritt();
        Training_Sitzung_Weiter();
        hunderter();
        senkrechter_balken();
        break;
    case SITZUNG_LANGSAM:
    case SITZUNG_SCHNELL:
    case SITZUNG_RUNTER:
    case SITZUNG_HOCH:
        // Here the step comes before the progress bar, so points won in this frame show up at
        // once; in the run-up and the pause the bar is drawn first.
        Training_Sitzung_Weiter();
        lernfortschritt();
        hunderter();
        senkrechter_balken();
        break;
    case SITZUNG_RUECKSCHLAG:
        rueckschlag_bericht();
        senkrechter_balken();
        Training_Sitzung_Weiter();
        break;
    case SITZUNG_ENDE:
        hunderter();
        zusammenfassung();
        senkrechter_balken();
        Training_Sitzung_Weiter();
        break;
    default: break;
    }
    // The animations come last so that they lie over the bars and the report pictures.
    Anim_Zeichnen(Training_Sitzung_Explosionen, SITZUNG_EXPLOSIONEN);
    Anim_Zeichnen(Training_Sitzung_Bonus_Symbol, 1);
    Anim_Zeichnen(Training_Sitzung_Bonus_Ergebnis, 1);
}

// One film holds the scenes of all attributes: a common opening up to frame 125, then 48 frames
// for each attribute number.
void Spieler_Training2_Film_Zeichnen(Screen_Icon*, int, int, int)
{
    if (gelernt_film && Bnk_IsPlayingV(gelernt_film)) {
        const int a = film_attribut;
        const int frame = Bnk_GetFrameV(gelernt_film);
        // For attribute 3 the scene runs from frame 48 * 3 + 126 = 270 to 48 * 3 + 173 = 317. Once
        // there, the film is set back to that last frame at each drawing, which holds the picture
        // and keeps the next scene out. ATTRIBUT_STERN has no such end and plays on.
        const int ende = a == ATTRIBUT_STERN ? -1 : 48 * a + 173;
        if (frame == 125) Bnk_GotoV(gelernt_film, 48 * a + 126);
        else if (ende > 0 && frame >= ende) Bnk_GotoV(gelernt_film, ende);
    }
    if (!Buero_Spieler_Gueltig(film_spieler)) return;
    if (Screen_Rastport) Gesicht_Zeichnen(film_spieler, eigenes(), Screen_Rastport, 240, 379, 43, 50);
    const char* satz =
        Gfx_Text_Drucken(Screen_Texte[TEXT_ZUSATZTEXTE_PAVO], PAVO_GELERNT, "s", Buero_Spieler_Name(film_spieler));
    Spielerzeile_Text(9, 390, 395, "^c%05d^tz0001%s", WEISS, satz);
    Spielerzeile_Text(11, 390, 422, "^c%05d^tz0001%s", WEISS, attribut_name(film_attribut));
    if (Screen_Rastport) Wappen_Zeichnen(eigenes(), Screen_Rastport, 517, 383, 40, 40, nullptr);
}
