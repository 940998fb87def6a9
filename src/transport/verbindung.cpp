#include "transport/verbindung.h"
#include "transport/verbindung_test.h"

#include "os/os_clock.h"
#include "platform/app.h"
#include "platform/compress.h"
#include "platform/msg.h"
#include "platform/w32_memory.h"
#include "transport/socket.h"

#include <algorithm>
#include <iterator>
#include <cstdlib>
#include <cstring>
#include <new>

Verbindung_Daten* Verbindung_Tabelle[VERBINDUNG_ANZAHL] = {};
Verbindung_Peer_Struct Verbindung_Peer[VERBINDUNG_PEER_ANZAHL];
Verbindung_Daten* Verbindung_Server = nullptr;
Verbindung_Daten* Verbindung_Listen = nullptr;
char Verbindung_Lokaler_Name[256] = "";
int Verbindung_Lokaler_Port = VERBINDUNG_GAME_PORT;
uint8_t Verbindung_Lokale_Adresse[4] = {};

namespace {

bool gestartet = false;
void (*neuer_peer)(Verbindung_Daten*) = nullptr;
uint32_t warten_ms = VERBINDUNG_WARTEN_MS;
uint32_t stille_ms = VERBINDUNG_STILLE_MS;
uint32_t rahmen_ms = VERBINDUNG_RAHMEN_MS;
uint32_t anmeldung_ms = VERBINDUNG_ANMELDUNG_MS;
bool beitritte_offen = true;
// A client's join: a loss then sends the player back to the start screen.
bool beitritt = false;
uint32_t absage_grund = 0;
// The loss of the server is told once; a new connection may be lost again.
bool verloren_gemeldet = false;
Verbindung_Rueckrufe rueckrufe;

uint32_t le32(const void* p)
{
    const auto* b = static_cast<const unsigned char*>(p);
    return uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
}

void le32_schreiben(unsigned char* b, uint32_t v)
{
    for (int i = 0; i < 4; ++i) b[i] = static_cast<unsigned char>(v >> (8 * i));
}

void zu(Verbindung_Daten* v)
{
    v->transfer.zustand = VERBINDUNG_ZU;
    v->status = VERBINDUNG_STATUS_GESCHLOSSEN;
}

// Network waits count wall-clock time: the peer does not share a virtual clock.
uint32_t jetzt() { return Os_Echtzeit_Millis(); }

int freier_eintrag()
{
    for (int i = 0; i < VERBINDUNG_ANZAHL; ++i)
        if (!Verbindung_Tabelle[i]) return i;
    return -1;
}

bool in_tabelle(const Verbindung_Daten* v)
{
    return v && std::find(std::begin(Verbindung_Tabelle), std::end(Verbindung_Tabelle), v) != std::end(Verbindung_Tabelle);
}

Verbindung_Daten* neue_verbindung()
{
    void* block = W32_Memory_H_Alloc(sizeof(Verbindung_Daten), "Verbindung_Oeffnen");
    return block ? new (block) Verbindung_Daten{} : nullptr;
}

void verbindung_freigeben(Verbindung_Daten* v)
{
    v->~Verbindung_Daten();
    W32_Memory_H_Free(v);
}

void sendepuffer_freigeben(Verbindung_Transfer& t)
{
    if (t.sendepuffer) t.sendepuffer = static_cast<unsigned char*>(W32_Memory_H_Free(t.sendepuffer));
    t.rest = 0;
    t.gesendet = 0;
}

// Part of a frame has been read: a frame queued now would tear it apart.
bool liest_gerade(const Verbindung_Daten* v)
{
    const Verbindung_Transfer& t = v->transfer;
    return t.zustand == VERBINDUNG_LESEN_RAHMEN || (t.zustand == VERBINDUNG_LESEN_LAENGE && t.gelesen > 0);
}

// Takes the received payload; the connection is idle afterwards.
void* nutzlast_nehmen(Verbindung_Daten* v, int* length)
{
    Verbindung_Transfer& t = v->transfer;
    if (v->status != VERBINDUNG_STATUS_EMPFANGEN || t.zustand != VERBINDUNG_LESEN_FERTIG) return nullptr;
    void* p = t.empfangspuffer;
    if (length) *length = t.erwartet;
    t.empfangspuffer = nullptr;
    t.erwartet = 0;
    t.gelesen = 0;
    t.zustand = 0;
    v->status = VERBINDUNG_STATUS_FREI;
    return p;
}

bool ist_signal(const void* p, int length) { return p && length >= 4 && le32(p) == VERBINDUNG_SIGNAL_MARKE; }

// The server's last word to a peer it turns away: remembered with its reason.
bool absage_nehmen(const void* p, int length)
{
    if (!p || length != 8 || le32(p) != VERBINDUNG_ABSAGE_MARKE) return false;
    absage_grund = le32(static_cast<const unsigned char*>(p) + 4);
    Msg_Debug("Verbindung: der Server weist diesen Client ab, Grund %u", absage_grund);
    return true;
}

// The server turns a connection away: it is told why, and closed once that is out (at
// once when nothing can be queued now).
void absagen(Verbindung_Daten* v, uint32_t grund)
{
    unsigned char b[8];
    le32_schreiben(b, VERBINDUNG_ABSAGE_MARKE);
    le32_schreiben(b + 4, grund);
    if (Verbindung_Senden(v, b, sizeof b, VERBINDUNG_CODE_ZUM_CLIENT))
        v->schliessen_nach_senden = true;
    else
        Verbindung_Schliessen(v);
}

// The complete frame (packed flag, payload length, code, data) becomes the payload.
// The sender's lengths are checked against the frame, never trusted.
void rahmen_fertig(Verbindung_Daten* v)
{
    Verbindung_Transfer& t = v->transfer;
    const unsigned char* rahmen = t.empfangspuffer;
    const uint32_t gepackt = le32(rahmen);
    const uint32_t nutzlaenge = le32(rahmen + 4);
    const size_t daten = static_cast<size_t>(t.erwartet) - 12;
    bool ok = nutzlaenge > 0 && nutzlaenge <= VERBINDUNG_MAX_NUTZLAST && (gepackt || nutzlaenge <= daten);
    void* nutzlast = ok ? W32_Memory_H_Alloc_Fill(nutzlaenge, "Verbindung_Alle_Bearbeiten", 0) : nullptr;
    if (nutzlast) {
        if (gepackt)
            ok = Compress_Unpack(rahmen + 12, daten, nutzlast, nutzlaenge, COMPRESS_LZW);
        else
            std::memcpy(nutzlast, rahmen + 12, nutzlaenge);
    }
    t.empfangspuffer = static_cast<unsigned char*>(W32_Memory_H_Free(t.empfangspuffer));
    if (!nutzlast || !ok) {
        if (!ok) Msg_Debug("Verbindung: Rahmen mit Nutzlaenge %u abgewiesen", nutzlaenge);
        if (nutzlast) W32_Memory_H_Free(nutzlast);
        zu(v);
        return;
    }
    t.empfangspuffer = static_cast<unsigned char*>(nutzlast);
    t.erwartet = static_cast<int>(nutzlaenge);
    t.gelesen = 0;
    t.zustand = VERBINDUNG_LESEN_FERTIG;
    v->status = VERBINDUNG_STATUS_EMPFANGEN;
    v->letzte_aktivitaet = jetzt();
}

// One non-blocking step of one connection.
void schritt(Verbindung_Daten* v)
{
    Verbindung_Transfer& t = v->transfer;
    switch (t.zustand) {
    case VERBINDUNG_SENDEN_BEREIT:
    case VERBINDUNG_SENDEN_LAEUFT: {
        t.zustand = VERBINDUNG_SENDEN_LAEUFT;
        int n = 0;
        // A send the connection refuses for good is never tried again: the peer is gone.
        if (!v->socket || !Socket_Write(v->socket, t.sendepuffer + t.gesendet, t.rest, &n)) {
            zu(v);
            return;
        }
        t.gesendet += n;
        t.rest -= n;
        if (t.rest <= 0) {
            t.zustand = VERBINDUNG_SENDEN_FERTIG;
            v->status = VERBINDUNG_STATUS_GESENDET;
        }
        return;
    }
    case VERBINDUNG_LESEN_LAENGE: {
        int n = 0;
        auto* wort = reinterpret_cast<unsigned char*>(&t.laengenwort);
        // The end of the stream or a broken connection closes it; "nothing yet" waits.
        if (!v->socket || !Socket_Read(v->socket, wort + t.gelesen, t.erwartet - t.gelesen, &n)) {
            zu(v);
            return;
        }
        if (t.gelesen == 0 && n > 0) v->rahmen_beginn = jetzt();
        t.gelesen += n;
        if (t.gelesen < t.erwartet) return;
        t.laengenwort = le32(wort);
        if (t.laengenwort < sizeof(Verbindung_Kopf) || t.laengenwort > VERBINDUNG_MAX_RAHMEN) {
            Msg_Debug("Verbindung: Rahmenlaenge %u abgewiesen", t.laengenwort);
            zu(v);
            return;
        }
        t.zustand = VERBINDUNG_LESEN_RAHMEN;
        t.gelesen = 0;
        t.erwartet = static_cast<int>(t.laengenwort - 4);
        t.empfangspuffer =
            static_cast<unsigned char*>(W32_Memory_H_Alloc(static_cast<size_t>(t.erwartet), "Verbindung_Alle_Bearbeiten"));
        if (!t.empfangspuffer) {
            zu(v);
            return;
        }
        [[fallthrough]];
    }
    case VERBINDUNG_LESEN_RAHMEN: {
        int n = 0;
        if (!v->socket || !Socket_Read(v->socket, t.empfangspuffer + t.gelesen, t.erwartet - t.gelesen, &n)) {
            zu(v);
            return;
        }
        t.gelesen += n;
        if (t.gelesen == t.erwartet) rahmen_fertig(v);
        return;
    }
    default:
        return;
    }
}

// The slot's peer is gone: its close notification, its pending block, the slot itself.
void slot_leeren(int slot)
{
    Verbindung_Peer_Struct& p = Verbindung_Peer[slot];
    if (p.schliessen) p.schliessen(slot);
    if (p.block) W32_Memory_H_Free(p.block);
    p = Verbindung_Peer_Struct{};
}

bool zeit_um(uint32_t start) { return jetzt() - start >= warten_ms; }

// A client without its server cannot go on: the connection goes, the player is told
// once, and the game ends by its normal way out with the lost-connection exit code. The
// caller gets its failure back and goes on until the loop ends. While the client still
// joins, nothing of a game is lost: the start screen comes back and says why.
void verbindung_verloren(Verbindung_Daten* v)
{
    if (v) {
        Verbindung_Puffer_Freigeben(&v->transfer);
        if (v == Verbindung_Server) Verbindung_Server = nullptr;
        Verbindung_Schliessen(v);
    }
    if (beitritt) {
        beitritt = false;
        Msg_Debug("Verbindung: Beitritt gescheitert, Grund %u", absage_grund);
        if (rueckrufe.beitritt_gescheitert) rueckrufe.beitritt_gescheitert(absage_grund);
        return;
    }
    if (verloren_gemeldet) return;
    verloren_gemeldet = true;
    if (rueckrufe.verbindung_verloren) rueckrufe.verbindung_verloren();
    App_Beenden(VERBINDUNG_EXIT_VERLOREN);
}

void annehmen(Socket_Info* socket) { Verbindung_Annehmen(socket); }

// Why an accepted peer has lost its slot: silent past its limit, stuck inside a frame it
// began, or not taking the answer; NULL while it is within its limits.
const char* stumm_grund(const Verbindung_Daten& v)
{
    const Verbindung_Transfer& t = v.transfer;
    const uint32_t jetzt_ms = jetzt();
    if (t.zustand == VERBINDUNG_SENDEN_BEREIT || t.zustand == VERBINDUNG_SENDEN_LAEUFT)
        return jetzt_ms - v.rahmen_beginn >= stille_ms ? "nimmt seine Antwort nicht" : nullptr;
    const bool im_rahmen = t.zustand == VERBINDUNG_LESEN_RAHMEN || (t.zustand == VERBINDUNG_LESEN_LAENGE && t.gelesen > 0);
    if (im_rahmen && jetzt_ms - v.rahmen_beginn >= rahmen_ms) return "beendet seinen Rahmen nicht";
    if (!im_rahmen && jetzt_ms - v.letzte_aktivitaet >= stille_ms) return "schweigt";
    return nullptr;
}

bool stumm(const Verbindung_Daten& v) { return stumm_grund(v) != nullptr; }

// A slot that may give way, holding no request in hand: its peer has bound no club, or
// one the game says it has no claim to yet (taken without its secret, never played).
bool weichbar(const Verbindung_Peer_Struct& p)
{
    if (!p.in_use || !p.verbindung || p.block || p.verbindung->rolle != VERBINDUNG_PARTNER) return false;
    const int team = Verbindung_Slot_Verein(static_cast<int>(&p - Verbindung_Peer));
    return team < 0 || (rueckrufe.verein_ohne_anspruch && rueckrufe.verein_ohne_anspruch(team));
}

int weichbare_von(const uint8_t adresse[4])
{
    int n = 0;
    for (const Verbindung_Peer_Struct& p : Verbindung_Peer)
        n += weichbar(p) && std::memcmp(p.verbindung->adresse, adresse, 4) == 0;
    return n;
}

// A slot that may give way whose peer has already gone, its end not yet polled; -1 when
// none has. (A start screen checks that the server answers with a connection that goes
// again at once, right before it joins.)
int gegangener_slot()
{
    for (int i = 0; i < VERBINDUNG_PEER_ANZAHL; ++i) {
        const Verbindung_Peer_Struct& p = Verbindung_Peer[i];
        if (!weichbar(p)) continue;
        const Verbindung_Daten& v = *p.verbindung;
        if (v.transfer.zustand == VERBINDUNG_ZU || (v.socket && Socket_Gegangen(v.socket))) return i;
    }
    return -1;
}

// The slot that gives way to a newcomer from `neu` when all are taken: one of the address
// with the most slots that may give way, when that address holds at least two more of
// them than the newcomer's; of its slots an unbound one before a club, the oldest first.
// -1 when none does.
int weichender_slot(const uint8_t neu[4])
{
    const int eigene = weichbare_von(neu);
    int slot = -1, meiste = 0;
    for (int i = 0; i < VERBINDUNG_PEER_ANZAHL; ++i) {
        const Verbindung_Peer_Struct& p = Verbindung_Peer[i];
        if (!weichbar(p)) continue;
        const int n = weichbare_von(p.verbindung->adresse);
        bool vorher = n > meiste;
        if (n == meiste && slot >= 0) {
            const Verbindung_Peer_Struct& q = Verbindung_Peer[slot];
            const bool ungebunden = Verbindung_Slot_Verein(i) < 0, q_ungebunden = Verbindung_Slot_Verein(slot) < 0;
            vorher = ungebunden != q_ungebunden
                         ? ungebunden
                         : jetzt() - p.verbindung->angenommen > jetzt() - q.verbindung->angenommen;
        }
        if (vorher) {
            slot = i;
            meiste = n;
        }
    }
    return slot >= 0 && meiste >= eigene + 2 ? slot : -1;
}

} // namespace

