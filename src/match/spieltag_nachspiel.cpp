// After the matches: once the last match of a competition on the match day is
// finished, its matches are processed together (long-term statistics, the stadium
// history, morale, suspensions, each club's routine and bookings, bonuses, the result
// announcements and the events after a match), then the matchday is evaluated, the
// competition moves on and its match records go.
#include "club/attribut.h"
#include "club/club.h"
#include "club/manager.h"
#include "club/nachspiel.h"
#include "club/stadion.h"
#include "club/team.h"
#include "club/teamdaten.h"
#include "club/teamspieler.h"
#include "match/ansicht_rueckrufe.h"
#include "match/spielfeld.h"
#include "match/spielfeld_auswertung.h"
#include "match/spieltag.h"
#include "match/spieltag_intern.h"
#include "menu/menue.h"
#include "platform/netzmodus.h"
#include "platform/msg.h"
#include "platform/sortmisch.h"
#include "season/ereignis.h"
#include "season/kalender.h"
#include "season/spiele.h"
#include "season/wettbewerb.h"

#include <algorithm>
#include <cstring>

using namespace spieltag;

namespace {

constexpr int POOL = 20;

Spieltag_Ergebnis_Daten ergebnis_daten(const Spielfeld_Daten* d, const Spiele_Datensatz& m, int tore_heim,
                                       int tore_gast)
{
    Spieltag_Ergebnis_Daten e{};
    e.tore[0] = static_cast<int8_t>(tore_heim);
    e.tore[1] = static_cast<int8_t>(tore_gast);
    e.zuschauer = m.zuschauer;
    if (!d) {
        // A quick-simulated match has no engine record: the stored match is all there is,
        // and nothing was counted.
        e.team[0] = m.heim;
        e.team[1] = m.gast;
        e.wettbewerb = m.wettbewerb;
        return e;
    }
    e.team[0] = d->team[0];
    e.team[1] = d->team[1];
    e.fouls[0] = d->fouls[0];
    e.fouls[1] = d->fouls[1];
    e.wettbewerb = d->wettbewerb;
    std::memcpy(e.statistik, d->statistik, sizeof e.statistik);
    return e;
}

// A human manager's team t (first) against o: the view shows its panels, then the
// results and the table. A server sends them to the clients at once, so they go now,
// between the bookings, not when a view draws next.
void ankuendigen(const Spielfeld_Daten* d, const Spiele_Datensatz& m, int t, int o, int tore_t_heim,
                 int tore_t_gast, bool gegner_auch)
{
    const Spieltag_Ergebnis_Daten e = ergebnis_daten(d, m, tore_t_heim, tore_t_gast);
    Ansicht_Ergebnis_Ankuendigen(e, t, o, m.spieltag, m.index, m.durchgang, gegner_auch);
}

} // namespace

int Spieltag_Wettbewerb_Fertig(int wettbewerb)
{
    const int n = benutzt();
    for (int i = 0; i < n; ++i) {
        const Spieltag_Slot& s = Z.slot[i];
        if (s.spiel <= 0) continue;
        const Spiele_Datensatz* m = Spiele_Get_Spiel(s.spiel, 1);
        if (m && m->wettbewerb == wettbewerb && s.zustand != SLOT_FERTIG) return 0;
    }
    return 1;
}

void Spieltag_Weiterschalten(int slot, Spielfeld_Daten* d)
{
    if (!d) Msg_Debug("Weiterschalten ohne Spielfeld");
    if (Netzwerk_Ist_Client()) return;
    if (!Z.init) {
        Msg_Debug("Spieltag wurde nicht initialisiert!\n");
        return;
    }
    if (slot < 0 || slot >= SPIELTAG_SLOTS || Z.slot[slot].spiel <= 0) return;
    const Spiele_Datensatz* m = Spiele_Get_Spiel(Z.slot[slot].spiel, 1);
    if (!m) return;
    const int w = m->wettbewerb;
    if (!Spieltag_Wettbewerb_Fertig(w)) return;
    Spieltag_Nach_Spielen(w);
    Spielfeld_Spieltag_Auswertung(w);
    Spiele_Beendet(w);
    Spielfeld_Wettbewerb_Entfernen(w);
}

