// The screen refresh: draw order, clip and modal rules, pictures by state, text
// items, generated bitmaps, and a test screen written as a PNG file.
#include "menu_fixture.h"

#include "gfx/blit.h"
#include "gfx/farbe.h"
#include "gfx/font.h"
#include "os/os_png.h"
#include "platform/util.h"
#include "os/os_text.h"
#include "temp_ordner.h"

#include <fstream>

using namespace menu_test;

namespace {

// Fonts are not part of the set-up: a test that prints text calls fonts_laden first, and font_slot
// stays -1 in the others so that TearDown knows there is no resource file to close.
struct Refresh_Test : Menu_Fixture {
    int font_slot = -1;

    // The order runs backwards through the set-up: fonts go first, then the resource file they
    // were loaded from, then the base fixture with the menu and the screen.
    void TearDown() override
    {
        Font_Alle_Befreien();
        if (font_slot >= 0) Resf_Schliessen(font_slot);
        Menu_Fixture::TearDown();
    }

    // The game's fonts from the built work directory.
    void fonts_laden()
    {
        // The path is built from the game binary's folder, so the tests find the fonts whatever
        // the working directory is. A failed ASSERT in here leaves this helper alone; the calling
        // test runs on.
        const auto datei = std::filesystem::path(TESSAROL_BINARY).parent_path() / "work" / "resfile" / "fontres.res";
        font_slot = Resf_Oeffnen(datei.c_str(), 0);
        ASSERT_GE(font_slot, 0) << datei;
        ASSERT_EQ(Font_Alle_Laden(font_slot, 0, FONT_ANZAHL), 1);
    }

    // Takes the icon by value and returns the changed copy, so it fits between knopf and dazu and
    // the colour is set before the icon is added.
    static Screen_Icon farbig(Screen_Icon i, uint16_t farbe)
    {
        i.farbe = farbe;
        return i;
    }

    // The pixels of a rectangle of the screen that differ from the background picture.
    static int gezeichnet(int x0, int y0, int w, int h)
    {
        // A drawn pixel that happens to have the background's colour is not counted. A result of 0
        // therefore means the rectangle looks like bare background, which is how the tests show
        // that an icon was left out.
        int n = 0;
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w; ++x)
                if (screen_pixel(x, y) != hintergrund_pixel(x, y)) ++n;
        return n;
    }
};

// A draw handler is a plain function without captured state, so the count lives outside the tests.
// A test that uses it sets it to 0 first.
int handler_aufrufe = 0;
void zaehlen(Screen_Icon*, int, int, int) { ++handler_aufrufe; }

} // namespace

TEST_F(Refresh_Test, DrawOrderPrioritiesUpwardAndTheFirstAddedOnTopWithinOne)
{
    Menue_Hintergrund_Setzen(BILD_HINTERGRUND);
    // The squares cover 100 to 149, 120 to 169 and 140 to 189 in both directions. So (125,125)
    // lies in icons 1 and 2, (145,145) in all three, (165,165) in 2 and 3, and (185,185) in 3
    // alone.
    dazu(farbig(knopf(1, 100, 100, 50, 50, 5), ROT));
    dazu(farbig(knopf(2, 120, 120, 50, 50, 5), GRUEN));
    dazu(farbig(knopf(3, 140, 140, 50, 50, 4), BLAU));
    frame();
    EXPECT_EQ(screen_pixel(125, 125), ROT);    // same priority: the lower slot on top
    EXPECT_EQ(screen_pixel(145, 145), ROT);    // priority 5 over 4
    EXPECT_EQ(screen_pixel(165, 165), GRUEN);
    EXPECT_EQ(screen_pixel(185, 185), BLAU);
    EXPECT_EQ(screen_pixel(5, 5), hintergrund_pixel(5, 5));
    EXPECT_EQ(screen_pixel(799, 599), hintergrund_pixel(799, 599));
}

TEST_F(Refresh_Test, IconLeavingItsClipIsNeitherDrawnNorAskedToDrawUnlessItMayLeaveIt)
{
    Menue_Hintergrund_Setzen(BILD_HINTERGRUND);
    handler_aufrufe = 0;
    Screen_Icon* i = dazu(farbig(knopf(1, 100, 100, 50, 50), ROT));
    // The icon spans x 100 to 149, so it sticks out past 120. It is dropped as a whole and not cut
    // at the edge: even its part left of 120 stays undrawn.
    i->clip_rechts = 120;
    i->draw_handler = zaehlen;
    frame();
    EXPECT_EQ(gezeichnet(100, 100, 50, 50), 0);
    EXPECT_EQ(handler_aufrufe, 0);
    // With this bit the clip no longer counts at all: x 140 lies beyond the edge at 120 and is
    // still red, and the handler gets its first call.
    i->status |= ICON_UEBER_CLIP;
    frame();
    EXPECT_EQ(screen_pixel(140, 140), ROT);
    EXPECT_EQ(handler_aufrufe, 1);
    // Hiding wins over the permission to leave the clip, which is still set. The handler's count
    // stays at 1 because a hidden icon is not asked to draw either.
    i->status |= ICON_VERSTECKT;
    frame();
    EXPECT_EQ(gezeichnet(100, 100, 50, 50), 0);
    EXPECT_EQ(handler_aufrufe, 1);
}

