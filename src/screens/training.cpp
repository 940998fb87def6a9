// The training screen: the squad, the chosen player with a window of three trainable
// attributes browsed with arrows, the attribute he learns with its progress, cost and
// threshold, the session button, the talents, the pop-up, the card and the switch of
// the computer's training after every match.
#include "screens/training.h"
#include "screens/training_test.h"

#include "club/attribut.h"
#include "club/aufstellung.h"
#include "club/bank.h"
#include "club/club.h"
#include "club/global.h"
#include "club/rueckgabe.h"
#include "club/spieler.h"
#include "club/team.h"
#include "club/teamspieler.h"
#include "gfx/blit.h"
#include "gfx/font_printf.h"
#include "gfx/gesicht.h"
#include "gfx/gfx.h"
#include "gfx/rastport.h"
#include "menu/meldung.h"
#include "menu/menu.h"
#include "menu/menue_icon.h"
#include "menu/menue_input.h"
#include "menu/menue_refresh.h"
#include "menu/texte.h"
#include "os/os_clock.h"
#include "platform/msg.h"
#include "platform/sortmisch.h"
#include "platform/util.h"
#include "platform/w32_win.h"
#include "screens/attribut_popup.h"
#include "screens/buero.h"
#include "screens/spieler_info.h"
#include "screens/spieler_talente.h"
#include "screens/spieler_training2.h"
#include "screens/spielerzeile.h"

#include <algorithm>

