// The training screen: the squad, the chosen player and his attribute, the session
// button and the switch of the computer's training.
#include "screens/training.h"

#include "club/attribut.h"
#include "club/aufstellung.h"
#include "club/bank.h"
#include "club/club.h"
#include "club/global.h"
#include "club/spieler.h"
#include "club/team.h"
#include "club/teamspieler.h"
#include "gfx/font_printf.h"
#include "gfx/gesicht.h"
#include "gfx/gfx.h"
#include "gfx/rastport.h"
#include "menu/menu.h"
#include "menu/menue_icon.h"
#include "menu/menue_input.h"
#include "menu/menue_refresh.h"
#include "menu/texte.h"
#include "platform/msg.h"
#include "platform/sortmisch.h"
#include "platform/sound.h"
#include "platform/util.h"
#include "screens/spieler_info.h"
#include "screens/spieler_training2.h"
#include "screens/spielerzeile.h"

#include <algorithm>

namespace {

constexpr int WEISS = 65535;
constexpr int AN_FARBE = 0xFEAC;

enum {
    T_ANZAHL = 13,
    T_SCHWELLE = 14,
    T_KOSTEN = 15,
    T_SITZUNG = 16,
    T_AUTOMATIK = 17,
    T_KEIN_ATTRIBUT = 25,
    T_VERLETZT = 31,
    T_FAELLT_AUS = 32,
    T_VERLETZUNG = 33,
    T_WOCHEN = 34,
    T_GENUG = 39,
    T_EINHEITEN = 40,
};
// ZUSATZTEXTE_PAVO help texts.
constexpr int PAVO_AUTOMATIK = 0;
constexpr int PAVO_SITZUNG = 2;

Screen_Icon tabelle[TRAINING_ZEILEN + 4];
Icon_Text_Eintrag knopf_texte[2];
bool gebaut = false;

int ausgewaehlt = -1;
int attribut = -1;

const char* text_von(int section, int n)
{
    const char* t = n >= 0 && n < SCREEN_TEXTE_ENTRIES ? Screen_Texte[section][n] : nullptr;
    return t ? t : "";
}
const char* text(int n) { return text_von(TEXT_SPIELER_TRAINING_SCREEN, n); }
int club() { return Team_Globale.aktives_team; }
bool gueltig(int p) { return p >= 0 && p < Spieler_Anzahl; }
const char* attribut_name(int a)
{
    return a >= 0 && a < GLOBAL_MAX_ATTRIBUTE ? Font_Name_Ohne_Codes(Attribut_Definition[a].name) : "";
}
int zeilen_y(int i) { return i < 11 ? 136 + 17 * i : i < 17 ? 344 + 17 * (i - 11) : 467 + 17 * (i - 17); }

Screen_Icon& icon(int nummer) { return *Menue_Icon_In_Liste_Suchen(tabelle, nummer); }

void bauen()
{
    if (gebaut) return;
    gebaut = true;
    tabelle[0] = Menue_Icon_Neu(TRAINING_HINTERGRUND, 28254, ICON_FLAG_STANDARD, ICON_TRANSPARENT, 3, 86, 0);
    tabelle[0].draw_handler = Spieler_Training_Screen_Zeichnen;
    constexpr uint32_t ZEILE = ICON_FLAG_STANDARD | ICON_FLAG_RECHTSKLICK;
    for (int i = 0; i < TRAINING_ZEILEN; ++i) {
        Screen_Icon& z = tabelle[1 + i];
        z = Menue_Icon_Neu(TRAINING_ERSTE_ZEILE + i, 28257, ZEILE, ICON_TRANSPARENT | ICON_TOGGLE, 9, zeilen_y(i), 3);
        z.bild_an = 28256;
        z.breite = 456;
        z.hoehe = 17;
        z.event_handler = Spieler_Training_Screen_Zeile;
        z.wert1 = -1;
    }
    Screen_Icon& automatik = tabelle[1 + TRAINING_ZEILEN];
    automatik = Menue_Icon_Neu(TRAINING_AUTOMATIK, 28266, ICON_FLAG_STANDARD | ICON_FLAG_TEXTE,
                               ICON_TRANSPARENT | ICON_TOGGLE, 178, 532, 2);
    automatik.bild_an = 28265;
    automatik.event_handler = Spieler_Training_Screen_Knopf;
    automatik.extra = &knopf_texte[0];
    Screen_Icon& sitzung = tabelle[2 + TRAINING_ZEILEN];
    sitzung = Menue_Icon_Neu(TRAINING_SITZUNG, 28264, ICON_FLAG_STANDARD | ICON_FLAG_TEXTE,
                             ICON_TRANSPARENT | ICON_GEDRUECKT_BILD, 593, 506, 2);
    sitzung.bild_gedrueckt = 28263;
    sitzung.event_handler = Spieler_Training_Screen_Knopf;
    sitzung.extra = &knopf_texte[1];
    for (int k = 0; k < 2; ++k) {
        Icon_Text_Eintrag& e = knopf_texte[k];
        e = Icon_Text_Eintrag{};
        e.font = 9;
        e.flags = ICON_TEXT_ZENTRIERT_X;
        e.farbe_an = AN_FARBE;
        e.y = static_cast<int16_t>(k == 0 ? 19 : 25);
    }
    tabelle[3 + TRAINING_ZEILEN] = Screen_Icon{};
}

void zeilen_aufbauen()
{
    const int t = club();
    if (t < 0) return;
    Check_Und_Set_Aa(t);
    int liste[MAX_SPIELER_PRO_TEAM];
    const int n = std::clamp(Teamspieler_Ins_Array(t, liste, MAX_SPIELER_PRO_TEAM, 0), 0, MAX_SPIELER_PRO_TEAM);
    int schluessel[MAX_SPIELER_PRO_TEAM];
    for (int i = 0; i < n; ++i) schluessel[i] = Spieler_Wert(SP_AUFSTELLUNGSPLATZ, liste[i], 0, READ);
    SortMisch_Sortiere(liste, schluessel, n, 0);
    bool gefunden = false;
    for (int i = 0; i < TRAINING_ZEILEN; ++i) {
        Screen_Icon& z = tabelle[1 + i];
        z.wert1 = i < n ? liste[i] : -1;
        z.wert2 = i < n && liste[i] == ausgewaehlt ? 1 : 0;
        z.farbe = WEISS;
        z.draw_handler = i < n ? Spieler_Training_Screen_Zeile_Zeichnen : nullptr;
        // Rows beyond the squad show nothing and take no clicks.
        if (i < n)
            z.status &= ~ICON_VERSTECKT;
        else
            z.status |= ICON_VERSTECKT;
        Manager_Icon_Button_An_Aus(t, z.nummer, z.wert2);
        gefunden = gefunden || z.wert2 == 1;
    }
    if (!gefunden && n > 0) {
        tabelle[1].wert2 = 1;
        Manager_Icon_Button_An_Aus(t, tabelle[1].nummer, 1);
        Spieler_Training_Screen_Auswahl(liste[0], 0);
    } else if (gefunden && (attribut < 0 || !Attribute_Ist_Trainierbar(ausgewaehlt, attribut))) {
        Spieler_Training_Screen_Auswahl(ausgewaehlt, 0);
    }
}

void sitzung_verweigert_verletzt(int p)
{
    const int wochen = Spieler_Wert(SP_VERLETZT_WOCHEN, p, 0, READ);
    Msg_To_Manager(1, club(), "^c%05d%s %s ^l%s^tl0160 : %s^l%s^tl0160 : %d %s", WEISS,
                   Font_Name_Ohne_Codes(Spieler_String(SP_VOLLNAME, p, nullptr, READ)), text(T_VERLETZT),
                   text(T_FAELLT_AUS), Spieler_Get_Verletzungsname(Spieler_Wert(SP_VERLETZUNG, p, 0, READ)),
                   text(T_VERLETZUNG), wochen, text(T_WOCHEN));
}

} // namespace

