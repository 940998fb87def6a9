// Resolving the names a competitions file uses for other competitions: families,
// rounds, parallel groups, the league hierarchy, qualification lists, the derived
// matchdays and the duplicate-entrant check.
#include "wettbewerb_welt.h"

namespace {

using Alias_Test = Wettbewerb_Welt;

std::string nix(int n)
{
    std::string s;
    for (int i = 0; i < n; ++i) s += ",NIX";
    return s;
}

// Record indexes of the fixture, in file order.
enum { LIGA1, LIGA2, LIGA2B, QRUNDE, GRUPPEA, GRUPPEB, GRUPPEC, FINALE, KO48, EURO, ANZAHL };

const std::string FIXTURE = Wettbewerb_Welt::crlf({
    "VERSION 201",
    "NEUER_WETTBEWERB", "IDENTIFIKATION LIGA1", "NAME \"Liga 1\"", "TEAMS 18", "BASISLIGA JA",
    "VISUELL_NACHFOLGER LIGA2", "SUPER_ART CUP", "STARTTEILNEHMER 41,42,43",
    "QUALI_FUER EURO,euro" + nix(16), "QUALI_FUER NIX",
    "NEUER_WETTBEWERB", "IDENTIFIKATION LIGA2", "NAME \"Liga 2\"", "TEAMS 17", "BASISLIGA JA",
    "VISUELL_PARALLEL LIGA2B", "SUPER_ART cup", "STARTTEILNEHMER 50,42",
    "NEUER_WETTBEWERB", "IDENTIFIKATION LIGA2B", "NAME \"Liga 2 Sued\"", "TEAMS 18", "SPIELTAGE 40",
    "BASISLIGA JA", "STARTTEILNEHMER 60,61",
    "NEUER_WETTBEWERB", "IDENTIFIKATION QRUNDE", "NAME Pokal", "TEAMS 16", "SPIELTAGE 6", "MODUS KO_SYSTEM",
    "NACHFOLGERUNDE GRUPPEA", "SUPER_ART EUROPA",
    "NEUER_WETTBEWERB", "IDENTIFIKATION GRUPPEA", "GRUPPEN_NAME \"Gruppe A\"", "TEAMS 4",
    "PARALLELGRUPPE GRUPPEB", "NACHFOLGERUNDE FINALE", "STARTTEILNEHMER 70,71,72,70",
    "NEUER_WETTBEWERB", "IDENTIFIKATION GRUPPEB", "GRUPPEN_NAME \"Gruppe B\"", "TEAMS 4",
    "PARALLELGRUPPE GRUPPEC", "NACHFOLGERUNDE FINALE",
    "NEUER_WETTBEWERB", "IDENTIFIKATION GRUPPEC", "GRUPPEN_NAME \"Gruppe C\"", "TEAMS 4", "NACHFOLGERUNDE FINALE",
    "NEUER_WETTBEWERB", "IDENTIFIKATION FINALE", "TEAMS 64", "MODUS KO_SYSTEM", "MODUS RUECKSPIELE",
    "NACHFOLGERUNDE GIBTSNICHT", "WER_GEGEN_WEN 3,2,1,0",
    "NEUER_WETTBEWERB", "IDENTIFIKATION KO48", "NAME Pokal48", "TEAMS 48", "MODUS KO_SYSTEM",
    "AUFFUELL_MIT_TEAMS 100,120,4", "AUFFUELL_MIT_TEAMS 130,140,2",
    "NEUER_WETTBEWERB", "IDENTIFIKATION EURO", "NAME Europa", "TEAMS 32", "MODUS KO_SYSTEM",
    "QUALI_LAND 4,2", "QUALI_LAND 7,1",
});

} // namespace

