// League tables from the stored matches: points, goals, home and away parts, results
// per matchday, form and the sort key, for any range of matchdays and minutes, with
// forecasts for unplayed matches when asked; the all-time table of a competition family;
// and a cache of the last 16 tables, so that screens redrawing the same table do not
// walk the schedule again.
#include "club/team.h"
#include "platform/netzmodus.h"
#include "platform/sortmisch.h"
#include "season/spieleintern.h"
#include "season/wettbewerb.h"
#include "season/spiele_test.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

namespace {

constexpr int CACHE_GROESSE = 16;
constexpr int OFFENE_RUNDE = 576;  // a last round at or past it is kept as "all"
constexpr int ALLE_RUNDEN = INT16_MAX;
constexpr int EWIGE_PLAETZE = 24;

struct Cache_Schluessel {
    int32_t spielplan = -1;
    int32_t prognose = 0;
    int32_t erste_runde = -1;
    int32_t letzte_runde = -1;
    int32_t drei_punkte = 0;
    int32_t flags = 0;
    int32_t team = 0;
    int32_t variante = 0;
    int32_t erste_minute = -1;
    int32_t letzte_minute = -1;
    int32_t end_minute = -1;

    bool operator==(const Cache_Schluessel&) const = default;
};

struct Cache_Eintrag {
    Cache_Schluessel schluessel;
    int32_t ergebnis = -1;
    Wettbewerb_Tabelle tabelle;
};

struct Cache {
    std::array<Cache_Eintrag, CACHE_GROESSE> eintrag{};
    int naechster = 0;
    bool aus = false;
};
Cache cache;

const Cache_Eintrag* cache_suchen(const Cache_Schluessel& k)
{
    if (k.spielplan < 0) return nullptr;
    for (const Cache_Eintrag& e : cache.eintrag)
        if (e.schluessel.spielplan >= 0 && e.schluessel == k) return &e;
    return nullptr;
}

void cache_speichern(const Cache_Schluessel& k, const Wettbewerb_Tabelle* t, int ergebnis)
{
    if (cache.aus || k.spielplan < 0 || (k.prognose != 0 && k.prognose != 1)) return;
    Cache_Eintrag& e = cache.eintrag[static_cast<size_t>(cache.naechster)];
    cache.naechster = (cache.naechster + 1) % CACHE_GROESSE;
    e.schluessel = k;
    e.ergebnis = ergebnis;
    e.tabelle = *t;
}

// The team's slot in the table, -1 when it has none.
int slot_von(const Wettbewerb_Tabelle* t, int n, int team)
{
    for (int s = 0; s < n; ++s)
        if (t->teams[s] == team) return s;
    return -1;
}

// What a team has collected in the home and away parts, for the previous-round table.
struct Teile {
    int32_t spiele[TABELLE_TEILE] = {};
    int32_t punkte[TABELLE_TEILE] = {};
    int32_t tore[TABELLE_TEILE] = {};
    int32_t gegentore[TABELLE_TEILE] = {};
};

// The sort key of a team: points in bits 25 to 31, under the two-point rule the points
// not lost in bits 17 to 24 (fewer points lost rank higher), then the goals.
uint32_t schluessel(const Teile& w, int flags, bool zwei_punkte)
{
    const int32_t* spiele = w.spiele;
    const int32_t* punkte = w.punkte;
    const int32_t* tore = w.tore;
    const int32_t* gegentore = w.gegentore;
    uint32_t k = 0;
    for (int teil = 1; teil <= 2; ++teil) {
        if (teil == 1 && !(flags & TABELLE_HEIM)) continue;
        if (teil == 2 && !(flags & TABELLE_AUSWAERTS)) continue;
        if (flags & (TABELLE_TORE | TABELLE_GEGENTORE)) k += 38400u;
        if (flags & TABELLE_TORE) k += 257u * static_cast<uint32_t>(tore[teil]);
        if (flags & TABELLE_GEGENTORE) k -= 256u * static_cast<uint32_t>(gegentore[teil]);
        if (flags & TABELLE_PUNKTE) {
            k += static_cast<uint32_t>(punkte[teil]) << 25;
            if (zwei_punkte) {
                const int verloren = std::clamp(2 * spiele[teil] - punkte[teil], 0, 127);
                k += static_cast<uint32_t>(127 - verloren) << 17;
            }
        }
    }
    return k;
}

// Sorts the slots of a table by their keys, best first; equal keys stay in the order
// the game's one sort leaves them, which depends on nothing but the keys.
void sortieren(int32_t* reihenfolge, uint32_t* schluessel_feld, int n)
{
    SortMisch_Sortiere_Unsigned(reihenfolge, schluessel_feld, n, 1);
}

struct Spielplan_Sicht {
    const Spiele_Datensatz* saetze = nullptr;
    int anzahl = 0;
};

Spielplan_Sicht spielplan_von(int wettbewerb, int* id)
{
    *id = Wettbewerb_Get_Spielplan_Id(wettbewerb);
    Liste_Element* e = Spiele_Spielplan_Element(*id);
    if (!e) return {};
    return {Spiele_Saetze(e), Spiele_Kopf(e)->anzahl};
}

// The goals a record's events give inside a minute window (bounds -1 open).
void tore_im_fenster(const Spiele_Datensatz& d, int von, int bis, int* heim, int* gast)
{
    *heim = *gast = 0;
    if (d.erstes_ereignis <= 0) return;
    for (int k = 0; k < d.ereignisse && k < SPIELE_EREIGNISSE_PRO_SPIEL; ++k) {
        const int slot = d.erstes_ereignis + k;
        if (slot >= Spiele.ereignis_kapazitaet) break;
        if (Netzwerk_Ist_Client() && Spiele.ereignisse[slot].art == 0)
            Spiele_Internet_Client_Get_Spielereignisse(&Spiele.ereignisse[slot], slot);
        const Spiel_Ereignis& e = Spiele.ereignisse[slot];
        if (!(e.art & SPIEL_EREIGNIS_TOR)) continue;
        if ((von != -1 && e.minute < von) || (bis != -1 && e.minute > bis)) continue;
        if (e.art & SPIEL_EREIGNIS_HEIM) ++*heim;
        else ++*gast;
    }
}

// The goals of one leg for the table: false when the leg does not count (not played, or
// not kicked off in a minute window), unless a forecast stands in.
bool tore_eines_spiels(const Spiele_Datensatz& d, bool fenster, int von, int bis, bool prognose, int* h, int* a)
{
    if (d.heimtore == -1) {
        if (!prognose) return false;
        Spiele_Get_Ergebnis_Werte(&d, h, a, nullptr);
        return true;
    }
    if (fenster) {
        tore_im_fenster(d, von, bis, h, a);
    } else {
        *h = d.heimtore;
        *a = d.gasttore;
    }
    return true;
}

int ewige_tabelle(int wettbewerb, int flags, bool zwei_punkte, Wettbewerb_Tabelle* t)
{
    int spielplan = -1;
    spielplan_von(wettbewerb, &spielplan);
    int teil = 1;
    if ((flags & TABELLE_HEIM) && !(flags & TABELLE_AUSWAERTS)) teil = 0;
    else if ((flags & TABELLE_HEIM) && (flags & TABELLE_AUSWAERTS)) teil = 2;

    struct Platz {
        int team, punkte, tore, gegentore, spiele;
    };
    std::vector<Platz> plaetze;
    const bool tore_zaehlen = flags & TABELLE_TORE, gegentore_zaehlen = flags & TABELLE_GEGENTORE;
    auto schlaegt = [&](const Platz& neu, const Platz& alt) {
        if (flags & TABELLE_PUNKTE) {
            if (neu.punkte != alt.punkte) return neu.punkte > alt.punkte;
            if (zwei_punkte) {
                const int v_neu = 2 * neu.spiele - neu.punkte, v_alt = 2 * alt.spiele - alt.punkte;
                if (v_neu != v_alt) return v_neu < v_alt;
            }
        }
        if (!tore_zaehlen && !gegentore_zaehlen) return false;
        auto wert = [&](const Platz& p) {
            return 100000 + (tore_zaehlen ? p.tore : 0) - (gegentore_zaehlen ? p.gegentore : 0);
        };
        return wert(neu) > wert(alt);
    };
    for (int team = 0; team < Team_Globale.anzahl_teams; ++team) {
        int p = 0, tf = 0, tg = 0, s = 0, u = 0, n = 0;
        if (!Spiele_Get_Ewige_Tabelle(spielplan, team, &p, &tf, &tg, &s, &u, &n, teil)) continue;
        const Platz neu{team, p, tf, tg, s + u + n};
        size_t stelle = 0;
        while (stelle < plaetze.size() && !schlaegt(neu, plaetze[stelle])) ++stelle;
        if (stelle >= EWIGE_PLAETZE) continue;
        plaetze.insert(plaetze.begin() + static_cast<std::ptrdiff_t>(stelle), neu);
        if (plaetze.size() > EWIGE_PLAETZE) plaetze.pop_back();
    }
    t->anzahl = static_cast<int32_t>(plaetze.size());
    for (size_t i = 0; i < plaetze.size(); ++i) {
        const int pos = static_cast<int>(i);
        t->teams[i] = plaetze[i].team;
        t->reihenfolge[i] = pos;
        // Tables part 0 all, 1 home, 2 away; the all-time records 2 both, 0 home, 1 away.
        static constexpr int EWIG_TEIL[TABELLE_TEILE] = {2, 0, 1};
        for (int k = 0; k < TABELLE_TEILE; ++k) {
            int p = 0, tf = 0, tg = 0, s = 0, u = 0, n = 0;
            if (!Spiele_Get_Ewige_Tabelle(spielplan, plaetze[i].team, &p, &tf, &tg, &s, &u, &n, EWIG_TEIL[k])) {
                Msg_Debug("Interner logischer Knoten...");
                continue;
            }
            t->punkte[k][i] = p;
            t->tore[k][i] = tf;
            t->gegentore[k][i] = tg;
            t->spiele[k][i] = s + u + n;
            const int zaehler[3] = {s, u, n};
            for (int art = 0; art < 3; ++art)
                t->ergebnis[(k * 3 + art) * TABELLE_RUNDEN_PLAETZE + pos] = static_cast<int16_t>(zaehler[art]);
        }
    }
    return -1;
}

Cache_Schluessel cache_schluessel(int spielplan, const Tabelle_Optionen& o)
{
    Cache_Schluessel k;
    k.spielplan = spielplan;
    k.prognose = o.prognose;
    k.erste_runde = o.erste_runde > 0 ? o.erste_runde : -1;
    k.letzte_runde = o.letzte_runde < OFFENE_RUNDE ? o.letzte_runde : -1;
    k.drei_punkte = o.drei_punkte;
    k.flags = o.flags;
    k.team = o.team;
    k.variante = o.variante;
    k.erste_minute = o.erste_minute;
    k.letzte_minute = o.letzte_minute;
    k.end_minute = o.end_minute;
    return k;
}

// What the matches leave besides the table's totals: each slot's totals before the last
// round counted, its last results two bits each (3 won, 1 drawn, 0 lost), and how many
// rounds had a match that counted.
struct Zaehlung {
    Teile vorher[WETTBEWERB_MAX_TEAMS];
    uint32_t form_wort[WETTBEWERB_MAX_TEAMS] = {};
    int spieltage = 0;
};

// One side's game: the part (1 home, 2 away) and the goals.
void zaehlen(Wettbewerb_Tabelle* t, int slot, int teil, int tore, int gegentore)
{
    ++t->spiele[0][slot];
    ++t->spiele[teil][slot];
    t->tore[0][slot] += tore;
    t->tore[teil][slot] += tore;
    t->gegentore[0][slot] += gegentore;
    t->gegentore[teil][slot] += gegentore;
}

// A slot's result of a round (0 won, 1 drawn, 2 lost) and whether it played at home.
void ablegen(Wettbewerb_Tabelle* t, int slot, int runde, int ergebnis_code, bool heim)
{
    const int stelle = runde * TABELLE_RUNDEN_PLAETZE + slot;
    if (slot >= TABELLE_RUNDEN_PLAETZE || runde < 0 || stelle >= TABELLE_RUNDEN_EINTRAEGE) return;
    t->ergebnis[stelle] = static_cast<int16_t>(ergebnis_code);
    t->heim[stelle] = heim ? 1 : 0;
}

// The points of a tie between slots hs and as (the first leg's home side first): its
// aggregate decides, pw points for a win.
void punkte_vergeben(Wettbewerb_Tabelle* t, int hs, int as, int gh, int ga, int runde, int pw, Zaehlung& z)
{
    z.form_wort[hs] <<= 2;
    z.form_wort[as] <<= 2;
    if (gh > ga) {
        t->punkte[0][hs] += pw;
        t->punkte[1][hs] += pw;
        ablegen(t, hs, runde, 0, true);
        ablegen(t, as, runde, 2, false);
        z.form_wort[hs] |= 3;
    } else if (gh == ga) {
        t->punkte[0][hs] += 1;
        t->punkte[1][hs] += 1;
        t->punkte[0][as] += 1;
        t->punkte[2][as] += 1;
        ablegen(t, hs, runde, 1, true);
        ablegen(t, as, runde, 1, false);
        z.form_wort[hs] |= 1;
        z.form_wort[as] |= 1;
    } else {
        t->punkte[0][as] += pw;
        t->punkte[2][as] += pw;
        ablegen(t, hs, runde, 2, true);
        ablegen(t, as, runde, 0, false);
        z.form_wort[as] |= 3;
    }
}

// Walks the schedule's matches of the rounds asked for into the table's totals.
void spiele_zaehlen(const Spielplan_Sicht& plan, const Tabelle_Optionen& o, bool zwei_durchgaenge, int n,
                    Wettbewerb_Tabelle* t, Zaehlung& z)
{
    const int pw = o.drei_punkte ? 3 : 2;
    const bool fenster_gegeben = o.erste_minute != -1 || o.letzte_minute != -1;
    const bool mit_prognose = o.prognose == 1;
    int vorige_runde = -1;
    for (int i = 0; i < plan.anzahl; ++i) {
        const Spiele_Datensatz& d = plan.saetze[i];
        if (d.durchgang != 0 || d.spieltag < o.erste_runde || d.spieltag > o.letzte_runde) continue;
        const bool end_fenster = d.spieltag == o.letzte_runde && o.end_minute != -1;
        const bool fenster = fenster_gegeben || end_fenster;
        int von = o.erste_minute, bis = o.letzte_minute;
        if (end_fenster) {
            bis = o.end_minute - 2;
            if (bis <= 0) bis = o.end_minute - 1;
        }
        int h = 0, a = 0;
        if (!tore_eines_spiels(d, fenster, von, bis, mit_prognose, &h, &a)) continue;
        // The second leg of a two-legged tie lies one round's matches further on.
        const Spiele_Datensatz* rueck = nullptr;
        int rh = 0, ra = 0;
        if (zwei_durchgaenge) {
            for (int j = i + 1; j < plan.anzahl && plan.saetze[j].spieltag == d.spieltag; ++j)
                if (plan.saetze[j].durchgang == 1 && plan.saetze[j].index == d.index) {
                    rueck = &plan.saetze[j];
                    break;
                }
            if (rueck && !tore_eines_spiels(*rueck, fenster, von, bis, mit_prognose, &rh, &ra)) continue;
        }
        if ((o.flags & TABELLE_NUR_TEAM) && d.heim != o.team && d.gast != o.team) continue;
        const int hs = slot_von(t, n, d.heim), as = slot_von(t, n, d.gast);
        if (hs < 0 || as < 0) continue;
        if (d.spieltag != vorige_runde) {
            ++z.spieltage;
            vorige_runde = d.spieltag;
        }
        zaehlen(t, hs, 1, h, a);
        zaehlen(t, as, 2, a, h);
        if (rueck) {
            zaehlen(t, hs, 2, ra, rh);
            zaehlen(t, as, 1, rh, ra);
        }
        // The tie's aggregate decides: the first-leg home team's goals against the other's.
        punkte_vergeben(t, hs, as, h + ra, a + rh, d.spieltag, pw, z);
        if (d.spieltag < o.letzte_runde)
            for (int s : {hs, as})
                for (int teil = 1; teil <= 2; ++teil) {
                    z.vorher[s].spiele[teil] = t->spiele[teil][s];
                    z.vorher[s].punkte[teil] = t->punkte[teil][s];
                    z.vorher[s].tore[teil] = t->tore[teil][s];
                    z.vorher[s].gegentore[teil] = t->gegentore[teil][s];
                }
    }
}

// The form (the last five results' two-bit values added), the sort keys, the order of
// places and, once two rounds counted, the order before the last one. The key of the
// team's slot, -1 without one.
int ordnen(Wettbewerb_Tabelle* t, int n, const Zaehlung& z, int flags, bool zwei_punkte, int team_slot)
{
    for (int s = 0; s < n; ++s) {
        int summe = 0;
        for (int k = 0; k < 5; ++k) summe += static_cast<int>((z.form_wort[s] >> (2 * k)) & 3u);
        t->form[s] = static_cast<uint8_t>(summe);
    }

    int32_t vorher_reihenfolge[WETTBEWERB_MAX_TEAMS];
    uint32_t vorher_schluessel[WETTBEWERB_MAX_TEAMS];
    for (int s = 0; s < n; ++s) {
        vorher_schluessel[s] = schluessel(z.vorher[s], flags, zwei_punkte);
        Teile jetzt;
        for (int teil = 0; teil < TABELLE_TEILE; ++teil) {
            jetzt.spiele[teil] = t->spiele[teil][s];
            jetzt.punkte[teil] = t->punkte[teil][s];
            jetzt.tore[teil] = t->tore[teil][s];
            jetzt.gegentore[teil] = t->gegentore[teil][s];
        }
        t->schluessel[s] = schluessel(jetzt, flags, zwei_punkte);
        t->reihenfolge[s] = s;
        vorher_reihenfolge[s] = s;
        t->vorher[s] = -1;
    }
    const int ergebnis = team_slot >= 0 ? static_cast<int>(t->schluessel[team_slot]) : -1;
    if (z.spieltage >= 1) {
        sortieren(vorher_reihenfolge, vorher_schluessel, n);
        sortieren(t->reihenfolge, t->schluessel, n);
    }
    if (z.spieltage >= 2)
        for (int s = 0; s < n; ++s) t->vorher[s] = vorher_reihenfolge[s];
    return ergebnis;
}

} // namespace

