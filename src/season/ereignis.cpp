/*
 * Reads event texts from a config file or a memory block into a packed list and draws from it at
 * random after matches and in the daily call. A drawn event either takes effect at once, with a
 * news item, or goes out as a priced question whose answer comes back through Ereignis_Antwort.
 * Ereignis_Init or Ereignis_Aus_Text has to run first; without it the triggers return at once. The
 * list, its counters and the single buffer behind Ereignis_Get are shared, so the result of one
 * draw lasts only until the next.
 */
#include "season/ereignis.h"
#include "season/ereignis_test.h"

#include "club/attribut.h"
#include "club/bank.h"
#include "club/global.h"
#include "club/spieler.h"
#include "club/stadion.h"
#include "club/team.h"
#include "club/teamaufbau.h"
#include "club/teamspieler.h"
#include "club/teamwertung.h"
#include "gfx/gfx.h"
#include "menu/texte.h"
#include "os/os_text.h"
#include "platform/app.h"
#include "platform/liste.h"
#include "platform/msg.h"
#include "platform/read_config.h"
#include "platform/sortmisch.h"
#include "platform/util.h"
#include "season/kalender.h"
#include "season/news.h"
#include "season/richter.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <strings.h>
#include <vector>

namespace {

// Indexed by category number, so the order here must match the EREIGNIS_ constants;
// offene_ebene_lesen stores the index as the category.
constexpr const char* KATEGORIE_NAMEN[EREIGNIS_KATEGORIEN] = {
    "RANDALE",
    "SERIEN_SIEGE",
    "SERIEN_NIEDERLAGEN",
    "SPIELER_NEGATIVES_ATTRIBUT_WEG",
    "SPIELER_BEENDET_AKTUELLES_TRAINING",
    "SPIELER_NEGATIVES_ATTRIBUT_DAZU",
    "ZUSCHAUER_EUPHORIE",
    "SPIELER_NICHT_EINGESETZT",
    "SPIELERGEWERKSCHAFT_UNZUFRIEDEN",
    "SPIELERGEWERKSCHAFT_ZUFRIEDEN",
    "SPIELER_TALENT_JETZT_ERLERNBAR",
    "SPIELER_TALENT_NICHT_MEHR_ERLERNBAR",
    "SPIELERGEWERKSCHAFT_WAHL",
    "SPIELER_MAXSTAEKE_VERAENDERT",
    "MANAGER_WECHSEL",
    "STADIONALTER",
};

// Ereignis_Zufall draws among the first 100 events of a category at most; later ones are stored
// but cannot come up.
constexpr int MAX_PRO_KATEGORIE = 100;
constexpr int MAX_WAHL_VERSUCHE = 101;
constexpr int MAX_ATTRIBUT_VERSUCHE = 100;
constexpr int MAX_VORAUSSETZUNG_TIEFE = 8;
constexpr int SPIELER_MAX = 20;

bool initialisiert = false;
Liste_Element liste{};
// True only once Liste_Init has run and Liste_Lookup has confirmed the list; it keeps
// Liste_Delete_All and Liste_Find_Key away from a list that was never set up.
bool liste_da = false;
Liste_Element* letztes = nullptr; // appending behind it keeps the events in file order
// Doubles as the key of the next event. It grows only after a successful insert, so the keys run
// from 0 without gaps, which the scan in Ereignis_Zufall relies on.
int anzahl = 0;
int je_kategorie[EREIGNIS_KATEGORIEN] = {};
// The one buffer that Ereignis_Get unpacks into. A caller that needs an event beyond the next
// lookup has to copy it.
Ereignis_Eintrag eintrag;

// Both bounds can come up: callers use z(0, n - 1) directly as an index, so n must be at least 1.
int z(int a, int b) { return SortMisch_Zufall(a, b); }

// Leaves initialisiert alone, so a reload keeps the module usable. letztes must be reset too, or
// the next insert would hang behind an element of the deleted list.
void liste_leeren()
{
    if (liste_da) Liste_Delete_All(&liste);
    liste_da = false;
    letztes = nullptr;
    anzahl = 0;
    for (int& n : je_kategorie) n = 0;
}

// ---- reading the event file ------------------------------------------------------------------

struct Roh {
    // Slot 0 is TEXT, 1 is JA_TEXT and 2 is NEIN_TEXT, the same order as TEXT_SCHLUESSEL and the
    // art argument of Ereignis_Text_Argumente.
    std::string text[3];
    bool text_da[3] = {false, false, false};
    int text_zeile[3] = {0, 0, 0};
    // Stays -1 when KATEGORIE is absent or its name is unknown; speichern then refuses the event.
    int kategorie = -1;
    int wert1 = 0, wert2 = 0, sound = 0;
    // False until the first NEUES_EREIGNIS, so entries standing before it are read but never
    // stored.
    bool begonnen = false;
    int zeile = 0;
};

// The events of the game's file are read for the start, which ends on damage in it;
// an event text handed in by other means reports nothing.
bool aus_datei = false;

template <typename... A> void schaden(const char* format, A... a)
{
    if (aus_datei) Read_Config_Schaden(READ_CONFIG_EREIGNIS, 0, 0, format, a...);
}

const char* const TEXT_SCHLUESSEL[3] = {"TEXT", "JA_TEXT", "NEIN_TEXT"};

// Appends the four bytes in the machine's own order. Ereignis_Get copies them back with memcpy,
// because after a text of odd length they need not be aligned.
void int_anhaengen(std::vector<uint8_t>& b, int32_t v)
{
    const uint8_t* p = reinterpret_cast<const uint8_t*>(&v);
    b.insert(b.end(), p, p + 4);
}

// Keeps an event that names a known category and whose texts print exactly what their
// category hands them; a text that would read other arguments is refused with a message.
void speichern(const Roh& r)
{
    if (!r.begonnen) return;
    if (r.kategorie < 0) {
        schaden("ist beschädigt (Zeile %d: ein Ereignis ohne bekannte Kategorie)"_cp, r.zeile);
        return;
    }
    // The check waits until the event is complete, since KATEGORIE, WERT1 and WERT2 may follow the
    // text and decide which arguments it gets. A null result means the category does not print
    // that text, so it goes in unchecked.
    for (int a = 0; a < 3; ++a) {
        const char* erwartet = Ereignis_Text_Argumente(r.kategorie, a, r.wert1, r.wert2);
        if (!r.text_da[a] || !erwartet) continue;
        if (!Gfx_Text_Format_Passt(r.text[a].c_str(), erwartet, true)) {
            Util_Message("[%d] Syntax-Error in ereignis.cfg:\n - (903) %s passt nicht zur Kategorie %s (%.60s)\n\n",
                         r.text_zeile[a], TEXT_SCHLUESSEL[a], KATEGORIE_NAMEN[r.kategorie], r.text[a].c_str());
            schaden("ist beschädigt (Zeile %d: %s passt nicht zur Kategorie %s)"_cp, r.text_zeile[a], TEXT_SCHLUESSEL[a],
                    KATEGORIE_NAMEN[r.kategorie]);
            return;
        }
    }
    // Packs the event as three texts, each a 32-bit length counting the final zero and then the
    // bytes, followed by category, WERT1, WERT2 and sound. "Ja" takes seven bytes: the length 3,
    // two letters and a zero. A text that was not given is stored as length 1 and a zero.
    std::vector<uint8_t> b;
    for (const std::string& t : r.text) {
        int_anhaengen(b, static_cast<int32_t>(t.size() + 1));
        b.insert(b.end(), t.begin(), t.end());
        b.push_back(0);
    }
    for (int v : {r.kategorie, r.wert1, r.wert2, r.sound}) int_anhaengen(b, v);
    // The list is set up with the first accepted event, so a file without one leaves liste_da
    // false and Ereignis_Get returns null.
    if (!liste_da) {
        Liste_Init(&liste);
        liste_da = Liste_Lookup(&liste) >= 0;
        if (!liste_da) return;
    }
    // A failed insert changes neither letztes nor the counters, so the next event takes over the
    // same key.
    if (Liste_Element* e = Liste_Insert(&liste, letztes, b.data(), static_cast<int>(b.size()), anzahl)) {
        letztes = e;
        ++anzahl;
        ++je_kategorie[r.kategorie];
    }
}

void offene_ebene_lesen()
{
    Roh r;
    for (;;) {
        char key[64];
        // The key is copied into its own buffer, cut to 63 characters, before further Read_Config
        // calls are made. An empty key marks the end of the input.
        std::snprintf(key, sizeof key, "%s", Read_Config_Next_Entry(nullptr, true));
        if (!key[0]) break;
        const int zeile = Read_Config_Get_Line();
        if (strcasecmp(key, "NEUES_EREIGNIS") == 0) {
            // A new event closes the one before it. The first call finds begonnen false and does
            // nothing; the last event has no successor and is stored after the loop.
            speichern(r);
            r = Roh{};
            r.begonnen = true;
            r.zeile = zeile;
            continue;
        }
        int text = -1;
        for (int a = 0; a < 3; ++a)
            if (strcasecmp(key, TEXT_SCHLUESSEL[a]) == 0) text = a;
        if (text >= 0) {
            // The first text of a kind wins; a repeated one is reported and skipped.
            if (r.text_da[text]) {
                Util_Message("[%d] Warning in ereignis.cfg:\n - (801) mehr als eine Text in einem Ereignis\n\n", zeile);
                continue;
            }
            r.text_da[text] = true;
            r.text_zeile[text] = zeile;
            // Cut so that the text and its zero fit the length limit that Ereignis_Get enforces
            // when it unpacks the event.
            r.text[text] = std::string(Read_Config_Get_Value()).substr(0, EREIGNIS_TEXT_MAX);
        } else if (strcasecmp(key, "KATEGORIE") == 0) {
            // Reset first, so that a second KATEGORIE with an unknown name does not leave the
            // earlier category standing.
            r.kategorie = -1;
            for (int k = 0; k < EREIGNIS_KATEGORIEN; ++k)
                if (strcasecmp(Read_Config_Get_Value(), KATEGORIE_NAMEN[k]) == 0) r.kategorie = k;
        } else if (strcasecmp(key, "WERT1") == 0) {
            r.wert1 = Read_Config_Get_Int();
        } else if (strcasecmp(key, "WERT2") == 0) {
            r.wert2 = Read_Config_Get_Int();
        } else if (strcasecmp(key, "SOUND") == 0) {
            r.sound = Read_Config_Get_Int();
        } else if (strcasecmp(key, "INFOTEXT") != 0) {
            // INFOTEXT is accepted without effect. Other unknown keys are reported, but the event
            // being read goes on and can still be stored.
            Util_Message("[%d] Syntax-Error in ereignis.cfg:\n - (902) Unbekannter Befehl (%s)\n\n", zeile, key);
            schaden("ist beschädigt (Zeile %d: unbekannter Eintrag \"%s\")"_cp, zeile, Read_Config_Zitat(key));
        }
    }
    speichern(r);
    Msg_Debug("EREIGNIS AUSGELESEN !\n");
}

// ---- helpers of the triggers -----------------------------------------------------------------

bool team_ok(int team) { return team >= 0 && team < Team_Globale.anzahl_teams; }

// An event's text filled with the arguments its category was checked for at load.
const char* fuellen(const char* format, ...)
{
    // Variadic arguments are not checked against a format that comes from the file. The caller
    // must pass them in the order and with the types that Ereignis_Text_Argumente names: s for a
    // text, d for an int.
    va_list ap;
    va_start(ap, format);
    const char* text = Msg_VFormat(format, ap);
    va_end(ap);
    return text;
}

// The finished text goes through "%s", so a percent sign in a name is not taken for a format.
// Ereignis_Jeden_Tag passes team -1 for news that belongs to no single club.
void nachricht(int team, const char* text) { News_Neu(-1, team, -1, NEWS_MELDUNG, nullptr, "%s", text); }

const char* spielername(int spieler) { return Spieler_String(SP_NACHNAME, spieler, nullptr, READ); }

const char* attributname(int attribut)
{
    if (attribut < 0 || attribut >= GLOBAL_MAX_ATTRIBUTE) return "";
    return Attribut_Definition[attribut].name;
}

const char* geld(int betrag, int team) { return Bank_Geld_Zu_Text(static_cast<float>(betrag), team, -1); }

// Rounds nothing; it limits a 64-bit amount to the range of an int. -500 becomes 0, and 3000000000
// becomes 2147483647.
int preis_runden(long long preis)
{
    return static_cast<int>(std::clamp(preis, 0LL, static_cast<long long>(0x7fffffff)));
}

struct Kader {
    int spieler[SPIELER_MAX];
    int n = 0;
};

// Reads the whole squad into a large buffer and keeps the first 20 players, which is also the size
// of the array in kandidat. Entries from n on are not set, so callers must stay below n and check
// for an empty squad before drawing.
Kader kader(int team)
{
    Kader k;
    int alle[MAX_TRANSFERMARKTSPIELER];
    const int n = Teamspieler_Ins_Array(team, alle, MAX_TRANSFERMARKTSPIELER, 0);
    k.n = std::clamp(n, 0, SPIELER_MAX);
    std::copy(alle, alle + k.n, k.spieler);
    return k;
}

// One of the squad's players that the test picks out, drawn from the game's table; -1
// when none qualifies (and nothing is drawn).
template <typename Test> int kandidat(const Kader& k, Test test)
{
    int kandidaten[SPIELER_MAX], m = 0;
    for (int i = 0; i < k.n; ++i)
        if (test(k.spieler[i])) kandidaten[m++] = k.spieler[i];
    if (m == 0) return -1;
    return kandidaten[z(0, m - 1)];
}

// Only the count is used; negatives_weg makes the same call again to get at the attributes
// themselves.
int negative(int spieler)
{
    int neg[3];
    return Attribute_Get_Attribute(spieler, neg, 3, 2);
}

// The club's average strength in half stars.
int durchschnitt(int team, int n) { return n > 0 ? Team_Get_Staerke(team, 0) / n : 0; }

void frage(int team, int spieler, int kategorie, int wert, const Ereignis_Eintrag& e, int preis, const char* text)
{
    // Carries what Ereignis_Antwort needs to act later: the category comes back as wert_16, wert
    // as wert_20, the event's number as wert_24 and the price as wert_28. Nothing is booked at
    // this point. The price is fixed here, so the club pays the amount the text named.
    const Richter_Anfrage a{RICHTER_EREIGNIS, team,     spieler, Kalender_Get_Tag() + RICHTER_FRIST_TAGE,
                            kategorie,        wert,     e.nummer, preis, e.sound, RICHTER_OFFEN};
    News_Neu(-1, team, -1, NEWS_FRAGE, &a, "%s", text);
}

void stadion_aendern(int team, Stadion_Daten* st, const Ereignis_Eintrag& e)
{
    int komfort = st->komfort;
    if (e.wert2 != 0) {
        // The loss varies by five around WERT2: with 10 it is 5 to 15, so a comfort of 30 ends
        // between 15 and 25.
        const int minus = z(e.wert2 - 5, e.wert2 + 5);
        komfort = std::clamp(st->komfort - minus, 0, 100);
        st->komfort = komfort;
    }
    if (e.wert1 != 0) Bank_Ueberweisung(team, -1, static_cast<float>(e.wert1), BANK_KAT_SONSTIGES, 1, -1);
    // The four cases follow the same test for zero as Ereignis_Text_Argumente, which answers "sd",
    // "s", "d" or "" for them. Changing one side alone would hand a text arguments it was not
    // checked for.
    if (e.wert1 != 0 && e.wert2 != 0) nachricht(team, fuellen(e.text, geld(e.wert1, team), komfort));
    else if (e.wert1 != 0) nachricht(team, fuellen(e.text, geld(e.wert1, team)));
    else if (e.wert2 != 0) nachricht(team, fuellen(e.text, komfort));
    else nachricht(team, fuellen(e.text));
}

bool hat(int spieler, int attribut) { return Attribute_Hat_Attribut(spieler, attribut) != 0; }

// Draws a bad habit the player does not have yet and asks its condition; -1 when the
// condition cancels it.
int schlechte_angewohnheit(int p, int team, int n)
{
    int a = -1;
    // Draws until a habit from 40 to 46 turns up that the player lacks. The limit ends the search
    // for a player who has all seven.
    for (int v = 0; v < MAX_ATTRIBUT_VERSUCHE && a < 0; ++v) {
        const int versuch = z(40, 46);
        if (!hat(p, versuch)) a = versuch;
    }
    if (a < 0) return -1;
    const int halbsterne = Spieler_Wert(SP_HALBSTERN_STAERKE, p, 0, READ);
    bool abbruch = false;
    switch (a) {
    case 40:
        abbruch = halbsterne < 10 || Spieler_Wert(SP_REST_EINSAETZE, p, 0, READ) > 50 || hat(p, 10);
        break;
    case 41:
        // Without attribute 10 the player must be more than two half stars above the average: at
        // an average of 8 he needs 11, since 10 - 2 is not above 8.
        abbruch = !hat(p, 10) && halbsterne - 2 <= durchschnitt(team, n);
        break;
    case 42:
    case 43: {
        // One chance in three, and only for a player without attribute 13. The draw comes before
        // the test, so it uses up a random number either way.
        const int w = z(0, 2);
        abbruch = !(w == 0 && !hat(p, 13));
        break;
    }
    case 44: {
        const int w = z(0, 2);
        abbruch = !(w == 0 && !hat(p, 14));
        break;
    }
    case 45: {
        const int w = z(0, 1);
        abbruch = !(w == 0 && hat(p, 13) && !hat(p, 10));
        break;
    }
    // Only 46 gets here, as the search draws from 40 to 46.
    default: {
        const int w = z(0, 2);
        abbruch = !(w == 0 && !hat(p, 15) && !hat(p, 16));
        break;
    }
    }
    return abbruch ? -1 : a;
}

void negatives_weg(int team, const Kader& k)
{
    Ereignis_Eintrag* e = Ereignis_Zufall(EREIGNIS_NEGATIVES_ATTRIBUT_WEG);
    if (!e) return;
    const int p = kandidat(k, [](int s) { return negative(s) > 0; });
    if (p < 0) return;
    int neg[3];
    // kandidat accepted only players with at least one such attribute; the clamp also keeps the
    // index inside the three entries of neg.
    const int anz = std::clamp(Attribute_Get_Attribute(p, neg, 3, 2), 1, 3);
    const int attribut = neg[z(0, anz - 1)];
    const int stufe = z(0, 4);
    // The factor runs from 300 to 2300 in steps of 500. WERT1 70 with stufe 2 costs 70 * 1300 =
    // 91000. The same WERT1 is the success threshold in Ereignis_Antwort, so better odds cost
    // more.
    const int preis = preis_runden(static_cast<long long>(e->wert1) * (300 + 500 * stufe));
    frage(team, p, EREIGNIS_NEGATIVES_ATTRIBUT_WEG, attribut, *e, preis,
          fuellen(e->text, spielername(p), geld(preis, team), attributname(attribut)));
}

void negatives_dazu(int team, const Kader& k)
{
    Ereignis_Eintrag* e = Ereignis_Zufall(EREIGNIS_NEGATIVES_ATTRIBUT_DAZU);
    if (!e) return;
    // Players who already have three are left out, so the event adds no fourth.
    const int p = kandidat(k, [](int s) { return negative(s) < 3; });
    if (p < 0) return;
    const int attribut = schlechte_angewohnheit(p, team, k.n);
    // Takes effect without a question to the club. The news is sent only if the attribute was
    // really set.
    if (attribut < 0 || !Attribut_Spieler_Setze_Wert(p, attribut, 0)) return;
    nachricht(team, fuellen(e->text, spielername(p), attributname(attribut)));
}

void training_beenden(int team, const Kader& k)
{
    Ereignis_Eintrag* e = Ereignis_Zufall(EREIGNIS_TRAINING_BEENDET);
    if (!e) return;
    // Needs a squad that is not empty; Ereignis_Spielerentwicklung checks n before it calls.
    const int p = k.spieler[z(0, k.n - 1)];
    const int attribut = Attribute_Get_Lernattribut(p);
    if (attribut < 0 || attribut >= GLOBAL_MAX_ATTRIBUTE) return;
    const Attribut_Definition_Struct& d = Attribut_Definition[attribut];
    const int stufe = z(2, 6);
    // The number of training units for the whole attribute, rounded down. With no points per unit
    // it is 0, which avoids a division by zero and makes the offer free.
    const long long einheiten = d.punkte_training > 0 ? d.noetige_punkte / d.punkte_training : 0;
    // stufe 2 to 6 gives 60 down to 20 percent of the full cost. At 50 per unit, a factor of 100,
    // 20 units and stufe 3, the price is 100000 * 50 / 100 = 50000.
    const long long preis = static_cast<long long>(d.kostpreis_pro_training) *
                            Global_Parameter.faktor_attribut_training_kosten * einheiten * (80 - 10 * stufe) / 100;
    const int betrag = preis_runden(preis);
    frage(team, p, EREIGNIS_TRAINING_BEENDET, attribut, *e, betrag,
          fuellen(e->text, spielername(p), attributname(attribut), geld(betrag, team)));
}

void maxstaerke(int team, const Kader& k)
{
    Ereignis_Eintrag* e = Ereignis_Zufall(EREIGNIS_MAXSTAERKE);
    if (!e) return;
    const int p = kandidat(k, [](int s) {
        const int max = Spieler_Wert(SP_HALBSTERN_MAX_STAERKE, s, 0, READ);
        // The upper limit of 11 leaves room for a rise, since the new maximum is capped at 12.
        return max >= 3 && max <= 11;
    });
    if (p < 0) return;
    const int max = Spieler_Wert(SP_HALBSTERN_MAX_STAERKE, p, 0, READ);
    const int schritt = z(1, 2);
    // Adds one or two whole stars, counted in half stars: 7 becomes 9 or 11, while 11 becomes 12
    // in both cases.
    const int neu = std::min(max + 2 * schritt, 12);
    const int stufe = z(2, 6);
    // A new maximum of 11 with stufe 4 costs 11 * 20000 * 40 / 100 = 88000.
    const int preis = neu * 20000 * (80 - 10 * stufe) / 100;
    // The new maximum travels in the place where the other questions carry an attribute number;
    // Ereignis_Antwort writes it to the player. The text shows whole stars, hence the halving.
    frage(team, p, EREIGNIS_MAXSTAERKE, neu, *e, preis,
          fuellen(e->text, spielername(p), max / 2, neu / 2, geld(preis, team)));
}

} // namespace

