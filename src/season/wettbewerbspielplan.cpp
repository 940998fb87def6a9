// Who plays whom: a league follows a season pattern built once a season from a fixed
// table or from the round-robin generator, the second half of a double round robin
// the first with home and away exchanged; a knock-out round pairs the entries of its
// bracket; friendly matches play what is stored for them. The teams of each pairing
// go into the match store, the most important pairing of a matchday comes first, and
// the matches of the day are handed to the match day.
#include "season/wettbewerb.h"
#include "season/wettbewerb_test.h"
#include "season/wettbewerb_intern.h"

#include "club/spieler.h"
#include "club/team.h"
#include "os/os_text.h"
#include "platform/msg.h"
#include "platform/sortmisch.h"
#include "platform/util.h"
#include "season/spiele.h"
#include "season/spieltag_slot.h"

#include <algorithm>
#include <cstring>

namespace {

using wettbewerb_intern::benutzt;

// Bounds the generator's local array and the permutation below. At 24 teams a pattern is 23 days
// of 12 pairs, so 552 bytes must fit into the buffer that receives it.
constexpr int GENERATOR_MAX = 24;

bool ko(const Wettbewerb_Struktur* w) { return (w->modus & WETTBEWERB_KO_SYSTEM) != 0; }
bool variabel(const Wettbewerb_Struktur* w) { return (w->modus & WETTBEWERB_SPIELE_VARIABEL) != 0; }

// The fixed single round robins, one string of team letters per pattern day: pair i
// of a day is letters 2i (home) and 2i + 1 (away).
constexpr const char* TABELLE_4[] = {"abcd", "cadb", "adbc"};
constexpr const char* TABELLE_6[] = {"abcdef", "dafcbe", "afbdce", "eafdcb", "acbfde"};
constexpr const char* TABELLE_10[] = {"aecgfibhdj", "bcjfedhaig", "gjabcifedh", "acbdjieghf", "ghcjfbieda",
                                      "afbgejhidc", "gacefdjhib", "aifcbjhedg", "gfchjaebid"};
constexpr const char* TABELLE_16[] = {
    "abcdefghijklmnop", "dabchefgjklipmno", "afchebgdinkpmjol", "hafcdebgpinklmjo", "alcjengpibkdmfoh",
    "bkdihmfojalcpeng", "ancpejglifkhmbod", "hifkdmbopanclejg", "acegbdfhikmojlnp", "gacehbdfoikmpjln",
    "akeoblfpicmgjdnh", "gicmhjdnoakepblf", "aecgbfdhimkojnlp", "maocnbpdeigkfjhl", "aickemgobjdlfnhp"};
constexpr const char* TABELLE_18[] = {
    "abcdefghijklmnopqr", "ronklijghefcdabqpm", "afchejglinkpmrbdqo", "rknglejchafbdqompi", "ajclengpirkodfbhqm",
    "rgnclajbhdfqmkoipe", "fhancpergoimdjblqk", "rcnbldjfhqkimgoepa", "arcoemgkhjfldnbpqi", "rbnflhjqigkemcoapd",
    "amckeijlhnfpdrboqg", "rfnjlqgeickambodph", "aicglnjphrfodmbkqe", "rjnqecgaibkdmfohpl", "aecqlrjohmfkdibgpn",
    "rncaebgdifkhmjolqp", "aqnolmjkhifgdebcpr"};
constexpr const char* TABELLE_20[] = {
    "abcdefghijklmnopqrst", "dahcnklibetqropmjgfs", "caglinkpqfsbedhjmrot", "dstmlhbqrkpingjcaefo",
    "gpceobsairktmfqdjlhn", "phaqdotirgnjesfklcbm", "oahrcsgtifkbqelnjpmd", "bithrjampleofgdksqnc",
    "mecqlrgbkaosjtnpidhf", "tlaibhqofjdgrnpcsmek", "mqhdcoientjbksgaprlf", "sitpegdjrcomahfnblqk",
    "hecmnbgsiqkopfldrtja", "mktcejbpoiqgaldnshfr", "nagoimrbjsckpdhqtfle", "slendrkiapfcqjbtmgoh",
    "hmpetdnsgkralqicjofb", "mjdfqnatcbkholspiger", "lmbdrsnojkfahigctepq"};

// The fixed table for a team count (the pattern reference stores the count), nullptr
// when the generator makes the pattern.
const char* const* feste_tabelle(int teams)
{
    // The array length is lost in the returned pointer. Each table holds one string fewer than its
    // team count, 9 strings for 10 teams for example, so a reader has to stop at
    // muster_tage(teams).
    switch (teams) {
    case 4: return TABELLE_4;
    case 6: return TABELLE_6;
    case 10: return TABELLE_10;
    case 16: return TABELLE_16;
    case 18: return TABELLE_18;
    case 20: return TABELLE_20;
    default: return nullptr;
    }
}

// Days of a season pattern: n - 1 for an even count, n for an odd one (one free team a day).
int muster_tage(int teams) { return teams % 2 == 0 ? teams - 1 : teams; }

// Only -1 stands for the current matchday; other negative values pass through, and the callers
// must cope with them.
int aktueller(const Wettbewerb_Struktur* w, int spieltag) { return spieltag == -1 ? w->spieltag : spieltag; }

// The pair of a pairing buffer (slot numbers, or team numbers for friendly matches).
struct Paar {
    int heim, gast;
};

// Reads the two forms Wettbewerb_Paarungen_Spieltag writes: 16-bit team numbers for a competition
// with variable matches, single slot bytes otherwise. The target needs room for
// WETTBEWERB_PAARUNGSPUFFER / 2 pairs, the most the byte form can hold.
int paare_lesen(const Wettbewerb_Struktur* w, const uint8_t* puffer, Paar* paare)
{
    int n = 0;
    if (variabel(w)) {
        for (int i = 0; i < WETTBEWERB_PAARUNGSPUFFER / 4; ++i) {
            int16_t h, g;
            std::memcpy(&h, puffer + 4 * i, 2);
            std::memcpy(&g, puffer + 4 * i + 2, 2);
            // The buffer is filled with 0xff before use, and two such bytes read as -1, so the
            // first unwritten entry ends the list.
            if (h == -1) break;
            paare[n++] = {h, g};
        }
    } else {
        // In the byte form 0xff is the end mark, so 255 can never be a slot number. The length
        // test covers a completely filled buffer, which has no end mark.
        for (int i = 0; i < WETTBEWERB_PAARUNGSPUFFER / 2 && puffer[2 * i] != 0xff; ++i)
            paare[n++] = {puffer[2 * i], puffer[2 * i + 1]};
    }
    return n;
}

int slot_team(const Wettbewerb_Struktur* w, int slot)
{
    return slot >= 0 && slot < WETTBEWERB_MAX_TEAMS ? w->slot_teams[slot] : -1;
}

// The matchdays whose pairings are written: a knock-out round its current one, a league
// every matchday at the season start and none later.
template <typename F> void spieltage_waehlen(const Wettbewerb_Struktur* w, F&& f)
{
    if (w->spieltage <= 0) return;
    if (ko(w)) {
        f(w->spieltag);
    } else if (w->spieltag == 0) {
        for (int m = 0; m < w->spieltage; ++m) f(m);
    }
}

// The importance key of a pairing: the higher level percentage times 1000 plus the lower.
int schluessel(int heim, int gast)
{
    // Levels of 80 and 60 percent give 80060 and beat 70 and 70 with 70070: the stronger team
    // decides and the weaker one only breaks ties. The order of the two teams does not matter, so
    // exchanging home and away leaves the key alone.
    const int a = Wettbewerb_Ligastufe_Prozent(heim), b = Wettbewerb_Ligastufe_Prozent(gast);
    return std::max(a, b) * 1000 + std::min(a, b);
}

} // namespace

