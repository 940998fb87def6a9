// Libraries the game opens the first time it needs them instead of linking them, so
// that a start which never needs one does not map it and the libraries it brings.
// Each such library's functions are reached through a table of its own, one pointer
// per function, typed by the function's own declaration (a mismatch cannot compile):
//
//   #define SOUND_FUNKTIONEN(X) X(Mix_OpenAudio) X(Mix_CloseAudio)
//   OS_LIB_TABELLE(Sound, SOUND_FUNKTIONEN)
//   const Sound* s = Os_Lib_Laden<Sound>("libSDL2_mixer-2.0.so.0");
#pragma once
#include <dlfcn.h>

#include <mutex>
#include <type_traits>

#define OS_LIB_ZEIGER(name) decltype(&::name) name;
#define OS_LIB_JEDE(name) f(#name, name);
#define OS_LIB_TABELLE(Typ, FUNKTIONEN)                                                                               \
    struct Typ {                                                                                                      \
        FUNKTIONEN(OS_LIB_ZEIGER)                                                                                     \
        template <class F> void jede(F f) { FUNKTIONEN(OS_LIB_JEDE) }                                                 \
    };

// The table of the library of that name, loaded the first time it is asked for (the
// library then stays for the process); nullptr when the library or one of its
// functions is missing. Later calls only answer.
template <class Tabelle> const Tabelle* Os_Lib_Laden(const char* bibliothek)
{
    static Tabelle t{};
    static bool ok = false;
    static std::once_flag einmal;
    std::call_once(einmal, [bibliothek] {
        void* bib = dlopen(bibliothek, RTLD_NOW | RTLD_LOCAL);
        if (!bib) return;
        bool alle = true;
        t.jede([&](const char* name, auto& zeiger) {
            zeiger = reinterpret_cast<std::remove_reference_t<decltype(zeiger)>>(dlsym(bib, name));
            alle = alle && zeiger != nullptr;
        });
        ok = alle;
    });
    return ok ? &t : nullptr;
}
