/*
 * Owns the player records, which lie in parallel arrays indexed by player number, and gives access
 * to them by a code and a mode. Spieler_Arrays_Anlegen must succeed before an accessor finds a
 * player; Spieler_Free ends that again. An access passes the same stages: the player must exist, a
 * client's write must concern its own club, then the code picks the field. Numbers go through
 * Spieler_Wert_Zugriff, which also clamps them to the table of bounds, texts through
 * Spieler_String and whole blocks through Spieler_Zeiger or Spieler_Attribute. Club membership is
 * looked up in the teams' squad lists.
 */
#include "club/spieler.h"
#include "club/spieler_test.h"

#include "club/aufstellung.h"
#include "club/global.h"
#include "club/rueckgabe.h"
#include "club/sitzung.h"
#include "club/team.h"
#include "platform/msg.h"
#include "platform/netzmodus.h"
#include "platform/util.h"
#include "platform/w32_memory.h"

#include <cstring>
#include <type_traits>

Spieler_Struktur* Spieler_Struktur_Array = nullptr;
Spieler_Fix* Spieler_Fix_Array = nullptr;
Spieler_Client_Egal* Spieler_Client_Egal_Array = nullptr;
// Stays -1 while there are no arrays, so that no player number passes the range check.
int Spieler_Anzahl = -1;
unsigned char* Spieler_Client_Marken = nullptr;
int Spieler_Config_Satz = 0;

namespace {

using spieler_intern::Grenze;
using spieler_intern::grenzen;

// Has to hold before any record is indexed. It covers the three record arrays, not the marks.
bool spieler_ok(int spieler)
{
    return Spieler_Struktur_Array && Spieler_Fix_Array && Spieler_Client_Egal_Array && spieler >= 0 &&
           spieler < Spieler_Anzahl;
}

// A client may change only the players of its own club.
bool client_schreibt_fremd(int spieler, int modus)
{
    // The cheap tests stand first, so the search through the squads runs only for a client's
    // write. A player in no squad has team -1 and is foreign to a client that has a club.
    return Netzwerk_Ist_Client() && modus == WRITE && Spieler_Get_Team(spieler) != Internet_Sitzung.aktuelles_team;
}

int prozent(int wert, int code)
{
    const Grenze& g = grenzen.g[code];
    // A value of -1 and an open upper bound (-1) have no percentage and come back unchanged; equal
    // bounds would divide by zero. With bounds 1 to 5, a value of 3 gives (3 - 1) * 100 / 4 = 50.
    // The 64-bit steps keep the product from overflowing.
    if (wert == -1 || g.max == -1 || g.max == g.min) return wert;
    return static_cast<int>((static_cast<int64_t>(wert) - g.min) * 100 / (static_cast<int64_t>(g.max) - g.min));
}

// One buffer for all calls: the next short first name overwrites the last, so a caller that needs
// two must copy the first.
char name_2_stellig[3];

const char* nachname_von(int spieler) { return Spieler_Fix_Array[spieler].nachname; }

void text_kopieren(char* ziel, const char* quelle, int max_zeichen)
{
    if (!quelle) quelle = "";
    IO_Copy_String(ziel, quelle, static_cast<size_t>(max_zeichen));
}

char* staerke_text(int staerke)
{
    // The last digit is dropped, not rounded: 456 gives "4.5" and 990 gives "9.9". From 991 on
    // there is no decimal: 991 - 981 gives "10".
    if (staerke <= 990) return Msg_Format("%1d.%1d", staerke / 100, (staerke % 100) / 10);
    return Msg_Format("%2d", staerke - 981);
}

// Arrays instead of literals, because Spieler_String returns a non-const char pointer.
char fehler_text_spieler[] = "Spieler_String_Error";
char fehler_text_modus[] = "FEHLER in Spieler_String: falscher Modus!";

} // namespace

