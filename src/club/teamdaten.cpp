#include "club/teamdaten.h"
#include "club/teamdaten_test.h"

#include "club/autoaufstellung.h"
#include "club/manager.h"
#include "club/sitzung.h"
#include "club/spieler.h"
#include "club/spielerdaten.h"
#include "club/team.h"
#include "club/teamwertung.h"
#include "platform/io.h"
#include "platform/msg.h"
#include "platform/netzmodus.h"
#include "platform/util.h"
#include "platform/w32_memory.h"
#include "season/season.h"
#include "transport/fernaufruf.h"
#include "transport/verbindung.h"

#include <algorithm>
#include <cstring>
#include <random>
#include <strings.h>
#include <vector>

Mitspieler_Zeile Mitspieler_Tabelle[MITSPIELER_ZEILEN];

namespace {

const void* owner() { return reinterpret_cast<const void*>(&Team_Write_Bin_Block); }

bool arrays_da() { return Team_Struktur_Array && Team_Fix_Array && Team_Own_Array && Team_Globale.anzahl_teams > 0; }
bool team_ok(int team) { return arrays_da() && team >= 0 && team < Team_Globale.anzahl_teams; }
int vereinsteams()
{
    int n = Team_Globale.anzahl_vereinsteams;
    if (n > Team_Globale.anzahl_teams) n = Team_Globale.anzahl_teams;
    return n < 0 ? 0 : n;
}
int aufrufer_team(int team) { return team == -1 ? Internet_Sitzung.aktuelles_team : team; }

template <typename T> int schreibe(FILE* f, T v)
{
    unsigned char b[sizeof(T)];
    auto u = static_cast<std::make_unsigned_t<T>>(v);
    for (size_t i = 0; i < sizeof(T); ++i) b[i] = static_cast<unsigned char>(u >> (8 * i));
    return IO_Write(f, b, sizeof(T));
}

template <typename T> int lese(FILE* f, T* v)
{
    unsigned char b[sizeof(T)];
    if (!IO_Read(f, b, sizeof(T))) return 0;
    std::make_unsigned_t<T> u = 0;
    for (size_t i = 0; i < sizeof(T); ++i) u = static_cast<std::make_unsigned_t<T>>(u | static_cast<std::make_unsigned_t<T>>(b[i]) << (8 * i));
    *v = static_cast<T>(u);
    return 1;
}

// Writer and reader decide on one thing whether a list follows: the list mark of
// the stored record, which says the team has a list of its list size.
bool hat_liste(int t)
{
    return Team_Spielerlisten && Team_Spielerlisten[t] && Team_Fix_Array[t].listengroesse > 0;
}

bool listengroesse_ok(int groesse) { return groesse > 0 && groesse <= MAX_TRANSFERMARKTSPIELER; }
// The list walks trust the player count up to the list's end: a count beyond the list
// size would read and write past it.
bool spielerzahl_ok(const Team_Struktur& s, const Team_Fix& f) { return s.spieleranzahl >= 0 && s.spieleranzahl <= f.listengroesse; }

// Every entry of a list is a player number or the empty mark -1. The players' block
// comes before the teams' in the save game and the cache, and a client learns the
// player count before it fetches the lists, so the count is known here. A number
// beyond it would send and change memory past the player arrays.
bool spieler_nummern_ok(const int32_t* liste, int n)
{
    for (int i = 0; i < n; ++i)
        if (liste[i] != -1 && (liste[i] < 0 || liste[i] >= Spieler_Anzahl)) return false;
    return true;
}

void listen_freigeben()
{
    for (int t = 0; t < Team_Globale.anzahl_teams; ++t) {
        if (Team_Spielerlisten[t]) Team_Spielerlisten[t] = static_cast<int32_t*>(W32_Memory_H_Free(Team_Spielerlisten[t]));
        Team_Struktur_Array[t].spielerliste = 0;
    }
}

int32_t* liste_anlegen(int t, int groesse)
{
    if (Team_Spielerlisten[t]) W32_Memory_H_Free(Team_Spielerlisten[t]);
    Team_Spielerlisten[t] = W32_Memory_H_New<int32_t>(static_cast<size_t>(groesse), owner());
    Team_Struktur_Array[t].spielerliste = Team_Spielerlisten[t] ? 1 : 0;
    return Team_Spielerlisten[t];
}

// The last team named like the transfer market becomes it; its number may differ
// from the saved one when the clubs file changed.
int transfermarkt_suchen()
{
    int gefunden = -1;
    for (int t = 0; t < Team_Globale.anzahl_teams; ++t) {
        char name[sizeof Team_Fix_Array[t].name + 1];
        std::memcpy(name, Team_Fix_Array[t].name, sizeof Team_Fix_Array[t].name);
        name[sizeof name - 1] = 0;
        if (strcasecmp(name, "Transfermarkt") == 0 || strcasecmp(name, "Free Transfer") == 0) gefunden = t;
    }
    return gefunden;
}

// Names are handed out as texts (printed with %s, compared); bytes from a file or
// a peer must not leave one without its end inside its field.
void namen_abschliessen(Team_Fix& f)
{
    f.name[sizeof f.name - 1] = 0;
    f.kurzname[sizeof f.kurzname - 1] = 0;
    f.stadt[sizeof f.stadt - 1] = 0;
}

void alle_namen_abschliessen()
{
    for (int t = 0; arrays_da() && t < Team_Globale.anzahl_teams; ++t) namen_abschliessen(Team_Fix_Array[t]);
}

bool peer_gebunden(int team, int* in_use)
{
    for (int i = 0; i < VERBINDUNG_PEER_ANZAHL; ++i)
        if (Verbindung_Peer[i].in_use && Sitzung_Netz_Slot_Verein(i) == team) {
            if (in_use) *in_use = Verbindung_Peer[i].in_use;
            return true;
        }
    return false;
}

} // namespace

