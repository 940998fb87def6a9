/*
 * Fills static icon tables once and lays them out again from the club data after a change of the
 * line-up or of the club on show. A plate carries its player in wert1 and his club in wert2; the
 * event handlers read these, change the line-up through the club functions and end in
 * E2_Screen_Anordnen, which makes the change visible. Which plate is chosen and whether the
 * opponent is shown live in the manager's button states, not in variables here. Drawing the plates
 * also tells the club code, through Aufstellung_Ziehen, what a drag in progress would do.
 */
#include "screens/einsetzen_2.h"

#include "club/attribut.h"
#include "club/aufstellung.h"
#include "club/autoaufstellung.h"
#include "club/global.h"
#include "club/manager.h"
#include "club/spieler.h"
#include "club/team.h"
#include "club/teamspieler.h"
#include "gfx/font_printf.h"
#include "gfx/gfx.h"
#include "menu/menue.h"
#include "menu/menue_icon.h"
#include "menu/menue_input.h"
#include "menu/menue_refresh.h"
#include "menu/texte.h"
#include "net/net.h"
#include "platform/msg.h"
#include "platform/util.h"
#include "platform/w32_win.h"
#include "screens/attribut_popup.h"
#include "screens/buero.h"
#include "screens/einsetzen_1.h"
#include "screens/spieler_info.h"
#include "screens/spielerzeile.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

constexpr int WEISS = 0xFFFF;
constexpr int GEGNER_FARBE = 0xFEAC;
constexpr int FEHLT_FARBE = 0xFAA0;
constexpr int PLAKETTEN = 11;
// Three diagrams of eleven points; the bound for the numbers that start at E2_ERSTER_PUNKT.
constexpr int PUNKTE = 33;

// Entries of the screen's texts.
enum {
    T_ZU_AUFSTELLUNG = 1,
    T_EIGENES_TEAM = 2,
    T_ZURUECKSETZEN = 3,
    T_TIP_GEGNER = 51,
    T_TIP_FORMATION = 52,
    T_GEGNER = 56,
};
// Entries of the line-up screen's texts.
constexpr int E1_SPIEL = 42, E1_SPIELE = 43;

// The icon tables down to knoepfe hold one record more than they have icons, which ende() leaves
// at its defaults.
Screen_Icon feld[2];
Screen_Icon formationen[4];
Screen_Icon plaketten[PLAKETTEN + 1];
Screen_Icon punkte[3][12];
Screen_Icon knoepfe[4];
Icon_Text_Eintrag knopf_texte[3];
Icon_Raster raster[2];
Move_Struktur move;
bool gebaut = false;

const char* text(int sektion, int n)
{
    return Screen_Text(sektion, n);
}
const char* e2(int n) { return text(TEXT_EINSETZEN_2_SCREEN, n); }

using buero::eigenes;
int gegner() { return Team_Globale.gegner; }
// An invalid player reads as 0. For verfuegbar() this means that -1 counts as available, so
// callers must check the player himself as well.
int wert(int code, int p) { return Buero_Spieler_Gueltig(p) ? Spieler_Wert(code, p, 0, READ) : 0; }
bool verfuegbar(int p) { return (static_cast<uint32_t>(wert(SP_STATUS, p)) & SP_STATUS_NICHT_VERFUEGBAR) == 0; }
bool an(int icon) { return eigenes() >= 0 && Manager_Icon_Button_Lesen(eigenes(), icon) != 0; }
void setzen(int icon, int w) { Manager_Icon_Button_An_Aus(eigenes(), icon, w); }
// Either screen's toggle is enough, but without an opponent the answer is false even if a toggle
// is still set.
bool gegner_gezeigt() { return gegner() >= 0 && (an(E1_GEGNER) || an(E2_GEGNER)); }

// Tests the address and not the icon number; the end record at plaketten[PLAKETTEN] does not count
// as a plate.
bool ist_plakette(const Screen_Icon* i) { return i && i >= &plaketten[0] && i < &plaketten[PLAKETTEN]; }
bool ist_feld(const Screen_Icon* i) { return i == &feld[0]; }
// Takes the icon number, not an index: E2_GEGNER gives 2496 - 2495 = 1. Other numbers than those
// of the three buttons would leave the table.
Screen_Icon& knopf(int nummer) { return knoepfe[nummer - E2_ZU_AUFSTELLUNG]; }

Screen_Icon* gezogen()
{
    Screen_Icon* g = Menue_Get_Drag_Icon();
    return ist_plakette(g) ? g : nullptr;
}

