/*
 * Checks how manager records are created, read and changed through bounded accessors, listed in
 * turn order, saved, removed and served to network clients. The fixture starts with no managers,
 * and each test adds those it needs with Manager_Neuer_Mitspieler, which puts a record in
 * Team_Manager and raises Manager_Anzahl. These globals are shared with the code under test, so
 * the tests set them directly to stage a case, and count and records must agree where the turn
 * order is asked for. Refusals are checked twice: by the return value and by the message
 * Box_Capture picks up, so a capture is set up before the call it watches.
 */
#include "box_capture.h"
#include "club/bank.h"
#include "club/manager.h"
#include "club/manager_test.h"
#include "club/werbung.h"
#include "club_welt.h"
#include "menu/menue_icon.h"
#include "platform/io.h"
#include "platform/io_test.h"
#include "platform/sortmisch.h"
#include "platform/w32_memory.h"

#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

struct Manager_Test : Club_Welt {
    // Save file of the running test. Only the round trip test writes it, but the path is prepared
    // for every test.
    std::filesystem::path datei;
    void SetUp() override
    {
        Club_Welt::SetUp();
        Manager_Anzahl = 0;
        Spiel_Schwierigkeit = 2;
        // Process id and test name together keep the paths apart when several test processes run
        // at once.
        datei = std::filesystem::temp_directory_path() /
                ("tessarol_manager_" + std::to_string(::getpid()) + "_" +
                 testing::UnitTest::GetInstance()->current_test_info()->name());
    }
    void TearDown() override
    {
        // With an error code the removal does not throw, so tests that wrote no file end normally.
        std::error_code ec;
        std::filesystem::remove(datei, ec);
        Club_Welt::TearDown();
        Manager_Anzahl = 0;
        // Done here as well as in the tests, because a failed ASSERT leaves a test early, perhaps
        // still as client or server, and the next test expects a single computer.
        Netzwerk_Modus_Setzen(Netzmodus::Allein);
    }
    // Reads the array afresh at each call, so it shows a replaced record at once and gives nullptr
    // for a club without a manager.
    static Manager_Struktur* m(int team) { return Team_Manager[team]; }
};

TEST_F(Manager_Test, NewManagersGetTheLowestFreePortraitAndTheirStartState)
{
    Manager_Neuer_Mitspieler(1, "Anna", 0);
    Manager_Neuer_Mitspieler(2, "Bert", 1);
    Manager_Neuer_Mitspieler(0, "Markt", 3); // the transfer market keeps one for the start screen
    Manager_Neuer_Mitspieler(3, "Ein Name mit dreissig Zeichen!", -1);
    EXPECT_EQ(Manager_Anzahl, 4);
    ASSERT_NE(m(3), nullptr);
    // Portraits 0, 1 and 3 are taken, the last by the market's record, so the request -1 must find
    // the gap at 2 and not go on to 4.
    EXPECT_EQ(m(3)->kopf, 2);
    // Creation cuts the 30 characters to 19, while the later write through Team_String keeps them
    // all.
    EXPECT_STREQ(Team_String(TEAM_MANAGER_NAME, 3, nullptr, READ), "Ein Name mit dreiss");
    // Written later, a name keeps up to 35 characters.
    Team_String(TEAM_MANAGER_NAME, 3, "Ein Name mit dreissig Zeichen!", WRITE);
    EXPECT_STREQ(m(3)->name, "Ein Name mit dreissig Zeichen!");

    EXPECT_EQ(m(3)->optionen[0], 5);
    EXPECT_EQ(m(3)->optionen[1], 3);
    EXPECT_EQ(m(3)->optionen[2], 3);
    EXPECT_EQ(m(3)->formation, 2);
    EXPECT_EQ(Manager_Icon_Button_Lesen(3, 886), 141);
    EXPECT_EQ(Manager_Icon_Button_Lesen(3, 813), 141);
    EXPECT_EQ(Manager_Icon_Word_Data_Lesen(3, 802), -1);
    EXPECT_EQ(Manager_Icon_Button_Lesen(3, 3633), 116);
    EXPECT_EQ(Manager_Icon_Button_Lesen(3, 3828), 147);
    EXPECT_EQ(Manager_Icon_Button_Lesen(3, 3841), 250);
    // The formation buttons follow the active formation 0..2 chosen for the club.
    const int f = Team_Own_Array[3].aktive_formation;
    // Guards the index into icons below: with formation 1, for instance, button 2439 must be the
    // one that is on.
    ASSERT_LE(f, 2);
    const int icons[3] = {2438, 2439, 2440};
    EXPECT_EQ(Manager_Icon_Welcher_Togglebutton_Ist_An(3, 3, icons), icons[f]);
    // The market's record has only the shell's start state.
    EXPECT_EQ(Manager_Icon_Button_Lesen(0, 886), 141);
    EXPECT_EQ(Manager_Icon_Button_Lesen(0, 813), 0);

    Box_Capture cap;
    // A second manager for an occupied club is refused: the first name stays and the count is not
    // raised.
    Manager_Neuer_Mitspieler(1, "Zweiter", -1);
    EXPECT_TRUE(cap.logged("Manager: Team 1 hat schon einen Manager!"));
    EXPECT_STREQ(m(1)->name, "Anna");
    EXPECT_EQ(Manager_Anzahl, 4);
}

