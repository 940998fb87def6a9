// The sound slots, the background music's control and the menu effects, over a
// recording mixer and a simulated clock.
#include "box_capture.h"
#include "game/ablauf_test.h"
#include "gfx/resdateien.h"
#include "gfx/resf.h"
#include "net/spielstart.h"
#include "net/spielstart_test.h"
#include "os/os_audio_backend.h"
#include "os/os_clock.h"
#include "os/os_clock_test.h"
#include "os/os_video.h"
#include "platform/app.h"
#include "platform/sound.h"
#include "platform/sound_test.h"
#include "platform/w32_memory.h"
#include "platform/w32_registry.h"
#include "platform/w32_win.h"
#include "season/kalender.h"
#include "season/news.h"
#include "season/news_test.h"
#include "temp_home.h"

#include "temp_ordner.h"
#include "os/os_audio_test.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A mixer that remembers what it was told.
struct Rec_Channel {
    int sound = 0;
    bool loop = false;
    bool paused = false;
    // -1 means nothing has set a value since the channel was last started, so a test can tell an
    // untouched channel from one set to 0.
    int volume = -1;
    int pan = -1;
};
// One global instance stands in for the device. The backend's callbacks write to it and the tests
// read it, so each test has to start from a fresh copy.
struct Rec_Mixer {
    bool open_ok = true;
    bool refuse_volume = false;
    std::vector<int> sounds; // 0 free, 1 sample, 2 stream
    std::vector<Rec_Channel> channels;
    int streams_opened = 0;
    int plays = 0;
} mixer;

// A handle is the index in sounds plus one, which leaves 0 free to mean failure: handle 2 looks at
// sounds[1]. A freed entry stays in the vector as 0, so its old handle never becomes valid again.
bool rec_valid(int s) { return s > 0 && s <= int(mixer.sounds.size()) && mixer.sounds[s - 1]; }
// Stop, volume, pan and pause all pass through this check. A sound that has lost its channel to
// another one can therefore no longer touch that channel.
bool rec_owned(int s, int c) { return rec_valid(s) && c >= 0 && c < int(mixer.channels.size()) && mixer.channels[c].sound == s; }
int rec_new(int kind)
{
    mixer.sounds.push_back(kind);
    return int(mixer.sounds.size());
}

const Os_Audio_Backend rec_backend = {
    "rec",
    [](int, int n) {
        if (!mixer.open_ok) return false;
        // The channel count is fixed here until the next open or close. Pointers into the vector
        // thus stay valid while the device is open, and the tests rely on that when they keep one
        // across steps.
        mixer.channels.assign(n, Rec_Channel{});
        return true;
    },
    [] { mixer.channels.clear(); },
    [](const void*, size_t) { return rec_new(1); },
    [](const char* path) {
        // The file is opened just to prove that it exists; its content is never read, so four
        // bytes are enough for the fixture's music file.
        std::FILE* f = std::fopen(path, "rb");
        if (!f) return 0;
        std::fclose(f);
        ++mixer.streams_opened;
        return rec_new(2);
    },
    [](int s) {
        if (!rec_valid(s)) return;
        // The channels are emptied before the sound's kind is cleared, so no channel is left
        // naming a freed sound.
        for (auto& c : mixer.channels)
            if (c.sound == s) c = Rec_Channel{};
        mixer.sounds[s - 1] = 0;
    },
    [](int s, bool loop) {
        if (!rec_valid(s)) return -1;
        // The lowest idle channel is taken. Nothing in this mixer ends a sound by itself, so even
        // a sample without a loop keeps its channel until it is stopped or freed.
        for (size_t i = 0; i < mixer.channels.size(); ++i)
            if (!mixer.channels[i].sound) {
                mixer.channels[i] = Rec_Channel{s, loop, false, -1, -1};
                ++mixer.plays;
                return int(i);
            }
        return -1;
    },
    [](int s, int c) {
        if (rec_owned(s, c)) mixer.channels[c] = Rec_Channel{};
    },
    [](int s, int c, int v) {
        // A refusal leaves the channel's volume as it was, which lets a test compare what the slot
        // stored with what the mixer accepted.
        if (!rec_owned(s, c) || mixer.refuse_volume) return false;
        mixer.channels[c].volume = v;
        return true;
    },
    [](int s, int c, int p) {
        if (!rec_owned(s, c)) return false;
        mixer.channels[c].pan = p;
        return true;
    },
    [](int s, int c, bool p) {
        if (rec_owned(s, c)) mixer.channels[c].paused = p;
    },
};

