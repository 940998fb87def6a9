// Drawing helpers shared by the screens: translucent blits at a level in percent.
#pragma once

struct Rastport;

// Source pixels 0 stay transparent, the others are mixed with the target: through the
// source's own alpha plane when it has one (the level unused), else at the level.
int Gfx_Blit_Transparent(Rastport* src, int sx, int sy, int w, int h, Rastport* target, int x, int y, int level);
// Mixes every non-zero source pixel by the source's alpha byte a, per channel of the
// display's format widened to 8 bits: d*(256-a)/256 + s*a/256.
int Gfx_Blend_Transparent(Rastport* src, int sx, int sy, int w, int h, Rastport* target, int x, int y);
