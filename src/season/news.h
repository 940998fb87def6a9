// News and the options store.
#pragma once

// The options store: mode 0 reads, mode 1 writes. Codes 0..29 are the option
// words, 40..43 the active human club's manager options (42 music, 43 sound
// effects). Without an active club the value argument comes back.
int News_Optionen(int code, int mode, int value);

// Tests stand in for the options store; nullptr restores it.
using News_Optionen_Fn = int (*)(int code, int mode, int value);
void News_Optionen_Set_Hook(News_Optionen_Fn fn);
