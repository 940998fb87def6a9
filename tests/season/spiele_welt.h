// A small world for the match store: five clubs of sixteen players each (club 1 with a
// human manager, club 5 from another country), the transfer market, and competitions
// read from a competitions file: a league under the three-point rule with yellow-card
// bans, a two-round cup under the two-point rule (one family), an international
// competition and the friendly matches. The match store, the career statistics and the
// calendar are set up; the screen texts of the result suffixes and series are ours.
#pragma once
#include "club/manager.h"
#include "club/spieler.h"
#include "club/team.h"
#include "os/os_text.h"
#include "platform/io.h"
#include "platform/sortmisch.h"
#include "season/kalender.h"
#include "season/spiele.h"
#include "season/spiele_test.h"
#include "season/spieleintern.h"
#include "season/statistik.h"
#include "wettbewerb_welt.h"
#include "platform/io_test.h"

#include <fstream>
#include <iterator>
#include <string>

constexpr int LIGA = 50, POKAL = 51, FINALE = 52, EURO = 53, FREUNDE = 54;
constexpr int KADER = 16;
constexpr int VEREINE = 5;

inline const std::string SPIELE_WETTBEWERBE = Wettbewerb_Welt::crlf({
    "VERSION 201",
    "NEUER_WETTBEWERB", "IDENTIFIKATION LIGA", "NAME Liga", "TEAMS 4", "BASISLIGA JA", "LAND 1",
    "MODUS ENGLISCHE_TABELLE", "STARTTEILNEHMER 1,2,3,4", "ERSTE_GELBSPERRE 3", "INTERVALL_GELBSPERRE 2",
    "NEUER_WETTBEWERB", "IDENTIFIKATION POKAL", "NAME Pokal", "TEAMS 4", "MODUS KO_SYSTEM", "LAND 1",
    "NACHFOLGERUNDE FINALE", "STARTTEILNEHMER 1,2,3,4", "ERSTE_GELBSPERRE 2", "INTERVALL_GELBSPERRE 2",
    "NEUER_WETTBEWERB", "IDENTIFIKATION FINALE", "NAME Finale", "TEAMS 2", "MODUS KO_SYSTEM",
    "NEUER_WETTBEWERB", "IDENTIFIKATION EURO", "NAME Euro", "TEAMS 2", "MODUS KO_SYSTEM", "QUALI_LAND 2,1",
    "STARTTEILNEHMER 1,5",
    "NEUER_WETTBEWERB", "IDENTIFIKATION FREUNDE", "NAME Freundschaftsspiele", "TEAMS 2",
});

struct Spiele_Welt : Wettbewerb_Welt {
    void SetUp() override
    {
        Wettbewerb_Welt::SetUp();
        teams({1, 1, 1, 1, 2});
        ASSERT_EQ(lesen(SPIELE_WETTBEWERBE), 1);
        ASSERT_TRUE(boxen().empty()) << boxen().front();
        ASSERT_NE(Wettbewerb_Rec(FREUNDE), nullptr);
        Wettbewerb_Set_Freundschaftsspiele(FREUNDE);
        ASSERT_EQ(Spieler_Arrays_Anlegen(VEREINE * KADER + 10), 1);
        for (int t = 1; t <= VEREINE; ++t) {
            std::snprintf(Team_Fix_Array[t].name, sizeof Team_Fix_Array[t].name, "Verein %c", 'A' + t - 1);
            for (int i = 0; i < KADER; ++i) {
                const int p = spieler(t, i);
                Team_Spielerlisten[t][i] = p;
                Spieler_Fix_Array[p].art = static_cast<int8_t>(i == 0 ? 0 : 1 + i % 3);
                Spieler_Struktur_Array[p].staerke = static_cast<int16_t>(3000 + 500 * ((p * 7) % 11));
                Spieler_Struktur_Array[p].status = i < 11 ? SP_STATUS_STARTELF : i < 14 ? SP_STATUS_BANK : 0;
                Spieler_Struktur_Array[p].moral = 2;
            }
            Team_Struktur_Array[t].spieleranzahl = KADER;
        }
        void* m = W32_Memory_H_Alloc_Fill(MANAGER_STRUKTUR_GROESSE, nullptr, 0);
        Team_Zeiger(TEAM_MANAGER, 1, m, WRITE);
        Spiel_Schwierigkeit = 2;
        // The random table is filled at the start of a game, before any match.
        SortMisch_Zufall(0, 1);
        Kalender_Init(nullptr);
        Statistik_Init();
        texte_setzen();
        // The store again, now with the texts.
        Spiele_Init();
        ASSERT_TRUE(Spiele_Ist_Init());
    }
    void TearDown() override
    {
        Statistik_Free();
        Spiele_Free();
        Kalender_Free();
        for (int i : {129, 130, 131, 132, 133, 134, 135, 136, 137, 157, 158, 159, 160, 161})
            Screen_Texte[TEXT_REST_QUILLE][i] = nullptr;
        Spieler_Free();
        Spiel_Schwierigkeit = 2;
        Wettbewerb_Welt::TearDown();
    }