void icon_bauen(Screen_Icon& i, int nummer, int bild, uint32_t flags, uint32_t status, int x, int y, int prio)
{
    i = Menue_Icon_Neu(nummer, bild, flags, status, x, y, prio);
}

// A record at its defaults ends a table.
void ende(Screen_Icon& i) { i = Screen_Icon{}; }

void bauen()
{
    // Both E2_Screen_Oeffnen and E2_Screen_Anordnen call this, so whichever comes first fills the
    // tables. Later calls must not refill them, or the players and positions set since then would
    // be lost.
    if (gebaut) return;
    gebaut = true;
    icon_bauen(feld[0], E2_FELD, 24076, ICON_FLAG_STANDARD, ICON_TRANSPARENT, 3, 86, 2);
    feld[0].event_handler = E2_Screen_Spielfeld_Ereignis;
    feld[0].draw_handler = E2_Screen_Titel_Zeichnen;
    ende(feld[1]);
    for (int k = 0; k < 3; ++k) {
        Screen_Icon& i = formationen[k];
        icon_bauen(i, E2_FORMATION + k, 24073 + k, ICON_FLAG_STANDARD, ICON_TOGGLE | ICON_TRANSPARENT, 22, 90 + 140 * k, 3);
        i.bild_an = 24072;
        i.event_handler = E2_Screen_Formation_Waehlen;
        i.tooltip_callback = E2_Screen_Tooltip;
    }
    ende(formationen[3]);

    // The first entry holds ten rows of seven cells from 149,119, the second the single goal cell
    // at 419,469. That is column 3 one row further down: 149 + 90 x 3 = 419 and 119 + 35 x 10 =
    // 469.
    raster[0] = {7, 10, 149, 119, 89, 35, 1, 0, &raster[1]};
    raster[1] = {1, 1, 419, 469, 89, 35, 0, 0, nullptr};
    move = Menue_Move_Gruppe_0(MOVE_SICHTBAR | MOVE_ZEICHNEN | MOVE_BEWEGUNG_MELDEN, E2_Screen_Spieler_Ablegen, 0, 0, 800, 600);
    for (int k = 0; k < PLAKETTEN; ++k) {
        Screen_Icon& i = plaketten[k];
        icon_bauen(i, E2_ERSTE_PLAKETTE + k, -1, ICON_FLAG_RECHTSKLICK | ICON_FLAG_ZIEHBAR | ICON_FLAG_STANDARD,
                   ICON_TRANSPARENT, 149, 119, 3);
        Buero_Ziehbar(i, 90, 35, E2_Screen_Spieler_Ereignis, E2_Screen_Spieler_Zeichnen, &raster[0], &move);
        i.farbe = WEISS;
        i.tooltip_callback = E2_Screen_Tooltip;
    }
    ende(plaketten[PLAKETTEN]);
    for (int k = 0; k < 3; ++k) {
        for (int i = 0; i < PLAKETTEN; ++i) {
            Screen_Icon& p = punkte[k][i];
            // The number encodes formation and slot: formation 2, slot 4 is 2462 + 22 + 4 = 2488.
            // E2_Screen_Formation_Waehlen divides by 11 to get the formation back.
            icon_bauen(p, E2_ERSTER_PUNKT + 11 * k + i, 24098, ICON_FLAG_STANDARD, ICON_TRANSPARENT, 28, 95, 4);
            p.breite = 12;
            p.hoehe = 10;
            p.event_handler = E2_Screen_Formation_Waehlen;
            p.tooltip_callback = E2_Screen_Tooltip;
        }
        ende(punkte[k][PLAKETTEN]);
    }
    static constexpr int KNOPF[3][2] = {{24069, 24066}, {24070, 24067}, {24071, 24068}};
    for (int k = 0; k < 3; ++k) {
        Screen_Icon& i = knoepfe[k];
        icon_bauen(i, E2_ZU_AUFSTELLUNG + k, KNOPF[k][0], ICON_FLAG_STANDARD | ICON_FLAG_TEXTE, ICON_GEDRUECKT_BILD,
                   16 + 150 * k, 518, 5);
        i.bild_gedrueckt = KNOPF[k][1];
        // The icon points to the static entry, so gegner_zeigen() can change the label later by
        // setting the entry's text alone.
        i.extra = &knopf_texte[k];
        E1_Screen_Knopf_Text(&knopf_texte[k]);
    }
    knoepfe[0].event_handler = E2_Screen_Zu_Aufstellung;
    knoepfe[1].event_handler = E2_Screen_Gegner_Knopf;
    knoepfe[1].draw_handler = E2_Screen_Gegner_Knopf_Zeichnen;
    knoepfe[2].event_handler = E2_Screen_Formation_Zuruecksetzen;
    ende(knoepfe[3]);
}

