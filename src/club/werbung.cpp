/*
 * Runs the sponsorship business of clubs that have a manager: it makes up offers, turns accepted
 * ones into contracts, books the income and lets contracts expire. Each such club has one record
 * with nine contract slots and a single open offer, and nearly everything here reads or changes
 * that record in place. Werbung_Init has to come first, otherwise the record cannot be reached.
 * Accepting an offer at once creates the next one, and the automatic mode relies on that to go on
 * judging. On a network client, offers and acceptances are sent to the server, and a flag records
 * whether the local copy of the contracts must be fetched again.
 */
#include "club/werbung.h"
#include "club/werbung_test.h"

#include "club/bank.h"
#include "club/manager.h"
#include "club/sitzung.h"
#include "club/spieler.h"
#include "club/team.h"
#include "club/teamwertung.h"
#include "menu/texte.h"
#include "os/os_text.h"
#include "platform/io.h"
#include "platform/msg.h"
#include "platform/netzmodus.h"
#include "platform/read_config.h"
#include "platform/sortmisch.h"
#include "season/season.h"
#include "transport/fernaufruf.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <strings.h>

// One entry per sponsor, shared by all teams. The numbers are saved and sent over the network,
// while the names are rebuilt locally from the screen texts.
Werbepartner Werbepartner_Tabelle[WERBUNG_SPONSOREN];
Werbung_Konfig_Struct Werbung_Konfig;

namespace {

constexpr int TEXT_SEKTION = TEXT_WERBUNG_SCREEN;
// Sponsor s has text 27 + s, so sponsor 19 uses 46 and the contract kinds follow directly from 47.
constexpr int TEXT_ERSTER_SPONSOR = 27;
constexpr int TEXT_ERSTE_ART = 47;
constexpr int TEXT_KEIN_PLATZ = 53;
constexpr int TEXT_KEIN_ANGEBOT = 54;
constexpr int TEXT_PAUSE_ENDE = 58;
constexpr int KATEGORIE_EINNAHME = 4;
constexpr int KATEGORIE_SUCHE = 8;

// Starting values for both numbers of a sponsor. The price factor is overwritten as soon as that
// sponsor is drawn for an offer.
constexpr int32_t RESERVIERT[WERBUNG_SPONSOREN] = {10, 12, 13, 14, 15, 16, 17, 18, 19, 20,
                                                   21, 22, 23, 24, 25, 10, 12, 16, 18, 22};

bool initialisiert = false;
// Matters on a client only: false makes the next Werbung_Get_Vertraege for the own team fetch the
// data from the server.
bool client_kopie_gueltig = false;
// The name references and their resolved texts; a resolved name points into the screen texts.
char name_referenz[WERBUNG_SPONSOREN][8];
// Static like the names above, because art_name points at these buffers until the reference is
// resolved.
char art_referenz[4][8];
const char* art_name[4] = {"", "", "", ""};

// Guards the entry points; a call before Werbung_Init is logged and gives the caller its empty
// result.
bool bereit()
{
    if (initialisiert) return true;
    Msg_Debug("%s", "Werbung muß initialisiert werden"_cp);
    return false;
}

const char* text(int nummer)
{
    return Screen_Text(TEXT_SEKTION, nummer);
}

int art_von_slot(int slot) { return Werbung_Get_Vertragsart(slot); }

// The paying side comes first and -1 stands for the outside world: income is booked from -1 to the
// team, search fees from the team to -1. Zero amounts leave no entry.
void buchen(int zahler, int empfaenger, int betrag, int kategorie)
{
    if (betrag == 0) return;
    Bank_Ueberweisung(zahler, empfaenger, static_cast<float>(betrag), static_cast<uint8_t>(kategorie), 1, -1);
}

// Messages of the sponsor screen reach the manager who sits at this computer.
void meldung(int team, int nummer)
{
    if (Netzwerk_Ist_Server() && team != Team_Globale.aktives_team) return;
    Util_Message("%s", text(nummer));
}

} // namespace

