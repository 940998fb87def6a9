// Remote calls: the type strings, the blocks both sides build, what the server refuses
// (and that it then changes nothing), the client's view of a reply that does not fit,
// and a whole session between two processes over the loopback.
#include "net/netzmanager.h"
#include "box_capture.h"
#include "club/bank.h"
#include "club/global.h"
#include "club/manager.h"
#include "club/rueckgabe.h"
#include "club/spielerdaten.h"
#include "club/stadion.h"
#include "club/team.h"
#include "club/teamdaten.h"
#include "club/werbung.h"
#include "game/ablauf_test.h"
#include "club/club_welt.h"
#include "season/news.h"
#include "season/news_test.h"
#include "season/richter.h"
#include "net/internet.h"
#include "net/internet_test.h"
#include "net/netzspiel.h"
#include "os/os_clock_test.h"
#include "loopback_server.h"
#include "netz_anfrage.h"
#include "netz_welt.h"
#include "platform/liste.h"
#include "platform/rle.h"
#include "platform/app_test.h"
#include "transport/fernaufruf_test.h"

#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <functional>
#include <string>

namespace {

// A world of four clubs with managers, plus the connection layer.
struct Internet_Test : Netz_Fixture {
    static constexpr int TEAMS = Club_Welt::TEAMS;
    void SetUp() override
    {
        Netz_Fixture::SetUp();
        Netzwerk_Modus_Setzen(Netzmodus::Allein);
        Internet_Sitzung = {};
        Team_Globale.aktives_team = -1;
        ASSERT_EQ(Team_Arrays_Anlegen(TEAMS, TEAMS, 0), 1);
        ASSERT_EQ(Spieler_Arrays_Anlegen(Club_Welt::SPIELER), 1);
        for (int t = 1; t < TEAMS; ++t) {
            void* m = W32_Memory_H_Alloc_Fill(MANAGER_STRUKTUR_GROESSE, nullptr, 0);
            Team_Zeiger(TEAM_MANAGER, t, m, WRITE);
            Team_Fix_Array[t].liga = 1; // a club in a league, which a manager may take
        }
        Club_Welt::kader(1, {Club_Welt::erster(1), Club_Welt::erster(1) + 1});
        Club_Welt::kader(2, {Club_Welt::erster(2)});
    }
    void TearDown() override
    {
        Spieler_Free();
        Team_Freigeben(1);
        Internet_Sitzung = {};
        Team_Globale.aktives_team = -1;
        Netz_Fixture::TearDown();
    }
};

std::vector<uint8_t> bytes(std::initializer_list<int> v)
{
    std::vector<uint8_t> b;
    for (int x : v) b.push_back(static_cast<uint8_t>(x));
    return b;
}

void le32(std::vector<uint8_t>& b, uint32_t v)
{
    for (int k = 0; k < 4; ++k) b.push_back(static_cast<uint8_t>(v >> (8 * k)));
}

// A request block as a client would build it, from the type string and raw data area.
std::vector<uint8_t> anfrage(int id, const std::string& typen, const std::vector<uint8_t>& daten, int team = 0,
                             uint32_t marker = INTERNET_MARKER, int laenge_feld = -1)
{
    std::vector<uint8_t> b;
    le32(b, marker);
    le32(b, static_cast<uint32_t>(id));
    le32(b, static_cast<uint32_t>(laenge_feld >= 0 ? laenge_feld : static_cast<int>(typen.size()) + 1));
    le32(b, static_cast<uint32_t>(team));
    b.insert(b.end(), typen.begin(), typen.end());
    b.push_back(0);
    b.insert(b.end(), daten.begin(), daten.end());
    return b;
}

std::string antwort_typen(const std::vector<uint8_t>& a)
{
    return std::string(reinterpret_cast<const char*>(a.data() + 12));
}

// While it lives, every attribute is defined with the threshold 200, no prerequisites, no
// window and nothing it protects against; the definitions before come back after it.
struct Attribute_Definiert {
    std::array<Attribut_Definition_Struct, GLOBAL_MAX_ATTRIBUTE> vorher = std::to_array(Attribut_Definition);
    int anzahl_vorher = Attribut_Definition_Anzahl;
    Attribute_Definiert()
    {
        Attribut_Definition_Anzahl = GLOBAL_MAX_ATTRIBUTE;
        for (Attribut_Definition_Struct& d : Attribut_Definition) {
            d = Attribut_Definition_Struct{};
            d.noetige_punkte = 200;
            d.punkte_training = 20;
            for (int& v : d.voraussetzung) v = -1;
            for (int& v : d.schutz_gegen_neg) v = -1;
            d.moeglich_wann[0] = d.moeglich_wann[1] = -1;
        }
    }
    ~Attribute_Definiert()
    {
        std::copy(vorher.begin(), vorher.end(), Attribut_Definition);
        Attribut_Definition_Anzahl = anzahl_vorher;
    }
    Attribute_Definiert(const Attribute_Definiert&) = delete;
    Attribute_Definiert& operator=(const Attribute_Definiert&) = delete;
};

std::vector<uint8_t> gepackt(const std::vector<uint8_t>& roh)
{
    std::vector<uint8_t> p(static_cast<size_t>(Util_RLE_Max_Packed(roh.size())));
    p.resize(Util_RLE_Pack(roh.data(), p.data(), static_cast<uint32_t>(roh.size())));
    return p;
}

} // namespace

// What Internet_Aufruf lets through at compile time: the calls as the game writes them,
// and none of the mistakes a hand-written argument list can make against its row.
TEST(Anfrage_Tabelle, ArgumentsAreCheckedAgainstTheirRowAtCompileTime)
{
    struct Vertraege {
        char b[176];
    };
    struct Zu_Klein {
        char b[100];
    };
    uint8_t klein[100];
    (void)klein;
    // The bank credit: amount and rate go behind pointers; by value they were taken for
    // addresses.
    EXPECT_TRUE((Anfrage_Argumente_Passen<Anfrage::BANK_VERTRAG, 0, float*, float*, int, int, int, uint8_t>));
    EXPECT_FALSE((Anfrage_Argumente_Passen<Anfrage::BANK_VERTRAG, 0, float, float, int, int, int, int>));
    // Request 1023: the record first, then the club; swapped, the club was an address.
    EXPECT_TRUE((Anfrage_Argumente_Passen<Anfrage::WERBUNG_SCHREIBE_WERTE, 0, Vertraege*, int, int, int, int, int>));
    EXPECT_FALSE((Anfrage_Argumente_Passen<Anfrage::WERBUNG_SCHREIBE_WERTE, 0, int, Vertraege*, int, int, int, int>));
    // Room for a fixed length: a record or an array too small is refused.
    EXPECT_FALSE((Anfrage_Argumente_Passen<Anfrage::WERBUNG_SCHREIBE_WERTE, 0, Zu_Klein*, int, int, int, int, int>));
    EXPECT_FALSE((Anfrage_Argumente_Passen<Anfrage::MANAGER_DATEN, 0, decltype((klein)), uint8_t*, uint8_t*, int32_t*>));
    EXPECT_FALSE((Anfrage_Argumente_Passen<Anfrage::TEAM_T_OWN, 0, int*, int*, int>));
    EXPECT_TRUE((Anfrage_Argumente_Passen<Anfrage::TEAM_T_OWN, 0, int*, Team_Own*, int>));
    // An "=" output is the address of a pointer; data that comes back needs writable room.
    EXPECT_TRUE((Anfrage_Argumente_Passen<Anfrage::SPIELER, 0, void**, int, int, int, int>));
    EXPECT_FALSE((Anfrage_Argumente_Passen<Anfrage::SPIELER, 0, void*, int, int, int, int>));
    EXPECT_FALSE((Anfrage_Argumente_Passen<Anfrage::KALENDER_SAISON, 0, const int*, int*, Optionen*>));
    EXPECT_TRUE((Anfrage_Argumente_Passen<Anfrage::TEAM_CLIENT_SEND, 0, const Team_Own*, int, int>));
    // One argument per letter, one length per "%d".
    EXPECT_FALSE((Anfrage_Argumente_Passen<Anfrage::SPIELTAG_BEREIT, 0, int, int>));
    EXPECT_FALSE((Anfrage_Argumente_Passen<Anfrage::SPIELE_SPIELEREIGNIS, 0, void*, int, int>));
    EXPECT_TRUE((Anfrage_Argumente_Passen<Anfrage::SPIELE_SPIELEREIGNIS, 1, void*, int, int>));
    // A value letter takes a number, never a pointer or (for "i") a float.
    EXPECT_FALSE((Anfrage_Argumente_Passen<Anfrage::SPIELTAG_BEREIT, 0, int*>));
    EXPECT_FALSE((Anfrage_Argumente_Passen<Anfrage::SPIELTAG_BEREIT, 0, float>));
}

TEST(Internet_Typen, LettersMarkersAndLengthsAreReadAndBadStringsRefused)
{
    struct Fall {
        const char* typen;
        int buchstaben;
        int zeiger_index, laenge;
        bool kleiner, gleich, groesser;
    };
    const Fall gut[] = {
        {"iV<=0iiii", 6, 1, 0, true, true, false},
        {"vV>3520", 2, 1, 3520, false, false, true},
        {"vV<52i", 3, 1, 52, true, false, false},
        {"vC-4", 2, 1, 4, true, false, false}, // the old spelling of "<"
        {"iC000iwc", 5, 1, 0, false, false, false},
        {"vI", 2, 1, 1, false, false, false}, // no length: one byte
        {"cwifv", 5, -1, 0, false, false, false},
    };
    for (const Fall& f : gut) {
        SCOPED_TRACE(f.typen);
        std::vector<Internet_Typ> t;
        ASSERT_TRUE(Internet_Typen_Zerlegen(f.typen, t));
        ASSERT_EQ(static_cast<int>(t.size()), f.buchstaben);
        if (f.zeiger_index < 0) continue;
        const Internet_Typ& z = t[static_cast<size_t>(f.zeiger_index)];
        EXPECT_TRUE(z.zeiger);
        EXPECT_EQ(z.laenge, f.laenge);
        EXPECT_EQ(z.kleiner, f.kleiner);
        EXPECT_EQ(z.gleich, f.gleich);
        EXPECT_EQ(z.groesser, f.groesser);
    }
    const char* schlecht[] = {
        "vX4",          // no such letter
        "vC0C0",        // two variable outputs
        "vC4C0",        // the variable output is not the first pointer
        "vC4C=4",       // "=" only hands out the variable output
        "vC99999999999", // longer than any call
        "",
        "iiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiii", // 50 letters
    };
    for (const char* s : schlecht) {
        SCOPED_TRACE(s);
        std::vector<Internet_Typ> t;
        EXPECT_FALSE(Internet_Typen_Zerlegen(s, t));
    }
}

