#include "club/autoaufstellung.h"
#include "club/autoaufstellung_test.h"

#include "club/attribut.h"
#include "club/aufstellung.h"
#include "club/global.h"
#include "club/sitzung.h"
#include "club/spieler.h"
#include "club/team.h"
#include "club/teamspieler.h"
#include "platform/msg.h"
#include "platform/netzmodus.h"

#include <algorithm>
#include <array>
#include <bit>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

constexpr int FREI = -1;
// An entry without a player sorts behind everything, even an unavailable player (-1).
constexpr int LEER_BEWERTUNG = INT_MIN / 2;

constexpr int LISTEN_FILTER[4] = {TS_FILTER_STURM, TS_FILTER_MITTELFELD, TS_FILTER_ABWEHR, TS_FILTER_TORWART};

// The shapes after the three computed ones: forwards, midfielders, defenders, goalkeepers.
constexpr int FESTE_FORMEN[24][4] = {
    {4, 1, 5, 1}, {5, 1, 4, 1}, {1, 5, 4, 1}, {4, 5, 1, 1}, {1, 4, 5, 1}, {5, 4, 1, 1},
    {2, 3, 5, 1}, {5, 3, 2, 1}, {3, 5, 2, 1}, {2, 5, 3, 1}, {5, 2, 3, 1}, {3, 2, 5, 1},
    {6, 3, 1, 1}, {1, 3, 6, 1}, {3, 6, 1, 1}, {1, 6, 3, 1}, {3, 1, 6, 1}, {6, 1, 3, 1},
    {2, 4, 4, 1}, {4, 2, 4, 1}, {4, 4, 2, 1}, {3, 3, 4, 1}, {3, 4, 3, 1}, {4, 3, 3, 1},
};

constexpr int ROLLE_GUT[] = {0, 9, 10, 15, 16, 20, 21, 33, 39};
constexpr int ROLLE_SCHLECHT[] = {40, 41, 43};
constexpr int SONDER[3] = {26, 27, 28};
// Having the first makes the second worthless for activation.
constexpr int AUSSCHLUSS[8][2] = {{38, 23}, {37, 5}, {36, 25}, {35, 31}, {34, 17}, {33, 15}, {30, 11}, {32, 14}};

Autoaufstellung_Variante letzte[AUTO_VARIANTEN];

Autoaufstellung_Eintrag leer()
{
    Autoaufstellung_Eintrag e{};
    e.spieler = -1;
    e.bewertung = LEER_BEWERTUNG;
    for (int& a : e.hat) a = -1;
    for (int& a : e.negativ) a = -1;
    return e;
}

const Autoaufstellung_Eintrag LEER = leer();

// Empties the entries [von, bis) of a shape.
void leeren(Autoaufstellung_Variante* variante, int von, int bis)
{
    for (int i = von; i < bis; ++i) variante->eintrag[i] = LEER;
}

bool verfuegbar(int p)
{
    return p >= 0 && !(static_cast<uint32_t>(Spieler_Wert(SP_STATUS, p, 0, READ)) & SP_STATUS_NICHT_VERFUEGBAR);
}

int typ_von(const Autoaufstellung_Eintrag& e) { return e.spieler < 0 ? -1 : Spieler_Wert(SP_ART, e.spieler, 0, READ); }

int schluessel_von(const Autoaufstellung_Eintrag& e, int schluessel)
{
    switch (schluessel) {
    case 0: return e.spieler;
    case 1: return typ_von(e);
    case 2: return e.bewertung;
    case 3: return e.extra;
    case 4: return e.negativ_anzahl;
    default: return 0;
    }
}

// The order of anzahl entries by their keys (richtung 0 descending, 1 ascending) as
// indices: an insertion sort that moves an entry only before a strictly better one, so
// equal keys keep their order. False, and ordnung left as it is, when they are in order.
bool stabil_ordnen(const int* schl, int anzahl, int richtung, int* ordnung)
{
    const auto besser = [&](int a, int b) { return richtung == 0 ? schl[a] > schl[b] : schl[a] < schl[b]; };
    bool sortiert = true;
    for (int i = 1; i < anzahl && sortiert; ++i)
        if (besser(i, i - 1)) sortiert = false;
    if (sortiert) return false;
    for (int i = 0; i < anzahl; ++i) ordnung[i] = i;
    for (int i = 1; i < anzahl; ++i) {
        const int v = ordnung[i];
        int j = i - 1;
        for (; j >= 0 && besser(v, ordnung[j]); --j) ordnung[j + 1] = ordnung[j];
        ordnung[j + 1] = v;
    }
    return true;
}

// The same order for a shape's places held as pointers (at most a shape's worth), by the
// keys given per place; the places' types, when given, move along with them.
void plaetze_ordnen(const Autoaufstellung_Eintrag** platz, int* typ, const int* schl, int anzahl, int richtung)
{
    int ordnung[AUTO_LISTE];
    if (!stabil_ordnen(schl, anzahl, richtung, ordnung)) return;
    const Autoaufstellung_Eintrag* alt[AUTO_LISTE];
    int alt_typ[AUTO_LISTE];
    std::copy(platz, platz + anzahl, alt);
    if (typ) std::copy(typ, typ + anzahl, alt_typ);
    for (int i = 0; i < anzahl; ++i) {
        platz[i] = alt[ordnung[i]];
        if (typ) typ[i] = alt_typ[ordnung[i]];
    }
}

// The deduction one change gives an entry in a place of another type (typ) and class (klasse).
// The builder's own measure, not Aufstellung_Abzug: it weighs ratings rather than half
// stars, and a field player in goal costs it two per class like any other move.
int abzug_fuer(const Autoaufstellung_Eintrag& e, int typ, int klasse)
{
    if (typ == klasse) return 0;
    if (typ == 0) return e.bewertung * 80 / 100;
    return 2 * std::abs(klasse - typ);
}

// Sets the deduction of the first f entries of a list in its current order.
void abzug_setzen(Autoaufstellung_Listen* l, int liste, int f, int typ, int klasse)
{
    f = std::min(f, l->anzahl[liste]);
    for (int i = 0; i < f; ++i) Autoaufstellung_Positionsabzug(&l->liste[liste][i], typ, klasse);
}

