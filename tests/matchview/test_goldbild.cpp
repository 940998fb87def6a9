// The golden frame: a small fixed scene (two viewports of one match near both goals, with
// players, keeper, referee with his card, a linesman with his flag, the ball and its
// shadow, boards, banners, the control bar, frames and a ticker line) drawn through the
// game's own blitter into the null display, and compared by a hash of the frame buffer.
// The pitch underneath is a plain picture and the palettes are fixed, so that only the
// drawing of the scene and its surroundings and the figures' and boards' art count.
//
// When the hash changes, the commit says why (new art, a changed drawing rule). Set
// TESSAROL_CAPTURE to a directory to get the frame as goldbild.png.
#include "ansicht_welt.h"

#include "club/club_welt.h"
#include "club/spieler.h"
#include "club/team.h"
#include "gfx/blit.h"
#include "gfx/farbe.h"
#include "gfx/gfx.h"
#include "gfx/text_fixture.h"
#include "match/spielfeld_animation.h"
#include "menu/texte.h"
#include "os/os_png.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace {

using namespace ansicht_test;

struct Goldbild : Club_Welt {
    Stadion_Dateien dateien;
    Bildschirm bildschirm;
    Font_Tabelle_Guard fonts{FONT_ANZAHL, 12};
    std::unique_ptr<Spielfeld_Daten> spiel = std::make_unique<Spielfeld_Daten>();
    const char* vorher[3] = {};

    void SetUp() override
    {
        Club_Welt::SetUp();
        ASSERT_TRUE(dateien.ok);
        ASSERT_TRUE(bildschirm.ok);
        ASSERT_TRUE(fonts.ok);
        ansicht_leeren();
        // Crests and text halos that earlier tests left in the caches would show.
        Bildcache_Leeren();
        Gfx_Textcache_Leeren();
        Spielfeld_Animation_Aufbauen();
        ASSERT_EQ(Spielansicht_Bilder_Laden(), 1);
        ASSERT_EQ(Spielansicht_Sprites_Laden(), 1);
        vorher[0] = Screen_Texte[TEXT_REST_QUILLE][165];
        vorher[1] = Screen_Texte[TEXT_REST_QUILLE][166];
        vorher[2] = Screen_Texte[TEXT_REST_QUILLE][182];
        Screen_Texte[TEXT_REST_QUILLE][165] = ". Min.";
        Screen_Texte[TEXT_REST_QUILLE][166] = "Zuschauer";
        Screen_Texte[TEXT_REST_QUILLE][182] = "TOR durch";
    }
    void TearDown() override
    {
        Screen_Texte[TEXT_REST_QUILLE][165] = vorher[0];
        Screen_Texte[TEXT_REST_QUILLE][166] = vorher[1];
        Screen_Texte[TEXT_REST_QUILLE][182] = vorher[2];
        ansicht_leeren();
        Spielansicht_Bilder_Freigeben();
        Spielansicht_Sprites_Freigeben();
        Spielansicht_Animationen_Freigeben();
        Club_Welt::TearDown();
    }

    Spielfeld_Objekt& objekt(int n, float x, float y, float z, int animation, int phase, float ziel_x, float ziel_y)
    {
        Spielfeld_Objekt& o = spiel->objekt[n];
        o.aktiv = 1;
        o.x = x;
        o.y = y;
        o.z = z;
        o.darstellung = n;
        o.torwart_merker = 255;
        Anweisung& a = o.anweisungen[0];
        a.animation = animation;
        a.anim_phase = static_cast<int8_t>(phase);
        a.ziel_x = ziel_x;
        a.ziel_y = ziel_y;
        a.blick = -1;
        return o;
    }

    void szene()
    {
        Spielfeld_Daten& d = *spiel;
        std::memset(&d, 0, sizeof d);
        for (Spielfeld_Spieler& s : d.spieler) s.spieler = -1;
        d.team[0] = 1;
        d.team[1] = 2;
        Team_String(TEAM_NAME, 1, "Nordstadt", WRITE);
        Team_String(TEAM_NAME, 2, "Hafen 04", WRITE);
        Spieler_String(SP_NACHNAME, erster(1), "Adler", WRITE);
        d.letzter_frame = 123456;
        d.minute = 37;
        d.tore[0] = 2;
        d.tore[1] = 1;
        d.zuschauer = 950; // below a thousand: no separator from the bank's texts
        for (int i = 0; i < 8; ++i) d.banden[i] = 2 + 3 * i;
        d.ballhalter = -1;
        d.naechster[0][0] = d.naechster[1][0] = -1;

        // A running forward of the home side with his shirt number and name (he holds
        // the ball), tired and blinking; a keeper; an away player with the second marker
        // and one sliding in; the referee showing a card; a walking linesman; the ball.
        objekt(0, 1300.0f, 3000.0f, 0.0f, ANIM_LAUFEN_1, 3, 400.0f, 3400.0f);
        d.spieler[0].spieler = erster(1);
        d.spieler[0].position = 9;
        d.spieler[0].kondition = 2000;
        d.ballhalter = 0;
        objekt(1, 250.0f, 3403.0f, 0.0f, ANIM_TW_STEHEN, 0, 2000.0f, 3403.0f);
        d.spieler[1].position = 1;
        d.spieler[1].kondition = 10000;
        objekt(17, 1500.0f, 2600.0f, 0.0f, ANIM_STEHEN, 0, 1300.0f, 3000.0f);
        d.spieler[17].position = 4;
        d.spieler[17].kondition = 9000;
        d.spieler[17].ansicht = 1;
        objekt(18, 1000.0f, 3900.0f, 0.0f, ANIM_GRAETSCHE, 2, 1300.0f, 3000.0f);
        d.spieler[18].position = 5;
        d.spieler[18].kondition = 9000;
        objekt(OBJ_SCHIRI, 1900.0f, 3300.0f, 0.0f, ANIM_GELB, 1, 1500.0f, 2600.0f);
        objekt(OBJ_LINIENRICHTER_1, 2200.0f, 20.0f, 0.0f, ANIM_GEHEN, 4, 4000.0f, 20.0f);
        Spielfeld_Objekt& ball = objekt(OBJ_BALL, 1380.0f, 3020.0f, 40.0f, ANIM_BALL, 0, 600.0f, 3400.0f);
        ball.anweisungen[0].ziel_z = 0.0f;
        // Near the other goal for the second viewport: an away forward.
        objekt(20, 9900.0f, 3200.0f, 0.0f, ANIM_LAUFEN_1, 7, 10800.0f, 3403.0f);
        d.spieler[20].position = 11;
        d.spieler[20].kondition = 9000;

        // A goal for the ticker.
        const uint32_t tor = 4;
        std::memcpy(d.letztes_ereignis, &tor, 4);
        d.letztes_ereignis[10] = 0;
        d.letztes_ereignis[11] = 1;
    }

