#include "box_capture.h"
#include "club/attribut.h"
#include "club/attribut_test.h"
#include "club_welt.h"
#include "season/news.h"
#include "season/news_test.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

std::vector<std::string> nachrichten;

struct Attribut_Test : Club_Welt {
    static constexpr int T = 200; // every threshold
    const int feld = 20, torwart = 21;

    void SetUp() override
    {
        Club_Welt::SetUp();
        for (int a = 0; a < GLOBAL_MAX_ATTRIBUTE; ++a) {
            Attribut_Definition_Struct& d = Attribut_Definition[a];
            d.id = a;
            std::snprintf(d.name, sizeof d.name, "Attr%d", a);
            d.noetige_punkte = T;
            d.punkte_training = 20;
            for (int& v : d.voraussetzung) v = -1;
            for (int& v : d.schutz_gegen_neg) v = -1;
            d.moeglich_wann[0] = d.moeglich_wann[1] = -1;
        }
        // Skill 5 protects against traits 41 and 42; skill 25 needs skill 2; skill 30 may be learnt
        // only while 40..100 appearances are left.
        Attribut_Definition[5].schutz_gegen_neg[0] = 41;
        Attribut_Definition[5].schutz_gegen_neg[1] = 42;
        Attribut_Definition[25].voraussetzung[0] = 2;
        Attribut_Definition[30].moeglich_wann[0] = 100;
        Attribut_Definition[30].moeglich_wann[1] = 40;
        spieler(feld, 2, 6000);
        spieler(torwart, 0, 6000);
        Spieler_Struktur_Array[feld].rest_einsaetze = 60;
        nachrichten.clear();
        News_Neu_Hook_Setzen([](int, int, int, int, const void*, const char* t) { nachrichten.emplace_back(t); });
    }
    void TearDown() override
    {
        News_Neu_Hook_Setzen(nullptr);
        Club_Welt::TearDown();
    }
    int z(int p, int a) { return Spieler_Struktur_Array[p].attribute[a]; }
    void setze(int p, int a, int v) { Spieler_Struktur_Array[p].attribute[a] = static_cast<int16_t>(v); }
};

TEST_F(Attribut_Test, GivingSkillsFollowsTheLimits)
{
    EXPECT_EQ(Attribut_Spieler_Setze_Wert(feld, 3, 5), 1);
    EXPECT_EQ(z(feld, 3), T + 1); // a free active place: learned and active

    Box_Capture cap;
    EXPECT_EQ(Attribut_Spieler_Setze_Wert(feld, 3, 5), 0);
    EXPECT_TRUE(cap.logged(":2 Hinzufugen!->Hat Attribut schon"));
    setze(feld, 4, -1);
    EXPECT_EQ(Attribut_Spieler_Setze_Wert(feld, 4, 5), 0);
    EXPECT_TRUE(cap.logged(":3 Hinzufugen!->Attribut Gesperrt"));
    EXPECT_EQ(Attribut_Spieler_Setze_Wert(feld, 48, 5), 0);
    EXPECT_TRUE(cap.logged("Achtung : Kein FeldSp Atrr"));
    EXPECT_EQ(Attribut_Spieler_Setze_Wert(torwart, 3, 5), 0);
    EXPECT_TRUE(cap.logged("Achtung : Kein TOR Attr!"));
    EXPECT_EQ(Attribut_Spieler_Setze_Wert(feld, 53, 5), 0);
    EXPECT_TRUE(cap.logged("Attribut : Attributnr ungultig!"));

    // Eighteen learned field skills are the most.
    for (int a = 10; a < 27; ++a) setze(feld, a, T);
    EXPECT_EQ(Attribute_Attribut_Hat_Maximum(feld), 1);
    EXPECT_EQ(Attribut_Spieler_Setze_Wert(feld, 0, 5), 0);
    EXPECT_TRUE(cap.logged(":1 Hinzufugen!->Hat maximum anzahl Attribute"));
    setze(feld, 27, T);
    EXPECT_EQ(Attribute_Attribut_Hat_Maximum(feld), 0);
    EXPECT_TRUE(cap.logged("FeldAttribute hat mehr als 18 Attribute!!"));

    // Modes 1 and 4 change nothing.
    EXPECT_EQ(Attribut_Spieler_Setze_Wert(feld, 0, 1), 1);
    EXPECT_EQ(Attribut_Spieler_Setze_Wert(feld, 0, 4), 1);
    EXPECT_EQ(z(feld, 0), 0);
}

