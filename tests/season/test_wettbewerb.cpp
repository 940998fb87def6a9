// The competition record: its layout and template, and the three stored forms (save
// game, settings cache, the packed records of a network client) with the damaged
// blocks they refuse.
#include "wettbewerb_welt.h"

#include "net/netzwerk.h"
#include "transport/fernaufruf_test.h"
#include "platform/io.h"
#include "platform/io_test.h"
#include "platform/rle.h"
#include "platform/w32_memory.h"

#include <cstdarg>
#include <fstream>

namespace {

using Wettbewerb_Test = Wettbewerb_Welt;

// Reads by byte offset and not by member name, so a field that moved shows up as a wrong value.
// The copy through memcpy works at every offset, aligned or not. T must have the width of the
// stored field.
template <typename T> T lies(const Wettbewerb_Struktur& w, size_t offset)
{
    T v;
    std::memcpy(&v, reinterpret_cast<const uint8_t*>(&w) + offset, sizeof v);
    return v;
}

// A used record with something in every part the stored forms carry.
void fuellen(int i, int teams, int spieltage, uint32_t modus)
{
    // Most values depend on the index, so two records that changed places in a stored form would
    // not compare equal. Starting from the template clears whatever the record held before and
    // leaves the fields not set here at their defaults.
    Wettbewerb_Struktur& w = Wettbewerb_Array[i];
    w = Wettbewerb_Vorlage();
    std::snprintf(w.name, sizeof w.name, "Wettbewerb %d", i);
    std::snprintf(w.gruppen_name, sizeof w.gruppen_name, "Gruppe %c", 'A' + i % 26);
    std::snprintf(w.alias, sizeof w.alias, "W%d", i);
    w.id = WETTBEWERB_ERSTE_ID + i;
    w.teams = w.anzahl_teams = teams;
    w.spieltage = spieltage;
    w.modus = modus;
    w.spielplan_id = 700 + i;
    // The link wraps at the number of records: a load refuses a record whose next round points
    // past the array.
    w.naechste_runde = (i + 1) % WETTBEWERB_ANZAHL;
    w.kalender_id = i;
    w.familie = i / 3;
    w.sieger = 40 + i;
    w.wichtig = 30 + i % 70;
    w.kalender_position = 120;
    w.kontinent = 3;
    w.team_mittel = 1000 + i;
    w.anzahl_quali_listen = 2;
    // Only places 0 to 2 of the first list get a target; the other places and lists stay at -1.
    // The packed form then gives this list a length of 3.
    for (int p = 0; p < 3; ++p) w.quali_ziele[0][p] = (i + 1) % 60;
    for (int s = 0; s < teams; ++s) {
        w.slot_teams[s] = static_cast<int16_t>(40 + s);
        // The bracket slots run backwards, 7 down to 0 for 8 teams, so each stays below the team
        // count and none equals a default that is the same everywhere.
        w.ko_plaetze[s] = static_cast<uint8_t>(teams - 1 - s);
    }
    w.anzahl_teilnehmer = 5;
    for (int k = 0; k < 5; ++k) w.teilnehmer[k] = static_cast<int16_t>(60 + k);
    for (int d = 0; d < spieltage && d < WETTBEWERB_RUNDENTEXTE; ++d) w.rundentext[d] = d % WETTBEWERB_RUNDENARTEN;
    // The whole pairing field is filled, far beyond what a schedule uses, so that the packing test
    // can see at which byte the copy stops.
    for (int b = 0; b < WETTBEWERB_PAARUNGEN; ++b) w.paarungen[b] = static_cast<uint8_t>(b % teams);
    w.anzahl_paarungen = 0;
}

// A file that cannot be opened gives an empty vector, so callers check the size before they read
// words out of it.
std::vector<uint8_t> datei(const std::string& pfad)
{
    std::ifstream f(pfad, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(f), {});
}

// Least significant byte first. The top byte is widened to unsigned before the shift, as a value
// from 128 up would otherwise be shifted into the sign bit of an int. Four readable bytes are
// required.
uint32_t u32(const uint8_t* p) { return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24; }

// The storing function is a parameter, so the save game and the settings cache go through the same
// path. The stream is closed before the result is returned, so the tests can read the complete
// file straight afterwards. A file that does not open counts as a failure.
bool speichern(const std::string& pfad, int (*f)(FILE*))
{
    FILE* s = IO_Open_Write(pfad.c_str());
    if (!s) return false;
    int ok = f(s);
    IO_Close(s);
    return ok != 0;
}

// Counterpart of speichern: false means either that the file did not open or that the loading
// function refused its content. The stream is closed in both outcomes of the load.
bool laden(const std::string& pfad, int (*f)(FILE*))
{
    FILE* s = IO_Open_Read(pfad.c_str());
    if (!s) return false;
    int ok = f(s);
    IO_Close(s);
    return ok != 0;
}

// Copies the free records too, so a later comparison also notices a write beyond the used ones.
std::vector<Wettbewerb_Struktur> kopie() { return {Wettbewerb_Array, Wettbewerb_Array + WETTBEWERB_ANZAHL}; }

} // namespace

