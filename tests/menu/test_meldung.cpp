// The message dialog on the screen: its buttons pressed through the input dispatch,
// the right click of the one-button form, the callbacks with their arrays.
#include "club/manager.h"
#include "club/spieler.h"
#include "club/team.h"
#include "menu/meldung.h"
#include "menu/meldung_test.h"
#include "menu/shell_fixture.h"
#include "platform/msg.h"

#include <string>
#include <vector>

using namespace menu_test;
using namespace shell_test;

namespace {

struct Aufruf {
    int callback;
    std::vector<int> werte1, werte2;
};
std::vector<Aufruf> aufrufe;
void cb_eins(int* a, int* b) { aufrufe.push_back({1, {a, a + 50}, {b, b + 50}}); }
void cb_zwei(int* a, int* b) { aufrufe.push_back({2, {a, a + 50}, {b, b + 50}}); }

struct Meldung : Shell_Fixture {
    void SetUp() override
    {
        Shell_Fixture::SetUp();
        aufrufe.clear();
    }
    static bool offen() { return Menue_Screen_Icon_Ist_Vorhanden(712) != 0; }
    static Screen_Icon* icon(int n) { return Menue_Screen_Icon_Aus_Nummer(n); }
    // The centre of a button on the screen.
    static void knopf_druecken(int n)
    {
        Screen_Icon* i = icon(n);
        klick(i->x + i->breite / 2, i->y + i->hoehe / 2);
    }
};

TEST_F(Meldung, TwoButtonsCallTheirOwnCallbackWithCopiesOfTheArrays)
{
    {
        // The caller's arrays live only as long as this block.
        int a[3] = {7, 8, 9}, b[2] = {-1, 42};
        Menue_Meldung_Anzeigen(2, 1, "Frage?", nullptr, "Nein", cb_eins, cb_zwei, 3, a, 2, b);
    }
    frame();
    ASSERT_TRUE(offen());
    EXPECT_TRUE(Menue_Ist_Modal());
    // One caption missing: the default pair.
    EXPECT_EQ(std::string(Menue_Meldung_Titel(713)), Texte_Guard::name(TEXT_MENUE_SCREEN, 25));
    EXPECT_EQ(std::string(Menue_Meldung_Titel(714)), Texte_Guard::name(TEXT_MENUE_SCREEN, 26));
    EXPECT_FALSE(icon(713)->status & ICON_VERSTECKT);
    EXPECT_GT(icon(713)->breite, 0);

    knopf_druecken(713);
    ASSERT_EQ(aufrufe.size(), 1u);
    EXPECT_EQ(aufrufe[0].callback, 1);
    EXPECT_EQ(std::vector<int>(aufrufe[0].werte1.begin(), aufrufe[0].werte1.begin() + 4), (std::vector<int>{7, 8, 9, 0}));
    EXPECT_EQ(std::vector<int>(aufrufe[0].werte2.begin(), aufrufe[0].werte2.begin() + 3), (std::vector<int>{-1, 42, 0}));
    EXPECT_FALSE(offen());
    EXPECT_FALSE(Menue_Screen_Icon_Ist_Vorhanden(715));

    // The second button, with captions given.
    Menue_Meldung_Anzeigen(2, 1, "Frage?", "Ja", "Nein", cb_eins, cb_zwei, 0, nullptr, 0, nullptr);
    frame();
    EXPECT_EQ(std::string(Menue_Meldung_Titel(713)), "Ja");
    knopf_druecken(714);
    ASSERT_EQ(aufrufe.size(), 2u);
    EXPECT_EQ(aufrufe[1].callback, 2);
    EXPECT_FALSE(offen());
}

TEST_F(Meldung, OneButtonFormAndTheRightClickAnywhere)
{
    Menue_Meldung_Anzeigen(0, 1, "Hinweis", nullptr, nullptr, cb_eins, nullptr, 0, nullptr, 0, nullptr);
    frame();
    ASSERT_TRUE(offen());
    EXPECT_TRUE(icon(713)->status & ICON_VERSTECKT);
    EXPECT_EQ(std::string(Menue_Meldung_Titel(714)), Texte_Guard::name(TEXT_MENUE_SCREEN, 27));
    // A right click far from the dialog answers it once, with the first callback.
    bewegen(5, 5);
    frame();
    druecken(2, 5, 5);
    frame();
    loslassen(2, 5, 5);
    frame();
    frame();
    ASSERT_EQ(aufrufe.size(), 1u);
    EXPECT_EQ(aufrufe[0].callback, 1);
    EXPECT_FALSE(offen());
    EXPECT_EQ(Menue_Registry.rechtsklick_icon, -1);

    // Its one button runs the second callback, or the first when there is none.
    const struct {
        Menue_Meldung_Fn zweiter;
        int erwartet;
    } faelle[] = {{cb_zwei, 2}, {nullptr, 1}};
    for (const auto& f : faelle) {
        aufrufe.clear();
        Menue_Meldung_Anzeigen(1, 1, "Hinweis", "Ok", nullptr, cb_eins, f.zweiter, 0, nullptr, 0, nullptr);
        frame();
        knopf_druecken(714);
        ASSERT_EQ(aufrufe.size(), 1u);
        EXPECT_EQ(aufrufe[0].callback, f.erwartet);
        EXPECT_FALSE(offen());
    }
}

TEST_F(Meldung, LongTextsAndCountsAreCutAndReopeningReplaces)
{
    const std::string lang(600, 'x');
    std::vector<int> viele(80);
    for (int i = 0; i < 80; ++i) viele[i] = i + 1;
    const std::string titel(150, 'T');
    Menue_Meldung_Anzeigen(2, 1, lang.c_str(), titel.c_str(), "B", cb_eins, cb_zwei, 80, viele.data(), -5, viele.data());
    EXPECT_EQ(std::string(Menue_Meldung_Text()).size(), 499u);
    EXPECT_EQ(std::string(Menue_Meldung_Titel(713)).size(), 99u);
    frame();
    // Opened again while open: new texts, one table on the screen.
    Menue_Meldung_Anzeigen(2, 1, "Neu", "A", "B", cb_eins, cb_zwei, 80, viele.data(), 0, nullptr);
    EXPECT_STREQ(Menue_Meldung_Text(), "Neu");
    frame();
    knopf_druecken(713);
    ASSERT_EQ(aufrufe.size(), 1u);
    EXPECT_EQ(aufrufe[0].werte1[49], 50);
    EXPECT_EQ(aufrufe[0].werte2[0], 0);
    EXPECT_FALSE(offen());
}

TEST_F(Meldung, TheDialogDimsTheScreenAndHidesWhatLiesBehind)
{
    Screen_Icon* dahinter = dazu(knopf(300, 10, 10));
    Menue_Meldung_Anzeigen(2, 1, "Text", "A", "B", cb_eins, cb_zwei, 0, nullptr, 0, nullptr);
    frame();
    klick(20, 20);
    EXPECT_EQ(anzahl(300, MENUE_EVENT_KLICK), 0);
    EXPECT_TRUE(aufrufe.empty());
    // Clearing the area takes the dialog away without a callback.
    Menue_Screen_Bereich_Loeschen(5, -9999, -9999, 9999, 9999);
    frame();
    EXPECT_FALSE(offen());
    EXPECT_TRUE(aufrufe.empty());
    Menue_Screen_Icon_Hinzufuegen(dahinter);
    klick(20, 20);
    EXPECT_EQ(anzahl(300, MENUE_EVENT_KLICK), 1);
}

} // namespace

