// Rain and snow. Each viewport keeps 4000 particles over its pitch picture, given their
// places at the first drawing and moved every drawn frame; the weather's strength says
// how many of them fall. Rain streaks down to the right, translucent; snow drifts and
// sways, and now and then a flake starts again at the top.
#include "matchview/spielansicht.h"
#include "matchview/spielansicht_wetter.h"

#include "gfx/rastport.h"
#include "platform/sortmisch.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int REGEN_SPRITES = 6, SCHNEE_SPRITES = 7;
constexpr int REGEN_STUFE = 30;

int z() { return SortMisch_Ansicht_Zufall(0, 32767); }

void neu_oben(Spielansicht_Wetterteilchen& t, int breite)
{
    t.x = static_cast<uint16_t>(z() % breite);
    t.y = 0;
    t.phase = static_cast<uint8_t>(z() % 3);
}

// How far any sprite of a weather set reaches from its point, in full-scale pixels.
int reichweite(int satz)
{
    int r = 0;
    for (int i = 0; i < 9; ++i) {
        const uint8_t* s = Spielansicht_Stadion_Sprite(satz, i);
        if (!s) continue;
        RLE_Kopf k;
        std::memcpy(&k, s, sizeof k);
        r = std::max({r, std::abs(k.x_offset) + k.width, std::abs(k.y_offset) + k.height});
    }
    return r;
}

} // namespace

void Spielansicht_Wetter(Spielansicht_Daten* v, const Spielfeld_Steuerung*, int, int staerke, int art)
{
    if (!v || !v->rasen || staerke <= 0) return;
    const int breite = v->rasen->width, hoehe = v->rasen->height;
    if (breite <= 0 || hoehe <= 0) return;
    const int anzahl = std::min(staerke * 40, WETTER_TEILCHEN);
    if (!v->wetter_begonnen) {
        v->wetter_begonnen = 1;
        for (Spielansicht_Wetterteilchen& t : v->wetter) {
            t.x = static_cast<uint16_t>(z() % breite);
            t.y = static_cast<uint16_t>(z() % hoehe);
            t.tempo = static_cast<uint16_t>(z() % 10);
            t.phase = static_cast<uint8_t>(z() % 3);
        }
    }
    // Most particles fall outside the visible window; they move without being drawn.
    const int rand = art == NIEDERSCHLAG_REGEN ? reichweite(REGEN_SPRITES) : reichweite(SCHNEE_SPRITES);
    const int links = v->scroll[0] - rand, rechts = v->scroll[0] + v->fenster[2] + rand;
    const int oben = v->scroll[1] - rand, unten = v->scroll[1] + v->fenster[3] + rand;
    for (int i = 0; i < anzahl; ++i) {
        Spielansicht_Wetterteilchen& t = v->wetter[i];
        if (t.x == 0 && t.y == 0) neu_oben(t, breite);
        const bool sichtbar = t.x >= links && t.x < rechts && t.y >= oben && t.y < unten;
        if (art == NIEDERSCHLAG_REGEN) {
            if (sichtbar)
                Spielansicht_RLE_Transparent_Zeichnen(v, Spielansicht_Stadion_Sprite(REGEN_SPRITES, t.phase),
                                                      REGEN_STUFE, t.x, t.y);
            t.phase = static_cast<uint8_t>(t.phase >= 8 ? 0 : t.phase + 1);
            t.x = static_cast<uint16_t>(t.x + 2 * t.tempo + 3);
            t.y = static_cast<uint16_t>(t.y + 2 * t.tempo + 8);
        } else if (art == NIEDERSCHLAG_SCHNEE) {
            if (sichtbar) Spielansicht_RLE_Zeichnen(v, Spielansicht_Stadion_Sprite(SCHNEE_SPRITES, t.phase), t.x, t.y);
            const bool rechts = (z() & 1) != 0;
            const int seit = z() % 5;
            t.x = static_cast<uint16_t>(rechts ? t.x + seit : t.x - seit);
            const int fall = 3 + (z() & 1);
            t.y = static_cast<uint16_t>(t.y + fall);
            if (z() % 1000 < 100) t.phase = static_cast<uint8_t>(z() % 3);
            if (z() % 1000 < 10) neu_oben(t, breite);
        } else {
            continue;
        }
        // Out of the picture (a flake drifting left past 0 comes round to a large x).
        if (t.x >= breite || t.y >= hoehe) neu_oben(t, breite);
    }
}
