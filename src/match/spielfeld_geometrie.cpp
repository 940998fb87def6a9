/*
 * Lays out the pitch's fixed measurements and places both sides and the goal nets on it.
 * Spielfeld_Geo has to be filled through Spielfeld_Geometrie_Init before a side is lined up,
 * because turning zones and giving keepers their boxes both read it. The first line-up of a side
 * builds its player records from the club data, and every later one only turns the stored zones
 * round and stands the players in them. Player and object records share one index, side times
 * SPIELFELD_SEITE plus slot.
 */
#include "match/spielfeld.h"

#include "club/spieler.h"
#include "club/team.h"
#include "club/teamspieler.h"
#include "match/ki_offizielle.h"
#include "match/spielfeld_animation.h"
#include "match/spielfeld_bewegung.h"
#include "match/spielfeld_intern.h"
#include "os/os_text.h"
#include "platform/msg.h"
#include "platform/sortmisch.h"
#include "platform/util.h"

#include <cstring>

Spielfeld_Geometrie Spielfeld_Geo;

namespace {

// Starters fill slots 0 to 10 of a side and the bench slots 11 to 16.
constexpr int MAX_STARTER = 11;
constexpr int MAX_ERSATZ = 6;

// Running box and home points turned through the centre: the box's from and to
// change places, the points are mirrored.
void drehen(Spielfeld_Spieler& e)
{
    // The old lower ends are kept because the next lines overwrite them before the upper ends are
    // worked out.
    const int x0 = e.laufzone[0], y0 = e.laufzone[2];
    // From and to trade places so that from stays the smaller: on a length of 10800, a box from
    // 1000 to 3000 becomes 7800 to 9800.
    e.laufzone[0] = Spielfeld_Geo.laenge - e.laufzone[1];
    e.laufzone[1] = Spielfeld_Geo.laenge - x0;
    e.laufzone[2] = Spielfeld_Geo.breite - e.laufzone[3];
    e.laufzone[3] = Spielfeld_Geo.breite - y0;
    e.aktionszone[0] = Spielfeld_Geo.laenge - e.aktionszone[0];
    e.aktionszone[1] = Spielfeld_Geo.laenge - e.aktionszone[1];
    e.aktionszone[2] = Spielfeld_Geo.breite - e.aktionszone[2];
    e.aktionszone[3] = Spielfeld_Geo.breite - e.aktionszone[3];
}

// A goalkeeper's box is his goal area; he defends on the goal line and comes out to
// the goal-area line.
void torwart_zonen(Spielfeld_Spieler& e, int spiegeln)
{
    const int tor = spiegeln ? 1 : 0;
    const int linie = spiegeln ? Spielfeld_Geo.laenge : 0;
    // Index 0 is the goal at x = 0 and index 1 the one at full length, so a mirrored keeper runs
    // between 10250 and the far goal line, an unmirrored one between 0 and 550.
    const int vorne = Spielfeld_Geo.torraum_x[tor];
    e.laufzone[0] = spiegeln ? vorne : 0;
    e.laufzone[1] = spiegeln ? Spielfeld_Geo.laenge : vorne;
    e.laufzone[2] = Spielfeld_Geo.torraum_y1[tor];
    e.laufzone[3] = Spielfeld_Geo.torraum_y2[tor];
    e.aktionszone[0] = linie;
    e.aktionszone[1] = vorne;
    e.aktionszone[2] = e.aktionszone[3] = SPIELFELD_MITTE_Y;
}

// Stands the object at a point, stopped, with the gait chosen by its speed.
void hinstellen(Spielfeld_Daten* d, int o, float x, float y)
{
    Spielfeld_Objekt& ob = d->objekt[o];
    ob.slot = 0;
    SetZiel(d, o, x, y, 0.0f, 0, 0);
    SetSpeed(d, o, 0.0f, 0);
    SetNum(d, o, ANIM_SPRINT, 0, -1.0f, 0, -1, 1, -1, 0);
    SetAnim(d, o, x, y, 0.0f);
    // Cleared after the setters, so that no velocity they may have left carries over into the new
    // place.
    ob.vx = ob.vy = ob.vz = 0.0f;
}

void erste_aufstellung(Spielfeld_Daten* d, int seite, int spiegeln)
{
    const int team = d->team[seite];
    const int basis = seite * SPIELFELD_SEITE;
    // A match nobody watches has no bodies to set going: its players get their places in
    // the record, their zones and their keeper, but no first instruction.
    const bool koerper = !Spielfeld_Unbeobachtet(d);
    // Has to run before the loop below, which reads these zones back for each player.
    Spieler_Setze_Zonen(team, -1);
    int liste[MAX_SPIELER_PRO_TEAM];
    int schluessel[MAX_SPIELER_PRO_TEAM];
    int n = Teamspieler_Ins_Array(team, liste, MAX_SPIELER_PRO_TEAM,
                                  static_cast<int>(SP_STATUS_STARTELF | SP_STATUS_BANK));
    // The count is held to the array size at the top and to 0 at the bottom, as it bounds the
    // loops over both arrays.
    if (n > MAX_SPIELER_PRO_TEAM) n = MAX_SPIELER_PRO_TEAM;
    if (n < 0) n = 0;
    for (int i = 0; i < n; ++i) {
        const bool torwart = Spieler_Wert(SP_ART, liste[i], 0, READ) == 0;
        // Keepers get -1, below a grid row of 0 or more, so the sort keeps them apart from the
        // outfield players; slots are then given out in sorted order.
        schluessel[i] = torwart ? -1 : Spieler_Wert(SP_RASTER_ZEILE, liste[i], 0, READ);
    }
    SortMisch_Sortiere(liste, schluessel, n, 0);

    int starter = 0, ersatz = 0, bank = 0;
    int torwarte_start = 0, torwarte_bank = 0;
    // 11800 lies above the 9600 limit of the first home x, so the first starter becomes the
    // candidate straight away.
    int notfall = -1, notfall_x = 11800;
    for (int i = 0; i < n; ++i) {
        const int p = liste[i];
        const uint32_t k_status = static_cast<uint32_t>(Spieler_Wert(SP_STATUS, p, 0, READ));
        const bool startet = (k_status & SP_STATUS_STARTELF) != 0;
        int platz;
        if (startet) {
            if (starter == MAX_STARTER) {
                Msg_Debug("Das Team %s versuchte mit mehr als %d Feldspielern zu spielen!!!\n",
                          Team_String(TEAM_NAME, team, nullptr, 0), MAX_STARTER);
                // Stepping past the limit makes the message appear once: the 12th starter logs it
                // and raises the count to 12, and a 13th is skipped silently.
                ++starter;
            }
            if (starter >= MAX_STARTER) continue;
            platz = starter++;
        } else {
            if (ersatz == MAX_ERSATZ) {
                Msg_Debug("Das Team %s versuchte mit mehr als %d Reservespielern zu spielen!!!\n",
                          Team_String(TEAM_NAME, team, nullptr, 0), MAX_ERSATZ);
                ++ersatz;
            }
            if (ersatz >= MAX_ERSATZ) continue;
            platz = MAX_STARTER + ersatz++;
        }
        const int k = basis + platz;
        Spielfeld_Spieler& e = d->spieler[k];
        e.spieler = p;
        e.position = static_cast<uint8_t>(Spieler_Wert(SP_RUECKENNUMMER, p, 0, READ));
        e.ki_merker = 0xFF;
        e.deckt = e.gedeckt_von = -1;
        e.status = startet ? SF_STATUS_FELD : SF_STATUS_BANK;
        // The zones Spieler_Setze_Zonen has just written, read from the record where it is there.
        int16_t zone[8] = {};
        const Spieler_Struktur* satz = Spieler_Lesbarer_Datensatz(p);
        if (const void* z = satz ? satz->zonen : Spieler_Zeiger(SP_ZONEN, p, nullptr, READ))
            std::memcpy(zone, z, sizeof zone);
        // The record stores points as x, y pairs, while laufzone holds both x values and then both
        // y values, hence the crossed indices. Without a source for the zones, all eight values
        // stay 0.
        e.laufzone[0] = zone[4];
        e.laufzone[1] = zone[6];
        e.laufzone[2] = zone[5];
        e.laufzone[3] = zone[7];
        e.aktionszone[0] = Util_Clamp(zone[0], 1100, 9600, -1);
        e.aktionszone[1] = Util_Clamp(zone[2], 1200, 9700, -1);
        e.aktionszone[2] = zone[1];
        e.aktionszone[3] = zone[3];
        // Compared before the zones are turned, so the smallest x means the deepest starter for
        // either side; on a tie the earlier one stays.
        if (startet && e.aktionszone[0] < notfall_x) {
            notfall = k;
            notfall_x = e.aktionszone[0];
        }
        if (spiegeln) drehen(e);

        Spielfeld_Objekt& ob = d->objekt[k];
        // The keeper is decided by grid cell (column 3, row 0), not by the player kind used for
        // sorting. Only the first starter in that cell gets the role, but every bench player in it
        // does.
        const bool torwart_platz =
            Spieler_Wert(SP_RASTER_SPALTE, p, 0, READ) == 3 && Spieler_Wert(SP_RASTER_ZEILE, p, 0, READ) == 0;
        bool torwart = false;
        if (torwart_platz) {
            if (startet)
                torwart = ++torwarte_start == 1;
            else {
                ++torwarte_bank;
                torwart = true;
            }
        }
        ob.torwart = torwart ? 1 : 0;
        // Comes after the turn because torwart_zonen writes zones already in pitch coordinates and
        // replaces the turned ones.
        if (torwart) torwart_zonen(e, spiegeln);
        ob.slot = 0;
        if (koerper) SetNum(d, k, ANIM_SPRINT, 0, -1.0f, 0, -1, 1, -1, 0);
        ob.entscheiden = 1;
        ob.aktiv = 1;
        if (!startet) {
            e.bankplatz = static_cast<uint8_t>(bank++);
            if (koerper) KI_Ersatzspieler(d, k, 1);
        }
    }
    if (torwarte_start > 1) Msg_Debug("%s", "2 TORHÜTER"_cp);
    // A keeper on the bench is enough to stop an outfield player being put in goal.
    if (torwarte_start == 0 && torwarte_bank == 0 && notfall >= 0) {
        d->objekt[notfall].torwart = 1;
        torwart_zonen(d->spieler[notfall], spiegeln);
        Msg_Debug("FELDSPIELER INS TOR GESETZT");
        if (koerper)
            hinstellen(d, notfall, static_cast<float>(spiegeln ? SPIELFELD_LAENGE - 1542 : 1542), 3093.0f);
    }
}

// Takes no mirror flag: each call turns the stored zones once more, so two calls bring them back
// to where they began. The keeper's goal area moves to the other end the same way.
void spaetere_aufstellung(Spielfeld_Daten* d, int seite)
{
    const int basis = seite * SPIELFELD_SEITE;
    int bank = 0;
    for (int i = 0; i < SPIELFELD_SEITE; ++i) {
        const int k = basis + i;
        Spielfeld_Spieler& e = d->spieler[k];
        // An exact comparison, so a player whose status carries any further flag is neither turned
        // nor moved.
        if (e.status != SF_STATUS_FELD && e.status != SF_STATUS_BANK) continue;
        drehen(e);
        // The middle of the turned box: 7800 to 9800 gives 8800.
        const float x = static_cast<float>((e.laufzone[0] + e.laufzone[1]) / 2);
        const float y = static_cast<float>((e.laufzone[2] + e.laufzone[3]) / 2);
        hinstellen(d, k, x, y);
        Spielfeld_Objekt& ob = d->objekt[k];
        ob.entscheiden = 1;
        ob.aktiv = 1;
        if (e.status == SF_STATUS_BANK) {
            e.bankplatz = static_cast<uint8_t>(bank++);
            KI_Ersatzspieler(d, k, 1);
        }
    }
    KI_Trainer(d, OBJ_TRAINER + seite, 1);
}

} // namespace

