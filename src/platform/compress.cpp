/*
 * Sends pack, estimate and unpack requests to one of four packing methods and holds the zlib
 * method itself. Compress_Pack and Compress_Unpack turn the codecs' differing results into true or
 * false, and an unknown method fails. A zlib block is a header with the raw and the packed length,
 * followed by the stream. Compress_Zlib_Raw_Length reads the raw length from that header, so a
 * caller can size the destination before Compress_Zlib_Unpack.
 */
#include "platform/compress.h"

#include "platform/backlz.h"
#include "platform/lzw.h"
#include "platform/msg.h"
#include "platform/zip.h"

#include <zlib.h>

#include <cstring>

// Callers go by the return value: a failure sets *out_size to 0 for zlib, BackLZ and ZIP, but
// leaves it untouched for LZW and an unknown method.
bool Compress_Pack(const void* source, size_t length, void* destination, size_t capacity, size_t* out_size,
                   int method)
{
    if (!out_size) {
        Msg_Debug("Compress_Pack: out == NULL");
        return false;
    }
    switch (method) {
    case COMPRESS_ZLIB: {
        size_t n = Compress_Zlib_Pack(source, destination, length, capacity);
        *out_size = n;
        return n != 0;
    }
    case COMPRESS_BACKLZ: {
        size_t n = Compress_BackLZ_Pack(source, destination, length, capacity);
        *out_size = n;
        return n != 0;
    }
    case COMPRESS_ZIP: {
        size_t n = Compress_Zip_Pack(source, destination, length, capacity);
        *out_size = n;
        return n != 0;
    }
    case COMPRESS_LZW: {
        if (!source || length == 0) return false;
        size_t n = Compress_LZW_Pack(source, length, destination, capacity);
        if (n == 0) return false;
        *out_size = n;
        return true;
    }
    default:
        return false;
    }
}

// The meaning of the result depends on the method. LZW returns 1 and puts the size in *out_size;
// ZIP and BackLZ return the size itself and do not touch *out_size. Zlib has no estimate and gives
// 0.
int Compress_Estimate(const void* source, size_t length, size_t* out_size, int method)
{
    switch (method) {
    case COMPRESS_LZW: {
        if (!source || length == 0 || !out_size) return 0;
        size_t n = Compress_LZW_Estimate(source, length);
        if (n == 0) return 0;
        *out_size = n;
        return 1;
    }
    case COMPRESS_ZIP: {
        size_t n = Compress_Zip_Estimate(source, length);
        // A size that does not fit an int is reported as 0.
        return n > INT32_MAX ? 0 : static_cast<int>(n);
    }
    case COMPRESS_BACKLZ:
        return static_cast<int>(length);
    default:
        return 0;
    }
}

// Tells only success or failure; the number of bytes written is not passed on, so the caller has
// to know it from elsewhere.
bool Compress_Unpack(const void* source, size_t source_length, void* destination, size_t capacity, int method)
{
    switch (method) {
    case COMPRESS_ZLIB:
        return Compress_Zlib_Unpack(source, source_length, destination, capacity) != 0;
    case COMPRESS_BACKLZ: {
        size_t n = 0;
        return Compress_BackLZ_Unpack(source, source_length, destination, capacity, &n) != 0;
    }
    case COMPRESS_ZIP:
        return Compress_Zip_Unpack(source, source_length, destination, capacity) != 0;
    case COMPRESS_LZW: {
        if (!source || !destination) return false;
        size_t n = 0;
        return Compress_LZW_Unpack(source, source_length, destination, capacity, &n) != 0;
    }
    default:
        return false;
    }
}

size_t Compress_Zlib_Pack(const void* source, void* destination, size_t length, size_t capacity)
{
    if (!source || !destination || length == 0 || capacity <= COMPRESS_ZLIB_HEADER) return 0;
    // The header holds the length in 32 bits, and zlib takes it as uLong, whose width depends on
    // the platform.
    if (length > UINT32_MAX || length > static_cast<size_t>(~uLong(0))) return 0;
    // The stream gets no more room than the raw data: a block that zlib cannot make
    // smaller is reported as not packed, and the caller keeps it raw.
    size_t room = capacity - COMPRESS_ZLIB_HEADER;
    // For 1000 raw bytes the stream may take at most 1000 bytes, however large the destination is;
    // beyond that compress fails and the result is 0.
    if (room > length) room = length;
    auto* out = static_cast<unsigned char*>(destination);
    uLongf packed = static_cast<uLongf>(room);
    if (compress(out + COMPRESS_ZLIB_HEADER, &packed, static_cast<const Bytef*>(source),
                 static_cast<uLong>(length)) != Z_OK)
        return 0;
    // The header is written after the stream, because packed holds the real stream length only
    // once compress has returned.
    Compress_Zlib_Header h{static_cast<uint32_t>(length), static_cast<uint32_t>(packed)};
    std::memcpy(out, &h, sizeof h);
    return packed + COMPRESS_ZLIB_HEADER;
}

size_t Compress_Zlib_Raw_Length(const void* source, size_t source_length)
{
    if (!source || source_length < COMPRESS_ZLIB_HEADER) return 0;
    Compress_Zlib_Header h;
    std::memcpy(&h, source, sizeof h);
    // The first test keeps the stream inside the block, and the second refuses a raw length above
    // the limit for a stream of that size.
    if (h.data_length > source_length - COMPRESS_ZLIB_HEADER || h.raw_length > Compress_Zlib_Max_Raw(h.data_length))
        return 0;
    return h.raw_length;
}

size_t Compress_Zlib_Unpack(const void* source, size_t source_length, void* destination, size_t capacity)
{
    if (!source || !destination || source_length < COMPRESS_ZLIB_HEADER) return 0;
    Compress_Zlib_Header h;
    std::memcpy(&h, source, sizeof h);
    if (h.raw_length == 0 || h.raw_length > capacity) return 0;
    // Bytes after the stream are allowed and ignored. The subtraction cannot wrap, since the block
    // is known to hold a header.
    if (h.data_length > source_length - COMPRESS_ZLIB_HEADER) return 0;
    // Goes in as the room zlib may fill and comes back as the bytes written, so output stays
    // within raw_length even in a larger destination.
    uLongf got = h.raw_length;
    uLong used = h.data_length;
    // uncompress2 reports how much input it consumed; a stream that ends early or
    // yields fewer bytes than stored is damaged, whatever zlib says about it.
    int rc = uncompress2(static_cast<Bytef*>(destination), &got,
                         static_cast<const Bytef*>(source) + COMPRESS_ZLIB_HEADER, &used);
    if (rc != Z_OK || got != h.raw_length) return 0;
    return got;
}
