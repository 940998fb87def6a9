// What only the tests reach of kalender: the game itself never calls these.
#pragma once
#include "season/kalender.h"

// Tests set today and the season counter in the running block.
void Kalender_Set_Tag(int tag);
void Kalender_Set_Saison(int saison);

// The game itself does not call these; only the tests do.
// The day number of a date; 0 for dates before 3 July of the start year, -1 for a date
// that does not exist.
int Kalender_Datum_Zu_Tag(int tag, int monat, int jahr);
void Kalender_Wochentag_Verschieben(Datum* datum, int tage);

// Fills the calendar list for the season day and tells whether the slot's competition
// is in it.
int Kalender_Ist_Wettbewerb_Am_Tag(int saisontag, int slot);
