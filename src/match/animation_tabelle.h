// The match animations: what the engine needs of each of the 236 animations (gait
// class, phase count and rate, ground covered per phase, the linked animation of a
// carried ball, card or flag, the fixed place of static objects, where and when the
// action meets the ball, the brake of a falling or sliding mover) and what the match
// view and the data kit's figure drawing need (sprites or not, directions, name).
//
// This header is the one place these values live. It is self-contained and constexpr
// so that the data kit can include it to draw frame sets with exactly these phase
// counts, and the engine builds its working table from it at start.
//
// Phases: an animation with phase count n plays phases 0..n (the engine's cycle ends
// when the next phase would pass n), so its frame set holds n + 1 frames per facing
// sector: Animation_Bilder(n). The view's last phase index is n.
#pragma once
#include "os/os_text.h"

#include <cstdint>

constexpr int ANIMATION_ANZAHL = 236;
constexpr int ANIMATION_MAX_PHASEN = 49;  // largest phase count of the count table
constexpr int ANIMATION_TRAGE_BYTES = 70; // bytes per row of the ball-carry marks

// Animation numbers the engine names in its rules.
enum Animation_Nummer : int {
    ANIM_STEHEN = 0,
    ANIM_GEHEN = 7,
    ANIM_LAUFEN_1 = 8,
    ANIM_SPRINT = 9,          // in an instruction: the gait chosen by the speed
    ANIM_BALL = 11,
    ANIM_ECKFAHNE = 13,       // 13..16
    ANIM_TORNETZ = 17,        // 17..24 moving, 25..32 still
    ANIM_TORNETZ_STILL = 25,
    ANIM_PASS = 33,
    ANIM_SCHUSS_PLAZIERT = 34,
    ANIM_SCHUSS_FEST = 35,
    ANIM_TW_FAUST = 36,
    ANIM_TW_STEHEN = 37,
    ANIM_TW_GEHEN = 39,
    ANIM_TW_FANGEN_OBEN = 41,
    ANIM_TW_AUFNEHMEN = 42,
    ANIM_TW_GESPANNT = 43,
    ANIM_TW_SPRINT = 44,
    ANIM_TW_FANGEN_STEHEND = 45,
    ANIM_TW_PASS = 53,
    ANIM_TW_SCHUSS_PLAZIERT = 54,
    ANIM_TW_ABSCHLAG = 55,
    ANIM_TW_SCHUSS_FEST = 56,
    ANIM_TW_KLEINE_SCHRITTE = 57,
    ANIM_TW_ABWURF = 58,
    ANIM_TW_AUFTICKEN = 59,
    ANIM_GRAETSCHE = 63,
    ANIM_KOPFBALL = 64,
    ANIM_JUBEL = 65,
    ANIM_AUFSTEHEN = 68,
    ANIM_HINFALLEN = 69,
    ANIM_WAELZEN = 70,
    ANIM_BRUSTANNAHME = 72,
    ANIM_FUSSANNAHME = 73,
    ANIM_EINWURF = 74,
    ANIM_FLUGKOPFBALL = 75,
    ANIM_DRIBBLING_1 = 76,
    ANIM_SCHIRI_WEITER = 87,
    ANIM_PFIFF = 88,
    ANIM_GELB = 90,
    ANIM_ROT = 91,
    ANIM_FAHNE_HOCH = 92,
    ANIM_BEAMEN = 97,
    ANIM_ERSATZ_SITZT = 98,
    ANIM_TRAINER_SITZT = 100,
    ANIM_TW_BEAMEN = 101,
    ANIM_TW_SITZT = 114,
    ANIM_AUFWAERMEN = 115,    // 115..117
    ANIM_STEHEN_MAUER = 124,
    ANIM_STEHEN_MUEDE = 125,
    ANIM_LAUFEN_2 = 126,
    ANIM_LAUFEN_3 = 127,
    ANIM_VOLLEY = 131,
    ANIM_LAUFEN_STOP = 132,
    ANIM_FALLRUECKZIEHER = 134,
    ANIM_FOUL_AUFSTEHEN = 137,
    ANIM_FOUL_HINFALLEN = 138,
    ANIM_FOUL_WAELZEN = 139,
    ANIM_DRIBBLING = 140,
    ANIM_AUSKICKEN = 143,
    ANIM_UEBERSPRINGEN = 144,
    ANIM_STOLPERN = 145,
    ANIM_EDITOR_TORWART = 232, // still pictures of the shirt editor, not drawn in a match
    ANIM_EDITOR_SPIELER = 233,
};

// Link objects: the view draws a linked animation with this palette.
constexpr int LINK_BALL = 37;
constexpr int LINK_ROTE_KARTE = 54;
constexpr int LINK_GELBE_KARTE = 55;
constexpr int LINK_FAHNE = 56;

// One row as authored. Rate is the nominal phases per second (1 for still pictures);
// weg the centimetres of ground per phase at that rate; hoehe and radius where the
// action meets the ball (radius 1 or less: at the body; above 1 a dive or a lunge);
// kontakt the phase that meets the ball (0 none); brems the phase from which a mover's
// velocity is divided by teiler at every played phase (0 none).
struct Animation_Vorgabe {
    int8_t geladen;        // 1 when the view loads a frame set for it
    int8_t gangart;        // -1 none, 0 stand, 1 walk, 2 run 1, 3 sprint, 4 run 2, 5 run 3
    int16_t link;          // linked animation, -1 none
    int8_t link_objekt;    // on a linked row: the palette it is drawn with, 0 none
    int8_t richtungen;     // 16, or 1 for objects without a facing
    uint8_t merker;        // 1: an instruction with it is busy by default
    float rate;
    int16_t weg;
    float hoehe;
    float radius;
    int16_t kontakt;
    int16_t brems;
    float teiler;
    const char* name;
};

