/*
 * Checks the accessors through which the player records are read and written: numbers, texts,
 * blocks and the whole attribute array. The tests preset raw fields, go through an accessor and
 * compare the answer, the stored field and the debug log. Three of them run the short inline
 * accessor Spieler_Wert against the full Spieler_Wert_Zugriff on the same data, since both have to
 * agree in value, record and log. Refusals are told by neutral results and log lines, so
 * Box_Capture is opened before the call that is to be watched. The network mode is global and
 * decides whether a write is allowed.
 */
#include "box_capture.h"
#include "club/spieler_test.h"
#include "club_welt.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

using Spieler_Test = Club_Welt;

// The value argument is 0 on purpose: for a code without a field the accessor hands that argument
// back, so such a read gives 0.
int lesen(int code, int p) { return Spieler_Wert(code, p, 0, READ); }

// Each row presets one field, makes one access and checks three things: the returned number, what
// a later read gives and what was logged. The first two can differ, because the return value shows
// the clamped argument and the read shows what the field could keep.
TEST_F(Spieler_Test, AccessorModesClampAndKeepFieldWidths)
{
    const int p = 5;
    struct Fall {
        int code, vorher, wert, modus, ergebnis, danach;
        const char* log; // a fragment the debug log must show, or nullptr for none
    };
    // Some rows traced: 300 remaining appearances are clamped to 150, in the answer and in the
    // field. 300 injured weeks pass the bound and are returned whole, but one byte keeps only 300
    // & 0xFF = 44. A maximum strength of 7999 is returned as given and reads back as 6000, a whole
    // multiple of 2000. Energy is computed from the run of appearances, 10000 - 30 = 9970, so the
    // write of 5 changes nothing.
    const Fall faelle[] = {
        {SP_REST_EINSAETZE, 0, 300, WRITE, 150, 150, "Grenzen [0,150], wert=300,modus=55"},
        {SP_REST_EINSAETZE, 0, 80, WRITE, 80, 80, nullptr},
        {SP_GROESSE, 0, 100, WRITE, 140, 140, "Grenzen [140,250], wert=100,modus=54"},
        {SP_HEIMATLAND, 0, -5, WRITE, -1, -1, "wert=-5,modus=100"},
        {SP_VERLETZT_WOCHEN, 0, 300, WRITE, 300, 300 & 0xFF, nullptr}, // bound 10000, stored in one byte
        {SP_MAX_STAERKE, 0, 7999, WRITE, 7999, 6000, nullptr},
        {SP_HALBSTERN_STAERKE, 5999, 0, READ, 5, 5, nullptr},
        {SP_STAERKE, 6500, 0, READ_PROZENT, 50, 6500, nullptr},
        {3, 120, 0, READ_PROZENT, 120, 120, nullptr},     // attribute states have no percentage
        {SP_ZWEIKAEMPFE, 7, 0, ZAEHLE_HOCH, 0, 8, nullptr},           // counting up returns the value argument
        {SP_REST_EINSAETZE, 40, 0, ZAEHLE_HOCH, 40, 40, nullptr},        // only L, M and N count
        {SP_ENERGIE, 30, 5, WRITE, 5, 9970, "ENERGIE nicht beschreibbar"},
        {SP_HALBSTERN_STAERKE_MIT_ABZUG, 0, 3, WRITE, 3, 0, "SP_HALBSTERN_STAERKE_MIT_ABZUG nicht beschreibbar"},
        {60, 0, 77, READ, 77, 77, "SPIELER_Wert: Falscher Parameter!"},
        {102, 0, 12, WRITE, 12, 12, "SPIELER_Wert: Falscher Parameter!"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.code);
        // Both records are cleared for each row, so that no row sees what an earlier one stored.
        Spieler_Struktur_Array[p] = {};
        Spieler_Fix_Array[p] = {};
        // Preset through the raw field the code reaches.
        switch (f.code) {
        // Half stars and strength are two views of one field: 5999 in staerke reads as 5 half
        // stars.
        case SP_HALBSTERN_STAERKE:
        case SP_STAERKE: Spieler_Struktur_Array[p].staerke = static_cast<int16_t>(f.vorher); break;
        case 3: Spieler_Struktur_Array[p].attribute[3] = static_cast<int16_t>(f.vorher); break;
        case SP_ZWEIKAEMPFE: Spieler_Struktur_Array[p].zaehler_l = static_cast<uint16_t>(f.vorher); break;
        case SP_REST_EINSAETZE: Spieler_Struktur_Array[p].rest_einsaetze = static_cast<int16_t>(f.vorher); break;
        case SP_ENERGIE: Spieler_Struktur_Array[p].einsatzserie = static_cast<int16_t>(f.vorher); break;
        default: break;
        }
        Box_Capture cap;
        EXPECT_EQ(Spieler_Wert(f.code, p, f.wert, f.modus), f.ergebnis);
        // Codes 59 to 64 and those above 101 are not read back. For code 60 the expected 77 is
        // only the argument handed back, and lesen, which passes 0, could not give it.
        if (f.code < 59 || f.code > 64) {
            if (f.code <= 101) {
                int gelesen = f.code == SP_ENERGIE ? lesen(SP_ENERGIE, p) : lesen(f.code, p);
                EXPECT_EQ(gelesen, f.danach);
            }
        }
        // Looked at after the read back, so in a row without a fragment the read has to be silent
        // as well as the access itself.
        if (f.log) EXPECT_TRUE(cap.logged(f.log)) << f.log;
        else EXPECT_TRUE(Box_Capture::log().empty()) << Box_Capture::log().front();
    }
    // Strength in half stars writes the whole strength.
    Spieler_Wert(SP_HALBSTERN_STAERKE, p, 7, WRITE);
    // One half star is 1000 points of strength: 7 x 1000 = 7000.
    EXPECT_EQ(lesen(SP_STAERKE, p), 7000);
    // The face code is never clamped, so the picture mark in bit 31 survives.
    EXPECT_EQ(Spieler_Wert(SP_GESICHT, p, static_cast<int>(0x80001234u), WRITE), static_cast<int>(0x80001234u));
    // With bit 31 set the code is negative as an int, so a lower bound of 0 would have wiped it
    // out.
    EXPECT_LT(lesen(SP_GESICHT, p), 0);
    EXPECT_EQ(static_cast<uint32_t>(lesen(SP_GESICHT, p)), 0x80001234u);
}

