// The announcement panels, each composed once into a picture that the sequence then
// shows centred: the greeting before the menus on a match day (the fixture, the
// head-to-head record and a few sentences on both clubs' season) and the three panels
// after a match (its goals, its statistics, the day's finances of the club).
#include "matchview/spielankuendigung.h"
#include "matchview/spielankuendigung_test.h"

#include "club/bank.h"
#include "club/club.h"
#include "club/spieler.h"
#include "club/team.h"
#include "gfx/blit.h"
#include "gfx/gfx.h"
#include "gfx/rastport.h"
#include "gfx/resdateien.h"
#include "match/match.h"
#include "match/spieltag.h"
#include "matchview/ankuendigung.h"
#include "matchview/finanz.h"
#include "menu/texte.h"
#include "platform/msg.h"
#include "platform/sound.h"
#include "platform/util.h"
#include "platform/w32_win.h"
#include "season/kalender.h"
#include "season/spiele.h"
#include "season/statistik.h"
#include "season/wettbewerb.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace {

constexpr int QUILLE = 3;  // the resource file of the panels
constexpr int BILD_VOR_MENUE = 165;
constexpr int BILD_NACH_SPIEL = 166;  // + kind
constexpr int BILD_ZIFFERN = 171;
constexpr int ZIFFER_BREITE = 56, ZIFFER_HOEHE = 30;

constexpr int WEISS = 65535, HELLGRAU = 57115, GOLD = 52743, GRUEN = 20051, ROT = 64160;

constexpr int KLANG_VOR_SPIEL = 6;
constexpr int KLANG_NACH_SPIEL = 7;

enum { R_KEIN_BERICHT = 11, R_BILANZ_VON = 12, R_TORE = 138, R_MINUTE = 139, R_KEINE_TORE = 140, R_ZUSCHAUER = 141,
       R_TORSCHUESSE = 142, R_FOULS = 143, R_ZWEIKAEMPFE = 144, R_BALLBESITZ = 145, R_EIGENTOR_VON = 181,
       R_SIMULIERT = 196 };
enum { F_EINNAHMEN = 4, F_AUSGABEN = 5, F_SUMME = 6, F_BILANZ = 7 };

const char* rest(int n)
{
    const char* t = Screen_Texte[TEXT_REST_QUILLE][n];
    return t ? t : "";
}
const char* finanz(int n)
{
    const char* t = Screen_Texte[TEXT_FINANZ_SCREEN][n];
    return t ? t : "";
}
const char* name(int team)
{
    const char* n = Team_String(TEAM_NAME_ZEIGER, team, nullptr, 0);
    return n ? n : "";
}

Rastport* laden(int eintrag)
{
    const int h = Resdateien_Tabelle.handle[QUILLE];
    return h >= 0 ? static_cast<Rastport*>(Resf_Laden(h, eintrag, W32_Win_Display.depth, nullptr)) : nullptr;
}

Rastport*& panel() { return Spielankuendigung_Panel.bild; }

Spielankuendigung_Text_Fn text_hook = nullptr;

