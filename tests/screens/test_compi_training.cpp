// The computer's training: one training of an attribute, a finished star at the player's
// maximum, the managed club's budget, a computer club training over a season within its
// budget and the round's limit, and the real player 0 who is trained like any other.
#include "screen_welt.h"

#include "club/attribut.h"
#include "club/bank.h"
#include "club/compi_training.h"
#include "club/global.h"
#include "platform/sortmisch_test.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

using namespace screen_test;

namespace {

constexpr int KOSTEN = 10000;  // every training: the lowest fee

struct Compi : Screen_Welt {
    void SetUp() override
    {
        Screen_Welt::SetUp();
        Global_Parameter.trainings_einheiten_pro_runde = 3;
        Bank_Init();
        ASSERT_EQ(Bank_Konto_Eroeffnen(1, 1000000, 0), 1);
        ASSERT_EQ(Bank_Konto_Eroeffnen(2, 50000000, 0), 1);
        for (int team = 1; team <= 2; ++team)
            for (int k = 0; k < MAX_SPIELER_PRO_TEAM; ++k) {
                const int p = spieler(team, k);
                Spieler_Wert(SP_MAX_STAERKE, p, 2000 * (2 + k % 5), WRITE);
                Spieler_Wert(SP_HALBSTERN_STAERKE, p, 2, WRITE);
                Spieler_Struktur_Array[p].rest_einsaetze = static_cast<int16_t>(20 + k);
            }
    }
    void TearDown() override
    {
        Bank_DeInit();
        Global_Tabellen_Leeren();
        Screen_Welt::TearDown();
    }
    static int stand(int team) { return Bank_Get_Kontostand(team, 0, -1); }
    static int trainings(int p) { return Spieler_Wert(SP_ATTRIBUT_TRAININGS, p, 0, READ); }
    static void runde_beginnen(int team)
    {
        for (int k = 0; k < MAX_SPIELER_PRO_TEAM; ++k) Spieler_Wert(SP_ATTRIBUT_TRAININGS, spieler(team, k), 0, WRITE);
    }
};

TEST_F(Compi, OneTrainingGainsAThirdEitherWayAndGivesTheAttributeAtItsThreshold)
{
    SortMisch_Neu_Fuellen();
    const int p = spieler(2, 0);
    for (int i = 0; i < 30; ++i) {
        setze(p, 4, 0);
        Spieler_Wert(SP_ATTRIBUT_TRAININGS, p, 0, WRITE);
        ASSERT_EQ(Compi_Training_Ein_Attribut(2, p, 4), KOSTEN);
        EXPECT_GE(zustand(p, 4), 20 - 6);
        EXPECT_LE(zustand(p, 4), 20 + 6);
    }
    EXPECT_EQ(trainings(p), 1);
    // Past the threshold the attribute is given.
    setze(p, 4, T - 2);
    EXPECT_EQ(Compi_Training_Ein_Attribut(2, p, 4), KOSTEN);
    EXPECT_TRUE(Attribute_Hat_Attribut(p, 4));
    // The star: a half star and the progress back to 0.
    setze(p, ATTRIBUT_STERN, T - 2);
    const int halbsterne = Spieler_Wert(SP_HALBSTERN_STAERKE, p, 0, READ);
    Compi_Training_Ein_Attribut(2, p, ATTRIBUT_STERN);
    EXPECT_EQ(Spieler_Wert(SP_HALBSTERN_STAERKE, p, 0, READ), halbsterne + 1);
    EXPECT_EQ(zustand(p, ATTRIBUT_STERN), 0);
    // At the round's limit: nothing gained, nothing costs.
    ASSERT_EQ(trainings(p), 3);
    setze(p, 6, 50);
    EXPECT_EQ(Compi_Training_Ein_Attribut(2, p, 6), 0);
    EXPECT_EQ(zustand(p, 6), 50);
    EXPECT_EQ(trainings(p), 3);
}

TEST_F(Compi, AFinishedStarNeverLiftsAPlayerPastHisMaximum)
{
    SortMisch_Neu_Fuellen();
    const int p = spieler(2, 0);
    // Half stars and maximum before the star is finished, and the half stars after.
    const struct {
        int halbsterne, maximum, danach;
    } faelle[] = {{7, 8, 8}, {8, 8, 8}, {12, 12, 12}, {0, 2, 1}};
    for (const auto& f : faelle) {
        Spieler_Wert(SP_HALBSTERN_MAX_STAERKE, p, f.maximum, WRITE);
        Spieler_Wert(SP_HALBSTERN_STAERKE, p, f.halbsterne, WRITE);
        Spieler_Wert(SP_ATTRIBUT_TRAININGS, p, 0, WRITE);
        setze(p, ATTRIBUT_STERN, T - 2);
        Compi_Training_Ein_Attribut(2, p, ATTRIBUT_STERN);
        EXPECT_EQ(trainings(p), 1);
        EXPECT_EQ(Spieler_Wert(SP_HALBSTERN_STAERKE, p, 0, READ), f.danach) << f.halbsterne << " of " << f.maximum;
        EXPECT_EQ(zustand(p, ATTRIBUT_STERN), 0) << "the star starts again";
    }

    // The club's run trains a star being learned first, whatever the maximum: players who
    // reached their maximum while learning it stay there.
    for (int k = 0; k < MAX_SPIELER_PRO_TEAM; ++k) {
        const int q = spieler(2, k);
        Spieler_Wert(SP_HALBSTERN_MAX_STAERKE, q, 6, WRITE);
        Spieler_Wert(SP_HALBSTERN_STAERKE, q, 6, WRITE);
        setze(q, ATTRIBUT_STERN, T / 2);
    }
    for (int spiel = 0; spiel < 10; ++spiel) {
        runde_beginnen(2);
        Compi_Training_Team(2);
        Compi_Training_Team(2);
    }
    int fertig = 0;
    for (int k = 0; k < MAX_SPIELER_PRO_TEAM; ++k) {
        const int q = spieler(2, k);
        EXPECT_EQ(Spieler_Wert(SP_HALBSTERN_STAERKE, q, 0, READ), 6) << k;
        if (zustand(q, ATTRIBUT_STERN) < T / 2) ++fertig;
    }
    EXPECT_GT(fertig, 0) << "stars were finished in the run";
}

TEST_F(Compi, AManagedClubBelowTheMinimumTrainsNobodyAndAboveSpendsATenth)
{
    SortMisch_Neu_Fuellen();
    Bank_Ueberweisung(1, -1, static_cast<float>(stand(1) - 99999), 27, 1, -1);
    ASSERT_EQ(stand(1), 99999);
    setze(spieler(1, 0), 4, 50);  // learning
    EXPECT_EQ(Compi_Training_Team(1), 0);
    EXPECT_EQ(stand(1), 99999);
    for (int k = 0; k < MAX_SPIELER_PRO_TEAM; ++k) EXPECT_EQ(trainings(spieler(1, k)), 0);

    // 500000: a budget of 50000, so at most five trainings and the one that reaches it.
    Bank_Einzahlung(1, 400001, 30, -1);
    ASSERT_EQ(stand(1), 500000);
    Compi_Training_Team(1);
    const int ausgegeben = 500000 - stand(1);
    EXPECT_GT(ausgegeben, 0);
    EXPECT_LE(ausgegeben, 50000 + KOSTEN);
    EXPECT_EQ(trainings(spieler(1, 0)), 1) << "the attribute being learned comes first";
    EXPECT_GT(zustand(spieler(1, 0), 4), 50);
}

TEST_F(Compi, AComputerClubTrainsOverASeasonWithinItsBudgetAndTheRoundsLimit)
{
    // A table of its own seed: the season's outcome is compared with what it always was.
    const char* seed_vorher = std::getenv("TESSAROL_SEED");
    const std::string seed_alt = seed_vorher ? seed_vorher : "";
    ::setenv("TESSAROL_SEED", "4711", 1);
    SortMisch_Neu_Fuellen();
    SortMisch_Set_Index(0, 0);
    if (seed_vorher)
        ::setenv("TESSAROL_SEED", seed_alt.c_str(), 1);
    else
        ::unsetenv("TESSAROL_SEED");
    // Player 5 holds the class-3 attribute and is never trained beyond what he learns;
    // players 7 and 8 are injured and suspended.
    const int spitze = spieler(2, 5);
    setze(spitze, 39, T + 1);
    Spieler_Struktur_Array[spieler(2, 7)].status |= SP_STATUS_VERLETZT;
    Spieler_Struktur_Array[spieler(2, 8)].status |= 0x100;
    setze(spieler(2, 2), 12, 120);  // learning
    int vorher[MAX_SPIELER_PRO_TEAM][SPIELER_ATTRIBUT_ANZAHL];
    for (int k = 0; k < MAX_SPIELER_PRO_TEAM; ++k)
        for (int a = 0; a < SPIELER_ATTRIBUT_ANZAHL; ++a) vorher[k][a] = zustand(spieler(2, k), a);
    int gesamt = 0;
    for (int spiel = 0; spiel < 34; ++spiel) {
        runde_beginnen(2);
        for (int mal = 0; mal < 2; ++mal) {
            const int alt = stand(2);
            Compi_Training_Team(2);
            const int ausgegeben = alt - stand(2);
            EXPECT_GE(ausgegeben, 0);
            EXPECT_LE(ausgegeben, 160000 + KOSTEN) << "the budget and the training that reached it";
            EXPECT_EQ(ausgegeben % KOSTEN, 0);
            gesamt += ausgegeben;
        }
        for (int k = 0; k < MAX_SPIELER_PRO_TEAM; ++k) ASSERT_LE(trainings(spieler(2, k)), 3);
    }
    EXPECT_GT(gesamt, 0);
    int gelernt = 0;
    for (int k = 0; k < MAX_SPIELER_PRO_TEAM; ++k) {
        const int p = spieler(2, k);
        for (int a = 0; a < SPIELER_ATTRIBUT_ANZAHL; ++a) {
            const int z = zustand(p, a);
            if (k == 7 || k == 8 || k == 5) {
                EXPECT_EQ(z, vorher[k][a]) << k << " " << a << ": not trained";
                continue;
            }
            if (a != ATTRIBUT_STERN) {
                EXPECT_GE(z, vorher[k][a]) << "progress only grows";
            }
            if (z >= T && vorher[k][a] < T) ++gelernt;
            if (k == 10) {
                EXPECT_TRUE(a >= 47 || z == vorher[k][a]) << "the keeper trains keeper attributes";
            } else if (a >= 40 && a <= 52) {
                EXPECT_EQ(z, vorher[k][a]) << "no negative or keeper attribute";
            }
        }
        EXPECT_LE(Spieler_Wert(SP_HALBSTERN_STAERKE, p, 0, READ), Spieler_Wert(SP_HALBSTERN_MAX_STAERKE, p, 0, READ));
    }
    EXPECT_GE(gelernt, 2) << "a season's trainings finish attributes";
    EXPECT_TRUE(Attribute_Hat_Attribut(spieler(2, 2), 12)) << "the learned attribute is finished first";

    // Which attributes were trained, by how much, and how many numbers the table gave for
    // it are the game's course: a faster sort must draw the same numbers in the same order.
    uint64_t abdruck = static_cast<uint64_t>(SortMisch_Get_Index());
    for (int k = 0; k < MAX_SPIELER_PRO_TEAM; ++k)
        for (int a = 0; a < SPIELER_ATTRIBUT_ANZAHL; ++a)
            abdruck = abdruck * 1000003u + static_cast<uint64_t>(zustand(spieler(2, k), a) + 1);
    EXPECT_EQ(gesamt, 3460000);
    EXPECT_EQ(abdruck, 0xe11b4d174636ee73u);
}

TEST_F(Compi, TwoTrainingsInARowTrainAsTwoSingleOnes)
{
    SortMisch_Neu_Fuellen();
    // Attributes and stars close to their thresholds, so that the first training of a pair
    // finishes some and the second finds those players changed; one player injured.
    for (int k = 0; k < MAX_SPIELER_PRO_TEAM; ++k) {
        const int p = spieler(2, k);
        setze(p, k % 12, T - 8 - k);
        if (k % 4 == 0) setze(p, ATTRIBUT_STERN, T - 3);
    }
    Spieler_Struktur_Array[spieler(2, 7)].status |= SP_STATUS_VERLETZT;
    const std::vector<Spieler_Struktur> anfang(Spieler_Struktur_Array, Spieler_Struktur_Array + SPIELER);
    const int cursor = SortMisch_Get_Index();

    struct Ergebnis {
        std::vector<Spieler_Struktur> spieler;
        int cursor, ausgegeben;
    };
    // The same 34 match days from the same start, trained by single calls or by pairs.
    auto saison = [&](bool paarweise) {
        std::copy(anfang.begin(), anfang.end(), Spieler_Struktur_Array);
        SortMisch_Set_Index(cursor, 0);
        const int vorher = stand(2);
        for (int spiel = 0; spiel < 34; ++spiel) {
            runde_beginnen(2);
            if (paarweise) {
                Compi_Training_Team_Zweimal(2);
            } else {
                Compi_Training_Team(2);
                Compi_Training_Team(2);
            }
        }
        return Ergebnis{std::vector<Spieler_Struktur>(Spieler_Struktur_Array, Spieler_Struktur_Array + SPIELER),
                        SortMisch_Get_Index(), vorher - stand(2)};
    };
    const Ergebnis einzeln = saison(false);
    const Ergebnis paare = saison(true);
    EXPECT_GT(einzeln.ausgegeben, 0);
    EXPECT_EQ(paare.ausgegeben, einzeln.ausgegeben);
    EXPECT_EQ(paare.cursor, einzeln.cursor);
    for (int p = 0; p < SPIELER; ++p)
        EXPECT_EQ(std::memcmp(&paare.spieler[static_cast<size_t>(p)], &einzeln.spieler[static_cast<size_t>(p)],
                              sizeof(Spieler_Struktur)),
                  0)
            << "player " << p;
    int fertig = 0;
    for (int k = 0; k < MAX_SPIELER_PRO_TEAM; ++k) fertig += Attribute_Hat_Attribut(spieler(2, k), k % 12);
    EXPECT_GT(fertig, 0) << "the season finished attributes between the trainings of a pair";
}

TEST_F(Compi, TheOrderOfThePlayersTakesItsDrawsWhetherOrNotATrainingIsLeftForIt)
{
    SortMisch_Neu_Fuellen();
    // The managed club's budget of 100000 pays ten trainings, the round allows six: with six
    // players learning none is left for the order of the players, with two or none four or
    // six are. Either way every trainee's list and the order take their draws, and every
    // training one.
    Bank_Einzahlung(1, 1000000 - stand(1), 30, -1);
    ASSERT_EQ(stand(1), 1000000);
    for (const int lernende : {6, 2, 0}) {
        runde_beginnen(1);
        for (int k = 0; k < MAX_SPIELER_PRO_TEAM; ++k)
            for (int a = 0; a < SPIELER_ATTRIBUT_ANZAHL; ++a) setze(spieler(1, k), a, 0);
        for (int k = 0; k < lernende; ++k) setze(spieler(1, 3 * k), k, 50);
        int zuege = 0;
        for (int k = 0; k < MAX_SPIELER_PRO_TEAM; ++k) {
            int liste[COMPI_TRAINING_MAX_LISTE];
            const int n = Attribute_Get_Trainierbare(spieler(1, k), liste, COMPI_TRAINING_MAX_LISTE);
            zuege += n > 1 ? 2 * (n - 1) * (n - 1) : 0;
        }
        const int vorher = SortMisch_Get_Index();
        Compi_Training_Team(1);
        int gesamt = 0;
        for (int k = 0; k < MAX_SPIELER_PRO_TEAM; ++k) gesamt += trainings(spieler(1, k));
        EXPECT_EQ(gesamt, COMPI_TRAINING_ZWEITE_RUNDE_MAX + 1) << lernende << " learning";
        const int reihenfolge = 2 * (MAX_SPIELER_PRO_TEAM - 1) * (MAX_SPIELER_PRO_TEAM - 1);
        EXPECT_EQ((SortMisch_Get_Index() - vorher + SORTMISCH_ANZAHL) % SORTMISCH_ANZAHL,
                  (zuege + reihenfolge + gesamt) % SORTMISCH_ANZAHL)
            << lernende << " learning";
        Bank_Einzahlung(1, 1000000 - stand(1), 30, -1);
    }
}

// A player holding as many attributes as a list takes (or more) is passed over in the
// order of the players; one short of it he is trained.
TEST_F(Compi, APlayerHoldingAFullListOfAttributesIsPassedOver)
{
    SortMisch_Neu_Fuellen();
    const int p = spieler(2, 0);
    for (int k = 1; k < MAX_SPIELER_PRO_TEAM; ++k) Spieler_Struktur_Array[spieler(2, k)].status |= SP_STATUS_VERLETZT;
    const struct {
        int gehalten, trainings;
    } faelle[] = {{COMPI_TRAINING_MAX_LISTE - 1, 1}, {COMPI_TRAINING_MAX_LISTE, 0}, {COMPI_TRAINING_MAX_LISTE + 2, 0}};
    for (const auto& f : faelle) {
        runde_beginnen(2);
        for (int a = 0; a < SPIELER_ATTRIBUT_ANZAHL; ++a) setze(p, a, a < f.gehalten ? T : 0);
        Compi_Training_Team(2);
        EXPECT_EQ(trainings(p), f.trainings) << f.gehalten << " held";
    }
}

TEST_F(Compi, TheRealPlayerZeroIsTrainedLikeAnyOther)
{
    SortMisch_Neu_Fuellen();
    // Team 2's squad: player 0 and nineteen injured players, so the other slots are empty.
    Team_Spielerlisten[2][0] = 0;
    Spieler_Fix_Array[0].art = 1;
    Spieler_Wert(SP_MAX_STAERKE, 0, 8000, WRITE);
    Spieler_Wert(SP_HALBSTERN_STAERKE, 0, 2, WRITE);
    for (int k = 1; k < MAX_SPIELER_PRO_TEAM; ++k) Spieler_Struktur_Array[spieler(2, k)].status |= SP_STATUS_VERLETZT;
    Compi_Training_Team(2);
    EXPECT_EQ(trainings(0), 1);
    int fortschritt = 0;
    for (int a = 0; a < SPIELER_ATTRIBUT_ANZAHL; ++a) fortschritt += zustand(0, a);
    EXPECT_GT(fortschritt, 0);
}

} // namespace
