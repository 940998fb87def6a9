/*
 * Fills the working animation table from the authored columns and answers the phase questions of a
 * gait change. Spielfeld_Animation_Aufbauen clears and rewrites each row, so
 * Spielfeld_Animation_Ableiten has to run after it: a rebuild zeroes the two derived columns
 * again. The ball-carrying table stands apart, computed at compile time and constant from then on.
 */
#include "match/spielfeld_animation.h"

#include <cstring>

Spielfeld_Animation Spielfeld_Animationen[ANIMATION_ANZAHL];

namespace {

constexpr Spielfeld_Trage_Tabelle trage_tabelle()
{
    // Phases outside the authored ranges stay 0. Both ends of a range count: 3 to 5 marks phases
    // 3, 4 and 5.
    Spielfeld_Trage_Tabelle t{};
    for (const Animation_Traegt& r : ANIMATION_BALL_TRAEGT)
        for (int p = r.von; p <= r.bis && p < ANIMATION_TRAGE_BYTES; ++p) t.zeile[r.nummer][p] = 1;
    return t;
}

} // namespace

constexpr Spielfeld_Trage_Tabelle Spielfeld_Animation_Traegt = trage_tabelle();

void Spielfeld_Animation_Aufbauen()
{
    for (int n = 0; n < ANIMATION_ANZAHL; ++n) {
        const Animation_Vorgabe& v = ANIMATION_VORGABE[n];
        Spielfeld_Animation& a = Spielfeld_Animationen[n];
        std::memset(&a, 0, sizeof a);
        a.geladen = static_cast<uint8_t>(v.geladen);
        a.gangart = v.gangart;
        a.link_animation = v.link;
        a.link_objekt = v.link_objekt;
        a.bilder = 1;
        a.nummer = n;
        a.phasen = ANIMATION_PHASEN[n];
        a.sprite_satz = v.geladen ? Animation_Framesatz_Eintrag(n) : -1;
        a.richtungen = v.richtungen;
        // One byte less than the field, so the cleared last byte ends even a name that fills it.
        if (v.name) std::strncpy(a.name, v.name, sizeof a.name - 1);
        a.phasen_pro_sekunde = v.rate;
        a.merker_vorgabe = v.merker;
        a.eins = 1;
        a.weg_pro_phase = v.weg;
        a.kontakthoehe = v.hoehe;
        a.kontaktradius = v.radius;
        a.kontakt_phase = v.kontakt;
        a.brems_phase = v.brems;
        a.brems_teiler = v.teiler;
    }
    for (const Animation_Fixpunkt& f : ANIMATION_FIXPUNKTE) {
        Spielfeld_Animation& a = Spielfeld_Animationen[f.nummer];
        a.fix_x = f.x;
        a.fix_y = f.y;
        a.fix_z = f.z;
    }
}

void Spielfeld_Animation_Ableiten()
{
    for (Spielfeld_Animation& a : Spielfeld_Animationen) {
        // A rate of 0 would divide by zero, so both columns stay 0. A rate of 20 gives 50 ms per
        // phase.
        if (a.phasen_pro_sekunde == 0.0f) continue;
        a.ms_pro_phase = 1000.0f / a.phasen_pro_sekunde;
        a.nenn_tempo = static_cast<float>(a.weg_pro_phase) * a.phasen_pro_sekunde;
    }
}

int Spielfeld_Gangart_Startphase(int gangart)
{
    if (gangart < 0 || gangart >= ANIMATION_GANGARTEN) return 0;
    return ANIMATION_GANG_START[gangart];
}

int Spielfeld_Gangart_Wechsel(int von, int nach, int phase)
{
    if (von < 0 || von >= ANIMATION_GANGARTEN || nach < 0 || nach >= ANIMATION_GANGARTEN || phase < 0 || phase >= 20)
        return 0;
    return ANIMATION_GANG_WECHSEL[von][nach][phase];
}
