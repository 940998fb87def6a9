// The match store: schedules, lock handles, results and the forecast, match events
// with the players' counters, and the long-term records.
#include "spiele_welt.h"

#include "club/teamwertung.h"
#include "season/kalender_test.h"
#include "season/spiele_test.h"
#include "season/statistik_test.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <tuple>
#include <vector>

namespace {

using Spiele_Test = Spiele_Welt;

// ---------------------------------------------------------------- schedules and handles

TEST_F(Spiele_Test, SchedulesHoldTheirRecordsRoundByRoundLegByLeg)
{
    const int liga = plan(LIGA, 1, 4, 6, 1);
    // A knock-out schedule of 16 teams over 5 rounds: 8 + 4 + 2 + 1 + 0 pairs, two legs each.
    const int ko = Spiele_Spielplan_Anlegen(0, 16, 5, 2, POKAL, -1);
    EXPECT_EQ(ko, liga + 1);
    EXPECT_EQ(Spiele_Anzahl_Spiele(liga), 12);
    ASSERT_EQ(Spiele_Anzahl_Spiele(ko), 30);
    EXPECT_EQ(Spiele_Anzahl_Spiele(ko + 1), 0);
    EXPECT_EQ(protokoll_mit("Gesamte Spiele:30 Wettbew.:51 Teams:16 Spieltage:5 ligamode:0"), 1);

    const Spiele_Spielplan* k = Spiele_Get_Spielplan(ko);
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->liga, 0);
    EXPECT_EQ(k->teams, 16);
    EXPECT_EQ(k->runden, 5);
    EXPECT_EQ(k->durchgaenge, 2);
    const auto* s = reinterpret_cast<const Spiele_Datensatz*>(k + 1);
    int n = 0;
    for (int runde = 0, paare = 8; runde < 5; ++runde, paare /= 2)
        for (int leg = 0; leg < 2; ++leg)
            for (int i = 0; i < paare; ++i, ++n) {
                SCOPED_TRACE(n);
                EXPECT_EQ(s[n].spieltag, runde);
                EXPECT_EQ(s[n].durchgang, leg);
                EXPECT_EQ(s[n].index, i);
                EXPECT_EQ(s[n].wettbewerb, POKAL);
                EXPECT_EQ(s[n].heim, -1);
                EXPECT_EQ(s[n].heimtore, -1);
                EXPECT_EQ(s[n].niederschlag, 255);
                EXPECT_EQ(s[n].status, 0);
                EXPECT_EQ(s[n].erstes_ereignis, 0);
            }
    EXPECT_EQ(n, 30);
    // Pairs given explicitly: 3 per round, also where 4 teams make only 2.
    const int drei = Spiele_Spielplan_Anlegen(1, 4, 2, 2, LIGA, 3);
    EXPECT_EQ(Spiele_Anzahl_Spiele(drei), 12);
}

TEST_F(Spiele_Test, HandlesLockFetchAndRelease)
{
    const int id = plan(LIGA, 1, 4, 6, 1);
    const int a = Spiele_Lock(LIGA, 2, 0, 1);
    const int b = Spiele_Lock(LIGA, 2, 0, 1);
    ASSERT_GT(a, 0);
    ASSERT_GT(b, 0);
    // Locking twice gives two handles on the same record.
    EXPECT_NE(a, b);
    Spiele_Datensatz* d = Spiele_Get_Spiel(a, 1);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(Spiele_Get_Spiel(b, 1), d);
    EXPECT_EQ(d->spieltag, 2);
    EXPECT_EQ(d->index, 1);
    Spiele_Set_Teams(a, 3, 4);
    EXPECT_EQ(Spiele_Get_Spiel(b, 1)->heim, 3);
    EXPECT_EQ(Spiele_Get_Spiel(b, 1)->gast, 4);

    // A copy lives in one static record that the next copy overwrites, and changing it
    // does not reach the store.
    const int c = Spiele_Lock(LIGA, 0, 0, 0);
    Spiele_Set_Teams(c, 0, 4);
    Spiele_Datensatz* k1 = Spiele_Get_Spiel(a, 0);
    EXPECT_EQ(k1->heim, 3);
    Spiele_Datensatz* k2 = Spiele_Get_Spiel(c, 0);
    EXPECT_EQ(k1, k2);
    EXPECT_EQ(k1->heim, 1) << "team 0 stands for no team: 1 and 2 are stored";
    EXPECT_EQ(k1->gast, 2);
    k2->heim = 9;
    EXPECT_EQ(Spiele_Get_Spiel(c, 1)->heim, 1);

    // Release: the handle goes stale, the other handle on the record stays.
    Spiele_Unlock(a);
    EXPECT_EQ(Spiele_Get_Spiel(a, 1), nullptr);
    EXPECT_EQ(protokoll_mit("Versuchter Zugriff auf nicht gelocken Datensatz."), 1);
    Spiele_Set_Zuschauer(a, 5000);
    EXPECT_EQ(d->zuschauer, 0);
    EXPECT_EQ(Spiele_Get_Spiel(b, 1), d);
    Spiele_Unlock(a);
    EXPECT_EQ(protokoll_mit("Versuchtes Unlock eines nicht gelocken Datensatzes."), 1);
    Spiele_Unlock(0);
    EXPECT_EQ(protokoll_mit("Versuchtes Unlock auf ungültiges Element NULL."_cp), 1);
    EXPECT_EQ(Spiele_Get_Spiel(0, 1), nullptr);
    EXPECT_EQ(Spiele_Get_Spiel(501, 1), nullptr);

    // No such match, no schedule, past the records.
    EXPECT_EQ(Spiele_Lock(LIGA, 6, 0, 0), 0);
    EXPECT_EQ(Spiele_Lock(LIGA, 0, 1, 0), 0);
    EXPECT_EQ(Spiele_Lock(POKAL, 0, 0, 0), 0);
    EXPECT_GT(Spiele_Lock_Index(id, 11), 0);
    EXPECT_EQ(Spiele_Lock_Index(id, 12), 0);
    EXPECT_EQ(Spiele_Lock_Index(-1, 0), 0);

    // All 500 handles: the 501st lock fails until they are released.
    Spiele_Unlock(-1);
    EXPECT_EQ(Spiele_Freier_Lock(), 0);
    for (int i = 0; i < SPIELE_LOCKS; ++i) ASSERT_EQ(Spiele_Lock_Index(id, i % 12), i + 1);
    EXPECT_EQ(Spiele_Freier_Lock(), -1);
    EXPECT_EQ(Spiele_Lock(LIGA, 1, 0, 0), 0);
    EXPECT_EQ(protokoll_mit("Kein weiterer Lock verfügbar."_cp), 1);
    Spiele_Unlock(137);
    EXPECT_EQ(Spiele_Freier_Lock(), 136);
    EXPECT_EQ(Spiele_Lock(LIGA, 1, 0, 0), 137);
    Spiele_Unlock(-1);
    EXPECT_EQ(Spiele_Freier_Lock(), 0);
    EXPECT_EQ(Spiele_Get_Spiel(137, 1), nullptr);
}

TEST_F(Spiele_Test, ResultsTheirTextsAndTheSetters)
{
    plan(LIGA, 1, 4, 6, 1);
    const int h = Spiele_Lock(LIGA, 0, 0, 0);
    Spiele_Datensatz* d = Spiele_Get_Spiel(h, 1);
    EXPECT_STREQ(Spiele_Ergebnis_Text(d, 0, 1), "");
    EXPECT_STREQ(Spiele_Get_Ergebnis_Text_Kurz(h, 1), "(Prognose)");
    EXPECT_STREQ(Spiele_Get_Ergebnis_Text_Kurz(h, 0), "");
    Spiele_Set_Anpfiff(h);
    EXPECT_EQ(d->heimtore, 0);
    EXPECT_EQ(d->gasttore, 0);
    Spiele_Set_Minute(h, 44);
    Spiele_Set_Minute(h, -1);
    EXPECT_EQ(d->minute, 45);
    Spiele_Set_Zuschauer(h, 23456);
    EXPECT_EQ(d->zuschauer, 23456);

    // The suffix of the highest state bit follows "home:away ".
    const struct {
        int status;
        const char *mit, *ohne;
    } faelle[] = {
        {0, "2:1 ", ""},
        {SPIELE_STATUS_VERLAENGERUNG, "2:1 n.V.", "n.V."},
        {SPIELE_STATUS_VERLAENGERUNG | SPIELE_STATUS_ELFMETER, "2:1 i.E.", "i.E."},
        {SPIELE_STATUS_ABBRUCH, "2:1 gewertet", "gewertet"},
        {SPIELE_STATUS_PROGNOSE, "2:1 (Prognose)", "(Prognose)"},
        {33, "", ""},
    };
    for (const auto& f : faelle) {
        Spiele_Set_Ergebnis(h, 2, 1, f.status);
        EXPECT_STREQ(Spiele_Ergebnis_Text(d, 0, 1), f.mit) << f.status;
        EXPECT_STREQ(Spiele_Ergebnis_Text(d, 0, 0), f.ohne) << f.status;
    }
    EXPECT_STREQ(Spiele_Ergebnis_Zusatz_Text(0), "");
    EXPECT_STREQ(Spiele_Ergebnis_Zusatz_Text(3), "i.E.");
    // Unplayed: only a forecast mark shows, and only without the score.
    Spiele_Set_Ergebnis(h, -1, 0, SPIELE_STATUS_PROGNOSE);
    EXPECT_STREQ(Spiele_Ergebnis_Text(d, 0, 1), "");
    EXPECT_STREQ(Spiele_Ergebnis_Text(d, 0, 0), "(Prognose)");
}

