// A player's match strength and skills from his club data, special attributes, the
// difficulty and the weather; the side-wide counts of special attributes.
#include "club/attribut.h"
#include "club/global.h"
#include "club/manager.h"
#include "club/spieler.h"
#include "club/team.h"
#include "match/einsetzen_abzug.h"
#include "match/ki_routinen.h"
#include "match/spielfeld_staerke.h"
#include "match_welt.h"
#include "platform/w32_memory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct Staerke : Match_Welt {
    static constexpr int HEIM = 1, GAST = 2;
    Spielfeld_Daten* d = nullptr;
    int handle = -1;
    int k = -1; // a field player of the home side who stands in his own band
    int sp = -1;
    int schwierigkeit = 0;

    void SetUp() override
    {
        Match_Welt::SetUp();
        schwierigkeit = Spiel_Schwierigkeit;
        handle = spiel(HEIM, GAST);
        ASSERT_TRUE(Spielfeld_Erzeugen(handle, 0, 0, 20000, HEIM, 1));
        d = Spielfeld_Suchen(handle);
        ASSERT_NE(d, nullptr);
        d->minute = 0;
        for (auto& w : d->spezialwert) w[0] = w[1] = 0;
        for (int c = 1; c < SPIELFELD_SEITE && k < 0; ++c) {
            const Spielfeld_Spieler& e = d->spieler[c];
            if (e.status != SF_STATUS_FELD || d->objekt[c].torwart) continue;
            if (Einsetzen_Im_Spiel_Positions_Abzug(d, HEIM, e.spieler, Spielfeld_Get_Zone_X(d, c),
                                                   e.aktionszone[2]) == 0)
                k = c;
        }
        ASSERT_GE(k, 0);
        sp = d->spieler[k].spieler;
        werte(12, 500, 3, 0);
    }
    void TearDown() override
    {
        Spiel_Schwierigkeit = schwierigkeit;
        Match_Welt::TearDown();
    }

    // Half stars with no deduction for his grid row, form, morale, match series; no attributes.
    void werte(int halbsterne, int form, int moral, int serie)
    {
        Spieler_Struktur_Array[sp].staerke = static_cast<int16_t>(halbsterne * 1000);
        const int reihe_nach_art[4] = {0, 2, 5, 9};
        Spieler_Wert(SP_RASTER_ZEILE, sp, reihe_nach_art[Spieler_Wert(SP_ART, sp, 0, READ) & 3], WRITE);
        ASSERT_EQ(Spieler_Wert(SP_HALBSTERN_STAERKE_MIT_ABZUG, sp, 0, READ), halbsterne);
        Spieler_Wert(SP_FORM, sp, form, WRITE);
        Spieler_Wert(SP_MORAL, sp, moral, WRITE);
        Spieler_Wert(SP_EINSATZSERIE, sp, serie, WRITE);
        for (int a = 0; a <= 52; ++a) Spieler_Wert(a, sp, 0, WRITE);
    }
    void attribut(int a, bool an = true)
    {
        Spieler_Wert(a, sp, an ? Attribut_Definition[a].noetige_punkte + 1 : 0, WRITE);
        ASSERT_EQ(Attribute_Attribut_Aktief(sp, a), an ? 1 : 0) << a;
    }
    const Spielfeld_Spieler& rechnen()
    {
        EXPECT_EQ(Spielfeld_Get_Spielerstaerke(d, HEIM, k), 1);
        return d->spieler[k];
    }
    void mit_manager()
    {
        Team_Manager[HEIM] = static_cast<Manager_Struktur*>(W32_Memory_H_Alloc_Fill(33848, nullptr, 0));
        ASSERT_TRUE(Team_Hat_Manager(HEIM));
    }
};

