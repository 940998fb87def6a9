/*
 * Holds the fixed table of 80 shirt designs and does everything that hangs on a design number:
 * reading and storing a team's shirts, judging which designs look alike, choosing shirts for a
 * match and drawing the pictures. A number is range-checked before it indexes the table, and -1
 * stands for "no usable design" inside the selection helpers. Match selection runs from the team
 * records through the clash test to a design, and stores a new alternative only when both of a
 * club's shirts clash. Field players are settled before goalkeepers, because the goalkeepers'
 * choice depends on what the field players wear. The clash test rests on a table built once from
 * the constant designs.
 */
#include "club/trikot.h"
#include "club/trikot_test.h"

#include "club/spieler.h"
#include "club/team.h"
#include "gfx/blit.h"
#include "gfx/gfx.h"
#include "gfx/rastport.h"
#include "gfx/resdateien.h"
#include "os/os_text.h"
#include "platform/msg.h"
#include "platform/sortmisch.h"
#include "platform/w32_memory.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

namespace {

// Packs a colour with red in the lowest byte, the layout the shifts in the helpers below rely on:
// RGB(255, 104, 32) is 255 + 104 * 256 + 32 * 65536 = 2124031. Being constexpr, it lets the design
// table be filled at compile time.
constexpr int32_t RGB(int r, int g, int b) { return r + g * 256 + b * 65536; }

} // namespace

