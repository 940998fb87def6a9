// The server's handlers of the remote calls: each takes its arguments from the laid-out
// request (a missing or short one marks the request as bad), runs the record module's
// operation for the club bound to the asking connection, and leaves the result. The
// table's rules (who may ask, which club a request may name, whether it comes too late for
// the club's turn) the dispatch has applied before a handler runs.
#include "net/anfragen.h"
#include "net/internet.h"
#include "net/netzspiel.h"

#include "club/bank.h"
#include "club/manager.h"
#include "club/spieler.h"
#include "club/rueckgabe.h"
#include "club/spielerdaten.h"
#include "club/spielervertrag.h"
#include "club/sitzung.h"
#include "club/stadion.h"
#include "club/team.h"
#include "club/teamdaten.h"
#include "club/werbung.h"
#include "game/game.h"
#include "match/netzspiel.h"
#include "match/spieltag.h"
#include "platform/msg.h"
#include "platform/sortmisch.h"
#include "season/kalender.h"
#include "season/news.h"
#include "season/rangliste.h"
#include "season/richter.h"
#include "season/spiele.h"
#include "season/wettbewerb.h"

#include <cstring>
#include <string>

// The fixed lengths of the table are the records' sizes.
static_assert(Anfrage_Zeiger_Laenge(Anfrage::SPIELER_CLIENT_SEND, 0) == SPIELER_RUECK_GROESSE);
// The second argument is the pointer's index in the request, the same one the handler uses. A
// record that changes its size stops the build here, before table and handler can disagree about
// the length.
static_assert(Anfrage_Zeiger_Laenge(Anfrage::TEAM_T, 0) == sizeof(Team_Struktur));
static_assert(Anfrage_Zeiger_Laenge(Anfrage::TEAM_T_FIX, 0) == sizeof(Team_Fix));
static_assert(Anfrage_Zeiger_Laenge(Anfrage::TEAM_T_OWN, 1) == sizeof(Team_Own));
static_assert(Anfrage_Zeiger_Laenge(Anfrage::TEAM_CLIENT_SEND, 0) == sizeof(Team_Own));
static_assert(Anfrage_Zeiger_Laenge(Anfrage::TEAM_SET_USER_ACTIVE, 1) == MANAGER_GEHEIMNIS_BYTES);
// The whole list travels as one block, so the length is that of a row times the number of rows;
// changing either one needs the table changed too.
static_assert(Anfrage_Zeiger_Laenge(Anfrage::TEAM_STARTTEAMS, 0) == sizeof(Mitspieler_Zeile) * MITSPIELER_ZEILEN);
static_assert(Anfrage_Zeiger_Laenge(Anfrage::MANAGER_DATEN, 0) == MANAGER_WERBUNG_BYTES);
static_assert(Anfrage_Zeiger_Laenge(Anfrage::MANAGER_CLIENT_SEND, 0) == MANAGER_WERBUNG_BYTES);
static_assert(Anfrage_Zeiger_Laenge(Anfrage::MANAGER_ICON_STATUS_LESEN, 0) == MANAGER_ICON_BLOCK_BYTES);
static_assert(Anfrage_Zeiger_Laenge(Anfrage::MANAGER_ICON_STATUS_SCHREIBEN, 0) == MANAGER_ICON_BLOCK_BYTES);
static_assert(Anfrage_Zeiger_Laenge(Anfrage::KALENDER_SAISON, 2) == sizeof(Optionen));
static_assert(Anfrage_Zeiger_Laenge(Anfrage::KALENDER_DATUM, 1) == sizeof(Datum));
static_assert(Anfrage_Zeiger_Laenge(Anfrage::KALENDER_KALENDER, 1) == sizeof(Kalender_Daten));
static_assert(Anfrage_Zeiger_Laenge(Anfrage::NEWS_EINTRAGEN, 0) == NEWS_DATEN);
static_assert(Anfrage_Zeiger_Laenge(Anfrage::WERBUNG_GET_WERBEFIRMEN, 0) ==
              WERBUNG_SPONSOREN * static_cast<int>(sizeof(Werbepartner_Satz)));
