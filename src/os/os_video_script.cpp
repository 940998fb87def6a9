/*
 * Turns the text of an input script into a list of items in frame order, which os_video.cpp
 * releases as frames are shown. Os_Script_Parse takes a line's frame number and command, finds the
 * command in COMMANDS and runs its function on a Line, which appends items through the Builder.
 * The Builder carries the held modifiers and the cursor from line to line, so lines must be
 * handled in order. A line that fails is reported and skipped, and parsing goes on. Each parse
 * starts with a new Builder, so a fed file inherits no held keys or cursor position.
 */
#include "os/os_video_script.h"

#include "os/os_text.h"
#include "os/os_video_keys.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace {

// Also drops a trailing '\r', so files with Windows line ends parse the same. The result points
// into the caller's text.
std::string_view trim(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// Splits off the next word; s keeps the rest.
std::string_view next_word(std::string_view& s)
{
    s = trim(s);
    size_t end = s.find_first_of(" \t");
    std::string_view w = s.substr(0, end);
    // The npos case needs its own branch, since substr throws for a start beyond the end.
    s = end == std::string_view::npos ? std::string_view{} : trim(s.substr(end));
    return w;
}

// std::from_chars accepts '-' but not '+', hence the strip. The whole word must be used up: "12x"
// fails, though *out may already hold 12.
bool parse_int(std::string_view w, int* out)
{
    if (!w.empty() && w.front() == '+') w.remove_prefix(1);
    auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), *out);
    return !w.empty() && ec == std::errc() && end == w.data() + w.size();
}

// Capture names become file names: keep them plain so that no script can write
// outside the capture directory.
bool plain_name(std::string_view n)
{
    // Refusing a leading dot rules out "." and ".."; the loop below rules out path separators.
    if (n.empty() || n.size() > 64 || n.front() == '.') return false;
    for (char c : n)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.'))
            return false;
    return true;
}

// The modifiers and cursor are those at this point of the script text, not of the running game.
// Items of the same frame are played in the order they were added.
struct Builder {
    std::vector<Os_Script_Item> items;
    bool shift = false, ctrl = false;
    int mouse_x = 0, mouse_y = 0;

    void add(unsigned frame, Os_Event ev)
    {
        ev.scripted = true;
        Os_Script_Item it;
        it.frame = frame;
        it.event = ev;
        items.push_back(it);
    }
    // The state changes before it is copied into the event, so Shift going down carries shift =
    // true and Shift going up carries false.
    Os_Event key_event(Os_Event_Type type, int vk)
    {
        Os_Event ev;
        ev.type = type;
        ev.key = vk;
        if (vk == OS_VK_SHIFT) shift = type == Os_Event_Type::Key_Down;
        if (vk == OS_VK_CONTROL) ctrl = type == Os_Event_Type::Key_Down;
        ev.shift = shift;
        ev.ctrl = ctrl;
        return ev;
    }
    void text_char(unsigned frame, int c)
    {
        Os_Event t;
        t.type = Os_Event_Type::Text;
        t.key = c;
        add(frame, t);
    }
    // What pressing and releasing a key sends, the character Windows would post included.
    void key_press(unsigned frame, int vk)
    {
        add(frame, key_event(Os_Event_Type::Key_Down, vk));
        int c = Os_Vk_Control_Char(vk, ctrl);
        // With Ctrl held only the control character counts: Ctrl+A posts 1, Ctrl+7 nothing.
        // Without it, A gives 'a' (97), or 'A' (65) under Shift; a digit under Shift posts no
        // text.
        if (!c && !ctrl) {
            if (vk >= 'A' && vk <= 'Z') c = shift ? vk : vk - 'A' + 'a';
            else if (vk >= '0' && vk <= '9' && !shift) c = vk;
            else if (vk == OS_VK_SPACE) c = ' ';
        }
        if (c) text_char(frame, c);
        add(frame, key_event(Os_Event_Type::Key_Up, vk));
    }
    // One typed character: Shift around capitals, the key, the character.
    void type_char(unsigned frame, unsigned char c)
    {
        bool capital = (c >= 'A' && c <= 'Z') || c == 0xC4 || c == 0xD6 || c == 0xDC;
        // A Shift already held by an earlier keydown line is left alone; releasing it here would
        // end it for the lines that follow. For Ä the full sequence is Shift down, 0xDE down, text
        // 0xC4, 0xDE up, Shift up.
        bool own_shift = capital && !shift;
        if (own_shift) add(frame, key_event(Os_Event_Type::Key_Down, OS_VK_SHIFT));
        int vk = Os_Vk_From_Char(c);
        if (vk) add(frame, key_event(Os_Event_Type::Key_Down, vk));
        text_char(frame, c);
        if (vk) add(frame, key_event(Os_Event_Type::Key_Up, vk));
        if (own_shift) add(frame, key_event(Os_Event_Type::Key_Up, OS_VK_SHIFT));
    }
};

