// Connections and frames over the loopback: what goes on the wire, reassembly, the six
// peers of a server, peers that go away or send nonsense, and the client's request.
#include "box_capture.h"
#include "game/ablauf_test.h"
#include "menu/texte.h"
#include "os/os_clock_test.h"
#include "os/os_text.h"
#include "season/kalender.h"
#include "netz_welt.h"
#include "platform/compress.h"
#include "platform/app_test.h"
#include "transport/verbindung_test.h"

#include <gmock/gmock.h>

#include <algorithm>

using ::testing::ElementsAreArray;

namespace {

// The clubs the game above would keep for the slots' peers (-1 none): the transport asks
// for them through slot_verein.
int slot_vereine[VERBINDUNG_PEER_ANZAHL];
int slot_verein(int slot) { return slot_vereine[slot]; }
void slot_vereine_leeren() { std::fill(std::begin(slot_vereine), std::end(slot_vereine), -1); }

// The slots held by connections from 127.0.0.<letzte_stelle>.
int plaetze_von(uint8_t letzte_stelle)
{
    int n = 0;
    for (const Verbindung_Peer_Struct& p : Verbindung_Peer)
        n += p.in_use && p.verbindung && p.verbindung->adresse[3] == letzte_stelle;
    return n;
}

} // namespace

TEST_F(Netz_Fixture, FramesOnTheWireCarryHeaderAndPayloadAsGiven)
{
    // Client to server: a signal block leaves as one frame with code 250.
    Roh_Server gegenueber;
    Netzwerk_Modus_Setzen(Netzmodus::Client);
    Verbindung_Daten* client = Verbindung_Oeffnen(VERBINDUNG_CLIENT, gegenueber.game_port, LOOPBACK);
    ASSERT_NE(client, nullptr);
    Roh server_seite = gegenueber.annehmen();
    ASSERT_GE(server_seite.fd, 0);
    const unsigned char text[] = {'A', 'B', 'C', 'D', 'E'};
    EXPECT_NE(Verbindung_Client_Signal_Senden(client, text, 5), 0);
    std::vector<unsigned char> gesehen;
    ASSERT_TRUE(server_seite.rahmen_lesen(gesehen, [] { W32_Win_Pump_Messages(); }));
    const unsigned char erwartet[] = {21, 0, 0, 0, 0, 0, 0, 0, 5, 0, 0, 0, 250, 0, 0, 0, 'A', 'B', 'C', 'D', 'E'};
    EXPECT_THAT(gesehen, ElementsAreArray(erwartet));
    EXPECT_EQ(client->status, VERBINDUNG_STATUS_GESENDET);

    // Server to client: the answer to a peer's request carries code 251. The game port
    // goes into the address as it stands in memory: 3040 listens on TCP port 57355.
    EXPECT_EQ(Os_Socket_Wire_Port(VERBINDUNG_GAME_PORT), 57355);
    int port = 0;
    Verbindung_Daten* listen = server_oeffnen(&port);
    ASSERT_NE(listen, nullptr);
    sockaddr_in a{};
    socklen_t len = sizeof a;
    ASSERT_EQ(::getsockname(listen->socket->sock, reinterpret_cast<sockaddr*>(&a), &len), 0);
    EXPECT_EQ(ntohs(a.sin_port), ((port & 0xFF) << 8) | (port >> 8));
    EXPECT_EQ(listen->socket->adresse.port, port);
    Roh peer;
    ASSERT_TRUE(peer_dazu(peer, port));
    ASSERT_TRUE(peer.senden(rahmen({1, 2, 3}, VERBINDUNG_CODE_ZUM_SERVER)));
    ASSERT_TRUE(peer.rahmen_lesen(gesehen, server));
    const unsigned char antwort[] = {19, 0, 0, 0, 0, 0, 0, 0, 3, 0, 0, 0, 251, 0, 0, 0, 0xFE, 2, 3};
    EXPECT_THAT(gesehen, ElementsAreArray(antwort));
}

TEST_F(Netz_Fixture, MessageInManySmallPiecesArrivesAsOneBlock)
{
    int port = 0;
    ASSERT_NE(server_oeffnen(&port), nullptr);
    Roh peer;
    ASSERT_TRUE(peer_dazu(peer, port));
    const int slot = 0;
    ASSERT_EQ(Verbindung_Peer[slot].in_use, 1);

    // A minute signal's size, cut into pieces of 1 to 7 bytes; the header is torn too.
    std::vector<unsigned char> payload = muster(6284);
    std::vector<unsigned char> r = rahmen(payload, VERBINDUNG_CODE_ZUM_SERVER);
    size_t pos = 0;
    int stueck = 1;
    while (pos < r.size()) {
        size_t n = std::min<size_t>(static_cast<size_t>(stueck), r.size() - pos);
        ASSERT_TRUE(peer.senden(r.data() + pos, n));
        pos += n;
        stueck = stueck % 7 + 1;
        for (int i = 0; i < 2; ++i) W32_Win_Pump_Messages();
        if (pos < r.size()) {
            ASSERT_EQ(Verbindung_Peer[slot].block, nullptr) << "complete too early at " << pos;
        }
    }
    ASSERT_TRUE(bis([&] { return Verbindung_Peer[slot].block != nullptr; }, [] { W32_Win_Pump_Messages(); }));
    ASSERT_EQ(Verbindung_Peer[slot].length, 6284);
    const auto* b = static_cast<const unsigned char*>(Verbindung_Peer[slot].block);
    EXPECT_TRUE(std::equal(payload.begin(), payload.end(), b));
}

