// The live match record: its byte layout, the set-up of a match between two shipped
// clubs, weather and crowd, the limit of 200 records, and the save block with its
// refusal of records that would send the engine out of its tables.
#include "club/spieler.h"
#include "club/stadion.h"
#include "club/team.h"
#include "club/teamspieler.h"
#include "club/teamwertung.h"
#include "club/manager.h"
#include "platform/w32_memory.h"
#include "club/save_datei.h"
#include "match/animation_tabelle.h"
#include "match/ki_offizielle.h"
#include "match/spielfeld_frame.h"
#include "match/spielfeld_intern.h"
#include "match/spielfeld_test.h"
#include "match_welt.h"
#include "platform/io.h"
#include "platform/liste.h"
#include "platform/liste_test.h"
#include "platform/sortmisch.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

namespace {

// ---- layout -------------------------------------------------------------------------------

// Fields land at the byte offsets the save game and the network record carry, in
// little-endian order.
TEST(Spielfeld_Layout, FieldsLandAtTheirBytesOfTheStoredRecord)
{
    struct Fall {
        const char* name;
        std::function<void(Spielfeld_Daten&)> setzen;
        size_t offset;
        std::vector<uint8_t> bytes;
    };
    const std::vector<Fall> faelle = {
        {"team[1]", [](Spielfeld_Daten& d) { d.team[1] = 0x01020304; }, 24888, {4, 3, 2, 1}},
        {"minute", [](Spielfeld_Daten& d) { d.minute = 0x1234; }, 24968, {0x34, 0x12}},
        {"ballhalter", [](Spielfeld_Daten& d) { d.ballhalter = -1; }, 24913, {0xFF}},
        {"seiten_getauscht", [](Spielfeld_Daten& d) { d.seiten_getauscht = 1; }, 25117, {1}},
        {"tore[1]", [](Spielfeld_Daten& d) { d.tore[1] = 7; }, 25166, {7}},
        {"kamera_z", [](Spielfeld_Daten& d) { d.kamera_z = 1.0f; }, 25224, {0, 0, 0x80, 0x3F}},
        {"wetter", [](Spielfeld_Daten& d) { d.wetter = 6; }, 31571, {6}},
        {"zuschauer", [](Spielfeld_Daten& d) { d.zuschauer = 0x0000C350; }, 31608, {0x50, 0xC3, 0, 0}},
        {"zufall_index", [](Spielfeld_Daten& d) { d.zufall_index = 5999; }, 26452, {0x6F, 0x17, 0, 0}},
        {"sound_erlaubt", [](Spielfeld_Daten& d) { d.sound_erlaubt = 1; }, 41028, {1}},
        {"debug_werte[5]", [](Spielfeld_Daten& d) { d.debug_werte[5] = -2; }, 42272, {0xFE, 0xFF, 0xFF, 0xFF}},
        {"spieler[1].position", [](Spielfeld_Daten& d) { d.spieler[1].position = 9; }, 12 + 204 + 143, {9}},
        {"spieler[33].ansicht_wert", [](Spielfeld_Daten& d) { d.spieler[33].ansicht_wert = 3; },
         12 + 33 * 204 + 196, {3, 0, 0, 0}},
        {"objekt[37].x", [](Spielfeld_Daten& d) { d.objekt[37].x = 2.0f; }, 7076 + 37 * 336 + 84, {0, 0, 0, 0x40}},
        {"objekt[52].darstellung", [](Spielfeld_Daten& d) { d.objekt[52].darstellung = -1; },
         7076 + 52 * 336 + 320, {0xFF, 0xFF, 0xFF, 0xFF}},
        {"objekt[0].anweisungen[3].blick", [](Spielfeld_Daten& d) { d.objekt[0].anweisungen[3].blick = 37; },
         7076 + 108 + 3 * 52 + 50, {37, 0}},
        {"befehle[9].aktionszone[33][3]", [](Spielfeld_Daten& d) { d.befehle[9].aktionszone[33][3] = 0x0102; },
         34760 + 9 * 624 + 80 + 33 * 16 + 12, {2, 1, 0, 0}},
    };
    for (const Fall& f : faelle) {
        std::vector<uint8_t> roh(sizeof(Spielfeld_Daten), 0);
        auto* d = reinterpret_cast<Spielfeld_Daten*>(roh.data());
        f.setzen(*d);
        for (size_t i = 0; i < roh.size(); ++i) {
            const size_t k = i - f.offset;
            const uint8_t erwartet = i >= f.offset && k < f.bytes.size() ? f.bytes[k] : 0;
            ASSERT_EQ(roh[i], erwartet) << f.name << " byte " << i;
        }
    }
    EXPECT_EQ(sizeof(Spielfeld_Daten), 42276u);
    EXPECT_EQ(sizeof(Spielfeld_Spieler), 204u);
    EXPECT_EQ(sizeof(Spielfeld_Objekt), 336u);
    EXPECT_EQ(sizeof(Anweisung), 52u);
    EXPECT_EQ(sizeof(Netz_Befehl), 624u);
}

// ---- set-up -------------------------------------------------------------------------------

struct Spielfeld_Aufbau : Match_Welt {
    Feld_Ruhe ruhe;  // the players stand where the cases put them
    // The set-up draws from the game's table (line-ups, the side to kick off): start it at
    // the same place whatever ran before, so the cases do not depend on the test order.
    void SetUp() override
    {
        SortMisch_Set_Index(0, 0);
        Match_Welt::SetUp();
    }
    static constexpr int HEIM = 1, GAST = 2;
    Spielfeld_Daten* erzeugen(int schluessel, int zuschauer = 20000)
    {
        if (!Spielfeld_Erzeugen(schluessel, 0, 0, zuschauer, HEIM, 1)) return nullptr;
        return Spielfeld_Suchen(schluessel);
    }
};

// Every player of the club gets this many half stars and a grid row of his own band,
// so that nobody loses strength for his place.
void roh_teamstaerke(int team, int halbsterne)
{
    const int reihe_nach_art[4] = {0, 2, 5, 9};
    int elf[MAX_SPIELER_PRO_TEAM];
    const int n = Teamspieler_Ins_Array(team, elf, MAX_SPIELER_PRO_TEAM, 0);
    for (int i = 0; i < n; ++i) {
        Spieler_Struktur_Array[elf[i]].staerke = static_cast<int16_t>(halbsterne * 1000);
        const int art = Spieler_Wert(SP_ART, elf[i], 0, READ);
        Spieler_Wert(SP_RASTER_ZEILE, elf[i], reihe_nach_art[art & 3], WRITE);
    }
}

bool auf_dem_platz(const Spielfeld_Objekt& o)
{
    return o.x >= 0.0f && o.x <= SPIELFELD_LAENGE && o.y >= 0.0f && o.y <= SPIELFELD_BREITE;
}

// The set-up plays the kick-off out at once. Its taker goes to the spot and his partner
// beside it, but players of the other side stand inside the centre circle and nobody
// sends them out yet, so the kick is not taken and the kick-off ends at its frame limit,
// some four minutes into the match; everybody else is at his place.
TEST_F(Spielfeld_Aufbau, TwoShippedClubsStandAtTheirPlacesForTheKickOff)
{
    const int schluessel = spiel(HEIM, GAST);
    Spielfeld_Daten* d = erzeugen(schluessel);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(Spielfeld_Anzahl(), 1);
    EXPECT_EQ(d->team[0], HEIM);
    EXPECT_EQ(d->team[1], GAST);
    EXPECT_EQ(d->spiel, schluessel);
    EXPECT_EQ(d->wettbewerb, 50);
    EXPECT_EQ(d->voll, 1);
    EXPECT_EQ(d->phase, PHASE_SPIEL);
    EXPECT_EQ(d->halbzeit, 1);
    EXPECT_EQ(d->periode_begonnen, 1);
    EXPECT_EQ(d->anstoss_offen, 1);
    // 2000 frames of a dead ball, at about 450 frames a minute (the float clock drifts).
    EXPECT_EQ(d->minute, 4);
    EXPECT_NEAR(d->minuten_rest, 90.0f - 200 * 0.2f, 0.5f);
    // The side kicking off: its player nearest the centre spot holds the ball, a team-mate
    // is his partner.
    const int anstoss = 1 - d->ballbesitz;
    ASSERT_GE(d->ballhalter, anstoss * SPIELFELD_SEITE);
    ASSERT_LT(d->ballhalter, (anstoss + 1) * SPIELFELD_SEITE);
    // He waits on the spot, 30 cm into his own half; the partner stands 3 m across from it.
    EXPECT_EQ(d->objekt[d->ballhalter].aktion, AKTION_ANSTOSS_PUNKT);
    const float spot_x = (anstoss ^ d->seiten_getauscht) ? 5430.0f : 5370.0f;
    EXPECT_FLOAT_EQ(d->objekt[d->ballhalter].x, spot_x);
    EXPECT_FLOAT_EQ(d->objekt[d->ballhalter].y, 3403.0f);
    int partner = -1;
    for (int i = 0; i < SPIELFELD_SPIELER; ++i)
        if (d->objekt[i].aktion == 16) {
            EXPECT_EQ(partner, -1);
            partner = i;
            EXPECT_EQ(i / SPIELFELD_SEITE, anstoss);
        }
    ASSERT_GE(partner, 0);
    EXPECT_FLOAT_EQ(d->objekt[partner].x, spot_x);
    EXPECT_FLOAT_EQ(d->objekt[partner].y, 3703.0f);
    EXPECT_EQ(d->merker_fd, 253);
    EXPECT_EQ(Spielfeld_Daten_Pruefen(d, Spieler_Anzahl), 1);

    for (int s = 0; s < 2; ++s) {
        const int basis = s * SPIELFELD_SEITE;
        // A side that attacks towards x = 0 keeps its attacking points below its defending ones.
        const bool nach_links = (s ^ d->seiten_getauscht) != 0;
        EXPECT_EQ(d->tor_x[s], nach_links ? 0 : SPIELFELD_LAENGE) << s;
        int starter = 0, bank = 0;
        for (int i = 0; i < SPIELFELD_SEITE; ++i) {
            const Spielfeld_Spieler& e = d->spieler[basis + i];
            const Spielfeld_Objekt& o = d->objekt[basis + i];
            if (e.spieler < 0) continue;
            EXPECT_EQ(Spieler_Get_Team(e.spieler), d->team[s]) << i;
            EXPECT_EQ(e.kondition, 10000);
            EXPECT_EQ(o.aktiv, 1);
            if (i < 11) {
                ++starter;
                EXPECT_EQ(e.status, SF_STATUS_FELD) << i;
                EXPECT_TRUE(auf_dem_platz(o)) << i;
                if (basis + i == d->ballhalter || basis + i == partner) continue;
                // He stands in his running box, across the pitch at its centre. (Along it the
                // box has moved: a computer-run side pushes up from the first minute on.)
                EXPECT_GE(o.x, static_cast<float>(e.laufzone[0])) << i;
                EXPECT_LE(o.x, static_cast<float>(e.laufzone[1])) << i;
                EXPECT_FLOAT_EQ(o.y, static_cast<float>((e.laufzone[2] + e.laufzone[3]) / 2)) << i;
                EXPECT_EQ(nach_links, e.aktionszone[1] < e.aktionszone[0]) << i;
                EXPECT_GT(e.staerke, 0) << i;
            } else {
                EXPECT_EQ(e.status, SF_STATUS_BANK) << i;
                int bx = 0, by = 0;
                KI_Bank_Punkt(s, e.bankplatz, &bx, &by);
                EXPECT_EQ(e.bankplatz, bank) << i;
                EXPECT_FLOAT_EQ(o.x, static_cast<float>(bx));
                EXPECT_FLOAT_EQ(o.y, static_cast<float>(by + e.bankplatz));
                ++bank;
            }
        }
        EXPECT_EQ(starter, 11) << s;
        // The keeper takes place 0 and has walked out of his goal area onto the line from
        // the ball to his goal: 13 m off his line while his side holds the ball in the
        // other half, 6.5 m off it against a ball 54 m away.
        const Spielfeld_Objekt& tw = d->objekt[basis];
        EXPECT_EQ(tw.torwart, 1) << s;
        EXPECT_EQ(Spieler_Wert(SP_ART, d->spieler[basis].spieler, 0, READ), 0);
        const float vor_der_linie = s == anstoss ? 1300.0f : 650.0f;
        EXPECT_FLOAT_EQ(tw.x, nach_links ? 10800.0f - vor_der_linie : vor_der_linie) << s;
        EXPECT_FLOAT_EQ(tw.y, 3403.0f);
        for (int i = 1; i < 11; ++i) { EXPECT_EQ(d->objekt[basis + i].torwart, 0) << i; }
        // A computer club plays the standard tactics, pushed up by the minute's tactic
        // transfer since its opponent is computer-run too.
        const uint8_t standard[12] = {50, 50, 80, 50, 50, 100, 0, 1, 1, 0, 0, 0};
        EXPECT_EQ(std::memcmp(d->taktik[s], standard, 12), 0);
        EXPECT_EQ(d->einsatzwert[s], 65);
        EXPECT_EQ(d->ki_taktik[s], 1);
        EXPECT_EQ(d->auto_wechsel[s], 1);
        EXPECT_EQ(d->wechsel_frei[s], 3);
        // The starting eleven's strength, on the eleven's scale.
        EXPECT_EQ(d->teamstaerke[s],
                  Team_Get_Staerke(d->team[s], TEAM_STAERKE_VERFUEGBAR | TEAM_STAERKE_STARTELF) * 999 / 132);
        EXPECT_LT(d->teamstaerke[s], 999);
        EXPECT_LE(d->staerke_prozent[s], 99);
        // The coach sits at the end of his bench.
        int cx = 0, cy = 0;
        KI_Bank_Punkt(s, 7, &cx, &cy);
        EXPECT_FLOAT_EQ(d->objekt[OBJ_TRAINER + s].x, static_cast<float>(cx));
        EXPECT_FLOAT_EQ(d->objekt[OBJ_TRAINER + s].y, static_cast<float>(cy));
        EXPECT_EQ(d->objekt[OBJ_TRAINER + s].anweisungen[0].animation, ANIM_TRAINER_SITZT);
    }
    for (int q = 0; q < 14; ++q) { EXPECT_EQ(d->einwechseln[q], -1); }

    // Officials and ball: the referee, 150 cm from the ball at rest, stays at his place;
    // the linesmen keep to their touch lines, each in his half, and keep deciding.
    const Spielfeld_Objekt& schiri = d->objekt[OBJ_SCHIRI];
    EXPECT_EQ(schiri.aktiv, 1);
    EXPECT_FLOAT_EQ(schiri.x, 5400.0f);
    EXPECT_FLOAT_EQ(schiri.y, 3253.0f);
    for (int i = 1; i < 3; ++i) {
        const Spielfeld_Objekt& o = d->objekt[OBJ_SCHIRI + i];
        EXPECT_EQ(o.aktiv, 1);
        // On their touch lines: set up on them, they step 20 cm outside only once the
        // offside line takes them more than 2 m along it.
        if (i == 1) {
            EXPECT_TRUE(o.y == 0.0f || o.y == -20.0f) << o.y;
        } else {
            EXPECT_TRUE(o.y == 6806.0f || o.y == 6826.0f) << o.y;
        }
        if (i == 1) {
            EXPECT_LE(o.x, 5400.0f);
        } else {
            EXPECT_GE(o.x, 5400.0f);
        }
        EXPECT_GT(o.reaktion, 0.0f) << i;
    }
    EXPECT_GE(d->schiri_karten, 1);
    EXPECT_LE(d->schiri_karten, 6);
    EXPECT_GE(d->schiri_fouls, 1);
    EXPECT_LE(d->schiri_fouls, 6);
    const Spielfeld_Objekt& ball = d->objekt[OBJ_BALL];
    EXPECT_EQ(ball.ist_ball, 1);
    EXPECT_EQ(ball.aktiv, 1);
    EXPECT_FLOAT_EQ(ball.x, 5400.0f);
    EXPECT_FLOAT_EQ(ball.y, 3403.0f);
    EXPECT_FLOAT_EQ(ball.z, 0.0f);
    EXPECT_FLOAT_EQ(ball.vx, 0.0f);
    EXPECT_EQ(ball.anweisungen[ball.slot].animation, ANIM_BALL);
    EXPECT_EQ(d->ball_frei, 1);

    // Corner flags at the corners, goal parts at their places and never drawn as figures.
    const float ecken[4][2] = {{0, 0}, {10800, 0}, {0, 6806}, {10800, 6806}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(d->objekt[OBJ_ECKFAHNE + i].x, ecken[i][0]) << i;
        EXPECT_FLOAT_EQ(d->objekt[OBJ_ECKFAHNE + i].y, ecken[i][1]) << i;
    }
    for (int i = 0; i < 8; ++i) {
        const Spielfeld_Objekt& t = d->objekt[OBJ_TORTEIL + i];
        EXPECT_EQ(t.darstellung, -1);
        EXPECT_FLOAT_EQ(t.x, i < 4 ? (i == 1 ? -185.0f : 0.0f) : (i == 5 ? 11000.0f : 10800.0f)) << i;
    }
    // The pending network command starts from the record with no change bits.
    EXPECT_EQ(std::memcmp(d->befehl_neu.taktik, d->taktik, sizeof d->taktik), 0);
    EXPECT_EQ(d->befehl_neu.aktionszone[5][1], d->spieler[5].aktionszone[1]);
    EXPECT_EQ(d->befehl_neu.aenderung[0] | d->befehl_neu.aenderung[1], 0);
}

// Each match draws from its own place in the random table, taken from the game's
// cursor before its first kick-off; the matches of one day do not start from the same
// place, and the game's cursor is not sent back to the table's start.
TEST_F(Spielfeld_Aufbau, EachMatchDrawsFromItsOwnPlaceInTheTable)
{
    const int erstes = spiel(1, 2);
    const int zweites = spiel(3, 4);
    SortMisch_Set_Index(1000, 0);
    Spielfeld_Daten* a = erzeugen(erstes);
    ASSERT_NE(a, nullptr);
    const int nach_a = SortMisch_Get_Index();
    const uint8_t seiten_a = a->seiten_getauscht;
    EXPECT_EQ(a->zufall_index, nach_a);
    EXPECT_GT(nach_a, 1000);
    Spielfeld_Daten* b = erzeugen(zweites);
    ASSERT_NE(b, nullptr);
    EXPECT_GT(b->zufall_index, nach_a);
    EXPECT_EQ(SortMisch_Get_Index(), b->zufall_index);
    // The same match made from the same place draws the same way.
    Spielfeld_Beenden();
    Spielfeld_Init();
    SortMisch_Set_Index(1000, 0);
    Spielfeld_Daten* a2 = erzeugen(erstes);
    ASSERT_NE(a2, nullptr);
    EXPECT_EQ(a2->zufall_index, nach_a);
    EXPECT_EQ(a2->seiten_getauscht, seiten_a);
}

// A match nobody watches is set up without its players' strengths, the first duel pass
// and the placing at its kick-offs. It must draw the very numbers the whole set-up draws,
// in the same order: its own place in the table after the set-up and after the second
// half's kick-off, the game's cursor, and the stamina its players regain at the break are
// those of the same match set up whole, for clubs across the shipped world, and so are its
// players' places in the record. Its record stays one the save game's loader takes.
TEST_F(Spielfeld_Aufbau, AnUnwatchedKickOffDrawsWhatAPlacedOneDraws)
{
    struct Stand {
        int nach_aufbau = -1, eigener_aufbau = -1, nach_halbzeit = -1, eigener_halbzeit = -1;
        int staerke[2] = {-1, -1};
        int gueltig = 0;
        std::vector<int> kondition, eintraege;
        bool operator==(const Stand&) const = default;
    };
    struct Zuruecksetzen {
        ~Zuruecksetzen() { Spielfeld_Unbeobachtet_Ganz(0); }
    } zuruecksetzen;
    const auto anpfiffe = [&](int heim, int gast, int ganz) {
        Spielfeld_Unbeobachtet_Ganz(ganz);
        const int schluessel = spiel(heim, gast);
        SortMisch_Set_Index(1000 + 37 * heim, 0);
        Stand st;
        if (!Spielfeld_Erzeugen(schluessel, 0, 0, 20000, heim, 0)) return st;
        Spielfeld_Daten* d = Spielfeld_Suchen(schluessel);
        st.nach_aufbau = SortMisch_Get_Index();
        st.eigener_aufbau = d->zufall_index;
        st.staerke[0] = d->staerke_prozent[0];
        st.staerke[1] = d->staerke_prozent[1];
        // Who plays where, keeper and bench places, roles and man-marking are the same too.
        for (int k = 0; k < SPIELFELD_SPIELER; ++k) {
            const Spielfeld_Spieler& e = d->spieler[k];
            st.eintraege.insert(st.eintraege.end(), {e.spieler, e.status, e.position, e.bankplatz, e.deckt,
                                                     e.gedeckt_von, d->objekt[k].torwart});
            st.eintraege.insert(st.eintraege.end(), std::begin(e.anweisung), std::end(e.anweisung));
        }
        // Tired players, so that what each regains is a draw of its own span.
        for (int k = 0; k < SPIELFELD_SPIELER; ++k) d->spieler[k].kondition = 10000 - 700 * (k % 9);
        SortMisch_Set_Index(5000, 0); // the minutes of the first half drew meanwhile
        Spielfeld_Halbzeit_Start(schluessel);
        st.nach_halbzeit = SortMisch_Get_Index();
        st.eigener_halbzeit = d->zufall_index;
        // Saved in the middle of the day, the record must load again.
        st.gueltig = Spielfeld_Daten_Pruefen(d, Spieler_Anzahl);
        for (const Spielfeld_Spieler& e : d->spieler) st.kondition.push_back(e.kondition);
        return st;
    };
    for (int heim = 1; heim < 40; heim += 3) {
        const int gast = heim + 1;
        const Stand ganz = anpfiffe(heim, gast, 1);
        const Stand unbeobachtet = anpfiffe(heim, gast, 0);
        ASSERT_GE(ganz.nach_aufbau, 0) << heim;
        EXPECT_EQ(ganz.nach_aufbau, ganz.eigener_aufbau) << heim;
        EXPECT_EQ(ganz.nach_halbzeit, ganz.eigener_halbzeit) << heim;
        EXPECT_EQ(unbeobachtet.gueltig, 1) << heim;
        EXPECT_TRUE(unbeobachtet == ganz) << heim << "-" << gast;
        EXPECT_EQ(unbeobachtet.kondition, ganz.kondition) << heim;
        EXPECT_EQ(unbeobachtet.eintraege, ganz.eintraege) << heim;
    }
}

// At each half's kick-off every entry of a match nobody watches regains a draw between a
// quarter and a half of what it lacks, the entries in turn, from the match's own place in
// the table (here running over the table's end): a fresh player draws nothing but still
// takes his turn, and so does one above full strength, who keeps the quarter of his
// negative lack (the draw's lower end).
TEST_F(Spielfeld_Aufbau, EveryEntryRegainsItsOwnDrawAtTheKickOff)
{
    const int schluessel = spiel(3, 4);
    ASSERT_EQ(Spielfeld_Erzeugen(schluessel, 0, 0, 20000, 3, 0), 1);
    Spielfeld_Daten* d = Spielfeld_Suchen(schluessel);
    ASSERT_TRUE(Spielfeld_Unbeobachtet(d));
    for (int k = 0; k < SPIELFELD_SPIELER; ++k) d->spieler[k].kondition = k == 5 ? 10400 : 10000 - 611 * (k % 7);
    const int platz = SORTMISCH_ANZAHL - 20;
    d->zufall_index = platz;
    SortMisch_Set_Index(platz, 0);
    std::vector<int> erwartet;
    for (const Spielfeld_Spieler& e : d->spieler) {
        const int fehlt = 10000 - e.kondition;
        erwartet.push_back(e.kondition + SortMisch_Zufall(fehlt / 4, fehlt / 2));
    }
    SortMisch_Set_Index(0, 0);
    Spielfeld_Halbzeit_Start(schluessel);
    std::vector<int> ist;
    for (const Spielfeld_Spieler& e : d->spieler) ist.push_back(e.kondition);
    EXPECT_EQ(ist, erwartet);
    EXPECT_EQ(ist[5], 10300);
}

// A record is found by its match whatever was asked for before: in the day's order, the
// other way round and at random. A match set up twice is found as its newer record, the
// one in front of the list, even right after a search that ended beside the older one.
TEST_F(Spielfeld_Aufbau, EveryMatchFindsItsOwnRecordWhateverWasAskedBefore)
{
    std::vector<int> spiele;
    std::vector<const Spielfeld_Daten*> satz;
    for (int heim = 1; heim <= 11; heim += 2) {
        spiele.push_back(spiel(heim, heim + 1));
        satz.push_back(erzeugen(spiele.back()));
        ASSERT_NE(satz.back(), nullptr);
    }
    const int n = static_cast<int>(spiele.size());
    const auto reihe = [&](const std::vector<int>& folge) {
        for (const int i : folge) EXPECT_EQ(Spielfeld_Suchen(spiele[static_cast<size_t>(i)]), satz[static_cast<size_t>(i)]) << i;
    };
    std::vector<int> vor, zurueck, zufall;
    for (int i = 0; i < n; ++i) vor.push_back(i);
    zurueck.assign(vor.rbegin(), vor.rend());
    for (int k = 0; k < 4 * n; ++k) zufall.push_back((k * 7 + k / n) % n);
    for (const auto& folge : {vor, vor, zurueck, zufall, vor}) reihe(folge);
    EXPECT_EQ(Spielfeld_Suchen(spiel(20, 21)), nullptr);
    reihe(zurueck);

    // The third match again: its new record stands in front, the old one between the
    // second and the fourth match's.
    const Spielfeld_Daten* neu = erzeugen(spiele[2]);
    ASSERT_NE(neu, nullptr);
    ASSERT_NE(neu, satz[2]);
    satz[2] = neu;
    for (const int nachbar : {1, 3}) {
        EXPECT_EQ(Spielfeld_Suchen(spiele[static_cast<size_t>(nachbar)]), satz[static_cast<size_t>(nachbar)]);
        EXPECT_EQ(Spielfeld_Suchen(spiele[2]), neu) << nachbar;
    }
    for (const auto& folge : {vor, zurueck, zufall}) reihe(folge);
}

TEST_F(Spielfeld_Aufbau, WeatherAndCrowdFollowTheStoredMatchAndTheStadium)
{
    struct Fall {
        int temperatur, feuchte, modell;
        uint8_t wetter, regen, frost;
        float boden;
    };
    // Humidity 80 at -5 degrees: rain turns to snow below -1 degrees, heavy snow only
    // above 90 % humidity; the ground is heavier the wetter it is, three times as much
    // steps when it freezes.
    const Fall faelle[] = {
        {15, 40, 2, WETTER_TROCKEN, 0, 0, 1.2f},
        {5, 61, 2, WETTER_REGEN, 22, 0, 1.2f},
        {5, 80, 2, WETTER_STARKREGEN, 60, 0, 1.15f + 4 * 3.5f / 100.0f},
        {-5, 80, 2, WETTER_SCHNEE, 60, 1, 1.57f},
        {-5, 95, 2, WETTER_STARKSCHNEE, 90, 1, 1.15f + 10 * 10.5f / 100.0f},
        {-5, 80, 4, WETTER_SCHNEE_DACH, 60, 1, 1.57f},
        {-1, 70, 2, WETTER_REGEN, 40, 0, 1.2f},
    };
    const int8_t tribuenen[6][6] = {{0, 1, 0, 0, 0, 0}, {0, 1, 0, 0, 1, 0}, {1, 2, 1, 1, 2, 1},
                                    {2, 2, 2, 1, 2, 1}, {2, 3, 2, 2, 3, 2}, {4, 4, 4, 4, 4, 4}};
    for (const Fall& f : faelle) {
        Stadion_Daten* st = Stadion_Get_Stadion(HEIM, 1);
        ASSERT_NE(st, nullptr);
        st->modell = f.modell;
        st->kapazitaet = 30000;
        const int schluessel = spiel(HEIM, GAST);
        Spiele_Datensatz& s = gespeichert(schluessel);
        s.temperatur = static_cast<int8_t>(f.temperatur);
        s.niederschlag = static_cast<uint8_t>(f.feuchte);
        Spielfeld_Daten* d = erzeugen(schluessel, 15000);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->wetter, f.wetter) << f.temperatur << " " << f.feuchte;
        EXPECT_EQ(d->regen, f.regen) << f.feuchte;
        EXPECT_EQ(d->frost, f.frost) << f.temperatur;
        EXPECT_NEAR(d->bodenfaktor, f.boden, 1e-5f) << f.feuchte;
        EXPECT_EQ(std::memcmp(d->tribuene, tribuenen[f.modell], 6), 0);
        EXPECT_EQ(d->zuschauer, 15000);
        EXPECT_EQ(d->fuellung[3], 15000 / 6 * 100 / 5000);
        EXPECT_EQ(d->zuschauerklasse, 1); // the stored match's 20000
    }
    // Without a stadium team every stand is 90 % full and of the middle style.
    const int ohne = spiel(HEIM, GAST);
    ASSERT_EQ(Spielfeld_Erzeugen(ohne, 0, 0, 0, -1, 1), 1);
    Spielfeld_Daten* d = Spielfeld_Suchen(ohne);
    for (int i = 0; i < 6; ++i) { EXPECT_EQ(d->fuellung[i], 90); }
    EXPECT_EQ(std::memcmp(d->tribuene, tribuenen[2], 6), 0);
}

