// The icon registry: adding and removing icons and tables, area clearing, the
// timed callbacks and the save block.
#include "menu_fixture.h"

#include "platform/io.h"

#include <memory>

using namespace menu_test;

using Icon_Test = Menu_Fixture;

namespace {

// Reads the registry's slots directly, so a record entered twice would count twice. Null entries
// are skipped because a removal can leave a hole between occupied slots.
int auf_prioritaet(int p)
{
    int n = 0;
    for (Screen_Icon* s : Menue_Registry.slot[p])
        if (s) ++n;
    return n;
}

} // namespace

TEST_F(Icon_Test, TableAddedTwiceAddsNothingAndAnotherRecordOfTheSameNumberIsReported)
{
    // The list functions get no length; the empty last record ends the table. The registry keeps
    // pointers to these records, not copies, so they must outlive their time on the screen.
    static Screen_Icon tabelle[] = {knopf(10, 0, 0), knopf(11, 50, 0), knopf(12, 100, 0, 40, 20, 7), Screen_Icon{}};
    Menue_Screen_Icon_Liste_Hinzufuegen(tabelle);
    Menue_Screen_Icon_Liste_Hinzufuegen(tabelle);
    // Icons 10 and 11 have the default priority 5, icon 12 asks for 7. Adding the same records
    // again is silent and takes no further slots.
    EXPECT_EQ(auf_prioritaet(5), 2);
    EXPECT_EQ(auf_prioritaet(7), 1);
    EXPECT_TRUE(capture.log().empty());

    // A different record with a number already on the screen: it is refused with a report, and the
    // first record stays the one found under 11.
    Screen_Icon* zweiter = neu(knopf(11, 300, 300));
    zweiter->hilfe_text = "Hilfe";
    Menue_Screen_Icon_Hinzufuegen(zweiter);
    EXPECT_TRUE(capture.logged("Icon Nr. 11 doppelt definiert!"));
    EXPECT_TRUE(capture.logged("Ersteller: System"));
    EXPECT_TRUE(capture.logged("Hilfet.=Hilfe"));
    EXPECT_EQ(Menue_Screen_Icon_Aus_Nummer(11), &tabelle[1]);
    EXPECT_EQ(auf_prioritaet(5), 2);

    Menue_Screen_Icon_Liste_Loeschen(tabelle);
    for (int n : {10, 11, 12}) EXPECT_EQ(Menue_Screen_Icon_Ist_Vorhanden(n), 0);
    // Off the screen, the records are forgotten: the table may go now.
    for (int n : {10, 11, 12}) EXPECT_EQ(Menue_Screen_Icon_Aus_Nummer(n), nullptr);
    // Removing what is not on the screen changes nothing and says nothing.
    capture.log().clear();
    Menue_Screen_Icon_Loeschen(12, nullptr);
    // With -1 as the number, the icon is chosen by its record. This one was refused above, so
    // there is nothing to remove.
    Menue_Screen_Icon_Loeschen(-1, zweiter);
    EXPECT_TRUE(capture.log().empty());
}

TEST_F(Icon_Test, PriorityAboveTheTopIsClampedAndBadNumbersAreReported)
{
    // The last argument is the priority: 30 is above the top one and ends up in 26, the icon still
    // being added.
    Screen_Icon* i = dazu(knopf(20, 0, 0, 10, 10, 30));
    EXPECT_TRUE(capture.logged("pri>MAX_SCREEN_ICON_PRIORITY!"));
    EXPECT_EQ(Menue_Registry.slot[26][0], i);

    struct Fall {
        int nummer;
        const char* meldung;
    };
    capture.log().clear();
    dazu(knopf(4202, 0, 0));
    EXPECT_TRUE(capture.logged("screen_icon_nr>ANZ_SCREEN_ICONS"));
    for (int n : {-5, 4202, 9000}) {
        // Cleared for each number, so the three messages below must come from this pass.
        capture.log().clear();
        EXPECT_EQ(Menue_Screen_Icon_Ist_Vorhanden(n), 0);
        EXPECT_EQ(Menue_Screen_Icon_Aus_Nummer(n), nullptr);
        Menue_Screen_Icon_Loeschen(n, nullptr);  // checked, no stray write
        EXPECT_TRUE(capture.logged("Menue_Screen_Icon_Ist_Vorhanden: Nr= " + std::to_string(n)));
        EXPECT_TRUE(capture.logged("Menue_Screen_Icon_Aus_Nummer: Nr= " + std::to_string(n)));
        EXPECT_TRUE(capture.logged("Menue_Screen_Icon_Loeschen: Nr= " + std::to_string(n)));
    }
}

