// The scout's search: the ten prospect places of a continent, the tick that moves the
// search from sentence to sentence, the rolls that find, lose and persuade prospects,
// the five-line log and the progress.
#include "screens/spieler_suche.h"

#include "club/global.h"
#include "club/spieler.h"
#include "club/team.h"
#include "club/teamspieler.h"
#include "club/teamwertung.h"
#include "gfx/font_printf.h"
#include "menu/texte.h"
#include "os/os_clock.h"
#include "platform/msg.h"
#include "platform/sortmisch.h"
#include "platform/util.h"
#include "screens/spielerzeile.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// Spacing of the steps while a prospect is at hand, and below it the spacing of the sentences
// while searching.
constexpr uint32_t STUFE_MS = 1500;
constexpr uint32_t ZEILE_MS = 2000;
constexpr int FARBE_GERADE = 0xDFFF;
constexpr int FARBE_UNGERADE = 65535;
constexpr int LOG_FONT = 6;

enum {
    T_VERLOREN = 38,
    T_ANKUNFT = 39,
    T_ZUSAGE = 43,
    T_ENDE_MIT_FUND = 96,
};

Spieler_Suche_Zustand s;

const char* text(int n)
{
    return Screen_Text(TEXT_SPIELER_SUCHE_SCREEN, n);
}

// Clamping makes an unset continent of -1 read the abilities of record 0, while its name, looked
// up without the clamp, stays empty.
const Global_Scout_Struct& scout() { return Global_Scout[std::clamp(s.scout, 0, GLOBAL_MAX_SCOUTS - 1)]; }
int kontinent() { return std::clamp(s.kontinent, 0, GLOBAL_MAX_KONTINENTE - 1); }
// The scout's abilities on the continent, clamped as they are read.
int finden() { return std::clamp(scout().wahrscheinlichkeitsfactor[kontinent()], 0, 100); }
int ueberreden() { return std::clamp(scout().ueberredungskraft[kontinent()], 0, 100); }
int staerke_faktor() { return std::clamp(scout().spieler_staerke_factor[kontinent()], 0, 12); }
const char* kontinent_name(int k)
{
    return k >= 0 && k < GLOBAL_MAX_KONTINENTE ? Font_Name_Ohne_Codes(Global_Kontinent[k].name) : "";
}

// The continent of a player's nation: the nation team's name when it names a continent,
// else the nation team's continent number.
int kontinent_von(int spieler)
{
    const int nation = Spieler_Wert(SP_NATION, spieler, 0, READ);
    if (nation < 0 || nation >= Team_Globale.anzahl_teams) return -1;
    const int k = Global_Get_Kontinent_Nr(Team_String(TEAM_NAME_ZEIGER, nation, nullptr, READ));
    return k >= 0 ? k : Team_Wert(TEAM_KONTINENT, nation, 0, READ);
}

void fortschritt()
{
    // Below 5 a step counts one extra. A search sentence takes progress 1 to 2 and on to 14, later
    // ones add 12, and the eighteenth reaches the cap of 211. Sentences about a prospect add only
    // 3.
    if (s.fortschritt < 5) ++s.fortschritt;
    if (s.fortschritt < SUCHE_FORTSCHRITT_MAX) s.fortschritt += s.unterzustand == SUCHE_SUCHT ? 12 : 3;
    s.fortschritt = std::min(s.fortschritt, SUCHE_FORTSCHRITT_MAX);
}

void zeile_aus(int von, int bis)
{
    const int n = SortMisch_Zufall(von, bis);
    Spieler_Suche_Log_Zeile(text(n), -1, -1);
}

// One sentence of the sub-state (two when a prospect was just found), then a progress step.
void satz(int zustand)
{
    switch (zustand) {
    case SUCHE_SUCHT: zeile_aus(45, 50); break;
    case 0:
        zeile_aus(51, 54);
        zeile_aus(55, 57);
        break;
    case 1: zeile_aus(58, 64); break;
    case 2: zeile_aus(65, 70); break;
    case SUCHE_ENTSCHEIDET:
        // The decision starts on an empty log, so the outcome is not mixed with the study
        // sentences.
        Spieler_Suche_Log_Leeren();
        zeile_aus(71, 75);
        break;
    case SUCHE_UEBERREDET: zeile_aus(76, 80); break;
    case SUCHE_ABGELEHNT: zeile_aus(81, 85); break;
    default: return;
    }
    fortschritt();
}

// Only looks at the next place; Spieler_Suche_Naechster is what moves the index on.
bool weiterer_fund() { return s.naechster_platz < SUCHE_PLAETZE && s.plaetze[s.naechster_platz] != -1; }

// Runs on every tick while searching, so the chance is small: an ability of 100 wins on about 100
// of 7000 draws. The sentences keep their own 2000 ms spacing, independent of the roll.
void suchen()
{
    const int w = finden();
    const int wurf = SortMisch_Zufall(0, 7000);
    if (wurf < w && weiterer_fund()) {
        // Set before the sentence is written, because the progress step reads the sub-state and
        // would otherwise add 12 instead of 3.
        s.unterzustand = 0;
        Spieler_Suche_Fund_Zeigen(0);
        satz(0);
    }
    const uint32_t jetzt = Os_Millis();
    if (jetzt - s.zeilen_zeit > ZEILE_MS) {
        s.zeilen_zeit = jetzt;
        satz(s.unterzustand);
    }
}

