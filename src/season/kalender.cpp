// The calendar: the day numbers with their dates, the season frame, the calendar slots
// of the competitions, the save block (with what the game-state loop keeps in it), the
// season change's clearing and the match settlement. The loop, the new day and the turns
// that drive it are the game's, one floor up.
#include "season/kalender.h"
#include "season/kalender_test.h"
#include "season/kalenderintern.h"

#include "club/bank.h"
#include "club/nachspiel.h"
#include "club/spieler.h"
#include "club/stadion.h"
#include "club/team.h"
#include "club/teamspieler.h"
#include "club/werbung.h"
#include "os/os_clock.h"
#include "os/os_text.h"
#include "platform/io.h"
#include "platform/msg.h"
#include "platform/netzmodus.h"
#include "platform/sortmisch.h"
#include "season/rangliste.h"
#include "season/spiele.h"
#include "season/wettbewerb.h"
#include "transport/fernaufruf.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace kalender_intern;

// ---- the calendar record ---------------------------------------------------------------------

namespace kalender_intern {

bool initialisiert = false;
Kalender_Daten daten;
std::array<uint8_t, 12> monatslaengen = MONATSLAENGEN;
int kalender_liste[KALENDER_LISTE_MAX];
int kalender_liste_anzahl = 0;
Kalender_Lauf lauf;

} // namespace kalender_intern

namespace {

Datum heute_kopie;

void bloecke_leeren()
{
    std::memset(daten.spieltage, 0, sizeof daten.spieltage);
    std::fill(std::begin(daten.tag_besitzer), std::end(daten.tag_besitzer), -1);
    daten.slot_zaehler = 0;
}

int saisontag_von(int tag) { return tag > KALENDER_SAISONTAGE - 1 ? tag - daten.saisonstart : tag; }

} // namespace

void Kalender_Init(const Datum* datum)
{
    bloecke_leeren();
    if (datum) {
        daten.datum = *datum;
    } else {
        // A new game: the first season starts on day 0.
        daten.datum.tag_nummer = -1;
        datum_berechnen(daten.datum, 0);
        texte_machen(daten.datum, 1);
        daten.saisonstart = 0;
        daten.saisonstart_wochentag = daten.datum.wochentag;
        daten.saison = 0;
    }
    initialisiert = true;
}

void Kalender_Free() { initialisiert = false; }
int Kalender_Ist_Init() { return initialisiert ? 1 : 0; }

int Kalender_Get_Tag() { return initialisiert ? daten.datum.tag_nummer : 0; }
int Kalender_Get_Saisonstart() { return initialisiert ? daten.saisonstart : 0; }
int Kalender_Get_Saison() { return initialisiert ? daten.saison : 0; }

Datum* Kalender_Get_Datum()
{
    heute_kopie = daten.datum;
    return &heute_kopie;
}

Kalender_Daten* Kalender_Get_Daten() { return initialisiert ? &daten : nullptr; }

void Kalender_Set_Tag(int tag)
{
    if (!initialisiert) Kalender_Init(nullptr);
    datum_berechnen(daten.datum, tag);
    texte_machen(daten.datum, 1);
}

void Kalender_Set_Saison(int saison)
{
    if (!initialisiert) Kalender_Init(nullptr);
    daten.saison = saison;
}

// ---- calendar slots ----------------------------------------------------------------------

int Kalender_Neue_Id()
{
    if (!initialisiert) return -1;
    // Past slot 223 a bit would land beyond the day table.
    if (daten.slot_zaehler < 0 || daten.slot_zaehler >= KALENDER_SLOTS) {
        Msg_Debug("Kalender_Neue_Id: Kalender voll (%d Slots)!", daten.slot_zaehler);
        return -1;
    }
    return daten.slot_zaehler++;
}

int Kalender_Setze_Spieltag(int tag, int slot, int besitzer)
{
    if (!initialisiert) return 0;
    tag = saisontag_von(tag);
    if (tag < 0 || tag >= KALENDER_SAISONTAGE || slot < 0 || slot >= KALENDER_SLOTS) {
        Msg_Debug("Kalender_Setze_Spieltag: Tag %d oder Slot %d ungueltig!", tag, slot);
        return 0;
    }
    int32_t& wort = daten.spieltage[slot / 32][tag];
    if (wort != 0 && besitzer != -1 && besitzer != daten.tag_besitzer[tag]) return 0;
    wort = static_cast<int32_t>(static_cast<uint32_t>(wort) | (1u << (slot % 32)));
    if (besitzer != -1) daten.tag_besitzer[tag] = besitzer;
    return 1;
}

int Kalender_Spieltag_Eintragen(int tag, int slot, int besitzer) { return Kalender_Setze_Spieltag(tag, slot, besitzer); }

