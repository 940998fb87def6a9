// The key table, the SDL event translation (on SDL's dummy video driver), the
// input script reader and the PNG writer.
#include "os/os_png.h"
#include "os/os_video.h"
#include "os/os_video_test.h"
#include "os/os_video_backend.h"
#include "os/os_video_keys.h"
#include "os/os_video_script.h"
#include "os/os_video_sdl_test.h"
#include "temp_ordner.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

TEST(Keys, SdlKeysBecomeTheVirtualKeysTheScreensTest)
{
    struct Case {
        SDL_Scancode scancode;
        SDL_Keycode keycode;
        int vk;
    };
    const Case cases[] = {
        {SDL_SCANCODE_A, SDLK_a, 'A'},
        {SDL_SCANCODE_M, SDLK_m, 'M'},
        {SDL_SCANCODE_Z, SDLK_y, 'Y'},  // German layout: the key at Z's place types y
        {SDL_SCANCODE_Y, SDLK_z, 'Z'},
        {SDL_SCANCODE_Q, SDLK_AT, 'Q'}, // a layout without a letter there: by position
        {SDL_SCANCODE_0, SDLK_0, '0'},
        {SDL_SCANCODE_1, SDLK_1, '1'},
        {SDL_SCANCODE_9, SDLK_9, '9'},
        {SDL_SCANCODE_F1, SDLK_F1, 112},
        {SDL_SCANCODE_F10, SDLK_F10, 121},
        {SDL_SCANCODE_F12, SDLK_F12, 123},
        {SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE, 8},
        {SDL_SCANCODE_TAB, SDLK_TAB, 9},
        {SDL_SCANCODE_RETURN, SDLK_RETURN, 13},
        {SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER, 13},
        {SDL_SCANCODE_LSHIFT, SDLK_LSHIFT, 16},
        {SDL_SCANCODE_RSHIFT, SDLK_RSHIFT, 16},
        {SDL_SCANCODE_RCTRL, SDLK_RCTRL, 17},
        {SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, 27},
        {SDL_SCANCODE_SPACE, SDLK_SPACE, 32},
        {SDL_SCANCODE_PAGEUP, SDLK_PAGEUP, 33},
        {SDL_SCANCODE_PAGEDOWN, SDLK_PAGEDOWN, 34},
        {SDL_SCANCODE_END, SDLK_END, 35},
        {SDL_SCANCODE_HOME, SDLK_HOME, 36},
        {SDL_SCANCODE_LEFT, SDLK_LEFT, 37},
        {SDL_SCANCODE_UP, SDLK_UP, 38},
        {SDL_SCANCODE_RIGHT, SDLK_RIGHT, 39},
        {SDL_SCANCODE_DOWN, SDLK_DOWN, 40},
        {SDL_SCANCODE_INSERT, SDLK_INSERT, 45},
        {SDL_SCANCODE_DELETE, SDLK_DELETE, 46},
        {SDL_SCANCODE_KP_5, SDLK_KP_5, 101},
        {SDL_SCANCODE_SEMICOLON, SDLK_SEMICOLON, 0xC0},  // ö
        {SDL_SCANCODE_MINUS, SDLK_MINUS, 0xDB},          // ß
        {SDL_SCANCODE_AUDIOPLAY, SDLK_AUDIOPLAY, 0},     // no such key on Windows
    };
    for (const Case& c : cases) EXPECT_EQ(Os_Vk_From_Sdl(c.scancode, c.keycode), c.vk) << SDL_GetScancodeName(c.scancode);
}

TEST(Keys, ScriptNamesAndControlCharacters)
{
    struct Name {
        const char* name;
        int vk;
    };
    const Name names[] = {{"Enter", 13}, {"return", 13}, {"Esc", 27},   {"F5", 116},   {"f12", 123},
                          {"a", 'A'},    {"7", '7'},     {"PageUp", 33}, {"Delete", 46}, {"65", 65},
                          {"F13", -1},   {"", -1},       {"Nonsense", -1}, {"300", -1}};
    for (const Name& n : names) EXPECT_EQ(Os_Vk_From_Name(n.name), n.vk) << n.name;

    EXPECT_EQ(Os_Vk_Control_Char(8, false), 8);
    EXPECT_EQ(Os_Vk_Control_Char(9, false), 9);
    EXPECT_EQ(Os_Vk_Control_Char(13, false), 13);
    EXPECT_EQ(Os_Vk_Control_Char(27, false), 27);
    EXPECT_EQ(Os_Vk_Control_Char('A', false), 0);  // typed letters come as text input
    EXPECT_EQ(Os_Vk_Control_Char('C', true), 3);
    EXPECT_EQ(Os_Vk_Control_Char(46, false), 0);   // Delete types nothing
}

