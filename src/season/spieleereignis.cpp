// Match events and the players' counters per competition family.
#include "club/spieler.h"
#include "season/spiele_test.h"
#include "club/team.h"
#include "club/teamspieler.h"
#include "platform/netzmodus.h"
#include "os/os_text.h"
#include "platform/sortmisch.h"
#include "season/spieleintern.h"
#include "season/wettbewerb.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

Spiele_Wettbewerb_Ereignis_Fn ereignis_hook = nullptr;

bool spieler_gueltig(int spieler) { return spieler >= 0 && spieler < Spieler_Anzahl; }

// Grows the event array by a fifth; false when it may not or cannot.
bool ereignisse_wachsen()
{
    Msg_Debug("Ereignis-Array von %d ist zu klein!\n", Spiele.ereignis_kapazitaet);
    int64_t neu = static_cast<int64_t>(Spiele.ereignis_kapazitaet) * 120 / 100;
    if (neu < static_cast<int64_t>(Spiele.ereignis_benutzt) + SPIELE_EREIGNISSE_PRO_SPIEL + 1)
        neu = static_cast<int64_t>(Spiele.ereignis_benutzt) + SPIELE_EREIGNISSE_PRO_SPIEL + 1;
    if (neu > SPIELE_MAX_EREIGNISSE) {
        Msg_Debug("Ereignis-Array: mehr als %d Ereignisse werden nicht gehalten", SPIELE_MAX_EREIGNISSE);
        return false;
    }
    // The array grows in place (a season takes it to megabytes: a copy into a new block
    // touched every page again), and only the new part is cleared.
    auto* n = static_cast<Spiel_Ereignis*>(
        W32_Memory_H_Neue_Groesse(Spiele.ereignisse, static_cast<size_t>(neu) * sizeof(Spiel_Ereignis)));
    if (!n) {
        Msg_To_Manager(0, -1, "Kann %d Bytes nicht bekommen.(%d Elemente)", static_cast<int>(neu * 9),
                       static_cast<int>(neu));
        Util_End_Program("Speicher für Ereigniserweiterung nicht vorhanden\n"_cp);
        return false;
    }
    const size_t alt = static_cast<size_t>(Spiele.ereignis_kapazitaet);
    std::memset(n + alt, 0, (static_cast<size_t>(neu) - alt) * sizeof(Spiel_Ereignis));
    Spiele.ereignisse = n;
    Spiele.ereignis_kapazitaet = static_cast<int32_t>(neu);
    return true;
}

Wettbewerb_Ereignis* eintrag_in_familie(int familie, int spieler)
{
    const int32_t k = Spiele_Zaehler_Schluessel(familie, spieler);
    if (k < 0) return nullptr;
    const int i = Spiele.zaehler.suchen(k);
    return i < 0 ? nullptr : &Spiele.zaehler.daten[i];
}

Wettbewerb_Ereignis* eintrag(int wettbewerb, int spieler) { return eintrag_in_familie(Spiele_Familie(wettbewerb), spieler); }

int zaehler_lesen(int wettbewerb, int spieler, int zaehler)
{
    if (ereignis_hook) return ereignis_hook(wettbewerb, zaehler, spieler);
    const Wettbewerb_Ereignis* e = eintrag(wettbewerb, spieler);
    return e ? e->zaehler[zaehler - 1] : 0;
}

// The ban of a red card: two to six matches, for a human manager's club two to
// eight less one to three. The middle draw takes its turn without changing anything.
int rot_sperre(int team)
{
    const int n = SortMisch_Zufall(2, 6);
    if (!Team_Hat_Manager(team)) return n;
    Rnd(0, 100);
    const int abzug = SortMisch_Zufall(1, 3);
    return std::clamp(n - abzug, 2, 8);
}