namespace {

// All sixteen bits set, which is white in the 16-bit colours used here; the text codes print it as
// a five-digit number after ^c.
constexpr int WEISS = 65535;
constexpr int AN_FARBE = 0xFEAC;
// Least time between two accepted arrow clicks; see the comparison in the arrow handler.
constexpr uint32_t PFEIL_MS = 250;

enum {
    T_LABELS = 0, // 0..12 the panel's labels
    // Unit word printed after a number of points, both for the points reached and for an
    // attribute's threshold.
    T_ANZAHL = 13,
    T_SCHWELLE = 14,
    T_KOSTEN = 15,
    T_SITZUNG = 16,
    T_AUTOMATIK = 17,
    T_KEIN_ATTRIBUT = 25,
    // The question is put together from three consecutive texts, reached as T_FRAGE, T_FRAGE + 1
    // and T_FRAGE + 2.
    T_FRAGE = 26, // 26..28
    T_JA = 29,
    T_NEIN = 30,
    T_VERLETZT = 31,
    T_FAELLT_AUS = 32,
    T_VERLETZUNG = 33,
    T_WOCHEN = 34,
    T_GENUG = 39,
    T_EINHEITEN = 40,
};
// ZUSATZTEXTE_PAVO help texts.
constexpr int PAVO_AUTOMATIK = 0;
constexpr int PAVO_TALENTE = 1;
constexpr int PAVO_SITZUNG = 2;
constexpr int PAVO_BILD = 3;
// One help text serves all four arrows.
constexpr int PAVO_PFEILE = 11;
constexpr int PAVO_LERNT = 16;
constexpr int PAVO_FORTSCHRITT = 17;

constexpr int KNOEPFE = 8;
// Slot 0 is the background, 1..20 are the rows, 21..28 the buttons and 29 an empty closing entry.
// The row and button code relies on this order.
Screen_Icon tabelle[1 + TRAINING_ZEILEN + KNOEPFE + 1];
Icon_Text_Eintrag labels[13];
Icon_Text_Eintrag knopf_texte[2];
// The icon table is static and is filled once; later openings reuse it and refresh only the texts
// and the rows.
bool gebaut = false;

// A player number, not a row number, so the choice survives a new sort order and the closing of
// the screen. It is -1 until a first player is chosen.
int ausgewaehlt = -1;
// The window of three trainable attributes: previous, current, next (-1 empty).
int fenster[3] = {-1, -1, -1};
uint32_t letzter_pfeil = 0;

const char* text(int n) { return Screen_Text(TEXT_SPIELER_TRAINING_SCREEN, n); }
const char* pavo(int n) { return Screen_Text(TEXT_ZUSATZTEXTE_PAVO, n); }
using buero::eigenes;
// The window uses -1 for an empty place, so a number has to pass this check before it indexes
// Attribut_Definition.
bool attribut_ok(int a) { return a >= 0 && a < GLOBAL_MAX_ATTRIBUTE; }
const char* attribut_name(int a) { return attribut_ok(a) ? Font_Name_Ohne_Codes(Attribut_Definition[a].name) : ""; }
// The rows stand in three blocks of 11, 6 and 3, 17 pixels apart within a block. Row 10 is at 136
// + 170 = 306, row 11 starts the second block at 344, and row 19 is at 467 + 34 = 501.
int zeilen_y(int i) { return i < 11 ? 136 + 17 * i : i < 17 ? 344 + 17 * (i - 11) : 467 + 17 * (i - 17); }
// False for an empty window place too, so callers can test fenster[1] without checking for -1
// first.
bool trainierbar(int p, int a) { return attribut_ok(a) && Attribute_Ist_Trainierbar(p, a); }
int wert(int p, int a) { return Spieler_Wert(a, p, 0, READ); }
// Gives 0 for an invalid number, so code that divides by the threshold must test for that.
int schwelle(int a) { return attribut_ok(a) ? Attribut_Definition[a].noetige_punkte : 0; }

// A small block of one colour, drawn translucent over a row.
void block_durchscheinend(int x, int y, int farbe, int stufe)
{
    // One small bitmap per colour, made at its first use and kept for later draws. If creation
    // fails the entry stays null and the next draw tries again.
    static Rastport* bloecke[3] = {};
    static constexpr int FARBEN[3] = {20051, 52743, 50055};
    // The search stops at index 2 at the latest, so a colour that is not in the table is drawn as
    // the third one.
    int k = 0;
    while (k < 2 && FARBEN[k] != farbe) ++k;
    if (!bloecke[k]) {
        bloecke[k] = Rastport_Erzeugen(64, 12, W32_Win_Display.depth, 0, 0);
        if (!bloecke[k]) return;
        Blit_Fill(bloecke[k], 0, 0, 64, 12, FARBEN[k], nullptr);
    }
    if (Screen_Rastport) Gfx_Blit_Transparent(bloecke[k], 0, 0, 64, 12, Screen_Rastport, x, y, stufe);
}

// The search result is dereferenced directly, so the number must be one that bauen has put into
// the table, and bauen must have run.
Screen_Icon& icon(int nummer) { return *Menue_Icon_In_Liste_Suchen(tabelle, nummer); }
// Valid for i from 0 to 19; the 1 skips the background in slot 0.
Screen_Icon& zeile(int i) { return tabelle[1 + i]; }

// A learning attribute that was only chosen (value 1) does not outlive the choice.
void angefangen_zuruecksetzen(int p)
{
    if (!Buero_Spieler_Gueltig(p)) return;
    // Value 1 marks an attribute that was picked but not trained yet. Going back to 0 takes the
    // mark away, while any higher value is real progress and stays.
    const int l = Attribute_Get_Lernattribut(p);
    if (l >= 0 && wert(p, l) == 1) Spieler_Wert(l, p, 0, WRITE);
}

// The first trainable attribute of p from `von` in steps of `schritt` up to `bis`
// (inclusive) that is none of the two given; -1 when there is none.
int suchen(int p, int von, int bis, int schritt, int ohne1 = -1, int ohne2 = -1)
{
    // The sign of the step decides which end test applies. A start already past the end gives -1
    // at once, as with 54 up to 53. The default exclusions of -1 exclude nothing, because the
    // bounds passed here are not negative.
    for (int j = von; schritt > 0 ? j <= bis : j >= bis; j += schritt)
        if (j != ohne1 && j != ohne2 && trainierbar(p, j)) return j;
    return -1;
}

void knopf_neu(Screen_Icon& i, int nummer, int bild, int gedrueckt, int x, int y, int prio, Menue_Event_Fn ereignis)
{
    // Both flags matter to the handlers: the right click closes the attribute pop-up, and the
    // pressed flag makes the icon use the second picture set below.
    i = Menue_Icon_Neu(nummer, bild, ICON_FLAG_STANDARD | ICON_FLAG_RECHTSKLICK, ICON_TRANSPARENT | ICON_GEDRUECKT_BILD, x, y,
                       prio);
    i.bild_gedrueckt = gedrueckt;
    i.event_handler = ereignis;
}

void bauen()
{
    if (gebaut) return;
    // Running the rest again would wipe the players, marks and texts that were written into the
    // table since.
    gebaut = true;
    tabelle[0] = Menue_Icon_Neu(TRAINING_HINTERGRUND, 28254, ICON_FLAG_STANDARD | ICON_FLAG_TEXTE | ICON_FLAG_RECHTSKLICK,
                                ICON_TRANSPARENT, 3, 86, 0);
    tabelle[0].draw_handler = Spieler_Training_Screen_Zeichnen;
    tabelle[0].tooltip_callback = Spieler_Training_Screen_Tooltip;
    tabelle[0].event_handler = Spieler_Training_Screen_Knopf;
    // Points to the head of a linked list: each label leads to the next, so the background draws
    // all thirteen from this one pointer.
    tabelle[0].extra = &labels[0];
    // The labels: the three blocks of the list, the column headings, the two headings right.
    static constexpr int ORT[13][2] = {{11, 108},  {35, 108},  {-285, 22}, {-190, 22}, {-125, 22}, {-70, 22}, {-16, 22},
                                       {37, 22},   {11, 131},  {11, 338},  {11, 461},  {511, 232}, {511, 400}};
    for (int k = 0; k < 13; ++k) {
        Icon_Text_Eintrag& e = labels[k];
        e = Icon_Text_Eintrag{};
        e.font = 9;
        e.farbe_an = e.farbe_aus = WEISS;
        // Labels 2..7 are the column headings. They are centred, so their x is an offset and may
        // be negative; the other labels are left-aligned at absolute positions.
        const bool spalte = k >= 2 && k <= 7;
        e.flags = static_cast<int16_t>(ICON_TEXT_SCHATTEN | (spalte ? ICON_TEXT_ZENTRIERT_X : ICON_TEXT_ABSOLUT | ICON_TEXT_LINKS));
        e.x = static_cast<int16_t>(ORT[k][0]);
        e.y = static_cast<int16_t>(ORT[k][1]);
        if (k + 1 < 13) e.naechster = &labels[k + 1];
    }
    constexpr uint32_t ZEILE = ICON_FLAG_STANDARD | ICON_FLAG_RECHTSKLICK;
    for (int i = 0; i < TRAINING_ZEILEN; ++i) {
        Screen_Icon& z = zeile(i);
        z = Menue_Icon_Neu(TRAINING_ERSTE_ZEILE + i, 28257, ZEILE, ICON_TRANSPARENT | ICON_TOGGLE, 9, zeilen_y(i), 3);
        z.bild_an = 28256;
        z.event_handler = Spieler_Training_Screen_Zeile;
        z.tooltip_callback = Spieler_Training_Screen_Tooltip;
        // wert1 holds the row's player and wert2 the selection mark. With -1 the handlers turn
        // away until zeilen_aufbauen fills the row.
        z.wert1 = -1;
    }
    // From here k[0]..k[7] are the eight button slots behind the rows; KNOEPFE must grow with
    // them, or the closing entry would overwrite a button.
    Screen_Icon* k = &tabelle[1 + TRAINING_ZEILEN];
    k[0] = Menue_Icon_Neu(TRAINING_AUTOMATIK, 28266, ICON_FLAG_STANDARD | ICON_FLAG_TEXTE | ICON_FLAG_RECHTSKLICK,
                          ICON_TRANSPARENT | ICON_TOGGLE, 178, 532, 2);
    k[0].bild_an = 28265;
    k[0].event_handler = Spieler_Training_Screen_Knopf;
    k[0].extra = &knopf_texte[0];
    knopf_neu(k[1], TRAINING_SITZUNG, 28264, 28263, 593, 506, 2, Spieler_Training_Screen_Knopf);
    k[1].flags |= ICON_FLAG_TEXTE;
    k[1].extra = &knopf_texte[1];
    knopf_neu(k[2], TRAINING_BILD, 28267, 28268, 641, 258, 2, Spieler_Training_Screen_Knopf);
    // The picture changes with the window, so the button draws the current attribute itself.
    k[2].draw_handler = Spieler_Training_Screen_Bild_Zeichnen;
    knopf_neu(k[3], TRAINING_ZURUECK, 28270, 28269, 513, 273, 2, Spieler_Training_Screen_Pfeil);
    knopf_neu(k[4], TRAINING_VOR, 28272, 28271, 545, 273, 2, Spieler_Training_Screen_Pfeil);
    knopf_neu(k[5], TRAINING_TALENTE, 28276, 28277, 486, 185, 4, Spieler_Training_Screen_Knopf);
    knopf_neu(k[6], TRAINING_FENSTER_ZURUECK, 28274, 28274, 578, 262, 2, Spieler_Training_Screen_Pfeil);
    knopf_neu(k[7], TRAINING_FENSTER_VOR, 28275, 28275, 712, 262, 2, Spieler_Training_Screen_Pfeil);
    // Unlike the labels these two are not chained, because each belongs to its own button.
    for (int n = 0; n < 2; ++n) {
        Icon_Text_Eintrag& e = knopf_texte[n];
        e = Icon_Text_Eintrag{};
        e.font = 9;
        e.flags = ICON_TEXT_ZENTRIERT_X | ICON_TEXT_ZENTRIERT_Y;
        e.farbe_an = AN_FARBE;
    }
    // The table is handed to the menu without a length, so an empty entry closes it.
    tabelle[1 + TRAINING_ZEILEN + KNOEPFE] = Screen_Icon{};
}

// Marks row i and clears all the others, both in the icons and in the manager's stored button
// states, then takes over that row's player. It leaves the attribute window alone, so callers pair
// it with Spieler_Training_Screen_Auswahl.
void auswaehlen(int i)
{
    for (int k = 0; k < TRAINING_ZEILEN; ++k) {
        zeile(k).wert2 = k == i ? 1 : 0;
        if (eigenes() >= 0) Manager_Icon_Button_An_Aus(eigenes(), zeile(k).nummer, k == i ? 1 : 0);
    }
    // A negative i clears every mark but keeps the chosen player.
    if (i >= 0) ausgewaehlt = zeile(i).wert1;
}

// Refills the rows from the current squad and keeps the chosen player if he still has a row. It
// runs at opening and at each refresh, so it must cope with a changed club or line-up.
void zeilen_aufbauen()
{
    const int t = eigenes();
    if (t < 0) return;
    Check_Und_Set_Aa(t);
    int liste[MAX_SPIELER_PRO_TEAM];
    // The count is limited to the size of the two arrays, since the loops below index them with
    // it.
    const int n = std::clamp(Teamspieler_Ins_Array(t, liste, MAX_SPIELER_PRO_TEAM, 0), 0, MAX_SPIELER_PRO_TEAM);
    int schluessel[MAX_SPIELER_PRO_TEAM];
    // The keys run parallel to the list and the sort orders the players by their line-up place,
    // which is what gives the three blocks of rows their meaning.
    for (int i = 0; i < n; ++i) schluessel[i] = Spieler_Wert(SP_AUFSTELLUNGSPLATZ, liste[i], 0, READ);
    SortMisch_Sortiere(liste, schluessel, n, 0);
    int gewaehlt = -1;
    for (int i = 0; i < TRAINING_ZEILEN; ++i) {
        Screen_Icon& z = zeile(i);
        // Only the first twenty players get a row; a row without a player gets -1 and no draw
        // handler.
        z.wert1 = i < n ? liste[i] : -1;
        z.farbe = WEISS;
        z.draw_handler = i < n ? Spieler_Training_Screen_Zeile_Zeichnen : nullptr;
        // Rows beyond the squad show nothing and take no clicks.
        if (i < n)
            z.status &= ~ICON_VERSTECKT;
        else
            z.status |= ICON_VERSTECKT;
        if (i < n && liste[i] == ausgewaehlt) gewaehlt = i;
    }
    // With an empty squad the previous choice and window stay as they were.
    if (n == 0) return;
    // Reached at the first opening, when nobody is chosen, and when the chosen player no longer
    // has a row. The first row is taken, and auswaehlen must come first because it sets the player
    // the window is then worked out for.
    if (gewaehlt < 0) {
        auswaehlen(0);
        Spieler_Training_Screen_Auswahl(ausgewaehlt, 0);
    } else {
        auswaehlen(gewaehlt);
        // A window the user has browsed to is kept as long as its middle attribute can still be
        // trained; otherwise it is worked out anew.
        if (!trainierbar(ausgewaehlt, fenster[1])) Spieler_Training_Screen_Auswahl(ausgewaehlt, 0);
    }
}

void verletzt_melden(int p)
{
    Msg_To_Manager(1, eigenes(), "^c%05d%s %s ^l%s^tl0160 : %s^l%s^tl0160 : %d %s", WEISS,
                   Font_Name_Ohne_Codes(Spieler_String(SP_VOLLNAME, p, nullptr, READ)), text(T_VERLETZT), text(T_FAELLT_AUS),
                   Spieler_Get_Verletzungsname(Spieler_Wert(SP_VERLETZUNG, p, 0, READ)), text(T_VERLETZUNG),
                   Spieler_Wert(SP_VERLETZT_WOCHEN, p, 0, READ), text(T_WOCHEN));
}

// "Yes" of the question: the attribute being learned starts again from nothing, so the
// window's attribute is the one the next session trains.
void lernen_wechseln(int* werte, int*)
{
    // The pair comes from the picture button: the player, then the attribute he has been learning,
    // which is the one given up and not the new one.
    const int p = werte[0], l = werte[1];
    if (!Buero_Spieler_Gueltig(p) || !attribut_ok(l)) return;
    Spieler_Wert(l, p, 0, WRITE);
    // The player's training money is cleared together with the points, just as the picture button
    // does when he learns nothing yet.
    Spieler_Wert(SP_TRAININGSGELD, p, 0, WRITE);
    Msg_Debug("Training: Spieler %d lernt nicht mehr %d", p, l);
}
void lernen_behalten(int*, int*) { Msg_Debug("NEIN!"); }

} // namespace

