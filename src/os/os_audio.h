// The sound facility: a mixer of sounds on numbered channels. Samples come from
// memory, streams from files; both play on channels with volume and pan 0..255.
// An SDL_mixer backend and a silent null backend that keeps the same bookkeeping.
#pragma once
#include <cstddef>

struct Os_Audio_Backend;

// Opens the mixer at the given rate with the given number of channels. Chooses the
// null backend when TESSAROL_VIDEO=null; false when no sound device can be opened.
bool Os_Audio_Open(int rate, int channels);
void Os_Audio_Close();

// Sounds: a handle > 0, 0 on failure. A sample is decoded from a copy of the
// bytes (WAV or anything the mixer reads), so the caller may free them.
int Os_Audio_Sample_Load(const void* data, size_t size);
// A stream is read from a file; it loops when played.
int Os_Audio_Stream_Open(const char* path);
void Os_Audio_Sound_Free(int sound);

// Plays a sound on a free channel; the channel (>= 0), or -1 when none is free.
int Os_Audio_Play(int sound, bool loop);
// Channel operations name the sound too: a channel that has since been taken by
// another sound is left alone. Volume and pan answer whether the mixer took them.
void Os_Audio_Stop(int sound, int channel);
bool Os_Audio_Set_Volume(int sound, int channel, int volume);
bool Os_Audio_Set_Pan(int sound, int channel, int pan);
void Os_Audio_Set_Paused(int sound, int channel, bool paused);
