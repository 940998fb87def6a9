#include "screens/trainingslager_spiel.h"
#include "screens/trainingslager_spiel_test.h"

#include "club/attribut.h"
#include "club/club.h"
#include "club/global.h"
#include "club/rueckgabe.h"
#include "club/spieler.h"
#include "club/team.h"
#include "club/teamdaten.h"
#include "club/teamspieler.h"
#include "gfx/font_printf.h"
#include "gfx/gfx.h"
#include "gfx/rastport.h"
#include "menu/texte.h"
#include "net/net.h"
#include "os/os_clock.h"
#include "platform/msg.h"
#include "platform/sortmisch.h"
#include "platform/util.h"
#include "screens/buero.h"
#include "screens/trainingslager.h"

#include <algorithm>

Trainingslager_Balken Trainingslager_Balken_Block[3];

namespace {

constexpr int WEISS = 0xFFFF;
constexpr int WARNFARBE = 50055;
// The inner right edge of the camp window, where the warning must end.
constexpr int LAGER_FENSTER_RECHTS = 66 + 668 - 14;

enum {
    T_GEFAHR = 5,
    T_VERLETZT = 18,
    T_HALBSTERN = 19,
    T_MAXIMUM = 20,
    T_SCHWAECHE = 21, // 21, 22 around the weakness's name
};

int lager_nr = 0;
int kader[LAGER_KADER];
int kader_anzahl = 0;
int schnappschuss[4][LAGER_KADER];
Trainingslager_Meldung meldungen[LAGER_MELDUNGEN];
uint32_t letzter_tick = 0;
uint32_t letzter_anstieg = 0;

const char* text(int n)
{
    return Screen_Text(TEXT_TRAININGS_LAGER_SCREEN, n);
}

const Global_Trainingslager_Struct& lager() { return Global_Trainingslager[std::clamp(lager_nr, 0, GLOBAL_MAX_TRAININGSLAGER - 1)]; }
int moral_wert() { return std::clamp(lager().moral, 0, 100); }
int erholung_wert() { return std::clamp(lager().erholung, 0, 100); }
int staerke_wert() { return std::clamp(lager().staerke, 0, 100); }
using buero::eigenes;
bool verletzt(int p) { return (Spieler_Wert(SP_STATUS, p, 0, READ) & SP_STATUS_VERLETZT) != 0; }
uint32_t jetzt() { return Os_Millis(); }

// n targets drawn from von..top, highest first; the first entry climbs to top.
void plan_bauen(Trainingslager_Balken& b, int top, int n, int von, int d_lang, int d_kurz)
{
    int ziele[LAGER_PLAN_EINTRAEGE - 1];
    for (int i = 0; i < n; ++i) ziele[i] = Rnd(von, top);
    // Highest first, by hand: gcc reads std::sort's threshold of 16 as an index into these nine.
    for (int i = 1; i < n; ++i)
        for (int j = i; j > 0 && ziele[j] > ziele[j - 1]; --j) std::swap(ziele[j], ziele[j - 1]);
    b.plan[0][0] = top;
    b.plan[0][1] = d_lang;
    for (int i = 0; i < n; ++i) {
        b.plan[i + 1][0] = ziele[i];
        b.plan[i + 1][1] = d_kurz;
    }
    b.plan[1][1] = d_lang;
    b.eintraege = n + 1;
    Msg_Debug("time %d", d_kurz);
    for (int i = 0; i < b.eintraege; ++i) Msg_Debug("%d %d", b.plan[i][0], b.plan[i][1]);
    Msg_Debug("max f %d", top);
}

int oben_begrenzen(int r) { return r > LAGER_BALKEN_MAX ? Rnd(321, 341) : r; }

void meldung(int spieler, int art, int wert)
{
    for (Trainingslager_Meldung& m : meldungen)
        if (m.spieler == -1) {
            m = {spieler, art, wert, 0, jetzt()};
            return;
        }
}

int prozent(int position) { return Util_Percent(static_cast<float>(position), 361.0f); }

void balken_schritt(Trainingslager_Balken& b, int nr)
{
    const int idx = std::clamp(b.phase, 0, LAGER_PLAN_EINTRAEGE - 1);
    const int ziel = b.plan[idx][0], dauer = b.plan[idx][1];
    if (b.phase >= b.eintraege) b.zustand = LAGER_FERTIG;
    switch (b.zustand) {
    case LAGER_WARTET: b.position += SortMisch_Zufall(-3, 3); break;
    case LAGER_STEIGT:
        b.position += nr == LAGER_STAERKE ? staerke_wert() / 20 : 4;
        if (b.position >= ziel) {
            b.zustand = LAGER_HAELT;
            b.phase_zeit = static_cast<int32_t>(jetzt());
            b.phase = std::min(b.phase + 1, LAGER_PLAN_EINTRAEGE - 1);
        }
        break;
    case LAGER_FERTIG:
        b.position -= SortMisch_Zufall(2, 4);
        if (b.position <= 0) {
            b.zustand = LAGER_HAELT;
            Msg_Debug("F Neutral");
        }
        break;
    case LAGER_HAELT: b.position += SortMisch_Zufall(-3, 3); break;
    case LAGER_SINKT:
        if (nr == LAGER_STAERKE && Trainingslager_Spiel_Gefahr()) {
            // In danger the players fight back: the strength bar rises, the faster the
            // higher the three bars stand.
            const Trainingslager_Balken* bb = Trainingslager_Balken_Block;
            const int summe = prozent(bb[0].position) + prozent(bb[1].position) + prozent(bb[2].position) + staerke_wert();
            const uint32_t takt = static_cast<uint32_t>(std::max(0, 1000 - summe / 4 * 10));
            if (jetzt() - letzter_anstieg > takt) {
                letzter_anstieg = jetzt();
                const int p = Global_Parameter.training_lager_balken_staerke;
                b.position += staerke_wert() / 10 + Rnd(p, 2 * p) - 11;
            }
        } else {
            b.position -= SortMisch_Zufall(2, 4);
            if (b.position <= ziel) {
                b.zustand = LAGER_HAELT;
                b.phase_zeit = static_cast<int32_t>(jetzt());
                Msg_Debug("F Neutral");
            }
        }
        break;
    default: break;
    }
    if (b.zustand == LAGER_HAELT && static_cast<int>(jetzt() - static_cast<uint32_t>(b.phase_zeit)) > dauer) {
        ++b.phase;
        b.zustand = LAGER_SINKT;
        const int sprung = nr == LAGER_MORAL ? 4 * moral_wert() : 2 * (nr == LAGER_ERHOLUNG ? erholung_wert() : staerke_wert());
        b.position += Rnd(0, sprung);
        Msg_Debug("F Slide Down");
    }
    if (b.position > LAGER_BALKEN_MAX) b.position = Rnd(351, 355);
    if (b.position < 0) b.position = Rnd(0, 10);
}

void staerke_wirkung()
{
    const Trainingslager_Balken* bb = Trainingslager_Balken_Block;
    int q = std::max(5, prozent(bb[LAGER_STAERKE].position) * 50 - 750);
    if (Trainingslager_Spiel_Gefahr()) q = q * 8 - bb[LAGER_ERHOLUNG].position * 20 + 2400;
    for (int k = 0; k < kader_anzahl; ++k) {
        // Each draw starts below the last, so one tick seldom brings more than one effect.
        q = SortMisch_Zufall(10, q);
        const int f = Rnd(0, Global_Parameter.training_lager_staerke * 10000 + 10000);
        if (q < f) continue;
        const int p = kader[SortMisch_Zufall(0, kader_anzahl - 1)];
        if (verletzt(p)) continue;
        int schwaechen[3];
        if (Attribute_Get_Attribute(p, schwaechen, 3, 2) > 0 && Attribut_Spieler_Setze_Wert(p, schwaechen[0], 3) == 1) {
            meldung(p, LAGER_SCHWAECHE_WEG, schwaechen[0]);
        } else if (Rnd(0, 100) < 85 && Attribute_Get_Lernattribut(p) != 53) {
            const int s = Spieler_Wert(SP_HALBSTERN_STAERKE, p, 0, READ);
            if (s < Spieler_Wert(SP_HALBSTERN_MAX_STAERKE, p, 0, READ)) {
                Spieler_Wert(SP_HALBSTERN_STAERKE, p, s + 1, WRITE);
                meldung(p, LAGER_HALBSTERN, 0);
            }
        } else {
            const int m = Spieler_Wert(SP_HALBSTERN_MAX_STAERKE, p, 0, READ);
            if (m < SPIELER_HALBSTERNE_MAX) {
                Spieler_Wert(SP_HALBSTERN_MAX_STAERKE, p, m + 2, WRITE);
                meldung(p, LAGER_MAXIMUM, 0);
            }
        }
    }
}

void meldungen_zeigen()
{
    if (!Screen_Rastport) return;
    const uint32_t dauer = Trainingslager_Spiel_Gefahr() ? 700 : 1500;
    Trainingslager_Meldung* m = nullptr;
    bool wartet = false;
    for (Trainingslager_Meldung& k : meldungen) {
        if (k.spieler == -1) continue;
        if (k.gezeigt && !m) m = &k;
        wartet = wartet || !k.gezeigt;
    }
    if (!m) {
        // Nothing under way: the waiting ones take their turn from now on.
        if (wartet)
            for (Trainingslager_Meldung& k : meldungen)
                if (k.spieler != -1) k = {k.spieler, k.art, k.wert, 1, jetzt()};
        return;
    }
    FONT* f9 = Util_Get_Font(9);
    const char* name = Font_Name_Ohne_Codes(Spieler_String(SP_VOLLNAME, m->spieler, nullptr, READ));
    switch (m->art) {
    case LAGER_HALBSTERN:
    case LAGER_MAXIMUM:
        Gfx_Text_Schatten_Printf(Screen_Rastport, f9, "^c%05d%s %s", 80, 454, WEISS, name,
                                 text(m->art == LAGER_HALBSTERN ? T_HALBSTERN : T_MAXIMUM));
        break;
    case LAGER_SCHWAECHE_WEG: {
        const int a = std::clamp(m->wert, 0, GLOBAL_MAX_ATTRIBUTE - 1);
        Gfx_Text_Schatten_Printf(Screen_Rastport, f9, "^c%05d%s : %s %s %s", 80, 454, WEISS, name, text(T_SCHWAECHE),
                                 Font_Name_Ohne_Codes(Attribut_Definition[a].name), text(T_SCHWAECHE + 1));
        break;
    }
    default: Gfx_Text_Schatten_Printf(Screen_Rastport, f9, "^c%05d%s %s", 80, 454, WEISS, name, text(T_VERLETZT)); break;
    }
    if (jetzt() - m->zeit > dauer) {
        m->spieler = -1;
        for (Trainingslager_Meldung& k : meldungen)
            if (k.spieler != -1) k = {k.spieler, k.art, k.wert, 1, jetzt()};
    }
}

} // namespace