// Integer steps in the order of the rules: x 999 / 12, x 110 %, then 60 % of it, 10 % form,
// 15 % series and 15 % morale, capped at 1300. The skill that follows the match series is
// his series on a scale of 1000, and nothing below 500 or under his endurance below 800.
TEST_F(Staerke, StrengthFromHalfStarsFormMoraleAndSeries)
{
    struct Fall {
        int halbsterne, form, moral, serie, staerke, serien_faehigkeit;
    };
    const Fall faelle[] = {
        {12, 500, 3, 0, 1098, 0},   {12, 0, 0, 9, 741, 1000}, {12, 999, 6, 6, 1180, 0},
        {8, 250, 2, 5, 676, 0},     {14, 999, 6, 0, 1300, 0}, {4, 400, 1, 7, 297, 777},
    };
    for (const Fall& f : faelle) {
        werte(f.halbsterne, f.form, f.moral, f.serie);
        const Spielfeld_Spieler& e = rechnen();
        EXPECT_EQ(e.staerke, f.staerke) << f.halbsterne << " " << f.form << " " << f.moral << " " << f.serie;
        // Without attributes every skill but the first and the series is the strength.
        for (int i = 1; i < 37; ++i)
            if (i != 27) {
                EXPECT_EQ(e.faehigkeit[i], f.staerke) << "skill " << i;
            }
        EXPECT_EQ(e.faehigkeit[27], f.serien_faehigkeit);
        EXPECT_EQ(e.ausdauer_stufe, 0);
        EXPECT_EQ(d->objekt[k].glaett_min, 4);
        for (uint8_t flag : e.sonder) EXPECT_EQ(flag, 0);
    }
}

// An active attribute adds 30 % of the strength (at least 150) to the skills it feeds;
// some add more, and some set the entry's flags, his endurance and his turning.
TEST_F(Staerke, SpecialAttributesRaiseTheirSkillsAndSetFlags)
{
    werte(8, 250, 2, 5); // strength 676
    const int s = 676;
    struct Fall {
        std::vector<int> attribute;
        int faehigkeit, wert;
    };
    const Fall faelle[] = {
        {{5}, 1, s + 202},                    // 30 %
        {{37}, 1, s + 338},                   // 50 % for attribute 37
        {{5, 37}, 1, s + 202 + 338},
        {{1}, 4, s + 202},
        {{37}, 4, s + 150},                   // 10 % = 67, at least 150 in total
        {{38}, 8, s + 338},
        {{36}, 9, s + 338},
        {{35}, 21, s + 338},
        {{17, 33, 34}, 15, s + 202 + 135 + 270},
        {{33}, 18, s + 135},
        {{16, 33}, 18, s + 202 + 135},
        {{11}, 2, s},                         // endurance adds nothing to the skill
        {{47}, 22, s + 202},
    };
    for (const Fall& f : faelle) {
        werte(8, 250, 2, 5);
        for (int a : f.attribute) attribut(a);
        EXPECT_EQ(rechnen().faehigkeit[f.faehigkeit], f.wert) << "skill " << f.faehigkeit << " first " << f.attribute[0];
    }
    // A weak player still gets 150, and 200 with attribute 37's extra.
    werte(2, 250, 2, 5);
    attribut(5);
    attribut(37);
    const Spielfeld_Spieler& schwach = rechnen();
    EXPECT_EQ(schwach.faehigkeit[1], std::max(schwach.staerke + 150 + schwach.staerke / 2, schwach.staerke + 200));

    werte(8, 250, 2, 5);
    attribut(11);
    attribut(30);
    attribut(38);
    attribut(43);
    attribut(46);
    const Spielfeld_Spieler& e = rechnen();
    EXPECT_EQ(e.ausdauer_stufe, 3);
    EXPECT_EQ(d->objekt[k].glaett_min, 1);
    const uint8_t flags[12] = {0, 0, 1, 0, 0, 0, 1, 0, 0, 1, 0, 1};
    for (int i = 0; i < 12; ++i) EXPECT_EQ(e.sonder[i], flags[i]) << i;

    // The full-strength attribute puts skill 0 at 1300 whatever his strength, and sets
    // the flags of the three it contains.
    werte(8, 250, 2, 5);
    const int ohne = rechnen().faehigkeit[0];
    attribut(39);
    const Spielfeld_Spieler& voll = rechnen();
    EXPECT_GT(voll.faehigkeit[0], ohne);
    EXPECT_NEAR(voll.faehigkeit[0], std::min(1300, ohne * 1300 / s), 3);
    for (int i : {0, 1, 2, 4}) EXPECT_EQ(voll.sonder[i], 1) << i;

    // An attribute counts from one point above its threshold on, whichever of the 53 it is.
    struct Schwelle {
        int attribut, faehigkeit;
    };
    const Schwelle schwellen[] = {{0, 5}, {5, 1}, {31, 21}, {47, 22}, {51, 25}};
    for (const Schwelle& f : schwellen)
        for (int ueber : {0, 1}) {
            werte(8, 250, 2, 5);
            Spieler_Wert(f.attribut, sp, Attribut_Definition[f.attribut].noetige_punkte + ueber, WRITE);
            EXPECT_EQ(rechnen().faehigkeit[f.faehigkeit], ueber ? s + 202 : s)
                << "attribute " << f.attribut << (ueber ? " above" : " at") << " its threshold";
        }
    // The flags of the attributes past the first 32.
    werte(8, 250, 2, 5);
    Spieler_Wert(46, sp, Attribut_Definition[46].noetige_punkte, WRITE);
    Spieler_Wert(44, sp, Attribut_Definition[44].noetige_punkte + 1, WRITE);
    const Spielfeld_Spieler& oben = rechnen();
    EXPECT_EQ(oben.sonder[11], 0);
    EXPECT_EQ(oben.sonder[10], 1);
}