// ---- the event list ---------------------------------------------------------------------------

const char* Ereignis_Kategorie_Name(int kategorie)
{
    return kategorie >= 0 && kategorie < EREIGNIS_KATEGORIEN ? KATEGORIE_NAMEN[kategorie] : nullptr;
}

// Returns one letter for each argument that a text is printed with, s for a string and d for an
// int. Null means the category does not print this text, while "" means it prints the text without
// arguments. It has to change together with the fuellen calls.
const char* Ereignis_Text_Argumente(int kategorie, int art, int wert1, int wert2)
{
    // Money is always printed as a money text; strengths, comfort and percentages as numbers.
    switch (kategorie) {
    case EREIGNIS_RANDALE:
    case EREIGNIS_STADIONALTER:
        if (art != 0) return nullptr;
        if (wert1 && wert2) return "sd";
        if (wert1) return "s";
        if (wert2) return "d";
        return "";
    case EREIGNIS_SERIEN_SIEGE:
    case EREIGNIS_SERIEN_NIEDERLAGEN:
        return art == 0 ? "s" : nullptr;
    case EREIGNIS_NEGATIVES_ATTRIBUT_WEG:
        // JA_TEXT and NEIN_TEXT are both checked here, because this is the one offer that can fail
        // after it was accepted.
        return art == 0 ? "sss" : "ss";
    case EREIGNIS_TRAINING_BEENDET:
        return art == 0 ? "sss" : art == 1 ? "ss" : nullptr;
    case EREIGNIS_NEGATIVES_ATTRIBUT_DAZU:
    case EREIGNIS_TALENT_ERLERNBAR:
    case EREIGNIS_TALENT_NICHT_MEHR_ERLERNBAR:
        return art == 0 ? "ss" : nullptr;
    case EREIGNIS_ZUSCHAUER_EUPHORIE:
        return art == 0 ? "" : nullptr;
    case EREIGNIS_NICHT_EINGESETZT:
        return art == 0 ? "s" : nullptr;
    case EREIGNIS_GEWERKSCHAFT_UNZUFRIEDEN:
    case EREIGNIS_GEWERKSCHAFT_ZUFRIEDEN:
        return art == 0 ? "d" : nullptr;
    case EREIGNIS_GEWERKSCHAFT_WAHL:
        return art == 0 ? "sd" : nullptr;
    case EREIGNIS_MAXSTAERKE:
        return art == 0 ? "sdds" : art == 1 ? "sd" : nullptr;
    default:
        return nullptr;
    }
}

