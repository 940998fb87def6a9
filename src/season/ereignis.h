// Random events: riots, injuries, offers and the like, from the event configuration.
#pragma once

void Ereignis_Init();
void Ereignis_Free();
// The day's random events, at the end of every new day.
void Ereignis_Jeden_Tag();