// The inline read answers exactly as the full accessor, for every code and for fields
// whose every byte is set (negative strengths, signed bytes, high status bits).
TEST_F(Spieler_Test, InlineReadsAnswerAsTheFullAccessor)
{
    const int p = 7;
    // Spreads seed and position over the bytes by a multiplication and keeps bits 24 to 31 of the
    // product. With seed 1 the first byte is 0x9E, from 2654435761 = 0x9E3779B1. The result is the
    // same in every run, so a mismatch can be repeated from the seed in the message.
    auto fuellen = [](void* ziel, size_t n, unsigned saat) {
        auto* b = static_cast<unsigned char*>(ziel);
        for (size_t i = 0; i < n; ++i) b[i] = static_cast<unsigned char>((saat + i * 151u) * 2654435761u >> 24);
    };
    // Each record gets its own seed, so a read that went to the wrong record would hardly find
    // equal bytes there.
    for (unsigned saat : {1u, 77u, 200u}) {
        fuellen(&Spieler_Struktur_Array[p], sizeof(Spieler_Struktur), saat);
        fuellen(&Spieler_Fix_Array[p], sizeof(Spieler_Fix), saat + 1);
        fuellen(&Spieler_Client_Egal_Array[p], sizeof(Spieler_Client_Egal), saat + 2);
        std::string abweichungen;
        // The range runs past both ends of the codes, and the player numbers past both ends of the
        // array, because the inline path has to treat bad arguments like the full one.
        for (int code = -2; code <= 103; ++code)
            for (int spieler : {p, -1, SPIELER}) {
                const int inline_wert = Spieler_Wert(code, spieler, 0, READ);
                const int voll = Spieler_Wert_Zugriff(code, spieler, 0, READ);
                // Mismatches are gathered and not asserted one by one, so a single run names every
                // code that differs.
                if (inline_wert != voll)
                    abweichungen += "code " + std::to_string(code) + " player " + std::to_string(spieler) + ": " +
                                    std::to_string(inline_wert) + " != " + std::to_string(voll) + "\n";
            }
        EXPECT_EQ(abweichungen, "") << "fill " << saat;
    }
}

