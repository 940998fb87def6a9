// Internal: the table every sound backend fills.
#pragma once
#include "os/os_audio.h"

// Entries are called without a null check, so each must be filled. Handles arrive above 0 and
// channels from 0 up; upper bounds and whether the channel still holds that sound are the
// backend's to check.
struct Os_Audio_Backend {
    const char* name;
    bool (*open)(int rate, int channels);
    void (*close)();
    int (*sample_load)(const void* data, size_t size);
    int (*stream_open)(const char* path);
    void (*sound_free)(int sound);
    int (*play)(int sound, bool loop);
    void (*stop)(int sound, int channel);
    bool (*set_volume)(int sound, int channel, int volume);
    bool (*set_pan)(int sound, int channel, int pan);
    void (*set_paused)(int sound, int channel, bool paused);
};

extern const Os_Audio_Backend os_audio_null_backend;
extern const Os_Audio_Backend os_audio_sdl_backend;
