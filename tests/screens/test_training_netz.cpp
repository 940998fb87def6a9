// The training screens of a network client against a server in a process of its own on
// the loopback: the client's manager changes his line-up, hands out the captaincy and the
// corners and switches man-marking on in the tactics screen, trains a player in a session,
// takes a camp and ends his turn, all through the screens and the remote calls the game
// makes. The server must then hold every record as the client's screens left it,
// the camp counted once; a record the client then forges (a player at his maximum) it
// does not take.
#include "aufstellung_welt.h"

#include "club/attribut.h"
#include "club/bank.h"
#include "club/global.h"
#include "club/manager.h"
#include "club/rueckgabe.h"
#include "club/spielerdaten.h"
#include "club/teamdaten.h"
#include "club/teamwertung.h"
#include "menu/menue_icon.h"
#include "net/loopback_server.h"
#include "platform/sortmisch.h"
#include "platform/w32_memory.h"
#include "screens/spieler_training2.h"
#include "screens/spieler_training2_test.h"
#include "screens/taktik.h"
#include "screens/trainingslager.h"
#include "screens/trainingslager_test.h"
#include "screens/training_sitzung.h"
#include "transport/fernaufruf.h"

#include <cstring>
#include <map>

using namespace screen_test;

namespace {

struct Training_Netz : Aufstellung_Welt {
    void SetUp() override
    {
        Aufstellung_Welt::SetUp();
        ASSERT_EQ(Netzwerk_Init(), 1);
        Verbindung_Warten_Setzen(NETZ_TEST_MS);
        Netzwerk_Modus_Setzen(Netzmodus::Allein);
        Internet_Sitzung = {};
        Bank_Init();
        for (int t = 1; t <= 2; ++t) ASSERT_EQ(Bank_Konto_Eroeffnen(t, 5000000, 0), 1);
        Global_Parameter.trainings_einheiten_pro_runde = 3;
        Global_Parameter.training_absturz = 0;
        Global_Parameter.training_extra_bonus = 0;
        trainingslager_definieren();
        for (int k = 0; k < MAX_SPIELER_PRO_TEAM; ++k) {
            Spieler_Struktur& s = Spieler_Struktur_Array[spieler(1, k)];
            s.staerke = 6000;
            s.max_staerke = 10000;
            s.moral = 2;
            s.einsatzserie = 6;
            s.manndecker = -1;
        }
        Spieler_Wert(SP_STATUS, spieler(1, 0), static_cast<int>(SP_STATUS_SONDERROLLE), OR_FLAG);
        Manager_Set_Formation(1, 2);
        Team_Fix_Array[1].liga = 1; // a club in a league, which a client may take
        zufallstabelle(7);
    }
    void TearDown() override
    {
        Spieler_Training2_Screen_Schliessen();
        Netzwerk_Modus_Setzen(Netzmodus::Allein);
        Internet_Sitzung = {};
        for (Verbindung_Daten* v : Verbindung_Tabelle)
            if (v) Verbindung_Schliessen(v);
        Verbindung_Warten_Setzen(VERBINDUNG_WARTEN_MS);
        Bank_DeInit();
        Global_Tabellen_Leeren();
        Screen_Welt::TearDown();
    }
    static void knopf(int n)
    {
        Screen_Icon* i = icon(n);
        ASSERT_NE(i, nullptr) << n;
        ASSERT_FALSE(i->status & ICON_VERSTECKT) << n;
        klick(i->x + 20, i->y + i->hoehe / 2);
    }
    // The server's records of club 1's players, fetched as request 0 brings them.
    static std::map<int, Spieler_Struktur> beim_server()
    {
        std::map<int, Spieler_Struktur> r;
        void* block = nullptr;
        const int laenge = Internet_Aufruf<Anfrage::SPIELER>(&block, SPIELER_NETZ_STRUKTUR, -1, 1, -1);
        EXPECT_TRUE(Internet_Client_Letzter_Aufruf_Ok());
        const auto* b = static_cast<const unsigned char*>(block);
        const size_t satz = 2 + sizeof(Spieler_Struktur);
        for (size_t at = 0; block && at + satz <= static_cast<size_t>(laenge); at += satz) {
            int16_t p = 0;
            std::memcpy(&p, b + at, 2);
            std::memcpy(&r[p], b + at + 2, sizeof(Spieler_Struktur));
        }
        if (block) W32_Memory_H_Free(block);
        return r;
    }
};

TEST_F(Training_Netz, AClientsLineUpSessionAndCampAreAllTakenAndAForgedRecordIsNot)
{
    const int p = spieler(1, 3);
    std::vector<Spieler_Struktur> anfang(Spieler_Struktur_Array + spieler(1, 0), Spieler_Struktur_Array + spieler(1, 20));
    Loopback_Server server;
    // The server's own view when the client has gone: one camp of the season used, one
    // session counted, man-marking on.
    ASSERT_TRUE(server.starten([p] {
        auto* m = static_cast<Manager_Struktur*>(Team_Zeiger(TEAM_MANAGER, 1, nullptr, READ));
        int8_t taktik[7] = {};
        Team_Get_Aktuelle_Taktik(1, taktik);
        return m && Manager_Wert(MANAGER_FORMATION, m, 0, READ) == 1 && Spieler_Struktur_Array[p].attribut_trainings == 1 &&
               taktik[3] == 1;
    }));
    ASSERT_TRUE(server.verbinden());
    ASSERT_TRUE(Netzwerk_Ist_Client());

    // The line-up: two players change places (as the line-up screen writes it). In the
    // tactics screen the captaincy moves to slot 5, slots 1 and 4 take the corners, and
    // man-marking goes on against the next opponent.
    Spieler_Wert(SP_AUFSTELLUNGSPLATZ, spieler(1, 1), 2, WRITE);
    Spieler_Wert(SP_AUFSTELLUNGSPLATZ, spieler(1, 2), 1, WRITE);
    Team_Globale.gegner = 2;
    Taktik_Screen_Oeffnen();
    frame();
    for (const int rolle : {4 * 5 + 3, 4 * 1, 4 * 4}) {
        Screen_Icon* i = icon(TAKTIK_ERSTE_ROLLE + rolle);
        ASSERT_NE(i, nullptr) << rolle;
        klick(i->x + 6, i->y + 6);
        frame(20);
    }
    knopf(2518);
    frame(200);
    int8_t taktik[7] = {};
    Team_Get_Aktuelle_Taktik(1, taktik);
    ASSERT_EQ(taktik[3], 1);
    ASSERT_FALSE(Spieler_Wert(SP_STATUS, spieler(1, 0), 0, READ) & SP_STATUS_SONDERROLLE);
    ASSERT_TRUE(Spieler_Wert(SP_STATUS, spieler(1, 5), 0, READ) & SP_STATUS_SONDERROLLE);
    // Row 1 shows the player now in slot 1.
    for (const int k : {2, 4}) ASSERT_TRUE(Spieler_Wert(SP_STATUS, spieler(1, k), 0, READ) & SP_STATUS_ECKE) << k;
    Menue_Alles_Loeschen();

    // A session on attribute 4 that stops at its goal.
    Spieler_Training2_Screen_Oeffnen(p, 4);
    frame();
    ASSERT_TRUE(offen(TRAINING2_PANEL));
    knopf(TRAINING2_AUTO_STOPP);
    knopf(TRAINING2_START);
    ASSERT_GT(Spieler_Training2_Gebucht(), 0) << "the server booked the fee";
    for (int i = 0; i < 400 && Training_Sitzung.zustand != SITZUNG_ENDE; ++i) frame(20);
    ASSERT_EQ(Training_Sitzung.zustand, SITZUNG_ENDE);
    frame();
    knopf(TRAINING2_WEITER);
    ASSERT_FALSE(offen(TRAINING2_PANEL));
    ASSERT_GT(Spieler_Struktur_Array[p].attribute[4], 1);
    ASSERT_EQ(Spieler_Struktur_Array[p].attribut_trainings, 1);

    // A camp, run for a while (on the game's own random table) and ended.
    SortMisch_Init();
    SortMisch_Set_Index(0, 0);
    Trainingslager_Screen_Oeffnen();
    Trainingslager_Screen_Start_Klick(icon(LAGER_START), MENUE_EVENT_KLICK);
    ASSERT_TRUE(offen(LAGER_FENSTER));
    for (int f = 0; f < 600; ++f) {
        jetzt += 60;
        zeichnen();
        if (!offen(LAGER_FENSTER)) break;
    }
    if (offen(LAGER_FENSTER)) Trainingslager_Screen_Ende_Klick(icon(LAGER_ENDE), MENUE_EVENT_KLICK);
    ASSERT_TRUE(offen(LAGER_ERGEBNIS));
    Trainingslager_Screen_Ergebnis_Klick(icon(LAGER_ERGEBNIS), MENUE_EVENT_KLICK);

    // The turn ends: the client's records go back once more.
    ASSERT_EQ(Internet_Client_Send_Data_Back(), 1);
    const std::map<int, Spieler_Struktur> server_satz = beim_server();
    ASSERT_EQ(server_satz.size(), 20u);
    int geaendert = 0;
    for (int k = 0; k < 20; ++k) {
        const int q = spieler(1, k);
        ASSERT_TRUE(server_satz.count(q));
        EXPECT_EQ(std::memcmp(&server_satz.at(q), &Spieler_Struktur_Array[q], sizeof(Spieler_Struktur)), 0) << "player " << q;
        geaendert += std::memcmp(&anfang[static_cast<size_t>(k)], &Spieler_Struktur_Array[q], sizeof(Spieler_Struktur)) != 0;
    }
    EXPECT_GE(geaendert, 5) << "the line-up, the session and the camp changed players";
    EXPECT_EQ(server_satz.at(spieler(1, 5)).status & SP_STATUS_SONDERROLLE, SP_STATUS_SONDERROLLE);

    // A forged record: a player at his maximum, with nothing paid.
    const int q = spieler(1, 7);
    const int16_t echt = Spieler_Struktur_Array[q].staerke;
    Spieler_Struktur_Array[q].staerke = Spieler_Struktur_Array[q].max_staerke;
    ASSERT_NE(Spieler_Struktur_Array[q].staerke, echt);
    ASSERT_EQ(Spieler_Internet_Client_Send_Data_Back(), 1);
    EXPECT_EQ(beim_server().at(q).staerke, echt);

    // A raw peer's camp: the cheapest camp paid through the bank as the camp screen pays,
    // then the whole squad sent back at twelve half stars of twelve. Its run never makes
    // that: nothing is taken and the season's camp stays unused.
    int billig = 0;
    for (int l = 1; l < GLOBAL_MAX_TRAININGSLAGER; ++l)
        if (Global_Get_Trainingslager_Kosten(l) < Global_Get_Trainingslager_Kosten(billig)) billig = l;
    ASSERT_EQ(Bank_Ueberweisung(1, -1, static_cast<float>(Global_Get_Trainingslager_Kosten(billig)), BANK_KAT_TRAINING, 0, -1), 1);
    const std::map<int, Spieler_Struktur> vorher = beim_server();
    for (int k = 0; k < 20; ++k) {
        Spieler_Struktur& s = Spieler_Struktur_Array[spieler(1, k)];
        s.staerke = s.max_staerke = 12000;
    }
    ASSERT_EQ(Spieler_Internet_Client_Send_Data_Back(), 1);
    const std::map<int, Spieler_Struktur> danach = beim_server();
    for (int k = 0; k < 20; ++k) {
        const int x = spieler(1, k);
        EXPECT_EQ(danach.at(x).staerke, vorher.at(x).staerke) << "player " << x;
        EXPECT_EQ(danach.at(x).max_staerke, vorher.at(x).max_staerke) << "player " << x;
    }
    EXPECT_EQ(server.beenden(), 0) << "the server's quota and session count";
}

// The session screen on the star a player is learning, begun without points, while he stands
// at his maximum: the start sets the star to 0 and sends that, the session plays to its end,
// and the server takes the session as the client's screen left it.
TEST_F(Training_Netz, ASessionOnTheStarBegunAtThePlayersMaximumIsTaken)
{
    const int p = spieler(1, 4);
    Spieler_Struktur& s = Spieler_Struktur_Array[p];
    s.staerke = s.max_staerke = 6000;
    s.attribute[ATTRIBUT_STERN] = 1;
    const Global_Parameter_Struct parameter = Global_Parameter;
    for (int& f : Global_Parameter.faktor_training_stern) f = 30; // the star's session has a fee
    struct Zurueck {
        Global_Parameter_Struct wert;
        ~Zurueck() { Global_Parameter = wert; }
    } zurueck{parameter};
    ASSERT_EQ(Attribute_Get_Lernattribut(p), ATTRIBUT_STERN);
    ASSERT_EQ(Attribute_Ist_Trainierbar(p, ATTRIBUT_STERN), 0);
    Loopback_Server server;
    ASSERT_TRUE(server.starten([p] { return Spieler_Struktur_Array[p].attribut_trainings == 1; }));
    ASSERT_TRUE(server.verbinden());
    ASSERT_TRUE(Netzwerk_Ist_Client());

    Spieler_Training2_Screen_Oeffnen(p, ATTRIBUT_STERN);
    frame();
    ASSERT_TRUE(offen(TRAINING2_PANEL));
    knopf(TRAINING2_AUTO_STOPP);
    knopf(TRAINING2_START);
    ASSERT_GT(Spieler_Training2_Gebucht(), 0) << "the server booked the fee";
    ASSERT_EQ(Spieler_Struktur_Array[p].attribute[ATTRIBUT_STERN], 0) << "the start counts from 0";
    for (int i = 0; i < 400 && Training_Sitzung.zustand != SITZUNG_ENDE; ++i) frame(20);
    ASSERT_EQ(Training_Sitzung.zustand, SITZUNG_ENDE);
    frame();
    knopf(TRAINING2_WEITER);
    ASSERT_FALSE(offen(TRAINING2_PANEL));
    ASSERT_EQ(Spieler_Struktur_Array[p].attribut_trainings, 1);

    const std::map<int, Spieler_Struktur> server_satz = beim_server();
    ASSERT_TRUE(server_satz.count(p));
    EXPECT_EQ(std::memcmp(&server_satz.at(p), &Spieler_Struktur_Array[p], sizeof(Spieler_Struktur)), 0);
    EXPECT_EQ(server.beenden(), 0) << "the server's session count";
}

} // namespace