// Both ends mirror each other: 1632 + 9168 and 550 + 10250 each make 10800, and across the pitch
// 1388 + 5418 and 2487 + 4319 each make 6806. A change at one end needs its counterpart at the
// other. Returns the larger frei_y, or 0 for null.
int Spielfeld_Geometrie_Init(Spielfeld_Geometrie* g)
{
    if (!g) return 0;
    g->laenge = SPIELFELD_LAENGE;
    g->breite = SPIELFELD_BREITE;
    for (int t = 0; t < 2; ++t) {
        g->pfosten_links_y[t] = 2953;
        g->pfosten_rechts_y[t] = 3853;
        g->latte[t] = 300;
        g->elfmeter_y[t] = SPIELFELD_MITTE_Y;
        g->strafraum_y1[t] = 1388;
        g->strafraum_y2[t] = 5418;
        g->torraum_y1[t] = 2487;
        g->torraum_y2[t] = 4319;
    }
    g->elfmeter_x[0] = 1100;
    g->elfmeter_x[1] = 9700;
    g->strafraum_x[0] = 1632;
    g->strafraum_x[1] = 9168;
    g->torraum_x[0] = 550;
    g->torraum_x[1] = 10250;
    g->frei_y[0] = SPIELFELD_MITTE_Y - 915;
    g->frei_y[1] = SPIELFELD_MITTE_Y + 915;
    return g->frei_y[1];
}

