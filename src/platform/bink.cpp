/*
 * Plays videos through a fixed table of slots on top of the Os_Movie layer. Bnk_InitV takes the
 * first free slot, opens a file, a container entry or a memory block and hands the slot back
 * paused. Bnk_PlayV lets it run, and Bnk_DrawV, which Bink_DrawAll calls for the slots in use,
 * advances the movie and copies its picture into the frame buffer. Bink_ReleaseVideo closes the
 * movie, gives back what the slot holds and marks it free. Bink_InitBink belongs before the first
 * open, because the copy format and the depth of own surfaces come from the shared zustand.
 */
#include "platform/bink.h"

#include "gfx/gfx.h"
#include "os/os_movie.h"
#include "platform/msg.h"
#include "platform/w32_memory.h"
#include "platform/w32_registry.h"

#include <unistd.h>

#include <cstdio>
#include <cstring>

namespace {

Bink_Slot slots[BINK_SLOTS];
// Zero-initialised slots have id 0 and would count as taken, so the table must get its free marks
// before it is searched.
bool slots_bereit = false;

struct Bink_Zustand {
    int werte[3] = {};
    void* sound = nullptr;
    uint32_t kopiermodus = 0x80000000u | OS_MOVIE_COPY_565;
    int tiefe = 16;
} zustand;

// The fill makes id -1, the free mark. It also overwrites the pointers, so whatever the slot owns
// must be given back first.
void slot_freigeben(Bink_Slot* s) { std::memset(static_cast<void*>(s), 0xFF, sizeof *s); }

void slots_vorbereiten()
{
    if (slots_bereit) return;
    for (Bink_Slot& s : slots) slot_freigeben(&s);
    slots_bereit = true;
}

bool im_table(const Bink_Slot* s) { return s >= slots && s < slots + BINK_SLOTS; }
// Guards the functions that get a slot pointer from a caller: null, a pointer outside the table
// and a released slot fail. The id is read last, once the pointer is known to lie in the table. A
// pointer kept past the release passes again as soon as the slot is reused.
bool offen(const Bink_Slot* s) { return s && im_table(s) && s->id != -1; }

// What the slot took on opening goes back: the container's handle or the memory block.
void quelle_freigeben(Bink_Slot* s)
{
    if (s->flags == BINK_CONTAINER) {
        Res_Free_Entry(&s->eintrag);
    } else if (s->flags == BINK_SPEICHER && s->quelle) {
        W32_Memory_H_Free(const_cast<void*>(s->quelle));
    }
    s->quelle = nullptr;
}

Os_Movie* oeffnen(Bink_Slot* s, const char* container)
{
    if (s->flags == BINK_CONTAINER) {
        // The pointer carries the entry number itself, as Bink_Eintrag packs it, and must not be
        // dereferenced.
        int nummer = static_cast<int>(reinterpret_cast<intptr_t>(s->quelle));
        s->eintrag = Bink_OpenResource(container, nummer);
        if (s->eintrag.quelle != RES_QUELLE_DATEI || !s->eintrag.datei) return nullptr;
        int fd = Res_Handle(s->eintrag.datei);
        off_t start = lseek(fd, 0, SEEK_CUR); // the container left its handle at the entry
        if (start < 0) return nullptr;
        return Os_Movie_Open_Range(fd, static_cast<uint64_t>(start), s->eintrag.groesse);
    }
    if (s->flags == BINK_SPEICHER) {
        W32_Memory_Block kopf{};
        if (!s->quelle || !W32_Memory_H_Info(s->quelle, &kopf)) return nullptr;
        return Os_Movie_Open_Memory(s->quelle, kopf.user_size);
    }
    if (!s->quelle) return nullptr;
    // File names pass byte for byte, as everywhere in the file layer.
    return Os_Movie_Open_File(static_cast<const char*>(s->quelle));
}

} // namespace

