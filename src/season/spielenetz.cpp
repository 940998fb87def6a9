// The network client's side of the match store. Until the match-store requests are
// served, a client's copy stays as it is: a lock finds no match there and nothing is
// fetched.
#include "season/spieleintern.h"

#include <cstring>

void Spiele_Internet_Client_Init() {}

// Until the match store is served its answers are empty: no records, no events, counts 0.
int Spiele_Internet_Server_Lock_Add(void** ausgabe, int*, int, int, int, int)
{
    if (ausgabe) *ausgabe = nullptr;
    return 0;
}
void Spiele_Internet_Server_Vor_Menue(int*, int*) {}
void Spiele_Internet_Server_Init(int*, int*) {}
void Spiele_Internet_Server_Send_Spielereignisse(void*, int, int) {}
int Spiele_Internet_Server_Tabelle_Berechnen(void** ausgabe, const int32_t*, int*)
{
    if (ausgabe) *ausgabe = nullptr;
    return 0;
}
int Spiele_Internet_Server_Send_Spielstaende(void** ausgabe, int, int, int, int, int*)
{
    if (ausgabe) *ausgabe = nullptr;
    return 0;
}
int Spiele_Internet_Server_Send_Serien(int, int, int32_t*[7], int) { return 0; }
// No match between the two: the list holds no entry (0xFF bytes).
int Spiele_Internet_Server_Send_Spiele_Gegen(int, int, int, int32_t*, int32_t*, int32_t*, void* liste, int listen_laenge,
                                             int)
{
    if (liste && listen_laenge > 0) std::memset(liste, 0xFF, static_cast<size_t>(listen_laenge));
    return 0;
}
int Spiele_Internet_Server_Send_Teamstatistik(const int32_t*, void*) { return 0; }
int Spiele_Internet_Server_Send_Tabellenplaetze(const int32_t*, void*) { return 0; }
int Spiele_Internet_Server_Suche_Wettbewerb_Ereignis(void** ausgabe, int*, int)
{
    if (ausgabe) *ausgabe = nullptr;
    return 0;
}

int Spiele_Internet_Client_Lock(int wettbewerb, int runde, int durchgang, int index)
{
    Msg_Debug("Cl: Spiele Lock %d/%d/%d/%d: keine Anfragen an den Server", wettbewerb, runde, durchgang, index);
    return 0;
}

void Spiele_Internet_Client_Suche_Wettbewerb_Ereignis(int32_t) {}

void Spiele_Internet_Client_Get_Spielereignisse(Spiel_Ereignis*, int) {}

int Spiele_Internet_Client_Tabelle_Berechnen(int wettbewerb, int, int, int, int, Wettbewerb_Tabelle*, int, int, int, int,
                                             int, int, int)
{
    Msg_Debug("Cl: Spiele Tabelle_Berechnen %d: keine Anfragen an den Server", wettbewerb);
    return -1;
}
