#include "club/rueckgabe.h"

#include "club/attribut.h"
#include "club/aufstellung.h"
#include "club/bank.h"
#include "club/global.h"
#include "club/manager.h"
#include "club/sitzung.h"
#include "club/spielerdaten.h"
#include "club/team.h"
#include "club/teamspieler.h"
#include "club/trainingslager_lauf.h"
#include "platform/msg.h"

#include <algorithm>
#include <cstring>
#include <vector>

int Trainingslager_Neue_Moral(int moral, int gewinn)
{
    int min = 0, max = 0;
    Spieler_Wert_Min_Max(SP_MORAL, &min, &max);
    moral = std::clamp(moral, min, max);
    return std::clamp(std::max(moral, std::min(moral + gewinn, LAGER_MORAL_MAX)), min, max);
}

namespace {

// ---- what the club paid this turn ------------------------------------------------------

// A payment in the training category (the club's turn record keeps them): a session's fee,
// or a camp's when it is the fee of one of the camps for the club at the moment it was
// paid (bit l: camp l).
using Zahlung = Zug_Zahlung;
// More than a turn's sessions and camps: the oldest payments go first.
constexpr size_t KASSE_MAX = 64;

// What a club's turn holds until it ends (network play keeps it with the club): its
// payments, and the players whose star, begun without points, a block set to 0 without a
// session (the session's start does so, its start value; the session it started trains the
// star even at the player's maximum, where it is not one the player may take up).
bool ist_stern_begonnen(const Verein_Zug& z, int p)
{
    return std::find(z.stern_begonnen.begin(), z.stern_begonnen.end(), p) != z.stern_begonnen.end();
}

// The clubs whose last camp paid the server played to its end when their turn ended: a
// camp result that comes after that is late, and the log says so.
std::vector<bool> zum_zugende_gespielt;

void zum_zugende_merken(int team, bool gespielt)
{
    if (zum_zugende_gespielt.size() <= static_cast<size_t>(team)) zum_zugende_gespielt.resize(static_cast<size_t>(team) + 1);
    zum_zugende_gespielt[static_cast<size_t>(team)] = gespielt;
}

// Takes a session's fee: a payment of the amount, one that is also a camp's fee only when
// there is no other.
bool gebuehr_nehmen(std::vector<Zahlung>& k, int betrag)
{
    for (const bool lager : {false, true}) {
        auto it = std::find_if(k.begin(), k.end(), [&](const Zahlung& z) { return z.betrag == betrag && (z.lager != 0) == lager; });
        if (it != k.end()) {
            k.erase(it);
            return true;
        }
    }
    return false;
}

// ---- one returned record ----------------------------------------------------------------

using Satz = Spieler_Struktur;

// What a record asks of the club's payments.
struct Bedarf {
    int gebuehr = -1; // a session's fee (-1: no session)
};

int schwelle(int a) { return Attribut_Definition[a].noetige_punkte; }
bool negativ(int a) { return Attribute_Ist_Negativ(-1, a) != 0; }

// The attribute rules read a player's states through the accessors: the record stands in
// the player's place while f runs.
template <class F> auto mit_satz(int p, const Satz& satz, F f)
{
    Satz& hier = Spieler_Struktur_Array[p];
    const Satz vorher = hier;
    hier = satz;
    const auto r = f();
    hier = vorher;
    return r;
}

int aktive(const Satz& s)
{
    int n = 0;
    for (int a = 0; a < ATTRIBUT_STERN; ++a) n += Attribut_Stand_Aktiv(s.attribute[a], a);
    return n;
}

bool im_bereich(int code, int wert)
{
    int min = 0, max = 0;
    Spieler_Wert_Min_Max(code, &min, &max);
    return wert >= min && wert <= max;
}

int halbsterne(int16_t staerke) { return staerke / 1000; }

// ---- the line-up screens ----------------------------------------------------------------

// Slot, grid cell, the starter and bench marks and the roles (one captain is the squad's
// matter). The man-marking is the assistant's, which on a client marks the opponent's
// players only: an own player's mark stays the server's.
const char* aufstellung(const Satz& neu, Satz& erg)
{
    if (!im_bereich(SP_AUFSTELLUNGSPLATZ, neu.aufstellungsplatz) || !im_bereich(SP_RASTER_SPALTE, neu.raster_x) ||
        !im_bereich(SP_RASTER_ZEILE, neu.raster_y))
        return "Aufstellung ausserhalb des Rasters";
    erg.aufstellungsplatz = neu.aufstellungsplatz;
    erg.raster_x = neu.raster_x;
    erg.raster_y = neu.raster_y;
    constexpr uint32_t AUFSTELLUNG = SP_STATUS_STARTELF | SP_STATUS_BANK | SP_STATUS_ROLLEN;
    erg.status = (erg.status & ~AUFSTELLUNG) | (neu.status & AUFSTELLUNG);
    return nullptr;
}

// ---- the attribute screens --------------------------------------------------------------

// Attribute states changed without a session: a learning attribute given up (or one begun
// without points cleared), the finished star started again, a held one switched on or off
// (the attribute pop-up and a learned one's place). What else changed is left `offen`.
void umschalten(const Satz& alt, const Satz& neu, Satz& erg, bool* offen)
{
    const bool stern_trainierbar = halbsterne(alt.staerke) < halbsterne(alt.max_staerke);
    for (int a = 0; a < SPIELER_ATTRIBUT_ANZAHL; ++a) {
        const int v = alt.attribute[a], n = neu.attribute[a], t = schwelle(a);
        if (n == v) continue;
        const bool aufgegeben = v >= 1 && v < t && n == 0;
        const bool stern_neu = a == ATTRIBUT_STERN && (v < 1 || v >= t) && n == 0 && stern_trainierbar;
        const bool umgeschaltet = a != ATTRIBUT_STERN && !negativ(a) && Attribut_Stand_Gehalten(v, a) && v <= t + 1 &&
                                  (n == t || n == t + 1);
        if (aufgegeben || stern_neu || umgeschaltet) erg.attribute[a] = neu.attribute[a];
        else offen[a] = true;
    }
}

// The toggles, and the money spent that goes to 0 when the manager chooses what to learn
// while nothing is being learned (any longer).
void attribute_waehlen(int p, const Satz& alt, const Satz& neu, Satz& erg, bool* offen)
{
    umschalten(alt, neu, erg, offen);
    const bool nichts_gelernt = mit_satz(p, erg, [&] { return Attribute_Get_Lernattribut(p); }) == -1;
    if (neu.trainingsgeld == 0 && nichts_gelernt) erg.trainingsgeld = 0;
}

// What of the fields the training and attribute screens write differs between the record
// the screens would leave (`soll`) and the client's. The injured mark goes with the injury
// and stays as `soll` has it.
const char* abweichung(const Satz& soll, const Satz& neu)
{
    if (std::memcmp(soll.attribute, neu.attribute, sizeof soll.attribute) != 0) return "Attribut, das kein Screen so aendert";
    if (soll.staerke != neu.staerke || soll.max_staerke != neu.max_staerke) return "Staerke";
    if (soll.moral != neu.moral) return "Moral";
    if (soll.einsatzserie != neu.einsatzserie) return "Erschoepfung";
    if (soll.verletzung != neu.verletzung || soll.verletzt_wochen != neu.verletzt_wochen) return "Verletzung";
    if (soll.trainingsgeld != neu.trainingsgeld) return "Trainingsgeld";
    if (soll.attribut_trainings != neu.attribut_trainings) return "Zahl der Trainings";
    return nullptr;
}

// `soll` with the toggles the client made since is the client's record: then that is the
// result, unless it holds more active attributes than three or the `alt` record's.
const char* ergibt(const Satz& soll, const Satz& neu, const Satz& alt, Satz& erg)
{
    Satz x = soll;
    bool offen[SPIELER_ATTRIBUT_ANZAHL] = {};
    umschalten(soll, neu, x, offen);
    if (const char* fehler = abweichung(x, neu)) return fehler;
    if (aktive(x) > std::max(ATTRIBUT_MAX_AKTIV, aktive(alt))) return "mehr als drei aktive Attribute";
    erg = x;
    return nullptr;
}

// ---- the session screen -----------------------------------------------------------------

// How a session on the attribute ended, as its play leaves it to the writer: the points, the
// setback's kind and its draws (the amount's the `wert`-th value of its range; an injury's
// the pool entry `eintrag`, the coin 0 and `wochen` extra weeks; the news' wording its first).
struct Ausgang {
    int punkte = 0;
    int art = ERGEBNIS_NICHTS;
    int wert = 0;
    int eintrag = 0;
    int wochen = 0;
};

struct Geschrieben {
    Satz satz;
    bool gezogen = false; // the setback drew its amount
    bool ueber = false;   // ... and its range has no `wert`-th value
    int pool_ende = -1;   // the injury pool's last entry
};

// The session as the training screen writes it on player p's record `vor`, ended so.
Geschrieben einheit_schreiben(int p, const Satz& vor, int a, int gebuehr, const Ausgang& x)
{
    Geschrieben g;
    int gezogen = 0;
    const Training_Ziehen ziehen{[&](int von, int bis) {
                                     g.gezogen = true;
                                     g.ueber = von + x.wert > bis;
                                     return std::min(von + x.wert, bis);
                                 },
                                 [&](int von, int bis) {
                                     switch (gezogen++) {
                                     case 0: g.pool_ende = bis; return std::clamp(x.eintrag, von, bis);
                                     case 2: return std::clamp(x.wochen, von, bis);
                                     default: return von;
                                     }
                                 },
                                 false};
    g.satz = mit_satz(p, vor, [&] {
        const int start = Training_Startwert(Spieler_Wert(a, p, 0, READ), a);
        Training_Einheit_Beginnen(p, a, start);
        int abzug = 0;
        Training_Einheit_Rueckschlag(Spieler_Get_Team(p), p, x.art, ziehen, &abzug);
        Training_Einheit_Abschliessen(p, a, start + x.punkte, gebuehr, false);
        return Spieler_Struktur_Array[p];
    });
    return g;
}

// The attribute a session trained: the one being learned, or the one the toggles do not
// explain (the star learned in one session, from nothing or from where it was being
// learned, leaves its state at 0).
const char* einheit_attribut(int p, const Satz& alt, const Satz& neu, const Satz& erg, const bool* offen, int& a)
{
    const int lern = mit_satz(p, erg, [&] { return Attribute_Get_Lernattribut(p); });
    a = lern;
    if (a == -1)
        for (int x = 0; x < SPIELER_ATTRIBUT_ANZAHL; ++x) {
            if (!offen[x] || negativ(x)) continue;
            if (a != -1) return "Training zweier Attribute";
            a = x;
        }
    // The star being learned is trained even at the player's maximum, where he could not take
    // it up: a half star leaves its state at 0 as well.
    const bool stern_gelernt = mit_satz(p, alt, [&] { return Attribute_Get_Lernattribut(p); }) == ATTRIBUT_STERN;
    if (a == -1 && neu.attribute[ATTRIBUT_STERN] == 0 &&
        (stern_gelernt || halbsterne(alt.staerke) < halbsterne(alt.max_staerke)))
        a = ATTRIBUT_STERN;
    if (a == -1) return "Training ohne Attribut";
    if (lern == -1 && !(a == ATTRIBUT_STERN && stern_gelernt) && !mit_satz(p, erg, [&] { return Attribute_Ist_Trainierbar(p, a); }))
        return "Training eines Attributs, das der Spieler nicht lernen kann";
    return nullptr;
}

// A session: one of the round, paid, on the attribute being learned or on one the player
// may take up. Its result is taken when the training screen's writer, run on the server's
// record with points and a setback a session can end with, leaves the client's record. The
// session may have begun on the record as the server has it, or after the manager gave up
// what was being learned, which clears the money spent on the player (the talents panel's
// switch to another attribute).
const char* einheit(int p, const Satz& alt, const Satz& neu, Satz& erg, const bool* offen, Bedarf& bedarf)
{
    if (!Training_Einheit_Frei(p)) return "Training ueber die Runde hinaus";
    if (alt.status & SP_STATUS_VERLETZT) return "Training eines Verletzten";
    int a = -1;
    if (const char* fehler = einheit_attribut(p, alt, neu, erg, offen, a)) return fehler;
    // The fee as the session's start booked it, on the records it started from.
    bedarf.gebuehr = Global_Get_Attribut_Trainingskosten(a, p);
    const int gebuehr = std::max(0, bedarf.gebuehr);
    const bool verletzt = neu.verletzung != erg.verletzung || neu.verletzt_wochen != erg.verletzt_wochen;
    const auto passt = [&](const Satz& vor, const Ausgang& x, Geschrieben& g) {
        g = einheit_schreiben(p, vor, a, gebuehr, x);
        return !g.ueber && ergibt(g.satz, neu, alt, erg) == nullptr;
    };
    Satz gewechselt = erg;
    if (const int lern = mit_satz(p, erg, [&] { return Attribute_Get_Lernattribut(p); }); lern >= 0)
        gewechselt.attribute[lern] = 0;
    gewechselt.trainingsgeld = 0;
    for (const Satz* vor : {&erg, &gewechselt}) {
        if (vor == &gewechselt && std::memcmp(&gewechselt, &erg, sizeof erg) == 0) continue;
        const int start = Training_Startwert(vor->attribute[a], a);
        for (const int punkte : {0, neu.attribute[a] - start, schwelle(a) - start}) {
            if (punkte < 0) continue;
            Geschrieben g;
            for (const int art : {ERGEBNIS_NICHTS, ERGEBNIS_MORAL, ERGEBNIS_ERSCHOEPFUNG, ERGEBNIS_HALBSTERNE})
                for (Ausgang x{punkte, art};; ++x.wert) {
                    if (passt(*vor, x, g)) return nullptr;
                    if (!g.gezogen || g.ueber) break;
                }
            if (!verletzt) continue;
            // The injury pool holds the injuries in their order: the entry of the client's is
            // looked for by halves.
            Ausgang x{punkte, ERGEBNIS_VERLETZUNG};
            x.wochen = neu.verletzt_wochen - 1;
            if (passt(*vor, x, g)) return nullptr;
            for (int von = 0, bis = g.pool_ende; von <= bis;) {
                x.eintrag = von + (bis - von) / 2;
                if (passt(*vor, x, g)) return nullptr;
                if (g.satz.verletzung < neu.verletzung) von = x.eintrag + 1;
                else if (g.satz.verletzung > neu.verletzung) bis = x.eintrag - 1;
                else break;
            }
        }
    }
    return "Ergebnis, das keine Trainingseinheit gibt";
}

// The record the server takes from a client's record `neu` of its player p (the server's
// own is `alt`) as the line-up, attribute and training screens make it: nullptr and the
// result in `erg`, or what none of them makes (a camp's result is the camp run's matter).
const char* pruefen(int p, const Satz& alt, const Satz& neu, Satz& erg, Bedarf& bedarf)
{
    erg = alt;
    bedarf = Bedarf{};
    if (const char* fehler = aufstellung(neu, erg)) return fehler;
    bool offen[SPIELER_ATTRIBUT_ANZAHL] = {};
    attribute_waehlen(p, alt, neu, erg, offen);
    const int einheiten = neu.attribut_trainings - alt.attribut_trainings;
    if (einheiten < 0 || einheiten > 1) return "Zahl der Trainings";
    if (einheiten == 1) return einheit(p, alt, neu, erg, offen, bedarf);
    return ergibt(erg, neu, alt, erg);
}

// ---- a camp, run again ------------------------------------------------------------------

// The fields a camp's run changes: strength and its maximum, the attributes (a weakness
// taken away), an injury, and with its final effects morale and exhaustion.
void lager_felder(const Satz& von, Satz& nach, bool abschluss)
{
    nach.staerke = von.staerke;
    nach.max_staerke = von.max_staerke;
    std::memcpy(nach.attribute, von.attribute, sizeof nach.attribute);
    nach.verletzung = von.verletzung;
    nach.verletzt_wochen = von.verletzt_wochen;
    nach.status = (nach.status & ~SP_STATUS_VERLETZT) | (von.status & SP_STATUS_VERLETZT);
    if (!abschluss) return;
    nach.moral = von.moral;
    nach.einsatzserie = von.einsatzserie;
}

bool lager_gleich(const Satz& lauf, const Satz& neu, bool abschluss)
{
    Satz a = neu;
    lager_felder(lauf, a, abschluss);
    return std::memcmp(&a, &neu, sizeof a) == 0;
}

struct Rueck {
    int spieler;
    Satz neu;
};

// Runs the club's camp `lager`, the season's number `nummer`, on the server's records of
// its squad (with the block's line-up) and looks for a tick up to the camp's own end at
// which the run, ended there, leaves the squad as the block has it. Then `erg` holds the
// records the server takes for the squad. The server's records stay as they were.
bool lager_nachlaufen(int team, int lager, int nummer, const std::vector<Rueck>& block, std::vector<std::pair<int, Satz>>& erg)
{
    int liste[MAX_SPIELER_PRO_TEAM];
    const int n = std::clamp(Teamspieler_Ins_Array(team, liste, MAX_SPIELER_PRO_TEAM, 0), 0, MAX_SPIELER_PRO_TEAM);
    std::vector<std::pair<int, Satz>> gesichert;
    for (int i = 0; i < n; ++i) gesichert.emplace_back(liste[i], Spieler_Struktur_Array[liste[i]]);
    const auto zurueck = [&] {
        for (const auto& [p, s] : gesichert) Spieler_Struktur_Array[p] = s;
    };
    for (const Rueck& r : block) aufstellung(r.neu, Spieler_Struktur_Array[r.spieler]);

    Trainingslager_Lauf l{};
    l.melden = false;
    Trainingslager_Lauf_Starten(l, team, lager, nummer);
    // The camp takes the whole squad: a block without one of them is not its result.
    const Satz* soll[LAGER_KADER] = {};
    for (int i = 0; i < l.kader_anzahl; ++i) {
        for (const Rueck& r : block)
            if (r.spieler == l.kader[i]) soll[i] = &r.neu;
        if (!soll[i]) {
            zurueck();
            return false;
        }
    }
    bool gefunden = false;
    Satz stand[LAGER_KADER];
    do {
        bool gleich = true;
        for (int i = 0; i < l.kader_anzahl && gleich; ++i) gleich = lager_gleich(Spieler_Struktur_Array[l.kader[i]], *soll[i], false);
        if (!gleich) continue;
        for (int i = 0; i < l.kader_anzahl; ++i) stand[i] = Spieler_Struktur_Array[l.kader[i]];
        Trainingslager_Lauf_Abschluss(l);
        for (int i = 0; i < l.kader_anzahl && gleich; ++i) gleich = lager_gleich(Spieler_Struktur_Array[l.kader[i]], *soll[i], true);
        if (gleich) {
            erg.clear();
            for (int i = 0; i < l.kader_anzahl; ++i) erg.emplace_back(l.kader[i], Spieler_Struktur_Array[l.kader[i]]);
            gefunden = true;
            Msg_Debug("Spieler_Internet_Server_Get_Data_Back: Trainingslager %d (Nummer %d) von Team %d nach %d Ticks", lager,
                      nummer, team, l.ticks);
        }
        for (int i = 0; i < l.kader_anzahl; ++i) Spieler_Struktur_Array[l.kader[i]] = stand[i];
    } while (!gefunden && Trainingslager_Lauf_Tick(l, nullptr, nullptr));
    zurueck();
    // What the camp does not change stays the server's, the line-up as the block has it.
    for (auto& [p, s] : erg) {
        Satz r = Spieler_Struktur_Array[p];
        lager_felder(s, r, true);
        for (const Rueck& b : block)
            if (b.spieler == p) aufstellung(b.neu, r);
        s = r;
    }
    return gefunden;
}

// Plays the club's camp `lager`, the season's number `nummer`, to its own end on the
// server's records, as the camp screen plays one nobody ends early, and takes the fields
// the camp changes as a taken result has them. Returns the ticks it ran.
int lager_zu_ende(int team, int lager, int nummer)
{
    int liste[MAX_SPIELER_PRO_TEAM];
    const int n = std::clamp(Teamspieler_Ins_Array(team, liste, MAX_SPIELER_PRO_TEAM, 0), 0, MAX_SPIELER_PRO_TEAM);
    std::vector<std::pair<int, Satz>> gesichert;
    for (int i = 0; i < n; ++i) gesichert.emplace_back(liste[i], Spieler_Struktur_Array[liste[i]]);
    Trainingslager_Lauf l{};
    l.melden = false;
    Trainingslager_Lauf_Starten(l, team, lager, nummer);
    while (Trainingslager_Lauf_Tick(l, nullptr, nullptr)) {
    }
    Trainingslager_Lauf_Abschluss(l);
    for (const auto& [p, s] : gesichert) {
        const Satz gelaufen = Spieler_Struktur_Array[p];
        Spieler_Struktur_Array[p] = s;
        lager_felder(gelaufen, Spieler_Struktur_Array[p], true);
    }
    return l.ticks;
}

// What the server holds of the club after a camp it took: its money and, per player of
// the squad, what the camp screen's result shows.
void lager_melden(int team)
{
    int liste[MAX_SPIELER_PRO_TEAM];
    const int n = std::clamp(Teamspieler_Ins_Array(team, liste, MAX_SPIELER_PRO_TEAM, 0), 0, MAX_SPIELER_PRO_TEAM);
    Msg_Debug("Spieler_Rueckgabe: Trainingslager von Team %d genommen, Kontingent %d Konto %d", team, Manager_Lager_Kontingent(team),
              Bank_Get_Kontostand(team, 0, -1));
    for (int i = 0; i < n; ++i)
        Msg_Debug("Spieler_Rueckgabe: Team %d Spieler %d Moral %d Erschoepfung %d Halbsterne %d Maximum %d", team, liste[i],
                  Spieler_Wert(SP_MORAL, liste[i], 0, READ), Spieler_Get_Halbe_Erschoepfung(liste[i]),
                  Spieler_Wert(SP_HALBSTERN_STAERKE, liste[i], 0, READ), Spieler_Wert(SP_HALBSTERN_MAX_STAERKE, liste[i], 0, READ));
}

// A payment the turn did not use goes back as it came: the club's training expense of the
// period is made smaller by it.
void zurueckzahlen(int team, int betrag, const char* grund)
{
    Bank_Auszahlung(team, -static_cast<float>(betrag), BANK_KAT_TRAINING, 1, -1);
    Msg_Debug("Spieler_Rueckgabe: %d an Team %d zurueckgezahlt (%s)", betrag, team, grund);
}

// The first camp whose fee a payment is (bit l: camp l).
int erstes_lager(uint32_t lager)
{
    for (int l = 0; l < GLOBAL_MAX_TRAININGSLAGER; ++l)
        if (lager & (1u << l)) return l;
    return -1;
}

struct Eintrag {
    int spieler;
    Satz erg;
    Bedarf bedarf;
};

// One captain in the squad: where the records would leave more, the captain's marks of
// the request stay the server's.
void ein_kapitaen(int team, std::vector<Eintrag>& eintraege)
{
    int anzahl = 0;
    const int32_t* liste = Team_Spielerliste(team, &anzahl);
    int kapitaene = 0;
    for (int i = 0; liste && i < anzahl; ++i) {
        const int p = liste[i];
        if (p < 0 || p >= Spieler_Anzahl) continue;
        const Satz* s = &Spieler_Struktur_Array[p];
        for (const Eintrag& e : eintraege)
            if (e.spieler == p) s = &e.erg;
        kapitaene += (s->status & SP_STATUS_SONDERROLLE) != 0;
    }
    if (kapitaene <= 1) return;
    Msg_Debug("Spieler_Internet_Server_Get_Data_Back: %d Kapitaene in Team %d, die Kapitaene behaelt der Server", kapitaene,
              team);
    for (Eintrag& e : eintraege)
        e.erg.status = (e.erg.status & ~SP_STATUS_SONDERROLLE) | (Spieler_Struktur_Array[e.spieler].status & SP_STATUS_SONDERROLLE);
}

// The line-up as the records would leave the squad: where they change it and it does not
// stand (Aufstellung_Steht), the line-up of the request (slots, cells, marks and roles)
// stays the server's.
void eine_elf(int team, std::vector<Eintrag>& eintraege)
{
    constexpr uint32_t MARKEN = SP_STATUS_STARTELF | SP_STATUS_BANK;
    int anzahl = 0;
    const int32_t* liste = Team_Spielerliste(team, &anzahl);
    std::vector<Aufstellung_Stand> kader;
    bool geaendert = false;
    for (int i = 0; liste && i < anzahl; ++i) {
        const int p = liste[i];
        if (p < 0 || p >= Spieler_Anzahl) continue;
        const Satz& alt = Spieler_Struktur_Array[p];
        const Satz* s = &alt;
        for (const Eintrag& e : eintraege)
            if (e.spieler == p) s = &e.erg;
        kader.push_back({s->status, s->aufstellungsplatz});
        geaendert = geaendert || s->aufstellungsplatz != alt.aufstellungsplatz || ((s->status ^ alt.status) & MARKEN) != 0;
    }
    if (!geaendert || Aufstellung_Steht(kader.data(), static_cast<int>(kader.size()))) return;
    Msg_Debug("Spieler_Internet_Server_Get_Data_Back: Aufstellung von Team %d steht nicht, die Aufstellung behaelt der Server",
              team);
    for (Eintrag& e : eintraege) aufstellung(Spieler_Struktur_Array[e.spieler], e.erg);
}

} // namespace

