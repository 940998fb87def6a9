#include "season/ereignis.h"

// No event configuration is authored yet: nothing is read and nothing happens.
void Ereignis_Init() {}
void Ereignis_Free() {}
void Ereignis_Jeden_Tag() {}
