// The scouting screen: an overlay over the transfer market in three pages: the world
// map to choose a continent, the fee for it, and the scout at work with his progress,
// his log and the prospect he studies.
#include "club/bank.h"
#include "club/club.h"
#include "club/global.h"
#include "club/spieler.h"
#include "club/team.h"
#include "club/spielervertrag.h"
#include "club/teamdaten.h"
#include "gfx/anim.h"
#include "gfx/font_printf.h"
#include "gfx/gesicht.h"
#include "gfx/gfx.h"
#include "gfx/rastport.h"
#include "menu/menu.h"
#include "menu/menue_icon.h"
#include "menu/menue_refresh.h"
#include "menu/texte.h"
#include "net/net.h"
#include "os/os_clock.h"
#include "platform/msg.h"
#include "platform/sound.h"
#include "platform/util.h"
#include "platform/w32_win.h"
#include "screens/buero.h"
#include "screens/spieler_info.h"
#include "screens/spieler_suche.h"
#include "screens/spieler_suche_test.h"
#include "screens/spielerzeile.h"
#include "screens/transfer.h"
#include "season/kalender.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr int WEISS = 65535;
constexpr int AN_FARBE = 0xFEAC;
constexpr int KONTINENTE = 15;
// The world map at (35, 186), 620 pixels wide.
constexpr int KARTE_X = 35;
constexpr int KARTE_Y = 186;
constexpr int KARTE_RECHTS = KARTE_X + 620;
constexpr int SOUND_SUCHE = 3;
constexpr uint32_t TICK_MS = 10;

// These values are positions in the text table that text() reads, so they can't be renumbered. The
// four stages must stay consecutive, because the drawing code adds the stage number to T_STUFE_0:
// stage 2 reads text 32.
enum {
    T_ZURUECK = 1,
    T_WEITER = 2,
    T_SCOUT = 3,
    T_UNTERWEGS = 4,
    T_GEBIET = 5,
    T_ENDE = 6,
    T_HEIMWEG = 7,
    T_GRUNDGEBUEHR = 17,
    T_GEBIETSGEBUEHR = 18,
    T_OHNE_AUFPREIS = 19,
    T_AUFPREIS = 20,
    T_REISE = 21,
    T_GEBIET_NAME = 22,
    T_VERPFLICHTEN_FRAGE = 23,
    T_SPIELER = 24,
    T_JA = 25,
    T_NEIN = 26,
    T_VERTRAG = 29,
    T_STUFE_0 = 30,  // 30..33 the four stages
    T_UEBERZEUGT = 34,
    T_VERPFLICHTEN = 37,
    T_KLICK_GEBIET = 40,
    T_ABBRECHEN = 41,
    T_AUSLASSEN = 42,
    T_UNBEKANNT = 44,
};
// Positions in a different table, TEXT_ZUSATZTEXTE_PAVO, used for the help texts and not to be
// passed to text().
constexpr int PAVO_WEITER = 12;
constexpr int PAVO_AUSLASSEN = 13;
constexpr int PAVO_VERPFLICHTEN = 14;
constexpr int BILD_VERPFLICHTEN = 28249, BILD_KNOPF = 28245;

// The continent buttons' pictures (normal, on) by continent.
constexpr int KONTINENT_BILD[KONTINENTE] = {28190, 28188, 28186, 28164, 28166, 28170, 28168, 28172,
                                             28174, 28182, 28192, 28184, 28176, 28180, 28178};

// What the display itself needs to remember. The search proper (scout, continent, progress, slots)
// lives in Spieler_Suche_Zustand, reached through suche().
struct Screen_Zustand {
    int seite = 1;
    // -1 marks a fresh opening. Spieler_Suche_Seite_Wechseln needs it because seite is already 1
    // by then and would look like a change from page 1.
    int vorige_seite = -1;
    uint32_t letzter_tick = 0;
    int hover = -1;             // the continent under the pointer
    // The total fee for the hovered continent on page 1. It is drawn by hover_zeichnen, while
    // info[2] carries the total on page 2.
    char gebuehr_text[64] = {};
    // The three info icons point straight into these buffers, so writing here changes the picture
    // without touching the icons. The buffers must therefore outlive the icon lists.
    char info[3][96] = {};
};
Screen_Zustand z;
Anim_Slot anim[1];

// Six icons and a default-constructed one that ends the list. The other arrays below follow the
// same pattern, so one more icon means one more element.
Screen_Icon gemeinsam[7];   // pages 1 and 2: backdrop, background, frame, three info lines
Screen_Icon seite_2[2];     // the second frame
Screen_Icon kontinente[KONTINENTE + 1];
Screen_Icon weiter[2];
Screen_Icon zurueck[2];
Screen_Icon seite_3[5];     // backdrop, background, leave, skip
// Holds the prospect for the whole screen: wert1 is his player number or -1 for none, wert2 is -1
// while he is studied and 0 once he is persuaded. The button handler and the signing read him from
// here.
Screen_Icon fund[2];
Screen_Icon karte[2];
Screen_Icon verpflichten[2];
Icon_Text_Eintrag info_texte[3];
Icon_Text_Eintrag weiter_text, zurueck_text, auslassen_text, verpflichten_text;
bool gebaut = false;