void auswahl_loeschen()
{
    // A mark belongs to the plate number, that is to the slot and not to the player. It has to go
    // when other players may take the slots, or it would pass to someone else.
    for (int k = 0; k < PLAKETTEN; ++k) setzen(plaketten[k].nummer, 0);
}

int erste_wahl()
{
    // With several plates marked the lowest slot wins; a marked plate without a player is passed
    // over.
    for (int k = 0; k < PLAKETTEN; ++k)
        if (plaketten[k].wert1 >= 0 && an(plaketten[k].nummer)) return k;
    return -1;
}

// The diagram picture of a row class or type: goal or keeper, defence, midfield, attack.
int punkt_bild(int klasse)
{
    static constexpr int BILD[4] = {24101, 24099, 24098, 24100};
    // The clamp keeps a class outside 0..3 within the table.
    return BILD[std::clamp(klasse, 0, 3)];
}

void gegner_zeigen(bool ja)
{
    // The label names the club the next press leads to, so it is the opposite of what is on show.
    knopf_texte[1].text = ja ? e2(T_EIGENES_TEAM) : e2(T_GEGNER);
    if (ja)
        knopf(E2_ZURUECKSETZEN).status |= ICON_DEAKTIVIERT;
    else
        knopf(E2_ZURUECKSETZEN).status &= ~ICON_DEAKTIVIERT;
    // Both toggles are kept equal, so this screen and the line-up screen agree on which club is
    // shown.
    setzen(E1_GEGNER, ja ? 1 : 0);
    setzen(E2_GEGNER, ja ? 1 : 0);
}

void protokoll(const char* anlass) { E1_Screen_Aufstellung_Protokollieren(eigenes(), anlass); }

// While a plate is dragged, the club's deduction is the one the move would give.
void ziehen_melden()
{
    // Cleared first, so that without a drag, or with the pointer outside plates and grid, nothing
    // of an earlier position remains.
    Aufstellung_Ziehen = Aufstellung_Ziehen_Struct{};
    Screen_Icon* g = gezogen();
    if (!g) return;
    Aufstellung_Ziehen.gezogener_spieler = g->wert1;
    Screen_Icon* u = Menue_Get_Maus_Icon();
    if (ist_plakette(u) && u != g) {
        Aufstellung_Ziehen.spieler_unter_zeiger = u->wert1;
    } else if (E2_Screen_Maus_Im_Raster()) {
        // The row comes from the dragged plate's position, not from the pointer; the column is
        // worked out too but not needed here.
        int x = 0, y = 0;
        Menue_Get_Drag_Position(&x, &y);
        E2_Screen_Position_In_Raster(&x, &y);
        Aufstellung_Ziehen.zeile_unter_zeiger = y;
    }
}

} // namespace

void E2_Screen_Oeffnen()
{
    bauen();
    const int own = eigenes();
    if (own < 0) return;
    // Opened from the menu, also while it is open and shows the opponent, the screen shows
    // the own club; only the switch from the line-up keeps the club shown there.
    const bool offen = Menue_Screen_Icon_Ist_Vorhanden(E2_FORMATION);
    // Has to be read before E1_Screen_Gegner_Vergessen runs, as it is compared below with the
    // state after it.
    const bool gegner_vorher = offen && gegner_gezeigt();
    if (!E1_Screen_Zwillingswechsel()) E1_Screen_Gegner_Vergessen();
    const bool zeig_gegner = gegner_gezeigt();
    gegner_zeigen(zeig_gegner);
    if (zeig_gegner && !Netzwerk_Ist_Client()) Check_Und_Set_Aa(gegner());
    if (offen) {
        // An open screen keeps its icons and is laid out afresh only when it falls back from the
        // opponent to the own club. Adding the tables again is left to the path for a closed
        // screen.
        if (gegner_vorher && !zeig_gegner) E2_Screen_Anordnen(own);
        return;
    }
    Menue_Screen_Bereich_Loeschen(4, 0, 0, 799, 565);
    Gfx_Textcache_Leeren();
    knopf_texte[0].text = e2(T_ZU_AUFSTELLUNG);
    knopf_texte[2].text = e2(T_ZURUECKSETZEN);
    Aufstellung_Ziehen = Aufstellung_Ziehen_Struct{};
    // Players, positions and hidden marks are settled before the tables go on the screen.
    E2_Screen_Anordnen(E2_Screen_Gezeigtes_Team());
    Menue_Screen_Icon_Liste_Hinzufuegen(feld);
    Menue_Screen_Icon_Liste_Hinzufuegen(formationen);
    Menue_Screen_Icon_Liste_Hinzufuegen(plaketten);
    for (auto& d : punkte) Menue_Screen_Icon_Liste_Hinzufuegen(d);
    Menue_Screen_Icon_Liste_Hinzufuegen(knoepfe);
}

