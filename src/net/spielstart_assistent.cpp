// The new-game wizard: page by page the number of human managers and the difficulty,
// then for each manager his name, face, nation, club and the league the club shall
// play in; a client only picks a nation and one of the clubs the server offers. Each
// page plays a short film; the last page asks whether to begin.
#include "net/spielstart.h"
#include "net/spielstart_test.h"

#include "club/manager.h"
#include "club/team.h"
#include "club/teamdaten.h"
#include "club/teamwertung.h"
#include "gfx/blit.h"
#include "gfx/font_printf.h"
#include "gfx/gfx.h"
#include "gfx/wappen.h"
#include "menu/eingabefeld.h"
#include "menu/menu.h"
#include "menu/meldung.h"
#include "menu/menue_icon.h"
#include "menu/menue_input.h"
#include "menu/menue_scroll.h"
#include "menu/menue_zeichnen.h"
#include "menu/texte.h"
#include "net/sockettools.h"
#include "platform/bink.h"
#include "platform/msg.h"
#include "platform/sound.h"
#include "platform/util.h"
#include "season/wettbewerb.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>

namespace {

// Runs a paged dialogue whose state sits in a few file-scope variables: the page, the participant
// being edited, the page's list and its first visible entry. Spielstart_Assistent_Seite makes
// every page change: it clears the screen, works out the new page and has seite_bauen put the
// icons for it together again. Clicks on rows store a value in the participant's entry and then
// step forward through the same function, while the draw handlers read that state back. Pages 0
// (count) and 1 (difficulty) are passed once, pages 2 to 6 (name, face, nation, club, league) once
// per manager. Page 7 is a mere switch and is never drawn.
constexpr int WEISS = 65535;
// The colours are put into texts through "^c%05d", so each must fit five decimal digits; this one
// is written as 50744.
constexpr int GRAU = 0xC638;
constexpr int GELB = 0xCE07;

// Texts of VOSK_ZUSATZ.
enum {
    T_LEER = 69,
    T_NAME_FRAGE = 70,
    T_NAME = 71,
    // First of seven titles, 72 to 78, picked by adding the page number 0 to 6.
    T_TITEL = 72,
    T_UNTERTITEL = 79,
    T_MANAGER = 80,
    T_MANAGER_VON = 81,
    T_MANAGER_OFFEN = 82,
    T_SCHWIERIGKEIT = 83,
    T_LAND = 84,
    T_VEREIN = 85,
    T_LIGA = 86,
    // Column heads 87 to 93: two for the nation page, three for the club page, two for the league
    // page.
    T_SPALTEN = 87,
    T_HALTEN = 94,
    T_ZURUECK = 95,
    T_WEITER = 96,
    T_OHNE_LIGA = 97,
    T_FRAGE = 98,
    // Names of the difficulties, 99 to 103, picked by adding the level 0 to 4.
    T_STUFEN = 99,
    T_SERVER = 139,
    T_ONLINE = 141,
};

constexpr int FILM_LAND = 53, FILM_LIGA = 54, FILM_HINTERGRUND = 55, FILM_PORTRAIT = 56, FILM_NAME = 57,
              FILM_VEREIN = 58;
// Lowest y of the knob: bar top 185 plus bar height 206 minus the knob's own 8 gives 383, so the
// knob ends flush with the bar at 391.
constexpr int ROLL_OBEN = 185, ROLL_UNTEN = 185 + 206 - 8;

// -1 until the first page opens, then 0 to 6. The value 7 exists only inside
// Spielstart_Assistent_Seite, until letzte_seite replaces it.
int seite = -1;
// Index into Spielstart_Teilnehmer of the manager whose pages are shown, counted from 0; texts
// show it plus one.
int teilnehmer = 0;
// Team or league numbers behind the rows of pages 4 to 6. Pages 1 and 3 set only the count,
// because there the index itself is the chosen value; the entries are then left over from an
// earlier page.
int liste[SPIELSTART_TEILNEHMER_MAX];
int liste_anzahl = 0;
// Entry shown in the top row: row k stands for entry k + erster, both when drawing and when
// clicked.
int erster = 0;
// Runs on across the pages, whereas seiten_film is released at each page change.
Bink_Slot* hintergrund_film = nullptr;
Bink_Slot* seiten_film = nullptr;
// While the final question is up its page stands still behind it, without its film.
bool frage_offen = false;

const char* text(int n)
{
    return Screen_Text(TEXT_VOSK_ZUSATZ, n);
}

// A reference into the global table, so every change made through it is kept at once, without a
// separate saving step.
Spielstart_Teilnehmer_Eintrag& t() { return Spielstart_Teilnehmer[teilnehmer]; }
bool client() { return Netzwerk_Ist_Client(); }
int aktiv() { return Team_Globale.aktives_team; }

// ---- the icons --------------------------------------------------------------------------

void zeichnen_titel(Screen_Icon*, int, int, int);
void zeichnen_liste(Screen_Icon*, int, int, int);
void zeichnen_blaettern(Screen_Icon*, int, int, int);
void zeichnen_name(Screen_Icon*, int, int, int);
void zeichnen_zeile(Screen_Icon*, int, int, int);
void zeichnen_anzahl(Screen_Icon*, int, int, int);
void zeichnen_halten(Screen_Icon*, int, int, int);
void gerollt(Screen_Icon*, int schritt, uint32_t);

// One set of icons serves all pages. A page only moves, hides, locks or gives another picture to
// them, so whatever one page changes must be set again by the next.
Screen_Icon titel, tafel, zurueck, weiter, name_feld, zeilen[ASSISTENT_ZEILEN], balken, knopf, mehr, weniger,
    anzahl_icon, halten;
Scrollbar_Typ rollen;

// Fills in what the wizard's icons have in common. A pressed picture of -1 means there is none,
// and the matching status bit then stays off. Handlers are left for the caller to set.
Screen_Icon neu(int nummer, int bild, int gedrueckt, int x, int y, int w, int h)
{
    Screen_Icon i;
    i.nummer = static_cast<int16_t>(nummer);
    i.bild = bild;
    i.bild_gedrueckt = gedrueckt;
    i.flags = ICON_FLAG_STANDARD;
    i.status = ICON_TRANSPARENT | (gedrueckt != -1 ? ICON_GEDRUECKT_BILD : 0);
    i.x = static_cast<int16_t>(x);
    i.y = static_cast<int16_t>(y);
    i.breite = static_cast<int16_t>(w);
    i.hoehe = static_cast<int16_t>(h);
    i.prioritaet = 3;
    return i;
}

void bauen()
{
    // The icons are built once per process; Spielstart_Assistent_Zuruecksetzen does not build them
    // again, so their status outlives a wizard run.
    static bool gebaut = false;
    if (gebaut) return;
    gebaut = true;
    // Only 1 x 1 in size and without input: its handler ignores the icon's place and draws the
    // heading and the whole summary on the left at fixed coordinates.
    titel = neu(ASSISTENT_TITEL, -1, -1, 0, 100, 1, 1);
    titel.flags |= ICON_FLAG_KEINE_EINGABE;
    titel.draw_handler = zeichnen_titel;
    tafel = neu(ASSISTENT_LISTE, 12051, -1, 419, 166, 380, 322);
    tafel.flags |= ICON_FLAG_KEINE_EINGABE;
    tafel.prioritaet = 2;
    tafel.draw_handler = zeichnen_liste;
    zurueck = neu(ASSISTENT_ZURUECK, 12060, 12059, 424, 492, 50, 40);
    zurueck.event_handler = Spielstart_Assistent_Blaettern_Klick;
    zurueck.draw_handler = zeichnen_blaettern;
    weiter = neu(ASSISTENT_WEITER, 12062, 12061, 727, 497, 64, 44);
    weiter.event_handler = Spielstart_Assistent_Blaettern_Klick;
    weiter.draw_handler = zeichnen_blaettern;
    name_feld = neu(ASSISTENT_NAME, 12041, -1, 419, 264, 350, 60);
    name_feld.draw_handler = zeichnen_name;
    // The numbers run on without a gap, since clicking and drawing get the row back as nummer -
    // ASSISTENT_ZEILE_0. The place given here is provisional; zeilen_setzen moves the rows for
    // each page.
    for (int k = 0; k < ASSISTENT_ZEILEN; ++k) {
        zeilen[k] = neu(ASSISTENT_ZEILE_0 + k, -1, -1, 427, 190, 353, 33);
        zeilen[k].event_handler = Spielstart_Zeile_Klick;
        zeilen[k].draw_handler = zeichnen_zeile;
        // The row has no picture of its own; its handler draws it.
        zeilen[k].flags |= ICON_FLAG_OHNE_KLICKTON;
    }
    balken = neu(ASSISTENT_ROLLBALKEN, 12035, -1, 774, ROLL_OBEN, 9, 206);
    knopf = neu(ASSISTENT_ROLLKNOPF, 12128, -1, 775, ROLL_OBEN, 8, 8);
    knopf.prioritaet = 4;
    Menue_Scrollbar_Verbinden(balken, knopf, rollen, gerollt, 775, ROLL_OBEN, ROLL_UNTEN);
    mehr = neu(ASSISTENT_MEHR, 12048, 12047, 567, 246, 50, 60);
    // More, fewer and the keep switch share the rows' click handler, which tells them apart by
    // their number.
    mehr.event_handler = Spielstart_Zeile_Klick;
    weniger = neu(ASSISTENT_WENIGER, 12050, 12049, 567, 367, 50, 60);
    weniger.event_handler = Spielstart_Zeile_Klick;
    anzahl_icon = neu(ASSISTENT_ANZAHL, 12045, -1, 519, 166, 200, 30);
    anzahl_icon.flags |= ICON_FLAG_KEINE_EINGABE;
    anzahl_icon.draw_handler = zeichnen_anzahl;
    halten = neu(ASSISTENT_HALTEN, -1, -1, 427, 396, 350, 16);
    halten.event_handler = Spielstart_Zeile_Klick;
    halten.draw_handler = zeichnen_halten;
}

void zeigen(Screen_Icon& i) { Menue_Screen_Icon_Hinzufuegen(&i); }

// Takes the pointer by reference and clears it, so a second call on the same slot does nothing.
void film_freigeben(Bink_Slot*& slot)
{
    if (slot) Bink_ReleaseVideo(slot);
    slot = nullptr;
}

void film_starten(Bink_Slot*& slot, int eintrag, int x, int y)
{
    // The slot must be given back before it is overwritten, or the old film could no longer be
    // released. If the new one cannot be opened the slot stays null and the page goes on without a
    // film.
    film_freigeben(slot);
    slot = Bnk_InitV(Bink_Eintrag(eintrag), "animationen.res", 0, 0, x, y, BINK_CONTAINER, "Assistent", 0);
    if (slot) Bnk_PlayV(slot, 0);
}


// ---- the lists of the pages -------------------------------------------------------------

bool verein_angeboten(int team)
{
    return team >= 0 && team < MITSPIELER_ZEILEN && Mitspieler_Tabelle[team].team != -1;
}

// Without the competitions read there are no leagues: every club of a nation is offered
// and stays where it stands.
bool ohne_ligen() { return Wettbewerb_Wettbewerbe_Von_Land(-1, nullptr, 1) == 0; }

void liste_fuellen()
{
    // Emptied first, so pages without a list, and a club page without a chosen nation, end up with
    // no entries and all their rows locked.
    liste_anzahl = 0;
    switch (seite) {
    case 1: liste_anzahl = SPIELSTART_SCHWIERIGKEITEN; break;
    case 3: liste_anzahl = SPIELSTART_PORTRAITS; break;
    case 4:
        liste_anzahl = Spielstart_Nationen_Anzahl;
        std::copy(Spielstart_Nationen, Spielstart_Nationen + liste_anzahl, liste);
        break;
    case 5: {
        if (t().nation < 0 || !Team_Ist_Initialisiert()) break;
        int vereine[SPIELSTART_TEILNEHMER_MAX];
        // Without leagues the last argument changes to 1, so that the nation's clubs are still
        // offered. A client then keeps only those of them that the server's table lists.
        const int n = Team_Get_Vereine_Von_Nation(t().nation, vereine, 1, ohne_ligen() ? 1 : 0);
        for (int k = 0; k < n && liste_anzahl < SPIELSTART_TEILNEHMER_MAX; ++k)
            if (!client() || verein_angeboten(vereine[k])) liste[liste_anzahl++] = vereine[k];
        break;
    }
    // The call without an array only counts. With no leagues the list stays empty, and the page
    // still counts as complete through ohne_ligen.
    case 6: liste_anzahl = std::min(Wettbewerb_Wettbewerbe_Von_Land(-1, nullptr, 1), SPIELSTART_TEILNEHMER_MAX);
        if (liste_anzahl > 0) {
            int ligen[WETTBEWERB_ANZAHL];
            // Limited to the size of ligen, so the copy never reads past that array.
            liste_anzahl = std::min(Wettbewerb_Wettbewerbe_Von_Land(-1, ligen, 1), WETTBEWERB_ANZAHL);
            std::copy(ligen, ligen + liste_anzahl, liste);
        }
        break;
    default: break;
    }
}

// How many of the twelve row icons a page uses; longer lists on pages 4 to 6 are scrolled through
// six rows.
int zeilen_der_seite()
{
    switch (seite) {
    case 1: return SPIELSTART_SCHWIERIGKEITEN;
    case 3: return SPIELSTART_PORTRAITS;
    case 4:
    case 5:
    case 6: return 6;
    default: return 0;
    }
}

// Another participant's choice of the portrait or the club.
int anderer_mit(int wert, bool kopf)
{
    // The current participant is left out, so his own earlier choice stays clickable when he
    // returns to the page. The value must be a real choice: -1 would match anybody who has not
    // chosen yet.
    for (int j = 0; j < Spielstart_Teilnehmer_Anzahl && j < SPIELSTART_TEILNEHMER_MAX; ++j)
        if (j != teilnehmer && (kopf ? Spielstart_Teilnehmer[j].kopf : Spielstart_Teilnehmer[j].team) == wert) return j;
    return -1;
}

// On a client: whether a club's entry in the server's table is taken, and by someone online.
int client_belegung(int team)
{
    // Off a client, or for a club outside the table, the answer is 0, which callers read as free.
    // Otherwise it is a set of bits, not a yes or no; callers test the single flags in it.
    if (!client() || team < 0 || team >= MITSPIELER_ZEILEN) return 0;
    return Mitspieler_Tabelle[team].flags & MITSPIELER_FLAGS_BELEGT;
}

// Takes an index into the list, not a row number; anything outside the list counts as locked.
// Faces and clubs may be held by one manager only, while difficulty, nation and league are never
// locked. On a client, a club whose entry is marked active in the server's table is locked too.
bool zeile_gesperrt(int index)
{
    if (index < 0 || index >= liste_anzahl) return true;
    if (seite == 3) return !client() && anderer_mit(index, true) >= 0;
    if (seite == 5) return anderer_mit(liste[index], false) >= 0 || (client_belegung(liste[index]) & TEAM_FLAG_NETZ_AKTIV);
    return false;
}

// Rows of the page moved to its layout; those beyond the list hidden.
void zeilen_setzen()
{
    // Called when a page is built and again on each scroll, so it must work from seite, erster and
    // the list alone.
    const int n = zeilen_der_seite();
    for (int k = 0; k < ASSISTENT_ZEILEN; ++k) {
        Screen_Icon& z = zeilen[k];
        // Icons past the page's row count keep their old state, which does not matter because
        // seite_bauen does not add them to the screen.
        if (k >= n) continue;
        if (seite == 1) {
            z.x = 426, z.y = static_cast<int16_t>(204 + 50 * k), z.breite = 353, z.hoehe = 33;
        } else if (seite == 3) {
            z.x = static_cast<int16_t>(435 + 84 * (k % 4)), z.y = static_cast<int16_t>(178 + 77 * (k / 4));
            z.breite = z.hoehe = 74;
        } else {
            z.x = 427, z.y = static_cast<int16_t>(190 + 34 * k), z.breite = 353, z.hoehe = 33;
        }
        // With erster at 3, row 2 stands for entry 5. The lock is therefore worked out anew after
        // each scroll, since it belongs to the entry and not to the row.
        const int index = k + erster;
        if (index < liste_anzahl)
            z.status &= ~ICON_VERSTECKT;
        else
            z.status |= ICON_VERSTECKT;
        if (zeile_gesperrt(index) && index < liste_anzahl)
            z.status |= ICON_DEAKTIVIERT;
        else
            z.status &= ~ICON_DEAKTIVIERT;
    }
}

void gerollt(Screen_Icon*, int schritt, uint32_t)
{
    // The step is the new first entry. An unchanged one returns early, so the sound plays only
    // when the list really moves.
    if (schritt == erster || schritt < 0) return;
    erster = schritt;
    Sound_Effekt_Allein_Laut(13, 0, 100);
    Gfx_Textcache_Leeren();
    zeilen_setzen();
}

// Runs at every page change, a plain redraw included. A first entry of 20 kept for a list of 12
// would leave all its rows hidden.
void knopf_zuruecksetzen()
{
    if (aktiv() >= 0) Manager_Icon_Button_An_Aus(aktiv(), ASSISTENT_ROLLKNOPF, ROLL_OBEN);
    knopf.y = ROLL_OBEN;
    erster = 0;
}

// Must follow every change to the current choice that does not rebuild the page; the name field
// calls it while typing goes on.
void weiter_setzen()
{
    if (Spielstart_Assistent_Seite_Komplett())
        weiter.status &= ~ICON_DEAKTIVIERT;
    else
        weiter.status |= ICON_DEAKTIVIERT;
}

// Page 7: the next participant's name page, or the final question.
void letzte_seite()
{
    // With three managers, indices 0 and 1 move on to the next name page; at index 2 the test 3 <
    // 3 fails and the question comes. A client has just the one participant to fill in and goes
    // straight to the question.
    if (teilnehmer + 1 < Spielstart_Teilnehmer_Anzahl && !client()) {
        ++teilnehmer;
        seite = 2;
        return;
    }
    film_freigeben(hintergrund_film);
    // Set before seite_bauen runs, which would otherwise start the page's film again behind the
    // question.
    frage_offen = true;
    // No manager has his club yet: the question shows the first one as he chose himself
    // (the name as it stands now, his face, his club's crest).
    const Spielstart_Teilnehmer_Eintrag& erster_manager = Spielstart_Teilnehmer[0];
    // Has to come before the box is opened, as it sets what that box will show.
    Menue_Meldung_Manager_Vorgeben(erster_manager.name, erster_manager.kopf, erster_manager.team);
    // The first answer leads to Spielstart_Fertig, the second to Spielstart_Assistent_Neustart;
    // both take two int pointers because the box demands that form of callback.
    Menue_Meldung_Anzeigen(2, aktiv(), text(T_FRAGE), Gfx_Text_Referenz("*25", Screen_Texte[TEXT_MENUE_SCREEN]),
                           Gfx_Text_Referenz("*26", Screen_Texte[TEXT_MENUE_SCREEN]), Spielstart_Fertig,
                           Spielstart_Assistent_Neustart, 0, nullptr, 0, nullptr);
    // Behind the question stays the page it followed: a client never sees the league page.
    seite = client() ? 5 : 6;
}

// Expects a cleared screen and a page from 0 to 6, as the tables below have seven entries. The
// list must be filled before the scroll range, the rows and their locks are derived from it.
void seite_bauen()
{
    // Undoes the lock that page 0 puts on the shared icon.
    zurueck.status &= ~ICON_DEAKTIVIERT;
    zeigen(titel);
    zeigen(zurueck);
    zeigen(weiter);
    liste_fuellen();
    switch (seite) {
    case 0:
        zeigen(mehr);
        zeigen(weniger);
        zeigen(anzahl_icon);
        if (teilnehmer == 0) zurueck.status |= ICON_DEAKTIVIERT;
        break;
    case 2:
        zeigen(name_feld);
        if (!frage_offen) film_starten(seiten_film, FILM_NAME, 568, 323);
        break;
    default: {
        // Indexed by page; the -1 entries belong to pages 0 and 2, which have cases of their own
        // above.
        static constexpr int tafeln[7] = {-1, 12042, -1, 12043, 12051, 12044, 12051};
        tafel.bild = tafeln[seite];
        // The panel icon gets another picture from page to page, so the image memory held for it
        // is freed before it is shown again.
        Menue_Einzel_Icon_Speicher_Befreien(&tafel);
        zeigen(tafel);
        if (seite >= 4) {
            // Counts the possible first entries: a list of 20 has 15 of them, 0 to 14, since entry
            // 14 on top puts entry 19 in the sixth row. Up to five entries give 0, never a
            // negative number.
            rollen.schritte = static_cast<int16_t>(std::max(0, liste_anzahl - 5));
            zeigen(balken);
            zeigen(knopf);
        }
        if (seite == 5 && !client()) zeigen(halten);
        static constexpr int filme[7][3] = {{-1, 0, 0}, {-1, 0, 0}, {-1, 0, 0}, {FILM_PORTRAIT, 518, 407},
                                            {FILM_LAND, 524, 393}, {FILM_VEREIN, 422, 413}, {FILM_LIGA, 422, 393}};
        if (filme[seite][0] >= 0 && !frage_offen) film_starten(seiten_film, filme[seite][0], filme[seite][1], filme[seite][2]);
        break;
    }
    }
    zeilen_setzen();
    for (int k = 0; k < zeilen_der_seite(); ++k) zeigen(zeilen[k]);
    weiter_setzen();
}

const char* schwierigkeit_name(int stufe)
{
    return stufe >= 0 && stufe < SPIELSTART_SCHWIERIGKEITEN ? text(T_STUFEN + stufe) : text(T_LEER);
}

// Returns null for no league as well as for a missing or empty name, so every caller must supply
// its own substitute text.
const char* liga_name(int liga)
{
    const char* n = liga >= 0 ? Wettbewerb_Get_Name(liga, 0) : nullptr;
    return n && *n ? n : nullptr;
}

// The 74 x 74 middle of a manager's portrait.
void portrait(int kopf, int x, int y, int stufe)
{
    Rastport* rp = Menue_Get_Slave_Rastport(12070 + kopf, nullptr);
    if (!rp || !Screen_Rastport) return;
    // Centres the cut-out, moved up by 4 pixels: a 100 x 120 picture is read from (13, 19). A
    // picture no larger than 74 is read from 0 instead of a negative offset.
    const int sx = std::max(0, (rp->width - 74) / 2), sy = std::max(0, (rp->height - 74) / 2 - 4);
    // From 100 up the face is copied opaque; lower levels are mixed with the background, which is
    // how locked and unchosen faces are dimmed.
    if (stufe >= 100)
        Blit_Draw(rp, sx, sy, 74, 74, Screen_Rastport, x, y, Blit_Preset[0]);
    else
        Gfx_Blit_Transparent(rp, sx, sy, 74, 74, Screen_Rastport, x, y, stufe);
}

// ---- drawing ----------------------------------------------------------------------------

void zeichnen_titel(Screen_Icon*, int, int, int)
{
    // Keeps the title index within the seven texts even if this is drawn before a page is open,
    // when seite is -1.
    const int s = std::clamp(seite, 0, 6);
    Spielerzeile_Text(7, 0, 128, "^c%05d^tz0598%s", WEISS, text(T_TITEL + s));
    if (seite == 0) Spielerzeile_Text(9, 0, 149, "^c%05d^tz0598%s", WEISS, text(T_UNTERTITEL));
    const char* zeile;
    if (Spielstart_Teilnehmer_Anzahl < 1)
        zeile = Gfx_Text_Drucken(Screen_Texte[TEXT_VOSK_ZUSATZ], T_MANAGER_OFFEN, "s", text(T_LEER));
    else if (Spielstart_Teilnehmer_Anzahl == 1)
        zeile = Msg_Format("%d. %s", teilnehmer + 1, text(T_MANAGER));
    else
        zeile = Gfx_Text_Drucken(Screen_Texte[TEXT_VOSK_ZUSATZ], T_MANAGER_VON, "dd", teilnehmer + 1,
                                 Spielstart_Teilnehmer_Anzahl);
    Spielerzeile_Text(8, 50, 116, "^c%05d%s", WEISS, zeile);
    if (client()) {
        const uint8_t* a = Internet_Server_Adresse;
        Spielerzeile_Text(8, 50, 116, "^c%05d^tr0330%s", WEISS,
                          Gfx_Text_Drucken(Screen_Texte[TEXT_VOSK_ZUSATZ], T_SERVER, "dddd", a[0], a[1], a[2], a[3]));
    }
    // Yellow for the summary line that the current page fills in. Name and face share one line, so
    // pages 2 and 3 both light it up.
    auto farbe = [](std::initializer_list<int> seiten) {
        for (int p : seiten)
            if (p == seite) return GELB;
        return WEISS;
    };
    const Spielstart_Teilnehmer_Eintrag& e = t();
    Spielerzeile_Text(8, 133, 170, "^c%05d%s%s", farbe({1}), text(T_SCHWIERIGKEIT),
                      schwierigkeit_name(Spielstart_Schwierigkeit_Wahl));
    if (Spielstart_Schwierigkeit_Wahl >= 0) Spielerzeile_Bild(12065 + Spielstart_Schwierigkeit_Wahl, 37, 127, false);
    Spielerzeile_Text(8, 133, 250, "^c%05d%s%s", farbe({2, 3}), text(T_NAME),
                      e.name[0] ? Font_Name_Ohne_Codes(e.name) : text(T_LEER));
    if (e.kopf >= 0) portrait(e.kopf, 37, 206, 100);
    if (seite == 3) Spielerzeile_Bild(12040, 35, 204, false);
    Spielerzeile_Text(8, 133, 330, "^c%05d%s%s", farbe({4}), text(T_LAND),
                      e.nation >= 0 ? Team_String(TEAM_NAME, e.nation, nullptr, READ) : text(T_LEER));
    if (e.nation >= 0) {
        Spielerzeile_Bild(12063, 37, 285, false);
        Wappen_Zeichnen(e.nation, Screen_Rastport, 58, 289, 30, 30, nullptr);
    }
    Spielerzeile_Text(8, 133, 410, "^c%05d%s %s", farbe({5}), text(T_VEREIN),
                      e.team >= 0 ? Team_String(TEAM_NAME, e.team, nullptr, READ) : text(T_LEER));
    if (e.team >= 0) Wappen_Zeichnen(e.team, Screen_Rastport, 42, 362, 56, 56, nullptr);
    // May be null although a league is set, so the text below depends on the name and the cup on
    // the number.
    const char* liga = liga_name(e.liga);
    Spielerzeile_Text(8, 133, 490, "^c%05d%s%s", farbe({6}), text(T_LIGA), liga ? liga : text(T_LEER));
    if (e.liga >= 0) Pokal_Zeichnen(e.liga, e.team, Screen_Rastport, 40, 441, 56, 56, nullptr);
}

void zeichnen_liste(Screen_Icon*, int, int, int)
{
    // The panel also carries pages 1 and 3, which have no column heads.
    switch (seite) {
    case 4:
        Spielerzeile_Text(6, 0, 181, "^c%05d^tz0476%s^tz0636%s", WEISS, text(T_SPALTEN), text(T_SPALTEN + 1));
        break;
    case 5:
        Spielerzeile_Text(6, 0, 181, "^c%05d^tz0476%s^tz0580%s^tz0709%s", WEISS, text(T_SPALTEN + 2),
                          text(T_SPALTEN + 3), text(T_SPALTEN + 4));
        break;
    case 6:
        Spielerzeile_Text(6, 0, 181, "^c%05d^tz0476%s^tz0636%s", WEISS, text(T_SPALTEN + 5), text(T_SPALTEN + 6));
        break;
    default: break;
    }
}

void zeichnen_blaettern(Screen_Icon* i, int, int, int)
{
    // A locked button loses its label as well, so that only usable directions are named.
    if (i->status & ICON_DEAKTIVIERT) return;
    if (i->nummer == ASSISTENT_ZURUECK)
        Spielerzeile_Text(6, 480, 516, "^c%05d%s", WEISS, text(T_ZURUECK));
    else
        Spielerzeile_Text(6, 680, 538, "^c%05d%s", WEISS, text(T_WEITER));
}

void zeichnen_name(Screen_Icon*, int, int, int)
{
    Spielerzeile_Text(11, 435, 292, "^c%05d%s", WEISS,
                      Gfx_Text_Drucken(Screen_Texte[TEXT_VOSK_ZUSATZ], T_NAME_FRAGE, "d", teilnehmer + 1));
    // The field takes no more than the manager keeps: a longer name would show on the
    // wizard's pages and lose its end when the game begins.
    const int r = Eingabefeld_Bearbeiten(Util_Get_Font(11), t().name, sizeof t().name, MANAGER_NAME_MAX,
                                         EINGABE_NAME, 435, 300, 180, 22, 2, 4, nullptr, 0, 0, nullptr, WEISS);
    if (r == EINGABE_LAEUFT) {
        weiter_setzen();
        return;
    }
    if (r == EINGABE_FERTIG) {
        // The finished name goes to the active team before the page changes. With an empty name
        // the step after it is refused and the page stays, except on a client.
        Team_String(TEAM_MANAGER_NAME, aktiv(), t().name, WRITE);
        Spielstart_Assistent_Seite(1);
    }
}

void zeichnen_anzahl(Screen_Icon*, int, int, int)
{
    Spielerzeile_Text(9, 519, 186, "^c%05d^tz0100%s", WEISS, text(T_MANAGER));
    Rastport* rp = Menue_Get_Slave_Rastport(12046, nullptr);
    const int n = std::clamp(Spielstart_Teilnehmer_Anzahl, 0, 9);
    // The digits lie one below the other, 46 pixels each, so 3 is read from y = 138. The clamp to
    // 0 to 9 keeps the offset at 414 or less.
    if (rp && Screen_Rastport) Blit_Draw(rp, 0, 46 * n, rp->width, 46, Screen_Rastport, 557, 301, Blit_Preset[1]);
}

void zeichnen_halten(Screen_Icon* i, int x, int y, int)
{
    const bool gesetzt = t().halten != 0;
    if (Menue_Get_Maus_Icon() == i) Spielerzeile_Bild(12034, x, y, false);
    if (gesetzt) Spielerzeile_Bild(12054, 427, 396, false);
    Spielerzeile_Text(9, 452, 408, "^c%05d%s", gesetzt ? GELB : WEISS, text(T_HALTEN));
}

void zeichnen_zeile(Screen_Icon* i, int x, int y, int)
{
    // Same mapping as in Spielstart_Zeile_Klick; the two must stay alike, or a click would choose
    // a different entry from the one drawn.
    const int index = i->nummer - ASSISTENT_ZEILE_0 + erster;
    if (index >= liste_anzahl) return;
    const bool gesperrt = i->status & ICON_DEAKTIVIERT;
    if (Menue_Get_Maus_Icon() == i && !gesperrt) {
        if (seite == 1) Spielerzeile_Bild(12033, x, y - 5, false);
        if (seite == 4 || seite == 6) Spielerzeile_Bild(12031, x, y, false);
        if (seite == 5) Spielerzeile_Bild(12032, x, y, false);
    }
    const Spielstart_Teilnehmer_Eintrag& e = t();
    bool gewaehlt = false;
    switch (seite) {
    case 1: gewaehlt = Spielstart_Schwierigkeit_Wahl == index; break;
    case 3: gewaehlt = e.kopf == index; break;
    case 4: gewaehlt = e.nation == liste[index]; break;
    case 5: gewaehlt = e.team == liste[index]; break;
    case 6: gewaehlt = e.liga == liste[index]; break;
    default: break;
    }
    const int farbe = gewaehlt ? GELB : WEISS;
    // Page 3 is left out because a chosen face gets a frame around it instead of the mark beside
    // the text.
    if (gewaehlt && seite != 3) Spielerzeile_Bild(12052, x + 4, y + 10, false);
    switch (seite) {
    case 1: Spielerzeile_Text(11, x + 90, y + 21, "^c%05d%s", farbe, schwierigkeit_name(index)); break;
    case 3:
        // 50 for a locked face, 60 for the others once one is chosen, 100 for the chosen one, or
        // for every unlocked face while none is chosen.
        portrait(index, x, y, gesperrt ? 50 : (e.kopf >= 0 && !gewaehlt) ? 60 : 100);
        if (gewaehlt) Spielerzeile_Bild(12040, x - 2, y - 2, false);
        break;
    case 4:
        Wappen_Zeichnen(liste[index], Screen_Rastport, x + 38, y + 2, 28, 28, nullptr);
        Spielerzeile_Text(11, x + 94, y + 21, "^c%05d%s", farbe, Team_String(TEAM_NAME, liste[index], nullptr, READ));
        break;
    case 5: {
        const int verein = liste[index];
        Wappen_Zeichnen(verein, Screen_Rastport, x + 38, y + 2, 28, 28, nullptr);
        Spielerzeile_Text(9, x + 94, y + 14, "^c%05d%s", gesperrt ? GRAU : farbe,
                          Team_String(TEAM_NAME, verein, nullptr, READ));
        // The second line shows the first that applies: another manager of this wizard who holds
        // the club, the manager named in the server's table, or the club's league.
        const int anderer = anderer_mit(verein, false);
        if (anderer >= 0) {
            Spielerzeile_Text(9, x + 94, y + 27, "^c%05d[%s]", GRAU,
                              Font_Name_Ohne_Codes(Spielstart_Teilnehmer[anderer].name));
        } else if (client() && (client_belegung(verein) & TEAM_FLAG_NETZ_USER)) {
            const char* manager = Font_Name_Ohne_Codes(Mitspieler_Tabelle[verein].manager);
            // Grey with the online note goes with a locked row; a manager who is not active is
            // shown in white, and his club can still be picked.
            if (client_belegung(verein) & TEAM_FLAG_NETZ_AKTIV)
                Spielerzeile_Text(9, x + 94, y + 27, "^c%05d%s %s", GRAU, manager, text(T_ONLINE));
            else
                Spielerzeile_Text(9, x + 94, y + 27, "^c%05d%s", WEISS, manager);
        } else {
            const char* liga = liga_name(Team_Wert(TEAM_LIGA, verein, 0, READ));
            Spielerzeile_Text(9, x + 94, y + 27, "^c%05d%s", GRAU, liga ? liga : text(T_OHNE_LIGA));
        }
        Team_Zeichne_Sterne(Team_Get_Staerke_Summe(verein), Screen_Rastport, x + 242, y + 10);
        break;
    }
    case 6: {
        const int liga = liste[index];
        Pokal_Zeichnen(liga, -1, Screen_Rastport, x + 35, y + 2, 28, 28, nullptr);
        const char* n = liga_name(liga);
        Spielerzeile_Text(7, x + 94, y + 17, "^c%05d%s", farbe, n ? n : "");
        // The league's country under its name, at the right edge of the row.
        const int land = Wettbewerb_Get_Land(liga);
        // The country serves as a team number here, so it is checked against the number of teams
        // before its name is read.
        if (land >= 0 && Team_Ist_Initialisiert() && land < Team_Globale.anzahl_teams)
            Spielerzeile_Text(9, x, y + 29, "^c%05d^tr0340^gll%04d %s", GRAU, land,
                              Team_String(TEAM_NAME, land, nullptr, READ));
        break;
    }
    default: break;
    }
}

} // namespace

