// The server's handlers of the remote calls (net/anfragen.cpp), one per row of the request
// table (transport/anfragen.h). The dispatch runs a request's handler for the club bound to
// the asking connection; a row without one (the developer's test call, the developer keys)
// is answered with result 0 and nothing done.
#pragma once
#include "transport/anfragen.h"

#include <cstddef>

// The handlers take their arguments from the laid-out request (a missing or short one
// marks the request as bad) and leave the result.
namespace anfrage_server {
// Gives the dispatch one handler per remote call, as a list indexed by the request's number and
// built wholly at compile time. The declarations share one signature, so each can stand as an
// Anfrage_Handler in Anfrage_Bearbeiter_Zeilen, which pairs it with its request.
// Anfrage_Handler_Ordnen checks each pair's place and keeps only the handler, and
// Internet_Server_Block_Ausfuehren passes the finished Anfrage_Handler_Tabelle to
// Internet_Server_Verteilen. A new call therefore needs a declaration here, a definition, and a
// line at the position of its Anfrage value; a missing or misplaced line stops the build.
void spieler(Internet_Argumente&);
void spieler_client_send(Internet_Argumente&);
void spieler_startinfo(Internet_Argumente&);
void spieler_neue_client_daten(Internet_Argumente&);
void spieler_tausch_okay(Internet_Argumente&);
void team_t(Internet_Argumente&);
void team_t_fix(Internet_Argumente&);
void team_t_own(Internet_Argumente&);
void team_t_block(Internet_Argumente&);
void team_t_fix_block(Internet_Argumente&);
void team_client_send(Internet_Argumente&);
void team_startinfo(Internet_Argumente&);
void team_startteams(Internet_Argumente&);
void team_spielerblock(Internet_Argumente&);
void team_set_user_active(Internet_Argumente&);
void manager_daten(Internet_Argumente&);
void manager_startinfo_1(Internet_Argumente&);
void manager_startinfo_2(Internet_Argumente&);
void manager_client_send(Internet_Argumente&);
void manager_icon_status_lesen(Internet_Argumente&);
void manager_icon_status_schreiben(Internet_Argumente&);
void richter_liste(Internet_Argumente&);
void richter_liste_element_neu(Internet_Argumente&);
// Anfrage::TEST takes row 23, between richter_liste_element_neu (22) and this handler (24). It has
// no function to declare, so from here on the rows run one ahead of the declarations.
void kalender_saison(Internet_Argumente&);
void kalender_datum(Internet_Argumente&);
void kalender_kalender(Internet_Argumente&);
void kalender_zeitplan(Internet_Argumente&);
void wettbewerb_init(Internet_Argumente&);
void wettbewerb_vor_menue(Internet_Argumente&);
void spiele_lock_add(Internet_Argumente&);
void spiele_vor_menue(Internet_Argumente&);
void spiele_init(Internet_Argumente&);
void spiele_spielereignis(Internet_Argumente&);
void spiele_tabelle_berechnen(Internet_Argumente&);
void spiele_get_spielstaende(Internet_Argumente&);
void news_neu(Internet_Argumente&);
void news_eintragen(Internet_Argumente&);
void news_loeschen(Internet_Argumente&);
void stadion_get_stadion(Internet_Argumente&);
void stadion_schreibe_werte(Internet_Argumente&);
void stadion_schreibe_werte_ohne(Internet_Argumente&);
void rangliste(Internet_Argumente&);
void werbung_get_werbefirmen(Internet_Argumente&);
void werbung_vertrag_abschliessen(Internet_Argumente&);
void werbung_schreibe_werte(Internet_Argumente&);
void bank_get_daten_1(Internet_Argumente&);
void bank_get_daten_2(Internet_Argumente&);
void bank_ueberweisung(Internet_Argumente&);
void bank_buchungen(Internet_Argumente&);
void bank_vertrag(Internet_Argumente&);
void spieltag_bereit(Internet_Argumente&);
void minuten_signal(Internet_Argumente&);
void spieltag_slot(Internet_Argumente&);
void spielfeld_laden(Internet_Argumente&);
void spiele_get_serien(Internet_Argumente&);
void spiele_get_spiele_gegen(Internet_Argumente&);
void spiele_get_teamstatistik(Internet_Argumente&);
void spiele_get_tabellenplaetze(Internet_Argumente&);
void spiele_get_sieger(Internet_Argumente&);
void spiele_suche_wettbewerb_ereignis(Internet_Argumente&);
// A second row without a function, Anfrage::KALENDER_BEFEHL at 61, comes just before this one,
// which puts this handler in row 62.
void zufallstabelle(Internet_Argumente&);
void spiel_kennung(Internet_Argumente&);
void spieltag_wartet_auf(Internet_Argumente&);
} // namespace anfrage_server