TEST_F(Netz_Fixture, PackedFrameIsUnpacked)
{
    int port = 0;
    ASSERT_NE(server_oeffnen(&port), nullptr);
    Roh peer;
    ASSERT_TRUE(peer_dazu(peer, port));
    std::vector<unsigned char> payload(3000, 'x');
    std::vector<unsigned char> gepackt(4096);
    size_t n = 0;
    ASSERT_TRUE(Compress_Pack(payload.data(), payload.size(), gepackt.data(), gepackt.size(), &n, COMPRESS_LZW));
    gepackt.resize(n);
    ASSERT_TRUE(peer.senden(rahmen(gepackt, VERBINDUNG_CODE_ZUM_SERVER, 1, 3000)));
    ASSERT_TRUE(bis([] { return Verbindung_Peer[0].block != nullptr; }, [] { W32_Win_Pump_Messages(); }));
    ASSERT_EQ(Verbindung_Peer[0].length, 3000);
    EXPECT_EQ(std::memcmp(Verbindung_Peer[0].block, payload.data(), 3000), 0);
}

TEST_F(Netz_Fixture, SeventhPeerIsTurnedAwayAndTheSixStayServed)
{
    int port = 0;
    ASSERT_NE(server_oeffnen(&port), nullptr);
    Roh peers[6];
    for (Roh& p : peers) ASSERT_TRUE(peer_dazu(p, port));
    for (int i = 0; i < VERBINDUNG_PEER_ANZAHL; ++i) {
        EXPECT_EQ(Verbindung_Peer[i].index, i);
        EXPECT_EQ(Verbindung_Peer[i].new_peer, 1);
    }

    // The seventh hears that the server is full before its connection closes.
    Roh siebter;
    ASSERT_TRUE(siebter.verbinden(port));
    std::vector<unsigned char> absage;
    ASSERT_TRUE(siebter.rahmen_lesen(absage, server));
    EXPECT_EQ(absage, rahmen(absage_von(VERBINDUNG_ABSAGE_VOLL), VERBINDUNG_CODE_ZUM_CLIENT));
    EXPECT_TRUE(siebter.geschlossen(server));
    EXPECT_EQ(peers_in_use(), 6);
    int offen = 0;
    for (Verbindung_Daten* v : Verbindung_Tabelle) offen += v != nullptr;
    EXPECT_EQ(offen, 7); // the listening connection and the six peers

    for (int i = 0; i < 6; ++i) {
        std::vector<unsigned char> a;
        ASSERT_TRUE(peers[i].senden(rahmen({static_cast<unsigned char>(i), 9}, VERBINDUNG_CODE_ZUM_SERVER)));
        ASSERT_TRUE(peers[i].rahmen_lesen(a, server));
        EXPECT_EQ(a[16], static_cast<unsigned char>(i ^ 0xFF));
    }
}

// Six connections of one machine that bind no club hold every slot. One more of that
// machine is turned away; a newcomer from another address gets a slot, for which the
// oldest of the six gives way and hears why. The six's machine cannot push the newcomer
// out again while he is in the wizard, nor take its slot back by coming again; a second
// newcomer of a third address gets in the same way. Peers that bound a club never give way.
TEST_F(Netz_Fixture, UnboundPeersOfOneAddressGiveWayToANewcomerAndNeverToThemselves)
{
    int port = 0;
    ASSERT_NE(server_oeffnen(&port), nullptr);
    constexpr uint8_t EINE = 5;
    Roh sechs[6];
    for (Roh& p : sechs) {
        ASSERT_TRUE(p.verbinden(port, EINE));
        ASSERT_TRUE(bis([&] { return plaetze_von(EINE) == static_cast<int>(&p - sechs) + 1; }, server));
    }
    // Turned away with the reason, as long as the connection gets the word.
    auto abgewiesen = [&](Roh& r) { return r.voll_gehoert(server) && r.geschlossen(server); };
    Roh noch_einer;
    ASSERT_TRUE(noch_einer.verbinden(port, EINE));
    EXPECT_TRUE(abgewiesen(noch_einer)) << "its own machine holds every slot";
    EXPECT_EQ(plaetze_von(EINE), 6);

    Roh spieler;
    ASSERT_TRUE(spieler.verbinden(port, 1));
    EXPECT_TRUE(bis([&] { return plaetze_von(1) == 1; }, server)) << "the newcomer gets a slot";
    EXPECT_TRUE(abgewiesen(sechs[0])) << "the oldest of the six gives way";
    EXPECT_EQ(plaetze_von(EINE), 5);

    Roh zurueck;
    ASSERT_TRUE(zurueck.verbinden(port, EINE));
    EXPECT_TRUE(abgewiesen(zurueck)) << "the six's machine does not push the newcomer out";
    for (int i = 0; i < 20; ++i) server_runde();
    EXPECT_EQ(plaetze_von(1), 1);
    EXPECT_EQ(plaetze_von(EINE), 5);

    Roh zweiter;
    ASSERT_TRUE(zweiter.verbinden(port, 2));
    EXPECT_TRUE(bis([&] { return plaetze_von(2) == 1; }, server));
    EXPECT_TRUE(abgewiesen(sechs[1]));

    // The four left bind clubs they have a claim to: now nothing gives way.
    Verbindung_Rueckrufe r;
    r.verein_ohne_anspruch = [](int) { return false; };
    r.slot_verein = slot_verein;
    slot_vereine_leeren();
    Verbindung_Rueckrufe_Setzen(r);
    int verein = 1;
    for (int i = 0; i < VERBINDUNG_PEER_ANZAHL; ++i)
        if (Verbindung_Peer[i].in_use && Verbindung_Peer[i].verbindung->adresse[3] == EINE) slot_vereine[i] = verein++;
    Roh dritter;
    ASSERT_TRUE(dritter.verbinden(port, 3));
    EXPECT_TRUE(abgewiesen(dritter));
    EXPECT_EQ(plaetze_von(EINE), 4);
    EXPECT_EQ(peers_in_use(), 6);
}

