// The start screen: a new game on one computer or over the network, continuing or
// loading a saved game, the data editor; for a client the server's address, its test
// and the search of the local network.
#include "net/spielstart.h"
#include "game/game.h"
#include "net/spielstart_test.h"

#include "club/aufstellung.h"
#include "club/bank.h"
#include "club/global.h"
#include "club/manager.h"
#include "club/spieler.h"
#include "club/spielerconfig.h"
#include "club/spielerdaten.h"
#include "club/team.h"
#include "club/teamaufbau.h"
#include "club/teamconfig.h"
#include "club/teamdaten.h"
#include "club/werbung.h"
#include "gfx/font_printf.h"
#include "gfx/gfx.h"
#include "menu/eingabefeld.h"
#include "menu/meldung.h"
#include "menu/menu.h"
#include "menu/menue.h"
#include "menu/menue_icon.h"
#include "menu/menue_refresh.h"
#include "menu/menue_zeichnen.h"
#include "match/spieltag.h"
#include "menu/texte.h"
#include "net/netzspiel.h"
#include "net/sockettools.h"
#include "os/os_text.h"
#include "platform/app.h"
#include "platform/msg.h"
#include "platform/netzmodus.h"
#include "platform/read_config.h"
#include "platform/sortmisch.h"
#include "platform/util.h"
#include "platform/w32_memory.h"
#include "platform/w32_win.h"
#include "screens/screens.h"
#include "season/kalender.h"
#include "season/kalender.h"
#include "season/news.h"
#include "season/spielstand.h"
#include "season/wettbewerb.h"

#include <cstdlib>
#include <cstring>
#include <string>

Spielstart_Teilnehmer_Eintrag Spielstart_Teilnehmer[SPIELSTART_TEILNEHMER_MAX];
int Spielstart_Teilnehmer_Anzahl = 1;
int Spielstart_Menschen[SPIELSTART_TEILNEHMER_MAX];
int Spielstart_Schwierigkeit_Wahl = -1;
int Spielstart_Nationen[SPIELSTART_TEILNEHMER_MAX];
int Spielstart_Nationen_Anzahl = 0;
Spielstart_Netz_Zustand Spielstart_Netz = {{192, 168, 0, 1}, 0, -1, 0, 0, 0, 255};

namespace {

// The announcements before and after matches wait for a click. A scripted run chooses:
// TESSAROL_ANKUENDIGUNGEN=0 switches them off, 1 keeps them; without it the quick start
// switches them off and a game through the wizard keeps them as its options say.
void ankuendigungen_nach_umgebung(bool an)
{
    if (const char* wahl = std::getenv("TESSAROL_ANKUENDIGUNGEN"); wahl && *wahl) an = std::strcmp(wahl, "0") != 0;
    if (!an)
        for (Option o : {OPTION_ANKUENDIGUNG_MENUE, OPTION_ANKUENDIGUNG_SPIEL, OPTION_ERGEBNISSE, OPTION_TABELLE,
                         OPTION_ANKUENDIGUNG_NACH_SPIEL, OPTION_ZEITUNG})
            News_Optionen(o, 1, 0);
}

} // namespace

