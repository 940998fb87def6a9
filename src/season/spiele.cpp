/*
 * Keeps the season's matches: schedules live as list elements, each a head followed by fixed-size
 * match records, next to a growing event array and five sorted statistics tables, all inside the
 * global Spiele. Spiele_Init must run before the other calls, and Spiele_Free gives everything
 * back. Callers take a numbered handle on a record with Spiele_Lock, read or change the match
 * through it, then release it. Results come from the record itself, or from a forecast while the
 * match is unplayed. Saving writes the whole store in a fixed order, and loading checks a complete
 * copy before it replaces the running one.
 */
#include "season/spiele.h"
#include "season/spiele_test.h"

#include "club/team.h"
#include "club/teamwertung.h"
#include "menu/texte.h"
#include "platform/netzmodus.h"
#include "os/os_text.h"
#include "platform/io.h"
#include "platform/sortmisch.h"
#include "season/spieleintern.h"
#include "season/wettbewerb.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

// The state shared by all functions here. Records are reached by pointers into the schedule
// elements, so whatever replaces or deletes a schedule must also clear the locks pointing into it.
Spiele_Zustand Spiele;

// Null until Spiele_Init has run texte_aufloesen, so these names must not be printed earlier.
const char* Spiele_Serien_Namen[7] = {};
const char* Spiele_Serien_Teile[2] = {};

namespace {

// The suffix texts of the result state bits 1, 2, 4, 8 and 16.
const char* zusatz_texte[5] = {};

constexpr const char* SERIEN_REFERENZEN[7] = {"*129", "*130", "*131", "*132", "*133", "*134", "*135"};
constexpr const char* TEIL_REFERENZEN[2] = {"*136", "*137"};
// The order is binding: entry i is the suffix for status bit 1 << i, which is how
// Spiele_Ergebnis_Zusatz_Text picks it.
constexpr const char* ZUSATZ_REFERENZEN[5] = {"*157", "*158", "*159", "*160", "*161"};

// Each target first receives its reference, such as "*129", and is then resolved in place against
// one section of Screen_Texte. The section is read when Spiele_Init runs, so the screen texts have
// to be there by then.
void texte_aufloesen()
{
    const char* const* abschnitt = Screen_Texte[TEXT_REST_QUILLE];
    auto aufloesen = [&](const char** ziel, const char* const* quelle, int n) {
        for (int i = 0; i < n; ++i) {
            ziel[i] = quelle[i];
            Gfx_Text_Referenz_Aufloesen(&ziel[i], abschnitt);
        }
    };
    aufloesen(zusatz_texte, ZUSATZ_REFERENZEN, 5);
    aufloesen(Spiele_Serien_Namen, SERIEN_REFERENZEN, 7);
    aufloesen(Spiele_Serien_Teile, TEIL_REFERENZEN, 2);
}

const char* owner() { return "Spiele_Init"; }

// Stores the start size and messages a table needs before anlegen() may be called. zu_klein is a
// format with one %d; the other texts take no arguments.
template <typename T>
void beschreiben(Spiele_Feld<T>& f, int32_t start, const char* name, const char* zu_klein, const char* kein_speicher,
                 const char* anlegen_fehler)
{
    f.start = start;
    f.name = name;
    f.zu_klein = zu_klein;
    f.kein_speicher = kein_speicher;
    f.anlegen_fehler = anlegen_fehler;
}

// Literals with umlauts carry _cp, those without are passed plain; new messages should keep to
// that.
void felder_beschreiben()
{
    beschreiben(Spiele.zaehler, SPIELE_ZAEHLER_START, "Wettbewerb_Ereignis",
                "Erweitertes Ereignis-Array von %d ist zu klein!\n",
                "Speicher für Ereigniserweiterung nicht vorhanden\n"_cp,
                "Kein Speicher für erweiterte Spielereignisse!\n"_cp);
    beschreiben(Spiele.ewige, SPIELE_EWIGE_START, "Ewige_Tabelle", "Ewige_Tabelle-Array von %d ist zu klein!\n",
                "Speicher für Ewige_Tabelle nicht vorhanden\n"_cp, "Kein Speicher für Ewige Tabelle!\n"_cp);
    beschreiben(Spiele.serien, SPIELE_SERIEN_START, "Serien", "Serien-Array von %d ist zu klein!\n",
                "Speicher für Serien nicht vorhanden\n"_cp, "Kein Speicher für Serien!\n"_cp);
    beschreiben(Spiele.gegen, SPIELE_GEGEN_START, "Spiele_Gegen", "Spiele_Gegen-Array von %d ist zu klein!\n",
                "Speicher für Spiele_Gegen nicht vorhanden\n"_cp, "Kein Speicher für Spiele-gegen-Statistik!\n"_cp);
    beschreiben(Spiele.sieger, SPIELE_SIEGER_START, "Wettbewerb_Sieger",
                "Wettbewerb_Sieger-Array von %d ist zu klein!\n",
                "Speicher für Wettbewerb_Sieger nicht vorhanden\n"_cp,
                "Kein Speicher für Wettbewerb-Sieger-Statistik!\n"_cp);
}

// The tables have different entry types, so callers pass a generic lambda that is instantiated
// once per type. A new table has to be added here as well as in the description, saving and
// loading.
template <typename F> void alle_felder(F&& f)
{
    f(Spiele.zaehler);
    f(Spiele.ewige);
    f(Spiele.serien);
    f(Spiele.gegen);
    f(Spiele.sieger);
}

// Called after schedules are replaced, deleted, emptied or loaded, and after handles are released,
// so that no old position outlives such a change.
void cursor_loeschen()
{
    Spiele.cursor = -1;
    Spiele.cursor_rest = 0;
}

// The pairs of each round of a schedule and the number of its records; -1 when the
// schedule would be too large.
int64_t spiele_gesamt(bool liga, int teams, int runden, int durchgaenge, int paare)
{
    // Example for a cup with 8 pairs, 4 rounds and 2 legs: 16 + 8 + 4 + 2 = 30 records. A league
    // keeps its pairs, so 9 pairs, 17 rounds and 2 legs give 306. The 64-bit sum is tested after
    // each round and therefore cannot overflow first.
    int64_t gesamt = 0;
    int p = paare;
    for (int r = 0; r < runden; ++r) {
        gesamt += static_cast<int64_t>(p) * durchgaenge;
        if (gesamt > SPIELE_MAX_SPIELE_PRO_PLAN) return -1;
        if (!liga) p /= 2;
    }
    (void)teams;
    return gesamt;
}

// Where a handle's record lies: the schedule's position in the list and the record's index.
bool lock_position(const Spiele_Datensatz* p, int* ordnung, int* index)
{
    // Walks the list in its stored order. Spiele_Laden counts the loaded elements the same way,
    // which is what makes the saved position meaningful.
    int o = 0;
    for (Liste_Element* e = Spiele.plaene.next; e; e = e->next, ++o) {
        const Spiele_Datensatz* s = Spiele_Saetze(e);
        const int n = Spiele_Kopf(e)->anzahl;
        if (p >= s && p < s + n) {
            *ordnung = o;
            *index = static_cast<int>(p - s);
            return true;
        }
    }
    return false;
}

} // namespace

