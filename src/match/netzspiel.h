// Lock-step of a shown match in network play.
#pragma once

void Netzspiel_Server_Signal_Beantworten(int peer, void* block, int length);
void Netzspiel_Client_Signal_Empfangen(void* block, int length);
