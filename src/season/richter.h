// The judge of pending offers: questions put to a human manager through the news carry a
// kind, the clubs concerned and a deadline in their data block; the judge lets the
// unanswered ones expire on their deadline day and carries out the answered ones.
#pragma once
#include "season/season.h"

// The club whose manager answers a question of this block: the sender of a true reply.
// -1 for kinds the judge does not carry out.
int Richter_Gefragtes_Team(const Richter_Anfrage& anfrage);

// One run: expired questions go, replies are carried out. Never on a network client.
void Richter_Pruefe_Anfragen();

// The judge's list of offers that a network block could fetch or extend. No offer of a
// known kind is ever put in it, so the list a client gets is empty.
int Richter_Internet_Server_Send_Liste(void** ausgabe);
int Richter_Internet_Server_Neues_Element(const void* daten, int laenge, int art);