// ---------------------------------------------------------------- shared helpers

bool Spiele_Bereit()
{
    if (Spiele.init) return true;
    Msg_Debug("Spiele Objekt nicht initialisiert.\n");
    return false;
}

// Handles run from 1 to SPIELE_LOCKS and stand for slot handle - 1, so the 0 returned by a failed
// lock is refused here. The result points into the schedule itself and is good only until that
// schedule is replaced or deleted.
Spiele_Datensatz* Spiele_Datensatz_Von(int handle)
{
    if (handle < 1 || handle > SPIELE_LOCKS || !Spiele.lock[handle - 1]) {
        Msg_Debug("Versuchter Zugriff auf nicht gelocken Datensatz.\n");
        return nullptr;
    }
    return Spiele.lock[handle - 1];
}

// A negative id means there is no schedule and gives null without a search, as does an id that is
// not in the list.
Liste_Element* Spiele_Spielplan_Element(int spielplan)
{
    if (spielplan < 0) return nullptr;
    return Liste_Find_Key(&Spiele.plaene, spielplan);
}

// Empties the slots whose record lies in the half-open range from von to von + n. It compares
// addresses, so it has to run while the old records still exist.
void Spiele_Locks_Freigeben(const Spiele_Datensatz* von, int n)
{
    for (auto& l : Spiele.lock)
        if (l && l >= von && l < von + n) l = nullptr;
}

// Logs the operation only on a client; a true result tells the caller that it runs on one.
bool Spiele_Ist_Client(const char* operation)
{
    if (!Netzwerk_Ist_Client()) return false;
    Msg_Debug("Cl: Spiele %s", operation);
    return true;
}

// Maps a competition to its root; negative numbers are answered with -1 and never reach the
// lookup.
int Spiele_Familie(int wettbewerb) { return wettbewerb < 0 ? -1 : Wettbewerb_Get_Wurzel(wettbewerb); }

// ---------------------------------------------------------------- lifecycle

void Spiele_Init()
{
    // A second initialisation first releases the old store, otherwise its arrays and schedules
    // would leak.
    if (Spiele.init) Spiele_Free();
    felder_beschreiben();
    texte_aufloesen();
    Spiele.ereignisse = W32_Memory_H_New<Spiel_Ereignis>(SPIELE_EREIGNIS_START, owner());
    if (!Spiele.ereignisse) {
        Util_End_Program("Kein Speicher für Spielereignisse!\n"_cp);
        return;
    }
    const char* fehler = nullptr;
    // After the first failure the remaining tables are not tried, so the message shown belongs to
    // the table that failed.
    alle_felder([&](auto& f) {
        if (!fehler && !f.anlegen()) fehler = f.anlegen_fehler;
    });
    if (fehler) {
        // Nothing half built may stay behind: init is still false here, so a later Spiele_Free
        // would return at once and release nothing.
        alle_felder([](auto& f) { f.freigeben(); });
        W32_Memory_H_Free(Spiele.ereignisse);
        Spiele.ereignisse = nullptr;
        Util_End_Program(fehler);
        return;
    }
    Spiele.ereignis_kapazitaet = SPIELE_EREIGNIS_START;
    // Counting starts at 1 because index 0 in erstes_ereignis means that a match has no events;
    // entry 0 is never a match's first event.
    Spiele.ereignis_benutzt = 1;
    Spiele_Ereignisse_Geschrieben(0);
    Spiele.naechste_id = 0;
    Liste_Init(&Spiele.plaene);
    for (auto& l : Spiele.lock) l = nullptr;
    cursor_loeschen();
    Spiele.init = true;
}

void Spiele_Free()
{
    if (!Spiele.init) return;
    // The schedules go together with the slots that point into them, which are cleared below
    // before init is dropped.
    Liste_Delete_All(&Spiele.plaene);
    Spiele.plaene = Liste_Element{};
    alle_felder([](auto& f) { f.freigeben(); });
    if (Spiele.ereignisse) W32_Memory_H_Free(Spiele.ereignisse);
    Spiele.ereignisse = nullptr;
    Spiele.ereignis_kapazitaet = Spiele.ereignis_benutzt = 0;
    Spiele_Ereignisse_Geschrieben(0);
    cursor_loeschen();
    for (auto& l : Spiele.lock) l = nullptr;
    Spiele.init = false;
}

int Spiele_Ist_Init() { return Spiele.init ? 1 : 0; }

// ---------------------------------------------------------------- schedules

