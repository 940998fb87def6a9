// The calendar through the play command's game: twenty presses of the continue button
// on a null display with a virtual clock. The days without a match of the manager's club
// pass by themselves; each press ends the turn of one of the club's match days, and the
// run stops at every one of them. On the first match day the manager switches on the
// automatic line-up, as a player who only presses on would: otherwise a starter lost to
// a card or an injury leaves fewer than eleven, and the continue button asks first.
#include "spiel_skript.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Twenty presses, a hundred frames apart: a day passes in a frame, so the longest stretch
// without a match (the winter break) is over long before the next press. Before each press
// up to three news of the day are answered: a question with "Ja" (at a spot of the line-up
// page between its buttons, so the click does nothing when no question is open), a message
// with a right click.
std::string skript()
{
    std::string s = "# the automatic line-up, twenty presses of the continue button, then quit\n5 capture tag1\n"
                    "50 move 97 450\n54 click left\n60 capture automatik\n";
    for (int f = 100; f <= 2000; f += 100) {
        s += std::to_string(f - 20) + " move 110 427\n";
        // Up to three news of the day, one dialog after the other.
        for (int k = 19; k > 4; k -= 5)
            s += std::to_string(f - k) + " click left\n" + std::to_string(f - k + 3) + " click right\n";
        s += std::to_string(f - 2) + " move 745 582\n" + std::to_string(f) + " click left\n";
    }
    return s + "2090 capture tag20\n2095 quit\n";
}

TEST(Kalender_E2E, EachPressOfContinueEndsOneMatchDayOfTheClub)
{
    const Spiel_Skript lauf{"tessarol_kalender"};
    EXPECT_EQ(lauf.laufen(skript().c_str(), 3000), 0);

    // The log in order: each new day, the club's match of the day, each press.
    struct Tag {
        std::string datum;
        std::string spiel; // the club's match, empty when it has none
        int druecke = 0;
    };
    std::vector<Tag> tage;
    std::istringstream log(lauf.log());
    int vor_dem_ersten_tag = 0;
    for (std::string z; std::getline(log, z);) {
        if (z.rfind("JEDEN TAG", 0) == 0) tage.push_back({z.substr(10, z.find_last_not_of(" \r") - 9), "", 0});
        if (z.rfind("SPIELTAG", 0) == 0 && !tage.empty()) tage.back().spiel = z;
        if (z.find(": Knopf 1 745 582") != std::string::npos) (tage.empty() ? vor_dem_ersten_tag : tage.back().druecke)++;
    }
    // The days follow one another from 4 July 2009, a Saturday.
    ASSERT_GT(tage.size(), 40u);
    EXPECT_EQ(tage.front().datum, "Samstag, 4.7.2009");
    EXPECT_EQ(tage[1].datum, "Sonntag, 5.7.2009");
    // Every press ends a match day of the club, and the run stops on each of them until
    // the press comes: no day with a match of the club passes without one, no other day
    // takes one.
    EXPECT_EQ(vor_dem_ersten_tag, 0);
    int druecke = 0, spieltage = 0;
    for (size_t i = 0; i + 1 < tage.size(); ++i) {
        const bool spiel = tage[i].spiel.find("Drachloh") != std::string::npos;
        EXPECT_EQ(tage[i].druecke, spiel ? 1 : 0) << tage[i].datum << " " << tage[i].spiel;
        druecke += tage[i].druecke;
        spieltage += spiel;
    }
    EXPECT_EQ(druecke, 20);
    EXPECT_EQ(spieltage, 20);
    // The first is the super cup at the end of July, then the league starts in August.
    const auto erster = std::find_if(tage.begin(), tage.end(), [](const Tag& t) { return !t.spiel.empty(); });
    ASSERT_NE(erster, tage.end());
    EXPECT_NE(erster->spiel.find("Supercup"), std::string::npos) << erster->spiel;
    EXPECT_NE(erster->datum.find(".7.2009"), std::string::npos) << erster->datum;
    const std::string alles = lauf.log();
    const size_t automatik = alles.find("Aufstellung Automatik: ");
    ASSERT_NE(automatik, std::string::npos);
    EXPECT_NE(alles.substr(automatik, alles.find('\n', automatik) - automatik).find(" Automatik 1 "), std::string::npos);
    EXPECT_NE(alles.find("SPIELTAG Erste Liga: "), std::string::npos);
    EXPECT_EQ(alles.find("kein Verein"), std::string::npos);
    EXPECT_EQ(alles.find("fehlt"), std::string::npos);
    EXPECT_EQ(alles.find("Keine Termine"), std::string::npos);

    // The bank settles each of the club's matches: salaries and the stadium's running costs
    // go out, and the sponsors a new game gives the club pay from the first match on.
    std::vector<std::string> abrechnungen;
    std::istringstream zeilen(alles);
    for (std::string z; std::getline(zeilen, z);)
        if (z.rfind("Bank: Verein 40 nach Spiel ", 0) == 0) abrechnungen.push_back(z);
    ASSERT_EQ(abrechnungen.size(), 20u);
    for (const std::string& z : abrechnungen) {
        EXPECT_NE(z.find(" 26:-"), std::string::npos) << z;
        EXPECT_NE(z.find(" 16:-"), std::string::npos) << z;
    }
    EXPECT_NE(abrechnungen.front().find(" 4:"), std::string::npos) << abrechnungen.front();
    // Twenty matches of the champion cost it a few million of its five at most, not tens of millions.
    const size_t konto = abrechnungen.back().find("Konto ");
    ASSERT_NE(konto, std::string::npos);
    EXPECT_GT(std::stoll(abrechnungen.back().substr(konto + 6)), -10000000LL) << abrechnungen.back();

    // The shell at both ends, the header with the club and its next opponent.
    for (const char* name : {"tag1", "automatik", "tag20"}) EXPECT_GT(Datei_Inhalt(lauf.bild(name)).size(), 1000u) << name;
}

} // namespace
