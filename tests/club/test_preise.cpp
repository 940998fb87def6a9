#include "box_capture.h"
#include "club/global_test.h"
#include "club/manager.h"
#include "club_welt.h"
#include "platform/sortmisch.h"
#include "season/kalender.h"
#include "season/kalender_test.h"

#include <vector>

namespace {

struct Preis_Test : Club_Welt {
    const int p = erster(1);
    void SetUp() override
    {
        Club_Welt::SetUp();
        Faktor_0_100.gehalt = 10;
        Faktor_0_100.marktwert_abs = 1000;
        Faktor_0_100.progression = 100;
        Faktor_0_100.progression_grenze = 50;
        for (int* l : {Faktor_0_100.staerke_spiele_art_transfer, Faktor_0_100.staerke_spiele_art_gehalt}) {
            l[0] = 100;
            l[1] = 50;
            l[2] = 20;
        }
        spieler(p, 2, 6000);
        Spieler_Struktur_Array[p].rest_einsaetze = 90;
        Spieler_Struktur_Array[p].max_staerke = 8000;
        kader(1, {p});
        Spiel_Schwierigkeit = 2;
        Kalender_Set_Tag(0);
    }
    // Every attribute 0..53 with training points and a price of its own, each share large
    // enough to move the salary.
    static void teure_attribute()
    {
        Global_Parameter.faktor_attribut_training_kosten = 2;
        for (int i = 0; i <= 53; ++i) {
            Attribut_Definition_Struct& a = Attribut_Definition[i];
            a.noetige_punkte = 200;
            a.punkte_training = 20;
            a.kostpreis_pro_training = 20000 + 1000 * i;
        }
    }
    // The salary with the squad's shares worked out beforehand.
    int gehalt_mit_kader() const
    {
        Gehalt_Anteile kader;
        Spieler_Gehalt_Anteile(kader);
        return Spieler_Get_Gehalt(p, kader);
    }
    void TearDown() override
    {
        Spiel_Schwierigkeit = 2;
        Kalender_Set_Tag(0);
        Club_Welt::TearDown();
    }
};

TEST_F(Preis_Test, BaseValueOverATableOfInputs)
{
    struct Fall {
        const char* was;
        int staerke, rest, verlaengerungen, progression, marktwert_abs, markt, erwartet;
    };
    const Fall faelle[] = {
        // a = 50, d = 60, w = 40: f = 88, half of it progressed with exponent 1
        {"market", 6000, 90, 0, 100, 1000, 1, 88000},
        // few appearances left: d = 30 - 5 x 4 extensions, at least 15
        {"short contract", 6000, 15, 4, 100, 1000, 1, 65000},
        // the salary ignores the contract rule: d = 10, f = 63, g = 31 + 32
        {"salary", 6000, 15, 4, 100, 1000, 0, 63000},
        // six stars add a tenth
        {"six stars", 12000, 90, 0, 100, 1000, 1, 151000},
        // exponent 1.5 on the progressed half: 44 + int(44^1.5) = 44 + 291
        {"progression", 6000, 90, 0, 150, 1000, 1, 335000},
        // 88 x 2e9 passes 2^31 and is clamped, not wrapped
        {"huge multiplier", 6000, 90, 0, 100, 2000000000, 1, 999999000},
        // a zero multiplier gives the least value, 1, rounded down to 0
        {"zero multiplier", 6000, 90, 0, 100, 0, 1, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        Spieler_Struktur_Array[p].rest_einsaetze = static_cast<int16_t>(f.rest);
        Spieler_Struktur_Array[p].verlaengerungen = static_cast<int8_t>(f.verlaengerungen);
        Faktor_0_100.progression = f.progression;
        Faktor_0_100.marktwert_abs = f.marktwert_abs;
        EXPECT_EQ(Spieler_Grundwert(p, f.staerke, f.markt), f.erwartet);
    }
}

TEST_F(Preis_Test, ABaseValueDoesNotDependOnTheValuesAskedBeforeIt)
{
    // Salaries over a grid of strengths and contract lengths at two exponents, asked in
    // one order and again in the reverse order with the exponent switched every time.
    // The contract counts a hundredfold, so that some 1300 different rests are progressed.
    Faktor_0_100.staerke_spiele_art_gehalt[1] = 10000;
    struct Frage {
        int staerke, rest, progression;
    };
    std::vector<Frage> fragen;
    for (int progression : {100, 150})
        for (int staerke = 0; staerke <= 12000; staerke += 1000)
            for (int rest = 0; rest <= 150; ++rest) fragen.push_back({staerke, rest, progression});
    const auto fragen_nach = [&](const Frage& f) {
        Spieler_Struktur_Array[p].rest_einsaetze = static_cast<int16_t>(f.rest);
        Faktor_0_100.progression = f.progression;
        return Spieler_Grundwert(p, f.staerke, 0);
    };
    std::vector<int> vorwaerts;
    for (const Frage& f : fragen) vorwaerts.push_back(fragen_nach(f));
    const size_t halb = fragen.size() / 2;
    for (size_t k = fragen.size(); k-- > 0;) {
        // Alternately from the first and the second exponent's half.
        const size_t i = k % 2 ? k / 2 : halb + k / 2;
        ASSERT_EQ(fragen_nach(fragen[i]), vorwaerts[i])
            << fragen[i].staerke << " " << fragen[i].rest << " " << fragen[i].progression;
    }
    // Exponent 1.5 on the progressed rest makes a difference.
    EXPECT_NE(vorwaerts[halb + 100], vorwaerts[100]);
}

TEST_F(Preis_Test, SalaryAndItsZeroDivisor)
{
    // base 104000 (max strength 8000), no attribute fees: ((10400) / 100) x 80 / 1000 x 100
    EXPECT_EQ(Spieler_Get_Gehalt(p), 800);
    EXPECT_EQ(Spieler_Wert(SP_GEHALT, p, 0, READ), 800);
    // The maximum counts in whole stars: 9999 as 8000.
    Spieler_Struktur_Array[p].max_staerke = 9999;
    EXPECT_EQ(Spieler_Get_Gehalt(p), 800);
    Faktor_0_100.gehalt = 0;
    Box_Capture cap;
    EXPECT_EQ(Spieler_Get_Gehalt(p), 0);
    EXPECT_TRUE(cap.logged("FAKTOR_0_100_GEHALT ist 0"));
}

TEST_F(Preis_Test, SalaryCountsTheFeesOfEveryAttributeNotBarred)
{
    // Fees at difficulty 3, factor 2: attribute 3 (class 0) 5000 x 2 x 3 / 2 = 15000 -> 10000,
    // share 10000 x (200 / 20) x 20 / 100 = 20000; attribute 25 (class 1) 7000 x 2 x 3 = 42000
    // -> 40000, share 40000 x 3 x 20 / 100 = 24000; attribute 7 has no training points and
    // adds nothing. Max strength 8000: factor 83.
    Global_Parameter.faktor_attribut_training_kosten = 2;
    struct Definition {
        int attribut, noetig, punkte, preis;
    };
    for (const Definition& f : {Definition{3, 200, 20, 5000}, Definition{25, 300, 100, 7000}, Definition{7, 100, 0, 9000}}) {
        Attribut_Definition_Struct& a = Attribut_Definition[f.attribut];
        a.noetige_punkte = f.noetig;
        a.punkte_training = f.punkte;
        a.kostpreis_pro_training = f.preis;
    }
    Spiel_Schwierigkeit = 3;
    struct Fall {
        const char* was;
        int wert_3, wert_25, erwartet;
    };
    const Fall faelle[] = {
        // (10400 + 83 x 44000 / 1000) / 100 x 80 / 1000 x 100
        {"both count", 0, 150, 1100},
        // a barred attribute adds nothing: (10400 + 1660) / 100 ...
        {"one barred", 0, -1, 900},
        {"both barred", -1, -1, 800},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        Spieler_Struktur_Array[p].attribute[3] = static_cast<int16_t>(f.wert_3);
        Spieler_Struktur_Array[p].attribute[25] = static_cast<int16_t>(f.wert_25);
        Spieler_Struktur_Array[p].attribute[7] = 0;
        EXPECT_EQ(Spieler_Get_Gehalt(p), f.erwartet);
        Gehalt_Anteile kader;
        Spieler_Gehalt_Anteile(kader);
        EXPECT_EQ(Spieler_Get_Gehalt(p, kader), f.erwartet);
    }
    // The shares follow the difficulty they were taken at: at 1 the fees are 10000 each,
    // 20000 + 6000: (10400 + 83 x 26000 / 1000) / 100 x 80 / 1000 x 100.
    Spiel_Schwierigkeit = 1;
    Spieler_Struktur_Array[p].attribute[3] = 0;
    Spieler_Struktur_Array[p].attribute[25] = 0;
    Gehalt_Anteile leicht;
    Spieler_Gehalt_Anteile(leicht);
    EXPECT_EQ(Spieler_Get_Gehalt(p, leicht), 1000);
    EXPECT_EQ(Spieler_Get_Gehalt(p), 1000);
}

TEST_F(Preis_Test, ABarredAttributeAnywhereInTheRecordCostsItsShare)
{
    // A bar on attribute i must cost what taking its training points away costs.
    teure_attribute();
    const auto gehalt = [&] {
        const int g = gehalt_mit_kader();
        EXPECT_EQ(Spieler_Get_Gehalt(p), g);
        return g;
    };
    for (int i = 0; i < SPIELER_ATTRIBUT_ANZAHL; ++i) Spieler_Struktur_Array[p].attribute[i] = 0;
    const int voll = gehalt();
    // Code 53 is no attribute a salary counts: a bar there changes nothing.
    Spieler_Struktur_Array[p].attribute[53] = -1;
    EXPECT_EQ(gehalt(), voll);
    for (int i = 0; i <= 52; ++i) {
        SCOPED_TRACE(i);
        Spieler_Struktur_Array[p].attribute[i] = -1;
        const int gesperrt = gehalt();
        Spieler_Struktur_Array[p].attribute[i] = 3;
        const int punkte = Attribut_Definition[i].punkte_training;
        Attribut_Definition[i].punkte_training = 0;
        const int ohne = gehalt();
        Attribut_Definition[i].punkte_training = punkte;
        EXPECT_LT(gesperrt, voll);
        EXPECT_EQ(gesperrt, ohne);
        // Barred from an attribute without training points: nothing more to take.
        Attribut_Definition[i].punkte_training = 0;
        Spieler_Struktur_Array[p].attribute[i] = -1;
        EXPECT_EQ(gehalt(), ohne);
        Attribut_Definition[i].punkte_training = punkte;
        Spieler_Struktur_Array[p].attribute[i] = 0;
    }
    // Barred from everything: the base alone, as with no attribute at all.
    for (int i = 0; i <= 52; ++i) Spieler_Struktur_Array[p].attribute[i] = -1;
    EXPECT_EQ(gehalt(), 800);
}

TEST_F(Preis_Test, TheSquadsSharesFollowEveryChangeOfTheirInputs)
{
    teure_attribute();
    const int vorher = gehalt_mit_kader();
    struct Fall {
        const char* was;
        int* eingabe;
        int wert;
    };
    const Fall faelle[] = {
        {"price of the last attribute", &Attribut_Definition[52].kostpreis_pro_training, 200000},
        {"threshold of the first", &Attribut_Definition[0].noetige_punkte, 2000},
        {"training points of one", &Attribut_Definition[26].punkte_training, 0},
        {"cost factor", &Global_Parameter.faktor_attribut_training_kosten, 5},
        {"difficulty", &Spiel_Schwierigkeit, 4},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        const int alt = *f.eingabe;
        *f.eingabe = f.wert;
        EXPECT_NE(gehalt_mit_kader(), vorher);
        *f.eingabe = alt;
        EXPECT_EQ(gehalt_mit_kader(), vorher);
    }
}

TEST_F(Preis_Test, MarketValueWithAttributesInjuriesAndLargeBases)
{
    // (88000 x 50 / 1e6) x 10000 / 2
    EXPECT_EQ(Spieler_Get_Marktwert(p), 20000);

    // One learned attribute: fee 10000 x (200 / 20) x 12 = 1.2e6, above 1e6: 75 x 12000 / 10
    Attribut_Definition[3] = {};
    Attribut_Definition[3].noetige_punkte = 200;
    Attribut_Definition[3].punkte_training = 20;
    Attribut_Definition[3].kostpreis_pro_training = 5000;
    Global_Parameter.faktor_attribut_training_kosten = 2;
    Spieler_Struktur_Array[p].attribute[3] = 200;
    EXPECT_EQ(Spieler_Get_Marktwert(p), Global_Runde_Preis((40000 + 90000) / 2));
    Spieler_Struktur_Array[p].attribute[3] = 0;

    // A base near the clamp: base x 50 passes 2^31.
    Faktor_0_100.marktwert_abs = 2000000000;
    EXPECT_EQ(Spieler_Get_Marktwert(p), Global_Runde_Preis(49999 * 10000 / 2));

    const int voll = Spieler_Get_Marktwert(p);
    Spieler_Struktur_Array[p].verletzt_wochen = 10;
    EXPECT_EQ(Spieler_Get_Marktwert(p), Global_Runde_Preis(voll / 100 * 60));
    Spieler_Struktur_Array[p].verletzt_wochen = 25;
    EXPECT_EQ(Spieler_Get_Marktwert(p), Global_Runde_Preis(voll / 100 * 30));
}

TEST_F(Preis_Test, PricesRoundTowardZeroToTenThousands)
{
    EXPECT_EQ(Global_Runde_Preis(9999), 0);
    EXPECT_EQ(Global_Runde_Preis(25000), 20000);
    EXPECT_EQ(Global_Runde_Preis(-15000), -10000);
}

TEST_F(Preis_Test, TrainingFeesByDifficultyAndClass)
{
    Global_Parameter.faktor_attribut_training_kosten = 2;
    Attribut_Definition[3].kostpreis_pro_training = 7000;  // class 0
    Attribut_Definition[25].kostpreis_pro_training = 7000; // class 1
    Attribut_Definition[4].kostpreis_pro_training = 1000;  // class 0, cheap
    struct Fall {
        int stufe, attribut, erwartet;
    };
    const Fall faelle[] = {
        {1, 3, 10000},  {1, 25, 10000}, {3, 25, 40000}, // 42000 rounded down
        {3, 3, 20000},                                  // 21000: one and a half times
        {1, 4, 10000},  {4, 4, 10000},                  // raised to the least fee
    };
    for (const Fall& f : faelle) {
        Spiel_Schwierigkeit = f.stufe;
        EXPECT_EQ(Global_Get_Attribut_Trainingskosten(f.attribut, p), f.erwartet) << f.stufe << " " << f.attribut;
    }
    // The star's fee comes from the list by half stars; a value below 100000 adds nothing.
    Global_Parameter.faktor_training_stern[6] = 37;
    EXPECT_EQ(Global_Get_Attribut_Trainingskosten(53, p), 30000);
}

TEST_F(Preis_Test, AskingPriceStaysForTheDayAndLeavesTheGameSequence)
{
    Faktor_0_100.marktwert_abs = 100000; // market value 2.2e6
    Global_Parameter.faktor_transfermarktspieler_max_forderung = 80;
    SortMisch_Init();
    Kalender_Set_Tag(17);

    SortMisch_Set_Index(100, 0);
    std::vector<int> ohne;
    for (int i = 0; i < 5; ++i) ohne.push_back(SortMisch_Zufall(0, 1000000));

    SortMisch_Set_Index(100, 0);
    int erste = Global_Get_Spieler_Forderung(p);
    int zweite = Global_Get_Spieler_Forderung(p);
    std::vector<int> mit;
    for (int i = 0; i < 5; ++i) mit.push_back(SortMisch_Zufall(0, 1000000));
    EXPECT_EQ(erste, zweite);
    EXPECT_EQ(mit, ohne);
    const int m = Spieler_Get_Marktwert(p);
    EXPECT_GE(erste, Global_Runde_Preis(m + m * 20 / 100));
    EXPECT_LE(erste, m + m * 80 / 100);
    EXPECT_EQ(erste % 10000, 0);

    Global_Parameter.faktor_transfermarktspieler_max_forderung = 0;
    EXPECT_EQ(Global_Get_Spieler_Forderung(p), 0);
}

TEST_F(Preis_Test, ScoutAndCampFees)
{
    // Team 1 active with 30 half stars.
    Spieler_Struktur_Array[p].staerke = 12000;
    int q = p + 1;
    spieler(q, 1, 12000);
    int r = p + 2;
    spieler(r, 3, 6000);
    kader(1, {p, q, r});
    Team_Globale.aktives_team = 1;
    Global_Scout[1].grundpreis_factor = 5;
    Global_Scout[1].gebietspreis[2] = 40;
    EXPECT_EQ(Global_Get_Scout_Grundpreis(1), 30000);      // 20000 + 10000
    EXPECT_EQ(Global_Get_Scout_Gebietspreis(1, 2), 10000); // 2000 + 8000
    EXPECT_EQ(Global_Get_Scout_Gebietspreis(1, 15), 0);

    Global_Trainingslager[0].kosten = 300;
    Global_Parameter.faktor_trainingslager_kosten = 100;
    EXPECT_EQ(Global_Get_Trainingslager_Kosten(0), 30000);
}

std::vector<int> gezeichnet;

TEST_F(Preis_Test, StarWidgetLayout)
{
    Global_Stern_Hook_Setzen([](int bild, int, int) { gezeichnet.push_back(bild); });
    Spieler_Struktur_Array[p].staerke = 5500;
    Spieler_Struktur_Array[p].max_staerke = 8000;
    gezeichnet.clear();
    Global_Zeichne_Spieler_Sterne(p, 0, 0, 0, 0, 1);
    EXPECT_EQ(gezeichnet, (std::vector<int>{8327, 8327, 8327, 8327, 8324, 8324, 8327, 8325}));

    // Injured: every star is deducted, and the half star too; kind 1 has its own background.
    Spieler_Struktur_Array[p].status = SP_STATUS_VERLETZT;
    gezeichnet.clear();
    Global_Zeichne_Spieler_Sterne(p, 1, 0, 0, 0, 5);
    EXPECT_EQ(gezeichnet, (std::vector<int>{8326, 8326, 8326, 8326, 8329, 8329, 8326, 8328}));

    gezeichnet.clear();
    Global_Zeichne_Spieler_Sterne_Klein(p, 0, 0, 1);
    EXPECT_EQ(gezeichnet, (std::vector<int>{8324, 8324, 8327, 8325}));
    Global_Stern_Hook_Setzen(nullptr);
}

} // namespace