void karten(const Spiele_Datensatz* d, uint32_t art, int spieler)
{
    const int w = d->wettbewerb;
    const int team = (art & SPIEL_EREIGNIS_HEIM) ? d->heim : d->gast;
    switch (art & SPIEL_EREIGNIS_KARTEN) {
    case SPIEL_EREIGNIS_GELB: {
        const int y = (zaehler_lesen(w, spieler, SPIELE_ZAEHLER_GELB) & ~SPIELE_GELB_IM_LETZTEN_SPIEL) + 1;
        Spiele_Set_Wettbewerb_Ereignis(w, spieler, SPIELE_ZAEHLER_SPERRE,
                                       Wettbewerb_Ist_Gelbsperre(w, y) ? (SPIELE_SPERRE_GELB | 1) : 0);
        Spiele_Set_Wettbewerb_Ereignis(w, spieler, SPIELE_ZAEHLER_GELB, (y | SPIELE_GELB_IM_LETZTEN_SPIEL) & 0xff);
        break;
    }
    case SPIEL_EREIGNIS_GELBROT:
        Spieler_Wert(SP_STATUS, spieler, SP_STATUS_STARTELF, CLR_FLAG);
        Spieler_Wert(SP_STATUS, spieler, SPIELE_MARKE_GELBROT, OR_FLAG);
        Spiele_Set_Wettbewerb_Ereignis(w, spieler, SPIELE_ZAEHLER_SPERRE, SPIELE_SPERRE_GELBROT | 1);
        Spiele_Set_Wettbewerb_Ereignis(w, spieler, SPIELE_ZAEHLER_GELBROT, -1);
        break;
    case SPIEL_EREIGNIS_ROT: {
        const int n = rot_sperre(team);
        Spieler_Wert(SP_STATUS, spieler, SP_STATUS_STARTELF, CLR_FLAG);
        Spieler_Wert(SP_STATUS, spieler, SPIELE_MARKE_ROT, OR_FLAG);
        Spiele_Set_Wettbewerb_Ereignis(w, spieler, SPIELE_ZAEHLER_SPERRE, n | SPIELE_SPERRE_ROT);
        Spiele_Set_Wettbewerb_Ereignis(w, spieler, SPIELE_ZAEHLER_ROT, -1);
        break;
    }
    default:
        break;
    }
}

void ereignis_fuellen(Spiel_Ereignis* ziel, int slot)
{
    if (!ziel) return;
    if (Netzwerk_Ist_Client() && Spiele.ereignisse[slot].art == 0) Spiele_Internet_Client_Get_Spielereignisse(&Spiele.ereignisse[slot], slot);
    *ziel = Spiele.ereignisse[slot];
}

} // namespace

int32_t Spiele_Zaehler_Schluessel(int familie, int spieler)
{
    if (familie < 0 || familie > SPIELE_MAX_FAMILIE || spieler < 0 || spieler >= SPIELE_ZAEHLER_SPIELER - 1) return -1;
    return familie * SPIELE_ZAEHLER_SPIELER + spieler + 1;
}

// ---------------------------------------------------------------- events

void Spiele_Ereignis_Speicher_Anlegen(int handle)
{
    if (!Spiele_Bereit()) return;
    Spiele_Datensatz* d = Spiele_Datensatz_Von(handle);
    if (!d || d->erstes_ereignis != 0) return;
    if (Spiele.ereignis_benutzt + SPIELE_EREIGNISSE_PRO_SPIEL >= Spiele.ereignis_kapazitaet && !ereignisse_wachsen())
        return;
    d->erstes_ereignis = Spiele.ereignis_benutzt;
    d->ereignisse = 0;
    Spiele.ereignis_benutzt += SPIELE_EREIGNISSE_PRO_SPIEL;
}