const char* text(int n) { return Screen_Text(TEXT_SPIELER_SUCHE_SCREEN, n); }
using buero::eigenes;
Spieler_Suche_Zustand& suche() { return Spieler_Suche_Zustand_Holen(); }
const Global_Scout_Struct& scout() { return Global_Scout[std::clamp(suche().scout, 0, GLOBAL_MAX_SCOUTS - 1)]; }
// Gives a valid index even while no continent is chosen: the stored -1 becomes 0. The result is
// fit for reading tables but doesn't tell whether a choice was made.
int kontinent() { return std::clamp(suche().kontinent, 0, KONTINENTE - 1); }
const char* kontinent_name(int k) { return Font_Name_Ohne_Codes(Global_Kontinent[std::clamp(k, 0, KONTINENTE - 1)].name); }
const char* geld(int betrag) { return Bank_Geld_Zu_Text(static_cast<float>(betrag), eigenes(), -1); }
int grundgebuehr() { return Global_Get_Scout_Grundpreis(suche().scout); }

// A button label without its text. The text pointer is set when the screen opens, since the icons
// are built just once.
Icon_Text_Eintrag beschriftung(int y)
{
    Icon_Text_Eintrag e;
    e.font = 9;
    e.flags = ICON_TEXT_ZENTRIERT_X;
    e.farbe_an = AN_FARBE;
    e.y = static_cast<int16_t>(y);
    return e;
}

void bauen()
{
    // Icons and labels are static and built a single time. What can differ between two openings,
    // such as texts, visibility and the last continent, has to be set in
    // Spieler_Suche_Screen_Oeffnen.
    if (gebaut) return;
    gebaut = true;
    constexpr uint32_t M = ICON_FLAG_STANDARD | ICON_FLAG_MODAL;
    constexpr uint32_t KNOPF = ICON_TRANSPARENT | ICON_GEDRUECKT_BILD;
    // The buttons share one handler, which tells them apart by nummer. Their priority 8 lies above
    // the backgrounds at 6 and the frames and map at 7.
    auto knopf = [](int nummer, int bild, int gedrueckt, int x, int y) {
        Screen_Icon i = Menue_Icon_Neu(nummer, bild, M, KNOPF, x, y, 8);
        i.bild_gedrueckt = gedrueckt;
        i.event_handler = Spieler_Suche_Knopf;
        return i;
    };
    Screen_Icon abdunklung = Menue_Icon_Neu(SUCHE_ABDUNKLUNG, -1, M | ICON_FLAG_ABGEDUNKELT, 0, 0, 0, 5);
    // The backdrop has no picture (-1) that could give it a size, so it is set by hand. This must
    // happen before the icon is copied into gemeinsam and seite_3.
    abdunklung.breite = 800;
    abdunklung.hoehe = 600;

    gemeinsam[0] = abdunklung;
    gemeinsam[1] = Menue_Icon_Neu(SUCHE_HINTERGRUND, 28152, M, ICON_TRANSPARENT, 0, 0, 6);
    // The same handler also serves page 3's background and the back button, and decides by icon
    // number and page what to draw.
    gemeinsam[1].draw_handler = Spieler_Suche_Zeichnen;
    gemeinsam[2] = Menue_Icon_Neu(SUCHE_RAHMEN_2, 28158, M, ICON_TRANSPARENT, 681, 407, 7);
    static constexpr int INFO[3][3] = {{SUCHE_INFO_1, 356, 374}, {SUCHE_INFO_2, 387, 405}, {SUCHE_INFO_3, 419, 438}};
    for (int k = 0; k < 3; ++k) {
        Screen_Icon& i = gemeinsam[3 + k];
        i = Menue_Icon_Neu(INFO[k][0], 28163, M | ICON_FLAG_TEXTE, ICON_TRANSPARENT, 40, INFO[k][1], 7);
        Icon_Text_Eintrag& e = info_texte[k];
        e = Icon_Text_Eintrag{};
        e.font = 9;
        e.flags = ICON_TEXT_ABSOLUT;
        e.x = 44;
        e.y = static_cast<int16_t>(INFO[k][2]);
        // Linked once to the buffer; later changes go through z.info alone.
        e.text = z.info[k];
        i.extra = &e;
    }
    gemeinsam[6] = Screen_Icon{};
    seite_2[0] = Menue_Icon_Neu(SUCHE_RAHMEN_1, 28157, M, ICON_TRANSPARENT, 681, 362, 7);
    seite_2[1] = Screen_Icon{};

    for (int k = 0; k < KONTINENTE; ++k) {
        Screen_Icon& i = kontinente[k];
        // Fourteen continents have consecutive icon numbers, the last has one of its own. Handlers
        // therefore take the continent from wert1 and don't compute it from nummer.
        const int nummer = k < 14 ? SUCHE_ERSTER_KONTINENT + k : SUCHE_KONTINENT_14;
        // The pictures are the continents' shapes on the map: only their pixels take the pointer.
        i = Menue_Icon_Neu(nummer, KONTINENT_BILD[k],
                           M | ICON_FLAG_MASKE | ICON_FLAG_MAUS_INFO | ICON_FLAG_MAUS_INFO_IMMER | ICON_FLAG_OHNE_KLICKTON,
                           ICON_TRANSPARENT | ICON_TOGGLE, KARTE_X, KARTE_Y, 7);
        // The lit picture directly follows the normal one: 28190 becomes 28191.
        i.bild_an = KONTINENT_BILD[k] + 1;
        i.wert1 = k;
        i.event_handler = Spieler_Suche_Kontinent;
    }
    kontinente[KONTINENTE] = Screen_Icon{};

    weiter[0] = knopf(SUCHE_WEITER, 28153, 28154, 684, 366);
    weiter[0].flags |= ICON_FLAG_TEXTE;
    weiter_text = beschriftung(20);
    weiter[0].extra = &weiter_text;
    weiter[1] = Screen_Icon{};
    zurueck[0] = knopf(SUCHE_ZURUECK, 28155, 28156, 684, 411);
    zurueck[0].flags |= ICON_FLAG_TEXTE;
    zurueck_text = beschriftung(20);
    zurueck[0].extra = &zurueck_text;
    // Drawn above the map: the hovered continent's name and fee at the pointer.
    zurueck[0].draw_handler = Spieler_Suche_Zeichnen;
    zurueck[1] = Screen_Icon{};

    seite_3[0] = abdunklung;
    seite_3[1] = Menue_Icon_Neu(SUCHE_SEITE_3, 28241, M, ICON_TRANSPARENT, 0, 0, 6);
    seite_3[1].draw_handler = Spieler_Suche_Zeichnen;
    seite_3[2] = knopf(SUCHE_VERLASSEN, 28245, 28244, 616, 420);
    seite_3[2].flags |= ICON_FLAG_TEXTE;
    // The leave button borrows the label of the back button, so a new text in zurueck_text shows
    // on both.
    seite_3[2].extra = &zurueck_text;
    seite_3[3] = knopf(SUCHE_AUSLASSEN, 28245, 28244, 616, 382);
    seite_3[3].flags |= ICON_FLAG_TEXTE;
    auslassen_text = beschriftung(20);
    seite_3[3].extra = &auslassen_text;
    seite_3[4] = Screen_Icon{};
    fund[0] = Menue_Icon_Neu(SUCHE_FUND, 28243, M, ICON_TRANSPARENT, 96, 349, 7);
    fund[0].draw_handler = Spieler_Suche_Fund_Zeichnen;
    fund[1] = Screen_Icon{};
    karte[0] = knopf(SUCHE_KARTE, 28247, 28246, 179, 424);
    karte[1] = Screen_Icon{};
    verpflichten[0] = knopf(SUCHE_VERPFLICHTEN, BILD_VERPFLICHTEN, 28248, 616, 344);
    verpflichten[0].flags |= ICON_FLAG_TEXTE;
    verpflichten_text = beschriftung(20);
    verpflichten[0].extra = &verpflichten_text;
    verpflichten[1] = Screen_Icon{};
}

