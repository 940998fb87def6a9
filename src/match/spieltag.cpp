#include "match/spieltag.h"
#include "match/spieltag_test.h"

#include "club/club.h"
#include "club/rueckgabe.h"
#include "club/sitzung.h"
#include "club/team.h"
#include "club/teamdaten.h"
#include "match/ansicht_rueckrufe.h"
#include "match/netzspiel.h"
#include "match/spielfeld.h"
#include "match/spielfeld_elfmeter.h"
#include "match/spielfeld_frame.h"
#include "match/spieltag_intern.h"
#include "menu/menue.h"
#include "os/os_clock.h"
#include "os/os_text.h"
#include "platform/io.h"
#include "platform/msg.h"
#include "platform/netzmodus.h"
#include "season/kalender.h"
#include "season/news.h"
#include "season/spiele.h"
#include "season/statistik.h"
#include "season/wettbewerb.h"
#include "transport/fernaufruf.h"

#include <algorithm>
#include <cstring>

namespace spieltag {

Zustand Z;

int slot_von(int spiel)
{
    if (spiel <= 0) return -1;
    for (int i = 0; i < SPIELTAG_SLOTS && Z.slot[i].spiel != -1; ++i)
        if (Z.slot[i].spiel == spiel) return i;
    return -1;
}

int periode_ende(int wettbewerb, int minute, int periode)
{
    // Asked every minute of every match: the competition's record is looked up once.
    if (const Wettbewerb_Struktur* w = Wettbewerb_Rec(wettbewerb)) return Wettbewerb_Periode_Ende_Von(*w, minute, periode);
    if (periode < 0 || periode > 1) return -1;
    const int ende = (periode + 1) * (Z.spiellaenge / 2);
    return ende - minute <= 0 ? ende : -1;
}

int periode_entscheidung(int wettbewerb, int minute, int periode, int erzwingen, int darf_enden)
{
    if (Wettbewerb_Rec(wettbewerb))
        return Wettbewerb_Periode_Entscheidung(wettbewerb, minute, periode, erzwingen, darf_enden);
    const int ende = periode_ende(wettbewerb, minute, periode);
    if (ende == -1) return 2;
    if (!erzwingen && minute - ende < 5) return 2;
    return periode == 1 ? 8 : 4;
}

int anzahl_perioden(int wettbewerb) { return Wettbewerb_Rec(wettbewerb) ? Wettbewerb_Anzahl_Perioden(wettbewerb) : 2; }

} // namespace spieltag

using namespace spieltag;