TEST_F(Icon_Test, FullPriorityRefusesTheAddAndKeepsEveryIcon)
{
    std::vector<Screen_Icon*> voll;
    for (int n = 0; n < SCREEN_ICON_SLOTS; ++n) voll.push_back(dazu(knopf(1000 + n, 0, 0, 10, 10, 3)));
    // Already logged when the last free slot is taken, although that icon is still accepted. The
    // log is therefore cleared before the add that is really refused.
    EXPECT_TRUE(capture.logged("Menue_Screen_Icon_Hinzufuegen: Maximum erreicht!"));
    capture.log().clear();
    Screen_Icon* zuviel = dazu(knopf(1700, 0, 0, 10, 10, 3));
    EXPECT_TRUE(capture.logged("Menue_Screen_Icon_Hinzufuegen: Maximum erreicht!"));
    EXPECT_EQ(Menue_Screen_Icon_Ist_Vorhanden(1700), 0);
    for (int n = 0; n < SCREEN_ICON_SLOTS; ++n) {
        // Slots are filled in order, so icon 1000 + n sits in slot n.
        ASSERT_EQ(Menue_Registry.slot[3][n], voll[n]);
        ASSERT_EQ(Menue_Screen_Icon_Ist_Vorhanden(1000 + n), 1);
    }
    // A removal frees a slot for the refused icon.
    Menue_Screen_Icon_Loeschen(1300, nullptr);
    Menue_Screen_Icon_Hinzufuegen(zuviel);
    // Icon 1300 held slot 300 (1300 - 1000), and the newcomer takes exactly that hole.
    EXPECT_EQ(Menue_Registry.slot[3][300], zuviel);
    EXPECT_EQ(Menue_Screen_Icon_Ist_Vorhanden(1700), 1);
}

TEST_F(Icon_Test, AreaClearingKeepsProtectedIconsUnlessAsked)
{
    struct Fall {
        int modus, links, oben, rechts, unten;
        std::vector<int> bleiben;
    };
    // Mode 4 removes what the area touches but spares protected icons, 5 takes those too, and 6
    // wants the icon wholly inside. Icon 32 spans 100 to 200 across and 140 to 160 down: the 0 to
    // 150 square with mode 6 leaves it, while the small 140 to 150 square with mode 4 removes it.
    const Fall faelle[] = {
        {4, 0, 0, 800, 600, {31}},
        {5, -9999, -9999, 9999, 9999, {}},
        {4, 0, 0, 799, 565, {31, 33}},                 // the bar below 565 is left
        {6, 0, 0, 150, 150, {31, 32, 33}},             // only icons wholly inside
        {4, 140, 140, 150, 150, {30, 31, 33}},         // touching is enough
    };
    for (const Fall& f : faelle) {
        // Empties the screen, protected icon included; otherwise the numbers 30 to 33 would be
        // reported as duplicates in the next case.
        Menue_Screen_Bereich_Loeschen(5, -9999, -9999, 9999, 9999);
        dazu(knopf(30, 10, 10, 40, 20));
        dazu(knopf(31, 700, 571, 40, 20, 5, 1 | ICON_FLAG_GESCHUETZT));
        dazu(knopf(32, 100, 140, 100, 20));
        dazu(knopf(33, 300, 570, 40, 20));
        Menue_Screen_Bereich_Loeschen(f.modus, f.links, f.oben, f.rechts, f.unten);
        std::vector<int> bleiben;
        for (int n : {30, 31, 32, 33})
            if (Menue_Screen_Icon_Ist_Vorhanden(n)) bleiben.push_back(n);
        EXPECT_EQ(bleiben, f.bleiben) << f.modus << " " << f.links << " " << f.rechts;
    }
}