void info_leeren()
{
    // A zero in the first character is enough to blank a line, as the icons read the buffers as C
    // strings.
    for (auto& i : z.info) i[0] = 0;
    z.gebuehr_text[0] = 0;
}

void schliessen()
{
    // These three lists are what page 1 has on the screen, so this fits page 1 alone. Page 3 goes
    // through verlassen instead.
    Menue_Screen_Icon_Liste_Loeschen(zurueck);
    Menue_Screen_Icon_Liste_Loeschen(gemeinsam);
    Menue_Screen_Icon_Liste_Loeschen(kontinente);
    Anim_Slots_Leeren(anim, 1);
    Sound_Effekte_Stop();
    Msg_Debug("Scout: Bildschirm geschlossen");
}

// Leaves page 3 for the transfer market, whose opening clears this overlay away.
void verlassen()
{
    Spieler_Suche_Log_Leeren();
    Anim_Slots_Leeren(anim, 1);
    Sound_Effekte_Stop();
    Transfer_Screen_Oeffnen();
}

void verlassen_ja(int*, int*) { verlassen(); }
// The answer "no" in both questions. It just starts the search sound again; the search state was
// not changed by asking.
void weitersuchen(int*, int*) { Sound_Effekt_Start(SOUND_SUCHE, 1); }
// The player number handed to the dialog is not used here: Spieler_Suche_Verpflichten takes the
// prospect from fund[0].wert1.
void verpflichten_ja(int*, int*) { Spieler_Suche_Verpflichten(); }