int Spiele_Spielplan_Anlegen(int8_t liga, int teams, int runden, int durchgaenge, int wettbewerb, int paare)
{
    if (!Spiele_Bereit()) return -1;
    // With -1 the pairs follow from the teams, rounded up: 18 teams give 9 pairs, and 17 teams
    // also give 9.
    if (paare == -1) paare = (teams + 1) / 2;
    // The upper limits are those of the record fields: round and index are stored in 16 bits, the
    // leg in 8. Larger values would be cut off by the casts below.
    if (teams < 0 || runden < 0 || durchgaenge < 0 || paare < 0 || runden > INT16_MAX || durchgaenge > UINT8_MAX ||
        paare > INT16_MAX) {
        Msg_Debug("Spiele-Verwaltung: Spielplan mit %d Teams, %d Spieltagen, %d Durchgängen abgelehnt\n"_cp, teams,
                  runden, durchgaenge);
        return -1;
    }
    const int64_t gesamt = spiele_gesamt(liga != 0, teams, runden, durchgaenge, paare);
    // The id test keeps naechste_id++ from overflowing. Ids are not handed out again after a
    // deletion, so a stale id finds nothing rather than another schedule.
    if (gesamt < 0 || Liste_Count(&Spiele.plaene) >= SPIELE_MAX_SPIELPLAENE || Spiele.naechste_id == INT32_MAX) {
        Msg_Debug("Spiele-Verwaltung: kein Platz für den Spielplan von Wettbewerb %d\n"_cp, wettbewerb);
        return -1;
    }
    const int n = static_cast<int>(gesamt);
    Liste_Element* e = Liste_Insert(&Spiele.plaene, nullptr, nullptr, SPIELE_SCHEDULE_KOPF + 32 * n,
                                    Spiele.naechste_id);
    if (!e) return -1;
    Msg_Debug("Spiele-Verwaltung: Gesamte Spiele:%d Wettbew.:%d Teams:%d Spieltage:%d ligamode:%d\n", n, wettbewerb,
              teams, runden, liga);
    Spiele_Datensatz* s = Spiele_Saetze(e);
    int index = 0, durchgang = 0, runde = 0, p = paare;
    // The index runs fastest, then the leg, then the round. In a cup with 4 pairs and 2 legs,
    // records 0 to 3 are leg 0 of round 0, records 4 to 7 are leg 1, and record 8 opens round 1,
    // which has 2 pairs.
    for (int i = 0; i < n; ++i) {
        Spiele_Datensatz& d = s[i];
        d.status = 0;
        // -1 home goals is the mark of an unplayed match, tested throughout the result functions;
        // 0 would already mean a running or finished one.
        d.heimtore = -1;
        d.heim = -1;
        d.niederschlag = 255;
        d.minute = 0;
        d.wettbewerb = static_cast<uint8_t>(wettbewerb);
        d.spieltag = static_cast<int16_t>(runde);
        d.durchgang = static_cast<uint8_t>(durchgang);
        d.index = static_cast<int16_t>(index);
        if (++index >= p) {
            index = 0;
            if (++durchgang >= durchgaenge) {
                durchgang = 0;
                ++runde;
                // Halving must match spiele_gesamt. Once p reaches 0 the count there adds nothing
                // more, so this loop has ended before an empty round could be filled.
                if (!liga) p /= 2;
            }
        }
    }
    *Spiele_Kopf(e) = Spiele_Spielplan{liga, teams, runden, durchgaenge, n};
    // The id is used up only on success; the failures above leave naechste_id as it was.
    return Spiele.naechste_id++;
}

int Spiele_Spiel_Einfuegen(int8_t liga, int wettbewerb, int runde, int neue_runde, int heim, int gast, int* runde_aus,
                           int* durchgang_aus, int* index_aus)
{
    if (!Spiele_Bereit()) return -1;
    int id = Wettbewerb_Get_Spielplan_Id(wettbewerb);
    Liste_Element* alt = Spiele_Spielplan_Element(id);
    // A competition without a schedule gets an empty one with a single leg, to which the match is
    // then added. Its id reaches the caller only as the return value.
    if (!alt) {
        if (Liste_Count(&Spiele.plaene) >= SPIELE_MAX_SPIELPLAENE || Spiele.naechste_id == INT32_MAX) {
            Msg_Debug("Spiele-Verwaltung: kein Platz für den Spielplan von Wettbewerb %d\n"_cp, wettbewerb);
            return -1;
        }
        const Spiele_Spielplan kopf{liga, 0, 0, 1, 0};
        id = Spiele.naechste_id;
        alt = Liste_Insert(&Spiele.plaene, nullptr, &kopf, sizeof kopf, id);
        if (!alt) return -1;
        ++Spiele.naechste_id;
    }
    // A copy of the head is changed, so the old schedule stays as it is until the new one has been
    // inserted.
    Spiele_Spielplan kopf = *Spiele_Kopf(alt);
    const int n = kopf.anzahl;
    if (n + 1 > SPIELE_MAX_SPIELE_PRO_PLAN || runde < 0 || runde >= INT16_MAX) {
        Msg_Debug("Spiele-Verwaltung: Spiel in Runde %d von Wettbewerb %d abgelehnt\n", runde, wettbewerb);
        return -1;
    }
    const Spiele_Datensatz* s = Spiele_Saetze(alt);
    // Finds the opening match of the round (leg 0, index 0); -1 means that the round does not
    // exist yet.
    int erste = -1;
    for (int i = 0; i < n && erste < 0; ++i)
        if (s[i].spieltag == runde && s[i].durchgang == 0 && s[i].index == 0) erste = i;
    int stelle = n, index = 0;
    bool verschieben = false;
    // Three cases follow. An unknown round is appended at the end, an existing one is extended
    // behind its last adjacent record, and with neue_runde the match opens a round of its own in
    // front of the existing one.
    if (erste < 0) {
        ++kopf.runden;
    } else if (!neue_runde) {
        stelle = erste;
        while (stelle < n && s[stelle].spieltag == runde) ++stelle;
        // If the round starts at record 2 and the next one at record 4, the new match goes to
        // position 4 with index 2.
        index = stelle - erste;
    } else {
        ++kopf.runden;
        stelle = erste;
        verschieben = true;
    }
    // The block starts zeroed, so fields of the new record that are not set below, such as the
    // guest goals and the first event, are 0.
    std::vector<uint8_t> neu(SPIELE_SCHEDULE_KOPF + 32 * static_cast<size_t>(n + 1), 0);
    kopf.anzahl = n + 1;
    std::memcpy(neu.data(), &kopf, sizeof kopf);
    auto* ziel = reinterpret_cast<Spiele_Datensatz*>(neu.data() + SPIELE_SCHEDULE_KOPF);
    // The old records are copied around a gap of one at stelle; with n = 6 and stelle = 4, records
    // 0 to 3 keep their places and 4 and 5 become 5 and 6.
    std::memcpy(ziel, s, sizeof(Spiele_Datensatz) * static_cast<size_t>(stelle));
    std::memcpy(ziel + stelle + 1, s + stelle, sizeof(Spiele_Datensatz) * static_cast<size_t>(n - stelle));
    // The round that was at this number and the records behind it move up by one. Inserting a new
    // round 1 turns the former rounds 1 and 2 into 2 and 3.
    if (verschieben)
        for (int i = stelle + 1; i <= n; ++i) ++ziel[i].spieltag;
    Spiele_Datensatz& d = ziel[stelle];
    d.heim = static_cast<int16_t>(heim);
    d.gast = static_cast<int16_t>(gast);
    d.wettbewerb = static_cast<uint8_t>(wettbewerb);
    d.spieltag = static_cast<int16_t>(runde);
    d.durchgang = 0;
    d.index = static_cast<int16_t>(index);
    d.heimtore = -1;
    d.niederschlag = 255;
    d.status = 0;
    d.minute = 0;

    // The new element goes in before the old one is removed, so a failure leaves the old schedule
    // in place. For a moment both carry the same key, which is why the old one is deleted by
    // pointer and not by id.
    Liste_Element* e = Liste_Insert(&Spiele.plaene, nullptr, neu.data(), static_cast<int>(neu.size()), id);
    if (!e) return -1;
    // Handles into the old schedule would point at freed memory.
    Spiele_Locks_Freigeben(Spiele_Saetze(alt), n);
    Liste_Delete_Element(&Spiele.plaene, alt);
    cursor_loeschen();
    if (runde_aus) *runde_aus = runde;
    if (durchgang_aus) *durchgang_aus = 0;
    if (index_aus) *index_aus = index;
    return id;
}

