// One entry of the match day's table of today's matches: the season's fixtures fill it
// with the matches of a matchday, the match day runs them. The table is saved raw with
// the game, so the layout is a file format.
#pragma once
#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
struct Spieltag_Slot {
    int16_t spiel;       // handle of the match store; -1 free (and the end of the used part), 0 a failed lock
    uint8_t bereit[2];   // readiness of home and away: 0 none, 1 announced, 2 ready
    int32_t start_ms;    // clock at the match's start (kept, not read)
    int32_t start_ms_2;
    uint8_t minute;      // minute shown
    uint8_t zustand;     // 0 waiting, 1 kicked off, 2 running, 4 break, 8 ended, 16 processed, 32 shoot-out
    uint8_t periode;     // 0 first half, 1 second, 2 and 3 extra time
    uint8_t schritt_ende;
    uint8_t startgruppe; // matches started together share a number >= 1
    uint8_t frei_17[3];
    float minuten_rest;
};
#pragma pack(pop)
static_assert(sizeof(Spieltag_Slot) == 24);
static_assert(offsetof(Spieltag_Slot, bereit) == 2);
static_assert(offsetof(Spieltag_Slot, start_ms) == 4);
static_assert(offsetof(Spieltag_Slot, start_ms_2) == 8);
static_assert(offsetof(Spieltag_Slot, minute) == 12);
static_assert(offsetof(Spieltag_Slot, zustand) == 13);
static_assert(offsetof(Spieltag_Slot, periode) == 14);
static_assert(offsetof(Spieltag_Slot, schritt_ende) == 15);
static_assert(offsetof(Spieltag_Slot, startgruppe) == 16);
static_assert(offsetof(Spieltag_Slot, minuten_rest) == 20);
