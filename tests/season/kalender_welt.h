// The calendar on its own, without a world: the clock a test moves by hand, the loop put
// back as at program start, and the calendar's screen texts (the day and month names, the
// date templates when asked).
#pragma once
#include "game/ablauf_test.h"
#include "menu/texte.h"
#include "os/os_clock_test.h"
#include "season/kalender.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace kalender_test {

inline const char* const NAMEN[19] = {"Sonntag", "Montag",  "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag",
                                      "Januar",  "Februar", "M\xe4rz",   "April",    "Mai",        "Juni",    "Juli",
                                      "August",  "September", "Oktober", "November", "Dezember"};

// The calendar's screen texts: the names, and the templates only when asked.
struct Kalender_Texte {
    const char* alt[25];
    explicit Kalender_Texte(bool vorlagen = false)
    {
        for (int i = 0; i < 25; ++i) alt[i] = Screen_Texte[TEXT_KALENDER_SCREEN][i];
        for (int i = 0; i < 19; ++i) Screen_Texte[TEXT_KALENDER_SCREEN][i] = NAMEN[i];
        const char* v[4] = {"#w, d. m y", "#w, d.n.y", "#d. m y", "#d.n.y"};
        for (int i = 0; i < 4; ++i) Screen_Texte[TEXT_KALENDER_SCREEN][21 + i] = vorlagen ? v[i] : "";
    }
    ~Kalender_Texte()
    {
        for (int i = 0; i < 25; ++i) Screen_Texte[TEXT_KALENDER_SCREEN][i] = alt[i];
    }
};

// The clock the calendar reads; a test moves it by hand.
inline uint32_t uhr = 1000;

struct Kalender_Test : ::testing::Test {
    Kalender_Texte texte;
    void SetUp() override
    {
        Os_Clock_Hook_Setzen([] { return uhr; });
        Ablauf_Schleife_Zuruecksetzen();
        Kalender_Init(nullptr);
    }
    void TearDown() override
    {
        Ablauf_Schleife_Zuruecksetzen();
        Os_Clock_Hook_Setzen(nullptr);
    }
};

} // namespace kalender_test
