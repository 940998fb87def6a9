#include "club/stadion.h"

// Stadiums are not built yet: no team has one.
int Stadion_Get_Platzarten(int, int* sitze, int* stehplaetze)
{
    if (sitze) *sitze = 0;
    if (stehplaetze) *stehplaetze = 0;
    return 0;
}

void Stadion_Setze_Sitzplaetze(int, int) {}
char* Stadion_Get_Name(int) { return nullptr; }