// Returns 1 with cleared arrays for the given number of players. It returns 0 with no arrays at
// all if the number is not positive or memory runs out.
int Spieler_Arrays_Anlegen(int anzahl)
{
    // What clients paid for their players' training belongs to the game these replace.
    Spieler_Rueckgabe_Vergessen();
    // Every load of a game asks again for the number of players it had: the arrays are
    // kept and cleared, which touches pages already there, where new ones would be
    // faulted in one by one.
    if (anzahl > 0 && anzahl == Spieler_Anzahl && Spieler_Struktur_Array && Spieler_Fix_Array &&
        Spieler_Client_Egal_Array && Spieler_Client_Marken) {
        // The addresses do not change on this path: a pointer into the records stays valid but now
        // sees zeros.
        const size_t n = static_cast<size_t>(anzahl);
        std::memset(Spieler_Struktur_Array, 0, n * sizeof(Spieler_Struktur));
        std::memset(Spieler_Fix_Array, 0, n * sizeof(Spieler_Fix));
        std::memset(Spieler_Client_Egal_Array, 0, n * sizeof(Spieler_Client_Egal));
        std::memset(Spieler_Client_Marken, 0, n);
        return 1;
    }
    // The old arrays go first, so each failure below ends in the same empty state, with the count
    // at -1.
    Spieler_Free();
    if (anzahl <= 0) return 0;
    const void* owner = reinterpret_cast<const void*>(&Spieler_Arrays_Anlegen);
    size_t n = static_cast<size_t>(anzahl);
    Spieler_Struktur_Array = static_cast<Spieler_Struktur*>(W32_Memory_V_Alloc_Fill(n * sizeof(Spieler_Struktur), 0, owner, 0));
    Spieler_Fix_Array = static_cast<Spieler_Fix*>(W32_Memory_V_Alloc_Fill(n * sizeof(Spieler_Fix), 0, owner, 0));
    Spieler_Client_Egal_Array =
        static_cast<Spieler_Client_Egal*>(W32_Memory_V_Alloc_Fill(n * sizeof(Spieler_Client_Egal), 0, owner, 0));
    Spieler_Client_Marken = static_cast<unsigned char*>(W32_Memory_H_Alloc_Fill(n, owner, 0));
    // All four arrays or none: if one is missing, Spieler_Free gives back those that were
    // obtained.
    if (!Spieler_Struktur_Array || !Spieler_Fix_Array || !Spieler_Client_Egal_Array || !Spieler_Client_Marken) {
        Spieler_Free();
        return 0;
    }
    // Set last, so that spieler_ok refuses every number until all arrays are there.
    Spieler_Anzahl = anzahl;
    return 1;
}

// Can be called with no arrays or only some of them, as each pointer is tested before its memory
// is freed. Pointers taken from the records earlier are invalid afterwards.
void Spieler_Free()
{
    Spieler_Rueckgabe_Vergessen();
    if (Spieler_Struktur_Array) Spieler_Struktur_Array = static_cast<Spieler_Struktur*>(W32_Memory_V_Free(Spieler_Struktur_Array));
    if (Spieler_Fix_Array) Spieler_Fix_Array = static_cast<Spieler_Fix*>(W32_Memory_V_Free(Spieler_Fix_Array));
    if (Spieler_Client_Egal_Array)
        Spieler_Client_Egal_Array = static_cast<Spieler_Client_Egal*>(W32_Memory_V_Free(Spieler_Client_Egal_Array));
    if (Spieler_Client_Marken) Spieler_Client_Marken = static_cast<unsigned char*>(W32_Memory_H_Free(Spieler_Client_Marken));
    Spieler_Struktur_Array = nullptr;
    Spieler_Fix_Array = nullptr;
    Spieler_Client_Egal_Array = nullptr;
    Spieler_Client_Marken = nullptr;
    Spieler_Anzahl = -1;
}

// Searches the squad lists from team 0 up and returns the first team that has the player, or -1 if
// none has him. The cost grows with the number of all squad places, so a loop over many players
// should not call it carelessly.
int Spieler_Get_Team(int spieler)
{
    for (int t = 0; t < Team_Globale.anzahl_teams; ++t) {
        int anzahl = 0;
        const int32_t* liste = Team_Spielerliste(t, &anzahl);
        if (!liste) continue;
        for (int i = 0; i < anzahl; ++i)
            if (liste[i] == spieler) return t;
    }
    return -1;
}

