// The input dispatch driven by window events through the null display with an
// injected clock: clicks on release, right clicks, repeats, drags with drops and
// snapping, the wheel, the hover choice, tooltips and the modal rule.
#include "menu_fixture.h"

#include "game/ablauf.h"
#include "platform/sound.h"
#include "platform/sound_test.h"
#include "season/news.h"
#include "season/news_test.h"
#include "menu/menue_input_test.h"

using namespace menu_test;

namespace {

std::vector<int> gespielt;
void* sound_lader(int n, uint32_t*)
{
    gespielt.push_back(n);
    return nullptr;
}
int effekte_an(int, int, int) { return 1; }

struct Input_Test : Menu_Fixture {
    void SetUp() override
    {
        Menu_Fixture::SetUp();
        gespielt.clear();
        Sound_Effekt_Lader_Hook_Setzen(sound_lader);
        News_Optionen_Hook_Setzen(effekte_an);
        Ablauf_Anmelden(); // the sound follows the options store, as in the program
    }
    void TearDown() override
    {
        Sound_Effekt_Lader_Hook_Setzen(nullptr);
        News_Optionen_Hook_Setzen(nullptr);
        Menu_Fixture::TearDown();
    }
};

} // namespace

TEST_F(Input_Test, ClickIsDeliveredOnReleaseOverTheSameIconWithItsSound)
{
    dazu(knopf(100, 100, 100));
    bewegen(110, 110);
    frame();
    EXPECT_EQ(Menue_Get_Maus_Icon()->nummer, 100);
    druecken(1, 110, 110);
    frame();
    EXPECT_TRUE(ereignisse.empty());  // held: nothing yet
    EXPECT_EQ(Menue_Get_Scharf_Icon()->nummer, 100);
    frame();
    EXPECT_TRUE(ereignisse.empty());
    loslassen(1, 112, 111);
    frame();
    EXPECT_EQ(ereignisse, (std::vector<Ereignis>{{100, MENUE_EVENT_KLICK}}));
    EXPECT_EQ(gespielt, std::vector<int>{9});
    frame();
    frame();
    EXPECT_EQ(ereignisse.size(), 1u);  // delivered once
}

TEST_F(Input_Test, PressThatStartsBeforeTheIconIsChosenIsNoClick)
{
    dazu(knopf(100, 100, 100));
    // The pointer arrives and presses in the same frame: the icon is not the hover icon yet.
    druecken(1, 110, 110);
    frame();
    loslassen(1, 110, 110);
    frame();
    EXPECT_TRUE(ereignisse.empty());
    // After resting one frame the same press works.
    klick(110, 110);
    EXPECT_EQ(anzahl(100, MENUE_EVENT_KLICK), 1);
}

TEST_F(Input_Test, ReleaseOverAnotherIconOrOutsideDeliversNothing)
{
    dazu(knopf(100, 100, 100));
    dazu(knopf(101, 200, 100));
    klick_nach(110, 110, 210, 110);
    klick_nach(110, 110, 400, 400);
    frame();
    EXPECT_EQ(anzahl(100, MENUE_EVENT_KLICK), 0);
    EXPECT_EQ(anzahl(101, MENUE_EVENT_KLICK), 0);
    // The other icon still works afterwards.
    klick(210, 110);
    EXPECT_EQ(anzahl(101, MENUE_EVENT_KLICK), 1);
}