int Bink_InitBink(int wert1, int wert2, int wert3, void* sound, int tiefe)
{
    // Videos still open from an earlier display are released, not just forgotten.
    if (slots_bereit) {
        for (Bink_Slot& s : slots)
            if (s.id != -1) Bink_ReleaseVideo(&s);
    }
    // On the first call this gives the zeroed table its free marks.
    for (Bink_Slot& s : slots) slot_freigeben(&s);
    slots_bereit = true;
    zustand = Bink_Zustand{};
    zustand.werte[0] = wert1;
    zustand.werte[1] = wert2;
    zustand.werte[2] = wert3;
    zustand.sound = sound; // videos play without sound
    uint32_t art = 0;
    switch (tiefe) {
    case 15: art = OS_MOVIE_COPY_555; break;
    case 16: art = OS_MOVIE_COPY_565; break;
    case 24: art = OS_MOVIE_COPY_BGR24; break;
    case 32: art = OS_MOVIE_COPY_BGRA32; break;
    // An unknown depth fails with the videos already released and the default mode, 565 at depth
    // 16, in force.
    default:
        Msg_Debug("Bink_InitBink(...) fail");
        return 0;
    }
    zustand.kopiermodus = 0x80000000u | art;
    zustand.tiefe = tiefe;
    Msg_Debug("Bink_InitBink(...) Bink is ready");
    return 1;
}

Res_Eintrag Bink_OpenResource(const char* container, int eintrag)
{
    char name[256];
    name[0] = 0;
    W32_Win_Registry_Read("res_27", name, sizeof name);
    // A name in the registry wins over the container argument, which counts only while res_27 is
    // empty. That case also stores a default name for later calls to find.
    if (!name[0]) {
        W32_Win_Registry_Write("res_27", "animationen.res");
        std::snprintf(name, sizeof name, "%s", container ? container : "");
    }
    Res_Datei* datei = Res_Open(name);
    if (!datei) {
        Msg_Debug("Bink_OpenResource(...) hResFile == NULL");
        return Res_Eintrag{};
    }
    Res_Eintrag e = Res_Open_Entry(datei, eintrag, 1);
    if (e.quelle != RES_QUELLE_DATEI) {
        Msg_Debug("Bink_OpenResource(...) hResource.lpAdresse == NULL");
        Res_Close(datei);
        return Res_Eintrag{};
    }
    // The container stays open on success, because the movie reads through its handle;
    // quelle_freigeben gives it back.
    return e;
}

// Returns null when no slot is free or the source cannot be opened. In the second case
// quelle_freigeben has already run, so a memory block must not be freed again by the caller; with
// a full table the source is left alone.
Bink_Slot* Bnk_InitV(const void* quelle, const char* container, int schleifen, int schleifen_start_minus_1, int x,
                     int y, int flags, const char* info, int eigene_flaeche)
{
    slots_vorbereiten();
    Bink_Slot* s = nullptr;
    for (Bink_Slot& k : slots)
        if (k.id == -1) {
            s = &k;
            break;
        }
    if (!s) return nullptr;

    std::memset(static_cast<void*>(s), 0, sizeof *s);
    s->id = static_cast<int>(s - slots);
    std::snprintf(s->info, sizeof s->info, "%s", info ? info : "");
    s->quelle = quelle;
    s->flags = flags;
    s->schleifen = schleifen;
    // The pass under way is counted, so the value is compared directly with schleifen.
    s->schleifen_gespielt = 1;
    s->schleifen_start = schleifen_start_minus_1 + 1;
    s->x = x;
    s->y = y;
    s->eigene_flaeche = eigene_flaeche ? 1 : 0;
    s->gestartet = 0;
    s->halt_am_ende = 1;
    s->pausiert = 1;

    s->handle = oeffnen(s, container);
    if (!s->handle) {
        Msg_Debug("Bnk_InitV(...) BnkOpen VID:%d", s->id);
        quelle_freigeben(s);
        slot_freigeben(s);
        return nullptr;
    }
    s->breite = Os_Movie_Width(s->handle);
    s->hoehe = Os_Movie_Height(s->handle);
    if (s->eigene_flaeche) s->flaeche = Rastport_Erzeugen(s->breite, s->hoehe, zustand.tiefe, 0, 0);
    Os_Movie_Pause(s->handle, true);
    Msg_Debug("Bnk_InitV(...) VID:%d INFO:%s", s->id, s->info);
    return s;
}

int Bnk_PlayV(Bink_Slot* slot, int pause)
{
    if (!slot) return 0;
    if (!offen(slot)) return 1;
    if (!pause) {
        Os_Movie_Pause(slot->handle, false);
        slot->pausiert = 0;
    } else {
        // Only the slot is marked; Bnk_DrawV then neither advances nor copies the video.
        slot->pausiert = 1; // the video's clock keeps running
    }
    slot->gestartet = 1;
    return 1;
}

