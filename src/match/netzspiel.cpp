/*
 * Keeps the server's and a client's copy of a match in step. A client sends the minute it allows,
 * past checksums and its command queue; the server merges that club's side into its own record and
 * answers with its state, which the client takes over. Commands are buffered with a due minute, so
 * that both copies can apply them in the same minute. A differing checksum raises the resync flag,
 * and the client then replaces its whole record with the server's. Both ends pass incoming signals
 * through the same checks and range limits before using them.
 */
#include "match/netzspiel.h"

#include "club/sitzung.h"
#include "club/spieler.h"
#include "club/team.h"
#include "match/netzspiel_test.h"
#include "match/spielfeld.h"
#include "match/spielfeld_intern.h"
#include "match/spielfeld_wiederholung.h"
#include "match/spieltag.h"
#include "os/os_clock.h"
#include "os/os_text.h"
#include "platform/liste.h"
#include "platform/msg.h"
#include "platform/netzmodus.h"
#include "platform/sortmisch.h"
#include "season/spiele.h"
#include "transport/fernaufruf.h"
#include "transport/verbindung.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Side s owns the player indices from s * SEITE up to, but not including, (s + 1) * SEITE; its
// substitution entries are laid out the same way in steps of PLAETZE.
constexpr int SEITE = SPIELFELD_SEITE;
constexpr int PLAETZE = SPIELFELD_WECHSEL_PLAETZE;
// Plausible bounds of what a peer reports: no match runs near this many minutes or periods.
constexpr int MAX_FORTSCHRITT = 1000;
constexpr int MAX_PERIODE = 16;
// The pause before a failed record fetch is tried again: 400 ms, doubled each time.
constexpr uint32_t NEU_HOLEN_MS = 400;
constexpr uint32_t NEU_HOLEN_MAX_MS = 6400;

unsigned signal_zaehler = 0;
Spielfeld_Netz_Zaehler zaehler;
// A pause of 0 means the next fetch may start at once; neu_holen_letzter is the time of the last
// attempt.
uint32_t neu_holen_pause = 0;
uint32_t neu_holen_letzter = 0;

// A side a client plays: the server waits for its minutes and takes its commands. One whose
// turn the server took today it plays itself.
bool vom_client(int team)
{
    return (Team_Wert(TEAM_FLAGS, team, 0, READ) & TEAM_FLAG_NETZ_AKTIV) != 0 && !Spieltag_Server_Zug_Abgenommen(team);
}

// Calls f for each list element that holds a record. The next element is looked up from the
// current one after f returns, so f must not delete the element it is working on.
template <class F> void alle_spielfelder(F f)
{
    if (!Spielfeld_Modul.initialisiert) return;
    Liste_Element* kopf = &Spielfeld_Modul.liste;
    for (Liste_Element* e = Liste_First_Element(kopf); e; e = Liste_Next_Element(kopf, e))
        if (e->data) f(static_cast<Spielfeld_Daten*>(e->data));
}

// Guards every index into pruefsummen. Minute 0 is excluded too, so in the first two minutes, when
// m - 2 is 0 or less, there is no checksum to compare.
bool pruefminute(int m) { return m > 0 && m < SPIELFELD_PRUEFMINUTEN; }

// Whether the other copy's checksum of minute m for side s differs from this record's
// (a minute either copy has no checksum of yet counts as equal).
bool pruefsumme_weicht_ab(const Spielfeld_Daten* d, int m, int s, int32_t dort)
{
    if (!pruefminute(m)) return false;
    const int32_t hier = d->pruefsummen[m][s];
    return hier != 0 && dort != 0 && hier != dort;
}

// Clamps before narrowing, so a value such as 300 ends at the upper bound instead of wrapping to
// 44 in the byte.
uint8_t bis(int v, int hoch) { return static_cast<uint8_t>(std::clamp(v, 0, hoch)); }

// A substitution entry of side s: -1 or one of the side's own players.
int8_t eintrag(int v, int s) { return v >= s * SEITE && v < (s + 1) * SEITE ? static_cast<int8_t>(v) : int8_t{-1}; }

