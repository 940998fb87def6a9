#include "club/global.h"

#include "club/attribut.h"
#include "club/aufstellung.h"
#include "club/manager.h"
#include "club/spieler.h"
#include "club/team.h"
#include "platform/msg.h"
#include "platform/sortmisch.h"
#include "platform/util.h"
#include "season/kalender.h"

#include <climits>
#include <cmath>
#include <cstring>

Global_Land_Struct Global_Land[GLOBAL_MAX_LAENDER];
int Global_Land_Anzahl = 0;
Global_Scout_Struct Global_Scout[GLOBAL_MAX_SCOUTS];
int Global_Scout_Anzahl = 0;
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

constexpr int typ_gewicht[4] = {100, 60, 40, 80};

Global_Stern_Fn stern_hook = nullptr;
char attribut_name[64];

int64_t klemmen64(int64_t v, int64_t lo, int64_t hi) { return v < lo ? lo : (v > hi ? hi : v); }
int auf_int(int64_t v) { return static_cast<int>(klemmen64(v, INT_MIN, INT_MAX)); }

// Half away from zero, in double so that large amounts keep their units.
int64_t runden(double x) { return static_cast<int64_t>(x > 0 ? x + 0.5 : x - 0.5); }

int64_t runde_preis64(int64_t betrag) { return betrag / 10000 * 10000; }

void stern(int bild, int x, int y)
{
    if (stern_hook) stern_hook(bild, x, y);
}

} // namespace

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

int Global_Get_Kontinent_Nr(const char* name)
{
    if (!name) return -1;
    for (int i = 0; i < GLOBAL_MAX_KONTINENTE && i < Global_Kontinent_Anzahl; ++i)
        if (std::strcmp(Global_Kontinent[i].name, name) == 0) return i;
    return -1;
}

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

int Spieler_Grundwert(int spieler, int staerke, int markt)
{
    int64_t a = static_cast<int64_t>(staerke) / 1000 * 1000 / 120;
    int art = Spieler_Wert('C', spieler, 0, READ);
    int64_t w = art >= 0 && art < 4 ? typ_gewicht[art] : 0;
    int64_t d = static_cast<int64_t>(Spieler_Wert('7', spieler, 0, READ)) * 100 / 150;
    int64_t f;
    if (markt) {
        if (d < 30) {
            d = 30 - 5 * static_cast<int64_t>(Spieler_Wert('c', spieler, 0, READ));
            if (d < 15) d = 15;
        }
        const int* t = Faktor_0_100.staerke_spiele_art_transfer;
        f = (a * t[0] + d * t[1] + w * t[2]) / 100;
    } else {
        const int* g = Faktor_0_100.staerke_spiele_art_gehalt;
        f = (a * g[0] + d * g[1] + w * g[2]) / 100;
    }
    int64_t g = f * Faktor_0_100.progression_grenze / 100;
    double basis = static_cast<double>(f - g);
    // A negative rest (only with negative weights) has no real power; it adds nothing.
    double potenz = basis >= 0 ? std::pow(basis, Faktor_0_100.progression / 100.0) : 0.0;
    if (potenz > 1e15) potenz = 1e15;
    g += static_cast<int64_t>(potenz);
    if (staerke >= 12000) g = g * 11 / 10;
    int64_t v = klemmen64(klemmen64(g, -1000000000000LL, 1000000000000LL) * Faktor_0_100.marktwert_abs, 1, 999999999);
    return static_cast<int>(v / 1000 * 1000);
}

int Spieler_Get_Gehalt(int spieler)
{
    int64_t basis = Spieler_Grundwert(spieler, Spieler_Wert('_', spieler, 0, READ), 0);
    int64_t summe = 0;
    for (int a = 0; a <= 52; ++a) {
        const Attribut_Definition_Struct& def = Attribut_Definition[a];
        if (Spieler_Wert(a, spieler, 0, READ) == -1 || def.punkte_training == 0) continue;
        int64_t gebuehr = Global_Get_Attribut_Trainingskosten(a, spieler);
        summe += gebuehr * (def.noetige_punkte / def.punkte_training) * 20 / 100;
    }
    int64_t m = Spieler_Wert('_', spieler, 0, READ);
    int64_t faktor = m * 50 / 12000 + 50;
    summe = summe <= 1000000 ? faktor * summe : (summe / 100) * faktor * 100;
    summe /= 1000;
    int64_t teiler = static_cast<int64_t>(Faktor_0_100.gehalt) * 10;
    if (teiler == 0) {
        Msg_Debug("Spieler_Get_Gehalt: FAKTOR_0_100_GEHALT ist 0!");
        return 0;
    }
    int64_t gehalt = ((basis / 10 + summe - Faktor_0_100.marktwert_abs_abzug) / teiler) * 80 / 1000 * 100;
    return auf_int(gehalt);
}

