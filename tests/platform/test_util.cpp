#include "platform/app.h"
#include "platform/util.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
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

TEST(Util, EndProgramRequestsTheEndOnce)
{
    W32_Win_Quit_Status = 0;
    EXPECT_EQ(Util_End_Program("Test"), 0);
    EXPECT_EQ(W32_Win_Quit_Status, 1);
    EXPECT_EQ(Util_End_Program("Test"), 1);
    EXPECT_EQ(W32_Win_Quit_Status, 1);
    W32_Win_Quit_Status = 0;
}