// Six connections of one machine hold every slot. A newcomer's start screen first checks
// that the server answers (a connection that goes again at once) and then joins. The check
// is taken in, for which the oldest of the six gives way; its end and the join arrive
// before the server looks again. The join gets the slot the check had, so the six's
// machine loses one slot, not two, and finds none open while the newcomer chooses.
TEST_F(Netz_Fixture, AConnectionThatHasGoneLeavesItsSlotToTheNextOneInsteadOfPushingAnotherOut)
{
    int port = 0;
    ASSERT_NE(server_oeffnen(&port), nullptr);
    constexpr uint8_t EINE = 5, NEU = 1;
    Roh sechs[6];
    for (Roh& p : sechs) {
        ASSERT_TRUE(p.verbinden(port, EINE));
        ASSERT_TRUE(bis([&] { return plaetze_von(EINE) == static_cast<int>(&p - sechs) + 1; }, server));
    }
    Roh pruefung, spieler;
    ASSERT_TRUE(pruefung.verbinden(port, NEU));
    ASSERT_TRUE(bis([&] { return plaetze_von(NEU) == 1; }, server)) << "the check is taken in";
    pruefung.zu();
    ASSERT_TRUE(spieler.verbinden(port, NEU));
    for (int i = 0; i < 20; ++i) server_runde();
    EXPECT_EQ(plaetze_von(NEU), 1) << "the join holds a slot";
    EXPECT_EQ(plaetze_von(EINE), 5) << "one of the six gave way, not two";

    Roh zurueck;
    ASSERT_TRUE(zurueck.verbinden(port, EINE));
    EXPECT_TRUE(zurueck.voll_gehoert(server)) << "the six's machine finds no slot left open by the check";
    EXPECT_EQ(plaetze_von(EINE), 5);
    EXPECT_EQ(plaetze_von(NEU), 1);
}

// Six connections of one machine hold every slot with clubs. A club the game says its
// peer has no claim to (taken without its secret, never played) holds its slot no better
// than an unbound connection: with enough of them at one address, one gives way to a
// newcomer from another, an unbound one of that address before a club, and its club's
// peer is gone for the game. Clubs with a claim never give way, however many one address
// holds.
TEST_F(Netz_Fixture, ClubsWithoutAClaimGiveWayToANewcomerAsUnboundPeersDo)
{
    struct Fall {
        const char* was;
        // Per peer of the machine, in the order they came: -1 unbound, else a club, which
        // has no claim when it is 10 or more.
        int vereine[6];
        int weicht; // the peer that gives way, -1 none
    };
    const Fall faelle[] = {
        {"six clubs without a claim: the oldest gives way", {10, 11, 12, 13, 14, 15}, 0},
        {"six clubs with a claim", {1, 2, 3, 4, 5, 6}, -1},
        {"one club without a claim is no crowd", {1, 2, 3, 4, 5, 15}, -1},
        {"two without a claim are", {1, 2, 3, 4, 14, 15}, 4},
        {"an unbound connection before a club", {10, 11, -1, 13, 14, 15}, 2},
    };
    static std::vector<int> gegangen;
    Verbindung_Rueckrufe r;
    r.verein_ohne_anspruch = [](int team) { return team >= 10; };
    r.slot_verein = slot_verein;
    r.peer_gegangen = [](int slot) {
        if (slot_vereine[slot] >= 0) gegangen.push_back(slot_vereine[slot]);
        slot_vereine[slot] = -1;
    };
    constexpr uint8_t EINE = 5;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        Verbindung_Rueckrufe_Setzen(r);
        slot_vereine_leeren();
        gegangen.clear();
        int port = 0;
        ASSERT_NE(server_oeffnen(&port), nullptr);
        Roh sechs[6];
        for (int i = 0; i < 6; ++i) {
            ASSERT_TRUE(sechs[i].verbinden(port, EINE));
            ASSERT_TRUE(bis([&] { return peers_in_use() == i + 1; }, server));
            for (Verbindung_Peer_Struct& p : Verbindung_Peer)
                if (p.in_use && p.index == i) slot_vereine[i] = f.vereine[i];
        }
        Roh spieler;
        ASSERT_TRUE(spieler.verbinden(port, 1));
        if (f.weicht < 0) {
            EXPECT_TRUE(spieler.voll_gehoert(server)) << "the newcomer hears that the server is full";
            EXPECT_TRUE(spieler.geschlossen(server));
            EXPECT_TRUE(gegangen.empty());
        } else {
            EXPECT_TRUE(bis([] { return plaetze_von(1) > 0; }, server)) << "the newcomer has a slot";
            EXPECT_TRUE(sechs[f.weicht].voll_gehoert(server)) << "peer " << f.weicht << " gives way and hears why";
            EXPECT_TRUE(sechs[f.weicht].geschlossen(server));
            if (f.vereine[f.weicht] >= 0) EXPECT_THAT(gegangen, ElementsAreArray({f.vereine[f.weicht]}));
            else EXPECT_TRUE(gegangen.empty());
        }
        EXPECT_EQ(peers_in_use(), 6);
        for (int i = 0; i < VERBINDUNG_PEER_ANZAHL; ++i) Verbindung_Server_Client_Entfernen(i);
        for (Verbindung_Daten* v : Verbindung_Tabelle)
            if (v) Verbindung_Schliessen(v);
    }
}

