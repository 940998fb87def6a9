#include "club/manager.h"

#include "platform/io.h"
#include "platform/msg.h"
#include "platform/w32_memory.h"

#include <array>
#include <map>

int Spiel_Schwierigkeit = 2;

namespace {
char fehler_text[] = "FEHLER in Manager_String: falscher Modus!";
char leer[] = "";
} // namespace

// Manager records are not built yet: nothing is stored in them and nothing reads back.
int Manager_Wert(int, Manager_Struktur* m, int, int)
{
    if (!m) Msg_Debug("Aufruf von Manager_Wert mit m=NULL !\n");
    return 0;
}

char* Manager_String(int, Manager_Struktur* m, const char*, int modus)
{
    if (!m) {
        Msg_Debug("Aufruf von Manager_String mit m=NULL!\n");
        return fehler_text;
    }
    return modus == 1 ? fehler_text : leer;
}

void* Manager_Zeiger(int, Manager_Struktur* m, void*, int)
{
    if (!m) Msg_Debug("Aufruf von Manager_Zeiger mit m=NULL !\n");
    return nullptr;
}

void Manager_Neuer_Mitspieler(int team, const char*, int) { Msg_Debug("Manager_Neuer_Mitspieler: Team %d", team); }

#include <array>
#include <map>

namespace {

constexpr int ANZAHL_ICONS = 4202;

// Until the manager records exist, each team that was written to keeps its icon
// state here, as its manager record will.
struct Icon_Status {
    std::array<int, ANZAHL_ICONS> button{};
    std::array<int, ANZAHL_ICONS> word_data{};
};
std::map<int, Icon_Status> icon_status;

Icon_Status* status_fuer(int team, bool anlegen)
{
    if (team < 0) return nullptr;
    auto it = icon_status.find(team);
    if (it != icon_status.end()) return &it->second;
    if (!anlegen) return nullptr;
    return &icon_status[team];
}

bool icon_gueltig(int icon) { return icon >= 0 && icon < ANZAHL_ICONS; }

} // namespace

void Manager_Icon_Button_An_Aus(int team, int icon, int status)
{
    if (!icon_gueltig(icon)) {
        Msg_Debug("Manager_Icon_Button_An_Aus: iconnr falsch !");
        return;
    }
    Icon_Status* s = status_fuer(team, true);
    if (!s) {
        Msg_Debug("Manager_Icon_Button_An_Aus: teamnr falsch !");
        return;
    }
    s->button[icon] = status;
}

int Manager_Icon_Button_Lesen(int team, int icon)
{
    if (!icon_gueltig(icon)) {
        Msg_Debug("Manager_Icon_Button_Lesen: iconnr falsch !");
        return 0;
    }
    if (team < 0) {
        Msg_Debug("Manager_Icon_Button_Lesen: teamnr falsch !");
        return 0;
    }
    const Icon_Status* s = status_fuer(team, false);
    return s ? s->button[icon] : 0;
}

void Manager_Icon_Word_Data_Schreiben(int team, int icon, int wert)
{
    if (!icon_gueltig(icon)) {
        Msg_Debug("Manager_Icon_Word_Data_Schreiben: iconnr falsch !");
        return;
    }
    Icon_Status* s = status_fuer(team, true);
    if (!s) {
        Msg_Debug("Manager_Icon_Word_Data_Schreiben: m=NULL !");
        return;
    }
    s->word_data[icon] = wert;
}

int Manager_Icon_Word_Data_Lesen(int team, int icon)
{
    if (!icon_gueltig(icon)) {
        Msg_Debug("Manager_Icon_Data_Lesen: iconnr falsch !");
        return 0;
    }
    if (team < 0) {
        Msg_Debug("Manager_Icon_Word_Data_Lesen: m=NULL !");
        return 0;
    }
    const Icon_Status* s = status_fuer(team, false);
    return s ? s->word_data[icon] : 0;
}

void Manager_Icon_Status_Loeschen() { icon_status.clear(); }

// Records are written and read whole, whatever their fields hold.
void Manager_Team_Write_Bin_Block(FILE* stream, const Manager_Struktur* m)
{
    if (!m) {
        Msg_Debug("Manager_Team_Write_Bin_Block: m=NULL !");
        return;
    }
    IO_Write(stream, m, MANAGER_STRUKTUR_GROESSE);
}

Manager_Struktur* Manager_Team_Read_Bin_Block(FILE* stream)
{
    void* m = W32_Memory_H_Alloc_Fill(MANAGER_STRUKTUR_GROESSE, reinterpret_cast<const void*>(&Manager_Team_Read_Bin_Block), 0);
    if (!m) {
        Msg_Debug("Manager_Team_Read_Bin_Block: m=NULL !");
        return nullptr;
    }
    if (!IO_Read(stream, m, MANAGER_STRUKTUR_GROESSE)) return static_cast<Manager_Struktur*>(W32_Memory_H_Free(m));
    return static_cast<Manager_Struktur*>(m);
}
