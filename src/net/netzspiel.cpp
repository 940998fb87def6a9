#include "net/netzspiel.h"

#include "club/bank.h"
#include "club/stadion.h"
#include "club/team.h"
#include "club/werbung.h"
#include "match/netzspiel.h"
#include "match/spieltag.h"
#include "platform/app.h"
#include "platform/msg.h"
#include "season/kalender.h"
#include "season/news.h"
#include "season/spiele.h"
#include "season/wettbewerb.h"

#include <cstring>

namespace {
unsigned signale_verschickt = 0;
} // namespace

int Netzspiel_Server_Anfrage_Verteilen(int id, Internet_Argumente& a)
{
    if (id < 1000 || id > 1042) return 0;
    // The club of the request being served: the one its connection bound.
    const int team = Internet_Sitzung.aktuelles_team;
    switch (id) {
    case 1004: {
        void* f = a.P(0, 4);
        void* d = a.P(1, 4);
        if (!a.fehler)
            a.ergebnis = Wettbewerb_Internet_Server_Init(&a.var, static_cast<int*>(f), static_cast<int*>(d));
        break;
    }
    case 1005:
        a.ergebnis = Wettbewerb_Internet_Server_Vor_Menue(&a.var);
        break;
    case 1012: {
        void* tag = a.P(0, 4);
        void* gegner = a.P(1, 4);
        void* liste = a.P(2, 4);
        const int fuer = a.I(0);
        if (!a.fehler)
            a.ergebnis = News_Internet_Server_Send_Neue(&a.var, static_cast<int*>(tag), static_cast<int*>(gegner), liste,
                                                        a.zeiger_laenge[2], fuer);
        break;
    }
    case 1013: {
        const int s = a.I(0), e = a.I(1), e2 = a.I(2), f = a.I(3);
        void* d = a.P(0, 1);
        void* t = a.P(1, 1);
        if (!a.fehler)
            a.ergebnis = News_Internet_Server_Eintragen(s, e, e2, f, d, a.zeiger_laenge[0], t, a.zeiger_laenge[1]);
        break;
    }
    case 1014: {
        const int i0 = a.I(0), i1 = a.I(1), i2 = a.I(2), i3 = a.I(3);
        if (!a.fehler) News_Internet_Server_Set(i0, i1, i2, i3);
        break;
    }
    case 1015: {
        const int t = a.I(0);
        if (a.fehler) break;
        int laenge = 0;
        Stadion_Internet_Server_Send_Stadion(t, &a.var, &laenge);
        a.var_laenge = laenge;
        a.ergebnis = laenge;
        break;
    }
    case 1016: {
        const int t = a.I(0), m = a.I(1), k = a.I(2), kap = a.I(3), p = a.I(4);
        if (!a.fehler) a.ergebnis = Stadion_Internet_Server_Schreibe_Werte(t, m, k, kap, p);
        break;
    }
    case 1017: {
        const int t = a.I(0);
        // Only the requesting club's own stadium.
        if (!a.fehler && t == team) a.ergebnis = Stadion_Internet_Server_Schreibe_Werte_Ohne(t);
        break;
    }
    case 1021: {
        void* p = a.P(0, WERBUNG_SPONSOREN * static_cast<int>(sizeof(Werbepartner_Satz)));
        if (!a.fehler) a.ergebnis = Werbung_Internet_Server_Send_Werbefirmen(p);
        break;
    }
    case 1022: {
        const int t = a.I(0), au = a.I(1), n = a.I(2), an = a.I(3);
        if (!a.fehler) a.ergebnis = Werbung_Internet_Server_Vertrag_Abschliessen(t, au, n, an);
        break;
    }
    case 1023: {
        const int t = a.I(0);
        void* v = a.P(0, sizeof(Werbung_Vertraege));
        if (!a.fehler) a.ergebnis = Werbung_Internet_Server_Angebot_Annehmen(t, v);
        break;
    }
    case 1024: {
        void* kurse = a.P(1, 4 * BANK_WAEHRUNGEN);
        void* anlage = a.P(2, 4 * BANK_ZINSSTUFEN);
        void* kredit = a.P(3, 4 * BANK_ZINSSTUFEN);
        void* z0 = a.P(4, 4);
        void* z1 = a.P(5, 4);
        void* z2 = a.P(6, 4);
        void* konto = a.P(7, 4);
        void* frei = a.P(8, 52);
        const int t = a.I(0);
        if (a.fehler) break;
        // The three rates travel apart but the bank hands them out together.
        float drei[3] = {};
        int laenge = 0;
        a.ergebnis = Bank_Internet_Server_Send_Daten_1(t, &a.var, &laenge, static_cast<float*>(kurse),
                                                       static_cast<float*>(anlage), static_cast<float*>(kredit), drei,
                                                       static_cast<float*>(konto), frei);
        std::memcpy(z0, &drei[0], 4);
        std::memcpy(z1, &drei[1], 4);
        std::memcpy(z2, &drei[2], 4);
        a.var_laenge = laenge;
        break;
    }
    case 1025: {
        void* z = a.P(1, 20);
        const int t = a.I(0);
        if (a.fehler) break;
        int laenge = 0;
        a.ergebnis = Bank_Internet_Server_Send_Daten_2(t, &a.var, &laenge, static_cast<int32_t*>(z));
        a.var_laenge = laenge;
        break;
    }
    case 1026: {
        const int z = a.I(0), e = a.I(1), b = a.I(2), k = a.I(3), zw = a.I(4), w = a.I(5);
        if (!a.fehler) a.ergebnis = Bank_Internet_Server_Ueberweisung(z, e, b, k, zw, w);
        break;
    }
    case 1027: {
        void* ring = a.P(0, static_cast<int>(sizeof(Bank_Buchung)) * BANK_BUCHUNGEN);
        void* index = a.P(1, 4);
        void* periode = a.P(2, 4);
        const int t = a.I(0);
        if (!a.fehler)
            a.ergebnis = Bank_Internet_Server_Send_Buchungen(t, static_cast<Bank_Buchung*>(ring), static_cast<int32_t*>(index),
                                                             static_cast<int32_t*>(periode));
        break;
    }
    case 1028: {
        void* betrag = a.P(0, 4);
        void* zins = a.P(1, 4);
        const int geber = a.I(0), nehmer = a.I(1), laufzeit = a.I(2), art = a.C(0);
        if (a.fehler) break;
        float b = 0.0f, z = 0.0f;
        std::memcpy(&b, betrag, 4);
        std::memcpy(&z, zins, 4);
        a.ergebnis = Bank_Internet_Server_Vertrag(b, z, geber, nehmer, laufzeit, art);
        break;
    }
    case 1029: {
        const int t = a.I(0);
        if (a.fehler || team < 0) break;
        if (t == team) Spieltag_Server_Team_Bereit(team);
        else if (t == -1) Team_Wert(TEAM_FLAGS, team, TEAM_FLAG_NETZ_AKTIV, CLR_FLAG);
        break;
    }
    default:
        // The remaining ids are answered without an effect.
        break;
    }
    return 1;
}