TEST_F(Refresh_Test, AHeadlessSeasonLeavesOutThePicturesButNotTheHandlers)
{
    Menue_Hintergrund_Setzen(BILD_HINTERGRUND);
    handler_aufrufe = 0;
    Screen_Icon* i = dazu(farbig(knopf(1, 100, 100, 50, 50), ROT));
    i->draw_handler = zaehlen;
    // A second icon that shows a loaded picture, with colour key and shadow, so that the season is
    // tried on both kinds: a generated bitmap and a picture.
    Screen_Icon* gedrueckt = dazu(knopf(2, 300, 100, 0, 0, 5, 1, ICON_TRANSPARENT | ICON_SCHATTEN));
    gedrueckt->bild = BILD_LOCH;
    // If the background were grey at this point itself, the grey checks below could not tell a
    // skipped background from a drawn one.
    ASSERT_NE(hintergrund_pixel(5, 5), GRAU);
    // Paints over whatever is on the screen, so a pixel that is still grey after the frame was
    // touched by nobody.
    Blit_Fill(Screen_Rastport, 0, 0, 800, 600, GRAU, nullptr);
    Menue_Bilder_Ungesehen_Auslassen(true);
    frame();
    // Nothing captures on the null display: neither the background nor an icon is drawn,
    // the handler runs all the same.
    EXPECT_EQ(screen_pixel(5, 5), GRAU);
    EXPECT_EQ(screen_pixel(125, 125), GRAU);
    EXPECT_EQ(screen_pixel(302, 102), GRAU);
    EXPECT_EQ(handler_aufrufe, 1);
    // The switch outlasts a frame and has to be taken back. The same icons then appear without
    // being made again, and the handler has run once per frame in both modes.
    Menue_Bilder_Ungesehen_Auslassen(false);
    frame();
    EXPECT_EQ(screen_pixel(5, 5), hintergrund_pixel(5, 5));
    EXPECT_EQ(screen_pixel(125, 125), ROT);
    EXPECT_EQ(screen_pixel(302, 102), WEISS);
    EXPECT_EQ(handler_aufrufe, 2);
}

TEST_F(Refresh_Test, PicturesByState)
{
    Menue_Hintergrund_Setzen(BILD_HINTERGRUND);
    Screen_Icon* toggle = dazu(knopf(10, 100, 100, 0, 0, 5, 1, ICON_TOGGLE));
    toggle->bild = BILD_KNOPF;
    toggle->bild_an = BILD_AN;
    Menue_Screen_Icon_Bitmap(toggle, nullptr, nullptr);
    frame();
    EXPECT_EQ(toggle->breite, 60);  // the size comes from the picture
    EXPECT_EQ(screen_pixel(110, 110), GRUEN);
    // The on state is set by numbers and not through the icon's pointer; the icon picks it up at
    // the next frame.
    Manager_Icon_Button_An_Aus(1, 10, 1);
    frame();
    EXPECT_EQ(screen_pixel(110, 110), GELB);
    // The icon is still switched on here. With its on picture missing it falls back to the normal
    // one and logs the failure, rather than vanishing.
    toggle->bild_an = 4050;  // no such picture
    frame();
    EXPECT_EQ(screen_pixel(110, 110), GRUEN);
    EXPECT_TRUE(capture.logged("Menue_Icon_Blit: AN-RP==NULL!"));

    // Disabled: half strength, between the picture and the background.
    Screen_Icon* aus = dazu(knopf(11, 300, 100, 0, 0, 5, 1, ICON_DEAKTIVIERT));
    aus->bild = BILD_KNOPF;
    frame();
    const uint16_t p = screen_pixel(310, 110);
    const uint16_t bg = hintergrund_pixel(310, 110);
    EXPECT_NE(p, GRUEN);
    EXPECT_NE(p, bg);
    // Shifting by 5 and masking with 63 takes the six green bits of a 16-bit pixel. The result
    // must be the mean of picture and background: greens of 60 and 20, say, would have to give 40,
    // and 38 to 42 pass, which leaves room for rounding.
    EXPECT_NEAR((p >> 5) & 63, (((GRUEN >> 5) & 63) + ((bg >> 5) & 63)) / 2, 2);

    // Colour key: the hole shows the background.
    Screen_Icon* loch = dazu(knopf(12, 500, 100, 0, 0, 5, 1, ICON_TRANSPARENT));
    loch->bild = BILD_LOCH;
    frame();
    // Two pixels in from the corner is the picture's white rim, twenty pixels in is its hole.
    EXPECT_EQ(screen_pixel(502, 102), WEISS);
    EXPECT_EQ(screen_pixel(520, 120), hintergrund_pixel(520, 120));
}

TEST_F(Refresh_Test, HeldButtonShowsItsPressedPictureOrNothing)
{
    Menue_Hintergrund_Setzen(BILD_HINTERGRUND);
    Screen_Icon* mit = dazu(knopf(20, 100, 100, 0, 0, 5, 1, ICON_GEDRUECKT_BILD));
    mit->bild = BILD_KNOPF;
    mit->bild_gedrueckt = BILD_GEDRUECKT;
    Screen_Icon* ohne = dazu(knopf(21, 300, 100, 0, 0, 5, 1, ICON_GEDRUECKT_BILD));
    ohne->bild = BILD_KNOPF;
    // The braced list needs tuples of one type, hence the cast on the 0. That 0 is never compared,
    // because the second button is judged by its whole area.
    for (auto [i, x, gedrueckt] : {std::tuple{mit, 110, ROT}, std::tuple{ohne, 310, uint16_t(0)}}) {
        // The pointer rests on the button for two frames before the press, so the press meets a
        // button that is already under the pointer.
        bewegen(x, 110);
        frame();
        frame();
        druecken(1, x, 110);
        frame();
        frame();  // drawn pressed from the frame after the press
        if (i == mit)
            EXPECT_EQ(screen_pixel(x, 110), gedrueckt);
        else
            EXPECT_EQ(gezeichnet(300, 100, 60, 20), 0);  // disappears while held
        // The release comes over the same button and so completes the click. The count of 1 also
        // shows that a button without a pressed picture can be clicked although it was invisible
        // while held.
        loslassen(1, x, 110);
        frame();
        frame();
        EXPECT_EQ(screen_pixel(x, 110), GRUEN);
        EXPECT_EQ(anzahl(i->nummer, MENUE_EVENT_KLICK), 1);
    }
}

