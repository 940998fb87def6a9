#include "net/netzspiel.h"

#include "club/bank.h"
#include "club/stadion.h"
#include "club/team.h"
#include "club/werbung.h"
#include "match/netzspiel.h"
#include "match/spieltag.h"
#include "net/verbindung.h"
#include "os/os_clock.h"
#include "platform/app.h"
#include "platform/msg.h"
#include "season/kalender.h"
#include "season/news.h"
#include "season/rangliste.h"
#include "season/spiele.h"
#include "season/wettbewerb.h"

#include <cstring>
#include <string>

namespace {
unsigned signale_verschickt = 0;
} // namespace

int Netzspiel_Server_Anfrage_Verteilen(int id, Internet_Argumente& a)
{
    if (id < 1000 || id > 1042) return 0;
    // The club of the request being served: the one its connection bound.
    const int team = Internet_Sitzung.aktuelles_team;
    // The thirteen values of a table computation, in the order of the type string
    // (four integers, a byte, two integers, a byte, two integers, two bytes, an integer).
    auto tabellen_werte = [&a](int32_t* w) {
        int i = 0, c = 0, n = 0;
        for (char art : std::string("iiiiciiciicci")) {
            if (art == 'i') w[n++] = a.I(i++);
            else w[n++] = a.C(c++);
        }
    };
    switch (id) {
    case 1000: {
        void* saison = a.P(0, 4);
        void* tag = a.P(1, 4);
        void* optionen = a.P(2, 140);
        if (!a.fehler) Kalender_Internet_Server_Send_Saison(static_cast<int*>(saison), static_cast<int*>(tag), optionen);
        break;
    }
    case 1001: {
        void* datum = a.P(1, 132);
        void* anzahl = a.P(2, 4);
        void* zustand = a.P(3, 4);
        void* null = a.P(4, 4);
        if (!a.fehler)
            a.ergebnis = Kalender_Internet_Server_Send_Datum(&a.var, datum, static_cast<int*>(anzahl),
                                                            static_cast<int*>(zustand), static_cast<int*>(null));
        break;
    }
    case 1002: {
        void* kalender = a.P(1, 11860);
        void* anzahl = a.P(2, 4);
        if (!a.fehler) a.ergebnis = Kalender_Internet_Server_Send_Kalender(&a.var, kalender, static_cast<int*>(anzahl));
        break;
    }
    case 1003:
        a.ergebnis = Kalender_Internet_Server_Send_Zeitplan();
        break;
    case 1006: {
        void* anzahl = a.P(1, 4);
        const int w = a.I(0), r = a.I(1), g = a.I(2), i = a.I(3);
        if (!a.fehler) a.ergebnis = Spiele_Internet_Server_Lock_Add(&a.var, static_cast<int*>(anzahl), w, r, g, i);
        break;
    }
    case 1007:
    case 1008: {
        void* x = a.P(0, 4);
        void* y = a.P(1, 4);
        if (a.fehler) break;
        if (id == 1007) Spiele_Internet_Server_Vor_Menue(static_cast<int*>(x), static_cast<int*>(y));
        else Spiele_Internet_Server_Init(static_cast<int*>(x), static_cast<int*>(y));
        break;
    }
    case 1009: {
        void* ereignisse = a.P(0, 1);
        const int erstes = a.I(0), anzahl = a.I(1);
        // The events must fit the room the client gave them.
        if (!a.fehler && (anzahl < 0 || static_cast<int64_t>(anzahl) * 9 > a.zeiger_laenge[0])) a.fehler = true;
        if (!a.fehler) Spiele_Internet_Server_Send_Spielereignisse(ereignisse, erstes, anzahl);
        break;
    }
    case 1010: {
        int32_t w[SPIELE_TABELLE_WERTE] = {};
        tabellen_werte(w);
        void* ergebnis = a.P(1, 4);
        if (!a.fehler) a.ergebnis = Spiele_Internet_Server_Tabelle_Berechnen(&a.var, w, static_cast<int*>(ergebnis));
        break;
    }
    case 1011: {
        const int w = a.I(0), r = a.I(1), g = a.I(2), m = a.I(3);
        void* anzahl = a.P(1, 4);
        if (!a.fehler) a.ergebnis = Spiele_Internet_Server_Send_Spielstaende(&a.var, w, r, g, m, static_cast<int*>(anzahl));
        break;
    }
    case 1020: {
        const int t = a.I(0);
        if (!a.fehler) a.ergebnis = Rangliste_Internet_Server_Send(&a.var, t);
        break;
    }
    case 1030: {
        // The minute signal as a request: the club is the bound one, never a value sent.
        void* block = a.P(0, SIGNAL_MIN_GROESSE);
        void* antwort = a.P(1, SIGNAL_MIN_GROESSE);
        if (!a.fehler && team >= 0 && Spielfeld_Netz_Signal_Pruefen(block, a.zeiger_laenge[0], team)) a.ergebnis = Spielfeld_Netz_Server_Sync(block, antwort, team);
        break;
    }
    case 1031: {
        void* slot = a.P(0, 24);
        int* z[4];
        for (int k = 0; k < 4; ++k) z[k] = static_cast<int*>(a.P(k + 1, 4));
        // The club asked for; the answer is empty unless it is the bound one.
        const int t = a.I(0);
        if (!a.fehler && team >= 0) Spieltag_Server_Spieltag_Senden(slot, z[0], z[1], z[2], z[3], t);
        break;
    }
    case 1032: {
        void* satz = a.P(0, SPIELFELD_NETZ_SATZ);
        void* f1 = a.P(1, 4);
        void* wert = a.P(2, 4);
        void* f2 = a.P(3, 4);
        void* zuschauer = a.P(4, 4);
        if (!a.fehler && team >= 0)
            a.ergebnis = Spielfeld_Netz_Server_Spielfeld_Senden(satz, static_cast<int*>(f1), static_cast<float*>(wert),
                                                               static_cast<int*>(f2), static_cast<int*>(zuschauer));
        break;
    }
    case 1033: {
        const int w = a.I(0), t = a.I(1), teil = a.I(2);
        int32_t* serien[7];
        for (int k = 0; k < 7; ++k) serien[k] = static_cast<int32_t*>(a.P(k, 4));
        if (!a.fehler) a.ergebnis = Spiele_Internet_Server_Send_Serien(w, t, serien, teil);
        break;
    }
    case 1034: {
        const int w = a.I(0), heim = a.I(1), gast = a.I(2), kapazitaet = a.I(3);
        void* x = a.P(0, 4);
        void* y = a.P(1, 4);
        void* z = a.P(2, 4);
        void* liste = a.P(3, 1);
        if (!a.fehler)
            a.ergebnis = Spiele_Internet_Server_Send_Spiele_Gegen(w, heim, gast, static_cast<int32_t*>(x),
                                                                  static_cast<int32_t*>(y), static_cast<int32_t*>(z), liste,
                                                                  a.zeiger_laenge[3], kapazitaet);
        break;
    }
    case 1035: {
        int32_t w[7];
        for (int k = 0; k < 7; ++k) w[k] = a.I(k);
        void* statistik = a.P(0, 3368);
        if (!a.fehler) a.ergebnis = Spiele_Internet_Server_Send_Teamstatistik(w, statistik);
        break;
    }
    case 1036: {
        int32_t w[SPIELE_TABELLE_WERTE] = {};
        tabellen_werte(w);
        void* plaetze = a.P(0, 368);
        if (!a.fehler) a.ergebnis = Spiele_Internet_Server_Send_Tabellenplaetze(w, plaetze);
        break;
    }
    case 1041: {
        const int w = a.I(0), saison = a.I(1);
        if (!a.fehler) a.ergebnis = Spiele_Internet_Server_Get_Sieger(w, saison);
        break;
    }
    case 1042: {
        void* anzahl = a.P(1, 4);
        const int schluessel = a.I(0);
        if (!a.fehler)
            a.ergebnis = Spiele_Internet_Server_Suche_Wettbewerb_Ereignis(&a.var, static_cast<int*>(anzahl), schluessel);
        break;
    }
    case 1004: {
        void* f = a.P(1, 4);
        void* d = a.P(2, 4);
        if (!a.fehler)
            a.ergebnis = Wettbewerb_Internet_Server_Init(&a.var, static_cast<int*>(f), static_cast<int*>(d));
        break;
    }
    case 1005:
        a.ergebnis = Wettbewerb_Internet_Server_Vor_Menue(&a.var);
        break;
    case 1012: {
        void* tag = a.P(1, 4);
        void* gegner = a.P(2, 4);
        void* liste = a.P(3, 4);
        const int fuer = a.I(0);
        if (!a.fehler)
            a.ergebnis = News_Internet_Server_Send_Neue(&a.var, static_cast<int*>(tag), static_cast<int*>(gegner), liste,
                                                        a.zeiger_laenge[3], fuer);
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
        // The club is the one the connection bound; an unbound peer's signal changes
        // nothing, nor does one naming another club, a short one or one out of range.
        // It is still answered as it came, so the peer's match is never held up by it.
        const int team = Verbindung_Peer[peer].team;
        if (typ == SIGNAL_MIN && team >= 0 && Spielfeld_Netz_Signal_Pruefen(block, length, team))
            Spielfeld_Netz_Server_Sync(block, block, team);
    }
    // While the connection is busy the pump runs; a slot without a connection is gone.
    // An answer the layer can never take is not waited for, and a peer that keeps its
    // connection busy (a frame begun and never finished) holds the server up no longer
    // than a client waits for its server.
    const bool sendbar = length > 0 && static_cast<uint32_t>(length) <= VERBINDUNG_MAX_NUTZLAST;
    const uint32_t start = Os_Millis();
    while (sendbar && Verbindung_Peer[peer].in_use && Verbindung_Peer[peer].verbindung &&
           !Verbindung_Server_Antwort_Senden(peer, block, length)) {
        if (Os_Millis() - start >= Verbindung_Warten()) {
            Msg_Debug("Signal an Verbindung %d nicht zugestellt", peer);
            return;
        }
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
    int32_t typ = 0;
    std::memcpy(&marker, s, 4);
    std::memcpy(&typ, s + 4, 4);
    if (marker != SIGNAL_MARKER || typ != SIGNAL_MIN) return block;
    // Only an answer for this client's own club reaches its match.
    const int eigen = Internet_Sitzung.aktuelles_team;
    if (eigen >= 0 && Spielfeld_Netz_Signal_Pruefen(block, length, eigen)) Spielfeld_Netz_Client_Sync(block, eigen);
    return block;
}

void Netzspiel_Client_Daten_Holen()
{
    if (Netzwerk_Modus != 1) return;
    Kalender_Internet_Client_Init();
    Spiele_Internet_Client_Init();
    News_Internet_Client_Init();
}