// The header names the club a request speaks for: building a block takes it as given and
// leaves the active club alone; a client without a club yet speaks for club 0 and takes it
// as its own, so that its next calls name the same club.
TEST_F(Internet_Test, TheRequestsClubIsTheActiveOneAndClubZeroForAClientWithoutOne)
{
    auto kopf_team = [](const std::vector<uint8_t>& b) {
        int32_t t = -2;
        if (b.size() >= sizeof(Internet_Block)) std::memcpy(&t, b.data() + 12, 4);
        return t;
    };
    Internet_Wert w[1];
    w[0].zahl = 3;
    std::vector<uint8_t> block;
    ASSERT_TRUE(Internet_Client_Block_Bauen(Anfrage_Id(Anfrage::SPIELTAG_BEREIT), 5, "vi", w, 1, block));
    EXPECT_EQ(kopf_team(block), 5);
    EXPECT_EQ(Team_Globale.aktives_team, -1);

    std::vector<int32_t> gesendet;
    Internet_Client_Transport_Hook_Setzen([&](const std::vector<uint8_t>& anfrage, std::vector<uint8_t>& antwort) {
        gesendet.push_back(kopf_team(anfrage));
        antwort = Netz_Echo_Antwort(anfrage, 0);
        return !antwort.empty();
    });
    Internet_Aufruf<Anfrage::SPIELTAG_BEREIT>(3);
    EXPECT_EQ(Team_Globale.aktives_team, 0);
    Team_Globale.aktives_team = 2;
    Internet_Aufruf<Anfrage::SPIELTAG_BEREIT>(3);
    Internet_Client_Transport_Hook_Setzen(nullptr);
    EXPECT_EQ(gesendet, (std::vector<int32_t>{0, 2}));
    EXPECT_EQ(Team_Globale.aktives_team, 2);
}

namespace {

// A handler of the test's own: its result is built from its two values; it notes what
// the game's session said while it ran.
int gelaufen = 0, team_im_handler = -2;
void zwei_werte(Internet_Argumente& a)
{
    ++gelaufen;
    team_im_handler = Internet_Sitzung.aktuelles_team;
    a.ergebnis = a.I(0) * 10 + a.I(1);
}

} // namespace