void Spiele_Ereignis_Eintragen(int handle, uint32_t art, int minute, int spieler, int spieler_2)
{
    if (!Spiele_Bereit()) return;
    Spiele_Datensatz* d = Spiele_Datensatz_Von(handle);
    if (!d) return;
    if (d->erstes_ereignis == 0) {
        Msg_Debug("%s", "Ereignis Speicher für dieses Spiel nicht vorbereitet\n"_cp);
        return;
    }
    // The score counts every goal, also past the last event slot.
    if (art & SPIEL_EREIGNIS_TOR) {
        if (art & SPIEL_EREIGNIS_HEIM) ++d->heimtore;
        else ++d->gasttore;
    }
    if (d->ereignisse >= SPIELE_EREIGNISSE_PRO_SPIEL) {
        Msg_Debug("%s", "Ereignis-Array Überlauf"_cp);
        return;
    }
    Spiele_Ereignisse_Geschrieben(d->erstes_ereignis + d->ereignisse);
    Spiel_Ereignis& e = Spiele.ereignisse[d->erstes_ereignis + d->ereignisse];
    e.minute = static_cast<uint8_t>(minute == -1 ? d->minute : minute);
    e.art = art;
    e.spieler = static_cast<int16_t>(spieler);
    e.spieler_2 = static_cast<int16_t>(spieler_2);
    karten(d, art, spieler);
    ++d->ereignisse;
}

int Spiele_Erstes_Ereignis(int handle, Spiel_Ereignis* ereignis)
{
    Spiele.cursor = -1;
    Spiele.cursor_rest = 0;
    if (!Spiele_Bereit()) return 0;
    const Spiele_Datensatz* d = Spiele_Datensatz_Von(handle);
    if (!d || d->erstes_ereignis == 0 || d->ereignisse == 0) return 0;
    Spiele.cursor = d->erstes_ereignis;
    Spiele.cursor_rest = d->ereignisse - 1;
    ereignis_fuellen(ereignis, Spiele.cursor);
    return 1;
}

int Spiele_Naechstes_Ereignis(Spiel_Ereignis* ereignis)
{
    if (!Spiele_Bereit() || Spiele.cursor < 0) return 0;
    if (Spiele.cursor_rest <= 0) {
        Spiele.cursor = -1;
        Spiele.cursor_rest = 0;
        return 0;
    }
    ++Spiele.cursor;
    --Spiele.cursor_rest;
    ereignis_fuellen(ereignis, Spiele.cursor);
    return 1;
}

void Spiele_Ereignis_Lesen(int* werte)
{
    if (!werte || !Spiele_Bereit() || Spiele.cursor < 0) return;
    Spiel_Ereignis e{};
    ereignis_fuellen(&e, Spiele.cursor);
    werte[0] = e.spieler;
    werte[1] = e.spieler_2;
    werte[2] = static_cast<int>(e.art);
    werte[3] = e.minute;
}

namespace {

// The map of the last packing, kept for the next: its words below Spiele.karte_gueltig
// still tell the truth.
std::vector<uint64_t> karte_bits, karte_null;

// The slots below `grenze` that hold an event (art != 0), a bit each, while every match's
// events are packed: the search for the last event before a block then goes a word at
// a time instead of a slot at a time. Slots from `grenze` on are always read from the
// array, so any layout of the store is searched exactly as slot by slot.
//
// The map outlives the packing: the slots below the last day's packed matches do not
// change until the next packing, so only the words from the first slot written since
// (the new day's blocks, as a rule) are built again; the words below are the kept ones.
//
// The stale copies a moved block leaves behind are cleared late: the next block moved
// down lands on most of them, and clearing each gap at once cleared the same slots again
// for every later block of the day. `offen` is the one range still to be cleared; a
// block written over part of it takes that part out, a block to be read from it has it
// cleared first, and the rest is cleared when the packing ends. Every slot therefore
// ends with the bytes clearing at once gave it.
//
// Most of what is cleared are the gaps between the blocks, whose bytes are zero already:
// `null` keeps, a bit per word of 64 slots, which words were all zero bytes when the map
// was built, and a clear leaves such words alone. A block moved into a word takes its
// bit away, so a set bit always means the word's bytes are zero.
struct Belegung {
    int grenze = 0;
    std::vector<uint64_t> bits;
    std::vector<uint64_t> null;
    int offen_von = 0, offen_bis = 0;  // [von, bis), empty when von == bis

