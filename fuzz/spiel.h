// A running game of the small world for the save-game targets: every module a save
// holds set up, the clubs with accounts and stadiums, the competitions read, the
// calendar in its daily run. Made before a run and taken down after it, so that a
// refused file has a game to go back to and every run starts alike.
#pragma once
#include "welt.h"
#include "wettbewerbe.h"

#include "club/bank.h"
#include "club/stadion.h"
#include "club/werbung.h"
#include "game/spielstand_test.h"
#include "match/match.h"
#include "match/spielfeld.h"
#include "match/spieltag.h"
#include "net/net.h"
#include "transport/verbindung.h"
#include "menu/menue_icon.h"
#include "platform/io.h"
#include "platform/io_test.h"
#include "platform/sortmisch.h"
#include "platform/w32_registry.h"
#include "season/kalender.h"
#include "season/news.h"
#include "season/rangliste.h"
#include "season/spiele.h"
#include "season/spieleintern.h"
#include "season/statistik.h"

#include <cstdlib>
#include <filesystem>
#include <vector>

constexpr int FUZZ_SLOT = 2;

inline std::string Fuzz_Slot_Pfad()
{
    std::filesystem::create_directories(W32_Dir_Tabelle[W32_DIR_SPIELSTAND]);
    char pfad[W32_DIR_LAENGE + 32];
    Spielstand_Pfad(pfad, sizeof pfad, FUZZ_SLOT);
    return pfad;
}

inline void Fuzz_Spiel_Auf(bool mit_managern, int kader = FUZZ_KADER,
                           const std::string& wettbewerbe = Fuzz_Wettbewerbsdatei())
{
    Fuzz_Welt_Bauen(mit_managern, kader);
    SortMisch_Init();
    Bank_Init();
    Stadion_Init();
    Werbung_Init();
    Fuzz_Wettbewerbe_Auf();
    Fuzz_Wettbewerbe_Lesen(wettbewerbe);
    for (int t = 1; t < FUZZ_TEAMS; ++t) {
        Bank_Konto_Eroeffnen(t, 1000000 * t, 0);
        Stadion_Daten v{};
        std::snprintf(v.name, sizeof v.name, "Arena %d", t);
        v.sitze = 9000 * t;
        v.kapazitaet = v.sitze;
        Stadion_Neu(t, &v);
    }
    Kalender_Init(nullptr);
    // A game is saved while it runs, never in the new game's first frame.
    Kalender_Set_Runmodus(18);
    News_Optionen_Vorgabe();
    News_Init();
    Statistik_Init();
    Spiele_Init();
    Spielfeld_Init();
    Spieltag_Init();
    Rangliste_Init();
    Menue_Init();
}

inline void Fuzz_Spiel_Ab()
{
    Menue_Alles_Loeschen();
    Rangliste_Free();
    Spieltag_Beenden();
    Spielfeld_Beenden();
    Spiele_Free();
    Statistik_Free();
    News_Free();
    Kalender_Free();
    Werbung_DeInit();
    Stadion_DeInit();
    Bank_DeInit();
    Fuzz_Wettbewerbe_Ab();
    Fuzz_Welt_Abbauen();
    News_Optionen_Vorgabe();
    SortMisch_Init();
}

// The match store as it lies in memory: its schedules, handles, event array and counter
// arrays, taken raw and put back by comparing and copying, with no new memory while the
// sizes stay. Reading the store's block back unpacks and clears its whole event array
// (60000 slots) into a fresh block, and writing it to compare packs it: most of a run's
// time in the targets that keep a game, since most runs change the store.
struct Fuzz_Spiele_Bild {
    struct Plan {
        int32_t key = 0, spare = 0;
        Fuzz_Bytes daten;
    };
    template <typename T> struct Feld {
        Fuzz_Bytes daten; // all of its capacity
        int32_t anzahl = 0;
        bool geordnet = true;

        void machen(const Spiele_Feld<T>& f)
        {
            const auto* p = reinterpret_cast<const uint8_t*>(f.daten);
            daten.assign(p, p + static_cast<size_t>(f.kapazitaet) * sizeof(T));
            anzahl = f.anzahl;
            geordnet = f.geordnet;
        }
        bool zurueck(Spiele_Feld<T>& f) const
        {
            const size_t kapazitaet = daten.size() / sizeof(T);
            if (static_cast<size_t>(f.kapazitaet) != kapazitaet) {
                T* neu = W32_Memory_H_New<T>(kapazitaet, f.name);
                if (!neu) return false;
                if (f.daten) W32_Memory_H_Free(f.daten);
                f.daten = neu;
                f.kapazitaet = static_cast<int32_t>(kapazitaet);
            }
            if (std::memcmp(f.daten, daten.data(), daten.size()) != 0) std::memcpy(f.daten, daten.data(), daten.size());
            f.anzahl = anzahl;
            f.geordnet = geordnet;
            return true;
        }
    };

