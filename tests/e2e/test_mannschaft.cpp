// The team screens through the play command's game: on the line-up screen the first
// substitute's row is dragged onto the first starter's row and a back's shirt on the
// small pitch onto his neighbour's; the formation button leads to the formation screen,
// where two plates of the board are dragged onto each other and formation 2 is chosen;
// the team menu's tactics page gets one step of the third value, the first switch and a
// role for the new starter; then another page of the shell, and the line-up and tactics
// pages once more. The
// game writes the records after each change and whenever these pages open; the frames
// it captured stay in <build dir>/test-frames/mannschaft.
#include "spiel_skript.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The drags are made as a person makes them: the pointer comes straight from another
// player, the button goes down a frame later, the pointer moves on over several frames
// with the button held, and the button is let go over the other player.
const char* const skript = "# line-up, once the first turn has begun: drag the first substitute onto the first starter\n"
                           "55 capture aufstellung\n"
                           "56 move 300 314\n"
                           "60 move 300 352\n"
                           "61 down left\n"
                           "62 move 303 350\n"
                           "64 move 300 300\n"
                           "66 move 300 200\n"
                           "68 move 300 144\n"
                           "72 capture ziehen\n"
                           "74 up left\n"
                           "90 capture getauscht\n"
                           "# on the small pitch: the right back's shirt onto the centre back's beside him\n"
                           "91 move 120 203\n"
                           "95 move 168 278\n"
                           "96 down left\n"
                           "97 move 160 279\n"
                           "98 move 148 279\n"
                           "99 move 134 278\n"
                           "100 move 120 278\n"
                           "102 capture ziehen_feld\n"
                           "103 up left\n"
                           "115 capture getauscht_feld\n"
                           "# the formation screen: on its board the two central midfielders' plates, then formation 2\n"
                           "116 move 98 405\n"
                           "120 click left\n"
                           "135 capture formation\n"
                           "136 move 372 170\n"
                           "140 move 372 270\n"
                           "141 down left\n"
                           "142 move 390 272\n"
                           "143 move 430 272\n"
                           "144 move 480 272\n"
                           "145 move 530 272\n"
                           "146 move 553 270\n"
                           "148 capture ziehen_brett\n"
                           "149 up left\n"
                           "160 capture getauscht_brett\n"
                           "162 move 60 400\n"
                           "166 click left\n"
                           "180 capture formation_2\n"
                           "# the tactics page: the third value up, the first switch, a role\n"
                           "182 move 320 585\n"
                           "210 move 320 514\n"
                           "214 click left\n"
                           "230 capture taktik\n"
                           "232 move 44 532\n"
                           "236 click left\n"
                           "240 move 100 225\n"
                           "244 click left\n"
                           "250 move 716 150\n"
                           "254 click left\n"
                           "258 move 400 450\n"
                           "265 capture taktik_gestellt\n"
                           "# another page of the shell, then both pages again\n"
                           "270 move 420 585\n"
                           "300 move 420 492\n"
                           "304 click left\n"
                           "320 capture anderswo\n"
                           "322 move 320 585\n"
                           "350 move 320 470\n"
                           "354 click left\n"
                           "358 move 400 40\n"
                           "370 capture aufstellung_wieder\n"
                           "372 move 320 585\n"
                           "400 move 320 514\n"
                           "404 click left\n"
                           "408 move 400 40\n"
                           "420 capture taktik_wieder\n"
                           "430 quit\n";

std::vector<std::smatch> alle(const std::string& log, const std::regex& r)
{
    std::vector<std::smatch> v;
    for (auto it = std::sregex_iterator(log.begin(), log.end(), r); it != std::sregex_iterator(); ++it) v.push_back(*it);
    return v;
}

// "0=2497(4/9) 1=2496(2/9) ..." or "11=2495 12=2499 ...": slot -> player.
std::vector<int> plaetze(const std::string& liste, int erster)
{
    std::vector<int> v(20, -1);
    std::istringstream in(liste);
    std::string teil;
    while (in >> teil) {
        const int platz = std::stoi(teil.substr(0, teil.find('=')));
        const int spieler = std::stoi(teil.substr(teil.find('=') + 1));
        if (platz >= erster && platz < 20) v[platz] = spieler;
    }
    return v;
}

