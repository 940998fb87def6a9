// The news display in the game shell: messages shown one after another as their text,
// questions with a yes and a no whose answer goes back to the asking side, replies that
// are never shown, and the end-of-turn notice of a network game.
#include "club/bank.h"
#include "club/manager.h"
#include "club/spieler.h"
#include "club/team.h"
#include "game/ablauf.h"
#include "game/news_anzeige.h"
#include "matchview/matchview.h"
#include "matchview/spielankuendigung.h"
#include "matchview/spielankuendigung_test.h"
#include "menu/meldung.h"
#include "menu/meldung_test.h"
#include "menu/menue.h"
#include "menu/shell_fixture.h"
#include "net/anfragen.h"
#include "net/netzwerk.h"
#include "platform/sound.h"
#include "platform/sound_test.h"
#include "platform/w32_registry.h"
#include "season/kalender.h"
#include "season/news.h"
#include "season/news_test.h"
#include "season/news_welt.h"
#include "season/richter.h"
#include "transport/fernaufruf_test.h"

#include <algorithm>
#include <cstdarg>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

using namespace menu_test;
using namespace shell_test;

namespace {

constexpr int TEAMS = 4;
constexpr int CLUB = 1;
constexpr int ANDERER = 2;

std::vector<int> gespielt;
void* sound_lader(int n, uint32_t*)
{
    gespielt.push_back(n);
    return nullptr;
}

struct Anzeige : Shell_Fixture, News_Verzeichnis {