int Verbindung_Init(const char*, int)
{
    if (gestartet) return 1;
    Socket_Set_Event_Funktion(SOCKET_EVENT_ACCEPT, annehmen);
    Socket_Set_Event_Funktion(SOCKET_EVENT_READ, nullptr);
    Socket_Set_Event_Funktion(SOCKET_EVENT_WRITE, nullptr);
    Socket_Set_Event_Funktion(SOCKET_EVENT_CLOSE, Verbindung_Socket_Geschlossen);
    neuer_peer = Verbindung_Server_Neuer_Client;
    int max = 0;
    if (Socket_Start(&max)) gestartet = Socket_Init(std::min(max, SOCKET_POOL_MAX)) != 0;
    return gestartet ? 1 : 0;
}

void Verbindung_DeInit()
{
    for (int i = 0; i < VERBINDUNG_PEER_ANZAHL; ++i)
        if (Verbindung_Peer[i].in_use || Verbindung_Peer[i].verbindung) slot_leeren(i);
    for (Verbindung_Daten*& v : Verbindung_Tabelle)
        if (v) Verbindung_Schliessen(v);
    gestartet = false;
    Socket_DeInit();
    Socket_End();
}

int Verbindung_Game_Port()
{
    // TESSAROL_PORT moves the game to another port, e.g. so that parallel test runs do
    // not meet on one; anything but a plain number of an unprivileged port is ignored.
    const char* text = std::getenv("TESSAROL_PORT");
    if (text && *text) {
        char* ende = nullptr;
        const long port = std::strtol(text, &ende, 10);
        if (ende && *ende == '\0' && port >= 1024 && port <= 65535) return static_cast<int>(port);
        Msg_Debug("TESSAROL_PORT %s ignoriert", text);
    }
    return VERBINDUNG_GAME_PORT;
}

