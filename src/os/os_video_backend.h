// Internal: the table every display backend fills.
#pragma once
#include "os/os_video.h"

struct Os_Video_Backend {
    const char* name;
    bool (*open)(const char* title_utf8, int width, int height, bool fullscreen);
    void (*close)();
    Os_Video_Display_Result (*display_open)(int width, int height);
    void (*display_close)();
    // 0 or an error code; a lost surface is restored before locking.
    int (*lock)(void** pixels, int* pitch_bytes);
    int (*unlock)();
    // Translates the next native event; extra events (the character a key
    // posts) go through Os_Video_Post.
    bool (*poll)(Os_Event* ev);
    bool (*wait)(Os_Event* ev);
    // Shows a whole frame of the display's size (5-6-5, rows of its width) from the
    // caller's memory, like lock, a copy and unlock; nullptr where the backend has no
    // cheaper way.
    int (*zeigen)(const uint16_t* pixels);
};

extern const Os_Video_Backend os_video_null_backend;
// The null display's surface as last written (its memory outlives the unlock), and
// its row pitch in bytes (0: rows of the display's width); nullptr while closed.
const uint16_t* os_video_null_surface(int* pitch_bytes);
extern const Os_Video_Backend os_video_sdl_backend;
