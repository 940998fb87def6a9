// The animation table: every row's phases, rates, ball contact and brake within range;
// the links, carried phases and fixed places as the rules give them; the goalkeeper's
// saves in their right and left versions with heights that join up; the gaits whose
// phase counts the gait changes rely on; and every animation the engine names.
#include "match/animation_tabelle.h"
#include "match/spielfeld.h"
#include "match/spielfeld_animation.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Spielfeld_Animation_Tabelle : ::testing::Test {
    void SetUp() override { Spielfeld_Init(); }
    void TearDown() override { Spielfeld_Beenden(); }
    static const Spielfeld_Animation& a(int n) { return Spielfeld_Animationen[n]; }
};

// "a -> b; c -> d" and "a: b-c; d: e" as the rules write them.
std::map<int, std::pair<int, int>> paare(const std::string& text, const char* trenner)
{
    std::map<int, std::pair<int, int>> m;
    std::stringstream s(text);
    std::string eintrag;
    while (std::getline(s, eintrag, ';')) {
        const size_t t = eintrag.find(trenner);
        const int von = std::stoi(eintrag.substr(0, t));
        std::string rest = eintrag.substr(t + std::strlen(trenner));
        const size_t strich = rest.find('-');
        const int a = std::stoi(rest.substr(0, strich));
        m[von] = {a, strich == std::string::npos ? a : std::stoi(rest.substr(strich + 1))};
    }
    return m;
}

TEST_F(Spielfeld_Animation_Tabelle, EveryRowIsWithinRange)
{
    for (int n = 0; n < ANIMATION_ANZAHL; ++n) {
        const Spielfeld_Animation& r = a(n);
        SCOPED_TRACE(testing::Message() << "row " << n << " " << r.name);
        EXPECT_EQ(r.nummer, n);
        EXPECT_GT(std::strlen(r.name), 0u);
        EXPECT_NE(ANIMATION_VORGABE[n].name, nullptr);
        EXPECT_GE(r.phasen, 0);
        EXPECT_LE(r.phasen, ANIMATION_MAX_PHASEN);
        EXPECT_EQ(Animation_Bilder(n), r.phasen + 1);
        EXPECT_TRUE(r.richtungen == 16 || r.richtungen == 1);
        EXPECT_GT(r.phasen_pro_sekunde, 0.0f);
        EXPECT_LE(r.phasen_pro_sekunde, 50.0f);
        EXPECT_GE(r.weg_pro_phase, 0);
        EXPECT_LE(r.merker_vorgabe, 1);
        EXPECT_GE(r.gangart, -1);
        EXPECT_LT(r.gangart, ANIMATION_GANGARTEN);
        EXPECT_GE(r.kontakt_phase, 0);
        EXPECT_LE(r.kontakt_phase, r.phasen);
        EXPECT_GE(r.brems_phase, 0);
        EXPECT_LE(r.brems_phase, r.phasen);
        EXPECT_EQ(r.brems_phase > 0, r.brems_teiler > 0.0f);
        EXPECT_GE(r.kontakthoehe, 0.0f);
        EXPECT_LE(r.kontakthoehe, 400.0f);
        EXPECT_GE(r.kontaktradius, 0.0f);
        EXPECT_LE(r.kontaktradius, 300.0f);
        // A ball action has its contact phase; a contact height without one would never count.
        if (r.kontakthoehe > 0.0f) { EXPECT_GT(r.kontakt_phase, 0); }
        EXPECT_FLOAT_EQ(r.ms_pro_phase, 1000.0f / r.phasen_pro_sekunde);
        EXPECT_FLOAT_EQ(r.nenn_tempo, static_cast<float>(r.weg_pro_phase) * r.phasen_pro_sekunde);
        EXPECT_EQ(r.sprite_satz, r.geladen ? Animation_Framesatz_Eintrag(n) : -1);
        // No frame set falls on a spectator set's entry.
        if (r.geladen) {
            EXPECT_TRUE(r.sprite_satz < ANIMATION_ZUSCHAUER_ERSTER ||
                        r.sprite_satz >= ANIMATION_ZUSCHAUER_ERSTER + ANIMATION_ZUSCHAUER_SAETZE);
            EXPECT_LT(r.sprite_satz, ANIMATION_FRAMESATZ_EINTRAEGE);
        }
        EXPECT_EQ(r.bilder, 1);
        EXPECT_EQ(r.eins, 1);
        EXPECT_GE(r.link_animation, -1);
        EXPECT_LT(r.link_animation, ANIMATION_ANZAHL);
        if (r.link_animation >= 0) {
            const Spielfeld_Animation& l = a(r.link_animation);
            // The linked figure is drawn at the same phase, so it has at least as many.
            EXPECT_GE(l.phasen, r.phasen);
            EXPECT_EQ(l.geladen, r.geladen);
        }
        for (int p = r.phasen + 1; p < ANIMATION_TRAGE_BYTES; ++p) {
            EXPECT_EQ(Spielfeld_Animation_Traegt_Ball(n, p), 0) << p;
        }
    }
    EXPECT_EQ(Animation_Bilder(-1), 0);
    EXPECT_EQ(Animation_Bilder(ANIMATION_ANZAHL), 0);
    EXPECT_EQ(Spielfeld_Animation_Zeile(ANIMATION_ANZAHL), nullptr);
}