// Sets one value by its name, ignoring case. Values outside the range are pulled to its edge
// rather than refused: a contract length of 3 becomes 5. Only an unknown or missing name gives
// false.
bool Werbung_Konfig_Setzen(const char* schluessel, int wert)
{
    if (!schluessel) return false;
    struct Eintrag {
        const char* name;
        int* ziel;
        int min, max;
    };
    Werbung_Konfig_Struct& k = Werbung_Konfig;
    const Eintrag tabelle[] = {
        {"WERBUNG_GRUNDPREIS", &k.grundpreis, 0, 100},
        {"WERBUNG_TV_AUFPREIS", &k.aufpreis[0], 0, 500},
        {"WERBUNG_HAUPTSPONSOR_AUFPREIS", &k.aufpreis[1], 0, 500},
        {"WERBUNG_BANDE_AUFPREIS", &k.aufpreis[2], 0, 500},
        {"WERBUNG_ERSATZPARTNER_AUFPREIS", &k.aufpreis[3], 0, 500},
        {"WERBUNG_RANGLISTEN_PROGRESSION", &k.ranglisten_progression, 0, 999},
        {"WERBUNG_RANGLISTEN_PROGRESSION_GRENZE", &k.ranglisten_progression_grenze, 0, 500},
        {"WERBUNG_SUCHPREIS", &k.suchpreis, 0, 100000},
        {"WERBUNG_SUCHPREIS_ADD", &k.suchpreis_add, 0, 100000},
        {"WERBUNG_VERTRAGSDAUER", &k.vertragsdauer, 5, 50},
    };
    for (const Eintrag& e : tabelle)
        if (strcasecmp(e.name, schluessel) == 0) {
            *e.ziel = std::clamp(wert, e.min, e.max);
            return true;
        }
    return false;
}

bool Werbung_Cfg_Befehl(const char* schluessel)
{
    if (!schluessel || strncasecmp(schluessel, "WERBUNG_", 8) != 0) return false;
    // Only a known key takes the value that follows it.
    Werbung_Konfig_Struct probe = Werbung_Konfig;
    // This call only finds out whether the name is known, but it overwrites the value in doing so.
    // That is why the settings were copied before and are put back on the next line.
    if (!Werbung_Konfig_Setzen(schluessel, 0)) return false;
    Werbung_Konfig = probe;
    // The number is taken from the configuration only now. Reading it for an unknown name would
    // swallow input that another reader of the file may need.
    return Werbung_Konfig_Setzen(schluessel, Read_Config_Get_Int());
}

void Werbung_DeInit() { initialisiert = false; }

void Werbung_Init()
{
    // Calling this again is allowed: it puts both sponsor numbers back to their starting values
    // and resolves the names anew.
    if (initialisiert) Werbung_DeInit();
    initialisiert = true;
    client_kopie_gueltig = false;
    for (int s = 0; s < WERBUNG_SPONSOREN; ++s) {
        Werbepartner_Tabelle[s].reserviert = RESERVIERT[s];
        Werbepartner_Tabelle[s].preisfaktor = RESERVIERT[s];
    }
    Werbung_Sponsoren_Lokalisieren();
}

int Werbung_Ist_Initialisiert() { return bereit() ? 1 : 0; }

// Writes a reference such as "*27" for each name and lets it be replaced by the text it refers to.
// As resolved names point into the screen texts, this has to run again when those texts are
// replaced.
void Werbung_Sponsoren_Lokalisieren()
{
    for (int s = 0; s < WERBUNG_SPONSOREN; ++s) {
        std::snprintf(name_referenz[s], sizeof name_referenz[s], "*%d", TEXT_ERSTER_SPONSOR + s);
        Werbepartner_Tabelle[s].name = name_referenz[s];
        Gfx_Text_Referenz_Aufloesen(&Werbepartner_Tabelle[s].name, Screen_Texte[TEXT_SEKTION]);
    }
    for (int a = 0; a < 4; ++a) {
        std::snprintf(art_referenz[a], sizeof art_referenz[a], "*%d", TEXT_ERSTE_ART + a);
        art_name[a] = art_referenz[a];
        Gfx_Text_Referenz_Aufloesen(&art_name[a], Screen_Texte[TEXT_SEKTION]);
    }
}

// Never returns null, so the result can be printed directly; an unknown sponsor gives an empty
// string.
const char* Werbung_Get_Sponsor_Name(int sponsor)
{
    if (sponsor < 0 || sponsor >= WERBUNG_SPONSOREN || !Werbepartner_Tabelle[sponsor].name) return "";
    return Werbepartner_Tabelle[sponsor].name;
}