int Verbindung_Get_Lokale_Adresse(char* name, int size, int* port, uint8_t address[4])
{
    if (!gestartet) return 0;
    if (!Socket_Host_Get_Local_Host(name, size, address)) return 0;
    if (port) *port = Verbindung_Game_Port();
    return 1;
}

Verbindung_Daten* Verbindung_Oeffnen(int rolle, int port, const uint8_t address[4])
{
    if (rolle != VERBINDUNG_SERVER && rolle != VERBINDUNG_CLIENT) {
        Msg_Debug("Verbindung_Oeffnen: Rolle %#x?", rolle);
        return nullptr;
    }
    int eintrag = freier_eintrag();
    if (eintrag < 0 || !address) return nullptr;
    Socket_Info* s = Socket_Init_Get_Socket_Info();
    if (!s) return nullptr;
    Verbindung_Daten* v = neue_verbindung();
    if (!v) {
        Socket_Init_Clear_Socket_Info(s);
        return nullptr;
    }
    bool ok = Socket_Create(s);
    if (rolle == VERBINDUNG_SERVER)
        ok = ok && Socket_Bind(s, port, address) && Socket_Option(s, SOCKET_OPT_DONTLINGER, 1) &&
             Socket_Option(s, SOCKET_OPT_KEEPALIVE, 1) && Socket_Listen(s) &&
             Socket_Async_Select_Event(s, OS_SOCKET_FD_ACCEPT);
    else
        ok = ok && Socket_Option(s, SOCKET_OPT_DONTLINGER, 1) && Socket_Option(s, SOCKET_OPT_KEEPALIVE, 1) &&
             Socket_Connect(s, port, address) &&
             Socket_Async_Select_Event(s, OS_SOCKET_FD_READ | OS_SOCKET_FD_WRITE | OS_SOCKET_FD_CLOSE);
    if (!ok) {
        if (s->sock != SOCKET_UNGUELTIG)
            Socket_Destroy(s);
        else
            Socket_Init_Clear_Socket_Info(s);
        verbindung_freigeben(v);
        return nullptr;
    }
    v->socket = s;
    if (rolle == VERBINDUNG_CLIENT) verloren_gemeldet = false;
    std::memcpy(v->adresse, address, 4);
    v->port = port;
    v->rolle = rolle;
    v->gerahmt = 1;
    Verbindung_Tabelle[eintrag] = v;
    return v;
}

