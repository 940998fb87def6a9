// The competitions through the season: the end of a matchday leg (knock-out legs, the
// bracket of the next round, a league's champion with its winners' entry and archived
// table), the bonuses of a match, the daily start of a round in its qualification week,
// the placeholder records with the friendly matches, and moving and swapping teams.
#include "club/bank.h"
#include "platform/io.h"
#include "season/wettbewerb_test.h"
#include "tabellen_welt.h"
#include "season/kalender_test.h"
#include "season/spiele_test.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

namespace {

struct Saisonschritt_Test : Tabellen_Welt {
    // Two-legged ties between the pairs on a matchday of the competition's schedule.
    static void ko_runde(int wettbewerb, int runde, std::initializer_list<std::pair<int, int>> paare)
    {
        int i = 0;
        for (const auto& [heim, gast] : paare) {
            spiel(wettbewerb, runde, 0, i, heim, gast);
            spiel(wettbewerb, runde, 1, i, gast, heim);
            ++i;
        }
    }
    static void ergebnis(int wettbewerb, int runde, int durchgang, int index, int h, int a)
    {
        const int handle = Spiele_Lock(wettbewerb, runde, durchgang, index);
        ASSERT_GT(handle, 0);
        Spiele_Set_Ergebnis(handle, h, a, 0);
        Spiele_Unlock(handle);
    }
    static std::pair<int, int> paar(int wettbewerb, int runde, int durchgang, int index)
    {
        const int handle = Spiele_Lock(wettbewerb, runde, durchgang, index);
        EXPECT_GT(handle, 0);
        const Spiele_Datensatz* d = Spiele_Get_Spiel(handle, 0);
        const std::pair<int, int> p = d ? std::pair<int, int>{d->heim, d->gast} : std::pair<int, int>{-9, -9};
        Spiele_Unlock(handle);
        return p;
    }
};

} // namespace

TEST_F(Saisonschritt_Test, TwoLegsThenTheWinnersFillTheNextRoundAndTheFinalNamesTheWinner)
{
    Wettbewerb_Struktur& ko = starten(T_KO, {1, 2, 3, 4});
    plan(T_KO, 0, 4, 2, 2);
    ASSERT_EQ(ko.spieltage, 2);
    ko_runde(T_KO, 0, {{1, 2}, {3, 4}});
    ergebnis(T_KO, 0, 0, 0, 0, 2);
    ergebnis(T_KO, 0, 0, 1, 1, 0);
    // The first leg only moves on to the second.
    Spiele_Beendet(T_KO);
    EXPECT_EQ(ko.spieltag, 0);
    EXPECT_EQ(ko.durchgang, 1);
    // 0:2 and 1:1 (2 at home): 2 goes through; 1:0 and 0:0: 3 goes through.
    ergebnis(T_KO, 0, 1, 0, 1, 1);
    ergebnis(T_KO, 0, 1, 1, 0, 0);
    Spiele_Beendet(T_KO);
    EXPECT_EQ(ko.spieltag, 1);
    EXPECT_EQ(ko.durchgang, 0);
    EXPECT_EQ(ko.reihenfolge[0], 2);
    EXPECT_EQ(ko.reihenfolge[1], 3);
    // The winners' slots stand in the bracket after the first round's four places, and
    // the final between them is drawn into the store.
    const std::set<int> finalisten{2, 3};
    EXPECT_EQ((std::set<int>{ko.slot_teams[ko.ko_plaetze[4]], ko.slot_teams[ko.ko_plaetze[5]]}), finalisten);
    const auto [heim, gast] = paar(T_KO, 1, 0, 0);
    EXPECT_EQ((std::set<int>{heim, gast}), finalisten);
    EXPECT_EQ(paar(T_KO, 1, 1, 0), std::make_pair(gast, heim));

    // The final: the home side of the first leg wins 3:0 over both legs.
    ergebnis(T_KO, 1, 0, 0, 2, 0);
    Spiele_Beendet(T_KO);
    ergebnis(T_KO, 1, 1, 0, 0, 1);
    Spiele_Beendet(T_KO);
    EXPECT_EQ(ko.spieltag, 2);
    EXPECT_EQ(ko.sieger, heim);
    EXPECT_EQ(ko.zweiter, gast);
    EXPECT_EQ(Spiele_Get_Wettbewerb_Sieger(T_KO, Kalender_Get_Datum()->jahr, nullptr, nullptr, nullptr), heim);
    EXPECT_EQ(protokoll_mit("SIEGER Pokal: Verein "), 1);
}

