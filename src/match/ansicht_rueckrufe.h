// What the match asks of the view above it: its resources, a pass over the shown
// matches, which match the main viewport shows, a client's replaced record, the live
// windows after a goal and the panels after a human manager's match. The view registers
// these operations with the game-state loop's first pass; what is not registered is not
// done, as in a run without a view (the quick simulation, the headless tools). What a
// match does on the pitch that the view makes heard or seen goes down in
// match/spielfeld_meldung.h instead, and the view plays it when it draws.
#pragma once

struct Spielfeld_Daten;
struct Spielfeld_Steuerung;
struct Spieltag_Ergebnis_Daten;

struct Ansicht_Rueckrufe {
    // The view's sprites and sounds; true when loaded.
    int (*resourcen_laden)() = nullptr;
    void (*resourcen_freigeben)() = nullptr;
    // Plays what the matches wrote down since the last pass (match/spielfeld_meldung.h).
    void (*meldungen_abspielen)() = nullptr;
    // Whether what the match reports now is heard: the view's one rule for its sounds.
    bool (*hoerbar)(const Spielfeld_Daten* d) = nullptr;
    // One pass of the view over the listed matches (1 to 4); true when it drew.
    int (*zeichnen)(Spielfeld_Daten** spiele, int anzahl, Spielfeld_Steuerung* steuerung) = nullptr;
    // The match of the main viewport, NULL when none.
    Spielfeld_Daten* (*haupt_spiel)() = nullptr;
    // A client fetched its match record anew: the viewports that showed the old one take it.
    void (*spiel_ersetzen)(Spielfeld_Daten* alt, Spielfeld_Daten* neu) = nullptr;
    // A goal: the live table and results windows show the new score.
    void (*livefenster_aktualisieren)() = nullptr;
    // The panels after the match of a human manager's team t against o: the result data
    // of the match, its round, index and leg, and whether o's manager sees them too.
    void (*ergebnis_ankuendigen)(const Spieltag_Ergebnis_Daten& e, int t, int o, int runde, int index, int durchgang,
                                 bool gegner_auch) = nullptr;
};
void Ansicht_Rueckrufe_Setzen(const Ansicht_Rueckrufe& rueckrufe);
// Whether a view registered: without one nothing is written down for it.
bool Ansicht_Angemeldet();
// Whether a sound the match reports now is heard; never without a view.
bool Ansicht_Hoerbar(const Spielfeld_Daten* d);

// The registered operations as the match's modules call them.
int Ansicht_Resourcen_Laden();
void Ansicht_Resourcen_Freigeben();
void Ansicht_Meldungen_Abspielen();
int Ansicht_Zeichnen(Spielfeld_Daten** spiele, int anzahl, Spielfeld_Steuerung* steuerung);
Spielfeld_Daten* Ansicht_Haupt_Spiel();
void Ansicht_Spiel_Ersetzen(Spielfeld_Daten* alt, Spielfeld_Daten* neu);
void Ansicht_Livefenster_Aktualisieren();
void Ansicht_Ergebnis_Ankuendigen(const Spieltag_Ergebnis_Daten& e, int t, int o, int runde, int index, int durchgang,
                                  bool gegner_auch);
