/*
 * Keeps a player's attributes as one number each, measured against the threshold noetige_punkte:
 * -1 is locked, 0 not begun, 1 up to the threshold less one being learnt, the threshold itself
 * held, one more active. Numbers 0 to 39 are for field players, 47 to 52 for goalkeepers, 40 to 46
 * are the negative ones, and the star is handled apart. The setters write through Spieler_Wert,
 * and the lists are read from those states. The quick way takes Attribut_Regeln_Aktuell, then
 * Attribute_Masken_Lesen, then the mask methods, whose answers must agree with the one-by-one
 * questions.
 */
#include "club/attribut.h"
#include "club/attribut_test.h"

#include "club/global.h"
#include "club/spieler.h"
#include "club/team.h"
#include "club/teamspieler.h"
#include "platform/msg.h"
#include "season/season.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstddef>
#include <cstring>
#include <optional>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// Reads the definition table without a check, so the caller must know that the number is valid.
int schwelle(int a) { return Attribut_Definition[a].noetige_punkte; }
int zustand(int p, int a) { return Spieler_Wert(a, p, 0, READ); }
void setze(int p, int a, int wert) { Spieler_Wert(a, p, wert, WRITE); }
bool ist_torwart(int p) { return Spieler_Wert(SP_ART, p, 0, READ) == 0; }
bool negativ(int a) { return a >= 40 && a <= 46; }
bool gueltig(int a) { return a >= 0 && a < GLOBAL_MAX_ATTRIBUTE; }
// The range test comes first, so -1 from an empty prerequisite place answers false before a table
// is read.
bool hat(int p, int a) { return gueltig(a) && Attribut_Stand_Gehalten(zustand(p, a), a); }
bool aktiv(int p, int a) { return gueltig(a) && Attribut_Stand_Aktiv(zustand(p, a), a); }

// The states of one player, with the held rule for any attribute number.
struct Stand : Attribut_Staende {
    using Attribut_Staende::Attribut_Staende;
    bool hat(int a) const { return gueltig(a) && Attribut_Stand_Gehalten((*this)(a), a); }
};

// The window on SP_REST_EINSAETZE: -1 means no limit, and both ends belong to it. With 30 and 10,
// the values 30 and 10 pass, 31 and 9 do not.
int obergrenze(int a) { return Attribut_Definition[a].moeglich_wann[0]; }
int untergrenze(int a) { return Attribut_Definition[a].moeglich_wann[1]; }
bool unter_untergrenze(int p, int a)
{
    // Only the lower limit counts here; a value still above the upper one does not stand in the
    // way of unlocking.
    return untergrenze(a) != -1 && Spieler_Wert(SP_REST_EINSAETZE, p, 0, READ) < untergrenze(a);
}

// Prerequisites can only chain through the 53 real attributes; a deeper walk means a
// cycle in the definitions, which must not hang the game.
bool freischaltbar(int p, int a, int tiefe)
{
    if (!gueltig(a) || tiefe > GLOBAL_MAX_ATTRIBUTE) return false;
    // A locked attribute is refused, and through the recursion so is one that lacks a locked
    // prerequisite.
    if (zustand(p, a) == -1) return false;
    if (unter_untergrenze(p, a)) return false;
    int v[3];
    Attribute_Get_Voraussetzungen(a, v);
    for (int i = 0; i < 3; ++i) {
        // A held prerequisite ends its branch of the walk; a missing one has to be unlockable
        // itself, down to the end of its chain.
        if (v[i] == -1 || hat(p, v[i])) continue;
        if (unter_untergrenze(p, v[i])) return false;
        if (!freischaltbar(p, v[i], tiefe + 1)) return false;
    }
    return true;
}

// Filter 0 lists the active attributes, filter 1 the held ones; negatives appear only under filter
// 0. `max` cuts the list silently, while a full `feld` also gives the debug message. With 3 places
// and a limit of 3, a fourth hit is reported; with 5 places and the same limit it is dropped
// without a word.
int sammeln(int p, int* feld, int groesse, int filter, int max_aktiv_tor, int max_aktiv_feld, int max_gelernt)
{
    if (!feld || groesse <= 0) return 0;
    int anzahl = 0;
    bool zu_wenig = false;
    auto rein = [&](int a, int max) {
        // Tested before `max`, so that a list whose size equals the limit still reports what did
        // not fit.
        if (anzahl >= groesse) {
            zu_wenig = true;
            return;
        }
        if (anzahl >= max) return;
        feld[anzahl++] = a;
    };
    // Up to 47 states are looked at per call (twice per player and line-up).
    const Stand stand(p);
    if (filter == 0) {
        if (ist_torwart(p)) {
            // Both directions meet the negatives 40 to 46 before the player's positive ones, so
            // when there are too many active ones it is positives that fall out.
            for (int a = 40; a <= 52; ++a)
                if (Attribut_Stand_Aktiv(stand(a), a)) rein(a, max_aktiv_tor);
        } else {
            for (int a = 46; a >= 0; --a)
                if (Attribut_Stand_Aktiv(stand(a), a)) rein(a, max_aktiv_feld);
        }
        // No more than the first three places are filled with -1 and sorted; in a longer `feld`
        // the returned count tells where the list ends.
        for (int i = anzahl; i < 3 && i < groesse; ++i) feld[i] = -1;
        if (groesse >= 3) Attribute_Negative_Nach_Hinten(feld);
    } else if (filter == 1) {
        if (ist_torwart(p)) {
            for (int a = 47; a <= 52; ++a)
                if (Attribut_Stand_Gehalten(stand(a), a)) rein(a, max_gelernt);
        } else {
            for (int a = 39; a >= 0; --a)
                if (Attribut_Stand_Gehalten(stand(a), a)) rein(a, max_gelernt);
        }
        for (int i = anzahl; i < max_gelernt && i < groesse; ++i) feld[i] = -1;
    } else {
        return -1;
    }
    if (zu_wenig) Msg_Debug("Attribute_Get_Attribute : Anzahl zu wenig!");
    return anzahl;
}

