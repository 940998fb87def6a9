// What a network client takes from its server for the match store and the calendar:
// the records of a round (request 1006), a packed table (1010), live scores (1011),
// counters (1042), events (1009), the event array's size (1007) and the calendar's
// season, date and block (1000 to 1002). The first byte chooses the client operation,
// the next bytes the counts the server names, the rest is the data it sends.
// Operation 7 is the other side: a request of the match store or the calendar with
// values from the input, served from a store with a played round.
#include "ziel.h"
#include "spiel.h"
#include "welt.h"
#include "wettbewerbe.h"

#include "club/spielerdaten.h"
#include "club/teamdaten.h"
#include "net/internet.h"
#include "net/netzwerk.h"
#include "transport/fernaufruf_test.h"
#include "season/kalender.h"
#include "season/kalender_test.h"
#include "season/news.h"
#include "season/spiele.h"
#include "season/spiele_test.h"
#include "season/spieleintern.h"

#include <algorithm>
#include <cstdarg>
#include <memory>

namespace {

Fuzz_Eingabe* eingabe = nullptr;

// A block of its own holding the next bytes of the input (at most n).
void* block(size_t n)
{
    const Fuzz_Bytes b = eingabe->bytes(n);
    if (b.empty()) return nullptr;
    void* p = W32_Memory_H_Alloc(b.size(), nullptr);
    if (p) std::memcpy(p, b.data(), b.size());
    return p;
}

// Fills exactly n bytes from the input (zero past its end), as a fitting reply does.
void fuellen(void* ziel, size_t n)
{
    const Fuzz_Bytes b = eingabe->bytes(n);
    std::memset(ziel, 0, n);
    if (!b.empty()) std::memcpy(ziel, b.data(), b.size());
}

int server(int anfrage, const char* typen, va_list va)
{
    switch (anfrage) {
    case 1000: {
        *va_arg(va, int32_t*) = eingabe->wert();
        *va_arg(va, int32_t*) = eingabe->wert();
        fuellen(va_arg(va, void*), sizeof(Optionen));
        return 0;
    }
    case 1001: {
        void** b = va_arg(va, void**);
        fuellen(va_arg(va, void*), sizeof(Datum));
        *va_arg(va, int32_t*) = eingabe->wert();
        *va_arg(va, int32_t*) = eingabe->wert();
        *va_arg(va, int32_t*) = 0;
        *b = block(1000);
        return 0;
    }
    case 1002: {
        void** b = va_arg(va, void**);
        fuellen(va_arg(va, void*), sizeof(Kalender_Daten));
        *va_arg(va, int32_t*) = eingabe->wert();
        *b = block(1000);
        return 0;
    }
    case 1005: {
        // The competitions' running state, as the server's writer makes it of the same
        // records: the store's refresh and the calendar go on only with it.
        void** b = va_arg(va, void**);
        void* gepackt = nullptr;
        const int n = Wettbewerb_Internet_Server_Vor_Menue(&gepackt);
        *b = nullptr;
        if (gepackt && n > 0 && (*b = W32_Memory_H_Alloc(static_cast<size_t>(n), nullptr)))
            std::memcpy(*b, gepackt, static_cast<size_t>(n));
        if (gepackt) W32_Memory_H_Free(gepackt);
        return 0;
    }
    case 1006: {
        void** b = va_arg(va, void**);
        *va_arg(va, int32_t*) = eingabe->wert();
        const int32_t laenge = eingabe->wert();
        *b = block(2000);
        return laenge;
    }
    case 1007: {
        const int32_t v = eingabe->wert();
        *va_arg(va, int32_t*) = v >= 0 && v < 1000 ? SPIELE_EREIGNIS_START + v : v;
        *va_arg(va, int32_t*) = eingabe->wert();
        return 0;
    }
    case 1009: {
        void* ziel = va_arg(va, void*);
        va_arg(va, int);
        const int n = va_arg(va, int);
        fuellen(ziel, static_cast<size_t>(n) * sizeof(Spiel_Ereignis));
        return 0;
    }
    case 1010: {
        void** b = va_arg(va, void**);
        for (int k = 0; k < SPIELE_TABELLE_WERTE; ++k) va_arg(va, int);
        *va_arg(va, int32_t*) = eingabe->wert();
        *b = block(60000);
        return 0;
    }
    case 1011: {
        void** b = va_arg(va, void**);
        for (int k = 0; k < 4; ++k) va_arg(va, int);
        *va_arg(va, int32_t*) = eingabe->wert();
        *b = block(2000);
        return 0;
    }
    case 1042: {
        void** b = va_arg(va, void**);
        *va_arg(va, int32_t*) = eingabe->wert();
        *b = block(2000);
        return 0;
    }
    default:
        (void)typen;
        return 0;
    }
}

// The requests a server answers for the match store and the calendar, with the length
// of each pointer the client names (0 the variable output, -1 a length from the input).
struct Anfrage {
    int id;
    const char* typen;
};
constexpr Anfrage ANFRAGEN[] = {
    {1000, "iI<4I<4I<140"}, {1001, "iC<=0C<132C<4C<4C<4"}, {1002, "iC<=0C<11860C<4"}, {1006, "iC<=0C<4iiii"},
    {1007, "vI4I4"}, {1009, "vC<%dii"}, {1010, "iC<=0iiiiciiciicciI4"}, {1011, "iC<=0iiiiI<4"},
    {1033, "iiiI<4I<4I<4I<4I<4I<4I<4i"}, {1034, "iiiiI<4I<4I<4I<%di"}, {1035, "iiiiiiiiC<3368"},
    {1036, "iiiiiciiciicciC<368"}, {1041, "iii"}, {1042, "iC<=0C<4i"},
};

// A played round of the cup with events and counters, then one request with values
// from the input; 1 when it was answered.
int anfrage_bedienen(Fuzz_Eingabe& e, int id)
{
    const int plan = Spiele_Spielplan_Anlegen(0, 8, 3, 2, id, -1);
    Wettbewerb_Array[2].spielplan_id = plan;
    for (int i = 0; i < 4; ++i) {
        const int h = Spiele_Lock(id, 0, 0, i);
        if (h <= 0) continue;
        Spiele_Set_Teams(h, 1 + i % 3, 1 + (i + 1) % 3);
        Spiele_Set_Anpfiff(h);
        Spiele_Ereignis_Speicher_Anlegen(h);
        Spiele_Ereignis_Eintragen(h, SPIEL_EREIGNIS_TOR | SPIEL_EREIGNIS_HEIM, 10 + i, 1, -1);
        Spiele_Ereignis_Eintragen(h, SPIEL_EREIGNIS_GELB, 40, 7, -1);
        Spiele_Set_Minute(h, 90);
        Spiele_Set_Ergebnis(h, 1, 0, 0);
        Spiele_Set_Nachspiel_Statistik(h);
        Spiele_Unlock(h);
    }
    const Anfrage& a = ANFRAGEN[e.wahl(static_cast<int>(sizeof ANFRAGEN / sizeof ANFRAGEN[0]))];
    const int laenge = 1 + e.wahl(250);
    char typen[64];
    std::snprintf(typen, sizeof typen, a.typen, laenge);
    std::vector<Internet_Typ> t;
    if (!Internet_Typen_Zerlegen(typen, t)) return 0;
    std::vector<Internet_Wert> w(t.size());
    std::vector<std::vector<uint8_t>> puffer;
    void* var = nullptr;
    for (size_t k = 1; k < t.size(); ++k) {
        if (t[k].zeiger) {
            puffer.emplace_back(static_cast<size_t>(std::max(t[k].laenge, 4)), 0);
            w[k - 1].zeiger = t[k].gleich ? static_cast<void*>(&var) : puffer.back().data();
        } else {
            w[k - 1].zahl = e.wert();
        }
    }
    std::vector<uint8_t> block, antwort;
    if (!Internet_Client_Block_Bauen(a.id, std::max<int>(Team_Globale.aktives_team, 0), typen, w.data(), static_cast<int>(w.size()), block)) return 0;
    Netzwerk_Modus_Setzen(Netzmodus::Server);
    const Internet_Status s = Internet_Server_Block_Ausfuehren(1, block.data(), block.size(), antwort);
    Netzwerk_Modus_Setzen(Netzmodus::Allein);
    return s == Internet_Status::ANTWORT;
}

// The clubs, the competitions read (without schedules yet), the calendar and an empty
// match store, kept from run to run.
Fuzz_Spielbild bild;

bool bauen()
{
    bild.wettbewerbe = true;
    bild.bloecke = {Fuzz_Block(Kalender_Speichern), Fuzz_Block(Spiele_Speichern),
                    Fuzz_Block(Spieler_Write_Bin_Block), Fuzz_Block(Team_Write_Bin_Block),
                    Fuzz_Block(SortMisch_Speichern)};
    if (!Fuzz_Welt_Bauen(false)) return false;
    Fuzz_Wettbewerbe_Auf();
    Fuzz_Wettbewerbe_Lesen();
    Kalender_Init(nullptr);
    // A running game's calendar, as a client has it when it asks its server.
    Kalender_Set_Runmodus(18);
    Spiele_Init();
    SortMisch_Init();
    return true;
}

void abbau()
{
    Spiele_Free();
    Kalender_Free();
    Fuzz_Wettbewerbe_Ab();
    Fuzz_Welt_Abbauen();
    News_Optionen_Vorgabe();
    SortMisch_Init();
}

// What a client keeps of its server's answers outside the blocks: the match store's
// cache, the news options of the season's answer and the calendar's list of today's
// competitions (made again from the calendar).
void rahmen()
{
    Netzwerk_Modus_Setzen(Netzmodus::Allein);
    W32_Win_Quit_Status = 0;
    Internet_Client_Read_Hook_Setzen(nullptr);
    Spiele_Internet_Client_Reset();
    News_Optionen_Vorgabe();
    Kalender_Get_Wettbewerbe(-1, 0, nullptr);
}

int lauf(const uint8_t* daten, size_t groesse)
{
    if (groesse == 0) return 0;
    if (!Fuzz_Spiel_Bereit(bild, bauen, abbau, rahmen)) return 0;
    Fuzz_Eingabe e(daten, groesse);
    eingabe = &e;
    Internet_Client_Read_Hook_Setzen(server);
    Netzwerk_Modus_Setzen(Netzmodus::Client);
    const int id = Wettbewerb_Array[2].id; // the cup
    int ok = 0;
    switch (e.wahl(8)) {
    case 7:
        Netzwerk_Modus_Setzen(Netzmodus::Allein);
        ok = anfrage_bedienen(e, id);
        break;
    case 0: {
        const int h = Spiele_Lock(id, 0, 0, e.wahl(8));
        if (h > 0) {
            Spiele_Get_Spiel(h, 1);
            Spiele_Unlock(h);
        }
        ok = h > 0;
        break;
    }
    case 1: {
        auto t = std::make_unique<Wettbewerb_Tabelle>();
        t->wettbewerb = -7; // a table taken from the server overwrites it
        Spiele_Internet_Client_Tabelle_Berechnen(
            id, t.get(), {.erste_runde = 0, .drei_punkte = 1, .flags = 0, .team = -1, .variante = 0});
        ok = t->wettbewerb != -7;
        break;
    }
    case 2:
        ok = Spiele_Internet_Client_Get_Spielstaende(id, 0, 0, -1, nullptr);
        break;
    case 3:
        Spiele_Internet_Client_Suche_Wettbewerb_Ereignis(Spiele_Zaehler_Schluessel(Wettbewerb_Get_Wurzel(id), e.wahl(100)));
        ok = Spiele_Anzahl_Wettbewerb_Ereignis() > 0;
        break;
    case 4:
        Kalender_Internet_Client_Auffrischen();
        ok = Kalender_Get_Tag() != 0;
        break;
    case 5:
        Spiele_Internet_Client_Vor_Menue();
        ok = Spiele_Get_Ereignis_Kapazitaet() > SPIELE_EREIGNIS_START;
        break;
    default: {
        const int slot = e.wahl(200) * 300;
        if (slot < Spiele.ereignis_kapazitaet) {
            Spiele_Internet_Client_Get_Spielereignisse(&Spiele.ereignisse[slot], slot);
            ok = Spiele.ereignisse[slot].art != 0;
        }
        break;
    }
    }
    rahmen();
    Fuzz_Spiel_Zurueck(bild, rahmen);
    eingabe = nullptr;
    return ok;
}

Fuzz_Bytes zahl(Fuzz_Bytes b, int32_t v)
{
    b.push_back(0x80);
    for (int k = 0; k < 4; ++k) b.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * k)));
    return b;
}

