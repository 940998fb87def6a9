// Libraries the game opens the first time it needs them instead of linking them, so
// that a start which never needs one does not map it and the libraries it brings.
// Each such library's functions are reached through a table of its own, one pointer
// per function, typed by the function's own declaration (a mismatch cannot compile):
//
//   #define SOUND_FUNKTIONEN(X) X(Mix_OpenAudio) X(Mix_CloseAudio)
//   OS_LIB_TABELLE(Sound, SOUND_FUNKTIONEN)
//   const Sound* s = Os_Lib_Laden<Sound>("libSDL2_mixer-2.0.so.0");
//
// Libraries that only work together (one needs the others) share one table: each
// function names its library, and the set loads whole or not at all. The list of
// libraries may carry more per library (e.g. what makes its name) after the first:
//
//   #define FILM_BIBLIOTHEKEN(X) X(avutil) X(avcodec)
//   #define FILM_FUNKTIONEN(X) X(avutil, av_malloc) X(avcodec, avcodec_open2)
//   OS_LIB_SATZ_TABELLE(Film, FILM_BIBLIOTHEKEN, FILM_FUNKTIONEN)
//   const Film* f = Os_Lib_Laden<Film>({"libavutil.so.58", "libavcodec.so.60"});
#pragma once
#include <dlfcn.h>

#include <cstddef>
#include <mutex>
#include <type_traits>

#define OS_LIB_ZEIGER(name) decltype(&::name) name;
#define OS_LIB_JEDE(name) f(0, #name, name);
#define OS_LIB_TABELLE(Typ, FUNKTIONEN)                                                                               \
    struct Typ {                                                                                                      \
        static constexpr std::size_t bibliotheken = 1;                                                                \
        FUNKTIONEN(OS_LIB_ZEIGER)                                                                                     \
        template <class F> void jede(F f) { FUNKTIONEN(OS_LIB_JEDE) }                                                 \
    };

#define OS_LIB_SATZ_NUMMER(bib, ...) bib,
#define OS_LIB_SATZ_ZEIGER(bib, name) decltype(&::name) name;
#define OS_LIB_SATZ_JEDE(bib, name) f(bib, #name, name);
#define OS_LIB_SATZ_TABELLE(Typ, BIBLIOTHEKEN, FUNKTIONEN)                                                            \
    struct Typ {                                                                                                      \
        enum Bibliothek : std::size_t { BIBLIOTHEKEN(OS_LIB_SATZ_NUMMER) bibliotheken };                             \
        FUNKTIONEN(OS_LIB_SATZ_ZEIGER)                                                                                \
        template <class F> void jede(F f) { FUNKTIONEN(OS_LIB_SATZ_JEDE) }                                            \
    };

// The table of the libraries of those names (in the order of the table's list, each
// opened after the ones before it), loaded the first time it is asked for (the
// libraries then stay for the process); nullptr when a library or one of the
// functions is missing. Later calls only answer.
template <class Tabelle> const Tabelle* Os_Lib_Laden(const char* const (&namen)[Tabelle::bibliotheken])
{
    static Tabelle t{};
    static bool ok = false;
    static std::once_flag einmal;
    std::call_once(einmal, [&namen] {
        void* bib[Tabelle::bibliotheken];
        for (std::size_t i = 0; i < Tabelle::bibliotheken; ++i)
            if (!(bib[i] = dlopen(namen[i], RTLD_NOW | RTLD_LOCAL))) return;
        bool alle = true;
        t.jede([&](std::size_t b, const char* name, auto& zeiger) {
            zeiger = reinterpret_cast<std::remove_reference_t<decltype(zeiger)>>(dlsym(bib[b], name));
            alle = alle && zeiger != nullptr;
        });
        ok = alle;
    });
    return ok ? &t : nullptr;
}

template <class Tabelle> const Tabelle* Os_Lib_Laden(const char* bibliothek)
{
    static_assert(Tabelle::bibliotheken == 1, "a set of libraries is loaded by the list of their names");
    const char* const namen[1] = {bibliothek};
    return Os_Lib_Laden<Tabelle>(namen);
}
