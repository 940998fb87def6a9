#include "platform/read_config.h"
#include "platform/read_config_test.h"

#include "os/os_text.h"
#include "platform/liste.h"
#include "platform/msg.h"
#include "platform/res.h"
#include "platform/w32_file.h"
#include "platform/w32_memory.h"
#include "platform/w32_registry.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace {

struct Art_Eintrag {
    const char* main_name;
    const char* alias_name;
    int conf;
};

constexpr Art_Eintrag arten[9] = {
    {"spieler.cfg", "spieler_alias.cfg", 2},      {"team.cfg", "team_alias.cfg", 0},
    {"wettbewerb.cfg", "wettbewerb_alias.cfg", 1}, {"personal.cfg", "personal_alias.cfg", 13},
    {"zeitplan.cfg", "zeitplan_alias.cfg", 14},    {"global.cfg", "global_alias.cfg", 3},
    {"text.cfg", "text_alias.cfg", 4},             {"ereignis.cfg", "ereignis_alias.cfg", 10},
    {"wettbewerb_alias.cfg", "wettbewerb_alias.cfg", 15},
};

// The conf_%d value behind each config.res entry, and the set it stands for
// when the registry holds a name without a set prefix.
struct Container_Eintrag {
    int conf;
    int set;
};
constexpr Container_Eintrag container_eintraege[READ_CONFIG_CONTAINER_ENTRIES] = {
    {0, 0}, {1, 0}, {2, 0}, {99, 0}, {3, 0}, {4, 0}, {5, 1}, {6, 2}, {7, 3}, {8, 4}, {10, 0}, {13, 0},
};

// One default per registry value. The file lookup treats a value that does not
// begin with "1_" as "use the built-in name", so these never rename a file; the
// config.res look-up reads an unprefixed name as the name of the entry's set.
struct Registry_Default {
    int conf;
    const char* text;
};
constexpr Registry_Default registry_defaults[] = {
    {0, "team.cfg"},     {1, "wettbewerb.cfg"}, {2, "spieler.cfg"},           {3, "global.cfg"},
    {4, "text.cfg"},     {5, "2_text.cfg"},     {6, "3_text.cfg"},            {7, "4_text.cfg"},
    {8, "5_text.cfg"},   {10, "ereignis.cfg"},  {13, "wettbewerb_alias.cfg"}, {14, "zeitplan.cfg"},
    {15, "wettbewerb_alias.cfg"}, {99, "1_personal.cfg"},
};

// Checksum rule shared by the reader and every writer of a "CHECKSUMME" line: the
// k-th counted character (k from 0), as a signed byte, weighs (k mod 251) + 1.
// The weight follows the counted characters, not the file offset, so the width of
// the number written into the CHECKSUMME line does not change the sum.
constexpr uint32_t CHECKSUM_SEED = 0x7E55A201u;
constexpr uint32_t CHECKSUM_PERIOD = 251;

enum Wert_Art { WERT_KEINER, WERT_KEY, WERT_VALUE };
enum Token_Ergebnis { TOKEN_ENDE, TOKEN_KEINER, TOKEN_DA };

struct Alias_Liste;

// One more level than callers may open: loading the alias list of a main file
// opened at the third level needs a level of its own for the alias file.
constexpr int LEVEL_SLOTS = READ_CONFIG_LEVELS + 1;

struct Level {
    char* text = nullptr;
    int size = 0;
    int pos = 0;
    int entry_start = 0;
    int line = 1;
    bool ended_at_lf = false;
    bool in_quote = false;
    int bracket = 0;
    char key[READ_CONFIG_BUFFER];
    char value[READ_CONFIG_BUFFER];
    Wert_Art current = WERT_KEINER;
    Alias_Liste* aliases = nullptr;
    uint32_t sum = 0;
    uint32_t weight = 0;
    int expected = 0;
    bool has_checksum = false;
    bool counting = false;
    bool last_alias_failed = false;
};

Level levels[LEVEL_SLOTS];
int current_level = -1;
char current_file[100];
int alias_status = READ_CONFIG_ALIAS_OK;
bool missing_list_reported = false;
int undefined_warnings = 0;
bool checksum_check = true;
Alias_Liste* global_aliases = nullptr;

// ---------------------------------------------------------------- alias lists

// A registered list: the element data is the upper-cased name with its zero,
// the key the alias value, in file order (the first of equal names wins).
struct Alias_Liste {
    Liste_Element head;
    Liste_Element* last;
};

Alias_Liste* alias_new()
{
    auto* list = static_cast<Alias_Liste*>(W32_Memory_H_Alloc_Fill(sizeof(Alias_Liste), reinterpret_cast<const void*>(&alias_new), 0));
    if (!list) return nullptr;
    Liste_Init(&list->head);
    if (Liste_Lookup(&list->head) < 0) return static_cast<Alias_Liste*>(W32_Memory_H_Free(list));
    list->last = nullptr;
    return list;
}

