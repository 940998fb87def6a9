#include "aufstellung_welt.h"
#include "box_capture.h"
#include "club/autoaufstellung.h"
#include "club/autoaufstellung_test.h"

#include <algorithm>
#include <map>
#include <set>
#include <vector>

namespace {

struct Auto_Test : Aufstellung_Welt {
    static constexpr int R = 6; // every player's half stars unless said

    std::vector<int> p;
    // The squad 2 goalkeepers, 6 defenders, 6 midfielders, 6 forwards (players 0-1, 2-7,
    // 8-13, 14-19 of the list) in the club's 4-4-2.
    void volle_mannschaft()
    {
        p = squad(1, arten(2, 6, 6, 6), R);
        standard_tabelle(1, 1);
    }
    int wertung(int v) { return Autoaufstellung_Letzte_Varianten()[v].wertung; }
    int starter_von_art(int a)
    {
        int n = 0;
        for (int s : p) n += (status(s) & SP_STATUS_STARTELF) && art(s) == a;
        return n;
    }
    int starter()
    {
        int n = 0;
        for (int s : p) n += (status(s) & SP_STATUS_STARTELF) != 0;
        return n;
    }
    void hat(int s, int a, bool aktiv = false)
    {
        Spieler_Struktur_Array[s].attribute[a] = static_cast<int16_t>(SCHWELLE + (aktiv ? 1 : 0));
    }
};

TEST_F(Auto_Test, RatingFallsWithExhaustion)
{
    const int s = erster(1);
    spieler(s, 2, 8000);
    const int halbe[] = {0, 1, 2, 3, 4, 5, 9};
    const int bewertung[] = {8, 8, 8, 3, 1, 0, 0};
    for (int i = 0; i < 7; ++i) {
        Spieler_Struktur_Array[s].einsatzserie = static_cast<int16_t>(2 * halbe[i]);
        EXPECT_EQ(Autoaufstellung_Spieler_Bewertung(s), bewertung[i]) << halbe[i];
    }
}

// The sort orders as a bubble sort that swaps only a strictly better entry forward: by
// every key, both ways, with many equal keys, players without a number and lists of a
// few entries up to more than the builder's own.
TEST_F(Auto_Test, SortingIsStableByEveryKeyBothWays)
{
    const auto schluessel = [](const Autoaufstellung_Eintrag& e, int k) {
        switch (k) {
        case 0: return e.spieler;
        case 1: return e.spieler < 0 ? -1 : Spieler_Wert(SP_ART, e.spieler, 0, READ);
        case 2: return e.bewertung;
        case 3: return e.extra;
        case 4: return e.negativ_anzahl;
        default: return 0;
        }
    };
    const auto blasen = [&](std::vector<Autoaufstellung_Eintrag>& v, int k, int richtung) {
        for (size_t runde = 0; runde < v.size(); ++runde)
            for (size_t i = 0; i + 1 < v.size() - runde; ++i) {
                const int a = schluessel(v[i], k), b = schluessel(v[i + 1], k);
                if (richtung == 0 ? a < b : a > b) std::swap(v[i], v[i + 1]);
            }
    };
    p = squad(1, arten(2, 6, 6, 6), R);
    unsigned zufall = 12345;
    const auto ziehen = [&](int bis) {
        zufall = zufall * 1103515245u + 12345u;
        return static_cast<int>((zufall >> 16) % static_cast<unsigned>(bis));
    };
    for (int anzahl : {2, 3, 7, AUTO_LISTE, 2 * AUTO_LISTE + 5})
        for (int k = 0; k <= 5; ++k)
            for (int richtung : {0, 1})
                for (int runde = 0; runde < 3; ++runde) {
                    std::vector<Autoaufstellung_Eintrag> v(static_cast<size_t>(anzahl));
                    for (size_t i = 0; i < v.size(); ++i) {
                        v[i] = {};
                        v[i].spieler = ziehen(5) == 0 ? -1 : p[static_cast<size_t>(ziehen(static_cast<int>(p.size())))];
                        v[i].bewertung = ziehen(4) - 1;
                        v[i].extra = ziehen(3);
                        v[i].negativ_anzahl = ziehen(2);
                        v[i].abzug = static_cast<int>(i); // tells equal entries apart
                    }
                    if (runde == 2) blasen(v, k, richtung); // already in order
                    std::vector<Autoaufstellung_Eintrag> erwartet = v;
                    blasen(erwartet, k, richtung);
                    Autoaufstellung_Sortiere_Spieler(v.data(), anzahl - 1, k, richtung);
                    std::vector<int> ist, soll;
                    for (size_t i = 0; i < v.size(); ++i) {
                        ist.push_back(v[i].abzug);
                        soll.push_back(erwartet[i].abzug);
                    }
                    EXPECT_EQ(ist, soll) << anzahl << " entries, key " << k << ", direction " << richtung;
                }
}

TEST_F(Auto_Test, EqualRatingsKeepTheActiveFormation)
{
    volle_mannschaft();
    ASSERT_EQ(Autoaufstellung_Bauen(1), 1);
    EXPECT_EQ(wertung(0), 1);
    EXPECT_EQ(wertung(1), 11 * R);
    EXPECT_EQ(wertung(21), 11 * R); // the same 4-4-2 among the fixed shapes: the lower number wins
    for (int v = 2; v < AUTO_VARIANTEN; ++v)
        if (v != 21) { EXPECT_LT(wertung(v), 11 * R) << v; }
    // 3-4-3 plays a forward too many and a defender too few against 4-4-2: the best forward
    // plays in midfield rows and the best midfielder in defence rows.
    EXPECT_EQ(wertung(25), 11 * R - 4);
    EXPECT_EQ(starter_von_art(3), 2);
    EXPECT_EQ(starter_von_art(2), 4);
    EXPECT_EQ(starter_von_art(1), 4);
    EXPECT_EQ(starter_von_art(0), 1);

    // Slots 0..19 once each; the eleven stand in the formation's cells, the goalkeeper in cell 10.
    std::set<int> plaetze;
    for (int s : p) {
        plaetze.insert(platz(s));
        if (platz(s) < 11) {
            EXPECT_EQ(art(s), Aufstellung_Zeilen_Klasse(Standard_Formationen[1][11 + platz(s)])) << platz(s);
            EXPECT_EQ(zeile(s), Standard_Formationen[1][11 + platz(s)]);
        }
        const bool bank = status(s) & SP_STATUS_BANK;
        EXPECT_EQ(bank, platz(s) >= 11 && platz(s) <= 16);
    }
    EXPECT_EQ(plaetze.size(), 20u);
}

// An active formation without a goalkeeper's cell: every shape with a goalkeeper plays him
// out of his class there and pays 80 percent of his score, besides 2 for each field player
// the shape moves to another class. Each shape's score against that rule.
TEST_F(Auto_Test, AFormationWithoutAGoalkeeperChargesEachShapesGoalkeeper)
{
    volle_mannschaft();
    Spieler_Struktur_Array[p[0]].staerke = 10000;
    Spieler_Struktur_Array[p[1]].staerke = 5000;
    // The 4-4-2's goalkeeper cell moved into midfield: 2 forwards, 5 midfielders, 4 defenders.
    for (int z = 0; z < AUFSTELLUNG_ELF; ++z)
        if (Team_Own_Array[1].formationen[1][11 + z] == 0) Team_Own_Array[1].formationen[1][11 + z] = 5;
    const int aktiv[4] = {2, 5, 4, 0};
    ASSERT_EQ(Autoaufstellung_Bauen(1), 1);
    for (int v = 1; v < AUTO_VARIANTEN; ++v) {
        const int* f = Autoaufstellung_Letzte_Varianten()[v].form;
        const int d_sturm = f[0] - aktiv[0], d_abwehr = f[2] - aktiv[2];
        // Forwards in midfield, midfielders in defence or attack, defenders in midfield.
        const int versetzt = std::min(f[0], std::max(0, d_sturm)) +
                             std::min(f[1], std::max({0, -d_sturm, -d_abwehr})) + std::min(f[2], std::max(0, d_abwehr));
        const int erwartet = (f[3] ? 10 - 10 * 80 / 100 : 0) + (AUFSTELLUNG_ELF - f[3]) * R - 2 * versetzt;
        EXPECT_EQ(wertung(v), erwartet) << v << ": " << f[0] << "-" << f[1] << "-" << f[2] << "-" << f[3];
    }
    // The active shape keeps its eleven field players; no goalkeeper starts.
    EXPECT_EQ(wertung(1), 11 * R);
    EXPECT_EQ(starter_von_art(0), 0);
}

TEST_F(Auto_Test, SquadsAndTheShapeTheBuilderTakes)
{
    struct Fall {
        const char* name;
        std::vector<int> verletzt; // list indices
        int variante_mit_null;     // a variant that must score 0 (-1: none)
        int stuermer, mittel, abwehr, torwart;
    };
    const Fall faelle[] = {
        // The best forward is injured: five forwards left, shapes with six score nothing.
        {"injured forward", {14}, 15, 2, 4, 4, 1},
        // No goalkeeper: only the balanced shape (4 defenders, 4 midfielders, 3 forwards) scores.
        {"only goalkeeper injured", {0, 1}, 1, 3, 4, 4, 0},
        // Nine available: the free variant alone remains.
        {"fewer than eleven", {0, 2, 3, 4, 5, 8, 9, 10, 14, 15, 16}, 1, -1, -1, -1, -1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        volle_mannschaft();
        Spieler_Struktur_Array[p[14]].staerke = 9000;
        for (int i : f.verletzt) Spieler_Struktur_Array[p[static_cast<size_t>(i)]].status = SP_STATUS_VERLETZT;
        ASSERT_EQ(Autoaufstellung_Bauen(1), 1);
        if (f.variante_mit_null >= 0) { EXPECT_EQ(wertung(f.variante_mit_null), 0); }
        for (int i : f.verletzt) {
            const int s = p[static_cast<size_t>(i)];
            EXPECT_EQ(status(s) & (SP_STATUS_STARTELF | SP_STATUS_BANK), 0u);
        }
        if (f.stuermer < 0) {
            EXPECT_EQ(wertung(0), 1);
            // The balanced shape is free too when fewer than eleven can play.
            for (int v = 1; v < AUTO_VARIANTEN; ++v) EXPECT_EQ(wertung(v), v == 2 ? 1 : 0) << v;
            EXPECT_EQ(starter(), 9);
            continue;
        }
        EXPECT_EQ(starter_von_art(3), f.stuermer);
        EXPECT_EQ(starter_von_art(2), f.mittel);
        EXPECT_EQ(starter_von_art(1), f.abwehr);
        EXPECT_EQ(starter_von_art(0), f.torwart);
    }
}

TEST_F(Auto_Test, WithoutAGoalkeeperTheBalancedShapePaysForTheDefenderInGoal)
{
    volle_mannschaft();
    Spieler_Struktur_Array[p[0]].status = SP_STATUS_VERLETZT;
    Spieler_Struktur_Array[p[1]].status = SP_STATUS_VERLETZT;
    ASSERT_EQ(Autoaufstellung_Bauen(1), 1);
    const Autoaufstellung_Variante& v = Autoaufstellung_Letzte_Varianten()[2];
    EXPECT_EQ(v.form[0], 3);
    EXPECT_EQ(v.form[1], 4);
    EXPECT_EQ(v.form[2], 4);
    EXPECT_EQ(v.form[3], 0);
    // A forward in midfield rows (2) and a defender in goal (2).
    EXPECT_EQ(v.wertung, 11 * R - 4);
    for (int i = 3; i < AUTO_VARIANTEN; ++i) EXPECT_EQ(wertung(i), 0) << i;
    // The injured goalkeepers are reserves, the reserves follow the bench.
    EXPECT_GE(platz(p[0]), 11);
    EXPECT_GE(platz(p[1]), 11);
}

TEST_F(Auto_Test, TheSpecialRoleGoesToTheBestRatingWithAttributes)
{
    volle_mannschaft();
    hat(p[14], 0);  // favourable, class 0: +1
    hat(p[15], 0);  // the same value, later in the eleven
    ASSERT_EQ(Autoaufstellung_Bauen(1), 1);
    EXPECT_TRUE(status(p[14]) & SP_STATUS_SONDERROLLE);
    EXPECT_FALSE(status(p[15]) & SP_STATUS_SONDERROLLE);

    hat(p[8], 20); // favourable, class 1: +3
    ASSERT_EQ(Autoaufstellung_Bauen(1), 1);
    EXPECT_TRUE(status(p[8]) & SP_STATUS_SONDERROLLE);
    EXPECT_FALSE(status(p[14]) & SP_STATUS_SONDERROLLE);

    // An unfavourable trait lowers the value: with it the first forward falls behind the second.
    Spieler_Struktur_Array[p[8]].attribute[20] = 0;
    hat(p[14], 40, true);
    ASSERT_EQ(Autoaufstellung_Bauen(1), 1);
    EXPECT_TRUE(status(p[15]) & SP_STATUS_SONDERROLLE);
    int rollen = 0;
    for (int s : p) rollen += (status(s) & SP_STATUS_SONDERROLLE) != 0;
    EXPECT_EQ(rollen, 1);
}

TEST_F(Auto_Test, TwoNegativeTraitsLeaveOneActiveSkill)
{
    volle_mannschaft();
    const int s = p[9];
    hat(s, 3, true);
    hat(s, 4, true);
    hat(s, 5);
    hat(s, 40, true);
    hat(s, 42, true);
    ASSERT_EQ(Autoaufstellung_Bauen(1), 1);
    int aktiv = 0, gelernt = 0;
    for (int a : {3, 4, 5}) {
        const int z = Spieler_Struktur_Array[s].attribute[a];
        aktiv += z == SCHWELLE + 1;
        gelernt += z == SCHWELLE;
    }
    EXPECT_EQ(aktiv, 1);
    EXPECT_EQ(gelernt, 2);
    // Without negatives three skills are active.
    const int t = p[10];
    for (int a : {3, 4, 5, 6}) hat(t, a);
    ASSERT_EQ(Autoaufstellung_Bauen(1), 1);
    aktiv = 0;
    for (int a : {3, 4, 5, 6}) aktiv += Spieler_Struktur_Array[t].attribute[a] == SCHWELLE + 1;
    EXPECT_EQ(aktiv, 3);
}

TEST_F(Auto_Test, AttributeOrderWeighsClassAndPositionAndDropsExcludedOnes)
{
    const int s = erster(1);
    spieler(s, 2, 6000);
    Attribut_Definition[15].positions_bezogenheit[2] = 9; // class 0: weight 9 on its own
    Attribut_Definition[10].positions_bezogenheit[2] = 1; // class 0: 1
    Attribut_Definition[33].positions_bezogenheit[2] = 1; // class 1: 2, and it makes 15 worthless
    Attribut_Definition[26].positions_bezogenheit[2] = 5; // class 1: 10 unless counted out
    Autoaufstellung_Eintrag e{};
    e.spieler = s;
    e.hat_anzahl = 3;
    e.hat[0] = 15;
    e.hat[1] = 10;
    e.hat[2] = 33;
    Autoaufstellung_Attribute_Ordnen(&e, 1, 0, 0, 0);
    EXPECT_EQ(e.hat[0], 33);
    EXPECT_EQ(e.hat[1], 10);
    EXPECT_EQ(e.hat[2], 15);

    e.hat_anzahl = 2;
    e.hat[0] = 10;
    e.hat[1] = 26;
    Autoaufstellung_Attribute_Ordnen(&e, 1, 0, 0, 0);
    EXPECT_EQ(e.hat[0], 26);
    Autoaufstellung_Attribute_Ordnen(&e, 1, 1, 0, 0);
    EXPECT_EQ(e.hat[0], 10);
}

// Activating an entry's attributes stores each state straight into the record where the
// accessor would store it: the states must come out as written one by one through it, for
// thresholds within and beyond an attribute's bounds, numbers that are no attribute and
// an attribute listed twice.
TEST_F(Auto_Test, ActivatedStatesAreThoseTheAccessorWrites)
{
    struct Fall {
        std::vector<int> hat;
        int negativ_anzahl;
        std::vector<std::pair<int, int>> schwellen; // attribute, threshold
    };
    const Fall faelle[] = {
        {{3, 4, 5}, 0, {}},
        {{3, 4, 5, 6}, 2, {}},
        {{3, 4}, 3, {}},
        {{}, 1, {}},
        {{7, -1, 60, 8}, 0, {}},
        {{9, 9, 11}, 1, {}},
        {{3, 4, 5}, 0, {{4, 10000}, {5, -2}, {3, -1}}},
        {{12, 13, 14, 16}, 1, {{13, 9999}, {14, 30000}}},
    };
    const int a_spieler = erster(1), b_spieler = erster(1) + 1;
    spieler(a_spieler, 2, 6000);
    spieler(b_spieler, 2, 6000);
    for (const Fall& f : faelle) {
        for (int a = 0; a < GLOBAL_MAX_ATTRIBUTE; ++a) Attribut_Definition[a].noetige_punkte = SCHWELLE;
        for (auto [a, t] : f.schwellen) Attribut_Definition[a].noetige_punkte = t;
        for (int a = 0; a < SPIELER_ATTRIBUT_ANZAHL; ++a)
            Spieler_Struktur_Array[a_spieler].attribute[a] = Spieler_Struktur_Array[b_spieler].attribute[a] =
                static_cast<int16_t>(a % 7);
        Autoaufstellung_Eintrag e{};
        e.spieler = a_spieler;
        e.hat_anzahl = static_cast<int>(f.hat.size());
        std::copy(f.hat.begin(), f.hat.end(), e.hat);
        e.negativ_anzahl = f.negativ_anzahl;
        Autoaufstellung_Aktiviere_Attribute(&e);
        // The same through the accessor: every one learned, then the first the negatives
        // leave room for active.
        const int aktiv = std::min(e.hat_anzahl, ATTRIBUT_MAX_AKTIV - e.negativ_anzahl);
        for (int stufe = 0; stufe < 2; ++stufe)
            for (int i = 0; i < (stufe == 0 ? e.hat_anzahl : aktiv); ++i) {
                const int a = e.hat[i];
                if (a >= 0 && a < GLOBAL_MAX_ATTRIBUTE)
                    Spieler_Wert(a, b_spieler, Attribut_Definition[a].noetige_punkte + stufe, WRITE);
            }
        for (int a = 0; a < SPIELER_ATTRIBUT_ANZAHL; ++a)
            EXPECT_EQ(Spieler_Struktur_Array[a_spieler].attribute[a], Spieler_Struktur_Array[b_spieler].attribute[a])
                << "attribute " << a << ", case with " << f.hat.size() << " attributes and " << f.negativ_anzahl
                << " negatives";
    }
}

TEST_F(Auto_Test, ShapesOfTheActiveFormationAndTheBalancedOne)
{
    volle_mannschaft();
    int n[4];
    Autoaufstellung_Zaehle_Formation(1, n);
    EXPECT_EQ(n[0], 2);
    EXPECT_EQ(n[1], 4);
    EXPECT_EQ(n[2], 4);
    EXPECT_EQ(n[3], 1);
    ASSERT_EQ(Autoaufstellung_Bauen(1), 1);
    const Autoaufstellung_Variante& v = Autoaufstellung_Letzte_Varianten()[2];
    EXPECT_EQ(v.form[0], 3);
    EXPECT_EQ(v.form[1], 3);
    EXPECT_EQ(v.form[2], 4);
    EXPECT_EQ(v.form[3], 1);

    Box_Capture cap;
    B_F_L(1, nullptr, n, nullptr);
    EXPECT_TRUE(cap.logged("B_F_L(): pFormation = NULL"));
}

// The shapes are kept between builds: after a full squad, a smaller one must leave no
// player of the first in any shape, every place nobody takes empty (behind every player
// in a sort), and nobody twice in a shape - for shapes that are filled, the free shape,
// and shapes refused for want of a type.
TEST_F(Auto_Test, ASmallerSquadLeavesNoPlayerOfTheLastBuild)
{
    struct Fall {
        const char* name;
        int tor, abwehr, mittel, sturm;
    };
    const Fall faelle[] = {
        {"thirteen", 1, 4, 4, 4},  // no shape with five of a type, the bench short
        {"nine", 1, 3, 3, 2},      // fewer than eleven: the free shape only
        {"seventeen", 2, 5, 5, 5}, // the reserves short
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        volle_mannschaft();
        ASSERT_EQ(Autoaufstellung_Bauen(1), 1);
        p = squad(1, arten(f.tor, f.abwehr, f.mittel, f.sturm), R);
        ASSERT_EQ(Autoaufstellung_Bauen(1), 1);
        const std::set<int> kader(p.begin(), p.end());
        for (int v = 0; v < AUTO_VARIANTEN; ++v) {
            const Autoaufstellung_Variante& var = Autoaufstellung_Letzte_Varianten()[v];
            std::set<int> gesehen;
            for (const Autoaufstellung_Eintrag& e : var.eintrag) {
                if (e.spieler < 0) {
                    EXPECT_LT(e.bewertung, -1) << "shape " << v;
                    EXPECT_EQ(e.hat_anzahl, 0) << "shape " << v;
                    EXPECT_EQ(e.hat[0], -1) << "shape " << v;
                    continue;
                }
                EXPECT_TRUE(kader.count(e.spieler)) << "shape " << v << " player " << e.spieler;
                EXPECT_TRUE(gesehen.insert(e.spieler).second) << "shape " << v << " player " << e.spieler;
            }
            // The free shape holds the whole squad.
            if (v == 0) { EXPECT_EQ(gesehen.size(), kader.size()); }
        }
    }
}

// Squads of every make-up - strengths, tiredness, players who cannot play, learnt and
// active skills and traits, the club's formation - build the same 27 shapes and hand out
// the same places, flags and skills as recorded. The builder's bookkeeping (lists sorted
// in place, deductions written over again, entries moved between shapes, bench and
// reserves) may change for speed, its outcome may not; a change meant to alter the
// line-ups records the new fingerprint with the reason in its commit.
TEST_F(Auto_Test, MixedSquadsBuildTheRecordedShapes)
{
    unsigned zufall = 4711;
    const auto ziehen = [&](int bis) {
        zufall = zufall * 1103515245u + 12345u;
        return static_cast<int>((zufall >> 16) % static_cast<unsigned>(bis));
    };
    uint64_t fingerabdruck = 1469598103934665603ull;
    const auto falten = [&](const void* daten, size_t n) {
        for (size_t i = 0; i < n; ++i) {
            fingerabdruck ^= static_cast<const unsigned char*>(daten)[i];
            fingerabdruck *= 1099511628211ull;
        }
    };
    for (int runde = 0; runde < 80; ++runde) {
        for (int a = 0; a < GLOBAL_MAX_ATTRIBUTE; ++a)
            for (int& v : Attribut_Definition[a].positions_bezogenheit) v = ziehen(4);
        std::vector<int> typen;
        // Now and then a squad too small for most shapes.
        const int groesse = runde % 8 == 0 ? 8 + ziehen(6) : 12 + ziehen(MAX_SPIELER_PRO_TEAM - 11);
        const int torhueter = runde % 5 == 0 ? ziehen(2) : 1 + ziehen(3);
        for (int i = 0; i < groesse; ++i) typen.push_back(i < torhueter ? 0 : 1 + ziehen(3));
        p = squad(1, typen, R);
        standard_tabelle(1, ziehen(AUFSTELLUNG_FORMATIONEN));
        for (int s : p) {
            Spieler_Struktur& sp = Spieler_Struktur_Array[s];
            sp.staerke = static_cast<int16_t>(1000 * ziehen(12));
            sp.einsatzserie = static_cast<int16_t>(ziehen(12));
            if (ziehen(8) == 0) sp.status = SP_STATUS_VERLETZT << ziehen(5);
            for (int a = 0; a < GLOBAL_MAX_ATTRIBUTE; ++a) {
                const int w = ziehen(10);
                sp.attribute[a] = static_cast<int16_t>(w < 6 ? 0 : w < 8 ? SCHWELLE : w < 9 ? SCHWELLE + 1 : -1);
            }
        }
        ASSERT_EQ(Autoaufstellung_Bauen(1), 1);
        falten(Autoaufstellung_Letzte_Varianten(), sizeof(Autoaufstellung_Variante) * AUTO_VARIANTEN);
        for (int s : p) {
            const Spieler_Struktur& sp = Spieler_Struktur_Array[s];
            falten(&sp.status, sizeof sp.status);
            falten(&sp.aufstellungsplatz, sizeof sp.aufstellungsplatz);
            falten(sp.attribute, sizeof sp.attribute);
            falten(&sp.raster_x, sizeof sp.raster_x);
            falten(&sp.raster_y, sizeof sp.raster_y);
        }
    }
    EXPECT_EQ(fingerabdruck, 13257775604882356529ull);
}

// Each player of the chosen shape takes his place in turn, and the first of the squad who
// held it gets the player's old one (clamped into the slots' bounds when it lay outside):
// from slots in order, reversed, shared by several players and out of bounds, and with a
// player listed twice, and with players whose numbers lie 64 and 128 apart. Two players
// of no type stay out of every shape and keep what the swaps leave them. Then the first
// eleven in slot order (equal slots in the list's order) take the formation's cells.
TEST_F(Auto_Test, HandingOutAPlaceSwapsWithItsFirstHolder)
{
    struct Fall {
        const char* name;
        int (*platz)(int i);
        bool doppelt;
        bool weit = false;
    };
    const Fall faelle[] = {
        {"in order", [](int i) { return i; }, false},
        {"reversed", [](int i) { return 19 - i; }, false},
        {"shared", [](int i) { return (i * 3) % 7; }, false},
        {"scattered", [](int i) { return (i * 7 + 3) % 20; }, false},
        {"out of bounds", [](int i) { return i % 4 == 0 ? -1 : i % 4 == 1 ? 25 : i % 4 == 2 ? 127 - i : i; }, false},
        {"listed twice", [](int i) { return 19 - i; }, true},
        {"numbers 64 apart", [](int i) { return 19 - i; }, false, true},
        {"numbers 64 apart, scattered", [](int i) { return (i * 7 + 3) % 20; }, false, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        volle_mannschaft();
        if (f.weit)
            for (int j : {9, 15, 16}) {
                const int q = p[static_cast<size_t>(j - 7)] - 64 * (j % 2 + 1);
                spieler(q, art(p[static_cast<size_t>(j)]), R * 1000);
                Team_Spielerlisten[1][j] = p[static_cast<size_t>(j)] = q;
            }
        Spieler_Fix_Array[p[3]].art = Spieler_Fix_Array[p[12]].art = 4;
        std::map<int, int> erwartet;
        for (size_t i = 0; i < p.size(); ++i) {
            Spieler_Struktur_Array[p[i]].aufstellungsplatz = static_cast<int8_t>(f.platz(static_cast<int>(i)));
            erwartet[p[i]] = platz(p[i]);
        }
        std::vector<int> liste = p;
        if (f.doppelt) Team_Spielerlisten[1][2] = liste[2] = p[5];
        ASSERT_EQ(Autoaufstellung_Bauen(1), 1);
        const Autoaufstellung_Variante* v = Autoaufstellung_Letzte_Varianten();
        int beste = 0;
        for (int i = 1; i < AUTO_VARIANTEN; ++i)
            if (v[i].wertung > v[beste].wertung) beste = i;
        for (int pos = 0; pos < AUTO_LISTE; ++pos) {
            const int q = v[beste].eintrag[pos].spieler;
            if (q < 0) continue;
            for (int s : liste)
                if (s != q && erwartet[s] == pos) {
                    erwartet[s] = std::clamp(erwartet[q], 0, AUTO_LISTE - 1);
                    break;
                }
            erwartet[q] = pos;
        }
        for (int s : p) EXPECT_EQ(platz(s), erwartet[s]) << "player " << s;
        std::vector<int> reihe = liste;
        std::stable_sort(reihe.begin(), reihe.end(), [&](int a, int b) { return erwartet[a] < erwartet[b]; });
        // A player listed twice keeps the later of his two cells.
        std::map<int, int> zelle;
        for (int i = 0; i < AUFSTELLUNG_ELF; ++i) zelle[reihe[static_cast<size_t>(i)]] = i;
        for (const auto& [s, i] : zelle) {
            EXPECT_EQ(spalte(s), Standard_Formationen[1][i]) << "player " << s;
            EXPECT_EQ(zeile(s), Standard_Formationen[1][11 + i]) << "player " << s;
        }
    }
}

TEST_F(Auto_Test, BenchOrderDependsOnWhoRunsTheClub)
{
    volle_mannschaft();
    ASSERT_EQ(Autoaufstellung_Bauen(1), 1);
    // A computer club: goalkeepers first on the bench.
    int erster_bank = -1, letzter_bank = -1;
    for (int s : p) {
        if (platz(s) == 11) erster_bank = s;
        if (platz(s) == 16) letzter_bank = s;
    }
    ASSERT_GE(erster_bank, 0);
    ASSERT_GE(letzter_bank, 0);
    EXPECT_LE(art(erster_bank), art(letzter_bank));
    EXPECT_EQ(art(erster_bank), 0);
}

TEST_F(Auto_Test, ClientBuildsOnlyForItsOwnClub)
{
    volle_mannschaft();
    Netzwerk_Modus_Setzen(Netzmodus::Client);
    Internet_Sitzung.aktuelles_team = 2;
    EXPECT_EQ(Autoaufstellung_Bauen(1), 0);
    EXPECT_EQ(starter(), 0);
    Internet_Sitzung.aktuelles_team = 1;
    EXPECT_EQ(Autoaufstellung_Bauen(1), 1);
    EXPECT_EQ(starter(), 11);
}

} // namespace
