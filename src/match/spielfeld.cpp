#include "match/spielfeld.h"
#include "match/spielfeld_test.h"

#include "club/spieler.h"
#include "club/stadion.h"
#include "club/team.h"
#include "club/teamwertung.h"
#include "club/werbung.h"
#include "game/game.h"
#include "match/ansicht_rueckrufe.h"
#include "match/netzspiel.h"
#include "match/spielfeld_animation.h"
#include "match/spielfeld_bewegung.h"
#include "match/spielfeld_frame.h"
#include "match/spielfeld_intern.h"
#include "match/spielfeld_staerke.h"
#include "match/spielfeld_wiederholung.h"
#include "match/spielfeld_zweikampf.h"
#include "match/spieltag.h"
#include "menu/menue.h"
#include "os/os_clock.h"
#include "platform/io.h"
#include "platform/msg.h"
#include "platform/sortmisch.h"
#include "platform/util.h"
#include "platform/w32_memory.h"
#include "season/spiele.h"
#include "season/wettbewerb.h"

#include <cstring>
#include <initializer_list>
#include <memory>
#include <vector>

Spielfeld_Modul_Zustand Spielfeld_Modul;
Spielfeld_Steuerung Spielfeld_Steuerungsblock;

namespace {

const void* besitzer() { return reinterpret_cast<const void*>(&Spielfeld_Init); }

// Stand styles of the six stand blocks by stadium model.
constexpr int8_t TRIBUENEN[6][6] = {
    {0, 1, 0, 0, 0, 0}, {0, 1, 0, 0, 1, 0}, {1, 2, 1, 1, 2, 1},
    {2, 2, 2, 1, 2, 1}, {2, 3, 2, 2, 3, 2}, {4, 4, 4, 4, 4, 4},
};

// Where the referee and the linesmen stand at the start.
constexpr float OFFIZIELLE[3][2] = {{5400.0f, 3253.0f}, {2700.0f, 0.0f}, {8100.0f, 6806.0f}};

void freigeben(uint8_t*& block)
{
    if (block) W32_Memory_H_Free(block);
    block = nullptr;
}

// Every record the module holds goes; nothing may point at one afterwards.
void records_vergessen()
{
    Spielfeld_Modul.anzeige_anzahl = 0;
    Spielfeld_Modul.einzel_spiel = nullptr;
    Spielfeld_Steuerungsblock.einzel_spiel = 0;
}

// The tactic block, effort and derived values of one side.
void taktik_eintragen(Spielfeld_Daten* d, int s)
{
    const int team = d->team[s];
    uint8_t* t = d->taktik[s];
    if (Team_Hat_Manager(team)) {
        int8_t b[7] = {};
        Team_Get_Aktuelle_Taktik(team, b);
        t[0] = static_cast<uint8_t>(b[4] * 100 / 4);
        t[1] = static_cast<uint8_t>((b[4] * 100 / 4 + 50) / 2);
        t[2] = static_cast<uint8_t>(b[6] * 100 / 4);
        t[3] = static_cast<uint8_t>(b[1] * 100);
        t[4] = static_cast<uint8_t>((b[5] * 100 / 6 + 50) / 2);
        t[5] = static_cast<uint8_t>(b[5] * 100 / 6);
        t[6] = static_cast<uint8_t>(b[0]);
        t[7] = t[8] = b[6] > 2 ? 1 : 0;
        t[9] = b[5] == 0 ? 1 : 0;
        d->einsatzwert[s] = static_cast<uint8_t>(Util_Clamp((b[2] * 100 / 9 + 6) / 5 * 5, 0, 100, -1));
        d->ki_taktik[s] = 0;
        d->auto_wechsel[s] = (Team_Wert(TEAM_AKTIVE_FORMATION, team, 0, READ) & 0x80) ? 1 : 0;
    } else {
        const uint8_t ohne[12] = {50, 50, 80, 50, 50, 50, 0, 0, 0, 0, 0, 0};
        std::memcpy(t, ohne, sizeof ohne);
        d->einsatzwert[s] = 65;
        d->ki_taktik[s] = 1;
        d->auto_wechsel[s] = 1;
    }
    uint8_t* r = d->taktik_regler[s];
    std::memset(r, 50, 12);
    uint8_t* a = d->taktik_abgeleitet[s];
    a[0] = static_cast<uint8_t>((r[1] - r[0] + 100) / 2);
    a[1] = static_cast<uint8_t>((r[2] - r[3] + 100) / 2);
    a[2] = static_cast<uint8_t>((r[5] - r[4] + 100) / 2);
    a[3] = static_cast<uint8_t>((r[9] - r[10] + 100) / 2);
    a[4] = r[8];
    a[5] = static_cast<uint8_t>((r[6] - r[7] + 100) / 2);
    a[6] = r[11];
}

// Each side's share of the team strength: a side more than 40 points stronger counts
// 140 %, one more than 40 points weaker 80 %; then the difference tilts both.
void staerke_anteile(Spielfeld_Daten* d)
{
    for (int s = 0; s < 2; ++s) {
        int e = d->teamstaerke[s];
        const int andere = d->teamstaerke[1 - s];
        if (andere < e - 40) e = e * 140 / 100;
        if (e + 40 < andere) e = e * 80 / 100;
        e = Util_Clamp(e, 0, 999, -1);
        d->staerke_prozent[s] = static_cast<uint8_t>(e * 7 / 100);
    }
    const int diff = d->staerke_prozent[0] - d->staerke_prozent[1];
    const int a0 = d->staerke_prozent[0] * (100 + Util_Clamp(diff / 15, -45, 45, -1)) / 100;
    const int a1 = d->staerke_prozent[1] * (100 + Util_Clamp(diff / -15, -45, 45, -1)) / 100;
    d->staerke_prozent[0] = static_cast<uint8_t>(Util_Clamp(a0, 0, 99, -1));
    d->staerke_prozent[1] = static_cast<uint8_t>(Util_Clamp(a1, 0, 99, -1));
}

// Match values of every placed player: roles, instructions, strength, set-piece
// specialists and man-marking.
void spieler_werte(Spielfeld_Daten* d)
{
    const bool ohne_staerke = Spielfeld_Unbeobachtet(d);
    for (int k = 0; k < SPIELFELD_SPIELER; ++k) {
        Spielfeld_Spieler& e = d->spieler[k];
        if (e.spieler < 0) continue;
        const int s = k >= SPIELFELD_SEITE ? 1 : 0;
        e.rolle = 2;
        e.einsatz = 2;
        e.anweisung[2] = e.anweisung[3] = e.anweisung[4] = 2;
        if (d->objekt[k].torwart) {
            e.anweisung[4] = 0;
            if (e.anweisung[6] == 0xFF) e.anweisung[6] = 2;
        } else {
            e.anweisung[5] = e.anweisung[6] = 2;
        }
        if (!(e.status & (SF_STATUS_FELD | SF_STATUS_BANK))) continue;
        if (ohne_staerke)
            Spielfeld_Spielerstaerke_Ziehen(d, k);
        else
            Spielfeld_Get_Spielerstaerke(d, d->team[s], k);
        const uint32_t rollen = static_cast<uint32_t>(Spieler_Wert(SP_STATUS, e.spieler, 0, READ));
        for (int r = 0; r < 3; ++r)
            if (rollen & (0x1000u << r))
                if ((e.status & SF_STATUS_FELD) || d->spezialist[r][s] == -1) d->spezialist[r][s] = e.spieler;
        const int ziel = Spieler_Wert(SP_MANNDECKER, e.spieler, 0, READ);
        if (ziel < 0) continue;
        for (int c = 0; c < SPIELFELD_SPIELER; ++c)
            if (d->spieler[c].spieler == ziel) {
                e.deckt = static_cast<int8_t>(c);
                d->spieler[c].gedeckt_von = static_cast<int8_t>(k);
                break;
            }
    }
}

// Referee and linesmen walk to their places and stand there at once; the ball lies
// on the centre spot; the corner flags wave at the corners; the coaches are there.
void feste_objekte(Spielfeld_Daten* d)
{
    Spielfeld_Objekt& ball = d->objekt[OBJ_BALL];
    ball.ist_ball = 1;
    ball.slot = 0;
    ball.aktiv = 1;
    SetZSA(d, OBJ_BALL, SPIELFELD_MITTE_X, SPIELFELD_MITTE_Y, 0.0f, 0.0f, ANIM_BALL, 0, 0.0f, 0, -1, 0, -1, -1, 0);
    SetAnim(d, OBJ_BALL, SPIELFELD_MITTE_X, SPIELFELD_MITTE_Y, 0.0f);
    SetSpeed(d, OBJ_BALL, 0.0f, 0);

    for (int i = 0; i < 3; ++i) {
        const int o = OBJ_SCHIRI + i;
        Spielfeld_Objekt& ob = d->objekt[o];
        ob.slot = 0;
        ob.aktiv = 1;
        SetZSA(d, o, OFFIZIELLE[i][0], OFFIZIELLE[i][1], 0.0f, 830.0f, ANIM_SPRINT, 0, -1.0f, 0, -1, 1, -1, 0, 0);
        SetAnim(d, o, -1.0f, 0.0f, 0.0f);
        ob.glaett_schritt = 0;
        // After the instruction, which leaves an idle object's timer at 0: they decide soon.
        ob.reaktion = 0.1f;
    }
    for (int i = 0; i < 4; ++i) {
        const int o = OBJ_ECKFAHNE + i;
        d->objekt[o].aktiv = 1;
        SetZSA(d, o, -1.0f, 0.0f, 0.0f, 0.0f, ANIM_ECKFAHNE + i, 0,
               Spielfeld_Animationen[ANIM_ECKFAHNE + i].ms_pro_phase, 0, -1, 1, -1, 0, 0);
        SetAnim(d, o, -1.0f, 0.0f, 0.0f);
    }
    d->objekt[OBJ_TRAINER].aktiv = 1;
    d->objekt[OBJ_TRAINER + 1].aktiv = 1;
}

void wetter_eintragen(Spielfeld_Daten* d, const Spiele_Datensatz* sp)
{
    const int t = sp->temperatur;
    // A match whose weather was never set is played dry.
    const int h = sp->niederschlag <= 100 ? sp->niederschlag : 0;
    d->wetter = WETTER_TROCKEN;
    d->regen = 0;
    d->bodenfaktor = 1.2f;
    if (h > 60) {
        d->regen = static_cast<uint8_t>(2 * h - 100);
        d->wetter = WETTER_REGEN;
        if (t < -1) d->frost = 1;
    }
    if (h > 76) {
        d->wetter = WETTER_STARKREGEN;
        const float schritt = t < 0 ? 3.5f * 3.0f : 3.5f;
        const int nass = h - 76 < 10 ? h - 76 : 10;
        d->bodenfaktor = 1.15f + static_cast<float>(nass) * schritt / 100.0f;
    }
    if (t < -1 && h > 60) d->wetter = h > 90 ? WETTER_STARKSCHNEE : WETTER_SCHNEE;
}

void zuschauer_eintragen(Spielfeld_Daten* d, const Spiele_Datensatz* sp, int zuschauer, int stadion_team)
{
    // Only the capacity and the model are read: the stadium's own record, not a copy of it
    // and its history.
    const Stadion_Daten* stadion = stadion_team >= 0 ? Stadion_Get_Stadion(stadion_team, 1) : nullptr;
    int reihe = 2;
    if (!stadion) {
        for (int32_t& f : d->fuellung) f = 90;
    } else {
        int block = stadion->kapazitaet / 6;
        if (block < 1) block = 1;
        if (zuschauer > 0) d->zuschauer = zuschauer;
        const int gesamt = zuschauer > 0 ? zuschauer : sp->zuschauer;
        for (int32_t& f : d->fuellung) f = gesamt / 6 * 100 / block;
        if (stadion->modell >= 0 && stadion->modell < 6) reihe = stadion->modell;
        if ((stadion->modell == 4 || stadion->modell == 5) && d->wetter == WETTER_SCHNEE)
            d->wetter = WETTER_SCHNEE_DACH;
    }
    std::memcpy(d->tribuene, TRIBUENEN[reihe], sizeof d->tribuene);
    if (stadion_team >= 0) {
        int banden[14] = {};
        Werbung_Get_Banden_Sponsoren(stadion_team, banden, 14);
        std::memcpy(d->banden, banden, sizeof banden);
    }
}

bool im_bereich(int wert, int min, int max) { return wert >= min && wert <= max; }

} // namespace