// While the server's own game is being set up it takes no peer: one that comes hears so
// and is closed, without a slot; once the game stands, the next is taken.
TEST_F(Netz_Fixture, APeerThatComesBeforeTheServersGameStandsIsToldSo)
{
    int port = 0;
    ASSERT_NE(server_oeffnen(&port), nullptr);
    Verbindung_Beitritte_Erlauben(false);
    Roh frueh;
    ASSERT_TRUE(frueh.verbinden(port));
    std::vector<unsigned char> absage;
    ASSERT_TRUE(frueh.rahmen_lesen(absage, server));
    EXPECT_EQ(absage, rahmen(absage_von(VERBINDUNG_ABSAGE_NICHT_BEREIT), VERBINDUNG_CODE_ZUM_CLIENT));
    EXPECT_TRUE(frueh.geschlossen(server));
    EXPECT_EQ(peers_in_use(), 0);
    Verbindung_Beitritte_Erlauben(true);
    Roh spaeter;
    ASSERT_TRUE(peer_dazu(spaeter, port));
}

// A client that is still joining loses nothing of a game when its server turns it away or
// goes: no message box, no end of the program; the call fails, the connection is closed,
// and the start screen is asked to come back with the reason.
TEST_F(Netz_Fixture, AClientStillJoiningGoesBackToTheStartScreenWithTheReason)
{
    struct Fall {
        const char* was;
        uint32_t grund; // the server's refusal, 0: it closes without a word
        const char* meldung;
    };
    const Fall faelle[] = {
        {"server full", VERBINDUNG_ABSAGE_VOLL, "Der Server ist voll"},
        {"no club bound in time", VERBINDUNG_ABSAGE_ZU_LANGE, "der Beitritt hat zu lange gedauert"},
        {"closed", 0, "während des Beitritts abgebrochen"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        Box_Capture cap;
        W32_Win_Quit_Status = 0;
        Ablauf_Schleife_Zuruecksetzen();
        Roh_Server gegenueber;
        Netzwerk_Modus_Setzen(Netzmodus::Client);
        Verbindung_Beitritt_Setzen(true);
        Verbindung_Server = Verbindung_Oeffnen(VERBINDUNG_CLIENT, gegenueber.game_port, LOOPBACK);
        ASSERT_NE(Verbindung_Server, nullptr);
        Roh server_seite = gegenueber.annehmen();
        if (f.grund) { ASSERT_TRUE(server_seite.senden(rahmen(absage_von(f.grund), VERBINDUNG_CODE_ZUM_CLIENT))); }
        server_seite.zu();
        const unsigned char frage[] = {1, 2, 3, 4};
        int n = 0;
        EXPECT_EQ(Verbindung_Client_Anfrage(Verbindung_Server, frage, 4, &n), nullptr);
        EXPECT_EQ(Verbindung_Server, nullptr);
        EXPECT_EQ(W32_Win_Quit_Status, 0);
        EXPECT_TRUE(cap.boxes().empty());
        EXPECT_EQ(Verbindung_Absage_Grund(), f.grund);
        EXPECT_FALSE(Verbindung_Beitritt_Laeuft());
        const char* meldung = Ablauf_Neubeginn_Meldung();
        ASSERT_NE(meldung, nullptr);
        EXPECT_NE(Os_Cp1252_To_Utf8(meldung).find(f.meldung), std::string::npos) << Os_Cp1252_To_Utf8(meldung);
    }
    Ablauf_Schleife_Zuruecksetzen();
}

// Peers that connect in a burst and then say nothing, or begin a frame and never end it,
// hold the six slots until their limits on the wall clock and not a millisecond less:
// then each loses its slot, while a peer that keeps asking stays, and a new client gets
// the free slot and is served. The test moves the wall clock itself.
TEST_F(Netz_Fixture, SilentAndHalfFramePeersLoseTheirSlotsAndANewClientJoins)
{
    constexpr uint32_t STILLE = 800, RAHMEN = 400, T0 = 50000;
    static uint32_t uhr = 0;
    uhr = T0;
    Os_Echtzeit_Hook_Setzen([] { return uhr; });
    struct Uhr_Zurueck {
        ~Uhr_Zurueck() { Os_Echtzeit_Hook_Setzen(nullptr); }
    } zurueck;
    Verbindung_Stille_Setzen(STILLE, RAHMEN);
    int port = 0;
    ASSERT_NE(server_oeffnen(&port), nullptr);
    // Six connects at once, before the server has accepted any: the listening queue holds them.
    Roh peers[6];
    for (Roh& p : peers) ASSERT_TRUE(p.verbinden(port));
    ASSERT_TRUE(bis([&] { return peers_in_use() == 6; }, server));
    // Peers 0-1 stay silent, 2-4 send the first bytes of a frame, 5 keeps asking.
    const auto frage = rahmen({1, 2, 3}, VERBINDUNG_CODE_ZUM_SERVER);
    for (int i = 2; i <= 4; ++i) ASSERT_TRUE(peers[i].senden(frage.data(), i == 4 ? 3 : 10));
    // The server has read the beginnings of the three frames.
    ASSERT_TRUE(bis(
        [] {
            int angefangen = 0;
            for (const Verbindung_Peer_Struct& p : Verbindung_Peer)
                angefangen += p.in_use && p.verbindung && p.verbindung->transfer.gelesen > 0;
            return angefangen == 3;
        },
        server));
    Roh siebter;
    ASSERT_TRUE(siebter.verbinden(port));
    EXPECT_TRUE(siebter.geschlossen(server)) << "no slot while six are held";

    Box_Capture cap;
    auto weg = [&](int i) {
        unsigned char sink[64];
        return peers[i].nehmen(sink, sizeof sink) < 0;
    };
    std::vector<unsigned char> a;
    auto fragen = [&] { return peers[5].senden(frage) && peers[5].rahmen_lesen(a, server); };
    auto runden = [&] {
        for (int i = 0; i < 20; ++i) server_runde();
    };
    struct Schritt {
        uint32_t ms;           // on the wall clock since the connects
        std::vector<int> weg;  // the peers gone by then
        const char* grund;     // what the log says of the last ones to go
    };
    const Schritt schritte[] = {
        {RAHMEN - 1, {}, nullptr},
        {RAHMEN, {2, 3, 4}, "beendet seinen Rahmen nicht"},
        {STILLE - 1, {2, 3, 4}, nullptr},
        {STILLE, {0, 1, 2, 3, 4}, "schweigt"},
    };
    for (const Schritt& s : schritte) {
        SCOPED_TRACE(s.ms);
        if (s.grund) {
            EXPECT_FALSE(cap.logged(s.grund)) << "not before the limit";
        }
        uhr = T0 + s.ms;
        ASSERT_TRUE(fragen()) << "the peer that keeps asking keeps its slot";
        if (s.grund) {
            ASSERT_TRUE(bis([&] { return std::all_of(s.weg.begin(), s.weg.end(), weg); }, server));
            EXPECT_TRUE(cap.logged(s.grund));
        }
        runden();
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(weg(i), std::count(s.weg.begin(), s.weg.end(), i) == 1) << i;
        EXPECT_EQ(peers_in_use(), 6 - static_cast<int>(s.weg.size()));
    }
    ASSERT_TRUE(fragen());

    Roh neu;
    ASSERT_TRUE(peer_dazu(neu, port));
    ASSERT_TRUE(neu.senden(frage));
    ASSERT_TRUE(neu.rahmen_lesen(a, server));
    EXPECT_EQ(a[16], 1 ^ 0xFF);
    EXPECT_EQ(peers_in_use(), 2);
}

// A peer that leaves, orderly or with a reset, halfway through a frame or between frames:
// its slot and connection go, whatever it had sent is freed, and the others stay.
TEST_F(Netz_Fixture, PeerCloseAndResetFreeTheSlot)
{
    int port = 0;
    ASSERT_NE(server_oeffnen(&port), nullptr);
    struct Fall {
        bool reset;
        size_t halb; // bytes of a frame sent before leaving
    };
    for (Fall f : {Fall{false, 0}, Fall{true, 0}, Fall{false, 30}, Fall{true, 30}}) {
        SCOPED_TRACE(std::string(f.reset ? "reset" : "close") + " after " + std::to_string(f.halb));
        int bloecke_vorher = 0;
        W32_Memory_H_Statistik(&bloecke_vorher, nullptr);
        Roh bleibt, geht;
        ASSERT_TRUE(peer_dazu(bleibt, port));
        ASSERT_TRUE(peer_dazu(geht, port));
        if (f.halb) {
            std::vector<unsigned char> r = rahmen(muster(100), VERBINDUNG_CODE_ZUM_SERVER);
            ASSERT_TRUE(geht.senden(r.data(), f.halb));
            for (int i = 0; i < 10; ++i) W32_Win_Pump_Messages();
        }
        if (f.reset)
            geht.abbrechen();
        else
            geht.zu();
        EXPECT_TRUE(bis([&] { return peers_in_use() == 1; }, server));
        std::vector<unsigned char> a;
        ASSERT_TRUE(bleibt.senden(rahmen({7}, VERBINDUNG_CODE_ZUM_SERVER)));
        ASSERT_TRUE(bleibt.rahmen_lesen(a, server));
        bleibt.zu();
        EXPECT_TRUE(bis([&] { return peers_in_use() == 0; }, server));
        int bloecke = 0;
        W32_Memory_H_Statistik(&bloecke, nullptr);
        EXPECT_EQ(bloecke, bloecke_vorher);
    }
}

TEST_F(Netz_Fixture, ClientSeesItsServerGo)
{
    for (bool reset : {false, true}) {
        SCOPED_TRACE(reset ? "reset" : "close");
        Roh_Server gegenueber;
        Netzwerk_Modus_Setzen(Netzmodus::Client);
        Verbindung_Daten* client = Verbindung_Oeffnen(VERBINDUNG_CLIENT, gegenueber.game_port, LOOPBACK);
        ASSERT_NE(client, nullptr);
        Roh server_seite = gegenueber.annehmen();
        // What the server sent before it went still arrives.
        ASSERT_TRUE(server_seite.senden(rahmen({4, 5, 6}, VERBINDUNG_CODE_ZUM_CLIENT)));
        void* p = nullptr;
        int n = 0;
        ASSERT_TRUE(bis([&] { return (p = Verbindung_Client_Empfangen(client, &n)) != nullptr; },
                        [] { W32_Win_Pump_Messages(); }));
        EXPECT_EQ(n, 3);
        W32_Memory_H_Free(p);
        if (reset)
            server_seite.abbrechen();
        else
            server_seite.zu();
        EXPECT_TRUE(bis([&] { return client->status == VERBINDUNG_STATUS_GESCHLOSSEN; },
                        [&] { EXPECT_EQ(Verbindung_Client_Empfangen(client, &n), nullptr); }));
        EXPECT_EQ(client->transfer.zustand, VERBINDUNG_ZU);
        Verbindung_Schliessen(client);
    }
}

// Headers no game sends: each closes the peer that sent it, and only that one.
TEST_F(Netz_Fixture, BadFrameClosesOnlyItsPeer)
{
    int port = 0;
    Verbindung_Daten* listen = server_oeffnen(&port);
    ASSERT_NE(listen, nullptr);
    struct Fall {
        const char* name;
        uint32_t total, gepackt, nutzlaenge;
    };
    const Fall faelle[] = {
        {"total 0", 0, 0, 0},
        {"total 4", 4, 0, 0},
        {"total 15", 15, 0, 0},
        {"total over the limit", VERBINDUNG_MAX_RAHMEN + 1, 0, 10},
        {"total 0xFFFFFFFF", 0xFFFFFFFFu, 0, 10},
        {"payload longer than the frame", 16 + 8, 0, 9},
        {"empty payload", 16 + 8, 0, 0},
        {"unpacked payload over the limit", 16 + 8, 1, VERBINDUNG_MAX_NUTZLAST + 1},
        {"packed payload that does not unpack", 16 + 8, 1, 100},
    };
    Roh gut;
    ASSERT_TRUE(peer_dazu(gut, port));
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Roh boese;
        ASSERT_TRUE(peer_dazu(boese, port));
        std::vector<unsigned char> kopf(16 + 8, 0xA5);
        for (int i = 0; i < 4; ++i) {
            kopf[i] = static_cast<unsigned char>(f.total >> (8 * i));
            kopf[4 + i] = static_cast<unsigned char>(f.gepackt >> (8 * i));
            kopf[8 + i] = static_cast<unsigned char>(f.nutzlaenge >> (8 * i));
        }
        ASSERT_TRUE(boese.senden(kopf));
        EXPECT_TRUE(boese.geschlossen(server));
        EXPECT_TRUE(bis([&] { return peers_in_use() == 1; }, server));
        std::vector<unsigned char> a;
        ASSERT_TRUE(gut.senden(rahmen({1, 2}, VERBINDUNG_CODE_ZUM_SERVER)));
        ASSERT_TRUE(gut.rahmen_lesen(a, server));
        EXPECT_EQ(a.size(), 18u);
    }
    EXPECT_EQ(listen->rolle, VERBINDUNG_SERVER);
    EXPECT_EQ(Verbindung_Tabelle[0], listen);
}