int Spieler_Training_Screen_Spieler() { return ausgewaehlt; }
int Spieler_Training_Screen_Attribut() { return attribut; }

void Training_Screen_Oeffnen()
{
    Menue_Screen_Bereich_Loeschen(4, 0, 0, 799, 565);
    if (Menue_Screen_Icon_Ist_Vorhanden(TRAINING_HINTERGRUND)) return;
    bauen();
    knopf_texte[0].text = text(T_AUTOMATIK);
    knopf_texte[1].text = text(T_SITZUNG);
    icon(TRAINING_AUTOMATIK).hilfe_text = text_von(TEXT_ZUSATZTEXTE_PAVO, PAVO_AUTOMATIK);
    icon(TRAINING_SITZUNG).hilfe_text = text_von(TEXT_ZUSATZTEXTE_PAVO, PAVO_SITZUNG);
    Menue_Screen_Icon_Liste_Hinzufuegen(tabelle);
    zeilen_aufbauen();
}

void Spieler_Training_Screen_Aktualisieren()
{
    if (Menue_Screen_Icon_Ist_Vorhanden(TRAINING_HINTERGRUND)) zeilen_aufbauen();
}

void Spieler_Training_Screen_Auswahl(int spieler, int)
{
    ausgewaehlt = spieler;
    attribut = -1;
    if (!gueltig(spieler)) return;
    const int lern = Attribute_Get_Lernattribut(spieler);
    if (lern >= 0) {
        attribut = lern;
        return;
    }
    for (int a = 0; a < SPIELER_ATTRIBUT_ANZAHL && attribut < 0; ++a)
        if (Attribute_Ist_Trainierbar(spieler, a)) attribut = a;
}

