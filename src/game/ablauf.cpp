// The game-state loop that drives the whole game: the run states from a new game to the
// exit, the new day with the season change on 3 July, the human managers' turns with the
// turn timer, and the actions and keys the screens and the shell hand it. The calendar it
// moves on lies one floor down, in the season.
#include "game/ablauf.h"
#include "game/ablauf_test.h"
#include "game/news_anzeige.h"
#include "game/spielstand.h"
#include "game/warten.h"

#include "club/attribut.h"
#include "club/aufstellung.h"
#include "club/autoaufstellung.h"
#include "club/bank.h"
#include "club/club.h"
#include "club/global.h"
#include "club/manager.h"
#include "club/nachspiel.h"
#include "club/rueckgabe.h"
#include "club/rueckrufe.h"
#include "club/spieler.h"
#include "club/stadion.h"
#include "club/team.h"
#include "club/teamaufbau.h"
#include "club/teamdaten.h"
#include "club/teamspieler.h"
#include "club/werbung.h"
#include "gfx/blit.h"
#include "gfx/gesicht.h"
#include "gfx/gfx.h"
#include "gfx/rastport.h"
#include "gfx/resdateien.h"
#include "match/match.h"
#include "match/spielfeld.h"
#include "match/spielfeld_staerke.h"
#include "match/spieltag.h"
#include "matchview/finanz.h"
#include "matchview/matchview.h"
#include "matchview/spielankuendigung.h"
#include "matchview/spielansicht.h"
#include "menu/eingabefeld.h"
#include "menu/menue.h"
#include "menu/menue_icon.h"
#include "menu/texte.h"
#include "net/net.h"
#include "net/sockettools.h"
#include "net/spielstart.h"
#include "os/os_clock.h"
#include "os/os_text.h"
#include "platform/app.h"
#include "platform/bink.h"
#include "platform/io.h"
#include "platform/msg.h"
#include "platform/read_config.h"
#include "platform/sortmisch.h"
#include "platform/sound.h"
#include "platform/util.h"
#include "platform/w32_memory.h"
#include "platform/w32_registry.h"
#include "platform/w32_win.h"
#include "screens/attribut_popup.h"
#include "screens/bank_screen.h"
#include "screens/disk.h"
#include "screens/einsetzen_1.h"
#include "screens/einsetzen_2.h"
#include "screens/optionen.h"
#include "screens/rangliste.h"
#include "screens/screens.h"
#include "screens/stadion_screen.h"
#include "screens/statistik_screen.h"
#include "screens/tabelle.h"
#include "screens/taktik.h"
#include "screens/training.h"
#include "screens/trainingslager.h"
#include "screens/transfer.h"
#include "screens/werbung_screen.h"
#include "screens/wettbewerb_screen.h"
#include "season/ereignis.h"
#include "season/kalender.h"
#include "season/kalenderintern.h"
#include "season/news.h"
#include "season/optionen.h"
#include "season/rangliste.h"
#include "season/richter.h"
#include "season/rueckrufe.h"
#include "season/spiele.h"
#include "season/statistik.h"
#include "season/wettbewerb.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace kalender_intern;


namespace {
// The progress box (23), its bar (24), the indicator in the status line (25..27), the one
// in the corner while a client waits (28..30) and the turn timer's digits (164), all of
// the calendar's resource file; each loaded when it is first drawn. The game asks for
// them every frame: one that the file does not hold is looked for once only.
constexpr int BILD_FORTSCHRITT = 23;
constexpr int BILD_NETZ_MENUE = 25;
constexpr int BILD_NETZ_WARTEN = 28;
constexpr int BILD_ZUGZEIT = 164;
constexpr size_t BILD_ZIFFERN = 8;  // the digits' place in the tables below
std::array<Rastport*, 9> bilder{};
std::array<bool, 9> gesucht{};

Rastport* bild(int nummer)
{
    const size_t i = nummer == BILD_ZUGZEIT ? BILD_ZIFFERN : static_cast<size_t>(nummer - BILD_FORTSCHRITT);
    if (!bilder[i] && !gesucht[i]) {
        gesucht[i] = true;
        bilder[i] = Resdateien_Bild_Laden(RESDATEI_KALENDER, nummer);
    }
    return bilder[i];
}

void bilder_freigeben()
{
    for (Rastport*& b : bilder) b = Rastport_Befreien(b);
    gesucht = {};
}
} // namespace

// ---- the game-state loop -------------------------------------------------------------------