TEST_F(Wettbewerb_Test, TheTemplateHoldsItsDefaultsAtTheRecordsOffsets)
{
    // The distance between two neighbours is the size of one stored image. The offsets below and
    // the raw lengths of 58 and 59 records in the later tests all rest on these 9508 bytes.
    EXPECT_EQ(reinterpret_cast<uint8_t*>(&Wettbewerb_Array[1]) - reinterpret_cast<uint8_t*>(&Wettbewerb_Array[0]), 9508);
    Wettbewerb_Vorlage_Setzen(-1);
    const Wettbewerb_Struktur& r = w(7);
    struct Feld {
        size_t offset;
        int groesse;
        int32_t wert;
    };
    // Offsets and defaults of the stored record (size 1 byte, 2 int16, 4 int32).
    const Feld felder[] = {
        {0, 1, 0},        {1596, 4, -1},   {1608, 4, -1},     {1612, 4, -1},    {1616, 4, -1},  {1620, 4, -1},
        {1624, 4, -1},    {1628, 4, -1},   {1632, 4, -1},     {1636, 4, -1},    {1640, 4, 999999}, {1644, 4, 0},
        {1648, 4, 90},    {1652, 1, 3},    {1656, 1, 44},     {1659, 1, 0},     {1660, 4, 24},  {1664, 4, 29},
        {1668, 4, 18},    {1680, 4, -1},   {1684, 4, 18},     {1688, 4, -1},    {1708, 4, -1},  {1724, 4, -1},
        {1728, 4, -1},    {4284, 4, -1},   {4288, 4, 0},      {4292, 4, 17},    {4296, 4, 18},  {4300, 4, -1},
        {4480, 4, -1},    {4484, 4, 1},    {4488, 4, 0},      {4492, 4, 1},     {4500, 4, 45},  {4504, 4, 15},
        {4508, 4, 2},     {4512, 4, 2},    {4516, 4, 1},      {4536, 4, -1},    {4540, 4, -1},  {4544, 4, -1},
        {4564, 4, 50},    {7132, 4, -1},   {7648, 2, -1},     {7648 + 46, 2, -1}, {7648 + 48, 2, 0}, {7904, 2, -1},
        {8160 + 46, 2, -1}, {8160 + 48, 2, 0}, {8928, 4, 5},  {8932, 1, 3},     {8933, 1, 100}, {8948, 1, 0},
    };
    // The entries at +46 and +48 mark where a run of two-byte values changes: index 23 still holds
    // -1, index 24 holds 0.
    for (const Feld& f : felder) {
        SCOPED_TRACE(f.offset);
        // Single bytes are read unsigned and two-byte fields signed, so an int16 of -1 widens to
        // -1 and matches the table, while a byte of 100 stays 100.
        int32_t v = f.groesse == 1 ? lies<uint8_t>(r, f.offset) : f.groesse == 2 ? lies<int16_t>(r, f.offset)
                                                                                 : lies<int32_t>(r, f.offset);
        EXPECT_EQ(v, f.wert);
    }
    // Every qualification target and round name starts as none.
    for (const auto& liste : r.quali_ziele)
        for (int32_t z : liste) ASSERT_EQ(z, -1);
    // The table above samples single offsets; these loops cover each element of both lists.
    for (int32_t t : r.rundentext) ASSERT_EQ(t, -1);
}

TEST_F(Wettbewerb_Test, SaveGameStoresTheUsedRecordsAndLoadsThemByteForByte)
{
    for (int i = 0; i < 58; ++i) fuellen(i, 18, 34, WETTBEWERB_ENGLISCHE_TABELLE);
    // These three values live outside the records. They are set to something recognisable to show
    // that the save game carries them as well.
    Wettbewerb_Set_Freundschaftsspiele(251);
    Wettbewerb_Set_Dummy_Anzahl(1);
    Wettbewerb_Paarungspuffer()[5] = 77;
    // Taken before the save, so muster still has its value from before the load; the comparison
    // below depends on that.
    const auto vorher = kopie();
    const std::string pfad = (home.dir / "spiel.bin").string();
    ASSERT_TRUE(speichern(pfad, Wettbewerb_Speichern));

    // Count 58, then the 58 images as one packed block (its header: raw length, packed length).
    const auto bytes = datei(pfad);
    // Guards the two reads below, the later of which ends at byte 12.
    ASSERT_GT(bytes.size(), 16u);
    EXPECT_EQ(u32(bytes.data()), 58u);
    EXPECT_EQ(u32(bytes.data() + 8), 58u * 9508u);

    // A fresh array makes sure that the records compared below come from the file and are not left
    // over from the filling above.
    ASSERT_NE(Wettbewerb_Anlegen(), nullptr);
    fuellen(60, 4, 6, 0); // a record of an earlier game beyond the saved ones
    ASSERT_TRUE(laden(pfad, Wettbewerb_Laden));
    // The pattern reference is set anew after a load: these leagues of 18 play a fixed table.
    for (int i = 0; i < 58; ++i) {
        ASSERT_EQ(w(i).muster, 18u) << i;
        // muster is the one field a load may change. Once its new value is checked, the old one is
        // put back, so that a single memcmp can cover all the other bytes of the record.
        w(i).muster = vorher[static_cast<size_t>(i)].muster;
        ASSERT_EQ(std::memcmp(&w(i), &vorher[static_cast<size_t>(i)], sizeof w(i)), 0) << i;
    }
    // Includes record 60, which was filled after the save: a load must also clear what lies beyond
    // the stored count.
    for (int i = 58; i < WETTBEWERB_ANZAHL; ++i) ASSERT_EQ(w(i).name[0], 0) << i;
    EXPECT_EQ(Wettbewerb_Get_Freundschaftsspiele(), 251);
    EXPECT_EQ(Wettbewerb_Get_Dummy_Anzahl(), 1);
    EXPECT_EQ(Wettbewerb_Paarungspuffer()[5], 77);
}