TEST_F(Alias_Test, FamiliesRoundsGroupsAndTheLeagueHierarchyAreLinked)
{
    ASSERT_EQ(lesen(FIXTURE), 1);
    // Families: CUP and cup are one, EUROPA the next; the others have none.
    EXPECT_EQ(w(LIGA1).familie, 0);
    EXPECT_EQ(w(LIGA2).familie, 0);
    EXPECT_EQ(w(QRUNDE).familie, 1);
    EXPECT_EQ(w(LIGA2B).familie, WETTBEWERB_KEINE_FAMILIE);
    Liste_Element* familien = Wettbewerb_Alias_Liste(WETTBEWERB_ALIAS_FAMILIEN);
    ASSERT_EQ(Liste_Count(familien), 2);
    Liste_Element* f = Liste_First_Element(familien);
    EXPECT_STREQ(static_cast<const char*>(f->data), "CUP");
    EXPECT_EQ(f->key, 0);
    EXPECT_STREQ(static_cast<const char*>(f->next->data), "EUROPA");
    EXPECT_EQ(f->next->key, 1);
    EXPECT_EQ(Liste_Count(Wettbewerb_Alias_Liste(WETTBEWERB_ALIAS_SUPER_ART)), 0);

    // Rounds: the qualifying round leads to the groups, every group to the final; every
    // group of a round shares the previous round of its first group.
    EXPECT_EQ(w(QRUNDE).naechste_runde, GRUPPEA);
    for (int g : {GRUPPEA, GRUPPEB, GRUPPEC}) {
        EXPECT_EQ(w(g).vorige_runde, QRUNDE) << g;
        EXPECT_EQ(w(g).naechste_runde, FINALE) << g;
    }
    // A group that names the next one puts both beside each other, named by the next;
    // a group that already stands beside another leaves the next one where it is.
    EXPECT_EQ(w(GRUPPEA).visuell_parallel, GRUPPEB);
    EXPECT_EQ(w(GRUPPEB).visuell_parallel, GRUPPEB);
    EXPECT_EQ(w(GRUPPEC).visuell_parallel, -1);
    EXPECT_EQ(w(GRUPPEA).naechste_gruppe, GRUPPEB);
    EXPECT_EQ(w(GRUPPEB).naechste_gruppe, GRUPPEC);
    EXPECT_EQ(w(GRUPPEC).naechste_gruppe, -1);
    EXPECT_EQ(w(GRUPPEA).vorige_gruppe, -1);
    EXPECT_EQ(w(GRUPPEB).vorige_gruppe, GRUPPEA);
    EXPECT_EQ(w(GRUPPEC).vorige_gruppe, GRUPPEB);
    EXPECT_EQ(w(FINALE).vorige_runde, GRUPPEA);
    // A group without NAME shows the name of the record before it.
    EXPECT_STREQ(w(GRUPPEA).name, "Pokal");
    EXPECT_STREQ(w(GRUPPEC).gruppen_name, "Gruppe C");

    // The league hierarchy: Liga 2 below Liga 1, Liga 2 Sued beside Liga 2.
    EXPECT_EQ(w(LIGA1).visuell_nachfolger, LIGA2);
    EXPECT_EQ(w(LIGA2).visuell_vorgaenger, LIGA1);
    EXPECT_EQ(w(LIGA2).visuell_parallel, LIGA2B);
    EXPECT_EQ(w(LIGA2B).visuell_parallel, LIGA2B);
    EXPECT_EQ(w(LIGA2B).visuell_vorgaenger, LIGA1);
    EXPECT_EQ(w(LIGA1).visuell_vorgaenger, -1);
}