const char* Werbung_Get_Vertragsart_Name(int art) { return art >= 0 && art < 4 && art_name[art] ? art_name[art] : ""; }

// A pointer would mean nothing in a file, so of the name only a 1 or 0 is stored, telling whether
// there was one.
int Werbung_Write_Bin_Block(FILE* stream)
{
    if (!bereit()) return 0;
    Werbepartner_Satz satz[WERBUNG_SPONSOREN];
    for (int s = 0; s < WERBUNG_SPONSOREN; ++s)
        satz[s] = {Werbepartner_Tabelle[s].name ? 1u : 0u, Werbepartner_Tabelle[s].reserviert,
                   Werbepartner_Tabelle[s].preisfaktor};
    return IO_Write(stream, satz, sizeof satz);
}

// Reads into a local array first, so a failed read leaves the table as it was. The stored name
// mark is ignored and the names come from the current texts.
int Werbung_Read_Bin_Block(FILE* stream)
{
    if (!bereit()) return 0;
    Werbepartner_Satz satz[WERBUNG_SPONSOREN];
    if (!IO_Read(stream, satz, sizeof satz)) return 0;
    for (int s = 0; s < WERBUNG_SPONSOREN; ++s) {
        Werbepartner_Tabelle[s].reserviert = satz[s].reserviert;
        Werbepartner_Tabelle[s].preisfaktor = satz[s].preisfaktor;
    }
    client_kopie_gueltig = false;
    Werbung_Sponsoren_Lokalisieren();
    return 1;
}

// Null when the module is not initialised or the team has no manager, so callers must test it. The
// pointer leads to the live record: the functions below change contracts by writing through it.
Werbung_Vertraege* Werbung_Get_Vertraege(int team)
{
    if (!bereit() || !Team_Hat_Manager(team)) return nullptr;
    if (Netzwerk_Ist_Client() && team == Internet_Sitzung.aktuelles_team && !client_kopie_gueltig) {
        // If fetching fails, the flag stays false. The caller then gets the record as it stands,
        // and the next call tries again.
        if (Manager_Internet_Client_Get_Managerdaten()) client_kopie_gueltig = true;
    }
    return static_cast<Werbung_Vertraege*>(Team_Zeiger(MANAGER_WERBUNG, team, nullptr, READ));
}

// Slot 0 is kind 0, slot 1 kind 1, slots 2 to 7 kind 2 and slot 8 kind 3. The kind serves as an
// index into the surcharges and counters, so -1 must not be used as one.
int Werbung_Get_Vertragsart(int slot)
{
    if (slot == 0) return 0;
    if (slot == 1) return 1;
    if (slot >= 2 && slot <= 7) return 2;
    if (slot == 8) return 3;
    return -1;
}

