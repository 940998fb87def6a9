#include "screens/disk.h"
#include "screens/disk_test.h"

#include "club/team.h"
#include "club/teamconfig.h"
#include "game/game.h"
#include "gfx/font.h"
#include "gfx/font_printf.h"
#include "gfx/gfx.h"
#include "gfx/rastport.h"
#include "gfx/wappen.h"
#include "menu/eingabefeld.h"
#include "menu/menue.h"
#include "menu/menue_icon.h"
#include "menu/menue_refresh.h"
#include "menu/texte.h"
#include "platform/msg.h"
#include "platform/util.h"
#include "platform/w32_win.h"
#include "screens/buero.h"
#include "screens/spielerzeile.h"
#include "season/season.h"
#include "season/spielstand.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>

namespace {

constexpr int WEISS = 0xFFFF;
constexpr int AUTOSAVE_FARBE = 0x8C51;
constexpr int ZEILE_Y0 = 181;
constexpr int ZEILE_H = 27;
// A slot's row: where its texts start, and the panel's lines that end each column (the
// description's before the crest's, the club's before the manager's, his before the strength).
constexpr int SPALTE_TEXT = 55, SPALTE_WAPPEN = 249, SPALTE_VEREIN = 300, SPALTE_MANAGER = 450;
constexpr int LINIE_WAPPEN = 243, LINIE_MANAGER = 449, LINIE_STAERKE = 575;
constexpr int RAND = 3;

enum {
    T_LADEN = 0,
    T_ABBRECHEN = 1,
    T_SPEICHERN = 2,
    T_TITEL_SPEICHERN = 3,
    T_TITEL_LADEN = 4,
    T_HILFE_LADEN = 5,
    T_HILFE_LADEN_ABBRECHEN = 6,
    T_HILFE_SPEICHERN = 7,
    T_HILFE_SPEICHERN_ABBRECHEN = 8,
    T_NAME = 9,
    T_KEINE_WAHL = 10,
    T_ALLES_VOLL = 11,
    T_AUTOSAVE = 12,
    T_FREI = 14,
};

Screen_Icon laden[5];
Screen_Icon speichern[5];
Icon_Text_Eintrag labels[4];
bool gebaut = false;

Spielstand_Info kopf[DISK_SCREEN_SLOTS];
// For a slot whose club is not loaded (on the start screen only the transfer market is):
// its crest number from the clubs file, -1 for none.
int wappen_nummer[DISK_SCREEN_SLOTS] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
int gewaehlt = -1;
bool name_fertig = false;

const char* text(int n)
{
    return Screen_Text(TEXT_DISK_SCREEN, n);
}

bool benutzt(int slot) { return slot >= 0 && slot < DISK_SCREEN_SLOTS && kopf[slot].team_name[0] != 0; }
bool speicher_panel() { return Menue_Screen_Icon_Ist_Vorhanden(DISK_SCREEN_SPEICHERN_TAFEL) != 0; }

// "Spielstand 4": the text's one number, checked before it is printed.
void name_vorgabe(char* ziel, int nummer)
{
    std::snprintf(ziel, sizeof kopf[0].beschreibung, "%s",
                  Gfx_Text_Drucken(Screen_Texte[TEXT_DISK_SCREEN], T_NAME, "d", nummer));
}

Screen_Icon knopf(int nummer, int bild, int bild_an, int x, int y, Icon_Text_Eintrag& label)
{
    Screen_Icon i = Menue_Icon_Neu(nummer, bild, ICON_FLAG_STANDARD | ICON_FLAG_MODAL | ICON_FLAG_TEXTE,
                                   ICON_GEDRUECKT_BILD, x, y, 19);
    i.bild_gedrueckt = bild_an;
    i.event_handler = Disk_Screen_Knopf;
    Buero_Knopf_Label(i, label);
    return i;
}

void tabelle(Screen_Icon* t, int decke, int tafel, int bild, int knopf_nr, int knopf_bild, int abbrechen_nr,
             Icon_Text_Eintrag* l)
{
    t[0] = Buero_Decke(decke);
    t[1] = Menue_Icon_Neu(tafel, bild, ICON_FLAG_STANDARD | ICON_FLAG_MODAL, 0, 32, 87, 17);
    t[1].event_handler = Disk_Screen_Klick;
    t[1].draw_handler = Disk_Screen_Zeichnen;
    t[2] = knopf(knopf_nr, knopf_bild, knopf_bild + 1, 667, 366, l[0]);
    t[3] = knopf(abbrechen_nr, 16072, 16073, 667, 411, l[1]);
    t[4] = Screen_Icon{};
}

void bauen()
{
    if (gebaut) return;
    gebaut = true;
    tabelle(laden, 1718, DISK_SCREEN_LADEN_TAFEL, 16068, DISK_SCREEN_LADEN, 16070, DISK_SCREEN_LADEN_ABBRECHEN, &labels[0]);
    tabelle(speichern, 1719, DISK_SCREEN_SPEICHERN_TAFEL, 16069, DISK_SCREEN_SPEICHERN, 16070,
            DISK_SCREEN_SPEICHERN_ABBRECHEN, &labels[2]);
}

void schliessen(Screen_Icon* t)
{
    if (Eingabefeld_Ist_Aktiv()) Eingabefeld_Beenden();
    if (Menue_Screen_Icon_Ist_Vorhanden(t[1].nummer)) Menue_Screen_Icon_Liste_Loeschen(t);
}

// The save button: the selected slot, or the first free one of 0..8.
void sichern()
{
    int slot = gewaehlt;
    if (slot < 0)
        for (int s = 0; s < DISK_SCREEN_AUTOSAVE && slot < 0; ++s)
            if (!benutzt(s)) slot = s;
    name_fertig = false;
    if (slot < 0) {
        Util_Message("%s", text(T_ALLES_VOLL));
        return;
    }
    gewaehlt = slot;
    schliessen(speichern);
    Msg_Debug("Spielstand speichern: Platz %d \"%s\"", slot, kopf[slot].beschreibung);
    Kalender_Aktion(Ablauf_Aktion::Speichern, slot);
}

void oeffnen(Screen_Icon* t, int titel_knopf, int hilfe_knopf, int hilfe_abbrechen)
{
    bauen();
    t[2].hilfe_text = text(hilfe_knopf);
    t[3].hilfe_text = text(hilfe_abbrechen);
    static_cast<Icon_Text_Eintrag*>(t[2].extra)->text = text(titel_knopf);
    static_cast<Icon_Text_Eintrag*>(t[3].extra)->text = text(T_ABBRECHEN);
    Gfx_Textcache_Leeren();
    Menue_Screen_Icon_Liste_Hinzufuegen(t);
    Menue_Rechtsklick_Icon_Setzen(t[3].nummer);
    Disk_Screen_Koepfe_Lesen();
    name_fertig = false;
}

} // namespace

