// The network client's side of the match store. Until the match-store requests are
// served, a client's copy stays as it is: a lock finds no match there and nothing is
// fetched.
#include "season/spieleintern.h"

void Spiele_Internet_Client_Init() {}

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