// One line of a panel: composed into a buffer of fixed size (a long club name or report
// sentence is cut, never written past its end), then printed as it stands.
void drucken(Rastport* p, int font, int x, int y, const char* format, ...) __attribute__((format(printf, 5, 6)));
void drucken(Rastport* p, int font, int x, int y, const char* format, ...)
{
    char zeile[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(zeile, sizeof zeile, format, args);
    va_end(args);
    if (text_hook) text_hook(font, x, y, zeile);
    Gfx_Text_Schatten_Printf(p, Util_Get_Font(font), "%s", x, y, zeile);
}

void neu_beginnen(int eintrag)
{
    if (panel()) panel() = Rastport_Befreien(panel());
    panel() = laden(eintrag);
    Spielankuendigung_Panel.breite = Spielankuendigung_Panel.hoehe = 1;
}

void wappen(int team, int x, int y) { Gfx_Wappen_Mit_Schatten(0, panel(), 0, team, x, y, 1, 66, 66, 0, -1); }

void klang_starten()
{
    if (Spielankuendigung_Panel.klang) return;
    Sound_Effekt_Start(KLANG_NACH_SPIEL, 1);
    Spielankuendigung_Panel.klang = 1;
}

// The goals of a stored match as lines with the running score.
void tore_zeichnen(const Spielankuendigung& a, const Spieltag_Ergebnis_Daten& d)
{
    Rastport* p = panel();
    // The first panel after a match: the match's sounds end, the panels' own begins.
    W32_Sound_Free_Samples();
    Spielankuendigung_Panel.klang = 0;
    Sound_Musik_Lautstaerke(0);
    Sound_Effekt_Start(KLANG_NACH_SPIEL, 1);
    Spielankuendigung_Panel.klang = 1;
    drucken(p, 3, 259, 237, "^c%05d%s", HELLGRAU, rest(R_TORE));
    if (!Wettbewerb_Get_Info(d.wettbewerb)) return;
    const int h = Spiele_Lock(d.wettbewerb, a.runde, a.gruppe, a.index);
    if (h <= 0) return;
    if (Spiele_Get_Spiel(h, 1)) {
        Spiel_Ereignis e{};
        int tore = 0;
        for (int ok = Spiele_Erstes_Ereignis(h, &e); ok; ok = Spiele_Naechstes_Ereignis(&e))
            if (e.art & SPIEL_EREIGNIS_TOR) ++tore;
        const int font = tore <= 11 ? 2 : tore <= 16 ? 1 : 9;
        const int y0 = tore <= 16 ? 267 : 254;
        const int abstand = tore <= 11 ? 30 : tore <= 16 ? 20 : 13;
        int i = 0, heim = 0, gast = 0;
        for (int ok = Spiele_Erstes_Ereignis(h, &e); ok && i < 25; ok = Spiele_Naechstes_Ereignis(&e)) {
            if (!(e.art & SPIEL_EREIGNIS_TOR)) continue;
            ++((e.art & SPIEL_EREIGNIS_HEIM) ? heim : gast);
            const char* schuetze = e.spieler >= 0 ? Spieler_String(SP_NACHNAME, e.spieler, nullptr, 0) : nullptr;
            // An own goal counts for the other side but names the player of the side that
            // conceded it: the line says so, in the ticker's words.
            const bool eigentor = e.art & SPIEL_EREIGNIS_EIGENTOR;
            drucken(p, font, 259, y0 + abstand * i, "^c%05d^fb0012%d:%d^fe^tl0070%s%s%s^fb0012^tr0284%d^fe^tl0278%s",
                    HELLGRAU, heim, gast, eigentor ? rest(R_EIGENTOR_VON) : "", eigentor ? " " : "",
                    schuetze ? schuetze : "", e.minute, rest(R_MINUTE));
            ++i;
        }
        if (tore == 0)
            drucken(p, 2, 259, 267, "^c%05d^tl0070%s", HELLGRAU, rest(R_KEINE_TORE));
    }
    Spiele_Unlock(h);
}

void statistik_zeichnen(const Spieltag_Ergebnis_Daten& d)
{
    Rastport* p = panel();
    klang_starten();
    int s0[2] = {}, s43[2] = {}, s5[2] = {};
    // A quick-simulated match counts nothing of this page: its rows would be zeros that
    // look measured. The page says so instead.
    bool gezaehlt = d.fouls[0] || d.fouls[1];
    for (const auto& spieler : d.statistik)
        for (uint8_t wert : spieler) gezaehlt = gezaehlt || wert;
    for (int slot = 0; slot < 34; ++slot) {
        const int seite = slot < 17 ? 0 : 1;
        s0[seite] += d.statistik[slot][0];
        s43[seite] += d.statistik[slot][4] - d.statistik[slot][3];
        s5[seite] += d.statistik[slot][5];
    }
    const int anteil = s5[0] + s5[1] ? s5[0] * 100 / (s5[0] + s5[1]) : 50;
    char zahl[32] = "";
    Bank_Zahl_Zu_Text(zahl, d.zuschauer, 1);
    drucken(p, 1, 0, 223, "^c%05d^tz0400%s %s", GOLD, zahl, rest(R_ZUSCHAUER));
    if (!gezaehlt) {
        drucken(p, 1, 0, 313, "^c%05d^tz0400%s", HELLGRAU, rest(R_SIMULIERT));
        return;
    }
    const int werte[3][2] = {{s0[0], s0[1]}, {d.fouls[0], d.fouls[1]}, {s43[0], s43[1]}};
    const int labels[4] = {R_TORSCHUESSE, R_FOULS, R_ZWEIKAEMPFE, R_BALLBESITZ};
    for (int r = 0; r < 4; ++r) {
        const int y = 313 + 76 * r;
        drucken(p, 1, 0, y, "^c%05d^tz0400%s", HELLGRAU, rest(labels[r]));
        if (r < 3)
            drucken(p, 3, 0, y + 3, "^c%05d^tz0150%d^tz0650%d", GOLD, werte[r][0],
                                     werte[r][1]);
        else
            drucken(p, 3, 0, y + 3, "^c%05d^tz0150%d%%^tz0650%d%%", GOLD, anteil,
                                     100 - anteil);
    }
}

void finanzen_zeichnen(const Spielankuendigung& a)
{
    Rastport* p = panel();
    klang_starten();
    // The rows and money texts of the club the entry is for, then the active club's again.
    {
        const Team_Aktiv_Vertretung fuer(a.heim);
        const Finanz_Daten& d = *Finanz_Zeilen_Holen(-1);
        for (int i = 0; i < FINANZ_ZEILEN; ++i) {
            const bool ein = i < FINANZ_EINNAHMEN;
            const int y = ein ? 264 + 17 * i : 382 + 17 * (i - FINANZ_EINNAHMEN);
            drucken(p, 9, 0, y, "^c%05d^tl0128%s^fb0009^tr%04d%s^fe", WEISS,
                                     d.zeile[i].label, ein ? 514 : 714,
                                     Bank_Geld_Zu_Text(static_cast<float>(d.zeile[i].betrag), a.heim, -1));
        }
        // Both clubs' finance panels follow each other after a match between two managers:
        // the club whose money this is stands above its rows.
        drucken(p, 1, 0, 223, "^c%05d^tz0400%s", GOLD, name(a.heim));
        drucken(p, 11, 0, 247, "^c%05d^tl0128%s", WEISS, finanz(F_EINNAHMEN));
        drucken(p, 11, 0, 365, "^c%05d^tl0128%s", WEISS, finanz(F_AUSGABEN));
        drucken(p, 11, 0, 335, "^c%05d^tl0128%s^fb0012^tr0514%s^fe", WEISS,
                                 finanz(F_SUMME), Bank_Geld_Zu_Text(static_cast<float>(d.einnahmen), a.heim, -1));
        drucken(p, 11, 0, 504, "^c%05d^tl0128%s^fb0012^tr0714%s^fe", WEISS,
                                 finanz(F_SUMME), Bank_Geld_Zu_Text(static_cast<float>(d.ausgaben), a.heim, -1));
        if (d.einnahmen >= d.ausgaben)
            drucken(p, 11, 0, 544, "^c%05d^tl0128%s^fb0012^tr0514%s^fe", GRUEN,
                                     finanz(F_BILANZ),
                                     Bank_Geld_Zu_Text(static_cast<float>(d.einnahmen - d.ausgaben), a.heim, -1));
        else  // a loss, in red under the expenses and with its sign
            drucken(p, 11, 0, 544, "^c%05d^tl0128%s^fb0012^tr0714%s^fe", ROT,
                                     finanz(F_BILANZ),
                                     Bank_Geld_Zu_Text(static_cast<float>(d.einnahmen - d.ausgaben), a.heim, -1));
    }
    Finanz_Zeilen_Holen(Finanz_Screen_Offset());
}

} // namespace