TEST_F(Input_Test, RightClickGoesToIconsThatTakeItAndToTheRightClickIcon)
{
    dazu(knopf(100, 100, 100, 40, 20, 5, 1 | ICON_FLAG_RECHTSKLICK));
    dazu(knopf(101, 200, 100));
    bewegen(110, 110);
    frame();
    druecken(2, 110, 110);
    frame();
    // Delivered on the press; the held button is masked until it is released.
    EXPECT_EQ(anzahl(100, MENUE_EVENT_RECHTSKLICK), 1);
    EXPECT_EQ(App_Right_Button_Hold, 1);
    frame();
    EXPECT_EQ(anzahl(100, MENUE_EVENT_RECHTSKLICK), 1);
    loslassen(2, 110, 110);
    frame();
    EXPECT_EQ(App_Right_Button_Hold, 0);
    EXPECT_EQ(gespielt, std::vector<int>{9});
    klick(210, 110, 2);
    EXPECT_EQ(anzahl(101, MENUE_EVENT_RECHTSKLICK), 0);
    EXPECT_EQ(anzahl(101, MENUE_EVENT_KLICK), 0);

    // The right-click icon takes the right button wherever the pointer is.
    Menue_Rechtsklick_Icon_Setzen(101);
    App_Right_Button_Hold = 0;
    bewegen(600, 500);
    frame();
    druecken(2, 600, 500);
    frame();
    EXPECT_EQ(anzahl(101, MENUE_EVENT_RECHTSKLICK), 1);
    // Masked while held there too: once per press.
    EXPECT_EQ(App_Right_Button_Hold, 1);
    frame();
    EXPECT_EQ(anzahl(101, MENUE_EVENT_RECHTSKLICK), 1);
    loslassen(2, 600, 500);
    frame();
}

TEST_F(Input_Test, HeldRepeatingIconFiresAtOnceAfter350MsThenEvery50Ms)
{
    dazu(knopf(100, 100, 100, 40, 20, 5, 1, ICON_WIEDERHOLEN));
    std::vector<uint32_t> zeiten;
    static std::vector<uint32_t>* ziel;
    ziel = &zeiten;
    icons.back()->event_handler = [](Screen_Icon*, int e) {
        if (e == MENUE_EVENT_KLICK) ziel->push_back(jetzt);
    };
    bewegen(110, 110);
    frame(5);
    druecken(1, 110, 110);
    const uint32_t start = jetzt;
    for (int i = 0; i < 120; ++i) frame(5);  // 600 ms held
    loslassen(1, 110, 110);
    frame(5);
    const size_t gehalten = zeiten.size();
    for (int i = 0; i < 40; ++i) frame(5);
    EXPECT_EQ(zeiten.size(), gehalten);  // nothing after the release

    ASSERT_GE(zeiten.size(), 4u);
    EXPECT_EQ(zeiten[0], start);
    EXPECT_GT(zeiten[1] - zeiten[0], 350u);
    EXPECT_LE(zeiten[1] - zeiten[0], 355u);
    for (size_t i = 2; i < zeiten.size(); ++i) {
        EXPECT_GT(zeiten[i] - zeiten[i - 1], 50u) << i;
        EXPECT_LE(zeiten[i] - zeiten[i - 1], 55u) << i;
    }
    // 600 ms: at 0, about 355, then every 55 ms.
    EXPECT_EQ(zeiten.size(), 1u + 1u + (600u - 355u) / 55u);
}

namespace {

struct Drop {
    int gezogen, darunter, x, y, event;
};
std::vector<Drop> drops;
void drop_merken(Screen_Icon* g, Screen_Icon* u, int x, int y, int event)
{
    if (event == MOVE_EVENT_ABLEGEN) drops.push_back({g->nummer, u ? u->nummer : -1, x, y, event});
}

} // namespace

