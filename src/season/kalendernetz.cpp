// The calendar across the network (requests 1000 to 1003): the server hands out the
// season, today's date and the whole calendar with today's competitions; a client takes
// them only when they fit its own world.
#include "season/kalenderintern.h"

#include "club/bank.h"
#include "club/manager.h"
#include "club/nachspiel.h"
#include "club/stadion.h"
#include "club/team.h"
#include "club/werbung.h"
#include "menu/menue.h"
#include "platform/msg.h"
#include "platform/netzmodus.h"
#include "platform/w32_memory.h"
#include "season/netzrueckrufe.h"
#include "season/news.h"
#include "season/rangliste.h"
#include "season/spiele.h"
#include "season/wettbewerb.h"
#include "transport/fernaufruf.h"

#include <algorithm>
#include <cstring>
#include <memory>

using namespace kalender_intern;

namespace {

const void* netz_owner() { return reinterpret_cast<const void*>(&Kalender_Internet_Server_Send_Kalender); }

// Today's competitions as a block of ints for the variable output; its bytes.
int heutige_liste(void** ausgabe, int* anzahl)
{
    *ausgabe = nullptr;
    const int n = std::clamp(Kalender_Get_Wettbewerbe(-1, 0, nullptr), 0, kalender_liste_anzahl);
    if (anzahl) *anzahl = n;
    if (n == 0) return 0;
    const size_t bytes = static_cast<size_t>(n) * 4;
    *ausgabe = W32_Memory_H_Alloc(bytes, netz_owner());
    if (!*ausgabe) {
        if (anzahl) *anzahl = 0;
        return 0;
    }
    std::memcpy(*ausgabe, kalender_liste, bytes);
    return static_cast<int>(bytes);
}


// Takes the server's list of today's competitions when its count and its length agree
// and every entry names a competition of the client; frees the block.
bool liste_nehmen(void* block, int32_t anzahl)
{
    const size_t n = W32_Memory_H_Groesse(block);
    bool ok = anzahl >= 0 && anzahl <= KALENDER_LISTE_MAX && n == static_cast<size_t>(anzahl) * 4;
    int neu[KALENDER_LISTE_MAX] = {};
    if (ok && anzahl > 0) std::memcpy(neu, block, n);
    for (int i = 0; ok && i < anzahl; ++i) ok = Wettbewerb_Rec(neu[i]) != nullptr;
    if (block) W32_Memory_H_Free(block);
    if (!ok) return false;
    std::copy(neu, neu + anzahl, kalender_liste);
    kalender_liste_anzahl = anzahl;
    return true;
}

bool saison_holen()
{
    int32_t saison = -1, tag = -1;
    Optionen optionen{};
    Internet_Aufruf<Anfrage::KALENDER_SAISON>(&saison, &tag, &optionen);
    if (!Internet_Client_Letzter_Aufruf_Ok() || saison < 0) {
        Msg_Debug("Kalender: Saison des Servers abgelehnt (%d)", saison);
        return false;
    }
    daten.saison = saison;
    Optionen_Block_Uebernehmen(optionen);
    return true;
}

bool datum_holen()
{
    void* block = nullptr;
    Datum d{};
    int32_t anzahl = -1, zustand = 0, null = 0;
    Internet_Aufruf<Anfrage::KALENDER_DATUM>(&block, &d, &anzahl, &zustand, &null);
    Datum soll{};
    const bool datum_ok = d.tag_nummer >= daten.saisonstart && d.tag_nummer - daten.saisonstart < KALENDER_SAISONTAGE;
    if (datum_ok) datum_berechnen(soll, d.tag_nummer);
    const bool ok = Internet_Client_Letzter_Aufruf_Ok() && datum_ok && soll.tag == d.tag && soll.monat == d.monat &&
                    soll.jahr == d.jahr;
    if (!ok && block) W32_Memory_H_Free(block);
    if (!ok || !liste_nehmen(block, anzahl)) {
        Msg_Debug("Kalender: Datum des Servers abgelehnt (Tag %d)", d.tag_nummer);
        return false;
    }
    // The texts are this computer's own.
    texte_machen(soll, 1);
    daten.datum = soll;
    return true;
}

bool kalender_holen()
{
    void* block = nullptr;
    auto k = std::make_unique<Kalender_Daten>();
    int32_t anzahl = -1;
    Internet_Aufruf<Anfrage::KALENDER_KALENDER>(&block, k.get(), &anzahl);
    const bool ok = Internet_Client_Letzter_Aufruf_Ok() && daten_gueltig(*k);
    if (!ok && block) W32_Memory_H_Free(block);
    if (!ok || !liste_nehmen(block, anzahl)) {
        Msg_Debug("Kalender: Kalenderblock des Servers abgelehnt (Tag %d)", k->datum.tag_nummer);
        return false;
    }
    // The competitions' state of the new day comes with it; a state refused leaves the day
    // as it was.
    if (!Wettbewerb_Internet_Client_Vor_Menue()) return false;
    datum_berechnen(k->datum, k->datum.tag_nummer);
    texte_machen(k->datum, 1);
    daten = *k;
    Spiele_Internet_Client_Reset();
    return true;
}

} // namespace

