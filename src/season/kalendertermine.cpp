// Spreading a competition's match dates over the weeks of the season. A competition
// owns one calendar slot (a bit of the match-day bitmaps); its dates are gathered as a
// list of offered season days, first the days its family already plays on, then a
// second weekday, then free days on its own weekday, and finally other weekdays for the
// share the competition may play away from its weekday. The list is cut so that later
// rounds keep room, shuffled where the choice is free, and the first n of it are set.
#include "season/kalender.h"

#include "platform/msg.h"
#include "platform/sortmisch.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

namespace {

constexpr int TAGE = KALENDER_SAISONTAGE;

bool tag_ok(int tag) { return tag >= 0 && tag < TAGE; }

// Whether any competition plays on the season day.
bool belegt(const Kalender_Daten& k, int tag)
{
    if (!tag_ok(tag)) return false;
    for (int w = 0; w < KALENDER_SLOT_WORTE; ++w)
        if (k.spieltage[w][tag] != 0) return true;
    return false;
}

// A family's second weekday: four days on from its own, three when that would fall on
// the day before it.
int zweiter_wochentag(int f) { return f == 4 ? f + 3 : f + 4; }

int woche_von(int tag, int f) { return tag >= f ? (tag - f) / 7 : -1; }

bool enthalten(const int* liste, int anzahl, int tag)
{
    return std::find(liste, liste + anzahl, tag) != liste + anzahl;
}

// One placement: the options as it reads them, the weekday as a season-day offset and
// the list of offered days its steps build.
struct Platzierung {
    Kalender_Daten& k;
    Termin_Optionen o;
    int n;
    int f;
    int liste[KALENDER_ANGEBOTE] = {};
    int anzahl = 0;