// clang-format off
const Trikot_Struktur TrikotStructure[TRIKOT_ANZAHL] = {
    {RGB(255, 255, 255), RGB(255, 255, 255), 0, RGB(255, 255, 255), 0, 16 + 13 * 0, 0},
    {RGB(255, 255, 255), RGB(255, 255, 255), 0, RGB(192, 192, 192), 0, 16 + 13 * 1, 1},
    {RGB(192, 192, 192), RGB(192, 192, 192), 0, RGB(192, 192, 192), 0, 16 + 13 * 2, 2},
    {RGB(255, 104, 32), RGB(255, 104, 32), 0, RGB(48, 48, 48), 0, 16 + 13 * 3, 3},
    {RGB(128, 128, 128), RGB(128, 128, 128), 0, RGB(128, 128, 128), 0, 16 + 13 * 4, 4},
    {RGB(251, 195, 196), RGB(251, 195, 196), 0, RGB(48, 48, 48), 0, 16 + 13 * 5, 5},
    {RGB(0, 191, 0), RGB(0, 191, 0), 0, RGB(0, 191, 0), 0, 16 + 13 * 6, 6},
    {RGB(0, 191, 0), RGB(0, 191, 0), 0, RGB(48, 48, 48), 0, 16 + 13 * 7, 7},
    {RGB(192, 192, 192), RGB(192, 192, 192), 0, RGB(48, 48, 48), 0, 16 + 13 * 8, 8},
    {RGB(128, 128, 128), RGB(128, 128, 128), 0, RGB(48, 48, 48), 0, 16 + 13 * 9, 9},
    {RGB(48, 48, 48), RGB(48, 48, 48), 0, RGB(48, 48, 48), 0, 16 + 13 * 10, 10},
    {RGB(255, 255, 255), RGB(255, 255, 255), 0, RGB(48, 48, 48), 0, 16 + 13 * 11, 11},
    {RGB(48, 48, 48), RGB(48, 48, 48), 0, RGB(255, 255, 255), 0, 16 + 13 * 12, 12},
    {RGB(48, 48, 48), RGB(255, 255, 255), 0, RGB(48, 48, 48), 0, 16 + 13 * 13, 13},
    {RGB(255, 255, 255), RGB(48, 48, 48), 0, RGB(255, 255, 255), 0, 16 + 13 * 14, 14},
    {RGB(48, 48, 48), RGB(253, 0, 0), 0, RGB(48, 48, 48), 0, 16 + 13 * 15, 15},
    {RGB(253, 0, 0), RGB(48, 48, 48), 0, RGB(253, 0, 0), 0, 16 + 13 * 16, 16},
    {RGB(253, 0, 0), RGB(253, 0, 0), 0, RGB(48, 48, 48), 0, 16 + 13 * 17, 17},
    {RGB(48, 48, 48), RGB(48, 48, 48), 0, RGB(253, 0, 0), 0, 16 + 13 * 18, 18},
    {RGB(0, 128, 0), RGB(0, 128, 0), 0, RGB(48, 48, 48), 0, 16 + 13 * 19, 19},
    {RGB(0, 0, 160), RGB(0, 0, 160), 0, RGB(0, 0, 160), 0, 16 + 13 * 20, 20},
    {RGB(255, 255, 255), RGB(255, 255, 255), 0, RGB(0, 0, 160), 0, 16 + 13 * 21, 21},
    {RGB(0, 0, 160), RGB(0, 0, 160), 0, RGB(255, 255, 255), 0, 16 + 13 * 22, 22},
    {RGB(0, 0, 160), RGB(255, 255, 255), 0, RGB(0, 0, 160), 0, 16 + 13 * 23, 23},
    {RGB(255, 255, 255), RGB(0, 0, 160), 0, RGB(255, 255, 255), 0, 16 + 13 * 24, 24},
    {RGB(0, 0, 160), RGB(255, 255, 0), 0, RGB(0, 0, 160), 0, 16 + 13 * 25, 25},
    {RGB(255, 255, 0), RGB(0, 0, 160), 0, RGB(255, 255, 0), 0, 16 + 13 * 26, 26},
    {RGB(255, 255, 0), RGB(255, 255, 0), 0, RGB(0, 0, 160), 0, 16 + 13 * 27, 27},
    {RGB(0, 0, 160), RGB(0, 0, 160), 0, RGB(255, 255, 0), 0, 16 + 13 * 28, 28},
    {RGB(255, 104, 32), RGB(255, 104, 32), 0, RGB(0, 0, 160), 0, 16 + 13 * 29, 29},
    {RGB(253, 0, 0), RGB(253, 0, 0), 0, RGB(253, 0, 0), 0, 16 + 13 * 30, 30},
    {RGB(255, 255, 255), RGB(255, 255, 255), 0, RGB(253, 0, 0), 0, 16 + 13 * 31, 31},
    {RGB(253, 0, 0), RGB(253, 0, 0), 0, RGB(255, 255, 255), 0, 16 + 13 * 32, 32},
    {RGB(253, 0, 0), RGB(255, 255, 255), 0, RGB(253, 0, 0), 0, 16 + 13 * 33, 33},
    {RGB(255, 255, 255), RGB(253, 0, 0), 0, RGB(255, 255, 255), 0, 16 + 13 * 34, 34},
    {RGB(253, 0, 0), RGB(0, 0, 160), 0, RGB(253, 0, 0), 0, 16 + 13 * 35, 35},
    {RGB(0, 0, 160), RGB(253, 0, 0), 0, RGB(0, 0, 160), 0, 16 + 13 * 36, 36},
    {RGB(0, 0, 160), RGB(0, 0, 160), 0, RGB(253, 0, 0), 0, 16 + 13 * 37, 37},
    {RGB(253, 0, 0), RGB(253, 0, 0), 0, RGB(0, 0, 160), 0, 16 + 13 * 38, 38},
    {RGB(255, 104, 32), RGB(255, 104, 32), 0, RGB(253, 0, 0), 0, 16 + 13 * 39, 39},
    {RGB(255, 255, 0), RGB(255, 255, 0), 0, RGB(255, 255, 0), 0, 16 + 13 * 40, 40},
    {RGB(255, 255, 255), RGB(255, 255, 255), 0, RGB(255, 255, 0), 0, 16 + 13 * 41, 41},
    {RGB(255, 255, 0), RGB(255, 255, 0), 0, RGB(255, 255, 255), 0, 16 + 13 * 42, 42},
    {RGB(255, 255, 0), RGB(255, 255, 255), 0, RGB(255, 255, 0), 0, 16 + 13 * 43, 43},
    {RGB(255, 255, 255), RGB(255, 255, 0), 0, RGB(255, 255, 255), 0, 16 + 13 * 44, 44},
    {RGB(255, 255, 0), RGB(48, 48, 48), 0, RGB(255, 255, 0), 0, 16 + 13 * 45, 45},
    {RGB(48, 48, 48), RGB(255, 255, 0), 0, RGB(48, 48, 48), 0, 16 + 13 * 46, 46},
    {RGB(48, 48, 48), RGB(48, 48, 48), 0, RGB(255, 255, 0), 0, 16 + 13 * 47, 47},
    {RGB(255, 255, 0), RGB(255, 255, 0), 0, RGB(48, 48, 48), 0, 16 + 13 * 48, 48},
    {RGB(244, 187, 100), RGB(244, 187, 100), 0, RGB(48, 48, 48), 0, 16 + 13 * 49, 49},
    {RGB(117, 0, 117), RGB(117, 0, 117), 0, RGB(117, 0, 117), 0, 16 + 13 * 50, 50},
    {RGB(255, 255, 255), RGB(255, 255, 255), 0, RGB(117, 0, 117), 0, 16 + 13 * 51, 51},
    {RGB(117, 0, 117), RGB(117, 0, 117), 0, RGB(255, 255, 255), 0, 16 + 13 * 52, 52},
    {RGB(117, 0, 117), RGB(255, 255, 255), 0, RGB(117, 0, 117), 0, 16 + 13 * 53, 53},
    {RGB(255, 255, 255), RGB(117, 0, 117), 0, RGB(255, 255, 255), 0, 16 + 13 * 54, 54},
    {RGB(255, 255, 0), RGB(255, 255, 0), 0, RGB(117, 0, 117), 0, 16 + 13 * 55, 55},
    {RGB(0, 191, 0), RGB(255, 255, 255), 0, RGB(0, 191, 0), 0, 16 + 13 * 56, 56},
    {RGB(255, 255, 255), RGB(0, 191, 0), 0, RGB(255, 255, 255), 0, 16 + 13 * 57, 57},
    {RGB(255, 255, 255), RGB(255, 255, 255), 0, RGB(0, 191, 0), 0, 16 + 13 * 58, 58},
    {RGB(0, 191, 0), RGB(0, 191, 0), 0, RGB(255, 255, 255), 0, 16 + 13 * 59, 59},
    {RGB(0, 128, 0), RGB(0, 128, 0), 0, RGB(0, 128, 0), 0, 16 + 13 * 60, 60},
    {RGB(255, 255, 255), RGB(255, 255, 255), 0, RGB(0, 128, 0), 0, 16 + 13 * 61, 61},
    {RGB(0, 128, 0), RGB(0, 128, 0), 0, RGB(255, 255, 255), 0, 16 + 13 * 62, 62},
    {RGB(0, 128, 0), RGB(255, 255, 255), 0, RGB(0, 128, 0), 0, 16 + 13 * 63, 63},
    {RGB(255, 255, 255), RGB(0, 128, 0), 0, RGB(255, 255, 255), 0, 16 + 13 * 64, 64},
    {RGB(253, 0, 0), RGB(253, 0, 0), 0, RGB(0, 128, 0), 0, 16 + 13 * 65, 65},
    {RGB(0, 128, 0), RGB(0, 128, 0), 0, RGB(253, 0, 0), 0, 16 + 13 * 66, 66},
    {RGB(48, 48, 48), RGB(0, 0, 160), 0, RGB(48, 48, 48), 0, 16 + 13 * 67, 67},
    {RGB(0, 0, 160), RGB(48, 48, 48), 0, RGB(0, 0, 160), 0, 16 + 13 * 68, 68},
    {RGB(255, 255, 255), RGB(255, 255, 255), 0, RGB(98, 61, 65), 0, 16 + 13 * 69, 69},
    {RGB(24, 181, 220), RGB(24, 181, 220), 0, RGB(24, 181, 220), 0, 16 + 13 * 70, 70},
    {RGB(255, 255, 255), RGB(255, 255, 255), 0, RGB(24, 181, 220), 0, 16 + 13 * 71, 71},
    {RGB(24, 181, 220), RGB(24, 181, 220), 0, RGB(255, 255, 255), 0, 16 + 13 * 72, 72},
    {RGB(24, 181, 220), RGB(255, 255, 255), 0, RGB(24, 181, 220), 0, 16 + 13 * 73, 73},
    {RGB(255, 255, 255), RGB(24, 181, 220), 0, RGB(255, 255, 255), 0, 16 + 13 * 74, 74},
    {RGB(24, 181, 220), RGB(24, 181, 220), 0, RGB(48, 48, 48), 0, 16 + 13 * 75, 75},
    {RGB(253, 0, 0), RGB(255, 255, 0), 0, RGB(253, 0, 0), 0, 16 + 13 * 76, 76},
    {RGB(255, 255, 0), RGB(253, 0, 0), 0, RGB(255, 255, 0), 0, 16 + 13 * 77, 77},
    {RGB(255, 255, 0), RGB(255, 255, 0), 0, RGB(253, 0, 0), 0, 16 + 13 * 78, 78},
    {RGB(253, 0, 0), RGB(253, 0, 0), 0, RGB(255, 255, 0), 0, 16 + 13 * 79, 79},
};
// clang-format on