// Turns the choice on page 2 into a running search. The sum is the one page 2 displays: a basic
// fee of 50000 and a surcharge of 20000 book 70000. Nothing of the search is touched until the
// bank has accepted.
void bezahlen()
{
    const int gebuehr = grundgebuehr() + Global_Get_Scout_Gebietspreis(suche().scout, suche().kontinent);
    // A refused booking leaves the player on page 2 with scout and continent still chosen, so he
    // can try again or go back.
    if (!Bank_Ueberweisung(eigenes(), -1, static_cast<float>(gebuehr), BANK_KAT_TRANSFER_KAUF, 0, -1)) {
        Msg_Debug("Scout: Gebuehr %d abgelehnt", gebuehr);
        return;
    }
    Msg_Debug("Scout: Scout %d nach Kontinent %d, Gebuehr %d, Konto %d", suche().scout, suche().kontinent, gebuehr,
              Bank_Get_Kontostand(eigenes(), 0, -1));
    suche().naechster_platz = 0;
    // The slots are emptied before the list is filled, so no prospect from an earlier trip can
    // remain in one.
    for (int& p : suche().plaetze) p = -1;
    Spieler_Suche_Liste_Fuellen();
    Sound_Effekt_Start(SOUND_SUCHE, 1);
    Spieler_Suche_Seite_Wechseln(3);
    // Sent last, when the booking and the new list both stand.
    if (Netzwerk_Ist_Client()) Internet_Client_Send_Data_Back();
}

// Hidden and deactivated are separate bits, and the other status bits are kept. A button can thus
// be visible and still dead, as the card button is while the prospect is being studied.
void zeige(Screen_Icon& i, bool ja) { i.status = ja ? i.status & ~ICON_VERSTECKT : i.status | ICON_VERSTECKT; }
void aktiv(Screen_Icon& i, bool ja) { i.status = ja ? i.status & ~ICON_DEAKTIVIERT : i.status | ICON_DEAKTIVIERT; }

// The sign button is green only while it can be pressed; until the prospect is persuaded
// it wears the plain button, dimmed as every button that cannot be pressed.
void verpflichten_aktiv(bool ja)
{
    // Picture and status change together here; setting the status with aktiv alone would leave the
    // wrong colour.
    aktiv(verpflichten[0], ja);
    verpflichten[0].bild = ja ? BILD_VERPFLICHTEN : BILD_KNOPF;
}

void name_zeile()
{
    Spielerzeile_Text(9, 290, 148, "^c%05d%s %s", WEISS, Font_Name_Ohne_Codes(scout().vorname),
                      Font_Name_Ohne_Codes(scout().name));
}

// The hovered continent's name above the pointer and its fee at it. Near the map's right
// edge the two lines move left, so that they end on the map.
void hover_zeichnen()
{
    // The handler hangs on the back button, which is also on page 2, hence the test for the page.
    // Without a hovered continent there is nothing to place at the pointer.
    if (z.seite != 1 || z.hover < 0 || !Screen_Rastport) return;
    const int aufpreis = Global_Get_Scout_Gebietspreis(suche().scout, z.hover);
    char name[96], preis[96];
    std::snprintf(name, sizeof name, "%s:", kontinent_name(z.hover));
    // A surcharge of zero gets a text of its own instead of an amount.
    if (aufpreis != 0)
        std::snprintf(preis, sizeof preis, "%s %s", text(T_AUFPREIS), geld(aufpreis));
    else
        std::snprintf(preis, sizeof preis, "%s", text(T_OHNE_AUFPREIS));
    FONT* f8 = Util_Get_Font(8);
    const int breite = std::max(Font_Text_Breite(f8, name), Font_Text_Breite(f8, preis));
    const int x = std::max(0, std::min(App_Mouse_X(), KARTE_RECHTS - breite)), y = App_Mouse_Y();
    Gfx_Text_Schatten_Printf(Screen_Rastport, f8, "^c%05d%s", x, y - 15, WEISS, name);
    Gfx_Text_Schatten_Printf(Screen_Rastport, f8, "^c%05d%s", x, y, WEISS, preis);
    // The total goes where the third info line has its text. That line's own buffer is empty on
    // page 1, so the two don't overlap.
    Gfx_Text_Schatten_Printf(Screen_Rastport, Util_Get_Font(9), "^c%05d%s", 44, 438, WEISS, z.gebuehr_text);
}

} // namespace

bool Spieler_Suche_Kontinent_Angeboten(int k, int tag)
{
    // Continents 0 to 13 are on offer on any day, and numbers outside the table never are.
    if (k != KONTINENTE - 1) return k >= 0 && k < KONTINENTE;
    // The last continent opens for one block of 30 days in six. Days 501 to 529 give block 0 and
    // count, day 530 gives block 1 and doesn't, and day 680 gives block 6 and opens it again until
    // day 709.
    return tag > 500 && ((tag - 500) / 30) % 6 == 0;
}

int Spieler_Suche_Seite() { return z.seite; }

