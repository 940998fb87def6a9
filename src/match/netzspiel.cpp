#include "match/netzspiel.h"

void Netzspiel_Server_Signal_Beantworten(int, void*, int) {}
void Netzspiel_Client_Signal_Empfangen(void*, int) {}