// One change a shape makes against the active formation: the first f entries of a list
// play another type's place (typ) in another class (klasse) and carry its deduction.
struct Wechsel {
    int liste, f, typ, klasse;
};

// A shape's changes in the order forwards, midfielders, defenders, goalkeepers are looked
// at (a later change to the same list writes over an earlier one); their number.
[[gnu::always_inline]] inline int wechsel_von(const int* form, const int* aktiv, Wechsel* w)
{
    int n = 0;
    int d = form[0] - aktiv[0];
    if (d > 0) w[n++] = {0, d, 3, 2};
    else if (d < 0) w[n++] = {1, -d, 2, 3};
    d = form[2] - aktiv[2];
    if (d > 0) w[n++] = {2, d, 1, 2};
    else if (d < 0) w[n++] = {1, -d, 2, 1};
    d = form[3] - aktiv[3];
    if (d > 0) w[n++] = {3, d, 0, 1};
    else if (d < 0) w[n++] = {2, -d, 1, 0};
    return n;
}

// The deductions a shape earns where it differs from the active formation, written into
// the one list given (-1 all four).
void klassenwechsel(Autoaufstellung_Listen* l, const int* form, const int* aktiv, int nur = -1)
{
    Wechsel w[3];
    const int n = wechsel_von(form, aktiv, w);
    for (int i = 0; i < n; ++i)
        if (nur < 0 || nur == w[i].liste) abzug_setzen(l, w[i].liste, w[i].f, w[i].typ, w[i].klasse);
}

} // namespace

int Autoaufstellung_Spieler_Bewertung(int spieler)
{
    const int h = Spieler_Wert(SP_HALBSTERN_STAERKE, spieler, 0, READ);
    const int x = Spieler_Get_Halbe_Erschoepfung(spieler);
    if (x <= 2) return h;
    if (x == 3) return h / 2 - 1;
    if (x == 4) return h / 4 - 1;
    // Beyond the rated range the fall goes on: an eighth, minus one.
    return h / 8 - 1;
}

namespace {

// Writes the entries of the n players given into a list of max places (the rest empty).
int eintraege_fuellen(Autoaufstellung_Eintrag* liste, int max, const int* spieler, int n,
                      const Attribut_Schwellen* schwellen = nullptr)
{
    n = std::clamp(n, 0, std::min(max, MAX_SPIELER_PRO_TEAM));
    // Each entry of a player is written whole below; only the places after them are emptied.
    std::fill(liste + n, liste + max, LEER);
    for (int i = 0; i < n; ++i) {
        Autoaufstellung_Eintrag& e = liste[i];
        e.spieler = spieler[i];
        e.bewertung = Autoaufstellung_Spieler_Bewertung(spieler[i]);
        e.abzug = 0;
        Attribute_Gelernte_Und_Negative(spieler[i], e.hat, &e.hat_anzahl, e.negativ, &e.negativ_anzahl, schwellen);
        e.extra = 0;
    }
    return n;
}

} // namespace

int Autoaufstellung_Sammle_Spieler(int team, Autoaufstellung_Eintrag* liste, int max, int typ)
{
    if (!liste || typ < 1 || typ > 4) return 0;
    max = std::clamp(max, 0, AUTO_LISTE);
    int spieler[MAX_SPIELER_PRO_TEAM];
    const int n = Teamspieler_Ins_Array(team, spieler, MAX_SPIELER_PRO_TEAM, LISTEN_FILTER[typ - 1]);
    return eintraege_fuellen(liste, max, spieler, n);
}

namespace {

// Sorts anzahl entries; true when any moved. Each key is read once, the order is sorted
// as indices and the entries are moved once, only when the order changed. The lists are
// short and mostly sorted already.
bool eintraege_ordnen(Autoaufstellung_Eintrag* eintraege, int anzahl, int schluessel, int richtung)
{
    constexpr int PLATZ = 2 * AUTO_LISTE;
    int schl_feld[PLATZ], ordnung_feld[PLATZ];
    std::vector<int> schl_gross, ordnung_gross;
    int* schl = schl_feld;
    int* ordnung = ordnung_feld;
    if (anzahl > PLATZ) {
        schl_gross.resize(static_cast<size_t>(anzahl));
        ordnung_gross.resize(static_cast<size_t>(anzahl));
        schl = schl_gross.data();
        ordnung = ordnung_gross.data();
    }
    for (int i = 0; i < anzahl; ++i) schl[i] = schluessel_von(eintraege[i], schluessel);
    if (!stabil_ordnen(schl, anzahl, richtung, ordnung)) return false;
    Autoaufstellung_Eintrag alt_feld[PLATZ];
    std::vector<Autoaufstellung_Eintrag> alt_gross;
    Autoaufstellung_Eintrag* alt = alt_feld;
    if (anzahl > PLATZ) {
        alt_gross.resize(static_cast<size_t>(anzahl));
        alt = alt_gross.data();
    }
    std::copy(eintraege, eintraege + anzahl, alt);
    for (int i = 0; i < anzahl; ++i) eintraege[i] = alt[ordnung[i]];
    return true;
}

} // namespace

void Autoaufstellung_Sortiere_Spieler(Autoaufstellung_Eintrag* eintraege, int n, int schluessel, int richtung)
{
    if (!eintraege || n < 1) return;
    eintraege_ordnen(eintraege, n + 1, schluessel, richtung);
}

void Autoaufstellung_Positionsabzug(Autoaufstellung_Eintrag* eintrag, int typ, int klasse)
{
    if (eintrag) eintrag->abzug = abzug_fuer(*eintrag, typ, klasse);
}

void Autoaufstellung_Zaehle_Formation(int team, int* anzahl)
{
    if (!anzahl) return;
    anzahl[0] = anzahl[1] = anzahl[2] = anzahl[3] = 0;
    const int16_t(*t)[22] = static_cast<const int16_t(*)[22]>(Team_Zeiger(TEAM_FORMATIONSTABELLE, team, nullptr, READ));
    if (!t) return;
    const int f = Aufstellung_Aktive_Formation(team);
    for (int z = 0; z < 11; ++z) {
        int zeile = t[f][11 + z];
        if (zeile >= 8 && zeile <= 10) ++anzahl[0];
        else if (zeile >= 1 && zeile <= 3) ++anzahl[2];
        else if (zeile == 0) ++anzahl[3];
        else ++anzahl[1];
    }
}

