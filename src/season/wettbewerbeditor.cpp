// The data editor's editing state of the competitions and the writer of the
// competitions file. The state rebuilds the records from the set's file and lays every
// competition's teams out in its slots, so that the editor's team operations act on
// them; the writer puts the records back into the language the reader reads, after it
// has worked out which league places feed the cups that take their entrants from the
// league tree.
//
// The written file reads back into the same records: every round name is written (not
// only those of the first matchdays), every value lies in the range the reader takes,
// no list line is longer than the reader keeps, and every record gets an identification
// of its own. The file is replaced only when it was written whole.
#include "season/wettbewerbconfig.h"

#include "club/global.h"
#include "club/team.h"
#include "os/os_text.h"
#include "platform/msg.h"
#include "platform/read_config.h"
#include "platform/util.h"
#include "platform/w32_file.h"
#include "season/kalender.h"
#include "season/wettbewerb.h"
#include "season/wettbewerb_intern.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <strings.h>
#include <vector>

namespace {

using wettbewerb_intern::index_ok;
using wettbewerb_intern::rec;
using wettbewerb_intern::benutzt;

bool offen = false;
int bearbeiteter_satz = -1;
// The alias set whose names the writer puts in place of team numbers.
int alias_satz = -1;

bool freundschaft(int i) { return Wettbewerb_Ist_Freundschaftsspiele(rec(i).id) != 0; }

// The root of a record's chain: the first parallel group, then back along the rounds.
int wurzel_von(int i)
{
    for (int n = 0; n < WETTBEWERB_ANZAHL && index_ok(rec(i).vorige_gruppe); ++n) i = rec(i).vorige_gruppe;
    for (int n = 0; n < WETTBEWERB_ANZAHL && index_ok(rec(i).vorige_runde); ++n) {
        i = rec(i).vorige_runde;
        for (int k = 0; k < WETTBEWERB_ANZAHL && index_ok(rec(i).vorige_gruppe); ++k) i = rec(i).vorige_gruppe;
    }
    return i;
}

// ---------------------------------------------------------------- league-tree entrants

bool aus_ligabaum(int i) { return (rec(i).modus & WETTBEWERB_QUALI_AUS_LIGABAUM) != 0; }
int rundengroesse(int i) { return rec(i).quali_aus_ligabaum ? rec(i).quali_aus_ligabaum : rec(i).teams; }

// C and its next rounds that take their entrants from the league tree.
std::vector<int> ligabaum_runden(int c)
{
    std::vector<int> r;
    for (int i = c; benutzt(i) && aus_ligabaum(i) && r.size() < static_cast<size_t>(WETTBEWERB_ANZAHL);
         i = rec(i).naechste_runde)
        r.push_back(i);
    return r;
}

void ligabaum_verteilen()
{
    int systeme[WETTBEWERB_ANZAHL];
    const int n = std::clamp(Wettbewerb_Get_Ligasysteme(systeme), 0, WETTBEWERB_ANZAHL);
    for (int s = 0; s < n; ++s) {
        const int wurzel = Wettbewerb_Index(systeme[s]);
        if (!benutzt(wurzel) || !rec(wurzel).basisliga) continue;
        const int land = rec(wurzel).land;
        // The system's places, level by level, place by place across each level's row.
        std::vector<std::pair<int, int>> plaetze;
        for (int ebene = Wettbewerb_Hierarchie_Spitze(systeme[s]), e = 0; ebene != -1 && e < WETTBEWERB_ANZAHL;
             ebene = Wettbewerb_Hierarchie_Naechste(), ++e) {
            std::vector<int> reihe;
            for (int c = Visuell_Horizontal(ebene), m = 0; c != -1 && m < WETTBEWERB_ANZAHL; c = Hierarchien(), ++m)
                if (const int ci = Wettbewerb_Index(c); ci >= 0) reihe.push_back(ci);
            if (reihe.empty()) continue;
            const int teams = std::clamp(rec(reihe[0]).teams, 0, WETTBEWERB_MAX_TEAMS);
            for (int p = 0; p < teams; ++p)
                for (int ci : reihe) plaetze.emplace_back(ci, p);
        }
        for (int c = 0; c < WETTBEWERB_ANZAHL; ++c) {
            if (!benutzt(c) || freundschaft(c) || rec(c).basisliga || index_ok(rec(c).vorige_runde) ||
                rec(c).land != land || !aus_ligabaum(c))
                continue;
            const std::vector<int> runden = ligabaum_runden(c);
            int gesamt = 0;
            for (int r : runden) {
                gesamt += rundengroesse(r);
                for (int16_t& t : rec(r).slot_teams) t = -1;
                for (int b = 0; b < WETTBEWERB_ANZAHL; ++b) {
                    if (!benutzt(b) || !rec(b).basisliga) continue;
                    for (auto& liste : rec(b).quali_ziele)
                        for (int32_t& z : liste)
                            if (z == r) z = -1;
                }
            }
            int y = gesamt - 1;
            for (int r : runden) {
                int naechster = 0;
                for (int k = 0; k < rundengroesse(r) && y >= 0; ++k, --y) {
                    if (y >= static_cast<int>(plaetze.size())) continue;
                    const auto [ci, p] = plaetze[static_cast<size_t>(y)];
                    if (naechster < WETTBEWERB_MAX_TEAMS) rec(r).slot_teams[naechster++] = rec(ci).slot_teams[p];
                    rec(ci).quali_ziele[WETTBEWERB_QUALI_LISTEN - 1][p] = r;
                }
            }
        }
    }
}

// ---------------------------------------------------------------- the writer

// The longest list line the reader keeps whole.
constexpr size_t LISTE_MAX = WETTBEWERB_ALIAS_LANG;
constexpr size_t KENNUNG_MAX = 10;

struct Schreiber {
    std::string text;
    std::vector<std::string> kennung; // the identification written for each record
    std::string name;                 // of the record being written, for the messages

