/*
 * Runs the stadium window of the own club: ticket price, targets for comfort and capacity with
 * their costs, and the orders to build. The icons are set up once and added on opening, after
 * which Stadion_Screen_Init loads the targets from the stored button values and the stadium
 * record. Arrow clicks change the price in the record at once, while the two targets take effect
 * only when a build button passes them to Stadion_Bauen. Drawing recomputes the costs each time,
 * and a successful build ends in the message panel. On a network client the changed record is also
 * sent to the server.
 */
#include "screens/stadion_screen.h"
#include "screens/stadion_screen_test.h"

#include "club/bank.h"
#include "club/club.h"
#include "club/stadion.h"
#include "club/team.h"
#include "gfx/gfx.h"
#include "gfx/rastport.h"
#include "gfx/textblock.h"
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
#include "screens/spielerzeile.h"
#include "screens/wertpfeil.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

constexpr int WEISS = 0xFFFF;
constexpr uint32_t SCHRITT_MS = 100;
constexpr int ERSTES_MODELLBILD = 16083;
constexpr int KLANG_INFO = 14;
constexpr int KLANG_GEBAUT = 17;

enum {
    T_MODELL = 0, // 0..5 the model names
    T_NEUBAU = 6,
    T_BAU_KOMFORT = 7,
    T_BAU_PLAETZE = 8,
    T_PREIS = 9,
    T_KOMFORT = 10,
    T_DERZEIT = 11,
    T_KLICK = 12,
    T_IHR_STADION = 13,
    T_NAECHSTES = 14,
    T_KOSTEN = 15,
    T_PLAETZE = 16,
    T_FASSUNG = 17,
    T_GROESSTES = 18,
    T_AUSGEBAUT = 19,
    T_RENOVIERT = 20,
    T_NEUES_STADION = 21,
    T_HILFE = 22, // 22..24 the three build buttons
};

// Panel, model picture, three arrows (2..4), three build buttons (5..7) and an empty entry that
// ends the list, since it is handed over without a length. The other functions rely on these
// positions.
Screen_Icon tafel[9];
Screen_Icon info[3];
// Kept for the life of the program because the build buttons are tied to them once, while their
// texts are filled in later.
Icon_Text_Eintrag labels[3];
bool gebaut = false;

int ziel_komfort = 0, ziel_kapazitaet = 0;
int komfort_kosten = 0, kapazitaet_kosten = 0;
uint32_t letzte_aenderung = 0;
// Tells the first click from later ones, as 0 in letzte_aenderung could also be a real clock
// value.
bool je_geaendert = false;
// The sound for the next message panel alone: set before Stadion_Screen_Info_Zeigen, which plays
// it and returns it to -1, meaning the normal one.
int info_klang = -1;
int info_bild = 1;
char info_text[301] = {};

const char* text(int n)
{
    return Screen_Text(TEXT_STADION_SCREEN, n);
}

using buero::eigenes;
// Null when there is no own club, so callers have to test the result before using it.
Stadion_Daten* stadion() { return eigenes() >= 0 ? Stadion_Get_Stadion(eigenes(), 1) : nullptr; }
const Stadion_Modell& modell_von(int m) { return Stadion_Modelle[std::clamp(m, 0, STADION_MODELLE - 1)]; }
// Without a club this reads 0, which Stadion_Screen_Init also takes as "nothing stored yet".
int knopf(int icon) { return eigenes() >= 0 ? Manager_Icon_Button_Lesen(eigenes(), icon) : 0; }
void knopf_setzen(int icon, int wert)
{
    if (eigenes() >= 0) Manager_Icon_Button_An_Aus(eigenes(), icon, wert);
}

void protokoll(const char* was)
{
    const Stadion_Daten* s = stadion();
    if (!s) return;
    Msg_Debug("Stadion %s: Verein %d Modell %d Komfort %d Plaetze %d Preis %d Konto %d", was, eigenes(), s->modell,
              s->komfort, s->kapazitaet, s->preis, Bank_Get_Kontostand(eigenes(), 0, -1));
}