Verbindung_Daten* Verbindung_Annehmen(Socket_Info* socket)
{
    if (!socket) return nullptr;
    int eintrag = freier_eintrag();
    Verbindung_Daten* v = eintrag >= 0 ? neue_verbindung() : nullptr;
    if (!v) {
        Msg_Debug("Verbindung_Annehmen: keine Verbindung mehr frei");
        Socket_Destroy(socket);
        return nullptr;
    }
    v->rolle = VERBINDUNG_PARTNER;
    v->gerahmt = 1;
    v->socket = socket;
    Socket_Async_Select_Event(socket, OS_SOCKET_FD_READ | OS_SOCKET_FD_WRITE | OS_SOCKET_FD_CLOSE);
    Socket_Get_Adresse(socket, v->adresse, &v->port);
    v->letzte_aktivitaet = v->angenommen = jetzt();
    Verbindung_Empfang_Starten(v);
    Verbindung_Tabelle[eintrag] = v;
    if (neuer_peer) neuer_peer(v);
    return in_tabelle(v) ? v : nullptr;
}

void Verbindung_Server_Neuer_Client(Verbindung_Daten* verbindung)
{
    if (!verbindung) return;
    if (!beitritte_offen) {
        Msg_Debug("Verbindung_Server_Neuer_Client: das Spiel steht noch nicht, Verbindung abgewiesen");
        absagen(verbindung, VERBINDUNG_ABSAGE_NICHT_BEREIT);
        return;
    }
    for (int i = 0; i < VERBINDUNG_PEER_ANZAHL; ++i) {
        Verbindung_Peer_Struct& p = Verbindung_Peer[i];
        if (p.in_use || p.verbindung) continue;
        p = Verbindung_Peer_Struct{};
        p.index = i;
        p.in_use = 1;
        p.new_peer = 1;
        p.verbindung = verbindung;
        // The club of a peer that goes stops waiting for it.
        p.schliessen = rueckrufe.peer_gegangen;
        return;
    }
    // Every slot is taken. One whose peer has gone already is free: the newcomer takes it,
    // and nobody else gives way for him. Else connections that bound no club yet, or
    // clubs they took without a secret and never played, may be one machine holding them
    // all (dropped after their time and back at once): then a newcomer would never get in.
    // So one of the address that holds the most such slots gives way, as long as that
    // address keeps at least as many as the newcomer's then holds. A player at an address
    // of his own, in the wizard or in his club, is never the one, nor a club that has
    // played, nor can one address push its own connections round.
    const int gegangen = gegangener_slot();
    const int weicht = gegangen >= 0 ? gegangen : weichender_slot(verbindung->adresse);
    if (weicht >= 0) {
        Verbindung_Daten* alt = Verbindung_Peer[weicht].verbindung;
        Msg_Debug("Verbindung_Server_Neuer_Client: Partner %d (Verein %d) %s", weicht, Verbindung_Slot_Verein(weicht),
                  gegangen >= 0 ? "ist schon gegangen" : "weicht einem neuen");
        slot_leeren(weicht);
        if (gegangen >= 0)
            Verbindung_Schliessen(alt);
        else
            absagen(alt, VERBINDUNG_ABSAGE_VOLL);
        Verbindung_Server_Neuer_Client(verbindung);
        return;
    }
    Msg_Debug("Verbindung_Server_Neuer_Client: alle Plaetze belegt, Verbindung abgewiesen");
    absagen(verbindung, VERBINDUNG_ABSAGE_VOLL);
}