TEST_F(Manager_Test, AccessorsKeepTheirBounds)
{
    Manager_Neuer_Mitspieler(1, "Anna", 4);
    Box_Capture cap;
    EXPECT_EQ(Manager_Wert(MANAGER_FORMATION, m(1), 5, WRITE), -1);
    EXPECT_EQ(m(1)->formation, 2);
    EXPECT_TRUE(cap.logged("Manager_Wert: Wert nicht innerhalb der Grenzen, wert=5,modus=308"));
    // A write returns -1 even when it is accepted, like the refused 5 above, so only reading the
    // value back tells the two apart.
    EXPECT_EQ(Manager_Wert(MANAGER_KOPF, m(1), 7, WRITE), -1);
    EXPECT_EQ(Team_Wert(TEAM_MANAGER_KOPF, 1, 0, READ), 7);
    EXPECT_EQ(Manager_Wert(MANAGER_FORMATION, m(1), 0, READ), 2);
    EXPECT_EQ(Manager_Wert(301, m(1), 0, READ), -1);
    EXPECT_TRUE(cap.logged("Manager_Wert: Falscher Parameter!"));
    // A missing record reads as 0, an unknown selector as -1. The string accessor returns an error
    // text in both cases, so its callers get a printable string instead of a null pointer.
    EXPECT_EQ(Manager_Wert(MANAGER_KOPF, nullptr, 0, READ), 0);
    EXPECT_TRUE(cap.logged("Aufruf von Manager_Wert mit m=NULL !"));
    EXPECT_STREQ(Manager_String(MANAGER_NAME, nullptr, nullptr, READ), "Manager_String_Error");
    EXPECT_STREQ(Manager_String(301, m(1), nullptr, READ), "FEHLER in Manager_String: falscher Modus!");

    int32_t menue[2] = {3, 7};
    EXPECT_EQ(Team_Zeiger(MANAGER_LETZTES_MENUE, 1, menue, WRITE), nullptr);
    EXPECT_EQ(m(1)->letztes_menue[1], 7);
    int32_t raus[2] = {};
    Team_Zeiger(MANAGER_LETZTES_MENUE, 1, raus, COPY_OUT);
    EXPECT_EQ(raus[0], 3);
    EXPECT_EQ(raus[1], 7);
    // READ hands out the address of the array inside the record, not a copy: writing through it
    // changes the manager, and the pointer is good only as long as the record. COPY_OUT above
    // fills the caller's own buffer instead.
    EXPECT_EQ(Team_Zeiger(MANAGER_WERBUNG, 1, nullptr, READ), static_cast<void*>(m(1)->werbung));
    EXPECT_EQ(Manager_Zeiger(MANAGER_OPTIONEN, m(1), nullptr, WRITE), nullptr);
    EXPECT_TRUE(cap.logged("Manager_Zeiger: Write && Zeiger=NULL!!!"));

    // The formation choice changes in place; a client may change only its own.
    Manager_Set_Formation(1, 1);
    EXPECT_EQ(m(1)->formation, 1);
    Netzwerk_Modus_Setzen(Netzmodus::Client);
    // The client plays club 2, so its attempt to set club 1 back to 0 must leave the 1 chosen
    // before.
    Internet_Sitzung.aktuelles_team = 2;
    Manager_Set_Formation(1, 0);
    EXPECT_EQ(m(1)->formation, 1);
    Netzwerk_Modus_Setzen(Netzmodus::Allein);
    Manager_Alle_Formationen_Zuruecksetzen();
    EXPECT_EQ(m(1)->formation, 2);
}

