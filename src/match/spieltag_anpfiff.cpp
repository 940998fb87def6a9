// A fixture made ready: its weather, suspensions and line-ups on the morning of the
// match day; at the kick-off the squads, the venue, the attendance, man-marking, and the
// match record or the whole match simulated at once.
#include "club/aufstellung.h"
#include "club/autoaufstellung.h"
#include "club/attribut.h"
#include "club/bank.h"
#include "club/club.h"
#include "club/manager.h"
#include "club/stadion.h"
#include "club/team.h"
#include "club/teamspieler.h"
#include "club/teamwertung.h"
#include "match/spielfeld.h"
#include "match/spieltag.h"
#include "match/spieltag_intern.h"
#include "match/spieltag_test.h"
#include "platform/netzmodus.h"
#include "os/os_text.h"
#include "platform/sortmisch.h"
#include "season/kalender.h"
#include "season/spiele.h"
#include "season/wettbewerb.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

using namespace spieltag;

namespace {

constexpr int KLIMA_KALT = -5;
constexpr int KLIMA_WARM = 25;
constexpr int KLIMA_NASS = 50;
constexpr int NIEDERSCHLAG = 77;
// Cold and warm weight of the temperature, January to December.
constexpr int MONATS_GEWICHT[12][2] = {{90, 10}, {100, 0}, {84, 16}, {66, 33}, {50, 50}, {34, 66},
                                       {16, 84}, {0, 100}, {16, 84}, {33, 66}, {55, 45}, {76, 24}};
constexpr int MINDESTKADER = 8;
constexpr int POOL = 20;

// Human clubs' matches run in the real-time engine; scripted test runs of the other
// screens may ask for the quick simulation of every match instead (1), or of every match
// but one between two human managers' clubs (2: a network game's lock-step match).
int schnellsimulation_verlangt()
{
    const char* v = std::getenv("TESSAROL_SCHNELLSIMULATION");
    if (!v || !*v || std::strcmp(v, "0") == 0) return 0;
    return std::strcmp(v, "2") == 0 ? 2 : 1;
}

int spielfeld_erlaubt = schnellsimulation_verlangt() ? 0 : 1;
const bool nur_menschen_im_spielfeld = schnellsimulation_verlangt() == 2;

// How much the match matters to the crowd (0..100 around 50) and how many come
// expecting it, from the matchday's importance and both teams' table standing.
struct Interesse {
    int wichtigkeit, interesse, erwartet;
};
Interesse interesse(const Spiele_Datensatz* m)
{
    Interesse r{};
    r.wichtigkeit = Wettbewerb_Spieltag_Wichtigkeit(m->wettbewerb, -1);
    int teams[2] = {m->heim, m->gast};
    int werte[2] = {80, 80};
    Wettbewerb_Spiel_Tabellen_Werte(m->wettbewerb, teams, werte, 2);
    r.interesse = ((werte[0] * 80 + werte[1] * 20) / 100 - 50) * 60 / 100 + 50;
    r.erwartet = ((r.interesse + 50) * 60 + 4000) / 100 * r.wichtigkeit / 100;
    return r;
}

int monat()
{
    const Datum* d = Kalender_Get_Datum();
    return d ? std::clamp(d->monat, 1, 12) : 7;
}

// A team that cannot field eight players loses the match and pays a fine.
bool zu_wenig_spieler(int team)
{
    int liste[POOL];
    if (Teamspieler_Ins_Array(team, liste, POOL, 16) >= MINDESTKADER) return false;
    const int stufe = Wettbewerb_Ligastufe_Prozent(team);
    int strafe = static_cast<int>(static_cast<float>(stufe) * 200000.0f / 100.0f);
    strafe = strafe / 10000 * 10000;
    News_Neu(-1, team, -1, 0x204, nullptr,
             "Ihr Spiel wurde abgesagt, da Sie zu wenig Spieler eingesetzt haben! Sie zahlen %s Strafe."_cp,
             Bank_Geld_Zu_Text(static_cast<float>(strafe), team, -1));
    Bank_Ueberweisung(team, -1, static_cast<float>(strafe), BANK_KAT_SONSTIGES, 1, -1);
    return true;
}

// Whether a club may host a neutral match of the two teams.
bool neutral_geeignet(int t, int international, int land_heim, int land_gast)
{
    if (!Team_Ist_Normal(t, 0x48) || !Stadion_Get_Stadion(t, 1)) return false;
    const int land = Team_Wert(TEAM_NATION, t, 0, READ);
    if (international) return land != land_heim && land != land_gast;
    return land_heim != land_gast || land == land_heim;
}

int manndeckung_prozent(int team)
{
    if (!Team_Hat_Manager(team)) return SortMisch_Zufall(0, 100);
    int8_t taktik[TEAM_TAKTIK_BYTES] = {};
    Team_Get_Aktuelle_Taktik(team, taktik);
    return taktik[3] ? 0 : 100;
}

// Whether a human-managed team plays in the competition's current pairings.
bool beobachtet(int wettbewerb)
{
    // With the club arrays there, a club without a manager record has no manager (and asking
    // logs nothing): only the clubs with a record are asked, once per kick-off of each match.
    const bool roh = Team_Manager && Team_Struktur_Array && Team_Fix_Array && Team_Own_Array;
    for (int t = 0; t < Team_Globale.anzahl_teams; ++t) {
        if (roh && !Team_Manager[t]) continue;
        if (Team_Hat_Manager(t) && Wettbewerb_Team_In_Paarungen(wettbewerb, t, 0, nullptr)) return true;
    }
    return false;
}

} // namespace

