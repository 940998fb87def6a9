// The competitions we ship, opened for editing and written back: the written file reads
// into the same records, and writing those again gives the same bytes.
#include "club/global.h"
#include "club/team.h"
#include "club/teamconfig.h"
#include "config_home.h"
#include "menu/texte.h"
#include "net/netzwerk.h"
#include "os/os_msgbox.h"
#include "os/os_msgbox_test.h"
#include "season/kalender.h"
#include "season/kalender_test.h"
#include "season/wettbewerb.h"
#include "season/wettbewerbconfig.h"
#include "season/wettbewerbconfig_test.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <vector>

namespace {

std::string quelle(const std::string& name)
{
    // Binary mode keeps the CR LF line ends, so the text can be compared byte for byte with what
    // the game writes.
    std::ifstream in(TESSAROL_SOURCE_DIR "/data/config/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The message box hook is a lambda without captures, so it cannot reach a local of the test; this
// static list outlives each test and has to be cleared before use.
std::vector<std::string>& boxen()
{
    static std::vector<std::string> b;
    return b;
}

} // namespace

TEST(Wettbewerb_Schreiben, TheShippedCompetitionsReadWriteReadToTheSameRecords)
{
    Config_Home home;
    Netzwerk_Modus_Setzen(Netzmodus::Allein);
    Kalender_Set_Saison(0);
    for (const char* n : {"1_global.cfg", "1_team.cfg", "1_text.cfg", "1_wettbewerb.cfg", "1_wettbewerb_alias.cfg"})
        home.config(n, quelle(n));
    Global_Config_Lesen();
    ASSERT_TRUE(Team(0));
    Text_cfg_Init();
    boxen().clear();
    Os_Message_Box_Hook_Setzen([](const char*, const char* t) { boxen().push_back(t); });
    Wettbewerb_Config_Zuruecksetzen();

    ASSERT_EQ(Config_Modify_Init(0, 0), 1);
    ASSERT_EQ(Config_Modify_Schreiben(0, 0, "test01"), 1);
    // A copy, because comparing Wettbewerb_Array after the second Config_Modify_Init with itself
    // would prove nothing.
    const std::vector<Wettbewerb_Struktur> geschrieben(Wettbewerb_Array, Wettbewerb_Array + WETTBEWERB_ANZAHL);
    std::ifstream in1(home.config_path("1_wettbewerb.cfg"), std::ios::binary);
    const std::string datei1(std::istreambuf_iterator<char>(in1), {});
    // Shows that the file was really rewritten; otherwise the second read would just see the
    // shipped text again.
    EXPECT_NE(datei1, quelle("1_wettbewerb.cfg"));
    EXPECT_NE(datei1.find("INFOTEXT \"test01\"\r\n"), std::string::npos);

    ASSERT_EQ(Config_Modify_Init(0, 0), 1);
    // The streamed front() is evaluated only when the check fails, so an empty list is never
    // accessed.
    EXPECT_TRUE(boxen().empty()) << boxen().front();
    int benutzt = 0;
    for (int i = 0; i < WETTBEWERB_ANZAHL; ++i) {
        const Wettbewerb_Struktur& a = geschrieben[static_cast<size_t>(i)];
        const Wettbewerb_Struktur& b = Wettbewerb_Array[i];
        benutzt += a.name[0] != 0;
        if (std::memcmp(&a, &b, sizeof a) == 0) continue;
        const auto* x = reinterpret_cast<const uint8_t*>(&a);
        const auto* y = reinterpret_cast<const uint8_t*>(&b);
        // Needs no bound: memcmp has just found a difference, so the loop stops inside the record.
        size_t o = 0;
        while (x[o] == y[o]) ++o;
        ADD_FAILURE() << "record " << i << " (" << a.name << ") differs at byte " << o;
    }
    // Unused records have an empty name and compare equal too, so the loop alone would pass on an
    // empty table.
    EXPECT_GT(benutzt, 40);

    // The info text lands in the file, so it must be the same as in the first write for the bytes
    // to match.
    ASSERT_EQ(Config_Modify_Schreiben(0, 0, "test01"), 1);
    std::ifstream in2(home.config_path("1_wettbewerb.cfg"), std::ios::binary);
    const std::string datei2(std::istreambuf_iterator<char>(in2), {});
    EXPECT_EQ(datei2, datei1);

    Config_Modify_Free();
    Os_Message_Box_Hook_Setzen(nullptr);
    Wettbewerb_Free();
    Wettbewerb_Config_Zuruecksetzen();
    Text_cfg_Befreien();
    Team_Freigeben(1);
    Global_Tabellen_Leeren();
}
