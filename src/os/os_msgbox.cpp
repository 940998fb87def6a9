#include "os/os_msgbox.h"
#include "os/os_msgbox_test.h"

#include "os/os_text.h"
#include "os/os_video.h"

// After the game's own headers: SDL's window header brings X's macros (None, ...).
#include "os/os_sdl_lib.h"

#include <cstdio>
#include <string>

namespace {
Os_Message_Box_Fn box_hook = nullptr;
}

void Os_Message_Box(const char* caption, const char* text)
{
    if (!caption) caption = "";
    if (!text) text = "";
    if (box_hook) {
        box_hook(caption, text);
        return;
    }
    std::string c = Os_Cp1252_To_Utf8(caption);
    std::string t = Os_Cp1252_To_Utf8(text);
    std::fprintf(stderr, "%s %s\n", c.c_str(), t.c_str());
    const Os_Sdl* sdl = Os_Video_Is_Open() && !Os_Video_Is_Null() ? Os_Sdl_Laden() : nullptr;
    if (sdl)
        sdl->SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, c.c_str(), t.c_str(), nullptr);
}

void Os_Message_Box_Hook_Setzen(Os_Message_Box_Fn fn) { box_hook = fn; }
