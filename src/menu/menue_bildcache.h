// The picture cache: every picture a screen shows is named by its picture number,
// 4000 x (resource-file table entry + 1) + entry of that RESF file, loaded on first
// use and kept until the framework is reset.
#pragma once
#include "menu/menu.h"
#include <cstdint>

struct Rastport;
struct Screen_Icon;

constexpr int SLAVE_RASTPORT_ANZAHL = 1000;
constexpr int BILDNUMMER_BASIS = 4000;

// One cache entry; free when its number is -1 and it has no name.
struct Slave_Rastport {
    int32_t nummer = -1;
    uint32_t reserve = 0;
    Rastport* bild = nullptr;
    const char* name = nullptr;  // referenced, not copied: the icon's name outlives it
};
extern Slave_Rastport Menue_Slave_Rastports[SLAVE_RASTPORT_ANZAHL];

// The base-nation variant of a picture number.
int Menue_Bildnummer_Anpassen(int nummer);
// Frees every cached picture together with its entry, so that the next request
// loads the picture afresh instead of getting a freed one.
void Menue_Slave_Rastports_Bilder_Befreien();
// Every entry free: number -1, no name, no picture.
void Menue_Slave_Rastports_Init();
