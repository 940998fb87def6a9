// The face of the game's top floor towards the lower folders: what they may call of the
// game-state loop, its turns and its actions.
// Lower folders (the order is os < platform < transport < gfx < menu < club < season <
// match < matchview < net < screens < game) include no other header of this folder; what
// they may call here is declared below, and a new upward call adds its declaration here.
// The top floor's own names begin with Ablauf_, after the game-state loop; the loop's
// entries that the rest of the game has always known by the calendar's name keep it.
#pragma once

// ---- ablauf.cpp
// What the screens and the turn ask of the loop. A load or a save is only recorded (in the
// calendar's save block) and done at the loop's next pass.
enum class Ablauf_Aktion : int {
    Laden = 1,                 // load the slot
    Speichern = 2,             // save into the slot
    // No screen asks for 3, 4 or 5; they stay because the calendar's command set has them
    // and their bytes are saved with the calendar, so a save made while one waits carries it.
    Speichern_Verwerfen = 3,   // a pending save that the key handler drops instead of doing
    Speichern_Verwerfen_Markiert = 4, // the same, and its own mark set: saved, read by nothing
    Marke = 5,                 // the mark the key handler clears
    Zug_Beenden = 6,           // the active manager's turn ends
    Tag_Ohne_Zuege = 7,        // the day runs on without turns
};
// Records the request (a slot of 0..9 for Laden and Speichern); false when the calendar is
// not initialised or the slot is bad.
int Kalender_Aktion(Ablauf_Aktion aktion, int slot);
// Clears the fast-forward flag: a frame in which a watched match stepped.
void Kalender_Schnelllauf_Aus();
// The developer's switch that plays the matches without their graphics.
int Kalender_Ist_Ohne_Spielgrafik();
// A load on the start screen that failed half way left the modules with a part of a
// game: with the next pass everything starts again as the program started, at the new
// game and its start screen, which then shows the message.
void Ablauf_Neu_Beginnen(const char* meldung);
// The headless season run: the game ends by its normal way out once the calendar has
// reached this day number (0: it runs on).
void Ablauf_Set_Letzter_Tag(int tag);
// The turn timer starts anew.
void Kalender_Starte_Zugzeit();
// Why a manager's turn ends: he ended it (the continue button, or on a server a client's
// club passed on because its manager takes his turn on his own copy), on a server a
// client's copy said its manager ended it there (request 1029), the turn clock ran out, on
// a server his copy did nothing new for too long, or it did not take the match that kicked
// off after he ended his turn.
enum class Zugende { Manager, Client, Zugzeit, Stille, Spiel_Nicht_Geholt };
// Every end of a turn goes through here, and settles there what the turn held that must
// not outlast it (the club's payments and begun stars of the turn, Spieler_Rueckgabe_Zug_Ende).
// No turn sends out a side that may not play: when the club's line-up does not stand
// (Aufstellung_Elf_Steht) for a match today, the automatic line-up builds the eleven and the
// manager is told (Aufstellung_Elf_Sichern). A club of this copy's menus then ends its turn
// there (Menue_Manager_Zug_Beenden); on a server a client's club whose client ended its turn
// is ready for today's matches, and one whose turn the server ends plays today without its
// client, and every manager is told. A client's club that the server's menus only pass on
// keeps its turn, its line-up and what the turn paid: its manager plays it on his own copy.
void Ablauf_Zug_Beenden(int team, Zugende grund);
// The network indicator of a client (nothing elsewhere): in the status line while the
// menus run, in the corner while a request waits (1), blinking every 100 ms.
void Kalender_Zeichne_Netzwerk_Anzeige(int warten);
// The progress box in the middle of the screen: the text over a bar filled to the share
// (clamped to 0..100 percent). Nothing without its picture.
void Kalender_Zeichne_Fortschritt(const char* text, int prozent);