TEST_F(Wettbewerb_Test, EverySaveOfAGameStoresTheRecordsAsTheyAreThen)
{
    // The weekly save writes the records again and again, changed in place between the
    // saves; each save must load back as the records were at its time.
    for (int i = 0; i < 40; ++i) fuellen(i, 18, 34, WETTBEWERB_ENGLISCHE_TABELLE);
    const std::string pfad = (home.dir / "woche.bin").string();
    const struct {
        const char* name;
        // A plain function pointer, so the lambdas below capture nothing and reach the records
        // through w().
        void (*aendern)();
        // The number of used records after the change, which is also the index of the first record
        // that must be free after the load.
        int anzahl;
    } wochen[] = {
        {"first save", [] {}, 40},
        {"unchanged", [] {}, 40},
        {"a winner and a pairing", [] {
             w(20).sieger = 77;
             w(20).paarungen[3] = 9;
         }, 40},
        {"the last record's name", [] { w(39).name[0] = 'X'; }, 40},
        {"the old values back", [] {
             // These are the values fuellen gave the record: 40 + 20 = 60 for the winner and 3 %
             // 18 = 3 for the pairing. The records are thus back at an earlier content, and the
             // save must not keep the values of the step between.
             w(20).sieger = 60;
             w(20).paarungen[3] = 3;
         }, 40},
        {"a record more", [] { fuellen(40, 8, 14, 0); }, 41},
    };
    // The steps build on each other: each change is made to the records that the previous step
    // loaded, so the order of the table matters.
    for (const auto& woche : wochen) {
        woche.aendern();
        const int n = woche.anzahl;
        const auto vorher = kopie();
        ASSERT_TRUE(speichern(pfad, Wettbewerb_Speichern)) << woche.name;
        ASSERT_NE(Wettbewerb_Anlegen(), nullptr);
        ASSERT_TRUE(laden(pfad, Wettbewerb_Laden)) << woche.name;
        // In the first five steps record 40 must be free; the last step fills it, and then record
        // 41 must be.
        EXPECT_EQ(w(n).name[0], 0) << woche.name;
        for (int i = 0; i < n; ++i) {
            w(i).muster = vorher[static_cast<size_t>(i)].muster;
            ASSERT_EQ(std::memcmp(&w(i), &vorher[static_cast<size_t>(i)], sizeof w(i)), 0) << woche.name << ", record " << i;
        }
    }
}

TEST_F(Wettbewerb_Test, SettingsCacheStoresTheUsedRecordsWithTheFreeOneAfterThem)
{
    for (int i = 0; i < 58; ++i) fuellen(i, 16, 30, 0);
    const auto vorher = kopie();
    const std::string pfad = (home.dir / "cache.bin").string();
    ASSERT_TRUE(speichern(pfad, Wettbewerb_Binaer_Speichern));
    const auto bytes = datei(pfad);
    ASSERT_GT(bytes.size(), 12u);
    // The first word counts the bytes after itself, so it is four less than the file size.
    EXPECT_EQ(u32(bytes.data()), bytes.size() - 4);
    // 58 used records and the free one after them: 59 * 9508 = 560972 bytes before packing.
    EXPECT_EQ(u32(bytes.data() + 4), 59u * 9508u);

    ASSERT_NE(Wettbewerb_Anlegen(), nullptr);
    ASSERT_TRUE(laden(pfad, Wettbewerb_Binaer_Laden));
    for (int i = 0; i < 58; ++i) {
        ASSERT_EQ(w(i).muster, 16u) << i;
        w(i).muster = vorher[static_cast<size_t>(i)].muster;
        ASSERT_EQ(std::memcmp(&w(i), &vorher[static_cast<size_t>(i)], sizeof w(i)), 0) << i;
    }
    EXPECT_EQ(w(58).name[0], 0);
}

