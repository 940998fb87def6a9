/*
 * Shows a player's attributes as a map of places and lets the manager start training on one of
 * them. The icons are built once; spieler_setzen then puts a player on the map by changing its
 * picture and hiding the places that don't apply to him. The player and the mode are kept in the
 * background icon's wert1 and wert2, where the handlers read them. A click on a place runs through
 * klick, which checks the player and may ask before the training screen opens. Paging picks
 * another player and goes back to spieler_setzen. The info panel's handler draws the states and
 * the header, and the place under the pointer adds its own description.
 */
#include "screens/spieler_talente.h"
#include "screens/spieler_talente_test.h"

#include "club/attribut.h"
#include "club/bank.h"
#include "club/club.h"
#include "club/global.h"
#include "club/rueckgabe.h"
#include "club/spieler.h"
#include "club/team.h"
#include "club/teamspieler.h"
#include "gfx/font_printf.h"
#include "gfx/gfx.h"
#include "gfx/rastport.h"
#include "gfx/textblock.h"
#include "menu/meldung.h"
#include "menu/menue_icon.h"
#include "menu/menue_input.h"
#include "menu/menue_refresh.h"
#include "menu/texte.h"
#include "os/os_clock.h"
#include "platform/msg.h"
#include "platform/util.h"
#include "screens/attribut_popup.h"
#include "screens/buero.h"
#include "screens/spieler_info.h"
#include "screens/spieler_training2.h"
#include "screens/spielerzeile.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int WEISS = 0xFFFF;
constexpr int GRUEN = 20051;
constexpr int ROT = 50055;
constexpr int GRAU = 50744;
// A paging step within this time of the last one is ignored.
constexpr uint32_t BLAETTERN_MS = 200;

// Positions in this screen's text table, read through text(). The shared dialog texts below come
// from another table and need training_text().
enum {
    T_HINWEIS = 0,
    T_BIS = 2,
    T_RESTEINSAETZE = 3,
    T_PUNKTE = 4,
    T_TITEL = 5,
    T_EINSAETZE = 6,
    T_KOSTEN = 15,
    T_VORAUSSETZUNGEN = 16,
    T_WIRKUNG = 17,
    T_SCHUTZ = 18,
    T_TRAINIERBAR = 19,
    T_NICHT_TRAINIERBAR = 20,
};
// The training screen's texts the dialogs share.
enum {
    TT_FRAGE = 26, // 26, 27, 28: the question, "learning", "instead"
    TT_JA = 29,
    TT_NEIN = 30,
    TT_VERLETZT = 31, // 31..34
    TT_GENUG = 39,
};
constexpr int EINSETZEN_LERNT = 32;

// Field attributes are numbered 0 to 39 and keeper attributes 47 to 52. The numbers 40 to 46 have
// no place on the map, so 46 icons are enough.
constexpr int FELD_ATTRIBUTE = 40;
constexpr int TORWART_ERSTES = 47;
constexpr int TORWART_ATTRIBUTE = 6;
constexpr int ATTRIBUT_ICONS = FELD_ATTRIBUTE + TORWART_ATTRIBUTE;

// Where the effect picture of each field attribute lies on the map.
constexpr int WIRKUNG_ORT[FELD_ATTRIBUTE][2] = {
    {13, 103},  {50, 104},  {93, 101},  {139, 104}, {178, 104}, {216, 104}, {253, 96},  {0, 0},    {302, 103}, {378, 104},
    {418, 103}, {456, 104}, {55, 104},  {536, 104}, {578, 104}, {620, 103}, {452, 103}, {698, 104}, {0, 0},    {0, 0},
    {13, 103},  {18, 103},  {23, 103},  {103, 103}, {221, 103}, {257, 104}, {262, 104}, {267, 101}, {272, 96},  {378, 104},
    {341, 104}, {461, 104}, {541, 104}, {624, 103}, {658, 104}, {598, 304}, {300, 304}, {107, 101}, {59, 303},  {54, 304}};

// Background, info panel, close, back and forward, then the icon that ends the list. The first one
// also stores the player shown (wert1) and the mode (wert2).
Screen_Icon tafel[6];
// One element more than there are places, for the end of the list.
Screen_Icon attribute[ATTRIBUT_ICONS + 1];
Icon_Text_Eintrag info_texte[2];
bool gebaut = false;
uint32_t letzter_schritt = 0;

