// What a network client takes from its server for the competitions: the packed
// records of every competition (request 1004) and their running state (request 1005).
// The first byte chooses the request; the rest is the server's answer.
#include "ziel.h"
#include "spiel.h"
#include "wettbewerbe.h"

#include "net/netzwerk.h"
#include "transport/fernaufruf_test.h"

#include <cstdarg>

namespace {

const uint8_t* antwort = nullptr;
size_t antwort_laenge = 0;

int server(int anfrage, const char*, va_list werte)
{
    // The answer arrives as a block of its own, as long as the server made it.
    void** ziel = va_arg(werte, void**);
    *ziel = nullptr;
    if (antwort_laenge > 0) {
        *ziel = W32_Memory_H_Alloc(antwort_laenge, nullptr);
        if (*ziel) std::memcpy(*ziel, antwort, antwort_laenge);
    }
    if (anfrage == Anfrage_Id(Anfrage::WETTBEWERB_INIT)) {
        *va_arg(werte, int32_t*) = 251;
        *va_arg(werte, int32_t*) = 1;
    }
    return static_cast<int>(antwort_laenge);
}

// The records of the small file, kept from run to run with the match store a taken set
// of records makes schedules in and the random table those schedules are drawn from. The
// records the client already has are only read by the running state's request; the
// records' request replaces all of them.
Fuzz_Spielbild bild;

bool bauen()
{
    bild.wettbewerbe = true;
    bild.bloecke = {Fuzz_Block(Spiele_Speichern), Fuzz_Block(SortMisch_Speichern)};
    Fuzz_Wettbewerbe_Auf();
    SortMisch_Init();
    return Fuzz_Wettbewerbe_Lesen();
}

void abbau()
{
    Fuzz_Wettbewerbe_Ab();
    SortMisch_Init();
}

void rahmen()
{
    Netzwerk_Modus_Setzen(Netzmodus::Allein);
    W32_Win_Quit_Status = 0;
}

int lauf(const uint8_t* daten, size_t groesse)
{
    if (groesse == 0) return 0;
    if (!Fuzz_Spiel_Bereit(bild, bauen, abbau, rahmen)) return 0;
    // The running state belongs to the records the client already has.
    const bool zustand = daten[0] & 1;
    antwort = daten + 1;
    antwort_laenge = groesse - 1;
    Internet_Client_Read_Hook_Setzen(server);
    Netzwerk_Modus_Setzen(Netzmodus::Client);
    const int ok = zustand ? Wettbewerb_Internet_Client_Vor_Menue() : Wettbewerb_Internet_Client_Init();
    Netzwerk_Modus_Setzen(Netzmodus::Allein);
    Internet_Client_Read_Hook_Setzen(nullptr);
    if (ok) Fuzz_Wettbewerbe_Befragen();
    Fuzz_Spiel_Zurueck(bild, rahmen);
    return ok;
}

Fuzz_Bytes block(uint8_t wahl, void* b, int n)
{
    Fuzz_Bytes s;
    s.reserve(1 + (b ? static_cast<size_t>(n) : 0));
    s.push_back(wahl);
    if (b) s.insert(s.end(), static_cast<uint8_t*>(b), static_cast<uint8_t*>(b) + n);
    if (b) W32_Memory_H_Free(b);
    return s;
}

std::vector<Fuzz_Bytes> saat()
{
    Fuzz_Wettbewerbe_Auf();
    std::vector<Fuzz_Bytes> s;
    if (Fuzz_Wettbewerbe_Lesen()) {
        void* b = nullptr;
        int n = Wettbewerb_Internet_Server_Init(&b, nullptr, nullptr);
        s.push_back(block(0, b, n));
        Wettbewerb_Array[1].spieltag = 3;
        Wettbewerb_Array[1].runde_laeuft = 1;
        n = Wettbewerb_Internet_Server_Vor_Menue(&b);
        s.push_back(block(1, b, n));
    }
    Fuzz_Wettbewerbe_Ab();
    return s;
}

} // namespace

FUZZ_ZIEL(wettbewerb_netz, lauf, saat)