// ---------------------------------------------------------------- the patterns

int Wettbewerb_Spielplan_Generator(int n, uint8_t* ausgabe)
{
    // An unsupported count returns 0 and leaves the output untouched.
    if (n < 2 || n > GENERATOR_MAX) return 0;
    const int gross = n + n % 2; // an odd count gets one more team: its opponent is free
    const int h = gross / 2, tage = gross - 1, modul = gross - 1;
    // The % operator keeps the sign of a negative left operand. With 6 teams, i = 1 and j = 0 on
    // an odd day the home number is -1, which has to become 4.
    const auto mod = [modul](int x) { return ((x % modul) + modul) % modul; };
    uint8_t t[GENERATOR_MAX - 1][GENERATOR_MAX / 2][2] = {};
    // The highest number stays in pair 0 while the others rotate around it. For 4 teams the days
    // are 0-3 1-2, then 3-2 0-1, then 1-3 2-0, so each two teams meet once. The fixed team is away
    // on even days and at home on odd ones, which alternates its home matches.
    for (int d = 0; d < tage; ++d) {
        const int j = d / 2;
        if (d % 2 == 0) {
            // Needs no modulo: i and j are each at most h - 1, so the sum never passes gross - 2.
            for (int i = 0; i < h; ++i) t[d][i][0] = static_cast<uint8_t>(i + j);
            for (int i = 1; i < h; ++i) t[d][i][1] = static_cast<uint8_t>(mod(gross - 1 - i + j));
            t[d][0][1] = static_cast<uint8_t>(gross - 1);
        } else {
            for (int i = 1; i < h; ++i) t[d][i][0] = static_cast<uint8_t>(mod(i - h + 1 + j));
            for (int i = 0; i < h; ++i) t[d][i][1] = static_cast<uint8_t>(mod(h - i + j));
            t[d][0][0] = static_cast<uint8_t>(gross - 1);
        }
    }
    // For an odd count the added team is the fixed one, so the pair to drop is pair 0 on each day.
    // Copying the last pair over it keeps the remaining pairs contiguous; 3 teams leave one pair a
    // day.
    int paare = h;
    if (n % 2 != 0) {
        // The pair with the free team takes the teams of the last pair, which goes.
        for (int d = 0; d < tage; ++d) {
            t[d][0][0] = t[d][h - 1][0];
            t[d][0][1] = t[d][h - 1][1];
        }
        paare = h - 1;
    }
    int k = 0;
    for (int d = 0; d < tage; ++d)
        for (int i = 0; i < paare; ++i) {
            // Without an output buffer the loops only count, so a caller can ask for the size
            // first.
            if (ausgabe) {
                ausgabe[k] = t[d][i][0];
                ausgabe[k + 1] = t[d][i][1];
            }
            // Days follow each other without gaps: pair i of day d starts at byte 2 * (d * paare +
            // i), the position Wettbewerb_Paarungen_Spieltag reads from. 18 teams give 17 * 9 * 2
            // = 306 bytes.
            k += 2;
        }
    return k;
}