void ueberreden_wuerfeln()
{
    const int u = ueberreden();
    const int r = SortMisch_Zufall(0, 100);
    Msg_Debug("%s %d", "Ueberredungskraft :", u);
    Msg_Debug("%s %d", "Random :", r);
    // With a persuasion of 0 this cannot succeed, since the draw starts at 0 and must lie below
    // it.
    if (r < u) {
        s.unterzustand = SUCHE_UEBERREDET;
        Spieler_Suche_Fund_Zeigen(2);
        satz(SUCHE_UEBERREDET);
        // Its own colour and font take this line out of the alternating log colours.
        Spieler_Suche_Log_Zeile(text(T_ZUSAGE), 50055, LOG_FONT);
        Msg_Debug("Ja, ich komme");
    } else {
        s.unterzustand = SUCHE_ABGELEHNT;
        satz(SUCHE_ABGELEHNT);
        Msg_Debug("Nein, ich komme nicht!");
    }
}

} // namespace

Spieler_Suche_Zustand& Spieler_Suche_Zustand_Holen() { return s; }

void Spieler_Suche_Log_Zeile(const char* t, int farbe, int font)
{
    // A full log drops its oldest line: the others move up one and the new text goes into the last
    // place.
    if (s.zeilen >= SUCHE_LOG_ZEILEN) {
        for (int i = 1; i < SUCHE_LOG_ZEILEN; ++i) s.log[i - 1] = s.log[i];
        s.zeilen = SUCHE_LOG_ZEILEN - 1;
    }
    Spieler_Suche_Zustand::Zeile& z = s.log[s.zeilen++];
    // A text longer than a line keeps its first 254 characters.
    std::snprintf(z.text, sizeof z.text, "%s", t ? t : "");
    z.farbe = farbe;
    z.font = font;
}

void Spieler_Suche_Log_Leeren()
{
    for (Spieler_Suche_Zustand::Zeile& z : s.log) z = Spieler_Suche_Zustand::Zeile{};
    s.zeilen = 0;
}

void Spieler_Suche_Log_Zeichnen(int x, int y)
{
    for (int i = 0; i < s.zeilen && i < SUCHE_LOG_ZEILEN; ++i) {
        const Spieler_Suche_Zustand::Zeile& z = s.log[i];
        // Both values must be -1 for the standard look. The colour then follows the position, so a
        // line changes colour when the log scrolls.
        const bool standard = z.farbe == -1 && z.font == -1;
        const int farbe = standard ? (i % 2 == 0 ? FARBE_GERADE : FARBE_UNGERADE) : z.farbe;
        const int font = standard ? LOG_FONT : z.font;
        Spielerzeile_Text(font, x, y + 20 * i, "^c%05d%s", farbe, z.text);
    }
}

void Spieler_Suche_Liste_Fuellen()
{
    const int faktor = staerke_faktor();
    const int mittel = Team_Get_Staerke_Summe(Team_Globale.aktives_team) / 20;
    // The target lies halfway between the scout's factor and the active team's strength sum over
    // 20. Factor 6 and sum 100 give (6 + 5) / 2 = 5, accepting maxima from 3 to 7. From 8 upwards
    // it is replaced by 11 or 12.
    int ziel = (faktor + mittel) / 2;
    if (ziel >= 8) ziel = SortMisch_Zufall(11, 12);

    std::vector<int> alle(MAX_TRANSFERMARKTSPIELER);
    // The clamp keeps the loop below within the buffer whatever count comes back.
    const int n = std::clamp(Teamspieler_Ins_Array(Team_Globale.transfermarkt_team, alle.data(), MAX_TRANSFERMARKTSPIELER,
                                                   static_cast<int>(SP_STATUS_SCOUT)),
                             0, MAX_TRANSFERMARKTSPIELER);
    // Names are compared, so two continent records of one name count as one.
    const std::string gewaehlt = kontinent_name(s.kontinent);
    std::vector<int> pool;
    for (int i = 0; i < n; ++i)
        if (gewaehlt == kontinent_name(kontinent_von(alle[static_cast<size_t>(i)])))
            pool.push_back(alle[static_cast<size_t>(i)]);
    const int m = static_cast<int>(pool.size());
    // Shuffled before sorting, so players of equal maximum strength come in random order.
    SortMisch_Mische_Int(pool.data(), m);
    std::vector<int> maxima(static_cast<size_t>(m));
    for (int i = 0; i < m; ++i) maxima[static_cast<size_t>(i)] = Spieler_Wert(SP_HALBSTERN_MAX_STAERKE, pool[static_cast<size_t>(i)], 0, READ);
    SortMisch_Sortiere(pool.data(), maxima.data(), m, 1);

    // The places first take the head of the sorted pool as a reserve, then the players near the
    // target overwrite them from the front. With three matches, places 3 to 9 keep their reserve
    // entries.
    for (int k = 0; k < SUCHE_PLAETZE; ++k) s.plaetze[k] = k < m ? pool[static_cast<size_t>(k)] : -1;
    int belegt = 0;
    for (int i = 0; i < m && belegt < SUCHE_PLAETZE; ++i)
        if (maxima[static_cast<size_t>(i)] >= ziel - 2 && maxima[static_cast<size_t>(i)] <= ziel + 2)
            s.plaetze[belegt++] = pool[static_cast<size_t>(i)];
    SortMisch_Mische_Int(s.plaetze, SUCHE_PLAETZE);
    s.naechster_platz = 0;
    Msg_Debug("Factor %d", faktor);
    Msg_Debug("St %d", ziel);
}