void Ereignis_Init()
{
    liste_leeren();
    // Set before loading, so the module counts as initialised even when the file cannot be opened.
    // The list is then empty and draws return null.
    initialisiert = true;
    Ereignis_Neu_Laden(0);
}

// Until Ereignis_Init or Ereignis_Aus_Text runs again the triggers do nothing; Ereignis_Neu_Laden
// alone does not set the flag.
void Ereignis_Free()
{
    liste_leeren();
    initialisiert = false;
}

int Ereignis_Ist_Init()
{
    if (initialisiert) return 1;
    Msg_Debug("Ereignismodul nicht initialisiert");
    return 0;
}

void Ereignis_Neu_Laden(int slot)
{
    // The old events go before the file is opened, so a failed open leaves none behind.
    liste_leeren();
    if (!Read_Config_Open_Noetig(READ_CONFIG_EREIGNIS, slot, -1, true)) {
        // The events belong to the game's data: without them it does not start.
        Msg_Debug("EREIGNISCONFIG NICHT DA !\n");
        App_Daten_Pruefen();
        return;
    }
    // Damage is reported for slot 0 only; other slots load without the report, and what speichern
    // refuses is simply left out.
    aus_datei = slot == 0;
    offene_ebene_lesen();
    // Every kind of event has its texts in the file; one that has none was cut off.
    for (int k = 0; k < EREIGNIS_KATEGORIEN; ++k)
        if (je_kategorie[k] == 0) {
            // Names the first missing category only and then stops. Refused events are not
            // counted, so a category whose events were all refused is missing as well.
            schaden("ist unvollständig (kein Ereignis der Kategorie %s)"_cp, KATEGORIE_NAMEN[k]);
            break;
        }
    aus_datei = false;
    Read_Config_Close();
}