int Spieler_Training_Screen_Spieler() { return ausgewaehlt; }
// The attribute being learned takes precedence over the window. If he learns 12 while the window
// shows 20, the answer is 12; the session button and the panel follow the same rule.
int Spieler_Training_Screen_Attribut()
{
    const int l = Buero_Spieler_Gueltig(ausgewaehlt) ? Attribute_Get_Lernattribut(ausgewaehlt) : -1;
    return l >= 0 ? l : fenster[1];
}
// The caller gets a copy, so the window can be changed only through
// Spieler_Training_Screen_Auswahl.
void Spieler_Training_Screen_Fenster(int aus[3]) { std::copy(fenster, fenster + 3, aus); }

void Training_Screen_Oeffnen()
{
    Menue_Screen_Bereich_Loeschen(4, 0, 0, 799, 565);
    // Stops the same table from being added to the screen twice.
    if (Menue_Screen_Icon_Ist_Vorhanden(TRAINING_HINTERGRUND)) return;
    // Must come before the texts are set, because the first build resets the text entries and
    // would erase them.
    bauen();
    for (int k = 0; k < 13; ++k) labels[k].text = text(T_LABELS + k);
    knopf_texte[0].text = text(T_AUTOMATIK);
    knopf_texte[1].text = text(T_SITZUNG);
    icon(TRAINING_AUTOMATIK).hilfe_text = pavo(PAVO_AUTOMATIK);
    icon(TRAINING_SITZUNG).hilfe_text = pavo(PAVO_SITZUNG);
    icon(TRAINING_BILD).hilfe_text = pavo(PAVO_BILD);
    icon(TRAINING_TALENTE).hilfe_text = pavo(PAVO_TALENTE);
    for (int n : {TRAINING_ZURUECK, TRAINING_VOR, TRAINING_FENSTER_ZURUECK, TRAINING_FENSTER_VOR})
        icon(n).hilfe_text = pavo(PAVO_PFEILE);
    Menue_Screen_Icon_Liste_Hinzufuegen(tabelle);
    zeilen_aufbauen();
}