// The channel a stream plays on, or nullptr.
Rec_Channel* stream_channel()
{
    for (auto& c : mixer.channels)
        if (c.sound && mixer.sounds[c.sound - 1] == 2) return &c;
    return nullptr;
}
int samples_playing()
{
    int n = 0;
    for (auto& c : mixer.channels)
        if (c.sound && mixer.sounds[c.sound - 1] == 1) ++n;
    return n;
}

// The clock only moves forward and is not reset between tests, so no test ever sees a time earlier
// than the one before it.
uint32_t now_ms = 100000;
bool music_option = true, effects_option = true;

// Hands out a real block from the program's own allocator. The tests count the blocks in use
// before and after to see that the effect code gives this one back.
void* effect_loader(int n, uint32_t* size)
{
    void* block = W32_Memory_H_Alloc(16, reinterpret_cast<const void*>(&effect_loader));
    if (block) std::memset(block, n, 16);
    *size = 16;
    return block;
}

struct Sound_Fixture : ::testing::Test {
    fs::path work;
    void SetUp() override
    {
        // The mixer is replaced before W32_Sound_Init opens it; doing it afterwards would throw
        // away the channels the open has just created.
        mixer = Rec_Mixer{};
        music_option = effects_option = true;
        Ablauf_Anmelden(); // the sound follows the options store, as in the program
        Os_Clock_Hook_Setzen([] { return now_ms; });
        // Codes 42 and 43 answer from the two flags at every query, so a test can flip an option
        // in the middle of a run. Other codes get back the value they came with.
        News_Optionen_Hook_Setzen([](int code, int, int value) {
            if (code == 42) return music_option ? 1 : 0;
            if (code == 43) return effects_option ? 1 : 0;
            return value;
        });
        Sound_Effekt_Lader_Hook_Setzen(effect_loader);
        Spielstart_Welt_Hook_Setzen(nullptr); // the loop only, no game world
        Ablauf_Neues_Spiel_Hook_Setzen(nullptr);
        Os_Audio_Set_Backend(&rec_backend);
        // The process id keeps test processes that run at the same time from deleting each other's
        // music file.
        work = fs::temp_directory_path() / ("tessarol_sound_" + std::to_string(::getpid()));
        fs::create_directories(work);
        { std::FILE* f = std::fopen((work / "background.wav").c_str(), "wb"); std::fputs("RIFF", f); std::fclose(f); }
        // The music is looked up as background.wav in directory 0, so this entry has to be set
        // before the first control step.
        std::snprintf(W32_Dir_Tabelle[0], W32_DIR_LAENGE, "%s", work.c_str());
        ASSERT_EQ(W32_Sound_Init(), 1);
    }
    void TearDown() override
    {
        // The sound closes while the recording mixer is still installed, because the open handles
        // belong to that mixer. The hooks and the directory entry are global and would otherwise
        // reach into the next test.
        W32_Sound_Close();
        Os_Audio_Set_Backend(nullptr);
        Sound_Effekt_Lader_Hook_Setzen(nullptr);
        Spielstart_Welt_Hook_Zuruecksetzen();
        Ablauf_Neues_Spiel_Hook_Zuruecksetzen();
        News_Optionen_Hook_Setzen(nullptr);
        Os_Clock_Hook_Setzen(nullptr);
        W32_Dir_Tabelle[0][0] = 0;
        fs::remove_all(work);
    }
    // One pass of the game-state loop after `ms` of wall clock.
    void pass(uint32_t ms)
    {
        // The time advances before the loop runs, so this very pass already sees the elapsed
        // milliseconds.
        now_ms += ms;
        Kalender_Hauptschleife();
    }
    // Runs control steps and returns the music volume after each.
    std::vector<int> steps(int n)
    {
        std::vector<int> v;
        for (int i = 0; i < n; ++i) {
            // A step needs more than 500 ms, so 501 gives exactly one step per pass.
            pass(501);
            Rec_Channel* c = stream_channel();
            // -99 marks a missing stream and cannot be confused with -1, a stream whose volume was
            // never set.
            v.push_back(c ? c->volume : -99);
        }
        return v;
    }
    void fade_in_fully()
    {
        // From silence to 160 takes 32 steps of 5; the other eight show nothing new and leave the
        // volume at its ceiling.
        steps(40);
        ASSERT_NE(stream_channel(), nullptr);
        ASSERT_EQ(stream_channel()->volume, 160);
    }
};

