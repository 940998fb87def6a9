/*
 * Turns player records into the pieces that player lists share: type, fitness and morale as
 * pictures or words, star rows, a row's head and the tooltip. The functions that take a player
 * check him with Buero_Spieler_Gueltig, directly or through a helper, and fall back to a neutral
 * result or draw nothing. Spielerzeile_Tooltip composes the head line and hands it to
 * Spielerzeile_Tooltip_Zeilen, which gathers the values, measures the labels and then appends the
 * lines. Season figures come through saisonwerte, which reads several kinds in one call. Nothing
 * is remembered between calls.
 */
#include "screens/spielerzeile.h"

#include "club/attribut.h"
#include "club/bank.h"
#include "club/global.h"
#include "club/spieler.h"
#include "club/team.h"
#include "club/teamspieler.h"
#include "gfx/font_printf.h"
#include "gfx/gfx.h"
#include "gfx/hilfe.h"
#include "match/spieltag.h"
#include "menu/menue_bildcache.h"
#include "menu/texte.h"
#include "platform/msg.h"
#include "platform/util.h"
#include "screens/buero.h"
#include "screens/transfer.h"
#include "season/spiele.h"
#include "season/wettbewerb.h"

#include <algorithm>
#include <cstdio>
#include <initializer_list>

namespace {

constexpr int WEISS = 65535;
// Size of the stack array in saisonwerte; the count is cut to it before it is passed on.
constexpr int MAX_WETTBEWERBE = 256;

// Entries of the line-up screen's texts that every player tooltip uses.
enum {
    E1_TORE = 29,
    E1_VORLAGEN = 30,
    E1_LERNT = 32,
    E1_ERLOES = 37,
    E1_MARKTWERT = 38,
    E1_GESPERRT_FUER = 39,
    E1_GELBROT = 40,
    E1_GELB = 41,
    E1_SPIEL = 42,
    E1_SPIELE = 43,
    E1_VERLETZT = 44,
    E1_VERLETZT_NOCH = 45,
    E1_ZWEIKAMPF = 46,
    E1_GEHALT = 47,
    E1_KONDITION = 9,
    E1_MORAL = 10,
    E1_AKTIVE = 31,
};
// Fitness words of the formation screen's texts, by half exhaustion 0..4.
constexpr int E2_FRISCH = 9;
// The tactics screen's heading of the role column.
constexpr int TAKTIK_ROLLEN = 6;

const char* e1(int n) { return Screen_Text(TEXT_EINSETZEN_1_SCREEN, n); }

} // namespace

int Spielerzeile_Typ(int spieler)
{
    // An invalid player and a type outside the range both become 2, so the result can index the
    // four-entry colour and picture tables without another check.
    if (!Buero_Spieler_Gueltig(spieler)) return 2;
    const int art = Spieler_Wert(SP_ART, spieler, 0, READ);
    return art >= 0 && art < SPIELERZEILE_TYPEN ? art : 2;
}

int Spielerzeile_Typ_Farbe(int spieler) { return SPIELERZEILE_TYP_FARBE[Spielerzeile_Typ(spieler)]; }

const char* Spielerzeile_Typ_Kurzname(int spieler)
{
    // The short names stand one after another in type order, so type 3 reads the third entry after
    // the base.
    return Spieler_Text(SPIELER_TEXT_TYP_KURZ + Spielerzeile_Typ(spieler));
}

int Spielerzeile_Typ_Bild(int spieler, Spielerzeile_Typbilder familie)
{
    // Rows follow the order of Spielerzeile_Typbilder, columns the type; a new family needs its
    // row at the matching place. The numbers do not rise with the type, hence a table:
    // TYPBILD_KARTE with type 2 gives 8332.
    static constexpr int BILDER[5][SPIELERZEILE_TYPEN] = {
        {24039, 24037, 24036, 24038},
        {24057, 24055, 24054, 24056},
        {24065, 24063, 24062, 24064},
        {8335, 8333, 8332, 8334},
        {28320, 28319, 28317, 28318},
    };
    return BILDER[familie][Spielerzeile_Typ(spieler)];
}

