// What only the tests reach of rastport: the game itself never calls these.
#pragma once
#include "gfx/rastport.h"

Bitmap* Bitmap_Lesen_Speicher(const void* data, size_t size, size_t* used);
const uint32_t* RLE_Block_Zeilen(const uint8_t* block);

// The game itself does not call these; only the tests do.
Rastport* Rastport_Erzeugen_Einfach(int width, int height, int depth);
Rastport* Rastport_Befreien_Einfach(Rastport* rp);
int Rastport_Datei_Speichern(const char* name, const Rastport* rp);
Rastport* Rastport_Datei_Laden(const char* name);
int Rastport_RGB_Ebenen_Erzeugen(Rastport* rp);
int Rastport_RGB_Ebenen_Zurueck(Rastport* rp);