int Spieler_Get_Marktwert(int spieler)
{
    int64_t basis = Spieler_Grundwert(spieler, Spieler_Wert(':', spieler, 0, READ), 1);
    int64_t summe = 0;
    for (int a = 0; a <= 52; ++a) {
        const Attribut_Definition_Struct& def = Attribut_Definition[a];
        if (!Attribute_Hat_Attribut(spieler, a) || def.punkte_training == 0) continue;
        int64_t gebuehr = Global_Get_Attribut_Trainingskosten(a, spieler);
        summe += gebuehr * (def.noetige_punkte / def.punkte_training) * 1200 / 100;
    }
    int64_t s = Spieler_Wert(':', spieler, 0, READ);
    int64_t faktor = s * 50 / 12000 + 50;
    summe = summe <= 1000000 ? faktor * summe / 1000 : faktor * (summe / 100) / 10;
    int64_t v = ((basis * 50 / 1000000) * 10000 + summe) / 2;
    int wochen = Spieler_Wert('G', spieler, 0, READ);
    if (wochen > 0) {
        int64_t k = klemmen64(3 * static_cast<int64_t>(wochen) + 10, 0, 70);
        v = (v / 100) * (100 - k);
    }
    return auf_int(runde_preis64(v));
}

int Global_Get_Spieler_Forderung(int spieler)
{
    bool scout = (static_cast<uint32_t>(Spieler_Wert('K', spieler, 0, READ)) & SP_STATUS_SCOUT) != 0;
    int von = scout ? 0 : 20;
    int bis = scout ? Global_Parameter.faktor_scoutspieler_max_forderung
                    : Global_Parameter.faktor_transfermarktspieler_max_forderung;
    // The reference sequence keeps a player's price for the day without moving the game's own draws.
    SortMisch_Referenz_An();
    SortMisch_Set_Index(spieler * Kalender_Get_Tag(), 0);
    int r = SortMisch_Zufall(von, bis);
    SortMisch_Referenz_Aus();
    int64_t m = Spieler_Get_Marktwert(spieler);
    if (m == 0 || bis == 0) return 0;
    double preis = static_cast<double>(m) + static_cast<double>(m) * r / 100.0;
    return auf_int(runde_preis64(runden(preis)));
}

int Global_Get_Trainingslager_Kosten(int lager)
{
    if (lager < 0 || lager >= GLOBAL_MAX_TRAININGSLAGER) return 0;
    int64_t k = static_cast<int64_t>(Global_Trainingslager[lager].kosten) * Global_Parameter.faktor_trainingslager_kosten;
    int v = Team_Get_Durchschnitts_Marktwert(Team_Globale.aktives_team, -1, 0);
    Msg_Debug("factor kosten %d", v);
    int64_t gebuehr = v != 0 ? static_cast<int64_t>(v) * k / 100 : k;
    return auf_int(runde_preis64(gebuehr));
}

int Global_Get_Attribut_Trainingskosten(int attribut, int spieler)
{
    if (attribut == 53) {
        int h = Spieler_Wert('\\', spieler, 0, READ);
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
    if (stufe > 1) {
        int klasse = Attribute_Get_Klasse(attribut);
        if (klasse >= 1) k = k * stufe;
        else if (klasse == 0) k = k * stufe / 2;
    }
    int64_t gebuehr = runden(k);
    if (gebuehr < 10000) gebuehr = 10000;
    return auf_int(runde_preis64(gebuehr));
}

int Global_Get_Scout_Grundpreis(int scout)
{
    if (scout < 0 || scout >= GLOBAL_MAX_SCOUTS) return 0;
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

void Global_Zeichne_Spieler_Sterne(int spieler, int hintergrund_art, int x, int y, int stil, int rasterzeile)
{
    int h = Spieler_Wert('\\', spieler, 0, READ);
    int m = Spieler_Wert('a', spieler, 0, READ);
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
    if (static_cast<uint32_t>(Spieler_Wert('K', spieler, 0, READ)) & SP_STATUS_NICHT_VERFUEGBAR) t = h;
    else if (rasterzeile == 1) t = 0;
    else t = Spieler_Get_Positionsabzug(spieler, rasterzeile);

    int voll = t == 0 ? h / 2 : (h - t) / 2;
    for (int i = 0; i < h / 2; ++i) {
        int bild = i < voll ? b.voll : b.voll_abzug;
        if (t > 0 && i == (h - t) / 2 && (h - t) % 2 != 0) bild = b.grenze;
        stern(bild, x + i * b.schritt, y);
    }
    if (h % 2 != 0) {
        int px = x + (h / 2) * b.schritt;
        if (stil <= 1 && hg != -1) stern(hg, px, y);
        stern(t > 0 ? b.halb_abzug : b.halb, px, y);
    }
}

void Global_Zeichne_Spieler_Sterne_Klein(int spieler, int x, int y, int voll)
{
    int h = Spieler_Wert('\\', spieler, 0, READ);
    int m = Spieler_Wert('a', spieler, 0, READ);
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

void Global_Stern_Set_Hook(Global_Stern_Fn fn) { stern_hook = fn; }

void Global_Loesche_Testflag() { Global_Testflag = 0; }
void Global_Neues_Spiel(int) {}