    void zeile(const char* schluessel, const std::string& wert)
    {
        text += '\t';
        text += schluessel;
        const int luecke = 35 - static_cast<int>(std::strlen(schluessel));
        if (luecke > 0) text.append(static_cast<size_t>(luecke), ' ');
        text += wert;
        text += "\r\n";
    }
    void zahl(const char* schluessel, int wert) { zeile(schluessel, std::to_string(wert)); }
    void ja(const char* schluessel) { zeile(schluessel, "JA"); }

    // A team or country: "#name" from the alias file, else the number.
    static std::string alias(int wert)
    {
        const char* n = Read_Config_Get_Alias_Name(wert);
        return n && *n ? std::string("#") + n : std::to_string(wert);
    }
    // A list of values as one line: with names where they fit the reader's length, with
    // numbers where only those fit; what fits in neither is cut with a message.
    void liste(const char* schluessel, const std::vector<int>& werte, bool mit_alias)
    {
        auto verbinden = [&](bool namen) {
            std::string s;
            for (size_t k = 0; k < werte.size(); ++k) {
                if (k) s += ',';
                s += namen ? alias(werte[k]) : std::to_string(werte[k]);
            }
            return s;
        };
        std::string s = verbinden(mit_alias);
        if (s.size() > LISTE_MAX && mit_alias) s = verbinden(false);
        if (s.size() > LISTE_MAX) {
            s.resize(LISTE_MAX);
            s.resize(std::min(s.size(), s.rfind(',')));
            Util_Message("Wettbewerb %s: %s ist zu lang und wird nach %d Zeichen gekürzt.\n"_cp, name.c_str(),
                         schluessel, static_cast<int>(LISTE_MAX));
        }
        zeile(schluessel, s);
    }
};

// A name as one value: in double quotes when the reader would split it.
std::string wort(const char* text)
{
    const std::string t = text;
    const bool teilt = t.find_first_of(" \t;,\xA0") != std::string::npos;
    return teilt ? "\"" + t + "\"" : t;
}

// A character the reader takes inside an identification token.
bool kennungszeichen(char c)
{
    return c > ' ' && c != ',' && c != ';' && c != '"' && c != '#' && static_cast<unsigned char>(c) != 0xA0;
}

// Every record's identification: its own where it is one the reader keeps whole and
// no earlier record uses, otherwise a new one.
std::vector<std::string> kennungen()
{
    std::vector<std::string> k(WETTBEWERB_ANZAHL);
    auto vergeben = [&](const std::string& s) {
        for (const std::string& x : k)
            if (!x.empty() && strcasecmp(x.c_str(), s.c_str()) == 0) return true;
        return false;
    };
    for (int i = 0; i < WETTBEWERB_ANZAHL; ++i) {
        if (!benutzt(i)) continue;
        std::string s(rec(i).alias, strnlen(rec(i).alias, sizeof rec(i).alias));
        if (s.size() > KENNUNG_MAX) s.resize(KENNUNG_MAX);
        bool gut = !s.empty() && std::all_of(s.begin(), s.end(), kennungszeichen) && !vergeben(s);
        for (int n = 1; !gut; ++n) {
            const std::string nummer = std::string("_").append(std::to_string(n));
            std::string basis = s.empty() ? std::string("W").append(std::to_string(i)) : s;
            std::replace_if(basis.begin(), basis.end(), [](char c) { return !kennungszeichen(c); }, '_');
            basis.resize(std::min(basis.size(), KENNUNG_MAX - nummer.size()));
            s = basis + nummer;
            gut = !vergeben(s);
        }
        k[static_cast<size_t>(i)] = s;
    }
    return k;
}

const char* familienname(int familie)
{
    Liste_Element* kopf = Wettbewerb_Alias_Liste(WETTBEWERB_ALIAS_FAMILIEN);
    if (!kopf || Liste_Lookup(kopf) < 0) return nullptr;
    for (Liste_Element* e = kopf->next; e; e = e->next)
        if (e->key == familie && e->data) return static_cast<const char*>(e->data);
    return nullptr;
}

// The records of a visual row, the record included.
int reihe_anzahl(int i)
{
    const int v = rec(i).visuell_parallel;
    if (v == -1) return 1;
    int n = 0;
    for (int j = 0; j < WETTBEWERB_ANZAHL; ++j)
        if (benutzt(j) && rec(j).visuell_parallel == v) ++n;
    return n;
}

// The record being written, the template whose values need no line, and its index.
struct Satz {
    Schreiber& s;
    Wettbewerb_Struktur& w;
    const Wettbewerb_Struktur& v;
    int i;
};

using W = Wettbewerb_Struktur;

// The number, always.
template <auto Feld> void immer(Satz& a, const char* k) { a.s.zahl(k, a.w.*Feld); }

// The number where it differs from the template's.
template <auto Feld> void ausser_vorlage(Satz& a, const char* k)
{
    if (a.w.*Feld != a.v.*Feld) a.s.zahl(k, a.w.*Feld);
}

// "JA" where the flag is set.
template <auto Feld> void ja(Satz& a, const char* k)
{
    if (a.w.*Feld) a.s.ja(k);
}

// The identification of the record linked to, where there is one.
template <auto Feld> void verweis(Satz& a, const char* k)
{
    const int ziel = a.w.*Feld;
    if (benutzt(ziel)) a.s.zeile(k, a.s.kennung[static_cast<size_t>(ziel)]);
}

// A name in double quotes.
std::string in_anfuehrung(const char* text) { return std::string("\"") + text + "\""; }

void name(Satz& a, const char* k) { a.s.zeile(k, in_anfuehrung(a.w.name)); }

void gruppen_name(Satz& a, const char* k)
{
    if (a.w.gruppen_name[0]) a.s.zeile(k, in_anfuehrung(a.w.gruppen_name));
}

void identifikation(Satz& a, const char* k) { a.s.zeile(k, a.s.kennung[static_cast<size_t>(a.i)]); }

void modus(Satz& a, const char* k)
{
    for (int bit = 0; bit < 22; ++bit)
        if (a.w.modus & (1u << bit))
            if (const char* m = Wettbewerb_Config_Modus_Name(bit)) a.s.zeile(k, m);
}

void familie(Satz& a, const char* k)
{
    if (const char* f = familienname(a.w.familie)) a.s.zeile(k, wort(f));
}

// A weekday the calendar has no name for cannot be read back: the line is left out.
void wochentag(Satz& a, const char* k)
{
    if (const char* tag = Kalender_Wochentag_Text(a.w.wochentag); tag && *tag) a.s.zeile(k, wort(tag));
}

void weiterkommen(Satz& a, const char* k)
{
    for (int32_t n : a.w.weiterkommen)
        if (n != -1) a.s.zahl(k, n);
}

void quali_fuer(Satz& a, const char* k)
{
    const Wettbewerb_Struktur& w = a.w;
    for (int q = 0; q < WETTBEWERB_QUALI_LISTEN; ++q) {
        const int plaetze = std::clamp(w.teams, 0, WETTBEWERB_MAX_TEAMS);
        int letzter = -1;
        for (int p = 0; p < plaetze; ++p)
            if (benutzt(w.quali_ziele[q][p])) letzter = p;
        if (letzter < 0) continue;
        std::string z;
        for (int p = 0; p <= letzter; ++p) {
            if (p) z += ',';
            const int ziel = w.quali_ziele[q][p];
            z += benutzt(ziel) ? a.s.kennung[static_cast<size_t>(ziel)] : "NIX";
        }
        if (z.size() > LISTE_MAX) {
            z.resize(LISTE_MAX);
            z.resize(z.rfind(','));
            Util_Message("Wettbewerb %s: %s ist zu lang und wird nach %d Zeichen gekürzt.\n"_cp, w.name, k,
                         static_cast<int>(LISTE_MAX));
        }
        a.s.zeile(k, z);
    }
}

void sieger(Satz& a, const char* k)
{
    if (a.w.sieger != 0) a.s.zahl(k, a.w.sieger);
}

// A row of one record only is no row.
void visuell_parallel(Satz& a, const char* k)
{
    if (reihe_anzahl(a.i) < 2) a.w.visuell_parallel = -1;
    verweis<&W::visuell_parallel>(a, k);
}

void startteilnehmer(Satz& a, const char* k)
{
    const Wettbewerb_Struktur& w = a.w;
    if (w.slot_teams[0] < 1) return;
    std::vector<int> teams;
    for (int p = 0; p < std::clamp(w.teams, 0, WETTBEWERB_MAX_TEAMS) && w.slot_teams[p] >= 1; ++p)
        teams.push_back(w.slot_teams[p]);
    a.s.liste(k, teams, true);
}

void auffuellen(Satz& a, const char* k)
{
    const Wettbewerb_Struktur& w = a.w;
    for (int z = 0; z < std::clamp(w.anzahl_auffuellen, 0, WETTBEWERB_AUFFUELLEN); ++z)
        a.s.zeile(k, Schreiber::alias(w.auffuellen[z][0]) + "," + Schreiber::alias(w.auffuellen[z][1]) + "," +
                         std::to_string(w.auffuellen[z][2]));
}

void quali_land(Satz& a, const char* k)
{
    const Wettbewerb_Struktur& w = a.w;
    for (int z = 0; z < std::clamp(w.anzahl_quali_land, 0, WETTBEWERB_QUALI_LAENDER); ++z)
        a.s.zeile(k, Schreiber::alias(w.quali_land[z][0]) + "," + std::to_string(w.quali_land[z][1]));
}

// A two-legged knock-out is played best of 2 without a line.
void best_of(Satz& a, const char* k)
{
    const Wettbewerb_Struktur& w = a.w;
    const bool ko_rueckspiele = (w.modus & WETTBEWERB_KO_SYSTEM) && (w.modus & WETTBEWERB_RUECKSPIELE);
    if (w.best_of != a.v.best_of && !(ko_rueckspiele && w.best_of == 2)) a.s.zahl(k, w.best_of);
}

void land(Satz& a, const char* k)
{
    if (a.w.land != 0) a.s.zeile(k, Schreiber::alias(a.w.land));
}

// The reader adds the pairing lines up: a line per `teams` values, none longer than it keeps.
void wer_gegen_wen(Satz& a, const char* k)
{
    const Wettbewerb_Struktur& w = a.w;
    if (w.anzahl_paarungen == 0) return;
    const int n = std::clamp(w.anzahl_paarungen, 0, WETTBEWERB_PAARUNGEN);
    const int pro_zeile = std::max(1, w.teams);
    std::string z;
    for (int p = 0; p < n; ++p) {
        const std::string wert = std::to_string(w.paarungen[p]);
        if (!z.empty() && (p % pro_zeile == 0 || z.size() + 1 + wert.size() > LISTE_MAX)) {
            a.s.zeile(k, z);
            z.clear();
        }
        if (!z.empty()) z += ',';
        z += wert;
    }
    if (!z.empty()) a.s.zeile(k, z);
}

// Every named matchday, in order; the reader names them one after another, so a
// matchday without a name ends the list.
void rundentext(Satz& a, const char* k)
{
    const Wettbewerb_Struktur& w = a.w;
    for (int t = 0; t < WETTBEWERB_RUNDENTEXTE; ++t) {
        const int art = w.rundentext[t];
        if (art < 0 || art >= WETTBEWERB_RUNDENARTEN) {
            for (int j = t + 1; j < WETTBEWERB_RUNDENTEXTE; ++j)
                if (w.rundentext[j] >= 0 && w.rundentext[j] < WETTBEWERB_RUNDENARTEN) {
                    Msg_Debug("Wettbewerb %s: Rundenname von Spieltag %d nach einer Lücke nicht geschrieben"_cp,
                              w.name, j + 1);
                    break;
                }
            return;
        }
        a.s.zeile(k, Wettbewerb_Rundenarten[art].deutsch);
    }
}

void ausrichter(Satz& a, const char* k)
{
    if (a.w.ausrichter != a.v.ausrichter) a.s.zeile(k, Schreiber::alias(a.w.ausrichter));
}

void kontinent(Satz& a, const char* k)
{
    const int n = a.w.kontinent;
    if (n != 0 && n < Global_Kontinent_Anzahl && n < GLOBAL_MAX_KONTINENTE && Global_Kontinent[n].name[0])
        a.s.zeile(k, wort(Global_Kontinent[n].name));
}

struct Zeilenart {
    const char* schluessel;
    void (*schreiben)(Satz&, const char* schluessel);
};

// The lines of a record in the order they are written, each with what writes it (and
// leaves it out where the reader would give the record that value without it).
constexpr Zeilenart ZEILEN[] = {
    {"NAME", name},
    {"GRUPPEN_NAME", gruppen_name},
    {"IDENTIFIKATION", identifikation},
    {"TEAMS", immer<&W::teams>},
    {"MODUS", modus},
    {"SUPER_ART", familie},
    {"WOCHENTAG", wochentag},
    {"QUOTE_WOCHENTAG", ausser_vorlage<&W::quote_wochentag>},
    {"STARTWOCHE", ausser_vorlage<&W::startwoche>},
    {"ENDWOCHE", ausser_vorlage<&W::endwoche>},
    {"SPIELFREI_START", ausser_vorlage<&W::spielfrei_start>},
    {"SPIELFREI_ENDE", ausser_vorlage<&W::spielfrei_ende>},
    {"SPIELTAGE", immer<&W::spieltage>},
    {"ANZ_PARALLEL_GRUPPEN", ausser_vorlage<&W::parallelgruppen>},
    {"WEITERKOMM_ANZ", weiterkommen},
    {"QUALI_FUER", quali_fuer},
    {"SIEGER", sieger},
    {"VISUELL_NACHFOLGER", verweis<&W::visuell_nachfolger>},
    {"VISUELL_PARALLEL", visuell_parallel},
    {"PARALLELGRUPPE", verweis<&W::naechste_gruppe>},
    {"NACHFOLGERUNDE", verweis<&W::naechste_runde>},
    {"STARTTEILNEHMER", startteilnehmer},
    {"AUFFUELL_MIT_TEAMS", auffuellen},
    {"QUALI_LAND", quali_land},
    {"BEST_OF_X", best_of},
    {"HALBZEIT_LAENGE", ausser_vorlage<&W::halbzeit_laenge>},
    {"HALBZEIT_LAENGE_VERL", ausser_vorlage<&W::halbzeit_laenge_verl>},
    {"ANZ_HALBZEITEN", ausser_vorlage<&W::halbzeiten>},
    {"ANZ_HALBZEITEN_VERL", ausser_vorlage<&W::halbzeiten_verl>},
    {"ALLE_X_JAHRE", ausser_vorlage<&W::alle_x_jahre>},
    {"STARTJAHR", ausser_vorlage<&W::startjahr>},
    {"LAND", land},
    {"WER_GEGEN_WEN", wer_gegen_wen},
    {"RUNDENTEXT", rundentext},
    {"ERSTE_GELBSPERRE", ausser_vorlage<&W::erste_gelbsperre>},
    {"INTERVALL_GELBSPERRE", ausser_vorlage<&W::intervall_gelbsperre>},
    {"GRAFIK_NUMMER", ausser_vorlage<&W::grafik>},
    {"AUDIO_NUMMER", ausser_vorlage<&W::audio>},
    {"AUSRICHTER", ausrichter},
    {"AUSRICHTER_STADION", ausser_vorlage<&W::ausrichter_stadion>},
    {"WICHTIG", ausser_vorlage<&W::wichtig>},
    {"SIEG_PRAEMIE", ausser_vorlage<&W::sieg_praemie>},
    {"UNENTSCHIEDEN_PRAEMIE", ausser_vorlage<&W::unentschieden_praemie>},
    {"POKAL_PRAEMIE", ja<&W::pokal_praemie>},
    {"ANTRITTS_PRAEMIE", ausser_vorlage<&W::antritts_praemie>},
    {"BASISLIGA", ja<&W::basisliga>},
    {"AMATEUR_LIGA", ja<&W::amateur_liga>},
    {"QUALIFIKANTEN_MISCHEN", ja<&W::quali_mischen>},
    {"ANZ_QUALI_AUS_LIGABAUM", ausser_vorlage<&W::quali_aus_ligabaum>},
    {"QUALI_ZU_SAISONSTART", ja<&W::quali_zu_saisonstart>},
    {"MEHRMALS_PRO_JAHR", ja<&W::mehrmals_pro_jahr>},
    {"GOLDEN_GOAL", ja<&W::golden_goal>},
    {"RUECKSPIEL_NACH_ZWEI_WOCHEN", ja<&W::rueckspiel_zwei_wochen>},
    {"KALENDER_POSITION", ausser_vorlage<&W::kalender_position>},
    {"QUALIWOCHE", ausser_vorlage<&W::qualiwoche>},
    {"KONTINENT", kontinent},
};

void satz_schreiben(Schreiber& s, int i)
{
    Satz a{s, rec(i), Wettbewerb_Vorlage(), i};
    s.name = a.w.name;
    s.text += "\r\nNEUER_WETTBEWERB\r\n";
    for (const Zeilenart& z : ZEILEN) z.schreiben(a, z.schluessel);
}

} // namespace

