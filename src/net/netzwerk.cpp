#include "net/internet.h"
#include "net/netzwerk.h"

#include <cstring>

#include "club/teamdaten.h"
#include "game/game.h"
#include "match/spieltag.h"
#include "menu/texte.h"
#include "net/netzmanager.h"
#include "net/netzspiel.h"
#include "os/os_text.h"
#include "platform/app.h"
#include "platform/msg.h"
#include "platform/w32_memory.h"
#include "season/netzrueckrufe.h"
#include "transport/socket.h"

namespace {

// The lost-connection text of the options screen's section.
constexpr int TEXT_VERBINDUNG_VERLOREN = 31;
// The start screen's texts of a join that failed: the server full, its game not set up
// yet, the join too slow, the connection lost, an answer this client could not use.
constexpr int TEXT_SERVER_VOLL = 152;
constexpr int TEXT_SERVER_NICHT_BEREIT = 153;
constexpr int TEXT_BEITRITT_ZU_LANGE = 154;
constexpr int TEXT_BEITRITT_ABGEBROCHEN = 155;
constexpr int TEXT_BEITRITT_UNBRAUCHBAR = 157;

const char* text_oder(int section, int n, const char* vorgabe)
{
    const char* text = Screen_Texte[section][n];
    return text && *text ? text : vorgabe;
}

// Why a join failed, in the start screen's words.
const char* beitritt_text(uint32_t absage_grund)
{
    switch (absage_grund) {
    case VERBINDUNG_ABSAGE_VOLL:
        return text_oder(TEXT_VOSK_ZUSATZ, TEXT_SERVER_VOLL, "Der Server ist voll: alle sechs Plätze für Mitspieler sind belegt."_cp);
    case VERBINDUNG_ABSAGE_NICHT_BEREIT:
        return text_oder(TEXT_VOSK_ZUSATZ, TEXT_SERVER_NICHT_BEREIT,
                         "Der Server richtet sein Spiel noch ein. Bitte gleich noch einmal beitreten."_cp);
    case VERBINDUNG_ABSAGE_ZU_LANGE:
        return text_oder(TEXT_VOSK_ZUSATZ, TEXT_BEITRITT_ZU_LANGE,
                         "Der Server hat die Verbindung getrennt: der Beitritt hat zu lange gedauert."_cp);
    case VERBINDUNG_BEITRITT_UNBRAUCHBAR:
        return text_oder(TEXT_VOSK_ZUSATZ, TEXT_BEITRITT_UNBRAUCHBAR,
                         "Der Server hat Daten geschickt, mit denen dieser Computer nicht beitreten kann."_cp);
    default:
        return text_oder(TEXT_VOSK_ZUSATZ, TEXT_BEITRITT_ABGEBROCHEN,
                         "Die Verbindung zum Server ist während des Beitritts abgebrochen."_cp);
    }
}

// A client without its server cannot go on: the player is told before the game ends.
void verbindung_verloren()
{
    const char* text = Screen_Texte[TEXT_OPTIONEN_SCREEN][TEXT_VERBINDUNG_VERLOREN];
    if (!text || !*text) text = "Die Verbindung zum Server ist abgebrochen.\nDas Programm wird beendet."_cp;
    W32_Win_Error_Box("%s", text);
}

// The signal blocks a server has answered, counted in its log.
unsigned antwort_zaehler = 0;

// With the game: the connection layer and the game's answers to it, then this
// computer's name, port and local address.
void starten()
{
    Netzwerk_Init();
    Verbindung_Get_Lokale_Adresse(Verbindung_Lokaler_Name, sizeof Verbindung_Lokaler_Name, &Verbindung_Lokaler_Port,
                                  Verbindung_Lokale_Adresse);
}

void sockets_abfragen() { Socket_Poll(); }

// At every pump: a client works its connections more often than a server, which also
// takes its new peers in between.
void pumpen()
{
    if (Netzwerk_Ist_Client()) {
        for (int i = 0; i < 12; ++i) Verbindung_Alle_Bearbeiten();
        if (Netzwerk_Ist_Server()) {
            Verbindung_Server_Bearbeiten();
            for (int i = 0; i < 12; ++i) Verbindung_Alle_Bearbeiten();
        }
    } else if (Netzwerk_Ist_Server()) {
        for (int i = 0; i < 2; ++i) Verbindung_Alle_Bearbeiten();
        Verbindung_Server_Bearbeiten();
        for (int i = 0; i < 2; ++i) Verbindung_Alle_Bearbeiten();
    }
}

// Before a pass of the game-state loop, on a server: each peer's waiting block, in slot
// order, is answered (a signal block sent back, a request run with the game's handlers)
// and freed.
void vor_der_schleife()
{
    if (!Netzwerk_Ist_Server()) return;
    for (int slot = 0; slot < VERBINDUNG_PEER_ANZAHL; ++slot) {
        Verbindung_Peer_Struct& peer = Verbindung_Peer[slot];
        if (peer.in_use != 1) continue;
        peer.new_peer = 0;
        if (!peer.block) continue;
        uint32_t first = 0;
        if (peer.length >= 4) std::memcpy(&first, peer.block, 4);
        if (peer.length >= 4 && first == SIGNAL_MARKER) {
            Msg_Log(0xF0000, Msg_Format("MIN_ANTW:%u", antwort_zaehler));
            ++antwort_zaehler;
            Netzspiel_Server_Signal_Beantworten(slot, peer.block, peer.length);
        } else {
            Msg_Log(0xF0000, "ANTW");
            Internet_Server_Antwort(slot, peer.block, peer.length);
        }
        peer.block = W32_Memory_H_Free(peer.block);
        peer.length = 0;
    }
}

// After it, on a client: a sign of life when it has been quiet, and a signal block from
// its server goes to its shown match.
void nach_der_schleife()
{
    if (!Netzwerk_Ist_Client()) return;
    Internet_Client_Lebenszeichen();
    int length = 0;
    void* block = Verbindung_Client_Empfangen(Verbindung_Server, &length);
    if (block) {
        Msg_Log(0xF0000, "MIN-VON-SERVER");
        W32_Memory_H_Free(Netzspiel_Client_Signal_Empfangen(block, length));
    }
}

// At the program's end: a client tells its server it goes, and the connections close.
void beenden()
{
    if (Netzwerk_Ist_Client() && Verbindung_Server) {
        Internet_Aufruf<Anfrage::SPIELTAG_BEREIT>(-1);
        Verbindung_Server = Verbindung_Schliessen(Verbindung_Server);
    }
    if (Verbindung_Listen) Verbindung_Listen = Verbindung_Schliessen(Verbindung_Listen);
}

} // namespace