TEST_F(Spiele_Test, TheForecastIsTheSameEveryTimeAndLeavesTheRandomSequenceAlone)
{
    plan(LIGA, 1, 4, 6, 1);
    int ergebnisse = 0;
    for (int runde = 0; runde < 6; ++runde) {
        const int h = Spiele_Lock(LIGA, runde, 0, 0);
        Spiele_Set_Teams(h, 1 + runde % 4, 1 + (runde + 1) % 4);
        const Spiele_Datensatz* d = Spiele_Get_Spiel(h, 1);
        const int cursor = SortMisch_Get_Index();
        int h1 = -9, a1 = -9, h2 = -9, a2 = -9;
        const char* text = nullptr;
        EXPECT_EQ(Spiele_Get_Ergebnis_Werte(d, &h1, &a1, &text), 1);
        EXPECT_EQ(SortMisch_Get_Index(), cursor);
        EXPECT_STREQ(text, "(Prognose)");
        const int mitte = SortMisch_Zufall(0, 5999);
        SortMisch_Set_Index(cursor, 0);
        EXPECT_EQ(Spiele_Get_Ergebnis(h, &h2, &a2, nullptr, 0, 0), 1);
        EXPECT_EQ(SortMisch_Zufall(0, 5999), mitte) << "the game's next draw is the one it would have been";
        EXPECT_EQ(h1, h2);
        EXPECT_EQ(a1, a2);
        EXPECT_GE(h1, 0);
        EXPECT_GE(a1, 0);
        EXPECT_LE(h1 + a1, 8);
        EXPECT_EQ(d->heimtore, -1) << "the match stays unplayed";
        ergebnisse = ergebnisse * 10 + h1 * 3 + a1;

        // A played match gives its goals, unless 0 home goals are to count as unplayed.
        Spiele_Set_Ergebnis(h, 0, 3, 0);
        EXPECT_EQ(Spiele_Get_Ergebnis(h, &h2, &a2, &text, 0, 0), 0);
        EXPECT_EQ(h2, 0);
        EXPECT_EQ(a2, 3);
        EXPECT_STREQ(text, "");
        EXPECT_EQ(Spiele_Get_Ergebnis(h, &h2, &a2, nullptr, 0, 1), 1);
        EXPECT_EQ(h2, h1);
        EXPECT_EQ(a2, a1);
        EXPECT_EQ(d->heimtore, 0);
        Spiele_Unlock(h);
    }
    EXPECT_NE(ergebnisse, 0);
}

TEST_F(Spiele_Test, FriendliesGoIntoTheirRoundOrOpenANewOne)
{
    struct Pos {
        int runde, leg, index;
    };
    auto einfuegen = [](int runde, int neu, int heim, int gast) {
        Pos p{-1, -1, -1};
        const int id = Spiele_Spiel_Einfuegen(1, FREUNDE, runde, neu, heim, gast, &p.runde, &p.leg, &p.index);
        Wettbewerb_Rec(FREUNDE)->spielplan_id = id;
        EXPECT_GE(id, 0);
        return p;
    };
    ASSERT_EQ(Wettbewerb_Get_Spielplan_Id(FREUNDE), -1);
    Pos p = einfuegen(0, 0, 1, 2);
    EXPECT_EQ(std::make_tuple(p.runde, p.leg, p.index), std::make_tuple(0, 0, 0));
    const int id = Wettbewerb_Get_Spielplan_Id(FREUNDE);
    p = einfuegen(0, 0, 3, 4);
    EXPECT_EQ(p.index, 1);
    p = einfuegen(1, 0, 5, 1);
    EXPECT_EQ(std::make_tuple(p.runde, p.index), std::make_tuple(1, 0));
    EXPECT_EQ(Spiele_Get_Spielplan(id)->runden, 2);
    EXPECT_EQ(Wettbewerb_Get_Spielplan_Id(FREUNDE), id) << "the schedule keeps its id when it is rebuilt";

    // A new round in front of round 1: the old round 1 becomes round 2. Handles into the
    // schedule go stale with the rebuild.
    const int h = Spiele_Lock(FREUNDE, 1, 0, 0);
    ASSERT_GT(h, 0);
    p = einfuegen(1, 1, 2, 3);
    EXPECT_EQ(std::make_tuple(p.runde, p.index), std::make_tuple(1, 0));
    EXPECT_EQ(Spiele_Get_Spiel(h, 1), nullptr);
    const Spiele_Spielplan* k = Spiele_Get_Spielplan(id);
    ASSERT_EQ(k->anzahl, 4);
    EXPECT_EQ(k->runden, 3);
    const auto* s = reinterpret_cast<const Spiele_Datensatz*>(k + 1);
    const int erwartet[4][4] = {{0, 0, 1, 2}, {0, 1, 3, 4}, {1, 0, 2, 3}, {2, 0, 5, 1}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(s[i].spieltag, erwartet[i][0]) << i;
        EXPECT_EQ(s[i].index, erwartet[i][1]) << i;
        EXPECT_EQ(s[i].heim, erwartet[i][2]) << i;
        EXPECT_EQ(s[i].gast, erwartet[i][3]) << i;
        EXPECT_EQ(s[i].heimtore, -1);
        EXPECT_EQ(s[i].niederschlag, 255);
        EXPECT_EQ(s[i].wettbewerb, FREUNDE);
    }

    // Swapping two clubs, clearing the results, deleting the schedule.
    Spiele_Team_Tausch(id, 1, 3);
    EXPECT_EQ(s[0].heim, 3);
    EXPECT_EQ(s[1].heim, 1);
    EXPECT_EQ(s[3].gast, 3);
    const int g = Spiele_Lock(FREUNDE, 0, 0, 0);
    Spiele_Set_Ergebnis(g, 4, 2, SPIELE_STATUS_VERLAENGERUNG);
    Spiele_Set_Minute(g, 120);
    Spiele_Set_Zuschauer(g, 800);
    Spiele_Ereignis_Speicher_Anlegen(g);
    Spiele_Ergebnisse_Loeschen(FREUNDE);
    const Spiele_Datensatz* d = Spiele_Get_Spiel(g, 1);
    EXPECT_EQ(d->heim, -1);
    EXPECT_EQ(d->heimtore, -1);
    EXPECT_EQ(d->gasttore, 2) << "the away goals and the attendance are left";
    EXPECT_EQ(d->zuschauer, 800);
    EXPECT_EQ(d->status, 0);
    EXPECT_EQ(d->minute, 0);
    EXPECT_EQ(d->erstes_ereignis, 0);
    EXPECT_EQ(d->niederschlag, 255);
    Spiele_Wettbewerb_Loeschen(id);
    EXPECT_EQ(Spiele_Anzahl_Spiele(id), 0);
    EXPECT_EQ(Spiele_Get_Spiel(g, 1), nullptr);
    Spiele_Wettbewerb_Loeschen(id);
    EXPECT_EQ(protokoll_mit("Wettbewerb löschen: Wettbewerb existiert nicht!"_cp), 1);
}

TEST_F(Spiele_Test, AStoreThatIsNotSetUpSaysSoAndAnswersNeutrally)
{
    Spiele_Free();
    EXPECT_EQ(Spiele_Spielplan_Anlegen(1, 4, 6, 1, LIGA, -1), -1);
    EXPECT_EQ(Spiele_Lock(LIGA, 0, 0, 0), 0);
    EXPECT_EQ(Spiele_Get_Spiel(1, 1), nullptr);
    EXPECT_EQ(Spiele_Freier_Lock(), -1);
    EXPECT_EQ(Spiele_Get_Wettbewerb_Ereignis(LIGA, 1, -1, 0, -1, -1), -1);
    EXPECT_EQ(Spiele_Get_Wettbewerb_Sieger(LIGA, 2010, nullptr, nullptr, nullptr), -1);
    EXPECT_GE(protokoll_mit("Spiele Objekt nicht initialisiert."), 6);
}

// ---------------------------------------------------------------- events

