// The game's side of the remote calls: the server runs a request with the game's handlers
// in the context of the asking peer and its club; the developer's test call.
#include "net/internet.h"
#include "net/internet_test.h"
#include "net/anfragen.h"
#include "net/netzspiel.h"

#include "club/team.h"
#include "club/teamdaten.h"
#include "match/spieltag.h"
#include "platform/msg.h"
#include "platform/w32_memory.h"

#include <algorithm>

namespace {

bool zug_abgenommen(int team) { return Spieltag_Server_Zug_Abgenommen(team) != 0; }

} // namespace

Internet_Status Internet_Server_Block_Ausfuehren(int team, const uint8_t* block, size_t laenge,
                                                 std::vector<uint8_t>& antwort, const Anfrage_Eintrag** gelaufen)
{
    // The records' write guards compare with the session's current team: while the request
    // runs it is the asking club.
    const int gespeichert = Internet_Sitzung.aktuelles_team;
    Internet_Sitzung.aktuelles_team = team;
    const Internet_Status status =
        Internet_Server_Verteilen(Anfrage_Handler_Tabelle, team, block, laenge, antwort, zug_abgenommen, gelaufen);
    Internet_Sitzung.aktuelles_team = gespeichert;
    return status;
}

Internet_Status Internet_Server_Peer_Ausfuehren(int peer, int team, const uint8_t* block, size_t laenge,
                                                std::vector<uint8_t>& antwort)
{
    // The bound club's server routines trust the asking slot, never a key the client sends.
    const int vorher = Internet_Sitzung.anfragender_peer;
    const int zug_vorher = Spieltag_Server_Wartet_Auf(team);
    Internet_Sitzung.anfragender_peer = peer;
    const Anfrage_Eintrag* gelaufen = nullptr;
    const Internet_Status status = Internet_Server_Block_Ausfuehren(team, block, laenge, antwort, &gelaufen);
    Internet_Sitzung.anfragender_peer = vorher;
    // What it counts for the club's turn is its row's: a request refused, broken or of no
    // row counts nothing.
    Netzspiel_Server_Anfrage_Gesehen(peer, team, block, laenge, gelaufen ? gelaufen->taetigkeit : Anfrage_Taetigkeit::KEINE,
                                     Spieltag_Server_Wartet_Auf(team) != zug_vorher);
    return status;
}

int Internet_Server_Antwort(int peer, void* block, int length)
{
    return Internet_Server_Anfrage_Beantworten(peer, block, length, Internet_Server_Peer_Ausfuehren);
}

int Internet_Client_Verein()
{
    Team_Globale.aktives_team = std::max<int32_t>(Team_Globale.aktives_team, 0);
    return Team_Globale.aktives_team;
}

int Internet_Test_Anfrage()
{
    // Nobody answers this id on the server, so the call comes back as it went out.
    char puffer[INTERNET_TEST_LAENGE] = {};
    const int ergebnis = Internet_Aufruf<Anfrage::TEST>(puffer, 99999, 9999, 9);
    Msg_Debug("buffer=%s\n", puffer);
    return ergebnis;
}

int Internet_Test_Erzeuger(void** ausgabe)
{
    if (!ausgabe) return 0;
    auto* b = static_cast<char*>(
        W32_Memory_H_Alloc(INTERNET_TEST_LAENGE, reinterpret_cast<const void*>(&Internet_Test_Erzeuger)));
    *ausgabe = b;
    if (!b) return 0;
    for (int k = 0; k < INTERNET_TEST_LAENGE - 1; ++k) b[k] = static_cast<char>('0' + k % 9);
    b[INTERNET_TEST_LAENGE - 1] = 0;
    return INTERNET_TEST_LAENGE;
}

int Internet_Mitspieler_Belegt(int n)
{
    if (n < 0 || n >= MITSPIELER_ZEILEN) return 0;
    return Mitspieler_Tabelle[n].team != -1 ? 1 : 0;
}