void Spielfeld_Nicht_Initialisiert() { Msg_Debug("Spielfeld wurde nicht initialisiert!\n"); }

int Spielfeld_Ist_Init()
{
    if (Spielfeld_Modul.initialisiert) return 1;
    Spielfeld_Nicht_Initialisiert();
    return 0;
}

Spielfeld_Steuerung* Spielfeld_Get_Steuerung() { return &Spielfeld_Steuerungsblock; }
uint8_t* Spielfeld_Get_Tabellenpuffer() { return Spielfeld_Modul.tabellenpuffer; }

void Spielfeld_Liste_Zuruecksetzen()
{
    if (Spielfeld_Modul.initialisiert) Spielfeld_Beenden();
    Liste_Init(&Spielfeld_Modul.liste);
}

void Spielfeld_Init()
{
    Spielfeld_Liste_Zuruecksetzen();
    Spielfeld_Animation_Aufbauen();
    Spielfeld_Animation_Ableiten();
    Spielfeld_Geometrie_Init(&Spielfeld_Geo);
    Spielfeld_Modul_Zustand& m = Spielfeld_Modul;
    Spielfeld_Steuerung& st = Spielfeld_Steuerungsblock;
    m.ring = static_cast<uint8_t*>(W32_Memory_H_Alloc_Fill(SPIELFELD_WIEDERHOLUNGSRING, besitzer(), 0));
    std::memset(&st, 0, SPIELFELD_STEUERUNG_GESPEICHERT);
    m.tabellenpuffer = static_cast<uint8_t*>(W32_Memory_H_Alloc_Fill(SPIELFELD_TABELLENPUFFER, besitzer(), 0));
    st.frame_ms = SPIELFELD_FRAME_MS;
    // No view runs yet: the same mark a loaded game starts with.
    st.frame_basis = SPIELFELD_KEINE_ZEITBASIS;
    st.pause = 0;
    if (!m.tabellenpuffer) freigeben(m.ring);
    if (m.ring)
        m.initialisiert = 1;
    else
        Liste_Delete_All(&m.liste);
    st.tabellenpuffer = m.tabellenpuffer ? 1 : 0;
    st.wiederholung = m.ring ? 1 : 0;
    records_vergessen();
    m.resync = 0;
    m.frame_abzug = 0;
    m.minute_vorbei = 0;
    m.ueberlauf = 0;
    m.verzoegert = 0;
    m.anstoss_schleife = 0;
    // A redraw asked of the last run's view is not this run's.
    m.neu_zeichnen = 0;
    // The values a loaded game brought are not the next game's.
    const Spielfeld_Modul_Zustand neu{};
    std::memcpy(m.gespeichert, neu.gespeichert, sizeof m.gespeichert);
    std::memcpy(m.schwellen, neu.schwellen, sizeof m.schwellen);
    st.gespeicherter_wert = 0;
}

