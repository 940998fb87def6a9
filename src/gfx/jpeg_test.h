// What only the tests reach of jpeg: the game itself does not call these.
// Only tests and the module's own folder include this header.
#pragma once
#include "gfx/jpeg.h"

int Jpeg_Datei_Schreiben(const char* name, const void* pixels, int width, int height, int depth, int subsampling,
                         int quality);

// A rastport of the picture's size holding a copy of the JPEG data as a packed bitmap
// (method 10), decoded when first drawn. Depth -1 means 16.
Rastport* Jpeg_Rastport_Aus_Puffer(const void* data, size_t size, int depth);
