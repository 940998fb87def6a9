// Whole headless matches in the full engine between pairs of shipped clubs drawn from a
// fixed place in the random table: goals, shots, fouls, cards and possession stay within
// the ranges of football in match/spieltag_lauf_bilanz.h, the stronger club wins more
// often than the weaker, and every match reaches its final whistle within the frame cap.
// The benchmark Spiel_Lauf_Plausibel checks the same ranges over 200 matches.
#include "club/spieler.h"
#include "match/spieltag_lauf.h"
#include "match/spieltag_lauf_bilanz.h"
#include "match_welt.h"
#include "platform/sortmisch.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr int SPIELE = 20;  // some 0.15 s a match under the sanitizers
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr int SPIELE = 20;
#else
constexpr int SPIELE = 200;
#endif
#else
constexpr int SPIELE = 200;
#endif

struct Plausibel : Match_Welt_Saat {
    Plausibel() { tabelle_vorher = true; }
};

// The squads of two clubs as they stand, put back after their match (its injuries and
// cards must not reach the next one).
struct Kader {
    std::vector<std::pair<int, Spieler_Struktur>> spieler;
    Kader(int a, int b)
    {
        for (int t : {a, b})
            for (int i = 0; i < Team_Struktur_Array[t].spieleranzahl; ++i) {
                const int p = Team_Spielerlisten[t][i];
                if (p >= 0) spieler.emplace_back(p, Spieler_Struktur_Array[p]);
            }
    }
    ~Kader()
    {
        for (const auto& [p, s] : spieler) Spieler_Struktur_Array[p] = s;
    }
    Kader(const Kader&) = delete;
    Kader& operator=(const Kader&) = delete;
};

TEST_F(Plausibel, MatchesBetweenShippedClubsLookLikeFootball)
{
    std::vector<int> vereine;
    for (int t = 1; t < Team_Globale.anzahl_vereinsteams; ++t)
        if (t != Team_Globale.transfermarkt_team && Team_Struktur_Array[t].spieleranzahl >= 14) vereine.push_back(t);
    ASSERT_GE(vereine.size(), 2u);

    Spiel_Bilanz bilanz;
    for (int i = 0; i < SPIELE; ++i) {
        SortMisch_Set_Index(i * BILANZ_SCHRITT % SORTMISCH_ANZAHL, 0);
        const int a = SortMisch_Zufall(0, static_cast<int>(vereine.size()) - 1);
        int b = SortMisch_Zufall(0, static_cast<int>(vereine.size()) - 2);
        if (b >= a) ++b;
        const int heim = vereine[static_cast<size_t>(a)], gast = vereine[static_cast<size_t>(b)];
        const int cursor = SortMisch_Get_Index();
        // The match store and the engine afresh, so that many matches do not fill them.
        Spielfeld_Beenden();
        Spiele_Free();
        Spiele_Init();
        Spielfeld_Init();
        Kader kader(heim, gast);
        SortMisch_Set_Index(cursor, 0);
        const int h = spiel(heim, gast);
        Spiele_Ereignis_Speicher_Anlegen(h);
        Spielfeld_Daten* d = Spieltag_Lauf_Anpfiff(h, 0, 20000, heim);
        ASSERT_NE(d, nullptr) << "clubs " << heim << " and " << gast;
        Spiel_Bilanz::Besitz besitz;
        int fertig = 0;
        const int frames =
            Spieltag_Lauf_Weiter(h, -1, BILANZ_FRAME_GRENZE, Spiel_Bilanz::besitz_zaehlen, &besitz, &fertig);
        EXPECT_TRUE(fertig) << "clubs " << heim << " and " << gast << " from table place " << cursor
                            << ": no final whistle within " << frames << " frames";
        bilanz.zaehlen(d, besitz, frames, fertig != 0);
    }
    std::printf("%d matches: goals %.2f, shots %.2f, fouls %.2f, cards %.2f, home possession %.2f; stronger won %d, "
                "weaker %d, drawn %d; at most %d frames\n",
                bilanz.spiele, bilanz.mittel(bilanz.tore), bilanz.mittel(bilanz.schuesse), bilanz.mittel(bilanz.fouls),
                bilanz.mittel(bilanz.karten), bilanz.mittel(bilanz.besitz_heim), bilanz.staerker, bilanz.schwaecher,
                bilanz.remis, bilanz.max_frames);
    EXPECT_EQ(bilanz.spiele, SPIELE);
    EXPECT_EQ(bilanz.ausserhalb(), "");
}

}  // namespace