// A finished match's record goes back to the heap: the heap keeps its pages (main's
// allocator settings), so the next kick-offs, the weekly save's buffers and the growing
// match store take them up again instead of fresh ones. Records kept aside for the
// next match day pinned the largest day's worth (some 4 MB) for the rest of the season,
// and the others then faulted in new pages of their own.
Liste_Element* Spielfeld_Satz_Entfernen(Liste_Element* e) { return Liste_Delete_Element(&Spielfeld_Modul.liste, e); }

int Spielfeld_Beenden()
{
    Spielfeld_Modul_Zustand& m = Spielfeld_Modul;
    if (!m.initialisiert) return 0;
    Spielfeld_Ansicht_Aus();
    records_vergessen();
    freigeben(m.ring);
    freigeben(m.tabellenpuffer);
    Spielfeld_Steuerungsblock.tabellenpuffer = 0;
    Spielfeld_Steuerungsblock.wiederholung = 0;
    Liste_Delete_All(&m.liste);
    m.initialisiert = 0;
    return 1;
}

namespace {

// The records are looked up several times in every minute of every match of a day. Each
// record is a large block of its own, so walking the list touches a page per record;
// the keys are kept side by side in list order instead, taken anew whenever the record
// list has changed since (or its head was set up again). A list too long for it is walked.
// The match day asks for its matches in turn, and a new record goes to the front of the
// list, so the next record asked for mostly stands beside the last one found: the search
// looks there first, but only while no key stands twice in the list (a record found
// there is then the first one with its key, as the walk from the front finds).
struct Suchindex {
    uint32_t stand = 0;
    int slot = -1; // the record list's place in the registry, as last found
    const Liste_Element* erstes = nullptr;
    bool gueltig = false;
    bool eindeutig = false;
    int anzahl = -1; // -1: the list is walked
    int zuletzt = 0; // where the last search found its record
    int32_t schluessel[SPIELFELD_MAX_SPIELE];
    Spielfeld_Daten* daten[SPIELFELD_MAX_SPIELE];
};
Suchindex suchindex;

// Whether no key stands twice: a table of the keys seen, its places marked with the
// round they were taken in, so that it needs no clearing.
bool schluessel_eindeutig(const int32_t* schluessel, int anzahl)
{
    constexpr uint32_t PLAETZE = 512; // more than twice the records a list can hold
    static_assert(PLAETZE > 2 * SPIELFELD_MAX_SPIELE && (PLAETZE & (PLAETZE - 1)) == 0);
    static int32_t gesehen[PLAETZE];
    static uint32_t runde_von[PLAETZE];
    static uint32_t runde = 0;
    if (++runde == 0) {
        std::memset(runde_von, 0, sizeof runde_von);
        runde = 1;
    }
    for (int i = 0; i < anzahl; ++i) {
        const uint32_t k = static_cast<uint32_t>(schluessel[i]);
        for (uint32_t p = (k * 2654435761u) >> 23;; p = (p + 1) & (PLAETZE - 1)) {
            if (runde_von[p] != runde) {
                runde_von[p] = runde;
                gesehen[p] = schluessel[i];
                break;
            }
            if (gesehen[p] == schluessel[i]) return false;
        }
    }
    return true;
}

void suchindex_aufbauen(Suchindex& x)
{
    x.stand = Liste_Stand_Von(&Spielfeld_Modul.liste, &x.slot);
    x.erstes = Spielfeld_Modul.liste.next;
    x.gueltig = true;
    x.anzahl = 0;
    x.zuletzt = 0;
    for (const Liste_Element* e = Spielfeld_Modul.liste.next; e; e = e->next) {
        if (x.anzahl == SPIELFELD_MAX_SPIELE) {
            x.anzahl = -1;
            return;
        }
        x.schluessel[x.anzahl] = e->key;
        x.daten[x.anzahl++] = static_cast<Spielfeld_Daten*>(e->data);
    }
    x.eindeutig = schluessel_eindeutig(x.schluessel, x.anzahl);
}

} // namespace

