// The one table between physical keys, their script names and the Windows
// virtual-key codes the screens test.
#pragma once
#include <string_view>

// Windows virtual-key codes the game knows by number.
enum Os_Vk {
    OS_VK_BACK = 8,
    OS_VK_TAB = 9,
    OS_VK_RETURN = 13,
    OS_VK_SHIFT = 16,
    OS_VK_CONTROL = 17,
    OS_VK_MENU = 18,
    OS_VK_ESCAPE = 27,
    OS_VK_SPACE = 32,
    OS_VK_F1 = 112
};

// The virtual key of an SDL key event (scancode and keycode as SDL reports them),
// 0 for keys a Windows keyboard does not have. Letters follow the keyboard
// layout as on Windows; everything else follows the key's position.
int Os_Vk_From_Sdl(int scancode, int keycode);

// The virtual key of a script name ("Enter", "F5", "A", "7", "PageUp", or a
// decimal code), -1 when the name is unknown.
int Os_Vk_From_Name(std::string_view name);

// The character Windows' key translation posts for a key that types no text of
// its own: Backspace 8, Tab 9, Enter 13, Escape 27, Ctrl+A..Z as 1..26, and
// Ctrl+Enter 10, Ctrl+Backspace 127.
// 0 when the key posts none (or its character comes as text input).
int Os_Vk_Control_Char(int vk, bool ctrl);

// The virtual key Windows reports for a typed CP1252 character on a German
// keyboard where that is a single key (letters, digits, space), else 0.
int Os_Vk_From_Char(unsigned char c);