void Spieler_Rueckgabe_Bezahlt(int team, int betrag)
{
    if (team < 0 || !Team_Ist_Initialisiert() || team >= Team_Globale.anzahl_teams || betrag <= 0) return;
    uint32_t lager = 0;
    for (int l = 0; l < GLOBAL_MAX_TRAININGSLAGER; ++l)
        if (Global_Get_Trainingslager_Kosten_Verein(team, l) == betrag) lager |= 1u << l;
    if (Verein_Zug* z = Sitzung_Netz_Verein_Zug(team)) {
        std::vector<Zahlung>& k = z->kasse;
        if (k.size() >= KASSE_MAX) k.erase(k.begin());
        k.push_back({betrag, lager});
    }
    if (lager != 0) zum_zugende_merken(team, false);
}

void Spieler_Rueckgabe_Vergessen()
{
    for (int team = 0; team < TEAM_MAX_ANZAHL; ++team)
        if (Verein_Zug* z = Sitzung_Netz_Verein_Zug(team)) *z = {};
    zum_zugende_gespielt.clear();
}

void Spieler_Rueckgabe_Zug_Ende(int team)
{
    Verein_Zug* zug = team >= 0 ? Sitzung_Netz_Verein_Zug(team) : nullptr;
    if (!zug) return;
    // A camp paid in the turn whose result never came (the turn ended while it ran) counts:
    // the server plays it to its end, and a result that comes after the turn is too late.
    // Whatever else the turn paid and did not use goes back.
    const std::vector<Zahlung> kasse = std::move(zug->kasse);
    *zug = {};
    for (const Zahlung& z : kasse) {
        if (z.lager != 0 && Manager_Lager_Kontingent(team) >= 1) {
            const int lager = erstes_lager(z.lager);
            const int nummer = Trainingslager_Lauf_Nummer(Manager_Lager_Kontingent(team));
            const int ticks = lager_zu_ende(team, lager, nummer);
            Manager_Lager_Nehmen(team);
            Msg_Debug("Spieler_Rueckgabe: Trainingslager %d (Nummer %d) von Team %d ohne Ergebnis bis zum Zugende, vom Server "
                      "zu Ende gespielt nach %d Ticks",
                      lager, nummer, team, ticks);
            lager_melden(team);
            zum_zugende_merken(team, true);
            continue;
        }
        zurueckzahlen(team, z.betrag, z.lager != 0 ? "Trainingslager ueber das Kontingent der Saison" : "Training ohne Ergebnis im Zug");
    }
}

