// A shown match through the play command's game: on the first match day the manager
// plays his match in the match view, pauses it, opens the substitution and tactics
// windows from the control bar, raises the effort twice, brings the first bench player
// on for the first player of the list, drags a defender's shirt on the small pitch up
// to the forwards, and lets the match go on, holding the fast button: the substitute
// comes on at the next stoppage.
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
                           "# the match paused, so that nothing it does comes between the clicks\n"
                           "100 move 194 582\n104 down left\n108 up left\n"
                           "# the substitution button of the control bar\n"
                           "120 move 460 582\n124 down left\n128 up left\n"
                           "136 capture fenster\n"
                           "# the tactics button, then the effort up twice\n"
                           "140 move 525 582\n144 down left\n148 up left\n"
                           "160 move 531 497\n164 down left\n168 up left\n"
                           "176 down left\n180 up left\n"
                           "186 capture taktik\n"
                           "# the first bench player, then the first player on the pitch\n"
                           "190 move 450 382\n194 down left\n198 up left\n"
                           "206 move 450 174\n210 down left\n214 up left\n"
                           "220 capture vorgemerkt\n"
                           "# a defender's shirt dragged to the front\n"
                           "230 move 200 307\n234 down left\n238 move 200 280\n242 move 200 230\n"
                           "246 move 200 180\n254 up left\n"
                           "260 capture gezogen\n"
                           "# the match goes on, in real time, then fast while the fast button is held\n"
                           "270 move 194 582\n274 down left\n278 up left\n"
                           "290 move 770 582\n294 down left\n700 up left\n"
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
    EXPECT_EQ(minute_vorgemerkt, minute_offen) << "queued while the match was paused";
    EXPECT_NE(rein, raus);
    EXPECT_GE(raus, 0) << "a player goes off for him";
    EXPECT_EQ(rein / 17, raus / 17) << "both of the manager's side";

    // The engine brings him on later, at a stoppage, not at the click.
    const auto ein = alle("EINSETZEN IM SPIEL: Spieler " + std::to_string(rein) + " eingewechselt");
    ASSERT_EQ(ein.size(), 1u);
    int minute_ein = -1;
    ASSERT_EQ(std::sscanf(ein[0].text.c_str(), "EINSETZEN IM SPIEL: Spieler %*d eingewechselt, Minute %d", &minute_ein), 1);
    EXPECT_GT(ein[0].nr, vorgemerkt[0].nr);
    EXPECT_GT(minute_ein, minute_vorgemerkt) << "on after the pause, at a stoppage";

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
