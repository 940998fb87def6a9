#include "transport/serversuche.h"
#include "transport/serversuche_test.h"

#include "os/os_socket.h"
#include "platform/app.h"
#include "platform/msg.h"
#include "platform/netzmodus.h"
#include "platform/util.h"

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <thread>

uint8_t Internet_Server_Adresse[4] = {192, 168, 0, 1};

namespace {

using Uhr = std::chrono::steady_clock;

// One check as the game hands it to the worker: the host as text, the port and the
// entry of the table (-1 until a name is resolved). It lives in the worker's queue,
// never in the game's memory.
struct Pruefung {
    char host[64] = {};
    uint16_t port = 0;
    int d = -1;
};

// A connect under way on the worker.
struct Laufend {
    int sock = -1;
    uint8_t d = 0;
    Uhr::time_point ende;
};

std::atomic<uint8_t> ergebnisse[256];
std::atomic<int> warten_ms{SOCKETTOOLS_WARTEN_MS};
// What the worker did since the last reset (the test seam reads it).
std::atomic<int> abgelaufen{0};
std::atomic<int> meiste_gleichzeitig{0};

// The worker: a queue of checks, at most SOCKETTOOLS_GLEICHZEITIG connects at once.
struct Arbeiter {
    std::mutex sperre;
    std::condition_variable signal;
    std::array<Pruefung, 512> schlange;
    int kopf = 0, anzahl = 0;
    std::atomic<int> offen{0};
    std::thread faden;

    bool einreihen(const Pruefung& p)
    {
        {
            std::lock_guard<std::mutex> l(sperre);
            if (anzahl == static_cast<int>(schlange.size())) return false;
            schlange[static_cast<size_t>((kopf + anzahl) % static_cast<int>(schlange.size()))] = p;
            ++anzahl;
            ++offen;
            if (!faden.joinable()) faden = std::thread([this] { laufen(); });
        }
        signal.notify_one();
        return true;
    }

    void abschliessen(Laufend& l, uint8_t ergebnis)
    {
        if (l.sock >= 0) Os_Socket_Close(l.sock, nullptr);
        l.sock = -1;
        ergebnisse[l.d].store(ergebnis);
        --offen;
    }

    // Connects, then goes again at once: shutting the connection down is all the
    // host learns of the check.
    void starten(const Pruefung& p, Laufend& l)
    {
        uint8_t adresse[4] = {};
        int fehler = 0;
        const bool aufgeloest = Os_Socket_Resolve(p.host, adresse, &fehler) != 0;
        l.d = static_cast<uint8_t>(p.d >= 0 ? p.d : adresse[3]);
        l.sock = -1;
        if (!aufgeloest) {
            if (p.d >= 0) {
                abschliessen(l, SOCKETTOOLS_KEINE);
            } else {
                --offen;
            }
            return;
        }
        l.ende = Uhr::now() + std::chrono::milliseconds(warten_ms.load());
        l.sock = Os_Socket_Create(&fehler);
        if (l.sock < 0) {
            // No log line from here: the debug log belongs to the game's thread.
            abschliessen(l, SOCKETTOOLS_KEINE);
            return;
        }
        Os_Socket_Set_Option(l.sock, Os_Socket_Option::Dont_Linger, 1, nullptr);
        Os_Socket_Set_Option(l.sock, Os_Socket_Option::Keep_Alive, 1, nullptr);
        const int r = Os_Socket_Connect_Starten(l.sock, p.port, adresse, &fehler);
        if (r != 0) abschliessen(l, r == 1 ? SOCKETTOOLS_ANTWORT : SOCKETTOOLS_KEINE);
    }

    void laufen()
    {
        std::array<Laufend, SOCKETTOOLS_GLEICHZEITIG> aktiv{};
        int n = 0;
        for (;;) {
            {
                std::unique_lock<std::mutex> l(sperre);
                signal.wait(l, [&] { return anzahl > 0 || n > 0; });
                while (anzahl > 0 && n < SOCKETTOOLS_GLEICHZEITIG) {
                    const Pruefung p = schlange[static_cast<size_t>(kopf)];
                    kopf = (kopf + 1) % static_cast<int>(schlange.size());
                    --anzahl;
                    l.unlock();
                    starten(p, aktiv[static_cast<size_t>(n)]);
                    l.lock();
                    if (aktiv[static_cast<size_t>(n)].sock >= 0) ++n;
                }
            }
            if (n > meiste_gleichzeitig.load()) meiste_gleichzeitig.store(n);
            if (n == 0) continue;
            int socks[SOCKETTOOLS_GLEICHZEITIG];
            uint8_t zustand[SOCKETTOOLS_GLEICHZEITIG] = {};
            for (int i = 0; i < n; ++i) socks[i] = aktiv[static_cast<size_t>(i)].sock;
            Os_Socket_Connects_Warten(socks, n, 20, zustand);
            const auto jetzt = Uhr::now();
            for (int i = 0; i < n;) {
                Laufend& l = aktiv[static_cast<size_t>(i)];
                if (zustand[i] == 0 && jetzt < l.ende) {
                    ++i;
                    continue;
                }
                if (zustand[i] == 0) ++abgelaufen;
                abschliessen(l, zustand[i] == 1 ? SOCKETTOOLS_ANTWORT : SOCKETTOOLS_KEINE);
                // The last one moves into the gap, and its state with it.
                aktiv[static_cast<size_t>(i)] = aktiv[static_cast<size_t>(n - 1)];
                zustand[i] = zustand[n - 1];
                --n;
            }
        }
    }
};

// The worker lives as long as the process and is never taken down: at the end of the
// program, and in a child forked from it (where the thread does not exist), waiting
// for it would never return.
Arbeiter& arbeiter()
{
    static Arbeiter* a = new Arbeiter;
    return *a;
}

} // namespace

