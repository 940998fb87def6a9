/*
 * Keeps one modal dialog in static storage: one icon table, one set of captions, text, callbacks
 * and integers. Opening copies what the caller passes into these buffers and only then adds the
 * table to the screen. From there the icon framework drives it, with the draw handler working out
 * anew whom to show and the click handler taking the table down and calling the callback. A
 * manager given in advance has to be set before the opening that is to show it. Because there is
 * only one set of buffers, each opening overwrites what the previous dialog left.
 */
#include "menu/meldung.h"
#include "menu/meldung_test.h"

#include "club/club.h"
#include "gfx/blit.h"
#include "gfx/font.h"
#include "gfx/font_printf.h"
#include "gfx/gfx.h"
#include "gfx/rastport.h"
#include "gfx/textblock.h"
#include "gfx/wappen.h"
#include "menu/menue_bildcache.h"
#include "menu/menue_icon.h"
#include "menu/menue_refresh.h"
#include "menu/texte.h"
#include "platform/msg.h"
#include "platform/sound.h"
#include "platform/util.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

constexpr int FARBE_WEISS = 65535;
constexpr int FARBE_GEDRUECKT = 65196;
// Base number: the portrait's index is added to it, so portrait 5 is picture 12075.
constexpr int BILD_PORTRAIT = 12070;
constexpr int BILD_KEIN_MANAGER = 4015;
constexpr int BILD_WAPPEN_PLATTE = 4020;
constexpr int SOUND_MELDUNG = 14;
// Unlike the given manager, this is not used up by an opening; it holds until it is set again.
int klang = -1; // the sound of the next dialog, -1 its own

// Copies, because the labels and the draw handler read them long after the opening call has
// returned.
char titel1[MELDUNG_TITEL_LAENGE + 1];
char titel2[MELDUNG_TITEL_LAENGE + 1];
char text[MELDUNG_TEXT_LAENGE + 1];
Menue_Meldung_Fn callback1 = nullptr;
Menue_Meldung_Fn callback2 = nullptr;
int werte1[MELDUNG_WERTE];
int werte2[MELDUNG_WERTE];

// A manager given by the caller instead of the dialog team's: set for the next opening
// (vorgabe), taken by it (gezeigt).
struct Manager_Vorgabe {
    // Tells "nobody given" from a manager given with an empty name, no portrait and no club.
    bool gesetzt = false;
    char name[MELDUNG_TITEL_LAENGE + 1] = "";
    int kopf = -1;
    int verein = -1;
};
// Two of them, because the panel reads gezeigt at each drawing: setting a manager for the next
// dialog must not change the one on the screen.
Manager_Vorgabe vorgabe, gezeigt;

// The labels point at the caption buffers, so filling a buffer is enough to change a button's
// caption.
Icon_Text_Eintrag label1 = {9, ICON_TEXT_ZENTRIERT_X | ICON_TEXT_ZENTRIERT_Y, FARBE_GEDRUECKT, FARBE_WEISS, 0,
                            titel1, 0, -1, 0, -2, 0, nullptr, nullptr};
Icon_Text_Eintrag label2 = {9, ICON_TEXT_ZENTRIERT_X | ICON_TEXT_ZENTRIERT_Y, FARBE_GEDRUECKT, FARBE_WEISS, 0,
                            titel2, 0, -1, 0, -2, 0, nullptr, nullptr};

Screen_Icon icon_mit(int nummer, int bild, int gedrueckt, uint32_t flags, uint32_t status, int x, int y, int prio)
{
    Screen_Icon i = Menue_Icon_Neu(nummer, bild, flags, status, x, y, prio);
    i.bild_gedrueckt = gedrueckt;
    return i;
}

// Built on the first call and the same array ever after. Changes to an entry, such as the hidden
// flag or the team in wert1, therefore last into the next dialog, and each opening has to set them
// both ways.
Screen_Icon* tabelle()
{
    static Screen_Icon icons[5];
    static bool fertig = false;
    if (!fertig) {
        fertig = true;
        icons[0] = icon_mit(715, -1, -1, ICON_FLAG_STANDARD | ICON_FLAG_MODAL | ICON_FLAG_ABGEDUNKELT,
                            ICON_TRANSPARENT, 0, 0, 23);
        // Without a picture the icon has no size of its own to take, so it is given the whole 800
        // x 600 screen.
        icons[0].breite = 800;
        icons[0].hoehe = 600;
        icons[1] = icon_mit(712, 4014, -1, ICON_FLAG_STANDARD | ICON_FLAG_MODAL, 0, 66, 158, 24);
        icons[1].draw_handler = Menue_Meldung_Zeichnen;
        // Both buttons stand on one line: their pictures are of one height.
        icons[2] = icon_mit(713, 4017, 4016, ICON_FLAG_STANDARD | ICON_FLAG_MODAL | ICON_FLAG_TEXTE,
                            ICON_GEDRUECKT_BILD, 71, 406, 25);
        icons[2].extra = &label1;
        icons[2].event_handler = Menue_Meldung_Klick;
        icons[3] = icon_mit(714, 4019, 4018, ICON_FLAG_STANDARD | ICON_FLAG_MODAL | ICON_FLAG_TEXTE,
                            ICON_GEDRUECKT_BILD, 649, 406, 25);
        icons[3].extra = &label2;
        icons[3].event_handler = Menue_Meldung_Klick;
        icons[4] = Screen_Icon{};
        // The list functions are given no count; the entry with number -1 marks the table's end.
        icons[4].nummer = -1;
    }
    return icons;
}

