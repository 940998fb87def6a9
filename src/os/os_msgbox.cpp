/*
 * Shows a notice or asks a yes/no question in a modal system box, and leaves the same text on
 * stderr. Both calls take the same path: null strings become empty, then a hook, if set, gets the
 * CP1252 strings as they came and ends the call. Otherwise the unbroken text goes to stderr, and
 * only with a real window open is it wrapped, converted to UTF-8 and handed to SDL. Wrapping comes
 * before the conversion because it counts bytes, and in CP1252 one byte is one character. The two
 * hooks are plain variables shared by the whole module, without a lock.
 */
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
Os_Frage_Box_Fn frage_hook = nullptr;
}

// Fills each line greedily. With a width of 5, "aa bbb" has 5 - 2 - 1 = 2 characters left after
// "aa", so "bbb" starts a new line. Runs of spaces shrink to one and those at the start of a line
// vanish, while line breaks in the text are kept. `breite` must be at least 1, because a cut of 0
// characters would not shorten a long word.
std::string Os_Message_Box_Zeilen(const std::string& text, size_t breite)
{
    // Words longer than a line (a file's path) break after a '/' where they can, else
    // at the line's end.
    std::string aus, zeile;
    // An empty line still adds its '\n', which is how blank lines in the text survive.
    const auto zeile_fertig = [&] {
        while (!zeile.empty() && zeile.back() == ' ') zeile.pop_back();
        aus += zeile;
        aus += '\n';
        zeile.clear();
    };
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '\n') {
            zeile_fertig();
            ++i;
            continue;
        }
        // At a leading space the word comes out empty. The inner loop is then skipped and the
        // space-skipping loop below moves i on, so the outer loop cannot stall.
        size_t ende = text.find_first_of(" \n", i);
        if (ende == std::string::npos) ende = text.size();
        std::string wort = text.substr(i, ende - i);
        i = ende;
        while (!wort.empty()) {
            // A line already begun gives up one character for the space before the word: with 60
            // wide and 50 used, 9 are free. The size is compared first because the subtraction is
            // unsigned and would wrap around on a full line.
            const size_t frei = zeile.empty() ? breite : (zeile.size() < breite ? breite - zeile.size() - 1 : 0);
            if (wort.size() <= frei) {
                if (!zeile.empty()) zeile += ' ';
                zeile += wort;
                break;
            }
            // The same word is tried again on an empty line, so a word is cut only when it is
            // longer than a whole line.
            if (!zeile.empty()) {
                zeile_fertig();
                continue;
            }
            // The '/' stays at the end of the upper line: with a width of 10, "/home/user/file"
            // finds the one at index 5 and splits into "/home/" and "user/file". A '/' at index 0
            // does not count, since it would leave a line holding nothing else.
            size_t teil = wort.rfind('/', breite - 1);
            teil = teil == std::string::npos || teil == 0 ? breite : teil + 1;
            zeile = wort.substr(0, teil);
            wort.erase(0, teil);
            zeile_fertig();
        }
        while (i < text.size() && text[i] == ' ') ++i;
    }
    if (!zeile.empty()) zeile_fertig();
    // Each finished line brought its own '\n', so the last one goes again unless the text itself
    // ended with one.
    if (!aus.empty() && (text.empty() || text.back() != '\n')) aus.pop_back();
    return aus;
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
    // Printed before the window is looked at, so the message is on record even if no box can be
    // shown.
    std::fprintf(stderr, "%s %s\n", c.c_str(), Os_Cp1252_To_Utf8(text).c_str());
    const Os_Sdl* sdl = Os_Video_Is_Open() && !Os_Video_Is_Null() ? Os_Sdl_Laden() : nullptr;
    if (!sdl) return;
    // The system box grows as wide as its longest line: lines a box inside the game's
    // window can show whole.
    const std::string t = Os_Cp1252_To_Utf8(Os_Message_Box_Zeilen(text, OS_MESSAGE_BOX_ZEICHEN).c_str());
    sdl->SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, c.c_str(), t.c_str(), nullptr);
}

void Os_Message_Box_Hook_Setzen(Os_Message_Box_Fn fn) { box_hook = fn; }

bool Os_Frage_Box(const char* caption, const char* text)
{
    if (!caption) caption = "";
    if (!text) text = "";
    if (frage_hook) return frage_hook(caption, text);
    const std::string c = Os_Cp1252_To_Utf8(caption);
    std::fprintf(stderr, "%s %s\n", c.c_str(), Os_Cp1252_To_Utf8(text).c_str());
    const Os_Sdl* sdl = Os_Video_Is_Open() && !Os_Video_Is_Null() ? Os_Sdl_Laden() : nullptr;
    if (!sdl) return false;
    const std::string t = Os_Cp1252_To_Utf8(Os_Message_Box_Zeilen(text, OS_MESSAGE_BOX_ZEICHEN).c_str());
    // The ids 0 and 1 are what SDL hands back in `antwort`. Escape chooses "Nein" and Return
    // chooses "Ja".
    const SDL_MessageBoxButtonData knoepfe[2] = {
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, "Nein"},
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, "Ja"},
    };
    const SDL_MessageBoxData daten = {SDL_MESSAGEBOX_WARNING, nullptr, c.c_str(), t.c_str(), 2, knoepfe, nullptr};
    // Only a successful call that reports button 1 counts as "Ja". A failed call, or a box closed
    // without a button, ends as "Nein".
    int antwort = 0;
    return sdl->SDL_ShowMessageBox(&daten, &antwort) == 0 && antwort == 1;
}

void Os_Frage_Box_Hook_Setzen(Os_Frage_Box_Fn fn) { frage_hook = fn; }
