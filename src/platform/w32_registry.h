// Registry of the current user (the key of maker and product and its subkey
// "a_value"), the installation check, and the table of work directories that every
// module uses to build full file names.
#pragma once
#include "os/os_registry.h"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

constexpr const char* W32_REGISTRY_HERSTELLER = "Talwex";
constexpr const char* W32_REGISTRY_PRODUKT = "Tessarol";
// "Software\Talwex\Tessarol" and its value subkey.
constexpr const char* W32_REGISTRY_SCHLUESSEL = "Software\\Talwex\\Tessarol";
constexpr const char* W32_REGISTRY_WERTE = "Software\\Talwex\\Tessarol\\a_value";

constexpr int W32_DIR_ANZAHL = 17;
constexpr int W32_DIR_LAENGE = 256;
// Longest subdirectory name taken from the registry.
constexpr int W32_DIR_NAME_MAX = 98;

// Slots of the directory table.
enum {
    W32_DIR_WORK = 0,
    W32_DIR_LIBRARIES = 3,
    W32_DIR_CONFIG = 5,
    W32_DIR_SPIELSTAND = 6,
    W32_DIR_RESFILE = 7,
    W32_DIR_BACKUP = 8,
    W32_DIR_INTRO = 9,
    W32_DIR_SPIELERBILDER = 10,
    W32_DIR_MANAGERBILDER = 11,
    W32_DIR_WAPPENBILDER = 12,
    W32_DIR_SZENARIO = 13,
    W32_DIR_AUTOPATCH = 14,
    W32_DIR_USERSOUNDS = 15,
    W32_DIR_TEMP = 16,
};

// Full directory paths without a trailing separator; slots 1, 2 and 4 stay empty.
extern char W32_Dir_Tabelle[W32_DIR_ANZAHL][W32_DIR_LAENGE];
// The subdirectory name of each slot (defaults, replaced by "verz_%d" values).
extern char W32_Dir_Namen[W32_DIR_ANZAHL][W32_DIR_LAENGE];

// Reads a value of the subkey into the buffer, cut to size - 1 characters and
// terminated. 1 when the key exists but the value could not be read, else 0; without
// the key the buffer is left untouched. Callers clear the buffer first and test it.
int W32_Win_Registry_Read(const char* name, char* buffer, int size);
// Several values read from the registry file as it was when the object was made:
// lesen answers as W32_Win_Registry_Read, without reading the file again for each.
class W32_Registry_Leser {
public:
    int lesen(const char* name, char* buffer, int size) const;
    Os_Registry_Result hole(const char* name, std::string* value) const;

private:
    Os_Registry_Stand stand;
};
// Writes a text value into the subkey. 1 when the key exists but the write failed,
// else 0; without the key nothing is written (the key is never created here).
int W32_Win_Registry_Write(const char* name, const char* text);
// Values found missing while others are read (the defaults a first start fills in):
// gathered and written in one go when the object ends, one write of the registry file
// instead of one for each value.
class W32_Registry_Nachtraege {
public:
    W32_Registry_Nachtraege() = default;
    W32_Registry_Nachtraege(const W32_Registry_Nachtraege&) = delete;
    W32_Registry_Nachtraege& operator=(const W32_Registry_Nachtraege&) = delete;
    ~W32_Registry_Nachtraege();
    void schreiben(const char* name, const char* text);

private:
    std::vector<std::pair<std::string, std::string>> werte;
};

// 1 when the product key exists and its "Installation" value is "TRUE" in any case.
int W32_Win_Check_Installation();
// Builds the directory table and creates missing directories; 1 when all exist.
int W32_Dir_Init();
// Removes the temporary files that a run ended by a crash or a kill left in the game's
// directories and beside the registry file (files being written by another running
// copy stay). Returns how many went.
int W32_Dir_Aufraeumen();
// 1 when the path is a directory or could be created as one (one level).
int W32_Dir_Ensure(const char* path);
// Entries of the directory whose names match the wildcard pattern (case ignored).
int W32_Dir_Count_Files(const char* directory, const char* pattern);
// Copies up to `maximum` matching names, sorted without regard to case; returns the count.
int W32_Dir_List_Files(const char* directory, const char* pattern, int maximum, char (*names)[256]);

// "directory/name" in a scratch text: the one place where paths are joined.
char* W32_Path_Join(const char* directory, const char* name);
