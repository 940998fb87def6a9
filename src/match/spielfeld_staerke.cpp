#include "match/spielfeld_staerke.h"

#include "club/attribut.h"
#include "club/manager.h"
#include "club/spieler.h"
#include "club/team.h"
#include "club/teamspieler.h"
#include "match/einsetzen_abzug.h"
#include "match/spielfeld.h"
#include "match/spielfeld_intern.h"
#include "platform/msg.h"
#include "platform/sortmisch.h"
#include "season/season.h"
#include "season/spiele.h"
#include "season/wettbewerb.h"

#include <algorithm>
#include <cstring>

namespace {

// Where each skill's bonus comes from: a special attribute 0..52, or a player value.
constexpr int QUELLE[SPIELFELD_FAEHIGKEITEN] = {
    58, 5,  11, 12, 1,  0,  9,  3,  23, 6,  //
    25, 24, 26, 28, 27, 17, 14, 7,  16, 13, //
    22, 31, 47, 50, 48, 51, 49, 56, 2,  4,  //
    8,  13, 18, 19, 29, 32, 39};

bool aktiv(int spieler, int attribut) { return Attribute_Attribut_Aktief(spieler, attribut) != 0; }

// Whether one of the player's attributes is switched on. A strength asks about fifty times
// (each skill's source, the special flags, the overall strength), so the player's record is
// looked up once per strength and asked directly; a player without a readable record is
// asked through the accessor each time, as a single question would be.
struct Aktiv {
    Attribut_Staende stand;
    bool operator()(int attribut) const { return Attribut_Stand_Aktiv(stand(attribut), attribut); }
};

int seite_des_teams(const Spielfeld_Daten* d, int team) { return d->team[0] == team ? 0 : 1; }

int prozent_mindestens(int staerke, int prozent, int mindestens)
{
    return std::max(staerke * prozent / 100, mindestens);
}

void leichter_schwerer(int team, int& bonus, int& malus)
{
    bonus = malus = 0;
    if (!Team_Hat_Manager(team)) return;
    if (Spiel_Schwierigkeit == 0) bonus = 2;
    if (Spiel_Schwierigkeit == 3) malus = 1;
    if (Spiel_Schwierigkeit == 4) malus = 3;
}

int temperatur(const Spielfeld_Daten* d)
{
    const Spiele_Datensatz* sp = Spiele_Get_Spiel(d->spiel, 1);
    return sp ? sp->temperatur : 15;
}

// The overall match strength before the skills are drawn from it.
int gesamtstaerke(Spielfeld_Daten* d, int team, int p, const Aktiv& aktiv)
{
    Spielfeld_Spieler& e = d->spieler[p];
    const int s = p >= SPIELFELD_SEITE ? 1 : 0;
    const int sp = e.spieler;
    const int abzug = Einsetzen_Im_Spiel_Positions_Abzug(d, team, sp, Spielfeld_Get_Zone_X(d, p), e.aktionszone[2]);
    int staerke = (Spieler_Wert(SP_HALBSTERN_STAERKE_MIT_ABZUG, sp, 0, READ) - abzug) * 999 / 12;
    if (d->minute > 50 && aktiv(29)) staerke = staerke * 120 / 100;
    if (aktiv(40) && d->teamstaerke[s] > d->teamstaerke[1 - s]) staerke = staerke * 80 / 100;
    // The strength's only draw; Spielfeld_Spielerstaerke_Ziehen makes the same one alone.
    if (aktiv(42) && SortMisch_Zufall(0, 5) == 0)
        staerke = staerke * 40 / 100;
    else
        staerke = staerke * 110 / 100;
    const int form = Spieler_Wert(SP_FORM, sp, 0, READ) / 5 * staerke / 100;
    const int moral = (Spieler_Wert(SP_MORAL, sp, 0, READ) * 100 / 6 + 50) * staerke / 100;
    const int serie = Spieler_Wert(SP_EINSATZSERIE, sp, 0, READ);
    const int q = serie >= 6 ? 100 - serie * 100 / 9 : 100;
    const int serien_teil = staerke * q / 100;
    staerke = std::clamp((60 * staerke + 10 * form + 15 * serien_teil + 15 * moral) / 100, 0, 1300);
    if (Wettbewerb_Spieltag_Wichtigkeit(d->wettbewerb, -1) > 80 && aktiv(15)) staerke = staerke * 120 / 100;
    return staerke;
}

int faktor_heim_gast(const Spielfeld_Daten* d, int s, int wert)
{
    int faktor = 92;
    if (Wettbewerb_Hat_Heimrecht(d->wettbewerb)) {
        if (s == 1)
            faktor = 83;
        else
            faktor += std::min(d->zuschauer / 5000, 8);
    }
    const Wettbewerb_Info* info = Wettbewerb_Get_Info(d->wettbewerb);
    if (s == 1 && !(info && (info->flags & 0x200))) {
        int a = 2 * (100 - wert / 10) + 100;
        if (a == 0) a = 100;
        const int teiler = (a * 70 + 3000) / 100;
        if (teiler > 0) faktor = faktor * 100 / teiler;
    }
    if (d->staerke_prozent[s] > d->staerke_prozent[1 - s]) faktor += 5;
    return faktor;
}

} // namespace

