/*
 * Exercises the global player arrays along the paths their bytes take: into a save or cache block
 * and back, from server to client, and from a client back to the server. The tests write straight
 * into the arrays, run a routine and compare bytes or fields, so they depend on the arrays being
 * allocated for Spieler_Anzahl players beforehand. Network blocks are built or unpacked by hand,
 * which pins their layout. The client tests install a read hook that answers in place of a server;
 * hook, network mode and session team are global state and have to be set before the call under
 * test.
 */
#include "box_capture.h"
#include "club/rueckgabe.h"
#include "club/spielerdaten.h"
#include "club/spielerdaten_test.h"
#include "club/teamspieler.h"
#include "club_welt.h"
#include "net/netzwerk.h"
#include "transport/fernaufruf_test.h"
#include "platform/w32_memory.h"
#include "save_datei.h"
#include "season/kalender.h"

#include <algorithm>
#include <cstdarg>
#include <cstring>
#include <vector>

namespace {

using Spielerdaten_Test = Club_Welt;

// Fills every byte of the three arrays from a simple generator, so that a lost or
// shifted byte anywhere shows in the comparison.
void arrays_fuellen(uint32_t saat)
{
    // saat is captured by reference, so the sequence runs on from one array to the next and the
    // three arrays do not receive the same noise.
    auto fuellen = [&](void* p, size_t n) {
        auto* b = static_cast<unsigned char*>(p);
        for (size_t i = 0; i < n; ++i) {
            // Unsigned arithmetic wraps modulo 2^32, so the overflow is well defined. The stored
            // byte comes from bits 16 to 23, because the low bits of such a generator repeat after
            // short periods. The generator advances through the zero runs too: bytes 0 to 36 are
            // zero, 37 to 110 noise, 111 to 147 zero again.
            saat = saat * 1103515245u + 12345u;
            // Runs of equal bytes as well as noise, so the packer meets both.
            b[i] = (i / 37) % 3 == 0 ? 0 : static_cast<unsigned char>(saat >> 16);
        }
    };
    size_t n = static_cast<size_t>(Spieler_Anzahl);
    fuellen(Spieler_Struktur_Array, n * sizeof(Spieler_Struktur));
    fuellen(Spieler_Fix_Array, n * sizeof(Spieler_Fix));
    fuellen(Spieler_Client_Egal_Array, n * sizeof(Spieler_Client_Egal));
}

// Sends the same records through both pairs of writer and reader and expects the bytes back, apart
// from two things the load settles itself: the top bit of gesicht and the last byte of both name
// fields.
TEST_F(Spielerdaten_Test, SaveAndCacheBlocksKeepEveryRecordByteAndSetThePictureMarksAnew)
{
    arrays_fuellen(7);
    Spieler_Set_Gewerkschafts_Praesi(-123);
    // Noise alone leaves the top bit of gesicht to chance. Setting it for the first 40 players
    // guarantees that there are marks which the load has to clear.
    for (int p = 0; p < 40; ++p) Spieler_Fix_Array[p].gesicht |= static_cast<int32_t>(0x80000000u);
    const int anzahl = Spieler_Anzahl;
    // The expected values are copies, because loading writes into the very arrays they are taken
    // from.
    std::vector<Spieler_Struktur> s(Spieler_Struktur_Array, Spieler_Struktur_Array + anzahl);
    std::vector<Spieler_Fix> f(Spieler_Fix_Array, Spieler_Fix_Array + anzahl);
    std::vector<Spieler_Client_Egal> c(Spieler_Client_Egal_Array, Spieler_Client_Egal_Array + anzahl);

    // Pairs a writer with its reader, so that the block format and the config format run through
    // identical checks.
    struct Weg {
        int (*schreiben)(FILE*);
        int (*lesen)(FILE*);
    };
    for (Weg w : {Weg{Spieler_Write_Bin_Block, Spieler_Read_Bin_Block}, Weg{Spieler_Write_Config_Bin, Spieler_Read_Config_Bin}}) {
        Save_Datei datei;
        ASSERT_EQ(datei.schreiben(w.schreiben), 1);
        // A different value between writing and reading proves that -123 comes out of the file and
        // is not just left over in memory.
        Spieler_Set_Gewerkschafts_Praesi(5);
        ASSERT_EQ(datei.lesen(w.lesen), 1);
        ASSERT_EQ(Spieler_Anzahl, anzahl);
        EXPECT_EQ(Spieler_Get_Gewerkschafts_Praesi(), -123);
        // No player pictures exist here, so every mark is cleared; the rest is equal.
        for (int p = 0; p < anzahl; ++p) {
            ASSERT_EQ(std::memcmp(&Spieler_Struktur_Array[p], &s[static_cast<size_t>(p)], sizeof(Spieler_Struktur)), 0) << p;
            ASSERT_EQ(std::memcmp(&Spieler_Client_Egal_Array[p], &c[static_cast<size_t>(p)], sizeof(Spieler_Client_Egal)), 0) << p;
            // The expectation starts from the saved record and is then changed in the places where
            // a load may differ, so a difference in some other byte still fails the comparison.
            Spieler_Fix erwartet = f[static_cast<size_t>(p)];
            // The mask goes through uint32_t because gesicht is signed; it clears bit 31 and keeps
            // the 31 bits of the face code.
            erwartet.gesicht = static_cast<int32_t>(static_cast<uint32_t>(erwartet.gesicht) & 0x7FFFFFFFu);
            // Names always end inside their fields, whatever the block held.
            erwartet.nachname[sizeof erwartet.nachname - 1] = 0;
            // The noise can leave a non-zero byte at the end of a name field, so the expected
            // record gets the same terminator that the load is to put there.
            erwartet.vorname[sizeof erwartet.vorname - 1] = 0;
            ASSERT_EQ(std::memcmp(&Spieler_Fix_Array[p], &erwartet, sizeof(Spieler_Fix)), 0) << p;
            ASSERT_EQ(Spieler_Client_Marken[p], 0);
        }
        // Put the marks back for the second way.
        for (int p = 0; p < 40; ++p) Spieler_Fix_Array[p].gesicht |= static_cast<int32_t>(0x80000000u);
    }
}

// Asks for arrays of the size that is already there and expects the count unchanged and all four
// arrays zeroed.
TEST_F(Spielerdaten_Test, ArraysMadeAgainForTheSameNumberReadZero)
{
    // A load keeps the arrays of the same number of players: whatever the game wrote
    // into them before is gone, as in arrays made anew.
    const int anzahl = Spieler_Anzahl;
    arrays_fuellen(11);
    // arrays_fuellen does not touch the marks, so they get a non-zero pattern of their own, one
    // byte per player; without it the last check could pass on marks that had been zero all along.
    std::memset(Spieler_Client_Marken, 0xA5, static_cast<size_t>(anzahl));
    ASSERT_EQ(Spieler_Arrays_Anlegen(anzahl), 1);
    ASSERT_EQ(Spieler_Anzahl, anzahl);
    const size_t n = static_cast<size_t>(anzahl);
    // Looks at raw bytes instead of fields, so padding is covered as well. An empty range would
    // count as zero, which is why the number of players is asserted first.
    auto null = [](const void* p, size_t laenge) {
        const auto* b = static_cast<const unsigned char*>(p);
        return std::all_of(b, b + laenge, [](unsigned char x) { return x == 0; });
    };
    EXPECT_TRUE(null(Spieler_Struktur_Array, n * sizeof(Spieler_Struktur)));
    EXPECT_TRUE(null(Spieler_Fix_Array, n * sizeof(Spieler_Fix)));
    EXPECT_TRUE(null(Spieler_Client_Egal_Array, n * sizeof(Spieler_Client_Egal)));
    EXPECT_TRUE(null(Spieler_Client_Marken, n));
}

// A header whose count cannot be met has to make the reader return 0 and leave a defined state
// behind: no array and a count of -1, not the arrays of the game before.
TEST_F(Spielerdaten_Test, ADamagedCountIsRefusedAndLeavesNoArrays)
{
    Save_Datei datei;
    ASSERT_EQ(datei.schreiben([](FILE* f) {
        // Read as a little-endian 32-bit number, the first four bytes are 0x7FFFFFFF. No records
        // follow the header, so the reader has nothing but the count to judge by.
        unsigned char kopf[8] = {0xFF, 0xFF, 0xFF, 0x7F, 0xFF, 0xFF, 0xFF, 0xFF}; // 2^31-1 players
        return IO_Write(f, kopf, 8);
    }), 1);
    Box_Capture cap;
    EXPECT_EQ(datei.lesen(Spieler_Read_Bin_Block), 0);
    EXPECT_EQ(Spieler_Struktur_Array, nullptr);
    EXPECT_EQ(Spieler_Anzahl, -1);
}

// Checks which players a request 0 returns and how the block is laid out. A value of -1 means that
// an argument is not given; a player number outranks a team, and a team outranks a competition.
TEST_F(Spielerdaten_Test, Request0ChoosesPlayersByTheFirstGivenArgument)
{
    const int a = erster(3);
    kader(3, {a, a + 1, a + 2});
    kader(2, {erster(2)});
    Spieler_Fix_Array[7].nation = 42;
    struct Fall {
        int modus, wettbewerb, team, spieler;
        std::vector<int> erwartet;
    };
    // The third row gives both competition 5 and team 3 and expects just the squad of team 3. The
    // last row uses Spieler_Anzahl itself, the first number past the end of the arrays.
    const Fall faelle[] = {
        {SPIELER_NETZ_STRUKTUR, -1, 3, 7, {7}},      // the player wins over the team
        {SPIELER_NETZ_FIX, -1, 3, 7, {7}},
        {SPIELER_NETZ_STRUKTUR, 5, 3, -1, {a, a + 1, a + 2}},
        {SPIELER_NETZ_STRUKTUR, -1, -1, Spieler_Anzahl, {}}, // outside the arrays: nothing
    };
    for (const Fall& fall : faelle) {
        void* block = nullptr;
        int laenge = Spieler_Internet_Server_Send(&block, fall.modus, fall.wettbewerb, fall.team, fall.spieler);
        // Odd modes carry Spieler_Struktur records, even modes Spieler_Fix records. In front of
        // each record stands its player number in two bytes, so entry i begins at i * (2 + satz).
        size_t satz = (fall.modus & 1) ? sizeof(Spieler_Struktur) : sizeof(Spieler_Fix);
        ASSERT_EQ(laenge, static_cast<int>(fall.erwartet.size() * (2 + satz)));
        const auto* b = static_cast<const unsigned char*>(block);
        for (size_t i = 0; i < fall.erwartet.size(); ++i) {
            int16_t nr;
            // Copying the two bytes out avoids any demand on alignment or type at that place in
            // the raw block.
            std::memcpy(&nr, b + i * (2 + satz), 2);
            EXPECT_EQ(nr, fall.erwartet[i]);
            const void* quelle = (fall.modus & 1) ? static_cast<const void*>(&Spieler_Struktur_Array[nr])
                                                  : static_cast<const void*>(&Spieler_Fix_Array[nr]);
            EXPECT_EQ(std::memcmp(b + i * (2 + satz) + 2, quelle, satz), 0);
        }
        // The caller owns the block and has to free it. The check covers the row without players,
        // where the pointer may still be null.
        if (block) W32_Memory_H_Free(block);
    }
    // Every player in number order.
    void* block = nullptr;
    // With all three arguments at -1 the whole array is sent. The 50 bytes per player are the
    // 2-byte number and a 48-byte Spieler_Fix, so a change in the size of that record shows up
    // here.
    EXPECT_EQ(Spieler_Internet_Server_Send(&block, SPIELER_NETZ_FIX, -1, -1, -1), Spieler_Anzahl * 50);
    W32_Memory_H_Free(block);
    Box_Capture cap;
    EXPECT_EQ(Spieler_Internet_Server_Send(nullptr, 1, -1, -1, 7), 0);
    EXPECT_TRUE(cap.logged("Spieler_Internet_Server_Send: NULL-Pointer!"));
}

// A block of request 1: the players' records as the server holds them, each moved to the
// grid column given (a change the formation screen makes).
std::vector<unsigned char> rueckblock(const std::vector<int>& nummern, int8_t spalte)
{
    // The block starts with 20 player numbers of 4 bytes, which take bytes 0 to 79; the records
    // follow from byte 80 in the same order, so number i belongs to record i.
    std::vector<unsigned char> b(SPIELER_RUECK_GROESSE, 0);
    for (int i = 0; i < SPIELER_RUECK_PLAETZE; ++i) {
        // Places beyond the given list hold -1, the sign for an empty place.
        int32_t p = i < static_cast<int>(nummern.size()) ? nummern[static_cast<size_t>(i)] : -1;
        std::memcpy(b.data() + 4 * i, &p, 4);
        // The tests also pass numbers outside the arrays. Those get a zeroed record, so that
        // building the block does not itself read past the array.
        Spieler_Struktur s = p >= 0 && p < Spieler_Anzahl ? Spieler_Struktur_Array[p] : Spieler_Struktur{};
        s.raster_x = spalte;
        std::memcpy(b.data() + 80 + i * sizeof s, &s, sizeof s);
    }
    return b;
}

// The server decides by the team of the session whose players may be changed, not by what the
// block claims. The columns tell the story: 1 is the starting value, 5 comes from the valid block
// and 3 from the blocks to be refused.
TEST_F(Spielerdaten_Test, Request1TakesOnlyTheSendersOwnPlayers)
{
    const int eigen = erster(1), fremd = erster(2);
    std::vector<int> eigene;
    for (int i = 0; i < 15; ++i) eigene.push_back(eigen + i);
    // The squad has 16 players but the block will name 15. The last one, eigen + 15, serves as the
    // control that has to keep column 1.
    kader(1, {eigen, eigen + 1, eigen + 2, eigen + 3, eigen + 4, eigen + 5, eigen + 6, eigen + 7, eigen + 8,
              eigen + 9, eigen + 10, eigen + 11, eigen + 12, eigen + 13, eigen + 14, eigen + 15});
    kader(2, {fremd});
    Netzwerk_Modus_Setzen(Netzmodus::Server);
    Internet_Sitzung.aktuelles_team = 1;
    for (int p = eigen; p < eigen + 16; ++p) Spieler_Struktur_Array[p].raster_x = 1;
    Spieler_Struktur_Array[fremd].raster_x = 1;

    // Places 15..19 empty: only the first 15 players change.
    auto gueltig = rueckblock(eigene, 5);
    Spieler_Internet_Server_Get_Data_Back(gueltig.data(), SPIELER_RUECK_GROESSE);
    for (int i = 0; i < 15; ++i) EXPECT_EQ(Spieler_Struktur_Array[eigen + i].raster_x, 5);
    EXPECT_EQ(Spieler_Struktur_Array[eigen + 15].raster_x, 1);

    // Forged: another club's player, numbers outside the arrays, a short block.
    Box_Capture cap;
    // The four numbers are a player of club 2, a negative one, the first one past the end and a
    // very large one.
    auto gefaelscht = rueckblock({fremd, -7, Spieler_Anzahl, 1 << 30}, 3);
    Spieler_Internet_Server_Get_Data_Back(gefaelscht.data(), SPIELER_RUECK_GROESSE);
    EXPECT_EQ(Spieler_Struktur_Array[fremd].raster_x, 1);
    EXPECT_TRUE(cap.logged("gehoert nicht zu Team 1"));
    auto kurz = rueckblock({eigen}, 3);
    // One byte less than the full size has to be refused whole. The named player is the sender's
    // own, so the length is the reason that he keeps column 5.
    Spieler_Internet_Server_Get_Data_Back(kurz.data(), SPIELER_RUECK_GROESSE - 1);
    EXPECT_EQ(Spieler_Struktur_Array[eigen].raster_x, 5);
    Spieler_Internet_Server_Get_Data_Back(nullptr, SPIELER_RUECK_GROESSE);
    EXPECT_TRUE(cap.logged("Spieler_Internet_Server_Get_Data_Back: NULL-Pointer!"));
}

// Covers the two small answers: the number of players, written through a pointer, and the list of
// new client players with its count in front.
TEST_F(Spielerdaten_Test, Requests2And3GiveTheCountAndTheNewClientPlayers)
{
    int anzahl = 0;
    Spieler_Internet_Server_Send_Startinfo(&anzahl);
    EXPECT_EQ(anzahl, Spieler_Anzahl);
    Spieler_Struktur_Array[3].status = SP_STATUS_NEUER_CLIENT;
    // status is a set of bits. Player 1701 carries a second flag and still has to be listed, while
    // player 4 has just the other flag and has to be left out.
    Spieler_Struktur_Array[1701].status = SP_STATUS_NEUER_CLIENT | SP_STATUS_SCOUT;
    Spieler_Struktur_Array[4].status = SP_STATUS_SCOUT;
    void* block = nullptr;
    // Six bytes are three 16-bit values: the count 2, then the numbers 3 and 1701 in rising order.
    ASSERT_EQ(Spieler_Internet_Server_Send_New_Client_Data(&block), 6);
    int16_t w[3];
    std::memcpy(w, block, 6);
    EXPECT_EQ(w[0], 2);
    EXPECT_EQ(w[1], 3);
    EXPECT_EQ(w[2], 1701);
    W32_Memory_H_Free(block);
    Box_Capture cap;
    Spieler_Internet_Server_Send_Startinfo(nullptr);
    EXPECT_TRUE(cap.logged("Spieler_Internet_Server_Send_Startinfo: NULL-Pointer!"));
}

// The test's server: the client's request 0 runs the server routine on a second set
// of records (the server's), swapped in for the call.
struct Server_Welt {
    // Both vectors have to be filled with Spieler_Anzahl records before the hook is installed,
    // because antwort copies their full length over the live arrays.
    static inline std::vector<Spieler_Struktur> struktur;
    static inline std::vector<Spieler_Fix> fix;
    static inline int aufrufe = 0;
    static int antwort(int request, const char*, va_list werte)
    {
        // Counts requests of other kinds too, before they are turned away with 0.
        ++aufrufe;
        if (request != Anfrage_Id(Anfrage::SPIELER)) return 0;
        // The arguments have to be taken in the order the client passed them. Separate declarators
        // are initialised from left to right, so modus, wettbewerb, team and spieler each get the
        // right value.
        void** block = va_arg(werte, void**);
        int modus = va_arg(werte, int), wettbewerb = va_arg(werte, int), team = va_arg(werte, int),
            spieler = va_arg(werte, int);
        // Client and server share one set of global arrays in this process, so the client's
        // records are put aside while the server routine runs.
        std::vector<Spieler_Struktur> s_client(Spieler_Struktur_Array, Spieler_Struktur_Array + Spieler_Anzahl);
        std::vector<Spieler_Fix> f_client(Spieler_Fix_Array, Spieler_Fix_Array + Spieler_Anzahl);
        std::memcpy(Spieler_Struktur_Array, struktur.data(), struktur.size() * sizeof(Spieler_Struktur));
        std::memcpy(Spieler_Fix_Array, fix.data(), fix.size() * sizeof(Spieler_Fix));
        int l = Spieler_Internet_Server_Send(block, modus, wettbewerb, team, spieler);
        // The client's records have to be back before the return, since the client then merges the
        // answer into these arrays.
        std::memcpy(Spieler_Struktur_Array, s_client.data(), s_client.size() * sizeof(Spieler_Struktur));
        std::memcpy(Spieler_Fix_Array, f_client.data(), f_client.size() * sizeof(Spieler_Fix));
        return l;
    }
};

// Follows one client through three fetches. The mixing mode takes strength, form and injury from
// the server but keeps the client's line-up fields; the Fix mode brings face codes; the plain
// Struktur mode overwrites all.
TEST_F(Spielerdaten_Test, ClientFetchMergesItsOwnClubAndKeepsItsPictureMarks)
{
    const int a = erster(1);
    kader(1, {a, a + 1});
    // The server starts as a copy of the client, so the differences are exactly the fields set in
    // the loop below.
    Server_Welt::struktur.assign(Spieler_Struktur_Array, Spieler_Struktur_Array + Spieler_Anzahl);
    Server_Welt::fix.assign(Spieler_Fix_Array, Spieler_Fix_Array + Spieler_Anzahl);
    for (int p : {a, a + 1}) {
        Spieler_Struktur& s = Server_Welt::struktur[static_cast<size_t>(p)];
        s.staerke = 8000;
        s.max_staerke = 10000;
        s.attribute[5] = 77;
        s.form = 555;
        s.verletzt_wochen = 3;
        s.status = 0;
        s.aufstellungsplatz = 19;
        s.raster_x = 1;
        Server_Welt::fix[static_cast<size_t>(p)].gesicht = static_cast<int32_t>(0x80000000u | 1234);
        // The client's own line-up work.
        Spieler_Struktur& c = Spieler_Struktur_Array[p];
        c.status = SP_STATUS_STARTELF;
        c.aufstellungsplatz = 3;
        c.raster_x = 4;
        c.manndecker = 9;
    }
    // The server sends the top bit for both players, but here just player a has it. Afterwards a
    // has to keep it and a + 1 must not gain it.
    Spieler_Fix_Array[a].gesicht = static_cast<int32_t>(0x80000000u);
    Netzwerk_Modus_Setzen(Netzmodus::Client);
    Internet_Sitzung.aktuelles_team = 1;
    Internet_Client_Read_Hook_Setzen(Server_Welt::antwort);

    EXPECT_GT(Spieler_Internet_Client_Get_Data(SPIELER_NETZ_MISCHEN, -1, 1, -1), 0);
    for (int p : {a, a + 1}) {
        const Spieler_Struktur& c = Spieler_Struktur_Array[p];
        EXPECT_EQ(c.staerke, 8000);
        EXPECT_EQ(c.max_staerke, 10000);
        EXPECT_EQ(c.attribute[5], 77);
        EXPECT_EQ(c.form, 555);
        EXPECT_EQ(c.verletzt_wochen, 3);
        EXPECT_EQ(c.status, SP_STATUS_STARTELF);
        EXPECT_EQ(c.aufstellungsplatz, 3);
        EXPECT_EQ(c.raster_x, 4);
        EXPECT_EQ(c.manndecker, 9);
        // Bit 0 of the mark says that the Struktur record is held. After the Fix fetch further
        // down bit 1 joins it, which gives the value 3.
        EXPECT_EQ(Spieler_Client_Marken[p] & 1, 1);
    }
    // Mode 4: the face codes arrive, the marks stay the client's.
    Spieler_Internet_Client_Get_Data(SPIELER_NETZ_FIX, -1, 1, -1);
    EXPECT_EQ(static_cast<uint32_t>(Spieler_Fix_Array[a].gesicht), 0x80000000u | 1234);
    EXPECT_EQ(static_cast<uint32_t>(Spieler_Fix_Array[a + 1].gesicht), 1234u);
    EXPECT_EQ(Spieler_Client_Marken[a], 3);
    // Both kinds are held now: fetching the player on demand asks nothing.
    int vorher = Server_Welt::aufrufe;
    Spieler_Internet_Client_Hole_Spieler(a);
    EXPECT_EQ(Server_Welt::aufrufe, vorher);
    // Player a + 5 is not in the squad that was fetched, so neither of his records is held and the
    // counter rises by two.
    Spieler_Internet_Client_Hole_Spieler(a + 5);
    EXPECT_EQ(Server_Welt::aufrufe, vorher + 2);
    // Any other Struktur mode replaces the record whole.
    Spieler_Internet_Client_Get_Data(SPIELER_NETZ_STRUKTUR, -1, -1, a);
    // The 19 is the server's place; the client's 3, which survived the mixing mode, is gone.
    EXPECT_EQ(Spieler_Struktur_Array[a].aufstellungsplatz, 19);
    // The hook outlives the test, so it is removed before another test can run into it.
    Internet_Client_Read_Hook_Setzen(nullptr);
}

// A client's join takes every player's main records; its manager's first turn on the
// server's same day finds nothing newer and does not fetch them again, every later turn
// does. A first turn on a later day (the server played on while the manager chose his
// club) fetches them too.
TEST_F(Spielerdaten_Test, AJoinTakesThePlayersRecordsOnceWhenTheFirstTurnFollowsOnTheSameDay)
{
    // A static local can be used in a lambda without a capture.
    static int abrufe = 0;
    Internet_Client_Read_Hook_Setzen([](int request, const char*, va_list werte) {
        if (request == Anfrage_Id(Anfrage::SPIELER)) {
            // The block pointer comes first in the argument list and has to be consumed to reach
            // the mode behind it.
            va_arg(werte, void**);
            abrufe += va_arg(werte, int) == SPIELER_NETZ_STRUKTUR;
        }
        return 0;
    });
    Netzwerk_Modus_Setzen(Netzmodus::Client);
    const int anzahl = Spieler_Anzahl;
    // For day 0 the count runs 1, 1, 2, and for day 3 it runs 1, 2, 3: after the join, the first
    // refresh and the second refresh.
    for (const int erster_zug : {0, 3}) {
        SCOPED_TRACE("first turn on day " + std::to_string(erster_zug));
        abrufe = 0;
        Kalender_Init(nullptr);
        Spieler_Free();
        // The hook returns 0 and writes no answer, so no count can come from it; the test puts the
        // number back between freeing the arrays and joining.
        Spieler_Anzahl = anzahl;
        Spieler_Internet_Client_Init();
        EXPECT_EQ(abrufe, 1);
        Kalender_Init(Kalender_Tag_Zu_Datum(erster_zug, 1));
        Spieler_Internet_Client_Refresh();
        EXPECT_EQ(abrufe, erster_zug == 0 ? 1 : 2);
        Spieler_Internet_Client_Refresh();
        EXPECT_EQ(abrufe, erster_zug == 0 ? 2 : 3);
    }
    Internet_Client_Read_Hook_Setzen(nullptr);
    Kalender_Free();
}

// The block holds three whole entries and 7 spare bytes, 157 bytes with entries of 50. Just the
// entry for player 5 may be taken.
TEST_F(Spielerdaten_Test, ClientTakesOnlyWholeEntriesOfKnownPlayers)
{
    const size_t satz = 2 + sizeof(Spieler_Fix);
    std::vector<unsigned char> block(3 * satz + 7, 0);
    // -2 lies before the array and Spieler_Anzahl just behind it. The cast needs the number of
    // players to fit into 16 bits.
    int16_t nummern[3] = {5, -2, static_cast<int16_t>(Spieler_Anzahl)};
    for (int i = 0; i < 3; ++i) {
        std::memcpy(block.data() + i * satz, &nummern[i], 2);
        // Byte 2 of an entry is the first byte of its record, which is the first letter of
        // nachname.
        block[i * satz + 2] = 'X';
    }
    EXPECT_EQ(Spieler_Client_Block_Uebernehmen(block.data(), static_cast<int>(block.size()), SPIELER_NETZ_FIX), 1);
    EXPECT_EQ(Spieler_Fix_Array[5].nachname[0], 'X');
}

} // namespace
