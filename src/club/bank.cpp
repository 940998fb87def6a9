/*
 * Keeps the clubs' money: balances, a ring of bookings per account, credits and deposits, and the
 * texts that show amounts. Money moves through Bank_Ueberweisung, which debits the payer with
 * Bank_Auszahlung before it credits the receiver with Bank_Einzahlung; -1 stands for a party
 * outside the clubs. After a match Bank_Nachspiel_Abrechnung settles due contracts, books the
 * match figures and opens the next period. Bank_Init must run first, since the lists and rates are
 * set up there. On a network client, payments and credits go to the server, and the functions at
 * the end refresh the local copies.
 */
#include "club/bank.h"
#include "club/rueckgabe.h"
#include "club/bank_test.h"

#include "club/manager.h"
#include "club/sitzung.h"
#include "club/team.h"
#include "menu/texte.h"
#include "os/os_clock.h"
#include "os/os_text.h"
#include "platform/io.h"
#include "platform/liste.h"
#include "platform/msg.h"
#include "platform/netzmodus.h"
#include "platform/sortmisch.h"
#include "platform/util.h"
#include "platform/w32_memory.h"
#include "season/season.h"
#include "transport/fernaufruf.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <ctime>

// Saved and loaded as one block. The balances are in kontostand, indexed by team, and not in the
// account record, so a team without an account still has a balance.
Bank_Daten Bank_Block;
// Relative values of the currencies. 100 units of currency 1 become 100 * 182 / 100 = 182 units of
// currency 0, and 100 units of currency 0 become 100 * 100 / 20 = 500 of currency 2.
float Bank_Kurse[BANK_WAEHRUNGEN] = {100.0f, 182.0f, 20.0f};
// Held outside Bank_Block because the block goes to file as raw bytes; the block itself only notes
// with 1 or 0 whether a name is set.
const char* Bank_Name = nullptr;
// Bank_Konto records with the team as key.
Liste_Element Bank_Kontenliste;
// Filled from the server's data on a client; it is not written to the save file.
Liste_Element Bank_Zweite_Liste;
// Bank_Vertrag records with the team as key. A negative betrag is a debt of that team, a positive
// one is money it gets back.
Liste_Element Bank_Vertragsliste;

namespace {

// Guards the list heads: until Bank_Init has set them up, Bank_Get_Konto returns null and
// Bank_DeInit does nothing.
bool initialisiert = false;
// A client's copies of the server's bank.
bool daten_geholt = false;
// True while the client's bookings match the last fetch. A payment or a refresh clears it, and the
// next Bank_Get_Periodensumme then fetches the ring again.
bool ring_aktuell = false;

// Both tables are indexed by Bank_Laufzeit_Index. Longer terms earn more on a deposit and cost
// less on a credit.
constexpr float anlage_zinsen_start[BANK_ZINSSTUFEN] = {3.5f, 4.0f, 4.5f, 5.0f, 5.5f, 6.0f, 6.5f};
constexpr float kredit_zinsen_start[BANK_ZINSSTUFEN] = {8.5f, 8.3f, 8.1f, 8.0f, 7.8f, 7.5f, 7.2f};
// Lower bounds of the term steps: entry i is the shortest term that reaches rate step i - 1, from
// entry 2 upwards.
constexpr int laufzeit_schwellen[8] = {0, 1, 3, 6, 12, 24, 36, 48};

constexpr int GELD_PUFFER = 8;
constexpr int GELD_PUFFER_GROESSE = 30;
// Results of Bank_Geld_Zu_Text, handed out in turn, so that several amounts can stand in one
// message. A result is overwritten by the eighth call after it.
char geld_puffer[GELD_PUFFER][GELD_PUFFER_GROESSE];
int geld_cursor = 0;
// Shared result of Bank_Zahl_Zu_Text; the next call overwrites it.
char zahl_puffer[64];

// State of Bank_Zufallszahl. Bank_Init puts it back to 1, which makes the sequence repeat.
unsigned int zufall_zustand = 1;
// While this is null, uhr_index takes the virtual or the system time.
Bank_Uhr_Fn uhr = nullptr;

// Turns the time into a position from 0 to SORTMISCH_ANZAHL - 1. The remainder of a negative time
// is negative in C++, hence the change of sign at the end.
int uhr_index()
{
    // On the virtual clock a run replays bit for bit: its time of day is the virtual one.
    long long sekunden = uhr                    ? uhr()
                         : Os_Clock_Fixed_Tick() ? static_cast<long long>(Os_Millis() / 1000)
                                                 : static_cast<long long>(std::time(nullptr));
    long long i = sekunden % SORTMISCH_ANZAHL;
    return static_cast<int>(i < 0 ? -i : i);
}

// The length comes from the memory manager's own record of the block, because the network call
// hands over just a pointer. It is 0 when the manager gives no information.
size_t block_laenge(const void* block)
{
    W32_Memory_Block kopf;
    return W32_Memory_H_Info(block, &kopf) ? static_cast<size_t>(kopf.user_size) : 0;
}

bool team_ok(int team) { return team >= 0 && team < BANK_TEAMS; }

const char* bank_text(int n)
{
    return Screen_Text(TEXT_BANK_SCREEN, n);
}


// Multiplies by the source rate and divides by the target rate. A currency outside the table,
// including -1, leaves the amount as it is.
float umrechnen(float betrag, int von, int nach)
{
    if (von < 0 || von >= BANK_WAEHRUNGEN || nach < 0 || nach >= BANK_WAEHRUNGEN) return betrag;
    // A currency into itself stays exact (a float product and quotient would not).
    if (von == nach) return betrag;
    return betrag * Bank_Kurse[von] / Bank_Kurse[nach];
}

// A team without an account counts in the bank's own currency.
int konto_waehrung(const Bank_Konto* k) { return k ? k->waehrung : Bank_Block.waehrung; }

// Only reports the missing category to the manager and the log; the callers go on with the
// booking.
void ohne_kategorie(int team, uint8_t kategorie)
{
    Msg_To_Manager(0, team, "%s",
                   "Du Schlingel hast bei dieser Bank-Überweisung keine KATEGORIE angegeben. Die brauchen wir aber "
                   "für die Bilanz ;-)"_cp);
    Msg_Debug("%s", kategorie == 0 ? "Buchung ohne Kategorie" : "Buchung hat NIX-Kategorie");
}

// One step back in the ring, from slot 0 to the last slot. As index names the slot to be written
// next, the slot before it is the newest booking.
int ring_vorher(int i) { return i == 0 ? BANK_BUCHUNGEN - 1 : i - 1; }

// A new ring entry at the index, which then advances.
Bank_Buchung& neuer_eintrag(Bank_Konto* k)
{
    // A bad index restarts at 0 instead of writing outside the ring. Once the ring is full, the
    // slot handed out holds the oldest booking, which the caller overwrites.
    if (k->index < 0 || k->index >= BANK_BUCHUNGEN) k->index = 0;
    Bank_Buchung& b = k->buchungen[k->index];
    k->index = k->index + 1 >= BANK_BUCHUNGEN ? 0 : k->index + 1;
    return b;
}

// The credit line counts as available money here, and the result is in the bank's currency, in
// which the contracts are kept.
int geber_kontostand(int team) { return Bank_Get_Kontostand(team, 1, Bank_Block.waehrung); }

void vertrag_einfuegen(int team, const Bank_Vertrag& v)
{
    // In due order: after the last contract that is not due later.
    Liste_Element* nach = nullptr;
    for (Liste_Element* e = Bank_Vertragsliste.next; e; e = e->next) {
        const auto* w = static_cast<const Bank_Vertrag*>(e->data);
        // Contracts with the same due value stay in the order they were made, because only a later
        // one ends the search.
        if (w->faellig > v.faellig) break;
        nach = e;
    }
    Liste_Insert(&Bank_Vertragsliste, nach, &v, sizeof v, team);
}

// Removes list elements whose data are not the record size: a damaged block must not
// give records that are read past their end.
void falsche_groessen_entfernen(Liste_Element* kopf, int groesse, const char* was)
{
    Liste_Element* e = kopf->next;
    while (e) {
        // The successor must be read before the element is deleted.
        Liste_Element* weiter = e->next;
        // total_size includes the list node, so the node's size comes off before the comparison.
        // The key is checked as well, because it is used as a team number.
        if (e->total_size - LISTE_KNOTEN_GROESSE != groesse || !team_ok(e->key)) {
            Msg_Debug("Bank: %s mit falscher Groesse verworfen", was);
            Liste_Delete_Element(kopf, e);
        }
        e = weiter;
    }
}

} // namespace