TEST_F(Refresh_Test, TransparentGeneratedIconIsInvisibleButTakesClicks)
{
    Menue_Hintergrund_Setzen(BILD_HINTERGRUND);
    // The colour 31 must not show: a transparent generated icon is filled with the key colour 0 in
    // place of its own.
    Screen_Icon* i = dazu(farbig(knopf(30, 100, 100, 80, 40, 5, 1, ICON_TRANSPARENT), 31));
    frame();
    EXPECT_EQ(gezeichnet(100, 100, 80, 40), 0);
    // The point is near the lower right corner of the area from (100,100) to (179,139). Clicks are
    // matched against the rectangle, not against visible pixels.
    klick(175, 135);
    EXPECT_EQ(anzahl(i->nummer, MENUE_EVENT_KLICK), 1);
}

TEST_F(Refresh_Test, BadSizeGivesTheErrorSquare)
{
    Menue_Hintergrund_Setzen(BILD_HINTERGRUND);
    // A width of 900 exceeds the 800 pixels of the screen. The icon is kept, but shrunk to a
    // square of 25 with a fixed colour: (124,124) is its last pixel, and x 126 is already
    // background.
    Screen_Icon* i = dazu(farbig(knopf(31, 100, 100, 900, 40), ROT));
    frame();
    EXPECT_TRUE(capture.logged("SCHWERER ICON-INIT-FEHLER!"));
    EXPECT_EQ(i->breite, 25);
    EXPECT_EQ(screen_pixel(124, 124), 50055);
    EXPECT_EQ(screen_pixel(126, 110), hintergrund_pixel(126, 110));
}

TEST_F(Refresh_Test, APlainBitmapGivenUpServesTheNextIconOfItsSizeFilledWhole)
{
    // A plain icon leaves the screen after something drew into its bitmap; the next
    // plain icon of its size gets that bitmap and must show its own colour all over it.
    Menue_Hintergrund_Setzen(BILD_HINTERGRUND);
    struct Fall {
        const char* name;
        uint16_t farbe;
        uint32_t status;
    };
    // The same colour is a case of its own: a refill skipped because the colour has not changed
    // would leave the yellow patch standing.
    const Fall faelle[] = {{"another colour", BLAU, 0}, {"the same colour", ROT, 0}, {"transparent", ROT, ICON_TRANSPARENT}};
    int nummer = 50;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Screen_Icon* vorher = dazu(farbig(knopf(nummer++, 100, 100, 50, 30), ROT));
        frame();
        Rastport* bild = vorher->bitmap_oder_name.bitmap;
        ASSERT_NE(bild, nullptr);
        // The patch covers offsets 10 to 14 in both directions. Of the points checked below,
        // (112,112) falls inside it, the other two are opposite corners of the icon.
        Blit_Fill(bild, 10, 10, 5, 5, GELB, nullptr);
        Menue_Screen_Icon_Loeschen(-1, vorher);
        Screen_Icon* danach = dazu(farbig(knopf(nummer++, 100, 100, 50, 30, 5, 1, f.status), f.farbe));
        // Without this the colour checks would prove nothing, since a fresh bitmap would pass them
        // too.
        EXPECT_EQ(danach->bitmap_oder_name.bitmap, bild);
        frame();
        for (const auto& [x, y] : {std::pair{100, 100}, std::pair{112, 112}, std::pair{149, 129}})
            EXPECT_EQ(screen_pixel(x, y), f.status ? hintergrund_pixel(x, y) : f.farbe) << x << "," << y;
        Menue_Screen_Icon_Loeschen(-1, danach);
    }
    // Another size, or a bitmap with more than its pixels (a mask), is not handed on.
    Screen_Icon* breit = dazu(farbig(knopf(nummer++, 100, 100, 50, 30), ROT));
    // Given up at 50 by 30 and then followed by a request for 50 by 20: the same width is not
    // enough for a bitmap to be handed on.
    Rastport* breites = breit->bitmap_oder_name.bitmap;
    Menue_Screen_Icon_Loeschen(-1, breit);
    Screen_Icon* flach = dazu(farbig(knopf(nummer++, 100, 100, 50, 20), BLAU));
    ASSERT_NE(flach->bitmap_oder_name.bitmap, nullptr);
    EXPECT_NE(flach->bitmap_oder_name.bitmap, breites);
    EXPECT_EQ(flach->bitmap_oder_name.bitmap->height, 20);
    Rastport* maskiert = flach->bitmap_oder_name.bitmap;
    // The mask is hung on by hand and handed over with the bitmap; the test does not free it
    // itself.
    maskiert->mask = static_cast<uint8_t*>(W32_Memory_H_Alloc_Fill(Rastport_Maskengroesse(50, 20), nullptr, 0));
    Menue_Screen_Icon_Loeschen(-1, flach);
    Screen_Icon* ohne = dazu(farbig(knopf(nummer++, 300, 300, 50, 20), GRUEN));
    ASSERT_NE(ohne->bitmap_oder_name.bitmap, nullptr);
    // Asks for the mask and not for a different pointer, because freed memory may come back at the
    // same address.
    EXPECT_EQ(ohne->bitmap_oder_name.bitmap->mask, nullptr);
    frame();
    EXPECT_EQ(screen_pixel(349, 319), GRUEN);
}

