// The competition records: the block of 200, the template, the simple values, and the
// three stored forms (save game, settings cache, the packed records of a network client).
#include "season/wettbewerb.h"
#include "season/wettbewerb_intern.h"

#include "club/team.h"
#include "menu/texte.h"
#include "os/os_text.h"
#include "platform/io.h"
#include "platform/msg.h"
#include "platform/netzmodus.h"
#include "platform/rle.h"
#include "platform/util.h"
#include "platform/w32_memory.h"
#include "season/spiele.h"
#include "season/wettbewerbconfig.h"
#include "transport/fernaufruf.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Record images and packed records are written as the host holds them; they are
// little-endian files and blocks.
static_assert(std::endian::native == std::endian::little);

// Null until Wettbewerb_Anlegen has run. The records lie one behind the other in one block owned
// by this module, so a pointer to a record ends its life with Wettbewerb_Free, and a load replaces
// its contents in place.
Wettbewerb_Struktur* Wettbewerb_Array = nullptr;

// The rows do not follow the star numbers: "*36" stands in row 3, "*40" in row 4, and "*37" to
// "*39" come last in rows 13 to 15. A row therefore cannot be worked out from the number.
// WETTBEWERB_RUNDENARTEN also limits the round texts that Wettbewerb_Rec_Pruefen accepts.
const Wettbewerb_Rundenart Wettbewerb_Rundenarten[WETTBEWERB_RUNDENARTEN] = {
    {"*33", "HEUTIGE_SPIELE", "TODAYS_GAMES"},
    {"*34", "1.RUNDE", "1ST_ROUND"},
    {"*35", "2.RUNDE", "2ND_ROUND"},
    {"*36", "3.RUNDE", "3RD_ROUND"},
    {"*40", "ACHTELFINALE", "LAST_SIXTEEN_FINAL"},
    {"*41", "VIERTELFINALE", "QUARTER_FINAL"},
    {"*42", "HALBFINALE", "SEMI_FINAL"},
    {"*43", "FINALE", "FINAL"},
    {"*44", "SPIEL_UM_DEN_3.PLATZ", "3RD_PLACE_PLAYOFF"},
    {"*45", "VORRUNDE", "PRELIM"},
    {"*46", "ZWISCHENRUNDE", "ROUND"},
    {"*47", "QUALIFIKATIONSRUNDE", "QUALIFYING_ROUND"},
    {"*48", "QUALIFIKATION", "QUALIFICATION"},
    {"*37", "4.RUNDE", "4TH_ROUND"},
    {"*38", "5.RUNDE", "5TH_ROUND"},
    {"*39", "6.RUNDE", "6TH_ROUND"},
};

