// A match record a network client receives from its server (request 1032), followed by
// the engine's frames. The record is one the engine made for a match of the small world
// at its kick-off; the input changes it: pieces of [offset (2 bytes), length (1 byte),
// bytes], each written into the record at the offset (taken modulo its size). A record
// the client takes is then played on for 300 frames as the match day plays it.
#include "ziel.h"
#include "welt.h"
#include "anpfiff.h"

#include "club/aufstellung.h"
#include "club/teamdaten.h"
#include "match/netzspiel.h"
#include "match/spielfeld.h"
#include "net/netzwerk.h"
#include "transport/fernaufruf_test.h"
#include "platform/sortmisch.h"
#include "season/spiele.h"

#include <cstdarg>

namespace {

constexpr int KADER = 18;
constexpr int HEIM = 1, GAST = 2;
constexpr int FRAMES = 300;

int handle = 0;

bool auf()
{
    handle = Fuzz_Anpfiff_Welt(HEIM, GAST, KADER);
    return handle >= 0;
}

void ab()
{
    Internet_Client_Read_Hook_Setzen(nullptr);
    Fuzz_Anpfiff_Welt_Abbauen();
}

// The record the server would send: the engine's own at the kick-off, made once.
const Fuzz_Bytes& vorlage()
{
    static Fuzz_Bytes satz;
    if (!satz.empty()) return satz;
    if (auf() && Spielfeld_Erzeugen(handle, 0, 0, 20000, HEIM, 1))
        if (const Spielfeld_Daten* d = Spielfeld_Suchen(handle)) {
            const auto* p = reinterpret_cast<const uint8_t*>(d);
            satz.assign(p, p + sizeof *d);
        }
    ab();
    return satz;
}

Fuzz_Bytes gesendet;

int lauf(const uint8_t* daten, size_t groesse)
{
    gesendet = vorlage();
    if (gesendet.size() != sizeof(Spielfeld_Daten)) return 0;
    Fuzz_Eingabe e(daten, groesse);
    while (!e.leer()) {
        const size_t ort = (static_cast<size_t>(e.byte()) | static_cast<size_t>(e.byte()) << 8) % gesendet.size();
        const Fuzz_Bytes stueck = e.bytes(e.byte());
        for (size_t k = 0; k < stueck.size() && ort + k < gesendet.size(); ++k) gesendet[ort + k] = stueck[k];
    }
    if (!auf()) {
        ab();
        return 0;
    }
    Netzwerk_Modus_Setzen(Netzmodus::Client);
    Internet_Sitzung.aktuelles_team = HEIM;
    Internet_Client_Read_Hook_Setzen([](int request, const char*, va_list werte) {
        if (request != 1032) return 0;
        std::memcpy(va_arg(werte, void*), gesendet.data(), gesendet.size());
        return 1;
    });
    const int ok = Spielfeld_Netz_Client_Spielfeld_Holen(Spiele_Get_Spiel(handle, 0), handle);
    Internet_Client_Read_Hook_Setzen(nullptr);
    // The match goes on as this computer's own.
    Netzwerk_Modus_Setzen(Netzmodus::Allein);
    uint32_t jetzt = 1000;
    if (ok) Fuzz_Frames(handle, FRAMES, jetzt);
    ab();
    return ok;
}

// The record as it is sent, and with a few of its objects moved on the pitch.
std::vector<Fuzz_Bytes> saat()
{
    std::vector<Fuzz_Bytes> s{Fuzz_Bytes{}};
    Fuzz_Bytes b;
    for (int o : {0, 20, OBJ_SCHIRI, OBJ_BALL}) {
        const size_t ort = offsetof(Spielfeld_Daten, objekt) + o * sizeof(Spielfeld_Objekt) + offsetof(Spielfeld_Objekt, x);
        const float xy[2] = {2000.0f + 100.0f * o, 1500.0f};
        b.push_back(static_cast<uint8_t>(ort));
        b.push_back(static_cast<uint8_t>(ort >> 8));
        b.push_back(sizeof xy);
        b.insert(b.end(), reinterpret_cast<const uint8_t*>(xy), reinterpret_cast<const uint8_t*>(xy) + sizeof xy);
    }
    s.push_back(b);
    return s;
}

} // namespace

FUZZ_ZIEL(spielfeld_netz, lauf, saat)