int Spielfeld_Spieler_In_Bereich(const Spielfeld_Daten* d, int p, int x1, int y1, int x2, int y2)
{
    if (!d || p < 0 || p >= SPIELFELD_SPIELER) return 0;
    const Spielfeld_Spieler& e = d->spieler[p];
    if (e.status != SF_STATUS_FELD) return 0;
    const int x = (e.laufzone[0] + e.laufzone[1]) / 2;
    const int y = (e.laufzone[2] + e.laufzone[3]) / 2;
    return x > std::min(x1, x2) && x < std::max(x1, x2) && y > std::min(y1, y2) && y < std::max(y1, y2);
}

namespace {

// Skill i's bonus of entry p (both valid). Inlined into the strength's loop over the 37
// skills: a call per skill was a tenth of the time of a match nobody watches.
[[gnu::always_inline]] inline int bonus_von(Spielfeld_Daten* d, int team, int p, int i, const Aktiv& aktiv,
                                            int staerke)
{
    Spielfeld_Spieler& e = d->spieler[p];
    const int code = QUELLE[i];
    if (i == 0) {
        // Worked out apart and stored at once: a store into the bytes between the reads
        // would have the record's attributes read again for every flag.
        uint8_t sonder[12];
        for (int f = 0; f < 12; ++f) sonder[f] = aktiv(SPIELFELD_SONDER_ATTRIBUT[f]) ? 1 : 0;
        std::memcpy(e.sonder, sonder, sizeof sonder);
        if (e.sonder[4]) e.sonder[0] = e.sonder[1] = e.sonder[2] = 1;
        const int s = seite_des_teams(d, team);
        int basis = e.sonder[4] ? 1300 : staerke;
        const int spielmacher = d->spezialwert[0][s];
        const int strafraum = d->spezialwert[1][s];
        if (spielmacher && Spielfeld_Spieler_In_Bereich(d, p, 3400, -1, 10800, Spielfeld_Geo.breite + 1))
            basis = spielmacher * 10 * basis / 100;
        if (strafraum && Spielfeld_Spieler_In_Bereich(d, p, 0, 2203, 2900, 4603))
            basis = strafraum * 10 * basis / 100;
        basis = basis * (100 - 15 * d->spezialwert[2][s]) / 100;
        return std::max(basis, 1);
    }
    if (i == 2) {
        e.ausdauer_stufe = static_cast<uint8_t>((aktiv(11) ? 1 : 0) + (aktiv(30) ? 2 : 0));
        return 0;
    }
    int bonus = 0;
    if (code <= 52)
        bonus = aktiv(code) ? prozent_mindestens(staerke, 30, 150) : 0;
    else
        bonus = Spieler_Wert(i == 27 ? SP_EINSATZSERIE : code, e.spieler, 0, READ);
    switch (i) {
    case 1:
        if (e.sonder[0]) bonus = std::max(bonus + staerke * 50 / 100, 200);
        break;
    case 4:
        if (e.sonder[0]) bonus = std::max(bonus + staerke * 10 / 100, 150);
        break;
    case 8:
        if (e.sonder[2]) bonus = std::max(bonus + staerke * 50 / 100, 200);
        break;
    case 9:
        if (e.sonder[1]) bonus = std::max(bonus + staerke * 50 / 100, 200);
        break;
    case 21:
        if (e.sonder[3]) bonus = std::max(bonus + staerke * 50 / 100, 200);
        break;
    case 15:
        if (aktiv(33)) bonus += staerke * 20 / 100;
        if (e.sonder[5]) bonus += staerke * 40 / 100;
        break;
    case 18:
        if (aktiv(33)) bonus += staerke * 20 / 100;
        break;
    case 29:
        if (p < SPIELFELD_OBJEKTE) d->objekt[p].glaett_min = static_cast<int8_t>(e.sonder[2] ? 1 : 4);
        break;
    default:
        break;
    }
    return bonus;
}

} // namespace