namespace {

constexpr uint32_t ABRUF_MS = 400;

// On a server: whether it took the client's club's turn today (network play keeps it in
// the club's record). Its sides are ready and played as a computer club's, and its client
// gets no record of today's matches, until the next day.
bool zug_abgenommen(int team) { return Sitzung_Netz_Zug_Abgenommen(team); }

bool init_pruefen()
{
    if (Z.init) return true;
    Msg_Debug("Spieltag wurde nicht initialisiert!");
    return false;
}

void tabelle_leeren()
{
    std::memset(Z.slot, 0, sizeof Z.slot);
    for (Spieltag_Slot& s : Z.slot) s.spiel = -1;
}

// Every slot of the slot's start group (the slot alone without a group) passes the test.
template <class Test> bool gruppe_alle(int i, Test test)
{
    const int g = Z.slot[i].startgruppe;
    if (g == 0) return test(Z.slot[i]);
    const int n = benutzt();
    for (int j = 0; j < n; ++j) {
        const Spieltag_Slot& s = Z.slot[j];
        if (s.spiel > 0 && s.startgruppe == g && !test(s)) return false;
    }
    return true;
}

// The side (0 home, 1 away) the team plays in the match, -1 when it does not.
int seite_von(const Spiele_Datensatz* m, int team)
{
    if (!m || team < 0) return -1;
    if (m->heim == team) return 0;
    if (m->gast == team) return 1;
    return -1;
}

// Whether `test`(slot, side) holds for a used slot of a match the team plays.
template <class Test> bool ein_slot_von(int team, Test test)
{
    const int n = benutzt();
    for (int i = 0; i < n; ++i) {
        const Spieltag_Slot& s = Z.slot[i];
        if (s.spiel <= 0) continue;
        const int seite = seite_von(Spiele_Get_Spiel(s.spiel, 1), team);
        if (seite >= 0 && test(s, seite)) return true;
    }
    return false;
}

// Readiness when a match is started: on one computer both sides at once; a server
// waits for the sides of teams its clients play (a client that ended its turn before the
// server's managers has announced its side already, and that stays); a client waits for
// its own side.
void bereitschaft_setzen(Spieltag_Slot& s)
{
    const Spiele_Datensatz* m = Spiele_Get_Spiel(s.spiel, 1);
    for (int seite = 0; seite < 2; ++seite) {
        const int team = m ? (seite == 0 ? m->heim : m->gast) : -1;
        uint8_t b = 2;
        if (Netzwerk_Ist_Server()) {
            const bool vom_client = team >= 0 && (Team_Wert(TEAM_FLAGS, team, 0, READ) & TEAM_FLAG_NETZ_AKTIV) != 0 &&
                                    !zug_abgenommen(team);
            b = team == Internet_Sitzung.server_team || !vom_client ? 2 : s.bereit[seite] == 1 ? 1 : 0;
        } else if (Netzwerk_Ist_Client()) {
            b = team >= 0 && team == Internet_Sitzung.aktuelles_team ? 1 : 2;
        }
        s.bereit[seite] = b;
    }
}

void wartet(int i, bool& starten)
{
    Spieltag_Slot& s = Z.slot[i];
    const Spiele_Datensatz* m = Spiele_Get_Spiel(s.spiel, 1);
    if (!m) {
        // A match the store no longer has cannot be played; the day must not wait for it.
        Msg_Debug("Spieltag_Run: sp==NULL!");
        s.zustand = SLOT_BEENDET;
        return;
    }
    if (m->heim == -1) {
        s.zustand = SLOT_BEENDET;
        if (Spielfeld_Suchen(s.spiel)) Spielfeld_Spiel_Stoppen(s.spiel);
        return;
    }
    if (s.bereit[0] > 0 && s.bereit[1] > 0) {
        if (gruppe_alle(i, [](const Spieltag_Slot& t) { return t.bereit[0] > 0 && t.bereit[1] > 0; })) {
            s.zustand = SLOT_ANGEPFIFFEN;
            Spiele_Set_Anpfiff(s.spiel);
            // A club whose match kicks off with its manager bound is his from now on: a
            // client lost during that match must find it waiting for him, not for anyone.
            Team_Internet_Server_Verein_Gespielt(m->heim);
            Team_Internet_Server_Verein_Gespielt(m->gast);
            Spieltag_Anpfiff_Vorbereiten(i);
        } else {
            starten = true;
        }
    }
    // A client's side is its own to announce, by ending its turn: a slot it took from the
    // server before that carries the server's other side ready, and must still wait for
    // the client's turn instead of kicking off without it.
    if (Netzwerk_Ist_Client()) {
        const int eigen = seite_von(Spiele_Get_Spiel(s.spiel, 1), Internet_Sitzung.aktuelles_team);
        if (eigen >= 0 && s.bereit[eigen] > 0)
            for (int seite = 0; seite < 2; ++seite) s.bereit[seite] = seite == eigen ? 1 : 2;
    }
}

// A client asks the server for its match's record at most every ABRUF_MS of the wall
// clock: the game's clock may run far faster (a virtual clock), and the server, another
// program, answers in its own time. When the server has no match of the club left to play
// today (it settled it without a record), the slot ends here: the client stops asking and
// takes the server's world with the result after this tick.
bool abruf_faellig() { return Os_Echtzeit_Millis() - Z.letzter_abruf >= ABRUF_MS; }

void client_abruf(Spieltag_Slot& s, bool& vorbei)
{
    Z.letzter_abruf = Os_Echtzeit_Millis();
    const int r = Spielfeld_Netz_Client_Spielfeld_Holen(Spiele_Get_Spiel(s.spiel, 0), s.spiel);
    if (r == 1) {
        s.bereit[0] = s.bereit[1] = 2;
    } else if (r == SPIELFELD_NETZ_SPIEL_VORBEI) {
        s.zustand = SLOT_BEENDET;
        vorbei = true;
    }
}

void angepfiffen(int i, bool& starten, bool& vorbei)
{
    Spieltag_Slot& s = Z.slot[i];
    if (s.bereit[0] == 2 && s.bereit[1] == 2) {
        if (gruppe_alle(i, [](const Spieltag_Slot& t) { return t.bereit[0] > 1 && t.bereit[1] > 1; }))
            s.zustand = SLOT_LAEUFT;
        else
            starten = true;
    } else if (Netzwerk_Ist_Client() && abruf_faellig()) {
        client_abruf(s, vorbei);
    }
}

// The minute of a running slot, or a step of its shoot-out; true when a match record was stepped.
bool minute_schritt(int i, int ansicht, uint32_t jetzt, bool& vorbei)
{
    Spieltag_Slot& s = Z.slot[i];
    uint8_t ende = s.schritt_ende;
    Spielfeld_Daten* d = Spielfeld_Suchen(s.spiel);
    if (d && Netzwerk_Ist_Client() && Spielfeld_Netz_Neu_Holen(d)) {
        Spielfeld_Daten* neu = Spielfeld_Suchen(s.spiel);
        if (neu && neu != d) {
            Msg_Debug("old:%#08x,new:%#08x", static_cast<unsigned>(reinterpret_cast<uintptr_t>(d)),
                      static_cast<unsigned>(reinterpret_cast<uintptr_t>(neu)));
            Ansicht_Spiel_Ersetzen(d, neu);
            d = neu;
        }
    }
    if (!d) {
        if (Netzwerk_Ist_Client() && abruf_faellig())
            client_abruf(s, vorbei);
        else
            s.zustand = SLOT_BEENDET;
        return false;
    }

    int vorher = d->minute;
    float ergebnis = 2.0f;
    if (d->voll) {
        ergebnis = Spielfeld_Frame(d, ansicht, &ende, jetzt);
        s.minute = static_cast<uint8_t>(d->minute);
        if (ergebnis == 1000.0f) vorher = 0;
    } else if (s.zustand == SLOT_LAEUFT) {
        ++d->minute;
    } else {
        ende = 1;
    }
    if (ende) vorher = 0;
    s.schritt_ende = ende;
    if (ergebnis == -1.0f || d->minute == vorher) return true;

    Spiele_Datensatz* m = Spiele_Get_Spiel(s.spiel, 1);
    if (!m) {
        Msg_Debug("Spieltag_Run: sp==NULL!");
        s.zustand = SLOT_BEENDET;
        return true;
    }
    Spiele_Set_Minute(s.spiel, d->minute);
    const int w = m->wettbewerb;
    const int p = periode_ende(w, d->minute, s.periode);
    const int frueh = d->voll ? (d->halbzeit_ende == 2 && d->phase == PHASE_HALBZEITENDE) : p != -1;

    if (s.zustand == SLOT_LAEUFT) {
        if (!d->voll) Spieltag_Minutensimulation(i, m, d);
        // A golden goal has ended the match already: no period decision may undo that.
        if (s.zustand == SLOT_LAEUFT && (p != -1 || frueh)) {
            const int q = d->voll && (Netzwerk_Ist_Netzspiel() || d->periode_begonnen) ? 0 : 1;
            const int entscheidung = periode_entscheidung(w, d->minute, s.periode, frueh, q);
            if (entscheidung != 2) {
                if (d->voll && d->halbzeit_ende != 2) Spielfeld_Halbzeit_Beenden(s.spiel);
                const bool ko_entschieden =
                    entscheidung == 8 &&
                    Wettbewerb_KO_Ergebnis(w, m->spieltag, m->index, m->durchgang, 0, 0) != -1;
                if (ko_entschieden || anzahl_perioden(w) <= s.periode + 1) {
                    s.zustand = SLOT_BEENDET;
                    Spielfeld_Spiel_Stoppen(s.spiel);
                } else {
                    if (entscheidung == 8) m->status |= SPIELE_STATUS_VERLAENGERUNG;
                    if (d->angezeigt && News_Optionen(OPTION_AUSWECHSELN_OEFFNEN, 0, 0)) Menue_Spiel_Auswechseln_Oeffnen();
                    s.zustand = SLOT_PAUSE;
                }
            }
        }
        s.minute = static_cast<uint8_t>(d->minute + (ende ? 0 : 1));
        s.minuten_rest = d->minuten_rest;
    } else if (Spielfeld_Kein_Elfmeterschuss(s.spiel)) {
        if (Spieltag_Elferschiessen_Schritt(s.spiel)) {
            s.zustand = SLOT_BEENDET;
            Spielfeld_Halbzeit_Beenden(s.spiel);
            Spielfeld_Spiel_Stoppen(s.spiel);
        }
    }
    return true;
}

// A slot at a break or ended; true when a shown match is held at its break.
bool pause_oder_ende(int i)
{
    Spieltag_Slot& s = Z.slot[i];
    Spielfeld_Daten* d = Spielfeld_Suchen(s.spiel);
    if (s.zustand == SLOT_PAUSE) {
        bool gezeigt = false;
        if (d && d->angezeigt) {
            Spielfeld_Anzeige_Hinzufuegen(d, 0);
            gezeigt = true;
        }
        // A break whose record is gone goes on with its group all the same, so the
        // match is finished (or its shoot-out drawn) instead of waiting for ever.
        const bool angehalten = d && Spielfeld_Get_Pause();
        if (!angehalten && gruppe_alle(i, [](const Spieltag_Slot& t) {
                return t.zustand == SLOT_PAUSE || t.zustand == SLOT_BEENDET || t.zustand == SLOT_FERTIG ||
                       t.zustand == SLOT_ELFMETER;
            }))
            Spieltag_Naechste_Periode(s.spiel);
        return gezeigt;
    }
    if (s.zustand == SLOT_BEENDET) Spieltag_Spiel_Beenden(s.spiel);
    return false;
}

} // namespace

