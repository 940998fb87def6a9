// The text configuration reader: every .cfg file of the game goes through it.
// A file is found by its kind and set number ("%d_%s" in the config folder of the
// work directory, or the matching entry of config.res), loaded whole and read
// token by token. Up to three texts are open at once as nested levels; every
// reading call works on the innermost one.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <unordered_map>

// Kinds of configuration file (the table in read_config.cpp has the names).
enum Read_Config_Art {
    READ_CONFIG_SPIELER = 0,
    READ_CONFIG_TEAM = 1,
    READ_CONFIG_WETTBEWERB = 2,
    READ_CONFIG_PERSONAL = 3,
    READ_CONFIG_ZEITPLAN = 4,
    READ_CONFIG_GLOBAL = 5,
    READ_CONFIG_TEXT = 6,
    READ_CONFIG_EREIGNIS = 7,
    READ_CONFIG_WETTBEWERB_ALIAS = 8,
};

constexpr int READ_CONFIG_LEVELS = 3;        // nesting depth open to callers
constexpr int READ_CONFIG_BUFFER = 10200;    // key and value buffer per level
constexpr int READ_CONFIG_MAX_TOKEN = 10199; // longest key or value
constexpr int READ_CONFIG_CONTAINER_ENTRIES = 12;

// Alias status of the lookups since the last Read_Config_Open.
constexpr int READ_CONFIG_ALIAS_OK = 0;
constexpr int READ_CONFIG_ALIAS_UNDEFINIERT = 1;
constexpr int READ_CONFIG_ALIAS_KEINE_LISTE = 2;

// File lookup and loading.
const char* Read_Config_Get_Filenamen(int kind, int set, int alias_mode);
char* Read_Config_Lade_MemBlock_Resource(const char* path, int* size_out);
int Read_Config_Find_Resource(const char* path);

// Levels.
bool Read_Config_Open(int kind, int set, int alias_set);
bool Read_Config_Open_MemBlock(const char* text, int size, int kind, int set, int alias_set);
void Read_Config_Close();

// Reading. Separators NULL means the default set (blank, 0xA0, ';', LF, CR, tab).
const char* Read_Config_Next_Entry(const char* separators, bool with_value);
const char* Read_Config_Get_Value();
int Read_Config_Get_Int();
// Like Read_Config_Get_Int, but tells the caller whether the value is sound:
// false when it named an undefined alias or there was no alias list to look in
// (the value is then the fallback Read_Config_Get_Int gives).
bool Read_Config_Get_Int_Checked(int* value_out);
int Read_Config_Get_Line();
int Read_Config_Get_Size();
int Read_Config_Get_Alias_Status();
bool Read_Config_Check_Checksum(uint32_t* sum_out);

// Damage in a file the game cannot do without: missing, unreadable, empty, or holding
// what its reader cannot take. The readers report what they find and read on as
// before; the first report since the record was last cleared is kept, with the path of
// the file it names, and the start ends the program on it with a message that names
// the file (App_Daten_Pruefen). The text says what is wrong, as the end of a sentence
// that begins with the file ("fehlt oder kann nicht gelesen werden", "ist leer",
// "ist beschädigt (Zeile 12: ...)").
void Read_Config_Schaden(int kind, int set, int alias_mode, const char* format, ...)
    __attribute__((format(printf, 4, 5)));
const char* Read_Config_Schaden_Datei(); // nullptr while nothing was reported
const char* Read_Config_Schaden_Text();
void Read_Config_Schaden_Loeschen();
// Read_Config_Open for such a file: one that is missing, cannot be read or is empty is
// reported as damage, and the result is false. A reader that ends the program on it at
// once passes `vorrang`: its report then takes the place of one made before.
bool Read_Config_Open_Noetig(int kind, int set, int alias_set, bool vorrang = false);
// A key from a damaged file, cut short and with control characters replaced, fit to be
// quoted in a report.
const char* Read_Config_Zitat(const char* key);

// The global alias list, for writers that want to print names instead of numbers.
bool Read_Config_Load_Global_Aliases(int kind, int alias_set);
void Read_Config_Free_Global_Aliases();
const char* Read_Config_Get_Alias_Name(int value);

// The checksum of a text as the reader counts it for a file, skipping a leading
// CHECKSUMME entry. Writers of a "CHECKSUMME" line write this sum as a signed
// decimal; the count ignores that line, so the placeholder's width does not matter.
uint32_t Read_Config_Checksum_Of_Text(const char* text, int size);

// The default registry text of a "conf_%d" value (one default per value, shared
// by the file lookup and the config.res look-up); NULL for an unknown number.
const char* Read_Config_Registry_Default(int conf_number);

// A reader's table of keywords, looked up without regard to case as strcasecmp does
// (letters A-Z only; other bytes must be equal), built once and searched by hash
// rather than name after name. The names must outlive the table (string literals).
class Read_Config_Schluessel {
public:
    // Adds a name for the index; an empty name, or one already there, is left out, so
    // the first index given for a name is the one found.
    void add(const char* name, int index);
    // The index of the key, or -1.
    int find(const char* key) const;

private:
    struct Hash {
        size_t operator()(std::string_view s) const;
    };
    struct Gleich {
        bool operator()(std::string_view a, std::string_view b) const;
    };
    std::unordered_map<std::string_view, int, Hash, Gleich> namen_;
};