void Verbindung_Socket_Geschlossen(Socket_Info* socket)
{
    if (!socket) return;
    Verbindung_Daten* v = nullptr;
    for (Verbindung_Daten* c : Verbindung_Tabelle)
        if (c && c->socket == socket) v = c;
    Socket_Destroy(socket);
    if (!v) return;
    v->socket = nullptr;
    zu(v);
}

Verbindung_Daten* Verbindung_Schliessen(Verbindung_Daten* verbindung)
{
    if (!verbindung) return nullptr;
    if (verbindung->socket) Socket_Destroy(verbindung->socket);
    verbindung->socket = nullptr;
    // A peer slot must not keep a connection that no longer exists.
    for (int i = 0; i < VERBINDUNG_PEER_ANZAHL; ++i)
        if (Verbindung_Peer[i].verbindung == verbindung) slot_leeren(i);
    for (Verbindung_Daten*& v : Verbindung_Tabelle)
        if (v == verbindung) v = nullptr;
    Verbindung_Puffer_Freigeben(&verbindung->transfer);
    verbindung_freigeben(verbindung);
    return nullptr;
}

int Verbindung_Senden(Verbindung_Daten* verbindung, const void* payload, int length, uint32_t code)
{
    if (!verbindung) return 0;
    Verbindung_Transfer& t = verbindung->transfer;
    if (verbindung->status == VERBINDUNG_STATUS_GESENDET) {
        Verbindung_Puffer_Freigeben(&t);
        verbindung->status = VERBINDUNG_STATUS_FREI;
    }
    if (!payload || length <= 0) return 0;
    if (static_cast<uint32_t>(length) > VERBINDUNG_MAX_NUTZLAST) {
        Msg_Debug("Verbindung_Senden: Block von %d Bytes zu gross", length);
        return 0;
    }
    if (verbindung->status != VERBINDUNG_STATUS_FREI || liest_gerade(verbindung)) return 0;
    Verbindung_Puffer_Freigeben(&t);
    const size_t gesamt = static_cast<size_t>(length) + sizeof(Verbindung_Kopf);
    t.sendepuffer = static_cast<unsigned char*>(W32_Memory_H_Alloc(gesamt, "Verbindung_Senden"));
    if (!t.sendepuffer) return 0;
    le32_schreiben(t.sendepuffer, static_cast<uint32_t>(gesamt));
    le32_schreiben(t.sendepuffer + 4, 0);
    le32_schreiben(t.sendepuffer + 8, static_cast<uint32_t>(length));
    le32_schreiben(t.sendepuffer + 12, code);
    std::memcpy(t.sendepuffer + sizeof(Verbindung_Kopf), payload, static_cast<size_t>(length));
    t.rest = static_cast<int>(gesamt);
    t.gesendet = 0;
    t.zustand = VERBINDUNG_SENDEN_BEREIT;
    verbindung->rahmen_beginn = verbindung->letzter_versand = jetzt();
    verbindung->status = VERBINDUNG_STATUS_SENDET;
    return 1;
}