int Config_Modify_Offen() { return offen ? 1 : 0; }

int Config_Modify_Init(int satz, int option)
{
    if (offen) Config_Modify_Free();
    if (!Read_Config_Open(READ_CONFIG_WETTBEWERB, satz, option)) return 0;
    Read_Config_Close();
    bearbeiteter_satz = satz;
    alias_satz = option;
    offen = true;
    Kalender_Free();
    Wettbewerb_Free();
    Wettbewerb_Anlegen();
    Kalender_Init(nullptr);
    Wettbewerb_Alias_Listen_Init();
    bool fremd = Wettbewerb_Config_Lesen(satz, option) != 1;
    for (int i = 0; i < WETTBEWERB_ANZAHL && !fremd; ++i) {
        if (!benutzt(i)) continue;
        Wettbewerb_Struktur& w = rec(i);
        w.kalender_id = i + 1;
        for (int p = 0; p < std::clamp(w.teams, 0, WETTBEWERB_MAX_TEAMS); ++p) {
            w.slot_teams[p] = w.teilnehmer[p];
            if (Team_Globale.anzahl_teams > 0 && w.teilnehmer[p] >= Team_Globale.anzahl_teams) fremd = true;
        }
        w.wurzel = wurzel_von(i);
    }
    // A set-up that failed leaves nothing open: nothing can be written from it.
    if (fremd) {
        Wettbewerb_Free();
        Config_Modify_Free();
        return 0;
    }
    // The names the writer puts in place of team numbers (a set without an alias file
    // is written with numbers).
    Read_Config_Load_Global_Aliases(READ_CONFIG_WETTBEWERB, option);
    return 1;
}