int button_bit(std::string_view w)
{
    if (w == "left" || w == "links") return 1;
    if (w == "right" || w == "rechts") return 2;
    return 0;
}

// One command line after its frame number: the words after the command, the frame the
// line's events go to (text moves it on) and what went wrong.
struct Line {
    // The reference and the views point into the running parse, so a Line must not outlive its
    // turn in the loop.
    Builder& b;
    unsigned frame;
    std::string_view cmd;
    std::string_view rest;
    const char* error = nullptr;
    // Returns false so that a command can report and leave in one statement; the text is not
    // copied, so pass a literal.
    bool fail(const char* what)
    {
        error = what;
        return false;
    }
};

bool cmd_move(Line& l)
{
    int x = 0, y = 0;
    // Both numbers are read before the cursor is stored, so a bad line leaves the old position in
    // force.
    if (!parse_int(next_word(l.rest), &x) || !parse_int(next_word(l.rest), &y)) return l.fail("move takes x and y");
    l.b.mouse_x = x;
    l.b.mouse_y = y;
    Os_Event ev;
    ev.type = Os_Event_Type::Mouse_Move;
    ev.x = x;
    ev.y = y;
    l.b.add(l.frame, ev);
    return true;
}

// down, up, click: the button goes down, up, or both.
bool cmd_button(Line& l)
{
    int bit = button_bit(next_word(l.rest));
    if (!bit) return l.fail("the button is left or right");
    Os_Event ev;
    ev.value = bit;
    // Button lines take no coordinates: they use the last move line, or 0, 0 before the first one.
    ev.x = l.b.mouse_x;
    ev.y = l.b.mouse_y;
    // "click" passes both tests and so sends down, then up, in the same frame.
    if (l.cmd != "up") {
        ev.type = Os_Event_Type::Mouse_Down;
        l.b.add(l.frame, ev);
    }
    if (l.cmd != "down") {
        ev.type = Os_Event_Type::Mouse_Up;
        l.b.add(l.frame, ev);
    }
    return true;
}

bool cmd_wheel(Line& l)
{
    std::string_view w = next_word(l.rest);
    int v = 0;
    if (w == "towards") v = 1;
    else if (w == "away") v = -1;
    else if (!parse_int(w, &v) || (v != 1 && v != -1)) return l.fail("wheel takes towards, away, +1 or -1");
    Os_Event ev;
    ev.type = Os_Event_Type::Wheel;
    ev.value = v;
    l.b.add(l.frame, ev);
    return true;
}

// key, keydown, keyup.
bool cmd_key(Line& l)
{
    int vk = Os_Vk_From_Name(next_word(l.rest));
    // Covers both -1 for an unknown name and 0, which stands for no key.
    if (vk <= 0) return l.fail("unknown key name");
    if (l.cmd == "key") l.b.key_press(l.frame, vk);
    else l.b.add(l.frame, l.b.key_event(l.cmd == "keydown" ? Os_Event_Type::Key_Down : Os_Event_Type::Key_Up, vk));
    return true;
}

bool cmd_text(Line& l)
{
    std::string cp = Os_Utf8_To_Cp1252(l.rest);
    if (cp.empty()) return l.fail("text needs characters");
    // The game takes one character per frame, like a player typing.
    unsigned f = l.frame;
    for (unsigned char c : cp) l.b.type_char(f++, c);
    // Leaves the frame of the last character: "text abc" at frame 10 uses 10, 11 and 12, and a
    // following line may not name a frame before 12.
    l.frame = f - 1;
    return true;
}

