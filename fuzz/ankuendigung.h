// The world of the announcement queue's targets: the small world's clubs and players, the
// competitions read, the calendar and the news options. Built in the first run and kept;
// every run finds the queue empty, no page open and the records as they were built (a run
// only reads them, but what it wrote is put back all the same), and the queue runs as the game runs
// it, one step after another with the clock moving on.
#pragma once
#include "ziel.h"
#include "welt.h"
#include "wettbewerbe.h"

#include "match/spieltag.h"
#include "matchview/spielankuendigung.h"
#include "matchview/spielankuendigung_seite.h"
#include "matchview/spielankuendigung_test.h"
#include "menu/menue_icon.h"
#include "platform/io.h"
#include "platform/io_test.h"
#include "season/kalender.h"
#include "season/news.h"

#include <cstdlib>
#include <cstring>

inline void Fuzz_Ankuendigung_Abbauen()
{
    Menue_Alles_Loeschen();
    Spielankuendigung_Zuruecksetzen();
    Kalender_Free();
    News_Optionen_Vorgabe();
    Fuzz_Wettbewerbe_Ab();
    Fuzz_Welt_Abbauen();
}

// The records a run might touch, raw.
struct Fuzz_Ankuendigung_Welt {
    Fuzz_Bytes teams, spieler, wettbewerbe;
    Team_Globale_Struct globale{};
    int runmodus = 0;

    template <class T> static void nehmen(Fuzz_Bytes& b, const T* p, size_t n)
    {
        const auto* x = reinterpret_cast<const uint8_t*>(p);
        b.assign(x, x + n * sizeof(T));
    }
    template <class T> static void zurueck(const Fuzz_Bytes& b, T* p)
    {
        if (std::memcmp(p, b.data(), b.size()) != 0) std::memcpy(p, b.data(), b.size());
    }
    void machen()
    {
        Fuzz_Bytes a, c;
        nehmen(teams, Team_Struktur_Array, FUZZ_TEAMS);
        nehmen(a, Team_Fix_Array, FUZZ_TEAMS);
        nehmen(c, Team_Own_Array, FUZZ_TEAMS);
        teams.insert(teams.end(), a.begin(), a.end());
        teams.insert(teams.end(), c.begin(), c.end());
        nehmen(spieler, Spieler_Struktur_Array, static_cast<size_t>(Spieler_Anzahl));
        nehmen(a, Spieler_Fix_Array, static_cast<size_t>(Spieler_Anzahl));
        spieler.insert(spieler.end(), a.begin(), a.end());
        nehmen(wettbewerbe, Wettbewerb_Array, WETTBEWERB_ANZAHL);
        globale = Team_Globale;
        runmodus = Kalender_Get_Runmodus();
    }
    void zuruecklegen() const
    {
        const size_t s = sizeof(Team_Struktur) * FUZZ_TEAMS, f = sizeof(Team_Fix) * FUZZ_TEAMS;
        if (std::memcmp(Team_Struktur_Array, teams.data(), s) != 0) std::memcpy(Team_Struktur_Array, teams.data(), s);
        if (std::memcmp(Team_Fix_Array, teams.data() + s, f) != 0) std::memcpy(Team_Fix_Array, teams.data() + s, f);
        if (std::memcmp(Team_Own_Array, teams.data() + s + f, teams.size() - s - f) != 0)
            std::memcpy(Team_Own_Array, teams.data() + s + f, teams.size() - s - f);
        const size_t p = sizeof(Spieler_Struktur) * static_cast<size_t>(Spieler_Anzahl);
        if (std::memcmp(Spieler_Struktur_Array, spieler.data(), p) != 0) std::memcpy(Spieler_Struktur_Array, spieler.data(), p);
        if (std::memcmp(Spieler_Fix_Array, spieler.data() + p, spieler.size() - p) != 0)
            std::memcpy(Spieler_Fix_Array, spieler.data() + p, spieler.size() - p);
        zurueck(wettbewerbe, Wettbewerb_Array);
        Team_Globale = globale;
        Kalender_Set_Runmodus(runmodus);
    }
};

inline Fuzz_Ankuendigung_Welt& Fuzz_Ankuendigung_Gebaut()
{
    static Fuzz_Ankuendigung_Welt w;
    return w;
}