    bool gueltig = false;
    std::vector<Plan> plaene; // in list order
    int32_t naechste_id = 0;
    int32_t lock_plan[SPIELE_LOCKS] = {}, lock_satz[SPIELE_LOCKS] = {}; // -1: a free handle
    Spiele_Datensatz kopie{};
    Fuzz_Bytes ereignisse; // all of the array's capacity
    int32_t benutzt = 0, cursor = -1, cursor_rest = 0;
    Feld<Wettbewerb_Ereignis> zaehler;
    Feld<Ewige_Tabelle> ewige;
    Feld<Spiele_Serie> serien;
    Feld<Spiele_Gegen> gegen;
    Feld<Wettbewerb_Sieger> sieger;

    static bool plan_gleich(const Liste_Element* e, const Plan& p)
    {
        return e->key == p.key && e->spare == p.spare &&
               static_cast<size_t>(e->total_size) == LISTE_KNOTEN_GROESSE + p.daten.size() &&
               std::memcmp(e->data, p.daten.data(), p.daten.size()) == 0;
    }

    bool machen()
    {
        gueltig = Spiele.init;
        if (!gueltig) return false;
        plaene.clear();
        for (Liste_Element* e = Spiele.plaene.next; e; e = e->next) {
            const auto* d = static_cast<const uint8_t*>(e->data);
            plaene.push_back({e->key, e->spare, Fuzz_Bytes(d, d + (e->total_size - LISTE_KNOTEN_GROESSE))});
        }
        naechste_id = Spiele.naechste_id;
        for (int i = 0; i < SPIELE_LOCKS; ++i) {
            lock_plan[i] = -1;
            lock_satz[i] = 0;
            int o = 0;
            for (Liste_Element* e = Spiele.plaene.next; e && Spiele.lock[i] && lock_plan[i] < 0; e = e->next, ++o) {
                const Spiele_Datensatz* s = Spiele_Saetze(e);
                if (Spiele.lock[i] >= s && Spiele.lock[i] < s + Spiele_Kopf(e)->anzahl) {
                    lock_plan[i] = o;
                    lock_satz[i] = static_cast<int32_t>(Spiele.lock[i] - s);
                }
            }
        }
        kopie = Spiele.kopie;
        const auto* p = reinterpret_cast<const uint8_t*>(Spiele.ereignisse);
        ereignisse.assign(p, p + static_cast<size_t>(Spiele.ereignis_kapazitaet) * sizeof(Spiel_Ereignis));
        benutzt = Spiele.ereignis_benutzt;
        cursor = Spiele.cursor;
        cursor_rest = Spiele.cursor_rest;
        zaehler.machen(Spiele.zaehler);
        ewige.machen(Spiele.ewige);
        serien.machen(Spiele.serien);
        gegen.machen(Spiele.gegen);
        sieger.machen(Spiele.sieger);
        return true;
    }