TEST_F(Spieler_Test, StatusFlagModes)
{
    const int p = 9;
    // Clearing 0x30 must take exactly these two bits and leave 0x800 and 0x20000, whether or not
    // they lie next to them.
    Spieler_Struktur_Array[p].status = 0x30 | 0x800 | 0x20000;
    Spieler_Wert(SP_STATUS, p, 0x30, CLR_FLAG);
    EXPECT_EQ(static_cast<uint32_t>(lesen(SP_STATUS, p)), 0x800u | 0x20000u);

    Box_Capture cap;
    Spieler_Wert(SP_STATUS, p, -5, OR_FLAG); // clamped to 0: nothing set
    EXPECT_EQ(static_cast<uint32_t>(lesen(SP_STATUS, p)), 0x800u | 0x20000u);
    // The upper bound is logged as -1, yet 0x1000 passes whole further down, so -1 does not act as
    // an upper limit.
    EXPECT_TRUE(cap.logged("Grenzen [0,-1], wert=-5,modus=75"));

    // 0x10000 may only be read. One such bit makes the accessor refuse the whole value, so 0x40 is
    // not set either.
    Spieler_Wert(SP_STATUS, p, 0x10000 | 0x40, OR_FLAG);
    EXPECT_TRUE(cap.logged("Flag nur lesbar!"));
    EXPECT_EQ(static_cast<uint32_t>(lesen(SP_STATUS, p)), 0x800u | 0x20000u);

    Spieler_Wert(SP_STATUS, p, 0x1000, XOR_FLAG);
    EXPECT_TRUE(lesen(SP_STATUS, p) & 0x1000);
    Spieler_Wert(SP_STATUS, p, 0x1000, XOR_FLAG);
    EXPECT_FALSE(lesen(SP_STATUS, p) & 0x1000);

    // SET_FLAG replaces the status instead of adding to it: 0x800 and 0x20000 are gone afterwards
    // and exactly 0x44 is left.
    Spieler_Wert(SP_STATUS, p, 0x44, SET_FLAG);
    EXPECT_EQ(lesen(SP_STATUS, p), 0x44);

    // A plain WRITE is refused for the status, which has to be changed through the flag modes;
    // 0x44 stays.
    Spieler_Wert(SP_STATUS, p, 0x80, WRITE);
    EXPECT_TRUE(cap.logged("Spieler_Wert: WRITE bei Status!"));
    EXPECT_EQ(lesen(SP_STATUS, p), 0x44);
}

