// Builds the game world of configuration set 0: the clubs file, the players file, the
// alias list of the competitions file and the competitions file itself, from name
// parts and league rules written for this game.
// Every club and player name is made up here; the countries are real ones. The same
// program always writes the same bytes (its own random generator, a fixed seed).
//
//   weltgen <config directory>
#include "club/global.h"
#include "club/spieler.h"
#include "club/spielerconfig.h"
#include "club/stadion.h"
#include "club/team.h"
#include "club/teamconfig.h"
#include "club/trikot.h"
#include "os/os_text.h"
#include "platform/read_config.h"
#include "platform/util.h"

#include <cstdint>
#include <cstdio>
#include <algorithm>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// xorshift32: the data must not depend on the game's random table.
uint32_t zustand = 0x7E55A201u;
uint32_t zufall()
{
    zustand ^= zustand << 13;
    zustand ^= zustand >> 17;
    zustand ^= zustand << 5;
    return zustand;
}
int zahl(int von, int bis) { return von + static_cast<int>(zufall() % static_cast<uint32_t>(bis - von + 1)); }
template <typename T> const T& wahl(const std::vector<T>& v) { return v[static_cast<size_t>(zahl(0, static_cast<int>(v.size()) - 1))]; }

// UTF-8 source text into the game's code page, byte by byte (only the few letters used here).
std::string cp(const std::string& s)
{
    std::string r;
    for (size_t i = 0; i < s.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        if (c == 0xC3 && i + 1 < s.size()) {
            r += static_cast<char>(static_cast<unsigned char>(s[i + 1]) + 0x40);
            ++i;
        } else {
            r += static_cast<char>(c);
        }
    }
    return r;
}

struct Sprache {
    std::vector<std::string> ort_anfang, ort_ende, vereins_vor, vereins_nach, name_anfang, name_ende;
    std::string initialen;
};

// Name parts per language family; combined they make towns, clubs and surnames.
const Sprache deutsch{{"Kessel", "Varn", "Orm", "Drach", "Quell", "Wern", "Brisk", "Hald", "Merl", "Zinn", "Rabb",
                       "Tress", "Gond", "Lorm", "Fenn", "Stur", "Blaus", "Krumm", "Wiel", "Pless", "Ruhm", "Tolk"},
                      {"ingen", "bach", "heim", "rode", "stedt", "au", "hagen", "wald", "furt", "born", "see", "kamp",
                       "loh", "mar", "wede"},
                      {"FC", "SV", "TSV", "VfL", "SC", "FSV", "SpVgg", "TuS", "1. FC", "SG", "VfR"},
                      {"", "", "", "", "", " 04", " 09", " 1911", " 1896", " 07"},
                      {"Brenn", "Kessel", "Hall", "Mohr", "Stein", "Wend", "Lauf", "Kraus", "Feld", "Bau", "Rott",
                       "Tann", "Eck", "Holz", "Schmied", "Gern", "Lutt", "Pfahl", "Ried", "Sieb", "Wolk", "Zapf"},
                      {"er", "mann", "inger", "hofer", "ke", "berg", "ler", "rich", "bach", "hardt", "necker", "ow"},
                      "ABCDEFGHJKLMNOPRSTUVWZ"};
const Sprache englisch{{"Ash", "Brock", "Cold", "Dun", "Elm", "Fen", "Grey", "Holt", "Kings", "Marl", "Stan", "Thorn",
                        "Wey", "Bram", "Lynd", "Ock"},
                       {"ford", "bury", "ton", "ham", "wick", "field", "mouth", "dale", "port", "ley", "stow"},
                       {"", "", "", "Real "},
                       {" United", " Town", " City", " Rovers", " Athletic", " Wanderers", " Albion", " FC"},
                       {"Ash", "Brad", "Cart", "Dunn", "Fair", "Hamp", "Kell", "Mor", "Pens", "Rad", "Stan", "Whit"},
                       {"ley", "son", "ford", "well", "ton", "by", "more", "ham", "wick"},
                       "ABCDEGHJKLMNPRSTW"};
const Sprache franzoesisch{{"Mont", "Belle", "Val", "Roche", "Clair", "Font", "Beau", "Aur", "Sain", "Ver"},
                           {"ville", "mont", "court", "lac", "bourg", "fort", "ris", "lieu", "vaux"},
                           {"AS ", "FC ", "Olympique ", "Stade ", "RC ", "US "},
                           {""},
                           {"Dub", "Lam", "Mor", "Ren", "Gir", "Bon", "Fav", "Lec", "Mar", "Roc"},
                           {"ois", "ert", "and", "ier", "eau", "on", "el", "at"},
                           "ABCDEFGHJLMNOPRSTVY"};
const Sprache italienisch{{"Monte", "Castel", "Borgo", "Villa", "Porto", "Val", "Rocca", "Ponte", "Campo", "Serra"},
                          {"fiore", "verde", "nuovo", "alto", "mare", "lungo", "bianco", "chiaro", "sole"},
                          {"AC ", "US ", "Sporting ", "Atletico ", "Virtus ", "SS "},
                          {""},
                          {"Ross", "Bian", "Fer", "Gal", "Mar", "Ric", "Sal", "Ton", "Vit", "Lom"},
                          {"ini", "etti", "ucci", "oni", "elli", "ari", "ato", "esi"},
                          "ABCDEFGLMNPRSTV"};
const Sprache iberisch{{"Villa", "Puerto", "Monte", "Torre", "Campo", "Vega", "Sierra", "Alto", "Ribera", "Lago"},
                       {"alta", "verde", "nueva", "mar", "sol", "dorada", "blanca", "rosa"},
                       {"CD ", "CF ", "UD ", "SD ", "Atletico ", "Sporting "},
                       {""},
                       {"Gar", "Rod", "Fern", "Mor", "San", "Alv", "Cas", "Dom", "Per", "Ort"},
                       {"ez", "eiro", "ado", "illa", "ano", "ega", "oso", "ueira"},
                       "ABCDEFGHJLMNOPRSTV"};
const Sprache niederlaendisch{{"Dor", "Zand", "Oost", "Wes", "Hol", "Groen", "Berg", "Veld", "Maas", "Lek"},
                              {"dam", "hoven", "wijk", "veen", "burg", "dijk", "horst", "sloot"},
                              {"SV ", "VV ", "FC ", "SC ", "RKC "},
                              {""},
                              {"Van Dijk", "Bak", "Jans", "Meul", "Smit", "Vos", "Kuip", "Mol", "Dek", "Wout"},
                              {"er", "ens", "man", "stra", "sma", "link", "hof"},
                              "ABCDEFGHJKLMNPRSTW"};
const Sprache skandinavisch{{"Norr", "Sjö", "Berg", "Ek", "Lind", "Fors", "Ström", "Tall", "Ask", "Vall"},
                            {"köping", "by", "vik", "holm", "sund", "ås", "berga", "fors"},
                            {"IF ", "IK ", "BK ", "FF ", "GIF "},
                            {""},
                            {"Lund", "Berg", "Sand", "Holm", "Dahl", "Ek", "Ny", "Sjö", "Lind", "Åker"},
                            {"gren", "ström", "qvist", "berg", "lund", "man", "dal"},
                            "ABCDEFGHIJKLMNOPRSTU"};

struct Land {
    const char* name;
    int kontinent;
    const Sprache* sprache;
    int vereine;      // clubs in its league (0: no league)
    bool nationalteam;
    int staerke;      // general level of its football, 0..100
};

// The 15 scouting regions and their countries. Deutschland is the base nation.
const char* const kontinente[GLOBAL_MAX_KONTINENTE] = {
    "Mitteleuropa", "Westeuropa", "Britische Inseln", "Nordeuropa", "Südeuropa", "Osteuropa", "Balkan", "Nordafrika",
    "Westafrika", "Südliches Afrika", "Nordamerika", "Mittelamerika", "Südamerika", "Asien", "Ozeanien"};

