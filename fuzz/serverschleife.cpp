// A peer's whole blocks as the server's frame takes them, with a match of the peer's club
// running: a block that starts with the minute signal's marker is answered by the
// lock-step (the signal checked, merged into the match, the server's state sent back);
// any other block is a packed remote call, unpacked, laid out and run for the club the
// connection bound. A block may also go the other way, taken by a client as its
// server's minute signal. Between the blocks the match runs on for a few frames, so
// that merged commands are carried out.
//
// The input: a byte choosing the bound club (the home club or none), then blocks of
// [kind (1 byte), length (2 bytes), bytes]. Kind bit 0: the client's side; bits 1-3:
// the frames run afterwards.
#include "net/netzmanager.h"
#include "ziel.h"
#include "spiel.h"
#include "anpfiff.h"

#include "club/aufstellung.h"
#include "club/teamdaten.h"
#include "match/netzspiel.h"
#include "net/internet.h"
#include "net/net.h"
#include "net/netzspiel.h"
#include "transport/socket.h"
#include "transport/verbindung.h"
#include "platform/rle.h"
#include "platform/w32_memory.h"

#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>

namespace {

constexpr int KADER = 18;
constexpr int HEIM = 1, GAST = 2;

int handle = 0;
int gegenueber = -1; // the peer's end of the socket pair
Fuzz_Spielbild bild;

// The match of the two clubs at its kick-off, the home club played from a client.
bool bauen()
{
    Fuzz_Spiel_Auf(true, KADER);
    for (int t = 1; t < FUZZ_TEAMS; ++t) Team_Init_Computerteam(t);
    Team_Alle_Aufstellungen_Bauen();
    Team_Wert(TEAM_FLAGS, HEIM, TEAM_FLAG_NETZ_AKTIV, SET_FLAG);
    handle = Fuzz_Anpfiff(HEIM, GAST);
    return Spielfeld_Erzeugen(handle, 0, 0, 20000, HEIM, 1) != 0;
}

bool auf()
{
    if (!Fuzz_Spiel_Bereit(bild, bauen, Fuzz_Spiel_Ab)) return false;
    Netzwerk_Modus_Setzen(Netzmodus::Server);
    return true;
}

void trennen()
{
    if (Verbindung_Peer[0].in_use || Verbindung_Peer[0].verbindung) Verbindung_Server_Client_Entfernen(0);
    if (gegenueber >= 0) ::close(gegenueber);
    gegenueber = -1;
}

void ab()
{
    trennen();
    Netzwerk_Modus_Setzen(Netzmodus::Allein);
    Internet_Sitzung.aktuelles_team = -1;
    Fuzz_Spiel_Zurueck(bild);
}

// A peer on slot 0 bound to the club; false when the layer has no room.
bool verbinden(int team)
{
    trennen();
    if (!Netzwerk_Init()) return false;
    int paar[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, paar) != 0) return false;
    gegenueber = paar[1];
    Socket_Info* s = Socket_Init_Get_Socket_Info();
    if (!s) {
        ::close(paar[0]);
        return false;
    }
    s->sock = paar[0];
    if (!Verbindung_Annehmen(s) || !Verbindung_Peer[0].in_use) return false;
    Verbindung_Peer_Verein_Setzen(0, team);
    return true;
}

// Reads and drops what the server answered, so that its answers never fill the socket.
void abholen()
{
    uint8_t sink[8192];
    while (gegenueber >= 0 && ::recv(gegenueber, sink, sizeof sink, MSG_DONTWAIT) > 0) {
    }
}

// The bytes as the connection layer hands over a frame's payload: a block of its own.
void* block_aus(const Fuzz_Bytes& b)
{
    void* block = W32_Memory_H_Alloc(b.size() ? b.size() : 1, nullptr);
    if (block && !b.empty()) std::memcpy(block, b.data(), b.size());
    return block;
}

// What the server's frame does with a block a peer sent.
void server_nimmt(const Fuzz_Bytes& b)
{
    void* block = block_aus(b);
    if (!block) return;
    const int laenge = static_cast<int>(b.size());
    uint32_t erstes = 0;
    if (laenge >= 4) std::memcpy(&erstes, block, 4);
    if (laenge >= 4 && erstes == SIGNAL_MARKER) Netzspiel_Server_Signal_Beantworten(0, block, laenge);
    else Internet_Server_Antwort(0, block, laenge);
    W32_Memory_H_Free(block);
    abholen();
}