const char* text(int n) { return Screen_Text(TEXT_SPIELER_TALENTE_SCREEN, n); }
const char* training_text(int n) { return Screen_Text(TEXT_SPIELER_TRAINING_SCREEN, n); }
using buero::eigenes;
// Can be an invalid number, for instance after paging to an empty place, so callers check it with
// Buero_Spieler_Gueltig before using it.
int spieler() { return tafel[0].wert1; }
int modus() { return tafel[0].wert2; }
// An invalid player counts as no keeper, which gives an empty map the field picture.
bool torwart(int p) { return Buero_Spieler_Gueltig(p) && Spieler_Wert(SP_ART, p, 0, READ) == 0; }
const char* name_von(int a)
{
    return a >= 0 && a < GLOBAL_MAX_ATTRIBUTE ? Font_Name_Ohne_Codes(Attribut_Definition[a].name) : "";
}
// A definition without an effect may have a null or empty text or the word NIX; the three are
// treated alike.
bool nix(const char* t) { return !t || !*t || std::strcmp(t, "NIX") == 0; }

// The place of attribute a on the map: icon position and size.
struct Platz {
    int nummer, x, y, groesse;
};
// Turns an attribute number into an icon number and a position. The first row steps 40 pixels and
// the second 50, so attribute 22 lies at x 133. Attributes 35 to 38 run from right to left: 35 at
// 616, 36 at 496. A number without a place returns nummer -1, which callers use as the test.
Platz platz(int a)
{
    if (a >= 0 && a < 20) return {3417 + a, 3 + 40 * a, 72, 36};
    if (a >= 20 && a < 35) return {3437 + a - 20, 33 + 50 * (a - 20), 272, 36};
    if (a >= 35 && a < 39) return {3452 + a - 35, 616 - 120 * (a - 35), 386, 66};
    if (a == 39) return {3456, 32, 496, 66};
    if (a >= TORWART_ERSTES && a < TORWART_ERSTES + TORWART_ATTRIBUTE) return {3459 + a - TORWART_ERSTES, 83 + 120 * (a - TORWART_ERSTES), 230, 66};
    return {-1, 0, 0, 0};
}

void bauen()
{
    // A second call would overwrite the stored player and mode along with the icons.
    if (gebaut) return;
    gebaut = true;
    constexpr uint32_t MODAL = ICON_FLAG_STANDARD | ICON_FLAG_MODAL;
    // The map itself: a modal full-screen picture, so nothing below takes a click.
    tafel[0] = Menue_Icon_Neu(TALENTE_HINTERGRUND, 28051, MODAL, ICON_TRANSPARENT, 0, 0, 15);
    tafel[0].event_handler = Spieler_Talente_Screen_Knopf;
    tafel[1] = Menue_Icon_Neu(TALENTE_INFO, 28053, MODAL | ICON_FLAG_TEXTE | ICON_FLAG_ZEICHNEN_VOR_TEXT, ICON_TRANSPARENT, 114,
                              460, 16);
    tafel[1].draw_handler = Spieler_Talente_Screen_Zeichnen;
    tafel[1].event_handler = Spieler_Talente_Screen_Knopf;
    tafel[1].extra = &info_texte[0];
    for (Icon_Text_Eintrag& e : info_texte) {
        // Reset before the single fields are set below, as this would wipe them, including the
        // link to the second text.
        e = Icon_Text_Eintrag{};
        e.font = 9;
        e.flags = ICON_TEXT_ABSOLUT | ICON_TEXT_SCHATTEN | ICON_TEXT_LINKS;
        e.farbe_an = e.farbe_aus = GRAU;
    }
    info_texte[0].x = 124;
    info_texte[0].y = 590;
    info_texte[1].x = 300;
    info_texte[1].y = 300;
    info_texte[1].font = 11;
    info_texte[1].farbe_an = info_texte[1].farbe_aus = WEISS;
    // The icon has one pointer for its texts, so the second is chained to the first.
    info_texte[0].naechster = &info_texte[1];
    auto knopf = [](int nummer, int bild, int gedrueckt, int x, int y, int prio) {
        Screen_Icon i = Menue_Icon_Neu(nummer, bild, ICON_FLAG_STANDARD | ICON_FLAG_MODAL, ICON_TRANSPARENT | ICON_GEDRUECKT_BILD,
                                       x, y, prio);
        i.bild_gedrueckt = gedrueckt;
        i.event_handler = Spieler_Talente_Screen_Knopf;
        return i;
    };
    // Lies between the two paging buttons and has the higher priority.
    tafel[2] = knopf(TALENTE_SCHLIESSEN, 28057, 28056, 726, 533, 18);
    tafel[3] = knopf(TALENTE_ZURUECK, 28061, 28060, 692, 533, 17);
    tafel[4] = knopf(TALENTE_VOR, 28059, 28058, 742, 533, 17);
    tafel[5] = Screen_Icon{};

    int k = 0;
    for (int a = 0; a < GLOBAL_MAX_ATTRIBUTE; ++a) {
        const Platz p = platz(a);
        // Attributes without a place are skipped and the icons packed together, so an index in the
        // array is not an attribute number: attribute 47 sits at index 40. The number is in wert1.
        if (p.nummer < 0) continue;
        Screen_Icon& i = attribute[k++];
        i = Menue_Icon_Neu(p.nummer, p.groesse == 36 ? 28054 : 28055, ICON_FLAG_STANDARD | ICON_FLAG_MODAL | ICON_FLAG_RECHTSKLICK,
                           ICON_TRANSPARENT, p.x, p.y, 17);
        i.wert1 = a;
        i.event_handler = Spieler_Talente_Screen_Attribut;
        i.draw_handler = Spieler_Talente_Screen_Attribut_Zeichnen;
        i.tooltip_callback = Spieler_Talente_Screen_Tooltip;
    }
    // Marks the end for loops such as the one in spieler_setzen, which run until nummer is -1.
    attribute[k] = Screen_Icon{};
}