char* attribut_name(int a) { return gueltig(a) ? Attribut_Definition[a].name : const_cast<char*>(""); }

// "the player learnt a, which cures him of trait t"
void schutz_nachricht(int p, int a, int t)
{
    // The first text becomes the format of the next call, with "s" standing for the place where
    // the player's name goes.
    const char* kopf = Spieler_Text_Format(SPIELER_TEXT_ATTRIBUT_NEU, "s");
    char* titel = Msg_Format(kopf, Spieler_String(SP_VOLLNAME, p, nullptr, READ));
    News_Neu(-1, Team_Globale.aktives_team, -1, 4, nullptr, "^c%05d%s^l%s '%s' %s '%s'.", 0xffff, titel,
             Spieler_Text(SPIELER_TEXT_ATTRIBUT_MIT), attribut_name(a), Spieler_Text(SPIELER_TEXT_ATTRIBUT_GEGEN),
             attribut_name(t));
}

} // namespace

// Passed as an argument and not as the format, so a percent sign in the message is printed as it
// is.
void Attribute_Nummer_Ungueltig(const char* meldung) { Msg_Debug("%s", meldung); }

int Attribute_Ist_Gesperrt(int spieler, int attribut) { return gueltig(attribut) && zustand(spieler, attribut) == -1; }
int Attribute_Ist_Negativ(int, int attribut) { return negativ(attribut) ? 1 : 0; }

int Attribute_Get_Klasse(int attribut)
{
    if (attribut >= 0 && attribut <= 19) return 0;
    if (attribut >= 20 && attribut <= 34) return 1;
    if (attribut >= 35 && attribut <= 38) return 2;
    if (attribut == 39) return 3;
    if (attribut >= 47 && attribut <= 52) return 0;
    // Reached by the negatives 40 to 46, by the star and by numbers outside the table.
    return -1;
}

int Attribute_Get_Positionswert(int spieler, int attribut)
{
    int art = Spieler_Wert(SP_ART, spieler, 0, READ);
    // `art` indexes the four position values, so it is checked together with the attribute's
    // number.
    if (!gueltig(attribut) || art < 0 || art > 3) return -1;
    return Attribut_Definition[attribut].positions_bezogenheit[art];
}

// The places are kept: a definition with 5, nothing and 7 gives 5, -1, 7 and the count 2, so
// callers must look at all three places. `aus` may be null when only the count is wanted. The
// star, number 53, is not accepted as a prerequisite.
int Attribute_Get_Voraussetzungen(int attribut, int* aus)
{
    int anzahl = 0;
    for (int i = 0; i < 3; ++i) {
        int v = gueltig(attribut) ? Attribut_Definition[attribut].voraussetzung[i] : -1;
        bool ok = v >= 0 && v <= 52;
        if (aus) aus[i] = ok ? v : -1;
        if (ok) ++anzahl;
    }
    return anzahl;
}

namespace {

// Looks at the direct prerequisites only; what those need in turn is not asked. With `mit_fenster`
// 0 the window is left out, as Attribute_Alle_Neu_Pruefen wants it.
bool voraussetzungen_erfuellt(const Stand& stand, int attribut, int mit_fenster)
{
    if (!gueltig(attribut)) return false;
    int v[3];
    Attribute_Get_Voraussetzungen(attribut, v);
    for (int i = 0; i < 3; ++i)
        if (v[i] != -1 && !stand.hat(v[i])) return false;
    if (mit_fenster) {
        int rest = Spieler_Wert(SP_REST_EINSAETZE, stand.spieler, 0, READ);
        if (obergrenze(attribut) != -1 && rest > obergrenze(attribut)) return false;
        if (untergrenze(attribut) != -1 && rest < untergrenze(attribut)) return false;
    }
    return true;
}

// Attribute_Ist_Trainierbar for every attribute but the star.
bool ohne_stern_trainierbar(const Stand& stand, bool torwart, int attribut)
{
    // The range keeps the other kind's attributes, the negatives and the star out; an attribute
    // already being learnt passes and stays trainable.
    if (!(torwart ? attribut >= 47 && attribut <= 52 : attribut >= 0 && attribut <= 39)) return false;
    if (stand.hat(attribut)) return false;
    if (stand(attribut) == -1) return false;
    if (negativ(attribut)) return false;
    return voraussetzungen_erfuellt(stand, attribut, 1);
}

} // namespace

int Attribute_Voraussetzungen_Erfuellt(int spieler, int attribut, int mit_fenster)
{
    return voraussetzungen_erfuellt(Stand(spieler), attribut, mit_fenster) ? 1 : 0;
}

int Attribute_Konflikt(int spieler, int attribut)
{
    // Only negatives can be in conflict. Any held attribute that protects against it is enough,
    // whether active or not.
    if (!negativ(attribut)) return 0;
    for (int b = 0; b <= 52; ++b) {
        if (!hat(spieler, b)) continue;
        for (int s : Attribut_Definition[b].schutz_gegen_neg)
            if (s == attribut) return 1;
    }
    return 0;
}

int Attribute_Attribut_Hat_Maximum(int spieler)
{
    int anzahl = 0;
    // Counts the positive attributes of the player's own kind; negatives and the star take none of
    // these places.
    if (ist_torwart(spieler)) {
        for (int a = 47; a <= 52; ++a) anzahl += hat(spieler, a);
        if (anzahl > ATTRIBUT_MAX_TOR) {
            Msg_Debug("Attribute_Attribut_Hat_Maximum : Torwart hat mehr als 6 Attrinbute!!");
            return 0;
        }
        return anzahl == ATTRIBUT_MAX_TOR;
    }
    for (int a = 0; a <= 39; ++a) anzahl += hat(spieler, a);
    if (anzahl > ATTRIBUT_MAX_FELD) {
        Msg_Debug("Attribute_Attribut_Hat_Maximum : FeldAttribute hat mehr als 18 Attribute!!");
        return 0;
    }
    return anzahl == ATTRIBUT_MAX_FELD;
}

