/*
 * Bulk tools that overwrite player, stadium and team data in place, plus a check for face codes
 * written as text. The face and surname passes walk all players, and the stadium passes walk the
 * teams. The face, surname and stadium value passes change the records in memory first and save
 * the configuration once after their loop. The stadium name pass saves nothing itself. Results
 * depend on random draws, so a second run gives other faces and names.
 */
#include "screens/spieler_daten.h"
#include "screens/spieler_daten_test.h"

#include "club/global.h"
#include "club/spieler.h"
#include "club/spielerconfig.h"
#include "club/stadion.h"
#include "club/team.h"
#include "club/teamconfig.h"
#include "os/os_text.h"
#include "platform/msg.h"
#include "platform/sortmisch.h"
#include "screens/gesichtseditor.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

constexpr const char* INFOTEXT = "Backup";
// Never reset, so the stadium names are set at most once per program run.
int stadionnamen_aufrufe = 0;

bool team_gueltig(int t) { return t >= 0 && t < Team_Globale.anzahl_teams; }

// The draw of a selector within 0..hi, kept to the choices the face has of the part.
int selektor(int art_1, int teil, int hi)
{
    // With no choices n - 1 is -1, and the outer max turns that into the draw 0..0, so the result
    // is 0.
    const int n = Gesichtseditor_Auswahl_Anzahl(art_1, teil);
    return Rnd(0, std::max(0, std::min(hi, n - 1)));
}

// Each stadium value: the value x 70 / 50000, stored x 500 when above 1, else 1000.
int umrechnen(int wert)
{
    // The product is formed in 64 bits because it would overflow an int from about 30.7 million
    // on. 10000 gives 14 and so 7000; 1428 gives 1 and falls to the floor of 1000.
    const int v = static_cast<int>(static_cast<int64_t>(wert) * 70 / 50000);
    return v > 1 ? v * 500 : 1000;
}

} // namespace

// The player's nation is itself a team index. The continent found by that team's name wins, and
// the team's stored continent is used only when the lookup gives a negative number.
int Spieler_Daten_Region(int spieler)
{
    const int nation = Spieler_Wert(SP_NATION, spieler, 0, READ);
    if (!team_gueltig(nation)) return -1;
    const int k = Global_Get_Kontinent_Nr(Team_String(TEAM_NAME_ZEIGER, nation, nullptr, READ));
    return k >= 0 ? k : Team_Wert(TEAM_KONTINENT, nation, 0, READ);
}

// r runs from 1 to 10, so a limit of r < 3 accepts 1 and 2. Unlisted regions, -1 included, never
// get type 1.
bool Spieler_Daten_Typ_1(int region, int r)
{
    switch (region) {
    case 1:
    case 14: return r < 3;
    case 3: return true;
    case 4:
    case 6:
    case 7: return r < 8;
    case 5: return r < 4;
    case 8: return r < 2;
    case 9: return r < 9;
    case 10: return r < 7;
    default: return false;
    }
}

void Spieler_Daten_Zufallsgesichter()
{
    for (int p = 0; p < Spieler_Anzahl; ++p) {
        const int region = Spieler_Daten_Region(p);
        // The integer division makes 1 to 9 about equally likely, while 10 comes only from a draw
        // of exactly 10000.
        const int r = Rnd(1000, 10000) / 1000;
        const bool typ_1 = Spieler_Daten_Typ_1(region, r);
        uint32_t s26, s20, s13, s7, s2;
        if (typ_1) {
            s26 = static_cast<uint32_t>(selektor(1, 5, 9));
            s20 = static_cast<uint32_t>(selektor(1, 4, 9));
            s13 = static_cast<uint32_t>(selektor(1, 3, 9));
            s7 = static_cast<uint32_t>(selektor(1, 2, 9));
            s2 = static_cast<uint32_t>(selektor(1, 1, 0));
        } else {
            s26 = static_cast<uint32_t>(selektor(0, 5, 31));
            s20 = static_cast<uint32_t>(selektor(0, 4, 31));
            s13 = static_cast<uint32_t>(selektor(0, 3, 61));
            s7 = static_cast<uint32_t>(selektor(0, 2, 30));
            s2 = static_cast<uint32_t>(selektor(0, 1, 11));
        }
        // The upper limits of the draws keep each part inside its bit field, and bit 31 stays
        // clear, so the int is not negative. Type 0 with the parts 1, 2, 3, 4, 5 from s26 down to
        // s2 gives 69231124.
        const uint32_t code = s26 << 26 | s20 << 20 | s13 << 13 | s7 << 7 | s2 << 2 | (typ_1 ? 1u : 0u);
        Spieler_Wert(SP_GESICHT, p, static_cast<int>(code), WRITE);
    }
    Convert_Spieler_Config_Speichern(SPIELER_DATEN_SATZ, INFOTEXT);
    Msg_Log(0, "FERTIG MIT GESICHTERN");
}