// Side s of command `von` into `nach`, every value held to what the engine can use.
void seite_uebernehmen(Netz_Befehl& nach, const Netz_Befehl& von, int s)
{
    nach.faellig_minute[s] = static_cast<int16_t>(std::clamp<int>(von.faellig_minute[s], 0, MAX_FORTSCHRITT));
    nach.faellig_halbzeit[s] = bis(von.faellig_halbzeit[s], MAX_PERIODE);
    // 0x17 keeps bits 0, 1, 2 and 4, the ones Spielfeld_Netz_Befehle_Ausfuehren acts on; 0x1F, for
    // example, becomes 0x17.
    nach.aenderung[s] = static_cast<uint8_t>(von.aenderung[s] & 0x17);
    nach.wechsel_ki[s] = bis(von.wechsel_ki[s], 1);
    // The first six tactic bytes are values of 0..100, the last six are switches of 0 or 1.
    for (int i = 0; i < 12; ++i) nach.taktik[s][i] = bis(von.taktik[s][i], i < 6 ? 100 : 1);
    nach.einsatzwert[s] = bis(von.einsatzwert[s], 100);
    nach.ki_taktik[s] = bis(von.ki_taktik[s], 1);
    nach.auto_wechsel[s] = bis(von.auto_wechsel[s], 1);
    for (int i = 0; i < PLAETZE; ++i) {
        nach.einwechseln[s * PLAETZE + i] = eintrag(von.einwechseln[s * PLAETZE + i], s);
        nach.auswechseln[s * PLAETZE + i] = eintrag(von.auswechseln[s * PLAETZE + i], s);
    }
    for (int k = s * SEITE; k < (s + 1) * SEITE; ++k) {
        const int32_t* z = von.aktionszone[k];
        nach.aktionszone[k][0] = std::clamp<int32_t>(z[0], 0, SPIELFELD_LAENGE);
        nach.aktionszone[k][1] = std::clamp<int32_t>(z[1], 0, SPIELFELD_LAENGE);
        nach.aktionszone[k][2] = std::clamp<int32_t>(z[2], 0, SPIELFELD_BREITE);
        nach.aktionszone[k][3] = std::clamp<int32_t>(z[3], 0, SPIELFELD_BREITE);
    }
}

// Copies the signal out of the raw block, which needs no alignment. A longer block is accepted and
// its tail ignored; a shorter one leaves s unset, so the result has to be tested first.
bool signal_lesen(const void* block, int laenge, Spielfeld_Netz_Signal& s)
{
    if (!block || laenge < static_cast<int>(sizeof s)) return false;
    std::memcpy(&s, block, sizeof s);
    return true;
}

void verwerfen(const char* grund)
{
    ++zaehler.verworfen;
    Msg_Debug("MIN_SIGNAL verworfen: %s", grund);
}

// The checks of a signal's numbers, whoever sent it.
const char* signal_fehler(const Spielfeld_Netz_Signal& s)
{
    if (s.marker != SPIELFELD_NETZ_MARKER || s.typ != SPIELFELD_NETZ_SIGNAL_TYP) return "kein Minutensignal";
    for (int i = 0; i < 2; ++i) {
        if (s.netz_minute[i] < 0 || s.netz_minute[i] > MAX_FORTSCHRITT) return "Minute";
        if (s.netz_halbzeit[i] < 0 || s.netz_halbzeit[i] > MAX_PERIODE) return "Halbzeit";
        // The checked minute is the sender's minute minus 2, so a match still at minute 0 reports
        // -2.
        if (s.minute_alt[i] < -2 || s.minute_alt[i] > MAX_FORTSCHRITT) return "Pruefminute";
    }
    for (const Netz_Befehl& b : s.befehle)
        for (int k = 0; k < 2 * PLAETZE; ++k) {
            // -1 is an empty entry. Players of either side pass here; eintrag later turns one of
            // the wrong side into -1.
            if (b.einwechseln[k] < -1 || b.einwechseln[k] >= SPIELFELD_SPIELER) return "Einwechslung";
            if (b.auswechseln[k] < -1 || b.auswechseln[k] >= SPIELFELD_SPIELER) return "Auswechslung";
        }
    return nullptr;
}

} // namespace

Spielfeld_Netz_Zaehler Spielfeld_Netz_Zaehler_Lesen() { return zaehler; }
void Spielfeld_Netz_Zaehler_Loeschen() { zaehler = {}; }
int Spielfeld_Netz_Neu_Angefordert() { return Spielfeld_Modul.resync; }