int Spielerzeile_Fitness_Bild(int spieler, Spielerzeile_Fitnessbilder familie)
{
    static constexpr int BILDER[2][5] = {{24043, 24044, 24045, 24042, 24046}, {8338, 8339, 8340, 8336, 8337}};
    // An invalid player counts as fully rested and still gets the first picture; -1 comes back
    // only for a value outside 0..4, so callers have to test for it.
    const int halb = Buero_Spieler_Gueltig(spieler) ? Spieler_Get_Halbe_Erschoepfung(spieler) : 0;
    return halb >= 0 && halb <= 4 ? BILDER[familie][halb] : -1;
}

void Spielerzeile_Aktive_Attribute(int spieler, int x, int y, int abstand, bool ausgewaehlt)
{
    if (!Buero_Spieler_Gueltig(spieler)) return;
    // Filled with -1 beforehand because 0 is a real attribute number; an entry that stays -1 is
    // skipped and leaves its place in the row empty.
    int aktive[3] = {-1, -1, -1};
    Attribute_Get_Attribute(spieler, aktive, 3, 0);
    for (int k = 0; k < 3; ++k)
        if (aktive[k] >= 0)
            Spielerzeile_Bild((ausgewaehlt ? ATTRIBUTBILD_KLEIN_AN : ATTRIBUTBILD_KLEIN) + aktive[k], x + abstand * k, y);
}

// Strength, maximum and abzug all count half stars. Strength 7, maximum 10 and abzug 2 give five
// outlines and rest 5: stars 0 and 1 are full (8324), star 2 is partly lost (8330), and the odd
// half follows at x + 45 as lost (8328).
void Spielerzeile_Sterne(int spieler, int x, int y, int abzug, bool ausgewaehlt)
{
    if (!Buero_Spieler_Gueltig(spieler)) return;
    constexpr int SCHRITT = 15;
    const int umriss = ausgewaehlt ? 8326 : 8327;
    const int staerke = Spieler_Wert(SP_HALBSTERN_STAERKE, spieler, 0, READ);
    const int maximum = Spieler_Wert(SP_HALBSTERN_MAX_STAERKE, spieler, 0, READ);
    // The outlines go first because the stars are painted over them. An odd maximum gets no
    // outline for its last half here.
    for (int k = 0; k < maximum / 2; ++k) Spielerzeile_Bild(umriss, x + SCHRITT * k, y);
    const int rest = staerke - abzug;
    for (int k = 0; k < staerke / 2; ++k) {
        int bild = 8324;
        if (abzug > 0) {
            // Stars below rest / 2 are kept whole, the one at rest / 2 is split when rest is odd,
            // and those above are lost. The test rest > 0 matters when abzug exceeds the strength:
            // with rest -1, rest / 2 is 0 and the remainder is not 0, so star 0 would otherwise
            // show as split.
            if (k < rest / 2)
                bild = 8324;
            else if (k == rest / 2 && rest > 0 && rest % 2 != 0)
                bild = 8330;
            else
                bild = 8329;
        }
        Spielerzeile_Bild(bild, x + SCHRITT * k, y);
    }
    if (staerke % 2 != 0) {
        const int px = x + SCHRITT * (staerke / 2);
        // The outline is drawn again because the first loop may not have reached this place:
        // strength 7 with maximum 7 gives outlines 0..2, while the half star stands at 3.
        Spielerzeile_Bild(umriss, px, y);
        // The odd half is the topmost one, so a deduction of even one half star already takes it.
        Spielerzeile_Bild(abzug > 0 ? 8328 : 8325, px, y);
    }
}

void Spielerzeile_Kopf(int spieler, int x, int y, bool hell)
{
    if (!Buero_Spieler_Gueltig(spieler)) return;
    const int typ = Spielerzeile_Typ_Bild(spieler, TYPBILD_ZEILE);
    if (hell)
        Spielerzeile_Bild_Oben(typ, x + 1, y + 1, 14);
    else
        Spielerzeile_Bild(typ, x + 1, y);
    // The texts share one base position and reach their columns through the tab codes in their
    // formats. The colour is padded to five digits, the width its code is written with throughout.
    Spielerzeile_Text(15, x - 2, y + 12, "^c%05d^fb0006^tz0014%d^fe", WEISS, Spieler_Wert(SP_RUECKENNUMMER, spieler, 0, READ));
    Spielerzeile_Text(9, x, y + 12, "^c%05d^tz0045%s", Spielerzeile_Typ_Farbe(spieler), Spielerzeile_Typ_Kurzname(spieler));
    Spielerzeile_Text(9, x, y + 12, "^c%05d^fb0010^tr0330%d^fe", WEISS, Spieler_Wert(SP_REST_EINSAETZE, spieler, 0, READ));
    // The printer would act on codes inside a name, so they are stripped before the name is
    // inserted.
    Spielerzeile_Text(9, x, y + 12, "^c%05d^tl0070%s", WEISS,
                      Font_Name_Ohne_Codes(Spieler_String(SP_VOLLNAME, spieler, nullptr, READ)));
}

