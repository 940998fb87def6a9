// The data editor's windows over its lists: a player's special attributes, a player's
// face composed from parts, and a club's crest, shirts, names and stadium.
#pragma once

// The attribute window of the player (the club is the one the editor shows: the
// transfer market's pool or a club); the place arguments are not used.
void Editor_Attribute_Oeffnen(int spieler, int x, int y, int team);
// The face editor of the player (modal).
void Gesichtseditor_Oeffnen(int spieler);
// The club's appearance window (modal); nothing while the face editor is open.
void Vereinseditor_Oeffnen(int team);