// Returns the index of the first -1, which can lie before a negative: active 3 and 45 are listed
// as 3, -1, 45, so the free place is 1.
int Attribute_Freier_Aktiv_Platz(int spieler)
{
    int feld[3];
    Attribute_Get_Attribute(spieler, feld, 3, 0);
    for (int i = 0; i < 3; ++i)
        if (feld[i] == -1) return i;
    return -1;
}

int Attribute_Get_Lernattribut(int spieler)
{
    const Stand stand(spieler);
    auto lernt = [&](int a) {
        // Being learnt means 1 up to the threshold less one: with a threshold of 10 the states 1
        // to 9 count, 0 and 10 do not.
        int z = stand(a);
        return z >= 1 && z <= schwelle(a) - 1;
    };
    if (ist_torwart(spieler)) {
        for (int a = 47; a <= 52; ++a)
            if (lernt(a)) return a;
    } else {
        for (int a = 0; a <= 39; ++a)
            if (lernt(a)) return a;
    }
    // The star is reported only when no other attribute is being learnt.
    return lernt(ATTRIBUT_STERN) ? ATTRIBUT_STERN : -1;
}

int Attribute_Ist_Freischaltbar(int spieler, int attribut) { return freischaltbar(spieler, attribut, 0) ? 1 : 0; }

int Attribute_Get_Attribute(int spieler, int* feld, int groesse, int filter)
{
    if (filter == 2) {
        if (!feld) return 0;
        if (groesse < 3) {
            Msg_Debug("Attribute_Get_Attribute : Anzahl zu wenig!");
            return 0;
        }
        // The negatives are picked from the three active places, so a negative that is held but
        // not active is not listed. Collecting meets negatives first, so no positive one can push
        // them out.
        int aktive[3];
        sammeln(spieler, aktive, 3, 0, 3, 3, ATTRIBUT_MAX_FELD);
        int anzahl = 0;
        for (int i = 2; i >= 0; --i)
            if (negativ(aktive[i])) feld[anzahl++] = aktive[i];
        for (int i = anzahl; i < 3; ++i) feld[i] = -1;
        return anzahl;
    }
    if (filter != 0 && filter != 1) return -1;
    // The limit of 3 binds a goalkeeper's active list; for a field player the limit is `groesse`
    // itself.
    return sammeln(spieler, feld, groesse, filter, 3, groesse, ATTRIBUT_MAX_FELD);
}

// The result is a copy of the thresholds in 16 bits, the width of the stored states; it has to be
// read again when the definitions change.
void Attribute_Schwellen_Lesen(Attribut_Schwellen* schwellen)
{
    schwellen->passend = true;
    for (int a = 0; a < ATTRIBUT_SCHWELLEN; ++a) {
        // 47 is a goalkeeper's: no state reaches it.
        const int t = a <= 46 ? Attribut_Definition[a].noetige_punkte : INT16_MAX;
        // A clamped threshold would compare wrongly, so the flag sends
        // Attribute_Gelernte_Und_Negative to its plain loop.
        if (t < INT16_MIN || t > INT16_MAX) schwellen->passend = false;
        schwellen->wert[a] = static_cast<int16_t>(std::clamp(t, static_cast<int>(INT16_MIN), static_cast<int>(INT16_MAX)));
    }
}

// Gives in one call what Attribute_Get_Attribute gives with filter 1 and filter 2, order, -1
// filling and debug messages included; a change there must be made here too. `gelernt` needs
// ATTRIBUT_MAX_FELD places and `negative` three. `schwellen` may be null.
void Attribute_Gelernte_Und_Negative(int spieler, int* gelernt, int* gelernt_anzahl, int* negative, int* negative_anzahl,
                                     const Attribut_Schwellen* schwellen)
{
    const Stand stand(spieler);
    // A player only the full accessor answers for is asked as the two lists ask him.
    if (!stand.datensatz) {
        *gelernt_anzahl = Attribute_Get_Attribute(spieler, gelernt, ATTRIBUT_MAX_FELD, 1);
        *negative_anzahl = Attribute_Get_Attribute(spieler, negative, 3, 2);
        return;
    }
    int g = 0, n = 0;
    int aktive[3];
    // Only noted while collecting, so each message comes at most once and in the order of the two
    // single calls.
    bool gelernt_voll = false, aktive_voll = false;
    const auto lernen = [&](int a) {
        if (g >= ATTRIBUT_MAX_FELD) gelernt_voll = true;
        else gelernt[g++] = a;
    };
    const auto aktivieren = [&](int a) {
        if (n >= 3) aktive_voll = true;
        else aktive[n++] = a;
    };
    if (ist_torwart(spieler)) {
        for (int a = 47; a <= 52; ++a)
            if (Attribut_Stand_Gehalten(stand(a), a)) lernen(a);
        for (int a = 40; a <= 52; ++a)
            if (Attribut_Stand_Aktiv(stand(a), a)) aktivieren(a);
    } else if (schwellen && schwellen->passend && std::endian::native == std::endian::little) {
        // Every state against its threshold, one bit per attribute, then the bits from the
        // top, the highest attribute first.
        const int16_t* z = stand.datensatz->attribute;
        const int16_t* t = schwellen->wert;
        // The vector loop takes 16 states a step and the result has one bit for each, hence a
        // multiple of 16 and at most 64.
        static_assert(ATTRIBUT_SCHWELLEN % 16 == 0 && ATTRIBUT_SCHWELLEN <= 64);
        uint64_t ueber = 0, unter = 0; // the state above, below its threshold
#if defined(__SSE2__)
        // A comparison leaves 0 or -1 in each 16-bit lane; packing keeps that in a byte and
        // movemask takes one bit from each. `a` gives bits 0 to 7, `b` bits 8 to 15.
        const auto maske = [](__m128i a, __m128i b) {
            return static_cast<uint64_t>(static_cast<uint32_t>(_mm_movemask_epi8(_mm_packs_epi16(a, b))));
        };
        for (int k = 0; k < ATTRIBUT_SCHWELLEN; k += 16) {
            const __m128i z0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(z + k));
            const __m128i z1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(z + k + 8));
            const __m128i t0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(t + k));
            const __m128i t1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(t + k + 8));
            // The mask is already 64 bits wide, so the shift by k loses nothing: lane 3 of the
            // step at k = 32 becomes bit 35.
            ueber |= maske(_mm_cmpgt_epi16(z0, t0), _mm_cmpgt_epi16(z1, t1)) << k;
            // SSE2 compares for greater, so "below" is the same comparison with the sides
            // exchanged.
            unter |= maske(_mm_cmpgt_epi16(t0, z0), _mm_cmpgt_epi16(t1, z1)) << k;
        }