namespace {

constexpr int ICON_VIDEO_PAUSE = 715;

int schnelllauf = 0;
int ohne_spielgrafik = 0;
int zugzeit_eingefroren = 0;
int fast_kopie = 0;
uint32_t jetzt = 0;
uint32_t letzte_musik = 0;
uint32_t letzter_richter = 0;
uint32_t letzte_mausbewegung = 0;
int maus_x = -1;
int maus_y = -1;
int news_pruefen = 1;
int vor_spiel = 1;
int menues_gezeigt = 0;
int ohne_spiel = 0;
// While no competition holds a calendar slot (the competitions place no dates yet),
// every human club has business each day, so that the managers get their turn: it is
// done when the round ends. Once competitions hold slots, only real matches count.
bool ersatz_geschaeft = false;
// The headless season run ends the game once the calendar reaches this day (0: never).
int letzter_tag = 0;

uint8_t& tageslauf() { return lauf.steuer[STEUER_TAGESLAUF]; }

void flags_setzen()
{
    news_pruefen = 1;
    vor_spiel = 1;
}

int team_anzahl() { return Team_Globale.anzahl_teams; }

bool vom_client_gesteuert(int team) { return (Team_Wert(TEAM_FLAGS, team, 0, READ) & TEAM_FLAG_NETZ_AKTIV) != 0; }

void aktives_team_setzen(int team)
{
    Team_Globale.aktives_team = team;
    if (Netzwerk_Ist_Server()) Internet_Sitzung.server_team = team;
}

// A day stops the automatic day advance when competitions play on it. While no
// competition holds a calendar slot this season (the competitions are not set up), every
// day counts as one, so that the human managers get their turn each day.
bool heute_spieltag()
{
    if (Kalender_Get_Wettbewerbe(-1, 0, nullptr) > 0) return true;
    return daten.slot_zaehler == 0;
}

bool offenes_spiel(int team)
{
    return Spieltag_Team_Hat_Offenes_Spiel(team) || (ersatz_geschaeft && Team_Hat_Manager(team));
}

void spieltag_ticks(int pfad_menues)
{
    schnelllauf = 1;
    Spielfeld_Anzeige_Liste_Leeren();
    const int gelaufen = Spieltag_Run();
    if (gelaufen && (Kalender_Get_Spiel_Fast() || schnelllauf == 1)) {
        if (pfad_menues) {
            Spieltag_Run();
            const int mx = App_Mouse_X(), my = App_Mouse_Y();
            if (mx == maus_x && my == maus_y) {
                int idle = static_cast<int>((jetzt - letzte_mausbewegung) / 100);
                if (idle < 3) idle = 0;
                if (idle > 30) idle = 30;
                if (idle != 0)
                    for (int i = 0; i < idle + 20 * schnelllauf + 20; ++i) Spieltag_Run();
            } else {
                maus_x = mx;
                maus_y = my;
                letzte_mausbewegung = jetzt;
            }
        } else {
            for (int i = 0; i < 20 * Kalender_Get_Spiel_Fast() + 20 * schnelllauf + 20; ++i) Spieltag_Run();
        }
    }
    if (gelaufen)
        Spielfeld_Anzeige_Zeichnen();
    else
        Sound_Musik_Sperren(0);
    Util_Debug_Mouse_Overlay(-1);
}

void zustand_neuer_tag()
{
    Kalender_Tag_Starten();
    Kalender_Starte_Zugzeit();
}

void menues_laufen()
{
    Menue_Hintergrund_Video(1, 0);
    menues_gezeigt = 1;
    if (lauf.zug_index >= lauf.zug_anzahl) {
        Kalender_Neue_Runde();
        Menue_Aktiven_Manager_Setzen(Team_Globale.aktives_team);
        Menue_Manager_Screen_Oeffnen();
        Kalender_Starte_Zugzeit();
        lauf.runde_offen = 1;
    }
    const int gezeichnet_fuer = Team_Globale.aktives_team;
    Menue_Screen_Frame();
    Bink_PauseAll(Menue_Screen_Icon_Ist_Vorhanden(ICON_VIDEO_PAUSE) ? 1 : 0);
    if (Menue_Ist_Modal()) {
        menues_gezeigt = 0;
        Menue_Hintergrund_Video(-1, 1);
    }
    if (!Menue_Screen_Icon_Ist_Vorhanden(MENUE_ICON_ANKUENDIGUNG)) Menue_Hintergrund_Video(-1, 1);
    Kalender_Zeichne_Netzwerk_Anzeige(0);
    Kalender_Zeichne_Zugzeit();
    Kalender_Pruefe_Zugzeit();
    if (jetzt - letzter_richter > 5000) {
        Richter_Pruefe_Anfragen();
        letzter_richter = jetzt;
        flags_setzen();
    }
    // A turn passed on in this frame (a click, the clock): the screen still shows the
    // manager before, the next one's is drawn in the next frame. His news and his match
    // announcement wait for it, so that nothing of his stands over the other's screen.
    if (news_pruefen && Team_Globale.aktives_team == gezeichnet_fuer) {
        const int team = Team_Globale.aktives_team;
        if (vor_spiel && !Menue_Ist_Modal()) {
            // The greeting of a match comes on its day before its kick-off, never for the
            // next fixture on the day of one just played.
            if (!(team >= 0 && Spieltag_Anstehendes_Spiel(team) && Spielankuendigung_Starten(0, 5000, 1))) vor_spiel = 0;
        }
        if (!vor_spiel && !News_Zeige_Neue(team)) {
            news_pruefen = 0;
            letzter_richter = jetzt;
        }
    }
}

void zustand_tag()
{
    SortMisch_Zufall(0, 1);
    if (Netzwerk_Ist_Server()) {
        int zeilen = 0;
        Team_Internet_Server_Send_Startteams(Mitspieler_Tabelle, &zeilen);
    }
    int pfad_menues = 0;
    bool wartet = false;
    if (tageslauf() == 1 || Kalender_Pruefe_Spieltag()) {
        Kalender_Starte_Zugzeit();
        wartet = true;
    } else if (Spielankuendigung_Ablauf(jetzt) != 0 || (!Spielankuendigung_Buffer_Leer() && !Menue_Ist_Modal())) {
        Kalender_Starte_Zugzeit();
        vor_spiel = 0;
        // A result, table or winner page the step opened has set the run state of its own,
        // in which the menus run and its click ends it; the announcement state runs no menus.
        if (lauf.runmodus == RM_TAG) lauf.runmodus = RM_ANKUENDIGUNG;
        Bink_PauseAll(1);
    } else {
        pfad_menues = 1;
        menues_laufen();
    }
    spieltag_ticks(pfad_menues);
    // The day waits for matches: whom they wait for, over the screen.
    if (wartet) Ablauf_Warten_Zeichnen();
}

// On a server, once a frame: whom the day waits for. In the running day its own managers
// who have their turn still to come, in their order, and the clients it waits for.
void warten_pruefen()
{
    if (!Netzwerk_Ist_Server()) return;
    const bool tag = lauf.runmodus == RM_TAG;
    const int von = std::clamp<int>(lauf.zug_index, 0, lauf.zug_anzahl);
    const int n = tag && lauf.runde_offen ? lauf.zug_anzahl - von : 0;
    Ablauf_Warten_Pruefen(tag, lauf.reihenfolge.data() + von, n, Os_Millis());
}

void zustand_ergebnisse()
{
    if (Spielankuendigung_Ergebnisfenster_Offen()) {
        Menue_Screen_Frame();
        menues_gezeigt = 1;
    } else {
        flags_setzen();
        lauf.runmodus = RM_TAG;
    }
}

void module_anlegen()
{
    // The events and the global parameters are the game's data: damage in them ends
    // the start with a message that names the file.
    Read_Config_Schaden_Loeschen();
    Ereignis_Init();
    News_Init();
    Wettbewerb_Anlegen();
    Bank_Init();
    Menue_Init();
    Spieltag_Init();
    Stadion_Init();
    Werbung_Init();
    Statistik_Init();
    flags_setzen();
    Global_Config_Lesen();
    Global_Loesche_Testflag();
    Team_Init_Ein_Team();
    App_Daten_Pruefen();
}
Ablauf_Neues_Spiel_Fn neues_spiel = module_anlegen;
// A load on the start screen failed half way: the next pass starts afresh, and the
// start screen then tells why.
bool neu_beginnen = false;
std::string meldung_nach_neubeginn;

void zustand_neues_spiel()
{
    if (neues_spiel) neues_spiel();
    // A start that found its data damaged goes no further than the message.
    if (W32_Win_Quit_Status != 0) return;
    Spielstart_Run(nullptr);
    if (!meldung_nach_neubeginn.empty()) {
        Spielstart_Meldung(meldung_nach_neubeginn.c_str());
        meldung_nach_neubeginn.clear();
    }
    lauf.runmodus = RM_STARTSCREEN;
    Sound_Musik_Start();
}

// What a client holds after its join, for whoever reads its log: the day, its club's
// league and how many clubs play there, its squad by position.
void client_welt_melden(int team)
{
    const Datum* d = Kalender_Get_Datum();
    const int liga = Team_Wert(TEAM_LIGA, team, 0, READ);
    int in_liga = 0;
    for (int t = 0; t < Team_Globale.anzahl_teams; ++t)
        if (liga >= 0 && Team_Wert(TEAM_LIGA, t, 0, READ) == liga) ++in_liga;
    int liste[MAX_SPIELER_PRO_TEAM];
    const int tw = Teamspieler_Ins_Array(team, liste, MAX_SPIELER_PRO_TEAM, TS_FILTER_TORWART);
    const int ab = Teamspieler_Ins_Array(team, liste, MAX_SPIELER_PRO_TEAM, TS_FILTER_ABWEHR);
    const int mf = Teamspieler_Ins_Array(team, liste, MAX_SPIELER_PRO_TEAM, TS_FILTER_MITTELFELD);
    const int st = Teamspieler_Ins_Array(team, liste, MAX_SPIELER_PRO_TEAM, TS_FILTER_STURM);
    Msg_Debug("Netzspiel: Welt vom Server: %d.%d.%d, Verein %d Liga %d mit %d Vereinen, Kader TW %d AB %d MF %d ST %d",
              d ? d->tag : 0, d ? d->monat : 0, d ? d->jahr : 0, team, liga, in_liga, tw, ab, mf, st);
}

void zustand_startscreen()
{
    int aus_cache = 0;
    if (Spielstart_Run(&aus_cache)) {
        lauf.runmodus = RM_NEUER_TAG;
        if (!Netzwerk_Ist_Netzspiel()) Werbung_Neue_Angebote_Alle();
        Kalender_Jedes_Jahr();
        Team_Zusatzspeicher_Freigeben();
        if (!Netzwerk_Ist_Client()) {
            Team_Nach_Spieler(aus_cache);
            Team_Alle_Aufstellungen_Bauen();
        }
        Rangliste_Init();
        // The calendar a client read while its manager chose the club is old by now when
        // the server's days went on meanwhile: the first turn starts on the server's day.
        // A block the client refused on the way ends its join: the start screen comes back
        // in the next pass, and no turn starts on what it did take.
        if (Netzwerk_Ist_Client()) {
            Netzspiel_Client_Beitritt_Urteil(Kalender_Internet_Client_Auffrischen());
            if (neu_beginnen) return;
        }
        Kalender_Neue_Runde();
        if (Netzwerk_Ist_Client()) {
            Kalender_Client_Team_Holen(Team_Globale.aktives_team);
            if (!Netzspiel_Client_Beitritt_Abschliessen(Team_Globale.aktives_team)) return;
            client_welt_melden(Team_Globale.aktives_team);
        }
        Menue_Manager_Zug_Starten(Team_Globale.aktives_team, 0);
        if (Netzwerk_Ist_Client()) Team_Andere_User_Inaktiv();
        lauf.zug_start = jetzt;
    }
    Menue_Screen_Frame();
    Util_Debug_Mouse_Overlay(-1);
}

bool beendet = false;

// Every module's records go, the screens' with them. The log stays open when the game
// goes on.
void module_freigeben(bool ende)
{
    Sound_Musik_Stop();
    Statistik_Free();
    Stadion_DeInit();
    Spielfeld_Beenden();
    Spieltag_Beenden();
    Menue_Alles_Loeschen();
    Bank_DeInit();
    Wettbewerb_Free();
    News_Free();
    Spieler_Free();
    Team_Freigeben(1);
    Text_cfg_Befreien();
    Ereignis_Free();
    Rangliste_Free();
    if (ende) Msg_Close_Log();
    Gfx_Textcache_Leeren();
    Gesicht_Teile_Befreien();
    Kalender_Free();
    bilder_freigeben();
    Eingabefeld_Beenden();
    Sound_Effekte_Stop();
    Sound_Musik_Stop();
}

void zustand_ende()
{
    if (beendet) return;
    beendet = true;
    if (Netzwerk_Ist_Client()) Internet_Aufruf<Anfrage::SPIELTAG_BEREIT>(-1);
    module_freigeben(true);
    App_Shutdown();
    Util_End_Program("Ende");
}

void zustand_ankuendigung()
{
    Sound_Musik_Sperren(0);
    const int ablauf = Spielankuendigung_Ablauf(jetzt);
    if (ablauf == 0 && lauf.runmodus == RM_ANKUENDIGUNG && Spielankuendigung_Buffer_Leer()) {
        lauf.runmodus = RM_TAG;
        flags_setzen();
        Sound_Effekte_Stop();
        Kalender_Pruefe_Spieltag();
    } else if (ablauf == 2) {
        for (int i = 0; i < 40; ++i) Spieltag_Run();
    }
    Menue_Hintergrund_Video(-1, 1);
    Kalender_Starte_Zugzeit();
    Util_Debug_Mouse_Overlay(-1);
}

// What the season tells the floors above it: the screens that show the rankings follow a
// new sort, every manager gets the announcement of a winner, and a news from a peer is
// looked at in the next frame. The loop registers it with its first pass and whenever it
// is put back as at the start.
void saison_anmelden()
{
    Saison_Rueckrufe r;
    r.rangliste_berechnet = [] {
        Rangliste_Screen_Aktualisieren();
        Tabelle_Screen_Aktualisieren();
        E1_Screen_Aktualisieren();
    };
    r.sieger = [](int wettbewerb, int sieger, int zweiter, int modus) {
        Spielankuendigung_Daten_Setzen(wettbewerb, sieger, zweiter, modus, 0, 0, nullptr);
        for (int m = 0; m < Manager_Anzahl; ++m) Spielankuendigung_In_Buffer(ANKUENDIGUNG_SIEGER, Spielankuendigung_Prioritaet(ANKUENDIGUNG_SIEGER, sieger));
    };
    r.news_angekommen = Ablauf_News_Pruefen;
    Saison_Rueckrufe_Setzen(r);
    Club_Rueckrufe c;
    c.kader_geaendert = Spieler_Training_Screen_Aktualisieren;
    Club_Rueckrufe_Setzen(c);
}

} // namespace

