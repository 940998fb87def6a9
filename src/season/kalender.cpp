#include "season/kalender.h"

#include "club/bank.h"
#include "club/global.h"
#include "club/manager.h"
#include "club/spieler.h"
#include "club/spielerconfig.h"
#include "club/stadion.h"
#include "club/team.h"
#include "club/teamaufbau.h"
#include "club/teamconfig.h"
#include "menu/eingabefeld.h"
#include "menu/menue.h"
#include "menu/menue_icon.h"
#include "menu/texte.h"
#include "os/os_clock.h"
#include "os/os_text.h"
#include "platform/app.h"
#include "platform/msg.h"
#include "platform/sound.h"
#include "platform/util.h"
#include "platform/w32_win.h"

#include <cstdio>

namespace {
bool initialisiert = false;

// A new game's world: the bank and stadium modules, the global parameters, the clubs, their players,
// then every club set up from its players.
void spielwelt_laden()
{
    Bank_Init();
    Stadion_Init();
    Global_Config_Lesen();
    if (W32_Win_Quit_Status != 0) return;
    if (!Team(0)) {
        Msg_Debug("Kalender: Vereine nicht geladen!");
        return;
    }
    bool anzahl_ok = true;
    if (!Spieler(0, -1, false, &anzahl_ok)) Msg_Debug("%s", "Kalender: Spieler nicht vollständig geladen!"_cp);
    if (Spieler_Anzahl > 0) Team_Nach_Spieler(0);
}
Kalender_Laden_Fn spielwelt = spielwelt_laden;
bool beendet = false;
uint32_t letzter_musik_schritt = 0;

// Until the start screen and the new-game wizard exist, a loaded world becomes a game
// for one human manager at the first ordinary club of the clubs file.
constexpr const char* MANAGER_NAME_VORGABE = "Heiner Brandt";
constexpr int STARTKAPITAL = 5000000;
int mensch = -1;
bool naechster_zug = false;

void spiel_starten()
{
    if (!Team_Ist_Initialisiert()) return;
    for (int t = 0; t < Team_Globale.anzahl_vereinsteams && mensch < 0; ++t)
        if (t != Team_Globale.transfermarkt_team && Team_Ist_Normal(t, 0x40)) mensch = t;
    if (mensch < 0) {
        Msg_Debug("Kalender: kein Verein fuer den Manager!");
        return;
    }
    Manager_Neuer_Mitspieler(mensch, MANAGER_NAME_VORGABE, -1);
    Bank_Konto_Eroeffnen(mensch, STARTKAPITAL, 0);
    Menue_Init();
    Menue_Registry.zug_beendet = 0;
    Menue_Manager_Zug_Starten(mensch, 0);
}

// A new day: with no fixtures to play yet, the next round of turns begins at once.
void neuer_tag()
{
    naechster_zug = false;
    Kalender_Set_Tag(Kalender_Get_Tag() + 1);
    Menue_Registry.zug_beendet = 0;
    Menue_Manager_Zug_Starten(mensch, 0);
}
}

int Kalender_Hauptschleife()
{
    App_Mouse_Poll();
    if (!initialisiert) {
        // The screens need their texts before anything else is set up.
        initialisiert = true;
        Text_cfg_Init();
        if (spielwelt) spielwelt();
        spiel_starten();
    }
    if (W32_Win_Quit_Status != 0) {
        W32_Win_Quit_Status = 2;
        if (!beendet) {
            // End state: every module frees its data, then the platform closes down.
            beendet = true;
            Eingabefeld_Beenden();
            if (mensch >= 0) Menue_Alles_Loeschen();
            Text_cfg_Befreien();
            Spieler_Free();
            Team_Freigeben(1);
            Stadion_DeInit();
            Bank_DeInit();
            Msg_Close_Log();
            App_Shutdown();
            Util_End_Program("Ende");
        }
    }
    if (!beendet) {
        // The music's fades and ducking run on the wall clock, not on frames.
        uint32_t jetzt = Os_Millis();
        if (jetzt - letzter_musik_schritt > 500) {
            Sound_Musik_Frame();
            letzter_musik_schritt = jetzt;
        }
        if (mensch >= 0) {
            if (naechster_zug) neuer_tag();
            // The office corner plays while the manager works, paused under a dialog.
            Menue_Hintergrund_Video(1, Menue_Ist_Modal());
            Menue_Screen_Frame();
        }
    }
    IO_Clear_Keys();
    return 0;
}

void Kalender_Schleife_Zuruecksetzen()
{
    initialisiert = false;
    beendet = false;
    letzter_musik_schritt = 0;
    mensch = -1;
    naechster_zug = false;
}

int Kalender_Debug_Pause_Aktiv() { return 0; }

void Kalender_Laden_Setzen(Kalender_Laden_Fn fn) { spielwelt = fn; }
void Kalender_Laden_Zuruecksetzen() { spielwelt = spielwelt_laden; }

namespace {
int heute = 0;
}

int Kalender_Get_Tag() { return heute; }
void Kalender_Set_Tag(int tag) { heute = tag; }

namespace {
int spielbetrieb = 0;
int saison = 0;
}

// The season's run state is not driven yet: it is whatever was set.
int Kalender_Ist_Spielbetrieb() { return spielbetrieb; }
void Kalender_Set_Spielbetrieb(int an) { spielbetrieb = an ? 1 : 0; }

// Nothing happens in the calendar when a human manager joins.
void Kalender_Team_Neuer_Manager(int) {}
int Kalender_Get_Saison() { return saison; }
void Kalender_Set_Saison(int s) { saison = s; }

// Action 6 ends the active manager's turn; the one manager's next turn starts on the
// next pass, outside the click that ended this one.
void Kalender_Aktion(int aktion, int)
{
    if (aktion == 6) naechster_zug = true;
}

namespace {
constexpr int START_JAHR = 2026;
constexpr int MONATSTAGE[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
const char* const WOCHENTAGE[7] = {"Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"};
bool schaltjahr(int j) { return (j % 4 == 0 && j % 100 != 0) || j % 400 == 0; }
bool autopilot = false;
int spiel_schnell = 0;
}

const char* Kalender_Datum_Text_Kurz(int tag, int wochentag)
{
    if (tag < 0) tag = heute;
    // Day 0 is 3 July of the start year.
    int t = 2, m = 6, j = START_JAHR;
    for (int rest = tag; rest > 0; --rest) {
        const int laenge = MONATSTAGE[m] + (m == 1 && schaltjahr(j) ? 1 : 0);
        if (++t >= laenge) {
            t = 0;
            if (++m == 12) {
                m = 0;
                ++j;
            }
        }
    }
    // 3 July 2026 is a Friday.
    const char* wt = WOCHENTAGE[(4 + tag) % 7];
    return wochentag ? Msg_Format("%s %d.%d.%d", wt, t + 1, m + 1, j) : Msg_Format("%d.%d.%d", t + 1, m + 1, j);
}

int Kalender_Ist_Autopilot() { return autopilot ? 1 : 0; }
void Kalender_Set_Spiel_Fast(int an) { spiel_schnell = an ? 1 : 0; }
int Kalender_Get_Spiel_Fast() { return spiel_schnell; }
void Kalender_Set_Autopilot(int an) { autopilot = an != 0; }
