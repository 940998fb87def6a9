// Writes a test video: a moving colour pattern with the frame number as a row of
// black and white blocks, in the format the game's video layer plays.
//
//   video_encode out.avi [width height rate frames]
#include "os/os_movie.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (argc != 2 && argc != 6) {
        std::fprintf(stderr, "Aufruf: video_encode ziel.avi [breite hoehe bilder_pro_sekunde bilder]\n");
        return 2;
    }
    int w = argc == 6 ? std::atoi(argv[2]) : 320;
    int h = argc == 6 ? std::atoi(argv[3]) : 240;
    int rate = argc == 6 ? std::atoi(argv[4]) : 25;
    int frames = argc == 6 ? std::atoi(argv[5]) : 50;
    bool ok = Os_Movie_Encode(argv[1], w, h, rate, frames, 12, [&](int frame, uint16_t* px) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                int r = (x + frame * 4) & 31, g = (y * 2 + frame) & 63, b = ((x ^ y) >> 2) & 31;
                px[y * w + x] = static_cast<uint16_t>(r << 11 | g << 5 | b);
            }
        for (int bit = 0; bit < 12 && (bit + 1) * 16 <= w; ++bit)
            for (int y = 0; y < 16 && y < h; ++y)
                for (int x = 0; x < 16; ++x) px[y * w + bit * 16 + x] = ((frame >> bit) & 1) ? 0xFFFF : 0x0000;
    });
    if (!ok) {
        std::fprintf(stderr, "video_encode: %s konnte nicht geschrieben werden\n", argv[1]);
        return 1;
    }
    return 0;
}