TEST_F(Wettbewerb_Test, DamagedSaveAndCacheBlocksAreRefusedAndChangeNothing)
{
    // Four records with the damage in the third: two intact ones come before it, so a loader that
    // stored records while still checking would be caught by the comparison of the whole array.
    for (int i = 0; i < 4; ++i) fuellen(i, 8, 14, 0);
    const std::string gut = (home.dir / "gut.bin").string();
    ASSERT_TRUE(speichern(gut, Wettbewerb_Speichern));
    const std::string cache = (home.dir / "cache.bin").string();
    ASSERT_TRUE(speichern(cache, Wettbewerb_Binaer_Speichern));

    // A record whose entrant count no list can hold, a link past the block, a bracket slot
    // past the slot list, a ban interval of 0.
    struct Fall {
        // Each case changes one field of an otherwise valid record, so a refusal can only come
        // from that field.
        const char* was;
        void (*kaputt)(Wettbewerb_Struktur&);
    } faelle[] = {
        {"Teilnehmer", [](Wettbewerb_Struktur& r) { r.anzahl_teilnehmer = 200; }},
        {"Teams", [](Wettbewerb_Struktur& r) { r.teams = 129; }},
        {"Runde", [](Wettbewerb_Struktur& r) { r.naechste_runde = 200; }},
        {"Quali-Ziel", [](Wettbewerb_Struktur& r) { r.quali_ziele[4][127] = 999; }},
        {"KO-Platz", [](Wettbewerb_Struktur& r) { r.ko_plaetze[3] = 128; }},
        {"Gelbsperre", [](Wettbewerb_Struktur& r) { r.intervall_gelbsperre = 0; }},
        {"Paarungen", [](Wettbewerb_Struktur& r) { r.anzahl_paarungen = 1027; }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        // Every case starts from the intact file, so that no damage adds up over the cases.
        ASSERT_TRUE(laden(gut, Wettbewerb_Laden));
        f.kaputt(w(2));
        const std::string pfad = (home.dir / "kaputt.bin").string();
        // Saving succeeds even with the damaged record; the limits are enforced when the file is
        // loaded.
        ASSERT_TRUE(speichern(pfad, Wettbewerb_Speichern));
        const std::string pfad_cache = (home.dir / "kaputt_cache.bin").string();
        ASSERT_TRUE(speichern(pfad_cache, Wettbewerb_Binaer_Speichern));
        // Brings back the intact records before the copy is taken. Without this the array would
        // already hold the damaged record, and a load that wrongly stored it would look like no
        // change.
        ASSERT_TRUE(laden(gut, Wettbewerb_Laden));
        const auto vorher = kopie();
        EXPECT_FALSE(laden(pfad, Wettbewerb_Laden));
        EXPECT_FALSE(laden(pfad_cache, Wettbewerb_Binaer_Laden));
        EXPECT_EQ(std::memcmp(Wettbewerb_Array, vorher.data(), sizeof(Wettbewerb_Struktur) * WETTBEWERB_ANZAHL), 0);
    }

    // A count beyond the block, and a cache file cut short.
    auto bytes = datei(gut);
    // Only the low byte of the count changes, from 4 to 201; the other three are 0. The block
    // behind it still holds four images.
    bytes[0] = 201;
    // The stream is a temporary that ends with this statement, which flushes and closes the file
    // before the load below opens it.
    std::ofstream((home.dir / "zuviele.bin"), std::ios::binary).write(reinterpret_cast<char*>(bytes.data()),
                                                                        static_cast<std::streamsize>(bytes.size()));
    EXPECT_FALSE(laden((home.dir / "zuviele.bin").string(), Wettbewerb_Laden));
    auto c = datei(cache);
    // The length word at the start is left as it was and now promises three bytes more than the
    // file has.
    c.resize(c.size() - 3);
    std::ofstream((home.dir / "kurz.bin"), std::ios::binary).write(reinterpret_cast<char*>(c.data()),
                                                                     static_cast<std::streamsize>(c.size()));
    // A file that ends early is a transfer error of the stream; the game would end.
    IO_Exit_Hook_Setzen([](int) {});
    EXPECT_FALSE(laden((home.dir / "kurz.bin").string(), Wettbewerb_Binaer_Laden));
    // The hook is shared by the whole process, so it is taken out again as soon as the one load
    // that needs it is over.
    IO_Exit_Hook_Setzen(nullptr);
    // After both refused files the last intact record is still in place.
    EXPECT_STREQ(w(3).name, "Wettbewerb 3");
}

namespace {

// One shape of competition and the number of pairing bytes its packed form must carry. A table of
// its own numbers keeps the expectation independent of the code that computes the length.
struct Packfall {
    const char* was;
    int teams, spieltage, best_of;
    uint32_t modus;
    int wer_gegen_wen; // WER_GEGEN_WEN bytes
    int getragen;      // pairing bytes the packed form carries
};

} // namespace

TEST_F(Wettbewerb_Test, PackedRecordsCarryTheirFieldsAndOnlyThePairingBytesInUse)
{
    const Packfall faelle[] = {
        // A double round robin of 18 holds its 17-day pattern of 9 pairs.
        {"Liga 18", 18, 34, 1, 0, 0, 17 * 9 * 2},
        // 24 teams would address 1104 bytes; the pattern holds 23 days of 12 pairs.
        {"Liga 24", 24, 46, 1, 0, 0, 23 * 12 * 2},
        {"Liga 5", 5, 10, 1, 0, 0, 5 * 2 * 2},
        {"KO 32 mit Liste", 32, 5, 2, WETTBEWERB_KO_SYSTEM, 124, 124},
        {"KO 32 ohne Liste", 32, 5, 2, WETTBEWERB_KO_SYSTEM, 0, 0},
        // A list longer than the rounds address is cut to what they address.
        {"KO 8", 8, 3, 1, WETTBEWERB_KO_SYSTEM, 40, 2 * (4 + 2 + 1)},
    };
    // A league without a list carries days * pairs * 2 bytes of its pattern, for 5 teams 5 * 2 * 2
    // = 20. For a knockout of 32 teams, 16 + 8 + 4 + 2 + 1 = 31 ties over two legs at two bytes
    // each make the 124 of its list; with no list it carries nothing. For 8 teams, 14 of the 40
    // listed bytes are carried.
    for (const Packfall& f : faelle) {
        SCOPED_TRACE(f.was);
        fuellen(0, f.teams, f.spieltage, f.modus);
        Wettbewerb_Struktur& q = w(0);
        // These fields are set after fuellen, which resets the whole record to the template first.
        q.best_of = f.best_of;
        q.anzahl_paarungen = f.wer_gegen_wen;
        q.anzahl_quali_listen = 3;
        q.quali_ziele[2][4] = 17; // list 2 ends at place 4; list 1 is empty
        std::vector<uint8_t> puffer(static_cast<size_t>(Wettbewerb_Packgroesse_Alle()));
        // Packing starts at position 3 and returns the position after the last byte, not a length.
        // Starting away from 0 shows that both directions respect the given position.
        const int ende = Wettbewerb_Packe_Eintrag(0, puffer.data(), static_cast<int>(puffer.size()), 3);
        ASSERT_GT(ende, 3);
        // Left without a value on purpose of the check: every field compared below must have been
        // written by the unpacking.
        Wettbewerb_Struktur u;
        ASSERT_EQ(Wettbewerb_Entpacke_Eintrag(&u, puffer.data(), ende, 3), ende);

        EXPECT_STREQ(u.name, q.name);
        EXPECT_STREQ(u.gruppen_name, q.gruppen_name);
        EXPECT_EQ(u.teams, q.teams);
        EXPECT_EQ(u.modus, q.modus);
        // Compares one slot for each team, the part of the list that fuellen has set.
        EXPECT_EQ(std::memcmp(u.ko_plaetze, q.ko_plaetze, static_cast<size_t>(f.teams)), 0);
        EXPECT_EQ(u.spielplan_id, q.spielplan_id);
        EXPECT_EQ(u.naechste_runde, q.naechste_runde);
        EXPECT_EQ(u.spieltage, q.spieltage);
        EXPECT_EQ(u.familie, q.familie);
        EXPECT_EQ(u.anzahl_quali_listen, 3);
        // Runs over all places, not just the carried ones: places after the end of a list, and the
        // whole empty list 1, must come back as -1.
        for (int k = 0; k < 3; ++k)
            for (int p = 0; p < WETTBEWERB_MAX_TEAMS; ++p) ASSERT_EQ(u.quali_ziele[k][p], q.quali_ziele[k][p]) << k << p;
        EXPECT_EQ(u.best_of, q.best_of);
        EXPECT_EQ(u.sieger, q.sieger);
        EXPECT_EQ(u.id, q.id);
        EXPECT_EQ(u.wichtig, q.wichtig);
        for (int s = 0; s < f.teams; ++s) ASSERT_EQ(u.slot_teams[s], q.slot_teams[s]);
        EXPECT_EQ(u.anzahl_teilnehmer, 5);
        EXPECT_EQ(u.teilnehmer[4], 64);
        for (int d = 0; d < f.spieltage; ++d) ASSERT_EQ(u.rundentext[d], q.rundentext[d]);
        // The pairing bytes in use arrive, the rest of the field stays as the template left it.
        for (int b = 0; b < WETTBEWERB_PAARUNGEN; ++b)
            ASSERT_EQ(u.paarungen[b], b < f.getragen ? q.paarungen[b] : 0) << b;
        // What the packed form leaves out keeps its template value.
        EXPECT_EQ(u.alias[0], 0);
        // The packed record had 120 here, 3 as kontinent and 1000 as team_mittel. Finding the
        // template values instead proves that these fields were not transferred.
        EXPECT_EQ(u.kalender_position, 5);
        EXPECT_EQ(u.kontinent, 0);
        EXPECT_EQ(u.team_mittel, 0);
        EXPECT_EQ(u.weiterkommen[0], -1);
    }
}

TEST_F(Wettbewerb_Test, AFreeRecordAndAnEmptyQualificationListPackToSingleBytes)
{
    // The fill value differs from both expected bytes, so the checks below can only pass if the
    // packing wrote them.
    std::vector<uint8_t> puffer(64, 0xEE);
    // Record 5 was never filled. Its two bytes are the length of an empty name, which counts the
    // terminator, and the terminator itself.
    ASSERT_EQ(Wettbewerb_Packe_Eintrag(5, puffer.data(), 64, 0), 2);
    EXPECT_EQ(puffer[0], 1);
    EXPECT_EQ(puffer[1], 0);
    Wettbewerb_Struktur u;
    // A pattern in every byte beforehand means the comparison with the template holds only if the
    // unpacking overwrites the complete record.
    std::memset(&u, 0x55, sizeof u);
    ASSERT_EQ(Wettbewerb_Entpacke_Eintrag(&u, puffer.data(), 2, 0), 2);
    EXPECT_EQ(std::memcmp(&u, &Wettbewerb_Vorlage(), sizeof u), 0);

    // Two records of the same fields, the second list empty (its length byte alone) or
    // ending with a target at place 9 (ten entries after the length byte).
    fuellen(0, 10, 18, 0);
    // The names of records 0 and 1 differ in one character but not in length, so the lists alone
    // decide the difference in size.
    fuellen(1, 10, 18, 0);
    w(1).quali_ziele[1][9] = 3;
    std::vector<uint8_t> a(20000), b(20000);
    const int la = Wettbewerb_Packe_Eintrag(0, a.data(), 20000, 0);
    const int lb = Wettbewerb_Packe_Eintrag(1, b.data(), 20000, 0);
    // Ten entries of four bytes, for places 0 to 9; the length byte is there in both records and
    // cancels out.
    EXPECT_EQ(lb - la, 40);
    // No room: nothing is written past the buffer.
    EXPECT_EQ(Wettbewerb_Packe_Eintrag(0, a.data(), la - 1, 0), 0);
    // 200 is the first index behind the array and is answered like missing room, with 0.
    EXPECT_EQ(Wettbewerb_Packe_Eintrag(200, a.data(), 20000, 0), 0);
}

TEST_F(Wettbewerb_Test, APackedRecordThatClaimsMoreThanItHoldsIsRefused)
{
    fuellen(0, 16, 30, 0);
    std::vector<uint8_t> puffer(20000);
    const int n = Wettbewerb_Packe_Eintrag(0, puffer.data(), 20000, 0);
    ASSERT_GT(n, 100);
    // A text is packed as length byte, characters and terminator. "Wettbewerb 0" takes 1 + 12 + 1
    // = 14 bytes and "Gruppe A" 10, so the team count starts at byte 24.
    const int name = 1 + static_cast<int>(std::strlen(w(0).name)) + 1;
    const int gruppe = 1 + static_cast<int>(std::strlen(w(0).gruppen_name)) + 1;
    const size_t teams_pos = static_cast<size_t>(name + gruppe);
    Wettbewerb_Struktur u;
    // Cuts the record at many places in steps of 37 bytes, starting with a loss of just the last
    // byte, so the end falls into different fields.
    for (int kurz = 1; kurz < n; kurz += 37) EXPECT_EQ(Wettbewerb_Entpacke_Eintrag(&u, puffer.data(), n - kurz, 0), -1);

    // Works on a new copy for each call, so exactly one byte differs from the valid record. The
    // length stays n: the refusal has to come from the value, not from a short buffer.
    auto mit = [&](size_t pos, uint8_t wert) {
        std::vector<uint8_t> b(puffer.begin(), puffer.begin() + n);
        b[pos] = wert;
        return Wettbewerb_Entpacke_Eintrag(&u, b.data(), n, 0);
    };
    EXPECT_EQ(mit(0, 40), -1);             // a name longer than its field
    EXPECT_EQ(mit(static_cast<size_t>(name), 30), -1); // a group name longer than its field
    EXPECT_EQ(mit(teams_pos, 129), -1);    // more teams than the slot list holds
    // The team count is stored low byte first: a 1 in the second byte adds 256 to the 16 teams.
    // Checking the low byte alone would miss it.
    EXPECT_EQ(mit(teams_pos + 1, 1), -1);  // 272 teams
    // The first qualification list claims more places than the competition has teams.
    const size_t quali = teams_pos + 8 + 16 + 112 + 4;
    // Confirms that the computed offset really hits the length byte of the first list, whose three
    // targets come from fuellen. Should the packed layout change, this line fails before the next
    // one can pass for a wrong reason.
    EXPECT_EQ(puffer[quali], 3);
    EXPECT_EQ(mit(quali, 17), -1);
    // The untouched record is still accepted, so the refusals above were due to the changes.
    EXPECT_EQ(Wettbewerb_Entpacke_Eintrag(&u, puffer.data(), n, 0), n);
}

namespace {

// The bytes the pretended server answers with. It returns a reference, so a test can replace or
// damage the answer between two requests.
std::vector<uint8_t>& antwort()
{
    static std::vector<uint8_t> a;
    return a;
}
// Kept apart from the size of antwort(), so a test can announce a length that does not match the
// bytes it holds.
int antwort_laenge = 0;
int32_t antwort_freundschaft = -1, antwort_dummies = 0;

// The answer as the remote call hands it over: a block of its own of the length sent.
void* als_block(const std::vector<uint8_t>& a, int laenge)
{
    if (laenge <= 0) return nullptr;
    void* b = W32_Memory_H_Alloc_Fill(static_cast<size_t>(laenge), nullptr, 0);
    // Copies no more than the answer holds, even when a test announces a greater length; the
    // smaller of both sizes limits the read as well as the write.
    std::memcpy(b, a.data(), std::min(a.size(), static_cast<size_t>(laenge)));
    return b;
}

// Takes the place of the remote call. It checks the type string the client sends and then takes
// the arguments in just that order, as va_arg can neither go back nor check a type.
int server(int request, const char* types, va_list werte)
{
    if (request == Anfrage_Id(Anfrage::WETTBEWERB_INIT)) {
        EXPECT_STREQ(types, "iC<=0I<4I<4");
        void** ziel = va_arg(werte, void**);
        *va_arg(werte, int32_t*) = antwort_freundschaft;
        *va_arg(werte, int32_t*) = antwort_dummies;
        *ziel = als_block(antwort(), antwort_laenge);
        return antwort_laenge;
    }
    if (request == Anfrage_Id(Anfrage::WETTBEWERB_VOR_MENUE)) {
        // For this request the size of antwort() alone decides the length; antwort_laenge plays no
        // part.
        EXPECT_STREQ(types, "vC<=0");
        *va_arg(werte, void**) = als_block(antwort(), static_cast<int>(antwort().size()));
        return 0;
    }
    // Other requests get 0, and their targets stay untouched.
    return 0;
}

// Takes over the block: its bytes are copied first and then it is freed, so the caller must not
// use the pointer afterwards.
void antwort_setzen(void* block, int laenge)
{
    antwort().assign(static_cast<uint8_t*>(block), static_cast<uint8_t*>(block) + laenge);
    antwort_laenge = laenge;
    W32_Memory_H_Free(block);
}

// Holds the hook for the length of a test. The destructor also runs when an ASSERT leaves the test
// early, so neither the hook nor the client mode reaches the next test.
struct Client {
    Client() { Internet_Client_Read_Hook_Setzen(server); }
    ~Client()
    {
        Internet_Client_Read_Hook_Setzen(nullptr);
        Netzwerk_Modus_Setzen(Netzmodus::Allein);
    }
};

} // namespace

TEST_F(Wettbewerb_Test, AClientRebuildsTheCompetitionsAndTheirRunningStateFromTheServer)
{
    for (int i = 0; i < 3; ++i) fuellen(i, 8, 14, i == 2 ? WETTBEWERB_KO_SYSTEM : 0);
    // Replaces the 14 matchdays from fuellen: a knockout of 8 teams has three rounds, with 4, 2
    // and 1 ties.
    w(2).spieltage = 3;
    Wettbewerb_Set_Freundschaftsspiele(251);
    Wettbewerb_Set_Dummy_Anzahl(1);
    const auto server_stand = kopie();

    // Server and client share one process and one record array. The server's two blocks are
    // therefore made first, then the array is emptied, and only then does the client part fill it
    // from the blocks.
    void* block = nullptr;
    int freundschaft = 0, dummies = 0;
    const int n = Wettbewerb_Internet_Server_Init(&block, &freundschaft, &dummies);
    ASSERT_GT(n, 0);
    EXPECT_EQ(freundschaft, 251);
    antwort_setzen(block, n);
    antwort_freundschaft = freundschaft;
    antwort_dummies = dummies;
    void* zustand = nullptr;
    // Changed after the first block was made, so these values can reach the client only through
    // the second one.
    w(1).spieltag = 9;
    w(1).anzahl_teilnehmer = 2;
    w(1).runde_laeuft = 1;
    const int z = Wettbewerb_Internet_Server_Vor_Menue(&zustand);
    ASSERT_GT(z, 0);
    // Kept aside, because antwort() must first serve the request for the competitions themselves.
    std::vector<uint8_t> zustands_block(static_cast<uint8_t*>(zustand), static_cast<uint8_t*>(zustand) + z);
    W32_Memory_H_Free(zustand);

    ASSERT_NE(Wettbewerb_Anlegen(), nullptr);
    Client c;
    EXPECT_EQ(Wettbewerb_Internet_Client_Init(), 0); // only a client asks
    Netzwerk_Modus_Setzen(Netzmodus::Client);
    ASSERT_EQ(Wettbewerb_Internet_Client_Init(), 1);
    EXPECT_EQ(Wettbewerb_Get_Freundschaftsspiele(), 251);
    EXPECT_EQ(Wettbewerb_Get_Dummy_Anzahl(), 1);
    for (int i = 0; i < 3; ++i) {
        const Wettbewerb_Struktur& s = server_stand[static_cast<size_t>(i)];
        EXPECT_STREQ(w(i).name, s.name);
        EXPECT_EQ(w(i).id, s.id);
        EXPECT_EQ(w(i).slot_teams[7], s.slot_teams[7]);
        // The server had 120; the client shows the template's 5, since the packed form leaves this
        // field out.
        EXPECT_EQ(w(i).kalender_position, 5);
        EXPECT_EQ(w(i).alias[0], 0);
    }
    EXPECT_EQ(w(3).name[0], 0);

    antwort().assign(zustands_block.begin(), zustands_block.end());
    ASSERT_EQ(Wettbewerb_Internet_Client_Vor_Menue(), 1);
    EXPECT_EQ(w(1).spieltag, 9);
    // The first block brought 5 entrants, and the running state lowers them to 2.
    EXPECT_EQ(w(1).anzahl_teilnehmer, 2);
    EXPECT_EQ(w(1).runde_laeuft, 1);
    // The state of record 1 must not spill into its neighbour.
    EXPECT_EQ(w(0).spieltag, 0);

    // A state that gives the first record a new matchday but ends inside the last one is
    // refused whole: no record takes its part of it.
    std::vector<uint8_t> roh(static_cast<size_t>(Wettbewerb_Zustandsgroesse_Alle()));
    // The state is unpacked, changed and packed again, so the damaged block is valid as packed
    // data and only the reading of the records can notice the missing byte.
    const int64_t roh_laenge = Util_RLE_Unpack(zustands_block.data(), zustands_block.size(), roh.data(), roh.size());
    ASSERT_GT(roh_laenge, 4);
    const int32_t neuer_spieltag = 5;
    // The raw state begins with the matchday of record 0. It is 0 so far, so a 5 there after the
    // refusal would reveal a state applied in part.
    std::memcpy(roh.data(), &neuer_spieltag, 4);
    std::vector<uint8_t> kurz(static_cast<size_t>(Util_RLE_Max_Packed(static_cast<uint64_t>(roh_laenge))));
    const uint32_t k = Util_RLE_Pack(roh.data(), kurz.data(), static_cast<uint32_t>(roh_laenge - 1));
    antwort().assign(kurz.begin(), kurz.begin() + k);
    antwort_laenge = static_cast<int>(k);
    std::vector<uint8_t> vorher(sizeof(Wettbewerb_Struktur) * WETTBEWERB_ANZAHL);
    std::memcpy(vorher.data(), Wettbewerb_Array, vorher.size());
    EXPECT_EQ(Wettbewerb_Internet_Client_Vor_Menue(), 0);
    EXPECT_EQ(std::memcmp(Wettbewerb_Array, vorher.data(), vorher.size()), 0);
    EXPECT_EQ(w(0).spieltag, 0);
}

TEST_F(Wettbewerb_Test, AClientRefusesABlockThatDoesNotHoldTogether)
{
    fuellen(0, 8, 14, 0);
    void* block = nullptr;
    const int n = Wettbewerb_Internet_Server_Init(&block, nullptr, nullptr);
    ASSERT_GT(n, 0);
    antwort_setzen(block, n);
    // Later cases overwrite antwort(), so the intact block is kept to start from again.
    const std::vector<uint8_t> gut = antwort();
    antwort_freundschaft = -1;
    antwort_dummies = 0;

    ASSERT_NE(Wettbewerb_Anlegen(), nullptr);
    // A record that the server's block does not have: it must survive each refusal and vanish once
    // a block is accepted.
    fuellen(4, 6, 10, 0);
    const auto vorher = kopie();
    Client c;
    Netzwerk_Modus_Setzen(Netzmodus::Client);
    auto unveraendert = [&] {
        return std::memcmp(Wettbewerb_Array, vorher.data(), sizeof(Wettbewerb_Struktur) * WETTBEWERB_ANZAHL) == 0;
    };

    // A header that claims more raw bytes than all records can pack into.
    uint32_t riesig = static_cast<uint32_t>(Wettbewerb_Packgroesse_Alle()) + 1;
    // The packed block starts with its raw length, so these four bytes alone make the false claim;
    // the data behind them is unchanged.
    std::memcpy(antwort().data(), &riesig, 4);
    EXPECT_EQ(Wettbewerb_Internet_Client_Init(), 0);
    EXPECT_TRUE(unveraendert());
    // A reply longer than the receiving buffer.
    antwort() = gut;
    // One byte more than the worst case of packing all records. The bytes themselves are the
    // intact ones, so the announced length is what gets refused.
    antwort_laenge = static_cast<int>(Util_RLE_Max_Packed(static_cast<uint64_t>(Wettbewerb_Packgroesse_Alle()))) + 1;
    EXPECT_EQ(Wettbewerb_Internet_Client_Init(), 0);
    // Records that end before the 200th: the raw block is one byte short.
    std::vector<uint8_t> roh(static_cast<size_t>(Wettbewerb_Packgroesse_Alle()));
    const int64_t roh_laenge = Util_RLE_Unpack(gut.data(), gut.size(), roh.data(), roh.size());
    ASSERT_GT(roh_laenge, 200);
    std::vector<uint8_t> kurz(static_cast<size_t>(Util_RLE_Max_Packed(static_cast<uint64_t>(roh_laenge))));
    // Packed again from one raw byte less, so the header and the data agree and the shortage
    // appears only when the records are read.
    const uint32_t k = Util_RLE_Pack(roh.data(), kurz.data(), static_cast<uint32_t>(roh_laenge - 1));
    antwort().assign(kurz.begin(), kurz.begin() + k);
    antwort_laenge = static_cast<int>(k);
    EXPECT_EQ(Wettbewerb_Internet_Client_Init(), 0);
    // Too many placeholders.
    antwort() = gut;
    antwort_laenge = n;
    // The block is intact here; the count travels beside it and has to be checked as well before
    // anything is stored.
    antwort_dummies = 300;
    EXPECT_EQ(Wettbewerb_Internet_Client_Init(), 0);
    EXPECT_TRUE(unveraendert());
    antwort_dummies = 0;
    // The same block with an allowed count is accepted, which shows that the earlier refusals left
    // the client able to ask again.
    EXPECT_EQ(Wettbewerb_Internet_Client_Init(), 1);
    EXPECT_STREQ(w(0).name, "Wettbewerb 0");
    // An accepted block replaces the whole array, so the client's own record 4 is gone.
    EXPECT_EQ(w(4).name[0], 0);
}
