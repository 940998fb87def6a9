// A season of the competitions we ship: the set-up places every matchday of every
// competition played this season in the calendar, on its weekday for the share it
// asks, outside its break, return legs two weeks after their first leg, and no club
// plays twice on one day. The draws come from the random table, so the test checks
// what must hold for any table, not dates.
#include "club/global.h"
#include "club/spieler.h"
#include "club/spielerconfig.h"
#include "club/team.h"
#include "club/teamconfig.h"
#include "config_home.h"
#include "menu/texte.h"
#include "net/netzwerk.h"
#include "os/os_msgbox_test.h"
#include "platform/msg_test.h"
#include "platform/sortmisch.h"
#include "season/kalender.h"
#include "season/kalender_test.h"
#include "season/spiele.h"
#include "season/wettbewerb.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

std::string quelle(const std::string& name)
{
    std::ifstream in(TESSAROL_SOURCE_DIR "/data/config/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::vector<std::string>& boxen()
{
    static std::vector<std::string> b;
    return b;
}
std::vector<std::string>& protokoll()
{
    static std::vector<std::string> p;
    return p;
}

// One match of the season: the day, the competition, its matchday and leg, the teams.
struct Termin {
    int tag, wettbewerb, spieltag, leg, heim, gast;
};

struct Saison_Test : ::testing::Test {
    Config_Home home;
    void SetUp() override
    {
        Netzwerk_Modus_Setzen(Netzmodus::Allein);
        for (const char* n : {"1_global.cfg", "1_team.cfg", "1_spieler.cfg", "1_text.cfg", "1_wettbewerb.cfg",
                              "1_wettbewerb_alias.cfg"})
            home.config(n, quelle(n));
        Global_Config_Lesen();
        ASSERT_TRUE(Team(0));
        bool anzahl_ok = true;
        ASSERT_TRUE(Spieler(0, -1, false, &anzahl_ok));
        Text_cfg_Init();
        boxen().clear();
        protokoll().clear();
        Os_Message_Box_Hook_Setzen([](const char*, const char* t) { boxen().push_back(t); });
        Msg_Log_Hook_Setzen([](int, const char* t) { protokoll().push_back(t); });
        Kalender_Init(nullptr);
        Kalender_Set_Saison(0);
        ASSERT_NE(Wettbewerb_Anlegen(), nullptr);
        Wettbewerb_Spielstart_Laden(0, 0);
    }
    void TearDown() override
    {
        Os_Message_Box_Hook_Setzen(nullptr);
        Msg_Log_Hook_Setzen(nullptr);
        Wettbewerb_Free();
        Kalender_Free();
        Kalender_Set_Saison(0);
        Text_cfg_Befreien();
        Team_Freigeben(1);
        Spieler_Free();
        Global_Tabellen_Leeren();
    }

    static Wettbewerb_Struktur& w(int id) { return *Wettbewerb_Rec(id); }

    // Every match the calendar gives each season day, found the way the match day finds
    // them: the competitions of the day, their matchday and leg on it, the stored matches.
    static std::vector<Termin> termine()
    {
        std::vector<Termin> t;
        const int start = Kalender_Get_Saisonstart();
        for (int d = 0; d < KALENDER_SAISONTAGE; ++d) {
            int ids[200];
            const int n = Kalender_Get_Wettbewerbe(d, 1, ids);
            for (int k = 0; k < n; ++k) {
                int leg = 0;
                const int m = Kalender_Spieltag_Von_Tag(start + d, ids[k], &leg);
                for (int i = 0; i < Wettbewerb_Anzahl_Spiele_Spieltag(ids[k], m); ++i) {
                    const int h = Spiele_Lock(ids[k], m, leg, i);
                    if (h <= 0) continue;
                    const Spiele_Datensatz* s = Spiele_Get_Spiel(h, 1);
                    t.push_back({d, ids[k], m, leg, s->heim, s->gast});
                    Spiele_Unlock(h);
                }
            }
        }
        return t;
    }
};

} // namespace

// The invariants every season's calendar of our competitions keeps, for the seasons of
// the four-year cycle of the national teams' tournaments.
TEST_F(Saison_Test, EveryMatchdayHasADateOnItsWeekdayOutsideTheBreakAndNoClubPlaysTwiceADay)
{
    for (int saison = 0; saison < 4; ++saison) {
        SCOPED_TRACE(saison);
        // Each season from the file: the entrants a season hands on to the next come
        // with the qualification between competitions.
        Kalender_Set_Saison(saison);
        ASSERT_NE(Wettbewerb_Anlegen(), nullptr);
        Wettbewerb_Spielstart_Laden(0, 0);
        protokoll().clear();
        Kalender_Jedes_Jahr();
        EXPECT_TRUE(boxen().empty()) << boxen().front();
        // No competition went without dates.
        for (const std::string& zeile : protokoll()) EXPECT_EQ(zeile.find("Keine Termine"), std::string::npos) << zeile;
        const int start = Kalender_Get_Saisonstart();
        int gespielt = 0, wochentage = 0, alle_tage = 0;
        for (int i = 0; i < WETTBEWERB_ANZAHL; ++i) {
            const Wettbewerb_Struktur& r = Wettbewerb_Array[i];
            if (!r.name[0] || !Wettbewerb_Saison_Aktiv(&r)) continue;
            SCOPED_TRACE(r.alias);
            ++gespielt;
            // Every matchday and leg has its own date.
            ASSERT_GE(r.kalender_id, 0);
            std::vector<int> tage;
            for (int d = 0; d < KALENDER_SAISONTAGE; ++d)
                if (Kalender_Slot_Am_Tag(d, r.kalender_id)) tage.push_back(d);
            ASSERT_EQ(static_cast<int>(tage.size()), r.spieltage * r.best_of);
            for (int m = 0; m < r.spieltage; ++m)
                for (int leg = 0; leg < r.best_of; ++leg) {
                    const int tag = Kalender_Tag_Von_Spieltag(r.id, m, leg) - start;
                    EXPECT_EQ(tag, tage[static_cast<size_t>(m * r.best_of + leg)]);
                    int l = -1;
                    EXPECT_EQ(Kalender_Spieltag_Von_Tag(start + tag, r.id, &l), m);
                    EXPECT_EQ(l, leg);
                }
            // Inside the competition's weeks and outside its break (weeks are counted
            // from the season's first day).
            int auf_wochentag = 0;
            for (size_t k = 0; k < tage.size(); ++k) {
                const int d = tage[k];
                EXPECT_GE(d / 7, r.startwoche) << d;
                // A return leg two weeks later may fall into the last week.
                const bool rueckspiel = r.rueckspiel_zwei_wochen && k % 2 == 1;
                EXPECT_LT(d / 7, r.endwoche + (rueckspiel ? 2 : 0)) << d;
                EXPECT_FALSE(d / 7 >= r.spielfrei_start && d / 7 <= r.spielfrei_ende) << d;
                auf_wochentag += Kalender_Tag_Zu_Datum(start + d, 0)->wochentag == r.wochentag;
            }
            // The weekday carries the share asked for, give or take the days another
            // family held already; a round of a few dates may play them all in midweek.
            const int n = static_cast<int>(tage.size());
            if (n >= 10) {
                EXPECT_GE(auf_wochentag * 100, n * (r.quote_wochentag - 10)) << auf_wochentag << " von " << n;
            }
            wochentage += auf_wochentag;
            alle_tage += n;
            // A round comes after the round before it.
            if (r.vorige_runde >= 0) {
                const Wettbewerb_Struktur& v = Wettbewerb_Array[r.vorige_runde];
                EXPECT_GT(tage.front(), Kalender_Tag_Von_Spieltag(v.id, v.spieltage - 1, v.best_of - 1) - start);
            }
            // Return legs: two weeks after the first leg where the competition asks for
            // it, and a league's return match at least two weeks after the first.
            for (int m = 0; m < r.spieltage && r.best_of == 2; ++m) {
                const int hin = Kalender_Tag_Von_Spieltag(r.id, m, 0), rueck = Kalender_Tag_Von_Spieltag(r.id, m, 1);
                if (r.rueckspiel_zwei_wochen)
                    EXPECT_EQ(rueck - hin, 14) << m;
                else
                    EXPECT_GT(rueck, hin) << m;
            }
            if (!(r.modus & WETTBEWERB_KO_SYSTEM) && r.spieltage == 2 * (r.teams - 1 + r.teams % 2)) {
                const int p = r.spieltage / 2;
                for (int m = 0; m < p; ++m)
                    EXPECT_GE(Kalender_Tag_Von_Spieltag(r.id, m + p, 0) - Kalender_Tag_Von_Spieltag(r.id, m, 0), 14);
            }
        }
        EXPECT_GE(gespielt, 29);
        EXPECT_GE(wochentage * 100, alle_tage * 80);

        // No club on two matches in one day, over every competition of the day.
        std::map<int, std::set<int>> am_tag;
        int spiele = 0;
        for (const Termin& t : termine())
            for (int team : {t.heim, t.gast}) {
                if (team <= 0) continue; // a round not drawn yet
                ++spiele;
                EXPECT_TRUE(am_tag[t.tag].insert(team).second)
                    << "Tag " << t.tag << " Team " << team << " " << w(t.wettbewerb).alias;
            }
        EXPECT_GT(spiele, 2000);
    }
}