void Wettbewerb_Spielplan_Erzeugen(Wettbewerb_Struktur* w)
{
    // Knock-out rounds draw from their bracket and variable competitions from the stored matches,
    // so neither gets a pattern here.
    if (!w || ko(w) || variabel(w) || w->teams < 2 || w->teams > GENERATOR_MAX) return;
    const int n = w->teams;
    int p[GENERATOR_MAX];
    // p turns a team of the pattern into a slot number. As long as the mixing only reorders the
    // first n entries, every slot still plays at most once a day, and only who takes which place
    // in the pattern changes.
    for (int i = 0; i < GENERATOR_MAX; ++i) p[i] = i;
    SortMisch_Mische_Int(p, n);
    const int tage = muster_tage(n), k = n / 2;
    // The table is used only if the pattern reference already equals the team count, so muster has
    // to be set before this call. With any other value the generator steps in, even for a count
    // that has a table.
    const char* const* tabelle = static_cast<int>(w->muster) == n ? feste_tabelle(n) : nullptr;
    if (tabelle) {
        // For 4 teams, day 1 is "cadb": its first pair fills bytes 4 and 5 with p[2] as home and
        // p[0] as away. All tables have an even team count, so 2 * k covers the whole string.
        for (int d = 0; d < tage; ++d)
            for (int i = 0; i < 2 * k; ++i) w->paarungen[2 * d * k + i] = static_cast<uint8_t>(p[tabelle[d][i] - 'a']);
    } else {
        const int bytes = Wettbewerb_Spielplan_Generator(n, w->paarungen);
        // Translates in place, reading each byte once before overwriting it. The generated numbers
        // stay below n, also for an odd count, because the added team has been removed.
        for (int b = 0; b < bytes; ++b) w->paarungen[b] = static_cast<uint8_t>(p[w->paarungen[b]]);
    }
}

