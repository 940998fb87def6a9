// Blit kernels: the pixel loops behind Blit_Draw, one per drawing mode and pixel
// format. Each works on a rectangle the dispatcher has already clipped: (source
// pixels, source x, source y, width, height, source stride, target pixels, target x,
// target y, target stride) in pixels, then its extras; each returns 1.
// Planes (mask bit, alpha byte) are indexed by the source pixel y*stride + x.
#pragma once
#include <cstdint>

#define BLIT_KERN_ARGS(S) const S *src, int sx, int sy, int w, int h, int sstride, uint16_t *dst, int tx, int ty, int dstride

int Blit_Copy16(BLIT_KERN_ARGS(uint16_t));
int Blit_Copy8(const uint8_t* src, int sx, int sy, int w, int h, int sstride, uint8_t* dst, int tx, int ty,
               int dstride);
int Blit_Copy16_Simple(BLIT_KERN_ARGS(uint16_t));
int Blit_Copy16_Key0(BLIT_KERN_ARGS(uint16_t));
int Blit_Copy16_Key_Farbe(BLIT_KERN_ARGS(uint16_t), uint16_t key);
int Blit_Copy16_Mask(BLIT_KERN_ARGS(uint16_t), const uint8_t* mask);
int Blit_Copy16_Half_Key0(BLIT_KERN_ARGS(uint16_t));
int Blit_Copy16_Half_Mask(BLIT_KERN_ARGS(uint16_t), const uint8_t* mask);

int Blit_Tint555(BLIT_KERN_ARGS(uint16_t), uint16_t colour, int level);
int Blit_Tint565(BLIT_KERN_ARGS(uint16_t), uint16_t colour, int level);
int Blit_Mask_Tint555(BLIT_KERN_ARGS(uint16_t), uint16_t colour, int level, const uint8_t* mask);
int Blit_Mask_Tint565(BLIT_KERN_ARGS(uint16_t), uint16_t colour, int level, const uint8_t* mask);
int Blit_Key_Tint555(BLIT_KERN_ARGS(uint16_t), uint16_t key, uint16_t colour, int level);
int Blit_Key_Tint565(BLIT_KERN_ARGS(uint16_t), uint16_t key, uint16_t colour, int level);

int Blit_Grau555(BLIT_KERN_ARGS(uint16_t));
int Blit_Grau565(BLIT_KERN_ARGS(uint16_t));
int Blit_Mask_Grau555(BLIT_KERN_ARGS(uint16_t), const uint8_t* mask);
int Blit_Mask_Grau565(BLIT_KERN_ARGS(uint16_t), const uint8_t* mask);
int Blit_Key_Grau555(BLIT_KERN_ARGS(uint16_t), uint16_t key);
int Blit_Key_Grau565(BLIT_KERN_ARGS(uint16_t), uint16_t key);

int Blit_Alpha555(BLIT_KERN_ARGS(uint16_t), const uint8_t* alpha);
int Blit_Alpha565(BLIT_KERN_ARGS(uint16_t), const uint8_t* alpha);
int Blit_Mask_Alpha555(BLIT_KERN_ARGS(uint16_t), const uint8_t* mask, const uint8_t* alpha);
int Blit_Mask_Alpha565(BLIT_KERN_ARGS(uint16_t), const uint8_t* mask, const uint8_t* alpha);
int Blit_Key_Alpha555(BLIT_KERN_ARGS(uint16_t), uint16_t key, const uint8_t* alpha);
int Blit_Key_Alpha565(BLIT_KERN_ARGS(uint16_t), uint16_t key, const uint8_t* alpha);
// One alpha for every pixel in place of a plane (the same results as a plane filled
// with it).
int Blit_Konst_Alpha555(BLIT_KERN_ARGS(uint16_t), uint8_t alpha);
int Blit_Konst_Alpha565(BLIT_KERN_ARGS(uint16_t), uint8_t alpha);
// Translucent: source pixels 0 stay out, the others mix with the weight 256:
// out8 = D8*(256-a)/256 + S8*a/256, through a plane or with one alpha.
int Blit_Key0_Alpha555(BLIT_KERN_ARGS(uint16_t), const uint8_t* alpha);
int Blit_Key0_Alpha565(BLIT_KERN_ARGS(uint16_t), const uint8_t* alpha);
int Blit_Key0_Konst_Alpha555(BLIT_KERN_ARGS(uint16_t), uint8_t alpha);
int Blit_Key0_Konst_Alpha565(BLIT_KERN_ARGS(uint16_t), uint8_t alpha);
// The source is the coverage map, one byte per pixel.
int Blit_Glyph555(BLIT_KERN_ARGS(uint8_t), uint16_t colour);
int Blit_Glyph565(BLIT_KERN_ARGS(uint8_t), uint16_t colour);

// Source and target may be the same buffer.
int Blit_Dunkel555(BLIT_KERN_ARGS(uint16_t), int level);
int Blit_Dunkel565(BLIT_KERN_ARGS(uint16_t), int level);

// Rows of pixels split into / joined from R, G, B byte planes.
void Blit_Ebenen_Aus_565(const uint16_t* pixels, uint8_t* r, uint8_t* g, uint8_t* b, int count);
void Blit_Ebenen_Aus_555(const uint16_t* pixels, uint8_t* r, uint8_t* g, uint8_t* b, int count);
void Blit_Ebenen_Zu_565(uint16_t* pixels, const uint8_t* r, const uint8_t* g, const uint8_t* b, int count);
void Blit_Ebenen_Zu_555(uint16_t* pixels, const uint8_t* r, const uint8_t* g, const uint8_t* b, int count);
