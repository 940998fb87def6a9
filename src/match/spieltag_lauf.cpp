#include "match/spieltag_lauf.h"

#include "club/aufstellung.h"
#include "club/global.h"
#include "club/spieler.h"
#include "club/spielerconfig.h"
#include "club/stadion.h"
#include "club/team.h"
#include "club/teamaufbau.h"
#include "club/teamconfig.h"
#include "club/teamdaten.h"
#include "match/spielfeld.h"
#include "match/spielfeld_frame.h"
#include "match/spieltag.h"
#include "match/spieltag_intern.h"
#include "season/spiele.h"

using namespace spieltag;

namespace {

constexpr float ERGEBNIS_FRAME = 2.0f;
constexpr float ERGEBNIS_HALT = 1000.0f;

// The next period after a break, as the match day starts it: the clock at the period's
// start minute, then the kick-off. False when the competition has no further period.
bool naechste_periode(Spielfeld_Daten* d, int spiel)
{
    const Spiele_Datensatz* m = Spiele_Get_Spiel(spiel, 1);
    if (!m) return false;
    const int periode = d->halbzeit - 1;
    if (anzahl_perioden(m->wettbewerb) <= periode + 1) return false;
    const int p = periode_ende(m->wettbewerb, d->minute, periode);
    if (p >= 0) {
        Spiele_Set_Minute(spiel, p);
        d->minute = static_cast<int16_t>(p);
        d->sekunde = 0;
    }
    Spielfeld_Halbzeit_Start(spiel);
    return true;
}

} // namespace

Spielfeld_Daten* Spieltag_Lauf_Anpfiff(int spiel, int angezeigt, int zuschauer, int stadion_team)
{
    if (!Spielfeld_Erzeugen(spiel, angezeigt ? 1 : 0, 0, zuschauer, stadion_team, 1)) return nullptr;
    return Spielfeld_Suchen(spiel);
}

int Spieltag_Lauf_Weiter(int spiel, int bis_minute, int frame_grenze, Spieltag_Lauf_Beobachter beobachter,
                         void* daten, int* fertig)
{
    if (fertig) *fertig = 0;
    Spielfeld_Daten* d = Spielfeld_Suchen(spiel);
    if (!d || !d->voll) {
        if (fertig) *fertig = 1;
        return 0;
    }
    // An unshown match computes a frame on every call; the clock only names the tick. It
    // follows the record's frame count, so a match loaded from a save goes on with the
    // same clock.
    int frames = 0;
    while (frames < frame_grenze) {
        if (bis_minute >= 0 && d->minute >= bis_minute) break;
        if (d->angehalten) {
            if (fertig) *fertig = 1;
            break;
        }
        const uint32_t jetzt = 1000u + static_cast<uint32_t>(d->frame_zaehler + 1) * SPIELFELD_FRAME_MS;
        uint8_t ende = 0;
        const int vorher = d->minute;
        const float r = Spielfeld_Frame(d, 0, &ende, jetzt);
        if (r == ERGEBNIS_FRAME) {
            ++frames;
            if (beobachter) beobachter(d, daten);
        }
        if (d->minute != vorher) Spiele_Set_Minute(spiel, d->minute);
        if (r == ERGEBNIS_HALT && d->halbzeit_ende == 2) {
            if (!naechste_periode(d, spiel)) {
                Spielfeld_Spiel_Stoppen(spiel);
                if (fertig) *fertig = 1;
                break;
            }
        }
    }
    return frames;
}

int Spieltag_Lauf_Welt_Lesen()
{
    Global_Tabellen_Leeren();
    Stadion_Init();
    Global_Config_Lesen();
    bool anzahl_ok = false;
    if (!Team(0) || !Spieler(0, -1, false, &anzahl_ok)) return 0;
    Team_Nach_Spieler(0);
    for (int t = 0; t < Team_Globale.anzahl_vereinsteams; ++t)
        if (t != Team_Globale.transfermarkt_team) Team_Init_Computerteam(t);
    Team_Alle_Aufstellungen_Bauen();
    Spiele_Init();
    Spielfeld_Init();
    return 1;
}