// Skill 0 is the strength less the home and away shares; the side's playmakers and box
// defenders scale it for a player in their area, weak nerves lower it for everybody.
TEST_F(Staerke, SideCountsScaleTheFirstSkill)
{
    werte(8, 250, 2, 5);
    const int grund = rechnen().faehigkeit[0];
    ASSERT_GT(grund, 100);
    d->spezialwert[2][0] = 2; // 70 %
    const int nerven = rechnen().faehigkeit[0];
    EXPECT_NEAR(nerven, grund * 70 / 100, 2);
    d->spezialwert[2][0] = 0;

    // In the opponents' half the playmakers count: 3 of them make 30 %.
    Spielfeld_Spieler& e = d->spieler[k];
    e.laufzone[0] = 5000;
    e.laufzone[1] = 6000;
    e.laufzone[2] = 3000;
    e.laufzone[3] = 3600;
    d->spezialwert[0][0] = 3;
    EXPECT_NEAR(rechnen().faehigkeit[0], grund * 30 / 100, 2);
    d->spezialwert[0][0] = 0;
    // In his own box the box defenders count.
    e.laufzone[0] = 1000;
    e.laufzone[1] = 2000;
    d->spezialwert[1][0] = 2;
    EXPECT_NEAR(rechnen().faehigkeit[0], grund * 20 / 100, 2);
    // Outside it they do not.
    e.laufzone[0] = 3000;
    e.laufzone[1] = 3400;
    EXPECT_EQ(rechnen().faehigkeit[0], grund);
}

// Heat caps the endurance skills, frost the ground skills; the difficulty changes only a
// managed club's players, and never the series skill.
TEST_F(Staerke, WeatherAndDifficulty)
{
    werte(12, 500, 3, 9); // strength 933, series skill 1000
    gespeichert(handle).temperatur = 30;
    const Spielfeld_Spieler& heiss = rechnen();
    EXPECT_EQ(heiss.faehigkeit[2], 800);
    EXPECT_EQ(heiss.faehigkeit[3], 800);
    EXPECT_EQ(heiss.faehigkeit[4], 933);
    gespeichert(handle).temperatur = -3;
    const Spielfeld_Spieler& kalt = rechnen();
    for (int i : {4, 5, 8}) EXPECT_EQ(kalt.faehigkeit[i], 800) << i;
    EXPECT_EQ(kalt.faehigkeit[2], 933);
    gespeichert(handle).temperatur = 28;
    EXPECT_EQ(rechnen().faehigkeit[2], 933);

    werte(8, 250, 2, 9); // strength 566
    struct Fall {
        int schwierigkeit, wert;
    };
    const Fall faelle[] = {{0, 566 * 114 / 100}, {1, 566}, {2, 566}, {3, 566 * 80 / 100}, {4, 566 * 40 / 100}};
    for (const Fall& f : faelle) {
        Spiel_Schwierigkeit = f.schwierigkeit;
        EXPECT_EQ(rechnen().faehigkeit[5], 566) << "computer club, level " << f.schwierigkeit;
    }
    mit_manager();
    for (const Fall& f : faelle) {
        Spiel_Schwierigkeit = f.schwierigkeit;
        const Spielfeld_Spieler& e = rechnen();
        EXPECT_EQ(e.staerke, 566);
        EXPECT_EQ(e.faehigkeit[5], f.wert) << "level " << f.schwierigkeit;
        EXPECT_EQ(e.faehigkeit[27], 1000) << "level " << f.schwierigkeit;
    }
}