    // Puts the store back; false when it could not be had.
    bool zurueck() const
    {
        if (!gueltig) return false;
        if (!Spiele.init) Spiele_Init();
        if (!Spiele.init) return false;
        // The schedules: records changed in place are copied back, a list that gained or
        // lost a schedule is made anew.
        bool gleich_gebaut = true;
        {
            size_t k = 0;
            Liste_Element* e = Spiele.plaene.next;
            for (; e && k < plaene.size(); e = e->next, ++k)
                if (e->key != plaene[k].key ||
                    static_cast<size_t>(e->total_size) != LISTE_KNOTEN_GROESSE + plaene[k].daten.size())
                    gleich_gebaut = false;
            gleich_gebaut = gleich_gebaut && !e && k == plaene.size();
        }
        if (gleich_gebaut) {
            size_t k = 0;
            for (Liste_Element* e = Spiele.plaene.next; e; e = e->next, ++k)
                if (!plan_gleich(e, plaene[k])) {
                    std::memcpy(e->data, plaene[k].daten.data(), plaene[k].daten.size());
                    e->spare = plaene[k].spare;
                }
        } else {
            while (Spiele.plaene.next) Liste_Delete_Element(&Spiele.plaene, Spiele.plaene.next);
            for (size_t k = plaene.size(); k-- > 0;) {
                Liste_Element* e = Liste_Insert(&Spiele.plaene, nullptr, plaene[k].daten.data(),
                                                static_cast<int>(plaene[k].daten.size()), plaene[k].key);
                if (!e) return false;
                e->spare = plaene[k].spare;
            }
        }
        std::vector<Liste_Element*> liste;
        for (Liste_Element* e = Spiele.plaene.next; e; e = e->next) liste.push_back(e);
        for (int i = 0; i < SPIELE_LOCKS; ++i)
            Spiele.lock[i] = lock_plan[i] < 0 ? nullptr
                                               : &Spiele_Saetze(liste[static_cast<size_t>(lock_plan[i])])[lock_satz[i]];
        Spiele.naechste_id = naechste_id;
        Spiele.kopie = kopie;

        const size_t kapazitaet = ereignisse.size() / sizeof(Spiel_Ereignis);
        if (static_cast<size_t>(Spiele.ereignis_kapazitaet) != kapazitaet) {
            auto* neu = W32_Memory_H_New<Spiel_Ereignis>(kapazitaet, "Spiele_Init");
            if (!neu) return false;
            W32_Memory_H_Free(Spiele.ereignisse);
            Spiele.ereignisse = neu;
            Spiele.ereignis_kapazitaet = static_cast<int32_t>(kapazitaet);
        }
        // A run may have written any slot, so the whole array is compared: far cheaper than
        // a run all the same.
        if (std::memcmp(Spiele.ereignisse, ereignisse.data(), ereignisse.size()) != 0)
            std::memcpy(Spiele.ereignisse, ereignisse.data(), ereignisse.size());
        Spiele.ereignis_benutzt = benutzt;
        Spiele.cursor = cursor;
        Spiele.cursor_rest = cursor_rest;
        const bool ok = zaehler.zurueck(Spiele.zaehler) && ewige.zurueck(Spiele.ewige) &&
                        serien.zurueck(Spiele.serien) && gegen.zurueck(Spiele.gegen) &&
                        sieger.zurueck(Spiele.sieger);
        Spiele_Tabellen_Cache_Leeren();
        return ok;
    }
};

// The module blocks of the running game (all of them, or those named, in the save game's
// order), each held in memory as its writer wrote it: what a kept game is put back from,
// and a run's outcome to compare with another's. Putting back writes every block of the
// game as it is now and reads in only those that differ from the picture, since reading
// a block costs far more than writing it, and most runs change few blocks or none. The
// match store, whose block is the largest to write and to read, is put back from its raw
// picture instead.
struct Fuzz_Spielbild {
    std::vector<int> bloecke; // indices into Spielstand_Bloecke(); empty: all
    std::vector<Fuzz_Bytes> teile;
    // The competition records as they lie in memory, with the friendlies' competition and
    // the dummy count, put back before the blocks: their block's reader makes a schedule
    // for every record that has none, so a world whose competitions have no schedules yet
    // cannot be put back through it.
    bool wettbewerbe = false;
    Fuzz_Bytes saetze;
    Fuzz_Spiele_Bild spiele; // taken when the store's block is among the blocks