int Spielfeld_Attribut_Bonus(Spielfeld_Daten* d, int team, int p, int i)
{
    if (!d || p < 0 || p >= SPIELFELD_SPIELER || i < 0 || i >= SPIELFELD_FAEHIGKEITEN) return 0;
    return bonus_von(d, team, p, i, Aktiv{Attribut_Staende(d->spieler[p].spieler)}, d->spieler[p].staerke);
}

int Spielfeld_Get_Spielerstaerke(Spielfeld_Daten* d, int team, int p)
{
    if (!Spielfeld_Ist_Init()) return 0;
    if (!d || p < 0 || p >= SPIELFELD_SPIELER) {
        Msg_Debug("Spielfeld_Get_Spielerstaerke %d", p);
        return 0;
    }
    Spielfeld_Spieler& e = d->spieler[p];
    const int s = seite_des_teams(d, team);
    const Aktiv aktiv{Attribut_Staende(e.spieler)};
    e.staerke = static_cast<int16_t>(gesamtstaerke(d, team, p, aktiv));
    // The skills below read the strength as stored; nothing in their loop writes it, so it
    // is read once here rather than after every skill written beside it.
    const int staerke = e.staerke;
    int bonus = 0, malus = 0;
    leichter_schwerer(team, bonus, malus);
    const int grad = temperatur(d);
    const bool torwart = d->objekt[p].torwart != 0;

    // Unrolled, every skill's source, bonus case and weather rule is known where it is
    // worked out; the loop with its tests per skill was most of the strength's time.
#pragma GCC unroll 40
    for (int i = 0; i < SPIELFELD_FAEHIGKEITEN; ++i) {
        const int code = QUELLE[i];
        int wert = (code == 56 || code == 58) ? 0 : staerke;
        wert += bonus_von(d, team, p, i, aktiv, staerke);
        const bool heiss = (code == 11 || code == 12) && grad > 28;
        const bool kalt = (code == 0 || code == 1 || code == 23) && grad < 0;
        if ((heiss || kalt) && wert > 800) wert = 800;
        if (code != 56) {
            if (bonus) wert = std::min(wert * (100 + 7 * bonus) / 100, 1300);
            if (malus) wert = std::min(wert * (100 - 20 * malus) / 100, 1300);
        }
        if (i == 0 && !torwart) wert = wert * faktor_heim_gast(d, s, wert) / 100;
        wert = std::clamp(wert, 0, i == 0 ? 1300 : 1301);
        e.faehigkeit[i] = static_cast<int16_t>(wert);
    }

    if (torwart)
        e.faehigkeit[FAEHIGKEIT_TEMPO] = e.faehigkeit[FAEHIGKEIT_ZWEIKAMPF] = e.faehigkeit[FAEHIGKEIT_TW_HERAUSLAUFEN];
    int serie = Spieler_Wert(SP_EINSATZSERIE, e.spieler, 0, READ) * 1000 / 9;
    if (serie < 500 || (e.faehigkeit[FAEHIGKEIT_AUSDAUER] > serie && serie < 800)) serie = 0;
    e.faehigkeit[FAEHIGKEIT_EINSATZSERIE] = static_cast<int16_t>(serie);
    // Stamina and tiredness belong to the match, not to the strength: a zone dragged or a
    // tactic changed during play recomputes the strength and leaves them as they are.
    Spielfeld_Modul.einzel_spiel = d;
    Spielfeld_Steuerungsblock.einzel_spiel = 1;
    return 1;
}

