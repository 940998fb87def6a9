#include "platform/util.h"
#include "platform/util_test.h"

#include "gfx/gfx.h"
#include "os/os_clock.h"
#include "platform/app.h"
#include "platform/compress.h"
#include "platform/msg.h"
#include "platform/read_config.h"
#include "platform/w32_memory.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

uint32_t stopwatch_start[6];
int debug_overlay = 0;
char pad_buffer[256];

int stopwatch_index(int n) { return Util_Clamp(n, 0, 5, -1); }

} // namespace

FONT* Util_Get_Font(int n) { return Font_Tabelle_Holen(n); }

int Util_End_Program(const char*)
{
    App_Netz_Beenden();
    int previous = W32_Win_Quit_Status;
    if (W32_Win_Quit_Status == 0) W32_Win_Quit_Status = 1;
    return previous;
}

int Util_Clamp(int value, int min, int max, int replacement)
{
    if (value >= min && value <= max) return value;
    if (replacement != -1) return replacement;
    return value > max ? max : min;
}

int Util_Abs_Diff(int a, int b) { return a > b ? a - b : b - a; }
int Util_Min(int a, int b) { return a < b ? a : b; }

int Util_Power(int base, int exponent)
{
    int r = 1;
    for (int i = 0; i < exponent; ++i) r *= base;
    return r;
}

int Util_Index_Of(const int* array, int count, int value)
{
    if (!array) return -1;
    for (int i = 0; i < count; ++i)
        if (array[i] == value) return i;
    return -1;
}

int Util_Round(float x) { return x > 0 ? static_cast<int>(x + 0.5f) : static_cast<int>(x - 0.5f); }

int Util_Percent(float a, float b) { return Util_Round(a / b * 100.0f); }

int Util_Length_Int(int dx, int dy) { return static_cast<int>(std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy)); }

int Util_Angle(int a, int b)
{
    if (a == 0) return 156;
    return static_cast<int>(100.0 * std::atan(static_cast<double>(b) / a));
}

void Util_Swap(int* a, int* b)
{
    if (!a || !b) return;
    int t = *a;
    *a = *b;
    *b = t;
}

void Util_Copy(const void* source, void* destination, size_t count)
{
    if (source && destination && count) std::memmove(destination, source, count);
}

void Util_Fill_Short(int16_t* array, int16_t value, int count)
{
    for (int i = 0; array && i < count; ++i) array[i] = value;
}

uint32_t Util_Stopwatch_Start(int n)
{
    n = stopwatch_index(n);
    stopwatch_start[n] = Os_Millis();
    return stopwatch_start[n];
}

uint32_t Util_Stopwatch_Elapsed(int n)
{
    n = stopwatch_index(n);
    return Os_Millis() - stopwatch_start[n];
}

char* IO_Copy_String(char* destination, const char* source, size_t n)
{
    if (!destination) return nullptr;
    size_t i = 0;
    if (source)
        for (; i < n && source[i]; ++i) destination[i] = source[i];
    destination[i] = 0;
    return destination + i;
}

int Util_Cut_Text(char* text, char* copy, size_t capacity, int font, int max_width)
{
    if (!text) return 0;
    char* t = text;
    if (copy) {
        if (capacity == 0) return 0;
        IO_Copy_String(copy, text, capacity - 1);
        t = copy;
    }
    FONT* f = Util_Get_Font(font);
    size_t n = std::strlen(t);
    int w = Font_Text_Breite(f, t);
    while (n > 0 && w > max_width) {
        t[--n] = 0;
        w = Font_Text_Breite(f, t);
    }
    return w;
}

namespace {

// A marked name ("^ub...^ue", the club at the computer underlined): codes of three
// characters that begin a style before the name and end it after.
bool stil_code(const char* p, char art) { return p[0] == '^' && p[1] >= 'a' && p[1] <= 'z' && p[2] == art; }

} // namespace

int Util_Text_Einpassen(const char* text, char* copy, size_t capacity, int font, int max_width)
{
    if (!copy || capacity == 0) return 0;
    IO_Copy_String(copy, text ? text : "", capacity - 1);
    FONT* f = Util_Get_Font(font);
    const int ganz = Font_Text_Breite(f, copy);
    if (ganz <= max_width) return ganz;
    size_t anfang = 0, ende = std::strlen(copy);
    while (ende - anfang >= 3 && stil_code(copy + anfang, 'b')) anfang += 3;
    while (ende - anfang >= 3 && stil_code(copy + ende - 3, 'e')) ende -= 3;
    const std::string schluss(copy + ende);
    std::string probe;
    for (size_t n = ende; n-- > anfang;) {
        // The dots follow the last letter kept, not a blank.
        size_t m = n;
        while (m > anfang && copy[m - 1] == ' ') --m;
        probe.assign(copy, m);
        probe += "...";
        probe += schluss;
        if (probe.size() >= capacity) continue;
        const int w = Font_Text_Breite(f, probe.c_str());
        if (w <= max_width) {
            std::memcpy(copy, probe.c_str(), probe.size() + 1);
            return w;
        }
    }
    copy[0] = 0;
    return 0;
}