int Spielerzeile_Moral(int spieler)
{
    const int moral = Buero_Spieler_Gueltig(spieler) ? Spieler_Wert(SP_MORAL, spieler, 0, READ) : 0;
    // Kept inside 0..6 because the result indexes the morale colours and is added to the first
    // morale text; an invalid player gets the lowest step.
    return std::clamp(moral, 0, SPIELERZEILE_MORAL_STUFEN - 1);
}

const char* Spielerzeile_Moral_Text(int spieler) { return Spieler_Text(SPIELER_TEXT_ALLGEMEIN + Spielerzeile_Moral(spieler)); }

int Spielerzeile_Spieler_Auf_Platz(int team, int platz)
{
    int anzahl = 0;
    // A negative team leaves the list null, so the loop does not run and the result is -1. If two
    // players carry the same slot, the first in the list is returned.
    const int32_t* liste = team >= 0 ? Team_Spielerliste(team, &anzahl) : nullptr;
    for (int i = 0; liste && i < anzahl && i < MAX_SPIELER_PRO_TEAM; ++i)
        if (Buero_Spieler_Gueltig(liste[i]) && Spieler_Wert(SP_AUFSTELLUNGSPLATZ, liste[i], 0, READ) == platz) return liste[i];
    return -1;
}

int Spielerzeile_Platz_Weiter(int platz, int schritt, bool eigener_club)
{
    constexpr int N = MAX_SPIELER_PRO_TEAM;
    // The remainder of a negative number is negative in C++, so N is added before the second
    // modulo: slot 0 with step -1 gives -1, then 19.
    if (eigener_club) return ((platz + schritt) % N + N) % N;
    // Slots in the order another club's list shows them. The step moves the position in this
    // order, not the slot number: from 10 one step on leads to 17, from 19 to 11, from 16 back to
    // 0.
    static constexpr int REIHE[N] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 17, 18, 19, 11, 12, 13, 14, 15, 16};
    int i = 0;
    while (i < N && REIHE[i] != platz) ++i;
    // A slot that is not in the order has no neighbour and is returned unchanged.
    if (i == N) return platz;
    return REIHE[((i + schritt) % N + N) % N];
}

int Spielerzeile_Zweikampf_Prozent(int spieler)
{
    if (!Buero_Spieler_Gueltig(spieler)) return 0;
    const int zweikaempfe = Spieler_Wert(SP_ZWEIKAEMPFE, spieler, 0, READ);
    if (zweikaempfe <= 0) return 0;
    // Multiplied before the division: a hundred duels and more would round the rate to nothing.
    const long long gewonnen = Spieler_Wert(SP_ZWEIKAEMPFE_GEWONNEN, spieler, 0, READ);
    // Rounds down: 45 won of 120 gives 4500 / 120 = 37. The product is formed in long long, so the
    // factor 100 cannot overflow an int.
    return static_cast<int>(gewonnen * 100 / zweikaempfe);
}

int Spielerzeile_Aktueller_Wettbewerb(int team)
{
    if (team < 0) return -1;
    int wettbewerb = -1;
    Spieltag_Get_Gegner(team, nullptr, nullptr, nullptr, &wettbewerb);
    // The competition set globally stands in when the match lookup leaves -1, but just for the
    // active team, since the global value says nothing about other clubs.
    if (wettbewerb == -1 && team == Team_Globale.aktives_team) wettbewerb = Team_Globale.wettbewerb;
    return wettbewerb;
}