void Wettbewerb_Spielplan_Muster()
{
    if (!Wettbewerb_Ist_Init()) return;
    const int freundschaft = Wettbewerb_Get_Freundschaftsspiele();
    for (int i = 0; i < WETTBEWERB_ANZAHL; ++i) {
        Wettbewerb_Struktur* w = &Wettbewerb_Array[i];
        // Knock-out competitions are skipped only in this first loop; the second one still creates
        // a schedule for them in the match store.
        if (!benutzt(i) || w->id == freundschaft || ko(w)) continue;
        // Must come before Wettbewerb_Spielplan_Erzeugen, which chooses between table and
        // generator by this value.
        w->muster = feste_tabelle(w->teams) ? static_cast<uint32_t>(w->teams) : 0;
        // This check runs before the second loop, so no schedule has been created in the match
        // store when the program is ended here.
        if (w->teams > GENERATOR_MAX) {
            Util_Message("Schwerer Fehler!^lWettbewerb %s kann nicht gestartet werden, Spielplan nicht "
                         "vorhanden.^lDas Programm wird beendet.",
                         w->name);
            Util_End_Program("Spielplan");
            return;
        }
        // A competition that already has a schedule keeps its pattern. A newly mixed one would no
        // longer agree with the matches already entered.
        if (w->spielplan_id == -1) Wettbewerb_Spielplan_Erzeugen(w);
    }
    for (int i = 0; i < WETTBEWERB_ANZAHL; ++i) {
        Wettbewerb_Struktur* w = &Wettbewerb_Array[i];
        // An existing schedule is left alone, so a repeated call creates no second one. Matchday
        // counts of 0 and -1 get none.
        if (!benutzt(i) || w->id == freundschaft || w->spielplan_id != -1 || w->spieltage == 0 || w->spieltage == -1)
            continue;
        w->spielplan_id = Spiele_Spielplan_Anlegen(static_cast<int8_t>(ko(w) ? 0 : 1), w->teams, w->spieltage,
                                                   w->best_of, w->id, -1);
    }
}

// ---------------------------------------------------------------- pairings and counts

int Wettbewerb_Anzahl_Spiele_Runde(const Wettbewerb_Struktur* w, int spieltag)
{
    if (!w) return 0;
    spieltag = aktueller(w, spieltag);
    if (variabel(w)) {
        // The number is not stored, so matches are probed in the first leg until the store has no
        // further one. Each probe is unlocked again at once, and the limit of 1000 guarantees an
        // end.
        int n = 0;
        while (n < 1000) {
            const int h = Spiele_Lock(w->id, spieltag, 0, n);
            if (h <= 0) break;
            Spiele_Unlock(h);
            ++n;
        }
        return n;
    }
    // Halves the field each round: 16 teams give 17 / 2 = 8, then 4, 2, 1 and finally 0 matches.
    // The added 1 rounds an odd field up, so 7 teams start with 4 matches. The limit of 24 keeps
    // the shift within an int.
    if (ko(w)) return spieltag < 0 || spieltag > 24 ? 0 : (w->teams + 1) / (2 << spieltag);
    // Does not depend on the matchday. With an odd count the division leaves out the free team.
    return w->teams / 2;
}

int Wettbewerb_Anzahl_Spiele_Bis(const Wettbewerb_Struktur* w, int spieltag)
{
    if (!w) return 0;
    spieltag = aktueller(w, spieltag);
    int summe = 0;
    // Counts teams, not matches, hence the factor 2. For a knock-out competition the sum is the
    // bracket position where the round begins: with 16 teams round 2 starts at 16 + 8 = 24.
    for (int m = 0; m < spieltag; ++m) summe += 2 * Wettbewerb_Anzahl_Spiele_Runde(w, m);
    return summe;
}

