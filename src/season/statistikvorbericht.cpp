// The pre-match presentation's texts: the head-to-head lines of two clubs and up to
// three sentences about a club, chosen by rules over its season statistics and its
// series. The wording lives in the screen texts (section REST_QUILLE); every entry is
// printed only with the argument kinds it was checked for.
#include "season/statistik.h"

#include "club/spieler.h"
#include "club/team.h"
#include "menu/texte.h"
#include "platform/msg.h"
#include "platform/util.h"
#include "season/spiele.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

// The kinds of the arguments each entry takes, in order ("" for a text shown as it is
// or given as an argument itself).
struct Text_Art {
    // Index into the REST_QUILLE section of the screen texts.
    int eintrag;
    // One letter per argument, s for a text and d for a number, in the order they are passed.
    const char* arten;
};
// Used by Statistik_Texte_Pruefen alone. The printing calls below name their argument kinds
// themselves, so a changed or new sentence has to be altered in both places. Entries 129 to 135
// are reached by a computed index, not by a literal one.
constexpr Text_Art TEXT_ARTEN[] = {
    {1, ""},       {3, ""},      {5, ""},      {7, ""},      {8, ""},      {9, ""},      {10, ""},     {11, ""},
    {14, ""},      {32, "ss"},   {33, "s"},    {34, "s"},    {35, "sd"},   {36, "sd"},   {37, "sd"},   {38, "sd"},
    {39, "s"},     {40, "s"},    {49, "ss"},   {50, "ss"},   {51, "ss"},   {52, "ss"},   {53, "sds"},  {54, "sds"},
    {55, "sdsd"},  {56, "sds"},  {57, "sds"},  {58, "sdsd"}, {79, "sd"},   {80, "sdd"},  {81, "sdd"},  {82, "sdd"},
    {83, "sd"},    {84, "sdd"},  {85, "sdd"},  {86, "sdd"},  {87, "sd"},   {88, "sdd"},  {89, "sdd"},  {90, "sdd"},
    {91, "sd"},    {92, "sdsdd"}, {93, "sdd"}, {94, "sdd"},  {95, "sd"},   {96, "sdd"},  {97, "sd"},   {98, "sdd"},
    {99, "sd"},    {100, "s"},   {101, "dd"},  {102, "sd"},  {103, "s"},   {104, "dd"},  {105, "sd"},  {106, "dd"},
    {107, "sdd"},  {108, "dd"},  {109, "sd"},  {110, "dd"},  {111, "sdd"}, {112, "dd"},  {113, "sd"},  {114, "dd"},
    {115, "sdd"},  {116, "dd"},  {117, "sd"},  {118, "dd"},  {119, "sdd"}, {120, "dd"},  {126, ""},    {129, "ds"},
    {130, "ds"},   {131, "ds"},  {132, "ds"},  {133, "ds"},  {134, "ds"},  {135, "ds"},  {136, ""},    {137, ""},
};

const char* const* abschnitt() { return Screen_Texte[TEXT_REST_QUILLE]; }

// An index outside the section and an entry that was not read both give "", so callers need no
// null check.
const char* text(int n)
{
    const char* t = n >= 0 && n < SCREEN_TEXTE_ENTRIES ? abschnitt()[n] : nullptr;
    return t ? t : "";
}

// The time sections: first and last minute (inclusive), high and low share in percent.
struct Abschnitt {
    int von, bis, hoch, tief;
};
// The first two rows must remain the halves, because the rules take index 0 and 1 for them and
// print index + 1 as the half. Both ends are summed, while the sentences show von + 1: the row 45
// to 60 reads as 46 to 60.
constexpr Abschnitt ABSCHNITTE[8] = {{0, 45, 70, 30},  {45, 90, 70, 30}, {0, 15, 35, 5},  {15, 30, 35, 5},
                                     {30, 45, 35, 5},  {45, 60, 35, 5},  {60, 75, 35, 5}, {75, 90, 35, 5}};

int summe(const int32_t* pro_minute, int von, int bis)
{
    // The range is held to 0..199, so the arrays per minute need 200 entries.
    int s = 0;
    for (int m = std::max(von, 0); m <= bis && m < 200; ++m) s += pro_minute[m];
    return s;
}