// Names the request beside its handler so that the order can be checked. A bare list of function
// pointers would all have the same type, and two swapped ones would compile unnoticed.
struct Anfrage_Bearbeiter {
    // Serves only the check in Anfrage_Handler_Ordnen: its numeric value must equal the line's
    // index. It is not carried into the finished table, where the position alone stands for the
    // request.
    Anfrage anfrage;
    // May be nullptr for a request the server leaves unhandled; such a line must still be there to
    // hold its place. While a handler runs, Internet_Server_Block_Ausfuehren has set
    // Internet_Sitzung.aktuelles_team to the asking club and puts the former value back
    // afterwards. Internet_Server_Peer_Ausfuehren does the same with anfragender_peer.
    Anfrage_Handler handler;
};

// The order is that of the Anfrage values, counted from 0: SPIELER is 0, TEST is 23 and
// SPIELTAG_WARTET_AUF, the last, is 64. These are positions, not the ids of the calls: the test
// call has id 499 but sits in row 23. The array is constexpr because the consteval function below
// reads it during compilation.
inline constexpr Anfrage_Bearbeiter Anfrage_Bearbeiter_Zeilen[] = {
    // clang-format off
    {Anfrage::SPIELER,                          anfrage_server::spieler},
    {Anfrage::SPIELER_CLIENT_SEND,              anfrage_server::spieler_client_send},
    {Anfrage::SPIELER_STARTINFO,                anfrage_server::spieler_startinfo},
    {Anfrage::SPIELER_NEUE_CLIENT_DATEN,        anfrage_server::spieler_neue_client_daten},
    {Anfrage::SPIELER_TAUSCH_OKAY,              anfrage_server::spieler_tausch_okay},
    {Anfrage::TEAM_T,                           anfrage_server::team_t},
    {Anfrage::TEAM_T_FIX,                       anfrage_server::team_t_fix},
    {Anfrage::TEAM_T_OWN,                       anfrage_server::team_t_own},
    {Anfrage::TEAM_T_BLOCK,                     anfrage_server::team_t_block},
    {Anfrage::TEAM_T_FIX_BLOCK,                 anfrage_server::team_t_fix_block},
    {Anfrage::TEAM_CLIENT_SEND,                 anfrage_server::team_client_send},
    {Anfrage::TEAM_STARTINFO,                   anfrage_server::team_startinfo},
    {Anfrage::TEAM_STARTTEAMS,                  anfrage_server::team_startteams},
    {Anfrage::TEAM_SPIELERBLOCK,                anfrage_server::team_spielerblock},
    {Anfrage::TEAM_SET_USER_ACTIVE,             anfrage_server::team_set_user_active},
    {Anfrage::MANAGER_DATEN,                    anfrage_server::manager_daten},
    {Anfrage::MANAGER_STARTINFO_1,              anfrage_server::manager_startinfo_1},
    {Anfrage::MANAGER_STARTINFO_2,              anfrage_server::manager_startinfo_2},
    {Anfrage::MANAGER_CLIENT_SEND,              anfrage_server::manager_client_send},
    {Anfrage::MANAGER_ICON_STATUS_LESEN,        anfrage_server::manager_icon_status_lesen},
    {Anfrage::MANAGER_ICON_STATUS_SCHREIBEN,    anfrage_server::manager_icon_status_schreiben},
    {Anfrage::RICHTER_LISTE,                    anfrage_server::richter_liste},
    {Anfrage::RICHTER_LISTE_ELEMENT_NEU,        anfrage_server::richter_liste_element_neu},
    {Anfrage::TEST,                             nullptr},
    {Anfrage::KALENDER_SAISON,                  anfrage_server::kalender_saison},
    {Anfrage::KALENDER_DATUM,                   anfrage_server::kalender_datum},
    {Anfrage::KALENDER_KALENDER,                anfrage_server::kalender_kalender},
    {Anfrage::KALENDER_ZEITPLAN,                anfrage_server::kalender_zeitplan},
    {Anfrage::WETTBEWERB_INIT,                  anfrage_server::wettbewerb_init},
    {Anfrage::WETTBEWERB_VOR_MENUE,             anfrage_server::wettbewerb_vor_menue},
    {Anfrage::SPIELE_LOCK_ADD,                  anfrage_server::spiele_lock_add},
    {Anfrage::SPIELE_VOR_MENUE,                 anfrage_server::spiele_vor_menue},
    {Anfrage::SPIELE_INIT,                      anfrage_server::spiele_init},
    {Anfrage::SPIELE_SPIELEREIGNIS,             anfrage_server::spiele_spielereignis},
    {Anfrage::SPIELE_TABELLE_BERECHNEN,         anfrage_server::spiele_tabelle_berechnen},
    {Anfrage::SPIELE_GET_SPIELSTAENDE,          anfrage_server::spiele_get_spielstaende},
    {Anfrage::NEWS_NEU,                         anfrage_server::news_neu},
    {Anfrage::NEWS_EINTRAGEN,                   anfrage_server::news_eintragen},
    {Anfrage::NEWS_LOESCHEN,                    anfrage_server::news_loeschen},
    {Anfrage::STADION_GET_STADION,              anfrage_server::stadion_get_stadion},
    {Anfrage::STADION_SCHREIBE_WERTE,           anfrage_server::stadion_schreibe_werte},
    {Anfrage::STADION_SCHREIBE_WERTE_OHNE,      anfrage_server::stadion_schreibe_werte_ohne},
    {Anfrage::RANGLISTE,                        anfrage_server::rangliste},
    {Anfrage::WERBUNG_GET_WERBEFIRMEN,          anfrage_server::werbung_get_werbefirmen},
    {Anfrage::WERBUNG_VERTRAG_ABSCHLIESSEN,     anfrage_server::werbung_vertrag_abschliessen},
    {Anfrage::WERBUNG_SCHREIBE_WERTE,           anfrage_server::werbung_schreibe_werte},
    {Anfrage::BANK_GET_DATEN_1,                 anfrage_server::bank_get_daten_1},
    {Anfrage::BANK_GET_DATEN_2,                 anfrage_server::bank_get_daten_2},
    {Anfrage::BANK_UEBERWEISUNG,                anfrage_server::bank_ueberweisung},
    {Anfrage::BANK_BUCHUNGEN,                   anfrage_server::bank_buchungen},
    {Anfrage::BANK_VERTRAG,                     anfrage_server::bank_vertrag},
    {Anfrage::SPIELTAG_BEREIT,                  anfrage_server::spieltag_bereit},
    {Anfrage::MINUTEN_SIGNAL,                   anfrage_server::minuten_signal},
    {Anfrage::SPIELTAG_SLOT,                    anfrage_server::spieltag_slot},
    {Anfrage::SPIELFELD_LADEN,                  anfrage_server::spielfeld_laden},
    {Anfrage::SPIELE_GET_SERIEN,                anfrage_server::spiele_get_serien},
    {Anfrage::SPIELE_GET_SPIELE_GEGEN,          anfrage_server::spiele_get_spiele_gegen},
    {Anfrage::SPIELE_GET_TEAMSTATISTIK,         anfrage_server::spiele_get_teamstatistik},
    {Anfrage::SPIELE_GET_TABELLENPLAETZE,       anfrage_server::spiele_get_tabellenplaetze},
    {Anfrage::SPIELE_GET_SIEGER,                anfrage_server::spiele_get_sieger},
    {Anfrage::SPIELE_SUCHE_WETTBEWERB_EREIGNIS, anfrage_server::spiele_suche_wettbewerb_ereignis},
    {Anfrage::KALENDER_BEFEHL,                  nullptr},
    {Anfrage::ZUFALLSTABELLE,                   anfrage_server::zufallstabelle},
    {Anfrage::SPIEL_KENNUNG,                    anfrage_server::spiel_kennung},
    {Anfrage::SPIELTAG_WARTET_AUF,              anfrage_server::spieltag_wartet_auf},
    // clang-format on
};