int Kalender_Hauptschleife()
{
    if (neu_beginnen && !beendet) {
        // What the failed load took in is no game: the start screen comes back as the
        // program started it, from the new game on.
        const std::string meldung = meldung_nach_neubeginn;
        module_freigeben(false);
        Manager_Anzahl = 0;
        // Nor does anything it took in outlive its records: the clubs' global values (a
        // joining client's are the server's, its base nation among them) and the options.
        Team_Globale = Team_Globale_Struct{};
        News_Optionen_Vorgabe();
        Ablauf_Schleife_Zuruecksetzen();
        meldung_nach_neubeginn = meldung;
    }
    if (!initialisiert && !beendet) {
        saison_anmelden();
        Spielansicht_Anmelden();
        Text_cfg_Init();
        Spieler_Init_Texte();
        Kalender_Init(nullptr);
    }
    App_Mouse_Poll();
    if (!initialisiert && !beendet) {
        Msg_Debug("Kalender_Init misslungen!");
        return -1;
    }
    if (letzter_tag > 0 && daten.datum.tag_nummer >= letzter_tag && W32_Win_Quit_Status == 0) {
        Msg_Debug("Saisonlauf: Tag %d erreicht", daten.datum.tag_nummer);
        W32_Win_Quit_Status = 1;
    }
    if (W32_Win_Quit_Status != 0) {
        W32_Win_Quit_Status = 2;
        lauf.runmodus = RM_ENDE;
    }
    if (lauf.runmodus != RM_ENDE) {
        if (tageslauf() == 1) {
            if (Spieltag_Spiele_Offen())
                Spieltag_Spiele_Starten();
            else if (ersatz_geschaeft)
                ersatz_geschaeft = false;
            else if (Spielankuendigung_Steht_Aus())
                tageslauf() = 0;  // the day's announcements first; the turn logic asks again after them
            else
                Kalender_Neuer_Tag();
            if (heute_spieltag()) tageslauf() = 255;
        }
        if (IO_Input_Waiting(1) || lauf.steuer[STEUER_TASTE]) {
            lauf.steuer[STEUER_TASTE] = 0;
            const int z = IO_Get_Char();
            if (lauf.runmodus != RM_NEUES_SPIEL) Kalender_Tastatur(z);
        } else if (tageslauf() != 1) {
            tageslauf() = 0;
        }
        App_Mouse_Buttons();
        jetzt = Os_Millis();
        if (jetzt - letzte_musik > 500) {
            Sound_Musik_Frame();
            letzte_musik = jetzt;
        }
        if (Kalender_Ist_Autopilot()) {
            if (App_Mouse_X() < 10) {
                Kalender_Set_Autopilot(0);
            } else if (Screen_Icon* s = Menue_Screen_Icon_Aus_Nummer(MENUE_ICON_STATUSZEILE);
                       s && Menue_Screen_Icon_Ist_Vorhanden(MENUE_ICON_STATUSZEILE) && !(s->status & ICON_DEAKTIVIERT)) {
                tageslauf() = 1;
            }
        }
        Menue_Hintergrund_Video(-1, 1);
        menues_gezeigt = 0;
    }
    warten_pruefen();
    switch (lauf.runmodus) {
    case RM_NEUER_TAG: zustand_neuer_tag(); break;
    case RM_TAG: zustand_tag(); break;
    case RM_ERGEBNISSE:
    case RM_TABELLE:
    case RM_SIEGER: zustand_ergebnisse(); break;
    case RM_NEUES_SPIEL: zustand_neues_spiel(); break;
    case RM_ENDE: zustand_ende(); break;
    case RM_ANKUENDIGUNG: zustand_ankuendigung(); break;
    case RM_STARTSCREEN: zustand_startscreen(); break;
    default: break;
    }
    Ablauf_Warten_Frame_Ende();
    IO_Clear_Keys();
    return -1;
}