void Spiele_Wettbewerb_Loeschen(int spielplan)
{
    if (!Spiele_Bereit()) return;
    Liste_Element* e = Spiele_Spielplan_Element(spielplan);
    if (!e) {
        Msg_Debug("%s", "Wettbewerb löschen: Wettbewerb existiert nicht!\n"_cp);
        return;
    }
    // Takes the id of a schedule, not a competition number. All handles are dropped afterwards,
    // including those into other schedules, so callers must lock their matches again.
    Liste_Delete_Element(&Spiele.plaene, e);
    cursor_loeschen();
    for (auto& l : Spiele.lock) l = nullptr;
}

int Spiele_Anzahl_Spiele(int spielplan)
{
    if (!Spiele_Bereit()) return 0;
    Liste_Element* e = Spiele_Spielplan_Element(spielplan);
    return e ? Spiele_Kopf(e)->anzahl : 0;
}

const Spiele_Spielplan* Spiele_Get_Spielplan(int spielplan)
{
    if (!Spiele_Bereit()) return nullptr;
    Liste_Element* e = Spiele_Spielplan_Element(spielplan);
    return e ? Spiele_Kopf(e) : nullptr;
}

void Spiele_Team_Tausch(int spielplan, int team_a, int team_b)
{
    if (!Spiele_Bereit()) return;
    Liste_Element* e = Spiele_Spielplan_Element(spielplan);
    if (!e) return;
    Spiele_Datensatz* s = Spiele_Saetze(e);
    // The else matters: without it a team just changed from a to b would be changed straight back.
    // With teams 3 and 7, each 3 becomes 7 and each 7 becomes 3 in one pass.
    auto tauschen = [&](int16_t& t) {
        if (t == team_a) t = static_cast<int16_t>(team_b);
        else if (t == team_b) t = static_cast<int16_t>(team_a);
    };
    for (int i = 0; i < Spiele_Kopf(e)->anzahl; ++i) {
        tauschen(s[i].heim);
        tauschen(s[i].gast);
    }
}

void Spiele_Ergebnisse_Loeschen(int wettbewerb)
{
    if (!Spiele_Bereit()) return;
    Liste_Element* e = Spiele_Spielplan_Element(Wettbewerb_Get_Spielplan_Id(wettbewerb));
    if (!e) return;
    Spiele_Datensatz* s = Spiele_Saetze(e);
    // Round, leg and index stay, so the schedule keeps its shape and can be filled again. Setting
    // erstes_ereignis to 0 only detaches the events; the event array itself is not touched.
    for (int i = 0; i < Spiele_Kopf(e)->anzahl; ++i) {
        s[i].heim = -1;
        s[i].heimtore = -1;
        s[i].niederschlag = 255;
        s[i].erstes_ereignis = 0;
        s[i].minute = 0;
        s[i].status = 0;
    }
    cursor_loeschen();
}

// ---------------------------------------------------------------- handles

int Spiele_Freier_Lock()
{
    // Returns the slot counted from 0, not a handle; Spiele_Lock_Nehmen adds the 1.
    if (!Spiele_Bereit()) return -1;
    for (int i = 0; i < SPIELE_LOCKS; ++i)
        if (!Spiele.lock[i]) return i;
    return -1;
}

// Does not check whether the record is already held, so one match can have several handles, each
// of which must be released.
int Spiele_Lock_Nehmen(Spiele_Datensatz* d)
{
    const int slot = Spiele_Freier_Lock();
    if (slot < 0) {
        Msg_Debug("%s", "Kein weiterer Lock verfügbar.\n"_cp);
        return 0;
    }
    Spiele.lock[slot] = d;
    return slot + 1;
}

// On a client the request goes to the network version; otherwise the schedule is searched for the
// exact round, leg and index. 0 means that there is no such match or no free slot.
int Spiele_Lock(int wettbewerb, int runde, int durchgang, int index)
{
    if (!Spiele_Bereit()) return 0;
    if (Netzwerk_Ist_Client()) return Spiele_Internet_Client_Lock(wettbewerb, runde, durchgang, index);
    Liste_Element* e = Spiele_Spielplan_Element(Wettbewerb_Get_Spielplan_Id(wettbewerb));
    if (!e) return 0;
    Spiele_Datensatz* s = Spiele_Saetze(e);
    for (int i = 0; i < Spiele_Kopf(e)->anzahl; ++i)
        if (s[i].spieltag == runde && s[i].durchgang == durchgang && s[i].index == index) return Spiele_Lock_Nehmen(&s[i]);
    return 0;
}

// Here n counts through the whole schedule, from 0 to anzahl - 1, unlike the index within a round
// that Spiele_Lock takes. Clients always get 0.
int Spiele_Lock_Index(int spielplan, int n)
{
    if (!Spiele_Bereit() || Netzwerk_Ist_Client()) return 0;
    Liste_Element* e = Spiele_Spielplan_Element(spielplan);
    if (!e || n < 0 || n >= Spiele_Kopf(e)->anzahl) return 0;
    return Spiele_Lock_Nehmen(&Spiele_Saetze(e)[n]);
}

// With direkt the caller gets the live record and changes to it count. Otherwise it gets one
// shared copy that the next such call overwrites, so two copies cannot be compared side by side.
Spiele_Datensatz* Spiele_Get_Spiel(int handle, int direkt)
{
    if (!Spiele_Bereit()) return nullptr;
    Spiele_Datensatz* d = Spiele_Datensatz_Von(handle);
    if (!d) return nullptr;
    if (direkt) return d;
    Spiele.kopie = *d;
    return &Spiele.kopie;
}

void Spiele_Unlock(int handle)
{
    if (!Spiele_Bereit()) return;
    // -1 releases all slots at once. A valid handle whose slot is already empty is only logged; 0
    // and numbers out of range change nothing.
    if (handle == -1) {
        for (auto& l : Spiele.lock) l = nullptr;
    } else if (handle == 0) {
        Msg_Debug("%s", "Versuchtes Unlock auf ungültiges Element NULL.\n"_cp);
        return;
    } else if (handle < 1 || handle > SPIELE_LOCKS) {
        Msg_Debug("Versuchtes Unlock eines nicht gelocken Datensatzes.\n");
        return;
    } else {
        if (!Spiele.lock[handle - 1]) Msg_Debug("Versuchtes Unlock eines nicht gelocken Datensatzes.\n");
        Spiele.lock[handle - 1] = nullptr;
    }
    cursor_loeschen();
}

