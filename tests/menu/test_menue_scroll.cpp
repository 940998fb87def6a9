// Scrollbars (steps, visibility, track clicks, the wheel, dragging the button),
// rockers and the input-field context menu.
#include "menu_fixture.h"

#include "os/os_text.h"
#include "menu/menue_scroll_test.h"

using namespace menu_test;

namespace {

// One recorded call of the scroll callback. The tests read these in order, so the list shows how
// often the bar reported as well as what it reported.
struct Meldung {
    int schritt;
    uint32_t event;
};
// At file scope because the callback is a plain function without a context argument; bar() empties
// it, so every test counts from zero.
std::vector<Meldung> meldungen;
void scroll_callback(Screen_Icon*, int schritt, uint32_t event)
{
    // Refreshes are left out, so the sizes the tests compare count only real changes of the bar.
    if (event != SCROLL_EVENT_REFRESH) meldungen.push_back({schritt, event});
}

// The statistics screen's bar: the button between y 149 and 311 at x 781, the track beside it.
struct Scroll_Test : Menu_Fixture {
    // The bar works on this object itself: tests change schritte, min_y and max_y after
    // connecting, and the next query or frame follows them.
    Scrollbar_Typ sb;
    Screen_Icon* button = nullptr;
    Screen_Icon* track = nullptr;

    // Builds the bar from a track (901) and a button (900). The button template has y 0; its real
    // place comes from the value stored under the manager's button 900, so start_y has to be
    // stored before the icons are connected and added.
    void bar(int schritte, int start_y = 149, int min_y = 149, int max_y = 311)
    {
        meldungen.clear();
        Manager_Icon_Button_An_Aus(Team_Globale.aktives_team, 900, start_y);
        Screen_Icon bahn = knopf(901, 781, 149, 14, 180, 5);
        Screen_Icon griff = knopf(900, 781, 0, 14, 18, 6);
        Menue_Scrollbar_Verbinden(bahn, griff, sb, scroll_callback, 781, min_y, max_y, schritte);
        track = dazu(bahn);
        button = neu(griff);
        Menue_Screen_Icon_Hinzufuegen(button);
    }
};

} // namespace

// The step is (y - min) * (steps - 1) / (max - min), rounded down. For y 230 that is 81 * 9 / 162
// = 4.5, so 4; for y 310 it is 161 * 9 / 162, just under 9, so 8. The last step is reached only at
// the very end of the range.
TEST_F(Scroll_Test, StepFollowsTheButtonPosition)
{
    bar(10);
    EXPECT_EQ(button->y, 149);  // placed where the manager left it
    struct Fall {
        int y, schritte, min, max, schritt;
    };
    const Fall faelle[] = {
        {311, 10, 149, 311, 9}, {230, 10, 149, 311, 4}, {149, 10, 149, 311, 0}, {310, 10, 149, 311, 8},
        {311, 2, 149, 311, 1},  {200, 1, 149, 311, 0},  {149, 0, 149, 311, 0},
        // An empty range has one position: no division by zero.
        {149, 5, 149, 149, 0},
    };
    for (const Fall& f : faelle) {
        // The connected bar is changed in place, so a single button serves all the cases,
        // impossible ranges included.
        sb.schritte = static_cast<int16_t>(f.schritte);
        sb.min_y = static_cast<int16_t>(f.min);
        sb.max_y = static_cast<int16_t>(f.max);
        button->y = static_cast<int16_t>(f.y);
        EXPECT_EQ(Menue_Raster_Balkenpos(button), f.schritt) << f.y << " " << f.schritte;
    }
    EXPECT_EQ(Menue_Raster_Balkenpos(nullptr), -1);
    // The track belongs to the same bar, but only the button has a step; the answer is -1, which
    // no real step can be.
    EXPECT_EQ(Menue_Raster_Balkenpos(track), -1);
    EXPECT_TRUE(capture.logged("Menue_Abs_Balkenpos: sc=NULL!"));
}

TEST_F(Scroll_Test, FewerThanTwoStepsHideButtonAndTrack)
{
    bar(1);
    frame();
    EXPECT_TRUE(button->status & ICON_VERSTECKT);
    EXPECT_TRUE(track->status & ICON_VERSTECKT);
    // No reconnecting: the next frame alone has to bring both icons back.
    sb.schritte = 2;
    frame();
    EXPECT_FALSE(button->status & ICON_VERSTECKT);
    EXPECT_FALSE(track->status & ICON_VERSTECKT);
}