// Replaces the current list with events from memory and returns how many were accepted, or 0 if
// the block cannot be opened. It does not check that every category is present.
int Ereignis_Aus_Text(const char* text, int laenge)
{
    liste_leeren();
    initialisiert = true;
    if (!Read_Config_Open_MemBlock(text, laenge, READ_CONFIG_EREIGNIS, 0, -1)) return 0;
    offene_ebene_lesen();
    Read_Config_Close();
    return anzahl;
}

int Ereignis_Anzahl() { return anzahl; }

Ereignis_Eintrag* Ereignis_Get(int nummer)
{
    if (!Ereignis_Ist_Init() || !liste_da) return nullptr;
    Liste_Element* el = Liste_Find_Key(&liste, nummer);
    if (!el || !el->data) return nullptr;
    const uint8_t* p = static_cast<const uint8_t*>(el->data);
    // total_size includes the list's own node header, so that is taken off to find the end of the
    // packed event.
    const uint8_t* ende = p + (el->total_size - LISTE_KNOTEN_GROESSE);
    char* ziele[3] = {eintrag.text, eintrag.ja_text, eintrag.nein_text};
    for (char* ziel : ziele) {
        int32_t l;
        if (ende - p < 4) return nullptr;
        std::memcpy(&l, p, 4);
        p += 4;
        // Each length is checked against the target buffer and the remaining bytes before copying.
        // On a null return the shared buffer may already be partly overwritten.
        if (l < 1 || l > EREIGNIS_TEXT_MAX + 1 || ende - p < l) return nullptr;
        std::memcpy(ziel, p, static_cast<size_t>(l));
        ziel[l - 1] = 0;
        p += l;
    }
    int32_t werte[4];
    if (ende - p < static_cast<long>(sizeof werte)) return nullptr;
    std::memcpy(werte, p, sizeof werte);
    eintrag.kategorie = werte[0];
    eintrag.wert1 = werte[1];
    eintrag.wert2 = werte[2];
    eintrag.sound = werte[3];
    eintrag.nummer = nummer;
    return &eintrag;
}