void Team_Alle_Aufstellungen_Bauen()
{
    if (Netzwerk_Ist_Client() || !arrays_da()) return;
    for (int t = 0; t < Team_Globale.anzahl_teams; ++t)
        if (t != Team_Globale.transfermarkt_team) Autoaufstellung_Bauen(t);
}

void Team_Init_Ein_Team()
{
    Team_Freigeben(1);
    Team_Arrays_Anlegen(1, 1, 0);
    Team_Globale.aktives_team = 0;
}

int Team_Write_Bin_Block(FILE* stream)
{
    if (!arrays_da()) {
        Msg_Debug("Team_Write_Bin_Block: NULL-Pointer!");
        return 0;
    }
    const Team_Globale_Struct& g = Team_Globale;
    int ok = schreibe<int32_t>(stream, g.anzahl_teams);
    ok &= schreibe<int16_t>(stream, g.basis_nation);
    ok &= schreibe<int32_t>(stream, g.transfermarkt_team);
    ok &= schreibe<int32_t>(stream, g.aktives_team);
    ok &= schreibe<int32_t>(stream, g.gegner);
    ok &= schreibe<int32_t>(stream, g.seite);
    ok &= schreibe<int32_t>(stream, g.wichtigkeit);
    ok &= schreibe<int32_t>(stream, g.wettbewerb);
    ok &= schreibe<int32_t>(stream, g.wochenlauf_team);
    ok &= schreibe<int32_t>(stream, g.wochenlauf_countdown);
    ok &= schreibe<uint8_t>(stream, static_cast<uint8_t>(Spielstart_Ist_Spiel_Gestartet() ? 1 : 0));
    ok &= schreibe<int32_t>(stream, g.anzahl_vereinsteams);
    ok &= schreibe<int16_t>(stream, g.saison_zaehler);
    for (int t = 0; t < g.anzahl_teams && ok; ++t) {
        Team_Fix fix = Team_Fix_Array[t];
        Manager_Struktur* m = Team_Manager ? Team_Manager[t] : nullptr;
        fix.manager = m ? 1 : 0;
        ok &= IO_Write(stream, &fix, sizeof fix);
        if (m) Manager_Team_Write_Bin_Block(stream, m);
        ok &= IO_Write(stream, &Team_Own_Array[t], sizeof(Team_Own));
        Team_Struktur s = Team_Struktur_Array[t];
        s.spielerliste = hat_liste(t) ? 1 : 0;
        ok &= IO_Write(stream, &s, sizeof s);
        if (s.spielerliste)
            ok &= IO_Write(stream, Team_Spielerlisten[t], static_cast<size_t>(fix.listengroesse) * sizeof(int32_t));
    }
    return ok ? 1 : 0;
}

namespace {
int bin_block_lesen(FILE* stream);
}

// A block that breaks off leaves no half-read teams behind.
int Team_Read_Bin_Block(FILE* stream)
{
    int ergebnis = bin_block_lesen(stream);
    if (ergebnis == 0) Team_Freigeben(1);
    return ergebnis;
}

namespace {
int bin_block_lesen(FILE* stream)
{
    Team_Freigeben(1);
    int32_t anzahl = 0, tm = -1, aktiv = -1, gegner = -1, seite = -1, wichtig = -1, wettbewerb = -1, wl_team = -1,
            wl_count = 0, vereine = 0;
    int16_t basis = -1, saison = 0;
    uint8_t gestartet = 0;
    int ok = lese(stream, &anzahl) && lese(stream, &basis) && lese(stream, &tm) && lese(stream, &aktiv) &&
             lese(stream, &gegner) && lese(stream, &seite) && lese(stream, &wichtig) && lese(stream, &wettbewerb) &&
             lese(stream, &wl_team) && lese(stream, &wl_count) && lese(stream, &gestartet) &&
             lese(stream, &vereine) && lese(stream, &saison);
    if (!ok) return 0;
    if (anzahl <= 0 || anzahl > TEAM_MAX_ANZAHL) {
        Msg_Debug("Team_Read_Bin_Block: falsche Teamzahl %d!", anzahl);
        return 0;
    }
    if (!Team_Arrays_Anlegen(anzahl, anzahl, -1)) return 0;
    listen_freigeben();
    Team_Globale_Struct& g = Team_Globale;
    g.basis_nation = basis;
    g.aktives_team = aktiv;
    g.gegner = gegner;
    g.seite = seite;
    g.wichtigkeit = wichtig;
    g.wettbewerb = wettbewerb;
    g.wochenlauf_team = wl_team;
    g.wochenlauf_countdown = wl_count;
    g.saison_zaehler = saison;
    Spielstart_Set_Spiel_Gestartet(gestartet);
    for (int t = 0; t < anzahl; ++t) {
        Team_Fix& f = Team_Fix_Array[t];
        if (!IO_Read(stream, &f, sizeof f)) return 0;
        namen_abschliessen(f);
        if (f.manager) {
            Team_Manager[t] = Manager_Team_Read_Bin_Block(stream);
            if (!Team_Manager[t]) {
                f.manager = 0;
                return 0;
            }
        }
        if (!IO_Read(stream, &Team_Own_Array[t], sizeof(Team_Own))) return 0;
        Team_Struktur& s = Team_Struktur_Array[t];
        if (!IO_Read(stream, &s, sizeof s)) return 0;
        bool liste = s.spielerliste != 0;
        s.spielerliste = 0;
        if (liste) {
            if (!listengroesse_ok(f.listengroesse) || !spielerzahl_ok(s, f)) {
                Msg_Debug("Team_Read_Bin_Block: falsche Listengroesse %d bei Team %d!", f.listengroesse, t);
                return 0;
            }
            int32_t* l = liste_anlegen(t, f.listengroesse);
            if (!l || !IO_Read(stream, l, static_cast<size_t>(f.listengroesse) * sizeof(int32_t))) return 0;
            if (!spieler_nummern_ok(l, f.listengroesse)) {
                Msg_Debug("Team_Read_Bin_Block: falsche Spielernummer in der Liste von Team %d!", t);
                return 0;
            }
        }
    }
    g.transfermarkt_team = transfermarkt_suchen();
    int ergebnis = 1;
    if (g.transfermarkt_team < 0) {
        Msg_Debug("Team_Read_Bin_Block: TRANSFERMARKT nicht gefunden!\n");
        ergebnis = -1;
    }
    Team_Wappen_Flags_Setzen();
    return ergebnis;
}
} // namespace