// Fills befehl_neu with the settings now in force, so that a command carries valid values even in
// fields nobody changed. With both change masks at 0 the command counts as empty until a bit is
// set, and Spielfeld_Netz_Befehl_Puffern skips it.
void Spielfeld_Netz_Befehl_Vorbereiten(Spielfeld_Daten* d)
{
    if (!d) return;
    Netz_Befehl& b = d->befehl_neu;
    std::memcpy(b.wechsel_ki, d->wechsel_ki, sizeof b.wechsel_ki);
    std::memcpy(b.taktik, d->taktik, sizeof b.taktik);
    std::memcpy(b.einsatzwert, d->einsatzwert, sizeof b.einsatzwert);
    std::memcpy(b.auto_wechsel, d->auto_wechsel, sizeof b.auto_wechsel);
    std::memcpy(b.ki_taktik, d->ki_taktik, sizeof b.ki_taktik);
    std::memcpy(b.einwechseln, d->einwechseln, sizeof b.einwechseln);
    std::memcpy(b.auswechseln, d->auswechseln, sizeof b.auswechseln);
    for (int i = 0; i < SPIELFELD_SPIELER; ++i)
        for (int k = 0; k < 4; ++k) b.aktionszone[i][k] = d->spieler[i].aktionszone[k];
    b.aenderung[0] = b.aenderung[1] = 0;
}

namespace {

// The hundredths of a coordinate (the remainder keeps the sign); a coordinate that is
// not a number counts nothing.
int32_t hundertstel(float wert)
{
    // 12.34 gives about 1234 and so a remainder near 34; -3.25 gives -325 and so -25.
    const float v = std::trunc(wert * 100.0f);
    // Written as a negated range test because every comparison with NaN is false, which sends NaN
    // to the return as well. The bounds also keep the conversion to int32_t defined.
    if (!(v > -2.0e9f && v < 2.0e9f)) return 0;
    return static_cast<int32_t>(v) % 100;
}

} // namespace

// Adds the hundredths of x and y for all players and the ball. Each term lies within -99..99, so
// the sum cannot overflow. Whole units do not count: a player exactly 1.0 further on leaves the
// sum as it was. A sum of 0 reads as "no checksum" in pruefsumme_weicht_ab.
int32_t Spielfeld_Netz_Checksumme(const Spielfeld_Daten* d)
{
    if (!d) return 0;
    int32_t summe = 0;
    const auto zaehlen = [&](const Spielfeld_Objekt& ob) { summe += hundertstel(ob.x) + hundertstel(ob.y); };
    for (int i = 0; i < SPIELFELD_SPIELER; ++i) zaehlen(d->objekt[i]);
    zaehlen(d->objekt[OBJ_BALL]);
    return summe;
}

// Bit s is set once side s has reported this minute or a later period. With both bits set the call
// returns at once, so they must be cleared elsewhere before a new minute is judged.
void Spielfeld_Netz_Warte_Bits(Spielfeld_Daten* d)
{
    if (!d || (d->warte_bits & 3) == 3) return;
    for (int s = 0; s < 2; ++s) {
        const int team = d->team[s];
        const bool client = vom_client(team);
        // Decides which sides this copy may advance itself: on a client those a client plays,
        // otherwise those without a manager or not played by a client. The rest must come in
        // through the signals.
        const bool selbst = Netzwerk_Ist_Client() ? client : (!Team_Hat_Manager(team) || !client);
        if (!selbst) continue;
        if (d->netz_halbzeit[s] != d->halbzeit || d->netz_minute[s] != d->minute + 2) {
            d->netz_halbzeit[s] = d->halbzeit;
            d->netz_minute[s] = d->minute + 2;
        }
    }
    d->warte_bits = 0;
    // With the match at minute 31, a side that reported 32 sets its bit; one that reported 30 in
    // the same period leaves it clear.
    for (int s = 0; s < 2; ++s)
        if (d->netz_minute[s] >= d->minute || d->netz_halbzeit[s] > d->halbzeit)
            d->warte_bits = static_cast<uint8_t>(d->warte_bits | (1 << s));
}