void Spieltag_Mit_Spielfeldern(int an) { spielfeld_erlaubt = an ? 1 : 0; }
void Spieltag_Spielfeld_Hook_Setzen(int an) { Spieltag_Mit_Spielfeldern(an); }

void Spieltag_Spiel_Vorbereiten(int slot)
{
    int d = SortMisch_Zufall(0, 6);
    d -= 3;
    const int r = SortMisch_Zufall(0, 100);
    const int w = SortMisch_Zufall(0, 50);
    if (slot < 0 || slot >= SPIELTAG_SLOTS || Z.slot[slot].spiel <= 0) return;
    const int spiel = Z.slot[slot].spiel;
    Spiele_Datensatz* m = Spiele_Get_Spiel(spiel, 1);
    if (!m) return;

    Stadion_Wetter_Anpassen(m->heim, m);

    const int* gewicht = MONATS_GEWICHT[monat() - 1];
    int temperatur = (KLIMA_KALT * gewicht[0] + KLIMA_WARM * gewicht[1]) / 100;
    temperatur += SortMisch_Zufall(0, 4);
    temperatur = std::clamp(temperatur + d - 2, -43, 50);
    m->temperatur = static_cast<int8_t>(temperatur);

    int nass = (KLIMA_NASS * w + r * (100 - w)) / 100;
    nass += SortMisch_Zufall(0, 20);
    nass = std::clamp(nass - 10, 0, 100);
    if (temperatur < 2 && SortMisch_Zufall(0, 4) == 0 && nass < 76) nass = NIEDERSCHLAG;
    m->niederschlag = static_cast<uint8_t>(nass);
    SortMisch_Zufall(0, 1);

    const int teams[2] = {m->heim, m->gast};
    const int wettbewerb = m->wettbewerb;
    for (int t : teams)
        if (t >= 0) Spiele_Setze_Sperren_Spieler_Vor_Spiel(wettbewerb, t, 1);
    for (int t : teams) {
        if (t < 0) continue;
        if (Team_Hat_Manager(t)) {
            // The slots give the marks; what then does not stand (a starter injured or banned,
            // more than eleven) the automatic line-up replaces.
            Check_Und_Set_Aa(t);
            Aufstellung_Elf_Sichern(t);
        } else {
            Autoaufstellung_Bauen(t);
        }
    }
}

int Spieltag_Spielort(const Spiele_Datensatz* m, int wichtigkeit)
{
    if (!m) return -1;
    const Wettbewerb_Info* info = Wettbewerb_Get_Info(m->wettbewerb);
    if (!info || (info->flags & WETTBEWERB_HEIMRECHT)) return m->heim;
    const int fest = info->ausrichter_stadion;
    if (fest >= 0 && Stadion_Get_Stadion(fest, 1)) return fest;
    const int international = Wettbewerb_Ist_International(m->wettbewerb);
    const int land_heim = Team_Wert(TEAM_NATION, m->heim, 0, READ);
    const int land_gast = Team_Wert(TEAM_NATION, m->gast, 0, READ);
    int kapazitaet = wichtigkeit * 70000 / 100;
    for (int fehl = 0; kapazitaet > 1000 && Team_Globale.anzahl_teams > 0;) {
        const int t = SortMisch_Zufall(0, Team_Globale.anzahl_teams - 1);
        if (neutral_geeignet(t, international, land_heim, land_gast) && Stadion_Get_Kapazitaet(t) >= kapazitaet) return t;
        if (++fehl % 100 == 0) kapazitaet -= 1000;
    }
    // No club fits: the match is played at the home club's ground rather than nowhere.
    return m->heim;
}

