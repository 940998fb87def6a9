// Null sound: nothing is heard, but sounds and channels are handed out and taken
// back as by a real mixer, so the game's bookkeeping runs the same in headless runs.
#include "os/os_audio_backend.h"

#include <cstdio>
#include <vector>

namespace {

struct Null_Channel {
    int sound = 0;
    bool paused = false;
};

std::vector<bool> sounds;        // index = handle - 1; true while loaded
std::vector<Null_Channel> channels;

bool valid(int sound) { return sound > 0 && sound <= static_cast<int>(sounds.size()) && sounds[sound - 1]; }
bool owned(int sound, int channel)
{
    return valid(sound) && channel >= 0 && channel < static_cast<int>(channels.size()) &&
           channels[channel].sound == sound;
}

int new_sound()
{
    for (size_t i = 0; i < sounds.size(); ++i)
        if (!sounds[i]) {
            sounds[i] = true;
            return static_cast<int>(i) + 1;
        }
    sounds.push_back(true);
    return static_cast<int>(sounds.size());
}

bool null_open(int, int count)
{
    sounds.clear();
    channels.assign(count > 0 ? count : 1, Null_Channel{});
    return true;
}

void null_close()
{
    sounds.clear();
    channels.clear();
}

int null_sample_load(const void*, size_t) { return new_sound(); }

int null_stream_open(const char* path)
{
    // A stream that a real mixer could not open must fail here too.
    std::FILE* f = std::fopen(path, "rb");
    if (!f) return 0;
    std::fclose(f);
    return new_sound();
}

void null_sound_free(int sound)
{
    if (!valid(sound)) return;
    for (auto& c : channels)
        if (c.sound == sound) c = Null_Channel{};
    sounds[sound - 1] = false;
}

int null_play(int sound, bool)
{
    if (!valid(sound)) return -1;
    for (size_t i = 0; i < channels.size(); ++i)
        if (channels[i].sound == 0) {
            channels[i] = Null_Channel{sound, false};
            return static_cast<int>(i);
        }
    return -1;
}

void null_stop(int sound, int channel)
{
    if (owned(sound, channel)) channels[channel] = Null_Channel{};
}

bool null_set_volume(int sound, int channel, int) { return owned(sound, channel); }
bool null_set_pan(int sound, int channel, int) { return owned(sound, channel); }

void null_set_paused(int sound, int channel, bool paused)
{
    if (owned(sound, channel)) channels[channel].paused = paused;
}

} // namespace

const Os_Audio_Backend os_audio_null_backend = {"null",          null_open,      null_close,
                                                null_sample_load, null_stream_open, null_sound_free,
                                                null_play,       null_stop,      null_set_volume,
                                                null_set_pan,    null_set_paused};
