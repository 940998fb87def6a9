/*
 * Turns a 16-bit frame into a complete PNG in memory and, on request, into a file. The pixels are
 * first unpacked into RGB rows, then compressed by zlib in one go, then wrapped as a single IDAT
 * chunk between IHDR and IEND. An empty vector is the one sign of failure throughout, and the file
 * writer checks for it before it touches the disk.
 */
#include "os/os_png.h"

#include "os/os_file.h"

#include <zlib.h>

#include <unistd.h>

#include <cstdio>

namespace {

// PNG stores its integers with the high byte first, whatever the byte order of the machine.
void put_u32(std::vector<unsigned char>& out, uint32_t v)
{
    out.push_back(static_cast<unsigned char>(v >> 24));
    out.push_back(static_cast<unsigned char>(v >> 16));
    out.push_back(static_cast<unsigned char>(v >> 8));
    out.push_back(static_cast<unsigned char>(v));
}

// The length field counts the data alone, while the checksum covers the type and the data but not
// the length. That is why `start` is taken after the length has been written. `data` may be null
// when `length` is 0, as for IEND, whose checksum then covers just the four type bytes.
void put_chunk(std::vector<unsigned char>& out, const char type[4], const unsigned char* data, size_t length)
{
    put_u32(out, static_cast<uint32_t>(length));
    size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    if (length) out.insert(out.end(), data, data + length);
    uLong crc = crc32(0L, out.data() + start, static_cast<uInt>(length + 4));
    put_u32(out, static_cast<uint32_t>(crc));
}

// Widens a 5- or 6-bit channel to 8 bits so that full intensity stays 255.
unsigned char widen5(unsigned v) { return static_cast<unsigned char>((v << 3) | (v >> 2)); }
// The top bits are repeated in the gap below: 63 gives 252 | 3 = 255 and 32 gives 128 | 2 = 130. A
// plain shift would stop at 252. The 5-bit version turns 31 into 248 | 7 = 255 in the same way.
unsigned char widen6(unsigned v) { return static_cast<unsigned char>((v << 2) | (v >> 4)); }

} // namespace

std::vector<unsigned char> Os_Png_Encode(const uint16_t* pixels, int width, int height, bool format_555)
{
    std::vector<unsigned char> out;
    // The size limit also keeps the later casts to 32 bits lossless: 16384 x 16384 pixels make
    // 805,322,752 raw bytes, filter bytes included.
    if (!pixels || width <= 0 || height <= 0 || width > 16384 || height > 16384) return out;

    // PNG puts a filter byte before each row, so a row 800 pixels wide takes 2401 bytes.
    const size_t row_bytes = 1 + static_cast<size_t>(width) * 3;
    std::vector<unsigned char> raw(row_bytes * height);
    for (int y = 0; y < height; ++y) {
        unsigned char* r = &raw[row_bytes * y];
        *r++ = 0;  // filter: none
        // Source rows must follow each other without padding, as the step from row to row is
        // exactly `width` pixels.
        const uint16_t* p = pixels + static_cast<size_t>(y) * width;
        for (int x = 0; x < width; ++x) {
            unsigned v = p[x];
            // In 5-5-5 the top bit is ignored and green has 5 bits. In 5-6-5 red needs no mask,
            // because a 16-bit value shifted right by 11 is at most 31.
            if (format_555) {
                *r++ = widen5((v >> 10) & 0x1F);
                *r++ = widen5((v >> 5) & 0x1F);
            } else {
                *r++ = widen5(v >> 11);
                *r++ = widen6((v >> 5) & 0x3F);
            }
            *r++ = widen5(v & 0x1F);
        }
    }
    // compressBound gives the worst case for the buffer. compress2 then overwrites `packed_size`
    // with the real length, so the IDAT chunk must take that and not packed.size().
    uLongf packed_size = compressBound(static_cast<uLong>(raw.size()));
    std::vector<unsigned char> packed(packed_size);
    // `out` is still empty here, which the caller reads as failure. The signature goes in only
    // after the compression has worked.
    if (compress2(packed.data(), &packed_size, raw.data(), static_cast<uLong>(raw.size()), 6) != Z_OK) return out;

    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    out.assign(signature, signature + 8);
    std::vector<unsigned char> header;
    put_u32(header, static_cast<uint32_t>(width));
    put_u32(header, static_cast<uint32_t>(height));
    header.push_back(8);  // bits per channel
    header.push_back(2);  // colour type: RGB
    header.push_back(0);  // deflate
    header.push_back(0);  // adaptive filtering
    header.push_back(0);  // no interlace
    // PNG requires IHDR as the first chunk and IEND as the last.
    put_chunk(out, "IHDR", header.data(), header.size());
    put_chunk(out, "IDAT", packed.data(), packed_size);
    put_chunk(out, "IEND", nullptr, 0);
    return out;
}

bool Os_Png_Write(const std::string& path, const uint16_t* pixels, int width, int height, bool format_555)
{
    std::vector<unsigned char> png = Os_Png_Encode(pixels, width, height, format_555);
    if (png.empty()) return false;
    return Os_File_Write_Safely(path, png.data(), png.size());
}
