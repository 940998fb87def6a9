#include "match/spielfeld_frame.h"

#include "club/team.h"
#include "game/game.h"
#include "match/ansicht_rueckrufe.h"
#include "match/ki_offizielle.h"
#include "match/ki_routinen.h"
#include "match/netzspiel.h"
#include "match/spielfeld.h"
#include "match/spielfeld_animation.h"
#include "match/spielfeld_auswertung.h"
#include "match/spielfeld_ball.h"
#include "match/spielfeld_bewegung.h"
#include "match/spielfeld_elfmeter.h"
#include "match/spielfeld_entscheidung.h"
#include "match/spielfeld_ereignis.h"
#include "match/spielfeld_intern.h"
#include "match/spielfeld_meldung.h"
#include "match/spielfeld_test.h"
#include "match/spielfeld_wechsel.h"
#include "match/spielfeld_wiederholung.h"
#include "match/spielfeld_zweikampf.h"
#include "match/spieltag.h"
#include "menu/menue.h"
#include "platform/netzmodus.h"
#include "platform/msg.h"
#include "platform/sortmisch.h"
#include "platform/w32_win.h"
#include "season/kalender.h"
#include "season/news.h"
#include "season/season.h"
#include "season/spiele.h"

#include <cmath>
#include <cstring>

// A frame moves every object of a match by 30 ms of match time. A shown match runs one
// frame per frame time of real time (45 ms), measured against a time base that all
// shown matches share; an unshown match runs a frame on every call. The minute clock
// runs down by 2 per frame of open play (45 frames a minute) and by a tenth of that
// while the ball is dead, so interruptions cost little playing time. A network match
// waits at each minute boundary until both sides have reported the minute.

