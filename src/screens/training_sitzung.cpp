// The training session's mechanics: goal, phase plan, the paced step, crashes, the
// setback roll and the bonus symbols.
#include "screens/training_sitzung.h"

#include "club/global.h"
#include "club/rueckgabe.h"
#include "club/spieler.h"
#include "club/team.h"
#include "club/teamspieler.h"
#include "os/os_clock.h"
#include "platform/bink.h"
#include "platform/msg.h"
#include "platform/sortmisch.h"
#include "platform/sound.h"
#include "platform/util.h"

#include <algorithm>

Training_Sitzung_Struct Training_Sitzung;
Training_Phasenplan_Struct Training_Phasenplan;
Anim_Slot Training_Sitzung_Explosionen[SITZUNG_EXPLOSIONEN];
Anim_Slot Training_Sitzung_Bonus_Symbol[1];
Anim_Slot Training_Sitzung_Bonus_Ergebnis[1];
Bink_Slot* Training_Sitzung_Attribut_Film = nullptr;

namespace {

// Stopwatches of their own: the menus restart 0 and 2 whenever the pointer moves on to
// another icon, which would stretch a fast phase.
constexpr int STOPPUHR_PAUSE = 3;
constexpr int STOPPUHR_PHASE = 4;
constexpr int SOUND_VERLETZUNG = 2;
constexpr int SOUND_HERZ = 4;

Bink_Slot* verletzung_film = nullptr;
Bink_Slot* herz_film = nullptr;

// s and plan are references to the globals, so assigning a fresh struct to s in
// Training_Sitzung_Oeffnen resets the very session the screen reads.
Training_Sitzung_Struct& s = Training_Sitzung;
Training_Phasenplan_Struct& plan = Training_Phasenplan;

int param(int wert, int max) { return Util_Clamp(wert, 0, max, -1); }
// A larger value makes points rarer: it widens the range of the payout roll, which wins on its
// lowest numbers.
int schnell() { return param(Global_Parameter.training_punkte_schnell, 40); }
int langsam() { return param(Global_Parameter.training_punkte_langzam, 20); }
// 0 switches crashes and bonus symbols off, as a player setting the parameter expects.
int absturz() { return param(Global_Parameter.training_absturz, 40); }
int bonus() { return param(Global_Parameter.training_extra_bonus, 40); }

// The setback table's row of the phase index; after the sixth fast phase the last row.
const int* absturz_zeile(int phase)
{
    // Indexes 0 to 4 read the table and 5 reads the separate sixth row. The clamp matters after a
    // full plan, when the phase count has reached 6.
    phase = std::clamp(phase, 0, SITZUNG_PHASEN - 1);
    return phase < 5 ? Global_Parameter.training_absturz_procent[phase] : Global_Parameter.training_absturz_procent_6;
}

void film_freigeben(Bink_Slot*& slot)
{
    // The slot is passed by reference, so the caller's own pointer becomes null and a repeated
    // release does nothing.
    if (slot) Bink_ReleaseVideo(slot);
    slot = nullptr;
}

Bink_Slot* film_oeffnen(int eintrag, int ab_frame, const char* name)
{
    // ab_frame counts from 1 and is passed on less one: the heart's 25 becomes 24, the ambulance's
    // 1 becomes 0. A null slot is returned without being played.
    Bink_Slot* slot = Bnk_InitV(Bink_Eintrag(eintrag), "animationen.res", 0, ab_frame - 1, SITZUNG_FILM_X,
                                SITZUNG_FILM_Y, BINK_CONTAINER, name, 0);
    if (slot) Bnk_PlayV(slot, 0);
    return slot;
}

void alles_anhalten()
{
    // Leaves the films open; the callers release those they no longer need.
    Training_Sitzung_Animationen_Leeren();
    Sound_Effekte_Stop();
}

bool laeuft(const Anim_Slot* slots) { return Anim_Ist_Aktiv(slots, 0) != 0; }

// ---- the steps

void schritt_anlauf()
{
    // Jumps of 20 may pass the goal. With a goal of 106 the sixth step finds 6 points missing at
    // 100 and goes to 120; with 5 or fewer missing the steps are single points.
    if (s.ziel - s.punkte > 5)
        s.punkte += 20;
    else
        s.punkte += 1;
    // A goal of 0 counts as reached.
    const int p = s.ziel > 0 ? Util_Percent(static_cast<float>(s.punkte), static_cast<float>(s.ziel)) : 100;
    // Half the percentage, so 60 of 120 points put the bar at 25 and the goal at 50. The clamp
    // holds it there when the last jump overshoots.
    s.balken = std::clamp(Util_Round(0.5f * static_cast<float>(p)), 0, SITZUNG_ANLAUF_MAX);
}

void schritt_langsam()
{
    // Integer division turns the bar into steps: at 52 d is 4, at 180 it is 1. With a parameter of
    // 10 that makes k 7 and 10, so slow points grow rarer as the bar rises.
    const int d = 5 - s.balken * 5 / SITZUNG_BALKEN_MAX;
    const int k = std::clamp(langsam() - d + 1, 0, 20);
    if (SortMisch_Zufall(0, k) == 0) s.punkte += 1;
    // The bar climbs whether or not a point was won. From the run-up's 50 a single step reaches
    // 52, the first planned threshold.
    s.balken += 2;
}

void schritt_schnell()
{
    // The bar jitters between 2 down and 3 up, so it drifts slowly upwards during the phase.
    s.balken = SortMisch_Zufall(s.balken - 2, s.balken + 3);
    // Throws the bar back below the top, since Training_Sitzung_Regeln would force a setback
    // there. From 218 it can reach 221 and falls to 216 at most.
    if (s.balken >= SITZUNG_BALKEN_MAX) s.balken -= SortMisch_Zufall(5, 25);
    // As in the slow step, but in tenths: with a parameter of 20, a bar at 110 gives d 5 and k 18,
    // a bar at 200 gives d 1 and k 22.
    const int d = 10 - s.balken * 10 / SITZUNG_BALKEN_MAX;
    const int k = std::clamp(schnell() - d + 3, 0, 40);
    if (Rnd(0, k) < 3) s.punkte += 4;
}

void bonus_wuerfeln()
{
    // One roll sets both the points and the picture: 3 pays 75 and shows the third result
    // animation.
    const int c = SortMisch_Zufall(1, 4);
    s.punkte += 25 * c;
    Msg_Debug("rand %d", 25 * c);
    const Anim_Slot& symbol = Training_Sitzung_Bonus_Symbol[0];
    Anim_Starten(Training_Sitzung_Bonus_Ergebnis, 1, symbol.x + 50, symbol.y + 50, BONUS_ERGEBNIS_BILD[c - 1],
                 BONUS_ERGEBNIS_BILDER[c - 1], SITZUNG_ANIM_MS, 0, 0);
}

} // namespace

