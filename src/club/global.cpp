/*
 * Reads the lands, scouts, attributes, continents, training camps and economy factors from the
 * global config into plain global tables, and works out from them what players, trainings, camps
 * and scouts cost. Global_Config_Lesen has to run before any price is asked, since the price
 * functions read the tables directly. Spieler_Grundwert is the base under both wage and market
 * value, and bids, demands and sale proceeds build on the market value. Amounts are worked out in
 * 64 bits or in double and saturated on the way to int; market values and fees are cut to whole
 * ten thousands. The star drawing at the end shares only the player accessors with the rest.
 */
#include "club/global.h"
#include "club/global_test.h"

#include "club/attribut.h"
#include "club/aufstellung.h"
#include "club/manager.h"
#include "club/spieler.h"
#include "club/team.h"
#include "club/teamwertung.h"
#include "gfx/blit.h"
#include "gfx/rastport.h"
#include "menu/menue_bildcache.h"
#include "os/os_text.h"
#include "platform/app.h"
#include "platform/msg.h"
#include "platform/read_config.h"
#include "platform/sortmisch.h"
#include "platform/util.h"
#include "season/season.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cmath>
#include <cstring>
#include <strings.h>
#include <vector>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

Global_Land_Struct Global_Land[GLOBAL_MAX_LAENDER];
int Global_Land_Anzahl = 0;
Global_Scout_Struct Global_Scout[GLOBAL_MAX_SCOUTS];
int Global_Scout_Anzahl = 0;
// Indexed directly by attribute code: the wage and market value loops take entries 0..52, and 53
// is the star. An entry's place comes from its order in the file, not from its id field, so the
// order of the attribute sections there must not change.
Attribut_Definition_Struct Attribut_Definition[GLOBAL_MAX_ATTRIBUTE];
int Attribut_Definition_Anzahl = 0;
Global_Kontinent_Struct Global_Kontinent[GLOBAL_MAX_KONTINENTE];
int Global_Kontinent_Anzahl = 0;
Global_Trainingslager_Struct Global_Trainingslager[GLOBAL_MAX_TRAININGSLAGER];
int Global_Trainingslager_Anzahl = 0;
Global_Parameter_Struct Global_Parameter;
Faktor_0_100_Struct Faktor_0_100;
int Global_Testflag = 0;

namespace {

// Indexed by SP_ART, goalkeeper first. The weight enters Spieler_Grundwert as the third of three
// parts on a scale of roughly 0 to 100, beside strength and remaining matches.
constexpr int typ_gewicht[4] = {100, 60, 40, 80};

Global_Stern_Fn stern_hook = nullptr;
char attribut_name[64];

int64_t klemmen64(int64_t v, int64_t lo, int64_t hi) { return v < lo ? lo : (v > hi ? hi : v); }
// Saturates instead of wrapping, so an amount too large for int becomes INT_MAX and never turns
// negative.
int auf_int(int64_t v) { return static_cast<int>(klemmen64(v, INT_MIN, INT_MAX)); }

// Half away from zero, in double so that large amounts keep their units.
int64_t runden(double x) { return static_cast<int64_t>(x > 0 ? x + 0.5 : x - 0.5); }

// Cuts towards zero, it does not round: 19999 becomes 10000, 9999 becomes 0 and -19999 becomes
// -10000. Callers that want a minimum fee must apply it before this.
int64_t runde_preis64(int64_t betrag) { return betrag / 10000 * 10000; }

// One star picture from the picture cache onto the screen, keyed on colour 0 so
// that a half star leaves the background star beside it visible.
void stern(int bild, int x, int y)
{
    // With a hook set neither the picture cache nor the screen is touched, so the star layout can
    // be checked without any graphics.
    if (stern_hook) {
        stern_hook(bild, x, y);
        return;
    }
    Rastport* rp = Menue_Get_Slave_Rastport(bild, nullptr);
    if (!rp) return;
    Blit_Draw(rp, 0, 0, rp->width, rp->height, Screen_Rastport, x, y, Blit_Preset[1]);
}

} // namespace

