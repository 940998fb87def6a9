// Test seams of the os_msgbox module: what a test cannot reach through the module itself.
// Only tests and the module's own folder include this header.
#pragma once
#include "os/os_msgbox.h"

// Tests capture boxes instead of showing them; nullptr restores the real box.
using Os_Message_Box_Fn = void (*)(const char* caption, const char* text);
void Os_Message_Box_Hook_Setzen(Os_Message_Box_Fn fn);
// The same for questions: the hook gives the answer.
using Os_Frage_Box_Fn = bool (*)(const char* caption, const char* text);
void Os_Frage_Box_Hook_Setzen(Os_Frage_Box_Fn fn);

#include <cstddef>
#include <string>

// The characters of one line of the system box: at the system font's width it stays
// inside the game's 800-pixel window.
constexpr size_t OS_MESSAGE_BOX_ZEICHEN = 60;
// The text broken into lines of at most `breite` characters, between words, or after a
// '/' of a path longer than a line.
std::string Os_Message_Box_Zeilen(const std::string& text, size_t breite);