static_assert(Anfrage_Zeiger_Laenge(Anfrage::WERBUNG_SCHREIBE_WERTE, 0) == sizeof(Werbung_Vertraege));
// The 4 is the size of one float: the handler passes these three blocks on as float arrays, one
// value per currency or interest step. Their indexes start at 1 because the variable part of this
// answer goes through a.var.
static_assert(Anfrage_Zeiger_Laenge(Anfrage::BANK_GET_DATEN_1, 1) == 4 * BANK_WAEHRUNGEN);
static_assert(Anfrage_Zeiger_Laenge(Anfrage::BANK_GET_DATEN_1, 2) == 4 * BANK_ZINSSTUFEN);
static_assert(Anfrage_Zeiger_Laenge(Anfrage::BANK_GET_DATEN_1, 3) == 4 * BANK_ZINSSTUFEN);
static_assert(Anfrage_Zeiger_Laenge(Anfrage::BANK_BUCHUNGEN, 0) == sizeof(Bank_Buchung) * BANK_BUCHUNGEN);
static_assert(Anfrage_Zeiger_Laenge(Anfrage::MINUTEN_SIGNAL, 0) == SIGNAL_MIN_GROESSE);
static_assert(Anfrage_Zeiger_Laenge(Anfrage::SPIELTAG_SLOT, 0) == sizeof(Spieltag_Slot));
static_assert(Anfrage_Zeiger_Laenge(Anfrage::SPIELFELD_LADEN, 0) == SPIELFELD_NETZ_SATZ);
static_assert(Anfrage_Zeiger_Laenge(Anfrage::SPIELE_GET_TEAMSTATISTIK, 0) == sizeof(Spiele_Teamstatistik));
static_assert(Anfrage_Zeiger_Laenge(Anfrage::ZUFALLSTABELLE, 0) == sizeof(SortMisch_Block));
static_assert(Anfrage_Zeiger_Laenge(Anfrage::SPIEL_KENNUNG, 0) == SPIEL_KENNUNG_BYTES);
// The handler passes the same NETZ_WARTENDE_MAX on as the capacity, so the room and the limit
// given to the writer stay equal.
static_assert(Anfrage_Zeiger_Laenge(Anfrage::SPIELTAG_WARTET_AUF, 0) == NETZ_WARTENDE_MAX * sizeof(Netz_Wartender));

namespace {

// The club of the request being served: the one its connection bound.
int anfragendes_team() { return Internet_Sitzung.aktuelles_team; }

// The player numbers of a returned squad must all be the club's own: one stranger and
// nothing of the block is taken.
bool spieler_rueckgabe_eigen(const void* block, int laenge, int team)
{
    // The numbers stand at the start of the block, 4 bytes each; a block too short to hold them
    // all is refused before anything is read.
    if (!block || laenge < SPIELER_RUECK_PLAETZE * 4) return false;
    const auto* b = static_cast<const uint8_t*>(block);
    for (int k = 0; k < SPIELER_RUECK_PLAETZE; ++k) {
        int32_t p = 0;
        // Copied out bytewise, since a block from a request need not be aligned for a 32-bit read.
        std::memcpy(&p, b + 4 * k, 4);
        // -1 marks an empty place and is skipped, so a block with nothing but empty places passes.
        if (p == -1) continue;
        // The range test has to come first: only a number within 0..Spieler_Anzahl - 1 may be
        // looked up with Spieler_Get_Team.
        if (p < 0 || p >= Spieler_Anzahl || Spieler_Get_Team(p) != team) return false;
    }
    return true;
}

// The thirteen values of a table computation, in the order of the type string (four
// integers, a byte, two integers, a byte, two integers, two bytes, an integer).
void tabellen_werte(Internet_Argumente& a, int32_t* w)
{
    // Integers and bytes are numbered separately in the request, while n counts the places of the
    // result. So w[0..3] are integers 0 to 3, w[4] is byte 0, w[5] and w[6] are integers 4 and 5,
    // w[7] is byte 1, and the last one, w[12], is integer 8. The caller's array must hold all
    // thirteen.
    int i = 0, c = 0, n = 0;
    for (char art : std::string("iiiiciiciicci")) {
        if (art == 'i') w[n++] = a.I(i++);
        else w[n++] = a.C(c++);
    }
}

} // namespace

