// The calendar's two small displays on the real pictures of the work directory: the
// progress box the match view shows while it loads, and a client's network indicator.
#include "game/ablauf_test.h"
#include "gfx/rastport.h"
#include "gfx/resdateien.h"
#include "gfx/resf.h"
#include "menu/shell_fixture.h"
#include "net/netzwerk.h"
#include "transport/fernaufruf_test.h"
#include "season/kalender.h"

#include <array>
#include <cstdarg>
#include <string>
#include <vector>

namespace {

struct Anzeige_Test : shell_test::Shell_Fixture {
    int slot = -1;
    void SetUp() override
    {
        Shell_Fixture::SetUp();
        slot = Resf_Oeffnen(shell_test::resfile("lumo_res.res").c_str(), 0);
        ASSERT_GE(slot, 0);
        Resdateien_Tabelle.handle[4] = slot;
        Kalender_Init(nullptr);
        Netzwerk_Modus_Setzen(Netzmodus::Allein);
    }
    void TearDown() override
    {
        Internet_Client_Read_Hook_Setzen(nullptr);
        Kalender_Free();
        Ablauf_Schleife_Zuruecksetzen();
        Netzwerk_Modus_Setzen(Netzmodus::Allein);
        Resdateien_Tabelle.handle[4] = -1;
        Resf_Schliessen(slot);
        Shell_Fixture::TearDown();
    }

