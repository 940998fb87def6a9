// A club's next fixtures, day by day from today to the end of the season: the
// competitions of each day in which the club takes part, the matchday reached that day,
// and its match there, looked up in the match store.
#include "season/statistik.h"

#include "season/kalender.h"
#include "season/spiele.h"
#include "season/wettbewerb.h"

#include <algorithm>

int Statistik_Spielplan_Von_Team(int team, int kapazitaet, Statistik_Spielplan_Eintrag* eintraege)
{
    int ergebnis_anzahl = 0;
    kapazitaet = std::min(kapazitaet, STATISTIK_SPIELPLAN_MAX);
    if (team <= 0 || kapazitaet <= 0 || !Kalender_Ist_Init() || !Wettbewerb_Ist_Init()) return 0;
    const int ende = Kalender_Get_Saisonstart() + KALENDER_SAISONTAGE;
    for (int tag = std::max(Kalender_Get_Tag(), 0); tag < ende && ergebnis_anzahl < kapazitaet; ++tag) {
        int ids[WETTBEWERB_ANZAHL];
        const int n = Kalender_Wettbewerbe_Am_Tag(tag, 1, ids);
        bool tag_zu_ende = false;
        for (int k = 0; k < n && !tag_zu_ende && ergebnis_anzahl < kapazitaet; ++k) {
            const int id = ids[k];
            if (!Wettbewerb_Team_In_Paarungen(id, team, 1, nullptr)) continue;
            int leg = 0;
            const int spieltag = Kalender_Spieltag_Von_Tag(tag, id, &leg);
            const int spiele = Wettbewerb_Anzahl_Spiele_Spieltag(id, spieltag);
            const bool heimrecht = Wettbewerb_Hat_Heimrecht(id) != 0;
            for (int i = 0; i < spiele && ergebnis_anzahl < kapazitaet; ++i) {
                const int h = Spiele_Lock(id, spieltag, leg, i);
                if (h <= 0) continue;
                const Spiele_Datensatz* s = Spiele_Get_Spiel(h, 1);
                int gegner = -2, seite = 0;
                if (s->heim < 0) {
                    // The pairing is not drawn yet: the club plays, nobody knows whom.
                    gegner = -1;
                    tag_zu_ende = true;
                } else if (s->heimtore >= 0) {
                    // played already
                } else if (s->heim == team) {
                    gegner = s->gast;
                    seite = heimrecht ? 0 : 2;
                } else if (s->gast == team) {
                    gegner = s->heim;
                    seite = heimrecht ? 1 : 2;
                }
                Spiele_Unlock(h);
                if (gegner != -2) {
                    if (eintraege) eintraege[ergebnis_anzahl] = {tag, gegner, id, spieltag, leg, seite};
                    ++ergebnis_anzahl;
                }
                if (tag_zu_ende) break;
            }
        }
    }
    return ergebnis_anzahl;
}