TEST_F(Attribut_Test, ThreeActiveAtMost)
{
    for (int a : {1, 2, 3}) ASSERT_EQ(Attribut_Spieler_Setze_Wert(feld, a, 5), 1);
    EXPECT_EQ(Attribute_Freier_Aktiv_Platz(feld), -1);
    // A fourth skill is learned but stays inactive.
    EXPECT_EQ(Attribut_Spieler_Setze_Wert(feld, 6, 5), 1);
    EXPECT_EQ(z(feld, 6), T);
    EXPECT_EQ(Attribut_Toggle_Aktive(feld, 6), 0);
    EXPECT_EQ(Attribut_Toggle_Aktive(feld, 2), 1);
    EXPECT_EQ(z(feld, 2), T);
    EXPECT_EQ(Attribut_Toggle_Aktive(feld, 6), 1);
    EXPECT_EQ(z(feld, 6), T + 1);
    Box_Capture cap;
    EXPECT_EQ(Attribut_Toggle_Aktive(feld, 9), 0);
    EXPECT_TRUE(cap.logged("Attribut_Toggle_Aktive : Attribute hat das Attribut nicht!"));
    // Active list of a field player runs from the high numbers down.
    int aktive[3];
    EXPECT_EQ(Attribute_Get_Attribute(feld, aktive, 3, 0), 3);
    EXPECT_EQ(aktive[0], 6);
    EXPECT_EQ(aktive[1], 3);
    EXPECT_EQ(aktive[2], 1);
}

TEST_F(Attribut_Test, ProtectionLocksTraitsAndSendsNewsOnlyInModeZero)
{
    setze(feld, 41, T + 1);
    EXPECT_EQ(Attribut_Spieler_Setze_Wert(feld, 5, 5), 1);
    EXPECT_EQ(z(feld, 41), -1);
    EXPECT_TRUE(nachrichten.empty());

    setze(feld, 5, 0);
    setze(feld, 41, T + 1);
    Spieler_String(SP_NACHNAME, feld, "Brandt", WRITE);
    EXPECT_EQ(Attribut_Spieler_Setze_Wert(feld, 5, 0), 1);
    EXPECT_EQ(z(feld, 41), -1);
    ASSERT_EQ(nachrichten.size(), 1u);
    EXPECT_NE(nachrichten[0].find("'Attr5'"), std::string::npos) << nachrichten[0];
    EXPECT_NE(nachrichten[0].find("'Attr41'."), std::string::npos);
    EXPECT_EQ(nachrichten[0].rfind("^c65535", 0), 0u);

    // The protected player cannot pick up the trait again.
    setze(feld, 42, 0);
    EXPECT_EQ(Attribut_Spieler_Setze_Wert(feld, 42, 5), 0);
    EXPECT_EQ(z(feld, 42), 0);
    EXPECT_EQ(Attribute_Konflikt(feld, 42), 1);
}

TEST_F(Attribut_Test, NegativeTraitTakesThePlaceOfTheFirstSkill)
{
    for (int a : {1, 2, 3}) setze(feld, a, T + 1);
    EXPECT_EQ(Attribut_Spieler_Setze_Wert(feld, 44, 5), 1);
    EXPECT_EQ(z(feld, 3), 0); // the first active place (highest number) was reset
    EXPECT_EQ(z(feld, 44), T + 1);
    int aktive[3];
    Attribute_Get_Attribute(feld, aktive, 3, 0);
    EXPECT_EQ(aktive[0], 2);
    EXPECT_EQ(aktive[1], 1);
    EXPECT_EQ(aktive[2], 44); // negatives come last

    setze(feld, 45, T + 1);
    setze(feld, 46, T + 1);
    Box_Capture cap;
    EXPECT_EQ(Attribut_Spieler_Setze_Wert(feld, 40, 5), 0);
    EXPECT_TRUE(cap.logged("Attribut : Max 3 Neg Attrib"));
}