// Stores the goal each side attacks: side 0 gets the far one until the sides are swapped, then
// side 1 does. The values are not derived on reading, so this must run again whenever
// seiten_getauscht changes.
void Spielfeld_Angriffstore_Setzen(Spielfeld_Daten* d)
{
    if (!d) return;
    const int s = d->seiten_getauscht ? 1 : 0;
    d->tor_x[s] = SPIELFELD_LAENGE;
    d->tor_x[1 - s] = 0;
    d->tor_y[0] = d->tor_y[1] = SPIELFELD_MITTE_Y;
}

void Spielfeld_Team_An_Positionen(Spielfeld_Daten* d, int seite, int spiegeln)
{
    if (!d) {
        Msg_Debug("Spielfeld_Team_An_Positionen: Null Pointer\n");
        return;
    }
    seite = seite ? 1 : 0;
    // A first slot still at -1 means the side was never lined up; spiegeln counts only in that
    // case.
    if (d->spieler[seite * SPIELFELD_SEITE].spieler == -1)
        erste_aufstellung(d, seite, spiegeln);
    else
        spaetere_aufstellung(d, seite);
    // Covers the players of both sides, not only the one just placed. It follows the line-up
    // because spaetere_aufstellung tests the status before these bits are masked off.
    for (int i = 0; i < SPIELFELD_SPIELER; ++i) {
        d->objekt[i].aktion = 0;
        d->spieler[i].status &= SF_STATUS_BEHALTEN;
    }
}

