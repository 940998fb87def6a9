#include "net/internet.h"
#include "net/netzwerk.h"

#include <cstring>

#include "game/game.h"
#include "menu/texte.h"
#include "net/netzspiel.h"
#include "os/os_text.h"
#include "platform/msg.h"

namespace {

// The lost-connection text of the options screen's section.
constexpr int TEXT_VERBINDUNG_VERLOREN = 31;
// The start screen's texts of a join that failed: the server full, its game not set up
// yet, the join too slow, the connection lost.
constexpr int TEXT_SERVER_VOLL = 152;
constexpr int TEXT_SERVER_NICHT_BEREIT = 153;
constexpr int TEXT_BEITRITT_ZU_LANGE = 154;
constexpr int TEXT_BEITRITT_ABGEBROCHEN = 155;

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

} // namespace

int Netzwerk_Init()
{
    Verbindung_Rueckrufe r;
    r.signal_empfangen = [](void* block, int length) { Netzspiel_Client_Signal_Empfangen(block, length); };
    r.warten_anzeigen = [] { Kalender_Zeichne_Netzwerk_Anzeige(1); };
    r.beitritt_gescheitert = [](uint32_t grund) { Kalender_Neu_Beginnen(beitritt_text(grund)); };
    r.verbindung_verloren = verbindung_verloren;
    r.peer_gegangen = Netzspiel_Server_Client_Gegangen;
    Verbindung_Rueckrufe_Setzen(r);
    Internet_Client_Verein_Setzen(Internet_Client_Verein);
    Internet_Server_Ausfuehren_Setzen(Internet_Server_Peer_Ausfuehren);
    return Verbindung_Init();
}