    static Fuzz_Bytes wettbewerbe_jetzt()
    {
        if (!Wettbewerb_Ist_Init()) return {};
        const auto* p = reinterpret_cast<const uint8_t*>(Wettbewerb_Array);
        Fuzz_Bytes b(p, p + sizeof(Wettbewerb_Struktur) * WETTBEWERB_ANZAHL);
        for (int32_t v : {Wettbewerb_Get_Freundschaftsspiele(), Wettbewerb_Get_Dummy_Anzahl()}) {
            const auto* z = reinterpret_cast<const uint8_t*>(&v);
            b.insert(b.end(), z, z + sizeof v);
        }
        return b;
    }
    bool wettbewerbe_zurueck() const
    {
        const size_t n = sizeof(Wettbewerb_Struktur) * WETTBEWERB_ANZAHL;
        if (!Wettbewerb_Ist_Init() || saetze.size() != n + 8) return false;
        if (std::memcmp(Wettbewerb_Array, saetze.data(), n) != 0) std::memcpy(Wettbewerb_Array, saetze.data(), n);
        int32_t f = 0, d = 0;
        std::memcpy(&f, saetze.data() + n, 4);
        std::memcpy(&d, saetze.data() + n + 4, 4);
        Wettbewerb_Set_Freundschaftsspiele(f);
        Wettbewerb_Set_Dummy_Anzahl(d);
        Wettbewerb_Cursor_Zuruecksetzen();
        return true;
    }

    static bool schreiben(const Spielstand_Block& b, Fuzz_Bytes& ziel)
    {
        char* roh = nullptr;
        size_t groesse = 0;
        FILE* f = IO_Open_Write_Memory(&roh, &groesse);
        if (!f) return false;
        bool ok = b.schreiben(f) != 0;
        ok = !IO_Get_Error() && ok;
        IO_Close(f);
        ziel.assign(roh, roh + groesse);
        std::free(roh);
        return ok && !ziel.empty();
    }
    // Whether the block writes the bytes it is compared with. They are compared as the
    // writer hands them over, none kept: a written copy of every block on every run cost
    // more than the writers themselves.
    static bool gleich(const Spielstand_Block& b, const Fuzz_Bytes& soll)
    {
        struct Vergleich {
            const Fuzz_Bytes& soll;
            size_t pos = 0;
            bool gleich = true;
        } v{soll};
        cookie_io_functions_t f{};
        f.write = [](void* c, const char* p, size_t n) -> ssize_t {
            auto& v = *static_cast<Vergleich*>(c);
            if (v.gleich && (n > v.soll.size() - v.pos || std::memcmp(v.soll.data() + v.pos, p, n) != 0))
                v.gleich = false;
            v.pos += n;
            return static_cast<ssize_t>(n);
        };
        // The stream's state as for any file it opens: no error, no scrambled section.
        static const uint8_t nichts = 0;
        IO_Close(IO_Open_Read_Memory(&nichts, 1));
        FILE* strom = fopencookie(&v, "w", f);
        if (!strom) return false;
        // One buffer for every compare, none taken from the heap per block.
        static char puffer[1 << 16];
        std::setvbuf(strom, puffer, _IOFBF, sizeof puffer);
        const bool ok = b.schreiben(strom) != 0 && !IO_Get_Error();
        IO_Close(strom);
        return ok && v.gleich && v.pos == soll.size();
    }
    std::vector<int> indizes() const
    {
        if (!bloecke.empty()) return bloecke;
        std::vector<int> alle(SPIELSTAND_BLOECKE);
        for (int i = 0; i < SPIELSTAND_BLOECKE; ++i) alle[static_cast<size_t>(i)] = i;
        return alle;
    }
    bool machen()
    {
        const std::vector<int> i = indizes();
        teile.assign(i.size(), {});
        bool ok = true;
        if (wettbewerbe) {
            saetze = wettbewerbe_jetzt();
            ok = !saetze.empty();
        }
        for (size_t k = 0; k < i.size(); ++k) {
            ok = schreiben(Spielstand_Bloecke()[i[k]], teile[k]) && ok;
            if (Spielstand_Bloecke()[i[k]].schreiben == Spiele_Speichern) ok = spiele.machen() && ok;
        }
        return ok;
    }
    // alle: every block is read in, also one that has not changed.
    bool laden(bool alle = false) const
    {
        const std::vector<int> i = indizes();
        if (teile.size() != i.size()) return false;
        if (wettbewerbe && !wettbewerbe_zurueck()) return false;
        for (size_t k = 0; k < i.size(); ++k) {
            const Spielstand_Block& b = Spielstand_Bloecke()[i[k]];
            if (!alle && b.schreiben == Spiele_Speichern) {
                if (!spiele.zurueck()) return false;
                continue;
            }
            if (!alle && gleich(b, teile[k])) continue;
            if (!lesen(b, teile[k])) return false;
        }
        return true;
    }
    static bool lesen(const Spielstand_Block& b, const Fuzz_Bytes& teil)
    {
        FILE* f = IO_Open_Read_Memory(teil.data(), teil.size());
        if (!f) return false;
        const bool ok = b.lesen(f) != 0 && !IO_Get_Error();
        IO_Close(f);
        return ok;
    }
    Fuzz_Bytes alles() const
    {
        Fuzz_Bytes b = saetze;
        for (const Fuzz_Bytes& t : teile) b.insert(b.end(), t.begin(), t.end());
        return b;
    }
};

