// The match manager: FAST and PAUSE, the list of at most four matches drawn in a pass,
// who may be shown on a network server, the shown match, and the removal of a
// competition's records.
#include "club/club_welt.h"
#include "club/manager.h"
#include "match/spielfeld.h"
#include "match/spielfeld_test.h"
#include "match/spielfeld_wiederholung.h"
#include "platform/w32_memory.h"
#include "season/spiele.h"

#include <cstring>
#include <memory>
#include <vector>

namespace {

struct Spielfeld_Anzeige : Club_Welt {
    std::vector<std::unique_ptr<Spielfeld_Daten>> spiele;
    void SetUp() override
    {
        Club_Welt::SetUp();
        Spielfeld_Init();
        Spielfeld_Set_Fast(0);
        Spielfeld_Set_Pause(0);
    }
    void TearDown() override
    {
        Spielfeld_Beenden();
        Club_Welt::TearDown();
    }
    Spielfeld_Daten* spiel(int heim, int gast)
    {
        spiele.push_back(std::make_unique<Spielfeld_Daten>());
        Spielfeld_Daten* d = spiele.back().get();
        std::memset(d, 0, sizeof *d);
        d->team[0] = heim;
        d->team[1] = gast;
        return d;
    }
    static std::vector<Spielfeld_Daten*> liste()
    {
        std::vector<Spielfeld_Daten*> l;
        for (int i = 0; i < Spielfeld_Anzeige_Anzahl(); ++i) l.push_back(Spielfeld_Anzeige_Eintrag(i));
        return l;
    }
    static void manager_geben(int team)
    {
        Team_Manager[team] = static_cast<Manager_Struktur*>(
            W32_Memory_H_Alloc_Fill(sizeof(Manager_Struktur), reinterpret_cast<const void*>(&manager_geben), 0));
    }
};

TEST_F(Spielfeld_Anzeige, AtMostFourMatchesWithDifferentHomeTeamsAreListedInOrder)
{
    Spielfeld_Daten* a = spiel(1, 2);
    Spielfeld_Daten* b = spiel(2, 3);
    Spielfeld_Daten* c = spiel(3, 1);
    Spielfeld_Daten* d = spiel(0, 1);
    Spielfeld_Daten* e = spiel(5, 6);
    Spielfeld_Anzeige_Hinzufuegen(a, 1);
    Spielfeld_Anzeige_Hinzufuegen(b, 0);
    Spielfeld_Anzeige_Hinzufuegen(spiel(1, 3), 1); // home team 1 is listed already
    Spielfeld_Anzeige_Hinzufuegen(nullptr, 1);
    Spielfeld_Anzeige_Hinzufuegen(c, 0);
    Spielfeld_Anzeige_Hinzufuegen(d, 0);
    Spielfeld_Anzeige_Hinzufuegen(e, 1); // a fifth
    EXPECT_EQ(liste(), (std::vector<Spielfeld_Daten*>{a, b, c, d}));

    // Taking the second of them off keeps the others in order; the records stay.
    Spielfeld_Anzeige_Entfernen(b);
    EXPECT_EQ(liste(), (std::vector<Spielfeld_Daten*>{a, c, d}));
    Spielfeld_Anzeige_Entfernen(e);
    EXPECT_EQ(Spielfeld_Anzeige_Anzahl(), 3);
    EXPECT_EQ(b->team[0], 2);

    Spielfeld_Anzeige_Liste_Leeren();
    EXPECT_EQ(Spielfeld_Anzeige_Anzahl(), 0);
}

// FAST bit 1 marks a pass that drew nothing: the frame steps then run without waiting,
// like the user's FAST switch, until a match is added with a redraw request, or while
// PAUSE is on.
TEST_F(Spielfeld_Anzeige, NothingDrawnLetsTheMatchesRunUntilARedrawIsAsked)
{
    Spielfeld_Ansicht_An();
    ASSERT_EQ(Spielfeld_Ansicht_Ist_An(), 1);
    Spielfeld_Daten* a = spiel(1, 2);
    Spielfeld_Anzeige_Hinzufuegen(a, 0);
    Spielfeld_Anzeige_Zeichnen(); // no redraw asked: nothing is drawn
    EXPECT_EQ(Spielfeld_Get_Fast(), 2);
    EXPECT_EQ(Spielfeld_Ansicht_Ist_An(), 1);

    Spielfeld_Anzeige_Liste_Leeren();
    Spielfeld_Anzeige_Hinzufuegen(a, 0);
    EXPECT_EQ(Spielfeld_Get_Fast(), 2);
    Spielfeld_Anzeige_Liste_Leeren();
    Spielfeld_Anzeige_Hinzufuegen(a, 1);
    EXPECT_EQ(Spielfeld_Get_Fast(), 0);

    // The user's switch is kept while bit 1 comes and goes.
    Spielfeld_Set_Fast(1);
    Spielfeld_Anzeige_Zeichnen(); // the view draws nothing yet
    EXPECT_EQ(Spielfeld_Get_Fast(), 3);
    Spielfeld_Set_Pause(1);
    Spielfeld_Anzeige_Liste_Leeren();
    Spielfeld_Anzeige_Hinzufuegen(a, 0); // while paused every addition asks for a redraw
    EXPECT_EQ(Spielfeld_Get_Fast(), 1);

    // An empty list switches the view off.
    Spielfeld_Anzeige_Liste_Leeren();
    Spielfeld_Anzeige_Zeichnen();
    EXPECT_EQ(Spielfeld_Ansicht_Ist_An(), 0);
}

TEST_F(Spielfeld_Anzeige, TheShownMatchIsTheFirstListedOrTheLastOneComputed)
{
    EXPECT_EQ(Spielfeld_Get_Angezeigtes_Spiel(), nullptr);
    Spielfeld_Daten* a = spiel(1, 2);
    Spielfeld_Daten* b = spiel(2, 3);
    Spielfeld_Anzeige_Hinzufuegen(a, 1);
    Spielfeld_Anzeige_Hinzufuegen(b, 1);
    EXPECT_EQ(Spielfeld_Get_Angezeigtes_Spiel(), a);
    // A listed replay copy stands for the match it was taken from (none while no replay runs).
    Spielfeld_Anzeige_Liste_Leeren();
    Spielfeld_Wiederholung_Kopie()->team[0] = 3;
    Spielfeld_Anzeige_Hinzufuegen(Spielfeld_Wiederholung_Kopie(), 1);
    EXPECT_EQ(Spielfeld_Get_Angezeigtes_Spiel(), Spielfeld_Wiederholung_Quelle());
}

// On a server only matches of the managers at its own screen are drawn: a club with a
// manager that is the server's own or is not run from a client.
TEST_F(Spielfeld_Anzeige, AServerShowsOnlyTheMatchesOfItsOwnManagers)
{
    manager_geben(1);
    manager_geben(2);
    Team_Struktur_Array[2].flags |= TEAM_FLAG_NETZ_AKTIV;
    using enum Netzmodus;
    struct Fall {
        Netzmodus modus;
        int heim, gast, server_team;
        int erlaubt;
    };
    const Fall faelle[] = {
        {Allein, 3, 0, -1, 1}, // single computer: every match
        {Client, 3, 0, -1, 1}, // client: every match
        {Server, 3, 0, -1, 0}, // server: no manager in it
        {Server, 1, 3, -1, 1}, // a manager at the server's screen
        {Server, 3, 2, -1, 0}, // only a client's manager
        {Server, 3, 2, 2, 1},  // ... whose turn it is on the server
    };
    for (const Fall& f : faelle) {
        Netzwerk_Modus_Setzen(f.modus);
        Internet_Sitzung.server_team = f.server_team;
        Spielfeld_Daten* d = spiel(f.heim, f.gast);
        EXPECT_EQ(Spielfeld_Anzeige_Erlaubt(d), f.erlaubt)
            << static_cast<int>(f.modus) << " " << f.heim << " " << f.gast;
        Spielfeld_Anzeige_Liste_Leeren();
        Spielfeld_Anzeige_Hinzufuegen(d, 1);
        EXPECT_EQ(Spielfeld_Anzeige_Anzahl(), f.erlaubt);
    }
    Netzwerk_Modus_Setzen(Netzmodus::Allein);
    Internet_Sitzung = {};
}

TEST_F(Spielfeld_Anzeige, ACompetitionsRecordsGoWhenItsMatchesAreOver)
{
    Spiele_Init();
    int h[4] = {};
    for (int i = 1; i <= 3; ++i) {
        h[i] = Spiele_Lock_Index(Spiele_Spielplan_Anlegen(1, 2, 1, 1, i == 2 ? 51 : 50, 1), 0);
        Spiele_Set_Teams(h[i], i, i % 3 + 1);
        ASSERT_EQ(Spielfeld_Erzeugen(h[i], 0, 0, 0, -1, 0), 1);
    }
    Spielfeld_Anzeige_Hinzufuegen(Spielfeld_Suchen(h[1]), 1);
    Spielfeld_Anzeige_Hinzufuegen(Spielfeld_Suchen(h[2]), 1);
    EXPECT_EQ(Spielfeld_Wettbewerb_Entfernen(50), 2);
    EXPECT_EQ(Spielfeld_Anzahl(), 1);
    EXPECT_EQ(Spielfeld_Suchen(h[1]), nullptr);
    EXPECT_EQ(Spielfeld_Suchen(h[3]), nullptr);
    ASSERT_NE(Spielfeld_Suchen(h[2]), nullptr);
    EXPECT_EQ(liste(), (std::vector<Spielfeld_Daten*>{Spielfeld_Suchen(h[2])}));
    EXPECT_EQ(Spielfeld_Get_Angezeigtes_Spiel(), Spielfeld_Suchen(h[2]));
    Spiele_Free();

    Spielfeld_Beenden();
    EXPECT_EQ(Spielfeld_Wettbewerb_Entfernen(51), 0);
    EXPECT_EQ(Spielfeld_Beenden(), 0);
}

} // namespace