// ---------------------------------------------------------------------------------
// Module life

void Bank_Init()
{
    // Empties the old lists before their heads are set up again. On the very first call there is
    // nothing to delete, and the untouched heads must not be walked.
    if (initialisiert) Bank_DeInit();
    // Sets every balance to 0 along with the rest, so all values that start differently have to be
    // set after this.
    std::memset(&Bank_Block, 0, sizeof Bank_Block);
    Bank_Block.waehrung = 0;
    Bank_Block.reserviert_8 = 256;
    Bank_Block.reserviert_24 = -1;
    std::memcpy(Bank_Block.anlage_zinsen, anlage_zinsen_start, sizeof anlage_zinsen_start);
    std::memcpy(Bank_Block.kredit_zinsen, kredit_zinsen_start, sizeof kredit_zinsen_start);
    Bank_Block.zins_4156 = 10.5f;
    Bank_Block.zins_4160 = 2.5f;
    Bank_Block.dispo_zins = 16.5f;
    Bank_Kurse[0] = 100.0f;
    Bank_Kurse[1] = 182.0f;
    Bank_Kurse[2] = 20.0f;
    initialisiert = true;
    Liste_Init(&Bank_Kontenliste);
    Liste_Init(&Bank_Zweite_Liste);
    Liste_Init(&Bank_Vertragsliste);
    zufall_zustand = 1;
    // Needs the start rates copied above, since it may shift the credit rates by a step.
    Bank_Zinsen_Schwanken();
    // A text reference, resolved below against the bank screen's texts. If these are not there,
    // the reference itself stays as the name.
    Bank_Name = "*27";
    if (Screen_Texte[TEXT_BANK_SCREEN][BANK_TEXT_NAME])
        Gfx_Text_Referenz_Aufloesen(&Bank_Name, Screen_Texte[TEXT_BANK_SCREEN]);
    Bank_Block.name = Bank_Name ? 1 : 0;
    daten_geholt = false;
    ring_aktuell = false;
}

int Bank_DeInit()
{
    if (!initialisiert) return 0;
    Liste_Delete_All(&Bank_Kontenliste);
    Liste_Delete_All(&Bank_Zweite_Liste);
    Liste_Delete_All(&Bank_Vertragsliste);
    initialisiert = false;
    return 1;
}

int Bank_Ist_Initialisiert()
{
    if (initialisiert) return 1;
    Msg_Debug("%s", "Bank muß initialisiert werden"_cp);
    return 0;
}

// Writes the block, the rates, the accounts and the contracts, in the order in which
// Bank_Read_Bin_Block reads them. Later parts are tried even after one has failed; the result then
// reports the failure.
int Bank_Write_Bin_Block(FILE* stream)
{
    if (!Bank_Ist_Initialisiert()) return 0;
    Bank_Daten kopie = Bank_Block;
    // The heads' bytes would be addresses of this process; the stored copy keeps zeros.
    std::memset(kopie.kontenliste, 0, sizeof kopie.kontenliste);
    std::memset(kopie.zweite_liste, 0, sizeof kopie.zweite_liste);
    std::memset(kopie.vertragsliste, 0, sizeof kopie.vertragsliste);
    int ok = IO_Write(stream, &kopie, sizeof kopie);
    ok &= IO_Write(stream, Bank_Kurse, sizeof Bank_Kurse);
    ok &= Liste_Save_File(stream, &Bank_Kontenliste);
    ok &= Liste_Save_File(stream, &Bank_Vertragsliste);
    return ok;
}

// Replaces the whole bank by the stored one. The old lists are emptied before the read, so on a
// failure the previous state is gone and the caller has to act on the 0.
int Bank_Read_Bin_Block(FILE* stream)
{
    if (!Bank_Ist_Initialisiert()) return 0;
    Liste_Delete_All(&Bank_Kontenliste);
    Liste_Delete_All(&Bank_Vertragsliste);
    Liste_Delete_All(&Bank_Zweite_Liste);
    const char* name = Bank_Name;
    int ok = IO_Read(stream, &Bank_Block, sizeof Bank_Block);
    Bank_Name = name;
    // The stored flag belongs to the process that saved; it is set again from the name this
    // process holds.
    Bank_Block.name = Bank_Name ? 1 : 0;
    Liste_Init(&Bank_Kontenliste);
    Liste_Init(&Bank_Zweite_Liste);
    Liste_Init(&Bank_Vertragsliste);
    // Read into a local copy first, so that one bad rate leaves the current rates complete. The
    // test below also turns away a NaN, for which every comparison is false.
    float kurse[BANK_WAEHRUNGEN];
    if (ok && IO_Read(stream, kurse, sizeof kurse)) {
        // A rate of 0 or less would make every conversion divide by it.
        for (int i = 0; i < BANK_WAEHRUNGEN; ++i)
            if (!(kurse[i] > 0.0f)) ok = 0;
        if (ok) std::memcpy(Bank_Kurse, kurse, sizeof kurse);
    } else {
        ok = 0;
    }
    // Each part is read only if the one before succeeded, because otherwise the stream does not
    // stand at its start.
    if (ok) ok = Liste_Load_File(stream, &Bank_Kontenliste);
    if (ok) ok = Liste_Load_File(stream, &Bank_Vertragsliste);
    // Runs even after a failed load, so that whatever part of a list came in is checked before the
    // loop below treats its data as accounts.
    falsche_groessen_entfernen(&Bank_Kontenliste, sizeof(Bank_Konto), "Konto");
    falsche_groessen_entfernen(&Bank_Vertragsliste, sizeof(Bank_Vertrag), "Vertrag");
    for (Liste_Element* e = Bank_Kontenliste.next; e; e = e->next) {
        auto* k = static_cast<Bank_Konto*>(e->data);
        // Index and currency are used as array positions later, so both are brought into range
        // here. A currency of -1 may stay: umrechnen passes such amounts through unchanged.
        if (k->index < 0 || k->index >= BANK_BUCHUNGEN) k->index = 0;
        if (k->waehrung < -1 || k->waehrung >= BANK_WAEHRUNGEN) k->waehrung = 0;
    }
    if (Bank_Block.waehrung < 0 || Bank_Block.waehrung >= BANK_WAEHRUNGEN) Bank_Block.waehrung = 0;
    return ok;
}

// ---------------------------------------------------------------------------------
// Accounts

Bank_Konto* Bank_Get_Konto(int team)
{
    // Callers must expect null, both before Bank_Init and for a team that has no account.
    if (!initialisiert) return nullptr;
    Liste_Element* e = Liste_Find_Key(&Bank_Kontenliste, team);
    return e ? static_cast<Bank_Konto*>(e->data) : nullptr;
}

// Resets the terms of the account but leaves its bookings, the ring index, the displayed balance
// and the team's real balance alone.
void Bank_Konto_Zuruecksetzen(Bank_Konto* konto, int waehrung)
{
    if (!konto) return;
    konto->kreditlinie = 0.0f;
    konto->periode = 0;
    konto->nettosumme = 0.0f;
    konto->reserviert_8416 = 0;
    konto->waehrung = waehrung;
}