// The handlers in the table's order, for the dispatch; every row of the table has its line
// here, in its place.
consteval Anfrage_Handler_Liste Anfrage_Handler_Ordnen()
{
    // The braces start the list with empty entries, so no element is indeterminate before the loop
    // fills it.
    Anfrage_Handler_Liste liste{};
    for (size_t k = 0; k < std::size(Anfrage_Bearbeiter_Zeilen); ++k) {
        // In a consteval function a throw that is reached is no constant expression, so a wrong
        // order becomes a compile error and nothing is ever thrown at run time. If the lines of
        // TEST (23) and KALENDER_SAISON (24) were swapped, k = 23 would meet the value 24 and stop
        // here. A line entered twice fails too, since its second copy stands at an index other
        // than its value.
        if (static_cast<size_t>(Anfrage_Bearbeiter_Zeilen[k].anfrage) != k) throw "a handler line out of its place";
        // A nullptr is copied like any other handler, so a row left unhandled on purpose passes
        // the check above.
        liste[k] = Anfrage_Bearbeiter_Zeilen[k].handler;
    }
    return liste;
}
// Catches what the loop cannot see: lines missing at the end. Without the SPIELTAG_WARTET_AUF line
// the indices 0 to 63 would still match their values, but the count would be 64 against an ANZAHL
// of 65. It also fails when a request is added to the enumeration before ANZAHL without a line
// here.
static_assert(std::size(Anfrage_Bearbeiter_Zeilen) == static_cast<size_t>(Anfrage::ANZAHL),
              "one handler line per row of the request table");
// Being constexpr, the table is complete before any code runs, so the dispatch depends on no
// start-up order. Being inline, it is one object shared by all sources that include this header.
inline constexpr Anfrage_Handler_Liste Anfrage_Handler_Tabelle = Anfrage_Handler_Ordnen();