void Ablauf_Neu_Beginnen(const char* meldung)
{
    neu_beginnen = true;
    meldung_nach_neubeginn = meldung ? meldung : "";
}

const char* Ablauf_Neubeginn_Meldung() { return neu_beginnen ? meldung_nach_neubeginn.c_str() : nullptr; }

void Ablauf_Set_Letzter_Tag(int tag) { letzter_tag = tag > 0 ? tag : 0; }
void Ablauf_Neues_Spiel_Hook_Setzen(Ablauf_Neues_Spiel_Fn fn) { neues_spiel = fn; }
void Ablauf_Neues_Spiel_Hook_Zuruecksetzen() { neues_spiel = module_anlegen; }

void Kalender_Zeichne_Fortschritt(const char* text, int prozent)
{
    if (!Screen_Rastport) return;
    Rastport* kasten = bild(BILD_FORTSCHRITT);
    if (!kasten) return;
    prozent = std::clamp(prozent, 0, 100);
    const int x = 400 - kasten->width / 2;
    const int y = 300 - kasten->height / 2;
    Blit_Draw(kasten, 0, 0, kasten->width, kasten->height, Screen_Rastport, x, y, Blit_Preset[1]);
    if (Rastport* balken = bild(BILD_FORTSCHRITT + 1)) {
        const int breite = balken->width * prozent / 100;
        if (breite > 0) Blit_Draw(balken, 0, 0, breite, balken->height, Screen_Rastport, x + 10, y + 19, Blit_Preset[0]);
    }
    Gfx_Text_Schatten_Printf(Screen_Rastport, Util_Get_Font(9), "^c%05d%s", x + 10, y + 13, 0xffff, text ? text : "");
}

namespace {
int netz_blinken = 0;
uint32_t netz_wechsel = 0;
} // namespace

void Kalender_Zeichne_Netzwerk_Anzeige(int warten)
{
    if (!Netzwerk_Ist_Client() || !Screen_Rastport) return;
    int i = 0;
    if (warten) {
        const uint32_t t = Os_Millis();
        if (t - netz_wechsel > 100) {
            netz_blinken = !netz_blinken;
            netz_wechsel = t;
        }
        i = netz_blinken + 1;
    }
    if (W32_Win_Quit_Status != 0 || Spielfeld_Ansicht_Ist_An()) return;
    if (menues_gezeigt) {
        Rastport* b = bild(BILD_NETZ_MENUE + i);
        if (!b) return;
        Blit_Draw(b, 0, 0, b->width, b->height, Screen_Rastport, 678, 574, Blit_Preset[0]);
        if (warten) W32_Win_Show_Zwischenbild();
    } else if (i != 0) {
        Rastport* b = bild(BILD_NETZ_WARTEN + i);
        if (!b) return;
        Blit_Draw(b, 0, 0, b->width, b->height, Screen_Rastport, 782, 582, Blit_Preset[1]);
        W32_Win_Show_Zwischenbild();
    }
}
void Kalender_Schnelllauf_Aus() { schnelllauf = 0; }
int Kalender_Debug_Pause_Aktiv() { return 0; }

