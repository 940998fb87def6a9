#include "season/spielstand.h"
#include "game/game.h"
#include "season/spielstand_test.h"

#include "club/bank.h"
#include "club/manager.h"
#include "club/sitzung.h"
#include "club/spielerdaten.h"
#include "club/stadion.h"
#include "club/team.h"
#include "club/teamdaten.h"
#include "club/werbung.h"
#include "match/match.h"
#include "matchview/matchview.h"
#include "menu/menue.h"
#include "menu/menue_icon.h"
#include "menu/texte.h"
#include "platform/app.h"
#include "platform/io.h"
#include "platform/msg.h"
#include "platform/netzmodus.h"
#include "platform/sortmisch.h"
#include "platform/util.h"
#include "platform/w32_registry.h"
#include "screens/screens.h"
#include "season/kalender.h"
#include "season/news.h"
#include "season/rangliste.h"
#include "season/spiele.h"
#include "season/statistik.h"
#include "season/wettbewerb.h"
#include "transport/verbindung.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <memory>

// ---- the module blocks ---------------------------------------------------------------------

namespace {

int menue_speichern(FILE* f)
{
    Menue_Status_Speichern(f);
    return 1;
}

int menue_laden(FILE* f)
{
    Menue_Status_Laden(f);
    return 1;
}

// The order is the file's: the players before the clubs that list them, the clubs before
// the menus that open at the active club, the random table last so that everything
// loaded before it may still draw.
constexpr Spielstand_Block BLOECKE[SPIELSTAND_BLOECKE] = {
    {Spielankuendigung_Speichern, Spielankuendigung_Laden},
    {Statistik_Speichern, Statistik_Laden},
    {Wettbewerb_Speichern, Wettbewerb_Laden},
    {Kalender_Speichern, Kalender_Laden},
    {Spielfeld_Spielstand_Speichern, Spielfeld_Spielstand_Laden},
    {Spieltag_Speichern, Spieltag_Laden},
    {Spiele_Speichern, Spiele_Laden},
    {Bank_Write_Bin_Block, Bank_Read_Bin_Block},
    {Werbung_Write_Bin_Block, Werbung_Read_Bin_Block},
    {Manager_Write_Bin_Block, Manager_Read_Bin_Block},
    {Spieler_Write_Bin_Block, Spieler_Read_Bin_Block},
    {Team_Write_Bin_Block, Team_Read_Bin_Block},
    {menue_speichern, menue_laden},
    {Stadion_Write_Bin_Block, Stadion_Read_Bin_Block},
    {Rangliste_Speichern, Rangliste_Laden},
    {News_Speichern, News_Laden},
    {SortMisch_Speichern, SortMisch_Laden},
};

// The scrambled section: every block followed by its check byte. A block its module
// refuses to write makes the whole file a failure, so no save is put into place that
// could not be loaded again.
void bloecke_schreiben(FILE* f)
{
    IO_Begin_Write_Scrambled(f);
    for (const Spielstand_Block& b : BLOECKE) {
        if (!b.schreiben(f)) {
            Msg_Debug("Spielstand: Block %d nicht geschrieben!", static_cast<int>(&b - BLOECKE) + 1);
            IO_Set_Error();
        }
        IO_Write_Check_Byte(f);
    }
    IO_End_Write_Scrambled(f);
}

// True when every block was taken and every check byte matched.
bool bloecke_lesen(FILE* f)
{
    IO_Begin_Read_Scrambled(f);
    for (const Spielstand_Block& b : BLOECKE) {
        if (IO_Get_Error()) return false;
        if (!b.lesen(f)) {
            Msg_Debug("Spielstand: Block %d nicht angenommen!", static_cast<int>(&b - BLOECKE) + 1);
            IO_Set_Error();
            return false;
        }
        if (IO_Check_Byte(f) != 0) return false;
    }
    return IO_End_Read_Scrambled(f) == 0 && !IO_Get_Error();
}

void text_kopieren(char* ziel, size_t groesse, const char* quelle)
{
    std::memset(ziel, 0, groesse);
    if (quelle) std::strncpy(ziel, quelle, groesse - 1);
}

const char* kalender_text(int n)
{
    return Screen_Text(TEXT_KALENDER_SCREEN, n);
}

// Entries of the calendar's screen texts the save game shows.
constexpr int TEXT_AUTOSAVE = 25;
constexpr int TEXT_NICHT_AUF_CLIENT = 26;

// The slot of a path "…/game_<n>.tsl"; -1 for any other name.
int slot_aus_pfad(const char* pfad)
{
    const char* name = std::strrchr(pfad, '/');
    name = name ? name + 1 : pfad;
    int slot = -1;
    char rest = 0;
    if (std::sscanf(name, "game_%d.ts%c", &slot, &rest) != 2 || rest != 'l') return -1;
    return slot >= 0 && slot < SPIELSTAND_SLOTS ? slot : -1;
}

// The whole game as a save file in memory.
struct Speicherbild {
    char* daten = nullptr;
    size_t groesse = 0;
    ~Speicherbild() { std::free(daten); }
};

void kopf_schreiben(FILE* f, const Spielstand_Info& info)
{
    IO_Write(f, SPIELSTAND_MAGIC, SPIELSTAND_MAGIC_LAENGE);
    IO_Write(f, SPIELSTAND_VERSION, SPIELSTAND_VERSION_LAENGE);
    IO_Write(f, &info, sizeof info);
    Spielstand_Schreibe_Erweiterung(f);
}

// Keeps the running game before a load, so that a file found damaged half way through
// can be taken back. False when the game cannot be written whole (no game runs yet).
bool bild_machen(Speicherbild* bild)
{
    FILE* f = IO_Open_Write_Memory(&bild->daten, &bild->groesse);
    if (!f) return false;
    Spielstand_Info info{};
    kopf_schreiben(f, info);
    bloecke_schreiben(f);
    const bool ok = !IO_Get_Error();
    IO_Close(f);
    return ok && bild->daten && bild->groesse > SPIELSTAND_KOPF_LAENGE;
}

bool bild_laden(const Speicherbild& bild)
{
    FILE* f = IO_Open_Read_Memory(bild.daten + SPIELSTAND_KOPF_LAENGE, bild.groesse - SPIELSTAND_KOPF_LAENGE);
    if (!f) return false;
    const bool ok = bloecke_lesen(f);
    IO_Close(f);
    return ok;
}

struct Weich {
    Weich() { IO_Set_Soft_Errors(1); }
    ~Weich() { IO_Set_Soft_Errors(0); }
};

bool version_passt(const char* version) { return std::strncmp(version, SPIELSTAND_VERSION, 3) == 0; }

// A loaded game is a game on this computer alone.
void nach_dem_laden()
{
    Team_Alle_User_Inaktiv();
    if (Verbindung_Server) Verbindung_Server = Verbindung_Schliessen(Verbindung_Server);
    if (Verbindung_Listen) Verbindung_Listen = Verbindung_Schliessen(Verbindung_Listen);
    Netzwerk_Modus = 0;
    News_Optionen(OPTION_NETZWERK, 1, 0);
    Menue_Hintergrund_Video_Stoppen();
}

} // namespace