// The map for the player: a field player's or a keeper's, and only his places take input.
void spieler_setzen(int p)
{
    tafel[0].wert1 = p;
    const bool tw = torwart(p);
    const int bild = tw ? 28052 : 28051;
    tafel[0].bild = bild;
    for (Screen_Icon* i = attribute; i->nummer != -1; ++i) {
        const bool torwart_platz = i->wert1 >= TORWART_ERSTES;
        // A place is visible when it is of the player's own kind. Without a valid player neither
        // kind passes and the map stays bare.
        if (torwart_platz == tw && Buero_Spieler_Gueltig(p))
            i->status &= ~ICON_VERSTECKT;
        else
            i->status |= ICON_VERSTECKT;
    }
    // An empty map carries the title in its middle instead.
    info_texte[1].text = Buero_Spieler_Gueltig(p) ? "" : text(T_TITEL);
    Msg_Debug("Talente: Spieler %d Modus %d", p, modus());
}

void schliessen()
{
    // The lists leave the screen, but the icons keep their contents. The last player is thus still
    // stored after closing.
    Menue_Screen_Icon_Liste_Loeschen(attribute);
    Menue_Screen_Icon_Liste_Loeschen(tafel);
    Msg_Debug("Talente: geschlossen");
}

// The session for the attribute opens over the panel.
void training_oeffnen(int p, int a)
{
    Msg_Debug("Talente: Training Spieler %d Attribut %d", p, a);
    Spieler_Training2_Screen_Oeffnen(p, a);
}

// The answer "yes" to learning something else. The values arrive in the order klick packed them:
// attribute learned so far, new attribute, player.
void wechsel_ja(int* werte, int*)
{
    const int l = werte[0], a = werte[1], p = werte[2];
    if (!Buero_Spieler_Gueltig(p)) return;
    // The attribute number serves directly as the key of the player's value. Writing 0 gives up
    // what he had gained in the old attribute, and the training money is set to 0 with it.
    Spieler_Wert(l, p, 0, WRITE);
    Spieler_Wert(SP_TRAININGSGELD, p, 0, WRITE);
    training_oeffnen(p, a);
}