void Netzwerk_Anmelden()
{
    App_Netz_Setzen({
        .starten = starten,
        .sockets_abfragen = sockets_abfragen,
        .pumpen = pumpen,
        .vor_der_schleife = vor_der_schleife,
        .nach_der_schleife = nach_der_schleife,
        .beenden = beenden,
    });
}

int Netzwerk_Init()
{
    Netzwerk_Anmelden();
    Verbindung_Rueckrufe r;
    r.signal_empfangen = [](void* block, int length) { Netzspiel_Client_Signal_Empfangen(block, length); };
    r.warten_anzeigen = [] { Kalender_Zeichne_Netzwerk_Anzeige(1); };
    r.beitritt_gescheitert = [](uint32_t grund) { Ablauf_Neu_Beginnen(beitritt_text(grund)); };
    r.verbindung_verloren = verbindung_verloren;
    r.peer_gegangen = Netzspiel_Server_Client_Gegangen;
    r.slot_verein = Verbindung_Peer_Verein;
    r.verein_ohne_anspruch = Team_Internet_Server_Verein_Ohne_Anspruch;
    Verbindung_Rueckrufe_Setzen(r);
    Netzmanager_Anmelden();
    Internet_Client_Verein_Setzen(Internet_Client_Verein);
    Internet_Server_Ausfuehren_Setzen(Internet_Server_Peer_Ausfuehren);
    Saison_Netz_Rueckrufe s;
    s.gegner = [](int team) { return Spieltag_Get_Gegner(team, nullptr, nullptr, nullptr, nullptr); };
    s.spieltag_auffrischen = Spieltag_Client_Aktualisieren;
    s.kein_spiel_loeschen = Spieltag_Client_Kein_Spiel_Loeschen;
    Saison_Netz_Rueckrufe_Setzen(s);
    return Verbindung_Init();
}