void Disk_Screen_Laden_Oeffnen()
{
    if (Menue_Screen_Icon_Ist_Vorhanden(DISK_SCREEN_LADEN_TAFEL)) return;
    bauen();
    // The start screen puts its own handlers on the buttons while it shows the panel.
    laden[2].event_handler = laden[3].event_handler = Disk_Screen_Knopf;
    oeffnen(laden, T_LADEN, T_HILFE_LADEN, T_HILFE_LADEN_ABBRECHEN);
}

void Disk_Screen_Speichern_Oeffnen()
{
    if (Menue_Screen_Icon_Ist_Vorhanden(DISK_SCREEN_SPEICHERN_TAFEL)) return;
    if (gewaehlt == DISK_SCREEN_AUTOSAVE) gewaehlt = -1;
    oeffnen(speichern, T_SPEICHERN, T_HILFE_SPEICHERN, T_HILFE_SPEICHERN_ABBRECHEN);
}

void Disk_Screen_Koepfe_Lesen()
{
    for (int s = 0; s < DISK_SCREEN_SLOTS; ++s) {
        kopf[s] = Spielstand_Info{};
        // A file that cannot be read leaves its slot unused.
        if (!Spielstand_Lese_Info(s, &kopf[s])) kopf[s] = Spielstand_Info{};
        // The texts come from a file: no markup of theirs reaches the screen.
        kopf[s].beschreibung[sizeof kopf[s].beschreibung - 1] = 0;
        kopf[s].manager[sizeof kopf[s].manager - 1] = 0;
        kopf[s].team_name[sizeof kopf[s].team_name - 1] = 0;
        Font_Codes_Entfernen(kopf[s].beschreibung);
        Font_Codes_Entfernen(kopf[s].manager);
        Font_Codes_Entfernen(kopf[s].team_name);
        if (benutzt(s) && !kopf[s].beschreibung[0]) name_vorgabe(kopf[s].beschreibung, s);
    }
    // The start screen lists the saves before their clubs are loaded: their crest numbers
    // come from the clubs file the game starts with, as the saved clubs had them.
    int teams[DISK_SCREEN_SLOTS];
    bool fehlt = false;
    for (int s = 0; s < DISK_SCREEN_SLOTS; ++s) {
        teams[s] = benutzt(s) && kopf[s].team >= std::max(Team_Globale.anzahl_teams, 0) ? kopf[s].team : -1;
        fehlt |= teams[s] >= 0;
    }
    std::fill(std::begin(wappen_nummer), std::end(wappen_nummer), -1);
    if (fehlt) Team_Config_Wappen_Lesen(0, DISK_SCREEN_SLOTS, teams, wappen_nummer);
    if (!benutzt(gewaehlt)) gewaehlt = -1;
}