int Team_Write_Config_Bin(FILE* stream)
{
    if (!arrays_da()) {
        Msg_Debug("Team_Write_Config_Bin: NULL-Pointer!");
        return 0;
    }
    int anzahl = Team_Globale.anzahl_teams;
    int ok = schreibe<int32_t>(stream, anzahl);
    ok &= schreibe<int16_t>(stream, Team_Globale.basis_nation);
    ok &= schreibe<int32_t>(stream, Team_Globale.transfermarkt_team);
    std::vector<Team_Struktur> s(Team_Struktur_Array, Team_Struktur_Array + anzahl);
    for (int t = 0; t < anzahl; ++t) s[static_cast<size_t>(t)].spielerliste = hat_liste(t) ? 1 : 0;
    ok &= IO_Write(stream, s.data(), s.size() * sizeof(Team_Struktur));
    ok &= IO_Write(stream, Team_Own_Array, static_cast<size_t>(anzahl) * sizeof(Team_Own));
    // The cache holds no managers.
    std::vector<Team_Fix> f(Team_Fix_Array, Team_Fix_Array + anzahl);
    for (Team_Fix& x : f) x.manager = 0;
    ok &= IO_Write(stream, f.data(), f.size() * sizeof(Team_Fix));
    for (int t = 0; t < anzahl && ok; ++t)
        if (s[static_cast<size_t>(t)].spielerliste)
            ok &= IO_Write_Packed(stream, Team_Spielerlisten[t],
                                  static_cast<size_t>(Team_Fix_Array[t].listengroesse) * sizeof(int32_t));
    return ok ? 1 : 0;
}

int Team_Read_Config_Bin(FILE* stream)
{
    Team_Freigeben(1);
    int32_t anzahl = 0, tm = -1;
    int16_t basis = -1;
    if (!lese(stream, &anzahl) || !lese(stream, &basis) || !lese(stream, &tm)) return 0;
    if (anzahl <= 0 || anzahl > TEAM_MAX_ANZAHL || tm < -1 || tm >= anzahl) {
        Msg_Debug("Team_Read_Config_Bin: falsche Teamzahl %d!", anzahl);
        return 0;
    }
    if (!Team_Arrays_Anlegen(anzahl, anzahl, tm)) return 0;
    listen_freigeben();
    Team_Globale.basis_nation = basis;
    size_t n = static_cast<size_t>(anzahl);
    if (!IO_Read(stream, Team_Struktur_Array, n * sizeof(Team_Struktur)) ||
        !IO_Read(stream, Team_Own_Array, n * sizeof(Team_Own)) || !IO_Read(stream, Team_Fix_Array, n * sizeof(Team_Fix))) {
        Team_Freigeben(1);
        return 0;
    }
    for (int t = 0; t < anzahl; ++t) {
        Team_Fix_Array[t].manager = 0;
        namen_abschliessen(Team_Fix_Array[t]);
        Team_Struktur& s = Team_Struktur_Array[t];
        bool liste = s.spielerliste != 0;
        s.spielerliste = 0;
        if (!liste) continue;
        int groesse = Team_Fix_Array[t].listengroesse;
        int32_t* l = listengroesse_ok(groesse) && spielerzahl_ok(s, Team_Fix_Array[t]) ? liste_anlegen(t, groesse) : nullptr;
        if (!l || !IO_Read_Packed(stream, l, static_cast<size_t>(groesse) * sizeof(int32_t)) ||
            !spieler_nummern_ok(l, groesse)) {
            Msg_Debug("Team_Read_Config_Bin: Liste von Team %d defekt!", t);
            Team_Freigeben(1);
            return 0;
        }
    }
    Team_Wappen_Flags_Setzen();
    return 1;
}

void Team_Alle_User_Inaktiv()
{
    if (!arrays_da()) return;
    for (int t = 0; t < vereinsteams(); ++t) Sitzung_Netz_Online_Setzen(t, false);
}

void Team_Andere_User_Inaktiv()
{
    if (!arrays_da()) return;
    for (int t = 0; t < vereinsteams(); ++t)
        if (t != Internet_Sitzung.aktuelles_team) Sitzung_Netz_Online_Setzen(t, false);
}

// ---- server side ----

void Team_Internet_Server_Send_T(void* block, int team)
{
    if (!block) {
        Msg_Debug("Team_Internet_Server_Send_T: NULL-Pointer!");
        return;
    }
    team = aufrufer_team(team);
    if (team_ok(team)) std::memcpy(block, &Team_Struktur_Array[team], sizeof(Team_Struktur));
}

void Team_Internet_Server_Send_T_Fix(void* block, int team)
{
    if (!block) {
        Msg_Debug("Team_Internet_Server_Send_T_Fix: NULL-Pointer!");
        return;
    }
    team = aufrufer_team(team);
    if (team_ok(team)) std::memcpy(block, &Team_Fix_Array[team], sizeof(Team_Fix));
}

