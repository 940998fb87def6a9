// The global parameters file (1_global.cfg): countries, scouts, attribute definitions,
// continents, training camps, the general parameters, the economy factors and the
// keys of the news options, the sponsors and the stadium models. What was read is then
// asked for what the game asks: salaries, market values, prices, attribute rules,
// stadium costs and sponsor offers of a small world. Every table and setting the file
// reaches is put back after a run.
#include "game/game.h"
#include "ziel.h"
#include "spiel.h"
#include "vereine.h"

#include "club/attribut.h"
#include "platform/app.h"

#include <fstream>
#include <iterator>

namespace {

struct Einstellungen {
    Werbung_Konfig_Struct werbung = Werbung_Konfig;
    Stadion_Modell modelle[STADION_MODELLE];
    int zuschauer_level = Stadion_Zuschauer_Level;
    int normpreis_level = Stadion_Normpreis_Level;
    int preisniveau = Stadion_Preisniveau;
    int spiel_fast = Kalender_Get_Spiel_Fast();
    Einstellungen() { std::copy(std::begin(Stadion_Modelle), std::end(Stadion_Modelle), modelle); }
    void zurueck() const
    {
        Werbung_Konfig = werbung;
        std::copy(std::begin(modelle), std::end(modelle), Stadion_Modelle);
        Stadion_Zuschauer_Level = zuschauer_level;
        Stadion_Normpreis_Level = normpreis_level;
        Stadion_Preisniveau = preisniveau;
        Kalender_Set_Spiel_Fast(spiel_fast);
    }
};

void ab(const Einstellungen& vorher)
{
    Fuzz_Spiel_Ab();
    Global_Tabellen_Leeren();
    vorher.zurueck();
}

void benutzen()
{
    Global_Get_Kontinent_Nr("Europa");
    for (int p = 0; p < FUZZ_SPIELER; ++p) {
        Spieler_Get_Gehalt(p);
        Spieler_Get_Marktwert(p);
        Global_Get_Spieler_Forderung(p);
        Attribute_Alle_Neu_Pruefen(p);
        int feld[GLOBAL_MAX_ATTRIBUTE];
        Attribute_Get_Attribute(p, feld, GLOBAL_MAX_ATTRIBUTE, 0);
        for (int a = 0; a < GLOBAL_MAX_ATTRIBUTE; a += 7) {
            Global_Get_Attribut_Trainingskosten(a, p);
            Attribute_Voraussetzungen_Erfuellt(p, a, 0);
            Attribute_Ist_Trainierbar(p, a);
        }
        Global_Get_Aktives_Attribut_Name(p, 0);
    }
    for (int l = 0; l < GLOBAL_MAX_TRAININGSLAGER; ++l) Global_Get_Trainingslager_Kosten(l);
    for (int s = 0; s < GLOBAL_MAX_SCOUTS; ++s) {
        Global_Get_Scout_Grundpreis(s);
        for (int k = 0; k < GLOBAL_MAX_KONTINENTE; ++k) Global_Get_Scout_Gebietspreis(s, k);
    }
    for (int t = 1; t < FUZZ_TEAMS; ++t) {
        Global_Neues_Spiel(t);
        Stadion_Baukosten(nullptr, t % STADION_MODELLE, 50, 20000);
        Stadion_Naechstes_Modell(15000 * t);
        Stadion_Betriebskosten_Buchen(t);
        Werbung_Team_Zuruecksetzen(t, 1);
        Werbung_Neues_Angebot(t, 1);
        Werbung_Get_Angebotskosten(t);
        Werbung_Get_Attraktivitaet(t);
        Werbung_Einnahmen_Buchen(t);
    }
}

int lauf(const uint8_t* daten, size_t groesse)
{
    const Einstellungen vorher;
    Fuzz_Spiel_Auf(true);
    Global_Tabellen_Leeren();
    Fuzz_Config_Schreiben("1_global.cfg", daten, groesse);
    Global_Config_Lesen();
    // A file the reader could not take at all ends the program; that run is over.
    const int ok = W32_Win_Quit_Status == 0 ? 1 : 0;
    if (ok) benutzen();
    W32_Win_Quit_Status = 0;
    ab(vorher);
    return ok;
}

// The game's own parameters file.
std::vector<Fuzz_Bytes> saat()
{
    std::ifstream in(std::string(TESSAROL_SOURCE_DIR) + "/data/config/1_global.cfg", std::ios::binary);
    return {Fuzz_Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>())};
}

} // namespace

FUZZ_ZIEL(global, lauf, saat)