namespace {

constexpr int WEISS = 65535;
constexpr int GRAU = 0xC638;
constexpr int GELB = 0xCE07;
constexpr int GRUEN = 0x07F8;
constexpr int ROT = 0xFAA0;
constexpr int GESPERRT = 0x8C51;

// Texts of VOSK_ZUSATZ.
enum {
    T_NAME_VORGABE = 104,
    T_NETZ_AUS = 127,
    T_NETZ_AN = 128,
    T_SUCHEN = 129,
    T_SUCHE_LAEUFT = 130,
    T_CLIENT_SERVER = 131,
    T_EIGENE_ADRESSE = 133,
    T_ADRESSE = 134,
    T_STOP = 135,
    T_TEST = 136,
    T_BEITRETEN = 137,
    T_KEIN_SERVER = 138,
    T_VERBINDUNG_FEHLT = 142,
    T_UEBERSCHRIFT = 144,
    T_NEU = 146,
    T_FORTSETZEN = 147,
    T_LADEN = 148,
    T_EDITOR = 149,
    T_TEST_OK = 150,
    T_TEST_FEHLER = 151,
};

// The account of the quick path's club.
constexpr int SCHNELLSTART_KONTO = 5000000;

int startdaten = 0;
int erster_lauf = 1;
// Editing the address: the field is open while 898's button is on.
char adress_text[32] = "";
bool adresse_bearbeiten = false;

const char* text(int n)
{
    return Screen_Text(TEXT_VOSK_ZUSATZ, n);
}

int markt() { return Team_Globale.transfermarkt_team; }
int aktiv() { return Team_Globale.aktives_team; }

bool an(int icon) { return aktiv() >= 0 && Manager_Icon_Button_Lesen(aktiv(), icon) != 0; }
void setzen(int icon, int wert)
{
    if (aktiv() >= 0) Manager_Icon_Button_An_Aus(aktiv(), icon, wert);
}

// The clubs and their players of the work directory's data set, and its competitions.
// False at the first damage reported.
bool welt_lesen()
{
    if (!Team(0)) {
        Msg_Debug("Spielstart: Vereine nicht geladen!");
        if (!Read_Config_Schaden_Datei())
            Read_Config_Schaden(READ_CONFIG_TEAM, 0, 0, "%s", "kann nicht gelesen werden");
    }
    if (Read_Config_Schaden_Datei()) return false;
    bool anzahl_ok = true;
    if (!Spieler(0, -1, false, &anzahl_ok)) Msg_Debug("%s", "Spielstart: Spieler nicht vollständig geladen!"_cp);
    if (Read_Config_Schaden_Datei()) return false;
    // The competitions of the same set; the season set-up places them in the calendar.
    Wettbewerb_Spielstart_Laden(0, 0);
    return !Read_Config_Schaden_Datei();
}

void welt_laden()
{
    if (W32_Win_Quit_Status != 0) return;
    // Clubs, players and competitions are read whole or the start ends with a message
    // that names the damaged file; the game never runs on a part of them. A file the game
    // changed may give way to the shipped one, and all are read again.
    Read_Config_Schaden_Loeschen();
    if (!welt_lesen() && App_Ausgelieferte_Fassung_Anbieten()) welt_lesen();
    App_Daten_Pruefen();
}
Spielstart_Welt_Fn welt = welt_laden;

// ---- the icons --------------------------------------------------------------------------

Screen_Icon icons[12];

Screen_Icon knopf(int nummer, int bild, int an_bild, uint32_t status, int x, int y, int w, int h)
{
    Screen_Icon i;
    i.nummer = static_cast<int16_t>(nummer);
    i.bild = bild;
    i.bild_an = an_bild;
    i.bild_gedrueckt = an_bild;
    i.flags = ICON_FLAG_STANDARD;
    i.status = ICON_TRANSPARENT | status;
    i.x = static_cast<int16_t>(x);
    i.y = static_cast<int16_t>(y);
    i.breite = static_cast<int16_t>(w);
    i.hoehe = static_cast<int16_t>(h);
    i.prioritaet = 2;
    i.event_handler = Spielstart_Klick;
    i.draw_handler = Spielstart_Zeichnen;
    return i;
}

void bauen()
{
    static bool gebaut = false;
    if (gebaut) return;
    gebaut = true;
    // The four big buttons stand in one column; in client mode test and search take the
    // places of continue and load. The network line lies under the column; the address,
    // the server/client switch and the stop button above it.
    int k = 0;
    icons[k++] = knopf(SPIELSTART_NEU, 12028, 12027, ICON_GEDRUECKT_BILD, 285, 176, 280, 76);
    icons[k++] = knopf(SPIELSTART_WEITER, 12028, 12027, ICON_GEDRUECKT_BILD, 285, 262, 280, 76);
    icons[k++] = knopf(SPIELSTART_LADEN, 12028, 12027, ICON_GEDRUECKT_BILD, 285, 348, 280, 76);
    icons[k++] = knopf(SPIELSTART_EDITOR, 12028, 12027, ICON_GEDRUECKT_BILD, 285, 434, 280, 76);
    icons[k++] = knopf(SPIELSTART_NETZ, 12030, 12029, ICON_TOGGLE, 150, 526, 480, 20);
    icons[k++] = knopf(SPIELSTART_SERVER, -1, -1, ICON_TOGGLE, 150, 490, 480, 24);
    icons[k++] = knopf(SPIELSTART_SUCHEN, 12028, 12027, ICON_TOGGLE | ICON_GEDRUECKT_BILD, 285, 348, 280, 76);
    icons[k++] = knopf(SPIELSTART_STOP, -1, -1, 0, 575, 374, 150, 26);
    icons[k++] = knopf(SPIELSTART_ADRESSE, 12024, -1, ICON_TOGGLE, 150, 450, 240, 20);
    icons[k++] = knopf(SPIELSTART_ADRESSE_TEXT, 12025, -1, 0, 400, 450, 200, 20);
    icons[k++] = knopf(SPIELSTART_TEST, 12028, 12027, ICON_GEDRUECKT_BILD, 285, 262, 280, 76);
    icons[k] = Screen_Icon{};
    icons[k].nummer = -1;
}

Screen_Icon* icon(int nummer)
{
    bauen();
    return Menue_Icon_In_Liste_Suchen(icons, nummer);
}

void zeigen(int nummer, bool ja)
{
    Screen_Icon* i = icon(nummer);
    if (!i) return;
    if (ja)
        i->status &= ~ICON_VERSTECKT;
    else
        i->status |= ICON_VERSTECKT;
}

void netz_adresse_nehmen()
{
    for (int k = 0; k < 4; ++k) Internet_Server_Adresse[k] = static_cast<uint8_t>(Spielstart_Netz.adresse[k]);
}

// The test of the entered address, waiting for its answer.
int adresse_pruefen()
{
    netz_adresse_nehmen();
    const int* a = Spielstart_Netz.adresse;
    return Internet_Server_Pruefen(a[0], a[1], a[2], a[3], Verbindung_Lokaler_Port, 1);
}

// A box of network play on the start screen.
void netz_meldung(const char* meldung)
{
    Spielstart_Netz_Meldung_Vorgeben();
    Menue_Meldung_Anzeigen(1, aktiv(), meldung, nullptr, nullptr, nullptr, nullptr, 0, nullptr, 0, nullptr);
}

// ---- starting ---------------------------------------------------------------------------

// The country teams with a league; on a client only those with a club the server offers.
void nationen_bauen()
{
    Spielstart_Nationen_Anzahl = 0;
    if (!Team_Ist_Initialisiert()) return;
    // Without the competitions read no club has a league: every nation with clubs counts.
    const bool ligen = Wettbewerb_Wettbewerbe_Von_Land(-1, nullptr, 1) > 0;
    for (int t = 0; t < Team_Globale.anzahl_teams && Spielstart_Nationen_Anzahl < SPIELSTART_TEILNEHMER_MAX; ++t) {
        if (!(Team_Struktur_Array[t].flags & TEAM_FLAG_LANDNAME)) continue;
        if (ligen ? !Team_Nation_Hat_Liga(t) : Team_Get_Vereine_Von_Nation(t, nullptr, 0, 1) == 0) continue;
        if (Netzwerk_Ist_Client()) {
            bool angeboten = false;
            for (int v = 0; v < Team_Globale.anzahl_teams && v < TEAM_MAX_ANZAHL && !angeboten; ++v)
                angeboten = Mitspieler_Tabelle[v].team != -1 && Team_Wert(TEAM_NATION, v, 0, READ) == t;
            if (!angeboten) continue;
        }
        Spielstart_Nationen[Spielstart_Nationen_Anzahl++] = t;
    }
}

// A client takes the game's records from the server; false when the server does not
// answer the first request (the rest would only fail the same way), or when a block
// the client refused ended the join (nothing more is asked then).
// Each read says whether it took the server's answer; the first it did not take ends the
// join (Netzspiel_Client_Beitritt_Urteil), and nothing after it is asked.
bool client_daten_holen()
{
    if (!Netzspiel_Client_Daten_Holen()) return false;
    Manager_Struktur* kopie = Manager_Kopieren(markt());
    if (!Netzspiel_Client_Beitritt_Urteil(Manager_Internet_Client_Get_Startinfo_1())) {
        if (kopie) W32_Memory_H_Free(kopie);
        return false;
    }
    Spielstart_Schwierigkeit_Wahl = Spiel_Schwierigkeit;
    bool ok = Netzspiel_Client_Beitritt_Urteil(Spieler_Internet_Client_Get_Startinfo());
    // The server's teams take the place of the client's own; the placeholder manager
    // goes back onto the server's transfer market.
    Team_Freigeben(1);
    ok = ok && Netzspiel_Client_Beitritt_Urteil(Team_Internet_Client_Get_Startinfo());
    ok = ok && Netzspiel_Client_Beitritt_Urteil(Team_Internet_Client_Init() != 0);
    if (kopie) {
        if (ok && Team_Ist_Initialisiert() && markt() >= 0)
            Team_Zeiger(TEAM_MANAGER, markt(), kopie, WRITE);
        else
            W32_Memory_H_Free(kopie);
    }
    ok = ok && Netzspiel_Client_Beitritt_Urteil(Spieler_Internet_Client_Init());
    ok = ok && Netzspiel_Client_Beitritt_Urteil(Team_Internet_Client_Get_Startteams() != 0);
    if (!ok) return false;
    Team_Globale.aktives_team = markt();
    Internet_Sitzung.aktuelles_team = markt();
    return Netzspiel_Client_Beitritt_Urteil(Verbindung_Server && Team_Ist_Initialisiert() != 0);
}

void start_klick()
{
    if (Netzwerk_Ist_Client()) {
        if (!adresse_pruefen()) {
            netz_meldung(text(T_KEIN_SERVER));
            return;
        }
        startdaten = 1;
    }
    Menue_Hintergrund_Setzen(12057);
    if (!Netzwerk_Ist_Client()) Spielstart_Daten_Laden();
    if (W32_Win_Quit_Status != 0) return;
    if (Netzwerk_Ist_Netzspiel()) {
        // A client joins from here until its club is bound: what goes wrong meanwhile
        // brings the start screen back with the reason, it ends no program.
        const bool server = Netzwerk_Ist_Server();
        Verbindung_Beitritt_Setzen(!server);
        Internet_Verbindung_Oeffnen();
        if (!Netzwerk_Ist_Netzspiel()) {
            Verbindung_Beitritt_Setzen(false);
            Menue_Hintergrund_Setzen(12023);
            Spielstart_Modus_Icons();
            // A server whose port another program holds says which port that is.
            netz_meldung(server ? Internet_Server_Fehler_Text() : text(T_VERBINDUNG_FEHLT));
            return;
        }
        // The join was refused or lost on the way: the start screen comes back by itself.
        if (Netzwerk_Ist_Client() && !Verbindung_Server) return;
        // Records this client cannot build its game from ended the join on the way.
        if (Netzwerk_Ist_Client() && !client_daten_holen()) return;
    }
    nationen_bauen();
    if (Netzwerk_Ist_Client()) {
        Spielstart_Assistent_Seite(5);
        return;
    }
    // A server's own managers come through the wizard as on one computer; the finishing
    // then gives every other ordinary club its participant for a client.
    Spielstart_Assistent_Seite(1);
}

void editor_klick()
{
    // The editor shows and saves what the players file gives.
    Spieler_Einsaetze_Aus_Datei(true);
    Spielstart_Daten_Laden();
    if (W32_Win_Quit_Status != 0) return;
    Spielstart_Teilnehmer_Anzahl = 1;
    Spielstart_Teilnehmer_Eintrag& e = Spielstart_Teilnehmer[0];
    std::snprintf(e.name, sizeof e.name, "%s", text(T_NAME_VORGABE));
    e.nation = -1;
    e.team = 1;
    e.liga = Team_Ist_Initialisiert() && Team_Globale.anzahl_teams > 1 ? Team_Wert(TEAM_LIGA, 1, 0, READ) : -1;
    e.kopf = -1;
    Spielstart_Fertig();
    Editor_Screen_Oeffnen();
}

void netz_klick()
{
    const bool neu = !an(SPIELSTART_NETZ);
    setzen(SPIELSTART_NETZ, neu ? 1 : 0);
    if (neu) {
        if (!Netzwerk_Ist_Netzspiel()) {
            Netzwerk_Modus_Setzen(Netzmodus::Server);
            setzen(SPIELSTART_SERVER, 1);
        } else {
            Netzwerk_Modus_Setzen(Netzmodus::Client);
        }
    } else {
        Netzwerk_Modus_Setzen(Netzmodus::Allein);
        setzen(SPIELSTART_SUCHEN, 0);
        adresse_bearbeiten = false;
        setzen(SPIELSTART_ADRESSE, 0);
        Eingabefeld_Beenden();
    }
    Spielstart_Modus_Icons();
}

} // namespace