int Training_Sitzung_Film_Eintrag(int attribut)
{
    // The field attributes end at entry 50 (11 + 39), just below the two shared films. Attributes
    // 40 to 46 fall through to -1.
    if (attribut >= 0 && attribut <= 39) return 11 + attribut;
    if (attribut >= 47 && attribut <= 52) return 52;
    if (attribut == 53) return 51;
    return -1;
}

void Training_Sitzung_Filme_Freigeben()
{
    film_freigeben(Training_Sitzung_Attribut_Film);
    film_freigeben(verletzung_film);
    film_freigeben(herz_film);
}

void Training_Sitzung_Animationen_Leeren()
{
    Anim_Slots_Leeren(Training_Sitzung_Explosionen, SITZUNG_EXPLOSIONEN);
    Anim_Slots_Leeren(Training_Sitzung_Bonus_Symbol, 1);
    Anim_Slots_Leeren(Training_Sitzung_Bonus_Ergebnis, 1);
}

int Training_Sitzung_Schwelle()
{
    if (s.attribut < 0 || s.attribut >= GLOBAL_MAX_ATTRIBUTE) return 0;
    return Attribut_Definition[s.attribut].noetige_punkte;
}

void Training_Sitzung_Oeffnen(int spieler, int attribut, int startwert)
{
    // Resets state, bar and points in one go. Player and attribute must be set before the goal is
    // worked out, because the calculation reads them from s.
    s = Training_Sitzung_Struct{};
    s.spieler = spieler;
    s.attribut = attribut;
    s.startwert = startwert;
    Training_Sitzung_Animationen_Leeren();
    Training_Sitzung_Ziel_Berechnen();
    Training_Sitzung_Phasen_Planen();
}