void Spieler_Training_Screen_Aktualisieren()
{
    if (Menue_Screen_Icon_Ist_Vorhanden(TRAINING_HINTERGRUND)) zeilen_aufbauen();
}

// Sets the chosen player and his window, but not the row marks, which auswaehlen handles. Modes 1
// and 2 move the window that is already there, so they make sense only after mode 0 has run for
// the same player.
void Spieler_Training_Screen_Auswahl(int p, int modus)
{
    int& vor = fenster[0];
    int& akt = fenster[1];
    int& nach = fenster[2];
    // An invalid player empties the window while the previous choice stays.
    if (!Buero_Spieler_Gueltig(p)) {
        vor = akt = nach = -1;
        return;
    }
    if (p != ausgewaehlt) ausgewaehlt = p;
    const int l = Attribute_Get_Lernattribut(p);
    // This case returns early for every mode, so the arrows cannot move the window and a freshly
    // chosen attribute is not reset here.
    if (Attribute_Attribut_Hat_Maximum(p)) {
        // With every place taken only the star remains, and only below his maximum.
        vor = akt = nach = -1;
        const bool unter_max = Spieler_Wert(SP_HALBSTERN_STAERKE, p, 0, READ) < Spieler_Wert(SP_HALBSTERN_MAX_STAERKE, p, 0, READ);
        // Attribute 53 is offered if he is below his maximum and not yet learning it, or if he has
        // only picked it, with value 1. Once it has real points the window stays empty, and the
        // panel shows it as the learning attribute instead.
        if ((unter_max && l != 53) || (l == 53 && wert(p, 53) == 1)) akt = 53;
        return;
    }
    switch (modus) {
    case 0: {
        vor = akt = nach = -1;
        // The search starts at the learning attribute, or at 0 without one. With 3, 5 and 7
        // trainable and nothing being learned the window becomes 3, 5, 7 and the current one is 5.
        int j = l == -1 ? 0 : l;
        for (int* platz : {&vor, &akt, &nach}) {
            *platz = suchen(p, j, 53, 1);
            // Once a search fails, the later places would fail too and keep their -1.
            if (*platz < 0) break;
            j = *platz + 1;
        }
        // The detour fills the right-hand place as well. With 3, 5 and 7 trainable and 7 being
        // learned, the search gives 7, -1, -1; the steps back give 5, 7, -1 and then 3, 5, 7; the
        // step forward gives 5, 7, 3.
        if (l != -1) {
            // The learning attribute in the middle, with its trainable predecessor left.
            Spieler_Training_Screen_Auswahl(p, 2);
            Spieler_Training_Screen_Auswahl(p, 2);
            Spieler_Training_Screen_Auswahl(p, 1);
        }
        break;
    }
    case 1:
        // The window shifts only if there is a next attribute. With just two trainable ones the
        // place may stay empty, and a further step forward then changes nothing.
        if (nach != -1) {
            const int alt = nach;
            vor = akt;
            akt = nach;
            nach = suchen(p, alt + 1, 53, 1);
        }
        // Wraps to the start: from 3, 5, 7 the step gives 5, 7 and nothing above 7, so the search
        // from 0 finds 3. The two attributes already shown are left out to avoid a duplicate.
        if (nach == -1) nach = suchen(p, 0, 53, 1, vor, akt);
        break;
    case 2: {
        // For players of kind 0 the plain search downwards ends at 47, for the others at 0. If it
        // finds nothing, the search from 53 down over the full range takes over.
        const int grenze = Spieler_Wert(SP_ART, p, 0, READ) == 0 ? 47 : 0;
        // Must be worked out before the places shift, since it starts below the old left-hand
        // attribute.
        const int j = vor >= grenze ? suchen(p, vor - 1, grenze, -1) : -1;
        nach = akt;
        akt = vor;
        vor = j >= 0 ? j : suchen(p, 53, 0, -1, nach, akt);
        break;
    }
    default: break;
    }
    // A single attribute belongs in the middle, because the picture button, the cost and the
    // session read only that place.
    if (vor != -1 && akt == -1 && nach == -1) {
        akt = vor;
        vor = -1;
    }
    angefangen_zuruecksetzen(p);
}