namespace {

// Opens the SDL backend on the dummy driver; the front end stays on the null
// display, so the characters a key posts are read back through Os_Video_Poll.
struct Sdl_Fixture : ::testing::Test {
    bool opened = false;
    void SetUp() override
    {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        opened = os_video_sdl_backend.open("Test", 800, 600, false);
        if (!opened) GTEST_SKIP() << "SDL dummy video driver unavailable: " << SDL_GetError();
        ASSERT_EQ(os_video_sdl_backend.display_open(800, 600).failed_step, 0);
        Os_Event ev;
        while (collect_one(&ev)) {
        }
    }
    void TearDown() override
    {
        if (!opened) return;
        os_video_sdl_backend.display_close();
        os_video_sdl_backend.close();
    }
    static bool collect_one(Os_Event* ev) { return Os_Video_Poll(ev) || os_video_sdl_backend.poll(ev); }
    static std::vector<Os_Event> collect()
    {
        std::vector<Os_Event> out;
        Os_Event ev;
        while (collect_one(&ev)) out.push_back(ev);
        return out;
    }
    static void push_key(Uint32 type, SDL_Scancode sc, SDL_Keycode sym, Uint16 mod = 0)
    {
        SDL_Event e{};
        e.type = type;
        e.key.type = type;
        e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.scancode = sc;
        e.key.keysym.sym = sym;
        e.key.keysym.mod = mod;
        SDL_PushEvent(&e);
    }
    static void push_text(const char* utf8)
    {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        std::strncpy(e.text.text, utf8, sizeof e.text.text - 1);
        SDL_PushEvent(&e);
    }
    static std::string text_of(const std::vector<Os_Event>& evs)
    {
        std::string s;
        for (const Os_Event& e : evs)
            if (e.type == Os_Event_Type::Text) s += static_cast<char>(e.key);
        return s;
    }
};

} // namespace

TEST_F(Sdl_Fixture, TextInputArrivesAsCp1252)
{
    struct Case {
        const char* utf8;
        std::string cp1252;
    };
    const Case cases[] = {{"Müller", "M\xFCller"}, {"Straße", "Stra\xDF" "e"}, {"€", "\x80"}, {"ÄÖÜäöü", "\xC4\xD6\xDC\xE4\xF6\xFC"}};
    for (const Case& c : cases) {
        push_text(c.utf8);
        std::vector<Os_Event> evs = collect();
        EXPECT_EQ(text_of(evs), c.cp1252) << c.utf8;
        EXPECT_EQ(evs.size(), c.cp1252.size());
    }
}

TEST_F(Sdl_Fixture, KeysPostTheControlCharactersWindowsWouldType)
{
    struct Case {
        SDL_Scancode sc;
        SDL_Keycode sym;
        Uint16 mod;
        int vk;
        int ch;  // -1: no character follows
    };
    const Case cases[] = {
        {SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE, 0, 8, 8}, {SDL_SCANCODE_TAB, SDLK_TAB, KMOD_LSHIFT, 9, 9},
        {SDL_SCANCODE_RETURN, SDLK_RETURN, 0, 13, 13},     {SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, 0, 27, 27},
        {SDL_SCANCODE_C, SDLK_c, KMOD_LCTRL, 'C', 3},      {SDL_SCANCODE_DELETE, SDLK_DELETE, 0, 46, -1},
        {SDL_SCANCODE_UP, SDLK_UP, 0, 38, -1},             {SDL_SCANCODE_F1, SDLK_F1, 0, 112, -1},
    };
    for (const Case& c : cases) {
        push_key(SDL_KEYDOWN, c.sc, c.sym, c.mod);
        std::vector<Os_Event> evs = collect();
        ASSERT_EQ(evs.size(), c.ch < 0 ? 1u : 2u) << c.vk;
        EXPECT_EQ(evs[0].type, Os_Event_Type::Key_Down);
        EXPECT_EQ(evs[0].key, c.vk);
        EXPECT_EQ(evs[0].shift, (c.mod & KMOD_SHIFT) != 0);
        EXPECT_EQ(evs[0].ctrl, (c.mod & KMOD_CTRL) != 0);
        if (c.ch >= 0) {
            EXPECT_EQ(evs[1].type, Os_Event_Type::Text);
            EXPECT_EQ(evs[1].key, c.ch);
        }
    }
    // Left Alt makes a system key the game never records; F11 and Alt+Enter
    // switch the full screen and reach nobody.
    push_key(SDL_KEYDOWN, SDL_SCANCODE_X, SDLK_x, KMOD_LALT);
    push_key(SDL_KEYDOWN, SDL_SCANCODE_F11, SDLK_F11);
    push_key(SDL_KEYDOWN, SDL_SCANCODE_RETURN, SDLK_RETURN, KMOD_LALT);
    for (const Os_Event& e : collect()) EXPECT_NE(e.type, Os_Event_Type::Key_Down) << e.key;
    push_key(SDL_KEYUP, SDL_SCANCODE_LSHIFT, SDLK_LSHIFT, 0);
    std::vector<Os_Event> up;
    for (const Os_Event& e : collect())
        if (e.type != Os_Event_Type::Shown && e.type != Os_Event_Type::Hidden) up.push_back(e);  // the full-screen switch
    ASSERT_EQ(up.size(), 1u);
    EXPECT_EQ(up[0].type, Os_Event_Type::Key_Up);
    EXPECT_EQ(up[0].key, 16);
    EXPECT_FALSE(up[0].shift);
}

