// The routines the behaviours share: how fast a player runs, where and after what
// distance he meets the ball and how high it is there, the ball's flight clock, who
// stands near a point, in a lane or in a box, a free spot near the ball, the
// interception and save pictures that fit a ball, and the idle picture of a standing
// figure. Apart from the few named below they only read the record.
#pragma once
#include "match/spielfeld_daten.h"

// ---- what the ladders of the defenders and the attackers share ----------------------------

// The lowest rung (no wish) and the highest (the distance a restart demands).
constexpr int KI_P_KEINE = 0;
constexpr int KI_P_ABSTAND = 101;
// A meeting height that no ball has: the mark of a ball cut out across its flight.
constexpr float KI_HOEHE_QUER = -211.0f;
constexpr float KI_SCHRITT_TEMPO = 111.11f;  // 4 km/h
constexpr float KI_ANSTOSSKREIS = 915.0f;
constexpr float KI_STRAFRAUM_ABSTAND = 100.0f;  // how far outside the area players wait at a goal kick
constexpr int KI_MAX_ZIEHUNGEN = 200;  // a draw for a spot in the centre circle hits within a few tries

// ---- speeds ---------------------------------------------------------------------------

// A player's running speed in cm/s from his pace skill, effort and stamina; at least
// 10 km/h.
float KI_Laufgeschwindigkeit(const Spielfeld_Spieler* e);
// His sprinting speed in cm/s with the side's tempo value t; stamina counts unless told not to.
float KI_Sprintgeschwindigkeit(const Spielfeld_Spieler* e, int ohne_kondition, int t);

// ---- distances and points ---------------------------------------------------------------

// The distance of two objects across the ground.
float KI_Objekt_Abstand(const Spielfeld_Daten* d, int a, int b);
// Keeps a point 50 cm inside the touch and goal lines.
void KI_Spielfeld_Begrenzen(float* x, float* y);
// A random spot of the centre-circle grid for (*x, *y): drawn until one lies within the circle
// around (mx, my), at most KI_MAX_ZIEHUNGEN times (the last draw stands then).
void KI_Punkt_Im_Anstosskreis(float mx, float my, float* x, float* y);
// True when the point lies on the pitch, lines included.
bool Spielfeld_Auf_Platz(float x, float y);
// The y at X of the line through the two points.
float KI_Gerade_Y(float x1, float y1, float x2, float y2, float X);
// The foot point of (px, py) on the path from (x1, y1) to (x2, y2) and its distance;
// -1 (and the point left at (-1, -1)) when the foot point lies off the path.
float KI_Lot_Auf_Bahn(float x1, float y1, float x2, float y2, float px, float py, float* fx, float* fy);

// ---- counts and searches ------------------------------------------------------------------

// Players of kind 0 (home), 1 (away) or 2 (all) within a square of half size r about
// entry p (with p's velocity added to their places when moved); one more for each that
// is also within r / 3 across. With mark set each one counted remembers p and, in open
// play without a set piece, is asked to decide.
int Spielfeld_Gegner_Zaehlen(Spielfeld_Daten* d, int p, int art, float r, int bewegt, int markieren);
// Players within radius R (whole metres) of entry p, or of (x, y) when p is -1: kind 0
// all, 1 p's side (the side in possession), 2 the other. Up to kapazitaet of them go
// into the list with their signed distances (negative: behind the point as their side
// attacks), the list indexes into buckets of 100 cm along x, and counts k of those
// nearer than (k + 1) x 100 cm (with hinten, players behind only when within 100 cm).
// Each list may be null; buckets hold R / 100 rows of 34 bytes, each ending at its first
// -1 (a full row has none; bytes after the end are left as they were), counts R / 100 bytes.
int KI_Umgebung_Suchen(const Spielfeld_Daten* d, int R, int art, int hinten, int p, float x, float y, int* liste,
                       float* abstaende, int8_t* faecher, uint8_t* summen, int kapazitaet);
// The players of one side (17..33 with seite set, else 0..16) in the lane of half width
// W from object O to (x, y): the nearest one (a keeper in the lane wins), the ones next
// to O and the ones right on the line. A standing O is aimed at its target meanwhile.
int KI_Passweg_Zaehlen(Spielfeld_Daten* d, int e, int O, float x, float y, int seite, float* naechster_abstand,
                       int* naechster, float W, int* nebenan, int* auf_linie);
// What the lane count does to object O besides counting: a standing O is aimed at its
// target and stopped again. For a caller that finds it needs no count.
void KI_Passweg_Ohne_Zaehlen(Spielfeld_Daten* d, int O);
// The opponents of side s strictly inside a box; the one to pick up from the box's edge
// nearer s's goal, and that edge's reference point.
int KI_Zone_Gegner_Waehlen(const Spielfeld_Daten* d, int s, int x1, int y1, int x2, int y2, int* gewaehlt,
                           int* ref_x, int* ref_y, int prozent);
// The players of both sides other than p strictly inside a box; the last one found.
int KI_Spieler_In_Box(const Spielfeld_Daten* d, int p, float x1, float y1, float x2, float y2, int* letzter);
// The first opponent of p (of side 1 when p is -1) without a task within r of (x, y), or
// of p when x is -1 and p given; -1 none.
int KI_Gegner_Im_Umkreis(const Spielfeld_Daten* d, int p, float x, float y, float r);
// The same over the players of both sides.
int KI_Spieler_Im_Umkreis(const Spielfeld_Daten* d, int p, float x, float y, float r);
// A random free spot r + 10 cm from the ball on the pitch, nobody within 50 cm; with
// eigene_seite on the side of p's own goal.
void KI_Freien_Punkt_Suchen(const Spielfeld_Daten* d, int p, int objekt, int ball, float r, float* x, float* y,
                            int eigene_seite);

// ---- the ball's flight ----------------------------------------------------------------------

// The ball's flight clock is set back to the rising part of a flight that passes its
// present height (in steps of 100 ms).
void KI_Flugzeit_Steigend(Spielfeld_Daten* d);
// The same on the falling part, searched back from ms beyond the present clock.
void KI_Flugzeit_Fallend(Spielfeld_Daten* d, float ms);
// Where the ball can be met after N cm at speed v by object O when a player reaches up
// to height H; the height there in *h (on entry the ball's known height, or null).
void KI_Ballflug_Bis(const Spielfeld_Daten* d, int O, float N, float v, float H, float* px, float* py, float* h);
// The running distance after which entry p (object O, at *abstand from the ball and
// running at *tempo) meets the ball, with the point and the ball's height there; -1 when
// he cannot, or when the distance is grenze or more (then nothing is written).
int KI_Ball_Treffpunkt(Spielfeld_Daten* d, int p, int O, float* abstand, const float* tempo, int* mx, int* my,
                       float* hoehe, float grenze);

// ---- choices ---------------------------------------------------------------------------------

// The overhead kick (erster and zweiter), header, diving header or volley (zweiter) that
// meets a ball at gap dd, height mh in tm seconds; -1 none.
int KI_Abfang_Animation(Spielfeld_Daten* d, int O, int p, float dd, float mh, float tm, int erster, int zweiter);
// The keeper's catch or parry for a ball at gap g and height h in T seconds; -1 none.
int KI_Torwart_Parade_Waehlen(Spielfeld_Daten* d, int torwart, int e, float g, float h, float T);
// A standing figure whose current instruction plays endlessly gets an idle picture;
// the animation chosen, -1 when it keeps what it has.
int KI_Ruhe_Animation(Spielfeld_Objekt* ob, int animation);
