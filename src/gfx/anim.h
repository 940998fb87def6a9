// Frame animations: a run of consecutive menu pictures played at a position, one
// picture per frame time, once or in a loop. Screens keep their own arrays of slots
// and draw them every frame.
#pragma once
#include <cstddef>
#include <cstdint>

// One animation slot: the screen modules' shared record.
struct Anim_Slot {
    int32_t erstes_bild; // menu picture number of frame 0; -1 when cleared
    int32_t x;
    int32_t y;
    uint8_t aktiv;       // 1 while the animation runs
    int32_t frame;       // current frame, 0-based
    int32_t frames;      // frame count
    int32_t letzter_schritt; // millisecond clock of the last frame change
    int32_t frame_zeit;  // milliseconds per frame
    int32_t schleife;    // 1: start again at the loop frame, else stop
    int32_t schleifen_frame;
};
static_assert(sizeof(Anim_Slot) == 40);
static_assert(offsetof(Anim_Slot, aktiv) == 12);
static_assert(offsetof(Anim_Slot, frame) == 16);
static_assert(offsetof(Anim_Slot, schleifen_frame) == 36);

void Anim_Slots_Leeren(Anim_Slot* slots, int n);
// Starts the first inactive slot; its index, or -1 when all n are running.
int Anim_Starten(Anim_Slot* slots, int n, int x, int y, int erstes_bild, int frames, int frame_zeit, int schleife,
                 int schleifen_frame);
// Draws every running slot's current picture on the menu target with colour key, then
// steps those whose frame time has passed. Frames 0 to frames - 2 are shown.
void Anim_Zeichnen(Anim_Slot* slots, int n);
int Anim_Ist_Aktiv(const Anim_Slot* slots, int i);
int Anim_Get_Frame(const Anim_Slot* slots, int i);
