// Input scripts: a text file of timed mouse, key and window events and frame
// captures that drives the game without anybody at the keyboard.
//
//   # comment; blank lines are ignored
//   <frame> <command> [arguments]
//
// A line's events reach the game once <frame> frames have been shown, in file
// order; frame numbers must not decrease. While the game shows no frames (the
// window hidden, a wait for a key), the next frame's lines come at once.
//
//   <frame> waitfor <file>
//
// holds the script at that frame until the file exists (another process of a test makes
// it when something has happened there): the lines after it count their frames from the
// frame at which the file appeared.
//
//   <frame> feed <file>
//
// holds the same way and then plays the file's own lines, their frames counted from the
// frame at which it appeared, before the lines that follow here; a test that watches the
// game can so hand it the next steps as it goes.
#pragma once
#include "os/os_video.h"

#include <string>
#include <string_view>
#include <vector>

struct Os_Script_Item {
    unsigned frame = 0;
    bool capture = false;  // a frame capture (name) rather than an event
    std::string name;
    std::string warte_datei; // "waitfor": the script holds until this file exists
    bool einlesen = false;   // "feed": the file's lines are played from there
    Os_Event event;
};

// Parses a script; lines it cannot read are skipped and described in errors
// ("line N: ..."). Returns the items in the order they are to be delivered.
std::vector<Os_Script_Item> Os_Script_Parse(std::string_view text, std::string* errors);
bool Os_Script_Load_File(const char* path, std::vector<Os_Script_Item>* items, std::string* errors);
