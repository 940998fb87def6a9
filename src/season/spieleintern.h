// The match store's state, shared by its files (records and handles, events and
// counters, long-term records, the network client's side). Nobody else includes it.
#pragma once
#include "os/os_text.h"
#include "platform/liste.h"
#include "platform/msg.h"
#include "platform/util.h"
#include "platform/w32_memory.h"
#include "season/spiele.h"

#include <cstdint>
#include <cstring>

// A sorted array of fixed-size entries that begin with an int32 key: found by binary
// search, grown by a fifth when an insertion would fill it.
template <typename T> struct Spiele_Feld {
    T* daten = nullptr;
    int32_t anzahl = 0;
    int32_t kapazitaet = 0;
    int32_t start = 0;
    const char* name = "";          // for the messages
    const char* zu_klein = "";      // growth, to the debug log (with the old capacity)
    const char* kein_speicher = ""; // a failed growth ends the program
    const char* anlegen_fehler = "";// a failed set-up ends the program
    // True while the keys are known to ascend. Every writer below keeps the order and the
    // loader refuses a file out of order, so the repair pass, which runs before every
    // match, only has to scan after a write past them; whoever writes `daten` directly
    // clears it.
    bool geordnet = true;

    // Index of the key, -1 when absent.
    int suchen(int32_t schluessel) const
    {
        int lo = 0, hi = anzahl - 1;
        while (lo <= hi) {
            const int mitte = lo + (hi - lo) / 2;
            const int32_t k = daten[mitte].schluessel;
            if (k == schluessel) return mitte;
            if (k < schluessel) lo = mitte + 1;
            else hi = mitte - 1;
        }
        return -1;
    }
    // The first index whose key exceeds the key.
    int einfuegestelle(int32_t schluessel) const
    {
        int lo = 0, hi = anzahl;
        while (lo < hi) {
            const int mitte = lo + (hi - lo) / 2;
            if (daten[mitte].schluessel <= schluessel) lo = mitte + 1;
            else hi = mitte;
        }
        return lo;
    }
    bool anlegen()
    {
        daten = W32_Memory_H_New<T>(static_cast<size_t>(start), name);
        anzahl = 0;
        kapazitaet = daten ? start : 0;
        geordnet = true;
        return daten != nullptr;
    }
    void freigeben()
    {
        if (daten) W32_Memory_H_Free(daten);
        daten = nullptr;
        anzahl = kapazitaet = 0;
        geordnet = true;
    }
    // Room for one more; false when the array may not grow or the memory is not there.
    bool platz()
    {
        if (anzahl + 1 < kapazitaet) return true;
        Msg_Debug(zu_klein, kapazitaet);
        int64_t neu = static_cast<int64_t>(kapazitaet) * 120 / 100;
        if (neu <= anzahl + 1) neu = anzahl + 2;
        if (neu > SPIELE_MAX_EINTRAEGE) {
            Msg_Debug("%s: %s %d", name, "nicht mehr Einträge als"_cp, SPIELE_MAX_EINTRAEGE);
            return false;
        }
        T* n = W32_Memory_H_New<T>(static_cast<size_t>(neu), name);
        if (!n) {
            Msg_To_Manager(0, -1, "Kann %d Bytes nicht bekommen.(%d Elemente)", static_cast<int>(neu * sizeof(T)),
                           static_cast<int>(neu));
            Util_End_Program(kein_speicher);
            return false;
        }
        if (anzahl > 0) std::memcpy(n, daten, static_cast<size_t>(anzahl) * sizeof(T));
        W32_Memory_H_Free(daten);
        daten = n;
        kapazitaet = static_cast<int32_t>(neu);
        return true;
    }
    // The entry of the key, made zero-filled at its sorted place when absent; NULL when
    // there is no room.
    T* holen(int32_t schluessel)
    {
        const int i = suchen(schluessel);
        if (i >= 0) return &daten[i];
        if (!platz()) return nullptr;
        const int stelle = einfuegestelle(schluessel);
        std::memmove(&daten[stelle + 1], &daten[stelle], static_cast<size_t>(anzahl - stelle) * sizeof(T));
        std::memset(&daten[stelle], 0, sizeof(T));
        daten[stelle].schluessel = schluessel;
        ++anzahl;
        return &daten[stelle];
    }
    // Removes n entries from index i on.
    void entfernen(int i, int n = 1)
    {
        if (i < 0 || n <= 0 || i + n > anzahl) return;
        std::memmove(&daten[i], &daten[i + n], static_cast<size_t>(anzahl - i - n) * sizeof(T));
        anzahl -= n;
        std::memset(&daten[anzahl], 0, static_cast<size_t>(n) * sizeof(T));
    }
    // Removes every entry whose key lies in von..bis.
    void entfernen_bereich(int32_t von, int32_t bis)
    {
        const int a = einfuegestelle(von - 1);
        int b = a;
        while (b < anzahl && daten[b].schluessel <= bis) ++b;
        entfernen(a, b - a);
    }
};

