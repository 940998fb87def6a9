// A peer's request as the server-side targets make it from their input: the row of the
// request table, its "%d" lengths, its values and the bytes of its input blocks, packed
// as a client packs it; and what every club but the requesting peer's own is, to see
// that a request (or a peer's leaving) left it alone.
#pragma once
#include "ziel.h"
#include "welt.h"

#include "club/bank.h"
#include "club/manager.h"
#include "club/spieler.h"
#include "club/stadion.h"
#include "club/team.h"
#include "transport/anfragen.h"
#include "transport/fernaufruf.h"

#include <algorithm>
#include <cstring>
#include <vector>

// One request built: its type string with the lengths put in, the values as the client
// hands them over and the packed block. The blocks the values point to stay here.
struct Fuzz_Anfrage {
    char form[64] = {};
    std::vector<Internet_Typ> typen;
    std::vector<Internet_Wert> werte;
    std::vector<uint8_t> block;

    // The request of row z for the club `team`, from the input: a byte per "%d" length
    // (times 16), then every value (Fuzz_Eingabe::wert) and the bytes of every input block
    // in the order of the type string. False when no request could be made of it.
    bool bauen(const Anfrage_Eintrag& z, Fuzz_Eingabe& e, int team)
    {
        int laengen[4] = {};
        for (int k = 0, n = 0; z.typen[k] && n < 4; ++k)
            if (z.typen[k] == '%') laengen[n++] = e.byte() * 16;
        anfrage_intern::Typen_Einsetzen(z.typen, laengen, 4, form);
        typen.clear();
        if (!Internet_Typen_Zerlegen(form, typen) || typen.size() > 16) return false;
        werte.assign(typen.size(), Internet_Wert{});
        var = nullptr;
        for (size_t k = 1; k < typen.size(); ++k) {
            Internet_Wert& x = werte[k - 1];
            if (!typen[k].zeiger) {
                x.zahl = e.wert();
                std::memcpy(&x.gleitkomma, &x.zahl, 4);
                continue;
            }
            if (typen[k].gleich) {
                x.zeiger = &var;
                continue;
            }
            if (typen[k].kleiner) {
                // What comes back only: the request carries none of it.
                x.zeiger = zurueck;
                continue;
            }
            std::vector<uint8_t>& b = puffer[k];
            b.assign(std::max<size_t>(static_cast<size_t>(typen[k].laenge), 4), 0);
            const Fuzz_Bytes d = e.bytes(b.size());
            std::copy(d.begin(), d.end(), b.begin());
            x.zeiger = b.data();
        }
        return Internet_Client_Block_Bauen(z.id, team, form, werte.data(), static_cast<int>(werte.size()), block);
    }

private:
    std::vector<uint8_t> puffer[16];
    void* var = nullptr;
    uint8_t zurueck[4] = {};
};

// The row of the request table that serves `a`.
inline const Anfrage_Eintrag* Fuzz_Zeile(Anfrage a)
{
    for (const Anfrage_Eintrag& z : Anfrage_Tabelle)
        if (z.anfrage == a) return &z;
    return nullptr;
}

// A value of a seed as Fuzz_Eingabe::wert reads it: small numbers in one byte, others
// behind 0x80.
inline void Fuzz_Wert(Fuzz_Bytes& b, int v)
{
    if (v >= -8 && v < 120) {
        b.push_back(static_cast<uint8_t>(v + 8));
        return;
    }
    b.push_back(0x80);
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
}

inline void Fuzz_Anhaengen(Fuzz_Bytes& b, const void* p, size_t n)
{
    const auto* x = static_cast<const uint8_t*>(p);
    b.insert(b.end(), x, x + n);
}

// Every club of the small world (its records, players, manager, account and stadium) and
// where each player is: what a peer's request must leave alone but for its own club.
struct Fuzz_Vereinsstand {
    Fuzz_Bytes verein[FUZZ_TEAMS];
    int team_von[FUZZ_SPIELER] = {};

    void machen()
    {
        for (int t = 1; t < FUZZ_TEAMS; ++t) {
            Fuzz_Bytes& b = verein[t];
            b.clear();
            Fuzz_Anhaengen(b, &Team_Struktur_Array[t], sizeof(Team_Struktur));
            Fuzz_Anhaengen(b, &Team_Fix_Array[t], sizeof(Team_Fix));
            Fuzz_Anhaengen(b, &Team_Own_Array[t], sizeof(Team_Own));
            Fuzz_Anhaengen(b, Team_Spielerlisten[t], static_cast<size_t>(Team_Fix_Array[t].listengroesse) * 4);
            const int32_t hat_manager = Team_Manager[t] != nullptr;
            Fuzz_Anhaengen(b, &hat_manager, sizeof hat_manager);
            if (Team_Manager[t]) Fuzz_Anhaengen(b, Team_Manager[t], MANAGER_STRUKTUR_GROESSE);
            Fuzz_Anhaengen(b, &Bank_Block.kontostand[t], sizeof Bank_Block.kontostand[t]);
            if (const Bank_Konto* k = Bank_Get_Konto(t)) Fuzz_Anhaengen(b, k, sizeof *k);
            for (int e = 0; e < 2; ++e)
                if (const Stadion_Daten* d = Stadion_Get_Stadion(t, e)) Fuzz_Anhaengen(b, d, sizeof *d);
            for (int p = 0; p < Spieler_Anzahl; ++p)
                if (Spieler_Get_Team(p) == t) {
                    Fuzz_Anhaengen(b, &p, sizeof p);
                    Fuzz_Anhaengen(b, &Spieler_Struktur_Array[p], sizeof(Spieler_Struktur));
                    Fuzz_Anhaengen(b, &Spieler_Fix_Array[p], sizeof(Spieler_Fix));
                }
        }
        for (int p = 0; p < FUZZ_SPIELER; ++p) team_von[p] = Spieler_Get_Team(p);
    }
};

// What is wrong between `a` and `b` when only the clubs `eigene` may have changed (-1
// among them: the players of no club too) and players move only between those and the
// market; nullptr when nothing is.
inline const char* Fuzz_Vereinsstand_Falsch(const Fuzz_Vereinsstand& a, const Fuzz_Vereinsstand& b,
                                            const std::vector<int>& eigene, int* welcher = nullptr)
{
    auto eigen = [&](int t) { return std::find(eigene.begin(), eigene.end(), t) != eigene.end(); };
    for (int t = 1; t < FUZZ_TEAMS; ++t) {
        if (eigen(t) || a.verein[t] == b.verein[t]) continue;
        if (welcher) *welcher = t;
        return "fremder Verein geaendert";
    }
    for (int p = 0; p < FUZZ_SPIELER; ++p) {
        const int x = a.team_von[p], y = b.team_von[p];
        if (x == y) continue;
        if ((eigen(x) || eigen(y)) && (x == 0 || y == 0)) continue;
        if (welcher) *welcher = y;
        return "Spieler zwischen fremden Vereinen bewegt";
    }
    return nullptr;
}
