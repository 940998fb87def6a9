// A bare pitch for the ball carrier's sub-decisions: nobody plays until a case puts him
// there, side 0 attacks the goal at x = 10800, and the carrier's working values are
// worked out from the pitch the way his decision does before it weighs shot and pass.
#pragma once
#include "match/ki_ballfuehrer_intern.h"
#include "match/ki_routinen.h"
#include "match/ki_routinen_test.h"
#include "match/spielfeld.h"
#include "match/spielfeld_bewegung.h"
#include "platform/sortmisch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

struct Ballfuehrer_Platz : ::testing::Test {
    std::unique_ptr<Spielfeld_Daten> platz = std::make_unique<Spielfeld_Daten>();
    Spielfeld_Daten* d = platz.get();

    void SetUp() override
    {
        Spielfeld_Init();
        leeren();
    }
    void TearDown() override { Spielfeld_Beenden(); }

    // An empty pitch again, for the next case of a table.
    void leeren()
    {
        *d = Spielfeld_Daten{};
        d->laengenfaktor = 1.0f;
        d->phase = PHASE_SPIEL;
        d->ballhalter = d->letzter_ballhalter = -1;
        d->ball_empfaenger = -1;
        d->tor_x[0] = SPIELFELD_LAENGE;
        d->tor_x[1] = 0;
        d->tor_y[0] = d->tor_y[1] = SPIELFELD_MITTE_Y;
        for (int i = 0; i < SPIELFELD_SPIELER; ++i) {
            Spielfeld_Spieler& e = d->spieler[i];
            e.spieler = -1;
            e.status = SF_STATUS_BANK;
            e.kondition = 10000;
            e.staerke = 500;
            for (int16_t& f : e.faehigkeit) f = 500;  // nobody has a raised skill
            e.einsatz = 2;
            e.laufzone[0] = 0;
            e.laufzone[1] = SPIELFELD_LAENGE;
        }
        for (Spielfeld_Objekt& o : d->objekt) {
            o.aktiv = 1;
            for (Anweisung& a : o.anweisungen) {
                a.animation = -1;
                a.wiederholungen = -1;
            }
        }
        d->objekt[OBJ_BALL].ist_ball = 1;
        SortMisch_Set_Index(0, 0);
    }

    void stellen(int k, float x, float y)
    {
        d->spieler[k].status = SF_STATUS_FELD;
        Spielfeld_Objekt& ob = d->objekt[k];
        ob.x = x;
        ob.y = y;
        ob.z = 0.0f;
        ob.vx = ob.vy = 0.0f;
        Anweisung& a = ob.anweisungen[ob.slot & 3];
        a.ziel_x = x;
        a.ziel_y = y;
        a.tempo = 0.0f;
        a.animation = 0;
    }
    void torwart(int k, float x, float y)
    {
        stellen(k, x, y);
        d->objekt[k].torwart = 1;
    }
    // The carrier p of side s with the ball at his feet at height z.
    void fuehrer(int p, float x, float y, float z = 0.0f)
    {
        stellen(p, x, y);
        d->ballbesitz = static_cast<int8_t>(p >= SPIELFELD_SEITE ? 1 : 0);
        d->ballhalter = static_cast<int8_t>(p);
        SetAnim(d, OBJ_BALL, x + 20.0f, y, z);
        SetSteig(d, OBJ_BALL, 0.0f);
        d->objekt[OBJ_BALL].z = z;
        SetZiel(d, OBJ_BALL, x + 20.0f, y, 0.0f, 0, 0);
    }

    // His working values as the decision has them when it comes to the shot.
    KI_Ballfuehrer_Werte werte(int p)
    {
        KI_Ballfuehrer_Werte w;
        w.d = d;
        w.p = p;
        w.s = p >= SPIELFELD_SEITE ? 1 : 0;
        w.O = &d->objekt[p];
        w.E = &d->spieler[p];
        w.I = &w.O->anweisungen[w.O->slot & 3];
        w.ball = &d->objekt[OBJ_BALL];
        w.BI = &w.ball->anweisungen[w.ball->slot & 3];
        w.px = std::trunc(w.O->x);
        w.py = std::trunc(w.O->y);
        w.tx = w.px;
        w.ty = w.py;
        w.d_ball = std::hypot(w.ball->x - w.O->x, w.ball->y - w.O->y);
        w.v = KI_Sprintgeschwindigkeit(w.E, 0, d->einsatzwert[w.s]);
        w.gx = d->tor_x[w.s];
        w.gy = d->tor_y[w.s];
        w.D = KI_Abstand_Zum_Tor(d, p);
        w.G = std::abs(static_cast<int>(w.px) - w.gx);
        w.k_st = static_cast<float>(w.E->kondition) / 10000.0f;
        w.Q = 1000;
        int liste[SPIELFELD_SPIELER];
        KI_Umgebung_Suchen(d, KI_BF_RADIUS, 2, 1, p, 0.0f, 0.0f, liste, nullptr, nullptr, w.N, SPIELFELD_SPIELER);
        w.mit_anzahl = KI_Umgebung_Suchen(d, KI_BF_RADIUS, 1, 0, p, 0.0f, 0.0f, w.mitspieler, w.mit_abstand,
                                          w.mit_faecher, nullptr, SPIELFELD_SPIELER);
        w.weg_anzahl = KI_Passweg_Zaehlen(d, p, p, static_cast<float>(w.gx), static_cast<float>(w.gy), 1 - w.s,
                                          &w.weg_abstand, &w.weg_naechster, 350.0f, &w.weg_nebenan, &w.weg_linie);
        w.B = w.weg_anzahl - w.weg_nebenan;
        w.st = w.O->aktion;
        if (w.st >= 40 && w.st <= 42) w.st = 3;
        w.F = w.st == 1 || w.st == 2;
        return w;
    }
};