int Disk_Screen_Gewaehlt() { return gewaehlt; }

Spielstand_Info* Disk_Screen_Kopf(int slot) { return slot >= 0 && slot < DISK_SCREEN_SLOTS ? &kopf[slot] : nullptr; }

void Disk_Screen_Get_Spielstand_Name(int slot, char* name)
{
    if (!name) return;
    std::memset(name, 0, sizeof kopf[0].beschreibung);
    if (slot >= 0 && slot < DISK_SCREEN_SLOTS) {
        if (!kopf[slot].beschreibung[0]) {
            Spielstand_Info info{};
            if (Spielstand_Lese_Info(slot, &info)) std::memcpy(kopf[slot].beschreibung, info.beschreibung, sizeof info.beschreibung);
            kopf[slot].beschreibung[sizeof kopf[slot].beschreibung - 1] = 0;
        }
        std::memcpy(name, kopf[slot].beschreibung, sizeof kopf[slot].beschreibung);
        name[sizeof kopf[0].beschreibung - 1] = 0;
    }
    if (!name[0]) name_vorgabe(name, slot >= 0 && slot < DISK_SCREEN_SLOTS ? slot : DISK_SCREEN_SLOTS);
}

void Disk_Screen_Klick(Screen_Icon*, int event)
{
    const bool sp = speicher_panel();
    if (sp && name_fertig) {
        sichern();
        return;
    }
    if (!(event & MENUE_EVENT_KLICK)) return;
    const int x = App_Mouse_X(), y = App_Mouse_Y();
    if (x < 30 || x > 651 || y < ZEILE_Y0) return;
    const int zeile = (y - ZEILE_Y0) / ZEILE_H;
    if (zeile < 0 || zeile >= DISK_SCREEN_SLOTS) return;
    // A click on a row chooses it, also the row that is still chosen from the last time
    // the panel was open: letting it go instead left the manager who clicked his save
    // with no choice, and "Laden" then asked him to choose one.
    if (!sp) {
        if (!benutzt(zeile)) return;
    } else if (zeile == DISK_SCREEN_AUTOSAVE) {
        Util_Message("%s", text(T_AUTOSAVE));
        return;
    }
    if (sp && zeile != gewaehlt && Eingabefeld_Ist_Aktiv()) Eingabefeld_Beenden();
    gewaehlt = zeile;
    if (sp && !kopf[zeile].beschreibung[0]) name_vorgabe(kopf[zeile].beschreibung, zeile);
}

void Disk_Screen_Knopf(Screen_Icon* icon, int event)
{
    if (!icon) return;
    const bool links = (event & MENUE_EVENT_KLICK) != 0;
    switch (icon->nummer) {
    case DISK_SCREEN_LADEN:
        if (!links) return;
        Disk_Screen_Koepfe_Lesen();
        if (gewaehlt < 0) {
            Util_Message("%s", text(T_KEINE_WAHL));
            break;
        }
        schliessen(laden);
        Msg_Debug("Spielstand laden: Platz %d", gewaehlt);
        Kalender_Aktion(Ablauf_Aktion::Laden, gewaehlt);
        break;
    case DISK_SCREEN_LADEN_ABBRECHEN:
        schliessen(laden);
        break;
    case DISK_SCREEN_SPEICHERN:
        if (!links && !name_fertig) return;
        sichern();
        break;
    case DISK_SCREEN_SPEICHERN_ABBRECHEN:
        // While the name is finished a cancel event still saves, as the button would.
        if (name_fertig) {
            sichern();
            break;
        }
        if (!links && !(event & MENUE_EVENT_RECHTSKLICK)) return;
        schliessen(speichern);
        break;
    default: return;
    }
    Menue_Spiel_Anhalten(0);
}

