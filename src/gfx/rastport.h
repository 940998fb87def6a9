// Rastports: the drawing targets of the game, the display's among them.
#pragma once

struct Rastport;

// The display's rastport over the frame buffer; NULL until it is created.
extern Rastport* Screen_Rastport;

int Rastport_Screen_Init();
int Rastport_Schattentabelle_Init(int depth);
void Rastport_Schattentabelle_Befreien();