int E2_Screen_Gezeigtes_Team() { return gegner_gezeigt() ? gegner() : eigenes(); }

// Rebuilds everything that depends on the club: formation buttons, toggles, plates and diagram
// points. It reads the stored slots, rows and columns anew, so handlers call it after their change
// and not before. A negative club, or no own club, leaves the screen as it is.
void E2_Screen_Anordnen(int team)
{
    bauen();
    const int own = eigenes();
    if (team < 0 || own < 0) return;
    const bool eigen = team == own;
    const int f = Aufstellung_Aktive_Formation(team);
    static constexpr int KNOEPFE[3] = {E2_FORMATION, E2_FORMATION + 1, E2_FORMATION + 2};
    // For the opponent the middle button is lit whatever his formation is, because his only
    // diagram is drawn in the middle block; the other two buttons are disabled.
    Manager_Icon_Togglebutton_An_Aus(own, 3, eigen ? E2_FORMATION + f : E2_FORMATION + 1, KNOEPFE);
    for (int k = 0; k < 3; ++k) {
        if (eigen || k == 1)
            formationen[k].status &= ~ICON_DEAKTIVIERT;
        else
            formationen[k].status |= ICON_DEAKTIVIERT;
    }
    gegner_zeigen(!eigen);
    // Only the own club's plates can be dragged, which keeps the opponent's view read-only on this
    // path.
    for (int k = 0; k < PLAKETTEN; ++k)
        plaketten[k].flags = eigen ? plaketten[k].flags | ICON_FLAG_ZIEHBAR : plaketten[k].flags & ~ICON_FLAG_ZIEHBAR;

    int liste[MAX_SPIELER_PRO_TEAM];
    const int n = std::clamp(Teamspieler_Ins_Array(team, liste, MAX_SPIELER_PRO_TEAM, 0), 0, MAX_SPIELER_PRO_TEAM);
    // After sorting, the index in the list is taken as the slot: the first eleven fill the plates
    // and also pick their column in the formation table. Equal slots keep the order of the squad
    // list.
    std::stable_sort(liste, liste + n, [](int a, int b) {
        return wert(SP_AUFSTELLUNGSPLATZ, a) < wert(SP_AUFSTELLUNGSPLATZ, b);
    });
    for (int k = 0; k < PLAKETTEN; ++k) {
        Screen_Icon& i = plaketten[k];
        i.wert1 = k < n ? liste[k] : -1;
        i.wert2 = team;
        i.breite = 90;
        i.hoehe = 35;
        i.farbe = WEISS;
        // An unavailable starter of the own club has no plate to show or to choose.
        if (i.wert1 < 0 || (eigen && !verfuegbar(i.wert1))) {
            i.status |= ICON_VERSTECKT;
            continue;
        }
        i.status &= ~ICON_VERSTECKT;
        const int c = wert(SP_RASTER_SPALTE, i.wert1), r = wert(SP_RASTER_ZEILE, i.wert1);
        // Own row 0 is at the bottom, the opponent's at the top and his columns run from the
        // right. Column 0, row 1 is 149,434 for the own club and 688,154 for the opponent.
        i.x = static_cast<int16_t>(eigen ? 149 + 90 * c : 688 - 90 * c);
        i.y = static_cast<int16_t>(eigen ? 469 - 35 * r : 119 + 35 * r);
    }

    // Each formation has eleven columns followed by eleven rows. Without a table the zeros stay,
    // which puts the points in column 0 of row 0.
    int16_t tabelle[TEAM_FORMATIONEN][22] = {};
    if (const void* t = Team_Zeiger(TEAM_FORMATIONSTABELLE, team, nullptr, READ)) std::memcpy(tabelle, t, sizeof tabelle);
    for (int k = 0; k < 3; ++k)
        for (int i = 0; i < PLAKETTEN; ++i) {
            Screen_Icon& pt = punkte[k][i];
            const int p = i < n ? liste[i] : -1;
            // The opponent's active formation is used for each block, but only block 1 gets
            // pictures.
            const int form = eigen ? k : f;
            const int c = tabelle[form][i], r = tabelle[form][11 + i];
            int bild = -1;
            // A point without a valid, available player stays at -1 and is hidden. The own
            // inactive formations colour a point by the row it stands in, the active one and the
            // opponent's by the type of the player in that slot.
            if ((eigen || k == 1) && Buero_Spieler_Gueltig(p) && verfuegbar(p))
                bild = (eigen && k != f) ? punkt_bild(Aufstellung_Zeilen_Klasse(r)) : punkt_bild(Spielerzeile_Typ(p));
            if (bild < 0) {
                pt.status |= ICON_VERSTECKT;
                continue;
            }
            pt.status &= ~ICON_VERSTECKT;
            pt.bild = bild;
            // Widens the gaps beside the middle column. Own columns 2, 3 and 4 lie at 49, 62 and
            // 74, while other neighbours are 11 pixels apart. For the opponent the order is turned
            // round: his column 0 is at 96, where the own column 6 is.
            const int t = c <= 2 ? 1 : c == 3 ? -1 : -2;
            if (eigen) {
                pt.x = static_cast<int16_t>(28 + 11 * c - t);
                pt.y = static_cast<int16_t>(140 * k + (r == 0 ? 212 : 215 - 12 * r));
            } else if (r == 0) {
                pt.x = static_cast<int16_t>(28 + 11 * c);
                pt.y = 235;
            } else {
                pt.x = static_cast<int16_t>(95 - 11 * c + t);
                pt.y = static_cast<int16_t>(232 + 12 * r);
            }
        }
}