    explicit Belegung(int slots) : grenze(slots), bits(std::move(karte_bits)), null(std::move(karte_null))
    {
        const size_t woerter = static_cast<size_t>(slots + 63) / 64;
        // Only whole words below the kept bound: the word it cuts may have changed above it.
        const size_t behalten = std::min(static_cast<size_t>(std::max(Spiele.karte_gueltig, 0) / 64), woerter);
        bits.resize(woerter);
        null.resize((woerter + 63) / 64);
        for (size_t w = behalten; w < woerter; ++w) null[w >> 6] &= ~(uint64_t{1} << (w & 63));
        // A word at a time, without a branch per slot. Most of the slots lie in the emptied
        // gaps between the blocks, all bytes zero; such a run of 64 slots is told by its
        // bytes alone, the others slot by slot (an empty slot may keep other bytes than its
        // kind).
        const auto* roh = reinterpret_cast<const unsigned char*>(Spiele.ereignisse);
        for (size_t w = behalten; w < woerter; ++w) {
            const int von = w == 0 ? 1 : static_cast<int>(w * 64);
            const int bis = std::min(static_cast<int>(w * 64 + 64), grenze);
            if (alles_null(roh + static_cast<size_t>(von) * sizeof(Spiel_Ereignis),
                           static_cast<size_t>(bis - von) * sizeof(Spiel_Ereignis))) {
                bits[w] = 0;
                null[w >> 6] |= uint64_t{1} << (w & 63);
                continue;
            }
            uint64_t x = 0;
            for (int s = von; s < bis; ++s) x |= static_cast<uint64_t>(Spiele.ereignisse[s].art != 0) << (s & 63);
            bits[w] = x;
        }
    }
    static bool alles_null(const unsigned char* p, size_t n)
    {
        // Four words at a time into four sums: the loads do not wait on one another.
        uint64_t oder[4] = {};
        size_t i = 0;
        for (; i + 32 <= n; i += 32)
            for (size_t k = 0; k < 4; ++k) {
                uint64_t v;
                std::memcpy(&v, p + i + 8 * k, sizeof v);
                oder[k] |= v;
            }
        for (; i < n; ++i) oder[0] |= p[i];
        return (oder[0] | oder[1] | oder[2] | oder[3]) == 0;
    }
    void setzen(int s)
    {
        const uint64_t bit = uint64_t{1} << (s & 63);
        if (Spiele.ereignisse[s].art != 0) bits[static_cast<size_t>(s >> 6)] |= bit;
        else bits[static_cast<size_t>(s >> 6)] &= ~bit;
    }
    // The last slot in [1, f) that holds an event; 0 when none does.
    int letzte_vor(int f) const
    {
        int s = f - 1;
        for (; s >= grenze && s >= 1; --s)
            if (Spiele.ereignisse[s].art != 0) return s;
        if (s < 1) return 0;
        // The word of s up to s, then whole words downwards.
        size_t w = static_cast<size_t>(s >> 6);
        uint64_t x = bits[w] & (~uint64_t{0} >> (63 - (s & 63)));
        for (;;) {
            if (x) {
                const int t = static_cast<int>(w) * 64 + 63 - std::countl_zero(x);
                return t >= 1 ? t : 0;
            }
            if (w == 0) return 0;
            x = bits[--w];
        }
    }
    // The 64 bits of the slots [s, s + 64), those past the map zero.
    uint64_t bits_ab(int s) const
    {
        const size_t w = static_cast<size_t>(s >> 6);
        const int o = s & 63;
        uint64_t x = bits[w] >> o;
        if (o != 0 && w + 1 < bits.size()) x |= bits[w + 1] << (64 - o);
        return x;
    }
    // After a block of n events moved from f down to g and [g + n, f + n) was emptied.
    void verschoben(int g, int f, int n)
    {
        // The moved slots take the bits they had at their old place, up to 64 at a time,
        // from the low end up (the old place lies above the new); what lay at or past
        // `grenze` is read from the array.
        int k = 0;
        const int bis = std::min(n, grenze - f);
        while (k < bis && g + k < grenze) {
            const int m = std::min({bis - k, 64 - ((g + k) & 63), 64});
            const uint64_t maske = (m == 64 ? ~uint64_t{0} : (uint64_t{1} << m) - 1) << ((g + k) & 63);
            uint64_t& ziel = bits[static_cast<size_t>((g + k) >> 6)];
            ziel = (ziel & ~maske) | ((bits_ab(f + k) << ((g + k) & 63)) & maske);
            k += m;
        }
        for (int s = g + k; s < g + n && s < grenze; ++s) setzen(s);
        leeren(g + n, std::min(f + n, grenze));
    }
    bool ist_null(size_t w) const { return w < bits.size() && (null[w >> 6] >> (w & 63) & 1) != 0; }
    // Clears the slots [von, bis) but for the words known to be zero bytes; a word's part
    // below `grenze` is all the map tells of, so a word cut by `grenze` is cleared.
    void offen_leeren(int von, int bis)
    {
        while (von < bis) {
            const size_t w = static_cast<size_t>(von >> 6);
            const int wort_bis = std::min(static_cast<int>(w * 64 + 64), bis);
            if (ist_null(w) && wort_bis <= grenze) {
                von = wort_bis;
                continue;
            }
            // From here up to the next word known to be zero, in one go.
            int ende = wort_bis;
            while (ende < bis && !(ist_null(static_cast<size_t>(ende >> 6)) && std::min(ende + 64, bis) <= grenze))
                ende = std::min(ende + 64, bis);
            std::memset(&Spiele.ereignisse[von], 0, static_cast<size_t>(ende - von) * sizeof(Spiel_Ereignis));
            // The words cleared whole are zero bytes now: the map, kept for the next days,
            // says so, as building it afresh would (word 0 begins at slot 1).
            for (size_t v = von <= 1 ? 0 : static_cast<size_t>(von + 63) / 64;
                 static_cast<int>(v * 64 + 64) <= std::min(ende, grenze); ++v)
                null[v >> 6] |= uint64_t{1} << (v & 63);
            von = ende;
        }
    }
    void offen_abschliessen()
    {
        offen_leeren(offen_von, offen_bis);
        offen_von = offen_bis = 0;
    }
    // Moves the n events at f down to g and leaves [g + n, f + n) to be cleared.
    void verschieben(int g, int f, int n)
    {
        // Read from the open range, or landing inside it: cleared now.
        if ((offen_von < f + n && f < offen_bis) || (offen_von < g && g < offen_bis)) offen_abschliessen();
        if (offen_von < g + n && g < offen_bis) {
            // The block lands on the start of the open range: that part is its now.
            offen_von = g + n;
            if (offen_bis <= offen_von) offen_von = offen_bis = 0;
        }
        std::memmove(&Spiele.ereignisse[g], &Spiele.ereignisse[f], static_cast<size_t>(n) * sizeof(Spiel_Ereignis));
        for (size_t w = static_cast<size_t>(g >> 6); w <= static_cast<size_t>((g + n - 1) >> 6) && w < bits.size(); ++w)
            null[w >> 6] &= ~(uint64_t{1} << (w & 63));
        const int von = g + n, bis = f + n;
        if (offen_von == offen_bis) {
            offen_von = von;
            offen_bis = bis;
        } else if (von <= offen_bis && offen_von <= bis) {
            offen_von = std::min(offen_von, von);
            offen_bis = std::max(offen_bis, bis);
        } else {
            offen_abschliessen();
            offen_von = von;
            offen_bis = bis;
        }
        // Slots from `grenze` on are read from the array itself: cleared at once.
        if (offen_bis > grenze) {
            offen_leeren(std::max(offen_von, grenze), offen_bis);
            offen_bis = std::max(offen_von, std::min(offen_bis, grenze));
            if (offen_bis == offen_von) offen_von = offen_bis = 0;
        }
        verschoben(g, f, n);
    }
    // Clears the bits of the slots [von, bis), whole words at once.
    void leeren(int von, int bis)
    {
        if (von >= bis) return;
        const size_t wv = static_cast<size_t>(von >> 6), wb = static_cast<size_t>((bis - 1) >> 6);
        const uint64_t ab_von = ~uint64_t{0} << (von & 63), bis_ende = ~uint64_t{0} >> (63 - ((bis - 1) & 63));
        if (wv == wb) {
            bits[wv] &= ~(ab_von & bis_ende);
            return;
        }
        bits[wv] &= ~ab_von;
        for (size_t w = wv + 1; w < wb; ++w) bits[w] = 0;
        bits[wb] &= ~bis_ende;
    }
};

// Moves a match's events down behind the last event before them; with a Belegung,
// its bits follow.
void packen(Spiele_Datensatz* d, Belegung* belegung)
{
    if (Netzwerk_Ist_Client()) Msg_Debug("Cl: Spiele Ereignis_Speicher_Packen");
    const int f = d->erstes_ereignis, n = d->ereignisse;
    if (f <= 0 || n <= 0) return;
    int g = 1;
    if (belegung) {
        g = belegung->letzte_vor(f) + 1;
    } else {
        for (int s = f - 1; s >= 1; --s)
            if (Spiele.ereignisse[s].art != 0) {
                g = s + 1;
                break;
            }
    }
    if (g >= f) return;
    if (belegung) {
        belegung->verschieben(g, f, n);
    } else {
        Spiele_Ereignisse_Geschrieben(g);
        std::memmove(&Spiele.ereignisse[g], &Spiele.ereignisse[f], static_cast<size_t>(n) * sizeof(Spiel_Ereignis));
        // The slots behind the moved block still hold the old copies.
        std::memset(&Spiele.ereignisse[g + n], 0, static_cast<size_t>(f - g) * sizeof(Spiel_Ereignis));
    }
    d->erstes_ereignis = g;
    if (Spiele.ereignis_benutzt == f + SPIELE_EREIGNISSE_PRO_SPIEL) Spiele.ereignis_benutzt = g + n;
}

} // namespace

