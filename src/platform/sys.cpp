/*
 * Runs the separate film player and works out a footballer's hair and skin colours. For a film,
 * registry values become file arguments, and the player is started as a child process and waited
 * for up to a time limit. The colours come from bits of the appearance number plus draws from Rnd,
 * so the number and order of the draws are part of the result.
 */
#include "platform/sys.h"
#include "platform/sys_test.h"

#include "gfx/gfx.h"
#include "os/os_msgbox.h"
#include "platform/msg.h"
#include "platform/sortmisch.h"
#include "platform/w32_registry.h"
#include "platform/w32_win.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

std::string registry_wert(const char* name)
{
    char buffer[256];
    // Leaves an empty string if the read writes nothing, which film_argumente takes as no film.
    buffer[0] = 0;
    W32_Win_Registry_Read(name, buffer, sizeof buffer);
    return buffer;
}

std::string resource_datei(const std::string& name) { return W32_Path_Join(W32_Dir_Tabelle[W32_DIR_RESFILE], name.c_str()); }

bool abwarten(pid_t pid)
{
    using clock = std::chrono::steady_clock;
    // The steady clock keeps the limit right when the system time is changed during a film.
    const auto ende = clock::now() + std::chrono::milliseconds(SYS_WARTEN_MAX_MS);
    for (;;) {
        int status = 0;
        pid_t r = waitpid(pid, &status, WNOHANG);
        // An error other than EINTR, such as no such child, also ends the wait, as there is
        // nothing left to wait for.
        if (r == pid || (r < 0 && errno != EINTR)) return true;
        if (clock::now() >= ende) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // A player that never ends must not hold the game forever.
    Msg_Debug("Sys_Run_Program: Programm endet nicht, wird beendet");
    kill(pid, SIGTERM);
    // Collects the ended child, which would otherwise remain as a zombie.
    waitpid(pid, nullptr, 0);
    return false;
}

// argv holds pointers into args, which must outlive the call. By convention the program's path
// comes first, and the list has to end with a null pointer.
int spieler_starten(const std::vector<std::string>& args)
{
    std::vector<const char*> argv;
    argv.push_back(Sys_Player_Program());
    for (const std::string& a : args) argv.push_back(a.c_str());
    argv.push_back(nullptr);
    return Sys_Run_Program(Sys_Player_Program(), argv.data(), 1);
}

} // namespace

// 1 means the program was started; its exit status is not looked at, and one ended at the time
// limit gives 1 too.
int Sys_Run_Program(const char* program, const char* const* argv, int wait)
{
    if (!program || !*program || !argv || !argv[0]) return 0;
    // posix_spawn may report success although the child then cannot execute the file, so a missing
    // program is caught beforehand.
    if (access(program, X_OK) != 0) return 0;
    pid_t pid = 0;
    if (posix_spawn(&pid, program, nullptr, nullptr, const_cast<char* const*>(argv), environ) != 0) return 0;
    if (wait) abwarten(pid);
    else {
        // Reap it when it ends, so that it does not linger as a zombie.
        std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
    }
    return 1;
}

namespace {
std::string spieler_pfad;
}

// Null or an empty path brings back the default, worked out at the next Sys_Player_Program.
void Sys_Player_Program_Set(const char* path) { spieler_pfad = path ? path : ""; }

const char* Sys_Player_Program()
{
    // The player is part of the program, installed beside it, never taken from the
    // data directories.
    std::string& pfad = spieler_pfad;
    if (pfad.empty()) {
        char self[4096];
        ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
        std::string dir = ".";
        // readlink adds no terminating zero, hence the byte kept free above. A game at
        // /opt/spiel/game gives /opt/spiel/intro; if the link cannot be read, ./intro is used.
        if (n > 0) {
            self[n] = 0;
            dir = self;
            size_t slash = dir.rfind('/');
            dir = slash == std::string::npos ? "." : dir.substr(0, slash);
        }
        pfad = dir + "/intro";
    }
    return pfad.c_str();
}

