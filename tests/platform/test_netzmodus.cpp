#include "platform/netzmodus.h"

#include <gtest/gtest.h>

// Each mode answers exactly the questions that belong to it.
TEST(Netzmodus, EachModeAnswersItsQuestions)
{
    struct Fall {
        int modus;
        bool client, server, netzspiel;
    };
    const int vorher = Netzwerk_Modus;
    for (Fall f : {Fall{0, false, false, false}, Fall{1, true, false, true}, Fall{2, false, true, true}}) {
        Netzwerk_Modus = f.modus;
        EXPECT_EQ(Netzwerk_Ist_Client(), f.client) << f.modus;
        EXPECT_EQ(Netzwerk_Ist_Server(), f.server) << f.modus;
        EXPECT_EQ(Netzwerk_Ist_Netzspiel(), f.netzspiel) << f.modus;
    }
    Netzwerk_Modus = vorher;
}
