// A stretch of play timed from the same start in every iteration of a benchmark. The
// live records of the matches (and whatever records of the view go with them) are
// copied once at the start and put back before each stretch, outside the timing; each
// stretch must leave them as the first one did, or the run stops with an error. So every
// iteration times the same frames, however many iterations the library runs.
#pragma once
#include "match/spielfeld_daten.h"
#include "match/spielfeld_frame.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

class Spielfeld_Stand {
public:
    // Records kept by their address: each is put back to what it holds now.
    template <typename T> void merken(T* satz, size_t anzahl = 1)
    {
        static_assert(std::is_trivially_copyable_v<T>);
        for (size_t i = 0; i < anzahl; ++i) {
            const auto* von = reinterpret_cast<const uint8_t*>(&satz[i]);
            saetze.push_back(Satz{&satz[i], sizeof(T), std::vector<uint8_t>(von, von + sizeof(T))});
        }
    }

    void zuruecksetzen()
    {
        for (Satz& s : saetze) std::memcpy(s.ort, s.kopie.data(), s.groesse);
    }

    // Whether the records (and the further bytes given) stand as after the first stretch,
    // which the first call notes.
    bool wie_beim_ersten_mal(const void* weitere = nullptr, size_t weitere_groesse = 0)
    {
        uint64_t h = 14695981039346656037ull;
        const auto mischen = [&h](const void* p, size_t n) {
            for (size_t i = 0; i < n; ++i) h = (h ^ static_cast<const uint8_t*>(p)[i]) * 1099511628211ull;
        };
        for (const Satz& s : saetze) mischen(s.ort, s.groesse);
        if (weitere) mischen(weitere, weitere_groesse);
        if (!erste_gesehen) {
            erste_gesehen = true;
            erste = h;
        }
        return h == erste;
    }

private:
    struct Satz {
        void* ort;
        size_t groesse;
        std::vector<uint8_t> kopie;
    };
    std::vector<Satz> saetze;
    bool erste_gesehen = false;
    uint64_t erste = 0;
};

// The time of one frame of a stretch of n frames (seconds, shown with its SI prefix).
inline benchmark::Counter Spielfeld_Je_Frame(int n)
{
    return benchmark::Counter(n, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The frame steps of an unshown match as a benchmark: every iteration times the same
// stretch of n steps from the record as it stands now, the clock going from start in
// steps of takt milliseconds. The counter frames is the frames a stretch computed,
// je_frame the time of one step.
inline void Spielfeld_Strecke_Messen(benchmark::State& state, Spielfeld_Daten* d, int n, uint32_t start, uint32_t takt)
{
    Spielfeld_Stand stand;
    stand.merken(d);
    int64_t frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        stand.zuruecksetzen();
        uint32_t jetzt = start;
        state.ResumeTiming();
        bool halbzeit_aus = false;
        for (int f = 0; f < n; ++f) {
            jetzt += takt;
            uint8_t ende = 0;
            const float r = Spielfeld_Frame(d, 0, &ende, jetzt);
            frames += r == 2.0f;
            halbzeit_aus |= r == 1000.0f;
        }
        state.PauseTiming();
        if (halbzeit_aus || !stand.wie_beim_ersten_mal()) {
            state.SkipWithError(halbzeit_aus ? "the period ended within the stretch"
                                             : "a stretch played otherwise than the first");
            break;
        }
        state.ResumeTiming();
    }
    state.counters["frames"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
    state.counters["je_frame"] = Spielfeld_Je_Frame(n);
}
