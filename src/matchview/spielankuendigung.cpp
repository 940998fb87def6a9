// The announcement queue: twenty entries by priority, one shown at a time. A panel is
// built on the first step of its announcement, zoomed in (the before-menu panel with
// the gliding option), and ends with a click once it stands whole or when its time
// limit runs out; the next entry follows in the same step. Full-screen pages (results,
// table, winner) hand the game loop a run state of their own.
#include "matchview/spielankuendigung.h"
#include "game/game.h"
#include "matchview/spielankuendigung_test.h"

#include "club/bank.h"
#include "club/team.h"
#include "club/trikot.h"
#include "gfx/blit.h"
#include "gfx/rastport.h"
#include "gfx/resdateien.h"
#include "match/spieltag.h"
#include "matchview/ankuendigung.h"
#include "matchview/spielankuendigung_seite.h"
#include "menu/menue.h"
#include "menu/menue_icon.h"
#include "platform/netzmodus.h"
#include "os/os_clock.h"
#include "platform/io.h"
#include "platform/msg.h"
#include "platform/sound.h"
#include "platform/w32_win.h"
#include "season/kalender.h"
#include "season/news.h"
#include "season/season.h"
#include "season/wettbewerb.h"

#include <algorithm>
#include <cstring>

Spielankuendigung_Tafel Spielankuendigung_Panel;

