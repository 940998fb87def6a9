// On a server, the human clubs of a network game: for each peer slot the club its client
// bound. The transport keeps the connections alone; this module answers which club a
// slot's client plays (the transport and the club ask it through what it registers).
#pragma once

// The club the client in a peer slot bound, -1 none (a free slot, one not bound yet, or
// one that holds another connection since).
int Verbindung_Peer_Verein(int slot);
// The client in the slot plays the club from now on (-1: none).
void Verbindung_Peer_Verein_Setzen(int slot, int team);
// The slot's peer is gone: its binding is dropped; the club it played, -1 none.
int Verbindung_Peer_Verein_Loesen(int slot);
// Registers the questions above with the club's session (Sitzung_Netz_Setzen). Network
// play's start does it; a test that binds clubs without that start calls it.
void Netzmanager_Anmelden();
// Every binding dropped (a test's fresh peer table).
void Verbindung_Peer_Vereine_Vergessen();
