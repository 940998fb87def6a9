// The data editor: what a typed value becomes in the record, the steppers of strength,
// maximum and position, Tab through the fields and the squad, the club list's orders,
// and the league exchange of two held clubs with its refusals.
#include "screen_welt.h"
#include "spalten.h"

#include "club/club.h"
#include "club/team.h"
#include "club/teamspieler.h"
#include "menu/meldung.h"
#include "menu/menue_icon.h"
#include "screens/editor.h"
#include "screens/editor_test.h"
#include "season/wettbewerb.h"

#include <cstring>
#include <string>
#include <vector>

namespace screen_test {
namespace {

struct Editor : Screen_Welt {
    int p = -1;
    void SetUp() override
    {
        Screen_Welt::SetUp();
        p = spieler(1, 3);
        Editor_Screen_Eingabe_Zuruecksetzen();
        Editor_Screen_Weiter_Flag_Setzen(false);
    }
    void TearDown() override
    {
        Editor_Screen_Eingabe_Zuruecksetzen();
        Screen_Welt::TearDown();
    }
    // Types the text into the field and takes it over.
    static void tippen(int feld, int wer, const char* text)
    {
        Editor_Screen_Feld_Starten(feld, wer, 400, 114, "", 25, 2, -1);
        std::snprintf(Editor_Screen_Eingabe.text, sizeof Editor_Screen_Eingabe.text, "%s", text);
        Editor_Screen_Eingabe_Uebernehmen();
    }
    // A click on the row's player at x (the hold strip or a field), as the row handler gets it.
    static void zeile_klicken(int zeile, int x, int event)
    {
        Screen_Icon* z = Editor_Screen_Spielerzeile(zeile);
        bewegen(x, z->y + 8);
        frame();
        Editor_Screen_Spielerzeile_Klick(z, event);
    }
    void staerke(int s, int max) const
    {
        Spieler_Wert(SP_HALBSTERN_MAX_STAERKE, p, 12, WRITE);
        Spieler_Wert(SP_HALBSTERN_STAERKE, p, s, WRITE);
        Spieler_Wert(SP_HALBSTERN_MAX_STAERKE, p, max, WRITE);
        ASSERT_EQ(Spieler_Wert(SP_HALBSTERN_STAERKE, p, 0, READ), s);
        ASSERT_EQ(Spieler_Wert(SP_HALBSTERN_MAX_STAERKE, p, 0, READ), max);
    }
};

TEST_F(Editor, TypedValuesAreClampedAsTheFieldsAllow)
{
    struct Fall {
        int feld;
        const char* text;
        int staerke, max;  // before, for the strength fields
        int code, erwartet;
    } faelle[] = {
        {EDITOR_FELD_EINSAETZE, "0", 6, 10, SP_REST_EINSAETZE, 1},
        {EDITOR_FELD_EINSAETZE, "200", 6, 10, SP_REST_EINSAETZE, 150},
        {EDITOR_FELD_EINSAETZE, "75", 6, 10, SP_REST_EINSAETZE, 75},
        {EDITOR_FELD_EINSAETZE, "x", 6, 10, SP_REST_EINSAETZE, 1},  // not a number: 0, clamped
        {EDITOR_FELD_NUMMER, "0", 6, 10, SP_RUECKENNUMMER_DATEI, 1},
        {EDITOR_FELD_NUMMER, "77", 6, 10, SP_RUECKENNUMMER_DATEI, 50},
        {EDITOR_FELD_NUMMER, "12", 6, 10, SP_RUECKENNUMMER_DATEI, 12},
        {EDITOR_FELD_STAERKE, "12", 6, 10, SP_HALBSTERN_STAERKE, 10},  // above the maximum: the maximum
        {EDITOR_FELD_STAERKE, "7", 6, 10, SP_HALBSTERN_STAERKE, 7},
        {EDITOR_FELD_MAXIMUM, "9", 6, 10, SP_HALBSTERN_MAX_STAERKE, 10},  // odd: the even value above
        {EDITOR_FELD_MAXIMUM, "4", 6, 10, SP_HALBSTERN_MAX_STAERKE, 6},   // below the strength: the strength
        {EDITOR_FELD_MAXIMUM, "4", 7, 10, SP_HALBSTERN_MAX_STAERKE, 8},   // ... rounded up to even
        {EDITOR_FELD_MAXIMUM, "13", 6, 10, SP_HALBSTERN_MAX_STAERKE, 12},
        {EDITOR_FELD_MAXIMUM, "1", 0, 10, SP_HALBSTERN_MAX_STAERKE, 2},
        {EDITOR_FELD_MAXIMUM, "8", 6, 10, SP_HALBSTERN_MAX_STAERKE, 8},
    };
    for (const Fall& f : faelle) {
        staerke(f.staerke, f.max);
        tippen(f.feld, p, f.text);
        EXPECT_EQ(Spieler_Wert(f.code, p, 0, READ), f.erwartet) << f.feld << " " << f.text;
    }
    // The field shows what was written.
    staerke(6, 10);
    tippen(EDITOR_FELD_STAERKE, p, "12");
    EXPECT_STREQ(Editor_Screen_Eingabe.text, "10");

    tippen(EDITOR_FELD_VORNAME, p, "m");
    EXPECT_STREQ(Spieler_String(SP_VORNAME, p, nullptr, READ), "M.");
    tippen(EDITOR_FELD_NACHNAME, p, "Kowalczyk");
    EXPECT_STREQ(Spieler_String(SP_NACHNAME, p, nullptr, READ), "Kowalczyk");
    tippen(EDITOR_FELD_VEREINSNAME, 2, "Eintracht Nebelhafen Nord 1904");
    EXPECT_STREQ(Team_String(TEAM_NAME_ZEIGER, 2, nullptr, READ), "Eintracht Nebelhafen No");  // 23 characters kept
    // The position stepper has no text to take over.
    const int art = Spieler_Wert(SP_ART, p, 0, READ);
    tippen(EDITOR_FELD_POSITION, p, "3");
    EXPECT_EQ(Spieler_Wert(SP_ART, p, 0, READ), art);
}

TEST_F(Editor, WhatTheFilesCouldNotGiveBackIsRefused)
{
    // The record keeps what it had.
    struct Fall {
        int feld;
        const char* text;
    } faelle[] = {
        {EDITOR_FELD_VEREINSNAME, ""},  {EDITOR_FELD_VEREINSNAME, "   "}, {EDITOR_FELD_VEREINSNAME, "O\"Neil"},
        {EDITOR_FELD_VEREINSNAME, "FC [Nord]"}, {EDITOR_FELD_VEREINSNAME, "FC;Nord"}, {EDITOR_FELD_NACHNAME, ""},
        {EDITOR_FELD_NACHNAME, "  "},   {EDITOR_FELD_NACHNAME, "1860"},  {EDITOR_FELD_NACHNAME, "O\"Neil"},
        {EDITOR_FELD_NACHNAME, "Ne[il]"}, {EDITOR_FELD_NACHNAME, "Ne;il"}, {EDITOR_FELD_VORNAME, "1"},
        {EDITOR_FELD_VORNAME, " "},     {EDITOR_FELD_VORNAME, ""},
    };
    Team_String(TEAM_NAME_ZEIGER, 2, "FSV Fennrode", WRITE);
    Team_String(TEAM_KURZNAME_ZEIGER, 2, "Fennrode", WRITE);
    Spieler_String(SP_NACHNAME, p, "Quellmaier", WRITE);
    Spieler_String(SP_VORNAME, p, "K.", WRITE);
    for (const Fall& f : faelle) {
        tippen(f.feld, f.feld == EDITOR_FELD_VEREINSNAME ? 2 : p, f.text);
        EXPECT_STREQ(Team_String(TEAM_NAME_ZEIGER, 2, nullptr, READ), "FSV Fennrode") << f.text;
        EXPECT_STREQ(Team_String(TEAM_KURZNAME_ZEIGER, 2, nullptr, READ), "Fennrode") << f.text;
        EXPECT_STREQ(Spieler_String(SP_NACHNAME, p, nullptr, READ), "Quellmaier") << f.text;
        EXPECT_STREQ(Spieler_String(SP_VORNAME, p, nullptr, READ), "K.") << f.text;
    }
}

TEST_F(Editor, ARenamedClubsShortNameFollowsItsNewName)
{
    // The lists, tables and save rows print the short name: a rename in the list reaches
    // them as well.
    struct Fall {
        const char *name, *kurz, *getippt, *erwartet;
    } faelle[] = {
        {"1. FC Brisksee 1911", "Brisksee", "1. FC Nordhafen 1911", "Nordhafen"},   // the word at its place
        {"Olympique Beauvaux", "Beauvaux", "Olympique Beau", "Beau"},
        {"1. FC Brisksee 1911", "Brisksee", "FC Neustadt 1911", "Neustadt"},       // a number there: the place word
        {"FSV Fennrode", "Fennrode", "Eintracht Kaltenbrunnen", "Kaltenbr."},      // too long: shortened
        {"FSV Fennrode", "Fennrode", "SC Orangenhausen", "Orangenh."},             // as a reader knows it
        {"Niederlande", "Niederl.", "Oranjeland United", "Oranjeland"},           // the whole name shortened
        {"FSV Fennrode", "Fenn", "FSV Fennrode", "Fenn"},                          // unchanged: kept
        {"FSV Fennrode", "Fenn", "1. 1860", "1. 1860"},                            // no word of letters
    };
    for (const Fall& f : faelle) {
        Team_String(TEAM_NAME_ZEIGER, 2, f.name, WRITE);
        Team_String(TEAM_KURZNAME_ZEIGER, 2, f.kurz, WRITE);
        tippen(EDITOR_FELD_VEREINSNAME, 2, f.getippt);
        EXPECT_STREQ(Team_String(TEAM_NAME_ZEIGER, 2, nullptr, READ), f.getippt);
        EXPECT_STREQ(Team_String(TEAM_KURZNAME_ZEIGER, 2, nullptr, READ), f.erwartet) << f.getippt;
    }
}

TEST_F(Editor, StrengthAndMaximumStepWithTheirWraps)
{
    struct Fall {
        bool maximum;
        int vor, staerke, max, neu_staerke, neu_max;
    } faelle[] = {
        {false, 1, 5, 10, 6, 10},  {false, 1, 10, 10, 0, 10},  // up at the maximum wraps to 0
        {false, 0, 5, 10, 4, 10},  {false, 0, 0, 10, 10, 10},  // down at 0 goes to the maximum
        {true, 1, 5, 8, 5, 10},    {true, 1, 5, 12, 5, 6},     // up from 12: the strength rounded up to even
        {true, 1, 6, 12, 6, 6},    {true, 0, 5, 10, 5, 8},
        {true, 0, 7, 8, 7, 12},                                // down would go below the strength: 12
    };
    for (const Fall& f : faelle) {
        staerke(f.staerke, f.max);
        if (f.maximum)
            Editor_Screen_Max_Sterne_Schritt(p, f.vor);
        else
            Editor_Screen_Sterne_Schritt(p, f.vor);
        EXPECT_EQ(Spieler_Wert(SP_HALBSTERN_STAERKE, p, 0, READ), f.neu_staerke) << f.maximum << f.vor << f.staerke;
        EXPECT_EQ(Spieler_Wert(SP_HALBSTERN_MAX_STAERKE, p, 0, READ), f.neu_max) << f.maximum << f.vor << f.max;
    }
}

TEST_F(Editor, PositionStepsRoundAndSwapsTheKeepersAttributes)
{
    Spieler_Wert(SP_ART, p, 3, WRITE);
    for (int a = 0; a < SPIELER_ATTRIBUT_ANZAHL; ++a) setze(p, a, 0);
    setze(p, 48, -1);
    Editor_Screen_Position_Schritt(p, 1);  // forward to keeper
    EXPECT_EQ(Spieler_Wert(SP_ART, p, 0, READ), 0);
    for (int a : {0, 17, 39}) EXPECT_EQ(zustand(p, a), -1) << a;
    for (int a : {47, 48, 52}) EXPECT_EQ(zustand(p, a), 0) << a;
    EXPECT_EQ(zustand(p, 40), 0) << "negative attributes stay";
    // Within 300 ms the stepper waits.
    Editor_Screen_Position_Schritt(p, 1);
    EXPECT_EQ(Spieler_Wert(SP_ART, p, 0, READ), 0);
    jetzt += 301;
    Editor_Screen_Position_Schritt(p, 1);  // keeper to defender
    EXPECT_EQ(Spieler_Wert(SP_ART, p, 0, READ), 1);
    for (int a : {0, 39}) EXPECT_EQ(zustand(p, a), 0) << a;
    for (int a : {47, 52}) EXPECT_EQ(zustand(p, a), -1) << a;
    jetzt += 301;
    Editor_Screen_Position_Schritt(p, 0);
    jetzt += 301;
    Editor_Screen_Position_Schritt(p, 0);  // back past the keeper to the forward
    EXPECT_EQ(Spieler_Wert(SP_ART, p, 0, READ), 3);
    EXPECT_EQ(zustand(p, 0), 0);
}

TEST_F(Editor, TabWalksTheFieldsAndTheSquadBySlot)
{
    Editor_Screen_Team_Zeigen(1);
    const int letzter = spieler(1, 19), erster = spieler(1, 0);
    // From the appearances of slot 19 to the shirt number of slot 0.
    Editor_Screen_Feld_Starten(EDITOR_FELD_EINSAETZE, letzter, 600, 437, "5", 3, 2, 6);
    Editor_Screen_Naechstes_Feld(0);
    EXPECT_EQ(Editor_Screen_Eingabe.feld, EDITOR_FELD_NUMMER);
    EXPECT_EQ(Editor_Screen_Eingabe.datensatz, erster);
    EXPECT_EQ(Editor_Screen_Eingabe.box_y, 114);
    EXPECT_TRUE(Editor_Screen_Weiter_Flag());
    // Again within 150 ms: nothing.
    Editor_Screen_Naechstes_Feld(0);
    EXPECT_EQ(Editor_Screen_Eingabe.feld, EDITOR_FELD_NUMMER);
    // Shift-Tab goes back to slot 19's appearances.
    jetzt += 151;
    Editor_Screen_Naechstes_Feld(1);
    EXPECT_EQ(Editor_Screen_Eingabe.feld, EDITOR_FELD_EINSAETZE);
    EXPECT_EQ(Editor_Screen_Eingabe.datensatz, letzter);
    EXPECT_EQ(Editor_Screen_Eingabe.box_y, 437);
    // Forward through one player's seven fields.
    const std::vector<int> folge = {EDITOR_FELD_NUMMER, EDITOR_FELD_POSITION, EDITOR_FELD_VORNAME, EDITOR_FELD_NACHNAME,
                                    EDITOR_FELD_STAERKE, EDITOR_FELD_MAXIMUM, EDITOR_FELD_EINSAETZE};
    for (int f : folge) {
        jetzt += 151;
        Editor_Screen_Naechstes_Feld(0);
        EXPECT_EQ(Editor_Screen_Eingabe.feld, f);
        EXPECT_EQ(Editor_Screen_Eingabe.datensatz, erster);
        EXPECT_EQ(Editor_Screen_Eingabe.aktiv, f == EDITOR_FELD_POSITION ? 0 : 1) << f;
        EXPECT_EQ(Editor_Screen_Sterne_Spieler(), f == EDITOR_FELD_STAERKE || f == EDITOR_FELD_MAXIMUM ? erster : -1);
    }
    EXPECT_STREQ(Editor_Screen_Eingabe.text, std::to_string(Spieler_Wert(SP_REST_EINSAETZE, erster, 0, READ)).c_str());
}

// A left click into a player row starts the field under the pointer with its box beside
// the column; Tab reaches the same field with the box at its own place. Where the surname
// and the strength columns meet, the surname takes the click.
TEST_F(Editor, AFieldStartsByItsColumnAndByTabWithItsBoxTextAndLength)
{
    Editor_Screen_Team_Zeigen(1);
    const int q = Editor_Screen_Zeile_Spieler(3);
    ASSERT_GE(q, 0);
    const int box_y = Editor_Screen_Spielerzeile(3)->y - 2;
    const std::string zahl[] = {std::to_string(Spieler_Wert(SP_RUECKENNUMMER_DATEI, q, 0, READ)),
                                std::to_string(Spieler_Wert(SP_HALBSTERN_STAERKE, q, 0, READ)),
                                std::to_string(Spieler_Wert(SP_HALBSTERN_MAX_STAERKE, q, 0, READ)),
                                std::to_string(Spieler_Wert(SP_REST_EINSAETZE, q, 0, READ))};
    Spieler_String(SP_VORNAME, q, "K.", WRITE);
    Spieler_String(SP_NACHNAME, q, "Quellmaier", WRITE);
    struct Fall {
        int x, feld, index, klick_x, tab_x, laenge;
        std::string text;
    };
    const Fall faelle[] = {
        {399, EDITOR_FELD_NUMMER, 0, 396, 396, 2, zahl[0]},
        {449, EDITOR_FELD_POSITION, 1, 432, 420, 0, Spielerzeile_Typ_Kurzname(q)},
        {460, EDITOR_FELD_VORNAME, 2, 449, 449, 1, "K"},
        {474, EDITOR_FELD_NACHNAME, 3, 467, 467, 24, "Quellmaier"},
        {558, EDITOR_FELD_NACHNAME, 3, 467, 467, 24, "Quellmaier"},
        {559, EDITOR_FELD_STAERKE, 4, 560, 557, 2, zahl[1]},
        {575, EDITOR_FELD_MAXIMUM, 5, 572, 572, 2, zahl[2]},
        {624, EDITOR_FELD_EINSAETZE, 6, 600, 600, 3, zahl[3]},
    };
    auto pruefen = [&](const Fall& f, int box_x) {
        const Editor_Screen_Eingabe_Struktur& e = Editor_Screen_Eingabe;
        EXPECT_EQ(e.feld, f.feld);
        EXPECT_EQ(e.datensatz, q);
        EXPECT_EQ(e.box_x, box_x);
        EXPECT_EQ(e.box_y, box_y);
        EXPECT_EQ(e.max_laenge, f.laenge);
        EXPECT_EQ(e.aktiv, f.laenge > 0 ? 1 : 0);
        EXPECT_EQ(e.text, f.text);
        EXPECT_EQ(Editor_Screen_Tab_Index(), f.index);
        const bool sterne = f.feld == EDITOR_FELD_STAERKE || f.feld == EDITOR_FELD_MAXIMUM;
        EXPECT_EQ(Editor_Screen_Sterne_Spieler(), sterne ? q : -1);
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.x);
        zeile_klicken(3, f.x, MENUE_EVENT_KLICK);
        pruefen(f, f.klick_x);
        // One field back and forward again: the same field, reached by Tab.
        jetzt += 151;
        Editor_Screen_Naechstes_Feld(1);
        jetzt += 151;
        Editor_Screen_Naechstes_Feld(0);
        pruefen(f, f.tab_x);
    }
    // Outside every field column a click starts nothing.
    zeile_klicken(3, 417, MENUE_EVENT_KLICK);
    EXPECT_EQ(Editor_Screen_Eingabe.feld, EDITOR_FELD_KEINS);
}

// The editor's questions speak for the editor: its title as the name, the stand-in
// picture and no club's crest, whatever manager the world holds.
TEST_F(Editor, TheQuitQuestionShowsNoManagerAndNoCrest)
{
    Editor_Screen_Beenden_Klick(nullptr, MENUE_EVENT_KLICK);
    ASSERT_TRUE(Menue_Screen_Icon_Ist_Vorhanden(712));
    int kopf = 0, wappen = 0;
    EXPECT_STREQ(Menue_Meldung_Manager(&kopf, &wappen), Editor_Screen_Text(31));
    EXPECT_EQ(kopf, -1);
    EXPECT_EQ(wappen, -1);
    Menue_Screen_Icon_Liste_Loeschen(Menue_Screen_Icon_Aus_Nummer(715));
}

TEST_F(Editor, ClubOrdersByNameBothWaysAndByNationLeagueAndName)
{
    // Clubs 1 and 2 besides the market, with a third made up of a larger world.
    Team_Freigeben(1);
    ASSERT_EQ(Team_Arrays_Anlegen(6, 6, 0), 1);
    Team_Globale.transfermarkt_team = 0;
    Team_Globale.aktives_team = -1;
    struct Verein {
        const char* name;
        int nation, liga;
    } vereine[] = {{"Zeta", -1, -1}, {"Nordland", -1, -1}, {"Bergheim", 2, 4}, {"Auental", 2, 7}, {"Culm", 1, 3}};
    for (int t = 1; t <= 5; ++t) {
        Team_String(TEAM_NAME_ZEIGER, t, vereine[t - 1].name, WRITE);
        Team_Wert(TEAM_NATION, t, vereine[t - 1].nation, WRITE);
        Team_Wert(TEAM_LIGA, t, vereine[t - 1].liga, WRITE);
    }
    Editor_Screen_Oeffnen();
    auto namen = [] {
        int n = 0;
        const int* l = Editor_Screen_Teamliste(&n);
        std::string s;
        for (int i = 0; i < n; ++i) s += std::string(Team_String(TEAM_NAME_ZEIGER, l[i], nullptr, READ)) + ",";
        return s;
    };
    EXPECT_EQ(namen(), "Auental,Bergheim,Culm,Nordland,Zeta,");
    EXPECT_EQ(Editor_Screen_Aktuelles_Team(), 4) << "the first row's club is shown";
    Editor_Screen_Teamliste_Sortieren(0, 1);
    EXPECT_EQ(namen(), "Zeta,Nordland,Culm,Bergheim,Auental,");
    // Nation names (Bergheim's and Auental's nation is Nordland, Culm's Zeta), then the
    // league, then the name; clubs without a nation first.
    Editor_Screen_Teamliste_Sortieren(0, 2);
    EXPECT_EQ(namen(), "Nordland,Zeta,Bergheim,Auental,Culm,");
    EXPECT_EQ(Editor_Screen_Zeile_Team(0), 2);
    Editor_Screen_Teamliste_Sortieren(2, 0);
    EXPECT_EQ(Editor_Screen_Zeile_Team(0), 5) << "shown from the offset";
    EXPECT_EQ(Editor_Screen_Zeile_Team(3), -1) << "rows past the list show nothing";
}

TEST_F(Editor, HeldPlayersExchangeSlotsInAClubAndPlacesBetweenClubs)
{
    Editor_Screen_Team_Zeigen(1);
    const int a = spieler(1, 2), b = spieler(1, 15);
    ASSERT_EQ(Editor_Screen_Zeile_Spieler(2), a);
    zeile_klicken(2, 390, MENUE_EVENT_RECHTSKLICK);
    EXPECT_EQ(Editor_Screen_Gehaltener_Spieler(), a);
    zeile_klicken(15, 390, MENUE_EVENT_KLICK);
    EXPECT_EQ(Spieler_Wert(SP_AUFSTELLUNGSPLATZ, a, 0, READ), 15);
    EXPECT_EQ(Spieler_Wert(SP_AUFSTELLUNGSPLATZ, b, 0, READ), 2);
    EXPECT_EQ(Editor_Screen_Zeile_Spieler(2), b) << "listed by slot again";
    EXPECT_EQ(Editor_Screen_Gehaltener_Spieler(), -1);

    // Held in club 1, exchanged with a player of club 2.
    const int c = spieler(2, 7);
    zeile_klicken(2, 390, MENUE_EVENT_KLICK);
    EXPECT_EQ(Editor_Screen_Gehaltener_Spieler(), b);
    Editor_Screen_Team_Zeigen(2);
    zeile_klicken(7, 390, MENUE_EVENT_KLICK);
    EXPECT_EQ(Spieler_Get_Team(b), 2);
    EXPECT_EQ(Spieler_Get_Team(c), 1);
    EXPECT_EQ(Spieler_Wert(SP_AUFSTELLUNGSPLATZ, b, 0, READ), 7) << "b takes c's slot";
    EXPECT_EQ(Spieler_Wert(SP_AUFSTELLUNGSPLATZ, c, 0, READ), 2);
    EXPECT_EQ(Editor_Screen_Zeile_Spieler(7), b);

    // Clicking the held player drops him; a click outside the strip drops him too.
    zeile_klicken(3, 390, MENUE_EVENT_KLICK);
    zeile_klicken(3, 390, MENUE_EVENT_KLICK);
    EXPECT_EQ(Editor_Screen_Gehaltener_Spieler(), -1);
    zeile_klicken(3, 390, MENUE_EVENT_KLICK);
    zeile_klicken(4, 640, MENUE_EVENT_RECHTSKLICK);
    EXPECT_EQ(Editor_Screen_Gehaltener_Spieler(), spieler(2, 3));
    zeile_klicken(4, 500, MENUE_EVENT_KLICK);
    EXPECT_EQ(Editor_Screen_Gehaltener_Spieler(), -1);
}

TEST_F(Editor, ThePoolListsSplitTheMarketByTheScoutedMark)
{
    // Forty market players of three nations, six of them scouted.
    const int n = 40;
    for (int q = 0; q < n; ++q) {
        Team_Spielerlisten[0][q] = q;
        Spieler_Fix_Array[q].art = static_cast<int8_t>(q % 4);
        Spieler_Wert(SP_NATION, q, 1 + q % 2, WRITE);
    }
    Team_Struktur_Array[0].spieleranzahl = n;
    int markt[MAX_TRANSFERMARKTSPIELER];
    ASSERT_EQ(Teamspieler_Ins_Array(0, markt, MAX_TRANSFERMARKTSPIELER, 0), n);
    for (int i = 0; i < 6; ++i) Spieler_Wert(SP_STATUS, markt[i], static_cast<int>(SP_STATUS_SCOUT), OR_FLAG);
    EXPECT_EQ(Editor_Screen_Spielerliste_Markt(0, 1), 6);
    for (int r = 0; r < 6; ++r) EXPECT_GE(Editor_Screen_Zeile_Spieler(r), 0) << r;
    EXPECT_EQ(Editor_Screen_Zeile_Spieler(6), -1) << "rows past the pool show nothing";
    EXPECT_EQ(Editor_Screen_Spielerliste_Markt(0, 0), n - 6);
    int anzahl = 0;
    const int* pool = Editor_Screen_Poolliste(&anzahl);
    for (int i = 1; i < anzahl; ++i) {
        const int na = Spieler_Wert(SP_NATION, pool[i - 1], 0, READ), nb = Spieler_Wert(SP_NATION, pool[i], 0, READ);
        EXPECT_TRUE(na < nb || (na == nb && Spieler_Wert(SP_ART, pool[i - 1], 0, READ) <= Spieler_Wert(SP_ART, pool[i], 0, READ)))
            << i;
    }
    // Shown from an offset: the list is kept.
    EXPECT_EQ(Editor_Screen_Spielerliste_Markt(5, 7), 0);
    EXPECT_EQ(Editor_Screen_Zeile_Spieler(0), pool[5]);
}

// Two leagues of three clubs, club 5 in none.
struct Editor_Ligen : Editor {
    void SetUp() override
    {
        Editor::SetUp();
        Team_Freigeben(1);
        ASSERT_EQ(Team_Arrays_Anlegen(8, 8, 0), 1);
        Team_Globale.transfermarkt_team = 0;
        ASSERT_NE(Wettbewerb_Anlegen(), nullptr);
        liga(0, 10, {1, 2, 3});
        liga(1, 11, {4, 6, 7});
        Team_Wert(TEAM_LIGA, 5, -1, WRITE);
    }
    void TearDown() override
    {
        Wettbewerb_Free();
        Editor::TearDown();
    }
    static void liga(int index, int id, std::vector<int> teams)
    {
        Wettbewerb_Struktur& w = Wettbewerb_Array[index];
        std::snprintf(w.name, sizeof w.name, "Liga %d", id);
        w.id = id;
        w.basisliga = 1;
        w.teams = static_cast<int>(teams.size());
        for (int16_t& t : w.slot_teams) t = -1;
        for (int16_t& t : w.teilnehmer) t = -1;
        for (size_t i = 0; i < teams.size(); ++i) {
            w.slot_teams[i] = w.teilnehmer[i] = static_cast<int16_t>(teams[i]);
            Team_Wert(TEAM_LIGA, teams[i], id, WRITE);
        }
        w.anzahl_teams = w.anzahl_teilnehmer = static_cast<int>(teams.size());
    }
    static std::vector<int> slots(int id)
    {
        const Wettbewerb_Struktur* w = Wettbewerb_Rec(id);
        std::vector<int> v;
        for (int i = 0; i < WETTBEWERB_MAX_TEAMS && w->slot_teams[i] != -1; ++i) v.push_back(w->slot_teams[i]);
        return v;
    }
    static std::vector<int> teilnehmer(int id)
    {
        const Wettbewerb_Struktur* w = Wettbewerb_Rec(id);
        return std::vector<int>(w->teilnehmer, w->teilnehmer + w->anzahl_teilnehmer);
    }
};

// The club list with the widest club and league names of the data: no text runs into the
// next column.
TEST_F(Editor_Ligen, TheClubListKeepsTheLongestNamesInTheirColumns)
{
    echte_texte();
    const std::string liga = breitester(daten_werte("1_wettbewerb.cfg", "NAME"), Util_Get_Font(15));
    ASSERT_GT(liga.size(), 10u);
    for (int i = 0; i < 2; ++i)
        std::snprintf(Wettbewerb_Array[i].name, sizeof Wettbewerb_Array[i].name, "%s", liga.c_str());
    const std::string verein = breitester(daten_werte("1_team.cfg", "NAME"), Util_Get_Font(9));
    for (int t = 1; t < 8; ++t) Team_String(TEAM_NAME, t, verein.c_str(), WRITE);
    Editor_Screen_Oeffnen();
    Spalten_Wache wache;
    frame();
    spalten_pruefen("Editor");
    bild_sichern("spalten_editor");
}

TEST_F(Editor_Ligen, TwoClubsExchangeTheirLeagues)
{
    EXPECT_TRUE(Editor_Screen_Ligen_Tauschen(1, 6));
    EXPECT_EQ(slots(10), (std::vector<int>{3, 2, 6}));  // the last takes the place, the newcomer at the end
    EXPECT_EQ(slots(11), (std::vector<int>{4, 1, 7}));  // 1 came first, then took 6's place as the last
    EXPECT_EQ(teilnehmer(10), (std::vector<int>{3, 2, 6}));
    EXPECT_EQ(teilnehmer(11), (std::vector<int>{4, 1, 7}));
    EXPECT_EQ(Team_Wert(TEAM_LIGA, 1, 0, READ), 11);
    EXPECT_EQ(Team_Wert(TEAM_LIGA, 6, 0, READ), 10);
    EXPECT_EQ(Wettbewerb_Von_Team(6, 1), 10);
}

TEST_F(Editor_Ligen, AClubWithoutALeagueOrTheSameClubIsRefused)
{
    const std::vector<int> a = slots(10), b = slots(11);
    EXPECT_FALSE(Editor_Screen_Ligen_Tauschen(2, 2));
    EXPECT_FALSE(Editor_Screen_Ligen_Tauschen(2, 5));  // 5 plays in no league: 2 would lose its own
    EXPECT_FALSE(Editor_Screen_Ligen_Tauschen(5, 2));
    EXPECT_EQ(slots(10), a);
    EXPECT_EQ(slots(11), b);
    EXPECT_EQ(Team_Wert(TEAM_LIGA, 2, 0, READ), 10);
    EXPECT_EQ(Team_Wert(TEAM_LIGA, 5, 0, READ), -1);
}

TEST_F(Editor_Ligen, AMoveOutOfAndIntoNothingTouchesOneSide)
{
    EXPECT_EQ(Team_Wettbewerb_Wechsel(5, -1, 10), 1);
    EXPECT_EQ(slots(10), (std::vector<int>{1, 2, 3, 5}));
    EXPECT_EQ(Team_Wert(TEAM_LIGA, 5, 0, READ), 10);
    EXPECT_EQ(Team_Wettbewerb_Wechsel(5, 10, -1), 1);
    EXPECT_EQ(slots(10), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Team_Wert(TEAM_LIGA, 5, 0, READ), -1);
    // A team not in the list: the removal fails, the append is made.
    EXPECT_EQ(Team_Wettbewerb_Wechsel(5, 11, 10), 0);
    EXPECT_EQ(slots(11), (std::vector<int>{4, 6, 7}));
    EXPECT_EQ(Team_Wettbewerb_Wechsel(1, -1, 10), 0) << "already there";
    EXPECT_EQ(slots(10), (std::vector<int>{1, 2, 3, 5}));
}

} // namespace
} // namespace screen_test
