// A client's minute signals of a shown match between two managers' clubs, as the server
// merges them into its running match (Spielfeld_Netz_Server_Sync): club 1 is the network
// client's, club 2 the server's own manager's. Each signal is the one club 1's copy sends at
// the match's minute, with pieces of the input written over it; after each the engine
// plays a few of its frames.
//
// The input: signals one after another, each [count of pieces (1 byte), then each piece:
// offset (2 bytes, taken modulo the signal's size), length (1 byte), bytes], then pieces
// of the same kind written over the server's answer, which club 1's copy then takes as
// its own client takes it (Netzspiel_Client_Signal_Empfangen).
//
// After a merge the server's record is as before but for club 1's side of the command
// queue and of the reported progress (and its checksum mark), and that side holds only
// what the match bar can set: tactics and effort within their steps, the AI and automatic
// switches, substitutions among club 1's own places, home points on the pitch. The queue
// carried out at the minutes it names changes club 2's side of the match in nothing (its
// tactics, effort, switches, substitution queue and players) and leaves club 1's within
// those bounds. A client that takes an answer of its server changes its record in
// nothing but the queue and the progress, and holds both sides of the queue to the same
// bounds. Anything else stops the run.
#include "ziel.h"
#include "welt.h"
#include "anpfiff.h"

#include "club/aufstellung.h"
#include "club/teamdaten.h"
#include "match/netzspiel.h"
#include "match/spielfeld.h"
#include "net/netzspiel.h"
#include "net/netzwerk.h"
#include "platform/sortmisch.h"
#include "season/spiele.h"

#include <cstdlib>
#include <memory>