int Util_Name_Einpassen(const char* name, const char* const* gruppe, int anzahl, char* copy, size_t capacity,
                        int font, int max_width)
{
    const int w = Util_Text_Einpassen(name, copy, capacity, font, max_width);
    if (!name || !copy || std::strcmp(copy, name) == 0) return w;
    const std::string voll(name), kurz(copy);
    std::vector<std::string> gleich;  // the others shortened to the same text
    char anderer[256];
    for (int i = 0; gruppe && i < anzahl; ++i) {
        if (!gruppe[i] || voll == gruppe[i]) continue;
        Util_Text_Einpassen(gruppe[i], anderer, sizeof anderer, font, max_width);
        if (kurz == anderer) gleich.emplace_back(gruppe[i]);
    }
    if (gleich.empty()) return w;
    const auto ende = [](const std::string& s, size_t n) { return s.substr(s.size() - std::min(n, s.size())); };
    size_t hinten = 3;
    while (hinten < voll.size() && std::any_of(gleich.begin(), gleich.end(), [&](const std::string& g) {
               return ende(g, hinten) == ende(voll, hinten);
           }))
        ++hinten;
    if (hinten >= voll.size()) return w;
    FONT* f = Util_Get_Font(font);
    for (size_t vorne = voll.size() - hinten; vorne-- > 1;) {
        const std::string probe = voll.substr(0, vorne) + "..." + ende(voll, hinten);
        if (probe.size() >= capacity) continue;
        const int b = Font_Text_Breite(f, probe.c_str());
        if (b <= max_width) {
            std::memcpy(copy, probe.c_str(), probe.size() + 1);
            return b;
        }
    }
    return w;
}

char* Util_Append_Variant(char* destination, const char* text, const char* option, int mode)
{
    char* out = destination ? destination : Msg_Get_Buffer();
    // The scratch buffer may be the caller's text; build the result in a copy first.
    char result[MSG_TEXTPUFFER_GROESSE];
    size_t cap = destination ? SIZE_MAX : sizeof result;
    if (cap > sizeof result) cap = sizeof result;
    size_t len = 0;
    auto append = [&](const char* s, size_t n) {
        for (size_t i = 0; i < n && s[i] && len + 1 < cap; ++i) result[len++] = s[i];
    };
    if (text) append(text, SIZE_MAX);
    if (option && option[0]) {
        if (option[0] == '#') {
            if (mode == 1) {
                const char* start = option + 1;
                const char* end = std::strchr(start, '#');
                append(start, end ? static_cast<size_t>(end - start) : SIZE_MAX);
            } else if (option[1]) {
                const char* second = std::strchr(option + 2, '#');
                if (second) append(second + 1, SIZE_MAX);
            }
        } else if (mode != 1) {
            append(option, SIZE_MAX);
        }
    }
    result[len] = 0;
    std::memcpy(out, result, len + 1);
    return out;
}

const char* Util_Pad_Spaces(const char* text, int column_width)
{
    int len = text ? static_cast<int>(std::strlen(text)) : 0;
    int n = column_width - len;
    if (n < 0) n = 0;
    if (n > static_cast<int>(sizeof pad_buffer) - 1) n = sizeof pad_buffer - 1;
    std::memset(pad_buffer, ' ', n);
    pad_buffer[n] = 0;
    return pad_buffer;
}

int Util_Parse_Int_List(const char* text, int* values, int capacity)
{
    if (!text || !values || capacity <= 0) return 0;
    if (!Read_Config_Open_MemBlock(text, static_cast<int>(std::strlen(text)), 0, 0, -1)) return 0;
    int n = 0;
    int dropped = 0;
    while (*Read_Config_Next_Entry(",", false)) {
        if (n < capacity)
            values[n++] = Read_Config_Get_Int();
        else
            ++dropped;
    }
    Read_Config_Close();
    if (dropped) Msg_Debug("Util_Parse_Int_List: %d Werte zuviel in '%.60s'", dropped, text);
    return n;
}

int Util_Parse_IPv4(const char* text, int parts[4])
{
    if (parts) parts[0] = parts[1] = parts[2] = parts[3] = 0;
    if (!text || !parts) return 0;
    int values[4];
    const char* p = text;
    for (int i = 0; i < 4; ++i) {
        int digits = 0, value = 0;
        while (*p >= '0' && *p <= '9') {
            value = value * 10 + (*p - '0');
            ++p;
            if (++digits > 3) return 0;
        }
        if (digits == 0 || value > 255) return 0;
        values[i] = value;
        if (i < 3) {
            if (*p != '.') return 0;
            ++p;
        }
    }
    if (*p != 0) return 0;
    for (int i = 0; i < 4; ++i) parts[i] = values[i];
    return 1;
}