void Autoaufstellung_Ausgewogene_Formation(Autoaufstellung_Listen* listen, int* form)
{
    if (!listen || !form) return;
    int frei[4] = {};
    for (int k = 0; k < 4; ++k)
        for (int i = 0; i < listen->anzahl[k]; ++i) {
            Autoaufstellung_Eintrag& e = listen->liste[k][i];
            if (!verfuegbar(e.spieler)) e.bewertung = -1;
            else ++frei[k];
        }
    frei[3] = std::min(frei[3], 1);
    if (frei[0] + frei[1] + frei[2] + frei[3] < AUFSTELLUNG_ELF) {
        form[0] = form[1] = form[2] = form[3] = FREI;
        return;
    }
    form[0] = form[1] = form[2] = form[3] = 0;
    // Turns over goalkeeper, defence, midfield, attack.
    constexpr int REIHE[4] = {3, 2, 1, 0};
    int plaetze = AUFSTELLUNG_ELF;
    while (plaetze > 0)
        for (int k : REIHE)
            if (plaetze > 0 && form[k] < frei[k]) {
                ++form[k];
                --plaetze;
            }
}

namespace {

// What one line-up build learns about its four lists the first time a shape takes each of
// them: who can play, in the order the list is then sorted into. Between the shapes of one
// build nothing changes a player's status, and the lists' scores and players change only
// in that first look (an unavailable player's score set to -1, then the sort), so every
// later shape finds the same answers and the list already in order.
// The players who cannot play go to the reserves as they are then (score -1, no deduction),
// each list's in its order, and are kept aside for every shape of the build.
struct Listen_Stand {
    bool geordnet[4] = {};
    bool spielt[4][AUTO_LISTE] = {};
    int typ[4][AUTO_LISTE] = {};  // each entry's type, which no shape changes either
    int gesperrt_anzahl[4] = {};
    int gesperrt_typ[4][AUTO_LISTE];
    Autoaufstellung_Eintrag gesperrt[4][AUTO_LISTE];
    // Who can play, in the list's order: the m-th one's index, and score plus extra of the
    // first m together (the scores and extras stay as they are for the rest of the build).
    int frei_index[4][AUTO_LISTE];
    int frei_summe[4][AUTO_LISTE + 1];
    // How many of the first i entries can play, and the deductions a change of type 0 gives
    // the first m who can play together (80 percent of each one's score).
    int frei_bis[4][AUTO_LISTE + 1];
    int frei_torwartabzug[4][AUTO_LISTE + 1];