void bauen()
{
    // Called from opening, initialising and the message panel, whichever comes first; later calls
    // must not reset icons that may already be on the screen.
    if (gebaut) return;
    gebaut = true;
    tafel[0] = Menue_Icon_Neu(STADION_SCREEN_TAFEL, 16076, ICON_FLAG_STANDARD, ICON_TRANSPARENT, 0, 107, 2);
    tafel[0].draw_handler = Stadion_Screen_Zeichnen;
    tafel[1] = Menue_Icon_Neu(1727, ERSTES_MODELLBILD, ICON_FLAG_STANDARD, 0, 9, 116, 3);
    tafel[1].draw_handler = Stadion_Screen_Modell_Bild;
    // Each row holds icon number, picture, x and y. All three arrows share one handler, which
    // tells them apart by the icon number.
    static constexpr int PFEIL[3][4] = {{STADION_SCREEN_PREIS, 16089, 620, 171},
                                        {STADION_SCREEN_KOMFORT, 16090, 671, 271},
                                        {STADION_SCREEN_KAPAZITAET, 16091, 671, 413}};
    for (int k = 0; k < 3; ++k) {
        Screen_Icon& i = tafel[2 + k];
        i = Menue_Icon_Neu(PFEIL[k][0], PFEIL[k][1], ICON_FLAG_STANDARD, ICON_GEDRUECKT_BILD | ICON_WIEDERHOLEN,
                           PFEIL[k][2], PFEIL[k][3], 3);
        i.bild_gedrueckt = 24113;
        i.event_handler = Stadion_Screen_Wert_Klick;
    }
    static constexpr int BAU[3][6] = {{STADION_SCREEN_BAU_MODELL, 16077, 16078, 306, 483, T_NEUBAU},
                                      {STADION_SCREEN_BAU_KOMFORT, 16079, 16082, 670, 341, T_BAU_KOMFORT},
                                      {STADION_SCREEN_BAU_KAPAZITAET, 16081, 16082, 670, 483, T_BAU_PLAETZE}};
    for (int k = 0; k < 3; ++k) {
        Screen_Icon& i = tafel[5 + k];
        i = Menue_Icon_Neu(BAU[k][0], BAU[k][1], ICON_FLAG_STANDARD | ICON_FLAG_TEXTE, ICON_GEDRUECKT_BILD, BAU[k][3],
                           BAU[k][4], 3);
        i.bild_gedrueckt = BAU[k][2];
        i.event_handler = Stadion_Screen_Bauen;
        Buero_Knopf_Label(i, labels[k]);
    }
    tafel[8] = Screen_Icon{};

    // The message panel: a dimmed, modal cover and the panel; a click anywhere closes it.
    info[0] = Buero_Decke(1728);
    info[0].event_handler = Stadion_Screen_Info_Klick;
    info[1] = Menue_Icon_Neu(STADION_SCREEN_INFO, 16000, ICON_FLAG_STANDARD | ICON_FLAG_MODAL, 0, 74, 20, 17);
    info[1].draw_handler = Stadion_Screen_Info_Zeichnen;
    info[1].event_handler = Stadion_Screen_Info_Klick;
    info[2] = Screen_Icon{};
}

void texte_setzen()
{
    // Relies on the label and help texts being numbered consecutively in the same order as the
    // buttons in tafel[5..7].
    for (int k = 0; k < 3; ++k) {
        labels[k].text = text(T_NEUBAU + k);
        tafel[5 + k].hilfe_text = text(T_HILFE + k);
    }
}

// The record again after a change, from the server on a client.
void senden(Stadion_Daten* s)
{
    // The call receives a copy, so changes it makes to the fields do not reach the record the
    // screen shows.
    if (!Netzwerk_Ist_Client() || !s) return;
    Stadion_Daten kopie = *s;
    Stadion_Internet_Client_Schreibe_Werte(eigenes(), &kopie);
}

char* zahl(int wert)
{
    // Four buffers used in turn, so up to four results can stand in one print call; the fifth call
    // overwrites the first.
    static char puffer[4][32];
    static int n = 0;
    char* p = puffer[n++ % 4];
    p[0] = 0; // the number is appended
    Bank_Zahl_Zu_Text(p, wert, 0);
    return p;
}

const char* geld(int betrag) { return Bank_Geld_Zu_Text(static_cast<float>(betrag), eigenes(), -1); }

void schatten_text(int font, int x, int y, const char* format, const char* a)
{
    Gfx_Text_Schatten_Printf(Screen_Rastport, Util_Get_Font(font), format, x, y, WEISS, a);
}

// One model line: its name, its smallest capacity in thousands and its largest.
void modell_zeile(int m, int y)
{
    // modell_von limits the model by the size of the model table, the name lookup below by the six
    // name texts.
    const Stadion_Modell& d = modell_von(m);
    Gfx_Text_Schatten_Printf(Screen_Rastport, Util_Get_Font(9), "^c%05d^tz0181%s^tr0403%d-%s %s", 0, y, WEISS,
                             text(T_MODELL + std::clamp(m, 0, 5)), d.min_kapazitaet / 1000, zahl(d.max_kapazitaet),
                             text(T_PLAETZE));
}

} // namespace