// ---- the participants --------------------------------------------------------------------

void Spielstart_Teilnehmer_Leeren()
{
    for (Spielstart_Teilnehmer_Eintrag& e : Spielstart_Teilnehmer) {
        std::memset(e.name, 0, sizeof e.name);
        e.nation = e.liga = e.team = e.kopf = -1;
        e.halten = 0;
    }
    for (int& t : Spielstart_Menschen) t = -1;
    Spielstart_Teilnehmer_Anzahl = 1;
}

// ---- the screen --------------------------------------------------------------------------

namespace {
int umgebung_gelesen = 0;
} // namespace

int Spielstart_Run(int* aus_cache)
{
    if (erster_lauf) {
        erster_lauf = 0;
        const char* saison = std::getenv("TESSAROL_SAISONLAUF");
        if (saison && *saison && std::strtol(saison, nullptr, 10) > 0) {
            Spielstart_Saisonlauf(static_cast<int>(std::strtol(saison, nullptr, 10)));
            if (aus_cache) *aus_cache = startdaten;
            return Spielstart_Ist_Spiel_Gestartet();
        }
        const char* schnell = std::getenv("TESSAROL_SCHNELLSTART");
        if (schnell && *schnell && std::strcmp(schnell, "0") != 0) {
            Spielstart_Schnellstart();
            umgebung_gelesen = 1;
            if (aus_cache) *aus_cache = startdaten;
            return Spielstart_Ist_Spiel_Gestartet();
        }
        Menue_Hintergrund_Setzen(12023);
        Spielstart_Teilnehmer_Leeren();
        Spielstart_Schwierigkeit_Wahl = -1;
        Spielstart_Assistent_Zuruecksetzen();
        if (Team_Ist_Initialisiert()) {
            Team_Globale.gegner = -1;
            Team_Globale.seite = 0;
            Team_Globale.aktives_team = markt();
            Internet_Sitzung.aktuelles_team = markt();
            if (markt() >= 0 && !Team_Hat_Manager(markt())) Manager_Neuer_Mitspieler(markt(), text(T_NAME_VORGABE), -1);
        }
        Spielstart_Netz.schluessel = Spielstart_Adress_Schluessel(Spielstart_Netz.adresse);
        Spielstart_Oeffnen();
    }
    if (aus_cache) *aus_cache = startdaten;
    if (Spielstart_Ist_Spiel_Gestartet() && !umgebung_gelesen) {
        umgebung_gelesen = 1;
        ankuendigungen_nach_umgebung(true);
    }
    return Spielstart_Ist_Spiel_Gestartet();
}

