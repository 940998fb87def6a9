// On a server, the human clubs of a network game: one record per club a client took, with
// the peer slot its client holds and whether it has played the club. The transport keeps the connections alone; this module answers which club a
// slot's client plays (the transport and the club ask it through what it registers).
#pragma once

// The club the client in a peer slot bound, -1 none (a free slot, one not bound yet, or
// one that holds another connection since).
int Verbindung_Peer_Verein(int slot);
// The client in the slot plays the club from now on (-1: none).
void Verbindung_Peer_Verein_Setzen(int slot, int team);
// The slot's peer is gone: its binding is dropped; the club it played, -1 none.
int Verbindung_Peer_Verein_Loesen(int slot);
// Whether a client has played the club since it took it (then nobody else may take it
// without its secret, and it does not give way to a newcomer).
bool Netz_Verein_Gespielt(int team);
void Netz_Verein_Gespielt_Setzen(int team, bool gespielt);
// Registers the questions above with the club's session (Sitzung_Netz_Setzen). Network
// play's start does it; a test that binds clubs without that start calls it.
void Netzmanager_Anmelden();
