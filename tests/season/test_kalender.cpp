// The calendar: day numbers and dates both ways with their texts, the save block, the
// calendar slots.
#include "platform/io.h"
#include "platform/io_test.h"
#include "platform/msg.h"
#include "platform/msg_test.h"
#include "season/kalender.h"
#include "season/kalender_test.h"
#include "season/kalender_welt.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using kalender_test::Kalender_Test;
using kalender_test::Kalender_Texte;
using kalender_test::uhr;

TEST_F(Kalender_Test, DayNumbersDatesAndTextsBothWays)
{
    struct Fall {
        int jahr, tag;
        int d, m, y, wt;
        const char *lang, *kurz;
    };
    // Across the first season, a season change, the leap day of 2012 and before day 0;
    // the weekday is the date's own also for start years other than 2009.
    const Fall faelle[] = {
        {2009, 0, 3, 7, 2009, 5, "Freitag, 3.Juli 2009", "Freitag, 3.7.2009"},
        {2009, 1, 4, 7, 2009, 6, "Samstag, 4.Juli 2009", "Samstag, 4.7.2009"},
        {2009, 29, 1, 8, 2009, 6, "Samstag, 1.August 2009", "Samstag, 1.8.2009"},
        {2009, 181, 31, 12, 2009, 4, "Donnerstag, 31.Dezember 2009", "Donnerstag, 31.12.2009"},
        {2009, 182, 1, 1, 2010, 5, "Freitag, 1.Januar 2010", "Freitag, 1.1.2010"},
        {2009, 364, 2, 7, 2010, 5, "Freitag, 2.Juli 2010", "Freitag, 2.7.2010"},
        {2009, 365, 3, 7, 2010, 6, "Samstag, 3.Juli 2010", "Samstag, 3.7.2010"},
        {2009, 730, 3, 7, 2011, 0, "Sonntag, 3.Juli 2011", "Sonntag, 3.7.2011"},
        {2009, 971, 29, 2, 2012, 3, "Mittwoch, 29.Februar 2012", "Mittwoch, 29.2.2012"},
        {2009, 1096, 3, 7, 2012, 2, "Dienstag, 3.Juli 2012", "Dienstag, 3.7.2012"},
        {2009, -2, 1, 7, 2009, 3, "Mittwoch, 1.Juli 2009", "Mittwoch, 1.7.2009"},
        {2009, -7, 26, 6, 2009, 5, "Freitag, 26.Juni 2009", "Freitag, 26.6.2009"},
        {2000, 0, 3, 7, 2000, 1, "Montag, 3.Juli 2000", "Montag, 3.7.2000"},
        {2000, 241, 1, 3, 2001, 4, "Donnerstag, 1.M\xe4rz 2001", "Donnerstag, 1.3.2001"},
        {2050, 365, 3, 7, 2051, 1, "Montag, 3.Juli 2051", "Montag, 3.7.2051"},
        {2050, 18138, 1, 3, 2100, 1, "Montag, 1.M\xe4rz 2100", "Montag, 1.3.2100"},
    };
    for (const Fall& f : faelle) {
        Kalender_Set_Startjahr(f.jahr);
        Kalender_Init(nullptr);
        const Datum* d = Kalender_Tag_Zu_Datum(f.tag, 1);
        SCOPED_TRACE(std::to_string(f.jahr) + "/" + std::to_string(f.tag));
        EXPECT_EQ(d->tag_nummer, f.tag);
        EXPECT_EQ(d->tag, f.d);
        EXPECT_EQ(d->monat, f.m);
        EXPECT_EQ(d->jahr, f.y);
        EXPECT_EQ(d->wochentag, f.wt);
        EXPECT_STREQ(d->text_lang, f.lang);
        EXPECT_STREQ(d->text_kurz, f.kurz);
        EXPECT_STREQ(Kalender_Datum_Text_Kurz(f.tag, 0), std::strchr(f.kurz, ' ') + 1);
        EXPECT_EQ(Kalender_Datum_Zu_Tag(f.d, f.m, f.y), f.tag < 0 ? 0 : f.tag);
    }
    // A long game from the latest start year reaches 2100, which has no 29 February.
    Kalender_Set_Startjahr(2050);
    EXPECT_EQ(Kalender_Datum_Zu_Tag(29, 2, 2100), -1);
    Kalender_Set_Startjahr(2009);
    // Dates that do not exist; the start year out of its range.
    EXPECT_EQ(Kalender_Datum_Zu_Tag(31, 4, 2010), -1);
    EXPECT_EQ(Kalender_Datum_Zu_Tag(29, 2, 2011), -1);
    EXPECT_EQ(Kalender_Datum_Zu_Tag(1, 13, 2010), -1);
    EXPECT_EQ(Kalender_Set_Startjahr(1999), 2009);
    EXPECT_EQ(Kalender_Set_Startjahr(2051), 2009);
    EXPECT_EQ(Kalender_Set_Startjahr(2050), 2050);
    Kalender_Set_Startjahr(2009);
    // The records are used in turn: the one before the last stays valid.
    const Datum* a = Kalender_Tag_Zu_Datum(10, 0);
    const Datum* b = Kalender_Tag_Zu_Datum(20, 0);
    EXPECT_EQ(a->tag, 13);
    EXPECT_EQ(b->tag, 23);
    EXPECT_STREQ(Kalender_Wochentag_Text(-2), "Freitag");
    EXPECT_STREQ(Kalender_Datum_Text(1, 0), "4.Juli 2009");
}