bool cmd_capture(Line& l)
{
    std::string_view n = next_word(l.rest);
    std::string name;
    if (n.empty()) {
        char buf[32];
        // Frame 42 becomes "frame_000042". The number is the one written in the script, so time
        // spent at waitfor lines does not change the name, but two unnamed captures on one frame
        // share it.
        std::snprintf(buf, sizeof buf, "frame_%06u", l.frame);
        name = buf;
    } else if (plain_name(n)) {
        name = std::string(n);
    } else {
        return l.fail("capture names use letters, digits, '_', '-' and '.'");
    }
    Os_Script_Item it;
    it.frame = l.frame;
    it.capture = true;
    it.name = name;
    l.b.items.push_back(it);
    return true;
}

// waitfor, feed.
bool cmd_wait(Line& l)
{
    // The whole rest of the line is the path, so it may contain spaces.
    std::string_view datei = trim(l.rest);
    if (datei.empty()) return l.fail(l.cmd == "feed" ? "feed names a file" : "waitfor names a file");
    Os_Script_Item it;
    it.frame = l.frame;
    // A filled warte_datei is what marks the item as a wait: release_item then ignores its event,
    // which still has the default type Quit.
    it.warte_datei = std::string(datei);
    it.einlesen = l.cmd == "feed";
    l.b.items.push_back(it);
    return true;
}

// hide, show, quit.
bool cmd_window(Line& l)
{
    Os_Event ev;
    ev.type = l.cmd == "hide" ? Os_Event_Type::Hidden : (l.cmd == "show" ? Os_Event_Type::Shown : Os_Event_Type::Quit);
    l.b.add(l.frame, ev);
    return true;
}

struct Command {
    std::string_view name;
    bool (*run)(Line&);
};

// Every command a line can give, and what reads the rest of its line.
constexpr Command COMMANDS[] = {
    {"move", cmd_move},   {"down", cmd_button},  {"up", cmd_button},      {"click", cmd_button},
    {"wheel", cmd_wheel}, {"key", cmd_key},      {"keydown", cmd_key},    {"keyup", cmd_key},
    {"text", cmd_text},   {"capture", cmd_capture}, {"waitfor", cmd_wait}, {"feed", cmd_wait},
    {"hide", cmd_window}, {"show", cmd_window},  {"quit", cmd_window},
};

} // namespace

std::vector<Os_Script_Item> Os_Script_Parse(std::string_view text, std::string* errors)
{
    Builder b;
    unsigned last_frame = 0;
    int line_no = 0;
    // Captures line_no by reference and so names the current line; blank and comment lines are
    // counted too.
    auto error = [&](const char* what) {
        if (errors) *errors += "TESSAROL_SCRIPT line " + std::to_string(line_no) + ": " + what + "\n";
    };
    while (!text.empty()) {
        size_t nl = text.find('\n');
        std::string_view line = text.substr(0, nl);
        text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
        ++line_no;
        line = trim(line);
        if (line.empty() || line.front() == '#') continue;

        int frame_value = 0;
        if (!parse_int(next_word(line), &frame_value) || frame_value < 0) {
            error("a line starts with its frame number");
            continue;
        }
        unsigned frame = static_cast<unsigned>(frame_value);
        // Equal numbers are allowed. The release loop looks only at the next item, so a smaller
        // number would come out late, behind its predecessor.
        if (frame < last_frame) {
            error("frame numbers must not decrease");
            continue;
        }
        std::string_view cmd = next_word(line);
        const Command* c =
            std::find_if(std::begin(COMMANDS), std::end(COMMANDS), [&](const Command& k) { return k.name == cmd; });
        if (c == std::end(COMMANDS)) {
            error("unknown command");
            continue;
        }
        Line l{b, frame, cmd, line, nullptr};
        if (!c->run(l)) {
            error(l.error);
            continue;
        }
        // Set only after success, so a rejected line does not raise the limit for later ones; a
        // text line raises it to its last character's frame.
        last_frame = l.frame;
    }
    return b.items;
}

// False means the file could not be opened, and *items is then untouched. Faulty lines still give
// true: they are described in *errors, and the good lines replace what *items held.
bool Os_Script_Load_File(const char* path, std::vector<Os_Script_Item>* items, std::string* errors)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream all;
    all << in.rdbuf();
    *items = Os_Script_Parse(all.str(), errors);
    return true;
}