// Setting and clearing flags through the inline path leaves the status and returns the
// value exactly as the full accessor does, for clamped and refused values as well.
TEST_F(Spieler_Test, InlineFlagWritesActAsTheFullAccessor)
{
    // The inline path is compared with the full accessor on every pairing of two modes, four
    // states and nine values.
    const int p = 11;
    const uint32_t vorher[] = {0u, 0x30u | 0x800u | 0x20000u, 0xFFFFFFFFu, 0x80010001u};
    // 0x7FFEFFFF is every bit from 0 to 30 except the read-only 0x10000, which the next two values
    // carry alone and together with 0x40. The last two are negative and so fall under the lower
    // bound.
    const int werte[] = {0, 0x30, 0x800, 0x1, 0x7FFEFFFF, 0x10000, 0x10040, -5, static_cast<int>(0x80000000u)};
    std::string abweichungen;
    for (int modus : {OR_FLAG, CLR_FLAG})
        for (uint32_t status : vorher)
            for (int wert : werte) {
                // The status is put back before each of the two calls; otherwise the second would
                // start from the result of the first and a difference could hide.
                Spieler_Struktur_Array[p].status = status;
                const int voll = Spieler_Wert_Zugriff(SP_STATUS, p, wert, modus);
                const uint32_t voll_danach = Spieler_Struktur_Array[p].status;
                Spieler_Struktur_Array[p].status = status;
                const int schnell = Spieler_Wert(SP_STATUS, p, wert, modus);
                const uint32_t schnell_danach = Spieler_Struktur_Array[p].status;
                if (voll != schnell || voll_danach != schnell_danach)
                    abweichungen += "mode " + std::to_string(modus) + " status " + std::to_string(status) +
                                    " value " + std::to_string(wert) + ": " + std::to_string(schnell_danach) +
                                    " != " + std::to_string(voll_danach) + "\n";
            }
    EXPECT_EQ(abweichungen, "");
    // Players that do not exist are left to the full accessor.
    for (int spieler : {-1, SPIELER}) {
        Box_Capture cap;
        EXPECT_EQ(Spieler_Wert(SP_STATUS, spieler, 0x40, OR_FLAG), 0);
        EXPECT_TRUE(cap.logged("Fehler: Aufruf von Spieler_Wert mit spnr = " + std::to_string(spieler)));
    }
}

// A write through the inline accessor leaves the records, the answer and the log lines
// exactly as the full accessor does: every code, values inside, on and beyond each bound,
// players that do not exist, and a network client writing to its own club and to another.
TEST_F(Spieler_Test, ShortWritesActAsTheFullAccessor)
{
    // Each club gets a squad of one player, because a client's right to write depends on the club
    // that lists the player.
    const int eigener = erster(1), fremder = erster(2);
    kader(1, {eigener});
    kader(2, {fremder});
    Internet_Sitzung.aktuelles_team = 1;
    // Every byte set, so that a store of the wrong width or place shows in the neighbours.
    for (int p : {eigener, fremder}) {
        unsigned char* b = reinterpret_cast<unsigned char*>(&Spieler_Struktur_Array[p]);
        for (size_t i = 0; i < sizeof(Spieler_Struktur); ++i) b[i] = static_cast<unsigned char>(0xA5 ^ (i * 37));
    }
    // Values come in neighbouring pairs such as 150 and 151 or 10000 and 10001, so that a bound
    // that is off by one in either path shows up.
    const int werte[] = {-2, -1, 0, 1, 6, 7, 10, 11, 19, 20, 99, 100, 150, 151, 10000, 10001, 12999, 70000, 9000000};
    // One snapshot holds all three records of a player, so a store that lands in the wrong one of
    // them is noticed too.
    struct Stand {
        Spieler_Struktur s;
        Spieler_Fix f;
        Spieler_Client_Egal c;
    };
    const auto stand = [](int spieler) {
        // Zeroed first: for a number outside the array nothing is copied, both snapshots are
        // equal, and only the answer and the log are compared.
        Stand st{};
        if (spieler >= 0 && spieler < SPIELER) {
            st.s = Spieler_Struktur_Array[spieler];
            st.f = Spieler_Fix_Array[spieler];
            st.c = Spieler_Client_Egal_Array[spieler];
        }
        return st;
    };
    const auto setzen = [](int spieler, const Stand& st) {
        // Needed for -1 and SPIELER, which have no records to put back.
        if (spieler < 0 || spieler >= SPIELER) return;
        Spieler_Struktur_Array[spieler] = st.s;
        Spieler_Fix_Array[spieler] = st.f;
        Spieler_Client_Egal_Array[spieler] = st.c;
    };
    std::string abweichungen;
    int falsch = 0;
    for (Netzmodus modus : {Netzmodus::Allein, Netzmodus::Client})
        for (int spieler : {eigener, fremder, -1, SPIELER})
            for (int code = -2; code <= 103; ++code)
                for (int wert : werte) {
                    Netzwerk_Modus_Setzen(modus);
                    // The order matters here: snapshot, full access, copies of its result and log,
                    // restore, short access, comparison, and a second restore so that the next
                    // value starts from the same bytes.
                    const Stand vorher = stand(spieler);
                    Box_Capture cap;
                    const int voll = Spieler_Wert_Zugriff(code, spieler, wert, WRITE);
                    const Stand voll_danach = stand(spieler);
                    const std::vector<std::string> voll_log = Box_Capture::log();
                    setzen(spieler, vorher);
                    // Without this the log of the short access would still hold the lines of the
                    // full one and never compare equal to a non-empty log.
                    Box_Capture::log().clear();
                    const int kurz = Spieler_Wert(code, spieler, wert, WRITE);
                    const Stand kurz_danach = stand(spieler);
                    // The counter goes up only on a mismatch, because && evaluates it last. All
                    // mismatches are counted, but only the first ten are described, which keeps
                    // the message readable.
                    if ((voll != kurz || std::memcmp(&voll_danach, &kurz_danach, sizeof(Stand)) != 0 ||
                         voll_log != Box_Capture::log()) &&
                        ++falsch <= 10)
                        abweichungen += "client " + std::to_string(static_cast<int>(modus)) + " player " +
                                        std::to_string(spieler) + " code " + std::to_string(code) + " value " +
                                        std::to_string(wert) + "\n";
                    setzen(spieler, vorher);
                }
    // The last round leaves the client mode on, so it is switched back.
    Netzwerk_Modus_Setzen(Netzmodus::Allein);
    EXPECT_EQ(falsch, 0) << abweichungen;
}