void Training_Sitzung_Ziel_Berechnen()
{
    const int p = s.spieler;
    const int basis = s.attribut >= 0 && s.attribut < GLOBAL_MAX_ATTRIBUTE ? Attribut_Definition[s.attribut].punkte_training : 0;
    // Each product is formed before its integer division. A base of 200 with values 50, 60 and 15
    // gives 200 - 2 + 1 + 3 = 202, before the random addition.
    const int ziel = basis - Spieler_Wert(SP_EINSATZSERIE, p, 0, READ) * 4 / 100 + Spieler_Wert(SP_FORM, p, 0, READ) * 2 / 100 +
                     Spieler_Wert(SP_REST_EINSAETZE, p, 0, READ) * 2 / 10;
    s.ziel = ziel + SortMisch_Zufall(0, 50);
}

void Training_Sitzung_Phasen_Planen()
{
    plan.anzahl = SortMisch_Zufall(2, SITZUNG_PHASEN);
    plan.ende = -1;
    int schwellen[SITZUNG_PHASEN];
    for (int i = 0; i < SITZUNG_PHASEN; ++i) {
        // Unused entries get 1000 so that they sort behind the real thresholds; the last loop then
        // turns them into -1.
        schwellen[i] = 1000;
        plan.phase[i].dauer = 0;
    }
    // At least 1000, so that the duration's range never turns upside down when the parameter is 0.
    const int max_ms = std::max(1000, Global_Parameter.training_punkte_max_zeit_schnelle_fase * 1000);
    for (int i = 0; i < plan.anzahl; ++i) {
        // 52 lies below the range of the others and therefore stays first after sorting: 52, 180,
        // 90 becomes 52, 90, 180.
        schwellen[i] = i == 0 ? SITZUNG_ERSTE_SCHWELLE : Rnd(55, 212);
        plan.phase[i].dauer = SortMisch_Zufall(1000, max_ms);
    }
    std::sort(schwellen, schwellen + SITZUNG_PHASEN);
    for (int i = 0; i < SITZUNG_PHASEN; ++i) plan.phase[i].schwelle = i < plan.anzahl ? schwellen[i] : -1;
}

void Training_Sitzung_Tick()
{
    // Runs before the pacing check, so the payout frame is looked for on every call and not just
    // once per step.
    if (s.zustand != SITZUNG_ANLAUF) Training_Sitzung_Bonus_Folgen();
    const uint32_t jetzt = Os_Millis();
    // The unsigned difference stays right when the millisecond counter wraps. A long gap yields
    // one step, as the missed ones are not made up.
    if (jetzt - s.letzter_schritt <= SITZUNG_SCHRITT_MS) return;
    s.letzter_schritt = jetzt;
    switch (s.zustand) {
    case SITZUNG_ANLAUF: schritt_anlauf(); break;
    case SITZUNG_LANGSAM:
        schritt_langsam();
        Training_Sitzung_Bonus_Pruefen();
        break;
    case SITZUNG_SCHNELL:
        schritt_schnell();
        // The crash comes before the bonus: after a crash the state is already the setback, and
        // the bonus check clears the symbols instead of starting one.
        Training_Sitzung_Absturz_Pruefen();
        Training_Sitzung_Bonus_Pruefen();
        break;
    case SITZUNG_RUNTER:
        Training_Sitzung_Schritt_Runter(s.balken_ziel);
        Training_Sitzung_Bonus_Pruefen();
        break;
    case SITZUNG_HOCH:
        Training_Sitzung_Schritt_Hoch(s.balken_ziel);
        Training_Sitzung_Absturz_Pruefen();
        Training_Sitzung_Bonus_Pruefen();
        break;
    default: break;
    }
}