void Spielfeld_Tore_Aufbauen(Spielfeld_Daten* d)
{
    if (!d) return;
    for (int i = 0; i < 8; ++i) {
        const int o = OBJ_TORTEIL + i;
        const Spielfeld_Animation& a = Spielfeld_Animationen[ANIM_TORNETZ_STILL + i];
        Spielfeld_Objekt& ob = d->objekt[o];
        ob.aktiv = 1;
        ob.darstellung = -1;
        SetZSA(d, o, -1.0f, 0.0f, 0.0f, 0.0f, ANIM_TORNETZ_STILL + i, 0, a.ms_pro_phase, 0, -1, 1, -1, 0, 16);
        SetAnim(d, o, -1.0f, 0.0f, 0.0f);
        // The calls above are given no real place, so the net's fixed position from the animation
        // table is written last.
        ob.x = a.fix_x;
        ob.y = a.fix_y;
        ob.z = a.fix_z;
    }
}

void Spielfeld_Tore_Neu(Spielfeld_Daten* d) { Spielfeld_Tore_Aufbauen(d); }

void Spielfeld_Tornetz_Bewegen(Spielfeld_Daten* d, int tor)
{
    if (!d) return;
    // The view's goal byte names the goal it draws in front.
    const int erster = tor == (d->ansicht_merker & 0xFF) ? 0 : 4;
    for (int i = erster; i < erster + 4; ++i) {
        const int o = OBJ_TORTEIL + i;
        const Spielfeld_Animation& a = Spielfeld_Animationen[ANIM_TORNETZ + i];
        // The moving net plays once and the still one is lined up behind it; when the first call
        // returns 0, no still net is added.
        if (SetZSA(d, o, -1.0f, 0.0f, 0.0f, 0.0f, ANIM_TORNETZ + i, 0, a.ms_pro_phase, 0, -1, 1, 1, 0, 16))
            SetZSA(d, o, -1.0f, 0.0f, 0.0f, 0.0f, ANIM_TORNETZ_STILL + i, 0,
                   Spielfeld_Animationen[ANIM_TORNETZ_STILL + i].ms_pro_phase, 0, -1, 1, -1, 1, 16);
    }
}