Spielerzeile_Sperre Spielerzeile_Sperre_Lesen(int spieler, int wettbewerb)
{
    Spielerzeile_Sperre s;
    if (!Buero_Spieler_Gueltig(spieler)) return s;
    // The event value packs the kind of suspension and the number of matches into one integer:
    // 0x83 is split into bit 0x80 and 3 matches. Zero or less leaves both fields at 0.
    const int zaehler = Spiele_Get_Wettbewerb_Ereignis(wettbewerb, 8, -1, spieler, -1, -1);
    if (zaehler <= 0) return s;
    for (int bit : {0x20, 0x40, 0x80})
        if (zaehler & bit) s.bit = bit;
    // Without a kind bit s.bit is 0, its complement masks nothing, and the whole counter is taken
    // as the number of matches.
    s.spiele = zaehler & ~s.bit;
    return s;
}

namespace {

// The player's season statistics of `anzahl` kinds into `werte`, from one walk over the
// season's matches.
bool saisonwerte(int spieler, const int* arten, int anzahl, int* werte)
{
    // Cleared before the validity check, because the callers ignore the return value and read the
    // results in any case; an invalid player thus shows zeros.
    std::fill(werte, werte + anzahl, 0);
    if (!Buero_Spieler_Gueltig(spieler)) return false;
    int wettbewerbe[MAX_WETTBEWERBE];
    int n = Wettbewerb_Wettbewerbe_Von_Land(-1, wettbewerbe, 0);
    // The count is forced into 0..MAX_WETTBEWERBE so that the next call is not told of more
    // entries than the array has.
    if (n < 0) n = 0;
    if (n > MAX_WETTBEWERBE) n = MAX_WETTBEWERBE;
    // The results stand in the order of arten, so werte must have room for as many entries as
    // there are kinds.
    Spiele_Get_Spielerstatistik(spieler, wettbewerbe, n, arten, anzahl, werte);
    return true;
}

} // namespace

int Spielerzeile_Saisonwert(int spieler, int art)
{
    int wert = 0;
    saisonwerte(spieler, &art, 1, &wert);
    return wert;
}

// The nation is held to 0..9999 because the flag code is written with four digits.
const char* Spielerzeile_Name_Mit_Land(int spieler)
{
    if (!Buero_Spieler_Gueltig(spieler)) return "";
    // The flag is markup of the game's own; the names from the files are stripped of theirs.
    return Msg_Format("^gll%04d %s", std::clamp(Spieler_Wert(SP_NATION, spieler, 0, READ), 0, 9999),
                      Font_Name_Ohne_Codes(Spieler_String(SP_VOLLNAME, spieler, nullptr, READ)));
}

const char* Spielerzeile_Tooltip(int spieler, int team, int tab, int was)
{
    if (!Buero_Spieler_Gueltig(spieler)) return "";
    const char* text = Spielerzeile_Name_Mit_Land(spieler);
    const uint32_t status = static_cast<uint32_t>(Spieler_Wert(SP_STATUS, spieler, 0, READ));
    // An injury takes precedence: a player who is both injured and suspended shows just the
    // injury.
    if (status & SP_STATUS_VERLETZT) {
        const int wochen = Spieler_Wert(SP_VERLETZT_WOCHEN, spieler, 0, READ);
        text = Msg_Format("%s %s %s%s %d %s", text, e1(E1_VERLETZT),
                          Spieler_Get_Verletzungsname(Spieler_Wert(SP_VERLETZUNG, spieler, 0, READ)), e1(E1_VERLETZT_NOCH),
                          wochen, e1(wochen == 1 ? E1_SPIEL : E1_SPIELE));
    } else if (status & (SP_STATUS_NICHT_VERFUEGBAR & ~SP_STATUS_VERLETZT)) {
        // Reached when a status bit for being unavailable other than the injury is set. The kind
        // and length come from the event counter of the next competition; if that is 0 or less,
        // the head stays the bare name.
        const int z = Spiele_Get_Wettbewerb_Ereignis(Spielerzeile_Aktueller_Wettbewerb(team), 8, -1, spieler, -1, -1);
        // Tested from the highest bit down, so a red card hides the lesser kinds. A value of 0x82
        // prints 2 matches with the plural word, 0x81 prints 1 with the singular.
        if (z > 0 && (z & 0x80))
            text = Msg_Format("%s %s %d %s", text, e1(E1_GESPERRT_FUER), z & 0x7F,
                              e1((z & 0x7F) == 1 ? E1_SPIEL : E1_SPIELE));
        else if (z > 0 && (z & 0x40))
            text = Msg_Format("%s %s", text, e1(E1_GELBROT));
        else if (z > 0 && (z & 0x20))
            text = Msg_Format("%s %s", text, e1(E1_GELB));
    }
    return Spielerzeile_Tooltip_Zeilen(text, spieler, team, tab, was);
}