// The sentences of one call: written while there is room, each into the caller's next buffer.
struct Saetze {
    char (*puffer)[STATISTIK_TEXT_GROESSE];
    int kapazitaet;
    // Next free buffer and at the same time the number of sentences written, which is the final
    // result.
    int n = 0;
    // A copy of its own, so the pointers the rules take from it stay good through the whole call.
    std::string t; // the club's name

    bool platz(int k = 1) const { return n + k <= kapazitaet; }
    // Drops the sentence without a word when the buffers are full. The rules can therefore go on
    // unchecked, and whichever runs first wins the room.
    template <typename... A> void satz(int eintrag, const char* arten, A... werte)
    {
        if (!platz()) return;
        const char* s = Gfx_Text_Drucken(abschnitt(), eintrag, arten, werte...);
        // Cuts a long sentence to 255 characters plus the closing zero.
        std::snprintf(puffer[n++], STATISTIK_TEXT_GROESSE, "%s", s);
    }
};

// Writes a sentence for each series of three or more matches. teil is 0 for home, 1 for away and 2
// for all matches, and the last one adds no word for the ground.
void serien(Saetze& z, int team, int teil)
{
    int l[7] = {};
    if (!Spiele_Get_Serien(-1, team, &l[0], &l[1], &l[2], &l[3], &l[4], &l[5], &l[6], teil)) return;
    const char* teilwort = teil == 0 ? text(136) : teil == 1 ? text(137) : "";
    for (int k = 0; k < 7; ++k) {
        const int laenge = l[k];
        if (laenge <= 2) continue;
        // This series is told when it is strictly longer than the three it is compared with. With
        // l[3] = 4, l[4] = 3 and l[0] = 4, a length of 6 is told, but with l[0] = 6 it is left
        // out.
        if (k == 5 && !(laenge > l[3] && laenge > l[4] && laenge > l[0])) continue;
        if (k == 6 && !(laenge > l[2] && laenge > l[3] && laenge > l[1])) continue;
        // Kept as a string because satz prints through Gfx_Text_Drucken again while this phrase is
        // one of its arguments.
        const std::string serie = Gfx_Text_Drucken(abschnitt(), 129 + k, "ds", laenge, teilwort);
        z.satz(32, "ss", z.t.c_str(), serie.c_str());
    }
}

// Compares shots and goals over the season; the tests are independent, so several sentences can
// come from one club.
void schuesse_und_tore(Saetze& z, const Spiele_Teamstatistik& s)
{
    // Both shot counts are divisors further down, and fewer than three matches say too little.
    if (s.schuesse <= 0 || s.gegenschuesse <= 0 || s.spiele <= 2) return;
    const char* t = z.t.c_str();
    // More than double is wanted: 21 shots to 10 gives the sentence, 20 to 10 does not.
    if (s.gegenschuesse * 2 < s.schuesse) z.satz(33, "s", t);
    if (s.schuesse * 2 < s.gegenschuesse) z.satz(34, "s", t);
    // Goals per hundred shots, rounded down: 11 from 20 is 55 and counts as high. The low sentence
    // takes 2 to 4; at 0 or 1 nothing is said.
    const int q = s.tore * 100 / s.schuesse;
    if (q > 50) z.satz(35, "sd", t, q);
    else if (q > 1 && q < 5) z.satz(36, "sd", t, q);
    // The same share for the opponents, except that here the low side reaches down to 0.
    const int r = s.gegentore * 100 / s.gegenschuesse;
    if (r > 50) z.satz(37, "sd", t, r);
    else if (r < 5) z.satz(38, "sd", t, r);
    if (s.gegentore * 2 < s.tore) z.satz(39, "s", t);
    if (s.tore * 2 < s.gegentore) z.satz(40, "s", t);
}

// The matches counted by goals: those with 0 to 9 goals.
int gezaehlt(const int32_t* spiele)
{
    // A match with ten or more goals is not in this sum, so it can be smaller than the number of
    // matches played.
    int n = 0;
    for (int g = 0; g < 10; ++g) n += spiele[g];
    return n;
}

