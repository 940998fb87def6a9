// What a shown match did that only its view makes heard or seen: the crowd's sounds and
// reactions, the effects of ball, keeper and whistle, and the ticker's text. The engine
// writes them down in the order they happen; the view plays them at the start of its
// next pass, before it draws, so a match runs the same with a view or without one (the
// quick simulation, the headless season, a client's copy) and never waits on a sound.
// The sounds come only from the frame after the view has drawn (`sound_erlaubt`), and
// nothing is written down while no view has registered with the match.
#pragma once
#include <cstdint>
#include <span>
#include <string>

struct Spielfeld_Daten;

enum class Spielfeld_Meldung_Art : uint8_t {
    ZUSCHAUER, // a crowd sound: a = situation, b = held, c = volume, d = level, e = variant
    EFFEKT,    // an effect sound: a = index, b = x, c = the middle's x
    REAKTION,  // the crowd's pair of sounds: a = kind, b = level
    TICKER,    // the ticker's text of the match with key `spiel`, from frame `frame` on
};

// A crowd sound's variant that the view draws from 1..3 when it plays the sound: it only
// colours what is heard, so it comes from the plain generator, at the sound's turn.
constexpr int SPIELFELD_VARIANTE_1_BIS_3 = -2;

struct Spielfeld_Meldung {
    Spielfeld_Meldung_Art art = Spielfeld_Meldung_Art::ZUSCHAUER;
    int a = 0, b = 0, c = 0, d = 0, e = 0;
    int32_t spiel = 0;
    int32_t frame = 0;
    std::string text;
};

void Spielfeld_Meldung_Zuschauer(int situation, int halten, int lautstaerke, int stufe, int variante);
void Spielfeld_Meldung_Effekt(int index, int x, int mitte_x);
void Spielfeld_Meldung_Reaktion(int art, int stufe);
// A later text for the same match takes the place of one not yet shown.
void Spielfeld_Meldung_Ticker(const Spielfeld_Daten* d, const char* text);

// What was written down since the view last took it, oldest first.
std::span<const Spielfeld_Meldung> Spielfeld_Meldungen();
void Spielfeld_Meldungen_Leeren();