// Sends this client's minute signal and returns the result of the send call; 0 without a record or
// when this is not a client. Only the own side's minute is moved on, to two past the current one;
// the other side's is passed on as last known.
int Spielfeld_Netz_Min_Signal_Senden(Spielfeld_Daten* d)
{
    if (!d || !Netzwerk_Ist_Client()) return 0;
    const int eigen = Internet_Sitzung.aktuelles_team;
    const int m = d->minute;
    for (int s = 0; s < 2; ++s) {
        if (d->team[s] != eigen) continue;
        d->netz_minute[s] = m + 2;
        d->netz_halbzeit[s] = d->halbzeit;
    }
    Spielfeld_Netz_Signal b{};
    b.marker = SPIELFELD_NETZ_MARKER;
    b.typ = SPIELFELD_NETZ_SIGNAL_TYP;
    b.team = eigen;
    for (int s = 0; s < 2; ++s) {
        b.netz_minute[s] = d->netz_minute[s];
        b.netz_halbzeit[s] = d->netz_halbzeit[s];
        // At minute 10 the checksums of minute 8 are sent. At minute 2 or earlier 0 goes out,
        // which the receiver counts as equal.
        b.pruefsumme[s] = pruefminute(m - 2) ? d->pruefsummen[m - 2][s] : 0;
        b.minute_alt[s] = m - 2;
    }
    std::memcpy(b.befehle, d->befehle, sizeof b.befehle);
    Msg_Debug("SEND-MIN_SIGNAL!! %u", signal_zaehler++);
    return Verbindung_Client_Signal_Senden(Verbindung_Server, &b, static_cast<int>(sizeof b));
}

// Goes through the queue slot by slot and side by side, since the two sides of a slot have their
// own due times. It relies on being called in every minute: a command is applied only when period
// and minute both match exactly.
void Spielfeld_Netz_Befehle_Ausfuehren(Spielfeld_Daten* d)
{
    if (!d || d->minute == 0) return;
    for (Netz_Befehl& b : d->befehle) {
        for (int s = 0; s < 2; ++s) {
            if (b.faellig_minute[s] == 0) continue;
            const bool faellig = b.faellig_halbzeit[s] == d->halbzeit && b.faellig_minute[s] == d->minute;
            if (faellig && b.aenderung[s]) {
                const uint8_t a = b.aenderung[s];
                // These two switches have no change bit of their own and are taken over with any
                // change.
                d->auto_wechsel[s] = b.auto_wechsel[s];
                d->ki_taktik[s] = b.ki_taktik[s];
                if (a & 1) d->einsatzwert[s] = b.einsatzwert[s];
                if (a & 2) {
                    d->wechsel_ki[s] = b.wechsel_ki[s];
                    std::memcpy(d->taktik[s], b.taktik[s], sizeof d->taktik[s]);
                }
                // Bit 2 covers the substitutions; wechsel_ki belongs to both this group and the
                // tactics, so either bit brings it along.
                if (a & 4) {
                    d->wechsel_ki[s] = b.wechsel_ki[s];
                    std::memcpy(d->einwechseln + s * PLAETZE, b.einwechseln + s * PLAETZE, PLAETZE);
                    std::memcpy(d->auswechseln + s * PLAETZE, b.auswechseln + s * PLAETZE, PLAETZE);
                }
                if (a & 0x10) {
                    for (int k = s * SEITE; k < (s + 1) * SEITE; ++k) {
                        std::memcpy(d->spieler[k].aktionszone, b.aktionszone[k], sizeof b.aktionszone[k]);
                        const int32_t* z = b.aktionszone[k];
                        // The zone keeps its x, while y moves to the middle of the new range: 1000
                        // to 3000 gives 2000.
                        Spielfeld_Set_Spieler_Zone(d, d->team[s], k, Spielfeld_Get_Zone_X(d, k), (z[2] + z[3]) / 2);
                    }
                }
                // An applied command stays in the slot, and therefore in the signals to the other
                // copy, until the age test below frees it. A second call within the same minute
                // would apply it again.
                continue;
            }
            if (faellig) continue;
            // Due minute 14 is still kept at minute 18 (14 < 14 is false) and freed at minute 19.
            // A due minute of 0 marks the side's part of the slot as free.
            if (b.faellig_minute[s] < d->minute - 4) {
                b.aenderung[s] = 0;
                b.faellig_minute[s] = 0;
            } else if (b.faellig_halbzeit[s] < d->halbzeit) {
                // Due after the end of its period: never applied, freed four minutes on.
                b.faellig_halbzeit[s] = static_cast<uint8_t>(d->halbzeit);
                // At minute 50 the entry gets minute 49, which is already past, and is freed at
                // minute 54. At minute 1 it becomes 0, so the slot is free at once.
                b.faellig_minute[s] = static_cast<int16_t>(d->minute - 1);
            }
        }
    }
}