TEST_F(Sound_Fixture, MusicFadesInOnTheWallClockAndCountsOnlyWholeSteps)
{
    pass(501); // first step opens the stream paused at 0 and raises it to 5
    Rec_Channel* c = stream_channel();
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->loop);
    EXPECT_FALSE(c->paused);
    EXPECT_EQ(c->volume, 5);
    // Frames in between do not step the music; exactly 500 ms is not enough.
    pass(200);
    // 200 and 300 add up to exactly 500 ms since the last step, which is still too early. The
    // single millisecond below tips it over.
    pass(300);
    EXPECT_EQ(c->volume, 5);
    pass(1);
    EXPECT_EQ(c->volume, 10);
    // The volume stands at 10, so v[0] is 15 and v[29] is 15 + 29 * 5 = 160. The 31st step has to
    // stay there instead of reaching 165.
    auto v = steps(31);
    EXPECT_EQ(v[0], 15);
    EXPECT_EQ(v[29], 160);
    EXPECT_EQ(v[30], 160);
    EXPECT_EQ(mixer.streams_opened, 1);
}

TEST_F(Sound_Fixture, EffectDucksTheMusicTo50For40StepsThenItRises)
{
    fade_in_fully();
    ASSERT_EQ(Sound_Effekt_Start(3, 0), 0);
    // The first drop, from 160 to 120, comes with the start itself and does not wait for a control
    // step.
    EXPECT_EQ(stream_channel()->volume, 120);
    EXPECT_EQ(samples_playing(), 1);
    auto v = steps(42);
    // Each step takes 15 off 120: 105, 90, 75, 60. The next would be 45 and is held at 50. Filled
    // up to 40 entries, the list then rises by the usual 5.
    std::vector<int> expect = {105, 90, 75, 60, 50};
    expect.resize(40, 50);
    expect.push_back(55);
    expect.push_back(60);
    EXPECT_EQ(v, expect);
}

TEST_F(Sound_Fixture, ExclusiveEffectMutesTheMusicUntilEffectsStop)
{
    fade_in_fully();
    // The second argument makes the effect exclusive. The return value is the effect's entry in
    // the table, here the first one.
    int e = Sound_Effekt_Start(5, 1);
    ASSERT_EQ(e, 0);
    // The pointer is kept across the whole test. This works because the music holds on to its
    // channel while muted and is only paused.
    Rec_Channel* music = stream_channel();
    EXPECT_TRUE(music->paused);
    EXPECT_EQ(music->volume, 0);
    // The exclusive effect loops; the music's steps wait for it.
    bool looping = false;
    for (auto& c : mixer.channels)
        if (c.sound && mixer.sounds[c.sound - 1] == 1) looping = c.loop;
    EXPECT_TRUE(looping);
    steps(5);
    EXPECT_TRUE(music->paused);
    EXPECT_EQ(music->volume, 0);
    // A further effect cannot lift the mute either.
    Sound_Musik_Lautstaerke(100);
    EXPECT_TRUE(music->paused);

    Sound_Effekte_Stop();
    EXPECT_EQ(samples_playing(), 0);
    EXPECT_FALSE(music->paused);
    auto v = steps(1);
    // An ordinary fade-in step from 0 would give 5; the jump to 50 shows that the duck started by
    // the effect outlives the effect.
    EXPECT_EQ(v[0], 50); // still inside the duck: it comes back at 50
}