// The transport's dispatch runs the handler it is given for the request's row, decides by
// the club it is given whether the request may come before one is bound, and leaves the
// game's session to the game: only the game's own run sets the asking club there.
TEST(Internet_Verteilen, TheDispatchRunsTheHandlersItIsGivenForTheClubItIsGiven)
{
    Anfrage_Handler_Liste liste{};
    liste[static_cast<size_t>(Anfrage::SPIELE_GET_SIEGER)] = zwei_werte;
    liste[static_cast<size_t>(Anfrage::SPIELTAG_BEREIT)] = zwei_werte;
    const std::vector<uint8_t> sieger = bytes({0, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0});
    const std::vector<uint8_t> bereit = bytes({3, 0, 0, 0});
    struct Fall {
        const char* was;
        bool mit_handlern;
        int team;
        std::vector<uint8_t> block;
        Internet_Status status;
        int laeufe;
        int32_t ergebnis;
    } faelle[] = {
        {"a bound club", true, 3, anfrage(Anfrage_Id(Anfrage::SPIELE_GET_SIEGER), "iii", sieger), Internet_Status::ANTWORT, 1, 12},
        {"before binding, allowed", true, -1, anfrage(Anfrage_Id(Anfrage::SPIELE_GET_SIEGER), "iii", sieger), Internet_Status::ANTWORT, 1, 12},
        {"before binding, not allowed", true, -1, anfrage(Anfrage_Id(Anfrage::SPIELTAG_BEREIT), "vi", bereit), Internet_Status::ABGELEHNT, 0, 0},
        {"no handler given", false, 3, anfrage(Anfrage_Id(Anfrage::SPIELE_GET_SIEGER), "iii", sieger), Internet_Status::ANTWORT, 0, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        gelaufen = 0;
        team_im_handler = -2;
        Internet_Sitzung.aktuelles_team = 7;
        std::vector<uint8_t> antwort;
        EXPECT_EQ(Internet_Server_Verteilen(f.mit_handlern ? liste : Anfrage_Handler_Liste{}, f.team, f.block.data(),
                                            f.block.size(), antwort),
                  f.status);
        EXPECT_EQ(gelaufen, f.laeufe);
        if (f.laeufe) {
            EXPECT_EQ(team_im_handler, 7);
        }
        EXPECT_EQ(Internet_Sitzung.aktuelles_team, 7);
        if (f.status == Internet_Status::ANTWORT) {
            int32_t ergebnis = -1;
            Internet_Wert w[2];
            EXPECT_TRUE(Internet_Client_Antwort_Lesen(Anfrage_Id(Anfrage::SPIELE_GET_SIEGER), "iii", w, 2, antwort,
                                                      &ergebnis, nullptr));
            EXPECT_EQ(ergebnis, f.ergebnis);
        }
    }
    Internet_Sitzung = {};
}

namespace {

int gezaehlt = 0;
void zaehlen(Internet_Argumente&) { ++gezaehlt; }
bool abgenommen = false;
bool zug_abgenommen(int) { return abgenommen; }

} // namespace

// Each rule of a request's row the dispatch applies before the handler runs, for a bound
// club: the club the request may name in its first values, and whether it comes too late
// once the server took the club's turn today. A request it refuses runs nothing and hands
// on no row (so it counts for nothing); one it runs hands on its row, whose last column
// says what it counts for the club's turn (see the silence tests of the server's wait).
TEST(Internet_Verteilen, TheDispatchAppliesTheRulesOfTheRequestsRow)
{
    Anfrage_Handler_Liste liste{};
    for (Anfrage a : {Anfrage::SPIELTAG_BEREIT, Anfrage::SPIELER_TAUSCH_OKAY, Anfrage::SPIELER_CLIENT_SEND, Anfrage::SPIELER})
        liste[static_cast<size_t>(a)] = zaehlen;
    std::vector<uint8_t> rueckgabe(SPIELER_RUECK_GROESSE, 0);
    int32_t ok = 0;
    void* var = nullptr;
    auto block = [&](Anfrage a, std::vector<int32_t> zahlen) {
        std::vector<Internet_Wert> w;
        if (a == Anfrage::SPIELER_CLIENT_SEND) w.push_back({.zeiger = rueckgabe.data()});
        if (a == Anfrage::SPIELER) w.push_back({.zeiger = &var});
        for (int32_t z : zahlen) w.push_back({.zahl = z});
        if (a == Anfrage::SPIELER_TAUSCH_OKAY) w.push_back({.zeiger = &ok});
        std::vector<uint8_t> b;
        EXPECT_TRUE(Internet_Client_Block_Bauen(Anfrage_Id(a), 3, Anfrage_Zeile(a).typen, w.data(), static_cast<int>(w.size()), b));
        return b;
    };
    constexpr int ICH = 3;
    struct Fall {
        const char* was;
        Anfrage anfrage;
        std::vector<int32_t> zahlen;
        bool zug_abgenommen;
        bool laeuft;
    };
    const Fall faelle[] = {
        {"its own club where only its own may be named", Anfrage::SPIELTAG_BEREIT, {ICH}, false, true},
        {"another club where only its own may be named", Anfrage::SPIELTAG_BEREIT, {4}, false, false},
        {"none where its own or none may be named", Anfrage::SPIELTAG_BEREIT, {-1}, false, true},
        {"a swap with another club", Anfrage::SPIELER_TAUSCH_OKAY, {4, ICH, 1, 2, 100}, false, true},
        {"a swap between two other clubs", Anfrage::SPIELER_TAUSCH_OKAY, {4, 5, 1, 2, 100}, false, false},
        {"any club where any may be named", Anfrage::SPIELER, {1, -1, 4, 0}, false, true},
        {"a turn's records while the turn is open", Anfrage::SPIELER_CLIENT_SEND, {}, false, true},
        {"a turn's records once the server took it", Anfrage::SPIELER_CLIENT_SEND, {}, true, false},
        {"a look at records once the server took the turn", Anfrage::SPIELER, {1, -1, 4, 0}, true, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        gezaehlt = 0;
        abgenommen = f.zug_abgenommen;
        const std::vector<uint8_t> b = block(f.anfrage, f.zahlen);
        std::vector<uint8_t> antwort;
        const Anfrage_Eintrag* zeile = &Anfrage_Tabelle[0];
        EXPECT_EQ(Internet_Server_Verteilen(liste, ICH, b.data(), b.size(), antwort, zug_abgenommen, &zeile),
                  f.laeuft ? Internet_Status::ANTWORT : Internet_Status::ABGELEHNT);
        EXPECT_EQ(gezaehlt, f.laeuft ? 1 : 0);
        EXPECT_EQ(zeile, f.laeuft ? &Anfrage_Zeile(f.anfrage) : nullptr);
    }
    abgenommen = false;
}

// The test request of the game: a variable output nobody fills and three values.
TEST_F(Internet_Test, GoldenRequestAndReplyOfTheTestCall)
{
    char puffer[16] = "x";
    Internet_Wert w[4];
    w[0].zeiger = puffer;
    w[1].zahl = 99999;
    w[2].zahl = 9999;
    w[3].zahl = 9;
    std::vector<uint8_t> block;
    ASSERT_TRUE(Internet_Client_Block_Bauen(499, 0, "iC000iwc", w, 4, block));
    std::vector<uint8_t> soll = bytes({0xAA, 0xAA, 0xAA, 0xAA, 0xF3, 1, 0, 0, 9, 0, 0, 0, 0, 0, 0, 0});
    for (char c : std::string("iC000iwc")) soll.push_back(static_cast<uint8_t>(c));
    soll.push_back(0);
    const auto daten = bytes({0, 0, 0, 0, 1, 0, 0, 0, 0x9F, 0x86, 1, 0, 0x0F, 0x27, 0, 0, 9, 0, 0, 0});
    soll.insert(soll.end(), daten.begin(), daten.end());
    EXPECT_EQ(block, soll);

    std::vector<uint8_t> antwort;
    ASSERT_EQ(Internet_Server_Block_Ausfuehren(1, block.data(), block.size(), antwort), Internet_Status::ANTWORT);
    std::vector<uint8_t> soll_antwort = bytes({0xAA, 0xAA, 0xAA, 0xAA, 0xF3, 1, 0, 0, 7, 0, 0, 0});
    for (char c : std::string("iC0iwc")) soll_antwort.push_back(static_cast<uint8_t>(c));
    soll_antwort.push_back(0);
    soll_antwort.insert(soll_antwort.end(), daten.begin(), daten.end());
    EXPECT_EQ(antwort, soll_antwort);

    int32_t ergebnis = -5;
    EXPECT_TRUE(Internet_Client_Antwort_Lesen(499, "iC000iwc", w, 4, antwort, &ergebnis, nullptr));
    EXPECT_EQ(ergebnis, 0);
    EXPECT_STREQ(puffer, "x");
}

// The test producer's block, and which rows of the start table name a club.
TEST_F(Internet_Test, TestProducerAndStartTableRows)
{
    void* block = nullptr;
    ASSERT_EQ(Internet_Test_Erzeuger(&block), INTERNET_TEST_LAENGE);
    ASSERT_NE(block, nullptr);
    const auto* z = static_cast<const char*>(block);
    EXPECT_EQ(std::string(z, 12), "012345678012");
    EXPECT_EQ(z[INTERNET_TEST_LAENGE - 2], '0' + (INTERNET_TEST_LAENGE - 2) % 9);
    EXPECT_EQ(z[INTERNET_TEST_LAENGE - 1], 0);
    W32_Memory_H_Free(block);
    EXPECT_EQ(Internet_Test_Erzeuger(nullptr), 0);

    const Mitspieler_Zeile alt3 = Mitspieler_Tabelle[3], alt4 = Mitspieler_Tabelle[4];
    Mitspieler_Tabelle[3].team = 7;
    Mitspieler_Tabelle[4].team = -1;
    for (auto [n, soll] : {std::pair{3, 1}, {4, 0}, {-1, 0}, {MITSPIELER_ZEILEN, 0}}) {
        SCOPED_TRACE(n);
        EXPECT_EQ(Internet_Mitspieler_Belegt(n), soll);
    }
    Mitspieler_Tabelle[3] = alt3;
    Mitspieler_Tabelle[4] = alt4;
}

// Values in their slots, pointers as presence marks, data one way or both, padding.
TEST_F(Internet_Test, ValuesAndPointersAreLaidOutByTheirLetters)
{
    struct Fall {
        const char* typen;
        std::vector<Internet_Wert> werte;
        std::vector<uint8_t> daten;
    };
    uint8_t acht[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    Internet_Wert c, wv, f, p8, null;
    c.zahl = -1;
    wv.zahl = -2;
    f.gleitkomma = 1.5f;
    p8.zeiger = acht;
    const Fall faelle[] = {
        {"vcwf", {c, wv, f}, bytes({0xFF, 0, 0, 0, 0xFE, 0xFF, 0, 0, 0, 0, 0xC0, 0x3F})},
        {"vV<52i", {p8, c}, bytes({1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF})},
        {"vV>8", {p8}, bytes({1, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8})},
        {"vI4", {null}, bytes({0, 0, 0, 0, 0, 0, 0, 0})},
        {"vC", {p8}, bytes({1, 0, 0, 0, 1, 0, 0, 0})},
        {"vC5", {p8}, bytes({1, 0, 0, 0, 1, 2, 3, 4, 5, 0, 0, 0})},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.typen);
        std::vector<uint8_t> block;
        ASSERT_TRUE(Internet_Client_Block_Bauen(600, std::max<int>(Team_Globale.aktives_team, 0), fall.typen, fall.werte.data(),
                                                static_cast<int>(fall.werte.size()), block));
        const size_t l = std::strlen(fall.typen) + 1;
        EXPECT_EQ(std::vector<uint8_t>(block.begin() + 16 + static_cast<long>(l), block.end()), fall.daten);
    }
}

// "<" data comes back, ">" data does not and its length reads 0 in the reply, and a
// variable output is cut to size and handed to the caller as a block of its own.
TEST_F(Internet_Test, RepliesRewriteTheirTypeStringAndFillTheCallersMemory)
{
    Internet_Sitzung.aktuelles_team = -1;
    const int p = Club_Welt::erster(1);
    Spieler_Struktur_Array[p].staerke = 4321;

    // Request 10 (one club record) as the client sends it.
    Team_Struktur_Array[2].spieleranzahl = 17;
    Team_Struktur ziel{};
    Internet_Wert w10[2];
    w10[0].zeiger = &ziel;
    w10[1].zahl = 2;
    std::vector<uint8_t> block, antwort;
    ASSERT_TRUE(Internet_Client_Block_Bauen(10, std::max<int>(Team_Globale.aktives_team, 0), "vV<52i", w10, 2, block));
    EXPECT_EQ(block.size(), 16u + 7u + 8u);
    ASSERT_EQ(Internet_Server_Block_Ausfuehren(1, block.data(), block.size(), antwort), Internet_Status::ANTWORT);
    EXPECT_EQ(antwort_typen(antwort), "vV<52i");
    EXPECT_EQ(antwort.size(), 12u + 7u + 60u);
    ASSERT_TRUE(Internet_Client_Antwort_Lesen(10, "vV<52i", w10, 2, antwort, nullptr, nullptr));
    EXPECT_EQ(ziel.spieleranzahl, 17);

    // Request 0 for one player: a variable output.
    void* liste = nullptr;
    Internet_Wert w0[5];
    w0[0].zeiger = &liste;
    w0[1].zahl = 1;
    w0[2].zahl = -1;
    w0[3].zahl = -1;
    w0[4].zahl = p;
    ASSERT_TRUE(Internet_Client_Block_Bauen(0, std::max<int>(Team_Globale.aktives_team, 0), "iV<=0iiii", w0, 5, block));
    ASSERT_EQ(Internet_Server_Block_Ausfuehren(1, block.data(), block.size(), antwort), Internet_Status::ANTWORT);
    const int n = 2 + static_cast<int>(sizeof(Spieler_Struktur));
    EXPECT_EQ(antwort_typen(antwort), "iV<=" + std::to_string(n) + "iiii");
    int32_t ergebnis = 0;
    ASSERT_TRUE(Internet_Client_Antwort_Lesen(0, "iV<=0iiii", w0, 5, antwort, &ergebnis, nullptr));
    EXPECT_EQ(ergebnis, n);
    ASSERT_NE(liste, nullptr);
    Spieler_Struktur s{};
    std::memcpy(&s, static_cast<uint8_t*>(liste) + 2, sizeof s);
    EXPECT_EQ(s.staerke, 4321);
    W32_Memory_H_Free(liste);

    // Request 1 from club 1: the 3520 bytes go to the server only.
    std::vector<uint8_t> rueck(SPIELER_RUECK_GROESSE, 0xFF);
    Internet_Wert w1[1];
    w1[0].zeiger = rueck.data();
    ASSERT_TRUE(Internet_Client_Block_Bauen(1, std::max<int>(Team_Globale.aktives_team, 0), "vV>3520", w1, 1, block));
    ASSERT_EQ(Internet_Server_Block_Ausfuehren(1, block.data(), block.size(), antwort), Internet_Status::ANTWORT);
    EXPECT_EQ(antwort_typen(antwort), "vV>0000");
    EXPECT_EQ(antwort.size(), 12u + 8u + 4u);
    EXPECT_TRUE(Internet_Client_Antwort_Lesen(1, "vV>3520", w1, 1, antwort, nullptr, nullptr));
}

// A reply that does not belong to the call, or does not fit its type string, is a
// failure and nothing of it reaches the caller's memory.
TEST_F(Internet_Test, ClientTakesNothingFromAReplyThatDoesNotFit)
{
    Team_Struktur_Array[2].spieleranzahl = 17;
    Internet_Wert w[2];
    Team_Struktur ziel{};
    w[0].zeiger = &ziel;
    w[1].zahl = 2;
    std::vector<uint8_t> block, gut;
    ASSERT_TRUE(Internet_Client_Block_Bauen(10, std::max<int>(Team_Globale.aktives_team, 0), "vV<52i", w, 2, block));
    ASSERT_EQ(Internet_Server_Block_Ausfuehren(1, block.data(), block.size(), gut), Internet_Status::ANTWORT);
    struct Fall {
        const char* warum;
        std::function<void(std::vector<uint8_t>&)> aendern;
    };
    const Fall faelle[] = {
        {"wrong marker", [](std::vector<uint8_t>& a) { a[0] = 0xAB; }},
        {"wrong id", [](std::vector<uint8_t>& a) { a[4] = 11; }},
        {"refused", [](std::vector<uint8_t>& a) { a.resize(12), a[4] = a[5] = a[6] = a[7] = 0xFF; }},
        {"type length past the block", [](std::vector<uint8_t>& a) { a[8] = 0x70; }},
        {"other type string", [](std::vector<uint8_t>& a) { a[14] = '>'; }},
        {"other length", [](std::vector<uint8_t>& a) { a[16] = '3'; }},
        {"data too short", [](std::vector<uint8_t>& a) { a.pop_back(); }},
        {"data too long", [](std::vector<uint8_t>& a) { a.push_back(0); }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.warum);
        std::vector<uint8_t> a = gut;
        f.aendern(a);
        ziel = Team_Struktur{};
        EXPECT_FALSE(Internet_Client_Antwort_Lesen(10, "vV<52i", w, 2, a, nullptr, nullptr));
        EXPECT_EQ(ziel.spieleranzahl, 0);
    }
}

// Broken blocks drop the request whole; a request of an unbound connection is refused;
// and in every case the server's records stay as they were.
TEST_F(Internet_Test, HostileRequestsAreRefusedAndChangeNothing)
{
    const int eigen = Club_Welt::erster(1), fremd = Club_Welt::erster(2);
    Spieler_Struktur_Array[eigen].staerke = 100;
    Spieler_Struktur_Array[fremd].staerke = 100;
    const std::vector<Team_Own> own_vorher(Team_Own_Array, Team_Own_Array + TEAMS);

    // A Team_Own with new formations, the way request 15 carries it.
    std::vector<uint8_t> own_daten = {1, 0, 0, 0};
    own_daten.reserve(4 + sizeof(Team_Own) + 8);
    Team_Own neu = Team_Own_Array[1];
    neu.formationen[0][0] = 6; // a column of the grid
    const auto* nb = reinterpret_cast<const uint8_t*>(&neu);
    own_daten.insert(own_daten.end(), nb, nb + sizeof neu);
    const auto cc = bytes({0, 0, 0, 0, 0, 0, 0, 0});
    own_daten.insert(own_daten.end(), cc.begin(), cc.end());

    // Request 1 with a stranger among the club's own players.
    std::vector<uint8_t> rueck(SPIELER_RUECK_GROESSE, 0xFF);
    auto setze = [&](int platz, int spieler, int staerke) {
        std::memcpy(rueck.data() + 4 * platz, &spieler, 4);
        Spieler_Struktur s = Spieler_Struktur_Array[spieler];
        s.staerke = static_cast<int16_t>(staerke);
        std::memcpy(rueck.data() + 4 * SPIELER_RUECK_PLAETZE + platz * sizeof s, &s, sizeof s);
    };
    setze(0, eigen, 9000);
    setze(1, fremd, 9000);
    std::vector<uint8_t> fremd_daten = {1, 0, 0, 0};
    fremd_daten.reserve(4 + rueck.size());
    fremd_daten.insert(fremd_daten.end(), rueck.begin(), rueck.end());

    struct Fall {
        const char* warum;
        int team; // bound to the connection
        std::vector<uint8_t> block;
        Internet_Status soll;
    };
    std::vector<uint8_t> kurz = anfrage(15, "vV>768cc", own_daten);
    kurz.resize(kurz.size() - 100);
    std::vector<uint8_t> ungeendet = anfrage(15, "vV>768cc", own_daten);
    ungeendet[16 + 8] = 'c';
    const Fall faelle[] = {
        {"wrong marker", 1, anfrage(15, "vV>768cc", own_daten, 1, 0xAAAAAAAB), Internet_Status::FEHLER},
        {"type length past the block (negative data)", 1, anfrage(15, "vV>768cc", own_daten, 1, INTERNET_MARKER, 5000),
         Internet_Status::FEHLER},
        {"type length 0", 1, anfrage(15, "vV>768cc", own_daten, 1, INTERNET_MARKER, 0), Internet_Status::FEHLER},
        {"type string without its end", 1, ungeendet, Internet_Status::FEHLER},
        {"layout past the block", 1, kurz, Internet_Status::FEHLER},
        {"layout longer than the buffer", 1, anfrage(15, "vV>4999999V>4999999", {}), Internet_Status::FEHLER},
        {"bytes after the layout", 1, [&] {
             auto b = anfrage(15, "vV>768cc", own_daten);
             b.push_back(0);
             return b;
         }(), Internet_Status::FEHLER},
        {"a record shorter than its row's (the handler would write past it)", 1,
         anfrage(10, "vV<4i", bytes({1, 0, 0, 0, 2, 0, 0, 0})), Internet_Status::ABGELEHNT},
        {"before the connection is bound", -1, anfrage(15, "vV>768cc", own_daten), Internet_Status::ABGELEHNT},
        {"another club's player in request 1", 1, anfrage(1, "vV>3520", fremd_daten), Internet_Status::FEHLER},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.warum);
        std::vector<uint8_t> antwort;
        EXPECT_EQ(Internet_Server_Block_Ausfuehren(f.team, f.block.data(), f.block.size(), antwort), f.soll);
        for (int t = 0; t < TEAMS; ++t)
            EXPECT_EQ(std::memcmp(&Team_Own_Array[t], &own_vorher[static_cast<size_t>(t)], sizeof(Team_Own)), 0) << t;
        EXPECT_EQ(Spieler_Struktur_Array[eigen].staerke, 100);
        EXPECT_EQ(Spieler_Struktur_Array[fremd].staerke, 100);
    }

    // The header names club 2, the connection is bound to club 3: club 3's record changes.
    std::vector<uint8_t> antwort;
    auto b = anfrage(15, "vV>768cc", own_daten, 2);
    ASSERT_EQ(Internet_Server_Block_Ausfuehren(3, b.data(), b.size(), antwort), Internet_Status::ANTWORT);
    EXPECT_EQ(Team_Own_Array[3].formationen[0][0], 6);
    EXPECT_EQ(std::memcmp(&Team_Own_Array[2], &own_vorher[2], sizeof(Team_Own)), 0);
    EXPECT_EQ(std::memcmp(&Team_Own_Array[1], &own_vorher[1], sizeof(Team_Own)), 0);
    // The session's club is back to what it was.
    EXPECT_EQ(Internet_Sitzung.aktuelles_team, -1);
}


// What a client's screens did to its own players comes back: a new line-up place and grid
// cell, the captain's mark, a session paid for (a training counted, an attribute begun, the
// money spent), and after a camp paid for a half star and the morale it gave. What no
// screen changes stays the server's, whatever the client holds: the form, the contract,
// the shirt number, a scout's mark, and the injury of a player who claims to be fit, whom
// no screen puts into the eleven either.
TEST_F(Internet_Test, AClientsOwnPlayerBringsBackWhatItsScreensChangeAndNoMore)
{
    const Global_Parameter_Struct parameter_vorher = Global_Parameter;
    const auto lager_vorher = std::to_array(Global_Trainingslager);
    const Attribute_Definiert definiert;
    Global_Parameter.trainings_einheiten_pro_runde = 3;
    Global_Trainingslager[0].kosten = 100;
    Global_Parameter.faktor_trainingslager_kosten = 1000;
    Bank_Init();
    ASSERT_EQ(Bank_Konto_Eroeffnen(1, 1000000, 0), 1);
    Manager_Set_Formation(1, 2);
    const int p = Club_Welt::erster(1), verletzt = p + 1;
    Spieler_Fix_Array[p].art = 2;
    Spieler_Struktur& server = Spieler_Struktur_Array[p];
    server.staerke = 5000;
    server.max_staerke = 8000;
    server.moral = 2;
    server.form = 4000;
    server.rest_einsaetze = 40;
    server.rueckennummer = 7;
    server.status = SP_STATUS_BANK;
    server.manndecker = -1;
    Spieler_Struktur_Array[verletzt].status = SP_STATUS_VERLETZT;
    Spieler_Struktur_Array[verletzt].verletzt_wochen = 2;
    auto senden = [&](const std::vector<std::pair<int32_t, Spieler_Struktur>>& saetze) {
        std::vector<uint8_t> daten = {1, 0, 0, 0};
        std::vector<uint8_t> rueck(SPIELER_RUECK_GROESSE, 0xFF);
        for (size_t i = 0; i < saetze.size(); ++i) {
            std::memcpy(rueck.data() + 4 * i, &saetze[i].first, 4);
            std::memcpy(rueck.data() + 4 * SPIELER_RUECK_PLAETZE + i * sizeof(Spieler_Struktur), &saetze[i].second,
                        sizeof(Spieler_Struktur));
        }
        daten.insert(daten.end(), rueck.begin(), rueck.end());
        const auto b = anfrage(1, "vV>3520", daten);
        std::vector<uint8_t> antwort;
        ASSERT_EQ(Internet_Server_Block_Ausfuehren(1, b.data(), b.size(), antwort), Internet_Status::ANTWORT);
    };
    auto zahlen = [&](int betrag) {
        std::vector<uint8_t> d(4, 0);
        for (int v : {1, -1, betrag, static_cast<int>(BANK_KAT_TRAINING), 0, -1}) le32(d, static_cast<uint32_t>(v));
        const auto b = anfrage(1026, "ciiiiii", d);
        std::vector<uint8_t> antwort;
        ASSERT_EQ(Internet_Server_Block_Ausfuehren(1, b.data(), b.size(), antwort), Internet_Status::ANTWORT);
    };
    // The line-up and a session on attribute 2 that ended without points.
    Spieler_Struktur client = server;
    client.aufstellungsplatz = 3;
    client.raster_x = 4;
    client.raster_y = 6;
    client.status = SP_STATUS_STARTELF | SP_STATUS_SONDERROLLE | SP_STATUS_SCOUT;
    const int gebuehr = Global_Get_Attribut_Trainingskosten(2, p);
    client.attribut_trainings = 1;
    client.attribute[2] = 1;
    client.trainingsgeld = gebuehr;
    client.form = 9999;
    client.rest_einsaetze = 150;
    client.rueckennummer = 1;
    Spieler_Struktur geheilt = Spieler_Struktur_Array[verletzt];
    geheilt.status = SP_STATUS_STARTELF;
    geheilt.aufstellungsplatz = 4;
    zahlen(gebuehr);
    senden({{p, client}});
    senden({{verletzt, geheilt}});
    // Then a camp's result made up for one player (a half star and morale): no run of the
    // camp paid for makes it (a camp takes the whole squad), so it is not taken.
    const int16_t staerke = Spieler_Struktur_Array[p].staerke;
    const int8_t moral = Spieler_Struktur_Array[p].moral;
    zahlen(Global_Get_Trainingslager_Kosten_Verein(1, 0));
    client.staerke = 6000;
    client.moral = 5;
    ASSERT_NE(client.staerke, staerke);
    senden({{p, client}});
    const Spieler_Struktur& s = Spieler_Struktur_Array[p];
    EXPECT_EQ(s.aufstellungsplatz, 3);
    EXPECT_EQ(s.raster_x, 4);
    EXPECT_EQ(s.raster_y, 6);
    EXPECT_EQ(s.staerke, staerke);
    EXPECT_EQ(s.moral, moral);
    EXPECT_EQ(s.attribut_trainings, 1);
    EXPECT_EQ(s.attribute[2], 1);
    EXPECT_EQ(s.trainingsgeld, gebuehr);
    // Starter and captain as the line-up set them; no scout's mark.
    EXPECT_EQ(s.status, SP_STATUS_STARTELF | SP_STATUS_SONDERROLLE);
    EXPECT_EQ(s.form, 4000);
    EXPECT_EQ(s.rest_einsaetze, 40);
    EXPECT_EQ(s.rueckennummer, 7);
    EXPECT_EQ(s.max_staerke, 8000);
    EXPECT_EQ(Manager_Wert(MANAGER_FORMATION, static_cast<Manager_Struktur*>(Team_Zeiger(TEAM_MANAGER, 1, nullptr, READ)), 0,
                           READ),
              2)
        << "no camp taken, none of the season's two used";
    // The injured player stays out of the eleven, his injury stays.
    const Spieler_Struktur& v = Spieler_Struktur_Array[verletzt];
    EXPECT_EQ(v.aufstellungsplatz, 0);
    EXPECT_EQ(v.status, SP_STATUS_VERLETZT);
    EXPECT_EQ(v.verletzt_wochen, 2);
    Bank_DeInit();
    std::copy(lager_vorher.begin(), lager_vorher.end(), Global_Trainingslager);
    Global_Parameter = parameter_vorher;
}

// Over the wire: a block that claims more than a call holds drops its peer, a peer that
// is not bound gets a refusal at once, and the others go on being served.
TEST_F(Internet_Test, ServerDropsABrokenPeerAndRefusesAnUnboundOne)
{
    int port = 0;
    ASSERT_NE(server_oeffnen(&port), nullptr);
    Roh boese, fremd, gut;
    std::function<void()> pass = netz_server_runde;
    ASSERT_TRUE(bis([&] { return boese.verbinden(port); }, pass));
    ASSERT_TRUE(bis([&] { return peers_in_use() == 1; }, pass));
    ASSERT_TRUE(fremd.verbinden(port));
    ASSERT_TRUE(bis([&] { return peers_in_use() == 2; }, pass));
    ASSERT_TRUE(gut.verbinden(port));
    ASSERT_TRUE(bis([&] { return peers_in_use() == 3; }, pass));
    Verbindung_Peer_Verein_Setzen(2, 1);

    // A packed header claiming six million bytes.
    std::vector<uint8_t> riesig;
    le32(riesig, 6000000);
    le32(riesig, 8 + 2 * 48000 + 1);
    for (int i = 0; i < 48000; ++i) riesig.push_back(125), riesig.push_back(0);
    riesig.push_back(0);
    ASSERT_TRUE(boese.senden(rahmen(riesig, VERBINDUNG_CODE_ZUM_SERVER)));
    EXPECT_TRUE(boese.geschlossen(pass));

    const auto frage = gepackt(anfrage(15, "vV>4", bytes({1, 0, 0, 0, 1, 2, 3, 4})));
    ASSERT_TRUE(fremd.senden(rahmen(frage, VERBINDUNG_CODE_ZUM_SERVER)));
    std::vector<unsigned char> r;
    ASSERT_TRUE(fremd.rahmen_lesen(r, pass));
    std::vector<uint8_t> roh(64);
    const int64_t n = Util_RLE_Unpack(r.data() + 16, r.size() - 16, roh.data(), roh.size());
    ASSERT_EQ(n, 12);
    EXPECT_EQ(std::vector<uint8_t>(roh.begin(), roh.begin() + 12),
              bytes({0xAA, 0xAA, 0xAA, 0xAA, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0}));

    Team_Struktur_Array[2].spieleranzahl = 23;
    ASSERT_TRUE(gut.senden(rahmen(gepackt(anfrage(10, "vV<52i", bytes({1, 0, 0, 0, 2, 0, 0, 0}))),
                                  VERBINDUNG_CODE_ZUM_SERVER)));
    ASSERT_TRUE(gut.rahmen_lesen(r, pass));
    roh.assign(200, 0);
    ASSERT_EQ(Util_RLE_Unpack(r.data() + 16, r.size() - 16, roh.data(), roh.size()), 12 + 7 + 60);
    Team_Struktur s{};
    std::memcpy(&s, roh.data() + 12 + 7 + 4, sizeof s);
    EXPECT_EQ(s.spieleranzahl, 23);
    EXPECT_EQ(peers_in_use(), 2);
}

// A peer that never binds a club holds no slot for good, however often it asks what an
// unbound peer may ask (the calendar's sign of life): each request is answered and
// changes nothing until the join's time is over, then the peer hears why and goes. A
// bound peer asking the same keeps its slot. The test moves the wall clock itself.
TEST_F(Internet_Test, AnUnboundPeerThatKeepsItsSlotAliveWithAllowedRequestsLosesIt)
{
    constexpr uint32_t ANMELDUNG = 600, T0 = 50000;
    static uint32_t uhr = 0;
    uhr = T0;
    Os_Echtzeit_Hook_Setzen([] { return uhr; });
    struct Uhr_Zurueck {
        ~Uhr_Zurueck() { Os_Echtzeit_Hook_Setzen(nullptr); }
    } zurueck;
    Verbindung_Anmeldung_Setzen(ANMELDUNG);
    int port = 0;
    ASSERT_NE(server_oeffnen(&port), nullptr);
    std::function<void()> pass = netz_server_runde;
    Roh ungebunden, gebunden;
    ASSERT_TRUE(ungebunden.verbinden(port));
    ASSERT_TRUE(bis([&] { return peers_in_use() == 1; }, pass));
    ASSERT_TRUE(gebunden.verbinden(port));
    ASSERT_TRUE(bis([&] { return peers_in_use() == 2; }, pass));
    Verbindung_Peer_Verein_Setzen(1, 1);
    const std::vector<uint8_t> teams_vorher(reinterpret_cast<const uint8_t*>(Team_Struktur_Array),
                                            reinterpret_cast<const uint8_t*>(Team_Struktur_Array + TEAMS));
    const auto frage = rahmen(gepackt(anfrage(1003, "iC<4C<4", bytes({0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0}))),
                              VERBINDUNG_CODE_ZUM_SERVER);
    const auto absage = rahmen(absage_von(VERBINDUNG_ABSAGE_ZU_LANGE), VERBINDUNG_CODE_ZUM_CLIENT);
    std::vector<unsigned char> r;
    for (uint32_t ms : {0u, 200u, 400u, ANMELDUNG - 1}) {
        SCOPED_TRACE(ms);
        uhr = T0 + ms;
        for (Roh* peer : {&ungebunden, &gebunden}) {
            ASSERT_TRUE(peer->senden(frage));
            ASSERT_TRUE(peer->rahmen_lesen(r, pass));
            EXPECT_NE(r, absage);
        }
    }
    uhr = T0 + ANMELDUNG;
    ASSERT_TRUE(ungebunden.rahmen_lesen(r, pass));
    EXPECT_EQ(r, absage);
    EXPECT_TRUE(ungebunden.geschlossen(pass));
    ASSERT_TRUE(gebunden.senden(frage));
    ASSERT_TRUE(gebunden.rahmen_lesen(r, pass));
    EXPECT_NE(r, absage);
    EXPECT_EQ(peers_in_use(), 1);
    EXPECT_EQ(Verbindung_Peer_Verein(1), 1);
    const std::vector<uint8_t> teams_nachher(reinterpret_cast<const uint8_t*>(Team_Struktur_Array),
                                             reinterpret_cast<const uint8_t*>(Team_Struktur_Array + TEAMS));
    EXPECT_TRUE(teams_nachher == teams_vorher);
}

// A raw peer binds a club the server offers (the very request a client sends) and leaves.
// When it never played the club, the club is free again: the next peer takes it without
// a secret. A club played while bound waits for its own manager: without the secret it is
// refused.
TEST_F(Internet_Test, AClubLeftUnplayedIsFreeAgainAndAPlayedOneWaitsForItsManager)
{
    int port = 0;
    ASSERT_NE(server_oeffnen(&port), nullptr);
    std::function<void()> pass = netz_server_runde;
    Team_Struktur_Array[1].flags |= TEAM_FLAG_NETZ_USER;
    const Anfrage_Eintrag& zeile = Anfrage_Zeile(Anfrage::TEAM_SET_USER_ACTIVE);
    // Binds club 1 from a new peer; the server's result and the secret it gave back.
    auto binden = [&](Roh& peer, uint8_t (&geheimnis)[MANAGER_GEHEIMNIS_BYTES]) {
        const int vorher = peers_in_use();
        if (!peer.verbinden(port) || !bis([&] { return peers_in_use() == vorher + 1; }, pass)) return -1;
        int slot = 0;
        while (slot < VERBINDUNG_PEER_ANZAHL && !(Verbindung_Peer[slot].in_use && Verbindung_Peer_Verein(slot) == -1)) ++slot;
        char name[36] = "Roh";
        std::vector<Internet_Wert> w(5);
        w[0].zahl = slot;
        w[1].zahl = 1;
        w[2].zeiger = name;
        w[3].zahl = 0;
        w[4].zeiger = geheimnis;
        std::vector<uint8_t> block;
        if (!Internet_Client_Block_Bauen(zeile.id, 1, zeile.typen, w.data(), 5, block)) return -1;
        std::vector<unsigned char> r;
        if (!peer.senden(rahmen(gepackt(block), VERBINDUNG_CODE_ZUM_SERVER)) || !peer.rahmen_lesen(r, pass)) return -1;
        std::vector<uint8_t> antwort(static_cast<size_t>(Util_RLE_Raw_Length(r.data() + 16, r.size() - 16)));
        Util_RLE_Unpack(r.data() + 16, r.size() - 16, antwort.data(), antwort.size());
        int32_t ergebnis = -1;
        if (!Internet_Client_Antwort_Lesen(zeile.id, zeile.typen, w.data(), 5, antwort, &ergebnis, nullptr)) return -1;
        return static_cast<int>(ergebnis);
    };
    for (const bool gespielt : {false, true}) {
        SCOPED_TRACE(gespielt ? "played" : "left unplayed");
        uint8_t geheimnis[MANAGER_GEHEIMNIS_BYTES] = {};
        Roh erster;
        ASSERT_EQ(binden(erster, geheimnis), 1);
        EXPECT_TRUE(std::any_of(std::begin(geheimnis), std::end(geheimnis), [](uint8_t b) { return b != 0; }));
        if (gespielt) Team_Internet_Server_Verein_Gespielt(1);
        erster.zu();
        ASSERT_TRUE(bis([&] { return peers_in_use() == 0; }, pass));
        uint8_t ohne[MANAGER_GEHEIMNIS_BYTES] = {};
        Roh zweiter;
        EXPECT_EQ(binden(zweiter, ohne), gespielt ? 0 : 1);
        zweiter.zu();
        ASSERT_TRUE(bis([&] { return peers_in_use() == 0; }, pass));
    }
}

// The client against a server of the test: a fitting answer fills the caller's memory, a
// stale one (another id) is a failure, and a server that says nothing fails the call and ends the game.
TEST_F(Internet_Test, ClientCallsFailOnAStaleReplyAndTimeOutOnASilentServer)
{
    Roh_Server gegenueber;
    Netzwerk_Modus_Setzen(Netzmodus::Client);
    Verbindung_Server = Verbindung_Oeffnen(VERBINDUNG_CLIENT, gegenueber.game_port, LOOPBACK);
    ASSERT_NE(Verbindung_Server, nullptr);
    Roh server_seite = gegenueber.annehmen();
    Team_Struktur_Array[2].spieleranzahl = 31;
    for (int id : {10, 11}) {
        SCOPED_TRACE(id);
        std::vector<uint8_t> a;
        auto b = anfrage(10, "vV<52i", bytes({1, 0, 0, 0, 2, 0, 0, 0}));
        ASSERT_EQ(Internet_Server_Block_Ausfuehren(1, b.data(), b.size(), a), Internet_Status::ANTWORT);
        a[4] = static_cast<uint8_t>(id);
        ASSERT_TRUE(server_seite.senden(rahmen(gepackt(a), VERBINDUNG_CODE_ZUM_CLIENT)));
        Team_Struktur ziel{};
        Internet_Aufruf<Anfrage::TEAM_T>(&ziel, 2);
        EXPECT_EQ(Internet_Client_Letzter_Aufruf_Ok(), id == 10);
        EXPECT_EQ(ziel.spieleranzahl, id == 10 ? 31 : 0);
        std::vector<unsigned char> gesehen;
        ASSERT_TRUE(server_seite.rahmen_lesen(gesehen, [] {}));
    }
    Verbindung_Schliessen(Verbindung_Server);
    Verbindung_Server = nullptr;

    // A server that takes the request and says nothing: the call fails once the waiting
    // time is over, and the game is asked to end.
    Box_Capture cap;
    Roh_Server still;
    Verbindung_Warten_Setzen(300);
    Verbindung_Server = Verbindung_Oeffnen(VERBINDUNG_CLIENT, still.game_port, LOOPBACK);
    ASSERT_NE(Verbindung_Server, nullptr);
    Roh seite = still.annehmen();
    int anzahl = 7;
    W32_Win_Quit_Status = 0;
    EXPECT_EQ(Internet_Aufruf<Anfrage::SPIELER_STARTINFO>(&anzahl), 0);
    EXPECT_FALSE(Internet_Client_Letzter_Aufruf_Ok());
    EXPECT_EQ(anzahl, 7);
    EXPECT_EQ(Verbindung_Server, nullptr);
    EXPECT_EQ(W32_Win_Quit_Status, 1);
    EXPECT_EQ(App_Exit_Code(), VERBINDUNG_EXIT_VERLOREN);
    EXPECT_EQ(cap.boxes().size(), 1u);
    W32_Win_Quit_Status = 0;
}

// A joining client's reader that does not take its answer ends the join, and the log names
// that answer's request once: whether the remote call could not read the answer (it ends
// the join at once) or the reader refused what it brought (the join's verdict ends it).
TEST_F(Internet_Test, AJoinEndedAtAnAnswerItDidNotTakeNamesTheRequestOnce)
{
    struct Fall {
        const char* was;
        bool lesbar;     // the remote call can read the answer
        int32_t ergebnis; // what the server's table call returns (1: a table sent)
    };
    const Fall faelle[] = {
        {"an answer the remote call cannot read", false, 1},
        {"an answer the reader refuses", true, 0},
    };
    const std::string zeile = "Antwort auf " + std::to_string(Anfrage_Id(Anfrage::ZUFALLSTABELLE)) + " unbrauchbar";
    Netzwerk_Modus_Setzen(Netzmodus::Client);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        Internet_Client_Transport_Hook_Setzen([&](const std::vector<uint8_t>& anfrage, std::vector<uint8_t>& antwort) {
            antwort = Netz_Echo_Antwort(anfrage, f.ergebnis);
            if (!f.lesbar && !antwort.empty()) antwort[0] ^= 0xFF; // the marker
            return !antwort.empty();
        });
        Box_Capture cap;
        Verbindung_Beitritt_Setzen(true);
        EXPECT_FALSE(Netzspiel_Client_Beitritt_Urteil(Netzspiel_Client_Zufallstabelle_Holen()));
        Internet_Client_Transport_Hook_Setzen(nullptr);
        EXPECT_EQ(Internet_Client_Letzter_Aufruf_Ok(), f.lesbar);
        EXPECT_FALSE(Verbindung_Beitritt_Laeuft()) << "the join ended";
        std::string alle;
        for (const std::string& l : cap.log()) alle += l + "\n";
        EXPECT_EQ(std::count_if(cap.log().begin(), cap.log().end(),
                                [&](const std::string& l) { return l.find(zeile) != std::string::npos; }),
                  1)
            << alle;
        EXPECT_EQ(std::count_if(cap.log().begin(), cap.log().end(),
                                [](const std::string& l) { return l.find("Beitritt gescheitert, Grund 256") != std::string::npos; }),
                  1)
            << alle;
    }
    Ablauf_Schleife_Zuruecksetzen();
}

