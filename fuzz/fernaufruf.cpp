// Remote-call blocks: the first byte chooses the side. The server lays a peer's request
// out and runs it for the club bound to the connection (the second byte: club 1 or none);
// the client takes a server's reply to one of a few fixed calls.
#include "ziel.h"
#include "welt.h"

#include "net/internet.h"
#include "platform/w32_memory.h"

#include <algorithm>

namespace {

struct Aufruf {
    int id;
    const char* typen;
};
// Calls whose replies the client reads: a record, a variable output, data sent only.
const Aufruf AUFRUFE[] = {{10, "vV<52i"}, {0, "iV<=0iiii"}, {1, "vV>3520"}, {1004, "iC000I<4I<4"}};

int lauf(const uint8_t* daten, size_t groesse)
{
    if (groesse < 2 || !Fuzz_Welt_Bauen()) return 0;
    int ok = 0;
    if (daten[0] & 1) {
        std::vector<uint8_t> antwort;
        const int team = (daten[1] & 1) ? 1 : -1;
        Netzwerk_Modus_Setzen(Netzmodus::Server);
        ok = Internet_Server_Block_Ausfuehren(team, daten + 2, groesse - 2, antwort) == Internet_Status::ANTWORT;
    } else {
        const Aufruf& a = AUFRUFE[(daten[0] >> 1) % (sizeof AUFRUFE / sizeof AUFRUFE[0])];
        std::vector<uint8_t> speicher(4096, 0);
        void* var = nullptr;
        Internet_Wert w[8];
        w[0].zeiger = a.typen[2] == '=' || a.typen[3] == '=' ? static_cast<void*>(&var) : speicher.data();
        for (int k = 1; k < 8; ++k) w[k].zeiger = speicher.data() + 512 * k;
        std::vector<uint8_t> antwort(daten + 2, daten + groesse);
        int32_t ergebnis = 0;
        ok = Internet_Client_Antwort_Lesen(a.id, a.typen, w, 8, antwort, &ergebnis, nullptr) ? 1 : 0;
        if (var) W32_Memory_H_Free(var);
    }
    Fuzz_Welt_Abbauen();
    return ok;
}

// A request and the server's reply for each of the fixed calls.
std::vector<Fuzz_Bytes> saat()
{
    std::vector<Fuzz_Bytes> s;
    if (!Fuzz_Welt_Bauen()) return s;
    Netzwerk_Modus_Setzen(Netzmodus::Server);
    uint8_t platz[4096] = {};
    for (size_t n = 0; n < sizeof AUFRUFE / sizeof AUFRUFE[0]; ++n) {
        const Aufruf& a = AUFRUFE[n];
        void* var = nullptr;
        Internet_Wert w[8];
        w[0].zeiger = a.typen[2] == '=' || a.typen[3] == '=' ? static_cast<void*>(&var) : platz;
        for (int k = 1; k < 8; ++k) {
            w[k].zahl = k == 4 ? 1 : -1;
            w[k].zeiger = platz + 512 * k;
        }
        std::vector<uint8_t> block, antwort;
        if (!Internet_Client_Block_Bauen(a.id, std::max<int>(Team_Globale.aktives_team, 0), a.typen, w, 8, block)) continue;
        if (Internet_Server_Block_Ausfuehren(1, block.data(), block.size(), antwort) != Internet_Status::ANTWORT)
            continue;
        Fuzz_Bytes anfrage = {1, 1};
        anfrage.insert(anfrage.end(), block.begin(), block.end());
        s.push_back(anfrage);
        Fuzz_Bytes rueck = {static_cast<uint8_t>(n << 1), 0};
        rueck.insert(rueck.end(), antwort.begin(), antwort.end());
        s.push_back(rueck);
    }
    Fuzz_Welt_Abbauen();
    return s;
}

} // namespace

FUZZ_ZIEL(fernaufruf, lauf, saat)