// The rules' own lists, written here a second time from the rules: links, link
// objects, carried phases and fixed places.
TEST_F(Spielfeld_Animation_Tabelle, LinksCarriedPhasesAndFixedPlacesFollowTheRules)
{
    const auto links = paare("38 -> 151; 41 -> 161; 42 -> 159; 45 -> 162; 46 -> 175; 47 -> 167; 55 -> 212; "
                             "58 -> 157; 59 -> 214; 60 -> 235; 61 -> 219; 74 -> 135; 90 -> 221; 91 -> 220; "
                             "92 -> 231; 93 -> 227; 94 -> 228; 95 -> 229; 96 -> 230; 97 -> 234; 101 -> 234; "
                             "140 -> 141; 146 -> 158; 147 -> 159; 148 -> 162; 160 -> 161; 166 -> 167; 168 -> 169; "
                             "170 -> 171; 172 -> 173; 174 -> 175; 176 -> 177; 178 -> 179; 180 -> 181; 182 -> 183; "
                             "184 -> 185; 186 -> 187; 188 -> 189; 190 -> 191; 192 -> 193; 194 -> 195; 196 -> 197; "
                             "209 -> 210; 211 -> 212; 213 -> 214; 216 -> 217; 218 -> 219",
                             "->");
    const auto traegt = paare("38: 0; 41: 2-11; 42: 2-8; 45: 2-11; 46: 3-20; 47: 4-20; 50: 2-11; 55: 0-10; "
                              "58: 0-13; 59: 0-27; 60: 0-27; 61: 5-17; 74: 0-18; 140: 0-30; 146: 2-19; 147: 2-8; "
                              "148: 2-11; 160: 2-11; 166: 4-20; 168: 4-20; 170: 4-20; 172: 4-20; 174: 3-20; "
                              "176: 3-20; 178: 3-20; 180: 3-20; 182: 6-20; 184: 6-20; 186: 5-20; 188: 5-20; "
                              "190: 6-22; 192: 6-22; 194: 6-22; 196: 6-22; 209: 2-13; 211: 0-10; 213: 0-27; "
                              "216: 0-17; 218: 5-17",
                              ":");
    std::map<int, int> objekte;
    for (int n : {135, 141, 152, 157, 158, 159, 161, 162, 167, 169, 171, 173, 175, 177, 179, 181, 183,
                  185, 187, 189, 191, 193, 195, 197, 210, 212, 214, 217, 219, 234, 235})
        objekte[n] = 37;
    objekte[220] = 54;
    objekte[221] = 55;
    for (int n : {78, 80, 82, 222, 223, 224, 225, 226, 227, 228, 229, 230, 231}) objekte[n] = 56;
    for (int n = 0; n < ANIMATION_ANZAHL; ++n) {
        const auto l = links.find(n);
        EXPECT_EQ(a(n).link_animation, l == links.end() ? -1 : l->second.first) << n;
        const auto o = objekte.find(n);
        EXPECT_EQ(a(n).link_objekt, o == objekte.end() ? 0 : o->second) << n;
        const auto t = traegt.find(n);
        for (int p = 0; p < ANIMATION_TRAGE_BYTES; ++p) {
            const bool erwartet = t != traegt.end() && p >= t->second.first && p <= t->second.second;
            EXPECT_EQ(Spielfeld_Animation_Traegt_Ball(n, p), erwartet ? 1 : 0) << n << " phase " << p;
        }
    }
    struct Fix {
        int n;
        float x, y, z;
    };
    const Fix fix[] = {{13, 0, 0, 0},         {14, 10800, 0, 0},  {15, 0, 6806, 0},   {16, 10800, 6806, 0},
                       {17, 0, 3403, 300},    {18, -185, 2953, 0}, {19, 0, 3853, 0},  {20, 0, 2953, 0},
                       {21, 10800, 3403, 300}, {22, 11000, 3853, -10}, {23, 10800, 3853, 0}, {24, 10800, 2953, 0}};
    for (const Fix& f : fix)
        for (int n : {f.n, f.n < 17 ? f.n : f.n + 8}) {
            EXPECT_FLOAT_EQ(a(n).fix_x, f.x) << n;
            EXPECT_FLOAT_EQ(a(n).fix_y, f.y) << n;
            EXPECT_FLOAT_EQ(a(n).fix_z, f.z) << n;
        }
}

