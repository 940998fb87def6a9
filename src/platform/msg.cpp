#include "platform/msg.h"
#include "platform/msg_test.h"

#include "gfx/gfx.h"
#include "menu/menu.h"
#include "os/os_msgbox.h"
#include "platform/app.h"
#include "platform/msg_vereine.h"
#include "platform/w32_win.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

char textpuffer[MSG_TEXTPUFFER_ANZAHL][MSG_TEXTPUFFER_GROESSE];
int textpuffer_index = -1;

Msg_Vereine_Operationen vereine;

int anzahl_teams() { return vereine.anzahl_teams ? vereine.anzahl_teams() : 0; }
int aktives_team() { return vereine.aktives_team ? vereine.aktives_team() : -1; }
int hat_manager(int team) { return vereine.hat_manager ? vereine.hat_manager(team) : 0; }
int will_nachricht(int team) { return vereine.will_nachricht ? vereine.will_nachricht(team) : 1; }

// While a message is set up, the club it is for is the active one; then the one before.
class Aktiv_Fuer {
public:
    explicit Aktiv_Fuer(int team) : vorher_(aktives_team()) { setzen(team); }
    ~Aktiv_Fuer() { setzen(vorher_); }
    Aktiv_Fuer(const Aktiv_Fuer&) = delete;
    Aktiv_Fuer& operator=(const Aktiv_Fuer&) = delete;

private:
    static void setzen(int team)
    {
        if (vereine.aktives_team_setzen) vereine.aktives_team_setzen(team);
    }
    int vorher_;
};

Msg_Log_Fn log_hook = nullptr;
FILE* log_file = nullptr;
bool log_file_checked = false;

} // namespace

char* Msg_Get_Buffer()
{
    textpuffer_index = textpuffer_index >= MSG_TEXTPUFFER_ANZAHL - 1 ? 0 : textpuffer_index + 1;
    return textpuffer[textpuffer_index];
}

char* Msg_VFormat(const char* format, va_list args)
{
    char* buf = Msg_Get_Buffer();
    if (!format) {
        buf[0] = 0;
        return buf;
    }
    std::vsnprintf(buf, MSG_TEXTPUFFER_GROESSE, format, args);
    return buf;
}

char* Msg_Format(const char* format, ...)
{
    va_list ap;
    va_start(ap, format);
    char* r = Msg_VFormat(format, ap);
    va_end(ap);
    return r;
}

int Util_Format_Scratch(const char* format, ...)
{
    va_list ap;
    va_start(ap, format);
    char* r = Msg_VFormat(format, ap);
    va_end(ap);
    return static_cast<int>(std::strlen(r));
}

void W32_Win_Error_Box(const char* format, ...)
{
    // Room for a message that names a file by its whole path.
    char text[1024];
    va_list ap;
    va_start(ap, format);
    text[0] = 0;
    if (format) std::vsnprintf(text, sizeof text, format, ap);
    va_end(ap);
    Os_Message_Box("ERROR:", text);
}

void W32_Win_Error_Message(const char* format, ...)
{
    if (!format) {
        Os_Message_Box("GetLastError:", std::strerror(errno));
        return;
    }
    char text[256];
    va_list ap;
    va_start(ap, format);
    std::vsnprintf(text, sizeof text, format, ap);
    va_end(ap);
    Os_Message_Box("Error:", text);
}

int Msg_Find_Human_Team(int team, int* ersetzt)
{
    if (ersetzt) *ersetzt = 0;
    if (team >= 0 && team < anzahl_teams() && hat_manager(team)) return team;
    if (team == -1 || team < anzahl_teams()) {
        if (ersetzt) *ersetzt = 1;
    }
    for (int t = 0; t < anzahl_teams(); ++t)
        if (hat_manager(t)) return t;
    return -1;
}