// The result depends on the path: a read gives the value, a write to an attribute gives 1, a write
// to most other fields gives the value after clamping, and a refused player or foreign write gives
// 0. As 0 can also be a real value, it does not prove an error.
int Spieler_Wert_Zugriff(int code, int spieler, int wert, int modus)
{
    if (!spieler_ok(spieler)) {
        Msg_Debug("Fehler: Aufruf von Spieler_Wert mit spnr = %d !\n", spieler);
        return 0;
    }
    if (client_schreibt_fremd(spieler, modus)) {
        Msg_Debug("Spieler_Wert: CLIENT-WRITE!");
        return 0;
    }
    // Everything but a read is clamped and reported, except for the face code. A maximum of -1
    // means no upper limit. With bounds 0 to 99, 120 becomes 99 and -3 becomes 0.
    if (modus != READ && modus != READ_PROZENT && code != SP_GESICHT && code >= 0 && code <= 101) {
        const Grenze& g = grenzen.g[code];
        int neu = wert < g.min ? g.min : (g.max != -1 && wert > g.max ? g.max : wert);
        if (neu != wert) {
            Msg_Debug("Spieler_Wert: Wert nicht innerhalb der Grenzen [%d,%d], wert=%d,modus=%d\n", g.min, g.max, wert,
                      code);
            wert = neu;
        }
    }

    Spieler_Struktur& s = Spieler_Struktur_Array[spieler];
    Spieler_Fix& f = Spieler_Fix_Array[spieler];
    Spieler_Client_Egal& c = Spieler_Client_Egal_Array[spieler];

    // The attribute codes are direct indexes into the array. Each mode other than WRITE reads
    // here, and the percentage mode too gives the raw value.
    if (code >= 0 && code < SPIELER_ATTRIBUT_ANZAHL) {
        if (modus == WRITE) {
            s.attribute[code] = static_cast<int16_t>(wert);
            return 1;
        }
        return s.attribute[code];
    }

    const bool schreiben = modus == WRITE;
    // A plain field: a write stores the value in the field's own width, a read
    // returns it, as a percentage of the bounds in mode 64. The values are captured as
    // values, so that they stay in registers.
    auto feld = [schreiben, wert, modus, code](auto& ziel) -> int {
        using T = std::remove_reference_t<decltype(ziel)>;
        if (schreiben) {
            // Narrows to the field's type, so the bounds have to keep the value within it. The
            // result is the value passed on, not the field read back.
            ziel = static_cast<T>(wert);
            return wert;
        }
        int v = static_cast<int>(ziel);
        return modus == READ_PROZENT ? prozent(v, code) : v;
    };
    // For values that are computed and have no field of their own: a write is reported, changes
    // nothing and returns the value it was given.
    auto nur_lesen = [schreiben, wert, modus, code](int v, const char* meldung) -> int {
        if (schreiben) {
            Msg_Debug("%s", meldung);
            return wert;
        }
        return modus == READ_PROZENT ? prozent(v, code) : v;
    };

    switch (code) {
    case SP_GROESSE: return feld(f.groesse);
    case SP_REST_EINSAETZE: return feld(s.rest_einsaetze);
    case SP_EINSATZSERIE: return feld(s.einsatzserie);
    case SP_FORM: return feld(s.form);
    case SP_STAERKE: return feld(s.staerke);
    case SP_GESICHT: return feld(f.gesicht);
    case SP_WERT_B: return feld(s.wert_b);
    case SP_ART: return feld(f.art);
    case SP_NATION: return feld(f.nation);
    case SP_WERT_E: return feld(c.wert_e);
    case SP_VERLETZUNG: return feld(s.verletzung);
    case SP_VERLETZT_WOCHEN: return feld(s.verletzt_wochen);
    case SP_HAARFARBE: return feld(f.haarfarbe);
    case SP_HAUTFARBE: return feld(f.hautfarbe);
    case SP_RUECKENNUMMER_DATEI: return feld(c.rueckennummer_datei);
    case SP_STATUS: {
        if (modus == READ) return static_cast<int>(s.status);
        if (modus == XOR_FLAG || modus == CLR_FLAG || modus == OR_FLAG || modus == SET_FLAG) {
            // One read-only bit in the value refuses the whole call, even if the other bits could
            // be changed.
            if (static_cast<uint32_t>(wert) & SP_STATUS_NUR_LESBAR) {
                Msg_Debug("Flag nur lesbar!");
                return 0;
            }
            uint32_t v = static_cast<uint32_t>(wert);
            // Clearing uses max - wert, which with max -1 inverts the bits: for 6 it is -7, the
            // mask with all bits set but 2 and 4.
            if (modus == OR_FLAG) s.status |= v;
            else if (modus == XOR_FLAG) s.status ^= v;
            else if (modus == CLR_FLAG)
                s.status &= static_cast<uint32_t>(grenzen.g[SP_STATUS].max - wert); // max -1: ~v
            else s.status = v;
            return wert;
        }
        // A plain WRITE and a percentage read both end here; the status stays as it is and is
        // returned.
        Msg_Debug("Spieler_Wert: WRITE bei Status!\n");
        return static_cast<int>(s.status);
    }
    case SP_ZWEIKAEMPFE:
        // Counting up adds exactly one whatever the value passed, and returns that value, not the
        // new count. The two counters below work the same way.
        if (modus == ZAEHLE_HOCH) {
            ++s.zaehler_l;
            return wert;
        }
        return feld(s.zaehler_l);
    case SP_ZWEIKAEMPFE_GEWONNEN:
        if (modus == ZAEHLE_HOCH) {
            ++s.zaehler_m;
            return wert;
        }
        return feld(s.zaehler_m);
    case SP_ZAEHLER_N:
        if (modus == ZAEHLE_HOCH) {
            ++s.zaehler_n;
            return wert;
        }
        return feld(s.zaehler_n);
    case SP_ENERGIE:
        // Derived from the run of matches: with a maximum of 100 and a run of 30 the energy is 70.
        // To change it, SP_EINSATZSERIE must be written.
        return nur_lesen(grenzen.g[SP_ENERGIE].max - s.einsatzserie, "Spieler_Wert: ENERGIE nicht beschreibbar!\n");
    case SP_LIEBLINGS_SPALTE: return feld(f.lieblings_x);
    case SP_LIEBLINGS_ZEILE: return feld(f.lieblings_y);
    case SP_RASTER_SPALTE: return feld(s.raster_x);
    case SP_RASTER_ZEILE: return feld(s.raster_y);
    case SP_RUECKENNUMMER: return feld(s.rueckennummer);
    case SP_GEHALT:
        // Caught before the call below, whose argument would otherwise work out the salary for a
        // write as well.
        if (schreiben) {
            Msg_Debug("Gehalt nicht beschreibbar!");
            return wert;
        }
        return nur_lesen(Spieler_Get_Gehalt(spieler), "");
    case SP_TEAM_MERKER: return feld(s.team_merker);
    case SP_AUFSTELLUNGSPLATZ: return feld(s.aufstellungsplatz);
    case SP_HEIMSYSTEM: return feld(c.heimsystem);
    case SP_WETTBEWERB_2: return feld(c.wettbewerb_2);
    case SP_MORAL: return feld(s.moral);
    case SP_EIGENWERT: return feld(s.eigenwert);
    // A half star is 1000 points of strength. A read rounds down, so 4700 gives 4; writing that 4
    // back stores 4000 and loses the rest.
    case SP_HALBSTERN_STAERKE:
        if (schreiben) {
            s.staerke = static_cast<int16_t>(wert * 1000);
            return wert;
        }
        return modus == READ_PROZENT ? prozent(s.staerke / 1000, code) : s.staerke / 1000;
    case SP_TRAININGSGELD: return feld(s.trainingsgeld);
    case SP_HALBSTERN_STAERKE_MIT_ABZUG: {
        if (schreiben) {
            Msg_Debug("Spieler_Wert: SP_HALBSTERN_STAERKE_MIT_ABZUG nicht beschreibbar!\n");
            return wert;
        }
        // The deduction for the position can exceed the half stars, and the result then stops at
        // 0: 2 half stars less 3 give 0, not -1.
        int h = s.staerke / 1000 - Spieler_Get_Positionsabzug(spieler, 0);
        if (h < 0) h = 0;
        return modus == READ_PROZENT ? prozent(h, code) : h;
    }
    case SP_MAX_STAERKE:
        if (schreiben) {
            // Whole stars only, in steps of 2000: 7500 / 2000 is 3, so 6000 is stored. The read
            // rounds the same way, because the half-star code below can put an odd number of
            // thousands into this same field.
            s.max_staerke = static_cast<int16_t>(wert / 2000 * 2000);
            return wert;
        }
        return modus == READ_PROZENT ? prozent(s.max_staerke / 2000 * 2000, code) : s.max_staerke / 2000 * 2000;
    case SP_MAX_STAERKE_START: return feld(c.max_staerke_start);
    case SP_HALBSTERN_MAX_STAERKE:
        if (schreiben) {
            s.max_staerke = static_cast<int16_t>(wert * 1000);
            return wert;
        }
        return modus == READ_PROZENT ? prozent(s.max_staerke / 1000, code) : s.max_staerke / 1000;
    case SP_ATTRIBUT_TRAININGS: return feld(s.attribut_trainings);
    case SP_VERLAENGERUNGEN: return feld(s.verlaengerungen);
    case SP_HEIMATLAND: return feld(f.heimatland);
    case SP_MANNDECKER: return feld(s.manndecker);
    default:
        // Text and block codes have no case here either and get their own argument back, which a
        // caller can't tell from a real value.
        Msg_Debug("SPIELER_Wert: Falscher Parameter!\n");
        return wert;
    }
}

