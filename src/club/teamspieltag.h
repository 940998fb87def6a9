// The clubs' routine after their matches and the computer clubs' transfers.
#pragma once

// The computer clubs' transfers and the competitions' strength averages.
void Team_Simuliere_Agieren();
