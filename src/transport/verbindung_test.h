// What only the tests reach of verbindung: the game itself never calls these.
#pragma once
#include "transport/verbindung.h"

// The reason of the last refusal the server sent this client (VERBINDUNG_ABSAGE_*), 0 none.
uint32_t Verbindung_Absage_Grund();

// The waiting time of the client (milliseconds, at least 1).
void Verbindung_Warten_Setzen(uint32_t ms);
// The server's limits for a silent peer and an unfinished frame (milliseconds, at least 1).
void Verbindung_Stille_Setzen(uint32_t stille_ms, uint32_t rahmen_ms);
// The server's limit for a peer that binds no club (milliseconds, at least 1).
void Verbindung_Anmeldung_Setzen(uint32_t ms);

// The game itself does not call these; only the tests do.
void Verbindung_DeInit();
