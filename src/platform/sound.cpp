/*
 * Plays sound through the mixer in two layers, one over a table of slots and one over a shared
 * music state. Below, a load takes the first free slot, ties a mixer sound to it and hands out the
 * slot's address as the handle; freeing zeroes the slot again. Above, effects use sample slots and
 * press the music down, while the music moves between off, playing and paused. W32_Sound_Init must
 * have opened the device before a load can succeed. Sound_Musik_Frame has to run regularly,
 * because it fades the music and follows the option.
 */
#include "platform/sound.h"
#include "platform/sound_test.h"

#include "gfx/gfx.h"
#include "os/os_audio.h"
#include "platform/app.h"
#include "platform/msg.h"
#include "platform/w32_memory.h"
#include "platform/w32_registry.h"
#include "platform/w32_win.h"

#include <algorithm>
#include <cstring>

namespace {

W32_Sound_Slot slots[W32_SOUND_SLOTS];
bool sound_initialised = false;
int sound_result = 0;

constexpr int MUSIK_AUS = 0;
constexpr int MUSIK_SPIELT = 1;
constexpr int MUSIK_PAUSE = 2;

// An entry is taken while slot is set. It owns daten, the block its loader returned, which goes
// back through W32_Memory_H_Free.
struct Effekt_Eintrag {
    W32_Sound_Slot* slot;
    void* daten;
};

// lautstaerke is the level the policy wants; the mixer follows at the next
// Sound_Musik_Lautstaerke. duck_zaehler counts control steps, not milliseconds, and exklusiv holds
// the music at 0.
struct Musik_Zustand {
    int zustand = MUSIK_AUS;
    W32_Sound_Slot* slot = nullptr;
    int lautstaerke = 0; // 0..160
    int duck_zaehler = 0;
    bool gesperrt = false;
    bool exklusiv = false;
    int effekt_lautstaerke = 255;
    Effekt_Eintrag effekte[SOUND_EFFEKTE] = {};
} musik;

// Kept outside Musik_Zustand, so the reset in W32_Sound_Close leaves a set loader in place.
Sound_Effekt_Lader_Fn effekt_lader = nullptr;

constexpr int RESDATEI_MENUE_SOUND = 21;

bool musik_option() { return App_Spiel_Musik() != 0; }
bool effekte_option() { return App_Spiel_Effekte() != 0; }

void* effekt_aus_resdatei(int n, uint32_t* size)
{
    return Resf_Laden(Resdateien_Tabelle.handle[RESDATEI_MENUE_SOUND], n, W32_Win_Display.depth, size);
}

// Checks the address range only. A cleared slot passes, but its kind of 0 then fails the kind
// tests of the sample functions.
bool slot_gueltig(const W32_Sound_Slot* slot)
{
    return slot && slot >= slots && slot < slots + W32_SOUND_SLOTS;
}

void free_slot_sounds(W32_Sound_Slot* s)
{
    if (s->sample) Os_Audio_Sound_Free(s->sample);
    if (s->stream) Os_Audio_Sound_Free(s->stream);
}

} // namespace

// ---------------------------------------------------------------------------
// The sound system

int W32_Sound_Init()
{
    // A failed open is remembered as well: later calls return 0 without another try until
    // W32_Sound_Close resets both flags.
    if (sound_initialised) return sound_result;
    sound_initialised = true;
    sound_result = Os_Audio_Open(22050, W32_SOUND_SLOTS) ? 1 : 0;
    if (!sound_result) Msg_Debug("W32_Sound_Init: kein Sound-Geraet");
    return sound_result;
}

void W32_Sound_Close()
{
    if (!sound_initialised) return;
    // Nobody may keep a slot past this point: the effects' data goes too.
    for (Effekt_Eintrag& e : musik.effekte)
        if (e.daten) e.daten = W32_Memory_H_Free(e.daten);
    for (W32_Sound_Slot& s : slots) {
        if (s.in_use) free_slot_sounds(&s);
        W32_Sound_Clear_Slot(&s);
    }
    Os_Audio_Close();
    musik = Musik_Zustand{};
    sound_initialised = false;
    sound_result = 0;
}

// The slot counts as taken from here on, so a caller whose load fails must clear it again or the
// place is lost. Returns nullptr when all 64 are in use.
W32_Sound_Slot* W32_Sound_Get_Slot()
{
    for (W32_Sound_Slot& s : slots)
        if (!s.in_use) {
            s.in_use = 1;
            return &s;
        }
    return nullptr;
}

void W32_Sound_Clear_Slot(W32_Sound_Slot* slot)
{
    if (slot) std::memset(slot, 0, sizeof *slot);
}

int W32_Sound_Clamp(int value) { return std::clamp(value, 0, 255); }