TEST_F(Attribut_Test, LockUnlockAndPrerequisites)
{
    EXPECT_EQ(Attribut_Spieler_Setze_Wert(feld, 8, 2), 1);
    EXPECT_EQ(Attribute_Ist_Gesperrt(feld, 8), 1);
    Box_Capture cap;
    EXPECT_EQ(Attribut_Spieler_Setze_Wert(feld, 8, 2), 0);
    EXPECT_TRUE(cap.logged("Sperren!-> Ist schon gesperrt"));
    EXPECT_EQ(Attribut_Spieler_Setze_Wert(feld, 8, 3), 1);
    EXPECT_EQ(z(feld, 8), 0);

    // Skill 25 needs skill 2, which is locked: 25 cannot be unlocked; skill 30's window.
    setze(feld, 2, -1);
    setze(feld, 25, -1);
    EXPECT_EQ(Attribute_Ist_Freischaltbar(feld, 25), 0);
    EXPECT_EQ(Attribut_Spieler_Setze_Wert(feld, 25, 3), 0);
    setze(feld, 2, 0);
    EXPECT_EQ(Attribut_Spieler_Setze_Wert(feld, 25, 3), 1);
    EXPECT_EQ(Attribute_Ist_Trainierbar(feld, 25), 0); // prerequisite not had
    setze(feld, 2, T);
    EXPECT_EQ(Attribute_Ist_Trainierbar(feld, 25), 1);
    EXPECT_EQ(Attribute_Ist_Trainierbar(feld, 30), 1);
    Spieler_Struktur_Array[feld].rest_einsaetze = 120;
    EXPECT_EQ(Attribute_Ist_Trainierbar(feld, 30), 0);
    Spieler_Struktur_Array[feld].rest_einsaetze = 30;
    EXPECT_EQ(Attribute_Ist_Trainierbar(feld, 30), 0);
    EXPECT_EQ(Attribute_Ist_Trainierbar(feld, 41), 0);  // traits are never trained
    EXPECT_EQ(Attribute_Ist_Trainierbar(torwart, 3), 0); // not his kind

    // Invalid numbers among the prerequisites read as -1 in their place.
    Attribut_Definition[26].voraussetzung[0] = 60;
    Attribut_Definition[26].voraussetzung[1] = 7;
    int v[3];
    EXPECT_EQ(Attribute_Get_Voraussetzungen(26, v), 1);
    EXPECT_EQ(v[0], -1);
    EXPECT_EQ(v[1], 7);
    EXPECT_EQ(Attribute_Voraussetzungen_Erfuellt(feld, 26, 0), 0);
    setze(feld, 7, T);
    EXPECT_EQ(Attribute_Voraussetzungen_Erfuellt(feld, 26, 0), 1);

    // A cycle of prerequisites does not hang the unlock test.
    Attribut_Definition[11].voraussetzung[0] = 12;
    Attribut_Definition[12].voraussetzung[0] = 11;
    EXPECT_EQ(Attribute_Ist_Freischaltbar(feld, 11), 0);
}

TEST_F(Attribut_Test, StarIsTrainableBelowTheMaximum)
{
    Spieler_Struktur_Array[feld].staerke = 6000;
    Spieler_Struktur_Array[feld].max_staerke = 8000;
    setze(feld, 53, T); // completed star
    EXPECT_EQ(Attribute_Ist_Trainierbar(feld, 53), 1);
    EXPECT_EQ(z(feld, 53), 0); // starts again
    setze(feld, 53, 50);
    EXPECT_EQ(Attribute_Get_Lernattribut(feld), 53);
    EXPECT_EQ(Attribute_Ist_Trainierbar(feld, 53), 1);
    EXPECT_EQ(z(feld, 53), 50);
    Spieler_Struktur_Array[feld].staerke = 8000;
    EXPECT_EQ(Attribute_Ist_Trainierbar(feld, 53), 0);
}