void Util_Debug_Mouse_Overlay(int mode)
{
    // Switching on is a developer's tool; the game itself never turns it on.
    if ((mode & 0xFF) != 0xFF) debug_overlay = mode != 0;
}

namespace {

// What stays the same over one intercept search; only the trial point, its step, the
// margin and the directions still open change from one trial to the next.
struct Abfang {
    float ax, ay, pursuer_speed;
    float bx, by, ex, ey, target_speed;
    float max_x, max_y;
    int* meet_x;
    int* meet_y;
};

// One trial point t (per cent of the path from the end point to the target): the distance
// the pursuer runs to it when he gets there in time and no earlier than the margin allows,
// else -1. A hit narrows the margin and is written out as the meeting point.
[[gnu::always_inline]] inline int versuch(const Abfang& a, float t, float& margin)
{
    const float px = (a.bx * t + a.ex * (100.0f - t)) * 0.01f;
    const float py = (a.by * t + a.ey * (100.0f - t)) * 0.01f;
    // A point off the pitch is no meeting point whatever the lengths, so they are only
    // worked out for a point on it.
    if (!(px >= 0 && px <= a.max_x && py >= 0 && py <= a.max_y)) return -1;
    const float d_target = Util_Length(px - a.bx, py - a.by);
    const float d_pursuer = Util_Length(px - a.ax, py - a.ay);
    const float reach = d_target * a.pursuer_speed;
    if (!(d_pursuer * a.target_speed <= reach && (d_pursuer + margin) * a.target_speed >= reach)) return -1;
    margin = static_cast<float>(static_cast<int>(reach / a.target_speed - d_pursuer));
    if (a.meet_x) *a.meet_x = static_cast<int>(px);
    if (a.meet_y) *a.meet_y = static_cast<int>(py);
    return static_cast<int>(d_pursuer);
}

// One trial point t, then the halves on either side while the step is coarser than 2 %.
int abfang_suchen(const Abfang& a, float t, float step, float margin, bool search_lower, bool search_higher)
{
    int result = versuch(a, t, margin);
    if (step > 2.0f) {
        if (search_lower || result != -1) {
            const int r = abfang_suchen(a, t - step, step * 0.5f, margin, true, result != -1);
            if (r != -1) result = r;
        }
        if (search_higher || result != -1) {
            const int r = abfang_suchen(a, t + step, step * 0.5f, margin, result != -1, true);
            if (r != -1) return r;
        }
    }
    return result;
}

// The same search when the step can be halved above 2 % at most Tiefe more times (a first
// step of at most 32 % halves at most four times): its levels are laid out whole, without
// a call per trial point.
template <int Tiefe>
[[gnu::always_inline]] inline int abfang_stufen(const Abfang& a, float t, float step, float margin, bool search_lower,
                                                bool search_higher)
{
    int result = versuch(a, t, margin);
    if constexpr (Tiefe > 0) {
        if (step > 2.0f) {
            if (search_lower || result != -1) {
                const int r = abfang_stufen<Tiefe - 1>(a, t - step, step * 0.5f, margin, true, result != -1);
                if (r != -1) result = r;
            }
            if (search_higher || result != -1) {
                const int r = abfang_stufen<Tiefe - 1>(a, t + step, step * 0.5f, margin, result != -1, true);
                if (r != -1) return r;
            }
        }
    }
    return result;
}

// True when no trial point of a search from t with the given first step can be reached
// in time: the pursuer's nearest approach to the stretch of path the trials can cover
// (they stay within twice the first step of t) is further, against his speed, than the
// target's longest run to it, with room to spare for the rounding of the trials. Such a
// search finds nothing and writes nothing, so it need not be made. Only for speeds and
// places well inside float's range: there the trials' products cannot overflow to
// infinity, which would let an unreachable point pass as reached.
bool unerreichbar(const Abfang& a, float t, float step)
{
    constexpr float GRENZE = 1.0e6f;
    if (!(a.target_speed > 0.0f && a.pursuer_speed >= 0.0f && a.target_speed < GRENZE && a.pursuer_speed < GRENZE))
        return false;
    if (!(std::fabs(a.ax) < GRENZE && std::fabs(a.ay) < GRENZE && std::fabs(a.bx) < GRENZE && std::fabs(a.by) < GRENZE &&
          std::fabs(a.ex) < GRENZE && std::fabs(a.ey) < GRENZE))
        return false;
    const double spanne = step > 2.0f ? 2.0 * step + 1.0 : 1.0;
    const double u_lo = (t - spanne) * 0.01, u_hi = (t + spanne) * 0.01;
    const double ex = a.ex, ey = a.ey;
    const double dx = a.bx - ex, dy = a.by - ey;
    const double qx = a.ax - ex, qy = a.ay - ey;
    const double ll = dx * dx + dy * dy;
    double u = ll > 0.0 ? (qx * dx + qy * dy) / ll : u_lo;
    u = u < u_lo ? u_lo : (u > u_hi ? u_hi : u);
    const double nx = dx * u - qx, ny = dy * u - qy;
    const double naechster = std::sqrt(nx * nx + ny * ny);
    const double w_lo = 1.0 - u_lo, w_hi = 1.0 - u_hi;
    const double weitester = std::sqrt(ll) * std::max(std::fabs(w_lo), std::fabs(w_hi));
    // The trial points and lengths are worked out in float: a few parts in ten million
    // of the coordinates, far below this allowance.
    const double ungenau = 1.0 + 1.0e-4 * (std::fabs(ex) + std::fabs(ey) + std::fabs(a.bx) + std::fabs(a.by));
    const double ts = a.target_speed, ps = a.pursuer_speed;
    return naechster * ts > weitester * ps * 1.0001 + (ts + ps) * ungenau;
}

}  // namespace