Ereignis_Eintrag* Ereignis_Zufall(int kategorie)
{
    if (!Ereignis_Ist_Init()) return nullptr;
    int treffer[MAX_PRO_KATEGORIE], n = 0;
    for (int nummer = 0; nummer < EREIGNIS_MAX && n < MAX_PRO_KATEGORIE; ++nummer) {
        const Ereignis_Eintrag* e = Ereignis_Get(nummer);
        // Numbers have no gaps, so the first one that is missing ends the scan.
        if (!e) break;
        if (e->kategorie == kategorie) treffer[n++] = nummer;
    }
    if (n == 0) return nullptr;
    // The scan has overwritten the shared buffer with later events, so the chosen one is unpacked
    // again. Without a match no random number is drawn.
    return Ereignis_Get(treffer[z(0, n - 1)]);
}

// ---- triggers -------------------------------------------------------------------------------------

void Ereignis_Nach_Spiel(int team, int siege, int niederlagen)
{
    if (!Ereignis_Ist_Init() || !team_ok(team)) return;
    // One call in four gets past this point, before the streaks are looked at.
    if (z(0, 3) != 2) return;
    // Fires at streaks of 5, 10, 15 and so on.
    if (siege > 0 && siege % 5 == 0) {
        if (Ereignis_Eintrag* e = Ereignis_Zufall(EREIGNIS_SERIEN_SIEGE)) {
            const int stufe = z(0, 4);
            // Pays 80 to 120 percent of WERT1 in steps of ten: 50000 with stufe 3 gives 110 *
            // 50000 / 100 = 55000. The booking below goes to the club; for defeats the same sum is
            // taken from it.
            const int preis = preis_runden(static_cast<long long>(80 + 10 * stufe) * e->wert1 / 100);
            nachricht(team, fuellen(e->text, geld(preis, team)));
            Bank_Ueberweisung(-1, team, static_cast<float>(preis), BANK_KAT_PRAEMIE, 1, -1);
        }
    }
    if (niederlagen > 0 && niederlagen % 5 == 0) {
        if (Ereignis_Eintrag* e = Ereignis_Zufall(EREIGNIS_SERIEN_NIEDERLAGEN)) {
            const int stufe = z(0, 4);
            const int preis = preis_runden(static_cast<long long>(80 + 10 * stufe) * e->wert1 / 100);
            nachricht(team, fuellen(e->text, geld(preis, team)));
            Bank_Ueberweisung(team, -1, static_cast<float>(preis), BANK_KAT_SONSTIGES, 1, -1);
        }
    }
    const int wurf = z(0, 5);
    if (wurf != 3 || !(siege > 2 || niederlagen > 2)) return;
    // The test above needs a streak of at least three on one side, so fewer than three defeats
    // means three or more wins.
    if (niederlagen < 3) {
        Ereignis_Eintrag* e = Ereignis_Zufall(EREIGNIS_TALENT_ERLERNBAR);
        if (!e) return;
        const int attribut = 34 + z(0, 5);
        const Kader k = kader(team);
        if (k.n == 0) return;
        const int p = k.spieler[z(0, k.n - 1)];
        // hat is asked first because Ereignis_Talent_Erlernbar also returns 1 for a talent the
        // player already has, which would be no news.
        if (!hat(p, attribut) && Ereignis_Talent_Erlernbar(p, attribut))
            nachricht(team, fuellen(e->text, spielername(p), attributname(attribut)));
    } else {
        Ereignis_Eintrag* e = Ereignis_Zufall(EREIGNIS_TALENT_NICHT_MEHR_ERLERNBAR);
        if (!e) return;
        const int attribut = 20 + z(0, 19);
        const Kader k = kader(team);
        if (k.n == 0) return;
        const int p = k.spieler[z(0, k.n - 1)];
        // Here the attribute comes before the player. The category is checked as "ss", which
        // cannot tell a swapped order, so the file's text relies on this one.
        if (Attribute_Ist_Freischaltbar(p, attribut) && Attribut_Spieler_Setze_Wert(p, attribut, 2))
            nachricht(team, fuellen(e->text, attributname(attribut), spielername(p)));
    }
}