// Opens an account or resets an existing one. A startkapital of -1 keeps the present balance, any
// other value replaces it; an unknown currency becomes 0.
int Bank_Konto_Eroeffnen(int team, int startkapital, int waehrung)
{
    if (!Bank_Ist_Initialisiert()) return 0;
    if (!team_ok(team)) {
        Msg_Debug("Bank_Konto_Eroeffnen: falsche teamnr %d", team);
        return 0;
    }
    if (waehrung < 0 || waehrung >= BANK_WAEHRUNGEN) waehrung = 0;
    Bank_Konto* k = Bank_Get_Konto(team);
    if (k) {
        // Has to happen before the reset below, which overwrites the old currency needed for the
        // conversion.
        Bank_Block.kontostand[team] = umrechnen(Bank_Block.kontostand[team], k->waehrung, waehrung);
    } else {
        static Bank_Konto leer; // zero bytes
        Liste_Element* e = Liste_Insert(&Bank_Kontenliste, nullptr, &leer, sizeof leer, team);
        k = e ? static_cast<Bank_Konto*>(e->data) : nullptr;
    }
    Bank_Konto_Zuruecksetzen(k, waehrung);
    if (startkapital != -1) Bank_Block.kontostand[team] = static_cast<float>(startkapital);
    return Bank_Get_Konto(team) ? 1 : 0;
}

// Moves the current period's bookings into the one before, so that sums for offset 0 start empty
// while offset -1 still finds them. Balance and net sum do not change.
void Bank_Eroeffnung_Abschliessen(int team)
{
    Bank_Konto* k = Bank_Ist_Initialisiert() && team_ok(team) ? Bank_Get_Konto(team) : nullptr;
    if (!k) return;
    for (Bank_Buchung& b : k->buchungen)
        if (b.betrag != 0.0f && b.periode == k->periode) b.periode = k->periode - 1;
}

// Removes the record with its bookings; the balance in Bank_Block stays. The result is 1 even if
// there was no account, but a client gets 0 and changes nothing.
int Bank_Konto_Schliessen(int team)
{
    if (!Bank_Ist_Initialisiert()) return 0;
    if (Netzwerk_Ist_Client()) return 0;
    if (Liste_Element* e = Liste_Find_Key(&Bank_Kontenliste, team)) Liste_Delete_Element(&Bank_Kontenliste, e);
    return 1;
}

// For team -1, or a team without an account, this is the bank's currency; -1 means the bank is not
// initialised.
int Bank_Get_Waehrung(int team)
{
    if (!Bank_Ist_Initialisiert()) return -1;
    if (team == -1) return Bank_Block.waehrung;
    return konto_waehrung(Bank_Get_Konto(team));
}

// ---------------------------------------------------------------------------------
// Money movement

int Bank_Kategorie_Zaehlt(uint8_t) { return 1; }

// Credits an account and books the amount in its ring. With waehrung -1 the amount is already in
// the account's currency.
int Bank_Einzahlung(int team, float betrag, uint8_t kategorie, int waehrung)
{
    if (!team_ok(team)) {
        Msg_Debug("Bank_Einzahlung: falsche teamnr %d", team);
        return 0;
    }
    Bank_Konto* k = Bank_Get_Konto(team);
    // Without an account, or from 8e7 upwards in either direction, only the balance moves: there
    // is no booking and no change to the net sum.
    if (!k || betrag >= 8e7f || betrag <= -8e7f) {
        if (waehrung != -1) betrag = umrechnen(betrag, waehrung, Bank_Block.waehrung);
        Bank_Block.kontostand[team] += betrag;
        return 1;
    }
    // The match markers use the ring to store figures such as goals and spectators. They are no
    // money, so balance and net sum must not see them.
    bool marke = kategorie >= BANK_KAT_MARKE_HEIM && kategorie <= BANK_KAT_MARKE_ZUSCHAUER;
    if (!marke) {
        if (waehrung != -1) betrag = umrechnen(betrag, waehrung, k->waehrung);
        if (kategorie == BANK_KAT_FEHLT || kategorie == BANK_KAT_NIX) ohne_kategorie(team, kategorie);
        Bank_Block.kontostand[team] += betrag;
        // Must come before the merge below, which adds the older booking to betrag; afterwards
        // that part would count twice.
        if (Bank_Kategorie_Zaehlt(kategorie)) k->nettosumme += betrag;
    }
    // Money in merges only with the run of entries of its category right behind the newest.
    uint8_t kat = kategorie & 0x7F;
    Bank_Buchung* ziel = nullptr;
    if (k->index < 0 || k->index >= BANK_BUCHUNGEN) k->index = 0;
    // Walks from the newest booking backwards. Entries of the same category from other periods are
    // passed over, while the first other category ends the search. With 500 as the newest entry of
    // the period, a further 200 of its category turns it into 700; with another category in
    // between, the 200 gets an entry of its own.
    for (int i = ring_vorher(k->index); i != k->index; i = ring_vorher(i)) {
        Bank_Buchung& b = k->buchungen[i];
        if ((b.kategorie & 0x7F) != kat) break;
        if (b.periode == k->periode) {
            betrag += b.betrag;
            ziel = &b;
            break;
        }
    }
    if (!ziel) ziel = &neuer_eintrag(k);
    ziel->betrag = betrag;
    ziel->periode = k->periode;
    // The top bit marks income and is worked out from the merged total, so a total below 0 loses
    // it.
    ziel->kategorie = static_cast<uint8_t>(kat | (betrag >= 0.0f ? BANK_KAT_EINNAHME : 0));
    return 1;
}

// Debits an account and books the expense as a positive amount without the income bit. It returns
// 0 when the money is not there and zwang is not set.
int Bank_Auszahlung(int team, float betrag, uint8_t kategorie, uint8_t zwang, int waehrung)
{
    if (!team_ok(team)) {
        Msg_Debug("Bank_Auszahlung: falsche teamnr %d", team);
        return 0;
    }
    Bank_Konto* k = Bank_Get_Konto(team);
    // Such amounts change the balance alone, and they pass before the cover test below is reached.
    if (!k || betrag >= 2e8f || betrag <= -2e8f) {
        if (waehrung != -1) betrag = umrechnen(betrag, waehrung, Bank_Block.waehrung);
        Bank_Block.kontostand[team] -= betrag;
        return 1;
    }
    if (waehrung != -1) betrag = umrechnen(betrag, waehrung, k->waehrung);
    if (kategorie == BANK_KAT_FEHLT || kategorie == BANK_KAT_NIX) ohne_kategorie(team, kategorie);
    // The credit line counts as cover: with a balance of 300 and a line of 200, a payment of 500
    // goes through and one of 501 is refused. With zwang the balance may fall below the line.
    if (k->kreditlinie + Bank_Block.kontostand[team] < betrag && !zwang) {
        if (team == Team_Globale.aktives_team)
            Msg_To_Manager(0, team, "%s",
                           Gfx_Text_Drucken(Screen_Texte[TEXT_BANK_SCREEN], BANK_TEXT_NICHT_GEDECKT, "s", Bank_Geld_Zu_Text(betrag, team, -1)));
        return 0;
    }
    Bank_Block.kontostand[team] -= betrag;
    // Taken from the new amount alone, before the merge makes betrag larger.
    if (Bank_Kategorie_Zaehlt(kategorie)) k->nettosumme -= betrag;
    // Money out merges with any expense of its category in the current period.
    uint8_t kat = kategorie & 0x7F;
    Bank_Buchung* ziel = nullptr;
    if (k->index < 0 || k->index >= BANK_BUCHUNGEN) k->index = 0;
    for (int i = ring_vorher(k->index); i != k->index; i = ring_vorher(i)) {
        Bank_Buchung& b = k->buchungen[i];
        // Compares the whole category byte, so for a plain category an income entry with its top
        // bit set does not match. Unlike in Bank_Einzahlung, other categories in between do not
        // end the search.
        if (b.periode == k->periode && b.kategorie == kategorie) {
            betrag += b.betrag;
            ziel = &b;
            break;
        }
    }
    if (!ziel) ziel = &neuer_eintrag(k);
    ziel->betrag = betrag;
    ziel->periode = k->periode;
    ziel->kategorie = kat;
    return 1;
}