// Attribute 42 breaks down one computation in six to 40 %, otherwise every player gets 110 %.
TEST_F(Staerke, NervesFailOneTimeInSix)
{
    werte(12, 500, 3, 0);
    attribut(42);
    int tief = 0, hoch = 0;
    for (int i = 0; i < 120; ++i) {
        const int s = rechnen().staerke;
        if (s == 399) ++tief;          // 999 x 40 %
        else if (s == 1098) ++hoch;    // 999 x 110 %
    }
    EXPECT_EQ(tief + hoch, 120);
    EXPECT_GT(tief, 5);
    EXPECT_LT(tief, 45);
}

// A computation during the match (a zone moved, a tactic changed) leaves stamina and
// tiredness as the match made them, at any second of the minute.
TEST_F(Staerke, ComputedDuringTheMatchKeepsStamina)
{
    werte(12, 500, 3, 9); // endurance skill 933, series skill 1000
    d->minute = 30;
    for (int sekunde : {12, 0}) {
        d->sekunde = static_cast<int16_t>(sekunde);
        d->spieler[k].kondition = 1234;
        d->spieler[k].ermuedung = 321;
        const Spielfeld_Spieler& e = rechnen();
        EXPECT_EQ(e.kondition, 1234) << "second " << sekunde;
        EXPECT_EQ(e.ermuedung, 321) << "second " << sekunde;
        d->spieler[0].kondition = 4321;
        const Spielfeld_Spieler& tw = (Spielfeld_Get_Spielerstaerke(d, HEIM, 0), d->spieler[0]);
        ASSERT_TRUE(d->objekt[0].torwart);
        EXPECT_EQ(tw.kondition, 4321) << "second " << sekunde;
        // His saving skills follow his keeping one.
        EXPECT_EQ(tw.faehigkeit[7], tw.faehigkeit[24]);
        EXPECT_EQ(tw.faehigkeit[3], tw.faehigkeit[24]);
    }
}

TEST_F(Staerke, BadEntriesAreRefused)
{
    Meldungen meldungen;
    const Spielfeld_Spieler vorher = d->spieler[k];
    EXPECT_EQ(Spielfeld_Get_Spielerstaerke(d, HEIM, SPIELFELD_SPIELER), 0);
    EXPECT_EQ(Spielfeld_Get_Spielerstaerke(d, HEIM, -1), 0);
    EXPECT_EQ(Spielfeld_Get_Spielerstaerke(nullptr, HEIM, 3), 0);
    EXPECT_EQ(Meldungen::gezaehlt("Spielfeld_Get_Spielerstaerke 34"), 1);
    EXPECT_EQ(Meldungen::gezaehlt("Spielfeld_Get_Spielerstaerke -1"), 1);
    EXPECT_EQ(std::memcmp(&vorher, &d->spieler[k], sizeof vorher), 0);

    // An entry whose player is gone still gets a strength from empty values, and every
    // value asked of him is reported on its own, in the log as it always was.
    const int weg = Spieler_Anzahl + 5;
    const std::string fehler = "spnr = " + std::to_string(weg) + " ";
    d->spieler[k].spieler = weg;
    EXPECT_EQ(Spielfeld_Get_Spielerstaerke(d, HEIM, k), 1);
    EXPECT_EQ(Meldungen::gezaehlt(fehler), 58);
    EXPECT_EQ(d->spieler[k].staerke, 0);
    for (const uint8_t f : d->spieler[k].sonder) EXPECT_EQ(f, 0);
}