TEST_F(Scroll_Test, TrackClickBelowTheRangePutsTheButtonAtTheEndOnce)
{
    bar(10);
    frame();
    // The button is 18 high and the track ends at 149 + 180 = 329, so 311 is the lowest y at which
    // the button still fits. A click at 320 is on the track but past that limit and has to be
    // clamped.
    klick(785, 320);  // on the track, below the button's range
    EXPECT_EQ(button->y, 311);
    EXPECT_EQ(Manager_Icon_Button_Lesen(Team_Globale.aktives_team, 900), 311);
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].schritt, 9);
    EXPECT_EQ(meldungen[0].event, SCROLL_EVENT_GESETZT);
    // The button already stands at the end, so the same click changes nothing and must not report
    // again.
    klick(785, 320);
    EXPECT_EQ(meldungen.size(), 1u);
    klick(785, 152);
    EXPECT_EQ(button->y, 149);
    ASSERT_EQ(meldungen.size(), 2u);
    EXPECT_EQ(meldungen[1].schritt, 0);
}

// One notch is 100 / 10 + 2 = 12 pixels: the range divided by the steps, then two added.
TEST_F(Scroll_Test, WheelNotchMovesByTheRangeOverTheStepsPlusTwo)
{
    bar(10, 0, 0, 100);
    frame();
    // The pointer is at x 700, left of the bar at 781: the wheel has to work without hovering over
    // it.
    bewegen(700, 100);
    frame();
    rad(1);
    frame();
    EXPECT_EQ(button->y, 12);
    rad(-1);
    frame(600);
    frame();
    EXPECT_EQ(button->y, 0);
    // Twelve notches would add up to 144, so the last ones run into the limit of 100.
    for (int i = 0; i < 12; ++i) {
        rad(1);
        frame(600);
    }
    EXPECT_EQ(button->y, 100);  // never past the end
}

TEST_F(Scroll_Test, DraggingTheButtonReportsStepsAndTheEnd)
{
    bar(10);
    frame();
    bewegen(785, 155);
    frame();
    druecken(1, 785, 155);
    frame();
    // The press alone does not start the drag, this small move does. The grip is therefore counted
    // from y 157 and not from 155, which is why the button later stands at 149 + 236 - 157 = 228.
    bewegen(786, 157);
    frame();
    ASSERT_EQ(Menue_Get_Drag_Icon(), button);
    bewegen(700, 236);  // off to the side and down: x stays fixed
    frame();
    EXPECT_EQ(button->x, 781);
    EXPECT_EQ(button->y, 149 + 236 - 157);
    // The stored position follows while the button is still held, not only on release.
    EXPECT_EQ(Manager_Icon_Button_Lesen(Team_Globale.aktives_team, 900), 228);
    // Far below the window: the button stops at 311 instead of following the pointer.
    bewegen(700, 900);
    frame();
    EXPECT_EQ(button->y, 311);
    loslassen(1, 700, 900);
    frame();
    EXPECT_EQ(Menue_Get_Drag_Icon(), nullptr);
    EXPECT_FALSE(button->status & ICON_VERSTECKT);
    // Only a lower bound, since the test fixes the first and the last report and not how many come
    // between. The first one is 9 * 79 / 162 = 4.38, so step 4, which also shows that starting the
    // drag reported nothing.
    ASSERT_GE(meldungen.size(), 2u);
    EXPECT_EQ(meldungen[0].schritt, 9 * (228 - 149) / 162);
    EXPECT_EQ(meldungen[0].event, SCROLL_EVENT_ZIEHEN);
    EXPECT_EQ(meldungen.back().schritt, 9);
}

namespace {

int wippe_events = 0;
void wippe_handler(Screen_Icon*, int event)
{
    if (event == MENUE_EVENT_KONTEXT_WERT) ++wippe_events;
}

} // namespace

