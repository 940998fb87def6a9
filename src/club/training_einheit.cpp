/*
 * Books a training session on the player's record through Spieler_Wert, in the order start,
 * possible setback, end. The caller keeps the running points and passes them in; between the calls
 * only the player's own values carry the state. A setback takes its amounts from the functions
 * handed in, so the same draws on the same record give the same loss. The end also raises the
 * session count that decides whether another session is free.
 */
#include "club/training_einheit.h"

#include "club/attribut.h"
#include "club/global.h"
#include "club/teamspieler.h"
#include "platform/msg.h"

#include <algorithm>

bool Training_Einheit_Frei(int spieler)
{
    return Spieler_Wert(SP_ATTRIBUT_TRAININGS, spieler, 0, READ) < Global_Parameter.trainings_einheiten_pro_runde;
}

int Training_Startwert(int stand, int attribut)
{
    if (attribut < 0 || attribut >= GLOBAL_MAX_ATTRIBUTE) return 0;
    return stand < 2 || stand >= Attribut_Definition[attribut].noetige_punkte ? 0 : stand;
}

void Training_Einheit_Beginnen(int spieler, int attribut, int startwert) { Spieler_Wert(attribut, spieler, startwert, WRITE); }

int Training_Einheit_Rueckschlag(int team, int p, int ergebnis, const Training_Ziehen& z, int* abzug)
{
    const auto debug = [&z](const char* format, int wert) {
        if (z.melden) Msg_Debug(format, wert);
    };
    switch (ergebnis) {
    case ERGEBNIS_MORAL: {
        const int alt = Spieler_Wert(SP_MORAL, p, 0, READ);
        debug("Moral : %d", alt);
        // Tested before the draw, so a player without morale uses none up. Otherwise *abzug gets
        // the real loss: morale 2 and a draw of 3 end at 0 and report 2.
        if (alt <= 0) return ERGEBNIS_NICHTS;
        const int minus = z.abzug(1, TRAINING_MORAL_ABZUG_MAX);
        const int neu = std::max(0, alt - minus);
        Spieler_Wert(SP_MORAL, p, neu, WRITE);
        *abzug = alt - neu;
        debug("Neuer Moral : %d", neu);
        return ERGEBNIS_MORAL;
    }
    case ERGEBNIS_ERSCHOEPFUNG: {
        const int h = Spieler_Get_Halbe_Erschoepfung(p);
        debug("Erch : %d", h);
        if (2 * h >= TRAINING_ERSCHOEPFUNG_MAX) return ERGEBNIS_NICHTS;
        const int w = std::min(TRAINING_ERSCHOEPFUNG_MAX, z.abzug(2, 8) + 2 * h);
        debug("abzug %d", w);
        // Only a changed half counts. With h at 4 the cap gives 9, and 9 / 2 is 4 again, so
        // nothing is written although a draw was used.
        if (w / 2 == h) return ERGEBNIS_NICHTS;
        Spieler_Wert(SP_EINSATZSERIE, p, w, WRITE);
        *abzug = Spieler_Get_Halbe_Erschoepfung(p) - h;
        debug("Neuer Ersch : %d", w);
        return ERGEBNIS_ERSCHOEPFUNG;
    }
    case ERGEBNIS_VERLETZUNG:
        Spieler_Verletzen_Gezogen(team, p, 2, z.verletzung, z.melden);
        return ERGEBNIS_VERLETZUNG;
    case ERGEBNIS_HALBSTERNE: {
        const int f = z.abzug(0, 4) == 0 ? TRAINING_HALBSTERNE_ABZUG_MAX : 1;
        const int staerke = Spieler_Wert(SP_HALBSTERN_STAERKE, p, 0, READ);
        debug("Abzug : %d", f);
        debug("Staerke : %d", staerke);
        // A loss is taken whole or not at all: with one half star left and a draw of two, the
        // player keeps it.
        if (staerke < f) return ERGEBNIS_NICHTS;
        Spieler_Wert(SP_HALBSTERN_STAERKE, p, staerke - f, WRITE);
        *abzug = f;
        debug("Neuer Staerke : %d", staerke - f);
        return ERGEBNIS_HALBSTERNE;
    }
    case ERGEBNIS_PUNKTE_WEG: return ERGEBNIS_PUNKTE_WEG;
    default: return ERGEBNIS_NICHTS;
    }
}

void Training_Einheit_Abschliessen(int p, int a, int gesamt, int gebucht, bool melden)
{
    const int schwelle = a >= 0 && a < GLOBAL_MAX_ATTRIBUTE ? Attribut_Definition[a].noetige_punkte : 0;
    bool halbstern = false;
    // A player already at the maximum still has the star's progress set back to 0, but gains no
    // half star.
    if (a == ATTRIBUT_STERN && gesamt >= schwelle) {
        Spieler_Wert(a, p, 0, WRITE);
        const int h = Spieler_Wert(SP_HALBSTERN_STAERKE, p, 0, READ);
        if (h < SPIELER_HALBSTERNE_MAX) {
            Spieler_Wert(SP_HALBSTERN_STAERKE, p, h + 1, WRITE);
            halbstern = true;
        }
    } else if (gesamt >= schwelle) {
        Attribut_Spieler_Setze_Wert(p, a, melden ? 0 : 5);
        Spieler_Training2_Attribut_Aktivieren(p, a);
    } else {
        Spieler_Wert(a, p, gesamt, WRITE);
    }
    // What the manager paid at the start counts; a setback may change the star's price since.
    Spieler_Wert(SP_TRAININGSGELD, p, Spieler_Wert(SP_TRAININGSGELD, p, 0, READ) + gebucht, WRITE);
    // Read after the writes above. The star may stay at 0 when it has just given a half star or
    // the player is at the maximum; otherwise a 0 becomes 1, which Training_Startwert turns back
    // into 0 for the next session.
    const bool stern_ohne =
        a == ATTRIBUT_STERN && (halbstern || Spieler_Wert(SP_HALBSTERN_STAERKE, p, 0, READ) >= SPIELER_HALBSTERNE_MAX);
    if (Spieler_Wert(a, p, 0, READ) == 0 && !stern_ohne) Spieler_Wert(a, p, 1, WRITE);
    Spieler_Wert(SP_ATTRIBUT_TRAININGS, p, Spieler_Wert(SP_ATTRIBUT_TRAININGS, p, 0, READ) + 1, WRITE);
}

void Spieler_Training2_Attribut_Aktivieren(int spieler, int attribut)
{
    if (Spieler_Wert(SP_ART, spieler, 0, READ) == 0 || Attribute_Attribut_Aktief(spieler, attribut)) return;
    int aktiv[ATTRIBUT_MAX_AKTIV] = {-1, -1, -1};
    Attribute_Get_Attribute(spieler, aktiv, ATTRIBUT_MAX_AKTIV, 0);
    // Searched from the last place to the first: empty places, negative attributes and numbers not
    // below the new one are passed over. With {7, 3, -1} and a new 5, the 3 gives way.
    for (int platz = ATTRIBUT_MAX_AKTIV - 1; platz >= 0; --platz) {
        const int alt = aktiv[platz];
        if (alt < 0 || alt >= attribut || Attribute_Ist_Negativ(spieler, alt)) continue;
        Spieler_Wert(alt, spieler, Attribut_Definition[alt].noetige_punkte, WRITE);
        Spieler_Wert(attribut, spieler, Attribut_Definition[attribut].noetige_punkte + 1, WRITE);
        return;
    }
}