int Kalender_Get_Tag_Besitzer(int saisontag)
{
    if (!initialisiert || saisontag <= 0 || saisontag >= KALENDER_SAISONTAGE) return -1;
    return daten.tag_besitzer[saisontag];
}

int Kalender_Slot_Am_Tag(int saisontag, int slot)
{
    if (!initialisiert || saisontag < 0 || saisontag >= KALENDER_SAISONTAGE || slot < 0 || slot >= KALENDER_SLOTS)
        return 0;
    return (static_cast<uint32_t>(daten.spieltage[slot / 32][saisontag]) >> (slot % 32)) & 1u;
}

// ---- save block ------------------------------------------------------------------------------

namespace {

bool runmodus_bekannt(int m)
{
    return m == RM_NEUER_TAG || m == RM_TAG || m == RM_ERGEBNISSE || m == RM_TABELLE ||
           (m >= RM_NEUES_SPIEL && m <= RM_SIEGER);
}
// A game goes on from a loaded block in its run state; a new game that has not reached
// its start screen (20) or a game that is ending (21) is none to go on with.
bool runmodus_ladbar(int m) { return runmodus_bekannt(m) && m != RM_NEUES_SPIEL && m != RM_ENDE; }

uint32_t jetzt_ms() { return Os_Millis(); }

} // namespace

// A block from a save game or a peer holds together: today's date is the one its day
// number gives, the season frame lies before it, the counters stay in their ranges.
// The calendar block alone, as a save game or the server hands it over.
bool kalender_intern::daten_gueltig(const Kalender_Daten& k)
{
    const Datum& d = k.datum;
    if (d.tag_nummer < 0 || k.saisonstart < 0 || k.saisonstart > d.tag_nummer ||
        d.tag_nummer - k.saisonstart >= KALENDER_SAISONTAGE || k.saison < 0)
        return false;
    Datum soll;
    datum_berechnen(soll, d.tag_nummer);
    if (soll.tag != d.tag || soll.monat != d.monat || soll.jahr != d.jahr || soll.wochentag != d.wochentag)
        return false;
    Datum start;
    datum_berechnen(start, k.saisonstart);
    if (start.wochentag != k.saisonstart_wochentag) return false;
    if (k.slot_zaehler < 0 || k.slot_zaehler > KALENDER_SLOTS) return false;
    for (int32_t b : k.tag_besitzer)
        if (b < -1) return false;
    return true;
}

namespace {

bool block_gueltig(const Kalender_Daten& k, const Kalender_Lauf& l, const std::array<uint8_t, 12>& ml)
{
    if (!daten_gueltig(k)) return false;
    if (l.steuer[STEUER_LADEN] > 10 || l.steuer[STEUER_SPEICHERN] > 10) return false;
    if (!runmodus_ladbar(l.runmodus)) return false;
    if (l.runde_offen != 0 && l.runde_offen != 1) return false;
    if (l.zug_anzahl < 0 || l.zug_anzahl > KALENDER_ZUG_MAX || l.zug_index < 0 || l.zug_index > l.zug_anzahl)
        return false;
    for (int i = 0; i < l.zug_anzahl; ++i)
        if (l.reihenfolge[i] < 0 || l.reihenfolge[i] >= TEAM_MAX_ANZAHL) return false;
    for (int m = 0; m < 12; ++m)
        if (ml[m] != MONATSLAENGEN[m] && !(m == 1 && ml[m] == 29)) return false;
    return true;
}

} // namespace

int Kalender_Speichern(FILE* stream)
{
    if (!initialisiert || !stream) return 0;
    // What the load would refuse is not written: the save fails as a whole instead.
    if (!runmodus_ladbar(lauf.runmodus)) {
        Msg_Debug("Kalender_Speichern: im Runmodus %d nicht moeglich!", lauf.runmodus);
        return 0;
    }
    const int32_t werte[2] = {lauf.runmodus, lauf.runde_offen};
    const int32_t zug[3] = {lauf.zug_index, lauf.zug_anzahl, static_cast<int32_t>(jetzt_ms() - lauf.zug_start)};
    return IO_Write(stream, &daten, sizeof daten) && IO_Write(stream, lauf.steuer, sizeof lauf.steuer) &&
           IO_Write(stream, werte, sizeof werte) && IO_Write(stream, monatslaengen.data(), 12) &&
           IO_Write(stream, zug, sizeof zug) &&
           IO_Write_Packed(stream, lauf.reihenfolge.data(), sizeof(int32_t) * KALENDER_ZUG_MAX);
}