TEST_F(Sound_Fixture, AFullEffectTableRefusesAndLeavesTheMusicAlone)
{
    fade_in_fully();
    // Entries are handed out in ascending order, and since the mixer never finishes a sample they
    // all stay taken during the steps that follow.
    for (int i = 0; i < SOUND_EFFEKTE; ++i) ASSERT_EQ(Sound_Effekt_Start(i, 0), i);
    // Forty steps of ducking end at 50 and five rises of 5 lead to 75, well below 160, so the
    // later check for another 5 still has room.
    steps(45); // through the duck and five steps back up
    int before = stream_channel()->volume;
    int blocks = 0;
    W32_Memory_H_Statistik(&blocks, nullptr);
    // The refused start asks for exclusivity on purpose: muting the music before finding an entry
    // would leave it silent with no effect to end the mute.
    EXPECT_EQ(Sound_Effekt_Start(7, 1), -1);
    EXPECT_FALSE(stream_channel()->paused);
    EXPECT_EQ(stream_channel()->volume, before);
    int blocks_after = 0;
    W32_Memory_H_Statistik(&blocks_after, nullptr);
    EXPECT_EQ(blocks_after, blocks);
    // Not exclusive: the control steps keep going.
    EXPECT_EQ(steps(1)[0], before + 5);
    // Stopping one entry frees it for the next start.
    Sound_Effekt_Stop(4);
    EXPECT_EQ(Sound_Effekt_Start(9, 0), 4);
}

TEST_F(Sound_Fixture, SlotTableHoldsSixtyFourSoundsAndNeverGrows)
{
    unsigned char wav[16] = {};
    std::vector<W32_Sound_Slot*> taken;
    // No control step has run yet, so the music holds no slot and the whole table is available to
    // the samples.
    for (int i = 0; i < W32_SOUND_SLOTS; ++i) {
        W32_Sound_Slot* s = W32_Sound_Sample_Load(wav, sizeof wav);
        ASSERT_NE(s, nullptr) << i;
        EXPECT_EQ(s->kind, W32_SOUND_SAMPLE);
        taken.push_back(s);
    }
    EXPECT_EQ(W32_Sound_Sample_Load(wav, sizeof wav), nullptr);
    // The file exists and the mixer would accept it, so the null result can only come from the
    // full slot table that samples and streams share.
    EXPECT_EQ(W32_Sound_Stream_Play((fs::path(W32_Dir_Tabelle[0]) / "background.wav").c_str(), 255, 128), nullptr);
    // With every slot taken an effect fails cleanly and gives its data back.
    int blocks = 0, blocks_after = 0;
    W32_Memory_H_Statistik(&blocks, nullptr);
    EXPECT_EQ(Sound_Effekt_Start(1, 0), -1);
    W32_Memory_H_Statistik(&blocks_after, nullptr);
    EXPECT_EQ(blocks_after, blocks);

    // Freeing returns the same slot, marked as unused. It may still be read because it is an entry
    // of a fixed table. As the only free one, it must also be what the next load returns.
    W32_Sound_Slot* freed = W32_Sound_Sample_Free(taken[17]);
    EXPECT_EQ(freed, taken[17]);
    EXPECT_EQ(freed->in_use, 0);
    EXPECT_EQ(W32_Sound_Sample_Load(wav, sizeof wav), taken[17]);
}

TEST_F(Sound_Fixture, FocusLossPausesEverythingAndGainRestartsOnlyLoopsAndStreams)
{
    fade_in_fully();
    unsigned char wav[16] = {};
    W32_Sound_Slot* looped = W32_Sound_Sample_Load(wav, sizeof wav);
    W32_Sound_Slot* once = W32_Sound_Sample_Load(wav, sizeof wav);
    W32_Sound_Sample_Play(looped, 200, 30, 1);
    // A volume or pan of -1 asks for the default, which is full volume 255 and the centre 128.
    W32_Sound_Sample_Play(once, -1, -1, 0);
    EXPECT_EQ(once->volume, 255);
    EXPECT_EQ(once->pan, 128);
    EXPECT_EQ(samples_playing(), 2);

    W32_Win_Window_Proc(Os_Event{Os_Event_Type::Hidden});
    // Samples lose their channels when the window is hidden, while the stream keeps its channel
    // and is merely paused. Both kinds of slot are marked as paused.
    EXPECT_EQ(samples_playing(), 0);
    EXPECT_TRUE(stream_channel()->paused);
    EXPECT_TRUE(looped->paused && once->paused);

    // The counter separates a new start from a resume: the loop adds one play, the stream adds
    // none, and the sample without a loop does not come back.
    int plays = mixer.plays;
    W32_Win_Window_Proc(Os_Event{Os_Event_Type::Shown});
    EXPECT_FALSE(stream_channel()->paused);
    EXPECT_EQ(samples_playing(), 1);
    EXPECT_EQ(mixer.plays, plays + 1); // the loop starts again from its start
    ASSERT_GE(looped->channel, 0);
    // A newly started channel begins at -1 for both values, so 200 and 30 prove that the slot's
    // stored settings were applied again. The channel is looked up through the slot because its
    // number may have changed.
    EXPECT_EQ(mixer.channels[looped->channel].volume, 200);
    EXPECT_EQ(mixer.channels[looped->channel].pan, 30);
    EXPECT_FALSE(looped->paused || once->paused);
}