void E2_Screen_Position_In_Raster(int* x, int* y)
{
    if (!x || !y) return;
    // The limits keep the column in 0..6 and the row in 0..10. For x 300, y 480 the column is 151
    // / 90 = 1 and the row 23 / 35 = 0, which becomes 1 because only column 3 has a goal cell. The
    // top left corner of a laid-out own plate gives back exactly its own cell, which drawing and
    // dropping rely on.
    const int px = std::max(*x, 150), py = std::max(*y, 119);
    const int spalte = (px < 777 ? px - 149 : 627) / 90;
    int zeile = (503 - std::min(py, 501)) / 35;
    if (zeile == 0 && spalte != 3) zeile = 1;
    *x = spalte;
    *y = zeile;
}

bool E2_Screen_Maus_Im_Raster()
{
    const int x = App_Mouse_X(), y = App_Mouse_Y();
    // The goal row starts at y 469, so a pointer over the goal is outside here; the drop handler
    // has its own, lower limit of 502.
    return x >= 149 && x <= 777 && y >= 119 && y <= 467;
}

int E2_Screen_Positionsabzug(int spieler, int zeile) { return Aufstellung_Positionsabzug(spieler, zeile, false); }

// ---- drawing ---------------------------------------------------------------------------

void E2_Screen_Titel_Zeichnen(Screen_Icon*, int, int, int)
{
    const int team = E2_Screen_Gezeigtes_Team();
    if (team < 0 || !Screen_Rastport) return;
    Gfx_Text_Schatten_Printf(Screen_Rastport, Util_Get_Font(14), "^c%05d^tl0152%s", 0, 106,
                             team == eigenes() ? WEISS : GEGNER_FARBE, Team_String(TEAM_NAME_LAND, team, nullptr, READ));
}