// Only checks and logs, without converting: 0 for exactly laenge characters of 0 and 1, otherwise
// -1. The null test must come before strlen.
int Spieler_Daten_Gesichtscode_Pruefen(const char* text, int laenge)
{
    if (!text || static_cast<int>(std::strlen(text)) != laenge) {
        Msg_Log(0, "spieler.cfg: SP_GESICHT nicht 32bit!");
        return -1;
    }
    for (int i = 0; i < laenge; ++i)
        if (text[i] != '0' && text[i] != '1') {
            Msg_Log(0, "spieler.cfg: SP_GESICHT keine binären Werte!"_cp);
            return -1;
        }
    return 0;
}

void Spieler_Daten_Stadien_Umrechnen()
{
    // Teams below 27 keep their stadium values, as do the transfer market team and teams without a
    // stadium.
    for (int t = 27; t < Team_Globale.anzahl_teams; ++t) {
        if (t == Team_Globale.transfermarkt_team) continue;
        Stadion_Daten* s = Stadion_Get_Stadion(t, 1);
        if (!s) continue;
        const int steh = Team_Wert(TEAM_STADION_STEHPLAETZE, t, 0, READ);
        const int sitz = Team_Wert(TEAM_STADION_SITZPLAETZE, t, 0, READ);
        s->sitze = umrechnen(steh);
        s->stehplaetze = umrechnen(sitz);
        // The capacity is what the two kinds of places make together.
        s->kapazitaet = s->sitze + s->stehplaetze;
    }
    Convert_Team_Config_Speichern(SPIELER_DATEN_SATZ, INFOTEXT);
    Msg_Log(0, "FERTIG MIT STADIEN");
}

void Spieler_Daten_Zufallsnamen()
{
    static const char BUCHSTABEN[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    std::vector<int> gleiche;
    for (int p = 0; p < Spieler_Anzahl; ++p) {
        const char initial[3] = {BUCHSTABEN[SortMisch_Zufall(0, 25)], '.', 0};
        Spieler_String(SP_VORNAME, p, initial, WRITE);
        const int nation = Spieler_Wert(SP_NATION, p, 0, READ);
        gleiche.clear();
        // Rebuilt for each player, so the run time grows with the square of the player count.
        for (int q = 0; q < Spieler_Anzahl; ++q)
            if (q != p && Spieler_Wert(SP_NATION, q, 0, READ) == nation) gleiche.push_back(q);
        // The only player of his nation keeps his surname.
        if (!gleiche.empty()) {
            SortMisch_Mische_Int(gleiche.data(), static_cast<int>(gleiche.size()));
            const int q = gleiche[static_cast<size_t>(Rnd(0, static_cast<int>(gleiche.size()) - 1))];
            char name[64];
            // The surname may already have been replaced earlier in this run, so some names spread
            // and others vanish. The local copy, cut to 63 characters, keeps the source apart from
            // the write.
            std::snprintf(name, sizeof name, "%s", Spieler_String(SP_NACHNAME, q, nullptr, READ));
            Spieler_String(SP_NACHNAME, p, name, WRITE);
        }
        if (p % 100 == 0) Msg_Log(0, Msg_Format("%s %d", "Ändere Spieler:"_cp, p));
    }
    Convert_Spieler_Config_Speichern(SPIELER_DATEN_SATZ, INFOTEXT);
    Msg_Log(0, "FERTIG MIT SPIELERNAMEN");
}

void Spieler_Daten_Stadionnamen()
{
    if (++stadionnamen_aufrufe != 1) return;
    for (int t = 1; t < Team_Globale.anzahl_teams; ++t) {
        const char* name = Team_String(TEAM_NAME_ZEIGER, t, nullptr, READ);
        if (!name) continue;
        char kopie[32];
        // Names longer than 31 characters are cut.
        std::snprintf(kopie, sizeof kopie, "%s", name);
        Team_String(TEAM_STADION_NAME, t, kopie, WRITE);
        Msg_Log(0, Msg_Format("%s", kopie));
    }
}