TEST_F(Spiele_Test, EventsKeepTheScoreAndAreReadBackInOrder)
{
    plan(LIGA, 1, 4, 6, 1);
    const int h = Spiele_Lock(LIGA, 0, 0, 0);
    Spiele_Set_Teams(h, 1, 2);
    Spiele_Set_Anpfiff(h);
    // Without slots nothing is recorded, not even the score.
    Spiele_Ereignis_Eintragen(h, SPIEL_EREIGNIS_TOR | SPIEL_EREIGNIS_SCHUSS | SPIEL_EREIGNIS_HEIM, 3, 5, -1);
    EXPECT_EQ(Spiele_Get_Spiel(h, 1)->heimtore, 0);
    EXPECT_EQ(protokoll_mit("Ereignis Speicher für dieses Spiel nicht vorbereitet"_cp), 1);

    Spiele_Ereignis_Speicher_Anlegen(h);
    const Spiele_Datensatz* d = Spiele_Get_Spiel(h, 1);
    EXPECT_EQ(d->erstes_ereignis, 1) << "slot 0 is never used";
    EXPECT_EQ(Spiele_Get_Ereignis_Benutzt(), 1 + SPIELE_EREIGNISSE_PRO_SPIEL);
    Spiele_Ereignis_Speicher_Anlegen(h);
    EXPECT_EQ(Spiele_Get_Ereignis_Benutzt(), 1 + SPIELE_EREIGNISSE_PRO_SPIEL) << "a match reserves once";

    Spiele_Set_Minute(h, 12);
    Spiele_Ereignis_Eintragen(h, SPIEL_EREIGNIS_TOR | SPIEL_EREIGNIS_SCHUSS | SPIEL_EREIGNIS_HEIM, -1, 5, 7);
    Spiele_Ereignis_Eintragen(h, SPIEL_EREIGNIS_FOUL, 30, spieler(2, 4), spieler(1, 3));
    Spiele_Ereignis_Eintragen(h, SPIEL_EREIGNIS_TOR | SPIEL_EREIGNIS_SCHUSS | SPIEL_EREIGNIS_ELFMETER, 88,
                              spieler(2, 9), SPIEL_EREIGNIS_KEIN_SPIELER);
    EXPECT_EQ(d->heimtore, 1);
    EXPECT_EQ(d->gasttore, 1);
    EXPECT_EQ(d->ereignisse, 3);

    Spiel_Ereignis e{};
    ASSERT_EQ(Spiele_Erstes_Ereignis(h, &e), 1);
    EXPECT_EQ(+e.minute, 12) << "minute -1 takes the match's minute";
    EXPECT_EQ(+e.spieler, 5);
    EXPECT_EQ(+e.spieler_2, 7);
    ASSERT_EQ(Spiele_Naechstes_Ereignis(&e), 1);
    EXPECT_EQ(+e.art, SPIEL_EREIGNIS_FOUL);
    int werte[4] = {};
    Spiele_Ereignis_Lesen(werte);
    EXPECT_EQ(werte[0], spieler(2, 4));
    EXPECT_EQ(werte[1], spieler(1, 3));
    EXPECT_EQ(werte[2], static_cast<int>(SPIEL_EREIGNIS_FOUL));
    EXPECT_EQ(werte[3], 30);
    ASSERT_EQ(Spiele_Naechstes_Ereignis(&e), 1);
    EXPECT_EQ(+e.spieler_2, SPIEL_EREIGNIS_KEIN_SPIELER);
    EXPECT_EQ(Spiele_Naechstes_Ereignis(&e), 0);
    EXPECT_EQ(Spiele_Naechstes_Ereignis(&e), 0);

    // 160 events fill the match's block; a goal past them still counts in the score.
    for (int i = 3; i < SPIELE_EREIGNISSE_PRO_SPIEL; ++i) Spiele_Ereignis_Eintragen(h, SPIEL_EREIGNIS_SCHUSS, 50, 6, -1);
    Spiele_Ereignis_Eintragen(h, SPIEL_EREIGNIS_TOR | SPIEL_EREIGNIS_SCHUSS | SPIEL_EREIGNIS_HEIM, 90, 6, -1);
    EXPECT_EQ(d->heimtore, 2);
    EXPECT_EQ(d->ereignisse, SPIELE_EREIGNISSE_PRO_SPIEL);
    EXPECT_EQ(protokoll_mit("Ereignis-Array Überlauf"_cp), 1);
    int n = Spiele_Erstes_Ereignis(h, nullptr);
    while (Spiele_Naechstes_Ereignis(nullptr)) ++n;
    EXPECT_EQ(n, SPIELE_EREIGNISSE_PRO_SPIEL);
    // Releasing a handle ends an iteration.
    Spiele_Erstes_Ereignis(h, &e);
    Spiele_Unlock(h);
    EXPECT_EQ(Spiele_Naechstes_Ereignis(&e), 0);
}

TEST_F(Spiele_Test, PackingAllMatchesGivesTheLayoutOfPackingEachInTurn)
{
    // Matches kicked off day after day in an order of their own, across two schedules,
    // with blocks of up to 70 events (some with an empty slot inside, some with empty slots
    // only, which a block moved down may cover): packing every match at once must leave
    // the store as packing each match in the schedules' order, byte for byte. The packing
    // keeps what it learnt of the store for the next day, so some days the store changes
    // by other ways as well, the same in both runs: each match packed on its own, a save
    // loaded back a day later, the yearly reset.
    struct Stand {
        std::vector<int32_t> erste;
        std::vector<unsigned char> bytes;
        int benutzt = 0;
    };
    auto spielen = [&](bool alle_auf_einmal) {
        Spiele_Free();
        Spiele_Init();
        const int plaene[2] = {plan(LIGA, 1, 4, 6, 1), plan(POKAL, 0, 8, 3, 2)};
        uint32_t z = 71;
        auto zufall = [&z](int n) {
            z = z * 1664525u + 1013904223u;
            return static_cast<int>((z >> 8) % static_cast<uint32_t>(n));
        };
        std::vector<std::pair<int, int>> spiele;  // schedule, index
        for (int p : plaene)
            for (int i = 0; i < Spiele_Anzahl_Spiele(p); ++i) spiele.emplace_back(p, i);
        for (size_t i = spiele.size(); i > 1; --i) std::swap(spiele[i - 1], spiele[static_cast<size_t>(zufall(static_cast<int>(i)))]);
        std::vector<Stand> staende;
        std::string gespeichert;
        for (size_t tag = 0; tag * 5 < spiele.size(); ++tag) {
            switch (tag) {
            case 1:
                // Each match packed on its own before anything new is written.
                for (Liste_Element* e = Spiele.plaene.next; e; e = e->next)
                    for (int i = 0; i < Spiele_Anzahl_Spiele(e->key); ++i) {
                        const int h = Spiele_Lock_Index(e->key, i);
                        Spiele_Ereignis_Speicher_Packen(h);
                        Spiele_Unlock(h);
                    }
                break;
            case 2: gespeichert = speichern(Spiele_Speichern); break;
            case 3: EXPECT_EQ(laden(gespeichert, Spiele_Laden), 1); break;
            default: break;
            }
            for (size_t k = tag * 5; k < spiele.size() && k < tag * 5 + 5; ++k) {
                const int h = Spiele_Lock_Index(spiele[k].first, spiele[k].second);
                Spiele_Set_Teams(h, 1, 2);
                Spiele_Ereignis_Speicher_Anlegen(h);
                const int n = 1 + zufall(70);
                const bool leer = k % 7 == 3;
                for (int e = 0; e < n; ++e)
                    Spiele_Ereignis_Eintragen(h, leer || (e == n / 2 && n > 3) ? 0u : SPIEL_EREIGNIS_SCHUSS | static_cast<uint32_t>(k << 8),
                                              e, static_cast<int>(k), e);
                Spiele_Unlock(h);
            }
            if (tag == 4 && tag * 5 + 5 < spiele.size()) {
                // The yearly reset, and a block handed out before any event is written.
                Spiele_Ereignisse_Reset();
                const int h = Spiele_Lock_Index(spiele[tag * 5 + 5].first, spiele[tag * 5 + 5].second);
                Spiele_Ereignis_Speicher_Anlegen(h);
                Spiele_Unlock(h);
            }
            if (alle_auf_einmal) {
                Spiele_Ereignisse_Packen_Alle();
            } else {
                // The schedules in the store's own order.
                for (Liste_Element* e = Spiele.plaene.next; e; e = e->next)
                    for (int i = 0; i < Spiele_Anzahl_Spiele(e->key); ++i) {
                        const int h = Spiele_Lock_Index(e->key, i);
                        Spiele_Ereignis_Speicher_Packen(h);
                        Spiele_Unlock(h);
                    }
            }
            Stand st;
            for (int p : plaene)
                for (int i = 0; i < Spiele_Anzahl_Spiele(p); ++i) {
                    const int h = Spiele_Lock_Index(p, i);
                    st.erste.push_back(Spiele_Get_Spiel(h, 1)->erstes_ereignis);
                    Spiele_Unlock(h);
                }
            st.benutzt = Spiele_Get_Ereignis_Benutzt();
            // Every byte of the store, the cleared slots behind the blocks too.
            const auto* roh = reinterpret_cast<const unsigned char*>(Spiele.ereignisse);
            st.bytes.assign(roh, roh + static_cast<size_t>(Spiele_Get_Ereignis_Kapazitaet()) * sizeof(Spiel_Ereignis));
            staende.push_back(std::move(st));
        }
        return staende;
    };
    const std::vector<Stand> einzeln = spielen(false);
    const std::vector<Stand> alle = spielen(true);
    ASSERT_EQ(alle.size(), einzeln.size());
    ASSERT_GT(alle.size(), 5u) << "every way of changing the store comes before a later day";
    for (size_t tag = 0; tag < alle.size(); ++tag) {
        EXPECT_EQ(alle[tag].erste, einzeln[tag].erste) << "day " << tag;
        EXPECT_EQ(alle[tag].benutzt, einzeln[tag].benutzt) << "day " << tag;
        EXPECT_TRUE(alle[tag].bytes == einzeln[tag].bytes) << "day " << tag;
    }
    // The blocks did move: the first day's last match no longer starts where it was handed out.
    EXPECT_LT(einzeln.front().benutzt, 5 * SPIELE_EREIGNISSE_PRO_SPIEL);
}

