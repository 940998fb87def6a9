// A shown match through the play command's game: on the first match day the manager
// plays his match in the match view, opens the substitution window from the control
// bar, brings the first bench player on for the first player of the list (he comes on
// at the next stoppage), then opens the tactics window and raises the effort twice, and
// drags a defender's shirt on the small pitch up to the forwards.
#include "spiel_skript.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The list window stands at (350, 120): pitch row i at y 166 + 17 i, bench row j at
// y 374 + 17 j; the effort's up arrow of the tactics window at (522, 489); on the small
// pitch at (150, 120) a defender's shirt at (200, 307).
const char* const SKRIPT = "# the automatic line-up, then the match day\n"
                           "50 move 97 450\n54 click left\n60 move 745 582\n64 click left\n"
                           "# the substitution button of the control bar\n"
                           "100 move 460 582\n110 down left\n114 up left\n"
                           "130 capture fenster\n"
                           "# the first bench player, then the first player on the pitch\n"
                           "140 move 450 382\n144 down left\n148 up left\n"
                           "160 move 450 174\n164 down left\n168 up left\n"
                           "180 capture vorgemerkt\n"
                           "# the tactics button, then the effort up twice\n"
                           "190 move 525 582\n194 down left\n198 up left\n"
                           "210 move 531 497\n214 down left\n218 up left\n"
                           "230 down left\n234 up left\n"
                           "240 capture taktik\n"
                           "# a defender's shirt dragged to the front\n"
                           "250 move 200 307\n254 down left\n258 move 200 280\n262 move 200 230\n"
                           "266 move 200 180\n274 up left\n"
                           "280 capture gezogen\n"
                           "900 quit\n";

struct Zeile {
    std::string text;
    size_t nr;
};

TEST(Einsetzen_Im_Spiel_E2E, ASubstitutionQueuedInTheWindowIsMadeAtTheNextStoppage)
{
    Spiel_Skript lauf{"tessarol_einsetzen_im_spiel"};
    lauf.umgebung = "TESSAROL_ANKUENDIGUNGEN=0 TESSAROL_SCHNELLSIMULATION=0 ";
    ASSERT_EQ(lauf.laufen(SKRIPT, 1000), 0);

    std::vector<std::string> log;
    std::istringstream in(lauf.log());
    for (std::string z; std::getline(in, z);) log.push_back(z);
    // The lines that begin with the text, in order.
    auto alle = [&](const std::string& anfang) {
        std::vector<Zeile> r;
        for (size_t i = 0; i < log.size(); ++i)
            if (log[i].rfind(anfang, 0) == 0) r.push_back({log[i], i});
        return r;
    };

    const auto offen = alle("EINSETZEN IM SPIEL: offen fuer Verein ");
    ASSERT_EQ(offen.size(), 1u) << "the window opens once";
    int verein = -1, minute_offen = -1;
    ASSERT_EQ(std::sscanf(offen[0].text.c_str(), "EINSETZEN IM SPIEL: offen fuer Verein %d, Minute %d", &verein,
                          &minute_offen),
              2);
    EXPECT_GE(verein, 0);
    EXPECT_GE(minute_offen, 1);

    const auto vorgemerkt = alle("EINSETZEN IM SPIEL: Wechsel vorgemerkt");
    ASSERT_EQ(vorgemerkt.size(), 1u);
    int rein = -1, raus = -1, minute_vorgemerkt = -1;
    ASSERT_EQ(std::sscanf(vorgemerkt[0].text.c_str(), "EINSETZEN IM SPIEL: Wechsel vorgemerkt, rein %d raus %d, Minute %d",
                          &rein, &raus, &minute_vorgemerkt),
              3);
    EXPECT_GT(vorgemerkt[0].nr, offen[0].nr);
    EXPECT_NE(rein, raus);
    EXPECT_GE(raus, 0) << "a player goes off for him";
    EXPECT_EQ(rein / 17, raus / 17) << "both of the manager's side";

    // The engine brings him on later, at a stoppage, not at the click.
    const auto ein = alle("EINSETZEN IM SPIEL: Spieler " + std::to_string(rein) + " eingewechselt");
    ASSERT_EQ(ein.size(), 1u);
    int minute_ein = -1;
    ASSERT_EQ(std::sscanf(ein[0].text.c_str(), "EINSETZEN IM SPIEL: Spieler %*d eingewechselt, Minute %d", &minute_ein), 1);
    EXPECT_GT(ein[0].nr, vorgemerkt[0].nr);
    EXPECT_GE(minute_ein, minute_vorgemerkt);

    // Two presses on the effort's up arrow: the record's effort rises by five each.
    const auto taktik = alle("TAKTIK IM SPIEL: Knopf 2617");
    ASSERT_EQ(taktik.size(), 2u);
    int einsatz[2] = {-1, -1};
    for (int i = 0; i < 2; ++i)
        ASSERT_EQ(std::sscanf(taktik[i].text.c_str(), "TAKTIK IM SPIEL: Knopf 2617, Einsatz %d", &einsatz[i]), 1);
    EXPECT_EQ(einsatz[1], einsatz[0] + 5);
    EXPECT_LE(einsatz[1], 100);

    // The dragged player now stands out of his line: his stars lose the deduction.
    const auto gezogen = alle("EINSETZEN IM SPIEL: Spieler ");
    int gezogener = -1, abzug = -1;
    for (const Zeile& z : gezogen) {
        int k = -1, a = -1;
        if (std::sscanf(z.text.c_str(), "EINSETZEN IM SPIEL: Spieler %d gezogen nach %*d %*d, Abzug %d", &k, &a) == 2) {
            gezogener = k;
            abzug = a;
            break;
        }
    }
    ASSERT_GE(gezogener, 0) << "a shirt was dragged";
    EXPECT_EQ(gezogener / 17, rein / 17) << "a player of the manager's side";
    EXPECT_GT(abzug, 0);

    for (const char* b : {"fenster", "vorgemerkt", "taktik", "gezogen"}) EXPECT_TRUE(std::filesystem::exists(lauf.bild(b))) << b;
    std::printf("club %d: entry %d for %d queued in minute %d, on in minute %d; effort %d -> %d; entry %d dragged, "
                "deduction %d\n",
                verein, rein, raus, minute_vorgemerkt, minute_ein, einsatz[0], einsatz[1], gezogener, abzug);
}

} // namespace
