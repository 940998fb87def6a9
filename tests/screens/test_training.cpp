// The training screen: the window of three trainable attributes in its three modes (a
// keeper never below 47, a full player only the star), the arrows' pace, the rows
// beyond the squad hidden, a new choice that drops an attribute only chosen, the
// session button's refusals, the question before another attribute is learned, and
// the duel rate of a row's tooltip.
#include "screen_welt.h"

#include "club/bank.h"
#include "menu/meldung.h"
#include "menu/meldung_test.h"
#include "net/net.h"
#include "platform/w32_win.h"
#include "screens/spieler_talente.h"
#include "screens/spieler_talente_test.h"
#include "screens/spieler_training2.h"
#include "screens/training.h"
#include "screens/training_test.h"

#include <array>

using namespace screen_test;

namespace {

struct Training : Screen_Welt {
    void SetUp() override
    {
        Screen_Welt::SetUp();
        Netzwerk_Modus_Setzen(Netzmodus::Allein);
        Bank_Init();
        ASSERT_EQ(Bank_Konto_Eroeffnen(1, 5000000, 0), 1);
        Global_Parameter.trainings_einheiten_pro_runde = 3;
        Global_Parameter.faktor_attribut_training_kosten = 3;
        for (int a = 0; a < GLOBAL_MAX_ATTRIBUTE; ++a) Attribut_Definition[a].kostpreis_pro_training = 4000;
        for (int k = 0; k < MAX_SPIELER_PRO_TEAM; ++k) {
            const int p = spieler(1, k);
            Spieler_Struktur_Array[p].staerke = 6000;
            Spieler_Struktur_Array[p].max_staerke = 6000;
        }
    }
    void TearDown() override
    {
        if (offen(TRAINING2_PANEL)) Spieler_Training2_Screen_Schliessen();
        Screen_Welt::TearDown();
    }
    static std::array<int, 3> fenster()
    {
        std::array<int, 3> f{};
        Spieler_Training_Screen_Fenster(f.data());
        return f;
    }
    static std::string meldung() { return offen(712) ? Menue_Meldung_Text() : ""; }
    static void waehlen(int zeile) { Spieler_Training_Screen_Zeile(icon(TRAINING_ERSTE_ZEILE + zeile), MENUE_EVENT_KLICK); }
    // Locks every field attribute but the ones given.
    static void nur(int p, std::initializer_list<int> frei)
    {
        for (int a = 0; a < 40; ++a) setze(p, a, -1);
        for (int a : frei) setze(p, a, 0);
    }
};

using F = std::array<int, 3>;

TEST_F(Training, TheWindowStepsThroughTheTrainableAttributesAndRoundAgain)
{
    const int p = spieler(1, 0);
    nur(p, {2, 5, 9, 30});
    Spieler_Training_Screen_Auswahl(p, 0);
    EXPECT_EQ(fenster(), (F{2, 5, 9}));
    Spieler_Training_Screen_Auswahl(p, 1);
    EXPECT_EQ(fenster(), (F{5, 9, 30}));
    Spieler_Training_Screen_Auswahl(p, 1);
    EXPECT_EQ(fenster(), (F{9, 30, 2})) << "past the last the next comes round from 0";
    Spieler_Training_Screen_Auswahl(p, 2);
    EXPECT_EQ(fenster(), (F{5, 9, 30}));
    Spieler_Training_Screen_Auswahl(p, 2);
    Spieler_Training_Screen_Auswahl(p, 2);
    EXPECT_EQ(fenster(), (F{30, 2, 5})) << "before the first the previous comes round from 53";

    // A learning attribute stands in the middle with its predecessor on the left.
    setze(p, 9, 50);
    Spieler_Training_Screen_Auswahl(p, 0);
    EXPECT_EQ(fenster(), (F{5, 9, 30}));
    EXPECT_EQ(Spieler_Training_Screen_Attribut(), 9);

    // One trainable attribute only: it is the current one.
    nur(p, {7});
    Spieler_Training_Screen_Auswahl(p, 0);
    EXPECT_EQ(fenster(), (F{-1, 7, -1}));
    nur(p, {});
    Spieler_Training_Screen_Auswahl(p, 0);
    EXPECT_EQ(fenster(), (F{-1, -1, -1}));
}

TEST_F(Training, AKeeperNeverStepsBelow47AndAFullPlayerOnlySeesTheStar)
{
    const int tw = spieler(1, 10);
    ASSERT_EQ(Spieler_Wert(SP_ART, tw, 0, READ), 0);
    Spieler_Training_Screen_Auswahl(tw, 0);
    EXPECT_EQ(fenster(), (F{47, 48, 49}));
    Spieler_Training_Screen_Auswahl(tw, 2);
    EXPECT_GE(fenster()[0], 47);
    EXPECT_EQ(fenster()[1], 47);
    for (int k = 0; k < 8; ++k) {
        Spieler_Training_Screen_Auswahl(tw, k % 3 == 0 ? 1 : 2);
        for (int a : fenster()) EXPECT_TRUE(a == -1 || a >= 47) << a;
    }

    // Every place taken: only the star, and only while he is below his maximum.
    const int p = spieler(1, 1);
    for (int a = 0; a < 18; ++a) setze(p, a, T);
    ASSERT_TRUE(Attribute_Attribut_Hat_Maximum(p));
    Spieler_Training_Screen_Auswahl(p, 0);
    EXPECT_EQ(fenster(), (F{-1, -1, -1})) << "at his maximum stars";
    Spieler_Struktur_Array[p].max_staerke = 10000;
    Spieler_Training_Screen_Auswahl(p, 0);
    EXPECT_EQ(fenster(), (F{-1, 53, -1}));
}

TEST_F(Training, RowsBeyondTheSquadAreHiddenAndTheArrowsKeepTheirPace)
{
    Team_Struktur_Array[1].spieleranzahl = 18;
    for (int k = 18; k < MAX_SPIELER_PRO_TEAM; ++k) Team_Spielerlisten[1][k] = -1;
    Training_Screen_Oeffnen();
    ASSERT_TRUE(offen(TRAINING_HINTERGRUND));
    for (int i = 0; i < TRAINING_ZEILEN; ++i)
        EXPECT_EQ((icon(TRAINING_ERSTE_ZEILE + i)->status & ICON_VERSTECKT) != 0, i >= 18) << i;
    waehlen(0);
    EXPECT_EQ(Spieler_Training_Screen_Spieler(), spieler(1, 0));
    // A hidden row takes no click.
    klick(100, 467 + 17 * 1 + 8);
    EXPECT_EQ(Spieler_Training_Screen_Spieler(), spieler(1, 0));

    const F vorher = fenster();
    jetzt = 5000000;  // far from any arrow step of another test
    Spieler_Training_Screen_Pfeil(icon(TRAINING_VOR), MENUE_EVENT_KLICK);
    const F eins = fenster();
    EXPECT_NE(eins, vorher);
    Spieler_Training_Screen_Pfeil(icon(TRAINING_FENSTER_VOR), MENUE_EVENT_KLICK);
    EXPECT_EQ(fenster(), eins) << "a second step within 250 ms is ignored";
    jetzt += 251;
    Spieler_Training_Screen_Pfeil(icon(TRAINING_FENSTER_ZURUECK), MENUE_EVENT_KLICK);
    EXPECT_EQ(fenster(), vorher);
}

TEST_F(Training, AnotherRowDropsAnAttributeOnlyChosenAndTheSessionButtonRefusesWithItsDialogs)
{
    Training_Screen_Oeffnen();
    const int p = spieler(1, 0), q = spieler(1, 1);
    waehlen(0);
    setze(p, 4, 1);  // chosen, never trained
    Spieler_Training_Screen_Zeile(icon(TRAINING_ERSTE_ZEILE + 1), MENUE_EVENT_KLICK);
    EXPECT_EQ(Spieler_Training_Screen_Spieler(), q);
    EXPECT_EQ(zustand(p, 4), 0);
    EXPECT_EQ(icon(TRAINING_ERSTE_ZEILE + 1)->wert2, 1);
    EXPECT_EQ(icon(TRAINING_ERSTE_ZEILE)->wert2, 0);

    // The round's trainings used up: the dialog, no session.
    Spieler_Wert(SP_ATTRIBUT_TRAININGS, q, 3, WRITE);
    Spieler_Training_Screen_Knopf(icon(TRAINING_SITZUNG), MENUE_EVENT_KLICK);
    EXPECT_NE(meldung().find(Screen_Texte[TEXT_SPIELER_TRAINING_SCREEN][39]), std::string::npos) << meldung();
    EXPECT_FALSE(offen(TRAINING2_PANEL));
    Menue_Meldung_Klick(icon(713), MENUE_EVENT_KLICK);
    // Injured: the dialog with his name, no session.
    Spieler_Wert(SP_ATTRIBUT_TRAININGS, q, 0, WRITE);
    Spieler_Struktur_Array[q].status |= SP_STATUS_VERLETZT;
    Spieler_Training_Screen_Knopf(icon(TRAINING_SITZUNG), MENUE_EVENT_KLICK);
    EXPECT_NE(meldung().find(Spieler_String(SP_VOLLNAME, q, nullptr, READ)), std::string::npos) << meldung();
    EXPECT_FALSE(offen(TRAINING2_PANEL));
    Menue_Meldung_Klick(icon(713), MENUE_EVENT_KLICK);
    // Fit and with trainings left: the session opens for the window's attribute.
    Spieler_Struktur_Array[q].status &= ~SP_STATUS_VERLETZT;
    Spieler_Training_Screen_Knopf(icon(TRAINING_SITZUNG), MENUE_EVENT_KLICK);
    EXPECT_TRUE(offen(TRAINING2_PANEL));
}

TEST_F(Training, ThePictureAsksBeforeAnotherAttributeIsLearnedAndTheTalentsOpenForThePlayer)
{
    const int p = spieler(1, 0);
    setze(p, 2, 80);
    Spieler_Wert(SP_TRAININGSGELD, p, 30000, WRITE);
    Training_Screen_Oeffnen();
    waehlen(0);
    ASSERT_EQ(fenster()[1], 2);
    jetzt = 6000000;  // far from any arrow step of another test
    Spieler_Training_Screen_Pfeil(icon(TRAINING_VOR), MENUE_EVENT_KLICK);
    ASSERT_NE(fenster()[1], 2);
    Spieler_Training_Screen_Knopf(icon(TRAINING_BILD), MENUE_EVENT_KLICK);
    ASSERT_TRUE(offen(712));
    Menue_Meldung_Klick(icon(714), MENUE_EVENT_KLICK);  // no
    EXPECT_EQ(zustand(p, 2), 80);
    Spieler_Training_Screen_Knopf(icon(TRAINING_BILD), MENUE_EVENT_KLICK);
    Menue_Meldung_Klick(icon(713), MENUE_EVENT_KLICK);  // yes
    EXPECT_EQ(zustand(p, 2), 0);
    EXPECT_EQ(Spieler_Wert(SP_TRAININGSGELD, p, 0, READ), 0);
    EXPECT_EQ(Spieler_Training_Screen_Attribut(), fenster()[1]) << "the window's attribute is the next one trained";

    Spieler_Training_Screen_Knopf(icon(TRAINING_TALENTE), MENUE_EVENT_KLICK);
    EXPECT_EQ(Spieler_Talente_Screen_Spieler(), p);
}

TEST_F(Training, ARowsTooltipCountsTheDuelRateBeforeDividing)
{
    const int p = spieler(1, 0);
    Spieler_Wert(SP_ZWEIKAEMPFE, p, 30, WRITE);
    Spieler_Wert(SP_ZWEIKAEMPFE_GEWONNEN, p, 15, WRITE);
    Training_Screen_Oeffnen();
    bewegen(100, 136 + 8);
    frame();
    const char* t = Spieler_Training_Screen_Tooltip(icon(TRAINING_ERSTE_ZEILE));
    ASSERT_NE(t, nullptr);
    EXPECT_NE(std::string(t).find("50%"), std::string::npos) << t;
}

} // namespace
