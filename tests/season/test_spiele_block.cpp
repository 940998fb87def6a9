// The match store's block of the save game: everything comes back as it was, handles
// included; a block that does not hold together is refused and the store stays.
#include "spiele_welt.h"
#include "season/spiele_test.h"

#include <array>
#include <functional>
#include <vector>

namespace {

// The block's parts as plain bytes, taken from the running store, and written back in
// the stream's layout: what a damaged file can hold is made by changing a part.
struct Bild {
    // The id of the schedule and the list element's data without its node header: the schedule
    // head first, then the match records.
    struct Plan {
        int32_t schluessel;
        std::vector<uint8_t> daten;
    };
    // One growing record array. The capacity is kept apart from the bytes, because the bytes cover
    // just the counted records.
    struct Feld {
        int32_t anzahl, kapazitaet;
        std::vector<uint8_t> daten;
    };
    std::vector<Plan> plaene;
    // One entry per handle slot: ordnung is the position of the schedule in the list, index the
    // record within that schedule. A pointer could not be saved, a pair of positions can. Position
    // -1 marks a slot that names no record.
    std::array<int32_t, SPIELE_LOCKS> ordnung{}, index{};
    int32_t naechste_id = 0, kapazitaet = 0, benutzt = 0;
    // Holds the events over the full capacity, not just the used part, at 9 bytes each.
    std::vector<uint8_t> ereignisse;
    // The order is the stream's order and the damage cases rely on it: 0 zaehler, 1 ewige, 2
    // serien, 3 gegen, 4 sieger.
    std::array<Feld, 5> felder;

    template <typename T> static Feld feld(const Spiele_Feld<T>& f)
    {
        const auto* b = reinterpret_cast<const uint8_t*>(f.daten);
        return {f.anzahl, f.kapazitaet, std::vector<uint8_t>(b, b + f.anzahl * sizeof(T))};
    }
    static Bild aus_dem_speicher()
    {
        Bild b;
        // Slots that the loop below matches to no record keep -1, with index 0 from the
        // initialiser.
        b.ordnung.fill(-1);
        int o = 0;
        // The walk starts at plaene.next because the anchor itself carries no schedule; o counts
        // the list position, which is not the schedule id once one has been deleted.
        for (Liste_Element* e = Spiele.plaene.next; e; e = e->next, ++o) {
            const auto* d = static_cast<const uint8_t*>(e->data);
            // total_size counts the node header as well, so it is taken off to get the length of
            // the data.
            b.plaene.push_back({e->key, std::vector<uint8_t>(d, d + e->total_size - LISTE_KNOTEN_GROESSE)});
            const Spiele_Datensatz* s = Spiele_Saetze(e);
            // A handle belongs to this schedule if its pointer lies within the record array, from
            // s up to but not including s + anzahl. The pointer difference then gives the record
            // number, so a slot pointing at s + 3 gets index 3.
            for (int i = 0; i < SPIELE_LOCKS; ++i)
                if (Spiele.lock[i] >= s && Spiele.lock[i] < s + Spiele_Kopf(e)->anzahl) {
                    b.ordnung[static_cast<size_t>(i)] = o;
                    b.index[static_cast<size_t>(i)] = static_cast<int32_t>(Spiele.lock[i] - s);
                }
        }
        b.naechste_id = Spiele.naechste_id;
        b.kapazitaet = Spiele.ereignis_kapazitaet;
        b.benutzt = Spiele.ereignis_benutzt;
        const auto* e = reinterpret_cast<const uint8_t*>(Spiele.ereignisse);
        // The whole array is taken, unused slots included, since the saved block carries them too.
        b.ereignisse.assign(e, e + static_cast<size_t>(b.kapazitaet) * 9);
        b.felder = {feld(Spiele.zaehler), feld(Spiele.ewige), feld(Spiele.serien), feld(Spiele.gegen),
                    feld(Spiele.sieger)};
        return b;
    }
    // The order and widths of these writes are the file format: the schedules, an end mark, the
    // handle table, three numbers, the events, then the five arrays. No length is corrected here,
    // so a changed part reaches the loader with its contradiction intact.
    void schreiben(FILE* f) const
    {
        for (const Plan& p : plaene) {
            // The stored size includes the node header again, the reverse of the subtraction in
            // aus_dem_speicher. It follows the actual data length, so a shortened schedule
            // contradicts its own head and not the size in its node.
            const Liste_Element_Gespeichert knoten{0, 0, 1, p.schluessel,
                                                   static_cast<int32_t>(LISTE_KNOTEN_GROESSE + p.daten.size()), 0};
            IO_Write(f, &LISTE_MARKE_ELEMENT, 4);
            IO_Write(f, &knoten, sizeof knoten);
            IO_Write_Packed(f, p.daten.data(), p.daten.size());
        }
        // Written even with no schedules; it stands where the next element mark would be.
        IO_Write(f, &LISTE_MARKE_ENDE, 4);
        IO_Write(f, ordnung.data(), sizeof ordnung);
        IO_Write(f, index.data(), sizeof index);
        const int32_t werte[3] = {naechste_id, kapazitaet, benutzt};
        IO_Write(f, werte, sizeof werte);
        IO_Write_Packed(f, ereignisse.data(), ereignisse.size());
        for (const Feld& x : felder) {
            IO_Write(f, &x.anzahl, 4);
            // Count and capacity are written as they stand, while the packed bytes follow the
            // vector's own size, so the two can be made to disagree.
            IO_Write(f, &x.kapazitaet, 4);
            IO_Write_Packed(f, x.daten.data(), x.daten.size());
        }
    }
    // The match record n of schedule p.
    Spiele_Datensatz& satz(size_t p, int n)
    {
        // The records start right behind the schedule head. The reference points into the vector
        // and is lost when daten is resized; p and n are not checked.
        return reinterpret_cast<Spiele_Datensatz*>(plaene[p].daten.data() + SPIELE_SCHEDULE_KOPF)[n];
    }
    Spiele_Spielplan& kopf(size_t p) { return *reinterpret_cast<Spiele_Spielplan*>(plaene[p].daten.data()); }
};

struct Spiele_Block_Test : Spiele_Welt {
    int handle_a = 0, handle_b = 0, handle_c = 0;