void Trainingslager_Spiel_Starten(int lager_index)
{
    lager_nr = std::clamp(lager_index, 0, GLOBAL_MAX_TRAININGSLAGER - 1);
    const uint32_t t = jetzt();
    Trainingslager_Balken* bb = Trainingslager_Balken_Block;
    for (int i = 0; i < 3; ++i) bb[i] = Trainingslager_Balken{};

    const int erh = erholung_wert(), mor = moral_wert(), st = staerke_wert();
    Trainingslager_Balken& e = bb[LAGER_ERHOLUNG];
    int r = erh * 180 / 100 + 180;
    r += Rnd(-20, 20);
    r = oben_begrenzen(r);
    e.position = SortMisch_Zufall(20, 60) + 180;
    e.phase = 0;
    e.zustand = LAGER_STEIGT;
    e.phase_zeit = static_cast<int32_t>(t);
    int n = Rnd(3, 9);
    const int pe = Global_Parameter.training_lager_balken_erholung;
    plan_bauen(e, r, n, 40, erh * pe * 70, erh * pe * 20);

    Trainingslager_Balken& m = bb[LAGER_MORAL];
    r = mor * 180 / 100 + 180;
    r += Rnd(-20, 20);
    r = oben_begrenzen(r);
    m.position = SortMisch_Zufall(20, 60) + 180;
    m.phase = 0;
    m.zustand = LAGER_STEIGT;
    m.phase_zeit = static_cast<int32_t>(t);
    n = Rnd(3, 9);
    const int pm = Global_Parameter.training_lager_balken_moral;
    plan_bauen(m, r, n, 100, mor * pm * 70, mor * pm * 20);

    Trainingslager_Balken& s = bb[LAGER_STAERKE];
    r = st * 270 / 100 + 90;
    r += Rnd(10, 80);
    r = oben_begrenzen(r);
    s.position = 180;
    s.phase = -1;
    s.zustand = LAGER_WARTET;
    s.phase_zeit = static_cast<int32_t>(t);
    n = Rnd(4, 9);
    const int ps = Global_Parameter.training_lager_balken_staerke;
    plan_bauen(s, r, n, r / 4, ps * st * 100, ps * st * 30);

    letzter_tick = letzter_anstieg = t;
}