// Either side may be -1, so money can enter or leave the game's clubs. An amount of 0 counts as
// not carried out and returns 0.
int Bank_Ueberweisung(int zahler, int empfaenger, float betrag, uint8_t kategorie, uint8_t zwang, int waehrung)
{
    if (Netzwerk_Ist_Client())
        return Bank_Internet_Client_Ueberweisung(zahler, empfaenger, betrag, kategorie, zwang, waehrung);
    if (!Bank_Ist_Initialisiert()) return 0;
    if (betrag == 0.0f) return 0;
    // The payer goes first: if he is refused, the receiver must not get anything.
    if (zahler != -1 && !Bank_Auszahlung(zahler, betrag, kategorie, zwang, waehrung)) return 0;
    if (empfaenger != -1) Bank_Einzahlung(empfaenger, betrag, kategorie, waehrung);
    return 1;
}

// ---------------------------------------------------------------------------------
// Queries

int Bank_Get_Kontostand(int team, uint8_t mit_kreditlinie, int waehrung)
{
    // A value far below zero, so that a caller comparing it with a price finds no cover.
    if (!Bank_Ist_Initialisiert()) return -1000000000;
    if (!team_ok(team)) return 0;
    Bank_Konto* k = Bank_Get_Konto(team);
    float wert = Bank_Block.kontostand[team];
    if (mit_kreditlinie && k) wert += k->kreditlinie;
    if (waehrung != -1) wert = umrechnen(wert, konto_waehrung(k), waehrung);
    // The lower cap keeps the rounding inside an int as well.
    if (wert > 1.2e9f) wert = 1.2e9f;
    // A NaN passes the comparison above unnoticed and becomes 0 here, since converting it to int
    // would be undefined.
    if (wert < -1.2e9f || std::isnan(wert)) wert = std::isnan(wert) ? 0.0f : -1.2e9f;
    // Half away from zero like Util_Round, but in double: adding 0.5f to a float of
    // eight digits would round odd balances up to the next even one.
    return static_cast<int>(std::round(static_cast<double>(wert)));
}

float Bank_Get_Kreditlinie(int team, int waehrung)
{
    if (!Bank_Ist_Initialisiert()) return 0.0f;
    Bank_Konto* k = Bank_Get_Konto(team);
    if (!k) return 0.0f;
    return waehrung == -1 ? k->kreditlinie : umrechnen(k->kreditlinie, k->waehrung, waehrung);
}

// Lets the displayed balance run after the real one: each call closes about a tenth of the gap.
// From 0 towards 1,000,000 the display shows 100,000, then 190,000. The state is kept in the
// account, so every call moves it on.
int Bank_Get_Kontostand_Anzeige(int team, uint8_t mit_kreditlinie, int waehrung)
{
    int r = Bank_Get_Kontostand(team, mit_kreditlinie, waehrung);
    Bank_Konto* k = Bank_Get_Konto(team);
    if (!k) return r;
    // Dividing first keeps the products inside an int, at the price of losing up to 99 units per
    // call.
    int s = k->anzeige / 100 * 90 + r / 100 * 10;
    // Because of that loss the display could stall up to 990 units short of its target; the limit
    // of 1000 lies above this and lets it arrive.
    if (std::abs(static_cast<int64_t>(s) - r) < 1000) s = r;
    k->anzeige = s;
    return s;
}

// Skips the gradual approach and sets the display to the real balance at once.
void Bank_Kontostand_Anzeige_Angleichen(int team)
{
    if (Bank_Konto* k = Bank_Get_Konto(team)) k->anzeige = Bank_Get_Kontostand(team, 0, -1);
}

// Adds up the bookings of one period, counted from the current one: offset 0 is the current
// period, -1 the one before. The sum is positive for expenses too.
float Bank_Get_Periodensumme(int team, int offset, int schluessel)
{
    // A client's ring may be out of date, so it is fetched before it is added up.
    if (Netzwerk_Ist_Client() && !ring_aktuell) Bank_Internet_Client_Get_Buchungen(team);
    Bank_Konto* k = Bank_Get_Konto(team);
    if (!k) return 0.0f;
    // The key is built like a booking's category: the low seven bits name it, with 0 for all, and
    // the top bit selects income instead of expenses.
    int kat = schluessel & 0x7F;
    int vorzeichen = schluessel & 0x80;
    float summe = 0.0f;
    for (const Bank_Buchung& b : k->buchungen) {
        if (b.betrag == 0.0f) continue;
        if (kat != 0 && (b.kategorie & 0x7F) != kat) continue;
        if ((b.kategorie & 0x80) != vorzeichen) continue;
        if (b.periode != k->periode + offset) continue;
        summe += std::fabs(b.betrag);
    }
    return summe;
}

// An amount of 0 marks an empty slot, so it does not prove that the period exists.
int Bank_Periode_Vorhanden(int team, int offset)
{
    Bank_Konto* k = Bank_Get_Konto(team);
    if (!k) return 0;
    for (const Bank_Buchung& b : k->buchungen)
        if (b.betrag != 0.0f && b.periode == k->periode + offset) return 1;
    return 0;
}

// ---------------------------------------------------------------------------------
// Texts

char* Bank_Zahl_Zu_Text(char* out, int wert, int flags)
{
    // The low six bits of flags are the width in digits, 0x40 turns the separators off, and 0x80
    // empties out first so that the number is not appended.
    int breite = flags & 0x3F;
    bool trenner_an = !(flags & 0x40);
    const char* t = bank_text(BANK_TEXT_TRENNER);
    // Without the screen text the separator is a dot: an empty one would end the text.
    char trenner = *t ? *t : '.';
    bool negativ = wert < 0;
    // Widened to 64 bits before the sign is changed, because the smallest int has no positive
    // counterpart.
    int64_t v = wert;
    if (v < 0) v = -v;
    char tmp[64];
    int pos = 0, getrennt = 0;
    if (v == 0) tmp[pos++] = '0';
    while (v > 0) {
        // The digits are produced from the right, so 1234567 is collected as 765.432.1. A
        // separator takes a place itself, which puts the next ones at 7, 11 and 15.
        if (trenner_an && (pos == 3 || pos == 7 || pos == 11 || pos == 15)) {
            tmp[pos++] = trenner;
            ++getrennt;
        }
        tmp[pos++] = static_cast<char>('0' + v % 10);
        v /= 10;
    }
    // Pads so that numbers of different length fill the same column. With width 10, 1234 has 5
    // characters, is padded to 11 and then gets 2 more blanks for the separators it lacks: 13, the
    // length of ten digits with three separators.
    int ziel = breite + getrennt - (negativ ? 1 : 0);
    while (pos < ziel && pos < 60) tmp[pos++] = ' ';
    if (trenner_an && breite > 3)
        for (int n = (breite - 4) / 3 + 1 - getrennt; n > 0 && pos < 60; --n) tmp[pos++] = ' ';
    // Added after the padding, so the minus stands at the left edge of the column and not next to
    // the digits.
    if (negativ) tmp[pos++] = '-';
    for (int i = 0; i < pos; ++i) zahl_puffer[i] = tmp[pos - 1 - i];
    zahl_puffer[pos] = '\0';
    if (out) {
        if (flags & 0x80) out[0] = '\0';
        std::strcat(out, zahl_puffer);
    }
    return zahl_puffer;
}

