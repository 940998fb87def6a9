/*
 * Plays picture runs from slot arrays that the callers own; the code here keeps no state itself.
 * An array must be cleared before its first use, because starting takes the first slot whose aktiv
 * is 0. Drawing also moves the time on, and a run without a loop frees its slot when it ends.
 */
#include "gfx/anim.h"

#include "gfx/blit.h"
#include "gfx/rastport.h"
#include "menu/menu.h"
#include "os/os_clock.h"
#include "platform/msg.h"

namespace {

void leeren(Anim_Slot& s)
{
    s.aktiv = 0;
    s.frame = 0;
    s.frames = 0;
    s.erstes_bild = -1;
    s.letzter_schritt = 0;
    s.x = 0;
    s.y = 0;
    s.frame_zeit = 0;
    s.schleife = 0;
}

} // namespace

void Anim_Slots_Leeren(Anim_Slot* slots, int n)
{
    if (!slots) return;
    for (int i = 0; i < n; ++i) leeren(slots[i]);
}

int Anim_Starten(Anim_Slot* slots, int n, int x, int y, int erstes_bild, int frames, int frame_zeit, int schleife,
                 int schleifen_frame)
{
    if (!slots) return -1;
    for (int i = 0; i < n; ++i) {
        Anim_Slot& s = slots[i];
        if (s.aktiv) continue;
        s.erstes_bild = erstes_bild;
        s.x = x;
        s.y = y;
        s.frames = frames;
        s.frame_zeit = frame_zeit;
        s.schleife = schleife;
        s.schleifen_frame = schleifen_frame;
        s.frame = 0;
        s.letzter_schritt = static_cast<int32_t>(Os_Millis());
        s.aktiv = 1;
        return i;
    }
    Msg_Debug("Anim_Starten: kein freier Slot");
    return -1;
}

void Anim_Zeichnen(Anim_Slot* slots, int n)
{
    if (!slots) return;
    for (int i = 0; i < n; ++i) {
        Anim_Slot& s = slots[i];
        if (!s.aktiv) continue;
        if (Rastport* bild = Menue_Get_Slave_Rastport(s.erstes_bild + s.frame, nullptr))
            Blit_Draw(bild, 0, 0, bild->width, bild->height, Screen_Rastport, s.x, s.y, Blit_Preset[1]);
        const uint32_t jetzt = Os_Millis();
        // The unsigned difference survives the wrap of the clock: from 0xFFFFFFF0 to 0x10 it is 32
        // ms. However late the call, a slot moves one frame at most.
        const int64_t vergangen = static_cast<uint32_t>(jetzt - static_cast<uint32_t>(s.letzter_schritt));
        if (vergangen < s.frame_zeit) continue;
        s.letzter_schritt = static_cast<int32_t>(jetzt);
        // With frames = 5 the frame runs 0, 1, 2, 3; then it jumps to schleifen_frame or the slot
        // is cleared.
        if (s.frame < s.frames - 2)
            ++s.frame;
        else if (s.schleife == 1)
            s.frame = s.schleifen_frame;
        else
            leeren(s);
    }
}

// The -1 of a failed start gives 0 here; i must stay below the array's length.
int Anim_Ist_Aktiv(const Anim_Slot* slots, int i) { return slots && i >= 0 && slots[i].aktiv == 1; }

int Anim_Get_Frame(const Anim_Slot* slots, int i) { return slots && i >= 0 ? slots[i].frame : 0; }