void Spieler_Suche_Screen_Oeffnen(int scout_nummer)
{
    // Pages 1 and 2 show the first background and page 3 the second, so both must be absent before
    // the screen may open. A second call while it is up changes nothing.
    if (Menue_Screen_Icon_Ist_Vorhanden(SUCHE_HINTERGRUND) || Menue_Screen_Icon_Ist_Vorhanden(SUCHE_SEITE_3)) return;
    bauen();
    // Decided anew at each opening, because the date moves on while the icons stay built.
    zeige(kontinente[KONTINENTE - 1], Spieler_Suche_Kontinent_Angeboten(KONTINENTE - 1, Kalender_Get_Tag()));
    Spieler_Suche_Zustand& s = suche();
    s.scout = std::clamp(scout_nummer, 0, GLOBAL_MAX_SCOUTS - 1);
    z.seite = 1;
    // Together with the absent backgrounds this makes the page change below treat page 1 as newly
    // opened and add the back button.
    z.vorige_seite = -1;
    z.hover = -1;
    s.fortschritt = 0;
    s.unterzustand = SUCHE_SUCHT;
    s.naechster_platz = 0;
    Spieler_Suche_Log_Leeren();
    // Clears the prospect of the last visit; the static icons would otherwise still carry him.
    fund[0].wert1 = fund[0].wert2 = -1;
    karte[0].wert1 = verpflichten[0].wert1 = -1;
    zeige(karte[0], false);
    aktiv(karte[0], false);
    zeige(verpflichten[0], false);
    verpflichten_aktiv(false);
    zeige(fund[0], false);
    aktiv(seite_3[3], false);
    zurueck_text.text = text(T_ZURUECK);
    weiter_text.text = text(T_WEITER);
    auslassen_text.text = text(T_AUSLASSEN);
    verpflichten_text.text = text(T_VERPFLICHTEN);
    weiter[0].hilfe_text = Screen_Text(TEXT_ZUSATZTEXTE_PAVO, PAVO_WEITER);
    seite_3[3].hilfe_text = Screen_Text(TEXT_ZUSATZTEXTE_PAVO, PAVO_AUSLASSEN);
    verpflichten[0].hilfe_text = Screen_Text(TEXT_ZUSATZTEXTE_PAVO, PAVO_VERPFLICHTEN);
    // Comes after the resets above, since from here on the icons are on the screen and their
    // handlers read that state.
    Spieler_Suche_Seite_Wechseln(1);
    Anim_Slots_Leeren(anim, 1);
    Anim_Starten(anim, 1, 117, 107, 28625, 50, 62, 1, 0);
    Msg_Debug("Scout: Bildschirm, Scout %d", s.scout);
}

// Swaps icon lists instead of redrawing pages: each branch removes what the page being left had
// and adds what the new one needs. Lists that both pages share may stay. The branches rely on von
// being right, or a list would be added twice or left behind.
void Spieler_Suche_Seite_Wechseln(int seite)
{
    bauen();
    // z.seite can't tell an opening from a change, since it is set to 1 in both cases. Only the -1
    // together with no background on the screen counts as an opening.
    const int von = z.vorige_seite == -1 && !Menue_Screen_Icon_Ist_Vorhanden(SUCHE_HINTERGRUND) &&
                            !Menue_Screen_Icon_Ist_Vorhanden(SUCHE_SEITE_3)
                        ? -1
                        : z.seite;
    Spieler_Suche_Zustand& s = suche();
    if (seite == 1) {
        Spieler_Suche_Log_Leeren();
        // Going back to the map drops the choice. It must be made again before bezahlen can be
        // reached.
        s.kontinent = -1;
        s.fortschritt = 0;
        zurueck_text.text = text(T_ZURUECK);
        info_leeren();
        if (von == 2) {
            Menue_Screen_Icon_Liste_Loeschen(seite_2);
            Menue_Screen_Icon_Liste_Loeschen(weiter);
            Menue_Screen_Icon_Liste_Loeschen(gemeinsam);
        } else {
            // The back button remains in place between pages 1 and 2, so it is added on opening
            // and not when coming from page 2.
            Menue_Screen_Icon_Liste_Hinzufuegen(zurueck);
        }
        Menue_Screen_Icon_Liste_Hinzufuegen(gemeinsam);
        Menue_Screen_Icon_Liste_Hinzufuegen(kontinente);
    } else if (seite == 2) {
        weiter_text.text = text(T_WEITER);
        if (von == 3) {
            Menue_Screen_Icon_Liste_Loeschen(seite_3);
            Menue_Screen_Icon_Liste_Loeschen(fund);
            Menue_Screen_Icon_Liste_Loeschen(verpflichten);
            Menue_Screen_Icon_Liste_Loeschen(karte);
            Menue_Screen_Icon_Liste_Hinzufuegen(gemeinsam);
            Menue_Screen_Icon_Liste_Hinzufuegen(zurueck);
        } else {
            // The common icons and the back button stay from page 1; just the continents go.
            Menue_Screen_Icon_Liste_Loeschen(kontinente);
        }
        Menue_Screen_Icon_Liste_Hinzufuegen(seite_2);
        Menue_Screen_Icon_Liste_Hinzufuegen(weiter);
    } else if (seite == 3) {
        Menue_Screen_Icon_Liste_Loeschen(seite_2);
        Menue_Screen_Icon_Liste_Loeschen(weiter);
        Menue_Screen_Icon_Liste_Loeschen(zurueck);
        Menue_Screen_Icon_Liste_Loeschen(gemeinsam);
        Menue_Screen_Icon_Liste_Hinzufuegen(seite_3);
        // The prospect, the sign button and the card button enter the screen hidden.
        // Spieler_Suche_Fund_Zeigen reveals them when someone is found.
        Menue_Screen_Icon_Liste_Hinzufuegen(fund);
        Menue_Screen_Icon_Liste_Hinzufuegen(verpflichten);
        Menue_Screen_Icon_Liste_Hinzufuegen(karte);
    } else {
        // An unknown page returns before the page numbers below are changed.
        return;
    }
    z.vorige_seite = z.seite;
    z.seite = seite;
    // The continent icons may have been removed under the pointer, so the hover is not left for a
    // leave event to clear.
    z.hover = -1;
    Gfx_Textcache_Leeren();
}