// ---- the table ------------------------------------------------------------------------

void Spieltag_Init()
{
    if (Z.init) Spieltag_Beenden();
    tabelle_leeren();
    Liste_Init(&Z.elfmeter);
    Z.angepfiffen = 0;
    Z.letzter_abruf = 0;
    Sitzung_Netz_Zuege_Zurueckgeben();
    Z.init = 1;
    Spielfeld_Init();
}

void Spieltag_Beenden()
{
    if (Z.init) {
        for (Spieltag_Slot& s : Z.slot) {
            if (s.spiel == -1) break;
            if (s.spiel > 0) Spiele_Unlock(s.spiel);
            s.spiel = -1;
        }
        tabelle_leeren();
        Liste_Delete_All(&Z.elfmeter);
    }
    Spielfeld_Beenden();
    Sitzung_Netz_Zuege_Zurueckgeben();
    Z.init = 0;
}

int Spieltag_Ist_Init() { return Z.init; }

Spieltag_Slot* Spieltag_Get_Slot(int index)
{
    if (index < 0 || index >= SPIELTAG_SLOTS) return nullptr;
    return &Z.slot[index];
}

int Spieltag_Get_Spiellaenge() { return Z.spiellaenge; }

int Spieltag_Run(int ansicht)
{
    // No sampling of the mouse here: the game-state loop samples it once per frame, and a
    // second sample in the frame's ticks would drop a click before the match's control
    // bar, drawn after them, has read it.
    if (!Z.init) return 0;
    const uint32_t jetzt = Os_Millis();
    bool gelaufen = false;
    bool starten = false;
    bool vorbei = false;
    for (int i = 0; i < SPIELTAG_SLOTS && Z.slot[i].spiel != -1; ++i) {
        Spieltag_Slot& s = Z.slot[i];
        if (s.spiel == 0) continue;
        switch (s.zustand) {
        case SLOT_WARTET: wartet(i, starten); break;
        case SLOT_ANGEPFIFFEN: angepfiffen(i, starten, vorbei); break;
        case SLOT_LAEUFT:
        case SLOT_ELFMETER:
            if (minute_schritt(i, ansicht, jetzt, vorbei)) gelaufen = true;
            break;
        case SLOT_FERTIG: break;
        default:
            if (pause_oder_ende(i)) gelaufen = true;
            break;
        }
    }
    Spielfeld_Zeitbasis(jetzt);
    if (starten) Spieltag_Spiele_Starten();
    // The server settled the client's match without a record: its day, the result and
    // the club's world come from the server (the table is emptied and fetched anew).
    if (vorbei) Kalender_Internet_Client_Auffrischen();
    return gelaufen ? 1 : 0;
}