int Config_Modify_Free()
{
    if (!offen) return 0;
    Read_Config_Free_Global_Aliases();
    Wettbewerb_Alias_Listen_Free();
    bearbeiteter_satz = -1;
    alias_satz = -1;
    offen = false;
    Kalender_Free();
    return 1;
}

int Config_Modify_Schreiben(int satz, int, const char* infotext)
{
    if (!offen || !Wettbewerb_Ist_Init()) {
        Msg_Debug("Config_Modify_Schreiben: keine Bearbeitung offen, nichts geschrieben");
        return 0;
    }
    const char* pfad = Read_Config_Get_Filenamen(READ_CONFIG_WETTBEWERB, satz, 0);
    if (!pfad) return 0;
    const std::string datei = pfad;
    Wettbewerb_Config_Set_Letzter_Satz(satz);

    // The names as the alias file holds them now: the clubs file saved just before
    // wrote it anew, and a club's name there follows its short name, a country's its
    // name. The file is read back with these names.
    Read_Config_Load_Global_Aliases(READ_CONFIG_WETTBEWERB, alias_satz);

    Schreiber s;
    s.text = "; DIESES FILE ERLAUBT DIE KONFIGURATION DER AUSGESPIELTEN WETTBEWERBE\r\n; IM 'TESSAROL'.\r\n"
             "; ÄNDERUNGEN KÖNNEN ZU UNVORHERSEHBAREM FEHLVERHALTEN DES PROGRAMMES FÜHREN!\r\n"
             "; BITTE SICHERN SIE SICH VOR EVENTUELLEN ÄNDERUNGEN DIESES ORIGINALFILE.\r\n\r\n"_cp;
    s.text += "CHECKSUMME ";
    const size_t pruefsumme_stelle = s.text.size();
    s.text.append(17, ' ');
    s.text += "\r\n";
    if (infotext) s.text += std::string("INFOTEXT \"") + infotext + "\"\r\n";
    s.text += "VERSION \"" + std::to_string(WETTBEWERB_CONFIG_VERSION) + "\"\r\n";

    // The leagues keep their calendar positions as read: the stadium takes them as the
    // percentage of the ticket price, so the writer does not number them by level.
    ligabaum_verteilen();
    s.kennung = kennungen();
    for (int i = 0; i < WETTBEWERB_ANZAHL; ++i)
        if (benutzt(i) && !freundschaft(i)) satz_schreiben(s, i);

    // The checksum the reader will count for this text, over the placeholder's spaces.
    const uint32_t summe = Read_Config_Checksum_Of_Text(s.text.data(), static_cast<int>(s.text.size()));
    const std::string zahl = std::to_string(static_cast<int32_t>(summe));
    s.text.replace(pruefsumme_stelle, zahl.size(), zahl);
    if (!IO_Save_File(datei.c_str(), s.text.data(), s.text.size())) {
        Msg_Debug("Config_Modify_Schreiben: %s nicht geschrieben", datei.c_str());
        return 0;
    }
    return 1;
}