TEST_F(Manager_Test, IconStateIsKeptPerManager)
{
    Manager_Neuer_Mitspieler(1, "Anna", -1);
    Manager_Neuer_Mitspieler(2, "Bert", -1);
    Manager_Icon_Button_An_Aus(1, 900, 311);
    Manager_Icon_Button_An_Aus(2, 900, 17);
    // 4201 is the highest icon number accepted; 4202 is refused further down.
    Manager_Icon_Word_Data_Schreiben(1, 4201, -5);
    EXPECT_EQ(Manager_Icon_Button_Lesen(1, 900), 311);
    EXPECT_EQ(Manager_Icon_Button_Lesen(2, 900), 17);
    EXPECT_EQ(Manager_Icon_Word_Data_Lesen(1, 4201), -5);
    EXPECT_EQ(Manager_Icon_Word_Data_Lesen(2, 4201), 0);

    const int gruppe[3] = {700, 701, 702};
    EXPECT_EQ(Manager_Icon_Togglebutton_An_Aus(2, 3, 701, gruppe), 3);
    EXPECT_EQ(Manager_Icon_Welcher_Togglebutton_Ist_An(2, 3, gruppe), 701);
    EXPECT_EQ(Manager_Icon_Welcher_Togglebutton_Ist_An(1, 3, gruppe), -1);
    Manager_Icon_Button_An_Aus(2, 702, 1);
    // Bit i stands for the button at position i of the group: 701 and 702 are on, which gives 2 +
    // 4 = 6, and 700 adds nothing.
    EXPECT_EQ(Manager_Icon_Buttons_In_Bitfeld(2, 1, 3, gruppe), 6);
    EXPECT_EQ(Manager_Icon_Buttons_In_Bitfeld(2, 0, 3, gruppe), 2);

    Box_Capture cap;
    // A refused read returns 0, the same as a button that is off, so only the logged message shows
    // the error. Club 3 has no manager in this test.
    EXPECT_EQ(Manager_Icon_Button_Lesen(1, 4202), 0);
    EXPECT_TRUE(cap.logged("Manager_Icon_Button_Lesen: iconnr falsch !"));
    EXPECT_EQ(Manager_Icon_Button_Lesen(3, 900), 0);
    EXPECT_TRUE(cap.logged("Manager_Icon_Button_Lesen: teamnr falsch !"));
    Manager_Icon_Button_An_Aus(3, 900, 1);
    EXPECT_TRUE(cap.logged("Manager_Icon_Button_An_Aus: teamnr falsch !"));
    EXPECT_EQ(Manager_Icon_Word_Data_Lesen(3, 5), 0);
    EXPECT_TRUE(cap.logged("Manager_Icon_Word_Data_Lesen: m=NULL !"));
    EXPECT_EQ(Manager_Icon_Word_Data_Lesen(1, -1), 0);
    EXPECT_TRUE(cap.logged("Manager_Icon_Data_Lesen: iconnr falsch !"));

    // A screen resets a group of its icons for the active club.
    Screen_Icon a, b;
    a.nummer = 700;
    b.nummer = 701;
    // Starts away from 0 so that the reset shows.
    a.wert2 = b.wert2 = 9;
    Screen_Icon* gruppe_icons[2] = {&a, &b};
    // The reset takes no club number and works on the active club. Button 701 is still on for club
    // 2 from the toggle above, so reading 0 afterwards proves the change.
    Team_Globale.aktives_team = 2;
    EXPECT_EQ(Global_Icon_Gruppe_Zuruecksetzen(gruppe_icons, 2, 1234, 1), 2);
    EXPECT_EQ(Manager_Icon_Button_Lesen(2, 701), 0);
    EXPECT_EQ(a.wert2, 0);
    EXPECT_EQ(b.bild, 1234);
    Team_Globale.aktives_team = -1;

    Manager_Icon_Status_Loeschen();
    EXPECT_EQ(Manager_Icon_Button_Lesen(1, 900), 0);
    EXPECT_EQ(Manager_Icon_Word_Data_Lesen(1, 4201), 0);
}

