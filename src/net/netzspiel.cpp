#include "net/netzspiel.h"

#include "club/team.h"
#include "club/teamdaten.h"
#include "match/netzspiel.h"
#include "match/spieltag.h"
#include "net/anfragen.h"
#include "transport/verbindung.h"
#include "os/os_clock.h"
#include "platform/app.h"
#include "platform/msg.h"
#include "platform/sortmisch.h"
#include "season/kalender.h"
#include "season/news.h"
#include "season/spiele.h"

#include <cstring>

namespace {
unsigned signale_verschickt = 0;
} // namespace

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
    const uint32_t start = Os_Echtzeit_Millis();
    while (sendbar && Verbindung_Peer[peer].in_use && Verbindung_Peer[peer].verbindung &&
           !Verbindung_Server_Antwort_Senden(peer, block, length)) {
        if (Os_Echtzeit_Millis() - start >= Verbindung_Warten()) {
            Msg_Debug("Signal an Verbindung %d nicht zugestellt", peer);
            return;
        }
        Msg_Log(0xF0000, "Sig. verschicken...");
        App_Net_Pump();
    }
    if (Verbindung_Peer[peer].in_use) Msg_Log(0xF0000, Msg_Format("Sig. verschickt!!! %u", ++signale_verschickt));
    Msg_Log(0xF0000, "Async raus");
}

void Netzspiel_Server_Client_Gegangen(int* team)
{
    if (!team || *team < 0) return;
    const int t = *team;
    *team = -1;
    if (!Netzwerk_Ist_Server() || !Team_Ist_Initialisiert() || t >= Team_Globale.anzahl_vereinsteams) return;
    const char* manager = Team_String(TEAM_MANAGER_NAME, t, nullptr, READ);
    Msg_Debug("Netzspiel: %s (Verein %d) hat das Spiel verlassen", manager ? manager : "", t);
    Team_Wert(TEAM_FLAGS, t, TEAM_FLAG_NETZ_AKTIV, CLR_FLAG);
    Team_Wert(TEAM_FLAGS, t, TEAM_FLAG_BEREIT, CLR_FLAG);
    Spieltag_Server_Team_Gegangen(t);
    News_Manager_Gegangen(t);
    Team_Internet_Server_Verein_Verlassen(t);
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
    if (!Netzwerk_Ist_Client()) return;
    Kalender_Internet_Client_Init();
    Spiele_Internet_Client_Init();
    News_Internet_Client_Init();
}

bool Netzspiel_Client_Zufallstabelle_Holen()
{
    if (!Netzwerk_Ist_Client()) return false;
    SortMisch_Block block{};
    const int ok = Internet_Aufruf<Anfrage::ZUFALLSTABELLE>(&block);
    if (ok == 1 && Internet_Client_Letzter_Aufruf_Ok() && SortMisch_Block_Setzen(block)) return true;
    Msg_Debug("Zufallstabelle des Servers nicht erhalten");
    return false;
}
