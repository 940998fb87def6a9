// What only the tests reach of verbindung: the game itself never calls these.
#pragma once
#include "transport/verbindung.h"

// The reason of the last refusal the server sent this client (VERBINDUNG_ABSAGE_*), 0 none.
uint32_t Verbindung_Absage_Grund();
