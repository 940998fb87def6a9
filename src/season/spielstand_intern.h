// What the save game's two floors share: the slots, their info records and the settings
// cache here in the season, the file's assembly from every module's block on the game's
// top floor. Nobody else includes it.
#pragma once
#include "platform/io.h"
#include "season/spielstand.h"

#include <cstddef>
#include <cstring>

namespace spielstand_intern {

// The text into a field of the file, cut to fit and zero-filled behind.
inline void text_kopieren(char* ziel, size_t groesse, const char* quelle)
{
    std::memset(ziel, 0, groesse);
    if (quelle) std::strncpy(ziel, quelle, groesse - 1);
}

// Only the first three characters of the version count.
inline bool version_passt(const char* version) { return std::strncmp(version, SPIELSTAND_VERSION, 3) == 0; }

// The stream's errors stay quiet while it lives: the save game tells the player itself.
struct Weich {
    Weich() { IO_Set_Soft_Errors(1); }
    ~Weich() { IO_Set_Soft_Errors(0); }
};

} // namespace spielstand_intern
