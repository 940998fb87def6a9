// What a network client does with its server's answers, for the calls of the clubs, the
// players, the managers, the bank, the stadium, the rankings, the calendar and the match
// day: a stand-in transport answers every call with a reply of the call's own shape,
// the data (the result, every returned block, the length of a variable output) taken
// from the input, and the client's reply reader takes it as it takes one from a socket.
// The input is a row of steps, each [operation (1 byte), length (2 bytes), bytes]: the
// operation's own values come first from its bytes, the server's answers after them.
#include "ziel.h"
#include "spiel.h"

#include "club/manager.h"
#include "club/manager_test.h"
#include "club/stadion.h"
#include "club/spielerdaten.h"
#include "club/spielerdaten_test.h"
#include "club/spielervertrag.h"
#include "club/teamdaten.h"
#include "match/spieltag.h"
#include "menu/menue.h"
#include "menu/menue_test.h"
#include "net/netzspiel.h"
#include "net/internet.h"
#include "net/netzwerk.h"
#include "transport/fernaufruf_test.h"
#include "net/sockettools.h"
#include "platform/sortmisch.h"
#include "platform/w32_memory.h"
#include "season/kalender.h"
#include "season/news.h"
#include "season/spiele.h"
#include "club/werbung_test.h"
#include "season/rangliste_test.h"

#include <cstdarg>
#include <string>

