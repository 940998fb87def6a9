// General routines: program end, arithmetic, stopwatches, text helpers, the
// address parser and the interception search.
#pragma once
#include <cmath>
#include <cstddef>
#include <cstdint>

struct FONT;

int Util_End_Program(const char* grund);

// Font n (0..16) of the font table loaded at start-up; NULL before that.
FONT* Util_Get_Font(int n);

int Util_Clamp(int value, int min, int max, int replacement);
int Util_Min(int a, int b);
int Util_Round(float x);
int Util_Percent(float a, float b);
// Inline: the match engine asks for lengths tens of thousands of times a match.
inline float Util_Length(float dx, float dy) { return std::sqrt(dx * dx + dy * dy); }
int Util_Length_Int(int dx, int dy);
int Util_Angle(int a, int b);
void Util_Swap(int* a, int* b);
void Util_Copy(const void* source, void* destination, size_t count);

// Stopwatches 0..5 on the millisecond clock; other numbers are clamped.
uint32_t Util_Stopwatch_Start(int n);
uint32_t Util_Stopwatch_Elapsed(int n);

// Copies at most n characters and always terminates; returns the terminating zero.
// The destination must hold n + 1 bytes: for a buffer, n is its size minus one.
char* IO_Copy_String(char* destination, const char* source, size_t n);
// Shortens a text from its end until its markup width in font n is at most max_width;
// returns the final width. With a copy buffer (capacity bytes) the text is copied into
// it, cut to the capacity, and the copy is shortened; without one the text itself is.
int Util_Cut_Text(char* text, char* copy, size_t capacity, int font, int max_width);
// Fits a name into its column: copies the text into `copy` (capacity bytes) whole when
// its width in font n is at most max_width, else shortened from its end with "..."
// after it, so that the reader sees it was cut; the result is at most max_width wide.
// Returns its width.
int Util_Text_Einpassen(const char* text, char* copy, size_t capacity, int font, int max_width);
// Fits a name among the others of its group (the names of one squad) as Util_Text_Einpassen
// does; but when another name of the group would be shortened to the same text, the name
// keeps its beginning and its last letters with the dots between them, as many last letters
// (three at least) as tell it from those others. Returns its width.
int Util_Name_Einpassen(const char* name, const char* const* gruppe, int anzahl, char* copy, size_t capacity,
                        int font, int max_width);
// Appends one variant ("#first#second") of the option text to the text.
char* Util_Append_Variant(char* destination, const char* text, const char* option, int mode);
// Reads a comma-separated list ("3, 5,#ALIAS,JA") through the config reader into
// at most capacity values; returns how many were stored. Entries past the
// capacity are reported in the debug log and left out.
int Util_Parse_Int_List(const char* text, int* values, int capacity);
// Spaces that pad a text to the column width.
const char* Util_Pad_Spaces(const char* text, int column_width);

// A strict dotted quad: four parts of 1 to 3 digits, each 0..255.
int Util_Parse_IPv4(const char* text, int parts[4]);

void Util_Debug_Mouse_Overlay(int mode);

int Util_Find_Intercept(float pursuer_x, float pursuer_y, float pursuer_speed, float target_x, float target_y,
                        float end_x, float end_y, float target_speed, float t, float step, float margin, int refine,
                        int* meet_x, int* meet_y, float max_x, float max_y, int search_lower, int search_higher);

// Packed memory blocks: the raw size, then a zlib block (raw size, stream length,
// stream). Both return a new H block, or NULL and 0 on any failure.
struct __attribute__((packed)) App_Packed_Block_Header {
    uint32_t raw_size;
    uint32_t raw_size_again;
    uint32_t data_length;
};
static_assert(sizeof(App_Packed_Block_Header) == 12);
void* App_Pack_Block(const void* data, size_t size, size_t* packed_size);
// block_size is the number of bytes the caller holds; nothing beyond it is read.
void* App_Unpack_Block(const void* block, size_t block_size, size_t* raw_size);