// Formats an amount with its currency sign. With waehrung -1 the amount is taken as currency 0 and
// converted into that of the team's account; with a given currency only the sign is chosen. Team
// -1 means the active team.
char* Bank_Geld_Zu_Text(float betrag, int team, int waehrung)
{
    char* puffer = geld_puffer[geld_cursor];
    geld_cursor = (geld_cursor + 1) % GELD_PUFFER;
    std::memset(puffer, 0, GELD_PUFFER_GROESSE);
    if (waehrung == -1) {
        if (team == -1) team = Team_Globale.aktives_team;
        waehrung = initialisiert ? Bank_Get_Waehrung(team) : 0;
        if (Bank_Konto* k = Bank_Get_Konto(team)) betrag = umrechnen(betrag, 0, k->waehrung);
    }
    const char* praefix = "";
    const char* suffix = "";
    switch (waehrung) {
    case 0:
        praefix = bank_text(BANK_TEXT_PRAEFIX);
        suffix = bank_text(BANK_TEXT_SUFFIX);
        break;
    case 1: praefix = "$ "; break;
    case 2: praefix = "\xA3 "; break;
    default: break;
    }
    // Written as a negated comparison so that a NaN is caught too. Both limits keep the cast to
    // int below in range; the cast drops the fraction.
    if (!(betrag <= 1.2e9f)) betrag = std::isnan(betrag) ? 0.0f : 1.2e9f;
    if (betrag < -1.2e9f) betrag = -1.2e9f;
    const char* zahl = Bank_Zahl_Zu_Text(nullptr, static_cast<int>(betrag), 1);
    std::snprintf(puffer, GELD_PUFFER_GROESSE, "%s%s%s", praefix, zahl, suffix);
    return puffer;
}

// ---------------------------------------------------------------------------------
// Seldom-used helpers

int Bank_Zufallszahl(int a, int b)
{
    // Both ends can be drawn, and an empty range gives its lower end.
    if (b < a) return a;
    // A generator of the bank's own, restarted with every new game: a run repeats
    // exactly, and the game's random table is not moved.
    zufall_zustand = zufall_zustand * 1103515245u + 12345u;
    // Uses the upper bits of the state, as the low bits of such a generator repeat quickly. From
    // the start state 1 this gives 16838, so the first draw from 1 to 6 is 1 + 16838 % 6 = 3.
    unsigned int r = (zufall_zustand >> 16) & 0x7FFF;
    return a + static_cast<int>(r % static_cast<unsigned int>(b - a + 1));
}

void Bank_Set_Kreditlinie(int team, float betrag, int waehrung)
{
    Bank_Konto* k = Bank_Get_Konto(team);
    if (!k) return;
    // Kept in the account's currency, in which Bank_Auszahlung adds it to the balance.
    k->kreditlinie = waehrung == -1 ? betrag : umrechnen(betrag, waehrung, k->waehrung);
}

// Only satz 0 has a table; everything else, like an index outside it, yields 0.
float Bank_Get_Kreditzins(int index, int satz)
{
    if (satz != 0 || index < 0 || index >= BANK_ZINSSTUFEN) return 0.0f;
    return Bank_Block.kredit_zinsen[index];
}

// Passing null returns to the built-in time sources.
void Bank_Uhr_Hook_Setzen(Bank_Uhr_Fn fn) { uhr = fn; }

// ---------------------------------------------------------------------------------
// Contracts

int Bank_Laufzeit_Index(int laufzeit)
{
    // Searches down from the longest step. A term of 12 is below 48, 36 and 24 but not below 12,
    // so it ends at step 3; terms under 3 end at 0, and 48 or more stay at 6.
    int i = 6;
    while (i > 0 && laufzeit < laufzeit_schwellen[i + 1]) --i;
    return i;
}

// Simple interest for the whole term, with no compounding: 100,000 over 12 at 8.0 gives 100,000 *
// 12 * 8 / 1000 = 9,600 on top, 109,600 in all.
float Bank_Zins_Aufschlag(float betrag, int laufzeit, float zins)
{
    if (laufzeit == 0) return betrag;
    return betrag + betrag * static_cast<float>(laufzeit) * zins / 1000.0f;
}

int Bank_Anzahl_Vertraege(int team)
{
    if (!Bank_Ist_Initialisiert()) return 0;
    int n = 0;
    for (Liste_Element* e = Bank_Vertragsliste.next; e; e = e->next)
        if (e->key == team) ++n;
    return n;
}

// What the bank would still lend. Open credits count with the sum borrowed, without interest, and
// the result does not go below 0.
float Bank_Get_Kreditrahmen(int team)
{
    if (!Bank_Ist_Initialisiert()) return 0.0f;
    float offen = 0.0f;
    for (Liste_Element* e = Bank_Vertragsliste.next; e; e = e->next) {
        const auto* v = static_cast<const Bank_Vertrag*>(e->data);
        if (e->key == team && v->betrag < 0.0f) offen += -v->betrag;
    }
    float rahmen = BANK_KREDITLIMIT - offen;
    return rahmen < 0.0f ? 0.0f : rahmen;
}

// Steps through one team's contracts. Start with a cursor of null; at the end it is null again, so
// a further call begins anew. The element under the cursor must still exist on the next call,
// which reads its successor.
Bank_Vertrag* Bank_Get_Naechster_Vertrag(int team, Liste_Element** cursor)
{
    if (!Bank_Ist_Initialisiert() || !cursor) return nullptr;
    Liste_Element* e = *cursor ? (*cursor)->next : Bank_Vertragsliste.next;
    while (e && e->key != team) e = e->next;
    *cursor = e;
    return e ? static_cast<Bank_Vertrag*>(e->data) : nullptr;
}

// Opens a credit when art is 0 and a deposit otherwise. A geber of -1 is the bank, a zins of -1
// asks for the table rate. A refusal returns 0 and, where money or credit limit falls short,
// leaves the possible amount in kredit_betrag.
int Bank_Vertrag_Abschliessen(int geber, int nehmer, float betrag, int laufzeit, uint8_t art, float zins,
                              int partner)
{
    if (!Bank_Ist_Initialisiert()) return 0;
    if (betrag == 0.0f) return 0;
    // While matches are being played in a network game the refusals stay silent, except when the
    // server's own team is the lender.
    bool leise = Netzwerk_Ist_Netzspiel() && Kalender_Ist_Spielbetrieb() &&
                 !(geber == Internet_Sitzung.server_team && geber != -1);
    if (art == 0) {
        if (nehmer != -1 && Bank_Anzahl_Vertraege(nehmer) >= BANK_MAX_VERTRAEGE) {
            if (!leise) News_Neu(-1, nehmer, -1, 4, nullptr, "%s", bank_text(BANK_TEXT_VERTRAG_VOLL));
            return 0;
        }
        if (geber != -1 && Bank_Anzahl_Vertraege(geber) >= BANK_MAX_VERTRAEGE) {
            if (!leise) News_Neu(-1, geber, -1, 4, nullptr, "%s", bank_text(BANK_TEXT_VERTRAG_VOLL));
            return 0;
        }
        float rahmen = Bank_Get_Kreditrahmen(nehmer);
        // The bank lends up to the remaining limit, while a lending club must own more than the
        // sum, its credit line included.
        bool erlaubt = geber == -1 ? betrag <= rahmen : static_cast<float>(geber_kontostand(geber)) > betrag;
        if (!erlaubt) {
            Bank_Block.kredit_betrag = rahmen;
            return 0;
        }
        // A client has passed the tests above on its own copies; the server repeats them and makes
        // the contract. Credits between clubs are not requested from here.
        if (Netzwerk_Ist_Client()) {
            if (geber != -1) return 0;
            return Bank_Internet_Client_Vertrag(geber, nehmer, betrag, laufzeit, art, -1.0f);
        }
        // Forced, because the cover was tested above. With the bank as lender both parties are -1
        // and the call succeeds without moving money.
        if (!Bank_Ueberweisung(geber, -1, betrag, BANK_KAT_VERLIEHEN, 1, Bank_Block.waehrung)) return 0;
        Bank_Ueberweisung(-1, nehmer, betrag, BANK_KAT_KREDIT_AUSZAHLUNG, 1, Bank_Block.waehrung);
        if (zins == -1.0f) zins = Bank_Block.kredit_zinsen[Bank_Laufzeit_Index(laufzeit)];
        float gesamt = Bank_Zins_Aufschlag(betrag, laufzeit, zins);
        Bank_Vertrag v{};
        v.partner = geber == -1 ? partner : geber;
        // Negative for the borrower: Bank_Get_Kreditrahmen and Bank_Vertraege_Pruefen recognise a
        // debt by this sign.
        v.betrag = -betrag;
        v.tag = Kalender_Get_Tag();
        v.faellig = laufzeit;
        v.zins = zins;
        v.gesamt = -gesamt;
        vertrag_einfuegen(nehmer, v);
        // A lending club gets the mirror entry with positive amounts, so both contracts run out
        // separately, each after the matches of its own team.
        if (geber != -1) {
            v.partner = nehmer;
            v.betrag = betrag;
            v.gesamt = gesamt;
            vertrag_einfuegen(geber, v);
        }
        return 1;
    }
    // A deposit: the first party puts money into the bank.
    int anleger = geber != -1 ? geber : nehmer;
    float haben = static_cast<float>(geber_kontostand(anleger));
    if (!(haben >= betrag)) {
        if (haben > 0.0f) {
            // Proposes the largest deposit in steps of 10,000: with 57,300 available it is 50,000.
            Bank_Block.kredit_betrag = std::floor(haben / 10000.0f) * 10000.0f;
        } else {
            Bank_Block.kredit_betrag = 0.0f;
            if (!leise) Msg_To_Manager(0, anleger, "%s", bank_text(BANK_TEXT_ANLAGE_ZU_WENIG));
        }
        return 0;
    }
    if (Netzwerk_Ist_Client()) return 0;
    // The deposit leaves the account now; it comes back with interest when due.
    if (!Bank_Ueberweisung(anleger, -1, betrag, BANK_KAT_VERLIEHEN, 1, Bank_Block.waehrung)) return 0;
    if (zins == -1.0f) zins = Bank_Block.anlage_zinsen[Bank_Laufzeit_Index(laufzeit)];
    Bank_Vertrag v{};
    v.partner = partner;
    v.betrag = betrag;
    v.tag = Kalender_Get_Tag();
    // Contracts are due after matches of their team, not on days: a deposit runs its
    // term in months as that many matches, like a credit.
    v.faellig = laufzeit;
    v.zins = zins;
    v.gesamt = Bank_Zins_Aufschlag(betrag, laufzeit, zins);
    vertrag_einfuegen(anleger, v);
    return 1;
}