void Spiele_Tabellen_Cache_Leeren()
{
    for (Cache_Eintrag& e : cache.eintrag) e.schluessel.spielplan = -1;
    cache.naechster = 0;
}

void Spiele_Tabellen_Cache_Loeschen(int spielplan)
{
    for (Cache_Eintrag& e : cache.eintrag)
        if (e.schluessel.spielplan == spielplan) e.schluessel.spielplan = -1;
}

void Spiele_Tabellen_Cache_Aus(int aus) { cache.aus = aus != 0; }

namespace {

// The computation behind both ways in. vorbereiten prepares the table in t where the caller
// leaves that to it: it runs before anything else touches t, and not at all when the table
// is found in the cache and gelesen is given: *gelesen then points at the cached table
// (t untouched), else at t.
template <class Vorbereiten>
int berechnen(int wettbewerb, Wettbewerb_Tabelle* t, const Tabelle_Optionen& optionen, const Vorbereiten& vorbereiten,
              const Wettbewerb_Tabelle** gelesen)
{
    if (gelesen) *gelesen = t;
    if (!t) return -1;
    if (!Spiele_Bereit()) {
        vorbereiten();
        return -1;
    }
    Tabelle_Optionen o = optionen;
    const Wettbewerb_Struktur* w = Wettbewerb_Rec(wettbewerb);
    if (o.drei_punkte == -1) o.drei_punkte = Wettbewerb_Ist_Englische_Tabelle(wettbewerb);
    const bool zwei_punkte = o.drei_punkte == 0;

    if (o.ewig) {
        vorbereiten();
        if (!w) return -1;
        t->wettbewerb = wettbewerb;
        if (Netzwerk_Ist_Client()) return Spiele_Internet_Client_Tabelle_Berechnen(wettbewerb, t, o);
        return ewige_tabelle(wettbewerb, o.flags, zwei_punkte, t);
    }

    int spielplan = -1;
    const Spielplan_Sicht plan = spielplan_von(wettbewerb, &spielplan);
    if (!plan.saetze && !Netzwerk_Ist_Client()) {
        vorbereiten();
        return -1;
    }

    if (o.erste_runde < 0) o.erste_runde = 0;
    if (o.letzte_runde < 0 || o.letzte_runde >= OFFENE_RUNDE) o.letzte_runde = ALLE_RUNDEN;
    const Cache_Schluessel schluessel_eintrag = cache_schluessel(spielplan, o);
    if (const Cache_Eintrag* treffer = cache_suchen(schluessel_eintrag)) {
        if (gelesen) *gelesen = &treffer->tabelle;
        else *t = treffer->tabelle;
        return treffer->ergebnis;
    }
    vorbereiten();
    t->wettbewerb = wettbewerb;
    if (Netzwerk_Ist_Client()) {
        const int ergebnis = Spiele_Internet_Client_Tabelle_Berechnen(wettbewerb, t, o);
        cache_speichern(schluessel_eintrag, t, ergebnis);
        return ergebnis;
    }

    const int n = std::clamp(t->anzahl, 0, WETTBEWERB_MAX_TEAMS);
    t->flags = o.flags;
    const int team_slot = slot_von(t, n, o.team);
    Zaehlung z;
    spiele_zaehlen(plan, o, w && w->best_of > 1, n, t, z);
    const int ergebnis = ordnen(t, n, z, o.flags, zwei_punkte, team_slot);
    cache_speichern(schluessel_eintrag, t, ergebnis);
    return ergebnis;
}

} // namespace