namespace {

using wettbewerb_intern::benutzt;

// The save game and the settings cache hold whole record images of this size. A change to the
// layout of Wettbewerb_Struktur therefore changes both stored forms.
constexpr size_t SATZ = sizeof(Wettbewerb_Struktur);

// True only while both the record block and the pairing buffer exist. The functions here test this
// flag, not the pointers.
bool init = false;
// Whether a record may hold a placeholder qualification mark (-3). Only records taken
// over from outside (a save, the settings cache, the server's block, an unpacked image)
// can bring one; every such writer sets this, and a search over all records clears it.
bool marken_moeglich = true;
// -1 stands for none. The save game and the server's answer to a client both carry this value.
int freundschaftsspiele = -1;
// Stored beside the records, not derived from them. Values from a save or from the server are
// accepted only from 0 to WETTBEWERB_ANZAHL.
int dummy_anzahl = 0;
// Allocated and released together with the record block, and written to the save game unpacked at
// its full length.
uint8_t* paarungspuffer = nullptr;
// Module state that nothing reads; it travels in the save game as it is.
uint8_t zustand_frei[12] = {};

// The address of Wettbewerb_Anlegen serves as the owner tag that goes with each allocation made
// here.
const void* eigentuemer() { return reinterpret_cast<const void*>(&Wettbewerb_Anlegen); }

// Builds the record that stands for a free entry. It has an empty name, and the links listed here
// are -1, because 0 would be a valid record index.
Wettbewerb_Struktur vorlage_bauen()
{
    Wettbewerb_Struktur w;
    // Clears the padding and every field not set below, names included. Fields whose neutral value
    // is not 0 have to be set by hand afterwards.
    std::memset(&w, 0, sizeof w);
    w.spielplan_id = -1;
    w.vorige_runde = w.naechste_runde = -1;
    w.vorige_gruppe = w.naechste_gruppe = -1;
    w.visuell_nachfolger = w.visuell_vorgaenger = w.visuell_parallel = -1;
    w.kalender_id = -1;
    w.familie = WETTBEWERB_KEINE_FAMILIE;
    w.quote_wochentag = 90;
    w.startwoche = 3;
    w.endwoche = 44;
    w.spielfrei_start = 24;
    w.spielfrei_ende = 29;
    w.teams = 18;
    w.frei_1680 = -1;
    w.anzahl_teams = 18;
    w.spieltage = -1;
    for (int32_t& x : w.weiterkommen) x = -1;
    for (auto& liste : w.quali_ziele)
        for (int32_t& x : liste) x = -1;
    w.frei_4288[1] = 17;
    w.frei_4288[2] = 18;
    for (int32_t& x : w.rundentext) x = -1;
    // Wettbewerb_Rec_Pruefen wants best_of from 1 to 20 in a used record, and the two gelbsperre
    // values at 1 or more. A zero left here would make a record built from the template fail that
    // check.
    w.best_of = 1;
    w.zweiter = 1;
    w.halbzeit_laenge = 45;
    w.halbzeit_laenge_verl = 15;
    w.halbzeiten = 2;
    w.halbzeiten_verl = 2;
    w.alle_x_jahre = 1;
    w.ausrichter = w.ausrichter_saison = w.ausrichter_stadion = -1;
    w.wichtig = 50;
    w.wurzel = -1;
    for (int i = 0; i < 24; ++i) w.slot_teams[i] = w.teilnehmer[i] = w.reihenfolge[i] = -1;
    w.kalender_position = 5;
    w.erste_gelbsperre = 3;
    w.intervall_gelbsperre = 100;
    return w;
}

// The used records from index 0 up to the first free one.
int benutzte_am_stueck()
{
    // The count stops at the first gap, so a used record behind a free one is not counted. Both
    // the save game and the settings cache size their output by it, which means used records have
    // to be kept together from index 0.
    int n = 0;
    while (n < WETTBEWERB_ANZAHL && benutzt(Wettbewerb_Array[n])) ++n;
    return n;
}

// Taking the array by reference lets the compiler supply its size. A plain pointer does not
// compile here, so the zero lands in the last byte of the real field.
template <size_t N> void abschliessen(char (&text)[N]) { text[N - 1] = 0; }

// Both limits belong to the range: in(-1, -1, 5) and in(5, -1, 5) are true.
bool in(int32_t v, int32_t von, int32_t bis) { return v >= von && v <= bis; }

// The bytes of a record that the packed form sends in one piece.
template <typename T> uint8_t* roh(T& w, size_t offset) { return reinterpret_cast<uint8_t*>(&w) + offset; }

// Reading and writing little-endian values with the length checked on every step.
struct Schreiber {
    uint8_t* p;
    int kapazitaet;
    int pos;
    // Once false it stays false, and later writes neither copy nor move pos. A caller can thus
    // write a whole record and test ok once at the end.
    bool ok = true;
    void bytes(const void* d, int n)
    {
        // The test subtracts on the capacity side so that pos + n cannot overflow. With a capacity
        // of 10 and pos at 8, two bytes still fit (8 > 8 is false), while three do not (8 > 7).
        if (!ok || n < 0 || pos < 0 || pos > kapazitaet - n) {
            ok = false;
            return;
        }
        if (n) std::memcpy(p + pos, d, static_cast<size_t>(n));
        pos += n;
    }
    // Keeps only the low eight bits, so lengths written this way must lie between 0 and 255.
    void byte(int v)
    {
        uint8_t b = static_cast<uint8_t>(v);
        bytes(&b, 1);
    }
    void i32(int32_t v) { bytes(&v, 4); }
    // Team numbers are 32 bits wide in the record and are narrowed here. The signed type brings -1
    // back as -1.
    void i16(int16_t v) { bytes(&v, 2); }
};

struct Leser {
    const uint8_t* p;
    int laenge;
    int pos;
    // Sticky like the writer's flag: after one failed read all later ones fail too.
    bool ok = true;
    // On failure the target is left alone, which is why byte, i32 and i16 start from 0 and return
    // 0 past the end. A 0 from them can thus mean data or failure, so ok has to be tested before a
    // count that was read is relied on.
    bool bytes(void* d, int n)
    {
        if (!ok || n < 0 || pos < 0 || pos > laenge - n) {
            ok = false;
            return false;
        }
        if (n) std::memcpy(d, p + pos, static_cast<size_t>(n));
        pos += n;
        return true;
    }
    int byte()
    {
        uint8_t b = 0;
        bytes(&b, 1);
        return b;
    }
    int32_t i32()
    {
        int32_t v = 0;
        bytes(&v, 4);
        return v;
    }
    int16_t i16()
    {
        int16_t v = 0;
        bytes(&v, 2);
        return v;
    }
};

// The pairing bytes the packed form carries: what the matchdays could address, but
// never more than the pairings really hold (the season pattern of a league, the
// WER_GEGEN_WEN list of a knock-out competition) nor more than the field.
int paarungs_bytes(const Wettbewerb_Struktur& w)
{
    // Packing and unpacking both call this function and must get the same number, or everything
    // behind the pairings shifts. The fields it reads therefore have to be in the record before
    // the pairings are unpacked.
    const int n = w.teams;
    const int tage = std::max(w.spieltage, 0);
    const int c = (n + 1) / 2;
    const bool ko = (w.modus & WETTBEWERB_KO_SYSTEM) != 0;
    int64_t formel = 0;
    if (!ko) {
        // Two bytes for each pairing. 18 teams with 34 matchdays and best_of 1 give 2 * 9 * 34 =
        // 612.
        formel = int64_t{2} * c * tage * w.best_of;
    } else {
        int64_t summe = 0;
        // Each knock-out round has half the pairings of the one before. 16 teams over 4 rounds
        // give 8 + 4 + 2 + 1 = 15 pairings, and with best_of 2 that makes 2 * 2 * 15 = 60 bytes.
        for (int r = 0, cr = c; r < tage; ++r, cr /= 2) summe += cr;
        formel = int64_t{2} * w.best_of * summe;
    }
    int64_t benutzt_bytes = 0;
    if (ko) {
        // For a knock-out competition anzahl_paarungen is used directly as a length in bytes.
        benutzt_bytes = w.anzahl_paarungen;
    } else if (n >= 2 && n <= 24) {
        // With an odd number of teams one rests in each round, so the pattern needs as many rounds
        // as there are teams. 18 teams give 17 * 9 * 2 = 306 bytes, 5 teams give 5 * 2 * 2 = 20. A
        // league outside 2 to 24 teams sends no pairings.
        const int tage_muster = n % 2 == 0 ? n - 1 : n;
        benutzt_bytes = int64_t{tage_muster} * (n / 2) * 2;
    }
    // The smaller figure wins: the league of 18 with 34 matchdays sends 306 bytes, not 612. The
    // clamp keeps the result inside the paarungen array even when anzahl_paarungen is out of
    // range.
    return static_cast<int>(std::clamp<int64_t>(std::min(formel, benutzt_bytes), 0, WETTBEWERB_PAARUNGEN));
}

// Gives one past the last entry that is not -1 among the first teams places. A list 5, -1, 7, -1,
// -1 yields 3: the gap inside is kept, and the tail is dropped because unpacking starts from a
// template that already holds -1 there.
int quali_laenge(const Wettbewerb_Struktur& w, int k)
{
    int m = 0;
    for (int p = 0; p < w.teams && p < WETTBEWERB_MAX_TEAMS; ++p)
        if (w.quali_ziele[k][p] != -1) m = p + 1;
    return m;
}

// The most one packed record takes: names, 128 bracket slots, the fixed pieces, five
// full qualification lists, slots and entrants, the pairings and the round names.
constexpr int PACK_MAX = 1 + 25 + 1 + 20 + 4 + 4 + WETTBEWERB_MAX_TEAMS + 112 + 4 +
                         WETTBEWERB_QUALI_LISTEN * (1 + 4 * WETTBEWERB_MAX_TEAMS) + 12 + 88 + 12 +
                         2 * WETTBEWERB_MAX_TEAMS * 2 + 20 + WETTBEWERB_PAARUNGEN + 4 * WETTBEWERB_RUNDENTEXTE;
// Eight 32-bit values, a full list of 16-bit entrants and two flag bytes. This has to grow with
// whatever Wettbewerb_Packe_Zustand writes.
constexpr int ZUSTAND_MAX = 8 * 4 + 2 * WETTBEWERB_MAX_TEAMS + 2;

// Unpacks the 1004 block (run-length packed records 0..199) into a fresh block.
bool alle_entpacken(const uint8_t* block, int laenge, std::vector<Wettbewerb_Struktur>& neu)
{
    // The block states its own unpacked length. It is held against the largest possible size
    // before any memory is taken by it.
    const int64_t roh_laenge = Util_RLE_Raw_Length(block, static_cast<size_t>(laenge));
    if (roh_laenge < 0 || roh_laenge > int64_t{PACK_MAX} * WETTBEWERB_ANZAHL) return false;
    // The extra byte keeps data() usable when the stated length is 0.
    std::vector<uint8_t> roh_daten(static_cast<size_t>(roh_laenge) + 1);
    if (Util_RLE_Unpack(block, static_cast<size_t>(laenge), roh_daten.data(), static_cast<size_t>(roh_laenge)) !=
        roh_laenge)
        return false;
    // The packed records carry no index: the place in the stream decides, so exactly
    // WETTBEWERB_ANZAHL entries are read, free ones included.
    neu.assign(WETTBEWERB_ANZAHL, Wettbewerb_Vorlage());
    int pos = 0;
    for (int i = 0; i < WETTBEWERB_ANZAHL; ++i) {
        pos = Wettbewerb_Entpacke_Eintrag(&neu[static_cast<size_t>(i)], roh_daten.data(), static_cast<int>(roh_laenge),
                                          pos);
        if (pos < 0) return false;
    }
    // Bytes left over after the last record count as an error, as does a record that ends too
    // early.
    return pos == roh_laenge;
}

} // namespace

