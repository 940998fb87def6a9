// The frame of the match view: up to four live matches at once on the screen, each in
// its own viewport above the control bar. The engine's display step hands over its list
// of shown matches every frame in which one of them advanced; the view lays the
// viewports out, lets a click make one of them the main one, and draws each in a fixed
// order of steps. It writes back into the match records only what it owns: the
// camera's scroll, the objects' palette numbers and sprite memory, and the byte that
// marks the match of the main viewport.
//
// When the view's resources cannot be loaded, the manager is told once and the shown
// matches go on as unshown ones, so that no match waits for a picture that never comes.
#include "matchview/spielansicht.h"
#include "matchview/spielansicht_sound.h"
#include "matchview/spielansicht_test.h"

#include "gfx/rastport.h"
#include "match/spielfeld.h"
#include "match/spielfeld_daten.h"
#include "menu/menu.h"
#include "menu/menue.h"
#include "menu/menue_input.h"
#include "os/os_text.h"
#include "platform/msg.h"
#include "platform/w32_win.h"

#include <cstring>

Spielansicht_Daten Spielansicht_Fenster[SPIELANSICHT_FENSTER];
int Spielansicht_Zustand = 0;
int Spielansicht_Eingabe_Gesperrt = 0;
int Spielansicht_Seite = 0;
int Spielansicht_Geladen = 0;

namespace {

int vorherige_tasten = 0;
// The manager has been told that the view cannot start.
int fehlen_gemeldet = 0;

// Classes of viewports 0..3 for 1..4 shown matches.
constexpr int KLASSEN[4][4] = {{0, 0, 0, 0}, {1, 1, 0, 0}, {1, 2, 2, 0}, {2, 2, 2, 2}};
constexpr int SLOT_X[4] = {0, 400, 0, 400};
constexpr int SLOT_Y[4] = {0, 0, 282, 282};
constexpr int SLOTS[3] = {4, 2, 1};

void klassen_setzen(int anzahl)
{
    if (anzahl < 1 || anzahl > SPIELANSICHT_FENSTER) return;
    for (int i = 0; i < anzahl; ++i) Spielansicht_Fenster[i].groesse = KLASSEN[anzahl - 1][i];
}

bool hat_spiel(const Spielansicht_Daten& v) { return v.gueltig && v.spiel; }

// The shown matches go on as if nobody watched them.
void ohne_ansicht_weiter(Spielfeld_Daten** spiele, int anzahl)
{
    if (!fehlen_gemeldet) {
        fehlen_gemeldet = 1;
        Msg_To_Manager(1, -1, "%s",
                       "Die Grafik für die Spielansicht fehlt. Die Spiele laufen ohne Anzeige weiter."_cp);
    }
    for (int i = 0; spiele && i < anzahl && i < SPIELANSICHT_FENSTER; ++i)
        if (spiele[i]) spiele[i]->angezeigt = 0;
    // Whatever was loaded goes; the next shown match tries again from the start.
    Spielansicht_Resourcen_Freigeben();
    Spielfeld_Ansicht_Aus();
}

} // namespace

void Spielansicht_Fehlen_Gemeldet_Setzen(int gemeldet) { fehlen_gemeldet = gemeldet ? 1 : 0; }

int Spielansicht_Breite(int groesse) { return groesse == ANSICHT_VIERTEL ? 400 : ANSICHT_BREITE; }
int Spielansicht_Hoehe(int groesse) { return groesse == ANSICHT_VOLL ? ANSICHT_HOEHE : ANSICHT_HOEHE / 2; }

// ---- viewports --------------------------------------------------------------------------

void Spielansicht_Fenster_Loeschen(Spielansicht_Daten* v)
{
    if (!v) return;
    v->rasen = Rastport_Befreien(v->rasen);
    v->banner_breit = Rastport_Befreien(v->banner_breit);
    v->banner_viertel = Rastport_Befreien(v->banner_viertel);
    std::memset(v, 0, sizeof *v);
}

void Spielansicht_Fenster_Freigeben(Spielansicht_Daten* v) { Spielansicht_Fenster_Loeschen(v); }

int Spielansicht_Fenster_Init(Spielansicht_Daten* v, Spielfeld_Daten* spiel, int groesse)
{
    if (!v || !spiel) return 0;
    Spielansicht_Fenster_Loeschen(v);
    v->spiel = spiel;
    v->groesse = ((groesse % 3) + 3) % 3;
    if (!Spielansicht_Rasen_Laden(v) || !Spielansicht_Paletten_Setzen(v) || !Spielansicht_Banner_Erzeugen(v)) {
        Msg_Debug("Spielansicht_Fenster_Init: Ansicht fuer Spiel %d nicht aufgebaut", spiel->spiel);
        return 0;
    }
    v->gueltig = 1;
    return 1;
}