void Spielankuendigung_Vorbericht_Zeichnen(Rastport* p, int team, int seite, int, int y)
{
    char texte[3][STATISTIK_TEXT_GROESSE] = {};
    int n = Statistik_Vorbericht_Texte(team, seite == 0 ? 3 : seite, texte, 3);
    if (n < 0) n = 0;
    if (n < 3) {
        const int mehr = Statistik_Vorbericht_Texte(team, -1, texte + n, 3 - n);
        if (mehr > 0) n += mehr;
    }
    for (int i = 0; i < n && i < 3; ++i) {
        texte[i][STATISTIK_TEXT_GROESSE - 1] = 0;
        drucken(p, 9, 0, y + 17 * i, "^c%05d^tl%04d%s", HELLGRAU, 20, texte[i]);
    }
    if (n == 0) drucken(p, 9, 0, y, "^c%05d^tl%04d%s", HELLGRAU, 20, rest(R_KEIN_BERICHT));
}

void Spielankuendigung_Vor_Menue_Bauen()
{
    const int team = Team_Globale.aktives_team;
    const int gegner = Team_Globale.gegner;
    // The greeting is that of today's match, before its kick-off: once it has been played
    // the next one waits for its own day.
    const Spiele_Datensatz* spiel = team >= 0 ? Spieltag_Anstehendes_Spiel(team) : nullptr;
    if (gegner == -1 || !spiel) return;
    // The clubs stand as in the match itself, its presentation and its results: the home
    // club on the left, also where the competition gives no home advantage.
    const int heim = spiel->heim, gast = spiel->gast;
    const int wettbewerb = spiel->wettbewerb;
    Msg_Debug("VOR DEM MENUE");
    Msg_Debug("Vor dem Menue: %s - %s", name(heim), name(gast));
    neu_beginnen(BILD_VOR_MENUE);
    if (!panel()) return;
    Rastport* p = panel();
    char bilanz[STATISTIK_TEXT_GROESSE] = {}, ergebnisse[STATISTIK_TEXT_GROESSE] = {};
    Statistik_Spiele_Gegen_Text(heim, gast, bilanz, ergebnisse);
    bilanz[sizeof bilanz - 1] = ergebnisse[sizeof ergebnisse - 1] = 0;
    drucken(p, 9, 0, 267, "^c%05d^tl%04d%s", HELLGRAU, 10, bilanz);
    drucken(p, 9, 0, 283, "^c%05d^tl%04d%s", HELLGRAU, 10, ergebnisse);
    drucken(p, 14, 0, 156, "^c%05d^tz%04d%s", WEISS, 202, name(heim));
    drucken(p, 14, 0, 201, "^c%05d^tz%04d%s", WEISS, 532, name(gast));
    wappen(heim, 20, 133);
    wappen(gast, 648, 142);
    const char* datum = Kalender_Datum_Text(Kalender_Get_Tag(), 1);
    drucken(p, 13, 0, 31, "^c%05d^tz%04d%s", WEISS, 368, datum ? datum : "");
    if (wettbewerb != -1) {
        const char* w = Wettbewerb_Get_Name(wettbewerb, 1);
        const char* r = Wettbewerb_Spieltag_Name(wettbewerb, -1, -1);
        drucken(p, 14, 0, 65, "^c%05d^tz%04d%s, %s", HELLGRAU, 368, w ? w : "",
                                 r ? r : "");
        drucken(p, 9, 0, 303, "^c%05d^tl%04d%s: %s", HELLGRAU, 10,
                                 rest(R_BILANZ_VON), name(heim));
        drucken(p, 9, 0, 374, "^c%05d^tl%04d%s: %s", HELLGRAU, 10,
                                 rest(R_BILANZ_VON), name(gast));
        Spielankuendigung_Vorbericht_Zeichnen(p, heim, 1, wettbewerb, 321);
        Spielankuendigung_Vorbericht_Zeichnen(p, gast, 2, wettbewerb, 392);
    }
    Spielankuendigung_Panel.blocker = 1;
}