// ---- the pages -----------------------------------------------------------------------------

bool Spielstart_Assistent_Seite_Komplett()
{
    // -1 stands for not chosen. A client is not held up by a missing name or face, and without any
    // leagues the league page needs no choice.
    switch (seite) {
    case 0: return Spielstart_Teilnehmer_Anzahl != -1;
    case 1: return Spielstart_Schwierigkeit_Wahl != -1;
    case 2: return t().name[0] != 0 || client();
    case 3: return t().kopf != -1 || client();
    case 4: return t().nation != -1;
    case 5: return t().team != -1;
    case 6: return t().liga != -1 || ohne_ligen();
    default: return true;
    }
}

// Steps are added to the page: the first opening goes from -1 by +1 to page 0, or by +5 to page 4
// for a client. A step of 0 rebuilds the current page from its stored choices.
void Spielstart_Assistent_Seite(int schritt)
{
    bauen();
    if (seite == -1 && !hintergrund_film) {
        Menue_Hintergrund_Setzen(12057);
        film_starten(hintergrund_film, FILM_HINTERGRUND, 0, 0);
    }
    // Only a step of exactly 1 from an open page is checked; going back and redrawing always work.
    // The test comes before anything is cleared, so a refused step leaves the screen as it was.
    if (schritt == 1 && seite >= 0 && !Spielstart_Assistent_Seite_Komplett()) return;
    Menue_Screen_Bereich_Loeschen(5, 0, 0, 800, 566);
    Eingabefeld_Beenden();
    knopf_zuruecksetzen();
    if (schritt == -1 && seite == 2) {
        if (client()) return;
        if (teilnehmer > 0) {
            // Together with the step of -1 this gives page 6, the league page of the manager
            // before. For the first manager page 2 simply goes back to page 1.
            seite = 7;
            --teilnehmer;
        }
    }
    // Turns 5 + 1 into 5 + 2 = 7, so a client skips the league page; his league is the one taken
    // over from the club.
    if (client() && schritt == 1 && seite == 5) schritt = 2;
    seite = std::clamp(seite + schritt, 0, 7);
    film_freigeben(seiten_film);
    // Page 7 goes on to the next manager's name, or asks the final question over page 6.
    if (seite == 7) letzte_seite();
    seite_bauen();
}

