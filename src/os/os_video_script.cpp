#include "os/os_video_script.h"

#include "os/os_text.h"
#include "os/os_video_keys.h"

#include <charconv>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace {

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
    s = end == std::string_view::npos ? std::string_view{} : trim(s.substr(end));
    return w;
}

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
    if (n.empty() || n.size() > 64 || n.front() == '.') return false;
    for (char c : n)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.'))
            return false;
    return true;
}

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

} // namespace

std::vector<Os_Script_Item> Os_Script_Parse(std::string_view text, std::string* errors)
{
    Builder b;
    unsigned last_frame = 0;
    int line_no = 0;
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
        if (frame < last_frame) {
            error("frame numbers must not decrease");
            continue;
        }
        std::string_view cmd = next_word(line);
        std::string_view rest = line;

        if (cmd == "move") {
            int x = 0, y = 0;
            if (!parse_int(next_word(rest), &x) || !parse_int(next_word(rest), &y)) {
                error("move takes x and y");
                continue;
            }
            b.mouse_x = x;
            b.mouse_y = y;
            Os_Event ev;
            ev.type = Os_Event_Type::Mouse_Move;
            ev.x = x;
            ev.y = y;
            b.add(frame, ev);
        } else if (cmd == "down" || cmd == "up" || cmd == "click") {
            int bit = button_bit(next_word(rest));
            if (!bit) {
                error("the button is left or right");
                continue;
            }
            Os_Event ev;
            ev.value = bit;
            ev.x = b.mouse_x;
            ev.y = b.mouse_y;
            if (cmd != "up") {
                ev.type = Os_Event_Type::Mouse_Down;
                b.add(frame, ev);
            }
            if (cmd != "down") {
                ev.type = Os_Event_Type::Mouse_Up;
                b.add(frame, ev);
            }
        } else if (cmd == "wheel") {
            std::string_view w = next_word(rest);
            int v = 0;
            if (w == "towards") v = 1;
            else if (w == "away") v = -1;
            else if (!parse_int(w, &v) || (v != 1 && v != -1)) {
                error("wheel takes towards, away, +1 or -1");
                continue;
            }
            Os_Event ev;
            ev.type = Os_Event_Type::Wheel;
            ev.value = v;
            b.add(frame, ev);
        } else if (cmd == "key" || cmd == "keydown" || cmd == "keyup") {
            int vk = Os_Vk_From_Name(next_word(rest));
            if (vk <= 0) {
                error("unknown key name");
                continue;
            }
            if (cmd == "key") b.key_press(frame, vk);
            else b.add(frame, b.key_event(cmd == "keydown" ? Os_Event_Type::Key_Down : Os_Event_Type::Key_Up, vk));
        } else if (cmd == "text") {
            std::string cp = Os_Utf8_To_Cp1252(rest);
            if (cp.empty()) {
                error("text needs characters");
                continue;
            }
            // The game takes one character per frame, like a player typing.
            unsigned f = frame;
            for (unsigned char c : cp) b.type_char(f++, c);
            frame = f - 1;
        } else if (cmd == "capture") {
            std::string_view n = next_word(rest);
            std::string name;
            if (n.empty()) {
                char buf[32];
                std::snprintf(buf, sizeof buf, "frame_%06u", frame);
                name = buf;
            } else if (plain_name(n)) {
                name = std::string(n);
            } else {
                error("capture names use letters, digits, '_', '-' and '.'");
                continue;
            }
            Os_Script_Item it;
            it.frame = frame;
            it.capture = true;
            it.name = name;
            b.items.push_back(it);
        } else if (cmd == "waitfor" || cmd == "feed") {
            std::string_view datei = trim(rest);
            if (datei.empty()) {
                error(cmd == "feed" ? "feed names a file" : "waitfor names a file");
                continue;
            }
            Os_Script_Item it;
            it.frame = frame;
            it.warte_datei = std::string(datei);
            it.einlesen = cmd == "feed";
            b.items.push_back(it);
        } else if (cmd == "hide" || cmd == "show" || cmd == "quit") {
            Os_Event ev;
            ev.type = cmd == "hide" ? Os_Event_Type::Hidden : (cmd == "show" ? Os_Event_Type::Shown : Os_Event_Type::Quit);
            b.add(frame, ev);
        } else {
            error("unknown command");
            continue;
        }
        last_frame = frame;
    }
    return b.items;
}

bool Os_Script_Load_File(const char* path, std::vector<Os_Script_Item>* items, std::string* errors)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream all;
    all << in.rdbuf();
    *items = Os_Script_Parse(all.str(), errors);
    return true;
}