namespace {

// The panel of a club with a human manager shows his portrait and his club's name; a
// club whose manager carries the default name counts as without one and shows the
// stand-in picture. A club the competitions have not given a league yet (all clubs
// before a season is set up) is a human manager's club all the same.
TEST_F(Meldung, ThePanelShowsThePortraitOnlyForAHumanManager)
{
    for (const int liga : {0, -1}) {
        SCOPED_TRACE("Liga " + std::to_string(liga));
        ASSERT_EQ(Team_Arrays_Anlegen(3, 3, 0), 1);
        Team_Fix_Array[1].liga = static_cast<int8_t>(liga);
        Manager_Neuer_Mitspieler(1, "Erika Test", -1);
        Team_String(TEAM_NAME, 1, "Testverein", WRITE);
        Team_Globale.aktives_team = 1;
        const int kopf = Team_Wert(TEAM_MANAGER_KOPF, 1, 0, READ);
        Rastport* portrait = Menue_Get_Slave_Rastport(12070 + kopf, nullptr);
        Rastport* ersatz = Menue_Get_Slave_Rastport(4015, nullptr);
        ASSERT_TRUE(portrait && ersatz);
        ASSERT_EQ(Rastport_Bitmap_Entpacken(portrait), 1);
        ASSERT_EQ(Rastport_Bitmap_Entpacken(ersatz), 1);
        const auto bild_px = [](Rastport* rp, int x, int y) -> int {
            if (x < 0 || y < 0 || x >= rp->width || y >= rp->height) return -1;
            return static_cast<const uint16_t*>(rp->bitmap->pixels)[y * rp->width + x];
        };
        // A screen point covered by both pictures where they differ (the stand-in is drawn
        // with colour key, so one of its opaque pixels).
        int sx = -1, sy = -1;
        for (int y = 172; y < 260 && sx < 0; ++y)
            for (int x = 131; x < 220; ++x) {
                const int p = bild_px(portrait, x - 131, y - 172), e = bild_px(ersatz, x - 105, y - 168);
                if (p >= 0 && e > 0 && p != e) {
                    sx = x;
                    sy = y;
                    break;
                }
            }
        ASSERT_GE(sx, 0);
        // White text in the club name's line below the manager's name.
        const auto name_zeile = [] {
            int n = 0;
            for (int y = 203; y < 222; ++y)
                for (int x = 250; x < 450; ++x) n += screen_pixel(x, y) == 0xFFFF;
            return n;
        };

        Menue_Meldung_Anzeigen(1, 1, "Text", "OK", nullptr, nullptr, nullptr, 0, nullptr, 0, nullptr);
        frame();
        EXPECT_EQ(screen_pixel(sx, sy), bild_px(portrait, sx - 131, sy - 172));
        EXPECT_GT(name_zeile(), 10);

        Team_String(TEAM_MANAGER_NAME, 1, Texte_Guard::name(TEXT_VOSK_ZUSATZ, 104).c_str(), WRITE);
        frame();
        EXPECT_EQ(screen_pixel(sx, sy), bild_px(ersatz, sx - 105, sy - 168));
        EXPECT_EQ(name_zeile(), 0);
        Menue_Screen_Icon_Liste_Loeschen(Menue_Screen_Icon_Aus_Nummer(715));
        Team_Freigeben(1);
    }
}

// A manager given for the next dialog (before any manager has his club) is shown by it
// with his portrait and his club's crest and name; the dialog after it shows its team's.
TEST_F(Meldung, AGivenManagerIsShownByTheNextDialogOnly)
{
    ASSERT_EQ(Team_Arrays_Anlegen(3, 3, 0), 1);
    Team_String(TEAM_NAME, 2, "Zielverein", WRITE);
    Menue_Meldung_Manager_Vorgeben("Gustav Neu", 3, 2);
    Menue_Meldung_Anzeigen(2, Team_Globale.transfermarkt_team, "Frage?", "Ja", "Nein", nullptr, nullptr, 0, nullptr, 0,
                           nullptr);
    frame();
    int kopf = 0, wappen = 0;
    EXPECT_STREQ(Menue_Meldung_Manager(&kopf, &wappen), "Gustav Neu");
    EXPECT_EQ(kopf, 3);
    EXPECT_EQ(wappen, 2);
    // The club's name under the manager's: white text in that line.
    int weiss = 0;
    for (int y = 203; y < 222; ++y)
        for (int x = 250; x < 450; ++x) weiss += screen_pixel(x, y) == 0xFFFF;
    EXPECT_GT(weiss, 10);
    Menue_Meldung_Anzeigen(1, Team_Globale.transfermarkt_team, "Text", nullptr, nullptr, nullptr, nullptr, 0, nullptr,
                           0, nullptr);
    EXPECT_STRNE(Menue_Meldung_Manager(&kopf, &wappen), "Gustav Neu");
    EXPECT_NE(kopf, 3);
    EXPECT_NE(wappen, 2);
    Menue_Screen_Icon_Liste_Loeschen(Menue_Screen_Icon_Aus_Nummer(715));
    Team_Freigeben(1);
}

// The crest stands on its plate; a box without a crest (the network's boxes, the
// editor's) shows the panel itself there, with no empty plate. A point of the plate
// beside the crest (the crest is drawn from 549, the plate from 541).
TEST_F(Meldung, ThePlateIsDrawnOnlyUnderACrest)
{
    ASSERT_EQ(Team_Arrays_Anlegen(3, 3, 0), 1);
    Rastport* platte = Menue_Get_Slave_Rastport(4020, nullptr);
    Rastport* tafel = Menue_Get_Slave_Rastport(4014, nullptr);
    ASSERT_TRUE(platte && tafel);
    ASSERT_EQ(Rastport_Bitmap_Entpacken(platte), 1);
    ASSERT_EQ(Rastport_Bitmap_Entpacken(tafel), 1);
    const auto px = [](Rastport* rp, int x, int y) { return static_cast<int>(static_cast<const uint16_t*>(rp->bitmap->pixels)[y * rp->width + x]); };
    const int sx = 544, sy = 246;
    ASSERT_NE(px(platte, sx - 541, sy - 205), px(tafel, sx - 66, sy - 158)) << "the plate is darker than the panel";
    // The panel itself has no plate in its head: where the plate goes it is as beside it.
    EXPECT_EQ(px(tafel, sx - 66, sy - 158), px(tafel, 460, sy - 158));
    struct Fall {
        int verein;
        bool platte;
    };
    for (const Fall& f : {Fall{2, true}, Fall{-1, false}}) {
        Menue_Meldung_Manager_Vorgeben("Spiel im Netzwerk", -1, f.verein);
        Menue_Meldung_Anzeigen(1, Team_Globale.transfermarkt_team, "Text", nullptr, nullptr, nullptr, nullptr, 0, nullptr,
                               0, nullptr);
        frame();
        EXPECT_EQ(screen_pixel(sx, sy), f.platte ? px(platte, sx - 541, sy - 205) : px(tafel, sx - 66, sy - 158)) << f.verein;
        Menue_Screen_Icon_Liste_Loeschen(Menue_Screen_Icon_Aus_Nummer(715));
    }
    Team_Freigeben(1);
}

TEST_F(Meldung, BothButtonsStandOnOneLine)
{
    Menue_Meldung_Anzeigen(2, -1, "Text", "Ja", "Nein", nullptr, nullptr, 0, nullptr, 0, nullptr);
    frame();
    EXPECT_EQ(icon(713)->y, icon(714)->y);
    EXPECT_EQ(icon(713)->hoehe, icon(714)->hoehe);
    Menue_Screen_Icon_Liste_Loeschen(Menue_Screen_Icon_Aus_Nummer(715));
}

TEST_F(Meldung, AMessageForNoClubNamesTheManagerAtTheComputer)
{
    // Two managers taking turns; the second is at the computer when the game tells him
    // something of no club in particular (a slot not chosen, a full list).
    ASSERT_EQ(Team_Arrays_Anlegen(3, 3, 0), 1);
    Manager_Neuer_Mitspieler(1, "Heiner Brandt", -1);
    Manager_Neuer_Mitspieler(2, "Uwe Kolbe", -1);
    for (const int aktiv : {2, 1}) {
        Team_Globale.aktives_team = aktiv;
        EXPECT_EQ(Util_Message("%s", "Bitte erst einen Platz waehlen."), 1);
        ASSERT_TRUE(offen());
        EXPECT_EQ(icon(712)->wert1, aktiv);
        EXPECT_EQ(Team_Globale.aktives_team, aktiv);
        Menue_Screen_Icon_Liste_Loeschen(Menue_Screen_Icon_Aus_Nummer(715));
    }
    // No manager at the computer (between turns): the first manager's club, as before.
    Team_Globale.aktives_team = 0;
    EXPECT_EQ(Util_Message("%s", "Text"), 1);
    EXPECT_EQ(icon(712)->wert1, 1);
    Menue_Screen_Icon_Liste_Loeschen(Menue_Screen_Icon_Aus_Nummer(715));
    Team_Freigeben(1);
}

} // namespace
