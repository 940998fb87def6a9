// The pitch picture of a viewport and the figures on it. The picture is composed once
// per viewport (background of the match's pitch style, the markings, the six stands and
// the stadium's extra sprite); every frame copies the visible window of it to the
// screen and draws the movable objects back to front, each as one frame of its current
// animation seen from one of 16 facing sectors, between the two goals' parts.
//
// The view keeps a little memory per object in the match record (shown animation,
// phase and sector, and a hold time), so that the picture stays steady between the
// engine's frames and figures turn by one sector at a time.
#include "matchview/spielansicht.h"

#include "gfx/blit.h"
#include "gfx/blitkern.h"
#include "gfx/font.h"
#include "gfx/font_printf.h"
#include "gfx/gfx.h"
#include "gfx/rastport.h"
#include "gfx/resdateien.h"
#include "gfx/resf.h"
#include "gfx/sprite.h"
#include "club/spieler.h"
#include "match/spielfeld_animation.h"
#include "match/spielfeld_daten.h"
#include "matchview/spielansicht_sound.h"
#include "matchview/spielansicht_test.h"
#include "matchview/stadion_geometrie.h"
#include "platform/w32_memory.h"
#include "platform/w32_win.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace {

// ---- the per-object memory of the view -------------------------------------------------

struct Gedaechtnis {
    // This record lies over the trailing bytes of the match object. Animation, phase and sector
    // are what the view last showed there, not what the engine asks for now.
    int16_t animation;
    uint8_t phase;
    // 255 stands for no facing shown yet; Spielansicht_Richtung_Nachfuehren then takes the wanted
    // sector at once instead of turning towards it.
    uint8_t sektor;
    int32_t halten_bis;
    // The engine's animation and phase when the picture was stored. The hold applies only while
    // the current instruction still names the same pair, so a new animation or phase shows without
    // delay.
    int16_t gehaltene_animation;
    int16_t gehaltene_phase;
};
// The record is copied bytewise into ansicht_merker, so both sizes must agree; a field added here
// needs the same room at the end of Spielfeld_Objekt.
static_assert(sizeof(Gedaechtnis) == 12);
static_assert(offsetof(Spielfeld_Objekt, ansicht_merker) + 12 == sizeof(Spielfeld_Objekt));

// Returns a copy, so changes reach the object only through gedaechtnis_setzen.
Gedaechtnis gedaechtnis(const Spielfeld_Objekt& o)
{
    Gedaechtnis g;
    std::memcpy(&g, o.ansicht_merker, sizeof g);
    return g;
}
void gedaechtnis_setzen(Spielfeld_Objekt& o, const Gedaechtnis& g) { std::memcpy(o.ansicht_merker, &g, sizeof g); }

// The mask keeps the index within 0 to 3 whatever slot holds. The result is a reference: the
// facing the scene writes through it stays in the match record.
Anweisung& aktuelle(Spielfeld_Objekt& o) { return o.anweisungen[o.slot & 3]; }

// Linesman flag animations by the linesman's own animation.
int fahne_von(int animation)
{
    switch (animation) {
    case 7: return 222;
    case 8: return 223;
    case 126: return 224;
    case 127: return 225;
    case 9: return 226;
    default: return -1;
    }
}

// Draws frame [sektor][phase] of an animation (loading it first when needed) and marks
// it; 1 when something of it was inside the viewport.
int animation_zeichnen(Spielansicht_Daten* v, int animation, int sektor, int phase, int palette, int x, int y)
{
    // The range test must come first, since it guards the table index behind it.
    if (animation < 0 || animation >= ANIMATION_ANZAHL || !Spielfeld_Animationen[animation].geladen) return 0;
    if (!Spielansicht_Framesatz_Laden(animation, nullptr)) return 0;
    Spielansicht_Animation& a = Spielansicht_Animationen[animation];
    const int richtungen = std::max(1, static_cast<int>(Spielfeld_Animationen[animation].richtungen));
    // An animation with fewer directions shows its last one for higher sectors: with 8 directions,
    // sector 12 becomes 7.
    sektor = std::clamp(sektor, 0, std::min(15, richtungen - 1));
    // letzte_phase is read only after the frame set was loaded above; a phase past the end shows
    // the last frame.
    phase = std::clamp(phase, 0, a.letzte_phase);
    if (!Spielansicht_Sprite_Zeichnen(v, Spielansicht_Framesatz_Bild(animation, sektor, phase), palette, x, y)) return 0;
    a.gezeichnet = 1;
    ++a.benutzt;
    return 1;
}