void Spielstart_Oeffnen()
{
    bauen();
    Screen_Icon* weiter = icon(SPIELSTART_WEITER);
    if (Spielstand_Get_Letzter_Slot() < 0)
        weiter->status |= ICON_DEAKTIVIERT;
    else
        weiter->status &= ~ICON_DEAKTIVIERT;
    Menue_Screen_Bereich_Loeschen(5, 0, 0, 800, 600);
    Menue_Screen_Icon_Liste_Hinzufuegen(icons);
    Spielstart_Modus_Icons();
}

void Spielstart_Netz_Meldung_Vorgeben()
{
    // Before any manager exists the box speaks for the screen, headed by its network
    // headline.
    Menue_Meldung_Manager_Vorgeben(text(T_UEBERSCHRIFT + 1), -1, -1);
}

void Spielstart_Meldung(const char* meldung)
{
    if (Netzwerk_Ist_Netzspiel())
        netz_meldung(meldung);
    else
        Util_Message("%s", meldung);
}

void Spielstart_Modus_Icons()
{
    const bool netz = Netzwerk_Ist_Netzspiel();
    const bool client = Netzwerk_Ist_Client();
    Msg_Debug("Spielstart: Netzwerk_Modus %d", static_cast<int>(Netzwerk_Modus_Lesen()));
    // The switches show the mode (also after a failed join brought the screen back).
    if (aktiv() >= 0) {
        setzen(SPIELSTART_NETZ, netz ? 1 : 0);
        if (netz) setzen(SPIELSTART_SERVER, client ? 0 : 1);
    }
    zeigen(SPIELSTART_EDITOR, !netz);
    zeigen(SPIELSTART_SERVER, netz);
    zeigen(SPIELSTART_WEITER, !client);
    zeigen(SPIELSTART_LADEN, !client);
    zeigen(SPIELSTART_SUCHEN, client);
    zeigen(SPIELSTART_ADRESSE, client);
    zeigen(SPIELSTART_ADRESSE_TEXT, client);
    zeigen(SPIELSTART_TEST, client);
    zeigen(SPIELSTART_STOP, client && an(SPIELSTART_SUCHEN));
}