void in_jedem_spiel(Saetze& z, const Spiele_Teamstatistik& s)
{
    const char* t = z.t.c_str();
    const char* wort = text(14);
    const int g = gezaehlt(s.spiele_mit_toren), c = gezaehlt(s.spiele_mit_gegentoren);
    // The stronger statement goes first and shuts out the weaker: two or more goals in each of at
    // least 5 counted matches, else one or more in each of at least 9.
    if (g >= 5 && s.spiele_mit_toren[0] == 0 && s.spiele_mit_toren[1] == 0) z.satz(49, "ss", t, wort);
    else if (g >= 9 && s.spiele_mit_toren[0] == 0) z.satz(50, "ss", t, wort);
    // The same pair of rules for goals conceded.
    if (c >= 5 && s.spiele_mit_gegentoren[0] == 0 && s.spiele_mit_gegentoren[1] == 0) z.satz(51, "ss", t, wort);
    else if (c >= 9 && s.spiele_mit_gegentoren[0] == 0) z.satz(52, "ss", t, wort);
}

void torzahlen(Saetze& z, const Spiele_Teamstatistik& s)
{
    const int g = gezaehlt(s.spiele_mit_toren), c = gezaehlt(s.spiele_mit_gegentoren);
    // g and c are the divisors in the lambda below.
    if (g <= 0 || c <= 0 || s.spiele <= 2) return;
    const char* t = z.t.c_str();
    const char* wort = text(126);
    // erster is the first of three neighbouring entries: for no goal, for up to one and for
    // exactly k.
    auto reihe = [&](const int32_t* spiele, int gesamt, int erster) {
        for (int k = 0; k < 10; ++k) {
            // The share needed falls with the number of goals: 65 percent for none, 55 for one, 45
            // for two, down to 5 from six goals on.
            const int schwelle = std::max(5, 65 - 10 * k);
            // One match is never enough, and the share must be above the threshold: 6 of 10
            // matches with one goal make 60 against 55 and pass.
            if (spiele[k] <= 1 || spiele[k] * 100 / gesamt <= schwelle) continue;
            // For k = 1 the share is tested on matches with exactly one goal, but the number
            // printed adds the goalless ones.
            if (k == 0) z.satz(erster, "sds", t, spiele[0], wort);
            else if (k == 1) z.satz(erster + 1, "sds", t, spiele[1] + spiele[0], wort);
            else z.satz(erster + 2, "sdsd", t, spiele[k], wort, k);
        }
    };
    reihe(s.spiele_mit_toren, g, 53);
    reihe(s.spiele_mit_gegentoren, c, 56);
}

// Two sentences of a rule: the second only while there is room.
template <typename A, typename B> void zwei(Saetze& z, A erster, B zweiter)
{
    // One free buffer is enough to start; satz then drops the second sentence by itself.
    if (!z.platz()) return;
    erster();
    zweiter();
}