// Decides what a click on a place leads to. The checks run from those that end the matter, such as
// an injury or no free training unit, to the one that merely asks, so the question comes up just
// when a yes can be carried out.
void klick(int p, int a)
{
    if (!Attribute_Ist_Trainierbar(p, a)) return;
    const int l = Attribute_Get_Lernattribut(p);
    if (Spieler_Wert(SP_STATUS, p, 0, READ) & SP_STATUS_VERLETZT) {
        Menue_Meldung_Anzeigen(
            1, eigenes(),
            Msg_Format("^c%05d%s %s ^l%s^tl0160 : %s^l%s^tl0160 : %d %s", WEISS,
                       Font_Name_Ohne_Codes(Spieler_String(SP_VOLLNAME, p, nullptr, READ)), training_text(TT_VERLETZT),
                       training_text(TT_VERLETZT + 1), Spieler_Get_Verletzungsname(Spieler_Wert(SP_VERLETZUNG, p, 0, READ)),
                       training_text(TT_VERLETZT + 2), Spieler_Wert(SP_VERLETZT_WOCHEN, p, 0, READ), training_text(TT_VERLETZT + 3)),
            "NOK", "OK", nullptr, nullptr, 0, nullptr, 0, nullptr);
        return;
    }
    if (!Training_Einheit_Frei(p)) {
        Menue_Meldung_Anzeigen(1, eigenes(), Msg_Format("%s", training_text(TT_GENUG)), "OK", nullptr, nullptr, nullptr, 0, nullptr, 0,
                               nullptr);
        return;
    }
    // Learning nothing yet, or going on with the same attribute, loses nothing, so no question is
    // needed.
    if (l == -1 || l == a) {
        training_oeffnen(p, a);
        return;
    }
    // wechsel_ja reads these by position, so the order and the count of 3 in the call must match
    // it.
    int werte[3] = {l, a, p};
    Menue_Meldung_Anzeigen(2, eigenes(),
                           Msg_Format("^c%05d%s^l%s^tl0160:  %s^l%s^tl0160:  %s", WEISS, training_text(TT_FRAGE),
                                      training_text(TT_FRAGE + 1), name_von(l), training_text(TT_FRAGE + 2), name_von(a)),
                           training_text(TT_JA), training_text(TT_NEIN), wechsel_ja, nullptr, 3, werte, 0, nullptr);
}

// The header line from the right edge to the left: what he learns, his weaknesses,
// appearances left, stars, name, type and shirt number, his state.
void kopfzeile(int p)
{
    FONT* f11 = Util_Get_Font(11);
    // The left end of what is already drawn. Each text is measured first and then placed: one 100
    // pixels wide starts at 690 and leaves x at 682, after a gap of 8. Reordering the parts below
    // changes their places on the line.
    int x = 790;
    auto text_links = [&](int farbe, const char* t) {
        x -= Font_Text_Breite(f11, t);
        Spielerzeile_Text(11, x, 25, "^c%05d%s", farbe, t);
        x -= 8;
    };
    // What he is learning is shown for the own club's players alone.
    if (modus() == TALENTE_MODUS_EIGENER_CLUB) {
        const int l = Attribute_Get_Lernattribut(p);
        if (l >= 0) {
            Spielerzeile_Bild(ATTRIBUTBILD_KLEIN + l, 772, 15);
            x = 766;
            text_links(GRUEN, Msg_Format("%s  ", Screen_Text(TEXT_EINSETZEN_1_SCREEN, EINSETZEN_LERNT)));
        }
    }
    int schwaechen[3];
    // Clamped to the size of the array, so the loop stays inside it whatever count comes back.
    const int n = std::clamp(Attribute_Get_Attribute(p, schwaechen, 3, 2), 0, 3);
    for (int i = 0; i < n; ++i) {
        x -= 20;
        Spielerzeile_Bild(ATTRIBUTBILD_KLEIN + schwaechen[i], x, 15);
    }
    if (n > 0) x -= 6;
    text_links(WEISS, Msg_Format("(%d %s)", Spieler_Wert(SP_REST_EINSAETZE, p, 0, READ), text(T_EINSAETZE)));
    // Room for the stars, 15 pixels for each full pair of half stars and 7 more. Seven half stars
    // give 3 * 15 + 7 = 52, because the division drops the odd one.
    x -= Spieler_Wert(SP_HALBSTERN_MAX_STAERKE, p, 0, READ) / 2 * 15 + 7;
    Global_Zeichne_Spieler_Sterne(p, 1, x, 14, 0, 1);
    x -= 8;
    text_links(WEISS, Font_Name_Ohne_Codes(Spieler_String(SP_VOLLNAME, p, nullptr, READ)));
    x -= 28;
    Spielerzeile_Bild(Spielerzeile_Typ_Bild(p, TYPBILD_ZEILE), x, 13);
    Spielerzeile_Text(15, x - 3, 24 + 3, "^c%05d^fb0006^tz0014%d^fe", WEISS, Spieler_Wert(SP_RUECKENNUMMER, p, 0, READ));
    const int status = Spieler_Wert(SP_STATUS, p, 0, READ);
    if (status & SP_STATUS_NICHT_VERFUEGBAR) {
        // One picture stands for the state even if several bits are set. The order decides: a
        // status with 0x40 and 0x100 shows 24013.
        const int bild = status & 0x40 ? 24013 : status & 0x200 ? 24010 : status & 0x100 ? 24011 : 24012;
        Spielerzeile_Bild(bild, x - 22, 13);
    }
}

} // namespace