    static void texte_setzen()
    {
        const char* const serien[] = {"%d ohne Tor%s", "%d ohne Gegentor%s", "%d Siege%s", "%d Remis%s",
                                      "%d Niederlagen%s", "%d ohne Sieg%s", "%d ohne Niederlage%s"};
        for (int i = 0; i < 7; ++i) Screen_Texte[TEXT_REST_QUILLE][129 + i] = serien[i];
        Screen_Texte[TEXT_REST_QUILLE][136] = " daheim";
        Screen_Texte[TEXT_REST_QUILLE][137] = " auswärts";
        const char* const zusatz[] = {"n.V.", "i.E.", "gewertet", "", "(Prognose)"};
        for (int i = 0; i < 5; ++i) Screen_Texte[TEXT_REST_QUILLE][157 + i] = zusatz[i];
    }

    static int spieler(int team, int i) { return (team - 1) * KADER + i; }

    // A schedule for the competition, kept in its record as the competitions keep it.
    static int plan(int wettbewerb, int liga, int teams, int runden, int durchgaenge, int paare = -1)
    {
        const int id = Spiele_Spielplan_Anlegen(static_cast<int8_t>(liga), teams, runden, durchgaenge, wettbewerb,
                                                paare);
        EXPECT_GE(id, 0);
        Wettbewerb_Rec(wettbewerb)->spielplan_id = id;
        return id;
    }

    // Kick-off of a stored match between the two clubs: a handle with event slots.
    static int anpfiff(int wettbewerb, int runde, int index, int heim, int gast)
    {
        const int h = Spiele_Lock(wettbewerb, runde, 0, index);
        EXPECT_GT(h, 0);
        Spiele_Set_Teams(h, heim, gast);
        Spiele_Set_Anpfiff(h);
        Spiele_Ereignis_Speicher_Anlegen(h);
        return h;
    }

    // A finished match: its result and the long-term records, the handle released.
    static void ergebnis(int wettbewerb, int runde, int index, int heim, int gast, int tore_h, int tore_g)
    {
        const int h = anpfiff(wettbewerb, runde, index, heim, gast);
        Spiele_Set_Ergebnis(h, tore_h, tore_g, 0);
        Spiele_Set_Nachspiel_Statistik(h);
        Spiele_Unlock(h);
    }

    static std::string datei_bytes(const std::string& pfad)
    {
        std::ifstream in(pfad, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void datei_setzen(const std::string& pfad, const std::string& b)
    {
        std::ofstream(pfad, std::ios::binary) << b;
    }
    // A block written through the binary stream into the test's folder; its bytes.
    std::string speichern(int (*schreiben)(FILE*), const char* name = "block.bin")
    {
        const std::string pfad = (home.dir / name).string();
        FILE* f = IO_Open_Write(pfad.c_str());
        EXPECT_NE(f, nullptr);
        EXPECT_EQ(schreiben(f), 1);
        IO_Close(f);
        return datei_bytes(pfad);
    }
    // Reads the bytes back through the stream; the reader's result, 0 when the stream
    // found damage.
    int laden(const std::string& bytes, int (*lesen_fn)(FILE*))
    {
        const std::string pfad = (home.dir / "lesen.bin").string();
        datei_setzen(pfad, bytes);
        IO_Exit_Hook_Setzen([](int) {});
        FILE* f = IO_Open_Read(pfad.c_str());
        EXPECT_NE(f, nullptr);
        int ok = lesen_fn(f);
        if (IO_Get_Error()) ok = 0;
        IO_Close(f);
        IO_Exit_Hook_Setzen(nullptr);
        return ok;
    }
};