void Spielstart_Klick(Screen_Icon* i, int event)
{
    if (!i || !(event & MENUE_EVENT_KLICK)) return;
    if (i->status & (ICON_DEAKTIVIERT | ICON_VERSTECKT)) return;
    switch (i->nummer) {
    case SPIELSTART_NEU: start_klick(); break;
    case SPIELSTART_EDITOR: editor_klick(); break;
    case SPIELSTART_LADEN:
        Spielstand_Set_Letzter_Slot(Spielstand_Get_Letzter_Slot());
        Disk_Screen_Laden_Oeffnen();
        for (int n : {1703, 1704})
            if (Screen_Icon* k = Menue_Screen_Icon_Aus_Nummer(n)) k->event_handler = Spielstart_Laden_Klick;
        break;
    case SPIELSTART_WEITER:
        if (Spielstand_Get_Letzter_Slot() >= 0) Kalender_Aktion(Ablauf_Aktion::Laden, Spielstand_Get_Letzter_Slot());
        break;
    case SPIELSTART_NETZ: netz_klick(); break;
    case SPIELSTART_SERVER:
        setzen(SPIELSTART_SERVER, an(SPIELSTART_SERVER) ? 0 : 1);
        Netzwerk_Modus_Setzen(an(SPIELSTART_SERVER) ? Netzmodus::Server : Netzmodus::Client);
        Spielstart_Modus_Icons();
        break;
    case SPIELSTART_SUCHEN:
        setzen(SPIELSTART_SUCHEN, 1);
        Spielstart_Netz.gefunden = 0;
        zeigen(SPIELSTART_STOP, true);
        Spielstart_Netz.test = -1;
        Spielstart_Netz.probe = 255;
        Spielstart_Netz.suche_gewuenscht = 1;
        Spielstart_Netz.suche_laeuft = 0;
        break;
    case SPIELSTART_ADRESSE:
    case SPIELSTART_ADRESSE_TEXT: {
        const bool neu = !an(SPIELSTART_ADRESSE);
        setzen(SPIELSTART_ADRESSE, neu ? 1 : 0);
        if (!neu) Eingabefeld_Beenden();
        adresse_bearbeiten = false;
        break;
    }
    case SPIELSTART_STOP:
        zeigen(SPIELSTART_STOP, false);
        setzen(SPIELSTART_SUCHEN, 0);
        Spielstart_Netz.suche_gewuenscht = Spielstart_Netz.suche_laeuft = 0;
        break;
    case SPIELSTART_TEST: Spielstart_Netz.test = adresse_pruefen(); break;
    default: break;
    }
}

