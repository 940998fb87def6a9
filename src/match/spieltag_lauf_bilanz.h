// What many headless full-engine matches add up to, and the ranges of football they must
// stay in: shared by the plausibility test (a few matches) and its benchmark (many).
#pragma once
#include "match/spielfeld_daten.h"

#include <cstdint>
#include <string>

// Means per match, both sides together, over the matches of a run.
constexpr double BILANZ_TORE_MIN = 1.0, BILANZ_TORE_MAX = 5.0;
constexpr double BILANZ_SCHUESSE_MIN = 3.0, BILANZ_SCHUESSE_MAX = 45.0;
constexpr double BILANZ_FOULS_MIN = 2.0, BILANZ_FOULS_MAX = 45.0;
constexpr double BILANZ_KARTEN_MIN = 0.5, BILANZ_KARTEN_MAX = 8.0;
constexpr double BILANZ_BESITZ_MIN = 0.35, BILANZ_BESITZ_MAX = 0.65;  // the home side's share
// A match of 90 minutes takes some 4,500 to 7,000 frames (45 frames a minute of open
// play, ten times as many while the ball is dead); a restart that never comes takes
// tens of thousands.
constexpr int BILANZ_FRAME_GRENZE = 12000;
// Match i of a run starts at place i x BILANZ_SCHRITT of the random table (of 6000).
constexpr int BILANZ_SCHRITT = 4409;

struct Spiel_Bilanz {
    int spiele = 0;
    int ohne_abpfiff = 0;  // not ended within the frame cap
    int max_frames = 0;
    double tore = 0, schuesse = 0, fouls = 0, karten = 0, besitz_heim = 0;
    int staerker = 0, schwaecher = 0, remis = 0;  // results by the sides' strength

    // Frames of open play with a holder, per side; the frame step's observer
    // (Spieltag_Lauf_Beobachter) of one match.
    struct Besitz {
        int64_t frames[2] = {0, 0};
    };
    static void besitz_zaehlen(Spielfeld_Daten* d, void* daten)
    {
        auto& b = *static_cast<Besitz*>(daten);
        if (d->phase == PHASE_SPIEL && d->ballhalter >= 0 && d->ballhalter < SPIELFELD_SPIELER)
            ++b.frames[d->ballhalter >= SPIELFELD_SEITE ? 1 : 0];
    }

    // One match as it stands at its end.
    void zaehlen(const Spielfeld_Daten* d, const Besitz& b, int frames, bool fertig)
    {
        ++spiele;
        if (!fertig) ++ohne_abpfiff;
        if (frames > max_frames) max_frames = frames;
        tore += d->tore[0] + d->tore[1];
        fouls += d->fouls[0] + d->fouls[1];
        for (uint8_t k : d->karten_zaehler) karten += k;
        for (int e = 0; e < SPIELFELD_SPIELER; ++e) schuesse += d->statistik[e][2];
        const int64_t alle = b.frames[0] + b.frames[1];
        besitz_heim += alle ? static_cast<double>(b.frames[0]) / static_cast<double>(alle) : 0.5;
        const int diff = d->tore[0] - d->tore[1];
        if (diff == 0 || d->teamstaerke[0] == d->teamstaerke[1])
            ++remis;
        else if ((diff > 0) == (d->teamstaerke[0] > d->teamstaerke[1]))
            ++staerker;
        else
            ++schwaecher;
    }

    double mittel(double summe) const { return spiele ? summe / spiele : 0.0; }

    // What lies outside football; empty when nothing does.
    std::string ausserhalb() const
    {
        std::string s;
        const auto pruefen = [&](const char* name, double wert, double lo, double hi) {
            if (wert < lo || wert > hi)
                s += std::string(" ") + name + "=" + std::to_string(wert) + " (" + std::to_string(lo) + ".." +
                     std::to_string(hi) + ")";
        };
        if (spiele == 0) return " no match was played";
        pruefen("tore", mittel(tore), BILANZ_TORE_MIN, BILANZ_TORE_MAX);
        pruefen("schuesse", mittel(schuesse), BILANZ_SCHUESSE_MIN, BILANZ_SCHUESSE_MAX);
        pruefen("fouls", mittel(fouls), BILANZ_FOULS_MIN, BILANZ_FOULS_MAX);
        pruefen("karten", mittel(karten), BILANZ_KARTEN_MIN, BILANZ_KARTEN_MAX);
        pruefen("besitz_heim", mittel(besitz_heim), BILANZ_BESITZ_MIN, BILANZ_BESITZ_MAX);
        if (schuesse < tore) s += " fewer shots than goals";
        if (karten > fouls) s += " more cards than fouls";
        if (staerker <= schwaecher)
            s += " the stronger club won " + std::to_string(staerker) + " times, the weaker " +
                 std::to_string(schwaecher);
        if (ohne_abpfiff) s += " " + std::to_string(ohne_abpfiff) + " matches without a final whistle";
        return s;
    }
};