const std::vector<Land> laender = {
    {"Deutschland", 0, &deutsch, 56, true, 85},      {"Österreich", 0, &deutsch, 16, true, 60},
    {"Schweiz", 0, &deutsch, 0, true, 62},           {"Frankreich", 1, &franzoesisch, 18, true, 82},
    {"Belgien", 1, &niederlaendisch, 0, true, 66},   {"Niederlande", 1, &niederlaendisch, 16, true, 74},
    {"England", 2, &englisch, 18, true, 86},         {"Schottland", 2, &englisch, 0, true, 55},
    {"Irland", 2, &englisch, 0, false, 48},          {"Schweden", 3, &skandinavisch, 16, true, 60},
    {"Norwegen", 3, &skandinavisch, 0, true, 54},    {"Dänemark", 3, &skandinavisch, 0, true, 60},
    {"Italien", 4, &italienisch, 18, true, 84},      {"Spanien", 4, &iberisch, 18, true, 86},
    {"Portugal", 4, &iberisch, 16, true, 72},        {"Polen", 5, &deutsch, 0, true, 56},
    {"Tschechien", 5, &deutsch, 0, true, 58},        {"Ungarn", 5, &deutsch, 0, false, 46},
    {"Kroatien", 6, &italienisch, 0, true, 66},      {"Serbien", 6, &italienisch, 0, true, 58},
    {"Griechenland", 6, &italienisch, 0, false, 50}, {"Marokko", 7, &franzoesisch, 0, true, 56},
    {"Ägypten", 7, &franzoesisch, 0, false, 46},     {"Nigeria", 8, &englisch, 0, true, 60},
    {"Ghana", 8, &englisch, 0, false, 52},           {"Senegal", 8, &franzoesisch, 0, true, 58},
    {"Südafrika", 9, &englisch, 0, false, 44},       {"Kamerun", 9, &franzoesisch, 0, false, 50},
    {"USA", 10, &englisch, 0, true, 58},             {"Kanada", 10, &englisch, 0, false, 46},
    {"Mexiko", 11, &iberisch, 0, true, 60},          {"Costa Rica", 11, &iberisch, 0, false, 44},
    {"Brasilien", 12, &iberisch, 0, true, 88},       {"Argentinien", 12, &iberisch, 0, true, 84},
    {"Uruguay", 12, &iberisch, 0, true, 64},         {"Japan", 13, &englisch, 0, true, 58},
    {"Südkorea", 13, &englisch, 0, false, 54},       {"Australien", 14, &englisch, 0, true, 52},
    {"Neuseeland", 14, &englisch, 0, false, 40},
};

// Climate per region: temperature, rain in percent, altitude in metres.
const int klima[GLOBAL_MAX_KONTINENTE][3] = {{12, 55, 300}, {13, 60, 200},  {10, 75, 100}, {6, 60, 200},
                                             {19, 35, 400}, {10, 50, 300},  {16, 40, 500}, {24, 15, 600},
                                             {28, 55, 200}, {21, 30, 1300}, {14, 45, 400}, {25, 50, 1500},
                                             {22, 55, 700}, {15, 60, 200},  {18, 50, 100}};

std::string nachname(const Sprache& s)
{
    // One draw per statement: the operands of + have no fixed order of evaluation.
    const std::string& ende = wahl(s.name_ende);
    const std::string& anfang = wahl(s.name_anfang);
    return cp(anfang + ende);
}

char initiale(const Sprache& s) { return s.initialen[static_cast<size_t>(zahl(0, static_cast<int>(s.initialen.size()) - 1))]; }

std::set<std::string> benutzte_orte;
std::string ort(const Sprache& s)
{
    for (int versuch = 0;; ++versuch) {
        const std::string& ende = wahl(s.ort_ende);
        const std::string& anfang = wahl(s.ort_anfang);
        std::string o = cp(anfang + ende);
        if (o.size() <= 18 && benutzte_orte.insert(o).second) return o;
        if (versuch > 200) {
            o = o.substr(0, 14) + std::to_string(benutzte_orte.size());
            benutzte_orte.insert(o);
            return o;
        }
    }
}

// Skin and hair: class, and the 16-bit colours the face code paints with.
constexpr int haut_farbe[9] = {58465, 65269, 65139, 62695, 58465, 50017, 39585, 31360, 22945};
constexpr int haar_farbe[6] = {0, 63215, 33280, 33280, 0, 43041};

int gesicht(int haut, int haar)
{
    const bool dunkel = haut >= 7;
    static const std::vector<int> h1 = {0, 2, 5, 7, 8, 15, 19, 21, 23, 32, 33, 35, 43, 44, 45, 46, 47, 48, 51};
    static const std::vector<int> h2 = {3, 6, 10, 12, 14, 16, 17, 25, 28, 36, 37, 38, 39, 42, 52, 53, 54, 55, 56, 57, 59, 61};
    static const std::vector<int> h4 = {1, 4, 9, 13, 18, 22, 24, 26, 27, 29, 30, 34, 40, 41, 49, 50};
    static const std::vector<int> h5 = {11, 20, 31, 58, 60};
    uint32_t code = 0;
    code |= static_cast<uint32_t>(zahl(0, dunkel ? 9 : 31)) << 26;
    code |= static_cast<uint32_t>(zahl(0, dunkel ? 9 : 31)) << 20;
    int teil3 = dunkel ? zahl(0, 9)
                : (haar == 1 || haar >= 6) ? wahl(h1)
                : (haar == 2 || haar == 3) ? wahl(h2)
                : haar == 4                ? wahl(h4)
                                           : wahl(h5);
    code |= static_cast<uint32_t>(teil3) << 13;
    code |= static_cast<uint32_t>(zahl(0, dunkel ? 9 : 30)) << 7;
    code |= static_cast<uint32_t>(dunkel ? 0 : zahl(0, 11)) << 2;
    code |= dunkel ? 1u : 0u;
    code &= 0x7FFFFFFFu;
    return code == 0 ? 1 << 7 : static_cast<int>(code);
}

int naechster_spieler = 0;
std::set<std::string> benutzte_spielernamen;

// The skills 0..19 a player of the type is likely to learn.
const std::vector<int> typisch[4] = {{}, {3, 4, 5, 8, 9, 10, 11, 12, 13, 14, 15, 16, 18}, {0, 1, 2, 3, 4, 5, 8, 9, 10, 11, 13, 14, 15, 16, 18, 19}, {2, 3, 4, 6, 7, 15, 16, 17, 19}};