const Wettbewerb_Struktur& Wettbewerb_Vorlage()
{
    // Built on the first call and shared afterwards. Callers take a copy of it for each record
    // they reset.
    static const Wettbewerb_Struktur vorlage = vorlage_bauen();
    return vorlage;
}

// ---------------------------------------------------------------- the record block

Wettbewerb_Struktur* Wettbewerb_Anlegen()
{
    // A second call starts over: the old block is released first, and pointers into it become
    // invalid.
    if (init) Wettbewerb_Free();
    // The block is filled with zeros, not with the template. Links would then read 0, a valid
    // index, instead of -1, so the records still have to be set through
    // Wettbewerb_Vorlage_Setzen(-1) or a load.
    Wettbewerb_Array = static_cast<Wettbewerb_Struktur*>(
        W32_Memory_H_Alloc_Fill(SATZ * WETTBEWERB_ANZAHL, eigentuemer(), 0));
    if (!Wettbewerb_Array) return nullptr;
    paarungspuffer = static_cast<uint8_t*>(W32_Memory_H_Alloc_Fill(WETTBEWERB_PAARUNGSPUFFER, eigentuemer(), 0));
    if (!paarungspuffer) {
        // Without the pairing buffer the record block is given back as well, so a failed call
        // leaves the module uninitialised and holding nothing.
        Wettbewerb_Array = static_cast<Wettbewerb_Struktur*>(W32_Memory_H_Free(Wettbewerb_Array));
        return nullptr;
    }
    freundschaftsspiele = -1;
    dummy_anzahl = 0;
    std::memset(zustand_frei, 0, sizeof zustand_frei);
    marken_moeglich = true;
    init = true;
    Wettbewerb_Cursor_Zuruecksetzen();
    Spiele_Init();
    return Wettbewerb_Array;
}

void Wettbewerb_Free()
{
    // Makes a repeated call harmless, and also a call after a failed Wettbewerb_Anlegen.
    if (!init) return;
    Wettbewerb_Array = static_cast<Wettbewerb_Struktur*>(W32_Memory_H_Free(Wettbewerb_Array));
    paarungspuffer = static_cast<uint8_t*>(W32_Memory_H_Free(paarungspuffer));
    Spiele_Free();
    init = false;
    freundschaftsspiele = -1;
    dummy_anzahl = 0;
}

int Wettbewerb_Ist_Init() { return init ? 1 : 0; }

// Resets one record, or with -1 all of them. Only the full reset also forgets the friendly
// competition, and other indexes out of range are ignored.
void Wettbewerb_Vorlage_Setzen(int index)
{
    if (!init) return;
    if (index == -1) {
        for (int i = 0; i < WETTBEWERB_ANZAHL; ++i) Wettbewerb_Array[i] = Wettbewerb_Vorlage();
        freundschaftsspiele = -1;
        return;
    }
    if (index < 0 || index >= WETTBEWERB_ANZAHL) return;
    Wettbewerb_Array[index] = Wettbewerb_Vorlage();
}

// Fills the records for a new game. The alias lists exist only while the configuration is read,
// and the match patterns are assigned last because they are set up for the records just read.
void Wettbewerb_Spielstart_Laden(int satz, int option)
{
    if (Config_Modify_Offen()) {
        Util_Message("%s", "Config_Modify noch aktiv\rSpielstart nicht möglich\rDas Programm muss nun leider beendet "
                           "werden."_cp);
        Util_End_Program("Config_Modify");
        return;
    }
    // A client does not read the configuration itself; its records come from the server through
    // Wettbewerb_Internet_Client_Init.
    if (Netzwerk_Ist_Client() || !init) return;
    Wettbewerb_Alias_Listen_Init();
    Wettbewerb_Config_Lesen(satz, option);
    Wettbewerb_Alias_Listen_Free();
    Wettbewerb_Spielplan_Muster();
}

// Turns a competition id into its place in the block. The two numbers are different things: the id
// is a field of the record, and the place is where it happens to lie. Returns -1 for a negative or
// unknown id.
int Wettbewerb_Index(int wettbewerb)
{
    if (!init || wettbewerb < 0) return -1;
    // A record is some 9.5 KB with its id far from its name: the id is compared first, so
    // that a step of the search reads one cache line, not two.
    for (int i = 0; i < WETTBEWERB_ANZAHL; ++i)
        if (Wettbewerb_Array[i].id == wettbewerb && benutzt(Wettbewerb_Array[i])) return i;
    return -1;
}

// The pointer leads into the block itself, so writing through it changes the live record. Null
// means that no used record has this id.
Wettbewerb_Struktur* Wettbewerb_Rec(int wettbewerb)
{
    int i = Wettbewerb_Index(wettbewerb);
    return i < 0 ? nullptr : &Wettbewerb_Array[i];
}

int Wettbewerb_Get_Freundschaftsspiele() { return init ? freundschaftsspiele : -1; }
// The value is stored unchecked, even before Wettbewerb_Anlegen, which sets it back to -1.
void Wettbewerb_Set_Freundschaftsspiele(int wettbewerb) { freundschaftsspiele = wettbewerb; }
int Wettbewerb_Get_Dummy_Anzahl() { return dummy_anzahl; }
void Wettbewerb_Set_Dummy_Anzahl(int anzahl) { dummy_anzahl = anzahl; }
// The buffer stays the property of this module and is valid until Wettbewerb_Free. Its contents go
// into the next save game.
uint8_t* Wettbewerb_Paarungspuffer() { return init ? paarungspuffer : nullptr; }