const Spielstand_Block* Spielstand_Bloecke() { return BLOECKE; }

// ---- save and load -------------------------------------------------------------------------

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

int Spielstand_Speichern(const char* pfad, int autosave)
{
    if (!pfad || !*pfad) return 0;
    Spielstand_Info info{};
    if (autosave) {
        text_kopieren(info.beschreibung, sizeof info.beschreibung, kalender_text(TEXT_AUTOSAVE));
    } else if (Netzwerk_Ist_Client()) {
        Util_Message("%s", kalender_text(TEXT_NICHT_AUF_CLIENT));
        return 0;
    } else {
        Disk_Screen_Get_Spielstand_Name(slot_aus_pfad(pfad), info.beschreibung);
        info.beschreibung[sizeof info.beschreibung - 1] = 0;
    }
    if (Netzwerk_Ist_Client()) return 0;
    Spielstand_Info_Fuellen(&info, autosave);

    // The file goes to a temporary name and replaces the slot only when it is complete.
    bool ok = false;
    {
        Weich weich;
        FILE* f = IO_Open_Write(pfad);
        if (f) {
            kopf_schreiben(f, info);
            bloecke_schreiben(f);
            ok = !IO_Get_Error();
            IO_Close(f);
            ok = ok && !IO_Get_Error();
        }
    }
    if (!ok) {
        Msg_Debug("Spielstand '%s' nicht gespeichert!", pfad);
        Util_Message("%s", SPIELSTAND_TEXT_GESPEICHERT_NICHT);
        return 0;
    }
    Msg_Debug("Binaeren Spielstand gespeichert!\n");
    return 1;
}