    // A viewport of the scene with a plain pitch and fixed palettes.
    void fenster(Spielansicht_Daten& v, int groesse, int x, int y, int scroll_x, int scroll_y, int haupt)
    {
        v.gueltig = 1;
        v.gezeigt = 1;
        v.haupt = haupt;
        v.spiel = spiel.get();
        v.groesse = groesse;
        v.fenster[0] = x;
        v.fenster[1] = y;
        v.fenster[2] = Spielansicht_Breite(groesse);
        v.fenster[3] = Spielansicht_Hoehe(groesse);
        v.scroll[0] = scroll_x;
        v.scroll[1] = scroll_y;
        const int w = groesse == ANSICHT_VOLL ? ANSICHT_RASEN_BREITE : ANSICHT_RASEN_BREITE / 2;
        const int h = groesse == ANSICHT_VOLL ? ANSICHT_RASEN_HOEHE : ANSICHT_RASEN_HOEHE / 2;
        v.rasen = Rastport_Erzeugen(w, h, 16, 0, 0);
        ASSERT_NE(v.rasen, nullptr);
        auto* p = static_cast<uint16_t*>(v.rasen->bitmap->pixels);
        for (int yy = 0; yy < h; ++yy)
            for (int xx = 0; xx < w; ++xx)
                p[yy * w + xx] = Farbe_RGB_Zu_Pixel(16, 40, 110 + ((xx / 40 + yy / 40) % 2) * 20, 40);
        for (int pal = 0; pal < SPIELANSICHT_PALETTEN; ++pal)
            for (int i = 0; i < 256; ++i)
                v.paletten[pal][i] = static_cast<uint16_t>(
                    Farbe_RGB_Zu_Pixel(16, (i * 7 + pal * 29) & 255, (i * 5 + 60) & 255, (i * 3 + pal * 11) & 255) | 1);
        ASSERT_EQ(Spielansicht_Banner_Erzeugen(&v), 1);
    }

    // The view's steps for one viewport, in the order of the view's frame.
    static void zeichnen(Spielansicht_Daten& v)
    {
        Spielansicht_Rasen_Zeichnen(&v);
        Spielansicht_Banden_Zeichnen(&v, 1);
        Spielansicht_Szene_Zeichnen(&v, nullptr, 0);
        Spielansicht_Banden_Zeichnen(&v, 2);
        Spielansicht_Menueleiste_Zeichnen();
        Spielansicht_Anzeigetafel_Zeichnen(&v);
        Spielansicht_Rahmen_Zeichnen(&v);
        if (Spielansicht_Tickertext_Bauen(&v)) Spielansicht_Tickertext_Uebernehmen(&v, v.ticker.bau);
        Spielansicht_Tickertext_Zeichnen(Screen_Rastport_Spiel, &v);
    }

    static uint64_t fnv(const uint16_t* p, size_t n)
    {
        uint64_t h = 1469598103934665603ull;
        for (size_t i = 0; i < n; ++i) {
            h = (h ^ (p[i] & 0xFF)) * 1099511628211ull;
            h = (h ^ (p[i] >> 8)) * 1099511628211ull;
        }
        return h;
    }
};

TEST_F(Goldbild, ASmallFixedSceneDrawsTheSameFrame)
{
    szene();
    std::memset(Bildschirm::pixel(), 0, 800 * 600 * 2);
    fenster(Spielansicht_Fenster[0], ANSICHT_BREIT, 0, 0, 0, 0, 1);
    fenster(Spielansicht_Fenster[1], ANSICHT_VIERTEL, 0, 282, 1100, 180, 0);
    zeichnen(Spielansicht_Fenster[0]);
    // The ticker line stays with the viewport that took the event.
    zeichnen(Spielansicht_Fenster[1]);
    if (const char* dir = std::getenv("TESSAROL_CAPTURE")) {
        EXPECT_TRUE(Os_Png_Write(std::string(dir) + "/goldbild.png", Bildschirm::pixel(), 800, 600, false));
    }

    // What the frame must hold besides its hash: the figures took their sectors and
    // the ball's first instruction its facing.
    EXPECT_NE(spiel->objekt[0].torwart_merker, 255);
    EXPECT_STREQ(Spielansicht_Fenster[0].ticker.text, "TOR durch Adler");
    EXPECT_EQ(fnv(Bildschirm::pixel(), 800 * 600), 0x67cb96cce55b3da4ull) << std::hex << fnv(Bildschirm::pixel(), 800 * 600);
}

} // namespace
