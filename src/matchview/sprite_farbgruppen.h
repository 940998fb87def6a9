// The colour groups of the match figures' palette sprites: eight lists of palette
// indices, each recoloured as a whole (hair, the four shirt colours, skin, the fixed
// dark group) with the art's shading kept and the hue of the player, club or referee
// put in. The view's palettes and the data kit's figure drawing both read these lists,
// so the art never uses an index the view does not colour.
//
// The lists overlap in a few indices; an index ends in the last group recoloured that
// lists it (the order below is the recolouring order).
#pragma once

#include <array>
#include <cstdint>

enum Sprite_Farbgruppe : int {
    FARBGRUPPE_HAAR = 0,
    FARBGRUPPE_HEMD_3,
    FARBGRUPPE_HEMD_1,
    FARBGRUPPE_HEMD_2,
    FARBGRUPPE_HAUT,
    FARBGRUPPE_DUNKEL,
    FARBGRUPPE_HEMD_4_A,
    FARBGRUPPE_HEMD_4_B,
    FARBGRUPPE_ANZAHL
};

// Entry 44 of every recoloured palette is this dark green: the figures' shadow on the grass.
constexpr int SPRITE_SCHATTEN_INDEX = 44;
constexpr uint8_t SPRITE_SCHATTEN_RGB[3] = {40, 60, 40};

struct Sprite_Farbgruppe_Liste {
    int anzahl;
    int referenz; // position in the list whose art brightness is the group's base
    const uint8_t* eintraege;
};

namespace sprite_farbgruppen_detail {
inline constexpr uint8_t HAAR[18] = {251, 235, 199, 191, 200, 212, 169, 21, 81, 252, 19, 70, 57, 18, 17, 116, 82, 137};
inline constexpr uint8_t HEMD_3[18] = {43, 42, 209, 40, 39, 89, 37, 179, 56, 215, 36, 148, 33, 61, 107, 105, 65, 151};
inline constexpr uint8_t HEMD_1[60] = {101, 50,  109, 232, 226, 27,  15,  203, 240, 145, 155, 243, 14,  102, 176,
                                       25,  84,  100, 48,  66,  157, 242, 22,  13,  211, 83,  123, 246, 213, 54,
                                       11,  146, 93,  115, 53,  59,  63,  230, 20,  76,  185, 188, 33,  51,  173,
                                       98,  9,   108, 119, 180, 105, 136, 184, 124, 8,   74,  175, 154, 182, 97};
inline constexpr uint8_t HEMD_2[54] = {73,  140, 12,  64,  216, 10,  141, 47,  112, 6,   7,   223, 228, 159,
                                       205, 127, 174, 128, 5,   241, 87,  133, 201, 4,   72,  239, 255, 111,
                                       183, 153, 206, 3,   236, 233, 202, 254, 222, 88,  126, 49,  2,   108,
                                       244, 117, 249, 143, 248, 1,   138, 238, 58,  96,  178, 46};
inline constexpr uint8_t HAUT[16] = {85, 55, 32, 120, 31, 181, 30, 194, 29, 197, 104, 28, 24, 151, 69, 75};
inline constexpr uint8_t DUNKEL[8] = {23, 71, 114, 60, 52, 75, 150, 16};
inline constexpr uint8_t HEMD_4_A[63] = {168, 167, 217, 171, 221, 234, 106, 164, 189, 253, 161, 103, 158, 193, 95, 110,
                                         186, 142, 99,  218, 61,  135, 250, 149, 79,  131, 132, 68,  187, 170, 163, 237,
                                         67,  177, 207, 86,  166, 90,  190, 80,  152, 225, 165, 121, 134, 219, 210, 45,
                                         78,  34,  160, 247, 113, 196, 122, 156, 125, 41,  130, 38,  35,  77,  91};
inline constexpr uint8_t HEMD_4_B[22] = {172, 62,  144, 94,  147, 245, 139, 195, 61,  192, 214,
                                         204, 198, 224, 231, 220, 227, 118, 92,  229, 208, 129};
} // namespace sprite_farbgruppen_detail

// In recolouring order.
inline constexpr Sprite_Farbgruppe_Liste SPRITE_FARBGRUPPEN[FARBGRUPPE_ANZAHL] = {
    {18, 10, sprite_farbgruppen_detail::HAAR},   {18, 3, sprite_farbgruppen_detail::HEMD_3},
    {60, 3, sprite_farbgruppen_detail::HEMD_1},  {54, 8, sprite_farbgruppen_detail::HEMD_2},
    {16, 3, sprite_farbgruppen_detail::HAUT},    {8, 0, sprite_farbgruppen_detail::DUNKEL},
    {63, 3, sprite_farbgruppen_detail::HEMD_4_A}, {22, 3, sprite_farbgruppen_detail::HEMD_4_B},
};

// The group an index ends in after all eight recolourings, -1 for the indices no
// group lists (0, 26, 44, 162).
constexpr std::array<int8_t, 256> Sprite_Farbgruppe_Von_Index()
{
    std::array<int8_t, 256> g{};
    for (auto& v : g) v = -1;
    for (int k = 0; k < FARBGRUPPE_ANZAHL; ++k)
        for (int i = 0; i < SPRITE_FARBGRUPPEN[k].anzahl; ++i) g[SPRITE_FARBGRUPPEN[k].eintraege[i]] = static_cast<int8_t>(k);
    return g;
}