TEST_F(Sdl_Fixture, WheelTowardsTheUserIsPlusOneAndButtonsAreBits)
{
    struct Case {
        int y;
        Uint32 direction;
        int value;
    };
    const Case cases[] = {{1, SDL_MOUSEWHEEL_NORMAL, -1}, {-1, SDL_MOUSEWHEEL_NORMAL, 1}, {3, SDL_MOUSEWHEEL_NORMAL, -1},
                          {1, SDL_MOUSEWHEEL_FLIPPED, 1}};
    for (const Case& c : cases) {
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.y = c.y;
        e.wheel.direction = c.direction;
        SDL_PushEvent(&e);
        std::vector<Os_Event> evs = collect();
        ASSERT_EQ(evs.size(), 1u);
        EXPECT_EQ(evs[0].type, Os_Event_Type::Wheel);
        EXPECT_EQ(evs[0].value, c.value) << c.y;
    }
    const Uint8 buttons[] = {SDL_BUTTON_LEFT, SDL_BUTTON_RIGHT, SDL_BUTTON_MIDDLE};
    const int bits[] = {1, 2, 0};
    for (int i = 0; i < 3; ++i) {
        SDL_Event e{};
        e.type = SDL_MOUSEBUTTONDOWN;
        e.button.button = buttons[i];
        e.button.x = 900;  // beyond the frame: held to its edge
        e.button.y = 20;
        SDL_PushEvent(&e);
        std::vector<Os_Event> evs = collect();
        if (!bits[i]) {
            EXPECT_TRUE(evs.empty());
            continue;
        }
        ASSERT_EQ(evs.size(), 1u);
        EXPECT_EQ(evs[0].type, Os_Event_Type::Mouse_Down);
        EXPECT_EQ(evs[0].value, bits[i]);
        EXPECT_EQ(evs[0].x, 799);
        EXPECT_EQ(evs[0].y, 20);
    }
}

TEST_F(Sdl_Fixture, SurfaceIsRgb565AndTakesAFrame)
{
    void* pixels = nullptr;
    int pitch = 0;
    ASSERT_EQ(os_video_sdl_backend.lock(&pixels, &pitch), 0);
    EXPECT_GE(pitch, 1600);
    std::memset(pixels, 0xFF, static_cast<size_t>(pitch) * 600);
    EXPECT_EQ(os_video_sdl_backend.unlock(), 0);
}

namespace {

// One frame of a single colour through the backend, as the game shows one.
void zeige_farbe(uint16_t farbe)
{
    void* pixels = nullptr;
    int pitch = 0;
    ASSERT_EQ(os_video_sdl_backend.lock(&pixels, &pitch), 0);
    for (int y = 0; y < 600; ++y) std::fill_n(reinterpret_cast<uint16_t*>(static_cast<char*>(pixels) + y * pitch), 800, farbe);
    ASSERT_EQ(os_video_sdl_backend.unlock(), 0);
}

// The window's pixel as the display shows it, as 0xRRGGBB.
uint32_t fensterpunkt(int x, int y)
{
    SDL_Surface* s = SDL_GetWindowSurface(Os_Video_Sdl_Fenster());
    if (!s || x >= s->w || y >= s->h) return 0xDEAD;
    Uint32 roh = 0;
    std::memcpy(&roh, static_cast<const char*>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel,
                s->format->BytesPerPixel);
    Uint8 r = 0, g = 0, b = 0;
    SDL_GetRGB(roh, s->format, &r, &g, &b);
    return (uint32_t(r) << 16) | (g << 8) | b;
}

double thread_cpu_ms()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

} // namespace