TEST_F(Sound_Fixture, RefusedVolumeIsNotStored)
{
    unsigned char wav[16] = {};
    W32_Sound_Slot* s = W32_Sound_Sample_Load(wav, sizeof wav);
    W32_Sound_Sample_Play(s, 90, 10, 0);
    EXPECT_EQ(s->volume, 90);
    mixer.refuse_volume = true;
    W32_Sound_Set_Volume(s, 40);
    // The slot keeps the last value the mixer accepted, so 40 leaves no trace. Accepted values are
    // limited to 0..255 first: 999 becomes 255 and a pan of -7 becomes 0.
    EXPECT_EQ(s->volume, 90);
    mixer.refuse_volume = false;
    W32_Sound_Set_Volume(s, 999);
    EXPECT_EQ(s->volume, 255);
    W32_Sound_Set_Pan(s, -7);
    EXPECT_EQ(s->pan, 0);
}

TEST_F(Sound_Fixture, SuppressingTwiceAndLiftingOnceRestartsTheMusicOnce)
{
    steps(3);
    ASSERT_NE(stream_channel(), nullptr);
    Sound_Musik_Sperren(1);
    Sound_Musik_Sperren(1);
    EXPECT_EQ(stream_channel(), nullptr);
    steps(2); // suppressed: the step does not reopen it
    EXPECT_EQ(stream_channel(), nullptr);
    Sound_Musik_Sperren(0);
    Sound_Musik_Sperren(0);
    // Lifting the suppression opens the stream at once, without a control step. The total of two
    // is the first start plus one restart, so the second lift opened nothing.
    EXPECT_NE(stream_channel(), nullptr);
    EXPECT_EQ(mixer.streams_opened, 2);
}

TEST_F(Sound_Fixture, OptionsSwitchMusicAndEffects)
{
    steps(2);
    ASSERT_NE(stream_channel(), nullptr);
    music_option = false;
    // The music option is read at the control step, so switching it off closes the stream on the
    // next one. The effects option is checked when an effect starts.
    steps(1);
    EXPECT_EQ(stream_channel(), nullptr);
    music_option = true;
    steps(1);
    EXPECT_NE(stream_channel(), nullptr);
    effects_option = false;
    EXPECT_EQ(Sound_Effekt_Start(2, 0), -1);
    EXPECT_EQ(samples_playing(), 0);
}

TEST_F(Sound_Fixture, MissingMusicFileClaimsNoSlotAndStoppingAnIdleEntryOnlyLogs)
{
    // The file goes before the first step, so every attempt to open the music fails. Counting the
    // free slots afterwards shows whether a failed attempt kept one.
    fs::remove(work / "background.wav");
    steps(3);
    EXPECT_EQ(stream_channel(), nullptr);
    // All 64 slots are still free.
    unsigned char wav[16] = {};
    int n = 0;
    while (W32_Sound_Sample_Load(wav, sizeof wav)) ++n;
    EXPECT_EQ(n, W32_SOUND_SLOTS);

    Box_Capture cap;
    Sound_Effekt_Stop(6);
    Sound_Effekt_Stop(42);
    EXPECT_TRUE(cap.logged("Sound wurde nicht gestartet"));
}

