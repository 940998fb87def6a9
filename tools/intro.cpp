// The intro and outro player: plays the video files it is given one after the
// other in a window of its own, centred on a black screen, and ends after the
// last. A key, a click or closing the window skips to the next video.
//
//   intro -Intro|-Ontro -WndClass:<name> -File1:<video> [-File2:<video> ...]
#include "os/os_clock.h"
#include "os/os_video.h"
#include "platform/bink.h"

#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int BREITE = 800, HOEHE = 600;

enum class Weiter { Naechstes, Aufhoeren, Spielen };

Weiter eingaben()
{
    Os_Event ev;
    Weiter w = Weiter::Spielen;
    while (Os_Video_Poll(&ev)) {
        if (ev.type == Os_Event_Type::Quit) return Weiter::Aufhoeren;
        if (ev.type == Os_Event_Type::Key_Down || ev.type == Os_Event_Type::Mouse_Down) w = Weiter::Naechstes;
    }
    return w;
}

// Plays one video to its end; false when the player should stop altogether.
bool abspielen(const std::string& datei, std::vector<uint16_t>& bild)
{
    size_t slash = datei.rfind('/');
    std::string name = slash == std::string::npos ? datei : datei.substr(slash + 1);
    struct stat st;
    if (::stat(datei.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
        std::fprintf(stderr, "intro: Film %s fehlt, wird ausgelassen\n", datei.c_str());
        return true;
    }
    Bink_Slot* slot = Bnk_InitV(datei.c_str(), nullptr, 1, 0, 0, 0, 0, name.c_str(), 0);
    if (!slot) {
        std::fprintf(stderr, "intro: Film %s kann nicht abgespielt werden, wird ausgelassen\n", datei.c_str());
        return true;
    }
    slot->x = (BREITE - slot->breite) / 2;
    slot->y = (HOEHE - slot->hoehe) / 2;
    Bnk_PlayV(slot, 0);
    bool weiter = true;
    while (!slot->pausiert) {
        Weiter w = eingaben();
        if (w != Weiter::Spielen) {
            weiter = w == Weiter::Naechstes;
            break;
        }
        std::fill(bild.begin(), bild.end(), 0);
        Bink_DrawAll(bild.data(), BREITE * 2, HOEHE);
        Os_Video_Present(bild.data(), BREITE, HOEHE);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        // The player waited: on the game's virtual clock that is when the film moves on.
        Os_Clock_Idle();
    }
    Bink_ReleaseVideo(slot);
    return weiter;
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> dateien;
    bool modus = false;
    for (int i = 1; i < argc; ++i) {
        const char* a = argv[i];
        if (!std::strcmp(a, "-Intro") || !std::strcmp(a, "-Ontro")) {
            modus = true;
        } else if (!std::strncmp(a, "-File", 5)) {
            const char* doppelpunkt = std::strchr(a, ':');
            if (doppelpunkt && doppelpunkt[1]) dateien.emplace_back(doppelpunkt + 1);
        } else if (std::strncmp(a, "-WndClass:", 10) != 0) {
            std::fprintf(stderr, "intro: unbekanntes Argument %s\n", a);
        }
    }
    if (!modus) {
        std::fprintf(stderr, "Aufruf: intro -Intro|-Ontro -WndClass:<name> -File1:<video> ...\n");
        return 2;
    }
    // A frame limit given to the game counts the game's frames, not the player's.
    unsetenv("TESSAROL_FRAMES");
    // So does an input script: its frame numbers and captures are the game's.
    unsetenv("TESSAROL_SCRIPT");
    // The game waits for this window, by the name it has always had.
    if (!Os_Video_Open("DD", BREITE, HOEHE)) return 1;
    if (Os_Video_Display_Open(BREITE, HOEHE).failed_step) {
        Os_Video_Close();
        return 1;
    }
    Bink_InitBink(BREITE, HOEHE, 16, nullptr, 16);
    std::vector<uint16_t> bild(static_cast<size_t>(BREITE) * HOEHE, 0);
    for (const std::string& d : dateien)
        if (!abspielen(d, bild)) break;
    Bink_ReleaseBink();
    Os_Video_Close();
    return 0;
}
