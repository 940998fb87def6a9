// The process entry: joins the arguments into one command line, as the game's
// entry point expects, and hands over to it.
#include "platform/app.h"

#include <string>

int main(int argc, char** argv)
{
    std::string command_line;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) command_line += ' ';
        command_line += argv[i];
    }
    return WinMain(nullptr, nullptr, command_line.c_str(), 1);
}
