/*
 * Keeps the program's one options block and serves reads and writes of it by code. News_Optionen
 * sorts a code to the manager fields, the option words or the active club's bytes; a write is
 * clamped by Option_Begrenzen first, so the value returned is the one stored, which may differ
 * from the one passed in. The network word is the exception: reading computes it from the network
 * mode, and writing leaves it alone.
 */
#include "season/optionen.h"
#include "season/optionen_test.h"

#include "club/manager.h"
#include "club/team.h"
#include "platform/netzmodus.h"

#include <algorithm>
#include <initializer_list>

namespace {

Optionen block;
News_Optionen_Fn optionen_hook = nullptr;

// Its constructor fills the block during static initialisation, so the defaults stand before main
// runs.
struct Vorgabe {
    Vorgabe() { News_Optionen_Vorgabe(); }
} vorgabe;

// Only for codes the table holds: the pointer is dereferenced without a null check.
constexpr const Option_Eintrag& eintrag(Option code) { return *Option_Suchen(code); }

// On while this computer serves a network game.
constexpr int NETZ_AN = Option_Suchen(OPTION_NETZWERK)->max;
int netz_option() { return Netzwerk_Ist_Server() ? NETZ_AN : 0; }

} // namespace

void News_Optionen_Vorgabe()
{
    block = Optionen{};
    block.manager_anzahl = eintrag(OPTION_MANAGER_ANZAHL).vorgabe;
    for (int i = 0; i < OPTIONEN_WORTE; ++i) block.option[i] = 1;
    for (int i : OPTIONEN_UNBENANNT_AUS) block.option[i] = 0;
    // Runs last so that the table's defaults replace the 0s and 1s set above. The code test keeps
    // the manager entries, which have fields of their own, from writing past the 30 words.
    for (const Option_Eintrag& e : OPTIONEN_TABELLE)
        if (e.ort != Option_Ort::Verein && e.code < OPTIONEN_WORTE) block.option[e.code] = e.vorgabe;
}

void Optionen_Verein_Vorgabe(uint8_t bytes[3])
{
    const auto an = [](Option code) { return eintrag(code).vorgabe != 0; };
    bytes[0] = static_cast<uint8_t>(eintrag(OPTION_HILFE).vorgabe);
    bytes[1] = OPTIONEN_VEREIN_BYTE_1;
    bytes[2] = static_cast<uint8_t>((an(OPTION_MUSIK) ? OPTIONEN_VEREIN_MUSIK : 0) |
                                    (an(OPTION_EFFEKTE) ? OPTIONEN_VEREIN_EFFEKTE : 0));
}

int Option_Begrenzen(int code, int wert)
{
    // The table is asked first, otherwise a word such as the turn timer (up to 600000) would be
    // cut to 0..1 by the next test.
    if (const Option_Eintrag* e = Option_Suchen(code)) return std::clamp(wert, e->min, e->max);
    if (code >= 0 && code < OPTIONEN_WORTE) return std::clamp(wert, 0, 1);
    if (code == OPTIONEN_VEREIN + 1) return std::clamp(wert, 0, 255);
    return wert;
}

Optionen Optionen_Block()
{
    Optionen o = block;
    o.option[OPTION_NETZWERK] = netz_option();
    return o;
}

void Optionen_Block_Uebernehmen(const Optionen& neu)
{
    // Going through the setters clamps each value and drops the incoming network word.
    Optionen_Manager_Anzahl_Setzen(neu.manager_anzahl);
    for (int i = 0; i < OPTIONEN_MANAGER; ++i) Optionen_Manager_Team_Setzen(i, neu.manager_team[i]);
    for (int i = 0; i < OPTIONEN_WORTE; ++i) Optionen_Wort_Setzen(i, neu.option[i]);
}

int Optionen_Wort(int nummer) { return nummer == OPTION_NETZWERK ? netz_option() : block.option[nummer]; }
void Optionen_Wort_Setzen(int nummer, int wert)
{
    // The network option follows the mode; its word in the store stays as a new game has it.
    if (nummer != OPTION_NETZWERK) block.option[nummer] = Option_Begrenzen(nummer, wert);
}
int Optionen_Manager_Anzahl() { return block.manager_anzahl; }
void Optionen_Manager_Anzahl_Setzen(int anzahl)
{
    block.manager_anzahl = Option_Begrenzen(OPTION_MANAGER_ANZAHL, anzahl);
}
int Optionen_Manager_Team(int slot) { return block.manager_team[slot]; }
void Optionen_Manager_Team_Setzen(int slot, int team)
{
    block.manager_team[slot] = Option_Begrenzen(OPTION_MANAGER_TEAM, team);
}

uint8_t* Optionen_Verein_Bytes()
{
    const int team = Team_Globale.aktives_team;
    if (team < 0 || team >= Team_Globale.anzahl_teams || team >= TEAM_MAX_ANZAHL || !Team_Hat_Manager(team))
        return nullptr;
    return static_cast<uint8_t*>(Team_Zeiger(MANAGER_OPTIONEN, team, nullptr, READ));
}

int News_Optionen(int code, int mode, int value)
{
    // The hook replaces the store for callers of this function only; the accessors above still
    // reach the block.
    if (optionen_hook) return optionen_hook(code, mode, value);
    if (code == OPTION_MANAGER_ANZAHL) {
        if (mode == 1) Optionen_Manager_Anzahl_Setzen(value);
        return Optionen_Manager_Anzahl();
    }
    if (code == OPTION_MANAGER_TEAM) {
        if (mode == 1) {
            // value = slot + OPTIONEN_MANAGER x club, the slot the remainder that is never negative
            const int slot = (value % OPTIONEN_MANAGER + OPTIONEN_MANAGER) % OPTIONEN_MANAGER;
            // Value 14 gives slot 2 and club 3; value -1 gives slot 3 and club -1, which the
            // setter clamps to 0.
            Optionen_Manager_Team_Setzen(slot, (value - slot) / OPTIONEN_MANAGER);
            return Optionen_Manager_Team(slot);
        }
        // On reading, value is the slot itself; one outside 0..3 comes back unchanged.
        return value >= 0 && value < OPTIONEN_MANAGER ? Optionen_Manager_Team(value) : value;
    }
    if (code >= 0 && code < OPTIONEN_WORTE) {
        if (mode == 1) Optionen_Wort_Setzen(code, value);
        return Optionen_Wort(code);
    }
    if (code >= OPTIONEN_VEREIN && code <= OPTIONEN_VEREIN + 3) {
        uint8_t* b = Optionen_Verein_Bytes();
        // Without a club record nothing is written and the caller gets its own value back.
        if (!b) return value;
        const int nummer = code - OPTIONEN_VEREIN;
        const int bit = code == OPTIONEN_VEREIN + 2 ? OPTIONEN_VEREIN_MUSIK : OPTIONEN_VEREIN_EFFEKTE;
        // Any mode but 0 writes here, while the codes above write on mode 1 only. The third byte
        // holds two settings, so just the one bit is changed.
        if (mode != 0) {
            const int wert = Option_Begrenzen(code, value);
            if (nummer < 2) b[nummer] = static_cast<uint8_t>(wert);
            else if (wert) b[2] = static_cast<uint8_t>(b[2] | bit);
            else b[2] = static_cast<uint8_t>(b[2] & ~bit);
        }
        if (nummer < 2) return b[nummer];
        return (b[2] & bit) ? 1 : 0;
    }
    return value;
}

void News_Optionen_Hook_Setzen(News_Optionen_Fn fn) { optionen_hook = fn; }
