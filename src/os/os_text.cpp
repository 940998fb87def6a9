/*
 * Converts strings between Windows-1252 and UTF-8 at run time, sharing the table and the reverse
 * lookup with the compile-time literal.
 */
#include "os/os_text.h"

std::string Os_Cp1252_To_Utf8(std::string_view cp)
{
    std::string out;
    out.reserve(cp.size() + cp.size() / 4);
    for (unsigned char b : cp) {
        char32_t c = b;
        if (b >= 0x80 && b < 0xA0) {
            c = os_text_detail::cp1252_high[b - 0x80];
            // An undefined byte such as 0x81 becomes the control character U+0081; on the way back
            // that turns into '?'.
            if (c == 0) c = b;
        }
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            // Three bytes are enough, as the table stays below 0x10000: 0x80 is U+20AC and gives
            // E2 82 AC.
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

std::string Os_Utf8_To_Cp1252(std::string_view in)
{
    std::string out;
    out.reserve(in.size());
    for (std::size_t i = 0; i < in.size();) {
        unsigned char b = static_cast<unsigned char>(in[i]);
        char32_t c = b;
        std::size_t len = 1;
        // Yields 0 past the end, so a sequence cut off there is never read beyond the input.
        auto cont = [&](std::size_t k) { return i + k < in.size() ? (static_cast<unsigned char>(in[i + k]) & 0x3Fu) : 0u; };
        if (b >= 0xF0) {
            c = ((b & 0x07u) << 18) | (cont(1) << 12) | (cont(2) << 6) | cont(3);
            len = 4;
        } else if (b >= 0xE0) {
            c = ((b & 0x0Fu) << 12) | (cont(1) << 6) | cont(2);
            len = 3;
        } else if (b >= 0xC0) {
            c = ((b & 0x1Fu) << 6) | cont(1);
            len = 2;
        } else if (b >= 0x80) {
            // A continuation byte without a lead byte.
            c = '?';
        }
        out += static_cast<char>(os_text_detail::from_unicode(c));
        i += len;
    }
    return out;
}