void Ereignis_Spielerentwicklung(int team, int seite, int heimtore, int gasttore)
{
    if (!Ereignis_Ist_Init() || !team_ok(team)) return;
    if (z(0, 2) != 1) return;
    const Kader k = kader(team);
    if (k.n > 0) {
        // Each event has its own roll, and several can strike on the same call. z(0, 20) == 0 is
        // one chance in 21.
        if (z(0, 20) == 0) negatives_weg(team, k);
        if (z(0, 10) == 0) negatives_dazu(team, k);
        if (z(0, 5) == 0) training_beenden(team, k);
        if (z(0, 10) == 0) maxstaerke(team, k);
        // A riot follows a defeat of the home side only.
        if (z(0, 20) == 5 && seite == 0 && heimtore < gasttore) {
            Ereignis_Eintrag* e = Ereignis_Zufall(EREIGNIS_RANDALE);
            Stadion_Daten* st = e ? Stadion_Get_Stadion(team, 1) : nullptr;
            // The chance grows with modell: 3 gives three of six draws, and 0 rules the riot out.
            if (e && st && st->komfort > 20 && z(0, 5) < st->modell) stadion_aendern(team, st, *e);
        }
    }
    // Stands outside the squad check, so it also runs for a club without players.
    Ereignis_Stadionalter(team);
    Gfx_Textcache_Leeren();
}