Talent_Zustand Spieler_Talente_Zustand(int p, int a)
{
    if (!Buero_Spieler_Gueltig(p) || a < 0 || a >= GLOBAL_MAX_ATTRIBUTE) return TALENT_AUSSER_REICHWEITE;
    // Learned is tested before reachable, so an attribute he already has is never reported as open
    // to him.
    if (Attribute_Hat_Attribut(p, a)) return TALENT_GELERNT;
    if (Attribute_Ist_Freischaltbar(p, a)) return TALENT_ERREICHBAR;
    return TALENT_AUSSER_REICHWEITE;
}

// Takes the attribute first and the player second, the reverse of Spieler_Talente_Zustand. Both
// are int, so the compiler won't notice a swap.
bool Spieler_Talente_Trainierbar_Jetzt(int a, int p)
{
    if (!Buero_Spieler_Gueltig(p) || !Attribute_Ist_Trainierbar(p, a)) return false;
    if (Spieler_Wert(SP_STATUS, p, 0, READ) & SP_STATUS_VERLETZT) return false;
    if (!Training_Einheit_Frei(p)) return false;
    // An account that covers the cost exactly is enough: 5000 against a cost of 5000 leaves 0 and
    // passes.
    return eigenes() >= 0 && Bank_Get_Kontostand(eigenes(), 0, -1) - Global_Get_Attribut_Trainingskosten(a, p) >= 0;
}

int Spieler_Talente_Icon(int a) { return platz(a).nummer; }

void Spieler_Talente_Screen_Oeffnen(int p, int m)
{
    // While the map is up a further call is ignored, even for a different player.
    if (Menue_Screen_Icon_Ist_Vorhanden(TALENTE_HINTERGRUND)) return;
    bauen();
    Attribut_Popup_Schliessen();
    tafel[3].hilfe_text = tafel[4].hilfe_text = Screen_Text(TEXT_ZUSATZTEXTE_PAVO, 15);
    const bool fest = m == TALENTE_MODUS_FEST;
    // A fixed player can't be paged away from. Both buttons are set either way, since the status
    // of the last opening is still in the icons.
    for (Screen_Icon* i : {&tafel[3], &tafel[4]}) {
        if (fest)
            i->status |= ICON_DEAKTIVIERT;
        else
            i->status &= ~ICON_DEAKTIVIERT;
    }
    tafel[3].bild = fest ? 28063 : 28061;
    tafel[4].bild = fest ? 28062 : 28059;
    // Set before spieler_setzen, which reads the mode for its message.
    tafel[0].wert2 = std::clamp(m, 0, 3);
    info_texte[0].text = text(T_HINWEIS);
    spieler_setzen(p);
    // The icons join the screen after the player is set, so hidden places don't appear first.
    Menue_Screen_Icon_Liste_Hinzufuegen(tafel);
    Menue_Screen_Icon_Liste_Hinzufuegen(attribute);
    Menue_Rechtsklick_Icon_Setzen(TALENTE_SCHLIESSEN);
}

void Spieler_Talente_Screen_Schliessen()
{
    if (Menue_Screen_Icon_Ist_Vorhanden(TALENTE_HINTERGRUND)) schliessen();
}

