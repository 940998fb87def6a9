// The players file ("n_spieler.cfg"): every player record of a new game, read with
// its keywords and completed with drawn values, and written back for the data editor.
#pragma once

// Reads configuration set satz (-1: no file, only the records that exist are
// completed). anzahl_ok (may be NULL) receives whether LETZTER_SPIELER matched the
// count the clubs file implies. False on a client and when set 0 had to stand in.
bool Spieler(int satz, int cache_slot, bool aus_cache, bool* anzahl_ok);
// A new game's reading draws every player's remaining appearances anew; the data
// editor's keeps those the file gives (1..150), so that what it saved comes back. The
// draws are made either way.
void Spieler_Einsaetze_Aus_Datei(bool an);
// Writes the players file of the set from the records; 1 on success. A text that would
// not read back as the records stand is not written, and the file before stays (0).
int Convert_Spieler_Config_Speichern(int satz, const char* infotext);
// The same into the named file.
int Convert_Spieler_Config_Speichern_Nach(const char* pfad, const char* infotext);
// Marks (bit 31 of the face code) every player who has a picture of his own.
void Spieler_Markiere_Gesichter();