// The pointer's x picks the sub-button: the inner pair changes the value by 1, the middle pair by
// 10, and the outer pair reaches the limits here (95 to 0, 95 to 99). Event 1 goes with the left
// half and event 2 with the right.
TEST_F(Scroll_Test, RockerStepsClampIntoItsRange)
{
    // Static, because the icon keeps bare pointers to both and still exists when the test body has
    // ended. A static is initialised only once, hence the explicit reset below.
    static int32_t wert;
    static Wippe_Wert w;
    w = Wippe_Wert{};
    w.wert_int = &wert;
    w.minimum = 0;
    w.maximum = 99;
    w.schritt = 1;
    Screen_Icon* rocker = dazu(knopf(950, 100, 100, 100, 40, 5, 1 | ICON_FLAG_WIPPE));
    rocker->extra = &w;
    EXPECT_EQ(rocker->kontext_callback, Menue_Kontext_Eingabefeld);
    struct Fall {
        int start, x, event, ende;
    };
    // Sub-button centres: 116, 130, 142, 162, 173, 189.
    const Fall faelle[] = {
        {95, 189, 2, 99}, {95, 110, 1, 0}, {95, 142, 1, 94}, {95, 162, 2, 96}, {50, 130, 1, 40}, {50, 173, 2, 60},
    };
    for (const Fall& f : faelle) {
        wert = f.start;
        bewegen(f.x, 120);
        // The frame takes in the new pointer position before the rocker is called directly.
        frame();
        Menue_Universaler_Wippe_Weiterschalter(rocker, f.event);
        EXPECT_EQ(wert, f.ende) << f.start << " at " << f.x;
    }
    // Without a value to write to, the call must only log.
    w.wert_int = nullptr;
    Menue_Universaler_Wippe_Weiterschalter(rocker, 2);
    EXPECT_TRUE(capture.logged("Menue_Universaler_Wippe_Weiterschalter: Kein Wert!"));
}

// Entries 0 to 2 are fixed, 3 to 6 are presets at the fifths of the range: 1000 / 5 = 200, so 200,
// 400, 600 and 800.
TEST_F(Scroll_Test, InputFieldMenuOffersRoundedPresets)
{
    static int32_t wert = 300;
    static Wippe_Wert w;
    w = Wippe_Wert{};
    w.wert_int = &wert;
    w.minimum = 0;
    w.maximum = 1000;
    w.schritt = 5;
    Screen_Icon* rocker = dazu(knopf(951, 100, 100, 100, 40, 5, 1 | ICON_FLAG_WIPPE));
    rocker->extra = &w;
    rocker->event_handler = wippe_handler;
    // dazu() added the icon before extra was set, so that first adding had no value to remember.
    // Adding it again lets the reset entry know the 300.
    Menue_Screen_Icon_Loeschen(-1, rocker);
    Menue_Screen_Icon_Hinzufuegen(rocker);  // takes its starting value now
    Kontextmenue* k = Menue_Kontext_Eingabefeld(rocker);
    ASSERT_NE(k, nullptr);
    EXPECT_STREQ(k->titel, "Eingabefeld ändern:"_cp);
    ASSERT_EQ(k->anzahl, 7);
    EXPECT_STREQ(k->text[0], "Zurücksetzen auf Vorgabewert"_cp);
    EXPECT_TRUE(k->status[2] & 0x2);
    const int werte[] = {200, 400, 600, 800};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(k->wert[3 + i], werte[i]);
        EXPECT_EQ(std::string(k->text[3 + i]), "Setzen auf " + std::to_string(werte[i]));
    }
    // The entries' callback sets the value through the rocker and tells its handler.
    wippe_events = 0;
    // A value no entry would set, so each result below must come from the call before it.
    wert = 777;
    EXPECT_EQ(k->callback[4](4, k->user_wert[4], k->wert[4]), 1);
    EXPECT_EQ(wert, 400);
    // Entry 0 returns to the 300 held when the icon was added, not to the 777 or 400 set since.
    EXPECT_EQ(Menue_Kontext_Eingabefeld_Jump_Call(0, 951, 0), 1);
    EXPECT_EQ(wert, 300);
    EXPECT_EQ(Menue_Kontext_Eingabefeld_Jump_Call(2, 951, 0), 1);
    EXPECT_EQ(wert, 1000);
    // One event for each of the three successful calls, whether made through the entry or
    // directly.
    EXPECT_EQ(wippe_events, 3);
    // Item 8 lies beyond the seven entries, and in the next call icon 952 does not exist; both are
    // refused with 0.
    EXPECT_EQ(Menue_Kontext_Eingabefeld_Jump_Call(8, 951, 0), 0);
    EXPECT_EQ(Menue_Kontext_Eingabefeld_Jump_Call(1, 952, 0), 0);
    EXPECT_TRUE(capture.logged("Menue_Kontext_Eingabefeld_Jump_Call: item/icon-error!"));
}