// The list the computer training asks for answers as the single question per attribute
// in ascending order would, the star (and its restart) only while there is room.
TEST_F(Attribut_Test, TheTrainableListAnswersAsTheSingleQuestions)
{
    Attribut_Definition[7].voraussetzung[1] = 49;  // a goalkeeper's skill in a field skill's chain
    Attribut_Definition[49].voraussetzung[0] = 48;
    Attribut_Definition[50].moeglich_wann[1] = 30; // a goalkeeper's window
    Attribut_Definition[12].moeglich_wann[0] = 50;
    std::mt19937 zufall(7);
    const auto wuerfeln = [&](int von, int bis) { return std::uniform_int_distribution<int>(von, bis)(zufall); };
    for (int runde = 0; runde < 300; ++runde) {
        const int p = runde % 3 == 0 ? torwart : feld;
        Spieler_Struktur& s = Spieler_Struktur_Array[p];
        // Mostly untouched states, some locked, learning, held or active.
        for (int a = 0; a < SPIELER_ATTRIBUT_ANZAHL; ++a) {
            static constexpr int zustaende[] = {0, 0, 0, -1, 1, 150, T, T + 1};
            s.attribute[a] = static_cast<int16_t>(zustaende[wuerfeln(0, 7)]);
        }
        s.staerke = static_cast<int16_t>(1000 * wuerfeln(4, 8));
        s.max_staerke = static_cast<int16_t>(1000 * wuerfeln(4, 8));
        s.rest_einsaetze = static_cast<int16_t>(wuerfeln(10, 120));
        const int groesse = std::array{0, 1, 4, 18, 54}[static_cast<size_t>(wuerfeln(0, 4))];
        const Spieler_Struktur vorher = s;

        std::vector<int> erwartet;
        for (int a = 0; a < SPIELER_ATTRIBUT_ANZAHL && static_cast<int>(erwartet.size()) < groesse; ++a)
            if (Attribute_Ist_Trainierbar(p, a)) erwartet.push_back(a);
        const int stern_danach = z(p, ATTRIBUT_STERN);

        s = vorher;
        int liste[SPIELER_ATTRIBUT_ANZAHL];
        const int n = Attribute_Get_Trainierbare(p, liste, groesse);
        ASSERT_EQ(std::vector<int>(liste, liste + n), erwartet) << "round " << runde << " size " << groesse;
        ASSERT_EQ(z(p, ATTRIBUT_STERN), stern_danach) << "round " << runde;
    }
}