namespace {

const char* const GLOBAL_FEHLT = "Global Cfg Nicht Da !! !\n";

// Reading of one section record: every key in its fixed order, one entry each.
// An entry with another key is used up without effect.
bool naechster_schluessel(const char* erwartet)
{
    // The entry is consumed before it is compared. A misspelt key therefore costs one field, which
    // keeps its former value, while a left out key makes each later read of the section meet its
    // neighbour's entry.
    const char* key = Read_Config_Next_Entry(nullptr, true);
    if (strcasecmp(key, erwartet) == 0) return true;
    Msg_Debug("Fehler in Global cfg datei");
    Read_Config_Schaden(READ_CONFIG_GLOBAL, 0, 0, "ist beschädigt (Zeile %d: \"%s\" statt %s)"_cp, Read_Config_Get_Line(),
                        Read_Config_Zitat(key), erwartet);
    return false;
}

void lies_int(const char* key, int* ziel)
{
    if (naechster_schluessel(key)) *ziel = Read_Config_Get_Int();
}

void lies_liste(const char* key, int* ziel, int anzahl)
{
    if (naechster_schluessel(key)) Util_Parse_Int_List(Read_Config_Get_Value(), ziel, anzahl);
}

void lies_text(const char* key, char* ziel, size_t groesse)
{
    if (naechster_schluessel(key)) IO_Copy_String(ziel, Read_Config_Get_Value(), groesse - 1);
}

// The value of a land entry is itself a comma list, name first and number second. It is opened as
// a block of its own and closed again before the main loop asks for the next entry.
void lies_land()
{
    const char* wert = Read_Config_Get_Value();
    if (!Read_Config_Open_MemBlock(wert, static_cast<int>(std::strlen(wert)), READ_CONFIG_GLOBAL, 0, -1)) return;
    char name[100] = {};
    IO_Copy_String(name, Read_Config_Next_Entry(",", false), sizeof name - 1);
    Read_Config_Next_Entry(",", false);
    int nummer = Read_Config_Get_Int();
    Read_Config_Close();
    if (Global_Land_Anzahl < GLOBAL_MAX_LAENDER) {
        std::memcpy(Global_Land[Global_Land_Anzahl].name, name, sizeof name);
        Global_Land[Global_Land_Anzahl].nummer = nummer;
    }
    ++Global_Land_Anzahl;
}

// The order of the reads below is the file format. A scout beyond the table's size is still read,
// into a throwaway record: its keys have to be consumed, or the main loop would meet them one by
// one and report them as unknown entries.
void lies_scout()
{
    Global_Scout_Struct leer{};
    Global_Scout_Struct& s = Global_Scout_Anzahl < GLOBAL_MAX_SCOUTS ? Global_Scout[Global_Scout_Anzahl] : leer;
    lies_text("VORNAME", s.vorname, sizeof s.vorname);
    lies_text("NAME", s.name, sizeof s.name);
    lies_int("ALTER", &s.alter);
    lies_int("GRUNDPREIS_FACTOR", &s.grundpreis_factor);
    lies_liste("GEBIETSPREIS", s.gebietspreis, GLOBAL_MAX_KONTINENTE);
    lies_liste("WAHRSCHEINLICHKEITSFACTOR", s.wahrscheinlichkeitsfactor, GLOBAL_MAX_KONTINENTE);
    lies_liste("UEBERREDUNGSKRAFT", s.ueberredungskraft, GLOBAL_MAX_KONTINENTE);
    lies_liste("SPIELER_STAERKE_FACTOR", s.spieler_staerke_factor, GLOBAL_MAX_KONTINENTE);
    if (Global_Scout_Anzahl < GLOBAL_MAX_SCOUTS) ++Global_Scout_Anzahl;
}

void lies_attribut()
{
    static Attribut_Definition_Struct leer;
    Attribut_Definition_Struct& a =
        Attribut_Definition_Anzahl < GLOBAL_MAX_ATTRIBUTE ? Attribut_Definition[Attribut_Definition_Anzahl] : leer;
    lies_int("ID", &a.id);
    lies_text("NAME", a.name, sizeof a.name);
    lies_text("INFO1", a.info1, sizeof a.info1);
    lies_text("INFO2", a.info2, sizeof a.info2);
    lies_liste("VORAUSSETZUNG", a.voraussetzung, 3);
    lies_liste("MOEGLICH_WANN", a.moeglich_wann, 2);
    lies_int("NOETIGE_ENTWICKELUNGSPUNKTE", &a.noetige_punkte);
    lies_int("ENTWICKELUNGSPUNKTE_TRAINING", &a.punkte_training);
    lies_int("KOSTPREIS_PRO_TRAINING", &a.kostpreis_pro_training);
    lies_int("GEHALT_KOSTEN", &a.gehalt_kosten);
    lies_liste("SCHUTZ_GEGEN_NEG_ATTR", a.schutz_gegen_neg, 3);
    lies_liste("POSITIONS_BEZOGENHEIT", a.positions_bezogenheit, 4);
    lies_text("AUSWIRKUNG_1", a.auswirkung[0], sizeof a.auswirkung[0]);
    lies_text("AUSWIRKUNG_2", a.auswirkung[1], sizeof a.auswirkung[1]);
    lies_text("AUSWIRKUNG_3", a.auswirkung[2], sizeof a.auswirkung[2]);
    if (Attribut_Definition_Anzahl < GLOBAL_MAX_ATTRIBUTE) ++Attribut_Definition_Anzahl;
}

void lies_kontinent()
{
    Global_Kontinent_Struct leer{};
    Global_Kontinent_Struct& k =
        Global_Kontinent_Anzahl < GLOBAL_MAX_KONTINENTE ? Global_Kontinent[Global_Kontinent_Anzahl] : leer;
    lies_int("ID", &k.id);
    lies_text("NAME", k.name, sizeof k.name);
    // The field is a byte and lies_int writes an int, so the value goes through a local. It starts
    // from the present value, which leaves the field as it was when the key does not match.
    int echt = k.echter_kontinent;
    lies_int("ECHTER_KONTINENT", &echt);
    k.echter_kontinent = static_cast<uint8_t>(echt);
    if (Global_Kontinent_Anzahl < GLOBAL_MAX_KONTINENTE) ++Global_Kontinent_Anzahl;
}

void lies_trainingslager()
{
    static Global_Trainingslager_Struct leer;
    Global_Trainingslager_Struct& t = Global_Trainingslager_Anzahl < GLOBAL_MAX_TRAININGSLAGER
                                          ? Global_Trainingslager[Global_Trainingslager_Anzahl]
                                          : leer;
    lies_text("TR_LAGER_NAME", t.name, sizeof t.name);
    lies_liste("TR_LAGER_ATTRIBUTE", t.attribute, 3);
    lies_int("TR_LAGER_KOSTEN", &t.kosten);
    lies_int("TR_LAGER_MORAL", &t.moral);
    lies_int("TR_LAGER_ERHOLUNG", &t.erholung);
    lies_int("TR_LAGER_STAERKE", &t.staerke);
    lies_text("TR_LAGER_INFO1", t.info1, sizeof t.info1);
    if (Global_Trainingslager_Anzahl < GLOBAL_MAX_TRAININGSLAGER) ++Global_Trainingslager_Anzahl;
}

void lies_parameter()
{
    Global_Parameter_Struct& p = Global_Parameter;
    lies_int("TRAINING_PUNKTE_SCHNELL_PARAM", &p.training_punkte_schnell);
    lies_int("TRAINING_PUNKTE_LANGZAM_PARAM", &p.training_punkte_langzam);
    lies_int("TRAINING_PUNKTE_MAX_ZEIT_SCHNELLE_FASE", &p.training_punkte_max_zeit_schnelle_fase);
    lies_int("TRAINING_ABSTURZ_PARAM", &p.training_absturz);
    lies_int("TRAINING_EXTRA_BONUS_PARAM", &p.training_extra_bonus);
    lies_int("TRAINING_ABSTURZ_TR_PUNKTE_WEG_PARAM", &p.training_absturz_tr_punkte_weg);
    for (auto& zeile : p.training_absturz_procent) lies_liste("TRAINING_ABSTURZ_PROCENT_PARAM", zeile, 7);
    // The same key stands in the file once per row of the table and then once more for the
    // separate row read next. Only their order tells the rows apart.
    lies_liste("TRAINING_ABSTURZ_PROCENT_PARAM", p.training_absturz_procent_6, 7);
    lies_liste("TRAINING_ABSTURTZ_FORM_MIN_MAX", p.training_absturtz_form_min_max, 2);
    lies_liste("TRAINING_ABSTURTZ_ERSCHOEPFUNG_MIN_MAX", p.training_absturtz_erschoepfung_min_max, 2);
    lies_liste("TRAINING_ABSTURTZ_STAERKE_MIN_MAX", p.training_absturtz_staerke_min_max, 2);
    lies_int("TRAINING_LAGER_STAERKE_PARAM", &p.training_lager_staerke);
    lies_int("TRAINING_LAGER_MORAL_PARAM", &p.training_lager_moral);
    lies_int("TRAINING_LAGER_ERHOLUNG_PARAM", &p.training_lager_erholung);
    lies_int("TRAINING_LAGER_VERLETZUNG_PARAM", &p.training_lager_verletzung);
    lies_int("TRAINING_LAGER_BALKEN_STAERKE_PARAM", &p.training_lager_balken_staerke);
    lies_int("TRAINING_LAGER_BALKEN_MORAL_PARAM", &p.training_lager_balken_moral);
    lies_int("TRAINING_LAGER_BALKEN_ERHOLUNG_PARAM", &p.training_lager_balken_erholung);
    lies_int("TRAININGS_EINHEITEN_PRO_RUNDE", &p.trainings_einheiten_pro_runde);
    lies_int("FAKTOR_0_100_TRAININGSLAGER_KOSTEN", &p.faktor_trainingslager_kosten);
    lies_int("FAKTOR_0_100_ATTRIBUT_TRAINING_KOSTEN", &p.faktor_attribut_training_kosten);
    lies_int("FAKTOR_0_100_ATTRIBUT_GEHALT_KOSTEN", &p.faktor_attribut_gehalt_kosten);
    lies_int("FAKTOR_0_100_TRANSFERMARKTSPIELER_MAX_FORDERUNG_UEBER_MARKTWERT", &p.faktor_transfermarktspieler_max_forderung);
    lies_int("FAKTOR_0_100_SCOUTSPIELER_MAX_FORDERUNG_UEBER_MARKTWERT", &p.faktor_scoutspieler_max_forderung);
    lies_liste("FAKTOR_0_100_TRAINING_STERN", p.faktor_training_stern, 15);
}


// Exactly one of the two member pointers is set in a row, and Faktor_Config_Eintrag takes the list
// whenever the single one is null.
struct Faktor {
    const char* key;
    int Faktor_0_100_Struct::* wert;  // a single value, or
    int (Faktor_0_100_Struct::*liste)[3]; // a list of three
};
// A row here does two things: it makes the key readable and it makes it mandatory, because
// Global_Config_Lesen reports each row whose key never came up. The order of the rows is free, as
// the index is used only within one reading.
const Faktor FAKTOREN[] = {
    {"FAKTOR_0_100_GEHALT", &Faktor_0_100_Struct::gehalt, nullptr},
    {"FAKTOR_0_100_MARKTWERT_ABS", &Faktor_0_100_Struct::marktwert_abs, nullptr},
    {"FAKTOR_0_100_PROGRESSION", &Faktor_0_100_Struct::progression, nullptr},
    {"FAKTOR_0_100_PROGRESSION_GRENZE", &Faktor_0_100_Struct::progression_grenze, nullptr},
    {"FAKTOR_0_100_STAERKE_SPIELE_ART_TRANSFER", nullptr, &Faktor_0_100_Struct::staerke_spiele_art_transfer},
    {"FAKTOR_0_100_STAERKE_SPIELE_ART_GEHALT", nullptr, &Faktor_0_100_Struct::staerke_spiele_art_gehalt},
    {"FAKTOR_0_100_MARKTWERT_ABS_ABZUG", &Faktor_0_100_Struct::marktwert_abs_abzug, nullptr},
    {"FAKTOR_0_100_COMPI_TRANSFER_HAEUFIGKEIT_ABS", &Faktor_0_100_Struct::compi_transfer_haeufigkeit_abs, nullptr},
    {"FAKTOR_0_100_COMPI_TRANSFER_MIT_TM", &Faktor_0_100_Struct::compi_transfer_mit_tm, nullptr},
    {"FAKTOR_0_100_COMPI_TRANSFER_DELTA_TEAMS_ABS", &Faktor_0_100_Struct::compi_transfer_delta_teams_abs, nullptr},
    {"FAKTOR_0_100_COMPI_TRANSFER_DELTA_SPIELER_ABS", &Faktor_0_100_Struct::compi_transfer_delta_spieler_abs, nullptr},
    {"FAKTOR_0_100_COMPI_TRANSFER_VERKAUF_ABZUG", &Faktor_0_100_Struct::compi_transfer_verkauf_abzug, nullptr},
    {"FAKTOR_0_100_VERLAENGERUNG_KOSTEN", &Faktor_0_100_Struct::verlaengerung_kosten, nullptr},
};
constexpr int FAKTOR_ANZAHL = static_cast<int>(sizeof FAKTOREN / sizeof FAKTOREN[0]);

// The factor a key sets, -1 for none.
int faktor_index(const char* key)
{
    if (!key) return -1;
    for (int i = 0; i < FAKTOR_ANZAHL; ++i)
        if (strcasecmp(key, FAKTOREN[i].key) == 0) return i;
    return -1;
}

} // namespace

