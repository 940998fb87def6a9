#include "match/spielfeld.h"

namespace {
// The pitch in the units of the zone record: 7 columns across, 11 rows from the own goal.
constexpr int BREITE = 680;
constexpr int LAENGE = 1050;
} // namespace

// Until the match engine shapes zones by tactics, a player runs in the band of his
// cell widened by one cell each way and acts inside his cell.
void Spielfeld_Spieler_Zone_Berechnen(int, int16_t* zone, int spalte, int zeile)
{
    if (!zone) return;
    if (spalte < 0) spalte = 0;
    if (spalte > 6) spalte = 6;
    if (zeile < 0) zeile = 0;
    if (zeile > 10) zeile = 10;
    const int zb = BREITE / 7, zl = LAENGE / 11;
    auto clamp = [](int v, int hi) { return static_cast<int16_t>(v < 0 ? 0 : (v > hi ? hi : v)); };
    zone[0] = clamp((spalte - 1) * zb, BREITE);
    zone[1] = clamp((zeile - 1) * zl, LAENGE);
    zone[2] = clamp((spalte + 2) * zb, BREITE);
    zone[3] = clamp((zeile + 2) * zl, LAENGE);
    zone[4] = clamp(spalte * zb, BREITE);
    zone[5] = clamp(zeile * zl, LAENGE);
    zone[6] = clamp((spalte + 1) * zb, BREITE);
    zone[7] = clamp((zeile + 1) * zl, LAENGE);
}

namespace {
int pause = 0;
int schnell = 0;
} // namespace

// The flags are kept for the match view; no match records frames yet, so there is no
// replay to start.
void Spielfeld_Set_Pause(int an) { pause = an ? 1 : 0; }
int Spielfeld_Get_Pause() { return pause; }
void Spielfeld_Set_Fast(int an) { schnell = an ? 1 : 0; }
int Spielfeld_Get_Fast() { return schnell; }
int Spielfeld_Wiederholung_Start(void*) { return 0; }
void Spielfeld_Wiederholung_Stopp(void*) {}

// No match is ever shown yet: nothing to list, draw or free, and the view stays off.
void Spielfeld_Anzeige_Liste_Leeren() {}
void Spielfeld_Anzeige_Zeichnen() {}
int Spielfeld_Ansicht_Ist_An() { return 0; }
void Spielfeld_Beenden() {}
// Players learn attributes only in matches of the engine; no counter runs yet.
void Spielfeld_Team_Trainingszaehler_Loeschen(int) {}
