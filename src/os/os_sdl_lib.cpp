#include "os/os_sdl_lib.h"

// By the name the build read from the library it was built against.
const Os_Sdl* Os_Sdl_Laden() { return Os_Lib_Laden<Os_Sdl>(TESSAROL_SDL2_NAME); }