TEST_F(Icon_Test, RemovingTheRightClickIconResetsIt)
{
    dazu(knopf(40, 10, 10));
    Menue_Rechtsklick_Icon_Setzen(40);
    Menue_Screen_Icon_Loeschen(40, nullptr);
    // -1 means that no icon takes the right click; a number left here would name an icon that is
    // gone.
    EXPECT_EQ(Menue_Registry.rechtsklick_icon, -1);
}

TEST_F(Icon_Test, GeneratedBitmapIsFreedWithItsIcon)
{
    Screen_Icon* i = dazu(knopf(41, 10, 10));
    ASSERT_NE(i->bitmap_oder_name.bitmap, nullptr);
    Menue_Screen_Icon_Loeschen(-1, i);
    // The record outlives its removal, so its pointer can still be read; null shows that it no
    // longer refers to the freed bitmap.
    EXPECT_EQ(i->bitmap_oder_name.bitmap, nullptr);
}

TEST_F(Icon_Test, ARecordOffTheScreenMayGoBeforeTheBitmapsAreFreed)
{
    // A screen whose icon records live on the heap: they go once their icons are off
    // the screen, and freeing the bitmaps afterwards must not reach for them.
    auto satz = std::make_unique<Screen_Icon[]>(3);
    satz[0] = knopf(42, 10, 10);
    satz[1] = knopf(43, 40, 10);
    satz[2] = Screen_Icon{};
    // The number -1 marks the end of the list.
    satz[2].nummer = -1;
    Menue_Screen_Icon_Liste_Hinzufuegen(satz.get());
    ASSERT_EQ(Menue_Screen_Icon_Aus_Nummer(42), &satz[0]);
    // The registry has to drop its pointers to the records here, while they still exist.
    Menue_Screen_Bereich_Loeschen(5, -9999, -9999, 9999, 9999);
    EXPECT_EQ(Menue_Screen_Icon_Aus_Nummer(42), nullptr);
    EXPECT_EQ(Menue_Screen_Icon_Aus_Nummer(43), nullptr);
    satz.reset();
    // The records are destroyed by now, so any pointer still held would be followed into freed
    // memory.
    Menue_Bitmaps_Befreien(1);
    // Another record may take the number; removing a number not on the screen is quiet.
    Screen_Icon* spaeter = dazu(knopf(42, 70, 10));
    EXPECT_EQ(Menue_Screen_Icon_Aus_Nummer(42), spaeter);
    capture.log().clear();
    Menue_Screen_Icon_Loeschen(43, nullptr);
    EXPECT_TRUE(capture.log().empty());
}

namespace {

// Pairs of the injected clock's time and the event, shared by the hook and its test.
std::vector<std::pair<uint32_t, int>> hook_aufrufe;
void hook(Screen_Icon*, int event) { hook_aufrufe.push_back({menu_test::jetzt, event}); }
void anderer_hook(Screen_Icon*, int) {}

} // namespace