TEST_F(Saisonschritt_Test, ALeaguesLastMatchdayNamesItsChampionForTheYearTheSeasonEndsAndArchivesItsTable)
{
    Wettbewerb_Struktur& liga = starten(T_LIGA, {1, 2, 3, 4});
    plan(T_LIGA, 1, 4, 2, 1);
    spiel(T_LIGA, 0, 0, 0, 1, 2, 3, 0);
    spiel(T_LIGA, 0, 0, 1, 3, 4, 0, 2);
    spiel(T_LIGA, 1, 0, 0, 4, 1, 1, 1);
    spiel(T_LIGA, 1, 0, 1, 2, 3, 0, 1);
    const int vorher = liga.sieger;
    Spiele_Beendet(T_LIGA);
    EXPECT_EQ(liga.spieltag, 1);
    EXPECT_EQ(liga.sieger, vorher) << "no champion after the first of two matchdays";
    Spiele_Beendet(T_LIGA);
    // 1: 4 points 4:1, 4: 4 points 3:1, 3: 3 points 1:2, 2: none.
    EXPECT_EQ(liga.spieltag, 2);
    EXPECT_EQ(liga.sieger, 1);
    EXPECT_EQ(liga.zweiter, 4);
    const int jahr = Kalender_Tag_Zu_Datum(Kalender_Get_Saisonstart(), 0)->jahr + 1;
    EXPECT_EQ(Spiele_Get_Wettbewerb_Sieger(T_LIGA, jahr, nullptr, nullptr, nullptr), 1);
    Wettbewerb_Tabelle t{};
    ASSERT_TRUE(Statistik_Tabelle_Aus_Archiv(&t, T_LIGA, Kalender_Get_Datum()->jahr));
    EXPECT_EQ(t.anzahl, 4);
    EXPECT_EQ(t.teams[t.reihenfolge[0]], 1);
    // A call for an id that names no competition changes nothing.
    Spiele_Beendet(99);
    EXPECT_EQ(liga.spieltag, 2);
}

TEST_F(Saisonschritt_Test, AWinPaysTheWinBonusADrawTheDrawBonusAndNothingIsPaidOnAClient)
{
    Bank_Init();
    for (int t = 1; t <= 4; ++t) Bank_Konto_Eroeffnen(t, 1000000, 0);
    Wettbewerb_Struktur& ko = *Wettbewerb_Rec(T_KO);
    ko.sieg_praemie = 250000;
    ko.unentschieden_praemie = 100000;
    Wettbewerb_Rec(T_LIGA)->sieg_praemie = 0;
    Zahle_Punkt_U(T_KO, 1, 1);
    Zahle_Punkt_U(T_KO, 2, 0);
    Zahle_Punkt_U(T_LIGA, 3, 1);
    Zahle_Punkt_U(99, 4, 1);
    Netzwerk_Modus_Setzen(Netzmodus::Client);
    Zahle_Punkt_U(T_KO, 4, 1);
    Netzwerk_Modus_Setzen(Netzmodus::Allein);
    EXPECT_EQ(Bank_Get_Kontostand(1, 0, -1), 1250000);
    EXPECT_EQ(Bank_Get_Kontostand(2, 0, -1), 1100000);
    EXPECT_EQ(Bank_Get_Kontostand(3, 0, -1), 1000000);
    EXPECT_EQ(Bank_Get_Kontostand(4, 0, -1), 1000000);
    EXPECT_EQ(protokoll_mit("Cl: Wettbewerb Zahle_Punkt_U"), 1);
    Bank_DeInit();
}