void Team_Internet_Server_Send_T_Own(int* saison, void* block, int team)
{
    if (!saison || !block) {
        Msg_Debug("Team_Internet_Server_Send_T_Own: NULL-Pointer!");
        return;
    }
    const int wer = aufrufer_team(-1);
    team = aufrufer_team(team);
    *saison = Team_Globale.saison_zaehler;
    if (!team_ok(team)) return;
    if (team == wer) {
        std::memcpy(block, &Team_Own_Array[team], sizeof(Team_Own));
        return;
    }
    // Of another club a client's screens show the shape its team lines up in (the
    // opponent's formation); its tactics, rating, swaps and negotiation stay its
    // manager's. The record keeps its size, the rest goes out empty.
    Team_Own oeffentlich{};
    oeffentlich.aktive_formation = Team_Own_Array[team].aktive_formation;
    std::memcpy(oeffentlich.formationen, Team_Own_Array[team].formationen, sizeof oeffentlich.formationen);
    std::memcpy(block, &oeffentlich, sizeof oeffentlich);
}

void Team_Internet_Server_Send_T_Block(void* block, int kapazitaet)
{
    if (!block) {
        Msg_Debug("Team_Internet_Server_Send_T_Block: NULL-Pointer!");
        return;
    }
    if (!arrays_da()) return;
    size_t n = static_cast<size_t>(vereinsteams()) * sizeof(Team_Struktur);
    if (kapazitaet < 0) return;
    if (n > static_cast<size_t>(kapazitaet)) n = static_cast<size_t>(kapazitaet) / sizeof(Team_Struktur) * sizeof(Team_Struktur);
    std::memcpy(block, Team_Struktur_Array, n);
}

void Team_Internet_Server_Send_T_Fix_Block(void* block, int kapazitaet)
{
    if (!block) {
        Msg_Debug("Team_Internet_Server_Send_T_Fix_Block: NULL-Pointer!");
        return;
    }
    if (!arrays_da() || kapazitaet < 0) return;
    size_t n = static_cast<size_t>(Team_Globale.anzahl_teams) * sizeof(Team_Fix);
    if (n > static_cast<size_t>(kapazitaet)) n = static_cast<size_t>(kapazitaet) / sizeof(Team_Fix) * sizeof(Team_Fix);
    std::memcpy(block, Team_Fix_Array, n);
}

// A client sends back what its manager changed on his screens: the formations, the
// active formation with its automatic bit, the tactics and the negotiation the
// transfer screen keeps. The rating, the free swaps, the swap countdown and the
// transfer window stay the server's.
void Team_Internet_Server_Get_Data_Back(const void* block, int laenge)
{
    if (!block) {
        Msg_Debug("Team_Internet_Server_Get_Data_Back: NULL-Pointer!");
        return;
    }
    int team = Internet_Sitzung.aktuelles_team;
    if (laenge != static_cast<int>(sizeof(Team_Own)) || !team_ok(team)) {
        Msg_Debug("Team_Internet_Server_Get_Data_Back: falscher Block fuer Team %d!", team);
        return;
    }
    Team_Own neu;
    std::memcpy(&neu, block, sizeof neu);
    Team_Own& o = Team_Own_Array[team];
    // A formation is 11 columns (0..6) and 11 rows (0..10) of the line-up grid, and the
    // line-up screen drops a player only on a cell of it; a record that moves a cell
    // anywhere else is not a screen's, and nothing of it is taken.
    for (int f = 0; f < TEAM_FORMATIONEN; ++f)
        for (int k = 0; k < 22; ++k)
            if (neu.formationen[f][k] != o.formationen[f][k] &&
                (neu.formationen[f][k] < 0 || neu.formationen[f][k] > (k < 11 ? 6 : 10))) {
                Msg_Debug("Team_Internet_Server_Get_Data_Back: Formation %d von Team %d verworfen!", f, team);
                return;
            }
    // A human manager plays formations 0..2: any other byte would make every value of
    // his club unreadable on the server.
    const int hoechste = Team_Hat_Manager(team) ? 2 : 15;
    if ((neu.aktive_formation & 0x7F) <= hoechste) o.aktive_formation = neu.aktive_formation;
    else Msg_Debug("Team_Internet_Server_Get_Data_Back: Formation %d von Team %d verworfen!", neu.aktive_formation, team);
    std::memcpy(o.formationen, neu.formationen, sizeof o.formationen);
    // The tactics go through their setter, which keeps each byte within its choices.
    int8_t taktik[TEAM_TAKTIK_BYTES];
    std::memcpy(taktik, neu.taktik, sizeof taktik);
    Team_Set_Aktuelle_Taktik(team, taktik);
    bool verhandlung_ok = neu.verhandlung >= -1 && neu.verhandlung <= 3 && neu.verhandlungs_spieler >= -1 &&
                          neu.verhandlungs_spieler < (Spieler_Anzahl > 0 ? Spieler_Anzahl : 0);
    if (verhandlung_ok) {
        o.verhandlung = neu.verhandlung;
        o.verhandlungs_spieler = neu.verhandlungs_spieler;
    } else {
        Msg_Debug("Team_Internet_Server_Get_Data_Back: Verhandlung von Team %d verworfen!", team);
    }
}

void Team_Internet_Server_Send_Startinfo(int* teams, int* vereine, int* transfermarkt, int* basis_nation, int* saison)
{
    if (!teams || !vereine || !transfermarkt || !basis_nation || !saison) {
        Msg_Debug("Team_Internet_Server_Send_Startinfo: NULL-Pointer!");
        return;
    }
    *teams = Team_Globale.anzahl_teams;
    *vereine = Team_Globale.anzahl_vereinsteams;
    *transfermarkt = Team_Globale.transfermarkt_team;
    *basis_nation = Team_Globale.basis_nation;
    *saison = Team_Globale.saison_zaehler;
}