namespace {

// The Team_Wert code of each shirt kind: shirt, alternative, goalkeeper, alternative goalkeeper.
constexpr int CODE[4] = {TEAM_TRIKOT, TEAM_TRIKOT_ALTERNATIV, TEAM_TRIKOT_TORWART,
                         TEAM_TRIKOT_ALTERNATIV_TORWART};

// Every index into TrikotStructure has to pass this first. It also turns away -1, which the
// selection helpers use for "none found".
bool design_ok(int d) { return d >= 0 && d < TRIKOT_ANZAHL; }

// The pointer can be null, so callers test it. The data is used as 36 bytes: three shirt kinds
// with four colours each, and three bytes per colour. The alternative goalkeeper shirt has no
// place in it.
uint8_t* farben(int team) { return static_cast<uint8_t*>(Team_Zeiger(TEAM_FARBEN, team, nullptr, READ)); }

// Reads colour i of the set, whose bytes start at 3 * i, and packs it as RGB does, so the result
// can be compared directly with the farbe fields of a design.
int32_t tripel(const uint8_t* f, int i) { return f[3 * i] + f[3 * i + 1] * 256 + f[3 * i + 2] * 65536; }

// The reverse of tripel: red goes to the first byte, green to the second, blue to the third.
void tripel_setzen(uint8_t* f, int i, int32_t farbe)
{
    f[3 * i] = static_cast<uint8_t>(farbe & 0xFF);
    f[3 * i + 1] = static_cast<uint8_t>((farbe >> 8) & 0xFF);
    f[3 * i + 2] = static_cast<uint8_t>((farbe >> 16) & 0xFF);
}

// A colour as the match view lifts it at most (by 80 %, each channel capped).
int32_t angehoben(int32_t farbe)
{
    // Each channel is raised separately and capped before it is shifted back, since a value above
    // 255 would spill into the next channel. Grey 128 becomes 230, while 192 would become 345 and
    // stops at 255.
    int32_t r = 0;
    for (int k = 0; k < 3; ++k) r |= std::min(((farbe >> (8 * k)) & 0xFF) * 180 / 100, 255) << (8 * k);
    return r;
}

bool gleich(int a, int b) { return Trikot_Verwechselbar(a, b); }

// Whether a design looks like any of the others (loosely: first or second colour alike);
// others that are no design (-1) count for nothing.
bool kollision(int d, std::initializer_list<int> andere)
{
    // An invalid d never clashes either, because the comparison is false for it. A result of false
    // therefore does not prove that d is a design; callers have to make sure of that themselves.
    for (int o : andere)
        if (design_ok(o) && gleich(d, o)) return true;
    return false;
}

// The club's shirt, else its alternative, whichever is clear of the others; -1 when both clash.
int klares_trikot(int erstes, int zweites, std::initializer_list<int> andere)
{
    // The first shirt is returned without a range check, so callers must have validated it. The
    // second one may be any number: it is tested here, because an invalid one would otherwise pass
    // as clear.
    if (!kollision(erstes, andere)) return erstes;
    if (design_ok(zweites) && !kollision(zweites, andere)) return zweites;
    return -1;
}

// The lowest design clear of the others; 0 when none is (three others never cover all 80).
int erstes_klares(std::initializer_list<int> andere)
{
    // Goes through the designs in ascending order and uses no random numbers, so the same
    // opponents give the same result each time. That is what makes it usable for a mere preview.
    for (int d = 0; d < TRIKOT_ANZAHL; ++d)
        if (!kollision(d, andere)) return d;
    return 0;
}

// Draws designs until one is clear of the others: looking merely not identical is not
// enough, a yellow shirt with white cuffs still clashes with a yellow one. The random table
// always brings one within its 6000 values; should it not, the lowest clear design stands.
int zufalls_design_klar(std::initializer_list<int> andere)
{
    // The bound guarantees an end even if no draw is clear; after it the search in ascending order
    // decides.
    for (int i = 0; i < 2 * SORTMISCH_ANZAHL; ++i) {
        const int d = Rnd(0, TRIKOT_ANZAHL - 1);
        if (!kollision(d, andere)) return d;
    }
    return erstes_klares(andere);
}

// The companion's brightness (its green channel, the finest in 565) is the picture's alpha.
bool alpha_aus_begleiter(Rastport* bild, Rastport* begleiter)
{
    // Any false from here on leaves the picture's existing alpha as it was, and the caller then
    // falls back to a blit without alpha.
    if (!bild || !begleiter || !bild->bitmap || !begleiter->bitmap) return false;
    // Both pictures must be unpacked before their pixels are read below.
    if (!Rastport_Bitmap_Entpacken(bild) || !Rastport_Bitmap_Entpacken(begleiter)) return false;
    const int w = bild->width, h = bild->height;
    // The companion may be larger than the picture but not smaller, since it is read at every
    // picture position. Two bytes per pixel are required because the loop reads 16-bit values.
    if (begleiter->width < w || begleiter->height < h || Bitmap_Pixelbytes(begleiter->bitmap->depth) != 2 ||
        !begleiter->bitmap->pixels)
        return false;
    // One byte per pixel, without row padding. The new block is obtained before the old one is
    // released, so a failed allocation costs the picture nothing.
    auto* alpha = static_cast<uint8_t*>(
        W32_Memory_H_Alloc_Fill(static_cast<size_t>(w) * static_cast<size_t>(h), &TrikotStructure, 0));
    if (!alpha) return false;
    const auto* px = static_cast<const uint16_t*>(begleiter->bitmap->pixels);
    // Both 16-bit formats start green at bit 5, but 555 has five bits for it and 565 has six. Each
    // is scaled to 0 to 255: a 565 green of 32 gives 32 * 255 / 63 = 129, a 555 green of 16 gives
    // 16 * 255 / 31 = 131.
    const bool format_555 = begleiter->bitmap->depth == 15;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The source row is as long as the companion is wide, the target row as long as the
            // picture is wide. Using one width for both would slant the alpha whenever the two
            // differ.
            const uint16_t p = px[static_cast<size_t>(y) * static_cast<size_t>(begleiter->width) + static_cast<size_t>(x)];
            const int g = format_555 ? ((p >> 5) & 0x1F) * 255 / 31 : ((p >> 5) & 0x3F) * 255 / 63;
            alpha[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)] = static_cast<uint8_t>(g);
        }
    // The picture takes over the new block, so the previous one has to be released here or it
    // would be lost.
    if (bild->alpha) W32_Memory_H_Free(bild->alpha);
    bild->alpha = alpha;
    return true;
}

} // namespace

