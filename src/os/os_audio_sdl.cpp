// Sound through SDL_mixer. Streams are whole files decoded into chunks, so that
// any number of them (the music, the crowd, the announcer) play at once on
// ordinary channels; SDL_mixer's single music stream is not used.
// The mixer library is loaded when the sound is opened, not linked: it brings some
// seventy libraries of its own (synthesizers, codecs, sound servers), which a game
// without sound never needs to map. A mixer that cannot be loaded means no sound.
#include "os/os_audio_backend.h"
#include "os/os_sdl_lib.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <vector>

namespace {

// Every mixer function the backend calls.
#define OS_MIXER_FUNKTIONEN(X)                                                                                        \
    X(Mix_OpenAudio)                                                                                                  \
    X(Mix_CloseAudio)                                                                                                 \
    X(Mix_AllocateChannels)                                                                                           \
    X(Mix_LoadWAV_RW)                                                                                                 \
    X(Mix_LoadWAV)                                                                                                    \
    X(Mix_FreeChunk)                                                                                                  \
    X(Mix_GetChunk)                                                                                                   \
    X(Mix_PlayChannel)                                                                                                \
    X(Mix_HaltChannel)                                                                                                \
    X(Mix_Volume)                                                                                                     \
    X(Mix_SetPanning)                                                                                                 \
    X(Mix_Pause)                                                                                                      \
    X(Mix_Resume)

OS_LIB_TABELLE(Mixer, OS_MIXER_FUNKTIONEN)

// The library's name on Linux carries SDL's and the mixer's major version, which the
// headers the game is built against fix.
#define OS_MIXER_NAME(SDL_MAJOR, MIX_MAJOR) "libSDL" #SDL_MAJOR "_mixer-" #MIX_MAJOR ".0.so.0"
#define OS_MIXER_NAME_AUS(SDL_MAJOR, MIX_MAJOR) OS_MIXER_NAME(SDL_MAJOR, MIX_MAJOR)
constexpr const char* MIXER_BIBLIOTHEK = OS_MIXER_NAME_AUS(SDL_MAJOR_VERSION, SDL_MIXER_MAJOR_VERSION);
#undef OS_MIXER_NAME_AUS
#undef OS_MIXER_NAME

// SDL and the mixer of the open sound; only set between a successful open and the close.
const Os_Sdl* sdl = nullptr;
const Mixer* mix = nullptr;

std::vector<Mix_Chunk*> chunks; // index = handle - 1; nullptr when free
int channel_count = 0;

Mix_Chunk* chunk_of(int sound)
{
    if (sound <= 0 || sound > static_cast<int>(chunks.size())) return nullptr;
    return chunks[sound - 1];
}

// A channel keeps pointing at the last chunk it played; another sound may have
// taken it since, and then it is not ours to touch.
bool owned(int sound, int channel)
{
    Mix_Chunk* c = chunk_of(sound);
    return c && channel >= 0 && channel < channel_count && mix->Mix_GetChunk(channel) == c;
}

int keep(Mix_Chunk* c)
{
    if (!c) return 0;
    for (size_t i = 0; i < chunks.size(); ++i)
        if (!chunks[i]) {
            chunks[i] = c;
            return static_cast<int>(i) + 1;
        }
    chunks.push_back(c);
    return static_cast<int>(chunks.size());
}

bool sdl_open(int rate, int channels)
{
    const Os_Sdl* s = Os_Sdl_Laden();
    const Mixer* m = s ? Os_Lib_Laden<Mixer>(MIXER_BIBLIOTHEK) : nullptr;
    if (!m) return false;
    if (s->SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (m->Mix_OpenAudio(rate, AUDIO_S16SYS, 2, 1024) != 0) {
        s->SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    sdl = s;
    mix = m;
    channel_count = mix->Mix_AllocateChannels(channels);
    chunks.clear();
    return true;
}

void sdl_close()
{
    mix->Mix_HaltChannel(-1);
    for (Mix_Chunk*& c : chunks)
        if (c) {
            mix->Mix_FreeChunk(c);
            c = nullptr;
        }
    chunks.clear();
    mix->Mix_CloseAudio();
    sdl->SDL_QuitSubSystem(SDL_INIT_AUDIO);
    channel_count = 0;
    sdl = nullptr;
    mix = nullptr;
}

int sdl_sample_load(const void* data, size_t size)
{
    if (size > 0x7FFFFFFF) return 0;
    SDL_RWops* rw = sdl->SDL_RWFromConstMem(data, static_cast<int>(size));
    if (!rw) return 0;
    return keep(mix->Mix_LoadWAV_RW(rw, 1));
}

int sdl_stream_open(const char* path) { return keep(mix->Mix_LoadWAV(path)); }

void sdl_sound_free(int sound)
{
    Mix_Chunk* c = chunk_of(sound);
    if (!c) return;
    mix->Mix_FreeChunk(c); // halts every channel still playing it
    chunks[sound - 1] = nullptr;
}

int sdl_play(int sound, bool loop)
{
    Mix_Chunk* c = chunk_of(sound);
    if (!c) return -1;
    int channel = mix->Mix_PlayChannel(-1, c, loop ? -1 : 0);
    if (channel < 0) return -1;
    // Volume and panning stay with a channel; a new sound starts from neutral.
    mix->Mix_Volume(channel, MIX_MAX_VOLUME);
    mix->Mix_SetPanning(channel, 255, 255);
    return channel;
}

void sdl_stop(int sound, int channel)
{
    if (owned(sound, channel)) mix->Mix_HaltChannel(channel);
}

bool sdl_set_volume(int sound, int channel, int volume)
{
    if (!owned(sound, channel)) return false;
    mix->Mix_Volume(channel, std::clamp(volume, 0, 255) * MIX_MAX_VOLUME / 255);
    return true;
}

bool sdl_set_pan(int sound, int channel, int pan)
{
    if (!owned(sound, channel)) return false;
    pan = std::clamp(pan, 0, 255);
    // 0 is hard left, 255 hard right, the middle plays both sides at full level.
    int left = std::min(255, 2 * (255 - pan));
    int right = std::min(255, 2 * pan);
    return mix->Mix_SetPanning(channel, static_cast<Uint8>(left), static_cast<Uint8>(right)) != 0;
}

void sdl_set_paused(int sound, int channel, bool paused)
{
    if (!owned(sound, channel)) return;
    if (paused)
        mix->Mix_Pause(channel);
    else
        mix->Mix_Resume(channel);
}

} // namespace

const Os_Audio_Backend os_audio_sdl_backend = {"sdl",          sdl_open,      sdl_close,
                                               sdl_sample_load, sdl_stream_open, sdl_sound_free,
                                               sdl_play,       sdl_stop,      sdl_set_volume,
                                               sdl_set_pan,    sdl_set_paused};
