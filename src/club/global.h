// Global game parameters: the tables of the global parameters file, the economy
// factors, and every money value that depends on them.
#pragma once
#include <cstdint>

constexpr int GLOBAL_MAX_LAENDER = 100;
constexpr int GLOBAL_MAX_SCOUTS = 4;
constexpr int GLOBAL_MAX_ATTRIBUTE = 54;
constexpr int GLOBAL_MAX_KONTINENTE = 15;
constexpr int GLOBAL_MAX_TRAININGSLAGER = 8;

struct Global_Land_Struct {
    char name[100];
    int nummer;
};

struct Global_Scout_Struct {
    char vorname[50];
    char name[50];
    int alter;
    int grundpreis_factor;
    int gebietspreis[GLOBAL_MAX_KONTINENTE];
    int wahrscheinlichkeitsfactor[GLOBAL_MAX_KONTINENTE];
    int ueberredungskraft[GLOBAL_MAX_KONTINENTE];
    int spieler_staerke_factor[GLOBAL_MAX_KONTINENTE];
};

struct Attribut_Definition_Struct {
    int id;
    char name[50];
    char info1[512];
    char info2[514];
    int voraussetzung[3];       // -1 none
    int moeglich_wann[2];       // upper and lower bound on remaining appearances, -1 none
    int noetige_punkte;         // the threshold
    int punkte_training;        // development points per training
    int kostpreis_pro_training;
    int gehalt_kosten;
    int schutz_gegen_neg[3];    // negative traits it protects against, -1 none
    int positions_bezogenheit[4];
    char auswirkung[3][64];
};
static_assert(sizeof(Attribut_Definition_Struct) == 1336);

struct Global_Kontinent_Struct {
    int id;
    char name[50];
    uint8_t echter_kontinent;
};
static_assert(sizeof(Global_Kontinent_Struct) == 56);

struct Global_Trainingslager_Struct {
    char name[52];
    int attribute[3];
    int kosten;
    int moral;
    int erholung;
    int staerke;
    char info1[400];
};
static_assert(sizeof(Global_Trainingslager_Struct) == 480);

struct Global_Parameter_Struct {
    int training_punkte_schnell;
    int training_punkte_langzam;
    int training_punkte_max_zeit_schnelle_fase;
    int training_absturz;
    int training_extra_bonus;
    int training_absturz_tr_punkte_weg;
    int training_absturz_procent[5][7]; // the first five TRAINING_ABSTURZ_PROCENT_PARAM lists
    int training_absturz_procent_6[7];  // the sixth
    int training_absturtz_form_min_max[2];
    int training_absturtz_erschoepfung_min_max[2];
    int training_absturtz_staerke_min_max[2];
    int training_lager_staerke;
    int training_lager_moral;
    int training_lager_erholung;
    int training_lager_verletzung;
    int training_lager_balken_staerke;
    int training_lager_balken_moral;
    int training_lager_balken_erholung;
    int trainings_einheiten_pro_runde;
    int faktor_trainingslager_kosten;
    int faktor_attribut_training_kosten;
    int faktor_attribut_gehalt_kosten;
    int faktor_transfermarktspieler_max_forderung;
    int faktor_scoutspieler_max_forderung;
    int faktor_training_stern[15];
    int strafe_unterzahl;               // the fine per player a side is short of eleven
};

// The thirteen economy factors, 0 until the file sets them.
struct Faktor_0_100_Struct {
    int gehalt;
    int marktwert_abs;
    int progression;          // 0..999: exponent x 100
    int progression_grenze;   // 0..100: share in percent that is not progressed
    int staerke_spiele_art_transfer[3];
    int staerke_spiele_art_gehalt[3];
    int marktwert_abs_abzug;
    int compi_transfer_haeufigkeit_abs;
    int compi_transfer_mit_tm;
    int compi_transfer_delta_teams_abs;
    int compi_transfer_delta_spieler_abs;
    int compi_transfer_verkauf_abzug;
    int verlaengerung_kosten;
};