// Counts the team's contracts down by one match and settles those that are due, then applies the
// cap, the grant and the overdraft interest. Each call counts as a match, so it must run once per
// match.
void Bank_Vertraege_Pruefen(int team)
{
    if (!team_ok(team)) return;
    if (Team_Hat_Manager(team)) {
        Liste_Element* e = Bank_Vertragsliste.next;
        while (e) {
            Liste_Element* weiter = e->next;
            auto* v = static_cast<Bank_Vertrag*>(e->data);
            // The countdown stands behind the key test, so other teams' contracts are not touched.
            // A term of 3 is settled on the third call. The list order alone cannot end the loop
            // early, as the teams count down separately.
            if (e->key == team && --v->faellig <= 0) {
                if (v->betrag > 0.0f) {
                    Bank_Ueberweisung(-1, team, v->gesamt, BANK_KAT_RUECKZAHLUNG_EIN, 1, Bank_Block.waehrung);
                    const char* b = Bank_Geld_Zu_Text(v->betrag, team, -1);
                    const char* g = Bank_Geld_Zu_Text(v->gesamt, team, -1);
                    News_Neu(-1, team, -1, 4, nullptr, "%s", Gfx_Text_Drucken(Screen_Texte[TEXT_BANK_SCREEN], BANK_TEXT_ANLAGE_ZURUECK, "ss", b, g));
                } else {
                    // The stored total is negative for a debt; with its sign turned it is a
                    // payment, forced even if the account cannot cover it.
                    Bank_Ueberweisung(team, -1, -v->gesamt, BANK_KAT_KREDIT_RUECKZAHLUNG, 1, Bank_Block.waehrung);
                    const char* b = Bank_Geld_Zu_Text(-v->betrag, team, -1);
                    const char* g = Bank_Geld_Zu_Text(-v->gesamt, team, -1);
                    News_Neu(-1, team, -1, 0x1004, nullptr, "%s",
                             Gfx_Text_Drucken(Screen_Texte[TEXT_BANK_SCREEN], BANK_TEXT_KREDIT_ZURUECK, "ss", b, g));
                }
                // Comes last because v points into the element's data.
                Liste_Delete_Element(&Bank_Vertragsliste, e);
            }
            e = weiter;
        }
    }
    // Read after the contracts, so repayments of this match already count. The tests below all use
    // this one value.
    float b = Bank_Block.kontostand[team];
    // Everything above the cap is paid away, with a message to the manager.
    if (b > BANK_KONTOSTAND_DECKEL) {
        News_Neu(-1, team, -1, 0x1004, nullptr, "%s",
                 Gfx_Text_Drucken(Screen_Texte[TEXT_BANK_SCREEN], BANK_TEXT_DECKEL, "s", Bank_Geld_Zu_Text(BANK_KONTOSTAND_DECKEL, team, -1)));
        Bank_Ueberweisung(team, -1, b - BANK_KONTOSTAND_DECKEL, BANK_KAT_SONSTIGES, 1, -1);
    }
    if (Bank_Get_Konto(team)) {
        // Only at difficulty 0: a club that has less than the grant receives it.
        if (Spiel_Schwierigkeit == 0 && b < BANK_ZUSCHUSS) {
            News_Neu(-1, team, -1, 0x1004, nullptr, "%s",
                     Gfx_Text_Drucken(Screen_Texte[TEXT_BANK_SCREEN], BANK_TEXT_ZUSCHUSS, "s", Bank_Geld_Zu_Text(BANK_ZUSCHUSS, team, -1)));
            Bank_Ueberweisung(-1, team, BANK_ZUSCHUSS, BANK_KAT_PRAEMIE, 1, -1);
        }
        // Interest on the overdraft as it was before a grant. At -300,000 and 16.5 this is 300,000
        // * 0.0055 = 1,650.
        if (b < 0.0f)
            Bank_Ueberweisung(team, -1, -b * (Bank_Block.dispo_zins / 3000.0f), BANK_KAT_SONSTIGES, 1, -1);
    }
}

namespace {

// The period's bookings by category for the debug log, so that a run over the calendar
// shows where a club's money went: "kategorie:betrag" with money out negative.
void periode_protokollieren(int team, const Bank_Konto* k)
{
    // One place for each value of the seven category bits, so no index can fall outside.
    float summe[128] = {};
    for (const Bank_Buchung& b : k->buchungen) {
        const int kat = b.kategorie & 0x7F;
        // Skips empty slots, other periods and the match markers, whose figures are not money.
        if (b.betrag == 0.0f || b.periode != k->periode || (kat >= BANK_KAT_MARKE_HEIM && kat <= BANK_KAT_MARKE_ZUSCHAUER))
            continue;
        summe[kat] += (b.kategorie & BANK_KAT_EINNAHME) ? std::fabs(b.betrag) : -std::fabs(b.betrag);
    }
    char zeile[512];
    // Matches are counted from 1 in the log, while the period starts at 0 and is advanced after
    // this call.
    int n = std::snprintf(zeile, sizeof zeile, "Bank: Verein %d nach Spiel %d, Konto %.0f;", team, k->periode + 1,
                          static_cast<double>(Bank_Block.kontostand[team]));
    // snprintf returns the length it would have needed, so n can pass the buffer's size; the loop
    // then stops before the remaining space is worked out.
    for (int kat = 0; kat < 128 && n > 0 && n < static_cast<int>(sizeof zeile); ++kat)
        if (summe[kat] != 0.0f)
            n += std::snprintf(zeile + n, sizeof zeile - static_cast<size_t>(n), " %d:%.0f", kat, static_cast<double>(summe[kat]));
    Msg_Debug("%s", zeile);
}

} // namespace