    void SetUp() override
    {
        Shell_Fixture::SetUp();
        Ablauf_Anmelden(); // the sound follows the options store, as in the program
        Netzwerk_Modus_Setzen(Netzmodus::Allein);
        ASSERT_EQ(Team_Arrays_Anlegen(TEAMS, TEAMS, 0), 1);
        ASSERT_EQ(Spieler_Arrays_Anlegen(MAX_TRANSFERMARKTSPIELER + MAX_SPIELER_PRO_TEAM * (TEAMS - 1)), 1);
        Manager_Neuer_Mitspieler(CLUB, "Erika Test", -1);
        Manager_Neuer_Mitspieler(ANDERER, "Otto Zwei", -1);
        Bank_Init();
        Bank_Konto_Eroeffnen(CLUB, 1000000, 0);
        Team_Globale.aktives_team = CLUB;
        auf();
        gespielt.clear();
        Sound_Effekt_Lader_Hook_Setzen(sound_lader);
        News_Optionen(OPTION_EFFEKTE, 1, 1);
        Menue_Manager_Zug_Starten(CLUB, 0);
        frame();
    }
    void TearDown() override
    {
        Sound_Effekt_Lader_Hook_Setzen(nullptr);
        ab();
        Menue_Alles_Loeschen();
        Bank_DeInit();
        Spieler_Free();
        Team_Freigeben(1);
        Netzwerk_Modus_Setzen(Netzmodus::Allein);
        Shell_Fixture::TearDown();
    }
    static bool dialog() { return Menue_Screen_Icon_Ist_Vorhanden(712) != 0; }
    static void knopf(int n)
    {
        Screen_Icon* i = Menue_Screen_Icon_Aus_Nummer(n);
        klick(i->x + i->breite / 2, i->y + i->hoehe / 2);
    }
    // The display's turn in a frame of the loop, then the frame's menus.
    static int zeigen()
    {
        const int r = News_Zeige_Neue(CLUB);
        frame();
        return r;
    }
    // Frames of the display until a dialog stands (at most a few: it waits a frame after
    // a dialog closed); false when none came.
    static bool bis_dialog()
    {
        for (int i = 0; i < 4 && !dialog(); ++i) zeigen();
        return dialog();
    }
    static std::vector<uint8_t> block(int art, int team, int anderes, int klang)
    {
        const int32_t v[10] = {art, team, anderes, 40, 0, 0, 0, 0, klang, -1};
        std::vector<uint8_t> b(40);
        std::memcpy(b.data(), v, 40);
        return b;
    }
};

TEST_F(Anzeige, MessagesAreShownOneAfterAnotherAsTheirText)
{
    // A text with conversions of its own is shown as it stands, never used as a format.
    ASSERT_EQ(News_Neu(-1, CLUB, -1, 4, nullptr, "%s", "Rabatt 50 %d %s %n %%"), 1);
    ASSERT_EQ(News_Neu(-1, CLUB, -1, 0x1004, nullptr, "Zweite"), 1);
    ASSERT_EQ(News_Neu(-1, ANDERER, -1, 4, nullptr, "nicht fuer uns"), 1);
    EXPECT_EQ(zeigen(), 1);
    ASSERT_TRUE(dialog());
    EXPECT_STREQ(Menue_Meldung_Text(), "Rabatt 50 %d %s %n %%");
    EXPECT_EQ(News_Anzahl(), 2); // the club was its only recipient
    // While the dialog stands the display waits, and the next message follows it.
    EXPECT_EQ(zeigen(), 1);
    EXPECT_STREQ(Menue_Meldung_Text(), "Rabatt 50 %d %s %n %%");
    knopf(714);
    ASSERT_FALSE(dialog());
    EXPECT_EQ(zeigen(), 1);
    ASSERT_TRUE(bis_dialog());
    EXPECT_STREQ(Menue_Meldung_Text(), "Zweite");
    knopf(714);
    EXPECT_FALSE(bis_dialog());
    EXPECT_EQ(zeigen(), 0);
    EXPECT_EQ(News_Anzahl(), 1); // the other club's news
}

TEST_F(Anzeige, QuestionsWaitForTheirAnswerWhichGoesBackAndIsNeverShown)
{
    // An event's question asks with the event's sound; the contract question with the
    // dialog's own.
    const auto ereignis = block(RICHTER_EREIGNIS, CLUB, MAX_TRANSFERMARKTSPIELER, 9);
    const auto vertrag = block(RICHTER_VERTRAGSVERLAENGERUNG, CLUB, CLUB, 0);
    ASSERT_EQ(News_Neu(-1, CLUB, -1, 1, ereignis.data(), "Erste Frage?"), 1);
    ASSERT_EQ(News_Neu(CLUB, CLUB, -1, 0x101, vertrag.data(), "Zweite Frage?"), 1);
    EXPECT_EQ(zeigen(), 1);
    ASSERT_TRUE(dialog());
    EXPECT_STREQ(Menue_Meldung_Text(), "Erste Frage?");
    EXPECT_EQ(std::string(Menue_Meldung_Titel(713)), Texte_Guard::name(TEXT_WERBUNG_SCREEN, 60));
    EXPECT_EQ(std::string(Menue_Meldung_Titel(714)), Texte_Guard::name(TEXT_WERBUNG_SCREEN, 61));
    EXPECT_EQ(gespielt, std::vector<int>{9});
    // The question stays until it is answered: the second waits.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(zeigen(), 1);
    EXPECT_STREQ(Menue_Meldung_Text(), "Erste Frage?");
    knopf(713);
    ASSERT_FALSE(dialog());
    ASSERT_TRUE(bis_dialog());
    EXPECT_STREQ(Menue_Meldung_Text(), "Zweite Frage?");
    EXPECT_EQ(gespielt.back(), 14);
    knopf(714);
    EXPECT_FALSE(bis_dialog());
    EXPECT_EQ(zeigen(), 0);

    // Two replies are left, to the club (the game asked the first), never shown; they
    // carry the questions' blocks with the answers.
    std::vector<std::pair<int, int>> antworten;
    for (int i = News_Erste(CLUB, NEWS_ANTWORT); i >= 0; i = News_Naechste()) {
        int32_t art, antwort;
        std::memcpy(&art, News_Get_Daten(i), 4);
        std::memcpy(&antwort, News_Get_Daten(i) + 36, 4);
        antworten.push_back({art, antwort});
        EXPECT_EQ(News_Get_Absender(i), CLUB);
    }
    EXPECT_EQ(antworten, (std::vector<std::pair<int, int>>{{11, 1}, {12, 0}}));
    EXPECT_EQ(News_Finde(CLUB, -1, NEWS_FRAGE, 0), -1);
}

TEST_F(Anzeige, TheTurnNoticeOfANetworkGameCarriesTheManagerAndTheClub)
{
    Screen_Texte[TEXT_REST_QUILLE][199] = "hat seinen Zug beendet.";
    News_Zug_Beendet();
    EXPECT_EQ(News_Anzahl(), 0); // only in a network game
    Netzwerk_Modus_Setzen(Netzmodus::Server);
    Internet_Sitzung.server_team = CLUB;
    News_Zug_Beendet();
    ASSERT_EQ(News_Anzahl(), 1);
    EXPECT_EQ(News_Get_Flags(0, CLUB), -1);
    EXPECT_EQ(News_Get_Flags(0, ANDERER), 0x40004804);
    EXPECT_EQ(std::string(News_Get_Text(0)), "Erika Test (" + std::string(Team_String(TEAM_NAME_ZEIGER, CLUB, nullptr, READ)) +
                                                 ") hat seinen Zug beendet.");
    // Without the shell's status line the notice is shown to the other manager.
    Menue_Alles_Loeschen();
    EXPECT_EQ(News_Zeige_Neue(ANDERER), 1);
    frame();
    ASSERT_TRUE(dialog());
    EXPECT_EQ(std::string(Menue_Meldung_Text()), std::string("Erika Test (") +
                                                     Team_String(TEAM_NAME_ZEIGER, CLUB, nullptr, READ) +
                                                     ") hat seinen Zug beendet.");
    EXPECT_EQ(News_Anzahl(), 0);
    knopf(714);
    frame();
    // While the status line shows that the day stands, a notice is put away unread.
    News_Zug_Beendet();
    ASSERT_EQ(News_Anzahl(), 1);
    Menue_Manager_Zug_Starten(ANDERER, 0);
    Menue_Statuszeile_Umschalten(1);
    frame();
    frame();
    EXPECT_EQ(News_Zeige_Neue(ANDERER), 0);
    EXPECT_FALSE(dialog());
    EXPECT_EQ(News_Anzahl(), 0);
    Netzwerk_Modus_Setzen(Netzmodus::Allein);
}

// After a message a client has shown, it refetches the club's squad lists and its
// players' records, which the news may have changed.
TEST_F(Anzeige, AClientRefetchesItsClubsPlayersAfterShowingAMessage)
{
    ASSERT_EQ(News_Neu(-1, CLUB, -1, 4, nullptr, "Neuer Spieler"), 1);
    static std::vector<std::pair<int, int>> anfragen; // request, and the team of a players fetch
    anfragen.clear();
    Internet_Client_Read_Hook_Setzen([](int request, const char*, va_list werte) {
        int team = -1;
        if (request == Anfrage_Id(Anfrage::SPIELER)) {
            va_arg(werte, void**);
            va_arg(werte, int);
            va_arg(werte, int);
            team = va_arg(werte, int);
        }
        anfragen.emplace_back(request, team);
        return 0;
    });
    Netzwerk_Modus_Setzen(Netzmodus::Client);
    EXPECT_EQ(zeigen(), 1);
    Internet_Client_Read_Hook_Setzen(nullptr);
    Netzwerk_Modus_Setzen(Netzmodus::Allein);
    ASSERT_TRUE(dialog());
    EXPECT_STREQ(Menue_Meldung_Text(), "Neuer Spieler");
    const auto nach = std::find(anfragen.begin(), anfragen.end(), std::pair<int, int>{Anfrage_Id(Anfrage::NEWS_NEU), -1});
    ASSERT_NE(nach, anfragen.end()) << "the news are fetched";
    EXPECT_NE(std::find(nach, anfragen.end(), std::pair<int, int>{Anfrage_Id(Anfrage::SPIELER), CLUB}), anfragen.end());
    EXPECT_NE(std::find_if(nach, anfragen.end(),
                           [](const auto& a) { return a.first == Anfrage_Id(Anfrage::TEAM_SPIELERBLOCK); }),
              anfragen.end());
}

// A client's manager sits in his office, and every few seconds the game looks for his
// news: each look asks the server for the club's money and its news, which bring the
// server's day. The records of every club and their squads are fetched again only when
// that moved the client on to another day.
TEST_F(Anzeige, AClientsLookForNewsAsksForMoneyAndNewsAndForTheClubsOnlyOnANewDay)
{
    static std::vector<int> anfragen;
    static int neuer_tag = -1;
    // The server's news answer: nothing new, but on a new day the client takes its calendar.
    Internet_Client_Read_Hook_Setzen([](int request, const char*, va_list) {
        anfragen.push_back(request);
        if (request == Anfrage_Id(Anfrage::NEWS_NEU) && neuer_tag >= 0) Kalender_Init(Kalender_Tag_Zu_Datum(neuer_tag, 1));
        return 0;
    });
    Kalender_Init(nullptr);
    Netzwerk_Modus_Setzen(Netzmodus::Client);
    Internet_Sitzung.aktuelles_team = CLUB;
    auto ids = [](std::initializer_list<Anfrage> liste) {
        std::vector<int> r;
        for (Anfrage a : liste) r.push_back(Anfrage_Id(a));
        std::sort(r.begin(), r.end());
        return r;
    };
    const std::vector<int> immer = ids({Anfrage::NEWS_NEU, Anfrage::BANK_GET_DATEN_1, Anfrage::BANK_GET_DATEN_2});
    const std::vector<int> neuer_tag_dazu =
        ids({Anfrage::NEWS_NEU, Anfrage::BANK_GET_DATEN_1, Anfrage::BANK_GET_DATEN_2, Anfrage::TEAM_T_OWN,
             Anfrage::TEAM_T_BLOCK, Anfrage::TEAM_SPIELERBLOCK});
    for (const int tag : {-1, -1, 5}) {
        SCOPED_TRACE(tag < 0 ? "the same day" : "a new day");
        anfragen.clear();
        neuer_tag = tag;
        // A look the display spends waiting after an earlier dialog asks for nothing.
        for (int i = 0; i < 3 && anfragen.empty(); ++i) EXPECT_EQ(News_Zeige_Neue(CLUB), 0);
        std::sort(anfragen.begin(), anfragen.end());
        EXPECT_EQ(anfragen, tag < 0 ? immer : neuer_tag_dazu);
    }
    Internet_Client_Read_Hook_Setzen(nullptr);
    Netzwerk_Modus_Setzen(Netzmodus::Allein);
    Internet_Sitzung = {};
    Kalender_Free();
}

// A client takes the server's match announcements out of its news and queues them; they
// run in the frames that follow. A message behind them in the same fetch waits until they
// have run: a dialog put up beside them would be cleared with the screen after them, unread.
TEST_F(Anzeige, AClientShowsAMessageOnlyAfterTheAnnouncementsFetchedWithIt)
{
    Spielankuendigung e{};
    e.art = ANKUENDIGUNG_VOR_MENUE;
    e.prioritaet = 1;
    e.heim = CLUB;
    e.gast = -1;
    const int32_t groesse[10] = {static_cast<int32_t>(sizeof e)};
    ASSERT_EQ(News_Neu_Text(-1, CLUB, -1, NEWS_ANKUENDIGUNG | NEWS_BINAER, groesse, reinterpret_cast<const char*>(&e)), 1);
    ASSERT_EQ(News_Neu(-1, CLUB, -1, 4, nullptr, "Verletzung im Training"), 1);
    Internet_Client_Read_Hook_Setzen([](int, const char*, va_list) { return 0; });
    Netzwerk_Modus_Setzen(Netzmodus::Client);
    Spielankuendigung_Zuruecksetzen();
    EXPECT_EQ(zeigen(), 1);
    EXPECT_FALSE(Spielankuendigung_Buffer_Leer());
    EXPECT_FALSE(dialog());
    EXPECT_EQ(News_Anzahl(), 1);
    // The announcements have run: now the message comes, and stays until it is answered.
    Spielankuendigung_Zuruecksetzen();
    EXPECT_EQ(zeigen(), 1);
    ASSERT_TRUE(dialog());
    EXPECT_STREQ(Menue_Meldung_Text(), "Verletzung im Training");
    Internet_Client_Read_Hook_Setzen(nullptr);
    Netzwerk_Modus_Setzen(Netzmodus::Allein);
}

} // namespace
