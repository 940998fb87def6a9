// The process entry: registers network play's part of the program's spine, joins the
// arguments into one command line, as the game's entry point expects, and hands over
// to it.
#include "net/netzwerk.h"
#include "platform/app.h"

#include <string>

int main(int argc, char** argv)
{
    Netzwerk_Anmelden();
    std::string command_line;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) command_line += ' ';
        command_line += argv[i];
    }
    return WinMain(nullptr, nullptr, command_line.c_str(), 1);
}
