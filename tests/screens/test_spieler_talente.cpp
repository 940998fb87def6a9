// The talents panel: the marks of a field player's and a keeper's map (held, within
// reach, out of reach), the places that take input, the info shown while pointing, the
// tooltip of what can be trained now, the clicks of the own club with their questions,
// and browsing by line-up slot.
#include "screen_welt.h"

#include "club/bank.h"
#include "menu/meldung.h"
#include "menu/meldung_test.h"
#include "net/net.h"
#include "screens/spieler_talente.h"
#include "screens/spieler_talente_test.h"

using namespace screen_test;

namespace {

struct Talente : Screen_Welt {
    void SetUp() override
    {
        Screen_Welt::SetUp();
        Netzwerk_Modus_Setzen(Netzmodus::Allein);
        Bank_Init();
        ASSERT_EQ(Bank_Konto_Eroeffnen(1, 5000000, 0), 1);
        Global_Parameter.trainings_einheiten_pro_runde = 3;
        Global_Parameter.faktor_attribut_training_kosten = 3;
        for (int a = 0; a < GLOBAL_MAX_ATTRIBUTE; ++a) Attribut_Definition[a].kostpreis_pro_training = 4000;
        std::snprintf(Attribut_Definition[5].auswirkung[0], 64, "Tempo +");
        Attribut_Definition[5].schutz_gegen_neg[0] = 41;
    }
    static std::string meldung() { return offen(712) ? Menue_Meldung_Text() : ""; }
    // Where the map draws attribute a's place (its icon's corner).
    static std::pair<int, int> ort(int a)
    {
        const Screen_Icon* i = icon(Spieler_Talente_Icon(a));
        return i ? std::pair<int, int>{i->x, i->y} : std::pair<int, int>{-1, -1};
    }
    static bool gezeichnet_bei(int bild, int x, int y)
    {
        for (const Gezeichnet& g : bilder)
            if (g.bild == bild && g.x == x && g.y == y) return true;
        return false;
    }
};

TEST_F(Talente, AFieldPlayersMapMarksHeldReachableAndLockedAttributes)
{
    const int p = spieler(1, 0);  // a forward
    setze(p, 3, T);      // held
    setze(p, 37, T + 1); // held and active, a big place
    setze(p, 8, -1);     // locked: out of reach
    Attribut_Definition[12].voraussetzung[0] = 8;  // needs the locked one: out of reach too
    setze(p, 20, 50);    // being learned: still within reach
    EXPECT_EQ(Spieler_Talente_Zustand(p, 3), TALENT_GELERNT);
    EXPECT_EQ(Spieler_Talente_Zustand(p, 8), TALENT_AUSSER_REICHWEITE);
    EXPECT_EQ(Spieler_Talente_Zustand(p, 12), TALENT_AUSSER_REICHWEITE);
    EXPECT_EQ(Spieler_Talente_Zustand(p, 20), TALENT_ERREICHBAR);
    EXPECT_EQ(Spieler_Talente_Zustand(p, 0), TALENT_ERREICHBAR);

    Spieler_Talente_Screen_Oeffnen(p, TALENTE_MODUS_EIGENER_CLUB);
    ASSERT_TRUE(offen(TALENTE_HINTERGRUND));
    EXPECT_EQ(Spieler_Talente_Screen_Spieler(), p);
    EXPECT_EQ(icon(TALENTE_HINTERGRUND)->bild, 28051);
    zeichnen();
    // One mark per place by its state, and nothing for the reachable ones.
    for (int a = 0; a < 40; ++a) {
        const auto [x, y] = ort(a);
        const Talent_Zustand z = Spieler_Talente_Zustand(p, a);
        EXPECT_EQ(gezeichnet_bei(28106 + a, x, y), z == TALENT_AUSSER_REICHWEITE) << a;
        EXPECT_EQ(gezeichnet_bei(a < 35 ? 28105 : 28104, x - 2, y - 2), z == TALENT_GELERNT) << a;
    }
    // The field places take input, the keeper's are hidden.
    EXPECT_FALSE(icon(Spieler_Talente_Icon(0))->status & ICON_VERSTECKT);
    EXPECT_FALSE(icon(Spieler_Talente_Icon(39))->status & ICON_VERSTECKT);
    EXPECT_TRUE(icon(Spieler_Talente_Icon(47))->status & ICON_VERSTECKT);
    // The header: he learns attribute 20 and has his appearances left.
    EXPECT_TRUE(gezeichnet_bei(ATTRIBUTBILD_KLEIN + 20, 772, 15));
    EXPECT_TRUE(text_da(Spieler_String(SP_VOLLNAME, p, nullptr, READ)));

    // Pointing at an attribute shows its name, cost, threshold, effect and protection.
    const auto [x5, y5] = ort(5);
    bewegen(x5 + 10, y5 + 10);
    frame();
    frame();
    zeichnen();
    EXPECT_TRUE(text_da("Tempo +"));
    EXPECT_TRUE(text_da(std::to_string(T)));
    EXPECT_TRUE(gezeichnet(ATTRIBUTBILD_GROSS + 5));
    EXPECT_TRUE(gezeichnet(28064 + 5)) << "the zone it works in";
    EXPECT_TRUE(gezeichnet(ATTRIBUTBILD_KLEIN + 41)) << "the weakness it protects against";

    Spieler_Talente_Screen_Knopf(icon(TALENTE_SCHLIESSEN), MENUE_EVENT_KLICK);
    EXPECT_FALSE(offen(TALENTE_HINTERGRUND));
    EXPECT_FALSE(offen(Spieler_Talente_Icon(0)));
}

TEST_F(Talente, AKeeperSeesOnlyTheSixKeeperAttributes)
{
    const int tw = spieler(1, 10);
    ASSERT_EQ(Spieler_Wert(SP_ART, tw, 0, READ), 0);
    setze(tw, 48, T);
    setze(tw, 50, -1);
    Spieler_Talente_Screen_Oeffnen(tw, TALENTE_MODUS_FEST);
    EXPECT_EQ(icon(TALENTE_HINTERGRUND)->bild, 28052);
    for (int a = 0; a < 40; ++a) EXPECT_TRUE(icon(Spieler_Talente_Icon(a))->status & ICON_VERSTECKT) << a;
    for (int a = 47; a <= 52; ++a) EXPECT_FALSE(icon(Spieler_Talente_Icon(a))->status & ICON_VERSTECKT) << a;
    zeichnen();
    EXPECT_TRUE(gezeichnet_bei(28104, 74 + 120 * 1, 233));
    EXPECT_TRUE(gezeichnet_bei(28146 + 3, 76 + 120 * 3, 236));
    EXPECT_FALSE(gezeichnet(28146 + 0));
    // No browsing in this mode: the arrows are dimmed and take no input.
    EXPECT_TRUE(icon(TALENTE_VOR)->status & ICON_DEAKTIVIERT);
    EXPECT_EQ(icon(TALENTE_VOR)->bild, 28062);
    EXPECT_EQ(Spieler_Talente_Screen_Tooltip(icon(Spieler_Talente_Icon(47))), nullptr);
}

TEST_F(Talente, TrainableNowNeedsMoneyRoundsFitnessAndTheAttributesOwnConditions)
{
    const int p = spieler(1, 1);
    EXPECT_TRUE(Spieler_Talente_Trainierbar_Jetzt(0, p));
    EXPECT_FALSE(Spieler_Talente_Trainierbar_Jetzt(47, p)) << "a keeper's attribute";
    Spieler_Wert(SP_ATTRIBUT_TRAININGS, p, 3, WRITE);
    EXPECT_FALSE(Spieler_Talente_Trainierbar_Jetzt(0, p));
    Spieler_Wert(SP_ATTRIBUT_TRAININGS, p, 2, WRITE);
    EXPECT_TRUE(Spieler_Talente_Trainierbar_Jetzt(0, p));
    Spieler_Struktur_Array[p].status |= SP_STATUS_VERLETZT;
    EXPECT_FALSE(Spieler_Talente_Trainierbar_Jetzt(0, p));
    Spieler_Struktur_Array[p].status &= ~SP_STATUS_VERLETZT;
    Bank_Ueberweisung(1, -1, 5001000.0f, BANK_KAT_SONSTIGES, 1, -1);
    EXPECT_FALSE(Spieler_Talente_Trainierbar_Jetzt(0, p)) << Bank_Get_Kontostand(1, 0, -1);

    Spieler_Talente_Screen_Oeffnen(p, TALENTE_MODUS_EIGENER_CLUB);
    const char* nicht = Screen_Texte[TEXT_SPIELER_TALENTE_SCREEN][20];
    EXPECT_STREQ(Spieler_Talente_Screen_Tooltip(icon(Spieler_Talente_Icon(0))), nicht);
}

TEST_F(Talente, AClickOnAnotherAttributeAsksFirstAndConfirmedDropsTheOldProgress)
{
    const int p = spieler(1, 2);
    setze(p, 4, 90);
    Spieler_Wert(SP_TRAININGSGELD, p, 120000, WRITE);
    Spieler_Talente_Screen_Oeffnen(p, TALENTE_MODUS_EIGENER_CLUB);
    Spieler_Talente_Screen_Attribut(icon(Spieler_Talente_Icon(6)), MENUE_EVENT_KLICK);
    ASSERT_TRUE(offen(712)) << "the question";
    EXPECT_NE(meldung().find("Attr4"), std::string::npos) << meldung();
    EXPECT_NE(meldung().find("Attr6"), std::string::npos) << meldung();
    Menue_Meldung_Klick(icon(713), MENUE_EVENT_KLICK);
    EXPECT_EQ(zustand(p, 4), 0) << "the old attribute starts again";
    EXPECT_EQ(Spieler_Wert(SP_TRAININGSGELD, p, 0, READ), 0);

    // An injured player gets the dialog, never the question.
    const int v = spieler(1, 3);
    Spieler_Struktur_Array[v].status |= SP_STATUS_VERLETZT;
    setze(v, 4, 90);
    Spieler_Talente_Screen_Schliessen();
    Spieler_Talente_Screen_Oeffnen(v, TALENTE_MODUS_EIGENER_CLUB);
    Spieler_Talente_Screen_Attribut(icon(Spieler_Talente_Icon(6)), MENUE_EVENT_KLICK);
    EXPECT_NE(meldung().find(Spieler_String(SP_VOLLNAME, v, nullptr, READ)), std::string::npos) << meldung();
    EXPECT_EQ(zustand(v, 4), 90);

    // Another club's player only shows.
    Menue_Alles_Loeschen();
    const int g = spieler(2, 2);
    setze(g, 4, 90);
    Spieler_Talente_Screen_Oeffnen(g, TALENTE_MODUS_GEGNER);
    Spieler_Talente_Screen_Attribut(icon(Spieler_Talente_Icon(6)), MENUE_EVENT_KLICK);
    EXPECT_FALSE(offen(712));
    EXPECT_EQ(zustand(g, 4), 90);
}

TEST_F(Talente, ArrowsStepThroughTheOwnClubByLineUpSlot)
{
    Spieler_Talente_Screen_Oeffnen(spieler(1, 0), TALENTE_MODUS_EIGENER_CLUB);
    Spieler_Talente_Screen_Knopf(icon(TALENTE_VOR), MENUE_EVENT_KLICK);
    EXPECT_EQ(Spieler_Talente_Screen_Spieler(), spieler(1, 1));
    Spieler_Talente_Screen_Knopf(icon(TALENTE_ZURUECK), MENUE_EVENT_KLICK);
    EXPECT_EQ(Spieler_Talente_Screen_Spieler(), spieler(1, 1)) << "within 200 ms nothing";
    jetzt += 201;
    Spieler_Talente_Screen_Knopf(icon(TALENTE_ZURUECK), MENUE_EVENT_KLICK);
    jetzt += 201;
    Spieler_Talente_Screen_Knopf(icon(TALENTE_ZURUECK), MENUE_EVENT_KLICK);
    EXPECT_EQ(Spieler_Talente_Screen_Spieler(), spieler(1, 19)) << "from slot 0 back to 19";
    // The keeper on slot 10 gets the keeper's map.
    for (int k = 0; k < 11; ++k) {
        jetzt += 201;
        Spieler_Talente_Screen_Knopf(icon(TALENTE_VOR), MENUE_EVENT_KLICK);
    }
    EXPECT_EQ(Spieler_Talente_Screen_Spieler(), spieler(1, 10));
    EXPECT_EQ(icon(TALENTE_HINTERGRUND)->bild, 28052);
    // A right click anywhere closes the panel.
    Spieler_Talente_Screen_Knopf(icon(TALENTE_HINTERGRUND), MENUE_EVENT_RECHTSKLICK);
    EXPECT_FALSE(offen(TALENTE_HINTERGRUND));
}

} // namespace