// A short way for setting and clearing flags, without the clamping and the switch of the full
// accessor. It returns the flags it was given, not the new status.
int Spieler_Status_Flags(int spieler, int wert, int modus)
{
    // A value the full accessor clamps (negative) or refuses (the read-only flag), a
    // player that does not exist: answered there, with its messages.
    const uint32_t v = static_cast<uint32_t>(wert);
    // The player must be checked before the record is indexed below; toggling, replacing and
    // reading go to the full accessor.
    if (wert < 0 || (v & SP_STATUS_NUR_LESBAR) || !spieler_ok(spieler) || (modus != OR_FLAG && modus != CLR_FLAG))
        return Spieler_Wert_Zugriff(SP_STATUS, spieler, wert, modus);
    uint32_t& status = Spieler_Struktur_Array[spieler].status;
    if (modus == OR_FLAG) status |= v;
    else status &= ~v;
    return wert;
}

void Spieler_Wert_Min_Max(int code, int* min, int* max)
{
    // On a wrong code or a null pointer neither output is written, so the caller's variables keep
    // what they held. A maximum of -1 is handed out as it stands and means no limit.
    if (code < 63 || code > 101 || !min || !max) {
        Msg_Debug("Spieler_Wert_Min_Max: falscher modus oder min/max==NULL ");
        return;
    }
    *min = grenzen.g[code].min;
    *max = grenzen.g[code].max;
}