void eigenes_spiel(Saetze& z, const Spiele_Teamstatistik& s)
{
    // Both ways of passing leave goals and both shot totals above zero, and the divisions below
    // rely on that.
    const bool genug = (s.tore > 15 && s.schuesse > 0 && s.gegenschuesse > 0) ||
                       (s.tore > 0 && s.schuesse > 40 && s.gegenschuesse > 0);
    if (!genug) return;
    const char* t = z.t.c_str();
    // With 20 goals, 5 of them before the break, the first half is low at 25 percent and the
    // second high at 75. Once the first has been told, the second would repeat it, so rule a is
    // skipped for the second half.
    bool tief_erste_haelfte = false;
    for (int a = 0; a < 8; ++a) {
        const Abschnitt& ab = ABSCHNITTE[a];
        const bool haelfte = a < 2;
        const int gs = summe(s.tore_minute, ab.von, ab.bis);
        const int sh = summe(s.schuesse_minute, ab.von, ab.bis);
        const int sc = summe(s.gegenschuesse_minute, ab.von, ab.bis);
        const int nr = a + 1, von = ab.von + 1, bis = ab.bis;
        // a. a high share of the goals, else of the shots
        if (!(a == 1 && tief_erste_haelfte)) {
            // The shots get their turn only if the goals give no sentence. Of 12 goals, 5 in the
            // first quarter of an hour make 41 percent, which is over the 35 needed.
            if (s.tore > 10 && gs * 100 / s.tore > ab.hoch) {
                if (haelfte) zwei(z, [&] { z.satz(79, "sd", t, nr); }, [&] { z.satz(80, "sdd", t, gs, s.tore); });
                else zwei(z, [&] { z.satz(81, "sdd", t, von, bis); }, [&] { z.satz(82, "sdd", t, gs, s.tore); });
            } else if (s.schuesse > 10 && sh * 100 / s.schuesse > ab.hoch) {
                if (haelfte) zwei(z, [&] { z.satz(83, "sd", t, nr); }, [&] { z.satz(84, "sdd", t, sh, s.schuesse); });
                else zwei(z, [&] { z.satz(85, "sdd", t, von, bis); }, [&] { z.satz(86, "sdd", t, sh, s.schuesse); });
            }
        }
        // b. a low share of the goals, else of the shots
        if (s.tore > 10 && gs * 100 / s.tore < ab.tief) {
            if (haelfte) {
                // Set only if there is still a buffer, that is when the sentence really gets
                // written.
                if (z.platz() && a == 0) tief_erste_haelfte = true;
                zwei(z, [&] { z.satz(87, "sd", t, nr); }, [&] { z.satz(88, "sdd", t, gs, s.tore); });
            } else {
                zwei(z, [&] { z.satz(89, "sdd", t, von, bis); }, [&] { z.satz(90, "sdd", t, gs, s.tore); });
            }
        } else if (s.schuesse > 10 && sh * 100 / s.schuesse < ab.tief) {
            if (haelfte)
                zwei(z, [&] { z.satz(91, "sd", t, nr); }, [&] { z.satz(92, "sdsdd", t, nr, t, sh, s.schuesse); });
            else zwei(z, [&] { z.satz(93, "sdd", t, von, bis); }, [&] { z.satz(94, "sdd", t, sh, s.schuesse); });
        }
        // c. the shots against those of the opponents
        if (sh > 0 && sc > 0) {
            // Own shots per hundred of the opponents', over the season and in this section. Level
            // at 100 for the season, a section with 30 to 20 has 150 and passes the margin of 40.
            const int gesamt = s.schuesse * 100 / s.gegenschuesse, hier = sh * 100 / sc;
            if (gesamt + 40 < hier) {
                if (haelfte) z.satz(95, "sd", t, nr);
                else z.satz(96, "sdd", t, von, bis);
            }
            if (hier + 40 < gesamt) {
                if (haelfte) z.satz(97, "sd", t, nr);
                else z.satz(98, "sdd", t, von, bis);
            }
        }
        // d. finishing
        if (gs > 0 && sh > 0) {
            const int quote = s.tore * 100 / s.schuesse;
            // The section must beat the season's goals per hundred shots by more than 25: with 20
            // over the season, 5 goals from 10 shots make 50 and are told.
            if (quote + 25 < gs * 100 / sh) {
                // Sentence 101 carries the minutes that 100 goes without, so here the pair is
                // written whole or not at all; zwei would allow the first alone.
                if (haelfte) z.satz(99, "sd", t, nr);
                else if (z.platz(2)) {
                    z.satz(100, "s", t);
                    z.satz(101, "dd", von, bis);
                }
            }
            if (sc > 0 && gs * 100 / sc + 25 < quote) {
                if (haelfte) z.satz(102, "sd", t, nr);
                else if (z.platz(2)) {
                    z.satz(103, "s", t);
                    z.satz(104, "dd", von, bis);
                }
            }
        }
    }
}