// Fills all tables in one pass and then checks them for completeness. Damage is reported where it
// is found and the reading goes on, so one run names every problem. The counts restart at 0, but
// parameters and factors are not cleared: on a second reading a missing key leaves the value of
// the first one.
void Global_Config_Lesen()
{
    Global_Land_Anzahl = 0;
    // A second reading (the debug key) fills the tables again from their start.
    Global_Scout_Anzahl = Attribut_Definition_Anzahl = Global_Kontinent_Anzahl = Global_Trainingslager_Anzahl = 0;
    if (!Read_Config_Open_Noetig(READ_CONFIG_GLOBAL, 0, -1, true)) {
        // The game cannot run without its parameters: the message names the file.
        Msg_Debug("%s", GLOBAL_FEHLT);
        App_Daten_Pruefen();
        return;
    }
    // What the file must hold: every section and every economy factor, all the
    // attributes. A file without them was cut short or damaged.
    int parameter = 0;
    // Parallel to FAKTOREN, one mark per row.
    bool faktor_da[FAKTOR_ANZAHL] = {};
    for (;;) {
        char key[READ_CONFIG_BUFFER];
        IO_Copy_String(key, Read_Config_Next_Entry(nullptr, true), sizeof key - 1);
        // An empty key is the end of the file.
        if (!key[0]) break;
        // The section names only open a record. The reader called for one consumes all keys of
        // that record, so the loop itself sees nothing but section names and single entries.
        // News_Global_Cfg_Befehl is asked before the factors and the unknown-entry report, and
        // what it accepts is done with.
        if (strcasecmp(key, "LAND") == 0) lies_land();
        else if (strcasecmp(key, "NEUER_SCOUT") == 0) lies_scout();
        else if (strcasecmp(key, "NEUER_ATTRIBUT") == 0) lies_attribut();
        else if (strcasecmp(key, "NEUER_kontinent") == 0) lies_kontinent();
        else if (strcasecmp(key, "ALGEMEINE_PARAMETER") == 0) {
            lies_parameter();
            ++parameter;
        } else if (strcasecmp(key, "NEUER_TR_LAGER") == 0) lies_trainingslager();
        else if (strcasecmp(key, "STRAFE_UNTERZAHL") == 0)
            Global_Parameter.strafe_unterzahl = std::clamp(Read_Config_Get_Int(), 0, 10000000);
        else if (News_Global_Cfg_Befehl(key)) continue;
        else if (const int f = faktor_index(key); f >= 0) {
            Faktor_Config_Eintrag(key);
            faktor_da[f] = true;
        } else if (strcasecmp(key, "INFOTEXT") == 0) continue;
        else {
            Read_Config_Schaden(READ_CONFIG_GLOBAL, 0, 0, "ist beschädigt (Zeile %d: unbekannter Eintrag \"%s\")"_cp,
                                Read_Config_Get_Line(), Read_Config_Zitat(key));
            Util_Message("[%d] Syntax-Error in global.cfg:\n - (101) Unbekannter Befehl (%s)\n\n", Read_Config_Get_Line(), key);
        }
    }
    Read_Config_Close();
    // One entry is enough for most tables, but the attributes must be complete: the wage and price
    // loops walk fixed attribute codes without looking at Attribut_Definition_Anzahl, so a short
    // table would be read as entries with zero or stale values.
    const struct {
        const char* was;
        int anzahl, noetig;
    } teile[] = {
        {"LAND", Global_Land_Anzahl, 1},
        {"NEUER_SCOUT", Global_Scout_Anzahl, 1},
        {"NEUER_ATTRIBUT", Attribut_Definition_Anzahl, GLOBAL_MAX_ATTRIBUTE},
        {"NEUER_kontinent", Global_Kontinent_Anzahl, 1},
        {"ALGEMEINE_PARAMETER", parameter, 1},
        {"NEUER_TR_LAGER", Global_Trainingslager_Anzahl, 1},
    };
    for (const auto& t : teile)
        if (t.anzahl < t.noetig)
            Read_Config_Schaden(READ_CONFIG_GLOBAL, 0, 0, "ist unvollständig (%s %d statt %d)"_cp, t.was, t.anzahl, t.noetig);
    for (int f = 0; f < FAKTOR_ANZAHL; ++f)
        if (!faktor_da[f]) Read_Config_Schaden(READ_CONFIG_GLOBAL, 0, 0, "ist unvollständig (%s fehlt)"_cp, FAKTOREN[f].key);
    // Salaries divide by this factor; without it every salary is 0.
    if (Faktor_0_100.gehalt == 0) Msg_Debug("Global Cfg: FAKTOR_0_100_GEHALT fehlt!");
    Msg_Debug("Global Cfg ausgelesen !\n");
}


