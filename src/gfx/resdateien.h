// The table of resource files the game opens at start-up.
#pragma once

int Resdateien_Oeffnen();
void Resdateien_Schliessen();
