#include "platform/app.h"
#include "platform/util.h"
#include "platform/util_test.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

TEST(Util, ArithmeticTable)
{
    struct Clamp {
        int v, lo, hi, repl, want;
    };
    for (Clamp c : {Clamp{12, 0, 10, -1, 10}, Clamp{12, 0, 10, 5, 5}, Clamp{-3, 0, 10, -1, 0}, Clamp{7, 0, 10, 5, 7},
                    Clamp{0, 0, 10, 3, 0}, Clamp{10, 0, 10, 3, 10}})
        EXPECT_EQ(Util_Clamp(c.v, c.lo, c.hi, c.repl), c.want) << c.v << " " << c.repl;

    struct Round {
        float x;
        int want;
    };
    for (Round r : {Round{2.5f, 3}, Round{-2.5f, -3}, Round{0.0f, 0}, Round{2.49f, 2}, Round{-0.4f, 0}, Round{7.0f, 7}})
        EXPECT_EQ(Util_Round(r.x), r.want) << r.x;

    EXPECT_EQ(Util_Percent(1.0f, 3.0f), 33);
    EXPECT_EQ(Util_Percent(2.0f, 3.0f), 67);
    EXPECT_EQ(Util_Percent(-1.0f, 8.0f), -13);
    EXPECT_EQ(Util_Power(3, 4), 81);
    EXPECT_EQ(Util_Power(5, 0), 1);
    EXPECT_EQ(Util_Length_Int(3, 4), 5);
    EXPECT_FLOAT_EQ(Util_Length(6.0f, 8.0f), 10.0f);
    EXPECT_EQ(Util_Abs_Diff(3, -4), 7);
    int arr[] = {4, 9, 9, 1};
    EXPECT_EQ(Util_Index_Of(arr, 4, 9), 1);
    EXPECT_EQ(Util_Index_Of(arr, 4, 5), -1);
    int16_t shorts[3] = {1, 1, 1};
    Util_Fill_Short(shorts, 7, 0);
    EXPECT_EQ(shorts[0], 1);
    Util_Fill_Short(shorts, 7, 2);
    EXPECT_EQ(shorts[1], 7);
    EXPECT_EQ(shorts[2], 1);
}

TEST(Util, ParseIPv4AcceptsOnlyAStrictDottedQuad)
{
    struct Case {
        const char* text;
        int ok;
        int parts[4];
    };
    const Case cases[] = {
        {"192.168.0.1", 1, {192, 168, 0, 1}}, {"0.0.0.0", 1, {0, 0, 0, 0}},
        {"255.255.255.255", 1, {255, 255, 255, 255}}, {"10.001.2.3", 1, {10, 1, 2, 3}},
        {"1.2.3", 0, {}}, {"1.2.3.4.5", 0, {}}, {"1..2.3", 0, {}}, {"...", 0, {}}, {".1.2.3", 0, {}},
        {"1.2.3.256", 0, {}}, {"1.2.3.1000", 0, {}}, {"256.1.1.1", 0, {}}, {"a.b.c.d", 0, {}},
        {"1.2.3.4 ", 0, {}}, {"", 0, {}}, {"1.2.3.", 0, {}}, {"-1.2.3.4", 0, {}},
    };
    for (const Case& c : cases) {
        int parts[4] = {9, 9, 9, 9};
        EXPECT_EQ(Util_Parse_IPv4(c.text, parts), c.ok) << c.text;
        if (c.ok) {
            for (int i = 0; i < 4; ++i) EXPECT_EQ(parts[i], c.parts[i]) << c.text;
        }
    }
    EXPECT_EQ(Util_Parse_IPv4(nullptr, nullptr), 0);
}

TEST(Util, TextHelpers)
{
    struct Variant {
        const char* option;
        int mode;
        const char* want;
    };
    for (Variant v : {Variant{"#a#bc", 1, "Xa"}, Variant{"#a#bc", 0, "Xbc"}, Variant{"#a", 1, "Xa"},
                      Variant{"#a", 0, "X"}, Variant{"plain", 1, "X"}, Variant{"plain", 2, "Xplain"},
                      Variant{"", 0, "X"}, Variant{"##z", 0, "X"}, Variant{"#ab#z", 0, "Xz"}})
        EXPECT_STREQ(Util_Append_Variant(nullptr, "X", v.option, v.mode), v.want) << v.option << " " << v.mode;
    char dest[32];
    EXPECT_EQ(Util_Append_Variant(dest, "Sieg", "#e#en", 2), dest);
    EXPECT_STREQ(dest, "Siegen");

    EXPECT_STREQ(Util_Pad_Spaces("abcde", 8), "   ");
    EXPECT_STREQ(Util_Pad_Spaces("abcde", 4), "");

    char buf[6];
    char* end = IO_Copy_String(buf, "Fussball", 5);
    EXPECT_STREQ(buf, "Fussb");
    EXPECT_EQ(end, buf + 5);
}