// One player; staerke is the level in strength units (0..12000).
void spieler_anlegen(int p, int nation_team, const Sprache& s, int art, int zeile, int spalte, int staerke, int nummer,
                     bool scout)
{
    std::string name;
    for (int v = 0; v < 50; ++v) {
        name = nachname(s);
        if (benutzte_spielernamen.insert(name + initiale(s)).second) break;
    }
    if (name.size() > 24) name.resize(24);
    Spieler_String(SP_NACHNAME, p, name.c_str(), WRITE);
    char vorname[3] = {initiale(s), '.', 0};
    Spieler_String(SP_VORNAME, p, vorname, WRITE);
    if (staerke < 500) staerke = 500;
    if (staerke > 12000) staerke = 12000;
    Spieler_Wert(SP_STAERKE, p, staerke / 1000 * 1000, WRITE);
    int max = (staerke + zahl(0, 4000) + 1999) / 2000 * 2000;
    Spieler_Wert(SP_MAX_STAERKE, p, max > 12000 ? 12000 : max, WRITE);
    Spieler_Wert(SP_NATION, p, nation_team, WRITE);
    const int groesse = art == 0 ? zahl(184, 199) : art == 1 ? zahl(176, 194) : art == 2 ? zahl(166, 188) : zahl(170, 193);
    Spieler_Wert(SP_GROESSE, p, groesse, WRITE);
    Spieler_Wert(SP_ART, p, art, WRITE);
    Spieler_Wert(SP_REST_EINSAETZE, p, zahl(30, 150), WRITE);
    Spieler_Wert(SP_LIEBLINGS_SPALTE, p, spalte, WRITE);
    Spieler_Wert(SP_LIEBLINGS_ZEILE, p, zeile, WRITE);
    Spieler_Wert(SP_RUECKENNUMMER_DATEI, p, nummer, WRITE);
    const int haut = zahl(1, 8), haar = zahl(1, 5);
    Spieler_Wert(SP_HAUTFARBE, p, haut_farbe[haut], WRITE);
    Spieler_Wert(SP_HAARFARBE, p, haar_farbe[haar], WRITE);
    Spieler_Wert(SP_GESICHT, p, gesicht(haut, haar), WRITE);
    // Attributes: learned skills for the better players, a locked one now and then, a rare negative trait.
    for (int a = 0; a < SPIELER_ATTRIBUT_ANZAHL; ++a) Spieler_Wert(a, p, 0, WRITE);
    int gelernt = staerke >= 9000 ? zahl(1, 2) : staerke >= 6000 ? zahl(0, 1) : (zahl(0, 3) == 0 ? 1 : 0);
    int aktiv = 0;
    if (art == 0) {
        for (int k = 0; k < gelernt; ++k) Spieler_Wert(zahl(47, 52), p, 1000, WRITE);
    } else {
        for (int k = 0; k < gelernt; ++k) Spieler_Wert(wahl(typisch[art]), p, 1000, WRITE);
        if (zahl(0, 4) == 0) Spieler_Wert(zahl(0, 19), p, -1, WRITE);
    }
    for (int a = 0; a < SPIELER_ATTRIBUT_ANZAHL; ++a) aktiv += Spieler_Wert(a, p, 0, READ) > 0 ? 1 : 0;
    if (aktiv < 3 && zahl(0, 19) == 0) Spieler_Wert(zahl(40, 46), p, 1000, WRITE);
    if (scout) Spieler_Wert(SP_STATUS, p, static_cast<int>(SP_STATUS_SCOUT), OR_FLAG);
}

// A squad of 20: 2 goalkeepers, 6 defenders, 7 midfielders, 5 forwards with their numbers.
void kader_anlegen(int team, int nation_team, const Sprache& s, int niveau_von, int niveau_bis)
{
    struct Platz {
        int art, zeile_von, zeile_bis, nummer;
    };
    static const Platz plaetze[MAX_SPIELER_PRO_TEAM] = {
        {0, 0, 0, 1},   {0, 0, 0, 22},  {1, 1, 3, 2},   {1, 1, 3, 3},   {1, 1, 3, 4},  {1, 1, 3, 5},   {1, 1, 3, 13},
        {1, 1, 3, 15},  {2, 4, 7, 6},   {2, 4, 7, 7},   {2, 4, 7, 8},   {2, 4, 7, 10}, {2, 4, 7, 14},  {2, 4, 7, 16},
        {2, 4, 7, 18},  {3, 8, 10, 9},  {3, 8, 10, 11}, {3, 8, 10, 17}, {3, 8, 10, 19}, {3, 8, 10, 20}};
    int32_t* liste = Team_Spielerlisten[team];
    for (int i = 0; i < MAX_SPIELER_PRO_TEAM; ++i) {
        const Platz& pl = plaetze[i];
        int p = naechster_spieler++;
        int zeile = pl.art == 0 ? 0 : zahl(pl.zeile_von, pl.zeile_bis);
        int spalte = pl.art == 0 ? 3 : zahl(0, 6);
        spieler_anlegen(p, nation_team, s, pl.art, zeile, spalte, zahl(niveau_von, niveau_bis), pl.nummer, false);
        liste[i] = p;
    }
    Team_Struktur_Array[team].spieleranzahl = MAX_SPIELER_PRO_TEAM;
}

bool aehnlich(int a, int b) { return Trikot_Verwechselbar(a, b); }

// The designs write their colours into the team's colour set, as the shirt pictures paint them.
// A club's four shirts stand apart: the second shirt from the first, the goalkeeper's from both,
// the second goalkeeper shirt from all three. A drawn design that does not is moved on (the
// next design, the next goalkeeper colour), so the draws stay those of every other club.
void farben(int team, int trikot, int ausweich, int torwart)
{
    while (aehnlich(ausweich, trikot)) ausweich = (ausweich + 1) % TRIKOT_ANZAHL;
    // Anthracite and yellow first, as drawn; then green, sky blue, purple, orange, blue, red.
    const int andere = torwart == 10 ? 40 : 10;
    const int torwart_farben[] = {torwart, andere, 6, 70, 50, 3, 20, 30};
    int tw = torwart;
    for (int d : torwart_farben)
        if (!aehnlich(d, trikot) && !aehnlich(d, ausweich)) {
            tw = d;
            break;
        }
    const int ersatz_farben[] = {andere, torwart, 6, 70, 50, 3, 20, 30};
    int ersatz_tw = andere;
    for (int d : ersatz_farben)
        if (!aehnlich(d, trikot) && !aehnlich(d, ausweich) && !aehnlich(d, tw)) {
            ersatz_tw = d;
            break;
        }
    std::memset(Team_Fix_Array[team].farben, 0, sizeof Team_Fix_Array[team].farben);
    Trikot_Set_TrikotNr(team, trikot, TRIKOT_SPIELER);
    Trikot_Set_TrikotNr(team, ausweich, TRIKOT_ALTERNATIV);
    Trikot_Set_TrikotNr(team, tw, TRIKOT_TORWART);
    Trikot_Set_TrikotNr(team, ersatz_tw, TRIKOT_ALTERNATIV_TORWART);
}

// One draw per statement, last argument first as the shipped data was made: the order
// of function arguments is not fixed, and the data must come out the same whatever
// compiler builds the generator.
void farben_ziehen(int team)
{
    const int torwart = zahl(0, 1) ? 10 : 40;
    const int ausweich = zahl(0, 79);
    const int trikot = zahl(0, 79);
    farben(team, trikot, ausweich, torwart);
}

void stadion(int team, const std::string& name, int sitze, int steh)
{
    Stadion_Daten d{};
    IO_Copy_String(d.name, name.c_str(), 29);
    d.sitze = sitze / 500 * 500;
    d.stehplaetze = steh / 500 * 500;
    d.kapazitaet = d.sitze + d.stehplaetze;
    Stadion_Neu(team, &d);
}


// ---------------------------------------------------------------- the competitions

// The leagues of the countries with clubs: identification prefix, the league's and the
// cup's name, and how many of its places go to the continental competitions: straight
// into the champions' groups, into their qualifying round, into the second competition.
// The place after them stands for last season's cup winner.
struct Ligaland {
    const char* land;
    const char* kuerzel;
    const char* liga;
    const char* pokal;
    int meister, quali, europa;
};
const std::vector<Ligaland> ligalaender = {
    {"Deutschland", "DE", "Erste Liga", "Landespokal", 2, 1, 2},
    {"Österreich", "AT", "Österreichische Liga", "Österreichischer Pokal", 0, 1, 2},
    {"Frankreich", "FR", "Französische Liga", "Französischer Pokal", 2, 1, 2},
    {"Niederlande", "NL", "Niederländische Liga", "Niederländischer Pokal", 1, 1, 2},
    {"England", "EN", "Englische Liga", "Englischer Pokal", 2, 1, 2},
    {"Schweden", "SE", "Schwedische Liga", "Schwedischer Pokal", 0, 0, 3},
    {"Italien", "IT", "Italienische Liga", "Italienischer Pokal", 2, 1, 2},
    {"Spanien", "ES", "Spanische Liga", "Spanischer Pokal", 2, 1, 2},
    {"Portugal", "PT", "Portugiesische Liga", "Portugiesischer Pokal", 1, 1, 2},
};

