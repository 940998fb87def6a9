// The stadium's sounds: ball, post, net, keeper and whistles, and a crowd made of many
// small voices (a pulse through two vowel resonances each), chanting, whistling,
// clapping, groaning and roaring. The crowd beds and chants loop without a seam.
#include "datakit/klang.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace datakit {

namespace {

constexpr double PI = 3.141592653589793;
constexpr double R = KLANG_RATE;

// A small deterministic generator per sound, so every sound is the same on every run.
struct Zufall {
    uint32_t z;
    explicit Zufall(uint32_t s) : z(s * 2654435761u + 0x9E3779B9u) {}
    uint32_t roh()
    {
        z ^= z << 13;
        z ^= z >> 17;
        z ^= z << 5;
        return z;
    }
    double eins() { return (roh() >> 8) / 16777216.0; }          // 0..1
    double zwischen(double a, double b) { return a + (b - a) * eins(); }
    float rausch() { return static_cast<float>(eins() * 2 - 1); }
};

// A resonance (band pass, constant peak gain).
struct Resonanz {
    double b0 = 0, b2 = 0, a1 = 0, a2 = 0, x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    void setzen(double f, double q)
    {
        const double w = 2 * PI * f / R, al = std::sin(w) / (2 * q), a0 = 1 + al;
        b0 = al / a0;
        b2 = -al / a0;
        a1 = -2 * std::cos(w) / a0;
        a2 = (1 - al) / a0;
    }
    double schritt(double x)
    {
        const double y = b0 * x + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
};

std::vector<float> stille(double s) { return std::vector<float>(static_cast<size_t>(s * R), 0.0f); }

// Vowel resonances (F1, F2) in Hz.
struct Vokal {
    double f1, f2;
};
constexpr Vokal A{760, 1300}, E{520, 1800}, O{520, 900}, U{360, 800}, AU{680, 1100};

// One voice: pitch from f0 to f1 over its time, a vowel, an envelope (rise, hold, fall),
// a little vibrato and roughness; added into s from `start` on.
void stimme(std::vector<float>& s, double start, double dauer, double f0, double f1, Vokal v, double laut, Zufall& z,
            double an = 0.08, double ab = 0.2)
{
    Resonanz r1, r2;
    r1.setzen(v.f1 * z.zwischen(0.92, 1.08), 6);
    r2.setzen(v.f2 * z.zwischen(0.92, 1.08), 9);
    const size_t a = static_cast<size_t>(std::max(0.0, start) * R), n = static_cast<size_t>(dauer * R);
    const double vib = z.zwischen(4.5, 6.5), vib_tiefe = z.zwischen(0.005, 0.02), vib_ph = z.zwischen(0, 2 * PI);
    double ph = z.eins();
    for (size_t i = 0; i < n && a + i < s.size(); ++i) {
        const double t = i / R, u = t / dauer;
        const double f = (f0 + (f1 - f0) * u) * (1 + vib_tiefe * std::sin(2 * PI * vib * t + vib_ph));
        ph += f / R;
        ph -= std::floor(ph);
        const double quelle = (1 - 2 * ph) + 0.15 * z.rausch(); // a bright pulse with breath
        const double e = std::min({1.0, t / an, (dauer - t) / ab}) * laut;
        s[a + i] += static_cast<float>(e * (r1.schritt(quelle) * 0.9 + r2.schritt(quelle) * 0.6));
    }
}

// A crowd: many voices over the time, each starting somewhere, on one of the vowels,
// following the loudness curve `pegel(t)` (0..1 over the sound).
template <typename Pegel>
void menge(std::vector<float>& s, int stimmen, double fmin, double fmax, std::initializer_list<Vokal> vokale, double laut,
           Zufall& z, Pegel pegel, double glied_min = 0.35, double glied_max = 1.2, double gleiten = 0.1)
{
    const double gesamt = s.size() / R;
    std::vector<Vokal> vs(vokale);
    for (int k = 0; k < stimmen; ++k) {
        double t = z.zwischen(-glied_max, 0.0);
        while (t < gesamt) {
            const double d = z.zwischen(glied_min, glied_max);
            const double f = z.zwischen(fmin, fmax);
            const double mitte = std::clamp((t + d / 2) / gesamt, 0.0, 1.0);
            const double l = laut * pegel(mitte);
            if (l > 0.002) stimme(s, t, d, f, f * z.zwischen(1 - gleiten, 1 + gleiten), vs[z.roh() % vs.size()], l, z, 0.06, 0.15);
            t += d * z.zwischen(0.7, 1.3);
        }
    }
}

// Rumbling noise of a stadium full of people: brown-ish noise, slowly breathing.
void rauschbett(std::vector<float>& s, double laut, Zufall& z, double hell = 0.04)
{
    double y = 0, y2 = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        y += hell * (z.rausch() - y);
        y2 += 0.5 * hell * (y - y2);
        s[i] += static_cast<float>(laut * (y * 3 + y2 * 2));
    }
}

void klatscher(std::vector<float>& s, double start, double laut, Zufall& z)
{
    Resonanz r;
    r.setzen(z.zwischen(900, 2200), 1.5);
    const size_t a = static_cast<size_t>(start * R);
    const size_t n = static_cast<size_t>(0.012 * R);
    for (size_t i = 0; i < n && a + i < s.size(); ++i) {
        const double t = i / R;
        s[a + i] += static_cast<float>(laut * std::exp(-t / 0.0025) * r.schritt(z.rausch()) * 2.5);
    }
}

// A pipe of a whistling fan: a high tone, a little unsteady.
void pfeifer(std::vector<float>& s, double start, double dauer, double f, double laut, Zufall& z)
{
    const size_t a = static_cast<size_t>(start * R), n = static_cast<size_t>(dauer * R);
    double ph = 0;
    const double zit = z.zwischen(6, 14);
    for (size_t i = 0; i < n && a + i < s.size(); ++i) {
        const double t = i / R;
        ph += 2 * PI * f * (1 + 0.01 * std::sin(2 * PI * zit * t)) / R;
        const double e = std::min({1.0, t / 0.03, (dauer - t) / 0.08}) * laut;
        s[a + i] += static_cast<float>(e * (std::sin(ph) + 0.1 * z.rausch()));
    }
}

// A referee's whistle: a pea whistle's trill.
void pfiff(std::vector<float>& s, double start, double dauer, double laut, Zufall& z)
{
    const size_t a = static_cast<size_t>(start * R), n = static_cast<size_t>(dauer * R);
    double ph = 0;
    float tief = 0;
    for (size_t i = 0; i < n && a + i < s.size(); ++i) {
        const double t = i / R;
        ph += 2 * PI * (2900 + 180 * std::sin(2 * PI * 36 * t)) / R;
        const double e = std::min({1.0, t / 0.012, (dauer - t) / 0.03}) * laut;
        tief += 0.3f * (z.rausch() - tief);
        s[a + i] += static_cast<float>(e * (0.8 * std::sin(ph) + 0.25 * tief));
    }
}

// A kick: a falling thump and the leather's click.
void tritt(std::vector<float>& s, double start, double haerte, double laut, Zufall& z)
{
    const size_t a = static_cast<size_t>(start * R), n = static_cast<size_t>(0.22 * R);
    double ph = 0;
    Resonanz r;
    r.setzen(1800 + 1400 * haerte, 1.2);
    for (size_t i = 0; i < n && a + i < s.size(); ++i) {
        const double t = i / R;
        ph += 2 * PI * (60 + 130 * std::exp(-t / 0.02)) / R;
        const double dumpf = std::sin(ph) * std::exp(-t / (0.03 + 0.02 * (1 - haerte)));
        const double klick = r.schritt(z.rausch()) * std::exp(-t / 0.004) * (0.6 + haerte);
        s[a + i] += static_cast<float>(laut * (dumpf + klick));
    }
}

// Metal ringing: inharmonic partials decaying at their own rates.
void metall(std::vector<float>& s, double start, std::initializer_list<double> teiltoene, double laut)
{
    const size_t a = static_cast<size_t>(start * R), n = static_cast<size_t>(1.4 * R);
    int k = 0;
    for (double f : teiltoene) {
        const double ab = 0.55 / (1 + 0.6 * k), g = 1.0 / (1 + 0.7 * k);
        for (size_t i = 0; i < n && a + i < s.size(); ++i) {
            const double t = i / R;
            s[a + i] += static_cast<float>(laut * g * std::sin(2 * PI * f * t) * std::exp(-t / ab) * std::min(1.0, t / 0.001));
        }
        ++k;
    }
}

// Brings the loudest sample to `spitze`.
void normieren(std::vector<float>& s, double spitze)
{
    float m = 0;
    for (float v : s) m = std::max(m, std::fabs(v));
    if (m > 0)
        for (float& v : s) v = static_cast<float>(v * spitze / m);
}

void ausblenden(std::vector<float>& s, double sekunden)
{
    const size_t n = std::min(s.size(), static_cast<size_t>(sekunden * R));
    for (size_t i = 0; i < n; ++i) s[s.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(n);
}

// A loop of `laenge` seconds: made `blende` seconds longer, its tail laid over its head,
// so that the last sample leads into the first like any other two.
template <typename Machen>
std::vector<float> schleife(double laenge, double blende, Machen machen)
{
    std::vector<float> x = stille(laenge + blende);
    machen(x);
    const size_t L = static_cast<size_t>(laenge * R), F = static_cast<size_t>(blende * R);
    std::vector<float> r(L);
    for (size_t j = 0; j < L; ++j) {
        if (j < L - F) {
            r[j] = x[j + F];
        } else {
            const double t = static_cast<double>(j - (L - F)) / static_cast<double>(F);
            r[j] = static_cast<float>(x[j + F] * (1 - t) + x[j - (L - F)] * t);
        }
    }
    return r;
}

// A chant: the crowd sings a tune of (semitones from A3, beats) at `tempo` beats a
// second, claps on some beats; one pass of the tune is the loop.
std::vector<float> gesang(const std::vector<std::pair<int, double>>& melodie, double tempo, bool klatschen, Vokal v,
                          uint32_t saat)
{
    double takte = 0;
    for (const auto& n : melodie) takte += n.second;
    const double laenge = takte / tempo;
    return schleife(laenge, 0.25, [&](std::vector<float>& x) {
        Zufall z(saat);
        for (int stimmen = 0; stimmen < 26; ++stimmen) {
            const double oktave = stimmen % 5 == 0 ? 2.0 : 1.0, versatz = z.zwischen(-0.03, 0.05);
            // Two passes, so that the overlap at the seam has the tune in it too.
            double t = 0;
            for (int durchgang = 0; durchgang < 2; ++durchgang)
                for (const auto& n : melodie) {
                    const double d = n.second / tempo;
                    const double f = 220.0 * std::pow(2.0, n.first / 12.0) * oktave * z.zwischen(0.985, 1.015);
                    stimme(x, t + versatz, d * 0.92, f, f, v, 0.09, z, 0.04, 0.06);
                    t += d;
                }
        }
        if (klatschen)
            for (double b = 0; b < takte * 2; b += 1)
                for (int k = 0; k < 40; ++k) klatscher(x, b / tempo + z.zwischen(0, 0.03), 0.05, z);
        rauschbett(x, 0.02, z);
    });
}

} // namespace

// Entries 17..22: the two murmurs and the four chants.
bool stadion_klang_schleife(int n) { return n >= 17 && n <= 22; }

// Entry n of the stadium sound file (the view's sample table names them by entry).
std::vector<float> stadion_klang(int n)
{
    Zufall z(static_cast<uint32_t>(n) + 301);
    std::vector<float> s;
    switch (n) {
    case 0: case 1: case 2: case 3: case 4: // shots, from the hardest to a soft touch
        s = stille(0.3);
        tritt(s, 0.005, 1.0 - 0.22 * n, 1.0, z);
        break;
    case 5: case 6: // the ball on the woodwork
        s = stille(1.5);
        tritt(s, 0.005, 0.8, 0.6, z);
        if (n == 5) metall(s, 0.006, {523, 1351, 2489, 3907}, 0.5);
        else metall(s, 0.006, {612, 1498, 2803, 4150}, 0.5);
        break;
    case 7: { // the ball in the net: a swish and the mesh's rustle
        s = stille(0.9);
        Resonanz r;
        for (size_t i = 0; i < s.size(); ++i) {
            const double t = i / R;
            r.setzen(3200 - 2200 * std::min(1.0, t / 0.5), 1.4);
            const double e = std::min(1.0, t / 0.01) * std::exp(-t / 0.22) * (1 + 0.5 * std::sin(2 * PI * 23 * t));
            s[i] += static_cast<float>(e * r.schritt(z.rausch()) * 2.5);
        }
        break;
    }
    case 8: // the keeper holds it: a thud into the gloves
        s = stille(0.35);
        tritt(s, 0.004, 0.2, 0.8, z);
        tritt(s, 0.018, 0.6, 0.35, z);
        break;
    case 9: s = stille(0.45); pfiff(s, 0.01, 0.35, 0.8, z); break;
    case 10: s = stille(1.2); pfiff(s, 0.01, 1.05, 0.8, z); break;
    case 11: // the final whistle: two short and a long one
        s = stille(2.4);
        pfiff(s, 0.01, 0.3, 0.8, z);
        pfiff(s, 0.45, 0.3, 0.8, z);
        pfiff(s, 0.9, 1.3, 0.8, z);
        break;
    case 12: // a player in pain
        s = stille(0.8);
        stimme(s, 0.01, 0.65, 270, 170, AU, 0.6, z, 0.03, 0.25);
        break;
    case 13: case 15: { // buttons of the match bar
        s = stille(0.08);
        for (size_t i = 0; i < s.size(); ++i) {
            const double t = i / R;
            s[i] += static_cast<float>(std::exp(-t / 0.005) * std::sin(2 * PI * (n == 13 ? 1500 : 1100) * t) +
                                       0.3 * std::exp(-t / 0.001) * z.rausch());
        }
        break;
    }
    case 16: { // the beam: a rising shimmer
        s = stille(1.0);
        for (size_t i = 0; i < s.size(); ++i) {
            const double t = i / R, e = std::sin(PI * t);
            double v = 0;
            for (int k = 1; k <= 4; ++k) v += std::sin(2 * PI * (300 * k + 900 * t * k) * t) / k;
            s[i] += static_cast<float>(e * v * (0.6 + 0.4 * std::sin(2 * PI * 18 * t)));
        }
        break;
    }
    case 14: { // the substitution board's beep
        s = stille(0.7);
        for (int k = 0; k < 2; ++k)
            for (size_t i = 0; i < static_cast<size_t>(0.22 * R); ++i) {
                const double t = i / R;
                const size_t j = static_cast<size_t>((0.02 + 0.28 * k) * R) + i;
                s[j] += static_cast<float>(std::min({1.0, t / 0.01, (0.22 - t) / 0.03}) *
                                           (std::sin(2 * PI * (k ? 1320 : 880) * t) + 0.3 * std::sin(2 * PI * (k ? 2640 : 1760) * t)));
            }
        break;
    }
    case 17: case 18: // the crowd's murmur, looping
        s = schleife(n == 17 ? 8.0 : 7.0, 0.5, [&](std::vector<float>& x) {
            menge(x, n == 17 ? 40 : 56, 110, 260, {A, E, O, U}, 0.025, z, [](double) { return 1.0; }, 0.12, 0.4, 0.2);
            rauschbett(x, 0.05, z);
        });
        break;
    case 19: s = gesang({{0, 1}, {0, 1}, {4, 1}, {7, 2}, {4, 1}, {0, 2}}, 2.0, false, O, 19); break;
    case 20: s = gesang({{7, 1}, {5, 1}, {4, 1}, {2, 1}, {0, 2}, {0, 2}}, 2.2, true, A, 20); break;
    case 24: case 33: // a foul: booing
        s = stille(2.8);
        menge(s, 44, 100, 170, {U, O}, 0.05, z, [](double u) { return std::min(1.0, u * 6) * (1 - u * 0.7); }, 1.0, 2.2, 0.05);
        rauschbett(s, 0.04, z);
        break;
    case 25: case 26: // whistles from the stands
        s = stille(2.6);
        for (int k = 0; k < (n == 25 ? 26 : 40); ++k) {
            const double t = z.zwischen(0, 0.8), d = z.zwischen(0.6, 1.8);
            pfeifer(s, t, d, z.zwischen(1900, 3600), 0.06, z);
        }
        rauschbett(s, 0.03, z);
        break;
    case 27: // applause
        s = stille(3.2);
        for (int k = 0; k < 900; ++k) {
            const double t = 3.0 * std::sqrt(z.eins()) * (z.eins() < 0.5 ? 1 : z.eins());
            klatscher(s, t, 0.08 * (1 - t / 3.4), z);
        }
        break;
    case 28: // a near miss: the crowd's "oh" rising and falling
        s = stille(2.2);
        for (int k = 0; k < 50; ++k) stimme(s, z.zwischen(0, 0.15), z.zwischen(1.3, 1.9), z.zwischen(150, 260), z.zwischen(110, 170), O, 0.05, z, 0.25, 0.8);
        rauschbett(s, 0.04, z);
        break;
    case 29: case 30: case 31: case 32: { // cheers of several strengths
        const double dauer = n == 29 ? 2.8 : n == 30 ? 2.2 : n == 31 ? 1.3 : 2.4;
        s = stille(dauer);
        const int stimmen = n == 29 ? 64 : n == 30 ? 46 : n == 31 ? 30 : 52;
        for (int k = 0; k < stimmen; ++k) {
            const double f = z.zwischen(180, 380);
            stimme(s, z.zwischen(0, 0.2), dauer * z.zwischen(0.6, 0.92), f * (n == 32 ? 0.85 : 1.0), f * (n == 32 ? 1.15 : 0.9),
                   k % 3 ? A : E, 0.045, z, 0.12, dauer * 0.35);
        }
        rauschbett(s, 0.06, z, 0.08);
        break;
    }
    case 21: s = gesang({{0, 1}, {2, 1}, {4, 1}, {5, 1}, {7, 2}, {7, 2}, {9, 1}, {7, 1}, {4, 2}}, 2.4, true, A, 21); break;
    case 22: s = gesang({{5, 2}, {5, 1}, {4, 1}, {2, 2}, {0, 2}}, 1.8, false, O, 22); break;
    case 23: { // "Zugabe!": three syllables, three times, with claps
        s = stille(4.6);
        for (int takt = 0; takt < 3; ++takt)
            for (int silbe = 0; silbe < 3; ++silbe) {
                const double t = 0.1 + takt * 1.45 + silbe * 0.36;
                const Vokal v = silbe == 0 ? U : silbe == 1 ? A : E;
                for (int k = 0; k < 30; ++k) {
                    const double f = (silbe == 2 ? 200.0 : 180.0) * z.zwischen(0.9, 1.2);
                    stimme(s, t + z.zwischen(-0.02, 0.03), 0.3, f, f, v, 0.05, z, 0.03, 0.08);
                }
                for (int k = 0; k < 30; ++k) klatscher(s, t + z.zwischen(0, 0.03), 0.05, z);
            }
        rauschbett(s, 0.03, z);
        break;
    }
    case 34: // the goal roar
        s = stille(5.5);
        for (int k = 0; k < 90; ++k) {
            const double f = z.zwischen(170, 420);
            stimme(s, z.zwischen(0, 0.35), z.zwischen(3.2, 4.8), f, f * z.zwischen(0.85, 1.05), k % 4 ? A : E, 0.04, z, 0.25, 1.4);
        }
        rauschbett(s, 0.1, z, 0.1);
        break;
    default: s = stille(0.1); break;
    }
    normieren(s, 0.7);
    if (!stadion_klang_schleife(n)) ausblenden(s, 0.03);
    return s;
}

} // namespace datakit
