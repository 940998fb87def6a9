// The computer's training of a club's players after a match.
#include "club/compi_training.h"
#include "club/compi_training_test.h"

#include "club/attribut.h"
#include "club/bank.h"
#include "club/club.h"
#include "club/global.h"
#include "club/rueckgabe.h"
#include "club/spieler.h"
#include "club/team.h"
#include "club/teamspieler.h"
#include "platform/msg.h"
#include "platform/sortmisch.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

namespace {

constexpr int KATEGORIE_TRAINING = 27;
constexpr int LEER = -1;  // an empty trainee slot

Compi_Training_Fn compi_hook = nullptr;

struct Trainee {
    int spieler = LEER;
    int lernattribut = -1;
    bool spitzenklasse = false;    // holds an attribute of cost class 3
    int trainierbar_anzahl = 0;
    int hat_anzahl = 0;            // held attributes, counted up to the list's size
    int mittelklasse_anzahl = 0;   // held attributes of cost class 1 or 2
    // The trainable attributes as a mask (ascending, the star last); the list itself is
    // written out only for a trainee who is trained (see liste_fuellen).
    uint64_t trainierbar_maske = 0;
    int trainierbar[COMPI_TRAINING_MAX_LISTE] = {};
    // The fixed part of each trainable attribute's score, and where in the random table
    // the draws of the list's sort begin (see liste_aufschieben).
    int fest[COMPI_TRAINING_MAX_LISTE] = {};
    int zufall_ab = -1;
};

int klassen_bonus(int attribut)
{
    switch (Attribute_Get_Klasse(attribut)) {
    case 1: return 40;
    case 2: return 60;
    case 3: return 100;
    default: return 0;
    }
}

// The draws of such a sort of n entries: n - 1 passes of n - 1 comparisons, two each.
int sortier_zuege(int n) { return n > 1 ? 2 * (n - 1) * (n - 1) : 0; }

// Passes over the draws a sort of n would take, from where the table stands now.
void zuege_ueberspringen(int n)
{
    SortMisch_Leser z;
    z.weiter(sortier_zuege(n));
    SortMisch_Set_Index(z.cursor, 0);
}

// A bubble sort, highest score first, in which every comparison gives both scores a
// fresh random part in -streuung..streuung, the left one drawn first. Both draws are read
// for every comparison: where two scores lie further apart than the random parts can
// bridge, the comparison gives the outcome their order gives anyway, and reading the two
// costs less than a branch on outcomes that are mostly a coin toss. The two parts are
// read as their difference (SortMisch_Paar_Differenzen for the spread): the left score
// with its part is below the right one with its part where that difference is below the
// right score minus the left one. The entry sinking through a pass is carried in registers.
static_assert(2 * (std::max(MAX_SPIELER_PRO_TEAM, COMPI_TRAINING_MAX_LISTE) - 1) <= SORTMISCH_PAAR_UEBERHANG,
              "a pass is read from its first cursor without wrapping");

void zufalls_sortieren_durchgang(int* ordnung, int* fest, int n, const int8_t* differenz, SortMisch_Leser& z)
{
    if (n < 2) return;
    const int8_t* d = differenz + z.cursor;
    int f = fest[0], o = ordnung[0];
    for (int i = 0; i < n - 1; ++i) {
        const int f2 = fest[i + 1], o2 = ordnung[i + 1];
        const bool tauschen = d[2 * i] < static_cast<int64_t>(f2) - f;
        fest[i] = tauschen ? f2 : f;
        ordnung[i] = tauschen ? o2 : o;
        f = tauschen ? f : f2;
        o = tauschen ? o : o2;
    }
    fest[n - 1] = f;
    ordnung[n - 1] = o;
    z.weiter(2 * (n - 1));
}

void zufalls_sortieren(int* ordnung, int* fest, int n, const int8_t* differenz, SortMisch_Leser& z)
{
    for (int durchgang = 0; durchgang < n - 1; ++durchgang) zufalls_sortieren_durchgang(ordnung, fest, n, differenz, z);
}

// The same sort where only the entry it puts first is read: the first place after the last
// pass comes from the first two before it, those from the first three before the pass
// before, and so on, so pass d compares only the first n - 1 - d pairs and passes over the
// draws of the others. The rest of the list is left in no particular order.
void zufalls_spitze(int* ordnung, int* fest, int n, const int8_t* differenz, SortMisch_Leser& z)
{
    for (int durchgang = 0; durchgang < n - 1; ++durchgang) {
        zufalls_sortieren_durchgang(ordnung, fest, n - durchgang, differenz, z);
        z.weiter(2 * durchgang);
    }
}

// The attributes worth most to the player first. The sort's draws are passed over now
// and the sort is done only for a list that is used (most are not), from the place in
// the table where its draws were; the fixed part of each score is worked out then (it
// depends on the player's type and the attribute table only).
void liste_aufschieben(Trainee& t)
{
    const int n = t.trainierbar_anzahl;
    if (n < 2) return;
    t.zufall_ab = SortMisch_Get_Index();
    zuege_ueberspringen(n);
}

void liste_fuellen(Trainee& t)
{
    int i = 0;
    for (uint64_t m = t.trainierbar_maske; m; m &= m - 1) t.trainierbar[i++] = std::countr_zero(m);
}

constexpr int LISTEN_STREUUNG = 10;

void liste_sortieren(Trainee& t)
{
    liste_fuellen(t);
    if (t.zufall_ab < 0) return;
    const bool ohne_bonus = t.mittelklasse_anzahl > 0;
    for (int i = 0; i < t.trainierbar_anzahl; ++i)
        t.fest[i] = (ohne_bonus ? 0 : klassen_bonus(t.trainierbar[i])) + Attribute_Get_Positionswert(t.spieler, t.trainierbar[i]);
    SortMisch_Leser z;
    z.cursor = t.zufall_ab;
    // Only the first attribute is trained.
    zufalls_spitze(t.trainierbar, t.fest, t.trainierbar_anzahl, SortMisch_Paar_Differenzen(LISTEN_STREUUNG), z);
    t.zufall_ab = -1;
}

// The held attributes looked at: the first COMPI_TRAINING_MAX_LISTE of them.
void gehaltene_zaehlen(Trainee& t, uint64_t gehalten)
{
    int n = std::popcount(gehalten);
    for (; n > COMPI_TRAINING_MAX_LISTE; --n) gehalten &= ~(1ull << (63 - std::countl_zero(gehalten)));
    constexpr uint64_t mittelklasse = ((1ull << 39) - 1) & ~((1ull << 20) - 1);  // 20..38
    t.hat_anzahl = n;
    t.spitzenklasse = (gehalten >> 39) & 1;                                         // class 3: 39 only
    t.mittelklasse_anzahl = std::popcount(gehalten & mittelklasse);
}

// Into a trainee slot as it was made (nothing written to it yet).
void trainee_aufnehmen(Trainee& t, int p, const Attribut_Regeln& regeln)
{
    t.spieler = p;
    Attribut_Masken m;
    if (Attribute_Masken_Lesen(p, regeln, m)) {
        // All states at once, read from the record once.
        t.lernattribut = Attribute_Lernattribut_Aus(p, m);
        t.trainierbar_maske = Attribute_Trainierbare_Maske(p, regeln, m, COMPI_TRAINING_MAX_LISTE);
        t.trainierbar_anzahl = std::popcount(t.trainierbar_maske);
        // Looking at the star may have started a finished one again.
        const bool stern = Attribut_Stand_Gehalten(Spieler_Wert(ATTRIBUT_STERN, p, 0, READ), ATTRIBUT_STERN);
        gehaltene_zaehlen(t, (m.gehalten & ~(1ull << ATTRIBUT_STERN)) | (static_cast<uint64_t>(stern) << ATTRIBUT_STERN));
        liste_aufschieben(t);
        return;
    }
    t.lernattribut = Attribute_Get_Lernattribut(p);
    // Looking at the star may start a finished one again: before the attributes held are counted.
    t.trainierbar_anzahl = Attribute_Get_Trainierbare(p, t.trainierbar, COMPI_TRAINING_MAX_LISTE);
    for (int i = 0; i < t.trainierbar_anzahl; ++i) t.trainierbar_maske |= 1ull << t.trainierbar[i];
    const Attribut_Staende stand(p);
    uint64_t gehalten = 0;
    for (int a = 0, n = 0; a < SPIELER_ATTRIBUT_ANZAHL && n < COMPI_TRAINING_MAX_LISTE; ++a)
        if (Attribut_Stand_Gehalten(stand(a), a)) {
            gehalten |= 1ull << a;
            ++n;
        }
    gehaltene_zaehlen(t, gehalten);
    liste_aufschieben(t);
}

constexpr int LEER_WERT = -100000;
constexpr int TRAINEE_STREUUNG = 15;

// The players with the most potential first: maximum stars and contract, a fresh random
// part at every comparison. Empty slots sink to the end. Sorts the slots' indices.
// The `anzahl` trainees fill the first slots. Where every one of them scores further above
// an empty slot than the random parts can bridge (a player's half stars and contract always
// do), a comparison with an empty slot keeps the trainee in front: every pass then leaves
// the trainees in the first slots, its last comparisons are between empty slots only, and
// their draws are passed over.
void trainees_sortieren(const Trainee (&t)[MAX_SPIELER_PRO_TEAM], int anzahl, int (&ordnung)[MAX_SPIELER_PRO_TEAM])
{
    int fest[MAX_SPIELER_PRO_TEAM];
    bool abstand = true;
    for (int i = 0; i < MAX_SPIELER_PRO_TEAM; ++i) {
        ordnung[i] = i;
        fest[i] = t[i].spieler == LEER ? LEER_WERT
                                      : 3 * Spieler_Wert(SP_HALBSTERN_MAX_STAERKE, t[i].spieler, 0, READ) +
                                            Spieler_Wert(SP_REST_EINSAETZE, t[i].spieler, 0, READ) / 5;
        if (i < anzahl && fest[i] <= LEER_WERT + 2 * TRAINEE_STREUUNG) abstand = false;
    }
    SortMisch_Leser z;
    const int8_t* differenz = SortMisch_Paar_Differenzen(TRAINEE_STREUUNG);
    if (!abstand || anzahl >= MAX_SPIELER_PRO_TEAM) {
        zufalls_sortieren(ordnung, fest, MAX_SPIELER_PRO_TEAM, differenz, z);
    } else {
        const int leere = MAX_SPIELER_PRO_TEAM - std::max(anzahl, 1);
        for (int durchgang = 0; durchgang < MAX_SPIELER_PRO_TEAM - 1; ++durchgang) {
            zufalls_sortieren_durchgang(ordnung, fest, anzahl, differenz, z);
            z.weiter(2 * leere);
        }
    }
    SortMisch_Set_Index(z.cursor, 0);
}

int buchen(int team, int summe)
{
    if (summe <= 0) return 0;
    return Bank_Ueberweisung(team, -1, static_cast<float>(summe), KATEGORIE_TRAINING, 1, -1);
}

// A squad's trainees as one training found them, kept for a second training right after
// it: a trainee depends on nothing but his own record, his type and the attribute
// definitions, so a player whose record and type are still the same is taken over and
// every other one is looked at afresh. Kept before any of them is trained.
struct Durchsicht {
    int anzahl = 0;
    int spieler[MAX_SPIELER_PRO_TEAM];  // LEER: not kept
    int art[MAX_SPIELER_PRO_TEAM];
    Spieler_Struktur datensatz[MAX_SPIELER_PRO_TEAM];
    Trainee trainee[MAX_SPIELER_PRO_TEAM];
};

bool unveraendert(const Durchsicht& d, int i, int p)
{
    if (i >= d.anzahl || d.spieler[i] != p) return false;
    const Spieler_Struktur* s = Spieler_Lesbarer_Datensatz(p);
    return s && Spieler_Fix_Array[p].art == d.art[i] && std::memcmp(s, &d.datensatz[i], sizeof *s) == 0;
}

void merken(Durchsicht& d, int i, int p, const Trainee& t)
{
    d.spieler[i] = LEER;
    const Spieler_Struktur* s = Spieler_Lesbarer_Datensatz(p);
    if (!s) return;
    d.spieler[i] = p;
    d.art[i] = Spieler_Fix_Array[p].art;
    std::memcpy(&d.datensatz[i], s, sizeof *s);
    d.trainee[i] = t;
}

// One training of the club under the definitions' rules as read in `regeln`; `vorige`
// the trainees of a training just before it, if any; `neu` keeps this one's for the next.
int training(int team, const Attribut_Regeln& regeln, const Durchsicht* vorige, Durchsicht* neu)
{
    int budget;
    if (Team_Hat_Manager(team)) {
        const int stand = Bank_Get_Kontostand(team, 0, -1);
        if (stand < COMPI_TRAINING_MIN_KONTOSTAND) return 0;
        budget = stand / 100 * 10;
    } else {
        budget = Rnd(1, 16) * 10000;
    }

    int spieler[MAX_SPIELER_PRO_TEAM];
    const int n = std::min(Teamspieler_Ins_Array(team, spieler, MAX_SPIELER_PRO_TEAM, 0), MAX_SPIELER_PRO_TEAM);
    Trainee t[MAX_SPIELER_PRO_TEAM];
    int anzahl = 0;
    for (int i = 0; i < n; ++i) {
        if (neu) neu->spieler[i] = LEER;
        if (Spieler_Wert(SP_STATUS, spieler[i], 0, READ) & SP_STATUS_NICHT_VERFUEGBAR) continue;
        Trainee& x = t[anzahl++];
        if (vorige && unveraendert(*vorige, i, spieler[i])) {
            // The list's draws are passed over from where the table stands now.
            x = vorige->trainee[i];
            liste_aufschieben(x);
        } else {
            trainee_aufnehmen(x, spieler[i], regeln);
        }
        if (neu) merken(*neu, i, spieler[i], x);
    }
    if (neu) neu->anzahl = std::max(n, 0);

    int summe = 0;
    int trainings = 0;
    // The attributes being learned come first.
    for (int i = 0; i < anzahl; ++i) {
        if (t[i].lernattribut == -1) continue;
        if (summe >= budget) return buchen(team, summe);
        summe += Compi_Training_Ein_Attribut(team, t[i].spieler, t[i].lernattribut);
        ++trainings;
        t[i].trainierbar_anzahl = 0;
    }

    // The order of the players is read only while the budget and the round leave room for
    // another training; where they do not, its draws are passed over.
    if (summe > budget || trainings > COMPI_TRAINING_ZWEITE_RUNDE_MAX) {
        zuege_ueberspringen(MAX_SPIELER_PRO_TEAM);
        return buchen(team, summe);
    }
    int ordnung[MAX_SPIELER_PRO_TEAM];
    trainees_sortieren(t, anzahl, ordnung);
    for (int i = 0; i < MAX_SPIELER_PRO_TEAM && summe <= budget && trainings <= COMPI_TRAINING_ZWEITE_RUNDE_MAX; ++i) {
        Trainee& x = t[ordnung[i]];
        if (x.spieler == LEER || x.trainierbar_anzahl <= 0 || x.spitzenklasse || x.hat_anzahl >= COMPI_TRAINING_MAX_LISTE)
            continue;
        liste_sortieren(x);
        summe += Compi_Training_Ein_Attribut(team, x.spieler, x.trainierbar[0]);
        ++trainings;
    }
    return buchen(team, summe);
}

} // namespace

