// What only the tests reach of rastport: the game itself never calls these.
#pragma once
#include "gfx/rastport.h"

Bitmap* Bitmap_Lesen_Speicher(const void* data, size_t size, size_t* used);
const uint32_t* RLE_Block_Zeilen(const uint8_t* block);