// Not a pure test: it also puts a closing zero into the three texts, whatever the result. The save
// game, the settings cache and the packed records of used entries all pass through it before they
// reach the block, so code that later uses these counts and links as indexes can rely on the
// ranges. Returns 0 for null.
int Wettbewerb_Rec_Pruefen(Wettbewerb_Struktur* w)
{
    if (!w) return 0;
    abschliessen(w->name);
    abschliessen(w->gruppen_name);
    abschliessen(w->alias);
    // A free record passes whatever its other fields hold, so a caller that needs a used one has
    // to test that separately.
    if (!benutzt(*w)) return 1;
    // A link is either -1 for none or an index into the record block.
    auto link = [](int32_t v) { return in(v, -1, WETTBEWERB_ANZAHL - 1); };
    // Several of these counts serve as loop limits over fixed arrays in the record. A spieltage
    // above WETTBEWERB_RUNDENTEXTE, for example, would make the packing loop read past rundentext.
    bool ok = in(w->teams, 0, WETTBEWERB_MAX_TEAMS) && in(w->anzahl_teams, 0, WETTBEWERB_MAX_TEAMS) &&
              in(w->anzahl_teilnehmer, 0, WETTBEWERB_MAX_TEAMS) && in(w->spieltage, -1, WETTBEWERB_RUNDENTEXTE) &&
              in(w->spieltag, -1, WETTBEWERB_RUNDENTEXTE) && in(w->durchgang, 0, 20) && in(w->best_of, 1, 20) &&
              in(w->parallelgruppen, 0, 20) && in(w->anzahl_quali_listen, 0, WETTBEWERB_QUALI_LISTEN) &&
              in(w->anzahl_auffuellen, 0, WETTBEWERB_AUFFUELLEN) &&
              in(w->anzahl_quali_land, 0, WETTBEWERB_QUALI_LAENDER) &&
              in(w->anzahl_paarungen, 0, WETTBEWERB_PAARUNGEN) && link(w->vorige_runde) && link(w->naechste_runde) &&
              link(w->vorige_gruppe) && link(w->naechste_gruppe) && link(w->visuell_nachfolger) &&
              link(w->visuell_vorgaenger) && link(w->visuell_parallel) && link(w->wurzel) &&
              in(w->kalender_id, -1, 223) && w->erste_gelbsperre >= 1 && w->intervall_gelbsperre >= 1 &&
              w->kontinent < 15 && in(w->wochentag, 0, 6) && in(w->alle_x_jahre, -1, 255);
    for (int32_t v : w->weiterkommen) ok = ok && in(v, -1, 255);
    // The lower limit is -3, not -1, so placeholder marks get through. That is why taking over a
    // record has to set marken_moeglich.
    for (const auto& liste : w->quali_ziele)
        for (int32_t v : liste) ok = ok && in(v, -3, WETTBEWERB_ANZAHL - 1);
    for (int32_t v : w->rundentext) ok = ok && in(v, -1, WETTBEWERB_RUNDENARTEN - 1);
    // The values are unsigned, so the upper limit is enough.
    for (uint8_t v : w->ko_plaetze) ok = ok && v < WETTBEWERB_MAX_TEAMS;
    for (int32_t v : w->platz_slot) ok = ok && in(v, -1, WETTBEWERB_MAX_TEAMS - 1);
    for (int32_t v : w->herkunft) ok = ok && link(v);
    // Entries are team numbers below TEAM_MAX_ANZAHL, or -1 for an empty place.
    for (int i = 0; i < WETTBEWERB_MAX_TEAMS; ++i)
        ok = ok && in(w->slot_teams[i], -1, TEAM_MAX_ANZAHL - 1) && in(w->teilnehmer[i], -1, TEAM_MAX_ANZAHL - 1) &&
             in(w->reihenfolge[i], -1, TEAM_MAX_ANZAHL - 1);
    return ok ? 1 : 0;
}

// ---------------------------------------------------------------- simple values

namespace {
// The pointer to member selects the field, so one function serves all the setters below. Negative
// values are refused, which fits lesen using -1 as its answer for an unknown competition.
int setzen(int wettbewerb, int wert, int32_t Wettbewerb_Struktur::*feld)
{
    Wettbewerb_Struktur* w = Wettbewerb_Rec(wettbewerb);
    if (!w || wert < 0) return 0;
    w->*feld = wert;
    return 1;
}
int lesen(int wettbewerb, int32_t Wettbewerb_Struktur::*feld)
{
    const Wettbewerb_Struktur* w = Wettbewerb_Rec(wettbewerb);
    return w ? w->*feld : -1;
}
} // namespace

int Wettbewerb_Set_Team_Mittel(int w, int wert) { return setzen(w, wert, &Wettbewerb_Struktur::team_mittel); }
int Wettbewerb_Get_Team_Mittel(int w) { return lesen(w, &Wettbewerb_Struktur::team_mittel); }
int Wettbewerb_Set_Mittel_Prozent(int w, int wert) { return setzen(w, wert, &Wettbewerb_Struktur::mittel_prozent); }
int Wettbewerb_Get_Mittel_Prozent(int w) { return lesen(w, &Wettbewerb_Struktur::mittel_prozent); }
int Wettbewerb_Set_Spieler_Mittel(int w, int wert) { return setzen(w, wert, &Wettbewerb_Struktur::spieler_mittel); }
int Wettbewerb_Get_Spieler_Mittel(int w) { return lesen(w, &Wettbewerb_Struktur::spieler_mittel); }

int Wettbewerb_Hat_Manager_Team(int wettbewerb)
{
    // A team count of 0 or less ends the call here; a negative one would turn into a huge size in
    // the conversion below.
    if (!Wettbewerb_Rec(wettbewerb) || Team_Globale.anzahl_teams <= 0) return 0;
    // Team_Get_Manager_Teams receives only a pointer and no length, so the list gets room for
    // every team there is.
    std::vector<int> teams(static_cast<size_t>(Team_Globale.anzahl_teams));
    const int n = Team_Get_Manager_Teams(teams.data());
    for (int i = 0; i < n && i < static_cast<int>(teams.size()); ++i)
        if (Wettbewerb_Team_In_Paarungen(wettbewerb, teams[static_cast<size_t>(i)], 0, nullptr)) return 1;
    return 0;
}