// The phase counts (the last phase index of each animation), 0..49.
inline constexpr uint8_t ANIMATION_PHASEN[ANIMATION_ANZAHL] = {
    //   0   1   2   3   4   5   6   7   8   9
    0,  5,  7,  7,  7,  7,  7,  19, 17, 9,   // 0
    0,  7,  0,  7,  7,  7,  7,  9,  9,  9,   // 10
    9,  9,  9,  9,  9,  0,  0,  0,  0,  0,   // 20
    0,  0,  0,  9,  11, 11, 13, 7,  0,  19,  // 30
    19, 13, 10, 5,  9,  13, 22, 22, 17, 17,  // 40
    13, 17, 17, 9,  11, 16, 11, 11, 18, 29,  // 50
    29, 19, 15, 19, 13, 15, 15, 0,  13, 13,  // 60
    11, 15, 11, 11, 22, 19, 15, 19, 19, 17,  // 70
    17, 9,  9,  7,  7,  7,  7,  15, 12, 12,  // 80
    24, 24, 19, 19, 15, 15, 15, 15, 7,  7,   // 90
    7,  15, 11, 19, 15, 17, 15, 23, 17, 17,  // 100
    17, 17, 17, 17, 7,  15, 15, 15, 15, 15,  // 110
    15, 15, 15, 15, 7,  11, 15, 13, 13, 13,  // 120
    13, 11, 9,  11, 19, 22, 11, 15, 13, 11,  // 130
    31, 31, 15, 11, 11, 13, 21, 10, 13, 7,   // 140
    7,  11, 0,  9,  15, 13, 9,  18, 21, 10,  // 150
    13, 13, 13, 11, 11, 11, 22, 22, 22, 22,  // 160
    22, 22, 22, 22, 22, 22, 22, 22, 22, 22,  // 170
    22, 22, 22, 22, 22, 22, 22, 22, 22, 22,  // 180
    24, 24, 24, 24, 24, 24, 24, 24, 17, 17,  // 190
    17, 17, 17, 17, 17, 17, 17, 17, 13, 15,  // 200
    15, 16, 16, 29, 29, 23, 19, 19, 19, 19,  // 210
    24, 24, 19, 17, 15, 13, 9,  19, 15, 15,  // 220
    15, 19, 0,  0,  15, 29,                  // 230
};

// Frames per facing sector of an animation's frame set.
constexpr int Animation_Bilder(int nummer)
{
    return nummer >= 0 && nummer < ANIMATION_ANZAHL ? ANIMATION_PHASEN[nummer] + 1 : 0;
}

// The stadium graphics file holds the frame sets of the animations and, at entries
// 189..203, the 15 spectator sets the view names by number. An animation's frame set
// is its own number below that range and its number + 15 from there on, so that
// both fit one file without a gap.
constexpr int ANIMATION_ZUSCHAUER_ERSTER = 189;
constexpr int ANIMATION_ZUSCHAUER_SAETZE = 15;
constexpr int Animation_Framesatz_Eintrag(int nummer)
{
    if (nummer < 0 || nummer >= ANIMATION_ANZAHL) return -1;
    return nummer < ANIMATION_ZUSCHAUER_ERSTER ? nummer : nummer + ANIMATION_ZUSCHAUER_SAETZE;
}
// The file's entries: every frame set and the spectator sets; the art palette follows.
constexpr int ANIMATION_FRAMESATZ_EINTRAEGE = ANIMATION_ANZAHL + ANIMATION_ZUSCHAUER_SAETZE;

namespace animation_detail {

// Row builders: a still or looping picture without ball contact, a gait, a ball
// action, a linked animation.
constexpr Animation_Vorgabe bild(const char* name, float rate, int geladen = 1, int richtungen = 16, int merker = 0,
                                 int gangart = -1, int weg = 0)
{
    return {static_cast<int8_t>(geladen), static_cast<int8_t>(gangart), -1, 0, static_cast<int8_t>(richtungen),
            static_cast<uint8_t>(merker), rate, static_cast<int16_t>(weg), 0.0f, 0.0f, 0, 0, 0.0f, name};
}
constexpr Animation_Vorgabe gang(const char* name, int gangart, int weg, float rate = 18.0f)
{
    return bild(name, rate, 1, 16, 0, gangart, weg);
}
constexpr Animation_Vorgabe aktion(const char* name, float rate, float hoehe, float radius, int kontakt, int brems = 0,
                                   float teiler = 0.0f, int link = -1, int weg = 0)
{
    return {1, -1, static_cast<int16_t>(link), 0, 16, 1, rate, static_cast<int16_t>(weg), hoehe, radius,
            static_cast<int16_t>(kontakt), static_cast<int16_t>(brems), teiler, name};
}
constexpr Animation_Vorgabe mit(Animation_Vorgabe v, int link)
{
    v.link = static_cast<int16_t>(link);
    return v;
}
constexpr Animation_Vorgabe frei(Animation_Vorgabe v)
{
    v.merker = 0;
    return v;
}
constexpr Animation_Vorgabe gelinkt(const char* name, int objekt, float rate)
{
    return {1, -1, -1, static_cast<int8_t>(objekt), 16, 0, rate, 0, 0.0f, 0.0f, 0, 0, 0.0f, name};
}
constexpr Animation_Vorgabe aus(Animation_Vorgabe v)
{
    v.geladen = 0;
    return v;
}

} // namespace animation_detail