// The order matters: entries 0 to 2 are passed to the intro run and entry 3 to the outro.
const char* const Sys_Film_Registry[SYS_FILME] = {"res_25", "res_23", "res_24", "res_22"};
const char* const Sys_Film_Standardnamen[SYS_FILME] = {"vorspann_1.avi", "vorspann_2.avi", "vorspann_3.avi",
                                                       "abspann.avi"};

namespace {

// The player's arguments for the films `von` to `bis` - 1 of the table: "-FileN:<path>"
// for each whose registry value names a file. An empty value would hand the player the
// resource folder itself, so it is left out.
std::vector<std::string> film_argumente(const char* modus, int von, int bis)
{
    std::vector<std::string> args = {modus, std::string("-WndClass:") + W32_Win_Display.class_name};
    for (int i = von; i < bis; ++i) {
        const std::string name = registry_wert(Sys_Film_Registry[i]);
        if (name.empty()) {
            Msg_Debug("%s: %s nennt keinen Film", modus, Sys_Film_Registry[i]);
            continue;
        }
        // Numbers count from the start of the range, so film 3 is -File1 in the outro. A film left
        // out leaves a gap: without the second, the intro gets -File1 and -File3.
        args.push_back("-File" + std::to_string(i - von + 1) + ":" + resource_datei(name));
    }
    return args;
}

} // namespace

int Sys_Run_Intro()
{
    if (!spieler_starten(film_argumente("-Intro", 0, 3))) {
        Os_Message_Box("Error", "Don't find Intro.exe");
        return 0;
    }
    return 1;
}

int Sys_Run_Outro() { return spieler_starten(film_argumente("-Ontro", 3, 4)); }

namespace {

// Hair kind by colour family 0..61; families 62..127 have none.
constexpr unsigned char HAARART[62] = {1, 2, 1, 3, 3, 1, 3, 4, 1, 2, 3, 3, 1, 3, 3, 1, 3, 1, 2, 1, 1,
                                        2, 2, 1, 2, 3, 2, 2, 3, 4, 2, 3, 1, 1, 3, 1, 3, 2, 3, 3, 3, 2,
                                        3, 1, 1, 3, 3, 1, 1, 2, 2, 1, 2, 2, 2, 2, 2, 3, 1, 3, 3, 3};

// Each channel one draw, blue first, then green, then red.
uint16_t farbe(int r0, int r1, int g0, int g1, int b0, int b1)
{
    // Separate statements fix the order of the draws; as arguments of one call they could be
    // evaluated in any order.
    int b = Rnd(b0, b1);
    int g = Rnd(g0, g1);
    int r = Rnd(r0, r1);
    return Farbe_RGB_Zu_Pixel(16, r, g, b);
}

uint16_t grau(int von, int bis)
{
    // One draw serves all three channels, which keeps the colour grey.
    int v = Rnd(von, bis);
    return Farbe_RGB_Zu_Pixel(16, v, v, v);
}

} // namespace

void Sys_Player_Colors(uint32_t aussehen, uint16_t* haar, uint16_t* haut)
{
    uint16_t haut_farbe = 0, haar_farbe = 0;
    if (aussehen & 1) {
        haut_farbe = farbe(147, 152, 87, 91, 36, 40);
        haar_farbe = grau(5, 30);
    } else {
        haut_farbe = farbe(240, 245, 178, 182, 108, 111);
        // Bits 13 to 19 hold the family: 0x6000 gives 3, whose kind is 3. The test against 62
        // keeps higher families from reading past the table; they get colour 0 without a draw.
        unsigned familie = (aussehen >> 13) & 0x7F;
        switch (familie < 62 ? HAARART[familie] : 0) {
        case 1: haar_farbe = farbe(235, 240, 179, 183, 107, 110); break;
        case 2: haar_farbe = grau(5, 30); break;
        case 3: haar_farbe = farbe(150, 154, 91, 93, 39, 41); break;
        case 4: haar_farbe = grau(180, 225); break;
        default: haar_farbe = 0; break;
        }
    }
    // Both colours are drawn before the pointers are looked at, so leaving one out does not change
    // the number of draws.
    if (haar) *haar = haar_farbe;
    if (haut) *haut = haut_farbe;
}
