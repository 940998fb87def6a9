// The course of a training camp, without its drawing: three bars (morale, recovery,
// strength) run through random plans shaped by the camp's values; while they run, the
// strength bar gives players half stars, raises their maximum or takes a weakness away,
// and a recovery bar low in danger injures them; when the camp ends, the heights of the
// morale and recovery bars give every player his morale and freshness.
//
// A camp keeps its own clock (ticks of LAGER_TICK_MS) and its own stream of draws, seeded
// by the season, the club and the season's camp number; its final effects draw from a
// stream seeded by the ticks it ran. So the same camp taken at the same tick always has
// the same result: the camp screen runs it for the manager, and the server runs it again
// to take a network client's camp only as that camp makes it.
#pragma once

#include <cstdint>

constexpr int LAGER_BALKEN_MAX = 360;
constexpr int LAGER_PLAN_EINTRAEGE = 10;
constexpr int LAGER_GEFAHR = 120; // the recovery bar at or below this: danger
constexpr int LAGER_KADER = 20;
constexpr int LAGER_TICK_MS = 101; // a camp's tick, on its own clock
// A camp that has not ended by itself after this many ticks is ended there.
constexpr int LAGER_TICKS_MAX = 200000;

enum Lager_Balken_Nr { LAGER_MORAL = 0, LAGER_ERHOLUNG = 1, LAGER_STAERKE = 2 };

// Bar states: waiting (the strength bar until another bar has held once), climbing,
// holding, sliding down to the next target, and the plan used up.
constexpr int LAGER_WARTET = -1;
constexpr int LAGER_STEIGT = 0;
constexpr int LAGER_SINKT = 3;
constexpr int LAGER_HAELT = 5;
constexpr int LAGER_FERTIG = 6;

struct Trainingslager_Balken {
    int32_t position; // 0..360
    int32_t phase; // the current entry of the plan
    int32_t eintraege; // planned targets + 1
    int32_t plan[LAGER_PLAN_EINTRAEGE][2]; // {target position, hold in ms}
    int32_t phase_zeit; // the camp's clock when the current hold began
    int32_t zustand;
};
static_assert(sizeof(Trainingslager_Balken) == 25 * 4);

// What a tick did to a player.
enum Lager_Meldung_Art { LAGER_HALBSTERN = 0, LAGER_MAXIMUM = 1, LAGER_SCHWAECHE_WEG = 2, LAGER_VERLETZT = 3 };
struct Trainingslager_Ereignis {
    int spieler;
    int art;
    int wert; // the weakness lost
};
// A tick's strength effects (one draw per squad player) and an injury.
constexpr int LAGER_EREIGNISSE_PRO_TICK = LAGER_KADER + 1;

struct Trainingslager_Lauf {
    int32_t team;
    int32_t lager; // 0..7
    int32_t nummer; // the season's camp: 0 the first, 1 the second
    Trainingslager_Balken balken[3];
    int32_t kader[LAGER_KADER]; // the squad in line-up order
    int32_t kader_anzahl;
    uint64_t zufall;
    int32_t ticks;
    int32_t letzter_anstieg; // clock of the strength bar's last rise in danger
    bool melden; // injuries make news (the server's run makes none)
};

// The camp of the season numbered `nummer` for the club: its squad taken, its plans built
// and its bars at their start.
void Trainingslager_Lauf_Starten(Trainingslager_Lauf& l, int team, int lager, int nummer);
// One tick: the end the camp comes to by itself, else the three bars, the strength effects
// and in danger an injury. Returns false when the camp has ended instead (nothing else
// happened). What the tick did to players goes to `ereignisse` (room for
// LAGER_EREIGNISSE_PRO_TICK), their count to `anzahl`.
bool Trainingslager_Lauf_Tick(Trainingslager_Lauf& l, Trainingslager_Ereignis* ereignisse, int* anzahl);
// The final effects on morale and exhaustion of every squad player not injured.
void Trainingslager_Lauf_Abschluss(const Trainingslager_Lauf& l);
// The recovery bar at or below LAGER_GEFAHR.
bool Trainingslager_Lauf_Gefahr(const Trainingslager_Lauf& l);
// The camp's clock in ms.
int32_t Trainingslager_Lauf_Uhr(const Trainingslager_Lauf& l);
// The number of the season's camp a club with this quota left takes next.
int Trainingslager_Lauf_Nummer(int kontingent);

// The final bands: the morale gain for the morale bar's percentage and a roll of
// 0..100 (the gain of the lowest band needs a roll below 10); the exhaustion change
// (0 or negative) for the recovery bar's percentage and its roll.
int Trainingslager_Spiel_Moral_Gewinn(int prozent, int wurf);
int Trainingslager_Spiel_Erholung(int prozent, int wurf);