// Turns each placeholder mark of -3 in the qualification lists into -1, the value for no entry.
void Wettbewerb_Qualiziele_Bereinigen()
{
    if (!init) return;
    // It runs after every round of matches over every record, and a mark is rare: the
    // lists of a record lie one behind the other, so they are searched as one block,
    // sixteen entries a step into four sums whose loads do not wait on one another, and
    // only the lists of a record that holds a mark are rewritten.
    constexpr int EINTRAEGE = WETTBEWERB_QUALI_LISTEN * WETTBEWERB_MAX_TEAMS;
    // The search reads the two-dimensional array as one run of 32-bit values, which holds only if
    // there is no padding in it.
    static_assert(sizeof(Wettbewerb_Struktur::quali_ziele) == EINTRAEGE * sizeof(int32_t));
    // Each step takes four vectors of four entries. A remainder would stay unsearched, as there is
    // no loop for leftovers.
    static_assert(EINTRAEGE % 16 == 0);
#if defined(__SSE2__)
    const __m128i marke = _mm_set1_epi32(-3);
#endif
    for (int i = 0; i < WETTBEWERB_ANZAHL; ++i) {
#if defined(__SSE2__)
        const auto* z = reinterpret_cast<const __m128i*>(&Wettbewerb_Array[i].quali_ziele);
        __m128i a = _mm_setzero_si128(), b = a, c = a, d = a;
        // k counts vectors, not entries: five lists of 128 make 640 entries, 160 vectors and 40
        // steps.
        for (int k = 0; k < EINTRAEGE / 4; k += 4) {
            // The comparison sets all bits of an entry equal to -3 and clears the others, and the
            // OR keeps a hit through the remaining steps. The unaligned load asks nothing of the
            // field's address.
            a = _mm_or_si128(a, _mm_cmpeq_epi32(_mm_loadu_si128(z + k), marke));
            b = _mm_or_si128(b, _mm_cmpeq_epi32(_mm_loadu_si128(z + k + 1), marke));
            c = _mm_or_si128(c, _mm_cmpeq_epi32(_mm_loadu_si128(z + k + 2), marke));
            d = _mm_or_si128(d, _mm_cmpeq_epi32(_mm_loadu_si128(z + k + 3), marke));
        }
        // The mask has one bit per byte, so 0 means that no entry of the record matched.
        if (_mm_movemask_epi8(_mm_or_si128(_mm_or_si128(a, b), _mm_or_si128(c, d))) == 0) continue;
#else
        // Without SSE2 the block is searched by a loop without branches, which the
        // compiler vectorises where it can.
        int markiert = 0;
        for (const auto& liste : Wettbewerb_Array[i].quali_ziele)
            for (const int32_t x : liste) markiert |= x == -3;
        if (!markiert) continue;
#endif
        for (auto& liste : Wettbewerb_Array[i].quali_ziele)
            for (int32_t& x : liste)
                if (x == -3) x = -1;
    }
    // This is the only place that may clear the flag, because only here has every record been
    // searched.
    marken_moeglich = false;
}

// The cheap form for frequent calls: it returns at once unless records were taken over from
// outside since the last full search.
void Wettbewerb_Qualiziele_Nach_Uebernahme_Bereinigen()
{
    if (marken_moeglich) Wettbewerb_Qualiziele_Bereinigen();
}

// ---------------------------------------------------------------- save game

int Wettbewerb_Speichern(FILE* strom)
{
    if (!init || !strom) return 0;
    // The order in the stream is the count, the packed records, the two numbers, the spare state
    // and the pairing buffer. Wettbewerb_Laden reads the same order, so a change here needs the
    // same change there.
    const uint32_t n = static_cast<uint32_t>(benutzte_am_stueck());
    const int32_t f = freundschaftsspiele, d = dummy_anzahl;
    // After the first failed write the chain below writes nothing more. The result is then 0, and
    // the stream holds an incomplete section.
    int ok = IO_Write(strom, &n, 4);
    // The records change in few places from one weekly save to the next: their packing
    // is kept between saves.
    static IO_Pack_Gedaechtnis gedaechtnis;
    ok = ok && IO_Write_Packed_Gemerkt(strom, Wettbewerb_Array, n * SATZ, &gedaechtnis);
    ok = ok && IO_Write(strom, &f, 4) && IO_Write(strom, &d, 4);
    ok = ok && IO_Write(strom, zustand_frei, sizeof zustand_frei);
    ok = ok && IO_Write(strom, paarungspuffer, WETTBEWERB_PAARUNGSPUFFER);
    return ok;
}

namespace {
// Takes a loaded set of n used records: they replace the block, the rest is free.
void uebernehmen(std::vector<Wettbewerb_Struktur>& neu, int n)
{
    // Wettbewerb_Rec_Pruefen lets -3 pass, so the records taken over here may hold marks.
    marken_moeglich = true;
    for (int i = 0; i < WETTBEWERB_ANZAHL; ++i) {
        if (i < n) {
            Wettbewerb_Array[i] = neu[static_cast<size_t>(i)];
            // A stored pattern reference means nothing in this run.
            Wettbewerb_Array[i].muster = 0;
        } else {
            Wettbewerb_Array[i] = Wettbewerb_Vorlage();
        }
    }
    Wettbewerb_Cursor_Zuruecksetzen();
    // Has to follow the copying, since the loop has just set muster to 0 in each loaded record.
    Wettbewerb_Spielplan_Muster();
}

// Checks the first n records and stops at the first bad one, naming its index. With alle_benutzt a
// free record is an error too, which Wettbewerb_Rec_Pruefen alone would let through. The check
// also closes the texts in neu.
bool alle_gueltig(std::vector<Wettbewerb_Struktur>& neu, int n, bool alle_benutzt)
{
    for (int i = 0; i < n; ++i) {
        Wettbewerb_Struktur& w = neu[static_cast<size_t>(i)];
        if ((alle_benutzt && !benutzt(w)) || !Wettbewerb_Rec_Pruefen(&w)) {
            Msg_Debug("Wettbewerb: gespeicherter Wettbewerb %d ist defekt", i);
            return false;
        }
    }
    return true;
}
} // namespace

// Everything is read into local copies and checked first; the running state changes only after
// that. A damaged or short save therefore leaves the current records as they were.
int Wettbewerb_Laden(FILE* strom)
{
    if (!init || !strom) return 0;
    uint32_t n = 0;
    if (!IO_Read(strom, &n, 4)) return 0;
    // The count is limited before the vector is sized by it.
    if (n > WETTBEWERB_ANZAHL) {
        Msg_Debug("Wettbewerb_Laden: %u Wettbewerbe sind zu viele", n);
        return 0;
    }
    // At least one element, so that data() is usable when the save holds no records.
    std::vector<Wettbewerb_Struktur> neu(std::max<size_t>(n, 1), Wettbewerb_Vorlage());
    for (Wettbewerb_Struktur& w : neu) w.name[0] = 0;
    int32_t f = -1, d = 0;
    uint8_t frei[sizeof zustand_frei];
    uint8_t puffer[WETTBEWERB_PAARUNGSPUFFER];
    int ok = IO_Read_Packed(strom, neu.data(), n * SATZ);
    ok = ok && IO_Read(strom, &f, 4) && IO_Read(strom, &d, 4) && IO_Read(strom, frei, sizeof frei) &&
         IO_Read(strom, puffer, sizeof puffer);
    if (!ok) return 0;
    // The loaded count covers used records only, so a free one among them means a damaged save.
    if (!alle_gueltig(neu, static_cast<int>(n), true) || !in(d, 0, WETTBEWERB_ANZAHL)) return 0;
    // Nothing from here on reports failure, so the loaded state goes in as a whole.
    freundschaftsspiele = f;
    dummy_anzahl = d;
    std::memcpy(zustand_frei, frei, sizeof frei);
    std::memcpy(paarungspuffer, puffer, sizeof puffer);
    uebernehmen(neu, static_cast<int>(n));
    return 1;
}

// ---------------------------------------------------------------- settings cache