    // With return legs two weeks later, the return leg's week must be outside the break too.
    bool erlaubt(int w) const
    {
        const auto frei = [&](int x) { return x < o.pause_von || x > o.pause_bis; };
        return frei(w) && (!o.zwei_wochen || frei(w + 2));
    }
    int anbieten(int tag, int b) { return Kalender_Termin_Pruefen(liste, &anzahl, tag, b, o.zwei_wochen); }
    // Room for the later rounds: only a share of m days found is kept.
    int kuerzen(int m) const
    {
        int kk = static_cast<int>(static_cast<float>(m) * static_cast<float>(n) / static_cast<float>(n + o.spaeter));
        if (kk != 0 && kk == m && o.spaeter > 0) --kk;
        if (o.zwei_wochen && (kk - m) % 2 != 0) --kk;
        return std::max(kk, 0);
    }
};

// The first week: after the previous slot's last date, and not before today.
int erste_woche_von(const Kalender_Daten& k, const Termin_Optionen& o, int f)
{
    int erste = o.erste_woche;
    if (o.vorher_slot >= 0 && o.vorher_slot < KALENDER_SLOTS)
        for (int d = TAGE - 1; d >= 0; --d)
            if (Kalender_Slot_Am_Tag(d, o.vorher_slot)) {
                erste = std::max(erste, woche_von(d, f) + 1);
                break;
            }
    return std::max(erste, (k.datum.tag_nummer - k.saisonstart + 6) / 7);
}

// A: the days the family plays on already.
void familientage(Platzierung& p)
{
    if (p.o.besitzer == -1) return;
    for (int w = p.o.erste_woche; w < p.o.letzte_woche; ++w)
        if (p.erlaubt(w) && p.anbieten(p.f + 7 * w, p.o.besitzer) == 2) w += 3;
}

// B: the family's second weekday, while the own weekday keeps its share; na days came
// from the family's days.
void zweiter_wochentag_anbieten(Platzierung& p, int na)
{
    if (na <= 0 || na >= p.n) return;
    const int g = zweiter_wochentag(p.f) % 7;
    int b = 0;
    for (int w = p.o.erste_woche; w < p.o.letzte_woche; ++w) {
        if (!p.erlaubt(w)) continue;
        const int r = p.anbieten(g + 7 * w, p.o.besitzer);
        b += r;
        if (r == 2) w += 3;
        if ((b > 0 && p.anzahl >= p.n) || na * 100 / (na + b) < p.o.quote) break;
    }
    if (na * 100 / (na + b) <= p.o.quote + 5) p.o.quote = 100;
}

// C: free days on the weekday.
void freie_tage(Platzierung& p)
{
    if (p.anzahl >= p.n) return;
    for (int w = p.o.erste_woche; w < p.o.letzte_woche; ++w) {
        const int tag = p.f + 7 * w;
        if (p.erlaubt(w) && !belegt(p.k, tag) && p.anbieten(tag, -1) == 2) w += 3;
    }
}

// Whether day d of round r of the other weekdays may be offered.
bool anderer_tag_frei(const Platzierung& p, int r, int w, int d)
{
    const int besitzer = p.o.besitzer;
    if (!p.erlaubt(w) || d <= 0 || d >= TAGE) return false;
    if (Kalender_Get_Tag_Besitzer(d) != besitzer && belegt(p.k, d)) return false;
    const int vor = Kalender_Get_Tag_Besitzer(d - 1), nach = Kalender_Get_Tag_Besitzer(d + 1);
    if ((r == 1 || r == 2) && (vor != 0 || nach != 0)) return false;
    if (r >= 1 && r <= 5 && (vor == besitzer || nach == besitzer)) return false;
    if (p.anzahl >= KALENDER_ANGEBOTE) return false;
    if (p.o.zwei_wochen && (d + 14 >= TAGE || Kalender_Im_Intervall(p.liste, p.anzahl, d) ||
                            Kalender_Im_Intervall(p.liste, p.anzahl, d + 14) || belegt(p.k, d + 14) ||
                            p.anzahl >= KALENDER_ANGEBOTE - 1))
        return false;
    return !enthalten(p.liste, p.anzahl, d) && !(p.o.zwei_wochen && enthalten(p.liste, p.anzahl, d + 14));
}

// The new days stay in date order behind the first nd; a return leg follows its first leg.
void einreihen(Platzierung& p, int nd, int d)
{
    const int breite = p.o.zwei_wochen ? 2 : 1;
    int pos = nd;
    while (pos < p.anzahl && p.liste[pos] <= d) pos += breite;
    pos = std::min(pos, p.anzahl);
    std::memmove(p.liste + pos + breite, p.liste + pos, sizeof(int) * static_cast<size_t>(p.anzahl - pos));
    p.liste[pos] = d;
    if (p.o.zwei_wochen) p.liste[pos + 1] = d + 14;
    p.anzahl += breite;
}

// D: other weekdays, round by round, the earlier rounds keeping off the family's
// neighbouring days, until the days suffice. The list's length before the last round's
// days (nd) and the number of rounds.
void andere_wochentage(Platzierung& p, int* nd_aus, int* runden_aus)
{
    static constexpr int VERSATZ[9] = {0, 2, 4, 0, 2, 4, 6, 8, 10};
    const int s = zweiter_wochentag(p.f);
    const int n = p.n;
    int nd = p.anzahl;
    int minimum = std::min(p.anzahl, n);
    int runden = 0;
    for (int r = 0; r < 9 && minimum * p.o.quote / 100 < n; ++r) {
        const int wt = (s + VERSATZ[r]) % 7;
        for (int w = p.o.erste_woche; w < p.o.letzte_woche; ++w) {
            const int d = 7 * w + wt;
            if (anderer_tag_frei(p, r, w, d)) einreihen(p, nd, d);
        }
        ++runden;
        int q;
        if (nd == 0 || p.anzahl <= nd + 1) {
            if (nd == 0) {
                const int vorher = p.anzahl;
                p.anzahl = p.kuerzen(p.anzahl);
                if (p.anzahl != vorher) nd = p.anzahl;
            }
            q = p.anzahl;
        } else {
            const int spaetester = *std::max_element(p.liste, p.liste + nd);
            q = nd;
            for (int i = nd; i < p.anzahl; ++i) q += p.liste[i] < spaetester;
        }
        if (p.o.zwei_wochen && q % 2 != 0) --q;
        if (n <= minimum * p.o.quote / 100 + q - nd) break;
        minimum = p.anzahl;
        nd = p.anzahl;
    }
    *nd_aus = nd;
    *runden_aus = runden;
}

// Order: which of the days survive the cut to n is left to the random table.
void mischen(Platzierung& p, int na, int nd, int runden)
{
    const int n = p.n;
    const auto gerade = [&](int e) { return p.o.zwei_wochen && e % 2 != 0 ? e + 1 : e; };
    const auto teil_mischen = [&](int von, int bis) {
        bis = std::min(bis, p.anzahl);
        if (bis - von < 2) return;
        if (p.o.zwei_wochen)
            SortMisch_Mische_Paare(p.liste + von, bis - von);
        else
            SortMisch_Mische_Int(p.liste + von, bis - von);
    };
    if (nd != 0 && p.anzahl - nd > 1) {
        const int spaetester = *std::max_element(p.liste, p.liste + nd);
        int e = nd;
        while (e < p.anzahl && p.liste[e] <= spaetester) ++e;
        e = gerade(e);
        teil_mischen(nd, e);
        teil_mischen(e, gerade(std::min(n, p.anzahl)));
    }
    if (p.o.nicht_mischen) return;
    if (nd < n) {
        teil_mischen(na, nd);
        if (runden == 0) teil_mischen(nd, p.anzahl);
    } else {
        const int grenze = gerade(nd * n / (p.o.spaeter + n));
        if (n <= grenze + p.anzahl - nd && grenze != na) teil_mischen(na, grenze);
    }
}

// The weekday share: some of the first days give way to days on other weekdays.
void wochentag_anteil(Platzierung& p, int nd)
{
    if (p.anzahl <= p.n || nd == 0 || p.o.quote >= 100) return;
    const int grenze = (100 - p.o.quote) * p.n / 100;
    const int breite = p.o.zwei_wochen ? 2 : 1;
    for (int i = 0; i < grenze && nd + i + breite - 1 < p.anzahl; i += breite)
        if (p.o.spaeter == 0 || p.liste[nd + i] <= p.liste[nd - 1])
            for (int h = 0; h < breite; ++h) std::swap(p.liste[i + h], p.liste[nd + i + h]);
}

} // namespace

