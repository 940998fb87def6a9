// Help texts: the tooltip box the input dispatch shows while the pointer rests on an
// icon, a translucent dark box near the pointer inside the 800 x 600 screen with the
// icon's help text in white over a dark text shadow.
#pragma once
#include <cstdint>

constexpr uint16_t HILFE_FARBE_BOX = 33677;     // 0x838D
constexpr uint16_t HILFE_FARBE_SCHATTEN = 4226; // 0x1082
constexpr uint16_t HILFE_FARBE_TEXT = 0xFFFF;
constexpr int HILFE_DECKKRAFT = 85;
constexpr int HILFE_FONT = 9;

// Number of "^l" codes in the text; 0 for a missing or empty text.
int Hilfe_Text_Zeilen(const char* text);
// The box near (x, y), or near the pointer when either is -1. The first call after
// Hilfe_Text_Loeschen only prepares the box; every further call draws it on the menu
// target.
void Hilfe_Text_Ausgabe(const char* text, int x, int y);
void Hilfe_Text_Loeschen();
