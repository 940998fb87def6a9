#include "platform/ini.h"
#include "platform/ini_test.h"

#include "platform/w32_memory.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// The file stays in a read-only block while it is open.
const char* ini_text = nullptr;
size_t ini_size = 0;
size_t ini_pos = 0;

char* load_whole(const char* path, size_t* size_out)
{
    FILE* f = std::fopen(path, "rb");
    if (!f) return nullptr;
    char* block = nullptr;
    if (std::fseek(f, 0, SEEK_END) == 0) {
        long n = std::ftell(f);
        if (n >= 0 && std::fseek(f, 0, SEEK_SET) == 0) {
            // One spare byte so that an empty file still gets a block.
            block = static_cast<char*>(W32_Memory_V_Alloc(static_cast<size_t>(n) + 1, 0, reinterpret_cast<const void*>(&Ini_Open)));
            if (block && std::fread(block, 1, static_cast<size_t>(n), f) != static_cast<size_t>(n))
                block = static_cast<char*>(W32_Memory_V_Free(block));
            if (block) {
                block[n] = 0;
                *size_out = static_cast<size_t>(n);
            }
        }
    }
    std::fclose(f);
    return block;
}

// The end of the region a key search may look in: the next '[' or the end.
size_t section_end()
{
    const void* p = std::memchr(ini_text + ini_pos, '[', ini_size - ini_pos);
    return p ? static_cast<size_t>(static_cast<const char*>(p) - ini_text) : ini_size;
}

// Position of the key between the read position and the next '[', or npos.
size_t find_key(const char* key)
{
    size_t len = std::strlen(key);
    size_t end = section_end();
    if (len == 0 || end - ini_pos < len) return static_cast<size_t>(-1);
    for (size_t i = ini_pos; i + len <= end; ++i)
        if (std::memcmp(ini_text + i, key, len) == 0) return i;
    return static_cast<size_t>(-1);
}

// Reads the number at p: the first character always, then digits, at most 255.
int read_number(size_t p)
{
    char digits[256];
    size_t n = 0;
    if (p < ini_size) digits[n++] = ini_text[p++];
    while (p < ini_size && n < 255 && ini_text[p] >= '0' && ini_text[p] <= '9') digits[n++] = ini_text[p++];
    digits[n] = 0;
    ini_pos = p;
    return std::atoi(digits);
}

// Copies the quoted text that begins after the quote mark at p.
void read_quoted(size_t p, char* buffer, size_t size)
{
    size_t n = 0;
    while (p < ini_size) {
        char c = ini_text[p];
        // A quote mark after '/' is part of the text; the '/' stays in it.
        if (c == '"' && !(p > 0 && ini_text[p - 1] == '/')) {
            ++p;
            break;
        }
        if (n + 1 < size) buffer[n++] = c;
        ++p;
    }
    if (size) buffer[n] = 0;
    ini_pos = p;
}

} // namespace

bool Ini_Open(const char* path)
{
    if (ini_text || !path) return false;
    size_t size = 0;
    char* block = load_whole(path, &size);
    if (!block) return false;
    W32_Memory_V_Flag(block, W32_MEMORY_FLAG_READONLY);
    ini_text = block;
    ini_size = size;
    ini_pos = 0;
    return true;
}

void Ini_Close()
{
    if (!ini_text) return;
    void* block = const_cast<char*>(ini_text);
    W32_Memory_V_Flag(block, 0);
    W32_Memory_V_Free(block);
    ini_text = nullptr;
    ini_size = ini_pos = 0;
}

bool Ini_Find(const char* text)
{
    if (!ini_text || !text) return false;
    size_t len = std::strlen(text);
    if (len == 0 || len > ini_size) return false;
    for (size_t i = 0; i + len <= ini_size; ++i)
        if (std::memcmp(ini_text + i, text, len) == 0) {
            ini_pos = i + len + 2 < ini_size ? i + len + 2 : ini_size;
            return true;
        }
    return false;
}

bool Ini_Get_Int(const char* key, int* value_out)
{
    if (!ini_text || !key) return false;
    size_t at = find_key(key);
    if (at == static_cast<size_t>(-1)) return false;
    size_t p = at + std::strlen(key);
    if (p >= ini_size || ini_text[p] != '=') return false;
    int v = read_number(p + 1);
    if (value_out) *value_out = v;
    return true;
}

bool Ini_Next_Int(int* value_out)
{
    if (!ini_text || ini_pos >= ini_size || ini_text[ini_pos] != ',') return false;
    int v = read_number(ini_pos + 1);
    if (value_out) *value_out = v;
    return true;
}

bool Ini_Get_String(const char* key, char* buffer, size_t size)
{
    if (!ini_text || !key) return false;
    size_t at = find_key(key);
    if (at == static_cast<size_t>(-1)) return false;
    size_t p = at + std::strlen(key);
    if (buffer && p + 1 < ini_size && ini_text[p] == '=' && ini_text[p + 1] == '"') read_quoted(p + 2, buffer, size);
    return true;
}

bool Ini_Next_String(char* buffer, size_t size)
{
    if (!ini_text || !buffer || ini_pos + 1 >= ini_size) return false;
    if (ini_text[ini_pos] != ',' || ini_text[ini_pos + 1] != '"') return false;
    read_quoted(ini_pos + 2, buffer, size);
    return true;
}