int Kalender_Im_Intervall(const int* liste, int anzahl, int tag)
{
    if (!liste) return 0;
    for (int i = 0; i + 1 < anzahl; i += 2)
        if (tag >= liste[i] && tag <= liste[i + 1]) return 1;
    return 0;
}

int Kalender_Termin_Pruefen(int* liste, int* anzahl, int tag, int besitzer, int zwei_wochen)
{
    const Kalender_Daten* k = Kalender_Get_Daten();
    if (!k || !liste || !anzahl || *anzahl < 0) return 0;
    if (besitzer != -1 && besitzer != Kalender_Get_Tag_Besitzer(tag)) return 0;
    // A day past the season has no place in the bitmaps.
    if (tag <= 0 || tag >= TAGE || *anzahl > KALENDER_ANGEBOTE - 2) return 0;
    if (zwei_wochen) {
        const int rueck = tag + 14;
        if (rueck >= TAGE) return 0;
        if (Kalender_Im_Intervall(liste, *anzahl, tag)) return 0;
        if (Kalender_Get_Tag_Besitzer(rueck) != besitzer && belegt(*k, rueck)) return 0;
        if (Kalender_Im_Intervall(liste, *anzahl, rueck)) return 0;
        liste[(*anzahl)++] = tag;
        liste[(*anzahl)++] = rueck;
        return 2;
    }
    liste[(*anzahl)++] = tag;
    return 1;
}