void Spieler_Training_Screen_Sitzung()
{
    const int p = ausgewaehlt;
    if (!gueltig(p) || club() < 0) return;
    if (Spieler_Wert(SP_ATTRIBUT_TRAININGS, p, 0, READ) >= Global_Parameter.trainings_einheiten_pro_runde) {
        Msg_To_Manager(1, club(), "%s", text(T_GENUG));
        return;
    }
    const int lern = Attribute_Get_Lernattribut(p);
    const int a = lern >= 0 ? lern : attribut;
    if (a < 0) return;
    if (Spieler_Wert(SP_STATUS, p, 0, READ) & SP_STATUS_VERLETZT) {
        sitzung_verweigert_verletzt(p);
        return;
    }
    Spieler_Training2_Screen_Oeffnen(p, a);
}

void Spieler_Training_Screen_Zeile(Screen_Icon* z, int event)
{
    if (!z || !gueltig(z->wert1)) return;
    if (event & MENUE_EVENT_RECHTSKLICK) {
        Spieler_Info_Screen_Oeffnen(z->wert1, club(), KARTE_MODUS_EIGENER_CLUB);
        return;
    }
    if (!(event & MENUE_EVENT_KLICK) || club() < 0) return;
    for (int i = 0; i < TRAINING_ZEILEN; ++i) {
        tabelle[1 + i].wert2 = 0;
        Manager_Icon_Button_An_Aus(club(), tabelle[1 + i].nummer, 0);
    }
    z->wert2 = 1;
    Manager_Icon_Button_An_Aus(club(), z->nummer, 1);
    Spieler_Training_Screen_Auswahl(z->wert1, 0);
}

void Spieler_Training_Screen_Knopf(Screen_Icon* i, int event)
{
    if (!i || !(event & MENUE_EVENT_KLICK) || club() < 0) return;
    if (i->nummer == TRAINING_AUTOMATIK) {
        Manager_Icon_Button_An_Aus(club(), TRAINING_AUTOMATIK, Manager_Icon_Button_Lesen(club(), TRAINING_AUTOMATIK) ? 0 : 1);
        Msg_Debug("Training: Automatik %d", Manager_Icon_Button_Lesen(club(), TRAINING_AUTOMATIK));
    } else if (i->nummer == TRAINING_SITZUNG) {
        Spieler_Training_Screen_Sitzung();
    }
}