int Util_Find_Intercept(float ax, float ay, float pursuer_speed, float bx, float by, float ex, float ey,
                        float target_speed, float t, float step, float margin, int refine, int* meet_x, int* meet_y,
                        float max_x, float max_y, int search_lower, int search_higher)
{
    if (margin == -1.0f) margin = 1048575.0f;
    if (target_speed == 0.0f) {
        if (meet_x) *meet_x = static_cast<int>(bx);
        if (meet_y) *meet_y = static_cast<int>(by);
        return static_cast<int>(Util_Length(bx - ax, by - ay));
    }
    const Abfang a{ax, ay, pursuer_speed, bx, by, ex, ey, target_speed, max_x, max_y, meet_x, meet_y};
    // Without refining, only the first trial point.
    const float schritt = refine ? step : 0.0f;
    if (unerreichbar(a, t, schritt)) return -1;
    const bool unten = search_lower != 0, oben = search_higher != 0;
    if (schritt <= 32.0f) return abfang_stufen<4>(a, t, schritt, margin, unten, oben);
    return abfang_suchen(a, t, schritt, margin, unten, oben);
}

void* App_Pack_Block(const void* data, size_t size, size_t* packed_size)
{
    if (!data || !packed_size) {
        if (packed_size) *packed_size = 0;
        return nullptr;
    }
    *packed_size = 0;
    if (size == 0 || size > UINT32_MAX - 64) return nullptr;
    // The zlib block never exceeds its header plus the raw size; a block that does
    // not shrink is refused, so callers never store an unreadable block.
    size_t capacity = size + COMPRESS_ZLIB_HEADER;
    auto* work = static_cast<unsigned char*>(W32_Memory_H_Alloc(capacity, (const void*)&App_Pack_Block));
    if (!work) return nullptr;
    size_t zlib_size = Compress_Zlib_Pack(data, work, size, capacity);
    unsigned char* block = nullptr;
    if (zlib_size != 0) {
        block = static_cast<unsigned char*>(W32_Memory_H_Alloc(zlib_size + 4, (const void*)&App_Pack_Block));
        if (block) {
            uint32_t raw = static_cast<uint32_t>(size);
            std::memcpy(block, &raw, 4);
            std::memcpy(block + 4, work, zlib_size);
            *packed_size = zlib_size + 4;
        }
    }
    W32_Memory_H_Free(work);
    return block;
}

void* App_Unpack_Block(const void* block, size_t block_size, size_t* raw_size)
{
    if (raw_size) *raw_size = 0;
    if (!block || !raw_size || block_size < sizeof(App_Packed_Block_Header)) return nullptr;
    App_Packed_Block_Header h;
    std::memcpy(&h, block, sizeof h);
    // deflate never gets better than about 1:1032; a larger claim is a damaged
    // header and must not turn into a huge allocation.
    if (h.raw_size == 0 || h.raw_size != h.raw_size_again) return nullptr;
    if (h.data_length > block_size - sizeof h) return nullptr;
    if (static_cast<uint64_t>(h.raw_size) > Compress_Zlib_Max_Raw(h.data_length)) return nullptr;
    void* out = W32_Memory_H_Alloc(h.raw_size, (const void*)&App_Unpack_Block);
    if (!out) return nullptr;
    const unsigned char* zlib_block = static_cast<const unsigned char*>(block) + 4;
    if (Compress_Zlib_Unpack(zlib_block, block_size - 4, out, h.raw_size) != h.raw_size) {
        W32_Memory_H_Free(out);
        return nullptr;
    }
    *raw_size = h.raw_size;
    return out;
}