int Verbindung_Empfang_Starten(Verbindung_Daten* verbindung)
{
    if (!verbindung || verbindung->status == VERBINDUNG_STATUS_GESCHLOSSEN) return 0;
    Verbindung_Puffer_Freigeben(&verbindung->transfer);
    verbindung->transfer.zustand = VERBINDUNG_LESEN_LAENGE;
    verbindung->transfer.erwartet = 4;
    return 1;
}

void Verbindung_Puffer_Freigeben(Verbindung_Transfer* transfer)
{
    if (!transfer) return;
    if (transfer->sendepuffer) W32_Memory_H_Free(transfer->sendepuffer);
    if (transfer->empfangspuffer) W32_Memory_H_Free(transfer->empfangspuffer);
    *transfer = Verbindung_Transfer{};
}

int Verbindung_Alle_Bearbeiten()
{
    for (Verbindung_Daten* v : Verbindung_Tabelle) {
        if (!v) continue;
        schritt(v);
        // A refusal is out (or cannot go out): the connection it ends goes.
        const int z = v->transfer.zustand;
        if (v->schliessen_nach_senden &&
            (z == VERBINDUNG_SENDEN_FERTIG || z == VERBINDUNG_ZU || jetzt() - v->rahmen_beginn >= rahmen_ms))
            Verbindung_Schliessen(v);
    }
    return VERBINDUNG_ANZAHL;
}