TEST_F(Spiele_Test, PackingMovesBlocksDownAndTheArrayGrowsWhenFull)
{
    plan(LIGA, 1, 4, 6, 1);
    const int anzahl[3] = {10, 20, 5};
    const int spieltag[3] = {0, 0, 1}, index[3] = {0, 1, 0};
    int h[3];
    for (int i = 0; i < 3; ++i) {
        h[i] = anpfiff(LIGA, spieltag[i], index[i], 1, 2);
        for (int k = 0; k < anzahl[i]; ++k)
            Spiele_Ereignis_Eintragen(h[i], SPIEL_EREIGNIS_SCHUSS | static_cast<uint32_t>(i << 8), k, i, k);
    }
    EXPECT_EQ(Spiele_Get_Spiel(h[0], 1)->erstes_ereignis, 1);
    EXPECT_EQ(Spiele_Get_Spiel(h[1], 1)->erstes_ereignis, 161);
    EXPECT_EQ(Spiele_Get_Spiel(h[2], 1)->erstes_ereignis, 321);
    for (int i = 0; i < 3; ++i) Spiele_Ereignis_Speicher_Packen(h[i]);
    const int erwartet[3] = {1, 11, 31};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Spiele_Get_Spiel(h[i], 1)->erstes_ereignis, erwartet[i]);
        Spiel_Ereignis e{};
        int k = 0;
        for (int ok = Spiele_Erstes_Ereignis(h[i], &e); ok; ok = Spiele_Naechstes_Ereignis(&e), ++k) {
            EXPECT_EQ(+e.spieler, i);
            EXPECT_EQ(+e.spieler_2, k);
            EXPECT_EQ(+e.art, SPIEL_EREIGNIS_SCHUSS | static_cast<uint32_t>(i << 8));
        }
        EXPECT_EQ(k, anzahl[i]);
    }
    EXPECT_EQ(Spiele_Get_Ereignis_Benutzt(), 36);
    EXPECT_EQ(+Spiele.ereignisse[36].art, 0u) << "the stale copies behind the moved blocks are cleared";
    EXPECT_EQ(+Spiele.ereignisse[321].art, 0u);
    // Packing again changes nothing; every match of every schedule goes through.
    Spiele_Unlock(-1);
    Spiele_Ereignisse_Packen_Alle();
    EXPECT_EQ(Spiele_Get_Ereignis_Benutzt(), 36);
    EXPECT_EQ(Spiele_Freier_Lock(), 0);

    // Reserving beyond the capacity grows it by a fifth and keeps the events.
    const int kapazitaet = Spiele_Get_Ereignis_Kapazitaet();
    plan(POKAL, 1, 2, 400, 1, 1);
    for (int runde = 0; Spiele_Get_Ereignis_Kapazitaet() == kapazitaet; ++runde) {
        ASSERT_LT(runde, 400);
        const int g = Spiele_Lock(POKAL, runde, 0, 0);
        Spiele_Ereignis_Speicher_Anlegen(g);
        Spiele_Unlock(g);
    }
    EXPECT_EQ(Spiele_Get_Ereignis_Kapazitaet(), kapazitaet * 120 / 100);
    EXPECT_EQ(protokoll_mit("Ereignis-Array von 60000 ist zu klein!"), 1);
    int belegt_im_neuen_teil = 0; // the grown part is empty slots, as the save writes them
    for (int i = kapazitaet; i < Spiele_Get_Ereignis_Kapazitaet(); ++i)
        belegt_im_neuen_teil += Spiele.ereignisse[i].art != 0 || Spiele.ereignisse[i].spieler != 0;
    EXPECT_EQ(belegt_im_neuen_teil, 0);
    const int g = Spiele_Lock(LIGA, 0, 0, 1);
    Spiel_Ereignis e{};
    ASSERT_EQ(Spiele_Erstes_Ereignis(g, &e), 1);
    EXPECT_EQ(+e.spieler, 1);

    // The yearly reset frees every slot.
    Spiele_Ereignisse_Reset();
    EXPECT_EQ(Spiele_Get_Ereignis_Benutzt(), 1);
    EXPECT_EQ(+Spiele.ereignisse[11].art, 0u);
}

// ---------------------------------------------------------------- cards and counters

TEST_F(Spiele_Test, CardsSetTheCountersBansAndMarks)
{
    plan(LIGA, 1, 4, 6, 1);
    plan(POKAL, 0, 4, 2, 1);
    const int p = spieler(2, 5);
    const uint32_t gelb = SPIEL_EREIGNIS_GELB | SPIEL_EREIGNIS_FOUL;
    auto zaehler = [](int w, int q, int z) { return Spiele_Get_Wettbewerb_Ereignis(w, z, -1, q, -1, -1); };

    // The league bans at the 3rd yellow card and every 2nd after it: 3 and 5 bring a
    // ban, 4 resets it. Each card marks the player as booked in his latest match.
    const int erwartet_sperre[6] = {0, 0, 0x21, 0, 0x21, 0};
    for (int i = 0; i < 6; ++i) {
        const int h = anpfiff(LIGA, i, 0, 1, 2);
        Spiele_Ereignis_Eintragen(h, gelb, 20, p, -1);
        EXPECT_EQ(zaehler(LIGA, p, SPIELE_ZAEHLER_GELB), (i + 1) | SPIELE_GELB_IM_LETZTEN_SPIEL) << i;
        EXPECT_EQ(zaehler(LIGA, p, SPIELE_ZAEHLER_SPERRE), erwartet_sperre[i]) << i;
        Spiele_Unlock(h);
        // The preparation of the next match clears the booked mark.
        Spiele_Set_Wettbewerb_Ereignis(LIGA, p, SPIELE_ZAEHLER_GELB, zaehler(LIGA, p, 1) & 0x7f);
        Spiele_Set_Wettbewerb_Ereignis(LIGA, p, SPIELE_ZAEHLER_SPERRE, 0);
    }
    // Another family counts on its own; the cup bans at its 2nd card.
    const int h = anpfiff(POKAL, 0, 0, 2, 3);
    Spiele_Ereignis_Eintragen(h, gelb, 10, p, -1);
    EXPECT_EQ(zaehler(POKAL, p, SPIELE_ZAEHLER_GELB), 1 | SPIELE_GELB_IM_LETZTEN_SPIEL);
    EXPECT_EQ(zaehler(LIGA, p, SPIELE_ZAEHLER_GELB), 6);

    // Yellow-red and red send the player off the pitch and mark him.
    const int q = spieler(3, 2), r = spieler(3, 7);
    Spiele_Ereignis_Eintragen(h, SPIEL_EREIGNIS_GELBROT | SPIEL_EREIGNIS_FOUL, 60, q, -1);
    EXPECT_EQ(zaehler(POKAL, q, SPIELE_ZAEHLER_GELBROT), 1);
    EXPECT_EQ(zaehler(POKAL, q, SPIELE_ZAEHLER_SPERRE), 0x41);
    EXPECT_EQ(Spieler_Wert(SP_STATUS, q, 0, READ) & 0x310, 0x100);
    Spiele_Ereignis_Eintragen(h, SPIEL_EREIGNIS_ROT | SPIEL_EREIGNIS_FOUL, 70, r, -1);
    EXPECT_EQ(zaehler(POKAL, r, SPIELE_ZAEHLER_ROT), 1);
    EXPECT_EQ(zaehler(POKAL, r, SPIELE_ZAEHLER_SPERRE) & 0xe0, 0x80);
    EXPECT_EQ(Spieler_Wert(SP_STATUS, r, 0, READ) & 0x310, 0x200);
    // The final is the same family as the cup.
    EXPECT_EQ(zaehler(FINALE, r, SPIELE_ZAEHLER_ROT), 1);
    EXPECT_EQ(zaehler(EURO, r, SPIELE_ZAEHLER_ROT), 0);
}

TEST_F(Spiele_Test, RedCardBansAreShorterForAHumanManagersClub)
{
    plan(LIGA, 1, 4, 6, 1);
    // The same random positions for a computer club's player and one of club 1 (human).
    std::set<int> computer, mensch;
    for (int start = 0; start < 240; ++start) {
        for (int team : {2, 1}) {
            SortMisch_Set_Index(start * 25, 0);
            const int h = anpfiff(LIGA, 0, 0, team == 1 ? 1 : 3, team == 1 ? 3 : 2);
            const int p = spieler(team, 3);
            const uint32_t seite = team == 1 ? SPIEL_EREIGNIS_HEIM : 0;
            const int cursor = SortMisch_Get_Index();
            Spiele_Ereignis_Eintragen(h, SPIEL_EREIGNIS_ROT | SPIEL_EREIGNIS_FOUL | seite, 5, p, -1);
            // The human side draws three times: Z(2,6), a spare one, Z(1,3).
            EXPECT_EQ((SortMisch_Get_Index() - cursor + 6000) % 6000, team == 1 ? 3 : 1);
            const int s = Spiele_Get_Wettbewerb_Ereignis(LIGA, SPIELE_ZAEHLER_SPERRE, -1, p, -1, -1);
            EXPECT_EQ(s & 0xe0, 0x80);
            (team == 1 ? mensch : computer).insert(s & 0x1f);
            Spiele_Unlock(h);
            Spiele_Ereignisse_Reset();
            Spiele_Ergebnisse_Loeschen(LIGA);
        }
    }
    EXPECT_EQ(computer, (std::set<int>{2, 3, 4, 5, 6}));
    EXPECT_EQ(mensch, (std::set<int>{2, 3, 4, 5}));
}