namespace {

constexpr int NEWS_FLAGS_ANKUENDIGUNG = 0x8002000;
constexpr int TEAM_FERN = TEAM_FLAG_NETZ_AKTIV;
constexpr int DIMMER_EINTRAG = 331;  // of the global pictures (file 1)
constexpr int ICON_ERGEBNISSEITE = 1705;
constexpr int ICON_SIEGERSEITE = 1709;

// The options that switch each kind on; -1 none.
constexpr int OPTION_FUER_ART[10] = {OPTION_ANKUENDIGUNG_MENUE,      OPTION_ANKUENDIGUNG_SPIEL,
                                     OPTION_ANKUENDIGUNG_NACH_SPIEL, OPTION_ANKUENDIGUNG_NACH_SPIEL,
                                     OPTION_ANKUENDIGUNG_NACH_SPIEL, OPTION_ERGEBNISSE,
                                     OPTION_TABELLE,                 -1,
                                     OPTION_TABELLE,                 OPTION_ZEITUNG};

struct Zustand {
    Spielankuendigung puffer[SPIELANKUENDIGUNG_PLAETZE];
    Spielankuendigung aktuell;
    uint32_t start = 0;  // process clock of the running announcement's start, 0 none
    int art = 0;
    uint32_t limit = SPIELANKUENDIGUNG_LIMIT_MS;
    Rastport* schirm = nullptr;  // the screen as it was when the panel was built
    Rastport* dimmer = nullptr;
    int x = 0, y = 0;            // the panel's corner
    int schritt = 0;             // zoom step 0..7
    uint32_t letzter_schritt = 0;
    int latch = 0;               // a click ended an announcement; cleared once no button is down
};
Zustand z{};

Spielankuendigung_Tafel_Fn tafel_hook = nullptr;
Spielankuendigung_Senden_Fn senden_hook = nullptr;

bool team_ok(int t) { return t >= 0 && t < Team_Globale.anzahl_teams; }

bool autopilot() { return Kalender_Ist_Autopilot() != 0; }

bool option_an(int art)
{
    const int o = art >= 0 && art < 10 ? OPTION_FUER_ART[art] : -1;
    return o >= 0 && News_Optionen(o, 0, 0) != 0;
}

bool ist_fern(int team) { return team_ok(team) && (Team_Wert(TEAM_FLAGS, team, 0, READ) & TEAM_FERN) != 0; }

// A club whose manager plays at this computer.
bool lokal(int team) { return team_ok(team) && Team_Hat_Manager(team) && !ist_fern(team); }

bool laeuft(uint32_t jetzt)
{
    if (z.start == 0) return false;
    const bool begonnen = z.start < jetzt || z.start < Os_Millis() || z.start == jetzt;
    return begonnen && z.start + z.limit > jetzt;
}

bool gleich(const Spielankuendigung& a, const Spielankuendigung& b)
{
    // The same announcement whatever priority and remote marks it came with.
    return a.art == b.art && a.wettbewerb == b.wettbewerb && a.heim == b.heim && a.gast == b.gast &&
           a.runde == b.runde && a.index == b.index && a.gruppe == b.gruppe && a.tag == b.tag &&
           std::memcmp(a.daten, b.daten, sizeof a.daten) == 0;
}

// What a saved entry must hold whatever world it is loaded into (the clubs and
// competitions are loaded after the queue; the full check comes when it is taken).
bool form_gueltig(const Spielankuendigung& e)
{
    if (e.prioritaet == 0) return true;  // a free slot
    if (e.prioritaet < 0 || e.art < 0 || e.art > 9 || e.heim < 0 || e.gast < -1) return false;
    if (e.art >= ANKUENDIGUNG_TORE && e.art <= ANKUENDIGUNG_TABELLE) {
        Spieltag_Ergebnis_Daten d;
        std::memcpy(&d, e.daten, sizeof d);
        if (d.tore[0] < 0 || d.tore[0] > 99 || d.tore[1] < 0 || d.tore[1] > 99) return false;
        if (d.team[0] < 0 || d.team[1] < 0 || e.runde < -1 || e.index < 0 || e.gruppe < 0) return false;
    }
    return true;
}

// The greeting the active club would get now.
Spielankuendigung_Tafel::Gruss gruss_jetzt()
{
    return {Team_Globale.aktives_team, Team_Globale.gegner, Kalender_Get_Tag()};
}

void panel_freigeben()
{
    Ankuendigung_Zuruecksetzen();
    if (z.dimmer) z.dimmer = Rastport_Befreien(z.dimmer);
    if (z.schirm) z.schirm = Rastport_Befreien(z.schirm);
    if (Spielankuendigung_Panel.bild) Spielankuendigung_Panel.bild = Rastport_Befreien(Spielankuendigung_Panel.bild);
}

// A full-screen page of the kind; false when none could be opened, so the entry is
// passed over like one whose option is off.
bool seite(int art, const char* log)
{
    Msg_Debug("%s", log);
    Gfx_Textcache_Leeren();
    const int welche = art == ANKUENDIGUNG_TABELLE ? 0 : art == ANKUENDIGUNG_SIEGER ? 2 : 1;
    if (art == ANKUENDIGUNG_ZEITUNG) return false;  // the newspaper has no page
    return Spielankuendigung_Seite_Oeffnen(welche) != 0;
}

void tafel_bauen(int art)
{
    if (tafel_hook) {
        Spielankuendigung_Panel.bild = tafel_hook(art);
        if (Spielankuendigung_Panel.bild) Spielankuendigung_Panel.blocker = 1;
        return;
    }
    switch (art) {
    case ANKUENDIGUNG_VOR_MENUE: Spielankuendigung_Vor_Menue_Bauen(); break;
    case ANKUENDIGUNG_VOR_SPIEL: Spielankuendigung_Vor_Spiel_Bauen(); break;
    default: Spielankuendigung_Nach_Spiel_Bauen(art); break;
    }
}

// The first part of every step: builds the running announcement's panel (or opens its
// page) unless one exists.
void bauen()
{
    if (Spielankuendigung_Panel.bild) return;
    const Spielankuendigung& a = z.aktuell;
    const bool an = option_an(z.art);
    switch (z.art) {
    case ANKUENDIGUNG_VOR_MENUE:
        if (!an) {
            Spielankuendigung_Panel.vor_menue = gruss_jetzt();
            z.start = 0;
            return;
        }
        Gfx_Textcache_Leeren();
        tafel_bauen(z.art);
        if (Spielankuendigung_Panel.bild) Spielankuendigung_Panel.vor_menue = gruss_jetzt();
        Msg_Debug("--> VOR_MENUE_REIN!");
        break;
    case ANKUENDIGUNG_VOR_SPIEL:
        if (!an) {
            z.start = 0;
            Trikot_Team_VS_Team(a.heim, a.gast, nullptr, nullptr, 0);
            Trikot_Team_VS_Team(a.heim, a.gast, nullptr, nullptr, 2);
            return;
        }
        Gfx_Textcache_Leeren();
        Msg_Debug("--> VOR_SPIEL1!");
        Msg_Debug("--> VOR_SPIEL_REIN!");
        tafel_bauen(z.art);
        break;
    case ANKUENDIGUNG_TORE:
    case ANKUENDIGUNG_STATISTIK:
    case ANKUENDIGUNG_FINANZEN:
        if (!an) {
            z.start = 0;
            return;
        }
        Msg_Debug("--> ANKUENDIGUNG_NACH_SPIEL_REIN!");
        Gfx_Textcache_Leeren();
        tafel_bauen(z.art);
        break;
    case ANKUENDIGUNG_ERGEBNISSE:
    case ANKUENDIGUNG_TABELLE:
    case ANKUENDIGUNG_SIEGER:
    case ANKUENDIGUNG_ZEITUNG: {
        static const char* const LOG[10] = {"", "", "", "", "", "--> ERGEBNISSE_NACH_SPIEL_REIN!",
                                            "--> TABELLE_NACH_SPIEL_REIN!", "", "--> SIEGER_NACH_SPIEL_REIN!",
                                            "--> ZEITUNG_NACH_SPIEL_REIN!"};
        if (!an || !seite(z.art, LOG[z.art])) z.start = 0;
        return;
    }
    default:
        // Kind 7 builds nothing and waits for its limit.
        return;
    }
    Rastport* p = Spielankuendigung_Panel.bild;
    if (!p) {
        z.start = 0;
        Spielankuendigung_Panel.blocker = 0;
        return;
    }
    z.x = 400 - p->width / 2;
    z.y = 300 - p->height / 2;
    if (Screen_Rastport) {
        z.schirm = Rastport_Erzeugen(Screen_Rastport->width, Screen_Rastport->height, W32_Win_Display.depth, 0, 0);
        if (z.schirm)
            Blit_Draw(Screen_Rastport, 0, 0, Screen_Rastport->width, Screen_Rastport->height, z.schirm, 0, 0,
                      Blit_Preset[0]);
    }
    if (Resdateien_Tabelle.handle[1] >= 0)
        z.dimmer = static_cast<Rastport*>(
            Resf_Laden(Resdateien_Tabelle.handle[1], DIMMER_EINTRAG, W32_Win_Display.depth, nullptr));
}

// The saved screen put back whole and dimmed, as behind a dialog.
void hintergrund_dimmen()
{
    if (!Screen_Rastport) return;
    if (z.schirm) Blit_Draw(z.schirm, 0, 0, z.schirm->width, z.schirm->height, Screen_Rastport, 0, 0, Blit_Preset[0]);
    if (z.dimmer) Gfx_Blit_Transparent(z.dimmer, 0, 0, z.dimmer->width, z.dimmer->height, Screen_Rastport, 0, 0, 90);
}

// The centre part of the panel at the step's size.
void mitte_zeichnen()
{
    Rastport* p = Spielankuendigung_Panel.bild;
    const int w = z.schritt * p->width / SPIELANKUENDIGUNG_SCHRITTE;
    const int h = z.schritt * p->height / SPIELANKUENDIGUNG_SCHRITTE;
    Spielankuendigung_Panel.breite = w;
    Spielankuendigung_Panel.hoehe = h;
    const int dx = p->width / 2 - w / 2, dy = p->height / 2 - h / 2;
    if (Screen_Rastport && w > 0 && h > 0) Blit_Draw(p, dx, dy, w, h, Screen_Rastport, z.x + dx, z.y + dy, Blit_Preset[0]);
}

bool animiert() { return z.art == ANKUENDIGUNG_VOR_MENUE && News_Optionen(OPTION_MENUE_GLEITEN, 0, 0) != 0; }

} // namespace