void Spiele_Ereignis_Speicher_Packen(int handle)
{
    if (!Spiele_Bereit()) return;
    if (Spiele_Datensatz* d = Spiele_Datensatz_Von(handle)) packen(d, nullptr);
}

void Spiele_Ereignisse_Packen_Alle()
{
    if (!Spiele_Bereit()) return;
    // Every match's block was handed out below the slots in use, so those are the ones
    // worth marking.
    const int grenze = std::min(Spiele.ereignis_benutzt, Spiele.ereignis_kapazitaet);
    Belegung belegung(grenze);
    // Each match is packed under a handle of its own, taken and given back at once: one
    // free handle serves them all, and without one each is left as it is.
    const bool handle_frei = Spiele_Freier_Lock() >= 0;
    for (Liste_Element* e = Spiele.plaene.next; e; e = e->next) {
        Spiele_Datensatz* s = Spiele_Saetze(e);
        for (int i = 0; i < Spiele_Kopf(e)->anzahl; ++i) {
            if (!handle_frei) {
                Msg_Debug("%s", "Kein weiterer Lock verfügbar.\n"_cp);
                continue;
            }
            packen(&s[i], &belegung);
        }
    }
    belegung.offen_abschliessen();
    karte_bits = std::move(belegung.bits);
    karte_null = std::move(belegung.null);
    Spiele.karte_gueltig = grenze / 64 * 64;
}