#else
        for (int a = 0; a < ATTRIBUT_SCHWELLEN; ++a) {
            ueber |= static_cast<uint64_t>(z[a] > t[a]) << a;
            unter |= static_cast<uint64_t>(z[a] < t[a]) << a;
        }
#endif
        // Active: above the threshold, 47 never; learned: at or above it, up to 39.
        const uint64_t aktiv = ueber & ~(uint64_t{1} << 47);
        // Inverting `unter` also sets the bits of the negatives and of the numbers above them; the
        // mask of 40 bits cuts these off.
        const uint64_t gehalten = ~unter & ((uint64_t{1} << 40) - 1);
        // `voll` is a reference, so the loop sees the flag that `nehmen` sets. With four active
        // bits three are stored, the fourth sets the flag for the message, and the loop ends.
        const auto von_oben = [](uint64_t x, auto&& nehmen, const bool& voll) {
            while (x && !voll) {
                const int a = 63 - std::countl_zero(x);
                nehmen(a);
                x &= ~(uint64_t{1} << a);
            }
        };
        von_oben(aktiv, aktivieren, aktive_voll);
        von_oben(gehalten, lernen, gelernt_voll);
    } else {
        // The learned ones run from 39 down, the active ones from 46 down: one pass.
        for (int a = 46; a >= 0; --a) {
            const int z = stand(a);
            if (Attribut_Stand_Aktiv(z, a)) aktivieren(a);
            if (a <= 39 && Attribut_Stand_Gehalten(z, a)) lernen(a);
        }
    }
    for (int i = g; i < ATTRIBUT_MAX_FELD; ++i) gelernt[i] = -1;
    for (int i = n; i < 3; ++i) aktive[i] = -1;
    // Sorted as in the single call, since the order of the negatives below is read from these
    // places.
    Attribute_Negative_Nach_Hinten(aktive);
    if (gelernt_voll) Msg_Debug("Attribute_Get_Attribute : Anzahl zu wenig!");
    if (aktive_voll) Msg_Debug("Attribute_Get_Attribute : Anzahl zu wenig!");
    *gelernt_anzahl = g;
    int k = 0;
    for (int i = 2; i >= 0; --i)
        if (negativ(aktive[i])) negative[k++] = aktive[i];
    for (int i = k; i < 3; ++i) negative[i] = -1;
    *negative_anzahl = k;
}

// Positives keep their order, negatives follow in reverse: 46, 40, 3 becomes 3, 40, 46. A -1
// counts as not negative and therefore stays in front of them. `feld` must have three entries.
void Attribute_Negative_Nach_Hinten(int* feld)
{
    int neu[3];
    int k = 0;
    for (int i = 0; i < 3; ++i)
        if (!negativ(feld[i])) neu[k++] = feld[i];
    for (int i = 2; i >= 0; --i)
        if (negativ(feld[i])) neu[k++] = feld[i];
    for (int i = 0; i < 3; ++i) feld[i] = neu[i];
}

// For the star this is more than a question: it can write the star's state. It is trainable as
// long as the player's half-star strength is below his maximum.
int Attribute_Ist_Trainierbar(int spieler, int attribut)
{
    const bool torwart = ist_torwart(spieler);
    if (attribut == ATTRIBUT_STERN) {
        bool trainierbar = Spieler_Wert(SP_HALBSTERN_STAERKE, spieler, 0, READ) <
                           Spieler_Wert(SP_HALBSTERN_MAX_STAERKE, spieler, 0, READ);
        if (trainierbar && Attribute_Get_Lernattribut(spieler) != ATTRIBUT_STERN) {
            // A star under way keeps its points even when another attribute is being learnt too:
            // with a threshold of 10, state 4 stays, while 10 goes back to 0.
            int z = zustand(spieler, ATTRIBUT_STERN);
            // A completed star starts again.
            if (z < 1 || z > schwelle(ATTRIBUT_STERN) - 1) setze(spieler, ATTRIBUT_STERN, 0);
        }
        return trainierbar ? 1 : 0;
    }
    return ohne_stern_trainierbar(Stand(spieler), torwart, attribut) ? 1 : 0;
}