void Trainingslager_Spiel_Schnappschuss()
{
    kader_anzahl = 0;
    const int t = eigenes();
    if (t < 0) return;
    kader_anzahl = std::clamp(Teamspieler_Ins_Array(t, kader, LAGER_KADER, 0), 0, LAGER_KADER);
    int schluessel[LAGER_KADER];
    for (int i = 0; i < kader_anzahl; ++i) schluessel[i] = Spieler_Wert(SP_AUFSTELLUNGSPLATZ, kader[i], 0, READ);
    SortMisch_Sortiere(kader, schluessel, kader_anzahl, 0);
    for (int i = 0; i < kader_anzahl; ++i) {
        const int p = kader[i];
        schnappschuss[0][i] = Spieler_Wert(SP_MORAL, p, 0, READ);
        schnappschuss[1][i] = Spieler_Get_Halbe_Erschoepfung(p);
        schnappschuss[2][i] = Spieler_Wert(SP_HALBSTERN_STAERKE, p, 0, READ);
        schnappschuss[3][i] = Spieler_Wert(SP_HALBSTERN_MAX_STAERKE, p, 0, READ);
    }
}

void Trainingslager_Spiel_Meldungen_Leeren()
{
    for (Trainingslager_Meldung& m : meldungen) m = {-1, 0, 0, 0, 0};
}