void Team_Internet_Server_Send_Startteams(Mitspieler_Zeile* tabelle, int* zeilen)
{
    if (!tabelle || !zeilen) {
        Msg_Debug("Team_Internet_Server_Send_Startteams: NULL-Pointer!");
        return;
    }
    std::memset(tabelle, 0, sizeof(Mitspieler_Zeile) * MITSPIELER_ZEILEN);
    int n = arrays_da() ? vereinsteams() : 0;
    if (n > MITSPIELER_ZEILEN) n = MITSPIELER_ZEILEN;
    for (int t = 0; t < n; ++t) {
        Mitspieler_Zeile& z = tabelle[t];
        if (!Team_Ist_Normal(t, 0) || !Team_Hat_Manager_Eintrag(t)) {
            z.team = -1;
            continue;
        }
        int in_use = 0;
        // The server's own managers' clubs (the one at the screen and any other not offered
        // to the clients) show as taken and online: no client can have them.
        const bool eigenes = t == Internet_Sitzung.server_team || !(Team_Struktur_Array[t].flags & TEAM_FLAG_NETZ_USER);
        if (!eigenes) {
            Sitzung_Netz_Online_Setzen(t, peer_gebunden(t, &in_use));
        } else {
            peer_gebunden(t, &in_use);
        }
        z.team = static_cast<int16_t>(t);
        IO_Copy_String(z.name, Team_Fix_Array[t].name, sizeof z.name - 1);
        const char* manager = Team_String(TEAM_MANAGER_NAME, t, nullptr, READ);
        IO_Copy_String(z.manager, manager ? manager : "", sizeof z.manager - 1);
        z.flags = Team_Struktur_Array[t].flags & MITSPIELER_FLAGS_VOM_TEAM;
        if (eigenes) z.flags |= MITSPIELER_FLAGS_SERVER_TEAM;
        z.verbindung = Internet_Sitzung.anfragender_peer;
        z.peer_belegt = in_use;
    }
    *zeilen = n;
}

int Team_Internet_Server_Send_Spielerblock(void** block, int wettbewerb, int team)
{
    if (!block) {
        Msg_Debug("Team_Internet_Server_Send_Spielerblock: NULL-Pointer!");
        return 0;
    }
    *block = nullptr;
    if (!arrays_da()) return 0;
    std::vector<int> teams;
    if (team != -1) {
        if (team_ok(team)) teams.push_back(team);
    } else if (wettbewerb == -1) {
        for (int t = 0; t < vereinsteams(); ++t) teams.push_back(t);
    } else {
        int liste[128];
        int n = Wettbewerb_Get_Teams(wettbewerb, liste);
        if (n > 128) n = 128;
        for (int i = 0; i < n; ++i)
            if (team_ok(liste[i])) teams.push_back(liste[i]);
    }
    std::vector<int32_t> daten;
    daten.push_back(static_cast<int32_t>(teams.size()));
    for (int t : teams) {
        int c = 0;
        int32_t* liste = Team_Spielerliste(t, &c);
        daten.push_back(t);
        daten.push_back(liste ? c : 0);
        for (int i = 0; liste && i < c; ++i) daten.push_back(liste[i]);
    }
    size_t laenge = daten.size() * sizeof(int32_t);
    void* out = W32_Memory_H_Alloc(laenge, owner());
    if (!out) {
        Msg_Debug("Team_Internet_Server_Send_Spielerblock: Mem-Error!");
        return 0;
    }
    std::memcpy(out, daten.data(), laenge);
    *block = out;
    return static_cast<int>(laenge);
}