namespace anfrage_server {

// ---- players, teams, managers, the judge

void spieler(Internet_Argumente& a)
{
    // The arguments are fetched first and a.fehler is tested once after them, which covers them
    // all. On a bad request the operation does not run and a.ergebnis stays as it was. Most
    // handlers below keep to this order.
    const int modus = a.I(0), wettbewerb = a.I(1), team = a.I(2), nummer = a.I(3);
    if (!a.fehler) a.ergebnis = Spieler_Internet_Server_Send(&a.var, modus, wettbewerb, team, nummer);
}

void spieler_client_send(Internet_Argumente& a)
{
    void* b = a.P(0, SPIELER_RUECK_GROESSE);
    if (a.fehler) return;
    // The ownership test must come before the block is handed on:
    // Spieler_Internet_Server_Get_Data_Back is given no club to compare with. A refused block
    // marks the request as bad and changes no player.
    if (!spieler_rueckgabe_eigen(b, SPIELER_RUECK_GROESSE, anfragendes_team())) {
        Msg_Debug("SPIELER_CLIENT_SEND: fremder Spieler von Team %d!", anfragendes_team());
        a.fehler = true;
        return;
    }
    Spieler_Internet_Server_Get_Data_Back(b, SPIELER_RUECK_GROESSE);
}

void spieler_startinfo(Internet_Argumente& a)
{
    // With a single argument the null test of the pointer takes the place of the look at a.fehler.
    if (void* p = a.P(0, 4)) Spieler_Internet_Server_Send_Startinfo(static_cast<int*>(p));
}

// Takes no arguments, so there is nothing to test; the answer's data goes out through a.var.
void spieler_neue_client_daten(Internet_Argumente& a) { a.ergebnis = Spieler_Internet_Server_Send_New_Client_Data(&a.var); }

void spieler_tausch_okay(Internet_Argumente& a)
{
    const int t1 = a.I(0), t2 = a.I(1), s1 = a.I(2), s2 = a.I(3), preis = a.I(4);
    // The verdict goes back through this 4-byte room; a.ergebnis is not set by this handler.
    void* ok = a.P(0, 4);
    if (a.fehler) return;
    Spieler_Internet_Server_Tausch_Okay(t1, t2, s1, s2, preis, static_cast<int*>(ok));
}

void team_t(Internet_Argumente& a)
{
    void* p = a.P(0, sizeof(Team_Struktur));
    // Pointers and integers are counted apart, so the club is integer 0 although it follows
    // pointer 0.
    const int team = a.I(0);
    if (!a.fehler) Team_Internet_Server_Send_T(p, team);
}

void team_t_fix(Internet_Argumente& a)
{
    void* p = a.P(0, sizeof(Team_Fix));
    const int team = a.I(0);
    if (!a.fehler) Team_Internet_Server_Send_T_Fix(p, team);
}

void team_t_own(Internet_Argumente& a)
{
    void* w = a.P(0, 2);
    void* p = a.P(1, sizeof(Team_Own));
    const int t = a.I(0);
    if (a.fehler) return;
    // The season counter goes back in the 2 bytes the client asked for.
    int saison = 0;
    // The operation writes a whole int, but the client's room has only 2 bytes. Writing there
    // directly would run 2 bytes past it, hence the detour through a local variable.
    Team_Internet_Server_Send_T_Own(&saison, p, t);
    // Takes the first two bytes of the int, which on a little-endian machine are the low ones:
    // season 3 goes out as the bytes 3 and 0. A value above 65535 would lose its upper half.
    std::memcpy(w, &saison, 2);
}

void team_t_block(Internet_Argumente& a)
{
    void* p = a.P(0, 1);
    // The size of this block is the client's choice: one byte is the least accepted, and the real
    // length goes along so that the operation knows where the room ends.
    if (!a.fehler) Team_Internet_Server_Send_T_Block(p, a.zeiger_laenge[0]);
}

void team_t_fix_block(Internet_Argumente& a)
{
    void* p = a.P(0, 1);
    if (!a.fehler) Team_Internet_Server_Send_T_Fix_Block(p, a.zeiger_laenge[0]);
}

void team_client_send(Internet_Argumente& a)
{
    void* p = a.P(0, sizeof(Team_Own));
    // Passes on the length that arrived, not sizeof(Team_Own), so the operation sees the real size
    // of the block.
    if (!a.fehler) Team_Internet_Server_Get_Data_Back(p, a.zeiger_laenge[0]);
}

void team_startinfo(Internet_Argumente& a)
{
    int* z[5];
    // The loop fetches all five rooms even if one is missing; the single test afterwards keeps a
    // null pointer from reaching the operation.
    for (int k = 0; k < 5; ++k) z[k] = static_cast<int*>(a.P(k, 4));
    if (!a.fehler) Team_Internet_Server_Send_Startinfo(z[0], z[1], z[2], z[3], z[4]);
}

void team_startteams(Internet_Argumente& a)
{
    void* t = a.P(0, static_cast<int>(sizeof(Mitspieler_Zeile)) * MITSPIELER_ZEILEN);
    void* n = a.P(1, 4);
    if (!a.fehler) Team_Internet_Server_Send_Startteams(static_cast<Mitspieler_Zeile*>(t), static_cast<int*>(n));
}

void team_spielerblock(Internet_Argumente& a)
{
    const int wettbewerb = a.I(0), team = a.I(1);
    if (!a.fehler) a.ergebnis = Team_Internet_Server_Send_Spielerblock(&a.var, wettbewerb, team);
}

void team_set_user_active(Internet_Argumente& a)
{
    const int key = a.I(0), t = a.I(1), bild = a.I(2);
    // The name is the one optional argument here: its absence does not mark the request as bad,
    // while a missing second block does.
    void* name = a.P_Oder_Null(0, 36);
    void* geheimnis = a.P(1, MANAGER_GEHEIMNIS_BYTES);
    if (a.fehler) return;
    // The name travels in 36 bytes and need not end inside them.
    char kopie[37] = {};
    // The copy has 37 bytes and starts zeroed, so a name that fills all 36 still ends in a zero.
    if (name) std::memcpy(kopie, name, 36);
    // A missing name is passed on as null and not as an empty string, which lets the operation
    // tell the two apart.
    a.ergebnis = Team_Internet_Server_Set_User_Active(key, t, name ? kopie : nullptr, bild, static_cast<uint8_t*>(geheimnis));
}

void manager_daten(Internet_Argumente& a)
{
    void* w = a.P(0, MANAGER_WERBUNG_BYTES);
    void* m = a.P(1, 8);
    void* o = a.P(2, 3);
    void* k = a.P(3, 4);
    // The first three blocks have the same sizes and order as in manager_client_send, which brings
    // them back; a change to one handler needs the same change in the other. The fourth goes only
    // to the client.
    if (!a.fehler) Manager_Internet_Server_Send_Managerdaten(w, m, o, static_cast<int32_t*>(k));
}

void manager_startinfo_1(Internet_Argumente& a)
{
    void* x = a.P(0, 4);
    void* y = a.P(1, 4);
    if (!a.fehler) Manager_Internet_Server_Send_Startinfo_1(static_cast<int*>(x), static_cast<int*>(y));
}

void manager_startinfo_2(Internet_Argumente& a)
{
    const int t = a.I(0);
    void* k = a.P(0, 1);
    void* n = a.P(1, 36);
    // The name room is 36 bytes, the same width in which team_set_user_active receives a name.
    if (!a.fehler) Manager_Internet_Server_Send_Startinfo_2(t, static_cast<uint8_t*>(k), static_cast<char*>(n));
}

void manager_client_send(Internet_Argumente& a)
{
    void* w = a.P(0, MANAGER_WERBUNG_BYTES);
    void* m = a.P(1, 8);
    void* o = a.P(2, 3);
    if (!a.fehler) Manager_Internet_Server_Get_Data_Back(w, m, o);
}

void manager_icon_status_lesen(Internet_Argumente& a)
{
    void* b = a.P(0, MANAGER_ICON_BLOCK_BYTES);
    // Reading and writing share one operation, told apart by its first argument: 0 fills the
    // client's block, 1 in the next handler takes the block over. Swapping the two would reverse
    // the direction of the copy.
    if (!a.fehler) Manager_Internet_Server_Read_And_Write_Icon_Status(0, b);
}

void manager_icon_status_schreiben(Internet_Argumente& a)
{
    void* b = a.P(0, MANAGER_ICON_BLOCK_BYTES);
    if (!a.fehler) Manager_Internet_Server_Read_And_Write_Icon_Status(1, b);
}

void richter_liste(Internet_Argumente& a) { a.ergebnis = Richter_Internet_Server_Send_Liste(&a.var); }

void richter_liste_element_neu(Internet_Argumente& a)
{
    // The element has no fixed size: an empty one is refused by the minimum of 1 byte, and its
    // real length goes on to the operation.
    void* e = a.P(0, 1);
    const int art = a.I(0);
    if (!a.fehler) a.ergebnis = Richter_Internet_Server_Neues_Element(e, a.zeiger_laenge[0], art);
}

// ---- the calendar and the competitions

void kalender_saison(Internet_Argumente& a)
{
    void* saison = a.P(0, 4);
    void* tag = a.P(1, 4);
    void* optionen = a.P(2, sizeof(Optionen));
    if (!a.fehler) Kalender_Internet_Server_Send_Saison(static_cast<int*>(saison), static_cast<int*>(tag), optionen);
}

void kalender_datum(Internet_Argumente& a)
{
    // The pointers start at 1 because place 0 belongs to the variable part, which the operation
    // delivers through a.var. The other handlers that combine a.var with fixed rooms count the
    // same way.
    void* datum = a.P(1, sizeof(Datum));
    void* anzahl = a.P(2, 4);
    void* zustand = a.P(3, 4);
    void* null = a.P(4, 4);
    if (!a.fehler)
        a.ergebnis = Kalender_Internet_Server_Send_Datum(&a.var, datum, static_cast<int*>(anzahl),
                                                        static_cast<int*>(zustand), static_cast<int*>(null));
}

void kalender_kalender(Internet_Argumente& a)
{
    void* kalender = a.P(1, sizeof(Kalender_Daten));
    void* anzahl = a.P(2, 4);
    if (!a.fehler) a.ergebnis = Kalender_Internet_Server_Send_Kalender(&a.var, kalender, static_cast<int*>(anzahl));
}

// No arguments and no data block: the whole answer is the number in a.ergebnis.
void kalender_zeitplan(Internet_Argumente& a) { a.ergebnis = Kalender_Internet_Server_Send_Zeitplan(); }

void wettbewerb_init(Internet_Argumente& a)
{
    void* f = a.P(1, 4);
    void* d = a.P(2, 4);
    if (!a.fehler) a.ergebnis = Wettbewerb_Internet_Server_Init(&a.var, static_cast<int*>(f), static_cast<int*>(d));
}

void wettbewerb_vor_menue(Internet_Argumente& a) { a.ergebnis = Wettbewerb_Internet_Server_Vor_Menue(&a.var); }

// ---- the match store

void spiele_lock_add(Internet_Argumente& a)
{
    void* anzahl = a.P(1, 4);
    // The four integers pass through unchanged and in the order of the request; what they may be
    // is left to the operation.
    const int w = a.I(0), r = a.I(1), g = a.I(2), i = a.I(3);
    if (!a.fehler) a.ergebnis = Spiele_Internet_Server_Lock_Add(&a.var, static_cast<int*>(anzahl), w, r, g, i);
}

void spiele_vor_menue(Internet_Argumente& a)
{
    void* x = a.P(0, 4);
    void* y = a.P(1, 4);
    if (!a.fehler) Spiele_Internet_Server_Vor_Menue(static_cast<int*>(x), static_cast<int*>(y));
}

void spiele_init(Internet_Argumente& a)
{
    void* x = a.P(0, 4);
    void* y = a.P(1, 4);
    if (!a.fehler) Spiele_Internet_Server_Init(static_cast<int*>(x), static_cast<int*>(y));
}

void spiele_spielereignis(Internet_Argumente& a)
{
    void* ereignisse = a.P(0, 1);
    // An event takes 9 bytes: ten need a room of 90, and with 89 the request is bad. The product
    // is computed in 64 bits because a count such as 300000000 would overflow an int and could
    // then seem to fit. A negative count is refused separately, as its product would pass the
    // comparison.
    const int erstes = a.I(0), anzahl = a.I(1);
    // The events must fit the room the client gave them.
    if (!a.fehler && (anzahl < 0 || static_cast<int64_t>(anzahl) * 9 > a.zeiger_laenge[0])) a.fehler = true;
    if (!a.fehler) Spiele_Internet_Server_Send_Spielereignisse(ereignisse, erstes, anzahl);
}

void spiele_tabelle_berechnen(Internet_Argumente& a)
{
    int32_t w[SPIELE_TABELLE_WERTE] = {};
    // Must run before the test of a.fehler, since a value missing from the thirteen shows up only
    // there.
    tabellen_werte(a, w);
    void* ergebnis = a.P(1, 4);
    if (!a.fehler) a.ergebnis = Spiele_Internet_Server_Tabelle_Berechnen(&a.var, w, static_cast<int*>(ergebnis));
}

void spiele_get_spielstaende(Internet_Argumente& a)
{
    const int w = a.I(0), r = a.I(1), g = a.I(2), m = a.I(3);
    void* anzahl = a.P(1, 4);
    if (!a.fehler) a.ergebnis = Spiele_Internet_Server_Send_Spielstaende(&a.var, w, r, g, m, static_cast<int*>(anzahl));
}

void spiele_get_serien(Internet_Argumente& a)
{
    const int w = a.I(0), t = a.I(1), teil = a.I(2);
    int32_t* serien[7];
    // Seven separate rooms of 4 bytes are gathered into an array of pointers, so the operation
    // writes straight into the client's places; their order is that of the request.
    for (int k = 0; k < 7; ++k) serien[k] = static_cast<int32_t*>(a.P(k, 4));
    if (!a.fehler) a.ergebnis = Spiele_Internet_Server_Send_Serien(w, t, serien, teil);
}

void spiele_get_spiele_gegen(Internet_Argumente& a)
{
    // The capacity is a number the client states, while zeiger_laenge[3] is the real size of its
    // list in bytes. Both go to the operation, because the stated number alone does not prove that
    // the room is there.
    const int w = a.I(0), heim = a.I(1), gast = a.I(2), kapazitaet = a.I(3);
    void* x = a.P(0, 4);
    void* y = a.P(1, 4);
    void* z = a.P(2, 4);
    void* liste = a.P(3, 1);
    if (!a.fehler)
        a.ergebnis = Spiele_Internet_Server_Send_Spiele_Gegen(w, heim, gast, static_cast<int32_t*>(x), static_cast<int32_t*>(y),
                                                              static_cast<int32_t*>(z), liste, a.zeiger_laenge[3], kapazitaet);
}

void spiele_get_teamstatistik(Internet_Argumente& a)
{
    int32_t w[7];
    for (int k = 0; k < 7; ++k) w[k] = a.I(k);
    void* statistik = a.P(0, sizeof(Spiele_Teamstatistik));
    if (!a.fehler) a.ergebnis = Spiele_Internet_Server_Send_Teamstatistik(w, statistik);
}

void spiele_get_tabellenplaetze(Internet_Argumente& a)
{
    int32_t w[SPIELE_TABELLE_WERTE] = {};
    // Reads the same thirteen values as spiele_tabelle_berechnen. The result goes into a fixed
    // room instead of a.var, so the pointers start at 0 here.
    tabellen_werte(a, w);
    void* plaetze = a.P(0, 368);
    if (!a.fehler) a.ergebnis = Spiele_Internet_Server_Send_Tabellenplaetze(w, plaetze);
}

void spiele_get_sieger(Internet_Argumente& a)
{
    const int w = a.I(0), saison = a.I(1);
    if (!a.fehler) a.ergebnis = Spiele_Internet_Server_Get_Sieger(w, saison);
}

void spiele_suche_wettbewerb_ereignis(Internet_Argumente& a)
{
    void* anzahl = a.P(1, 4);
    const int schluessel = a.I(0);
    if (!a.fehler) a.ergebnis = Spiele_Internet_Server_Suche_Wettbewerb_Ereignis(&a.var, static_cast<int*>(anzahl), schluessel);
}

// ---- news

void news_neu(Internet_Argumente& a)
{
    void* tag = a.P(1, 4);
    void* gegner = a.P(2, 4);
    // The list needs at least 4 bytes; its real length is passed on as the limit for what is
    // written there.
    void* liste = a.P(3, 4);
    const int fuer = a.I(0);
    if (!a.fehler)
        a.ergebnis =
            News_Internet_Server_Send_Neue(&a.var, static_cast<int*>(tag), static_cast<int*>(gegner), liste, a.zeiger_laenge[3], fuer);
}

void news_eintragen(Internet_Argumente& a)
{
    const int s = a.I(0), e = a.I(1), e2 = a.I(2), f = a.I(3);
    // The smallest accepted size is 1 byte for both blocks, but the assertion at the top ties the
    // table's length for this one to NEWS_DATEN. The text in the second block varies, so each
    // block is passed with its own length.
    void* d = a.P(0, 1);
    void* t = a.P(1, 1);
    if (!a.fehler) a.ergebnis = News_Internet_Server_Eintragen(s, e, e2, f, d, a.zeiger_laenge[0], t, a.zeiger_laenge[1]);
}

void news_loeschen(Internet_Argumente& a)
{
    const int i0 = a.I(0), i1 = a.I(1), i2 = a.I(2), i3 = a.I(3);
    if (!a.fehler) News_Internet_Server_Set(i0, i1, i2, i3);
}

// ---- stadium, rankings, sponsors

void stadion_get_stadion(Internet_Argumente& a)
{
    const int t = a.I(0);
    if (a.fehler) return;
    // Starts at 0 so that an operation that sets no length leaves an empty answer rather than a
    // random size.
    int laenge = 0;
    Stadion_Internet_Server_Send_Stadion(t, &a.var, &laenge);
    a.var_laenge = laenge;
    // The length serves twice: as the size of the variable part and as the result of the call.
    a.ergebnis = laenge;
}

void stadion_schreibe_werte(Internet_Argumente& a)
{
    const int t = a.I(0), m = a.I(1), k = a.I(2), kap = a.I(3), p = a.I(4);
    if (!a.fehler) a.ergebnis = Stadion_Internet_Server_Schreibe_Werte(t, m, k, kap, p);
}

void stadion_schreibe_werte_ohne(Internet_Argumente& a)
{
    const int t = a.I(0);
    if (!a.fehler) a.ergebnis = Stadion_Internet_Server_Schreibe_Werte_Ohne(t);
}

void rangliste(Internet_Argumente& a)
{
    const int t = a.I(0);
    if (!a.fehler) a.ergebnis = Rangliste_Internet_Server_Send(&a.var, t);
}

void werbung_get_werbefirmen(Internet_Argumente& a)
{
    void* p = a.P(0, WERBUNG_SPONSOREN * static_cast<int>(sizeof(Werbepartner_Satz)));
    if (!a.fehler) a.ergebnis = Werbung_Internet_Server_Send_Werbefirmen(p);
}

void werbung_vertrag_abschliessen(Internet_Argumente& a)
{
    const int t = a.I(0), au = a.I(1), n = a.I(2), an = a.I(3);
    if (!a.fehler) a.ergebnis = Werbung_Internet_Server_Vertrag_Abschliessen(t, au, n, an);
}

void werbung_schreibe_werte(Internet_Argumente& a)
{
    // The contracts come as one whole record, and the club they are meant for as a separate
    // integer; the operation gets both.
    void* v = a.P(0, sizeof(Werbung_Vertraege));
    const int t = a.I(0);
    if (!a.fehler) a.ergebnis = Werbung_Internet_Server_Angebot_Annehmen(t, v);
}

// ---- the bank

void bank_get_daten_1(Internet_Argumente& a)
{
    void* kurse = a.P(1, 4 * BANK_WAEHRUNGEN);
    void* anlage = a.P(2, 4 * BANK_ZINSSTUFEN);
    void* kredit = a.P(3, 4 * BANK_ZINSSTUFEN);
    void* z0 = a.P(4, 4);
    void* z1 = a.P(5, 4);
    void* z2 = a.P(6, 4);
    void* konto = a.P(7, 4);
    void* frei = a.P(8, 52);
    const int t = a.I(0);
    // All ten arguments are fetched by now. The test must stand before the operation, which gets
    // most of these pointers directly, and before the copies into z0 to z2.
    if (a.fehler) return;
    // The three rates travel apart but the bank hands them out together.
    float drei[3] = {};
    int laenge = 0;
    a.ergebnis = Bank_Internet_Server_Send_Daten_1(t, &a.var, &laenge, static_cast<float*>(kurse), static_cast<float*>(anlage),
                                                   static_cast<float*>(kredit), drei, static_cast<float*>(konto), frei);
    // Done after the call, when drei is filled; the copies run whatever the result was, so rates
    // the bank did not set go out as 0.0.
    std::memcpy(z0, &drei[0], 4);
    std::memcpy(z1, &drei[1], 4);
    std::memcpy(z2, &drei[2], 4);
    a.var_laenge = laenge;
}

void bank_get_daten_2(Internet_Argumente& a)
{
    // The 20 bytes are used as an array of int32_t, so they hold five values.
    void* z = a.P(1, 20);
    const int t = a.I(0);
    if (a.fehler) return;
    int laenge = 0;
    a.ergebnis = Bank_Internet_Server_Send_Daten_2(t, &a.var, &laenge, static_cast<int32_t*>(z));
    a.var_laenge = laenge;
}

void bank_ueberweisung(Internet_Argumente& a)
{
    const int z = a.I(0), e = a.I(1), b = a.I(2), k = a.I(3), zw = a.I(4), w = a.I(5);
    if (!a.fehler) a.ergebnis = Bank_Internet_Server_Ueberweisung(z, e, b, k, zw, w);
}

void bank_buchungen(Internet_Argumente& a)
{
    // The complete array is sent in one piece, with its index and its period in rooms of their
    // own.
    void* ring = a.P(0, static_cast<int>(sizeof(Bank_Buchung)) * BANK_BUCHUNGEN);
    void* index = a.P(1, 4);
    void* periode = a.P(2, 4);
    const int t = a.I(0);
    if (!a.fehler)
        a.ergebnis = Bank_Internet_Server_Send_Buchungen(t, static_cast<Bank_Buchung*>(ring), static_cast<int32_t*>(index),
                                                         static_cast<int32_t*>(periode));
}

void bank_vertrag(Internet_Argumente& a)
{
    void* betrag = a.P(0, 4);
    void* zins = a.P(1, 4);
    const int geber = a.I(0), nehmer = a.I(1), laufzeit = a.I(2), art = a.C(0);
    if (a.fehler) return;
    // Amount and rate are floats but arrive as plain 4-byte blocks. Copying the bytes keeps the
    // fraction, which a conversion through an integer would lose.
    float b = 0.0f, z = 0.0f;
    std::memcpy(&b, betrag, 4);
    std::memcpy(&z, zins, 4);
    a.ergebnis = Bank_Internet_Server_Vertrag(b, z, geber, nehmer, laufzeit, art);
}

void spieltag_bereit(Internet_Argumente& a)
{
    // The asking club is ready, or -1: its client leaves (its active flag goes).
    const int t = a.I(0);
    // Must precede both branches: a value from a bad request could otherwise end a club's turn or
    // take the client offline.
    if (a.fehler) return;
    // -1 names no club, so the one bound to the connection is used. Any other value goes on as the
    // club whose turn ends, for example 5 for club 5.
    if (t == -1) Sitzung_Netz_Online_Setzen(anfragendes_team(), false);
    else Ablauf_Zug_Beenden(t, Zugende::Client);
}

// ---- the match day and the shown match

void minuten_signal(Internet_Argumente& a)
{
    // The minute signal as a request: the club is the bound one, never a value sent.
    void* block = a.P(0, SIGNAL_MIN_GROESSE);
    // The answer has its own room of the same size, so the signal that came in is not the place
    // the reply is written to.
    void* antwort = a.P(1, SIGNAL_MIN_GROESSE);
    const int team = anfragendes_team();
    // The block is checked only if both rooms are there, and synchronised only if the check
    // accepts it for this club. A signal that is refused leaves a.ergebnis untouched and does not
    // mark the request as bad.
    if (!a.fehler && Spielfeld_Netz_Signal_Pruefen(block, a.zeiger_laenge[0], team))
        a.ergebnis = Spielfeld_Netz_Server_Sync(block, antwort, team);
}

void spieltag_slot(Internet_Argumente& a)
{
    void* slot = a.P(0, sizeof(Spieltag_Slot));
    int* z[4];
    // Shifted by one because pointer 0 is the slot itself.
    for (int k = 0; k < 4; ++k) z[k] = static_cast<int*>(a.P(k + 1, 4));
    const int t = a.I(0);
    if (!a.fehler) Spieltag_Server_Spieltag_Senden(slot, z[0], z[1], z[2], z[3], t);
}

void spielfeld_laden(Internet_Argumente& a)
{
    // The record has a fixed length, which an assertion at the top ties to the table. The four
    // values after it are separate 4-byte rooms, the second of them a float.
    void* satz = a.P(0, SPIELFELD_NETZ_SATZ);
    void* f1 = a.P(1, 4);
    void* wert = a.P(2, 4);
    void* f2 = a.P(3, 4);
    void* zuschauer = a.P(4, 4);
    if (!a.fehler)
        a.ergebnis = Spielfeld_Netz_Server_Spielfeld_Senden(satz, static_cast<int*>(f1), static_cast<float*>(wert),
                                                           static_cast<int*>(f2), static_cast<int*>(zuschauer));
}

void zufallstabelle(Internet_Argumente& a)
{
    void* p = a.P(0, sizeof(SortMisch_Block));
    if (a.fehler) return;
    // A table not drawn from yet is filled now, so the client never takes one that is not
    // this copy's.
    SortMisch_Tabelle();
    SortMisch_Block block;
    SortMisch_Block_Holen(&block);
    // The table is fetched into a local block first and reaches the client's room in one copy of
    // exactly the size demanded above.
    std::memcpy(p, &block, sizeof block);
    // Set only on this path, so a request that ended early does not report success.
    a.ergebnis = 1;
}

void spiel_kennung(Internet_Argumente& a)
{
    void* p = a.P(0, SPIEL_KENNUNG_BYTES);
    if (a.fehler) return;
    // Filled locally and then copied, as in zufallstabelle; the assertion at the top keeps the
    // client's room at this same size.
    uint8_t kennung[SPIEL_KENNUNG_BYTES];
    Manager_Spiel_Kennung(kennung);
    std::memcpy(p, kennung, sizeof kennung);
    a.ergebnis = 1;
}

void spieltag_wartet_auf(Internet_Argumente& a)
{
    void* p = a.P(0, NETZ_WARTENDE_MAX * static_cast<int>(sizeof(Netz_Wartender)));
    // The capacity is given in entries, not bytes, and matches the room demanded one line earlier.
    // The result is whatever the operation returns.
    if (!a.fehler) a.ergebnis = Netzspiel_Server_Warteliste_Senden(static_cast<Netz_Wartender*>(p), NETZ_WARTENDE_MAX);
}

} // namespace anfrage_server