void Ablauf_Anmelden()
{
    App_Spiel_Setzen({
        .hauptschleife = Kalender_Hauptschleife,
        .debug_pause_aktiv = Kalender_Debug_Pause_Aktiv,
        .musik = [] { return News_Optionen(OPTION_MUSIK, 0, 0); },
        .effekte = [] { return News_Optionen(OPTION_EFFEKTE, 0, 0); },
    });
    Ablauf_Menue_Anmelden();
}

void Ablauf_Menue_Anmelden()
{
    Menue_Oben o;
    const Menue_Screen_Fn screens[MENUE_ANZAHL][MENUE_EINTRAEGE] = {
        {E1_Screen_Oeffnen, E2_Screen_Oeffnen, Taktik_Screen_Oeffnen, Transfer_Screen_Oeffnen, Training_Screen_Oeffnen,
         Trainingslager_Screen_Oeffnen},
        {Wettbewerb_Screen_1_Oeffnen, Wettbewerb_Screen_2_Oeffnen, Wettbewerb_Screen_3_Oeffnen, Rangliste_Screen_Oeffnen,
         nullptr, Erfolge_Screen_Oeffnen},
        {Bank_Screen_Oeffnen, Werbung_Screen_Oeffnen, Stadion_Screen_Oeffnen, Finanz_Screen_Oeffnen, nullptr, nullptr},
        {Disk_Screen_Laden_Oeffnen, Disk_Screen_Speichern_Oeffnen, Optionen_Screen_Oeffnen, Menue_Beenden_Fragen,
         nullptr, nullptr},
    };
    std::memcpy(o.screens, screens, sizeof o.screens);
    o.spiel_tafeln[0] = DISK_SCREEN_LADEN_TAFEL;
    o.spiel_tafeln[1] = DISK_SCREEN_SPEICHERN_TAFEL;
    o.spiel_tafeln[2] = OPTIONEN_SCREEN_TAFEL;
    o.zug_beenden = [] { Ablauf_Zug_Beenden(Team_Globale.aktives_team, Zugende::Manager); };
    Menue_Oben_Setzen(o);
}

void Menue_Manager_Zug_Starten(int team, int)
{
    if (!Menue_Leiste_Zug_Starten(team)) return;
    Menue_Aktiven_Manager_Setzen(team);
    Menue_Leiste_Zug_Oeffnen();
}

void Menue_Manager_Zug_Beenden()
{
    Menue_Leiste_Zug_Beenden();
    if (Netzwerk_Ist_Client()) {
        Internet_Client_Send_Data_Back();
        Spieltag_Client_Bereit_Melden();
    }
    if (Netzwerk_Ist_Netzspiel()) News_Zug_Beendet();
    Kalender_Aktion(Ablauf_Aktion::Zug_Beenden, 0);
}

namespace {

// What every end of a club's turn does before the turn is over, whoever ends it and why.
void zug_ende_des_vereins(int team, Zugende grund)
{
    // A client's club that a server's menus pass on has not ended its turn: its manager
    // takes it on his own copy, with his own line-up and what his turn paid.
    if (grund == Zugende::Manager && Netzwerk_Ist_Server() && team >= 0 && vom_client_gesteuert(team)) return;
    // A line-up that does not stand for a match today (a starter injured or banned since the
    // manager last looked, whoever ends the turn): the automatic line-up builds the eleven.
    if (team >= 0 && offenes_spiel(team) && Aufstellung_Elf_Sichern(team))
        Msg_Debug("Zugende: Team %d ohne stehende Elf, Aufstellung automatisch (%s)", team, Ablauf_Zugende_Text(grund));
    // For every reason the end of the turn settles what the turn held that must not outlast
    // it (the club's payments and begun stars of the turn).
    Spieler_Rueckgabe_Zug_Ende(team);
}

} // namespace

const char* Ablauf_Zugende_Text(Zugende grund)
{
    switch (grund) {
    case Zugende::Manager: return "vom Manager";
    case Zugende::Client: return "vom Client";
    case Zugende::Zugzeit: return "Zugzeit abgelaufen";
    case Zugende::Stille: return "nichts getan";
    case Zugende::Spiel_Nicht_Geholt: return "Spiel nicht geholt";
    }
    return "";
}

void Ablauf_Zug_Beenden(int team, Zugende grund)
{
    // On a server the clock, the silence and the match not taken end the turn of a club
    // whose client the day waits for (never one of the server's menus): the server takes
    // it, and its club plays today without its client.
    const bool abnehmen = Netzwerk_Ist_Server() && grund != Zugende::Manager && grund != Zugende::Client && team >= 0 &&
                          team != Team_Globale.aktives_team;
    if (abnehmen && Spieltag_Server_Wartet_Auf(team) == SPIELTAG_WARTET_NICHT) return;
    zug_ende_des_vereins(team, grund);
    // A client's copy ended its manager's turn: its club is ready for today's matches.
    if (grund == Zugende::Client) {
        Spieltag_Server_Team_Bereit(team);
        return;
    }
    if (!abnehmen) {
        Menue_Manager_Zug_Beenden();
        return;
    }
    Spieltag_Server_Zug_Abnehmen(team);
    News_Zug_Abgenommen(team);
}

void Ablauf_Module_Freigeben() { module_freigeben(false); }

void Ablauf_Schleife_Zuruecksetzen()
{
    initialisiert = false;
    beendet = false;
    saison_anmelden();
    Spielansicht_Anmelden();
    lauf = Kalender_Lauf{};
    daten = Kalender_Daten{};
    monatslaengen = MONATSLAENGEN;
    startjahr = KALENDER_STARTJAHR_VORGABE;
    schnelllauf = 0;
    Kalender_Set_Spiel_Fast(0);
    Kalender_Set_Autopilot(0);
    ohne_spielgrafik = 0;
    zugzeit_eingefroren = 0;
    fast_kopie = 0;
    letzte_musik = letzter_richter = letzte_mausbewegung = 0;
    maus_x = maus_y = -1;
    netz_blinken = 0;
    netz_wechsel = 0;
    news_pruefen = vor_spiel = 1;
    menues_gezeigt = 0;
    ohne_spiel = 0;
    ersatz_geschaeft = false;
    letzter_tag = 0;
    neu_beginnen = false;
    meldung_nach_neubeginn.clear();
    Spielstart_Zuruecksetzen();
    Spieltag_Init();
    bilder_freigeben();
    Ablauf_Warten_Zuruecksetzen();
}

// ---- new day and season change ---------------------------------------------------------------

int Kalender_Tag_Starten()
{
    const int ergebnis = Kalender_Neuer_Tag();
    if (ergebnis || Kalender_Get_Tag() == 0) lauf.runmodus = RM_TAG;
    return ergebnis;
}

