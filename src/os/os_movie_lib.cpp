// Loads the film libraries by the names the system's packages give them: the major
// version in each library's name is the one of the headers the game was built
// against, so a newer library with another layout is never taken by mistake.
#include "os/os_movie_lib.h"

#include <dlfcn.h>

#include <mutex>

namespace {

#define OS_FILM_NAME(bib, MAJOR) "lib" #bib ".so." AV_STRINGIFY(MAJOR)
constexpr const char* NAME_avutil = OS_FILM_NAME(avutil, LIBAVUTIL_VERSION_MAJOR);
constexpr const char* NAME_swscale = OS_FILM_NAME(swscale, LIBSWSCALE_VERSION_MAJOR);
constexpr const char* NAME_avcodec = OS_FILM_NAME(avcodec, LIBAVCODEC_VERSION_MAJOR);
constexpr const char* NAME_avformat = OS_FILM_NAME(avformat, LIBAVFORMAT_VERSION_MAJOR);
#undef OS_FILM_NAME

struct Geladen {
    Os_Film_Lib lib{};
    bool ok = false;
};

Geladen laden()
{
    Geladen g;
    // avutil first: the others need it. The handles stay open for the process.
    void* avutil = dlopen(NAME_avutil, RTLD_NOW | RTLD_LOCAL);
    void* swscale = avutil ? dlopen(NAME_swscale, RTLD_NOW | RTLD_LOCAL) : nullptr;
    void* avcodec = swscale ? dlopen(NAME_avcodec, RTLD_NOW | RTLD_LOCAL) : nullptr;
    void* avformat = avcodec ? dlopen(NAME_avformat, RTLD_NOW | RTLD_LOCAL) : nullptr;
    if (!avformat) return g;
    bool alle = true;
#define OS_FILM_HOLEN(bib, name)                                                                                      \
    g.lib.name = reinterpret_cast<decltype(g.lib.name)>(dlsym(bib, #name));                                           \
    alle = alle && g.lib.name != nullptr;
    OS_FILM_FUNKTIONEN(OS_FILM_HOLEN)
#undef OS_FILM_HOLEN
    g.ok = alle;
    return g;
}

} // namespace

const Os_Film_Lib* Os_Film_Lib_Laden()
{
    static Geladen g;
    static std::once_flag einmal;
    std::call_once(einmal, [] { g = laden(); });
    return g.ok ? &g.lib : nullptr;
}