void Spieltag_Anpfiff_Vorbereiten(int slot)
{
    if (Netzwerk_Ist_Client() || !Z.init || slot < 0 || slot >= SPIELTAG_SLOTS) return;
    Spieltag_Slot& s = Z.slot[slot];
    Z.angepfiffen = 1;
    const int spiel = s.spiel;
    const Spiele_Datensatz* m = Spiele_Get_Spiel(spiel, 1);
    if (!m) return;
    const int heim = m->heim, gast = m->gast, wettbewerb = m->wettbewerb;

    const bool heim_fehlt = zu_wenig_spieler(heim);
    const bool gast_fehlt = zu_wenig_spieler(gast);
    if (heim_fehlt || gast_fehlt) {
        s.zustand = SLOT_BEENDET;
        Spiele_Set_Ergebnis(spiel, gast_fehlt ? 2 : 0, gast_fehlt ? 0 : 2, SPIELE_STATUS_ABBRUCH);
        Spiele_Set_Zuschauer(spiel, 0);
        Spieltag_Weiterschalten(slot, nullptr);
        return;
    }

    Spiele_Setze_Eingesetzte_Spieler_Vor_Spiel(wettbewerb, heim);
    Spiele_Setze_Eingesetzte_Spieler_Vor_Spiel(wettbewerb, gast);

    const Interesse i = interesse(m);
    int ort = heim;
    int anteil_heim = 100, anteil_gast = 0;
    if (const Wettbewerb_Info* info = Wettbewerb_Get_Info(wettbewerb)) {
        const int32_t flags = info->flags;
        if (!(flags & WETTBEWERB_HEIMRECHT)) {
            ort = Spieltag_Spielort(m, i.wichtigkeit);
            anteil_heim = anteil_gast = 0;
        }
        if (flags & WETTBEWERB_EINNAHMEN_TEILEN) anteil_heim = anteil_gast = 50;
    }
    const int zuschauer = Stadion_Zuschauer_Und_Einnahmen(ort, m, anteil_heim, anteil_gast, 0);
    Spiele_Set_Zuschauer(spiel, zuschauer);

    int art = Team_Hat_Manager(heim) || Team_Hat_Manager(gast) ? 1 : 0;
    const int gesehen = beobachtet(wettbewerb) ? 1 : 0;
    if (!gesehen) art = 0;

    const int heim_prozent = manndeckung_prozent(heim);
    Assi_Mannschaftsaufstellung(gast, heim, heim_prozent);
    const int gast_prozent = manndeckung_prozent(gast);
    Assi_Mannschaftsaufstellung(heim, gast, gast_prozent);

    const bool spielfeld = spielfeld_erlaubt || (nur_menschen_im_spielfeld && Team_Hat_Manager(heim) && Team_Hat_Manager(gast));
    if (spielfeld && Spielfeld_Erzeugen(spiel, art, 0, zuschauer, ort, gesehen)) return;

    Spieltag_Schnell w{};
    const int teams[2] = {heim, gast};
    for (int seite = 0; seite < 2; ++seite) {
        w.staerke[seite] = Spieltag_Schnell_Staerke(teams[seite]);
        w.anzahl[seite] = std::clamp(Teamspieler_Ins_Array(teams[seite], w.spieler[seite], POOL, 16), 0, POOL);
    }
    s.zustand = SLOT_LAEUFT;
    for (int minute = 0; minute < SPIELTAG_SPIELLAENGE; ++minute) {
        if (minute == 46) s.periode = 1;
        Spiele_Set_Minute(spiel, minute);
        Spieltag_Schnellsimulation(slot, &w);
    }
    s.zustand = SLOT_BEENDET;
}

void Spieltag_Team_Leicht_Vorbereiten(int team)
{
    if (Spiel_Schwierigkeit != 0 || Kalender_Get_Tag() >= 90) return;
    int liste[POOL];
    const int n = std::clamp(Teamspieler_Ins_Array(team, liste, POOL, 0), 0, POOL);
    for (int i = 0; i < n; ++i) {
        const int p = liste[i];
        Spieler_Wert(SP_MORAL, p, 4, WRITE);
        Spieler_Wert(SP_EINSATZSERIE, p, 0, WRITE);
        for (int a = 0; a <= 52; ++a)
            if (Attribute_Hat_Attribut(p, a)) Spieler_Wert(a, p, 0, WRITE);
    }
}