int Kalender_Laden(FILE* stream)
{
    if (!initialisiert || !stream) return 0;
    Kalender_Daten k;
    Kalender_Lauf l;
    std::array<uint8_t, 12> ml{};
    int32_t werte[2] = {0, 0};
    int32_t zug[3] = {0, 0, 0};
    if (!IO_Read(stream, &k, sizeof k) || !IO_Read(stream, l.steuer, sizeof l.steuer) ||
        !IO_Read(stream, werte, sizeof werte) || !IO_Read(stream, ml.data(), 12) || !IO_Read(stream, zug, sizeof zug) ||
        !IO_Read_Packed(stream, l.reihenfolge.data(), sizeof(int32_t) * KALENDER_ZUG_MAX))
        return 0;
    l.runmodus = werte[0];
    l.runde_offen = werte[1];
    l.zug_index = zug[0];
    l.zug_anzahl = zug[1];
    if (!block_gueltig(k, l, ml)) {
        Msg_Debug("Kalender_Laden: Kalenderblock defekt (Tag %d, Saisonstart %d, Runmodus %d)!", k.datum.tag_nummer,
                  k.saisonstart, l.runmodus);
        return 0;
    }
    // Texts are made anew: a file may hold anything in them.
    datum_berechnen(k.datum, k.datum.tag_nummer);
    texte_machen(k.datum, 1);
    daten = k;
    monatslaengen = ml;
    l.zug_start = jetzt_ms() - static_cast<uint32_t>(zug[2]);
    lauf = l;
    return 1;
}

int Kalender_Get_Wettbewerbe(int saisontag, int in_aufrufer, int* liste)
{
    if (!initialisiert) return 0;
    if (saisontag == -1) saisontag = daten.datum.tag_nummer - daten.saisonstart;
    if (saisontag < 0 || saisontag >= KALENDER_SAISONTAGE) return 0;
    if (!in_aufrufer) kalender_liste_anzahl = 0;
    int n = 0;
    for (int slot = 0; slot < KALENDER_SLOTS; ++slot) {
        if (!Kalender_Slot_Am_Tag(saisontag, slot)) continue;
        const int w = Wettbewerb_Nach_Kalender_Id(slot);
        if (w < 0) continue;
        for (int g = Wettbewerb_Erste_Gruppe(w); g >= 0 && n < 200; g = Wettbewerb_Naechste_Gruppe()) {
            if (!in_aufrufer)
                kalender_liste[kalender_liste_anzahl++] = g;
            else if (liste)
                liste[n] = g;
            ++n;
        }
    }
    return n;
}

int Kalender_Wettbewerbe_Am_Tag(int tag, int in_aufrufer, int* liste)
{
    if (!initialisiert) return 0;
    if (tag == -1) tag = daten.datum.tag_nummer;
    return Kalender_Get_Wettbewerbe(tag - daten.saisonstart, in_aufrufer, liste);
}

int Kalender_Ist_Wettbewerb_Am_Tag(int saisontag, int slot)
{
    const int wettbewerb = Wettbewerb_Nach_Kalender_Id(slot);
    const int n = Kalender_Get_Wettbewerbe(saisontag, 0, nullptr);
    if (wettbewerb < 0) return 0;
    for (int i = 0; i < n && i < kalender_liste_anzahl; ++i)
        if (kalender_liste[i] == wettbewerb) return 1;
    return 0;
}

void Kalender_Wettbewerb_Austragen(int wettbewerb)
{
    const int slot = Wettbewerb_Get_Kalender_Id(wettbewerb);
    if (!initialisiert || slot < 0 || slot >= KALENDER_SLOTS) return;
    const uint32_t maske = ~(1u << (slot % 32));
    for (int32_t& wort : daten.spieltage[slot / 32]) wort = static_cast<int32_t>(static_cast<uint32_t>(wort) & maske);
}

int Kalender_Spieltag_Von_Tag(int tag, int wettbewerb, int* durchgang)
{
    if (durchgang) *durchgang = 0;
    const int slot = Wettbewerb_Get_Kalender_Id(wettbewerb);
    if (!initialisiert || slot < 0 || slot >= KALENDER_SLOTS) return -1;
    if (tag == -1) tag = daten.datum.tag_nummer;
    const int bis = std::min(tag - daten.saisonstart, KALENDER_SAISONTAGE - 1);
    int m = -1;
    for (int d = 0; d <= bis; ++d) m += Kalender_Slot_Am_Tag(d, slot);
    const Wettbewerb_Info* info = Wettbewerb_Get_Info(wettbewerb);
    const int legs = info ? info->best_of : 1;
    if (legs != 0 && m != -1) {
        if (durchgang) *durchgang = m % legs;
        return m / legs;
    }
    return m;
}

int Kalender_Tag_Von_Spieltag(int wettbewerb, int spieltag, int durchgang)
{
    if (!initialisiert) return -1;
    const int slot = Wettbewerb_Get_Kalender_Id(wettbewerb);
    const Wettbewerb_Info* info = Wettbewerb_Get_Info(wettbewerb);
    const int legs = info ? info->best_of : 1;
    const int gesucht = spieltag * legs + durchgang + 1;
    int n = 0;
    for (int d = 0; d < KALENDER_SAISONTAGE && gesucht > 0; ++d)
        if (Kalender_Slot_Am_Tag(d, slot) && ++n == gesucht) return daten.saisonstart + d;
    return daten.saisonstart;
}