int Attribute_Get_Trainierbare(int spieler, int* feld, int groesse)
{
    // The computer training reads a squad through Attribute_Trainierbare_Maske; this list is
    // what that quick reading answers for, one question per attribute.
    const Stand stand(spieler);
    const bool torwart = ist_torwart(spieler);
    const int von = torwart ? 47 : 0, bis = torwart ? 52 : 39;
    int anzahl = 0;
    for (int a = von; a <= bis && anzahl < groesse; ++a)
        if (ohne_stern_trainierbar(stand, torwart, a)) feld[anzahl++] = a;
    // The star is asked for only while there is room, since asking can reset it. Places behind the
    // returned count are left as they were.
    if (anzahl < groesse && Attribute_Ist_Trainierbar(spieler, ATTRIBUT_STERN)) feld[anzahl++] = ATTRIBUT_STERN;
    return anzahl;
}

namespace {

// Bits `von` to `bis`, both included, for 0 <= von <= bis <= 63: bits(2, 4) is 31 & ~3 = 28.
constexpr uint64_t bits(int von, int bis) { return (~0ull >> (63 - bis)) & (~0ull << von); }
constexpr uint64_t ALLE = bits(0, GLOBAL_MAX_ATTRIBUTE - 1);
constexpr uint64_t FELD = bits(0, 39), TOR = bits(47, 52);

} // namespace

// Turns the definitions into tables the masks can be checked against without walking the
// prerequisites. Numbers past the last attribute get a threshold of INT16_MAX, which no 16-bit
// state exceeds.
Attribut_Regeln::Attribut_Regeln()
{
    passend = true;
    mit_fenster = 0;
    uint64_t benoetigt_von[64] = {};  // prerequisite x -> the attributes that need it
    for (int a = 0; a < 64; ++a) {
        int t = INT16_MAX;
        if (a < GLOBAL_MAX_ATTRIBUTE) {
            const Attribut_Definition_Struct& d = Attribut_Definition[a];
            t = d.noetige_punkte;
            // Both t and t - 1 have to fit into 16 bits. Otherwise `passend` becomes false and
            // Attribute_Masken_Lesen refuses these rules.
            if (t <= INT16_MIN + 1 || t > INT16_MAX) {
                passend = false;
                t = INT16_MAX;
            }
            uint64_t v = 0;
            for (const int x : d.voraussetzung)
                if (x >= 0 && x <= 52) {
                    v |= 1ull << x;
                    benoetigt_von[x] |= 1ull << a;
                }
            voraussetzungen[a] = v;
            ober[a] = d.moeglich_wann[0];
            unter[a] = d.moeglich_wann[1];
            // Marks the attributes with at least one limit; for the others SP_REST_EINSAETZE need
            // not be read.
            mit_fenster |= static_cast<uint64_t>(ober[a] != -1 || unter[a] != -1) << a;
        }
        schwelle[a] = static_cast<int16_t>(t);
        // One less than the threshold, so that "at or above" can be tested as "greater than", the
        // comparison the vector code has.
        unter_schwelle[a] = static_cast<int16_t>(a < GLOBAL_MAX_ATTRIBUTE && passend ? t - 1 : INT16_MAX);
    }
    // Entry [k][b] holds the attributes that lack something when b gives the held bits of
    // prerequisites 4k to 4k + 3. For k = 1 and b = 1011 in binary, number 6 is missing, so the
    // entry is what needs 6. The 14 groups reach number 55, beyond the highest prerequisite 52.
    for (int k = 0; k < 14; ++k)
        for (int b = 0; b < 16; ++b) {
            uint64_t m = 0;
            for (int j = 0; j < 4; ++j)
                if (!((b >> j) & 1)) m |= benoetigt_von[4 * k + j];
            fehlend[k][b] = m;
        }
}

namespace {

// What the rules are read from: per attribute its prerequisites, window and threshold,
// which lie side by side in the definition.
constexpr size_t REGEL_BYTES = 6 * sizeof(int);
// Prerequisites, window and threshold must follow each other without a gap, or the single copy of
// REGEL_BYTES would miss one of them.
static_assert(offsetof(Attribut_Definition_Struct, moeglich_wann) == offsetof(Attribut_Definition_Struct, voraussetzung) + 3 * sizeof(int));
static_assert(offsetof(Attribut_Definition_Struct, noetige_punkte) == offsetof(Attribut_Definition_Struct, voraussetzung) + 5 * sizeof(int));

// Those bytes of attribute a, read from its definition as a whole.
const unsigned char* regel_bytes(int a)
{
    return reinterpret_cast<const unsigned char*>(&Attribut_Definition[a]) +
           offsetof(Attribut_Definition_Struct, voraussetzung);
}

// The rules together with the definition bytes they were made from, which show whether they still
// hold.
struct Regeln_Kopie {
    std::optional<Attribut_Regeln> regeln;
    uint64_t gelesen[GLOBAL_MAX_ATTRIBUTE][REGEL_BYTES / 8];
} regeln_kopie;

} // namespace

// Compares the definitions with the copy on each call and builds the rules anew after a change.
// The rebuilding replaces the object that earlier references point to, so fetch the rules again
// instead of holding them across a change of the definitions.
const Attribut_Regeln& Attribut_Regeln_Aktuell()
{
    Regeln_Kopie& k = regeln_kopie;
    uint64_t anders = 0;
    for (int a = 0; a < GLOBAL_MAX_ATTRIBUTE; ++a) {
        uint64_t w[REGEL_BYTES / 8];
        std::memcpy(w, regel_bytes(a), REGEL_BYTES);
        // Collects the differing bits of the whole table; a single changed bit makes `anders`
        // nonzero.
        for (size_t i = 0; i < REGEL_BYTES / 8; ++i) anders |= w[i] ^ k.gelesen[a][i];
    }
    // The second test is for the first call: definitions of nothing but zeros would equal the
    // zeroed copy although no rules exist yet.
    if (anders || !k.regeln) {
        for (int a = 0; a < GLOBAL_MAX_ATTRIBUTE; ++a) std::memcpy(k.gelesen[a], regel_bytes(a), REGEL_BYTES);
        k.regeln.emplace();
    }
    return *k.regeln;
}

