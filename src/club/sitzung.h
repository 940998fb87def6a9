// The session's current team: on a server the team of the client whose request is
// being served, on a client its own club; the record accessors' write guards compare
// with it. Beside it the server's own current team. The club's records are the lowest
// floor that reads it; network play sets it around a request and at the start. And
// whether the game has started, which the club's save block holds.
#pragma once

#include <cstdint>
#include <vector>

struct Internet_Sitzung_Struct {
    int aktuelles_team = -1;
    int server_team = -1;
    // The peer slot whose request is being served (-1 outside a request). Server
    // routines that bind a connection trust this, never a key the client sends.
    int anfragender_peer = -1;
};
extern Internet_Sitzung_Struct Internet_Sitzung;

// On a client, a club other than its own: one it may read but never change (its records
// there are the server's copy). False on a server and on a single computer.
bool Sitzung_Fremder_Verein(int team);

// Whether the game has started (the start screen done, or a game loaded): 1 or 0. It is
// saved as one byte with the teams; the start screen and the game-state loop set it.
int Spielstart_Ist_Spiel_Gestartet();
void Spielstart_Set_Spiel_Gestartet(int gestartet);

// What a network club's turn holds on the server until it ends (data only; network play
// keeps one per club, the server's check of the records its client sends back fills and
// reads it, the turn's end clears it): its payments in the training category, each with
// the camps whose fee it is (bit l: camp l; 0 a session's fee), and the players whose
// star, begun without points, a block set to 0 without a session.
struct Zug_Zahlung {
    int betrag;
    uint32_t lager;
};
struct Verein_Zug {
    std::vector<Zug_Zahlung> kasse;
    std::vector<int> stern_begonnen;
};

// On a server, who plays in which peer slot and where a network club's turn stands:
// network play keeps it and registers these (Sitzung_Netz_Setzen); the club and the day's
// matches ask through them. An operation not set knows no binding and no taken turn: no
// slot plays a club, no club's turn is taken, and a binding or a turn taken goes nowhere.
struct Sitzung_Netz_Rueckrufe {
    // The club the client in a peer slot bound, -1 none.
    int (*slot_verein)(int slot) = nullptr;
    // The client in a peer slot plays the club from now on.
    void (*slot_binden)(int slot, int team) = nullptr;
    // Whether a client has played the club since it took it; and its change.
    bool (*verein_gespielt)(int team) = nullptr;
    void (*gespielt_setzen)(int team, bool gespielt) = nullptr;
    // Whether the server took the club's turn today; taking it; every club's given back
    // (the day's end).
    bool (*zug_abgenommen)(int team) = nullptr;
    void (*zug_abnehmen)(int team) = nullptr;
    void (*zuege_zurueckgeben)() = nullptr;
    // The club's record of its turn; nullptr for no club. Not set: no club has one, and a
    // turn's payments go nowhere.
    Verein_Zug* (*verein_zug)(int team) = nullptr;
};
void Sitzung_Netz_Setzen(const Sitzung_Netz_Rueckrufe& rueckrufe);
int Sitzung_Netz_Slot_Verein(int slot);
void Sitzung_Netz_Slot_Binden(int slot, int team);
bool Sitzung_Netz_Verein_Gespielt(int team);
void Sitzung_Netz_Gespielt_Setzen(int team, bool gespielt);
bool Sitzung_Netz_Zug_Abgenommen(int team);
void Sitzung_Netz_Zug_Abnehmen(int team);
void Sitzung_Netz_Zuege_Zurueckgeben();
Verein_Zug* Sitzung_Netz_Verein_Zug(int team);

// A network club's online flag (its client plays it now) and ready flag (its client ended
// the turn and waits for the match) are set and cleared only here, whoever changes them;
// they stay in the team record (the save keeps them) and are read there. No club, or team
// arrays not there: nothing.
void Sitzung_Netz_Online_Setzen(int team, bool online);
void Sitzung_Netz_Bereit_Setzen(int team, bool bereit);