// The 236 rows. Keeper saves come in pairs or triples: a dive to the right, its
// mirror to the left one row (parry) or two rows (catch) further on, each catch with
// its linked ball one row after it.
inline constexpr Animation_Vorgabe ANIMATION_VORGABE[ANIMATION_ANZAHL] = {
    // 0-12: standing, gaits, ball
    animation_detail::bild("STEHEN 1", 1.0f, 1, 16, 0, 0),
    animation_detail::bild("STEHEN 2", 5.0f, 1, 16, 0, 0),
    animation_detail::bild("STEHEN 3", 6.0f, 1, 16, 0, 0),
    animation_detail::bild("STEHEN 1 SCHAU LINKS", 6.0f, 0, 16, 0, 0),
    animation_detail::bild("STEHEN 2 SCHAU LINKS", 6.0f, 0, 16, 0, 0),
    animation_detail::bild("STEHEN 1 SCHAU RECHTS", 6.0f, 0, 16, 0, 0),
    animation_detail::bild("STEHEN 2 SCHAU RECHTS", 6.0f, 0, 16, 0, 0),
    animation_detail::gang("GEHEN KOPF VORNE", 1, 8),
    animation_detail::gang("LAUFEN 1", 2, 15),
    animation_detail::gang("SPRINT", 3, 40),
    animation_detail::bild("BALL LUFT gibts nicht mehr", 1.0f, 0, 1),
    animation_detail::bild("BALL BODEN", 10.0f, 1, 16, 0, -1, 20),
    animation_detail::bild("BALL SCHATTEN gibts nicht mehr", 1.0f, 0, 1),
    // 13-32: corner flags and goal parts (fixed places below)
    animation_detail::bild("ECK FAHNE 0/0", 8.0f, 1, 1),
    animation_detail::bild("ECK FAHNE 0/108", 8.0f, 1, 1),
    animation_detail::bild("ECK FAHNE 68/0", 8.0f, 1, 1),
    animation_detail::bild("ECK FAHNE 68/108", 8.0f, 1, 1),
    animation_detail::bild("V-TOR OBEN", 20.0f, 0, 1),
    animation_detail::bild("V-TOR HINTEN", 20.0f, 0, 1),
    animation_detail::bild("V-TOR LINKS", 20.0f, 0, 1),
    animation_detail::bild("V-TOR RECHTS", 20.0f, 0, 1),
    animation_detail::bild("H-TOR OBEN", 20.0f, 0, 1),
    animation_detail::bild("H-TOR HINTEN", 20.0f, 0, 1),
    animation_detail::bild("H-TOR LINKS", 20.0f, 0, 1),
    animation_detail::bild("H-TOR RECHTS", 20.0f, 0, 1),
    animation_detail::bild("V-TOR OBEN STATISCH", 1.0f, 0, 1),
    animation_detail::bild("V-TOR HINTEN STATISCH", 1.0f, 0, 1),
    animation_detail::bild("V-TOR LINKS STATISCH", 1.0f, 0, 1),
    animation_detail::bild("V-TOR RECHTS STATISCH", 1.0f, 0, 1),
    animation_detail::bild("H-TOR OBEN STATISCH", 1.0f, 0, 1),
    animation_detail::bild("H-TOR HINTEN STATISCH", 1.0f, 0, 1),
    animation_detail::bild("H-TOR LINKS STATISCH", 1.0f, 0, 1),
    animation_detail::bild("H-TOR RECHTS STATISCH", 1.0f, 0, 1),
    // 33-62: kicks and the goalkeeper
    animation_detail::aktion("PASSEN Leicht", 18.0f, 0.0f, 0.0f, 4),
    animation_detail::aktion("SCHUSS PLAZIERT", 40.0f, 0.0f, 0.0f, 6),
    animation_detail::aktion("SCHUSS FEST", 40.0f, 0.0f, 0.0f, 6),
    animation_detail::aktion("TORWART abwehr Faus oben", 25.0f, 300.0f, 1.0f, 6),
    animation_detail::bild("TORW STEHEN O BALL", 6.0f, 1, 16, 0, 0),
    animation_detail::mit(animation_detail::bild("TORW STEHEN M BALL", 1.0f), 151),
    animation_detail::gang("TORW GEHEN O BALL", 1, 8),
    animation_detail::gang("TORW GEHEN M BALL", 1, 8),
    animation_detail::aktion("TORW BALL FANGEN OBEN", 20.0f, 280.0f, 1.0f, 2, 0, 0.0f, 161),
    animation_detail::aktion("TORW BALL AUFNEHMEN", 20.0f, 90.0f, 1.0f, 2, 0, 0.0f, 159),
    animation_detail::bild("!! TORW STEHEN O BALL GSPNT", 8.0f, 1, 16, 0, 0),
    animation_detail::gang("TORW SPRINT O BALL", 3, 40),
    animation_detail::aktion("TORW BALL FANGEN IM STEHEN", 20.0f, 180.0f, 1.0f, 2, 0, 0.0f, 162),
    animation_detail::aktion("TORWART Fangen hoch rechts", 25.0f, 190.0f, 150.0f, 3, 14, 3.0f, 175),
    animation_detail::aktion("TORWART Fangen tief rechts", 25.0f, 50.0f, 150.0f, 4, 14, 3.0f, 167),
    animation_detail::aktion("TORWART abwehr flach hoch rechts", 25.0f, 210.0f, 150.0f, 5, 12, 3.0f),
    animation_detail::aktion("TORWART abwehr flach tief rechts", 25.0f, 20.0f, 150.0f, 5, 12, 3.0f),
    animation_detail::aktion("TORW ABWEHR 2HAND OBEN (o.Ball)", 20.0f, 280.0f, 1.0f, 2),
    animation_detail::aktion("TORWART abwehr flach hoch rechts", 25.0f, 210.0f, 150.0f, 5, 12, 3.0f),
    animation_detail::aktion("TORWART abwehr flach tief rechts", 25.0f, 20.0f, 150.0f, 5, 12, 3.0f),
    animation_detail::aktion("TORWART PASSEN", 18.0f, 0.0f, 0.0f, 4),
    animation_detail::aktion("TORWART SCHUSS PLAZIERT", 40.0f, 0.0f, 0.0f, 6),
    animation_detail::aktion("TORWART Abschlag", 20.0f, 0.0f, 0.0f, 11, 0, 0.0f, 212),
    animation_detail::aktion("TORWART SCHUSS FEST", 40.0f, 0.0f, 0.0f, 6),
    animation_detail::bild("TORWART KLEINE SCHRITTE", 18.0f, 1, 16, 0, -1, 8),
    animation_detail::aktion("TORWART ABWURF", 20.0f, 0.0f, 0.0f, 14, 0, 0.0f, 157),
    animation_detail::aktion("TORWART Ball aufticken", 20.0f, 0.0f, 0.0f, 0, 0, 0.0f, 214),
    animation_detail::mit(animation_detail::bild("!! TORWART WINKEN", 20.0f), 235),
    animation_detail::aktion("TORWART Ball aufnehmen", 20.0f, 0.0f, 0.0f, 0, 0, 0.0f, 219),
    animation_detail::bild("! TORWART DIRIGIEREN", 12.0f),
    // 63-76: challenges, falls, headers, ball control
    animation_detail::aktion("GRAETSCHEN", 24.0f, 30.0f, 100.0f, 9, 10, 2.5f),
    animation_detail::aktion("KOPFBALL", 20.0f, 310.0f, 0.0f, 6),
    animation_detail::bild("! JUBEL ARME BREIT", 12.0f),
    animation_detail::bild("! TRAUER Haende vor Gesicht", 10.0f),
    animation_detail::bild("FLACH LIEGEN", 1.0f, 1, 16, 1),
    animation_detail::bild("AUFSTEHEN", 15.0f, 1, 16, 1),
    animation_detail::aktion("HINFALLEN", 25.0f, 0.0f, 0.0f, 0, 5, 100.0f),
    animation_detail::bild("WAELZEN", 12.0f, 1, 16, 1),
    animation_detail::aktion("SEITEN FALL ZIEHER", 20.0f, 100.0f, 0.0f, 6, 8, 3.0f),
    animation_detail::aktion("BRUSTANNAHME", 20.0f, 150.0f, 0.0f, 4),
    animation_detail::aktion("FUSSANNAHME HOCH", 20.0f, 100.0f, 0.0f, 4),
    animation_detail::aktion("EINWURF", 30.0f, 0.0f, 0.0f, 18, 0, 0.0f, 135),
    animation_detail::aktion("FLUGKOPFBALL", 35.0f, 190.0f, 150.0f, 7, 12, 8.0f),
    animation_detail::aktion("DRIBBLING 1", 20.0f, 0.0f, 0.0f, 0, 0, 0.0f, -1, 20),
    // 77-102: officials, bench, leaving the pitch
    animation_detail::gang("SCHIEDSRICHTER GEHEN", 1, 8),
    animation_detail::aus(animation_detail::gelinkt("! Linienrichter Link Anim Fahne gehen", LINK_FAHNE, 18.0f)),
    animation_detail::gang("SHIEDSRICHTER LAUFEN", 2, 15),
    animation_detail::aus(animation_detail::gelinkt("! Linienrichter Link Anim Fahne laufen2", LINK_FAHNE, 18.0f)),
    animation_detail::gang("SCHIEDSRICHTER SPRINT", 3, 40),
    animation_detail::aus(animation_detail::gelinkt("! Linienrichter Link Anim Fahne sprint", LINK_FAHNE, 18.0f)),
    animation_detail::bild("! SCHIEDSRICHTER STEHEN 1", 6.0f, 1, 16, 0, 0),
    animation_detail::bild("! SCHIEDSRICHTER STEHEN 2", 6.0f, 1, 16, 0, 0),
    animation_detail::bild("! LINIENRICHTER STEHEN 1", 6.0f, 1, 16, 0, 0),
    animation_detail::bild("! LINIENRICHTER STEHEN 2", 6.0f, 1, 16, 0, 0),
    animation_detail::bild("! SCHIEDRICHTER WEITER", 15.0f, 1, 16, 1),
    animation_detail::bild("! SCHIEDRICHTER PFEIFT", 13.0f, 1, 16, 1),
    animation_detail::bild("! SCHIEDRICHTER PFEIFT", 13.0f, 1, 16, 1),
    animation_detail::mit(animation_detail::bild("! SCHIEDRICHTER GELB", 12.0f, 1, 16, 1), 221),
    animation_detail::mit(animation_detail::bild("! SCHIEDRICHTER ROT", 12.0f, 1, 16, 1), 220),
    animation_detail::mit(animation_detail::bild("! LINIENRICHTER FAHNE HOCH", 10.0f, 1, 16, 1), 231),
    animation_detail::mit(animation_detail::bild("! LINIENRICHTER AUSWECHSLUNG", 10.0f, 1, 16, 1), 227),
    animation_detail::mit(animation_detail::bild("! LINIENRICHTER ECKPUNKTLINKS", 10.0f, 1, 16, 1), 228),
    animation_detail::mit(animation_detail::bild("! LINIENRICHTER ECKPUNKTRECHTS", 10.0f, 1, 16, 1), 229),
    animation_detail::mit(animation_detail::bild("! LINIENRICHTER ZEIGT FAHNE PUNKT", 10.0f, 1, 16, 1), 230),
    animation_detail::mit(animation_detail::bild("SPIELER BEAMEN", 15.0f, 1, 16, 1), 234),
    animation_detail::bild("ERSATZSPIELER SITZT", 4.0f),
    animation_detail::bild("BETREUER SITZT", 4.0f),
    animation_detail::bild("TRAINER SITZT", 4.0f),
    animation_detail::mit(animation_detail::bild("TORWART BEAMEN", 15.0f, 1, 16, 1), 234),
    animation_detail::bild("HAKELN", 20.0f, 1, 16, 1),
    // 103-125: celebrations, rear saves, bench, warm-up, annoyance, the wall
    animation_detail::bild("! TORWART JUBEL 1 Arme Hoch im Sprung", 15.0f),
    animation_detail::bild("! TORWART TRAUER 1 Haende vors Gesicht", 10.0f),
    animation_detail::bild("! JUBELN Finger Hoch", 18.0f, 1, 16, 0, -1, 30),
    animation_detail::bild("! JUBELN SAEGE", 15.0f),
    animation_detail::bild("Spieler jubeln Uebersclag", 20.0f, 1, 16, 0, -1, 25),
    animation_detail::aktion("TW ABWEHR 1HAND RUECK FL", 25.0f, 40.0f, 1.0f, 6),
    animation_detail::aktion("TW ABWEHR 2HAND RUECK FL", 25.0f, 40.0f, 1.0f, 6),
    animation_detail::aktion("TW FANGT SEITE RUECK OB", 25.0f, 220.0f, 1.0f, 6),
    animation_detail::aktion("TW FANGT SEITE RUECK FL", 25.0f, 40.0f, 1.0f, 6),
    animation_detail::aktion("TW ABWEHR 1HAND RUECK OB", 25.0f, 220.0f, 1.0f, 6),
    animation_detail::aktion("TW ABWEHR 2HAND RUECK OB", 25.0f, 220.0f, 1.0f, 6),
    animation_detail::bild("TORWART SITZT", 4.0f),
    animation_detail::bild("! AUFWAERMEN 1", 12.0f),
    animation_detail::bild("! AUFWAERMEN 2", 12.0f),
    animation_detail::bild("! AUFWAERMEN 3", 12.0f),
    animation_detail::bild("! BANK TORWART JUBEL", 12.0f),
    animation_detail::bild("! BANK JUBEL TRAINER", 12.0f),
    animation_detail::bild("! BANK JUBEL ASSISTENT", 12.0f),
    animation_detail::bild("! BANK JUBEL SPIELER", 12.0f),
    animation_detail::bild("SPIELER AERGER 1 Hände an die Hüfte"_cp, 10.0f),
    animation_detail::bild("SPIELER AERGER 2 Hände an die Knie"_cp, 10.0f),
    animation_detail::bild("STEHEN IN DER MAUER", 6.0f),
    animation_detail::bild("STEHEN MUEDE", 8.0f),
    // 126-145: further gaits, dribbling, volleys, fouls
    animation_detail::gang("LAUFEN 2", 4, 23),
    animation_detail::gang("LAUFEN 3", 5, 29),
    animation_detail::aktion("DRIBBLING 2", 20.0f, 0.0f, 0.0f, 0, 0, 0.0f, -1, 20),
    animation_detail::aktion("DRIBBLING 3", 20.0f, 0.0f, 0.0f, 0),
    animation_detail::aktion("DRIBBLING 4", 20.0f, 0.0f, 0.0f, 0),
    animation_detail::aktion("VOLLEY", 25.0f, 90.0f, 0.0f, 5),
    animation_detail::frei(animation_detail::aktion("LAUFEN STOP", 18.0f, 0.0f, 0.0f, 0, 2, 1.5f, -1, 15)),
    animation_detail::aktion("PASSEN Stark", 25.0f, 0.0f, 0.0f, 5),
    animation_detail::aktion("Fallrückzieher"_cp, 25.0f, 180.0f, 0.0f, 8, 10, 4.0f),
    animation_detail::gelinkt("Link Anim Ball", LINK_BALL, 30.0f),
    animation_detail::aktion("Fussannahme tief", 20.0f, 20.0f, 0.0f, 4),
    animation_detail::bild("Foul hinten aufstehen", 15.0f, 1, 16, 1),
    animation_detail::aktion("Foul hinten hinfallen", 25.0f, 0.0f, 0.0f, 0, 5, 100.0f),
    animation_detail::bild("Foul hinten wälzen"_cp, 12.0f, 1, 16, 1),
    animation_detail::aktion("Dribbling", 28.0f, 0.0f, 0.0f, 0, 0, 0.0f, 141, 20),
    animation_detail::gelinkt("Dribbling Link Ball Anim", LINK_BALL, 28.0f),
    animation_detail::aktion("DRIBBLING 5", 20.0f, 0.0f, 0.0f, 0, 0, 0.0f, -1, 20),
    animation_detail::aktion("Auskicken", 20.0f, 20.0f, 60.0f, 5, 6, 2.0f),
    animation_detail::aktion("Überspringen"_cp, 20.0f, 0.0f, 0.0f, 0, 0, 0.0f, -1, 20),
    animation_detail::aktion("Stolpern", 18.0f, 0.0f, 0.0f, 0, 6, 2.0f),
    // 146-165: goalkeeper catches, gaits and kicks
    animation_detail::aktion("TORW BALL Unten fangen/hinfallen", 20.0f, 30.0f, 1.0f, 2, 0, 0.0f, 158),
    animation_detail::aktion("TORW BALL Unten fangen", 20.0f, 50.0f, 1.0f, 2, 0, 0.0f, 159),
    animation_detail::aktion("TORW BALL Mitte fangen", 20.0f, 150.0f, 1.0f, 2, 0, 0.0f, 162),
    animation_detail::bild("TORW STEHEN O BALL", 6.0f, 1, 16, 0, 0),
    animation_detail::bild("TORW STEHEN O BALL", 6.0f, 1, 16, 0, 0),
    animation_detail::bild("TORW STEHEN O BALL MUEDE", 8.0f, 1, 16, 0, 0),
    animation_detail::gelinkt("TORW STEHEN M BALL Link Ball Anim", LINK_BALL, 1.0f),
    animation_detail::gang("TORW LAUFEN 1", 3, 40),
    animation_detail::gang("TORW LAUFEN 2", 4, 23),
    animation_detail::gang("TORW LAUFEN 3", 5, 29),
    animation_detail::bild("TORW LAUFEN STOP", 18.0f, 1, 16, 0, -1, 15),
    animation_detail::gelinkt("TORWART ABWURF BALL", LINK_BALL, 20.0f),
    animation_detail::gelinkt("TORW BALL Unten fangen/hinfallen Link Ball Anim", LINK_BALL, 20.0f),
    animation_detail::gelinkt("TORW BALL Unten fangen Link Anim Ball", LINK_BALL, 20.0f),
    animation_detail::aktion("TORW ABW BALL Oben", 20.0f, 280.0f, 1.0f, 2, 0, 0.0f, 161),
    animation_detail::gelinkt("TORW ABW BALL Oben Link Anim Ball", LINK_BALL, 20.0f),
    animation_detail::gelinkt("TORW BALL Mitte fangen Link Anim Ball", LINK_BALL, 20.0f),
    animation_detail::aktion("TORWART PASSEN Stark", 25.0f, 0.0f, 0.0f, 5),
    animation_detail::aktion("TORWART Gwalt Schuss", 40.0f, 0.0f, 0.0f, 6),
    animation_detail::aktion("TORWART Volley", 25.0f, 90.0f, 0.0f, 5),
    // 166-197: diving catches, right then left, each with its ball
    animation_detail::aktion("xTORWART Fangen tief rechts", 25.0f, 50.0f, 150.0f, 4, 14, 3.0f, 167),
    animation_detail::gelinkt("TORWART Fangen tief rechts Link Anim Ball", LINK_BALL, 25.0f),
    animation_detail::aktion("TORWART Fangen tief links", 25.0f, 50.0f, 150.0f, 4, 14, 3.0f, 169),
    animation_detail::gelinkt("TORWART Fangen tief links Link Anim Ball", LINK_BALL, 25.0f),
    animation_detail::aktion("TORWART Fangen tief rechts", 25.0f, 120.0f, 150.0f, 4, 14, 3.0f, 171),
    animation_detail::gelinkt("TORWART Fangen tief rechts Link Anim Ball", LINK_BALL, 25.0f),
    animation_detail::aktion("TORWART Fangen tief rechts", 25.0f, 120.0f, 150.0f, 4, 14, 3.0f, 173),
    animation_detail::gelinkt("TORWART Fangen tief links Link Anim Ball", LINK_BALL, 25.0f),
    animation_detail::aktion("xTORWART Fangen hoch rechts", 25.0f, 190.0f, 150.0f, 3, 14, 3.0f, 175),
    animation_detail::gelinkt("TORWART Fangen hoch rechts Link Anim Ball", LINK_BALL, 25.0f),
    animation_detail::aktion("TORWART Fangen hoch rechts", 25.0f, 190.0f, 150.0f, 3, 14, 3.0f, 177),
    animation_detail::gelinkt("TORWART Fangen hoch links Link Anim Ball", LINK_BALL, 25.0f),
    animation_detail::aktion("TORWART Fangen sehr_hoch rechts", 25.0f, 260.0f, 150.0f, 3, 14, 3.0f, 179),
    animation_detail::gelinkt("TORWART Fangen sehr_hoch rechts Link Anim Ball", LINK_BALL, 25.0f),
    animation_detail::aktion("TORWART Fangen sehr_hoch rechts", 25.0f, 260.0f, 150.0f, 3, 14, 3.0f, 181),
    animation_detail::gelinkt("TORWART Fangen sehr_hoch links Link Anim Ball", LINK_BALL, 25.0f),
    animation_detail::aktion("TORWART Fangen weit tief rechts", 25.0f, 50.0f, 250.0f, 6, 14, 3.0f, 183),
    animation_detail::gelinkt("TORWART Fangenweit  tief rechts Link Anim Ball", LINK_BALL, 25.0f),
    animation_detail::aktion("TORWART Fangen weit tief links", 25.0f, 50.0f, 250.0f, 6, 14, 3.0f, 185),
    animation_detail::gelinkt("TORWART Fangen weit  tief links Link Anim Ball", LINK_BALL, 25.0f),
    animation_detail::aktion("TORWART Fangen weit tief rechts", 25.0f, 120.0f, 250.0f, 5, 14, 3.0f, 187),
    animation_detail::gelinkt("TORWART Fangen weit tief rechts Link Anim Ball", LINK_BALL, 25.0f),
    animation_detail::aktion("TORWART Fangen weit tief rechts", 25.0f, 120.0f, 250.0f, 5, 14, 3.0f, 189),
    animation_detail::gelinkt("TORWART Fangen weit tief links Link Anim Ball", LINK_BALL, 25.0f),
    animation_detail::aktion("TORWART Fangen weit hoch rechts", 25.0f, 190.0f, 250.0f, 6, 16, 3.0f, 191),
    animation_detail::gelinkt("TORWART Fangen weit hoch rechts Link Anim Ball", LINK_BALL, 25.0f),
    animation_detail::aktion("TORWART Fangen weit hoch rechts", 25.0f, 190.0f, 250.0f, 6, 16, 3.0f, 193),
    animation_detail::gelinkt("TORWART Fangen weit  hoch links Link Anim Ball", LINK_BALL, 25.0f),
    animation_detail::aktion("TORWART Fangen weit sehr_hoch rechts", 25.0f, 260.0f, 250.0f, 6, 16, 3.0f, 195),
    animation_detail::gelinkt("TORWART Fangenweit  sehr_hoch rechts Link Anim Ball", LINK_BALL, 25.0f),
    animation_detail::aktion("TORWART Fangen weit sehr_hoch rechts", 25.0f, 260.0f, 250.0f, 6, 16, 3.0f, 197),
    animation_detail::gelinkt("TORWART Fangen weit sehr_hoch links Link Anim Ball", LINK_BALL, 25.0f),
    // 198-208: diving parries, right then left; the punch
    animation_detail::aktion("xTORWART abwehr flach tief rechts", 25.0f, 20.0f, 150.0f, 5, 12, 3.0f),
    animation_detail::aktion("TORWART abwehr flach tief links", 25.0f, 20.0f, 150.0f, 5, 12, 3.0f),
    animation_detail::aktion("TORWART abwehr flach tief rechts", 25.0f, 120.0f, 150.0f, 5, 12, 3.0f),
    animation_detail::aktion("TORWART abwehr flach tief rechts", 25.0f, 120.0f, 150.0f, 5, 12, 3.0f),
    animation_detail::aktion("xTORWART abwehr flach hoch rechts", 25.0f, 210.0f, 150.0f, 5, 12, 3.0f),
    animation_detail::aktion("TORWART abwehr flach hoch rechts", 25.0f, 210.0f, 150.0f, 5, 12, 3.0f),
    animation_detail::aktion("TORWART abwehr flach sehr_hoch rechts", 25.0f, 280.0f, 150.0f, 5, 12, 3.0f),
    animation_detail::aktion("TORWART abwehr flach sehr_hoch rechts", 25.0f, 280.0f, 150.0f, 5, 12, 3.0f),
    animation_detail::aktion("TORWART abwehr flach sehr hoch weit rechts", 25.0f, 300.0f, 250.0f, 5, 12, 3.0f),
    animation_detail::aktion("TORWART abwehr flach sehr hoch weit links", 25.0f, 300.0f, 250.0f, 5, 12, 3.0f),
    animation_detail::aktion("TORWART abwehr Faus oben", 25.0f, 300.0f, 1.0f, 6),
    // 209-219: the goalkeeper with the ball
    animation_detail::aktion("TORWART fangen in der Mitte stark", 20.0f, 150.0f, 1.0f, 2, 0, 0.0f, 210),
    animation_detail::gelinkt("TORWART fangen in der Mitte stark Link Anim Ball", LINK_BALL, 20.0f),
    animation_detail::aktion("TORWART Abschlag", 20.0f, 0.0f, 0.0f, 11, 0, 0.0f, 212),
    animation_detail::gelinkt("TORWART Abschlag Link Anim Ball", LINK_BALL, 20.0f),
    animation_detail::aktion("TORWART Ball aufticken", 20.0f, 0.0f, 0.0f, 0, 0, 0.0f, 214),
    animation_detail::gelinkt("TORWART Ball aufticken", LINK_BALL, 20.0f),
    animation_detail::bild("Spieler jubeln Uebersclag", 20.0f, 1, 16, 0, -1, 25),
    animation_detail::aktion("TORWART Ball auflegen", 20.0f, 0.0f, 0.0f, 0, 0, 0.0f, 217),
    animation_detail::gelinkt("TORWART Ball auflegen", LINK_BALL, 20.0f),
    animation_detail::aktion("TORWART Ball aufnehmen", 20.0f, 0.0f, 0.0f, 0, 0, 0.0f, 219),
    animation_detail::gelinkt("TORWART Ball aufnehmen", LINK_BALL, 20.0f),
    // 220-235: cards, flags, editor pictures, effects
    animation_detail::gelinkt("! Schiedsrichter zeigt rote karte", LINK_ROTE_KARTE, 12.0f),
    animation_detail::gelinkt("! Schiedsrichter zeigt gelbe karte", LINK_GELBE_KARTE, 12.0f),
    animation_detail::gelinkt("! Linienrichter Link Anim Fahne gehen", LINK_FAHNE, 18.0f),
    animation_detail::gelinkt("! Linienrichter Link Anim Fahne laufen1", LINK_FAHNE, 18.0f),
    animation_detail::gelinkt("! Linienrichter Link Anim Fahne laufen2", LINK_FAHNE, 18.0f),
    animation_detail::gelinkt("! Linienrichter Link Anim Fahne laufen3", LINK_FAHNE, 18.0f),
    animation_detail::gelinkt("! Linienrichter Link Anim Fahne sprint", LINK_FAHNE, 18.0f),
    animation_detail::gelinkt("! LINIENRICHTER AUSWECHSLUNG Link Anim Fahne", LINK_FAHNE, 10.0f),
    animation_detail::gelinkt("! LINIENRICHTER ECKPUNKTLINKS Link Anim Fahne", LINK_FAHNE, 10.0f),
    animation_detail::gelinkt("! LINIENRICHTER ECKPUNKTRECHTS Link Anim Fahne", LINK_FAHNE, 10.0f),
    animation_detail::gelinkt("LINIENRICHTER ZEIGT FAHNE PUNKT Link Anim Fahne", LINK_FAHNE, 10.0f),
    animation_detail::gelinkt("LINIENRICHTER FAHNE HOCH Link Anim Fahne", LINK_FAHNE, 10.0f),
    animation_detail::bild("TORWART Editor Anim", 1.0f, 0),
    animation_detail::bild("SPIELER Editor Anim", 1.0f, 0),
    animation_detail::gelinkt("Beamen Zusatzanim", LINK_BALL, 15.0f),
    animation_detail::gelinkt("Torwart winken Ball Link Anim", LINK_BALL, 20.0f),
};

