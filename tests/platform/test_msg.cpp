/*
 * Checks the text formatting, message boxes and log output of the message layer through what
 * callers can observe. Formatted strings are read back from a shared ring of buffers, while boxes
 * and debug lines are read from Box_Capture's static lists. The team globals and the log target
 * outlive a test, so the tests that change them put them back at the end.
 */
#include "box_capture.h"
#include "club/team.h"
#include "platform/msg.h"
#include "platform/msg_test.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

TEST(Msg, ScratchRingHandsOutEveryBufferOnceBeforeWrapping)
{
    char* first = Msg_Format("erster %d", 1);
    EXPECT_STREQ(first, "erster 1");
    for (int i = 1; i < MSG_TEXTPUFFER_ANZAHL; ++i) {
        char* b = Msg_Get_Buffer();
        EXPECT_NE(b, first) << i;
    }
    EXPECT_STREQ(first, "erster 1");  // 99 further requests leave it alone
    // Formatting draws from the same ring as Msg_Get_Buffer, so a returned pointer keeps its text
    // only until the ring comes round again.
    char* again = Msg_Format("neu");
    EXPECT_EQ(again, first);          // the 101st request reuses it
    EXPECT_STREQ(first, "neu");
}

TEST(Msg, FormattingCutsAtTheBuffer)
{
    std::string long_text(2000, 'x');
    char* b = Msg_Format("%s", long_text.c_str());
    EXPECT_EQ(std::strlen(b), static_cast<size_t>(MSG_TEXTPUFFER_GROESSE - 1));
    // The result is the length of the formatted text: "12-345" has 6 characters.
    EXPECT_EQ(Util_Format_Scratch("%d-%d", 12, 345), 6);

    Box_Capture cap;
    Msg_Debug("%s", long_text.c_str());
    ASSERT_EQ(Box_Capture::log().size(), 1u);
    const std::string& line = Box_Capture::log()[0];
    EXPECT_LE(line.size(), 255u);
    // The line end survives the cut and counts towards the 255 characters.
    EXPECT_EQ(line.back(), '\n');
}

TEST(Msg, MessageWithoutHumanTeamFallsBackToSystemBox)
{
    Box_Capture cap;
    Team_Globale.anzahl_teams = 4;
    Team_Globale.aktives_team = 2;
    const char* empty = "";
    EXPECT_EQ(Msg_To_Manager(0, -1, empty, 0), 0);
    EXPECT_EQ(Msg_To_Manager(0, 1, "an %s", "niemanden"), 1);  // a computer club: nothing shown
    EXPECT_TRUE(Box_Capture::boxes().empty());

    // The text goes in as an argument because "% s" inside a format string would itself be read as
    // a conversion.
    EXPECT_EQ(Util_Message("%s", "100% sicher"), 0);
    ASSERT_EQ(Box_Capture::boxes().size(), 1u);
    EXPECT_EQ(Box_Capture::boxes()[0].caption, "Error:");
    EXPECT_EQ(Box_Capture::boxes()[0].text, "100% sicher");
    EXPECT_EQ(Team_Globale.aktives_team, 2);

    // Starting at 7 shows that both calls write the flag: -1 sets it to 1, 9 sets it to 0.
    int ersetzt = 7;
    EXPECT_EQ(Msg_Find_Human_Team(-1, &ersetzt), -1);
    EXPECT_EQ(ersetzt, 1);
    EXPECT_EQ(Msg_Find_Human_Team(9, &ersetzt), -1);
    EXPECT_EQ(ersetzt, 0);
    Team_Globale = Team_Globale_Struct{};
}

TEST(Msg, ErrorBoxesCarryTheirCaptions)
{
    Box_Capture cap;
    W32_Win_Error_Box("Kein %s!", "Sound");
    W32_Win_Error_Message(nullptr);
    ASSERT_EQ(Box_Capture::boxes().size(), 2u);
    EXPECT_EQ(Box_Capture::boxes()[0].caption, "ERROR:");
    EXPECT_EQ(Box_Capture::boxes()[0].text, "Kein Sound!");
    EXPECT_EQ(Box_Capture::boxes()[1].caption, "GetLastError:");
}

// The log file reads one event a line, whatever the writer brought: the match engine's
// foul traces come without a line end, a debug line whose text ends its line already gets
// no empty line after it, a separator before a table stays.
TEST(Msg, TheLogFileHoldsOneEventALine)
{
    FILE* datei = std::tmpfile();
    ASSERT_NE(datei, nullptr);
    Msg_Log_Datei_Setzen(datei);
    Msg_Debug("Ereignis-Array von %d ist zu klein!\n", 1000);
    Msg_Log(0xF0000, "FOUL: 4  0  0  0");
    Msg_Log(0xF0000, "FOUL SCHIRI SIEHT ES NICHT");
    Msg_Debug("\nTabelle %s, %d.Spieltag\n", "Erste Liga", 3);
    // The table line has already ended, so this lone line feed adds nothing to the expected text.
    Msg_Log(0, "\n");
    Msg_Debug("%s", "JEDEN MONAT");
    // Detach the log before the stream is closed, or later messages would go to a dead FILE.
    Msg_Log_Datei_Setzen(nullptr);
    std::rewind(datei);
    std::string inhalt;
    // An int keeps EOF distinct from a 0xFF byte.
    for (int c; (c = std::fgetc(datei)) != EOF;) inhalt += static_cast<char>(c);
    std::fclose(datei);
    EXPECT_EQ(inhalt, "Ereignis-Array von 1000 ist zu klein!\n"
                      "FOUL: 4  0  0  0\n"
                      "FOUL SCHIRI SIEHT ES NICHT\n"
                      "\nTabelle Erste Liga, 3.Spieltag\n"
                      "JEDEN MONAT\n");
}