int SocketTools_CheckConnection(const char* host, int port)
{
    if (!host || !*host || std::strlen(host) >= sizeof(Pruefung::host)) return 0;
    Pruefung p;
    std::memcpy(p.host, host, std::strlen(host) + 1);
    p.port = static_cast<uint16_t>(port);
    // A dotted address names its entry at once; the check starts from a cleared entry,
    // so that a repeated check never finds the answer of an earlier one.
    int teile[4];
    if (Util_Parse_IPv4(host, teile)) {
        p.d = teile[3];
        ergebnisse[p.d].store(SOCKETTOOLS_OFFEN);
    }
    if (!arbeiter().einreihen(p)) {
        if (p.d >= 0) ergebnisse[p.d].store(SOCKETTOOLS_KEINE);
        return 0;
    }
    return 1;
}

uint8_t Internet_Server_Suche_Ergebnis_Lesen(int d) { return d >= 0 && d < 256 ? ergebnisse[d].load() : SOCKETTOOLS_KEINE; }

void Internet_Server_Suche_Ergebnis(int, int, int, int d, int, int beantwortet)
{
    if (d >= 0 && d < 256) ergebnisse[d].store(beantwortet ? SOCKETTOOLS_ANTWORT : SOCKETTOOLS_KEINE);
}

void Internet_Server_Suche_Leeren()
{
    for (auto& e : ergebnisse) e.store(SOCKETTOOLS_OFFEN);
}

int Internet_Server_Pruefen(int a, int b, int c, int d, int port, int warten)
{
    for (int teil : {a, b, c, d})
        if (teil < 0 || teil > 255) return 0;
    char host[32];
    std::snprintf(host, sizeof host, "%d.%d.%d.%d", a, b, c, d);
    if (!SocketTools_CheckConnection(host, port)) return 0;
    if (!warten) return 0;
    // The worker ends every check within its time-out; the window stays alive meanwhile.
    const auto ende = Uhr::now() + std::chrono::milliseconds(warten_ms.load() + 2000);
    while (ergebnisse[d].load() == SOCKETTOOLS_OFFEN && Uhr::now() < ende) {
        W32_Win_Pump_Messages();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return ergebnisse[d].load() == SOCKETTOOLS_ANTWORT ? 1 : 0;
}

void Internet_Server_Suche_Starten(int a, int b, int c, int port)
{
    Internet_Server_Suche_Leeren();
    for (int d = 0; d < 255; ++d) Internet_Server_Pruefen(a, b, c, d, port, 0);
}

int Internet_Server_Suche_Auswerten(int adresse[4], int, uint8_t* offen)
{
    int keine = 0;
    for (int d = 0; d < 255; ++d) {
        const uint8_t e = ergebnisse[d].load();
        if (e == SOCKETTOOLS_ANTWORT) {
            if (adresse) adresse[3] = d;
            return -1;
        }
        if (e == SOCKETTOOLS_KEINE) ++keine;
    }
    Msg_Debug("No Server at %d IP's", keine);
    int n = 0;
    for (int d = 0; d < 255; ++d) {
        if (ergebnisse[d].load() == SOCKETTOOLS_KEINE) continue;
        if (offen) offen[n] = static_cast<uint8_t>(d);
        ++n;
        if (keine > 250) Msg_Debug("No Answer from IP: %d", d);
    }
    Msg_Debug("Index:%d", n);
    return n;
}

Verbindung_Daten* Verbindung_Spiel_Oeffnen(int port, bool beitritte)
{
    if (!Netzwerk_Ist_Netzspiel()) return nullptr;
    if (Netzwerk_Ist_Server()) {
        if (!Verbindung_Listen) {
            // Every address of this computer: its network card's, and the loopback for a
            // second copy on the same machine (the own address is only what the screens show).
            static constexpr uint8_t JEDE_ADRESSE[4] = {0, 0, 0, 0};
            Verbindung_Listen = Verbindung_Oeffnen(VERBINDUNG_SERVER, port, JEDE_ADRESSE);
            if (!Verbindung_Listen) Netzwerk_Modus_Setzen(Netzmodus::Allein);
            Verbindung_Beitritte_Erlauben(beitritte);
        }
        return Verbindung_Listen;
    }
    // The server is reached on the game's port, the one this computer would listen on.
    Verbindung_Server = Verbindung_Oeffnen(VERBINDUNG_CLIENT, port, Internet_Server_Adresse);
    if (!Verbindung_Server) Netzwerk_Modus_Setzen(Netzmodus::Allein);
    return Verbindung_Server;
}

void SocketTools_Warten_Hook_Setzen(int ms) { warten_ms.store(ms > 0 ? ms : SOCKETTOOLS_WARTEN_MS); }

int SocketTools_Offen() { return arbeiter().offen.load(); }

SocketTools_Zaehler SocketTools_Zaehler_Lesen() { return {abgelaufen.load(), meiste_gleichzeitig.load()}; }

void SocketTools_Zaehler_Loeschen()
{
    abgelaufen.store(0);
    meiste_gleichzeitig.store(0);
}