// Reads the value of the entry the config reader stands on, so it must be called before the next
// entry is fetched. Answers false, with nothing read, for a null or unknown key.
bool Faktor_Config_Eintrag(const char* key)
{
    const int i = faktor_index(key);
    if (i < 0) return false;
    Faktor_0_100_Struct& f = Faktor_0_100;
    if (FAKTOREN[i].wert)
        f.*FAKTOREN[i].wert = Read_Config_Get_Int();
    else
        Util_Parse_Int_List(Read_Config_Get_Value(), f.*FAKTOREN[i].liste, 3);
    // Both limits are applied after every factor, whichever was just read, so the order in the
    // file does not matter. The exponent is progression / 100 and thus stays below 10, and a
    // progression_grenze of at most 100 keeps the linear part from exceeding the whole in
    // Spieler_Grundwert.
    f.progression = Util_Clamp(f.progression, 0, 999, -1);
    f.progression_grenze = Util_Clamp(f.progression_grenze, 0, 100, -1);
    return true;
}

// Sets everything to zero, including the factors: until the next reading Faktor_0_100.gehalt is 0
// and each wage comes out as 0. The kept wage shares need no reset, because Spieler_Gehalt_Anteile
// compares its inputs on every call.
void Global_Tabellen_Leeren()
{
    std::memset(Global_Land, 0, sizeof Global_Land);
    std::memset(Global_Scout, 0, sizeof Global_Scout);
    std::memset(Attribut_Definition, 0, sizeof Attribut_Definition);
    std::memset(Global_Kontinent, 0, sizeof Global_Kontinent);
    std::memset(Global_Trainingslager, 0, sizeof Global_Trainingslager);
    std::memset(&Global_Parameter, 0, sizeof Global_Parameter);
    std::memset(&Faktor_0_100, 0, sizeof Faktor_0_100);
    Global_Land_Anzahl = Global_Scout_Anzahl = Attribut_Definition_Anzahl = 0;
    Global_Kontinent_Anzahl = Global_Trainingslager_Anzahl = 0;
}

// Returns the place in the table, not the id field. The comparison is exact, upper and lower case
// included, unlike that of the config keys; an unknown or null name gives -1.
int Global_Get_Kontinent_Nr(const char* name)
{
    if (!name) return -1;
    for (int i = 0; i < GLOBAL_MAX_KONTINENTE && i < Global_Kontinent_Anzahl; ++i)
        if (std::strcmp(Global_Kontinent[i].name, name) == 0) return i;
    return -1;
}