int Kalender_Neuer_Tag()
{
    if (!initialisiert) return 0;
    if (Netzwerk_Ist_Client()) {
        tageslauf() = 0;
        return 1;
    }
    flags_setzen();
    const int heute = daten.datum.tag_nummer;
    Datum neu = *Kalender_Tag_Zu_Datum(heute + 1, 1);
    const bool monatswechsel = neu.monat != daten.datum.monat;
    const bool neue_saison = neu.monat == 7 && neu.tag == 3;
    if (neue_saison) {
        ++daten.saison;
        Manager_Alle_Formationen_Zuruecksetzen();
    }
    int ergebnis = heute == 0 ? 1 : 0;
    // The autosave holds the end of the sixth day, before the date moves on.
    if ((heute + 1) % 7 == 0 && News_Optionen(OPTION_AUTOSAVE, 0, 0)) {
        char pfad[W32_DIR_LAENGE + 32];
        Spielstand_Pfad(pfad, sizeof pfad, SPIELSTAND_AUTOSAVE_SLOT);
        Spielstand_Speichern(pfad, 1);
    }
    daten.datum = neu;
    // Three draws a day whose values nobody reads: the random sequence moves on with the days.
    SortMisch_Zufall(0, 8);
    SortMisch_Zufall(0, 8);
    SortMisch_Zufall(0, 8);
    const bool gestartet = Spielstart_Ist_Spiel_Gestartet() != 0;
    if (gestartet) {
        Msg_Debug("JEDEN TAG %s \n", neu.text_kurz);
        Kalender_Jeden_Tag_Leer(neu.tag, neu.monat, neu.jahr);
        Rangliste_Berechnen();
        Spieltag_Neuer_Tag();
        ersatz_geschaeft = daten.slot_zaehler == 0;
        Richter_Pruefe_Anfragen();
        // A round in which some managers already ended their turn belongs to the day
        // that ran on under it: it is over, and the next menus open a new one, so that
        // every manager has his turn before the matches of the day on which the calendar stops.
        if (lauf.zug_index > 0 && lauf.zug_index < lauf.zug_anzahl) lauf.zug_index = lauf.zug_anzahl;
        const int aktiv = Team_Globale.aktives_team;
        int teams[KALENDER_ZUG_MAX];
        const int n = Manager_Ist_Dran(teams, 0, 0);
        for (int i = 0; i < n; ++i)
            if (teams[i] == aktiv) {
                Menue_Aktiven_Manager_Setzen(aktiv);
                break;
            }
        Msg_Debug("Stopuhr...Richter");
        Jeden_Tag();
    }
    if (monatswechsel) {
        Msg_Debug("JEDEN MONAT\n");
        for (int i = 0; i < 20; ++i) App_Mouse_Buttons();
    }
    if (neue_saison) {
        Msg_Debug("JEDES JAHR\n");
        const Datum* d = Kalender_Tag_Zu_Datum(-1, 1);
        daten.saisonstart = d->tag_nummer;
        daten.saisonstart_wochentag = d->wochentag;
        Kalender_Jedes_Jahr();
        Team_Saisonzaehler_Erhoehen();
        ergebnis = 1;
    }
    if (gestartet) Ereignis_Jeden_Tag();
    Gfx_Textcache_Leeren();
    flags_setzen();
    return ergebnis;
}


// ---- manager turns ----------------------------------------------------------------------------

namespace {

// The human managers' teams of this computer, in team order.
int lokale_teams(int* teams)
{
    const int n = Manager_Ist_Dran(teams, 0, 1);
    return n < 0 ? 0 : std::min(n, KALENDER_ZUG_MAX);
}

} // namespace

void Kalender_Neue_Runde()
{
    int teams[KALENDER_ZUG_MAX];
    const int n = Manager_Ist_Dran(teams, 0, 1);
    lauf.zug_anzahl = n < 0 ? 0 : std::min(n, KALENDER_ZUG_MAX);
    std::copy(teams, teams + lauf.zug_anzahl, lauf.reihenfolge.begin());
    SortMisch_Mische_Int(lauf.reihenfolge.data(), lauf.zug_anzahl);
    lauf.zug_index = 0;
    Menue_Hintergrund_Video(1, 1);
    if (lauf.zug_anzahl > 0) aktives_team_setzen(lauf.reihenfolge[0]);
    lauf.zug_start = Os_Millis();
}

void Kalender_Starte_Zugzeit() { lauf.zug_start = jetzt = Os_Millis(); }

int Kalender_Weiterer_Manager()
{
    for (int i = lauf.zug_index + 1; i < lauf.zug_anzahl; ++i) {
        const int t = lauf.reihenfolge[i];
        if ((Netzwerk_Ist_Server() && t == Internet_Sitzung.server_team) || !vom_client_gesteuert(t)) return 1;
    }
    return 0;
}

int K_Setze_Manager_Im_Menue()
{
    int team = -1;
    for (;;) {
        if (++lauf.zug_index >= lauf.zug_anzahl) return 0;
        team = lauf.reihenfolge[lauf.zug_index];
        if (!vom_client_gesteuert(team) && !Spieltag_Team_Spielbereit(team)) break;
    }
    aktives_team_setzen(team);
    Menue_Hintergrund_Video(1, 1);
    Menue_Aktiven_Manager_Setzen(team);
    Menue_Manager_Screen_Oeffnen();
    flags_setzen();
    lauf.zug_start = Os_Millis();
    return 1;
}

int Kalender_Ist_Zug_Ohne_Spiel() { return ohne_spiel; }

void Ablauf_News_Pruefen() { news_pruefen = 1; }

int Ablauf_Get_Zugreihenfolge(int* teams)
{
    if (teams) std::copy(lauf.reihenfolge.begin(), lauf.reihenfolge.begin() + lauf.zug_anzahl, teams);
    return lauf.zug_anzahl;
}

namespace {

// The end of a manager's turn: the next manager, or the day's matches after the round.
void zug_beendet()
{
    if (K_Setze_Manager_Im_Menue()) return;
    int teams[KALENDER_ZUG_MAX];
    const int n = lokale_teams(teams);
    for (int i = 0; i < n; ++i) {
        const int t = teams[i];
        if (!offenes_spiel(t)) continue;
        lauf.runde_offen = 0;
        if (const Spiele_Datensatz* m = Spieltag_Offenes_Spiel(t))
            Spielankuendigung_Daten_Setzen(m->wettbewerb, m->heim, m->gast, m->spieltag, m->index, m->durchgang,
                                           nullptr);
        if (Team_Hat_Aktiven_Manager(t)) Spielankuendigung_In_Buffer(1, t + 8 * team_anzahl());
    }
    tageslauf() = 1;
    lauf.runmodus = RM_ANKUENDIGUNG;
}

} // namespace