// The 201st record of a day is refused and the 200 stay as they were; a fixture
// without a stored match gets none.
TEST_F(Spielfeld_Aufbau, TheTwoHundredAndFirstMatchIsRefused)
{
    EXPECT_EQ(Spielfeld_Erzeugen(500, 0, 0, 0, -1, 1), 0);
    std::vector<int> h;
    for (int i = 1; i <= SPIELFELD_MAX_SPIELE + 1; ++i) h.push_back(spiel(1 + i % 8, 9 + i % 8));
    for (int i = 0; i < SPIELFELD_MAX_SPIELE; ++i) { ASSERT_EQ(Spielfeld_Erzeugen(h[i], 0, 0, 0, -1, 0), 1) << i; }
    const auto* erster = reinterpret_cast<const uint8_t*>(Spielfeld_Suchen(h[0]));
    const std::vector<uint8_t> vorher(erster, erster + sizeof(Spielfeld_Daten));
    EXPECT_EQ(Spielfeld_Erzeugen(h.back(), 0, 0, 0, -1, 0), 0);
    EXPECT_EQ(Spielfeld_Anzahl(), SPIELFELD_MAX_SPIELE);
    EXPECT_EQ(Spielfeld_Suchen(h.back()), nullptr);
    EXPECT_EQ(std::memcmp(Spielfeld_Suchen(h[0]), vorher.data(), vorher.size()), 0);
}