TEST_F(Sdl_Fixture, AFrameLikeTheOneShownIsSentAgainOnlyOnceTheWindowChanged)
{
    const unsigned vorher = Os_Video_Sdl_Gezeigt();
    zeige_farbe(0xF800);
    zeige_farbe(0xF800);
    EXPECT_EQ(Os_Video_Sdl_Gezeigt() - vorher, 1u) << "the same frame again is not sent";
    EXPECT_EQ(fensterpunkt(400, 300), 0xFF0000u);
    zeige_farbe(0x001F);
    EXPECT_EQ(Os_Video_Sdl_Gezeigt() - vorher, 2u);
    EXPECT_EQ(fensterpunkt(400, 300), 0x0000FFu);
    // Wider than the frame: the picture, scaled to the height, stands in the middle with
    // black beside it, sent whole although the frame is the same.
    SDL_SetWindowSize(Os_Video_Sdl_Fenster(), 1600, 1000);
    collect();
    zeige_farbe(0x001F);
    EXPECT_EQ(Os_Video_Sdl_Gezeigt() - vorher, 3u);
    EXPECT_EQ(fensterpunkt(800, 500), 0x0000FFu);
    EXPECT_EQ(fensterpunkt(1460, 990), 0x0000FFu);
    EXPECT_EQ(fensterpunkt(100, 500), 0u);
    EXPECT_EQ(fensterpunkt(1500, 10), 0u);
}

// Frames shown from the caller's memory: only the rows that differ from the screen's are
// taken over, and the window shows every frame whole, scaled or not.
TEST_F(Sdl_Fixture, AFrameFromTheCallersMemoryTakesOverOnlyTheRowsThatChanged)
{
    constexpr size_t ZEILE = 800 * 2;
    struct Schritt {
        int fenster_w, fenster_h;  // 0: the window as it is
        int von, bis;              // the rows painted in the colour over a red frame
        uint16_t farbe;
        unsigned long long soll;   // bytes taken over: from the first to the last row that changed
        struct {
            int x, y;              // in the frame
            uint32_t rgb;
        } punkte[3];
    };
    const Schritt schritte[] = {
        {800, 600, 0, 0, 0, 600 * ZEILE, {{400, 300, 0xFF0000}, {0, 0, 0xFF0000}, {799, 599, 0xFF0000}}},
        {0, 0, 0, 0, 0, 0, {{400, 300, 0xFF0000}, {0, 0, 0xFF0000}, {799, 599, 0xFF0000}}},
        {0, 0, 100, 150, 0x001F, 50 * ZEILE, {{10, 100, 0x0000FF}, {10, 149, 0x0000FF}, {10, 150, 0xFF0000}}},
        {0, 0, 599, 600, 0x07E0, 500 * ZEILE, {{10, 120, 0xFF0000}, {700, 599, 0x00FE00}, {700, 598, 0xFF0000}}},
        // Twice the size: the window is drawn whole again, and then only the band changes,
        // the rest of the scaled picture staying what it was.
        {1600, 1200, 300, 310, 0x001F, 600 * ZEILE, {{400, 305, 0x0000FF}, {400, 100, 0xFF0000}, {10, 599, 0xFF0000}}},
        {0, 0, 0, 10, 0x07E0, 310 * ZEILE, {{400, 5, 0x00FE00}, {400, 305, 0xFF0000}, {400, 500, 0xFF0000}}},
    };
    std::vector<uint16_t> bild(800 * 600);
    for (const Schritt& s : schritte) {
        SCOPED_TRACE(testing::Message() << "rows " << s.von << "-" << s.bis);
        if (s.fenster_w) {
            SDL_SetWindowSize(Os_Video_Sdl_Fenster(), s.fenster_w, s.fenster_h);
            collect();
        }
        std::fill(bild.begin(), bild.end(), uint16_t{0xF800});
        std::fill(bild.begin() + s.von * 800, bild.begin() + s.bis * 800, s.farbe);
        const unsigned long long vorher = Os_Video_Sdl_Uebernommen();
        ASSERT_EQ(os_video_sdl_backend.zeigen(bild.data()), 0);
        EXPECT_EQ(Os_Video_Sdl_Uebernommen() - vorher, s.soll);
        int w = 0, h = 0;
        SDL_GetWindowSize(Os_Video_Sdl_Fenster(), &w, &h);
        for (const auto& p : s.punkte)
            EXPECT_EQ(fensterpunkt(p.x * w / 800, p.y * h / 600), p.rgb) << "at " << p.x << "," << p.y;
    }
}