    // A new build: nothing is known (the rest is written before it is read).
    void neu()
    {
        std::fill(std::begin(geordnet), std::end(geordnet), false);
        std::fill(std::begin(gesperrt_anzahl), std::end(gesperrt_anzahl), 0);
    }
};

// Looks at list k the first time a shape of the build takes it: who can play (an
// unavailable player's score becomes -1 and he is kept aside, with no deduction), each
// entry's type, and the list sorted by score. The sort keeps the order of equal scores, so
// the players kept aside in the list's order before it are in the order they stand in after.
void erster_blick(Autoaufstellung_Listen* listen, Listen_Stand* stand, int k)
{
    if (stand->geordnet[k]) return;
    Autoaufstellung_Eintrag* l = listen->liste[k];
    const int anzahl = std::min(listen->anzahl[k], AUTO_LISTE);
    bool* spielt = stand->spielt[k];
    int* typ = stand->typ[k];
    int& g = stand->gesperrt_anzahl[k];
    for (int i = 0; i < anzahl; ++i) {
        spielt[i] = verfuegbar(l[i].spieler);
        typ[i] = typ_von(l[i]);
        if (spielt[i]) continue;
        l[i].bewertung = -1;
        stand->gesperrt[k][g] = l[i];
        stand->gesperrt[k][g].abzug = 0;
        stand->gesperrt_typ[k][g++] = typ[i];
    }
    if (anzahl > 1 && eintraege_ordnen(l, anzahl, 2, 0))
        for (int i = 0; i < anzahl; ++i) {
            spielt[i] = verfuegbar(l[i].spieler);
            typ[i] = typ_von(l[i]);
        }
    int m = 0;
    stand->frei_summe[k][0] = 0;
    stand->frei_torwartabzug[k][0] = 0;
    stand->frei_bis[k][0] = 0;
    for (int i = 0; i < anzahl; ++i) {
        if (spielt[i]) {
            stand->frei_index[k][m] = i;
            stand->frei_summe[k][m + 1] = stand->frei_summe[k][m] + l[i].bewertung + l[i].extra;
            stand->frei_torwartabzug[k][m + 1] = stand->frei_torwartabzug[k][m] + abzug_fuer(l[i], 0, 1);
            ++m;
        }
        stand->frei_bis[k][i + 1] = m;
    }
    stand->geordnet[k] = true;
}

// The score formen_fuellen gives a shape, without gathering its places: the eleven are the
// first n players who can play of each list in its order, each with the deduction the
// last of the shape's changes to his list that reaches him gives (none when none does). A
// shape a list has too few players for scores 0. Looks at the lists as formen_fuellen does.
int wertung_von(const int* form, const int* aktiv, Autoaufstellung_Listen* listen, Listen_Stand* stand)
{
    Wechsel w[3];
    const int wechsel = wechsel_von(form, aktiv, w);
    int wertung = 0, elf = 0;
    for (int k = 0; k < 4; ++k) {
        const int n = form[k];
        const int anzahl = std::min(listen->anzahl[k], AUTO_LISTE);
        erster_blick(listen, stand, k);
        if (anzahl - stand->gesperrt_anzahl[k] < n) return 0;
        // The first nimm who can play; only those within a change's reach carry a deduction.
        const int nimm = std::max(0, std::min(n, AUFSTELLUNG_ELF - elf));
        wertung += stand->frei_summe[k][nimm];
        elf += nimm;
        // Each of them within a change's reach takes the deduction of the last change that
        // reaches him. From the last change back, each gives it to those it reaches beyond the
        // ones the later changes reached: a fixed amount each, or for a change of type 0 the
        // sum of their 80 percent.
        int gedeckt = 0;
        for (int j = wechsel - 1; j >= 0; --j) {
            if (w[j].liste != k) continue;
            const int bis = std::min(nimm, stand->frei_bis[k][std::max(0, std::min(w[j].f, anzahl))]);
            if (bis <= gedeckt) continue;
            if (w[j].typ == w[j].klasse) {
                // no deduction in a place of his own class
            } else if (w[j].typ == 0) {
                wertung -= stand->frei_torwartabzug[k][bis] - stand->frei_torwartabzug[k][gedeckt];
            } else {
                wertung -= (bis - gedeckt) * 2 * std::abs(w[j].klasse - w[j].typ);
            }
            gedeckt = bis;
        }
    }
    return wertung;
}

// The free shape: everyone of the four lists as they stand (goalkeepers first, who cannot
// play scored -1), the places after them empty; frei_ordnen puts it in order.
void frei_fuellen(Autoaufstellung_Variante* variante, const Autoaufstellung_Listen* listen)
{
    int n = 0;
    for (int k = 3; k >= 0; --k)
        for (int i = 0; i < listen->anzahl[k] && n < AUTO_LISTE; ++i) {
            Autoaufstellung_Eintrag& e = variante->eintrag[n++];
            e = listen->liste[k][i];
            if (!verfuegbar(e.spieler)) e.bewertung = -1;
        }
    leeren(variante, n, AUTO_LISTE);
    variante->wertung = 1;
}

// The free shape's order: every place by score, best first, then the eleven by score,
// lowest first, and by type, forwards first; each sort keeps the order of equals.
void frei_ordnen(Autoaufstellung_Variante* variante)
{
    Autoaufstellung_Sortiere_Spieler(variante->eintrag, AUTO_LISTE - 1, 2, 0);
    Autoaufstellung_Sortiere_Spieler(variante->eintrag, AUFSTELLUNG_ELF - 1, 2, 1);
    Autoaufstellung_Sortiere_Spieler(variante->eintrag, AUFSTELLUNG_ELF - 1, 1, 0);
}

// The types of the free shape's places, read now as its last sort would read them (-1 for
// an empty place). False when a place holds a player only the full accessor answers for:
// his type is then left to be read by that sort itself.
bool frei_typen_lesen(const Autoaufstellung_Variante& variante, int* typ)
{
    for (int i = 0; i < AUTO_LISTE; ++i) {
        const int p = variante.eintrag[i].spieler;
        if (p >= 0 && !Spieler_Lesbarer_Datensatz(p)) return false;
        typ[i] = typ_von(variante.eintrag[i]);
    }
    return true;
}

// frei_ordnen by the types read beforehand, which move along with their places.
void frei_ordnen_nach(Autoaufstellung_Variante* variante, int* typ)
{
    Autoaufstellung_Eintrag* e = variante->eintrag;
    const auto ordnen = [&](int anzahl, bool nach_typ, int richtung) {
        int schl[AUTO_LISTE], ordnung[AUTO_LISTE];
        for (int i = 0; i < anzahl; ++i) schl[i] = nach_typ ? typ[i] : e[i].bewertung;
        if (!stabil_ordnen(schl, anzahl, richtung, ordnung)) return;
        Autoaufstellung_Eintrag alt[AUTO_LISTE];
        int alt_typ[AUTO_LISTE];
        std::copy(e, e + anzahl, alt);
        std::copy(typ, typ + anzahl, alt_typ);
        for (int i = 0; i < anzahl; ++i) {
            e[i] = alt[ordnung[i]];
            typ[i] = alt_typ[ordnung[i]];
        }
    };
    ordnen(AUTO_LISTE, false, 0);
    ordnen(AUFSTELLUNG_ELF, false, 1);
    ordnen(AUFSTELLUNG_ELF, true, 0);
}

// Fills one shape and writes it out; richtung orders bench and reserves by type (0 for a
// club with a manager: forwards first, 1 for the computer: goalkeepers first).
void formen_fuellen(int richtung, Autoaufstellung_Variante* variante, const int* aktiv, Autoaufstellung_Listen* listen,
                    Listen_Stand* stand)
{
    if (!variante) {
        Msg_Debug("B_F_L(): pFormation = NULL");
        return;
    }
    if (!listen || !aktiv) return;
    variante->wertung = 0;
    // Each entry is written once, a place no player takes is emptied when it is known to
    // stay free.

    if (variante->form[0] == FREI) {
        frei_fuellen(variante, listen);
        frei_ordnen(variante);
        return;
    }

    // The places are gathered as pointers and the shape is written from them once at the
    // end. Everyone points into his list, which keeps its order once it has been taken,
    // or, who cannot play, to his copy kept aside. Each place carries its player's type for
    // the bench's and reserves' order (-1 for an empty place).
    const Autoaufstellung_Eintrag* platz[AUTO_LISTE];
    const Autoaufstellung_Eintrag* reserve[AUTO_LISTE];
    int platz_typ[AUTO_LISTE], reserve_typ[AUTO_LISTE];
    std::fill(std::begin(platz), std::end(platz), &LEER);
    std::fill(std::begin(platz_typ), std::end(platz_typ), -1);
    int nr = 0, elf = 0, bank = 0;
    int wertung = 0;
    const auto ablegen = [&] {
        for (int i = 0; i < AUTO_LISTE; ++i) variante->eintrag[i] = *platz[i];
    };
    for (int k = 0; k < 4; ++k) {
        const int n = variante->form[k];
        Autoaufstellung_Eintrag* l = listen->liste[k];
        const int anzahl = std::min(listen->anzahl[k], AUTO_LISTE);
        for (int i = 0; i < anzahl; ++i) l[i].abzug = 0;
        erster_blick(listen, stand, k);
        const bool* spielt = stand->spielt[k];
        const int* typ = stand->typ[k];
        const int gesperrt = stand->gesperrt_anzahl[k];
        for (int g = 0; g < gesperrt && nr < AUTO_LISTE; ++g) {
            reserve[nr] = &stand->gesperrt[k][g];
            reserve_typ[nr++] = stand->gesperrt_typ[k][g];
        }
        if (anzahl - gesperrt < n) {
            // Refused: the places taken so far stay, the others are empty. The lists not
            // yet taken carry the deductions of the lists before, as every list does once
            // taken, and this list none.
            ablegen();
            variante->wertung = 0;
            if (k > 0) {
                klassenwechsel(listen, variante->form, aktiv);
                for (int i = 0; i < anzahl; ++i) l[i].abzug = 0;
            }
            return;
        }
        // The deductions of this list; those of the lists taken before are in place already,
        // those of the lists after are cleared when each is taken.
        klassenwechsel(listen, variante->form, aktiv, k);
        int genommen = 0;
        bool auf_bank = false;
        for (int i = 0; i < anzahl; ++i) {
            if (!spielt[i]) continue;
            if (genommen < n && elf < AUFSTELLUNG_ELF) {
                platz[elf] = &l[i];
                platz_typ[elf++] = typ[i];
                wertung += l[i].bewertung - l[i].abzug + l[i].extra;
                ++genommen;
            } else if (!auf_bank && bank < AUFSTELLUNG_BANK_ENDE - AUFSTELLUNG_ELF) {
                platz[AUFSTELLUNG_ELF + bank] = &l[i];
                platz_typ[AUFSTELLUNG_ELF + bank++] = typ[i];
                auf_bank = true;
            } else if (nr < AUTO_LISTE) {
                reserve[nr] = &l[i];
                reserve_typ[nr++] = typ[i];
            }
        }
    }
    int schl[AUTO_LISTE] = {};
    for (int i = 0; i < nr; ++i) schl[i] = reserve[i]->bewertung;
    plaetze_ordnen(reserve, reserve_typ, schl, nr, 0);
    int belegt = AUFSTELLUNG_ELF + bank;
    for (int i = 0; i < nr && belegt < AUTO_LISTE; ++i) {
        platz_typ[belegt] = reserve_typ[i];
        platz[belegt++] = reserve[i];
    }
    plaetze_ordnen(platz + AUFSTELLUNG_ELF, nullptr, platz_typ + AUFSTELLUNG_ELF, AUFSTELLUNG_BANK_ENDE - AUFSTELLUNG_ELF,
                   richtung);
    plaetze_ordnen(platz + AUFSTELLUNG_BANK_ENDE, nullptr, platz_typ + AUFSTELLUNG_BANK_ENDE,
                   AUTO_LISTE - AUFSTELLUNG_BANK_ENDE, richtung);
    ablegen();
    variante->wertung = wertung;
}

int bank_richtung(int team) { return Team_Hat_Manager(team) ? 0 : 1; }

// The squad listed once, unfiltered, for the four lists to be split from by type: what
// Teamspieler_Ins_Array answers, when it lists the same players as the lists by type would
// together (a club of the normal size whose players all exist); else -1, and the lists
// are taken one by one (the list complains on each look then).
int kader_einmal(int team, int* liste)
{
    if (team < 0 || team >= Team_Globale.anzahl_teams || team == Team_Globale.transfermarkt_team ||
        !Team_Struktur_Array || Team_Struktur_Array[team].spieleranzahl > MAX_SPIELER_PRO_TEAM)
        return -1;
    int anzahl = 0;
    const int32_t* roh = Team_Spielerliste(team, &anzahl);
    if (!roh || Team_Struktur_Array[team].spieleranzahl > anzahl) return -1;
    for (int i = 0; i < anzahl; ++i)
        if (roh[i] >= 0 && !Spieler_Lesbarer_Datensatz(roh[i])) return -1;
    return Teamspieler_Ins_Array(team, liste, MAX_SPIELER_PRO_TEAM, 0);
}

// The last build: its lists and what it learnt about them stay as they are until the next
// build, so a shape it only scored is filled from them when it is asked for.
Autoaufstellung_Listen letzte_listen;
Listen_Stand letzter_stand;
int letzte_aktiv[4];
int letzte_richtung;
bool letzte_offen[AUTO_VARIANTEN];
// A free shape of the last build is filled but put in order only when it is asked for,
// by its places' types as they were read in the build.
bool letzte_frei_offen[AUTO_VARIANTEN];
int letzte_frei_typ[AUTO_VARIANTEN][AUTO_LISTE];

void letzte_ausschreiben(int v)
{
    if (letzte_frei_offen[v]) {
        frei_ordnen_nach(&letzte[v], letzte_frei_typ[v]);
        letzte_frei_offen[v] = false;
    }
    if (!letzte_offen[v]) return;
    // The score stays the one the build chose by.
    const int wertung = letzte[v].wertung;
    formen_fuellen(letzte_richtung, &letzte[v], letzte_aktiv, &letzte_listen, &letzter_stand);
    letzte[v].wertung = wertung;
    letzte_offen[v] = false;
}

} // namespace

