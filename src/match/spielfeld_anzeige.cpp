#include "match/spielfeld.h"
#include "match/spielfeld_test.h"

#include "club/sitzung.h"
#include "club/spieler.h"
#include "club/team.h"
#include "match/ansicht_rueckrufe.h"
#include "match/spielfeld_intern.h"
#include "match/spielfeld_wiederholung.h"
#include "menu/menue.h"
#include "menu/menue_icon.h"
#include "platform/msg.h"
#include "platform/netzmodus.h"
#include "platform/sound.h"

// Any number of matches run in the engine, but at most four are drawn: every pass of
// the game-state loop empties the show list, the frame steps put their matches on it,
// and the draw step hands it to the match view. FAST bit 1 says that nothing was drawn
// in the last pass, so the remaining matches need not wait for real time.

namespace {
constexpr uint8_t FAST_NICHTS_GEZEIGT = 2;
}

int Spielfeld_Set_Fast(int wert)
{
    Spielfeld_Steuerungsblock.fast = static_cast<uint8_t>(wert);
    Msg_Debug("FAST: %d", wert);
    return wert;
}

int Spielfeld_Get_Fast() { return Spielfeld_Steuerungsblock.fast; }

int Spielfeld_Set_Pause(int wert)
{
    Spielfeld_Steuerungsblock.pause = static_cast<uint8_t>(wert);
    Msg_Debug("PAUSE: %d", wert);
    return wert;
}

int Spielfeld_Get_Pause() { return Spielfeld_Steuerungsblock.pause; }

Spielfeld_Daten* Spielfeld_Get_Angezeigtes_Spiel()
{
    const Spielfeld_Modul_Zustand& m = Spielfeld_Modul;
    if (m.anzeige_anzahl == 0) return m.einzel_spiel;
    Spielfeld_Daten* d = Ansicht_Haupt_Spiel();
    if (!d) d = m.anzeige[0];
    if (d == Spielfeld_Wiederholung_Kopie()) return Spielfeld_Wiederholung_Quelle();
    return d;
}

void Spielfeld_Anzeige_Liste_Leeren() { Spielfeld_Modul.anzeige_anzahl = 0; }

int Spielfeld_Anzeige_Anzahl() { return Spielfeld_Modul.anzeige_anzahl; }

Spielfeld_Daten* Spielfeld_Anzeige_Eintrag(int i)
{
    if (i < 0 || i >= Spielfeld_Modul.anzeige_anzahl) return nullptr;
    return Spielfeld_Modul.anzeige[i];
}

int Spielfeld_Anzeige_Erlaubt(const Spielfeld_Daten* d)
{
    if (!d) return 0;
    if (!Netzwerk_Ist_Server()) return 1;
    // The server draws only matches of the managers at its own screen.
    for (int s = 0; s < 2; ++s) {
        const int team = d->team[s];
        if (!Team_Hat_Manager(team)) continue;
        const bool vom_client = (Team_Wert(TEAM_FLAGS, team, 0, READ) & TEAM_FLAG_NETZ_AKTIV) != 0;
        if (team == Internet_Sitzung.server_team || !vom_client) return 1;
    }
    return 0;
}

void Spielfeld_Anzeige_Hinzufuegen(Spielfeld_Daten* d, int neu_zeichnen)
{
    Spielfeld_Modul_Zustand& m = Spielfeld_Modul;
    if (m.anzeige_anzahl >= SPIELFELD_ANZEIGE_MAX || !d || !Spielfeld_Anzeige_Erlaubt(d)) return;
    // A match and its replay copy share the home team, so they never stand together.
    for (int i = 0; i < m.anzeige_anzahl; ++i)
        if (m.anzeige[i]->team[0] == d->team[0]) return;
    if (neu_zeichnen || Spielfeld_Steuerungsblock.pause) {
        Spielfeld_Steuerungsblock.fast &= static_cast<uint8_t>(~FAST_NICHTS_GEZEIGT);
        ++m.neu_zeichnen;
    }
    m.anzeige[m.anzeige_anzahl++] = d;
}

void Spielfeld_Anzeige_Entfernen(const Spielfeld_Daten* d)
{
    Spielfeld_Modul_Zustand& m = Spielfeld_Modul;
    for (int i = 0; i < m.anzeige_anzahl; ++i) {
        if (m.anzeige[i] != d) continue;
        for (int j = i + 1; j < m.anzeige_anzahl; ++j) m.anzeige[j - 1] = m.anzeige[j];
        --m.anzeige_anzahl;
        return;
    }
}

void Spielfeld_Anzeige_Zeichnen()
{
    Spielfeld_Modul_Zustand& m = Spielfeld_Modul;
    // What the frames of this pass did is heard first, in its order, as if the frames
    // had played it themselves: the view's own draws from the plain generator follow.
    Ansicht_Meldungen_Abspielen();
    if (!m.ansicht_an) {
        Sound_Musik_Sperren(0);
        return;
    }
    Sound_Musik_Sperren(1);
    if (!m.resourcen_geladen && m.anzeige_anzahl > 0) m.resourcen_geladen = Ansicht_Resourcen_Laden() ? 1 : 0;
    if (m.anzeige_anzahl == 0) {
        Spielfeld_Ansicht_Aus();
        return;
    }
    if (m.neu_zeichnen != 0 &&
        Ansicht_Zeichnen(m.anzeige, m.anzeige_anzahl, &Spielfeld_Steuerungsblock)) {
        m.neu_zeichnen = 0;
        Menue_Spielleiste_Oeffnen();
        Menue_Screen_Frame();
        return;
    }
    Spielfeld_Steuerungsblock.fast |= FAST_NICHTS_GEZEIGT;
}

int Spielfeld_Wettbewerb_Entfernen(int wettbewerb)
{
    Spielfeld_Modul_Zustand& m = Spielfeld_Modul;
    if (!m.initialisiert) return 0;
    int entfernt = 0;
    for (Liste_Element* e = Liste_First_Element(&m.liste); e; e = Liste_Next_Element(&m.liste, e)) {
        auto* d = static_cast<Spielfeld_Daten*>(e->data);
        if (!d || d->wettbewerb != wettbewerb) continue;
        Spielfeld_Anzeige_Entfernen(d);
        if (m.einzel_spiel == d) {
            m.einzel_spiel = nullptr;
            Spielfeld_Steuerungsblock.einzel_spiel = 0;
        }
        e = Spielfeld_Satz_Entfernen(e);
        ++entfernt;
    }
    return entfernt;
}
