/*
 * Passes sound calls on to one backend table, picked at open and kept until close. While none is
 * open, loads answer 0, plays -1 and volume or pan false, so the game can run on without sound.
 * Null data, handles below 1 and negative channels are stopped here.
 */
#include "os/os_audio.h"
#include "os/os_audio_test.h"

#include "os/os_audio_backend.h"

#include <cstdlib>
#include <cstring>

namespace {
const Os_Audio_Backend* backend = nullptr;
// Outranks the environment's choice, but only at the next open; a running backend is not swapped.
const Os_Audio_Backend* test_backend = nullptr;
} // namespace

bool Os_Audio_Open(int rate, int channels)
{
    // A second open keeps the running mixer and ignores the new rate and channels.
    if (backend) return true;
    const Os_Audio_Backend* choice = &os_audio_sdl_backend;
    const char* video = std::getenv("TESSAROL_VIDEO");
    if (video && std::strcmp(video, "null") == 0) choice = &os_audio_null_backend;
    if (test_backend) choice = test_backend;
    // The backend is stored only after it opened, so a failed open can be tried again.
    if (!choice->open(rate, channels)) return false;
    backend = choice;
    return true;
}

void Os_Audio_Close()
{
    if (!backend) return;
    backend->close();
    backend = nullptr;
}


int Os_Audio_Sample_Load(const void* data, size_t size)
{
    if (!backend || !data || size == 0) return 0;
    return backend->sample_load(data, size);
}

int Os_Audio_Stream_Open(const char* path)
{
    if (!backend || !path) return 0;
    return backend->stream_open(path);
}

void Os_Audio_Sound_Free(int sound)
{
    if (backend && sound > 0) backend->sound_free(sound);
}

int Os_Audio_Play(int sound, bool loop)
{
    // A failed load's 0 ends here as -1, which the channel calls then ignore.
    if (!backend || sound <= 0) return -1;
    return backend->play(sound, loop);
}

void Os_Audio_Stop(int sound, int channel)
{
    if (backend && sound > 0 && channel >= 0) backend->stop(sound, channel);
}

bool Os_Audio_Set_Volume(int sound, int channel, int volume)
{
    if (!backend || sound <= 0 || channel < 0) return false;
    return backend->set_volume(sound, channel, volume);
}

bool Os_Audio_Set_Pan(int sound, int channel, int pan)
{
    if (!backend || sound <= 0 || channel < 0) return false;
    return backend->set_pan(sound, channel, pan);
}

void Os_Audio_Set_Paused(int sound, int channel, bool paused)
{
    if (backend && sound > 0 && channel >= 0) backend->set_paused(sound, channel, paused);
}

void Os_Audio_Set_Backend(const Os_Audio_Backend* b) { test_backend = b; }