void B_F_L(int team, Autoaufstellung_Variante* variante, const int* aktiv, Autoaufstellung_Listen* listen)
{
    Listen_Stand stand;
    formen_fuellen(bank_richtung(team), variante, aktiv, listen, &stand);
}

namespace {

// The squad and its slots as the places are handed out: the slots are read once and read
// again only for a player whose slot was written.
struct Kader {
    int spieler[MAX_SPIELER_PRO_TEAM];
    int platz[MAX_SPIELER_PRO_TEAM];
    int anzahl;
    // Who holds each slot, one bit per entry of the squad, kept while every player is
    // listed once and can be written without the full accessor, and every slot lies within
    // the slots' bounds (so a write stores just the value it is given).
    bool halter_gilt = false;
    int hoechster = -1;
    uint32_t halter[32];
    // Each entry by its player's number modulo 64: the entry, -1 where no number falls,
    // -2 where several entries do (a player is then looked for along the squad).
    int8_t stelle[64];

    explicit Kader(int team) { lesen(Teamspieler_Ins_Array(team, spieler, MAX_SPIELER_PRO_TEAM, 0)); }
    // The squad as Teamspieler_Ins_Array listed it unfiltered into liste (n its answer).
    Kader(const int* liste, int n)
    {
        std::copy(liste, liste + std::clamp(n, 0, MAX_SPIELER_PRO_TEAM), spieler);
        lesen(n);
    }