void Ereignis_Stadionalter(int team)
{
    if (!Ereignis_Ist_Init() || !team_ok(team)) return;
    Ereignis_Eintrag* e = Ereignis_Zufall(EREIGNIS_STADIONALTER);
    if (!e) return;
    const int r = z(0, 100);
    // Three of the 101 values pass, about three percent. The event was drawn before this roll, so
    // a random number is used up even when nothing happens.
    if (r != 0 && r != 50 && r != 100) return;
    Stadion_Daten* st = Stadion_Get_Stadion(team, 1);
    // Unlike the riot, the comparison includes equality, so even modell 0 has one chance in six.
    if (st && st->komfort > 20 && z(0, 5) <= st->modell) stadion_aendern(team, st, *e);
}

void Ereignis_Spieler_Nicht_Eingesetzt(int team, int spieler)
{
    if (!Ereignis_Ist_Init() || !team_ok(team)) return;
    if (z(0, 20) == 5) {
        if (Ereignis_Eintrag* e = Ereignis_Zufall(EREIGNIS_NICHT_EINGESETZT)) {
            const Kader k = kader(team);
            const int halbsterne = Spieler_Wert(SP_HALBSTERN_STAERKE, spieler, 0, READ);
            const int serie = Spieler_Wert(SP_EINSATZSERIE, spieler, 0, READ);
            const auto status = static_cast<uint32_t>(Spieler_Wert(SP_STATUS, spieler, 0, READ));
            const int moral = Spieler_Wert(SP_MORAL, spieler, 0, READ);
            // The player must be more than one half star above the average, and serie must be at
            // least 4: 4 * 100 / 9 is 44, while 3 gives 33 and falls short of 35.
            if (halbsterne - 1 > durchschnitt(team, k.n) && serie * 100 / 9 >= 35 &&
                !(status & SP_STATUS_NICHT_VERFUEGBAR) && moral >= 1) {
                nachricht(team, fuellen(e->text, spielername(spieler)));
                int neu = moral - 1;
                // A second point is lost in 10 of 101 draws, and only from a moral of 2 up, so the
                // result does not drop below 0.
                if (moral >= 2) {
                    if (z(0, 100) <= 9) neu = moral - 2;
                }
                Spieler_Wert(SP_MORAL, spieler, neu, WRITE);
            }
        }
    }
    Gfx_Textcache_Leeren();
}