Spielfeld_Daten* Spielfeld_Suchen(int spiel)
{
    if (!Spielfeld_Modul.initialisiert) return nullptr;
    Suchindex& x = suchindex;
    if (!x.gueltig || x.stand != Liste_Stand_Von(&Spielfeld_Modul.liste, &x.slot) ||
        x.erstes != Spielfeld_Modul.liste.next)
        suchindex_aufbauen(x);
    if (x.anzahl < 0) {
        Liste_Element* e = Liste_Find_Key(&Spielfeld_Modul.liste, spiel);
        return e ? static_cast<Spielfeld_Daten*>(e->data) : nullptr;
    }
    if (x.eindeutig)
        for (int i = x.zuletzt - 1; i <= x.zuletzt + 1; ++i)
            if (i >= 0 && i < x.anzahl && x.schluessel[i] == spiel) {
                x.zuletzt = i;
                return x.daten[i];
            }
    for (int i = 0; i < x.anzahl; ++i)
        if (x.schluessel[i] == spiel) {
            x.zuletzt = i;
            return x.daten[i];
        }
    return nullptr;
}

int Spielfeld_Anzahl() { return Spielfeld_Modul.initialisiert ? Liste_Count(&Spielfeld_Modul.liste) : 0; }

int Spielfeld_Erzeugen(int spiel, int angezeigt, int, int zuschauer, int stadion_team, int voll)
{
    if (!Spielfeld_Ist_Init()) return 0;
    if (Spielfeld_Anzahl() >= SPIELFELD_MAX_SPIELE) return 0;
    const Spiele_Datensatz* sp = Spiele_Get_Spiel(spiel, 1);
    if (!sp) return 0;
    // Not cleared by the list: Spielfeld_Daten_Eintragen clears the whole record before
    // anything but `angezeigt` (written here first) is read.
    Liste_Element* e = Liste_Insert_Ungeloescht(&Spielfeld_Modul.liste, nullptr, sizeof(Spielfeld_Daten), spiel);
    if (!e || !e->data) return 0;
    auto* d = static_cast<Spielfeld_Daten*>(e->data);
    if (Wettbewerb_Get_Anzeige_Flag(sp->wettbewerb, 4)) Spielfeld_Steuerungsblock.anzeige_merker = 1;
    d->angezeigt = static_cast<uint8_t>(angezeigt);
    Spielfeld_Daten_Eintragen(d, sp, spiel, voll);
    d->angezeigt = static_cast<uint8_t>(angezeigt);

    wetter_eintragen(d, sp);
    zuschauer_eintragen(d, sp, zuschauer, stadion_team);

    d->ball_frei = 1;
    d->schiri_karten = static_cast<uint8_t>(SortMisch_Zufall(1, 6));
    d->schiri_fouls = static_cast<uint8_t>(SortMisch_Zufall(1, 6));
    d->frei_25048 = 0;
    d->anstoss_offen = 1;
    std::memset(d->spielerwert_merker, 0xFF, sizeof d->spielerwert_merker);
    d->zuschauerklasse = sp->zuschauer <= 15000 ? 2 : (sp->zuschauer <= 35000 ? 1 : 0);
    d->zufall_index = SortMisch_Get_Index();
    d->kondition_takt_neu = static_cast<float>(Spieltag_Get_Spiellaenge()) / 90.0f;
    d->kondition_takt = d->kondition_takt_neu;
    return 1;
}