W32_Sound_Slot* W32_Sound_Sample_Load(const void* data, size_t size)
{
    if (!sound_result) return nullptr;
    W32_Sound_Slot* slot = W32_Sound_Get_Slot();
    if (!slot) return nullptr;
    int sample = Os_Audio_Sample_Load(data, size);
    if (!sample) {
        W32_Sound_Clear_Slot(slot);
        return nullptr;
    }
    slot->kind = W32_SOUND_SAMPLE;
    slot->sample = sample;
    // -1 stands for not played yet; the 0 of a cleared slot could be taken for a real channel.
    slot->channel = -1;
    return slot;
}

void W32_Sound_Sample_Play(W32_Sound_Slot* slot, int volume, int pan, int loop)
{
    if (!slot_gueltig(slot) || slot->kind != W32_SOUND_SAMPLE) return;
    slot->loop = loop ? 1 : 0;
    // The slot remembers just the channel of the latest play, so W32_Sound_Sample_Stop cannot
    // reach an earlier one still sounding. Volume and pan follow the play because they are set on
    // that channel.
    slot->channel = Os_Audio_Play(slot->sample, loop != 0);
    // -1 means the default and has to be caught here, since the clamp in W32_Sound_Set_Volume
    // would turn it into 0, silence.
    W32_Sound_Set_Volume(slot, volume == -1 ? 255 : volume);
    W32_Sound_Set_Pan(slot, pan == -1 ? 128 : pan);
}

void W32_Sound_Sample_Stop(W32_Sound_Slot* slot)
{
    if (!slot_gueltig(slot) || slot->kind != W32_SOUND_SAMPLE) return;
    Os_Audio_Stop(slot->sample, slot->channel);
}

W32_Sound_Slot* W32_Sound_Sample_Free(W32_Sound_Slot* slot)
{
    if (!slot_gueltig(slot) || slot->kind != W32_SOUND_SAMPLE) return slot;
    Os_Audio_Sound_Free(slot->sample);
    W32_Sound_Clear_Slot(slot);
    return slot;
}

W32_Sound_Slot* W32_Sound_Stream_Play(const char* path, int volume, int pan)
{
    if (!sound_result) return nullptr;
    W32_Sound_Slot* slot = W32_Sound_Get_Slot();
    if (!slot) return nullptr;
    int stream = Os_Audio_Stream_Open(path);
    if (!stream) {
        W32_Sound_Clear_Slot(slot);
        return nullptr;
    }
    // Streams loop without end; the slot is filled in only once the play has a channel, so a
    // failure has just the stream to free and the slot to clear.
    int channel = Os_Audio_Play(stream, true);
    if (channel < 0) {
        Os_Audio_Sound_Free(stream);
        W32_Sound_Clear_Slot(slot);
        return nullptr;
    }
    slot->kind = W32_SOUND_STREAM;
    slot->stream = stream;
    slot->channel = channel;
    W32_Sound_Set_Volume(slot, volume);
    W32_Sound_Set_Pan(slot, pan);
    return slot;
}

void W32_Sound_Stream_Pause(W32_Sound_Slot* slot)
{
    if (slot_gueltig(slot) && slot->stream) Os_Audio_Set_Paused(slot->stream, slot->channel, true);
}

void W32_Sound_Stream_Resume(W32_Sound_Slot* slot)
{
    if (slot_gueltig(slot) && slot->stream) Os_Audio_Set_Paused(slot->stream, slot->channel, false);
}

void W32_Sound_Stream_Close(W32_Sound_Slot* slot)
{
    if (!slot_gueltig(slot)) return;
    if (slot->stream) Os_Audio_Sound_Free(slot->stream);
    W32_Sound_Clear_Slot(slot);
}

void W32_Sound_Set_Volume(W32_Sound_Slot* slot, int volume)
{
    if (!slot_gueltig(slot)) return;
    volume = W32_Sound_Clamp(volume);
    int sound = slot->kind == W32_SOUND_STREAM ? slot->stream : slot->sample;
    // The slot keeps the last value the mixer accepted, which W32_Sound_Resume_All uses to start a
    // loop again at its old volume.
    if (Os_Audio_Set_Volume(sound, slot->channel, volume)) slot->volume = static_cast<uint8_t>(volume);
}

void W32_Sound_Set_Pan(W32_Sound_Slot* slot, int pan)
{
    if (!slot_gueltig(slot)) return;
    pan = W32_Sound_Clamp(pan);
    int sound = slot->kind == W32_SOUND_STREAM ? slot->stream : slot->sample;
    if (Os_Audio_Set_Pan(sound, slot->channel, pan)) slot->pan = static_cast<uint8_t>(pan);
}