// Queues the changed sides of a command, provided the team has an active manager. The change mask
// is cleared in every case, so the same command is not queued again on the next call.
void Spielfeld_Netz_Befehl_Puffern(Spielfeld_Daten* d, Netz_Befehl* befehl)
{
    if (!d || !befehl) return;
    for (int s = 0; s < 2; ++s) {
        if (befehl->aenderung[s] && Team_Hat_Aktiven_Manager(d->team[s])) {
            Netz_Befehl* frei = nullptr;
            // Free is judged for this side alone; the slot may still hold a command of the other
            // side.
            for (Netz_Befehl& b : d->befehle)
                if (b.faellig_minute[s] == 0) {
                    frei = &b;
                    break;
                }
            if (frei) {
                // Only this side's part: the other side's part of the slot is its own.
                seite_uebernehmen(*frei, *befehl, s);
                // Set after the copy, which would otherwise leave the command's own due time in
                // place. A change made at minute 20 is due at 24, beyond the two minutes a side
                // reports ahead, which leaves time for the queue to reach the other copy.
                frei->faellig_minute[s] = static_cast<int16_t>(d->minute + 4);
                frei->faellig_halbzeit[s] = static_cast<uint8_t>(d->halbzeit);
            } else {
                Msg_Debug("%s", "SYNC-BUFFER ÜBERLAUF"_cp);
            }
        }
        befehl->aenderung[s] = 0;
    }
}

// Returns 1 for a usable signal; each rejection is logged and counted. A negative team skips the
// comparison of the club.
int Spielfeld_Netz_Signal_Pruefen(const void* block, int laenge, int team)
{
    Spielfeld_Netz_Signal s;
    if (!signal_lesen(block, laenge, s)) {
        verwerfen("zu kurz");
        return 0;
    }
    if (team >= 0 && s.team != team) {
        verwerfen("fremder Verein");
        return 0;
    }
    const char* fehler = signal_fehler(s);
    if (fehler) {
        verwerfen(fehler);
        return 0;
    }
    return 1;
}

void Spielfeld_Netz_Befehle_Mischen(Spielfeld_Daten* d, const Spielfeld_Netz_Signal* signal, int seite)
{
    if (!d || !signal || seite < 0 || seite > 1) return;
    // Slot i is merged with slot i, so both copies keep a command at the same place in the queue.
    for (int i = 0; i < SPIELFELD_BEFEHLE; ++i) seite_uebernehmen(d->befehle[i], signal->befehle[i], seite);
    if (pruefsumme_weicht_ab(d, signal->minute_alt[seite], seite, signal->pruefsumme[seite])) {
        // The flag of slot 0 speaks for the whole record: it travels to the client with the queue,
        // where it asks for a fresh copy.
        d->befehle[0].sync_fehler[seite] = 1;
        ++zaehler.pruefsummen_fehler;
        Msg_Debug("CHECKSUM FEHLER");
    }
}