// The pointer's life depends on the code: the two plain names point into the record itself, the
// short first name into a shared buffer, and the composed texts are whatever Msg_Format returns.
// Errors give a message text in some cases and nullptr in others, so a caller has to expect both.
char* Spieler_String(int code, int spieler, const char* text, int modus)
{
    if (!spieler_ok(spieler)) {
        Msg_Debug("Fehler: Aufruf von Spieler_String mit spnr %d !\n", spieler);
        return fehler_text_spieler;
    }
    if (client_schreibt_fremd(spieler, modus)) {
        Msg_Debug("Spieler_String: CLIENT-WRITE!");
        return nullptr;
    }
    Spieler_Fix& f = Spieler_Fix_Array[spieler];
    const bool schreiben = modus == WRITE;
    switch (code) {
    case SP_NACHNAME:
        // The length limit comes from the table of bounds, entry 63 here and 64 for the first
        // name. A null text empties the name.
        if (schreiben) text_kopieren(f.nachname, text, grenzen.g[63].max);
        return f.nachname;
    case SP_VORNAME:
        if (schreiben) text_kopieren(f.vorname, text, grenzen.g[64].max);
        return f.vorname;
    case SP_VORNAME_2_STELLIG:
        if (schreiben) {
            Msg_Debug("Spieler_String: SP_VORNAME_2_STELLIG nicht beschreibbar!");
            return fehler_text_modus;
        }
        // With an empty first name the first character is already the end mark, so the result is
        // empty and not a lone dot.
        name_2_stellig[0] = f.vorname[0];
        name_2_stellig[1] = '.';
        name_2_stellig[2] = 0;
        return name_2_stellig;
    case SP_NAME_LAND:
        if (schreiben) {
            Msg_Debug("Spieler_String(SP_NAME_LAND..): Write verboten!");
            return nullptr;
        }
        // The nation is padded to four digits: nation 7 gives "^gll0007 " and then the surname.
        return Msg_Format("^gll%04d %s", f.nation, nachname_von(spieler));
    case SP_NAME_BEOBACHTET:
        if (schreiben) {
            Msg_Debug("Spieler_String(SP_NAME_BEOBACHTET..): Write verboten!");
            return nullptr;
        }
        return Msg_Format("%s", "");
    case SP_NAME_LAND_BEOBACHTET:
        if (schreiben) {
            Msg_Debug("Spieler_String(SP_NAME_LAND_BEOBACHTET..): Write verboten!");
            return nullptr;
        }
        return Msg_Format("%s", "");
    case SP_VOLLNAME:
        if (schreiben) {
            Msg_Debug("Spieler_String: SP_VOLLNAME nicht beschreibbar!");
            return fehler_text_modus;
        }
        return Msg_Format("%s %s", f.vorname, nachname_von(spieler));
    case SP_VOLLNAME_LAND:
        if (schreiben) {
            Msg_Debug("Spieler_String: SP_VOLLNAME_LAND nicht beschreibbar!");
            return fehler_text_modus;
        }
        return Msg_Format("^gll%04d %s %s", f.nation, f.vorname, nachname_von(spieler));
    case SP_STAERKE_STRING:
        if (schreiben) {
            Msg_Debug("Spieler_String(SP_STAERKE_STRING): Write verboten!");
            return nullptr;
        }
        // Uses the stored strength, without the deduction for the position.
        return staerke_text(Spieler_Struktur_Array[spieler].staerke);
    default:
        Msg_Debug("Spieler_String: Falscher Parameter!\n");
        return fehler_text_modus;
    }
}