// Checks in a fixed order: the round's limit, an attribute to train, then the injury. The limit
// and the injury are reported to the manager, while a player with nothing to train is passed over
// silently.
void Spieler_Training_Screen_Sitzung()
{
    const int p = ausgewaehlt;
    if (!Buero_Spieler_Gueltig(p) || eigenes() < 0) return;
    if (!Training_Einheit_Frei(p)) {
        Msg_To_Manager(1, eigenes(), "%s", text(T_GENUG));
        return;
    }
    // The window may be out of date by now, so it is worked out again before its middle attribute
    // is used.
    if (!trainierbar(p, fenster[1])) Spieler_Training_Screen_Auswahl(p, 0);
    const int l = Attribute_Get_Lernattribut(p);
    const int a = l >= 0 ? l : fenster[1];
    if (a < 0) return;
    if (Spieler_Wert(SP_STATUS, p, 0, READ) & SP_STATUS_VERLETZT) {
        verletzt_melden(p);
        return;
    }
    Spieler_Training2_Screen_Oeffnen(p, a);
}

void Spieler_Training_Screen_Pfeil(Screen_Icon* i, int event)
{
    if (!i) return;
    if (event & MENUE_EVENT_RECHTSKLICK) {
        Attribut_Popup_Schliessen();
        return;
    }
    if (!(event & MENUE_EVENT_KLICK) || !Buero_Spieler_Gueltig(ausgewaehlt)) return;
    // A click 200 ms after the last accepted one is dropped, and so is one at exactly 250 ms.
    // Dropped clicks do not restart the time, so steady clicking still moves the window.
    if (Os_Millis() - letzter_pfeil <= PFEIL_MS) return;
    letzter_pfeil = Os_Millis();
    // The arrows come in two pairs with the same effect, and only the direction matters.
    const bool zurueck = i->nummer == TRAINING_ZURUECK || i->nummer == TRAINING_FENSTER_ZURUECK;
    Spieler_Training_Screen_Auswahl(ausgewaehlt, zurueck ? 2 : 1);
    Msg_Debug("Training: Fenster %d %d %d", fenster[0], fenster[1], fenster[2]);
}