// Closes the books after a match. spiel may be null, in which case no match figures are booked.
// The result is the account, or null if there is none.
Bank_Konto* Bank_Nachspiel_Abrechnung(int team, const void* spiel)
{
    Msg_Debug("!!!! **** BANK **** !!!!");
    if (!Bank_Ist_Initialisiert()) return nullptr;
    // Runs before the period advances, so repayments, grant and interest belong to the match just
    // played.
    Bank_Vertraege_Pruefen(team);
    Bank_Konto* k = Bank_Get_Konto(team);
    if (k) {
        if (const auto* s = static_cast<const Spiele_Datensatz*>(spiel)) {
            Bank_Einzahlung(team, s->heim, BANK_KAT_MARKE_HEIM, -1);
            Bank_Einzahlung(team, s->gast, BANK_KAT_MARKE_GAST, -1);
            Bank_Einzahlung(team, s->heimtore, BANK_KAT_MARKE_HEIMTORE, -1);
            Bank_Einzahlung(team, s->gasttore, BANK_KAT_MARKE_GASTTORE, -1);
            Bank_Einzahlung(team, static_cast<float>(s->zuschauer), BANK_KAT_MARKE_ZUSCHAUER, -1);
        }
        // The summary only feeds the debug log; without one, the ring of 700 bookings stays unread.
        if (Msg_Debug_Aktiv()) periode_protokollieren(team, k);
        // From here on new bookings belong to the next match, and those just made are reached with
        // offset -1.
        ++k->periode;
    }
    return k;
}

// On a draw of 0, shifts all credit rates by one common step. Deposit rates stay as they are.
void Bank_Zinsen_Schwanken()
{
    // The clock only picks where in the table the drift reads; the game's own cursor
    // is put back afterwards so that starting a game does not move its sequence.
    int gemerkt = SortMisch_Get_Index();
    SortMisch_Set_Index(uhr_index(), 0);
    int wurf = Rnd(0, 9);
    if (wurf < 1) {
        SortMisch_Set_Index(uhr_index(), 0);
        float schritt = static_cast<float>(SortMisch_Zufall(1, 9)) / 10.0f;
        // Steps under 0.5 are turned downwards: a draw of 3 lowers 8.5 to 8.2, a draw of 7 raises
        // it to 9.2. The limits of 5.0 and 19.5 hold for each rate by itself.
        if (schritt < 0.5f) schritt = -schritt;
        for (float& z : Bank_Block.kredit_zinsen) {
            z += schritt;
            if (z < 5.0f) z = 5.0f;
            if (z > 19.5f) z = 19.5f;
        }
    }
    SortMisch_Set_Index(gemerkt, 0);
}

// ---------------------------------------------------------------------------------
// Network, server side

int Bank_Internet_Server_Send_Daten_1(int team, void** block, int* laenge, float* kurse, float* anlage_zinsen,
                                      float* kredit_zinsen, float* zinsen_3, float* kontostand, void*)
{
    // The outputs are cleared before any test, so a refused request does not leave old values in
    // them.
    if (block) *block = nullptr;
    if (laenge) *laenge = 0;
    // Answers only for the team whose request is being handled. Each output pointer may be null
    // and is then left out.
    if (!initialisiert || team != Internet_Sitzung.aktuelles_team || !team_ok(team)) return 0;
    if (block && laenge) *laenge = Liste_Save_Mem(block, &Bank_Zweite_Liste, team);
    if (kurse) std::memcpy(kurse, Bank_Kurse, sizeof Bank_Kurse);
    if (anlage_zinsen) std::memcpy(anlage_zinsen, Bank_Block.anlage_zinsen, sizeof Bank_Block.anlage_zinsen);
    if (kredit_zinsen) std::memcpy(kredit_zinsen, Bank_Block.kredit_zinsen, sizeof Bank_Block.kredit_zinsen);
    if (zinsen_3) {
        zinsen_3[0] = Bank_Block.zins_4156;
        zinsen_3[1] = Bank_Block.zins_4160;
        zinsen_3[2] = Bank_Block.dispo_zins;
    }
    if (kontostand) *kontostand = Bank_Block.kontostand[team];
    return 1;
}

int Bank_Internet_Server_Send_Daten_2(int team, void** block, int* laenge, int32_t* zusammenfassung)
{
    if (block) *block = nullptr;
    if (laenge) *laenge = 0;
    // Five values of four bytes; the client reads them back by the same positions.
    if (zusammenfassung) std::memset(zusammenfassung, 0, 20);
    if (!initialisiert || team != Internet_Sitzung.aktuelles_team || !team_ok(team)) return 0;
    if (block && laenge) *laenge = Liste_Save_Mem(block, &Bank_Vertragsliste, team);
    if (Bank_Konto* k = Bank_Get_Konto(team); k && zusammenfassung) {
        zusammenfassung[0] = k->periode;
        // The float's bytes are copied unchanged into the integer slot; an assignment would round
        // the value.
        std::memcpy(&zusammenfassung[1], &k->kreditlinie, 4);
        std::memcpy(&zusammenfassung[2], &k->nettosumme, 4);
        zusammenfassung[3] = k->reserviert_8416;
        zusammenfassung[4] = k->waehrung;
    }
    return 1;
}

// Carries out a payment requested by a client, after testing payer, amount, currency, category and
// cover. Anything outside these rules returns 0 and moves no money.
int Bank_Internet_Server_Ueberweisung(int zahler, int empfaenger, int betrag, int kategorie, int, int waehrung)
{
    // The client's force flag is not taken: a payment a client starts is one a manager
    // starts, which must be covered. Its category must be one a screen books: the match
    // markers, the missing categories and the contract bookings are the server's own.
    // A manager's screens pay out only (wages, fees, building): the money a club
    // receives from another is booked on the server, never on a peer's word.
    if (zahler != Internet_Sitzung.aktuelles_team || !team_ok(zahler) || betrag <= 0) return 0;
    if (empfaenger != -1) return 0;
    if (waehrung < -1 || waehrung >= BANK_WAEHRUNGEN) return 0;
    switch (kategorie) {
    case BANK_KAT_WERBUNG_SUCHE:
    case BANK_KAT_STADIONBAU:
    case BANK_KAT_SONSTIGES:
    case BANK_KAT_GEHALT:
    case BANK_KAT_TRAINING:
    case BANK_KAT_TRANSFER_KAUF: break;
    default: return 0;
    }
    // The bank lets amounts of 2e8 and more pass without a cover test; a client's
    // payment must be covered whatever its size.
    Bank_Konto* k = Bank_Get_Konto(zahler);
    float im_konto = waehrung == -1 ? static_cast<float>(betrag)
                                    : umrechnen(static_cast<float>(betrag), waehrung, konto_waehrung(k));
    // Compares in the account's currency, because balance and credit line are kept in it.
    if (im_konto > Bank_Block.kontostand[zahler] + (k ? k->kreditlinie : 0.0f)) return 0;
    const int ok = Bank_Ueberweisung(zahler, empfaenger, static_cast<float>(betrag), static_cast<uint8_t>(kategorie), 0,
                                     waehrung);
    // What a session or a camp of this turn may use when the club's players come back.
    if (ok && kategorie == BANK_KAT_TRAINING && waehrung == -1) Spieler_Rueckgabe_Bezahlt(zahler, betrag);
    return ok;
}

// Copies the team's whole ring with its index and period. A refused team and one without an
// account both get zeros, but only the first returns 0.
int Bank_Internet_Server_Send_Buchungen(int team, Bank_Buchung* ring, int32_t* index, int32_t* periode)
{
    if (ring) std::memset(ring, 0, sizeof(Bank_Buchung) * BANK_BUCHUNGEN);
    if (index) *index = 0;
    if (periode) *periode = 0;
    if (!initialisiert || team != Internet_Sitzung.aktuelles_team) return 0;
    if (Bank_Konto* k = Bank_Get_Konto(team)) {
        if (ring) std::memcpy(ring, k->buchungen, sizeof k->buchungen);
        if (index) *index = k->index;
        if (periode) *periode = k->periode;
    }
    return 1;
}

