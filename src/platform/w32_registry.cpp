/*
 * Reads and writes text values under one registry subkey and turns them into the table of
 * directory paths that the rest of the program joins file names onto. W32_Dir_Init must run before
 * the table is used: it fills the names with defaults, lays registry values over them, then builds
 * and creates one path per usable slot below the work directory. W32_Dir_Aufraeumen walks the
 * finished table, so before that call it searches only the registry's home. The listing functions
 * share one sorted search and take any directory, not just those of the table.
 */
#include "platform/w32_registry.h"

#include "os/os_file.h"
#include "os/os_registry.h"
#include "platform/msg.h"

#include <dirent.h>
#include <fnmatch.h>
#include <strings.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

char W32_Dir_Tabelle[W32_DIR_ANZAHL][W32_DIR_LAENGE];
char W32_Dir_Namen[W32_DIR_ANZAHL][W32_DIR_LAENGE];

namespace {

constexpr const char* standard_namen[W32_DIR_ANZAHL] = {
    "",         "",           "",           "libraries",     "",             "config",
    "spielstand", "resfile",  "backup",     "intro",         "spielerbilder", "managerbilder",
    "wappenbilder", "szenario", "autopatch", "usersounds",   "temp"};

// Slots 1, 2 and 4 have a name but no path; slot 0 is the work directory itself and is filled
// separately.
bool slot_has_path(int n) { return n == 3 || n >= 5; }

// A subdirectory name from the registry must stay one level below the work
// directory: no separators, no parent references.
bool name_is_safe(const std::string& name)
{
    // The test for two dots is a plain substring search, so a harmless name such as "a..b" is
    // refused too. An empty name would pass; W32_Dir_Init has sorted those out as missing before
    // it asks.
    return name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
           name.find("..") == std::string::npos && name != ".";
}

void copy_into(char* dst, const std::string& src) { std::snprintf(dst, W32_DIR_LAENGE, "%s", src.c_str()); }

std::vector<std::string> matching_names(const char* directory, const char* pattern)
{
    std::vector<std::string> names;
    if (!directory || !pattern) return names;
    DIR* d = ::opendir(directory);
    if (!d) return names;
    while (dirent* e = ::readdir(d)) {
        // Other names with a leading dot do match "*", because fnmatch is called without
        // FNM_PERIOD. Subdirectories are listed as well, since the entry type is not looked at.
        if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0) continue;
        if (::fnmatch(pattern, e->d_name, FNM_CASEFOLD) == 0) names.emplace_back(e->d_name);
    }
    ::closedir(d);
    // readdir's order depends on the file system; a fixed order keeps runs reproducible.
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        int c = strcasecmp(a.c_str(), b.c_str());
        // Names that differ only in case compare equal above; the byte order then decides, so
        // "A.dat" comes before "a.dat" on each run.
        return c != 0 ? c < 0 : a < b;
    });
    return names;
}

} // namespace

int W32_Win_Registry_Read(const char* name, char* buffer, int size)
{
    if (!name || !buffer || size <= 0) {
        Msg_Debug("W32_Win_Registry_Read: falscher Aufruf");
        return 0;
    }
    return W32_Registry_Leser().lesen(name, buffer, size);
}

Os_Registry_Result W32_Registry_Leser::hole(const char* name, std::string* value) const
{
    return stand.get(W32_REGISTRY_WERTE, name, value);
}

int W32_Registry_Leser::lesen(const char* name, char* buffer, int size) const
{
    if (!name || !buffer || size <= 0) {
        Msg_Debug("W32_Win_Registry_Read: falscher Aufruf");
        return 0;
    }
    std::string value;
    // The buffer is written only for Ok. A missing key and a bad call both answer 0, as success
    // does, so the return value alone does not tell whether text arrived.
    switch (hole(name, &value)) {
    case Os_Registry_Result::No_Key:
        return 0;
    case Os_Registry_Result::Failed:
        return 1;
    case Os_Registry_Result::Ok:
        break;
    }
    std::snprintf(buffer, static_cast<size_t>(size), "%s", value.c_str());
    return 0;
}

int W32_Win_Registry_Write(const char* name, const char* text)
{
    if (!name || !text) {
        Msg_Debug("W32_Win_Registry_Write: falscher Aufruf");
        return 0;
    }
    return Os_Registry_Set(W32_REGISTRY_WERTE, name, text) == Os_Registry_Result::Failed ? 1 : 0;
}

void W32_Registry_Nachtraege::schreiben(const char* name, const char* text)
{
    if (!name || !text) {
        Msg_Debug("W32_Win_Registry_Write: falscher Aufruf");
        return;
    }
    // Both texts are copied into the list, so the caller may pass a local buffer that is gone by
    // the time the destructor writes.
    werte.emplace_back(name, text);
}

W32_Registry_Nachtraege::~W32_Registry_Nachtraege()
{
    if (!werte.empty()) Os_Registry_Set_Many(W32_REGISTRY_WERTE, werte);
}

int W32_Win_Check_Installation()
{
    if (!Os_Registry_Key_Exists(W32_REGISTRY_SCHLUESSEL)) return 0;
    // The buffer starts empty, so a value that cannot be read compares as not installed. A longer
    // value is cut to nine characters and thus can never be taken for "TRUE".
    char buffer[10] = "";
    W32_Win_Registry_Read("Installation", buffer, sizeof buffer);
    return strcasecmp(buffer, "TRUE") == 0 ? 1 : 0;
}

