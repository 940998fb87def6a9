#include "season/news.h"

#include "club/stadion.h"
#include "club/werbung.h"

namespace {
News_Optionen_Fn optionen_hook = nullptr;
}

// No club is active before the game keeps manager records, so every option
// answers with the caller's value.
int News_Optionen(int code, int mode, int value)
{
    if (optionen_hook) return optionen_hook(code, mode, value);
    return value;
}

void News_Optionen_Set_Hook(News_Optionen_Fn fn) { optionen_hook = fn; }

#include "platform/msg.h"

#include <cstdarg>
#include <cstring>
#include <strings.h>

namespace {
News_Neu_Fn neu_hook = nullptr;

// Handled here for the stadium and sponsor modules, which take the values once they exist.
const char* const global_cfg_keys[] = {
    "STADION_MODELL_1", "STADION_MODELL_2", "STADION_MODELL_3", "STADION_MODELL_4", "STADION_MODELL_5",
    "STADION_MODELL_6", "MIN_KAPAZITAET", "MAX_KAPAZITAET", "BAUPREIS", "PLATZ_BAUPREIS",
    "GRUNDPREIS_PRO_SPIEL", "KOMFORT_BAUPREIS", "PLATZKOSTEN", "NORMKOMFORT", "WERBUNG_GRUNDPREIS",
    "WERBUNG_TV_AUFPREIS", "WERBUNG_HAUPTSPONSOR_AUFPREIS", "WERBUNG_BANDE_AUFPREIS",
    "WERBUNG_ERSATZPARTNER_AUFPREIS", "WERBUNG_RANGLISTEN_PROGRESSION", "WERBUNG_RANGLISTEN_PROGRESSION_GRENZE",
    "WERBUNG_SUCHPREIS", "WERBUNG_SUCHPREIS_ADD", "WERBUNG_VERTRAGSDAUER", "ANZ_TEAMS", "MANAGER_TEAM",
    "OPTION_TIMER", "SPIEL_FAST", "STADION_ZUSCHAUER_LEVEL", "STADION_NORMPREIS_LEVEL"};
} // namespace

// The news list is not kept yet: a news item is composed and handed to the hook.
void News_Neu(int sender, int empfaenger, int empfaenger_2, int flags, const void* daten, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    char* text = Msg_VFormat(format, args);
    va_end(args);
    if (neu_hook) neu_hook(sender, empfaenger, empfaenger_2, flags, daten, text);
}

void News_Neu_Set_Hook(News_Neu_Fn fn) { neu_hook = fn; }

bool News_Global_Cfg_Befehl(const char* key)
{
    if (!key) return false;
    if (Werbung_Cfg_Befehl(key)) return true;
    if (Stadion_Cfg_Befehl(key)) return true;
    for (const char* k : global_cfg_keys)
        if (strcasecmp(k, key) == 0) return true;
    return false;
}

#include "club/spieler.h"
#include "club/team.h"
#include "net/net.h"

// The turn's end as a news item from the active manager to every manager.
void News_Zug_Beendet()
{
    const int team = Team_Globale.aktives_team;
    if (Netzwerk_Modus == 0 || team < 0) return;
    News_Neu(team, -1, -1, 4, nullptr, "%s (%s) %s", Team_String(TEAM_NAME_ZEIGER, team, nullptr, READ),
             Team_String(TEAM_MANAGER_NAME, team, nullptr, READ), "hat seinen Zug beendet.");
}
namespace {
News_Loesche_Fn loesche_hook = nullptr;
}

// The news list is not kept yet, so there is nothing to delete but what a test watches.
void News_Loesche_Nach_Daten(int schluessel, int feld, int wert)
{
    if (loesche_hook) loesche_hook(schluessel, feld, wert);
}

void News_Loesche_Set_Hook(News_Loesche_Fn fn) { loesche_hook = fn; }

// No news are kept yet: nothing to set up, free, show or find.
void News_Init() {}
void News_Free() {}
int News_Zeige_Neue(int) { return 0; }
int News_Finde(int, int, int, int) { return -1; }