    void lesen(int n)
    {
        anzahl = std::clamp(n, 0, MAX_SPIELER_PRO_TEAM);
        for (int i = 0; i < anzahl; ++i) platz[i] = Spieler_Wert(SP_AUFSTELLUNGSPLATZ, spieler[i], 0, READ);
        static_assert(MAX_SPIELER_PRO_TEAM <= 127);
        std::fill(std::begin(stelle), std::end(stelle), int8_t{-1});
        for (int i = 0; i < anzahl; ++i) {
            int8_t& s = stelle[spieler[i] & 63];
            s = s == -1 ? static_cast<int8_t>(i) : int8_t{-2};
        }
        int unten = 0;
        Spieler_Wert_Min_Max(SP_AUFSTELLUNGSPLATZ, &unten, &hoechster);
        halter_gilt = unten == 0 && hoechster >= 0 && hoechster < 32 && !Netzwerk_Ist_Client();
        std::fill(std::begin(halter), std::end(halter), 0u);
        // A player seen twice is looked for only among those of the same number modulo 64.
        uint64_t gesehen = 0;
        for (int i = 0; i < anzahl && halter_gilt; ++i) {
            const int p = spieler[i];
            if (platz[i] < 0 || platz[i] > hoechster || !Spieler_Lesbarer_Datensatz(p)) {
                halter_gilt = false;
                break;
            }
            const uint64_t bit = uint64_t{1} << (p & 63);
            if (gesehen & bit)
                for (int j = 0; j < i; ++j)
                    if (spieler[j] == p) halter_gilt = false;
            gesehen |= bit;
            halter[platz[i]] |= 1u << i;
        }
    }

    void setzen(int p, int wert)
    {
        Spieler_Wert(SP_AUFSTELLUNGSPLATZ, p, wert, WRITE);
        const int gelesen = Spieler_Wert(SP_AUFSTELLUNGSPLATZ, p, 0, READ);
        for (int i = 0; i < anzahl; ++i)
            if (spieler[i] == p) platz[i] = gelesen;
    }

    // The first entry of the player, anzahl when he is not in the squad.
    int eintrag_von(int p) const
    {
        const int s = stelle[p & 63];
        if (s >= 0) return spieler[s] == p ? s : anzahl;
        if (s == -1) return anzahl;
        int i = 0;
        while (i < anzahl && spieler[i] != p) ++i;
        return i;
    }

    // Entry i's player takes the slot (within the bounds, the holders known).
    void versetzen(int i, int wert)
    {
        Spieler_Wert(SP_AUFSTELLUNGSPLATZ, spieler[i], wert, WRITE);
        halter[platz[i]] &= ~(1u << i);
        halter[wert] |= 1u << i;
        platz[i] = wert;
    }
};

// The player takes the place; whoever of the squad held it (the first in the squad's
// order) gets his old one. With the holders known that takes no look over the squad but
// for the player's own entry; else one look finds both the holder and the player's entry,
// and a player listed more than once has each of his entries brought up to date.
void platz_tauschen(Kader& kader, int spieler, int platz)
{
    if (kader.halter_gilt && platz >= 0 && platz <= kader.hoechster) {
        const int selbst = kader.eintrag_von(spieler);
        if (selbst < kader.anzahl) {
            const int alt = kader.platz[selbst];
            if (const uint32_t andere = kader.halter[platz] & ~(1u << selbst))
                kader.versetzen(std::countr_zero(andere), alt);
            kader.versetzen(selbst, platz);
            return;
        }
    }
    kader.halter_gilt = false;
    const int alt = Spieler_Wert(SP_AUFSTELLUNGSPLATZ, spieler, 0, READ);
    int inhaber = -1, selbst = -1;
    bool mehrfach = false;
    for (int i = 0; i < kader.anzahl; ++i) {
        if (kader.spieler[i] == spieler) {
            if (selbst >= 0) mehrfach = true;
            else selbst = i;
        } else if (inhaber < 0 && kader.platz[i] == platz) {
            inhaber = i;
        }
    }
    if (inhaber >= 0) kader.setzen(kader.spieler[inhaber], alt);
    if (mehrfach) {
        kader.setzen(spieler, platz);
        return;
    }
    Spieler_Wert(SP_AUFSTELLUNGSPLATZ, spieler, platz, WRITE);
    const int gelesen = Spieler_Wert(SP_AUFSTELLUNGSPLATZ, spieler, 0, READ);
    if (selbst >= 0) kader.platz[selbst] = gelesen;
}

} // namespace

void Autoaufstellung_Setze_Platz(int team, int spieler, int platz)
{
    Kader kader(team);
    platz_tauschen(kader, spieler, platz);
}

int Autoaufstellung_Hat_Attribut(int attribut, const Autoaufstellung_Eintrag* eintrag)
{
    if (!eintrag) return 0;
    for (int i = 0; i < eintrag->hat_anzahl && i < 18; ++i)
        if (eintrag->hat[i] == attribut) return 1;
    return 0;
}

namespace {

// The attributes an entry has where Autoaufstellung_Hat_Attribut looks for them (its first
// hat_anzahl, at most 18), one bit each; an entry holding a number beyond the bits is
// asked by that look itself.
struct Hat_Bits {
    const Autoaufstellung_Eintrag& e;
    uint64_t bits = 0;
    bool gilt = true;