int Wettbewerb_Anzahl_Spiele_Legs(const Wettbewerb_Struktur* w, int spieltag, int durchgang)
{
    if (!w) return 0;
    spieltag = aktueller(w, spieltag);
    if (durchgang == -1) durchgang = w->durchgang;
    int summe = 0;
    // The leg value is used as a factor: two matchdays of 9 matches with a value of 2 make 36, and
    // a value of 0 makes the sum 0.
    for (int m = 0; m < spieltag; ++m) summe += Wettbewerb_Anzahl_Spiele_Runde(w, m) * durchgang;
    return summe;
}

uint8_t* Wettbewerb_Paarungen_Spieltag(const Wettbewerb_Struktur* w, int spieltag, int durchgang)
{
    uint8_t* puffer = Wettbewerb_Paarungspuffer();
    if (!puffer) return nullptr;
    // Prepares the end mark for both forms of the buffer. Every early return below therefore hands
    // back a valid list, empty if nothing was written.
    std::memset(puffer, 0xff, WETTBEWERB_PAARUNGSPUFFER);
    if (!w) return puffer;
    spieltag = aktueller(w, spieltag);
    if (spieltag < 0) return puffer;
    if (variabel(w)) {
        // Each entry takes two 16-bit team numbers, hence a quarter of the buffer size. The
        // durchgang is passed to the store unchanged, so home and away come back as stored and
        // need no exchange.
        for (int i = 0; i < WETTBEWERB_PAARUNGSPUFFER / 4 && w->spielplan_id != -1; ++i) {
            const int h = Spiele_Lock(w->id, spieltag, durchgang, i);
            if (h <= 0) break;
            const Spiele_Datensatz* s = Spiele_Get_Spiel(h, 1);
            // A match without a record leaves its entry at -1, and paare_lesen ends the list
            // there.
            if (s) {
                std::memcpy(puffer + 4 * i, &s->heim, 2);
                std::memcpy(puffer + 4 * i + 2, &s->gast, 2);
            }
            Spiele_Unlock(h);
        }
        return puffer;
    }
    if (ko(w)) {
        // b is the first bracket position of this round; everything before it belongs to earlier
        // rounds.
        const int b = Wettbewerb_Anzahl_Spiele_Bis(w, spieltag);
        const int m = std::min(Wettbewerb_Anzahl_Spiele_Runde(w, spieltag), WETTBEWERB_PAARUNGSPUFFER / 2);
        const bool geordnet =
            w->anzahl_paarungen < b + 1 || (b == 0 && (w->modus & WETTBEWERB_NUR_ERSTE_RUNDE_LOSEN) != 0);
        // Entries of the draw list count from the start of the round, not of the bracket. With b =
        // 16 and a 5 at paarungen[16], the first home team comes from position 21.
        const auto position = [&](int k) {
            // A list that ends inside the round pairs the rest in bracket order.
            if (geordnet || k >= w->anzahl_paarungen || k >= WETTBEWERB_PAARUNGEN) return k;
            return b + w->paarungen[k];
        };
        for (int i = 0; i < m; ++i) {
            const int ph = position(b + 2 * i), pg = position(b + 2 * i + 1);
            // Stopping instead of skipping keeps the list without holes; the 0xff bytes behind it
            // already end it.
            if (ph >= WETTBEWERB_KO_PLAETZE || pg >= WETTBEWERB_KO_PLAETZE) break;
            uint8_t heim = w->ko_plaetze[ph], gast = w->ko_plaetze[pg];
            // The bracket fixes home and away for the first leg, and each odd leg exchanges them.
            if (durchgang % 2 != 0) std::swap(heim, gast);
            puffer[2 * i] = heim;
            puffer[2 * i + 1] = gast;
        }
        return puffer;
    }
    const int n = w->teams;
    // The same range as in the generator: outside it no pattern has been built that could be read.
    if (n < 2 || n > GENERATOR_MAX) return puffer;
    const int p = muster_tage(n), k = n / 2;
    bool tauschen = false;
    int tag = spieltag;
    // With 18 teams a pass has 17 days. Matchday 20 is in the second pass and plays day 3
    // exchanged; matchday 34 starts a third pass with the original home teams.
    if (!(w->modus & WETTBEWERB_RUECKSPIEL_SOFORT)) {
        // The second pass of a double round robin is the first with home and away exchanged.
        tauschen = (tag / p) % 2 != 0;
        tag %= p;
    } else {
        // Matchdays 2j and 2j + 1 play pattern day j, the second the other way round.
        tauschen = tag % 2 != 0;
        // From one double round to the next the order of home and away flips as well. With 18
        // teams matchday 34 plays day 0 exchanged and matchday 35 plays it the original way round.
        if ((tag / (2 * p)) % 2 != 0) tauschen = !tauschen;
        tag = (tag % (2 * p)) / 2;
    }
    // The leg acts on top of the matchday: an odd leg of an already exchanged matchday is back to
    // the home teams of the pattern.
    if (durchgang % 2 != 0) tauschen = !tauschen;
    for (int i = 0; i < k; ++i) {
        uint8_t heim = w->paarungen[2 * (tag * k + i)], gast = w->paarungen[2 * (tag * k + i) + 1];
        if (tauschen) std::swap(heim, gast);
        puffer[2 * i] = heim;
        puffer[2 * i + 1] = gast;
    }
    return puffer;
}