TEST(Util, InterceptSearch)
{
    int mx = -7, my = -7;
    // A target that stands still: the distance to it and its own point.
    EXPECT_EQ(Util_Find_Intercept(0, 0, 5, 30, 40, 100, 100, 0, 50, 25, -1, 1, &mx, &my, 1000, 1000, 1, 1), 50);
    EXPECT_EQ(mx, 30);
    EXPECT_EQ(my, 40);

    // Every trial point lies outside the bounds: nothing found, out values untouched.
    mx = my = -7;
    EXPECT_EQ(Util_Find_Intercept(0, 0, 5, 500, 500, 900, 900, 2, 50, 25, -1, 1, &mx, &my, 100, 100, 1, 1), -1);
    EXPECT_EQ(mx, -7);
    EXPECT_EQ(my, -7);

    // A pursuer standing on the ball's path, as fast as the ball, which runs from (0,0) to
    // (1000,0): the earliest point he reaches no later than the ball is x = 200, where both
    // arrive together. The search keeps a point only while the ball's lead shrinks, so it
    // closes in on 200 from the reachable side, towards the ball's current point (t near
    // 100), down to its finest step of 3.125 % of the path: t = 78.125, the point 218.75,
    // 181.25 away from him (and 218.75 from the ball).
    int d = Util_Find_Intercept(400, 0, 1, 0, 0, 1000, 0, 1, 50, 25, -1, 1, &mx, &my, 2000, 2000, 1, 1);
    EXPECT_EQ(d, 181);
    EXPECT_EQ(mx, 218);
    EXPECT_EQ(my, 0);
}

namespace {

// The search written out trial by trial, each trial a call with every argument: the engine's
// interceptions must come out of Util_Find_Intercept exactly as they come out of this.
int abfang_schrittweise(float ax, float ay, float v, float bx, float by, float ex, float ey, float tv, float t,
                        float step, float margin, int refine, int* mx, int* my, float max_x, float max_y, int lower,
                        int higher)
{
    if (margin == -1.0f) margin = 1048575.0f;
    if (tv == 0.0f) {
        *mx = static_cast<int>(bx);
        *my = static_cast<int>(by);
        return static_cast<int>(std::sqrt((bx - ax) * (bx - ax) + (by - ay) * (by - ay)));
    }
    const float px = (bx * t + ex * (100.0f - t)) * 0.01f;
    const float py = (by * t + ey * (100.0f - t)) * 0.01f;
    const float dt = std::sqrt((px - bx) * (px - bx) + (py - by) * (py - by));
    const float dp = std::sqrt((px - ax) * (px - ax) + (py - ay) * (py - ay));
    const float reach = dt * v;
    int result = -1;
    if (dp * tv <= reach && (dp + margin) * tv >= reach && px >= 0 && px <= max_x && py >= 0 && py <= max_y) {
        margin = static_cast<float>(static_cast<int>(reach / tv - dp));
        *mx = static_cast<int>(px);
        *my = static_cast<int>(py);
        result = static_cast<int>(dp);
    }
    if (step > 2.0f && refine) {
        if (lower || result != -1) {
            const int r = abfang_schrittweise(ax, ay, v, bx, by, ex, ey, tv, t - step, step * 0.5f, margin, 1, mx, my,
                                              max_x, max_y, 1, result != -1);
            if (r != -1) result = r;
        }
        if (higher || result != -1) {
            const int r = abfang_schrittweise(ax, ay, v, bx, by, ex, ey, tv, t + step, step * 0.5f, margin, 1, mx, my,
                                              max_x, max_y, result != -1, 1);
            if (r != -1) return r;
        }
    }
    return result;
}

}  // namespace

