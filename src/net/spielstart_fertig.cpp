// The end of the set-up: the human managers take their clubs, the clubs move into the
// leagues their managers chose and are brought to the level of those leagues (stadium,
// squad strength), every human club gets its start money, and the first turn begins.
#include "net/spielstart.h"

#include "club/bank.h"
#include "club/manager.h"
#include "club/spieler.h"
#include "club/spielergen.h"
#include "club/stadion.h"
#include "club/team.h"
#include "club/teamaufbau.h"
#include "club/teamdaten.h"
#include "club/teamwertung.h"
#include "club/werbung.h"
#include "gfx/font_printf.h"
#include "match/spieltag.h"
#include "menu/menu.h"
#include "menu/menue.h"
#include "menu/menue_icon.h"
#include "menu/texte.h"
#include "net/anfragen.h"
#include "net/netzspiel.h"
#include "net/sockettools.h"
#include "platform/msg.h"
#include "platform/sortmisch.h"
#include "platform/util.h"
#include "platform/w32_registry.h"
#include "season/news.h"
#include "season/wettbewerb.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int T_VEREIN_VERGEBEN = 143;
// The start money's base by difficulty, easiest first.
constexpr int STARTGELD_BASIS[SPIELSTART_SCHWIERIGKEITEN] = {6000000, 4500000, 3000000, 2500000, 2000000};
constexpr int LIGEN_CACHE = 1200;

// What the placing works out once per league: its clubs' average seats, terraces and
// squad strength, and the capacity every human club of that league gets.
struct Liga_Werte {
    bool berechnet = false;
    int sitze = 0, stehplaetze = 0, staerke = 0, kapazitaet = 0;
};

// The participants chosen in the wizard while Spielstart_Fertig runs (0 otherwise: all
// are): on a server the ones after them are the clubs offered to the clients.
int eigene_teilnehmer = 0;

bool ist_teilnehmer_verein(int team, int anzahl)
{
    for (int i = 0; i < anzahl; ++i)
        if (Spielstart_Teilnehmer[i].team == team) return true;
    return false;
}

// A server: every ordinary club that none of its own managers took gets a participant
// named "Client", whose club waits for a client (and goes as a computer club until one
// takes it).
void client_teilnehmer_anhaengen()
{
    const int markt = Team_Globale.transfermarkt_team;
    for (int t = 0; Team_Ist_Initialisiert() && t < Team_Globale.anzahl_teams &&
                    Spielstart_Teilnehmer_Anzahl < SPIELSTART_TEILNEHMER_MAX;
         ++t) {
        if (t == markt || !Team_Ist_Normal(t, 0) || ist_teilnehmer_verein(t, Spielstart_Teilnehmer_Anzahl)) continue;
        Spielstart_Teilnehmer_Eintrag& e = Spielstart_Teilnehmer[Spielstart_Teilnehmer_Anzahl++];
        e = Spielstart_Teilnehmer_Eintrag{};
        std::snprintf(e.name, sizeof e.name, "%s", "Client");
        e.nation = Team_Wert(TEAM_NATION, t, 0, READ);
        e.team = t;
        e.liga = Team_Wert(TEAM_LIGA, t, 0, READ);
        e.kopf = 0;
        e.halten = 0;
    }
}

Liga_Werte liga_werte_berechnen(int liga)
{
    Liga_Werte w;
    int teams[WETTBEWERB_MAX_TEAMS];
    const int n = Wettbewerb_Get_Teams(liga, teams);
    if (n <= 0) return w;
    int64_t sitze = 0, steh = 0, staerke = 0;
    std::array<int, 3> groesste = {-1, -1, -1};
    for (int k = 0; k < n; ++k) {
        const int s = Team_Wert(TEAM_STADION_SITZPLAETZE, teams[k], 0, READ);
        const int h = Team_Wert(TEAM_STADION_STEHPLAETZE, teams[k], 0, READ);
        sitze += s;
        steh += h;
        staerke += Team_Get_Staerke_Summe(teams[k]);
        // The three largest grounds of the league.
        int platz = s + h;
        for (int& g : groesste)
            if (platz > g) std::swap(platz, g);
    }
    int oben = 0, k = 0;
    for (int g : groesste)
        if (g >= 0) {
            oben += g;
            ++k;
        }
    w.berechnet = true;
    w.sitze = static_cast<int>(sitze / n);
    w.stehplaetze = static_cast<int>(steh / n);
    w.staerke = static_cast<int>(staerke / n);
    int kapazitaet = w.sitze + w.stehplaetze;
    if (kapazitaet < 16000) {
        // A small league leaves its three largest grounds out of the average; a league
        // of three clubs or fewer has none left, and keeps its plain average.
        if (n > k) kapazitaet = static_cast<int>((static_cast<int64_t>(kapazitaet) * n - oben) / (n - k));
        kapazitaet -= 3000;
    }
    w.kapazitaet = std::max(kapazitaet, 8000);
    return w;
}