TEST_F(Sdl_Fixture, AFrameNotSentWaitsForTheDisplaysRefreshWithoutSpinning)
{
    zeige_farbe(0x07E0);
    const auto start = std::chrono::steady_clock::now();
    const double cpu = thread_cpu_ms();
    for (int i = 0; i < 6; ++i) zeige_farbe(0x07E0);
    const auto vergangen = std::chrono::steady_clock::now() - start;
    // Six frames at the display's rate (the dummy display says 60 Hz) span five periods at least.
    EXPECT_GE(vergangen, std::chrono::milliseconds(5 * 1000 / 60));
    EXPECT_LT(thread_cpu_ms() - cpu, 25.0) << "the wait sleeps";
}

TEST_F(Sdl_Fixture, InputEndsTheWaitForTheRefreshAndTheFramesAnsweringItGoAtOnce)
{
    using Uhr = std::chrono::steady_clock;
    const auto bewegen = [] {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = 10;
        e.motion.y = 20;
        SDL_PushEvent(&e);
    };
    zeige_farbe(0x07E0);
    zeige_farbe(0x07E0); // waits for a refresh: the next one lies a whole period ahead
    bewegen();
    const auto start = Uhr::now();
    for (int i = 0; i < 4; ++i) zeige_farbe(0x07E0);
    // Four frames, each of which would otherwise have waited for a refresh of its own.
    EXPECT_LT(Uhr::now() - start, std::chrono::milliseconds(1000 / 60)) << "input ends the wait";
    // Input that keeps coming ends a wait once in two refreshes only: the next frames wait
    // for the rest of this period and for the whole next one although the pointer moved again
    // (how much of this period is left depends on how long the four frames took: a whole
    // period at least).
    bewegen();
    const auto danach = Uhr::now();
    zeige_farbe(0x07E0);
    zeige_farbe(0x07E0);
    EXPECT_GE(Uhr::now() - danach, std::chrono::milliseconds(1000 / 60));
    // Then it ends the wait again.
    const auto wieder = Uhr::now();
    for (int i = 0; i < 4; ++i) zeige_farbe(0x07E0);
    EXPECT_LT(Uhr::now() - wieder, std::chrono::milliseconds(1000 / 60));
    collect();
}

TEST_F(Sdl_Fixture, InputTakenWhileAFrameWasDrawnIsAnsweredAtOnceToo)
{
    using Uhr = std::chrono::steady_clock;
    zeige_farbe(0x07E0);
    zeige_farbe(0x07E0); // waits for a refresh: the next one lies a whole period ahead
    // The pointer moved while the game drew: no wait was ended by it, the game takes it.
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = 10;
    e.motion.y = 20;
    SDL_PushEvent(&e);
    ASSERT_EQ(collect().size(), 1u);
    // The frame that took it and the next two go at once, each of which would otherwise
    // have waited for a refresh of its own; the fourth goes out before its wait.
    const auto start = Uhr::now();
    for (int i = 0; i < 3; ++i) zeige_farbe(0x07E0);
    EXPECT_LT(Uhr::now() - start, std::chrono::milliseconds(1000 / 60));
}