// Animations whose frame set the stadium graphics file holds: those the view loads
// and the two editor pictures.
constexpr bool Animation_Hat_Framesatz(int nummer)
{
    return nummer >= 0 && nummer < ANIMATION_ANZAHL &&
           (ANIMATION_VORGABE[nummer].geladen || nummer == ANIM_EDITOR_TORWART || nummer == ANIM_EDITOR_SPIELER);
}

// Fixed places (cm) of the corner flags and goal parts.
struct Animation_Fixpunkt {
    int16_t nummer;
    float x, y, z;
};
inline constexpr Animation_Fixpunkt ANIMATION_FIXPUNKTE[] = {
    {13, 0.0f, 0.0f, 0.0f},       {14, 10800.0f, 0.0f, 0.0f},    {15, 0.0f, 6806.0f, 0.0f},
    {16, 10800.0f, 6806.0f, 0.0f}, {17, 0.0f, 3403.0f, 300.0f},   {18, -185.0f, 2953.0f, 0.0f},
    {19, 0.0f, 3853.0f, 0.0f},    {20, 0.0f, 2953.0f, 0.0f},     {21, 10800.0f, 3403.0f, 300.0f},
    {22, 11000.0f, 3853.0f, -10.0f}, {23, 10800.0f, 3853.0f, 0.0f}, {24, 10800.0f, 2953.0f, 0.0f},
    {25, 0.0f, 3403.0f, 300.0f},  {26, -185.0f, 2953.0f, 0.0f},  {27, 0.0f, 3853.0f, 0.0f},
    {28, 0.0f, 2953.0f, 0.0f},    {29, 10800.0f, 3403.0f, 300.0f}, {30, 11000.0f, 3853.0f, -10.0f},
    {31, 10800.0f, 3853.0f, 0.0f}, {32, 10800.0f, 2953.0f, 0.0f},
};