void Netzspiel_Server_Signal_Beantworten(int peer, void* block, int length)
{
    if (!block || peer < 0 || peer >= VERBINDUNG_PEER_ANZAHL) return;
    if (length >= static_cast<int>(sizeof(Signal_Block))) {
        auto* s = static_cast<unsigned char*>(block);
        int32_t typ = 0;
        std::memcpy(&typ, s + 4, 4);
        // The club is the one the connection bound; an unbound peer's signal changes nothing.
        const int team = Verbindung_Peer[peer].team;
        if (typ == SIGNAL_MIN && length == SIGNAL_MIN_GROESSE && team >= 0)
            Spielfeld_Netz_Server_Sync(block, block, team);
    }
    // While the connection is busy the pump runs; a slot without a connection is gone.
    while (Verbindung_Peer[peer].in_use && Verbindung_Peer[peer].verbindung &&
           !Verbindung_Server_Antwort_Senden(peer, block, length)) {
        Msg_Log(0xF0000, "Sig. verschicken...");
        App_Net_Pump();
    }
    if (Verbindung_Peer[peer].in_use) Msg_Log(0xF0000, Msg_Format("Sig. verschickt!!! %u", ++signale_verschickt));
    Msg_Log(0xF0000, "Async raus");
}

void* Netzspiel_Client_Signal_Empfangen(void* block, int length)
{
    if (!block || length < static_cast<int>(sizeof(Signal_Block))) return block;
    const auto* s = static_cast<const unsigned char*>(block);
    uint32_t marker = 0;
    int32_t typ = 0, team = 0;
    std::memcpy(&marker, s, 4);
    std::memcpy(&typ, s + 4, 4);
    std::memcpy(&team, s + 8, 4);
    if (marker != SIGNAL_MARKER || typ != SIGNAL_MIN || length != SIGNAL_MIN_GROESSE) return block;
    Spielfeld_Netz_Client_Sync(block, team);
    return block;
}

void Netzspiel_Client_Daten_Holen()
{
    if (Netzwerk_Modus != 1) return;
    Kalender_Internet_Client_Init();
    Spiele_Internet_Client_Init();
    News_Internet_Client_Init();
}