int Kalender_Pruefe_Spieltag()
{
    int teams[KALENDER_ZUG_MAX];
    const int n = lokale_teams(teams);
    const int aktiv = Team_Globale.aktives_team;
    bool wartet = false;
    for (int i = 0; i < n && !wartet; ++i) {
        const int t = teams[i];
        if (Netzwerk_Ist_Client() || !lauf.runde_offen || aktiv < 0 || t == aktiv) {
            if (Spieltag_Team_Spielbereit(t)) {
                lauf.runde_offen = 0;
                wartet = true;
            }
        }
    }
    if (wartet) return 1;
    const bool frei = !lauf.runde_offen && !Spielfeld_Ansicht_Ist_An() && tageslauf() != 1;
    if (frei && !Spielankuendigung_Ergebnisfenster_Offen() && Spielankuendigung_Buffer_Leer()) {
        Kalender_Neue_Runde();
        Menue_Aktiven_Manager_Setzen(Team_Globale.aktives_team);
        Menue_Manager_Screen_Oeffnen();
        Kalender_Starte_Zugzeit();
        lauf.runde_offen = 1;
    }
    if (frei && lauf.zug_index >= lauf.zug_anzahl) Kalender_Neue_Runde();
    Spieltag_Client_Tag_Leeren();
    const int aktiv_jetzt = Team_Globale.aktives_team;
    auto hat_nachricht = [&] { return aktiv_jetzt >= 0 && News_Finde(aktiv_jetzt, -1, NEWS_ZEIGEN, NEWS_NICHT_ZEIGEN) >= 0; };
    Menue_Statuszeile_Umschalten(Kalender_Weiterer_Manager() && !hat_nachricht() ? 0 : 1);
    ohne_spiel = 1;
    for (int i = 0; i < n; ++i)
        if (offenes_spiel(teams[i])) {
            ohne_spiel = 0;
            Menue_Statuszeile_Umschalten(hat_nachricht() ? 1 : 0);
            break;
        }
    // A day whose matches are over moves on once their announcements are through.
    if (ohne_spiel && !Spielankuendigung_Steht_Aus()) Kalender_Aktion(Ablauf_Aktion::Tag_Ohne_Zuege, 0);
    if (Netzwerk_Ist_Server() && !ohne_spiel && aktiv_jetzt >= 0 && vom_client_gesteuert(aktiv_jetzt))
        Ablauf_Zug_Beenden(aktiv_jetzt, Zugende::Manager);
    return 0;
}

namespace {

int rest_zugzeit()
{
    const int t = News_Optionen(OPTION_ZUGZEIT, 0, 0);
    return static_cast<int>(lauf.zug_start + static_cast<uint32_t>(t) - jetzt);
}

} // namespace

namespace {

// The turn start and the frame's clock as the timer last saw them.
uint32_t gesehener_start = 0, gesehen_um = 0;

} // namespace

void Kalender_Pruefe_Zugzeit()
{
    // While the manager answers a question (a modal window is open) the clock stands: the
    // turn start moves on with the frames, unless the turn was started anew meanwhile.
    if (Menue_Ist_Modal() && lauf.zug_start == gesehener_start) lauf.zug_start += jetzt - gesehen_um;
    if (zugzeit_eingefroren) lauf.zug_start = jetzt;
    const int t = News_Optionen(OPTION_ZUGZEIT, 0, 0);
    if (t <= 0) {
        lauf.zug_start = jetzt;
    } else {
        const int r = rest_zugzeit();
        if (r < -1000 || ohne_spiel) {
            lauf.zug_start = jetzt;
        } else if (r < 0) {
            Msg_Debug("Zugzeit abgelaufen: Team %d", Team_Globale.aktives_team);
            Ablauf_Zug_Beenden(Team_Globale.aktives_team, Zugende::Zugzeit);
        }
    }
    gesehener_start = lauf.zug_start;
    gesehen_um = jetzt;
}

void Kalender_Zeichne_Zugzeit()
{
    const int t = News_Optionen(OPTION_ZUGZEIT, 0, 0);
    const int r = rest_zugzeit();
    if (t <= 0 || r <= 0 || r == t || !Screen_Rastport) return;
    Rastport* ziffern = bild(BILD_ZUGZEIT);
    if (!ziffern) return;
    static constexpr int spalte_x[5] = {0, 14, 22, 32, 40};
    static constexpr int spalte_breite[5] = {14, 8, 10, 8, 11};
    const int rest = r;
    const int werte[5] = {rest / 60000, (rest % 60000) / 10000, (rest % 10000) / 1000, (rest % 1000) / 100,
                          (rest % 100) / 10};
    for (int i = 0; i < 5; ++i) {
        const int ziffer = std::min(werte[i], 9);
        // Under the autopilot the warning colour would only alarm the onlooker.
        const int zeile = ziffer + ((r < 20000 && !Kalender_Ist_Autopilot()) ? 10 : 0);
        Blit_Draw(ziffern, spalte_x[i], zeile * 20, spalte_breite[i], 20, Screen_Rastport, 215 + spalte_x[i], 574,
                  Blit_Preset[0]);
    }
}


// ---- actions and keys -----------------------------------------------------------------------

int Kalender_Aktion(Ablauf_Aktion aktion, int slot)
{
    using enum Ablauf_Aktion;
    if (!initialisiert) return 0;
    uint8_t* b = lauf.steuer;
    switch (aktion) {
    case Laden: b[STEUER_LADEN] = static_cast<uint8_t>(slot + 1); break;
    case Speichern:
        b[STEUER_SPEICHERN] = static_cast<uint8_t>(slot + 1);
        b[STEUER_VERWERFEN] = b[STEUER_MARKE_4] = 0;
        break;
    case Speichern_Verwerfen:
        b[STEUER_SPEICHERN] = b[STEUER_VERWERFEN] = 1;
        b[STEUER_MARKE_4] = 0;
        break;
    case Speichern_Verwerfen_Markiert: b[STEUER_SPEICHERN] = b[STEUER_VERWERFEN] = b[STEUER_MARKE_4] = 1; break;
    case Marke: b[STEUER_MARKE] = 1; break;
    case Zug_Beenden: zug_beendet(); return 0;
    case Tag_Ohne_Zuege: tageslauf() = 1; return 0;
    default: return 0;
    }
    if ((aktion == Laden || aktion == Speichern) && (slot < 0 || slot > 9)) {
        Msg_Debug("Kalender_Aktion: Slot %d ungueltig!", slot);
        b[aktion == Laden ? STEUER_LADEN : STEUER_SPEICHERN] = 0;
        return 0;
    }
    b[STEUER_TASTE] = 1;
    return 1;
}