// ---- the queue ------------------------------------------------------------------------------

const Spielankuendigung* Spielankuendigung_Puffer() { return z.puffer; }
const Spielankuendigung* Spielankuendigung_Aktuell() { return &z.aktuell; }

int Spielankuendigung_Gueltig(const Spielankuendigung* e)
{
    if (!e || e->prioritaet <= 0 || !form_gueltig(*e)) return 0;
    if (!team_ok(e->heim) || (e->gast != -1 && !team_ok(e->gast))) return 0;
    if (e->art != ANKUENDIGUNG_VOR_MENUE && !Wettbewerb_Get_Info(e->wettbewerb)) return 0;
    if (e->art >= ANKUENDIGUNG_TORE && e->art <= ANKUENDIGUNG_TABELLE) {
        Spieltag_Ergebnis_Daten d;
        std::memcpy(&d, e->daten, sizeof d);
        if (!team_ok(d.team[0]) || !team_ok(d.team[1]) || !Wettbewerb_Get_Info(d.wettbewerb)) return 0;
    }
    return 1;
}

void Spielankuendigung_Daten_Setzen(int wettbewerb, int team_1, int team_2, int runde, int index, int durchgang,
                                    const void* daten)
{
    Spielankuendigung& a = z.aktuell;
    a.wettbewerb = wettbewerb;
    a.heim = team_1;
    a.gast = team_2;
    a.runde = runde;
    a.index = index;
    a.gruppe = durchgang;
    a.tag = Kalender_Get_Tag();
    if (daten) std::memcpy(a.daten, daten, sizeof a.daten);
}