// Picture numbers: each has its trophy and its office film.
enum Grafik {
    G_LIGA1 = 0, G_LIGA2 = 1, G_LIGA3 = 2, G_POKAL = 3, G_SUPERCUP = 4, G_LIGA_AUSLAND = 5,
    G_POKAL_AUSLAND = 7, G_MEISTERLIGA = 8, G_EUROPAPOKAL = 9, G_WM = 10, G_WM_QUALI = 11, G_EM = 12,
    G_EM_QUALI = 13, G_AMERIKA = 14, G_AFRIKA_ASIEN = 15
};

class Wettbewerbsdatei {
  public:
    explicit Wettbewerbsdatei(const std::map<int, std::string>& aliase) : aliase_(aliase) {}
    void zeile(const std::string& z) { text_ += z + "\r\n"; }
    void neu(const std::string& kommentar)
    {
        zeile("");
        zeile("; " + cp(kommentar));
        zeile("NEUER_WETTBEWERB");
    }
    void wert(const char* schluessel, const std::string& w)
    {
        std::string z = std::string("\t") + schluessel;
        z.append(static_cast<size_t>(std::max<int>(1, 35 - static_cast<int>(std::strlen(schluessel)))), ' ');
        zeile(z + w);
    }
    void wert(const char* schluessel, int w) { wert(schluessel, std::to_string(w)); }
    // The head of a competition: a comment, NEUER_WETTBEWERB and its names and size.
    void anfang(const std::string& kommentar, const std::string& kennung, const std::string& name,
                const std::string& gruppe, const std::string& familie, int teams)
    {
        neu(kommentar);
        wert("IDENTIFIKATION", kennung);
        text("NAME", name);
        if (!gruppe.empty()) text("GRUPPEN_NAME", gruppe);
        wert("SUPER_ART", familie);
        wert("TEAMS", teams);
    }
    void text(const char* schluessel, const std::string& t) { wert(schluessel, std::string("\"").append(cp(t)).append("\"")); }
    std::string team(int t) const { return std::string("#").append(aliase_.at(t)); }
    void teams(const char* schluessel, const std::vector<int>& liste)
    {
        std::string w;
        for (int t : liste) w.append(w.empty() ? "" : ",").append(team(t));
        wert(schluessel, w);
    }
    // One target per table place; the places after the last target need none.
    void quali(const std::vector<std::string>& ziele)
    {
        size_t n = ziele.size();
        while (n > 0 && ziele[n - 1] == "NIX") --n;
        std::string w;
        for (size_t i = 0; i < n; ++i) w += (i ? "," : "") + ziele[i];
        wert("QUALI_FUER", w);
    }
    void modi(std::initializer_list<const char*> m)
    {
        for (const char* x : m) wert("MODUS", x);
    }
    void runden(std::initializer_list<const char*> r)
    {
        for (const char* x : r) wert("RUNDENTEXT", x);
    }
    const std::string& inhalt() const { return text_; }

  private:
    const std::map<int, std::string>& aliase_;
    std::string text_;
};

// The team numbers of the aliases file, as the reader sees them.
std::map<int, std::string> aliase_lesen(const std::string& pfad)
{
    std::map<int, std::string> m;
    std::ifstream in(pfad, std::ios::binary);
    std::string zeile;
    while (std::getline(in, zeile)) {
        std::istringstream z(zeile);
        std::string name;
        int nummer = -1;
        if (z >> name >> nummer) m.emplace(nummer, name);
    }
    return m;
}

std::vector<std::string> ziele(size_t n, const std::string& vorgabe = "NIX") { return std::vector<std::string>(n, vorgabe); }

void setze(std::vector<std::string>& z, int von, int bis, const std::string& ziel)
{
    for (int p = von; p < bis && p < static_cast<int>(z.size()); ++p) z[static_cast<size_t>(p)] = ziel;
}

std::vector<int> teil(const std::vector<int>& v, int von, int bis)
{
    return std::vector<int>(v.begin() + von, v.begin() + std::min<int>(bis, static_cast<int>(v.size())));
}

// A competition of groups: group g takes entrant i when i mod groups is g.
std::vector<std::vector<int>> verteilen(const std::vector<int>& teams, int gruppen)
{
    std::vector<std::vector<int>> g(static_cast<size_t>(gruppen));
    for (size_t i = 0; i < teams.size(); ++i) g[i % static_cast<size_t>(gruppen)].push_back(teams[i]);
    return g;
}

// National teams strongest first, dealt into the groups pot by pot.
std::vector<int> nach_staerke(std::vector<int> teams, const std::vector<int>& staerke)
{
    std::stable_sort(teams.begin(), teams.end(), [&](int a, int b) { return staerke[static_cast<size_t>(a)] > staerke[static_cast<size_t>(b)]; });
    return teams;
}

struct Gruppenrunde {
    std::string kennung;   // identification prefix, the groups get _A, _B ... or _1, _2 ...
    std::string name, familie;
    bool ziffern;
    int gruppen, teams_je, spieltage;
};

std::string gruppen_kennung(const Gruppenrunde& r, int g)
{
    return r.kennung + (r.ziffern ? std::to_string(g + 1) : std::string(1, static_cast<char>('A' + g)));
}

// The groups of a round: linked as parallel groups, all shown beside the first.
void gruppen_schreiben(Wettbewerbsdatei& d, const Gruppenrunde& r, const std::vector<std::vector<int>>& start,
                       const std::function<void(int)>& rest)
{
    for (int g = 0; g < r.gruppen; ++g) {
        const std::string gruppe = r.ziffern ? "Gruppe " + std::to_string(g + 1) : std::string("Gruppe ") + static_cast<char>('A' + g);
        d.anfang(r.name + ", " + gruppe, gruppen_kennung(r, g), r.name, gruppe, r.familie, r.teams_je);
        if (r.spieltage > 0) d.wert("SPIELTAGE", r.spieltage);
        d.wert("ANZ_PARALLEL_GRUPPEN", r.gruppen);
        if (g + 1 < r.gruppen) d.wert("PARALLELGRUPPE", gruppen_kennung(r, g + 1));
        if (g == 0)
            for (int h = 2; h < r.gruppen; ++h) d.wert("VISUELL_PARALLEL", gruppen_kennung(r, h));
        if (!start.empty()) d.teams("STARTTEILNEHMER", start[static_cast<size_t>(g)]);
        rest(g);
    }
}

void termine(Wettbewerbsdatei& d, const char* tag, int start, int ende, int qualiwoche = 0)
{
    d.wert("WOCHENTAG", tag);
    d.wert("STARTWOCHE", start);
    d.wert("ENDWOCHE", ende);
    if (qualiwoche) d.wert("QUALIWOCHE", qualiwoche);
}