// Needs the test because the icon keeps the last player after closing.
int Spieler_Talente_Screen_Spieler() { return Menue_Screen_Icon_Ist_Vorhanden(TALENTE_HINTERGRUND) ? spieler() : -1; }

// Moves to the next or previous player by the list that suits the mode: places in a team or the
// transfer list. With no player found, neu stays -1 and the map becomes empty.
void Spieler_Talente_Screen_Blaettern(int richtung)
{
    if (Os_Millis() - letzter_schritt <= BLAETTERN_MS) return;
    letzter_schritt = Os_Millis();
    const int p = spieler();
    int neu = -1;
    switch (modus()) {
    case TALENTE_MODUS_EIGENER_CLUB:
    case TALENTE_MODUS_GEGNER: {
        const bool eigener = modus() == TALENTE_MODUS_EIGENER_CLUB;
        // For an opponent the team is that of the player on display, so paging stays within his
        // club.
        const int team = eigener ? eigenes() : (Buero_Spieler_Gueltig(p) ? Spieler_Get_Team(p) : -1);
        // From an empty map the own club's paging starts at place 0.
        const int platz_jetzt = Buero_Spieler_Gueltig(p) ? Spieler_Wert(SP_AUFSTELLUNGSPLATZ, p, 0, READ) : 0;
        neu = Spielerzeile_Spieler_Auf_Platz(team, Spielerzeile_Platz_Weiter(platz_jetzt, richtung, eigener));
        break;
    }
    case TALENTE_MODUS_TRANSFERLISTE: {
        int liste[12];
        const int n = Spieler_Info_Screen_Transferliste(liste);
        // Wraps at both ends. With five players, going back from index 0 gives (-1 % 5 + 5) % 5 =
        // 4; adding n is needed as % keeps the minus sign.
        for (int i = 0; i < n; ++i)
            if (liste[i] == p) neu = liste[((i + richtung) % n + n) % n];
        break;
    }
    // A mode without a list leaves the player as he is.
    default: return;
    }
    spieler_setzen(neu);
}

void Spieler_Talente_Screen_Knopf(Screen_Icon* icon, int event)
{
    if (!icon) return;
    // A right click closes the map from whichever panel icon it hits, so it is tested before the
    // buttons.
    if ((event & MENUE_EVENT_RECHTSKLICK) || ((event & MENUE_EVENT_KLICK) && icon->nummer == TALENTE_SCHLIESSEN)) {
        schliessen();
        return;
    }
    if (!(event & MENUE_EVENT_KLICK)) return;
    if (icon->nummer == TALENTE_ZURUECK) Spieler_Talente_Screen_Blaettern(-1);
    if (icon->nummer == TALENTE_VOR) Spieler_Talente_Screen_Blaettern(1);
}

void Spieler_Talente_Screen_Zeichnen(Screen_Icon*, int, int, int)
{
    if (!Screen_Rastport) return;
    Gfx_Textcache_Leeren();
    const int p = spieler();
    // The hint gives way to the description of the attribute pointed at.
    const Screen_Icon* maus = Menue_Get_Maus_Icon();
    // The places are recognised by their handler, which spares a list of their icon numbers.
    const bool zeigt = maus && maus->event_handler == Spieler_Talente_Screen_Attribut;
    info_texte[0].text = zeigt ? "" : text(T_HINWEIS);
    if (Buero_Spieler_Gueltig(p)) {
        const bool tw = torwart(p);
        // Runs over the keeper's range or the field player's, the same split that decides which
        // icons are visible.
        for (int a = tw ? TORWART_ERSTES : 0; a < (tw ? TORWART_ERSTES + TORWART_ATTRIBUTE : FELD_ATTRIBUTE); ++a) {
            const Talent_Zustand z = Spieler_Talente_Zustand(p, a);
            if (tw) {
                const int i = a - TORWART_ERSTES;
                // An attribute within reach gets neither overlay and shows the map's own picture.
                if (z == TALENT_AUSSER_REICHWEITE) Spielerzeile_Bild(28146 + i, 76 + 120 * i, 236);
                if (z == TALENT_GELERNT) Spielerzeile_Bild(28104, 74 + 120 * i, 233);
                continue;
            }
            const Platz pl = platz(a);
            if (z == TALENT_AUSSER_REICHWEITE) Spielerzeile_Bild(28106 + a, pl.x, pl.y);
            // The frame starts 2 pixels outside the place. Places from attribute 35 on are the
            // large ones and take the large frame.
            if (z == TALENT_GELERNT) Spielerzeile_Bild(a < 35 ? 28105 : 28104, pl.x - 2, pl.y - 2);
        }
    }
    Spielerzeile_Text(11, 10, 25, "^c%05d^tl0001%s", WEISS, text(T_TITEL));
    if (Buero_Spieler_Gueltig(p)) kopfzeile(p);
}