int Spielankuendigung_In_Buffer(int art, int wert)
{
    if (autopilot()) return 0;
    // What the manager switched off is not kept for him; a server still queues it for
    // the clients, which decide by their own options.
    if (!Netzwerk_Ist_Server() && !option_an(art)) return 0;
    if (art == ANKUENDIGUNG_VOR_SPIEL)
        for (const Spielankuendigung& e : z.puffer)
            if (e.prioritaet != 0 && e.art == ANKUENDIGUNG_VOR_SPIEL && e.heim == z.aktuell.heim) {
                Msg_Debug("--> NICHT IN BUFFER!!");
                return 0;
            }
    Spielankuendigung* frei = nullptr;
    for (Spielankuendigung& e : z.puffer)
        if (e.prioritaet == 0) {
            frei = &e;
            break;
        }
    if (!frei) {
        Msg_Debug("--> NICH IN BUFFER..BUFFER VOLL");
        return 0;
    }
    Msg_Debug("--> IN BUFFER..");
    *frei = z.aktuell;
    frei->art = art;
    frei->heim_fern = team_ok(frei->heim) ? (Team_Wert(TEAM_FLAGS, frei->heim, 0, READ) & TEAM_FERN) : 0;
    frei->gast_fern = team_ok(frei->gast) ? (Team_Wert(TEAM_FLAGS, frei->gast, 0, READ) & TEAM_FERN) : 0;
    frei->prioritaet = wert;
    if (Netzwerk_Ist_Server() && art != ANKUENDIGUNG_VOR_SPIEL) {
        if (frei->heim_fern) Spielankuendigung_An_Team_Senden(frei, frei->heim);
        if (frei->gast_fern && art != ANKUENDIGUNG_FINANZEN) Spielankuendigung_An_Team_Senden(frei, frei->gast);
    }
    return 1;
}

void Spielankuendigung_An_Team_Senden(const Spielankuendigung* e, int team)
{
    if (!e) return;
    if (senden_hook) {
        senden_hook(e, team);
        return;
    }
    // A binary news: the payload's size leads its data block.
    int32_t block[10] = {static_cast<int32_t>(sizeof *e)};
    News_Neu_Text(-1, team, -1, NEWS_FLAGS_ANKUENDIGUNG, block, reinterpret_cast<const char*>(e));
}

int Spielankuendigung_Aus_News_Uebernehmen(const void* eintrag, int laenge)
{
    if (autopilot() || !eintrag || laenge != static_cast<int>(sizeof(Spielankuendigung))) return 0;
    Spielankuendigung e;
    std::memcpy(&e, eintrag, sizeof e);
    // The server's entry is checked like any outside bytes, and one that is queued
    // already is not queued twice.
    if (!Spielankuendigung_Gueltig(&e)) {
        Msg_Debug("--> ANKUENDIGUNG ABGELEHNT");
        return 0;
    }
    for (const Spielankuendigung& q : z.puffer)
        if (q.prioritaet != 0 && gleich(q, e)) {
            Msg_Debug("--> NICHT IN BUFFER!!");
            return 0;
        }
    for (Spielankuendigung& q : z.puffer)
        if (q.prioritaet == 0) {
            Msg_Debug("--> IN BUFFER..");
            q = e;
            return 1;
        }
    Msg_Debug("--> NICH IN BUFFER..BUFFER VOLL");
    return 0;
}