TEST_F(Input_Test, DragSnapsToTheNearestRasterCellAndTheDropReportsThePointer)
{
    drops.clear();
    static Icon_Raster raster{3, 2, 300, 300, 30, 30, 10, 10, nullptr};
    static Move_Struktur move;
    move = Move_Struktur{};
    move.callback = drop_merken;
    // A plain panel under a pitch: the drag image is drawn at the lowest icon that
    // takes input, and a pass needs one besides the dragged icon.
    dazu(knopf(1, 0, 0, 800, 600, 0, 1 | ICON_FLAG_KEINE_EINGABE));
    dazu(knopf(2, 0, 0, 800, 600, 1))->event_handler = nullptr;
    Screen_Icon* g = dazu(knopf(300, 100, 100, 30, 30, 5, 1 | ICON_FLAG_ZIEHBAR));
    g->bild = BILD_KLEIN;
    g->move = &move;
    g->raster = &raster;
    Menue_Screen_Icon_Bitmap(g, nullptr, nullptr);

    bewegen(105, 105);
    frame();
    druecken(1, 105, 105);
    frame();
    EXPECT_EQ(Menue_Get_Drag_Icon(), nullptr);  // pending until the pointer moves
    bewegen(500, 400);  // outside every cell
    frame();
    ASSERT_EQ(Menue_Get_Drag_Icon(), g);
    EXPECT_TRUE(g->status & ICON_VERSTECKT);
    frame();
    int x = 0, y = 0;
    Menue_Get_Drag_Position(&x, &y);
    // Cell corners at 300/340/380 and 300/340; the centre (395, 355) is nearest.
    EXPECT_EQ(x, 380);
    EXPECT_EQ(y, 340);
    EXPECT_EQ(screen_pixel(382, 342), GRAU);  // the drag image in the cell
    loslassen(1, 500, 400);
    frame();
    EXPECT_EQ(Menue_Get_Drag_Icon(), nullptr);
    EXPECT_FALSE(g->status & ICON_VERSTECKT);
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_EQ(drops[0].x, 500);  // the grab offset is 0 with a raster: the pointer
    EXPECT_EQ(drops[0].y, 400);
    EXPECT_EQ(anzahl(300, MENUE_EVENT_KLICK), 0);
    EXPECT_EQ(gespielt, std::vector<int>{});  // a left drag plays no sound
}

// A person's drag: the pointer comes straight from another icon, the button goes down
// at once (before the dispatch has made the draggable its hover icon) and the pointer
// moves on over several frames with the button held. The press began on the draggable,
// so the drag is its. A press that began elsewhere and is brought onto it stays nothing.
TEST_F(Input_Test, APressRightAfterArrivingFromAnotherIconStillDrags)
{
    drops.clear();
    static Move_Struktur move;
    move = Move_Struktur{};
    move.callback = drop_merken;
    dazu(knopf(1, 0, 0, 800, 600, 0, 1 | ICON_FLAG_KEINE_EINGABE));
    dazu(knopf(50, 100, 60, 30, 30, 5));
    Screen_Icon* g = dazu(knopf(300, 100, 100, 30, 30, 5, 1 | ICON_FLAG_ZIEHBAR));
    g->move = &move;
    Screen_Icon* ziel = dazu(knopf(311, 500, 100, 60, 60, 5));
    for (const int warten : {1, 2}) {
        SCOPED_TRACE(warten);
        drops.clear();
        bewegen(110, 70);  // resting on the other icon
        frame();
        frame();
        bewegen(105, 105);
        for (int i = 0; i < warten; ++i) frame();
        druecken(1, 105, 105);
        frame();
        for (int x = 150; x <= 520; x += 74) {
            bewegen(x, 120);
            frame();
        }
        loslassen(1, 520, 120);
        frame();
        ASSERT_EQ(drops.size(), 1u);
        EXPECT_EQ(drops[0].darunter, ziel->nummer);
        EXPECT_EQ(anzahl(50, MENUE_EVENT_KLICK), 0);
    }
    // Pressed on the other icon and brought onto the draggable: no drag, no click.
    drops.clear();
    bewegen(110, 70);
    frame();
    frame();
    druecken(1, 110, 70);
    frame();
    bewegen(105, 105);
    frame();
    frame();
    bewegen(520, 120);
    frame();
    loslassen(1, 520, 120);
    frame();
    EXPECT_TRUE(drops.empty());
    EXPECT_EQ(Menue_Get_Drag_Icon(), nullptr);
    EXPECT_EQ(anzahl(300, MENUE_EVENT_KLICK), 0);
}

TEST_F(Input_Test, DraggableReleasedWithoutMovingIsAClick)
{
    drops.clear();
    static Move_Struktur move;
    move = Move_Struktur{};
    move.callback = drop_merken;
    Screen_Icon* g = dazu(knopf(300, 100, 100, 30, 30, 5, 1 | ICON_FLAG_ZIEHBAR));
    g->move = &move;
    klick(105, 105);
    EXPECT_EQ(anzahl(300, MENUE_EVENT_KLICK), 1);
    EXPECT_TRUE(drops.empty());
    EXPECT_EQ(Menue_Get_Drag_Icon(), nullptr);
}