void Spiele_Ereignisse_Reset()
{
    if (!Spiele_Bereit()) return;
    Spiele_Ereignisse_Geschrieben(0);
    for (int s = 0; s < Spiele.ereignis_benutzt && s < Spiele.ereignis_kapazitaet; ++s) Spiele.ereignisse[s].art = 0;
    Spiele.ereignis_benutzt = 1;
}

int Spiele_Get_Ereignis_Kapazitaet() { return Spiele.init ? Spiele.ereignis_kapazitaet : 0; }
int Spiele_Get_Ereignis_Benutzt() { return Spiele.init ? Spiele.ereignis_benutzt : 0; }

// ---------------------------------------------------------------- counters

int Spiele_Get_Wettbewerb_Ereignis(int wettbewerb, int zaehler, int team, int spieler, int status_filter,
                                   int art_filter)
{
    if (!ereignis_hook && !Spiele_Bereit()) return -1;
    if (zaehler < 1 || zaehler > 8 || (team == -1 && spieler == -1)) return -1;
    int liste[MAX_SPIELER_PRO_TEAM];
    int n = 0;
    if (spieler != -1) {
        liste[n++] = spieler;
    } else {
        if (status_filter == -1) {
            Msg_Debug("Spiele_Get_Wettbewerb_Ereignis: Status&Spieler==NIX");
            status_filter = 16;
        }
        n = std::clamp(Teamspieler_Ins_Array(team, liste, MAX_SPIELER_PRO_TEAM, status_filter), 0,
                       MAX_SPIELER_PRO_TEAM);
    }
    int summe = 0;
    for (int i = 0; i < n; ++i) {
        const int p = liste[i];
        if (art_filter != -1 && (Spieler_Wert(SP_ART, p, 0, READ) & art_filter) == 0) continue;
        if (Netzwerk_Ist_Client() && !ereignis_hook && !eintrag(wettbewerb, p)) {
            const int32_t k = Spiele_Zaehler_Schluessel(Spiele_Familie(wettbewerb), p);
            if (k > 0) Spiele_Internet_Client_Suche_Wettbewerb_Ereignis(k);
        }
        summe += zaehler_lesen(wettbewerb, p, zaehler);
    }
    return summe;
}