void Bnk_StopV(Bink_Slot* slot)
{
    if (!offen(slot)) return;
    Msg_Debug("Bnk_StopV(...) VID:%d INFO:%s", slot->id, slot->info);
    // Rewinds to the first frame, whatever frame the loops start at.
    Os_Movie_Goto(slot->handle, 1);
    Os_Movie_Pause(slot->handle, true);
    slot->gestartet = 0;
    slot->pausiert = 1;
}

int Bnk_GotoV(Bink_Slot* slot, int frame)
{
    if (!offen(slot)) return -1;
    return Os_Movie_Goto(slot->handle, frame);
}

int Bnk_GetFrameV(Bink_Slot* slot) { return offen(slot) ? Os_Movie_Current(slot->handle) : -1; }

// Tells whether the video was started and not stopped since; one paused through Bnk_PlayV still
// gives 1.
int Bnk_IsPlayingV(Bink_Slot* slot) { return offen(slot) ? slot->gestartet : 0; }

int Bink_ReleaseVideo(Bink_Slot* slot)
{
    if (!slot) {
        Msg_Debug("Bink_ReleaseVideo(...) == NULL");
        return 0;
    }
    if (!offen(slot)) return 1;
    Msg_Debug("Bnk_RelV(...) VID:%d INFO:%s", slot->id, slot->info);
    // The movie is closed before its source goes back, so it never outlives the handle or block it
    // was opened on.
    Os_Movie_Close(slot->handle);
    quelle_freigeben(slot);
    if (slot->flaeche) Rastport_Befreien(slot->flaeche);
    slot_freigeben(slot);
    return 1;
}

void Bink_ReleaseAll()
{
    slots_vorbereiten();
    for (Bink_Slot& s : slots)
        if (s.id != -1) Bink_ReleaseVideo(&s);
}

void Bink_ReleaseBink()
{
    Bink_ReleaseAll();
    zustand = Bink_Zustand{};
    Msg_Debug("Bink_ReleaseBink(...) Bink is released");
}

// With pause 0 this also starts videos that were opened but not yet played, since Bnk_PlayV sets
// gestartet.
void Bink_PauseAll(int pause)
{
    slots_vorbereiten();
    for (Bink_Slot& s : slots)
        if (s.id != -1) Bnk_PlayV(&s, pause);
}

void Bnk_DrawV(Bink_Slot* slot, void* buffer, int bytes_per_row, int height)
{
    if (!offen(slot) || !buffer) return;
    // While the next frame is not due the movie stays where it is, and the current picture is
    // copied again below.
    if (!slot->pausiert && !Os_Movie_Wait(slot->handle)) {
        Os_Movie_Do_Frame(slot->handle);
        if (Os_Movie_Current(slot->handle) == Os_Movie_Frames(slot->handle)) {
            // With schleifen 2 the first pass ends with the count at 1, which becomes 2 and jumps
            // to schleifen_start; the second pass ends with 2 == 2 and pauses. With schleifen 0
            // the first test cannot match a count that began at 1, so the video starts over.
            if (slot->schleifen_gespielt == slot->schleifen && slot->halt_am_ende) {
                slot->pausiert = 1; // ends on its last frame
            } else if (slot->schleifen_gespielt < slot->schleifen || slot->schleifen == 0) {
                ++slot->schleifen_gespielt;
                Os_Movie_Goto(slot->handle, slot->schleifen_start);
            }
        } else {
            Os_Movie_Next_Frame(slot->handle);
        }
    }
    if (!slot->pausiert) {
        // The copy is repeated until it reports 0; the top bit of the mode is masked off because
        // it is not part of the format.
        while (Os_Movie_Copy(slot->handle, buffer, bytes_per_row, height, slot->x, slot->y,
                             zustand.kopiermodus & 0x7FFFFFFFu) != 0) {
        }
    }
}

void Bink_DrawAll(uint16_t* frame_buffer, int bytes_per_row, int height)
{
    if (!frame_buffer || !slots_bereit) return;
    for (Bink_Slot& s : slots)
        if (s.id != -1) Bnk_DrawV(&s, frame_buffer, bytes_per_row, height);
}
