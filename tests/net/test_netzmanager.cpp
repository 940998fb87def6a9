// A server's record of each club its clients took: which slot plays it, whether the server
// took its turn today, what the day waited for it and how long its client has done nothing.
// What belongs to the club stays with it whichever slot its client binds it from; what
// belongs to a binding starts afresh with a new one. The slots' connections are stand-ins:
// the records only compare them.
#include "net/netzmanager.h"
#include "net/netzmanager_test.h"
#include "net/netzspiel.h"

#include "club/sitzung.h"
#include "club/team.h"
#include "os/os_clock_test.h"
#include "transport/anfragen.h"
#include "transport/fernaufruf.h"
#include "transport/verbindung.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

uint32_t echtzeit = 0;
// Stand-ins for the connections in the slots: only their addresses count.
int anker[2 * VERBINDUNG_PEER_ANZAHL];

constexpr int A = 4, B = 7;

struct Netzmanager_Test : ::testing::Test {
    void SetUp() override
    {
        for (auto& p : Verbindung_Peer) p = {};
        Verbindung_Peer_Vereine_Vergessen();
        Netzmanager_Anmelden();
        echtzeit = 100000;
        Os_Echtzeit_Hook_Setzen([] { return echtzeit; });
    }
    void TearDown() override
    {
        Os_Echtzeit_Hook_Setzen(nullptr);
        for (auto& p : Verbindung_Peer) p = {};
        Verbindung_Peer_Vereine_Vergessen();
        Netzmanager_Anmelden();
    }
    // A client connects in the slot (a connection it did not hold before: `neu` picks one).
    static void verbinden(int slot, int neu = 0)
    {
        Verbindung_Peer[slot] = {};
        Verbindung_Peer[slot].in_use = 1;
        Verbindung_Peer[slot].verbindung = reinterpret_cast<Verbindung_Daten*>(&anker[slot + neu * VERBINDUNG_PEER_ANZAHL]);
    }
    // A request of the slot's client that the server took, told apart from others by `n`,
    // as it is counted after it ran (for the club the slot played when it came).
    static void anfrage(int slot, int n)
    {
        std::vector<uint8_t> block(sizeof(Internet_Block) + 4, 0);
        const int32_t id = Anfrage_Id(Anfrage::SPIELER);
        std::memcpy(block.data() + offsetof(Internet_Block, id), &id, 4);
        std::memcpy(block.data() + sizeof(Internet_Block), &n, 4);
        Netzspiel_Server_Anfrage_Gesehen(slot, Verbindung_Peer_Verein(slot), block.data(), block.size(),
                                         Anfrage_Taetigkeit::LESEN, false);
    }
    static std::vector<int> slots()
    {
        std::vector<int> v;
        for (int s = 0; s < VERBINDUNG_PEER_ANZAHL; ++s) v.push_back(Verbindung_Peer_Verein(s));
        return v;
    }
};

// A slot plays the club it bound last, and a club is played in the slot that bound it last;
// a slot whose peer left or that holds another connection since plays none.
TEST_F(Netzmanager_Test, ASlotPlaysTheClubItBoundLastAndAClubOnlyInTheSlotThatBoundItLast)
{
    for (int s : {1, 2, 3}) verbinden(s);
    struct Schritt {
        const char* was;
        void (*tun)();
        std::vector<int> slots;
    };
    const Schritt schritte[] = {
        {"A in slot 1", [] { Verbindung_Peer_Verein_Setzen(1, A); }, {-1, A, -1, -1, -1, -1}},
        {"B in slot 2", [] { Verbindung_Peer_Verein_Setzen(2, B); }, {-1, A, B, -1, -1, -1}},
        {"A again from slot 3", [] { Verbindung_Peer_Verein_Setzen(3, A); }, {-1, -1, B, A, -1, -1}},
        {"slot 2 takes A", [] { Verbindung_Peer_Verein_Setzen(2, A); }, {-1, -1, A, -1, -1, -1}},
        {"slot 3 binds B", [] { Verbindung_Peer_Verein_Setzen(3, B); }, {-1, -1, A, B, -1, -1}},
        {"slot 3 binds nothing", [] { Verbindung_Peer_Verein_Setzen(3, -1); }, {-1, -1, A, -1, -1, -1}},
        {"another connection in slot 2", [] { verbinden(2, 1); }, {-1, -1, -1, -1, -1, -1}},
        {"it binds A", [] { Verbindung_Peer_Verein_Setzen(2, A); }, {-1, -1, A, -1, -1, -1}},
        {"slot 1 binds B", [] { Verbindung_Peer_Verein_Setzen(1, B); }, {-1, B, A, -1, -1, -1}},
        {"slot 2's peer leaves", [] { EXPECT_EQ(Verbindung_Peer_Verein_Loesen(2), A); }, {-1, B, -1, -1, -1, -1}},
        {"slot 2 leaves again", [] { EXPECT_EQ(Verbindung_Peer_Verein_Loesen(2), -1); }, {-1, B, -1, -1, -1, -1}},
        {"slot 1's slot freed", [] { Verbindung_Peer[1].in_use = 0; }, {-1, -1, -1, -1, -1, -1}},
    };
    for (const Schritt& s : schritte) {
        s.tun();
        EXPECT_EQ(slots(), s.slots) << s.was;
    }
}