// Weighs team strength at 60 percent, and overall rank and league place at 20 percent each. It is
// no percentage: strength alone can reach 181, and the configured exponent can push the result far
// higher. Offers multiply their amount by it.
int Werbung_Get_Attraktivitaet(int team)
{
    if (!bereit()) return 0;
    Rangliste_Eintrag* r = nullptr;
    if (!Rangliste_Get_Team(team, &r)) return 0;
    const int n = Rangliste_Anzahl();
    // Place 100 of 200 gives 50. Teams without a ranking score also get 50, and nobody falls below
    // 30.
    int rang = (n == 0 || r->gesamt_stand == 0) ? 50 : 100 - r->platz_gesamt * 100 / n;
    rang = std::max(rang, 30);

    // A strength of 99 gives 99 * 100 / 132 - 15 = 60, which the power turns into 102. The clamp
    // comes before the power, so its base is never negative.
    int staerke = Team_Get_Staerke(team, TEAM_STAERKE_VERFUEGBAR) * 100 / 132 - 15;
    staerke = std::clamp(staerke, 0, 100);
    staerke = static_cast<int>(std::pow(static_cast<double>(staerke), 1.13));

    int tabelle = 50;
    const int liga = Team_Wert(TEAM_LIGA_WETTBEWERB, team, 0, READ);
    if (liga >= 0) {
        const Wettbewerb_Info* info = Wettbewerb_Get_Info(liga);
        int groesse = 18;
        // With this flag set, the place is measured against half of the teams. Then first of 18
        // gives 17 * 100 / 18 = 94 and last gives 0; without a league the value stays at 50.
        if (info) groesse = (info->flags & 4) ? info->teams / 2 : info->teams;
        const int platz = Wettbewerb_Get_Tabellenplatz_Bereich(liga, team, -1, -1, -1, 0);
        // A league without teams has no table to stand in.
        if (groesse > 0) tabelle = (groesse - platz) * 100 / groesse;
    }
    const int h = (60 * staerke + 20 * rang + 20 * tabelle) / 100;
    // Only this share of the value is raised to the power, the rest counts as it is. With h = 100,
    // a share of 50 and an exponent of 1.2, 50 + 109 = 159 results.
    const int teil = h * Werbung_Konfig.ranglisten_progression_grenze / 100;
    const double exponent = Werbung_Konfig.ranglisten_progression / 100.0;
    // The configured exponent goes up to 9.99: the power can leave the int range long
    // before the offers do anything sensible with it, so it stops at the largest int.
    const double potenz = std::pow(static_cast<double>(teil), exponent);
    const int64_t a = (h - teil) + (potenz < 2147483647.0 ? static_cast<int64_t>(potenz) : int64_t{2147483647});
    return static_cast<int>(std::min<int64_t>(a, 2147483647));
}

// The fee grows with the club's average market value and with each request since the last booking.
// Adding 4900 before dividing rounds up to full 5000s but drops a remainder below 100: 10100
// becomes 15000, 10099 becomes 10000.
int Werbung_Get_Angebotskosten(int team)
{
    const Werbung_Vertraege* v = Werbung_Get_Vertraege(team);
    if (!v) return 0;
    const int64_t wert = Team_Get_Durchschnitts_Marktwert(team, -1, 0);
    const int64_t x = std::max<int64_t>(wert / 2, 20) *
                      (static_cast<int64_t>(v->anfragen) * Werbung_Konfig.suchpreis_add + Werbung_Konfig.suchpreis) / 100;
    return static_cast<int>((x + 4900) / 5000 * 5000);
}