int Spiele_Tabelle_Berechnen(int wettbewerb, Wettbewerb_Tabelle* t, const Tabelle_Optionen& optionen)
{
    return berechnen(wettbewerb, t, optionen, [] {}, nullptr);
}

int Spiele_Tabelle_Lesen(int wettbewerb, Wettbewerb_Tabelle* t, const Tabelle_Optionen& optionen,
                         void (*vorbereiten)(Wettbewerb_Tabelle*, const void*), const void* daten,
                         const Wettbewerb_Tabelle** gelesen)
{
    return berechnen(wettbewerb, t, optionen, [&] { vorbereiten(t, daten); }, gelesen);
}

int Spiele_Tabelle_Zaehle_Ergebnisse(const Wettbewerb_Tabelle* t, int slot, int ergebnis, int erste_runde,
                                     int letzte_runde, int ort)
{
    if (!t || slot < 0 || slot >= TABELLE_RUNDEN_PLAETZE) return 0;
    if (erste_runde == -1) {
        erste_runde = 0;
        const Wettbewerb_Info* info = Wettbewerb_Get_Info(t->wettbewerb);
        letzte_runde = info ? info->spieltag : -1;
    }
    int anzahl = 0;
    for (int r = std::max(erste_runde, 0); r <= letzte_runde; ++r) {
        const int stelle = r * TABELLE_RUNDEN_PLAETZE + slot;
        if (stelle >= TABELLE_RUNDEN_EINTRAEGE) break;
        if (t->ergebnis[stelle] != ergebnis) continue;
        if ((ort == 1 && t->heim[stelle] != 1) || (ort == 2 && t->heim[stelle] != 0)) continue;
        ++anzahl;
    }
    return anzahl;
}
