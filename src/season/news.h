// News and the options store.
#pragma once

// The options store: mode 0 reads, mode 1 writes. Codes 0..29 are the option
// words, 40..43 the active human club's manager options (42 music, 43 sound
// effects). Without an active club the value argument comes back.
int News_Optionen(int code, int mode, int value);

// Tests stand in for the options store; nullptr restores it.
using News_Optionen_Fn = int (*)(int code, int mode, int value);
void News_Optionen_Set_Hook(News_Optionen_Fn fn);

// A news item from a printf-style format. Sender -1 is the game; recipients -1 and
// -1 address every manager; a given data block (40 bytes) is stored with the news.
void News_Neu(int sender, int empfaenger, int empfaenger_2, int flags, const void* daten, const char* format, ...)
    __attribute__((format(printf, 6, 7)));
// Tests watch the news that are made; nullptr removes the hook.
using News_Neu_Fn = void (*)(int sender, int empfaenger, int empfaenger_2, int flags, const void* daten,
                             const char* text);
void News_Neu_Set_Hook(News_Neu_Fn fn);

// The stadium-model, sponsor and game keys of the global parameters file; true
// when the key was one of them.
bool News_Global_Cfg_Befehl(const char* key);

// In a network game: tells every other human club that the active manager ended his turn.
void News_Zug_Beendet();
// Deletes, for every recipient, the news whose data block holds the key in its first
// field and the value in the given field (12, 4, player: pending contract offers).
void News_Loesche_Nach_Daten(int schluessel, int feld, int wert);
// Tests watch the deletions; nullptr removes the hook.
using News_Loesche_Fn = void (*)(int schluessel, int feld, int wert);
void News_Loesche_Set_Hook(News_Loesche_Fn fn);

// The news store: set up for a new game, freed at the exit.
void News_Init();
void News_Free();
// Shows the club's next unread news; true when the frame was spent on one.
int News_Zeige_Neue(int team);
// The first news of the club whose flags have a bit of the wanted ones and none of the
// excluded ones (0: no condition); -1 when none.
int News_Finde(int team, int maske, int gewollt, int ausgeschlossen);