// The thirteen rows whose values the rules give.
TEST_F(Spielfeld_Animation_Tabelle, TheGivenRowsHaveTheirValues)
{
    struct Zeile {
        int n;
        const char* name;
        int gangart;
        float rate;
        int weg, phasen, merker;
        float hoehe, radius;
        int kontakt, brems;
        float teiler;
        int link;
    };
    const Zeile zeilen[] = {
        {0, "STEHEN 1", 0, 1, 0, -1, 0, 0, 0, 0, 0, 0, -1},
        {7, "GEHEN KOPF VORNE", 1, 18, 8, 19, -1, 0, 0, 0, 0, 0, -1},
        {8, "LAUFEN 1", 2, 18, 15, 17, -1, 0, 0, 0, 0, 0, -1},
        {9, "SPRINT", 3, 18, 40, 9, -1, 0, 0, 0, 0, 0, -1},
        {11, "BALL BODEN", -1, 10, 20, -1, -1, 0, 0, 0, 0, 0, -1},
        {33, "PASSEN Leicht", -1, 18, -1, -1, 1, 0, 0, -1, 0, 0, -1},
        {34, "SCHUSS PLAZIERT", -1, 40, -1, -1, 1, 0, 0, 6, 0, 0, -1},
        {35, "SCHUSS FEST", -1, 40, -1, -1, 1, 0, 0, 6, 0, 0, -1},
        {63, "GRAETSCHEN", -1, 24, -1, -1, 1, -1, -1, -1, 10, 2.5f, -1},
        {69, "HINFALLEN", -1, 25, -1, -1, -1, -1, -1, -1, 5, 100, -1},
        {74, "EINWURF", -1, 30, -1, -1, -1, -1, -1, 18, 0, 0, 135},
        {75, "FLUGKOPFBALL", -1, 35, -1, -1, -1, 190, 150, 7, 12, 8, -1},
        {88, "! SCHIEDRICHTER PFEIFT", -1, 13, -1, -1, -1, -1, -1, -1, -1, -1, -1},
        {140, "Dribbling", -1, 28, 20, -1, -1, -1, -1, -1, -1, -1, 141},
    };
    for (const Zeile& z : zeilen) {
        const Spielfeld_Animation& r = a(z.n);
        SCOPED_TRACE(z.n);
        EXPECT_STREQ(r.name, z.name);
        EXPECT_FLOAT_EQ(r.phasen_pro_sekunde, z.rate);
        if (z.gangart != -1 || z.n == 11) { EXPECT_EQ(r.gangart, z.gangart); }
        if (z.weg >= 0) { EXPECT_EQ(r.weg_pro_phase, z.weg); }
        if (z.phasen >= 0) { EXPECT_EQ(r.phasen, z.phasen); }
        if (z.merker >= 0) { EXPECT_EQ(r.merker_vorgabe, z.merker); }
        if (z.hoehe >= 0) { EXPECT_FLOAT_EQ(r.kontakthoehe, z.hoehe); }
        if (z.radius >= 0) { EXPECT_FLOAT_EQ(r.kontaktradius, z.radius); }
        if (z.kontakt >= 0) { EXPECT_EQ(r.kontakt_phase, z.kontakt); }
        if (z.brems >= 0) { EXPECT_EQ(r.brems_phase, z.brems); }
        if (z.teiler >= 0) { EXPECT_FLOAT_EQ(r.brems_teiler, z.teiler); }
        if (z.link != -1) { EXPECT_EQ(r.link_animation, z.link); }
    }
    // Names in the game's character set.
    EXPECT_STREQ(a(134).name, "Fallr\xFC"
                              "ckzieher");
    EXPECT_STREQ(a(144).name, "\xDC"
                              "berspringen");
    EXPECT_STREQ(a(235).name, "Torwart winken Ball Link Anim");
    // The idle pictures: only the first three standing rows are loaded.
    for (int n = 0; n < 7; ++n) { EXPECT_EQ(a(n).geladen, n < 3 ? 1 : 0) << n; }
}