// A club with a manager brings its own tactics; how much stronger a side is tilts the
// strength shares towards it.
TEST_F(Spielfeld_Aufbau, ManagedTacticsAndStrengthShares)
{
    Team_Manager[HEIM] = static_cast<Manager_Struktur*>(
        W32_Memory_H_Alloc_Fill(sizeof(Manager_Struktur), reinterpret_cast<const void*>(&roh_teamstaerke), 0));
    struct Taktik_Fall {
        int8_t bytes[7];
        bool automatik;
        uint8_t block[12];
        uint8_t einsatz;
    };
    const Taktik_Fall taktiken[] = {
        {{1, 1, 9, 1, 4, 6, 4}, true, {100, 75, 100, 100, 75, 100, 1, 1, 1, 0, 0, 0}, 100},
        {{0, 0, 4, 1, 2, 3, 2}, false, {50, 50, 50, 0, 50, 50, 0, 0, 0, 0, 0, 0}, 50},
        {{0, 1, 0, 0, 0, 0, 3}, false, {0, 25, 75, 100, 25, 0, 0, 1, 1, 1, 0, 0}, 5},
    };
    for (const Taktik_Fall& f : taktiken) {
        std::memcpy(Team_Own_Array[HEIM].taktik, f.bytes, 7);
        // A manager plays one of the formations 0..2.
        Team_Own_Array[HEIM].aktive_formation = static_cast<uint8_t>(1 | (f.automatik ? 0x80 : 0));
        Spielfeld_Daten* d = erzeugen(spiel(HEIM, GAST));
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(std::memcmp(d->taktik[0], f.block, 12), 0) << int(f.bytes[2]);
        EXPECT_EQ(d->einsatzwert[0], f.einsatz);
        EXPECT_EQ(d->ki_taktik[0], 0);
        EXPECT_EQ(d->auto_wechsel[0], f.automatik ? 1 : 0);
        EXPECT_EQ(d->ki_taktik[1], 1);
        // All sliders at 50 give derived values of 50; the box-defender count decides the last.
        for (int i = 0; i < 6; ++i) EXPECT_EQ(d->taktik_abgeleitet[0][i], 50);
        EXPECT_EQ(d->taktik_abgeleitet[0][6], 50);
        EXPECT_EQ(d->freistoss_wert[0], 0);
    }

    struct Staerke_Fall {
        int heim, gast, prozent_heim, prozent_gast;
    };
    // Half stars of each player of a side; the starting eleven counts: 11 x 6 is a team
    // strength of 499, 11 x 3 of 249 (more than 40 apart: 140 % and 80 % before the
    // 7 % share, then tilted by the difference / 15).
    const Staerke_Fall staerken[] = {{6, 6, 34, 34}, {6, 3, 48, 12}, {4, 5, 17, 40}, {5, 4, 40, 17}};
    for (const Staerke_Fall& f : staerken) {
        roh_teamstaerke(HEIM, f.heim);
        roh_teamstaerke(GAST, f.gast);
        const int elf = TEAM_STAERKE_VERFUEGBAR | TEAM_STAERKE_STARTELF;
        ASSERT_EQ(Team_Get_Staerke(HEIM, elf), 11 * f.heim);
        ASSERT_EQ(Team_Get_Staerke(GAST, elf), 11 * f.gast);
        Spielfeld_Daten* d = erzeugen(spiel(HEIM, GAST));
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->teamstaerke[0], 11 * f.heim * 999 / 132);
        EXPECT_EQ(d->staerke_prozent[0], f.prozent_heim) << f.heim << ":" << f.gast;
        EXPECT_EQ(d->staerke_prozent[1], f.prozent_gast) << f.heim << ":" << f.gast;
    }
}

