// Whom the day of a network game waits for, and the server's end of a network manager's
// turn that holds the others. The server finds them in every frame of the running day;
// its clients ask it, and every copy whose day waits shows them over its screen.
#include "game/warten.h"
#include "game/ablauf.h"

#include "club/team.h"
#include "gfx/blit.h"
#include "gfx/gfx.h"
#include "gfx/font_printf.h"
#include "gfx/rastport.h"
#include "match/spielfeld.h"
#include "match/spieltag.h"
#include "menu/texte.h"
#include "net/netzmanager.h"
#include "net/netzspiel.h"
#include "os/os_clock.h"
#include "os/os_text.h"
#include "platform/msg.h"
#include "platform/netzmodus.h"
#include "platform/util.h"
#include "season/kalender.h"
#include "season/news.h"
#include "season/season.h"
#include "transport/verbindung.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// ---- the server's watch over its clients' turns

// The managers the day waits for, in the order found.
std::vector<int> warteliste;
// The game's clock in the last frame of the running day; 0 before the first.
uint32_t letzter_tag_frame = 0;
// A frame that comes later than this adds no more to a wait: a long step of the
// game (a match view loading its pictures) is no time a manager had.
constexpr uint32_t FRAME_MAX_MS = 1000;

// Of the calendar's section: the title of the box.
constexpr int TEXT_WARTET_AUF = 27;

// Whether the day waits for a client's club: not when his turn is taken now.
bool client_pruefen(int team, uint32_t schritt)
{
    const int art = Spieltag_Server_Wartet_Auf(team);
    const int tag = Kalender_Get_Tag();
    // What the day has waited for the club is kept in its record (see Netz_Wartezeit).
    Netz_Wartezeit* e = Netz_Verein_Wartezeit(team);
    if (!e) return false;
    if (!e->gefuehrt && art == SPIELTAG_WARTET_NICHT) return false;
    if (!e->gefuehrt || e->tag != tag) *e = Netz_Wartezeit{true, tag};
    if (art != SPIELTAG_WARTET_LADEN) e->laden_seit = 0;
    if (art == SPIELTAG_WARTET_NICHT) return false;
    const uint32_t jetzt_echt = Os_Echtzeit_Millis();
    bool ende = false;
    Zugende grund = Zugende::Zugzeit;
    if (art == SPIELTAG_WARTET_ZUG) {
        if (!e->zug_seit) e->zug_seit = std::max<uint32_t>(jetzt_echt, 1);
        e->gewartet += schritt;
        // His silence counts from his last sign of life, and his mere looks from his last
        // change, but neither from before his turn began: a manager who was away on an
        // earlier day has his five minutes today.
        const uint32_t seit_zug = jetzt_echt - e->zug_seit;
        const uint32_t stille = std::min(Netzspiel_Server_Stille_Ms(team), seit_zug);
        const uint32_t nur_gelesen = std::min(Netzspiel_Server_Unveraendert_Ms(team), seit_zug);
        const int zugzeit = News_Optionen(OPTION_ZUGZEIT, 0, 0);
        if (zugzeit > 0 && e->gewartet >= static_cast<uint32_t>(zugzeit) + ABLAUF_NETZ_NACHFRIST_MS) {
            ende = true;
            grund = Zugende::Zugzeit;
        } else if (stille >= ABLAUF_NETZ_STILLE_MS || nur_gelesen >= ABLAUF_NETZ_NUR_GELESEN_MS) {
            ende = true;
            grund = Zugende::Stille;
        }
    } else {
        if (!e->laden_seit) e->laden_seit = std::max<uint32_t>(jetzt_echt, 1);
        if (jetzt_echt - e->laden_seit >= ABLAUF_NETZ_LADEN_MS) {
            ende = true;
            grund = Zugende::Spiel_Nicht_Geholt;
        }
    }
    if (!ende) return true;
    const char* manager = Team_String(TEAM_MANAGER_NAME, team, nullptr, READ);
    Msg_Debug("Netzspiel: Zug von %s (Verein %d) beendet: %s, gewartet %u ms", manager ? manager : "", team,
              Ablauf_Zugende_Text(grund), e->gewartet);
    Ablauf_Zug_Beenden(team, grund);
    return false;
}

// ---- the box