extern Global_Land_Struct Global_Land[GLOBAL_MAX_LAENDER];
extern int Global_Land_Anzahl;
extern Global_Scout_Struct Global_Scout[GLOBAL_MAX_SCOUTS];
extern int Global_Scout_Anzahl;
extern Attribut_Definition_Struct Attribut_Definition[GLOBAL_MAX_ATTRIBUTE];
extern int Attribut_Definition_Anzahl;
extern Global_Kontinent_Struct Global_Kontinent[GLOBAL_MAX_KONTINENTE];
extern int Global_Kontinent_Anzahl;
extern Global_Trainingslager_Struct Global_Trainingslager[GLOBAL_MAX_TRAININGSLAGER];
extern int Global_Trainingslager_Anzahl;
extern Global_Parameter_Struct Global_Parameter;
extern Faktor_0_100_Struct Faktor_0_100;

// Reads "1_global.cfg" into the tables; a missing file ends the program.
void Global_Config_Lesen();
// Whether the current entry's key is one of the economy factors; when it is, its value is taken.
bool Faktor_Config_Eintrag(const char* key);
// Empties every table and factor (as before the first read).
void Global_Tabellen_Leeren();

int Global_Get_Kontinent_Nr(const char* name);
char* Global_Get_Aktives_Attribut_Name(int spieler, int platz);
int Global_Runde_Preis(int betrag);

int Spieler_Grundwert(int spieler, int staerke, int markt);
int Spieler_Get_Gehalt(int spieler);
// The attributes' training costs as a salary counts them. They depend on the attribute
// table, the training cost factor and the difficulty only, so a loop over a squad's
// salaries takes them once (nothing in such a loop may change those) and asks per player.
struct Gehalt_Anteile {
    int64_t anteil[GLOBAL_MAX_ATTRIBUTE - 1]; // per attribute 0..52
    bool zaehlt[GLOBAL_MAX_ATTRIBUTE - 1];    // not for an attribute without training points
    // The same as bits (bit i: attribute i counts), and the sum of all shares that count
    // (valid when it fits): a player's sum is that less the shares he is barred from.
    uint64_t zaehlt_bits;
    int64_t summe;
    bool summe_gilt;
};
void Spieler_Gehalt_Anteile(Gehalt_Anteile& a);
int Spieler_Get_Gehalt(int spieler, const Gehalt_Anteile& a);
int Spieler_Get_Marktwert(int spieler);
int Global_Get_Spieler_Forderung(int spieler);
// The first offer of a negotiation for the player: his market value, a tenth less for a
// player a scout found. The offer only rises from there, so no deal for him is cheaper.
int Global_Get_Spieler_Eroeffnungsgebot(int spieler);
// The sale deduction: the market value x (FAKTOR_0_100_COMPI_TRANSFER_VERKAUF_ABZUG +
// r - 5) / 100 with r 0..10 drawn per player and day, in multiples of 10000.
int Transfer_Screen_Verkaufsabzug(int spieler);
// The net proceeds of selling the player today: his market value less the sale
// deduction, moved by -5..5 percent per player and day; 0 without strength stars.
int Transfer_Screen_Verkaufserloes(int spieler);
int Global_Get_Trainingslager_Kosten(int lager);
// The same for any club (the fee follows the club's average market value); the server
// works out what a client's club pays.
int Global_Get_Trainingslager_Kosten_Verein(int team, int lager);
int Global_Get_Attribut_Trainingskosten(int attribut, int spieler);
int Global_Get_Scout_Grundpreis(int scout);
int Global_Get_Scout_Gebietspreis(int scout, int kontinent);

void Global_Zeichne_Spieler_Sterne(int spieler, int hintergrund_art, int x, int y, int stil, int rasterzeile);
void Global_Zeichne_Spieler_Sterne_Klein(int spieler, int x, int y, int voll);

// The test mark of Attribute_Test_Teams.
extern int Global_Testflag;
void Global_Loesche_Testflag();
void Global_Neues_Spiel(int team);