static int msg_to_manager_text(int modus, int team, const char* text)
{
    const int gemerkt = aktives_team();
    // A message for no club in particular goes to the manager at the computer: with two
    // managers taking turns it is his action that it answers, not the first manager's.
    if (team == -1 && gemerkt >= 0 && gemerkt < anzahl_teams() && hat_manager(gemerkt)) team = gemerkt;
    const int ziel = Msg_Find_Human_Team(team, nullptr);
    if (ziel == -1) {
        char cut[256];
        std::snprintf(cut, sizeof cut, "%s", text);
        W32_Win_Error_Message("%s", cut);
        return 0;
    }
    // The dialog is set up as the club's it is for.
    const Aktiv_Fuer fuer(ziel);
    int result = 0;
    if (Screen_Rastport) {
        const char* titel = Gfx_Text_Referenz("*147", Screen_Texte[TEXT_WERBUNG_SCREEN]);
        Menue_Meldung_Anzeigen(modus, ziel, text, titel, titel, nullptr, nullptr, 0, nullptr, 0, nullptr);
        result = 1;
    }
    return result;
}

int Msg_To_Manager(int modus, int team, const char* format, ...)
{
    if (!format || !*format) return 0;
    // A named club that has no manager, or does not want the message, is simply not told.
    if (team != -1 && (!hat_manager(team) || !will_nachricht(team))) return 1;
    va_list ap;
    va_start(ap, format);
    char* text = Msg_VFormat(format, ap);
    va_end(ap);
    return msg_to_manager_text(modus, team, text);
}

int Util_Message(const char* format, ...)
{
    if (!format || !*format) return 0;
    va_list ap;
    va_start(ap, format);
    char* text = Msg_VFormat(format, ap);
    va_end(ap);
    return msg_to_manager_text(0, -1, text);
}

void Msg_Debug(const char* format, ...)
{
    // Without a log file or a hook the line would go nowhere: it is not even formatted.
    if (!format || !Msg_Debug_Aktiv()) return;
    char line[256];
    va_list ap;
    va_start(ap, format);
    int n = std::vsnprintf(line, sizeof line - 1, format, ap);
    va_end(ap);
    if (n < 0) n = 0;
    if (n > static_cast<int>(sizeof line) - 2) n = static_cast<int>(sizeof line) - 2;
    line[n] = '\n';
    line[n + 1] = 0;
    Msg_Log(1, line);
}

namespace {

void log_datei_oeffnen()
{
    if (log_file_checked) return;
    log_file_checked = true;
    const char* path = std::getenv("TESSAROL_LOG");
    if (path && *path) log_file = std::fopen(path, "a");
    // Line by line: a test reads the log while the game runs (two copies of a
    // network game wait for each other's lines).
    if (log_file) std::setvbuf(log_file, nullptr, _IOLBF, 0);
}

} // namespace

void Msg_Log(int level, const char* text)
{
    if (!text) return;
    if (log_hook) log_hook(level, text);
    log_datei_oeffnen();
    if (!log_file) return;
    // The file holds one event a line: a trace that brings no line end gets one, and a
    // text that already ended its line before Msg_Debug added a line end leaves no empty
    // line behind it. A text of nothing but a line end is no event.
    size_t n = std::strlen(text);
    while (n > 0 && text[n - 1] == '\n') --n;
    if (n == 0) return;
    std::fwrite(text, 1, n, log_file);
    std::fputc('\n', log_file);
}

bool Msg_Debug_Aktiv()
{
    log_datei_oeffnen();
    return log_file || log_hook;
}

void Msg_Close_Log()
{
    if (log_file) std::fclose(log_file);
    log_file = nullptr;
}

void Msg_Draw_Console()
{
    // The console needs a 1024 x 768 screen; the game's display is 800 x 600, so it stays hidden.
    if (!Screen_Rastport || W32_Win_Quit_Status != 0) return;
    if (W32_Win_Display.width != 1024 || W32_Win_Display.height != 768) return;
}

void Msg_Vereine_Setzen(const Msg_Vereine_Operationen& operationen) { vereine = operationen; }

void Msg_Log_Hook_Setzen(Msg_Log_Fn fn) { log_hook = fn; }

void Msg_Log_Datei_Setzen(FILE* datei)
{
    log_file = datei;
    log_file_checked = datei != nullptr;
}