void Spielfeld_Daten_Eintragen(Spielfeld_Daten* d, const Spiele_Datensatz* sp, int schluessel, int voll)
{
    if (!d || !sp) {
        Msg_Debug("Spielfeld_Daten_Eintragen: Null Pointer\n");
        return;
    }
    const uint8_t angezeigt = d->angezeigt;
    std::memset(d, 0, sizeof *d);
    d->angezeigt = angezeigt;
    // An empty instruction slot is marked as such, not as the first animation.
    for (Spielfeld_Objekt& ob : d->objekt)
        for (Anweisung& a : ob.anweisungen) {
            a.animation = -1;
            a.wiederholungen = -1;
            a.blick = -1;
        }
    d->laengenfaktor = static_cast<float>(Spieltag_Get_Spiellaenge()) / 90.0f;
    if (d->laengenfaktor < 1.0f) d->laengenfaktor = 1.0f;

    const int wettbewerb = sp->wettbewerb;
    if (voll != -1 && (voll || angezeigt || Wettbewerb_Get_Anzeige_Flag(wettbewerb, 5))) {
        d->voll = 1;
        Spiele_Setze_Eingesetzte_Spieler_Gesamtstatistik_Vor_Spiel(wettbewerb, sp->heim);
        Spiele_Setze_Eingesetzte_Spieler_Gesamtstatistik_Vor_Spiel(wettbewerb, sp->gast);
    }

    d->ballhalter = -1;
    d->ballbesitz_wert = 0;
    d->ballholer[0] = d->ballholer[1] = -1;
    d->spiel = schluessel;
    d->wettbewerb = wettbewerb;
    d->merker_fd = 253;
    for (Spielfeld_Spieler& e : d->spieler) e.kondition = 10000;

    for (int s = 0; s < 2; ++s) {
        d->team[s] = s ? sp->gast : sp->heim;
        d->stufe[s] = 2;
        d->seite_merker[s] = 2;
        // The eleven's strength on the eleven's scale (132 half stars); the whole squad would
        // fill the scale for every good club alike.
        d->teamstaerke[s] =
            Team_Get_Staerke(d->team[s], TEAM_STAERKE_VERFUEGBAR | TEAM_STAERKE_STARTELF) * 999 / 132;
        d->wechsel_frei[s] = 3;
        taktik_eintragen(d, s);
    }
    std::memset(d->einwechseln, 0xFF, sizeof d->einwechseln);
    std::memset(d->auswechseln, 0xFF, sizeof d->auswechseln);
    staerke_anteile(d);

    d->seiten_getauscht = static_cast<uint8_t>(SortMisch_Zufall(0, 1));
    Spielfeld_Angriffstore_Setzen(d);

    for (Spielfeld_Spieler& e : d->spieler) e.spieler = -1;
    for (int s = 0; s < 2; ++s) {
        Spielfeld_Team_An_Positionen(d, s, d->seiten_getauscht ^ s);
        d->freistoss_wert[s] = 2;
        for (auto& r : d->spezialist) r[s] = -1;
    }
    for (int s = 0; s < 2; ++s) {
        d->spezialwert[0][s] = Spielfeld_Spielmacher_Zaehlen(d, d->team[s]);
        d->spezialwert[1][s] = Spielfeld_Strafraumspieler_Zaehlen(d, d->team[s]);
        d->spezialwert[2][s] = Spielfeld_Nervenschwache_Zaehlen(d, d->team[s]);
        const bool strafraum = d->spezialwert[1][s] != 0;
        d->taktik_abgeleitet[s][6] = strafraum ? 100 : 50;
        d->freistoss_wert[s] = strafraum ? 4 : 0;
    }
    spieler_werte(d);
    // Nobody sees the ball, the officials, the flags and the nets of a match nobody
    // watches, and nothing moves them; its record keeps them as cleared above.
    const bool unbeobachtet = Spielfeld_Unbeobachtet(d);
    if (!unbeobachtet) {
        feste_objekte(d);
        Spielfeld_Tore_Aufbauen(d);
    }
    // Before the kick-off nobody holds the ball and it is not free, so this pass only
    // sorts out the players' bodies; a match nobody watches has none to sort out.
    if (!unbeobachtet) Spielfeld_Zweikaempfe(d);
    d->anstoss_seite = static_cast<uint8_t>(SortMisch_Zufall(0, 1));
    // The match draws from its own place in the table from its first kick-off on: the
    // place the game's sequence has reached now, so matches of one day differ.
    d->zufall_index = SortMisch_Get_Index();
    Spielfeld_Halbzeit_Start(schluessel);
    d->letzter_frame = static_cast<int32_t>(Os_Millis());
    Spielfeld_Steuerungsblock.frame_basis = d->letzter_frame;
    Spielfeld_Netz_Befehl_Vorbereiten(d);
}

