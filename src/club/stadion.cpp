#include "club/stadion.h"

#include "net/netzwerk.h"
#include "os/os_text.h"
#include "platform/msg.h"

#include <cstring>
#include <vector>

// The stadium records of the clubs, kept in team order of creation. Prices, models and
// the match-day arithmetic come with the rest of the stadium module; until then a
// stadium keeps its name and its places.
namespace {
std::vector<Stadion_Daten> stadien;
bool initialisiert = false;
Stadion_Daten kopie;

Stadion_Daten* finde(int team)
{
    for (Stadion_Daten& s : stadien)
        if (s.team == team) return &s;
    return nullptr;
}
} // namespace

void Stadion_Init()
{
    if (initialisiert) Stadion_DeInit();
    stadien.clear();
    initialisiert = true;
}

int Stadion_DeInit()
{
    if (!initialisiert) return 0;
    stadien.clear();
    stadien.shrink_to_fit();
    initialisiert = false;
    return 1;
}

int Stadion_Neu(int team, const Stadion_Daten* vorlage)
{
    if (Netzwerk_Modus == 1) return 0;
    Stadion_Daten neu{};
    if (vorlage) neu = *vorlage;
    if (neu.kapazitaet != 0) {
        neu.kapazitaet = neu.kapazitaet / 1000 * 1000;
    } else {
        neu.kapazitaet = 20000;
        neu.komfort = 80;
        neu.modell = 2;
        neu.preis = 20;
    }
    if (!initialisiert) {
        Msg_Debug("%s", "Stadion muß initialisiert werden"_cp);
        return 0;
    }
    neu.team = team;
    neu.historie = 0;
    if (Stadion_Daten* alt = finde(team)) *alt = neu;
    else stadien.push_back(neu);
    return 1;
}

Stadion_Daten* Stadion_Get_Stadion(int team, int element)
{
    Stadion_Daten* s = finde(team);
    if (!s || element) return s;
    kopie = *s;
    return &kopie;
}

int Stadion_Get_Platzarten(int team, int* sitze, int* stehplaetze)
{
    const Stadion_Daten* s = finde(team);
    if (sitze) *sitze = s ? s->sitze : 0;
    if (stehplaetze) *stehplaetze = s ? s->stehplaetze : 0;
    return s ? 1 : 0;
}

void Stadion_Setze_Sitzplaetze(int team, int sitze)
{
    if (Stadion_Daten* s = finde(team)) {
        s->sitze = sitze;
        s->stehplaetze = 0;
        s->kapazitaet = sitze;
    }
}

char* Stadion_Get_Name(int team)
{
    Stadion_Daten* s = finde(team);
    return s ? s->name : nullptr;
}