// A click on the load panel's buttons while the start screen opened it.
void Spielstart_Laden_Klick(Screen_Icon* i, int event)
{
    if (!i || !(event & (MENUE_EVENT_KLICK | MENUE_EVENT_RECHTSKLICK))) return;
    // The panel loads the chosen slot (or asks for one); back closes it and shows the
    // start screen again.
    Disk_Screen_Knopf(i, event);
    if (i->nummer == 1704) Spielstart_Oeffnen();
}

int Spielstart_Adress_Schluessel(const int a[4])
{
    const uint32_t s = static_cast<uint32_t>(a[0]) + 1000u * static_cast<uint32_t>(a[1]) +
                       1000000u * static_cast<uint32_t>(a[2]) + 1000000000u * static_cast<uint32_t>(a[3]);
    return static_cast<int>(s);
}

void Spielstart_Suche_Schritt()
{
    Screen_Icon* stop = icon(SPIELSTART_STOP);
    if (App_Mouse_Buttons() == 1 && stop && App_Mouse_In_Rect(stop->x, stop->y, stop->breite, stop->hoehe)) {
        Spielstart_Klick(stop, MENUE_EVENT_KLICK);
        return;
    }
    int* a = Spielstart_Netz.adresse;
    if (Spielstart_Netz.suche_gewuenscht) {
        Spielstart_Netz.suche_gewuenscht = 0;
        Spielstart_Netz.suche_laeuft = 1;
        Spielstart_Netz.probe = 255;
        Internet_Server_Suche_Starten(a[0], a[1], a[2], Verbindung_Lokaler_Port);
        return;
    }
    if (!Spielstart_Netz.suche_laeuft) return;
    uint8_t offen[256];
    const int r = Internet_Server_Suche_Auswerten(a, Verbindung_Lokaler_Port, offen);
    int rnd_max = 0, wert = 0;
    if (r > 0) {
        // The number shown hops around the hosts still waiting, seldom at first.
        rnd_max = (255 - r) / 8;
        wert = Rnd(0, rnd_max);
        if (wert != 0) wert = Rnd(0, rnd_max);
        if (wert == 0) {
            const int k = SortMisch_Zufall(0, r - 1);
            Spielstart_Netz.probe = offen[k];
        }
    }
    Msg_Debug("ret:%d rnd_max:%d wert:%d", r, rnd_max, wert);
    if (r == -1) {
        Msg_Debug("--- IP OKAY!");
        Spielstart_Netz.gefunden = 1;
        Spielstart_Netz.test = 1;
        Spielstart_Netz.schluessel = Spielstart_Adress_Schluessel(a);
        netz_adresse_nehmen();
    }
    if (r <= 0) {
        Spielstart_Netz.suche_laeuft = 0;
        setzen(SPIELSTART_SUCHEN, 0);
        zeigen(SPIELSTART_STOP, false);
    }
}

namespace {

void adresse_zeichnen(Screen_Icon* i, int x, int y)
{
    const int* a = Spielstart_Netz.adresse;
    if (!an(SPIELSTART_ADRESSE)) {
        std::string s;
        for (int k = 0; k < 4; ++k) {
            if (a[k] == -1) continue;
            if (!s.empty()) s += '.';
            s += std::to_string(a[k]);
        }
        Spielerzeile_Text(11, x + 10, y + 16, "^c%05d%s", GRAU, s.c_str());
        return;
    }
    if (!adresse_bearbeiten) {
        adresse_bearbeiten = true;
        std::snprintf(adress_text, sizeof adress_text, "%d.%d.%d.%d", a[0], a[1], a[2], a[3]);
    }
    const int r = Eingabefeld_Bearbeiten(Util_Get_Font(11), adress_text, sizeof adress_text, 15, EINGABE_ZAHL, x + 10,
                                         y + 1, 180, 18, 0, 1, nullptr, 0, 0, nullptr, WEISS);
    if (r == EINGABE_LAEUFT) return;
    adresse_bearbeiten = false;
    setzen(i->nummer, 0);
    if (r != EINGABE_FERTIG) return;
    int teile[4];
    if (!Util_Parse_IPv4(adress_text, teile)) return;
    for (int k = 0; k < 4; ++k) Spielstart_Netz.adresse[k] = teile[k];
    const int neu = Spielstart_Adress_Schluessel(teile);
    if (neu != Spielstart_Netz.schluessel) {
        Spielstart_Netz.schluessel = neu;
        Spielstart_Netz.test = -1;
    }
    netz_adresse_nehmen();
    Msg_Debug("Spielstart: Serveradresse %d.%d.%d.%d, Test %d", teile[0], teile[1], teile[2], teile[3],
              Spielstart_Netz.test);
}

} // namespace