namespace {

constexpr int HEIM = 1;

Fuzz_Eingabe* eingabe = nullptr;
int gelesen = 0; // replies the client's reader took

void put32(std::vector<uint8_t>& b, uint32_t v)
{
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// The server's reply to the call as the transport hands it over: its head, the type
// string (the variable output's length rewritten), then every slot the reply carries.
int antworten(int request, const char* typen, va_list werte_liste)
{
    std::vector<Internet_Typ> t;
    if (!eingabe || !Internet_Typen_Zerlegen(typen, t)) return 0;
    // The caller's values, as the transport takes them.
    std::vector<Internet_Wert> werte(t.size());
    for (size_t k = 1; k < t.size(); ++k) {
        if (t[k].zeiger) werte[k - 1].zeiger = va_arg(werte_liste, void*);
        else if (t[k].buchstabe == 'f') werte[k - 1].gleitkomma = static_cast<float>(va_arg(werte_liste, double));
        else if (t[k].buchstabe != 'v') werte[k - 1].zahl = va_arg(werte_liste, int);
    }
    Fuzz_Eingabe& e = *eingabe;
    std::string neu = typen;
    int var_laenge = 0;
    for (const Internet_Typ& x : t)
        if (x.var) {
            var_laenge = e.byte() | (e.byte() & 0x0F) << 8;
            neu.replace(static_cast<size_t>(x.ziffern_pos), static_cast<size_t>(x.ziffern), std::to_string(var_laenge));
        }
    std::vector<uint8_t> antwort;
    put32(antwort, INTERNET_MARKER);
    put32(antwort, static_cast<uint32_t>(request));
    put32(antwort, static_cast<uint32_t>(neu.size() + 1));
    antwort.insert(antwort.end(), neu.begin(), neu.end());
    antwort.push_back(0);
    for (const Internet_Typ& x : t) {
        if (!x.zeiger) {
            if (x.buchstabe != 'v') put32(antwort, static_cast<uint32_t>(e.wert()));
            continue;
        }
        // Present, mostly.
        put32(antwort, (e.byte() & 7) != 0 ? 1u : 0u);
        if (x.groesser) continue;
        const int laenge = x.var ? var_laenge : x.laenge;
        const Fuzz_Bytes daten = e.bytes(static_cast<size_t>(laenge));
        antwort.insert(antwort.end(), daten.begin(), daten.end());
        antwort.resize(antwort.size() + static_cast<size_t>(laenge) - daten.size() + (4 - laenge % 4) % 4, 0);
    }
    int32_t ergebnis = 0;
    if (!Internet_Client_Antwort_Lesen(request, typen, werte.data(), static_cast<int>(werte.size()), antwort,
                                       &ergebnis, nullptr))
        return 0;
    ++gelesen;
    return ergebnis;
}

void aufrufen(int operation, Fuzz_Eingabe& e)
{
    const int team = e.wahl(4) == 0 ? static_cast<int>(e.wert()) : HEIM;
    switch (operation % 39) {
    case 0: (e.byte() & 1) ? Manager_Internet_Client_Get_Startinfo_1() : Manager_Internet_Client_Get_Startinfo_2(team); break;
    case 1: {
        // A client's start: its own clubs make room for the server's, in the numbers the
        // server's start information gave (fetched once a program run, so kept here).
        const Team_Globale_Struct vorher = Team_Globale;
        Team_Freigeben(1);
        Team_Globale.anzahl_teams = vorher.anzahl_teams;
        Team_Globale.anzahl_vereinsteams = vorher.anzahl_vereinsteams;
        Team_Globale.transfermarkt_team = vorher.transfermarkt_team;
        Team_Internet_Client_Init();
        Spieler_Internet_Client_Init();
        Team_Internet_Client_Get_Startteams();
        break;
    }
    case 2: Team_Internet_Client_Get_Gegner_T_Own(); break;
    case 3: Team_Internet_Client_Fix_Neu_Holen(); break;
    case 4: Team_Internet_Client_Get_Spielerblock(e.wert(), team); break;
    case 5: Team_Internet_Client_Send_T_Own(); break;
    case 6: Team_Internet_Client_Get_Startteams(); break;
    case 7: Team_Internet_Client_Refresh(); break;
    case 8: Bank_Internet_Client_Get_Buchungen(team); break;
    case 9: Bank_Internet_Client_Refresh(team); break;
    case 10: Bank_Internet_Client_Refresh_Team(team); break;
    // Payments as the game makes them: the request carries the amount as a whole number.
    case 11: Bank_Internet_Client_Ueberweisung(team, e.wert(), 1000.0f * static_cast<float>(e.wert() % 1000000), e.byte(), e.byte(), e.wert()); break;
    case 12: Stadion_Internet_Client_Get_Stadion(team); break;
    case 13: Stadion_Internet_Client_Refresh(team); break;
    case 14: {
        Stadion_Daten d{};
        if (const Stadion_Daten* s = Stadion_Get_Stadion(HEIM, 0)) d = *s;
        Stadion_Internet_Client_Schreibe_Werte(team, &d);
        break;
    }
    case 15: Werbung_Internet_Client_Vertrag_Abschliessen(team, e.byte() & 1, e.byte() & 1, e.byte() & 1); break;
    case 16: Werbung_Internet_Client_Get_Werbefirmen(); break;
    case 17: Spieler_Internet_Client_Get_Startinfo(); break;
    case 18: Spieler_Internet_Client_Init(); break;
    case 19: Spieler_Internet_Client_Get_Data(e.wahl(4), e.wert(), team, e.wert()); break;
    case 20: Spieler_Internet_Client_Send_Data_Back(); break;
    case 21: Spieler_Internet_Client_Hole_Spieler(e.wert()); break;
    case 22: Spieler_Internet_Client_Refresh(); break;
    case 23: Manager_Internet_Client_Get_Managerdaten(); break;
    case 24: Manager_Internet_Client_Send_Data_Back(); break;
    case 25: Manager_Internet_Client_Read_And_Write_Icon_Status(e.byte() & 1); break;
    case 26: Manager_Internet_Client_Init_Daten(); break;
    case 27:
        Rangliste_Internet_Client_Reset();
        (e.byte() & 1) ? Rangliste_Internet_Client_Neu_Holen(team) : Rangliste_Internet_Client_Get(team);
        break;
    case 28:
        switch (e.wahl(3)) {
        case 0: Kalender_Internet_Client_Init(); break;
        case 1: Kalender_Internet_Client_Auffrischen(); break;
        default: Kalender_Internet_Client_Befehl(e.wert(), e.wert()); break;
        }
        break;
    case 30: {
        // A credit between two clubs (the bank's or another manager's): amount and rate go
        // behind pointers, the rate -1 for the bank's own.
        const int geber = e.wahl(2) ? -1 : static_cast<int>(e.wert());
        const float betrag = 1000.0f * static_cast<float>(e.wert());
        const int laufzeit = e.wert();
        const uint8_t art = e.byte();
        const float zins = (e.byte() & 1) ? -1.0f : static_cast<float>(e.wert()) / 10.0f;
        Bank_Internet_Client_Vertrag(geber, team, betrag, laufzeit, art, zins);
        break;
    }
    case 31: Werbung_Internet_Client_Schreibe_Werte(team); break;
    case 32: Netzspiel_Client_Zufallstabelle_Holen(); break;
    // The match store's queries the statistics and table screens ask on a client.
    case 33: {
        const int wettbewerb = e.wert();
        switch (e.wahl(4)) {
        case 0: {
            int werte[7][4] = {};
            int* zeiger[7];
            for (int i = 0; i < 7; ++i) zeiger[i] = werte[i];
            Spiele_Internet_Client_Get_Serien(wettbewerb, team, zeiger, e.wahl(4));
            break;
        }
        case 1: {
            int siege = 0, unentschieden = 0, niederlagen = 0, liste[3 * 64] = {};
            Spiele_Internet_Client_Get_Spiele_Gegen(wettbewerb, team, e.wert(), &siege, &unentschieden, &niederlagen, liste,
                                                   e.wahl(65));
            break;
        }
        case 2: {
            Spiele_Teamstatistik statistik{};
            const int spieler = e.wert(), erste = e.wert(), letzte = e.wert(), durchgang = e.wert();
            Spiele_Internet_Client_Get_Teamstatistik(team, spieler, wettbewerb, erste, letzte, durchgang, e.wahl(3), &statistik);
            break;
        }
        default: Spiele_Internet_Client_Get_Sieger(wettbewerb, e.wert()); break;
        }
        break;
    }
    case 34:
        if (e.byte() & 1) {
            Spiele_Internet_Client_Init();
        } else {
            const int wettbewerb = e.wert(), runde = e.wert(), durchgang = e.wert();
            const int h = Spiele_Internet_Client_Lock(wettbewerb, runde, durchgang, e.wert());
            if (h >= 0) Spiele_Unlock(h);
        }
        break;
    case 35: (e.byte() & 1) ? News_Internet_Client_Init() : static_cast<void>(News_Internet_Client_Hole(team)); break;
    // What the start screen fetches after the connection is made: calendar, store, news.
    case 36: Netzspiel_Client_Daten_Holen(); break;
    case 37: (e.byte() & 1) ? Stadion_Client_Init() : Kalender_Client_Team_Holen(team); break;
    case 38: (e.byte() & 1) ? Spieltag_Client_Aktualisieren(team) : Menue_Client_Daten_Aktualisieren(); break;
    default:
        switch (e.wahl(5)) {
        case 0: Spieltag_Client_Spieltag_Holen(team); break;
        case 1: Spieltag_Client_Bereit_Melden(); break;
        case 2: Spieler_Tausch_Anfrage(team, e.wert(), e.wert(), e.wert(), e.wert()); break;
        case 3: Internet_Client_Hole_Teamspieler(team); break;
        default: {
            // Whom the day waits for (request 1048), as the waiting screen lists them.
            Netz_Wartender liste[NETZ_WARTENDE_MAX];
            Netzspiel_Client_Warteliste_Holen(liste, e.wahl(NETZ_WARTENDE_MAX + 1));
            break;
        }
        }
        break;
    }
}

Fuzz_Spielbild bild;

bool bauen()
{
    Fuzz_Spiel_Auf(true);
    return true;
}

int lauf(const uint8_t* daten, size_t groesse)
{
    if (!Fuzz_Spiel_Bereit(bild, bauen, Fuzz_Spiel_Ab)) return 0;
    // What the server's answers set beyond the modules' own state (the season counter,
    // the difficulty) is put back after the run.
    const Team_Globale_Struct globale = Team_Globale;
    const int schwierigkeit = Spiel_Schwierigkeit;
    Netzwerk_Modus_Setzen(Netzmodus::Client);
    Team_Globale.aktives_team = HEIM;
    Internet_Sitzung.aktuelles_team = HEIM;
    gelesen = 0;
    Internet_Client_Read_Hook_Setzen(antworten);
    Fuzz_Eingabe e(daten, groesse);
    for (int schritt = 0; schritt < 48 && !e.leer(); ++schritt) {
        const int operation = e.byte();
        const Fuzz_Bytes teil = e.bytes(e.byte() | static_cast<size_t>(e.byte()) << 8);
        Fuzz_Eingabe werte(teil.data(), teil.size());
        eingabe = &werte;
        aufrufen(operation, werte);
        eingabe = nullptr;
        // A client whose start failed does not play on.
        if (!Team_Ist_Initialisiert()) break;
    }
    Internet_Client_Read_Hook_Setzen(nullptr);
    Internet_Sitzung.aktuelles_team = -1;
    Netzwerk_Modus_Setzen(Netzmodus::Allein);
    Team_Globale = globale;
    Spiel_Schwierigkeit = schwierigkeit;
    Fuzz_Spiel_Zurueck(bild);
    return gelesen > 0 ? 1 : 0;
}

void schritt_dazu(Fuzz_Bytes& b, uint8_t operation, const Fuzz_Bytes& teil)
{
    b.push_back(operation);
    b.push_back(static_cast<uint8_t>(teil.size()));
    b.push_back(static_cast<uint8_t>(teil.size() >> 8));
    b.insert(b.end(), teil.begin(), teil.end());
}

// The bytes a step of the seeds of a quiet and a busy server gives its answers: what a
// block needs beyond them is zeros. Longer steps made every input of the corpus long, and
// the fuzzer spent its time on carrying them rather than on running them.
constexpr size_t FUELLUNG = 192;

// The bytes of a step whose answer is the server's result 1 and one block of data.
Fuzz_Bytes antwort_mit_block(Fuzz_Bytes vorne, const void* daten, size_t n, bool var)
{
    if (var) {
        vorne.push_back(static_cast<uint8_t>(n));
        vorne.push_back(static_cast<uint8_t>(n >> 8));
    }
    vorne.push_back(9); // the result: 1
    vorne.push_back(1); // the block is there
    const auto* p = static_cast<const uint8_t*>(daten);
    vorne.insert(vorne.end(), p, p + n);
    return vorne;
}

// The bytes of a step of operation 29 that asks for the waiting list with room for
// `platz`, answered with the server's n entries.
Fuzz_Bytes warteliste_antwort(uint8_t platz, const Netz_Wartender* liste, int n)
{
    Fuzz_Bytes teil = {1, 4, platz};
    teil.push_back(static_cast<uint8_t>(n + 8)); // the result: n
    teil.push_back(1);                           // the list is there
    const auto* p = reinterpret_cast<const uint8_t*>(liste);
    teil.insert(teil.end(), p, p + sizeof(Netz_Wartender) * NETZ_WARTENDE_MAX);
    return teil;
}

// Every operation (29 with each of its five calls, the ones from 33 with each of their
// choices) for the home club, once with
// the answers of a quiet server (zeros: every block absent, every value -8) and once
// with a busy one; then answers as the server writes them: the home club's squad list
// and the random table.
std::vector<Fuzz_Bytes> saat()
{
    std::vector<Fuzz_Bytes> s;
    if (Fuzz_Spiel_Bereit(bild, bauen, Fuzz_Spiel_Ab)) {
        Fuzz_Bytes b;
        void* kader = nullptr;
        const int n = Team_Internet_Server_Send_Spielerblock(&kader, -1, HEIM);
        // The home club (a choice of 1), competition -1 (byte 7).
        if (kader && n > 0 && n < 4096) schritt_dazu(b, 4, antwort_mit_block({1, 7}, kader, static_cast<size_t>(n), true));
        if (kader) W32_Memory_H_Free(kader);
        SortMisch_Tabelle();
        SortMisch_Block tabelle;
        SortMisch_Block_Holen(&tabelle);
        schritt_dazu(b, 32, antwort_mit_block({1}, &tabelle, sizeof tabelle, false));
        s.push_back(b);
        // Whom the day waits for (request 1048), as the server answers: the three clubs
        // with their managers; then the same list with a club this copy does not know, one
        // below 0 and a name that fills its field.
        const int wartende[] = {1, 2, 3};
        Netzspiel_Server_Warteliste_Setzen(wartende, 3);
        Netz_Wartender liste[NETZ_WARTENDE_MAX];
        const int wartend = Netzspiel_Server_Warteliste_Senden(liste, NETZ_WARTENDE_MAX);
        Netzspiel_Server_Warteliste_Setzen(nullptr, 0);
        Fuzz_Bytes w;
        for (uint8_t platz : {uint8_t(NETZ_WARTENDE_MAX), uint8_t(2)})
            schritt_dazu(w, 29, warteliste_antwort(platz, liste, wartend));
        liste[0].team = FUZZ_TEAMS;
        liste[1].team = -1;
        std::memset(liste[2].manager, 'x', sizeof liste[2].manager);
        schritt_dazu(w, 29, warteliste_antwort(NETZ_WARTENDE_MAX, liste, wartend));
        s.push_back(w);
        Fuzz_Spiel_Zurueck(bild);
    }
    for (uint8_t fuellung : {0, 0x41}) {
        Fuzz_Bytes b;
        for (int op = 0; op < 36; ++op) {
            Fuzz_Bytes teil{1};
            if (op >= 29 && op < 34) teil.push_back(static_cast<uint8_t>(op - 29));
            // The waiting list: room for all.
            if (op == 33) teil.push_back(NETZ_WARTENDE_MAX);
            teil.insert(teil.end(), FUELLUNG, fuellung);
            b.push_back(static_cast<uint8_t>(op < 29 ? op : op < 34 ? 29 : op - 4));
            b.push_back(static_cast<uint8_t>(teil.size()));
            b.push_back(static_cast<uint8_t>(teil.size() >> 8));
            b.insert(b.end(), teil.begin(), teil.end());
        }
        for (int op = 33; op < 39; ++op)
            for (uint8_t wahl = 0; wahl < (op == 33 ? 4 : op == 36 ? 1 : 2); ++wahl) {
                Fuzz_Bytes teil{1};
                // Operation 33 reads a competition first, then its choice.
                if (op == 33) teil.push_back(8);
                teil.push_back(wahl);
                teil.insert(teil.end(), FUELLUNG, fuellung);
                schritt_dazu(b, static_cast<uint8_t>(op), teil);
            }
        s.push_back(b);
    }
    return s;
}

} // namespace

FUZZ_ZIEL(client_antworten, lauf, saat)