void Spielankuendigung_Vor_Spiel_Bauen()
{
    const Spielankuendigung& a = *Spielankuendigung_Aktuell();
    if (panel()) panel() = Rastport_Befreien(panel());
    panel() = Ankuendigung_Darstellen(a.heim, a.gast);
    Spielankuendigung_Panel.breite = Spielankuendigung_Panel.hoehe = 1;
    if (!panel()) return;
    Sound_Effekt_Start(KLANG_VOR_SPIEL, 0);
    Spielankuendigung_Panel.blocker = 1;
}

void Spielankuendigung_Nach_Spiel_Bauen(int art)
{
    if (art < ANKUENDIGUNG_TORE || art > ANKUENDIGUNG_FINANZEN) return;
    const Spielankuendigung& a = *Spielankuendigung_Aktuell();
    Spieltag_Ergebnis_Daten d;
    std::memcpy(&d, a.daten, sizeof d);
    Msg_Debug("NACH DEM SPIEL");
    neu_beginnen(BILD_NACH_SPIEL + art);
    if (!panel()) return;
    Rastport* p = panel();
    const char* datum = Kalender_Datum_Text(a.tag, 1);
    drucken(p, 13, 0, 26, "^c%05d^tz%04d%s", WEISS, 400, datum ? datum : "");
    const char* w = Wettbewerb_Get_Name(d.wettbewerb, 1);
    const char* r = Wettbewerb_Spieltag_Name(d.wettbewerb, a.runde, a.gruppe);
    drucken(p, 13, 0, 60, "^c%05d^tz%04d%s, %s", HELLGRAU, 400, w ? w : "", r ? r : "");
    wappen(d.team[0], 52, 95);
    wappen(d.team[1], 681, 103);
    drucken(p, 2, 0, 118, "^c%05d^tz%04d%s", HELLGRAU, p->width / 2 - 165,
                             name(d.team[0]));
    drucken(p, 2, 0, 162, "^c%05d^tz%04d%s", HELLGRAU, p->width / 2 + 165,
                             name(d.team[1]));
    // The score from the digit picture while it has a row for it, else as text.
    Rastport* ziffern = laden(BILD_ZIFFERN);
    const bool zeilen = ziffern && ziffern->width >= 2 * ZIFFER_BREITE && d.tore[0] >= 0 && d.tore[1] >= 0 &&
                        (d.tore[0] + 1) * ZIFFER_HOEHE <= ziffern->height &&
                        (d.tore[1] + 1) * ZIFFER_HOEHE <= ziffern->height;
    if (zeilen) {
        Blit_Draw(ziffern, 0, d.tore[0] * ZIFFER_HOEHE, ZIFFER_BREITE, ZIFFER_HOEHE, p, 344, 118, Blit_Preset[1]);
        Blit_Draw(ziffern, ZIFFER_BREITE, d.tore[1] * ZIFFER_HOEHE, ZIFFER_BREITE, ZIFFER_HOEHE, p, 400, 118,
                  Blit_Preset[1]);
    } else {
        drucken(p, 3, 0, 142, "^c%05d^tz%04d%d : %d", GOLD, 400, d.tore[0], d.tore[1]);
    }
    if (ziffern) Rastport_Befreien(ziffern);
    if (art == ANKUENDIGUNG_TORE) tore_zeichnen(a, d);
    else if (art == ANKUENDIGUNG_STATISTIK) statistik_zeichnen(d);
    else finanzen_zeichnen(a);
    Spielankuendigung_Panel.blocker = 1;
}

void Spielankuendigung_Text_Hook_Setzen(Spielankuendigung_Text_Fn fn) { text_hook = fn; }