// The builder's one look at a player gives what the two lists give: the learned ones and
// the negative ones, their counts and their complaints about too many, for field players
// and goalkeepers with states and thresholds around the limits (more than 18 learned, more
// than three active, negative traits among them or not), and for a player who does not
// exist; with the thresholds looked up and with them read beforehand.
TEST_F(Attribut_Test, TheLearnedAndNegativeListsAtOnceAnswerAsTheTwoLists)
{
    std::mt19937 zufall(4711);
    const auto ziehen = [&](int bis) { return static_cast<int>(zufall() % static_cast<unsigned>(bis)); };
    struct Antwort {
        std::array<int, 18> gelernt;
        std::array<int, 3> negative;
        int gelernt_anzahl, negative_anzahl;
        std::vector<std::string> meldungen;
        bool operator==(const Antwort&) const = default;
    };
    for (int runde = 0; runde < 400; ++runde) {
        for (int a = 0; a < GLOBAL_MAX_ATTRIBUTE; ++a) Attribut_Definition[a].noetige_punkte = 1 + ziehen(3);
        // Few, many or nearly all attributes held or active.
        const int dichte = 1 + ziehen(4);
        for (int p : {feld, torwart})
            for (int a = 0; a < SPIELER_ATTRIBUT_ANZAHL; ++a)
                setze(p, a, ziehen(4) < dichte ? 1 + ziehen(4) : ziehen(2) - 1);
        // Now and then a threshold beyond the states' width, which the highest state misses.
        if (runde % 10 == 0) {
            Attribut_Definition[10].noetige_punkte = INT16_MAX + 1;
            setze(feld, 10, INT16_MAX);
        }
        for (int p : {feld, torwart, Spieler_Anzahl + 3}) {
            Attribut_Schwellen schwellen;
            Attribute_Schwellen_Lesen(&schwellen);
            Antwort zwei{}, eins{}, gelesen{};
            {
                Box_Capture cap;
                zwei.gelernt_anzahl = Attribute_Get_Attribute(p, zwei.gelernt.data(), 18, 1);
                zwei.negative_anzahl = Attribute_Get_Attribute(p, zwei.negative.data(), 3, 2);
                zwei.meldungen = cap.log();
            }
            {
                Box_Capture cap;
                Attribute_Gelernte_Und_Negative(p, eins.gelernt.data(), &eins.gelernt_anzahl, eins.negative.data(),
                                                &eins.negative_anzahl);
                eins.meldungen = cap.log();
            }
            {
                Box_Capture cap;
                Attribute_Gelernte_Und_Negative(p, gelesen.gelernt.data(), &gelesen.gelernt_anzahl,
                                                gelesen.negative.data(), &gelesen.negative_anzahl, &schwellen);
                gelesen.meldungen = cap.log();
            }
            ASSERT_TRUE(gelesen == zwei) << "round " << runde << " player " << p << " with the thresholds read: "
                                         << gelesen.gelernt_anzahl << "/" << zwei.gelernt_anzahl << " learned, "
                                         << gelesen.negative_anzahl << "/" << zwei.negative_anzahl << " negative";
            ASSERT_TRUE(eins == zwei) << "round " << runde << " player " << p << ": " << eins.gelernt_anzahl << "/"
                                      << zwei.gelernt_anzahl << " learned, " << eins.negative_anzahl << "/"
                                      << zwei.negative_anzahl << " negative, " << eins.meldungen.size() << "/"
                                      << zwei.meldungen.size() << " messages";
        }
    }
}