// The phases in which an animation carries the ball (the frame step then holds the
// ball at the player), as inclusive ranges.
struct Animation_Traegt {
    int16_t nummer;
    uint8_t von, bis;
};
inline constexpr Animation_Traegt ANIMATION_BALL_TRAEGT[] = {
    {38, 0, 0},   {41, 2, 11},  {42, 2, 8},   {45, 2, 11},  {46, 3, 20},  {47, 4, 20},  {50, 2, 11},
    {55, 0, 10},  {58, 0, 13},  {59, 0, 27},  {60, 0, 27},  {61, 5, 17},  {74, 0, 18},  {140, 0, 30},
    {146, 2, 19}, {147, 2, 8},  {148, 2, 11}, {160, 2, 11}, {166, 4, 20}, {168, 4, 20}, {170, 4, 20},
    {172, 4, 20}, {174, 3, 20}, {176, 3, 20}, {178, 3, 20}, {180, 3, 20}, {182, 6, 20}, {184, 6, 20},
    {186, 5, 20}, {188, 5, 20}, {190, 6, 22}, {192, 6, 22}, {194, 6, 22}, {196, 6, 22}, {209, 2, 13},
    {211, 0, 10}, {213, 0, 27}, {216, 0, 17}, {218, 5, 17},
};

// Gaits: the phase a gait class starts from after an animation without a class, and
// the phase of the new gait for a change from class a to class b at old phase p, so
// that the legs keep their rhythm. Rows not listed are all 0.
constexpr int ANIMATION_GANGARTEN = 6;
inline constexpr uint8_t ANIMATION_GANG_START[ANIMATION_GANGARTEN] = {0, 7, 7, 2, 5, 4};
inline constexpr uint8_t ANIMATION_GANG_WECHSEL[ANIMATION_GANGARTEN][ANIMATION_GANGARTEN][20] = {
    {
        {},
        {7},
        {7},
        {2},
        {5},
        {4},
    },
    {
        {},
        {},
        {17, 0, 1, 2, 3, 4, 5, 6, 7, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17},
        {0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 0},
        {15, 0, 1, 2, 3, 3, 4, 5, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 15},
        {13, 0, 1, 1, 2, 2, 3, 4, 5, 5, 6, 7, 8, 8, 9, 10, 11, 11, 12, 13},
    },
    {
        {},
        {3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 14, 16, 17, 18, 19, 0, 1, 2, 0, 0},
        {},
        {9, 0, 0, 1, 1, 2, 2, 3, 3, 4, 5, 5, 6, 6, 7, 8, 8, 9, 0, 0},
        {1, 2, 3, 3, 4, 5, 6, 7, 8, 9, 10, 11, 11, 12, 13, 14, 15, 0, 0, 0},
        {0, 1, 2, 3, 3, 4, 5, 6, 6, 7, 8, 9, 10, 10, 11, 12, 13, 0, 0, 0},
    },
    {
        {},
        {4, 7, 11, 13, 14, 15, 18, 19, 1, 3},
        {3, 7, 8, 10, 11, 13, 14, 16, 17},
        {},
        {2, 5, 7, 8, 10, 11, 13, 14, 15},
        {2, 4, 5, 6, 8, 10, 11, 12, 13},
    },
    {
        {},
        {3, 4, 6, 7, 8, 9, 10, 12, 13, 14, 16, 17, 19, 0, 1, 2},
        {1, 2, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16, 17},
        {9, 0, 1, 1, 2, 2, 3, 4, 5, 5, 6, 6, 7, 8, 8, 9},
        {},
        {0, 1, 2, 3, 4, 5, 6, 6, 7, 8, 9, 10, 11, 12, 13},
    },
    {
        {},
        {3, 4, 6, 8, 9, 10, 12, 14, 16, 17, 19, 0, 1, 2},
        {1, 2, 4, 6, 7, 8, 9, 11, 12, 13, 15, 16, 17},
        {9, 0, 1, 2, 2, 3, 4, 5, 5, 6, 6, 7, 8, 9},
        {2, 3, 5, 6, 7, 8, 9, 10, 11, 13, 14, 15, 15},
        {},
    },
};