void Wettbewerb_Paarungen_Eintragen(Wettbewerb_Struktur* w)
{
    // The pairings of a variable competition are read from the match store itself, so there is
    // nothing to enter.
    if (!w || variabel(w)) return;
    spieltage_waehlen(w, [&](int spieltag) {
        for (int leg = 0; leg < w->best_of; ++leg) {
            Paar paare[WETTBEWERB_PAARUNGSPUFFER / 2];
            const int n = paare_lesen(w, Wettbewerb_Paarungen_Spieltag(w, spieltag, leg), paare);
            // The count uses w->spieltag although the loop variable may differ. Both give the
            // same: a knock-out competition visits only its current round, and a league has the
            // same count on every matchday.
            const int m = std::min(Wettbewerb_Anzahl_Spiele_Runde(w, w->spieltag), n);
            for (int i = 0; i < m; ++i) {
                const int h = Spiele_Lock(w->id, spieltag, leg, i);
                // A match that cannot be locked is passed over, and the remaining ones are still
                // written.
                if (h <= 0) continue;
                // The buffer holds slots, the store teams. A slot outside the list becomes -1.
                // Home and away are already exchanged for the leg.
                Spiele_Set_Teams(h, slot_team(w, paare[i].heim), slot_team(w, paare[i].gast));
                Spiele_Unlock(h);
            }
        }
    });
}