    // Writes through a real file because the packed writer needs a FILE, then reads the raw bytes
    // back. The result can be compared with what speichern returns or handed to laden.
    std::string bild_bytes(const Bild& b)
    {
        const std::string pfad = (home.dir / "bild.bin").string();
        FILE* f = IO_Open_Write(pfad.c_str());
        b.schreiben(f);
        IO_Close(f);
        return datei_bytes(pfad);
    }

    // A store with something in every part: three schedules (the middle one deleted,
    // so list positions and ids differ), handles in scattered slots, events, counters
    // of three families, and every long-term record.
    void fuellen()
    {
        plan(LIGA, 1, 4, 6, 1);
        // Created between the other two and deleted again below, which leaves a gap in the ids.
        // Four schedules are created in all, so the next id is 4 although three remain.
        const int weg = Spiele_Spielplan_Anlegen(1, 6, 10, 2, EURO, -1);
        plan(POKAL, 0, 4, 2, 2);
        Spiele_Wettbewerb_Loeschen(weg);
        Wettbewerb_Rec(FREUNDE)->spielplan_id = Spiele_Spiel_Einfuegen(1, FREUNDE, 3, 0, 2, 5, nullptr, nullptr, nullptr);
        // Each row is competition, match day, leg, home club, away club and number of goals. Goals
        // alternate starting with the home side: 3 goals end 2:1, 4 end 2:2.
        const int spiele[5][6] = {
            {LIGA, 0, 0, 1, 2, 3}, {LIGA, 0, 1, 3, 4, 1}, {LIGA, 1, 0, 4, 1, 0}, {POKAL, 0, 1, 2, 3, 2}, {POKAL, 1, 0, 3, 1, 4}};
        for (const auto& s : spiele) {
            const int h = anpfiff(s[0], s[1], s[2], s[3], s[4]);
            Spiele_Setze_Eingesetzte_Spieler_Vor_Spiel(s[0], s[3]);
            for (int k = 0; k < s[5]; ++k)
                Spiele_Ereignis_Eintragen(h, SPIEL_EREIGNIS_TOR | SPIEL_EREIGNIS_SCHUSS | (k % 2 ? 0 : SPIEL_EREIGNIS_HEIM),
                                          10 * k, spieler(k % 2 ? s[4] : s[3], 9), -1);
            Spiele_Ereignis_Eintragen(h, SPIEL_EREIGNIS_GELB | SPIEL_EREIGNIS_FOUL, 77, spieler(s[4], 4), -1);
            // The crowd tells the matches apart by their goals: 0 goals give 17, 4 goals give
            // 4017.
            Spiele_Set_Zuschauer(h, 1000 * s[5] + 17);
            Spiele_Set_Nachspiel_Statistik(h);
            // Gives the slot back, so that the handles taken after the loop start again at 1.
            Spiele_Unlock(h);
        }
        Spiele_Set_Wettbewerb_Sieger(LIGA, 4, 2010, -1, 0, 0);
        Spiele_Set_Wettbewerb_Sieger(POKAL, 3, 2010, 1, 2, 1);
        // The locks take handles 1, 2 and 3 in turn up to handle_a; giving the first one back
        // leaves a hole before handles still in use. A load that packed the handles together would
        // then be noticed.
        const int erster = Spiele_Lock(LIGA, 5, 0, 0);
        Spiele_Lock(LIGA, 4, 0, 0);
        handle_a = Spiele_Lock(LIGA, 1, 0, 0);
        handle_b = Spiele_Lock(POKAL, 1, 0, 0);
        handle_c = Spiele_Lock(FREUNDE, 3, 0, 0);
        Spiele_Unlock(erster);
        ASSERT_EQ(handle_a, 3);
        ASSERT_GT(handle_c, 0);
    }
};

TEST_F(Spiele_Block_Test, SaveAndLoadBringEverythingBackWithTheHandles)
{
    fuellen();
    const std::string vorher = speichern(Spiele_Speichern);
    // The layout: the parts, written one after the other, give the same bytes.
    EXPECT_EQ(bild_bytes(Bild::aus_dem_speicher()), vorher);

    // A new store, then the block.
    Spiele_Init();
    // Ids start at 0, so this asks for the first schedule, which must be gone before the load can
    // prove anything.
    ASSERT_EQ(Spiele_Anzahl_Spiele(0), 0);
    ASSERT_EQ(laden(vorher, Spiele_Laden), 1);
    EXPECT_EQ(Spiele_Get_Spiel(1, 1), nullptr) << "a free slot stays free";
    EXPECT_EQ(Spiele_Get_Spiel(2, 1)->spieltag, 4);
    const Spiele_Datensatz* a = Spiele_Get_Spiel(handle_a, 1);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(std::make_tuple(+a->heim, +a->gast, +a->heimtore, +a->gasttore, +a->zuschauer),
              std::make_tuple(4, 1, 0, 0, 17));
    const Spiele_Datensatz* b = Spiele_Get_Spiel(handle_b, 1);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(std::make_tuple(+b->wettbewerb, +b->spieltag, +b->durchgang, +b->heimtore, +b->gasttore),
              std::make_tuple(POKAL, 1, 0, 2, 2));
    EXPECT_EQ(Spiele_Get_Spiel(handle_c, 1)->heim, 2);
    // Locking takes the lowest free slot, here handle 1, even though handle_a already names the
    // same match.
    EXPECT_EQ(Spiele_Lock(LIGA, 1, 0, 0), 1) << "the handle points into the loaded schedule";
    EXPECT_EQ(Spiele_Get_Spiel(1, 1), a);

    // Events, counters and the long-term records.
    Spiel_Ereignis e{};
    int n = 0;
    for (int ok = Spiele_Erstes_Ereignis(handle_b, &e); ok; ok = Spiele_Naechstes_Ereignis(&e)) ++n;
    // Four goals and one yellow card. The check after it needs e to keep the last event when the
    // walk finds no further one.
    EXPECT_EQ(n, 5);
    EXPECT_EQ(+e.art, SPIEL_EREIGNIS_GELB | SPIEL_EREIGNIS_FOUL);
    // The card comes from the league match 4 against 1, the one league row with club 1 away. The
    // stored value has its top bit set and is not a plain 1.
    EXPECT_EQ(Spiele_Get_Wettbewerb_Ereignis(LIGA, SPIELE_ZAEHLER_GELB, -1, spieler(1, 4), -1, -1), 0x81);
    EXPECT_EQ(Spiele_Get_Wettbewerb_Ereignis(LIGA, SPIELE_ZAEHLER_EINSAETZE, 3, -1, 16, -1), 11);
    int p = 0;
    EXPECT_EQ(Spiele_Get_Ewige_Tabelle(0, 1, &p, nullptr, nullptr, nullptr, nullptr, nullptr, 2), 1);
    // Club 1 won its first league match 2:1 and drew the other 0:0: 3 + 1 = 4 points. Its 2:2 in
    // the cup must not count, or this would be 5.
    EXPECT_EQ(p, 4);
    int s = 0;
    EXPECT_EQ(Spiele_Get_Serien(-1, 1, nullptr, nullptr, &s, nullptr, nullptr, nullptr, nullptr, 2), 1);
    EXPECT_EQ(s, 0);
    EXPECT_EQ(Spiele_Get_Spiele_Gegen(POKAL, 3, 1, &s, nullptr, nullptr, nullptr, 0), 1);
    // The winner entered under POKAL is read back under FINALE.
    EXPECT_EQ(Spiele_Get_Wettbewerb_Sieger(FINALE, 2010, nullptr, nullptr, nullptr), 3);
    // Slot 0 belongs to no match, and each of the five played matches reserves a full block
    // whatever it uses: 1 + 5 * 160 = 801.
    EXPECT_EQ(Spiele_Get_Ereignis_Benutzt(), 1 + 5 * SPIELE_EREIGNISSE_PRO_SPIEL);

    // Saved once more, the same bytes; a new schedule takes the next id.
    Spiele_Unlock(1);
    EXPECT_EQ(speichern(Spiele_Speichern, "zweimal.bin"), vorher);
    EXPECT_EQ(Spiele_Spielplan_Anlegen(1, 4, 2, 1, LIGA, -1), 4);
}

TEST_F(Spiele_Block_Test, EverySaveHoldsTheStoreAsItIsThen)
{
    // The weekly save writes the store again and again, changed in place or grown between
    // the saves; every save must give the bytes of the store as it is then.
    fuellen();
    // The steps run in order on one store, each on top of the changes before it, so they must not
    // be reordered.
    const struct {
        const char* was;
        std::function<void()> aendern;
    } wochen[] = {
        {"first save", [] {}},
        {"unchanged", [] {}},
        {"a counter and a match's crowd changed in place", [this] {
             Spiele_Set_Wettbewerb_Ereignis(LIGA, spieler(1, 4), SPIELE_ZAEHLER_GELB, 3);
             Spiele_Set_Zuschauer(handle_a, 555);
         }},
        {"a counter of a player without one, a winner of another season", [] {
             Spiele_Set_Wettbewerb_Ereignis(POKAL, spieler(2, 7), SPIELE_ZAEHLER_EINSAETZE, 9);
             Spiele_Set_Wettbewerb_Sieger(LIGA, 2, 2011, -1, 0, 0);
         }},
        {"the counter back", [] { Spiele_Set_Wettbewerb_Ereignis(LIGA, spieler(1, 4), SPIELE_ZAEHLER_GELB, 0x81); }},
    };
    for (const auto& w : wochen) {
        w.aendern();
        // The expected bytes are read afresh from the running store, so anything a save carried
        // over from an earlier one shows up here.
        EXPECT_EQ(speichern(Spiele_Speichern, "woche.bin"), bild_bytes(Bild::aus_dem_speicher())) << w.was;
    }
}

TEST_F(Spiele_Block_Test, LoadingKeepsTheLargerCapacityOfEachArray)
{
    fuellen();
    // Grow the event array and the counters past their start capacities.
    const int id = plan(FINALE, 1, 2, 400, 1, 1);
    for (int runde = 0; runde < 400; ++runde) {
        const int h = Spiele_Lock_Index(id, runde);
        Spiele_Ereignis_Speicher_Anlegen(h);
        // Handle slots are limited, so each is given back before the next match is locked.
        Spiele_Unlock(h);
    }
    ASSERT_EQ(Spieler_Arrays_Anlegen(8000), 1);
    // Each new player adds a counter, and the loop ends at the first growth of the array, whatever
    // the start capacity is.
    for (int p = 0; Spiele.zaehler.kapazitaet == SPIELE_ZAEHLER_START; ++p)
        Spiele_Set_Wettbewerb_Ereignis(LIGA, p, SPIELE_ZAEHLER_ELF_DES_TAGES, 1);
    const int kap_e = Spiele_Get_Ereignis_Kapazitaet(), kap_z = Spiele.zaehler.kapazitaet;
    ASSERT_GT(kap_e, SPIELE_EREIGNIS_START);
    // This slot lies behind the used part, so it comes back only if the block holds the array up
    // to its capacity.
    Spiele.ereignisse[kap_e - 1] = {3, 4, 0x20, 77}; // an event in the last slot of the grown array
    const std::string gross = speichern(Spiele_Speichern);
    Spiele_Init();
    fuellen();
    const std::string klein = speichern(Spiele_Speichern, "klein.bin");

    // The larger saved capacities replace the smaller ones of a new store...
    ASSERT_EQ(laden(gross, Spiele_Laden), 1);
    EXPECT_EQ(Spiele_Get_Ereignis_Kapazitaet(), kap_e);
    EXPECT_EQ(+Spiele.ereignisse[kap_e - 1].minute, 77);
    EXPECT_EQ(Spiele.zaehler.kapazitaet, kap_z);
    EXPECT_EQ(Spiele_Get_Wettbewerb_Ereignis(LIGA, SPIELE_ZAEHLER_ELF_DES_TAGES, -1, 100, -1, -1), 1);
    EXPECT_EQ(Spiele_Anzahl_Spiele(id), 400);
    // ...and a block of smaller capacities leaves the grown arrays, cleared and refilled.
    ASSERT_EQ(laden(klein, Spiele_Laden), 1);
    EXPECT_EQ(Spiele_Get_Ereignis_Kapazitaet(), kap_e);
    EXPECT_EQ(Spiele.zaehler.kapazitaet, kap_z);
    EXPECT_EQ(Spiele_Anzahl_Spiele(id), 0);
    EXPECT_EQ(Spiele_Get_Wettbewerb_Ereignis(LIGA, SPIELE_ZAEHLER_ELF_DES_TAGES, -1, 100, -1, -1), 0);
    EXPECT_EQ(+Spiele.ereignisse[Spiele_Get_Ereignis_Benutzt() + 10].art, 0u);
    // The handles follow the block loaded last.
    EXPECT_EQ(Spiele_Get_Spiel(handle_a, 1)->heim, 4);
    // Nothing of the larger block's events and counters is left behind the smaller one's.
    const struct {
        const void* daten;
        size_t von, bis;
    } hinten[] = {
        {Spiele.ereignisse, static_cast<size_t>(Spiele_Get_Ereignis_Benutzt()) * 9, static_cast<size_t>(kap_e) * 9},
        {Spiele.zaehler.daten, static_cast<size_t>(Spiele.zaehler.anzahl) * sizeof *Spiele.zaehler.daten,
         static_cast<size_t>(kap_z) * sizeof *Spiele.zaehler.daten},
    };
    for (const auto& h : hinten) {
        // An empty range would let the loop below pass without checking a byte. The event planted
        // in the last slot lies inside the first range.
        ASSERT_LT(h.von, h.bis);
        for (size_t i = h.von; i < h.bis; ++i) ASSERT_EQ(static_cast<const uint8_t*>(h.daten)[i], 0) << "byte " << i;
    }
}

TEST_F(Spiele_Block_Test, ADamagedBlockIsRefusedAndTheStoreStays)
{
    fuellen();
    const std::string vorher = speichern(Spiele_Speichern);
    const Bild gut = Bild::aus_dem_speicher();
    ASSERT_EQ(gut.plaene.size(), 3u);
    using Aenderung = std::function<void(Bild&)>;
    // Each case breaks one rule of the block. For the event block past the array, the first slot
    // is capacity - 159, so the last would be the capacity itself, one too far. The byte offsets
    // in the later cases follow the record sizes: 12 for counters, 28 for the all-time records,
    // with the key in the first 4 bytes.
    const struct {
        const char* was;
        Aenderung aendern;
    } faelle[] = {
        {"event capacity beyond the limit", [](Bild& b) { b.kapazitaet = SPIELE_MAX_EREIGNISSE + 1; }},
        {"no event capacity", [](Bild& b) { b.kapazitaet = 0; }},
        {"used part beyond the capacity", [](Bild& b) { b.benutzt = b.kapazitaet + 1; }},
        {"used part 0", [](Bild& b) { b.benutzt = 0; }},
        {"events shorter than the capacity", [](Bild& b) { b.ereignisse.resize(b.ereignisse.size() - 9); }},
        {"a schedule id not below the next id", [](Bild& b) { b.naechste_id = b.plaene[0].schluessel; }},
        {"a negative next id", [](Bild& b) { b.naechste_id = -1; }},
        {"two schedules with one id", [](Bild& b) { b.plaene[1].schluessel = b.plaene[0].schluessel; }},
        {"a head counting more records than follow", [](Bild& b) { ++b.kopf(1).anzahl; }},
        {"a head counting fewer records than follow", [](Bild& b) { --b.kopf(2).anzahl; }},
        {"a schedule shorter than its head", [](Bild& b) { b.plaene[0].daten.resize(12); }},
        {"a negative record count", [](Bild& b) { b.kopf(0).anzahl = -1; }},
        {"a match's events reaching past the array",
         [](Bild& b) { b.satz(2, 0).erstes_ereignis = b.kapazitaet - SPIELE_EREIGNISSE_PRO_SPIEL + 1; }},
        {"a negative first event slot", [](Bild& b) { b.satz(2, 1).erstes_ereignis = -160; }},
        {"161 events in a match", [](Bild& b) { b.satz(2, 0).ereignisse = SPIELE_EREIGNISSE_PRO_SPIEL + 1; }},
        {"more than 200 schedules",
         [](Bild& b) {
             // The added ids are unique and the next id is raised to match, so the number of
             // schedules, 203, is the one thing wrong.
             for (int i = 0; i < 200; ++i) b.plaene.push_back({b.naechste_id + i, b.plaene[0].daten});
             b.naechste_id += 200;
         }},
        {"counters beyond their capacity", [](Bild& b) { b.felder[0].kapazitaet = b.felder[0].anzahl - 1; }},
        {"a capacity beyond the limit", [](Bild& b) { b.felder[3].kapazitaet = SPIELE_MAX_EINTRAEGE + 1; }},
        {"a negative count", [](Bild& b) { b.felder[4].anzahl = -1; }},
        {"fewer counters than counted", [](Bild& b) { b.felder[0].daten.resize(b.felder[0].daten.size() - 12); }},
        {"counters out of order",
         [](Bild& b) { std::swap_ranges(b.felder[0].daten.begin(), b.felder[0].daten.begin() + 4, b.felder[0].daten.begin() + 12); }},
        {"an all-time key twice",
         [](Bild& b) { std::copy(b.felder[1].daten.begin(), b.felder[1].daten.begin() + 4, b.felder[1].daten.begin() + 28); }},
        {"a winner key 0", [](Bild& b) { std::fill(b.felder[4].daten.begin(), b.felder[4].daten.begin() + 4, 0); }},
    };
    for (const auto& f : faelle) {
        // A fresh copy, so that no damage carries over to the next case.
        Bild b = gut;
        f.aendern(b);
        EXPECT_EQ(laden(bild_bytes(b), Spiele_Laden), 0) << f.was;
        // Saving again compares the entire store, including the handle table, with its state
        // before the refused load.
        EXPECT_EQ(speichern(Spiele_Speichern, "danach.bin"), vorher) << f.was;
        EXPECT_EQ(Spiele_Get_Spiel(handle_a, 1)->heim, 4) << f.was;
    }
    // Cut short anywhere: refused as well.
    for (size_t laenge : {size_t{3}, size_t{40}, vorher.size() / 2, vorher.size() - 30, vorher.size() - 1}) {
        EXPECT_EQ(laden(vorher.substr(0, laenge), Spiele_Laden), 0) << laenge;
        EXPECT_EQ(speichern(Spiele_Speichern, "danach.bin"), vorher) << laenge;
    }
    // A handle naming no record only leaves its slot free.
    Bild b = gut;
    // Three schedules have positions 0 to 2, so 3 names none. Slot i belongs to handle i + 1,
    // which makes this handle 6.
    b.ordnung[5] = 3;
    // Slot 6 is the counter-check: record 0 of schedule 0 exists, so handle 7 must work between
    // two slots that stay free.
    b.index[6] = 0;
    b.ordnung[6] = 0;
    // The schedule exists but has no record 99.
    b.index[7] = 99;
    b.ordnung[7] = 0;
    ASSERT_EQ(laden(bild_bytes(b), Spiele_Laden), 1);
    EXPECT_EQ(Spiele_Get_Spiel(6, 1), nullptr);
    EXPECT_NE(Spiele_Get_Spiel(7, 1), nullptr);
    EXPECT_EQ(Spiele_Get_Spiel(8, 1), nullptr);
}

} // namespace