int W32_Dir_Ensure(const char* path)
{
    if (!path || !*path) return 0;
    struct stat st;
    if (::stat(path, &st) == 0) return S_ISDIR(st.st_mode) ? 1 : 0;
    // mkdir makes one level only, so the parent must exist already; W32_Dir_Init therefore ensures
    // the work directory before its subdirectories.
    if (::mkdir(path, 0755) == 0) return 1;
    // Another copy of the game may have made it in the meantime.
    return errno == EEXIST && ::stat(path, &st) == 0 && S_ISDIR(st.st_mode) ? 1 : 0;
}

int W32_Dir_Aufraeumen()
{
    int n = Os_File_Remove_Leftovers(Os_Registry_Home(), Os_Safe_File_Is_Temp);
    for (int d = 0; d < W32_DIR_ANZAHL; ++d) {
        // Two slots may name one directory; it is looked at once.
        bool schon = !W32_Dir_Tabelle[d][0];
        for (int e = 0; e < d && !schon; ++e) schon = std::strcmp(W32_Dir_Tabelle[e], W32_Dir_Tabelle[d]) == 0;
        if (!schon) n += Os_File_Remove_Leftovers(W32_Dir_Tabelle[d], Os_Safe_File_Is_Temp);
    }
    if (n) Msg_Debug("%d Reste abgebrochener Schreibvorgaenge entfernt", n);
    return n;
}

int W32_Dir_Init()
{
    int result = 1;
    bool usable[W32_DIR_ANZAHL] = {};
    // A slot refused further down keeps an empty path, even when an earlier call had filled it.
    std::memset(W32_Dir_Tabelle, 0, sizeof W32_Dir_Tabelle);
    for (int n = 0; n < W32_DIR_ANZAHL; ++n) {
        copy_into(W32_Dir_Namen[n], standard_namen[n]);
        usable[n] = true;
    }

    // Collects the defaults and writes them when this function returns, whatever the result. Until
    // then the registry file is not touched by this function.
    W32_Registry_Nachtraege nachtraege;
    const W32_Registry_Leser registry;
    for (int n = 1; n < W32_DIR_ANZAHL; ++n) {
        char value_name[16];
        std::snprintf(value_name, sizeof value_name, "verz_%d", n);
        std::string value;
        // An empty value counts as missing, so its default is queued again.
        bool present = registry.hole(value_name, &value) == Os_Registry_Result::Ok &&
                       !value.empty();
        if (!present) {
            nachtraege.schreiben(value_name, W32_Dir_Namen[n]);
            continue;
        }
        if (!slot_has_path(n)) {
            copy_into(W32_Dir_Namen[n], value);
            continue;
        }
        if (value.size() > static_cast<size_t>(W32_DIR_NAME_MAX) || !name_is_safe(value)) {
            Msg_Debug("W32_Dir_Init: Verzeichnisname %s abgelehnt", value_name);
            // The name stays at its default, but the slot gets no path and no directory, and the
            // whole call reports 0.
            usable[n] = false;
            result = 0;
            continue;
        }
        copy_into(W32_Dir_Namen[n], value);
    }

    std::string work;
    // A missing or overlong work directory leaves slot 0 empty; the check below then fails, and so
    // does each path slot. Trailing slashes go, but a lone "/" stays.
    if (registry.hole("Work_dir", &work) == Os_Registry_Result::Ok &&
        work.size() < static_cast<size_t>(W32_DIR_LAENGE)) {
        while (work.size() > 1 && work.back() == '/') work.pop_back();
        copy_into(W32_Dir_Tabelle[W32_DIR_WORK], work);
    }
    if (!W32_Dir_Ensure(W32_Dir_Tabelle[W32_DIR_WORK])) result = 0;

    for (int n = 1; n < W32_DIR_ANZAHL; ++n) {
        if (!slot_has_path(n) || !usable[n]) continue;
        std::string path = std::string(W32_Dir_Tabelle[W32_DIR_WORK]) + "/" + W32_Dir_Namen[n];
        // A path may have at most 255 characters: a work directory of 200 and a name of 54 make
        // 255 with the slash and fit, a name of 55 does not. Refusing it here keeps copy_into from
        // cutting it to a different directory.
        if (W32_Dir_Tabelle[W32_DIR_WORK][0] == 0 || path.size() >= static_cast<size_t>(W32_DIR_LAENGE)) {
            result = 0;
            continue;
        }
        copy_into(W32_Dir_Tabelle[n], path);
        if (!W32_Dir_Ensure(W32_Dir_Tabelle[n])) result = 0;
    }
    return result;
}

int W32_Dir_Count_Files(const char* directory, const char* pattern)
{
    return static_cast<int>(matching_names(directory, pattern).size());
}

int W32_Dir_List_Files(const char* directory, const char* pattern, int maximum, char (*names)[256])
{
    if (!names || maximum <= 0) return 0;
    auto found = matching_names(directory, pattern);
    int n = 0;
    for (auto& name : found) {
        // The names are sorted before the cut, so a small maximum gives the first ones in order.
        if (n >= maximum) break;
        std::snprintf(names[n], 256, "%s", name.c_str());
        ++n;
    }
    return n;
}

char* W32_Path_Join(const char* directory, const char* name)
{
    return Msg_Format("%s/%s", directory ? directory : "", name ? name : "");
}