// ---- the run state in the save block ------------------------------------------------------

int Kalender_Get_Runmodus() { return lauf.runmodus; }

int Kalender_Set_Runmodus(int modus)
{
    if (!initialisiert) return 0;
    if (modus != RM_ERGEBNISSE && modus != RM_TABELLE && modus != RM_SIEGER) {
        Msg_Debug("%s", "Falscher Wert für Kalender_Set_Runmodus"_cp);
        return 0;
    }
    lauf.runmodus = modus;
    return 1;
}

int Kalender_Ist_Spielbetrieb() { return lauf.runmodus == RM_TAG ? 1 : 0; }
void Kalender_Stop_Tageslauf() { lauf.steuer[STEUER_TAGESLAUF] = 0; }

namespace {

// A shown match plays in real time; the shell's fast button sets this while it is held.
int spiel_fast = 0;
// The developer's autopilot: the loop ends the turns by itself, the match bar's hold
// button no longer needs the mouse held, and the club's rules treat human clubs as the
// computer's. Not in the save block.
int autopilot = 0;

} // namespace

int Kalender_Get_Spiel_Fast() { return spiel_fast; }
void Kalender_Set_Spiel_Fast(int an) { spiel_fast = an ? 1 : 0; }
int Kalender_Ist_Autopilot() { return autopilot; }
void Kalender_Set_Autopilot(int an) { autopilot = an ? 1 : 0; }

// ---- season change and match settlement -------------------------------------------------------

namespace {

// Each club's strength as its season begins, for whoever reads the log of a run: the half
// stars of its eleven strongest available players (0..132).
void saisonstaerke_protokollieren()
{
    constexpr int ELF = 11, PLATZ = 64;
    for (int t = 0; t < Team_Globale.anzahl_vereinsteams; ++t) {
        if (t == Team_Globale.transfermarkt_team) continue;
        int liste[PLATZ];
        const int n = std::min(Teamspieler_Ins_Array(t, liste, PLATZ, 0), PLATZ);
        std::vector<int> sterne;
        for (int i = 0; i < n; ++i)
            if (!(static_cast<uint32_t>(Spieler_Wert(SP_STATUS, liste[i], 0, READ)) & SP_STATUS_NICHT_VERFUEGBAR))
                sterne.push_back(Spieler_Wert(SP_HALBSTERN_STAERKE, liste[i], 0, READ));
        const auto ende = sterne.begin() + std::min<std::ptrdiff_t>(ELF, static_cast<std::ptrdiff_t>(sterne.size()));
        std::partial_sort(sterne.begin(), ende, sterne.end(), std::greater<int>());
        int summe = 0;
        for (auto i = sterne.begin(); i != ende; ++i) summe += *i;
        const char* name = Team_String(TEAM_NAME, t, nullptr, 0);
        Msg_Debug("SAISONSTAERKE %s: %d\n", name ? name : "", summe);
    }
}

} // namespace

void Kalender_Jedes_Jahr()
{
    if (Netzwerk_Ist_Client() || !initialisiert) return;
    Msg_Debug("Kalender_Jedes_Jahr\n");
    bloecke_leeren();
    Jedes_Jahr();
    saisonstaerke_protokollieren();
}

void Kalender_Re_Init()
{
    if (!initialisiert) return;
    Msg_Debug("Kalender_Re_Init\n");
    bloecke_leeren();
}

void Kalender_Jeden_Tag_Leer(int, int, int) {}

void Kalender_Spiel_Abrechnen(int team, void* spiel)
{
    Stadion_Betriebskosten_Buchen(team);
    Werbung_Einnahmen_Buchen(team);
    Rangliste_Spiel_Eintragen(team, spiel);
    Bank_Nachspiel_Abrechnung(team, spiel);
}

void Kalender_Client_Team_Holen(int team)
{
    Stadion_Client_Init();
    Werbung_Set_Cache_Gueltig();
    Bank_Internet_Client_Refresh_Team(team);
}

// ---- hooks and requests ----------------------------------------------------------------------

void Kalender_Team_Neuer_Manager(int) {}
void Kalender_Team_Init(int) {}

// The server's table of requests ends before this one: a client's developer commands
// reach it and change nothing there.
void Kalender_Internet_Client_Befehl(int befehl, int wert)
{
    if (!Netzwerk_Ist_Client()) return;
    Internet_Aufruf<Anfrage::KALENDER_BEFEHL>(befehl, wert);
    if (!Internet_Client_Letzter_Aufruf_Ok()) Msg_Debug("Kalender_Internet_Client_Befehl %d: keine Antwort", befehl);
}
