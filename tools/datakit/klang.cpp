#include "datakit/klang.h"

#include "datakit/leinwand.h"

#include <algorithm>
#include <cmath>

namespace datakit {

namespace {

constexpr double PI2 = 6.283185307179586;
constexpr double R = KLANG_RATE;

void le(std::vector<uint8_t>& v, uint32_t x, int n)
{
    for (int i = 0; i < n; ++i) v.push_back(static_cast<uint8_t>(x >> (8 * i)));
}

// Deterministic white noise in -1..1.
float weiss(uint32_t i, uint32_t seed) { return rauschen(static_cast<int>(i), 7, seed) * 2 - 1; }

double note(double halbtoene_ueber_a4) { return 440.0 * std::pow(2.0, halbtoene_ueber_a4 / 12.0); }

// Attack-decay envelope: linear rise, exponential fall.
double huelle(double t, double an, double ab)
{
    if (t < 0) return 0;
    if (t < an) return t / an;
    return std::exp(-(t - an) / ab);
}

std::vector<float> leer(double sekunden) { return std::vector<float>(static_cast<size_t>(sekunden * R), 0.0f); }

// A soft bell: a sine with a quieter octave, decaying.
void glocke(std::vector<float>& s, double start, double freq, double laut, double ab, bool ring = false)
{
    size_t a = static_cast<size_t>(start * R);
    size_t n = static_cast<size_t>((ab * 6 + 0.01) * R);
    for (size_t i = 0; i < n; ++i) {
        double t = i / R;
        double e = huelle(t, 0.004, ab) * laut;
        double v = std::sin(PI2 * freq * t) + 0.35 * std::sin(PI2 * freq * 2 * t) * std::exp(-t / (ab * 0.4)) +
                   0.12 * std::sin(PI2 * freq * 3.01 * t) * std::exp(-t / (ab * 0.2));
        size_t k = a + i;
        if (ring) k %= s.size();
        if (k < s.size()) s[k] += static_cast<float>(e * v);
    }
}

// A whistle: a high tone with a fast trill and a breath of noise.
void pfiff(std::vector<float>& s, double start, double dauer, double laut, uint32_t seed)
{
    size_t a = static_cast<size_t>(start * R);
    size_t n = static_cast<size_t>(dauer * R);
    double phase = 0;
    float tief = 0;
    for (size_t i = 0; i < n && a + i < s.size(); ++i) {
        double t = i / R;
        double f = 2750 + 160 * std::sin(PI2 * 34 * t);
        phase += PI2 * f / R;
        double e = std::min(1.0, t / 0.015) * std::min(1.0, (dauer - t) / 0.03) * laut;
        float r = weiss(static_cast<uint32_t>(i), seed);
        tief += 0.3f * (r - tief);
        s[a + i] += static_cast<float>(e * (0.8 * std::sin(phase) + 0.25 * tief));
    }
}

// Filtered noise whose brightness sweeps from `von` to `bis` (0..1): a swish.
void rauschen_zug(std::vector<float>& s, double start, double dauer, double von, double bis, double laut,
                  uint32_t seed)
{
    size_t a = static_cast<size_t>(start * R);
    size_t n = static_cast<size_t>(dauer * R);
    float y1 = 0, y2 = 0;
    for (size_t i = 0; i < n && a + i < s.size(); ++i) {
        double t = i / dauer / R;
        float k = static_cast<float>(von + (bis - von) * t) * 0.5f + 0.02f;
        y1 += k * (weiss(static_cast<uint32_t>(i), seed) - y1);
        y2 += k * (y1 - y2);
        double e = std::sin(3.14159265 * t);
        s[a + i] += static_cast<float>(e * e * laut * (y1 - y2 * 0.5f) * 2.5);
    }
}

void klick(std::vector<float>& s, double start, double freq, double laut)
{
    size_t a = static_cast<size_t>(start * R);
    for (size_t i = 0; i < static_cast<size_t>(0.03 * R) && a + i < s.size(); ++i) {
        double t = i / R;
        s[a + i] += static_cast<float>(laut * std::exp(-t / 0.004) * std::sin(PI2 * freq * t) +
                                       laut * 0.3 * std::exp(-t / 0.001) * weiss(static_cast<uint32_t>(i), 99));
    }
}

void ton(std::vector<float>& s, double start, double dauer, double freq, double laut)
{
    size_t a = static_cast<size_t>(start * R);
    size_t n = static_cast<size_t>(dauer * R);
    for (size_t i = 0; i < n && a + i < s.size(); ++i) {
        double t = i / R;
        double e = std::min(1.0, t / 0.01) * std::min(1.0, (dauer - t) / 0.04) * laut;
        double v = std::sin(PI2 * freq * t);
        s[a + i] += static_cast<float>(e * (0.7 * v + 0.3 * v * v * v));
    }
}

} // namespace

std::vector<uint8_t> wav_datei(const std::vector<float>& samples)
{
    std::vector<uint8_t> v;
    uint32_t daten = static_cast<uint32_t>(samples.size() * 2);
    v.insert(v.end(), {'R', 'I', 'F', 'F'});
    le(v, 36 + daten, 4);
    v.insert(v.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    le(v, 16, 4);
    le(v, 1, 2); // PCM
    le(v, 1, 2); // mono
    le(v, KLANG_RATE, 4);
    le(v, KLANG_RATE * 2, 4);
    le(v, 2, 2);
    le(v, 16, 2);
    v.insert(v.end(), {'d', 'a', 't', 'a'});
    le(v, daten, 4);
    for (float f : samples) {
        long x = std::lround(std::clamp(f, -1.0f, 1.0f) * 32767.0f);
        le(v, static_cast<uint32_t>(static_cast<int16_t>(x)) & 0xFFFF, 2);
    }
    return v;
}

std::vector<float> effekt(int n)
{
    std::vector<float> s;
    switch (n) {
    case 0: s = leer(0.06); klick(s, 0, 1800, 0.5); break;                       // button click
    case 1: s = leer(0.35); rauschen_zug(s, 0, 0.35, 0.1, 0.7, 0.5, 1); break;   // swish
    case 2: s = leer(1.0); glocke(s, 0, note(3), 0.35, 0.12); glocke(s, 0.09, note(10), 0.35, 0.18); break; // confirm
    case 3: s = leer(0.5); ton(s, 0, 0.14, note(-2), 0.35); ton(s, 0.16, 0.22, note(-6), 0.35); break;     // refused
    case 4: s = leer(0.22); rauschen_zug(s, 0, 0.22, 0.6, 0.2, 0.4, 4); break;   // short swoosh
    case 5: s = leer(0.5);                                                      // coins
        for (int i = 0; i < 4; ++i) glocke(s, i * 0.06, note(24 + (i % 2) * 4), 0.18, 0.05);
        break;
    case 6: s = leer(1.2); rauschen_zug(s, 0, 1.2, 0.3, 0.5, 0.45, 6); break;    // crowd swell
    case 7: // the stadium after the match, looping under the result pages
        s = stadion_klang(18);
        for (float& v : s) v *= 0.6f;
        return s;
    case 8: s = leer(0.04); klick(s, 0, 2600, 0.25); break;                      // drop-down entry
    case 9: s = leer(0.06); klick(s, 0, 1400, 0.5); klick(s, 0.012, 900, 0.25); break; // click
    case 10: s = leer(0.12); klick(s, 0, 1100, 0.35); klick(s, 0.05, 1500, 0.25); break; // drag / rocker
    case 11: s = leer(0.05); klick(s, 0, 3000, 0.3); break;                     // key
    case 12: s = leer(1.6); pfiff(s, 0, 0.3, 0.35, 12); pfiff(s, 0.42, 0.3, 0.35, 13); pfiff(s, 0.84, 0.7, 0.35, 14); break; // final whistle
    case 13: s = leer(0.6); pfiff(s, 0, 0.55, 0.3, 15); break;                  // whistle tone
    case 14: s = leer(1.6);                                                      // dialog chime
        glocke(s, 0, note(3), 0.3, 0.25);
        glocke(s, 0.11, note(7), 0.26, 0.25);
        glocke(s, 0.22, note(10), 0.24, 0.35);
        break;
    case 15: s = leer(1.2); glocke(s, 0, note(10), 0.3, 0.15); glocke(s, 0.12, note(15), 0.3, 0.25); break; // notice
    case 16: s = leer(0.35); rauschen_zug(s, 0, 0.35, 0.7, 0.1, 0.5, 16); break; // swish back
    case 17: s = leer(0.8); pfiff(s, 0, 0.18, 0.35, 17); pfiff(s, 0.3, 0.4, 0.35, 18); break; // double whistle
    case 18: s = leer(1.2);                                                      // small fanfare
        for (int i = 0; i < 3; ++i) ton(s, i * 0.13, 0.12, note(3 + i * 4), 0.25);
        ton(s, 0.39, 0.6, note(15), 0.28);
        break;
    case 19: { // the winner's page: a fanfare over the crowd's cheer
        s = stadion_klang(29);
        for (float& v : s) v *= 0.45f;
        s.resize(static_cast<size_t>(3.0 * R), 0.0f);
        for (int i = 0; i < 3; ++i) ton(s, 0.05 + i * 0.16, 0.14, note(3 + i * 4), 0.22);
        ton(s, 0.53, 0.9, note(15), 0.26);
        ton(s, 0.53, 0.9, note(10), 0.16);
        ton(s, 0.53, 0.9, note(3), 0.12);
        const size_t n = static_cast<size_t>(0.8 * R);
        for (size_t i = 0; i < n; ++i) s[s.size() - 1 - i] *= static_cast<float>(i) / n;
        break;
    }
    case 20: s = leer(0.3); rauschen_zug(s, 0, 0.3, 0.05, 0.9, 0.45, 20); break; // swoosh up
    case 21: s = leer(1.4); glocke(s, 0, note(10), 0.28, 0.2); glocke(s, 0.1, note(3), 0.28, 0.3); break; // close chime
    default: s = leer(0.05); klick(s, 0, 1200 + 200 * (n % 5), 0.35); break;     // spare clicks
    }
    // Every effect ends in silence: a short fade over the last 15 ms.
    const size_t aus = std::min(s.size(), static_cast<size_t>(0.015 * R));
    for (size_t i = 0; i < aus; ++i) s[s.size() - 1 - i] *= static_cast<float>(i) / aus;
    return s;
}

std::vector<float> hintergrundmusik()
{
    // 8 bars of 4/4 at 76 beats a minute; chords I - vi - IV - V, then I - vi - ii - V.
    const double schlag = 60.0 / 76;
    const int takte = 8;
    const double laenge = takte * 4 * schlag;
    std::vector<float> s(static_cast<size_t>(std::lround(laenge * R)), 0.0f);
    // Chords as semitones from A4; root of each chord for the bass.
    struct Akkord {
        int grund;
        int toene[4];
    };
    const Akkord akkorde[8] = {
        {-9, {-9, -5, -2, 2}},  // C maj7 (C E G B)
        {-12, {-12, -9, -5, -2}}, // A m7 (A C E G)
        {-16, {-16, -12, -9, -5}}, // F maj7 (F A C E)
        {-14, {-14, -10, -7, -3}}, // G6 (G B D E)
        {-9, {-9, -5, -2, 2}},
        {-12, {-12, -9, -5, -2}},
        {-19, {-7, -4, 0, 3}},    // D m7 (D F A C)
        {-14, {-14, -10, -7, -2}}, // G7 (G B D F)
    };
    auto add = [&](size_t k, double v) { s[k % s.size()] += static_cast<float>(v); };
    for (int t = 0; t < takte; ++t) {
        const Akkord& a = akkorde[t];
        double start = t * 4 * schlag;
        // Pad: slow swell over the bar, fading into the next.
        for (int v = 0; v < 4; ++v) {
            double f = note(a.toene[v]);
            size_t n = static_cast<size_t>((4 * schlag + 1.5) * R);
            for (size_t i = 0; i < n; ++i) {
                double tt = i / R;
                double e = std::min(1.0, tt / 0.8) * std::exp(-std::max(0.0, tt - 4 * schlag) / 0.5) * 0.045;
                double vib = 1 + 0.002 * std::sin(PI2 * 4.5 * tt + v);
                double w = std::sin(PI2 * f * vib * tt) + 0.3 * std::sin(PI2 * 2 * f * tt) + 0.1 * std::sin(PI2 * 3 * f * tt);
                add(static_cast<size_t>(start * R) + i, e * w);
            }
        }
        // Bass on beats one and three.
        for (int b : {0, 2}) {
            double f = note(a.grund - 12);
            size_t n = static_cast<size_t>(2 * schlag * R);
            for (size_t i = 0; i < n; ++i) {
                double tt = i / R;
                double e = huelle(tt, 0.01, 0.6) * 0.16;
                add(static_cast<size_t>((start + b * schlag) * R) + i, e * (std::sin(PI2 * f * tt) + 0.2 * std::sin(PI2 * 2 * f * tt)));
            }
        }
        // A gentle arpeggio in eighths, an octave up.
        static const int muster[8] = {0, 1, 2, 3, 2, 1, 2, 3};
        for (int e = 0; e < 8; ++e) {
            double f = note(a.toene[muster[e]] + 12);
            glocke(s, start + e * schlag / 2, f, e == 0 ? 0.09 : 0.065, 0.35, true);
        }
    }
    float spitze = 0;
    for (float v : s) spitze = std::max(spitze, std::fabs(v));
    if (spitze > 0)
        for (float& v : s) v *= 0.55f / spitze;
    return s;
}

} // namespace datakit