TEST(Kalender_Texte_Test, TemplatesBeginningWithAHashShapeTheTexts)
{
    Kalender_Texte texte(true);
    Ablauf_Schleife_Zuruecksetzen();
    Kalender_Init(nullptr);
    EXPECT_STREQ(Kalender_Datum_Text(1, 1), "Samstag, 4. Juli 2009");
    EXPECT_STREQ(Kalender_Datum_Text_Kurz(1, 1), "Samstag, 4.7.2009");
    EXPECT_STREQ(Kalender_Datum_Text(183, 0), "2. Januar 2010");
    EXPECT_STREQ(Kalender_Datum_Text_Kurz(183, 0), "2.1.2010");
    Ablauf_Schleife_Zuruecksetzen();
}

TEST_F(Kalender_Test, TodayKeepsItsStoredDateAndOnlyRemakesItsTexts)
{
    Datum* heute = Kalender_Tag_Zu_Datum(-1, 1);
    EXPECT_EQ(heute->tag_nummer, 0);
    // A stored date is kept as it is: only its texts are made anew.
    Datum eigen = *Kalender_Tag_Zu_Datum(5, 0);
    eigen.tag = 17;
    Kalender_Init(&eigen);
    const Datum* d = Kalender_Tag_Zu_Datum(5, 1);
    EXPECT_EQ(d->tag, 17);
    EXPECT_STREQ(d->text_kurz, "Mittwoch, 17.7.2009");
    EXPECT_EQ(Kalender_Get_Tag(), 5);
}

// ---- the save block --------------------------------------------------------------------------

