#include "platform/netzmodus.h"

#include <gtest/gtest.h>

// Each mode answers exactly the questions that belong to it, and reads back as the number
// the start screen's log prints for it.
TEST(Netzmodus, EachModeAnswersItsQuestions)
{
    struct Fall {
        Netzmodus modus;
        int nummer;
        bool client, server, netzspiel;
    };
    const Netzmodus vorher = Netzwerk_Modus_Lesen();
    for (Fall f : {Fall{Netzmodus::Allein, 0, false, false, false}, Fall{Netzmodus::Client, 1, true, false, true},
                   Fall{Netzmodus::Server, 2, false, true, true}}) {
        Netzwerk_Modus_Setzen(f.modus);
        EXPECT_EQ(static_cast<int>(Netzwerk_Modus_Lesen()), f.nummer);
        EXPECT_EQ(Netzwerk_Ist_Client(), f.client) << f.nummer;
        EXPECT_EQ(Netzwerk_Ist_Server(), f.server) << f.nummer;
        EXPECT_EQ(Netzwerk_Ist_Netzspiel(), f.netzspiel) << f.nummer;
    }
    Netzwerk_Modus_Setzen(vorher);
}
