// The pitch seen from above at a slant: one projection from centimetres to the pixels
// of the pitch picture, the 16 facing sectors of the figures, and the camera that eases
// toward the point the engine asks for and scrolls the viewport's window over the
// picture. All of it in single precision, rounded only where written, so that the
// same match gives the same pixels on every machine.
#include "matchview/spielansicht.h"
#include "matchview/spielansicht_test.h"

#include "match/spielfeld_daten.h"

#include <cmath>

namespace {

struct Massstab {
    float a, b;
    int x0, y0;
    int breite, hoehe;
};
constexpr Massstab VOLL{520.0f, 329.0f, 102, 422, ANSICHT_RASEN_BREITE, ANSICHT_RASEN_HOEHE};
constexpr Massstab HALB{260.0f, 164.5f, 51, 211, ANSICHT_RASEN_BREITE / 2, ANSICHT_RASEN_HOEHE / 2};

const Massstab& massstab(const Spielansicht_Daten* v) { return v && v->groesse != ANSICHT_VOLL ? HALB : VOLL; }

// Where the camera may look: the middle of the viewport never goes nearer the pitch's
// ends and touchlines than this.
constexpr float KAMERA_X_MIN = 800.0f, KAMERA_X_MAX = 10000.0f;
constexpr float KAMERA_Y_MIN = 1360.0f, KAMERA_Y_MAX = 5440.0f;

void scroll_setzen(Spielansicht_Daten* v, const Massstab& m, int breite, int hoehe)
{
    int px = 0, py = 0;
    Spielansicht_Projektion(v, static_cast<float>(v->kamera[0]), static_cast<float>(v->kamera[1]),
                            static_cast<float>(v->kamera[2]), &px, &py);
    int sx = px - breite / 2, sy = py - hoehe / 2;
    if (sx > m.breite - breite) sx = m.breite - breite;
    if (sy > m.hoehe - hoehe) sy = m.hoehe - hoehe;
    if (sx < 0) sx = 0;
    if (sy < 0) sy = 0;
    v->scroll[0] = sx;
    v->scroll[1] = sy;
}

} // namespace

int Spielansicht_Runden(float wert)
{
    return static_cast<int>(wert >= 0.0f ? wert + 0.5f : wert - 0.5f);
}

void Spielansicht_Projektion(const Spielansicht_Daten* v, float x, float y, float z, int* px, int* py)
{
    const Massstab& m = massstab(v);
    const float gx = x / 100.0f;
    const float gy = 68.06f - y / 100.0f; // from the far touchline
    const float gz = z / 100.0f;
    const float e = gx * m.a / 108.0f;
    const float d = gy * m.b / 68.06f;
    const int sx = Spielansicht_Runden((e + d) * 4.0f) + m.x0;
    float q = e - d;
    if (gz != 0.0f) q = q - (gz * m.b / 68.06f) * 4.0f;
    const int sy = Spielansicht_Runden(q) + m.y0;
    if (px) *px = sx;
    if (py) *py = sy;
}

void Spielansicht_Projektion_Umkehren(const Spielansicht_Daten*, int px, int py, int* x, int* y)
{
    // Full scale and on the ground only; float division, so that the half pixels count.
    const float c = static_cast<float>(py - VOLL.y0) / 2.0f;
    const float f = static_cast<float>(px - VOLL.x0) / 8.0f;
    const float gx = ((f + c) * 108.0f / VOLL.a) * 100.0f;
    const float gy = (68.06f - (f - c) * 68.06f / VOLL.b) * 100.0f;
    if (x) *x = Spielansicht_Runden(gx);
    if (y) *y = Spielansicht_Runden(gy);
}

int Spielansicht_Richtung(const Spielfeld_Daten*, float von_x, float von_y, float nach_x, float nach_y)
{
    const float dx = nach_x - von_x;
    const float dy = nach_y - von_y;
    if (dy == 0.0f) return dx >= 0.0f ? 4 : 12;
    if (dx == 0.0f) return dy < 0.0f ? 0 : 8;
    const float t = dy / dx;
    const int g = static_cast<int>(std::atan(static_cast<double>(t)) * 100.0);
    const int h = g < 0 ? -g : g;
    // Sector of each h band, by quadrant: dx > 0 dy > 0, dx > 0 dy < 0, dx < 0 dy < 0, dx < 0 dy > 0.
    static constexpr int GRENZEN[4] = {24, 64, 92, 129};
    static constexpr int SEKTOR[5][4] = {{4, 4, 12, 12}, {5, 3, 13, 11}, {6, 2, 14, 10}, {7, 1, 15, 9}, {8, 0, 0, 8}};
    int band = 0;
    while (band < 4 && h >= GRENZEN[band]) ++band;
    const int quadrant = dx > 0.0f ? (dy > 0.0f ? 0 : 1) : (dy < 0.0f ? 2 : 3);
    return SEKTOR[band][quadrant];
}

float Spielansicht_Abstand(float x1, float y1, float x2, float y2)
{
    const float dx = x1 - x2;
    const float dy = y1 - y2;
    return std::sqrt(dx * dx + dy * dy);
}

void Spielansicht_Kamera(Spielansicht_Daten* v, Spielfeld_Daten* spiel, const Spielfeld_Steuerung* steuerung, int,
                         int breite, int hoehe)
{
    if (!v || !spiel) return;
    if (steuerung && steuerung->pause) return;
    const Massstab& m = massstab(v);
    // The engine adds a step for every frame it computed, so the camera moves once per
    // simulated frame however often it is drawn.
    while (spiel->frame_zaehler > 0) {
        --spiel->frame_zaehler;
        if (spiel->kamera_y < KAMERA_Y_MIN) spiel->kamera_y = KAMERA_Y_MIN;
        if (spiel->kamera_y > KAMERA_Y_MAX) spiel->kamera_y = KAMERA_Y_MAX;
        if (spiel->kamera_x > KAMERA_X_MAX) spiel->kamera_x = KAMERA_X_MAX;
        if (spiel->kamera_x < KAMERA_X_MIN) spiel->kamera_x = KAMERA_X_MIN;
        const float dx = spiel->kamera_x - static_cast<float>(v->kamera[0]);
        const float dy = spiel->kamera_y - static_cast<float>(v->kamera[1]);
        const float dz = spiel->kamera_z - static_cast<float>(v->kamera[2]);
        if (dx != 0.0f || dy != 0.0f || dz != 0.0f) {
            const float teiler = spiel->elfmeterschiessen ? 5.0f : 15.0f;
            v->kamera[0] += static_cast<int>(dx / teiler);
            v->kamera[1] += static_cast<int>(dy / teiler);
            v->kamera[2] += static_cast<int>(dz / teiler);
            scroll_setzen(v, m, breite, hoehe);
        }
        // The replay recorder and the sound panning read where the window stands.
        spiel->kamera_ist_x = v->scroll[0];
        spiel->kamera_ist_y = v->scroll[1];
    }
}