// A squad's quick reading (all states against all thresholds at once) answers as the
// questions per player do: held, learning, locked, the attribute being learned and the
// trainable list with the star's restart, under thresholds of every size.
TEST_F(Attribut_Test, TheSquadsQuickReadingAnswersAsTheQuestionsPerPlayer)
{
    std::mt19937 zufall(11);
    const auto wuerfeln = [&](int von, int bis) { return std::uniform_int_distribution<int>(von, bis)(zufall); };
    for (int runde = 0; runde < 400; ++runde) {
        if (runde % 20 == 0) {
            for (int a = 0; a < GLOBAL_MAX_ATTRIBUTE; ++a) {
                Attribut_Definition_Struct& d = Attribut_Definition[a];
                d.noetige_punkte = std::array{1, 2, 150, T, 32767}[static_cast<size_t>(wuerfeln(0, 4))];
                for (int& v : d.voraussetzung) v = wuerfeln(0, 3) == 0 ? wuerfeln(-1, 53) : -1;
                d.moeglich_wann[0] = wuerfeln(0, 2) == 0 ? wuerfeln(20, 110) : -1;
                d.moeglich_wann[1] = wuerfeln(0, 2) == 0 ? wuerfeln(10, 60) : -1;
            }
        }
        const Attribut_Regeln regeln;
        ASSERT_TRUE(regeln.passend);
        const int p = runde % 3 == 0 ? torwart : feld;
        Spieler_Struktur& s = Spieler_Struktur_Array[p];
        for (int a = 0; a < SPIELER_ATTRIBUT_ANZAHL; ++a) {
            const int t = Attribut_Definition[a].noetige_punkte;
            const int zustaende[] = {0, 0, -1, 1, t - 1, t, t + 1, 150, 32767};
            s.attribute[a] = static_cast<int16_t>(std::min(zustaende[wuerfeln(0, 8)], 32767));
        }
        s.staerke = static_cast<int16_t>(1000 * wuerfeln(4, 8));
        s.max_staerke = static_cast<int16_t>(1000 * wuerfeln(4, 8));
        s.rest_einsaetze = static_cast<int16_t>(wuerfeln(5, 120));
        const int groesse = std::array{0, 1, 4, 18, 54}[static_cast<size_t>(wuerfeln(0, 4))];
        const Spieler_Struktur vorher = s;

        Attribut_Masken m{};
        ASSERT_TRUE(Attribute_Masken_Lesen(p, regeln, m));
        for (int a = 0; a < SPIELER_ATTRIBUT_ANZAHL; ++a) {
            ASSERT_EQ((m.gehalten >> a) & 1, static_cast<uint64_t>(Attribute_Hat_Attribut(p, a))) << runde << " " << a;
            ASSERT_EQ((m.gesperrt >> a) & 1, static_cast<uint64_t>(z(p, a) == -1)) << runde << " " << a;
        }
        ASSERT_EQ(m.gehalten >> SPIELER_ATTRIBUT_ANZAHL | m.lernend >> SPIELER_ATTRIBUT_ANZAHL |
                      m.gesperrt >> SPIELER_ATTRIBUT_ANZAHL, 0u);
        ASSERT_EQ(Attribute_Lernattribut_Aus(p, m), Attribute_Get_Lernattribut(p)) << runde;

        int erwartet[SPIELER_ATTRIBUT_ANZAHL];
        const int n_erwartet = Attribute_Get_Trainierbare(p, erwartet, groesse);
        const Spieler_Struktur danach = s;
        s = vorher;
        int liste[SPIELER_ATTRIBUT_ANZAHL];
        const int n = Attribute_Trainierbare_Aus(p, regeln, m, liste, groesse);
        ASSERT_EQ(std::vector<int>(liste, liste + n), std::vector<int>(erwartet, erwartet + n_erwartet))
            << "round " << runde << " size " << groesse;
        ASSERT_EQ(z(p, ATTRIBUT_STERN), danach.attribute[ATTRIBUT_STERN]) << "round " << runde;
    }
    // A threshold beyond the states' width: nothing is read, the caller asks per attribute.
    Attribut_Definition[4].noetige_punkte = 40000;
    Attribut_Masken m{};
    EXPECT_FALSE(Attribute_Masken_Lesen(feld, Attribut_Regeln(), m));
}

// The rules kept between trainings answer as rules read afresh after any change of a
// threshold, a prerequisite or a window, and after the change is taken back.
TEST_F(Attribut_Test, TheKeptRulesFollowEveryChangeOfTheDefinitions)
{
    const auto gleich = [](const Attribut_Regeln& a, const Attribut_Regeln& b) {
        return std::memcmp(a.unter_schwelle, b.unter_schwelle, sizeof a.unter_schwelle) == 0 &&
               std::memcmp(a.schwelle, b.schwelle, sizeof a.schwelle) == 0 &&
               std::memcmp(a.voraussetzungen, b.voraussetzungen, sizeof a.voraussetzungen) == 0 &&
               std::memcmp(a.ober, b.ober, sizeof a.ober) == 0 && std::memcmp(a.unter, b.unter, sizeof a.unter) == 0 &&
               std::memcmp(a.fehlend, b.fehlend, sizeof a.fehlend) == 0 && a.mit_fenster == b.mit_fenster &&
               a.passend == b.passend;
    };
    struct Aenderung {
        int attribut;
        int* (*feld)(Attribut_Definition_Struct&);
        int wert;
    };
    const Aenderung aenderungen[] = {
        {0, [](Attribut_Definition_Struct& d) { return &d.noetige_punkte; }, 77},
        {53, [](Attribut_Definition_Struct& d) { return &d.noetige_punkte; }, 40000},  // no longer fits
        {12, [](Attribut_Definition_Struct& d) { return &d.voraussetzung[0]; }, 3},
        {30, [](Attribut_Definition_Struct& d) { return &d.voraussetzung[2]; }, 52},
        {47, [](Attribut_Definition_Struct& d) { return &d.moeglich_wann[0]; }, 60},
        {5, [](Attribut_Definition_Struct& d) { return &d.moeglich_wann[1]; }, 40},
    };
    EXPECT_TRUE(gleich(Attribut_Regeln_Aktuell(), Attribut_Regeln()));
    for (const Aenderung& x : aenderungen) {
        SCOPED_TRACE(x.attribut);
        int& feld = *x.feld(Attribut_Definition[x.attribut]);
        const int alt = feld;
        feld = x.wert;
        EXPECT_TRUE(gleich(Attribut_Regeln_Aktuell(), Attribut_Regeln()));
        feld = alt;
        EXPECT_TRUE(gleich(Attribut_Regeln_Aktuell(), Attribut_Regeln()));
    }
}