struct Spiele_Zustand {
    bool init = false;
    Liste_Element plaene{};           // the schedules, newest first, keyed by schedule id
    int32_t naechste_id = 0;
    Spiele_Datensatz* lock[SPIELE_LOCKS] = {};
    Spiele_Datensatz kopie{};

    Spiel_Ereignis* ereignisse = nullptr;
    int32_t ereignis_kapazitaet = 0;
    int32_t ereignis_benutzt = 0;
    // The event iteration: the next slot and the events still to give, -1 none.
    int32_t cursor = -1;
    int32_t cursor_rest = 0;
    // The packing keeps its map of used event slots from one day to the next; it holds for
    // the slots below this. Whoever writes the event array outside the packing lowers it to
    // the first slot written (Spiele_Ereignisse_Geschrieben), and the map is rebuilt from there.
    int32_t karte_gueltig = 0;

    Spiele_Feld<Wettbewerb_Ereignis> zaehler;
    Spiele_Feld<Ewige_Tabelle> ewige;
    Spiele_Feld<Spiele_Serie> serien;
    Spiele_Feld<Spiele_Gegen> gegen;
    Spiele_Feld<Wettbewerb_Sieger> sieger;
};
extern Spiele_Zustand Spiele;

// A write to the event array from the slot on (0: anything may have changed).
inline void Spiele_Ereignisse_Geschrieben(int slot)
{
    if (slot < Spiele.karte_gueltig) Spiele.karte_gueltig = slot < 0 ? 0 : slot;
}

// The initialised test with its debug line.
bool Spiele_Bereit();
// The record of a handle, NULL (with the debug line) for a handle that holds none.
Spiele_Datensatz* Spiele_Datensatz_Von(int handle);
// The schedule's element, NULL when there is none.
Liste_Element* Spiele_Spielplan_Element(int spielplan);
inline Spiele_Spielplan* Spiele_Kopf(Liste_Element* e) { return static_cast<Spiele_Spielplan*>(e->data); }
inline Spiele_Datensatz* Spiele_Saetze(Liste_Element* e)
{
    return reinterpret_cast<Spiele_Datensatz*>(static_cast<uint8_t*>(e->data) + SPIELE_SCHEDULE_KOPF);
}
// The lowest free handle pointing at the record; 0 (with the debug line) when none is free.
int Spiele_Lock_Nehmen(Spiele_Datensatz* d);
// Releases every handle that points into the records [von, von + n).
void Spiele_Locks_Freigeben(const Spiele_Datensatz* von, int n);
// A network client only changes its own copy and says so.
bool Spiele_Ist_Client(const char* operation);
// The family of a competition (-1 for an unknown one).
int Spiele_Familie(int wettbewerb);
// Spiele_Get_Spieler_Zaehler with the competition's family worked out by the caller, for
// a loop over many players of one competition.
void Spiele_Get_Spieler_Zaehler_In_Familie(int wettbewerb, int familie, int spieler, const int* zaehler, int anzahl,
                                           int* werte);
// The counter entries of players of one family, NULL for a player without one, for a loop
// that reads them while it adds and removes none. False (nothing filled) where the
// entries are not read from the array itself: a test's hook, a network client, no store.
bool Spiele_Zaehler_Eintraege(int familie, const int* spieler, int n, const Wettbewerb_Ereignis** eintraege);