TEST_F(Icon_Test, HookIsDueInTheNextPassAndThenOncePerInterval)
{
    hook_aufrufe.clear();
    Screen_Icon* i = dazu(knopf(50, 10, 10));
    // The third argument 0 registers the hook and 1 removes it; the last is the interval in
    // milliseconds.
    Menue_Hook_Setzen(hook, i, 0, 10);
    const uint32_t start = jetzt;
    for (int k = 0; k < 20; ++k) frame(3);  // 60 ms
    std::vector<uint32_t> faellig;
    for (auto [t, e] : hook_aufrufe) {
        if (e == MENUE_EVENT_HOOK_FAELLIG) faellig.push_back(t);
        EXPECT_TRUE(e == MENUE_EVENT_HOOK_FAELLIG || e == MENUE_EVENT_HOOK_NICHT_FAELLIG);
    }
    ASSERT_FALSE(faellig.empty());
    EXPECT_EQ(faellig[0], start);
    // The gap must exceed the interval, not just reach it. With passes 3 ms apart it is at least
    // 12 ms, so 60 ms hold at most five due calls: at 0, 12, 24, 36 and 48.
    for (size_t k = 1; k < faellig.size(); ++k) EXPECT_GT(faellig[k] - faellig[k - 1], 10u);
    EXPECT_GE(faellig.size(), 4u);

    // A null argument matches any procedure or any icon, but two nulls match nothing.
    EXPECT_TRUE(Menue_Hook_Vorhanden(hook, nullptr));
    EXPECT_TRUE(Menue_Hook_Vorhanden(nullptr, i));
    EXPECT_TRUE(Menue_Hook_Vorhanden(hook, i));
    EXPECT_FALSE(Menue_Hook_Vorhanden(anderer_hook, i));
    EXPECT_FALSE(Menue_Hook_Vorhanden(nullptr, nullptr));

    Menue_Hook_Setzen(anderer_hook, i, 1, 0);
    EXPECT_TRUE(capture.logged("Hook-Procedure nicht gefunden!"));
    Menue_Hook_Setzen(hook, i, 1, 0);
    EXPECT_FALSE(Menue_Hook_Vorhanden(hook, nullptr));
    // Identical registrations each take a place. The first hook was removed above, so these fill
    // the table exactly and the next one is too many.
    for (int k = 0; k < MENUE_HOOK_ANZAHL; ++k) Menue_Hook_Setzen(anderer_hook, nullptr, 0, 5);
    capture.log().clear();
    Menue_Hook_Setzen(anderer_hook, nullptr, 0, 5);
    EXPECT_TRUE(capture.logged("Zuviele Hooked-Procedures!"));
}

TEST_F(Icon_Test, SaveBlockKeepsTheTurnEndedByteAndLoadingSwitchesTheMenuButtonsOff)
{
    const std::string datei = (dir / "menue.sav").string();
    Menue_Registry.zug_beendet = 1;
    FILE* f = IO_Open_Write(datei.c_str());
    ASSERT_NE(f, nullptr);
    Menue_Status_Speichern(f);
    IO_Close(f);
    EXPECT_EQ(std::filesystem::file_size(datei), 1u);

    // Set back to 0, so that the 1 expected after loading can only come from the file.
    Menue_Registry.zug_beendet = 0;
    for (int n = 702; n <= 705; ++n) Manager_Icon_Button_An_Aus(1, n, 1);
    // Button 706 lies just outside the range that loading switches off and must keep its value.
    Manager_Icon_Button_An_Aus(1, 706, 1);
    dazu(knopf(60, 10, 10));
    // Puts a picture in the cache, so that the check for an empty cache at the end means
    // something.
    ASSERT_NE(Menue_Get_Slave_Rastport(BILD_KNOPF, nullptr), nullptr);
    f = IO_Open_Read(datei.c_str());
    ASSERT_NE(f, nullptr);
    Menue_Status_Laden(f);
    IO_Close(f);
    EXPECT_EQ(Menue_Registry.zug_beendet, 1);
    for (int n = 702; n <= 705; ++n) EXPECT_EQ(Manager_Icon_Button_Lesen(1, n), 0) << n;
    EXPECT_EQ(Manager_Icon_Button_Lesen(1, 706), 1);
    EXPECT_EQ(Menue_Screen_Icon_Ist_Vorhanden(60), 0);
    for (const Slave_Rastport& e : Menue_Slave_Rastports) EXPECT_EQ(e.nummer, -1);
}