// The result points into the constant table: the caller must not free it, and has to expect null
// for a number outside 0 to 79.
const Trikot_Struktur* Trikot_Get_TrikotStructure(int design)
{
    if (!design_ok(design)) {
        Msg_Debug("Trikot_Get_TrikotStructure() nTrikotNr");
        return nullptr;
    }
    return &TrikotStructure[design];
}

// An unknown kind gives 0, which is also the number of the first design, so a caller cannot tell
// the two cases apart from the result.
int Trikot_Get_Team_TrikotNr(int team, int art)
{
    if (art < 0 || art > 3) return 0;
    return Team_Wert(CODE[art], team, 0, READ);
}

// Stores the design number and, for the first three kinds, its colours as well. All checks come
// before the first write, so a result of false means that the team record was not changed.
bool Trikot_Set_TrikotNr(int team, int design, int art)
{
    if (art < 0 || art > 3) return false;
    uint8_t* f = farben(team);
    if (!f) {
        Msg_Debug("Trikot_Set_TrikotNr TEAM_FARBEN = NULL");
        return false;
    }
    // The team record would take 80, but no design has that number: nothing could draw it.
    if (!design_ok(design)) {
        Msg_Debug("Trikot_Set_TrikotNr() nTrikotNr");
        return false;
    }
    Team_Wert(CODE[art], team, design, WRITE);
    // The colour set has room for kinds 0 to 2 only. For kind 3 the colours would start at byte
    // 36, just past its end, so the number alone is stored.
    if (art == TRIKOT_ALTERNATIV_TORWART) return true;
    // The whole set is copied, the twelve bytes of this kind are replaced, and the set is written
    // back in one piece, which keeps the other kinds' colours. For the goalkeeper shirt, kind 2,
    // these are colours 8 to 11, or bytes 24 to 35.
    uint8_t neu[36];
    std::memcpy(neu, f, sizeof neu);
    const Trikot_Struktur& t = TrikotStructure[design];
    tripel_setzen(neu, 4 * art, t.farbe_1);
    tripel_setzen(neu, 4 * art + 1, t.farbe_2);
    tripel_setzen(neu, 4 * art + 2, t.farbe_3);
    tripel_setzen(neu, 4 * art + 3, 0);
    Team_Zeiger(TEAM_FARBEN, team, neu, WRITE);
    Msg_Log(0, Msg_Format("Trikot von Team: %d gespeichert", team));
    return true;
}