TEST_F(Refresh_Test, APlainBitmapShowsItsColourWheneverItIsReadOrDrawn)
{
    // A plain bitmap gets its colour only when it is drawn or handed out; whoever reaches
    // its pixels must find them as a fill at the icon's making leaves them, also when the
    // bitmap served another icon before, the icon's colour changed since, or frames went
    // by in a headless season in which nothing was drawn.
    Menue_Hintergrund_Setzen(BILD_HINTERGRUND);
    // LESEN asks for the bitmap without drawing a frame, ZEICHNEN draws one frame, and
    // ERST_UNGESEHEN lets two frames pass in a headless season before the one that is drawn.
    enum Weg { LESEN, ZEICHNEN, ERST_UNGESEHEN };
    struct Fall {
        const char* name;
        uint16_t farbe;
        uint32_t status;
        // Each case has a width of its own. Bitmaps are handed on by size, so none can wander from
        // one case into another and only the reuse set up within a case takes place.
        int breite;
        Weg weg;
        bool gebraucht;   // the bitmap comes back from an icon that drew into it
        bool umgefaerbt;  // the icon's colour changes after its making
        uint16_t erwartet;
    };
    constexpr uint16_t FEHLER = 50055;
    const Fall faelle[] = {
        {"read at once", ROT, 0, 31, LESEN, false, false, ROT},
        {"drawn", BLAU, 0, 32, ZEICHNEN, false, false, BLAU},
        {"drawn after unseen frames", GRUEN, 0, 33, ERST_UNGESEHEN, false, false, GRUEN},
        {"used bitmap, read", BLAU, 0, 34, LESEN, true, false, BLAU},
        {"used bitmap, drawn", GRUEN, 0, 35, ZEICHNEN, true, false, GRUEN},
        {"used bitmap, drawn after unseen frames", ROT, 0, 36, ERST_UNGESEHEN, true, false, ROT},
        {"transparent used bitmap, read", ROT, ICON_TRANSPARENT, 37, LESEN, true, false, 0},
        {"transparent used bitmap, drawn", ROT, ICON_TRANSPARENT, 38, ZEICHNEN, true, false, 0},
        {"recoloured, read", ROT, 0, 39, LESEN, true, true, ROT},
        {"recoloured, drawn after unseen frames", BLAU, 0, 40, ERST_UNGESEHEN, true, true, BLAU},
        {"bad size, read", ROT, 0, 900, LESEN, false, false, FEHLER},
        {"transparent bad size, drawn", ROT, ICON_TRANSPARENT, 901, ZEICHNEN, false, false, FEHLER},
    };
    // Counts the pixels that are not of the given colour. It walks width * height pixels in one
    // run, which relies on rows that follow each other without padding.
    const auto abweichend = [](const Rastport* rp, uint16_t farbe) {
        const auto* p = static_cast<const uint16_t*>(rp->bitmap->pixels);
        int n = 0;
        for (int k = 0; k < rp->width * rp->height; ++k) n += p[k] != farbe;
        return n;
    };
    int nummer = 60;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Rastport* vorher_bild = nullptr;
        // Leaves behind a bitmap in yellow with a white patch of 10 by 10. No case expects either
        // colour, so any remainder is counted.
        if (f.gebraucht) {
            Screen_Icon* vorher = dazu(farbig(knopf(nummer++, 100, 100, f.breite, 30), GELB));
            vorher_bild = Menue_Screen_Icon_Bitmap(vorher, nullptr, nullptr);
            ASSERT_NE(vorher_bild, nullptr);
            Blit_Fill(vorher_bild, 3, 3, 10, 10, WEISS, nullptr);
            Menue_Screen_Icon_Loeschen(-1, vorher);
        }
        Screen_Icon* i = dazu(farbig(knopf(nummer++, 100, 100, f.breite, 30, 5, 1, f.status), f.farbe));
        if (f.gebraucht) {
            ASSERT_EQ(i->bitmap_oder_name.bitmap, vorher_bild);
        }
        // The expected colour stays that of the making. A fill that is put off must remember that
        // colour and not look up the icon's at the time of the fill.
        if (f.umgefaerbt) i->farbe = GELB;
        if (f.weg == ERST_UNGESEHEN) {
            Menue_Bilder_Ungesehen_Auslassen(true);
            frame();
            frame();
            Menue_Bilder_Ungesehen_Auslassen(false);
        }
        // Drawn: the bitmap as the frame left it, not handed out.
        Rastport* bild = f.weg == LESEN ? Menue_Screen_Icon_Bitmap(i, nullptr, nullptr) : (frame(), i->bitmap_oder_name.bitmap);
        ASSERT_NE(bild, nullptr);
        EXPECT_EQ(abweichend(bild, f.erwartet), 0);
        if (f.weg != LESEN) {
            // Transparency hides the icon only where its bitmap holds the key colour 0. The error
            // square has another colour and is seen on a transparent icon too. The point (110,110)
            // lies within its 25 pixels.
            const bool unsichtbar = (f.status & ICON_TRANSPARENT) && f.erwartet == 0;
            EXPECT_EQ(screen_pixel(110, 110), unsichtbar ? hintergrund_pixel(110, 110) : f.erwartet);
        }
        Menue_Screen_Icon_Loeschen(-1, i);
    }
}