bool Training_Sitzung_Schritt_Runter(int ziel)
{
    const int k = langsam();
    if (SortMisch_Zufall(0, k) == 0) s.punkte += 1;
    if (s.balken <= ziel) {
        s.zustand = SITZUNG_LANGSAM;
        s.balken_ziel = -1;
        // The phase counts as finished only when the descent arrives, so until then the index
        // still names the phase just played.
        ++s.phase;
        return true;
    }
    s.balken -= 2;
    return false;
}

bool Training_Sitzung_Schritt_Hoch(int ziel)
{
    const int k = schnell();
    if (SortMisch_Zufall(0, k) < 3) s.punkte += 4;
    if (s.balken >= ziel) {
        s.zustand = SITZUNG_SCHNELL;
        s.balken_ziel = -1;
        // The clock starts on arrival, so the climb does not use up the phase's planned duration.
        Util_Stopwatch_Start(STOPPUHR_PHASE);
        s.schnelle_phase = 1;
        return true;
    }
    s.balken += 3;
    return false;
}

bool Training_Sitzung_Pause_Abgelaufen()
{
    // Needs repeated calls: the first starts the stopwatch, a later one reports the end and clears
    // the flag for the next pause.
    if (!s.pause_laeuft) {
        Util_Stopwatch_Start(STOPPUHR_PAUSE);
        s.pause_laeuft = 1;
        return false;
    }
    if (Util_Stopwatch_Elapsed(STOPPUHR_PAUSE) > SITZUNG_PAUSE_MS) {
        s.pause_laeuft = 0;
        return true;
    }
    return false;
}

bool Training_Sitzung_Absturz_Pruefen()
{
    const int k = absturz();
    if (k == 0) return false;
    // The range shrinks as the bar rises: with a parameter of 20 it reaches 2000 at 119 but 200 at
    // 209, while the three losing numbers stay the same.
    if (SortMisch_Zufall(0, (SITZUNG_BALKEN_MAX - s.balken) * k) >= 3) return false;
    s.zustand = SITZUNG_RUECKSCHLAG;
    s.ergebnis = Training_Sitzung_Absturz_Wuerfeln();
    return true;
}