// Replaces the team's open offer with a new one: choose a slot, which gives the kind, then a
// sponsor, the amount and the term. On a client the server does all this, and -1 there leaves the
// automatic mode as it is.
int Werbung_Neues_Angebot(int team, uint8_t kosten)
{
    if (!bereit()) return 0;
    if (Netzwerk_Ist_Client()) return Werbung_Internet_Client_Vertrag_Abschliessen(team, -1, 1, 0);
    Werbung_Vertraege* v = Werbung_Get_Vertraege(team);
    if (!v) return 0;

    // Per kind, the number of free slots and the smallest amount now paid. The first decides
    // whether running contracts may be replaced, the second is the basis for offers of kind 3.
    int frei_je_art[4] = {};
    int kleinster[4] = {};
    for (int s = 0; s < WERBUNG_SLOTS; ++s) {
        const int a = art_von_slot(s);
        if (v->betrag[s] == 0) ++frei_je_art[a];
        else if (kleinster[a] == 0 || v->betrag[s] < kleinster[a]) kleinster[a] = v->betrag[s];
    }
    int moeglich[WERBUNG_SLOTS];
    int n = 0;
    for (int s = 0; s < WERBUNG_SLOTS; ++s)
        if (v->betrag[s] == 0) moeglich[n++] = s;
    // A running contract is a candidate only when its lock has ended and its kind has no free
    // slot. No slot can enter the list twice, so it never exceeds its size.
    for (int s = 0; s < WERBUNG_SLOTS; ++s)
        if (v->betrag[s] != 0 && v->sperre[s] == 0 && frei_je_art[art_von_slot(s)] == 0) moeglich[n++] = s;

    const int preis = Werbung_Get_Angebotskosten(team);
    // The fee is due when the caller asks for it, and also when no slot is available at all.
    if ((n == 0 || kosten) && preis != 0) buchen(team, -1, preis, KATEGORIE_SUCHE);

    // The draw is among slots, not kinds, so six free slots of kind 2 make that kind six times as
    // likely as another with one. With no candidate the index goes unused and the kind is 0.
    const int wahl = SortMisch_Zufall(0, n - 1);
    const int art = n > 0 ? art_von_slot(moeglich[wahl]) : art_von_slot(0);
    int sponsor;
    if (art == 0) sponsor = SortMisch_Zufall(15, 19);
    else sponsor = SortMisch_Zufall(0, 14);
    const int g = Werbung_Konfig.grundpreis;
    // Sponsors 0 to 14 add their number to the base price, 15 to 19 twice their distance from 15.
    // Sponsor 3 gives g + 3, sponsor 17 gives g + 4.
    const int pf = sponsor < 15 ? g + sponsor : g + 2 * sponsor - 30;
    Werbepartner_Tabelle[sponsor].preisfaktor = pf;

    const int* aufpreis = Werbung_Konfig.aufpreis;
    v->angebot_sponsor = sponsor;
    v->angebot_art = art;
    v->angebot_ersatz[0] = v->angebot_ersatz[1] = v->angebot_ersatz[2] = 0;
    if (art != 3) {
        // The percentage varies by 15 around the surcharge. A price factor of 20 at 110 percent
        // gives 22000; an attractiveness of 80 makes that 17600, cut to 17000. The acceptance
        // value of 85 to 115 tells how good the draw was, whatever the surcharge.
        const int prozent = SortMisch_Zufall(aufpreis[art] - 15, aufpreis[art] + 15);
        int64_t betrag = static_cast<int64_t>(pf) * prozent * 10;
        betrag = Werbung_Get_Attraktivitaet(team) * betrag / 100 / 1000 * 1000;
        v->angebot_betrag = static_cast<int32_t>(std::min<int64_t>(betrag, 2147483647 / 1000 * 1000));
        v->angebot_annahme = prozent + 100 - aufpreis[art];
    } else {
        int r = 0;
        int32_t betrag[4] = {};
        for (int k = 0; k < 4; ++k) {
            r = SortMisch_Zufall(70, 105);
            const int z = SortMisch_Zufall(aufpreis[k] - 15, aufpreis[k] + 15);
            // Four fifths come from r percent of the smallest amount now paid for that kind, one
            // fifth from a fresh price. With 50000, r = 100, z = 100 and a factor of 20 this is
            // 40000 + 4000 = 44000.
            int64_t b = static_cast<int64_t>(kleinster[k] / 100) * r * 80 / 100 +
                        static_cast<int64_t>(z) * pf / 100 * 1000 * 20 / 100;
            betrag[k] = static_cast<int32_t>(b / 1000 * 1000);
        }
        for (int k = 0; k < 3; ++k) v->angebot_ersatz[k] = betrag[k];
        v->angebot_betrag = betrag[0];
        v->angebot_annahme = r + 12;
    }
    const int d = Werbung_Konfig.vertragsdauer;
    // The term lies between half and one and a half times the configured length, so 10 to 30 for
    // 20. The lock is 1 to 4 shorter, which allows a contract to be replaced shortly before it
    // ends.
    v->angebot_laufzeit = SortMisch_Zufall(d * 50 / 100, d * 150 / 100);
    const int abzug = SortMisch_Zufall(1, 4);
    v->angebot_sperre = v->angebot_laufzeit - abzug;
    return 1;
}