Spielansicht_Schild_Fn schild_hook = nullptr;

// The name labels drawn so far in this frame of this viewport, as screen rectangles.
struct Schilder {
    int anzahl = 0;
    std::array<std::array<int, 4>, SPIELFELD_SPIELER> rechteck{};
};

// The comparisons are strict, so rectangles that only share an edge do not overlap. The label
// placement relies on this: a label of height 12 moved above one at y 100 lands at 88, ends at 100
// and counts as free.
bool ueberlappt(const std::array<int, 4>& a, int x, int y, int w, int h)
{
    return x < a[0] + a[2] && a[0] < x + w && y < a[1] + a[3] && a[1] < y + h;
}

void rueckennummer_zeichnen(Spielansicht_Daten* v, Spielfeld_Daten* spiel, int n, int x, int y, Schilder& schilder)
{
    // The scene calls this for every figure it has drawn; the ball and the officials leave here
    // because their numbers lie outside the player range.
    if (n < 0 || n >= SPIELFELD_SPIELER || !spiel->objekt[n].aktiv) return;
    // Numbers and names are drawn at full size in every viewport.
    const int groesse = v->groesse;
    // The viewport's size class is switched only for these draws and put back at the end. A return
    // added in between would leave the viewport at full size. The font and label offset below use
    // the saved class.
    v->groesse = ANSICHT_VOLL;
    Spielfeld_Spieler& sp = spiel->spieler[n];
    // Negative positions become 0 and the remainder keeps the sprite index within 0 to 49, so 53
    // draws picture 3.
    const int nummer = std::max(0, static_cast<int>(sp.position)) % 50;
    Spielansicht_RLE_Zeichnen(v, Spielansicht_Stadion_Sprite(3, nummer), x, y - 25);
    // The name: while the pointer rests on the player and a second after, for the ball
    // holder, and for the player the engine marks on each side.
    const int vx = v->fenster[0], vy = v->fenster[1];
    const int32_t zeit = spiel->letzter_frame;
    // The pointer is tested in screen coordinates, hence the window origin added and the scroll
    // taken off. A hit only stamps the time; the condition below lets the name linger from that
    // stamp.
    if (App_Mouse_In_Rect(x + vx - v->scroll[0] - 20, y + vy - v->scroll[1] - 45, 35, 50)) sp.ansicht_wert = zeit;
    const bool markiert = spiel->naechster[0][0] == n || spiel->naechster[1][0] == n;
    if (spiel->ballhalter == n || zeit < sp.ansicht_wert + 1000 || markiert) {
        FONT* font = Font_Tabelle_Holen(groesse == ANSICHT_VOLL ? 16 : 5);
        const char* name = sp.spieler >= 0 ? Spieler_String(SP_NACHNAME, sp.spieler, nullptr, READ) : nullptr;
        if (font && name) {
            const char* text = Font_Name_Ohne_Codes(name);
            // Labels of players standing close would overprint each other: a label that
            // meets one drawn before in this frame moves up above it.
            int lx = x + vx + 5, ly = y + vy - (groesse == ANSICHT_VOLL ? 30 : 35);
            const int w = Font_Text_Breite(font, text);
            const int h = font->glyphs && font->glyphs->height > 0 ? font->glyphs->height : font->ascent + 4;
            // After a move all earlier labels are tested again, as the new place may meet another
            // one. The loop ends because each move goes strictly upwards, so a label once cleared
            // cannot be met again.
            for (bool frei = false; !frei;) {
                frei = true;
                for (int i = 0; i < schilder.anzahl; ++i)
                    if (ueberlappt(schilder.rechteck[static_cast<size_t>(i)], lx, ly, w, h)) {
                        ly = schilder.rechteck[static_cast<size_t>(i)][1] - h;
                        frei = false;
                    }
            }
            Spielansicht_Text_Zeichnen(v, font, "^c%05d%s", lx, ly, 0xFFFF, 0xFFFF, text);
            if (schild_hook) schild_hook(n, lx, ly, w, h);
            // The rectangle is stored at its final place, so that later labels avoid where this
            // one really stands.
            if (schilder.anzahl < SPIELFELD_SPIELER) schilder.rechteck[static_cast<size_t>(schilder.anzahl++)] = {lx, ly, w, h};
        }
    }
    v->groesse = groesse;
}