int Kalender_Termine_Streuen(int n, int slot, int angebote, int* liste, int besitzer)
{
    Kalender_Daten* k = Kalender_Get_Daten();
    if (n <= 0) return 1;
    if (!k || !liste || angebote <= 0 || slot < 0 || slot >= KALENDER_SLOTS) return 0;
    // The walk moves on in tenths of a list position; every offered day is tried once,
    // whether the calendar takes it or not, so the walk ends after one pass at most.
    const int schritt = std::max(1, (angebote * 10 / n) / 2);
    int offen = 0;
    for (int i = 0; i < angebote; ++i) offen += liste[i] != -1;
    std::vector<std::pair<int, int32_t>> gesetzt; // season day, its owner before
    int p = 0, rest = 0, leer = 0;
    while (static_cast<int>(gesetzt.size()) < n && offen > 0) {
        rest += schritt;
        p += rest / 10;
        rest %= 10;
        p %= angebote;
        if (liste[p] == -1) {
            // A walk that keeps landing on taken entries goes on to the next open one.
            if (++leer <= 2 * angebote) continue;
            while (liste[p] == -1) p = (p + 1) % angebote;
        }
        leer = 0;
        const int tag = liste[p];
        liste[p] = -1;
        --offen;
        ++p;
        const int saisontag = tag > TAGE - 1 ? tag - k->saisonstart : tag;
        const int32_t vorher = tag_ok(saisontag) ? k->tag_besitzer[saisontag] : -1;
        if (Kalender_Setze_Spieltag(tag, slot, besitzer))
            gesetzt.emplace_back(saisontag, vorher);
        else
            Msg_Debug("Kalender_Termine_Streuen: Tag %d fuer Slot %d abgelehnt\n", tag, slot);
    }
    if (static_cast<int>(gesetzt.size()) >= n) return 1;
    Msg_Debug("Kalender_Termine_Streuen: nur %d von %d Terminen fuer Slot %d, Platzierung abgebrochen\n",
              static_cast<int>(gesetzt.size()), n, slot);
    // The slot leaves no half-placed dates behind.
    const uint32_t maske = ~(1u << (slot % 32));
    for (auto it = gesetzt.rbegin(); it != gesetzt.rend(); ++it) {
        int32_t& wort = k->spieltage[slot / 32][it->first];
        wort = static_cast<int32_t>(static_cast<uint32_t>(wort) & maske);
        k->tag_besitzer[it->first] = it->second;
    }
    return 0;
}

int Kalender_Termine_Verteilen(int n, const Termin_Optionen& optionen)
{
    Kalender_Daten* k = Kalender_Get_Daten();
    if (!k) return -1;
    Termin_Optionen o = optionen;
    if (o.wochentag == -1) o.wochentag = 0;
    const int f = ((o.wochentag - k->saisonstart_wochentag) % 7 + 7) % 7;
    const bool neu = o.slot == -1;
    const int slot = neu ? k->slot_zaehler : o.slot;
    if (slot < 0 || slot >= KALENDER_SLOTS) {
        Msg_Debug("Kalender_Termine_Verteilen: kein Kalender-Slot frei (%d)\n", slot);
        return -1;
    }
    // A competition without dates still keeps a slot of its own, so that no two
    // competitions answer to the same slot.
    if (n <= 0) return neu ? Kalender_Neue_Id() : slot;
    o.spaeter = std::max(o.spaeter, 0);
    if (o.letzte_woche < 1 || o.letzte_woche > 52) o.letzte_woche = 52;
    o.erste_woche = erste_woche_von(*k, o, f);

    Platzierung p{*k, o, n, f};
    familientage(p);
    const int na = p.anzahl;
    zweiter_wochentag_anbieten(p, na);
    freie_tage(p);
    p.anzahl = p.kuerzen(p.anzahl);
    int nd = 0, runden = 0;
    andere_wochentage(p, &nd, &runden);
    mischen(p, na, nd, runden);
    wochentag_anteil(p, nd);

    p.anzahl = std::min(p.anzahl, n);
    if (p.anzahl < n || p.anzahl == 0) return -1;
    Msg_Debug("Sptge:%d Art:%d Super_Art:%d Mgl:%d\n", n, slot, o.besitzer, p.anzahl);
    if (!Kalender_Termine_Streuen(n, slot, p.anzahl, p.liste, o.besitzer)) return -1;
    if (neu) Kalender_Neue_Id();
    return slot;
}