constexpr int BOX_BREITE = 440;
constexpr int BOX_X = (800 - BOX_BREITE) / 2;
constexpr int KOPF_HOEHE = 46;
constexpr int ZEILE_HOEHE = 24;
constexpr int RAND_UNTEN = 12;
constexpr int FONT_TITEL = 12;
constexpr int FONT_NAME = 11;
constexpr int GRUND_RGB[3] = {8, 16, 32};
constexpr int RAHMEN_RGB[3] = {90, 94, 123};
constexpr uint16_t FARBE_TITEL = 0xCE07;
constexpr uint16_t FARBE_NAME = 0xFFFF;
constexpr uint8_t DECKKRAFT = 235;
// A client asks its server this often while its day waits.
constexpr uint32_t FRAGEN_MS = 1000;

// What the box shows: per manager his club and his name.
struct Zeile {
    int team;
    std::string manager;
};
std::vector<Zeile> angezeigt;
uint32_t zuletzt_gefragt = 0;
bool gefragt = false;
// The screen under the box, as it was before the box came, and the box's ground.
Rastport* unter_box = nullptr;
Rastport* grund = nullptr;
int unter_y = 0;
bool gezeichnet = false;
// The names the log was last told.
std::string geloggt;

void box_weg(bool zurueck)
{
    if (unter_box && zurueck && Screen_Rastport)
        Blit_Draw(unter_box, 0, 0, unter_box->width, unter_box->height, Screen_Rastport, BOX_X, unter_y, Blit_Preset[0]);
    unter_box = Rastport_Befreien(unter_box);
    grund = Rastport_Befreien(grund);
}

// Whom this copy's day waits for now: the server's own list; a client's from its server.
void liste_holen()
{
    if (Netzwerk_Ist_Server()) {
        // Its own managers wait for nobody of theirs: their turns come before the matches.
        angezeigt.clear();
        for (int team : warteliste) {
            if (!(Team_Wert(TEAM_FLAGS, team, 0, READ) & TEAM_FLAG_NETZ_AKTIV)) continue;
            const char* manager = Team_String(TEAM_MANAGER_NAME, team, nullptr, READ);
            angezeigt.push_back({team, manager ? manager : ""});
        }
        return;
    }
    const uint32_t jetzt = Os_Echtzeit_Millis();
    if (gefragt && jetzt - zuletzt_gefragt < FRAGEN_MS) return;
    gefragt = true;
    zuletzt_gefragt = jetzt;
    Netz_Wartender liste[NETZ_WARTENDE_MAX];
    const int n = Netzspiel_Client_Warteliste_Holen(liste, NETZ_WARTENDE_MAX);
    angezeigt.clear();
    // The client's own club is not waited for by its own manager (it takes its match).
    for (int i = 0; i < n; ++i)
        if (liste[i].team != Team_Globale.aktives_team) angezeigt.push_back({liste[i].team, liste[i].manager});
}