const char* Spielerzeile_Tooltip_Zeilen(const char* text, int spieler, int team, int tab, int was)
{
    if (!Buero_Spieler_Gueltig(spieler)) return text ? text : "";
    if (!text) text = "";

    // Goals and assists from one walk over the season: the tooltip is drawn every frame.
    const int arten[2] = {4, static_cast<int>(0x80000004u)};
    // Filled in the order of arten: goals first, then assists, where the top bit asks for him as
    // the second player of a goal.
    int saison[2];
    saisonwerte(spieler, arten, 2, saison);
    const int tore = saison[0];
    const int vorlagen = saison[1];
    // Values that were not asked for are set to 0, or to -1 for attributes, so the later tests on
    // the value alone also decide whether its line appears.
    const int zweikaempfe =
        (was & SPIELERZEILE_TIP_OHNE_ZWEIKAEMPFE) ? 0 : Spieler_Wert(SP_ZWEIKAEMPFE, spieler, 0, READ);
    const int erloes = (was & SPIELERZEILE_TIP_ERLOES) ? Transfer_Screen_Verkaufserloes(spieler) : 0;
    const int marktwert = (was & SPIELERZEILE_TIP_GELD) ? Spieler_Get_Marktwert(spieler) : 0;
    const int gehalt = (was & SPIELERZEILE_TIP_GELD) ? Spieler_Get_Gehalt(spieler) : 0;
    const int lernt = (was & SPIELERZEILE_TIP_LERNEN) ? Attribute_Get_Lernattribut(spieler) : -1;
    int aktive[3] = {-1, -1, -1};
    if (was & SPIELERZEILE_TIP_AKTIVE) Attribute_Get_Attribute(spieler, aktive, 3, 0);
    const uint32_t rollen = (was & SPIELERZEILE_TIP_ROLLEN)
                                ? static_cast<uint32_t>(Spieler_Wert(SP_STATUS, spieler, 0, READ)) & SP_STATUS_ROLLEN
                                : 0;
    // Must name the same conditions as the lines below. Sale proceeds and fitness with morale
    // count by their flag because they are printed even when the value is 0. When nothing follows,
    // the head is returned without a line break.
    const bool zeilen = tore || vorlagen || zweikaempfe || (was & (SPIELERZEILE_TIP_ERLOES | SPIELERZEILE_TIP_ZUSTAND)) ||
                        aktive[0] >= 0 || marktwert || gehalt || lernt >= 0 || rollen;
    if (!zeilen) return text;

    // The tab stop: the screen's, or a blank beyond the widest label shown where that
    // label is wider, measured in the tooltip's font, so that every value stands right
    // of its label and all of them at one stop.
    FONT* font = Util_Get_Font(HILFE_FONT);
    // Measures a label with the ending it is printed with and one blank, and only ever moves the
    // stop to the right: a tab of 90 with labels 70 and 104 wide ends at 104.
    const auto passt = [&](const char* label, const char* nach = "") {
        char zeile[128];
        std::snprintf(zeile, sizeof zeile, "%s%s ", label, nach);
        tab = std::max(tab, Font_Text_Breite(font, zeile));
    };
    // Each line printed below needs its label measured here under the same condition, or its value
    // could land on top of a wider label.
    if (tore) passt(e1(E1_TORE));
    if (vorlagen) passt(e1(E1_VORLAGEN));
    if (zweikaempfe) passt(e1(E1_ZWEIKAMPF));
    if (was & SPIELERZEILE_TIP_ZUSTAND) {
        passt(e1(E1_KONDITION), ":");
        passt(e1(E1_MORAL), ":");
    }
    if (aktive[0] >= 0) passt(e1(E1_AKTIVE));
    if (was & SPIELERZEILE_TIP_ERLOES) passt(e1(E1_ERLOES));
    if (marktwert) passt(e1(E1_MARKTWERT));
    if (gehalt) passt(e1(E1_GEHALT));
    if (lernt >= 0) passt(e1(E1_LERNT));
    if (rollen) passt(Screen_Text(TEXT_TAKTIK_SCREEN, TAKTIK_ROLLEN), ":");
    // The stop is written as four digits into the formats, and the buffers are sized for that.
    tab = std::clamp(tab, 0, 9999);

    // The lines, each with its label and the value at the tab stop.
    char zahl_format[32], text_format[40];
    // Doubled percent signs survive this first pass as placeholders for the second: a tab of 120
    // produces "%s^l%s^tl0120%d", to be filled with the text so far, the label and the number.
    std::snprintf(zahl_format, sizeof zahl_format, "%%s^l%%s^tl%04d%%d", tab);
    std::snprintf(text_format, sizeof text_format, "%%s^l%%s^tl%04d^fb0009%%s^fe", tab);
    char prozent_format[40], name_format[32], label_format[32];
    // Four percent signs shrink to two here and to one when the line is printed, so a rate of 37
    // reads 37%.
    std::snprintf(prozent_format, sizeof prozent_format, "%%s^l%%s^tl%04d%%d%%%%", tab);
    std::snprintf(name_format, sizeof name_format, "%%s^l%%s^tl%04d%%s", tab);
    std::snprintf(label_format, sizeof label_format, "%%s^l%%s:^tl%04d%%s", tab);
    // The text so far goes in as an argument of each step and not as the format, so a percent sign
    // in a name is printed as it stands.
    text = Msg_Format("%s^l", text);
    // The formats are built here from the tab stop; the screen texts only fill them.
    if (tore) text = Msg_Format(zahl_format, text, e1(E1_TORE), tore);
    if (vorlagen) text = Msg_Format(zahl_format, text, e1(E1_VORLAGEN), vorlagen);
    if (zweikaempfe) text = Msg_Format(prozent_format, text, e1(E1_ZWEIKAMPF), Spielerzeile_Zweikampf_Prozent(spieler));
    if (was & SPIELERZEILE_TIP_ZUSTAND) {
        // Clamped because it selects one of five consecutive words, unlike the picture lookup,
        // which answers an odd value with -1.
        const int halb = std::clamp(Spieler_Get_Halbe_Erschoepfung(spieler), 0, 4);
        text = Msg_Format(label_format, text, e1(E1_KONDITION), Screen_Text(TEXT_EINSETZEN_2_SCREEN, E2_FRISCH + halb));
        text = Msg_Format(label_format, text, e1(E1_MORAL), Spielerzeile_Moral_Text(spieler));
    }
    if (aktive[0] >= 0) {
        // Rebuilt without the value placeholder: this line starts with the label alone, and the
        // names are then appended one by one with commas between them.
        std::snprintf(name_format, sizeof name_format, "%%s^l%%s^tl%04d", tab);
        text = Msg_Format(name_format, text, e1(E1_AKTIVE));
        for (int k = 0; k < 3 && aktive[k] >= 0; ++k)
            text = Msg_Format("%s%s%s", text, k ? ", " : "", Attribut_Definition[aktive[k]].name);
        // The full form is restored because the line for the attribute being learned uses it
        // again.
        std::snprintf(name_format, sizeof name_format, "%%s^l%%s^tl%04d%%s", tab);
    }
    if (was & SPIELERZEILE_TIP_ERLOES)
        text = Msg_Format(text_format, text, e1(E1_ERLOES), Bank_Geld_Zu_Text(static_cast<float>(erloes), team, -1));
    if (marktwert)
        text = Msg_Format(text_format, text, e1(E1_MARKTWERT), Bank_Geld_Zu_Text(static_cast<float>(marktwert), team, -1));
    if (gehalt) text = Msg_Format(text_format, text, e1(E1_GEHALT), Bank_Geld_Zu_Text(static_cast<float>(gehalt), team, -1));
    if (lernt >= 0) text = Msg_Format(name_format, text, e1(E1_LERNT), Attribut_Definition[lernt].name);
    if (rollen) {
        // Cut in the same way for a varying number of roles. It need not be restored, as no later
        // line uses this format.
        std::snprintf(label_format, sizeof label_format, "%%s^l%%s:^tl%04d", tab);
        text = Msg_Format(label_format, text, Screen_Text(TEXT_TAKTIK_SCREEN, TAKTIK_ROLLEN));
        for (const Spielerzeile_Rolle& r : SPIELERZEILE_ROLLEN)
            if (rollen & r.flag) text = Msg_Format("%s%s ", text, Screen_Text(TEXT_TAKTIK_SCREEN, r.text));
    }
    return text;
}