void Spiele_Get_Spieler_Zaehler(int wettbewerb, int spieler, const int* zaehler, int anzahl, int* werte)
{
    const bool einzeln = ereignis_hook || Netzwerk_Ist_Client() || spieler < 0 || !Spiele.init;
    Spiele_Get_Spieler_Zaehler_In_Familie(wettbewerb, einzeln ? -1 : Spiele_Familie(wettbewerb), spieler, zaehler, anzahl,
                                          werte);
}

void Spiele_Get_Spieler_Zaehler_In_Familie(int wettbewerb, int familie, int spieler, const int* zaehler, int anzahl,
                                           int* werte)
{
    if (!zaehler || !werte) return;
    // The marks before every match read two counters of every player of both squads: the
    // player's counters are looked up once for all of them. A test's hook and a client
    // that may have to ask the server are answered counter by counter, as are bad arguments.
    const bool einzeln = ereignis_hook || Netzwerk_Ist_Client() || spieler < 0 || !Spiele.init;
    const Wettbewerb_Ereignis* e = einzeln ? nullptr : eintrag_in_familie(familie, spieler);
    for (int i = 0; i < anzahl; ++i) {
        const int z = zaehler[i];
        if (einzeln || z < 1 || z > 8) werte[i] = Spiele_Get_Wettbewerb_Ereignis(wettbewerb, z, -1, spieler, -1, -1);
        else werte[i] = e ? e->zaehler[z - 1] : 0;
    }
}