TEST_F(Refresh_Test, ModalIconHidesEveryOtherIconUntilItIsRemoved)
{
    Menue_Hintergrund_Setzen(BILD_HINTERGRUND);
    dazu(farbig(knopf(40, 100, 100, 50, 50, 25), ROT));
    // The modal icon has priority 3 against 25 and lies elsewhere on the screen, so the other icon
    // is hidden neither by draw order nor by being covered.
    Screen_Icon* dialog = dazu(farbig(knopf(712, 300, 300, 100, 50, 3, 1 | ICON_FLAG_MODAL), BLAU));
    frame();
    frame();
    EXPECT_EQ(gezeichnet(100, 100, 50, 50), 0);
    EXPECT_EQ(screen_pixel(350, 320), BLAU);
    Menue_Screen_Icon_Loeschen(-1, dialog);
    frame();
    EXPECT_EQ(screen_pixel(120, 120), ROT);
}

TEST_F(Refresh_Test, DimmedScreenCopyTakesTheWholeScreen)
{
    Menue_Hintergrund_Setzen(BILD_HINTERGRUND);
    dazu(farbig(knopf(41, 100, 100, 50, 50), ROT));
    frame();
    // The position 5, 5 and the size 10 by 10 are given on purpose: both are replaced when the
    // icon is added, before any frame.
    Screen_Icon* kopie = dazu(knopf(715, 5, 5, 10, 10, 2, 1 | ICON_FLAG_ABGEDUNKELT | ICON_FLAG_MODAL));
    EXPECT_EQ(kopie->x, 0);
    EXPECT_EQ(kopie->breite, 800);
    EXPECT_EQ(kopie->hoehe, 600);
    frame();
    // The screen as it was when the copy was made, the red icon included.
    EXPECT_EQ(screen_pixel(120, 120), ROT);
    EXPECT_EQ(screen_pixel(500, 500), hintergrund_pixel(500, 500));
}

TEST_F(Refresh_Test, DimmedScreenCopyShowsTheScreenAsTheFrameDrawsIt)
{
    Menue_Hintergrund_Setzen(BILD_HINTERGRUND);
    Screen_Icon* vorher = dazu(farbig(knopf(41, 100, 100, 50, 50), ROT));
    frame();
    // In one step the screen beneath changes (the next manager's turn begins) and a
    // question comes up: the copy behind it shows the new screen, not the frame before.
    Menue_Screen_Icon_Loeschen(-1, vorher);
    dazu(farbig(knopf(42, 100, 100, 50, 50), BLAU));
    dazu(knopf(715, 5, 5, 10, 10, 2, 1 | ICON_FLAG_ABGEDUNKELT | ICON_FLAG_MODAL));
    frame();
    EXPECT_EQ(screen_pixel(120, 120), BLAU);
    // Made once: later changes beneath stay hidden behind it.
    Menue_Screen_Icon_Loeschen(42, nullptr);
    frame();
    EXPECT_EQ(screen_pixel(120, 120), BLAU);
}

TEST_F(Refresh_Test, TextItemsAreAlignedAndNumbersFillTheirField)
{
    fonts_laden();
    FONT* font = Util_Get_Font(9);
    ASSERT_NE(font, nullptr);
    // The icons keep bare pointers to these entries. Being static, the entries outlive the test
    // body and are still there in TearDown; that is also why each is reset before use.
    static Icon_Text_Eintrag zahl, text, mitte;
    zahl = Icon_Text_Eintrag{};
    zahl.font = 9;
    zahl.zahl = 7;
    zahl.stellen = 3;
    zahl.farbe_aus = WEISS;
    zahl.y = 20;
    text = zahl;
    text.text = "  7";
    mitte = zahl;
    mitte.text = "Mitte";
    mitte.flags = ICON_TEXT_ZENTRIERT_X;
    // The generated bitmap gets colour 0, so in these three icons any pixel that is not 0 is ink.
    Screen_Icon* a = dazu(farbig(knopf(50, 100, 100, 200, 30, 5, 1 | ICON_FLAG_TEXTE), 0));
    a->extra = &zahl;
    Screen_Icon* b = dazu(farbig(knopf(51, 100, 200, 200, 30, 5, 1 | ICON_FLAG_TEXTE), 0));
    b->extra = &text;
    Screen_Icon* c = dazu(farbig(knopf(52, 100, 300, 200, 30, 5, 1 | ICON_FLAG_TEXTE), 0));
    c->extra = &mitte;
    frame();
    // The number 7 in a field of three prints exactly like the text "  7".
    int tinte = 0;
    // Compares the icon at y 100 with the one at y 200, pixel by pixel. The ink count guards
    // against two empty areas passing as equal.
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 200; ++x) {
            ASSERT_EQ(screen_pixel(100 + x, 100 + y), screen_pixel(100 + x, 200 + y)) << x << "," << y;
            if (screen_pixel(100 + x, 100 + y)) ++tinte;
        }
    EXPECT_GT(tinte, 0);
    // The width of two blanks must be free of ink on the left: the single digit stands at the
    // right end of its field of three.
    const int frei = Font_Text_Breite(font, "  ");
    ASSERT_GT(frei, 0);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < frei; ++x) EXPECT_EQ(screen_pixel(100 + x, 100 + y), 0);
    // Centred: the ink lies around the icon's middle.
    int links = 800, rechts = -1;
    for (int y = 300; y < 330; ++y)
        for (int x = 100; x < 300; ++x)
            if (screen_pixel(x, y)) {
                links = std::min(links, x);
                rechts = std::max(rechts, x);
            }
    // The icon covers x 100 to 299, so its middle is 200; 3 pixels are allowed for the uneven
    // edges of the letters. With no ink at all the sum would be (800 - 1) / 2 = 399 and the check
    // would fail.
    EXPECT_NEAR((links + rechts) / 2, 200, 3);
}