// Works back from the stored colours to a design number. It compares the first and third colours,
// which Trikot_Set_TrikotNr stores at positions 0 and 2 of the kind, and leaves the second out.
// The result is -1 when nothing fits, the kind has no colours or grenze is not positive.
int Berechne_TrikotArt(int team, int art, int grenze)
{
    const uint8_t* f = farben(team);
    if (!f) {
        Msg_Debug("Ank...Berechne_TrikotArt TEAM_FARBEN = NULL");
        return -1;
    }
    if (art < 0 || art > 2) return -1; // the alternative goalkeeper shirt has no colours
    const int32_t a = tripel(f, 4 * art), b = tripel(f, 4 * art + 2);
    // The tolerance grows in steps of 3 from an exact match, so a closer design wins over a looser
    // one, and among equals the lowest number does. grenze itself is excluded: 10 tries 0, 3, 6
    // and 9.
    for (int t = 0; t < grenze; t += 3)
        for (int d = 0; d < TRIKOT_ANZAHL; ++d)
            if (Trikot_Farbe_Aehnlich(TrikotStructure[d].farbe_1, a, t) &&
                Trikot_Farbe_Aehnlich(TrikotStructure[d].farbe_3, b, t))
                return d;
    return -1;
}

bool Trikot_Farbe_Aehnlich(int32_t a, int32_t b, int toleranz)
{
    // Each channel has to stay within the tolerance by itself; the differences are not added up.
    // At 120, white and grey 192 are alike (63 apart), while white and grey 128 are not (127
    // apart).
    for (int k = 0; k < 3; ++k) {
        const int x = (a >> (8 * k)) & 0xFF, y = (b >> (8 * k)) & 0xFF;
        if (std::abs(x - y) > toleranz) return false;
    }
    return true;
}