void Ereignis_Jeden_Tag()
{
    if (!Ereignis_Ist_Init()) return;
    if (z(0, 250) == 50) {
        Ereignis_Eintrag* e = Ereignis_Zufall(EREIGNIS_ZUSCHAUER_EUPHORIE);
        if (e && Stadion_Set_Preisniveau(e->wert1)) nachricht(-1, fuellen(e->text));
    }
    // The union events below wait until day 366, and then run on about one day in eleven.
    if (Bank_Zufallszahl(0, 10) != 5 || Kalender_Get_Tag() <= 365) return;
    // -1 stands for no president and leads straight to an election; otherwise a new one comes with
    // one chance in 1201.
    if (Spieler_Get_Gewerkschafts_Praesi() == -1 || z(0, 1200) == 200) {
        const int stimmung = z(0, 1);
        Ereignis_Eintrag* e = nullptr;
        for (int v = 0; v < MAX_WAHL_VERSUCHE; ++v) {
            e = Ereignis_Zufall(EREIGNIS_GEWERKSCHAFT_WAHL);
            if (!e || e->wert1 == stimmung) break;
            // Drops an event of the wrong mood, so that e is null if no attempt finds a match and
            // the election does not take place.
            e = nullptr;
        }
        if (e && Spieler_Setze_Gewerkschafts_Praesi(stimmung)) {
            // Copied because e points into the shared buffer, which another lookup would
            // overwrite.
            const Ereignis_Eintrag wahl = *e;
            if (Team_Set_Moral(wahl.wert2)) {
                // The size of the value is the player's number and its sign the mood, so -57 is
                // player 57 leading a dissatisfied union.
                const int praesi = std::abs(Spieler_Get_Gewerkschafts_Praesi());
                nachricht(-1, fuellen(wahl.text, Spieler_String(SP_VOLLNAME, praesi, nullptr, READ),
                                      std::abs(wahl.wert2)));
            }
        }
    }
    const int praesi = Spieler_Get_Gewerkschafts_Praesi();
    const int kategorie =
        praesi < -1 ? EREIGNIS_GEWERKSCHAFT_UNZUFRIEDEN : praesi > 1 ? EREIGNIS_GEWERKSCHAFT_ZUFRIEDEN : -1;
    // Values from -1 to 1 choose no category and end here.
    if (kategorie < 0 || z(0, 600) != 200) return;
    Ereignis_Eintrag* e = Ereignis_Zufall(kategorie);
    if (!e) return;
    const Ereignis_Eintrag stimmung = *e;
    if (Team_Set_Moral(stimmung.wert1)) nachricht(-1, fuellen(stimmung.text, std::abs(stimmung.wert1)));
}

void Ereignis_Antwort(const Richter_Anfrage* a)
{
    if (!a || !Ereignis_Ist_Init()) return;
    const Ereignis_Eintrag* gefunden = Ereignis_Get(a->wert_24);
    // The general request fields are read back as frage filled them. For EREIGNIS_MAXSTAERKE
    // attribut holds the new maximum in half stars, not an attribute number.
    const int team = a->team, p = a->anderes_team, attribut = a->wert_20, preis = a->wert_28;
    // The offer was made for a player of the club; one who has left since is not the
    // club's to pay for, and an event read anew may no longer be the one that asked.
    if (gefunden && a->antwort == 1 && team_ok(team) && p >= 0 && p < Spieler_Anzahl &&
        Spieler_Get_Team(p) == team && gefunden->kategorie == a->wert_16) {
        const Ereignis_Eintrag e = *gefunden;
        switch (e.kategorie) {
        case EREIGNIS_NEGATIVES_ATTRIBUT_WEG: {
            // Paid before the roll, so the club bears the cost even if the attempt fails.
            Bank_Ueberweisung(team, -1, static_cast<float>(preis), BANK_KAT_SONSTIGES, 1, -1);
            const int wurf = z(10, 100);
            // With WERT1 70 the draws 10 to 69 succeed, 60 of 91.
            if (wurf < e.wert1) {
                nachricht(team, fuellen(e.ja_text, spielername(p), attributname(attribut)));
                Attribut_Spieler_Setze_Wert(p, attribut, e.wert1 < 80 ? 3 : 2);
            } else {
                nachricht(team, fuellen(e.nein_text, spielername(p), attributname(attribut)));
            }
            break;
        }
        case EREIGNIS_TRAINING_BEENDET:
            // A player who has gained the attribute since the offer is skipped, and the club then
            // pays nothing.
            if (attribut >= 0 && attribut < GLOBAL_MAX_ATTRIBUTE && !hat(p, attribut)) {
                // Attribute numbers serve directly as Spieler_Wert fields; writing the full points
                // needed completes the training.
                Spieler_Wert(attribut, p, Attribut_Definition[attribut].noetige_punkte, WRITE);
                Bank_Ueberweisung(team, -1, static_cast<float>(preis), BANK_KAT_SONSTIGES, 1, -1);
                nachricht(team, fuellen(e.ja_text, spielername(p), attributname(attribut)));
            }
            break;
        case EREIGNIS_MAXSTAERKE:
            Bank_Ueberweisung(team, -1, static_cast<float>(preis), BANK_KAT_SONSTIGES, 1, -1);
            Spieler_Wert(SP_HALBSTERN_MAX_STAERKE, p, attribut, WRITE);
            nachricht(team, fuellen(e.ja_text, spielername(p), attribut / 2));
            break;
        default:
            break;
        }
    }
    Gfx_Textcache_Leeren();
}

// More than a query: it unlocks the attribute and its prerequisites for the player by setting them
// to 3, and returns 1 if the attribute is then learnable or already held.
int Ereignis_Talent_Erlernbar(int spieler, int attribut)
{
    // Prerequisites are learnable in the same way, down to a bounded depth (a circle of
    // prerequisites in the parameters file would otherwise never end).
    struct Pruefung {
        static int lauf(int spieler, int attribut, int tiefe)
        {
            // Depth starts at 0, so chains of up to nine attributes pass; a circle ends here with
            // 0, and that failure carries back to the first call.
            if (tiefe > MAX_VORAUSSETZUNG_TIEFE || attribut < 0 || attribut >= GLOBAL_MAX_ATTRIBUTE) return 0;
            int vor[3];
            const int n = std::clamp(Attribute_Get_Voraussetzungen(attribut, vor), 0, 3);
            for (int i = 0; i < n; ++i)
                if (!lauf(spieler, vor[i], tiefe + 1)) return 0;
            if (hat(spieler, attribut)) return 1;
            return Attribut_Spieler_Setze_Wert(spieler, attribut, 3) ? 1 : 0;
        }
    };
    return Pruefung::lauf(spieler, attribut, 0);
}