// Every gait row has the phases the gait changes lead into, so a change of gait never
// starts a new gait past its last phase.
TEST_F(Spielfeld_Animation_Tabelle, GaitChangesStayInsideTheNewGait)
{
    std::map<int, std::vector<int>> klassen;
    for (int n = 0; n < ANIMATION_ANZAHL; ++n)
        if (a(n).gangart >= 0) klassen[a(n).gangart].push_back(n);
    for (int c = 1; c < ANIMATION_GANGARTEN; ++c) { ASSERT_FALSE(klassen[c].empty()) << c; }
    for (int von = 0; von < ANIMATION_GANGARTEN; ++von)
        for (int nach = 0; nach < ANIMATION_GANGARTEN; ++nach)
            for (int p = 0; p < 20; ++p)
                for (int n : klassen[nach]) {
                    EXPECT_LE(Spielfeld_Gangart_Wechsel(von, nach, p), a(n).phasen) << von << ">" << nach << " " << n;
                    EXPECT_LE(Spielfeld_Gangart_Startphase(nach), a(n).phasen);
                }
    // Rows of one moving gait share their phase count (referee, keeper and player gaits).
    for (int c = 1; c < ANIMATION_GANGARTEN; ++c)
        for (int n : klassen[c]) { EXPECT_EQ(a(n).phasen, a(klassen[c][0]).phasen) << c << " " << n; }
    EXPECT_EQ(Spielfeld_Gangart_Wechsel(2, 3, 8), 3);
    EXPECT_EQ(Spielfeld_Gangart_Wechsel(1, 3, 19), 0);
    EXPECT_EQ(Spielfeld_Gangart_Startphase(3), 2);
    EXPECT_EQ(Spielfeld_Gangart_Wechsel(7, 1, 0), 0);
    // The linesman's flag follows his gait phase by phase.
    const std::pair<int, int> fahnen[] = {{7, 222}, {8, 223}, {126, 224}, {127, 225}, {9, 226}};
    for (const auto& [gang, fahne] : fahnen) { EXPECT_EQ(a(fahne).phasen, a(gang).phasen) << fahne; }
    EXPECT_FLOAT_EQ(a(7).nenn_tempo, 144.0f);
    EXPECT_FLOAT_EQ(a(9).nenn_tempo, 720.0f);
    EXPECT_EQ(a(126).weg_pro_phase, 23);
    EXPECT_EQ(a(127).weg_pro_phase, 29);
}