TEST_F(Attribut_Test, RecheckRestoresTheRules)
{
    setze(feld, 25, 120); // learning, prerequisite 2 missing
    setze(feld, 53, 77);
    for (int a : {1, 3, 6, 9}) setze(feld, a, T + 1); // four active
    Box_Capture cap;
    Attribute_Alle_Neu_Pruefen(feld);
    EXPECT_TRUE(cap.logged("Attribute_Get_Attribute : Anzahl zu wenig!"));
    EXPECT_EQ(z(feld, 25), 0);
    EXPECT_EQ(z(feld, 53), 0);
    for (int a = 47; a <= 52; ++a) EXPECT_EQ(z(feld, a), -1);
    EXPECT_EQ(z(feld, 9), T + 1);
    EXPECT_EQ(z(feld, 6), T + 1);
    EXPECT_EQ(z(feld, 3), T + 1);
    EXPECT_EQ(z(feld, 1), T); // the fourth is switched off
    Attribute_Alle_Neu_Pruefen(torwart);
    for (int a = 0; a <= 39; ++a) EXPECT_EQ(z(torwart, a), -1);
    EXPECT_EQ(z(torwart, 47), 0);
}

TEST_F(Attribut_Test, EditorVariants)
{
    for (int a : {1, 2, 3}) setze(feld, a, T + 1);
    setze(feld, 7, T);
    EXPECT_EQ(Attribut_Toggle_Aktive_Fenster(feld, 7), 1); // no limit of three
    EXPECT_EQ(z(feld, 7), T + 1);
    int alle[50];
    EXPECT_EQ(Attribute_Get_Attribute_Fenster(feld, alle, 50, 0), 4);

    setze(feld, 4, -1);
    Box_Capture cap;
    EXPECT_EQ(Attribut_Spieler_Setze_Wert_Editor(feld, 4, 5), 1); // giving ignores the lock
    EXPECT_EQ(z(feld, 4), T);
    EXPECT_EQ(Attribut_Spieler_Setze_Wert_Editor(torwart, 48, 5), 1);
    EXPECT_EQ(Attribut_Spieler_Setze_Wert_Editor(torwart, 2, 5), 1); // only logged
    EXPECT_TRUE(cap.logged("Achtung : Kein TOR Attr!"));

    // Locks every listed trait; one news, naming the last listed one, since he had one.
    setze(feld, 42, T + 1);
    EXPECT_EQ(Attribut_Spieler_Setze_Wert_Editor(feld, 5, 5), 1);
    EXPECT_EQ(z(feld, 41), -1);
    EXPECT_EQ(z(feld, 42), -1);
    ASSERT_EQ(nachrichten.size(), 1u);
    EXPECT_NE(nachrichten[0].find("'Attr42'."), std::string::npos);
}

} // namespace