void Spielstart_Zeichnen(Screen_Icon* i, int x, int y, int)
{
    if (!i) return;
    // The big buttons' captions sit in the middle of their plates.
    const int mitte = y + 44;
    const bool client = Netzwerk_Ist_Client();
    switch (i->nummer) {
    case SPIELSTART_NEU:
        Spielerzeile_Text(11, x + 10, mitte, "^c%05d^tz0124%s", WEISS, text(client ? T_BEITRETEN : T_NEU));
        break;
    case SPIELSTART_NETZ: {
        const bool netz = an(SPIELSTART_NETZ);
        if (netz) {
            const uint8_t* e = Verbindung_Lokale_Adresse;
            Spielerzeile_Text(11, x + 10, y + 15, "^c%05d^tz0246%s %s %d.%d.%d.%d", WEISS, text(T_NETZ_AN),
                              text(T_EIGENE_ADRESSE), e[0], e[1], e[2], e[3]);
        } else {
            Spielerzeile_Text(11, x + 10, y + 15, "^c%05d^tz0246%s", GRAU, text(T_NETZ_AUS));
        }
        Spielerzeile_Text(7, x + 10, 150, "^c%05d^tz0246%s", WEISS, text(T_UEBERSCHRIFT + (netz ? 1 : 0)));
        break;
    }
    case SPIELSTART_SERVER:
        Spielerzeile_Text(11, x + 10, y + 17, "^c%05d^tz0246%s", an(SPIELSTART_SERVER) ? GELB : WEISS,
                          text(T_CLIENT_SERVER + (an(SPIELSTART_SERVER) ? 1 : 0)));
        break;
    case SPIELSTART_SUCHEN:
        if (an(SPIELSTART_SUCHEN)) {
            Spielerzeile_Text(11, x + 10, mitte, "^c%05d^tz0124%s(%d)", GELB, text(T_SUCHE_LAEUFT),
                              Spielstart_Netz.probe);
            Spielstart_Suche_Schritt();
        } else {
            Spielerzeile_Text(11, x + 10, mitte, "^c%05d^tz0124%s", WEISS, text(T_SUCHEN));
        }
        break;
    case SPIELSTART_STOP: Spielerzeile_Text(11, x + 10, y + 18, "^c%05d%s", GELB, text(T_STOP)); break;
    case SPIELSTART_ADRESSE: adresse_zeichnen(i, x, y); break;
    case SPIELSTART_ADRESSE_TEXT:
        Spielerzeile_Text(11, x + 10, y + 15, "^c%05d^tz0090%s", WEISS, text(T_ADRESSE));
        break;
    case SPIELSTART_TEST: {
        const int t = Spielstart_Netz.test;
        if (t == -1) {
            Spielerzeile_Text(11, x + 10, mitte, "^c%05d^tz0124%s: ???", WEISS, text(T_TEST));
        } else if (t == 1) {
            if (*text(T_TEST_OK))
                Spielerzeile_Text(11, x + 10, mitte, "^c%05d^tz0124%s: %s.", GRUEN, text(T_TEST), text(T_TEST_OK));
            else
                Spielerzeile_Text(11, x + 10, mitte, "^c%05d^tz0124%s: Ok.", GRUEN, text(T_TEST));
        } else if (*text(T_TEST_FEHLER)) {
            Spielerzeile_Text(11, x + 10, mitte, "^c%05d^tz0124%s: %s.", ROT, text(T_TEST), text(T_TEST_FEHLER));
        } else {
            Spielerzeile_Text(11, x + 10, mitte, "^c%05d^tz0124%s: Error.", ROT, text(T_TEST));
        }
        break;
    }
    default: {
        const int n = i->nummer == SPIELSTART_WEITER ? T_FORTSETZEN : i->nummer == SPIELSTART_LADEN ? T_LADEN : T_EDITOR;
        Spielerzeile_Text(11, x + 10, mitte, "^c%05d^tz0124%s", (i->status & ICON_DEAKTIVIERT) ? GESPERRT : WEISS,
                          text(n));
        break;
    }
    }
}

