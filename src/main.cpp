// The process entry: registers the game's and network play's parts of the program's spine,
// joins the arguments into one command line, as the game's entry point expects, and
// hands over to it.
#include "game/ablauf.h"
#include "net/netzwerk.h"
#include "platform/app.h"

#include <malloc.h>
#include <string>

int main(int argc, char** argv)
{
    // The game frees and takes again blocks of a few megabytes every week (the
    // autosave's work buffer, the world's tables). Served from the heap and kept
    // there, they cost no fresh pages each time; the peak stays what the game
    // needs anyway (under 30 MB after two seasons).
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 128 << 20);

    Ablauf_Anmelden();
    Netzwerk_Anmelden();

    std::string command_line;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) command_line += ' ';
        command_line += argv[i];
    }
    return WinMain(nullptr, nullptr, command_line.c_str(), 1);
}
