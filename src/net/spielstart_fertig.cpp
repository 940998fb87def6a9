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
#include "platform/msg.h"
#include "platform/sortmisch.h"
#include "platform/util.h"
#include "season/news.h"
#include "season/wettbewerb.h"

#include <algorithm>
#include <array>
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

bool ist_teilnehmer_verein(int team)
{
    for (int i = 0; i < Spielstart_Teilnehmer_Anzahl; ++i)
        if (Spielstart_Teilnehmer[i].team == team) return true;
    return false;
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
    if (Netzwerk_Modus == 0) {
        for (int i = 0; i < n; ++i) {
            const Spielstart_Teilnehmer_Eintrag& e = Spielstart_Teilnehmer[i];
            const int alte_liga = Team_Wert(TEAM_LIGA, e.team, 0, READ);
            if (e.team < 0 || e.liga < 0 || e.liga == alte_liga) continue;
            int teams[WETTBEWERB_MAX_TEAMS];
            const int m = Wettbewerb_Get_Teams(e.liga, teams);
            if (m <= 0) continue;
            int k = m - 1;
            while (k > 0 && ist_teilnehmer_verein(teams[k])) --k;
            // A human club never leaves its league for another's sake: when every club of
            // the chosen league belongs to a manager, this club stays where it is.
            if (ist_teilnehmer_verein(teams[k])) {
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

} // namespace

void Spielstart_Fertig(int*, int*)
{
    const int n = std::clamp(Spielstart_Teilnehmer_Anzahl, 0, SPIELSTART_TEILNEHMER_MAX);
    if (Netzwerk_Modus == 1) {
        Team_Internet_Client_Get_Startteams();
        const int team = Spielstart_Teilnehmer[0].team;
        if (team >= 0 && team < MITSPIELER_ZEILEN && (Mitspieler_Tabelle[team].flags & 0x20)) {
            Menue_Meldung_Anzeigen(1, Team_Globale.aktives_team, Screen_Texte[TEXT_VOSK_ZUSATZ][T_VEREIN_VERGEBEN],
                                   nullptr, nullptr, neu_beginnen, nullptr, 0, nullptr, 0, nullptr);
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
        Msg_Debug("Spielstart: Manager %d %s, Verein %d", i + 1, Font_Name_Ohne_Codes(e.name), e.team);
    }
    if (markt >= 0 && Team_Hat_Manager(markt)) Manager_Entferne_Mitspieler(markt);
    // The options keep the human managers of a game on one computer and their first four
    // clubs: the network option needs two of them.
    if (Netzwerk_Modus == 0 && n > 0) {
        News_Optionen(OPTION_MANAGER_ANZAHL, 1, std::min(n, 4));
        for (int i = 0; i < std::min(n, 4); ++i)
            News_Optionen(OPTION_MANAGER_TEAM, 1, i + 4 * Spielstart_Teilnehmer[i].team);
    }
    if (Netzwerk_Modus == 1 && n > 0) {
        const Spielstart_Teilnehmer_Eintrag& e = Spielstart_Teilnehmer[0];
        const int schluessel = e.team >= 0 && e.team < MITSPIELER_ZEILEN ? Mitspieler_Tabelle[e.team].verbindung : -1;
        Team_Internet_Client_Set_User_Active(schluessel, e.team, e.name, e.kopf);
        Manager_Internet_Client_Get_Startinfo_2(e.team);
        Manager_Internet_Client_Get_Managerdaten();
        Spieltag_Init();
    }
    // A game started without the wizard keeps the difficulty it has.
    if (Spielstart_Schwierigkeit_Wahl >= 0 && Spielstart_Schwierigkeit_Wahl < SPIELSTART_SCHWIERIGKEITEN)
        Spiel_Schwierigkeit = Spielstart_Schwierigkeit_Wahl;
    Menue_Screen_Bereich_Loeschen(5, 0, 0, 800, 600);
    Menue_Hintergrund_Setzen(4000);
    // The data editor's way in creates its manager and goes no further.
    if (Netzwerk_Modus == 0 && n > 0 && Spielstart_Teilnehmer[0].kopf == -1) return;
    Spielstart_Assistent_Filme_Freigeben();
    if (Netzwerk_Modus != 1) {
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
    Msg_Debug("Spielstart: %d Manager, Schwierigkeit %d, erster Verein %d", n, Spiel_Schwierigkeit,
              Team_Globale.aktives_team);
    // What the records hold now, for whoever reads the log of a new game.
    for (int i = 0; i < n; ++i) {
        const int team = Spielstart_Teilnehmer[i].team;
        if (team < 0 || team >= BANK_TEAMS) continue;
        const char* manager = Team_String(TEAM_MANAGER_NAME, team, nullptr, READ);
        Msg_Debug("Spielstart: Verein %d %s, Liga %d, Manager %s, Kopf %d, Konto %.0f", team,
                  Font_Name_Ohne_Codes(Team_String(TEAM_NAME_ZEIGER, team, nullptr, READ)),
                  Team_Wert(TEAM_LIGA, team, 0, READ), manager ? Font_Name_Ohne_Codes(manager) : "-",
                  Team_Wert(TEAM_MANAGER_KOPF, team, 0, READ), static_cast<double>(Bank_Block.kontostand[team]));
    }
}