// The playmakers in the centre circle's band and the box defenders in the own box count
// only with a holding player (attribute 9) beside them once there are two or more.
TEST_F(Staerke, PlaymakersAndBoxDefendersCountWithTheirHoldingPlayers)
{
    struct Fall {
        int mit_attribut, mit_neun, zahl;
    };
    const Fall faelle[] = {{0, 0, 0}, {1, 0, 1}, {2, 0, 0}, {2, 1, 1}, {3, 2, 3}, {2, 2, 2}};
    for (const bool strafraum : {false, true}) {
        for (const Fall& f : faelle) {
            int gesetzt = 0, neun = 0;
            for (int c = 1; c <= 10; ++c) {
                Spielfeld_Spieler& e = d->spieler[c];
                ASSERT_EQ(e.status, SF_STATUS_FELD);
                for (int a = 0; a <= 52; ++a) Spieler_Wert(a, e.spieler, 0, WRITE);
                const bool drin = gesetzt < f.mit_attribut || neun < f.mit_neun;
                e.laufzone[0] = strafraum ? 1000 : 5000;
                e.laufzone[1] = strafraum ? 2000 : 6000;
                e.laufzone[2] = drin ? 3000 : 100;
                e.laufzone[3] = drin ? 3600 : 300;
                if (gesetzt < f.mit_attribut) {
                    Spieler_Wert(strafraum ? 20 : 21, e.spieler, Attribut_Definition[strafraum ? 20 : 21].noetige_punkte + 1, WRITE);
                    ++gesetzt;
                } else if (neun < f.mit_neun) {
                    Spieler_Wert(9, e.spieler, Attribut_Definition[9].noetige_punkte + 1, WRITE);
                    ++neun;
                }
            }
            const int zahl = strafraum ? Spielfeld_Strafraumspieler_Zaehlen(d, HEIM) : Spielfeld_Spielmacher_Zaehlen(d, HEIM);
            EXPECT_EQ(zahl, f.zahl) << (strafraum ? "box " : "centre ") << f.mit_attribut << "/" << f.mit_neun;
        }
    }
}

// Running speed falls with stamina and never rises again as it falls, also where the
// steep part below 3000 begins; the sprint keeps its own rule.
TEST(Laufgeschwindigkeit, NeverRisesAsStaminaFalls)
{
    Spielfeld_Spieler e{};
    e.faehigkeit[7] = 900;
    e.einsatz = 2;
    e.kondition = 10000;
    // Worked out in km/h, handed out in cm/s.
    constexpr float K = 27.7778f;
    const float frisch = KI_Laufgeschwindigkeit(&e);
    EXPECT_FLOAT_EQ(frisch, (9.0f + 24.88f + 2.0f) * K);
    float vorher = frisch;
    for (int k = 10000; k >= 0; --k) {
        e.kondition = k;
        const float v = KI_Laufgeschwindigkeit(&e);
        ASSERT_LE(v, vorher) << "stamina " << k;
        vorher = v;
    }
    e.kondition = 2999;
    const float unter = KI_Laufgeschwindigkeit(&e);
    e.kondition = 3000;
    EXPECT_LE(unter, KI_Laufgeschwindigkeit(&e));
    EXPECT_NEAR(KI_Laufgeschwindigkeit(&e), 35.88f * 53000.0f / 60000.0f * K, 0.05f);
    e.kondition = 1000; // the steep part: 60 %
    EXPECT_NEAR(KI_Laufgeschwindigkeit(&e), 35.88f * 0.6f * K, 0.05f);
    e.kondition = 0;
    EXPECT_NEAR(KI_Laufgeschwindigkeit(&e), 14.352f * K, 0.05f);

    // Sprint: effort, a tempo value of 50 and a duel bonus; stamina below 3000 unless ignored.
    e.kondition = 2000;
    EXPECT_NEAR(KI_Sprintgeschwindigkeit(&e, 0, 50), (35.88f - 2.0f + 2.0f) * 0.8f * K, 0.05f);
    EXPECT_NEAR(KI_Sprintgeschwindigkeit(&e, 1, 50), 35.88f * K, 0.05f);
    e.duell_merker = 0xFF;
    EXPECT_NEAR(KI_Sprintgeschwindigkeit(&e, 1, 50), 38.88f * K, 0.05f);
    e.duell_merker = 1;
    EXPECT_NEAR(KI_Sprintgeschwindigkeit(&e, 1, 50), 43.88f * K, 0.05f);
    e.faehigkeit[7] = 0;
    e.einsatz = 4;
    e.kondition = 0;
    EXPECT_FLOAT_EQ(KI_Sprintgeschwindigkeit(&e, 0, 0), 10.0f * K);
}

} // namespace