int Spielfeld_Team_Seite(const Spielfeld_Daten* d, int team)
{
    if (!d || team < 0) return -1;
    if (d->team[0] == team) return 0;
    if (d->team[1] == team) return 1;
    return -1;
}

// ---- checks of a record from outside --------------------------------------------------

int Spielfeld_Daten_Pruefen(const Spielfeld_Daten* d, int spieler_anzahl)
{
    if (!d) return 0;
    const char* fehler = nullptr;
    const auto pruefe = [&fehler](bool ok, const char* was) {
        if (!ok && !fehler) fehler = was;
    };
    const auto eintrag = [](int k) { return im_bereich(k, -1, SPIELFELD_SPIELER - 1); };
    const auto objekt = [](int o) { return im_bereich(o, -1, SPIELFELD_OBJEKTE - 1); };
    const auto seite = [](int s) { return im_bereich(s, 0, 1); };

    pruefe(im_bereich(d->phase, 0, SPIELFELD_PHASEN - 1), "phase");
    pruefe(eintrag(d->ballhalter), "ballhalter");
    pruefe(eintrag(d->letzter_ballhalter), "letzter_ballhalter");
    pruefe(eintrag(d->ball_empfaenger), "ball_empfaenger");
    pruefe(objekt(d->ball_traeger), "ball_traeger");
    pruefe(objekt(d->kamera_objekt), "kamera_objekt");
    pruefe(im_bereich(d->weck_index, 0, SPIELFELD_OBJEKTE - 1), "weck_index");
    pruefe(eintrag(d->pfiff_taeter) && eintrag(d->pfiff_opfer), "pfiff");
    pruefe(eintrag(d->foul_spieler) && eintrag(d->schuetze) && eintrag(d->passgeber) && eintrag(d->pass_von),
           "spieler");
    pruefe(im_bereich(d->ballbesitz, -1, 1), "ballbesitz");
    pruefe(seite(d->seiten_getauscht) && seite(d->anstoss_seite) && seite(d->pfiff_seite) &&
               seite(d->tor_reaktion_seite) && im_bereich(d->foul_seite, 0, 1),
           "seite");
    for (int s = 0; s < 2; ++s) {
        pruefe(eintrag(d->naechster[s][0]) && eintrag(d->ballholer[s]) && eintrag(d->deckung[s]), "naechster");
        pruefe(d->team[s] >= 0 && d->team[s] < TEAM_MAX_ANZAHL, "team");
        for (int r = 0; r < 3; ++r) pruefe(d->spezialist[r][s] >= -1, "spezialist");
    }
    const auto warteschlange = [&](const int8_t* plaetze, int seiten) {
        for (int i = 0; i < 2 * SPIELFELD_WECHSEL_PLAETZE; ++i) {
            const int seite = i < SPIELFELD_WECHSEL_PLAETZE ? 0 : 1;
            if (!(seiten & (1 << seite))) continue;
            const int k = plaetze[i];
            const int erster = seite * SPIELFELD_SEITE;
            pruefe(k == -1 || im_bereich(k, erster, erster + SPIELFELD_SEITE - 1), "wechsel");
        }
    };
    warteschlange(d->einwechseln, 3);
    warteschlange(d->auswechseln, 3);
    warteschlange(d->befehl_neu.einwechseln, 3);
    warteschlange(d->befehl_neu.auswechseln, 3);
    // A queued command's places count only for a side it is due for.
    for (const Netz_Befehl& b : d->befehle) {
        const int seiten = (b.faellig_minute[0] ? 1 : 0) | (b.faellig_minute[1] ? 2 : 0);
        warteschlange(b.einwechseln, seiten);
        warteschlange(b.auswechseln, seiten);
    }
    for (const Spielfeld_Spieler& e : d->spieler) {
        pruefe(e.spieler >= -1, "spieler");
        pruefe(spieler_anzahl < 0 || e.spieler < spieler_anzahl, "spielernummer");
        pruefe(eintrag(e.deckt) && eintrag(e.gedeckt_von), "deckung");
        pruefe(e.bankplatz < SPIELFELD_BANKPLAETZE, "bankplatz");
    }
    // Every point lies on the pitch or beside it (the bench, the walk-off out of sight, a
    // ball out of play), never a pitch length away from it; every speed is one a body or
    // a ball can have. A value that is no number fails as well.
    const auto punkt = [](float x, float y, float z) {
        const auto in = [](float v, float bis) { return v >= -SPIELFELD_RAND && v <= bis + SPIELFELD_RAND; };
        return in(x, SPIELFELD_LAENGE) && in(y, SPIELFELD_BREITE) && in(z, 0.0f);
    };
    const auto tempo = [](std::initializer_list<float> werte) {
        for (const float v : werte)
            if (!(v >= -SPIELFELD_TEMPO_MAX && v <= SPIELFELD_TEMPO_MAX)) return false;
        return true;
    };
    // A zone: x from, x to, y from, y to.
    const auto zone = [&punkt](const int32_t* z) {
        return punkt(static_cast<float>(z[0]), static_cast<float>(z[2]), 0.0f) &&
               punkt(static_cast<float>(z[1]), static_cast<float>(z[3]), 0.0f);
    };
    pruefe(punkt(d->ball_ziel_x, d->ball_ziel_y, 0.0f) && punkt(d->einwurf_x, 0.0f, 0.0f), "ballziel");
    // A match is at most 255 minutes long: its length factor is the length over 90, at least 1.
    pruefe(d->laengenfaktor >= 1.0f && d->laengenfaktor <= 255.0f / 90.0f, "laengenfaktor");
    for (const Spielfeld_Spieler& e : d->spieler) pruefe(zone(e.laufzone) && zone(e.aktionszone), "zone");
    const auto befehlszonen = [&](const Netz_Befehl& b) {
        for (const auto& z : b.aktionszone) pruefe(zone(z), "befehlszone");
    };
    befehlszonen(d->befehl_neu);
    for (const Netz_Befehl& b : d->befehle) befehlszonen(b);
    for (const Spielfeld_Objekt& ob : d->objekt) {
        pruefe(im_bereich(ob.slot, 0, SPIELFELD_ANWEISUNGEN - 1), "slot");
        pruefe(punkt(ob.x, ob.y, ob.z) && punkt(ob.mess_x, ob.mess_y, 0.0f), "position");
        pruefe(tempo({ob.vx, ob.vy, ob.vz, ob.dvx, ob.dvy}), "tempo");
        for (const Anweisung& a : ob.anweisungen) {
            pruefe(im_bereich(a.animation, -1, ANIMATION_ANZAHL - 1), "animation");
            pruefe(a.animation == -1 || im_bereich(a.anim_phase, 0, ANIMATION_TRAGE_BYTES - 1), "anim_phase");
            pruefe(objekt(a.blick), "blick");
            pruefe(punkt(a.ziel_x, a.ziel_y, a.ziel_z), "ziel");
            pruefe(tempo({a.tempo, a.steig_tempo, a.ziel_dx, a.ziel_dy}), "ziel_tempo");
        }
    }
    if (fehler) Msg_Debug("Spielfeld_Daten_Pruefen: %s ungueltig (Spiel %d)\n", fehler, d->spiel);
    return fehler ? 0 : 1;
}