bool Trainingslager_Spiel_Gefahr() { return Trainingslager_Balken_Block[LAGER_ERHOLUNG].position <= LAGER_GEFAHR; }

void Trainingslager_Spiel_Frame()
{
    if (Trainingslager_Spiel_Gefahr() && Screen_Rastport) {
        const int farbe = jetzt() % 1000 < 500 ? WEISS : WARNFARBE;
        // From x 500, or further left when the text would reach past the camp window's
        // right border (the window 28338 at 66 is 668 wide, its frame 14).
        FONT* f11 = Util_Get_Font(11);
        const int x = std::min(500, LAGER_FENSTER_RECHTS - Font_Text_Breite(f11, text(T_GEFAHR)));
        Gfx_Text_Schatten_Printf(Screen_Rastport, f11, "^c%05d%s", x, 454, farbe, text(T_GEFAHR));
    }
    meldungen_zeigen();
    if (jetzt() - letzter_tick > LAGER_TICK_MS) {
        letzter_tick = jetzt();
        Trainingslager_Spiel_Tick();
    }
}

void Trainingslager_Spiel_Tick()
{
    Trainingslager_Balken* bb = Trainingslager_Balken_Block;
    const bool fertig = bb[0].zustand == LAGER_FERTIG || bb[1].zustand == LAGER_FERTIG || bb[2].zustand == LAGER_FERTIG;
    if (fertig && bb[LAGER_ERHOLUNG].position <= SortMisch_Zufall(0, 10)) {
        Msg_Debug("Trainingslager: vorzeitig beendet");
        Msg_To_Manager(1, eigenes(), "%s", text(10));
        Trainingslager_Screen_Beenden();
        return;
    }
    balken_schritt(bb[LAGER_MORAL], LAGER_MORAL);
    balken_schritt(bb[LAGER_ERHOLUNG], LAGER_ERHOLUNG);
    Trainingslager_Balken& s = bb[LAGER_STAERKE];
    if (s.zustand == LAGER_WARTET && (bb[LAGER_MORAL].phase == 1 || bb[LAGER_ERHOLUNG].phase == 1)) {
        s.zustand = LAGER_STEIGT;
        s.phase = 0;
    }
    balken_schritt(s, LAGER_STAERKE);
    if (s.zustand != LAGER_WARTET) staerke_wirkung();
    if (Trainingslager_Spiel_Gefahr() && kader_anzahl > 0) {
        const int r = Rnd(0, std::max(1, bb[LAGER_ERHOLUNG].position) * 1500 + 2000);
        if (r < Global_Parameter.training_lager_verletzung * 100) {
            const int p = kader[SortMisch_Zufall(0, std::min(kader_anzahl, LAGER_KADER) - 1)];
            if (!verletzt(p)) {
                Spieler_Verletzen(eigenes(), p, 2);
                meldung(p, LAGER_VERLETZT, 0);
                Msg_Debug("Trainingslager: Spieler %d verletzt", p);
            }
        }
    }
}