TEST_F(Saisonschritt_Test, ARoundStartsInItsQualificationWeekAndOneThatCannotBeFilledLosesItsDates)
{
    Wettbewerb_Struktur& ko = *Wettbewerb_Rec(T_KO);
    plan(T_KO, 0, 4, 2, 2);
    for (int k = 0; k < 4; ++k) ko.teilnehmer[k] = static_cast<int16_t>(k + 1);
    ko.anzahl_teilnehmer = 4;
    ko.kalender_id = Kalender_Neue_Id();
    ko.qualiwoche = 3;
    Wettbewerb_Struktur& ohne = *Wettbewerb_Rec(T_KO_OHNE);
    ohne.teilnehmer[0] = 5;
    ohne.anzahl_teilnehmer = 1;
    ohne.kalender_id = Kalender_Neue_Id();
    ohne.qualiwoche = 3;
    ASSERT_EQ(Kalender_Setze_Spieltag(20, ohne.kalender_id, -1), 1);

    // Week 2: nothing starts.
    Kalender_Set_Tag(10);
    Jeden_Tag();
    EXPECT_FALSE(ko.runde_laeuft);
    // Week 3: the round starts and its pairs are drawn into the store.
    Kalender_Set_Tag(15);
    Jeden_Tag();
    EXPECT_TRUE(ko.runde_laeuft);
    std::set<int> teams;
    for (int i = 0; i < 2; ++i) {
        const auto [heim, gast] = paar(T_KO, 0, 0, i);
        teams.insert(heim);
        teams.insert(gast);
    }
    EXPECT_EQ(teams, (std::set<int>{1, 2, 3, 4}));
    // One entry for two places: the round is dropped, with its dates.
    EXPECT_FALSE(ohne.runde_laeuft);
    EXPECT_EQ(ohne.alle_x_jahre, -1);
    EXPECT_EQ(ohne.kalender_id, -1);
    EXPECT_EQ(Kalender_Get_Wettbewerbe(20, 1, nullptr), 0);
}

