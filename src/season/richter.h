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

// The judge's list of offers that a network block can fetch or extend: registered on
// first use, it lasts the program's run (it is not saved), and the judge's run does
// not read it.
struct Liste_Element;
Liste_Element* Richter_Internet_Liste();
// The list for a client: only elements of a known kind are sent, and no kind is known,
// so the answer is the empty list (its end mark, 4 bytes); 0 without an output.
int Richter_Internet_Server_Send_Liste(void** ausgabe);
// A copy of the data (the kind as its key) right after the list's head; 1, or 0 when
// it could not be made, the data is empty or longer than a question's block
// (RICHTER_ELEMENT_MAX bytes), or the list already holds RICHTER_LISTE_MAX elements.
constexpr int RICHTER_LISTE_MAX = 64;
constexpr int RICHTER_ELEMENT_MAX = static_cast<int>(sizeof(Richter_Anfrage));
int Richter_Internet_Server_Neues_Element(const void* daten, int laenge, int art);
