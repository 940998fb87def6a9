#include "season/spielstand.h"

#include "platform/msg.h"

// Games cannot be saved or loaded yet; the request is noted and refused.
namespace {
int letzter_slot = -1;
}

int Spielstand_Speichern(const char* pfad, int autosave)
{
    Msg_Debug("Spielstand_Speichern: %s (%d) noch nicht moeglich", pfad ? pfad : "", autosave);
    return 0;
}

int Spielstand_Laden(const char* pfad)
{
    Msg_Debug("Spielstand_Laden: %s noch nicht moeglich", pfad ? pfad : "");
    return 0;
}

void Spielstand_Set_Letzter_Slot(int slot) { letzter_slot = slot; }
int Spielstand_Get_Letzter_Slot() { return letzter_slot; }

// The settings cache is not written yet: every new game reads the text files.
void Spielstand_Config_Bin_Speichern(int, const char*) {}