// The goalkeeper's saves, in the order the save choice tries them, with the lowest
// ball height of each: heights join up from one row to the next, dives have a left
// version one row (parry) or two rows (catch) on with the same reach, a catch holds the
// ball from its contact phase, a parry reaches far enough to count as one.
TEST_F(Spielfeld_Animation_Tabelle, GoalkeeperSavesFitTheSaveChoice)
{
    struct Parade {
        int n, tiefste;
        bool sprung;
    };
    const Parade paraden[] = {{45, 90, false},  {42, -10, false}, {41, 220, false}, {36, 220, false},
                              {166, -10, true}, {170, 51, true},  {174, 121, true}, {178, 191, true},
                              {182, -10, true}, {186, 51, true},  {190, 121, true}, {194, 191, true},
                              {206, 200, true}, {198, -10, true}, {200, 21, true},  {202, 121, true},
                              {204, 211, true}};
    for (const Parade& p : paraden) {
        const Spielfeld_Animation& r = a(p.n);
        SCOPED_TRACE(p.n);
        EXPECT_GT(r.kontakt_phase, 0);
        EXPECT_GE(r.kontakthoehe, static_cast<float>(p.tiefste));
        EXPECT_EQ(r.merker_vorgabe, 1);
        EXPECT_EQ(r.kontaktradius > 1.0f, p.sprung);
        const bool fangen = r.link_animation >= 0;
        if (fangen) { EXPECT_EQ(Spielfeld_Animation_Traegt_Ball(p.n, r.kontakt_phase), 1); }
        if (fangen) { EXPECT_EQ(Spielfeld_Animation_Traegt_Ball(p.n, r.kontakt_phase - 1), 0); }
        if (!p.sprung) continue;
        if (!fangen) { EXPECT_GE(r.kontaktradius, 150.0f); }
        const Spielfeld_Animation& links = a(p.n + (fangen ? 2 : 1));
        EXPECT_FLOAT_EQ(links.kontakthoehe, r.kontakthoehe);
        EXPECT_FLOAT_EQ(links.kontaktradius, r.kontaktradius);
        EXPECT_EQ(links.kontakt_phase, r.kontakt_phase);
        EXPECT_EQ(links.phasen, r.phasen);
        EXPECT_EQ(links.link_animation, fangen ? p.n + 3 : -1);
    }
    // The height bands of each row of dives follow on without a gap.
    const std::pair<int, int> anschluss[] = {{166, 51}, {170, 121}, {174, 191}, {182, 51}, {186, 121},
                                             {190, 191}, {198, 21},  {200, 121}, {202, 211}};
    for (const auto& [n, naechste] : anschluss) {
        EXPECT_EQ(static_cast<int>(a(n).kontakthoehe) + 1, naechste) << n;
    }
    // The heading meets the ball at 310 cm; the other first-time contacts have their phase.
    EXPECT_FLOAT_EQ(a(ANIM_KOPFBALL).kontakthoehe, 310.0f);
    for (int n : {ANIM_FALLRUECKZIEHER, ANIM_KOPFBALL, ANIM_FLUGKOPFBALL, ANIM_VOLLEY}) {
        EXPECT_GT(a(n).kontakt_phase, 0) << n;
    }
    // Throws and punts let go of the ball in the phase after they stop carrying it.
    for (int n : {ANIM_TW_ABSCHLAG, ANIM_TW_ABWURF})
        EXPECT_EQ(Spielfeld_Animation_Traegt_Ball(n, a(n).kontakt_phase - 1), 1) << n;
}

