// What the printers of the drawing folder share behind the markup printer's header. Only
// the folder's own files include it.
#pragma once

struct FONT;
struct Rastport;

// Every printer of this folder (Font_Printf and the shadow printer, a cached text too)
// hands the text it puts on a target, with its place, to the watcher a test may have set
// (Font_Printf_Text_Hook_Setzen): x is the start, y the baseline.
void Font_Printf_Text_Melden(const Rastport* target, FONT* font, const char* text, int x, int y);
