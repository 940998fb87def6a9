#include "net/netzmanager.h"
#include "net/netzmanager_test.h"

#include "club/sitzung.h"
#include "club/team.h"
#include "transport/verbindung.h"

#include <array>

namespace {

// One club a client of a network game took: the peer slot its client holds (-1 none) and
// the connection it bound the club on (another one in the slot has bound nothing), and
// whether it has played the club since it took it (then the club stays its own).
struct Netz_Verein {
    int slot = -1;
    const Verbindung_Daten* verbindung = nullptr;
    bool gespielt = false;
};
std::array<Netz_Verein, TEAM_MAX_ANZAHL> vereine;

bool slot_ok(int slot) { return slot >= 0 && slot < VERBINDUNG_PEER_ANZAHL; }
bool team_ok(int team) { return team >= 0 && team < TEAM_MAX_ANZAHL; }

Netz_Verein& verein(int team) { return vereine[static_cast<size_t>(team)]; }

} // namespace

int Verbindung_Peer_Verein(int slot)
{
    if (!slot_ok(slot) || !Verbindung_Peer[slot].in_use) return -1;
    for (int team = 0; team < TEAM_MAX_ANZAHL; ++team) {
        const Netz_Verein& v = verein(team);
        if (v.slot == slot && v.verbindung == Verbindung_Peer[slot].verbindung) return team;
    }
    return -1;
}

void Verbindung_Peer_Verein_Setzen(int slot, int team)
{
    if (!slot_ok(slot)) return;
    for (Netz_Verein& v : vereine)
        if (v.slot == slot) v = {-1, nullptr, v.gespielt};
    if (team_ok(team)) verein(team) = {slot, Verbindung_Peer[slot].verbindung, verein(team).gespielt};
}

int Verbindung_Peer_Verein_Loesen(int slot)
{
    const int team = Verbindung_Peer_Verein(slot);
    if (slot_ok(slot))
        for (Netz_Verein& v : vereine)
            if (v.slot == slot) v = {-1, nullptr, v.gespielt};
    return team;
}

bool Netz_Verein_Gespielt(int team) { return team_ok(team) && verein(team).gespielt; }

void Netz_Verein_Gespielt_Setzen(int team, bool gespielt)
{
    if (team_ok(team)) verein(team).gespielt = gespielt;
}

void Netzmanager_Anmelden()
{
    Sitzung_Netz_Rueckrufe r;
    r.slot_verein = Verbindung_Peer_Verein;
    r.slot_binden = Verbindung_Peer_Verein_Setzen;
    r.verein_gespielt = Netz_Verein_Gespielt;
    r.gespielt_setzen = Netz_Verein_Gespielt_Setzen;
    Sitzung_Netz_Setzen(r);
}

void Verbindung_Peer_Vereine_Vergessen() { vereine = {}; }
