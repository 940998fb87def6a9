// The spectators of a viewport: seat by seat in the stands of the match's stadium, as
// many as each stand's attendance fills, drawn every frame in club colours and
// cheering with the crowd's mood.
#pragma once
#include <cstddef>
#include <cstdint>

struct Spielansicht_Daten;
struct Spielfeld_Daten;

// All seats of all zones in the large stands; no stadium has more.
constexpr int ZUSCHAUER_PLAETZE = 934;

// One seat.
struct Spielansicht_Zuschauer {
    uint8_t art;        // 0 empty seat, 1 ordinary stand, 2 large stand
    uint8_t phase;
    uint8_t satz;       // spectator animation set 0..14
    uint8_t sektor;     // facing sector of his zone
    int32_t wechsel;    // match time of the last phase change
    int32_t intervall;  // ms between phases
    int32_t spaeter;    // match time of a later look (kept, not read)
    int32_t x, y;       // full-scale pitch-picture pixels
    uint8_t palette;    // palette of the viewport
    uint8_t seite;      // 0 home, 1 away
    uint8_t animieren;  // cheers
};

// The stand type of a stand byte of the match (-1 no stand, 0..4 the models); bytes
// beyond -1..6 count as the nearest of them.
int Spielansicht_Tribuenen_Typ(int b);

// Places the spectators of the viewport's stands anew (the stand types must be set).
void Spielansicht_Zuschauer_Setzen(Spielansicht_Daten* v);
// Draws the viewport's spectators and moves them on; nothing while their animation
// sets are not loaded.
void Spielansicht_Zuschauer_Zeichnen(Spielansicht_Daten* v);
// The spectator's next phase by the match's crowd mood and time.
int Spielansicht_Zuschauer_Animieren(const Spielfeld_Daten* spiel, Spielansicht_Zuschauer* z);
// The 15 spectator animation sets of the stadium graphics file; 1 when all loaded (a
// set that fails leaves none loaded).
int Spielansicht_Zuschaueranimationen_Laden();
void Spielansicht_Zuschaueranimationen_Freigeben();
// Phases of set s, 0 when not loaded.
int Spielansicht_Zuschauer_Phasen(int satz);
// The same from bytes in memory (an entry's data of the given size); for the tests.
int Spielansicht_Zuschauersatz_Aus_Speicher(int satz, const uint8_t* daten, size_t groesse);
// a + a draw of the plain generator mod (b - a + 1).
int Spielansicht_Zufall(int a, int b);