// The result points to one shared buffer that the next call overwrites, so a caller needing two
// names has to copy the first. A slot outside 0..2, or one without an attribute, gives an empty
// text.
char* Global_Get_Aktives_Attribut_Name(int spieler, int platz)
{
    int aktive[3] = {-1, -1, -1};
    Attribute_Get_Attribute(spieler, aktive, 3, 0);
    attribut_name[0] = 0;
    if (platz >= 0 && platz < 3 && aktive[platz] >= 0 && aktive[platz] < GLOBAL_MAX_ATTRIBUTE)
        IO_Copy_String(attribut_name, Attribut_Definition[aktive[platz]].name, sizeof attribut_name - 1);
    return attribut_name;
}

int Global_Runde_Preis(int betrag) { return betrag / 10000 * 10000; }

namespace {

// The progressed rest's power. A salary and a market value ask it for every player, and
// the rests are a few hundred small numbers: the last results are kept by rest and
// exponent (the same call gives the same double).
double potenz_von(int64_t rest, int progression)
{
    struct Eintrag {
        int64_t rest = 0;
        int progression = 0;
        bool da = false;
        double wert = 0.0;
    };
    // One table per thread, so no lock is needed.
    static thread_local Eintrag merker[512];
    // The shift by 55 leaves the top 9 bits of the product, 0..511, which is exactly the table's
    // size; the two numbers have to change together. Two keys falling on one slot simply replace
    // each other.
    Eintrag& e = merker[(static_cast<uint64_t>(rest) * 0x9E3779B97F4A7C15ULL + static_cast<uint32_t>(progression)) >> 55];
    // The flag is needed beside the key: a fresh slot looks like rest 0 with exponent 0 and value
    // 0, while pow gives 1 for that pair.
    if (!e.da || e.rest != rest || e.progression != progression)
        e = {rest, progression, true, std::pow(static_cast<double>(rest), progression / 100.0)};
    return e.wert;
}

} // namespace

// Weighs strength, remaining matches and player type into one figure, keeps a share of it linear
// and raises the rest to a power. Example with strength 12000, 75 matches left, a defender,
// weights 50/30/20, limit 50, progression 150: parts 100, 50 and 60 give f = 77, of which 38 stay
// linear; 39 to the power 1.5 adds 243, making 281, and the top bonus makes 309. With
// marktwert_abs 1000 the result is 309000.
int Spieler_Grundwert(int spieler, int staerke, int markt)
{
    // Strength counts in whole thousands only: 6999 gives the same 50 as 6000, and 12000 gives
    // 100.
    int64_t a = static_cast<int64_t>(staerke) / 1000 * 1000 / 120;
    int art = Spieler_Wert(SP_ART, spieler, 0, READ);
    int64_t w = art >= 0 && art < 4 ? typ_gewicht[art] : 0;
    int64_t d = static_cast<int64_t>(Spieler_Wert(SP_REST_EINSAETZE, spieler, 0, READ)) * 100 / 150;
    int64_t f;
    if (markt) {
        // On the market a contract with fewer than 45 matches left stops counting by its rest. It
        // counts 30, less 5 for each extension, but at least 15: with 44 left and one extension
        // the part is 25, and from three extensions on it is 15. Wages skip this step.
        if (d < 30) {
            d = 30 - 5 * static_cast<int64_t>(Spieler_Wert(SP_VERLAENGERUNGEN, spieler, 0, READ));
            if (d < 15) d = 15;
        }
        const int* t = Faktor_0_100.staerke_spiele_art_transfer;
        f = (a * t[0] + d * t[1] + w * t[2]) / 100;
    } else {
        const int* g = Faktor_0_100.staerke_spiele_art_gehalt;
        f = (a * g[0] + d * g[1] + w * g[2]) / 100;
    }
    int64_t g = f * Faktor_0_100.progression_grenze / 100;
    // A negative rest (only with negative weights) has no real power; it adds nothing.
    double potenz = f - g >= 0 ? potenz_von(f - g, Faktor_0_100.progression) : 0.0;
    // A double beyond the range of int64_t must not be converted, and the cap also leaves room for
    // the multiplication by 11 below.
    if (potenz > 1e15) potenz = 1e15;
    g += static_cast<int64_t>(potenz);
    if (staerke >= 12000) g = g * 11 / 10;
    // The inner limit is there for the product with the factor, the outer one makes the result fit
    // an int. After the cut to thousands the value lies between 0 and 999999000.
    int64_t v = klemmen64(klemmen64(g, -1000000000000LL, 1000000000000LL) * Faktor_0_100.marktwert_abs, 1, 999999999);
    return static_cast<int>(v / 1000 * 1000);
}

namespace {

// An attribute's share is a fifth of what training it from nothing would cost. With a fee of
// 50000, 100 points needed and 10 points per training it is 50000 * 10 * 20 / 100 = 100000.
void gehalt_anteile_rechnen(Gehalt_Anteile& a)
{
    a.zaehlt_bits = 0;
    a.summe = 0;
    // The sum stands for a player's own only when no part of it can overflow: every
    // share below 2^56 keeps any sum of the 53 below 2^62.
    constexpr int64_t GRENZE = int64_t{1} << 56;
    bool klein = true;
    for (int i = 0; i <= 52; ++i) {
        const Attribut_Definition_Struct& def = Attribut_Definition[i];
        a.zaehlt[i] = def.punkte_training != 0;
        a.anteil[i] = 0;
        // Attributes without training points are left out here, which also keeps the division
        // below from meeting a zero.
        if (!a.zaehlt[i]) continue;
        // No player is passed: for the codes 0..52 the fee depends on the attribute, the cost
        // factor and the difficulty alone. That is why one set of shares serves all players.
        const int64_t gebuehr = Global_Get_Attribut_Trainingskosten(i, -1);
        a.anteil[i] = gebuehr * (def.noetige_punkte / def.punkte_training) * 20 / 100;
        a.zaehlt_bits |= uint64_t{1} << i;
        klein = klein && a.anteil[i] > -GRENZE && a.anteil[i] < GRENZE;
        // After the first share out of range the sum stays incomplete. It must not be used unless
        // summe_gilt is set.
        if (klein) a.summe += a.anteil[i];
    }
    a.summe_gilt = klein;
}

} // namespace