void Spiele_Set_Teams(int handle, int heim, int gast)
{
    if (!Spiele_Bereit()) return;
    Spiele_Datensatz* d = Spiele_Datensatz_Von(handle);
    if (!d) return;
    // If either team is 0, both are replaced: 0 against 14 becomes 1 against 2.
    if (heim == 0 || gast == 0) {
        heim = 1;
        gast = 2;
    }
    d->heim = static_cast<int16_t>(heim);
    d->gast = static_cast<int16_t>(gast);
}

void Spiele_Set_Anpfiff(int handle)
{
    if (!Spiele_Bereit()) return;
    // Setting 0:0 is what turns an unplayed match into a begun one, since the home goals are no
    // longer -1.
    if (Spiele_Datensatz* d = Spiele_Datensatz_Von(handle)) d->heimtore = d->gasttore = 0;
}

void Spiele_Set_Zuschauer(int handle, int zuschauer)
{
    if (!Spiele_Bereit()) return;
    if (Spiele_Datensatz* d = Spiele_Datensatz_Von(handle)) d->zuschauer = zuschauer;
}

void Spiele_Set_Ergebnis(int handle, int heimtore, int gasttore, int status)
{
    if (!Spiele_Bereit()) return;
    if (Spiele_Datensatz* d = Spiele_Datensatz_Von(handle)) {
        // Goals are stored in 8 signed bits, and home goals of -1 make the match count as unplayed
        // again.
        d->heimtore = static_cast<int8_t>(heimtore);
        d->gasttore = static_cast<int8_t>(gasttore);
        d->status = static_cast<uint8_t>(status);
    }
}

void Spiele_Set_Minute(int handle, int minute)
{
    if (!Spiele_Bereit()) return;
    if (Spiele_Datensatz* d = Spiele_Datensatz_Von(handle))
        d->minute = static_cast<uint8_t>(minute == -1 ? d->minute + 1 : minute);
}

// ---------------------------------------------------------------- results and the forecast

const char* Spiele_Ergebnis_Zusatz_Text(int status)
{
    // The buffer is shared by all calls, so a returned text must be used or copied before the next
    // one.
    static char puffer[64];
    puffer[0] = 0;
    // Only the highest of the five bits gives the text: status 6 has bits 2 and 4 set and yields
    // zusatz_texte[2]. A status with none of them gives an empty text.
    for (int bit = 4; bit >= 0; --bit)
        if (status & (1 << bit)) {
            std::snprintf(puffer, sizeof puffer, "%s", zusatz_texte[bit] ? zusatz_texte[bit] : "");
            break;
        }
    return puffer;
}

const char* Spiele_Ergebnis_Text(const Spiele_Datensatz* spiel, int, int mit_ergebnis)
{
    static char puffer[96];
    puffer[0] = 0;
    if (!spiel) return puffer;
    const bool gespielt = spiel->heimtore != -1;
    // Unplayed matches give text only if they are marked as a forecast and no score is wanted; a
    // status above 32 gives none at all.
    if (!(gespielt || (!mit_ergebnis && spiel->status == SPIELE_STATUS_PROGNOSE)) || spiel->status > 32)
        return puffer;
    const char* zusatz = Spiele_Ergebnis_Zusatz_Text(spiel->status);
    // The score is followed by a space even when the suffix is empty, so 2:1 with status 0 becomes
    // "2:1 ".
    if (mit_ergebnis) std::snprintf(puffer, sizeof puffer, "%d:%d %s", spiel->heimtore, spiel->gasttore, zusatz);
    else std::snprintf(puffer, sizeof puffer, "%s", zusatz);
    return puffer;
}

// Returns 0 with the stored result, or 1 with a forecast worked out from the strengths of both
// teams. The record is only read, and each output may be null. For a null match the outputs stay
// unwritten.
int Spiele_Get_Ergebnis_Werte(const Spiele_Datensatz* spiel, int* heimtore, int* gasttore, const char** text)
{
    if (!spiel) return 0;
    if (spiel->heimtore != -1) {
        if (heimtore) *heimtore = spiel->heimtore;
        if (gasttore) *gasttore = spiel->gasttore;
        if (text) *text = Spiele_Ergebnis_Zusatz_Text(spiel->status);
        return 0;
    }
    const int h_team = spiel->heim, a_team = spiel->gast;
    const int s1 = Team_Get_Staerke(h_team, TEAM_STAERKE_VERFUEGBAR);
    const int s2 = Team_Get_Staerke(a_team, TEAM_STAERKE_VERFUEGBAR);

    // The draws below come from a place of the table that only the home team's name
    // decides, so the same match always gets the same forecast; the game's own cursor
    // is put back afterwards.
    SortMisch_Referenz_An();
    // A name starting "AB" moves the seed from 1234 to 1884 and then to 2544. The cast to signed
    // char makes bytes above 127 count alike whether plain char is signed or not. Without a name
    // the seed stays 1234.
    int saat = 1234;
    if (const char* name = Team_String(TEAM_NAME, h_team, nullptr, 0))
        for (const char* c = name; *c; ++c) saat = (saat + 10 * static_cast<signed char>(*c)) % 9999;
    SortMisch_Set_Index(saat, 0);

    // The home side can score from the start, and a lead in strength raises the bounds. With 80
    // against 50, the first draw goes up to 2 because 50 < 60, and with z = 10 the second goes up
    // to 1 because 50 < 70. These draws share one cursor, so adding or reordering them can change
    // the forecasts.
    int h = SortMisch_Zufall(0, 1 + (s2 < s1 - 20 ? 1 : 0));
    int z = SortMisch_Zufall(2, 20);
    h += SortMisch_Zufall(0, s2 < s1 - z ? 1 : 0);
    // The guests need a larger lead, more than 30 points, before this first draw can give them a
    // goal.
    int a = SortMisch_Zufall(0, s1 < s2 - 30 ? 1 : 0);
    z = SortMisch_Zufall(2, 30);
    a += SortMisch_Zufall(0, s1 < s2 - 20 - z ? 1 : 0);

    // The neutral 50s give chances of 10 for both sides and m = 0, should the comparison leave a
    // value unset.
    int gesamt = 50, abwehr = 50, mittelfeld = 50, sturm = 50;
    Team_Vergleiche_Abw_Mit_Stu(h_team, a_team, &gesamt, &abwehr, &mittelfeld, &sturm, TEAM_STAERKE_VERFUEGBAR);
    // The lower limit of 5 keeps a goal possible, since the draws below need a value above 4.
    const int chance_gast = std::clamp((100 - abwehr) / 5, 5, 15);
    // Limiting m to -5 to 5 keeps the bounds 5 - m and 5 + m from going below 0. A midfield of 65
    // gives m = 3, so u goes up to 2 for the guests and up to 8 for the home side.
    const int m = std::clamp((mittelfeld - 50) / 5, -5, 5);
    const int chance_heim = std::clamp(sturm / 5, 5, 15);

    // Four tries for the guests, each worth a goal. At m = 5 u can only be 0, v < u never holds,
    // and the guests get nothing from this loop.
    for (int i = 0; i < 4; ++i) {
        const int u = SortMisch_Zufall(0, 5 - m);
        const int v = SortMisch_Zufall(0, 2);
        if (v < u) {
            const int w = SortMisch_Zufall(0, chance_gast);
            if (w > 4) ++a;
        }
    }
    // The two home tries share one flag, so together they add at most one goal.
    bool heimtor = false;
    for (int i = 0; i < 2; ++i) {
        const int u = SortMisch_Zufall(0, 5 + m);
        const int v = SortMisch_Zufall(0, 2);
        if (v < u) {
            const int w = SortMisch_Zufall(0, chance_heim);
            if (w > 4) heimtor = true;
        }
    }
    if (heimtor) ++h;

    // Taking a goal from both sides lowers the score but keeps the difference: 2:1 becomes 1:0.
    // The test for 0 keeps either side from going negative.
    if (SortMisch_Zufall(0, 2) != 0 && h != 0 && a != 0) {
        --h;
        --a;
    }
    if (h > 2 && a > 2 && h + a > 4) {
        --h;
        --a;
    }
    // Each pass removes exactly one goal. If the drawn side has none, the other holds at least 4,
    // so neither goes below 0. The Rnd draw can end the loop early and leave a higher score
    // standing.
    while (h + a > 3 && Rnd(0, 8) != 0) {
        const int seite = SortMisch_Zufall(0, 1);
        int& gewaehlt = seite ? a : h;
        int& andere = seite ? h : a;
        if (gewaehlt == 0) --andere;
        else --gewaehlt;
    }
    // Runs after the reductions, so a side without goals may still get one: 0:0 can end as 1:0,
    // 0:1 or 1:1.
    if (SortMisch_Zufall(0, 1) != 0 && h == 0) h = 1;
    if (SortMisch_Zufall(0, 1) != 0 && a == 0) a = 1;
    // Pairs with SortMisch_Referenz_An above; a return added in between would leave the table in
    // reference mode.
    SortMisch_Referenz_Aus();

    if (heimtore) *heimtore = h;
    if (gasttore) *gasttore = a;
    if (text) *text = Spiele_Ergebnis_Zusatz_Text(SPIELE_STATUS_PROGNOSE);
    return 1;
}

