// The office screens: the arrow parts and the stadium's cost table; the stadium's
// arrows within their limits and their pace, building paid once and the next model at
// its minimum; the lender cycle, the loan limits and a bank credit; the sponsors'
// offer, acceptance and the search dimmed after the third warning; the options' turn
// timer and the network option, which is on only while the server really listens.
#include "screen_welt.h"
#include "spalten.h"

#include "../net/netz_welt.h"

#include "club/bank.h"
#include "club/bank_test.h"
#include "club/stadion.h"
#include "club/werbung.h"
#include "menu/meldung.h"
#include "menu/meldung_test.h"
#include "net/spielerliste.h"
#include "net/spielerliste_test.h"
#include "net/net.h"
#include "os/os_socket.h"
#include "platform/w32_registry.h"
#include "screens/bank_screen.h"
#include "screens/bank_screen_test.h"
#include "gfx/resdateien.h"
#include "screens/disk.h"
#include "screens/disk_test.h"
#include "screens/optionen.h"
#include "screens/optionen_test.h"
#include "screens/stadion_screen.h"
#include "screens/stadion_screen_test.h"
#include "screens/werbung_screen.h"
#include "screens/wertpfeil.h"
#include "season/news.h"
#include "season/news_test.h"
#include "season/rangliste_welt.h"
#include "season/spielstand.h"
#include "transport/verbindung_test.h"

#include <algorithm>
#include <filesystem>
#include <vector>
#include <fstream>

#include <cstring>

namespace screen_test {
namespace {

TEST(Verwaltung_Tabellen, ArrowPartsStepAndClamp)
{
    struct Fall {
        int dx, schritte, bild;
    } faelle[] = {{0, -10, 24110}, {29, -10, 24110}, {30, -1, 24111}, {49, -1, 24111},
                  {50, 1, 24113},  {67, 1, 24113},   {68, 10, 24112}, {96, 10, 24112}};
    for (const Fall& f : faelle) {
        EXPECT_EQ(Wertpfeil_Schritte(f.dx), f.schritte) << f.dx;
        EXPECT_EQ(Wertpfeil_Bild(f.dx), f.bild) << f.dx;
    }
    // The amount of the loan screen: ten steps are a million, and the limits hold.
    EXPECT_EQ(Wertpfeil_Wert(100000, 80, 100000, 100000, 12000000), 1100000);
    EXPECT_EQ(Wertpfeil_Wert(100000, 10, 100000, 100000, 12000000), 100000);
    EXPECT_EQ(Wertpfeil_Wert(11500000, 80, 100000, 100000, 12000000), 12000000);
    EXPECT_EQ(Wertpfeil_Wert(2000000000, 80, 1000000000, 0, 2100000000), 2100000000);
}

TEST(Verwaltung_Tabellen, StadiumCostsByTheModelsPrices)
{
    Stadion_Modell gemerkt[STADION_MODELLE];
    std::memcpy(gemerkt, Stadion_Modelle, sizeof gemerkt);
    std::memcpy(Stadion_Modelle, Stadion_Modelle_Standard, sizeof gemerkt);
    Stadion_Daten s{};
    s.modell = 2;
    s.komfort = 50;
    s.kapazitaet = 20000;
    struct Fall {
        int komfort, kapazitaet, komfort_kosten, kapazitaet_kosten;
    } faelle[] = {
        {50, 20000, 0, 0},
        {55, 20000, 5 * 50000, 0},
        {40, 20000, 0, 0},                // below the comfort: nothing
        {50, 24000, 0, 4000 * 20000 / 1000},
        {50, 18000, 0, 2000 * 50},        // taken out: 50 a place
        {100, 32000, 50 * 50000, 12000 * 20},
    };
    for (const Fall& f : faelle) {
        int k = -1, p = -1;
        Stadion_Screen_Kosten(&s, f.komfort, f.kapazitaet, &k, &p);
        EXPECT_EQ(k, f.komfort_kosten) << f.komfort;
        EXPECT_EQ(p, f.kapazitaet_kosten) << f.kapazitaet;
    }
    // 8000 places cost a small part of the next model, not ten times it.
    int p = 0;
    Stadion_Screen_Kosten(&s, 50, 28000, nullptr, &p);
    EXPECT_LT(p * 10, Stadion_Modelle[3].baupreis);
    Stadion_Screen_Kosten(nullptr, 60, 30000, &p, &p);
    EXPECT_EQ(p, 0);
    std::memcpy(Stadion_Modelle, gemerkt, sizeof gemerkt);
}

TEST(Verwaltung_Tabellen, LendersCycleInTurnOrderWithoutTheActiveClub)
{
    const int liste[] = {1, 3, 5};
    struct Fall {
        int aktiv, von, nach;
    } faelle[] = {
        {1, 0, 3}, {1, 3, 5}, {1, 5, 0},  // from the bank, on, back to the bank
        {3, 0, 1}, {3, 1, 5}, {3, 5, 0},  // the active club in the middle is skipped
        {5, 0, 1}, {5, 1, 3}, {5, 3, 0},  // the active club at the end: back to the bank
        {1, 7, 7},                        // a lender not in the list stays
    };
    for (const Fall& f : faelle) EXPECT_EQ(Bank_Screen_Naechster_Geldgeber(f.von, liste, 3, f.aktiv), f.nach) << f.aktiv << " " << f.von;
    const int allein[] = {4};
    EXPECT_EQ(Bank_Screen_Naechster_Geldgeber(0, allein, 1, 4), 0);
    EXPECT_EQ(Bank_Screen_Naechster_Geldgeber(0, nullptr, 0, 4), 0);
}

// Club 1 (active) and club 2 with human managers, club 1 with an account, a stadium of
// model 2 (20000 places, comfort 50, price 20) and its sponsor block.
struct Verwaltung : Screen_Welt {
    Stadion_Modell gemerkt[STADION_MODELLE];
    int manager_vorher = 0;
    int quille = -1;
    static constexpr int START = 20000000;