TEST_F(Refresh_Test, AHeadlessSeasonsTextsAreDrawnWhileACaptureIsToComeAndTheirCodesAlwaysAct)
{
    // The same frame drawn as a game draws it, in a headless season with a capture still to
    // come, in one after it, and as a game again: the screen as the game has it whenever
    // anyone may see it, and the font as the game leaves it every time.
    fonts_laden();
    FONT* font = Util_Get_Font(9);
    ASSERT_NE(font, nullptr);
    static Icon_Text_Eintrag text, zahl;
    text = Icon_Text_Eintrag{};
    text.font = 9;
    // The codes change the font while the text is printed: ^c31744 leaves 31744 as its colour, and
    // after the two ^b its bold field ends at 0. Both values are checked below.
    text.text = "Ab^bbCd^be ef^c31744gh";
    text.flags = ICON_TEXT_FETT;
    text.farbe_aus = WEISS;
    text.y = 20;
    zahl = text;
    zahl.text = nullptr;
    zahl.zahl = 4711;
    zahl.stellen = 6;
    zahl.x = 120;
    zahl.naechster = &text;  // the text last: its codes leave the font as it stays
    Temp_Ordner ordner;
    // The stream is a temporary and closes at the end of this statement, so the script is complete
    // on disk before the video is opened.
    std::ofstream(ordner.dir / "script.txt") << "1 capture eins\n";
    // The display has to be closed and opened again so that it starts with the two variables set
    // below.
    W32_Win_Release_Display(&W32_Win_Display);
    Os_Video_Close();
    setenv("TESSAROL_SCRIPT", (ordner.dir / "script.txt").c_str(), 1);
    setenv("TESSAROL_CAPTURE", ordner.dir.c_str(), 1);
    ASSERT_TRUE(Os_Video_Open("Test", 800, 600));
    ASSERT_TRUE(Os_Video_Is_Null());
    ASSERT_EQ(W32_Win_Init_Display(&W32_Win_Display), 1);
    ASSERT_EQ(Rastport_Screen_Init(), 1);
    Screen_Icon* i = dazu(farbig(knopf(53, 100, 100, 300, 30, 5, 1 | ICON_FLAG_TEXTE, ICON_TRANSPARENT), 0));
    i->extra = &zahl;
    struct Stand {
        std::vector<uint16_t> schirm;
        uint32_t farbe;
        int fett;
        bool operator==(const Stand&) const = default;
    };
    // Draws one frame from a fixed start: black screen, grey font, not bold. Without that reset
    // the font values of one run could pass for those of the next. The screen is copied because
    // the next run paints over it.
    const auto zeichnen = [&](bool saisonlauf) {
        Menue_Bilder_Ungesehen_Auslassen(saisonlauf);
        Blit_Fill(Screen_Rastport, 0, 0, 800, 600, 0, nullptr);
        font->colour = GRAU;
        font->bold = 0;
        frame();
        Menue_Bilder_Ungesehen_Auslassen(false);
        const auto* p = static_cast<const uint16_t*>(Screen_Rastport->bitmap->pixels);
        return Stand{std::vector<uint16_t>(p, p + 800 * 600), font->colour, font->bold};
    };
    const Stand spiel = zeichnen(false);
    EXPECT_EQ(spiel.farbe, 31744u);
    EXPECT_EQ(spiel.fett, 0);
    int tinte = 0;
    for (uint16_t px : spiel.schirm) tinte += px != 0;
    // Equal screens mean something only if the text was drawn at all.
    ASSERT_GT(tinte, 0);
    ASSERT_TRUE(Os_Video_Capture_Pending());
    // A season run, yet the screen must match the game's exactly, since a capture is still to come
    // that would show a missing text.
    EXPECT_TRUE(zeichnen(true) == spiel);
    // Showing the screen and running one more frame takes the script past its single capture, and
    // from here on none is pending.
    ASSERT_EQ(W32_Win_Present(W32_Win_Display.frame_buffer), 0);
    frame();
    ASSERT_FALSE(Os_Video_Capture_Pending());
    const Stand ungesehen = zeichnen(true);
    // Only the font is compared for this run, not the screen: with nothing left to capture the
    // text need not be drawn, but its codes must still have acted.
    EXPECT_EQ(ungesehen.farbe, spiel.farbe);
    EXPECT_EQ(ungesehen.fett, spiel.fett);
    EXPECT_TRUE(zeichnen(false) == spiel);
    Menue_Screen_Icon_Loeschen(-1, i);
    W32_Win_Release_Display(&W32_Win_Display);
    Os_Video_Close();
    // Both variables go before the video is opened again, so the fixture's TearDown and later
    // tests find an ordinary display without a script.
    unsetenv("TESSAROL_CAPTURE");
    unsetenv("TESSAROL_SCRIPT");
    ASSERT_TRUE(Os_Video_Open("Test", 800, 600));
    ASSERT_EQ(W32_Win_Init_Display(&W32_Win_Display), 1);
    ASSERT_EQ(Rastport_Screen_Init(), 1);
}