void Spieler_Gehalt_Anteile(Gehalt_Anteile& a)
{
    // Asked for every squad after each of its matches, and the table, the cost factor and
    // the difficulty it depends on hardly ever change: the last shares are kept with
    // those inputs and given again while the inputs are the same.
    constexpr int FELDER = 3 * 53 + 2;
    struct Merker {
        bool da = false;
        int eingaben[FELDER] = {};
        Gehalt_Anteile anteile{};
    };
    static thread_local Merker m;
    int eingaben[FELDER];
    for (int i = 0; i <= 52; ++i) {
        const Attribut_Definition_Struct& def = Attribut_Definition[i];
        eingaben[3 * i] = def.noetige_punkte;
        eingaben[3 * i + 1] = def.punkte_training;
        eingaben[3 * i + 2] = def.kostpreis_pro_training;
    }
    eingaben[FELDER - 2] = Global_Parameter.faktor_attribut_training_kosten;
    eingaben[FELDER - 1] = Spiel_Schwierigkeit;
    if (!m.da || std::memcmp(m.eingaben, eingaben, sizeof eingaben) != 0) {
        gehalt_anteile_rechnen(m.anteile);
        std::memcpy(m.eingaben, eingaben, sizeof eingaben);
        m.da = true;
    }
    a = m.anteile;
}

namespace {

// Bit i set: the player is barred from attribute i (0..52).
uint64_t gesperrte_attribute(const Spieler_Struktur& s)
{
    // The vector version reads the codes 46..53 as its last block and therefore needs 54 of them
    // in the record, though only 53 are answered.
    static_assert(SPIELER_ATTRIBUT_ANZAHL >= 54);
    const int16_t* w = s.attribute;
#if defined(__SSE2__)
    // Eight codes a compare; the last block (46..53) overlaps the one before it.
    const __m128i gesperrt = _mm_set1_epi16(-1);
    const auto block = [&](int k) {
        return _mm_cmpeq_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(w + k)), gesperrt);
    };
    // Narrowing with signed saturation turns the 16-bit masks -1 and 0 into the bytes -1 and 0, so
    // movemask yields one bit per attribute code rather than two.
    const auto bits = [](__m128i lo, __m128i hi) {
        return static_cast<uint64_t>(static_cast<uint32_t>(_mm_movemask_epi8(_mm_packs_epi16(lo, hi))));
    };
    uint64_t m = bits(block(0), block(8)) | bits(block(16), block(24)) << 16 | bits(block(32), block(40)) << 32 |
                 (bits(block(46), _mm_setzero_si128()) & 0xFF) << 46;
#else
    uint64_t m = 0;
    for (int i = 0; i <= 52; ++i) m |= static_cast<uint64_t>(w[i] == -1) << i;
#endif
    // Drops bit 53, the star, which the overlapping last block brings along and which has no share
    // in the wages.
    return m & ((uint64_t{1} << 53) - 1);
}

} // namespace

int Spieler_Get_Gehalt(int spieler)
{
    Gehalt_Anteile a;
    Spieler_Gehalt_Anteile(a);
    return Spieler_Get_Gehalt(spieler, a);
}

// For wages of many players: the caller fetches the shares once with Spieler_Gehalt_Anteile and
// passes them in. Unlike the market value this goes by the maximum strength, and by the attributes
// the player could learn rather than those he holds.
int Spieler_Get_Gehalt(int spieler, const Gehalt_Anteile& a)
{
    // Every squad's wages are paid after each of its matches: the player's record is
    // looked up once for all attributes, and the loop over it goes without a branch.
    const Spieler_Struktur* s = Spieler_Lesbarer_Datensatz(spieler);
    const int max_staerke = Spieler_Wert(SP_MAX_STAERKE, spieler, 0, READ);
    int64_t basis = Spieler_Grundwert(spieler, max_staerke, 0);
    int64_t summe = 0;
    // Every attribute the player is not barred from counts.
    if (s && a.summe_gilt) {
        // The shares that count, less those of the few attributes the player is barred from.
        summe = a.summe;
        for (uint64_t m = gesperrte_attribute(*s) & a.zaehlt_bits; m; m &= m - 1) summe -= a.anteil[std::countr_zero(m)];
    } else if (s) {
        for (int i = 0; i <= 52; ++i) summe += (a.zaehlt[i] && s->attribute[i] != -1) ? a.anteil[i] : 0;
    } else {
        for (int i = 0; i <= 52; ++i)
            if (a.zaehlt[i] && Spieler_Wert(i, spieler, 0, READ) != -1) summe += a.anteil[i];
    }
    int64_t m = max_staerke;
    // Runs from 50 at strength 0 to 100 at 12000. Together with the division by 1000 below, a
    // twentieth to a tenth of the attribute sum goes into the wage.
    int64_t faktor = m * 50 / 12000 + 50;
    // Above a million the sum is cut to whole hundreds before it is multiplied, so the two forms
    // may differ slightly in the last digits but not in scale.
    summe = summe <= 1000000 ? faktor * summe : (summe / 100) * faktor * 100;
    summe /= 1000;
    int64_t teiler = static_cast<int64_t>(Faktor_0_100.gehalt) * 10;
    if (teiler == 0) {
        Msg_Debug("Spieler_Get_Gehalt: FAKTOR_0_100_GEHALT ist 0!");
        return 0;
    }
    // The order of the divisions gives the wage its steps of 100. Example: basis 309000, summe
    // 50000, no deduction and teiler 500 give 80900 / 500 = 161, then 161 * 80 / 1000 = 12, and a
    // wage of 1200.
    int64_t gehalt = ((basis / 10 + summe - Faktor_0_100.marktwert_abs_abzug) / teiler) * 80 / 1000 * 100;
    return auf_int(gehalt);
}