    explicit Hat_Bits(const Autoaufstellung_Eintrag& eintrag) : e(eintrag)
    {
        for (int i = 0; i < e.hat_anzahl && i < 18; ++i) {
            const int a = e.hat[i];
            if (a < 0 || a >= 64) {
                gilt = false;
                return;
            }
            bits |= uint64_t{1} << a;
        }
    }
    bool hat(int a) const
    {
        if (!gilt) return Autoaufstellung_Hat_Attribut(a, &e) != 0;
        return a >= 0 && a < 64 && ((bits >> a) & 1u);
    }
};

// For each attribute, the one whose having makes it worthless for activation (-1: none).
constexpr auto AUSGESCHLOSSEN_DURCH = [] {
    std::array<int, 64> t{};
    t.fill(-1);
    for (const auto& paar : AUSSCHLUSS) t[static_cast<size_t>(paar[1])] = paar[0];
    return t;
}();

void sonderattribute_zaehlen(const Hat_Bits& hat, int* zaehler)
{
    for (int i = 0; i < 3; ++i)
        if (hat.hat(SONDER[i])) ++zaehler[i];
}

void attribute_ordnen(Autoaufstellung_Eintrag* eintrag, const Hat_Bits& hat, int modus, int f26, int f27, int f28)
{
    int* feld = modus == 1 ? eintrag->hat : eintrag->negativ;
    const int n = std::min(modus == 1 ? eintrag->hat_anzahl : eintrag->negativ_anzahl, modus == 1 ? 18 : 3);
    int gewicht[18] = {};
    const int flag[3] = {f26, f27, f28};
    for (int i = 0; i < n; ++i) {
        const int a = feld[i];
        const int pos = Attribute_Get_Positionswert(eintrag->spieler, a);
        const int klasse = Attribute_Get_Klasse(a);
        if (modus != 1) {
            gewicht[i] = klasse * pos;
            continue;
        }
        gewicht[i] = (klasse + 1) * pos;
        for (int s = 0; s < 3; ++s)
            if (a == SONDER[s] && flag[s]) gewicht[i] = 0;
        if (a >= 0 && a < 64) {
            const int durch = AUSGESCHLOSSEN_DURCH[static_cast<size_t>(a)];
            if (durch >= 0 && hat.hat(durch)) gewicht[i] = 0;
        }
    }
    // By weight, heaviest first, equal weights in their order: an insertion sort moving an
    // attribute only before a strictly lighter one.
    for (int i = 1; i < n; ++i) {
        const int g = gewicht[i], a = feld[i];
        int j = i;
        for (; j > 0 && gewicht[j - 1] < g; --j) {
            gewicht[j] = gewicht[j - 1];
            feld[j] = feld[j - 1];
        }
        gewicht[j] = g;
        feld[j] = a;
    }
}

} // namespace

void Autoaufstellung_Zaehle_Sonderattribute(const Autoaufstellung_Eintrag* eintrag, int* zaehler)
{
    if (!eintrag || !zaehler) return;
    sonderattribute_zaehlen(Hat_Bits(*eintrag), zaehler);
}

void Autoaufstellung_Attribute_Ordnen(Autoaufstellung_Eintrag* eintrag, int modus, int f26, int f27, int f28)
{
    if (!eintrag || eintrag->spieler < 0) return;
    attribute_ordnen(eintrag, Hat_Bits(*eintrag), modus, f26, f27, f28);
}

void Autoaufstellung_Aktiviere_Attribute(const Autoaufstellung_Eintrag* eintrag)
{
    if (!eintrag || eintrag->spieler < 0) return;
    if (eintrag->hat_anzahl <= 0 && eintrag->negativ_anzahl <= 0) return;
    const int p = eintrag->spieler;
    // Whether a write within an attribute's bounds is a plain store into the player's record
    // is the same for each of his attributes: it is asked once, and a store so taken goes
    // straight into the record; any other write goes through the accessor.
    static_assert(GLOBAL_MAX_ATTRIBUTE <= SPIELER_ATTRIBUT_ANZAHL);
    int16_t* const staende =
        Spieler_Lesbarer_Datensatz(p) && !Netzwerk_Ist_Client() ? Spieler_Struktur_Array[p].attribute : nullptr;
    const auto setzen = [p, staende](int a, int wert) {
        const spieler_intern::Grenze g = spieler_intern::grenzen.g[a];
        if (staende && wert >= g.min && wert <= g.max) staende[a] = static_cast<int16_t>(wert);
        else Spieler_Wert(a, p, wert, WRITE);
    };
    const int n = std::min(eintrag->hat_anzahl, 18);
    for (int i = 0; i < n; ++i) {
        const int a = eintrag->hat[i];
        if (a < 0 || a >= GLOBAL_MAX_ATTRIBUTE) continue;
        setzen(a, Attribut_Definition[a].noetige_punkte);
    }
    const int aktiv = std::min(n, ATTRIBUT_MAX_AKTIV - eintrag->negativ_anzahl);
    for (int i = 0; i < aktiv; ++i) {
        const int a = eintrag->hat[i];
        if (a < 0 || a >= GLOBAL_MAX_ATTRIBUTE) continue;
        setzen(a, Attribut_Definition[a].noetige_punkte + 1);
    }
}

void Autoaufstellung_Bester_Nach_Attributen(Autoaufstellung_Eintrag* eintraege, int n)
{
    if (!eintraege || n <= 0) return;
    // The eleven keep their order (it is the order of the formation's cells); only the
    // best of them is looked for.
    int bester = -1, bester_wert = 0;
    for (int i = 0; i < n; ++i) {
        const int p = eintraege[i].spieler;
        if (p < 0) continue;
        int w = eintraege[i].bewertung;
        for (int a : ROLLE_GUT)
            if (Attribute_Hat_Attribut(p, a)) w += 2 * Attribute_Get_Klasse(a) + 1;
        // The unfavourable traits have no cost class (-1); taken as it stands, 2 x class + 1
        // would raise the value. They count against the player by its size.
        for (int a : ROLLE_SCHLECHT)
            if (Attribute_Hat_Attribut(p, a)) w -= std::abs(2 * Attribute_Get_Klasse(a) + 1);
        if (bester == -1 || w > bester_wert) {
            bester = i;
            bester_wert = w;
        }
    }
    if (bester >= 0)
        Spieler_Wert(SP_STATUS, eintraege[bester].spieler, static_cast<int>(SP_STATUS_SONDERROLLE), OR_FLAG);
}