TEST_F(Input_Test, DropGroupsDecideWhetherTheDropCounts)
{
    drops.clear();
    static Move_Struktur move;
    move = Move_Struktur{};
    move.callback = drop_merken;
    move.drop_gruppe = 0x2;
    move.move_flags = MOVE_NUR_GRUPPE;
    Screen_Icon* g = dazu(knopf(300, 100, 100, 30, 30, 6, 1 | ICON_FLAG_ZIEHBAR));
    g->move = &move;
    Screen_Icon* fremd = dazu(knopf(310, 300, 100, 60, 60, 5));
    fremd->drop_gruppe = 0x4;
    Screen_Icon* passend = dazu(knopf(311, 500, 100, 60, 60, 5));
    passend->drop_gruppe = 0x6;

    auto ziehen = [&](int zx, int zy) {
        bewegen(105, 105);
        frame();
        druecken(1, 105, 105);
        frame();
        bewegen(107, 106);  // the drag starts with the first move
        frame();
        bewegen(zx, zy);
        frame();
        loslassen(1, zx, zy);
        frame();
    };
    ziehen(330, 130);
    EXPECT_TRUE(drops.empty());
    EXPECT_EQ(Menue_Get_Drag_Icon(), nullptr);
    EXPECT_FALSE(g->status & ICON_VERSTECKT);  // shown again
    ziehen(530, 130);
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_EQ(drops[0].darunter, 311);
    // The image keeps its grab offset: the drop reports the image corner.
    EXPECT_EQ(drops[0].x, 523);  // grabbed at (7, 6) by the first move
    EXPECT_EQ(drops[0].y, 124);
}

TEST_F(Input_Test, DraggableWithoutMoveRecordEndsItsDragOnRelease)
{
    Screen_Icon* g = dazu(knopf(300, 100, 100, 30, 30, 5, 1 | ICON_FLAG_ZIEHBAR));
    bewegen(105, 105);
    frame();
    druecken(1, 105, 105);
    frame();
    bewegen(200, 200);
    frame();
    ASSERT_EQ(Menue_Get_Drag_Icon(), g);
    loslassen(1, 200, 200);
    frame();
    EXPECT_EQ(Menue_Get_Drag_Icon(), nullptr);
    for (int i = 0; i < 3; ++i) frame();
    int meldungen = 0;
    for (const std::string& l : capture.log())
        if (l.find("ohne Move-Struktur") != std::string::npos) ++meldungen;
    EXPECT_EQ(meldungen, 1);
    klick(105, 105);
    EXPECT_EQ(anzahl(300, MENUE_EVENT_KLICK), 1);  // usable again
}

namespace {

int scroll_schritte[2] = {-1, -1};
void scroll_merken(Screen_Icon* b, int schritt, uint32_t) { scroll_schritte[b->nummer == 200 ? 0 : 1] = schritt; }

} // namespace

TEST_F(Input_Test, WheelMovesTheScrollbarNearestThePointerAndPausesTheHoverChoice)
{
    static Scrollbar_Typ sb[2];
    for (int i = 0; i < 2; ++i) {
        sb[i] = Scrollbar_Typ{};
        sb[i].callback = scroll_merken;
        sb[i].min_y = 100;
        sb[i].max_y = 200;
        sb[i].fest_x = static_cast<int16_t>(100 + 300 * i);
        sb[i].schritte = 10;
        Manager_Icon_Button_An_Aus(1, 200 + 2 * i, 100);
        Screen_Icon* b = dazu(knopf(200 + 2 * i, 100 + 300 * i, 100, 16, 16, 6, 1 | ICON_FLAG_SCROLLBUTTON | ICON_FLAG_ZIEHBAR));
        b->extra = &sb[i];
        b->partner = static_cast<int16_t>(201 + 2 * i);
        Screen_Icon* t = dazu(knopf(201 + 2 * i, 100 + 300 * i, 100, 16, 116, 5));
        t->partner = static_cast<int16_t>(200 + 2 * i);
        t->event_handler = Menue_Scrollbar_Klick;
    }
    Screen_Icon* feld = dazu(knopf(210, 450, 300, 100, 100, 5));
    bewegen(470, 320);  // over a plain icon, nearer the second bar
    frame();
    EXPECT_EQ(Menue_Get_Maus_Icon(), feld);
    rad(1);
    frame();
    EXPECT_EQ(Menue_Screen_Icon_Aus_Nummer(202)->y, 100 + 100 / 10 + 2);
    EXPECT_EQ(Menue_Screen_Icon_Aus_Nummer(200)->y, 100);
    EXPECT_EQ(Manager_Icon_Button_Lesen(1, 202), 112);
    EXPECT_EQ(scroll_schritte[1], 9 * 12 / 100);
    EXPECT_EQ(W32_Win_Wheel, 0);
    // No hover icon for 500 ms after the notch.
    for (int i = 0; i < 20; ++i) {
        frame(20);
        EXPECT_EQ(Menue_Get_Maus_Icon(), nullptr) << i;
    }
    frame(100);
    frame();
    EXPECT_EQ(Menue_Get_Maus_Icon(), feld);
}

