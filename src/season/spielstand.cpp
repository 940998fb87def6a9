#include "season/spielstand.h"
#include "season/spielstand_test.h"
#include "season/spielstand_intern.h"

#include "club/bank.h"
#include "club/manager.h"
#include "club/spielerdaten.h"
#include "club/stadion.h"
#include "club/team.h"
#include "club/teamdaten.h"
#include "platform/io.h"
#include "platform/msg.h"
#include "platform/w32_registry.h"
#include "season/wettbewerb.h"

#include <unistd.h>

#include <cstdlib>
#include <cstring>

using namespace spielstand_intern;

// ---- the slots -----------------------------------------------------------------------------

void Spielstand_Pfad(char* pfad, size_t groesse, int slot)
{
    std::snprintf(pfad, groesse, "%s/game_%d.tsl", W32_Dir_Tabelle[W32_DIR_SPIELSTAND], slot);
}

void Spielstand_Info_Fuellen(Spielstand_Info* info, int autosave)
{
    if (!info) return;
    // A manager's save is his: the row names the manager at the computer. The weekly
    // autosave belongs to no one turn, so it names the same manager every week: the first
    // of this computer's managers by club number, not the first of a shuffled turn order.
    int team = Team_Globale.aktives_team;
    if (autosave) {
        int teams[TEAM_MAX_ANZAHL];
        if (Manager_Ist_Dran(teams, 0, 1) > 0) team = teams[0];
    }
    std::memset(info->manager, 0, sizeof info->manager + sizeof info->team_name);
    info->team = team;
    info->kontostand = 0;
    info->staerke = 0;
    if (team >= 0 && team < Team_Globale.anzahl_teams) {
        text_kopieren(info->manager, sizeof info->manager, Team_String(TEAM_MANAGER_NAME, team, nullptr, 0));
        text_kopieren(info->team_name, sizeof info->team_name, Team_String(TEAM_KURZNAME_ZEIGER, team, nullptr, 0));
        info->kontostand = Bank_Get_Kontostand(team, 0, -1);
        // The row of a slot describes one manager: the strength is his club's too, not
        // that of whichever club's manager happened to save.
        info->staerke = Team_Get_Staerke(team, 16);
    }
}

int Spielstand_Lese_Info(int slot, Spielstand_Info* info)
{
    if (!info) return 0;
    std::memset(info, 0, sizeof *info);
    if (slot < 0 || slot >= SPIELSTAND_SLOTS) return 0;
    char pfad[W32_DIR_LAENGE + 32];
    Spielstand_Pfad(pfad, sizeof pfad, slot);
    // Read plainly, outside the stream: a slot list may be drawn while a file is open.
    std::FILE* f = std::fopen(pfad, "rb");
    if (!f) return 0;
    char kopf[SPIELSTAND_KOPF_LAENGE];
    const bool gelesen = std::fread(kopf, 1, sizeof kopf, f) == sizeof kopf;
    std::fclose(f);
    if (!gelesen || std::memcmp(kopf, SPIELSTAND_MAGIC, SPIELSTAND_MAGIC_LAENGE) != 0 ||
        !version_passt(kopf + SPIELSTAND_MAGIC_LAENGE))
        return 0;
    std::memcpy(info, kopf + SPIELSTAND_MAGIC_LAENGE + SPIELSTAND_VERSION_LAENGE, sizeof *info);
    // The texts are drawn: they end inside their fields whatever the file holds.
    info->beschreibung[sizeof info->beschreibung - 1] = 0;
    info->manager[sizeof info->manager - 1] = 0;
    info->team_name[sizeof info->team_name - 1] = 0;
    return 1;
}

void Spielstand_Set_Letzter_Slot(int slot)
{
    char text[16];
    std::snprintf(text, sizeof text, "%d", slot + 1);
    W32_Win_Registry_Write("gme", text);
}

int Spielstand_Get_Letzter_Slot()
{
    char text[16] = {};
    W32_Win_Registry_Read("gme", text, sizeof text);
    const int wert = std::atoi(text);
    return wert >= 1 && wert <= SPIELSTAND_SLOTS ? wert - 1 : -1;
}

int Spielstand_Datei_Loeschen(const char* pfad)
{
    if (!pfad || !*pfad) return 0;
    return ::unlink(pfad) == 0 ? 1 : 0;
}

int Spielstand_Lese_Erweiterung(FILE*) { return 1; }
void Spielstand_Schreibe_Erweiterung(FILE*) {}