int Spielfeld_Spielerstaerke_Ziehen(Spielfeld_Daten* d, int p)
{
    if (!Spielfeld_Ist_Init()) return 0;
    if (!d || p < 0 || p >= SPIELFELD_SPIELER) {
        Msg_Debug("Spielfeld_Spielerstaerke_Ziehen %d", p);
        return 0;
    }
    if (Aktiv{Attribut_Staende(d->spieler[p].spieler)}(42)) SortMisch_Zufall(0, 5);
    Spielfeld_Modul.einzel_spiel = d;
    Spielfeld_Steuerungsblock.einzel_spiel = 1;
    return 1;
}

namespace {

// Players of the side whose running-box centre lies in the rectangle, and with one of
// the two attributes; the attribute-9 players there are counted apart.
int zaehlen(Spielfeld_Daten* d, int team, int a1, int a2, int x1, int y1, int x2, int y2, int& neun)
{
    const int basis = seite_des_teams(d, team) * SPIELFELD_SEITE;
    int n = 0;
    neun = 0;
    for (int k = basis; k < basis + SPIELFELD_SEITE; ++k) {
        const int sp = d->spieler[k].spieler;
        if (sp < 0 || !Spielfeld_Spieler_In_Bereich(d, k, x1, y1, x2, y2)) continue;
        if (aktiv(sp, a1) || (a2 >= 0 && aktiv(sp, a2))) ++n;
        if (aktiv(sp, 9)) ++neun;
    }
    return n;
}

int mit_regel_neun(int n, int neun)
{
    if (n >= 2) {
        if (neun == 1) return n - 1;
        if (neun == 0) return 0;
    }
    return n;
}

} // namespace

int Spielfeld_Spielmacher_Zaehlen(Spielfeld_Daten* d, int team)
{
    if (!d) return 0;
    int neun = 0;
    const int n = zaehlen(d, team, 21, 39, 3400, 2803, 7400, 4003, neun);
    return mit_regel_neun(n, neun);
}

int Spielfeld_Strafraumspieler_Zaehlen(Spielfeld_Daten* d, int team)
{
    if (!d) return 0;
    int neun = 0;
    const int n = zaehlen(d, team, 20, -1, 0, 2203, 2900, 4603, neun);
    return mit_regel_neun(n, neun);
}

int Spielfeld_Nervenschwache_Zaehlen(Spielfeld_Daten* d, int team)
{
    if (!d) return 0;
    const int basis = seite_des_teams(d, team) * SPIELFELD_SEITE;
    int n = 0;
    for (int k = basis; k < basis + SPIELFELD_SEITE; ++k) {
        const int sp = d->spieler[k].spieler;
        if (sp < 0 || d->spieler[k].status != SF_STATUS_FELD) continue;
        if (aktiv(sp, 45) && SortMisch_Zufall(0, 2) == 0) ++n;
    }
    return n;
}

void Spielfeld_Team_Trainingszaehler_Loeschen(int team)
{
    int liste[MAX_SPIELER_PRO_TEAM];
    int n = Teamspieler_Ins_Array(team, liste, MAX_SPIELER_PRO_TEAM, 0);
    if (n > MAX_SPIELER_PRO_TEAM) n = MAX_SPIELER_PRO_TEAM;
    for (int i = 0; i < n; ++i) Spieler_Wert(SP_ATTRIBUT_TRAININGS, liste[i], 0, WRITE);
}
