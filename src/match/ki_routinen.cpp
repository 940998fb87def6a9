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