void W32_Sound_Pause_All()
{
    for (W32_Sound_Slot& s : slots) {
        if (!s.in_use) continue;
        if (s.kind == W32_SOUND_SAMPLE) {
            // Samples are stopped, not held: on resume a looping one starts again from its
            // beginning and a one-shot stays silent. Streams keep their position.
            Os_Audio_Stop(s.sample, s.channel);
            s.paused = 1;
        } else if (s.kind == W32_SOUND_STREAM) {
            W32_Sound_Stream_Pause(&s);
            s.paused = 1;
        }
    }
}

void W32_Sound_Resume_All()
{
    for (W32_Sound_Slot& s : slots) {
        if (!s.in_use || !s.paused) continue;
        // Cleared before the restart, so a second call finds nothing left to resume.
        s.paused = 0;
        if (s.kind == W32_SOUND_STREAM) {
            W32_Sound_Stream_Resume(&s);
        } else if (s.kind == W32_SOUND_SAMPLE && s.loop) {
            W32_Sound_Sample_Play(&s, s.volume, s.pan, 1);
        }
    }
}

void W32_Sound_Free_Samples()
{
    for (W32_Sound_Slot& s : slots) {
        // Streams are passed over, so the background music plays on. A slot taken but not yet
        // loaded has kind 0 and is just cleared.
        if (!s.in_use || s.kind == W32_SOUND_STREAM) continue;
        if (s.kind == W32_SOUND_SAMPLE) {
            W32_Sound_Sample_Stop(&s);
            W32_Sound_Sample_Free(&s);
        } else {
            W32_Sound_Clear_Slot(&s);
        }
    }
    // Effect entries whose sample went with the others must not free it again.
    for (Effekt_Eintrag& e : musik.effekte)
        if (e.slot && !e.slot->in_use) {
            e.slot = nullptr;
            if (e.daten) e.daten = W32_Memory_H_Free(e.daten);
        }
}

// ---------------------------------------------------------------------------
// The background music

void Sound_Musik_Start()
{
    // Also serves as resume: when the music is already playing or paused, the call goes on to
    // Sound_Musik_Weiter instead of opening a second stream.
    if (musik.gesperrt) return;
    Msg_Debug("BACKSOUND??");
    if (musik.zustand != MUSIK_AUS) {
        Msg_Debug("BACKSOUND RESUME");
        Sound_Musik_Weiter();
        return;
    }
    if (!musik_option()) return;
    Msg_Debug("BACKSOUND WIEDER REIN");
    const char* path = W32_Path_Join(W32_Dir_Tabelle[W32_DIR_WORK], "background.wav");
    musik.slot = W32_Sound_Stream_Play(path, 255, 128);
    // Set even when the stream did not open, so the control step does not try the file again each
    // time; the null slot makes the other music functions return early.
    musik.zustand = MUSIK_SPIELT;
    // The stream begins paused at 0 and Sound_Musik_Frame fades it in by 5 a step, reaching 160
    // after 32 undisturbed steps. The assignment below covers the case without a slot, where this
    // call returns early.
    Sound_Musik_Lautstaerke(0);
    musik.lautstaerke = 0;
}

void Sound_Musik_Weiter()
{
    if (musik.exklusiv || musik.zustand != MUSIK_PAUSE || !musik.slot || musik.gesperrt) return;
    Msg_Debug("BACKSOUND RESUME OK");
    W32_Sound_Stream_Resume(musik.slot);
    musik.zustand = MUSIK_SPIELT;
    // Counts when the music is resumed directly, as from Sound_Musik_Start: the next control step
    // then sets at least 50. Sound_Musik_Lautstaerke overwrites it with its own value.
    if (musik.lautstaerke < 50) musik.lautstaerke = 50;
}

void Sound_Musik_Pause()
{
    if (musik.zustand != MUSIK_SPIELT || !musik.slot) return;
    W32_Sound_Stream_Pause(musik.slot);
    musik.zustand = MUSIK_PAUSE;
}

void Sound_Musik_Lautstaerke(int volume)
{
    // While an exclusive effect holds the music, the only change let through is the one to 0.
    if (musik.exklusiv && volume != 0) return;
    if (musik.zustand == MUSIK_AUS || !musik.slot) return;
    // Level 0 pauses the stream instead of playing it silently, so the music later goes on where
    // it left off.
    if (volume > 0)
        Sound_Musik_Weiter();
    else
        Sound_Musik_Pause();
    W32_Sound_Set_Volume(musik.slot, volume);
    musik.lautstaerke = volume;
}

void Sound_Musik_Stop()
{
    if (musik.zustand == MUSIK_SPIELT || musik.zustand == MUSIK_PAUSE) {
        if (musik.slot) W32_Sound_Stream_Close(musik.slot);
    }
    musik.zustand = MUSIK_AUS;
    musik.slot = nullptr;
}