// The world ready for a run, the queue empty; false when it could not be built.
inline bool Fuzz_Ankuendigung_Auf()
{
    Fuzz_Ankuendigung_Welt& w = Fuzz_Ankuendigung_Gebaut();
    if (!Fuzz_Behalten_Von(&w)) {
        if (!Fuzz_Welt_Bauen()) return false;
        Fuzz_Wettbewerbe_Auf();
        Fuzz_Wettbewerbe_Lesen();
        Kalender_Init(nullptr);
        w.machen();
        Fuzz_Behalten(&w, Fuzz_Ankuendigung_Abbauen);
    }
    News_Optionen_Vorgabe();
    Spielankuendigung_Zuruecksetzen();
    return true;
}

// A page of the table, the results or the winner closed as its click closes it.
inline void Fuzz_Ankuendigung_Seite_Klicken()
{
    Spielankuendigung_Seite_Schliessen(nullptr, 0);
    Spielankuendigung_Siegerseite_Schliessen(nullptr, MENUE_EVENT_KLICK);
}

// After a run: what it left (for a test comparing runs), then the records as built.
inline void Fuzz_Ankuendigung_Ab()
{
    if (Fuzz_Abdruck) {
        Fuzz_Ankuendigung_Welt jetzt;
        jetzt.machen();
        *Fuzz_Abdruck = Fuzz_Strom_Schreiben(Spielankuendigung_Speichern, false);
        for (const Fuzz_Bytes* b : {&jetzt.teams, &jetzt.spieler, &jetzt.wettbewerbe})
            Fuzz_Abdruck->insert(Fuzz_Abdruck->end(), b->begin(), b->end());
    }
    // A page the queue's last step opened waits for its click; what it put on the screen goes.
    Fuzz_Ankuendigung_Seite_Klicken();
    Menue_Alles_Loeschen();
    Spielankuendigung_Zuruecksetzen();
    News_Optionen_Vorgabe();
    if (Fuzz_Behalten_Von(&Fuzz_Ankuendigung_Gebaut())) Fuzz_Ankuendigung_Gebaut().zuruecklegen();
}

// The queue runs until it is empty, every step a little later than the last; a panel
// stays until its time runs out. A page a step opens puts the game into a state of its
// own, where the menus run instead of the queue until the page's click: the click comes
// before the next step, as the game takes the queue up again only after it.
inline void Fuzz_Ankuendigung_Ablaufen()
{
    const int runmodus = Kalender_Get_Runmodus();
    uint32_t jetzt = 1000;
    for (int schritt = 0; schritt < 64 && !Spielankuendigung_Buffer_Leer(); ++schritt) {
        Spielankuendigung_Ablauf(jetzt);
        Fuzz_Ankuendigung_Seite_Klicken();
        Kalender_Set_Runmodus(runmodus);
        jetzt += SPIELANKUENDIGUNG_LIMIT_MS / 4;
    }
    Spielankuendigung_Ablauf(jetzt + SPIELANKUENDIGUNG_LIMIT_MS);
}

// A queue of every kind: before the menus and the match, goals, statistics, money,
// results, the table, the winner and the newspaper.
inline void Fuzz_Ankuendigung_Fuellen()
{
    const int liga = Wettbewerb_Array[0].id;
    Spieltag_Ergebnis_Daten ergebnis{};
    ergebnis.team[0] = 1;
    ergebnis.team[1] = 2;
    ergebnis.tore[0] = 3;
    ergebnis.tore[1] = 1;
    ergebnis.wettbewerb = liga;
    ergebnis.zuschauer = 12000;
    int prioritaet = 1;
    for (int art : {ANKUENDIGUNG_VOR_MENUE, ANKUENDIGUNG_VOR_SPIEL, ANKUENDIGUNG_TORE, ANKUENDIGUNG_STATISTIK,
                    ANKUENDIGUNG_FINANZEN, ANKUENDIGUNG_ERGEBNISSE, ANKUENDIGUNG_TABELLE, ANKUENDIGUNG_SIEGER,
                    ANKUENDIGUNG_ZEITUNG}) {
        Spielankuendigung_Daten_Setzen(liga, 1, 2, 0, 0, 0, &ergebnis);
        Spielankuendigung_In_Buffer(art, prioritaet++);
    }
}