// The server took A's turn: that stays with the club, whatever its client or another does
// with the slots, and the club's game as well; the day's end gives every club's turn back.
TEST_F(Netzmanager_Test, ATakenTurnStaysWithItsClubThroughEveryBindingUntilTheDayEnds)
{
    for (int s : {1, 2, 3}) verbinden(s);
    Verbindung_Peer_Verein_Setzen(1, A);
    Verbindung_Peer_Verein_Setzen(2, B);
    Netz_Verein_Gespielt_Setzen(A, true);
    Sitzung_Netz_Zug_Abnehmen(A);
    const struct {
        const char* was;
        void (*tun)();
    } schritte[] = {
        {"the same binding again", [] { Verbindung_Peer_Verein_Setzen(1, A); }},
        {"A again from slot 3", [] { Verbindung_Peer_Verein_Setzen(3, A); }},
        {"B takes A's old slot", [] { Verbindung_Peer_Verein_Setzen(1, B); }},
        {"A's slot binds nothing", [] { Verbindung_Peer_Verein_Setzen(3, -1); }},
        {"A from slot 2, where B was", [] { Verbindung_Peer_Verein_Setzen(2, A); }},
        {"another connection in A's slot", [] { verbinden(2, 1); }},
        {"A's peer leaves", [] { Verbindung_Peer_Verein_Loesen(2); }},
        {"A comes back in slot 2", [] { Verbindung_Peer_Verein_Setzen(2, A); }},
    };
    for (const auto& s : schritte) {
        s.tun();
        EXPECT_TRUE(Sitzung_Netz_Zug_Abgenommen(A)) << s.was;
        EXPECT_FALSE(Sitzung_Netz_Zug_Abgenommen(B)) << s.was;
        EXPECT_TRUE(Netz_Verein_Gespielt(A)) << s.was;
    }
    Sitzung_Netz_Zug_Abnehmen(B);
    Sitzung_Netz_Zuege_Zurueckgeben();
    EXPECT_FALSE(Sitzung_Netz_Zug_Abgenommen(A));
    EXPECT_FALSE(Sitzung_Netz_Zug_Abgenommen(B));
    EXPECT_TRUE(Netz_Verein_Gespielt(A)) << "the day's end gives back turns, not clubs";
}