void alias_free(Alias_Liste* list)
{
    if (!list) return;
    Liste_Delete_All(&list->head);
    W32_Memory_H_Free(list);
}

void alias_append(Alias_Liste* list, const char* name, int value)
{
    if (!list) return;
    // Appending behind the last element keeps loading linear in the file's length.
    Liste_Element* e = Liste_Insert(&list->head, list->last, name, static_cast<int>(std::strlen(name)) + 1, value);
    if (e) list->last = e;
}

bool alias_find(Alias_Liste* list, const char* name, int* value)
{
    Liste_Element* e = Liste_Find_Name(&list->head, name);
    if (!e) return false;
    *value = e->key;
    return true;
}

const char* alias_name_of(Alias_Liste* list, int value)
{
    if (!list) return nullptr;
    Liste_Element* e = Liste_Find_Key(&list->head, value);
    return e ? static_cast<const char*>(e->data) : nullptr;
}

// ---------------------------------------------------------------- outside services

// A registry value, true when it is present and not empty.
bool registry_value(const char* name, char* out, int size)
{
    out[0] = 0;
    W32_Win_Registry_Read(name, out, size);
    return out[0] != 0;
}

bool registry_value(const W32_Registry_Leser& registry, const char* name, char* out, int size)
{
    out[0] = 0;
    registry.lesen(name, out, size);
    return out[0] != 0;
}

} // namespace

