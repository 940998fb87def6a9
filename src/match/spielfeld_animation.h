// The engine's working animation table, built at module start from the authored rows
// (animation_tabelle.h), and the gait helpers the motion uses.
#pragma once
#include "match/animation_tabelle.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
// One row of the working table (244 bytes).
struct Spielfeld_Animation {
    uint8_t geladen;
    int8_t gangart;
    uint8_t frei_2[2];
    int32_t link_animation;
    int32_t link_objekt;
    uint8_t frei_12[4];
    int32_t bilder;
    uint8_t frei_20[64];
    int32_t nummer;
    int32_t phasen;
    int32_t sprite_satz;        // frame-set entry of the stadium graphics file, -1 none
    int32_t richtungen;
    char name[80];
    float phasen_pro_sekunde;
    uint8_t merker_vorgabe;
    uint8_t eins;
    uint8_t frei_186[2];
    int32_t weg_pro_phase;
    float fix_x, fix_y, fix_z;
    float kontakthoehe;
    float kontaktradius;
    int16_t kontakt_phase;
    int16_t brems_phase;
    float brems_teiler;
    float ms_pro_phase;
    float nenn_tempo;
    uint8_t frei_228[16];
};
#pragma pack(pop)
static_assert(sizeof(Spielfeld_Animation) == 244);
static_assert(offsetof(Spielfeld_Animation, link_animation) == 4);
static_assert(offsetof(Spielfeld_Animation, nummer) == 84);
static_assert(offsetof(Spielfeld_Animation, name) == 100);
static_assert(offsetof(Spielfeld_Animation, phasen_pro_sekunde) == 180);
static_assert(offsetof(Spielfeld_Animation, weg_pro_phase) == 188);
static_assert(offsetof(Spielfeld_Animation, kontakthoehe) == 204);
static_assert(offsetof(Spielfeld_Animation, kontakt_phase) == 212);
static_assert(offsetof(Spielfeld_Animation, ms_pro_phase) == 220);
static_assert(offsetof(Spielfeld_Animation, nenn_tempo) == 224);

extern Spielfeld_Animation Spielfeld_Animationen[ANIMATION_ANZAHL];

// Writes every authored column and the phase counts into the working table.
void Spielfeld_Animation_Aufbauen();
// The two derived columns: ms per phase and the ground speed at the nominal rate.
void Spielfeld_Animation_Ableiten();
// Which phases of each animation carry the ball (1), built from the authored ranges.
struct Spielfeld_Trage_Tabelle {
    uint8_t zeile[ANIMATION_ANZAHL][ANIMATION_TRAGE_BYTES];
};
extern const Spielfeld_Trage_Tabelle Spielfeld_Animation_Traegt;

// Both look-ups are asked for every moving object in every frame, so they are answered
// here without a call.
// The row of an animation number, NULL outside 0..235.
inline const Spielfeld_Animation* Spielfeld_Animation_Zeile(int nummer)
{
    if (nummer < 0 || nummer >= ANIMATION_ANZAHL) return nullptr;
    return &Spielfeld_Animationen[nummer];
}
// 1 when the animation carries the ball in that phase.
inline int Spielfeld_Animation_Traegt_Ball(int nummer, int phase)
{
    if (nummer < 0 || nummer >= ANIMATION_ANZAHL || phase < 0 || phase >= ANIMATION_TRAGE_BYTES) return 0;
    return Spielfeld_Animation_Traegt.zeile[nummer][phase];
}
// The phase a gait class starts from after an animation without a class.
int Spielfeld_Gangart_Startphase(int gangart);
// The new gait's phase for a change of gait class at the old phase.
int Spielfeld_Gangart_Wechsel(int von, int nach, int phase);