// Moves the prospect's icons through their three states: 0 shows a new find, 1 takes him away, 2
// marks him as persuaded. The search is expected to go from 0 to 2, or to 1 from either.
void Spieler_Suche_Fund_Zeigen(int modus)
{
    Gfx_Textcache_Leeren();
    const int p = Spieler_Suche_Naechster();
    switch (modus) {
    case 0:
        // The buttons become visible here but keep the deactivated status from the opening or from
        // mode 1. They can be pressed from mode 2 on.
        fund[0].wert1 = karte[0].wert1 = verpflichten[0].wert1 = p;
        fund[0].wert2 = -1;
        zeige(fund[0], true);
        zeige(karte[0], true);
        zeige(verpflichten[0], true);
        aktiv(seite_3[3], true);
        Msg_Debug("Scout: Spieler %d gefunden", p);
        break;
    case 1:
        fund[0].wert1 = fund[0].wert2 = karte[0].wert1 = verpflichten[0].wert1 = -1;
        aktiv(karte[0], false);
        verpflichten_aktiv(false);
        zeige(fund[0], false);
        zeige(karte[0], false);
        zeige(verpflichten[0], false);
        aktiv(seite_3[3], false);
        break;
    case 2:
        // This 0 is what the sign button's handler tests, and it switches the drawing of the
        // prospect to the persuaded text and full stars.
        fund[0].wert2 = 0;
        aktiv(karte[0], true);
        zeige(karte[0], true);
        verpflichten_aktiv(true);
        zeige(verpflichten[0], true);
        Msg_Debug("Scout: Spieler %d ueberredet", fund[0].wert1);
        break;
    default: break;
    }
}

// Ends the search by handing the prospect to the transfer negotiation. Player and scout are
// written to the own team, the market opens, and the contract follows for the same player.
void Spieler_Suche_Verpflichten()
{
    // Kept in a local, so the later calls work with this player whatever happens to the icon.
    const int p = fund[0].wert1;
    const int t = eigenes();
    if (p < 0 || p >= Spieler_Anzahl || t < 0) return;
    Team_Wert(TEAM_VERHANDLUNGS_SPIELER, t, p, WRITE);
    Team_Wert(TEAM_VERHANDLUNG, t, suche().scout, WRITE);
    // A network client sends its team after both values are written, so they go out together.
    if (Netzwerk_Ist_Client()) Team_Internet_Client_Send_T_Own();
    Spieler_Suche_Log_Leeren();
    suche().unterzustand = SUCHE_SUCHT;
    suche().fortschritt = 0;
    Msg_Debug("Scout: Spieler %d verpflichtet von Scout %d", p, suche().scout);
    Transfer_Screen_Oeffnen();
    Sound_Effekte_Stop();
    Anim_Slots_Leeren(anim, 1);
    // Comes last, after the market has replaced the overlay.
    Spieler_Suche_Vertrag_Geben(p);
}

void Spieler_Suche_Kontinent(Screen_Icon* i, int event)
{
    // Events that arrive after the page has changed are dropped.
    if (!i || z.seite != 1) return;
    const int k = i->wert1;
    if (event & MENUE_EVENT_MAUS_RAUS) {
        Manager_Icon_Button_An_Aus(eigenes(), i->nummer, 0);
        info_leeren();
        // Cleared only if it is still this continent. When the pointer moves straight to a
        // neighbour whose enter event came first, the neighbour stays the hovered one.
        if (z.hover == k) z.hover = -1;
        return;
    }
    if (event & MENUE_EVENT_MAUS_REIN) {
        const int aufpreis = Global_Get_Scout_Gebietspreis(suche().scout, k);
        Manager_Icon_Button_An_Aus(eigenes(), i->nummer, 1);
        std::snprintf(z.info[0], sizeof z.info[0], "%s", text(T_GEBIETSGEBUEHR));
        std::snprintf(z.info[1], sizeof z.info[1], "%s:", kontinent_name(k));
        // The sum of both fees, while the text at the pointer names the surcharge alone.
        std::snprintf(z.gebuehr_text, sizeof z.gebuehr_text, "%s", geld(grundgebuehr() + aufpreis));
        z.hover = k;
        Gfx_Textcache_Leeren();
        return;
    }
    if (!(event & MENUE_EVENT_KLICK)) return;
    // The highlight is switched off here, because the click removes the icon and it would
    // otherwise be lit on returning to the map.
    Manager_Icon_Button_An_Aus(eigenes(), i->nummer, 0);
    // Must be set before page 2 appears, whose picture, name and fee are taken from it.
    suche().kontinent = k;
    info_leeren();
    Msg_Debug("Scout: Kontinent %d", k);
    Spieler_Suche_Seite_Wechseln(2);
}