int Spieltag_Spiele_Starten()
{
    if (!Z.init) return 0;
    const int n = benutzt();
    // The smallest group number no slot carries.
    int gruppe = 1;
    for (bool belegt = true; belegt && gruppe < 255;) {
        belegt = false;
        for (int i = 0; i < n; ++i)
            if (Z.slot[i].startgruppe == gruppe) {
                belegt = true;
                ++gruppe;
                break;
            }
    }
    const uint32_t jetzt = Os_Millis();
    int gestartet = 0;
    for (int i = 0; i < n; ++i) {
        Spieltag_Slot& s = Z.slot[i];
        // A match joins one start group only: a group waiting for a client keeps its number.
        // A client's only slot comes from its server with the server's group number, which
        // means nothing here: it starts when the client's turn ends, or its side would never
        // be announced and the client would not wait for its match.
        if (s.spiel <= 0 || s.zustand != SLOT_WARTET || (s.startgruppe != 0 && !Netzwerk_Ist_Client())) continue;
        bereitschaft_setzen(s);
        s.startgruppe = static_cast<uint8_t>(gruppe);
        s.start_ms = s.start_ms_2 = static_cast<int32_t>(jetzt);
        Spiele_Ereignis_Speicher_Anlegen(s.spiel);
        ++gestartet;
    }
    return gestartet > 0 ? 1 : 0;
}

int Spieltag_Naechste_Periode(int spiel)
{
    const int i = slot_von(spiel);
    if (i < 0 || Z.slot[i].zustand != SLOT_PAUSE) return 0;
    const int g = Z.slot[i].startgruppe;
    const int n = benutzt();
    for (int j = 0; j < n; ++j) {
        Spieltag_Slot& s = Z.slot[j];
        if (s.spiel <= 0 || s.zustand != SLOT_PAUSE) continue;
        if (g == 0 ? j != i : s.startgruppe != g) continue;
        Spielfeld_Daten* d = Spielfeld_Suchen(s.spiel);
        Spiele_Datensatz* m = Spiele_Get_Spiel(s.spiel, 1);
        if (!m) {
            s.zustand = SLOT_BEENDET;
            continue;
        }
        const int minute = d && d->voll ? d->minute : m->minute;
        const int p = periode_ende(m->wettbewerb, minute, s.periode);
        if (Wettbewerb_Elfmeterschiessen_Noetig(m->wettbewerb, m->spieltag, m->index, s.periode, -1, 0, 0)) {
            m->status |= SPIELE_STATUS_ELFMETER;
            Spieltag_Elferschiessen_Start(j);
        } else {
            s.zustand = SLOT_LAEUFT;
            if (p >= 0) {
                Spiele_Set_Minute(s.spiel, p);
                s.minute = static_cast<uint8_t>(p);
                if (d) {
                    d->minute = static_cast<int16_t>(p);
                    d->sekunde = 0;
                }
            }
            // The new period counts from here: its kick-off is played out at once, and a
            // minute that passes meanwhile must not be checked against the last period's end.
            ++s.periode;
            // In network play the wait bits still stand at the last minute of the old
            // period; the kick-off, played out at once, must not wait on them, or it
            // would be cut short on one copy and not on the other.
            if (d && Netzwerk_Ist_Netzspiel()) {
                d->warte_bits = 0;
                Spielfeld_Netz_Warte_Bits(d);
            }
            Spielfeld_Halbzeit_Start(s.spiel);
            continue;
        }
        ++s.periode;
    }
    return 0;
}

int Spieltag_Periode_Ende_Pruefen(Spielfeld_Daten* d)
{
    if (!d || !d->voll) return 0;
    const Spiele_Datensatz* m = Spiele_Get_Spiel(d->spiel, 1);
    if (!m) return 1;
    const int i = slot_von(d->spiel);
    // A record outside the table (a match of no match day) counts its own periods.
    const int periode = i >= 0 ? Z.slot[i].periode : std::max(d->halbzeit - 1, 0);
    const int p = periode_ende(m->wettbewerb, d->minute, periode);
    if (d->halbzeit_ende == 2) return 1;
    if (p != -1 && d->minute - d->foul_zaehler + 1 >= p) d->halbzeit_ende = 1;
    if (p == -1 && d->halbzeit_ende == 1) return 0;
    if (periode_entscheidung(m->wettbewerb, d->minute, periode, 0, 0) == 2) return 0;
    Spielfeld_Halbzeit_Beenden(d->spiel);
    return 1;
}

namespace {
// Where in the schedule the match stands that a client last played to its end. The client
// may walk off a minute before its server; until the server has ended the match too, the
// server's slot of it must not start it on the client a second time.
struct Spiel_Ort {
    int wettbewerb = -1, runde = 0, gruppe = 0, index = 0;
    bool operator==(const Spiel_Ort& o) const
    {
        return wettbewerb == o.wettbewerb && runde == o.runde && gruppe == o.gruppe && index == o.index;
    }
};
Spiel_Ort client_zuletzt_beendet;
} // namespace