TEST_F(Spiele_Test, CountersKeepTheirValuesWhenPlayersAreAdded)
{
    plan(LIGA, 1, 4, 6, 1);
    plan(POKAL, 0, 4, 2, 1);
    // What the counters must hold: (competition, player, counter) -> value.
    std::map<std::tuple<int, int, int>, int> soll;
    auto spielen = [&](int w, int runde, int heim, int gast, int n) {
        // Each match starts from the clubs' line-ups: eleven on the pitch.
        for (int t : {heim, gast})
            for (int i = 0; i < 11; ++i) Spieler_Struktur_Array[spieler(t, i)].status = SP_STATUS_STARTELF;
        const int h = anpfiff(w, runde, 0, heim, gast);
        for (int t : {heim, gast}) {
            Spiele_Setze_Eingesetzte_Spieler_Vor_Spiel(w, t);
            for (int i = 0; i < 11; ++i) ++soll[{Spiele_Familie(w), spieler(t, i), SPIELE_ZAEHLER_EINSAETZE}];
        }
        for (int k = 0; k < n; ++k) {
            const int t = k % 2 ? gast : heim;
            const int p = spieler(t, 1 + (runde + k) % 10);
            Spiele_Ereignis_Eintragen(h, SPIEL_EREIGNIS_GELBROT | SPIEL_EREIGNIS_FOUL | (k % 2 ? 0 : SPIEL_EREIGNIS_HEIM),
                                      10 + k, p, -1);
            ++soll[{Spiele_Familie(w), p, SPIELE_ZAEHLER_GELBROT}];
            soll[{Spiele_Familie(w), p, SPIELE_ZAEHLER_SPERRE}] = 0x41;
        }
        Spiele_Unlock(h);
    };
    auto pruefen = [&](const char* wann) {
        for (const auto& [k, wert] : soll) {
            const auto [w, p, z] = k;
            EXPECT_EQ(Spiele_Get_Wettbewerb_Ereignis(w, z, -1, p, -1, -1), wert) << wann << ": " << w << "/" << p << "/" << z;
        }
    };
    spielen(LIGA, 0, 1, 2, 3);
    spielen(POKAL, 0, 3, 4, 2);
    spielen(LIGA, 1, 3, 1, 4);
    pruefen("before");
    const int vorher = Spiele_Anzahl_Wettbewerb_Ereignis();

    // New players join: the player records grow (a youth player, a new signing).
    const int alt = Spieler_Anzahl;
    std::vector<Spieler_Struktur> s(Spieler_Struktur_Array, Spieler_Struktur_Array + alt);
    std::vector<Spieler_Fix> f(Spieler_Fix_Array, Spieler_Fix_Array + alt);
    ASSERT_EQ(Spieler_Arrays_Anlegen(alt + 37), 1);
    std::copy(s.begin(), s.end(), Spieler_Struktur_Array);
    std::copy(f.begin(), f.end(), Spieler_Fix_Array);
    pruefen("after new players");
    // The suspension step runs the repair pass first: it must find nothing to remove.
    Spiele_Setze_Sperren_Spieler_Vor_Spiel(LIGA, 4, 0);
    EXPECT_EQ(Spiele_Anzahl_Wettbewerb_Ereignis(), vorher);
    pruefen("after the repair pass");
    // A new player gets counters too, and the old ones go on counting.
    Team_Spielerlisten[4][KADER] = alt + 5;
    Team_Struktur_Array[4].spieleranzahl = KADER + 1;
    Spieler_Struktur_Array[alt + 5].status = SP_STATUS_STARTELF;
    spielen(LIGA, 2, 4, 1, 5);
    spielen(POKAL, 1, 1, 4, 1);
    soll[{LIGA, alt + 5, SPIELE_ZAEHLER_EINSAETZE}] = 1;
    soll[{POKAL, alt + 5, SPIELE_ZAEHLER_EINSAETZE}] = 1;
    pruefen("after more matches");
    EXPECT_EQ(protokoll_mit("Erweitertes Ereignis-Array"), 0);
}

TEST_F(Spiele_Test, CounterSumsOverATeamAndBadArguments)
{
    plan(LIGA, 1, 4, 6, 1);
    Spiele_Set_Wettbewerb_Ereignis(LIGA, spieler(2, 0), SPIELE_ZAEHLER_ELF_DES_TAGES, 3);
    Spiele_Set_Wettbewerb_Ereignis(LIGA, spieler(2, 4), SPIELE_ZAEHLER_ELF_DES_TAGES, 2);
    Spiele_Set_Wettbewerb_Ereignis(LIGA, spieler(2, 12), SPIELE_ZAEHLER_ELF_DES_TAGES, 7);
    Spiele_Set_Wettbewerb_Ereignis(LIGA, spieler(2, 4), SPIELE_ZAEHLER_ELF_DES_TAGES, -1);
    const int z = SPIELE_ZAEHLER_ELF_DES_TAGES;
    // Starters (status 16); the goalkeeper is type 0, so a type filter drops him.
    EXPECT_EQ(Spiele_Get_Wettbewerb_Ereignis(LIGA, z, 2, -1, 16, -1), 6);
    EXPECT_EQ(Spiele_Get_Wettbewerb_Ereignis(LIGA, z, 2, -1, 16, 3), 3);
    EXPECT_EQ(Spiele_Get_Wettbewerb_Ereignis(LIGA, z, 2, -1, 0x30, -1), 13);
    EXPECT_EQ(Spiele_Get_Wettbewerb_Ereignis(LIGA, z, 2, -1, -1, -1), 6);
    EXPECT_EQ(protokoll_mit("Spiele_Get_Wettbewerb_Ereignis: Status&Spieler==NIX"), 1);
    EXPECT_EQ(Spiele_Get_Wettbewerb_Ereignis(LIGA, z, 3, -1, 16, -1), 0) << "players without counters add 0";
    for (int falsch : {0, 9}) EXPECT_EQ(Spiele_Get_Wettbewerb_Ereignis(LIGA, falsch, 2, -1, 16, -1), -1);
    EXPECT_EQ(Spiele_Get_Wettbewerb_Ereignis(LIGA, z, -1, -1, 16, -1), -1);
    // Setting refuses what lies outside.
    const int n = Spiele_Anzahl_Wettbewerb_Ereignis();
    Spiele_Set_Wettbewerb_Ereignis(LIGA, Spieler_Anzahl, z, 1);
    Spiele_Set_Wettbewerb_Ereignis(LIGA, -1, z, 1);
    Spiele_Set_Wettbewerb_Ereignis(LIGA, 0, 9, 1);
    Spiele_Set_Wettbewerb_Ereignis(-1, 0, z, 1);
    Spiele_Set_Wettbewerb_Ereignis(999, 0, z, 1);
    EXPECT_EQ(Spiele_Anzahl_Wettbewerb_Ereignis(), n);

    // Keys: family and player, each in its own range.
    EXPECT_EQ(Spiele_Zaehler_Schluessel(LIGA, 7), LIGA * 65536 + 8);
    EXPECT_EQ(Spiele_Suche_Wettbewerb_Ereignis(Spiele_Zaehler_Schluessel(LIGA, spieler(2, 4))), 1);
    EXPECT_EQ(Spiele_Suche_Wettbewerb_Ereignis(Spiele_Zaehler_Schluessel(LIGA, spieler(2, 5))), -1);
    EXPECT_EQ(Spiele_Zaehler_Schluessel(-1, 7), -1);
    EXPECT_EQ(Spiele_Zaehler_Schluessel(SPIELE_MAX_FAMILIE + 1, 7), -1);
    EXPECT_EQ(Spiele_Zaehler_Schluessel(LIGA, 65535), -1);
    EXPECT_GT(Spiele_Zaehler_Schluessel(SPIELE_MAX_FAMILIE, 65534), 0);

    // Removing a family's counters leaves the others; -1 removes all.
    Spiele_Set_Wettbewerb_Ereignis(POKAL, spieler(2, 4), z, 1);
    Spiele_Set_Wettbewerb_Ereignis(EURO, spieler(2, 4), z, 1);
    Spiele_Loesche_Wettbewerb_Ereignis(LIGA);
    EXPECT_EQ(Spiele_Anzahl_Wettbewerb_Ereignis(), 2);
    EXPECT_EQ(Spiele_Get_Wettbewerb_Ereignis(POKAL, z, -1, spieler(2, 4), -1, -1), 1);
    Spiele_Loesche_Wettbewerb_Ereignis(-1);
    EXPECT_EQ(Spiele_Anzahl_Wettbewerb_Ereignis(), 0);
}

// Reading several counters of a player at once answers each as a single read does: per
// family (the final reads the cup's), players without counters, outside the records or
// none, counters out of range, the store not set up.
TEST_F(Spiele_Test, APlayersCountersReadAtOnceAnswerAsSingleReads)
{
    plan(LIGA, 1, 4, 6, 1);
    plan(POKAL, 0, 4, 2, 1);
    const int p = spieler(2, 3), q = spieler(3, 1);
    for (int z = 1; z <= 8; ++z) {
        Spiele_Set_Wettbewerb_Ereignis(LIGA, p, z, 10 + z);
        Spiele_Set_Wettbewerb_Ereignis(POKAL, p, z, 20 + z);
    }
    Spiele_Set_Wettbewerb_Ereignis(POKAL, q, SPIELE_ZAEHLER_SPERRE, 0x41);
    const int zaehler[] = {SPIELE_ZAEHLER_GELB, SPIELE_ZAEHLER_SPERRE, 0, 4, 9, 8, 1, 5, 2, 3, 6, 7};
    constexpr int N = static_cast<int>(std::size(zaehler));
    const auto vergleichen = [&](const char* wann) {
        for (int w : {LIGA, POKAL, FINALE, EURO})
            for (int s : {p, q, spieler(3, 2), Spieler_Anzahl, -1, -5}) {
                int werte[N];
                Spiele_Get_Spieler_Zaehler(w, s, zaehler, N, werte);
                for (int i = 0; i < N; ++i)
                    EXPECT_EQ(werte[i], Spiele_Get_Wettbewerb_Ereignis(w, zaehler[i], -1, s, -1, -1))
                        << wann << ": " << w << "/" << s << "/" << zaehler[i];
            }
    };
    vergleichen("set up");
    int werte[2];
    Spiele_Get_Spieler_Zaehler(FINALE, p, zaehler, 2, werte);
    EXPECT_EQ(werte[0], 21);
    EXPECT_EQ(werte[1], 28);
    Spiele_Get_Spieler_Zaehler(FINALE, q, zaehler, 2, werte);
    EXPECT_EQ(werte[0], 0);
    EXPECT_EQ(werte[1], 0x41);
    Spiele_Free();
    vergleichen("store not set up");
    Spiele_Get_Spieler_Zaehler(LIGA, p, zaehler, 2, werte);
    EXPECT_EQ(werte[0], -1);
    EXPECT_EQ(werte[1], -1);
}