void* Verbindung_Client_Anfrage(Verbindung_Daten* verbindung, const void* block, int length, int* answer_length)
{
    if (answer_length) *answer_length = 0;
    if (!verbindung || !block || length <= 0 || static_cast<uint32_t>(length) > VERBINDUNG_MAX_NUTZLAST) {
        Msg_Debug("Verbindung_Client_Anfrage: NULL-Pointer!");
        return nullptr;
    }
    Verbindung_Daten* v = verbindung;
    const uint32_t start = jetzt();
    // Queue the request. A frame the server pushed first (the answer to a minute signal)
    // goes to the match; a frame still arriving is read to its end first.
    while (!Verbindung_Senden(v, block, length, VERBINDUNG_CODE_ZUM_SERVER)) {
        if (v->status == VERBINDUNG_STATUS_GESCHLOSSEN || zeit_um(start)) {
            verbindung_verloren(v);
            return nullptr;
        }
        if (v->status == VERBINDUNG_STATUS_EMPFANGEN) {
            int n = 0;
            void* p = nutzlast_nehmen(v, &n);
            const bool absage = absage_nehmen(p, n);
            if (!absage && rueckrufe.signal_empfangen) rueckrufe.signal_empfangen(p, n);
            W32_Memory_H_Free(p);
            if (absage) {
                verbindung_verloren(v);
                return nullptr;
            }
        }
        if (v->status == VERBINDUNG_STATUS_FREI && liest_gerade(v)) {
            W32_Win_Pump_Messages();
        } else if (v->status == VERBINDUNG_STATUS_FREI) {
            Msg_Log(0xF0000, "MIN-VON-SERVER fertig->send");
        } else {
            Msg_Log(0xF0000, "MIN-VON-SERVER ???");
            verbindung_verloren(v);
            return nullptr;
        }
    }
    while (v->status == VERBINDUNG_STATUS_SENDET && !zeit_um(start)) W32_Win_Pump_Messages();
    sendepuffer_freigeben(v->transfer);

    void* antwort = nullptr;
    int laenge = 0;
    if (v->status == VERBINDUNG_STATUS_GESENDET) {
        v->status = VERBINDUNG_STATUS_FREI;
        Verbindung_Empfang_Starten(v);
        while (!antwort) {
            if (v->status == VERBINDUNG_STATUS_EMPFANGEN) {
                int n = 0;
                void* p = nutzlast_nehmen(v, &n);
                if (absage_nehmen(p, n)) {
                    W32_Memory_H_Free(p);
                    break;
                }
                if (ist_signal(p, n)) {
                    if (rueckrufe.signal_empfangen) rueckrufe.signal_empfangen(p, n);
                    W32_Memory_H_Free(p);
                    Verbindung_Empfang_Starten(v);
                    continue;
                }
                antwort = p;
                laenge = n;
                break;
            }
            if (v->status == VERBINDUNG_STATUS_GESCHLOSSEN || zeit_um(start)) break;
            if (rueckrufe.warten_anzeigen) rueckrufe.warten_anzeigen();
            W32_Win_Pump_Messages();
        }
    }
    if (!antwort) {
        verbindung_verloren(v);
        return nullptr;
    }
    if (answer_length) *answer_length = laenge;
    return antwort;
}

void* Verbindung_Client_Empfangen(Verbindung_Daten* verbindung, int* length)
{
    if (length) *length = 0;
    if (W32_Win_Quit_Status != 0 || !verbindung) return nullptr;
    Verbindung_Daten* v = verbindung;
    if (v->status == VERBINDUNG_STATUS_GESENDET) {
        v->status = VERBINDUNG_STATUS_FREI;
        Verbindung_Empfang_Starten(v);
    }
    const int z = v->transfer.zustand;
    const bool liest = z == VERBINDUNG_LESEN_LAENGE || z == VERBINDUNG_LESEN_RAHMEN;
    if (v->status != VERBINDUNG_STATUS_FREI && !liest && z != VERBINDUNG_LESEN_FERTIG) return nullptr;
    if (v->status == VERBINDUNG_STATUS_FREI && !liest && !Verbindung_Empfang_Starten(v)) return nullptr;
    void* p = nullptr;
    if (v->status == VERBINDUNG_STATUS_EMPFANGEN) p = nutzlast_nehmen(v, length);
    if (p && absage_nehmen(p, length ? *length : 0)) {
        W32_Memory_H_Free(p);
        if (length) *length = 0;
        verbindung_verloren(v);
        return nullptr;
    }
    if (v->status != VERBINDUNG_STATUS_GESCHLOSSEN) {
        Verbindung_Alle_Bearbeiten();
        if (v->transfer.zustand == VERBINDUNG_LESEN_RAHMEN) W32_Win_Pump_Messages();
    }
    return p;
}

int Verbindung_Client_Signal_Senden(Verbindung_Daten* verbindung, const void* block, int length)
{
    if (!verbindung) return 0;
    Verbindung_Daten* v = verbindung;
    const int ok = Verbindung_Senden(v, block, length, VERBINDUNG_CODE_ZUM_SERVER);
    if (ok) {
        const uint32_t start = jetzt();
        while (v->status == VERBINDUNG_STATUS_SENDET && !zeit_um(start)) W32_Win_Pump_Messages();
        // The status stays "sent": the next poll arms the receive for the server's answer.
        sendepuffer_freigeben(v->transfer);
    } else {
        Msg_Log(0xF0000, "CLIENT_SIGNAL NICHT GESENDET!!!");
    }
    if (v->status == VERBINDUNG_STATUS_GESCHLOSSEN || v->status == VERBINDUNG_STATUS_SENDET) {
        verbindung_verloren(v);
        return 0;
    }
    return ok;
}