namespace {

constexpr int KADER = 18;
constexpr int HEIM = 1, GAST = 2;
constexpr int SIGNALE = 6;
constexpr int FRAMES = 10;
constexpr int SEITE = SPIELFELD_SEITE;
constexpr int PLAETZE = SPIELFELD_WECHSEL_PLAETZE;

int handle = 0;

bool auf()
{
    handle = Fuzz_Anpfiff_Welt(HEIM, GAST, KADER);
    if (handle < 0) return false;
    Team_Struktur_Array[HEIM].flags |= TEAM_FLAG_NETZ_AKTIV;
    return Spielfeld_Erzeugen(handle, 0, 0, 20000, HEIM, 1) != 0;
}

void ab() { Fuzz_Anpfiff_Welt_Abbauen(); }

[[noreturn]] void verstoss(const char* was)
{
    std::fprintf(stderr, "spielfeld_befehle: %s\n", was);
    std::abort();
}

// The signal club 1's copy sends at the record's minute: its progress, and the command
// queue as it holds it.
Spielfeld_Netz_Signal signal_von(const Spielfeld_Daten* d, int seite)
{
    Spielfeld_Netz_Signal s{};
    s.marker = SPIELFELD_NETZ_MARKER;
    s.typ = SPIELFELD_NETZ_SIGNAL_TYP;
    s.team = HEIM;
    for (int i = 0; i < 2; ++i) {
        s.netz_minute[i] = d->netz_minute[i];
        s.netz_halbzeit[i] = d->netz_halbzeit[i];
        s.minute_alt[i] = d->minute - 2;
    }
    s.netz_minute[seite] = d->minute + 2;
    s.netz_halbzeit[seite] = d->halbzeit;
    std::memcpy(s.befehle, d->befehle, sizeof s.befehle);
    return s;
}

// Side s of a command within what the match bar sets.
const char* befehl_falsch(const Netz_Befehl& b, int s)
{
    if (b.aenderung[s] & ~0x17) return "Aenderung, die kein Fenster meldet";
    for (int i = 0; i < 12; ++i)
        if (b.taktik[s][i] > (i < 6 ? 100 : 1)) return "Taktik ausserhalb ihrer Stufen";
    if (b.einsatzwert[s] > 100 || b.wechsel_ki[s] > 1 || b.ki_taktik[s] > 1 || b.auto_wechsel[s] > 1)
        return "Einsatz oder Schalter ausserhalb";
    for (int i = 0; i < PLAETZE; ++i)
        for (int8_t w : {b.einwechseln[s * PLAETZE + i], b.auswechseln[s * PLAETZE + i]})
            if (w != -1 && (w < s * SEITE || w >= (s + 1) * SEITE)) return "Wechsel eines Spielers der anderen Seite";
    for (int k = s * SEITE; k < (s + 1) * SEITE; ++k) {
        const int32_t* z = b.aktionszone[k];
        if (z[0] < 0 || z[1] < 0 || z[2] < 0 || z[3] < 0 || z[0] > SPIELFELD_LAENGE || z[1] > SPIELFELD_LAENGE ||
            z[2] > SPIELFELD_BREITE || z[3] > SPIELFELD_BREITE)
            return "Heimpunkt ausserhalb des Platzes";
    }
    return nullptr;
}

// Side s of a command as it was.
bool seite_gleich(const Netz_Befehl& a, const Netz_Befehl& b, int s)
{
    bool gleich = a.faellig_minute[s] == b.faellig_minute[s] && a.faellig_halbzeit[s] == b.faellig_halbzeit[s] &&
                  a.aenderung[s] == b.aenderung[s] && a.wechsel_ki[s] == b.wechsel_ki[s] &&
                  std::memcmp(a.taktik[s], b.taktik[s], sizeof a.taktik[s]) == 0 &&
                  a.einsatzwert[s] == b.einsatzwert[s] && a.ki_taktik[s] == b.ki_taktik[s] &&
                  a.sync_fehler[s] == b.sync_fehler[s] && a.auto_wechsel[s] == b.auto_wechsel[s] &&
                  std::memcmp(a.einwechseln + s * PLAETZE, b.einwechseln + s * PLAETZE, PLAETZE) == 0 &&
                  std::memcmp(a.auswechseln + s * PLAETZE, b.auswechseln + s * PLAETZE, PLAETZE) == 0;
    for (int k = s * SEITE; gleich && k < (s + 1) * SEITE; ++k)
        gleich = std::memcmp(a.aktionszone[k], b.aktionszone[k], sizeof a.aktionszone[k]) == 0;
    return gleich;
}

// The merge: the record as before but club 1's side of the queue and progress.
void merge_pruefen(const Spielfeld_Daten& vorher, const Spielfeld_Daten& nachher, int s)
{
    const int andere = 1 - s;
    Spielfeld_Daten x = nachher;
    for (int i = 0; i < SPIELFELD_BEFEHLE; ++i) {
        if (!seite_gleich(vorher.befehle[i], nachher.befehle[i], andere)) verstoss("Befehl der anderen Seite geaendert");
        if (const char* was = befehl_falsch(nachher.befehle[i], s)) verstoss(was);
    }
    std::memcpy(x.befehle, vorher.befehle, sizeof x.befehle);
    x.netz_minute[s] = vorher.netz_minute[s];
    x.netz_halbzeit[s] = vorher.netz_halbzeit[s];
    if (std::memcmp(&x, &vorher, sizeof x) != 0) verstoss("Spiel ausserhalb der Befehle des Clients geaendert");
}

// What the match bar sets of side s of the running match.
struct Seite {
    uint8_t taktik[12], einsatzwert, wechsel_ki, ki_taktik, auto_wechsel;
    int8_t einwechseln[PLAETZE], auswechseln[PLAETZE];
    Spielfeld_Spieler spieler[SEITE];
    bool operator==(const Seite& o) const { return std::memcmp(this, &o, sizeof *this) == 0; }
};
Seite seite_von(const Spielfeld_Daten& d, int s)
{
    Seite x{};
    std::memcpy(x.taktik, d.taktik[s], sizeof x.taktik);
    x.einsatzwert = d.einsatzwert[s];
    x.wechsel_ki = d.wechsel_ki[s];
    x.ki_taktik = d.ki_taktik[s];
    x.auto_wechsel = d.auto_wechsel[s];
    std::memcpy(x.einwechseln, d.einwechseln + s * PLAETZE, PLAETZE);
    std::memcpy(x.auswechseln, d.auswechseln + s * PLAETZE, PLAETZE);
    std::memcpy(x.spieler, d.spieler + s * SEITE, sizeof x.spieler);
    return x;
}

// The queue carried out on a copy of the record at every minute it names (and those
// between): the other side stays as it is, club 1's side within the bar's bounds.
void ausfuehren_pruefen(const Spielfeld_Daten& d, int s)
{
    static auto kopie = std::make_unique<Spielfeld_Daten>();
    *kopie = d;
    const Seite andere = seite_von(d, 1 - s);
    const int von = std::max<int>(1, d.minute), bis = von + 8;
    for (int m = von; m <= bis; ++m) {
        kopie->minute = static_cast<int16_t>(m);
        Spielfeld_Netz_Befehle_Ausfuehren(kopie.get());
        if (!(seite_von(*kopie, 1 - s) == andere)) verstoss("ausgefuehrter Befehl aendert die andere Seite");
        for (int i = 0; i < 12; ++i)
            if (kopie->taktik[s][i] > (i < 6 ? 100 : 1)) verstoss("ausgefuehrte Taktik ausserhalb ihrer Stufen");
        if (kopie->einsatzwert[s] > 100) verstoss("ausgefuehrter Einsatz ausserhalb");
        for (int i = 0; i < PLAETZE; ++i)
            for (int8_t w : {kopie->einwechseln[s * PLAETZE + i], kopie->auswechseln[s * PLAETZE + i]})
                if (w != -1 && (w < s * SEITE || w >= (s + 1) * SEITE)) verstoss("ausgefuehrter Wechsel der anderen Seite");
    }
}

// Pieces of the input written over a signal.
void stuecke_schreiben(Fuzz_Eingabe& e, Spielfeld_Netz_Signal& sig)
{
    auto* roh = reinterpret_cast<uint8_t*>(&sig);
    for (int stuecke = e.byte(); stuecke > 0 && !e.leer(); --stuecke) {
        const size_t ort = (static_cast<size_t>(e.byte()) | static_cast<size_t>(e.byte()) << 8) % sizeof sig;
        const Fuzz_Bytes stueck = e.bytes(e.byte());
        for (size_t k = 0; k < stueck.size() && ort + k < sizeof sig; ++k) roh[ort + k] = stueck[k];
    }
}

// Club 1's copy takes the answer: only the queue and the progress change, both sides of
// the queue within the bar's bounds.
void client_pruefen(Spielfeld_Daten* d, Spielfeld_Netz_Signal& antwort)
{
    static auto vorher = std::make_unique<Spielfeld_Daten>();
    *vorher = *d;
    Netzwerk_Modus_Setzen(Netzmodus::Client);
    Internet_Sitzung.aktuelles_team = HEIM;
    Netzspiel_Client_Signal_Empfangen(&antwort, static_cast<int>(sizeof antwort));
    Internet_Sitzung.aktuelles_team = -1;
    Netzwerk_Modus_Setzen(Netzmodus::Server);
    Spielfeld_Daten x = *d;
    // A queue taken is held whole to the bounds (a refused answer leaves the record's, whose
    // free places hold what they held since the kick-off).
    if (std::memcmp(d->befehle, vorher->befehle, sizeof d->befehle) != 0)
        for (int i = 0; i < SPIELFELD_BEFEHLE; ++i)
            for (int seite = 0; seite < 2; ++seite)
                if (const char* was = befehl_falsch(d->befehle[i], seite)) verstoss(was);
    std::memcpy(x.befehle, vorher->befehle, sizeof x.befehle);
    std::memcpy(x.netz_minute, vorher->netz_minute, sizeof x.netz_minute);
    std::memcpy(x.netz_halbzeit, vorher->netz_halbzeit, sizeof x.netz_halbzeit);
    if (std::memcmp(&x, vorher.get(), sizeof x) != 0) verstoss("Antwort des Servers aendert das Spiel des Clients ausserhalb");
}

int lauf(const uint8_t* daten, size_t groesse)
{
    if (!auf()) {
        ab();
        return 0;
    }
    Netzwerk_Modus_Setzen(Netzmodus::Server);
    Spielfeld_Daten* d = Spielfeld_Suchen(handle);
    const int s = d ? Spielfeld_Team_Seite(d, HEIM) : -1;
    int genommen = 0;
    if (d && s >= 0) {
        Fuzz_Eingabe e(daten, groesse);
        static auto vorher = std::make_unique<Spielfeld_Daten>();
        uint32_t jetzt = 1000;
        // The match kicks off and runs into its first minutes.
        Fuzz_Frames(handle, FRAMES, jetzt);
        for (int n = 0; n < SIGNALE; ++n) {
            d = Spielfeld_Suchen(handle);
            if (!d || d->angehalten) break;
            Spielfeld_Netz_Signal sig = signal_von(d, s);
            stuecke_schreiben(e, sig);
            *vorher = *d;
            Spielfeld_Netz_Signal antwort{};
            if (Spielfeld_Netz_Server_Sync(&sig, &antwort, HEIM)) {
                ++genommen;
                merge_pruefen(*vorher, *d, s);
                ausfuehren_pruefen(*d, s);
                stuecke_schreiben(e, antwort);
                client_pruefen(d, antwort);
            } else if (std::memcmp(vorher.get(), d, sizeof *d) != 0) {
                verstoss("abgelehntes Signal aendert das Spiel");
            }
            Fuzz_Frames(handle, FRAMES, jetzt);
        }
    }
    Netzwerk_Modus_Setzen(Netzmodus::Allein);
    ab();
    return genommen > 0 ? 1 : 0;
}

// A piece of the signal: the bytes of v at the offset.
template <class T> void stueck(Fuzz_Bytes& b, size_t ort, const T& v)
{
    b.push_back(static_cast<uint8_t>(ort));
    b.push_back(static_cast<uint8_t>(ort >> 8));
    b.push_back(static_cast<uint8_t>(sizeof v));
    const auto* p = reinterpret_cast<const uint8_t*>(&v);
    b.insert(b.end(), p, p + sizeof v);
}

// The signal as the client sends it, and one that carries the bar's changes of its side
// (tactics, effort, a substitution of its own players), due in the next minutes.
std::vector<Fuzz_Bytes> saat()
{
    std::vector<Fuzz_Bytes> s{Fuzz_Bytes{0, 0}};
    Fuzz_Bytes b{7};
    const size_t befehl = offsetof(Spielfeld_Netz_Signal, befehle);
    const int16_t faellig = 4;
    const uint8_t periode = 1;
    const uint8_t aenderung = 0x17;
    const uint8_t taktik[12] = {60, 55, 40, 100, 50, 70, 1, 0, 0, 0, 0, 0};
    const uint8_t einsatz = 80;
    const int8_t wechsel[2] = {12, 3};
    stueck(b, befehl + offsetof(Netz_Befehl, faellig_minute), faellig);
    stueck(b, befehl + offsetof(Netz_Befehl, faellig_halbzeit), periode);
    stueck(b, befehl + offsetof(Netz_Befehl, aenderung), aenderung);
    stueck(b, befehl + offsetof(Netz_Befehl, taktik), taktik);
    stueck(b, befehl + offsetof(Netz_Befehl, einsatzwert), einsatz);
    stueck(b, befehl + offsetof(Netz_Befehl, einwechseln), wechsel[0]);
    stueck(b, befehl + offsetof(Netz_Befehl, auswechseln), wechsel[1]);
    b.push_back(0); // the server's answer as it is
    s.push_back(b);
    return s;
}

} // namespace

FUZZ_ZIEL(spielfeld_befehle, lauf, saat)