void Sound_Musik_Sperren(int on)
{
    if (on) {
        if (!musik.gesperrt) Sound_Musik_Stop();
        musik.gesperrt = true;
    } else {
        bool war_gesperrt = musik.gesperrt;
        // The lock must be off before the start, which returns at once while it is set. Unlocking
        // music that was not locked does nothing, so a paused one is not woken.
        musik.gesperrt = false;
        if (war_gesperrt) Sound_Musik_Start();
    }
}

void Sound_Musik_Frame()
{
    bool option = musik_option();
    if ((!option || musik.gesperrt) && musik.zustand != MUSIK_AUS) Sound_Musik_Stop();
    if (option && musik.zustand == MUSIK_AUS && !musik.gesperrt) Sound_Musik_Start();
    if (musik.exklusiv) return;
    if (musik.duck_zaehler > 0) {
        // Ducking falls by 15 a step to a floor of 50: 120, 105, 90, 75, 60, 50. Level 0 is left
        // out because the clamp would lift muted music to 50.
        if (musik.lautstaerke != 0) Sound_Musik_Lautstaerke(std::clamp(musik.lautstaerke - 15, 50, 160));
        --musik.duck_zaehler;
    } else {
        Sound_Musik_Lautstaerke(std::clamp(musik.lautstaerke + 5, 0, 160));
    }
}

// ---------------------------------------------------------------------------
// Sound effects

int Sound_Effekt_Start(int n, int exclusive)
{
    if (!effekte_option()) return -1;
    // A full table, or an effect that cannot be loaded, leaves the music alone:
    // a muted music with no effect to stop would stay silent.
    int eintrag = 0;
    while (eintrag < SOUND_EFFEKTE && musik.effekte[eintrag].slot) ++eintrag;
    if (eintrag == SOUND_EFFEKTE) return -1;
    uint32_t size = 0;
    void* daten = effekt_lader ? effekt_lader(n, &size) : effekt_aus_resdatei(n, &size);
    if (!daten) return -1;
    W32_Sound_Slot* slot = W32_Sound_Sample_Load(daten, size);
    if (!slot) {
        W32_Memory_H_Free(daten);
        return -1;
    }

    if (musik.lautstaerke > 120) musik.lautstaerke = 120;
    // 40 control steps; at 500 ms each the music stays low for 20 seconds, and each new effect
    // starts the count afresh.
    musik.duck_zaehler = 40;
    if (exclusive) {
        musik.exklusiv = true;
        musik.lautstaerke = 0;
    }
    Sound_Musik_Lautstaerke(musik.lautstaerke);

    musik.effekte[eintrag] = {slot, daten};
    // An exclusive effect loops, so it sounds until it is stopped.
    W32_Sound_Sample_Play(slot, musik.effekt_lautstaerke, -1, exclusive ? 1 : 0);
    return eintrag;
}

void Sound_Effekt_Stop(int entry)
{
    if (entry >= 0 && entry < SOUND_EFFEKTE && musik.effekte[entry].slot) {
        Effekt_Eintrag& e = musik.effekte[entry];
        W32_Sound_Sample_Stop(e.slot);
        W32_Sound_Sample_Free(e.slot);
        if (e.daten) W32_Memory_H_Free(e.daten);
        e = {};
    } else {
        Msg_Debug("Sound wurde nicht gestartet");
    }
    musik.exklusiv = false;
}

void Sound_Effekte_Stop()
{
    musik.effekt_lautstaerke = 255;
    for (int i = 0; i < SOUND_EFFEKTE; ++i)
        if (musik.effekte[i].slot) Sound_Effekt_Stop(i);
    // Needed even after the loop: W32_Sound_Free_Samples may have emptied the entries, and then no
    // Sound_Effekt_Stop cleared the flag. Sound_Musik_Weiter would refuse to resume while it is
    // set.
    musik.exklusiv = false;
    Sound_Musik_Start();
}

// Applies to effects started afterwards; those already playing keep their volume.
void Sound_Effekt_Lautstaerke(int volume) { musik.effekt_lautstaerke = std::clamp(volume, 0, 255); }

int Sound_Effekt_Allein(int n, int exclusive)
{
    Sound_Effekte_Stop();
    Sound_Effekt_Start(n, exclusive);
    return 0;
}

int Sound_Effekt_Allein_Laut(int n, int exclusive, int volume)
{
    Sound_Effekte_Stop();
    // Has to come after Sound_Effekte_Stop, which puts the effect volume back to 255.
    Sound_Effekt_Lautstaerke(volume);
    Sound_Effekt_Start(n, exclusive);
    return 0;
}

void Sound_Effekt_Lader_Hook_Setzen(Sound_Effekt_Lader_Fn fn) { effekt_lader = fn; }
