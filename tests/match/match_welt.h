// The shipped game world for the engine's tests: clubs, players and line-ups read from
// data/config, the match store and the match module started; the tests put the
// matches they play into the store.
#pragma once
#include "club/cfg_welt.h"
#include "club/aufstellung.h"
#include "club/global.h"
#include "club/teamaufbau.h"
#include "club/teamdaten.h"
#include "match/ki_abwehr_test.h"
#include "match/ansicht_rueckrufe.h"
#include "match/ki_angriff_test.h"
#include "match/spielfeld.h"
#include "matchview/spielansicht.h"
#include "platform/sortmisch.h"
#include "season/spiele.h"

#include <cstdlib>
#include <cstring>
#include <string>


struct Match_Welt : Cfg_Welt {
    void SetUp() override
    {
        Cfg_Welt::SetUp();
        for (const char* n : {"1_global.cfg", "1_team.cfg", "1_spieler.cfg"})
            home.config(n, datei_lesen(std::string(TESSAROL_SOURCE_DIR "/data/config/") + n));
        Global_Config_Lesen();
        // The line-ups draw from the random table: from its first number, the world is the
        // same whichever tests ran before.
        SortMisch_Set_Index(0, 0);
        ASSERT_TRUE(Team(0));
        bool anzahl_ok = false;
        ASSERT_TRUE(Spieler(0, -1, false, &anzahl_ok));
        Team_Nach_Spieler(0);
        // Every club gets its formations and line-up as at the start of a season.
        for (int t = 0; t < Team_Globale.anzahl_vereinsteams; ++t)
            if (t != Team_Globale.transfermarkt_team) Team_Init_Computerteam(t);
        Team_Alle_Aufstellungen_Bauen();
        Spiele_Init();
        Spielfeld_Init();
        // The match runs beside its view, as in the game.
        Spielansicht_Anmelden();
    }
    void TearDown() override
    {
        Spielfeld_Beenden();
        Ansicht_Rueckrufe_Setzen({});
        Spiele_Free();
        Cfg_Welt::TearDown();
    }
    // A stored match between two clubs in a schedule of its own; its lock handle.
    static int spiel(int heim, int gast, int wettbewerb = 50)
    {
        const int plan = Spiele_Spielplan_Anlegen(1, 2, 1, 1, wettbewerb, 1);
        const int handle = Spiele_Lock_Index(plan, 0);
        Spiele_Set_Teams(handle, heim, gast);
        Spiele_Set_Zuschauer(handle, 20000);
        if (Spiele_Datensatz* s = Spiele_Get_Spiel(handle, 1)) {
            s->temperatur = 15;
            s->niederschlag = 40;
        }
        return handle;
    }
    // The same match set up live on the pitch with its event memory; nullptr if the
    // engine refused it.
    static Spielfeld_Daten* live_spiel(int heim, int gast, int& handle)
    {
        handle = spiel(heim, gast);
        Spiele_Ereignis_Speicher_Anlegen(handle);
        if (!Spielfeld_Erzeugen(handle, 0, 0, 20000, heim, 1)) return nullptr;
        return Spielfeld_Suchen(handle);
    }
    static Spiele_Datensatz& gespeichert(int handle) { return *Spiele_Get_Spiel(handle, 1); }
    // Both sides' substitution queues and the pending command's copies, emptied.
    static void wechsel_leeren(Spielfeld_Daten* d)
    {
        std::memset(d->einwechseln, 0xFF, sizeof d->einwechseln);
        std::memset(d->auswechseln, 0xFF, sizeof d->auswechseln);
        std::memset(d->befehl_neu.einwechseln, 0xFF, sizeof d->befehl_neu.einwechseln);
        std::memset(d->befehl_neu.auswechseln, 0xFF, sizeof d->befehl_neu.auswechseln);
    }
    // The first bench player of the side after entry nach who does not keep goal; -1 none.
    static int bankspieler(const Spielfeld_Daten* d, int seite, int nach = -1)
    {
        for (int k = seite * SPIELFELD_SEITE; k < (seite + 1) * SPIELFELD_SEITE; ++k)
            if (k > nach && d->spieler[k].status == SF_STATUS_BANK && !d->objekt[k].torwart) return k;
        return -1;
    }
};

// While one lives, field players without the ball stand instead of deciding: for tests of
// the clock, the set pieces and the officials that place players and need them to stay.
struct Feld_Ruhe {
    Feld_Ruhe()
    {
        KI_Abwehr_Ruhe_Hook_Setzen(1);
        KI_Angriff_Ruhe_Hook_Setzen(1);
    }
    ~Feld_Ruhe()
    {
        KI_Abwehr_Ruhe_Hook_Setzen(0);
        KI_Angriff_Ruhe_Hook_Setzen(0);
    }
    Feld_Ruhe(const Feld_Ruhe&) = delete;
    Feld_Ruhe& operator=(const Feld_Ruhe&) = delete;
};

// A live match between the shipped clubs 1 and 2, set up through its kick-off.
struct Live_Spiel : Match_Welt {
    static constexpr int HEIM = 1, GAST = 2;
    Spielfeld_Daten* d = nullptr;
    int handle = -1;

    void SetUp() override
    {
        Match_Welt::SetUp();
        d = live_spiel(HEIM, GAST, handle);
        ASSERT_NE(d, nullptr);
    }
};

// The world read with the random table's seed fixed at 4711, the seed the caller had put
// back afterwards; tabelle_vorher also fills the table from it before the world is read.
struct Match_Welt_Saat : Match_Welt {
    bool tabelle_vorher = false;
    std::string seed_vorher;
    bool seed_gesetzt = false;

    void SetUp() override
    {
        if (const char* s = std::getenv("TESSAROL_SEED")) {
            seed_vorher = s;
            seed_gesetzt = true;
        }
        ::setenv("TESSAROL_SEED", "4711", 1);
        // (Refilling keeps the cursor; Match_Welt puts it on the first number.)
        if (tabelle_vorher) SortMisch_Init();
        Match_Welt::SetUp();
    }
    void TearDown() override
    {
        Match_Welt::TearDown();
        if (seed_gesetzt)
            ::setenv("TESSAROL_SEED", seed_vorher.c_str(), 1);
        else
            ::unsetenv("TESSAROL_SEED");
        SortMisch_Init();
    }
};
