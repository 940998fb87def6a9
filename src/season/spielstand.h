// The save game: ten slots ("game_0.tsl" .. "game_9.tsl" in the save directory, slot 9
// the weekly autosave), each one file with a plain header the slot lists read on their
// own and then one block per module inside the stream's scrambled section. Here the
// file's layout, the slots and their info records; the game's top floor writes and reads
// the whole file (game/spielstand.h). Beside it the settings cache: binary copies of what
// the configuration files define.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "os/os_text.h"

constexpr int SPIELSTAND_SLOTS = 10;
constexpr int SPIELSTAND_AUTOSAVE_SLOT = 9;
constexpr const char* SPIELSTAND_MAGIC = "velquistor"; // 10 bytes, no terminating zero
constexpr const char* SPIELSTAND_VERSION = "1.00";     // 5 bytes with its zero
constexpr size_t SPIELSTAND_MAGIC_LAENGE = 10;
constexpr size_t SPIELSTAND_VERSION_LAENGE = 5;
constexpr int SPIELSTAND_BLOECKE = 17;
// The header up to the scrambled section: magic, version, info record.
constexpr size_t SPIELSTAND_KOPF_LAENGE = 119;

constexpr const char* SPIELSTAND_TEXT_GESPEICHERT_NICHT = "Spielstand konnte nicht gespeichert werden!";
constexpr const char* SPIELSTAND_TEXT_KEIN_SPIELSTAND = "'%s' ist leider kein gültiger Spielstand!"_cp;
constexpr const char* SPIELSTAND_TEXT_VERSION =
    "Sie versuchten einen Spielstand einer unterschiedlichen Version zu laden! Diesen Spielstand können Sie leider "
    "nicht einladen."_cp;
// A damaged save is refused and the game goes on as it was, so the player is told only
// the first sentence of the stream's message: nothing has to end.
constexpr const char* SPIELSTAND_TEXT_DEFEKT = "Der Spielstand ist leider defekt und kann nicht geladen werden!";
// When the running game kept before the load cannot be taken back, the modules hold a
// half-loaded game and the program ends after this message. (On the start screen no game
// runs: there it starts afresh.)
constexpr const char* SPIELSTAND_TEXT_NICHT_KORREKT =
    "Der Spielstand konnte nicht korrekt geladen werden!\r Um Folgefehler zu vermeiden, muss der Tessarol nun leider "
    "beendet werden.";

#pragma pack(push, 1)
// The plain record behind the version: what the slot lists show of a save.
struct Spielstand_Info {
    char beschreibung[30];  // the slot description, or the autosave text
    char manager[30];       // the manager who saved (the autosave: this computer's first manager)
    char team_name[32];     // that club's short name
    int32_t team;           // that club's number
    int32_t kontostand;     // its balance in whole units
    int32_t staerke;        // that club's strength in half stars
};
#pragma pack(pop)
static_assert(sizeof(Spielstand_Info) == 104);
static_assert(offsetof(Spielstand_Info, manager) == 30);
static_assert(offsetof(Spielstand_Info, team_name) == 60);
static_assert(offsetof(Spielstand_Info, team) == 92);
static_assert(offsetof(Spielstand_Info, kontostand) == 96);
static_assert(offsetof(Spielstand_Info, staerke) == 100);

// The full path of a slot's file in the save directory.
void Spielstand_Pfad(char* pfad, size_t groesse, int slot);
// The info record of a slot's file; false (and an empty description) when the slot holds
// no save of this version.
int Spielstand_Lese_Info(int slot, Spielstand_Info* info);
// Fills the record's fields from the manager on (the description stays): the active
// manager's, or for the autosave those of this computer's first manager by club number.
void Spielstand_Info_Fuellen(Spielstand_Info* info, int autosave);
// The slot used last, kept in the registry as "gme" (slot + 1); -1 when none.
void Spielstand_Set_Letzter_Slot(int slot);
int Spielstand_Get_Letzter_Slot();
// Deletes a file; true when it is gone.
int Spielstand_Datei_Loeschen(const char* pfad);
// Room between the info record and the scrambled section: reading takes nothing and
// answers true, writing writes nothing.
int Spielstand_Lese_Erweiterung(FILE* stream);
void Spielstand_Schreibe_Erweiterung(FILE* stream);

// The settings cache "<n>_config.bin" in the configuration directory: the players, the
// clubs, the competitions and the stadiums as the configuration files defined them, under
// a name of up to 100 bytes. Every call names the same file by the same number.
constexpr const char* SPIELSTAND_CONFIG_MARKE = "<!-BIN-!conf00>"; // 16 bytes with its zero
constexpr size_t SPIELSTAND_CONFIG_MARKE_LAENGE = 16;
constexpr size_t SPIELSTAND_CONFIG_NAME_LAENGE = 100;
void Spielstand_Config_Pfad(char* pfad, size_t groesse, int satz);
// Writes set n under the name; true when the file is complete in place.
int Spielstand_Config_Bin_Speichern(int satz, const char* name);
// Reads set n; true when its marker matched and all four blocks were read. The name goes
// to the caller's 100-byte buffer (may be NULL).
int Spielstand_Config_Bin_Laden(int satz, char* name);
void Spielstand_Config_Bin_Loeschen(int satz);
