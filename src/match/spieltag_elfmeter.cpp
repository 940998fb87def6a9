// The penalty shoot-out of a knock-out match still level after its periods: five
// rounds, ended early once one side cannot draw level, then one round at a time. A
// match in the full engine takes each kick on the pitch; otherwise each kick is drawn,
// three in four scoring. The draws run at the match's own random position.
#include "club/club.h"
#include "club/teamspieler.h"
#include "match/spielfeld.h"
#include "match/spielfeld_elfmeter.h"
#include "match/spielfeld_frame.h"
#include "match/spieltag.h"
#include "match/spieltag_test.h"
#include "match/spieltag_intern.h"
#include "os/os_text.h"
#include "platform/msg.h"
#include "platform/sortmisch.h"
#include "season/spiele.h"

#include <algorithm>

using namespace spieltag;

namespace {

constexpr int SCHUETZEN = 11;
constexpr int SEITE = 17;
// A shoot-out settled at once stops here should the random table never part the sides.
constexpr int MAX_SCHUESSE = 2000;

void zufall_von(const Spielfeld_Daten* d)
{
    if (d) SortMisch_Set_Index(d->zufall_index, 0);
}

void zufall_zurueck(Spielfeld_Daten* d)
{
    if (d) d->zufall_index = SortMisch_Get_Index();
}

// The kickers of both sides: the players on the pitch (of the record, else the
// club's starters), at most eleven, shuffled; the goals at the start.
void aufstellen(Spieltag_Elfmeter* k, const Spielfeld_Daten* d, const Spiele_Datensatz* m)
{
    for (int seite = 0; seite < 2; ++seite) {
        int liste[SEITE + 3];
        int n = 0;
        const int team = seite == 0 ? m->heim : m->gast;
        if (d) {
            for (int e = seite * SEITE; e < (seite + 1) * SEITE; ++e)
                if (d->spieler[e].status == SF_STATUS_FELD) liste[n++] = d->spieler[e].spieler;
        } else {
            n = std::clamp(Teamspieler_Ins_Array(team, liste, SEITE + 3, 16), 0, SEITE + 3);
        }
        if (n > SCHUETZEN) {
            Msg_Debug("Team %d spielt mit zu vielen Spielern", team);
            n = SCHUETZEN;
        }
        std::copy(liste, liste + n, k->schuetzen[seite]);
        k->anzahl[seite] = static_cast<int8_t>(n);
        SortMisch_Mische_Int(k->schuetzen[seite], n);
        k->tore_start[seite] = seite == 0 ? m->heimtore : m->gasttore;
    }
    k->seite = static_cast<int8_t>(SortMisch_Zufall(0, 1));
    k->erste_seite = k->seite;
    k->runden_merker = 5;
    k->runden = 5;
}

void schuss_auf_dem_platz(int spiel, const Spieltag_Elfmeter* k, const Spielfeld_Daten* d)
{
    const int s = k->seite;
    // A side with nobody to kick takes no kick: the next step counts it as missed.
    if (d && d->voll && k->anzahl[s] > 0) Spielfeld_Elferschiessen_Schuss(spiel, s, k->schuetzen[s][k->naechster[s]]);
}

// Evaluates the kick just taken (drawn here without the full engine) and prepares the
// next; true once the shoot-out is decided.
bool auswerten(Spieltag_Elfmeter* k, int spiel, const Spielfeld_Daten* d, bool auf_dem_platz)
{
    const Spiele_Datensatz* direkt = Spiele_Get_Spiel(spiel, 1);
    if (!direkt) return true;
    Spiele_Datensatz m = *direkt;
    const int s = k->seite;
    if (!(d && d->voll && auf_dem_platz) && k->anzahl[s] > 0) {
        if (SortMisch_Zufall(0, 3) != 0) {
            const uint32_t art = SPIEL_EREIGNIS_TOR | (s == 0 ? SPIEL_EREIGNIS_HEIM : 0);
            Spiele_Ereignis_Eintragen(spiel, art, m.minute, k->schuetzen[s][k->naechster[s]],
                                      SPIEL_EREIGNIS_KEIN_SPIELER);
            if (s == 0)
                ++m.heimtore;
            else
                ++m.gasttore;
        }
    }
    // Neither side has anyone to kick: no round can part them.
    if (k->anzahl[0] == 0 && k->anzahl[1] == 0) {
        k->runden = 0;
        return true;
    }
    const int tore[2] = {m.heimtore - k->tore_start[0], m.gasttore - k->tore_start[1]};
    const int a = tore[s], b = tore[1 - s];
    const int zweite = s != k->erste_seite ? 1 : 0;
    const int r = k->runden;
    if (r > 0 && (a + r - 1 < b || b + r - zweite < a)) {
        k->runden = 0;
        return true;
    }
    if (++k->naechster[s] >= std::max<int>(k->anzahl[s], 1)) k->naechster[s] = 0;
    if (zweite && k->runden > 0 && --k->runden == 0) {
        k->runden = 1;
        k->runden_merker = 1;
    }
    k->seite = static_cast<int8_t>(1 - s);
    if (auf_dem_platz) schuss_auf_dem_platz(spiel, k, d);
    return false;
}

// Without a shoot-out record or a match record the kicks are drawn at once and the
// match ends, so the slot never waits for a shoot-out that cannot go on.
void sofort_entscheiden(int slot, Spieltag_Elfmeter* k, Spielfeld_Daten* d)
{
    const int spiel = Z.slot[slot].spiel;
    for (int i = 0; i < MAX_SCHUESSE && !auswerten(k, spiel, d, false); ++i) {}
    Z.slot[slot].zustand = SLOT_BEENDET;
    if (d) {
        if (d->voll) Spielfeld_Halbzeit_Beenden(spiel);
        Spielfeld_Spiel_Stoppen(spiel);
    }
}

Spieltag_Elfmeter* suchen(int spiel)
{
    if (!Z.init) return nullptr;
    Liste_Element* e = Liste_Find_Key(&Z.elfmeter, spiel);
    return e ? static_cast<Spieltag_Elfmeter*>(e->data) : nullptr;
}

} // namespace

