// A drawing surface for the data kit: straight RGBA in floats, shapes drawn with
// their edges smoothed by signed distances, and the conversion into the game's
// 16-bit pixels. Everything here is deterministic: the same calls give the same
// pixels on every run.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

namespace datakit {

struct Farbe {
    float r = 0, g = 0, b = 0, a = 1;
};

constexpr Farbe rgb(int r, int g, int b, float a = 1.0f)
{
    return {r / 255.0f, g / 255.0f, b / 255.0f, a};
}
Farbe mischen(Farbe a, Farbe b, float t);
Farbe heller(Farbe c, float f);   // toward white by f (0..1)
Farbe dunkler(Farbe c, float f);  // toward black by f (0..1)
Farbe mit_alpha(Farbe c, float a);

// Deterministic value noise in 0..1 from integer coordinates and a seed.
float rauschen(int x, int y, uint32_t seed);
// Smooth noise over real coordinates (bilinear over the integer lattice).
float rauschen_glatt(float x, float y, uint32_t seed);
uint32_t mische_bits(uint32_t x);

// A signed distance: negative inside, positive outside, in pixels.
using Abstand = std::function<float(float x, float y)>;
// A paint: the colour at a point (gradients, patterns).
using Pinsel = std::function<Farbe(float x, float y)>;

// A vertical gradient between y0 and y1.
Pinsel senkrecht(Farbe oben, Farbe unten, float y0, float y1);

float sd_rundrechteck(float x, float y, float x0, float y0, float x1, float y1, float r);
float sd_kreis(float x, float y, float cx, float cy, float r);
float sd_ellipse(float x, float y, float cx, float cy, float rx, float ry);
float sd_strecke(float x, float y, float ax, float ay, float bx, float by, float breite);
// Distance to a polygon (points as x0, y0, x1, y1, ...), negative inside.
float sd_polygon(float x, float y, const std::vector<float>& punkte);

// Where the 5-6-5 conversion dithers: nowhere, everywhere, or only where the colour
// runs (a pixel whose visible neighbours differ from it); flat faces then keep one
// colour instead of showing the pattern's 4-pixel grid.
enum class Zittern { aus, ueberall, im_verlauf };

class Leinwand {
public:
    Leinwand(int w, int h, Farbe grund = {0, 0, 0, 0});
    int breite() const { return w_; }
    int hoehe() const { return h_; }
    Farbe& at(int x, int y) { return px_[static_cast<size_t>(y) * w_ + x]; }
    const Farbe& at(int x, int y) const { return px_[static_cast<size_t>(y) * w_ + x]; }

    void fuellen(Farbe c);
    void fuellen(const Pinsel& p);
    // Shapes drawn from now on are given in units of 1/s pixels: a picture drawn for a
    // small size comes out sharp, not blocky, at s times that size.
    void massstab(float s) { s_ = s; }
    // Paints over the pixels inside the shape; the bounding box limits the work.
    void form(const Abstand& sd, const Pinsel& p, float bx0, float by0, float bx1, float by1);
    void form(const Abstand& sd, Farbe c, float bx0, float by0, float bx1, float by1);
    void rundrechteck(float x0, float y0, float x1, float y1, float r, const Pinsel& p);
    void rundrechteck(float x0, float y0, float x1, float y1, float r, Farbe c);
    // A frame: the ring between the rounded rectangle and one inset by `dicke`.
    void rahmen(float x0, float y0, float x1, float y1, float r, float dicke, Farbe c);
    void kreis(float cx, float cy, float r, Farbe c);
    void ring(float cx, float cy, float r, float dicke, Farbe c);
    void linie(float ax, float ay, float bx, float by, float breite, Farbe c);
    void polygon(const std::vector<float>& punkte, Farbe c);
    void polygon(const std::vector<float>& punkte, const Pinsel& p);
    // Draws another surface over this one at (x, y).
    void einsetzen(const Leinwand& src, int x, int y);
    // Multiplies the colour by a soft shadow of the shape, offset by (dx, dy).
    void schatten(const Abstand& sd, float dx, float dy, float weich, float staerke, float bx0, float by0,
                  float bx1, float by1);
    // Edge pixels that are partly covered keep their coverage in alpha; this
    // lays every pixel over a matte so that a colour-keyed picture has clean edges.
    void matte(Farbe grund, float schwelle = 0.5f);

    // The game's 5-6-5 pixels; pixels with alpha below one half become 0, the
    // transparent key, and visible pixels that would come out as 0 become 1.
    // Pictures with an alpha plane keep every pixel above a lower threshold.
    // Large soft gradients are dithered (a fixed 4 x 4 pattern) so that the
    // few levels of 5-6-5 do not show as bands.
    std::vector<uint16_t> rgb565(Zittern zittern = Zittern::aus, float schwelle = 0.5f) const;
    // 8-bit coverage from the alpha channel.
    std::vector<uint8_t> alpha8() const;
    // RGBA bytes for previews.
    std::vector<uint8_t> rgba8() const;

private:
    int w_, h_;
    float s_ = 1.0f;
    std::vector<Farbe> px_;
};

uint16_t zu_565(Farbe c);

// Writes an 8-bit RGBA PNG (previews and test frames).
bool png_schreiben(const char* pfad, int w, int h, const uint8_t* rgba);

} // namespace datakit
