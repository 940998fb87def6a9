#include "match/spielfeld_meldung.h"

#include "match/ansicht_rueckrufe.h"
#include "match/spielfeld_daten.h"

#include <vector>

namespace {

std::vector<Spielfeld_Meldung> meldungen;

void merken(Spielfeld_Meldung_Art art, int a, int b, int c = 0, int d = 0, int e = 0)
{
    if (!Ansicht_Angemeldet()) return;
    Spielfeld_Meldung& m = meldungen.emplace_back();
    m.art = art;
    m.a = a;
    m.b = b;
    m.c = c;
    m.d = d;
    m.e = e;
}

} // namespace

void Spielfeld_Meldung_Zuschauer(int situation, int halten, int lautstaerke, int stufe, int variante)
{
    merken(Spielfeld_Meldung_Art::ZUSCHAUER, situation, halten, lautstaerke, stufe, variante);
}

void Spielfeld_Meldung_Effekt(int index, int x, int mitte_x)
{
    merken(Spielfeld_Meldung_Art::EFFEKT, index, x, mitte_x);
}

void Spielfeld_Meldung_Reaktion(int art, int stufe) { merken(Spielfeld_Meldung_Art::REAKTION, art, stufe); }

void Spielfeld_Meldung_Ticker(const Spielfeld_Daten* d, const char* text)
{
    if (!d || !text || !Ansicht_Angemeldet()) return;
    // A match waiting for its peer repeats its text while no view may take it: only the
    // last one counts, so it is kept once.
    for (auto it = meldungen.begin(); it != meldungen.end(); ++it)
        if (it->art == Spielfeld_Meldung_Art::TICKER && it->spiel == d->spiel) {
            meldungen.erase(it);
            break;
        }
    Spielfeld_Meldung& m = meldungen.emplace_back();
    m.art = Spielfeld_Meldung_Art::TICKER;
    m.spiel = d->spiel;
    m.frame = d->letzter_frame;
    m.text = text;
}

std::span<const Spielfeld_Meldung> Spielfeld_Meldungen() { return meldungen; }

void Spielfeld_Meldungen_Leeren() { meldungen.clear(); }