int Kalender_Ist_Ohne_Spielgrafik() { return ohne_spielgrafik; }
void Kalender_Set_Ohne_Spielgrafik(int an) { ohne_spielgrafik = an ? 1 : 0; }

namespace {

#ifndef NDEBUG
// The developer's key sequences, typed while Shift is held and the pointer stands on the
// top-left pixel; the index of an entry is its action. Only developer builds have them:
// they hand out money and take the clubs out of the managers' hands.
constexpr const char* const ENTWICKLER_FOLGEN[16] = {"",   "g", "mg", "r", "f", "s", "t", "m",
                                                     "x",  "z", "d", "quarbel", "a", "kvk", "", "n"};
constexpr int ENTWICKLER_X = 0;
constexpr int ENTWICKLER_Y = 0;
int folge = -1;
int folge_pos = 0;

// True when the character went to the developer's recogniser.
bool entwickler_taste(int z)
{
    if (!IO_Shift_Held() || App_Mouse_X() != ENTWICKLER_X || App_Mouse_Y() != ENTWICKLER_Y) return false;
    if (z == 0) return true;
    if (z == 16 || (folge >= 0 && ENTWICKLER_FOLGEN[folge][folge_pos] != z)) {
        folge = -1;
        folge_pos = 0;
        return true;
    }
    if (folge < 0)
        for (int i = 15; i >= 1; --i)
            if (ENTWICKLER_FOLGEN[i][0] == z) {
                folge = i;
                folge_pos = 0;
                break;
            }
    if (folge < 0) return true;
    if (ENTWICKLER_FOLGEN[folge][folge_pos + 1] != 0) {
        ++folge_pos;
    } else {
        const int aktion = folge;
        folge = -1;
        folge_pos = 0;
        Kalender_Debug_Aktion(aktion);
    }
    return true;
}
#endif

} // namespace

int Kalender_Tastatur(int z)
{
    if (!initialisiert) return 0;
    if (Eingabefeld_Ist_Aktiv()) z = 0;
#ifndef NDEBUG
    if (entwickler_taste(z)) z = 0;
#endif
    uint8_t* b = lauf.steuer;
    b[STEUER_MARKE] = 0;
    char pfad[W32_DIR_LAENGE + 32];
    if (b[STEUER_LADEN] != 0) {
        const int slot = z == 'l' ? 0 : b[STEUER_LADEN] - 1;
        Spielstand_Pfad(pfad, sizeof pfad, slot);
        if (Spielstand_Laden(pfad)) {
            Spielstart_Set_Spiel_Gestartet(1);
            Gfx_Textcache_Leeren();
            Menue_Manager_Zug_Starten(Team_Globale.aktives_team, 0);
            Spielstand_Set_Letzter_Slot(slot);
        }
        b[STEUER_LADEN] = b[STEUER_SPEICHERN] = 0;
    }
    if (z == 'k' || b[STEUER_SPEICHERN] != 0) {
        if (z != 'k' && b[STEUER_VERWERFEN]) {
            b[STEUER_VERWERFEN] = 0;
        } else {
            if (z == 'k') b[STEUER_SPEICHERN] = 1;
            const int slot = b[STEUER_SPEICHERN] - 1;
            Spielstand_Pfad(pfad, sizeof pfad, slot);
            // A failed save has told the manager already, and its slot holds the old game
            // (or none): it does not become the one offered first.
            if (Spielstand_Speichern(pfad, 0)) {
                if (slot != SPIELSTAND_AUTOSAVE_SLOT)
                    Msg_To_Manager(0, Team_Globale.aktives_team, "%s", kalender_text(19));
                Spielstand_Set_Letzter_Slot(slot);
            }
        }
        b[STEUER_SPEICHERN] = 0;
    }
    // The developer's log notes the dice key: the log of a debugging build shows where
    // a run was when it was pressed. Nothing else comes of it.
    if (z == 'q') Msg_Debug("%s", "WÜRFELN..."_cp);
    return 1;
}


void Kalender_Debug_Aktion(int aktion)
{
#ifdef NDEBUG
    (void)aktion;
#else
    const int team = Team_Globale.aktives_team;
    switch (aktion) {
    case ENTWICKLER_GELD:
    case ENTWICKLER_VIEL_GELD: {
        if (team < 0) break;
        const int betrag = aktion == ENTWICKLER_GELD ? 1000000 : 10000000;
        if (Netzwerk_Ist_Client())
            Kalender_Internet_Client_Befehl(2, betrag);
        else
            Bank_Ueberweisung(-1, team, static_cast<float>(betrag), 40, 1, -1);
        Spielfeld_Team_Trainingszaehler_Loeschen(team);
        break;
    }
    case ENTWICKLER_GLOBAL_LESEN: Global_Config_Lesen(); break;
    case ENTWICKLER_FAST:
        fast_kopie = !fast_kopie;
        Spielfeld_Set_Fast(fast_kopie);
        break;
    case ENTWICKLER_SPIEL_FAST: Kalender_Set_Spiel_Fast(!Kalender_Get_Spiel_Fast()); break;
    case ENTWICKLER_ATTRIBUT_TEST:
        // The open pop-up would still show the values from before.
        Attribute_Test_Teams();
        Attribut_Popup_Schliessen();
        break;
    case ENTWICKLER_OHNE_SPIELGRAFIK: ohne_spielgrafik = !ohne_spielgrafik; break;
    case ENTWICKLER_STAERKE_SCREEN: Staerke_Screen_Oeffnen(); break;
    case ENTWICKLER_ZUGZEIT_HALTEN: zugzeit_eingefroren = !zugzeit_eingefroren; break;
    case ENTWICKLER_DAUERSPIEL: Team_Dauerspiel(); break;
    case ENTWICKLER_AUTOPILOT:
        if (Netzwerk_Ist_Client()) Kalender_Internet_Client_Befehl(1, 0);
        Kalender_Set_Autopilot(!Kalender_Ist_Autopilot());
        if (Kalender_Ist_Autopilot())
            for (int t = 0; t < team_anzahl(); ++t) {
                if (!Team_Hat_Manager(t)) continue;
                if (Werbung_Vertraege* w = Werbung_Get_Vertraege(t)) w->automatik = 1;
                E1_Screen_Team_Automatisch_Aufstellen(t);
            }
        break;
    case ENTWICKLER_NETZ_TEST: Internet_Test_Block_Lesen(); break;
    // 11 ("quarbel") and 13 ("kvk") are typed like the others and do nothing.
    default: break;
    }
#endif
}
