#include "season/optionen.h"
#include "season/optionen_test.h"

#include "club/manager.h"
#include "club/team.h"
#include "platform/netzmodus.h"

#include <initializer_list>

Optionen News_Optionen_Block;

namespace {

News_Optionen_Fn optionen_hook = nullptr;

struct Vorgabe {
    Vorgabe() { News_Optionen_Vorgabe(); }
} vorgabe;

// On while this computer serves a network game.
int netz_option() { return Netzwerk_Ist_Server() ? Option_Suchen(OPTION_NETZWERK)->max : 0; }

} // namespace

void News_Optionen_Vorgabe()
{
    Optionen& o = News_Optionen_Block;
    o = Optionen{};
    o.manager_anzahl = Option_Suchen(OPTION_MANAGER_ANZAHL)->vorgabe;
    for (int i = 0; i < OPTIONEN_WORTE; ++i) o.option[i] = 1;
    for (int i : OPTIONEN_UNBENANNT_AUS) o.option[i] = 0;
    for (const Option_Eintrag& e : OPTIONEN_TABELLE)
        if (e.ort != Option_Ort::Verein && e.code < OPTIONEN_WORTE) o.option[e.code] = e.vorgabe;
}

void Optionen_Verein_Vorgabe(uint8_t bytes[3])
{
    const auto an = [](Option code) { return Option_Suchen(code)->vorgabe != 0; };
    bytes[0] = static_cast<uint8_t>(Option_Suchen(OPTION_HILFE)->vorgabe);
    bytes[1] = OPTIONEN_VEREIN_BYTE_1;
    bytes[2] = static_cast<uint8_t>((an(OPTION_MUSIK) ? OPTIONEN_VEREIN_MUSIK : 0) |
                                    (an(OPTION_EFFEKTE) ? OPTIONEN_VEREIN_EFFEKTE : 0));
}

Optionen Optionen_Block()
{
    Optionen o = News_Optionen_Block;
    o.option[OPTION_NETZWERK] = netz_option();
    return o;
}

int Optionen_Wort(int nummer) { return nummer == OPTION_NETZWERK ? netz_option() : News_Optionen_Block.option[nummer]; }
void Optionen_Wort_Setzen(int nummer, int wert)
{
    // The network option follows the mode; its word in the store stays as a new game has it.
    if (nummer != OPTION_NETZWERK) News_Optionen_Block.option[nummer] = wert;
}
int Optionen_Manager_Anzahl() { return News_Optionen_Block.manager_anzahl; }
void Optionen_Manager_Anzahl_Setzen(int anzahl) { News_Optionen_Block.manager_anzahl = anzahl; }
int Optionen_Manager_Team(int slot) { return News_Optionen_Block.manager_team[slot]; }
void Optionen_Manager_Team_Setzen(int slot, int team) { News_Optionen_Block.manager_team[slot] = team; }

uint8_t* Optionen_Verein_Bytes()
{
    const int team = Team_Globale.aktives_team;
    if (team < 0 || team >= Team_Globale.anzahl_teams || team >= TEAM_MAX_ANZAHL || !Team_Hat_Manager(team))
        return nullptr;
    return static_cast<uint8_t*>(Team_Zeiger(MANAGER_OPTIONEN, team, nullptr, READ));
}

int News_Optionen(int code, int mode, int value)
{
    if (optionen_hook) return optionen_hook(code, mode, value);
    if (code == OPTION_MANAGER_ANZAHL) {
        if (mode == 1) Optionen_Manager_Anzahl_Setzen(value);
        return Optionen_Manager_Anzahl();
    }
    if (code == OPTION_MANAGER_TEAM) {
        if (mode == 1) {
            const int slot = value & 3;
            Optionen_Manager_Team_Setzen(slot, value >> 2);
            return Optionen_Manager_Team(slot);
        }
        return value >= 0 && value < OPTIONEN_MANAGER ? Optionen_Manager_Team(value) : value;
    }
    if (code >= 0 && code < OPTIONEN_WORTE) {
        if (mode == 1) Optionen_Wort_Setzen(code, value);
        return Optionen_Wort(code);
    }
    if (code >= OPTIONEN_VEREIN && code <= OPTIONEN_VEREIN + 3) {
        uint8_t* b = Optionen_Verein_Bytes();
        if (!b) return value;
        const int nummer = code - OPTIONEN_VEREIN;
        const int bit = code == OPTIONEN_VEREIN + 2 ? OPTIONEN_VEREIN_MUSIK : OPTIONEN_VEREIN_EFFEKTE;
        if (mode != 0) {
            if (nummer < 2) b[nummer] = static_cast<uint8_t>(value);
            else if (value) b[2] = static_cast<uint8_t>(b[2] | bit);
            else b[2] = static_cast<uint8_t>(b[2] & ~bit);
        }
        if (nummer < 2) return b[nummer];
        return (b[2] & bit) ? 1 : 0;
    }
    return value;
}

void News_Optionen_Hook_Setzen(News_Optionen_Fn fn) { optionen_hook = fn; }