// The counterpart for goals and shots against the club. It runs last and gets only the buffers the
// other rules left free.
void spiel_der_gegner(Saetze& z, const Spiele_Teamstatistik& s)
{
    // Either way both totals are above zero, so the shares in the loop can be divided without a
    // further test.
    const bool genug = (s.gegentore > 15 && s.gegenschuesse > 0) || (s.gegentore > 0 && s.gegenschuesse > 40);
    if (!genug) return;
    const char* t = z.t.c_str();
    for (int a = 0; a < 8; ++a) {
        const Abschnitt& ab = ABSCHNITTE[a];
        const bool haelfte = a < 2;
        const int gc = summe(s.gegentore_minute, ab.von, ab.bis);
        const int sc = summe(s.gegenschuesse_minute, ab.von, ab.bis);
        const int nr = a + 1, von = ab.von + 1, bis = ab.bis;
        const int tor_anteil = gc * 100 / s.gegentore, schuss_anteil = sc * 100 / s.gegenschuesse;
        // As in the club's own rules, goals come before shots. The high and the low tests are
        // separate, so a section with a high share of goals and a low share of shots gets both.
        if (tor_anteil > ab.hoch) {
            if (haelfte) zwei(z, [&] { z.satz(105, "sd", t, nr); }, [&] { z.satz(106, "dd", gc, s.gegentore); });
            else zwei(z, [&] { z.satz(107, "sdd", t, von, bis); }, [&] { z.satz(108, "dd", gc, s.gegentore); });
        } else if (schuss_anteil > ab.hoch) {
            if (haelfte) zwei(z, [&] { z.satz(109, "sd", t, nr); }, [&] { z.satz(110, "dd", sc, s.gegenschuesse); });
            else zwei(z, [&] { z.satz(111, "sdd", t, von, bis); }, [&] { z.satz(112, "dd", sc, s.gegenschuesse); });
        }
        if (tor_anteil < ab.tief) {
            if (haelfte) zwei(z, [&] { z.satz(113, "sd", t, nr); }, [&] { z.satz(114, "dd", gc, s.gegentore); });
            else zwei(z, [&] { z.satz(115, "sdd", t, von, bis); }, [&] { z.satz(116, "dd", gc, s.gegentore); });
        } else if (schuss_anteil < ab.tief) {
            if (haelfte) zwei(z, [&] { z.satz(117, "sd", t, nr); }, [&] { z.satz(118, "dd", sc, s.gegenschuesse); });
            else zwei(z, [&] { z.satz(119, "sdd", t, von, bis); }, [&] { z.satz(120, "dd", sc, s.gegenschuesse); });
        }
    }
}

void kopieren(char* ziel, const char* quelle)
{
    // A null target is passed over and a null source empties the target.
    if (ziel) std::snprintf(ziel, STATISTIK_TEXT_GROESSE, "%s", quelle ? quelle : "");
}

} // namespace

int Statistik_Texte_Pruefen()
{
    int falsch = 0;
    for (const Text_Art& a : TEXT_ARTEN) {
        // An entry never read prints as nothing.
        if (!abschnitt()[a.eintrag] || Gfx_Text_Format_Passt(text(a.eintrag), a.arten, false)) continue;
        // A text that does not fit is reported and counted but stops nothing; the caller decides
        // what the number means.
        Msg_Debug("REST_QUILLE %d: der Text passt nicht zu den Werten \"%s\"", a.eintrag, a.arten);
        ++falsch;
    }
    return falsch;
}

