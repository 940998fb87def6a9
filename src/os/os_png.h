// A small PNG writer for frame captures: 16-bit frames out as 8-bit RGB.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Encodes width x height pixels (5-6-5, or 5-5-5 when format_555) as a PNG file
// image in memory; empty on failure.
std::vector<unsigned char> Os_Png_Encode(const uint16_t* pixels, int width, int height, bool format_555);

// Writes the PNG safely (a temporary file beside path, renamed into place when complete).
bool Os_Png_Write(const std::string& path, const uint16_t* pixels, int width, int height, bool format_555);
