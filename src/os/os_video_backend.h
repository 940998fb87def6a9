// Internal: the table every display backend fills.
#pragma once
#include "os/os_video.h"

struct Os_Video_Backend {
    const char* name;
    bool (*open)(const char* title_utf8, int width, int height);
    void (*close)();
    bool (*present)(const uint16_t* pixels, int width, int height);
    bool (*poll)(Os_Event* ev);
    bool (*wait)(Os_Event* ev);
    void (*mouse)(int* x, int* y, int* buttons);
};

extern const Os_Video_Backend os_video_null_backend;
extern const Os_Video_Backend os_video_sdl_backend;