    static uint16_t pixel(const Rastport* rp, int x, int y)
    {
        return static_cast<const uint16_t*>(rp->bitmap->pixels)[y * rp->width + x];
    }
    static std::vector<uint16_t> schirm()
    {
        const auto* p = static_cast<const uint16_t*>(Screen_Rastport->bitmap->pixels);
        return {p, p + Screen_Rastport->width * Screen_Rastport->height};
    }
    static void schirm_fuellen(uint16_t farbe)
    {
        auto* p = static_cast<uint16_t*>(Screen_Rastport->bitmap->pixels);
        std::fill(p, p + Screen_Rastport->width * Screen_Rastport->height, farbe);
    }
    // How many columns of the bar's row at (x, y) show the bar picture.
    static int balkenspalten(const Rastport* balken, int x, int y)
    {
        int n = 0;
        for (int i = 0; i < balken->width; ++i)
            n += pixel(Screen_Rastport, x + i, y + balken->height / 2) == pixel(balken, i, balken->height / 2);
        return n;
    }
};

TEST_F(Anzeige_Test, TheProgressBarIsCutToItsShareAndClampedAtBothEnds)
{
    Rastport* kasten = static_cast<Rastport*>(Resf_Laden(4, 23, 0, nullptr));
    Rastport* balken = static_cast<Rastport*>(Resf_Laden(4, 24, 0, nullptr));
    ASSERT_NE(kasten, nullptr);
    ASSERT_NE(balken, nullptr);
    ASSERT_EQ(Rastport_Bitmap_Entpacken(kasten), 1);
    ASSERT_EQ(Rastport_Bitmap_Entpacken(balken), 1);
    const int x = 400 - kasten->width / 2, y = 300 - kasten->height / 2;
    struct Fall {
        int prozent, spalten;
    };
    for (Fall f : {Fall{0, 0}, Fall{-20, 0}, Fall{50, balken->width / 2}, Fall{100, balken->width},
                   Fall{150, balken->width}}) {
        SCOPED_TRACE(f.prozent);
        schirm_fuellen(0x1234);
        Kalender_Zeichne_Fortschritt("Lade Spielfeld", f.prozent);
        // The box is centred: its corners lie inside the screen's centre, the pixels
        // round it stay untouched.
        EXPECT_EQ(pixel(Screen_Rastport, x - 1, y - 1), 0x1234);
        EXPECT_EQ(pixel(Screen_Rastport, x + kasten->width, y + kasten->height), 0x1234);
        EXPECT_EQ(pixel(Screen_Rastport, x + kasten->width / 2, y + 2), pixel(kasten, kasten->width / 2, 2));
        // The bar's columns up to the share show the bar, the rest the box's groove
        // (a striped bar may match the groove in a column or two, never in more).
        const int n = balkenspalten(balken, x + 10, y + 19);
        EXPECT_GE(n, f.spalten);
        EXPECT_LE(n, f.spalten + 2);
        if (f.spalten > 0) {
            EXPECT_EQ(pixel(Screen_Rastport, x + 10 + f.spalten - 1, y + 20), pixel(balken, f.spalten - 1, 1));
        }
    }
    Rastport_Befreien(kasten);
    Rastport_Befreien(balken);
}

TEST_F(Anzeige_Test, TheNetworkIndicatorBlinksOnAWaitingClientOnly)
{
    // On a single computer (and on a server) nothing is drawn.
    for (Netzmodus modus : {Netzmodus::Allein, Netzmodus::Server}) {
        Netzwerk_Modus_Setzen(modus);
        schirm_fuellen(0x1234);
        const std::vector<uint16_t> vorher = schirm();
        Kalender_Zeichne_Netzwerk_Anzeige(1);
        Kalender_Zeichne_Netzwerk_Anzeige(0);
        EXPECT_TRUE(schirm() == vorher) << static_cast<int>(modus);
    }

    // A waiting client outside the menus: the corner picture, changing every 100 ms
    // between the two waiting pictures.
    Netzwerk_Modus_Setzen(Netzmodus::Client);
    Rastport* warten[2] = {static_cast<Rastport*>(Resf_Laden(4, 29, 0, nullptr)),
                           static_cast<Rastport*>(Resf_Laden(4, 30, 0, nullptr))};
    ASSERT_NE(warten[0], nullptr);
    ASSERT_NE(warten[1], nullptr);
    ASSERT_FALSE(pixel(warten[0], 4, 8) == pixel(warten[1], 4, 8) &&
                 pixel(warten[0], 11, 8) == pixel(warten[1], 11, 8));
    const auto gezeigt = [&](const Rastport* b) {
        for (int yy = 0; yy < b->height; ++yy)
            for (int xx = 0; xx < b->width; ++xx) {
                const uint16_t p = pixel(b, xx, yy);
                if (p != 0 && pixel(Screen_Rastport, 782 + xx, 582 + yy) != p) return false;
            }
        return true;
    };
    schirm_fuellen(0x1234);
    // Nothing while not waiting outside the menus.
    const std::vector<uint16_t> vorher = schirm();
    Kalender_Zeichne_Netzwerk_Anzeige(0);
    EXPECT_TRUE(schirm() == vorher);
    // The first wait switches the blink flag on (picture 30), 100 ms later it goes off
    // (picture 29) and on again.
    std::vector<int> folge;
    for (uint32_t schritt : {0u, 50u, 100u, 50u, 60u}) {
        menu_test::jetzt += schritt;
        schirm_fuellen(0x1234);
        Kalender_Zeichne_Netzwerk_Anzeige(1);
        folge.push_back(gezeigt(warten[1]) ? 30 : gezeigt(warten[0]) ? 29 : 0);
    }
    EXPECT_EQ(folge, (std::vector<int>{30, 30, 29, 29, 30}));
    Rastport_Befreien(warten[0]);
    Rastport_Befreien(warten[1]);
}

// A client's developer commands go to its server as request 1043 (command, value); on
// a single computer they stay at home.
TEST_F(Anzeige_Test, AClientsDeveloperCommandsGoToItsServer)
{
#ifdef NDEBUG
    GTEST_SKIP() << "a player's build has no developer actions";
#endif
    static std::vector<std::array<int, 3>> anfragen;
    anfragen.clear();
    Internet_Client_Read_Hook_Setzen([](int anfrage, const char* typen, va_list werte) {
        EXPECT_EQ(std::string(typen), "iii");
        const int befehl = va_arg(werte, int);
        const int wert = va_arg(werte, int);
        anfragen.push_back({anfrage, befehl, wert});
        return 0;
    });
    Netzwerk_Modus_Setzen(Netzmodus::Client);
    Kalender_Debug_Aktion(ENTWICKLER_AUTOPILOT);
    EXPECT_EQ(Kalender_Ist_Autopilot(), 1);
    Kalender_Internet_Client_Befehl(2, 10000000);
    Netzwerk_Modus_Setzen(Netzmodus::Allein);
    Kalender_Debug_Aktion(ENTWICKLER_AUTOPILOT);
    Kalender_Internet_Client_Befehl(2, 1000000);
    EXPECT_EQ(Kalender_Ist_Autopilot(), 0);
    EXPECT_EQ(anfragen, (std::vector<std::array<int, 3>>{{1043, 1, 0}, {1043, 2, 10000000}}));
}

} // namespace
