// The news: the news block of a save game, the requests a peer sends the server (its
// club's new news, a news it makes, a change of its flags or an answer), and the reply
// a client takes from its server. What was read is then walked, shown and judged.
#include "ziel.h"
#include "welt.h"

#include "club/bank.h"
#include "season/kalender.h"
#include "season/kalender_test.h"
#include "season/news.h"
#include "season/news_test.h"
#include "season/richter.h"
#include "net/netzwerk.h"
#include "transport/fernaufruf_test.h"

#include <cstdarg>

namespace {

void auf()
{
    Fuzz_Welt_Bauen();
    Bank_Init();
    for (int t = 1; t < FUZZ_TEAMS; ++t) Bank_Konto_Eroeffnen(t, 1000000 * t, 0);
    Kalender_Init(nullptr);
    News_Optionen_Vorgabe();
    News_Init();
}

void ab()
{
    Internet_Client_Read_Hook_Setzen(nullptr);
    News_Free();
    Kalender_Free();
    Bank_DeInit();
    Fuzz_Welt_Abbauen();
    News_Optionen_Vorgabe();
}

// What the game does with a store: walk it, read every news, let the judge run.
void benutzen()
{
    Netzwerk_Modus_Setzen(Netzmodus::Allein);
    for (int i = News_Erste(-1, -1); i >= 0; i = News_Naechste()) {
        News_Get_Text(i);
        News_Get_Flags(i, 1);
        News_Get_Daten(i);
    }
    for (int t = 0; t < FUZZ_TEAMS; ++t) News_Finde(t, -1, NEWS_ZEIGEN, NEWS_NICHT_ZEIGEN);
    Kalender_Set_Tag(45);
    Richter_Pruefe_Anfragen();
}

void frei(void* p)
{
    if (p) W32_Memory_H_Free(p);
}

void anfragen(Fuzz_Eingabe& e)
{
    Netzwerk_Modus_Setzen(Netzmodus::Server);
    for (int n = 0; n < 16 && !e.leer(); ++n) {
        Internet_Sitzung.aktuelles_team = e.wert();
        switch (e.wahl(3)) {
        case 0: {
            Fuzz_Bytes liste = e.bytes(e.byte());
            void* antwort = nullptr;
            int tag = 0, gegner = 0;
            News_Internet_Server_Send_Neue(&antwort, &tag, &gegner, liste.data(), static_cast<int>(liste.size()),
                                           e.wert());
            frei(antwort);
            break;
        }
        case 1: {
            const int sender = e.wert(), empf = e.wert(), empf2 = e.wert(), flags = e.zahl();
            Fuzz_Bytes daten = e.bytes(e.wahl(2) ? 40 : e.byte());
            Fuzz_Bytes text = e.bytes(e.byte() * 4);
            News_Internet_Server_Eintragen(sender, empf, empf2, flags, daten.data(), static_cast<int>(daten.size()),
                                           text.data(), static_cast<int>(text.size()));
            break;
        }
        default: {
            const int id = e.wert(), team = e.wert(), wert = e.zahl(), modus = e.wert();
            News_Internet_Server_Set(id, team, wert, modus);
            break;
        }
        }
    }
}

Fuzz_Bytes antwort_vom_server;

void client(Fuzz_Eingabe& e)
{
    antwort_vom_server = e.bytes(e.rest());
    Internet_Client_Read_Hook_Setzen([](int request, const char*, va_list werte) {
        if (request != Anfrage_Id(Anfrage::NEWS_NEU)) return 0;
        void** ausgabe = va_arg(werte, void**);
        // The remote call hands the answer over as a block of its own.
        *ausgabe = nullptr;
        if (!antwort_vom_server.empty() &&
            (*ausgabe = W32_Memory_H_Alloc(antwort_vom_server.size(), nullptr)) != nullptr)
            std::memcpy(*ausgabe, antwort_vom_server.data(), antwort_vom_server.size());
        return static_cast<int>(antwort_vom_server.size());
    });
    Netzwerk_Modus_Setzen(Netzmodus::Client);
    News_Internet_Client_Get_Neue(1);
    Internet_Client_Read_Hook_Setzen(nullptr);
}

int lauf(const uint8_t* daten, size_t groesse)
{
    if (groesse < 1) return 0;
    auf();
    int ok = 1;
    Fuzz_Eingabe e(daten + 1, groesse - 1);
    switch (daten[0] % 3) {
    case 0:
        ok = Fuzz_Strom_Lesen(daten + 1, groesse - 1, News_Laden, true);
        break;
    case 1:
        anfragen(e);
        break;
    default:
        client(e);
        break;
    }
    if (ok && News_Ist_Init()) benutzen();
    ab();
    return ok;
}

// A store of a running game: messages, questions of three kinds, a reply, a binary news.
void store_fuellen()
{
    auto block = [](int art, int team, int anderes, int frist, int w16, int antwort) {
        Richter_Anfrage a{art, team, anderes, frist, w16, 5, 12, 0, 0, antwort};
        return a;
    };
    News_Neu(-1, 1, -1, 4, nullptr, "Willkommen in der Liga");
    News_Neu(-1, -1, -1, 0x1004, nullptr, "Alle Vereine: %d", 3);
    const Richter_Anfrage kredit = block(RICHTER_KREDIT, 1, 2, 40, 100000, RICHTER_OFFEN);
    News_Neu(1, 2, -1, 0x1005, &kredit, "Kredit?");
    const Richter_Anfrage vertrag = block(RICHTER_VERTRAGSVERLAENGERUNG, 1, 1, 40, 2, RICHTER_OFFEN);
    News_Neu(1, 1, -1, 0x101, &vertrag, "Vertrag?");
    const Richter_Anfrage ja = block(RICHTER_KREDIT, 1, 2, 40, 100000, 1);
    News_Eintragen(0, -1, 2, 1, -1, 0x1006, &ja, "(ja)");
    int32_t nutzlast_block[10] = {8};
    News_Neu_Text(-1, 2, -1, 0x8002000, nutzlast_block, "\x01\x02\x03\x04\x05\x06\x07");
}

std::vector<Fuzz_Bytes> saat()
{
    std::vector<Fuzz_Bytes> s;
    auf();
    store_fuellen();
    Fuzz_Bytes block{0};
    const Fuzz_Bytes strom = Fuzz_Strom_Schreiben(News_Speichern, true);
    block.insert(block.end(), strom.begin(), strom.end());
    s.push_back(block);

    // Requests: a fetch with a list of two ids, a news of the club, an answer, a flag change.
    Fuzz_Bytes r{1};
    auto zahl = [&r](int32_t v) {
        for (int i = 0; i < 4; ++i) r.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    r.push_back(8 + 1); // team 1
    r.push_back(0);
    r.push_back(12);
    zahl(2);
    zahl(1);
    zahl(3);
    r.push_back(8 + 1);
    r.push_back(8 + 1);
    r.push_back(1);
    r.push_back(8 + 1);
    r.push_back(8 + 2);
    r.push_back(8 - 1);
    zahl(4);
    r.push_back(1);
    r.insert(r.end(), 40, 0xff);
    r.push_back(2);
    for (char c : std::string("Hallo\0\0\0", 8)) r.push_back(static_cast<uint8_t>(c));
    r.push_back(8 + 2);
    r.push_back(2);
    r.push_back(8 + 3);
    r.push_back(8 - 1);
    zahl(1);
    r.push_back(8 + 16);
    s.push_back(r);

    // A client's reply: the server's answer to team 1's fetch.
    Netzwerk_Modus_Setzen(Netzmodus::Server);
    Internet_Sitzung.aktuelles_team = 1;
    void* antwort = nullptr;
    int tag = 0, gegner = 0;
    const int32_t leer = 0;
    const int n = News_Internet_Server_Send_Neue(&antwort, &tag, &gegner, &leer, 4, 1);
    Fuzz_Bytes c{2};
    if (antwort) c.insert(c.end(), static_cast<uint8_t*>(antwort), static_cast<uint8_t*>(antwort) + n);
    frei(antwort);
    s.push_back(c);
    ab();
    return s;
}

} // namespace

FUZZ_ZIEL(news, lauf, saat)