void Statistik_Spiele_Gegen_Text(int heim, int gast, char* zusammenfassung, char* ergebnisse)
{
    // Limits each of the two queries and also the merged list, so at most ten results are shown.
    constexpr int KAPAZITAET = 10;
    // The store keeps each pairing by the club at home, so the matches at the other
    // club's ground are a record of their own: its wins are today's home club's losses,
    // and its results are turned round so that today's home club's goals come first.
    int siege = 0, remis = 0, niederlagen = 0;
    // Three numbers per match, of which the first two are the goals of home and away side. The -1
    // filled in beforehand marks unused places.
    int hin[3 * KAPAZITAET], rueck[3 * KAPAZITAET];
    std::fill(hin, hin + 3 * KAPAZITAET, -1);
    std::fill(rueck, rueck + 3 * KAPAZITAET, -1);
    const int ok_hin = Spiele_Get_Spiele_Gegen(-1, heim, gast, &siege, &remis, &niederlagen, hin, KAPAZITAET);
    int r_siege = 0, r_remis = 0, r_niederlagen = 0;
    const int ok_rueck = Spiele_Get_Spiele_Gegen(-1, gast, heim, &r_siege, &r_remis, &r_niederlagen, rueck, KAPAZITAET);
    if (ok_rueck) {
        siege += r_niederlagen;
        remis += r_remis;
        niederlagen += r_siege;
    }
    // Both lists hold the latest results first. Meetings of a league change grounds each
    // time, so the one before today's was at the other ground: that list leads, and taken
    // in turn the results stay in the order they were played.
    int liste[3 * KAPAZITAET];
    std::fill(liste, liste + 3 * KAPAZITAET, -1);
    {
        int n = 0;
        // Takes one result from each list in turn, the other ground first. When one list runs out,
        // the rest comes from the other, until ten are reached.
        for (int i = 0; i < KAPAZITAET && n < KAPAZITAET; ++i) {
            if (ok_rueck && rueck[3 * i] >= 0 && rueck[3 * i + 1] >= 0 && n < KAPAZITAET) {
                // A 1:3 at the other ground becomes 3:1 here.
                liste[3 * n] = rueck[3 * i + 1];
                liste[3 * n + 1] = rueck[3 * i];
                ++n;
            }
            if (ok_hin && hin[3 * i] >= 0 && hin[3 * i + 1] >= 0 && n < KAPAZITAET) {
                liste[3 * n] = hin[3 * i];
                liste[3 * n + 1] = hin[3 * i + 1];
                ++n;
            }
        }
    }
    // No record at all and a record without a single match both lead to the texts for clubs that
    // never met.
    if ((!ok_hin && !ok_rueck) || siege + remis + niederlagen == 0) {
        kopieren(zusammenfassung, text(9));
        kopieren(ergebnisse, text(10));
        return;
    }
    // Each word has a form for one and one for more.
    char w[3][STATISTIK_TEXT_GROESSE];
    const int zahlen[3] = {siege, remis, niederlagen};
    const int woerter[3] = {3, 5, 7};
    for (int k = 0; k < 3; ++k) {
        // The word is appended to what stands in the buffer, so it has to be an empty string
        // first.
        w[k][0] = 0;
        // Exactly 1 asks for the form for one; 0 takes the other form, like 2 and more.
        Util_Append_Variant(w[k], "", text(woerter[k]), zahlen[k] == 1 ? 1 : 0);
    }
    const std::string summe = std::string(text(1)) + " " + std::to_string(siege) + " " + w[0] + ", " +
                              std::to_string(remis) + " " + w[1] + ", " + std::to_string(niederlagen) + " " + w[2];
    kopieren(zusammenfassung, summe.c_str());
    std::string r;
    for (int i = 0; i < KAPAZITAET; ++i) {
        // Skips the places still at -1 when fewer than ten results were found.
        if (liste[3 * i] < 0 || liste[3 * i + 1] < 0) continue;
        if (!r.empty()) r += ",";
        r += std::to_string(liste[3 * i]) + ":" + std::to_string(liste[3 * i + 1]);
    }
    // With results of 3:1 and 0:0 the list reads "3:1,0:0" after the leading text.
    kopieren(ergebnisse, (std::string(text(8)) + " " + r).c_str());
}

int Statistik_Vorbericht_Texte(int team, int seite, char (*texte)[STATISTIK_TEXT_GROESSE], int kapazitaet)
{
    if (!texte || kapazitaet <= 0) return 0;
    Saetze z{texte, kapazitaet, 0, {}};
    const char* name = Team_String(TEAM_NAME_ZEIGER, team, nullptr, READ);
    z.t = name ? name : "";
    // The statistics and the series number the grounds differently. Home is filter 1 but teil 0,
    // away is filter 2 but teil 1, and all matches are filter 0 but teil 2.
    const int filter = seite == 1 ? 1 : seite == 2 ? 2 : 0;
    const int teil = seite == -1 ? 2 : seite == 2 ? 1 : 0;
    Spiele_Teamstatistik s;
    Spiele_Get_Teamstatistik(team, -1, -1, -1, -1, -1, filter, &s);
    // The order of these calls is the order of importance: with three buffers and three series
    // told, none of the later rules gets a sentence in.
    serien(z, team, teil);
    schuesse_und_tore(z, s);
    in_jedem_spiel(z, s);
    torzahlen(z, s);
    eigenes_spiel(z, s);
    spiel_der_gegner(z, s);
    return z.n;
}