TEST_F(Spiele_Test, TheRepairPassDropsEntriesThatBreakTheOrder)
{
    auto& z = Spiele.zaehler;
    const struct {
        std::vector<int32_t> vorher, nachher;
    } faelle[] = {
        {{5, 9, 7}, {5, 7}},
        {{1, 2, 3}, {1, 2, 3}},
        {{8, 1, 2}, {1, 2}},
        {{1, 6, 4, 3, 9}, {1, 3, 9}},
    };
    auto schluessel = [&] {
        std::vector<int32_t> ist;
        for (int i = 0; i < z.anzahl; ++i) ist.push_back(z.daten[i].schluessel);
        return ist;
    };
    for (const auto& f : faelle) {
        z.anzahl = static_cast<int32_t>(f.vorher.size());
        for (size_t i = 0; i < f.vorher.size(); ++i) z.daten[i] = Wettbewerb_Ereignis{f.vorher[i], {}};
        z.geordnet = false; // written past the store's own writers
        Spiele_Check_Wettbewerb_Ereignis();
        EXPECT_EQ(schluessel(), f.nachher);
        EXPECT_TRUE(z.geordnet);
    }

    // The pass trusts the store's writers to keep the order: counters set in a scattered
    // order of families and players, then a family removed - the keys still ascend while
    // the pass skips its scan.
    Spiele_Loesche_Wettbewerb_Ereignis(-1);
    const int n = 3 * Spieler_Anzahl;
    for (int k = 0; k < n; ++k) {
        const int w = k % 3 == 0 ? POKAL : k % 3 == 1 ? LIGA : EURO;
        Spiele_Set_Wettbewerb_Ereignis(w, (k / 3 * 37) % Spieler_Anzahl, SPIELE_ZAEHLER_GELB, 1);
    }
    EXPECT_EQ(z.anzahl, n);
    Spiele_Loesche_Wettbewerb_Ereignis(Spiele_Familie(LIGA));
    ASSERT_TRUE(z.geordnet);
    ASSERT_EQ(z.anzahl, 2 * Spieler_Anzahl);
    const std::vector<int32_t> vorher = schluessel();
    EXPECT_EQ(std::adjacent_find(vorher.begin(), vorher.end(), std::greater_equal<int32_t>()), vorher.end());
    z.geordnet = false;
    Spiele_Check_Wettbewerb_Ereignis();
    EXPECT_EQ(schluessel(), vorher) << "a full scan finds nothing to drop";
}

// ---------------------------------------------------------------- long-term records

TEST_F(Spiele_Test, AllTimeTableAndHeadToHeadAfterAFixtureList)
{
    const int liga = plan(LIGA, 1, 4, 6, 1);
    plan(POKAL, 0, 4, 2, 1);
    // A league season of four clubs under the three-point rule.
    const int spiele[12][4] = {
        {1, 2, 2, 0}, {3, 4, 1, 1}, {2, 3, 0, 3}, {4, 1, 2, 2}, {1, 3, 1, 0}, {2, 4, 4, 4},
        {2, 1, 1, 1}, {4, 3, 0, 1}, {3, 2, 2, 1}, {1, 4, 17, 0}, {3, 1, 0, 2}, {4, 2, 1, 3},
    };
    for (int i = 0; i < 12; ++i) ergebnis(LIGA, i / 2, i % 2, spiele[i][0], spiele[i][1], spiele[i][2], spiele[i][3]);

    // Club 1: home 2:0 W, 1:0 W, 17:0 W; away 2:2 D, 1:1 D, 2:0 W.
    int p = 0, t = 0, g = 0, s = 0, u = 0, n = 0;
    ASSERT_EQ(Spiele_Get_Ewige_Tabelle(liga, 1, &p, &t, &g, &s, &u, &n, 0), 1);
    EXPECT_EQ(std::make_tuple(p, t, g, s, u, n), std::make_tuple(9, 20, 0, 3, 0, 0));
    ASSERT_EQ(Spiele_Get_Ewige_Tabelle(liga, 1, &p, &t, &g, &s, &u, &n, 1), 1);
    EXPECT_EQ(std::make_tuple(p, t, g, s, u, n), std::make_tuple(5, 5, 3, 1, 2, 0));
    ASSERT_EQ(Spiele_Get_Ewige_Tabelle(liga, 1, &p, &t, &g, &s, &u, &n, 2), 1);
    EXPECT_EQ(std::make_tuple(p, t, g, s, u, n), std::make_tuple(14, 25, 3, 4, 2, 0));
    // Club 4: home 2:2 D, 0:1 L, 1:3 L; away 1:1 D, 4:4 D, 0:17 L.
    ASSERT_EQ(Spiele_Get_Ewige_Tabelle(liga, 4, &p, &t, &g, &s, &u, &n, 0), 1);
    EXPECT_EQ(std::make_tuple(p, t, g, s, u, n), std::make_tuple(1, 3, 6, 0, 1, 2));
    ASSERT_EQ(Spiele_Get_Ewige_Tabelle(liga, 4, &p, &t, &g, &s, &u, &n, 1), 1);
    EXPECT_EQ(std::make_tuple(p, t, g, s, u, n), std::make_tuple(2, 5, 22, 0, 2, 1));
    EXPECT_EQ(Spiele_Get_Ewige_Tabelle(liga, 5, &p, nullptr, nullptr, nullptr, nullptr, nullptr, 2), 0);

    // The cup counts two points a win, in a table of its own.
    const int pokal = Wettbewerb_Get_Spielplan_Id(POKAL);
    ergebnis(POKAL, 0, 0, 1, 2, 2, 0);
    ASSERT_EQ(Spiele_Get_Ewige_Tabelle(pokal, 1, &p, nullptr, nullptr, &s, nullptr, nullptr, 2), 1);
    EXPECT_EQ(std::make_tuple(p, s), std::make_tuple(2, 1));
    ASSERT_EQ(Spiele_Get_Ewige_Tabelle(pokal, 2, &p, &t, &g, &s, &u, &n, 1), 1);
    EXPECT_EQ(std::make_tuple(p, t, g, s, u, n), std::make_tuple(0, 0, 2, 0, 0, 1));

    // Head-to-head per ordered pair: 1 at home against 4 (17:0 stored as 15:0), and 4
    // at home against 1, are two records.
    int liste[3 * 12];
    ASSERT_EQ(Spiele_Get_Spiele_Gegen(LIGA, 1, 4, &s, &u, &n, liste, 12), 1);
    EXPECT_EQ(std::make_tuple(s, u, n), std::make_tuple(1, 0, 0));
    EXPECT_EQ(std::make_tuple(liste[0], liste[1], liste[2]), std::make_tuple(15, 0, LIGA));
    ASSERT_EQ(Spiele_Get_Spiele_Gegen(LIGA, 4, 1, &s, &u, &n, liste, 12), 1);
    EXPECT_EQ(std::make_tuple(s, u, n), std::make_tuple(0, 1, 0));
    EXPECT_EQ(Spiele_Get_Spiele_Gegen(LIGA, 5, 1, &s, &u, &n, liste, 12), 0);
    EXPECT_EQ(std::make_tuple(s, u, n), std::make_tuple(0, 0, 0)) << "zeroed when nothing is found";

    // The sixth meeting pushes the oldest result out; over all competitions the families
    // are summed and listed one after the other.
    const int folge[6][2] = {{1, 0}, {2, 2}, {0, 1}, {3, 1}, {0, 0}, {4, 5}};
    for (int i = 0; i < 6; ++i) {
        const int h = Spiele_Lock(POKAL, 1, 0, 0);
        Spiele_Set_Teams(h, 1, 2);
        Spiele_Set_Ergebnis(h, folge[i][0], folge[i][1], 0);
        Spiele_Set_Nachspiel_Statistik(h);
        Spiele_Unlock(h);
    }
    ASSERT_EQ(Spiele_Get_Spiele_Gegen(POKAL, 1, 2, &s, &u, &n, liste, 12), 1);
    EXPECT_EQ(std::make_tuple(s, u, n), std::make_tuple(3, 2, 2));
    const int neueste[5][2] = {{4, 5}, {0, 0}, {3, 1}, {0, 1}, {2, 2}};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(std::make_tuple(liste[3 * i], liste[3 * i + 1]), std::make_tuple(neueste[i][0], neueste[i][1])) << i;
    ASSERT_EQ(Spiele_Get_Spiele_Gegen(-1, 1, 2, &s, &u, &n, liste, 12), 1);
    EXPECT_EQ(std::make_tuple(s, u, n), std::make_tuple(4, 2, 2)) << "the league's 2:0 and the cup's six";
    EXPECT_EQ(std::make_tuple(liste[0], liste[1], liste[2]), std::make_tuple(2, 0, LIGA));
    EXPECT_EQ(std::make_tuple(liste[3], liste[4], liste[5]), std::make_tuple(4, 5, POKAL));
    EXPECT_EQ(Spiele_Get_Spiele_Gegen(-1, 1, 2, &s, &u, &n, liste, 3), 1);
    // The final belongs to the cup's family.
    EXPECT_EQ(Spiele_Get_Spiele_Gegen(FINALE, 1, 2, &s, nullptr, nullptr, nullptr, 0), 1);
    EXPECT_EQ(s, 3);

    // Friendlies leave every record alone.
    const int vorher = Spiele.ewige.anzahl + Spiele.serien.anzahl + Spiele.gegen.anzahl;
    const int fid = Spiele_Spiel_Einfuegen(1, FREUNDE, 0, 0, 1, 5, nullptr, nullptr, nullptr);
    Wettbewerb_Rec(FREUNDE)->spielplan_id = fid;
    ergebnis(FREUNDE, 0, 0, 1, 5, 3, 0);
    EXPECT_EQ(Spiele.ewige.anzahl + Spiele.serien.anzahl + Spiele.gegen.anzahl, vorher);
}