int Spielstand_Laden(const char* pfad)
{
    if (!pfad || !*pfad) return 0;
    Weich weich;
    FILE* f = IO_Open_Read(pfad);
    if (!f) return 0;
    char magic[SPIELSTAND_MAGIC_LAENGE] = {};
    if (!IO_Read(f, magic, sizeof magic) || std::memcmp(magic, SPIELSTAND_MAGIC, sizeof magic) != 0) {
        IO_Close(f);
        Util_Message(SPIELSTAND_TEXT_KEIN_SPIELSTAND, pfad);
        return 0;
    }
    char version[SPIELSTAND_VERSION_LAENGE] = {};
    Spielstand_Info info{};
    if (!IO_Read(f, version, sizeof version)) {
        IO_Close(f);
        Util_Message("%s", SPIELSTAND_TEXT_DEFEKT);
        return 0;
    }
    // Only a file of this version holds the blocks this game reads. The old "0.10" files
    // hold none that could be converted, so they are refused like any other version
    // instead of being taken as an empty game.
    if (!version_passt(version)) {
        IO_Close(f);
        Util_Message("%s", SPIELSTAND_TEXT_VERSION);
        return 0;
    }
    const bool kopf_ganz = IO_Read(f, &info, sizeof info) && Spielstand_Lese_Erweiterung(f);
    IO_Close(f);
    if (!kopf_ganz) {
        Util_Message("%s", SPIELSTAND_TEXT_DEFEKT);
        return 0;
    }

    // The running game is kept before the first block is read, so that a file found
    // damaged half way through leaves the game as it was. On the start screen no game
    // runs that could be kept.
    const bool spiel_laeuft = Spielstart_Ist_Spiel_Gestartet() != 0;
    Speicherbild vorher;
    const bool zurueck_moeglich = spiel_laeuft && bild_machen(&vorher);
    bool geladen = false;
    if (FILE* g = IO_Open_Read(pfad)) {
        char kopf[SPIELSTAND_KOPF_LAENGE];
        if (IO_Read(g, kopf, sizeof kopf) && Spielstand_Lese_Erweiterung(g)) geladen = bloecke_lesen(g);
        IO_Close(g);
    }
    if (!geladen) {
        Msg_Debug("Spielstand '%s' defekt!", pfad);
        if (zurueck_moeglich && bild_laden(vorher)) {
            // The menus were cleared with the loaded menu state; the manager finds his
            // screens as a load would leave them.
            if (Spielstart_Ist_Spiel_Gestartet()) Menue_Manager_Zug_Starten(Team_Globale.aktives_team, 0);
            Util_Message("%s", SPIELSTAND_TEXT_DEFEKT);
            return 0;
        }
        if (!spiel_laeuft) {
            // The start screen comes back as it was, and tells the player; he may start
            // a new game or load another.
            Kalender_Neu_Beginnen(SPIELSTAND_TEXT_DEFEKT);
            return 0;
        }
        // The message must be seen before the game ends: a box, not the game's dialog.
        W32_Win_Error_Box("%s", SPIELSTAND_TEXT_NICHT_KORREKT);
        App_Beenden_Mit_Fehler();
        return 0;
    }
    Msg_Debug("Binaeren Spielstand geladen!\n");
    nach_dem_laden();
    return 1;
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