void E2_Screen_Spieler_Zeichnen(Screen_Icon* icon, int x, int y, int flag)
{
    if (!ist_plakette(icon) || !Buero_Spieler_Gueltig(icon->wert1)) return;
    const bool eigen = icon->wert2 == eigenes();
    if (eigen && !verfuegbar(icon->wert1)) return;
    Screen_Icon* g = gezogen();
    Screen_Icon* u = Menue_Get_Maus_Icon();
    // Work for the whole screen hangs on the plate of slot 0, so that it is done once and not by
    // all eleven plates.
    if (icon == &plaketten[0] && !flag) {
        Screen_Icon* h = Menue_Get_Maus_Icon();
        // Over a plate the popup is left alone here, since the right click handler of the plate
        // closes it.
        if ((W32_Win_Mouse_Buttons() & 2) && !ist_plakette(h)) Attribut_Popup_Schliessen();
        const int popup = Attribut_Popup_Spieler();
        // While the popup is open the choice follows its player, and any other mark is cleared
        // again at each pass.
        if (popup >= 0) {
            auswahl_loeschen();
            for (int k = 0; k < PLAKETTEN; ++k)
                if (plaketten[k].wert1 == popup) setzen(plaketten[k].nummer, 1);
        }
        ziehen_melden();
    }
    const bool ueber_anderer = ist_plakette(u) && u != g && u->wert1 >= 0 && verfuegbar(u->wert1);
    int p = icon->wert1;
    // During a drag over another plate, the dragged plate's own place shows the player who would
    // come there, as a preview of the swap.
    if (!flag && g == icon && ueber_anderer) p = u->wert1;
    int zeile = wert(SP_RASTER_ZEILE, p);
    // The own club's row is taken from where the plate is being drawn, so the lost stars change
    // while it is dragged. The opponent's plates are mirrored and would give a wrong row, so his
    // stored one is used.
    if (eigen) {
        int cx = x, cy = y;
        E2_Screen_Position_In_Raster(&cx, &cy);
        zeile = cy;
    }
    const int staerke = wert(SP_HALBSTERN_STAERKE, p);
    const int abzug = E2_Screen_Positionsabzug(p, zeile);
    const bool hell = flag || u == icon || an(icon->nummer) || g == icon;
    Spielerzeile_Bild(24077, x, y);
    static constexpr int TYP[2][4] = {{24082, 24080, 24079, 24081}, {24086, 24084, 24083, 24085}};
    Spielerzeile_Bild(TYP[hell ? 1 : 0][Spielerzeile_Typ(p)], x + 3, y + 3);
    if ((!g && u == icon) || (g == icon && ueber_anderer)) Spielerzeile_Bild_Pulsierend(24078, x, y + 1);

    const int farbe = verfuegbar(p) ? WEISS : FEHLT_FARBE;
    const int nummer = wert(SP_RUECKENNUMMER, p);
    Spielerzeile_Text(9, nummer >= 10 && nummer <= 19 ? x + 2 : x + 4, y + 13, "^c%05d^tl0000^fb0008%d^fe", farbe, nummer);
    // A name shortened on its card stays apart from the other names of the squad.
    std::string kader[MAX_SPIELER_PRO_TEAM];
    // The pointers refer to the copies in kader, which must stay alive and unchanged until the
    // name has been fitted.
    const char* namen[MAX_SPIELER_PRO_TEAM];
    int liste[MAX_SPIELER_PRO_TEAM];
    const int n = std::clamp(Teamspieler_Ins_Array(icon->wert2, liste, MAX_SPIELER_PRO_TEAM, 0), 0, MAX_SPIELER_PRO_TEAM);
    for (int k = 0; k < n; ++k) {
        kader[k] = Font_Name_Ohne_Codes(Spieler_String(SP_NACHNAME, liste[k], nullptr, READ));
        namen[k] = kader[k].c_str();
    }
    char name[64];
    Util_Name_Einpassen(Font_Name_Ohne_Codes(Spieler_String(SP_NACHNAME, p, nullptr, READ)), namen, n, name, sizeof name,
                        9, 65);
    Spielerzeile_Text(9, x + 4, y + 13, "^c%05d^tr0082%s", farbe, name);

    // Stars of 7 pixels: the ones his place costs him drawn as lost.
    const int rest = staerke - abzug;
    for (int k = 0; k < staerke / 2; ++k) {
        int bild = 24091;
        if (abzug > 0) bild = k < rest / 2 ? 24091 : (k == rest / 2 && rest > 0 && rest % 2 != 0) ? 24092 : 24094;
        Spielerzeile_Bild(bild, x + 2 + 7 * k, y + 22);
    }
    // An odd strength ends in a half star, and any deduction takes that half first: strength 7
    // less 1 leaves three full stars.
    if (staerke % 2 != 0) Spielerzeile_Bild(abzug > 0 ? 24096 : 24090, x + 2 + 7 * (staerke / 2), y + 22);
    int aktive[3] = {-1, -1, -1};
    Attribute_Get_Attribute(p, aktive, 3, 0);
    for (int k = 0; k < 3; ++k)
        if (aktive[k] >= 0) Spielerzeile_Bild(ATTRIBUTBILD_WINZIG + aktive[k], x + 43 + 14 * k, y + 18);
}