// The client may send back only its own club's players; a number outside the arrays or a
// player of another club is ignored, so a forged block cannot touch anyone else's records.
void Spieler_Internet_Server_Get_Data_Back(const void* block, int laenge)
{
    if (!block) {
        Msg_Debug("Spieler_Internet_Server_Get_Data_Back: NULL-Pointer!");
        return;
    }
    const bool da = Spieler_Struktur_Array && Spieler_Anzahl > 0;
    if (laenge != SPIELER_RUECK_GROESSE || !da) {
        Msg_Debug("Spieler_Internet_Server_Get_Data_Back: falsche Blocklaenge %d!", laenge);
        return;
    }
    const auto* b = static_cast<const unsigned char*>(block);
    const int team = Internet_Sitzung.aktuelles_team;
    // The club's turn record; without one (no network club) this block's turn paid nothing.
    Verein_Zug ohne_zug;
    Verein_Zug* zug_da = team >= 0 ? Sitzung_Netz_Verein_Zug(team) : nullptr;
    Verein_Zug& zug = zug_da ? *zug_da : ohne_zug;
    const auto verworfen = [team](int p, const char* fehler) {
        Msg_Debug("Spieler_Internet_Server_Get_Data_Back: Datensatz von Spieler %d (Team %d) verworfen! (%s)", p, team, fehler);
    };
    std::vector<Rueck> rueck;
    for (int i = 0; i < SPIELER_RUECK_PLAETZE; ++i) {
        int32_t p;
        std::memcpy(&p, b + 4 * i, 4);
        if (p == -1) continue;
        if (p < 0 || p >= Spieler_Anzahl || team < 0 || Spieler_Get_Team(p) != team) {
            Msg_Debug("Spieler_Internet_Server_Get_Data_Back: Spieler %d gehoert nicht zu Team %d!", p, team);
            continue;
        }
        if (std::any_of(rueck.begin(), rueck.end(), [&](const Rueck& r) { return r.spieler == p; })) continue;
        Rueck r{p, {}};
        std::memcpy(&r.neu, b + 4 * SPIELER_RUECK_PLAETZE + i * sizeof(Satz), sizeof r.neu);
        rueck.push_back(r);
    }
    if (rueck.empty()) return;

    // Each record as the line-up, attribute and training screens make it.
    std::vector<Eintrag> eintraege;
    std::vector<std::pair<int, const char*>> offen;
    for (const Rueck& r : rueck) {
        Eintrag e{r.spieler, {}, {}};
        const Satz& alt = Spieler_Struktur_Array[r.spieler];
        const char* fehler = pruefen(r.spieler, alt, r.neu, e.erg, e.bedarf);
        // A session may have started on the star begun without points, which its start set to 0.
        if (fehler && ist_stern_begonnen(zug, r.spieler) && alt.attribute[ATTRIBUT_STERN] == 0 &&
            r.neu.attribut_trainings != alt.attribut_trainings) {
            Satz begonnen = alt;
            begonnen.attribute[ATTRIBUT_STERN] = 1;
            if (!pruefen(r.spieler, begonnen, r.neu, e.erg, e.bedarf)) fehler = nullptr;
        }
        if (fehler) {
            offen.emplace_back(r.spieler, fehler);
            continue;
        }
        if (std::memcmp(&e.erg, &r.neu, sizeof r.neu) != 0)
            Msg_Debug("Spieler_Internet_Server_Get_Data_Back: Spieler %d: was kein Screen aendert, behaelt der Server", r.spieler);
        eintraege.push_back(e);
    }

    // What they do not make may be a camp's result, taken only as the camp makes it: the
    // newest camp paid is run again on the server's records (one try for one payment) for
    // the season's camp number its quota gives (the client holds the server's count). A
    // camp beyond the season's quota is refused and its fee goes back.
    std::vector<Zahlung>& k = zug.kasse;
    bool lager_genommen = false;
    if (!offen.empty()) {
        const auto zahlung = std::find_if(k.rbegin(), k.rend(), [](const Zahlung& z) { return z.lager != 0; });
        const int kontingent = Manager_Lager_Kontingent(team);
        std::vector<std::pair<int, Satz>> lager_erg;
        const bool gezahlt = zahlung != k.rend();
        const bool bezahlt = gezahlt && kontingent >= 1;
        if (bezahlt) {
            const uint32_t lager = zahlung->lager;
            k.erase(std::next(zahlung).base());
            const int nummer = Trainingslager_Lauf_Nummer(kontingent);
            for (int l = 0; l < GLOBAL_MAX_TRAININGSLAGER && !lager_genommen; ++l)
                if (lager & (1u << l)) lager_genommen = lager_nachlaufen(team, l, nummer, rueck, lager_erg);
            if (!lager_genommen) Msg_Debug("Spieler_Internet_Server_Get_Data_Back: Trainingslager von Team %d nicht nachvollziehbar", team);
        } else if (gezahlt) {
            const int betrag = zahlung->betrag;
            k.erase(std::next(zahlung).base());
            zurueckzahlen(team, betrag, "Trainingslager ueber das Kontingent der Saison");
        }
        if (lager_genommen) {
            for (const auto& [p, s] : lager_erg) {
                eintraege.erase(std::remove_if(eintraege.begin(), eintraege.end(), [p = p](const Eintrag& e) { return e.spieler == p; }),
                                eintraege.end());
                eintraege.push_back({p, s, {}});
            }
            for (const auto& [p, fehler] : offen)
                if (std::none_of(lager_erg.begin(), lager_erg.end(), [p = p](const auto& x) { return x.first == p; }))
                    verworfen(p, fehler);
        } else {
            // Without a camp paid the record's own fault is the reason, or the camp the
            // server played to its end when the turn ended.
            const bool zu_spaet = static_cast<size_t>(team) < zum_zugende_gespielt.size() && zum_zugende_gespielt[static_cast<size_t>(team)];
            for (const auto& [p, fehler] : offen)
                verworfen(p, gezahlt && !bezahlt ? "Trainingslager ueber das Kontingent der Saison"
                             : bezahlt          ? fehler
                             : zu_spaet ? Msg_Format("%s; das Trainingslager hat der Server zum Zugende zu Ende gespielt", fehler)
                                        : Msg_Format("%s, kein Trainingslager bezahlt", fehler));
        }
    }

    // Every session takes its own fee.
    std::vector<Eintrag> genommen;
    for (const Eintrag& e : eintraege) {
        if (e.bedarf.gebuehr > 0 && !gebuehr_nehmen(k, e.bedarf.gebuehr)) {
            verworfen(e.spieler, "Training ohne Buchung");
            continue;
        }
        genommen.push_back(e);
    }
    ein_kapitaen(team, genommen);
    eine_elf(team, genommen);
    for (const Eintrag& e : genommen) {
        const Satz& alt = Spieler_Struktur_Array[e.spieler];
        const bool gestartet = alt.attribute[ATTRIBUT_STERN] == 1 && e.erg.attribute[ATTRIBUT_STERN] == 0 &&
                               alt.attribut_trainings == e.erg.attribut_trainings;
        if (gestartet && !ist_stern_begonnen(zug, e.spieler)) zug.stern_begonnen.push_back(e.spieler);
        else if (!gestartet && (e.erg.attribute[ATTRIBUT_STERN] != 0 || alt.attribut_trainings != e.erg.attribut_trainings))
            std::erase(zug.stern_begonnen, e.spieler);
        Spieler_Struktur_Array[e.spieler] = e.erg;
    }
    if (lager_genommen) {
        Manager_Lager_Nehmen(team);
        Msg_Debug("Spieler_Internet_Server_Get_Data_Back: Trainingslager von Team %d genommen", team);
        lager_melden(team);
    }
}
