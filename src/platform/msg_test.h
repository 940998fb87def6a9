// Test seams of the msg module: what a test cannot reach through the module itself.
// Only tests and the module's own folder include this header.
#pragma once
#include "platform/msg.h"

#include <cstdio>

// Tests watch the log through a hook; nullptr removes it.
using Msg_Log_Fn = void (*)(int level, const char* text);
void Msg_Log_Hook_Setzen(Msg_Log_Fn fn);

// The log goes into this file instead of the one TESSAROL_LOG names; nullptr hands the log
// back to the variable (the file stays the caller's to close).
void Msg_Log_Datei_Setzen(FILE* datei);

// The game itself does not call these; only the tests do.
// Formats into the next scratch buffer and returns the number of characters written.
int Util_Format_Scratch(const char* format, ...) __attribute__((format(printf, 1, 2)));