// ---- save block ---------------------------------------------------------------------------

struct Spielfeld_Spielstand : Spielfeld_Aufbau {};

std::vector<uint8_t> roh(const Spielfeld_Daten* d)
{
    const auto* b = reinterpret_cast<const uint8_t*>(d);
    return {b, b + sizeof *d};
}

TEST_F(Spielfeld_Spielstand, RecordsAndControlBlockComeBackWhole)
{
    const int erstes = spiel(1, 2);
    const int zweites = spiel(5, 6, 51);
    ASSERT_NE(erzeugen(erstes), nullptr);
    ASSERT_NE(erzeugen(zweites), nullptr);
    Spielfeld_Set_Pause(1);
    Spielfeld_Set_Fast(1);
    const auto a = roh(Spielfeld_Suchen(erstes)), b = roh(Spielfeld_Suchen(zweites));
    SortMisch_Set_Index(4321, 0);
    Save_Datei datei;
    ASSERT_EQ(datei.schreiben(Spielfeld_Spielstand_Speichern), 1);

    Spielfeld_Beenden();
    Spielfeld_Init();
    SortMisch_Set_Index(17, 0);
    ASSERT_EQ(datei.lesen(Spielfeld_Spielstand_Laden), 1);
    ASSERT_EQ(Spielfeld_Anzahl(), 2);
    ASSERT_NE(Spielfeld_Suchen(erstes), nullptr);
    EXPECT_EQ(roh(Spielfeld_Suchen(erstes)), a);
    EXPECT_EQ(roh(Spielfeld_Suchen(zweites)), b);
    EXPECT_EQ(Spielfeld_Get_Pause(), 1);
    EXPECT_EQ(Spielfeld_Get_Fast(), 1);
    EXPECT_EQ(SortMisch_Get_Index(), 4321);
    EXPECT_EQ(Spielfeld_Get_Steuerung()->frame_basis, SPIELFELD_KEINE_ZEITBASIS);
    EXPECT_NE(Spielfeld_Get_Tabellenpuffer(), nullptr);
    EXPECT_EQ(Spielfeld_Geo.laenge, SPIELFELD_LAENGE);

    // Records come and go while the running matches look theirs up every minute: a lookup
    // gives the record there now, never one looked up before.
    Spielfeld_Daten* geladen = Spielfeld_Suchen(zweites);
    EXPECT_EQ(Spielfeld_Wettbewerb_Entfernen(50), 1);
    EXPECT_EQ(Spielfeld_Suchen(erstes), nullptr);
    EXPECT_EQ(Spielfeld_Suchen(zweites), geladen);
    Spielfeld_Daten* neu = erzeugen(erstes);
    ASSERT_NE(neu, nullptr);
    neu->frei_25048 = 77; // tells the new record from any block it may reuse
    ASSERT_NE(Spielfeld_Suchen(erstes), nullptr);
    EXPECT_EQ(Spielfeld_Suchen(erstes)->frei_25048, 77);
    Spielfeld_Beenden();
    EXPECT_EQ(Spielfeld_Suchen(zweites), nullptr);
    Spielfeld_Init();
    EXPECT_EQ(Spielfeld_Suchen(zweites), nullptr);
}