// The connection is the one the request came in on; the key the client sends must
// name that same connection, and the club must be a human-managed club offered to the
// clients that no other connection plays and that is not the server's own. A club a
// client has taken before is given again only to the one that shows its secret; the first
// taker gets the secret back.
int Team_Internet_Server_Set_User_Active(int verbindung, int team, const char* manager_name, int portrait,
                                         uint8_t* geheimnis)
{
    int peer = Internet_Sitzung.anfragender_peer;
    bool ok = peer >= 0 && peer < VERBINDUNG_PEER_ANZAHL && Verbindung_Peer[peer].in_use && verbindung == peer &&
              team_ok(team) && team < vereinsteams() && team != Internet_Sitzung.server_team &&
              Team_Ist_Normal(team, 0) && Team_Hat_Manager_Eintrag(team) &&
              (Team_Struktur_Array[team].flags & TEAM_FLAG_NETZ_USER);
    if (ok)
        for (int i = 0; i < VERBINDUNG_PEER_ANZAHL; ++i)
            if (i != peer && Verbindung_Peer[i].in_use && Sitzung_Netz_Slot_Verein(i) == team) ok = false;
    // A connection plays the club it took and no other: taking a second one would drop the
    // first without its manager's leaving (the club still shown online, its secret kept).
    if (ok && Sitzung_Netz_Slot_Verein(peer) >= 0 && Sitzung_Netz_Slot_Verein(peer) != team) {
        Msg_Debug("Team_Internet_Server_Set_User_Active: Verbindung %d spielt schon Verein %d", peer,
                  Sitzung_Netz_Slot_Verein(peer));
        ok = false;
    }
    uint8_t eigenes[MANAGER_GEHEIMNIS_BYTES] = {};
    bool vergeben = false;
    if (ok) {
        Manager_Netz_Geheimnis(team, eigenes);
        for (uint8_t b : eigenes) vergeben = vergeben || b != 0;
        if (vergeben && (!geheimnis || std::memcmp(geheimnis, eigenes, MANAGER_GEHEIMNIS_BYTES) != 0)) {
            Msg_Debug("Team_Internet_Server_Set_User_Active: Verein %d ohne Nachweis abgelehnt", team);
            ok = false;
        }
    }
    if (geheimnis) std::memset(geheimnis, 0, MANAGER_GEHEIMNIS_BYTES);
    if (!ok) {
        Msg_Debug("Team_Internet_Server_Set_User_Active():ERROR!");
        return 0;
    }
    if (!vergeben) {
        // Drawn from the system, never from the game's random table: the course of the
        // game must not depend on who joined when.
        std::random_device zufall;
        while (std::all_of(std::begin(eigenes), std::end(eigenes), [](uint8_t b) { return b == 0; }))
            for (uint8_t& b : eigenes) b = static_cast<uint8_t>(zufall());
        Manager_Netz_Geheimnis_Setzen(team, eigenes);
    }
    if (geheimnis) std::memcpy(geheimnis, eigenes, MANAGER_GEHEIMNIS_BYTES);
    // A club taken back with its secret stays its manager's; one taken now is his only
    // once he played it.
    Sitzung_Netz_Gespielt_Setzen(team, vergeben);
    // A club that went as a computer club until now may stand in any of its 16 formations;
    // its manager plays the first three.
    Team_Own& o = Team_Own_Array[team];
    if ((o.aktive_formation & 0x7F) > 2) o.aktive_formation = static_cast<uint8_t>((o.aktive_formation & 0x80) | 2);
    Sitzung_Netz_Slot_Binden(peer, team);
    if (manager_name) {
        // The name field on the wire is 36 bytes and need not end inside them.
        char name[36 + 1];
        IO_Copy_String(name, manager_name, sizeof name - 1);
        if (name[0]) Team_String(TEAM_MANAGER_NAME, team, name, WRITE);
    }
    // Only the portraits that exist: the team record's bounds would let any byte through.
    if (portrait >= 0 && portrait < MANAGER_PORTRAITS) Team_Wert(TEAM_MANAGER_KOPF, team, portrait, WRITE);
    else if (portrait != -1) Msg_Debug("Team_Internet_Server_Set_User_Active: Portrait %d verworfen!", portrait);
    Team_Struktur_Array[team].flags |= TEAM_FLAG_NETZ_USER;
    Sitzung_Netz_Online_Setzen(team, true);
    Msg_Debug("Team_Internet_Server_Set_User_Active: Verein %d an Verbindung %d", team, peer);
    return 1;
}

void Team_Internet_Server_Verein_Gespielt(int team)
{
    if (!Netzwerk_Ist_Server() || !team_ok(team) || !peer_gebunden(team, nullptr)) return;
    Sitzung_Netz_Gespielt_Setzen(team, true);
}

bool Team_Internet_Server_Verein_Ohne_Anspruch(int team)
{
    return Netzwerk_Ist_Server() && arrays_da() && team_ok(team) && team < vereinsteams() &&
           !Sitzung_Netz_Verein_Gespielt(team);
}

void Team_Internet_Server_Verein_Verlassen(int team)
{
    if (!arrays_da() || !team_ok(team) || team >= vereinsteams() || Sitzung_Netz_Verein_Gespielt(team)) return;
    // Nobody waits for a club that was taken and left unplayed: its secret goes, and its
    // manager's place is offered as it was before.
    const uint8_t leer[MANAGER_GEHEIMNIS_BYTES] = {};
    Manager_Netz_Geheimnis_Setzen(team, leer);
    if (Team_Struktur_Array[team].flags & TEAM_FLAG_NETZ_USER) Team_String(TEAM_MANAGER_NAME, team, "Client", WRITE);
    Msg_Debug("Team_Internet_Server_Verein_Verlassen: Verein %d wieder frei", team);
}

// ---- client side ----

// Every join asks: a join that went back to the start screen has freed the team arrays,
// and the next one builds them anew from these counts.
bool Team_Internet_Client_Get_Startinfo()
{
    if (!Netzwerk_Ist_Client()) return false;
    int teams = 0, vereine = 0, tm = -1, basis = -1, saison = 0;
    Internet_Aufruf<Anfrage::TEAM_STARTINFO>(&teams, &vereine, &tm, &basis, &saison);
    if (!Internet_Client_Letzter_Aufruf_Ok()) return false;
    Team_Globale.anzahl_teams = teams;
    Team_Globale.anzahl_vereinsteams = vereine;
    Team_Globale.transfermarkt_team = tm;
    Team_Globale.basis_nation = static_cast<int16_t>(basis);
    Team_Globale.saison_zaehler = static_cast<int16_t>(saison);
    return true;
}

int Team_Internet_Client_Init()
{
    int anzahl = Team_Globale.anzahl_teams, vereine = Team_Globale.anzahl_vereinsteams,
        tm = Team_Globale.transfermarkt_team;
    if (Team_Fix_Array) {
        Msg_Debug("Team_Internet_Client_Init: Memfehler!");
    } else if (!Team_Arrays_Anlegen(anzahl, vereine, tm)) {
        // Counts that do not fit one another are no game to join, whatever could be
        // made of them.
        return 0;
    }
    anzahl = Team_Globale.anzahl_teams;
    Internet_Aufruf<Anfrage::TEAM_T_FIX_BLOCK>(Anfrage_Laengen{static_cast<int>(anzahl * sizeof(Team_Fix))}, Team_Fix_Array);
    if (!Internet_Client_Letzter_Aufruf_Ok()) return 0;
    // The empty lists made with the arrays have this computer's sizes, not the ones the
    // server's records now name; the server's lists come with the player-list block
    // below, and a block refused there leaves the clubs with none.
    listen_freigeben();
    for (int t = 0; t < anzahl; ++t) Team_Fix_Array[t].manager = 0;
    alle_namen_abschliessen();
    Internet_Aufruf<Anfrage::TEAM_T_BLOCK>(Anfrage_Laengen{static_cast<int>(vereinsteams() * sizeof(Team_Struktur))},
                                           Team_Struktur_Array);
    if (!Internet_Client_Letzter_Aufruf_Ok()) return 0;
    const int ok = Team_Internet_Client_Get_Spielerblock(-1, -1);
    char zeile[128];
    std::snprintf(zeile, sizeof zeile, "Team-Struktur: %d Bytes, Team_Fix: %d Bytes, Team_Own=%d Bytes.\n",
                  static_cast<int>(sizeof(Team_Struktur)), static_cast<int>(sizeof(Team_Fix)),
                  static_cast<int>(sizeof(Team_Own)));
    Msg_Log(0, zeile);
    return ok;
}