int Training_Sitzung_Absturz_Wuerfeln()
{
    const int r = SortMisch_Zufall(0, 100);
    const int* t = absturz_zeile(s.phase);
    Training_Sitzung_Animationen_Leeren();
    Sound_Effekte_Stop();
    Training_Sitzung_Filme_Freigeben();
    herz_film = film_oeffnen(FILM_HERZ, 25, "herz");
    Sound_Effekt_Start(SOUND_HERZ, 1);
    s.rueckschlag = 1;

    // The roll picks the setback's kind from the row; the player's record takes it as the
    // training's rule has it.
    int art = ERGEBNIS_NICHTS;
    // Seven limits divide the roll into bands. A roll below t[0] or from t[6] on matches none and
    // keeps ERGEBNIS_NICHTS.
    if (r >= t[0] && r < t[1]) art = ERGEBNIS_PUNKTE_WEG;
    else if (r >= t[1] && r < t[2]) art = ERGEBNIS_MORAL;
    else if (r >= t[2] && r < t[3]) art = ERGEBNIS_ERSCHOEPFUNG;
    else if (r >= t[4] && r < t[5]) art = ERGEBNIS_NICHTS;
    else if (r >= t[5] && r < t[6]) art = ERGEBNIS_VERLETZUNG;
    else if (r >= t[3] && r < t[4]) art = ERGEBNIS_HALBSTERNE;
    const int ergebnis =
        Training_Einheit_Rueckschlag(Team_Globale.aktives_team, s.spieler, art, {SortMisch_Zufall, Rnd, true}, &s.abzug);
    // Tests the returned result, not the rolled kind, since the call may settle on another. An
    // injury swaps the heart for the ambulance.
    if (ergebnis == ERGEBNIS_VERLETZUNG) {
        Training_Sitzung_Filme_Freigeben();
        Sound_Effekte_Stop();
        verletzung_film = film_oeffnen(FILM_KRANKENWAGEN, 1, "kwagen");
        Sound_Effekt_Start(SOUND_VERLETZUNG, 1);
    }
    return ergebnis;
}

bool Training_Sitzung_Bonus_Pruefen()
{
    // In these two states the check serves as the cleanup, which is why Training_Sitzung_Weiter
    // still calls it then.
    if (s.zustand == SITZUNG_RUECKSCHLAG || s.zustand == SITZUNG_ENDE) {
        Training_Sitzung_Animationen_Leeren();
        return false;
    }
    if (laeuft(Training_Sitzung_Bonus_Symbol) || laeuft(Training_Sitzung_Bonus_Ergebnis)) return false;
    if (s.zustand == SITZUNG_WARTET) return false;
    const int c = bonus();
    if (c == 0) return false;
    if (SortMisch_Zufall(0, (SITZUNG_BALKEN_MAX - s.balken) * c) >= 2) return false;
    // The symbol appears at the bar's height: a bar of 100 puts it at y 300.
    Anim_Starten(Training_Sitzung_Bonus_Symbol, 1, 130, 400 - s.balken, BONUS_SYMBOL_BILD, BONUS_SYMBOL_BILDER,
                 SITZUNG_ANIM_MS, 0, 0);
    return true;
}

void Training_Sitzung_Bonus_Folgen()
{
    // A running result blocks the next payout; without this the symbol would pay on each call
    // while it stands on frame 15.
    if (laeuft(Training_Sitzung_Bonus_Ergebnis)) return;
    if (laeuft(Training_Sitzung_Bonus_Symbol) && Anim_Get_Frame(Training_Sitzung_Bonus_Symbol, 0) == BONUS_AUSZAHLUNG_FRAME)
        bonus_wuerfeln();
}