void spielermarken_zeichnen(Spielansicht_Daten* v, const Spielfeld_Daten* spiel, int n, int x, int y)
{
    if (n < 0 || n >= SPIELFELD_SPIELER) return;
    const Spielfeld_Objekt& o = spiel->objekt[n];
    // Integer division puts the limit between 3333 (99990 / 10000 = 9, marked) and 3334 (100020 /
    // 10000 = 10, not marked). The mark shows only in every other 100-unit strip of x, so it
    // blinks as the player moves along: at x 350 it is drawn, at 250 it is not.
    if (spiel->spieler[n].kondition * 30 / 10000 < 10 && (static_cast<int>(o.x) / 100) % 2 != 0)
        Spielansicht_RLE_Zeichnen(v, Spielansicht_Stadion_Sprite(4, 2), x, y);
    if (spiel->spieler[n].ansicht) Spielansicht_RLE_Zeichnen(v, Spielansicht_Stadion_Sprite(4, 3), x, y);
}

// Both arguments are bit masks: teile selects among the six parts, 63 being all of them, and tore
// selects the first goal with 1 and the second with 2.
void tor_zeichnen(Spielansicht_Daten* v, int teile, int tore)
{
    // The entries are part bits in drawing order, and later parts cover earlier ones. The two
    // goals need different orders.
    static constexpr int HINTEN_ORDNUNG[6] = {32, 2, 8, 16, 4, 1};
    static constexpr int VORNE_ORDNUNG[6] = {1, 4, 2, 8, 16, 32};
    const bool halb = v->groesse != ANSICHT_VOLL;
    for (int tor = 0; tor < 2; ++tor) {
        if (!(tore & (1 << tor))) continue;
        const Torteil* tabelle = tor == 0 ? TOR_HINTEN : TOR_VORNE;
        const int* ordnung = tor == 0 ? HINTEN_ORDNUNG : VORNE_ORDNUNG;
        for (int i = 0; i < 6; ++i) {
            const int bit = ordnung[i];
            if (!(teile & bit)) continue;
            // Turns the part's bit back into its table index, for example 32 into 5.
            int idx = 0;
            while ((1 << idx) != bit) ++idx;
            const Torteil& t = tabelle[idx];
            const uint8_t* s = Spielansicht_Stadion_Sprite(tor, t.sprite);
            const int x = halb ? t.x >> 1 : t.x, y = halb ? t.y >> 1 : t.y;
            if (t.glas) Spielansicht_RLE_Transparent_Zeichnen(v, s, 30, x, y);
            else Spielansicht_RLE_Zeichnen(v, s, x, y);
        }
    }
}

} // namespace

void Spielansicht_Schild_Hook_Setzen(Spielansicht_Schild_Fn fn) { schild_hook = fn; }

// ---- facing -----------------------------------------------------------------------------------

int Spielansicht_Richtung_Nachfuehren(int, int gewollt, int gezeigt)
{
    // Without this exit an equal sector would count as a tie below and turn the figure away by
    // one.
    if (gezeigt == 255 || gezeigt == gewollt) return gewollt;
    // Adding 16 before the second remainder keeps the distance within 0 to 15, as % can be
    // negative. From shown 14 to wanted 1, -13 becomes 3 against 13 the other way, so the figure
    // turns to 15 and passes through 0.
    const int rechts = ((gewollt - gezeigt) % 16 + 16) % 16;
    const int links = ((gezeigt - gewollt) % 16 + 16) % 16;
    if (rechts < links) return (gezeigt + 1) % 16;
    // Adding 15 is one step back without going below 0. An exact half turn, 8 both ways, also goes
    // this way.
    return (gezeigt + 15) % 16;
}

// The listed animations are shown from one fixed sector whatever the figure's facing; the others
// pass through unchanged.
int Spielansicht_Richtung_Fest(int animation, int sektor)
{
    switch (animation) {
    case 90: case 91: case 97: case 101: return 8;
    case 98: case 99: case 100: case 114: case 118: case 119: case 120: case 121: return 10;
    default: return sektor;
    }
}

// ---- the scene -------------------------------------------------------------------------------

