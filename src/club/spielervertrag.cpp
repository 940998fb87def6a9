#include "club/spielervertrag.h"
#include "club/spielervertrag_test.h"

#include "club/aufstellung.h"
#include "club/bank.h"
#include "club/global.h"
#include "club/sitzung.h"
#include "club/spieler.h"
#include "club/spielerdaten.h"
#include "club/spielergen.h"
#include "club/team.h"
#include "club/teamaufbau.h"
#include "club/teamdaten.h"
#include "club/teamspieler.h"
#include "club/teamwertung.h"
#include "os/os_text.h"
#include "platform/msg.h"
#include "platform/netzmodus.h"
#include "platform/sortmisch.h"
#include "season/season.h"
#include "transport/fernaufruf.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

constexpr int ZIEL_KADER[4] = {2, 4, 5, 4};

bool client(const char* name)
{
    if (!Netzwerk_Ist_Client()) return false;
    Msg_Debug("Client-Zugriff: %s()", name);
    return true;
}

bool spieler_ok(int p) { return Spieler_Struktur_Array && p >= 0 && p < Spieler_Anzahl; }
bool team_ok(int t) { return Team_Struktur_Array && t >= 0 && t < Team_Globale.anzahl_teams; }

const char* nachname(int p) { return Spieler_String(SP_NACHNAME, p, nullptr, READ); }

} // namespace

int Spieler_Anzahl_Leere()
{
    int n = 0;
    for (int p = 0; spieler_ok(p); ++p)
        if (std::strcmp(Spieler_Fix_Array[p].nachname, "WEG!") == 0) ++n;
    return n;
}

int Spieler_Verlaengerung(int spieler)
{
    if (client("Spieler_Verlaengerung")) return 0;
    if (!spieler_ok(spieler)) return 0;
    Spieler_Wert(SP_VERLAENGERUNGEN, spieler, Spieler_Wert(SP_VERLAENGERUNGEN, spieler, 0, READ) + 2, WRITE);
    Spieler_Wert(SP_REST_EINSAETZE, spieler, SPIELER_VERLAENGERUNG_EINSAETZE, WRITE);
    return SPIELER_VERLAENGERUNG_EINSAETZE;
}

int Spieler_Suche_Vertragswert(int spieler)
{
    if (!spieler_ok(spieler)) return 0;
    const int v = Spieler_Wert(SP_REST_EINSAETZE, spieler, 0, READ);
    return v < SPIELER_SCOUT_EINSAETZE ? v + SPIELER_SCOUT_EINSAETZE : v;
}

void Spieler_Suche_Vertrag_Geben(int spieler)
{
    if (spieler_ok(spieler)) Spieler_Wert(SP_REST_EINSAETZE, spieler, Spieler_Suche_Vertragswert(spieler), WRITE);
}

void Spieler_Tausche_Alles_Easy(int spieler_1, int spieler_2, int team_1, int team_2, int zuruecksetzen)
{
    if (client("Spieler_Tausche_Alles_Easy")) return;
    Spieler_Tauschen_Intern(spieler_1, spieler_2, team_1, team_2);
    Team_Spieler_Tauschen(team_2, team_1, spieler_2, spieler_1, zuruecksetzen);
}

void Spieler_Ersatz_Vom_Transfermarkt(int team, int spieler, int ziel)
{
    const int markt = Team_Globale.transfermarkt_team;
    if (!team_ok(team) || !team_ok(markt) || team == markt || !spieler_ok(spieler)) return;
    int anzahl[4] = {0, 0, 0, 0};
    Team_Get_Spieler_Art_Array(team, anzahl, -1, nullptr);
    int gesucht = 0, fehlt = ZIEL_KADER[0] - anzahl[0];
    for (int art = 1; art < 4; ++art)
        if (ZIEL_KADER[art] - anzahl[art] > fehlt) {
            fehlt = ZIEL_KADER[art] - anzahl[art];
            gesucht = art;
        }
    if (gesucht == 0) fehlt *= 3;

    std::vector<int> pool(MAX_TRANSFERMARKTSPIELER);
    int n = Teamspieler_Ins_Array(markt, pool.data(), MAX_TRANSFERMARKTSPIELER, TS_FILTER_OHNE_SCOUTS);
    if (n > MAX_TRANSFERMARKTSPIELER) n = MAX_TRANSFERMARKTSPIELER;
    if (n <= 0) {
        // Nobody to take: the regenerated player stays with his club.
        Msg_Debug("Spieler_Auferstehung: Transfermarkt leer!");
        return;
    }
    std::vector<int> schluessel(static_cast<size_t>(n));
    const int nation = Team_Wert(TEAM_NATION, team, 0, READ);
    for (int i = 0; i < n; ++i) {
        int p = pool[static_cast<size_t>(i)];
        int k;
        if (ziel == -1) {
            k = Spieler_Wert(SP_STAERKE, p, 0, READ);
        } else {
            k = Spieler_Wert(SP_MAX_STAERKE, p, 0, READ) - ziel;
            if (k < 0) k = -k;
            if (Spieler_Wert(SP_HEIMATLAND, p, 0, READ) == nation) {
                int r = Rnd(1, 3);
                k -= 500 * r;
            }
            if (Spieler_Wert(SP_ART, p, 0, READ) == gesucht) k -= 1500 * fehlt;
        }
        schluessel[static_cast<size_t>(i)] = k;
    }
    // The club gets the best-keyed player, the one of the type it lacks most, whatever
    // the size of the market: one drawn from the whole market (about 500 players, a dozen
    // of them goalkeepers) ignored the key, and clubs went for months without a
    // goalkeeper. A large market still costs its draw, so the rest of the game draws the
    // numbers it always has.
    const int genommen = SortMisch_Erstes(pool.data(), schluessel.data(), n, 0);
    if (n >= 26) SortMisch_Zufall(0, n - 1);
    // He starts afresh, at most as strong as his maximum (as a regenerated player does).
    const int staerke = 1000 * Rnd(0, 6);
    const int max = Spieler_Wert(SP_MAX_STAERKE, genommen, 0, READ);
    Spieler_Wert(SP_STAERKE, genommen, std::min(staerke, max), WRITE);
    Spieler_Tausche_Alles_Easy(spieler, genommen, team, markt, 0);
}