// laenge counts characters without the final zero, so ziel must hold laenge + 1 bytes. Longer
// texts are cut, NULL becomes "".
void kopieren(char* ziel, const char* quelle, int laenge)
{
    std::snprintf(ziel, static_cast<size_t>(laenge) + 1, "%s", quelle ? quelle : "");
}

// Never returns NULL: a missing entry is logged and read as "". Only n is checked, the section
// must be a valid one.
const char* eintrag(int section, int n)
{
    const char* t = (n >= 0 && n < SCREEN_TEXTE_ENTRIES) ? Screen_Texte[section][n] : nullptr;
    if (!t) {
        Msg_Debug("Menue_Meldung: Text %d von %s fehlt", n, Text_cfg_Section_Name(section));
        return "";
    }
    return t;
}


// Who the panel shows: the manager's name, his portrait (-1: the stand-in picture), the
// club whose crest stands beside him (-1: none) and that club's name (NULL: none).
struct Anzeige {
    const char* manager = nullptr;
    int kopf = -1;
    int wappen = -1;
    const char* verein = nullptr;
};

Anzeige anzeige(int team)
{
    Anzeige a;
    if (gezeigt.gesetzt) {
        a.manager = gezeigt.name;
        a.kopf = gezeigt.kopf;
        if (gezeigt.verein >= 0 && gezeigt.verein < Team_Globale.anzahl_teams) {
            a.wappen = gezeigt.verein;
            a.verein = Team_String(TEAM_NAME_ZEIGER, gezeigt.verein, nullptr, READ);
        }
        return a;
    }
    const int aktiv = Team_Globale.aktives_team;
    // A team out of range leaves the name NULL, which also rules out the human case below; the
    // club name there can thus be read without another range check.
    a.manager = team >= 0 && team < Team_Globale.anzahl_teams ? Team_String(TEAM_MANAGER_NAME, team, nullptr, READ)
                                                              : nullptr;
    // A human manager's club is an ordinary club whether or not the competitions have
    // given it a league yet (0x40).
    const bool mensch = aktiv >= 0 && Team_Ist_Normal(aktiv, 0x40) && a.manager &&
                        std::strcmp(a.manager, eintrag(TEXT_VOSK_ZUSATZ, 104)) != 0;
    if (mensch) {
        a.kopf = Team_Wert(TEAM_MANAGER_KOPF, aktiv, 0, READ);
        a.wappen = aktiv;
        a.verein = Team_String(TEAM_NAME_ZEIGER, team, nullptr, READ);
    } else {
        a.wappen = Team_Globale.transfermarkt_team;
    }
    return a;
}

}  // namespace

void Menue_Meldung_Klang_Setzen(int nummer) { klang = nummer; }

// The name is copied, so the caller's string need not outlive the call. A second call before the
// opening replaces the first.
void Menue_Meldung_Manager_Vorgeben(const char* name, int kopf, int verein)
{
    vorgabe.gesetzt = true;
    kopieren(vorgabe.name, name, MELDUNG_TITEL_LAENGE);
    vorgabe.kopf = kopf;
    vorgabe.verein = verein;
}

void Menue_Meldung_Anzeigen(int modus, int team, const char* neu_text, const char* t1, const char* t2,
                            Menue_Meldung_Fn cb1, Menue_Meldung_Fn cb2, int anzahl1, const int* w1, int anzahl2,
                            const int* w2)
{
    Screen_Icon* icons = tabelle();
    Screen_Icon& panel = icons[1];
    Screen_Icon& knopf1 = icons[2];
    panel.wert1 = team;
    // Taken and cleared at once, so the dialog after this one falls back to its team's manager.
    gezeigt = vorgabe;
    vorgabe = Manager_Vorgabe{};
    if (modus == 2) {
        // One missing caption replaces both with the standard pair.
        if (!t1 || !t2) {
            t1 = eintrag(TEXT_MENUE_SCREEN, 25);
            t2 = eintrag(TEXT_MENUE_SCREEN, 26);
        }
    } else if (!t1) {
        t2 = eintrag(TEXT_MENUE_SCREEN, 27);
    }
    // t1 can still be NULL only with one button; the first button is hidden then and its buffer is
    // left alone.
    if (t1) kopieren(titel1, t1, MELDUNG_TITEL_LAENGE);
    kopieren(titel2, t2, MELDUNG_TITEL_LAENGE);
    kopieren(text, neu_text, MELDUNG_TEXT_LAENGE);

    callback1 = cb1;
    callback2 = cb2;
    // Cleared first, so a callback can read all 50 values: with 3 passed, the other 47 are 0.
    std::memset(werte1, 0, sizeof werte1);
    std::memset(werte2, 0, sizeof werte2);
    if (w1 && anzahl1 > 0) std::memcpy(werte1, w1, sizeof(int) * static_cast<size_t>(std::min(anzahl1, MELDUNG_WERTE)));
    if (w2 && anzahl2 > 0) std::memcpy(werte2, w2, sizeof(int) * static_cast<size_t>(std::min(anzahl2, MELDUNG_WERTE)));

    if (modus == 2) {
        knopf1.status &= ~ICON_VERSTECKT;
    } else {
        knopf1.status |= ICON_VERSTECKT;
        // The visible single button is the second one, which answers with callback2; a caller who
        // passed only the first callback is still reached.
        if (!callback2) callback2 = callback1;
    }
    Menue_Screen_Icon_Liste_Hinzufuegen(icons);
    int wappen = -1;
    const char* manager = Menue_Meldung_Manager(nullptr, &wappen);
    Msg_Debug("Meldung: %s, Verein %d", Font_Name_Ohne_Codes(manager), wappen);
    // A right click anywhere answers the one-button dialog through the hidden button.
    if (modus != 2) Menue_Rechtsklick_Icon_Setzen(713);
    Sound_Effekt_Allein(klang >= 0 ? klang : SOUND_MELDUNG, 0);
}