TEST_F(Spiele_Test, SeriesCountStreaksPerSideAndOverAll)
{
    plan(LIGA, 1, 4, 6, 1);
    plan(POKAL, 0, 4, 2, 1);
    // Club 1: a home win, an away draw, a home win in the league, then a cup defeat away.
    ergebnis(LIGA, 0, 0, 1, 2, 2, 0);
    ergebnis(LIGA, 1, 0, 3, 1, 1, 1);
    ergebnis(LIGA, 2, 0, 1, 4, 3, 1);
    ergebnis(POKAL, 0, 0, 2, 1, 1, 0);
    struct Serie {
        int ohne_tor, ohne_gegentor, gewonnen, remis, verloren, ohne_sieg, ohne_niederlage;
        bool operator==(const Serie&) const = default;
    };
    auto lesen = [](int w, int team, int teil) {
        Serie s{-1, -1, -1, -1, -1, -1, -1};
        EXPECT_EQ(Spiele_Get_Serien(w, team, &s.ohne_tor, &s.ohne_gegentor, &s.gewonnen, &s.remis, &s.verloren,
                                    &s.ohne_sieg, &s.ohne_niederlage, teil),
                  1);
        return s;
    };
    // In the league: won, drawn, won: a winning streak of 1, unbeaten in 3.
    EXPECT_EQ(lesen(LIGA, 1, 2), (Serie{0, 0, 1, 0, 0, 0, 3}));
    EXPECT_EQ(lesen(LIGA, 1, 0), (Serie{0, 0, 2, 0, 0, 0, 2}));
    EXPECT_EQ(lesen(LIGA, 1, 1), (Serie{0, 0, 0, 1, 0, 1, 1}));
    // Over all competitions the cup defeat ends it.
    EXPECT_EQ(lesen(-1, 1, 2), (Serie{1, 0, 0, 0, 1, 1, 0}));
    EXPECT_EQ(lesen(-1, 1, 0), (Serie{0, 0, 2, 0, 0, 0, 2}));
    EXPECT_EQ(lesen(-1, 2, 2), (Serie{0, 1, 1, 0, 0, 0, 1}));
    int x = -7;
    EXPECT_EQ(Spiele_Get_Serien(EURO, 1, &x, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 2), 0);
    EXPECT_EQ(x, -7) << "left untouched when there is none";
    EXPECT_EQ(Spiele_Get_Serien(LIGA, 1, &x, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 3), 0);
}

TEST_F(Spiele_Test, WinnersOfEverySeason)
{
    Spiele_Set_Wettbewerb_Sieger(LIGA, 3, 2010, -1, 0, 0);
    Spiele_Set_Wettbewerb_Sieger(FINALE, 2, 2010, 4, 3, 1);
    Spiele_Set_Wettbewerb_Sieger(LIGA, 3, 2011, -1, 0, 0);
    Spiele_Set_Wettbewerb_Sieger(POKAL, 3, 2012, 1, 2, 0);
    Spiele_Set_Wettbewerb_Sieger(POKAL, 40000, 2013, 1, 2, 0);
    Spiele_Set_Wettbewerb_Sieger(LIGA, 1, 2011, -1, 0, 0);
    int zweiter = 0, t1 = -1, t2 = -1;
    EXPECT_EQ(Spiele_Get_Wettbewerb_Sieger(POKAL, 2010, &zweiter, &t1, &t2), 2) << "the final is the cup's family";
    EXPECT_EQ(std::make_tuple(zweiter, t1, t2), std::make_tuple(4, 3, 1));
    EXPECT_EQ(Spiele_Get_Wettbewerb_Sieger(LIGA, 2011, &zweiter, nullptr, nullptr), 1) << "overwritten";
    EXPECT_EQ(zweiter, -1);
    EXPECT_EQ(Spiele_Get_Wettbewerb_Sieger(LIGA, 2012, nullptr, nullptr, nullptr), -1);
    EXPECT_EQ(Spiele_Get_Wettbewerb_Sieger(POKAL, 2013, nullptr, nullptr, nullptr), 40000)
        << "read as an unsigned 16-bit value";

    // Club 3's titles, from this year down to the start year, per year in list order.
    Kalender_Set_Tag(365 * 3 + 200);
    ASSERT_EQ(Kalender_Get_Datum()->jahr, 2013);
    int liste[WETTBEWERB_ANZAHL];
    for (int& w : liste) w = -1;
    liste[0] = POKAL;
    liste[1] = LIGA;
    int gewonnen[10], saisons[10];
    ASSERT_EQ(Spiele_Get_Wettbewerb_Sieger_Liste(3, liste, gewonnen, saisons, 10), 2);
    EXPECT_EQ(std::make_tuple(gewonnen[0], saisons[0]), std::make_tuple(POKAL, 2012));
    EXPECT_EQ(std::make_tuple(gewonnen[1], saisons[1]), std::make_tuple(LIGA, 2010));
    EXPECT_EQ(Spiele_Get_Wettbewerb_Sieger_Liste(3, liste, gewonnen, saisons, 1), 1);
    EXPECT_EQ(Spiele_Get_Wettbewerb_Sieger_Liste(2, liste, gewonnen, saisons, 10), 1);
}

// ---------------------------------------------------------------- before a match

TEST_F(Spiele_Test, ARedCardBanKeepsThePlayerOutForOneMatchLessThanItsCount)
{
    plan(LIGA, 1, 4, 6, 1);
    const int p = spieler(2, 6);
    auto sperre = [&] { return Spiele_Get_Wettbewerb_Ereignis(LIGA, SPIELE_ZAEHLER_SPERRE, -1, p, -1, -1); };
    auto status = [&] { return Spieler_Wert(SP_STATUS, p, 0, READ); };
    Spiele_Set_Wettbewerb_Ereignis(LIGA, p, SPIELE_ZAEHLER_SPERRE, 0x82);
    // After the match: marked, nothing counted down.
    Spiele_Setze_Sperren_Spieler_Vor_Spiel(LIGA, 2, 0);
    EXPECT_EQ(status() & 0x780, 0x200);
    EXPECT_EQ(sperre(), 0x82);
    // The next preparation counts one match and keeps the mark; the one after clears both.
    Spiele_Setze_Sperren_Spieler_Vor_Spiel(LIGA, 2, 1);
    EXPECT_EQ(status() & 0x780, 0x200);
    EXPECT_EQ(sperre(), 0x81);
    Spiele_Setze_Sperren_Spieler_Vor_Spiel(LIGA, 2, 1);
    EXPECT_EQ(status() & 0x780, 0);
    EXPECT_EQ(sperre(), 0);
}

TEST_F(Spiele_Test, AYellowCardBanCountsFromTheMatchAfterTheBooking)
{
    plan(LIGA, 1, 4, 6, 1);
    const int p = spieler(2, 6);
    auto gelb = [&] { return Spiele_Get_Wettbewerb_Ereignis(LIGA, SPIELE_ZAEHLER_GELB, -1, p, -1, -1); };
    auto sperre = [&] { return Spiele_Get_Wettbewerb_Ereignis(LIGA, SPIELE_ZAEHLER_SPERRE, -1, p, -1, -1); };
    auto status = [&] { return Spieler_Wert(SP_STATUS, p, 0, READ); };
    // Two yellow cards in two matches: one below the ban count of 3 the player carries
    // the warning mark.
    for (int runde = 0; runde < 2; ++runde) {
        Spiele_Setze_Sperren_Spieler_Vor_Spiel(LIGA, 2, 1);
        const int h = anpfiff(LIGA, runde, 0, 1, 2);
        Spiele_Ereignis_Eintragen(h, SPIEL_EREIGNIS_GELB | SPIEL_EREIGNIS_FOUL, 30, p, -1);
        Spiele_Unlock(h);
        Spiele_Setze_Sperren_Spieler_Vor_Spiel(LIGA, 2, 0);
    }
    EXPECT_EQ(status() & static_cast<int>(SPIELE_MARKE_EINE_GELBE_VOR_SPERRE), 0x8000);
    // The third: banned for one match, from the next one on.
    Spiele_Setze_Sperren_Spieler_Vor_Spiel(LIGA, 2, 1);
    EXPECT_EQ(gelb(), 2);
    const int h = anpfiff(LIGA, 2, 0, 1, 2);
    Spiele_Ereignis_Eintragen(h, SPIEL_EREIGNIS_GELB | SPIEL_EREIGNIS_FOUL, 30, p, -1);
    Spiele_Unlock(h);
    EXPECT_EQ(sperre(), 0x21);
    Spiele_Setze_Sperren_Spieler_Vor_Spiel(LIGA, 2, 0);
    EXPECT_EQ(status() & 0x8780, 0x80);
    // The next preparation: still booked in his latest match, so the ban stands for
    // this match; the booked mark goes.
    Spiele_Setze_Sperren_Spieler_Vor_Spiel(LIGA, 2, 1);
    EXPECT_EQ(status() & 0x780, 0x80);
    EXPECT_EQ(sperre(), 0x21);
    EXPECT_EQ(gelb(), 3);
    // The preparation after it: served.
    Spiele_Setze_Sperren_Spieler_Vor_Spiel(LIGA, 2, 1);
    EXPECT_EQ(status() & 0x780, 0);
    EXPECT_EQ(sperre(), 0);
    // Four yellows: the next one (the 5th) brings a ban again.
    EXPECT_EQ(status() & 0x8000, 0);
    Spiele_Set_Wettbewerb_Ereignis(LIGA, p, SPIELE_ZAEHLER_GELB, 4);
    Spiele_Setze_Sperren_Spieler_Vor_Spiel(LIGA, 2, 1);
    EXPECT_EQ(status() & 0x8000, 0x8000);
}

