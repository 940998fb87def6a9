// A game server in a process of its own on a free port of the loopback, for the tests in
// which this process is a whole client: the child keeps the world as it was at the fork,
// offers its club (1 unless set) to its client and answers as the game's frame does until
// the client has come and gone (at most 20 s).
#pragma once
#include "club/team.h"
#include "club/teamdaten.h"
#include "net/internet.h"
#include "netz_welt.h"

#include <sys/wait.h>

#include <chrono>
#include <functional>

struct Loopback_Server {
    int port = 0;
    pid_t kind = -1;
    int verein = 1;

    Loopback_Server() = default;
    Loopback_Server(const Loopback_Server&) = delete;
    Loopback_Server& operator=(const Loopback_Server&) = delete;
    ~Loopback_Server()
    {
        if (kind > 0) beenden();
    }

    // Forks the server; false when there is no child. The child exits with 0 when its
    // client came and went and `pruefen` then holds for its world (what the client wrote
    // must be the server's), 4 when not, 3 when it could not listen.
    bool starten(const std::function<bool()>& pruefen = [] { return true; })
    {
        port = freier_game_port();
        kind = ::fork();
        if (kind != 0) return kind > 0;
        Netzwerk_Modus_Setzen(Netzmodus::Server);
        // Its game stands, whatever an earlier test of this process left: it takes clients.
        Verbindung_Beitritte_Erlauben(true);
        Team_Struktur_Array[verein].flags |= TEAM_FLAG_NETZ_USER;
        Verbindung_Listen = Verbindung_Oeffnen(VERBINDUNG_SERVER, port, LOOPBACK);
        if (!Verbindung_Listen) ::_exit(3);
        bool gesehen = false;
        const auto ende = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (std::chrono::steady_clock::now() < ende) {
            netz_server_runde();
            const int n = netz_peers_belegt();
            if (n > 0) gesehen = true;
            if (gesehen && n == 0) break;
            ::usleep(200);
        }
        ::_exit(gesehen && pruefen() ? 0 : 4);
    }

    // This process as the server's client, bound to the club as the manager "Gast"; true
    // when the server took the binding.
    bool verbinden()
    {
        Netzwerk_Modus_Setzen(Netzmodus::Client);
        Verbindung_Server = nullptr;
        if (!bis([&] { return (Verbindung_Server = Verbindung_Oeffnen(VERBINDUNG_CLIENT, port, LOOPBACK)) != nullptr; },
                 [] { ::usleep(20000); }))
            return false;
        Team_Globale.aktives_team = verein;
        Internet_Sitzung.aktuelles_team = verein;
        Team_Internet_Client_Set_User_Active(0, verein, "Gast", 2);
        return Internet_Client_Letzter_Aufruf_Ok() != 0;
    }

    // Closes the client's connection and waits for the server: its exit code, -1 when it
    // did not end by itself.
    int beenden()
    {
        if (Verbindung_Server) Verbindung_Schliessen(Verbindung_Server);
        Verbindung_Server = nullptr;
        if (kind <= 0) return -1;
        int status = 0;
        const pid_t k = ::waitpid(kind, &status, 0);
        kind = -1;
        return k > 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
};