TEST_F(Sdl_Fixture, ThePointerIsMappedIntoThePictureWhereverTheWindowShowsIt)
{
    struct Case {
        int w, h;      // the window
        int x, y;      // the pointer in the window
        int gx, gy;    // in the frame
    };
    const Case cases[] = {
        {1600, 1200, 801, 601, 400, 300},  // twice the size
        {1000, 600, 100, 0, 0, 0},         // a bar of 100 pixels on each side
        {1000, 600, 899, 599, 799, 599},
        {1000, 600, 40, 300, 0, 300},      // on the bar: held to the picture's edge
        {800, 1000, 400, 200, 400, 0},     // bars of 200 above and below
        {800, 1000, 10, 799, 10, 599},
    };
    for (const Case& c : cases) {
        SDL_SetWindowSize(Os_Video_Sdl_Fenster(), c.w, c.h);
        collect();
        zeige_farbe(0);
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = c.x;
        e.motion.y = c.y;
        SDL_PushEvent(&e);
        std::vector<Os_Event> evs = collect();
        ASSERT_EQ(evs.size(), 1u) << c.w << "x" << c.h;
        EXPECT_EQ(evs[0].type, Os_Event_Type::Mouse_Move);
        EXPECT_EQ(evs[0].x, c.gx) << c.w << "x" << c.h << " at " << c.x << "," << c.y;
        EXPECT_EQ(evs[0].y, c.gy) << c.w << "x" << c.h << " at " << c.x << "," << c.y;
    }
}

TEST(Script, LinesBecomeEventsInFrameOrder)
{
    std::string errors;
    auto items = Os_Script_Parse("# a comment\n"
                                 "\n"
                                 "2 move 100 200\r\n"
                                 "3 click left\n"
                                 "4 wheel towards\n"
                                 "4 wheel -1\n"
                                 "5 key Enter\n"
                                 "6 capture start\n"
                                 "7 text Mü\n"
                                 "9 keydown Ctrl\n"
                                 "9 key C\n"
                                 "9 keyup Ctrl\n"
                                 "10 hide\n"
                                 "10 show\n"
                                 "12 quit\n",
                                 &errors);
    EXPECT_EQ(errors, "");
    struct Want {
        unsigned frame;
        Os_Event_Type type;
        int key;    // key, or the value for buttons and the wheel
        bool shift;
    };
    using T = Os_Event_Type;
    const Want want[] = {
        {2, T::Mouse_Move, 0, false}, {3, T::Mouse_Down, 1, false}, {3, T::Mouse_Up, 1, false},
        {4, T::Wheel, 1, false},      {4, T::Wheel, -1, false},     {5, T::Key_Down, 13, false},
        {5, T::Text, 13, false},      {5, T::Key_Up, 13, false},    {6, T::Quit, 0, false},  // capture
        {7, T::Key_Down, 16, true},   {7, T::Key_Down, 'M', true},  {7, T::Text, 'M', false},
        {7, T::Key_Up, 'M', true},    {7, T::Key_Up, 16, false},    {8, T::Key_Down, 0xBA, false},
        {8, T::Text, 0xFC, false},    {8, T::Key_Up, 0xBA, false},  {9, T::Key_Down, 17, false},
        {9, T::Key_Down, 'C', false}, {9, T::Text, 3, false},       {9, T::Key_Up, 'C', false},
        {9, T::Key_Up, 17, false},    {10, T::Hidden, 0, false},    {10, T::Shown, 0, false},
        {12, T::Quit, 0, false},
    };
    ASSERT_EQ(items.size(), std::size(want));
    for (size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(items[i].frame, want[i].frame);
        if (i == 8) {
            EXPECT_TRUE(items[i].capture);
            EXPECT_EQ(items[i].name, "start");
            continue;
        }
        EXPECT_FALSE(items[i].capture);
        EXPECT_TRUE(items[i].event.scripted);
        EXPECT_EQ(items[i].event.type, want[i].type);
        int got = (want[i].type == T::Mouse_Down || want[i].type == T::Mouse_Up || want[i].type == T::Wheel)
                      ? items[i].event.value
                      : items[i].event.key;
        EXPECT_EQ(got, want[i].key);
        if (want[i].type == T::Key_Down || want[i].type == T::Key_Up) {
            EXPECT_EQ(items[i].event.shift, want[i].shift);
        }
    }
    EXPECT_EQ(items[0].event.x, 100);
    EXPECT_EQ(items[0].event.y, 200);
    EXPECT_EQ(items[1].event.x, 100);  // buttons act where the cursor is
    EXPECT_TRUE(items[17].event.ctrl);
    EXPECT_TRUE(items[18].event.ctrl);
    EXPECT_FALSE(items[21].event.ctrl);
}

