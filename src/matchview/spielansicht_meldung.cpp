// What the matches wrote down for the view (match/spielfeld_meldung.h) is played here, in
// the order it happened, and the view registers what the match asks of it.
#include "matchview/spielansicht.h"

#include "match/ansicht_rueckrufe.h"
#include "match/spielfeld.h"
#include "match/spielfeld_daten.h"
#include "match/spielfeld_meldung.h"
#include "matchview/spielankuendigung.h"
#include "matchview/spielansicht_sound.h"
#include "platform/sortmisch.h"

namespace {

// One entry of what a match wrote down, played by the view's operations.
struct Abspielen {
    void operator()(const Meldung_Zuschauer& m) const
    {
        const int variante =
            m.variante == Zuschauer_Variante::EINE_VON_1_BIS_3 ? SortMisch_Ansicht_Zufall(1, 3) : ZUSCHAUER_BELIEBIG;
        Spielansicht_Zuschauer_Sound(m.situation, m.halten, m.stufe, variante);
    }
    void operator()(const Meldung_Effekt& m) const
    {
        Spielansicht_Effekt_Sound(m.effekt, m.x, SPIELFELD_MITTE_X);
    }
    void operator()(const Meldung_Reaktion& m) const
    {
        Spielansicht_Zuschauer_Reaktion(m.art, m.stufe);
    }
    void operator()(const Meldung_Ticker& m) const
    {
        // A client's record may have been fetched anew since: the fixture finds it.
        if (Spielfeld_Daten* d = Spielfeld_Suchen(m.spiel)) Spielansicht_Tickertext_Setzen(d, m.text.c_str(), m.frame);
    }
};

} // namespace

bool Spielansicht_Hoerbar(const Spielfeld_Daten* d)
{
    return d && d->angezeigt && d->sound_erlaubt && d->frame_zaehler < 2;
}

void Spielansicht_Meldungen_Abspielen()
{
    for (const Spielfeld_Meldung& m : Spielfeld_Meldungen()) std::visit(Abspielen{}, m);
    Spielfeld_Meldungen_Leeren();
}

void Spielansicht_Anmelden()
{
    Ansicht_Rueckrufe r;
    r.resourcen_laden = Spielansicht_Resourcen_Laden;
    r.resourcen_freigeben = Spielansicht_Resourcen_Freigeben;
    r.meldungen_abspielen = Spielansicht_Meldungen_Abspielen;
    r.hoerbar = Spielansicht_Hoerbar;
    r.zeichnen = [](Spielfeld_Daten** spiele, int anzahl, Spielfeld_Steuerung* steuerung) {
        return Spielansicht_Prozedur(spiele, anzahl, steuerung, 0);
    };
    r.haupt_spiel = Spielansicht_Get_Haupt_Spiel;
    r.spiel_ersetzen = Spielansicht_Spiel_Ersetzen;
    r.livefenster_aktualisieren = Spielankuendigung_Livefenster_Aktualisieren;
    r.ergebnis_ankuendigen = Spielankuendigung_Ergebnis;
    Ansicht_Rueckrufe_Setzen(r);
}
