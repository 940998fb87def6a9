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

int Kalender_Termine_Verteilen(int n, int vorher_slot, int spaeter, int wochentag, int quote, int erste_woche,
                               int letzte_woche, int besitzer, int pause_von, int pause_bis, int slot,
                               int nicht_mischen, int zwei_wochen)
{
    Kalender_Daten* k = Kalender_Get_Daten();
    if (!k) return -1;
    if (wochentag == -1) wochentag = 0;
    const int f = ((wochentag - k->saisonstart_wochentag) % 7 + 7) % 7;
    const bool neu = slot == -1;
    if (neu) slot = k->slot_zaehler;
    if (slot < 0 || slot >= KALENDER_SLOTS) {
        Msg_Debug("Kalender_Termine_Verteilen: kein Kalender-Slot frei (%d)\n", slot);
        return -1;
    }
    // A competition without dates still keeps a slot of its own, so that no two
    // competitions answer to the same slot.
    if (n <= 0) return neu ? Kalender_Neue_Id() : slot;
    spaeter = std::max(spaeter, 0);

    if (letzte_woche < 1 || letzte_woche > 52) letzte_woche = 52;
    if (vorher_slot >= 0 && vorher_slot < KALENDER_SLOTS)
        for (int d = TAGE - 1; d >= 0; --d)
            if (Kalender_Slot_Am_Tag(d, vorher_slot)) {
                erste_woche = std::max(erste_woche, woche_von(d, f) + 1);
                break;
            }
    erste_woche = std::max(erste_woche, (k->datum.tag_nummer - k->saisonstart + 6) / 7);
    // With return legs two weeks later, the return leg's week must be outside the break too.
    const auto erlaubt = [&](int w) {
        const auto frei = [&](int x) { return x < pause_von || x > pause_bis; };
        return frei(w) && (!zwei_wochen || frei(w + 2));
    };

    int liste[KALENDER_ANGEBOTE];
    int anzahl = 0;
    const auto anbieten = [&](int tag, int b) { return Kalender_Termin_Pruefen(liste, &anzahl, tag, b, zwei_wochen); };

    // A: the days the family plays on already.
    if (besitzer != -1)
        for (int w = erste_woche; w < letzte_woche; ++w)
            if (erlaubt(w) && anbieten(f + 7 * w, besitzer) == 2) w += 3;
    const int na = anzahl;

    // B: the family's second weekday, while the own weekday keeps its share.
    if (na > 0 && na < n) {
        const int g = zweiter_wochentag(f) % 7;
        int b = 0;
        for (int w = erste_woche; w < letzte_woche; ++w) {
            if (!erlaubt(w)) continue;
            const int r = anbieten(g + 7 * w, besitzer);
            b += r;
            if (r == 2) w += 3;
            if ((b > 0 && anzahl >= n) || na * 100 / (na + b) < quote) break;
        }
        if (na * 100 / (na + b) <= quote + 5) quote = 100;
    }

    // C: free days on the weekday.
    if (anzahl < n)
        for (int w = erste_woche; w < letzte_woche; ++w) {
            const int tag = f + 7 * w;
            if (erlaubt(w) && !belegt(*k, tag) && anbieten(tag, -1) == 2) w += 3;
        }

    // Room for the later rounds: only a share of the days found is kept.
    const auto kuerzen = [&](int m) {
        int kk = static_cast<int>(static_cast<float>(m) * static_cast<float>(n) / static_cast<float>(n + spaeter));
        if (kk != 0 && kk == m && spaeter > 0) --kk;
        if (zwei_wochen && (kk - m) % 2 != 0) --kk;
        return std::max(kk, 0);
    };
    anzahl = kuerzen(anzahl);

    // D: other weekdays, round by round, the earlier rounds keeping off the family's
    // neighbouring days.
    static constexpr int VERSATZ[9] = {0, 2, 4, 0, 2, 4, 6, 8, 10};
    const int s = zweiter_wochentag(f);
    int nd = anzahl;
    int minimum = std::min(anzahl, n);
    int runden = 0;
    for (int r = 0; r < 9 && minimum * quote / 100 < n; ++r) {
        const int wt = (s + VERSATZ[r]) % 7;
        for (int w = erste_woche; w < letzte_woche; ++w) {
            const int d = 7 * w + wt;
            if (!erlaubt(w) || d <= 0 || d >= TAGE) continue;
            if (Kalender_Get_Tag_Besitzer(d) != besitzer && belegt(*k, d)) continue;
            const int vor = Kalender_Get_Tag_Besitzer(d - 1), nach = Kalender_Get_Tag_Besitzer(d + 1);
            if ((r == 1 || r == 2) && (vor != 0 || nach != 0)) continue;
            if (r >= 1 && r <= 5 && (vor == besitzer || nach == besitzer)) continue;
            if (anzahl >= KALENDER_ANGEBOTE) continue;
            if (zwei_wochen && (d + 14 >= TAGE || Kalender_Im_Intervall(liste, anzahl, d) ||
                                Kalender_Im_Intervall(liste, anzahl, d + 14) || belegt(*k, d + 14) ||
                                anzahl >= KALENDER_ANGEBOTE - 1))
                continue;
            if (enthalten(liste, anzahl, d) || (zwei_wochen && enthalten(liste, anzahl, d + 14))) continue;
            // The new days stay in date order behind the earlier ones; a return leg
            // follows its first leg.
            const int breite = zwei_wochen ? 2 : 1;
            int pos = nd;
            while (pos < anzahl && liste[pos] <= d) pos += breite;
            pos = std::min(pos, anzahl);
            std::memmove(liste + pos + breite, liste + pos, sizeof(int) * static_cast<size_t>(anzahl - pos));
            liste[pos] = d;
            if (zwei_wochen) liste[pos + 1] = d + 14;
            anzahl += breite;
        }
        ++runden;
        int q;
        if (nd == 0 || anzahl <= nd + 1) {
            if (nd == 0) {
                const int vorher = anzahl;
                anzahl = kuerzen(anzahl);
                if (anzahl != vorher) nd = anzahl;
            }
            q = anzahl;
        } else {
            const int spaetester = *std::max_element(liste, liste + nd);
            q = nd;
            for (int i = nd; i < anzahl; ++i) q += liste[i] < spaetester;
        }
        if (zwei_wochen && q % 2 != 0) --q;
        if (n <= minimum * quote / 100 + q - nd) break;
        minimum = anzahl;
        nd = anzahl;
    }

    // Order: which of the days survive the cut to n is left to the random table.
    const auto gerade = [&](int e) { return zwei_wochen && e % 2 != 0 ? e + 1 : e; };
    const auto mischen = [&](int von, int bis) {
        bis = std::min(bis, anzahl);
        if (bis - von < 2) return;
        if (zwei_wochen)
            SortMisch_Mische_Paare(liste + von, bis - von);
        else
            SortMisch_Mische_Int(liste + von, bis - von);
    };
    if (nd != 0 && anzahl - nd > 1) {
        const int spaetester = *std::max_element(liste, liste + nd);
        int e = nd;
        while (e < anzahl && liste[e] <= spaetester) ++e;
        e = gerade(e);
        mischen(nd, e);
        mischen(e, gerade(std::min(n, anzahl)));
    }
    if (!nicht_mischen) {
        if (nd < n) {
            mischen(na, nd);
            if (runden == 0) mischen(nd, anzahl);
        } else {
            const int grenze = gerade(nd * n / (spaeter + n));
            if (n <= grenze + anzahl - nd && grenze != na) mischen(na, grenze);
        }
    }

    // The weekday share: some of the first days give way to days on other weekdays.
    if (anzahl > n && nd != 0 && quote < 100) {
        const int grenze = (100 - quote) * n / 100;
        const int breite = zwei_wochen ? 2 : 1;
        for (int i = 0; i < grenze && nd + i + breite - 1 < anzahl; i += breite)
            if (spaeter == 0 || liste[nd + i] <= liste[nd - 1])
                for (int h = 0; h < breite; ++h) std::swap(liste[i + h], liste[nd + i + h]);
    }

    anzahl = std::min(anzahl, n);
    if (anzahl < n || anzahl == 0) return -1;
    Msg_Debug("Sptge:%d Art:%d Super_Art:%d Mgl:%d\n", n, slot, besitzer, anzahl);
    if (!Kalender_Termine_Streuen(n, slot, anzahl, liste, besitzer)) return -1;
    if (neu) Kalender_Neue_Id();
    return slot;
}