struct Datei {
    fs::path pfad;
    Datei()
    {
        static int n = 0;
        pfad = fs::temp_directory_path() / ("tessarol_kalender_" + std::to_string(::getpid()) + "_" + std::to_string(n++));
        IO_Exit_Hook_Setzen([](int) {});
    }
    ~Datei()
    {
        IO_Exit_Hook_Setzen(nullptr);
        fs::remove(pfad);
    }
    bool schreiben()
    {
        FILE* f = IO_Open_Write(pfad.c_str());
        if (!f) return false;
        const int ok = Kalender_Speichern(f);
        IO_Close(f);
        return ok == 1;
    }
    int lesen()
    {
        FILE* f = IO_Open_Read(pfad.c_str());
        if (!f) return -1;
        const int ok = Kalender_Laden(f);
        IO_Close(f);
        return ok;
    }
    std::string bytes() const
    {
        std::ifstream in(pfad, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    void setzen(const std::string& b) const { std::ofstream(pfad, std::ios::binary) << b; }
};

// A calendar with something in every part of the block: a season change behind it,
// slots on days, a pending save, a turn order and a running turn.
void kalender_fuellen()
{
    for (int i = 0; i < 370; ++i) Kalender_Neuer_Tag();
    for (int i = 0; i < 3; ++i) Kalender_Neue_Id();
    Kalender_Setze_Spieltag(7, 1, 4);
    Kalender_Setze_Spieltag(40, 2, -1);
    Kalender_Aktion(Ablauf_Aktion::Speichern, 3);
    Kalender_Set_Runmodus(RM_ERGEBNISSE);
    uhr += 12345;
}

TEST_F(Kalender_Test, TheSaveBlockComesBackAsItWasAndKeepsTheElapsedTurnTime)
{
    kalender_fuellen();
    ASSERT_EQ(Kalender_Get_Saison(), 1);
    Datei a, b;
    ASSERT_TRUE(a.schreiben());
    const std::string vorher = a.bytes();
    ASSERT_GT(vorher.size(), 11860u + 7 + 4 + 4 + 12 + 12);

    // Another calendar in between; later on the clock, the load brings everything back
    // and the turn has run as long as when it was saved.
    Kalender_Init(nullptr);
    uhr += 50000;
    ASSERT_EQ(a.lesen(), 1);
    EXPECT_EQ(Kalender_Get_Tag(), 370);
    EXPECT_EQ(Kalender_Get_Saisonstart(), 365);
    EXPECT_EQ(Kalender_Get_Daten()->saisonstart_wochentag, 6);
    EXPECT_EQ(Kalender_Get_Tag_Besitzer(7), 4);
    EXPECT_EQ(Kalender_Slot_Am_Tag(40, 2), 1u);
    ASSERT_TRUE(b.schreiben());
    EXPECT_EQ(b.bytes(), vorher);
}

TEST_F(Kalender_Test, ADamagedBlockIsRefusedAndTheRunningCalendarStays)
{
    kalender_fuellen();
    Datei a;
    ASSERT_TRUE(a.schreiben());
    const std::string gut = a.bytes();
    const auto int32_bei = [](std::string s, size_t pos, int32_t v) {
        s.replace(pos, 4, reinterpret_cast<const char*>(&v), 4);
        return s;
    };
    const auto byte_bei = [](std::string s, size_t pos, uint8_t v) {
        s[pos] = static_cast<char>(v);
        return s;
    };
    const struct {
        const char* was;
        std::string bytes;
    } faelle[] = {
        {"day of month", int32_bei(gut, 12 + 4, 31)},
        {"weekday", int32_bei(gut, 12 + 8, 3)},
        {"season start after today", int32_bei(gut, 0, 371)},
        {"season longer than 366 days", int32_bei(gut, 0, 0)},
        {"slot counter past the day table", int32_bei(gut, 144, 225)},
        {"day owner", int32_bei(gut, 10396 + 4 * 9, -5)},
        {"pending load slot", byte_bei(gut, 11860, 11)},
        {"run state", int32_bei(gut, 11867, 99)},
        {"run state of a new game", int32_bei(gut, 11867, 20)},
        {"round-open flag", int32_bei(gut, 11871, 2)},
        {"February", byte_bei(gut, 11875 + 1, 30)},
        {"turn index past the order", int32_bei(int32_bei(gut, 11891, 2), 11887, 3)},
        {"turn order longer than 1000", int32_bei(gut, 11891, 1001)},
        {"packed turn order cut short", gut.substr(0, gut.size() - 3)},
        {"block cut short", gut.substr(0, 5000)},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.was);
        Kalender_Init(nullptr);
        Kalender_Set_Tag(12);
        a.setzen(f.bytes);
        EXPECT_EQ(a.lesen(), 0);
        EXPECT_EQ(Kalender_Get_Tag(), 12);
        EXPECT_EQ(Kalender_Get_Saison(), 0);
    }
    a.setzen(gut);
    EXPECT_EQ(a.lesen(), 1);
    EXPECT_EQ(Kalender_Get_Tag(), 370);
}

TEST_F(Kalender_Test, ARunStateTheLoadRefusesIsNotWrittenEither)
{
    // A new game before its start screen: nothing a load could go on with.
    ASSERT_EQ(Kalender_Get_Runmodus(), RM_NEUES_SPIEL);
    Datei a;
    EXPECT_FALSE(a.schreiben());
    ASSERT_EQ(Kalender_Set_Runmodus(RM_ERGEBNISSE), 1);
    ASSERT_TRUE(a.schreiben());
    Kalender_Init(nullptr);
    EXPECT_EQ(a.lesen(), 1);
    EXPECT_EQ(Kalender_Get_Runmodus(), RM_ERGEBNISSE);
}

// ---- calendar slots --------------------------------------------------------------------------

std::vector<std::string> log_zeilen;

TEST_F(Kalender_Test, AFullCalendarRefusesANewSlotAndNoBitLandsOutsideTheDayTable)
{
    log_zeilen.clear();
    Msg_Log_Hook_Setzen([](int, const char* t) { log_zeilen.emplace_back(t); });
    for (int i = 0; i < KALENDER_SLOTS; ++i) ASSERT_EQ(Kalender_Neue_Id(), i);
    const size_t vorher = log_zeilen.size();
    EXPECT_EQ(Kalender_Neue_Id(), -1);
    EXPECT_EQ(Kalender_Neue_Id(), -1);
    ASSERT_GT(log_zeilen.size(), vorher);
    EXPECT_NE(log_zeilen[vorher].find("Kalender voll"), std::string::npos);
    Msg_Log_Hook_Setzen(nullptr);

    // The last slot marks its day; -1 and 224 are refused and leave the owners as they are.
    EXPECT_EQ(Kalender_Setze_Spieltag(10, 223, 7), 1);
    EXPECT_EQ(Kalender_Slot_Am_Tag(10, 223), 1u);
    EXPECT_EQ(Kalender_Get_Daten()->spieltage[6][10], static_cast<int32_t>(0x80000000u));
    EXPECT_EQ(Kalender_Setze_Spieltag(11, KALENDER_SLOTS, 3), 0);
    EXPECT_EQ(Kalender_Setze_Spieltag(11, -1, 3), 0);
    EXPECT_EQ(Kalender_Get_Tag_Besitzer(11), -1);
    EXPECT_EQ(Kalender_Get_Tag_Besitzer(10), 7);
    // Another family's competition in the same word is refused, one of no family is not.
    EXPECT_EQ(Kalender_Setze_Spieltag(10, 200, 8), 0);
    EXPECT_EQ(Kalender_Setze_Spieltag(10, 200, -1), 1);
    // The yearly reset frees every slot.
    Kalender_Re_Init();
    EXPECT_EQ(Kalender_Neue_Id(), 0);
    EXPECT_EQ(Kalender_Slot_Am_Tag(10, 223), 0u);
    EXPECT_EQ(Kalender_Get_Tag_Besitzer(10), -1);
}

} // namespace