void Verbindung_Rueckrufe_Setzen(const Verbindung_Rueckrufe& r) { rueckrufe = r; }

int Verbindung_Slot_Verein(int slot)
{
    if (slot < 0 || slot >= VERBINDUNG_PEER_ANZAHL || !rueckrufe.slot_verein) return -1;
    return rueckrufe.slot_verein(slot);
}

void Verbindung_Warten_Setzen(uint32_t ms) { warten_ms = std::max<uint32_t>(ms, 1); }

void Verbindung_Anmeldung_Setzen(uint32_t ms) { anmeldung_ms = std::max<uint32_t>(ms, 1); }

void Verbindung_Beitritte_Erlauben(bool ja) { beitritte_offen = ja; }

void Verbindung_Beitritt_Setzen(bool laeuft)
{
    beitritt = laeuft;
    if (laeuft) absage_grund = 0;
}

bool Verbindung_Beitritt_Laeuft() { return beitritt; }

void Verbindung_Beitritt_Abbrechen(uint32_t grund)
{
    if (!beitritt) return;
    absage_grund = grund;
    verbindung_verloren(Verbindung_Server);
}

uint32_t Verbindung_Absage_Grund() { return absage_grund; }

void Verbindung_Stille_Setzen(uint32_t stille, uint32_t rahmen)
{
    stille_ms = std::max<uint32_t>(stille, 1);
    rahmen_ms = std::max<uint32_t>(rahmen, 1);
}

int Verbindung_Server_Bearbeiten(bool trennen)
{
    for (int i = 0; i < VERBINDUNG_PEER_ANZAHL; ++i) {
        Verbindung_Peer_Struct& p = Verbindung_Peer[i];
        if (!p.in_use) continue;
        Verbindung_Daten* v = p.verbindung;
        if (!v || v->rolle != VERBINDUNG_PARTNER) continue;
        switch (v->transfer.zustand) {
        case VERBINDUNG_SENDEN_FERTIG:
            // The answer is out: the peer may ask again.
            v->status = VERBINDUNG_STATUS_FREI;
            v->letzte_aktivitaet = jetzt();
            Verbindung_Empfang_Starten(v);
            break;
        case VERBINDUNG_SENDEN_BEREIT:
        case VERBINDUNG_SENDEN_LAEUFT:
        case VERBINDUNG_LESEN_LAENGE:
        case VERBINDUNG_LESEN_RAHMEN:
            // A peer that says nothing, or never ends the frame it began, keeps no slot:
            // six of them would keep every client out for good. Nor does one that only
            // asks and never binds a club: it is told why before it goes.
            if (trennen && !p.block && stumm(*v)) {
                Msg_Debug("Verbindung: Partner %d %s, Platz frei", i, stumm_grund(*v));
                slot_leeren(i);
                Verbindung_Schliessen(v);
            } else if (trennen && !p.block && Verbindung_Slot_Verein(i) < 0 && jetzt() - v->angenommen >= anmeldung_ms) {
                Msg_Debug("Verbindung: Partner %d bindet keinen Verein, Platz frei", i);
                slot_leeren(i);
                absagen(v, VERBINDUNG_ABSAGE_ZU_LANGE);
            }
            break;
        case VERBINDUNG_LESEN_FERTIG:
            // One request per peer at a time; a second one waits in its connection.
            if (!p.block) p.block = nutzlast_nehmen(v, &p.length);
            break;
        case VERBINDUNG_ZU:
            if (!trennen) break;
            slot_leeren(i);
            Verbindung_Schliessen(v);
            break;
        default:
            break;
        }
    }
    return VERBINDUNG_PEER_ANZAHL;
}

int Verbindung_Server_Antwort_Senden(int slot, const void* block, int length)
{
    if (slot < 0 || slot >= VERBINDUNG_PEER_ANZAHL || !Verbindung_Peer[slot].in_use) return 0;
    return Verbindung_Senden(Verbindung_Peer[slot].verbindung, block, length, VERBINDUNG_CODE_ZUM_CLIENT);
}

void Verbindung_Server_Client_Entfernen(int slot)
{
    if (slot < 0 || slot >= VERBINDUNG_PEER_ANZAHL) return;
    Verbindung_Daten* v = Verbindung_Peer[slot].verbindung;
    slot_leeren(slot);
    if (v) Verbindung_Schliessen(v);
}

uint32_t Verbindung_Warten() { return warten_ms; }