// Compares colours only position by position. Designs 13 (dark, white) and 14 (white, dark) use
// the same two colours in swapped places and are therefore not equal, even loosely. Invalid
// numbers also give 0.
int Trikot_Is_Trikot_Equal(int design_1, int design_2, int toleranz, bool streng)
{
    if (!design_ok(design_1)) {
        Msg_Debug("Trikot_Is_Trikot_Equal() nTrikotNr1");
        return 0;
    }
    if (!design_ok(design_2)) {
        Msg_Debug("Trikot_Is_Trikot_Equal() nTrikotNr2");
        return 0;
    }
    const Trikot_Struktur &a = TrikotStructure[design_1], &b = TrikotStructure[design_2];
    const bool f1 = Trikot_Farbe_Aehnlich(a.farbe_1, b.farbe_1, toleranz);
    const bool f2 = Trikot_Farbe_Aehnlich(a.farbe_2, b.farbe_2, toleranz);
    // The loose test is met by one of the first two colours and ignores the third; the strict one
    // needs all three.
    if (!streng) return f1 || f2 ? 1 : 0;
    return f1 && f2 && Trikot_Farbe_Aehnlich(a.farbe_3, b.farbe_3, toleranz) ? 1 : 0;
}

// Answers from a table of 80 x 80 results that is filled on the first call. The later calls are
// plain lookups, which matters because the selection helpers ask for many pairs in a row.
bool Trikot_Verwechselbar(int a, int b)
{
    // Beyond giving a defined answer, this keeps both numbers inside the table's bounds.
    if (!design_ok(a) || !design_ok(b)) return false;
    // The designs never change: every pair is judged once.
    static const auto tabelle = [] {
        std::array<std::array<bool, TRIKOT_ANZAHL>, TRIKOT_ANZAHL> t{};
        for (int i = 0; i < TRIKOT_ANZAHL; ++i)
            for (int j = 0; j < TRIKOT_ANZAHL; ++j) {
                const Trikot_Struktur &x = TrikotStructure[i], &y = TrikotStructure[j];
                // The lifted colours catch pairs that the plain test lets through. Orange (255,
                // 104, 32) and yellow (255, 255, 0) differ by 151 in green, but lifted they are
                // (255, 187, 57) and (255, 255, 0), only 68 and 57 apart, and so count as alike.
                t[i][j] = Trikot_Is_Trikot_Equal(i, j, TRIKOT_TOLERANZ, false) ||
                          Trikot_Farbe_Aehnlich(angehoben(x.farbe_1), angehoben(y.farbe_1), TRIKOT_TOLERANZ) ||
                          Trikot_Farbe_Aehnlich(angehoben(x.farbe_2), angehoben(y.farbe_2), TRIKOT_TOLERANZ);
            }
        return t;
    }();
    return tabelle[static_cast<size_t>(a)][static_cast<size_t>(b)];
}