bool Training_Sitzung_Regeln(bool auto_stop)
{
    bool gelernt = false;
    const int schwelle = Training_Sitzung_Schwelle();
    // Learned: the points stop exactly at the threshold.
    if (s.zustand != SITZUNG_ENDE && s.zustand != SITZUNG_WARTET && s.startwert + s.punkte >= schwelle) {
        // A start value of 80 with 25 points and a threshold of 100 leaves 20 points. Setting the
        // end state here keeps the later rules from starting a setback or phase.
        s.punkte = schwelle - s.startwert;
        s.zustand = SITZUNG_ENDE;
        alles_anhalten();
        Training_Sitzung_Filme_Freigeben();
        gelernt = true;
    }
    // The goal reached: with auto-stop the session ends without risk, else it goes on.
    if (s.zustand != SITZUNG_WARTET && s.punkte >= s.ziel) {
        // Applies in any running state, so auto-stop switched on after the goal ends the session
        // at once. Without it only the run-up moves on to the pause.
        if (auto_stop && s.zustand != SITZUNG_ENDE) {
            s.zustand = SITZUNG_ENDE;
            alles_anhalten();
            film_freigeben(Training_Sitzung_Attribut_Film);
        } else if (!auto_stop && s.zustand < SITZUNG_PAUSE) {
            s.zustand = SITZUNG_PAUSE;
        }
    }
    // The top forces a setback.
    if (s.balken >= SITZUNG_BALKEN_MAX && s.zustand != SITZUNG_RUECKSCHLAG && s.zustand != SITZUNG_ENDE) {
        s.zustand = SITZUNG_RUECKSCHLAG;
        s.ergebnis = Training_Sitzung_Absturz_Wuerfeln();
        s.schnelle_phase = 0;
        alles_anhalten();
    }
    // A planned fast phase begins; the plan ends at its count.
    if (!s.schnelle_phase && s.zustand == SITZUNG_LANGSAM && s.phase < plan.anzahl && s.phase < SITZUNG_PHASEN &&
        s.balken >= plan.phase[s.phase].schwelle) {
        // A threshold already below the bar counts too: if a descent stops at 120 and the next
        // threshold is 90, that phase begins immediately.
        s.zustand = SITZUNG_HOCH;
        s.balken_ziel = plan.phase[s.phase].schwelle + SortMisch_Zufall(30, 50);
        // A target past the top is folded down: 200 + 40 = 240 becomes 21 plus 10 to 60. That lies
        // below the bar, so the climb ends with its first step.
        if (s.balken_ziel >= SITZUNG_BALKEN_MAX) s.balken_ziel = s.balken_ziel - SITZUNG_BALKEN_MAX + SortMisch_Zufall(10, 60);
    }
    // The fast phase's time is over.
    if (s.schnelle_phase && s.zustand != SITZUNG_RUECKSCHLAG && s.zustand != SITZUNG_ENDE && s.phase >= 0 &&
        s.phase < SITZUNG_PHASEN &&
        Util_Stopwatch_Elapsed(STOPPUHR_PHASE) > static_cast<uint32_t>(plan.phase[s.phase].dauer)) {
        s.schnelle_phase = 0;
        s.zustand = SITZUNG_RUNTER;
        if (s.phase < plan.anzahl) {
            s.balken_ziel = s.balken - SortMisch_Zufall(20, 45);
            // A bar of 60 less 40 would aim at 20, so a new target from 35 to 65 is drawn. One at
            // or above the bar ends the descent in its first step.
            if (s.balken_ziel < 35) s.balken_ziel = Rnd(35, 65);
        }
    }
    // After the last planned phase the bar only climbs slowly.
    if (s.phase >= plan.anzahl && s.zustand != SITZUNG_RUECKSCHLAG && s.zustand != SITZUNG_ENDE) s.zustand = SITZUNG_LANGSAM;
    // Once the plan is used up, the slow climb runs until the attribute is learned, the session is
    // stopped or the top forces a setback.
    return gelernt;
}

void Training_Sitzung_Weiter()
{
    switch (s.zustand) {
    case SITZUNG_ANLAUF:
    case SITZUNG_LANGSAM:
    case SITZUNG_SCHNELL:
    case SITZUNG_RUNTER:
    case SITZUNG_HOCH: Training_Sitzung_Tick(); break;
    case SITZUNG_PAUSE:
        if (Training_Sitzung_Pause_Abgelaufen()) s.zustand = SITZUNG_LANGSAM;
        break;
    case SITZUNG_RUECKSCHLAG:
    case SITZUNG_ENDE: Training_Sitzung_Bonus_Pruefen(); break;
    default: break;
    }
}

void Training_Sitzung_Stoppen()
{
    // Before the start there is nothing to end. Points and any setback result stay in s for the
    // summary.
    if (s.zustand == SITZUNG_WARTET) return;
    s.zustand = SITZUNG_ENDE;
    s.schnelle_phase = 0;
    Training_Sitzung_Animationen_Leeren();
    film_freigeben(Training_Sitzung_Attribut_Film);
    Sound_Effekte_Stop();
}
