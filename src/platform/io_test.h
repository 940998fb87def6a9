// Test seams of the io module: what a test cannot reach through the module itself.
// Only tests and the module's own folder include this header.
#pragma once
#include "platform/io.h"

// Tests replace the process end; when the hook returns, the stream behaves as after
// an error (every later read and write returns 0). nullptr restores the real exit.
using IO_Exit_Fn = void (*)(int code);
void IO_Exit_Hook_Setzen(IO_Exit_Fn fn);

// A stream writing into a buffer that IO_Close hands over through the two pointers (the
// caller frees it with std::free), with the rules of a file. NULL when it cannot be made.
FILE* IO_Open_Write_Memory(char** data, size_t* size);

// The game itself does not call these; only the tests do.
int IO_Get_Count();
