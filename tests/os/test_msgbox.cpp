// The system box breaks its text into lines that keep it inside the game's window.
#include "os/os_msgbox.h"
#include "os/os_msgbox_test.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> zeilen(const std::string& text)
{
    std::vector<std::string> z;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) z.push_back(l);
    return z;
}

TEST(Os_Message_Box, LongTextsBreakIntoLinesTheWindowHolds)
{
    const std::string pfad = "/home/spieler/.local/share/tessarol/arbeitsverzeichnis/config/1_team.cfg";
    struct Fall {
        std::string text;
        std::vector<std::string> erwartet; // empty: only the widths are checked
    } faelle[] = {
        {"Kurz und gut.", {"Kurz und gut."}},
        {"Zwei\nZeilen", {"Zwei", "Zeilen"}},
        // The damaged file's message: the path breaks after a '/', every word stays whole.
        {"Die Datei \"" + pfad + "\" ist unvollständig (Verein 181 von 231 fehlt) (evtl. nochmals installieren).\n"
         "Das Programm wird beendet.",
         {"Die Datei", "\"/home/spieler/.local/share/tessarol/arbeitsverzeichnis/",
          "config/1_team.cfg\" ist unvollständig (Verein 181 von 231", "fehlt) (evtl. nochmals installieren).",
          "Das Programm wird beendet."}},
        {std::string(130, 'x'), {std::string(60, 'x'), std::string(60, 'x'), std::string(10, 'x')}},
    };
    for (const Fall& f : faelle) {
        const std::string aus = Os_Message_Box_Zeilen(f.text, OS_MESSAGE_BOX_ZEICHEN);
        for (const std::string& z : zeilen(aus)) EXPECT_LE(z.size(), OS_MESSAGE_BOX_ZEICHEN) << z;
        EXPECT_EQ(zeilen(aus), f.erwartet) << aus;
    }
}

} // namespace