void Spieltag_Spiel_Beenden(int spiel)
{
    const int i = slot_von(spiel);
    if (i < 0 || Z.slot[i].zustand != SLOT_BEENDET) return;
    const int g = Z.slot[i].startgruppe;
    if (g != 0) {
        const int n = benutzt();
        for (int j = 0; j < n; ++j) {
            const Spieltag_Slot& s = Z.slot[j];
            if (j == i || s.spiel <= 0 || s.startgruppe != g) continue;
            if (s.zustand != SLOT_BEENDET && s.zustand != SLOT_FERTIG) return;
        }
    }
    Z.slot[i].zustand = SLOT_FERTIG;
    if (Netzwerk_Ist_Client())
        if (const Spiele_Datensatz* m = Spiele_Get_Spiel(spiel, 1))
            client_zuletzt_beendet = {m->wettbewerb, m->spieltag, m->durchgang, m->index};
    Spieltag_Weiterschalten(i, Spielfeld_Suchen(spiel));
}

void Spieltag_Neuer_Tag()
{
    if (!init_pruefen()) return;
    Sitzung_Netz_Zuege_Zurueckgeben();
    // Processed matches leave the table (and slots whose lock failed, which hold no
    // match); the rest move to the front in their order. The whole table is walked, so
    // nothing behind a free slot is lost.
    int frei = 0;
    bool verschoben = false;
    for (int r = 0; r < SPIELTAG_SLOTS; ++r) {
        Spieltag_Slot& s = Z.slot[r];
        if (s.spiel == -1) continue;
        if (s.zustand == SLOT_FERTIG || s.spiel == 0) {
            if (s.spiel > 0) Spiele_Unlock(s.spiel);
            s.spiel = -1;
            continue;
        }
        if (r != frei) {
            Z.slot[frei] = s;
            s.spiel = -1;
            verschoben = true;
        }
        ++frei;
    }
    for (int r = frei; r < SPIELTAG_SLOTS; ++r) {
        std::memset(&Z.slot[r], 0, sizeof(Spieltag_Slot));
        Z.slot[r].spiel = -1;
    }
    if (!verschoben && Z.angepfiffen) {
        Z.angepfiffen = 0;
        Spiele_Ereignisse_Packen_Alle();
    }

    int heute[WETTBEWERB_ANZAHL];
    const int n = Kalender_Get_Wettbewerbe(-1, 1, heute);
    for (int k = 0; k < n && k < WETTBEWERB_ANZAHL; ++k)
        Wettbewerb_Spieltag_Spiele(Z.slot, SPIELTAG_SLOTS, heute[k], -1, -1);

    const int belegt = benutzt();
    for (int i = 0; i < belegt; ++i)
        if (Z.slot[i].zustand == SLOT_WARTET) Spieltag_Spiel_Vorbereiten(i);
}

// ---- queries ---------------------------------------------------------------------------

int Spieltag_Spielt_Heute(int team)
{
    if (!init_pruefen()) return 0;
    const int n = benutzt();
    for (int i = 0; i < n; ++i)
        if (Z.slot[i].spiel > 0 && seite_von(Spiele_Get_Spiel(Z.slot[i].spiel, 1), team) >= 0) return 1;
    return 0;
}

int Spieltag_Team_Spielbereit(int team)
{
    if (!init_pruefen()) return 0;
    const int schwelle = Netzwerk_Ist_Client() ? 0 : 1;
    return ein_slot_von(team, [&](const Spieltag_Slot& s, int seite) {
        if (s.zustand == SLOT_LAEUFT || s.zustand == SLOT_PAUSE || s.zustand == SLOT_ELFMETER) return true;
        return s.bereit[seite] > schwelle && s.zustand != SLOT_FERTIG;
    });
}

int Spieltag_Spiele_Offen()
{
    if (!init_pruefen()) return 0;
    const int n = benutzt();
    for (int i = 0; i < n; ++i)
        if (Z.slot[i].spiel > 0 && Z.slot[i].zustand != SLOT_FERTIG) return 1;
    return 0;
}

int Spieltag_Team_Hat_Offenes_Spiel(int team)
{
    if (!init_pruefen()) return 0;
    const int n = benutzt();
    for (int i = 0; i < n; ++i) {
        const Spieltag_Slot& s = Z.slot[i];
        if (s.spiel > 0 && s.zustand != SLOT_FERTIG && seite_von(Spiele_Get_Spiel(s.spiel, 1), team) >= 0) return 1;
    }
    return 0;
}

const Spiele_Datensatz* Spieltag_Offenes_Spiel(int team)
{
    if (!init_pruefen()) return nullptr;
    const int n = benutzt();
    for (int i = 0; i < n; ++i) {
        const Spieltag_Slot& s = Z.slot[i];
        if (s.spiel <= 0 || s.zustand == SLOT_FERTIG) continue;
        const Spiele_Datensatz* m = Spiele_Get_Spiel(s.spiel, 1);
        if (seite_von(m, team) < 0) continue;
        return m;
    }
    return nullptr;
}