// A "feed" holds the script until its file is there, then plays the file's lines, counted
// from the frame at which it appeared, before the lines after it; a fed file may feed on.
TEST(Script, AFedFileIsPlayedWhereItAppearsBeforeTheLinesAfterIt)
{
    Temp_Ordner ordner;
    const std::string eins = ordner.path("eins"), zwei = ordner.path("zwei");
    std::ofstream(ordner.path("script.txt")) << "1 move 1 0\n2 feed " << eins << "\n3 move 9 0\n";
    Os_Video_Close();
    setenv("TESSAROL_VIDEO", "null", 1);
    setenv("TESSAROL_SCRIPT", ordner.path("script.txt").c_str(), 1);
    ASSERT_TRUE(Os_Video_Open("Test", 800, 600));
    ASSERT_EQ(Os_Video_Display_Open(800, 600).failed_step, 0);
    std::vector<uint16_t> bild(800 * 600);
    // Frame by frame: the x of every move that came, with the frame it came in.
    std::vector<std::pair<unsigned, int>> zuege;
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) {
            ASSERT_TRUE(Os_Video_Present(bild.data(), 800, 600));
            for (Os_Event ev; Os_Video_Poll(&ev);)
                if (ev.scripted && ev.type == Os_Event_Type::Mouse_Move) zuege.emplace_back(Os_Video_Frames_Shown(), ev.x);
        }
    };
    frames(6);
    std::ofstream(zwei) << "0 move 5 0\n";
    std::ofstream(ordner.path("neu")) << "0 move 2 0\n2 move 3 0\n4 feed " << zwei << "\n";
    std::filesystem::rename(ordner.path("neu"), eins);
    frames(8);
    Os_Video_Close();
    unsetenv("TESSAROL_SCRIPT");
    unsetenv("TESSAROL_VIDEO");
    const std::vector<std::pair<unsigned, int>> soll = {{1, 1}, {7, 2}, {9, 3}, {11, 5}, {11, 9}};
    EXPECT_EQ(zuege, soll);
}

// A capture writes what the display shows at its frame: one in the script, and those of a
// fed file, the first at the very frame its file is read, after frames for which the
// script held no capture.
TEST(Script, ACaptureWritesTheFrameShownAtItsLineAlsoWhenItCameInAFedFile)
{
    Temp_Ordner ordner;
    const std::string eins = ordner.path("eins");
    std::ofstream(ordner.path("script.txt")) << "2 capture anfang\n3 feed " << eins << "\n";
    Os_Video_Close();
    setenv("TESSAROL_VIDEO", "null", 1);
    setenv("TESSAROL_SCRIPT", ordner.path("script.txt").c_str(), 1);
    setenv("TESSAROL_CAPTURE", ordner.dir.c_str(), 1);
    constexpr int W = 16, H = 8;
    ASSERT_TRUE(Os_Video_Open("Test", W, H));
    ASSERT_EQ(Os_Video_Display_Open(W, H).failed_step, 0);
    // Frame n shows a picture of its own.
    auto bild = [](unsigned n) {
        std::vector<uint16_t> b(W * H);
        for (size_t i = 0; i < b.size(); ++i) b[i] = static_cast<uint16_t>(n * 0x0841 + i);
        return b;
    };
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) {
            ASSERT_TRUE(Os_Video_Present(bild(Os_Video_Frames_Shown() + 1).data(), W, H));
            for (Os_Event ev; Os_Video_Poll(&ev);) {
            }
        }
    };
    frames(5);
    std::ofstream(ordner.path("neu")) << "0 capture sofort\n2 capture spaeter\n";
    std::filesystem::rename(ordner.path("neu"), eins);
    frames(4);
    Os_Video_Close();
    unsetenv("TESSAROL_CAPTURE");
    unsetenv("TESSAROL_SCRIPT");
    unsetenv("TESSAROL_VIDEO");
    auto datei = [](const std::string& pfad) {
        std::ifstream in(pfad, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    // The feed is read at the first frame after its file came (the sixth): its lines count
    // from there.
    const struct {
        const char* name;
        unsigned frame;
    } faelle[] = {{"anfang", 2}, {"sofort", 6}, {"spaeter", 8}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const std::string soll = ordner.path(std::string("soll_") + f.name + ".png");
        ASSERT_TRUE(Os_Png_Write(soll, bild(f.frame).data(), W, H, false));
        const std::string ist = datei(ordner.path(std::string(f.name) + ".png"));
        ASSERT_FALSE(ist.empty());
        EXPECT_TRUE(ist == datei(soll));
    }
}

TEST(Script, BadLinesAreSkippedWithTheirLineNumber)
{
    struct Zeile {
        const char* text;
        const char* fehler;  // nullptr: the line is good
    };
    const Zeile zeilen[] = {
        {"x move 1 2", "a line starts with its frame number"},
        {"-1 quit", "a line starts with its frame number"},
        {"5 move 1", "move takes x and y"},
        {"5 click middle", "the button is left or right"},
        {"5 key Nonsense", "unknown key name"},
        {"5 capture ../evil", "capture names use letters, digits, '_', '-' and '.'"},  // leaves the directory
        {"5 capture .hidden", "capture names use letters, digits, '_', '-' and '.'"},
        {"5 wheel 2", "wheel takes towards, away, +1 or -1"},
        {"5 text", "text needs characters"},
        {"5 waitfor", "waitfor names a file"},
        {"5 feed  ", "feed names a file"},
        {"5 jump", "unknown command"},
        {"6 quit", nullptr},
        {"4 quit", "frame numbers must not decrease"},
    };
    std::string skript, erwartet;
    for (size_t i = 0; i < std::size(zeilen); ++i) {
        skript += std::string(zeilen[i].text) + "\n";
        if (zeilen[i].fehler)
            erwartet += "TESSAROL_SCRIPT line " + std::to_string(i + 1) + ": " + zeilen[i].fehler + "\n";
    }
    std::string errors;
    auto items = Os_Script_Parse(skript, &errors);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].frame, 6u);
    EXPECT_EQ(errors, erwartet);
}