TEST_F(Refresh_Test, OutlineOfADisabledIconIsGrey)
{
    fonts_laden();
    static Icon_Text_Eintrag t;
    t = Icon_Text_Eintrag{};
    t.font = 9;
    t.text = "Umriss";
    t.flags = ICON_TEXT_UMRANDET;
    t.farbe_aus = BLAU;
    t.x = 10;
    t.y = 20;
    Screen_Icon* i = dazu(farbig(knopf(60, 100, 100, 200, 30, 5, 1 | ICON_FLAG_TEXTE, ICON_DEAKTIVIERT), 0));
    i->extra = &t;
    // Counts exact matches within the icon's area. The outline's grey must therefore reach the
    // screen unblended, although a disabled icon's picture is drawn at half strength.
    auto zaehle = [](uint16_t farbe) {
        int n = 0;
        for (int y = 100; y < 130; ++y)
            for (int x = 100; x < 300; ++x)
                if (screen_pixel(x, y) == farbe) ++n;
        return n;
    };
    const uint16_t grau = Farbe_Pixel_Aus_RGB(16, 150, 150, 150);
    const uint16_t gelb = Farbe_Pixel_Aus_RGB(16, 185, 185, 60);
    frame();
    EXPECT_GT(zaehle(grau), 0);
    EXPECT_EQ(zaehle(gelb), 0);
    // The same icon and text entry serve for the counter-check: clearing the bit is enough to turn
    // the outline from grey to yellow at the next frame.
    i->status &= ~ICON_DEAKTIVIERT;
    frame();
    EXPECT_GT(zaehle(gelb), 0);
    EXPECT_EQ(zaehle(grau), 0);
}