    void SetUp() override
    {
        Screen_Welt::SetUp();
        // The office screens' pictures: their sizes are where a click lands.
        quille = Resf_Oeffnen(shell_test::resfile("quille_res.res").c_str(), 0);
        ASSERT_GE(quille, 0);
        Resdateien_Tabelle.handle[3] = quille;
        Menue_Slave_Rastports_Init();
        std::memcpy(gemerkt, Stadion_Modelle, sizeof gemerkt);
        std::memcpy(Stadion_Modelle, Stadion_Modelle_Standard, sizeof gemerkt);
        manager_vorher = Manager_Anzahl;
        Team_Zeiger(TEAM_MANAGER, 2, W32_Memory_H_New<Manager_Struktur>(1, this), WRITE);
        Manager_Anzahl = 2;
        Stadion_Init();
        Bank_Init();
        Werbung_Init();
        ASSERT_EQ(Bank_Konto_Eroeffnen(1, START, -1), 1);
        Stadion_Daten v{};
        std::strcpy(v.name, "Am Wehr");
        v.kapazitaet = v.sitze = 20000;
        ASSERT_TRUE(Stadion_Neu(1, &v));
        Stadion_Daten* s = Stadion_Get_Stadion(1, 1);
        ASSERT_NE(s, nullptr);
        s->modell = 2;
        s->komfort = 50;
        s->preis = 20;
        Screen_Texte[TEXT_STADION_SCREEN][20] = "Komfort %d%%";
        Screen_Texte[TEXT_STADION_SCREEN][19] = "Platz fuer %s";
    }
    void TearDown() override
    {
        Menue_Alles_Loeschen();
        Werbung_DeInit();
        Bank_DeInit();
        Stadion_DeInit();
        Rangliste_Free();
        News_Neu_Hook_Setzen(nullptr);
        Manager_Anzahl = manager_vorher;
        std::memcpy(Stadion_Modelle, gemerkt, sizeof gemerkt);
        Resdateien_Tabelle.handle[3] = -1;
        if (quille >= 0) Resf_Schliessen(quille);
        Screen_Welt::TearDown();
    }
    static Stadion_Daten* stadion() { return Stadion_Get_Stadion(1, 1); }
    static int konto() { return Bank_Get_Kontostand(1, 0, -1); }
    // A click on a part of an arrow strip: 10 the outer left (minus ten), 40 minus one,
    // 58 plus one, 80 plus ten; then time past the screen's pace.
    static void pfeil(int nummer, int dx, uint32_t danach = 200)
    {
        const Screen_Icon* i = icon(nummer);
        ASSERT_NE(i, nullptr) << nummer;
        klick(i->x + dx, i->y + 8);
        frame(danach);
    }
    static void knopf(int nummer)
    {
        const Screen_Icon* i = icon(nummer);
        ASSERT_NE(i, nullptr) << nummer;
        klick(i->x + 10, i->y + 10);
        frame();
    }
    // The message dialog, closed by its button when it is open.
    static bool meldung_schliessen()
    {
        if (!offen(712)) return false;
        klick(690, 420);
        frame();
        return true;
    }
};

TEST_F(Verwaltung, StadiumArrowsKeepTheirLimitsAndTheirPace)
{
    Stadion_Screen_Oeffnen();
    frame();
    // Comfort never below what the stadium has; up by one and by ten.
    pfeil(STADION_SCREEN_KOMFORT, 10);
    EXPECT_EQ(Stadion_Screen_Ziel_Komfort(), 50);
    pfeil(STADION_SCREEN_KOMFORT, 80);
    pfeil(STADION_SCREEN_KOMFORT, 58);
    EXPECT_EQ(Stadion_Screen_Ziel_Komfort(), 61);
    // Capacity in thousands within model 2 (12000..32000).
    pfeil(STADION_SCREEN_KAPAZITAET, 80);
    EXPECT_EQ(Stadion_Screen_Ziel_Kapazitaet(), 30000);
    pfeil(STADION_SCREEN_KAPAZITAET, 80);
    EXPECT_EQ(Stadion_Screen_Ziel_Kapazitaet(), 32000);
    for (int i = 0; i < 3; ++i) pfeil(STADION_SCREEN_KAPAZITAET, 10);
    EXPECT_EQ(Stadion_Screen_Ziel_Kapazitaet(), 12000);
    // The ticket price goes into the record at once, 5..60.
    pfeil(STADION_SCREEN_PREIS, 80);
    EXPECT_EQ(stadion()->preis, 30);
    for (int i = 0; i < 4; ++i) pfeil(STADION_SCREEN_PREIS, 80);
    EXPECT_EQ(stadion()->preis, 60);
    for (int i = 0; i < 7; ++i) pfeil(STADION_SCREEN_PREIS, 10);
    EXPECT_EQ(stadion()->preis, 5);
    // Two clicks within 100 ms make one step.
    pfeil(STADION_SCREEN_PREIS, 58, 0);
    pfeil(STADION_SCREEN_PREIS, 58, 0);
    EXPECT_EQ(stadion()->preis, 6);
    // Nothing of this was paid.
    EXPECT_EQ(konto(), START);
    // The targets are the manager's: a new opening finds them.
    Menue_Alles_Loeschen();
    Stadion_Screen_Oeffnen();
    EXPECT_EQ(Stadion_Screen_Ziel_Komfort(), 61);
    EXPECT_EQ(Stadion_Screen_Ziel_Kapazitaet(), 12000);
}

TEST_F(Verwaltung, BuildingIsPaidOnceAndTheNextModelStartsAtItsMinimum)
{
    Stadion_Screen_Oeffnen();
    frame();
    pfeil(STADION_SCREEN_KOMFORT, 80);
    knopf(STADION_SCREEN_BAU_KOMFORT);
    EXPECT_EQ(stadion()->komfort, 60);
    EXPECT_EQ(konto(), START - 10 * 50000);
    EXPECT_EQ(Bank_Get_Periodensumme(1, 0, BANK_KAT_STADIONBAU), 10 * 50000.0f);
    EXPECT_TRUE(offen(STADION_SCREEN_INFO));
    klick(400, 300);
    EXPECT_FALSE(offen(STADION_SCREEN_INFO));
    // 4000 places more at 20000 per 1000.
    pfeil(STADION_SCREEN_KAPAZITAET, 58);
    pfeil(STADION_SCREEN_KAPAZITAET, 58);
    pfeil(STADION_SCREEN_KAPAZITAET, 58);
    pfeil(STADION_SCREEN_KAPAZITAET, 58);
    knopf(STADION_SCREEN_BAU_KAPAZITAET);
    EXPECT_EQ(stadion()->kapazitaet, 24000);
    EXPECT_EQ(konto(), START - 500000 - 80000);
    klick(400, 300);
    // The next model costs its price alone and starts at its smallest size and normal
    // comfort, though the old stadium had more comfort.
    stadion()->komfort = 90;
    knopf(STADION_SCREEN_BAU_MODELL);
    EXPECT_EQ(stadion()->modell, 3);
    EXPECT_EQ(stadion()->kapazitaet, 25000);
    EXPECT_EQ(stadion()->komfort, 60);
    EXPECT_EQ(konto(), START - 580000 - 12000000);
    EXPECT_EQ(Stadion_Screen_Ziel_Kapazitaet(), 25000);
    klick(400, 300);
    // Model 4 costs more than the club has: refused, nothing changes, no panel.
    knopf(STADION_SCREEN_BAU_MODELL);
    EXPECT_EQ(stadion()->modell, 3);
    EXPECT_EQ(konto(), START - 12580000);
    EXPECT_FALSE(offen(STADION_SCREEN_INFO));
    // Model 5 is the largest.
    stadion()->modell = 5;
    knopf(STADION_SCREEN_BAU_MODELL);
    EXPECT_EQ(stadion()->modell, 5);
    EXPECT_TRUE(offen(712)) << "the manager is told";
    EXPECT_EQ(konto(), START - 12580000);
}

TEST_F(Verwaltung, LoanLimitsAndACreditFromTheBank)
{
    Manager_Icon_Button_An_Aus(1, BANK_SCREEN_BETRAG, 50);     // below the limit: raised
    Manager_Icon_Button_An_Aus(1, BANK_SCREEN_LAUFZEIT, 70);   // outside 10..50: 10
    Bank_Screen_Oeffnen();
    frame();
    EXPECT_EQ(Bank_Screen_Betrag(), 100000);
    EXPECT_EQ(Bank_Screen_Laufzeit(), 10);
    EXPECT_EQ(Bank_Screen_Zins(), Bank_Screen_Bankzins(10));
    pfeil(BANK_SCREEN_BETRAG, 10);
    EXPECT_EQ(Bank_Screen_Betrag(), 100000);
    pfeil(BANK_SCREEN_BETRAG, 80);
    pfeil(BANK_SCREEN_BETRAG, 58);
    EXPECT_EQ(Bank_Screen_Betrag(), 1200000);
    for (int i = 0; i < 12; ++i) pfeil(BANK_SCREEN_BETRAG, 80);
    EXPECT_EQ(Bank_Screen_Betrag(), 12000000);
    for (int i = 0; i < 5; ++i) pfeil(BANK_SCREEN_LAUFZEIT, 80);
    EXPECT_EQ(Bank_Screen_Laufzeit(), 50);
    EXPECT_EQ(Bank_Screen_Zins(), Bank_Screen_Bankzins(50)) << "the bank's rate follows the term";
    // With the bank as lender the rate arrows are dimmed.
    EXPECT_TRUE(icon(BANK_SCREEN_ZINS)->status & ICON_DEAKTIVIERT);
    EXPECT_FALSE(icon(BANK_SCREEN_GELDGEBER)->status & ICON_DEAKTIVIERT);
    for (int i = 0; i < 11; ++i) pfeil(BANK_SCREEN_BETRAG, 10);
    EXPECT_EQ(Bank_Screen_Betrag(), 1000000);
    Bank_Set_Kreditlinie(1, 5000000.0f, -1);
    knopf(BANK_SCREEN_ABSCHLUSS);
    EXPECT_EQ(Bank_Anzahl_Vertraege(1), 1);
    EXPECT_EQ(konto(), START + 1000000);
    // An amount beyond what the bank grants is refused and replaced by its frame.
    for (int i = 0; i < 11; ++i) pfeil(BANK_SCREEN_BETRAG, 80);
    const float rahmen = Bank_Get_Kreditrahmen(1);
    ASSERT_LT(rahmen, 12000000.0f);
    knopf(BANK_SCREEN_ABSCHLUSS);
    EXPECT_EQ(Bank_Anzahl_Vertraege(1), 1);
    EXPECT_EQ(konto(), START + 1000000);
    EXPECT_EQ(Bank_Screen_Betrag(), static_cast<int>(rahmen) / 100000 * 100000);
}

TEST_F(Verwaltung, TheContractListNamesTheOtherClubOnBothSidesOfALoan)
{
    ASSERT_EQ(Bank_Konto_Eroeffnen(2, START, -1), 1);
    Team_String(TEAM_NAME_ZEIGER, 1, "Zebra FC Wolke", WRITE);
    Team_String(TEAM_NAME_ZEIGER, 2, "FSV Fennrode", WRITE);
    const std::string geber = Team_String(TEAM_NAME, 1, nullptr, READ), nehmer = Team_String(TEAM_NAME, 2, nullptr, READ);
    // Club 1 lends 108,000 to club 2, and borrows from the bank.
    ASSERT_EQ(Bank_Vertrag_Abschliessen(1, 2, 108000.0f, 20, 0, 5.0f, 0), 1);
    Bank_Set_Kreditlinie(1, 5000000.0f, -1);
    ASSERT_EQ(Bank_Vertrag_Abschliessen(-1, 1, 500000.0f, 20, 0, -1.0f, 0), 1);
    std::vector<std::string> bei_1, bei_2;
    Liste_Element* cursor = nullptr;
    while (const Bank_Vertrag* v = Bank_Get_Naechster_Vertrag(1, &cursor)) bei_1.emplace_back(Bank_Screen_Vertragspartner(1, v));
    cursor = nullptr;
    while (const Bank_Vertrag* v = Bank_Get_Naechster_Vertrag(2, &cursor)) bei_2.emplace_back(Bank_Screen_Vertragspartner(2, v));
    // The lender's row names the borrower, the borrower's the lender, the bank's credit the bank.
    std::vector<std::string> erwartet = {Bank_Name, nehmer};
    std::sort(bei_1.begin(), bei_1.end());
    std::sort(erwartet.begin(), erwartet.end());
    EXPECT_EQ(bei_1, erwartet);
    EXPECT_EQ(bei_2, (std::vector<std::string>{geber}));
}

// The contract list in the game's fonts with a long term and a large amount: the term, its
// unit and the amount stay apart.
TEST_F(Verwaltung, TheContractListKeepsTermUnitAndAmountApart)
{
    echte_texte();
    echte_fonts();
    Bank_Set_Kreditlinie(1, 50000000.0f, -1);
    ASSERT_EQ(Bank_Vertrag_Abschliessen(-1, 1, 9900000.0f, 50, 0, -1.0f, 0), 1);
    // A loan from the club with the widest name of the data: its name ends before the
    // term's digits, cut with dots.
    const std::string geber = breitester(daten_werte("1_team.cfg", "NAME"), Util_Get_Font(9));
    Team_String(TEAM_NAME_ZEIGER, 2, geber.c_str(), WRITE);
    ASSERT_EQ(Bank_Konto_Eroeffnen(2, START, -1), 1);
    ASSERT_EQ(Bank_Vertrag_Abschliessen(2, 1, 100000.0f, 50, 0, 5.0f, 0), 1);
    Bank_Screen_Oeffnen();
    Spalten_Wache wache;
    zeichnen();
    spalten_pruefen("Kredite");
    int namen = 0;
    for (const Lauf& l : laeufe)
        if (l.links == 330 && l.zeile > 126 && l.zeile < 218) {
            ++namen;
            EXPECT_LE(l.rechts, 425) << l.text;
            if (l.text.find(geber.substr(0, 5)) != std::string::npos) {
                EXPECT_EQ(l.text.substr(l.text.size() - 3), "...");
            }
        }
    EXPECT_EQ(namen, 2);
    // The remaining term and its unit read as two words ("50 Spiele"): at least a blank
    // of the font lies between the last digit and the unit.
    const int blank = Font_Text_Breite(Util_Get_Font(9), " ");
    int einheiten = 0;
    for (const Lauf& e : laeufe) {
        if (e.text.find("Spiele") == std::string::npos || e.zeile <= 126 || e.zeile >= 218) continue;
        ++einheiten;
        int rechts = -1;
        for (const Lauf& l : laeufe)
            if (l.zeile == e.zeile && l.rechts <= e.links && l.links > 330) rechts = std::max(rechts, l.rechts);
        ASSERT_GE(rechts, 0) << "no term before the unit in row " << e.zeile;
        EXPECT_GE(e.links - rechts, blank) << "row " << e.zeile;
    }
    EXPECT_EQ(einheiten, 2);
    bild_sichern("spalten_kredite");
}

std::vector<std::vector<int32_t>> angebote;

TEST_F(Verwaltung, ACreditAskedOfAnotherManagerGoesToHimAsAnOffer)
{
    angebote.clear();
    News_Neu_Hook_Setzen([](int sender, int empfaenger, int, int flags, const void* daten, const char*) {
        if (flags != 4101 || !daten) return;
        std::vector<int32_t> d(10);
        std::memcpy(d.data(), daten, 40);
        d.push_back(sender);
        d.push_back(empfaenger);
        angebote.push_back(d);
    });
    Bank_Screen_Oeffnen();
    frame();
    EXPECT_FALSE(icon(BANK_SCREEN_GELDGEBER)->status & ICON_DEAKTIVIERT);
    knopf(BANK_SCREEN_GELDGEBER);
    EXPECT_EQ(Bank_Screen_Geldgeber(), 2);
    frame();
    EXPECT_FALSE(icon(BANK_SCREEN_ZINS)->status & ICON_DEAKTIVIERT) << "the rate is proposed to a manager";
    pfeil(BANK_SCREEN_ZINS, 80);
    pfeil(BANK_SCREEN_BETRAG, 80);
    const int zins = Bank_Screen_Zins();
    knopf(BANK_SCREEN_ABSCHLUSS);
    ASSERT_EQ(angebote.size(), 1u);
    const std::vector<int32_t>& d = angebote[0];
    EXPECT_EQ(d[0], 5);
    EXPECT_EQ(d[1], 1);
    EXPECT_EQ(d[2], 2);
    EXPECT_EQ(d[3], Kalender_Get_Tag() + 40);
    EXPECT_EQ(d[4], 1100000);
    EXPECT_EQ(d[5], zins);
    EXPECT_EQ(d[6], 10);
    EXPECT_EQ(d[10], 1);
    EXPECT_EQ(d[11], 2);
    EXPECT_EQ(Bank_Anzahl_Vertraege(1), 0) << "no money moves before he answers";
    EXPECT_EQ(konto(), START);
    meldung_schliessen();
    // Back to the bank after the last other club.
    frame(200);
    knopf(BANK_SCREEN_GELDGEBER);
    EXPECT_EQ(Bank_Screen_Geldgeber(), 0);
}

TEST_F(Verwaltung, TheLendersNameStandsOnItsButton)
{
    echte_fonts();
    Team_String(TEAM_MANAGER_NAME, 2, "Bertha Berg", WRITE);
    Bank_Screen_Oeffnen();
    frame();
    knopf(BANK_SCREEN_GELDGEBER);
    ASSERT_EQ(Bank_Screen_Geldgeber(), 2);
    bewegen(700, 550);
    frame();
    frame();
    // The name's white glyphs on the button (its picture has none of that white).
    const Screen_Icon* k = icon(BANK_SCREEN_GELDGEBER);
    int weiss = 0;
    for (int y = k->y; y < k->y + k->hoehe; ++y)
        for (int x = k->x; x < k->x + k->breite; ++x) weiss += screen_pixel(x, y) == 0xFFFF;
    EXPECT_GT(weiss, 20);
    bild_sichern("kredit_geldgeber");
}

TEST_F(Verwaltung, AnOfferIsAcceptedAndTheSearchDimmedAfterTheThirdWarning)
{
    ASSERT_NE(rangliste_setzen(1, 1, 0), nullptr);
    Werbung_Konfig = Werbung_Konfig_Struct{};
    Werbung_Konfig_Setzen("WERBUNG_GRUNDPREIS", 10);
    for (const char* k : {"WERBUNG_TV_AUFPREIS", "WERBUNG_HAUPTSPONSOR_AUFPREIS", "WERBUNG_BANDE_AUFPREIS",
                          "WERBUNG_ERSATZPARTNER_AUFPREIS"})
        Werbung_Konfig_Setzen(k, 100);
    Werbung_Konfig_Setzen("WERBUNG_VERTRAGSDAUER", 10);
    Werbung_Konfig_Setzen("WERBUNG_RANGLISTEN_PROGRESSION", 100);
    ASSERT_TRUE(Werbung_Team_Zuruecksetzen(1, 0));
    Werbung_Vertraege* v = Werbung_Get_Vertraege(1);
    ASSERT_NE(v, nullptr);
    Werbung_Screen_Oeffnen();
    frame();
    knopf(WERBUNG_SCREEN_SUCHEN);
    meldung_schliessen();
    ASSERT_GT(v->angebot_betrag, 0);
    EXPECT_LT(konto(), START) << "the search is paid";
    const int betrag = v->angebot_betrag, art = v->angebot_art;
    knopf(WERBUNG_SCREEN_ANNEHMEN);
    bool gefunden = false;
    for (int s = 0; s < 8; ++s) gefunden |= Werbung_Get_Vertragsart(s) == art && v->betrag[s] == betrag;
    if (art == 3) gefunden = v->ersatz_betrag[0] != 0;
    EXPECT_TRUE(gefunden) << "kind " << art << " amount " << betrag;
    // The sponsor module's three warnings; after the third the search stays dimmed.
    int warnungen = 0;
    for (int i = 0; i < 40 && !(icon(WERBUNG_SCREEN_SUCHEN)->status & ICON_DEAKTIVIERT); ++i) {
        knopf(WERBUNG_SCREEN_SUCHEN);
        warnungen += meldung_schliessen() ? 1 : 0;
    }
    EXPECT_EQ(warnungen, 3);
    EXPECT_TRUE(icon(WERBUNG_SCREEN_SUCHEN)->status & ICON_DEAKTIVIERT);
    const int nach_suche = konto();
    knopf(WERBUNG_SCREEN_SUCHEN);
    EXPECT_EQ(konto(), nach_suche) << "a dimmed search does nothing";
    Menue_Alles_Loeschen();
    Werbung_Screen_Oeffnen();
    EXPECT_TRUE(icon(WERBUNG_SCREEN_SUCHEN)->status & ICON_DEAKTIVIERT) << "and stays dimmed at the next opening";
    // The automatic management: the flag and the manager's button.
    frame();
    knopf(WERBUNG_SCREEN_AUTOMATIK);
    EXPECT_EQ(v->automatik & 1, 1);
    EXPECT_EQ(Manager_Icon_Button_Lesen(1, WERBUNG_SCREEN_AUTOMATIK), 1);
    knopf(WERBUNG_SCREEN_AUTOMATIK);
    EXPECT_EQ(v->automatik & 1, 0);
}

// Whether a frame line of the background runs under the rectangle (the background drawn at
// (bx, by)): a column or a row of pixels brighter than those two beside it on both sides,
// along most of the rectangle.
bool kante_darunter(Rastport* hintergrund, int bx, int by, int x0, int y0, int x1, int y1)
{
    if (!hintergrund || !Rastport_Bitmap_Entpacken(hintergrund)) return true;
    const auto* px = static_cast<const uint16_t*>(hintergrund->bitmap->pixels);
    const int w = static_cast<int>(hintergrund->width), h = static_cast<int>(hintergrund->height);
    const auto hell = [&](int x, int y) {
        x -= bx;
        y -= by;
        if (x < 0 || y < 0 || x >= w || y >= h) return 0;
        const uint16_t c = px[y * w + x];
        return ((c >> 11) & 31) * 2 * 299 + ((c >> 5) & 63) * 587 + (c & 31) * 2 * 114;
    };
    // A frame line stands out by a few thousand from the board's dither, which varies by
    // less than 1500 from pixel to pixel.
    constexpr int SPRUNG = 3000;
    for (int x = x0 + 2; x < x1 - 2; ++x) {
        int n = 0;
        for (int y = y0; y < y1; ++y) n += hell(x, y) > hell(x - 2, y) + SPRUNG && hell(x, y) > hell(x + 2, y) + SPRUNG;
        if (2 * n > y1 - y0) return true;
    }
    for (int y = y0 + 2; y < y1 - 2; ++y) {
        int n = 0;
        for (int x = x0; x < x1; ++x) n += hell(x, y) > hell(x, y - 2) + SPRUNG && hell(x, y) > hell(x, y + 2) + SPRUNG;
        if (2 * n > x1 - x0) return true;
    }
    return false;
}

// Every model's blocks in the game's fonts and texts: no label runs into the model's name
// beside it, and the three build buttons stand inside their panels.
TEST_F(Verwaltung, TheStadiumsTextsKeepApartAndItsButtonsStayInTheirPanels)
{
    echte_texte();
    echte_fonts();
    for (int m = 0; m < STADION_MODELLE; ++m) {
        SCOPED_TRACE(m);
        stadion()->modell = m;
        Menue_Alles_Loeschen();
        Stadion_Screen_Oeffnen();
        frame();
        Spalten_Wache wache;
        zeichnen();
        spalten_pruefen("Stadion");
        if (m == 1) bild_sichern("spalten_stadion");
    }
    Rastport* hintergrund = Menue_Get_Slave_Rastport(16076, nullptr);
    ASSERT_NE(hintergrund, nullptr);
    // The frame line is found where it is: the model panel's right edge.
    EXPECT_TRUE(kante_darunter(hintergrund, 0, 107, 380, 450, 460, 480));
    for (int n : {STADION_SCREEN_BAU_MODELL, STADION_SCREEN_BAU_KOMFORT, STADION_SCREEN_BAU_KAPAZITAET}) {
        const Screen_Icon* i = icon(n);
        ASSERT_NE(i, nullptr) << n;
        EXPECT_FALSE(kante_darunter(hintergrund, 0, 107, i->x, i->y, i->x + i->breite, i->y + i->hoehe))
            << "button " << n << " at (" << i->x << ", " << i->y << ") " << i->breite << " x " << i->hoehe;
    }
}

// The sponsor screen in the game's fonts and texts, with the sponsors' names of the texts,
// for club 1 with its contracts freshly set up.
void werbung_echt(Werbung_Vertraege** v)
{
    echte_texte();
    echte_fonts();
    Werbung_Sponsoren_Lokalisieren();  // the names of the texts just read
    ASSERT_NE(rangliste_setzen(1, 1, 0), nullptr);
    Werbung_Konfig = Werbung_Konfig_Struct{};
    Werbung_Konfig_Setzen("WERBUNG_VERTRAGSDAUER", 10);
    ASSERT_TRUE(Werbung_Team_Zuruecksetzen(1, 0));
    *v = Werbung_Get_Vertraege(1);
    ASSERT_NE(*v, nullptr);
}

// Every sponsor place taken by the widest sponsor name of the texts, with large amounts and
// the stand-in partner, and an offer, drawn in the game's fonts: no text runs into the next
// column, and none lies on a logo or a mark (the stand-in partner's lines beside its logo,
// the offer's name below its logo).
TEST_F(Verwaltung, TheSponsorListKeepsTheLongestNamesInTheirColumns)
{
    Werbung_Vertraege* v = nullptr;
    ASSERT_NO_FATAL_FAILURE(werbung_echt(&v));
    int breitester_sponsor = 0;
    for (int k = 1; k < WERBUNG_SPONSOREN; ++k)
        if (Font_Text_Breite(Util_Get_Font(11), Werbung_Get_Sponsor_Name(k)) >
            Font_Text_Breite(Util_Get_Font(11), Werbung_Get_Sponsor_Name(breitester_sponsor)))
            breitester_sponsor = k;
    for (int s = 0; s < WERBUNG_SLOTS; ++s) {
        v->sponsor[s] = static_cast<int8_t>(breitester_sponsor);
        v->betrag[s] = 9990000;
        v->laufzeit[s] = 24;
    }
    for (int32_t& e : v->ersatz_betrag) e = 990000;
    v->angebot_sponsor = breitester_sponsor;
    v->angebot_art = 3;
    v->angebot_betrag = 9990000;
    for (int32_t& e : v->angebot_ersatz) e = 990000;
    v->angebot_laufzeit = 24;
    Werbung_Screen_Oeffnen();
    Spalten_Wache wache;
    zeichnen();
    spalten_pruefen("Werbung");
    bilder_pruefen("Werbung", bilder, [](int bild) { return bild >= 16106 && bild <= 16147; });
    bild_sichern("spalten_werbung");
}

// Every sponsor of the texts in the list: the name is drawn whole unless it would reach the
// term beside it, and a name that must be shortened shows it with "...".
TEST_F(Verwaltung, ASponsorsNameUsesItsColumnAndShowsWhereItIsCut)
{
    Werbung_Vertraege* v = nullptr;
    ASSERT_NO_FATAL_FAILURE(werbung_echt(&v));
    Werbung_Screen_Oeffnen();
    int geschnitten = 0;
    for (int k = 0; k < WERBUNG_SPONSOREN; ++k) {
        const std::string name = Werbung_Get_Sponsor_Name(k);
        SCOPED_TRACE(name);
        for (int s = 0; s < 8; ++s) {
            v->sponsor[s] = static_cast<int8_t>(k);
            v->betrag[s] = 9990000;
            v->laufzeit[s] = 24;
        }
        Spalten_Wache wache;
        zeichnen();
        const screen_test::Lauf* n = nullptr;
        const screen_test::Lauf* t = nullptr;
        for (const screen_test::Lauf& l : laeufe) {
            if (l.zeile != 156) continue;  // the first row
            if (l.links == 424) n = &l;
            if (l.text == "24") t = &l;
        }
        ASSERT_NE(n, nullptr);
        ASSERT_NE(t, nullptr);
        const int ganz = Font_Text_Breite(Util_Get_Font(11), name.c_str());
        if (424 + ganz + 4 <= t->links) {
            EXPECT_EQ(n->text, name) << "cut though it fits before the term at " << t->links;
        } else {
            if (++geschnitten == 1) bild_sichern("werbung_geschnitten");
            ASSERT_GE(n->text.size(), 3u);
            EXPECT_EQ(n->text.substr(n->text.size() - 3), "...");
            EXPECT_EQ(name.compare(0, n->text.size() - 3, n->text, 0, n->text.size() - 3), 0) << n->text;
            EXPECT_LE(n->rechts + 4, t->links);
        }
    }
    EXPECT_LT(geschnitten, WERBUNG_SPONSOREN);
}

TEST_F(Verwaltung, TheTurnTimerCyclesAndTheNetworkOptionIsOnOnlyWhileTheServerListens)
{
    const Optionen vorher = Optionen_Block();
    const uint8_t adresse_vorher[4] = {Verbindung_Lokale_Adresse[0], Verbindung_Lokale_Adresse[1],
                                       Verbindung_Lokale_Adresse[2], Verbindung_Lokale_Adresse[3]};
    const int port_vorher = Verbindung_Lokaler_Port;
    ASSERT_EQ(Netzwerk_Init(), 1);
    News_Optionen(OPTION_ZUGZEIT, 1, 0);
    for (int m = 1; m <= 10; ++m) {
        Optionen_Screen_Umschalten(OPTION_ZUGZEIT);
        EXPECT_EQ(News_Optionen(OPTION_ZUGZEIT, 0, 0), m * 60000);
    }
    Optionen_Screen_Umschalten(OPTION_ZUGZEIT);
    EXPECT_EQ(News_Optionen(OPTION_ZUGZEIT, 0, 0), 0);
    // The row names the minutes in place of the text's first word, one minute in the
    // singular of the game's own texts.
    Screen_Texte[TEXT_OPTIONEN_SCREEN][4] = "X Minuten Bedenkzeit";
    Screen_Texte[TEXT_OPTIONEN_SCREEN][18] = "X Minute Bedenkzeit";
    EXPECT_STREQ(Optionen_Screen_Zugzeit_Text(0), "0 Minuten Bedenkzeit");
    EXPECT_STREQ(Optionen_Screen_Zugzeit_Text(60000), "1 Minute Bedenkzeit");
    EXPECT_STREQ(Optionen_Screen_Zugzeit_Text(120000), "2 Minuten Bedenkzeit");

    // One human manager: nothing changes.
    News_Optionen(OPTION_MANAGER_ANZAHL, 1, 1);
    Optionen_Screen_Umschalten(OPTION_NETZWERK);
    EXPECT_EQ(News_Optionen(OPTION_NETZWERK, 0, 0), 0);
    EXPECT_FALSE(Netzwerk_Ist_Netzspiel());
    News_Optionen(OPTION_MANAGER_ANZAHL, 1, 2);
    // A port another program listens on: no listening connection, the option off, and the
    // operator is told in the game's words that the port is in use, and which: the game's
    // port and the TCP port on the wire.
    {
        echte_texte();
        Roh_Server anderer;
        Verbindung_Lokaler_Port = anderer.game_port;
        Optionen_Screen_Umschalten(OPTION_NETZWERK);
        EXPECT_EQ(News_Optionen(OPTION_NETZWERK, 0, 0), 0);
        EXPECT_FALSE(Netzwerk_Ist_Netzspiel());
        EXPECT_EQ(Verbindung_Listen, nullptr);
        const char* meldung = Menue_Meldung_Text();
        ASSERT_NE(meldung, nullptr);
        const std::string belegt = "Der Port " + std::to_string(anderer.game_port) + " (TCP-Port " +
                                   std::to_string(Os_Socket_Wire_Port(static_cast<uint16_t>(anderer.game_port))) +
                                   ") ist schon belegt";
        EXPECT_EQ(std::string(meldung).substr(0, belegt.size()), belegt);
        meldung_schliessen();
    }
    // A free port: it listens (on every address), on (3), a server, the other human club
    // a network user.
    Verbindung_Lokaler_Port = freier_game_port();
    Optionen_Screen_Umschalten(OPTION_NETZWERK);
    EXPECT_EQ(News_Optionen(OPTION_NETZWERK, 0, 0), 3);
    EXPECT_TRUE(Netzwerk_Ist_Server());
    EXPECT_NE(Verbindung_Listen, nullptr);
    EXPECT_EQ(Internet_Sitzung.server_team, 1);
    EXPECT_TRUE(Team_Wert(TEAM_FLAGS, 2, 0, READ) & TEAM_FLAG_NETZ_USER);
    EXPECT_FALSE(Team_Wert(TEAM_FLAGS, 1, 0, READ) & TEAM_FLAG_NETZ_USER);
    meldung_schliessen();
    // In network play the options offer the players' list.
    Optionen_Screen_Oeffnen();
    Screen_Icon* mitspieler = Menue_Screen_Icon_Aus_Nummer(OPTIONEN_SCREEN_MITSPIELER);
    ASSERT_NE(mitspieler, nullptr);
    EXPECT_FALSE(mitspieler->status & ICON_VERSTECKT);
    mitspieler->event_handler(mitspieler, MENUE_EVENT_KLICK);
    EXPECT_TRUE(Spielstart_Spielerliste_Offen());
    Spielstart_Spielerliste_Schliessen();
    Menue_Alles_Loeschen();
    // Off again: the connection closes.
    Optionen_Screen_Umschalten(OPTION_NETZWERK);
    EXPECT_EQ(News_Optionen(OPTION_NETZWERK, 0, 0), 0);
    EXPECT_FALSE(Netzwerk_Ist_Netzspiel());
    EXPECT_EQ(Verbindung_Listen, nullptr);
    meldung_schliessen();
    Optionen_Screen_Oeffnen();
    mitspieler = Menue_Screen_Icon_Aus_Nummer(OPTIONEN_SCREEN_MITSPIELER);
    EXPECT_TRUE(!mitspieler || (mitspieler->status & ICON_VERSTECKT)) << "no players' list on one computer";
    Menue_Alles_Loeschen();

    Netzwerk_Modus_Setzen(Netzmodus::Allein);
    Internet_Sitzung = Internet_Sitzung_Struct{};
    Verbindung_DeInit();
    std::memcpy(Verbindung_Lokale_Adresse, adresse_vorher, 4);
    Verbindung_Lokaler_Port = port_vorher;
    Optionen_Block_Uebernehmen(vorher);
}

TEST_F(Verwaltung, OptionRowsScrollAndAClickSwitchesTheRowUnderThePointer)
{
    const Optionen vorher = Optionen_Block();
    News_Optionen(OPTION_AUTOSAVE, 1, 0);
    News_Optionen(OPTION_ANKUENDIGUNG_NACH_SPIEL, 1, 0);
    Optionen_Screen_Oeffnen();
    frame();
    EXPECT_EQ(Optionen_Screen_Versatz(), 0);
    // Row 2 is the weekly autosave.
    klick(300, 184 + 27 * 2 + 10);
    EXPECT_EQ(News_Optionen(OPTION_AUTOSAVE, 0, 0), 1);
    // A heading and a blank row do nothing.
    const Optionen mitte = Optionen_Block();
    klick(300, 184 + 10);
    klick(300, 184 + 27 * 5 + 10);
    const Optionen danach = Optionen_Block();
    EXPECT_EQ(std::memcmp(&mitte, &danach, sizeof mitte), 0);
    // The bar's bottom shows rows 8..17: the last visible row is option 14.
    klick(752, 376);
    frame();
    EXPECT_EQ(Optionen_Screen_Versatz(), 8);
    klick(300, 184 + 27 * 9 + 10);
    EXPECT_EQ(News_Optionen(OPTION_ANKUENDIGUNG_NACH_SPIEL, 0, 0), 1);
    klick(700, 470);
    EXPECT_FALSE(offen(OPTIONEN_SCREEN_TAFEL));
    Optionen_Block_Uebernehmen(vorher);
}

// Save files with their headers in a save folder of the test's own: slot 2 with a
// description carrying markup, slot 5 without one, slot 9 the autosave.
struct Spielstaende : Verwaltung {
    char ordner_vorher[W32_DIR_LAENGE] = {};
    void SetUp() override
    {
        Verwaltung::SetUp();
        std::memcpy(ordner_vorher, W32_Dir_Tabelle[W32_DIR_SPIELSTAND], sizeof ordner_vorher);
        std::snprintf(W32_Dir_Tabelle[W32_DIR_SPIELSTAND], W32_DIR_LAENGE, "%s", dir.c_str());
        schreiben(2, "Alt ^c00000rot", "Rote Elf");
        schreiben(5, "", "Blaue Elf");
        schreiben(9, "Automatisch", "Rote Elf");
        Screen_Texte[TEXT_DISK_SCREEN][9] = "Stand %d";
    }
    void TearDown() override
    {
        std::memcpy(W32_Dir_Tabelle[W32_DIR_SPIELSTAND], ordner_vorher, sizeof ordner_vorher);
        Verwaltung::TearDown();
    }
    void schreiben(int slot, const char* beschreibung, const char* verein)
    {
        Spielstand_Info info{};
        std::snprintf(info.beschreibung, sizeof info.beschreibung, "%s", beschreibung);
        std::snprintf(info.team_name, sizeof info.team_name, "%s", verein);
        std::snprintf(info.manager, sizeof info.manager, "Anna");
        info.team = 1;
        info.staerke = 130;
        char pfad[W32_DIR_LAENGE + 32];
        Spielstand_Pfad(pfad, sizeof pfad, slot);
        std::ofstream f(pfad, std::ios::binary);
        f.write(SPIELSTAND_MAGIC, SPIELSTAND_MAGIC_LAENGE);
        f.write(SPIELSTAND_VERSION, SPIELSTAND_VERSION_LAENGE);
        f.write(reinterpret_cast<const char*>(&info), sizeof info);
    }
    static void zeile(int r) { klick(300, 184 + 27 * r + 10); }
};

TEST_F(Spielstaende, SlotsAreChosenByTheirRulesAndNamedByTheirNumber)
{
    Disk_Screen_Laden_Oeffnen();
    frame();
    EXPECT_EQ(std::string(Disk_Screen_Kopf(2)->beschreibung), "Alt c00000rot") << "no markup from a file";
    EXPECT_EQ(std::string(Disk_Screen_Kopf(5)->beschreibung), "Stand 5");
    EXPECT_EQ(Disk_Screen_Kopf(3)->team_name[0], 0);
    // Loading: a used slot can be chosen, an unused one cannot (the choice stays), and a
    // second click keeps it.
    zeile(5);
    EXPECT_EQ(Disk_Screen_Gewaehlt(), 5);
    zeile(3);
    EXPECT_EQ(Disk_Screen_Gewaehlt(), 5);
    zeile(2);
    EXPECT_EQ(Disk_Screen_Gewaehlt(), 2);
    zeile(2);
    EXPECT_EQ(Disk_Screen_Gewaehlt(), 2);
    // The autosave can be loaded.
    zeile(9);
    EXPECT_EQ(Disk_Screen_Gewaehlt(), 9);
    klick(700, 430, 2);  // a right click cancels
    EXPECT_FALSE(offen(DISK_SCREEN_LADEN_TAFEL));

    // Saving: the autosave's choice is dropped and its row refused with a message.
    Disk_Screen_Speichern_Oeffnen();
    frame();
    EXPECT_EQ(Disk_Screen_Gewaehlt(), -1);
    zeile(9);
    EXPECT_EQ(Disk_Screen_Gewaehlt(), -1);
    EXPECT_TRUE(meldung_schliessen());
    // A free slot chosen for saving gets its number as description, to be typed over.
    zeile(4);
    EXPECT_EQ(Disk_Screen_Gewaehlt(), 4);
    EXPECT_EQ(std::string(Disk_Screen_Kopf(4)->beschreibung), "Stand 4");
    char name[30];
    Disk_Screen_Get_Spielstand_Name(4, name);
    EXPECT_EQ(std::string(name), "Stand 4");
    Disk_Screen_Get_Spielstand_Name(2, name);
    EXPECT_EQ(std::string(name), "Alt c00000rot");
    zeile(4);
    EXPECT_EQ(Disk_Screen_Gewaehlt(), 4) << "a second click keeps a save slot";
    klick(700, 430);  // cancel
    EXPECT_FALSE(offen(DISK_SCREEN_SPEICHERN_TAFEL));

    // With every slot of 0..8 used and none chosen, saving is refused with a message.
    for (int s = 0; s < 9; ++s) schreiben(s, "x", "Rote Elf");
    Disk_Screen_Laden_Oeffnen();
    frame();
    zeile(9);  // the autosave chosen, which the save panel drops
    klick(700, 430);
    Disk_Screen_Speichern_Oeffnen();
    frame();
    ASSERT_EQ(Disk_Screen_Gewaehlt(), -1);
    klick(700, 385);
    EXPECT_TRUE(offen(DISK_SCREEN_SPEICHERN_TAFEL));
    EXPECT_TRUE(meldung_schliessen());
}

// The save the manager made is still chosen when he opens the load panel again: his click
// on it keeps it, and "Laden" loads it instead of asking him to choose one.
TEST_F(Spielstaende, AClickOnTheRowStillChosenLoadsIt)
{
    Disk_Screen_Speichern_Oeffnen();
    frame();
    zeile(2);
    klick(700, 430);  // cancel
    Disk_Screen_Laden_Oeffnen();
    frame();
    ASSERT_EQ(Disk_Screen_Gewaehlt(), 2);
    zeile(2);
    klick(700, 385);  // "Laden"
    EXPECT_FALSE(offen(DISK_SCREEN_LADEN_TAFEL));
    EXPECT_FALSE(meldung_schliessen()) << "no request to choose a save first";
}

// A slot's row with the widest short name of the data, a manager's name of twenty letters
// and a description as long as the field takes: each text ends before its column's line
// (the crest's at 243, the manager's at 449, the strength's at 575), cut with dots.
TEST_F(Spielstaende, TheLongestNamesEndBeforeTheirColumnLines)
{
    echte_texte();
    echte_fonts();
    const std::string verein = breitester(daten_werte("1_team.cfg", "KURZNAME"), Util_Get_Font(9));
    const char* const manager = "Wilhelm Mummenhammer";
    ASSERT_GT(Font_Text_Breite(Util_Get_Font(9), manager), 575 - 450) << "the name is too wide for its column";
    Spielstand_Info info{};
    std::snprintf(info.beschreibung, sizeof info.beschreibung, "%s", "Meisterschaft am letzten Tag!");
    std::snprintf(info.team_name, sizeof info.team_name, "%s", verein.c_str());
    std::snprintf(info.manager, sizeof info.manager, "%s", manager);
    info.team = 1;
    info.staerke = 13;
    char pfad[W32_DIR_LAENGE + 32];
    Spielstand_Pfad(pfad, sizeof pfad, 2);
    std::ofstream f(pfad, std::ios::binary);
    f.write(SPIELSTAND_MAGIC, SPIELSTAND_MAGIC_LAENGE);
    f.write(SPIELSTAND_VERSION, SPIELSTAND_VERSION_LAENGE);
    f.write(reinterpret_cast<const char*>(&info), sizeof info);
    f.close();
    bewegen(799, 599);
    Disk_Screen_Laden_Oeffnen();
    Spalten_Wache wache;
    frame();
    spalten_pruefen("Spielstaende");
    static constexpr int SPALTEN[][2] = {{55, 243}, {300, 449}, {450, 575}};
    int gesehen = 0;
    for (const Lauf& l : laeufe) {
        if (l.zeile != 200 + 27 * 2) continue;
        for (const auto& [anfang, linie] : SPALTEN)
            if (std::abs(l.links - anfang) <= 1) {
                ++gesehen;
                EXPECT_LT(l.rechts, linie) << "\"" << l.text << "\"";
            }
        if (std::abs(l.links - 450) <= 1) {
            EXPECT_EQ(l.text.substr(l.text.size() - 3), "...") << l.text;
        }
    }
    EXPECT_EQ(gesehen, 3);
    bild_sichern("spalten_spielstaende");
}

// On the start screen the saved games' clubs are not loaded (only the transfer market is):
// a row shows the crest that the clubs file the game starts with gives its club (slot 2
// holds club 1).
TEST_F(Spielstaende, BeforeAnyClubIsLoadedARowShowsTheCrestOfTheClubsFile)
{
    const int wappen = Resf_Oeffnen(shell_test::resfile("wappen.res").c_str(), 0);
    ASSERT_GE(wappen, 0);
    Resdateien_Tabelle.handle[RESDATEI_WAPPEN] = wappen;
    char work_vorher[W32_DIR_LAENGE];
    std::memcpy(work_vorher, W32_Dir_Tabelle[W32_DIR_WORK], sizeof work_vorher);
    std::snprintf(W32_Dir_Tabelle[W32_DIR_WORK], W32_DIR_LAENGE, "%s", dir.c_str());
    std::filesystem::create_directories(dir / "config");
    const int teams = Team_Globale.anzahl_teams, aktiv = Team_Globale.aktives_team;
    // The pixels of slot 2's crest box with the clubs file given (none: no file).
    auto wappen_feld = [&](const char* vereine) {
        std::filesystem::remove(dir / "config" / "1_team.cfg");
        if (vereine) std::ofstream(dir / "config" / "1_team.cfg", std::ios::binary) << vereine;
        Team_Globale.anzahl_teams = 1;
        Team_Globale.aktives_team = 0;
        bewegen(799, 599);
        Disk_Screen_Laden_Oeffnen();
        frame();
        frame();
        std::vector<uint16_t> feld;
        for (int y = 185 + 27 * 2; y < 185 + 27 * 2 + 21; ++y)
            for (int x = 249; x < 270; ++x) feld.push_back(screen_pixel(x, y));
        klick(700, 430);
        Team_Globale.anzahl_teams = teams;
        Team_Globale.aktives_team = aktiv;
        EXPECT_FALSE(offen(DISK_SCREEN_LADEN_TAFEL));
        return feld;
    };
    const auto ohne = wappen_feld(nullptr);
    const auto zwoelf = wappen_feld("NEUES_TEAM\r\n NUMMER 0\r\n GRAFIK_NR 7\r\nNEUES_TEAM\r\n NUMMER 1\r\n GRAFIK_NR 12\r\n");
    const auto sieben = wappen_feld("NEUES_TEAM\r\n NUMMER 0\r\n GRAFIK_NR 12\r\nNEUES_TEAM\r\n NUMMER 1\r\n GRAFIK_NR 7\r\n");
    const auto wieder = wappen_feld("NEUES_TEAM\r\n NUMMER 0\r\n GRAFIK_NR 3\r\nNEUES_TEAM\r\n NUMMER 1\r\n GRAFIK_NR 7\r\n");
    EXPECT_NE(zwoelf, ohne) << "a crest is drawn";
    EXPECT_NE(sieben, ohne);
    EXPECT_NE(sieben, zwoelf) << "the club's own crest number counts";
    EXPECT_EQ(wieder, sieben) << "another club's crest number does not";
    std::memcpy(W32_Dir_Tabelle[W32_DIR_WORK], work_vorher, sizeof work_vorher);
    Resdateien_Tabelle.handle[RESDATEI_WAPPEN] = -1;
    Resf_Schliessen(wappen);
}

} // namespace
} // namespace screen_test