TEST_F(Manager_Test, TurnOrderListsTheManagedClubs)
{
    int feld[TEAM_MAX_ANZAHL];
    Box_Capture cap;
    EXPECT_EQ(Manager_Ist_Dran(nullptr, 0, 0), -1);
    EXPECT_TRUE(cap.logged("Manager_Ist_Dran: array=NULL!"));
    Manager_Neuer_Mitspieler(3, "Anna", -1);
    Manager_Neuer_Mitspieler(1, "Bert", -1);
    // With 0 as second argument the list runs by club number, not by order of joining: club 3
    // joined first but stands second.
    ASSERT_EQ(Manager_Ist_Dran(feld, 0, 0), 2);
    EXPECT_EQ(feld[0], 1);
    EXPECT_EQ(feld[1], 3);
    std::set<int> gemischt;
    // Eight fixed starting points of the random sequence, 0 to 49, make the shuffle repeatable.
    // Both clubs must come first at least once, hence two entries in gemischt, while each list
    // still holds exactly clubs 1 and 3.
    for (int start = 0; start < 50; start += 7) {
        SortMisch_Set_Index(start, 0);
        ASSERT_EQ(Manager_Ist_Dran(feld, 1, 0), 2);
        gemischt.insert(feld[0]);
        EXPECT_EQ(std::set<int>({feld[0], feld[1]}), std::set<int>({1, 3}));
    }
    EXPECT_EQ(gemischt.size(), 2u);
    // A record the count does not know of: the list is refused on one computer.
    Manager_Anzahl = 3;
    EXPECT_EQ(Manager_Ist_Dran(feld, 0, 0), -1);
    EXPECT_TRUE(cap.logged("Manager_Ist_Dran: nr!=managerzahl!"));
    // A server's local turns leave out the clubs its network users play.
    Manager_Anzahl = 2;
    Netzwerk_Modus_Setzen(Netzmodus::Server);
    Internet_Sitzung.server_team = 1;
    Team_Struktur_Array[3].flags |= TEAM_FLAG_NETZ_AKTIV;
    // Two managers are counted but one is listed, and the server accepts this: the difference that
    // made the list fail on one computer is normal here.
    ASSERT_EQ(Manager_Ist_Dran(feld, 0, 1), 1);
    EXPECT_EQ(feld[0], 1);
    Netzwerk_Modus_Setzen(Netzmodus::Allein);
}

TEST_F(Manager_Test, SaveBlockAndRecordsRoundTrip)
{
    Manager_Neuer_Mitspieler(1, "Anna", 9);
    Manager_Icon_Button_An_Aus(1, 1234, 77);
    Manager_Icon_Word_Data_Schreiben(1, 4000, -3);
    // Marks the contracts, as the lines above mark buttons and icon data, so that a record read
    // back empty or shifted cannot pass.
    m(1)->werbung[100] = 0xAB;
    Spiel_Schwierigkeit = 4;

    FILE* f = IO_Open_Write(datei.c_str());
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(Manager_Write_Bin_Block(f), 1);
    ASSERT_EQ(Manager_Team_Write_Bin_Block(f, m(1)), 1);
    IO_Close(f);
    // The record is written as its plain memory image after a block of 20 bytes, so any change to
    // the size of Manager_Struktur changes the file format too.
    EXPECT_EQ(std::filesystem::file_size(datei), 20u + sizeof(Manager_Struktur));

    // Both globals are moved away from the saved 1 and 4, so the values checked later can only
    // come from the file.
    Manager_Anzahl = 0;
    Spiel_Schwierigkeit = 2;
    f = IO_Open_Read(datei.c_str());
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(Manager_Read_Bin_Block(f), 1);
    Manager_Struktur* neu = Manager_Team_Read_Bin_Block(f);
    IO_Close(f);
    ASSERT_NE(neu, nullptr);
    EXPECT_EQ(Manager_Anzahl, 1);
    EXPECT_EQ(Spiel_Schwierigkeit, 4);
    // Compares every byte, padding included. It has to happen before the original record is taken
    // from the club below.
    EXPECT_EQ(0, std::memcmp(neu, m(1), sizeof *neu));
    Team_Manager_Entfernen(1, 0);
    // With the loaded record in place the icon calls find 77 and -3 again, which shows that icon
    // state lives in the record itself.
    Team_Zeiger(TEAM_MANAGER, 1, neu, WRITE);
    EXPECT_EQ(Manager_Icon_Button_Lesen(1, 1234), 77);
    EXPECT_EQ(Manager_Icon_Word_Data_Lesen(1, 4000), -3);

    // A short file gives no record (the stream reports the damage; here it does not end the test).
    std::filesystem::resize_file(datei, 20 + 100);
    // Replaces the reaction to a stream error with one that does nothing, so the test can go on
    // and look at the nullptr. The first block is still whole and reads normally; only the record,
    // cut to 100 bytes, fails.
    IO_Exit_Hook_Setzen([](int) {});
    f = IO_Open_Read(datei.c_str());
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(Manager_Read_Bin_Block(f), 1);
    EXPECT_EQ(Manager_Team_Read_Bin_Block(f), nullptr);
    IO_Close(f);
    IO_Exit_Hook_Setzen(nullptr);
}

