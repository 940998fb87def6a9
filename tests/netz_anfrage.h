// A client's remote calls as a test sees them on the wire: the recording transport takes
// the request block the client built (through the real marshalling, so every byte the
// call names is read from the caller's memory), reads its arguments back by the type
// string, and answers with the server's layout of the same call, so that the client copies
// every byte it expects into the caller's memory.
#pragma once
#include "net/internet.h"
#include "net/netzwerk.h"
#include "transport/fernaufruf_test.h"

#include <cstring>
#include <string>
#include <vector>

struct Netz_Argument {
    char buchstabe = 0;
    int32_t zahl = 0;          // a value letter's slot
    float gleitkomma = 0.0f;   // the same slot read as float
    bool da = false;           // a pointer that was given
    std::vector<uint8_t> daten; // the bytes a pointer carried to the server
};

struct Netz_Anfrage {
    int id = -1;
    std::string typen;
    std::vector<Netz_Argument> argumente; // after the result letter

    float gleitkomma_hinter(size_t n) const
    {
        float f = 0.0f;
        if (n < argumente.size() && argumente[n].daten.size() >= 4) std::memcpy(&f, argumente[n].daten.data(), 4);
        return f;
    }
};

// Reads a request block (unpacked) back into its arguments; false when it does not parse.
inline bool Netz_Anfrage_Lesen(const std::vector<uint8_t>& b, Netz_Anfrage& a)
{
    auto get32 = [&](size_t at) {
        uint32_t v = 0;
        std::memcpy(&v, b.data() + at, 4);
        return v;
    };
    if (b.size() < sizeof(Internet_Block)) return false;
    a = Netz_Anfrage{};
    a.id = static_cast<int>(get32(4));
    const size_t l = get32(8);
    if (l < 2 || sizeof(Internet_Block) + l > b.size()) return false;
    a.typen.assign(reinterpret_cast<const char*>(b.data() + sizeof(Internet_Block)), l - 1);
    std::vector<Internet_Typ> t;
    if (!Internet_Typen_Zerlegen(a.typen.c_str(), t)) return false;
    size_t pos = sizeof(Internet_Block) + l;
    for (size_t k = 0; k < t.size(); ++k) {
        const Internet_Typ& x = t[k];
        if (!x.zeiger && x.buchstabe == 'v') continue;
        if (pos + 4 > b.size()) return false;
        Netz_Argument arg;
        arg.buchstabe = x.buchstabe;
        arg.zahl = static_cast<int32_t>(get32(pos));
        std::memcpy(&arg.gleitkomma, b.data() + pos, 4);
        pos += 4;
        if (x.zeiger) {
            arg.da = arg.zahl != 0;
            if (!(x.kleiner || x.gleich)) {
                const size_t n = static_cast<size_t>(x.laenge);
                if (pos + n > b.size()) return false;
                arg.daten.assign(b.begin() + static_cast<std::ptrdiff_t>(pos), b.begin() + static_cast<std::ptrdiff_t>(pos + n));
                pos += (n + 3) & ~size_t{3};
            }
        }
        if (k > 0) a.argumente.push_back(arg);
    }
    return pos == b.size();
}

// The reply a server gives a call that no handler takes (the layout of an id that no row
// names), with the caller's id and the result put in: every "<" room comes back zeroed,
// every other pointer with the bytes it carried, a variable output empty.
inline std::vector<uint8_t> Netz_Echo_Antwort(const std::vector<uint8_t>& anfrage, int32_t ergebnis)
{
    constexpr int32_t OHNE_ZEILE = 7;
    std::vector<uint8_t> b = anfrage, antwort;
    if (b.size() < sizeof(Internet_Block)) return antwort;
    int32_t id = 0;
    std::memcpy(&id, b.data() + 4, 4);
    std::memcpy(b.data() + 4, &OHNE_ZEILE, 4);
    if (Internet_Server_Block_Ausfuehren(1, b.data(), b.size(), antwort) != Internet_Status::ANTWORT) return {};
    std::memcpy(antwort.data() + 4, &id, 4);
    uint32_t l = 0;
    std::memcpy(&l, antwort.data() + 8, 4);
    const char ergebnis_art = static_cast<char>(antwort[sizeof(Internet_Antwort_Kopf)]);
    if (ergebnis_art == 'c' || ergebnis_art == 'w' || ergebnis_art == 'i' || ergebnis_art == 'f')
        std::memcpy(antwort.data() + sizeof(Internet_Antwort_Kopf) + l, &ergebnis, 4);
    return antwort;
}

// Stands in for the wire while it lives: records every call and answers it as above.
struct Netz_Aufzeichnung {
    std::vector<Netz_Anfrage> anfragen;
    int32_t ergebnis = 1;
    bool lesbar = true; // every request parsed
    std::vector<int> ohne_antwort; // ids whose calls get no answer (they fail)

    Netz_Aufzeichnung()
    {
        Internet_Client_Transport_Hook_Setzen([this](const std::vector<uint8_t>& anfrage, std::vector<uint8_t>& antwort) {
            Netz_Anfrage a;
            if (!Netz_Anfrage_Lesen(anfrage, a)) lesbar = false;
            anfragen.push_back(a);
            for (int id : ohne_antwort)
                if (a.id == id) return false;
            antwort = Netz_Echo_Antwort(anfrage, ergebnis);
            return !antwort.empty();
        });
    }
    ~Netz_Aufzeichnung() { Internet_Client_Transport_Hook_Setzen(nullptr); }
    Netz_Aufzeichnung(const Netz_Aufzeichnung&) = delete;
    Netz_Aufzeichnung& operator=(const Netz_Aufzeichnung&) = delete;
};