void Disk_Screen_Zeichnen(Screen_Icon*, int, int, int)
{
    if (!Screen_Rastport) return;
    const bool sp = speicher_panel();
    // A finished name saves as the button would, even without a click.
    if (sp && name_fertig) {
        sichern();
        Menue_Spiel_Anhalten(0);
        return;
    }
    // The rows change under the pointer and the text field: no text is kept from the
    // frame before.
    Gfx_Textcache_Leeren();
    FONT* f9 = Util_Get_Font(9);
    Gfx_Text_Schatten_Printf(Screen_Rastport, Util_Get_Font(11), "^c%05d%s", 249, 146, WEISS,
                             text(sp ? T_TITEL_SPEICHERN : T_TITEL_LADEN));
    if (gewaehlt >= 0) Spielerzeile_Bild(16074, 37, 184 + ZEILE_H * gewaehlt, true);
    const int mx = App_Mouse_X(), my = App_Mouse_Y();
    if (mx >= 30 && mx <= 651 && my >= 184 && my <= 450) {
        const int r = (my - ZEILE_Y0) / ZEILE_H;
        if (r >= 0 && r < DISK_SCREEN_SLOTS) Spielerzeile_Bild_Pulsierend(16075, 37, 184 + ZEILE_H * r);
    }
    for (int i = 0; i < DISK_SCREEN_SLOTS; ++i) {
        const int y = 200 + ZEILE_H * i;
        const int farbe = i == DISK_SCREEN_AUTOSAVE ? AUTOSAVE_FARBE : WEISS;
        const bool bearbeitet = sp && i == gewaehlt;
        if (benutzt(i)) {
            // The crest first: the row's texts span the whole row and keep what lies below them.
            const int team = kopf[i].team;
            if (team >= 0 && team < Team_Globale.anzahl_teams && Team_Ist_Normal(team, 0x40))
                Wappen_Zeichnen(team, Screen_Rastport, SPALTE_WAPPEN, 185 + ZEILE_H * i, 21, 21, nullptr);
            else if (wappen_nummer[i] >= 0)
                Wappen_Zeichnen_Nummer(team, wappen_nummer[i], Screen_Rastport, SPALTE_WAPPEN, 185 + ZEILE_H * i, 21, 21, nullptr);
            // Each text ends before its column's line.
            char beschreibung[sizeof kopf[0].beschreibung + 4], verein[sizeof kopf[0].team_name + 4],
                manager[sizeof kopf[0].manager + 4];
            Util_Text_Einpassen(kopf[i].beschreibung, beschreibung, sizeof beschreibung, 9, LINIE_WAPPEN - RAND - SPALTE_TEXT);
            Util_Text_Einpassen(kopf[i].team_name, verein, sizeof verein, 9, LINIE_MANAGER - RAND - SPALTE_VEREIN);
            Util_Text_Einpassen(kopf[i].manager, manager, sizeof manager, 9, LINIE_STAERKE - RAND - SPALTE_MANAGER);
            if (!bearbeitet)
                Gfx_Text_Schatten_Printf(Screen_Rastport, f9, "^c%05d^tl0055%s", 0, y, farbe, beschreibung);
            Gfx_Text_Schatten_Printf(Screen_Rastport, f9, "^c%05d^tl0300%s^tl0450%s^tl0580%2.1f", 0, y, farbe, verein,
                                     manager, static_cast<double>(kopf[i].staerke) / 2.0);
        } else if (!bearbeitet) {
            Gfx_Text_Schatten_Printf(Screen_Rastport, f9, "^c%05d^tl0055 %s", 0, y, farbe, text(T_FREI));
        }
    }
    if (sp && gewaehlt >= 0 && gewaehlt < DISK_SCREEN_AUTOSAVE) {
        // The description is edited in place on the row's baseline; Return finishes it
        // and saves.
        const int oben = f9 ? std::max(0, 11 - static_cast<int>(f9->ascent)) : 0;
        const int r = Eingabefeld_Bearbeiten(f9, kopf[gewaehlt].beschreibung, sizeof kopf[0].beschreibung,
                                             sizeof kopf[0].beschreibung - 1,
                                             EINGABE_TEXT | EINGABE_MAUS | EINGABE_ALLES_MARKIEREN, 55,
                                             188 + ZEILE_H * gewaehlt, 180, 22, 0, oben, nullptr, 0, 0, nullptr, WEISS);
        if (r == EINGABE_FERTIG) name_fertig = true;
    }
}