void Spieler_Talente_Screen_Attribut(Screen_Icon* icon, int event)
{
    if (!icon) return;
    if (event & MENUE_EVENT_RECHTSKLICK) {
        schliessen();
        return;
    }
    if (!(event & MENUE_EVENT_KLICK)) return;
    const int p = spieler(), a = icon->wert1;
    if (!Buero_Spieler_Gueltig(p)) return;
    // Maps of other players are for looking at; a click there ends here.
    if (modus() != TALENTE_MODUS_EIGENER_CLUB) {
        Msg_Debug("Tr nicht möglich");
        return;
    }
    klick(p, a);
}

void Spieler_Talente_Screen_Attribut_Zeichnen(Screen_Icon* icon, int, int, int)
{
    // This is called for the places one by one, but just the one under the pointer goes on to
    // draw.
    if (!icon || !Screen_Rastport || Menue_Get_Maus_Icon() != icon) return;
    const int p = spieler(), a = icon->wert1;
    if (!Buero_Spieler_Gueltig(p) || a < 0 || a >= GLOBAL_MAX_ATTRIBUTE) return;
    Gfx_Textcache_Leeren();
    const Attribut_Definition_Struct& d = Attribut_Definition[a];
    FONT* f9 = Util_Get_Font(9);
    // The name over the first row, under the other places.
    const int mitte = icon->x + icon->breite / 2;
    if (a < 20) {
        // The outermost names are aligned to the screen's edges, at 3 and 797. Centred on their
        // places, long ones would run off it.
        if (a == 0)
            Gfx_Text_Schatten_Printf(Screen_Rastport, f9, "^c%05d^tl%04d%s", 0, icon->y - 8, WEISS, 3, name_von(a));
        else if (a == 19)
            Gfx_Text_Schatten_Printf(Screen_Rastport, f9, "^c%05d^tr%04d%s", 0, icon->y - 8, WEISS, 797, name_von(a));
        else
            Gfx_Text_Schatten_Printf(Screen_Rastport, f9, "^c%05d^tz%04d%s", 0, icon->y - 8, WEISS, mitte, name_von(a));
    } else {
        Gfx_Text_Schatten_Printf(Screen_Rastport, f9, "^c%05d^tz%04d%s", 0, icon->y + icon->hoehe + 18, WEISS, mitte, name_von(a));
    }
    const bool feld = !torwart(p);
    if (feld && a < FELD_ATTRIBUTE) Spielerzeile_Bild(28064 + a, WIRKUNG_ORT[a][0], WIRKUNG_ORT[a][1]);

    // The info area.
    Textblock_Ausgabe(Screen_Rastport, Util_Get_Font(11), name_von(a), 124, 236, 464, 520, WEISS, TEXTBLOCK_ZENTRIERT, -1);
    const char* info = Font_Name_Ohne_Codes(d.info1);
    // The shadow: the same text one pixel to the right and down. It has to be drawn before the
    // grey text that covers it.
    Textblock_Ausgabe(Screen_Rastport, f9, info, 269, 785, 465, 530, 1, 0, -1);
    Textblock_Ausgabe(Screen_Rastport, f9, info, 268, 784, 464, 529, GRAU, 0, -1);
    Spielerzeile_Text(14, 320, 525, "^c%05d%s%s", WEISS, text(T_KOSTEN),
                      Bank_Geld_Zu_Text(static_cast<float>(Global_Get_Attribut_Trainingskosten(a, p)), eigenes(), -1));
    int y = 538;
    Spielerzeile_Text(9, 268, y, "^c%05d^ub%s^ue", ROT, text(T_VORAUSSETZUNGEN));
    // Index 1 is the lower bound of the appearances left and index 0 the upper; a missing one is
    // written as 0 or 99. The values {40, -1} read as 0 to 40. With neither set the line is left
    // out.
    if (feld && (d.moeglich_wann[0] != -1 || d.moeglich_wann[1] != -1)) {
        y += 14;
        Spielerzeile_Text(9, 268, y, "^c%05d%d%s%d%s", WEISS, d.moeglich_wann[1] == -1 ? 0 : d.moeglich_wann[1], text(T_BIS),
                          d.moeglich_wann[0] == -1 ? 99 : d.moeglich_wann[0], text(T_RESTEINSAETZE));
    }
    // y carries the next free line. A field player with a range has it at 552 and the points at
    // 564; a keeper has the points at 552.
    y += feld ? 12 : 14;
    Spielerzeile_Text(9, 268, y, "^c%05d%d%s", WEISS, d.noetige_punkte, text(T_PUNKTE));
    int v[3];
    Attribute_Get_Voraussetzungen(a, v);
    int vor[3], n = 0;
    // Moves the prerequisites that exist to the front, so n alone decides how they are laid out
    // below.
    for (int i : v)
        if (i >= 0) vor[n++] = i;
    y += 12;
    if (n > 0 && vor[0] == 0 && n > 1) {
        // The first prerequisite numbered 0 takes a line of its own.
        Spielerzeile_Text(9, 268, y, "^c%05d%s,", GRAU, name_von(vor[0]));
        y += 12;
        // Shifts the rest forward, so that {0, 5, 9} prints 0 on its own line and then runs
        // through the case for two with 5 and 9.
        for (int i = 0; i + 1 < n; ++i) vor[i] = vor[i + 1];
        --n;
    }
    if (n == 1) Spielerzeile_Text(9, 268, y, "^c%05d%s.", GRAU, name_von(vor[0]));
    if (n == 2) Spielerzeile_Text(9, 268, y, "^c%05d%s, %s.", GRAU, name_von(vor[0]), name_von(vor[1]));
    // Reached when the first of three isn't 0. Two names fit on a line, so the third goes to the
    // next.
    if (n == 3) {
        Spielerzeile_Text(9, 268, y, "^c%05d%s, %s,", GRAU, name_von(vor[0]), name_von(vor[1]));
        Spielerzeile_Text(9, 268, y + 12, "^c%05d%s.", GRAU, name_von(vor[2]));
    }

    Spielerzeile_Text(9, 443, 538, "^c%05d%s", GRUEN, text(T_WIRKUNG));
    static constexpr int WIRKUNG_Y[3] = {14, 26, 38};
    for (int k = 0; k < 3; ++k) {
        // The first empty effect ends the list, so a definition has to fill its effects from the
        // front.
        if (nix(d.auswirkung[k])) break;
        const int farbe = k == 2 && a == 39 ? GRAU : WEISS;
        Spielerzeile_Text(9, 443, 538 + WIRKUNG_Y[k], "^c%05d%s", farbe, Font_Name_Ohne_Codes(d.auswirkung[k]));
    }
    if (d.schutz_gegen_neg[0] >= 0) {
        const char* t = Msg_Format("%s:  ", text(T_SCHUTZ));
        Spielerzeile_Text(9, 443, 538 + 52, "^c%05d%s", GRUEN, t);
        int x = 443 + Font_Text_Breite(f9, t);
        // Stops at the first negative entry. The pictures start where the measured heading ends
        // and follow 20 pixels apart.
        for (int k = 0; k < 3 && d.schutz_gegen_neg[k] >= 0; ++k, x += 20)
            Spielerzeile_Bild(ATTRIBUTBILD_KLEIN + std::clamp(d.schutz_gegen_neg[k], 0, GLOBAL_MAX_ATTRIBUTE - 1), x, 538 + 52 - 12);
    }
    Spielerzeile_Bild(ATTRIBUTBILD_GROSS + a, 145, 511);
}

const char* Spieler_Talente_Screen_Tooltip(Screen_Icon* icon)
{
    if (!icon || modus() != TALENTE_MODUS_EIGENER_CLUB) return nullptr;
    // Asked afresh for each tooltip, so it follows changes in money, injury and free training
    // units.
    return text(Spieler_Talente_Trainierbar_Jetzt(icon->wert1, spieler()) ? T_TRAINIERBAR : T_NICHT_TRAINIERBAR);
}