int Compi_Training_Ein_Attribut(int team, int spieler, int attribut)
{
    if (attribut < 0 || attribut >= SPIELER_ATTRIBUT_ANZAHL) return 0;
    if (!Training_Einheit_Frei(spieler)) return 0;
    const Attribut_Definition_Struct& d = Attribut_Definition[attribut];
    const int e = d.punkte_training;
    const int gewinn = Rnd(e - e / 3, e + e / 3);
    const int wert = Spieler_Wert(attribut, spieler, 0, READ);
    if (wert + gewinn <= d.noetige_punkte) {
        Spieler_Wert(attribut, spieler, wert + gewinn, WRITE);
    } else if (attribut == ATTRIBUT_STERN) {
        // A star begun below the maximum may be finished after other growth has reached it;
        // it then starts again without lifting the player past his maximum.
        const int halbsterne = Spieler_Wert(SP_HALBSTERN_STAERKE, spieler, 0, READ);
        if (halbsterne < Spieler_Wert(SP_HALBSTERN_MAX_STAERKE, spieler, 0, READ))
            Spieler_Wert(SP_HALBSTERN_STAERKE, spieler, halbsterne + 1, WRITE);
        Spieler_Wert(attribut, spieler, 0, WRITE);
    } else {
        Attribut_Spieler_Setze_Wert(spieler, attribut, team == Team_Globale.aktives_team ? 0 : 5);
    }
    Spieler_Wert(SP_ATTRIBUT_TRAININGS, spieler, Spieler_Wert(SP_ATTRIBUT_TRAININGS, spieler, 0, READ) + 1, WRITE);
    return Global_Get_Attribut_Trainingskosten(attribut, spieler);
}

int Compi_Training_Team(int team)
{
    if (compi_hook) {
        compi_hook(team);
        return 0;
    }
    return training(team, Attribut_Regeln_Aktuell(), nullptr, nullptr);
}

int Compi_Training_Team_Zweimal(int team)
{
    if (compi_hook) {
        compi_hook(team);
        compi_hook(team);
        return 0;
    }
    // A training changes players only, never the definitions: one reading serves both.
    const Attribut_Regeln& regeln = Attribut_Regeln_Aktuell();
    Durchsicht d;
    const int erste = training(team, regeln, nullptr, &d);
    return erste + training(team, regeln, &d, nullptr);
}

void Compi_Training_Hook_Setzen(Compi_Training_Fn fn) { compi_hook = fn; }
