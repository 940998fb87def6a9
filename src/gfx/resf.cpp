#include "gfx/resf.h"

#include "platform/msg.h"

// Resource files are not read yet: every load reports itself and fails, which
// its callers already handle as a missing entry.
void* Resf_Laden(int slot, int eintrag, int, void*)
{
    Msg_Debug("Resf_Laden(%d, %d): keine Resource-Dateien", slot, eintrag);
    return nullptr;
}