// Two processes: the server with its world, and a client that binds its club, reads it
// and writes its own record back through the remote calls of the club modules.
TEST_F(Internet_Test, LoopbackClientReadsAndWritesItsOwnClub)
{
    Team_Struktur_Array[1].spieleranzahl = 2;
    Loopback_Server server;
    ASSERT_TRUE(server.starten(
        [] { return Team_Own_Array[1].formationen[0][0] == 5 && Team_Own_Array[2].formationen[0][0] == 0; }));
    // The client's own copy starts empty: what it reads comes from the server.
    Team_Struktur_Array[1].spieleranzahl = 0;
    Internet_Client_Statistik_Loeschen();
    ASSERT_TRUE(server.verbinden());
    Team_Struktur s{};
    Internet_Aufruf<Anfrage::TEAM_T>(&s, 1);
    EXPECT_TRUE(Internet_Client_Letzter_Aufruf_Ok());
    EXPECT_EQ(s.spieleranzahl, 2);
    EXPECT_NE(s.flags & TEAM_FLAG_NETZ_AKTIV, 0);

    Team_Own_Array[1].formationen[0][0] = 5;
    Team_Internet_Client_Send_T_Own();
    EXPECT_TRUE(Internet_Client_Letzter_Aufruf_Ok());
    // Read back from the server: the season counter and the record just written.
    Team_Own_Array[1].formationen[0][0] = 0;
    int16_t saison = -1;
    Team_Own o{};
    Internet_Aufruf<Anfrage::TEAM_T_OWN>(&saison, &o, 1);
    EXPECT_TRUE(Internet_Client_Letzter_Aufruf_Ok());
    EXPECT_EQ(o.formationen[0][0], 5);
    EXPECT_EQ(saison, Team_Globale.saison_zaehler);

    // The traffic figures add up call by call; the test call comes back unchanged.
    const Internet_Client_Statistik vorher = Internet_Client_Statistik_Lesen();
    EXPECT_GT(vorher.gesamt_out, 0);
    EXPECT_GE(vorher.gesamt_out, vorher.max_out_block);
    EXPECT_GE(vorher.gesamt_in, vorher.max_in_block);
    EXPECT_EQ(Internet_Test_Anfrage(), 0);
    EXPECT_TRUE(Internet_Client_Letzter_Aufruf_Ok());
    const Internet_Client_Statistik nachher = Internet_Client_Statistik_Lesen();
    EXPECT_GT(nachher.gesamt_out, vorher.gesamt_out);
    EXPECT_GT(nachher.gesamt_in, vorher.gesamt_in);
    EXPECT_GE(nachher.max_out_block, nachher.gesamt_out - vorher.gesamt_out);
    EXPECT_GE(nachher.max_in_block, nachher.gesamt_in - vorher.gesamt_in);
    EXPECT_EQ(server.beenden(), 0);
}