TEST_F(Spieler_Test, BadPlayerNumbersGiveNeutralResults)
{
    // The numbers just below and just above the array. Each accessor has its own neutral answer:
    // 0, an error text that can still be printed, or a null pointer.
    for (int p : {-1, SPIELER}) {
        Box_Capture cap;
        EXPECT_EQ(Spieler_Wert(SP_STAERKE, p, 5, WRITE), 0);
        EXPECT_TRUE(cap.logged("Fehler: Aufruf von Spieler_Wert mit spnr = " + std::to_string(p)));
        EXPECT_STREQ(Spieler_String(SP_NACHNAME, p, nullptr, READ), "Spieler_String_Error");
        EXPECT_EQ(Spieler_Zeiger(SP_ZONEN, p, nullptr, READ), nullptr);
        EXPECT_TRUE(cap.logged("Fehler: Aufruf von Spieler_Zeiger"));
    }
    // Once the records are freed even player 0 does not exist and gets the same answer as a bad
    // number.
    Spieler_Free();
    Box_Capture cap;
    EXPECT_EQ(Spieler_Wert(SP_STAERKE, 0, 0, READ), 0);
    EXPECT_TRUE(cap.logged("Fehler: Aufruf von Spieler_Wert mit spnr = 0"));
}

TEST_F(Spieler_Test, ClientWritesToOtherClubsAreRefused)
{
    const int eigener = erster(1), fremder = erster(2);
    kader(1, {eigener});
    kader(2, {fremder});
    // Switched to client only after the squads are set up. From here on, writes are allowed for
    // players of team 1 alone.
    Netzwerk_Modus_Setzen(Netzmodus::Client);
    Internet_Sitzung.aktuelles_team = 1;

    Box_Capture cap;
    EXPECT_EQ(Spieler_Wert(SP_STAERKE, fremder, 9000, WRITE), 0);
    EXPECT_TRUE(cap.logged("Spieler_Wert: CLIENT-WRITE!"));
    EXPECT_EQ(Spieler_String(SP_NACHNAME, fremder, "Neu", WRITE), nullptr);
    EXPECT_TRUE(cap.logged("Spieler_String: CLIENT-WRITE!"));
    int16_t zone[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    EXPECT_EQ(Spieler_Zeiger(SP_ZONEN, fremder, zone, WRITE), nullptr);
    EXPECT_TRUE(cap.logged("Spieler_Zeiger: CLIENT-WRITE!"));
    int werte[SPIELER_ATTRIBUTE_FELD] = {};
    werte[58] = 12000;
    Spieler_Attribute(fremder, werte, WRITE);
    EXPECT_TRUE(cap.logged("Spieler_Attribute: CLIENT-WRITE!"));
    // The refused strengths 9000 and 12000, the zone and the name must have left no trace, so the
    // raw fields are read and not the accessors.
    EXPECT_EQ(Spieler_Struktur_Array[fremder].staerke, 0);
    EXPECT_EQ(Spieler_Struktur_Array[fremder].zonen[0], 0);
    EXPECT_STREQ(Spieler_Fix_Array[fremder].nachname, "");

    // Flag operations are not guarded, and the own club's players are writable.
    Spieler_Wert(SP_STATUS, fremder, 0x40, OR_FLAG);
    EXPECT_EQ(lesen(SP_STATUS, fremder), 0x40);
    EXPECT_EQ(Spieler_Wert(SP_STAERKE, eigener, 9000, WRITE), 9000);
    EXPECT_EQ(lesen(SP_STAERKE, eigener), 9000);
}

TEST_F(Spieler_Test, TextsAndBlocks)
{
    const int a = 3, b = 4;
    // The text has 30 characters, of which the field keeps 24.
    Spieler_String(SP_NACHNAME, a, "Abcdefghijklmnopqrstuvwxyz1234", WRITE);
    EXPECT_EQ(std::strlen(Spieler_String(SP_NACHNAME, a, nullptr, READ)), 24u);
    Spieler_String(SP_NACHNAME, b, "Brandt", WRITE);
    Spieler_String(SP_VORNAME, a, "K.x", WRITE);
    Spieler_String(SP_VORNAME, b, "L.", WRITE);
    // A first name is kept as two characters, so "K.x" loses its last one.
    EXPECT_STREQ(Spieler_String(SP_VORNAME, a, nullptr, READ), "K.");
    Spieler_Fix_Array[b].nation = 40;
    EXPECT_STREQ(Spieler_String(SP_VOLLNAME, b, nullptr, READ), "L. Brandt");
    // The land mark carries the nation in four digits with leading zeros: 40 becomes 0040.
    EXPECT_STREQ(Spieler_String(SP_NAME_LAND, b, nullptr, READ), "^gll0040 Brandt");
    EXPECT_STREQ(Spieler_String(SP_VOLLNAME_LAND, b, nullptr, READ), "^gll0040 L. Brandt");

    // Both calls return the same buffer, and the second overwrites the text of the first. A caller
    // who needs two of these texts at once has to copy the first.
    char* erst = Spieler_String(SP_VORNAME_2_STELLIG, a, nullptr, READ);
    char* zweit = Spieler_String(SP_VORNAME_2_STELLIG, b, nullptr, READ);
    EXPECT_EQ(erst, zweit);
    EXPECT_STREQ(zweit, "L.");

    Spieler_Struktur_Array[a].staerke = 950;
    // The two strength texts do not follow one plain scale: 950 gives 9.5 while 1000 gives 19.
    EXPECT_STREQ(Spieler_String(SP_STAERKE_STRING, a, nullptr, READ), "9.5");
    EXPECT_STREQ(Spieler_Staerke_Text(1000), "19");

    Box_Capture cap;
    EXPECT_EQ(Spieler_String(SP_NAME_LAND, a, "x", WRITE), nullptr);
    EXPECT_TRUE(cap.logged("Spieler_String(SP_NAME_LAND..): Write verboten!"));
    EXPECT_STREQ(Spieler_String(506, a, nullptr, READ), "FEHLER in Spieler_String: falscher Modus!");
    EXPECT_TRUE(cap.logged("Spieler_String: Falscher Parameter!"));

    auto* attr = static_cast<int16_t*>(Spieler_Zeiger(SP_ATTRIBUTE_BLOCK, a, nullptr, READ));
    // The pointer leads into the live record and not to a copy, so whatever is written through it
    // changes the player directly.
    ASSERT_EQ(attr, Spieler_Struktur_Array[a].attribute);
    int16_t start[SPIELER_ATTRIBUT_ANZAHL];
    for (int i = 0; i < SPIELER_ATTRIBUT_ANZAHL; ++i) start[i] = static_cast<int16_t>(i * 3);
    // A successful write also returns a null pointer, the same as the refusals below; only the log
    // tells them apart. The entry checked next is 53 x 3 = 159.
    EXPECT_EQ(Spieler_Zeiger(SP_START_ATTRIBUTE, a, start, WRITE), nullptr);
    EXPECT_EQ(Spieler_Client_Egal_Array[a].start_attribute[53], 159);
    EXPECT_EQ(Spieler_Zeiger(SP_ZONEN, a, nullptr, WRITE), nullptr);
    EXPECT_TRUE(cap.logged("Spieler_Zeiger: Write && Zeiger=NULL!"));
    EXPECT_EQ(Spieler_Zeiger(SP_ZONEN, a, start, COPY_OUT), nullptr);
    EXPECT_TRUE(cap.logged("Spieler_Zeiger: weder READ noch WRITE!"));
}

TEST_F(Spieler_Test, AttributeArrayExchange)
{
    const int p = 11;
    // The array holds the attributes first and single values behind them. Slot 54 comes back as
    // the height, slot 58 as the strength.
    int werte[SPIELER_ATTRIBUTE_FELD];
    for (int i = 0; i < 54; ++i) werte[i] = i;
    werte[54] = 140; // out of range: reported, still stored
    werte[55] = 90;
    werte[56] = 4;
    werte[57] = 500;
    werte[58] = 7000;
    Box_Capture cap;
    Spieler_Attribute(p, werte, WRITE);
    EXPECT_TRUE(cap.logged("Spieler_Attribute: wert falsch!"));
    EXPECT_EQ(Spieler_Struktur_Array[p].attribute[53], 53);
    EXPECT_EQ(lesen(SP_GROESSE, p), 140);

    int gelesen[SPIELER_ATTRIBUTE_FELD] = {};
    Spieler_Attribute(p, gelesen, READ);
    EXPECT_EQ(gelesen[52], 52);
    // Slot 53 was stored as 53 a moment ago, so a read does not return everything a write put in.
    EXPECT_EQ(gelesen[53], -1); // the star always reads -1
    EXPECT_EQ(gelesen[55], 90);
    EXPECT_EQ(gelesen[58], 7000);
    // A missing array is reported with the player's number, although 11 itself is a sound one.
    Spieler_Attribute(p, nullptr, READ);
    EXPECT_TRUE(cap.logged("Fehler: Aufruf von Spieler_Attribut mit spnr = 11"));
}

TEST_F(Spieler_Test, TeamOfAPlayerIsTheFirstListHoldingHim)
{
    const int p = erster(2) + 3;
    kader(2, {erster(2), p});
    kader(3, {p}); // listed twice: the first team wins
    EXPECT_EQ(Spieler_Get_Team(p), 2);
    // A player whom no squad lists belongs to team -1.
    EXPECT_EQ(Spieler_Get_Team(erster(3) + 1), -1);
}

} // namespace
