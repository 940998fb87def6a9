#include "match/ki_routinen.h"

// Until the figures choose among their idle pictures, a standing figure keeps the one
// it has.
int KI_Ruhe_Animation(Spielfeld_Objekt*, int) { return -1; }

void KI_Flugzeit_Steigend(Spielfeld_Daten* d)
{
    if (!d) return;
    Spielfeld_Objekt& ball = d->objekt[OBJ_BALL];
    const Anweisung& a = ball.anweisungen[ball.slot & 3];
    const auto hoehe = [&a](float ms) {
        const float t = ms / 1000.0f;
        return t * a.steig_tempo - (981.0f - a.tempo / 10.0f) * t * t;
    };
    ball.flug_start = ball.flug_zeit = 0.0f;
    float vorher = 0.0f;
    // A flight rises for a few seconds at most; the bound only guards a broken speed.
    for (int schritt = 0; schritt < 1000; ++schritt) {
        ball.flug_zeit += 100.0f;
        const float h = hoehe(ball.flug_zeit);
        if (h < vorher) {
            ball.flug_zeit -= 100.0f;
            return;
        }
        if (h >= ball.z) return;
        vorher = h;
    }
}

namespace {
// The speeds are worked out in km/h and handed out in cm/s, as every instruction takes them.
constexpr float KMH_ZU_CMS = 27.7778f;
} // namespace

float KI_Laufgeschwindigkeit(const Spielfeld_Spieler* e)
{
    if (!e) return 10.0f * KMH_ZU_CMS;
    float v = static_cast<float>(e->faehigkeit[7]) / 100.0f + 24.88f + static_cast<float>(4 - e->einsatz);
    const float k = static_cast<float>(e->kondition);
    // Tired players slow down more steeply below 3000; the steep part starts where it
    // meets the gentle one, so that nobody runs faster for having less stamina.
    const float sanft = (k + 50000.0f) / 60000.0f;
    if (e->kondition >= 3000) {
        v = v * sanft;
    } else {
        const float steil = (k + 2000.0f) / 5000.0f;
        const float grenze = (3000.0f + 50000.0f) / 60000.0f;
        v = v * (steil < grenze ? steil : grenze);
    }
    return (v < 10.0f ? 10.0f : v) * KMH_ZU_CMS;
}

float KI_Sprintgeschwindigkeit(const Spielfeld_Spieler* e, int ohne_kondition, int t)
{
    if (!e) return 10.0f * KMH_ZU_CMS;
    float v = static_cast<float>(e->faehigkeit[7]) / 100.0f + 24.88f + static_cast<float>(4 - e->einsatz) - 2.0f +
              static_cast<float>(t) / 25.0f;
    if (e->kondition < 3000 && !ohne_kondition) v = v * (static_cast<float>(e->kondition) + 2000.0f) / 5000.0f;
    if (v < 10.0f) return 10.0f * KMH_ZU_CMS;
    if (e->duell_merker != 0) v += static_cast<int8_t>(e->duell_merker) < 0 ? 3.0f : 8.0f;
    return v * KMH_ZU_CMS;
}