// Two processes: the bank's booking ring and the stadium's values travel by calls that
// give no value back; over a real connection the client still takes them as done.
TEST_F(Internet_Test, LoopbackClientFetchesItsBookingsAndWritesItsStadium)
{
    Bank_Init();
    Stadion_Init();
    ASSERT_EQ(Bank_Konto_Eroeffnen(1, 1000000, 0), 1);
    ASSERT_EQ(Bank_Ueberweisung(1, -1, 2500.0f, BANK_KAT_GEHALT, 1, -1), 1);
    Stadion_Daten v{};
    v.kapazitaet = v.sitze = 20000;
    ASSERT_TRUE(Stadion_Neu(1, &v, nullptr));
    Stadion_Get_Stadion(1, 1)->preis = 30;
    Loopback_Server server;
    ASSERT_TRUE(server.starten([] {
        const Stadion_Daten* s = Stadion_Get_Stadion(1, 0);
        return s && s->preis == 44;
    }));
    ASSERT_TRUE(server.verbinden());

    // The client's balance and ring start empty: the server's balance and booking come back.
    ASSERT_NE(Bank_Get_Konto(1), nullptr);
    std::memset(Bank_Get_Konto(1)->buchungen, 0, sizeof Bank_Get_Konto(1)->buchungen);
    Bank_Block.kontostand[1] = 0.0f;
    EXPECT_EQ(Bank_Internet_Client_Get_Buchungen(1), 1);
    EXPECT_FLOAT_EQ(Bank_Block.kontostand[1], 997500.0f);
    EXPECT_FLOAT_EQ(Bank_Get_Periodensumme(1, 0, BANK_KAT_GEHALT), 2500.0f);
    EXPECT_EQ(Bank_Internet_Client_Get_Buchungen(1), 0) << "a current ring is not fetched again";

    // The ticket price goes to the server, and the stadium fetched afterwards has it.
    Stadion_Daten neu = *Stadion_Get_Stadion(1, 0);
    neu.preis = 44;
    EXPECT_EQ(Stadion_Internet_Client_Schreibe_Werte(1, &neu), 1);
    ASSERT_NE(Stadion_Get_Stadion(1, 0), nullptr);
    EXPECT_EQ(Stadion_Get_Stadion(1, 0)->preis, 44);

    EXPECT_EQ(server.beenden(), 0);
    Netzwerk_Modus_Setzen(Netzmodus::Allein);
    Stadion_DeInit();
    Bank_DeInit();
}