void Wettbewerb_Heimrecht_Setzen(Wettbewerb_Struktur* w)
{
    if (!w || variabel(w)) return;
    if (w->basisliga && !(w->modus & WETTBEWERB_AMATEUR_HEIMRECHT)) return;
    // With several legs home advantage changes anyway, so the amateur rule applies to single
    // matches only. The exchange by importance also needs best_of 1, so with more legs the stored
    // order stays as it is.
    const bool amateure = (w->modus & WETTBEWERB_AMATEUR_HEIMRECHT) != 0 && w->best_of == 1;
    // A league's slot list serves every matchday: there only the stored matches change,
    // so that they stay a round robin whatever is exchanged on one matchday.
    const bool slots_mit = ko(w);
    spieltage_waehlen(w, [&](int spieltag) {
        for (int leg = 0; leg < w->best_of; ++leg) {
            const int m = Wettbewerb_Anzahl_Spiele_Runde(w, w->spieltag);
            // A knock-out round is sorted completely by successive selection, place after place. A
            // league only looks for its first match, so a stays 0 and the rest is not sorted.
            const int a_bis = ko(w) ? m - 2 : 0;
            for (int a = 0; a <= a_bis; ++a)
                for (int b = a + 1; b < m; ++b) {
                    // Teams of a match: the stored ones, which follow every exchange made.
                    const auto lesen = [&](int handle, int& heim, int& gast) {
                        const Spiele_Datensatz* s = handle > 0 ? Spiele_Get_Spiel(handle, 1) : nullptr;
                        heim = s ? s->heim : -1;
                        gast = s ? s->gast : -1;
                    };
                    const auto amateur_tausch = [&](int handle, int index, int& heim, int& gast) {
                        // The first pass is enough: with a = 0 it handles match 0 and, through b,
                        // each other match. Only an amateur team away to a non-amateur one is
                        // moved home; two amateurs stay as drawn.
                        if (handle <= 0 || a != 0 || !amateure || !Wettbewerb_Ist_Amateur(gast) || Wettbewerb_Ist_Amateur(heim)) return;
                        std::swap(heim, gast);
                        Spiele_Set_Teams(handle, heim, gast);
                        Paar paare[WETTBEWERB_PAARUNGSPUFFER / 2];
                        const int n = paare_lesen(w, Wettbewerb_Paarungen_Spieltag(w, spieltag, leg), paare);
                        // In a knock-out round the slots have to follow the stored match, or a
                        // later read through the slot list would show the old home team. The slot
                        // numbers in the bracket stay; only the teams behind them change places.
                        if (slots_mit && index < n && paare[index].heim < WETTBEWERB_MAX_TEAMS &&
                            paare[index].gast < WETTBEWERB_MAX_TEAMS) {
                            w->slot_teams[paare[index].heim] = static_cast<int16_t>(heim);
                            w->slot_teams[paare[index].gast] = static_cast<int16_t>(gast);
                        }
                    };
                    // Both matches are read again from the store in each step, so an exchange made
                    // for an earlier b is already part of the comparison.
                    const int hb = Spiele_Lock(w->id, spieltag, leg, b);
                    int heim_b, gast_b;
                    lesen(hb, heim_b, gast_b);
                    amateur_tausch(hb, b, heim_b, gast_b);
                    const int key_b = schluessel(heim_b, gast_b);
                    const int ha = Spiele_Lock(w->id, spieltag, leg, a);
                    int heim_a, gast_a;
                    lesen(ha, heim_a, gast_a);
                    amateur_tausch(ha, a, heim_a, gast_a);
                    // The added 1 favours the match already in front: against 80060 a key of 80061
                    // changes nothing, 80062 does. Equal matches are never exchanged.
                    const int key_a = schluessel(heim_a, gast_a) + 1;
                    if (w->best_of == 1 && ha > 0 && hb > 0 && key_a < key_b) {
                        // Each match takes over both teams of the other with their home and away
                        // roles. The local values already include an amateur exchange made just
                        // before.
                        Spiele_Set_Teams(ha, heim_b, gast_b);
                        Spiele_Set_Teams(hb, heim_a, gast_a);
                        Paar paare[WETTBEWERB_PAARUNGSPUFFER / 2];
                        const int n = paare_lesen(w, Wettbewerb_Paarungen_Spieltag(w, spieltag, leg), paare);
                        if (slots_mit && a < n && b < n) {
                            const Paar pa = paare[a], pb = paare[b];
                            // All four slots are checked before the first write, so the slot list
                            // is changed completely or not at all.
                            if (std::max({pa.heim, pa.gast, pb.heim, pb.gast}) < WETTBEWERB_MAX_TEAMS) {
                                w->slot_teams[pa.heim] = static_cast<int16_t>(heim_b);
                                w->slot_teams[pa.gast] = static_cast<int16_t>(gast_b);
                                w->slot_teams[pb.heim] = static_cast<int16_t>(heim_a);
                                w->slot_teams[pb.gast] = static_cast<int16_t>(gast_a);
                            }
                        }
                    }
                    // Both locks are held until the teams and slots are written, and released on
                    // every pass, whether or not something was exchanged.
                    if (hb > 0) Spiele_Unlock(hb);
                    if (ha > 0) Spiele_Unlock(ha);
                }
        }
    });
}

// ---------------------------------------------------------------- queries by id