int Spiele_Get_Ergebnis(int handle, int* heimtore, int* gasttore, const char** text, int, int null_ungespielt)
{
    if (!Spiele_Bereit()) return 0;
    Spiele_Datensatz* d = Spiele_Datensatz_Von(handle);
    if (!d) return 0;
    const bool umdeuten = null_ungespielt && d->heimtore == 0;
    // The live record is marked unplayed for the length of one call so that the forecast branch is
    // taken, then set back. A return between the two lines would lose the 0 home goals.
    if (umdeuten) d->heimtore = -1;
    const int prognose = Spiele_Get_Ergebnis_Werte(d, heimtore, gasttore, text);
    if (umdeuten) d->heimtore = 0;
    return prognose;
}

const char* Spiele_Get_Ergebnis_Text_Kurz(int handle, int ungespielt_markieren)
{
    if (!Spiele_Bereit()) return "";
    const Spiele_Datensatz* d = Spiele_Datensatz_Von(handle);
    if (!d) return "";
    // The caller gets the forecast suffix for an unplayed match, whatever its status says. The
    // text lies in the shared buffer of Spiele_Ergebnis_Zusatz_Text.
    if (ungespielt_markieren && d->heimtore == -1) return Spiele_Ergebnis_Zusatz_Text(SPIELE_STATUS_PROGNOSE);
    return Spiele_Ergebnis_Zusatz_Text(d->status);
}

// ---------------------------------------------------------------- the save-game block

