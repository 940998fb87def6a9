// Ball contact, possession and challenges, once per live frame: who is nearest the
// ball, the offside line, who reaches the ball, rebounds and catches, and how a
// player wins the ball from its holder; every third frame the body contacts.
#pragma once
#include "match/spielfeld_daten.h"

#include <cmath>
#include <limits>

void Spielfeld_Zweikaempfe(Spielfeld_Daten* d);
// Where the ball was at the start of the frame, before anything moved.
void Spielfeld_Zweikampf_Ball_Merken(float x, float y);

// The challenge of p for the ball of holder h: the holder's keep chance in 1700ths
// (the side values drawn as the challenge draws them).
int Spielfeld_Zweikampf_Haltechance(Spielfeld_Daten* d, int h, int p);
// The whole challenge: true when p wins the ball.
bool Spielfeld_Zweikampf_Gewinnt(Spielfeld_Daten* d, int h, int p);
// The share of its speed a rebounding ball keeps, in percent, from its velocity before
// (vx0, vy0) and after (vx, vy); an axis on which it stood keeps all of it.
float Spielfeld_Abprall_Anteil(float vx0, float vy0, float vx, float vy);

// The sum of squares of two points' float differences, in double, which holds the squares
// exactly: what Spielfeld_Zweikampf_Abstand roots.
inline double Spielfeld_Zweikampf_Quadratsumme(float ax, float ay, float bx, float by)
{
    const float x = ax - bx, y = ay - by;
    const double dx = x, dy = y;
    return dx * dx + dy * dy;
}

// The distance of two points as std::hypot gives it, to the last bit: the duels' course
// follows this value (the keeper and the routines use the float root of the float sum
// of squares, which differs in the last bit). The duels ask it some forty times a
// frame, so the finite case is worked out here, as the C library does it: the squares
// in double, which holds them exactly, their sum and root in double, rounded to float.
// The square of a finite float cannot overflow a double, so the sum is finite exactly
// when both differences are; one test of the sum tells the finite case.
inline float Spielfeld_Zweikampf_Abstand(float ax, float ay, float bx, float by)
{
    const double summe = Spielfeld_Zweikampf_Quadratsumme(ax, ay, bx, by);
    if (!(summe <= std::numeric_limits<double>::max())) return std::hypot(ax - bx, ay - by);
    return static_cast<float>(std::sqrt(summe));
}

// Spielfeld_Zweikampf_Abstand's distance for the sum of squares summe (in double) below
// grenze, a whole number of centimetres from 1 to under 2^24. The root in double is correctly
// rounded and so is its rounding to float, and both rise with the sum: a sum at or above
// grenze squared gives at least grenze, one below (grenze - 1) squared at most grenze - 1.
// Only a sum between is rooted. A sum that is no number is below nothing, as the root of
// a point that is no number or infinitely far is not.
inline bool Spielfeld_Zweikampf_Unter(double summe, float grenze)
{
    const double g = grenze;
    if (summe >= g * g) return false;
    if (summe < (g - 1.0) * (g - 1.0)) return true;
    return static_cast<float>(std::sqrt(summe)) < grenze;
}