int Spieler_Suche_Naechster()
{
    // A place of -1 ends the list: the index stays put, so further calls also return -1 until the
    // places are filled again.
    if (s.naechster_platz >= SUCHE_PLAETZE || s.naechster_platz < 0 || s.plaetze[s.naechster_platz] == -1) return -1;
    return s.plaetze[s.naechster_platz++];
}

int Spieler_Suche_Prozent()
{
    const int p = Util_Round(static_cast<float>(s.fortschritt) * 100.0f / SUCHE_FORTSCHRITT_MAX);
    return std::min(p, 100);
}

// One tick: finish at 100 percent, wait if a prospect is being studied, start at 0 percent, roll
// for losing the prospect, then act on the sub-state.
void Spieler_Suche_Schritt(int prozent)
{
    if (prozent >= 100) {
        // Keeps the closing sentences to a single time, as later ticks at 100 percent find the
        // mark set to 1.
        if (s.fertig == -1) {
            Spieler_Suche_Log_Leeren();
            zeile_aus(93, 95);
            if (s.unterzustand >= 0) {
                Spieler_Suche_Log_Zeile(text(T_ENDE_MIT_FUND), -1, -1);
                Spieler_Suche_Fund_Zeigen(1);
            }
            s.unterzustand = SUCHE_SUCHT;
            s.fertig = 1;
            Msg_Debug("Scout: Suche beendet, Fortschritt %d", s.fortschritt);
        }
        return;
    }
    const uint32_t jetzt = Os_Millis();
    // The wait applies only with a prospect at hand; searching passes on every tick. The unsigned
    // difference stays right when the clock wraps.
    if (s.unterzustand >= 0 && jetzt - s.schritt_zeit < STUFE_MS) return;
    s.schritt_zeit = jetzt;
    if (prozent == 0) {
        Spieler_Suche_Log_Leeren();
        // Progress 1 still rounds to 0 percent (100 / 211 is 0.47), so this test keeps the arrival
        // from being announced again.
        if (s.fortschritt == 0) {
            zeile_aus(86, 90);
            char ankunft[SUCHE_LOG_LAENGE];
            std::snprintf(ankunft, sizeof ankunft, "^c%05d%s %s", 65535, text(T_ANKUNFT), kontinent_name(s.kontinent));
            Spieler_Suche_Log_Zeile(ankunft, -1, -1);
            s.unterzustand = SUCHE_SUCHT;
            s.fortschritt = 1;
            Msg_Debug("%s : %d", "w_factor", finden());
        }
        s.schritt_zeit = 0;
        s.fertig = -1;
    }
    if (s.unterzustand >= 0 && s.unterzustand <= 2) {
        const int u = ueberreden();
        const int wurf = SortMisch_Zufall(0, 1000);
        // Rolled before each study step. A persuasion of 0 loses the prospect on 150 of about 1000
        // draws, 100 on only 50. After a loss the switch below already searches again in the same
        // tick.
        if (wurf < 150 - u) {
            s.unterzustand = SUCHE_SUCHT;
            Spieler_Suche_Fund_Zeigen(1);
            Spieler_Suche_Log_Leeren();
            Spieler_Suche_Log_Zeile(text(T_VERLOREN), -1, -1);
            Msg_Debug("Scout: Spieler verloren");
        }
    }
    switch (s.unterzustand) {
    case SUCHE_SUCHT: suchen(); break;
    case 0:
    case 1:
    case 2:
        // Moves on first and then speaks, so stage 2 leads to the decision sentence and the
        // persuasion roll follows one step later.
        ++s.unterzustand;
        satz(s.unterzustand);
        break;
    case SUCHE_ENTSCHEIDET: ueberreden_wuerfeln(); break;
    // Handled one step after the refusal, which leaves its sentence and the prospect in place for
    // at least 1500 ms.
    case SUCHE_ABGELEHNT:
        s.unterzustand = SUCHE_SUCHT;
        Spieler_Suche_Fund_Zeigen(1);
        break;
    // A persuaded prospect ends up here: the state stays as it is and no further progress is made
    // by the ticks.
    default: break;
    }
}