void Stadion_Screen_Oeffnen()
{
    if (Menue_Screen_Icon_Ist_Vorhanden(STADION_SCREEN_TAFEL)) return;
    // Has to run before texte_setzen, because creating the icons assigns them whole and would wipe
    // the help texts. The texts are fetched at every opening, the icons just once.
    bauen();
    Menue_Screen_Bereich_Loeschen(4, 0, 0, 799, 565);
    Gfx_Textcache_Leeren();
    texte_setzen();
    Menue_Screen_Icon_Liste_Hinzufuegen(tafel);
    Stadion_Screen_Init();
    protokoll("Oeffnen");
}

void Stadion_Screen_Init()
{
    bauen();
    const Stadion_Daten* s = stadion();
    ziel_komfort = knopf(STADION_SCREEN_KOMFORT);
    // A stored 0 or a value above 100 is no usable target and is replaced by the present comfort.
    if ((ziel_komfort == 0 || ziel_komfort > 100) && s) ziel_komfort = s->komfort;
    // A target below what the stadium has (it was built up since) starts at what it has.
    if (s && ziel_komfort < s->komfort) ziel_komfort = s->komfort;
    // Written back so that the stored button value agrees with the corrected target: stored 40
    // with a comfort of 55 becomes 55 in both.
    knopf_setzen(STADION_SCREEN_KOMFORT, ziel_komfort);
    ziel_kapazitaet = knopf(STADION_SCREEN_KAPAZITAET);
    // With nothing stored the target starts at the present capacity, or at 20000 when there is no
    // stadium.
    if (ziel_kapazitaet == 0) ziel_kapazitaet = s ? s->kapazitaet : 20000;
    if (s) {
        const Stadion_Modell& m = modell_von(s->modell);
        // A stored target may come from another model, so it is pulled into the range of the
        // present one.
        ziel_kapazitaet = std::clamp(ziel_kapazitaet, m.min_kapazitaet, m.max_kapazitaet);
    }
    knopf_setzen(STADION_SCREEN_KAPAZITAET, ziel_kapazitaet);
    if (s) knopf_setzen(STADION_SCREEN_PREIS, s->preis);
}

int Stadion_Screen_Ziel_Komfort() { return ziel_komfort; }
int Stadion_Screen_Ziel_Kapazitaet() { return ziel_kapazitaet; }

void Stadion_Screen_Kosten(const Stadion_Daten* s, int ziel_k, int ziel_p, int* k_kosten, int* p_kosten)
{
    int k = 0, p = 0;
    if (s) {
        // Each cost is worked out with the other value left as it is, because each build button
        // changes just one of them. A comfort target at or below the present one costs nothing.
        // Without a stadium both costs are 0, and a caller may pass null for a cost it does not
        // need.
        k = ziel_k > s->komfort ? Stadion_Baukosten(s, s->modell, ziel_k, s->kapazitaet) : 0;
        p = Stadion_Baukosten(s, s->modell, s->komfort, ziel_p);
    }
    if (k_kosten) *k_kosten = k;
    if (p_kosten) *p_kosten = p;
}

void Stadion_Screen_Wert_Klick(Screen_Icon* icon, int event)
{
    if (!icon || !(event & MENUE_EVENT_KLICK)) return;
    const uint32_t jetzt = Os_Millis();
    // Drops clicks up to 100 ms after the last accepted one. The unsigned subtraction stays right
    // when the clock wraps: from 0xFFFFFFF0 to 0x50 is 0x60, or 96 ms, and is dropped.
    if (je_geaendert && jetzt - letzte_aenderung <= SCHRITT_MS) return;
    je_geaendert = true;
    letzte_aenderung = jetzt;
    Stadion_Daten* s = stadion();
    if (!s) return;
    // The position inside the arrow icon decides the change. The same offset picks the pressed
    // picture and the new value, so the two agree.
    const int dx = App_Mouse_X() - icon->x;
    icon->bild_gedrueckt = Wertpfeil_Bild(dx);
    const Stadion_Modell& m = modell_von(s->modell);
    switch (icon->nummer) {
    case STADION_SCREEN_PREIS: {
        // Unlike the two targets, the price goes straight into the stadium record and therefore
        // has to be sent from here.
        s->preis = Wertpfeil_Wert(s->preis, dx, 1, 5, 60);
        knopf_setzen(STADION_SCREEN_PREIS, s->preis);
        senden(s);
        protokoll("Preis");
        break;
    }
    case STADION_SCREEN_KOMFORT:
        ziel_komfort = Wertpfeil_Wert(ziel_komfort, dx, 1, s->komfort, 100);
        knopf_setzen(STADION_SCREEN_KOMFORT, ziel_komfort);
        break;
    case STADION_SCREEN_KAPAZITAET:
        ziel_kapazitaet = Wertpfeil_Wert(ziel_kapazitaet, dx, 1000, m.min_kapazitaet, m.max_kapazitaet);
        knopf_setzen(STADION_SCREEN_KAPAZITAET, ziel_kapazitaet);
        break;
    default: break;
    }
}

