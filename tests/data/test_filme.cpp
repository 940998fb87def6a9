// The office films of the game shell, played through the video layer from the built
// animation container: each loops without a jump, moves, and looks its own per
// competition.
#include "data/film.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

constexpr int ERSTER = 59, ANZAHL = 18, W = 70, H = 70;

// Mean absolute difference of two boxes, over the three channels in 0..255 steps.
double abstand(const std::vector<uint16_t>& a, const std::vector<uint16_t>& b)
{
    double s = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        int r = ((a[i] >> 11) - (b[i] >> 11)) * 8, g = (((a[i] >> 5) & 63) - ((b[i] >> 5) & 63)) * 4,
            bl = ((a[i] & 31) - (b[i] & 31)) * 8;
        s += std::abs(r) + std::abs(g) + std::abs(bl);
    }
    return s / (3.0 * static_cast<double>(a.size()));
}

} // namespace

TEST(Filme, EveryOfficeFilmMovesAndLoopsWithoutAJump)
{
    for (int e = ERSTER; e < ERSTER + ANZAHL; ++e) {
        SCOPED_TRACE("Eintrag " + std::to_string(e));
        Film_Umgebung u;
        Bink_Slot* s = u.oeffnen(e);
        ASSERT_NE(s, nullptr);
        const int n = Os_Movie_Frames(s->handle);
        ASSERT_GE(n, 12);
        // One loop and the first frame of the next: the frame tick draws them in turn.
        std::vector<std::vector<uint16_t>> bilder;
        for (int i = 0; i <= n; ++i) {
            u.tick(s);
            bilder.push_back(u.kasten(W, H));
        }
        // The loop goes on: the slot is still playing after its last frame.
        EXPECT_EQ(Bnk_IsPlayingV(s), 1);
        double summe = 0, groesster = 0;
        for (int i = 1; i < n; ++i) {
            double d = abstand(bilder[i - 1], bilder[i]);
            summe += d;
            groesster = std::max(groesster, d);
        }
        // Something moves in every stretch of the film, not only in one frame.
        EXPECT_GT(summe / (n - 1), 0.15);
        // From the last frame back to the first is a step like any other.
        EXPECT_LE(abstand(bilder[n - 1], bilder[n]), 1.5 * groesster);
        // The frame after the last is the first again.
        EXPECT_LT(abstand(bilder[0], bilder[n]), 0.5);
    }
}

TEST(Filme, EachCompetitionHasItsOwnOfficeFilm)
{
    std::vector<std::vector<uint16_t>> erste;
    for (int e = ERSTER; e < ERSTER + ANZAHL; ++e) {
        Film_Umgebung u;
        Bink_Slot* s = u.oeffnen(e);
        ASSERT_NE(s, nullptr) << e;
        u.tick(s);
        erste.push_back(u.kasten(W, H));
    }
    for (int a = 0; a < ANZAHL; ++a)
        for (int b = a + 1; b < ANZAHL; ++b)
            EXPECT_GT(abstand(erste[static_cast<size_t>(a)], erste[static_cast<size_t>(b)]), 1.0)
                << "Grafiknummern " << a << " und " << b << " zeigen fast dasselbe";
}