// A read returns the address of the block in the live record, so changes made through it take
// effect at once and pass no check. A write returns nullptr on success as well as on failure, so
// the result can't tell them apart.
void* Spieler_Zeiger(int code, int spieler, void* puffer, int modus)
{
    if (!spieler_ok(spieler)) {
        Msg_Debug("Fehler: Aufruf von Spieler_Zeiger mit teamnr = %d !\n", spieler);
        return nullptr;
    }
    if (client_schreibt_fremd(spieler, modus)) {
        Msg_Debug("Spieler_Zeiger: CLIENT-WRITE!");
        return nullptr;
    }
    if (modus == WRITE && !puffer) {
        Msg_Debug("Spieler_Zeiger: Write && Zeiger=NULL!");
        return nullptr;
    }
    if (modus != READ && modus != WRITE) {
        Msg_Debug("Spieler_Zeiger: weder READ noch WRITE!");
        return nullptr;
    }
    void* block = nullptr;
    size_t groesse = 0;
    switch (code) {
    // The size is taken from the member itself and follows its declaration. For a write the
    // caller's buffer must hold at least that many bytes.
    case SP_ATTRIBUTE_BLOCK:
        block = Spieler_Struktur_Array[spieler].attribute;
        groesse = sizeof(Spieler_Struktur::attribute);
        break;
    case SP_ZONEN:
        block = Spieler_Struktur_Array[spieler].zonen;
        groesse = sizeof(Spieler_Struktur::zonen);
        break;
    case SP_START_ATTRIBUTE:
        block = Spieler_Client_Egal_Array[spieler].start_attribute;
        groesse = sizeof(Spieler_Client_Egal::start_attribute);
        break;
    default:
        Msg_Debug("Spieler_Zeiger: Falscher Parameter!\n");
        return nullptr;
    }
    if (modus == READ) return block;
    std::memcpy(block, puffer, groesse);
    return nullptr;
}