// Two processes: the loan screen's credit goes to the server as a request whose amount
// and rate travel behind pointers; the server books it for the client's club, and the
// client shows the balance and the contract the server has.
TEST_F(Internet_Test, LoopbackClientTakesABankCredit)
{
    Bank_Init();
    ASSERT_EQ(Bank_Konto_Eroeffnen(1, 1000000, 0), 1);
    Loopback_Server server;
    ASSERT_TRUE(server.starten([] {
        return Bank_Anzahl_Vertraege(1) == 1 && Bank_Block.kontostand[1] == 1100000.0f;
    }));
    ASSERT_TRUE(server.verbinden());

    EXPECT_EQ(Bank_Vertrag_Abschliessen(-1, 1, 100000.0f, 12, 0, -1.0f, 0), 1);
    EXPECT_TRUE(Internet_Client_Letzter_Aufruf_Ok());
    EXPECT_FLOAT_EQ(Bank_Block.kontostand[1], 1100000.0f);
    EXPECT_EQ(Bank_Anzahl_Vertraege(1), 1);
    // A second call on the same connection is answered as well: the client is still there.
    EXPECT_EQ(Bank_Internet_Client_Get_Buchungen(1), 1);

    EXPECT_EQ(server.beenden(), 0);
    Netzwerk_Modus_Setzen(Netzmodus::Allein);
    Bank_DeInit();
}

// Every game request of the table in its row's form is laid out and answered; the same
// id in any other form (a length, a letter or a marker changed, as a client built from
// another table would send it) is refused, and its handler does not run.
TEST_F(Internet_Test, EveryGameRequestIsAnsweredInItsRowsFormAndNoOther)
{
    std::vector<uint8_t> platz(90000, 0);
    void* var = nullptr;
    Anfrage_Verein regel = Anfrage_Verein::BELIEBIG;
    auto bauen = [&](int id, const char* typen, std::vector<uint8_t>& block, std::vector<Internet_Wert>& w) {
        std::vector<Internet_Typ> t;
        if (!Internet_Typen_Zerlegen(typen, t)) return false;
        w.assign(t.size(), {});
        // A club that is not the asking one where a club goes first; the asking one in the
        // first integer value of a row that allows only its own club there.
        size_t erste_zahl = 0;
        for (size_t k = t.size(); k-- > 1;)
            if (!t[k].zeiger && t[k].buchstabe == 'i') erste_zahl = k;
        for (size_t k = 1; k < t.size(); ++k) {
            w[k - 1].zahl = regel != Anfrage_Verein::BELIEBIG ? (k == erste_zahl ? 1 : 0) : k == 1 ? 2 : 0;
            w[k - 1].zeiger = t[k].gleich ? static_cast<void*>(&var) : platz.data();
        }
        return Internet_Client_Block_Bauen(id, std::max<int>(Team_Globale.aktives_team, 0), typen, w.data(), static_cast<int>(w.size()), block);
    };
    int zeilen = 0;
    for (const Anfrage_Eintrag& e : Anfrage_Tabelle) {
        SCOPED_TRACE(e.name);
        regel = e.verein;
        // The row's form, with a length of 24 bytes where the call names one.
        char form[64];
        const int laengen[] = {24, 24};
        anfrage_intern::Typen_Einsetzen(e.typen, laengen, 2, form);
        std::vector<Internet_Wert> w;
        std::vector<uint8_t> block, antwort;
        if (e.id >= 1000) {
            ++zeilen;
            ASSERT_TRUE(bauen(e.id, form, block, w));
            EXPECT_EQ(Internet_Server_Block_Ausfuehren(1, block.data(), block.size(), antwort), Internet_Status::ANTWORT);
            EXPECT_TRUE(Internet_Client_Antwort_Lesen(e.id, form, w.data(), static_cast<int>(w.size()), antwort, nullptr,
                                                      nullptr));
            if (var) var = W32_Memory_H_Free(var);
        }
        // Other forms: one argument more, and the first fixed length four bytes longer.
        std::string mehr = std::string(form) + "i";
        std::string muster = e.typen;
        for (size_t k = 1; k < muster.size(); ++k) {
            const auto ziffer = [&](size_t i) { return std::isdigit(static_cast<unsigned char>(muster[i])) != 0; };
            if (!ziffer(k) || ziffer(k - 1) || muster[k] == '0') continue;
            size_t ende = k;
            while (ende < muster.size() && ziffer(ende)) ++ende;
            muster.replace(k, ende - k, std::to_string(std::stoi(muster.substr(k, ende - k)) + 4));
            break;
        }
        char laenger[64];
        anfrage_intern::Typen_Einsetzen(muster.c_str(), laengen, 2, laenger);
        for (const std::string& anders : {mehr, std::string(laenger)}) {
            if (anders == form) continue;
            SCOPED_TRACE(anders);
            Box_Capture cap;
            ASSERT_TRUE(bauen(e.id, anders.c_str(), block, w));
            EXPECT_EQ(Internet_Server_Block_Ausfuehren(1, block.data(), block.size(), antwort), Internet_Status::ABGELEHNT);
            EXPECT_TRUE(cap.logged("fremdem Typestring"));
        }
    }
    EXPECT_GE(zeilen, 35);
}

// Request 1029: the asking club's own number marks it ready, -1 says it leaves (its
// active flag goes), and one naming any other club is refused and leaves it alone.
TEST_F(Internet_Test, Request1029ActsOnlyForTheAskingClub)
{
    for (int t = 1; t < TEAMS; ++t) Team_Struktur_Array[t].flags |= TEAM_FLAG_NETZ_AKTIV;
    auto senden = [](int bound, int wert) {
        std::vector<uint8_t> d;
        le32(d, static_cast<uint32_t>(wert));
        auto b = anfrage(1029, "vi", d);
        std::vector<uint8_t> antwort;
        return Internet_Server_Block_Ausfuehren(bound, b.data(), b.size(), antwort);
    };
    EXPECT_EQ(senden(1, 2), Internet_Status::ABGELEHNT);
    EXPECT_NE(Team_Struktur_Array[2].flags & TEAM_FLAG_NETZ_AKTIV, 0);
    EXPECT_NE(Team_Struktur_Array[1].flags & TEAM_FLAG_NETZ_AKTIV, 0);
    EXPECT_EQ(senden(-1, -1), Internet_Status::ABGELEHNT);
    EXPECT_NE(Team_Struktur_Array[1].flags & TEAM_FLAG_NETZ_AKTIV, 0);
    EXPECT_EQ(senden(1, -1), Internet_Status::ANTWORT);
    EXPECT_EQ(Team_Struktur_Array[1].flags & TEAM_FLAG_NETZ_AKTIV, 0);
    EXPECT_NE(Team_Struktur_Array[2].flags & TEAM_FLAG_NETZ_AKTIV, 0);
}