// Moves the open offer into a slot of its kind. An amount of 0 means that there is no offer. The
// result is false, and the contracts stay as they are, when there is no offer or no slot can take
// it.
bool Werbung_Angebot_Annehmen(int team)
{
    if (!bereit()) return false;
    if (Netzwerk_Ist_Client()) return Werbung_Internet_Client_Vertrag_Abschliessen(team, -1, 0, 1) != 0;
    Werbung_Vertraege* v = Werbung_Get_Vertraege(team);
    if (!v) return false;
    if (v->angebot_betrag == 0) {
        meldung(team, TEXT_KEIN_ANGEBOT);
        return false;
    }
    int slot = -1;
    for (int s = 0; s < WERBUNG_SLOTS && slot == -1; ++s)
        if (art_von_slot(s) == v->angebot_art && v->betrag[s] == 0) slot = s;
    // With no slot free, the lowest-paying contract whose lock has ended gives way and is simply
    // overwritten.
    if (slot == -1) {
        for (int s = 0; s < WERBUNG_SLOTS; ++s)
            if (art_von_slot(s) == v->angebot_art && v->sperre[s] == 0 && (slot == -1 || v->betrag[s] < v->betrag[slot]))
                slot = s;
    }
    if (slot == -1) {
        meldung(team, TEXT_KEIN_PLATZ);
        return false;
    }
    v->sponsor[slot] = static_cast<int8_t>(v->angebot_sponsor);
    v->laufzeit[slot] = v->angebot_laufzeit;
    v->sperre[slot] = v->angebot_sperre;
    // Slot 8 carries three amounts, one for each of the other kinds. The first is repeated as the
    // slot's own amount, since zero there would mark the slot as free.
    if (slot == 8) {
        for (int k = 0; k < 3; ++k) v->ersatz_betrag[k] = v->angebot_ersatz[k];
        v->betrag[slot] = v->angebot_ersatz[0];
    } else {
        v->betrag[slot] = v->angebot_betrag;
    }
    // Replaces the accepted offer, so that it cannot be accepted a second time.
    Werbung_Neues_Angebot(team, 0);
    return true;
}

// Counts a search and reports how annoyed the sponsors are, from 0 to 3. The sixth step jumps to
// 10, four more searches reach 14 and jump to 18, and another four reach 22 and start a pause of 1
// or 2 bookings.
int Werbung_Verhandeln(int team)
{
    Werbung_Vertraege* v = Werbung_Get_Vertraege(team);
    if (!v) return 0;
    if (v->verhandlung < 100) ++v->verhandlung;
    if (v->anfragen < 100) ++v->anfragen;
    switch (v->verhandlung) {
    case 6: v->verhandlung = 10; return 1;
    case 14: v->verhandlung = 18; return 2;
    case 22: v->pause = static_cast<int8_t>(SortMisch_Zufall(1, 2)); return 3;
    default: return 0;
    }
}

// Performs one booking for a team; a client leaves it to the server. The eight ordinary slots come
// first, because the payments of slot 8 depend on how many of them are free.
void Werbung_Einnahmen_Buchen(int team)
{
    if (Netzwerk_Ist_Client()) return;
    Werbung_Vertraege* v = Werbung_Get_Vertraege(team);
    if (!v) return;
    int frei[3] = {};
    for (int s = 0; s < 8; ++s) {
        if (v->betrag[s] == 0) {
            ++frei[art_von_slot(s)];
            continue;
        }
        // Payment comes before the term is counted down, so a contract still pays in its last
        // round. A slot that ends here is not yet counted as free and gets no substitute payment
        // until the next booking.
        buchen(-1, team, v->betrag[s], KATEGORIE_EINNAHME);
        if (v->laufzeit[s] > 0) --v->laufzeit[s];
        if (v->sperre[s] > 0) --v->sperre[s];
        if (v->laufzeit[s] == 0) {
            v->betrag[s] = 0;
            v->sperre[s] = 0;
        }
    }
    // Slot 8 pays for each free slot of a kind: 5000 with three free slots of kind 2 brings 15000.
    for (int k = 0; k < 3; ++k)
        if (v->ersatz_betrag[k] != 0 && frei[k] > 0) buchen(-1, team, v->ersatz_betrag[k] * frei[k], KATEGORIE_EINNAHME);
    if (v->laufzeit[8] != 0) {
        --v->laufzeit[8];
        if (v->laufzeit[8] == 0) {
            v->betrag[8] = 0;
            v->sperre[8] = 0;
            v->ersatz_betrag[0] = v->ersatz_betrag[1] = v->ersatz_betrag[2] = 0;
        } else if (v->sperre[8] > 0) {
            --v->sperre[8];
        }
    }
    // Has to come before the automatic mode, which then judges this new offer first.
    Werbung_Neues_Angebot(team, 0);
    if (v->automatik) Werbung_Automatik(team, 0);
    if (v->pause > 0) {
        --v->pause;
        if (v->pause == 0) News_Neu(-1, team, -1, 4100, nullptr, "%s", text(TEXT_PAUSE_ENDE));
    }
    // The annoyance fades by 2 per booking, and the search fee falls back to its base.
    v->verhandlung = static_cast<int8_t>(std::max(0, v->verhandlung - 2));
    v->anfragen = 0;
}

