// Whom the day of a network game waits for: shown to every manager who waits, and on the
// server the end of a network manager's turn that holds the others too long.
#pragma once
#include <cstdint>

// A network manager's turn ends on the server when the turn clock of the options has run
// out for him and this much more: his own copy runs the same clock and ends his turn by
// itself first, unless announcements or a question held it up a little longer than the
// server's.
constexpr uint32_t ABLAUF_NETZ_NACHFRIST_MS = 60 * 1000;
// It ends, whatever the clock, when his copy has done nothing new for this long while the
// day waits for him (wall clock; see Netzspiel_Server_Anfrage_Gesehen): long enough for a
// manager who studies one screen, so short that a machine which only keeps its connection
// alive holds the others a few minutes at most.
constexpr uint32_t ABLAUF_NETZ_STILLE_MS = 5 * 60 * 1000;
// It ends as well when his copy has only looked at records for this long since his turn
// began or since it last changed one of his club's (money moved, a contract, a building, a
// news, the records of his turn): a manager who browses his screens has them for a long
// while, a machine that asks a new record every few seconds holds the others no longer.
constexpr uint32_t ABLAUF_NETZ_NUR_GELESEN_MS = 15 * 60 * 1000;
// A match that kicked off waits this long (wall clock) for a client that ended its turn to
// take it; its copy asks every 400 ms, so only one that never will takes longer.
constexpr uint32_t ABLAUF_NETZ_LADEN_MS = 60 * 1000;

// On a server, once per frame of the game-state loop. In the running day (`tag`): the
// managers the day waits for are its own managers still to take their turn (`lokal`, in
// turn order) and the clients whose started matches wait for the end of their turn or for
// taking their match; the clients are told who they are when they ask. A client's turn
// that the turn clock (counted on the game's clock in the frames of the running day) or his
// silence has ended, or whose match he does not take, the server takes: his club plays
// today without him, and every manager is told. Outside the running day nobody is
// waited for.
void Ablauf_Warten_Pruefen(bool tag, const int* lokal, int anzahl, uint32_t jetzt);
// In a frame in which the day waits for matches and the managers' menus do not run: whom it
// waits for, in a box over the screen (a client asks its server once a second). Nothing
// while a match is shown or nobody is waited for.
void Ablauf_Warten_Zeichnen();
// At the end of every frame of the loop: the box of a frame that did not draw it is gone
// (what came over it is the screen now).
void Ablauf_Warten_Frame_Ende();
// A new game: nothing is waited for, nothing shown.
void Ablauf_Warten_Zuruecksetzen();