// What of the running game lies outside its blocks and a run may change, as the small
// world's game sets it up.
inline void Fuzz_Spiel_Rahmen()
{
    Netzwerk_Modus_Setzen(Netzmodus::Allein);
    Internet_Sitzung = {};
    for (auto& p : Verbindung_Peer) p = {};
    W32_Win_Quit_Status = 0;
    Kalender_Set_Runmodus(18);
    Spielstart_Set_Spiel_Gestartet(0);
    News_Optionen_Vorgabe();
}

// The index of a module's block among the save game's blocks, by its writer; -1 for none.
inline int Fuzz_Block(int (*schreiben)(FILE*))
{
    for (int i = 0; i < SPIELSTAND_BLOECKE; ++i)
        if (Spielstand_Bloecke()[i].schreiben == schreiben) return i;
    return -1;
}

// The running game of a target, kept from run to run: the first run builds it with
// `bauen` (Fuzz_Spiel_Auf and what the target adds, or only the modules the picture
// names) and takes its picture; every run ends with Fuzz_Spiel_Zurueck. `abbau` takes the
// game down (Fuzz_Spiel_Ab and what `bauen` added), `rahmen` sets up what lies outside
// the picture's blocks. False when the game could not be had.
inline bool Fuzz_Spiel_Bereit(Fuzz_Spielbild& bild, bool (*bauen)(), void (*abbau)(),
                              void (*rahmen)() = Fuzz_Spiel_Rahmen)
{
    if (Fuzz_Behalten_Von(&bild)) return true;
    // A block read in is not always written back as it was read (a reader sets up what
    // the file does not hold), so the picture is taken of a game that was read from it once.
    bool ok = bauen() && bild.machen() && bild.laden(true);
    rahmen();
    if (!ok || !bild.machen()) {
        abbau();
        return false;
    }
    Fuzz_Behalten(&bild, abbau);
    return true;
}

// Puts the kept game back as its picture holds it, at the end of a run; a game that
// cannot be put back is taken down, and the next run builds it anew.
inline void Fuzz_Spiel_Zurueck(const Fuzz_Spielbild& bild, void (*rahmen)() = Fuzz_Spiel_Rahmen)
{
    if (Fuzz_Abdruck) {
        Fuzz_Spielbild jetzt;
        jetzt.bloecke = bild.bloecke;
        jetzt.wettbewerbe = bild.wettbewerbe;
        jetzt.machen();
        *Fuzz_Abdruck = jetzt.alles();
    }
    if (bild.laden())
        rahmen();
    else
        Fuzz_Behaltenes_Abbauen();
}

// The seeds of a save-game target: what `machen` makes of the running game, once without
// managers and once with them.
template <class F> std::vector<Fuzz_Bytes> Fuzz_Spiel_Saaten(F machen)
{
    std::vector<Fuzz_Bytes> s;
    for (bool mit_managern : {false, true}) {
        Fuzz_Spiel_Auf(mit_managern);
        Fuzz_Bytes b = machen();
        if (!b.empty()) s.push_back(b);
        Fuzz_Spiel_Ab();
    }
    return s;
}