void Spielansicht_Zoom_Setzen(Spielansicht_Daten* v, int groesse)
{
    if (!v) return;
    const int alt = v->groesse;
    v->groesse = ((groesse % 3) + 3) % 3;
    // Full scale has a picture of its own; the half and quarter viewports share a scale.
    if (alt == ANSICHT_VOLL || v->groesse == ANSICHT_VOLL) {
        v->rasen = Rastport_Befreien(v->rasen);
        if (v->spiel) Spielansicht_Rasen_Laden(v);
    }
}

void Spielansicht_Fenster_Aufteilen(Spielfeld_Daten** spiele, int anzahl)
{
    int n = 0;
    for (const Spielansicht_Daten& v : Spielansicht_Fenster)
        if (v.spiel) ++n;
    if (anzahl != n) klassen_setzen(anzahl);
    for (int j = 0; j < SPIELANSICHT_FENSTER; ++j) {
        Spielansicht_Daten& v = Spielansicht_Fenster[j];
        const int haupt = v.haupt;
        if (j >= anzahl) {
            Spielansicht_Fenster_Loeschen(&v);
            continue;
        }
        Spielfeld_Daten* neu = spiele ? spiele[j] : nullptr;
        if (v.spiel != neu || anzahl != n) {
            Msg_Debug("LUMOold:%#08lx,LUMOnew:%#08lx", static_cast<unsigned long>(reinterpret_cast<uintptr_t>(v.spiel)),
                      static_cast<unsigned long>(reinterpret_cast<uintptr_t>(neu)));
            const int groesse = v.groesse;
            Spielansicht_Fenster_Loeschen(&v);
            v.spiel = neu;
            v.groesse = groesse;
        }
        if (v.spiel && !v.gueltig) {
            // A new viewport's camera catches up with the play at once.
            v.spiel->frame_zaehler = 50;
            if (!Spielansicht_Fenster_Init(&v, v.spiel, v.groesse)) Spielansicht_Fenster_Loeschen(&v);
        }
        v.haupt = haupt;
    }
}

void Spielansicht_Fenster_Waehlen()
{
    const int tasten = App_Mouse_Buttons();
    for (Spielansicht_Daten& v : Spielansicht_Fenster) {
        if (!v.gezeigt) continue;
        if (vorherige_tasten != 1 && tasten == 1 && App_Mouse_In_Rect(v.fenster[0], v.fenster[1], v.fenster[2], v.fenster[3])) {
            for (Spielansicht_Daten& w : Spielansicht_Fenster) w.haupt = 0;
            v.haupt = 1;
            Spielansicht_Seite ^= 1;
            if (v.spiel) Menue_Auswechsel_Team_Waehlen(0, v.spiel->team[Spielansicht_Seite]);
            Spielansicht_Eingabe_Gesperrt = 1;
            break;
        }
    }
    vorherige_tasten = tasten;
}

void Spielansicht_Fenster_Anordnen()
{
    int k = 0;
    bool haupt_da = false;
    for (Spielansicht_Daten& v : Spielansicht_Fenster) {
        if (!hat_spiel(v)) {
            v.gezeigt = 0;
            v.haupt = 0;
            continue;
        }
        ++k;
        if (v.haupt) {
            if (haupt_da) v.haupt = 0;
            haupt_da = true;
        }
    }
    Spielansicht_Daten& erster = Spielansicht_Fenster[0];
    if (k == 1 && erster.groesse != ANSICHT_VOLL) Spielansicht_Zoom_Setzen(&erster, ANSICHT_VOLL);
    else if (k != 1 && erster.groesse == ANSICHT_VOLL) Spielansicht_Zoom_Setzen(&erster, k == 4 ? ANSICHT_VIERTEL : ANSICHT_BREIT);

    int cursor = 0;
    for (int j = 0; j < SPIELANSICHT_FENSTER && cursor < 4; ++j) {
        Spielansicht_Daten& v = Spielansicht_Fenster[j];
        if (!hat_spiel(v)) continue;
        v.gezeigt = 1;
        if (!haupt_da) {
            v.haupt = 1;
            haupt_da = true;
            Menue_Auswechsel_Team_Waehlen(0, v.spiel->team[0]);
        }
        // A wide viewport cannot start in a right-hand slot.
        if (v.groesse == ANSICHT_BREIT && (cursor == 1 || cursor == 3)) {
            Spielansicht_Zoom_Setzen(&v, ANSICHT_VIERTEL);
            if (k < 4 && j + 1 < SPIELANSICHT_FENSTER) {
                Spielansicht_Daten& naechster = Spielansicht_Fenster[j + 1];
                if (hat_spiel(naechster) && naechster.groesse > ANSICHT_BREIT) Spielansicht_Zoom_Setzen(&naechster, ANSICHT_BREIT);
            }
        }
        v.fenster[0] = SLOT_X[cursor];
        v.fenster[1] = SLOT_Y[cursor];
        v.fenster[2] = Spielansicht_Breite(v.groesse);
        v.fenster[3] = Spielansicht_Hoehe(v.groesse);
        cursor += SLOTS[v.groesse];
        if (cursor > 4) v.gezeigt = 0;
    }
}

// ---- the engine's entries ----------------------------------------------------------------