void Spieler_Training_Screen_Zeile(Screen_Icon* z, int event)
{
    if (!z || !Buero_Spieler_Gueltig(z->wert1)) return;
    if (event & MENUE_EVENT_RECHTSKLICK) {
        Spieler_Info_Screen_Oeffnen(z->wert1, eigenes(), KARTE_MODUS_EIGENER_CLUB);
        return;
    }
    if (!(event & MENUE_EVENT_KLICK) || eigenes() < 0) return;
    // Must run before the choice changes, because it clears the picked attribute of the player who
    // is being left.
    angefangen_zuruecksetzen(ausgewaehlt);
    Spieler_Training_Screen_Auswahl(z->wert1, 0);
    // The row index comes from the icon's address, so z must point into tabelle itself and not to
    // a copy.
    auswaehlen(static_cast<int>(z - &zeile(0)));
    // An open pop-up follows the new player. Without one, a click opens it only over the column
    // from 304 to 359, where the row draws its active attributes.
    if (Attribut_Popup_Spieler() >= 0) {
        Attribut_Popup_Spieler_Wechseln(ausgewaehlt, eigenes());
        Spieler_Training_Screen_Auswahl(ausgewaehlt, 0);
    } else if (App_Mouse_X() >= 304 && App_Mouse_X() <= 359) {
        Attribut_Popup_Oeffnen(ausgewaehlt, App_Mouse_X(), App_Mouse_Y(), eigenes());
    }
    Msg_Debug("Training: Spieler %d Fenster %d %d %d", ausgewaehlt, fenster[0], fenster[1], fenster[2]);
}

// Shared by the background and several buttons. A click on the background matches no case and does
// nothing, but its right click closes the pop-up.
void Spieler_Training_Screen_Knopf(Screen_Icon* i, int event)
{
    if (!i) return;
    if (event & MENUE_EVENT_RECHTSKLICK) {
        Attribut_Popup_Schliessen();
        return;
    }
    if (!(event & MENUE_EVENT_KLICK) || eigenes() < 0) return;
    switch (i->nummer) {
    case TRAINING_AUTOMATIK:
        // The switch lives in the manager's stored button state, so it is read there and written
        // back inverted.
        Manager_Icon_Button_An_Aus(eigenes(), TRAINING_AUTOMATIK, Manager_Icon_Button_Lesen(eigenes(), TRAINING_AUTOMATIK) ? 0 : 1);
        Msg_Debug("Training: Automatik %d", Manager_Icon_Button_Lesen(eigenes(), TRAINING_AUTOMATIK));
        break;
    case TRAINING_SITZUNG: Spieler_Training_Screen_Sitzung(); break;
    case TRAINING_TALENTE:
        if (Buero_Spieler_Gueltig(ausgewaehlt)) Spieler_Talente_Screen_Oeffnen(ausgewaehlt, TALENTE_MODUS_EIGENER_CLUB);
        break;
    case TRAINING_BILD: {
        const int p = ausgewaehlt, a = fenster[1];
        if (!Buero_Spieler_Gueltig(p) || a < 0) return;
        const int l = Attribute_Get_Lernattribut(p);
        // Clicking the attribute he already learns needs no question.
        if (a == l) return;
        // Nothing is being learned, so no points can be lost and no question is asked; only the
        // training money is cleared.
        if (l < 0) {
            Spieler_Wert(SP_TRAININGSGELD, p, 0, WRITE);
            return;
        }
        // The order, player and then old attribute, must match what lernen_wechseln reads.
        int werte[2] = {p, l};
        Menue_Meldung_Anzeigen(2, eigenes(),
                               Msg_Format("^c%05d%s^l%s^tl0160:  %s^l%s^tl0160:  %s", WEISS, text(T_FRAGE), text(T_FRAGE + 1),
                                          attribut_name(l), text(T_FRAGE + 2), attribut_name(a)),
                               text(T_JA), text(T_NEIN), lernen_wechseln, lernen_behalten, 2, werte, 0, nullptr);
        break;
    }
    default: break;
    }
}

void Spieler_Training_Screen_Bild_Zeichnen(Screen_Icon*, int, int, int)
{
    const int p = ausgewaehlt;
    if (!Buero_Spieler_Gueltig(p)) return;
    // Drawing can change the window: if the middle attribute is no longer trainable, it is worked
    // out again first. It may be empty afterwards, hence the second test below.
    if (fenster[1] >= 0 && !trainierbar(p, fenster[1])) Spieler_Training_Screen_Auswahl(p, 0);
    if (fenster[1] >= 0) Spielerzeile_Bild(ATTRIBUTBILD_TRAINING + fenster[1], 647, 264);
}