namespace {

constexpr float ERGEBNIS_FRAME = 2.0f;
constexpr float ERGEBNIS_HALT = 1000.0f;
constexpr int MAX_FRAME_ABZUG = 11;

bool ist_netz() { return Netzwerk_Ist_Netzspiel(); }

float spiellaenge() { return static_cast<float>(Spieltag_Get_Spiellaenge()); }

bool unbeobachtet_ganz = false;

// A lagging network peer is given time: frames pause for a while (the window, sound
// and the network go on meanwhile) and the own frames get slower.
void langsamer(uint32_t jetzt, uint32_t ms)
{
    Spielfeld_Modul_Zustand& m = Spielfeld_Modul;
    m.verzoegert = 1;
    m.verzoegert_bis = jetzt + ms;
    if (m.frame_abzug < MAX_FRAME_ABZUG) ++m.frame_abzug;
    Spielfeld_Steuerungsblock.frame_ms = 1000 / (22 - m.frame_abzug);
    Msg_Debug("CLIENT LANGSAMER %d", m.frame_abzug);
}

// A client, or a server that shows the match itself, slows down for a lagging peer.
bool darf_bremsen(const Spielfeld_Daten* d)
{
    return Netzwerk_Ist_Client() || (Netzwerk_Ist_Server() && Spielfeld_Anzeige_Erlaubt(d));
}

bool schnell() { return Spielfeld_Steuerungsblock.fast != 0 || Kalender_Get_Spiel_Fast(); }

void minute_spieler(Spielfeld_Daten* d)
{
    for (Spielfeld_Spieler& e : d->spieler) {
        if (e.position == 0 || e.status != SF_STATUS_FELD) continue;
        ++e.minuten_gespielt;
        if (e.duell_merker > 0) --e.duell_merker;
    }
}

// The minute boundary; true when it ended the period.
bool minutenwechsel(Spielfeld_Daten* d)
{
    Spielfeld_Modul_Zustand& m = Spielfeld_Modul;
    d->minuten_rest = spiellaenge();
    if (!d->minute_halten) {
        ++d->minute;
        m.minute_vorbei = 1;
    }
    if (ist_netz() && d->minute >= 0 && d->minute < SPIELFELD_PRUEFMINUTEN && d->pruefsummen[d->minute][0] == 0) {
        const int32_t summe = Spielfeld_Netz_Checksumme(d);
        d->pruefsummen[d->minute][0] = d->pruefsummen[d->minute][1] = summe;
    }
    minute_spieler(d);
    if (ist_netz()) {
        Spielfeld_Netz_Befehle_Ausfuehren(d);
        Spielfeld_Netz_Befehl_Puffern(d, &d->befehl_neu);
    }
    if (Netzwerk_Ist_Client()) {
        d->netz_gesendet = d->letzter_frame;
        d->netz_merker = -1;
        Spielfeld_Netz_Min_Signal_Senden(d);
    }
    Spiele_Set_Minute(d->spiel, -1);
    Spielfeld_Taktik_Uebertragen(d);
    if (ist_netz()) {
        d->warte_bits = 0;
        Spielfeld_Netz_Warte_Bits(d);
    } else {
        d->warte_bits = 3;
    }
    return Spieltag_Periode_Ende_Pruefen(d) != 0;
}

// The match stands at its minute boundary until the other side has reported it.
void warten(Spielfeld_Daten* d, uint32_t jetzt)
{
    Spielfeld_Modul_Zustand& m = Spielfeld_Modul;
    Spielfeld_Netz_Warte_Bits(d);
    if (!ist_netz()) return;
    Msg_Debug(Netzwerk_Ist_Server() ? "SERVER wartet Min:%d %d" : "CLIENT wartet Min:%d %d", d->minute, d->warte_bits);
    if (static_cast<int32_t>(jetzt - static_cast<uint32_t>(d->netz_gesendet)) <= 2000 || Spielfeld_Steuerungsblock.pause)
        return;
    d->netz_gesendet = static_cast<int32_t>(jetzt);
    d->netz_merker = -1;
    Spielfeld_Meldung_Ticker(d, "Warte auf den Mitspieler ...");
    if (Netzwerk_Ist_Client()) {
        Msg_Debug("CLIENT_FLAG SCHICKT ZEICHEN");
        Spielfeld_Netz_Min_Signal_Senden(d);
        Msg_Debug("FRAMEABZUG: %d", m.frame_abzug);
    }
    if (m.minute_vorbei && !schnell() && darf_bremsen(d)) langsamer(jetzt, 2000);
    m.minute_vorbei = 0;
}

void halbzeit_pfiff(Spielfeld_Daten* d)
{
    Spielfeld_Spiel_Fortsetzen(d);
    d->phase = PHASE_HALBZEITENDE;
    d->unterbrechung = 0;
    d->standard_zaehler[0] = d->standard_zaehler[1] = 0;
    d->standard_laeuft = 0;
    d->ballholer_frei = 0;
    d->wechsel_laeuft = 0;
    for (int i = 0; i < SPIELFELD_SPIELER; ++i) {
        d->objekt[i].aktion = 0;
        d->spieler[i].status &= SF_STATUS_BEHALTEN;
    }
    KI_Rauslaufen(d, 0);
}

// A whistled foul or an infringement becomes a penalty or a free kick where it happened.
void foul_stopp(Spielfeld_Daten* d)
{
    float x = 2400.0f, y = 4403.0f;
    int seite = 1 - d->seiten_getauscht;
    if (d->foul == 2) {
        const int zufall = SortMisch_Zufall(0, 3);
        if (zufall == 0) Spielfeld_Meldung_Zuschauer(d, Zuschauer_Situation::PFIFFE, false, 2);
        x = d->foul_x;
        y = d->foul_y;
        seite = d->foul_seite;
        Spielfeld_Ereignis(d, SPIEL_EREIGNIS_STANDARD, d->foul_spieler, -1);
    }
    if (d->unterbrechung == 1) {
        ++d->fouls[d->pfiff_taeter >= SPIELFELD_SEITE ? 1 : 0];
        d->tor_reaktion = 0;
        d->ball_zustand = 0;
        Spielfeld_Schiri_Pfeift(d);
        Spielfeld_Karte(d);
        x = d->pfiff_x;
        y = d->pfiff_y;
        seite = d->pfiff_seite;
        Spielfeld_Meldung_Zuschauer(d, Zuschauer_Situation::FOUL, false, seite == 1 ? 2 : 4);
    }
    seite = seite ? 1 : 0;
    const int g = (1 - seite) ^ d->seiten_getauscht;
    const float tiefe = static_cast<float>(g == 0 ? Spielfeld_Geo.strafraum_x[0]
                                                  : Spielfeld_Geo.laenge - Spielfeld_Geo.strafraum_x[1]);
    const bool strafraum = y >= static_cast<float>(Spielfeld_Geo.strafraum_y1[g]) &&
                           y <= static_cast<float>(Spielfeld_Geo.strafraum_y2[g]) &&
                           std::fabs(x - static_cast<float>(d->tor_x[seite])) <= tiefe;
    if (strafraum) {
        ++d->elfmeter[seite];
        Spielfeld_Elfmeter(d);
    } else {
        ++d->freistoesse[seite];
        Spielfeld_Freistoss(d, x, y, seite);
    }
}

void live_regeln(Spielfeld_Daten* d)
{
    Spielfeld_Objekt& ball = d->objekt[OBJ_BALL];
    if (d->halbzeit_ende == 2 && d->phase != PHASE_HALBZEITENDE) halbzeit_pfiff(d);
    if ((d->foul == 2 || d->unterbrechung == 1) && d->phase != PHASE_FREISTOSS) foul_stopp(d);
    if (d->unterbrechung && d->phase != PHASE_VERLETZUNG) {
        if (d->elfmeterschiessen)
            d->unterbrechung = 0;
        else if (ball.z == 0.0f)
            --d->unterbrechung;
        else
            d->unterbrechung = 1;
    }
    if (d->phase == PHASE_ELFMETER) {
        const int h = ball.x > SPIELFELD_MITTE_X ? 1 : 0;
        if (ball.x != static_cast<float>(Spielfeld_Geo.elfmeter_x[h]) ||
            ball.y != static_cast<float>(Spielfeld_Geo.elfmeter_y[h]))
            Spielfeld_Elfmeter(d);
    }
    if (d->tor_reaktion) {
        if (--d->tor_reaktion == 0) Spielfeld_Tor_Reaktion(d, d->tor_reaktion_seite);
    }
    if (d->minute_halten && (d->minute_halten != 15 || d->ball_zustand != 0)) {
        if (--d->minute_halten == 0) {
            d->elfmeterschiessen = 2;
            if (d->ball_zustand == 1 && d->foul == 0 && d->unterbrechung == 0) {
                Spielfeld_Tor(d, ball.x >= SPIELFELD_MITTE_X ? 1 : 0);
                Spielfeld_Steuerungsblock.tor_gefallen = 1;
                d->tor_gefallen = 1;
                d->tor_reaktion = 0;
                d->ball_zustand = 0;
            }
        }
    }
}

void wecken(Spielfeld_Daten* d)
{
    if (--d->weck_takt > 0) return;
    if (d->weck_index < 0 || d->weck_index >= SPIELFELD_OBJEKTE) d->weck_index = 0;
    Spielfeld_Objekt& ob = d->objekt[d->weck_index];
    if (ob.aktion == 0 && ob.sperre_a == 0.0f && (d->standard_laeuft == 0 || d->weck_index == 33)) ob.entscheiden = 1;
    if (++d->weck_index > OBJ_SCHIRI) {
        d->weck_index = 0;
        if (d->wechsel_laeuft > 0) {
            bool laeuft = false;
            for (int i = 0; i < SPIELFELD_SPIELER; ++i) {
                const int a = d->objekt[i].aktion;
                if ((a >= 36 && a <= 39) || a == 50) laeuft = true;
            }
            if (!laeuft) {
                d->wechsel_laeuft = -1;
                if (d->phase == PHASE_WECHSEL) d->phase = PHASE_SPIEL;
            }
        }
    }
    d->weck_takt = 1;
}

// The ball goes with the figure whose animation carries it.
void ball_mitnehmen(Spielfeld_Daten* d)
{
    Spielfeld_Objekt& ball = d->objekt[OBJ_BALL];
    const int j = d->ball_traeger;
    if (j < 0 || j >= SPIELFELD_OBJEKTE) {
        ball.aktiv = 1;
        d->ball_frei = 1;
        return;
    }
    const Spielfeld_Objekt& t = d->objekt[j];
    ball.aktiv = 0;
    d->ball_frei = 0;
    ball.x = t.x + ball.vx * 0.07f;
    if (std::fabs(std::trunc(ball.y - t.y)) > 20.0f || ball.vy != 0.0f) ball.y = t.y + ball.vy * 0.07f;
    if (j != d->ballhalter) {
        if (ball.x > 0.0f && ball.x < SPIELFELD_LAENGE) {
            d->ball_zustand = 0;
            d->tor_reaktion = 0;
        }
        ball.vx = ball.vy = 0.0f;
        if (j < SPIELFELD_SPIELER) Spielfeld_Ball_Annehmen(d, j);
    }
}

void kamera(Spielfeld_Daten* d)
{
    const Spielfeld_Objekt& ball = d->objekt[OBJ_BALL];
    if (d->wechsel_laeuft > 0) {
        const int k = d->kamera_objekt;
        if (k < 0 || k >= SPIELFELD_OBJEKTE) {
            d->kamera_x = d->kamera_fix_x = static_cast<float>(SPIELFELD_MITTE_X);
            d->kamera_y = d->kamera_fix_y = 500.0f;
        } else {
            d->kamera_x = d->objekt[k].x;
            d->kamera_y = d->objekt[k].y;
        }
        return;
    }
    d->kamera_x = ball.x + ball.vx / 3.0f;
    d->kamera_y = ball.y + ball.vy / 3.0f;
}

void anzeigen(Spielfeld_Daten* d, bool ansicht_laeuft)
{
    Spielfeld_Modul_Zustand& m = Spielfeld_Modul;
    if (d->angezeigt != 1 && m.extra_anzeige == 0) return;
    if (ansicht_laeuft) Kalender_Schnelllauf_Aus();
    if (Spielfeld_Wiederholung_Laeuft() && Spielfeld_Wiederholung_Abspielen(d, 0)) {
        Spielfeld_Anzeige_Hinzufuegen(Spielfeld_Wiederholung_Kopie(), 1);
    } else {
        if (Spielfeld_Wiederholung_Laeuft()) d->frame_zaehler = 0;
        Spielfeld_Anzeige_Hinzufuegen(d, 1);
    }
    // The matches after a shown one are drawn too, one for every further manager.
    if (d->angezeigt) {
        const int weitere = News_Optionen(OPTION_MANAGER_ANZAHL, 0, 0) - 1;
        m.extra_anzeige = weitere > 0 ? weitere : 0;
    } else if (m.extra_anzeige > 0) {
        --m.extra_anzeige;
    }
}

// Switches the view on when a shown match asks for it; whether this frame runs in the
// view (the kick-off loop of a period start runs its frames as if nobody watched).
bool ansicht_vorbereiten(Spielfeld_Daten* d, int ansicht, uint32_t jetzt, bool schleife)
{
    Spielfeld_Modul_Zustand& m = Spielfeld_Modul;
    Spielfeld_Steuerung& st = Spielfeld_Steuerungsblock;
    st.frame_jetzt = m.ansicht_an && !schleife ? static_cast<int32_t>(jetzt) : 0;
    SortMisch_Set_Index(d->zufall_index, 0);
    if (ansicht && !m.ansicht_an) {
        st.frame_basis = SPIELFELD_KEINE_ZEITBASIS;
        if (d->angezeigt == 1 && Spielfeld_Anzeige_Erlaubt(d)) {
            Menue_Zugende_Aufraeumen();
            Spielfeld_Ansicht_An();
        }
    }
    return m.ansicht_an && !schleife;
}

// The frame's clock: a shown match runs a frame once its frame time has passed. False
// when no frame runs now (ergebnis says why); otherwise the frame is counted and the
// time it ran late goes to ueberlauf.
bool takt(Spielfeld_Daten* d, uint32_t jetzt, bool ansicht_laeuft, float* ergebnis, int32_t* ueberlauf)
{
    Spielfeld_Steuerung& st = Spielfeld_Steuerungsblock;
    d->letzter_frame = st.frame_basis;
    int32_t vergangen =
        static_cast<int32_t>(static_cast<uint32_t>(st.frame_jetzt) - static_cast<uint32_t>(d->letzter_frame));
    if (!ansicht_laeuft) vergangen = st.frame_ms;
    if (vergangen < 0) {
        d->letzter_frame = static_cast<int32_t>(jetzt);
        vergangen = st.frame_ms;
    }

    if (d->phase == PHASE_HALBZEITENDE) {
        int auf_dem_platz = 0;
        for (int i = 0; i < SPIELFELD_SPIELER; ++i)
            if (d->objekt[i].y > 0.0f) ++auf_dem_platz;
        if (auf_dem_platz < SPIELFELD_SEITE) {
            if (d->angezeigt) Spielfeld_Anzeige_Hinzufuegen(d, 0);
            *ergebnis = ERGEBNIS_HALT;
            return false;
        }
    }

    if (vergangen < st.frame_ms && !schnell() && ansicht_laeuft) return false;

    ++d->frame_zaehler;
    *ergebnis = ERGEBNIS_FRAME;
    if (ist_netz() && d->phase == PHASE_HALBZEITENDE && d->ende_takt == 0) {
        d->letzter_frame = static_cast<int32_t>(jetzt);
        Spielfeld_Wiederholung_Stopp(nullptr);
        *ergebnis = ERGEBNIS_HALT;
        --d->frame_zaehler;
        Msg_Debug("RAUSLAUFEN1: %d. Minute, %d:%d", d->minute, d->tore[0], d->tore[1]);
        return false;
    }

    *ueberlauf = vergangen - st.frame_ms + 1;
    d->letzter_frame = static_cast<int32_t>(jetzt - static_cast<uint32_t>(vergangen - st.frame_ms) + 1u);
    d->frame_bereit = 1;
    return true;
}

// The minute clock of a frame in play: a minute boundary may end the period, a network
// match waits there for its peer. False when the frame ends here (ergebnis says why).
bool minute_laufen(Spielfeld_Daten* d, uint32_t jetzt, int32_t ueberlauf, float* ergebnis)
{
    Spielfeld_Modul_Zustand& m = Spielfeld_Modul;
    if (Spielfeld_Wiederholung_Laeuft() || Spielfeld_Steuerungsblock.pause) return true;
    if ((d->warte_bits & 3) == 3 && d->frame_bereit) {
        d->minuten_rest -= d->phase == PHASE_SPIEL ? 2.0f : 2.0f / (10.0f / d->laengenfaktor);
        if (d->minuten_rest <= 0.001f) {
            if (minutenwechsel(d)) {
                d->letzter_frame = static_cast<int32_t>(jetzt);
                Spielfeld_Wiederholung_Stopp(nullptr);
                if (d->angezeigt) Spielfeld_Anzeige_Hinzufuegen(d, 0);
                *ergebnis = ERGEBNIS_HALT;
                --d->frame_zaehler;
                Msg_Debug("NEUE_HALBZEIT");
                return false;
            }
            *ergebnis = 0.0f;
            if (ist_netz()) {
                --d->frame_zaehler;
                return false;
            }
        }
    }
    const float laenge = spiellaenge();
    d->sekunde =
        d->minute_halten ? 0 : static_cast<int16_t>((laenge - d->minuten_rest) * 60.0f / laenge);
    if ((d->warte_bits & 3) != 3) {
        warten(d, jetzt);
        *ergebnis = 0.0f;
        m.ueberlauf = ueberlauf;
        --d->frame_zaehler;
        return false;
    }
    return true;
}

// The celebration is over: the kick-off.
void anstoss_nach_jubel(Spielfeld_Daten* d)
{
    Spielfeld_Neuer_Anstoss(d);
    d->anstoss_offen = 1;
    Spielfeld_Spiel_Fortsetzen(d);
    d->phase = PHASE_ANSTOSS;
    SetAnim(d, OBJ_BALL, SPIELFELD_MITTE_X, SPIELFELD_MITTE_Y, 0.0f);
}

// A frame that does not play: a network match waiting for its peer may slow down.
void nicht_live(Spielfeld_Daten* d, uint32_t jetzt, int32_t ueberlauf)
{
    Spielfeld_Modul_Zustand& m = Spielfeld_Modul;
    Msg_Debug("WARTEN...");
    if ((d->warte_bits & 3) == 3) {
        // A replay or the pause holds the match, but its clock goes on in real time: the
        // replay plays by it, and play resumes where the time stands.
        m.ueberlauf = ueberlauf;
        return;
    }
    Msg_Debug("WARTEN...2");
    if (m.minute_vorbei && !schnell()) {
        Msg_Debug("WARTEN...3");
        if (darf_bremsen(d)) langsamer(jetzt, 3000);
    }
    m.minute_vorbei = 0;
    --d->frame_zaehler;
}

// The frame's play: the rules, every object's step, the duels, the ball with its
// carrier, the camera and the replay.
void spielen(Spielfeld_Daten* d, uint8_t* ende, uint32_t jetzt, int32_t ueberlauf, float* ergebnis)
{
    Spielfeld_Modul_Zustand& m = Spielfeld_Modul;
    Spielfeld_Steuerung& st = Spielfeld_Steuerungsblock;
    Spielfeld_Objekt& ball = d->objekt[OBJ_BALL];
    if (d->angezeigt && d->ende_takt > 0) {
        if (--d->ende_takt == 0) Spielfeld_Set_Pause(0);
    }
    const bool live = !Spielfeld_Wiederholung_Laeuft() && !st.pause && (d->warte_bits & 3) == 3 && d->frame_bereit;
    if (live) Spielfeld_Zweikampf_Ball_Merken(ball.x, ball.y);

    if (d->jubel > 0 && live) {
        if (--d->jubel == 0) anstoss_nach_jubel(d);
    }
    if (ende && *ende == 0 && d->elfmeterschiessen) *ende = 1;
    if (live) live_regeln(d);

    if (!live) {
        nicht_live(d, jetzt, ueberlauf);
        *ergebnis = 0.0f;
        return;
    }

    wecken(d);
    bool bewegt = false;
    if (d->phase == PHASE_SPIEL || !Spielfeld_Standard_Start(d)) bewegt = Spielfeld_Objekte_Bewegen(d, *ergebnis);
    if (bewegt) {
        Spielfeld_Zweikaempfe(d);
        ball_mitnehmen(d);
    }
    kamera(d);
    if (Ansicht_Haupt_Spiel() == d) Spielfeld_Wiederholung_Aufnehmen(d);
    d->zufall_index = SortMisch_Get_Index();
    d->sound_erlaubt = 0;
    m.ueberlauf = ueberlauf;
}

// Everything of a frame but its display; what the frame did (0 nothing, a frame, a halt).
float frame_rechnen(Spielfeld_Daten* d, uint8_t* ende, uint32_t jetzt, bool schleife, bool ansicht_laeuft)
{
    Spielfeld_Modul_Zustand& m = Spielfeld_Modul;
    if (m.verzoegert && !schleife) {
        if (static_cast<int32_t>(jetzt - m.verzoegert_bis) < 0) return 0.0f;
        m.verzoegert = 0;
    }
    if (d->angehalten || !d->voll) {
        if (!d->voll) d->phase = PHASE_SPIEL;
        if (d->angezeigt) Spielfeld_Anzeige_Hinzufuegen(d, 0);
        return ERGEBNIS_HALT;
    }
    float ergebnis = 0.0f;
    int32_t ueberlauf = 0;
    if (!takt(d, jetzt, ansicht_laeuft, &ergebnis, &ueberlauf)) return ergebnis;
    if (!minute_laufen(d, jetzt, ueberlauf, &ergebnis)) return ergebnis;
    spielen(d, ende, jetzt, ueberlauf, &ergebnis);
    return ergebnis;
}

} // namespace

