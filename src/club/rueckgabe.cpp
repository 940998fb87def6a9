#include "club/rueckgabe.h"

#include "club/attribut.h"
#include "club/global.h"
#include "club/manager.h"
#include "club/sitzung.h"
#include "club/spielerdaten.h"
#include "club/team.h"
#include "club/teamspieler.h"
#include "platform/msg.h"

#include <algorithm>
#include <cstring>
#include <vector>

bool Training_Einheit_Frei(int spieler)
{
    return Spieler_Wert(SP_ATTRIBUT_TRAININGS, spieler, 0, READ) < Global_Parameter.trainings_einheiten_pro_runde;
}

int Training_Startwert(int stand, int attribut)
{
    if (attribut < 0 || attribut >= GLOBAL_MAX_ATTRIBUTE) return 0;
    return stand < 2 || stand >= Attribut_Definition[attribut].noetige_punkte ? 0 : stand;
}

int Trainingslager_Neue_Moral(int moral, int gewinn)
{
    int min = 0, max = 0;
    Spieler_Wert_Min_Max(SP_MORAL, &min, &max);
    moral = std::clamp(moral, min, max);
    return std::clamp(std::max(moral, std::min(moral + gewinn, LAGER_MORAL_MAX)), min, max);
}

namespace {

// ---- what the club paid this turn ------------------------------------------------------

// A payment in the training category: a session's fee, or a camp's when it is the fee
// of one of the camps for the club at the moment it was paid.
struct Zahlung {
    int betrag;
    bool lager;
};
// More than a turn's sessions and camps: the oldest payments go first.
constexpr size_t KASSE_MAX = 64;
std::vector<std::vector<Zahlung>> kassen;

std::vector<Zahlung>& kasse(int team)
{
    if (kassen.size() <= static_cast<size_t>(team)) kassen.resize(static_cast<size_t>(team) + 1);
    return kassen[static_cast<size_t>(team)];
}

// Takes a session's fee: a payment of the amount, one that is also a camp's fee only when
// there is no other.
bool gebuehr_nehmen(std::vector<Zahlung>& k, int betrag)
{
    for (const bool lager : {false, true}) {
        auto it = std::find_if(k.begin(), k.end(), [&](const Zahlung& z) { return z.betrag == betrag && z.lager == lager; });
        if (it != k.end()) {
            k.erase(it);
            return true;
        }
    }
    return false;
}

Manager_Struktur* manager_von(int team)
{
    return static_cast<Manager_Struktur*>(Team_Zeiger(TEAM_MANAGER, team, nullptr, READ));
}

int lager_kontingent(int team)
{
    Manager_Struktur* m = manager_von(team);
    return m ? Manager_Wert(MANAGER_FORMATION, m, 0, READ) : 0;
}

// ---- one returned record ----------------------------------------------------------------

using Satz = Spieler_Struktur;

// What a record asks of the club's payments.
struct Bedarf {
    int gebuehr = -1; // a session's fee (-1: no session)
    bool lager = false; // a camp's result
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

// A strength written in half stars: whole thousands within the twelve half stars.
bool ganze_halbsterne(int16_t staerke) { return staerke % 1000 == 0 && im_bereich(SP_HALBSTERN_STAERKE, staerke / 1000); }

// An injury a session's setback or a camp gives: one of the training's kind on a player
// who was fit, for the weeks its table row can draw.
const char* trainingsverletzung(const Satz& alt, const Satz& neu)
{
    constexpr uint8_t TRAININGSVERLETZUNG = 2;
    if (alt.verletzt_wochen != 0 || (alt.status & SP_STATUS_VERLETZT)) return "Verletzung eines Verletzten";
    if (neu.verletzung >= VERLETZUNG_ANZAHL) return "Verletzung";
    const Verletzung_Struct& v = Verletzung[neu.verletzung];
    // The weeks are drawn from the row, plus the week it began.
    const int hoechstens = 1 + std::max(v.min_tage / 7 + 1, v.max_tage / 7);
    if (!(v.kategorie & TRAININGSVERLETZUNG) || neu.verletzt_wochen < 1 || neu.verletzt_wochen > hoechstens)
        return "Verletzung, die kein Training gibt";
    return nullptr;
}

// The record the server takes from a client's record `neu` of its player p (the server's
// own is `alt`): nullptr and the result in `erg`, or what no screen of this turn makes.
const char* pruefen(int p, const Satz& alt, const Satz& neu, Satz& erg, Bedarf& bedarf)
{
    erg = alt;
    bedarf = Bedarf{};

    // The line-up screens: slot, grid cell, the starter and bench marks and the roles (one
    // captain is the squad's matter). The man-marking is the assistant's, which on a
    // client marks the opponent's players only: an own player's mark stays the server's.
    if (!im_bereich(SP_AUFSTELLUNGSPLATZ, neu.aufstellungsplatz) || !im_bereich(SP_RASTER_SPALTE, neu.raster_x) ||
        !im_bereich(SP_RASTER_ZEILE, neu.raster_y))
        return "Aufstellung ausserhalb des Rasters";
    erg.aufstellungsplatz = neu.aufstellungsplatz;
    erg.raster_x = neu.raster_x;
    erg.raster_y = neu.raster_y;
    constexpr uint32_t AUFSTELLUNG = SP_STATUS_STARTELF | SP_STATUS_BANK | SP_STATUS_ROLLEN;
    erg.status = (alt.status & ~AUFSTELLUNG) | (neu.status & AUFSTELLUNG);

    // Attribute states the screens change without a session: a learning attribute given up
    // (or one begun without points cleared), the finished star started again, a held one
    // switched on or off (the attribute pop-up and a learned one's place).
    bool offen[SPIELER_ATTRIBUT_ANZAHL] = {};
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
    // The money spent goes to 0 when the manager chooses what to learn while nothing is
    // being learned (any longer).
    const bool nichts_gelernt = mit_satz(p, erg, [&] { return Attribute_Get_Lernattribut(p); }) == -1;
    if (neu.trainingsgeld == 0 && nichts_gelernt) erg.trainingsgeld = 0;

    // A session: one of the round, paid, on the attribute being learned or on one the
    // player may take up; its points stay below the threshold or learn the attribute.
    const int einheiten = neu.attribut_trainings - alt.attribut_trainings;
    if (einheiten < 0 || einheiten > 1) return "Zahl der Trainings";
    const bool einheit = einheiten == 1;
    int stern_gewinn = 0;
    if (einheit) {
        if (!Training_Einheit_Frei(p)) return "Training ueber die Runde hinaus";
        if (alt.status & SP_STATUS_VERLETZT) return "Training eines Verletzten";
        const int lern = mit_satz(p, erg, [&] { return Attribute_Get_Lernattribut(p); });
        int a = lern;
        if (a == -1)
            for (int x = 0; x < SPIELER_ATTRIBUT_ANZAHL; ++x) {
                if (!offen[x] || negativ(x)) continue;
                if (a != -1) return "Training zweier Attribute";
                a = x;
            }
        // The star learned from nothing in one session leaves its state at 0: its half star shows it.
        if (a == -1 && neu.attribute[ATTRIBUT_STERN] == 0 && stern_trainierbar &&
            halbsterne(neu.staerke) > halbsterne(alt.staerke))
            a = ATTRIBUT_STERN;
        if (a == -1) return "Training ohne Attribut";
        if (lern == -1 && !mit_satz(p, erg, [&] { return Attribute_Ist_Trainierbar(p, a); }))
            return "Training eines Attributs, das der Spieler nicht lernen kann";
        // The fee as the session's start booked it, on the records it started from.
        bedarf.gebuehr = Global_Get_Attribut_Trainingskosten(a, p);
        const int t = schwelle(a), start = Training_Startwert(erg.attribute[a], a), n = neu.attribute[a];
        bool gelernt = false;
        if (n >= std::max(start, 1) && n < t) {
            // points below the threshold (or none, and it is begun)
        } else if (a == ATTRIBUT_STERN && n == 0) {
            stern_gewinn = halbsterne(alt.staerke) < SPIELER_HALBSTERNE_MAX ? 1 : 0;
        } else if (a != ATTRIBUT_STERN && (n == t || n == t + 1)) {
            gelernt = true;
        } else {
            return "Fortschritt, den keine Trainingseinheit gibt";
        }
        erg.attribute[a] = neu.attribute[a];
        offen[a] = false;
        // A learned attribute cures the negative ones it protects against.
        if (gelernt)
            for (int s : Attribut_Definition[a].schutz_gegen_neg)
                if (s >= 0 && s < SPIELER_ATTRIBUT_ANZAHL && negativ(s) && offen[s] && neu.attribute[s] == -1 &&
                    Attribut_Stand_Gehalten(alt.attribute[s], s)) {
                    erg.attribute[s] = -1;
                    offen[s] = false;
                }
        const int gebuehr = std::max(0, bedarf.gebuehr);
        if (neu.trainingsgeld != erg.trainingsgeld + gebuehr && !(nichts_gelernt && neu.trainingsgeld == gebuehr))
            return "Trainingsgeld, das keine Trainingseinheit gibt";
        erg.trainingsgeld = neu.trainingsgeld;
        erg.attribut_trainings = neu.attribut_trainings;
    } else if (neu.trainingsgeld != erg.trainingsgeld) {
        return "Trainingsgeld ohne Training";
    }
    // A camp takes negative attributes away.
    for (int a = 0; a < SPIELER_ATTRIBUT_ANZAHL; ++a) {
        if (!offen[a]) continue;
        if (!negativ(a) || !Attribut_Stand_Gehalten(alt.attribute[a], a) || neu.attribute[a] != 0)
            return "Attribut, das kein Screen so aendert";
        erg.attribute[a] = 0;
        bedarf.lager = true;
    }
    if (aktive(erg) > std::max(ATTRIBUT_MAX_AKTIV, aktive(alt))) return "mehr als drei aktive Attribute";

    // Strength, its maximum, morale, exhaustion and an injury: a session's setback takes
    // one of them down a step (the star learned gives a half star), a camp raises them
    // within the player's maximum and gives injuries of its own.
    int rueckschlaege = 0;
    if (neu.max_staerke != alt.max_staerke) {
        if (!ganze_halbsterne(neu.max_staerke) || neu.max_staerke < alt.max_staerke) return "Maximum";
        bedarf.lager = true;
        erg.max_staerke = neu.max_staerke;
    }
    int h_neu = halbsterne(alt.staerke);
    if (neu.staerke != alt.staerke) {
        if (!ganze_halbsterne(neu.staerke)) return "Staerke zwischen halben Sternen";
        h_neu = halbsterne(neu.staerke);
    }
    const int d = h_neu - halbsterne(alt.staerke) - stern_gewinn;
    if (d < 0) {
        if (!einheit || -d > TRAINING_HALBSTERNE_ABZUG_MAX) return "Staerke gesunken";
        ++rueckschlaege;
    } else if (d > 0) {
        if (h_neu > halbsterne(erg.max_staerke)) return "Staerke ueber dem Maximum";
        bedarf.lager = true;
    }
    erg.staerke = neu.staerke;
    if (neu.moral < alt.moral) {
        if (!einheit || alt.moral - neu.moral > TRAINING_MORAL_ABZUG_MAX || !im_bereich(SP_MORAL, neu.moral))
            return "Moral gesunken";
        ++rueckschlaege;
    } else if (neu.moral > alt.moral) {
        if (neu.moral > Trainingslager_Neue_Moral(alt.moral, LAGER_MORAL_GEWINN_MAX)) return "Moral gestiegen";
        bedarf.lager = true;
    }
    erg.moral = neu.moral;
    if (neu.einsatzserie > alt.einsatzserie) {
        if (!einheit || neu.einsatzserie > TRAINING_ERSCHOEPFUNG_MAX) return "Erschoepfung gestiegen";
        ++rueckschlaege;
    } else if (neu.einsatzserie < alt.einsatzserie) {
        if (neu.einsatzserie < 0) return "Erschoepfung";
        bedarf.lager = true;
    }
    erg.einsatzserie = neu.einsatzserie;
    if (neu.verletzung != alt.verletzung || neu.verletzt_wochen != alt.verletzt_wochen) {
        if (const char* fehler = trainingsverletzung(alt, neu)) return fehler;
        if (einheit && rueckschlaege == 0) ++rueckschlaege;
        else bedarf.lager = true;
        erg.verletzung = neu.verletzung;
        erg.verletzt_wochen = neu.verletzt_wochen;
        erg.status = (erg.status & ~SP_STATUS_VERLETZT) | (neu.status & SP_STATUS_VERLETZT);
    }
    if (rueckschlaege > 1) return "mehr als ein Rueckschlag";
    // The camp leaves a player injured at its start as he was.
    if (bedarf.lager && (alt.status & SP_STATUS_VERLETZT)) return "Trainingslager eines Verletzten";
    return nullptr;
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

} // namespace

void Spieler_Rueckgabe_Bezahlt(int team, int betrag)
{
    if (team < 0 || !Team_Ist_Initialisiert() || team >= Team_Globale.anzahl_teams || betrag <= 0) return;
    bool lager = false;
    for (int l = 0; l < GLOBAL_MAX_TRAININGSLAGER && !lager; ++l)
        lager = Global_Get_Trainingslager_Kosten_Verein(team, l) == betrag;
    std::vector<Zahlung>& k = kasse(team);
    if (k.size() >= KASSE_MAX) k.erase(k.begin());
    k.push_back({betrag, lager});
}

void Spieler_Rueckgabe_Vergessen() { kassen.clear(); }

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
    std::vector<Eintrag> eintraege;
    for (int i = 0; i < SPIELER_RUECK_PLAETZE; ++i) {
        int32_t p;
        std::memcpy(&p, b + 4 * i, 4);
        if (p == -1) continue;
        if (p < 0 || p >= Spieler_Anzahl || team < 0 || Spieler_Get_Team(p) != team) {
            Msg_Debug("Spieler_Internet_Server_Get_Data_Back: Spieler %d gehoert nicht zu Team %d!", p, team);
            continue;
        }
        if (std::any_of(eintraege.begin(), eintraege.end(), [&](const Eintrag& e) { return e.spieler == p; })) continue;
        Satz neu;
        std::memcpy(&neu, b + 4 * SPIELER_RUECK_PLAETZE + i * sizeof(Satz), sizeof neu);
        Eintrag e{p, {}, {}};
        if (const char* fehler = pruefen(p, Spieler_Struktur_Array[p], neu, e.erg, e.bedarf)) {
            Msg_Debug("Spieler_Internet_Server_Get_Data_Back: Datensatz von Spieler %d (Team %d) verworfen! (%s)", p, team,
                      fehler);
            continue;
        }
        if (std::memcmp(&e.erg, &neu, sizeof neu) != 0)
            Msg_Debug("Spieler_Internet_Server_Get_Data_Back: Spieler %d: was kein Screen aendert, behaelt der Server", p);
        eintraege.push_back(e);
    }
    // One camp serves the whole block (its result comes back at once) and uses one of the
    // season's camps; every session takes its own fee.
    if (eintraege.empty()) return;
    std::vector<Zahlung> k = kasse(team);
    const auto braucht_lager = [](const Eintrag& e) { return e.bedarf.lager; };
    auto lager_zahlung = std::find_if(k.begin(), k.end(), [](const Zahlung& z) { return z.lager; });
    const bool lager = std::any_of(eintraege.begin(), eintraege.end(), braucht_lager) && lager_kontingent(team) >= 1 &&
                       lager_zahlung != k.end();
    Zahlung lager_beiseite{};
    if (lager) {
        lager_beiseite = *lager_zahlung;
        k.erase(lager_zahlung);
    }
    std::vector<Eintrag> genommen;
    for (const Eintrag& e : eintraege) {
        const char* fehler = nullptr;
        if (e.bedarf.lager && !lager) fehler = "Trainingslager ohne Buchung";
        else if (e.bedarf.gebuehr > 0 && !gebuehr_nehmen(k, e.bedarf.gebuehr)) fehler = "Training ohne Buchung";
        if (fehler) {
            Msg_Debug("Spieler_Internet_Server_Get_Data_Back: Datensatz von Spieler %d (Team %d) verworfen! (%s)", e.spieler,
                      team, fehler);
            continue;
        }
        genommen.push_back(e);
    }
    ein_kapitaen(team, genommen);
    for (const Eintrag& e : genommen) Spieler_Struktur_Array[e.spieler] = e.erg;
    // A camp no record taken came from stays paid for.
    const bool lager_genommen = lager && std::any_of(genommen.begin(), genommen.end(), braucht_lager);
    if (lager && !lager_genommen) k.push_back(lager_beiseite);
    kasse(team) = k;
    if (lager_genommen) {
        Manager_Set_Formation(team, lager_kontingent(team) - 1);
        Msg_Debug("Spieler_Internet_Server_Get_Data_Back: Trainingslager von Team %d genommen", team);
    }
}