void Spieler_Training_Screen_Zeichnen(Screen_Icon*, int, int, int)
{
    // The pop-up chose another player: he becomes the selected one.
    const int pop = Attribut_Popup_Spieler();
    // The pop-up's player is compared at each draw, so the rows and the window follow it without a
    // call from the pop-up. If he has no row here, the choice stays.
    if (pop >= 0 && pop != ausgewaehlt) {
        angefangen_zuruecksetzen(ausgewaehlt);
        int zeile_neu = -1;
        for (int i = 0; i < TRAINING_ZEILEN; ++i)
            if (zeile(i).wert1 == pop) zeile_neu = i;
        if (zeile_neu >= 0) {
            auswaehlen(zeile_neu);
            Spieler_Training_Screen_Auswahl(pop, 0);
        }
    }
    const int p = ausgewaehlt;
    if (!Buero_Spieler_Gueltig(p) || !Screen_Rastport) return;
    Gesicht_Zeichnen(p, eigenes(), Screen_Rastport, 512, 102, 85, 100);
    Spielerzeile_Bild(Spielerzeile_Typ_Bild(p, TYPBILD_ZEILE), 603, 168);
    Spielerzeile_Text(15, 600, 179, "^c%05d^fb0006^tz0014%d^fe", WEISS, Spieler_Wert(SP_RUECKENNUMMER, p, 0, READ));
    Spielerzeile_Text(9, 600, 181, "^c%05d^tz0045%s", Spielerzeile_Typ_Farbe(p), Spielerzeile_Typ_Kurzname(p));
    Spielerzeile_Text(9, 668, 181, "^c%05d%s", WEISS, Font_Name_Ohne_Codes(Spieler_String(SP_NACHNAME, p, nullptr, READ)));
    // Units left in this round: with 3 per round and 1 used, it shows 2.
    Spielerzeile_Text(9, 610, 198, "^c%05d%s  %d", WEISS, text(T_EINHEITEN),
                      Global_Parameter.trainings_einheiten_pro_runde - Spieler_Wert(SP_ATTRIBUT_TRAININGS, p, 0, READ));
    const int l = Attribute_Get_Lernattribut(p);
    // The lower panel shows the learning attribute if there is one, while the upper part always
    // describes the window's middle, so the two can show different costs.
    const int a = l >= 0 ? l : fenster[1];
    const char* kosten = attribut_ok(a) ? Bank_Geld_Zu_Text(static_cast<float>(Global_Get_Attribut_Trainingskosten(a, p)), eigenes(), -1) : "";
    if (attribut_ok(a)) {
        const int v = wert(p, a);
        Spielerzeile_Bild(ATTRIBUTBILD_GROSS + a, 518, 429);
        Spielerzeile_Text(9, 515, 422, "^c%05d%s", WEISS, attribut_name(a));
        // Values of 1 and 2 are shown as 0 points.
        Spielerzeile_Text(9, 648, 440, "^c%05d%d %s", WEISS, v > 2 ? v : 0, text(T_ANZAHL));
        Spielerzeile_Text(9, 630, 486, "^c%05d%s %d", WEISS, text(T_SCHWELLE), schwelle(a));
        Spielerzeile_Text(14, 650, 553, "^c%05d^tz0001%s %s", WEISS, text(T_KOSTEN), kosten);
        if (l >= 0) {
            // Without the test a threshold of 0 would be used as a divisor.
            const int prozent = schwelle(l) > 0 ? Util_Percent(static_cast<float>(v), static_cast<float>(schwelle(l))) : 0;
            // The bar is 182 pixels wide: 50 percent gives 91, and anything above 99 gives the
            // full width.
            const int w = prozent > 99 ? 182 : Util_Round(static_cast<float>(prozent) * 182.0f / 100.0f);
            Spielerzeile_Bild(28259, 592, 452);
            // The second picture is cut at w and drawn w pixels further right, so both pictures
            // stay aligned and the border between them marks the progress.
            Spielerzeile_Bild_Teil(28260, w, 0, -1, -1, 592 + w, 452);
        }
    }
    // The two neighbours are drawn translucent here; the middle picture comes from the picture
    // button's own draw handler.
    if (fenster[0] >= 0) Spielerzeile_Bild_Durchscheinend(ATTRIBUTBILD_TRAINING + fenster[0], 580, 264, 40);
    if (fenster[2] >= 0) Spielerzeile_Bild_Durchscheinend(ATTRIBUTBILD_TRAINING + fenster[2], 710, 264, 40);
    if (fenster[1] >= 0) {
        const char* k = Bank_Geld_Zu_Text(static_cast<float>(Global_Get_Attribut_Trainingskosten(fenster[1], p)), eigenes(), -1);
        Spielerzeile_Text(9, 680, 253, "^c%05d^tz0001%s", WEISS, attribut_name(fenster[1]));
        Spielerzeile_Text(9, 580, 348, "^c%05d^tr0089%s ^tz0100/ ^tr0177%d %s", WEISS, k, schwelle(fenster[1]), text(T_ANZAHL));
    } else {
        Spielerzeile_Text(9, 680, 348, "^c%05d^tz0001%s", WEISS, text(T_KEIN_ATTRIBUT));
    }
}