// The competitions of the world: leagues and cups of every country with clubs (the
// base nation's three divisions with promotion and relegation, its cup and super cup),
// two continental club competitions fed by the leagues and cups, and the national
// teams' world and continental tournaments. The friendly matches are the placeholder
// competition every season sets up.
std::string wettbewerbe_text(const std::map<int, std::string>& aliase, const std::vector<std::vector<int>>& vereine,
                             const std::vector<int>& staerke)
{
    Wettbewerbsdatei d(aliase);
    auto land_nr = [](const char* name) {
        for (size_t i = 0; i < laender.size(); ++i)
            if (std::strcmp(laender[i].name, name) == 0) return static_cast<int>(i) + 1;
        return -1;
    };
    auto kontinent_name = [](const char* land) {
        for (const Land& l : laender)
            if (std::strcmp(l.name, land) == 0) return std::string(kontinente[l.kontinent]);
        return std::string();
    };
    auto clubs = [&](const Ligaland& l) { return vereine[static_cast<size_t>(land_nr(l.land))]; };
    auto liga_id = [](const Ligaland& l, int stufe) { return std::string(l.kuerzel) + "_LIGA" + (stufe ? std::to_string(stufe) : ""); };
    auto pokal_id = [](const Ligaland& l) { return std::string(l.kuerzel) + "_POKAL"; };
    const Ligaland& de = ligalaender[0];
    const std::vector<int> de_vereine = clubs(de);
    const std::vector<std::vector<int>> division = {teil(de_vereine, 0, 18), teil(de_vereine, 18, 36), teil(de_vereine, 36, 56)};

    // Last season's places stand in the order of the clubs file.
    std::vector<int> meister_gruppe, meister_quali, europa;
    for (int platz = 0; platz < 2; ++platz)
        for (const Ligaland& l : ligalaender)
            if (platz < l.meister) meister_gruppe.push_back(clubs(l)[static_cast<size_t>(platz)]);
    for (const Ligaland& l : ligalaender) {
        const std::vector<int> c = clubs(l);
        for (int p = l.meister; p < l.meister + l.quali; ++p) meister_quali.push_back(c[static_cast<size_t>(p)]);
        for (int p = l.meister + l.quali; p <= l.meister + l.quali + l.europa; ++p) europa.push_back(c[static_cast<size_t>(p)]);
    }

    d.zeile(cp("; Die Wettbewerbe der Spielwelt: die drei Ligen, der Pokal und der Supercup der"));
    d.zeile(cp("; Basisnation, Liga und Pokal jedes anderen Landes mit Vereinen, die Meisterliga und"));
    d.zeile(cp("; der Europapokal, die Weltmeisterschaft alle vier Jahre mit ihrer Qualifikation und die"));
    d.zeile(cp("; Turniere der Kontinente. Gemacht von tools/weltgen; Namen nach \"#\" stehen in"));
    d.zeile(cp("; 1_wettbewerb_alias.cfg. Wochen zählen ab dem 3. Juli."));
    d.zeile("CHECKSUMME 0");
    d.wert("INFOTEXT", "\"Wettbewerbe der Spielwelt\"");
    d.wert("VERSION", 201);

    // Club competitions and the qualifications of the national teams are played at the
    // home side's ground (HEIMRECHT); the super cup and the tournaments at a neutral one.
    // The base nation's league system. All leagues of the world are one family, and so
    // are all national cups: a family's competitions share the days of its calendar, so
    // that the leagues of different countries play on the same weekends, while a club's
    // league, cup and continental matches fall on different days.
    const char* namen[3] = {"Erste Liga", "Zweite Liga", "Dritte Liga"};
    const int wichtig[3] = {80, 60, 45};
    // A league's calendar position is the percentage of the ticket price its clubs start with.
    // The lower divisions ask a larger share of their lower fair price: their clubs pay
    // salaries and training much like those above them, and their gate has to carry it.
    const int preis[3] = {110, 115, 120};
    for (int stufe = 0; stufe < 3; ++stufe) {
        const int n = static_cast<int>(division[static_cast<size_t>(stufe)].size());
        d.anfang(namen[stufe], liga_id(de, stufe + 1), namen[stufe], "", "LIGA", n);
        d.wert("BASISLIGA", "JA");
        d.wert("LAND", d.team(land_nr(de.land)));
        d.text("KONTINENT", kontinent_name(de.land));
        if (stufe < 2) d.wert("VISUELL_NACHFOLGER", liga_id(de, stufe + 2));
        d.modi({"HEIMRECHT", "ENGLISCHE_TABELLE"});
        termine(d, "Samstag", stufe == 2 ? 4 : 5, stufe == 2 ? 44 : 43);
        d.wert("QUOTE_WOCHENTAG", 85);
        d.wert("QUALI_ZU_SAISONSTART", "JA");
        d.wert("WICHTIG", wichtig[stufe]);
        d.wert("KALENDER_POSITION", preis[stufe]);
        d.wert("GRAFIK_NUMMER", stufe == 0 ? G_LIGA1 : stufe == 1 ? G_LIGA2 : G_LIGA3);
        d.teams("STARTTEILNEHMER", division[static_cast<size_t>(stufe)]);
        // Promotion and relegation: three up, three down between neighbouring divisions.
        auto system = ziele(static_cast<size_t>(n), liga_id(de, stufe + 1));
        if (stufe > 0) setze(system, 0, 3, liga_id(de, stufe));
        if (stufe < 2) setze(system, n - 3, n, liga_id(de, stufe + 2));
        d.quali(system);
        auto pokal = ziele(static_cast<size_t>(n), "DE_POKAL1");
        if (stufe == 0) {
            setze(pokal, 0, 8, "DE_POKAL2");
            auto kontinent = ziele(static_cast<size_t>(n));
            setze(kontinent, 0, de.meister, "ML_GR_A");
            setze(kontinent, de.meister, de.meister + de.quali, "ML_QUALI");
            setze(kontinent, de.meister + de.quali, de.meister + de.quali + de.europa, "EUROPAPOK");
            d.quali(kontinent);
            d.quali(pokal);
            auto super = ziele(1, "DE_SUPER");
            d.quali(super);
        } else {
            d.quali(pokal);
        }
    }

    // The other countries' leagues.
    for (size_t i = 1; i < ligalaender.size(); ++i) {
        const Ligaland& l = ligalaender[i];
        const std::vector<int> c = clubs(l);
        const int n = static_cast<int>(c.size());
        d.anfang(l.liga, liga_id(l, 0), l.liga, "", "LIGA", n);
        d.wert("BASISLIGA", "JA");
        d.wert("LAND", d.team(land_nr(l.land)));
        d.text("KONTINENT", kontinent_name(l.land));
        d.modi({"HEIMRECHT", "ENGLISCHE_TABELLE"});
        termine(d, "Samstag", 5, 43);
        d.wert("QUOTE_WOCHENTAG", 85);
        d.wert("QUALI_ZU_SAISONSTART", "JA");
        d.wert("WICHTIG", 65);
        d.wert("KALENDER_POSITION", 115);
        d.wert("GRAFIK_NUMMER", G_LIGA_AUSLAND);
        d.teams("STARTTEILNEHMER", c);
        d.quali(ziele(static_cast<size_t>(n), liga_id(l, 0)));
        auto kontinent = ziele(static_cast<size_t>(n));
        setze(kontinent, 0, l.meister, "ML_GR_A");
        setze(kontinent, l.meister, l.meister + l.quali, "ML_QUALI");
        setze(kontinent, l.meister + l.quali, l.meister + l.quali + l.europa, "EUROPAPOK");
        d.quali(kontinent);
        auto pokal = ziele(static_cast<size_t>(n));
        setze(pokal, 0, 16, pokal_id(l));
        d.quali(pokal);
    }

    // The base nation's cup: all 56 clubs. The first round of 48 leaves 24 winners, who
    // meet the best eight of the first division in the second.
    d.anfang("Landespokal, 1. Runde", "DE_POKAL1", de.pokal, "", "POKAL", 48);
    d.wert("SPIELTAGE", 1);
    d.modi({"HEIMRECHT", "KO_SYSTEM", "VERLAENGERUNG", "ELFMETERSCHIESSEN", "LOSEN"});
    d.wert("LAND", d.team(land_nr(de.land)));
    termine(d, "Mittwoch", 6, 8);
    d.wert("NACHFOLGERUNDE", "DE_POKAL2");
    d.wert("WICHTIG", 55);
    d.wert("GRAFIK_NUMMER", G_POKAL);
    d.runden({"1.RUNDE"});
    std::vector<int> erste_runde = teil(division[0], 8, 18);
    for (int stufe = 1; stufe < 3; ++stufe)
        for (int t : division[static_cast<size_t>(stufe)]) erste_runde.push_back(t);
    d.teams("STARTTEILNEHMER", erste_runde);
    d.quali(ziele(24, "DE_POKAL2"));

    d.anfang("Landespokal, ab der 2. Runde", "DE_POKAL2", de.pokal, "", "POKAL", 32);
    d.modi({"HEIMRECHT", "KO_SYSTEM", "VERLAENGERUNG", "ELFMETERSCHIESSEN", "LOSEN"});
    d.wert("LAND", d.team(land_nr(de.land)));
    termine(d, "Mittwoch", 12, 42);
    d.wert("POKAL_PRAEMIE", "JA");
    d.wert("WICHTIG", 70);
    d.wert("GRAFIK_NUMMER", G_POKAL);
    d.runden({"2.RUNDE", "ACHTELFINALE", "VIERTELFINALE", "HALBFINALE", "FINALE"});
    d.teams("STARTTEILNEHMER", teil(division[0], 0, 8));
    d.quali(ziele(1, "DE_SUPER"));
    d.quali(ziele(1, "EUROPAPOK"));

    // The champion against the cup winner before the season.
    d.anfang("Supercup", "DE_SUPER", "Supercup", "", "SUPER_DE", 2);
    d.modi({"KO_SYSTEM", "ELFMETERSCHIESSEN"});
    d.wert("LAND", d.team(land_nr(de.land)));
    termine(d, "Samstag", 3, 4);
    d.wert("WICHTIG", 40);
    d.wert("GRAFIK_NUMMER", G_SUPERCUP);
    d.runden({"FINALE"});
    d.teams("STARTTEILNEHMER", {division[0][0], de_vereine[static_cast<size_t>(de.meister + de.quali + de.europa)]});

    // The other countries' cups: sixteen clubs, the best of their league.
    for (size_t i = 1; i < ligalaender.size(); ++i) {
        const Ligaland& l = ligalaender[i];
        d.anfang(l.pokal, pokal_id(l), l.pokal, "", "POKAL", 16);
        d.modi({"HEIMRECHT", "KO_SYSTEM", "VERLAENGERUNG", "ELFMETERSCHIESSEN", "LOSEN"});
        d.wert("LAND", d.team(land_nr(l.land)));
        termine(d, "Mittwoch", 10, 40);
        d.wert("WICHTIG", 50);
        d.wert("GRAFIK_NUMMER", G_POKAL_AUSLAND);
        d.runden({"ACHTELFINALE", "VIERTELFINALE", "HALBFINALE", "FINALE"});
        d.teams("STARTTEILNEHMER", teil(clubs(l), 0, 16));
        d.quali(ziele(1, "EUROPAPOK"));
    }

    // The champions' competition: a qualifying round over two legs, four groups of four,
    // then the last eight over two legs. Its losers of the qualifying round go on in the
    // second competition; both are one family, so a club plays in the more important one.
    d.anfang("Meisterliga, Qualifikation", "ML_QUALI", "Meisterliga", "Qualifikation", "EUROPA", 8);
    d.wert("SPIELTAGE", 1);
    d.modi({"HEIMRECHT", "KO_SYSTEM", "RUECKSPIELE", "VERLAENGERUNG", "AUSWTORE_DOPPELT", "LOSEN"});
    termine(d, "Dienstag", 2, 4);
    d.wert("RUECKSPIEL_NACH_ZWEI_WOCHEN", "JA");
    d.wert("NACHFOLGERUNDE", "ML_GR_A");
    d.wert("WICHTIG", 85);
    d.wert("ANTRITTS_PRAEMIE", 500000);
    d.wert("GRAFIK_NUMMER", G_MEISTERLIGA);
    d.runden({"QUALIFIKATIONSRUNDE"});
    d.teams("STARTTEILNEHMER", meister_quali);
    auto ml_quali = ziele(8);
    setze(ml_quali, 0, 4, "ML_GR_A");
    setze(ml_quali, 4, 8, "EUROPAPOK");
    d.quali(ml_quali);

    const Gruppenrunde ml{"ML_GR_", "Meisterliga", "EUROPA", false, 4, 4, 0};
    gruppen_schreiben(d, ml, verteilen(meister_gruppe, 4), [&](int) {
        d.modi({"HEIMRECHT", "ENGLISCHE_TABELLE", "LOSEN"});
        termine(d, "Dienstag", 8, 22);
        d.wert("NACHFOLGERUNDE", "ML_FINALE");
        d.wert("WICHTIG", 95);
        d.wert("ANTRITTS_PRAEMIE", 1000000);
        d.wert("SIEG_PRAEMIE", 500000);
        d.wert("UNENTSCHIEDEN_PRAEMIE", 250000);
        d.wert("GRAFIK_NUMMER", G_MEISTERLIGA);
        d.quali(ziele(2, "ML_FINALE"));
    });

    d.anfang("Meisterliga, Finalrunde", "ML_FINALE", "Meisterliga", "Finalrunde", "EUROPA", 8);
    d.modi({"HEIMRECHT", "KO_SYSTEM", "RUECKSPIELE", "VERLAENGERUNG", "AUSWTORE_DOPPELT", "LOSEN"});
    termine(d, "Dienstag", 30, 44);
    d.wert("RUECKSPIEL_NACH_ZWEI_WOCHEN", "JA");
    d.wert("WICHTIG", 100);
    d.wert("SIEG_PRAEMIE", 1000000);
    d.wert("UNENTSCHIEDEN_PRAEMIE", 500000);
    d.wert("GRAFIK_NUMMER", G_MEISTERLIGA);
    d.runden({"VIERTELFINALE", "HALBFINALE", "FINALE"});

    // The second competition: 32 clubs from the leagues, the cup winners and the losers
    // of the champions' qualifying round, knock-out over two legs.
    d.anfang("Europapokal", "EUROPAPOK", "Europapokal", "", "EUROPA", 32);
    d.modi({"HEIMRECHT", "KO_SYSTEM", "RUECKSPIELE", "VERLAENGERUNG", "AUSWTORE_DOPPELT", "LOSEN"});
    // Its draw waits until the champions' qualifying round has played its return legs
    // (two weeks after a first leg in its last week), in the week of its first dates.
    termine(d, "Donnerstag", 7, 44, 7);
    d.wert("RUECKSPIEL_NACH_ZWEI_WOCHEN", "JA");
    d.wert("WICHTIG", 75);
    d.wert("ANTRITTS_PRAEMIE", 300000);
    d.wert("SIEG_PRAEMIE", 250000);
    d.wert("UNENTSCHIEDEN_PRAEMIE", 100000);
    d.wert("GRAFIK_NUMMER", G_EUROPAPOKAL);
    d.runden({"1.RUNDE", "ACHTELFINALE", "VIERTELFINALE", "HALBFINALE", "FINALE"});
    d.teams("STARTTEILNEHMER", europa);

    // The national teams: the world tournament every four years with its qualification
    // in the same season, and the continental tournaments two years later. After each
    // tournament every team of a qualification or a fixed field enters it again.
    std::vector<int> national, europa_national, amerika, afrika_asien;
    for (size_t i = 0; i < laender.size(); ++i) {
        const Land& l = laender[i];
        if (!l.nationalteam) continue;
        const int t = static_cast<int>(i) + 1;
        national.push_back(t);
        if (l.kontinent <= 6) europa_national.push_back(t);
        else if (l.kontinent >= 10 && l.kontinent <= 12) amerika.push_back(t);
        else afrika_asien.push_back(t);
    }
    national = nach_staerke(national, staerke);
    europa_national = nach_staerke(europa_national, staerke);

    struct Turnier {
        std::string kennung, name, quali_name;
        int grafik, quali_grafik, startjahr;
        const std::vector<int>* teams;
        int quali_gruppen, quali_teams, endrunde_gruppen;
        int direkt, dritte; // first and second of every group, and the best thirds
    };
    const Turnier turniere[] = {
        {"WM", "Weltmeisterschaft", "WM-Qualifikation", G_WM, G_WM_QUALI, 0, &national, 7, 4, 4, 14, 2},
        {"EM", "Europameisterschaft", "EM-Qualifikation", G_EM, G_EM_QUALI, 2, &europa_national, 3, 6, 2, 6, 2},
    };
    for (const Turnier& t : turniere) {
        const Gruppenrunde quali{t.kennung + "Q_", t.quali_name, t.kennung + "Q", true, t.quali_gruppen, t.quali_teams, 0};
        // Pot by pot: the strongest team of each pot in the first group.
        std::vector<std::vector<int>> gruppen(static_cast<size_t>(t.quali_gruppen));
        for (size_t i = 0; i < t.teams->size(); ++i) gruppen[i % gruppen.size()].push_back((*t.teams)[i]);
        const std::string endrunde = t.kennung + "_GR_A";
        gruppen_schreiben(d, quali, gruppen, [&](int g) {
            d.modi({"HEIMRECHT", "ENGLISCHE_TABELLE"});
            // Fridays: the clubs' league and cup matches keep the other days.
            termine(d, "Freitag", 6, 42);
            d.wert("ALLE_X_JAHRE", 4);
            d.wert("STARTJAHR", t.startjahr);
            d.wert("WICHTIG", 80);
            d.wert("GRAFIK_NUMMER", t.quali_grafik);
            // The first two of every group go through, then the best thirds.
            d.wert("QUALIFIKANTEN_MISCHEN", "JA");
            d.wert("WEITERKOMM_ANZ", t.direkt);
            d.wert("WEITERKOMM_ANZ", t.dritte);
            d.quali(ziele(2, endrunde));
            auto dritte = ziele(3);
            dritte[2] = endrunde;
            d.quali(dritte);
            d.quali(ziele(static_cast<size_t>(t.quali_teams), gruppen_kennung(quali, g)));
        });
        const Gruppenrunde end{t.kennung + "_GR_", t.name, t.kennung, false, t.endrunde_gruppen, 4, 3};
        gruppen_schreiben(d, end, {}, [&](int) {
            d.modi({"ENGLISCHE_TABELLE", "LOSEN"});
            termine(d, "Samstag", 45, 47, 44);
            d.wert("ALLE_X_JAHRE", 4);
            d.wert("STARTJAHR", t.startjahr);
            d.wert("NACHFOLGERUNDE", t.kennung + "_FINALE");
            d.wert("WICHTIG", 95);
            d.wert("GRAFIK_NUMMER", t.grafik);
            d.quali(ziele(2, t.kennung + "_FINALE"));
        });
        d.anfang(t.name + ", Finalrunde", t.kennung + "_FINALE", t.name, "Finalrunde", t.kennung, 2 * t.endrunde_gruppen);
        d.modi({"KO_SYSTEM", "VERLAENGERUNG", "ELFMETERSCHIESSEN", "LOSEN"});
        termine(d, "Samstag", 48, 51);
        d.wert("ALLE_X_JAHRE", 4);
        d.wert("STARTJAHR", t.startjahr);
        d.wert("WICHTIG", 100);
        d.wert("GRAFIK_NUMMER", t.grafik);
        if (t.endrunde_gruppen == 4) d.runden({"VIERTELFINALE", "HALBFINALE", "FINALE"});
        else d.runden({"HALBFINALE", "FINALE"});
    }

    // The continents without enough national teams for a qualification: a group of all
    // of them, the first two meet in the final.
    struct Kontinentalturnier {
        const char* kennung;
        const char* name;
        const char* familie;
        int grafik;
        const std::vector<int>* teams;
    };
    const Kontinentalturnier kontinental[] = {
        {"AM", "Amerika-Pokal", "AMERIKA", G_AMERIKA, &amerika},
        {"AA", "Afrika-Asien-Pokal", "AFRIKAASIEN", G_AFRIKA_ASIEN, &afrika_asien},
    };
    for (const Kontinentalturnier& k : kontinental) {
        const int n = static_cast<int>(k.teams->size());
        const std::string gruppe = std::string(k.kennung) + "_GRUPPE", finale = std::string(k.kennung) + "_FINALE";
        d.anfang(std::string(k.name) + ", Gruppe", gruppe, k.name, "Gruppe", k.familie, n);
        d.wert("SPIELTAGE", n % 2 ? n : n - 1);
        d.modi({"ENGLISCHE_TABELLE"});
        termine(d, "Samstag", 45, 49);
        d.wert("ALLE_X_JAHRE", 4);
        d.wert("STARTJAHR", 2);
        d.wert("NACHFOLGERUNDE", finale);
        d.wert("WICHTIG", 85);
        d.wert("GRAFIK_NUMMER", k.grafik);
        d.teams("STARTTEILNEHMER", *k.teams);
        // Everybody plays the next tournament again. This line comes first: a finalist
        // standing in the final's entries already would stay there instead.
        d.quali(ziele(static_cast<size_t>(n), gruppe));
        d.quali(ziele(2, finale));
        d.anfang(std::string(k.name) + ", Finale", finale, k.name, "Finale", k.familie, 2);
        d.modi({"KO_SYSTEM", "VERLAENGERUNG", "ELFMETERSCHIESSEN"});
        termine(d, "Sonntag", 50, 51);
        d.wert("ALLE_X_JAHRE", 4);
        d.wert("STARTJAHR", 2);
        d.wert("WICHTIG", 90);
        d.wert("GRAFIK_NUMMER", k.grafik);
        d.runden({"FINALE"});
    }

    // The checksum of the text as the reader counts it, written into its line.
    std::string text = d.inhalt();
    const uint32_t summe = Read_Config_Checksum_Of_Text(text.data(), static_cast<int>(text.size()));
    const std::string platzhalter = "CHECKSUMME 0\r\n";
    text.replace(text.find(platzhalter), platzhalter.size(),
                 "CHECKSUMME " + std::to_string(static_cast<int32_t>(summe)) + "\r\n");
    return text;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "Aufruf: weltgen <config-verzeichnis>\n");
        return 2;
    }
    const std::string ziel = argv[1];

    Global_Tabellen_Leeren();
    for (int k = 0; k < GLOBAL_MAX_KONTINENTE; ++k) {
        Global_Kontinent[k].id = k;
        IO_Copy_String(Global_Kontinent[k].name, cp(kontinente[k]).c_str(), 49);
        Global_Kontinent[k].echter_kontinent = 1;
    }
    Global_Kontinent_Anzahl = GLOBAL_MAX_KONTINENTE;

    const int laender_anzahl = static_cast<int>(laender.size());
    int vereine = 0;
    for (const Land& l : laender) vereine += l.vereine;
    const int teams = 1 + laender_anzahl + vereine;
    if (!Team_Arrays_Anlegen(teams, teams, 0) ||
        !Spieler_Arrays_Anlegen(MAX_TRANSFERMARKTSPIELER + MAX_SPIELER_PRO_TEAM * (teams - 1))) {
        std::fprintf(stderr, "weltgen: kein Speicher\n");
        return 1;
    }
    Stadion_Init();
    Team_Globale.daten_version = 0;
    Team_Globale.basis_nation = 1;

    // Team 0: the transfer market, players 0..1699.
    Team_String(TEAM_NAME, 0, "Transfermarkt", WRITE);
    naechster_spieler = MAX_TRANSFERMARKTSPIELER;

    // Country teams 1..39: national teams field a squad of their best, the others one of their own.
    for (int i = 0; i < laender_anzahl; ++i) {
        const Land& l = laender[static_cast<size_t>(i)];
        const int t = 1 + i;
        Team_String(TEAM_NAME, t, cp(l.name).c_str(), WRITE);
        Team_Fix_Array[t].wappen = static_cast<int16_t>(t);
        Team_Fix_Array[t].nation = static_cast<int16_t>(t);
        Team_Fix_Array[t].kontinent = static_cast<int8_t>(l.kontinent);
        const int* k = klima[l.kontinent];
        Team_Fix_Array[t].klima[0] = static_cast<uint8_t>(k[0]);
        Team_Fix_Array[t].klima[1] = static_cast<uint8_t>(k[1]);
        Team_Fix_Array[t].klima[2] = static_cast<uint8_t>(k[2] / 100);
        Team_Struktur_Array[t].flags = TEAM_FLAG_LANDNAME | (l.nationalteam ? TEAM_FLAG_NATIONALTEAM : 0);
        Team_Land_Map[t] = static_cast<int16_t>(t);
        char kurz[TEAM_KURZNAME_MAX + 1];
        Team_Kurzname_Bilden(cp(l.name).c_str(), kurz, sizeof kurz);
        Team_String(TEAM_KURZNAME, t, kurz, WRITE);
        Team_String(TEAM_STADT, t, cp(l.name).substr(0, 18).c_str(), WRITE);
        farben_ziehen(t);
        const int hoch = 3000 + l.staerke * 95;
        if (l.nationalteam) {
            Team_Fix_Array[t].startplatz = 1;
            const int steh = zahl(0, 10) * 1000;
            const int sitze = zahl(30, 70) * 1000;
            stadion(t, cp("Nationalstadion ") + cp(l.name).substr(0, 12), sitze, steh);
            kader_anlegen(t, t, *l.sprache, hoch - 2000, hoch + 1000);
        } else {
            kader_anlegen(t, t, *l.sprache, hoch - 5000, hoch - 2000);
        }
    }

    // The clubs, country by country; Deutschland's three divisions of 18, 18 and 20.
    int t = 1 + laender_anzahl;
    std::vector<std::vector<int>> vereine_von(static_cast<size_t>(teams));
    std::vector<int> staerke(static_cast<size_t>(teams), 0);
    for (int i = 0; i < laender_anzahl; ++i) staerke[static_cast<size_t>(1 + i)] = laender[static_cast<size_t>(i)].staerke;
    std::set<std::string> vereinsnamen;
    for (int i = 0; i < laender_anzahl; ++i) {
        const Land& l = laender[static_cast<size_t>(i)];
        for (int v = 0; v < l.vereine; ++v, ++t) {
            const int liga = i == 0 ? (v < 18 ? 0 : (v < 36 ? 1 : 2)) : 0;
            const Sprache& s = *l.sprache;
            std::string stadt, name;
            do {
                stadt = ort(s);
                std::string vor = wahl(s.vereins_vor), nach = wahl(s.vereins_nach);
                // German clubs put their prefix before the town with a blank; the others carry it in the part.
                name = &s == &deutsch ? vor + " " + stadt + nach : vor + stadt + nach;
                if (name.size() > 23) name = stadt + nach;
                if (name.size() > 23) name = stadt;
            } while (!vereinsnamen.insert(name).second);
            Team_String(TEAM_NAME, t, name.c_str(), WRITE);
            vereine_von[static_cast<size_t>(1 + i)].push_back(t);
            char kurz[TEAM_KURZNAME_MAX + 1];
            Team_Kurzname_Bilden(stadt.c_str(), kurz, sizeof kurz);
            Team_String(TEAM_KURZNAME, t, kurz, WRITE);
            Team_String(TEAM_STADT, t, stadt.c_str(), WRITE);
            Team_Fix_Array[t].wappen = static_cast<int16_t>(t);
            Team_Fix_Array[t].nation = static_cast<int16_t>(1 + i);
            Team_Fix_Array[t].startplatz = static_cast<int8_t>(1 + (i == 0 ? (v < 36 ? v % 18 : v - 36) : v));
            farben_ziehen(t);
            // Strength by division and by the country's football.
            int hoch = 2000 + l.staerke * 90 - liga * 2200 - (v % 18) * 80;
            // Stadiums by division and, less, by the country's football; a club's gate
            // pays its way in every division, so the grounds of the lower ones are not
            // much smaller.
            int basis_sitze = (liga == 0 ? 15 : liga == 1 ? 14 : 14) * 1000 * (l.staerke + 80) / 160;
            const std::vector<std::string> arena = {"Stadion ", "Arena ", "Sportpark ", "Waldstadion ", "Kampfbahn "};
            const int steh = zahl(basis_sitze / 2, basis_sitze);
            const int sitze = basis_sitze + zahl(0, basis_sitze / 2);
            const std::string stadion_name = cp(wahl(arena)) + stadt;
            stadion(t, stadion_name, sitze, steh);
            kader_anlegen(t, 1 + i, s, hoch - 2500, hoch + 1500);
        }
    }

    // The transfer market: 500 natives of the base nation, then 80 players per scouting region.
    int32_t* markt = Team_Spielerlisten[0];
    for (int i = 0; i < MAX_TRANSFERMARKTSPIELER; ++i) {
        int nation = 1;
        bool scout = false;
        if (i >= 500) {
            const int k = (i - 500) / 80;
            std::vector<int> kandidaten;
            for (int j = 0; j < laender_anzahl; ++j)
                if (laender[static_cast<size_t>(j)].kontinent == k) kandidaten.push_back(1 + j);
            nation = wahl(kandidaten);
            scout = true;
        }
        const Land& l = laender[static_cast<size_t>(nation - 1)];
        const int art = wahl(std::vector<int>{0, 1, 1, 1, 2, 2, 2, 2, 3, 3});
        const int zeile = art == 0 ? 0 : art == 1 ? zahl(1, 3) : art == 2 ? zahl(4, 7) : zahl(8, 10);
        const int niveau = scout ? zahl(3000, 10000) : zahl(1000, 7000);
        spieler_anlegen(i, nation, *l.sprache, art, zeile, art == 0 ? 3 : zahl(0, 6), niveau, 0, scout);
        markt[i] = i;
    }
    Team_Struktur_Array[0].spieleranzahl = MAX_TRANSFERMARKTSPIELER;

    const std::string team_pfad = ziel + "/1_team.cfg";
    const std::string spieler_pfad = ziel + "/1_spieler.cfg";
    const std::string alias_pfad = ziel + "/1_wettbewerb_alias.cfg";
    int ok = Convert_Team_Config_Speichern_Nach(team_pfad.c_str(), alias_pfad.c_str(), "Vereine der Spielwelt");
    ok = ok && Convert_Spieler_Config_Speichern_Nach(spieler_pfad.c_str(), "Spieler der Spielwelt");
    if (ok) {
        const std::string wettbewerbe = wettbewerbe_text(aliase_lesen(alias_pfad), vereine_von, staerke);
        std::ofstream aus(ziel + "/1_wettbewerb.cfg", std::ios::binary);
        aus.write(wettbewerbe.data(), static_cast<std::streamsize>(wettbewerbe.size()));
        ok = static_cast<bool>(aus);
    }
    if (!ok) {
        std::fprintf(stderr, "weltgen: %s kann nicht geschrieben werden\n", ziel.c_str());
        return 1;
    }
    std::printf("weltgen: %d Teams, %d Spieler\n", teams, Spieler_Anzahl);
    Spieler_Free();
    Team_Freigeben(1);
    Stadion_DeInit();
    return 0;
}
