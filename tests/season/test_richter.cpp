// The judge of pending offers: questions that expire on their deadline, answers that are
// carried out (credits between clubs, contract extensions, a club's offer to a manager),
// and answers that no asked club gave, which change nothing.
#include "news_welt.h"

#include "os/os_text.h"
#include "platform/liste.h"
#include "platform/w32_memory.h"
#include "season/richter.h"
#include "season/kalender_test.h"
#include "season/news_test.h"

#include <algorithm>
#include <cstring>

namespace {

struct Richter : News_Welt {
    void SetUp() override
    {
        News_Welt::SetUp();
        Bank_Init();
        manager(3, "Anna Alt");
        manager(7, "Bert Bunt");
        Bank_Konto_Eroeffnen(3, 1000000, 0);
        Bank_Konto_Eroeffnen(7, 5000000, 0);
        // Team 3 has one player whose contract has run out.
        Team_Spielerlisten[3][0] = erster(3);
        Team_Struktur_Array[3].spieleranzahl = 1;
        Spieler_Struktur_Array[erster(3)].rest_einsaetze = 0;
    }
    void TearDown() override
    {
        Bank_DeInit();
        News_Welt::TearDown();
    }

    // A credit request of club 3 to club 7 over the amount, asked today.
    static int kredit_frage(int betrag = 1000000)
    {
        const auto b = block(RICHTER_KREDIT, 3, 7, Kalender_Get_Tag() + 40, betrag, 5, 12);
        EXPECT_EQ(News_Neu(3, 7, -1, 0x1005, b.data(), "Leihen Sie uns %d?", betrag), 1);
        return News_Get_Id(News_Anzahl() - 1);
    }
    static std::vector<std::string> an(int team)
    {
        std::vector<std::string> t;
        for (int i = News_Erste(team, -1); i >= 0; i = News_Naechste())
            if (!(News_Get_Flags(i, team) & (NEWS_FRAGE | NEWS_ANTWORT))) t.push_back(News_Get_Text(i));
        return t;
    }
    static std::string name(int team) { return Team_String(TEAM_NAME_ZEIGER, team, nullptr, READ); }
    static int konto(int team) { return Bank_Get_Kontostand(team, 0, -1); }
};

TEST_F(Richter, UnansweredQuestionsExpireOnTheirDeadlineDay)
{
    const int erste = kredit_frage();
    const auto verlaengerung = block(RICHTER_VERTRAGSVERLAENGERUNG, 3, 3, 40, erster(3), 5000);
    const auto art8 = block(8, 3, 7, 40);
    const auto art4 = block(4, 3, 7, 40);
    News_Neu(3, 3, -1, 0x101, verlaengerung.data(), "Vertrag?");
    News_Neu(3, 7, -1, 0x101, art8.data(), "Art 8?");
    News_Neu(3, 7, -1, 0x101, art4.data(), "Art 4?");
    Kalender_Set_Tag(39);
    Richter_Pruefe_Anfragen();
    EXPECT_EQ(walk(-1, NEWS_FRAGE).size(), 4u);

    Kalender_Set_Tag(40);
    Richter_Pruefe_Anfragen();
    Richter_Pruefe_Anfragen();
    // Kinds 5 and 12 are gone; kind 8 and kinds outside 5..13 never expire.
    EXPECT_EQ(walk(-1, NEWS_FRAGE), (std::vector<int>{erste + 2, erste + 3}));
    EXPECT_EQ(an(3), (std::vector<std::string>{"Ihre Anfrage nach einem Kredit von " + name(7) +
                                               " wurde nicht beantwortet."}));
    EXPECT_EQ(News_Get_Flags(News_Anzahl() - 1, 3), 0x40001004);
    // The player whose extension was not answered is still at the club.
    EXPECT_EQ(Spieler_Get_Team(erster(3)), 3);
}

TEST_F(Richter, AnsweredCreditRequestsAreCarriedOutBeforeTheirDeadline)
{
    struct Fall {
        const char* name;
        int antwort;
        int betrag;
        int tag_der_antwort;
        const char* nachricht; // a part of the message to club 3 (behind the lender's name); none: no message
        bool vertrag;
    };
    const std::vector<Fall> faelle = {
        {"ja", 1, 1000000, 39, " stellte Ihnen den gew", true},
        {"nein", 0, 1000000, 10, "Ihre Anfrage nach einem Kredit von ", false},
        {"ja, aber nicht gedeckt", 1, 9000000, 5, " wollte den gew", false},
        {"ja, zu spaet", 1, 1000000, 40, nullptr, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        News_Init();
        Kalender_Set_Tag(0);
        const int vorher3 = konto(3), vorher7 = konto(7), vertraege = Bank_Anzahl_Vertraege(3);
        const int id = kredit_frage(f.betrag);
        ASSERT_EQ(News_Antwort_Geben(id, 7, f.antwort), 1);
        // The question is gone; the reply goes to the asking club, never shown, with the
        // stored block and the answer.
        EXPECT_EQ(walk(-1, NEWS_FRAGE), (std::vector<int>{}));
        const int r = News_Finde(3, -1, NEWS_ANTWORT, 0);
        ASSERT_GE(r, 0);
        EXPECT_EQ(News_Get_Absender(r), 7);
        EXPECT_EQ(feld(News_Get_Daten(r), 4), f.betrag);
        EXPECT_EQ(feld(News_Get_Daten(r), 9), f.antwort);
        EXPECT_EQ(std::string(News_Get_Text(r)), f.antwort ? "(Bert Bunt sagt ja!)" : "(Bert Bunt sagt nein!)");

        Kalender_Set_Tag(f.tag_der_antwort);
        Richter_Pruefe_Anfragen();
        EXPECT_EQ(walk(-1, NEWS_ANTWORT), (std::vector<int>{}));
        const std::vector<std::string> nachrichten = an(3);
        if (!f.nachricht) {
            EXPECT_TRUE(nachrichten.empty());
        } else if (f.antwort == 0) {
            EXPECT_EQ(nachrichten, (std::vector<std::string>{std::string(f.nachricht) + name(7) +
                                                             " wurde leider abgelehnt."}));
        } else {
            ASSERT_EQ(nachrichten.size(), 1u);
            EXPECT_EQ(nachrichten[0].rfind(name(7) + f.nachricht, 0), 0u) << nachrichten[0];
        }
        EXPECT_EQ(Bank_Anzahl_Vertraege(3), vertraege + (f.vertrag ? 1 : 0));
        EXPECT_EQ(konto(3), vorher3 + (f.vertrag ? f.betrag : 0));
        EXPECT_EQ(konto(7), vorher7 - (f.vertrag ? f.betrag : 0));
    }
}

TEST_F(Richter, ExtensionsAndOffersToAManagerAreCarriedOutAfterTheirDeadlineToo)
{
    const auto verlaengerung = block(RICHTER_VERTRAGSVERLAENGERUNG, 3, 3, 40, erster(3), 5000);
    const auto angebot = block(RICHTER_MANAGER_ANGEBOT, 3, 5, 40);
    News_Neu(3, 3, -1, 0x101, verlaengerung.data(), "Vertrag?");
    News_Neu(-1, 3, -1, 0x1, angebot.data(), "Neuer Verein?");
    ASSERT_EQ(News_Antwort_Geben(News_Get_Id(0), 3, 1), 1);
    ASSERT_EQ(News_Antwort_Geben(News_Get_Id(0), 3, 1), 1);
    const int vorher = konto(3);
    Kalender_Set_Tag(60);
    Richter_Pruefe_Anfragen();
    EXPECT_EQ(Spieler_Wert(SP_REST_EINSAETZE, erster(3), 0, READ), 60);
    EXPECT_EQ(konto(3), vorher - 5000);
    EXPECT_TRUE(Team_Hat_Manager(5));
    EXPECT_EQ(News_Finde(-1, -1, NEWS_ANTWORT, 0), -1);
}

TEST_F(Richter, RepliesThatNoAskedClubGaveChangeNothing)
{
    const int id = kredit_frage();
    const auto ja = block(RICHTER_KREDIT, 3, 7, 40, 1000000, 5, 12, 0, 0, 1);
    const int vorher3 = konto(3), vorher7 = konto(7);

    // The asking club answers its own question, or a club names a question it never got.
    EXPECT_EQ(News_Antwort_Geben(id, 3, 1), 0);
    EXPECT_EQ(News_Antwort_Geben(id + 50, 7, 1), 0);
    EXPECT_EQ(News_Antwort_Geben(id, 7, 5), 0);
    // Through the network: a reply sent as a news is refused, and an answer through the
    // flag request counts only from the club asked.
    Netzwerk_Modus_Setzen(Netzmodus::Server);
    Internet_Sitzung.aktuelles_team = 3;
    EXPECT_EQ(News_Internet_Server_Eintragen(7, 3, -1, 0x1006, ja.data(), 40, "ja", 3), 0);
    EXPECT_EQ(News_Internet_Server_Eintragen(3, 3, -1, 0x1006, ja.data(), 40, "ja", 3), 0);
    News_Internet_Server_Set(id, -1, 1, NEWS_SET_ANTWORT);
    News_Internet_Server_Set(id, 7, 1, NEWS_SET_ANTWORT);
    Netzwerk_Modus_Setzen(Netzmodus::Allein);
    EXPECT_EQ(walk(-1, NEWS_FRAGE), (std::vector<int>{id}));
    EXPECT_EQ(walk(-1, NEWS_ANTWORT), (std::vector<int>{}));
    // A reply in the store that the asked club did not send (a damaged or doctored game)
    // is taken away by the judge without effect.
    ASSERT_EQ(News_Eintragen(0, -1, 3, 3, -1, 0x1006, ja.data(), "gefälscht"_cp), 1);
    Richter_Pruefe_Anfragen();
    EXPECT_EQ(walk(-1, NEWS_ANTWORT), (std::vector<int>{}));
    EXPECT_EQ(walk(-1, NEWS_FRAGE), (std::vector<int>{id}));
    EXPECT_EQ(konto(3), vorher3);
    EXPECT_EQ(konto(7), vorher7);
    EXPECT_EQ(Bank_Anzahl_Vertraege(3), 0);
    EXPECT_EQ(an(3), (std::vector<std::string>{}));

    // The asked club answers through its own request: that one counts.
    Netzwerk_Modus_Setzen(Netzmodus::Server);
    Internet_Sitzung.aktuelles_team = 7;
    News_Internet_Server_Set(id, -1, 1, NEWS_SET_ANTWORT);
    Netzwerk_Modus_Setzen(Netzmodus::Allein);
    Richter_Pruefe_Anfragen();
    EXPECT_EQ(Bank_Anzahl_Vertraege(3), 1);
    EXPECT_EQ(konto(3), vorher3 + 1000000);
}

TEST_F(Richter, DeletingOneReplyLeavesEveryOtherNewsAndOnAClientNothingRuns)
{
    const int a = kredit_frage(100000), b = kredit_frage(200000);
    News_Neu(-1, 3, 7, 4, nullptr, "dazwischen");
    ASSERT_EQ(News_Antwort_Geben(a, 7, 1), 1);
    News_Neu(-1, 3, -1, 4, nullptr, "noch eine");
    ASSERT_EQ(News_Antwort_Geben(b, 7, 1), 1);
    ASSERT_EQ(walk(-1, NEWS_ANTWORT).size(), 2u);

    Netzwerk_Modus_Setzen(Netzmodus::Client);
    Richter_Pruefe_Anfragen();
    EXPECT_EQ(walk(-1, NEWS_ANTWORT).size(), 2u);
    Netzwerk_Modus_Setzen(Netzmodus::Allein);

    // Both replies, next to each other in the walk, are carried out.
    Richter_Pruefe_Anfragen();
    EXPECT_EQ(Bank_Anzahl_Vertraege(3), 2);
    EXPECT_EQ(walk(-1, NEWS_ANTWORT), (std::vector<int>{}));
    std::vector<std::string> t = texte();
    EXPECT_EQ(std::count(t.begin(), t.end(), "dazwischen"), 1);
    EXPECT_EQ(std::count(t.begin(), t.end(), "noch eine"), 1);
    EXPECT_EQ(t.size(), 4u);
}

TEST_F(Richter, TheListTakesCopiesAfterItsHeadAndAnswersAnEmptyList)
{
    Liste_Element* liste = Richter_Internet_Liste();
    Liste_Delete_All(liste);
    Box_Capture cap;
    EXPECT_EQ(Richter_Internet_Server_Send_Liste(nullptr), 0);
    EXPECT_TRUE(cap.logged("NULL-Pointer!"));

    char daten[8] = {'e', 'r', 's', 't', 'e', 's', 0, 0};
    EXPECT_EQ(Richter_Internet_Server_Neues_Element(daten, 8, 3), 1);
    std::memcpy(daten, "zweites", 8);
    EXPECT_EQ(Richter_Internet_Server_Neues_Element(daten, 8, 7), 1);
    std::memcpy(daten, "weg!!!!", 8);
    // The newest element stands first, each holds its own copy under its kind.
    ASSERT_EQ(Liste_Count(liste), 2);
    const Liste_Element* vorn = Liste_First_Element(liste);
    const Liste_Element* hinten = Liste_Next_Element(liste, Liste_First_Element(liste));
    ASSERT_TRUE(vorn && hinten);
    EXPECT_EQ(vorn->key, 7);
    EXPECT_STREQ(static_cast<const char*>(vorn->data), "zweites");
    EXPECT_EQ(hinten->key, 3);
    EXPECT_STREQ(static_cast<const char*>(hinten->data), "erstes");

    // No kind is known, so neither element is sent: the answer is the end mark alone,
    // and each element passed over is logged.
    void* block = nullptr;
    ASSERT_EQ(Richter_Internet_Server_Send_Liste(&block), 4);
    EXPECT_EQ(*static_cast<uint32_t*>(block), 0xF0F0F0F0u);
    W32_Memory_H_Free(block);
    const auto& log = Box_Capture::log();
    EXPECT_EQ(std::count_if(log.begin(), log.end(),
                            [](const std::string& l) {
                                return l.find("Richter_Internet_Server_Send_Liste: Listentyp unbekannt!") !=
                                       std::string::npos;
                            }),
              2);
    EXPECT_EQ(Liste_Count(liste), 2) << "sending leaves the list as it is";
    Liste_Delete_All(liste);
}

TEST_F(Richter, TheListTakesNoMoreThanItsBound)
{
    Liste_Element* liste = Richter_Internet_Liste();
    Liste_Delete_All(liste);
    int angenommen = 0;
    for (int i = 0; i < RICHTER_LISTE_MAX; ++i) angenommen += Richter_Internet_Server_Neues_Element(&i, sizeof i, 1);
    EXPECT_EQ(angenommen, RICHTER_LISTE_MAX);
    Box_Capture cap;
    const int mehr = RICHTER_LISTE_MAX;
    EXPECT_EQ(Richter_Internet_Server_Neues_Element(&mehr, sizeof mehr, 1), 0);
    EXPECT_TRUE(cap.logged("Liste voll!"));
    ASSERT_EQ(Liste_Count(liste), RICHTER_LISTE_MAX);
    // The refused element is not among those kept: the newest kept is the last accepted.
    EXPECT_EQ(*static_cast<const int*>(Liste_First_Element(liste)->data), RICHTER_LISTE_MAX - 1);
    Liste_Delete_All(liste);
}

} // namespace