void E2_Screen_Gegner_Knopf_Zeichnen(Screen_Icon* icon, int, int, int)
{
    // The layout is redone from within drawing, and only when the call reports a change; otherwise
    // each frame would lay out the whole screen.
    if (!E1_Screen_Gegner_Knopf_Folgen(icon)) return;
    Gfx_Textcache_Leeren();
    E2_Screen_Anordnen(E2_Screen_Gezeigtes_Team());
}

// ---- events ------------------------------------------------------------------------------

void E2_Screen_Spielfeld_Ereignis(Screen_Icon*, int event)
{
    if (!(event & MENUE_EVENT_KLICK)) return;
    const int erste = erste_wahl();
    // Second half of a move by two clicks: the plate chosen before goes to the cell under the
    // pointer. Without a choice, or with the opponent on show, the click only clears the marks.
    if (erste >= 0 && !gegner_gezeigt()) {
        int x = App_Mouse_X(), y = App_Mouse_Y();
        E2_Screen_Position_In_Raster(&x, &y);
        Team_Spieler_Auf_Rasterfeld(plaketten[erste].wert1, x, y);
        Team_Automatik_Aus(eigenes());
        protokoll("Feld");
    }
    auswahl_loeschen();
    E2_Screen_Anordnen(E2_Screen_Gezeigtes_Team());
}

void E2_Screen_Formation_Waehlen(Screen_Icon* icon, int event)
{
    if (!icon || !(event & MENUE_EVENT_KLICK) || gegner_gezeigt()) return;
    const int own = eigenes();
    int f = -1;
    if (icon->nummer >= E2_FORMATION && icon->nummer <= E2_FORMATION + 2)
        f = icon->nummer - E2_FORMATION;
    else if (icon->nummer >= E2_ERSTER_PUNKT && icon->nummer < E2_ERSTER_PUNKT + PUNKTE)
        f = (icon->nummer - E2_ERSTER_PUNKT) / 11;
    if (f < 0) return;
    static constexpr int KNOEPFE[3] = {E2_FORMATION, E2_FORMATION + 1, E2_FORMATION + 2};
    Manager_Icon_Togglebutton_An_Aus(own, 3, E2_FORMATION + f, KNOEPFE);
    // The automatic mark stays: the builder then sets the line-up for the new shape.
    Team_Wert(TEAM_AKTIVE_FORMATION, own, f | (Aufstellung_Ist_Automatisch(own) ? AUFSTELLUNG_AUTOMATIK : 0), WRITE);
    // The new formation has to be written before this, since the positions are set for the active
    // one.
    Aufstellung_Positionen_Setzen(own);
    Check_Und_Set_Aa(own);
    protokoll("Formation");
    E2_Screen_Anordnen(own);
}

void E2_Screen_Formation_Zuruecksetzen(Screen_Icon*, int event)
{
    if (!(event & MENUE_EVENT_KLICK) || gegner_gezeigt()) return;
    const int own = eigenes();
    Brann_Spieler_Formation_Zuruecksetzen(own);
    // Follows the reset, so that the players are placed by the restored shape.
    Aufstellung_Positionen_Setzen(own);
    protokoll("Zuruecksetzen");
    E2_Screen_Anordnen(own);
}

void E2_Screen_Spieler_Ereignis(Screen_Icon* icon, int event)
{
    if (!ist_plakette(icon) || !Buero_Spieler_Gueltig(icon->wert1)) return;
    const int own = eigenes();
    const int p = icon->wert1;
    const bool eigen = icon->wert2 == own;
    if (eigen) {
        const int mx = App_Mouse_X(), my = App_Mouse_Y();
        const int erste = erste_wahl();
        // The area over the small attribute pictures opens the popup and goes before choosing and
        // swapping. For a plate at 149,469 it spans x 190..233 and y 485..498.
        if ((event & MENUE_EVENT_KLICK) && verfuegbar(p) && mx > icon->x + 40 && mx < icon->x + 85 &&
            my > icon->y + 15 && my < icon->y + 30) {
            Attribut_Popup_Oeffnen(p, mx, my, own);
            setzen(icon->nummer, 0);
            return;
        }
        // With another plate already marked the two players swap slots; otherwise the plate's own
        // mark is turned over.
        if (erste >= 0 && &plaketten[erste] != icon) {
            Spieler_Tauschen_Intern(p, plaketten[erste].wert1, own, own);
            auswahl_loeschen();
            protokoll("Tausch");
            E2_Screen_Anordnen(own);
        } else if (verfuegbar(p)) {
            setzen(icon->nummer, an(icon->nummer) ? 0 : 1);
        }
    }
    if ((event & MENUE_EVENT_RECHTSKLICK) && verfuegbar(p)) {
        // An open popup uses up the right click; the player's screen opens only if there was none
        // to close.
        if (!Attribut_Popup_Schliessen()) Spieler_Info_Screen_Oeffnen(p, icon->wert2, icon->wert2 != own ? 1 : 0);
    }
}