TEST(Png, EncodesRgbWithValidChunksAndFullIntensity)
{
    const uint16_t frame565[] = {0xF800, 0x07E0, 0x001F, 0xFFFF, 0x0000, 0x8410};
    const uint16_t frame555[] = {0x7C00, 0x03E0, 0x001F, 0x7FFF, 0x0000, 0x4210};
    // Filter byte, then RGB; the 5-5-5 frame widens its five green bits like red and blue.
    const unsigned char expected565[] = {0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 255, 255, 255, 0, 0, 0, 132, 130, 132};
    const unsigned char expected555[] = {0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 255, 255, 255, 0, 0, 0, 132, 132, 132};
    for (bool is555 : {false, true}) {
        SCOPED_TRACE(is555 ? "555" : "565");
        std::vector<unsigned char> png = Os_Png_Encode(is555 ? frame555 : frame565, 3, 2, is555);
        ASSERT_GT(png.size(), 8u + 25 + 12 + 12);
        EXPECT_EQ(std::memcmp(png.data(), "\x89PNG\r\n\x1a\n", 8), 0);
        // Walk the chunks, checking each CRC, and collect the image data.
        std::vector<unsigned char> idat;
        std::vector<std::string> types;
        size_t pos = 8;
        auto u32 = [&](size_t p) {
            return (uint32_t(png[p]) << 24) | (uint32_t(png[p + 1]) << 16) | (uint32_t(png[p + 2]) << 8) | png[p + 3];
        };
        while (pos + 12 <= png.size()) {
            uint32_t len = u32(pos);
            ASSERT_LE(pos + 12 + len, png.size());
            types.emplace_back(reinterpret_cast<const char*>(&png[pos + 4]), 4);
            EXPECT_EQ(crc32(0, &png[pos + 4], len + 4), u32(pos + 8 + len)) << types.back();
            if (types.back() == "IHDR") {
                EXPECT_EQ(u32(pos + 8), 3u);
                EXPECT_EQ(u32(pos + 12), 2u);
                EXPECT_EQ(png[pos + 16], 8);
                EXPECT_EQ(png[pos + 17], 2);
            }
            if (types.back() == "IDAT") idat.insert(idat.end(), &png[pos + 8], &png[pos + 8 + len]);
            pos += 12 + len;
        }
        EXPECT_EQ(pos, png.size());
        EXPECT_EQ(types, (std::vector<std::string>{"IHDR", "IDAT", "IEND"}));
        const unsigned char* expected = is555 ? expected555 : expected565;
        const size_t expected_size = sizeof expected565;
        std::vector<unsigned char> raw(expected_size + 8);
        uLongf raw_len = raw.size();
        ASSERT_EQ(uncompress(raw.data(), &raw_len, idat.data(), idat.size()), Z_OK);
        ASSERT_EQ(raw_len, expected_size);
        EXPECT_EQ(std::memcmp(raw.data(), expected, expected_size), 0);
    }
    EXPECT_TRUE(Os_Png_Encode(nullptr, 3, 2, false).empty());
    EXPECT_TRUE(Os_Png_Encode(frame565, 0, 2, false).empty());
}