void box_zeichnen()
{
    Rastport* schirm = Screen_Rastport;
    if (!schirm) return;
    const int n = static_cast<int>(angezeigt.size());
    const int hoehe = KOPF_HOEHE + n * ZEILE_HOEHE + RAND_UNTEN;
    const int y = std::max(80, 290 - hoehe / 2);
    if (unter_box && (unter_box->height != hoehe || unter_y != y)) box_weg(true);
    const int tiefe = schirm->bitmap ? schirm->bitmap->depth : 16;
    if (!unter_box) {
        unter_box = Rastport_Erzeugen(BOX_BREITE, hoehe, tiefe, 0, 0);
        grund = Rastport_Erzeugen(BOX_BREITE, hoehe, tiefe, 0, 0);
        if (!unter_box || !grund) {
            box_weg(false);
            return;
        }
        unter_y = y;
        Blit_Draw(schirm, BOX_X, y, BOX_BREITE, hoehe, unter_box, 0, 0, Blit_Preset[0]);
        Blit_Fill(grund, 0, 0, BOX_BREITE, hoehe, Farbe_RGB_Zu_Pixel(tiefe, GRUND_RGB[0], GRUND_RGB[1], GRUND_RGB[2]),
                  nullptr);
    }
    // The screen as it was, the box over it: drawn anew in every frame, it never darkens.
    Blit_Draw(unter_box, 0, 0, BOX_BREITE, hoehe, schirm, BOX_X, y, Blit_Preset[0]);
    Blit_Draw_Alpha(grund, 0, 0, BOX_BREITE, hoehe, schirm, BOX_X, y, DECKKRAFT);
    Blit_Frame(schirm, BOX_X, y, BOX_BREITE, hoehe, Farbe_RGB_Zu_Pixel(tiefe, RAHMEN_RGB[0], RAHMEN_RGB[1], RAHMEN_RGB[2]),
               2, nullptr);
    const char* titel = Screen_Text(TEXT_KALENDER_SCREEN, TEXT_WARTET_AUF);
    if (!titel || !*titel) titel = "Das Spiel wartet auf:"_cp;
    Font_Printf(schirm, Util_Get_Font(FONT_TITEL), "^c%05d^tz0400%s", 0, y + 29, FARBE_TITEL, titel);
    for (int i = 0; i < n; ++i) {
        const Zeile& z = angezeigt[static_cast<size_t>(i)];
        const char* verein = Team_String(TEAM_NAME_ZEIGER, z.team, nullptr, READ);
        char zeile[160], passend[160];
        std::snprintf(zeile, sizeof zeile, "%s (%s)", Font_Name_Ohne_Codes(z.manager.c_str()),
                      Font_Name_Ohne_Codes(verein ? verein : ""));
        Util_Text_Einpassen(zeile, passend, sizeof passend, FONT_NAME, BOX_BREITE - 40);
        Font_Printf(schirm, Util_Get_Font(FONT_NAME), "^c%05d^tz0400%s", 0, y + KOPF_HOEHE + 12 + i * ZEILE_HOEHE,
                    FARBE_NAME, passend);
    }
}

} // namespace

void Ablauf_Warten_Pruefen(bool tag, const int* lokal, int anzahl, uint32_t jetzt)
{
    if (!Netzwerk_Ist_Server()) return;
    warteliste.clear();
    if (!tag) {
        letzter_tag_frame = 0;
        Netzspiel_Server_Warteliste_Setzen(nullptr, 0);
        return;
    }
    const uint32_t schritt = letzter_tag_frame ? std::min(jetzt - letzter_tag_frame, FRAME_MAX_MS) : 0;
    letzter_tag_frame = jetzt;
    for (int i = 0; lokal && i < anzahl; ++i) warteliste.push_back(lokal[i]);
    for (int slot = 0; slot < VERBINDUNG_PEER_ANZAHL; ++slot) {
        const int team = Verbindung_Peer_Verein(slot);
        if (team < 0) continue;
        if (client_pruefen(team, schritt)) warteliste.push_back(team);
    }
    // What was waited for on an earlier day counts no more. A club whose client left and
    // came back keeps today's: coming again starts no new turn.
    Netz_Wartezeiten_Anderer_Tage_Vergessen(Kalender_Get_Tag());
    Netzspiel_Server_Warteliste_Setzen(warteliste.data(), static_cast<int>(warteliste.size()));
}

void Ablauf_Warten_Zeichnen()
{
    if (!Netzwerk_Ist_Netzspiel() || Spielfeld_Ansicht_Ist_An()) return;
    liste_holen();
    if (angezeigt.empty()) {
        // Nothing drew over the box since the last frame: the screen comes back as it was.
        box_weg(true);
        return;
    }
    box_zeichnen();
    gezeichnet = true;
    // Whom the box names goes to the log when it changes, so that a scripted run sees it.
    std::string text;
    for (const Zeile& z : angezeigt) {
        const char* verein = Team_String(TEAM_NAME_ZEIGER, z.team, nullptr, READ);
        text += (text.empty() ? "" : ", ") + z.manager + " (" + (verein ? verein : "") + ")";
    }
    if (text != geloggt) {
        geloggt = text;
        Msg_Debug("Warteanzeige: %s", text.c_str());
    }
}

void Ablauf_Warten_Frame_Ende()
{
    if (!gezeichnet) {
        box_weg(false);
        gefragt = false;
        geloggt.clear();
    }
    gezeichnet = false;
}

void Ablauf_Warten_Zuruecksetzen()
{
    box_weg(false);
    angezeigt.clear();
    Netz_Wartezeiten_Vergessen();
    warteliste.clear();
    letzter_tag_frame = 0;
    gefragt = false;
    gezeichnet = false;
    geloggt.clear();
}