// The club's stadium and squad brought to the league it plays in now.
void verein_anpassen(int team, std::vector<Liga_Werte>& cache, int ligastufe)
{
    Wettbewerb_Manager_Teams_Ersetzen();
    const int liga = Team_Wert(TEAM_LIGA, team, 0, READ);
    int teams[WETTBEWERB_MAX_TEAMS];
    if (liga < 0 || Wettbewerb_Get_Teams(liga, teams) <= 0) return;
    Liga_Werte werte;
    if (liga < LIGEN_CACHE) {
        // Every human club of one league gets the same figures, so the first
        // computation is kept whole.
        if (!cache[static_cast<size_t>(liga)].berechnet) cache[static_cast<size_t>(liga)] = liga_werte_berechnen(liga);
        werte = cache[static_cast<size_t>(liga)];
    } else {
        werte = liga_werte_berechnen(liga);
    }
    if (!werte.berechnet) return;

    // The stadium keeps its name and price; its size becomes the league's.
    Stadion_Daten vorlage{};
    const Stadion_Historie* historie = nullptr;
    if (const Stadion_Daten* alt = Stadion_Get_Stadion(team, 0)) {
        vorlage = *alt;
        historie = Stadion_Get_Historie(alt);
    }
    vorlage.historie = 0;
    vorlage.kapazitaet = werte.kapazitaet;
    vorlage.sitze = werte.sitze;
    vorlage.stehplaetze = werte.stehplaetze;
    Stadion_Neu(team, &vorlage, historie);

    int anzahl = 0;
    const int32_t* liste = Team_Spielerliste(team, &anzahl);
    anzahl = std::min(anzahl, MAX_SPIELER_PRO_TEAM);
    const int verhaeltnis = werte.staerke > 0 ? Team_Get_Staerke_Summe(team) * 100 / werte.staerke : -1;
    for (int i = 0; liste && i < anzahl; ++i) {
        const int p = liste[i];
        if (p < 0) continue;
        if (verhaeltnis >= 40) {
            const int staerke = (Spieler_Wert(SP_STAERKE, p, 0, READ) + 500) * 100 / verhaeltnis;
            Spieler_Wert(SP_STAERKE, p, std::clamp(staerke, 0, 12000), WRITE);
        } else if (verhaeltnis >= 0) {
            const int a = werte.staerke;
            const int wert = SortMisch_Zufall(a - a / 5, a + a / 5);
            Spieler_Wert(SP_HALBSTERN_STAERKE, p, std::clamp((wert + anzahl / 2) / anzahl, 0, 12), WRITE);
        }
        Spieler_Set_Maxstaerke(p);
        Spieler_Init_Start_Dummies(p, ligastufe);
    }
}

} // namespace

int Spielstart_Startgeld(int team, int schwierigkeit)
{
    const int basis = STARTGELD_BASIS[std::clamp(schwierigkeit, 0, SPIELSTART_SCHWIERIGKEITEN - 1)];
    const int wert = Wettbewerb_Wert_Nach_Ligastufe(team, basis, 100);
    return (wert + 500000) / 100000 * 100000;
}