void Spieltag_Elferschiessen_Start(int slot)
{
    if (slot < 0 || slot >= SPIELTAG_SLOTS || !Z.init) return;
    Spieltag_Slot& s = Z.slot[slot];
    s.zustand = SLOT_ELFMETER;
    const int spiel = s.spiel;
    Spielfeld_Daten* d = Spielfeld_Suchen(spiel);
    zufall_von(d);
    const Spiele_Datensatz* m = Spiele_Get_Spiel(spiel, 1);
    Liste_Element* e = Liste_Insert(&Z.elfmeter, nullptr, nullptr, sizeof(Spieltag_Elfmeter), spiel);
    if (!e) Msg_Debug("%s", "So ein Quatsch, kein Elferschiessen möglich\n"_cp);
    Spieltag_Elfmeter lokal{};
    Spieltag_Elfmeter* k = e ? static_cast<Spieltag_Elfmeter*>(e->data) : &lokal;
    if (m) aufstellen(k, d, m);
    if (!e || !d || !m) {
        if (m) sofort_entscheiden(slot, k, d);
        else s.zustand = SLOT_BEENDET;
    } else {
        schuss_auf_dem_platz(spiel, k, d);
    }
    zufall_zurueck(d);
}

int Spieltag_Elferschiessen_Schritt(int spiel)
{
    Spieltag_Elfmeter* k = suchen(spiel);
    Spielfeld_Daten* d = Spielfeld_Suchen(spiel);
    if (!k) {
        Msg_Debug("Elferschiessen nicht mehr da??\n");
        // The record is gone (a damaged save): the shoot-out is settled here and now.
        const int slot = slot_von(spiel);
        const Spiele_Datensatz* m = Spiele_Get_Spiel(spiel, 1);
        if (slot < 0 || !m) return 1;
        zufall_von(d);
        Spieltag_Elfmeter lokal{};
        aufstellen(&lokal, d, m);
        for (int i = 0; i < MAX_SCHUESSE && !auswerten(&lokal, spiel, d, false); ++i) {}
        zufall_zurueck(d);
        return 1;
    }
    zufall_von(d);
    const bool entschieden = auswerten(k, spiel, d, true);
    zufall_zurueck(d);
    return entschieden ? 1 : 0;
}

const Spieltag_Elfmeter* Spieltag_Elfmeter_Suchen(int spiel) { return suchen(spiel); }