void Spieler_Suche_Knopf(Screen_Icon* i, int event)
{
    if (!i || !(event & MENUE_EVENT_KLICK)) return;
    switch (i->nummer) {
    case SUCHE_ZURUECK:
        // Going back costs nothing on either page, as the fee is booked by the continue button.
        if (z.seite == 1)
            schliessen();
        else if (z.seite == 2)
            Spieler_Suche_Seite_Wechseln(1);
        break;
    case SUCHE_WEITER:
        if (z.seite == 2) bezahlen();
        break;
    case SUCHE_KARTE:
        if (z.seite == 3 && fund[0].wert1 >= 0)
            Spieler_Info_Screen_Oeffnen(fund[0].wert1, Team_Globale.transfermarkt_team, KARTE_MODUS_FEST);
        break;
    case SUCHE_VERPFLICHTEN: {
        const int p = fund[0].wert1;
        // Requires a prospect who is already persuaded, matching the state set by
        // Spieler_Suche_Fund_Zeigen(2).
        if (p < 0 || fund[0].wert2 != 0) break;
        const char* t = Msg_Format("^c%05d%s^l%s^tl0100: %s", WEISS, text(T_VERPFLICHTEN_FRAGE), text(T_SPIELER),
                                   Font_Name_Ohne_Codes(Spieler_String(SP_VOLLNAME, p, nullptr, READ)));
        Menue_Meldung_Anzeigen(2, eigenes(), t, text(T_JA), text(T_NEIN), verpflichten_ja, weitersuchen, 1, &p, 0, nullptr);
        break;
    }
    case SUCHE_VERLASSEN:
        // A finished search is left at once. Before 100 percent a question comes first, because
        // leaving gives up a trip that was paid for.
        if (Spieler_Suche_Prozent() >= 100) {
            verlassen();
        } else {
            const char* t = Msg_Format("^c%05d%s", WEISS, text(T_ABBRECHEN));
            Menue_Meldung_Anzeigen(2, eigenes(), t, text(T_JA), text(T_NEIN), verlassen_ja, weitersuchen, 0, nullptr, 0,
                                   nullptr);
        }
        break;
    case SUCHE_AUSLASSEN:
        if (fund[0].wert1 < 0) break;
        // Skipping sets the search back to looking and empties the log, then hides the prospect.
        // The progress is kept, so the trip goes on from where it was.
        suche().unterzustand = SUCHE_SUCHT;
        Spieler_Suche_Log_Leeren();
        Spieler_Suche_Fund_Zeigen(1);
        Sound_Effekt_Start(SOUND_SUCHE, 1);
        break;
    default: break;
    }
}

void Spieler_Suche_Zeichnen(Screen_Icon* i, int, int, int)
{
    if (!i) return;
    if (i->nummer == SUCHE_ZURUECK) {
        hover_zeichnen();
        return;
    }
    Spieler_Suche_Zustand& s = suche();
    // Four portraits follow each other by scout number: scout 2 shows picture 28161.
    Spielerzeile_Bild(28159 + std::clamp(s.scout, 0, 3), 233, 115, true);
    if (z.seite == 1) {
        name_zeile();
        Spielerzeile_Text(9, 290, 165, "^c%05d%s %s", WEISS, text(T_GRUNDGEBUEHR), geld(grundgebuehr()));
        Spielerzeile_Text(6, 380, 450, "^c%05d^tz0050%s", WEISS, text(T_KLICK_GEBIET));
    } else if (z.seite == 2) {
        name_zeile();
        // The picture goes by the continent's id field, which need not equal its index in the
        // table.
        Spielerzeile_Bild(28194 + Global_Kontinent[kontinent()].id, KARTE_X, KARTE_Y);
        // The lines are written again at each drawing, so page 2 needs no separate filling.
        // Returning to page 1 therefore has to empty them.
        std::snprintf(z.info[0], sizeof z.info[0], "%s", text(T_REISE));
        std::snprintf(z.info[1], sizeof z.info[1], "%s %s:", text(T_GEBIET_NAME), kontinent_name(kontinent()));
        std::snprintf(z.info[2], sizeof z.info[2], "%s",
                      geld(grundgebuehr() + Global_Get_Scout_Gebietspreis(s.scout, s.kontinent)));
    } else {
        const int prozent = Spieler_Suche_Prozent();
        Spielerzeile_Text(9, 290, 148, "^c%05d%s %s %s", WEISS, text(T_SCOUT), Font_Name_Ohne_Codes(scout().vorname),
                          Font_Name_Ohne_Codes(scout().name));
        // Once the search is over the scout is no longer on his way.
        Spielerzeile_Text(9, 290, 165, "^c%05d%s", WEISS, text(prozent >= 100 ? T_HEIMWEG : T_UNTERWEGS));
        Spielerzeile_Text(9, 230, 202, "^c%05d%s %s", WEISS, text(T_GEBIET), kontinent_name(kontinent()));
        Spielerzeile_Bild(28226, 283, 217);
        Spielerzeile_Text(14, 527, 216, "^c%05d^tz0001%d%s", WEISS, prozent, "%");
        // The covering strip loses its left part as the search advances. At a progress of 40 it is
        // drawn from its column 40 on, at x 323, and uncovers 40 pixels of the bar beneath.
        Spielerzeile_Bild_Teil(28225, s.fortschritt, 0, -1, -1, 283 + s.fortschritt, 217);
        Spielerzeile_Bild(28242, 96, 245);
        Spielerzeile_Bild(28210 + Global_Kontinent[kontinent()].id, 570, 189);
        // While icon 712 is on the screen, the log is not drawn and the search takes no step.
        if (!Menue_Screen_Icon_Ist_Vorhanden(712)) {
            Spieler_Suche_Log_Zeichnen(104, 261);
            const uint32_t jetzt = Os_Millis();
            // Drawing drives the search: at most one step per drawing, and more than 10 ms after
            // the last. The unsigned difference stays right when the clock wraps. A persuaded
            // prospect halts the steps until he is signed or skipped.
            if (jetzt - z.letzter_tick > TICK_MS && s.unterzustand != SUCHE_UEBERREDET) {
                z.letzter_tick = jetzt;
                Spieler_Suche_Schritt(prozent);
            }
        }
        // Asked again, not taken from prozent, because the step just made may have completed the
        // search.
        if (Spieler_Suche_Prozent() >= 100) {
            Spielerzeile_Bild(28227, 194, 184);
            Spielerzeile_Text(11, 230, 202, "^c%05d%s", WEISS, text(T_ENDE));
            Spielerzeile_Bild(28228, 570, 189);
        }
    }
    Anim_Zeichnen(anim, 1);
}

