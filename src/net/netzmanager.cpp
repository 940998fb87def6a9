#include "net/netzmanager.h"

#include "club/sitzung.h"
#include "transport/verbindung.h"

#include <array>

namespace {

// One human club of a network game, in the peer slot its client holds: the connection
// the binding was made on (another one in the slot has bound nothing) and the club.
struct Netz_Verein {
    const Verbindung_Daten* verbindung = nullptr;
    int team = -1;
};
std::array<Netz_Verein, VERBINDUNG_PEER_ANZAHL> vereine;

bool slot_ok(int slot) { return slot >= 0 && slot < VERBINDUNG_PEER_ANZAHL; }

} // namespace

int Verbindung_Peer_Verein(int slot)
{
    if (!slot_ok(slot)) return -1;
    const Verbindung_Peer_Struct& p = Verbindung_Peer[slot];
    const Netz_Verein& v = vereine[static_cast<size_t>(slot)];
    return p.in_use && v.verbindung == p.verbindung ? v.team : -1;
}

void Verbindung_Peer_Verein_Setzen(int slot, int team)
{
    if (!slot_ok(slot)) return;
    vereine[static_cast<size_t>(slot)] = {Verbindung_Peer[slot].verbindung, team < 0 ? -1 : team};
}

int Verbindung_Peer_Verein_Loesen(int slot)
{
    const int team = Verbindung_Peer_Verein(slot);
    if (slot_ok(slot)) vereine[static_cast<size_t>(slot)] = Netz_Verein{};
    return team;
}

void Netzmanager_Anmelden()
{
    Sitzung_Netz_Rueckrufe r;
    r.slot_verein = Verbindung_Peer_Verein;
    r.slot_binden = Verbindung_Peer_Verein_Setzen;
    Sitzung_Netz_Setzen(r);
}

void Verbindung_Peer_Vereine_Vergessen() { vereine = {}; }