namespace {
// The slot of the team's match today that has not kicked off (its home goals are still
// negative until the kick-off); -1 when it has none.
int anstehender_slot(int team)
{
    const int n = benutzt();
    for (int i = 0; i < n; ++i) {
        const Spieltag_Slot& s = Z.slot[i];
        if (s.spiel <= 0) continue;
        const Spiele_Datensatz* m = Spiele_Get_Spiel(s.spiel, 1);
        if (seite_von(m, team) >= 0 && m->heimtore < 0) return i;
    }
    return -1;
}
} // namespace

const Spiele_Datensatz* Spieltag_Anstehendes_Spiel(int team)
{
    if (!init_pruefen()) return nullptr;
    const int i = anstehender_slot(team);
    return i < 0 ? nullptr : Spiele_Get_Spiel(Z.slot[i].spiel, 1);
}

int Spieltag_Get_Gegner(int team, int* seite, int* wichtigkeit, int* spiel, int* wettbewerb)
{
    if (seite) *seite = -1;
    if (wichtigkeit) *wichtigkeit = 0;
    if (spiel) *spiel = -1;
    if (wettbewerb) *wettbewerb = -1;
    if (!init_pruefen()) return -1;
    if (const int i = anstehender_slot(team); i >= 0) {
        const Spieltag_Slot& s = Z.slot[i];
        const Spiele_Datensatz* m = Spiele_Get_Spiel(s.spiel, 1);
        const int sd = seite_von(m, team);
        const int w = m->wettbewerb;
        const int gegner = sd == 0 ? m->gast : m->heim;
        if (seite) *seite = Wettbewerb_Hat_Heimrecht(w) ? sd : 0;
        if (wichtigkeit) *wichtigkeit = Wettbewerb_Spieltag_Wichtigkeit(w, -1);
        if (spiel) *spiel = s.spiel;
        if (wettbewerb) *wettbewerb = w;
        return gegner;
    }
    Statistik_Spielplan_Eintrag naechstes{};
    if (Statistik_Spielplan_Von_Team(team, 1, &naechstes) < 1) return -1;
    if (seite) *seite = naechstes.seite;
    if (wettbewerb) *wettbewerb = naechstes.wettbewerb;
    if (wichtigkeit && naechstes.wettbewerb >= 0)
        *wichtigkeit = Wettbewerb_Spieltag_Wichtigkeit(naechstes.wettbewerb, -1);
    return naechstes.gegner;
}

int Spieltag_Team_Auswaerts(int team)
{
    if (!Z.init) return 0;
    if (const int i = anstehender_slot(team); i >= 0) return seite_von(Spiele_Get_Spiel(Z.slot[i].spiel, 1), team) == 1;
    Statistik_Spielplan_Eintrag naechstes{};
    if (Statistik_Spielplan_Von_Team(team, 1, &naechstes) < 1) return 0;
    if (naechstes.seite != 2) return naechstes.seite == 1;
    // On neutral ground the fixture names no home side; the stored match still has one.
    int auswaerts = 0;
    const int spiele = Wettbewerb_Anzahl_Spiele_Spieltag(naechstes.wettbewerb, naechstes.spieltag);
    for (int k = 0; k < spiele; ++k) {
        const int h = Spiele_Lock(naechstes.wettbewerb, naechstes.spieltag, naechstes.durchgang, k);
        if (h <= 0) continue;
        const int sd = seite_von(Spiele_Get_Spiel(h, 1), team);
        Spiele_Unlock(h);
        if (sd >= 0) {
            auswaerts = sd == 1;
            break;
        }
    }
    return auswaerts;
}

int Spieltag_Get_Spiele_Wettbewerb(int wettbewerb, int* liste)
{
    if (!Z.init) {
        Msg_Debug("Spieltag-Modul nicht initialisiert!");
        return 0;
    }
    if (!liste) return 0;
    int neu = 0;
    const int n = benutzt();
    for (int i = 0; i < n; ++i) {
        const Spieltag_Slot& s = Z.slot[i];
        if (s.spiel <= 0) continue;
        const Spiele_Datensatz* m = Spiele_Get_Spiel(s.spiel, 1);
        if (!m || m->wettbewerb != wettbewerb) continue;
        liste[1 + liste[0]] = s.spiel;
        ++liste[0];
        ++neu;
    }
    return neu;
}

int Spieltag_Get_Slot_Zustand(int spiel)
{
    const int i = slot_von(spiel);
    return i < 0 ? 0 : Z.slot[i].zustand;
}

int Spieltag_Team_Spiel_Vorbei(int team)
{
    if (!Z.init) return 1;
    const int n = benutzt();
    for (int i = 0; i < n; ++i) {
        const Spieltag_Slot& s = Z.slot[i];
        if (s.spiel <= 0 || s.zustand == SLOT_BEENDET || s.zustand == SLOT_FERTIG) continue;
        // A match whose side of the team was never announced is a later one: a client
        // asks for its record only after announcing, so the one it waits for is over.
        const int seite = seite_von(Spiele_Get_Spiel(s.spiel, 1), team);
        if (seite >= 0 && s.bereit[seite] > 0) return 0;
    }
    return 1;
}

int Spieltag_Seite_Laden(int spiel, int seite)
{
    const int i = slot_von(spiel);
    if (i < 0 || seite < 0 || seite > 1) return 0;
    Spieltag_Slot& s = Z.slot[i];
    if (s.bereit[0] == 0 || s.bereit[1] == 0) return 0;
    s.bereit[seite] = 2;
    return 1;
}

// ---- network requests --------------------------------------------------------------------

