// The presentation's pitch in perspective: the cell grid its elevens stand on. The game
// draws the shirts on it and the data kit paints the background picture to match.
#pragma once
#include <algorithm>

// Column 0 (the home goal) at the bottom of the picture, column 11 at the top; rows 0..6
// run across. The centre cells of both goal columns sit a little apart from the row.
inline void Ankuendigung_Rasterpunkt(int spalte, int reihe, int& x, int& y)
{
    struct Zelle {
        int y;
        int x[7];
    };
    static constexpr Zelle RASTER[12] = {
        {400, {151, 227, 300, 362, 440, 512, 589}}, {375, {151, 227, 300, 370, 440, 512, 589}},
        {343, {165, 235, 307, 370, 436, 504, 568}}, {327, {182, 247, 313, 375, 435, 501, 558}},
        {306, {197, 257, 319, 375, 433, 491, 542}}, {292, {212, 268, 325, 375, 427, 481, 532}},
        {275, {227, 279, 329, 380, 426, 477, 526}}, {258, {240, 289, 334, 380, 425, 470, 515}},
        {240, {251, 296, 340, 380, 424, 464, 503}}, {226, {261, 303, 344, 383, 423, 460, 500}},
        {213, {270, 308, 346, 383, 420, 455, 492}}, {213, {270, 308, 346, 387, 420, 455, 492}},
    };
    spalte = std::clamp(spalte, 0, 11);
    reihe = std::clamp(reihe, 0, 6);
    x = RASTER[spalte].x[reihe];
    y = RASTER[spalte].y + (spalte == 0 && reihe == 3 ? 15 : 0) - (spalte == 11 && reihe == 3 ? 7 : 0);
}
