// Sound, music and sound effects. The lower layer (W32_Sound_) keeps 64 sound
// slots over the mixer of src/os; the upper layer (Sound_) is the game's policy for
// the looping background music and the menu sound effects.
#pragma once
#include <cstddef>
#include <cstdint>

constexpr int W32_SOUND_SLOTS = 64;
constexpr int W32_SOUND_SAMPLE = 2001;
constexpr int W32_SOUND_STREAM = 2002;

// A free slot is all zero. Callers keep a pointer to their slot as the handle.
struct W32_Sound_Slot {
    int kind;        // 0 none, 2001 sample, 2002 stream
    uint8_t in_use;
    uint8_t paused;
    uint8_t loop;
    int sample;      // mixer sound of a sample, 0 when none
    int stream;      // mixer sound of a stream, 0 when none
    int channel;     // mixer channel of the last play, -1 when none
    uint8_t volume;  // 0..255
    uint8_t pan;     // 0..255, 128 the middle
};

int W32_Sound_Init();
void W32_Sound_Close();
W32_Sound_Slot* W32_Sound_Get_Slot();
void W32_Sound_Clear_Slot(W32_Sound_Slot* slot);
int W32_Sound_Clamp(int value);

W32_Sound_Slot* W32_Sound_Sample_Load(const void* data, size_t size);
void W32_Sound_Sample_Play(W32_Sound_Slot* slot, int volume, int pan, int loop);
void W32_Sound_Sample_Stop(W32_Sound_Slot* slot);
// Returns the slot, cleared (NULL or a slot of another kind comes back unchanged).
W32_Sound_Slot* W32_Sound_Sample_Free(W32_Sound_Slot* slot);

W32_Sound_Slot* W32_Sound_Stream_Play(const char* path, int volume, int pan);
void W32_Sound_Stream_Pause(W32_Sound_Slot* slot);
void W32_Sound_Stream_Resume(W32_Sound_Slot* slot);
void W32_Sound_Stream_Close(W32_Sound_Slot* slot);

void W32_Sound_Set_Volume(W32_Sound_Slot* slot, int volume);
void W32_Sound_Set_Pan(W32_Sound_Slot* slot, int pan);

// Focus loss and gain of the window.
void W32_Sound_Pause_All();
void W32_Sound_Resume_All();
void W32_Sound_Free_Samples();

// The background music.
void Sound_Musik_Start();
void Sound_Musik_Weiter();
void Sound_Musik_Pause();
void Sound_Musik_Lautstaerke(int volume);
void Sound_Musik_Stop();
void Sound_Musik_Sperren(int on);
// The control step: the game-state loop runs it every 500 ms.
void Sound_Musik_Frame();

// The menu sound effects: entry n of the menu sound resource file.
constexpr int SOUND_EFFEKTE = 10;
int Sound_Effekt_Start(int n, int exclusive);
void Sound_Effekt_Stop(int entry);
void Sound_Effekte_Stop();
void Sound_Effekt_Lautstaerke(int volume);
int Sound_Effekt_Allein(int n, int exclusive);
int Sound_Effekt_Allein_Laut(int n, int exclusive, int volume);