// The mean of half the base value and a share of what the held attributes cost to train, lowered
// for an injury. It uses the present strength and the transfer weights, so it moves with form and
// contract while the wage follows the maximum.
int Spieler_Get_Marktwert(int spieler)
{
    int64_t basis = Spieler_Grundwert(spieler, Spieler_Wert(SP_STAERKE, spieler, 0, READ), 1);
    int64_t summe = 0;
    for (int a = 0; a <= 52; ++a) {
        const Attribut_Definition_Struct& def = Attribut_Definition[a];
        // Only held attributes count here, each with twelve times its full training cost, against
        // a fifth for the wage.
        if (!Attribute_Hat_Attribut(spieler, a) || def.punkte_training == 0) continue;
        int64_t gebuehr = Global_Get_Attribut_Trainingskosten(a, spieler);
        summe += gebuehr * (def.noetige_punkte / def.punkte_training) * 1200 / 100;
    }
    int64_t s = Spieler_Wert(SP_STAERKE, spieler, 0, READ);
    int64_t faktor = s * 50 / 12000 + 50;
    summe = summe <= 1000000 ? faktor * summe / 1000 : faktor * (summe / 100) / 10;
    // Half the base, already cut to ten thousands before the mean is taken: basis 309000 gives 15
    // * 10000 = 150000, and with summe 50000 the value is 100000.
    int64_t v = ((basis * 50 / 1000000) * 10000 + summe) / 2;
    int wochen = Spieler_Wert(SP_VERLETZT_WOCHEN, spieler, 0, READ);
    if (wochen > 0) {
        // An injury takes 10 percent plus 3 for each week, at most 70, which is reached at 20
        // weeks. Two weeks take 16 percent: 100000 becomes 84000 and is then cut to 80000.
        int64_t k = klemmen64(3 * static_cast<int64_t>(wochen) + 10, 0, 70);
        v = (v / 100) * (100 - k);
    }
    return auf_int(runde_preis64(v));
}

int Global_Get_Spieler_Eroeffnungsgebot(int spieler)
{
    int wert = Spieler_Get_Marktwert(spieler);
    // A scouted player opens a tenth below his market value. The result is not cut again, so
    // 250000 gives 225000.
    if (static_cast<uint32_t>(Spieler_Wert(SP_STATUS, spieler, 0, READ)) & SP_STATUS_SCOUT) wert = wert - wert * 10 / 100;
    return wert;
}

// The market value plus a random surcharge in percent, which starts at 0 for a scouted player and
// at 20 for others. With 250000 and a draw of 33 the price is 332500, cut to 330000.
int Global_Get_Spieler_Forderung(int spieler)
{
    bool scout = (static_cast<uint32_t>(Spieler_Wert(SP_STATUS, spieler, 0, READ)) & SP_STATUS_SCOUT) != 0;
    int von = scout ? 0 : 20;
    int bis = scout ? Global_Parameter.faktor_scoutspieler_max_forderung
                    : Global_Parameter.faktor_transfermarktspieler_max_forderung;
    // The reference sequence keeps a player's price for the day without moving the game's own draws.
    SortMisch_Referenz_An();
    // Player number times day fixes the place in the table: asking again on the same day gives the
    // same surcharge, and the next day usually another one.
    SortMisch_Set_Index(spieler * Kalender_Get_Tag(), 0);
    int r = SortMisch_Zufall(von, bis);
    // Must run before any return, or the game's later draws would come from the reference
    // sequence. The check for 0 therefore stands below it.
    SortMisch_Referenz_Aus();
    int64_t m = Spieler_Get_Marktwert(spieler);
    if (m == 0 || bis == 0) return 0;
    double preis = static_cast<double>(m) + static_cast<double>(m) * r / 100.0;
    return auf_int(runde_preis64(runden(preis)));
}

namespace {
bool spieler_gueltig(int spieler) { return spieler >= 0 && spieler < Spieler_Anzahl; }
} // namespace

int Transfer_Screen_Verkaufsabzug(int spieler)
{
    if (!spieler_gueltig(spieler)) return 0;
    // The reference sequence keeps the deduction for the day without moving the game's own draws.
    SortMisch_Referenz_An();
    SortMisch_Set_Index(spieler * Kalender_Get_Tag(), 0);
    const int64_t m = Spieler_Get_Marktwert(spieler);
    const int r = SortMisch_Zufall(0, 10);
    SortMisch_Referenz_Aus();
    // The draw less 5 shifts the configured percentage by up to five points either way. With a
    // factor of 20 and a draw of 8 it is 23 percent, so 230000 of a value of 1000000.
    const int64_t abzug = m * (Faktor_0_100.compi_transfer_verkauf_abzug + r - 5) / 100;
    return Global_Runde_Preis(static_cast<int>(std::clamp<int64_t>(abzug, INT32_MIN, INT32_MAX)));
}

int Transfer_Screen_Verkaufserloes(int spieler)
{
    if (!spieler_gueltig(spieler)) return 0;
    if (Spieler_Wert(SP_HALBSTERN_STAERKE, spieler, 0, READ) == 0) return 0;
    // The deduction repeats the same draw all day, so these proceeds agree with a deduction the
    // caller shows separately. A player without a single half star brings nothing.
    const int64_t erloes = static_cast<int64_t>(Spieler_Get_Marktwert(spieler)) - Transfer_Screen_Verkaufsabzug(spieler);
    return static_cast<int>(std::clamp<int64_t>(erloes, INT32_MIN, INT32_MAX));
}

int Global_Get_Trainingslager_Kosten(int lager) { return Global_Get_Trainingslager_Kosten_Verein(Team_Globale.aktives_team, lager); }

int Global_Get_Trainingslager_Kosten_Verein(int team, int lager)
{
    if (lager < 0 || lager >= GLOBAL_MAX_TRAININGSLAGER) return 0;
    int64_t k = static_cast<int64_t>(Global_Trainingslager[lager].kosten) * Global_Parameter.faktor_trainingslager_kosten;
    int v = Team_Get_Durchschnitts_Marktwert(team, -1, 0);
    // The camp's cost times the factor acts as a percentage of the club's average market value;
    // without an average it stands alone.
    int64_t gebuehr = v != 0 ? static_cast<int64_t>(v) * k / 100 : k;
    const int ergebnis = auf_int(runde_preis64(gebuehr));
    // The camp screen asks every frame: the log tells a camp's fee for a club when it changes.
    static std::vector<int> zuletzt;
    // One slot per club and camp. The added 1 makes room for team -1, and lower numbers share its
    // slots. New slots hold -1, which no fee cut to ten thousands can equal, so the first fee is
    // always logged.
    const size_t i = static_cast<size_t>(std::max(team, -1) + 1) * GLOBAL_MAX_TRAININGSLAGER + static_cast<size_t>(lager);
    if (zuletzt.size() <= i) zuletzt.resize(i + 1, -1);
    if (zuletzt[i] != ergebnis) {
        zuletzt[i] = ergebnis;
        Msg_Debug("factor kosten %d", v);
    }
    return ergebnis;
}