// ---- the settings cache --------------------------------------------------------------------

void Spielstand_Config_Pfad(char* pfad, size_t groesse, int satz)
{
    std::snprintf(pfad, groesse, "%s/%d_config.bin", W32_Dir_Tabelle[W32_DIR_CONFIG], satz);
}

namespace {

bool config_pfad(char* pfad, size_t groesse, int satz)
{
    // Without a configuration directory the name would point at the file system's root.
    if (!W32_Dir_Tabelle[W32_DIR_CONFIG][0] || satz < 0) return false;
    Spielstand_Config_Pfad(pfad, groesse, satz);
    return true;
}

// Set n opened for reading; nullptr when it cannot be.
FILE* config_oeffnen(int satz)
{
    char pfad[W32_DIR_LAENGE + 32];
    return config_pfad(pfad, sizeof pfad, satz) ? IO_Open_Read(pfad) : nullptr;
}

// The marker and the name; true when the marker matched.
bool config_kopf_lesen(FILE* f, char* name)
{
    char marke[SPIELSTAND_CONFIG_MARKE_LAENGE];
    if (!IO_Read(f, marke, sizeof marke) || std::memcmp(marke, SPIELSTAND_CONFIG_MARKE, sizeof marke) != 0)
        return false;
    char gelesen[SPIELSTAND_CONFIG_NAME_LAENGE];
    if (!IO_Read(f, gelesen, sizeof gelesen)) return false;
    if (name) std::memcpy(name, gelesen, sizeof gelesen);
    return true;
}

} // namespace

int Spielstand_Config_Bin_Speichern(int satz, const char* name)
{
    char pfad[W32_DIR_LAENGE + 32];
    if (!config_pfad(pfad, sizeof pfad, satz)) return 0;
    char feld[SPIELSTAND_CONFIG_NAME_LAENGE] = {};
    // The field of the file holds the name as far as it fits, without a terminator when full.
    if (name) std::memcpy(feld, name, strnlen(name, sizeof feld));
    Weich weich;
    FILE* f = IO_Open_Write(pfad);
    if (!f) return 0;
    IO_Write(f, SPIELSTAND_CONFIG_MARKE, SPIELSTAND_CONFIG_MARKE_LAENGE);
    IO_Write(f, feld, sizeof feld);
    const bool bloecke = Spieler_Write_Config_Bin(f) && Team_Write_Config_Bin(f) && Wettbewerb_Binaer_Speichern(f) &&
                         Stadion_Write_Bin_Block(f);
    if (!bloecke) IO_Set_Error();
    bool ok = !IO_Get_Error();
    IO_Close(f);
    ok = ok && !IO_Get_Error();
    if (!ok) Msg_Debug("Einstellungen %d nicht gespeichert!", satz);
    return ok ? 1 : 0;
}

int Spielstand_Config_Bin_Laden(int satz, char* name)
{
    Weich weich;
    FILE* f = config_oeffnen(satz);
    if (!f) return 0;
    char notiz[SPIELSTAND_CONFIG_NAME_LAENGE];
    const bool unsere = config_kopf_lesen(f, name ? name : notiz);
    bool ok = unsere && Spieler_Read_Config_Bin(f) == 1 && Team_Read_Config_Bin(f) == 1 && Wettbewerb_Binaer_Laden(f) &&
              Stadion_Read_Bin_Block(f);
    ok = ok && !IO_Get_Error();
    IO_Close(f);
    if (!ok) Msg_Debug("Einstellungen %d nicht geladen!", satz);
    if (!ok && unsere) {
        // A damaged cache is no use to any later start: it goes, and the text files the
        // game reads instead make it anew.
        Msg_Debug("Einstellungen %d defekt, werden aus den Konfigurationsdateien neu aufgebaut!", satz);
        Spielstand_Config_Bin_Loeschen(satz);
    }
    return ok ? 1 : 0;
}

int Spielstand_Config_Bin_Name(int satz, char* name)
{
    Weich weich;
    FILE* f = config_oeffnen(satz);
    if (!f) return 0;
    char gelesen[SPIELSTAND_CONFIG_NAME_LAENGE];
    if (config_kopf_lesen(f, gelesen) && name) std::memcpy(name, gelesen, sizeof gelesen);
    IO_Close(f);
    return 1;
}

void Spielstand_Config_Bin_Loeschen(int satz)
{
    char pfad[W32_DIR_LAENGE + 32];
    if (config_pfad(pfad, sizeof pfad, satz)) ::unlink(pfad);
}