// One peer sends frames as fast as the system takes them and never reads an answer;
// the server still answers another peer every few passes.
TEST_F(Netz_Fixture, FloodFromOnePeerDoesNotStopTheOthers)
{
    int port = 0;
    ASSERT_NE(server_oeffnen(&port), nullptr);
    Roh flut, ruhig;
    ASSERT_TRUE(peer_dazu(flut, port));
    ASSERT_TRUE(peer_dazu(ruhig, port));
    const int flut_slot = 0; // the first to come takes the first slot
    int flut_anfragen = 0;
    antworten = [&](int slot, const std::vector<unsigned char>& anfrage) {
        if (slot == flut_slot) ++flut_anfragen;
        std::vector<unsigned char> a = anfrage;
        a[0] ^= 0xFF;
        return a;
    };
    std::vector<unsigned char> r = rahmen(muster(200, 3), VERBINDUNG_CODE_ZUM_SERVER);
    size_t flut_gesendet = 0;
    auto fluten = [&] {
        for (int i = 0; i < 50; ++i) {
            ssize_t n = ::send(flut.fd, r.data(), r.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
            if (n <= 0) break;
            flut_gesendet += static_cast<size_t>(n);
        }
    };
    for (int runde = 0; runde < 20; ++runde) {
        SCOPED_TRACE(runde);
        fluten();
        std::vector<unsigned char> payload = {static_cast<unsigned char>(runde), 1, 2, 3};
        ASSERT_TRUE(ruhig.senden(rahmen(payload, VERBINDUNG_CODE_ZUM_SERVER)));
        std::vector<unsigned char> a;
        int passes = 0;
        ASSERT_TRUE(ruhig.rahmen_lesen(a, [&] {
            fluten();
            server_runde();
            ++passes;
        }));
        EXPECT_EQ(a[16], static_cast<unsigned char>(runde ^ 0xFF));
        EXPECT_LT(passes, 50);
    }
    EXPECT_GT(flut_gesendet, 20 * r.size());
    EXPECT_GT(flut_anfragen, 0);
    EXPECT_EQ(peers_in_use(), 2);
}

TEST_F(Netz_Fixture, SecondRequestWaitsInItsConnectionUntilTheSlotIsFree)
{
    int port = 0;
    ASSERT_NE(server_oeffnen(&port), nullptr);
    Roh peer;
    ASSERT_TRUE(peer_dazu(peer, port));
    std::vector<unsigned char> zwei = rahmen({1}, VERBINDUNG_CODE_ZUM_SERVER);
    std::vector<unsigned char> r2 = rahmen({2}, VERBINDUNG_CODE_ZUM_SERVER);
    zwei.insert(zwei.end(), r2.begin(), r2.end());
    ASSERT_TRUE(peer.senden(zwei));
    ASSERT_TRUE(bis([] { return Verbindung_Peer[0].block != nullptr; }, [] { W32_Win_Pump_Messages(); }));
    for (int i = 0; i < 20; ++i) W32_Win_Pump_Messages();
    EXPECT_EQ(static_cast<unsigned char*>(Verbindung_Peer[0].block)[0], 1);
    // Answering the first lets the second in.
    std::vector<unsigned char> a;
    ASSERT_TRUE(peer.rahmen_lesen(a, server));
    EXPECT_EQ(a[16], 0xFE);
    ASSERT_TRUE(peer.rahmen_lesen(a, server));
    EXPECT_EQ(a[16], 0xFD);
}

namespace {
std::vector<unsigned char> signal_block(size_t n)
{
    std::vector<unsigned char> s = muster(n, 9);
    const uint32_t marke = VERBINDUNG_SIGNAL_MARKE;
    for (int i = 0; i < 4; ++i) s[i] = static_cast<unsigned char>(marke >> (8 * i));
    return s;
}
} // namespace

// The answer to a minute signal waits while the peer's connection is busy, but not for
// ever: an answer the layer can never take is not waited for, and a peer that began a
// frame and never finished it holds the server up only for the waiting time. The
// connection still works afterwards.
TEST_F(Netz_Fixture, SignalAnswerWaitsForABusyPeerOnlyForTheWaitingTime)
{
    int port = 0;
    ASSERT_NE(server_oeffnen(&port), nullptr);
    Roh peer;
    ASSERT_TRUE(peer_dazu(peer, port));
    int slot = 0;
    while (slot < VERBINDUNG_PEER_ANZAHL && !Verbindung_Peer[slot].in_use) ++slot;
    ASSERT_LT(slot, VERBINDUNG_PEER_ANZAHL);
    std::vector<unsigned char> s = signal_block(40);
    Netzspiel_Server_Signal_Beantworten(slot, s.data(), 0);
    Netzspiel_Server_Signal_Beantworten(slot, s.data(), -4);

    const std::vector<unsigned char> halb = rahmen(muster(100), VERBINDUNG_CODE_ZUM_SERVER);
    ASSERT_TRUE(peer.senden(halb.data(), 30));
    Verbindung_Daten* v = Verbindung_Peer[slot].verbindung;
    ASSERT_TRUE(bis([&] { return v->transfer.zustand == VERBINDUNG_LESEN_RAHMEN; }, [] { W32_Win_Pump_Messages(); }));
    Verbindung_Warten_Setzen(150);
    Netzspiel_Server_Signal_Beantworten(slot, s.data(), 40);
    EXPECT_EQ(Verbindung_Peer[slot].in_use, 1);

    // The frame completed is answered, and the next signal's answer follows it.
    ASSERT_TRUE(peer.senden(halb.data() + 30, halb.size() - 30));
    ASSERT_TRUE(bis([&] { return Verbindung_Peer[slot].block != nullptr; }, [] { W32_Win_Pump_Messages(); }));
    server_runde();
    Netzspiel_Server_Signal_Beantworten(slot, s.data(), 40);
    std::vector<unsigned char> a;
    ASSERT_TRUE(peer.rahmen_lesen(a, server));
    EXPECT_EQ(a.size(), 16u + 100u);
    ASSERT_TRUE(peer.rahmen_lesen(a, server));
    EXPECT_EQ(a, rahmen(s, VERBINDUNG_CODE_ZUM_CLIENT));
}

// The client's request: the signal answers that come first go to the match, the request
// returns the real answer. In the second case the client had already read part of a
// pushed frame when the request came: it is finished first, and the stream stays whole.
TEST_F(Netz_Fixture, ClientRequestPassesSignalsAndReturnsTheAnswer)
{
    for (size_t schon_gelesen : {size_t{0}, size_t{10}}) {
        SCOPED_TRACE(schon_gelesen);
        Box_Capture cap;
        Roh_Server gegenueber;
        Netzwerk_Modus_Setzen(Netzmodus::Client);
        Verbindung_Daten* client = Verbindung_Oeffnen(VERBINDUNG_CLIENT, gegenueber.game_port, LOOPBACK);
        ASSERT_NE(client, nullptr);
        Roh server_seite = gegenueber.annehmen();
        std::vector<unsigned char> vorne = rahmen(signal_block(6284), VERBINDUNG_CODE_ZUM_CLIENT);
        std::vector<unsigned char> antwort = rahmen(muster(300, 5), VERBINDUNG_CODE_ZUM_CLIENT);
        if (schon_gelesen) {
            ASSERT_TRUE(server_seite.senden(vorne.data(), schon_gelesen));
            ASSERT_TRUE(bis([&] { return client->transfer.zustand == VERBINDUNG_LESEN_RAHMEN; },
                            [&] { EXPECT_EQ(Verbindung_Client_Empfangen(client, nullptr), nullptr); }));
        }
        ASSERT_TRUE(server_seite.senden(vorne.data() + schon_gelesen, vorne.size() - schon_gelesen));
        ASSERT_TRUE(server_seite.senden(rahmen(signal_block(40), VERBINDUNG_CODE_ZUM_CLIENT)));
        ASSERT_TRUE(server_seite.senden(antwort));

        const std::vector<unsigned char> anfrage = muster(77, 2);
        int n = 0;
        void* p = Verbindung_Client_Anfrage(client, anfrage.data(), 77, &n);
        ASSERT_NE(p, nullptr);
        ASSERT_EQ(n, 300);
        EXPECT_EQ(std::memcmp(p, antwort.data() + 16, 300), 0);
        W32_Memory_H_Free(p);

        std::vector<unsigned char> gesehen;
        ASSERT_TRUE(server_seite.rahmen_lesen(gesehen, [] {}));
        EXPECT_EQ(gesehen, rahmen(anfrage, VERBINDUNG_CODE_ZUM_SERVER));
        EXPECT_EQ(client->status, VERBINDUNG_STATUS_FREI);
        EXPECT_EQ(cap.logged("MIN-VON-SERVER fertig->send"), schon_gelesen > 0);
        Verbindung_Schliessen(client);
    }
}

// A client whose server is gone, or does not answer within the waiting time, gets its
// call back as a failure: the connection is closed, the player is told once with the
// lost-connection text, and the game is asked to end with an exit code that says it failed.
TEST_F(Netz_Fixture, LostServerEndsTheClientAsAFailure)
{
    struct Ende {
        ~Ende() { W32_Win_Quit_Status = 0; }
    } ende;
    enum class Art { Geschlossen, Abgebrochen, Stumm };
    for (Art art : {Art::Geschlossen, Art::Abgebrochen, Art::Stumm}) {
        SCOPED_TRACE(static_cast<int>(art));
        Box_Capture cap;
        W32_Win_Quit_Status = 0;
        Roh_Server gegenueber;
        Netzwerk_Modus_Setzen(Netzmodus::Client);
        Verbindung_Warten_Setzen(300);
        Verbindung_Server = Verbindung_Oeffnen(VERBINDUNG_CLIENT, gegenueber.game_port, LOOPBACK);
        ASSERT_NE(Verbindung_Server, nullptr);
        Roh server_seite = gegenueber.annehmen();
        if (art == Art::Geschlossen) server_seite.zu();
        if (art == Art::Abgebrochen) server_seite.abbrechen();
        const unsigned char frage[] = {1, 2, 3, 4};
        int n = 0;
        EXPECT_EQ(Verbindung_Client_Anfrage(Verbindung_Server, frage, 4, &n), nullptr);
        EXPECT_EQ(n, 0);
        EXPECT_EQ(Verbindung_Server, nullptr);
        for (Verbindung_Daten* v : Verbindung_Tabelle) EXPECT_EQ(v, nullptr);
        EXPECT_EQ(W32_Win_Quit_Status, 1);
        EXPECT_EQ(App_Exit_Code(), VERBINDUNG_EXIT_VERLOREN);
        ASSERT_EQ(cap.boxes().size(), 1u);
        EXPECT_EQ(cap.boxes()[0].caption, "ERROR:");
        EXPECT_NE(cap.boxes()[0].text.find("Die Verbindung zum Server ist abgebrochen"), std::string::npos);
    }
    // The text is the options screen's entry when the screen texts are loaded; a signal
    // that finds the connection gone says so once, however often it is sent.
    Box_Capture cap;
    W32_Win_Quit_Status = 0;
    const char* vorher = Screen_Texte[TEXT_OPTIONEN_SCREEN][31];
    Screen_Texte[TEXT_OPTIONEN_SCREEN][31] = "Server weg.";
    Roh_Server gegenueber;
    Netzwerk_Modus_Setzen(Netzmodus::Client);
    Verbindung_Server = Verbindung_Oeffnen(VERBINDUNG_CLIENT, gegenueber.game_port, LOOPBACK);
    ASSERT_NE(Verbindung_Server, nullptr);
    Roh server_seite = gegenueber.annehmen();
    server_seite.zu();
    const unsigned char signal[] = {0xCC, 0xCD, 0xCE, 0xCF, 1, 0, 0, 0};
    int gesendet = 0;
    for (int i = 0; i < 1000; ++i) gesendet += Verbindung_Client_Signal_Senden(Verbindung_Server, signal, 8) ? 1 : 0;
    Screen_Texte[TEXT_OPTIONEN_SCREEN][31] = vorher;
    EXPECT_LT(gesendet, 1000);
    EXPECT_EQ(Verbindung_Server, nullptr);
    EXPECT_EQ(App_Exit_Code(), VERBINDUNG_EXIT_VERLOREN);
    ASSERT_EQ(cap.boxes().size(), 1u);
    EXPECT_EQ(cap.boxes()[0].text, "Server weg.");
}