// What a client does with its server's minute signal.
void client_nimmt(const Fuzz_Bytes& b)
{
    void* block = block_aus(b);
    if (!block) return;
    Netzwerk_Modus_Setzen(Netzmodus::Client);
    Internet_Sitzung.aktuelles_team = HEIM;
    W32_Memory_H_Free(Netzspiel_Client_Signal_Empfangen(block, static_cast<int>(b.size())));
    Internet_Sitzung.aktuelles_team = -1;
    Netzwerk_Modus_Setzen(Netzmodus::Server);
}

int lauf(const uint8_t* daten, size_t groesse)
{
    Fuzz_Eingabe e(daten, groesse);
    const int team = (e.byte() & 1) ? HEIM : -1;
    if (!auf() || !verbinden(team)) {
        ab();
        return 0;
    }
    // Taken when the server kept the peer after every block it was handed.
    int beantwortet = 0, getrennt = 0;
    uint32_t jetzt = 1000;
    while (!e.leer()) {
        const uint8_t art = e.byte();
        const uint32_t laenge = e.byte() | static_cast<uint32_t>(e.byte()) << 8;
        const Fuzz_Bytes b = e.bytes(laenge);
        if (art & 1) {
            client_nimmt(b);
        } else {
            // A peer the server dropped comes back.
            if (!Verbindung_Peer[0].in_use && !verbinden(team)) break;
            server_nimmt(b);
            ++(Verbindung_Peer[0].in_use ? beantwortet : getrennt);
        }
        Fuzz_Frames(handle, ((art >> 1) & 7) * 4, jetzt);
    }
    ab();
    return beantwortet > 0 && getrennt == 0 ? 1 : 0;
}

void block_dazu(Fuzz_Bytes& eingabe, uint8_t art, const uint8_t* b, size_t n)
{
    eingabe.push_back(art);
    eingabe.push_back(static_cast<uint8_t>(n));
    eingabe.push_back(static_cast<uint8_t>(n >> 8));
    eingabe.insert(eingabe.end(), b, b + n);
}

// The home club's minute signal as its client sends it at the match's current minute.
Fuzz_Bytes signal()
{
    Spielfeld_Netz_Signal s{};
    const Spielfeld_Daten* d = Spielfeld_Suchen(handle);
    if (!d) return {};
    s.marker = SPIELFELD_NETZ_MARKER;
    s.typ = SPIELFELD_NETZ_SIGNAL_TYP;
    s.team = HEIM;
    for (int seite = 0; seite < 2; ++seite) {
        s.netz_minute[seite] = d->minute + 2;
        s.netz_halbzeit[seite] = d->netz_halbzeit[seite];
        s.minute_alt[seite] = d->minute - 2;
    }
    std::memcpy(s.befehle, d->befehle, sizeof s.befehle);
    const auto* p = reinterpret_cast<const uint8_t*>(&s);
    return Fuzz_Bytes(p, p + sizeof s);
}

// A remote call of the home club's client: its bank figures (a variable output), packed
// as the client sends it.
Fuzz_Bytes anfrage()
{
    std::vector<uint8_t> block;
    void* var = nullptr;
    int32_t z[5] = {};
    Internet_Wert w[3];
    w[0].zeiger = &var;
    w[1].zeiger = z;
    w[2].zahl = HEIM;
    if (!Internet_Client_Block_Bauen(1025, std::max<int>(Team_Globale.aktives_team, 0), "iC<=0C<20i", w, 3, block)) return {};
    Fuzz_Bytes gepackt(static_cast<size_t>(Util_RLE_Max_Packed(block.size())));
    gepackt.resize(Util_RLE_Pack(block.data(), gepackt.data(), static_cast<uint32_t>(block.size())));
    return gepackt;
}

// Bound and unbound: a call, the signal, the signal once more after the match ran on,
// and the signal as the client takes it back.
std::vector<Fuzz_Bytes> saat()
{
    std::vector<Fuzz_Bytes> s;
    if (auf()) {
        const Fuzz_Bytes a = anfrage(), sig = signal();
        for (uint8_t gebunden : {1, 0}) {
            Fuzz_Bytes b{gebunden};
            block_dazu(b, 0, a.data(), a.size());
            block_dazu(b, 2 << 1, sig.data(), sig.size());
            block_dazu(b, 0, sig.data(), sig.size());
            block_dazu(b, 1, sig.data(), sig.size());
            s.push_back(b);
        }
    }
    ab();
    return s;
}

} // namespace

FUZZ_ZIEL(serverschleife, lauf, saat)