bool Kalender_Internet_Client_Auffrischen()
{
    if (!Netzwerk_Ist_Client() || !initialisiert) return true;
    const int saison_vorher = daten.saison;
    if (!saison_holen()) return false;
    // The client's day run stops before the season's change: a new season from the server
    // gives the camps of the season back here, as the server's day run gives its own.
    if (daten.saison != saison_vorher) Manager_Alle_Formationen_Zuruecksetzen();
    const bool ok = daten.datum.tag_nummer != 0 && daten.saison == saison_vorher ? datum_holen() : kalender_holen();
    if (!ok) return false;
    const int team = Team_Globale.aktives_team;
    if (team < 0) return true;
    // The match store's cache goes first: the lock of today's match slot is taken after it.
    Spiele_Internet_Client_Reset();
    Saison_Netz_Spieltag_Auffrischen(team);
    Rangliste_Internet_Client_Reset();
    Kalender_Stop_Tageslauf();
    Stadion_Client_Init();
    // The manager's record as the server holds it, with the camps the season has left.
    if (Manager_Internet_Client_Get_Managerdaten()) Werbung_Set_Cache_Gueltig();
    else Werbung_Set_Cache_Ungueltig();
    Bank_Internet_Client_Refresh(team);
    Team_Nach_Spieltag(team);
    Rangliste_Berechnen();
    Menue_Aktiven_Manager_Setzen(team);
    Bank_Internet_Client_Get_Daten_2(team);
    // For whoever reads the log: the day and the club's league as this client holds them.
    if (Msg_Debug_Aktiv()) {
        Msg_Debug("Netzspiel: Tag vom Server: %s", daten.datum.text_kurz);
        Wettbewerb_Tabelle_Loggen(Team_Wert(TEAM_LIGA, team, 0, READ));
    }
    return true;
}

bool Kalender_Internet_Client_Init()
{
    if (!Netzwerk_Ist_Client() || !initialisiert) return true;
    // The competitions first: the calendar's list of today's competitions is taken only
    // when it names competitions this client has.
    return saison_holen() && Wettbewerb_Internet_Client_Init() && kalender_holen();
}

void Kalender_Internet_Server_Send_Saison(int* saison, int* tag, void* optionen)
{
    if (saison) *saison = initialisiert ? daten.saison : 0;
    if (tag) *tag = initialisiert ? daten.datum.tag_nummer : 0;
    if (optionen) {
        const Optionen block = Optionen_Block();
        std::memcpy(optionen, &block, sizeof block);
    }
}

int Kalender_Internet_Server_Send_Datum(void** ausgabe, void* datum, int* anzahl, int* zustand, int* null)
{
    if (!ausgabe) return 0;
    *ausgabe = nullptr;
    if (null) *null = 0;
    if (!initialisiert) return 0;
    if (datum) std::memcpy(datum, &daten.datum, sizeof(Datum));
    if (zustand) *zustand = Kalender_Get_Runmodus();
    return heutige_liste(ausgabe, anzahl);
}

int Kalender_Internet_Server_Send_Kalender(void** ausgabe, void* kalender, int* anzahl)
{
    if (!ausgabe) return 0;
    *ausgabe = nullptr;
    if (!initialisiert) return 0;
    if (kalender) std::memcpy(kalender, &daten, sizeof daten);
    return heutige_liste(ausgabe, anzahl);
}

int Kalender_Internet_Server_Send_Zeitplan() { return 0; }