namespace {

// Writes count, capacity and then only the entries in use, packed; Feld_Gelesen::lesen reads in
// the same order. The packing memory g belongs to one table and must be passed with that table
// each time.
template <typename T> int feld_schreiben(FILE* strom, const Spiele_Feld<T>& f, IO_Pack_Gedaechtnis* g)
{
    return IO_Write(strom, &f.anzahl, 4) && IO_Write(strom, &f.kapazitaet, 4) &&
           IO_Write_Packed_Gemerkt(strom, f.daten, static_cast<size_t>(f.anzahl) * sizeof(T), g);
}

// Saved entries (bytes of them) copied over the front of an array of platz bytes; only
// the room behind them is cleared, the front being overwritten anyway.
void vorne_einsetzen(void* ziel, size_t platz, const void* quelle, size_t bytes)
{
    // bytes must not exceed platz, or the difference would wrap to a huge size. With bytes 0 the
    // array is just cleared and quelle is not read.
    std::memset(static_cast<unsigned char*>(ziel) + bytes, 0, platz - bytes);
    if (bytes > 0) std::memcpy(ziel, quelle, bytes);
}

// An array as the file holds it, checked, in its own block until it is taken.
template <typename T> struct Feld_Gelesen {
    int32_t anzahl = 0;
    int32_t kapazitaet = 0;
    T* daten = nullptr;
    ~Feld_Gelesen()
    {
        // The struct owns its block until the end, since uebernehmen copies out of it. It must not
        // be copied, or the block would be freed twice.
        if (daten) W32_Memory_H_Free(daten);
    }

    bool lesen(FILE* strom, const char* name)
    {
        if (!IO_Read(strom, &anzahl, 4) || !IO_Read(strom, &kapazitaet, 4)) return false;
        // The limits are tested before anything is allocated, so the size computed from anzahl
        // stays bounded.
        if (anzahl < 0 || kapazitaet < 1 || anzahl > kapazitaet || kapazitaet > SPIELE_MAX_EINTRAEGE) {
            Msg_Debug("Spiele_Laden: %s mit %d von %d Einträgen"_cp, name, anzahl, kapazitaet);
            return false;
        }
        const size_t bytes = static_cast<size_t>(anzahl) * sizeof(T);
        size_t roh = 0;
        void* block = IO_Read_Packed_Block(strom, bytes, &roh);
        if (!block) return false;
        // Stored before the size test, so the destructor frees the block when a later check fails.
        daten = static_cast<T*>(block);
        if (roh != bytes) {
            Msg_Debug("Spiele_Laden: %s hat %zu statt %zu Bytes", name, roh, bytes);
            return false;
        }
        // Keys must start at 1 or more and rise strictly: 1, 4, 4 is refused at position 2.
        // uebernehmen relies on this when it marks the table as ordered.
        for (int i = 0; i < anzahl; ++i)
            if (daten[i].schluessel < 1 || (i > 0 && daten[i].schluessel <= daten[i - 1].schluessel)) {
                Msg_Debug("Spiele_Laden: %s: Schlüssel %d an Stelle %d"_cp, name, daten[i].schluessel, i);
                return false;
            }
        return true;
    }

    // Room for the saved entries in the larger of both capacities; false without memory.
    bool vorbereiten(const Spiele_Feld<T>& f, T** neu, int32_t* neue_kapazitaet) const
    {
        *neu = nullptr;
        *neue_kapazitaet = f.kapazitaet;
        // True with a null neu means that the existing array is large enough and is kept: a file
        // capacity of 500 fits into 1000, while the reverse allocates a new array.
        if (kapazitaet <= f.kapazitaet) return true;
        *neu = W32_Memory_H_New<T>(static_cast<size_t>(kapazitaet), f.name);
        *neue_kapazitaet = kapazitaet;
        return *neu != nullptr;
    }
    // Takes the results of vorbereiten and cannot fail, which is why allocation is kept apart from
    // it. The old array is freed only when a new one replaces it.
    void uebernehmen(Spiele_Feld<T>& f, T* neu, int32_t neue_kapazitaet) const
    {
        if (neu) {
            W32_Memory_H_Free(f.daten);
            f.daten = neu;
        }
        // A new array comes cleared: only the saved entries go into it.
        const size_t bytes = static_cast<size_t>(anzahl) * sizeof(T);
        if (neu) {
            if (bytes > 0) std::memcpy(f.daten, daten, bytes);
        } else {
            // Clearing the rest matters here, because the kept array may have held more entries
            // than the file brings.
            vorne_einsetzen(f.daten, static_cast<size_t>(f.kapazitaet) * sizeof(T), daten, bytes);
        }
        f.kapazitaet = neue_kapazitaet;
        f.anzahl = anzahl;
        f.geordnet = true; // lesen() checked the order
    }
};

// A schedule as read from a file: its head and its size agree, its records lie in
// the bounds the handles and the events rely on.
bool spielplan_gueltig(Liste_Element* e, int32_t naechste_id, int32_t ereignis_kapazitaet)
{
    // total_size includes the list node, so that is taken off first; a schedule with 3 records
    // must then measure exactly SPIELE_SCHEDULE_KOPF + 96 bytes.
    const int64_t laenge = static_cast<int64_t>(e->total_size) - LISTE_KNOTEN_GROESSE;
    // The key must lie below naechste_id, otherwise a schedule created later could receive an id
    // already in use. The head is read only once the length is known to hold it.
    if (e->key < 0 || e->key >= naechste_id || laenge < SPIELE_SCHEDULE_KOPF) return false;
    const Spiele_Spielplan* k = Spiele_Kopf(e);
    if (k->anzahl < 0 || k->anzahl > SPIELE_MAX_SPIELE_PRO_PLAN || k->teams < 0 || k->runden < 0 ||
        k->durchgaenge < 0 || laenge != SPIELE_SCHEDULE_KOPF + 32 * static_cast<int64_t>(k->anzahl))
        return false;
    const Spiele_Datensatz* s = Spiele_Saetze(e);
    for (int i = 0; i < k->anzahl; ++i) {
        const int32_t f = s[i].erstes_ereignis;
        if (s[i].ereignisse > SPIELE_EREIGNISSE_PRO_SPIEL) return false;
        // 0 means no events. Any other start needs room for a full match's worth of events before
        // the end of the array; the 64-bit sum keeps a huge start from wrapping past the test.
        if (f != 0 && (f < 1 || static_cast<int64_t>(f) + SPIELE_EREIGNISSE_PRO_SPIEL > ereignis_kapazitaet))
            return false;
    }
    return true;
}

} // namespace

int Spiele_Speichern(FILE* stream)
{
    if (!Spiele_Bereit() || !stream) return 0;
    // Once a step fails, ok stays 0 and the writes chained to it are skipped, so the caller gets 0
    // for a partly written block.
    int ok = Liste_Save_File(stream, &Spiele.plaene);
    int32_t ordnung[SPIELE_LOCKS], index[SPIELE_LOCKS];
    for (int i = 0; i < SPIELE_LOCKS; ++i) {
        // Addresses mean nothing in a file, so a handle is saved as schedule position and record
        // index. -1 stands for an empty slot, or for a record that lies in none of the schedules.
        ordnung[i] = -1;
        index[i] = 0;
        int o = 0, x = 0;
        if (Spiele.lock[i] && lock_position(Spiele.lock[i], &o, &x)) {
            ordnung[i] = o;
            index[i] = x;
        }
    }
    ok = ok && IO_Write(stream, ordnung, sizeof ordnung) && IO_Write(stream, index, sizeof index);
    const int32_t werte[3] = {Spiele.naechste_id, Spiele.ereignis_kapazitaet, Spiele.ereignis_benutzt};
    ok = ok && IO_Write(stream, werte, sizeof werte) &&
         IO_Write_Packed(stream, Spiele.ereignisse, static_cast<size_t>(Spiele.ereignis_kapazitaet) * 9);
    // The five tables keep their packing between weekly saves: most of their bytes stay
    // where they were. The event array does not: it is compacted and grows, and repacking
    // it around its changes costs more than packing it afresh.
    static IO_Pack_Gedaechtnis g[5];
    ok = ok && feld_schreiben(stream, Spiele.zaehler, &g[0]) && feld_schreiben(stream, Spiele.ewige, &g[1]) &&
         feld_schreiben(stream, Spiele.serien, &g[2]) && feld_schreiben(stream, Spiele.gegen, &g[3]) &&
         feld_schreiben(stream, Spiele.sieger, &g[4]);
    return ok;
}

