// The working values of one decision of the ball carrier, shared by the order of his
// decisions (ki_ballfuehrer.cpp) and the shot (ki_schuss.cpp) and pass (ki_pass.cpp)
// and dribble that it weighs. Everything is worked out anew at every decision; nothing
// here outlives the call. Only the carrier's own source files include it.
#pragma once
#include "match/spielfeld_daten.h"

#include <cstdint>

// The neighbourhood the carrier looks at: radius in cm and its rows of one metre.
constexpr int KI_BF_RADIUS = 6500;
constexpr int KI_BF_FAECHER = KI_BF_RADIUS / 100;

// What the carrier does with the ball in this decision.
constexpr int KI_BF_NICHTS = 0;
constexpr int KI_BF_SCHUSS = 1;
constexpr int KI_BF_PASS = 2;
constexpr int KI_BF_DRIBBLING = 3;

struct KI_Ballfuehrer_Werte {
    Spielfeld_Daten* d = nullptr;
    int p = 0;                         // the player (entry and object number)
    int s = 0;                         // his side
    Spielfeld_Objekt* O = nullptr;     // his object, his entry, his current instruction
    Spielfeld_Spieler* E = nullptr;
    Anweisung* I = nullptr;
    Spielfeld_Objekt* ball = nullptr;  // the ball and its current instruction
    Anweisung* BI = nullptr;

    float px = 0.0f, py = 0.0f;        // his position in whole centimetres
    float tx = 0.0f, ty = 0.0f;        // his new target
    float bx = 0.0f, by = 0.0f;        // the ball's target of a shot or pass
    float d_ball = 0.0f;               // his distance to the ball
    float v = 0.0f;                    // his run speed, cm/s
    int gx = 0, gy = 0;                // the goal point his side attacks
    int D = 0;                         // his distance to that point
    int G = 0;                         // |px - gx|
    float k_st = 0.0f;                 // stamina fraction 0..1
    int Q = 0;                         // closeness of the score: skill 18 in a close game, else 1000
    bool P = false;                    // pressed deep in his own half

    // N[k]: opponents nearer than (k + 1) metres that are not behind him (one behind
    // him counts only within a metre).
    uint8_t N[KI_BF_FAECHER] = {};

    // The lane from him to the goal point over the opponents (half width 350): all in
    // it, the ones next to him, the ones right on the line, B = anzahl - nebenan, and
    // the nearest one with his distance to the line.
    int weg_anzahl = 0, weg_nebenan = 0, weg_linie = 0, B = 0;
    int weg_naechster = 0;
    float weg_abstand = 0.0f;

    // His own side within the radius: list, signed distances (negative behind him) and
    // the list indexes by whole metres of x distance (rows of SPIELFELD_SPIELER, -1 ends).
    // The rows are left uncleared here: the search opens every row itself and nothing
    // reads past a row's end, and clearing them would cost every decision two kilobytes
    // of stores.
    int mit_anzahl = 0;
    int mitspieler[SPIELFELD_SPIELER] = {};
    float mit_abstand[SPIELFELD_SPIELER] = {};
    int8_t mit_faecher[KI_BF_FAECHER * SPIELFELD_SPIELER];

    int st = 0;                        // the action state (0 open play, 1/2 set-piece kick, 3 must play it on)
    bool F = false;                    // a set-piece kick (st 1 or 2)
    bool T = false;                    // the ball is met first time and struck in this decision
    float K = 200.0f;                  // the height he reaches the ball at

    float S = 0.0f;                    // the shot score, also the value of the action taken
    bool chip = false;                 // a lofted shot over the keeper is on
    bool run_on = false;               // not from here: only clean passes, else run on
    int A = KI_BF_NICHTS;              // the action taken
    float u = 0.0f;                    // his new speed; 0 = no new instruction for him
    float Vb = 0.0f;                   // the ball's new speed; 0 = no new instruction for the ball
    int anim = 9;                      // his new animation; 9 = the gait by speed
    float r_t = 0.0f;                  // his reaction time after the instruction
    int w = 0;                         // the further argument of his instruction (4 after a pass)
};