// ---- save block ---------------------------------------------------------------------------

int Spielfeld_Spielstand_Speichern(FILE* stream)
{
    Spielfeld_Modul_Zustand& m = Spielfeld_Modul;
    const uint8_t an = m.initialisiert ? 1 : 0;
    int ok = IO_Write(stream, &an, 1);
    if (!an) return ok;
    ok &= Liste_Save_File(stream, &m.liste);
    ok &= IO_Write(stream, &Spielfeld_Steuerungsblock, SPIELFELD_STEUERUNG_GESPEICHERT);
    ok &= IO_Write(stream, &Spielfeld_Geo, sizeof Spielfeld_Geo);
    ok &= IO_Write(stream, m.gespeichert, sizeof m.gespeichert);
    ok &= IO_Write(stream, &Spielfeld_Steuerungsblock.gespeicherter_wert, 4);
    ok &= IO_Write(stream, m.schwellen, sizeof m.schwellen);
    const uint8_t ansicht = m.ansicht_an ? 1 : 0;
    ok &= IO_Write(stream, &ansicht, 1);
    const int32_t position = SortMisch_Get_Index();
    ok &= IO_Write(stream, &position, 4);
    return ok;
}

namespace {

struct Geladener_Satz {
    int32_t schluessel;
    std::unique_ptr<Spielfeld_Daten> daten;
};

// The records as Liste_Save_File wrote them; every one must be a whole match record
// that passes the checks, and there are never more than the engine holds.
int saetze_lesen(FILE* stream, std::vector<Geladener_Satz>& saetze)
{
    for (;;) {
        uint32_t marke = 0;
        if (!IO_Read(stream, &marke, 4)) return 0;
        if (marke == LISTE_MARKE_ENDE) return 1;
        if (marke != LISTE_MARKE_ELEMENT) {
            Msg_Debug("Spielfeld_Spielstand_Laden: Marke %#x\n", marke);
            return 0;
        }
        Liste_Element_Gespeichert knoten{};
        if (!IO_Read(stream, &knoten, sizeof knoten)) return 0;
        if (saetze.size() >= static_cast<size_t>(SPIELFELD_MAX_SPIELE) || !knoten.data ||
            knoten.total_size != LISTE_KNOTEN_GROESSE + static_cast<int32_t>(sizeof(Spielfeld_Daten))) {
            Msg_Debug("Spielfeld_Spielstand_Laden: Satz %d mit Groesse %d\n", static_cast<int>(saetze.size()),
                      knoten.total_size);
            return 0;
        }
        auto daten = std::make_unique<Spielfeld_Daten>();
        std::memset(daten.get(), 0, sizeof(Spielfeld_Daten));
        if (!IO_Read_Packed(stream, daten.get(), sizeof(Spielfeld_Daten))) return 0;
        // The players' block comes later in the save game; their numbers are checked
        // by the accessors when they are used.
        if (!Spielfeld_Daten_Pruefen(daten.get(), -1)) return 0;
        saetze.push_back({knoten.key, std::move(daten)});
    }
}

} // namespace