int Autoaufstellung_Bauen(int team)
{
    if (Sitzung_Fremder_Verein(team)) {
        Msg_Debug("Autoaufstellung_Bauen: CLIENT-WRITE!");
        return 0;
    }
    Autoaufstellung_Listen& listen = letzte_listen;
    int kader_liste[MAX_SPIELER_PRO_TEAM];
    const int kader_anzahl = kader_einmal(team, kader_liste);
    Attribut_Schwellen schwellen;
    Attribute_Schwellen_Lesen(&schwellen);
    // The squad split by type in one pass, each list in the squad's order: forwards,
    // midfielders, defenders, goalkeepers.
    int nach_art[4][MAX_SPIELER_PRO_TEAM];
    int art_anzahl[4] = {};
    for (int i = 0; i < kader_anzahl; ++i) {
        const int art = Spieler_Wert(SP_ART, kader_liste[i], 0, READ);
        if (art >= 0 && art <= 3) nach_art[3 - art][art_anzahl[3 - art]++] = kader_liste[i];
    }
    for (int k = 0; k < 4; ++k) {
        if (kader_anzahl >= 0) {
            listen.anzahl[k] = eintraege_fuellen(listen.liste[k], AUTO_LISTE, nach_art[k], art_anzahl[k], &schwellen);
        } else {
            listen.anzahl[k] = Autoaufstellung_Sammle_Spieler(team, listen.liste[k], AUTO_LISTE, k + 1);
        }
        Autoaufstellung_Sortiere_Spieler(listen.liste[k], listen.anzahl[k] - 1, 2, 0);
    }
    int zaehler[3] = {}, flag[3] = {};
    for (int k = 0; k < 4; ++k)
        for (int i = 0; i < listen.anzahl[k]; ++i) {
            Autoaufstellung_Eintrag& e = listen.liste[k][i];
            const Hat_Bits hat(e);
            sonderattribute_zaehlen(hat, zaehler);
            for (int s = 0; s < 3; ++s)
                if (zaehler[s] > 2) flag[s] = 1;
            if (e.spieler >= 0) attribute_ordnen(&e, hat, 1, flag[0], flag[1], flag[2]);
            Spieler_Wert(SP_STATUS, e.spieler,
                         static_cast<int>(SP_STATUS_STARTELF | SP_STATUS_BANK | SP_STATUS_SONDERROLLE), CLR_FLAG);
        }

    // The shapes are built and kept in variant order; the best is the first of the
    // highest score, the one a stable sort by score would put first.
    Autoaufstellung_Variante* varianten = letzte;
    int* aktiv = letzte_aktiv;
    Autoaufstellung_Zaehle_Formation(team, aktiv);
    for (int& f : varianten[0].form) f = FREI;
    std::memcpy(varianten[1].form, aktiv, sizeof letzte_aktiv);
    Autoaufstellung_Ausgewogene_Formation(&listen, varianten[2].form);
    for (int v = 3; v < AUTO_VARIANTEN; ++v) std::memcpy(varianten[v].form, FESTE_FORMEN[v - 3], sizeof letzte_aktiv);
    int beste_nummer = 0;
    // Only the best shape is filled; the others are scored (a shape of the free form is
    // filled at once, before any list is sorted, and put in order when it is asked for).
    letzte_richtung = bank_richtung(team);
    letzter_stand.neu();
    for (int v = 0; v < AUTO_VARIANTEN; ++v) {
        letzte_offen[v] = varianten[v].form[0] != FREI;
        letzte_frei_offen[v] = false;
        if (letzte_offen[v]) {
            varianten[v].wertung = wertung_von(varianten[v].form, aktiv, &listen, &letzter_stand);
        } else {
            frei_fuellen(&varianten[v], &listen);
            letzte_frei_offen[v] = frei_typen_lesen(varianten[v], letzte_frei_typ[v]);
            if (!letzte_frei_offen[v]) frei_ordnen(&varianten[v]);
        }
        if (varianten[v].wertung > varianten[beste_nummer].wertung) beste_nummer = v;
    }
    letzte_ausschreiben(beste_nummer);
    Autoaufstellung_Variante& beste = varianten[beste_nummer];
    Autoaufstellung_Bester_Nach_Attributen(beste.eintrag, AUFSTELLUNG_ELF);
    // The squad stays the same while the places are handed out: it is listed once, and
    // nothing but the handing out writes a slot.
    Kader kader = kader_anzahl >= 0 ? Kader(kader_liste, kader_anzahl) : Kader(team);
    for (int pos = 0; pos < AUTO_LISTE; ++pos) {
        const int p = beste.eintrag[pos].spieler;
        if (p < 0) continue; // the lists hold only the club's own players
        platz_tauschen(kader, p, pos);
        Autoaufstellung_Aktiviere_Attribute(&beste.eintrag[pos]);
        if (!verfuegbar(p)) continue;
        if (pos < AUFSTELLUNG_ELF) Spieler_Wert(SP_STATUS, p, static_cast<int>(SP_STATUS_STARTELF), OR_FLAG);
        else if (pos < AUFSTELLUNG_BANK_ENDE) Spieler_Wert(SP_STATUS, p, static_cast<int>(SP_STATUS_BANK), OR_FLAG);
    }
    // With the holders of the slots known, the squad in slot order (equal slots in the
    // list's order) is read off them; else it is listed and sorted again.
    if (kader_anzahl >= 0 && kader.halter_gilt) {
        int alle[MAX_SPIELER_PRO_TEAM];
        int n = 0;
        for (int s = 0; s <= kader.hoechster; ++s)
            for (uint32_t b = kader.halter[s]; b; b &= b - 1) alle[n++] = kader.spieler[std::countr_zero(b)];
        Aufstellung_Zellen_Geben(team, alle, n);
    } else {
        Aufstellung_Positionen_Setzen(team);
    }
    return 1;
}

const Autoaufstellung_Variante* Autoaufstellung_Letzte_Varianten()
{
    for (int v = 0; v < AUTO_VARIANTEN; ++v) letzte_ausschreiben(v);
    return letzte;
}
