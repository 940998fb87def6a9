#include "match/ki_offizielle.h"

#include "match/spielfeld_animation.h"
#include "match/spielfeld_bewegung.h"

// The bench: eight seats per side beside the touch line; the coach sits at seat 7.
// Until the officials' behaviour runs, the referee and the linesmen stand, a bench
// player and a coach only sit down, and the players stay where they are at the end of
// a period.

namespace {
constexpr int BANK_Y = -820;
constexpr int BANK_X[2][SPIELFELD_BANKPLAETZE] = {
    {3640, 3715, 3811, 3899, 3995, 4071, 4167, 4252},
    {5667, 5753, 5839, 5935, 6020, 6106, 6192, 6290},
};

void hinsetzen(Spielfeld_Daten* d, int o, int x, int y, int animation, float phasendauer)
{
    const float fx = static_cast<float>(x), fy = static_cast<float>(y);
    SetZSA(d, o, fx, fy, 0.0f, 0.0f, animation, 0, phasendauer, 0, -1, 1, -1, 0, 1);
    SetAnim(d, o, fx, fy, 0.0f);
    Spielfeld_Objekt& ob = d->objekt[o];
    ob.glaett_rest = 0;
    ob.anweisungen[ob.slot & 3].blick = OBJ_BALL;
    ob.entscheiden = 0;
}
} // namespace

void KI_Bank_Punkt(int seite, int platz, int* x, int* y)
{
    seite = seite ? 1 : 0;
    if (platz < 0 || platz >= SPIELFELD_BANKPLAETZE) platz = 0;
    if (x) *x = BANK_X[seite][platz];
    if (y) *y = BANK_Y;
}

void KI_Bank_Platz(Spielfeld_Daten* d, int p, Spielfeld_Objekt*, float* x, float* y)
{
    if (!d || p < 0 || p >= SPIELFELD_SPIELER) return;
    const int seite = p >= SPIELFELD_SEITE ? 1 : 0;
    bool belegt[SPIELFELD_BANKPLAETZE] = {};
    for (int k = seite * SPIELFELD_SEITE; k < (seite + 1) * SPIELFELD_SEITE; ++k)
        if (d->spieler[k].status == SF_STATUS_BANK && d->spieler[k].bankplatz < SPIELFELD_BANKPLAETZE)
            belegt[d->spieler[k].bankplatz] = true;
    int platz = 0;
    while (platz < SPIELFELD_BANKPLAETZE && belegt[platz]) ++platz;
    if (platz == SPIELFELD_BANKPLAETZE) platz = 0;
    d->spieler[p].bankplatz = static_cast<uint8_t>(platz);
    int bx = 0, by = 0;
    KI_Bank_Punkt(seite, platz, &bx, &by);
    if (x) *x = static_cast<float>(bx);
    if (y) *y = static_cast<float>(by);
}

void KI_Ersatzspieler(Spielfeld_Daten* d, int p, int sitzen)
{
    if (!d || p < 0 || p >= SPIELFELD_SPIELER) return;
    const int c = d->spieler[p].bankplatz < SPIELFELD_BANKPLAETZE ? d->spieler[p].bankplatz : 0;
    int x = 0, y = 0;
    KI_Bank_Punkt(p >= SPIELFELD_SEITE, c, &x, &y);
    if (sitzen) {
        const int animation = d->objekt[p].torwart ? ANIM_TW_SITZT : ANIM_ERSATZ_SITZT;
        hinsetzen(d, p, x, y + c, animation, Spielfeld_Animationen[2].ms_pro_phase);
    }
    d->objekt[p].entscheiden = 0;
}

void KI_Trainer(Spielfeld_Daten* d, int o, int sitzen)
{
    if (!d || (o != OBJ_TRAINER && o != OBJ_TRAINER + 1)) return;
    int x = 0, y = 0;
    KI_Bank_Punkt(o - OBJ_TRAINER, SPIELFELD_BANKPLAETZE - 1, &x, &y);
    if (sitzen) hinsetzen(d, o, x, y, ANIM_TRAINER_SITZT, Spielfeld_Animationen[ANIM_TRAINER_SITZT].ms_pro_phase);
    d->objekt[o].entscheiden = 0;
}

void KI_Schiedsrichter(Spielfeld_Daten* d, int o)
{
    if (!d || o != OBJ_SCHIRI) return;
    d->objekt[o].entscheiden = 0;
}

void KI_Linienrichter(Spielfeld_Daten* d, int o)
{
    if (!d || (o != OBJ_LINIENRICHTER_1 && o != OBJ_LINIENRICHTER_2 && o != OBJ_OFFIZIELLER)) return;
    d->objekt[o].entscheiden = 0;
}

void KI_Rauslaufen(Spielfeld_Daten* d, int p)
{
    if (!d || p < 0 || p >= SPIELFELD_SPIELER) return;
    d->objekt[p].entscheiden = 0;
}