namespace {
int hole_t_own(int team, Team_Own* own)
{
    int saison = Team_Globale.saison_zaehler;
    Internet_Aufruf<Anfrage::TEAM_T_OWN>(&saison, own, team);
    return Internet_Client_Letzter_Aufruf_Ok() ? saison : -1;
}
} // namespace

void Team_Internet_Client_Refresh()
{
    if (!arrays_da()) return;
    int eigenes = Internet_Sitzung.aktuelles_team;
    int saison = Team_Globale.saison_zaehler;
    if (team_ok(eigenes)) {
        // A failed call leaves the record as it was (the reply is copied only when it fits).
        const int neu = hole_t_own(eigenes, &Team_Own_Array[eigenes]);
        if (neu >= 0) saison = neu;
    }
    Team_Internet_Client_Get_Gegner_T_Own();
    // The crest flag comes from the client's own crest files, not from the server's.
    std::vector<unsigned char> wappen(TEAM_MAX_ANZAHL, 0);
    for (int t = 0; t < Team_Globale.anzahl_teams; ++t) {
        if (t >= TEAM_MAX_ANZAHL) {
            Msg_Debug("Team_Internet_Client_Refresh: Wappen-Fehler!");
            break;
        }
        wappen[static_cast<size_t>(t)] = (Team_Struktur_Array[t].flags & TEAM_FLAG_WAPPEN) ? 1 : 0;
    }
    Internet_Aufruf<Anfrage::TEAM_T_BLOCK>(Anfrage_Laengen{static_cast<int>(vereinsteams() * sizeof(Team_Struktur))},
                                           Team_Struktur_Array);
    if (!Internet_Client_Letzter_Aufruf_Ok()) return;
    Team_Internet_Client_Get_Spielerblock(-1, -1);
    for (int t = 0; t < Team_Globale.anzahl_teams && t < TEAM_MAX_ANZAHL; ++t) {
        Team_Struktur_Array[t].flags &= ~TEAM_FLAG_WAPPEN;
        if (wappen[static_cast<size_t>(t)]) Team_Struktur_Array[t].flags |= TEAM_FLAG_WAPPEN;
    }
    if (saison != Team_Globale.saison_zaehler) {
        Team_Globale.saison_zaehler = static_cast<int16_t>(saison);
        Team_Internet_Client_Fix_Neu_Holen();
    }
    Team_Wappen_Flags_Setzen();
}

void Team_Internet_Client_Get_Gegner_T_Own()
{
    int gegner = Team_Globale.gegner;
    if (!team_ok(gegner)) return;
    Team_Own own{};
    if (hole_t_own(gegner, &own) < 0) return;
    Team_Own& o = Team_Own_Array[gegner];
    o.aktive_formation = own.aktive_formation;
    std::memcpy(o.formationen, own.formationen, sizeof o.formationen);
}

void Team_Internet_Client_Fix_Neu_Holen()
{
    if (!arrays_da()) return;
    int aktiv = Team_Globale.aktives_team;
    uint32_t behalten = team_ok(aktiv) ? Team_Fix_Array[aktiv].manager : 0;
    // The clubs' lists stay as they are, so each keeps the size it was made with: a
    // record from the server naming another size would have the save, the squad screens
    // and the transfers read and write the list past its end.
    const int anzahl = Team_Globale.anzahl_teams;
    std::vector<int16_t> groessen(static_cast<size_t>(anzahl));
    for (int t = 0; t < anzahl; ++t) groessen[static_cast<size_t>(t)] = Team_Fix_Array[t].listengroesse;
    Internet_Aufruf<Anfrage::TEAM_T_FIX_BLOCK>(Anfrage_Laengen{static_cast<int>(anzahl * sizeof(Team_Fix))},
                                               Team_Fix_Array);
    for (int t = 0; t < anzahl; ++t) Team_Fix_Array[t].listengroesse = groessen[static_cast<size_t>(t)];
    if (team_ok(aktiv)) Team_Fix_Array[aktiv].manager = behalten;
    alle_namen_abschliessen();
}

