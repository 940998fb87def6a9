// Text conversion between the game's Windows-1252 and UTF-8 at the OS boundary,
// and the _cp literal that turns a UTF-8 source literal into CP1252 at compile time.
#pragma once
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace os_text_detail {

// Unicode code points of the bytes 0x80..0x9F in Windows-1252 (0 where the byte is undefined).
inline constexpr char32_t cp1252_high[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

constexpr int from_unicode(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
    for (int i = 0; i < 32; ++i)
        if (cp1252_high[i] == c && c != 0) return 0x80 + i;
    return '?';
}

template <std::size_t N> struct Cp_Source {
    char text[N]{};
    constexpr Cp_Source(const char (&s)[N])
    {
        for (std::size_t i = 0; i < N; ++i) text[i] = s[i];
    }
};

template <std::size_t N> constexpr std::array<char, N> to_cp1252(const char (&in)[N])
{
    std::array<char, N> out{};
    std::size_t o = 0;
    for (std::size_t i = 0; i < N && in[i];) {
        unsigned char b = static_cast<unsigned char>(in[i]);
        char32_t c = b;
        std::size_t len = 1;
        if (b >= 0xF0 && i + 3 < N) {
            c = ((b & 0x07u) << 18) | ((in[i + 1] & 0x3Fu) << 12) | ((in[i + 2] & 0x3Fu) << 6) | (in[i + 3] & 0x3Fu);
            len = 4;
        } else if (b >= 0xE0 && i + 2 < N) {
            c = ((b & 0x0Fu) << 12) | ((in[i + 1] & 0x3Fu) << 6) | (in[i + 2] & 0x3Fu);
            len = 3;
        } else if (b >= 0xC0 && i + 1 < N) {
            c = ((b & 0x1Fu) << 6) | (in[i + 1] & 0x3Fu);
            len = 2;
        }
        out[o++] = static_cast<char>(from_unicode(c));
        i += len;
    }
    return out;
}

template <Cp_Source S> struct Cp_Storage {
    static constexpr std::array<char, sizeof(S.text)> value = to_cp1252(S.text);
};

} // namespace os_text_detail

// "Größe"_cp is the CP1252 form of the literal, a NUL-terminated const char*.
template <os_text_detail::Cp_Source S> constexpr const char* operator""_cp()
{
    return os_text_detail::Cp_Storage<S>::value.data();
}

// CP1252 bytes to UTF-8 (for window titles, message boxes, file names).
std::string Os_Cp1252_To_Utf8(std::string_view cp);
// UTF-8 to CP1252; characters that CP1252 lacks become '?'.
std::string Os_Utf8_To_Cp1252(std::string_view utf8);