// The home field players keep their shirt in every case; the away side and the goalkeepers give
// way. Run modus 0 before modus 2: modus 0 stores a new away alternative where one is needed, and
// modus 2 then finds that shirt by the same choice. The outputs may be null and stay untouched
// when the result is false.
bool Trikot_Team_VS_Team(int heim, int auswaerts, int* heim_aus, int* auswaerts_aus, int modus)
{
    if (modus != 0 && modus != 2) {
        Msg_Debug("Trikot_Team_VS_Team() nModus == ???");
        return false;
    }
    // Only first shirts are required to be valid designs. An alternative that is none is treated
    // as unusable by klares_trikot and can be replaced by a drawn one.
    const int h = Team_Wert(TEAM_TRIKOT, heim, 0, READ);
    if (!design_ok(h)) {
        Msg_Debug("Trikot_Team_VS_Team() nHeimTrk == NULL");
        return false;
    }
    const int a_erstes = Team_Wert(TEAM_TRIKOT, auswaerts, 0, READ);
    if (!design_ok(a_erstes)) {
        Msg_Debug("Trikot_Team_VS_Team() nAuswTrk == NULL");
        return false;
    }
    // The away club's shirt, else its alternative (one without a design counts as clashing).
    int a = klares_trikot(a_erstes, Team_Wert(TEAM_TRIKOT_ALTERNATIV, auswaerts, 0, READ), {h});
    if (modus == 0) {
        // Both away shirts clash with the home shirt. The drawn design becomes the club's
        // alternative for good, number and colours, so later matches use it too.
        if (a < 0) {
            a = zufalls_design_klar({h});
            Trikot_Set_TrikotNr(auswaerts, a, TRIKOT_ALTERNATIV);
            Msg_Log(0, "Trikot_Team_VS_Team() AltSpTrikot überschrieben"_cp);
        }
        if (heim_aus) *heim_aus = h;
        if (auswaerts_aus) *auswaerts_aus = a;
        return true;
    }
    // The goalkeepers come after the field players: the away side plays in what it wears.
    if (a < 0) a = a_erstes;
    // Both goalkeepers' first shirts are checked before anything is drawn, so a failure here
    // cannot leave one club changed and the other not.
    const int k_erstes = Team_Wert(TEAM_TRIKOT_TORWART, heim, 0, READ);
    if (!design_ok(k_erstes)) {
        Msg_Debug("Trikot_Team_VS_Team() nHeimTrkTrw == NULL");
        return false;
    }
    const int g_erstes = Team_Wert(TEAM_TRIKOT_TORWART, auswaerts, 0, READ);
    if (!design_ok(g_erstes)) {
        Msg_Debug("Trikot_Team_VS_Team() nAuswTrkTrw == NULL");
        return false;
    }
    // Each goalkeeper stands apart from both sides' field players, the away one also from
    // the home goalkeeper; a goalkeeper with neither shirt clear gets a new alternative.
    int k = klares_trikot(k_erstes, Team_Wert(TEAM_TRIKOT_ALTERNATIV_TORWART, heim, 0, READ), {h, a});
    // The home goalkeeper is settled first and then counts as one of the others for the away
    // goalkeeper. Storing kind 3 changes the design number only, not the team's colour set.
    if (k < 0) {
        k = zufalls_design_klar({h, a});
        Trikot_Set_TrikotNr(heim, k, TRIKOT_ALTERNATIV_TORWART);
        Msg_Log(0, "Trikot_Team_VS_Team() AltTrwTrikot überschrieben"_cp);
    }
    // The away goalkeeper has the hardest condition: clear of both field teams and of the home
    // goalkeeper's final shirt, including one drawn just above.
    int g = klares_trikot(g_erstes, Team_Wert(TEAM_TRIKOT_ALTERNATIV_TORWART, auswaerts, 0, READ), {a, h, k});
    if (g < 0) {
        g = zufalls_design_klar({a, h, k});
        Trikot_Set_TrikotNr(auswaerts, g, TRIKOT_ALTERNATIV_TORWART);
        Msg_Log(0, "Trikot_Team_VS_Team() AltTrwTrikot überschrieben"_cp);
    }
    if (heim_aus) *heim_aus = k;
    if (auswaerts_aus) *auswaerts_aus = g;
    return true;
}

// Follows the same order as the settling, field players before goalkeepers and home goalkeeper
// before away, since each choice feeds the next. The output is written only on success.
bool Trikot_Spiel_Zeigen(int heim, int auswaerts, Trikot_Spiel* aus)
{
    if (!aus) return false;
    const int h = Team_Wert(TEAM_TRIKOT, heim, 0, READ), a_erstes = Team_Wert(TEAM_TRIKOT, auswaerts, 0, READ);
    const int k_erstes = Team_Wert(TEAM_TRIKOT_TORWART, heim, 0, READ);
    const int g_erstes = Team_Wert(TEAM_TRIKOT_TORWART, auswaerts, 0, READ);
    if (!design_ok(h) || !design_ok(a_erstes) || !design_ok(k_erstes) || !design_ok(g_erstes)) return false;
    // As the settling before the match chooses; where it would draw, the lowest clear design.
    int a = klares_trikot(a_erstes, Team_Wert(TEAM_TRIKOT_ALTERNATIV, auswaerts, 0, READ), {h});
    // Where the settling draws at random, the design shown here can differ from the one later
    // worn. In return the call changes neither team records nor the random sequence.
    if (a < 0) a = erstes_klares({h});
    int k = klares_trikot(k_erstes, Team_Wert(TEAM_TRIKOT_ALTERNATIV_TORWART, heim, 0, READ), {h, a});
    if (k < 0) k = erstes_klares({h, a});
    int g = klares_trikot(g_erstes, Team_Wert(TEAM_TRIKOT_ALTERNATIV_TORWART, auswaerts, 0, READ), {a, h, k});
    if (g < 0) g = erstes_klares({a, h, k});
    *aus = {h, a, k, g};
    return true;
}