int Spielansicht_Prozedur(Spielfeld_Daten** spiele, int anzahl, Spielfeld_Steuerung* steuerung, int)
{
    // What the matches did since the last pass is heard before this one draws (the game's
    // loop has played it already when it hands the view its matches).
    Spielansicht_Meldungen_Abspielen();
    if (Spielansicht_Zustand == 0) {
        Spielansicht_Zustand = 2;
        if (!Spielansicht_Resourcen_Laden()) {
            ohne_ansicht_weiter(spiele, anzahl);
            return 0;
        }
        for (Spielansicht_Daten& v : Spielansicht_Fenster)
            if (v.spiel) Spielansicht_Fenster_Loeschen(&v);
        for (int i = 0; spiele && i < anzahl && i < SPIELANSICHT_FENSTER; ++i) Spielansicht_Fenster[i].spiel = spiele[i];
        klassen_setzen(anzahl);
        Spielansicht_Zustand = 1;
        return 0;
    }
    if (Spielansicht_Zustand != 1) return 0;

    if (Menue_Get_Maus_Icon()) Spielansicht_Eingabe_Gesperrt = 1;
    else if (W32_Win_Mouse_Buttons() == 0) Spielansicht_Eingabe_Gesperrt = 0;
    Spielansicht_Fenster_Aufteilen(spiele, anzahl);
    if (!Spielansicht_Eingabe_Gesperrt) Spielansicht_Fenster_Waehlen();
    Spielansicht_Fenster_Anordnen();

    int gezeichnet = 0;
    for (Spielansicht_Daten& v : Spielansicht_Fenster) {
        if (!v.gezeigt || !v.spiel) continue;
        Spielansicht_Kamera(&v, v.spiel, steuerung, 0, v.fenster[2], v.fenster[3]);
        Spielansicht_Rasen_Zeichnen(&v);
        Spielansicht_Zuschauer_Zeichnen(&v);
        Spielansicht_Banden_Zeichnen(&v, 1);
        Spielansicht_Szene_Zeichnen(&v, steuerung, 0);
        Spielansicht_Banden_Zeichnen(&v, 2);
        Spielansicht_Wetter(&v, steuerung, 0, v.spiel->regen, v.spiel->frost);
        Spielansicht_Menueleiste_Zeichnen();
        Spielansicht_Anzeigetafel_Zeichnen(&v);
        Spielansicht_Rahmen_Zeichnen(&v);
        if (Spielansicht_Tickertext_Bauen(&v)) Spielansicht_Tickertext_Uebernehmen(&v, v.ticker.bau);
        Spielansicht_Tickertext_Zeichnen(Screen_Rastport_Spiel, &v);
        gezeichnet = 1;
    }
    return gezeichnet;
}

Spielfeld_Daten* Spielansicht_Get_Haupt_Spiel()
{
    Spielfeld_Daten* d = nullptr;
    for (int j = 0; j < SPIELANSICHT_FENSTER; ++j) {
        const Spielansicht_Daten& v = Spielansicht_Fenster[j];
        if (hat_spiel(v) && (j == 0 || v.haupt)) d = v.spiel;
    }
    return d;
}

void Spielansicht_Spiel_Ersetzen(Spielfeld_Daten* alt, Spielfeld_Daten* neu)
{
    Msg_Debug("SPF-UPDATE???");
    for (Spielansicht_Daten& v : Spielansicht_Fenster) {
        if (!v.gueltig || v.spiel != alt) continue;
        v.spiel = neu;
        Msg_Debug("SPF-UPDATE!!!!!!!");
    }
}

int Spielansicht_Resourcen_Laden()
{
    if (Spielansicht_Geladen) return 1;
    if (!Spielansicht_Animationen_Laden()) return 0;
    if (!Spielansicht_Kunstpalette_Laden()) {
        Spielansicht_Animationen_Freigeben();
        return 0;
    }
    if (!Spielansicht_Bilder_Laden()) {
        Spielansicht_Animationen_Freigeben();
        return 0;
    }
    if (!Spielansicht_Sprites_Laden()) {
        Spielansicht_Animationen_Freigeben();
        Spielansicht_Bilder_Freigeben();
        return 0;
    }
    // The spectators and sounds may be missing: the match is shown without them.
    Spielansicht_Zuschaueranimationen_Laden();
    Spielansicht_Effekte_Laden();
    Spielansicht_Zuschauer_Set_Laden(0);
    Spielansicht_Geladen = 1;
    return 1;
}

void Spielansicht_Resourcen_Freigeben()
{
    Spielansicht_Zuschauer_Set_Freigeben();
    Spielansicht_Animationen_Freigeben();
    Spielansicht_Bilder_Freigeben();
    Spielansicht_Sprites_Freigeben();
    for (Spielansicht_Daten& v : Spielansicht_Fenster) Spielansicht_Fenster_Freigeben(&v);
    Spielansicht_Geladen = 0;
    Spielansicht_Zuschaueranimationen_Freigeben();
    Spielansicht_Zustand = 0;
    Spielansicht_Effekte_Freigeben();
}