void Stadion_Screen_Bauen(Screen_Icon* icon, int event)
{
    if (!icon || !(event & MENUE_EVENT_KLICK)) return;
    Stadion_Daten* s = stadion();
    if (!s) return;
    const int team = eigenes();
    const char* meldung = nullptr;
    int bild = 1;
    // Stadion_Bauen books the whole price once under the building category and
    // refuses, changing nothing, when the club cannot pay.
    if (icon->nummer == STADION_SCREEN_BAU_MODELL) {
        // Past this check the next model number lies inside the model table.
        if (s->modell >= STADION_MODELLE - 1) {
            Msg_To_Manager(0, team, "%s", text(T_GROESSTES));
            return;
        }
        const Stadion_Modell& neu = modell_von(s->modell + 1);
        // A new model starts with its own normal comfort and smallest capacity and keeps the
        // ticket price. If the build is refused, the targets stay untouched.
        if (!Stadion_Bauen(team, s->modell + 1, neu.normkomfort, neu.min_kapazitaet, s->preis)) return;
        // The targets move along with the new stadium, since the old ones belonged to the range of
        // the former model.
        ziel_komfort = neu.normkomfort;
        ziel_kapazitaet = neu.min_kapazitaet;
        meldung = text(T_NEUES_STADION);
    } else if (icon->nummer == STADION_SCREEN_BAU_KOMFORT) {
        // Comfort can only be raised, whereas the capacity order below refuses nothing but an
        // unchanged value and so also accepts a smaller one.
        if (ziel_komfort <= s->komfort) return;
        if (!Stadion_Bauen(team, s->modell, ziel_komfort, s->kapazitaet, s->preis)) return;
        bild = 3;
        // The type letter has to match the argument: "d" for the plain number here, "s" for the
        // capacity, which zahl has already turned into text.
        meldung = Gfx_Text_Drucken(Screen_Texte[TEXT_STADION_SCREEN], T_RENOVIERT, "d", ziel_komfort);
    } else if (icon->nummer == STADION_SCREEN_BAU_KAPAZITAET) {
        if (ziel_kapazitaet == s->kapazitaet) return;
        if (!Stadion_Bauen(team, s->modell, s->komfort, ziel_kapazitaet, s->preis)) return;
        meldung = Gfx_Text_Drucken(Screen_Texte[TEXT_STADION_SCREEN], T_AUSGEBAUT, "s", zahl(ziel_kapazitaet));
    } else {
        return;
    }
    // Fetched again after the build, so that the record sent is the one the build left behind.
    s = stadion();
    senden(s);
    knopf_setzen(STADION_SCREEN_KOMFORT, ziel_komfort);
    knopf_setzen(STADION_SCREEN_KAPAZITAET, ziel_kapazitaet);
    protokoll("Bau");
    // Has to be set before the panel is shown, because showing it plays the sound.
    info_klang = KLANG_GEBAUT;
    Stadion_Screen_Info_Zeigen(bild, meldung);
}

void Stadion_Screen_Modell_Bild(Screen_Icon* icon, int, int, int)
{
    const Stadion_Daten* s = stadion();
    // Set at every drawing, so a new model shows without reopening the window; model 2 gives
    // picture 16085.
    if (icon && s) icon->bild = ERSTES_MODELLBILD + std::clamp(s->modell, 0, STADION_MODELLE - 1);
}