void Spielstart_Teams_Einordnen()
{
    const int n = std::clamp(Spielstart_Teilnehmer_Anzahl, 0, SPIELSTART_TEILNEHMER_MAX);
    std::vector<int> getauscht(static_cast<size_t>(n), -1);
    // The managers of this computer (on a server its own, not the clubs for its clients)
    // may move their clubs into the leagues they chose.
    if (!Netzwerk_Ist_Client()) {
        const int eigene = std::min(n, eigene_teilnehmer > 0 ? eigene_teilnehmer : n);
        for (int i = 0; i < eigene; ++i) {
            const Spielstart_Teilnehmer_Eintrag& e = Spielstart_Teilnehmer[i];
            const int alte_liga = Team_Wert(TEAM_LIGA, e.team, 0, READ);
            if (e.team < 0 || e.liga < 0 || e.liga == alte_liga) continue;
            int teams[WETTBEWERB_MAX_TEAMS];
            const int m = Wettbewerb_Get_Teams(e.liga, teams);
            if (m <= 0) continue;
            int k = m - 1;
            while (k > 0 && ist_teilnehmer_verein(teams[k], eigene)) --k;
            // A human club never leaves its league for another's sake: when every club of
            // the chosen league belongs to a manager, this club stays where it is.
            if (ist_teilnehmer_verein(teams[k], eigene)) {
                Msg_Debug("Spielstart: Liga %d hat keinen freien Verein fuer Team %d", e.liga, e.team);
                continue;
            }
            const int anderer = teams[k];
            Team_Tauschen(e.liga, alte_liga, e.team, anderer);
            Team_Wert(TEAM_LIGA, e.team, e.liga, WRITE);
            Team_Wert(TEAM_LIGA, anderer, alte_liga, WRITE);
            getauscht[static_cast<size_t>(i)] = anderer;
        }
    }
    std::vector<Liga_Werte> cache(LIGEN_CACHE);
    for (int i = 0; i < n; ++i) {
        const Spielstart_Teilnehmer_Eintrag& e = Spielstart_Teilnehmer[i];
        if (e.team < 0) continue;
        if (Spiel_Schwierigkeit == 0) Spieltag_Team_Leicht_Vorbereiten(e.team);
        if (e.halten) continue;
        const int ligastufe = Wettbewerb_Ligastufe_Prozent(e.team);
        verein_anpassen(e.team, cache, ligastufe);
        if (getauscht[static_cast<size_t>(i)] >= 0) verein_anpassen(getauscht[static_cast<size_t>(i)], cache, ligastufe);
        Team_Schwaeche_Vier_Spieler(e.team);
    }
}

namespace {

void neu_beginnen(int*, int*) { Spielstart_Assistent_Neustart(); }

// The registry value that keeps this computer's secret for a club of the game it joins
// (one per game of a server and club, whichever address the server was reached at), as
// text of hexadecimal digits; empty when the server does not name its game.
std::string geheimnis_name(int team)
{
    uint8_t kennung[SPIEL_KENNUNG_BYTES] = {};
    if (Internet_Aufruf<Anfrage::SPIEL_KENNUNG>(kennung) != 1 || !Internet_Client_Letzter_Aufruf_Ok()) return {};
    std::string name = "Netzverein_";
    for (uint8_t b : kennung) {
        char ziffern[3];
        std::snprintf(ziffern, sizeof ziffern, "%02x", b);
        name += ziffern;
    }
    return name + "_" + std::to_string(team);
}

void geheimnis_lesen(const std::string& name, uint8_t geheimnis[MANAGER_GEHEIMNIS_BYTES])
{
    std::memset(geheimnis, 0, MANAGER_GEHEIMNIS_BYTES);
    char text[2 * MANAGER_GEHEIMNIS_BYTES + 2] = {};
    if (name.empty()) return;
    W32_Win_Registry_Read(name.c_str(), text, sizeof text);
    if (std::strlen(text) != 2 * MANAGER_GEHEIMNIS_BYTES) return;
    for (int i = 0; i < MANAGER_GEHEIMNIS_BYTES; ++i) {
        unsigned wert = 0;
        if (std::sscanf(text + 2 * i, "%2x", &wert) != 1) {
            std::memset(geheimnis, 0, MANAGER_GEHEIMNIS_BYTES);
            return;
        }
        geheimnis[i] = static_cast<uint8_t>(wert);
    }
}

void geheimnis_schreiben(const std::string& name, const uint8_t geheimnis[MANAGER_GEHEIMNIS_BYTES])
{
    if (name.empty()) return;
    char text[2 * MANAGER_GEHEIMNIS_BYTES + 1] = {};
    for (int i = 0; i < MANAGER_GEHEIMNIS_BYTES; ++i) std::snprintf(text + 2 * i, 3, "%02x", geheimnis[i]);
    W32_Win_Registry_Write(name.c_str(), text);
}

// A client takes its club on the server, showing the secret this computer holds for it;
// the secret the server gives back is kept for the next time.
bool verein_nehmen(const Spielstart_Teilnehmer_Eintrag& e)
{
    const int schluessel = e.team >= 0 && e.team < MITSPIELER_ZEILEN ? Mitspieler_Tabelle[e.team].verbindung : -1;
    const std::string name = geheimnis_name(e.team);
    uint8_t geheimnis[MANAGER_GEHEIMNIS_BYTES];
    geheimnis_lesen(name, geheimnis);
    if (!Team_Internet_Client_Set_User_Active(schluessel, e.team, e.name, e.kopf, geheimnis)) return false;
    geheimnis_schreiben(name, geheimnis);
    return true;
}

} // namespace