// ---- the world of a new game ---------------------------------------------------------------

namespace {

// Every club starts a game as the computer runs it: its formations, a line-up on them and
// its players' places. A manager who takes a club over later changes what he likes.
void vereine_einrichten()
{
    for (int t = 0; t < Team_Globale.anzahl_teams; ++t) {
        if (t == markt()) continue;
        Team_Init_Computerteam(t);
        Global_Neues_Spiel(t);
        Kalender_Team_Init(t);
    }
}

} // namespace

void Spielstart_Daten_Laden()
{
    Manager_Struktur* kopie = Manager_Kopieren(markt());
    Spielstand_Config_Bin_Loeschen(1);
    if (Spielstand_Config_Bin_Laden(0, nullptr)) {
        startdaten = 1;
        Team_Wappen_Flags_Setzen();
    } else if (welt) {
        welt();
    }
    if (kopie) {
        if (markt() >= 0 && !Team_Hat_Manager(markt()))
            Team_Zeiger(TEAM_MANAGER, markt(), kopie, WRITE);
        else
            W32_Memory_H_Free(kopie);
    }
    if (!Team_Ist_Initialisiert() || W32_Win_Quit_Status != 0) return;
    Team_Globale.aktives_team = markt();
    Team_Set_Basisdaten(-1, -1);
    vereine_einrichten();
}

void Spielstart_Schnellstart()
{
    // Scripted runs of the other screens meet one fixed world: the clubs and players of the
    // files as they were read and set up as a new game sets them up, one manager with the
    // default name at the first ordinary club and its account, no page of the wizard and
    // no adapting of the clubs.
    if (welt) welt();
    if (!Team_Ist_Initialisiert() || W32_Win_Quit_Status != 0) return;
    // The clubs' set-up draws leave the game's own sequence where it was, like the
    // sponsors' below, so that the days of such a run bring what they always brought.
    {
        const int cursor = SortMisch_Get_Index();
        vereine_einrichten();
        SortMisch_Set_Index(cursor, 0);
    }
    int verein = -1;
    // A developer's run may name another ordinary club by its number.
    if (const char* wahl = std::getenv("TESSAROL_VEREIN")) {
        const int t = std::atoi(wahl);
        if (t > 0 && t < Team_Globale.anzahl_vereinsteams && t != markt() && Team_Ist_Normal(t, 0x40)) verein = t;
    }
    for (int t = 0; t < Team_Globale.anzahl_vereinsteams && verein < 0; ++t)
        if (t != markt() && Team_Ist_Normal(t, 0x40)) verein = t;
    if (verein < 0) {
        Msg_Debug("Spielstart: kein Verein fuer den Manager!");
        return;
    }
    Manager_Neuer_Mitspieler(verein, text(T_NAME_VORGABE), -1);
    Bank_Konto_Eroeffnen(verein, SCHNELLSTART_KONTO, 0);
    // Its sponsors as a new game gives every human club, so that its money runs as in a game.
    // Their draws leave the game's own sequence where it was, so the world stays the same.
    const int cursor = SortMisch_Get_Index();
    Werbung_Team_Zuruecksetzen(verein, 1);
    SortMisch_Set_Index(cursor, 0);
    Spielstart_Menschen[0] = verein;
    Team_Globale.aktives_team = verein;
    ankuendigungen_nach_umgebung(false);
    Msg_Debug("Spielstart: Schnellstart, Verein %d", verein);
    Spielstart_Set_Spiel_Gestartet(1);
}

void Spielstart_Saisonlauf(int tage)
{
    // Every club in the computer's hands: no manager takes a turn, so the days pass by
    // themselves and every match is played unwatched.
    if (welt) welt();
    if (!Team_Ist_Initialisiert() || W32_Win_Quit_Status != 0) return;
    vereine_einrichten();
    Team_Globale.aktives_team = -1;
    Spieltag_Mit_Spielfeldern(1);
    Ablauf_Set_Letzter_Tag(tage);
    Msg_Debug("Spielstart: Saisonlauf ohne Manager, %d Tage", tage);
    Menue_Bilder_Ungesehen_Auslassen(true);
    Spielstart_Set_Spiel_Gestartet(1);
}

void Spielstart_Welt_Hook_Setzen(Spielstart_Welt_Fn fn) { welt = fn; }
void Spielstart_Welt_Hook_Zuruecksetzen() { welt = welt_laden; }

void Spielstart_Zuruecksetzen()
{
    Spielstart_Set_Spiel_Gestartet(0);
    startdaten = 0;
    erster_lauf = 1;
    Menue_Bilder_Ungesehen_Auslassen(false);
    adresse_bearbeiten = false;
    Spielstart_Assistent_Zuruecksetzen();
}