// Sorts the states into held, being learnt and locked, one bit per attribute. False means that the
// player has no directly readable record or that the thresholds do not fit; `masken` is then left
// untouched and the caller has to ask attribute by attribute.
bool Attribute_Masken_Lesen(int spieler, const Attribut_Regeln& regeln, Attribut_Masken& masken)
{
    const Spieler_Struktur* s = Spieler_Lesbarer_Datensatz(spieler);
    if (!s || !regeln.passend) return false;
    int16_t z[64];
    std::memcpy(z, s->attribute, sizeof s->attribute);
    // Zero is neither held against INT16_MAX nor being learnt nor locked, so the places past the
    // last attribute give no bits.
    for (int a = GLOBAL_MAX_ATTRIBUTE; a < 64; ++a) z[a] = 0;
    uint64_t g = 0, l = 0, x = 0;
#if defined(__SSE2__)
    const __m128i null = _mm_setzero_si128(), minus_eins = _mm_set1_epi16(-1);
    for (int k = 0; k < 64; k += 16) {
        const __m128i z0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(z + k));
        const __m128i z1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(z + k + 8));
        // The aligned load needs both threshold tables on 16-byte boundaries; the local copy `z`
        // is read without that demand.
        const __m128i u0 = _mm_load_si128(reinterpret_cast<const __m128i*>(regeln.unter_schwelle + k));
        const __m128i u1 = _mm_load_si128(reinterpret_cast<const __m128i*>(regeln.unter_schwelle + k + 8));
        const __m128i t0 = _mm_load_si128(reinterpret_cast<const __m128i*>(regeln.schwelle + k));
        const __m128i t1 = _mm_load_si128(reinterpret_cast<const __m128i*>(regeln.schwelle + k + 8));
        const auto maske = [](__m128i a, __m128i b) {
            return static_cast<uint64_t>(static_cast<uint32_t>(_mm_movemask_epi8(_mm_packs_epi16(a, b))));
        };
        g |= maske(_mm_cmpgt_epi16(z0, u0), _mm_cmpgt_epi16(z1, u1)) << k;
        // Being learnt takes two comparisons, above 0 and below the threshold, joined lane by
        // lane.
        l |= maske(_mm_and_si128(_mm_cmpgt_epi16(z0, null), _mm_cmpgt_epi16(t0, z0)),
                   _mm_and_si128(_mm_cmpgt_epi16(z1, null), _mm_cmpgt_epi16(t1, z1)))
             << k;
        x |= maske(_mm_cmpeq_epi16(z0, minus_eins), _mm_cmpeq_epi16(z1, minus_eins)) << k;
    }
#else
    for (int a = 0; a < 64; ++a) {
        g |= static_cast<uint64_t>(z[a] > regeln.unter_schwelle[a]) << a;
        l |= static_cast<uint64_t>(z[a] > 0 && z[a] < regeln.schwelle[a]) << a;
        x |= static_cast<uint64_t>(z[a] == -1) << a;
    }
#endif
    masken.gehalten = g & ALLE;
    masken.lernend = l & ALLE;
    masken.gesperrt = x & ALLE;
    return true;
}

int Attribute_Lernattribut_Aus(int spieler, const Attribut_Masken& masken)
{
    // The lowest set bit is the lowest number, the one the upward search of
    // Attribute_Get_Lernattribut finds first.
    const uint64_t l = masken.lernend & (ist_torwart(spieler) ? TOR : FELD);
    if (l) return std::countr_zero(l);
    return (masken.lernend >> ATTRIBUT_STERN) & 1 ? ATTRIBUT_STERN : -1;
}

uint64_t Attribute_Trainierbare_Maske(int spieler, const Attribut_Regeln& regeln, const Attribut_Masken& masken,
                                      int groesse)
{
    static_assert(ATTRIBUT_STERN == 53 && ATTRIBUT_STERN > 52, "the star comes after every other trainable attribute");
    const uint64_t g = masken.gehalten;
    uint64_t fehlt = 0;
    // Four held bits at a time pick the table entry: for k = 1 these are attributes 4 to 7.
    // Together the entries mark what lacks at least one prerequisite.
    for (int k = 0; k < 14; ++k) fehlt |= regeln.fehlend[k][(g >> (4 * k)) & 15];
    // The same conditions as in ohne_stern_trainierbar, the window excepted, which follows for
    // those that have one.
    uint64_t frei = (ist_torwart(spieler) ? TOR : FELD) & ~g & ~masken.gesperrt & ~fehlt;
    if (uint64_t x = frei & regeln.mit_fenster) {
        const int rest = Spieler_Wert(SP_REST_EINSAETZE, spieler, 0, READ);
        // x & (x - 1) clears the lowest bit, so each candidate with a window is visited once.
        for (; x; x &= x - 1) {
            const int a = std::countr_zero(x);
            const int ober = regeln.ober[a], unter = regeln.unter[a];
            if ((ober != -1 && rest > ober) || (unter != -1 && rest < unter)) frei &= ~(1ull << a);
        }
    }
    // The lowest groesse of them, then the star while there is room.
    int anzahl = std::popcount(frei);
    if (groesse < 0) groesse = 0;
    // Takes away the highest numbers first: of 2, 5, 9 and 30 with room for 3, number 30 goes, as
    // a list filled upwards would have it.
    for (; anzahl > groesse; --anzahl) frei &= ~(1ull << (63 - std::countl_zero(frei)));
    // The room is tested first because asking for the star can write its state.
    if (anzahl < groesse && Attribute_Ist_Trainierbar(spieler, ATTRIBUT_STERN)) frei |= 1ull << ATTRIBUT_STERN;
    return frei;
}