int Spielfeld_Spielstand_Laden(FILE* stream)
{
    Spielfeld_Modul_Zustand& m = Spielfeld_Modul;
    uint8_t an = 0;
    if (!IO_Read(stream, &an, 1)) return 0;
    if (an == 0) {
        if (m.initialisiert) Spielfeld_Beenden();
        return 1;
    }
    if (an != 1) {
        Msg_Debug("Spielfeld_Spielstand_Laden: Block defekt (%d)\n", an);
        return 0;
    }
    Spielfeld_Ansicht_Aus();
    if (!m.initialisiert) Spielfeld_Init();
    if (!m.initialisiert) return 0;

    std::vector<Geladener_Satz> saetze;
    if (!saetze_lesen(stream, saetze)) return 0;
    Spielfeld_Steuerung steuerung{};
    Spielfeld_Geometrie geometrie{};
    int32_t gespeichert[2] = {}, wert = 0, position = 0;
    float schwellen[2] = {};
    uint8_t ansicht = 0;
    int ok = IO_Read(stream, &steuerung, SPIELFELD_STEUERUNG_GESPEICHERT);
    ok = ok && IO_Read(stream, &geometrie, sizeof geometrie);
    ok = ok && IO_Read(stream, gespeichert, sizeof gespeichert);
    ok = ok && IO_Read(stream, &wert, 4);
    ok = ok && IO_Read(stream, schwellen, sizeof schwellen);
    ok = ok && IO_Read(stream, &ansicht, 1);
    ok = ok && IO_Read(stream, &position, 4);
    if (!ok) return 0;
    // The thresholds are distances to the goal line, so they lie on the pitch.
    for (float s : schwellen)
        if (!(s >= 0.0f && s <= static_cast<float>(SPIELFELD_LAENGE))) {
            Msg_Debug("Spielfeld_Spielstand_Laden: Schwelle ungueltig\n");
            return 0;
        }

    records_vergessen();
    Liste_Init(&m.liste);
    Liste_Element* letztes = nullptr;
    for (const Geladener_Satz& s : saetze)
        letztes = Liste_Insert(&m.liste, letztes, s.daten.get(), sizeof(Spielfeld_Daten), s.schluessel);
    // The live-table buffer belongs to this program, whatever the file says.
    steuerung.tabellenpuffer = Spielfeld_Steuerungsblock.tabellenpuffer;
    std::memcpy(&Spielfeld_Steuerungsblock, &steuerung, SPIELFELD_STEUERUNG_GESPEICHERT);
    Spielfeld_Geometrie_Init(&Spielfeld_Geo);
    m.gespeichert[0] = gespeichert[0];
    m.gespeichert[1] = gespeichert[1];
    Spielfeld_Steuerungsblock.gespeicherter_wert = wert;
    m.schwellen[0] = schwellen[0];
    m.schwellen[1] = schwellen[1];
    if (m.ansicht_an && !ansicht) Spielfeld_Ansicht_Aus();
    SortMisch_Set_Index(position, 0);
    Spielfeld_Steuerungsblock.frame_basis = SPIELFELD_KEINE_ZEITBASIS;
    Spielfeld_Wiederholung_Leeren();
    return 1;
}

// ---- the match view switch ---------------------------------------------------------------

void Spielfeld_Ansicht_An()
{
    Spielfeld_Modul_Zustand& m = Spielfeld_Modul;
    if (m.ansicht_an) return;
    // What the frames wrote down is heard with the crowd it was played for.
    Ansicht_Meldungen_Abspielen();
    if (!Kalender_Ist_Ohne_Spielgrafik()) m.resourcen_geladen = Ansicht_Resourcen_Laden() ? 1 : 0;
    m.ansicht_an = 1;
    Menue_Hintergrund_Video_Stoppen();
}

void Spielfeld_Ansicht_Aus()
{
    Spielfeld_Modul_Zustand& m = Spielfeld_Modul;
    Ansicht_Meldungen_Abspielen();
    if (m.resourcen_geladen) Ansicht_Resourcen_Freigeben();
    m.resourcen_geladen = 0;
    m.ansicht_an = 0;
}

int Spielfeld_Ansicht_Ist_An() { return Spielfeld_Modul.ansicht_an; }