bool Spiele_Zaehler_Eintraege(int familie, const int* spieler, int n, const Wettbewerb_Ereignis** eintraege)
{
    // Only where Spiele_Get_Spieler_Zaehler_In_Familie reads the entry itself.
    if (ereignis_hook || Netzwerk_Ist_Client() || !Spiele.init || !spieler || !eintraege || n < 0) return false;
    // The keys in ascending order: each search starts where the one before ended and
    // widens its step from there, so a squad's entries, which lie close together in the
    // family's part of the array, are found a few steps apart.
    std::pair<int32_t, int> puffer[64];
    std::vector<std::pair<int32_t, int>> gross;
    std::pair<int32_t, int>* schluessel = puffer;
    if (n > 64) {
        gross.resize(static_cast<size_t>(n));
        schluessel = gross.data();
    }
    for (int i = 0; i < n; ++i) schluessel[i] = {Spiele_Zaehler_Schluessel(familie, spieler[i]), i};
    std::sort(schluessel, schluessel + n);
    const auto& z = Spiele.zaehler;
    int lo = 0;
    bool erste = true;
    for (int j = 0; j < n; ++j) {
        const auto [k, i] = schluessel[j];
        eintraege[i] = nullptr;
        if (k < 0) continue;
        // The first index in [lo, anzahl) whose key is not below k.
        int hi = z.anzahl;
        if (!erste) {
            int schritt = 1;
            for (int probe = lo; probe < z.anzahl; probe = lo + schritt, schritt *= 2) {
                if (z.daten[probe].schluessel >= k) {
                    hi = probe;
                    break;
                }
                lo = probe + 1;
            }
        }
        erste = false;
        while (lo < hi) {
            const int mitte = lo + (hi - lo) / 2;
            if (z.daten[mitte].schluessel < k) lo = mitte + 1;
            else hi = mitte;
        }
        if (lo >= z.anzahl || z.daten[lo].schluessel != k) continue;
        // A key held twice (an array repaired from a bad order) is found as the search
        // of the single lookup finds it.
        const bool doppelt = lo + 1 < z.anzahl && z.daten[lo + 1].schluessel == k;
        eintraege[i] = doppelt ? &z.daten[z.suchen(k)] : &z.daten[lo];
    }
    return true;
}

void Spiele_Set_Wettbewerb_Ereignis(int wettbewerb, int spieler, int zaehler, int wert)
{
    if (!Spiele_Bereit()) return;
    if (zaehler < 1 || zaehler > 8 || !spieler_gueltig(spieler) || wettbewerb < 0) return;
    const int32_t k = Spiele_Zaehler_Schluessel(Spiele_Familie(wettbewerb), spieler);
    if (k < 0) return;
    Wettbewerb_Ereignis* e = Spiele.zaehler.holen(k);
    if (!e) return;
    uint8_t& z = e->zaehler[zaehler - 1];
    z = static_cast<uint8_t>(wert == -1 ? z + 1 : wert);
}

void Spiele_Loesche_Wettbewerb_Ereignis(int wettbewerb)
{
    if (!Spiele_Bereit()) return;
    if (wettbewerb == -1) {
        Spiele.zaehler.entfernen(0, Spiele.zaehler.anzahl);
        return;
    }
    if (wettbewerb < 0 || wettbewerb > SPIELE_MAX_FAMILIE) return;
    const int32_t basis = wettbewerb * SPIELE_ZAEHLER_SPIELER;
    Spiele.zaehler.entfernen_bereich(basis + 1, basis + SPIELE_ZAEHLER_SPIELER - 1);
}

void Spiele_Check_Wettbewerb_Ereignis()
{
    if (!Spiele_Bereit()) return;
    auto& z = Spiele.zaehler;
    if (z.geordnet) return;
    int i = 1;
    while (i < z.anzahl) {
        if (z.daten[i - 1].schluessel > z.daten[i].schluessel) {
            z.entfernen(i - 1);
            i = std::max(i - 1, 1);
        } else {
            ++i;
        }
    }
    z.geordnet = true;
}

int Spiele_Suche_Wettbewerb_Ereignis(int32_t schluessel)
{
    if (!Spiele_Bereit()) return -1;
    return Spiele.zaehler.suchen(schluessel);
}

int Spiele_Anzahl_Wettbewerb_Ereignis() { return Spiele.init ? Spiele.zaehler.anzahl : 0; }

void Spiele_Wettbewerb_Ereignis_Hook_Setzen(Spiele_Wettbewerb_Ereignis_Fn fn) { ereignis_hook = fn; }