TEST_F(Scroll_Test, RightClickOnARockerRunsItsContextMenu)
{
    static int32_t wert = 5;
    static Wippe_Wert w;
    w = Wippe_Wert{};
    w.wert_int = &wert;
    w.maximum = 10;
    Screen_Icon* rocker = dazu(knopf(952, 100, 100, 100, 40, 5, 1 | ICON_FLAG_WIPPE));
    rocker->extra = &w;
    static int kontext_aufrufe;
    kontext_aufrufe = 0;
    // A lambda without captures, since the field takes a plain function pointer; the counter is
    // static for that reason. It passes on to the normal menu, so the click runs its usual course.
    rocker->kontext_callback = [](Screen_Icon* i) {
        ++kontext_aufrufe;
        return Menue_Kontext_Eingabefeld(i);
    };
    klick(120, 120, 2);
    EXPECT_EQ(kontext_aufrufe, 1);
    EXPECT_EQ(anzahl(952, MENUE_EVENT_RECHTSKLICK), 0);  // the menu instead of the handler
    EXPECT_EQ(wert, 5);
}

TEST_F(Scroll_Test, ARockerDrawnPressedIsReleasedWhenItsContextMenuOpens)
{
    static int32_t wert = 5;
    static Wippe_Wert w;
    w = Wippe_Wert{};
    w.wert_int = &wert;
    w.maximum = 10;
    // A rocker whose menu the left button opens, with a sub-button still drawn pressed.
    Screen_Icon* rocker = dazu(knopf(953, 100, 100, 100, 40, 5, 1 | ICON_FLAG_WIPPE | ICON_FLAG_LINKS_KONTEXT));
    rocker->extra = &w;
    static int gedrueckt_beim_oeffnen;
    // -1 means the callback never ran, so the 0 expected below proves both that it ran and that
    // the rocker was released by then.
    gedrueckt_beim_oeffnen = -1;
    rocker->kontext_callback = [](Screen_Icon* i) {
        gedrueckt_beim_oeffnen = i->wert2 == WIPPE_GEDRUECKT;
        // No menu is opened; the cast gives the lambda the return type the callback field needs.
        return static_cast<Kontextmenue*>(nullptr);
    };
    bewegen(120, 120);
    frame();
    frame();
    // Set by hand after the frames, so that the press is the first thing to meet the pressed
    // state.
    rocker->wert2 = WIPPE_GEDRUECKT;
    druecken(1, 120, 120);
    frame();
    EXPECT_EQ(gedrueckt_beim_oeffnen, 0);
    loslassen(1, 120, 120);
    frame();
}

// The bitmap is made on the first request and the same one is handed out afterwards. Killing the
// screen drops the bitmap, resets the last position to -1 and removes the icons that belong to it.
TEST_F(Scroll_Test, ScrollScreenKeepsItsBitmapUntilKilledWithItsIcons)
{
    EXPECT_EQ(Menue_Get_Scrollscreen(1), nullptr);
    EXPECT_TRUE(capture.logged("Menue_Get_Scrollscreen: nr falsch!"));
    Scrollscreen* ss = Menue_Get_Scrollscreen(0);
    ASSERT_NE(ss, nullptr);
    EXPECT_EQ(ss->bitmap, nullptr);
    Rastport* rp = Menue_Screen_Icon_Scroll_Bitmap(0);
    ASSERT_NE(rp, nullptr);
    EXPECT_EQ(rp->width, 155);
    EXPECT_EQ(rp->height, 200);
    EXPECT_EQ(Menue_Screen_Icon_Scroll_Bitmap(0), rp);

    Screen_Icon vorlage = knopf(960, 500, 500, 40, 20);  // outside the cleared area
    // This membership alone decides the icon's fate: 960 lies outside the cleared area and still
    // goes, while 961, which belongs to no scroll screen, stays.
    vorlage.scroll_screen = 0;
    dazu(vorlage);
    dazu(knopf(961, 300, 300));
    // Clearing an area that touches the scroll screen's window kills it with its icons.
    Menue_Screen_Bereich_Loeschen(4, 0, 100, 200, 140);
    EXPECT_EQ(ss->bitmap, nullptr);
    EXPECT_EQ(ss->letzte_position, -1);
    EXPECT_EQ(Menue_Screen_Icon_Ist_Vorhanden(960), 0);
    EXPECT_EQ(Menue_Screen_Icon_Ist_Vorhanden(961), 1);
}