// Moves the attributes and five more values in one call, through an array of at least 59 entries.
// A write stores all of them, so the caller should read first and change single entries; an entry
// left unset would overwrite its field.
void Spieler_Attribute(int spieler, int* werte, int modus)
{
    // A player who does not exist skips this test and is reported by the next one as a wrong
    // number, not as a foreign write.
    if (Spieler_Struktur_Array && spieler >= 0 && spieler < Spieler_Anzahl && client_schreibt_fremd(spieler, modus)) {
        Msg_Debug("Spieler_Attribute: CLIENT-WRITE!");
        return;
    }
    if (!werte || !spieler_ok(spieler)) {
        Msg_Debug("Fehler: Aufruf von Spieler_Attribut mit spnr = %d !\n", spieler);
        return;
    }
    Spieler_Struktur& s = Spieler_Struktur_Array[spieler];
    Spieler_Fix& f = Spieler_Fix_Array[spieler];
    if (modus != WRITE) {
        for (int i = 0; i < SPIELER_ATTRIBUT_ANZAHL; ++i) werte[i] = s.attribute[i];
        // Entry 53 has no field behind it: a read sets it to -1 and a write ignores it.
        werte[53] = -1;
        werte[54] = f.groesse;
        werte[55] = s.rest_einsaetze;
        werte[56] = s.einsatzserie;
        werte[57] = s.form;
        werte[58] = s.staerke;
        return;
    }
    // The range checks only report. Unlike in Spieler_Wert_Zugriff nothing is clamped, and the
    // values are then stored cut to the width of their fields.
    for (int i = 0; i < SPIELER_ATTRIBUT_ANZAHL; ++i)
        if (werte[i] < 0 || werte[i] > 999) Msg_Debug("Spieler_Attribute: wert falsch!");
    if (werte[54] < 150 || werte[54] > 214) Msg_Debug("Spieler_Attribute: wert falsch!");
    if (werte[55] > 150) Msg_Debug("Spieler_Attribute: wert falsch!");
    if (werte[15] < 0 || werte[15] > 999) Msg_Debug("Spieler_Attribute: wert falsch!");
    for (int i = 0; i < SPIELER_ATTRIBUT_ANZAHL; ++i) s.attribute[i] = static_cast<int16_t>(werte[i]);
    f.groesse = static_cast<uint8_t>(werte[54]);
    s.rest_einsaetze = static_cast<int16_t>(werte[55]);
    s.einsatzserie = static_cast<int16_t>(werte[56]);
    s.form = static_cast<int16_t>(werte[57]);
    s.staerke = static_cast<int16_t>(werte[58]);
}

int Spieler_Get_Art(int spieler) { return Spieler_Wert(SP_ART, spieler, 0, READ); }
// Whole numbers only: a run of 7 gives 3.
int Spieler_Get_Halbe_Erschoepfung(int spieler) { return Spieler_Wert(SP_EINSATZSERIE, spieler, 0, READ) / 2; }

// Any second argument but 0 turns half stars into strength. 3 becomes 3000, while 3999 becomes 3,
// so the way there and back can lose up to 999 points.
int Spieler_Halbsterne_Umrechnen(int wert, int zu_staerke) { return zu_staerke ? wert * 1000 : wert / 1000; }

// For a strength that is not in a player's record; SP_STAERKE_STRING formats the stored one by the
// same rule.
char* Spieler_Staerke_Text(int staerke) { return staerke_text(staerke); }
