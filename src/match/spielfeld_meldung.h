// What a shown match did that only its view makes heard or seen: the crowd's sounds and
// reactions, the effects of ball, keeper and whistle, and the ticker's text. The engine
// writes them down in the order they happen; the view plays them at the start of its
// next pass, before it draws, so a match runs the same with a view or without one (the
// quick simulation, the headless season, a client's copy) and never waits on a sound.
// The engine reports every sound as it happens; the view decides, by its own rule
// (`Ansicht_Hoerbar`), which of them are heard, and only those are written down; nothing
// is written down while no view has registered with the match.
//
// The kinds of sound are named here, once: the engine reports them by these names and
// the view's stadium sounds are laid out by them.
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <variant>

struct Spielfeld_Daten;

// The crowd's situations; a crowd set holds a few variants of each.
enum class Zuschauer_Situation : uint8_t {
    HINTERGRUND = 0, // the murmur of the stands, looping from the kick-off
    FANGESANG = 1,   // the fans of the leading side sing, looping
    KLATSCHEN = 2,   // applause for a good pass
    PFIFFE = 3,      // whistles at a foul
    FOUL = 4,        // the outcry when the referee whistles a foul
    VORBEI = 5,      // a groan at a miss
    JUBEL = 6,       // cheering, the goal roar among it
    RAUNEN = 7,      // a stir at a challenge, a shot or a long ball
    ZUGABE = 8,      // the fans call for more
};
constexpr int ZUSCHAUER_SITUATIONEN = 9;

// Which variant of a situation is heard: any of them, or one of the variants 1 to 3 (an
// empty one of those counts as any). It only colours what is heard, so the view draws it
// from the plain generator, at the sound's turn.
enum class Zuschauer_Variante : uint8_t { BELIEBIG, EINE_VON_1_BIS_3 };

// The crowd's pairs of sounds, each a reaction and the applause or whistles after it.
enum class Zuschauer_Reaktion : uint8_t {
    BEIFALL = 0,        // a stir, then applause
    UNMUT = 1,          // a groan, then whistles
    VORBEI_BEIFALL = 2, // a miss, then applause
    VORBEI_PFIFFE = 3,  // a miss, then whistles
    TOR = 4,            // the goal roar, then applause
};

// The effect sounds of the pitch and the bar, by the stadium sound file's first samples.
enum class Spielfeld_Effekt : uint8_t {
    SCHUSS_1 = 0, // a kick, the hardest; SCHUSS_2 to SCHUSS_5 ever softer
    SCHUSS_2 = 1,
    SCHUSS_3 = 2,
    SCHUSS_4 = 3,
    SCHUSS_5 = 4,
    LATTE_1 = 5,
    LATTE_2 = 6,
    NETZ = 7,
    TORWART = 8,    // a keeper's parry
    PFIFF_KURZ = 9, // the run-up to a corner
    PFIFF_LANG = 10, // a set piece is taken
    ABPFIFF = 11,
    AUA = 12, // a fouled player
    BUTTON_KLICK = 13,
    BEAM = 14, // the scene's beam
    WECHSEL = 15,
    BUTTON = 16,
};

// The kick of a ball played at strength 0 (soft) to 4 (hardest).
constexpr Spielfeld_Effekt Spielfeld_Effekt_Schuss(int staerke)
{
    return static_cast<Spielfeld_Effekt>(static_cast<int>(Spielfeld_Effekt::SCHUSS_5) -
                                         (staerke < 0 ? 0 : staerke > 4 ? 4 : staerke));
}

// A crowd sound at level 0..4, held (looping, for the sounds that loop) or once.
struct Meldung_Zuschauer {
    Zuschauer_Situation situation = Zuschauer_Situation::HINTERGRUND;
    bool halten = false;
    int stufe = 0;
    Zuschauer_Variante variante = Zuschauer_Variante::BELIEBIG;
};
// An effect at x on the pitch, panned about the pitch's middle.
struct Meldung_Effekt {
    Spielfeld_Effekt effekt = Spielfeld_Effekt::SCHUSS_1;
    int x = 0;
};
// The crowd's pair of sounds at level 0..4.
struct Meldung_Reaktion {
    Zuschauer_Reaktion art = Zuschauer_Reaktion::BEIFALL;
    int stufe = 0;
};
// The ticker's text of the match with key `spiel`, from match time `frame` on.
struct Meldung_Ticker {
    int32_t spiel = 0;
    int32_t frame = 0;
    std::string text;
};
using Spielfeld_Meldung = std::variant<Meldung_Zuschauer, Meldung_Effekt, Meldung_Reaktion, Meldung_Ticker>;

// What match d reports; kept when the view hears it.
void Spielfeld_Meldung_Zuschauer(const Spielfeld_Daten* d, Zuschauer_Situation situation, bool halten, int stufe,
                                 Zuschauer_Variante variante = Zuschauer_Variante::BELIEBIG);
void Spielfeld_Meldung_Effekt(const Spielfeld_Daten* d, Spielfeld_Effekt effekt, int x);
void Spielfeld_Meldung_Reaktion(const Spielfeld_Daten* d, Zuschauer_Reaktion art, int stufe);
// A player brought down: the crowd whistles at level stufe and, one time in five, the
// fouled player at x cries out. The cry is drawn from the crowd's generator only when the
// whistles are heard, at their turn.
void Spielfeld_Meldung_Foul(const Spielfeld_Daten* d, int stufe, int x);
// A later text for the same match takes the place of one not yet shown.
void Spielfeld_Meldung_Ticker(const Spielfeld_Daten* d, const char* text);

// What was written down since the view last took it, oldest first.
std::span<const Spielfeld_Meldung> Spielfeld_Meldungen();
void Spielfeld_Meldungen_Leeren();