float Spielfeld_Frame(Spielfeld_Daten* d, int ansicht, uint8_t* ende, uint32_t jetzt)
{
    if (!Spielfeld_Modul.initialisiert || !d) return 0.0f;
    const bool schleife = Spielfeld_Modul.anstoss_schleife != 0;
    const bool ansicht_laeuft = ansicht_vorbereiten(d, ansicht, jetzt, schleife);
    const float ergebnis = frame_rechnen(d, ende, jetzt, schleife, ansicht_laeuft);
    anzeigen(d, ansicht_laeuft);
    return ergebnis;
}

int Spielfeld_Zeitbasis(uint32_t jetzt)
{
    Spielfeld_Modul_Zustand& m = Spielfeld_Modul;
    Spielfeld_Steuerung& st = Spielfeld_Steuerungsblock;
    if (m.ueberlauf == 0) return 0;
    const int32_t basis = static_cast<int32_t>(jetzt - static_cast<uint32_t>(m.ueberlauf));
    // A frame catches up at most one frame of lag.
    st.frame_basis = m.ueberlauf > st.frame_ms ? static_cast<int32_t>(jetzt - static_cast<uint32_t>(st.frame_ms))
                                               : basis;
    m.ueberlauf = 0;
    return basis;
}

void Spielfeld_Taktik_Uebertragen(Spielfeld_Daten* d)
{
    if (!d) return;
    for (int s = 0; s < 2; ++s) {
        const int o = 1 - s;
        uint8_t* t = d->taktik[s];
        t[9] = t[5] == 0 ? 1 : 0;
        if (d->ki_taktik[o]) {
            // A computer-run opponent pushes up; its players' zones follow from the
            // same base points.
            int basis_x[SPIELFELD_SEITE];
            for (int i = 0; i < SPIELFELD_SEITE; ++i) basis_x[i] = Spielfeld_Get_Zone_X(d, o * SPIELFELD_SEITE + i);
            d->taktik[o][5] = 100;
            for (int i = 0; i < SPIELFELD_SEITE; ++i) {
                const int k = o * SPIELFELD_SEITE + i;
                const Spielfeld_Spieler& e = d->spieler[k];
                if (e.spieler < 0) continue;
                Spielfeld_Set_Spieler_Zone(d, d->team[o], k, basis_x[i], (e.aktionszone[2] + e.aktionszone[3]) / 2);
            }
        }
        t[7] = t[8] = t[2] > 50 ? 1 : 0;
        for (int i = 0; i < SPIELFELD_SEITE; ++i) {
            Spielfeld_Spieler& e = d->spieler[s * SPIELFELD_SEITE + i];
            e.einsatz = static_cast<uint8_t>((d->einsatzwert[s] * 4 + 48) / 100);
            const int v = (t[5] * 4 + 48) / 100;
            e.anweisung[2] = e.anweisung[3] = static_cast<uint8_t>(v);
            e.anweisung[4] = static_cast<uint8_t>((v - 2) / 2 + 2);
        }
    }
}