// A peer may do only what its own club's screens can do. Bound to club 1, it names club 2
// (or club 2's player, or club 2's money) in every request that names one, and sends its
// own players and record with values no screen of its club sets, buys a market player
// below any negotiation's end and fills the judge's list past its bound: each is refused
// (the result is 0, or the request is not run at all, or the server keeps its own values),
// and the world is what it was, byte for byte.
TEST_F(Internet_Test, ForgedRequestsNamingAnotherClubAreRefusedAndChangeNothing)
{
    Bank_Init();
    Stadion_Init();
    News_Init();
    Werbung_Init();
    for (int t = 1; t < TEAMS; ++t) {
        ASSERT_EQ(Bank_Konto_Eroeffnen(t, 1000000, 0), 1);
        Stadion_Daten v{};
        v.kapazitaet = v.sitze = 20000;
        ASSERT_TRUE(Stadion_Neu(t, &v, nullptr));
    }
    for (int t = 1; t < TEAMS; ++t) Team_Struktur_Array[t].flags |= TEAM_FLAG_NETZ_AKTIV;
    const int markt = Team_Globale.transfermarkt_team;
    const int eigen = Club_Welt::erster(1), fremd = Club_Welt::erster(2);
    // What club 2's manager keeps to himself (tactics, transfer window, the player he
    // bids for), and the shape his team lines up in, which the opponent's screens show.
    Team_Own& geheim = Team_Own_Array[2];
    const uint8_t taktik[TEAM_TAKTIK_BYTES] = {0x5a, 0xc3, 0x71, 0x2e, 0x99, 0x14, 0xe7};
    std::memcpy(geheim.taktik, taktik, sizeof taktik);
    for (int32_t& f : geheim.transferfenster) f = 0x7a5e1d00 + fremd;
    geheim.verhandlung = 1;
    geheim.verhandlungs_spieler = 0x6b3c0000 + fremd;
    geheim.aktive_formation = 2;
    for (int i = 0; i < TEAM_FORMATIONEN; ++i)
        for (int k = 0; k < 22; ++k) geheim.formationen[i][k] = static_cast<int16_t>(0x4000 + 97 * i + 13 * k);
    auto enthaelt = [](const std::vector<uint8_t>& a, const void* p, size_t n) {
        const auto* b = static_cast<const uint8_t*>(p);
        return std::search(a.begin(), a.end(), b, b + n) != a.end();
    };
    struct Stand {
        std::vector<uint8_t> teams, own, spieler, stadion;
        std::vector<float> konten;
        int news = 0, vertraege = 0, richter = 0;
    };
    auto stand = [&] {
        Stand s;
        auto bytes_von = [](const void* p, size_t n) {
            const auto* b = static_cast<const uint8_t*>(p);
            return std::vector<uint8_t>(b, b + n);
        };
        s.teams = bytes_von(Team_Struktur_Array, sizeof(Team_Struktur) * TEAMS);
        s.own = bytes_von(Team_Own_Array, sizeof(Team_Own) * TEAMS);
        s.spieler = bytes_von(Spieler_Struktur_Array, sizeof(Spieler_Struktur) * Club_Welt::SPIELER);
        s.stadion = bytes_von(Stadion_Get_Stadion(2, 0), sizeof(Stadion_Daten));
        for (int t = 0; t < TEAMS; ++t) s.konten.push_back(Bank_Block.kontostand[t]);
        s.news = News_Anzahl();
        s.vertraege = Liste_Count(&Bank_Vertragsliste);
        s.richter = Liste_Count(Richter_Internet_Liste());
        return s;
    };
    // Its own players and record as a client's screens could never have left them: each
    // record the server holds, with one field changed (request 1 and 15 carry them whole).
    const Global_Parameter_Struct parameter_vorher = Global_Parameter;
    const Faktor_0_100_Struct faktoren_vorher = Faktor_0_100;
    Global_Parameter.trainings_einheiten_pro_runde = 3;
    Faktor_0_100.marktwert_abs = 1000;
    Faktor_0_100.progression_grenze = 100;
    Faktor_0_100.staerke_spiele_art_transfer[0] = 100;
    Spieler_Struktur_Array[eigen].staerke = 5000;
    Spieler_Struktur_Array[eigen].max_staerke = 8000;
    Spieler_Struktur_Array[eigen].moral = 3;
    // A defender with two sessions of the round done, attribute 3 being learned, and the captain.
    Spieler_Fix_Array[eigen].art = 1;
    Spieler_Struktur_Array[eigen].attribut_trainings = 2;
    Spieler_Struktur_Array[eigen].trainingsgeld = 60000;
    Spieler_Struktur_Array[eigen].attribute[3] = 50;
    Spieler_Struktur_Array[eigen].status = SP_STATUS_SONDERROLLE;
    Spieler_Struktur_Array[eigen].manndecker = -1;
    const Attribute_Definiert definiert;
    const auto lager_vorher = std::to_array(Global_Trainingslager);
    Global_Trainingslager[0].kosten = 100;
    Global_Parameter.faktor_trainingslager_kosten = 1000;
    const int markt_spieler = 7;
    Club_Welt::kader(markt, {markt_spieler});
    Spieler_Struktur_Array[markt_spieler].staerke = 9000;
    Team_Own_Array[1].freie_tausche = 2;
    const int eroeffnung = Global_Get_Spieler_Eroeffnungsgebot(markt_spieler);
    ASSERT_GT(eroeffnung, 1);
    auto rueckgabe = [&](auto aendern) {
        Spieler_Struktur s = Spieler_Struktur_Array[eigen];
        aendern(s);
        std::vector<uint8_t> b(SPIELER_RUECK_GROESSE, 0xFF);
        std::memcpy(b.data(), &eigen, 4);
        std::memcpy(b.data() + 4 * SPIELER_RUECK_PLAETZE, &s, sizeof s);
        return b;
    };
    // Both players of its squad, changed alike.
    auto beide = [&](auto aendern) {
        std::vector<uint8_t> b(SPIELER_RUECK_GROESSE, 0xFF);
        for (int i = 0; i < 2; ++i) {
            const int32_t p = eigen + i;
            Spieler_Struktur s = Spieler_Struktur_Array[p];
            aendern(s);
            std::memcpy(b.data() + 4 * i, &p, 4);
            std::memcpy(b.data() + 4 * SPIELER_RUECK_PLAETZE + i * sizeof s, &s, sizeof s);
        }
        return b;
    };
    // A camp of the season paid for through the bank request, as the camp screen pays.
    auto lager_bezahlt = [&] {
        Manager_Set_Formation(1, 2);
        const int kosten = Global_Get_Trainingslager_Kosten_Verein(1, 0);
        ASSERT_GT(kosten, 0);
        std::vector<uint8_t> d(4, 0);
        for (int v : {1, -1, kosten, static_cast<int>(BANK_KAT_TRAINING), 0, -1}) le32(d, static_cast<uint32_t>(v));
        const auto b = anfrage(1026, "ciiiiii", d);
        std::vector<uint8_t> antwort;
        ASSERT_EQ(Internet_Server_Block_Ausfuehren(1, b.data(), b.size(), antwort), Internet_Status::ANTWORT);
    };
    auto eigener_satz = [&](auto aendern) {
        Team_Own o = Team_Own_Array[1];
        aendern(o);
        const auto* b = reinterpret_cast<const uint8_t*>(&o);
        return std::vector<uint8_t>(b, b + sizeof o);
    };
    const char* const VERWORFEN = "verworfen!";
    const char* const BEHALTEN = "behaelt der Server";
    struct Fall {
        Anfrage anfrage;
        std::vector<int32_t> zahlen; // the value letters in their order
        const char* was;
        int news_dazu = 0; // the asking club is told of a false sender
        std::vector<uint8_t> daten = {}; // the first block sent (else zeros)
        int laenge = 40;                  // of a block whose length the call names
        const char* meldung = nullptr;    // what the server logs on refusing it
        std::function<void()> vorbereiten = {}; // what the turn did before (paid on the server)
    };
    using S = Spieler_Struktur;
    const Fall faelle[] = {
        {Anfrage::SPIELER_TAUSCH_OKAY, {1, 2, eigen, fremd, 1}, "a swap with another manager's club"},
        {Anfrage::SPIELER_TAUSCH_OKAY, {2, markt, fremd, -1, 0}, "a swap of another club with the market"},
        {Anfrage::NEWS_EINTRAGEN, {2, 3, -1, 0, 0}, "a news in another club's name to a third", 1},
        {Anfrage::NEWS_EINTRAGEN, {1, 2, -1, NEWS_MELDUNG}, "a message box on another manager's screen"},
        {Anfrage::NEWS_EINTRAGEN, {1, 1, 2, NEWS_MELDUNG}, "a message box for itself and another manager"},
        {Anfrage::NEWS_EINTRAGEN, {1, -1, -1, NEWS_MELDUNG}, "a message box on every other manager's screen"},
        {Anfrage::NEWS_LOESCHEN, {1, 2, 0, NEWS_SET_LOESCHEN}, "another club's news deleted"},
        {Anfrage::STADION_SCHREIBE_WERTE, {2, 0, 0, 30000, 30}, "another club's stadium built"},
        {Anfrage::STADION_SCHREIBE_WERTE_OHNE, {2}, "another club's stadium written"},
        {Anfrage::WERBUNG_VERTRAG_ABSCHLIESSEN, {2, 1, 1, 1}, "another club's sponsor contract"},
        {Anfrage::WERBUNG_SCHREIBE_WERTE, {2, 0, 0, 0, 0}, "another club's sponsor offer taken"},
        {Anfrage::BANK_GET_DATEN_1, {2}, "another club's account read"},
        {Anfrage::BANK_GET_DATEN_2, {2}, "another club's contracts read"},
        {Anfrage::BANK_BUCHUNGEN, {2}, "another club's bookings read"},
        {Anfrage::BANK_UEBERWEISUNG, {2, 1, 50000, BANK_KAT_SONSTIGES, 0, -1}, "a payment from another club"},
        {Anfrage::BANK_UEBERWEISUNG, {1, 2, 50000, BANK_KAT_SONSTIGES, 0, -1}, "a payment to another club"},
        {Anfrage::BANK_UEBERWEISUNG, {1, 3, 50000, BANK_KAT_SONSTIGES, 0, -1}, "a payment to a third club"},
        {Anfrage::TEAM_T_OWN, {2}, "another club's own record read"},
        {Anfrage::BANK_VERTRAG, {-1, 2, 12, 0}, "a credit for another club"},
        {Anfrage::SPIELTAG_BEREIT, {2}, "another club's turn ended"},
        {Anfrage::SPIELER_CLIENT_SEND, {}, "its player's strength at the top of its field", 0,
         rueckgabe([](S& s) { s.staerke = 32767; }), 40, VERWORFEN},
        {Anfrage::SPIELER_CLIENT_SEND, {}, "its player's strength at the bottom of its field", 0,
         rueckgabe([](S& s) { s.staerke = -32768; }), 40, VERWORFEN},
        {Anfrage::SPIELER_CLIENT_SEND, {}, "its player's strength beyond twelve half stars", 0,
         rueckgabe([](S& s) { s.staerke = 13000; }), 40, VERWORFEN},
        {Anfrage::SPIELER_CLIENT_SEND, {}, "its player's strength between half stars", 0,
         rueckgabe([](S& s) { s.staerke = 5500; }), 40, VERWORFEN},
        {Anfrage::SPIELER_CLIENT_SEND, {}, "strength and maximum 30000 and morale -100", 0,
         rueckgabe([](S& s) { s.staerke = s.max_staerke = 30000, s.moral = -100; }), 40, VERWORFEN},
        {Anfrage::SPIELER_CLIENT_SEND, {}, "a line-up place beyond the squad", 0,
         rueckgabe([](S& s) { s.aufstellungsplatz = 20; }), 40, VERWORFEN},
        {Anfrage::SPIELER_CLIENT_SEND, {}, "a grid column beyond the grid", 0,
         rueckgabe([](S& s) { s.raster_x = 7; }), 40, VERWORFEN},
        {Anfrage::SPIELER_CLIENT_SEND, {}, "an attribute beyond its threshold", 0,
         rueckgabe([](S& s) { s.attribute[3] = 10000; }), 40, VERWORFEN},
        {Anfrage::SPIELER_CLIENT_SEND, {}, "more trainings than a round has", 0,
         rueckgabe([](S& s) { s.attribut_trainings = 4; }), 40, VERWORFEN},
        {Anfrage::SPIELER_CLIENT_SEND, {}, "an injury no training gives", 0,
         rueckgabe([](S& s) { s.verletzung = 5, s.verletzt_wochen = 200; }), 40, VERWORFEN},
        // No screen of a client marks its own players (the assistant marks the opponent's):
        // a mark is the server's.
        {Anfrage::SPIELER_CLIENT_SEND, {}, "a marker for a player that does not exist", 0,
         rueckgabe([](S& s) { s.manndecker = 30000; }), 40, BEHALTEN},
        {Anfrage::SPIELER_CLIENT_SEND, {}, "a marking of another club's player the screen does not offer", 0,
         rueckgabe([&](S& s) { s.manndecker = static_cast<int16_t>(fremd); }), 40, BEHALTEN},
        // In range, but beyond what one turn's screens make of the server's record.
        {Anfrage::SPIELER_CLIENT_SEND, {}, "its player's strength to his maximum", 0,
         rueckgabe([](S& s) { s.staerke = s.max_staerke; }), 40, VERWORFEN},
        {Anfrage::SPIELER_CLIENT_SEND, {}, "its player's maximum raised", 0,
         rueckgabe([](S& s) { s.max_staerke = 12000; }), 40, VERWORFEN},
        {Anfrage::SPIELER_CLIENT_SEND, {}, "all its player's talents switched on", 0, rueckgabe([](S& s) {
             for (int a = 0; a < 40; ++a) s.attribute[a] = 201;
         }),
         40, VERWORFEN},
        {Anfrage::SPIELER_CLIENT_SEND, {}, "the round's training count set back", 0,
         rueckgabe([](S& s) { s.attribut_trainings = 0; }), 40, VERWORFEN},
        {Anfrage::SPIELER_CLIENT_SEND, {}, "the training money set back while an attribute is learned", 0,
         rueckgabe([](S& s) { s.trainingsgeld = 0; }), 40, VERWORFEN},
        {Anfrage::SPIELER_CLIENT_SEND, {}, "a session nobody paid for", 0, rueckgabe([](S& s) {
             s.attribut_trainings = 3, s.attribute[3] = 90, s.trainingsgeld += 10000;
         }),
         40, "Training ohne Buchung"},
        {Anfrage::SPIELER_CLIENT_SEND, {}, "morale 7, beyond its field", 0, rueckgabe([](S& s) { s.moral = 7; }), 40,
         VERWORFEN},
        {Anfrage::SPIELER_CLIENT_SEND, {}, "morale raised with no camp", 0, rueckgabe([](S& s) { s.moral = 4; }), 40,
         VERWORFEN},
        {Anfrage::SPIELER_CLIENT_SEND, {}, "morale 6 after a camp paid (a camp gives at most 5)", 0,
         rueckgabe([](S& s) { s.moral = 6; }), 40, VERWORFEN, lager_bezahlt},
        {Anfrage::SPIELER_CLIENT_SEND, {}, "the maximum beyond twelve half stars after a camp paid", 0,
         rueckgabe([](S& s) { s.max_staerke = 13000; }), 40, VERWORFEN, lager_bezahlt},
        {Anfrage::SPIELER_CLIENT_SEND, {}, "two captains", 0,
         beide([](S& s) { s.status |= SP_STATUS_SONDERROLLE; }), 40, "die Kapitaene behaelt der Server"},
        {Anfrage::SPIELER_CLIENT_SEND, {}, "the form, which no screen sets", 0,
         rueckgabe([](S& s) { s.form = 10000; }), 40, BEHALTEN},
        {Anfrage::SPIELER_CLIENT_SEND, {}, "a contract, a shirt number, zones and a scout's mark", 0,
         rueckgabe([](S& s) {
             s.rest_einsaetze = 150, s.rueckennummer = 99, s.zonen[0] = 32000, s.status |= SP_STATUS_SCOUT;
         }),
         40, BEHALTEN},
        {Anfrage::TEAM_CLIENT_SEND, {}, "a formation column beyond the grid", 0,
         eigener_satz([](Team_Own& o) { o.formationen[0][0] = 7; }), 40, VERWORFEN},
        {Anfrage::TEAM_CLIENT_SEND, {}, "a formation row below the grid", 0,
         eigener_satz([](Team_Own& o) { o.formationen[2][14] = -1; }), 40, VERWORFEN},
        {Anfrage::TEAM_CLIENT_SEND, {}, "a formation row of 0x7fff", 0,
         eigener_satz([](Team_Own& o) { o.formationen[15][21] = 0x7fff; }), 40, VERWORFEN},
        {Anfrage::SPIELER_TAUSCH_OKAY, {1, markt, eigen, markt_spieler, 1}, "a market player bought for 1", 0, {}, 40,
         "abgelehnt!"},
        {Anfrage::SPIELER_TAUSCH_OKAY, {1, markt, eigen, markt_spieler, eroeffnung - 1},
         "a market player bought just below the first offer", 0, {}, 40, "abgelehnt!"},
        {Anfrage::SPIELER_TAUSCH_OKAY, {1, markt, eigen, markt_spieler, 0}, "a free swap naming its market player", 0,
         {}, 40, "abgelehnt!"},
        {Anfrage::RICHTER_LISTE_ELEMENT_NEU, {1, 0}, "a judge's element longer than a question", 0, {}, 41,
         "abgelehnt!"},
        {Anfrage::RICHTER_LISTE_ELEMENT_NEU, {1, 0}, "a judge's element of a megabyte", 0, {}, 1 << 20, "abgelehnt!"},
    };
    std::vector<uint8_t> platz(90000, 0);
    float betrag = 100000.0f, zins = -1.0f;
    for (const Fall& f : faelle) {
        const Anfrage_Eintrag& e = Anfrage_Zeile(f.anfrage);
        SCOPED_TRACE(f.was);
        // Each case starts with nothing paid this turn.
        Spieler_Rueckgabe_Vergessen();
        if (f.vorbereiten) f.vorbereiten();
        char form[64];
        const int laengen[] = {f.laenge, f.laenge};
        anfrage_intern::Typen_Einsetzen(e.typen, laengen, 2, form);
        std::vector<Internet_Typ> t;
        ASSERT_TRUE(Internet_Typen_Zerlegen(form, t));
        std::vector<Internet_Wert> w(t.size());
        void* var = nullptr;
        size_t z = 0, floats = 0;
        if (platz.size() < static_cast<size_t>(f.laenge)) platz.resize(static_cast<size_t>(f.laenge));
        for (size_t k = 1; k < t.size(); ++k) {
            Internet_Wert& x = w[k - 1];
            if (!t[k].zeiger) {
                x.zahl = z < f.zahlen.size() ? f.zahlen[z++] : 0;
            } else if (t[k].buchstabe == 'F' && !t[k].kleiner) {
                x.zeiger = floats++ == 0 ? static_cast<void*>(&betrag) : &zins;
            } else {
                x.zeiger = t[k].gleich ? static_cast<void*>(&var) : platz.data();
            }
        }
        std::fill(platz.begin(), platz.end(), 0);
        if (f.anfrage == Anfrage::NEWS_EINTRAGEN) std::memcpy(platz.data(), "Fremde Meldung", 15);
        std::copy(f.daten.begin(), f.daten.end(), platz.begin());
        std::vector<uint8_t> block, antwort;
        ASSERT_TRUE(Internet_Client_Block_Bauen(e.id, std::max<int>(Team_Globale.aktives_team, 0), form, w.data(), static_cast<int>(w.size()), block));
        const Stand vorher = stand();
        Box_Capture cap;
        const Internet_Status status = Internet_Server_Block_Ausfuehren(1, block.data(), block.size(), antwort);
        if (f.meldung) {
            EXPECT_TRUE(cap.logged(f.meldung));
        }
        if (status == Internet_Status::ANTWORT && e.typen[0] != 'v') {
            int32_t ergebnis = -1;
            EXPECT_TRUE(Internet_Client_Antwort_Lesen(e.id, form, w.data(), static_cast<int>(w.size()), antwort,
                                                      &ergebnis, nullptr));
            EXPECT_EQ(ergebnis, 0);
            if (f.anfrage == Anfrage::SPIELER_TAUSCH_OKAY) {
                EXPECT_EQ(platz[0], 0) << "the swap said yes";
            }
        }
        if (var) var = W32_Memory_H_Free(var);
        EXPECT_FALSE(enthaelt(antwort, geheim.taktik, sizeof geheim.taktik)) << "the tactics went out";
        EXPECT_FALSE(enthaelt(antwort, geheim.transferfenster, sizeof geheim.transferfenster)) << "the window went out";
        EXPECT_FALSE(enthaelt(antwort, &geheim.verhandlungs_spieler, 4)) << "the negotiation went out";
        if (f.anfrage == Anfrage::TEAM_T_OWN) {
            EXPECT_TRUE(enthaelt(antwort, geheim.formationen, sizeof geheim.formationen)) << "the shape is shown";
        }
        const Stand nachher = stand();
        EXPECT_TRUE(nachher.teams == vorher.teams);
        EXPECT_TRUE(nachher.own == vorher.own);
        EXPECT_TRUE(nachher.spieler == vorher.spieler);
        EXPECT_TRUE(nachher.stadion == vorher.stadion);
        EXPECT_EQ(nachher.konten, vorher.konten);
        EXPECT_EQ(nachher.vertraege, vorher.vertraege);
        EXPECT_EQ(nachher.richter, vorher.richter);
        // A news under a false sender is refused; the asking club alone is told so.
        EXPECT_EQ(nachher.news, vorher.news + f.news_dazu);
        EXPECT_EQ(Spieler_Get_Team(fremd), 2);
        EXPECT_EQ(Spieler_Get_Team(eigen), 1);
    }
    Global_Parameter = parameter_vorher;
    Faktor_0_100 = faktoren_vorher;
    std::copy(lager_vorher.begin(), lager_vorher.end(), Global_Trainingslager);
    Liste_Delete_All(Richter_Internet_Liste());
    Werbung_DeInit();
    News_Free();
    Stadion_DeInit();
    Bank_DeInit();
}
