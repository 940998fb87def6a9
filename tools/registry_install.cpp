// The installer's part of the registry: makes the product's key, marks the
// installation and records the work directory and the intro and outro films. Values
// that are already set are left alone, so running it again changes nothing.
//
//   registry_install work_dir
#include "os/os_registry.h"
#include "platform/sys.h"
#include "platform/w32_registry.h"

#include <strings.h>
#include <sys/stat.h>

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 2 || argv[1][0] != '/') {
        std::fprintf(stderr, "Aufruf: registry_install /absoluter/pfad/zum/arbeitsverzeichnis\n");
        return 2;
    }
    std::string work = argv[1];
    while (work.size() > 1 && work.back() == '/') work.pop_back();
    if (!Os_Registry_Create_Key(W32_REGISTRY_SCHLUESSEL) || !Os_Registry_Create_Key(W32_REGISTRY_WERTE)) {
        std::fprintf(stderr, "registry_install: %s kann nicht angelegt werden\n", Os_Registry_File().c_str());
        return 1;
    }
    int rc = 0;
    std::string value;
    if (Os_Registry_Get(W32_REGISTRY_WERTE, "Installation", &value) != Os_Registry_Result::Ok ||
        strcasecmp(value.c_str(), "TRUE") != 0) {
        if (Os_Registry_Set(W32_REGISTRY_WERTE, "Installation", "TRUE") != Os_Registry_Result::Ok) rc = 1;
    }
    // A recorded work directory that still exists is the user's choice and stays.
    struct stat st;
    bool keep = Os_Registry_Get(W32_REGISTRY_WERTE, "Work_dir", &value) == Os_Registry_Result::Ok &&
                !value.empty() && ::stat(value.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
    if (!keep && Os_Registry_Set(W32_REGISTRY_WERTE, "Work_dir", work.c_str()) != Os_Registry_Result::Ok) rc = 1;
    // The intro and outro films the data kit makes; a name recorded already stays.
    for (int i = 0; i < SYS_FILME; ++i) {
        if (Os_Registry_Get(W32_REGISTRY_WERTE, Sys_Film_Registry[i], &value) == Os_Registry_Result::Ok &&
            !value.empty())
            continue;
        if (Os_Registry_Set(W32_REGISTRY_WERTE, Sys_Film_Registry[i], Sys_Film_Standardnamen[i]) !=
            Os_Registry_Result::Ok)
            rc = 1;
    }
    if (rc) std::fprintf(stderr, "registry_install: %s kann nicht geschrieben werden\n", Os_Registry_File().c_str());
    return rc;
}