TEST_F(Manager_Test, RemovingAManagerClosesHisAccount)
{
    Bank_Init();
    Manager_Neuer_Mitspieler(2, "Bert", -1);
    ASSERT_EQ(Bank_Konto_Eroeffnen(2, 1000000, -1), 1);
    // Makes sure the account exists first; otherwise the nullptr after the removal would prove
    // nothing.
    ASSERT_NE(Bank_Get_Konto(2), nullptr);
    Manager_Entferne_Mitspieler(2);
    EXPECT_EQ(Manager_Anzahl, 0);
    EXPECT_EQ(m(2), nullptr);
    EXPECT_EQ(Bank_Get_Konto(2), nullptr);
    Box_Capture cap;
    Manager_Entferne_Mitspieler(2);
    EXPECT_TRUE(cap.logged("Manager: Team 2 hat keinen Manager!"));
    Bank_DeInit();
}

TEST_F(Manager_Test, ServerAnswersForTheRequestingClubOnly)
{
    Manager_Neuer_Mitspieler(1, "Anna", 5);
    Manager_Neuer_Mitspieler(2, "Bert", 6);
    m(1)->werbung[0] = 11;
    m(2)->werbung[0] = 22;
    Netzwerk_Modus_Setzen(Netzmodus::Server);
    // The club that is asking. The calls without a club number answer from this club's record, so
    // both clubs carry different marks, 11 and 22.
    Internet_Sitzung.aktuelles_team = 2;

    // The calls get bare pointers without lengths, so these buffers must be large enough for what
    // the server copies.
    uint8_t werbung[176], optionen[3];
    int32_t menue[2], kontingent = -1;
    Manager_Set_Formation(1, 2);
    Manager_Set_Formation(2, 1);
    ASSERT_EQ(Manager_Internet_Server_Send_Managerdaten(werbung, menue, optionen, &kontingent), 1);
    EXPECT_EQ(werbung[0], 22);
    EXPECT_EQ(kontingent, 1) << "the camps the asking club has left";

    // The client sends its menu and options back; its copy of the contracts is not taken.
    werbung[0] = 99;
    menue[0] = 4;
    optionen[0] = 1;
    ASSERT_EQ(Manager_Internet_Server_Get_Data_Back(werbung, menue, optionen), 1);
    EXPECT_EQ(m(2)->werbung[0], 22);
    EXPECT_EQ(m(2)->letztes_menue[0], 4);
    EXPECT_EQ(m(2)->optionen[0], 1);
    EXPECT_EQ(m(1)->letztes_menue[0], 0);
    EXPECT_EQ(m(1)->optionen[0], 5);

    // Two values for each icon. Entry 10 lies in the first half and arrives as the button state of
    // icon 10, for the asking club 2 only.
    std::vector<int32_t> icons(2 * MANAGER_ICONS, 0);
    icons[10] = 42;
    ASSERT_EQ(Manager_Internet_Server_Read_And_Write_Icon_Status(1, icons.data()), 1);
    EXPECT_EQ(Manager_Icon_Button_Lesen(2, 10), 42);
    EXPECT_EQ(Manager_Icon_Button_Lesen(1, 10), 0);

    uint8_t kopf = 0;
    char name[36];
    // Here the club is an argument, so club 1 is described although club 2 is asking. The buffer
    // holds the longest name, 35 characters, and its end mark.
    ASSERT_EQ(Manager_Internet_Server_Send_Startinfo_2(1, &kopf, name), 1);
    EXPECT_EQ(kopf, 5);
    EXPECT_STREQ(name, "Anna");
    int anzahl = 0, stufe = 0;
    ASSERT_EQ(Manager_Internet_Server_Send_Startinfo_1(&anzahl, &stufe), 1);
    EXPECT_EQ(anzahl, 2);
    EXPECT_EQ(stufe, 2);

    Box_Capture cap;
    // Club 3 has no manager, so the request fails with 0 and a message.
    Internet_Sitzung.aktuelles_team = 3;
    EXPECT_EQ(Manager_Internet_Server_Send_Managerdaten(werbung, menue, optionen, &kontingent), 0);
    EXPECT_TRUE(cap.logged("SERVER: KEIN MANAGER BEIM CLIENT !!!"));
    EXPECT_EQ(Manager_Internet_Server_Send_Startinfo_1(nullptr, &stufe), 0);
    EXPECT_TRUE(cap.logged("Manager_Internet_Server_Send_Startinfo_1: NULL-Pointer!"));
}

} // namespace