void Spielansicht_Szene_Zeichnen(Spielansicht_Daten* v, const Spielfeld_Steuerung* steuerung, int einfrieren)
{
    if (!v || !v->spiel) return;
    Spielfeld_Daten* spiel = v->spiel;
    const bool pause = steuerung && steuerung->pause;
    // The marks are cleared for each scene and set again by animation_zeichnen, so afterwards they
    // tell what the last drawn viewport showed.
    for (int n = 0; n < ANIMATION_ANZAHL; ++n) Spielansicht_Animationen[n].gezeichnet = 0;
    // The first goal goes down before the figures, so that they cover it; the second follows after
    // them.
    tor_zeichnen(v, 63, 1);

    Spielfeld_Objekt& ball = spiel->objekt[OBJ_BALL];
    if (ball.aktiv) {
        Spielansicht_Projektion(v, ball.x, ball.y, ball.z, &ball.ansicht_x, &ball.ansicht_y);
        int zx = 0, zy = 0;
        Anweisung& a = ball.anweisungen[0];
        Spielansicht_Projektion(v, a.ziel_x, a.ziel_y, a.ziel_z, &zx, &zy);
        a.richtung = static_cast<uint8_t>(Spielansicht_Richtung(spiel, static_cast<float>(ball.ansicht_x),
                                                                static_cast<float>(ball.ansicht_y), static_cast<float>(zx),
                                                                static_cast<float>(zy)));
    }

    std::array<int, SPIELFELD_OBJEKTE> liste{};
    int anzahl = 0;
    for (int n = 0; n < SPIELFELD_OBJEKTE; ++n) {
        Spielfeld_Objekt& o = spiel->objekt[n];
        if (!o.aktiv) continue;
        Spielansicht_Projektion(v, o.x, o.y, o.z, &o.ansicht_x, &o.ansicht_y);
        if (n <= OBJ_LINIENRICHTER_2) {
            Anweisung& a = aktuelle(o);
            float zx_cm, zy_cm, abstand;
            // A valid blick is the number of the object this figure looks at, and it takes
            // precedence over the movement target.
            if (a.blick >= 0 && a.blick < SPIELFELD_OBJEKTE) {
                const Spielfeld_Objekt& z = spiel->objekt[a.blick];
                zx_cm = z.x;
                zy_cm = z.y;
                abstand = Spielansicht_Abstand(o.x, o.y, z.x, z.y);
            } else {
                // The target is shifted by one delta for each smoothing step still to come: with
                // 10 steps and 4 done, by 6 times ziel_dx and ziel_dy. The distance below uses the
                // unshifted target.
                const int rest = o.glaett_rest - o.glaett_schritt;
                zx_cm = a.ziel_x;
                zy_cm = a.ziel_y;
                if (rest > 0) {
                    zx_cm += static_cast<float>(rest) * a.ziel_dx;
                    zy_cm += static_cast<float>(rest) * a.ziel_dy;
                }
                abstand = Spielansicht_Abstand(o.x, o.y, a.ziel_x, a.ziel_y);
            }
            // Closer than 10 units the old facing stays, because the direction to a point almost
            // underfoot would jump with tiny movements.
            if (static_cast<int>(abstand) >= 10 && !einfrieren) {
                int zx = 0, zy = 0;
                Spielansicht_Projektion(v, zx_cm, zy_cm, 0.0f, &zx, &zy);
                a.richtung = static_cast<uint8_t>(Spielansicht_Richtung(spiel, static_cast<float>(o.ansicht_x),
                                                                        static_cast<float>(o.ansicht_y),
                                                                        static_cast<float>(zx), static_cast<float>(zy)));
            }
        }
        // Drawn before the sorted pass, so the marks lie beneath all figures, not just their own
        // player.
        if (n < SPIELFELD_SPIELER) spielermarken_zeichnen(v, spiel, n, o.ansicht_x, o.ansicht_y);
        // The beamed-in figure's sound, heard from the main view only.
        if (v->haupt && aktuelle(o).animation == ANIM_BEAMEN && aktuelle(o).anim_phase == 5)
            Spielansicht_Effekt_Sound(Spielfeld_Effekt::BEAM, o.ansicht_x - spiel->kamera_ist_x, 320);
        liste[static_cast<size_t>(anzahl++)] = n;
        o.nummer = static_cast<uint8_t>(n);
    }
    // Far objects first; equal depths keep their number order.
    std::stable_sort(liste.begin(), liste.begin() + anzahl,
                     [&](int a, int b) { return spiel->objekt[a].y < spiel->objekt[b].y; });

    const int32_t zeit = spiel->letzter_frame;
    Schilder schilder;
    for (int i = 0; i < anzahl; ++i) {
        const int n = liste[static_cast<size_t>(i)];
        Spielfeld_Objekt& o = spiel->objekt[n];
        if (o.darstellung < 0) continue;
        // This sprite is placed at height 0, so it stays on the ground under a flying ball, and
        // the ball drawn afterwards covers it.
        if (n == OBJ_BALL) {
            int sx = 0, sy = 0;
            Spielansicht_Projektion(v, o.x, o.y, 0.0f, &sx, &sy);
            Spielansicht_RLE_Zeichnen(v, Spielansicht_Stadion_Sprite(2, 0), sx, sy);
        }
        const Anweisung& a = aktuelle(o);
        Gedaechtnis g = gedaechtnis(o);
        int animation, sektor, phase;
        bool halten = false;
        // Within the hold time the stored picture is shown again. The remembered animation is
        // range-checked since it indexes the table next.
        if (zeit < g.halten_bis && a.animation == g.gehaltene_animation && a.anim_phase == g.gehaltene_phase &&
            g.animation >= 0 && g.animation < ANIMATION_ANZAHL) {
            animation = g.animation;
            const int richtungen = std::max(1, static_cast<int>(Spielfeld_Animationen[animation].richtungen));
            sektor = Spielansicht_Richtung_Fest(animation, std::min<int>(g.sektor, richtungen - 1));
            phase = g.phase;
            halten = true;
        } else {
            animation = a.animation;
            if (animation < 0 || animation >= ANIMATION_ANZAHL) continue;
            const int richtungen = std::max(1, static_cast<int>(Spielfeld_Animationen[animation].richtungen));
            sektor = std::min<int>(a.richtung, richtungen - 1);
            // The facing moves at most one sector per stored picture; during a pause the wanted
            // sector is taken directly.
            if (!pause) sektor = Spielansicht_Richtung_Nachfuehren(0, sektor, g.sektor);
            sektor = Spielansicht_Richtung_Fest(animation, sektor);
            phase = a.anim_phase;
        }
        // Linked animation, flag, number and name follow only when the figure itself was drawn in
        // the viewport. They reuse its sector and phase so that the parts fit together.
        if (Spielfeld_Animationen[animation].geladen &&
            animation_zeichnen(v, animation, sektor, phase, n, o.ansicht_x, o.ansicht_y)) {
            const Spielfeld_Animation& sa = Spielfeld_Animationen[animation];
            if (sa.link_animation >= 0 && !o.ohne_ball_link)
                animation_zeichnen(v, sa.link_animation, sektor, phase,
                                   Spielfeld_Animationen[sa.link_animation].link_objekt, o.ansicht_x, o.ansicht_y);
            if (n == OBJ_LINIENRICHTER_1 || n == OBJ_LINIENRICHTER_2) {
                const int f = fahne_von(animation);
                if (f >= 0) animation_zeichnen(v, f, sektor, phase, PALETTE_FAHNE, o.ansicht_x, o.ansicht_y);
            }
            rueckennummer_zeichnen(v, spiel, n, o.ansicht_x, o.ansicht_y, schilder);
        }
        // A held picture must not be stored again, or each frame would extend the hold. Stored at
        // 1000 it lasts until 1070; rewriting at 1040 would move that to 1110, and with frames
        // coming faster than 70 the figure would stop turning.
        if (halten) continue;
        g.animation = static_cast<int16_t>(animation);
        g.phase = static_cast<uint8_t>(phase);
        g.sektor = static_cast<uint8_t>(sektor);
        g.halten_bis = zeit + 70;
        g.gehaltene_animation = static_cast<int16_t>(a.animation);
        g.gehaltene_phase = a.anim_phase;
        gedaechtnis_setzen(o, g);
    }
    // The second goal covers the figures, and part 4 of the first goal is drawn once more so that
    // it stands in front of them too.
    tor_zeichnen(v, 63, 2);
    tor_zeichnen(v, 4, 1);
}