int Spielankuendigung_Buffer_Leer()
{
    for (const Spielankuendigung& e : z.puffer)
        if (e.prioritaet != 0) return 0;
    return 1;
}

// ---- the sequence ---------------------------------------------------------------------------

void Spielankuendigung_Vor_Menue_Zuruecksetzen() { Spielankuendigung_Panel.vor_menue = {}; }

int Spielankuendigung_Starten(int art, int, int nur_wenn_leer)
{
    if (Spielankuendigung_Panel.bild || autopilot() || z.start != 0) return 0;
    if (nur_wenn_leer && !Spielankuendigung_Buffer_Leer()) return 0;
    if (art == ANKUENDIGUNG_VOR_MENUE) {
        if (Team_Globale.gegner == -1 || gruss_jetzt() == Spielankuendigung_Panel.vor_menue) return 0;
        if (!option_an(art)) {
            // Switched off: the greeting counts as shown, and nothing holds the menus.
            Spielankuendigung_Panel.vor_menue = gruss_jetzt();
            return 0;
        }
    }
    z.art = art;
    z.limit = SPIELANKUENDIGUNG_LIMIT_MS;
    z.start = Os_Millis();
    if (z.start == 0) z.start = 1;  // 0 means none runs
    Msg_Debug("--> SPIELANKUENDIGUNG JETZT!");
    bauen();
    return 1;
}

int Spielankuendigung_Ablauf(unsigned jetzt)
{
    Spielankuendigung_Tafel& t = Spielankuendigung_Panel;
    if (laeuft(jetzt)) {
        bauen();
        if (!t.bild) return 0;
        if (z.art == ANKUENDIGUNG_VOR_SPIEL) Ankuendigung_Animieren(t.bild);
        // Held now or pressed since the last frame (a click shorter than a frame counts).
        const int knopf = App_Mouse_Buttons();
        if (knopf && z.schritt == SPIELANKUENDIGUNG_SCHRITTE && !z.latch) {
            z.start = 0;
            Spielankuendigung_Ende();
            z.latch = 1;
            Msg_Debug("--> SPIELANKUENDIGUNG ENDE0!");
            // The press is this panel's: the screens below do not see it until it is let go.
            if (knopf & 1) App_Left_Button_Hold = 1;
            if (knopf & 2) App_Right_Button_Hold = 1;
            return 0;
        }
        if (!knopf) z.latch = 0;
        if (animiert()) {
            const int stand = z.schritt;
            if (z.schritt + 1 == SPIELANKUENDIGUNG_SCHRITTE) {
                hintergrund_dimmen();
                Menue_Hintergrund_Video(1, 1);
            }
            mitte_zeichnen();
            if (jetzt - SPIELANKUENDIGUNG_SCHRITT_MS > z.letzter_schritt) {
                z.letzter_schritt = jetzt;
                if (z.schritt < SPIELANKUENDIGUNG_SCHRITTE) ++z.schritt;
            }
            return stand == SPIELANKUENDIGUNG_SCHRITTE ? 2 : 1;
        }
        if (z.art == ANKUENDIGUNG_VOR_MENUE) hintergrund_dimmen();
        if (Screen_Rastport) Blit_Draw(t.bild, 0, 0, t.bild->width, t.bild->height, Screen_Rastport, z.x, z.y, Blit_Preset[0]);
        z.schritt = SPIELANKUENDIGUNG_SCHRITTE;
        t.breite = t.bild->width;
        t.hoehe = t.bild->height;
        t.blocker = 0;
        if (z.art == ANKUENDIGUNG_VOR_MENUE) Menue_Hintergrund_Video(1, 1);
        return z.art == ANKUENDIGUNG_VOR_SPIEL ? 1 : 2;
    }
    z.latch = 1;
    t.blocker = 0;
    if (z.schritt != 0 && t.bild && z.start != 0) {
        // The limit has run out on a shown panel: the gliding one shrinks first.
        if (animiert()) {
            if (z.schritt == SPIELANKUENDIGUNG_SCHRITTE) {
                if (z.schirm && Screen_Rastport)
                    Blit_Draw(z.schirm, 0, 0, z.schirm->width, z.schirm->height, Screen_Rastport, 0, 0, Blit_Preset[0]);
            } else if (z.schirm && Screen_Rastport) {
                Blit_Draw(z.schirm, z.x, z.y, t.bild->width, t.bild->height, Screen_Rastport, z.x, z.y, Blit_Preset[0]);
            }
            mitte_zeichnen();
            if (jetzt - SPIELANKUENDIGUNG_SCHRITT_MS > z.letzter_schritt) {
                z.letzter_schritt = jetzt;
                --z.schritt;
            }
            return 1;
        }
        z.schritt = 0;
        return 0;
    }
    z.start = 0;
    if (t.bild) Msg_Debug("--> SPIELANKUENDIGUNG ENDE1!");
    z.schritt = 0;
    Spielankuendigung_Ende();
    return Spielankuendigung_Aus_Buffer(jetzt);
}

