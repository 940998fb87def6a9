// Crests of the clubs.
#pragma once

void Wappen_Cache_Statistik();
