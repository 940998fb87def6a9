// PENDING: stand-in declarations until the help box lands.
#pragma once
void Hilfe_Text_Ausgabe(const char* text, int x, int y);
void Hilfe_Text_Loeschen();