int Wettbewerb_Get_Paarungen(int wettbewerb, int spieltag, int* ausgabe)
{
    const Wettbewerb_Struktur* w = Wettbewerb_Rec(wettbewerb);
    if (!w) return 0;
    spieltag = aktueller(w, spieltag);
    // A matchday without matches shows the one before it.
    if (Wettbewerb_Anzahl_Spiele_Runde(w, spieltag) == 0 && spieltag > 0) --spieltag;
    // Counted again because the matchday may just have gone back by one.
    const int m = Wettbewerb_Anzahl_Spiele_Runde(w, spieltag);
    Paar paare[WETTBEWERB_PAARUNGSPUFFER / 2];
    const int n = std::min(paare_lesen(w, Wettbewerb_Paarungen_Spieltag(w, spieltag, 0), paare), m);
    // Without an output array only the number is determined. The array needs two entries for each
    // pair, home first.
    for (int i = 0; i < n && ausgabe; ++i) {
        // Variable competitions already deliver team numbers; sending these through the slot list
        // would give wrong teams.
        ausgabe[2 * i] = variabel(w) ? paare[i].heim : slot_team(w, paare[i].heim);
        ausgabe[2 * i + 1] = variabel(w) ? paare[i].gast : slot_team(w, paare[i].gast);
    }
    // Returns the number of values, not of pairs: 9 matches give 18.
    return 2 * n;
}

int Wettbewerb_Anzahl_Spiele_Spieltag(int wettbewerb, int spieltag)
{
    // -1 reports an invalid request, which a caller can tell from 0, a matchday without matches.
    if (!Wettbewerb_Ist_Init() || spieltag < -1) return -1;
    const Wettbewerb_Struktur* w = Wettbewerb_Rec(wettbewerb);
    return w ? Wettbewerb_Anzahl_Spiele_Runde(w, spieltag) : -1;
}

int Wettbewerb_Spieltag_Spiele(Spieltag_Slot* slots, int anzahl, int wettbewerb, int spieltag, int durchgang)
{
    Wettbewerb_Struktur* w = Wettbewerb_Rec(wettbewerb);
    if (!w) return -1;
    // The team count of the competition wins over the stored number, which is set to it within the
    // limits of the slot list.
    if (w->anzahl_teams != w->teams) {
        Msg_Debug("Wettbewerb %s enthält die falsche Teamanzahl"_cp, w->name);
        w->anzahl_teams = std::clamp(w->teams, 0, WETTBEWERB_MAX_TEAMS);
    }
    if (w->kalender_id < 0 || !slots) return 0;
    spieltag = aktueller(w, spieltag);
    if (durchgang == -1) durchgang = w->durchgang;
    const int m = Wettbewerb_Anzahl_Spiele_Runde(w, spieltag);
    // frei only moves forward and passes occupied slots, so several competitions can fill the same
    // array one after another without overwriting each other.
    int vergeben = 0, frei = 0;
    for (int i = 0; i < m; ++i) {
        while (frei < anzahl && slots[frei].spiel != -1) ++frei;
        // When the slots run out, the remaining matches are left out and the return value is
        // smaller than the matches of the day.
        if (frei >= anzahl) break;
        std::memset(&slots[frei], 0, sizeof(Spieltag_Slot));
        // The lock is not released here: the handle stays in the slot, and whoever uses the slot
        // later needs it to reach the match and to unlock it.
        const int h = Spiele_Lock(w->id, spieltag, durchgang, i);
        slots[frei].spiel = static_cast<int16_t>(h);
        ++vergeben;
        // The debug log names every match of a human manager's club the day holds.
        const Spiele_Datensatz* d = h > 0 ? Spiele_Get_Spiel(h, 1) : nullptr;
        if (d && d->heim >= 0 && d->gast >= 0 && (Team_Hat_Manager(d->heim) || Team_Hat_Manager(d->gast)))
            Msg_Debug("SPIELTAG %s: %s - %s", Wettbewerb_Get_Name(w->id, 1),
                      Team_String(TEAM_NAME_ZEIGER, d->heim, nullptr, READ),
                      Team_String(TEAM_NAME_ZEIGER, d->gast, nullptr, READ));
    }
    return vergeben;
}