TEST_F(Sound_Fixture, EffectsComeFromTheMenuSoundResourceFile)
{
    // Without the hook the effects are read from the resource file, whose block number is the
    // effect number.
    Sound_Effekt_Lader_Hook_Setzen(nullptr);
    // Not open: no effect, and the music is not muted for it.
    fade_in_fully();
    EXPECT_EQ(Sound_Effekt_Start(1, 1), -1);
    EXPECT_FALSE(stream_channel()->paused);

    Resf_Schreiber w;
    const char wav0[] = "RIFF-null", wav1[] = "RIFF-eins";
    ASSERT_EQ(Resf_Schreiber_Block(&w, wav0, sizeof wav0), 0);
    ASSERT_EQ(Resf_Schreiber_Block(&w, wav1, sizeof wav1), 1);
    std::string file = (work / "menue_sound.res").string();
    ASSERT_EQ(Resf_Schreiber_Speichern(&w, file.c_str()), 1);
    int slot = Resf_Oeffnen(file.c_str(), 0);
    ASSERT_GE(slot, 0);
    // Effects find their file through entry 21 of this table. The two blocks written above make 0
    // and 1 the valid effect numbers.
    Resdateien_Tabelle.handle[21] = slot;
    int blocks = 0, blocks_after = 0;
    W32_Memory_H_Statistik(&blocks, nullptr);
    EXPECT_EQ(Sound_Effekt_Start(1, 1), 0);
    EXPECT_TRUE(stream_channel()->paused);
    EXPECT_EQ(Sound_Effekt_Start(5, 0), -1); // no such entry
    Sound_Effekte_Stop();
    W32_Memory_H_Statistik(&blocks_after, nullptr);
    EXPECT_EQ(blocks_after, blocks); // the effect's block went with it
    // The table is global, so the entry is overwritten with the result of closing; otherwise later
    // tests would find the number of a closed file there.
    Resdateien_Tabelle.handle[21] = Resf_Schliessen(slot);
}

TEST(Sound_Device, NoDeviceMeansNoSoundAndTheStartUpSaysSo)
{
    mixer = Rec_Mixer{};
    mixer.open_ok = false;
    Os_Audio_Set_Backend(&rec_backend);
    // Ends whatever an earlier test left open, so that the start-up check really has to open the
    // device and meets the refusal.
    W32_Sound_Close();
    Temp_Home home;
    // With a valid installation entry and an existing working directory the earlier checks stay
    // quiet, and the sound message can be the first box.
    home.write("registry.ini", "[Software\\Talwex\\Tessarol\\a_value]\nInstallation=TRUE\nWork_dir=" +
                                   home.dir.string() + "\n");
    Box_Capture cap;
    App_Start_Checks();
    // The installation check passes; the first word from the start-up is about the sound.
    ASSERT_GE(cap.boxes().size(), 1u);
    EXPECT_EQ(cap.boxes()[0].text, "Kein Sound!");
    unsigned char wav[16] = {};
    EXPECT_EQ(W32_Sound_Sample_Load(wav, sizeof wav), nullptr);
    // /dev/null can be opened for reading, so this null result comes from the missing device and
    // not from a missing file.
    EXPECT_EQ(W32_Sound_Stream_Play("/dev/null", 1, 1), nullptr);
    W32_Sound_Close();
    Os_Audio_Set_Backend(nullptr);
}

// Sets an environment variable for one test and puts the old value back.
struct Env_Guard {
    std::string name, old;
    bool had;
    Env_Guard(const char* n, const char* v) : name(n)
    {
        const char* o = std::getenv(n);
        // Remembered separately because a variable that was set but empty must come back as empty
        // and not be removed. The value is copied, since setenv may invalidate the pointer from
        // getenv.
        had = o != nullptr;
        if (had) old = o;
        if (v)
            setenv(n, v, 1);
        else
            unsetenv(n);
    }
    ~Env_Guard()
    {
        if (had)
            setenv(name.c_str(), old.c_str(), 1);
        else
            unsetenv(name.c_str());
    }
};