namespace {

// Whether a player-list block is whole: a count, then that many entries of a team, its
// number of players and the players, filling the block. The server's answer is outside
// input, so every entry must name a team the client has, fit that team's list and name
// only players the client has. `eintraege` gets the place (in words) of each entry's team.
bool spielerblock_ganz(const unsigned char* b, int laenge, std::vector<size_t>& eintraege)
{
    eintraege.clear();
    if (!b || laenge < 4 || laenge % 4 != 0 || !arrays_da()) return false;
    const size_t woerter = static_cast<size_t>(laenge) / 4;
    auto wort = [&](size_t i) {
        int32_t v = 0;
        std::memcpy(&v, b + 4 * i, 4);
        return v;
    };
    const int32_t n = wort(0);
    if (n < 0 || n > Team_Globale.anzahl_teams) return false;
    size_t pos = 1;
    for (int32_t e = 0; e < n; ++e) {
        if (woerter - pos < 2) return false;
        const int32_t t = wort(pos), c = wort(pos + 1);
        if (!team_ok(t) || c < 0 || c > Team_Fix_Array[t].listengroesse || static_cast<size_t>(c) > woerter - pos - 2) {
            Msg_Debug("Team_Client_Spielerblock_Uebernehmen: Eintrag fuer Team %d mit %d Spielern abgelehnt!", t, c);
            return false;
        }
        for (int32_t i = 0; i < c; ++i) {
            const int32_t p = wort(pos + 2 + static_cast<size_t>(i));
            if (!spieler_nummern_ok(&p, 1)) {
                Msg_Debug("Team_Client_Spielerblock_Uebernehmen: falsche Spielernummer bei Team %d!", t);
                return false;
            }
        }
        eintraege.push_back(pos);
        pos += 2 + static_cast<size_t>(c);
    }
    return pos == woerter;
}

// Takes the lists of a whole block's entries; the number of teams taken.
int spielerblock_nehmen(const unsigned char* b, const std::vector<size_t>& eintraege)
{
    int genommen = 0;
    for (const size_t stelle : eintraege) {
        int32_t t = 0, c = 0;
        std::memcpy(&t, b + 4 * stelle, 4);
        std::memcpy(&c, b + 4 * (stelle + 1), 4);
        // A club's list has its club's size whatever number of players arrived: the
        // places behind them are empty.
        const int groesse = std::max<int>(Team_Fix_Array[t].listengroesse, 1);
        int32_t* l = liste_anlegen(t, groesse);
        if (!l) break;
        std::memcpy(l, b + 4 * (stelle + 2), static_cast<size_t>(c) * 4);
        std::fill(l + c, l + groesse, -1);
        Team_Struktur_Array[t].spieleranzahl = static_cast<int16_t>(c);
        ++genommen;
    }
    return genommen;
}

} // namespace

int Team_Client_Spielerblock_Uebernehmen(const void* block, int laenge)
{
    const auto* b = static_cast<const unsigned char*>(block);
    std::vector<size_t> eintraege;
    // A block with one bad entry is taken not at all: the server's lists are damaged, or
    // the peer is not the server.
    return spielerblock_ganz(b, laenge, eintraege) ? spielerblock_nehmen(b, eintraege) : 0;
}

int Team_Internet_Client_Get_Spielerblock(int wettbewerb, int team)
{
    void* block = nullptr;
    Internet_Aufruf<Anfrage::TEAM_SPIELERBLOCK>(&block, wettbewerb, team);
    if (!Internet_Client_Letzter_Aufruf_Ok()) {
        if (block) W32_Memory_H_Free(block);
        return 0;
    }
    // The lists are read inside the block that arrived, whatever length the server named.
    const auto* b = static_cast<const unsigned char*>(block);
    const int n = static_cast<int>(W32_Memory_H_Groesse(block));
    std::vector<size_t> eintraege;
    const bool ganz = spielerblock_ganz(b, n, eintraege);
    if (!ganz) {
        // The lists stay as they were.
        Msg_Debug("Team_Internet_Client_Get_Spielerblock: Block des Servers abgelehnt (%d Bytes)", n);
    } else {
        // Every club's lists: a club the block leaves out has none.
        if (wettbewerb == -1 && team == -1) listen_freigeben();
        spielerblock_nehmen(b, eintraege);
    }
    if (block) W32_Memory_H_Free(block);
    return ganz ? 1 : 0;
}

int Team_Internet_Client_Send_T_Own()
{
    int team = Team_Globale.aktives_team;
    if (!team_ok(team)) return 0;
    const Team_Own& o = Team_Own_Array[team];
    Internet_Aufruf<Anfrage::TEAM_CLIENT_SEND>(&o, o.freie_tausche, o.tausch_countdown);
    return Internet_Client_Letzter_Aufruf_Ok();
}

int Internet_Client_Send_Data_Back()
{
    if (!Netzwerk_Ist_Client()) return 0;
    const int spieler = Spieler_Internet_Client_Send_Data_Back();
    const int team = Team_Internet_Client_Send_T_Own();
    const int manager = Manager_Internet_Client_Send_Data_Back();
    if (!(spieler && team && manager)) Msg_Debug("Internet_Client_Send_Data_Back: Server hat nicht alles genommen");
    return spieler && team && manager;
}

int Team_Internet_Client_Get_Startteams()
{
    if (!Netzwerk_Ist_Client()) return 0;
    int zeilen = 0;
    Internet_Aufruf<Anfrage::TEAM_STARTTEAMS>(&Mitspieler_Tabelle, &zeilen);
    const int ok = Internet_Client_Letzter_Aufruf_Ok();
    for (Mitspieler_Zeile& z : Mitspieler_Tabelle) {
        z.name[sizeof z.name - 1] = 0;
        z.manager[sizeof z.manager - 1] = 0;
    }
    return ok;
}

static_assert(MANAGER_GEHEIMNIS_BYTES == 7);

int Team_Internet_Client_Set_User_Active(int verbindung, int team, const char* manager_name, int portrait,
                                         uint8_t geheimnis[MANAGER_GEHEIMNIS_BYTES])
{
    char name[36] = {};
    IO_Copy_String(name, manager_name ? manager_name : "", sizeof name - 1);
    uint8_t nachweis[MANAGER_GEHEIMNIS_BYTES] = {};
    if (geheimnis) std::memcpy(nachweis, geheimnis, sizeof nachweis);
    const int gebunden = Internet_Aufruf<Anfrage::TEAM_SET_USER_ACTIVE>(verbindung, team, name, portrait, nachweis);
    if (!Internet_Client_Letzter_Aufruf_Ok() || gebunden != 1) return 0;
    if (geheimnis) std::memcpy(geheimnis, nachweis, sizeof nachweis);
    for (Mitspieler_Zeile& z : Mitspieler_Tabelle)
        if (z.team == team && team >= 0) z.flags = 0x30;
    return 1;
}