// A finished match's record goes back to the heap, not aside for later: the memory is
// the next allocation's to take. The next match starts in a record that holds what a
// new one holds, whatever the last one left in the memory it may be given again.
TEST_F(Spielfeld_Aufbau, AFinishedMatchsRecordIsReleasedAndTheNextStartsAsANewOne)
{
    const int schluessel = spiel(HEIM, GAST);
    const auto anpfiff = [&] {
        SortMisch_Set_Index(1000, 0);
        if (!Spielfeld_Erzeugen(schluessel, 0, 0, 20000, HEIM, 0)) return std::vector<uint8_t>{};
        Spielfeld_Daten* d = Spielfeld_Suchen(schluessel);
        d->letzter_frame = 0; // the clock at the kick-off
        return roh(d);
    };
    const auto neu = anpfiff();
    ASSERT_FALSE(neu.empty());
    int bloecke = 0, bloecke_danach = 0;
    size_t bytes = 0, bytes_danach = 0;
    W32_Memory_H_Statistik(&bloecke, &bytes);
    Spielfeld_Daten* alt = Spielfeld_Suchen(schluessel);
    const int wettbewerb = alt->wettbewerb;
    std::memset(static_cast<void*>(alt), 0xA5, sizeof *alt);
    alt->wettbewerb = wettbewerb; // what the end of the match day looks for
    ASSERT_EQ(Spielfeld_Wettbewerb_Entfernen(wettbewerb), 1);
    EXPECT_EQ(Spielfeld_Suchen(schluessel), nullptr);
    EXPECT_EQ(Spielfeld_Anzahl(), 0);
    W32_Memory_H_Statistik(&bloecke_danach, &bytes_danach);
    EXPECT_EQ(bloecke_danach, bloecke - 1);
    EXPECT_EQ(bytes_danach, bytes - sizeof(Liste_Element) - sizeof(Spielfeld_Daten));
    const auto wieder = anpfiff();
    EXPECT_EQ(Spielfeld_Anzahl(), 1);
    EXPECT_TRUE(wieder == neu);
}

