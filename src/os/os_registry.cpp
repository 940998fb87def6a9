/*
 * Keeps a registry in a text file, with a "[key]" header for each section and name=value lines
 * below it. Reading loads the file into a list of lines and searches that from the top, ignoring
 * case. Writing takes a lock, reads the file again, edits the list and replaces the file as a
 * whole, so comments and lines it does not understand are carried over. Values can be set only
 * under a key that exists, so a new key has to be created first. An Os_Registry_Stand answers from
 * the lines it read when it was made and does not see later writes.
 */
#include "os/os_registry.h"

#include "os/os_file.h"

#include <fcntl.h>
#include <strings.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The sizes are compared first because the views need not end in a zero byte, and strncasecmp must
// not run past the shorter one.
bool same(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

// The result points into the caller's characters, so it must not outlive the string they belong
// to.
std::string_view trim(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// A section header's key, or an empty view for any other line.
std::string_view section_of(std::string_view line)
{
    line = trim(line);
    // A bare "[]" also gives an empty view and therefore counts as an ordinary line.
    if (line.size() < 2 || line.front() != '[' || line.back() != ']') return {};
    return line.substr(1, line.size() - 2);
}

bool is_comment(std::string_view line)
{
    line = trim(line);
    return line.empty() || line.front() == ';' || line.front() == '#';
}

// A file that cannot be opened gives no lines, just like an empty one, so a missing registry
// simply has no keys.
std::vector<std::string> read_lines(const std::string& path)
{
    std::vector<std::string> lines;
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return lines;
    // The whole file at once: the game reads the registry a hundred times before its first frame.
    std::string text;
    char buf[4096];
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) text.append(buf, n);
    std::fclose(f);
    for (size_t start = 0; start < text.size();) {
        size_t end = text.find('\n', start);
        // `ganz` tells whether the line ended in a newline. A last line without one is still kept,
        // and a '\r' is dropped only in front of a newline: "a\r\nb" gives "a" and "b".
        const bool ganz = end != std::string::npos;
        if (!ganz) end = text.size();
        std::string line = text.substr(start, end - start);
        if (ganz && !line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        start = ganz ? end + 1 : end;
    }
    return lines;
}

// A key also exists when only a subkey of it has a section: "[A\B]" is enough for "A".
bool key_exists(const std::vector<std::string>& lines, std::string_view key)
{
    for (auto& l : lines) {
        std::string_view s = section_of(l);
        if (s.empty()) continue;
        if (same(s, key)) return true;
        // The character after the prefix must be a backslash, otherwise "[AB]" would pass for a
        // subkey of "A".
        if (s.size() > key.size() && s[key.size()] == '\\' && same(s.substr(0, key.size()), key)) return true;
    }
    return false;
}

// Index of the section line of the key, or -1.
long find_section(const std::vector<std::string>& lines, std::string_view key)
{
    // With duplicate sections the first one wins. The check for an empty view keeps an empty key
    // from matching ordinary lines, for which section_of gives an empty view too.
    for (size_t i = 0; i < lines.size(); ++i)
        if (same(section_of(lines[i]), key) && !section_of(lines[i]).empty()) return static_cast<long>(i);
    return -1;
}

// Index of the value's line inside the section starting at `section`, or -1.
long find_value(const std::vector<std::string>& lines, long section, std::string_view name)
{
    // The search stops at the next header, so a value of the same name in another section is not
    // found. Of duplicate names the first counts.
    for (size_t i = static_cast<size_t>(section) + 1; i < lines.size(); ++i) {
        if (!section_of(lines[i]).empty()) break;
        if (is_comment(lines[i])) continue;
        size_t eq = lines[i].find('=');
        if (eq == std::string::npos) continue;
        if (same(trim(std::string_view(lines[i]).substr(0, eq)), name)) return static_cast<long>(i);
    }
    return -1;
}

bool ensure_home(const std::string& dir)
{
    // Creates the home directory and its missing parents (~/.config may not exist yet).
    std::string part;
    // Makes one directory for each prefix that ends before a '/', then the full path: "/a/b" gives
    // "/a" and "/a/b". The slash at index 0 is skipped because the prefix before it is empty.
    for (size_t i = 0; i <= dir.size(); ++i) {
        if (i == dir.size() || (dir[i] == '/' && i > 0)) {
            part = dir.substr(0, i);
            if (::mkdir(part.c_str(), 0755) != 0 && errno != EEXIST) return false;
        }
    }
    // mkdir reports EEXIST for a plain file of that name as well, so only this check shows that
    // the path is a directory.
    struct stat st;
    return ::stat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Replaces the file through a temporary file, so a reader never sees half a registry.
bool write_lines(const std::string& path, const std::vector<std::string>& lines)
{
    std::string text;
    // Each line gets a bare '\n', so a file that had "\r\n" endings loses them at its first
    // rewrite.
    for (auto& l : lines) {
        text += l;
        text += '\n';
    }
    return Os_File_Write_Safely(path, text.data(), text.size(), 0644);
}

// Serialises read-modify-write between running copies of the game.
struct Registry_Lock {
    // Owned by this object and closed by its destructor. A copy would close the same descriptor
    // twice, so the lock is kept as a local variable.
    int fd = -1;
    explicit Registry_Lock(const std::string& home)
    {
        // The lock has a file of its own because the registry file is replaced on writing: a lock
        // on the old file would not hold back a process that opens the new one. O_CLOEXEC keeps a
        // program started meanwhile from inheriting the descriptor and holding the lock longer.
        fd = ::open((home + "/registry.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        // Waits until another holder has let go.
        if (fd >= 0) ::flock(fd, LOCK_EX);
    }
    ~Registry_Lock()
    {
        // Closing the descriptor releases the lock. The lock file itself stays in place for the
        // next writer.
        if (fd >= 0) ::close(fd);
    }
};

} // namespace

// TESSAROL_HOME goes first, then HOME, then the current directory, and a variable set to nothing
// counts as not set. Trailing slashes are removed, but a lone "/" stays.
std::string Os_Registry_Home()
{
    const char* home = std::getenv("TESSAROL_HOME");
    std::string dir;
    if (home && *home) {
        dir = home;
    } else {
        const char* user = std::getenv("HOME");
        dir = std::string(user && *user ? user : ".") + "/.config/tessarol";
    }
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    return dir;
}

std::string Os_Registry_File() { return Os_Registry_Home() + "/registry.ini"; }

bool Os_Registry_Key_Exists(const char* key)
{
    if (!key || !*key) return false;
    // Readers take no lock, because the file is exchanged as a whole and not rewritten in place.
    return key_exists(read_lines(Os_Registry_File()), key);
}

// Reads the file anew on each call and so sees what other copies of the game wrote. For many
// values, one Os_Registry_Stand needs only a single read.
Os_Registry_Result Os_Registry_Get(const char* key, const char* name, std::string* value)
{
    if (!key || !name || !value) return Os_Registry_Result::Failed;
    return Os_Registry_Stand().get(key, name, value);
}

Os_Registry_Stand::Os_Registry_Stand() : lines_(read_lines(Os_Registry_File())) {}

Os_Registry_Result Os_Registry_Stand::get(const char* key, const char* name, std::string* value) const
{
    if (!key || !name || !value) return Os_Registry_Result::Failed;
    const auto& lines = lines_;
    // No_Key means that neither the key nor a subkey of it has a section. Failed means the key is
    // there but the value is not. In both cases `*value` keeps its old content.
    if (!key_exists(lines, key)) return Os_Registry_Result::No_Key;
    long s = find_section(lines, key);
    // A key known only through its subkeys has no section and hence no values.
    if (s < 0) return Os_Registry_Result::Failed;
    long v = find_value(lines, s, name);
    if (v < 0) return Os_Registry_Result::Failed;
    // The first '=' separates name and value, so "a = b=c" under the name "a" reads as "b=c".
    const std::string& l = lines[static_cast<size_t>(v)];
    *value = std::string(trim(std::string_view(l).substr(l.find('=') + 1)));
    return Os_Registry_Result::Ok;
}

Os_Registry_Result Os_Registry_Set(const char* key, const char* name, const char* value)
{
    // Checked here because the pair below builds std::string objects, which must not be made from
    // a null pointer. The key is checked by the function called next.
    if (!name || !value) return Os_Registry_Result::Failed;
    return Os_Registry_Set_Many(key, {{name, value}});
}

// Stores a group of values under one lock and with at most one write. A pair that cannot be stored
// is skipped and the rest still go in, so Failed does not mean that the file is unchanged.
Os_Registry_Result Os_Registry_Set_Many(const char* key, const std::vector<std::pair<std::string, std::string>>& values)
{
    if (!key) return Os_Registry_Result::Failed;
    std::string home = Os_Registry_Home();
    std::string path = Os_Registry_File();
    // Without the key nothing at all is written, not even the lock file.
    if (!key_exists(read_lines(path), key)) return Os_Registry_Result::No_Key;
    Registry_Lock lock(home);
    // Read again under the lock, since another copy may have changed the file after the first
    // look. Edits based on the earlier lines would undo its work.
    auto lines = read_lines(path);
    if (!key_exists(lines, key)) return Os_Registry_Result::No_Key;
    bool all = true, changed = false;
    for (const auto& [name_text, value_text] : values) {
        std::string_view n = trim(name_text);
        std::string_view text = value_text;
        // The name must read back as the same name: ';' or '#' in front would make the line a
        // comment, '=' would move the split, and '[' could turn it into a header. A line break in
        // name or value would tear the line in two. An '=' in the value does no harm.
        if (n.empty() || n.front() == ';' || n.front() == '#' || n.find_first_of("=\r\n[") != std::string_view::npos ||
            text.find_first_of("\r\n") != std::string_view::npos) {
            all = false;
            continue;
        }
        // Outer blanks of a value are not kept, and reading would trim them anyway.
        std::string line = std::string(n) + "=" + std::string(trim(text));
        // Looked up for each value, because an earlier one may just have added the section.
        long s = find_section(lines, key);
        if (s < 0) {
            // The key exists through one of its subkeys only: give it its own section.
            lines.push_back(std::string("[") + key + "]");
            s = static_cast<long>(lines.size()) - 1;
        }
        long v = find_value(lines, s, n);
        if (v >= 0) {
            // The whole line is compared, so "a = 1" replaced by "a=1" counts as a change although
            // the value is the same.
            changed |= lines[static_cast<size_t>(v)] != line;
            lines[static_cast<size_t>(v)] = line;
        } else {
            // Goes to the end of the section, then back over its trailing blank lines. With "[A]",
            // "x=1", a blank line and "[B]", `end` runs to 3 and returns to 2, so the new value
            // lands below "x=1" and the blank line still separates the sections.
            size_t end = static_cast<size_t>(s) + 1;
            while (end < lines.size() && section_of(lines[end]).empty()) ++end;
            while (end > static_cast<size_t>(s) + 1 && trim(lines[end - 1]).empty()) --end;
            lines.insert(lines.begin() + static_cast<long>(end), line);
            changed = true;
        }
    }
    // A file that would come out as it is stays untouched.
    if (changed && !write_lines(path, lines)) return Os_Registry_Result::Failed;
    return all ? Os_Registry_Result::Ok : Os_Registry_Result::Failed;
}

bool Os_Registry_Create_Key(const char* key)
{
    // A bracket or a line break in the key would spoil the header line it is written into.
    if (!key || !*key || std::strpbrk(key, "[]\r\n")) return false;
    std::string home = Os_Registry_Home();
    // Must come before the lock, whose file lies in this directory.
    if (!ensure_home(home)) return false;
    Registry_Lock lock(home);
    std::string path = Os_Registry_File();
    auto lines = read_lines(path);
    // Asks for the key's own section, not just for its existence, so a key known only through
    // subkeys still gets a header. If the section is there, nothing is written.
    if (find_section(lines, key) >= 0) return true;
    // Puts a blank line before the new header unless the file is empty or already ends in one.
    if (!lines.empty() && !trim(lines.back()).empty()) lines.emplace_back();
    lines.push_back(std::string("[") + key + "]");
    return write_lines(path, lines);
}