// Merges a client's signal and builds the answer. Both buffers must hold a whole
// Spielfeld_Netz_Signal, as no length is passed. Returns 1 when the club has a match here; with 0
// the answer is still filled if the signal passed the check, but untouched if it did not.
int Spielfeld_Netz_Server_Sync(void* block, void* antwort, int team)
{
    Spielfeld_Netz_Signal s;
    if (!antwort || team < 0 || !block) return 0;
    // The club is the one the connection bound; a signal naming another is not merged.
    if (!Spielfeld_Netz_Signal_Pruefen(block, static_cast<int>(sizeof s), team)) return 0;
    signal_lesen(block, static_cast<int>(sizeof s), s);
    // Starting from the signal itself gives the answer its marker, type and club.
    Spielfeld_Netz_Signal a = s;
    bool gefunden = false;
    alle_spielfelder([&](Spielfeld_Daten* d) {
        const int seite = Spielfeld_Team_Seite(d, team);
        if (seite < 0) return;
        gefunden = true;
        // For a side the server plays itself, the signal's minutes and commands are ignored, and
        // the client only gets the server's state back.
        if (vom_client(team)) {
            d->netz_minute[seite] = s.netz_minute[seite];
            d->netz_halbzeit[seite] = s.netz_halbzeit[seite];
            Spielfeld_Netz_Befehle_Mischen(d, &s, seite);
        }
        std::memcpy(a.netz_minute, d->netz_minute, sizeof a.netz_minute);
        std::memcpy(a.netz_halbzeit, d->netz_halbzeit, sizeof a.netz_halbzeit);
        std::memcpy(a.befehle, d->befehle, sizeof a.befehle);
        const int m = d->minute;
        if (pruefminute(m - 2)) a.pruefsumme[seite] = d->pruefsummen[m - 2][seite];
        a.minute_alt[seite] = m - 2;
        // The flag is tested in the answer and cleared in the record, so the queue has to be
        // copied before this; one error is thus reported once.
        if (a.befehle[0].sync_fehler[seite]) {
            Msg_Debug("SYNC-Fehler an CLIENT");
            d->befehle[0].sync_fehler[seite] = 0;
        }
    });
    if (!gefunden) {
        // A club with no match here is not held back.
        const int32_t m = std::max(a.netz_minute[0], a.netz_minute[1]);
        const int32_t h = std::max(a.netz_halbzeit[0], a.netz_halbzeit[1]);
        a.netz_minute[0] = a.netz_minute[1] = m;
        a.netz_halbzeit[0] = a.netz_halbzeit[1] = h;
    }
    std::memcpy(antwort, &a, sizeof a);
    return gefunden ? 1 : 0;
}

// Takes over the server's answer on the client. It can only raise modul.resync; the fetch itself
// is left to Spielfeld_Netz_Neu_Holen.
void Spielfeld_Netz_Client_Sync(void* antwort, int team)
{
    Spielfeld_Netz_Signal a;
    if (team < 0 || !signal_lesen(antwort, static_cast<int>(sizeof a), a)) return;
    if (const char* fehler = signal_fehler(a)) {
        verwerfen(fehler);
        return;
    }
    Spielfeld_Modul_Zustand& modul = Spielfeld_Modul;
    alle_spielfelder([&](Spielfeld_Daten* d) {
        const int seite = Spielfeld_Team_Seite(d, team);
        if (seite < 0) return;
        for (int s = 0; s < 2; ++s) {
            // The maximum keeps an answer that arrives late from taking back a minute already
            // granted.
            d->netz_minute[s] = std::max(d->netz_minute[s], a.netz_minute[s]);
            d->netz_halbzeit[s] = std::max(d->netz_halbzeit[s], a.netz_halbzeit[s]);
        }
        // The server's queue, held to the same ranges as the server holds a client's.
        for (int i = 0; i < SPIELFELD_BEFEHLE; ++i) {
            Netz_Befehl& b = d->befehle[i];
            // The plain copy brings sync_fehler along, which seite_uebernehmen does not touch; the
            // two calls after it then limit the values of both sides.
            b = a.befehle[i];
            seite_uebernehmen(b, a.befehle[i], 0);
            seite_uebernehmen(b, a.befehle[i], 1);
        }
        if (d->befehle[0].sync_fehler[seite]) {
            Msg_Debug("SYNC!!!");
            // Counted only when no request is pending, so several errors before the next fetch
            // count as one.
            if (!modul.resync) ++zaehler.neu_angefordert;
            modul.resync = 1;
            d->befehle[0].sync_fehler[seite] = 0;
        }
        if (pruefsumme_weicht_ab(d, a.minute_alt[seite], seite, a.pruefsumme[seite])) {
            if (!modul.resync) ++zaehler.neu_angefordert;
            modul.resync = 1;
        }
        // Pacing: a client that is not ahead of the other side speeds up again.
        if (d->netz_minute[seite] <= d->netz_minute[1 - seite] && modul.frame_abzug > 0) {
            // Takes off up to two steps without going below 0. From 4 it drops to 2, and the frame
            // time falls from 1000 / 18 = 55 ms to 1000 / 20 = 50 ms.
            --modul.frame_abzug;
            if (modul.frame_abzug > 0) --modul.frame_abzug;
            Msg_Debug("CLIENT SCHNELLER %d", modul.frame_abzug);
            Spielfeld_Steuerungsblock.frame_ms = 1000 / (22 - modul.frame_abzug);
        }
    });
}