void Spieler_Training_Screen_Zeile_Zeichnen(Screen_Icon* z, int x, int y, int)
{
    if (!z || !Buero_Spieler_Gueltig(z->wert1)) return;
    const int p = z->wert1;
    const bool an = z->wert2 == 1;
    // Falls back to the row spacing when the icon has no height yet, because the text positions
    // below count from the row's bottom.
    const int h = z->hoehe > 0 ? z->hoehe : 17;
    const int l = Attribute_Get_Lernattribut(p);
    const int trainings = Spieler_Wert(SP_ATTRIBUT_TRAININGS, p, 0, READ);
    // The backgrounds come first so that pictures and text lie on top. An unavailable player gets
    // the full-row picture instead of the training block.
    if (Spieler_Wert(SP_STATUS, p, 0, READ) & SP_STATUS_NICHT_VERFUEGBAR) {
        Spielerzeile_Bild_Durchscheinend(28255, x + 1, y, 35);
    } else if (trainings > 0 || l >= 0) {
        // The colour tells the sessions of this round apart: two or more, one, or none while he is
        // learning something.
        const int farbe = trainings >= 2 ? 50055 : trainings == 1 ? 52743 : 20051;
        block_durchscheinend(x + 392, y + 2, farbe, 39);
        // Without a learning attribute the bar's second picture is drawn whole; with one, the bar
        // is drawn at the end of this method.
        if (l < 0) Spielerzeile_Bild(28262, 434, y + 6);
    }
    if (Menue_Get_Maus_Icon() == z) Spielerzeile_Bild_Pulsierend(28258, x, y);
    Spielerzeile_Bild(Spielerzeile_Typ_Bild(p, TYPBILD_ZEILE), x + 1, y);
    Spielerzeile_Text(15, x - 2, y + h - 5, "^c%05d^fb0006^tz0014%d^fe", WEISS, Spieler_Wert(SP_RUECKENNUMMER, p, 0, READ));
    Spielerzeile_Text(9, x - 4, y + h - 4, "^c%05d^tz0045%s", Spielerzeile_Typ_Farbe(p), Spielerzeile_Typ_Kurzname(p));
    char name[64], kurz[64];
    // The name is copied into a local buffer, then shortened to a width of 100 in font 9 so that
    // it does not run into the next column.
    IO_Copy_String(name, Font_Name_Ohne_Codes(Spieler_String(SP_VOLLNAME, p, nullptr, READ)), sizeof name);
    Util_Text_Einpassen(name, kurz, sizeof kurz, 9, 100);
    Spielerzeile_Text(9, x + 2, y + 12, "^c%05d^tl0059%s^tr0280%d", WEISS, kurz, Spieler_Wert(SP_REST_EINSAETZE, p, 0, READ));
    Global_Zeichne_Spieler_Sterne(p, an ? 1 : 0, 170, y, 0, 1);
    Spielerzeile_Aktive_Attribute(p, 305, y + 1, 20, an);
    if (l >= 0) {
        const int v = wert(p, l);
        // A value of 1 means merely picked, so no picture appears until training has raised it.
        if (v > 1) Spielerzeile_Bild((an ? ATTRIBUTBILD_KLEIN_AN : ATTRIBUTBILD_KLEIN) + l, 376, y + 1);
        // Limited to 99, so the row does not show 100 percent while he is still learning. With 24
        // of 40 points it shows 60, and the bar is cut at 18 of its 30 pixels.
        const int prozent = v <= 2 || schwelle(l) <= 0 ? 0
                                                        : std::clamp(Util_Percent(static_cast<float>(v), static_cast<float>(schwelle(l))), 0, 99);
        Spielerzeile_Text(9, 430, y + 12, "^c%05d^tr0002%d%%", WEISS, prozent);
        const int c = prozent >= 100 ? 30 : Util_Round(static_cast<float>(prozent) * 30.0f / 100.0f);
        Spielerzeile_Bild(28261, 434, y + 6);
        Spielerzeile_Bild_Teil(28262, c, 0, -1, -1, 434 + c, y + 6);
    }
}

const char* Spieler_Training_Screen_Tooltip(Screen_Icon* i)
{
    if (!i) return nullptr;
    const int x = App_Mouse_X(), y = App_Mouse_Y();
    if (i->nummer == TRAINING_HINTERGRUND) {
        if (y < 97 || y > 110 || x < 12 || x > 462) return nullptr;
        // Right-hand edges of the eight headings, tested from left to right. At x = 200 the first
        // edge not passed is 250, so k is 3 and text 19 is shown; the last two columns use the
        // other text group.
        static constexpr int GRENZE[8] = {30, 64, 165, 250, 294, 353, 403, 462};
        for (int k = 0; k < 8; ++k)
            if (x <= GRENZE[k]) return k < 6 ? Screen_Text(TEXT_EINSETZEN_1_SCREEN, 16 + k) : pavo(k == 6 ? PAVO_LERNT : PAVO_FORTSCHRITT);
        return nullptr;
    }
    // From here on the icon is taken to be a row, whose wert1 is its player; an empty row has no
    // tooltip.
    const int p = i->wert1;
    if (!Buero_Spieler_Gueltig(p)) return nullptr;
    if (x >= 302 && x <= 361) {
        // Three active attributes side by side: 302..321 is place 0, 322..343 place 1 and 344..361
        // place 2.
        const int platz = x <= 321 ? 0 : x <= 343 ? 1 : 2;
        return Global_Get_Aktives_Attribut_Name(p, platz);
    }
    // The learning attribute's small picture, drawn at x = 376; without such an attribute there is
    // no tooltip.
    if (x >= 372 && x <= 393) {
        const int l = Attribute_Get_Lernattribut(p);
        return l >= 0 ? attribut_name(l) : nullptr;
    }
    // Everywhere else in the row the general player tooltip answers, told by the flags which extra
    // details to include.
    return Spielerzeile_Tooltip(p, eigenes(), 97,
                                SPIELERZEILE_TIP_ERLOES | SPIELERZEILE_TIP_GELD | SPIELERZEILE_TIP_LERNEN);
}