TEST(Util, InterceptSearchFollowsEveryTrial)
{
    // Runners and balls on and around a pitch of 10,500 x 6,800, with the engine's speeds and
    // both ways of asking (one trial point or the refined search, either direction open).
    std::mt19937 zufall(86420);
    std::uniform_real_distribution<float> ort(-500.0f, 11000.0f), tempo(0.5f, 40.0f), bruch(0.0f, 1.0f);
    int gefunden = 0, verworfen = 0;
    for (int n = 0; n < 40000; ++n) {
        const float ax = ort(zufall), ay = ort(zufall) * 0.65f, bx = ort(zufall), by = ort(zufall) * 0.65f;
        const float ex = ort(zufall), ey = ort(zufall) * 0.65f;
        const float v = tempo(zufall), tv = n % 97 == 0 ? 0.0f : tempo(zufall);
        const float margin = n % 3 == 0 ? -1.0f : bruch(zufall) * 3000.0f;
        const float t = n % 5 == 0 ? bruch(zufall) * 100.0f : 50.0f;
        const int refine = n % 7 != 0, lower = n & 1, higher = (n >> 1) & 1;
        const float max_x = n % 11 == 0 ? 6000.0f : 10500.0f, max_y = 6800.0f;
        int mx = -7, my = -7, rx = -7, ry = -7;
        const int r = Util_Find_Intercept(ax, ay, v, bx, by, ex, ey, tv, t, 25.0f, margin, refine, &mx, &my, max_x,
                                          max_y, lower, higher);
        const int soll = abfang_schrittweise(ax, ay, v, bx, by, ex, ey, tv, t, 25.0f, margin, refine, &rx, &ry, max_x,
                                             max_y, lower, higher);
        ASSERT_EQ(r, soll) << "case " << n;
        ASSERT_EQ(mx, rx) << "case " << n;
        ASSERT_EQ(my, ry) << "case " << n;
        (r == -1 ? verworfen : gefunden) += 1;
    }
    // Both outcomes occur often enough for the comparison to mean something.
    EXPECT_GT(gefunden, 5000);
    EXPECT_GT(verworfen, 5000);
}

TEST(Util, InterceptSearchFollowsEveryTrialWhateverTheFirstStep)
{
    // A first step decides how many times the search halves it: up to 32 % at most four
    // times, laid out level by level; beyond that the depth is open. Steps on either side
    // of that line, and ones that halve never or once, must all follow the trials.
    const float schritte[] = {1.5f, 2.0f, 3.0f, 25.0f, 32.0f, 32.5f, 40.0f, 64.0f, 100.0f};
    std::mt19937 zufall(13579);
    std::uniform_real_distribution<float> ort(-500.0f, 11000.0f), tempo(0.5f, 40.0f), bruch(0.0f, 1.0f);
    for (const float step : schritte) {
        int gefunden = 0;
        for (int n = 0; n < 4000; ++n) {
            const float ax = ort(zufall), ay = ort(zufall) * 0.65f, bx = ort(zufall), by = ort(zufall) * 0.65f;
            const float ex = ort(zufall), ey = ort(zufall) * 0.65f;
            const float v = tempo(zufall), tv = tempo(zufall);
            const float margin = n % 3 == 0 ? -1.0f : bruch(zufall) * 3000.0f;
            const float t = n % 5 == 0 ? bruch(zufall) * 100.0f : 50.0f;
            const int lower = n & 1, higher = (n >> 1) & 1;
            int mx = -7, my = -7, rx = -7, ry = -7;
            const int r = Util_Find_Intercept(ax, ay, v, bx, by, ex, ey, tv, t, step, margin, 1, &mx, &my, 10500.0f,
                                              6800.0f, lower, higher);
            const int soll = abfang_schrittweise(ax, ay, v, bx, by, ex, ey, tv, t, step, margin, 1, &rx, &ry,
                                                 10500.0f, 6800.0f, lower, higher);
            ASSERT_EQ(r, soll) << "step " << step << " case " << n;
            ASSERT_EQ(mx, rx) << "step " << step << " case " << n;
            ASSERT_EQ(my, ry) << "step " << step << " case " << n;
            if (r != -1) ++gefunden;
        }
        // Both outcomes occur often enough for the comparison to mean something.
        EXPECT_GT(gefunden, 400) << "step " << step;
        EXPECT_GT(4000 - gefunden, 400) << "step " << step;
    }
}

TEST(Util, EndProgramRequestsTheEndOnce)
{
    W32_Win_Quit_Status = 0;
    EXPECT_EQ(Util_End_Program("Test"), 0);
    EXPECT_EQ(W32_Win_Quit_Status, 1);
    EXPECT_EQ(Util_End_Program("Test"), 1);
    EXPECT_EQ(W32_Win_Quit_Status, 1);
    W32_Win_Quit_Status = 0;
}