// Copies the running match of the current session's club into satz, which must have room for a
// whole Spielfeld_Daten. Returns 1 with a record, 0 when there is none at the moment, and
// SPIELFELD_NETZ_SPIEL_VORBEI when none will come.
int Spielfeld_Netz_Server_Spielfeld_Senden(void* satz, int*, float*, int*, int* zuschauer)
{
    if (!satz) return 0;
    const int team = Internet_Sitzung.aktuelles_team;
    // The server plays the club's match of today itself: there is none for its client.
    if (Spieltag_Server_Zug_Abgenommen(team)) return SPIELFELD_NETZ_SPIEL_VORBEI;
    int ergebnis = 0;
    bool fertig = false;
    alle_spielfelder([&](Spielfeld_Daten* d) {
        if (fertig) return;
        const int seite = Spielfeld_Team_Seite(d, team);
        if (seite < 0 || !Spieltag_Seite_Laden(d->spiel, seite)) return;
        // Set before the test for a pause, so that a paused match gives 0 and is not taken for a
        // finished one.
        fertig = true;
        if (Spieltag_Get_Slot_Zustand(d->spiel) == SLOT_PAUSE) return;
        d->netz_gesendet = -1;
        d->netz_wert = -1;
        std::memcpy(satz, d, sizeof *d);
        const Spiele_Datensatz* m = Spiele_Get_Spiel(d->spiel, 1);
        if (zuschauer) *zuschauer = m ? m->zuschauer : 0;
        ergebnis = 1;
    });
    // No record: a client must not wait for one that will never come.
    if (!fertig && Spieltag_Team_Spiel_Vorbei(team)) ergebnis = SPIELFELD_NETZ_SPIEL_VORBEI;
    return ergebnis;
}

// Fetches the server's record into a new list element and swaps it for the old one only after it
// has passed the checks; on any failure the new element is deleted and the old copy stays in use.
int Spielfeld_Netz_Client_Spielfeld_Holen(const Spiele_Datensatz* spiel, int schluessel)
{
    if (!Netzwerk_Ist_Client()) return 0;
    if (!Spielfeld_Ist_Init()) Spielfeld_Init();
    if (!spiel || !Spielfeld_Ist_Init()) return 0;
    Spielfeld_Modul_Zustand& m = Spielfeld_Modul;
    Liste_Element* neu = Liste_Insert(&m.liste, nullptr, nullptr, sizeof(Spielfeld_Daten), schluessel);
    if (!neu || !neu->data) return 0;
    auto* d = static_cast<Spielfeld_Daten*>(neu->data);
    int32_t frei_1 = 0, frei_2 = 0, zuschauer = 0;
    float wert = 0.0f;
    const int ok = Internet_Aufruf<Anfrage::SPIELFELD_LADEN>(d, &frei_1, &wert, &frei_2, &zuschauer);
    if (ok == SPIELFELD_NETZ_SPIEL_VORBEI && Internet_Client_Letzter_Aufruf_Ok()) {
        Msg_Debug("Spiel %d: beim Server schon vorbei, kein Spielfeld", schluessel);
        Liste_Delete_Element(&m.liste, neu);
        return SPIELFELD_NETZ_SPIEL_VORBEI;
    }
    // What the server sent is used only when it is a whole record of this match: the same
    // competition and clubs. Its handle is the server's own lock number, not this copy's.
    const bool passt = ok && Internet_Client_Letzter_Aufruf_Ok() && d->wettbewerb == spiel->wettbewerb &&
                       d->team[0] == spiel->heim && d->team[1] == spiel->gast &&
                       Spielfeld_Daten_Pruefen(d, Spieler_Anzahl);
    if (!passt) {
        if (ok) Msg_Debug("Spielfeld vom Server passt nicht zum Spiel %d", schluessel);
        Liste_Delete_Element(&m.liste, neu);
        return 0;
    }
    // The old copy of this match goes; nothing may point at it any more.
    for (Liste_Element* e = Liste_First_Element(&m.liste); e; e = Liste_Next_Element(&m.liste, e)) {
        // Old and new element share the key for a moment, so the new one has to be skipped by its
        // address.
        if (e == neu || e->key != schluessel) continue;
        auto* alt = static_cast<Spielfeld_Daten*>(e->data);
        // The display, einzel_spiel and the replay must let go of the old record before it is
        // deleted.
        Spielfeld_Anzeige_Entfernen(alt);
        if (m.einzel_spiel == alt) m.einzel_spiel = nullptr;
        Spielfeld_Wiederholung_Leeren();
        Liste_Delete_Element(&m.liste, e);
        // Leaving here is required: e has just been deleted and must not be used to find the next
        // element.
        break;
    }
    // The record arrives with the server's local values; these lines set the ones that belong to
    // this copy, among them the key under which the match is known here.
    d->angezeigt = 1;
    d->periode_begonnen = 1;
    d->spiel = schluessel;
    m.frame_abzug = 0;
    Spiele_Set_Zuschauer(schluessel, zuschauer);
    Spielfeld_Steuerungsblock.frame_basis = SPIELFELD_KEINE_ZEITBASIS;
    Spielfeld_Wiederholung_Leeren();
    return 1;
}