bool Spielfeld_Unbeobachtet(const Spielfeld_Daten* d)
{
    return !d->voll && !d->angezeigt && !ist_netz() && !unbeobachtet_ganz;
}

void Spielfeld_Unbeobachtet_Ganz(int an) { unbeobachtet_ganz = an != 0; }

void Spielfeld_Halbzeit_Start(int spiel)
{
    Spielfeld_Daten* d = Spielfeld_Suchen(spiel);
    if (!d) return;
    Spielfeld_Modul_Zustand& m = Spielfeld_Modul;
    SortMisch_Set_Index(d->zufall_index, 0);
    ++d->halbzeit;
    d->tor_reaktion = 0;
    d->minuten_rest = spiellaenge();
    d->periode_begonnen = 1;
    d->jubel = d->foul_zaehler = 0;
    d->wechsel_laeuft = 0;
    d->halbzeit_ende = d->halbzeit_neu = d->foul = 0;
    d->standard_zaehler[0] = d->standard_zaehler[1] = 0;
    d->standard_laeuft = d->unterbrechung = 0;

    d->seiten_getauscht ^= 1;
    Spielfeld_Angriffstore_Setzen(d);
    const bool aufstellen = !Spielfeld_Unbeobachtet(d);
    // The presence grids go with the players to the other end.
    if (aufstellen) Spielfeld_Aufenthalt_Drehen(d);
    Spielfeld_Objekt& ball = d->objekt[OBJ_BALL];
    ball.z = 0.0f;
    ball.anweisungen[ball.slot & 3].steig_tempo = 0.0f;
    d->ball_zustand = 0;
    d->tor_reaktion = 0;
    Spielfeld_Objekt& schiri = d->objekt[OBJ_SCHIRI];
    schiri.anweisungen[schiri.slot & 3].merker = 0;

    // A player regains a quarter to a half of what he lacks: a draw for every entry in
    // turn, read from the table without a call per draw.
    SortMisch_Leser leser;
    for (Spielfeld_Spieler& e : d->spieler) {
        const int fehlt = 10000 - e.kondition;
        const int von = fehlt / 4, bis = fehlt / 2;
        int erholung = von; // a player above full strength: the draw is taken, its value not
        if (bis >= von)
            erholung = leser.zufall(von, bis);
        else
            leser.weiter(1);
        e.kondition += erholung;
    }
    SortMisch_Set_Index(leser.cursor, 0);

    if (aufstellen)
        for (int seite = 0; seite < 2; ++seite) Spielfeld_Team_An_Positionen(d, seite, 0);
    Spielfeld_Netz_Befehl_Vorbereiten(d);

    d->ballhalter = -1;
    d->ballbesitz_wert = 0;
    d->ballbesitz = static_cast<int8_t>(1 - d->anstoss_seite);
    d->anstoss_seite ^= 1;
    d->anstoss_offen = 1;
    Spielfeld_Spiel_Fortsetzen(d);
    d->phase = PHASE_ANSTOSS;
    d->ballholer_frei = 0;
    if (aufstellen) {
        SetAnim(d, OBJ_BALL, SPIELFELD_MITTE_X, SPIELFELD_MITTE_Y, 0.0f);
        ball.vx = ball.vy = ball.vz = 0.0f;
        ball.anweisungen[ball.slot & 3].tempo = 0.0f;
        ball.anweisungen[ball.slot & 3].steig_tempo = 0.0f;
        Spielfeld_Ballholer(d);
    }

    // The kick-off is played out at once. It waits for the players and the referee, so
    // it is given a fixed number of frames; after them play starts regardless.
    const int32_t ueberlauf = m.ueberlauf;
    m.anstoss_schleife = 1;
    int frames = 0;
    while (d->phase != PHASE_SPIEL) {
        if (frames >= SPIELFELD_ANSTOSS_FRAMES) {
            Msg_Debug("ANSTOSS: Phase %d nach %d Frames, das Spiel laeuft weiter", d->phase, frames);
            d->phase = PHASE_SPIEL;
            break;
        }
        Spielfeld_Frame(d, 0, nullptr, 1000);
        ++frames;
        if (IO_Input_Waiting(0) && IO_Get_Char() == '?') break;
    }
    m.anstoss_schleife = 0;
    m.ueberlauf = ueberlauf;

    if (d->halbzeit == 1) {
        for (int i = 0; i < SPIELFELD_SPIELER; ++i) {
            std::memset(d->spieler[i].spielwerte, 0, sizeof d->spieler[i].spielwerte);
            d->spieler[i].aufenthalt_zelle[0] = d->spieler[i].aufenthalt_zelle[1] = 0xFF;
            d->statistik[i][5] = 0;
            d->objekt[i].laufweg = 0;
        }
    }
    d->zufall_index = SortMisch_Get_Index();
}