// Every animation the engine names is there and drawn.
TEST_F(Spielfeld_Animation_Tabelle, EveryAnimationTheEngineNamesExists)
{
    const int genannt[] = {
        ANIM_STEHEN, ANIM_GEHEN, ANIM_LAUFEN_1, ANIM_SPRINT, ANIM_BALL, ANIM_ECKFAHNE, ANIM_ECKFAHNE + 3,
        ANIM_PASS, ANIM_SCHUSS_PLAZIERT, ANIM_SCHUSS_FEST, ANIM_TW_FAUST, ANIM_TW_STEHEN, ANIM_TW_GEHEN,
        ANIM_TW_FANGEN_OBEN, ANIM_TW_AUFNEHMEN, ANIM_TW_GESPANNT, ANIM_TW_SPRINT, ANIM_TW_FANGEN_STEHEND,
        ANIM_TW_PASS, ANIM_TW_SCHUSS_PLAZIERT, ANIM_TW_ABSCHLAG, ANIM_TW_SCHUSS_FEST, ANIM_TW_KLEINE_SCHRITTE,
        ANIM_TW_ABWURF, ANIM_TW_AUFTICKEN, ANIM_GRAETSCHE, ANIM_KOPFBALL, ANIM_JUBEL, ANIM_AUFSTEHEN,
        ANIM_HINFALLEN, ANIM_WAELZEN, ANIM_BRUSTANNAHME, ANIM_FUSSANNAHME, ANIM_EINWURF, ANIM_FLUGKOPFBALL,
        ANIM_DRIBBLING_1, ANIM_SCHIRI_WEITER, ANIM_PFIFF, ANIM_GELB, ANIM_ROT, ANIM_FAHNE_HOCH, ANIM_BEAMEN,
        ANIM_ERSATZ_SITZT, ANIM_TRAINER_SITZT, ANIM_TW_BEAMEN, ANIM_TW_SITZT, ANIM_AUFWAERMEN, ANIM_AUFWAERMEN + 2,
        ANIM_STEHEN_MAUER, ANIM_STEHEN_MUEDE, ANIM_LAUFEN_2, ANIM_LAUFEN_3, ANIM_VOLLEY, ANIM_LAUFEN_STOP,
        ANIM_FALLRUECKZIEHER, ANIM_FOUL_AUFSTEHEN, ANIM_FOUL_HINFALLEN, ANIM_FOUL_WAELZEN, ANIM_DRIBBLING,
        ANIM_AUSKICKEN, ANIM_UEBERSPRINGEN, ANIM_STOLPERN,
        // celebrations, bench and saves the rules name by number
        103, 105, 106, 107, 119, 121, 122, 123, 128, 129, 130, 132, 133, 148, 160, 163, 164, 165,
        206, 207, 208, 209, 211, 213, 216, 218, 220, 221};
    for (int n : genannt) {
        ASSERT_NE(Spielfeld_Animation_Zeile(n), nullptr) << n;
        EXPECT_EQ(a(n).geladen, 1) << n;
        if (a(n).link_animation >= 0) { EXPECT_EQ(a(a(n).link_animation).geladen, 1) << n; }
    }
    // The gaits by speed and the keeper's gaits are gaits.
    for (int n : {ANIM_GEHEN, ANIM_LAUFEN_1, ANIM_LAUFEN_2, ANIM_LAUFEN_3, ANIM_SPRINT, ANIM_TW_GEHEN, ANIM_TW_SPRINT})
        EXPECT_GT(a(n).gangart, 0) << n;
    EXPECT_EQ(a(ANIM_TW_STEHEN).gangart, 0);
    // Goal parts are placed, never drawn as figures; corner flags face nowhere.
    for (int i = 0; i < 16; ++i) { EXPECT_EQ(a(ANIM_TORNETZ + i).geladen, 0) << i; }
    for (int i = 0; i < 4; ++i) { EXPECT_EQ(a(ANIM_ECKFAHNE + i).richtungen, 1) << i; }
}

} // namespace