// The offer was made when the player was the club's and his contract had run out. A
// player who has left since, or whose contract has been extended since (an answer to an
// earlier copy of the question), is no longer the club's to extend or to let go: the
// answer changes nothing and the manager is told so.
void Spieler_Richter_Vertragsverlaengerung(const Richter_Anfrage* anfrage)
{
    if (!anfrage) return;
    const int team = anfrage->team, spieler = anfrage->wert_16;
    if (!team_ok(team) || !spieler_ok(spieler)) {
        Msg_Debug("Spieler_Richter_Vertragsverlaengerung: Spieler %d nicht bei Team %d!", spieler, team);
        return;
    }
    const bool mensch = Team_Hat_Manager(team) != 0;
    const bool weg = Spieler_Get_Team(spieler) != team;
    if (weg || Spieler_Wert(SP_REST_EINSAETZE, spieler, 0, READ) > 0) {
        if (weg) Msg_Debug("Spieler_Richter_Vertragsverlaengerung: Spieler %d nicht bei Team %d!", spieler, team);
        else Msg_Debug("Spieler_Richter_Vertragsverlaengerung: Spieler %d hat schon einen neuen Vertrag!", spieler);
        if (mensch)
            News_Neu(team, team, -1, 0x104, nullptr,
                     "Über den Vertrag von %s ist bereits entschieden. Ihre Antwort ändert nichts mehr."_cp,
                     nachname(spieler));
        return;
    }
    if (anfrage->antwort == 1) {
        int einsaetze = Spieler_Verlaengerung(spieler);
        if (mensch) {
            Bank_Ueberweisung(team, -1, static_cast<float>(anfrage->wert_20), BANK_KAT_GEHALT, 1, -1);
            News_Neu(team, team, -1, 0x104, nullptr, "%s"_cp " hat seinen Vertrag um %d Einsätze verlängert."_cp,
                     nachname(spieler), einsaetze);
        }
        return;
    }
    // Keep the name: regeneration gives the record to a new player.
    char name[32];
    std::snprintf(name, sizeof name, "%s", nachname(spieler));
    Spieler_Auferstehung(team, spieler, 0, -1);
    if (mensch) News_Neu(team, team, -1, 0x104, nullptr, "%s verlässt den Verein."_cp, name);
}

// The manager of the club at offset 4 was asked whether he takes the post of the club at
// offset 8.
void Spieler_Richter_Manager_Angebot(const Richter_Anfrage* anfrage)
{
    if (!anfrage) return;
    const int team = anfrage->team;
    if (!team_ok(team)) return;
    char name[32];
    std::snprintf(name, sizeof name, "%s", Team_Fix_Array[team].name);
    if (anfrage->antwort == 1) {
        if (!Team_Hat_Manager(team) || !team_ok(anfrage->anderes_team)) return;
        Team_Manager_Kopieren(team, anfrage->anderes_team);
        News_Neu(-1, team, -1, 4, nullptr, "Sie verlassen %s und übernehmen Ihren neuen Verein."_cp, name);
    } else {
        News_Neu(-1, team, -1, 4, nullptr, "Sie bleiben Manager von %s."_cp, name);
    }
}

