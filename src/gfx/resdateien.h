// The table of resource files the game opens at start-up.
#pragma once

constexpr int RESDATEIEN_ANZAHL = 22;

// The RESF handles of the 22 resource files (-1 while not open).
struct Resdateien_Tabelle_Struct {
    int handle[RESDATEIEN_ANZAHL];
    int geoeffnet;
};
extern Resdateien_Tabelle_Struct Resdateien_Tabelle;

int Resdateien_Oeffnen();
void Resdateien_Schliessen();