// Returns 0 when no resync is pending, otherwise 1, whether or not a fetch was made. A successful
// fetch deletes the old record of this match, so the caller must not use d after a return of 1.
int Spielfeld_Netz_Neu_Holen(Spielfeld_Daten* d)
{
    Spielfeld_Modul_Zustand& m = Spielfeld_Modul;
    if (!d || !m.resync) return 0;
    const int schluessel = d->spiel;
    const Spiele_Datensatz* spiel = Spiele_Get_Spiel(schluessel, 0);
    if (!spiel) {
        m.resync = 0;
        return 1;
    }
    if (Spieltag_Get_Slot_Zustand(schluessel) != SLOT_LAEUFT) {
        for (int s = 0; s < 2; ++s) {
            d->netz_minute[s] = d->minute + 2;
            d->netz_halbzeit[s] = d->halbzeit;
        }
        // The match is not running, so both sides count as having reported and nothing waits for
        // them. The resync request stays set.
        d->warte_bits = 3;
        return 1;
    }
    // Measured on the wall clock: the server answers in its own time, whatever the pace
    // of this copy's game clock.
    const uint32_t jetzt = Os_Echtzeit_Millis();
    // The unsigned difference stays right when the millisecond counter wraps.
    if (neu_holen_pause && jetzt - neu_holen_letzter < neu_holen_pause) return 1;
    neu_holen_letzter = jetzt;
    // The live view must not draw the record while it is being replaced.
    const int ansicht = m.ansicht_an;
    m.ansicht_an = 0;
    const int ok = Spielfeld_Netz_Client_Spielfeld_Holen(spiel, schluessel);
    m.ansicht_an = ansicht;
    // Only 1 ends the request; a match already over at the server takes the other branch like a
    // failure.
    if (ok == 1) {
        m.resync = 0;
        neu_holen_pause = 0;
        ++zaehler.neu_geholt;
    } else {
        // The waits run 400, 800, 1600, 3200 and 6400 ms and then stay at 6400.
        neu_holen_pause = neu_holen_pause ? std::min(neu_holen_pause * 2, NEU_HOLEN_MAX_MS) : NEU_HOLEN_MS;
    }
    return 1;
}

// Remembers the draw index for the lifetime of the object. In a network match the destructor sets
// it back, so draws made in between do not shift the sequence for later ones; outside a network
// match the index simply moves on.
Spielfeld_Netz_Eigene_Ziehungen::Spielfeld_Netz_Eigene_Ziehungen() : zeiger(SortMisch_Get_Index()) {}

Spielfeld_Netz_Eigene_Ziehungen::~Spielfeld_Netz_Eigene_Ziehungen()
{
    if (Netzwerk_Ist_Netzspiel()) SortMisch_Set_Index(zeiger, 0);
}