TEST_F(Saisonschritt_Test, ClientsLeaveTheSeasonToTheServer)
{
    Wettbewerb_Struktur& ko = starten(T_KO, {1, 2, 3, 4});
    Netzwerk_Modus_Setzen(Netzmodus::Client);
    Jeden_Tag();
    Jedes_Jahr();
    Spiele_Beendet(T_KO);
    EXPECT_EQ(Freundschaftsspiel_Einfuegen(10, 1, 2, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(Team_Wettbewerb_Wechsel(1, T_KO, T_LIGA), 0);
    Netzwerk_Modus_Setzen(Netzmodus::Allein);
    EXPECT_EQ(ko.durchgang, 0);
    EXPECT_EQ(ko.slot_teams[0], 1);
    for (const char* z : {"Cl: Wettbewerb Jeden_Tag", "Cl: Wettbewerb Jedes_Jahr", "Cl: Wettbewerb Spiele_Beendet",
                          "Cl: Wettbewerb Freundschaftsspiel_Einfuegen", "Cl: Wettbewerb Team_Wettbewerb_Wechsel"})
        EXPECT_EQ(protokoll_mit(z), 1) << z;
}

TEST_F(Saisonschritt_Test, PlaceholdersTakeTheSmallestFreeIdAndFriendliesOfADayShareAMatchday)
{
    const int a = Wettbewerb_Dummy_Anlegen(nullptr);
    const int b = Wettbewerb_Dummy_Anlegen("Freundschaftsspiele");
    EXPECT_EQ(a, 251);
    EXPECT_EQ(b, 252);
    EXPECT_STREQ(Wettbewerb_Rec(a)->name, "Dummy-Wettbewerb");
    EXPECT_EQ(Wettbewerb_Get_Dummy_Anzahl(), 2);
    EXPECT_TRUE(Dummy_Free(a));
    EXPECT_FALSE(Dummy_Free(a));
    EXPECT_EQ(Wettbewerb_Dummy_Anlegen(nullptr), 251);

    // The friendlies: their own calendar slot, no teams, variable pairings.
    Wettbewerb_Set_Freundschaftsspiele(b);
    Wettbewerb_Struktur& f = *Wettbewerb_Rec(b);
    f.modus = WETTBEWERB_HEIMRECHT | WETTBEWERB_SPIELE_VARIABEL;
    f.kalender_id = Kalender_Neue_Id();
    int runde = -1, durchgang = -1, index = -1;
    ASSERT_TRUE(Freundschaftsspiel_Einfuegen(10, 1, 2, &runde, &durchgang, &index));
    EXPECT_EQ(runde, 0);
    EXPECT_EQ(index, 0);
    ASSERT_TRUE(Freundschaftsspiel_Einfuegen(10, 3, 4, &runde, &durchgang, &index));
    EXPECT_EQ(runde, 0);
    EXPECT_EQ(index, 1);
    ASSERT_TRUE(Freundschaftsspiel_Einfuegen(13, 5, 6, &runde, &durchgang, &index));
    EXPECT_EQ(runde, 1);
    EXPECT_EQ(index, 0);
    EXPECT_EQ(f.spieltage, 2);
    EXPECT_EQ(paar(b, 0, 0, 1), std::make_pair(3, 4));
    EXPECT_EQ(paar(b, 1, 0, 0), std::make_pair(5, 6));
    EXPECT_TRUE(Kalender_Slot_Am_Tag(10, f.kalender_id));
    EXPECT_TRUE(Kalender_Slot_Am_Tag(13, f.kalender_id));
    // Removing the record takes its matches along.
    const int plan_id = f.spielplan_id;
    EXPECT_EQ(Spiele_Anzahl_Spiele(plan_id), 3);
    EXPECT_TRUE(Dummy_Free(b));
    EXPECT_EQ(Spiele_Anzahl_Spiele(plan_id), 0);
    EXPECT_EQ(Wettbewerb_Get_Freundschaftsspiele(), -1);
}

TEST_F(Saisonschritt_Test, AMovedTeamLeavesTheLastInItsPlaceAndSwappedTeamsSwapInTheStoredMatchesToo)
{
    // Eighteen clubs; moving the fifth leaves seventeen with the eighteenth in its place.
    Wettbewerb_Struktur& gross = anlegen(10, 18, 0, 34);
    for (int k = 0; k < 18; ++k) gross.teilnehmer[k] = gross.slot_teams[k];
    gross.anzahl_teilnehmer = 18;
    Wettbewerb_Struktur& liga = starten(T_LIGA, {1, 2, 3, 4});
    ASSERT_TRUE(Team_Wettbewerb_Wechsel(5, gross.id, T_LIGA));
    EXPECT_EQ(gross.anzahl_teams, 17);
    EXPECT_EQ(gross.anzahl_teilnehmer, 17);
    EXPECT_EQ(gross.slot_teams[4], 18);
    EXPECT_EQ(gross.teilnehmer[4], 18);
    EXPECT_EQ(liga.anzahl_teams, 5);
    EXPECT_EQ(liga.slot_teams[4], 5);
    EXPECT_EQ(Team_Wert(TEAM_LIGA, 5, 0, READ), T_LIGA);
    // Already there, and not in the source any more: both halves fail.
    EXPECT_FALSE(Team_Wettbewerb_Wechsel(5, gross.id, T_LIGA));

    // A swap reaches the lists of every competition and the stored matches.
    starten(T_KO, {1, 2, 3, 4});
    plan(T_KO, 0, 4, 2, 2);
    ko_runde(T_KO, 0, {{1, 2}, {3, 4}});
    Team_Tauschen(T_KO, -1, 1, 6);
    EXPECT_EQ(Wettbewerb_Rec(T_KO)->slot_teams[0], 6);
    EXPECT_EQ(liga.slot_teams[0], 6);
    EXPECT_EQ(paar(T_KO, 0, 0, 0), std::make_pair(6, 2));
    EXPECT_EQ(paar(T_KO, 0, 1, 0), std::make_pair(2, 6));
}

TEST_F(Saisonschritt_Test, EverySeasonStartsWithAFreshFriendlyRecordOfItsOwn)
{
    Jedes_Jahr();
    const int f = Wettbewerb_Get_Freundschaftsspiele();
    ASSERT_GE(f, WETTBEWERB_ERSTE_DUMMY_ID);
    const Wettbewerb_Struktur& r = *Wettbewerb_Rec(f);
    EXPECT_STREQ(r.name, "Freundschaftsspiele");
    EXPECT_EQ(r.modus, WETTBEWERB_HEIMRECHT | WETTBEWERB_SPIELE_VARIABEL);
    EXPECT_EQ(r.spieltage, 0);
    EXPECT_EQ(r.wichtig, 1);
    EXPECT_GE(r.kalender_id, 0);
    EXPECT_EQ(r.wurzel, Wettbewerb_Index(f));
    ASSERT_TRUE(Freundschaftsspiel_Einfuegen(10, 1, 2, nullptr, nullptr, nullptr));
    const int plan_id = r.spielplan_id;
    EXPECT_EQ(Spiele_Anzahl_Spiele(plan_id), 1);

    // The next season: last season's friendlies are gone, the new record takes the same id.
    Kalender_Set_Saison(1);
    Jedes_Jahr();
    EXPECT_EQ(Wettbewerb_Get_Freundschaftsspiele(), f);
    EXPECT_EQ(Wettbewerb_Get_Dummy_Anzahl(), 1);
    EXPECT_EQ(Wettbewerb_Rec(f)->spieltage, 0);
    EXPECT_EQ(Wettbewerb_Rec(f)->spielplan_id, -1);
    EXPECT_EQ(Spiele_Anzahl_Spiele(plan_id), 0);
}

// A placeholder mark (-3) comes only with records taken over from outside, and the end of
// the next matchday clears it, whichever way the records came in: a save game, the settings
// cache, or an image unpacked straight into a record.
TEST_F(Saisonschritt_Test, AMarkThatCameWithTakenOverRecordsIsGoneAfterTheNextMatchday)
{
    using Weg = bool (*)();
    static std::string pfad;
    pfad = (home.dir / "uebernahme.bin").string();
    static const auto ueber_datei = [](int (*speichern)(FILE*), int (*laden)(FILE*)) {
        FILE* f = IO_Open_Write(pfad.c_str());
        if (!f) return false;
        bool ok = speichern(f) != 0;
        IO_Close(f);
        // Nothing in memory holds a mark any more, until the load brings it back.
        Wettbewerb_Qualiziele_Bereinigen();
        f = IO_Open_Read(pfad.c_str());
        if (!f) return false;
        ok = ok && laden(f) != 0;
        IO_Close(f);
        return ok;
    };
    const struct {
        const char* name;
        Weg uebernehmen;
    } wege[] = {
        {"save game", [] { return ueber_datei(Wettbewerb_Speichern, Wettbewerb_Laden); }},
        {"settings cache", [] { return ueber_datei(Wettbewerb_Binaer_Speichern, Wettbewerb_Binaer_Laden); }},
        {"unpacked image", [] {
             std::vector<uint8_t> puffer(static_cast<size_t>(Wettbewerb_Packgroesse_Alle()));
             const int i = Wettbewerb_Index(T_KO);
             const int n = Wettbewerb_Packe_Eintrag(i, puffer.data(), static_cast<int>(puffer.size()), 0);
             Wettbewerb_Qualiziele_Bereinigen();
             return n > 0 && Wettbewerb_Entpacke_Eintrag(&Wettbewerb_Array[i], puffer.data(), n, 0) == n;
         }},
    };
    starten(T_LIGA, {1, 2, 3, 4});
    plan(T_LIGA, 1, 4, 2, 1);
    for (const auto& weg : wege) {
        SCOPED_TRACE(weg.name);
        Wettbewerb_Struktur& ko = *Wettbewerb_Rec(T_KO);
        ko.anzahl_quali_listen = 1;
        ko.quali_ziele[0][1] = -3;
        ASSERT_TRUE(weg.uebernehmen());
        ASSERT_EQ(Wettbewerb_Rec(T_KO)->quali_ziele[0][1], -3);
        Spiele_Beendet(T_LIGA);
        EXPECT_EQ(Wettbewerb_Rec(T_KO)->quali_ziele[0][1], -1);
    }
}

// While the pairings are kept, every question whether a team plays or is still in gets the
// answer it gets when they are read each time: before the first leg, with the final drawn,
// and after the final with a club moved. Each stretch reads them anew.
TEST_F(Saisonschritt_Test, KeptPairingsGiveTheAnswersOfReadingThemEachTime)
{
    Wettbewerb_Struktur& ko = starten(T_KO, {1, 2, 3, 4});
    plan(T_KO, 0, 4, 2, 2);
    ko.wichtig = 60;
    Wettbewerb_Struktur& liga = starten(T_LIGA, {1, 2, 5, 6});
    plan(T_LIGA, 1, 4, 2, 1);
    liga.wichtig = 40;
    ko_runde(T_KO, 0, {{1, 2}, {3, 4}});
    const auto antworten = [] {
        std::vector<int> a;
        for (int team = -1; team <= 9; ++team) {
            for (int wb : {T_LIGA, T_ZWEI, T_KO, T_KO_OHNE}) {
                int anteil = 0, erreicht = 0, kette = 0;
                a.push_back(Wettbewerb_Team_Noch_Dabei(wb, team, &anteil, &erreicht, &kette, 1));
                a.insert(a.end(), {anteil, erreicht, kette});
                a.push_back(Wettbewerb_Team_In_Paarungen(wb, team, 0, &anteil));
                a.push_back(anteil);
            }
            for (int kette : {0, 1}) {
                int anzahl = 0, gewichtet = 0;
                a.push_back(Wettbewerb_Team_Wichtigkeit(team, kette, &anzahl, &gewichtet));
                a.insert(a.end(), {anzahl, gewichtet});
            }
        }
        return a;
    };
    const auto vergleichen = [&](const char* stand) {
        SCOPED_TRACE(stand);
        const std::vector<int> frisch = antworten();
        const Paarungen_Merken merken;
        EXPECT_EQ(antworten(), frisch);
        // A second time from what was kept.
        EXPECT_EQ(antworten(), frisch);
    };
    vergleichen("before the first leg");
    ergebnis(T_KO, 0, 0, 0, 0, 2);
    ergebnis(T_KO, 0, 0, 1, 1, 0);
    Spiele_Beendet(T_KO);
    ergebnis(T_KO, 0, 1, 0, 1, 1);
    ergebnis(T_KO, 0, 1, 1, 0, 0);
    Spiele_Beendet(T_KO);
    ASSERT_EQ(ko.spieltag, 1);
    vergleichen("the final drawn");
    ergebnis(T_KO, 1, 0, 0, 2, 0);
    Spiele_Beendet(T_KO);
    ergebnis(T_KO, 1, 1, 0, 0, 1);
    Spiele_Beendet(T_KO);
    ASSERT_EQ(ko.spieltag, 2);
    // A club takes another's place in the cup: its pairings name it now.
    ko.slot_teams[0] = 7;
    vergleichen("after the final, a club moved");
}