// Seeds the server's own writers made: a round of the cup, a table, counters.
std::vector<Fuzz_Bytes> saat()
{
    std::vector<Fuzz_Bytes> s;
    Fuzz_Welt_Bauen(false);
    Fuzz_Wettbewerbe_Auf();
    if (Fuzz_Wettbewerbe_Lesen()) {
        Spiele_Init();
        const int id = Wettbewerb_Array[2].id;
        const int plan = Spiele_Spielplan_Anlegen(0, 8, 3, 2, id, -1);
        Wettbewerb_Array[2].spielplan_id = plan;
        // 1006: the lock of index 1; the refresh's 1005 and 1007 come first.
        Fuzz_Bytes b{0, 1, 8, 9};
        void* r = nullptr;
        int anzahl = 0;
        const int n = Spiele_Internet_Server_Lock_Add(&r, &anzahl, id, 0, 0, 0);
        b = zahl(zahl(b, anzahl), n);
        if (r) b.insert(b.end(), static_cast<uint8_t*>(r), static_cast<uint8_t*>(r) + n);
        if (r) W32_Memory_H_Free(r);
        s.push_back(b);
        // 1010: a table.
        int32_t w[SPIELE_TABELLE_WERTE] = {id, plan, 0, -1, 1, 0, -1, 0, -1, -1, 0, 0, -1};
        int ergebnis = 0;
        const int t = Spiele_Internet_Server_Tabelle_Berechnen(&r, w, &ergebnis);
        b = zahl({1}, ergebnis);
        if (r) b.insert(b.end(), static_cast<uint8_t*>(r), static_cast<uint8_t*>(r) + t);
        if (r) W32_Memory_H_Free(r);
        s.push_back(b);
        // 1042: two counters of family 3.
        Spiele_Set_Wettbewerb_Ereignis(id, 4, SPIELE_ZAEHLER_GELB, 2);
        Spiele_Set_Wettbewerb_Ereignis(id, 9, SPIELE_ZAEHLER_ROT, 1);
        const int32_t k = Spiele_Zaehler_Schluessel(Wettbewerb_Get_Wurzel(id), 0);
        const int z = Spiele_Internet_Server_Suche_Wettbewerb_Ereignis(&r, &anzahl, k);
        b = zahl({3, 0, 8, 9}, anzahl);
        if (r) b.insert(b.end(), static_cast<uint8_t*>(r), static_cast<uint8_t*>(r) + z);
        if (r) W32_Memory_H_Free(r);
        s.push_back(b);
        s.push_back({5, 20, 8});
        // The server's side: a lock of the cup's first round, its live scores, a table.
        const uint8_t wid = static_cast<uint8_t>(id + 8);
        s.push_back({7, 3, 0, wid, 8, 8, 8});
        s.push_back({7, 7, 0, wid, 8, 8, 7});
        s.push_back({7, 6, 0, wid, 8, 8, 7, 9, 8, 7, 8, 7, 7, 8, 8, 7});
        s.push_back({6, 1, 8, 9, 0, 0, 0, 0, 4, 0, 0, 0, 10});
        Spiele_Free();
        // The calendar: season 0, day 40 of the server, no competition today.
        Kalender_Init(nullptr);
        Kalender_Set_Tag(40);
        b = {4, 8, 8};
        b.resize(b.size() + sizeof(Optionen), 0);
        const auto* k8 = reinterpret_cast<const uint8_t*>(Kalender_Get_Daten());
        b.insert(b.end(), k8, k8 + sizeof(Kalender_Daten));
        b.push_back(8);
        s.push_back(b);
        Kalender_Free();
    }
    Fuzz_Wettbewerbe_Ab();
    Fuzz_Welt_Abbauen();
    return s;
}

} // namespace

FUZZ_ZIEL(spiele_netz, lauf, saat)