// Accepts offers that are good enough and otherwise searches for new ones, until all slots are
// taken, the money or the rounds run out, or an acceptance fails. einrichten selects the free
// search used when a team is set up.
void Werbung_Automatik(int team, int einrichten)
{
    if (Netzwerk_Ist_Client()) return;
    Werbung_Vertraege* v = Werbung_Get_Vertraege(team);
    if (!v) return;
    int runden = einrichten ? 400 : 2;
    for (;;) {
        int j = 0;
        for (int s = 0; s < WERBUNG_SLOTS; ++s) j += v->betrag[s] == 0;
        if (j == 0) return;
        const int s = v->angebot_sponsor;
        // Ranks the sponsor from 0 to 100 within its group, so 7 and 17 both give 50. The lowest
        // of each group gives 0 and is never accepted.
        const int d = s < 15 ? s * 100 / 14 : (s - 15) * 100 / 4;
        const int e = d * v->angebot_annahme / 100;
        // The more slots are free, the lower the demands. With all nine free the limit is -15 and
        // any value above 0 will do; with one free it is 74.
        if (e != 0 && 85 - j * 100 / 9 < e) {
            if (!Werbung_Angebot_Annehmen(team)) return;
            continue;
        }
        if (Bank_Get_Kontostand(team, 0, -1) <= 800000 || runden <= 0) return;
        if (einrichten) {
            Werbung_Neues_Angebot(team, 0);
        } else {
            // In normal play every search costs the fee and adds to the annoyance, so it stops
            // after two requests per booking.
            if (v->anfragen >= 2) return;
            Werbung_Neues_Angebot(team, 1);
            Werbung_Verhandeln(team);
        }
        --runden;
    }
}

// Empties the record, which also switches the automatic mode off, and fills the slots on request
// or at difficulty 0. The locks are cleared before the last offer is made, because they decide
// which slots it may be for.
bool Werbung_Team_Zuruecksetzen(int team, int fuellen)
{
    Rangliste_Init_Falls_Noetig();
    Werbung_Vertraege* v = Werbung_Get_Vertraege(team);
    if (!v) return false;
    std::memset(v, 0, sizeof *v);
    if (fuellen || Spiel_Schwierigkeit == 0) {
        for (int i = 0; i < WERBUNG_SLOTS; ++i) Werbung_Automatik(team, 1);
        for (int& s : v->sperre) s = 0;
    }
    Werbung_Neues_Angebot(team, 0);
    // Filling every slot ends with a paid offer: that fee is the set-up's, not the first match's.
    Bank_Eroeffnung_Abschliessen(team);
    return true;
}

void Werbung_Neue_Angebote_Alle()
{
    if (!bereit() || !Team_Ist_Initialisiert()) return;
    for (int t = 0; t < Team_Globale.anzahl_teams; ++t)
        if (Team_Hat_Manager(t)) Werbung_Neues_Angebot(t, 0);
}

// The values are 0 for an empty board and otherwise the sponsor number plus one. True means they
// come from real contracts, false that they were drawn or the arguments were unusable.
bool Werbung_Get_Banden_Sponsoren(int team, int* werte, int anzahl)
{
    if (!werte || anzahl <= 0) return false;
    if (const Werbung_Vertraege* v = Werbung_Get_Vertraege(team)) {
        for (int i = 0; i < std::min(6, anzahl); ++i) werte[i] = v->betrag[i] != 0 ? v->sponsor[i] + 1 : 0;
        return true;
    }
    // A club without sponsor records shows the same boards all season: the draws come
    // from a cursor seeded by the season and the club's name, and the game's own
    // sequence is left where it was.
    const int cursor = SortMisch_Get_Index();
    int saat = Kalender_Get_Saison() * 100;
    const char* name = Team_String(TEAM_NAME_ZEIGER, team, nullptr, READ);
    // The cast to signed char gives the same seed on platforms whose plain char is unsigned.
    for (const char* c = name; c && *c; ++c) saat = (static_cast<signed char>(*c) * 10 + saat) % 9999;
    SortMisch_Set_Index(saat, 0);
    for (int i = 0; i < 6; ++i) {
        // All six values are drawn even when fewer are wanted.
        const int w = SortMisch_Zufall(0, 15);
        if (i < anzahl) werte[i] = w;
    }
    SortMisch_Set_Index(cursor, 0);
    return false;
}