void Spielstart_Assistent_Blaettern_Klick(Screen_Icon* i, int event)
{
    if (!i || !(event & MENUE_EVENT_KLICK) || (i->status & ICON_DEAKTIVIERT)) return;
    Spielstart_Assistent_Seite(i->nummer == ASSISTENT_WEITER ? 1 : -1);
}

void Spielstart_Assistent_Neustart(int*, int*)
{
    // Cleared before the page is rebuilt, so that its film starts again. letzte_seite has already
    // set the page to return to, which is why a step of 0 is enough.
    frage_offen = false;
    if (!hintergrund_film) film_starten(hintergrund_film, FILM_HINTERGRUND, 0, 0);
    // The page behind the question comes back: the league page, or a client's club page.
    Spielstart_Assistent_Seite(0);
}

void Spielstart_Zeile_Klick(Screen_Icon* i, int event)
{
    if (!i || !(event & MENUE_EVENT_KLICK) || (i->status & (ICON_DEAKTIVIERT | ICON_VERSTECKT))) return;
    Spielstart_Teilnehmer_Eintrag& e = t();
    switch (i->nummer) {
    // The switch and the two count buttons return here, without the step to the next page that a
    // row causes.
    case ASSISTENT_HALTEN: e.halten = e.halten ? 0 : 1; return;
    case ASSISTENT_MEHR:
        Spielstart_Teilnehmer_Anzahl = std::clamp(Spielstart_Teilnehmer_Anzahl + 1, 1, SPIELSTART_MANAGER_MAX);
        return;
    case ASSISTENT_WENIGER:
        Spielstart_Teilnehmer_Anzahl = std::clamp(Spielstart_Teilnehmer_Anzahl - 1, 1, SPIELSTART_MANAGER_MAX);
        return;
    default: break;
    }
    const int index = i->nummer - ASSISTENT_ZEILE_0 + erster;
    // Tests the entry itself once more, besides the icon's status, before the choice is stored.
    if (index < 0 || index >= liste_anzahl || zeile_gesperrt(index)) return;
    switch (seite) {
    case 1: Spielstart_Schwierigkeit_Wahl = index; break;
    case 3: e.kopf = index; break;
    case 4:
        // Club and league were picked for the old nation and are dropped with it; clicking the
        // same nation again keeps them.
        if (e.nation != liste[index]) e.team = e.liga = -1;
        e.nation = liste[index];
        break;
    case 5:
        e.team = liste[index];
        // The club's own league is the one a manager takes unless he chooses another.
        e.liga = Team_Wert(TEAM_LIGA, e.team, 0, READ);
        break;
    case 6: e.liga = liste[index]; break;
    default: return;
    }
    // Choosing a row is at the same time "next"; the value has to be stored first, because the
    // step is refused while the page has no choice.
    Spielstart_Assistent_Seite(1);
}

int Spielstart_Assistent_Get_Seite() { return seite; }
int Spielstart_Assistent_Get_Teilnehmer() { return teilnehmer; }

// Hands out the wizard's own array, not a copy: its contents change with the next page, and on
// pages 1 and 3 only the count is meaningful. Either pointer may be null.
const int* Spielstart_Assistent_Liste(int* anzahl, int* erster_eintrag)
{
    if (anzahl) *anzahl = liste_anzahl;
    if (erster_eintrag) *erster_eintrag = erster;
    return liste;
}

void Spielstart_Assistent_Filme_Freigeben()
{
    film_freigeben(seiten_film);
    film_freigeben(hintergrund_film);
}

void Spielstart_Assistent_Zuruecksetzen()
{
    // With the film slot null and the page at -1, the next Spielstart_Assistent_Seite sets the
    // background and starts its film again. The participants' choices are not touched here.
    Spielstart_Assistent_Filme_Freigeben();
    seite = -1;
    teilnehmer = 0;
    frage_offen = false;
    liste_anzahl = 0;
    erster = 0;
}