TEST_F(Input_Test, HoverChoiceScoresDistanceAgainstPriority)
{
    struct Fall {
        const char* name;
        Screen_Icon a, b;
        int x, y, sieger;
    };
    auto aus = [](Screen_Icon i) {
        i.status |= ICON_DEAKTIVIERT;
        return i;
    };
    const Fall faelle[] = {
        // Same priority: the nearer centre wins.
        {"naeher", knopf(1, 100, 100, 200, 200, 5), knopf(2, 250, 250, 40, 40, 5), 260, 260, 2},
        // A priority level is worth 1000 pixels: the far centre of the higher icon wins.
        {"hoeher", knopf(1, 0, 0, 800, 600, 6), knopf(2, 100, 100, 20, 20, 5), 110, 110, 1},
        // A main-menu button counts two levels higher.
        {"hauptmenue", knopf(1, 0, 0, 800, 600, 6), knopf(703, 100, 100, 20, 20, 5), 110, 110, 703},
        // Equal scores: the higher priority, then the later slot.
        {"gleich_pri", knopf(1, 100, 100, 40, 40, 5), knopf(2, 100, 100, 40, 40, 5), 120, 120, 2},
        // A disabled icon loses a tie to an enabled one, but is chosen when alone.
        {"deaktiviert", knopf(1, 100, 100, 40, 40, 5), aus(knopf(2, 100, 100, 40, 40, 5)), 120, 120, 1},
        {"nur_deaktiviert", aus(knopf(1, 100, 100, 40, 40, 5)), knopf(2, 600, 500, 10, 10, 5), 120, 120, 1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Screen_Icon* a = dazu(f.a);
        Screen_Icon* b = dazu(f.b);
        bewegen(f.x, f.y);
        frame();
        ASSERT_NE(Menue_Get_Maus_Icon(), nullptr);
        EXPECT_EQ(Menue_Get_Maus_Icon()->nummer, f.sieger);
        Menue_Screen_Icon_Loeschen(-1, a);
        Menue_Screen_Icon_Loeschen(-1, b);
        bewegen(799, 599);
        frame();
    }
}

TEST_F(Input_Test, DisabledHoverIconIsNeverClicked)
{
    dazu(knopf(100, 100, 100, 40, 20, 5, 1, ICON_DEAKTIVIERT));
    klick(110, 110);
    EXPECT_EQ(Menue_Get_Maus_Icon(), icons.back().get());
    EXPECT_TRUE(ereignisse.empty());
}

namespace {
std::vector<uint32_t> tooltip_zeiten;
const char* tooltip(Screen_Icon*)
{
    tooltip_zeiten.push_back(menu_test::jetzt);
    return "Hilfe";
}
} // namespace

TEST_F(Input_Test, TooltipAfterTheIconRestedMoreThanOneSecond)
{
    tooltip_zeiten.clear();
    Screen_Icon* i = dazu(knopf(100, 100, 100));
    i->tooltip_callback = tooltip;
    bewegen(110, 110);
    frame(100);  // chosen: the stopwatch starts now
    const uint32_t start = jetzt - 100;
    for (int k = 0; k < 12; ++k) frame(100);
    ASSERT_FALSE(tooltip_zeiten.empty());
    EXPECT_GT(tooltip_zeiten.front() - start, 1000u);
    EXPECT_LE(tooltip_zeiten.front() - start, 1100u);
    // Leaving and coming back starts the wait again.
    bewegen(400, 400);
    frame(100);
    tooltip_zeiten.clear();
    bewegen(110, 110);
    for (int k = 0; k < 9; ++k) frame(100);
    EXPECT_TRUE(tooltip_zeiten.empty());
}

TEST_F(Input_Test, EnteredAndLeftEventsOnceEach)
{
    dazu(knopf(100, 100, 100, 40, 20, 5, 1 | ICON_FLAG_MAUS_INFO));
    bewegen(110, 110);
    frame();
    frame();
    frame();
    bewegen(300, 300);
    frame();
    frame();
    EXPECT_EQ(ereignisse, (std::vector<Ereignis>{{100, MENUE_EVENT_MAUS_REIN}, {100, MENUE_EVENT_MAUS_RAUS}}));
    // Removing the icon under the pointer sends the left event once.
    ereignisse.clear();
    bewegen(110, 110);
    frame();
    Menue_Screen_Icon_Loeschen(100, nullptr);
    frame();
    EXPECT_EQ(ereignisse, (std::vector<Ereignis>{{100, MENUE_EVENT_MAUS_REIN}, {100, MENUE_EVENT_MAUS_RAUS}}));
    EXPECT_EQ(Menue_Get_Maus_Icon(), nullptr);
}

TEST_F(Input_Test, ModalIconBlocksEveryOtherIcon)
{
    dazu(knopf(100, 100, 100));
    Screen_Icon* dialog = dazu(knopf(712, 400, 300, 100, 50, 20, 1 | ICON_FLAG_MODAL));
    klick(110, 110);
    EXPECT_EQ(Menue_Ist_Modal(), 1);
    EXPECT_EQ(Menue_Get_Maus_Icon(), nullptr);
    EXPECT_EQ(anzahl(100, MENUE_EVENT_KLICK), 0);
    klick(410, 310);
    EXPECT_EQ(anzahl(712, MENUE_EVENT_KLICK), 1);
    Menue_Screen_Icon_Loeschen(-1, dialog);
    frame();
    EXPECT_EQ(Menue_Ist_Modal(), 0);
    klick(110, 110);
    EXPECT_EQ(anzahl(100, MENUE_EVENT_KLICK), 1);
}

TEST_F(Input_Test, RasterExaminesAtMost300Cells)
{
    // 15 x 20 cells fill the limit: the second block, right under the pointer, is never examined.
    static Icon_Raster zweiter{1, 1, 700, 500, 10, 10, 0, 0, nullptr};
    static Icon_Raster erster{15, 20, 0, 0, 10, 10, 0, 0, &zweiter};
    bewegen(705, 505);
    frame();
    int x = -1, y = -1;
    Menue_Check_Icon_Raster(&erster, &x, &y);
    EXPECT_EQ(x, 140);  // the nearest cell of the first block
    EXPECT_EQ(y, 190);
    EXPECT_EQ(Menue_Letzter_Raster_Block(), &erster);
    EXPECT_TRUE(capture.logged("Menue_Check_Icon_Raster: MAX-RASTERSIZE erreicht!"));
    erster.zeilen = 19;
    Menue_Check_Icon_Raster(&erster, &x, &y);
    EXPECT_EQ(x, 700);
    EXPECT_EQ(Menue_Letzter_Raster_Block(), &zweiter);
    // No cell at all leaves the outputs as they are.
    static Icon_Raster leer{0, 0, 0, 0, 10, 10, 0, 0, nullptr};
    Menue_Check_Icon_Raster(&leer, &x, &y);
    EXPECT_EQ(x, 700);
    EXPECT_TRUE(capture.logged("Menue_Check_Icon_Raster: Raster-Fehler!"));
}