int Trainingslager_Spiel_Moral_Gewinn(int a, int e)
{
    if (a <= 54) return e < 10 ? 1 : 0;
    if (a <= 69) return e <= 14 ? 2 : e <= 39 ? 1 : 0;
    if (a <= 84) return e <= 24 ? 2 : e <= 59 ? 1 : 0;
    if (a <= 99) return e <= 9 ? LAGER_MORAL_GEWINN_MAX : e <= 39 ? 2 : e <= 59 ? 1 : 0;
    return 0;
}

int Trainingslager_Spiel_Erholung(int b, int g)
{
    if (b <= 54) return g < 15 ? -1 : 0;
    if (b <= 69) return g <= 14 ? -2 : g <= 39 ? -1 : 0;
    if (b <= 84) return g <= 24 ? -2 : g <= 59 ? -1 : 0;
    if (b <= 99) return g <= 9 ? -3 : g <= 39 ? -2 : g <= 59 ? -1 : 0;
    return 0;
}

void Trainingslager_Spiel_Abschluss()
{
    const int a = prozent(Trainingslager_Balken_Block[LAGER_MORAL].position);
    const int b = prozent(Trainingslager_Balken_Block[LAGER_ERHOLUNG].position);
    Msg_Debug("Trainingslager: Abschluss Moral %d%% Erholung %d%%", a, b);
    for (int i = 0; i < kader_anzahl; ++i) {
        const int p = kader[i];
        if (verletzt(p)) continue;
        int d = 0;
        if (Rnd(16, 32) < a) d = Trainingslager_Spiel_Moral_Gewinn(a, Rnd(0, 100));
        const int moral = Spieler_Wert(SP_MORAL, p, 0, READ);
        Spieler_Wert(SP_MORAL, p, Trainingslager_Neue_Moral(moral, d), WRITE);
        int f = 0;
        if (Rnd(16, 33) < b) f = Trainingslager_Spiel_Erholung(b, Rnd(0, 100));
        // Only a change is written: an odd exhaustion the camp did not touch stays as it was.
        if (f != 0) {
            int neu = 2 * Spieler_Get_Halbe_Erschoepfung(p) + 2 * f;
            if (neu > 6) neu = 9;
            Spieler_Wert(SP_EINSATZSERIE, p, std::max(0, neu), WRITE);
        }
    }
    if (Netzwerk_Ist_Client()) Internet_Client_Send_Data_Back();
}

int Trainingslager_Spiel_Kader(int* liste)
{
    if (liste) std::copy(kader, kader + kader_anzahl, liste);
    return kader_anzahl;
}

int Trainingslager_Spiel_Schnappschuss_Wert(int zeile, int was)
{
    if (zeile < 0 || zeile >= kader_anzahl || was < 0 || was > 3) return 0;
    return schnappschuss[was][zeile];
}

const Trainingslager_Meldung* Trainingslager_Spiel_Meldung(int slot)
{
    return slot >= 0 && slot < LAGER_MELDUNGEN ? &meldungen[slot] : nullptr;
}
