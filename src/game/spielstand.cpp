#include "game/spielstand.h"
#include "game/ablauf.h"
#include "game/game.h"
#include "game/spielstand_test.h"

#include "club/bank.h"
#include "club/manager.h"
#include "club/sitzung.h"
#include "club/spielerdaten.h"
#include "club/stadion.h"
#include "club/team.h"
#include "club/teamdaten.h"
#include "club/werbung.h"
#include "match/spielfeld.h"
#include "match/spieltag.h"
#include "matchview/spielankuendigung.h"
#include "menu/menue.h"
#include "menu/menue_icon.h"
#include "menu/texte.h"
#include "platform/app.h"
#include "platform/io.h"
#include "platform/msg.h"
#include "platform/netzmodus.h"
#include "platform/sortmisch.h"
#include "platform/util.h"
#include "screens/disk.h"
#include "season/kalender.h"
#include "season/news.h"
#include "season/rangliste.h"
#include "season/spiele.h"
#include "season/spielstand_intern.h"
#include "season/statistik.h"
#include "season/wettbewerb.h"
#include "transport/verbindung.h"

#include <cstdlib>
#include <cstring>
#include <memory>

using namespace spielstand_intern;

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

// The whole game as a save file in memory. Every load takes one: the room is kept from
// one to the next.
struct Speicherbild {
    IO_Packraum* raum = nullptr;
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
    static IO_Packraum raum;
    raum.clear();
    bild->raum = &raum;
    FILE* f = IO_Open_Write_Raum(&raum);
    if (!f) return false;
    Spielstand_Info info{};
    kopf_schreiben(f, info);
    bloecke_schreiben(f);
    const bool ok = !IO_Get_Error();
    IO_Close(f);
    return ok && raum.size() > SPIELSTAND_KOPF_LAENGE;
}

bool bild_laden(const Speicherbild& bild)
{
    const IO_Packraum& raum = *bild.raum;
    FILE* f = IO_Open_Read_Memory(raum.data() + SPIELSTAND_KOPF_LAENGE, raum.size() - SPIELSTAND_KOPF_LAENGE);
    if (!f) return false;
    const bool ok = bloecke_lesen(f);
    IO_Close(f);
    return ok;
}

// A loaded game is a game on this computer alone.
void nach_dem_laden()
{
    Team_Alle_User_Inaktiv();
    if (Verbindung_Server) Verbindung_Server = Verbindung_Schliessen(Verbindung_Server);
    if (Verbindung_Listen) Verbindung_Listen = Verbindung_Schliessen(Verbindung_Listen);
    Netzwerk_Modus_Setzen(Netzmodus::Allein);
    Menue_Hintergrund_Video_Stoppen();
}

} // namespace

const Spielstand_Block* Spielstand_Bloecke() { return BLOECKE; }

// ---- save and load -------------------------------------------------------------------------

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
            Ablauf_Neu_Beginnen(SPIELSTAND_TEXT_DEFEKT);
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