void Stadion_Screen_Zeichnen(Screen_Icon*, int, int, int)
{
    Stadion_Daten* s = stadion();
    if (!s || !Screen_Rastport) return;
    // Computed afresh for each drawing, so neither an arrow click nor a build has to update the
    // costs.
    Stadion_Screen_Kosten(s, ziel_komfort, ziel_kapazitaet, &komfort_kosten, &kapazitaet_kosten);
    // Ticket price.
    schatten_text(11, 408, 155, "^c%05d%s", text(T_PREIS));
    schatten_text(11, 408, 189, "^c%05d%s", geld(s->preis));
    // Comfort.
    schatten_text(9, 554, 262, "^c%05d%s", text(T_KOMFORT));
    Gfx_Text_Schatten_Printf(Screen_Rastport, Util_Get_Font(9), "^c%05d^tr0768%s %d%%", 0, 262, WEISS,
                             text(T_DERZEIT), s->komfort);
    Gfx_Text_Schatten_Printf(Screen_Rastport, Util_Get_Font(11), "^c%05d%d%%", 554, 288, WEISS, ziel_komfort);
    Gfx_Text_Schatten_Printf(Screen_Rastport, Util_Get_Font(11), "^c%05d%s   %s", 554, 323, WEISS, text(T_KOSTEN),
                             geld(komfort_kosten));
    schatten_text(11, 554, 358, "^c%05d%s", text(T_KLICK));
    // Capacity.
    schatten_text(9, 500, 404, "^c%05d%s", text(T_FASSUNG));
    Gfx_Text_Schatten_Printf(Screen_Rastport, Util_Get_Font(9), "^c%05d^tr0768%s %s %s", 0, 404, WEISS,
                             text(T_DERZEIT), zahl(s->kapazitaet), text(T_PLAETZE));
    schatten_text(11, 500, 430, "^c%05d%s", zahl(ziel_kapazitaet));
    Gfx_Text_Schatten_Printf(Screen_Rastport, Util_Get_Font(11), "^c%05d%s   %s", 500, 465, WEISS, text(T_KOSTEN),
                             geld(kapazitaet_kosten));
    schatten_text(11, 500, 500, "^c%05d%s", text(T_KLICK));
    // The model and the next one.
    schatten_text(9, 44, 438, "^c%05d%s", text(T_IHR_STADION));
    modell_zeile(s->modell, 438);
    // The largest model has no successor, so its name line, range and price are left out.
    if (s->modell < STADION_MODELLE - 1) {
        schatten_text(11, 44, 464, "^c%05d%s", text(T_NAECHSTES));
        modell_zeile(s->modell + 1, 464);
        Gfx_Text_Schatten_Printf(Screen_Rastport, Util_Get_Font(11), "^c%05d%s^tz0137%s", 44, 499, WEISS,
                                 text(T_KOSTEN), geld(modell_von(s->modell + 1).baupreis));
    }
}

void Stadion_Screen_Info_Zeigen(int bild_eintrag, const char* t)
{
    // The panel can be asked for before the window was ever opened, so the icons may still have to
    // be created.
    bauen();
    // A panel that is already open keeps its message, and the new one is dropped.
    if (Menue_Screen_Icon_Ist_Vorhanden(STADION_SCREEN_INFO)) return;
    Menue_Screen_Icon_Liste_Hinzufuegen(info);
    info_bild = bild_eintrag == 3 ? 3 : 1;
    // Copied because the panel is drawn long after this call, when the caller's text may already
    // be overwritten. Null becomes an empty text, and anything beyond 300 characters is cut off.
    std::snprintf(info_text, sizeof info_text, "%s", t ? t : "");
    Sound_Effekt_Allein(info_klang >= 0 ? info_klang : KLANG_INFO, 0);
    info_klang = -1;
}

void Stadion_Screen_Info_Zeichnen(Screen_Icon* icon, int x, int y, int)
{
    if (!icon || !Screen_Rastport) return;
    // Entry 1 or 3 of the stadium's resource file (pictures 16001, 16003) in the panel.
    Spielerzeile_Bild(16000 + info_bild, x + 6, y + 6, true);
    // Drawn twice for a shadow: first in colour 1, one pixel to the right and down, then in white
    // on top. The order matters, or the shadow would cover the text.
    Textblock_Ausgabe(Screen_Rastport, Util_Get_Font(11), info_text, 87, 718, 514, 572, 1, TEXTBLOCK_ZENTRIERT, -1);
    Textblock_Ausgabe(Screen_Rastport, Util_Get_Font(11), info_text, 86, 717, 513, 571, WEISS, TEXTBLOCK_ZENTRIERT, -1);
}

void Stadion_Screen_Info_Klick(Screen_Icon*, int event)
{
    if (!(event & (MENUE_EVENT_KLICK | MENUE_EVENT_RECHTSKLICK))) return;
    // Cover and panel share this handler, so the list is removed only while the panel is still on
    // the screen.
    if (Menue_Screen_Icon_Ist_Vorhanden(STADION_SCREEN_INFO)) Menue_Screen_Icon_Liste_Loeschen(info);
}
