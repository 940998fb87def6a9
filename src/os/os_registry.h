// The registry of the current user, kept as a text file $TESSAROL_HOME/registry.ini
// (default ~/.config/tessarol/registry.ini). Keys are sections "[Software\Maker\Product]",
// values are lines "name=text" below them. A key exists when its section, or a section
// of one of its subkeys, is in the file. Key paths and value names compare without
// regard to case; texts are stored byte for byte (no character conversion), without
// blanks around them.
#pragma once
#include <string>
#include <utility>
#include <vector>

// The directory that holds the registry file.
std::string Os_Registry_Home();
std::string Os_Registry_File();

bool Os_Registry_Key_Exists(const char* key);

enum class Os_Registry_Result { No_Key, Failed, Ok };

// No_Key when the key does not exist, Failed when the value is missing.
Os_Registry_Result Os_Registry_Get(const char* key, const char* name, std::string* value);
// The file as it was read once: get answers as Os_Registry_Get did at that moment, so
// a caller that wants many values reads the file once instead of once for each.
class Os_Registry_Stand {
public:
    Os_Registry_Stand();
    Os_Registry_Result get(const char* key, const char* name, std::string* value) const;

private:
    std::vector<std::string> lines_;
};
// No_Key when the key does not exist (nothing is written: keys are made only by the
// installer), Failed when the value cannot be stored (a line break in it, '=' or a
// line break in its name, the file cannot be written).
Os_Registry_Result Os_Registry_Set(const char* key, const char* name, const char* value);
// Several values of the key in one pass over the file (one lock, one write): each pair
// as Os_Registry_Set would store it, in their order. Failed when any of them cannot be
// stored; the others are stored all the same.
Os_Registry_Result Os_Registry_Set_Many(const char* key, const std::vector<std::pair<std::string, std::string>>& values);

// The installer's part: creates the key (and its home directory) when missing.
bool Os_Registry_Create_Key(const char* key);
