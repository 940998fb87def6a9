#include "club/manager.h"

#include "platform/msg.h"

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