// A kick-off's record comes from the list uncleared, so the set-up must write every byte
// of it: memory holding any pattern gives the same record, watched or not.
TEST_F(Spielfeld_Aufbau, AKickOffWritesEveryByteOfItsUnclearedRecord)
{
    struct Zurueck {
        ~Zurueck() { Liste_Ungeloescht_Muster(-1); }
    } zurueck;
    const int schluessel = spiel(HEIM, GAST);
    for (const int angezeigt : {0, 1}) {
        std::vector<uint8_t> erster;
        for (const int muster : {0x00, 0xA5, 0x5A, 0xFF}) {
            Liste_Ungeloescht_Muster(muster);
            SortMisch_Set_Index(1000, 0);
            ASSERT_EQ(Spielfeld_Erzeugen(schluessel, angezeigt, 0, 20000, HEIM, 0), 1);
            Spielfeld_Daten* d = Spielfeld_Suchen(schluessel);
            ASSERT_NE(d, nullptr);
            d->letzter_frame = 0; // the clock at the kick-off
            const auto bytes = roh(d);
            ASSERT_EQ(Spielfeld_Wettbewerb_Entfernen(d->wettbewerb), 1);
            if (erster.empty()) {
                erster = bytes;
                continue;
            }
            size_t i = 0;
            while (i < bytes.size() && bytes[i] == erster[i]) ++i;
            EXPECT_EQ(i, bytes.size()) << "angezeigt " << angezeigt << ", pattern " << muster << ": byte " << i;
        }
    }
}