void Spieler_Training_Screen_Zeichnen(Screen_Icon*, int, int, int)
{
    const int p = ausgewaehlt;
    if (!gueltig(p)) return;
    if (attribut >= 0 && Attribute_Get_Lernattribut(p) < 0 && !Attribute_Ist_Trainierbar(p, attribut))
        Spieler_Training_Screen_Auswahl(p, 0);
    if (Screen_Rastport) Gesicht_Zeichnen(p, club(), Screen_Rastport, 512, 102, 85, 100);
    Spielerzeile_Bild(Spielerzeile_Typ_Bild(p, TYPBILD_ZEILE), 603, 168);
    Spielerzeile_Text(15, 600, 179, "^c%05d^fb0006^tz0014%d^fe", WEISS, Spieler_Wert(SP_RUECKENNUMMER, p, 0, READ));
    Spielerzeile_Text(9, 600, 181, "^c%05d^tz0045%s", Spielerzeile_Typ_Farbe(p), Spielerzeile_Typ_Kurzname(p));
    Spielerzeile_Text(9, 668, 181, "^c%05d%s", WEISS, Font_Name_Ohne_Codes(Spieler_String(SP_NACHNAME, p, nullptr, READ)));
    Spielerzeile_Text(9, 610, 198, "^c%05d%s  %d", WEISS, text(T_EINHEITEN),
                      Global_Parameter.trainings_einheiten_pro_runde - Spieler_Wert(SP_ATTRIBUT_TRAININGS, p, 0, READ));
    const int a = attribut;
    if (a < 0) {
        Spielerzeile_Text(9, 680, 348, "^c%05d^tz0001%s", WEISS, text(T_KEIN_ATTRIBUT));
        return;
    }
    const int schwelle = Attribut_Definition[a].noetige_punkte;
    const int wert = Spieler_Wert(a, p, 0, READ);
    const char* kosten = Bank_Geld_Zu_Text(static_cast<float>(Global_Get_Attribut_Trainingskosten(a, p)), club(), -1);
    Spielerzeile_Text(9, 680, 253, "^c%05d^tz0001%s", WEISS, attribut_name(a));
    Spielerzeile_Bild(ATTRIBUTBILD_TRAINING + a, 647, 264);
    Spielerzeile_Text(9, 580, 348, "^c%05d^tr0089%s ^tz0100/ ^tr0177%d %s", WEISS, kosten, schwelle, text(T_ANZAHL));
    Spielerzeile_Bild(ATTRIBUTBILD_GROSS + a, 518, 429);
    Spielerzeile_Text(9, 515, 422, "^c%05d%s", WEISS, attribut_name(a));
    Spielerzeile_Text(9, 648, 440, "^c%05d%d %s", WEISS, wert > 2 ? wert : 0, text(T_ANZAHL));
    Spielerzeile_Text(9, 630, 486, "^c%05d%s %d", WEISS, text(T_SCHWELLE), schwelle);
    Spielerzeile_Text(14, 650, 553, "^c%05d^tz0001%s %s", WEISS, text(T_KOSTEN), kosten);
}

void Spieler_Training_Screen_Zeile_Zeichnen(Screen_Icon* z, int x, int y, int)
{
    if (!z || !gueltig(z->wert1)) return;
    const int p = z->wert1;
    const bool an = z->wert2 == 1;
    if (Spieler_Wert(SP_STATUS, p, 0, READ) & SP_STATUS_NICHT_VERFUEGBAR)
        Spielerzeile_Bild_Durchscheinend(28257, x + 1, y, 35);
    const int trainings = Spieler_Wert(SP_ATTRIBUT_TRAININGS, p, 0, READ);
    const int h = z->hoehe;
    Spielerzeile_Bild(Spielerzeile_Typ_Bild(p, TYPBILD_ZEILE), x + 1, y);
    Spielerzeile_Text(15, x - 2, y + h - 5, "^c%05d^fb0006^tz0014%d^fe", WEISS, Spieler_Wert(SP_RUECKENNUMMER, p, 0, READ));
    Spielerzeile_Text(9, x - 4, y + h - 4, "^c%05d^tz0045%s", Spielerzeile_Typ_Farbe(p), Spielerzeile_Typ_Kurzname(p));
    char name[64];
    Util_Cut_Text(const_cast<char*>(Font_Name_Ohne_Codes(Spieler_String(SP_VOLLNAME, p, nullptr, READ))), name, sizeof name,
                  9, 100);
    Spielerzeile_Text(9, x + 2, y + 12, "^c%05d^tl0059%s^tr0280%d", WEISS, name,
                      Spieler_Wert(SP_REST_EINSAETZE, p, 0, READ));
    Spielerzeile_Sterne(p, x + 170, y + 1, 0, an);
    Spielerzeile_Aktive_Attribute(p, 305, y + 1, 20, an);
    const int lern = Attribute_Get_Lernattribut(p);
    if (lern >= 0) {
        const int schwelle = Attribut_Definition[lern].noetige_punkte;
        const int wert = Spieler_Wert(lern, p, 0, READ);
        const int prozent =
            wert <= 2 || schwelle <= 0 ? 0 : std::clamp(Util_Percent(static_cast<float>(wert), static_cast<float>(schwelle)), 0, 99);
        Spielerzeile_Bild((an ? ATTRIBUTBILD_KLEIN_AN : ATTRIBUTBILD_KLEIN) + lern, 376, y + 1);
        Spielerzeile_Text(9, 430, y + 12, "^c%05d^tr0002%d%%", WEISS, prozent);
    }
    if (trainings > 0)
        Spielerzeile_Text(9, x + 440, y + 12, "^c%05d^tr0002%d", trainings >= 2 ? 50055 : trainings == 1 ? 52743 : 20051,
                          trainings);
}