int Wettbewerb_Binaer_Speichern(FILE* strom)
{
    if (!init || !strom) return 0;
    int f = benutzte_am_stueck();
    // One record more than the used run is written, and that free record marks the end for the
    // loader. Three used records give four images. With a full block there is no free one, so f
    // drops to 199 and exactly 200 images are written.
    if (f == WETTBEWERB_ANZAHL) f = WETTBEWERB_ANZAHL - 1;
    const uint32_t roh_laenge = static_cast<uint32_t>((f + 1) * SATZ);
    // The workspace has the worst-case size, since data that does not compress can come out longer
    // than it went in.
    std::vector<uint8_t> arbeit(static_cast<size_t>(Util_RLE_Max_Packed(roh_laenge)));
    const uint32_t groesse = Util_RLE_Pack(Wettbewerb_Array, arbeit.data(), roh_laenge);
    return IO_Write(strom, &groesse, 4) && IO_Write(strom, arbeit.data(), groesse);
}

// Reads the packed length, then the block, and unpacks it into a separate vector. The records in
// use are replaced only when length, unpacking and the check of each used record have succeeded.
int Wettbewerb_Binaer_Laden(FILE* strom)
{
    if (!init || !strom) return 0;
    uint32_t groesse = 0;
    if (!IO_Read(strom, &groesse, 4)) return 0;
    // Limits the size before memory is taken: no smaller than an RLE header, no larger than the
    // worst packing of a full block.
    if (groesse < RLE_HEADER || groesse > Util_RLE_Max_Packed(WETTBEWERB_ANZAHL * SATZ)) {
        Msg_Debug("Wettbewerb_Binaer_Laden: Blockgroesse %u", groesse);
        return 0;
    }
    void* block = W32_Memory_H_Alloc(groesse, eigentuemer());
    if (!block) return 0;
    std::vector<Wettbewerb_Struktur> neu(WETTBEWERB_ANZAHL);
    // -1 stands for failed and is kept until the block is released, so that one release serves
    // both outcomes.
    int64_t roh = -1;
    if (IO_Read(strom, block, groesse)) {
        roh = Util_RLE_Raw_Length(block, groesse);
        // The unpacked length must be a whole number of record images, at least one and no more
        // than the block holds. Another remainder means the file was written with a different
        // record size or is damaged.
        if (roh <= 0 || roh % static_cast<int64_t>(SATZ) != 0 || roh > int64_t{WETTBEWERB_ANZAHL} * static_cast<int64_t>(SATZ) ||
            Util_RLE_Unpack(block, groesse, neu.data(), static_cast<size_t>(roh)) != roh)
            roh = -1;
    }
    W32_Memory_H_Free(block);
    if (roh < 0) return 0;
    const int anzahl = static_cast<int>(roh / static_cast<int64_t>(SATZ));
    // No record count is stored. The first free record, or the end of the data, closes the run.
    int n = 0;
    while (n < anzahl && benutzt(neu[static_cast<size_t>(n)])) ++n;
    if (!alle_gueltig(neu, n, true)) return 0;
    uebernehmen(neu, n);
    return 1;
}

// ---------------------------------------------------------------- packed records

int Wettbewerb_Packgroesse_Alle() { return PACK_MAX * WETTBEWERB_ANZAHL; }
// Workspace for the state of all records at their largest. Only used ones are packed, so the real
// length is usually smaller.
int Wettbewerb_Zustandsgroesse_Alle() { return ZUSTAND_MAX * WETTBEWERB_ANZAHL; }

// Appends one record at position and returns the position behind it, so calls can be chained. 0
// means failure and cannot be mistaken for success, as even a free record takes two bytes. The
// order of the fields is the format itself: Wettbewerb_Entpacke_Eintrag has to read exactly the
// same sequence.
int Wettbewerb_Packe_Eintrag(int index, uint8_t* puffer, int kapazitaet, int position)
{
    if (!init || !puffer || index < 0 || index >= WETTBEWERB_ANZAHL) return 0;
    Wettbewerb_Struktur& w = Wettbewerb_Array[index];
    Schreiber s{puffer, kapazitaet, position};
    const int l = static_cast<int>(strnlen(w.name, sizeof w.name - 1));
    // The length counts the closing zero: a name of four letters is sent as 5, the letters and a
    // 0.
    s.byte(l + 1);
    s.bytes(w.name, l);
    s.byte(0);
    // A free record ends here as the two bytes 1 and 0, and it still keeps its place in the
    // sequence.
    if (l == 0) return s.ok ? s.pos : 0;
    // These counts steer the loops and copies below, so they are checked before they are used.
    if (!in(w.teams, 0, WETTBEWERB_MAX_TEAMS) || !in(w.anzahl_teilnehmer, 0, WETTBEWERB_MAX_TEAMS) ||
        !in(w.spieltage, -1, WETTBEWERB_RUNDENTEXTE) || !in(w.anzahl_quali_listen, 0, WETTBEWERB_QUALI_LISTEN) ||
        !in(w.best_of, 1, 20)) {
        Msg_Debug("Wettbewerb_Packe_Eintrag: Wettbewerb %d ist defekt", index);
        return 0;
    }
    const int g = static_cast<int>(strnlen(w.gruppen_name, sizeof w.gruppen_name - 1));
    s.byte(g + 1);
    s.bytes(w.gruppen_name, g);
    s.byte(0);
    s.i32(w.teams);
    s.i32(static_cast<int32_t>(w.modus));
    s.bytes(w.ko_plaetze, w.teams);
    // The 112 bytes are sent as they lie in the record, from spielplan_id on, and so are the runs
    // of 88 and 20 further down. Moving or inserting a field inside such a run changes what both
    // sides exchange.
    s.bytes(roh(w, offsetof(Wettbewerb_Struktur, spielplan_id)), 112);
    s.i32(w.anzahl_quali_listen);
    for (int k = 0; k < w.anzahl_quali_listen; ++k) {
        const int m = quali_laenge(w, k);
        s.byte(m);
        for (int p = 0; p < m; ++p) s.i32(w.quali_ziele[k][p]);
    }
    s.bytes(w.frei_4288, 12);
    s.bytes(roh(w, offsetof(Wettbewerb_Struktur, best_of)), 88);
    s.i32(w.kette_spieltage);
    s.i32(w.kette_vorher);
    s.i32(w.wurzel);
    for (int i = 0; i < w.teams; ++i) s.i16(w.slot_teams[i]);
    for (int i = 0; i < w.anzahl_teilnehmer; ++i) s.i16(w.teilnehmer[i]);
    s.bytes(roh(w, offsetof(Wettbewerb_Struktur, erste_gelbsperre)), 20);
    s.bytes(w.paarungen, paarungs_bytes(w));
    // With spieltage at -1 the loop does not run and no round texts are sent.
    for (int i = 0; i < w.spieltage; ++i) s.i32(w.rundentext[i]);
    return s.ok ? s.pos : 0;
}

