// Video playback: up to 8 videos at fixed positions, copied into the frame
// buffer once per frame after the application has drawn it.
#pragma once
#include "platform/res.h"

#include <cstdint>

struct Os_Movie;
struct Rastport;

constexpr int BINK_SLOTS = 8;
// Open flags: a video in the animation container, or in a guarded memory block
// that the slot frees when it is released; any other value names a file.
constexpr int BINK_CONTAINER = 0x804000;
constexpr int BINK_SPEICHER = 0x4004000;

// A free slot is filled with 0xFF bytes (id -1). Callers keep a pointer to their slot.
struct Bink_Slot {
    int id;
    char info[64];
    const void* quelle;     // a file name, a guarded memory block or an entry number
    Res_Eintrag eintrag;    // the container entry of a container video
    int flags;
    Os_Movie* handle;
    uint8_t eigene_flaeche; // asked for an own surface
    Rastport* flaeche;      // the own surface, of the video's size in the screen depth
    int schleifen;          // 0 endless, else how often the video plays
    int schleifen_gespielt; // starts at 1
    int x, y;
    int breite, hoehe;
    int schleifen_start;    // the frame a new loop starts at (1 = first)
    uint8_t gestartet, pausiert, halt_am_ende;
};

// A container entry number passed as the source of Bnk_InitV.
inline const void* Bink_Eintrag(int n) { return reinterpret_cast<const void*>(static_cast<intptr_t>(n)); }

// Called by the display set-up: the copy format follows the depth (15, 16, 24, 32).
int Bink_InitBink(int wert1, int wert2, int wert3, void* sound, int tiefe);
Bink_Slot* Bnk_InitV(const void* quelle, const char* container, int schleifen, int schleifen_start_minus_1, int x,
                     int y, int flags, const char* info, int eigene_flaeche);
// The entry of the animation container as its handle, positioned at the entry;
// a zero descriptor when it cannot be opened.
Res_Eintrag Bink_OpenResource(const char* container, int eintrag);
int Bnk_PlayV(Bink_Slot* slot, int pause);
void Bnk_StopV(Bink_Slot* slot);
int Bnk_GotoV(Bink_Slot* slot, int frame);
int Bnk_GetFrameV(Bink_Slot* slot);
int Bnk_IsPlayingV(Bink_Slot* slot);
int Bink_ReleaseVideo(Bink_Slot* slot);
void Bink_ReleaseAll();
void Bink_ReleaseBink();
void Bink_PauseAll(int pause);
void Bnk_DrawV(Bink_Slot* slot, void* buffer, int bytes_per_row, int height);
// Draws the current frame of every playing video into the frame buffer.
void Bink_DrawAll(uint16_t* frame_buffer, int bytes_per_row, int height);
