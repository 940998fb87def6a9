// The judge of pending offers: what an answered offer carries to the module that
// carries it out. The record is the data block of the offer's news item.
#pragma once
#include <cstddef>
#include <cstdint>

constexpr int RICHTER_VERTRAGSVERLAENGERUNG = 12;
constexpr int RICHTER_MANAGER_ANGEBOT = 13;

#pragma pack(push, 1)
struct Richter_Anfrage {
    int32_t typ;         // 12 contract extension, 13 a club's offer to a human manager
    int32_t anbieter;    // the offering club
    int32_t team;        // the club the offer goes to
    int32_t letzter_tag; // the offer expires unanswered after this day
    int32_t spieler;
    int32_t betrag;
    int32_t antwort;     // 1 yes
};
#pragma pack(pop)
static_assert(sizeof(Richter_Anfrage) == 28);
static_assert(offsetof(Richter_Anfrage, spieler) == 16);

// One run of the judge: expired questions are dropped, answered ones carried out.
void Richter_Pruefe_Anfragen();
