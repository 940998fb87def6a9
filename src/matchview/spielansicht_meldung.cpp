// What the matches wrote down for the view (match/spielfeld_meldung.h) is played here, in
// the order it happened, and the view registers what the match asks of it.
#include "matchview/spielansicht.h"

#include "match/ansicht_rueckrufe.h"
#include "match/spielfeld.h"
#include "match/spielfeld_meldung.h"
#include "matchview/spielankuendigung.h"
#include "matchview/spielansicht_sound.h"
#include "platform/sortmisch.h"

void Spielansicht_Meldungen_Abspielen()
{
    for (const Spielfeld_Meldung& m : Spielfeld_Meldungen()) {
        switch (m.art) {
        case Spielfeld_Meldung_Art::ZUSCHAUER: {
            int variante = m.e;
            if (variante == SPIELFELD_VARIANTE_1_BIS_3) variante = SortMisch_Ansicht_Zufall(1, 3);
            Spielansicht_Zuschauer_Sound(m.a, m.b, m.c, m.d, variante);
            break;
        }
        case Spielfeld_Meldung_Art::EFFEKT: Spielansicht_Effekt_Sound(m.a, m.b, m.c); break;
        case Spielfeld_Meldung_Art::REAKTION: Spielansicht_Zuschauer_Reaktion(m.a, m.b); break;
        case Spielfeld_Meldung_Art::TICKER:
            // A client's record may have been fetched anew since: the fixture finds it.
            if (Spielfeld_Daten* d = Spielfeld_Suchen(m.spiel)) Spielansicht_Tickertext_Setzen(d, m.text.c_str(), m.frame);
            break;
        }
    }
    Spielfeld_Meldungen_Leeren();
}

void Spielansicht_Anmelden()
{
    Ansicht_Rueckrufe r;
    r.resourcen_laden = Spielansicht_Resourcen_Laden;
    r.resourcen_freigeben = Spielansicht_Resourcen_Freigeben;
    r.meldungen_abspielen = Spielansicht_Meldungen_Abspielen;
    r.zeichnen = [](Spielfeld_Daten** spiele, int anzahl, Spielfeld_Steuerung* steuerung) {
        return Spielansicht_Prozedur(spiele, anzahl, steuerung, 0);
    };
    r.haupt_spiel = Spielansicht_Get_Haupt_Spiel;
    r.spiel_ersetzen = Spielansicht_Spiel_Ersetzen;
    r.livefenster_aktualisieren = Spielankuendigung_Livefenster_Aktualisieren;
    r.ergebnis_ankuendigen = Spielankuendigung_Ergebnis;
    Ansicht_Rueckrufe_Setzen(r);
}