TEST_F(Alias_Test, ListsAndDerivedValuesAreFilledAndUnknownNamesLogged)
{
    ASSERT_EQ(lesen(FIXTURE), 1);
    // Places 0 and 1 of the first line go to EURO, the rest to nothing; a second line
    // that names nothing still counts.
    EXPECT_EQ(w(LIGA1).anzahl_quali_listen, 2);
    EXPECT_EQ(w(LIGA1).quali_ziele[0][0], EURO);
    EXPECT_EQ(w(LIGA1).quali_ziele[0][1], EURO);
    for (int p = 2; p < WETTBEWERB_MAX_TEAMS; ++p) ASSERT_EQ(w(LIGA1).quali_ziele[0][p], -1) << p;
    EXPECT_EQ(w(LIGA1).quali_ziele[1][0], -1);
    EXPECT_EQ(w(LIGA2).anzahl_quali_listen, 0);

    // Entrants, fill-up lines, country quotas and pairing bytes.
    EXPECT_EQ(w(LIGA1).anzahl_teilnehmer, 3);
    EXPECT_EQ(w(LIGA1).teilnehmer[2], 43);
    EXPECT_EQ(w(LIGA1).reihenfolge[2], 43);
    EXPECT_EQ(w(LIGA1).herkunft[2], -1);
    EXPECT_EQ(w(KO48).anzahl_auffuellen, 2);
    EXPECT_EQ(w(KO48).auffuellen[0][0], 100);
    EXPECT_EQ(w(KO48).auffuellen[1][2], 2);
    EXPECT_EQ(w(EURO).anzahl_quali_land, 2);
    EXPECT_EQ(w(EURO).quali_land[1][0], 7);
    EXPECT_EQ(w(FINALE).anzahl_paarungen, 4);
    EXPECT_EQ(w(FINALE).paarungen[0], 3);

    // Matchdays: a double round robin (odd teams rounded up), a stated league length
    // kept; a knock-out competition's halvings, a stated one too long cut with (201).
    EXPECT_EQ(w(LIGA1).spieltage, 34);
    EXPECT_EQ(w(LIGA2).spieltage, 34);
    EXPECT_EQ(w(LIGA2B).spieltage, 40);
    EXPECT_EQ(w(FINALE).spieltage, 6);
    EXPECT_EQ(w(KO48).spieltage, 5);
    EXPECT_EQ(w(QRUNDE).spieltage, 4);
    EXPECT_EQ(boxen_mit("(201) Zuviele Spieltage angegeben (Pokal)"), 1);
    EXPECT_EQ(w(GRUPPEA).spieltage, 6);
    // Home and away matches in a knock-out round: two legs.
    EXPECT_EQ(w(FINALE).best_of, 2);
    EXPECT_EQ(w(QRUNDE).best_of, 1);

    // A next round that names no competition stays none, with a line in the log.
    EXPECT_EQ(w(FINALE).naechste_runde, -1);
    EXPECT_EQ(protokoll_mit("- (200) unbekannt (GIBTSNICHT)"), 1);
}

TEST_F(Alias_Test, ATeamEnteredTwiceInOneLeagueSystemIsReported)
{
    ASSERT_EQ(lesen(FIXTURE), 1);
    // 42 stands in Liga 1 and in Liga 2 below it; 70 twice in group A. The cup's and the
    // parallel league's entrants belong to other systems.
    EXPECT_EQ(boxen_mit("Team 42 doppelt in Wettbewerb Liga 1"), 1);
    EXPECT_EQ(boxen_mit("Team 42 doppelt in Wettbewerb Liga 2"), 1);
    EXPECT_EQ(boxen_mit("Team 70 doppelt in Wettbewerb Pokal"), 2);
    EXPECT_EQ(boxen_mit("doppelt"), 4);
    // Only the message results.
    EXPECT_EQ(w(GRUPPEA).anzahl_teilnehmer, 4);
}

TEST_F(Alias_Test, WithoutAnyIdentificationNothingIsResolved)
{
    Wettbewerb_Vorlage_Setzen(-1);
    std::strcpy(w(0).name, "Ohne");
    std::strcpy(w(1).name, "Auch ohne");
    Wettbewerb_Alias_Listen_Init();
    Wettbewerb_Alias_Eintragen("41,42", WETTBEWERB_ALIAS_STARTTEILNEHMER, 0);
    Wettbewerb_Alias_Eintragen("ZWEI", WETTBEWERB_ALIAS_NACHFOLGERUNDE, 0);
    Wettbewerb_Alias_Eintragen("1,2,3", WETTBEWERB_ALIAS_AUFFUELLEN, 1);
    Wettbewerb_Alias_Eintragen("ZWEI,EINS", WETTBEWERB_ALIAS_QUALI_FUER, 1);
    Wettbewerb_Alias_Aufloesen();
    EXPECT_EQ(w(0).anzahl_teilnehmer, 0);
    EXPECT_EQ(w(0).naechste_runde, -1);
    EXPECT_EQ(w(1).anzahl_auffuellen, 0);
    EXPECT_EQ(protokoll_mit("(200) unbekannt"), 3);
    EXPECT_EQ(protokoll_mit("(200) unbekannt (41,42)"), 1);
    EXPECT_EQ(protokoll_mit("(200) unbekannt (ZWEI)"), 1);
    // Identifications and family texts keep 15 characters.
    Wettbewerb_Alias_Eintragen("SEHR_LANGE_KENNUNG", WETTBEWERB_ALIAS_IDENTIFIKATION, 0);
    EXPECT_STREQ(static_cast<const char*>(Liste_First_Element(Wettbewerb_Alias_Liste(0))->data), "SEHR_LANGE_KENN");
}