// Reads one packed record from position and returns the position behind it, or -1. The work is
// done on a copy of the template, so fields that are not sent keep their neutral values, and rec
// is written only on success.
int Wettbewerb_Entpacke_Eintrag(Wettbewerb_Struktur* rec, const uint8_t* puffer, int laenge, int position)
{
    if (!rec || !puffer) return -1;
    Wettbewerb_Struktur w = Wettbewerb_Vorlage();
    Leser l{puffer, laenge, position};
    const int name_laenge = l.byte();
    if (!l.ok || name_laenge < 1 || name_laenge > static_cast<int>(sizeof w.name)) return -1;
    l.bytes(w.name, name_laenge);
    abschliessen(w.name);
    w.name[name_laenge - 1] = 0;
    if (!l.ok) return -1;
    // A length of 1 is just the closing zero: the record is free and becomes a plain template.
    if (name_laenge == 1) {
        *rec = w;
        return l.pos;
    }
    const int gruppe = l.byte();
    if (!l.ok || gruppe < 1 || gruppe > static_cast<int>(sizeof w.gruppen_name)) return -1;
    l.bytes(w.gruppen_name, gruppe);
    w.gruppen_name[gruppe - 1] = 0;
    w.teams = l.i32();
    w.modus = static_cast<uint32_t>(l.i32());
    // ko_plaetze is read by this count in the next step, so it is checked first.
    if (!l.ok || !in(w.teams, 0, WETTBEWERB_MAX_TEAMS)) return -1;
    l.bytes(w.ko_plaetze, w.teams);
    l.bytes(roh(w, offsetof(Wettbewerb_Struktur, spielplan_id)), 112);
    w.anzahl_quali_listen = l.i32();
    // The 112 bytes carry the team count once more: it is weighed again before the slot
    // and qualification lists are read by it.
    if (!l.ok || !in(w.anzahl_quali_listen, 0, WETTBEWERB_QUALI_LISTEN) || !in(w.spieltage, -1, WETTBEWERB_RUNDENTEXTE) ||
        !in(w.teams, 0, WETTBEWERB_MAX_TEAMS))
        return -1;
    for (int k = 0; k < w.anzahl_quali_listen; ++k) {
        const int m = l.byte();
        // A list longer than the number of teams cannot come from quali_laenge, and since teams
        // was checked above, m also stays inside the array.
        if (!l.ok || m > w.teams) return -1;
        for (int p = 0; p < m; ++p) w.quali_ziele[k][p] = l.i32();
    }
    l.bytes(w.frei_4288, 12);
    l.bytes(roh(w, offsetof(Wettbewerb_Struktur, best_of)), 88);
    w.kette_spieltage = l.i32();
    w.kette_vorher = l.i32();
    w.wurzel = l.i32();
    // The entrant loop and paarungs_bytes depend on these values, which have to be checked before
    // the reads below.
    if (!l.ok || !in(w.anzahl_teilnehmer, 0, WETTBEWERB_MAX_TEAMS) || !in(w.best_of, 1, 20) ||
        !in(w.anzahl_paarungen, 0, WETTBEWERB_PAARUNGEN))
        return -1;
    for (int i = 0; i < w.teams; ++i) w.slot_teams[i] = l.i16();
    for (int i = 0; i < w.anzahl_teilnehmer; ++i) w.teilnehmer[i] = l.i16();
    l.bytes(roh(w, offsetof(Wettbewerb_Struktur, erste_gelbsperre)), 20);
    // The length is not in the stream; it is worked out again from the fields read so far.
    l.bytes(w.paarungen, paarungs_bytes(w));
    for (int i = 0; i < w.spieltage; ++i) w.rundentext[i] = l.i32();
    // One final test covers every read since the last check, together with the ranges of the whole
    // record.
    if (!l.ok || !Wettbewerb_Rec_Pruefen(&w)) return -1;
    // The image may be unpacked straight into the block.
    marken_moeglich = true;
    *rec = w;
    return l.pos;
}

// Packs only the values that move during play, in the same chained manner as
// Wettbewerb_Packe_Eintrag. The record's index is not included, so the receiver has to know which
// record comes next.
int Wettbewerb_Packe_Zustand(int index, uint8_t* puffer, int kapazitaet, int position)
{
    if (!init || !puffer || index < 0 || index >= WETTBEWERB_ANZAHL) return 0;
    const Wettbewerb_Struktur& w = Wettbewerb_Array[index];
    if (!in(w.anzahl_teilnehmer, 0, WETTBEWERB_MAX_TEAMS)) return 0;
    Schreiber s{puffer, kapazitaet, position};
    // The order must match the reads in Wettbewerb_Entpacke_Zustand one for one.
    for (int32_t v : {w.spieltag, w.spieltage, w.kette_spieltage, w.spielplan_id, w.durchgang, w.sieger, w.zweiter,
                      w.anzahl_teilnehmer})
        s.i32(v);
    for (int i = 0; i < w.anzahl_teilnehmer; ++i) s.i16(w.teilnehmer[i]);
    s.byte(w.abschluss);
    s.byte(w.runde_laeuft);
    return s.ok ? s.pos : 0;
}

int Wettbewerb_Entpacke_Zustand(Wettbewerb_Struktur* rec, const uint8_t* puffer, int laenge, int position)
{
    if (!rec || !puffer) return -1;
    // Starts from the present record, so everything not carried in the state stays as it is. On
    // failure rec is not touched.
    Wettbewerb_Struktur w = *rec;
    Leser l{puffer, laenge, position};
    w.spieltag = l.i32();
    w.spieltage = l.i32();
    w.kette_spieltage = l.i32();
    w.spielplan_id = l.i32();
    w.durchgang = l.i32();
    w.sieger = l.i32();
    w.zweiter = l.i32();
    w.anzahl_teilnehmer = l.i32();
    // The count is checked before the entrants are read by it. Places beyond the new count keep
    // their old entries.
    if (!l.ok || !in(w.anzahl_teilnehmer, 0, WETTBEWERB_MAX_TEAMS)) return -1;
    for (int i = 0; i < w.anzahl_teilnehmer; ++i) w.teilnehmer[i] = l.i16();
    w.abschluss = static_cast<uint8_t>(l.byte());
    w.runde_laeuft = static_cast<uint8_t>(l.byte());
    if (!l.ok || !Wettbewerb_Rec_Pruefen(&w)) return -1;
    *rec = w;
    return l.pos;
}

// ---------------------------------------------------------------- requests 1004 and 1005