namespace {
// A client whose team has no open match today does not ask again until this is cleared.
bool kein_spiel = false;

// The team's side becomes ready in every slot of a match it plays, or a readiness it
// announced (and no more than that) is taken back. A match that kicked off on the
// announcement has used it: taken back there, the side could never load (both sides
// must be above 0) and the match would wait for good.
void bereitschaft_setzen(int team, bool bereit)
{
    if (!init_pruefen()) return;
    // A club whose turn the server took plays today without its client.
    if (zug_abgenommen(team)) return;
    const int n = benutzt();
    for (int i = 0; i < n; ++i) {
        Spieltag_Slot& s = Z.slot[i];
        if (s.spiel <= 0) continue;
        const int seite = seite_von(Spiele_Get_Spiel(s.spiel, 1), team);
        if (seite < 0 || (!bereit && (s.bereit[seite] != 1 || s.zustand != SLOT_WARTET))) continue;
        s.bereit[seite] = bereit ? 1 : 0;
        Sitzung_Netz_Bereit_Setzen(team, bereit);
    }
}
} // namespace

void Spieltag_Server_Team_Bereit(int team) { bereitschaft_setzen(team, true); }

void Spieltag_Bereitschaft_Zuruecknehmen(int team) { bereitschaft_setzen(team, false); }

void Spieltag_Server_Team_Gegangen(int team)
{
    if (!Z.init || team < 0) return;
    const int n = benutzt();
    for (int i = 0; i < n; ++i) {
        Spieltag_Slot& s = Z.slot[i];
        if (s.spiel <= 0 || (s.zustand != SLOT_WARTET && s.zustand != SLOT_ANGEPFIFFEN)) continue;
        const int seite = seite_von(Spiele_Get_Spiel(s.spiel, 1), team);
        if (seite >= 0) s.bereit[seite] = 2;
    }
}

void Spieltag_Server_Zug_Abnehmen(int team)
{
    if (!Netzwerk_Ist_Server() || !Z.init || team < 0) return;
    Sitzung_Netz_Zug_Abnehmen(team);
    Spieltag_Server_Team_Gegangen(team);
}

int Spieltag_Server_Zug_Abgenommen(int team) { return Netzwerk_Ist_Server() && zug_abgenommen(team) ? 1 : 0; }

int Spieltag_Server_Wartet_Auf(int team)
{
    if (!Netzwerk_Ist_Server() || !Z.init || team < 0 || zug_abgenommen(team)) return SPIELTAG_WARTET_NICHT;
    // A match started with the day's others waits for the end of the club's turn; one
    // kicked off waits for its client to take its match.
    if (ein_slot_von(team, [](const Spieltag_Slot& s, int seite) {
            return s.zustand == SLOT_WARTET && s.startgruppe != 0 && s.bereit[seite] == 0;
        }))
        return SPIELTAG_WARTET_ZUG;
    if (ein_slot_von(team, [](const Spieltag_Slot& s, int seite) { return s.zustand == SLOT_ANGEPFIFFEN && s.bereit[seite] < 2; }))
        return SPIELTAG_WARTET_LADEN;
    return SPIELTAG_WARTET_NICHT;
}

int Spieltag_Client_Kein_Spiel() { return kein_spiel ? 1 : 0; }
void Spieltag_Client_Kein_Spiel_Loeschen() { kein_spiel = false; }

void Spieltag_Server_Spieltag_Senden(void* slot, int* wettbewerb, int* runde, int* gruppe, int* index, int team)
{
    if (slot) std::memset(slot, 0xFF, sizeof(Spieltag_Slot));
    if (wettbewerb) *wettbewerb = team == 0 ? -2 : -1;
    if (team == 0 || team < 0 || team != Internet_Sitzung.aktuelles_team || !init_pruefen()) return;
    // The server plays the club's matches of today itself: none of them is the client's.
    if (zug_abgenommen(team)) return;
    const int n = benutzt();
    for (int i = 0; i < n; ++i) {
        Spieltag_Slot& s = Z.slot[i];
        if (s.spiel <= 0) continue;
        Spieltag_Bereitschaft_Zuruecknehmen(team);
        const Spiele_Datensatz* p = Spiele_Get_Spiel(s.spiel, 1);
        if (!p) continue;
        const Spiele_Datensatz m = *p;
        if (m.heimtore >= 0 && (s.zustand == SLOT_BEENDET || s.zustand == SLOT_FERTIG)) continue;
        if (seite_von(&m, team) < 0) continue;
        if (wettbewerb) *wettbewerb = m.wettbewerb;
        if (runde) *runde = m.spieltag;
        if (gruppe) *gruppe = m.durchgang;
        if (index) *index = m.index;
        if (slot) std::memcpy(slot, &s, sizeof s);
    }
}

void Spieltag_Client_Spieltag_Holen(int team)
{
    if (!Netzwerk_Ist_Client() || team < 0 || team != Internet_Sitzung.aktuelles_team || kein_spiel) return;
    Spieltag_Init();
    int32_t wettbewerb = -1, runde = 0, gruppe = 0, index = 0;
    Spieltag_Slot neu{};
    Internet_Aufruf<Anfrage::SPIELTAG_SLOT>(&neu, &wettbewerb, &runde, &gruppe, &index, team);
    if (!Internet_Client_Letzter_Aufruf_Ok()) return;
    if (wettbewerb >= 0) {
        if (Spiel_Ort{wettbewerb, runde, gruppe, index} == client_zuletzt_beendet) {
            Msg_Debug("Spieltag_Client_Spieltag_Holen: Spiel %d/%d/%d/%d hier schon zu Ende", wettbewerb, runde, gruppe, index);
            return;
        }
        const int h = Spiele_Lock(wettbewerb, runde, gruppe, index);
        if (h <= 0 || neu.bereit[0] > 2 || neu.bereit[1] > 2) {
            Msg_Debug("Spieltag_Client_Spieltag_Holen: Spiel %d/%d/%d/%d nicht da", wettbewerb, runde, gruppe, index);
            return;
        }
        neu.spiel = static_cast<int16_t>(h);
        Z.slot[0] = neu;
        client_zuletzt_beendet = {};
    } else if (wettbewerb == -1) {
        kein_spiel = true;
    }
}