void Spielankuendigung_Ende()
{
    Spielankuendigung_Tafel& t = Spielankuendigung_Panel;
    if (t.blocker) {
        Msg_Debug("SPIELANKÜNDIGUNG KILLBLOCKER!!!!");
        return;
    }
    if (t.bild && (Spielankuendigung_Buffer_Leer() || z.art == ANKUENDIGUNG_VOR_SPIEL)) {
        t.klang = 0;
        Sound_Effekte_Stop();
    }
    panel_freigeben();
}

void Spielankuendigung_Startzeit_Loeschen() { z.start = 0; }

int Spielankuendigung_Aus_Buffer(uint32_t jetzt)
{
    int beste = -1;
    for (int i = 0; i < SPIELANKUENDIGUNG_PLAETZE; ++i) {
        Spielankuendigung& e = z.puffer[i];
        if (Menue_Ist_Modal() && Kalender_Get_Runmodus() == RM_TAG) continue;
        if (e.prioritaet == 0 || (beste >= 0 && e.prioritaet <= z.puffer[beste].prioritaet)) continue;
        if (!Spielankuendigung_Gueltig(&e)) {
            // A saved entry that names no club or competition of this game.
            Msg_Debug("--> ANKUENDIGUNG UNGUELTIG, GELOESCHT");
            std::memset(&e, 0, sizeof e);
            continue;
        }
        if (Netzwerk_Ist_Server()) {
            const bool heim_lokal = lokal(e.heim) && !e.heim_fern;
            const bool gast_lokal = e.gast != -1 && lokal(e.gast) && !e.gast_fern;
            if ((!heim_lokal && !gast_lokal) || (e.art == ANKUENDIGUNG_FINANZEN && e.heim_fern)) {
                std::memset(&e, 0, sizeof e);
                continue;
            }
        }
        beste = i;
    }
    if (beste < 0) return 0;
    (void)jetzt;
    if (!Spielankuendigung_Panel.bild && !autopilot() && z.start == 0) z.aktuell = z.puffer[beste];
    if (!Spielankuendigung_Starten(z.puffer[beste].art, 15000, 0)) return 0;
    std::memset(&z.puffer[beste], 0, sizeof z.puffer[beste]);
    const int art = z.aktuell.art;
    if (art == ANKUENDIGUNG_ERGEBNISSE || art == ANKUENDIGUNG_TABELLE || art == ANKUENDIGUNG_SIEGER)
        for (Spielankuendigung& e : z.puffer)
            if (e.prioritaet != 0 && e.art == art && e.wettbewerb == z.aktuell.wettbewerb)
                std::memset(&e, 0, sizeof e);
    if (Netzwerk_Ist_Client() && art == ANKUENDIGUNG_FINANZEN) Bank_Internet_Client_Refresh(z.aktuell.heim);
    Msg_Debug("AUS BUFFER!!!");
    return 1;
}

int Spielankuendigung_Ergebnisfenster_Offen()
{
    return Menue_Screen_Icon_Ist_Vorhanden(ICON_ERGEBNISSEITE) || Menue_Screen_Icon_Ist_Vorhanden(ICON_SIEGERSEITE);
}

int Spielankuendigung_Steht_Aus()
{
    if (autopilot()) return 0;
    return z.start != 0 || Spielankuendigung_Panel.bild || !Spielankuendigung_Buffer_Leer() ||
           Spielankuendigung_Ergebnisfenster_Offen();
}

