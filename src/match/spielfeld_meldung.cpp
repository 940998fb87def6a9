/*
 * Gathers the reports of all matches in one list that grows until it is cleared. Sounds pass
 * through one filter that drops the unheard; ticker texts bypass it. Reading leaves the list as it
 * is, so the reader must clear it afterwards or meet the same reports again.
 */
#include "match/spielfeld_meldung.h"

#include "club/bank.h"
#include "match/ansicht_rueckrufe.h"
#include "match/spielfeld_daten.h"

#include <vector>

namespace {

std::vector<Spielfeld_Meldung> meldungen;

void merken(const Spielfeld_Daten* d, Spielfeld_Meldung m)
{
    if (Ansicht_Hoerbar(d)) meldungen.push_back(std::move(m));
}

} // namespace

void Spielfeld_Meldung_Zuschauer(const Spielfeld_Daten* d, Zuschauer_Situation situation, bool halten, int stufe,
                                 Zuschauer_Variante variante)
{
    merken(d, Meldung_Zuschauer{situation, halten, stufe, variante});
}

void Spielfeld_Meldung_Effekt(const Spielfeld_Daten* d, Spielfeld_Effekt effekt, int x)
{
    merken(d, Meldung_Effekt{effekt, x});
}

void Spielfeld_Meldung_Reaktion(const Spielfeld_Daten* d, Zuschauer_Reaktion art, int stufe)
{
    merken(d, Meldung_Reaktion{art, stufe});
}

void Spielfeld_Meldung_Foul(const Spielfeld_Daten* d, int stufe, int x)
{
    // `merken` would drop both messages anyway; leaving here also keeps the draw below from
    // advancing the generator.
    if (!Ansicht_Hoerbar(d)) return;
    merken(d, Meldung_Zuschauer{Zuschauer_Situation::PFIFFE, false, stufe});
    if (Bank_Zufallszahl(0, 4) == 0) merken(d, Meldung_Effekt{Spielfeld_Effekt::AUA, x});
}

void Spielfeld_Meldung_Ticker(const Spielfeld_Daten* d, const char* text)
{
    // A registered view is enough here: the text is kept even if the match's sounds are not heard.
    if (!d || !text || !Ansicht_Angemeldet()) return;
    // A match waiting for its peer repeats its text while no view may take it: only the
    // last one counts, so it is kept once.
    for (auto it = meldungen.begin(); it != meldungen.end(); ++it) {
        const auto* t = std::get_if<Meldung_Ticker>(&*it);
        if (t && t->spiel == d->spiel) {
            // Erasing invalidates the iterator, so the loop must end here; one hit suffices, as
            // each match has at most one text listed.
            meldungen.erase(it);
            break;
        }
    }
    meldungen.emplace_back(Meldung_Ticker{d->spiel, d->letzter_frame, text});
}

// The span points into the list itself, so a later report or clearing may leave it dangling.
std::span<const Spielfeld_Meldung> Spielfeld_Meldungen() { return meldungen; }

void Spielfeld_Meldungen_Leeren() { meldungen.clear(); }