// A module that is not running saves one zero byte; loading it ends a running one.
TEST_F(Spielfeld_Spielstand, AStoppedModuleSavesOneByteThatStopsTheLoader)
{
    Spielfeld_Beenden();
    Save_Datei datei;
    ASSERT_EQ(datei.schreiben(Spielfeld_Spielstand_Speichern), 1);
    EXPECT_EQ(std::filesystem::file_size(datei.pfad), 1u + 2u + 1u); // key and seed bytes, the block, the check
    Spielfeld_Init();
    const int schluessel = spiel(1, 2);
    ASSERT_NE(erzeugen(schluessel), nullptr);
    ASSERT_EQ(datei.lesen(Spielfeld_Spielstand_Laden), 1);
    EXPECT_EQ(Spielfeld_Ist_Init(), 0);
    EXPECT_EQ(Spielfeld_Suchen(schluessel), nullptr);
}

// A block written by hand: the records as given, then the rest of a valid block.
int block_schreiben(FILE* f, const std::vector<Spielfeld_Daten>& saetze, int32_t groesse, uint8_t flag = 1,
                   float schwelle = 4000.0f)
{
    int ok = IO_Write(f, &flag, 1);
    for (const Spielfeld_Daten& d : saetze) {
        Liste_Element_Gespeichert knoten{};
        knoten.data = 1;
        knoten.key = d.spiel;
        knoten.total_size = groesse;
        ok &= IO_Write(f, &LISTE_MARKE_ELEMENT, 4);
        ok &= IO_Write(f, &knoten, sizeof knoten);
        ok &= IO_Write_Packed(f, &d, sizeof d);
    }
    ok &= IO_Write(f, &LISTE_MARKE_ENDE, 4);
    std::vector<uint8_t> rest(44 + 104 + 8 + 4 + 8 + 1 + 4, 0);
    std::memcpy(&rest[44 + 104 + 8 + 4], &schwelle, 4);
    std::memcpy(&rest[44 + 104 + 8 + 4 + 4], &schwelle, 4);
    ok &= IO_Write(f, rest.data(), rest.size());
    return ok;
}

