// The news as the managers see them: once per frame the active club's next news, a
// message in its dialog or a question with its yes and no buttons. The store, the
// answers and the turn notices are the season's (season/news.h).
#pragma once
#include "season/news.h"

// Shows the club's next news; true when the frame was spent on news.
int News_Zeige_Neue(int team);
// The buttons of a question: werte = {club, news id}.
void News_Antwort_Ja(int* werte, int* werte2);
void News_Antwort_Nein(int* werte, int* werte2);