// A screen of icons in their states, written to menue_testscreen.png beside the game.
TEST_F(Refresh_Test, TestScreenAsPng)
{
    fonts_laden();
    Menue_Hintergrund_Setzen(BILD_HINTERGRUND);

    static Icon_Text_Eintrag titel, beschriftung[8], zahl;
    titel = Icon_Text_Eintrag{};
    titel.font = 14;
    titel.text = "Testschirm: Icons in ihren Zuständen"_cp;
    titel.flags = ICON_TEXT_SCHATTEN | ICON_TEXT_ZENTRIERT_X;
    titel.farbe_aus = WEISS;
    titel.y = 30;
    Screen_Icon* kopf = dazu(farbig(knopf(100, 0, 10, 800, 40, 2, 1 | ICON_FLAG_TEXTE, ICON_TRANSPARENT), 0));
    kopf->extra = &titel;

    const char* namen[] = {"normal", "an", "gedrückt", "deaktiviert", "50 %", "Farbschlüssel", "Schatten", "pulsierend"};
    const uint32_t status[] = {0,
                               ICON_TOGGLE,
                               ICON_GEDRUECKT_BILD,
                               ICON_DEAKTIVIERT,
                               ICON_HALBDURCHSICHTIG,
                               ICON_TRANSPARENT,
                               ICON_TRANSPARENT | ICON_SCHATTEN,
                               ICON_PULSIEREN};
    const int bilder[] = {BILD_KNOPF, BILD_KNOPF, BILD_KNOPF, BILD_KNOPF, BILD_KNOPF, BILD_LOCH, BILD_LOCH, BILD_KNOPF};
    // Switches number 201 on before that icon exists. The state is kept by number, and the icon
    // made below with k = 1 shows its on picture from the start.
    Manager_Icon_Button_An_Aus(1, 201, 1);
    for (int k = 0; k < 8; ++k) {
        Icon_Text_Eintrag& b = beschriftung[k];
        b = Icon_Text_Eintrag{};
        b.font = 9;
        b.farbe_aus = WEISS;
        b.farbe_an = GELB;
        b.flags = ICON_TEXT_ZENTRIERT_X | ICON_TEXT_FETT;
        b.y = -8;
        // neu makes the icon without adding it, so its pictures and its caption are in place when
        // Menue_Screen_Icon_Hinzufuegen takes it in.
        Screen_Icon* i = neu(knopf(200 + k, 40 + 95 * k, 110, 0, 0, 5, 1 | ICON_FLAG_TEXTE, status[k]));
        i->bild = bilder[k];
        i->bild_an = BILD_AN;
        i->bild_gedrueckt = BILD_GEDRUECKT;
        i->extra = &b;
        Menue_Screen_Icon_Hinzufuegen(i);
    }
    static std::vector<std::string> texte;
    texte.clear();
    for (const char* n : namen) texte.push_back(Os_Utf8_To_Cp1252(n));
    // The pointers are taken only now that the vector is full: while it grows it may move its
    // strings, and earlier pointers would dangle. No frame has run yet, so the captions were not
    // drawn without their text.
    for (int k = 0; k < 8; ++k) beschriftung[k].text = texte[k].c_str();

    // Generated bitmaps, outlined and shadowed texts, a number.
    static Icon_Text_Eintrag umriss, schatten;
    umriss = Icon_Text_Eintrag{};
    umriss.font = 11;
    umriss.text = "umrandet";
    umriss.flags = ICON_TEXT_UMRANDET | ICON_TEXT_ZENTRIERT_X | ICON_TEXT_ZENTRIERT_Y;
    umriss.farbe_aus = Farbe_Pixel_Aus_RGB(16, 40, 40, 120);
    Screen_Icon* u = dazu(farbig(knopf(300, 40, 220, 220, 60, 5, 1 | ICON_FLAG_TEXTE), Farbe_Pixel_Aus_RGB(16, 90, 140, 200)));
    u->extra = &umriss;
    schatten = umriss;
    schatten.text = "mit Schatten";
    schatten.flags = ICON_TEXT_SCHATTEN | ICON_TEXT_ZENTRIERT_X | ICON_TEXT_ZENTRIERT_Y;
    schatten.farbe_aus = WEISS;
    Screen_Icon* s = dazu(farbig(knopf(301, 290, 220, 220, 60, 5, 1 | ICON_FLAG_TEXTE), Farbe_Pixel_Aus_RGB(16, 200, 120, 60)));
    s->extra = &schatten;
    zahl = Icon_Text_Eintrag{};
    zahl.font = 14;
    zahl.zahl = 7;
    zahl.stellen = 3;
    zahl.farbe_aus = GELB;
    zahl.flags = ICON_TEXT_RECHTS | ICON_TEXT_ZENTRIERT_Y;
    zahl.x = -10;
    Screen_Icon* z = dazu(farbig(knopf(302, 540, 220, 220, 60, 5, 1 | ICON_FLAG_TEXTE), Farbe_Pixel_Aus_RGB(16, 60, 60, 60)));
    z->extra = &zahl;

    // A list with its scrollbar at step 4 of 10.
    static Scrollbar_Typ sb;
    sb = Scrollbar_Typ{};
    // These are the limits for the button's top edge. The button is 20 high, so at 540 it ends
    // exactly with the track, which runs from 320 over 240 pixels.
    sb.min_y = 320;
    sb.max_y = 540;
    sb.fest_x = 760;
    sb.schritte = 10;
    // For a scroll button the stored value is its y position on the screen, not an on or off
    // state.
    Manager_Icon_Button_An_Aus(1, 400, 420);
    Screen_Icon* track = dazu(farbig(knopf(401, 760, 320, 16, 240, 5), Farbe_Pixel_Aus_RGB(16, 30, 30, 30)));
    // Track and button name each other by number: 401 points to 400 here, and the button points
    // back to 401 below.
    track->partner = 400;
    track->event_handler = Menue_Scrollbar_Klick;
    // The y of 0 is a placeholder; the button takes its place from the stored 420, which the
    // position check at the end relies on.
    Screen_Icon* button = neu(knopf(400, 760, 0, 16, 20, 6, 1 | ICON_FLAG_SCROLLBUTTON | ICON_FLAG_ZIEHBAR));
    button->farbe = Farbe_Pixel_Aus_RGB(16, 220, 220, 220);
    button->extra = &sb;
    button->partner = 401;
    Menue_Screen_Icon_Hinzufuegen(button);
    static Icon_Text_Eintrag zeilen[6];
    for (int k = 0; k < 6; ++k) {
        zeilen[k] = Icon_Text_Eintrag{};
        zeilen[k].font = 9;
        zeilen[k].farbe_aus = WEISS;
        zeilen[k].farbe_an = GELB;
        zeilen[k].x = 8;
        zeilen[k].y = static_cast<int16_t>(24 + 36 * k);
        zeilen[k].zahl = 40 + k;
        zeilen[k].stellen = 4;
        // The icon knows just the first row and reaches the others through this chain, so the last
        // row must end it with a null pointer.
        zeilen[k].naechster = k < 5 ? &zeilen[k + 1] : nullptr;
    }
    Screen_Icon* liste = dazu(knopf(402, 40, 320, 700, 240, 4, 1 | ICON_FLAG_TEXTE, ICON_HALBDURCHSICHTIG));
    liste->farbe = Farbe_Pixel_Aus_RGB(16, 20, 20, 60);
    liste->extra = &zeilen[0];

    // Hold the "gedrückt" button down while the frame is taken.
    bewegen(40 + 95 * 2 + 10, 115);
    frame();
    frame();
    druecken(1, 40 + 95 * 2 + 10, 115);
    frame();
    frame();
    // Ten steps have nine gaps: 9 * 100 / 220 is 900 / 220, which integer division cuts to 4.
    EXPECT_EQ(Menue_Raster_Balkenpos(button), 9 * (420 - 320) / 220);
    EXPECT_EQ(screen_pixel(40 + 95 * 2 + 5, 115), ROT);
    EXPECT_EQ(screen_pixel(40 + 95 * 1 + 5, 115), GELB);

    const auto png = std::filesystem::path(TESSAROL_BINARY).parent_path() / "menue_testscreen.png";
    // Written while the button is still held, so that the picture shows the pressed state. The
    // release follows afterwards and leaves no button down at the end of the test.
    ASSERT_TRUE(Os_Png_Write(png.string(), static_cast<const uint16_t*>(Screen_Rastport->bitmap->pixels), 800, 600,
                             false));
    EXPECT_GT(std::filesystem::file_size(png), 1000u);
    loslassen(1, 40 + 95 * 2 + 10, 115);
    frame();
}
