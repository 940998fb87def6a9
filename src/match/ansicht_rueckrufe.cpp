/*
 * Forwards the match's requests to one stored set of view operations. Registering replaces the
 * whole set, so an operation left null in the new one is switched off. Calls whose pointer is null
 * do nothing or return 0, false or nullptr.
 */
#include "match/ansicht_rueckrufe.h"

#include "match/spielfeld_meldung.h"

namespace {

Ansicht_Rueckrufe oben;
bool angemeldet = false;

} // namespace

void Ansicht_Rueckrufe_Setzen(const Ansicht_Rueckrufe& rueckrufe)
{
    oben = rueckrufe;
    // This one pointer decides whether a view counts as registered; the other operations are still
    // called without it.
    angemeldet = rueckrufe.meldungen_abspielen != nullptr;
    // What was written down for a view that is gone is played by none.
    if (!angemeldet) Spielfeld_Meldungen_Leeren();
}

bool Ansicht_Angemeldet() { return angemeldet; }

// A null match yields false before the view is asked, and so does a set without
// meldungen_abspielen, even if hoerbar is given.
bool Ansicht_Hoerbar(const Spielfeld_Daten* d) { return angemeldet && oben.hoerbar && d && oben.hoerbar(d); }

int Ansicht_Resourcen_Laden() { return oben.resourcen_laden ? oben.resourcen_laden() : 0; }

void Ansicht_Resourcen_Freigeben()
{
    if (oben.resourcen_freigeben) oben.resourcen_freigeben();
}

void Ansicht_Meldungen_Abspielen()
{
    // Must run before the emptying below, or the view would find nothing left to play.
    if (oben.meldungen_abspielen) oben.meldungen_abspielen();
    // Played or not, what was written down is done with.
    Spielfeld_Meldungen_Leeren();
}

int Ansicht_Zeichnen(Spielfeld_Daten** spiele, int anzahl, Spielfeld_Steuerung* steuerung)
{
    return oben.zeichnen ? oben.zeichnen(spiele, anzahl, steuerung) : 0;
}

Spielfeld_Daten* Ansicht_Haupt_Spiel() { return oben.haupt_spiel ? oben.haupt_spiel() : nullptr; }

void Ansicht_Spiel_Ersetzen(Spielfeld_Daten* alt, Spielfeld_Daten* neu)
{
    if (oben.spiel_ersetzen) oben.spiel_ersetzen(alt, neu);
}

void Ansicht_Livefenster_Aktualisieren()
{
    if (oben.livefenster_aktualisieren) oben.livefenster_aktualisieren();
}

void Ansicht_Ergebnis_Ankuendigen(const Spieltag_Ergebnis_Daten& e, int t, int o, int runde, int index, int durchgang,
                                  bool gegner_auch)
{
    if (oben.ergebnis_ankuendigen) oben.ergebnis_ankuendigen(e, t, o, runde, index, durchgang, gegner_auch);
}