// What the day waited for A adds up over the day whichever slot its client binds it from
// (coming again starts no new turn), and B's record is its own; only another day's wait
// is forgotten.
TEST_F(Netzmanager_Test, TheDaysWaitForAClubIsItsOwnThroughItsBindingsAndEndsWithTheDay)
{
    constexpr int TAG = 12;
    for (int s : {1, 2, 3}) verbinden(s);
    Verbindung_Peer_Verein_Setzen(1, A);
    Verbindung_Peer_Verein_Setzen(2, B);
    Netz_Wartezeit* a = Netz_Verein_Wartezeit(A);
    Netz_Wartezeit* b = Netz_Verein_Wartezeit(B);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(Netz_Verein_Wartezeit(-1), nullptr);
    EXPECT_EQ(Netz_Verein_Wartezeit(TEAM_MAX_ANZAHL), nullptr);
    *a = {true, TAG, 40000, 0};
    *b = {true, TAG, 5000, 777};
    Verbindung_Peer_Verein_Setzen(3, A);
    Verbindung_Peer_Verein_Setzen(1, B);
    Verbindung_Peer_Verein_Loesen(3);
    Verbindung_Peer_Verein_Setzen(3, A);
    Netz_Wartezeiten_Anderer_Tage_Vergessen(TAG);
    EXPECT_TRUE(a->gefuehrt);
    EXPECT_EQ(a->gewartet, 40000u);
    EXPECT_EQ(b->gewartet, 5000u);
    EXPECT_EQ(b->laden_seit, 777u);
    a->tag = TAG - 1;
    Netz_Wartezeiten_Anderer_Tage_Vergessen(TAG);
    EXPECT_FALSE(a->gefuehrt);
    EXPECT_EQ(a->gewartet, 0u);
    EXPECT_EQ(b->gewartet, 5000u) << "today's wait for B stays";
    Netz_Wartezeiten_Vergessen();
    EXPECT_FALSE(b->gefuehrt);
    EXPECT_EQ(b->gewartet, 0u);
}

// How long a club's client has done nothing is counted for the club in the slot that plays
// it now: a client that binds it from another slot, or a club bound anew in a slot, starts
// afresh (nothing counts until its first request, which counts even when it was asked
// before), and what the slot's client did for another club before counts for none.
TEST_F(Netzmanager_Test, SilenceIsCountedForTheClubInTheSlotThatPlaysItNow)
{
    for (int s : {1, 2}) verbinden(s);
    Verbindung_Peer_Verein_Setzen(1, A);
    EXPECT_EQ(Netzspiel_Server_Stille_Ms(A), 0u) << "just bound";
    echtzeit += 3000;
    anfrage(1, 1);
    echtzeit += 10000;
    EXPECT_EQ(Netzspiel_Server_Stille_Ms(A), 10000u);
    anfrage(1, 1);
    echtzeit += 1000;
    EXPECT_EQ(Netzspiel_Server_Stille_Ms(A), 11000u) << "the same request again is nothing new";

    // A's client comes back from slot 2; slot 1's client plays B.
    Verbindung_Peer_Verein_Setzen(2, A);
    Verbindung_Peer_Verein_Setzen(1, B);
    echtzeit += 4000;
    EXPECT_EQ(Netzspiel_Server_Stille_Ms(A), 0u) << "bound anew";
    EXPECT_EQ(Netzspiel_Server_Stille_Ms(B), 0u) << "bound anew in A's old slot";
    anfrage(2, 1);
    anfrage(1, 2);
    echtzeit += 2000;
    EXPECT_EQ(Netzspiel_Server_Stille_Ms(A), 2000u) << "its old request counts again in its new binding";
    EXPECT_EQ(Netzspiel_Server_Stille_Ms(B), 2000u);
    anfrage(1, 3);
    echtzeit += 1000;
    EXPECT_EQ(Netzspiel_Server_Stille_Ms(A), 3000u) << "B's request is not A's";
    EXPECT_EQ(Netzspiel_Server_Stille_Ms(B), 1000u);

    // The same binding sent again keeps what was counted; A back in slot 1 starts afresh.
    Verbindung_Peer_Verein_Setzen(2, A);
    EXPECT_EQ(Netzspiel_Server_Stille_Ms(A), 3000u);
    Verbindung_Peer_Verein_Setzen(1, A);
    EXPECT_EQ(Netzspiel_Server_Stille_Ms(A), 0u);
    EXPECT_EQ(Netzspiel_Server_Stille_Ms(B), 0u) << "no slot plays B";
    anfrage(1, 3);
    echtzeit += 500;
    EXPECT_EQ(Netzspiel_Server_Stille_Ms(A), 500u) << "B's request before counts nothing for A";
    Netz_Vereine_Taetigkeit_Vergessen();
    EXPECT_EQ(Netzspiel_Server_Stille_Ms(A), 0u);
}

} // namespace
