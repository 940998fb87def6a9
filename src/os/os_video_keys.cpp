/*
 * Translates key identities into Windows virtual-key codes, starting from SDL scancodes and
 * keycodes, script key names or CP1252 characters. The lookups keep no state: they work out
 * contiguous ranges such as letters, digits and function keys by arithmetic, and leave the rest to
 * a linear search of key_table or a switch. The script parser uses the name and character lookups,
 * and asks Os_Vk_Control_Char which character a pressed key posts besides its key events.
 */
#include "os/os_video_keys.h"

#include <SDL.h>

#include <array>
#include <cctype>
#include <charconv>

namespace {

// Several rows may share one vk, as both Enter keys share 13, but a scancode or name must appear
// once: the searches stop at the first match.
struct Key_Entry {
    int scancode;
    int vk;
    const char* name;
};

// Keys by position. Letters and digits are added below by range; the OEM
// punctuation codes are those of the German Windows layout, as the game's
// players have it.
constexpr Key_Entry key_table[] = {
    {SDL_SCANCODE_BACKSPACE, 8, "Backspace"},
    {SDL_SCANCODE_TAB, 9, "Tab"},
    {SDL_SCANCODE_RETURN, 13, "Enter"},
    {SDL_SCANCODE_KP_ENTER, 13, "KpEnter"},
    {SDL_SCANCODE_LSHIFT, 16, "Shift"},
    {SDL_SCANCODE_RSHIFT, 16, "RShift"},
    {SDL_SCANCODE_LCTRL, 17, "Ctrl"},
    {SDL_SCANCODE_RCTRL, 17, "RCtrl"},
    {SDL_SCANCODE_LALT, 18, "Alt"},
    {SDL_SCANCODE_RALT, 18, "AltGr"},
    {SDL_SCANCODE_PAUSE, 19, "Pause"},
    {SDL_SCANCODE_CAPSLOCK, 20, "CapsLock"},
    {SDL_SCANCODE_ESCAPE, 27, "Escape"},
    {SDL_SCANCODE_SPACE, 32, "Space"},
    {SDL_SCANCODE_PAGEUP, 33, "PageUp"},
    {SDL_SCANCODE_PAGEDOWN, 34, "PageDown"},
    {SDL_SCANCODE_END, 35, "End"},
    {SDL_SCANCODE_HOME, 36, "Home"},
    {SDL_SCANCODE_LEFT, 37, "Left"},
    {SDL_SCANCODE_UP, 38, "Up"},
    {SDL_SCANCODE_RIGHT, 39, "Right"},
    {SDL_SCANCODE_DOWN, 40, "Down"},
    {SDL_SCANCODE_PRINTSCREEN, 44, "Print"},
    {SDL_SCANCODE_INSERT, 45, "Insert"},
    {SDL_SCANCODE_DELETE, 46, "Delete"},
    {SDL_SCANCODE_LGUI, 91, "LWin"},
    {SDL_SCANCODE_RGUI, 92, "RWin"},
    {SDL_SCANCODE_APPLICATION, 93, "Apps"},
    {SDL_SCANCODE_KP_0, 96, "Kp0"},
    {SDL_SCANCODE_KP_1, 97, "Kp1"},
    {SDL_SCANCODE_KP_2, 98, "Kp2"},
    {SDL_SCANCODE_KP_3, 99, "Kp3"},
    {SDL_SCANCODE_KP_4, 100, "Kp4"},
    {SDL_SCANCODE_KP_5, 101, "Kp5"},
    {SDL_SCANCODE_KP_6, 102, "Kp6"},
    {SDL_SCANCODE_KP_7, 103, "Kp7"},
    {SDL_SCANCODE_KP_8, 104, "Kp8"},
    {SDL_SCANCODE_KP_9, 105, "Kp9"},
    {SDL_SCANCODE_KP_MULTIPLY, 106, "KpMultiply"},
    {SDL_SCANCODE_KP_PLUS, 107, "KpPlus"},
    {SDL_SCANCODE_KP_MINUS, 109, "KpMinus"},
    {SDL_SCANCODE_KP_PERIOD, 110, "KpDecimal"},
    {SDL_SCANCODE_KP_DIVIDE, 111, "KpDivide"},
    {SDL_SCANCODE_NUMLOCKCLEAR, 144, "NumLock"},
    {SDL_SCANCODE_SCROLLLOCK, 145, "ScrollLock"},
    {SDL_SCANCODE_LEFTBRACKET, 0xBA, "Ue"},
    {SDL_SCANCODE_RIGHTBRACKET, 0xBB, "Plus"},
    {SDL_SCANCODE_COMMA, 0xBC, "Comma"},
    {SDL_SCANCODE_SLASH, 0xBD, "Minus"},
    {SDL_SCANCODE_PERIOD, 0xBE, "Period"},
    {SDL_SCANCODE_BACKSLASH, 0xBF, "Hash"},
    {SDL_SCANCODE_NONUSHASH, 0xBF, "Hash2"},
    {SDL_SCANCODE_SEMICOLON, 0xC0, "Oe"},
    {SDL_SCANCODE_MINUS, 0xDB, "Sz"},
    {SDL_SCANCODE_GRAVE, 0xDC, "Caret"},
    {SDL_SCANCODE_EQUALS, 0xDD, "Acute"},
    {SDL_SCANCODE_APOSTROPHE, 0xDE, "Ae"},
    {SDL_SCANCODE_NONUSBACKSLASH, 0xE2, "Less"},
};

// Compares without regard to case; the casts matter because std::tolower is undefined for negative
// char values.
bool same_name(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    return true;
}

} // namespace

