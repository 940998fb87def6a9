// The clubs' and players' remote calls as a server answers them: a peer chooses the
// request, the connection it comes on and every value it sends. The client's side
// takes the server's answers (player records, squad lists) the same way.
#include "net/netzmanager.h"
#include "ziel.h"
#include "welt.h"

#include "club/bank.h"
#include "club/rueckgabe.h"
#include "club/spielerdaten.h"
#include "club/spielervertrag.h"
#include "club/stadion.h"
#include "club/teamdaten.h"
#include "club/teamdaten_test.h"
#include "club/werbung.h"
#include "net/netzwerk.h"
#include "transport/fernaufruf_test.h"

#include <cstdarg>
#include <memory>

namespace {

// A block of exactly n bytes, filled from the input as far as it reaches.
std::vector<uint8_t> block(Fuzz_Eingabe& e, size_t n)
{
    std::vector<uint8_t> b = e.bytes(n);
    // The handlers given such a block get its address but no length, so a short input must still
    // yield all n bytes.
    b.resize(n, 0);
    return b;
}

void frei(void* p)
{
    // A handler that hands back no block leaves the caller's pointer null, and there is nothing to
    // free then.
    if (p) W32_Memory_H_Free(p);
}

// What the server sends a client: the block of the "=" output and the call's result.
std::vector<uint8_t> antwort_vom_server;
// The reply hook further down captures nothing, so it finds the answer and this result in
// variables that outlive the call. The two are drawn separately and need not agree: a result of
// 500 can come with a block of 10 bytes.
int ergebnis_vom_server = 0;

// Plays one request: two values for the session, a choice, then whatever that case reads. The
// input has no framing between requests, so saat() has to write its values in exactly the order
// they are read here.
void server_anfrage(Fuzz_Eingabe& e)
{
    // Set again for each request, because the default branch leaves the mode on client.
    Netzwerk_Modus_Setzen(Netzmodus::Server);
    Internet_Sitzung.aktuelles_team = e.wert();
    Internet_Sitzung.anfragender_peer = e.wert();
    void* antwort = nullptr;
    // Choices 0 to 18 have a case of their own; 19 to 22 share the default branch and play the
    // client.
    switch (e.wahl(23)) {
    case 0: {
        // Values are read into constants before the call, since C++ leaves the order in which
        // arguments are evaluated open and the same input must always mean the same request.
        const int modus = e.wert(), wettbewerb = e.wert(), team = e.wert(), spieler = e.wert();
        Spieler_Internet_Server_Send(&antwort, modus, wettbewerb, team, spieler);
        frei(antwort);
        break;
    }
    case 1: {
        std::vector<uint8_t> b = e.bytes(static_cast<size_t>(e.byte()) * 32);
        // The length passed is what was really read: up to 255 * 32 = 8160 bytes, and not a
        // multiple of 32 when the input ends early.
        Spieler_Internet_Server_Get_Data_Back(b.data(), static_cast<int>(b.size()));
        break;
    }
    case 2:
        Spieler_Internet_Server_Send_New_Client_Data(&antwort);
        frei(antwort);
        break;
    case 3: {
        const int t1 = e.wert(), t2 = e.wert(), s1 = e.wert(), s2 = e.wert(), preis = e.wert();
        int erfolg = 0;
        Spieler_Internet_Server_Tausch_Okay(t1, t2, s1, s2, preis, &erfolg);
        break;
    }
    case 4: {
        // One buffer serves all three calls, so it is sized for a fixed and an own record
        // together.
        std::vector<uint8_t> b(sizeof(Team_Fix) + sizeof(Team_Own));
        const int team = e.wert();
        Team_Internet_Server_Send_T(b.data(), team);
        Team_Internet_Server_Send_T_Fix(b.data(), team);
        int saison = 0;
        Team_Internet_Server_Send_T_Own(&saison, b.data(), team);
        break;
    }
    case 5: {
        const int kapazitaet = e.wert();
        std::vector<uint8_t> b(FUZZ_TEAMS * sizeof(Team_Fix));
        // The peer's capacity counts only while it is below the buffer's size; an equal or larger
        // one becomes 0, so the handler is never told of more room than there is. Negative numbers
        // go through unchanged.
        Team_Internet_Server_Send_T_Block(b.data(), kapazitaet < static_cast<int>(b.size()) ? kapazitaet : 0);
        Team_Internet_Server_Send_T_Fix_Block(b.data(), kapazitaet < static_cast<int>(b.size()) ? kapazitaet : 0);
        break;
    }
    case 6: {
        std::vector<uint8_t> b = e.bytes(sizeof(Team_Own) + 4);
        Team_Internet_Server_Get_Data_Back(b.data(), static_cast<int>(b.size()));
        break;
    }
    case 7: {
        auto tabelle = std::make_unique<Mitspieler_Zeile[]>(MITSPIELER_ZEILEN);
        int zeilen = 0;
        Team_Internet_Server_Send_Startteams(tabelle.get(), &zeilen);
        break;
    }
    case 8: {
        const int wettbewerb = e.wert(), team = e.wert();
        Team_Internet_Server_Send_Spielerblock(&antwort, wettbewerb, team);
        frei(antwort);
        break;
    }
    case 9: {
        // The name arrives as the bytes the peer sent; the framing ends it behind them.
        const int verbindung = e.wert(), team = e.wert(), portrait = e.wert();
        // The length byte is taken modulo 80, so a name has at most 79 bytes before its
        // terminator: 85 gives 5. It may also hold zeros of its own, which end it sooner as a C
        // string.
        std::vector<uint8_t> name = e.bytes(e.byte() % 80);
        name.push_back(0);
        Team_Internet_Server_Set_User_Active(verbindung, team, reinterpret_cast<const char*>(name.data()), portrait);
        break;
    }
    case 10: {
        std::vector<uint8_t> werbung(MANAGER_WERBUNG_BYTES), menue(8), optionen(3);
        int32_t kontingent = 0;
        Manager_Internet_Server_Send_Managerdaten(werbung.data(), menue.data(), optionen.data(), &kontingent);
        // The buffers the server has just filled are replaced by the peer's bytes at the same
        // sizes before they go back.
        werbung = block(e, MANAGER_WERBUNG_BYTES);
        menue = block(e, 8);
        optionen = block(e, 3);
        Manager_Internet_Server_Get_Data_Back(werbung.data(), menue.data(), optionen.data());
        break;
    }
    case 11: {
        // The lowest bit picks the direction, and the block is supplied either way.
        const int senden = e.byte() & 1;
        std::vector<uint8_t> b = block(e, MANAGER_ICON_BLOCK_BYTES);
        Manager_Internet_Server_Read_And_Write_Icon_Status(senden, b.data());
        break;
    }
    case 12: {
        int anzahl = 0, schwierigkeit = 0;
        Manager_Internet_Server_Send_Startinfo_1(&anzahl, &schwierigkeit);
        uint8_t kopf = 0;
        char name[36];
        Manager_Internet_Server_Send_Startinfo_2(e.wert(), &kopf, name);
        break;
    }
    case 13: {
        // The bank: a transfer and a contract with the peer's numbers, and the answers.
        const int zahler = e.wert(), empfaenger = e.wert(), betrag = e.wert(), kategorie = e.wert();
        const int zwang = e.wert(), waehrung = e.wert();
        Bank_Internet_Server_Ueberweisung(zahler, empfaenger, betrag, kategorie, zwang, waehrung);
        const int geber = e.wert(), nehmer = e.wert(), laufzeit = e.wert(), art = e.wert();
        // The sum is counted in thousands and the rate in quarters: the seed's 100 and 30 stand
        // for 100000 and 7.5.
        const float summe = static_cast<float>(e.wert()) * 1000.0f, zins = static_cast<float>(e.wert()) / 4.0f;
        Bank_Internet_Server_Vertrag(summe, zins, geber, nehmer, laufzeit, art);
        break;
    }
    case 14: {
        const int team = e.wert();
        float kurse[BANK_WAEHRUNGEN], anlage[BANK_ZINSSTUFEN], kredit[BANK_ZINSSTUFEN], zinsen[3], stand = 0;
        uint8_t rest[52];
        int laenge = 0;
        Bank_Internet_Server_Send_Daten_1(team, &antwort, &laenge, kurse, anlage, kredit, zinsen, &stand, rest);
        frei(antwort);
        // The second call gets the same pointer. Without the reset, a call that set no block would
        // leave the old address there, and it would be freed twice.
        antwort = nullptr;
        int32_t zusammenfassung[5];
        Bank_Internet_Server_Send_Daten_2(team, &antwort, &laenge, zusammenfassung);
        frei(antwort);
        auto ring = std::make_unique<Bank_Buchung[]>(BANK_BUCHUNGEN);
        int32_t index = 0, periode = 0;
        Bank_Internet_Server_Send_Buchungen(team, ring.get(), &index, &periode);
        break;
    }
    case 15: {
        const int team = e.wert();
        int laenge = 0;
        Stadion_Internet_Server_Send_Stadion(team, &antwort, &laenge);
        frei(antwort);
        const int modell = e.wert(), komfort = e.wert(), kapazitaet = e.wert(), preis = e.wert();
        Stadion_Internet_Server_Schreibe_Werte(team, modell, komfort, kapazitaet, preis);
        break;
    }
    case 16:
        Stadion_Internet_Server_Schreibe_Werte_Ohne(e.wert());
        break;
    case 17: {
        const int team = e.wert(), automatik = e.wert(), neu = e.wert(), annehmen = e.wert();
        Werbung_Internet_Server_Vertrag_Abschliessen(team, automatik, neu, annehmen);
        break;
    }
    case 18: {
        std::vector<uint8_t> tabelle(sizeof(Werbepartner_Satz) * WERBUNG_SPONSOREN);
        Werbung_Internet_Server_Send_Werbefirmen(tabelle.data());
        const int team = e.wert();
        std::vector<uint8_t> vertraege = block(e, sizeof(Werbung_Vertraege));
        Werbung_Internet_Server_Angebot_Annehmen(team, vertraege.data());
        break;
    }
    default: {
        // The client's side: answers of the server taken into the client's records.
        Netzwerk_Modus_Setzen(Netzmodus::Client);
        // The same bytes, up to 255 * 16 = 4080, are offered to both readers: first as player
        // records under the chosen mode, then as a squad list.
        std::vector<uint8_t> b = e.bytes(static_cast<size_t>(e.byte()) * 16);
        const int modus = e.wert();
        Spieler_Client_Block_Uebernehmen(b.data(), static_cast<int>(b.size()), modus);
        Team_Client_Spielerblock_Uebernehmen(b.data(), static_cast<int>(b.size()));
        std::vector<uint8_t> name = e.bytes(e.byte() % 80);
        name.push_back(0);
        const int verbindung = e.wert(), team = e.wert(), portrait = e.wert();
        // Answers every call with 1 and touches no output, so the registration runs through
        // without a connection.
        Internet_Client_Read_Hook_Setzen([](int, const char*, va_list) { return 1; });
        Team_Internet_Client_Set_User_Active(verbindung, team, reinterpret_cast<const char*>(name.data()), portrait);
        // An answer fetched by the remote calls, whose result the server names apart from
        // the block it sends.
        ergebnis_vom_server = e.wert();
        antwort_vom_server = e.bytes(e.byte());
        // The type string is ignored: the hook relies on the first variable argument being the
        // address of the block pointer, which holds for the two calls made below.
        Internet_Client_Read_Hook_Setzen([](int, const char*, va_list werte) {
            void** ausgabe = va_arg(werte, void**);
            *ausgabe = nullptr;
            // An empty answer or a failed allocation leaves the output null while the result is
            // still returned, so the client also meets a result without a block. Each call gets a
            // fresh copy.
            if (!antwort_vom_server.empty() &&
                (*ausgabe = W32_Memory_H_Alloc(antwort_vom_server.size(), nullptr)) != nullptr)
                std::memcpy(*ausgabe, antwort_vom_server.data(), antwort_vom_server.size());
            return ergebnis_vom_server;
        });
        Spieler_Internet_Client_Get_Data(modus, -1, -1, -1);
        Team_Internet_Client_Get_Spielerblock(-1, -1);
        // Removed at once, so that no later request is answered with these values.
        Internet_Client_Read_Hook_Setzen(nullptr);
        break;
    }
    }
}

// Builds a fresh world for each input, plays up to 32 requests on it and takes it down again.
// Returns 0 only when the world cannot be built; how the requests were answered does not count.
int lauf(const uint8_t* daten, size_t groesse)
{
    if (!Fuzz_Welt_Bauen()) return 0;
    Bank_Init();
    Stadion_Init();
    Werbung_Init();
    Fuzz_Konten_Und_Stadien();
    Internet_Sitzung.server_team = 1;
    Netzmanager_Anmelden();
    // Connections 2 and 3 are marked as in use, but only 3 is given a club here, so requests can
    // come from a peer with a club and from one without.
    Verbindung_Peer[2].in_use = 1;
    Verbindung_Peer[3].in_use = 1;
    Verbindung_Peer_Verein_Setzen(3, 3);
    Fuzz_Eingabe e(daten, groesse);
    for (int schritt = 0; schritt < 32 && !e.leer(); ++schritt) server_anfrage(e);
    // Taken down in the reverse order of the set-up, with the world last.
    Werbung_DeInit();
    Stadion_DeInit();
    Bank_DeInit();
    Fuzz_Welt_Abbauen();
    return 1;
}

// A peer's everyday requests: its club's records, the squad lists, request 19 with
// its manager's name, and a player record sent back.
std::vector<Fuzz_Bytes> saat()
{
    // As Fuzz_Eingabe::wert reads them: small numbers in one byte, others behind 0x80.
    auto wert = [](Fuzz_Bytes& b, int v) {
        // -8 to 119 become the bytes 0 to 127, so -1 is 7 and 2 is 10. 120 would give 0x80, the
        // mark of the long form, and therefore takes that form itself.
        if (v >= -8 && v < 120) {
            b.push_back(static_cast<uint8_t>(v + 8));
            return;
        }
        b.push_back(0x80);
        // Lowest byte first: 50000 is written as 80 50 C3 00 00.
        for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
    };
    Fuzz_Bytes b;
    for (int op = 0; op < 23; ++op) {
        // Session club, connection and choice come first, as server_anfrage reads them; the choice
        // is a plain byte without the offset of 8.
        wert(b, 2); // the asking club
        wert(b, 2); // the asking connection
        b.push_back(static_cast<uint8_t>(op));
        switch (op) {
        case 0: for (int v : {1, -1, 2, -1}) wert(b, v); break;
        case 3: for (int v : {2, 0, 12, 3, 100}) wert(b, v); break;
        case 4: case 12: case 14: case 16: wert(b, 2); break;
        // Six values for the transfer (club 2 pays club 1 50000), then six for the contract, with
        // giver -1 and taker 2 over 12.
        case 13: for (int v : {2, 1, 50000, 4, 0, 0, -1, 2, 12, 0, 100, 30}) wert(b, v); break;
        case 15: for (int v : {2, 2, 60, 12000, 15}) wert(b, v); break;
        case 17: for (int v : {2, 0, 1, 0}) wert(b, v); break;
        case 18: wert(b, 2); break;
        case 8: wert(b, -1); wert(b, 2); break;
        case 9:
            for (int v : {2, 2, 7}) wert(b, v);
            // The length of the name that follows, without a terminator, since the reading side
            // adds it.
            b.push_back(11);
            for (char c : std::string("Neuer Chef!")) b.push_back(static_cast<uint8_t>(c));
            break;
        default: break;
        }
    }
    return {b};
}

} // namespace

FUZZ_ZIEL(club_anfragen, lauf, saat)