void E2_Screen_Spieler_Ablegen(Screen_Icon* g, Screen_Icon* u, int, int, int event)
{
    if (!ist_plakette(g) || g->wert2 != eigenes()) return;
    const int own = eigenes();
    if (event == MOVE_EVENT_ABLEGEN) {
        if (ist_feld(u)) {
            int x = 0, y = 0;
            // The cell follows the dragged plate, but whether the drop counts follows the pointer,
            // which may also be over the goal row.
            Menue_Get_Drag_Position(&x, &y);
            E2_Screen_Position_In_Raster(&x, &y);
            const int mx = App_Mouse_X(), my = App_Mouse_Y();
            if (mx >= 149 && mx <= 777 && my >= 119 && my <= 502) {
                Team_Spieler_Auf_Rasterfeld(g->wert1, x, y);
                Team_Automatik_Aus(own);
                protokoll("Feld");
            }
        } else if (ist_plakette(u) && u != g && Buero_Spieler_Gueltig(u->wert1)) {
            Spieler_Tauschen_Intern(g->wert1, u->wert1, own, own);
            Team_Automatik_Aus(own);
            protokoll("Tausch");
        }
    }
    // Also reached after a refused drop: the layout then puts the plate back on its stored cell.
    auswahl_loeschen();
    E2_Screen_Anordnen(own);
}

void E2_Screen_Zu_Aufstellung(Screen_Icon*, int event)
{
    if (event & MENUE_EVENT_KLICK) E1_Screen_Zwilling_Oeffnen();
}

void E2_Screen_Gegner_Knopf(Screen_Icon* icon, int event)
{
    if (!icon || !(event & MENUE_EVENT_KLICK)) return;
    const int own = eigenes(), opp = gegner();
    int team = own;
    if (!an(E2_GEGNER) && opp >= 0) {
        team = opp;
        gegner_zeigen(true);
        // The marks belong to slots and would otherwise show up on the opponent's plates.
        auswahl_loeschen();
        // A line-up that a manager has set by hand is left as it is; the others are built anew
        // before they are shown.
        if (!Team_Hat_Manager(opp) || Aufstellung_Ist_Automatisch(opp)) Autoaufstellung_Bauen(opp);
    } else {
        gegner_zeigen(false);
    }
    E2_Screen_Anordnen(team);
}

// ---- tooltips ------------------------------------------------------------------------------

const char* E2_Screen_Tooltip(Screen_Icon* icon)
{
    if (!icon) return nullptr;
    const bool eigen = E2_Screen_Gezeigtes_Team() == eigenes();
    if ((icon->nummer >= E2_FORMATION && icon->nummer <= E2_FORMATION + 2) ||
        (icon->nummer >= E2_ERSTER_PUNKT && icon->nummer < E2_ERSTER_PUNKT + PUNKTE))
        return e2(eigen ? T_TIP_FORMATION : T_TIP_GEGNER);
    if (!ist_plakette(icon) || !Buero_Spieler_Gueltig(icon->wert1)) return nullptr;
    const int p = icon->wert1;
    // The lower right part names one of the three attributes drawn there. For a plate at x 149, x
    // 192..207 is the first, 208..223 the second and anything further right the third.
    const int mx = App_Mouse_X(), my = App_Mouse_Y();
    if (my > icon->y + 16 && mx >= icon->x + 43)
        return Global_Get_Aktives_Attribut_Name(p, mx <= icon->x + 58 ? 0 : mx <= icon->x + 74 ? 1 : 2);
    const int rest = wert(SP_REST_EINSAETZE, p);
    const char* kopf = Msg_Format("%s (%d %s)", Spielerzeile_Name_Mit_Land(p),
                                  rest, text(TEXT_EINSETZEN_1_SCREEN, rest == 1 ? E1_SPIEL : E1_SPIELE));
    // For the opponent no extra lines are asked for.
    const int was = eigen ? SPIELERZEILE_TIP_ZUSTAND | SPIELERZEILE_TIP_LERNEN | SPIELERZEILE_TIP_ROLLEN : 0;
    return Spielerzeile_Tooltip_Zeilen(kopf, p, icon->wert2, 116, was);
}