int Os_Vk_From_Sdl(int scancode, int keycode)
{
    // Windows names the letter keys after what the layout prints on them (Z and Y
    // swap places on a German keyboard); keep that where the layout types a letter.
    if (keycode >= SDLK_a && keycode <= SDLK_z) return 'A' + (keycode - SDLK_a);
    // Reached when the layout types no Latin letter on this key, as on a Cyrillic layout: the
    // position then decides.
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) return 'A' + (scancode - SDL_SCANCODE_A);
    // SDL numbers the digit row 1 to 9 and then 0, so 0 cannot be part of this range.
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9) return '1' + (scancode - SDL_SCANCODE_1);
    if (scancode == SDL_SCANCODE_0) return '0';
    if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F12) return OS_VK_F1 + (scancode - SDL_SCANCODE_F1);
    for (const Key_Entry& e : key_table)
        if (e.scancode == scancode) return e.vk;
    return 0;
}

// The order of the tests settles ambiguous names: a lone digit is the digit key, so "7" gives 55
// and not code 7, while "13" reaches the decimal branch and gives Enter.
int Os_Vk_From_Name(std::string_view name)
{
    if (name.empty()) return -1;
    if (name.size() == 1) {
        unsigned char c = static_cast<unsigned char>(name[0]);
        if (std::isalpha(c)) return std::toupper(c);
        if (std::isdigit(c)) return c;
    }
    // "F5" gives 112 + 5 - 1 = 116. "F13" fails the range check, matches nothing further down and
    // ends as -1.
    if ((name[0] == 'F' || name[0] == 'f') && name.size() <= 3) {
        int n = 0;
        auto [end, ec] = std::from_chars(name.data() + 1, name.data() + name.size(), n);
        if (ec == std::errc() && end == name.data() + name.size() && n >= 1 && n <= 12) return OS_VK_F1 + n - 1;
    }
    for (const Key_Entry& e : key_table)
        if (same_name(name, e.name)) return e.vk;
    if (same_name(name, "Return")) return OS_VK_RETURN;
    if (same_name(name, "Esc")) return OS_VK_ESCAPE;
    // The whole name must be a number from 1 to 255; trailing characters make it unknown.
    int code = 0;
    auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), code);
    if (ec == std::errc() && end == name.data() + name.size() && code > 0 && code < 256) return code;
    return -1;
}

int Os_Vk_Control_Char(int vk, bool ctrl)
{
    switch (vk) {
    case OS_VK_BACK:
        return ctrl ? 127 : vk;
    case OS_VK_RETURN:
        return ctrl ? 10 : vk;
    case OS_VK_TAB:
    case OS_VK_ESCAPE:
        return vk;
    default:
        break;
    }
    // Ctrl+C gives 67 - 65 + 1 = 3.
    if (ctrl && vk >= 'A' && vk <= 'Z') return vk - 'A' + 1;
    return 0;
}

// Upper and lower case give the same key, so the caller has to add Shift itself, as the script's
// type_char does. For a 0, type_char sends the character without key events.
int Os_Vk_From_Char(unsigned char c)
{
    if (c >= 'a' && c <= 'z') return c - 'a' + 'A';
    if (c >= 'A' && c <= 'Z') return c;
    if (c >= '0' && c <= '9') return c;
    if (c == ' ') return OS_VK_SPACE;
    switch (c) {
    // The case labels are CP1252 bytes and the results key codes, which overlap: 0xDC is Ü as a
    // character but the Caret key as a code.
    case 0xFC: case 0xDC: return 0xBA;  // ü Ü
    case 0xF6: case 0xD6: return 0xC0;  // ö Ö
    case 0xE4: case 0xC4: return 0xDE;  // ä Ä
    case 0xDF: return 0xDB;             // ß
    case '+': return 0xBB;
    case ',': return 0xBC;
    case '-': return 0xBD;
    case '.': return 0xBE;
    case '#': return 0xBF;
    default: return 0;
    }
}