TEST(Mannschaft_E2E, SwapFormationAndTacticsReachTheClubsRecordsAndStayThere)
{
    const Spiel_Skript spiel{"tessarol_mannschaft"};
    ASSERT_EQ(spiel.laufen(skript, 1000), 0);
    const std::string log = spiel.log();

    // The line-up as the game starts on its line-up page.
    const std::regex elf_zeile("Aufstellung (\\w+): Verein (\\d+) Formation (\\d+) Automatik (\\d) Elf:([^\\r\\n]*)");
    const std::regex kader_zeile("Aufstellung (\\w+): Verein (\\d+) Kader:([^\\r\\n]*)");
    const auto elf = alle(log, elf_zeile);
    const auto kader = alle(log, kader_zeile);
    ASSERT_GE(elf.size(), 4u) << log.substr(0, 3000);
    ASSERT_EQ(elf.size(), kader.size());
    ASSERT_EQ(elf[0][1].str(), "Oeffnen");
    // The page opens again when the first turn begins (the days before the club's first
    // match pass by themselves): the line-up as that turn begins.
    const size_t erste = static_cast<size_t>(std::find_if(elf.begin() + 1, elf.end(), [](const std::smatch& m) {
                                                 return m[1].str() != "Oeffnen";
                                             }) - elf.begin()) - 1;
    ASSERT_LT(erste + 3, elf.size());
    const std::string verein = elf[erste][2];
    const std::vector<int> vorher = plaetze(elf[erste][5], 0), bank_vorher = plaetze(kader[erste][3], 11);
    const int starter = vorher[0], ersatz = bank_vorher[11];
    ASSERT_GE(starter, 0);
    ASSERT_GE(ersatz, 0);

    // The drag in the list swapped them and ended the automatic line-up.
    ASSERT_LT(erste + 4, elf.size());
    EXPECT_EQ(elf[erste + 1][1].str(), "Tausch");
    EXPECT_EQ(elf[erste + 1][2].str(), verein);
    EXPECT_EQ(elf[erste + 1][4].str(), "0");
    const std::vector<int> nach_liste = plaetze(elf[erste + 1][5], 0);
    EXPECT_EQ(nach_liste[0], ersatz);
    EXPECT_EQ(plaetze(kader[erste + 1][3], 11)[11], starter);
    // The drag on the small pitch swapped the two backs of slots 6 and 7.
    EXPECT_EQ(elf[erste + 2][1].str(), "Tausch");
    std::vector<int> erwartet_elf = nach_liste;
    std::swap(erwartet_elf[6], erwartet_elf[7]);
    EXPECT_EQ(plaetze(elf[erste + 2][5], 0), erwartet_elf);
    // The drag on the formation board swapped the midfielders of slots 3 and 4.
    EXPECT_EQ(elf[erste + 3][1].str(), "Tausch");
    std::swap(erwartet_elf[3], erwartet_elf[4]);
    EXPECT_EQ(plaetze(elf[erste + 3][5], 0), erwartet_elf);
    // Formation 2, the eleven still the same.
    EXPECT_EQ(elf[erste + 4][1].str(), "Formation");
    EXPECT_EQ(elf[erste + 4][3].str(), "2");
    EXPECT_NE(elf[erste + 4][5].str().find("=" + std::to_string(ersatz) + "("), std::string::npos);

    // The tactics: the third value one step on (round after 9), the first switch turned.
    const auto taktik = alle(log, std::regex("Taktik: Verein (\\d+) Werte ([-\\d ]+)"));
    ASSERT_GE(taktik.size(), 4u) << log.substr(0, 3000);
    auto werte = [](const std::string& s) {
        std::vector<int> v;
        std::istringstream in(s);
        for (int w; in >> w;) v.push_back(w);
        return v;
    };
    const std::vector<int> t0 = werte(taktik[0][2]), t1 = werte(taktik[1][2]), t2 = werte(taktik[2][2]);
    ASSERT_EQ(t0.size(), 7u);
    EXPECT_EQ(taktik[0][1].str(), verein);
    std::vector<int> erwartet = t0;
    erwartet[2] = (t0[2] + 1) % 10;
    EXPECT_EQ(t1, erwartet);
    erwartet[0] = 1 - t0[0];
    EXPECT_EQ(t2, erwartet);
    // The role: the free kicks for the new first starter.
    EXPECT_NE(log.find("Taktik: Verein " + verein + " Rollen: " + std::to_string(ersatz) + "=1000"), std::string::npos)
        << log.substr(log.find("Rollen"), 200);

    // After another page, both pages show what the records kept.
    const std::smatch& zuletzt = elf.back();
    EXPECT_EQ(zuletzt[1].str(), "Oeffnen");
    EXPECT_EQ(zuletzt[3].str(), "2");
    EXPECT_EQ(plaetze(zuletzt[5], 0)[0], ersatz);
    EXPECT_EQ(werte(taktik.back()[2]), erwartet);
    EXPECT_EQ(log.find("Kein Base-Icon"), std::string::npos) << "every picture of the screens exists";
    EXPECT_EQ(log.find("fehlt"), std::string::npos);

    // Every step changed the picture.
    std::vector<std::string> bilder;
    for (const char* name : {"aufstellung", "ziehen", "getauscht", "ziehen_feld", "getauscht_feld", "formation",
                             "ziehen_brett", "getauscht_brett", "formation_2", "taktik", "taktik_gestellt", "anderswo",
                             "aufstellung_wieder", "taktik_wieder"}) {
        const fs::path p = spiel.bild(name);
        ASSERT_TRUE(fs::exists(p)) << name;
        bilder.push_back(Datei_Inhalt(p));
    }
    for (size_t i = 1; i < bilder.size(); ++i) EXPECT_NE(bilder[i], bilder[i - 1]) << i;
    // Kept beside the other sample frames for people to look at.
    const fs::path behalten = fs::path(TESSAROL_BINARY).parent_path() / "test-frames" / "mannschaft";
    fs::create_directories(behalten);
    for (const auto& e : fs::directory_iterator(spiel.ordner.dir / "capture"))
        fs::copy_file(e.path(), behalten / e.path().filename(), fs::copy_options::overwrite_existing);
}

} // namespace