// The warning mark of a whole squad whose players carry different counts in any order:
// each player's mark follows the competition's rule for his own count. The squad is
// listed against the order of its players' entries, some players have no entry in a
// family (-1), and the players of the clubs beside it, whose entries lie right before and
// after the squad's, carry counts that would bring the mark.
TEST_F(Spiele_Test, EveryPlayerOfASquadGetsTheWarningMarkOfHisOwnCount)
{
    const int gelbe[KADER] = {2, -1, 4, 1, 2, 6, 0x80 | 2, 0, 4, 3, 126, 127, 5, 2, -1, 6};
    for (int i = 0; i < KADER; ++i) {
        if (gelbe[i] < 0) continue;
        Spiele_Set_Wettbewerb_Ereignis(LIGA, spieler(2, i), SPIELE_ZAEHLER_GELB, gelbe[i]);
        Spiele_Set_Wettbewerb_Ereignis(POKAL, spieler(2, i), SPIELE_ZAEHLER_GELB, gelbe[i]);
    }
    for (const int nachbar : {spieler(1, KADER - 1), spieler(3, 0)}) {
        Spiele_Set_Wettbewerb_Ereignis(LIGA, nachbar, SPIELE_ZAEHLER_GELB, 2);
        Spiele_Set_Wettbewerb_Ereignis(POKAL, nachbar, SPIELE_ZAEHLER_GELB, 1);
    }
    int anzahl = 0;
    int32_t* liste = Team_Spielerliste(2, &anzahl);
    ASSERT_EQ(anzahl, KADER);
    std::swap(liste[0], liste[KADER - 1]);
    std::swap(liste[3], liste[9]);
    std::reverse(liste + 4, liste + 8);
    // The league bans at 3, 5, 7, ... cards, the cup at 2, 4, 6, ...
    for (const auto& [wettbewerb, erste] : {std::pair{LIGA, 3}, std::pair{POKAL, 2}}) {
        Spiele_Setze_Sperren_Spieler_Vor_Spiel(wettbewerb, 2, 0);
        for (int i = 0; i < KADER; ++i) {
            const int y = (std::max(gelbe[i], 0) & 0x7F) + 1;
            const bool gesperrt = y >= erste && (y - erste) % 2 == 0;
            EXPECT_EQ((Spieler_Wert(SP_STATUS, spieler(2, i), 0, READ) & 0x8000) != 0, gesperrt)
                << "competition " << wettbewerb << ", player " << i << ", " << gelbe[i] << " cards";
        }
    }
}

TEST_F(Spiele_Test, TheBeginnersHelpLiftsMoraleEarlyInTheGame)
{
    plan(LIGA, 1, 4, 6, 1);
    const int p = spieler(3, 2);
    Spieler_Wert(SP_EINSATZSERIE, p, 5, WRITE);
    Spiele_Setze_Sperren_Spieler_Vor_Spiel(LIGA, 3, 1);
    EXPECT_EQ(Spieler_Wert(SP_MORAL, p, 0, READ), 2) << "not at difficulty 2";
    Spiel_Schwierigkeit = 0;
    Kalender_Set_Tag(90);
    Spiele_Setze_Sperren_Spieler_Vor_Spiel(LIGA, 3, 1);
    EXPECT_EQ(Spieler_Wert(SP_MORAL, p, 0, READ), 2) << "not from day 90 on";
    Kalender_Set_Tag(89);
    Spiele_Setze_Sperren_Spieler_Vor_Spiel(LIGA, 3, 1);
    EXPECT_EQ(Spieler_Wert(SP_MORAL, p, 0, READ), 4);
    EXPECT_EQ(Spieler_Wert(SP_EINSATZSERIE, p, 0, READ), 0);
    // Nothing for no competition or no team.
    Spieler_Wert(SP_MORAL, p, 1, WRITE);
    Spiele_Setze_Sperren_Spieler_Vor_Spiel(-1, 3, 1);
    Spiele_Setze_Sperren_Spieler_Vor_Spiel(LIGA, -1, 1);
    EXPECT_EQ(Spieler_Wert(SP_MORAL, p, 0, READ), 1);
}

TEST_F(Spiele_Test, CareerStatisticsAfterSeveralMatches)
{
    plan(LIGA, 1, 4, 6, 1);
    plan(EURO, 0, 2, 1, 1);
    ASSERT_EQ(Wettbewerb_Ist_International(EURO), 1);
    ASSERT_EQ(Wettbewerb_Ist_International(LIGA), 0);
    const int torjaeger = spieler(1, 9), joker = spieler(1, 12), tribuene = spieler(1, 15);
    auto tor = [](int p) {
        Statistik_Spieler a = Statistik_Keine_Aenderung();
        a.tore = 1;
        Statistik_Spieler_Eintragen(p, &a, 1);
    };
    // What the evaluation after the final whistle sends: minutes and the whole grade.
    auto bewertung = [](int p, int minuten, int note) {
        Statistik_Spieler a = Statistik_Keine_Aenderung();
        a.minuten = static_cast<int16_t>(minuten);
        a.spielminuten[0] = static_cast<uint8_t>(minuten);
        a.noten[0] = static_cast<uint8_t>((note + 5) / 10);
        Statistik_Spieler_Eintragen(p, &a, 1);
    };
    Spieler_Wert(SP_EINSATZSERIE, tribuene, 4, WRITE);
    const int wettbewerbe[3] = {LIGA, EURO, LIGA};
    for (int m = 0; m < 3; ++m) {
        const int w = wettbewerbe[m];
        Spiele_Setze_Eingesetzte_Spieler_Gesamtstatistik_Vor_Spiel(w, 1);
        // The substitute comes on in the second half of the international match.
        if (m == 1) {
            Statistik_Spieler a = Statistik_Keine_Aenderung();
            a.einsaetze = 1;
            a.einsaetze_international = 1;
            a.noten[0] = STATISTIK_NOTE_EINGEWECHSELT;
            Statistik_Spieler_Eintragen(joker, &a, 1);
        }
        for (int g = 0; g <= m; ++g) tor(torjaeger);
        bewertung(torjaeger, 90, 10 + 10 * m);
        if (m == 1) bewertung(joker, 30, 35);
    }
    const Statistik_Spieler* s = Statistik_Get_Spieler(torjaeger);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->tore, 6);
    EXPECT_EQ(s->einsaetze, 3);
    EXPECT_EQ(s->einsaetze_international, 1);
    EXPECT_EQ(s->minuten, 270);
    EXPECT_EQ(s->noten[0], 0x20 | 3);
    EXPECT_EQ(s->noten[1], 0x20 | 2);
    EXPECT_EQ(s->noten[2], 0x20 | 1);
    EXPECT_EQ(s->noten[3], STATISTIK_LEER);
    EXPECT_EQ(s->spielminuten[0], 90);
    EXPECT_EQ(s->spielminuten[3], STATISTIK_LEER);
    const Statistik_Spieler* j = Statistik_Get_Spieler(joker);
    ASSERT_NE(j, nullptr);
    EXPECT_EQ(j->einsaetze, 1);
    EXPECT_EQ(j->einsaetze_international, 1);
    EXPECT_EQ(j->noten[0], 0x2C) << "came on, graded 35";
    EXPECT_EQ(j->minuten, 30);
    // Outside the squad: a 0 in the minutes history for each match, and no series.
    const Statistik_Spieler* t = Statistik_Get_Spieler(tribuene);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->einsaetze, 0);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(t->spielminuten[i], 0) << i;
    EXPECT_EQ(t->spielminuten[3], STATISTIK_LEER);
    EXPECT_EQ(Spieler_Wert(SP_EINSATZSERIE, tribuene, 0, READ), 0);
    // Substitutes on the bench get nothing before kick-off.
    EXPECT_EQ(Statistik_Get_Spieler(spieler(1, 13)), nullptr);
    // Competition appearances come from the step before each match.
    Spiele_Setze_Eingesetzte_Spieler_Vor_Spiel(LIGA, 1);
    Spiele_Setze_Eingesetzte_Spieler_Vor_Spiel(LIGA, 1);
    EXPECT_EQ(Spiele_Get_Wettbewerb_Ereignis(LIGA, SPIELE_ZAEHLER_EINSAETZE, 1, -1, 16, -1), 22);
    EXPECT_EQ(Spiele_Get_Wettbewerb_Ereignis(LIGA, SPIELE_ZAEHLER_EINSAETZE, -1, torjaeger, -1, -1), 2);
    EXPECT_EQ(Spiele_Get_Wettbewerb_Ereignis(LIGA, SPIELE_ZAEHLER_EINSAETZE, -1, joker, -1, -1), 0);
}

// ---------------------------------------------------------------- the shipped texts

TEST_F(Spiele_Test, TheShippedTextsNameTheSeriesAndTheSuffixes)
{
    std::ifstream in(TESSAROL_SOURCE_DIR "/data/config/1_text.cfg", std::ios::binary);
    home.config("1_text.cfg", std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
    Text_cfg_Init();
    Spiele_Init();
    for (int k = 0; k < 7; ++k) {
        EXPECT_STRNE(Gfx_Text_Format(Spiele_Serien_Namen[k], "ds"), "") << k;
    }
    EXPECT_STREQ(Spiele_Serien_Teile[0], " zu Hause");
    EXPECT_STREQ(Spiele_Serien_Teile[1], " auswärts"_cp);
    EXPECT_STREQ(Spiele_Ergebnis_Zusatz_Text(SPIELE_STATUS_VERLAENGERUNG), "n.V.");
    EXPECT_STREQ(Spiele_Ergebnis_Zusatz_Text(SPIELE_STATUS_ELFMETER), "i.E.");
    EXPECT_STRNE(Spiele_Ergebnis_Zusatz_Text(SPIELE_STATUS_ABBRUCH), "");
    EXPECT_STRNE(Spiele_Ergebnis_Zusatz_Text(SPIELE_STATUS_PROGNOSE), "");
    Text_cfg_Befreien();
    texte_setzen();
}

} // namespace