int Bank_Internet_Server_Vertrag(float betrag, float zins, int geber, int nehmer, int laufzeit, int art)
{
    // A client asks the bank for a credit for its own club: a positive, finite amount,
    // a term the loan screen offers, the table rate. Deposits and loans to the bank are
    // not opened by clients.
    int ich = Internet_Sitzung.aktuelles_team;
    if (ich == -1 || nehmer != ich || geber != -1 || art != 0) return 0;
    if (zins != -1.0f) return 0;
    // Written with negations so that a NaN fails the test as well.
    if (!(betrag > 0.0f) || !(betrag <= BANK_KREDITLIMIT)) return 0;
    if (laufzeit < 1 || laufzeit > 60) return 0;
    // Passes the table rate on as -1, so the server's own table decides and not the client's copy.
    return Bank_Vertrag_Abschliessen(geber, nehmer, betrag, laufzeit, 0, -1.0f, 0);
}

// ---------------------------------------------------------------------------------
// Network, client side

int Bank_Internet_Client_Get_Daten_1(int team)
{
    if (!Netzwerk_Ist_Client() || !team_ok(team)) return 0;
    void* block = nullptr;
    // Filled with the present values, so that whatever the call does not write keeps its old value
    // when copied back.
    float zinsen_3[3] = {Bank_Block.zins_4156, Bank_Block.zins_4160, Bank_Block.dispo_zins};
    unsigned char frei[52];
    float kurse[BANK_WAEHRUNGEN];
    std::memcpy(kurse, Bank_Kurse, sizeof kurse);
    // The two rate tables and the balance are written straight into Bank_Block; the currency rates
    // go through a local copy because they are tested first.
    int ok = Internet_Aufruf<Anfrage::BANK_GET_DATEN_1>(&block, kurse, Bank_Block.anlage_zinsen, Bank_Block.kredit_zinsen,
                                                        &zinsen_3[0], &zinsen_3[1], &zinsen_3[2],
                                                        &Bank_Block.kontostand[team], frei, team);
    if (ok) {
        // Every conversion divides by a rate: only positive ones are taken.
        if (kurse[0] > 0.0f && kurse[1] > 0.0f && kurse[2] > 0.0f) std::memcpy(Bank_Kurse, kurse, sizeof kurse);
        Bank_Block.zins_4156 = zinsen_3[0];
        Bank_Block.zins_4160 = zinsen_3[1];
        Bank_Block.dispo_zins = zinsen_3[2];
    }
    if (block) {
        Liste_Load_Mem(block, block_laenge(block), &Bank_Zweite_Liste);
        // The block from the call belongs to this function and is released once the list has been
        // loaded from it, whether or not the call reported success.
        W32_Memory_H_Free(block);
    }
    return ok;
}

int Bank_Internet_Client_Get_Daten_2(int team)
{
    if (!Netzwerk_Ist_Client() || team != Team_Globale.aktives_team) return 0;
    void* block = nullptr;
    int32_t z[5] = {};
    int ok = Internet_Aufruf<Anfrage::BANK_GET_DATEN_2>(&block, z, team);
    if (ok) {
        // The summary can be stored only in an existing account, which is why
        // Bank_Internet_Client_Refresh opens one first.
        if (Bank_Konto* k = Bank_Get_Konto(team)) {
            k->periode = z[0];
            std::memcpy(&k->kreditlinie, &z[1], 4);
            std::memcpy(&k->nettosumme, &z[2], 4);
            k->reserviert_8416 = z[3];
            // An unknown currency from the server is ignored, as it would be used as a position in
            // the rate table.
            if (z[4] >= 0 && z[4] < BANK_WAEHRUNGEN) k->waehrung = z[4];
        }
    }
    if (block) {
        Liste_Load_Mem(block, block_laenge(block), &Bank_Vertragsliste);
        // The contracts came over the network, so their sizes and keys are tested before anyone
        // reads them as records.
        falsche_groessen_entfernen(&Bank_Vertragsliste, sizeof(Bank_Vertrag), "Vertrag");
        W32_Memory_H_Free(block);
    }
    return ok;
}

// Fetches the ring for the active team, and only while the copy is out of date; if it is current
// the result is 0, although nothing went wrong.
int Bank_Internet_Client_Get_Buchungen(int team)
{
    if (!Netzwerk_Ist_Client() || team != Team_Globale.aktives_team || ring_aktuell) return 0;
    // The refresh also opens the local account that receives the ring.
    if (!daten_geholt) Bank_Internet_Client_Refresh(team);
    Bank_Konto* k = Bank_Get_Konto(team);
    if (!k) return 0;
    int32_t index = 0, periode = 0;
    // The call gives no value back: whether it went through is the call's own state.
    Internet_Aufruf<Anfrage::BANK_BUCHUNGEN>(k->buchungen, &index, &periode, team);
    const int ok = Internet_Client_Letzter_Aufruf_Ok();
    if (ok) {
        // A position outside the ring would make later bookings start at a wrong place, so it
        // becomes 0. On a failed call the copy stays marked as out of date and the next query
        // tries again.
        k->index = index >= 0 && index < BANK_BUCHUNGEN ? index : 0;
        k->periode = periode;
        ring_aktuell = true;
    }
    return ok;
}

// Asks the server to pay; the client does not change its own balance but fetches the new one after
// a success. Only its own club can be the payer.
int Bank_Internet_Client_Ueberweisung(int zahler, int empfaenger, float betrag, uint8_t kategorie, uint8_t zwang,
                                      int waehrung)
{
    if (!Netzwerk_Ist_Client()) return 0;
    if (zahler != Internet_Sitzung.aktuelles_team) {
        Msg_Debug("CLIENT DARF NUR GELD AUSZAHLEN");
        return 0;
    }
    // Travels as an int, so fractions of a unit are cut off.
    int ok = Internet_Aufruf<Anfrage::BANK_UEBERWEISUNG>(zahler, empfaenger, static_cast<int>(betrag), kategorie, zwang,
                                                         waehrung);
    if (ok) {
        Bank_Internet_Client_Get_Daten_1(zahler);
        ring_aktuell = false;
    }
    return ok;
}

int Bank_Internet_Client_Vertrag(int geber, int nehmer, float betrag, int laufzeit, uint8_t art, float zins)
{
    if (!Netzwerk_Ist_Client()) return 0;
    // The amount and the rate travel as 4-byte data behind their pointers.
    int ok = Internet_Aufruf<Anfrage::BANK_VERTRAG>(&betrag, &zins, geber, nehmer, laufzeit, art);
    if (ok) {
        // A new credit changes both the contracts and the balance, and each comes with its own
        // request.
        Bank_Internet_Client_Get_Daten_2(nehmer);
        Bank_Internet_Client_Get_Daten_1(nehmer);
    }
    return ok;
}

// Marks the copies as out of date, then fetches balance, rates, account summary and contracts. The
// bookings are left to the first query that needs them.
void Bank_Internet_Client_Refresh(int team)
{
    daten_geholt = false;
    ring_aktuell = false;
    if (!Netzwerk_Ist_Client() || !initialisiert) return;
    // Opened with a balance of 0, which the first request below then replaces by the server's
    // value.
    if (!Bank_Get_Konto(team)) Bank_Konto_Eroeffnen(team, 0, 0);
    Bank_Internet_Client_Get_Daten_1(team);
    if (Bank_Get_Konto(team)) Bank_Internet_Client_Get_Daten_2(team);
    daten_geholt = true;
}

void Bank_Internet_Client_Refresh_Team(int team) { Bank_Internet_Client_Refresh(team); }