int Attribute_Trainierbare_Aus(int spieler, const Attribut_Regeln& regeln, const Attribut_Masken& masken, int* feld,
                               int groesse)
{
    int anzahl = 0;
    // Runs through the bits from the lowest up, so the star, as the highest, comes last. At most
    // `groesse` entries are written and the rest of `feld` is not filled.
    for (uint64_t m = Attribute_Trainierbare_Maske(spieler, regeln, masken, groesse); m; m &= m - 1)
        feld[anzahl++] = std::countr_zero(m);
    return anzahl;
}

namespace {

// A negative attribute comes, with the player's first active attribute stepping down
// when all three active places are taken: at most three negatives, none in conflict with
// what the player has. `setzen` is the caller itself, so the game and the editor each
// step down by their own rules.
int negativ_setzen(int spieler, int attribut, int (*setzen)(int, int, int))
{
    int neg[3];
    if (Attribute_Get_Attribute(spieler, neg, 3, 2) >= 3) {
        Msg_Debug("Attribut : Max 3 Neg Attrib");
        return 0;
    }
    if (Attribute_Konflikt(spieler, attribut)) return 0;
    int aktive[3];
    Attribute_Get_Attribute(spieler, aktive, 3, 0);
    // Positives stand in front, so aktive[0] is the one to give way. Mode 3 writes 0, which means
    // he gives the attribute up and does not merely switch it off.
    if (aktive[0] != -1 && aktive[1] != -1 && aktive[2] != -1 && !negativ(aktive[0])) setzen(spieler, aktive[0], 3);
    // One above the threshold: a negative attribute is active from the start.
    setze(spieler, attribut, schwelle(attribut) + 1);
    return 1;
}

// A positive attribute may come while the player has fewer than the most and not this one.
bool hinzufuegen_erlaubt(int spieler, int attribut)
{
    if (Attribute_Attribut_Hat_Maximum(spieler)) {
        Msg_Debug("Attribut_Spieler_Setze_Wert :1 Hinzufugen!->Hat maximum anzahl Attribute");
        return false;
    }
    if (hat(spieler, attribut)) {
        Msg_Debug("Attribut_Spieler_Setze_Wert :2 Hinzufugen!->Hat Attribut schon");
        return false;
    }
    return true;
}

int sperren(int spieler, int attribut)
{
    // Locking overwrites the state, points and all; only an attribute that is not locked yet can
    // be locked.
    if (zustand(spieler, attribut) == -1) {
        Msg_Debug("Attribut_Spieler_Setze_Wert : Sperren!-> Ist schon gesperrt");
        return 0;
    }
    setze(spieler, attribut, -1);
    return 1;
}

} // namespace

// Mode 0 adds an attribute, 5 does so without the news, 2 locks it, 3 sets it to 0, which also
// unlocks it; other modes change nothing and return 1. A refusal returns 0. The star gets past the
// test of the player's kind but not past the range test, so it cannot be set here.
int Attribut_Spieler_Setze_Wert(int spieler, int attribut, int modus)
{
    bool torwart = ist_torwart(spieler);
    if (!negativ(attribut)) {
        if (torwart && attribut < 40 && attribut != ATTRIBUT_STERN) {
            Msg_Debug("Achtung : Kein TOR Attr!");
            return 0;
        }
        if (!torwart && attribut > 40 && attribut != ATTRIBUT_STERN) {
            Msg_Debug("Achtung : Kein FeldSp Atrr");
            return 0;
        }
    }
    // Has to stand before schwelle, which reads the table unchecked.
    if (attribut < 0 || attribut > 52) {
        Msg_Debug("Attribut : Attributnr ungultig!");
        return 0;
    }
    const int t = schwelle(attribut);
    if (modus == 0 || modus == 5) {
        if (negativ(attribut)) return negativ_setzen(spieler, attribut, Attribut_Spieler_Setze_Wert);
        if (!hinzufuegen_erlaubt(spieler, attribut)) return 0;
        if (zustand(spieler, attribut) == -1) {
            Msg_Debug("Attribut_Spieler_Setze_Wert :3 Hinzufugen!->Attribut Gesperrt");
            return 0;
        }
        // Held but not active yet; the toggle at the end of this branch raises it by one if a
        // place is free.
        setze(spieler, attribut, t);
        // Has to run before the search for a free place: locking an active negative empties its
        // place, which the new attribute may then take.
        for (int s : Attribut_Definition[attribut].schutz_gegen_neg) {
            if (!negativ(s) || !hat(spieler, s)) continue;
            Attribut_Spieler_Setze_Wert(spieler, s, 2);
            if (modus == 0) schutz_nachricht(spieler, attribut, s);
        }
        if (Attribute_Freier_Aktiv_Platz(spieler) != -1) Attribut_Toggle_Aktive(spieler, attribut);
        return 1;
    }
    if (modus == 2) return sperren(spieler, attribut);
    if (modus == 3) {
        if (Attribute_Konflikt(spieler, attribut)) return 0;
        if (unter_untergrenze(spieler, attribut)) return 0;
        int v[3];
        Attribute_Get_Voraussetzungen(attribut, v);
        // Only the prerequisites are asked whether they can be unlocked. The attribute itself may
        // be locked, and Attribute_Ist_Freischaltbar would refuse it for that.
        for (int i = 0; i < 3; ++i)
            if (v[i] != -1 && (unter_untergrenze(spieler, v[i]) || !Attribute_Ist_Freischaltbar(spieler, v[i])))
                return 0;
        setze(spieler, attribut, 0);
        return 1;
    }
    return 1;
}