// Offsets 0 to 12 stay within the design's own pictures: design 3 with offset 2 loads 16 + 13 * 3
// + 2 = 57. A larger offset would reach into the next design.
Rastport* Trikot_Get_RP_Bitmap(int design, int offset)
{
    if (!design_ok(design)) {
        Msg_Debug("Trikot_Get_RP_Bitmap() nTrikotNr");
        return nullptr;
    }
    return Resdateien_Bild_Laden(TRIKOT_RESDATEI, TrikotStructure[design].bild + offset);
}

// Loads the picture and its companion, settles which mode is really possible, draws and releases
// both. A result of false means a bad design, no picture or a missing value for the chosen mode.
bool Trikot_Blt_Trikot(Rastport* ziel, int design, int x, int y, int offset, int modus, int wert_1, int wert_2)
{
    if (!design_ok(design)) {
        Msg_Debug("Trikot_Blt_Trikot() nTrikotNr");
        return false;
    }
    const int erstes = TrikotStructure[design].bild;
    Rastport* bild = Resdateien_Bild_Laden(TRIKOT_RESDATEI, erstes + offset);
    if (!bild) {
        Msg_Debug("Trikot_Blt_Trikot() rpTrikot");
        return false;
    }
    Rastport* begleiter = Resdateien_Bild_Laden(TRIKOT_RESDATEI, erstes + offset + 6);
    // Without a companion every mode becomes the plain blit of mode 1, including the shadow and
    // transparency modes. With one, only modes 0 and 5 need its alpha, and at offset 0 they do
    // without it too.
    if (!begleiter || (offset == 0 && (modus == 0 || modus == 5))) modus = 1;
    // A companion that cannot serve as alpha falls back to the plain key blit too.
    if ((modus == 0 || modus == 5) && !alpha_aus_begleiter(bild, begleiter)) modus = 1;

    bool ok = true;
    const int w = bild->width, h = bild->height;
    switch (modus) {
    case 0: Blit_Draw(bild, 0, 0, w, h, ziel, x, y, Blit_Preset[7]); break;
    case 1: Blit_Draw(bild, 0, 0, w, h, ziel, x, y, Blit_Preset[1]); break;
    case 2:
        // -1 is the declared default and means that no value was given. The case ends with break
        // rather than return, so that the pictures are still released below.
        if (wert_1 == -1) {
            Msg_Debug("Trikot_Blt_Trikot() Enter TransparentValue");
            ok = false;
            break;
        }
        Gfx_Blit_Transparent(bild, 0, 0, w, h, ziel, x, y, wert_1);
        break;
    case 3: Blit_Draw(bild, 0, 0, w, h, ziel, x, y, Blit_Preset[0]); break;
    case 4:
    case 5:
        if (wert_1 == -1) {
            Msg_Debug("Trikot_Blt_Trikot() Enter ShadowSize");
            ok = false;
            break;
        }
        // The shadow has to come first, because the picture is then laid over it.
        Gfx_Schatten_Zeichnen(bild, 0, 0, w, h, ziel, x, y, wert_1);
        // Mode 4 is the shadow plus the blit of mode 1, mode 5 the shadow plus the alpha blit of
        // mode 0.
        Blit_Draw(bild, 0, 0, w, h, ziel, x, y, Blit_Preset[modus == 4 ? 1 : 7]);
        break;
    case 6:
        if (wert_1 == -1 || wert_2 == -1) {
            Msg_Debug("Trikot_Blt_Trikot() Enter ShadowSize or Transp..");
            ok = false;
            break;
        }
        // Here the shadow size is the second value and the level the first, whereas modes 4 and 5
        // take the shadow size from the first.
        Gfx_Schatten_Zeichnen(bild, 0, 0, w, h, ziel, x, y, wert_2);
        Gfx_Blit_Transparent(bild, 0, 0, w, h, ziel, x, y, wert_1);
        break;
    // An unknown mode draws nothing and still returns true.
    default: break;
    }
    // Every path that got past loading the first picture ends here, so both pictures are released
    // exactly once, whether drawing succeeded or not.
    Rastport_Befreien(bild);
    if (begleiter) Rastport_Befreien(begleiter);
    return ok;
}

bool Trikot_Zeichne_Team_Trikot(Rastport* ziel, int team, int x, int y, int offset, int art, int modus, int wert_1,
                                int wert_2)
{
    return Trikot_Blt_Trikot(ziel, Trikot_Get_Team_TrikotNr(team, art), x, y, offset, modus, wert_1, wert_2);
}