namespace {

// ---------------------------------------------------------------- tokenizer

// Characters with a meaning of their own whatever the separators are.
constexpr unsigned char special_list[] = {'\r', '\n', '[', ']', '"', '\\'};

struct Separatoren {
    bool is[256];
    bool stop[256]; // a separator or a special character: where a plain run outside quotes ends
    bool pad[256];  // a separator that is passed over before a token: not ';' nor a line's end
};

constexpr void mark_stops(Separatoren& s)
{
    for (int c = 0; c < 256; ++c) s.stop[c] = s.pad[c] = s.is[c];
    for (unsigned char c : special_list) s.stop[c] = true;
    for (unsigned char c : {';', '\n', '\r'}) s.pad[c] = false;
}

constexpr Separatoren make_default_separators()
{
    Separatoren s{};
    s.is[static_cast<unsigned char>(' ')] = true;
    s.is[0xA0] = true;
    s.is[static_cast<unsigned char>(';')] = true;
    s.is[static_cast<unsigned char>('\n')] = true;
    s.is[static_cast<unsigned char>('\r')] = true;
    s.is[static_cast<unsigned char>('\t')] = true;
    mark_stops(s);
    return s;
}
constexpr Separatoren default_separators = make_default_separators();

constexpr Separatoren make_special()
{
    Separatoren s{};
    for (unsigned char c : special_list) s.is[c] = true;
    mark_stops(s);
    return s;
}
constexpr Separatoren special_chars = make_special();

// The last custom set is cached: callers pass the same "," again and again.
Separatoren custom_separators;
char custom_key[64];
bool custom_valid = false;

const Separatoren& separators_for(const char* seps)
{
    if (!seps) return default_separators;
    size_t n = std::strlen(seps);
    if (custom_valid && n < sizeof custom_key && std::strcmp(custom_key, seps) == 0) return custom_separators;
    custom_separators = Separatoren{};
    for (size_t i = 0; i < n; ++i) custom_separators.is[static_cast<unsigned char>(seps[i])] = true;
    custom_separators.is[static_cast<unsigned char>('\r')] = true;
    custom_separators.is[static_cast<unsigned char>('\n')] = true;
    mark_stops(custom_separators);
    custom_valid = n < sizeof custom_key;
    if (custom_valid) std::memcpy(custom_key, seps, n + 1);
    return custom_separators;
}

int digit_value(unsigned char c, bool hex)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (hex && c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (hex && c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

inline void count_checksum(Level& L, unsigned char c)
{
    if (!L.counting) return;
    L.sum += static_cast<uint32_t>(static_cast<int32_t>(static_cast<int8_t>(c)) * static_cast<int32_t>(L.weight + 1));
    L.weight = L.weight + 1 == CHECKSUM_PERIOD ? 0 : L.weight + 1;
}

// count_checksum over a run of characters, with the sum and the weight kept in registers.
void count_run(Level& L, const unsigned char* p, int n)
{
    uint32_t sum = L.sum;
    uint32_t weight = L.weight;
    for (int i = 0; i < n; ++i) {
        sum += static_cast<uint32_t>(static_cast<int32_t>(static_cast<int8_t>(p[i])) * static_cast<int32_t>(weight + 1));
        weight = weight + 1 == CHECKSUM_PERIOD ? 0 : weight + 1;
    }
    L.sum = sum;
    L.weight = weight;
}

Token_Ergebnis read_token(Level& L, char* out, const Separatoren& seps, bool as_value)
{
    out[0] = 0;
    if (L.pos >= L.size) return TOKEN_ENDE;
    const unsigned char* t = reinterpret_cast<const unsigned char*>(L.text);
    int len = 0;
    bool quoted = false;
    int quotes = 0;
    bool comment = false;
    bool escape = false;
    bool escape_hex = false;
    bool escape_first = false;
    unsigned escape_value = 0;
    bool ended = false;

    // Most tokens are a plain word or number between blanks and line ends. Those are
    // read here in one pass; anything else is read by the rules below, from where
    // this stopped.
    if (!L.in_quote && L.bracket == 0) {
        const int size = L.size;
        int pos = L.pos;
        // Before a token: blanks, and a key passes over the line ends before it too.
        // The files' columns are padded with blanks, which are passed eight at a time.
        const bool blank_pads = seps.pad[static_cast<unsigned char>(' ')];
        for (; pos < size; ++pos) {
            const unsigned char c = t[pos];
            if (c == ' ' && blank_pads) {
                L.ended_at_lf = false;
                constexpr uint64_t blanks = 0x2020202020202020ull;
                for (uint64_t w; size - pos > 8; pos += 8) {
                    std::memcpy(&w, t + pos + 1, sizeof w);
                    if (w != blanks) break;
                }
            } else if (seps.pad[c] || c == '\r') {
                L.ended_at_lf = false;
            } else if (c == '\n' && !as_value) {
                ++L.line;
                L.ended_at_lf = true;
            } else {
                break;
            }
        }
        L.pos = pos;
        if (pos >= size) return TOKEN_KEINER;
        const int longest = size - pos > READ_CONFIG_MAX_TOKEN - 1 ? pos + READ_CONFIG_MAX_TOKEN - 1 : size;
        int end = pos;
        while (end < longest && !seps.stop[t[end]]) ++end;
        if (end > pos && end < size && seps.is[t[end]]) {
            const int n = end - pos;
            std::memcpy(out, t + pos, static_cast<size_t>(n));
            out[n] = 0;
            if (L.counting) count_run(L, t + pos, n);
            const unsigned char c = t[end];
            L.pos = end + 1;
            if (c == '\n') ++L.line;
            L.ended_at_lf = c == '\n';
            return TOKEN_DA;
        }
    }

    auto append = [&](unsigned char c) {
        out[len++] = static_cast<char>(c);
        if (len >= READ_CONFIG_MAX_TOKEN) {
            Util_Message("%s", "ACHTUNG: Maximale Buffergröße für Config-Zeile überschritten!\n"_cp);
            ended = true;
        }
    };
    auto finish_escape = [&]() {
        escape = false;
        append(static_cast<unsigned char>(escape_value & 0xFF));
    };

    while (L.pos < L.size && !ended) {
        // Ordinary characters of a token make up most of a file: take them in a
        // tight loop until something that needs the rules below comes up.
        if (!comment && !escape && L.bracket == 0) {
            // The run is found first and then copied and counted in one go, in
            // locals: a store through `out` could be a store into the level itself.
            const bool* stop = L.in_quote ? special_chars.stop : seps.stop;
            const int start = L.pos;
            const int room = READ_CONFIG_MAX_TOKEN - len;
            const int limit = L.size - start < room ? L.size : start + room;
            int end = start;
            while (end < limit && !stop[t[end]]) ++end;
            const int n = end - start;
            if (n > 0) {
                std::memcpy(out + len, t + start, static_cast<size_t>(n));
                len += n;
                L.pos = end;
                if (L.counting) count_run(L, t + start, n);
                if (len >= READ_CONFIG_MAX_TOKEN) {
                    Util_Message("%s", "ACHTUNG: Maximale Buffergröße für Config-Zeile überschritten!\n"_cp);
                    ended = true;
                }
            }
            if (L.pos >= L.size || ended) break;
        }
        if (comment) {
            // The rest of a remark up to the line's end is passed over; of the rules
            // below only a separator's mark that the line did not end here applies.
            bool separator = false;
            while (L.pos < L.size && t[L.pos] != '\n' && t[L.pos] != '\r') separator |= seps.is[t[L.pos++]];
            if (separator && !L.in_quote) L.ended_at_lf = false;
            if (L.pos >= L.size) break;
        } else if (len == 0 && !quoted && !escape && !L.in_quote) {
            // Separators before a token (the padding of the files' columns): the same.
            const int size = L.size;
            int pos = L.pos;
            while (pos < size && seps.pad[t[pos]]) ++pos;
            if (pos != L.pos) {
                L.pos = pos;
                L.ended_at_lf = false;
            }
            if (L.pos >= L.size) break;
        }
        unsigned char c = t[L.pos];
        bool line_break = c == '\n' || c == '\r';
        if (line_break || (!L.in_quote && seps.is[c])) {
            ++L.pos;
            if (c == '\n') ++L.line;
            if (line_break) L.in_quote = false;
            L.ended_at_lf = c == '\n';
            if (escape) {
                finish_escape();
                break;
            }
            if (c == '\n') {
                comment = false;
                if (as_value) break;
            }
            if (comment) continue;
            if (c == ';' && len == 0 && !quoted) {
                comment = true;
                continue;
            }
            if (len > 0 || quoted) break;
            continue;
        }
        if (comment) {
            ++L.pos;
            continue;
        }
        if (c == '[') {
            ++L.bracket;
            ++L.pos;
            continue;
        }
        if (c == ']' && L.bracket > 0) {
            --L.bracket;
            ++L.pos;
            continue;
        }
        if (c == '"') {
            ++L.pos;
            if (escape) finish_escape();
            if (ended) break;
            if (quotes >= 2) {
                Msg_Debug("Too many Quotation-Marks in file %s, line %d\n", current_file, Read_Config_Get_Line());
                continue;
            }
            ++quotes;
            quoted = true;
            L.in_quote = !L.in_quote;
            // A remark may follow a closing quote directly: "text";remark
            if (!L.in_quote && L.pos < L.size && t[L.pos] == ';') {
                ++L.pos;
                comment = true;
            }
            continue;
        }
        if (L.bracket > 0) {
            ++L.pos;
            continue;
        }
        ++L.pos;
        count_checksum(L, c);
        if (escape) {
            if (escape_first && (c == 'x' || c == 'X')) {
                escape_hex = true;
                escape_first = false;
                continue;
            }
            escape_first = false;
            int d = digit_value(c, escape_hex);
            if (d >= 0) {
                escape_value = (escape_value * (escape_hex ? 16u : 10u) + static_cast<unsigned>(d)) & 0xFFu;
                continue;
            }
            finish_escape(); // the character that ended the escape is dropped
            continue;
        }
        if (c == '\\') {
            escape = true;
            escape_hex = false;
            escape_first = true;
            escape_value = 0;
            continue;
        }
        append(c);
    }
    if (escape && !ended) finish_escape();
    out[len] = 0;
    return len > 0 || quoted ? TOKEN_DA : TOKEN_KEINER;
}

void upper_case(char* s)
{
    for (; *s; ++s)
        if (*s >= 'a' && *s <= 'z') *s = static_cast<char>(*s - 'a' + 'A');
}

bool equals_ignore_case(const char* a, const char* b)
{
    for (;; ++a, ++b) {
        unsigned char x = static_cast<unsigned char>(*a), y = static_cast<unsigned char>(*b);
        if (x >= 'a' && x <= 'z') x = static_cast<unsigned char>(x - 'a' + 'A');
        if (y >= 'a' && y <= 'z') y = static_cast<unsigned char>(y - 'a' + 'A');
        if (x != y) return false;
        if (!x) return true;
    }
}

// atoi's reading of a number, without its undefined behaviour on overflow.
int leading_int(const char* s)
{
    while (*s == ' ' || (*s >= '\t' && *s <= '\r')) ++s;
    bool negative = false;
    if (*s == '+' || *s == '-') negative = *s++ == '-';
    uint32_t v = 0;
    while (*s >= '0' && *s <= '9') v = v * 10u + static_cast<uint32_t>(*s++ - '0');
    return static_cast<int32_t>(negative ? 0u - v : v);
}

// The nearest alias list, starting at the innermost level.
Alias_Liste* active_aliases()
{
    for (int i = current_level; i >= 0; --i)
        if (levels[i].aliases) return levels[i].aliases;
    return nullptr;
}

void reset_reading(Level& L)
{
    L.pos = 0;
    L.entry_start = 0;
    L.line = 1;
    L.ended_at_lf = false;
    L.in_quote = false;
    L.bracket = 0;
    L.current = WERT_KEINER;
    L.key[0] = 0;
    L.value[0] = 0;
}

// Takes ownership of the text block. The level is the next free slot; the
// caller has checked the depth.
Level& push_level(char* text, int size)
{
    Level& L = levels[++current_level];
    L.text = text;
    L.size = size;
    reset_reading(L);
    L.aliases = nullptr;
    L.sum = CHECKSUM_SEED;
    L.weight = 0;
    L.expected = 0;
    L.has_checksum = false;
    L.counting = false;
    L.last_alias_failed = false;
    return L;
}

void pop_level()
{
    if (current_level < 0) return;
    Level& L = levels[current_level];
    alias_free(L.aliases);
    L.aliases = nullptr;
    L.text = static_cast<char*>(W32_Memory_H_Free(L.text));
    L.size = 0;
    --current_level;
}

// Reads the optional CHECKSUMME line and starts counting after it.
void start_checksum(Level& L)
{
    Read_Config_Next_Entry(nullptr, true);
    if (std::strcmp(L.key, "CHECKSUMME") == 0) {
        L.expected = Read_Config_Get_Int();
        L.has_checksum = true;
    } else {
        reset_reading(L);
    }
    L.sum = CHECKSUM_SEED;
    L.weight = 0;
    L.counting = true;
}

void set_current_file(const char* path)
{
    // Only messages read the name, so a long path is simply cut.
    size_t n = path ? std::strlen(path) : 0;
    if (n >= sizeof current_file) n = sizeof current_file - 1;
    if (n) std::memcpy(current_file, path, n);
    current_file[n] = 0;
}

char* copy_text(const char* text, int size, const void* owner)
{
    char* block = static_cast<char*>(W32_Memory_H_Alloc(static_cast<size_t>(size) + 1, owner));
    if (!block) return nullptr;
    if (size > 0) std::memcpy(block, text, static_cast<size_t>(size));
    block[size] = 0;
    return block;
}

bool open_file_level(int kind, int set, int alias_set, int max_depth);

// Reads the competitions' alias file of the alias set into a new list. It opens
// one level of its own, which may be the reserved one.
Alias_Liste* load_aliases(int alias_set)
{
    if (alias_set == -1) return nullptr;
    char saved_file[sizeof current_file];
    std::memcpy(saved_file, current_file, sizeof saved_file);
    Alias_Liste* list = nullptr;
    if (open_file_level(READ_CONFIG_WETTBEWERB, -1, alias_set, LEVEL_SLOTS)) {
        Level& L = levels[current_level];
        // Entries may refer to aliases defined earlier in the same file.
        L.aliases = alias_new();
        for (;;) {
            const char* key = Read_Config_Next_Entry(nullptr, true);
            if (!*key) break;
            alias_append(L.aliases, key, Read_Config_Get_Int());
        }
        list = L.aliases;
        L.aliases = nullptr;
        pop_level();
    }
    std::memcpy(current_file, saved_file, sizeof saved_file);
    return list;
}

bool open_file_level(int kind, int set, int alias_set, int max_depth)
{
    const char* path = set == -1 ? Read_Config_Get_Filenamen(kind, alias_set, 1) : Read_Config_Get_Filenamen(kind, set, 0);
    if (!path) return false;
    set_current_file(path);
    char own_path[512];
    std::snprintf(own_path, sizeof own_path, "%s", path);
    if (current_level + 1 >= max_depth) {
        Msg_Debug("%s", "Maximale Schachtelungstiefe für Config-Files überschritten\n"_cp);
        return false;
    }
    Alias_Liste* list = nullptr;
    if (set != -1 && alias_set != -1) {
        // The alias level sits on top of the levels open now, so it may use the
        // reserved slot when the main file is the third level.
        list = load_aliases(alias_set);
        set_current_file(own_path);
    }
    int size = 0;
    char* text = Read_Config_Lade_MemBlock_Resource(own_path, &size);
    if (!text) {
        alias_free(list);
        return false;
    }
    Level& L = push_level(text, size);
    L.aliases = list;
    start_checksum(L);
    return true;
}

} // namespace

// ---------------------------------------------------------------- file lookup

const char* Read_Config_Registry_Default(int conf_number)
{
    for (const Registry_Default& d : registry_defaults)
        if (d.conf == conf_number) return d.text;
    return nullptr;
}

const char* Read_Config_Get_Filenamen(int kind, int set, int alias_mode)
{
    if (kind < 0 || kind > 8) {
        Msg_Debug("Read_Config_Get_Filenamen: falscher Modus!");
        return nullptr;
    }
    int conf = alias_mode ? 13 : arten[kind].conf;
    char name_value[16];
    std::snprintf(name_value, sizeof name_value, "conf_%d", conf);
    char value[100];
    const char* name;
    if (registry_value(name_value, value, sizeof value) && std::strncmp(value, "1_", 2) == 0 && value[2]) {
        name = value + 2;
    } else {
        name = alias_mode ? arten[kind].alias_name : arten[kind].main_name;
        // Anything but an override is set back to the value's one default, so the
        // registry does not depend on which kind was looked up first.
        const char* d = Read_Config_Registry_Default(conf);
        if (std::strcmp(value, d) != 0) W32_Win_Registry_Write(name_value, d);
    }
    return Msg_Format("%s/%s/%d_%s", W32_Dir_Tabelle[W32_DIR_WORK], "config", set + 1, name);
}

int Read_Config_Find_Resource(const char* path)
{
    if (!path) return -1;
    const char* slash = std::strrchr(path, '/');
    std::string_view base = slash ? slash + 1 : path;
    W32_Registry_Nachtraege nachtraege;
    const W32_Registry_Leser registry;
    for (int e = 0; e < READ_CONFIG_CONTAINER_ENTRIES; ++e) {
        char name_value[16];
        std::snprintf(name_value, sizeof name_value, "conf_%d", container_eintraege[e].conf);
        char value[100];
        if (!registry_value(registry, name_value, value, sizeof value)) {
            const char* d = Read_Config_Registry_Default(container_eintraege[e].conf);
            nachtraege.schreiben(name_value, d);
            std::snprintf(value, sizeof value, "%s", d);
        }
        if (!value[0]) continue;
        // A registered name with a set prefix ("2_text.cfg") is the file itself;
        // without one it is the name of the entry's set.
        const char* p = value;
        while (*p >= '0' && *p <= '9') ++p;
        char full[128];
        if (p != value && *p == '_')
            std::snprintf(full, sizeof full, "%s", value);
        else
            std::snprintf(full, sizeof full, "%d_%s", container_eintraege[e].set + 1, value);
        if (base == full) return e;
    }
    return -1;
}

namespace {

// A private copy with a terminating zero, so that a text can be read as a string.
char* copy_block(const void* data, size_t size, const void* owner)
{
    if (size > 0x7FFFFFF0u) return nullptr;
    char* block = static_cast<char*>(W32_Memory_H_Alloc(size + 1, owner));
    if (!block) return nullptr;
    if (size) std::memcpy(block, data, size);
    block[size] = 0;
    return block;
}

char* load_from_container(int entry, int* size_out)
{
    char name[100];
    if (!registry_value("res_26", name, sizeof name)) {
        W32_Win_Registry_Write("res_26", "config.res");
        std::snprintf(name, sizeof name, "%s", "config.res");
    }
    Res_Datei* container = Res_Open(name);
    if (!container) return nullptr;
    Res_Eintrag e = Res_Open_Entry(container, entry, 2);
    char* block = nullptr;
    if (e.quelle == RES_QUELLE_SPEICHER && e.speicher) {
        block = copy_block(e.speicher, e.groesse, reinterpret_cast<const void*>(&Read_Config_Lade_MemBlock_Resource));
        if (block) *size_out = static_cast<int>(e.groesse);
    }
    Res_Free_Entry(&e);
    Res_Close(container);
    return block;
}

} // namespace

char* Read_Config_Lade_MemBlock_Resource(const char* path, int* size_out)
{
    if (size_out) *size_out = 0;
    if (!path) return nullptr;
    int size = 0;
    long on_disk = Sys_File_Size(path);
    if (on_disk < 9) {
        int entry = Read_Config_Find_Resource(path);
        if (entry >= 0) {
            char* block = load_from_container(entry, &size);
            if (block) {
                if (size_out) *size_out = size;
                return block;
            }
        } else {
            Msg_Debug("File in CFGRes nicht def...");
        }
        if (on_disk < 0) return nullptr;
    }
    size_t loaded = 0;
    void* data = IO_Load_File(path, &loaded);
    // An empty file loads as nothing; it is still a text without entries.
    char* block = data || on_disk == 0 ? copy_block(data, loaded, reinterpret_cast<const void*>(&Read_Config_Lade_MemBlock_Resource)) : nullptr;
    W32_Memory_H_Free(data);
    if (block && size_out) *size_out = static_cast<int>(loaded);
    return block;
}

// ---------------------------------------------------------------- levels

bool Read_Config_Open(int kind, int set, int alias_set)
{
    if (kind < 0 || kind > 7) {
        Msg_Debug("Read_Config_Open: falscher Modus!");
        return false;
    }
    missing_list_reported = false;
    undefined_warnings = 0;
    if (!open_file_level(kind, set, alias_set, READ_CONFIG_LEVELS)) return false;
    alias_status = READ_CONFIG_ALIAS_OK;
    return true;
}

bool Read_Config_Open_MemBlock(const char* text, int size, int, int, int alias_set)
{
    if (!text || size < 0) return false;
    if (current_level + 1 >= READ_CONFIG_LEVELS) {
        Msg_Debug("%s", "Achtung: Maximale Schachtelungstiefe für Config-Files überschritten\n"_cp);
        return false;
    }
    Alias_Liste* list = load_aliases(alias_set);
    char* copy = copy_text(text, size, nullptr);
    if (!copy) {
        alias_free(list);
        return false;
    }
    // A text opened on its own counts its warnings afresh, like an opened file; one
    // opened inside a file shares the file's.
    if (current_level < 0) {
        missing_list_reported = false;
        undefined_warnings = 0;
    }
    Level& L = push_level(copy, size);
    L.aliases = list;
    return true;
}

void Read_Config_Close() { pop_level(); }

// ---------------------------------------------------------------- reading

const char* Read_Config_Next_Entry(const char* separators, bool with_value)
{
    if (current_level < 0) return "";
    Level& L = levels[current_level];
    const Separatoren& seps = separators_for(separators);
    L.entry_start = L.pos;
    Token_Ergebnis r = read_token(L, L.key, seps, false);
    if (r == TOKEN_ENDE) L.key[0] = 0;
    upper_case(L.key);
    L.value[0] = 0;
    if (!with_value) {
        L.current = WERT_KEY;
        return L.key;
    }
    L.current = WERT_KEINER;
    if (r == TOKEN_DA && !L.ended_at_lf && read_token(L, L.value, seps, true) == TOKEN_DA) L.current = WERT_VALUE;
    return L.key;
}

const char* Read_Config_Get_Value()
{
    if (current_level < 0) return "";
    Level& L = levels[current_level];
    return L.current == WERT_VALUE ? L.value : L.key;
}

bool Read_Config_Get_Int_Checked(int* value_out)
{
    int v = 1;
    bool ok = true;
    if (current_level >= 0) {
        Level& L = levels[current_level];
        const char* text = L.current == WERT_VALUE ? L.value : L.current == WERT_KEY ? L.key : nullptr;
        if (!text) {
            v = 1;
        } else if (equals_ignore_case(text, "JA") || equals_ignore_case(text, "YES")) {
            v = 1;
        } else if (equals_ignore_case(text, "NEIN") || equals_ignore_case(text, "NO")) {
            v = 0;
        } else if (text[0] == '#') {
            Alias_Liste* list = active_aliases();
            if (list) {
                if (alias_find(list, text + 1, &v)) {
                    // found
                } else {
                    ok = false;
                    v = 1;
                    alias_status = READ_CONFIG_ALIAS_UNDEFINIERT;
                    if (undefined_warnings < 5) {
                        ++undefined_warnings;
                        Util_Message("Achtung: Alias '%s' nicht definiert !\n", text + 1);
                    }
                    // Past the shown warnings the log still gets every one.
                    Msg_Debug("Alias '%s' nicht definiert: %s, Zeile %d", text + 1, current_file, Read_Config_Get_Line());
                }
            } else {
                ok = false;
                alias_status = READ_CONFIG_ALIAS_KEINE_LISTE;
                if (!missing_list_reported) {
                    missing_list_reported = true;
                    Util_Message("Achtung: Alias-Liste nicht definiert !\n");
                }
                Msg_Debug("Alias '%s' ohne Alias-Liste: %s, Zeile %d", text + 1, current_file, Read_Config_Get_Line());
                v = leading_int(text);
            }
        } else {
            v = leading_int(text);
        }
        L.last_alias_failed = !ok;
    }
    if (value_out) *value_out = v;
    return ok;
}

int Read_Config_Get_Int()
{
    int v = 0;
    Read_Config_Get_Int_Checked(&v);
    return v;
}

int Read_Config_Get_Line()
{
    if (current_level < 0) return 0;
    const Level& L = levels[current_level];
    return L.ended_at_lf ? L.line - 1 : L.line;
}

int Read_Config_Get_Size() { return current_level < 0 ? 0 : levels[current_level].size; }
int Read_Config_Get_Alias_Status() { return alias_status; }
uint32_t Read_Config_Get_Checksum() { return current_level < 0 ? 0 : levels[current_level].sum; }
int Read_Config_Get_Position() { return current_level < 0 ? 0 : levels[current_level].pos; }
int Read_Config_Get_Entry_Start() { return current_level < 0 ? 0 : levels[current_level].entry_start; }
void Read_Config_Set_Checksum_Check(bool on) { checksum_check = on; }

bool Read_Config_Check_Checksum(uint32_t* sum_out)
{
    if (!checksum_check) return true;
    if (current_level < 0) return true;
    const Level& L = levels[current_level];
    if (sum_out) *sum_out = L.sum;
    if (!L.has_checksum) {
        Msg_Debug("CHK:%u", L.sum);
        return true;
    }
    return static_cast<uint32_t>(L.expected) == L.sum;
}

const char* Read_Config_Get_Infotext(int kind, int set)
{
    char* result = Msg_Get_Buffer();
    std::snprintf(result, MSG_TEXTPUFFER_GROESSE, "%s", "Keine Beschreibung");
    if (!Read_Config_Open(kind, set, -1)) return result;
    for (int i = 0; i < 100; ++i) {
        const char* key = Read_Config_Next_Entry(nullptr, true);
        if (!*key) break;
        if (std::strcmp(key, "INFOTEXT") == 0) {
            std::snprintf(result, MSG_TEXTPUFFER_GROESSE, "%s", Read_Config_Get_Value());
            break;
        }
    }
    Read_Config_Close();
    return result;
}

uint32_t Read_Config_Checksum_Of_Text(const char* text, int size)
{
    if (!text || size < 0 || current_level + 1 >= LEVEL_SLOTS) return CHECKSUM_SEED;
    char* copy = copy_text(text, size, nullptr);
    if (!copy) return CHECKSUM_SEED;
    char saved_file[sizeof current_file];
    std::memcpy(saved_file, current_file, sizeof saved_file);
    set_current_file("(Pruefsumme)");
    Level& L = push_level(copy, size);
    start_checksum(L);
    while (*Read_Config_Next_Entry(nullptr, true)) {
    }
    uint32_t sum = L.sum;
    pop_level();
    std::memcpy(current_file, saved_file, sizeof saved_file);
    return sum;
}

// ---------------------------------------------------------------- global aliases

bool Read_Config_Load_Global_Aliases(int, int alias_set)
{
    Read_Config_Free_Global_Aliases();
    if (current_level + 1 >= READ_CONFIG_LEVELS) return false;
    global_aliases = load_aliases(alias_set);
    return global_aliases != nullptr;
}

void Read_Config_Free_Global_Aliases()
{
    alias_free(global_aliases);
    global_aliases = nullptr;
}

const char* Read_Config_Get_Alias_Name(int value) { return alias_name_of(global_aliases, value); }

// ---------------------------------------------------------------- damage reports

namespace {

struct Schaden {
    bool gemeldet = false;
    char datei[512] = {};
    char text[400] = {};
} schaden;

} // namespace

void Read_Config_Schaden(int kind, int set, int alias_mode, const char* format, ...)
{
    char text[sizeof schaden.text];
    va_list ap;
    va_start(ap, format);
    text[0] = 0;
    if (format) std::vsnprintf(text, sizeof text, format, ap);
    va_end(ap);
    const char* pfad = Read_Config_Get_Filenamen(kind, set, alias_mode);
    Msg_Debug("Datei %s %s", pfad ? pfad : "?", text);
    if (schaden.gemeldet) return;
    schaden.gemeldet = true;
    std::snprintf(schaden.datei, sizeof schaden.datei, "%s", pfad ? pfad : "?");
    std::memcpy(schaden.text, text, sizeof text);
}

const char* Read_Config_Schaden_Datei() { return schaden.gemeldet ? schaden.datei : nullptr; }
const char* Read_Config_Schaden_Text() { return schaden.gemeldet ? schaden.text : ""; }
void Read_Config_Schaden_Loeschen() { schaden = Schaden{}; }

bool Read_Config_Open_Noetig(int kind, int set, int alias_set, bool vorrang)
{
    const char* grund = nullptr;
    if (!Read_Config_Open(kind, set, alias_set)) {
        grund = "fehlt oder kann nicht gelesen werden";
    } else if (Read_Config_Get_Size() == 0) {
        Read_Config_Close();
        grund = "ist leer";
    }
    if (!grund) return true;
    if (vorrang) Read_Config_Schaden_Loeschen();
    // With set -1 the alias file of the alias set is meant.
    Read_Config_Schaden(kind, set == -1 ? alias_set : set, set == -1, "%s", grund);
    return false;
}

const char* Read_Config_Zitat(const char* key)
{
    char* out = Msg_Get_Buffer();
    size_t n = 0;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(key ? key : ""); *p && n < 24; ++p)
        out[n++] = *p < 0x20 || *p == 0x7F ? '?' : static_cast<char>(*p);
    if (key && std::strlen(key) > n) {
        std::memcpy(out + n, "...", 3);
        n += 3;
    }
    out[n] = 0;
    return out;
}

namespace {

inline unsigned char ascii_klein(unsigned char c) { return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c + 32) : c; }

} // namespace

size_t Read_Config_Schluessel::Hash::operator()(std::string_view s) const
{
    // FNV-1a over the lower-cased bytes.
    size_t h = 14695981039346656037ull;
    for (char c : s) h = (h ^ ascii_klein(static_cast<unsigned char>(c))) * 1099511628211ull;
    return h;
}

bool Read_Config_Schluessel::Gleich::operator()(std::string_view a, std::string_view b) const
{
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (ascii_klein(static_cast<unsigned char>(a[i])) != ascii_klein(static_cast<unsigned char>(b[i]))) return false;
    return true;
}

void Read_Config_Schluessel::add(const char* name, int index)
{
    if (name && name[0]) namen_.emplace(std::string_view(name), index);
}

int Read_Config_Schluessel::find(const char* key) const
{
    if (!key || !key[0]) return -1;
    const auto it = namen_.find(std::string_view(key));
    return it == namen_.end() ? -1 : it->second;
}