// An exchange is carried out for the club of the request only: it must be one of
// the two parties, the price may not be negative, and a free swap needs a free swap
// left. A failed check reports no success and changes nothing.
void Spieler_Internet_Server_Tausch_Okay(int team_1, int team_2, int spieler_1, int spieler_2, int preis, int* erfolg)
{
    if (!erfolg) return;
    *erfolg = 0;
    const int t = Internet_Sitzung.aktuelles_team;
    const int markt = Team_Globale.transfermarkt_team;
    // The screens exchange a club's player with the transfer market only: a swap with any
    // other club (another manager's among them) is never the asking club's to make.
    const int anderer = t == team_1 ? team_2 : team_1;
    if (!team_ok(t) || (t != team_1 && t != team_2) || team_1 == team_2 || preis < 0 || !team_ok(team_1) ||
        !team_ok(team_2) || anderer != markt) {
        Msg_Debug("Spieler_Internet_Server_Tausch_Okay: Anfrage von Team %d abgelehnt!", t);
        return;
    }
    if (preis == 0 && Team_Wert(TEAM_FREIE_TAUSCHE, t, 0, READ) <= 0) return;
    // The screen's free swap names no market player (the server picks the cheapest); a
    // named one comes from a negotiation.
    const bool verhandelt_gekauft = (team_1 == markt ? spieler_1 : spieler_2) != -1;
    if (team_1 == markt && spieler_1 == -1) spieler_1 = Team_Suche_Billigen_Tausch_Transferspieler(t);
    if (team_2 == markt && spieler_2 == -1) spieler_2 = Team_Suche_Billigen_Tausch_Transferspieler(t);
    if (!spieler_ok(spieler_1) || !spieler_ok(spieler_2) || Spieler_Get_Team(spieler_1) != team_1 ||
        Spieler_Get_Team(spieler_2) != team_2)
        return;
    // A bought player's price is what a negotiation ended at, and none ends below its
    // first offer.
    const int gekauft = team_1 == markt ? spieler_1 : spieler_2;
    if (verhandelt_gekauft && preis < Global_Get_Spieler_Eroeffnungsgebot(gekauft)) {
        Msg_Debug("Spieler_Internet_Server_Tausch_Okay: Preis %d fuer Spieler %d von Team %d abgelehnt!", preis, gekauft,
                  t);
        return;
    }
    const int verhandelt = Team_Wert(TEAM_VERHANDLUNGS_SPIELER, t, 0, READ);
    const int eigener = t == team_1 ? spieler_1 : spieler_2;
    const int d = Transfer_Screen_Verkaufserloes(eigener);
    if (preis > 0 && Bank_Get_Kontostand(t, 0, -1) < static_cast<int64_t>(preis) - d) return;
    if (verhandelt == spieler_1 || verhandelt == spieler_2) {
        Team_Wert(TEAM_VERHANDLUNGS_SPIELER, t, -1, WRITE);
        Team_Wert(TEAM_VERHANDLUNG, t, -1, WRITE);
    }
    if (preis == 0) {
        Team_Wert(TEAM_FREIE_TAUSCHE, t, Team_Wert(TEAM_FREIE_TAUSCHE, t, 0, READ) - 1, WRITE);
    } else {
        Bank_Ueberweisung(t, -1, static_cast<float>(preis), BANK_KAT_TRANSFER_KAUF, 1, -1);
    }
    Bank_Ueberweisung(-1, t, static_cast<float>(d), BANK_KAT_TRANSFER_VERKAUF, 1, -1);
    *erfolg = 1;
    Team_Spieler_Tauschen(team_1, team_2, spieler_1, spieler_2, 0);
    Spieler_Tauschen_Intern(spieler_1, spieler_2, team_1, team_2);
}

int Spieler_Tausch_Anfrage(int team_1, int team_2, int spieler_1, int spieler_2, int preis)
{
    int erfolg = 0;
    if (Netzwerk_Ist_Client()) {
        Internet_Aufruf<Anfrage::SPIELER_TAUSCH_OKAY>(team_1, team_2, spieler_1, spieler_2, preis, &erfolg);
        if (!Internet_Client_Letzter_Aufruf_Ok()) erfolg = 0;
        Spieler_Internet_Client_Refresh();
        Team_Internet_Client_Refresh();
        return erfolg;
    }
    Internet_Sitzung.aktuelles_team = Team_Globale.aktives_team;
    Spieler_Internet_Server_Tausch_Okay(team_1, team_2, spieler_1, spieler_2, preis, &erfolg);
    return erfolg;
}

// The first letter of the name that has a partner is the one that changes.
void Spieler_Namen_Abwandeln()
{
    static bool abgewandelt = false;
    if (abgewandelt || !Spieler_Fix_Array) return;
    abgewandelt = true;
    static const unsigned char paare[][2] = {{'o', 'u'}, {'e', 'a'}, {0xF6, 0xFC}, {'i', 'y'},
                                             {'g', 'k'}, {'b', 'd'}, {'f', 'v'}};
    for (int p = 0; spieler_ok(p); ++p) {
        if (Spieler_Struktur_Array[p].status & SP_STATUS_SCOUT) continue;
        char* name = Spieler_Fix_Array[p].nachname;
        bool fertig = false;
        for (size_t i = 0; i < sizeof Spieler_Fix_Array[p].nachname && name[i] && !fertig; ++i) {
            auto c = static_cast<unsigned char>(name[i]);
            for (const auto& paar : paare) {
                if (c == paar[0] || c == paar[1]) {
                    name[i] = static_cast<char>(c == paar[0] ? paar[1] : paar[0]);
                    fertig = true;
                    break;
                }
            }
        }
    }
}