// Reveals the prospect bit by bit with the search's substate: the higher it is, the more of his
// contract and stars appears.
void Spieler_Suche_Fund_Zeichnen(Screen_Icon* i, int x, int y, int)
{
    if (!i) return;
    const int p = i->wert1;
    // The icon can be drawn while it holds no prospect, so the number is checked before any player
    // data is read.
    if (p < 0 || p >= Spieler_Anzahl) return;
    const int s = suche().unterzustand;
    Spielerzeile_Bild(Spielerzeile_Typ_Bild(p, TYPBILD_ZEILE), x + 150, y + 7);
    // A market player has no shirt number yet.
    const int nummer = Spieler_Wert(SP_RUECKENNUMMER, p, 0, READ);
    if (nummer > 0) Spielerzeile_Text(15, x + 147, y + 19, "^c%05d^fb0006^tz0014%d^fe", WEISS, nummer);
    Spielerzeile_Text(9, x + 150, y + 19, "^c%05d^tz0045%s", Spielerzeile_Typ_Farbe(p), Spielerzeile_Typ_Kurzname(p));
    Spielerzeile_Text(9, x + 220, y + 19, "^c%05d%s", WEISS,
                      Font_Name_Ohne_Codes(Spieler_String(SP_VOLLNAME, p, nullptr, READ)));
    // The face has fixed screen coordinates, unlike the rest, which is placed relative to the
    // icon. Moving the icon means changing these too.
    if (Screen_Rastport) Gesicht_Zeichnen_Direkt(p, Team_Globale.transfermarkt_team, Screen_Rastport, 103, 349);
    // The contract value is known from stage 1 on.
    if (s > 0)
        Spielerzeile_Text(9, x + 310, y + 55, "^c%05d^tz0001%s %d", WEISS, text(T_VERTRAG), Spieler_Suche_Vertragswert(p));
    else
        Spielerzeile_Text(9, x + 310, y + 55, "^c%05d^tz0001%s", WEISS, text(T_UNBEKANNT));
    if (i->wert2 == -1) {
        // Stages 0 and 1 write "unknown" in place of the stars, stage 2 draws the small ones and
        // stage 3 the full ones. A substate outside 0 to 3 writes no stage line.
        if (s >= 0 && s <= 3) Spielerzeile_Text(9, x + 265, y + 90, "^c%05d^tz0001%s", WEISS, text(T_STUFE_0 + s));
        if (s == 0 || s == 1) Spielerzeile_Text(9, x + 190, y + 55, "^c%05d^tz0001%s", WEISS, text(T_UNBEKANNT));
        if (s == 2) Global_Zeichne_Spieler_Sterne_Klein(p, x + 147, y + 44, 0);
        if (s == 3) Global_Zeichne_Spieler_Sterne(p, 0, x + 147, y + 44, 0, 1);
    } else {
        Spielerzeile_Text(9, x + 265, y + 90, "^c%05d^tz0001%s", WEISS, text(T_UEBERZEUGT));
        Global_Zeichne_Spieler_Sterne(p, 0, x + 147, y + 44, 0, 1);
    }
}