void Spieltag_Nach_Spielen(int wettbewerb)
{
    const int n = benutzt();
    for (int i = 0; i < n; ++i) {
        const Spieltag_Slot& s = Z.slot[i];
        if (s.spiel <= 0) continue;
        const Spiele_Datensatz* direkt = Spiele_Get_Spiel(s.spiel, 1);
        if (!direkt || direkt->wettbewerb != wettbewerb) continue;
        const Spiele_Datensatz m = *direkt;
        const int h = m.heim, a = m.gast, gh = m.heimtore, ga = m.gasttore;
        // A free draw was never played: there is nothing to book or to tell.
        if (h < 0 || a < 0) continue;
        // A club a client took and has now played stays his when he goes (one bound at
        // its kick-off is his already).
        Team_Internet_Server_Verein_Gespielt(h);
        Team_Internet_Server_Verein_Gespielt(a);

        Spiele_Set_Nachspiel_Statistik(s.spiel);
        Stadion_Ergebnis_Eintragen(&m);
        Spieltag_Moral_Nach_Spiel(&m);
        // The cards of this match change the bans of both squads in this competition.
        Spiele_Setze_Sperren_Spieler_Vor_Spiel(wettbewerb, h, 0);
        Spiele_Setze_Sperren_Spieler_Vor_Spiel(wettbewerb, a, 0);
        for (int t : {h, a}) {
            Team_Nach_Spieltag(t);
            Spiele_Datensatz kopie = m;
            Kalender_Spiel_Abrechnen(t, &kopie);
        }
        if (gh > ga) {
            Zahle_Punkt_U(wettbewerb, h, 1);
        } else if (gh < ga) {
            Zahle_Punkt_U(wettbewerb, a, 1);
        } else {
            Zahle_Punkt_U(wettbewerb, h, 0);
            Zahle_Punkt_U(wettbewerb, a, 0);
        }

        const Spielfeld_Daten* d = Spielfeld_Suchen(s.spiel);
        if (Team_Hat_Manager(h)) {
            ankuendigen(d, m, h, a, gh, ga, Team_Hat_Manager(a) != 0);
            if (Team_Hat_Aktiven_Manager(h)) Menue_Aktiven_Manager_Setzen(h);
        } else if (Team_Hat_Manager(a)) {
            ankuendigen(d, m, a, h, d ? d->tore[0] : gh, d ? d->tore[1] : ga, false);
            if (Team_Hat_Aktiven_Manager(a)) Menue_Aktiven_Manager_Setzen(a);
        }

        const int teams[2] = {h, a};
        for (int seite = 0; seite < 2; ++seite) {
            const int t = teams[seite];
            if (!Team_Hat_Manager(t)) continue;
            Ereignis_Spielerentwicklung(t, seite, gh, ga);
            int ohne_tor = 0, ohne_gegentor = 0, siege = 0, remis = 0, niederlagen = 0, ohne_sieg = 0,
                ohne_niederlage = 0;
            if (Spiele_Get_Serien(-1, t, &ohne_tor, &ohne_gegentor, &siege, &remis, &niederlagen, &ohne_sieg,
                                  &ohne_niederlage, 2))
                Ereignis_Nach_Spiel(t, siege, niederlagen);
        }
    }
}

void Spieltag_Moral_Nach_Spiel(const Spiele_Datensatz* m)
{
    if (!m || m->heim < 0 || m->gast < 0) return;
    const int staerke[2] = {Team_Get_Staerke(m->heim, 0), Team_Get_Staerke(m->gast, 0)};
    const int teams[2] = {m->heim, m->gast};
    const int tore[2] = {m->heimtore, m->gasttore};
    for (int seite = 0; seite < 2; ++seite) {
        const int team = teams[seite];
        const int g = tore[seite], o = tore[1 - seite];
        const int s = staerke[seite], gegner = staerke[1 - seite];
        const bool leicht = Team_Hat_Manager(team) && Spiel_Schwierigkeit == 0 && Kalender_Get_Tag() < 90;
        int liste[POOL];
        const int n =
            std::clamp(Teamspieler_Ins_Array(team, liste, POOL, leicht ? 0 : SP_STATUS_STARTELF | SP_STATUS_BANK), 0,
                       POOL);
        const int d = g - o;
        int basis = 10 * d + (seite == 0 ? 90 : 100);
        if (g + 3 <= o) {
            const bool schwer = seite == 0 ? s + 3 * d - 17 > gegner : gegner + 3 * d - 22 > s;
            if (schwer) basis -= 25;
        }
        for (int i = 0; i < n; ++i) {
            const int p = liste[i];
            int z = Spieler_Wert(SP_MORAL, p, 0, READ);
            if (leicht) {
                z = 4;
            } else {
                int r = SortMisch_Zufall(0, 40);
                if (4 * z + 130 - r < basis) ++z;
                r = SortMisch_Zufall(0, 40);
                if (r + 46 + 4 * z > basis) --z;
                if (z < 3 && SortMisch_Zufall(0, 5) == 0) ++z;
                if (z > 3 && SortMisch_Zufall(0, 5) == 0) --z;
            }
            const int unten = Attribute_Hat_Attribut(p, 10) ? 3 : 0;
            const int oben = Attribute_Hat_Attribut(p, 45) ? 3 : 6;
            z = std::max(z, unten);
            z = std::min(z, oben);
            z = std::clamp(z, 0, 6);
            Spieler_Wert(SP_MORAL, p, z, WRITE);
        }
    }
}