void Spielstart_Fertig(int*, int*)
{
    // A new game: a server names it anew when its first client asks.
    if (!Netzwerk_Ist_Client()) Manager_Spiel_Kennung_Loeschen();
    eigene_teilnehmer = std::clamp(Spielstart_Teilnehmer_Anzahl, 0, SPIELSTART_TEILNEHMER_MAX);
    if (Netzwerk_Ist_Server()) client_teilnehmer_anhaengen();
    const int n = std::clamp(Spielstart_Teilnehmer_Anzahl, 0, SPIELSTART_TEILNEHMER_MAX);
    if (Netzwerk_Ist_Client()) {
        Team_Internet_Client_Get_Startteams();
        const int team = Spielstart_Teilnehmer[0].team;
        // Another client plays the club now, or the server does not give it to this one
        // (a club taken before goes only to its own manager).
        const bool genommen =
            !(team >= 0 && team < MITSPIELER_ZEILEN && (Mitspieler_Tabelle[team].flags & TEAM_FLAG_NETZ_AKTIV)) &&
            verein_nehmen(Spielstart_Teilnehmer[0]);
        // A connection lost on the way brings the start screen back by itself.
        if (!genommen && !Verbindung_Server) {
            eigene_teilnehmer = 0;
            return;
        }
        if (!genommen) {
            Msg_Debug("Spielstart: Verein %d nicht zu haben", team);
            // A client's manager has chosen no name nor face: the box speaks for network play.
            Spielstart_Netz_Meldung_Vorgeben();
            Menue_Meldung_Anzeigen(1, Team_Globale.aktives_team, Screen_Texte[TEXT_VOSK_ZUSATZ][T_VEREIN_VERGEBEN],
                                   nullptr, nullptr, neu_beginnen, nullptr, 0, nullptr, 0, nullptr);
            eigene_teilnehmer = 0;
            return;
        }
    }
    const int markt = Team_Globale.transfermarkt_team;
    for (int i = 0; i < n; ++i) {
        Spielstart_Teilnehmer_Eintrag& e = Spielstart_Teilnehmer[i];
        Spielstart_Menschen[i] = e.team;
        if (e.team < 0) continue;
        Team_Globale.aktives_team = e.team;
        Internet_Sitzung.aktuelles_team = e.team;
        Manager_Neuer_Mitspieler(e.team, e.name, e.kopf);
        if (Netzwerk_Ist_Server() && i >= eigene_teilnehmer) {
            Team_Wert(TEAM_FLAGS, e.team, TEAM_FLAG_NETZ_USER, OR_FLAG);
            continue;
        }
        Msg_Debug("Spielstart: Manager %d %s, Verein %d", i + 1, Font_Name_Ohne_Codes(e.name), e.team);
    }
    // The first turn is one of this computer's own managers'.
    if (Netzwerk_Ist_Server() && eigene_teilnehmer > 0 && Spielstart_Teilnehmer[0].team >= 0) {
        Team_Globale.aktives_team = Spielstart_Teilnehmer[0].team;
        Internet_Sitzung.aktuelles_team = Internet_Sitzung.server_team = Spielstart_Teilnehmer[0].team;
    }
    if (markt >= 0 && Team_Hat_Manager(markt)) Manager_Entferne_Mitspieler(markt);
    // The options keep the human managers of a game on one computer and their first four
    // clubs: the network option needs two of them.
    if (!Netzwerk_Ist_Client() && eigene_teilnehmer > 0) {
        const int eigene = std::min(eigene_teilnehmer, OPTIONEN_MANAGER);
        News_Optionen(OPTION_MANAGER_ANZAHL, 1, eigene);
        for (int i = 0; i < eigene; ++i)
            News_Optionen(OPTION_MANAGER_TEAM, 1, Optionen_Manager_Team_Wert(i, Spielstart_Teilnehmer[i].team));
    }
    if (Netzwerk_Ist_Client() && n > 0) {
        const Spielstart_Teilnehmer_Eintrag& e = Spielstart_Teilnehmer[0];
        Manager_Internet_Client_Get_Startinfo_2(e.team);
        Manager_Internet_Client_Get_Managerdaten();
        // A block the client refused on the way ends the join: the start screen comes
        // back by itself, and no game starts on what it did take.
        if (!Netzspiel_Client_Beitritt_Urteil(Netzspiel_Client_Zufallstabelle_Holen()) || !Verbindung_Server) {
            eigene_teilnehmer = 0;
            return;
        }
        Spieltag_Init();
    }
    // A game started without the wizard keeps the difficulty it has.
    if (Spielstart_Schwierigkeit_Wahl >= 0 && Spielstart_Schwierigkeit_Wahl < SPIELSTART_SCHWIERIGKEITEN)
        Spiel_Schwierigkeit = Spielstart_Schwierigkeit_Wahl;
    Menue_Screen_Bereich_Loeschen(5, 0, 0, 800, 600);
    Menue_Hintergrund_Setzen(4000);
    // The data editor's way in creates its manager and goes no further.
    if (!Netzwerk_Ist_Netzspiel() && n > 0 && Spielstart_Teilnehmer[0].kopf == -1) {
        eigene_teilnehmer = 0;
        return;
    }
    Spielstart_Assistent_Filme_Freigeben();
    if (!Netzwerk_Ist_Client()) {
        Spielstart_Teams_Einordnen();
        for (int i = 0; i < n; ++i) {
            const int team = Spielstart_Teilnehmer[i].team;
            if (team < 0) continue;
            Bank_Konto_Eroeffnen(team, Spielstart_Startgeld(team, Spiel_Schwierigkeit), 0);
            Werbung_Team_Zuruecksetzen(team, 1);
        }
    }
    Menue_Screen_Bereich_Loeschen(5, 0, 0, 800, 600);
    // The first turn is started by the game's start state once the year is set up and
    // the turn order drawn; starting it here as well would open the first page twice,
    // the first time before the line-ups are built.
    Spielstart_Set_Spiel_Gestartet(1);
    // A server's game stands: clients may come. A client's join goes on until its first
    // turn is set up.
    if (Netzwerk_Ist_Server()) Verbindung_Beitritte_Erlauben(true);
    const int eigene = Netzwerk_Ist_Server() ? eigene_teilnehmer : n;
    eigene_teilnehmer = 0;
    Msg_Debug("Spielstart: %d Manager, Schwierigkeit %d, erster Verein %d", eigene, Spiel_Schwierigkeit,
              Team_Globale.aktives_team);
    if (Netzwerk_Ist_Server()) Msg_Debug("Spielstart: %d Vereine warten auf einen Client", n - eigene);
    // What the records hold now, for whoever reads the log of a new game.
    for (int i = 0; i < eigene; ++i) {
        const int team = Spielstart_Teilnehmer[i].team;
        if (team < 0 || team >= BANK_TEAMS) continue;
        const char* manager = Team_String(TEAM_MANAGER_NAME, team, nullptr, READ);
        Msg_Debug("Spielstart: Verein %d %s, Liga %d, Manager %s, Kopf %d, Konto %.0f", team,
                  Font_Name_Ohne_Codes(Team_String(TEAM_NAME_ZEIGER, team, nullptr, READ)),
                  Team_Wert(TEAM_LIGA, team, 0, READ), manager ? Font_Name_Ohne_Codes(manager) : "-",
                  Team_Wert(TEAM_MANAGER_KOPF, team, 0, READ), static_cast<double>(Bank_Block.kontostand[team]));
    }
}
