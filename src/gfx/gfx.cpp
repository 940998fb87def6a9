#include "gfx/gfx.h"

#include "gfx/blit.h"
#include "gfx/farbe.h"
#include "gfx/rastport.h"
#include "platform/w32_memory.h"
#include "platform/w32_win.h"

#include <algorithm>
#include <cstring>

namespace {

bool pixels16(const Rastport* rp)
{
    const Bitmap* bm = rp->bitmap;
    return bm && bm->pixels && (bm->depth == 15 || bm->depth == 16) && bm->width == rp->width &&
           bm->height == rp->height &&
           bm->raw_size >= static_cast<unsigned long long>(rp->width) * static_cast<unsigned long long>(rp->height) * 2;
}

} // namespace

int Gfx_Blend_Transparent(Rastport* src, int sx, int sy, int w, int h, Rastport* target, int x, int y)
{
    if (!src || !target || !src->alpha) return 0;
    if (w == -1) w = src->width;
    if (h == -1) h = src->height;
    if (!Blit_Clip(&sx, &sy, &w, &h, src->width, src->height, &x, &y, target->width, target->height)) return 0;
    if (!Rastport_Bitmap_Entpacken(src) || !Rastport_Bitmap_Entpacken(target)) return 0;
    if (!pixels16(src) || !pixels16(target)) return 0;
    const int depth = W32_Win_Display.depth == 15 ? 15 : 16;
    const uint16_t* s = static_cast<const uint16_t*>(src->bitmap->pixels);
    uint16_t* d = static_cast<uint16_t*>(target->bitmap->pixels);
    for (int r = 0; r < h; ++r) {
        const size_t si = static_cast<size_t>(sy + r) * static_cast<size_t>(src->width) + static_cast<size_t>(sx);
        uint16_t* row = d + static_cast<size_t>(y + r) * static_cast<size_t>(target->width) + x;
        for (int c = 0; c < w; ++c) {
            const uint16_t sp = s[si + c];
            if (!sp) continue;
            const int a = src->alpha[si + c];
            int sr, sg, sb, dr, dg, db;
            Farbe_Pixel_Zu_RGB(sp, depth, &sr, &sg, &sb);
            Farbe_Pixel_Zu_RGB(row[c], depth, &dr, &dg, &db);
            row[c] = Farbe_Pixel_Aus_RGB(depth, dr * (256 - a) / 256 + sr * a / 256, dg * (256 - a) / 256 + sg * a / 256,
                                         db * (256 - a) / 256 + sb * a / 256);
        }
    }
    return 1;
}

int Gfx_Blit_Transparent(Rastport* src, int sx, int sy, int w, int h, Rastport* target, int x, int y, int level)
{
    if (!src || !target) return 0;
    if (src->alpha) return Blit_Draw(src, sx, sy, w, h, target, x, y, Blit_Preset[7]);
    const size_t n = static_cast<size_t>(std::max(src->width, 0)) * static_cast<size_t>(std::max(src->height, 0));
    if (n == 0) return 0;
    const uint8_t value = static_cast<uint8_t>(std::clamp(level * 255 / 100, 0, 255));
    src->alpha = static_cast<uint8_t*>(W32_Memory_H_Alloc_Fill(n, reinterpret_cast<const void*>(&Gfx_Blit_Transparent), value));
    if (!src->alpha) return 0;
    const int result = Gfx_Blend_Transparent(src, sx, sy, w, h, target, x, y);
    src->alpha = static_cast<uint8_t*>(W32_Memory_H_Free(src->alpha));
    return result;
}
