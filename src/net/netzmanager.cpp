#include "net/netzmanager.h"
#include "net/netzmanager_test.h"

#include "club/sitzung.h"
#include "club/team.h"
#include "os/os_clock.h"
#include "transport/verbindung.h"

#include <array>

namespace {

// One club a client of a network game took: the peer slot its client holds (-1 none) and
// the connection it bound the club on (another one in the slot has bound nothing), and
// whether it has played the club since it took it (then the club stays its own); whether
// the server took its turn today; what the day waited for it; and what its client did
// last, counted for the binding it holds (`taetig`: since that binding the client has done
// something, the record is its); and what its turn paid and began, until the turn ends.
struct Netz_Verein {
    int slot = -1;
    const Verbindung_Daten* verbindung = nullptr;
    bool gespielt = false;
    bool abgenommen = false;
    Netz_Wartezeit warten;
    bool taetig = false;
    Netz_Taetigkeit taetigkeit;
    Verein_Zug zug;
};
std::array<Netz_Verein, TEAM_MAX_ANZAHL> vereine;

// Per peer slot the club whose record holds it, -1 none.
std::array<int, VERBINDUNG_PEER_ANZAHL> keine_vereine()
{
    std::array<int, VERBINDUNG_PEER_ANZAHL> a;
    a.fill(-1);
    return a;
}
std::array<int, VERBINDUNG_PEER_ANZAHL> slot_verein = keine_vereine();

bool slot_ok(int slot) { return slot >= 0 && slot < VERBINDUNG_PEER_ANZAHL; }
bool team_ok(int team) { return team >= 0 && team < TEAM_MAX_ANZAHL; }

Netz_Verein& verein(int team) { return vereine[static_cast<size_t>(team)]; }

// The club's binding is dropped, and with it what its client did on it.
void binden_loesen(int team)
{
    Netz_Verein& v = verein(team);
    if (slot_ok(v.slot) && slot_verein[static_cast<size_t>(v.slot)] == team) slot_verein[static_cast<size_t>(v.slot)] = -1;
    v.slot = -1;
    v.verbindung = nullptr;
    v.taetig = false;
}

} // namespace

int Verbindung_Peer_Verein(int slot)
{
    if (!slot_ok(slot) || !Verbindung_Peer[slot].in_use) return -1;
    const int team = slot_verein[static_cast<size_t>(slot)];
    if (!team_ok(team)) return -1;
    const Netz_Verein& v = verein(team);
    return v.slot == slot && v.verbindung == Verbindung_Peer[slot].verbindung ? team : -1;
}

void Verbindung_Peer_Verein_Setzen(int slot, int team)
{
    if (!slot_ok(slot)) return;
    const int alt = slot_verein[static_cast<size_t>(slot)];
    if (team_ok(alt) && alt != team) binden_loesen(alt);
    if (!team_ok(team)) return;
    Netz_Verein& v = verein(team);
    const Verbindung_Daten* verbindung = Verbindung_Peer[slot].verbindung;
    // The same binding again changes nothing; another one starts what its client did afresh.
    if (v.slot == slot && v.verbindung == verbindung) return;
    binden_loesen(team);
    v.slot = slot;
    v.verbindung = verbindung;
    slot_verein[static_cast<size_t>(slot)] = team;
}

int Verbindung_Peer_Verein_Loesen(int slot)
{
    const int team = Verbindung_Peer_Verein(slot);
    if (slot_ok(slot) && team_ok(slot_verein[static_cast<size_t>(slot)])) binden_loesen(slot_verein[static_cast<size_t>(slot)]);
    return team;
}

bool Netz_Verein_Gespielt(int team) { return team_ok(team) && verein(team).gespielt; }

void Netz_Verein_Gespielt_Setzen(int team, bool gespielt)
{
    if (team_ok(team)) verein(team).gespielt = gespielt;
}

bool Netz_Verein_Zug_Abgenommen(int team) { return team_ok(team) && verein(team).abgenommen; }

void Netz_Verein_Zug_Abnehmen(int team)
{
    if (team_ok(team)) verein(team).abgenommen = true;
}

void Netz_Vereine_Zuege_Zurueckgeben()
{
    for (Netz_Verein& v : vereine) v.abgenommen = false;
}

Verein_Zug* Netz_Verein_Zug(int team) { return team_ok(team) ? &verein(team).zug : nullptr; }

Netz_Wartezeit* Netz_Verein_Wartezeit(int team) { return team_ok(team) ? &verein(team).warten : nullptr; }

void Netz_Wartezeiten_Vergessen()
{
    for (Netz_Verein& v : vereine) v.warten = {};
}

void Netz_Wartezeiten_Anderer_Tage_Vergessen(int tag)
{
    for (Netz_Verein& v : vereine)
        if (v.warten.gefuehrt && v.warten.tag != tag) v.warten = {};
}

Netz_Taetigkeit* Netz_Verein_Taetigkeit(int slot, int team)
{
    if (!team_ok(team) || Verbindung_Peer_Verein(slot) != team) return nullptr;
    Netz_Verein& v = verein(team);
    if (!v.taetig) {
        v.taetigkeit = {};
        v.taetigkeit.zuletzt = Os_Echtzeit_Millis();
        v.taetig = true;
    }
    return &v.taetigkeit;
}

const Netz_Taetigkeit* Netz_Verein_Taetigkeit_Lesen(int team)
{
    if (!team_ok(team)) return nullptr;
    const Netz_Verein& v = verein(team);
    if (!v.taetig || Verbindung_Peer_Verein(v.slot) != team) return nullptr;
    return &v.taetigkeit;
}

void Netzmanager_Anmelden()
{
    Sitzung_Netz_Rueckrufe r;
    r.slot_verein = Verbindung_Peer_Verein;
    r.slot_binden = Verbindung_Peer_Verein_Setzen;
    r.verein_gespielt = Netz_Verein_Gespielt;
    r.gespielt_setzen = Netz_Verein_Gespielt_Setzen;
    r.zug_abgenommen = Netz_Verein_Zug_Abgenommen;
    r.zug_abnehmen = Netz_Verein_Zug_Abnehmen;
    r.zuege_zurueckgeben = Netz_Vereine_Zuege_Zurueckgeben;
    r.verein_zug = Netz_Verein_Zug;
    Sitzung_Netz_Setzen(r);
}

void Verbindung_Peer_Vereine_Vergessen()
{
    vereine = {};
    slot_verein = keine_vereine();
}

void Netz_Vereine_Taetigkeit_Vergessen()
{
    for (Netz_Verein& v : vereine) v.taetig = false;
}
