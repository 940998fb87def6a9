// The transfer market: the manager's squad of twenty on the left, his transfer window
// (eleven market players and the one his scout found) on the right, and the scouts in
// the corner. An own player is sold to the market outright; a market player is bought
// in a timed price negotiation, with an own player handed to the market in exchange.
#pragma once
#include "screens/screens.h"

#include <cstdint>

struct Screen_Icon;

constexpr int TRANSFER_HINTERGRUND = 3310;
constexpr int TRANSFER_ERSTE_EIGENE = 3311;   // 3311..3330 the squad by line-up slot
constexpr int TRANSFER_EIGENE_ZEILEN = 20;
constexpr int TRANSFER_ERSTE_MARKT = 3331;    // 3331..3341 the transfer window
constexpr int TRANSFER_MARKT_ZEILEN = 11;
constexpr int TRANSFER_SCOUT_ZEILE = 3342;    // the scouted player
constexpr int TRANSFER_SCOUT_ZURUECK = 3343;
constexpr int TRANSFER_SCOUT_VOR = 3344;
constexpr int TRANSFER_SCOUT_SENDEN = 3345;   // first value: the scout shown (kept between visits)

// The negotiation panel.
constexpr int VERHANDLUNG_PANEL = 3346;
constexpr int VERHANDLUNG_GEBOT_KLEIN = 3347;  // + 10000
constexpr int VERHANDLUNG_GEBOT_GROSS = 3348;  // + 100000
constexpr int VERHANDLUNG_START = 3349;
constexpr int VERHANDLUNG_ENDE = 3350;
constexpr int VERHANDLUNG_VERBORGEN = 3351;
constexpr int VERHANDLUNG_KARTE = 3352;
constexpr int VERHANDLUNG_HINTERGRUND = 3353;

// (Transfer_Screen_Verkaufsabzug and Transfer_Screen_Verkaufserloes, the sale's rule,
// are the club's: club/global.h.)
// The active club's balance plus the proceeds of the own player offered in the running
// negotiation; 0 when that is not above 0.
int Transfer_Screen_Verfuegbares_Geld();
// True when the active club has a negotiation left; otherwise the manager is told how
// many matches it takes until the next one.
bool Transfer_Screen_Verhandlung_Moeglich();
// Books the negotiated exchange (own player to the market, the selected market player
// to the club) at the agreed bid.
void Transfer_Screen_Tausch_Ausfuehren(int eigener);
// The market player chosen for a purchase, -1 none.
int Transfer_Screen_Ausgewaehlt();

void Transfer_Screen_Zeichnen(Screen_Icon* icon, int x, int y, int flag);
const char* Transfer_Screen_Tooltip(Screen_Icon* icon);
void Transfer_Screen_Eigene_Zeile(Screen_Icon* icon, int event);
void Transfer_Screen_Markt_Zeile(Screen_Icon* icon, int event);
void Transfer_Screen_Eigene_Zeichnen(Screen_Icon* icon, int x, int y, int flag);
void Transfer_Screen_Markt_Zeichnen(Screen_Icon* icon, int x, int y, int flag);
void Transfer_Screen_Scout_Pfeil(Screen_Icon* icon, int event);
void Transfer_Screen_Scout_Senden(Screen_Icon* icon, int event);

// ---- the price negotiation

// The negotiation's states.
enum Verhandlung_Zustand : int32_t {
    VERHANDLUNG_BEREIT = 0,
    VERHANDLUNG_LAEUFT = 1,
    VERHANDLUNG_BEENDET = 2,
    VERHANDLUNG_FORDERUNG_FAELLT = 3,
    VERHANDLUNG_PAUSE = 4,
};
constexpr int VERHANDLUNG_PHASEN = 12;
constexpr int VERHANDLUNG_ZEIT_MS = 30000;

struct Transfer_Verhandlung {
    int eigener = -1;
    int markt_spieler = -1;
    int gebot = 0;
    int forderung = -1;
    uint8_t einig = 0;
    int gesamtzeit = -1;
    uint32_t startzeit = 0;
    int zustand = VERHANDLUNG_BEREIT;
    int schwellen[VERHANDLUNG_PHASEN] = {};
    int phasen = -1;
    int naechste_gebotsphase = -1;
    int naechstes_forderungsziel = -1;
    int fristen[VERHANDLUNG_PHASEN] = {};
    int fristen_anzahl = -1;
    int frist_index = -1;
    int dialog_vergangen = -1;
    int karte_vergangen = -1;
    uint8_t fall_aktiv = 0;
    uint32_t fall_start = 0, letzter_fallschritt = 0;
    uint32_t letzter_gebotsschritt = 0;
    uint32_t blink_start = 0;
};

// The record as it stands (for the panel's drawing, the tests and the scripted runs).
const Transfer_Verhandlung& Transfer_Screen_Verhandlung();
// Opens the panel for the selected market player with the own player in exchange;
// nothing when the money does not reach the market player's value.
void Transfer_Screen_Verhandlung_Oeffnen(int eigener);
// Draws thresholds and deadlines from the game's random table.
void Transfer_Screen_Verhandlung_Vorbereiten();
void Transfer_Screen_Verhandlung_Starten();
void Transfer_Screen_Gebot_Erhoehen(int schritt);
void Transfer_Screen_Verhandlung_Beenden();
void Transfer_Screen_Verhandlung_Fortsetzen();
// One frame of the running negotiation: clock, phases, the demand's fall (the panel's
// draw handler runs it at the panel's place).
void Transfer_Screen_Verhandlung_Zeichnen(Screen_Icon* icon, int x, int y, int flag);
void Transfer_Screen_Verhandlung_Knopf(Screen_Icon* icon, int event);
// Opens the screen (main icon 3310) unless it is on the screen already.
void Transfer_Screen_Oeffnen();