// A record that names an object, a slot, an animation, a queue place, a bench seat or a
// phase outside the engine's tables, or holds a point far off the pitch, a speed no body
// reaches or a value that is no number, is refused with the whole block; the records in
// memory stay as they were.
TEST_F(Spielfeld_Spielstand, HostileRecordsAreRefused)
{
    const int schluessel = spiel(1, 2);
    Spielfeld_Daten* gut = erzeugen(schluessel);
    ASSERT_NE(gut, nullptr);
    const Spielfeld_Daten vorlage = *gut;
    const auto vorher = roh(gut);
    struct Fall {
        const char* name;
        std::function<void(Spielfeld_Daten&)> verderben;
    };
    const std::vector<Fall> faelle = {
        {"ballhalter", [](Spielfeld_Daten& d) { d.ballhalter = 40; }},
        {"ball_empfaenger", [](Spielfeld_Daten& d) { d.ball_empfaenger = 34; }},
        {"slot", [](Spielfeld_Daten& d) { d.objekt[12].slot = 4; }},
        {"animation", [](Spielfeld_Daten& d) { d.objekt[3].anweisungen[2].animation = ANIMATION_ANZAHL; }},
        {"animation negativ", [](Spielfeld_Daten& d) { d.objekt[3].anweisungen[0].animation = -7; }},
        {"phase der animation", [](Spielfeld_Daten& d) { d.objekt[9].anweisungen[0].anim_phase = 90; }},
        {"einwechseln", [](Spielfeld_Daten& d) { d.einwechseln[2] = 20; }},
        {"auswechseln", [](Spielfeld_Daten& d) { d.auswechseln[9] = 5; }},
        {"befehl", [](Spielfeld_Daten& d) {
             d.befehle[4].faellig_minute[0] = 12;
             d.befehle[4].einwechseln[1] = 60;
         }},
        {"spieler", [](Spielfeld_Daten& d) { d.spieler[4].spieler = -3; }},
        {"deckt", [](Spielfeld_Daten& d) { d.spieler[4].deckt = 50; }},
        {"bankplatz", [](Spielfeld_Daten& d) { d.spieler[14].bankplatz = 8; }},
        {"phase", [](Spielfeld_Daten& d) { d.phase = 12; }},
        {"naechster", [](Spielfeld_Daten& d) { d.naechster[1][0] = 34; }},
        {"ball_traeger", [](Spielfeld_Daten& d) { d.ball_traeger = 53; }},
        {"seite", [](Spielfeld_Daten& d) { d.seiten_getauscht = 2; }},
        {"schiedsrichter weit weg", [](Spielfeld_Daten& d) { d.objekt[OBJ_SCHIRI].x = 1e19f; }},
        {"ball ohne zahl", [](Spielfeld_Daten& d) { d.objekt[OBJ_BALL].y = std::nanf(""); }},
        {"ball hoch", [](Spielfeld_Daten& d) { d.objekt[OBJ_BALL].z = 2.5f * SPIELFELD_LAENGE; }},
        {"messpunkt", [](Spielfeld_Daten& d) { d.objekt[7].mess_x = -3.0f * SPIELFELD_LAENGE; }},
        {"ziel unendlich", [](Spielfeld_Daten& d) { d.objekt[5].anweisungen[1].ziel_x = INFINITY; }},
        {"ballziel", [](Spielfeld_Daten& d) { d.ball_ziel_y = -1e12f; }},
        {"tempo", [](Spielfeld_Daten& d) { d.objekt[OBJ_BALL].vx = 1e9f; }},
        {"steigtempo", [](Spielfeld_Daten& d) { d.objekt[OBJ_BALL].anweisungen[0].steig_tempo = -std::nanf(""); }},
        {"laengenfaktor", [](Spielfeld_Daten& d) { d.laengenfaktor = 0.0f; }},
        {"laufzone", [](Spielfeld_Daten& d) { d.spieler[5].laufzone[1] = 1257775982; }},
        {"aktionszone", [](Spielfeld_Daten& d) { d.spieler[20].aktionszone[2] = -2 * SPIELFELD_LAENGE; }},
        {"zone eines befehls", [](Spielfeld_Daten& d) { d.befehle[3].aktionszone[7][0] = INT32_MIN; }},
    };
    for (const Fall& f : faelle) {
        Spielfeld_Daten schlecht = vorlage;
        f.verderben(schlecht);
        EXPECT_EQ(Spielfeld_Daten_Pruefen(&schlecht, Spieler_Anzahl), 0) << f.name;
        Save_Datei datei;
        ASSERT_EQ(datei.schreiben([&](FILE* s) {
            return block_schreiben(s, {vorlage, schlecht}, LISTE_KNOTEN_GROESSE + sizeof(Spielfeld_Daten));
        }),
                  1);
        EXPECT_EQ(datei.lesen(Spielfeld_Spielstand_Laden), 0) << f.name;
        ASSERT_EQ(Spielfeld_Anzahl(), 1) << f.name;
        EXPECT_EQ(roh(Spielfeld_Suchen(schluessel)), vorher) << f.name;
    }
    // A player number beyond the loaded players is refused where the players are known.
    Spielfeld_Daten fremd = vorlage;
    fremd.spieler[2].spieler = Spieler_Anzahl;
    EXPECT_EQ(Spielfeld_Daten_Pruefen(&fremd, Spieler_Anzahl), 0);
    EXPECT_EQ(Spielfeld_Daten_Pruefen(&fremd, -1), 1);
    // The places beside the pitch a match uses are taken: a player walked off out of
    // sight, a coach on the bench, a ball out beside the goal, the longest match.
    Spielfeld_Daten daneben = vorlage;
    daneben.objekt[3].x = SPIELFELD_MITTE_X;
    daneben.objekt[3].y = -4000.0f;
    daneben.objekt[OBJ_TRAINER + 1].y = -820.0f;
    daneben.objekt[OBJ_BALL].x = -800.0f;
    daneben.objekt[OBJ_BALL].anweisungen[0].ziel_x = SPIELFELD_LAENGE + 800.0f;
    daneben.laengenfaktor = 255.0f / 90.0f;
    EXPECT_EQ(Spielfeld_Daten_Pruefen(&daneben, Spieler_Anzahl), 1);

    // Elements of the wrong size, more records than the engine holds, a bad flag byte.
    const std::vector<std::pair<const char*, std::function<int(FILE*)>>> bloecke = {
        {"groesse", [&](FILE* s) { return block_schreiben(s, {vorlage}, 24 + 1000); }},
        {"zu viele",
         [&](FILE* s) {
             return block_schreiben(s, std::vector<Spielfeld_Daten>(SPIELFELD_MAX_SPIELE + 1, vorlage),
                                    LISTE_KNOTEN_GROESSE + sizeof(Spielfeld_Daten));
         }},
        {"flag", [&](FILE* s) { return block_schreiben(s, {}, 0, 7); }},
    };
    for (const auto& [name, schreiben] : bloecke) {
        Save_Datei datei;
        ASSERT_EQ(datei.schreiben(schreiben), 1) << name;
        EXPECT_EQ(datei.lesen(Spielfeld_Spielstand_Laden), 0) << name;
        EXPECT_EQ(Spielfeld_Anzahl(), 1) << name;
    }
    // The approach thresholds are distances on the pitch: a negative one, one beyond its
    // length or no number at all is refused with the block.
    for (float schwelle : {-1.0f, 10800.5f, 1e30f, std::nanf(""), INFINITY}) {
        Save_Datei datei;
        ASSERT_EQ(datei.schreiben([&](FILE* s) {
            return block_schreiben(s, {vorlage}, LISTE_KNOTEN_GROESSE + sizeof(Spielfeld_Daten), 1, schwelle);
        }),
                  1);
        EXPECT_EQ(datei.lesen(Spielfeld_Spielstand_Laden), 0) << schwelle;
        EXPECT_EQ(Spielfeld_Anzahl(), 1) << schwelle;
    }
    // The good record alone loads, with a threshold anywhere on the pitch.
    for (float schwelle : {0.0f, 10800.0f}) {
        Save_Datei datei;
        ASSERT_EQ(datei.schreiben([&](FILE* s) {
            return block_schreiben(s, {vorlage}, LISTE_KNOTEN_GROESSE + sizeof(Spielfeld_Daten), 1, schwelle);
        }),
                  1);
        EXPECT_EQ(datei.lesen(Spielfeld_Spielstand_Laden), 1) << schwelle;
    }
    Save_Datei datei;
    ASSERT_EQ(datei.schreiben([&](FILE* s) {
        return block_schreiben(s, {vorlage}, LISTE_KNOTEN_GROESSE + sizeof(Spielfeld_Daten));
    }),
              1);
    EXPECT_EQ(datei.lesen(Spielfeld_Spielstand_Laden), 1);
    EXPECT_EQ(roh(Spielfeld_Suchen(schluessel)), vorher);
}

} // namespace
