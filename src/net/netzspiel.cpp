#include "net/netzspiel.h"

#include "club/sitzung.h"
#include "club/team.h"
#include "club/teamdaten.h"
#include "match/netzspiel.h"
#include "match/spieltag.h"
#include "net/anfragen.h"
#include "net/netzmanager.h"
#include "transport/verbindung.h"
#include "os/os_clock.h"
#include "platform/app.h"
#include "platform/msg.h"
#include "platform/sortmisch.h"
#include "season/kalender.h"
#include "season/news.h"
#include "season/spiele.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {
unsigned signale_verschickt = 0;

// The clubs the day waits for, as the game last set them.
std::vector<int> warteliste;

uint64_t streuwert(const uint8_t* b, size_t n)
{
    uint64_t h = 1469598103934665603ull;
    for (size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
    return h;
}
} // namespace

void Netzspiel_Server_Warteliste_Setzen(const int* teams, int anzahl)
{
    warteliste.clear();
    for (int i = 0; teams && i < anzahl && i < NETZ_WARTENDE_MAX; ++i) warteliste.push_back(teams[i]);
}

int Netzspiel_Server_Warteliste_Senden(Netz_Wartender* liste, int max)
{
    if (!liste || max <= 0) return 0;
    std::memset(liste, 0, sizeof(Netz_Wartender) * static_cast<size_t>(max));
    int n = 0;
    for (int team : warteliste) {
        if (n >= max) break;
        const char* manager = Team_Ist_Initialisiert() ? Team_String(TEAM_MANAGER_NAME, team, nullptr, READ) : nullptr;
        liste[n].team = team;
        std::snprintf(liste[n].manager, sizeof liste[n].manager, "%s", manager ? manager : "");
        ++n;
    }
    return n;
}

int Netzspiel_Client_Warteliste_Holen(Netz_Wartender* liste, int max)
{
    if (!Netzwerk_Ist_Client() || !liste || max <= 0) return 0;
    Netz_Wartender antwort[NETZ_WARTENDE_MAX] = {};
    const int n = Internet_Aufruf<Anfrage::SPIELTAG_WARTET_AUF>(antwort);
    if (!Internet_Client_Letzter_Aufruf_Ok() || n <= 0) return 0;
    // What the server sends is only shown: at most the room there is, each name ending in
    // its field, clubs this copy does not know left out.
    int k = 0;
    for (int i = 0; i < std::min({n, NETZ_WARTENDE_MAX, max}); ++i) {
        if (antwort[i].team < 0 || antwort[i].team >= Team_Globale.anzahl_teams) continue;
        liste[k] = antwort[i];
        liste[k].manager[sizeof liste[k].manager - 1] = 0;
        ++k;
    }
    return k;
}

void Netzspiel_Server_Anfrage_Gesehen(int peer, int team, const uint8_t* block, size_t laenge, Anfrage_Taetigkeit taetigkeit,
                                      bool zug_geaendert)
{
    if (peer < 0 || peer >= VERBINDUNG_PEER_ANZAHL || !block || laenge < sizeof(Internet_Block)) return;
    // What the client did is counted for the club it played when it asked (an unbound
    // peer's requests count for nobody).
    Netz_Taetigkeit* taetigkeit_satz = Netz_Verein_Taetigkeit(peer, team);
    if (!taetigkeit_satz) return;
    Netz_Taetigkeit& t = *taetigkeit_satz;
    const uint32_t jetzt = Os_Echtzeit_Millis();
    // What changed the manager's turn (the end of it) is doing something, however often
    // it came before.
    if (zug_geaendert) {
        t.zuletzt = jetzt;
        return;
    }
    // The request's row says what it counts (nothing for one refused or of no row).
    if (taetigkeit == Anfrage_Taetigkeit::KEINE) return;
    // The club the head names is the sender's word only (the server takes the bound one):
    // a request naming another club is still the same request.
    std::vector<uint8_t> ohne_kopf(block, block + laenge);
    std::memset(ohne_kopf.data() + offsetof(Internet_Block, team), 0, sizeof(int32_t));
    const uint64_t h = streuwert(ohne_kopf.data(), ohne_kopf.size());
    // Something new is what the client has not asked today; a day's turn begins afresh.
    const int tag = Kalender_Get_Tag();
    if (t.tag != tag) {
        t.gesehen.clear();
        t.tag = tag;
    }
    const auto stelle = std::lower_bound(t.gesehen.begin(), t.gesehen.end(), h);
    if ((stelle != t.gesehen.end() && *stelle == h) || t.gesehen.size() >= NETZ_GESEHEN_ANZAHL) return;
    t.gesehen.insert(stelle, h);
    t.zuletzt = jetzt;
    if (taetigkeit == Anfrage_Taetigkeit::AENDERN) t.geaendert = std::max<uint32_t>(jetzt, 1);
}