void Spielankuendigung_Zuruecksetzen()
{
    Spielankuendigung_Panel.blocker = 0;
    panel_freigeben();
    const Spielankuendigung_Tafel::Gruss gruss = Spielankuendigung_Panel.vor_menue;
    Spielankuendigung_Panel = Spielankuendigung_Tafel{};
    Spielankuendigung_Panel.vor_menue = gruss;
    z = Zustand{};
}

// ---- the save game --------------------------------------------------------------------------

int Spielankuendigung_Speichern(FILE* stream)
{
    return IO_Write_Packed(stream, z.puffer, sizeof z.puffer) && IO_Write_Packed(stream, &z.aktuell, sizeof z.aktuell);
}

int Spielankuendigung_Laden(FILE* stream)
{
    Spielankuendigung puffer[SPIELANKUENDIGUNG_PLAETZE];
    Spielankuendigung aktuell;
    if (!IO_Read_Packed(stream, puffer, sizeof puffer) || !IO_Read_Packed(stream, &aktuell, sizeof aktuell)) return 0;
    for (const Spielankuendigung& e : puffer)
        if (!form_gueltig(e)) {
            Msg_Debug("Spielankuendigung: Eintrag im Spielstand ungueltig");
            return 0;
        }
    // The running announcement and its pictures are not part of a save.
    Spielankuendigung_Panel.blocker = 0;
    z.start = 0;
    z.schritt = 0;
    panel_freigeben();
    std::memcpy(z.puffer, puffer, sizeof puffer);
    z.aktuell = aktuell;
    return 1;
}

void Spielankuendigung_Tafel_Hook_Setzen(Spielankuendigung_Tafel_Fn fn) { tafel_hook = fn; }
void Spielankuendigung_Senden_Hook_Setzen(Spielankuendigung_Senden_Fn fn) { senden_hook = fn; }

int Spielankuendigung_Prioritaet(int art, int team)
{
    // Three bands of 50 per club above each other: the winner pages in the lowest, the
    // result lists and tables above them, the panels on top; within a band the club's
    // number orders, and within a club the kind.
    const int n = Team_Globale.anzahl_teams;
    switch (art) {
    case ANKUENDIGUNG_TORE: return 50 * (team + 2 * n) + 10;
    case ANKUENDIGUNG_STATISTIK: return 50 * (team + 2 * n) + 9;
    case ANKUENDIGUNG_FINANZEN: return 50 * (team + 2 * n) + 8;
    case ANKUENDIGUNG_ERGEBNISSE: return 50 * (team + n) + 7;
    case ANKUENDIGUNG_TABELLE: return 50 * (team + n) + 6;
    case ANKUENDIGUNG_SIEGER: return 50 * team + 5;
    default: return 0;
    }
}

void Spielankuendigung_Ergebnis(const Spieltag_Ergebnis_Daten& e, int t, int o, int runde, int index, int durchgang,
                                bool gegner_auch)
{
    Spielankuendigung_Daten_Setzen(e.wettbewerb, t, o, runde, index, durchgang, &e);
    Spielankuendigung_In_Buffer(ANKUENDIGUNG_TORE, Spielankuendigung_Prioritaet(ANKUENDIGUNG_TORE, t));
    Spielankuendigung_In_Buffer(ANKUENDIGUNG_STATISTIK, Spielankuendigung_Prioritaet(ANKUENDIGUNG_STATISTIK, t));
    Spielankuendigung_In_Buffer(ANKUENDIGUNG_FINANZEN, Spielankuendigung_Prioritaet(ANKUENDIGUNG_FINANZEN, t));
    if (gegner_auch) {
        Spielankuendigung_Daten_Setzen(e.wettbewerb, o, t, runde, index, durchgang, &e);
        Spielankuendigung_In_Buffer(ANKUENDIGUNG_FINANZEN, Spielankuendigung_Prioritaet(ANKUENDIGUNG_FINANZEN, t));
    }
    Spielankuendigung_In_Buffer(ANKUENDIGUNG_ERGEBNISSE, Spielankuendigung_Prioritaet(ANKUENDIGUNG_ERGEBNISSE, t));
    Spielankuendigung_In_Buffer(ANKUENDIGUNG_TABELLE, Spielankuendigung_Prioritaet(ANKUENDIGUNG_TABELLE, t));
}