int Spiele_Laden(FILE* stream)
{
    if (!Spiele_Bereit() || !stream) return 0;
    // Everything is read and checked first; only a block that holds together replaces
    // the running store.
    Liste_Element plaene{};
    Liste_Init(&plaene);
    struct Aufraeumen {
        Liste_Element* l;
        ~Aufraeumen()
        {
            // Clears the local list on the way out, on early returns too, provided that
            // Liste_Lookup still finds it.
            if (Liste_Lookup(l) >= 0) Liste_Delete_All(l);
        }
    } aufraeumen{&plaene};

    int32_t ordnung[SPIELE_LOCKS], index[SPIELE_LOCKS], werte[3];
    if (!Liste_Load_File(stream, &plaene) || !IO_Read(stream, ordnung, sizeof ordnung) ||
        !IO_Read(stream, index, sizeof index) || !IO_Read(stream, werte, sizeof werte))
        return 0;
    const int32_t naechste_id = werte[0], kapazitaet = werte[1], benutzt = werte[2];
    // benutzt starts at 1 as in Spiele_Init and may not pass the capacity. An id counter at its
    // maximum is refused, because no further schedule could be created.
    if (naechste_id < 0 || naechste_id == INT32_MAX || kapazitaet < 1 || kapazitaet > SPIELE_MAX_EREIGNISSE ||
        benutzt < 1 || benutzt > kapazitaet) {
        Msg_Debug("Spiele_Laden: Ereignis-Array %d von %d, nächster Spielplan %d"_cp, benutzt, kapazitaet,
                  naechste_id);
        return 0;
    }
    size_t roh = 0;
    const size_t ereignis_bytes = static_cast<size_t>(kapazitaet) * sizeof(Spiel_Ereignis);
    auto* ereignisse = static_cast<Spiel_Ereignis*>(IO_Read_Packed_Block(stream, ereignis_bytes, &roh));
    struct Block_Frei {
        void* p;
        ~Block_Frei()
        {
            // Frees the event block on every return until the store takes it over and sets p to
            // null.
            if (p) W32_Memory_H_Free(p);
        }
    } ereignisse_frei{ereignisse};
    if (!ereignisse || roh != ereignis_bytes) return 0;

    Feld_Gelesen<Wettbewerb_Ereignis> zaehler;
    Feld_Gelesen<Ewige_Tabelle> ewige;
    Feld_Gelesen<Spiele_Serie> serien;
    Feld_Gelesen<Spiele_Gegen> gegen;
    Feld_Gelesen<Wettbewerb_Sieger> sieger;
    if (!zaehler.lesen(stream, "Wettbewerb_Ereignis") || !ewige.lesen(stream, "Ewige_Tabelle") ||
        !serien.lesen(stream, "Serien") || !gegen.lesen(stream, "Spiele_Gegen") ||
        !sieger.lesen(stream, "Wettbewerb_Sieger"))
        return 0;

    // Holds the elements in file order, first to find duplicate keys and later to turn saved
    // schedule positions back into pointers.
    std::vector<Liste_Element*> liste;
    for (Liste_Element* e = plaene.next; e; e = e->next) {
        if (liste.size() >= SPIELE_MAX_SPIELPLAENE || !spielplan_gueltig(e, naechste_id, kapazitaet)) {
            Msg_Debug("Spiele_Laden: Spielplan %d defekt", e->key);
            return 0;
        }
        for (Liste_Element* f : liste)
            if (f->key == e->key) {
                Msg_Debug("Spiele_Laden: Spielplan %d doppelt", e->key);
                return 0;
            }
        liste.push_back(e);
    }

    // The memory first, so that a failure leaves the running store whole.
    Wettbewerb_Ereignis* nz = nullptr;
    Ewige_Tabelle* ne = nullptr;
    Spiele_Serie* ns = nullptr;
    Spiele_Gegen* ng = nullptr;
    Wettbewerb_Sieger* nw = nullptr;
    int32_t kz = 0, ke = 0, ks = 0, kg = 0, kw = 0;
    const bool speicher = zaehler.vorbereiten(Spiele.zaehler, &nz, &kz) && ewige.vorbereiten(Spiele.ewige, &ne, &ke) &&
                          serien.vorbereiten(Spiele.serien, &ns, &ks) && gegen.vorbereiten(Spiele.gegen, &ng, &kg) &&
                          sieger.vorbereiten(Spiele.sieger, &nw, &kw);
    if (!speicher) {
        // nw is not in this list because its table is prepared last: if that step fails nw is
        // null, and if an earlier one fails it was never allocated.
        for (void* p : {static_cast<void*>(nz), static_cast<void*>(ne), static_cast<void*>(ns), static_cast<void*>(ng)})
            if (p) W32_Memory_H_Free(p);
        Util_End_Program("Out of Memory\n");
        return 0;
    }

    // From here on the running store is being replaced and nothing may fail any more; new checks
    // belong above this line.
    Liste_Delete_All(&Spiele.plaene);
    // Only the head changes place; liste goes on pointing to the same elements when the locks are
    // rebuilt below.
    Liste_Move_Head(&plaene, &Spiele.plaene);
    // Each lock returns to its old slot, so handle numbers held at the time of saving stay usable.
    // Positions outside the loaded schedules just leave the slot empty.
    for (int i = 0; i < SPIELE_LOCKS; ++i) {
        Spiele.lock[i] = nullptr;
        const int o = ordnung[i];
        if (o < 0 || o >= static_cast<int>(liste.size())) continue;
        if (index[i] >= 0 && index[i] < Spiele_Kopf(liste[static_cast<size_t>(o)])->anzahl)
            Spiele.lock[i] = &Spiele_Saetze(liste[static_cast<size_t>(o)])[index[i]];
    }
    Spiele.naechste_id = naechste_id;
    if (kapazitaet >= Spiele.ereignis_kapazitaet) {
        // The array as read holds the whole capacity the file had: it becomes the store's.
        W32_Memory_H_Free(Spiele.ereignisse);
        Spiele.ereignisse = ereignisse;
        // Ownership has passed to the store; without this line the block would be freed on return
        // while Spiele still uses it.
        ereignisse_frei.p = nullptr;
        Spiele.ereignis_kapazitaet = kapazitaet;
    } else {
        // The running array is larger, so it keeps its capacity. The saved events go to its front,
        // the rest is cleared, and the block read is freed on return.
        vorne_einsetzen(Spiele.ereignisse, static_cast<size_t>(Spiele.ereignis_kapazitaet) * sizeof(Spiel_Ereignis),
                        ereignisse, ereignis_bytes);
    }
    Spiele.ereignis_benutzt = benutzt;
    // Reported from 0, as in Spiele_Init and Spiele_Free, because the whole array has changed.
    Spiele_Ereignisse_Geschrieben(0);
    zaehler.uebernehmen(Spiele.zaehler, nz, kz);
    ewige.uebernehmen(Spiele.ewige, ne, ke);
    serien.uebernehmen(Spiele.serien, ns, ks);
    gegen.uebernehmen(Spiele.gegen, ng, kg);
    sieger.uebernehmen(Spiele.sieger, nw, kw);
    cursor_loeschen();
    Spiele_Tabellen_Cache_Leeren();
    return 1;
}