uint32_t Netzspiel_Server_Stille_Ms(int team)
{
    // A club just bound (no request of it since) has done that much.
    const Netz_Taetigkeit* t = Netz_Verein_Taetigkeit_Lesen(team);
    return t ? Os_Echtzeit_Millis() - t->zuletzt : 0;
}

uint32_t Netzspiel_Server_Unveraendert_Ms(int team)
{
    const Netz_Taetigkeit* t = Netz_Verein_Taetigkeit_Lesen(team);
    if (!t) return 0;
    return t->geaendert ? Os_Echtzeit_Millis() - t->geaendert : UINT32_MAX;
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
        const int team = Verbindung_Peer_Verein(peer);
        if (typ == SIGNAL_MIN && team >= 0 && Spielfeld_Netz_Signal_Pruefen(block, length, team)) {
            Spielfeld_Netz_Server_Sync(block, block, team);
            // A client that plays its shown match is doing something.
            if (Netz_Taetigkeit* t = Netz_Verein_Taetigkeit(peer, team)) t->zuletzt = Os_Echtzeit_Millis();
        }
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

void Netzspiel_Server_Client_Gegangen(int slot)
{
    const int t = Verbindung_Peer_Verein_Loesen(slot);
    if (t < 0) return;
    if (!Netzwerk_Ist_Server() || !Team_Ist_Initialisiert() || t >= Team_Globale.anzahl_vereinsteams) return;
    const char* manager = Team_String(TEAM_MANAGER_NAME, t, nullptr, READ);
    Msg_Debug("Netzspiel: %s (Verein %d) hat das Spiel verlassen", manager ? manager : "", t);
    Sitzung_Netz_Online_Setzen(t, false);
    Sitzung_Netz_Bereit_Setzen(t, false);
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

bool Netzspiel_Client_Beitritt_Urteil(bool genommen)
{
    // The readers only say whether they took their answers: a joining client builds its
    // game from them, so the first it did not take ends the join. The answer refused is
    // the one to the reader's last call. One the remote call could not read, or whose
    // content a module refused, ended the join already with its line: each refused
    // answer is logged once.
    if (!genommen && Verbindung_Beitritt_Laeuft()) {
        Msg_Debug("Internet_Client_Read: Antwort auf %d unbrauchbar, Beitritt beendet", Internet_Client_Letzte_Anfrage());
        Verbindung_Beitritt_Abbrechen(VERBINDUNG_BEITRITT_UNBRAUCHBAR);
    }
    return genommen;
}

bool Netzspiel_Client_Daten_Holen()
{
    if (!Netzwerk_Ist_Client()) return false;
    if (!Netzspiel_Client_Beitritt_Urteil(Kalender_Internet_Client_Init())) return false;
    if (!Netzspiel_Client_Beitritt_Urteil(Spiele_Internet_Client_Init())) return false;
    News_Internet_Client_Init();
    return Verbindung_Server != nullptr;
}

bool Netzspiel_Client_Beitritt_Abschliessen(int team)
{
    if (!Netzwerk_Ist_Client()) return true;
    if (Verbindung_Server) News_Internet_Client_Hole(team);
    if (!Verbindung_Server) return false;
    Verbindung_Beitritt_Setzen(false);
    return true;
}

bool Netzspiel_Client_Zufallstabelle_Holen()
{
    if (!Netzwerk_Ist_Client()) return false;
    SortMisch_Block block{};
    const int ok = Internet_Aufruf<Anfrage::ZUFALLSTABELLE>(&block);
    if (!Internet_Client_Letzter_Aufruf_Ok()) return false;
    if (ok == 1 && SortMisch_Block_Setzen(block)) return true;
    Msg_Debug("Zufallstabelle des Servers abgelehnt");
    return false;
}