// A 22050 Hz mono 16-bit WAV of n samples.
std::vector<unsigned char> make_wav(int n)
{
    // Writes the lowest byte first, as WAV requires, whatever the byte order of the machine: 22050
    // is 0x5622 and becomes 22 56 00 00.
    auto le = [](std::vector<unsigned char>& v, uint32_t x, int bytes) {
        for (int i = 0; i < bytes; ++i) v.push_back((x >> (8 * i)) & 0xFF);
    };
    std::vector<unsigned char> w;
    w.insert(w.end(), {'R', 'I', 'F', 'F'});
    // The RIFF size leaves out its own first eight bytes: 36 bytes of remaining header plus two
    // per sample, 8036 for 4000 samples.
    le(w, 36 + 2 * n, 4);
    w.insert(w.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    le(w, 16, 4);
    le(w, 1, 2);
    le(w, 1, 2);
    le(w, 22050, 4);
    le(w, 44100, 4);
    le(w, 2, 2);
    le(w, 16, 2);
    w.insert(w.end(), {'d', 'a', 't', 'a'});
    le(w, 2 * n, 4);
    // A sawtooth that repeats every 50 samples, or 441 times a second, and peaks at 49 * 300 =
    // 14700, inside the signed 16-bit range.
    for (int i = 0; i < n; ++i) le(w, (i % 50) * 300, 2);
    return w;
}

TEST(Sound_Device, SdlMixerPlaysSamplesAndStreamsOnTheDummyDevice)
{
    W32_Sound_Close();
    // The variable is removed because the value "null" would select the silent mixer. Both guards
    // must stand before W32_Sound_Init, which makes the choice.
    Env_Guard video("TESSAROL_VIDEO", nullptr);
    Env_Guard audio("SDL_AUDIODRIVER", "dummy");
    ASSERT_EQ(W32_Sound_Init(), 1);
    auto wav = make_wav(4000);
    W32_Sound_Slot* s = W32_Sound_Sample_Load(wav.data(), wav.size());
    ASSERT_NE(s, nullptr);
    // The samples last only about 0.18 seconds, so the sound is looped to keep its channel during
    // the checks.
    W32_Sound_Sample_Play(s, 100, 20, 1);
    ASSERT_GE(s->channel, 0);
    EXPECT_EQ(s->volume, 100);
    EXPECT_EQ(s->pan, 20);
    // Garbage is refused and claims no slot.
    unsigned char junk[64] = {1, 2, 3};
    EXPECT_EQ(W32_Sound_Sample_Load(junk, sizeof junk), nullptr);

    // Two streams at once, each on its own channel.
    Temp_Ordner ordner{"tessarol_wav"};
    fs::path file = ordner.dir / "strom.wav";
    std::FILE* f = std::fopen(file.c_str(), "wb");
    std::fwrite(wav.data(), 1, wav.size(), f);
    std::fclose(f);
    W32_Sound_Slot* a = W32_Sound_Stream_Play(file.c_str(), 160, 128);
    W32_Sound_Slot* b = W32_Sound_Stream_Play(file.c_str(), 90, 0);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a->channel, b->channel);
    EXPECT_EQ(a->volume, 160);
    EXPECT_EQ(b->pan, 0);
    W32_Sound_Pause_All();
    W32_Sound_Resume_All();
    W32_Sound_Stream_Close(a);
    EXPECT_EQ(a->in_use, 0);
    // A stopped sample's channel may go to another sound: the old slot leaves it alone.
    W32_Sound_Sample_Stop(s);
    W32_Sound_Sample_Free(s);
    // Stream b is still open here and is left to the general close, which runs before the guards
    // restore the environment and the folder is removed.
    W32_Sound_Close();
}

TEST(Sound_Device, NullMixerRunsHeadlessWithSilentSlots)
{
    W32_Sound_Close();
    Env_Guard video("TESSAROL_VIDEO", "null");
    ASSERT_EQ(W32_Sound_Init(), 1);
    unsigned char wav[16] = {};
    // Sixteen zero bytes are no WAV, yet this mixer takes them, whereas SDL refuses such data. A
    // missing stream file is refused even here.
    W32_Sound_Slot* s = W32_Sound_Sample_Load(wav, sizeof wav);
    ASSERT_NE(s, nullptr);
    W32_Sound_Sample_Play(s, 77, 200, 1);
    EXPECT_GE(s->channel, 0);
    EXPECT_EQ(s->volume, 77);
    EXPECT_EQ(W32_Sound_Stream_Play("/nonexistent/background.wav", 1, 1), nullptr);
    W32_Sound_Close();
}

} // namespace