int Werbung_Internet_Client_Vertrag_Abschliessen(int team, int automatik, int neues_angebot, int annehmen)
{
    const int r = Internet_Aufruf<Anfrage::WERBUNG_VERTRAG_ABSCHLIESSEN>(team, automatik, neues_angebot, annehmen);
    // Cleared even after a failed call, so that the next access gets the server's state.
    client_kopie_gueltig = false;
    return r;
}

// Carries out a client's request for its own team only. The order is fixed: automatic mode, new
// offer, acceptance. If an acceptance is asked for, it alone decides the result.
int Werbung_Internet_Server_Vertrag_Abschliessen(int team, int automatik, int neues_angebot, int annehmen)
{
    if (!bereit()) return 0;
    if (team != Internet_Sitzung.aktuelles_team) {
        Msg_Debug("Werbung_Internet_Server_Vertrag_Abschliessen: fremdes Team %d!", team);
        return 0;
    }
    Werbung_Vertraege* v = Werbung_Get_Vertraege(team);
    if (!v) return 0;
    int ergebnis = 0;
    if (automatik != -1) {
        v->automatik = static_cast<int16_t>(automatik);
        if (automatik != 0) Werbung_Automatik(team, 0);
        ergebnis = 1;
    }
    if (neues_angebot) {
        // The server always charges the fee and counts the search itself, whatever the client has
        // done.
        Werbung_Neues_Angebot(team, 1);
        Werbung_Verhandeln(team);
        ergebnis = 1;
    }
    if (annehmen) ergebnis = Werbung_Angebot_Annehmen(team) ? 1 : 0;
    client_kopie_gueltig = false;
    return ergebnis;
}

// The table changes only after a successful call, and the local names stay.
int Werbung_Internet_Client_Get_Werbefirmen()
{
    Werbepartner_Satz satz[WERBUNG_SPONSOREN];
    const int r = Internet_Aufruf<Anfrage::WERBUNG_GET_WERBEFIRMEN>(satz);
    if (!r) return 0;
    for (int s = 0; s < WERBUNG_SPONSOREN; ++s) {
        Werbepartner_Tabelle[s].reserviert = satz[s].reserviert;
        Werbepartner_Tabelle[s].preisfaktor = satz[s].preisfaktor;
    }
    return r;
}

// The buffer must have room for a record of every sponsor.
int Werbung_Internet_Server_Send_Werbefirmen(void* tabelle)
{
    if (!tabelle || !bereit()) return 0;
    auto* satz = static_cast<Werbepartner_Satz*>(tabelle);
    for (int s = 0; s < WERBUNG_SPONSOREN; ++s)
        satz[s] = {1u, Werbepartner_Tabelle[s].reserviert, Werbepartner_Tabelle[s].preisfaktor};
    return 1;
}

int Werbung_Internet_Client_Schreibe_Werte(int team)
{
    Werbung_Vertraege kopie{};
    const int r = Internet_Aufruf<Anfrage::WERBUNG_SCHREIBE_WERTE>(&kopie, team, 0, 0, 0, 0);
    client_kopie_gueltig = false;
    return r;
}

// The record is copied back even when the acceptance failed, so the caller sees the current state.
// The buffer must hold a complete Werbung_Vertraege.
int Werbung_Internet_Server_Angebot_Annehmen(int team, void* vertraege)
{
    if (!vertraege || team != Internet_Sitzung.aktuelles_team) return 0;
    const bool ok = Werbung_Angebot_Annehmen(team);
    if (const Werbung_Vertraege* v = Werbung_Get_Vertraege(team)) std::memcpy(vertraege, v, sizeof *v);
    return ok ? 1 : 0;
}

void Werbung_Set_Cache_Ungueltig() { client_kopie_gueltig = false; }
void Werbung_Set_Cache_Gueltig() { client_kopie_gueltig = true; }