int Wettbewerb_Internet_Server_Init(void** block, int* freundschaft, int* dummies)
{
    // Cleared first, so that a failed call leaves the caller with null. On success the caller
    // receives the block and has to release it.
    if (block) *block = nullptr;
    if (!init || !block) return 0;
    std::vector<uint8_t> arbeit(static_cast<size_t>(Wettbewerb_Packgroesse_Alle()));
    int pos = 0;
    // Free records are packed too, because the client assigns records by their place in the
    // sequence.
    for (int i = 0; i < WETTBEWERB_ANZAHL; ++i) {
        pos = Wettbewerb_Packe_Eintrag(i, arbeit.data(), static_cast<int>(arbeit.size()), pos);
        if (pos == 0) return 0;
    }
    const size_t platz = static_cast<size_t>(Util_RLE_Max_Packed(static_cast<uint64_t>(pos)));
    void* gepackt = W32_Memory_H_Alloc(platz, eigentuemer());
    if (!gepackt) return 0;
    const uint32_t groesse = Util_RLE_Pack(arbeit.data(), gepackt, static_cast<uint32_t>(pos));
    *block = gepackt;
    if (freundschaft) *freundschaft = freundschaftsspiele;
    if (dummies) *dummies = dummy_anzahl;
    return static_cast<int>(groesse);
}

// Replaces all records of a client with those of the server. The answer is unpacked into a
// separate vector, and nothing in the block changes until everything in it has been accepted.
int Wettbewerb_Internet_Client_Init()
{
    if (!Netzwerk_Ist_Client() || !init) return 0;
    // The answer arrives as a block of its own length: nothing the server sends can run
    // past it, and a block longer than all records packed is refused before unpacking.
    void* empfang = nullptr;
    int32_t freundschaft = -1, dummies = 0;
    Internet_Aufruf<Anfrage::WETTBEWERB_INIT>(&empfang, &freundschaft, &dummies);
    const size_t laenge = W32_Memory_H_Groesse(empfang);
    const size_t kapazitaet = static_cast<size_t>(Util_RLE_Max_Packed(static_cast<uint64_t>(Wettbewerb_Packgroesse_Alle())));
    std::vector<Wettbewerb_Struktur> neu;
    // The order of these conditions counts: the length is limited before it is converted to int
    // and before the block is unpacked.
    bool ok = Internet_Client_Letzter_Aufruf_Ok() && laenge >= RLE_HEADER && laenge <= kapazitaet &&
              alle_entpacken(static_cast<const uint8_t*>(empfang), static_cast<int>(laenge), neu) &&
              in(dummies, 0, WETTBEWERB_ANZAHL) && (freundschaft == -1 || in(freundschaft, 0, 255));
    // The records are held in neu by now, so the block is released whether they were accepted or
    // not.
    if (empfang) W32_Memory_H_Free(empfang);
    if (!ok) {
        Msg_Debug("Wettbewerb_Internet_Client_Init: Block des Servers abgelehnt (%d Bytes)", static_cast<int>(laenge));
        return 0;
    }
    marken_moeglich = true;
    for (int i = 0; i < WETTBEWERB_ANZAHL; ++i) Wettbewerb_Array[i] = neu[static_cast<size_t>(i)];
    freundschaftsspiele = freundschaft;
    dummy_anzahl = dummies;
    Wettbewerb_Cursor_Zuruecksetzen();
    Wettbewerb_Spielplan_Muster();
    return 1;
}

// Sends the changing state of the used records only, without their indexes. This works as long as
// server and client hold the same set of used records in the same order.
int Wettbewerb_Internet_Server_Vor_Menue(void** block)
{
    if (block) *block = nullptr;
    if (!init || !block) return 0;
    std::vector<uint8_t> arbeit(static_cast<size_t>(Wettbewerb_Zustandsgroesse_Alle()));
    int pos = 0;
    for (int i = 0; i < WETTBEWERB_ANZAHL; ++i) {
        // The client leaves out the same free records when it hands the states out again.
        if (!benutzt(Wettbewerb_Array[i])) continue;
        pos = Wettbewerb_Packe_Zustand(i, arbeit.data(), static_cast<int>(arbeit.size()), pos);
        if (pos == 0) return 0;
    }
    void* gepackt = W32_Memory_H_Alloc(static_cast<size_t>(Util_RLE_Max_Packed(static_cast<uint64_t>(pos))), eigentuemer());
    if (!gepackt) return 0;
    const uint32_t groesse = Util_RLE_Pack(arbeit.data(), gepackt, static_cast<uint32_t>(pos));
    *block = gepackt;
    return static_cast<int>(groesse);
}

// Brings the client's used records up to the server's state. It needs the full records from
// Wettbewerb_Internet_Client_Init beforehand, since a state only updates a record that exists.
int Wettbewerb_Internet_Client_Vor_Menue()
{
    if (!Netzwerk_Ist_Client() || !init) return 0;
    void* block = nullptr;
    Internet_Aufruf<Anfrage::WETTBEWERB_VOR_MENUE>(&block);
    // A failed call counts as an empty answer, which then has to pass the same length test as any
    // other.
    const size_t n = Internet_Client_Letzter_Aufruf_Ok() ? W32_Memory_H_Groesse(block) : 0;
    std::vector<uint8_t> empfang(n);
    if (n) std::memcpy(empfang.data(), block, n);
    if (block) W32_Memory_H_Free(block);
    // The answer's own header says how long it is; it must lie inside what was received.
    const int64_t roh_laenge = Util_RLE_Raw_Length(empfang.data(), empfang.size());
    bool ok = roh_laenge >= 0 && roh_laenge <= Wettbewerb_Zustandsgroesse_Alle();
    // The size is 1 when the length was refused, so the negative or oversized value never reaches
    // the allocation.
    std::vector<uint8_t> roh_daten(static_cast<size_t>(ok ? roh_laenge : 0) + 1);
    ok = ok && Util_RLE_Unpack(empfang.data(), empfang.size(), roh_daten.data(), static_cast<size_t>(roh_laenge)) ==
                   roh_laenge;
    // Only the used records take a state; the answer goes into copies of them first, so
    // that a refused one leaves every record as it was.
    std::vector<int> benutzte;
    for (int i = 0; i < WETTBEWERB_ANZAHL; ++i)
        if (benutzt(Wettbewerb_Array[i])) benutzte.push_back(i);
    std::vector<Wettbewerb_Struktur> neu;
    neu.reserve(benutzte.size());
    for (const int i : benutzte) neu.push_back(Wettbewerb_Array[i]);
    int pos = 0;
    for (size_t k = 0; ok && k < neu.size(); ++k) {
        pos = Wettbewerb_Entpacke_Zustand(&neu[k], roh_daten.data(), static_cast<int>(roh_laenge), pos);
        ok = pos >= 0;
    }
    // The states must use up the data exactly. If the server had one more used record than the
    // client, bytes would be left over and the whole answer would be refused.
    if (!ok || pos != roh_laenge) {
        Msg_Debug("%s", "Wettbewerb_Internet_Client_Vor_Menue: Block des Servers abgelehnt");
        return 0;
    }
    // The qualification lists are not part of the state, so marken_moeglich does not need to be
    // set here.
    for (size_t k = 0; k < neu.size(); ++k) Wettbewerb_Array[benutzte[k]] = neu[k];
    return 1;
}