void Menue_Meldung_Klick(Screen_Icon* button, int)
{
    if (!button) return;
    // The callback may open the next dialog; it gets its own table state.
    const Menue_Meldung_Fn cb = button->nummer == 713 ? callback1 : callback2;
    Msg_Debug("Meldung beantwortet: %s", button->nummer == 713 ? titel1 : titel2);
    // Taken down before the callback runs: a dialog opened there uses this same table, and
    // removing it afterwards would take the new one away.
    Menue_Screen_Icon_Liste_Loeschen(tabelle());
    // The callback gets the static arrays themselves. It must read what it needs before it opens
    // another dialog, which overwrites them.
    if (cb) cb(werte1, werte2);
    Sound_Effekte_Stop();
}

// Only the text block follows the panel's x and y; crest, portrait and names stand at fixed screen
// positions. Moving the panel in the table means moving those as well. At 66, 158 the text runs
// from x 84 to 711 and from y 285 to 444.
void Menue_Meldung_Zeichnen(Screen_Icon* panel, int x, int y, int)
{
    Rastport* ziel = Screen_Rastport;
    if (!panel || !ziel) return;
    const Anzeige a = anzeige(panel->wert1);
    if (a.wappen >= 0) {
        // The crest stands on a plate; a box without a crest keeps its head clear.
        if (Rastport* platte = Menue_Get_Slave_Rastport(BILD_WAPPEN_PLATTE, nullptr))
            Blit_Draw(platte, 0, 0, platte->width, platte->height, ziel, 541, 205, Blit_Preset[0]);
        // Drawn after the plate and 8 pixels inside its corner on both axes.
        Wappen_Zeichnen(a.wappen, ziel, 549, 213, 0, 0, nullptr);
    }
    if (a.kopf >= 0) {
        Rastport* portrait = Menue_Get_Slave_Rastport(BILD_PORTRAIT + a.kopf, nullptr);
        if (portrait) Blit_Draw(portrait, 0, 0, portrait->width, portrait->height, ziel, 131, 172, Blit_Preset[0]);
    } else {
        Rastport* bild = Menue_Get_Slave_Rastport(BILD_KEIN_MANAGER, nullptr);
        if (bild) Blit_Draw(bild, 0, 0, bild->width, bild->height, ziel, 105, 168, Blit_Preset[1]);
    }
    // The colour travels inside the text as a five-digit code: white gives "^c65535" before the
    // name.
    FONT* gross = Util_Get_Font(14);
    if (a.manager && *a.manager)
        Gfx_Text_Schatten_Printf(ziel, gross, "^c%05d%s", 250, 190, FARBE_WEISS, Font_Name_Ohne_Codes(a.manager));
    if (a.verein && *a.verein)
        Gfx_Text_Schatten_Printf(ziel, gross, "^c%05d%s", 250, 215, FARBE_WEISS, Font_Name_Ohne_Codes(a.verein));
    if (text[0]) Textblock_Ausgabe(ziel, Util_Get_Font(11), text, x + 18, x + 645, y + 127, y + 286, FARBE_WEISS, 4, 33);
}

// Works the answer out as the draw handler does, so both agree. Either pointer may be NULL. For a
// given manager the returned name lies in the dialog's own storage and changes with the next
// opening.
const char* Menue_Meldung_Manager(int* kopf, int* wappen)
{
    const Screen_Icon* panel = tabelle() + 1;
    const Anzeige a = anzeige(panel->wert1);
    if (kopf) *kopf = a.kopf;
    if (wappen) *wappen = a.wappen;
    return a.manager ? a.manager : "";
}

// Still holds the last dialog's text after it was answered, until the next opening.
const char* Menue_Meldung_Text() { return text; }
const char* Menue_Meldung_Titel(int button) { return button == 713 ? titel1 : titel2; }