void Spielfeld_Halbzeit_Beenden(int spiel)
{
    Spielfeld_Daten* d = Spielfeld_Suchen(spiel);
    if (!d) return;
    for (int i = 0; i < SPIELFELD_SPIELER; ++i) {
        d->objekt[i].aktion = 0;
        d->spieler[i].status &= SF_STATUS_BEHALTEN;
    }
    d->halbzeit_ende = 2;
    if (d->minute < 60) Spielfeld_Ereignis(d, SPIEL_EREIGNIS_HALBZEIT, -1, -1);
    d->standard_zaehler[0] = d->standard_zaehler[1] = 0;
    d->standard_laeuft = 0;
    d->unterbrechung = 0;
    d->jubel = 0;
    Spielfeld_Spiel_Fortsetzen(d);
    d->minute_halten = 0;
    d->elfmeterschiessen = 0;
    d->phase = PHASE_HALBZEITENDE;
}

void Spielfeld_Spiel_Stoppen(int spiel)
{
    Spielfeld_Daten* d = Spielfeld_Suchen(spiel);
    if (!d) return;
    // The final whistle of a network match, whether the players walk off or the time ran out.
    if (ist_netz() && d->voll && d->ende_takt == 0 && !d->angehalten)
        Msg_Debug("ABPFIFF: %d. Minute, %d:%d", d->minute, d->tore[0], d->tore[1]);
    if (d->angezeigt) {
        d->ende_takt = 30;
    } else {
        d->angezeigt = 0;
        d->angehalten = 1;
    }
}