int Attribut_Toggle_Aktive(int spieler, int attribut)
{
    if (!gueltig(attribut) || zustand(spieler, attribut) == -1) {
        Msg_Debug("Attribut_Toggle_Aktive : Attribut ist nicht Erlernbar!");
        return 0;
    }
    if (!hat(spieler, attribut)) {
        Msg_Debug("Attribut_Toggle_Aktive : Attribute hat das Attribut nicht!");
        return 0;
    }
    const int t = schwelle(attribut);
    // Switching off needs no free place, so it is settled before the places are counted.
    if (aktiv(spieler, attribut)) {
        setze(spieler, attribut, t);
        return 1;
    }
    if (Attribute_Freier_Aktiv_Platz(spieler) == -1) return 0;
    setze(spieler, attribut, t + 1);
    return 1;
}

// Puts the states of one player, or of all with -1, back within the rules: the star starts at 0,
// the other kind's attributes are locked, and at most the three listed ones stay active.
void Attribute_Alle_Neu_Pruefen(int spieler)
{
    int von = spieler, bis = spieler;
    if (spieler == -1) {
        von = 0;
        bis = Spieler_Anzahl - 1;
    }
    for (int p = von; p <= bis; ++p) {
        setze(p, ATTRIBUT_STERN, 0);
        bool torwart = ist_torwart(p);
        if (torwart)
            for (int a = 0; a <= 39; ++a) setze(p, a, -1);
        else
            for (int a = 47; a <= 52; ++a) setze(p, a, -1);
        int aktive[3];
        Attribute_Get_Attribute(p, aktive, 3, 0);
        for (int a = 0; a <= 52; ++a) {
            if (!aktiv(p, a) || a == aktive[0] || a == aktive[1] || a == aktive[2]) continue;
            // An active attribute beyond the three listed falls back to its threshold: it stays
            // held and is only switched off.
            setze(p, a, schwelle(a));
        }
        // Upwards, so a loss is passed on: if 20 falls to 0, a 25 that needs it fails its test
        // later in the same loop. An attribute not held also becomes 0, which lifts a lock and
        // drops points already earned.
        if (!torwart)
            for (int a = 20; a <= 39; ++a)
                if (!Attribute_Voraussetzungen_Erfuellt(p, a, 0) || !hat(p, a)) setze(p, a, 0);
    }
}

int Attribute_Get_Attribute_Fenster(int spieler, int* feld, int groesse, int filter)
{
    // The limits are 6 active ones for a goalkeeper and 50 for a field player, so the list can be
    // longer than the three places of the game.
    if (filter == 0) return sammeln(spieler, feld, groesse, 0, 6, 50, 50);
    if (filter == 1) return sammeln(spieler, feld, groesse, 1, 6, 50, 50);
    return Attribute_Get_Attribute(spieler, feld, groesse, filter);
}

int Attribut_Toggle_Aktive_Fenster(int spieler, int attribut)
{
    if (!hat(spieler, attribut)) {
        Msg_Debug("Attribut_Toggle_Aktive : Attribute hat das Attribut nicht!");
        return 0;
    }
    const int t = schwelle(attribut);
    // No count of free places here, unlike Attribut_Toggle_Aktive, so more than three attributes
    // can become active.
    setze(spieler, attribut, aktiv(spieler, attribut) ? t : t + 1);
    return 1;
}

// Differs from Attribut_Spieler_Setze_Wert in that the wrong kind of player only gives a message,
// a locked attribute can be added straight away, and mode 3 asks for conflicts but not for windows
// or prerequisites.
int Attribut_Spieler_Setze_Wert_Editor(int spieler, int attribut, int modus)
{
    bool torwart = ist_torwart(spieler);
    if (torwart && attribut < 40) Msg_Debug("Achtung : Kein TOR Attr!");
    if (!torwart && attribut > 51) Msg_Debug("Achtung : Kein FeldSp Atrr");
    if (attribut < 0 || attribut > 52) {
        Msg_Debug("Attribut : Attributnr ungultig!");
        return 0;
    }
    const int t = schwelle(attribut);
    if (modus == 0 || modus == 5) {
        if (negativ(attribut)) return negativ_setzen(spieler, attribut, Attribut_Spieler_Setze_Wert_Editor);
        if (!hinzufuegen_erlaubt(spieler, attribut)) return 0;
        setze(spieler, attribut, t);
        bool hatte = false;
        int letzter = -1;
        for (int s : Attribut_Definition[attribut].schutz_gegen_neg) {
            if (!negativ(s)) continue;
            // Asked before the -1 below is written, after which the player no longer has the
            // trait.
            hatte = hatte || hat(spieler, s);
            letzter = s;
            // Locks each negative the attribute protects against, whether the player had it or
            // not.
            setze(spieler, s, -1);
        }
        if (hatte) schutz_nachricht(spieler, attribut, letzter);
        if (Attribute_Freier_Aktiv_Platz(spieler) != -1) Attribut_Toggle_Aktive(spieler, attribut);
        return 1;
    }
    if (modus == 2) return sperren(spieler, attribut);
    if (modus == 3) {
        if (Attribute_Konflikt(spieler, attribut)) return 0;
        setze(spieler, attribut, 0);
        return 1;
    }
    return 1;
}

// Gives the players of teams 1 to 20 the full set of their kind, held but not active; the star and
// the negatives stay as they are. Earlier states, locks included, are overwritten.
void Attribute_Test_Teams()
{
    for (int team = 1; team <= 20 && team < Team_Globale.anzahl_teams; ++team) {
        int anzahl = 0;
        const int32_t* liste = Team_Spielerliste(team, &anzahl);
        for (int i = 0; liste && i < anzahl; ++i) {
            int p = liste[i];
            // An entry that is no valid player number is passed over, since it would be used to
            // reach a player's data.
            if (p < 0 || p >= Spieler_Anzahl) continue;
            int von = ist_torwart(p) ? 47 : 0, bis = ist_torwart(p) ? 52 : 39;
            for (int a = von; a <= bis; ++a) setze(p, a, schwelle(a));
        }
    }
    Global_Testflag = 1;
}