int Global_Get_Attribut_Trainingskosten(int attribut, int spieler)
{
    // The star is priced by the player's present half stars, limited to 0..14 because
    // faktor_training_stern has 15 entries. The average market value raises the fee by that many
    // percent: with an entry of 40 and an average of 50 it is 60 * 1000 = 60000.
    if (attribut == 53) {
        int h = Spieler_Wert(SP_HALBSTERN_STAERKE, spieler, 0, READ);
        if (h < 0) h = 0;
        if (h > 14) h = 14;
        int64_t v = Team_Get_Durchschnitts_Marktwert(-1, spieler, 0);
        int64_t g = Global_Parameter.faktor_training_stern[h];
        int64_t gebuehr = (v != 0 ? g + g * v / 100 : g) * 1000;
        return auf_int(runde_preis64(gebuehr));
    }
    if (attribut < 0 || attribut >= GLOBAL_MAX_ATTRIBUTE) return 0;
    double k = static_cast<double>(Attribut_Definition[attribut].kostpreis_pro_training) *
               Global_Parameter.faktor_attribut_training_kosten;
    int stufe = Spiel_Schwierigkeit;
    // Higher difficulty makes training dearer, with class 0 at half the rate: at level 2 its fee
    // stays the same while the other classes double, at level 3 it is 1.5 times against 3 times.
    if (stufe > 1) {
        int klasse = Attribute_Get_Klasse(attribut);
        if (klasse >= 1) k = k * stufe;
        else if (klasse == 0) k = k * stufe / 2;
    }
    int64_t gebuehr = runden(k);
    // Has to come before the cut, which would turn a smaller fee into 0 and make the training
    // free.
    if (gebuehr < 10000) gebuehr = 10000;
    return auf_int(runde_preis64(gebuehr));
}

int Global_Get_Scout_Grundpreis(int scout)
{
    if (scout < 0 || scout >= GLOBAL_MAX_SCOUTS) return 0;
    // The price follows the active club's total strength, and each point of the scout's factor
    // adds a tenth: a sum of 300 gives 200000, with factor 5 300000. The area price works alike
    // from a base a tenth as large.
    double x = Team_Get_Staerke_Summe(Team_Globale.aktives_team) * 1000 / 1.5;
    double preis = x + x * Global_Scout[scout].grundpreis_factor / 10;
    return auf_int(runde_preis64(runden(preis)));
}

int Global_Get_Scout_Gebietspreis(int scout, int kontinent)
{
    if (scout < 0 || scout >= GLOBAL_MAX_SCOUTS || kontinent < 0 || kontinent >= GLOBAL_MAX_KONTINENTE) return 0;
    double x = Team_Get_Staerke_Summe(Team_Globale.aktives_team) * 100 / 1.5;
    double preis = x + x * Global_Scout[scout].gebietspreis[kontinent] / 10;
    return auf_int(runde_preis64(runden(preis)));
}

// Draws in layers from back to front: the backdrop for the maximum, then the whole stars, then a
// possible half star. Half stars lost by playing out of position are shown with pictures of their
// own, not left out.
void Global_Zeichne_Spieler_Sterne(int spieler, int hintergrund_art, int x, int y, int stil, int rasterzeile)
{
    int h = Spieler_Wert(SP_HALBSTERN_STAERKE, spieler, 0, READ);
    int m = Spieler_Wert(SP_HALBSTERN_MAX_STAERKE, spieler, 0, READ);
    struct Bilder {
        int schritt, hg, hg_1, voll, halb, voll_abzug, halb_abzug, grenze;
    };
    Bilder b;
    if (stil == 0) b = {15, 8327, 8326, 8324, 8325, 8329, 8328, 8330};
    else if (stil == 1) b = {50, 28014, -1, 28012, 28013, 28016, 28015, 28017};
    else if (h < 8) b = {9, -1, -1, 24088, 24089, 24095, 24097, 24093};
    else b = {7, -1, -1, 24091, 24090, 24094, 24096, 24092};
    int hg = hintergrund_art == 1 && b.hg_1 != -1 ? b.hg_1 : b.hg;

    if (hg != -1)
        for (int i = 0; i < m / 2; ++i) stern(hg, x + i * b.schritt, y);

    int t;
    // An unavailable player has all his half stars shown as lost; in row 1 nothing is deducted.
    if (static_cast<uint32_t>(Spieler_Wert(SP_STATUS, spieler, 0, READ)) & SP_STATUS_NICHT_VERFUEGBAR) t = h;
    else if (rasterzeile == 1) t = 0;
    else t = Spieler_Get_Positionsabzug(spieler, rasterzeile);

    int voll = t == 0 ? h / 2 : (h - t) / 2;
    for (int i = 0; i < h / 2; ++i) {
        int bild = i < voll ? b.voll : b.voll_abzug;
        // The star in which the loss begins halfway gets the border picture. With h = 7 and t = 2
        // stars 0 and 1 are full, star 2 is the border one, and the half star after it is drawn as
        // lost.
        if (t > 0 && i == (h - t) / 2 && (h - t) % 2 != 0) bild = b.grenze;
        stern(bild, x + i * b.schritt, y);
    }
    if (h % 2 != 0) {
        int px = x + (h / 2) * b.schritt;
        // With an odd maximum the backdrop loop ends before this place, so the half star brings
        // its own backdrop.
        if (stil <= 1 && hg != -1) stern(hg, px, y);
        stern(t > 0 ? b.halb_abzug : b.halb, px, y);
    }
}

// One call draws one layer only: with voll 0 the backdrop for the maximum, otherwise the stars the
// player has. No deduction for the position is shown.
void Global_Zeichne_Spieler_Sterne_Klein(int spieler, int x, int y, int voll)
{
    int h = Spieler_Wert(SP_HALBSTERN_STAERKE, spieler, 0, READ);
    int m = Spieler_Wert(SP_HALBSTERN_MAX_STAERKE, spieler, 0, READ);
    if (!voll) {
        for (int i = 0; i < m / 2; ++i) stern(8327, x + i * 15, y);
        return;
    }
    for (int i = 0; i < h / 2; ++i) stern(8324, x + i * 15, y);
    if (h % 2 != 0) {
        stern(8327, x + (h / 2) * 15, y);
        stern(8325, x + (h / 2) * 15, y);
    }
}

void Global_Stern_Hook_Setzen(Global_Stern_Fn fn) { stern_hook = fn; }

void Global_Loesche_Testflag() { Global_Testflag = 0; }
void Global_Neues_Spiel(int) {}