void Spieltag_Client_Aktualisieren(int team)
{
    kein_spiel = false;
    Spieltag_Bereitschaft_Zuruecknehmen(team);
    Spieltag_Client_Spieltag_Holen(team);
    Spieltag_Bereitschaft_Zuruecknehmen(team);
}

void Spieltag_Client_Tag_Leeren()
{
    if (!Netzwerk_Ist_Client() || !Z.init || benutzt() == 0 || Spieltag_Spiele_Offen()) return;
    Spieltag_Init();
}

int Spieltag_Client_Bereit_Melden()
{
    if (!Netzwerk_Ist_Client()) return 0;
    const int team = Internet_Sitzung.aktuelles_team;
    if (team < 0) return 0;
    Internet_Aufruf<Anfrage::SPIELTAG_BEREIT>(team);
    return Internet_Client_Letzter_Aufruf_Ok();
}

// ---- save block --------------------------------------------------------------------------

namespace {

bool slot_gueltig(const Spieltag_Slot& s)
{
    if (s.spiel < -1 || s.spiel > SPIELE_LOCKS) return false;
    if (s.bereit[0] > 2 || s.bereit[1] > 2) return false;
    switch (s.zustand) {
    case SLOT_WARTET:
    case SLOT_ANGEPFIFFEN:
    case SLOT_LAEUFT:
    case SLOT_PAUSE:
    case SLOT_BEENDET:
    case SLOT_FERTIG:
    case SLOT_ELFMETER: return true;
    default: return false;
    }
}

bool elfmeter_gueltig(Liste_Element* kopf)
{
    int n = 0;
    for (Liste_Element* e = Liste_First_Element(kopf); e; e = Liste_Next_Element(kopf, e)) {
        if (++n > SPIELTAG_SLOTS * 4) return false;
        if (e->total_size != LISTE_KNOTEN_GROESSE + static_cast<int>(sizeof(Spieltag_Elfmeter))) return false;
        if (e->key <= 0 || e->key > SPIELE_LOCKS) return false;
        const auto* k = static_cast<const Spieltag_Elfmeter*>(e->data);
        for (int seite = 0; seite < 2; ++seite) {
            if (k->anzahl[seite] < 0 || k->anzahl[seite] > 11) return false;
            if (k->naechster[seite] < 0 || k->naechster[seite] > 10) return false;
            for (int j = 0; j < k->anzahl[seite]; ++j)
                if (k->schuetzen[seite][j] < 0 || k->schuetzen[seite][j] >= SPIELE_ZAEHLER_SPIELER) return false;
        }
        if (k->seite < 0 || k->seite > 1 || k->erste_seite < 0 || k->erste_seite > 1) return false;
        if (k->runden < 0 || k->runden > 5) return false;
    }
    return true;
}

} // namespace

int Spieltag_Speichern(FILE* strom)
{
    if (!strom) return 0;
    int ok = IO_Write(strom, &Z.init, 1);
    if (Z.init) {
        ok &= IO_Write(strom, Z.slot, sizeof Z.slot);
        ok &= Liste_Save_File(strom, &Z.elfmeter);
    } else {
        ok &= IO_Write(strom, &LISTE_MARKE_ENDE, 4);
    }
    ok &= IO_Write(strom, &Z.spiellaenge, sizeof Z.spiellaenge);
    return ok && !IO_Get_Error() ? 1 : 0;
}

int Spieltag_Laden(FILE* strom)
{
    if (!strom) return 0;
    uint8_t an = 0;
    if (!IO_Read(strom, &an, 1) || an > 1) return 0;
    static Spieltag_Slot slots[SPIELTAG_SLOTS];
    if (an && !IO_Read(strom, slots, sizeof slots)) return 0;
    Liste_Element neu{};
    Liste_Init(&neu);
    int32_t laenge = 0;
    bool ok = Liste_Load_File(strom, &neu) && elfmeter_gueltig(&neu) && IO_Read(strom, &laenge, sizeof laenge) &&
              laenge > 0 && laenge <= 255;
    for (int i = 0; ok && an && i < SPIELTAG_SLOTS; ++i) ok = slot_gueltig(slots[i]);
    if (!ok || IO_Get_Error() || (!an && Liste_First_Element(&neu))) {
        Liste_Delete_All(&neu);
        return 0;
    }
    if (!an) {
        Liste_Delete_All(&neu);
        if (Z.init) Spieltag_Beenden();
        Z.spiellaenge = laenge;
        return 1;
    }
    if (!Z.init) Spieltag_Init();
    std::memcpy(Z.slot, slots, sizeof slots);
    Liste_Delete_All(&Z.elfmeter);
    Liste_Move_Head(&neu, &Z.elfmeter);
    Z.spiellaenge = laenge;
    return 1;
}
