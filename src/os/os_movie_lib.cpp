// Loads the film libraries by the names the system's packages give them: the major
// version in each library's name is the one of the headers the game was built
// against, so a newer library with another layout is never taken by mistake.
#include "os/os_movie_lib.h"

namespace {
#define OS_FILM_NAME(bib, MAJOR) "lib" #bib ".so." AV_STRINGIFY(MAJOR),
constexpr const char* NAMEN[] = {OS_FILM_BIBLIOTHEKEN(OS_FILM_NAME)};
#undef OS_FILM_NAME
} // namespace

const Os_Film_Lib* Os_Film_Lib_Laden() { return Os_Lib_Laden<Os_Film_Lib>(NAMEN); }
