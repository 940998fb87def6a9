// The stadium screen: ticket price, comfort and capacity of the active club's stadium,
// building comfort, places and the next model, and the message panel after a build.
#pragma once
#include "screens/screens.h"

struct Screen_Icon;
struct Stadion_Daten;

constexpr int STADION_SCREEN_TAFEL = 1720;
constexpr int STADION_SCREEN_PREIS = 1724;
constexpr int STADION_SCREEN_KOMFORT = 1725;
constexpr int STADION_SCREEN_KAPAZITAET = 1726;
constexpr int STADION_SCREEN_BAU_MODELL = 1721;
constexpr int STADION_SCREEN_BAU_KOMFORT = 1722;
constexpr int STADION_SCREEN_BAU_KAPAZITAET = 1723;
constexpr int STADION_SCREEN_INFO = 1729;

void Stadion_Screen_Init();
// The costs of reaching the targets from the stadium: comfort points at the model's
// comfort price (0 when not above), places at its place price per 1000, 50 a place
// taken out.
void Stadion_Screen_Kosten(const Stadion_Daten* stadion, int ziel_komfort, int ziel_kapazitaet, int* komfort_kosten,
                           int* kapazitaet_kosten);
void Stadion_Screen_Wert_Klick(Screen_Icon* icon, int event);
void Stadion_Screen_Bauen(Screen_Icon* icon, int event);
void Stadion_Screen_Zeichnen(Screen_Icon* icon, int x, int y, int flag);
void Stadion_Screen_Modell_Bild(Screen_Icon* icon, int x, int y, int flag);
// Opens the message panel with picture entry 1 or 3 of the stadium's resource file.
void Stadion_Screen_Info_Zeigen(int bild_eintrag, const char* text);
void Stadion_Screen_Info_Zeichnen(Screen_Icon* icon, int x, int y, int flag);
void Stadion_Screen_Info_Klick(Screen_Icon* icon, int event);
// Opens the screen (main icon 1720) unless it is on the screen already.
void Stadion_Screen_Oeffnen();
