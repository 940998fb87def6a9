/*
 * Keeps one stadium record per club in a linked list, optionally with a match history directly
 * behind it, and works out building costs, crowds and takings from it. Reads go through
 * Stadion_Get_Stadion, which on a network client first fetches the club's record from the server.
 * On a match day the crowd calculation books the money and enters the match in the history, and
 * the result is filled in afterwards. Stadion_Init has to come first, and pointers into the list
 * stay good only until the record is replaced.
 */
#include "club/stadion.h"
#include "club/stadion_test.h"

#include "club/attribut.h"
#include "club/bank.h"
#include "club/manager.h"
#include "club/sitzung.h"
#include "club/spieler.h"
#include "club/team.h"
#include "club/teamspieler.h"
#include "club/teamwertung.h"
#include "menu/texte.h"
#include "os/os_text.h"
#include "platform/io.h"
#include "platform/liste.h"
#include "platform/msg.h"
#include "platform/netzmodus.h"
#include "platform/read_config.h"
#include "platform/sortmisch.h"
#include "platform/util.h"
#include "platform/w32_memory.h"
#include "season/season.h"
#include "transport/fernaufruf.h"

#include <cstdlib>
#include <cstring>
#include <strings.h>
#include <vector>

const Stadion_Modell Stadion_Modelle_Standard[STADION_MODELLE] = {
    {"*0", 1000, 9000, 0, 10000, 100, 0, 10000, 30},
    {"*1", 5000, 16000, 1200000, 10000, 150, 0, 30000, 40},
    {"*2", 12000, 32000, 3500000, 20000, 300, 0, 50000, 50},
    {"*3", 25000, 45000, 12000000, 50000, 600, 0, 70000, 60},
    {"*4", 35000, 70000, 35000000, 80000, 800, 0, 90000, 80},
    {"*5", 60000, 120000, 90000000, 120000, 1200, 0, 120000, 90},
};
// The working copy that the configuration keys change. Stadion_Init sets only the names again, so
// configured numbers survive it.
Stadion_Modell Stadion_Modelle[STADION_MODELLE] = {
    Stadion_Modelle_Standard[0], Stadion_Modelle_Standard[1], Stadion_Modelle_Standard[2],
    Stadion_Modelle_Standard[3], Stadion_Modelle_Standard[4], Stadion_Modelle_Standard[5],
};
int Stadion_Zuschauer_Level = 0;
int Stadion_Normpreis_Level = 0;
// Percentage applied to every crowd, 100 being normal. Stadion_Set_Preisniveau moves it away and
// Stadion_Betriebskosten_Buchen lets it drift back.
int Stadion_Preisniveau = 100;

namespace {

// These two are the permitted payload sizes of a list element; eintraege_pruefen removes the
// others.
constexpr int DATEN = sizeof(Stadion_Daten);
constexpr int MIT_HISTORIE = sizeof(Stadion_Daten) + sizeof(Stadion_Historie);

Liste_Element stadionliste;
bool initialisiert = false;
// Says that the active club's record in the list is the server's, so
// Stadion_Internet_Client_Get_Stadion need not ask again.
bool cache_aktuell = false; // a client's own stadium
int cfg_modell = -1;        // the model the configuration's model keys set

// Filled by Stadion_Get_Stadion when a copy is asked for. There is one pair for the whole program,
// so the next such call overwrites what the previous caller was given.
Stadion_Daten kopie;
Stadion_Historie historie_kopie;

// Stands in for a missing record in the crowd calculation; it is not in the list, so nothing is
// entered for it.
const Stadion_Daten standard_stadion = {-1, "", 20, 20000, 80, 2, 0, 0, 0};

int modell_index(int m) { return m < 0 ? 0 : m >= STADION_MODELLE ? STADION_MODELLE - 1 : m; }

// Every match looks stadiums up by club several times (the ground, the crowd and the
// takings; a neutral ground is drawn club by club until one is big enough), and the list
// holds an element per club. So the first element of each club number is kept in an array,
// taken anew whenever the stadium list has linked or unlinked an element or its head was
// set up or moved since (Liste_Stand_Von): every writer of the stadium list goes through
// the list's own calls. Club numbers outside the array's range are looked up by walking
// the list.
constexpr int INDEX_GRENZE = 1 << 16;
struct Stadionindex {
    bool gueltig = false;
    uint32_t stand = 0;
    int slot = -1; // the list's place in the registry, as last found
    std::vector<Liste_Element*> nach_team;
};
Stadionindex stadionindex;

// Null when the club has no stadium or the module is not initialised. An index entry is a bare
// pointer into the list, so the change counter must be compared before each use: after a deletion
// the old entry could point at a freed element.
Liste_Element* element_von(int team)
{
    if (!initialisiert) return nullptr;
    if (team < 0 || team >= INDEX_GRENZE) return Liste_Find_Key(&stadionliste, team);
    Stadionindex& x = stadionindex;
    const uint32_t stand = Liste_Stand_Von(&stadionliste, &x.slot);
    if (!x.gueltig || x.stand != stand) {
        x.gueltig = true;
        x.stand = stand;
        // Keeps the array's length but empties every entry, so a club whose element is gone is not
        // found any more.
        x.nach_team.assign(x.nach_team.size(), nullptr);
        for (Liste_Element* e = stadionliste.next; e; e = e->next) {
            if (e->key < 0 || e->key >= INDEX_GRENZE) continue;
            const auto k = static_cast<size_t>(e->key);
            if (k >= x.nach_team.size()) x.nach_team.resize(k + 1, nullptr);
            // The first element of a number wins, as later ones must not replace it.
            if (!x.nach_team[k]) x.nach_team[k] = e;
        }
    }
    const auto k = static_cast<size_t>(team);
    return k < x.nach_team.size() ? x.nach_team[k] : nullptr;
}

Stadion_Historie* inline_historie(Liste_Element* e)
{
    // The element's size decides, not the stored historie field, which can come from a file or
    // from the server.
    if (e->total_size - LISTE_KNOTEN_GROESSE < MIT_HISTORIE) return nullptr;
    return reinterpret_cast<Stadion_Historie*>(static_cast<unsigned char*>(e->data) + DATEN);
}

// Removes records of a size that is neither the record nor the record with its
// history, so nothing reads past an element; models outside the table are clamped.
void eintraege_pruefen()
{
    Liste_Element* e = stadionliste.next;
    while (e) {
        // Read before the element may be deleted, since its own next pointer is gone afterwards.
        Liste_Element* weiter = e->next;
        int laenge = e->total_size - LISTE_KNOTEN_GROESSE;
        if (laenge != DATEN && laenge != MIT_HISTORIE) {
            Msg_Debug("Stadion: Eintrag mit Groesse %d verworfen", laenge);
            Liste_Delete_Element(&stadionliste, e);
        } else {
            auto* s = static_cast<Stadion_Daten*>(e->data);
            s->modell = modell_index(s->modell);
            // A loaded name need not end in a zero; this makes it a proper string.
            s->name[sizeof s->name - 1] = '\0';
        }
        e = weiter;
    }
}

// The league value of the team's league, a percentage of the ticket price: the calendar
// position of its competition, 100 without league. A position below 50 is a league's
// without a price of its own (the competitions' template gives 5) and counts as 100.
int liga_wert(int team)
{
    int liga = Team_Wert(TEAM_LIGA, team, 0, READ);
    if (liga == -1) return 100;
    int f = 100;
    Wettbewerb_Get_Grafik_Nummer(liga, &f);
    return f < 50 ? 100 : f;
}

// 100 - place * 100 / N, clamped to 40..100, for a club with ten ranked matches.
bool tabellen_teil(int team, int* prozent)
{
    Rangliste_Eintrag* r = nullptr;
    // On false the percentage is left untouched, and the caller puts in its own default and gives
    // the table less weight.
    if (!Rangliste_Get_Team(team, &r) || r->punkte[RANGLISTE_SPIELE - 1] == 0) return false;
    // Place 3 of 18 gives 100 - 16 = 84; place 15 gives 17, which is raised to 40.
    int n = Rangliste_Anzahl();
    if (n <= 0) return false;
    *prozent = Util_Clamp(100 - r->platz_gesamt * 100 / n, 40, 100, -1);
    return true;
}

void name_kopieren(char* ziel, const char* quelle)
{
    // The target holds 30 characters; strncpy does not terminate a longer name, so the last one is
    // set by hand. A null source gives an empty name.
    std::strncpy(ziel, quelle ? quelle : "", 29);
    ziel[29] = '\0';
}

} // namespace

// ---------------------------------------------------------------------------------
// Module life

void Stadion_Init()
{
    // A second call drops the stadiums held so far instead of leaking them.
    if (initialisiert) Stadion_DeInit();
    for (int m = 0; m < STADION_MODELLE; ++m) {
        static const char* const referenzen[STADION_MODELLE] = {"*0", "*1", "*2", "*3", "*4", "*5"};
        // Without the screen texts (a world loaded for a tool or a test) the name stays the reference.
        Stadion_Modelle[m].name = referenzen[m];
        if (Screen_Texte[TEXT_STADION_SCREEN][m])
            Gfx_Text_Referenz_Aufloesen(&Stadion_Modelle[m].name, Screen_Texte[TEXT_STADION_SCREEN]);
    }
    Liste_Init(&stadionliste);
    initialisiert = true;
    cfg_modell = -1;
}

int Stadion_DeInit()
{
    if (!initialisiert) return 0;
    Liste_Delete_All(&stadionliste);
    initialisiert = false;
    return 1;
}

int Stadion_Ist_Initialisiert()
{
    if (initialisiert) return 1;
    Msg_Debug("%s", "Stadion muß initialisiert werden"_cp);
    return 0;
}

void Stadion_Client_Init()
{
    // The client starts with an empty list, so the cache mark must fall as well or its own stadium
    // would never be fetched.
    Stadion_Init();
    cache_aktuell = false;
}

int Stadion_Write_Bin_Block(FILE* stream)
{
    if (!Stadion_Ist_Initialisiert()) return 0;
    int32_t niveau = Stadion_Preisniveau;
    // The price level goes before the list, and Stadion_Read_Bin_Block reads in the same order.
    int ok = IO_Write(stream, &niveau, sizeof niveau);
    ok &= Liste_Save_File(stream, &stadionliste);
    return ok;
}

int Stadion_Read_Bin_Block(FILE* stream)
{
    int ok = 0;
    if (Stadion_Ist_Initialisiert()) {
        int32_t niveau = 100;
        ok = IO_Read(stream, &niveau, sizeof niveau);
        if (ok) Stadion_Preisniveau = Util_Clamp(niveau, 25, 200, -1);
        if (ok) ok = Liste_Load_File(stream, &stadionliste);
        // Runs even after a failed load, so whatever did arrive in the list has a valid size
        // before the history marks are set below.
        eintraege_pruefen();
    }
    Stadion_Historie_Umhaengen();
    return ok;
}

// Sets each record's historie field from the element's real size. It is needed after every load,
// as a wrong 1 would promise a history that is not behind the record.
void Stadion_Historie_Umhaengen()
{
    if (!initialisiert) return;
    for (Liste_Element* e = stadionliste.next; e; e = e->next)
        static_cast<Stadion_Daten*>(e->data)->historie = inline_historie(e) ? 1 : 0;
}

// True means the key belongs to the stadiums and is dealt with. A STADION_MODELL_n key only
// chooses the model, counted from 1 (STADION_MODELL_1 is index 0), and the field keys after it
// write to that model until another is chosen.
bool Stadion_Cfg_Befehl(const char* key)
{
    if (!key) return false;
    for (int m = 0; m < STADION_MODELLE; ++m)
        if (strcasecmp(key, Msg_Format("STADION_MODELL_%d", m + 1)) == 0) {
            cfg_modell = m;
            return true;
        }
    struct Feld {
        const char* key;
        int32_t Stadion_Modell::* wert;
        int min, max;
    };
    static const Feld felder[] = {
        {"MIN_KAPAZITAET", &Stadion_Modell::min_kapazitaet, 0, 150000},
        {"MAX_KAPAZITAET", &Stadion_Modell::max_kapazitaet, 0, 150000},
        {"BAUPREIS", &Stadion_Modell::baupreis, 0, 500000000},
        {"PLATZ_BAUPREIS", &Stadion_Modell::platz_baupreis, 0, 5000000},
        {"GRUNDPREIS_PRO_SPIEL", &Stadion_Modell::grundpreis_pro_spiel, 0, 5000000},
        {"KOMFORT_BAUPREIS", &Stadion_Modell::komfort_baupreis, 0, 5000000},
        {"PLATZKOSTEN", &Stadion_Modell::platzkosten, 0, 10000},
        {"NORMKOMFORT", &Stadion_Modell::normkomfort, 0, 100},
    };
    for (const Feld& f : felder) {
        if (strcasecmp(key, f.key) != 0) continue;
        // A field key before any model key has no target: it is reported and still counts as
        // handled.
        if (cfg_modell < 0) {
            Util_Message("Kein Stadion initialisiert");
            return true;
        }
        Stadion_Modelle[cfg_modell].*f.wert = Util_Clamp(Read_Config_Get_Int(), f.min, f.max, -1);
        return true;
    }
    if (strcasecmp(key, "STADION_ZUSCHAUER_LEVEL") == 0) {
        Stadion_Zuschauer_Level = Util_Clamp(Read_Config_Get_Int(), 0, 1000, -1);
        return true;
    }
    if (strcasecmp(key, "STADION_NORMPREIS_LEVEL") == 0) {
        Stadion_Normpreis_Level = Util_Clamp(Read_Config_Get_Int(), 1, 40, -1);
        return true;
    }
    return false;
}

// ---------------------------------------------------------------------------------
// Records

int Stadion_Naechstes_Modell(int kapazitaet)
{
    // Compares with the middle of each model's range. In the standard table 16000 is 5500 from
    // model 1 (middle 10500) and 6000 from model 2 (middle 22000), so it gets model 1. On a tie
    // the earlier model stays.
    int bestes = 2;
    int64_t abstand = 2000000;
    for (int m = 0; m < STADION_MODELLE; ++m) {
        int64_t mitte = (static_cast<int64_t>(Stadion_Modelle[m].min_kapazitaet) + Stadion_Modelle[m].max_kapazitaet) / 2;
        int64_t d = std::llabs(kapazitaet - mitte);
        if (d < abstand) {
            abstand = d;
            bestes = m;
        }
    }
    return bestes;
}

// A valid model whose maximum is 0 gives 1, so 0 stands for a model number outside the table.
int Stadion_Get_Max_Kapazitaet(int modell)
{
    if (modell < 0 || modell >= STADION_MODELLE) return 0;
    return Stadion_Modelle[modell].max_kapazitaet ? Stadion_Modelle[modell].max_kapazitaet : 1;
}

// Replaces the club's stadium. The template's model, comfort and price are not kept: model and
// comfort follow from the capacity, the price from strength and league. The history comes from the
// argument, else from the template.
int Stadion_Neu(int team, const Stadion_Daten* vorlage, const Stadion_Historie* historie)
{
    if (Netzwerk_Ist_Client()) return 0;
    Stadion_Daten s = vorlage ? *vorlage : Stadion_Daten{};
    const Stadion_Historie* h = historie ? historie : vorlage ? Stadion_Get_Historie(vorlage) : nullptr;
    Stadion_Historie vh{};
    if (h) vh = *h; // the template may be the record this call replaces
    if (s.kapazitaet != 0) {
        // Only full thousands are kept: 12750 becomes 12000.
        s.kapazitaet = s.kapazitaet / 1000 * 1000;
    } else {
        s.kapazitaet = 20000;
        s.komfort = 80;
        s.modell = 2;
        s.preis = 20;
    }
    s.modell = Stadion_Naechstes_Modell(s.kapazitaet);
    s.komfort = Stadion_Modelle[s.modell].normkomfort;
    int staerke = Team_Get_Staerke(team, TEAM_STAERKE_VERFUEGBAR);
    if (staerke == -1) {
        s.preis = 20;
    } else {
        // The same mix as in the crowd calculation, as if the guest were equally strong. Strength
        // 500 gives 500 + 600 = 1100; with price level 5 and league value 100 the price is (55 +
        // 5) * 100 / 100 + 1 = 61.
        staerke = staerke + staerke * 120 / 100;
        s.preis = (staerke / 20 + Stadion_Normpreis_Level) * liga_wert(team) / 100 + 1;
    }
    if (!Stadion_Ist_Initialisiert()) return 0;
    // Removed before the insert so that the club keeps a single record; the template was copied
    // above in case it was this one.
    if (Liste_Element* alt = element_von(team)) Liste_Delete_Element(&stadionliste, alt);
    s.team = team;
    s.name[sizeof s.name - 1] = '\0';
    unsigned char block[MIT_HISTORIE];
    s.historie = h ? 1 : 0;
    if (h) {
        // Frees the slots other than the league's and starts every match count at 0. The totals
        // and best matches of the old history are carried over.
        for (int c = 1; c < STADION_SLOTS; ++c) vh.wettbewerb[c] = -1;
        for (int c = 0; c < STADION_SLOTS; ++c) vh.spiele[c] = 0;
        std::memcpy(block + DATEN, &vh, sizeof vh);
    }
    std::memcpy(block, &s, sizeof s);
    return Liste_Insert(&stadionliste, nullptr, block, h ? MIT_HISTORIE : DATEN, team) ? 1 : 0;
}

int Stadion_Loeschen(int team)
{
    if (!Stadion_Ist_Initialisiert() || Netzwerk_Ist_Client()) return 0;
    Liste_Element* e = element_von(team);
    if (!e) return 0;
    Liste_Delete_Element(&stadionliste, e);
    return 1;
}

// With element set the caller gets the live record and changes to it count; with 0 it gets the
// shared copy. On a client the call may replace the club's element, so a pointer from an earlier
// call must not be used after it.
Stadion_Daten* Stadion_Get_Stadion(int team, int element)
{
    if (Netzwerk_Ist_Client()) Stadion_Internet_Client_Get_Stadion(team);
    Liste_Element* e = element_von(team);
    if (!e) return nullptr;
    auto* s = static_cast<Stadion_Daten*>(e->data);
    if (element) return s;
    kopie = *s;
    // The copy has no history behind it, so the history goes into its own variable and
    // Stadion_Get_Historie finds it by the copy's address.
    if (Stadion_Historie* h = inline_historie(e)) {
        historie_kopie = *h;
        kopie.historie = 1;
    } else {
        kopie.historie = 0;
    }
    return &kopie;
}

Stadion_Historie* Stadion_Get_Historie(const Stadion_Daten* stadion)
{
    // A caller's own copy of a record can still have the mark set. It ends in null below, because
    // its address matches neither the shared copy nor a list element.
    if (!stadion || !stadion->historie) return nullptr;
    if (stadion == &kopie) return &historie_kopie;
    if (!initialisiert) return nullptr;
    // Only a record of the list has its history behind it.
    for (Liste_Element* e = stadionliste.next; e; e = e->next)
        if (e->data == stadion) return inline_historie(e);
    return nullptr;
}

int Stadion_Get_Kapazitaet(int team)
{
    Stadion_Daten* s = Stadion_Get_Stadion(team, 1);
    return s ? s->kapazitaet : 0;
}

int Stadion_Get_Platzarten(int team, int* sitze, int* stehplaetze)
{
    Stadion_Daten* s = Stadion_Get_Stadion(team, 1);
    if (sitze) *sitze = s ? s->sitze : 0;
    if (stehplaetze) *stehplaetze = s ? s->stehplaetze : 0;
    return s ? 1 : 0;
}

// Makes it an all-seater of exactly this size, without payment and without checking the model's
// limits.
void Stadion_Setze_Sitzplaetze(int team, int sitze)
{
    Stadion_Daten* s = Stadion_Get_Stadion(team, 1);
    if (!s) return;
    s->sitze = sitze;
    s->kapazitaet = sitze;
    s->stehplaetze = 0;
}

char* Stadion_Get_Name(int team)
{
    Stadion_Daten* s = Stadion_Get_Stadion(team, 1);
    return s ? s->name : nullptr;
}

// ---------------------------------------------------------------------------------
// Building

int Stadion_Baukosten(const Stadion_Daten* stadion, int modell, int komfort, int kapazitaet)
{
    if (!stadion) return 0;
    const Stadion_Modell& m = Stadion_Modelle[modell_index(modell)];
    // Summed in 64 bits and cut to 2000000000 at the end, so a large order does not overflow the
    // int result.
    int64_t kosten = 0;
    // A new model is built at its smallest size and its normal comfort, whatever the old
    // stadium had; places and comfort beyond that are built on top of it.
    int64_t plaetze = stadion->kapazitaet, prozent = stadion->komfort;
    if (modell != stadion->modell) {
        kosten += m.baupreis;
        plaetze = m.min_kapazitaet;
        prozent = m.normkomfort;
    }
    // The place price is per 1000 places, so a stand costs in proportion to a new stadium.
    if (kapazitaet > plaetze) kosten += (kapazitaet - plaetze) * m.platz_baupreis / 1000;
    // Removing places costs a fixed price each, while lowering the comfort is free.
    if (kapazitaet < plaetze) kosten += (plaetze - kapazitaet) * STADION_RUECKBAU_PREIS;
    if (komfort > prozent) kosten += (komfort - prozent) * m.komfort_baupreis;
    return kosten > 2000000000 ? 2000000000 : static_cast<int>(kosten);
}

// Every check and the payment come before the first write, so a refused order leaves the stadium
// as it was. An order that costs nothing, such as a new ticket price alone, does not involve the
// bank.
int Stadion_Bauen(int team, int modell, int komfort, int kapazitaet, int preis)
{
    Stadion_Daten* s = Stadion_Get_Stadion(team, 1);
    if (!s) return 0;
    // Only the next model can be built; any other model value keeps the current one.
    int neues_modell = modell == s->modell + 1 && modell < STADION_MODELLE ? modell : s->modell;
    const Stadion_Modell& m = Stadion_Modelle[modell_index(neues_modell)];
    if (kapazitaet < m.min_kapazitaet || kapazitaet > m.max_kapazitaet) return 0;
    if (komfort < 0 || komfort > 100) return 0;
    if (preis < 1 || preis > STADION_MAX_PREIS) return 0;
    int kosten = Stadion_Baukosten(s, neues_modell, komfort, kapazitaet);
    // The bank waves amounts of 2e8 and more through without a cover test: the club
    // must be able to pay for its building whatever it costs.
    if (kosten > 0 && static_cast<int64_t>(kosten) > Bank_Get_Kontostand(team, 1, -1)) return 0;
    if (kosten > 0 && !Bank_Ueberweisung(team, -1, static_cast<float>(kosten), BANK_KAT_STADIONBAU, 0, -1)) return 0;
    // The payment may have fetched records on a client; look the stadium up again.
    s = Stadion_Get_Stadion(team, 1);
    if (!s) return 0;
    s->modell = neues_modell;
    s->komfort = komfort;
    s->preis = preis;
    if (kapazitaet != s->kapazitaet) {
        s->kapazitaet = kapazitaet;
        // Standing places are kept as far as they fit and seats make up the rest: from 20000 with
        // 5000 standing to 24000 gives 19000 seats.
        if (s->stehplaetze > kapazitaet) s->stehplaetze = kapazitaet;
        s->sitze = kapazitaet - s->stehplaetze;
    }
    return 1;
}

// ---------------------------------------------------------------------------------
// Match day

int Stadion_Fan_Spieler_Anzahl(int team)
{
    int liste[MAX_SPIELER_PRO_TEAM];
    int n = Teamspieler_Ins_Array(team, liste, MAX_SPIELER_PRO_TEAM, 48);
    // The count is cut to the array's size so that the loop cannot read past it.
    if (n > MAX_SPIELER_PRO_TEAM) n = MAX_SPIELER_PRO_TEAM;
    int fans = 0;
    for (int i = 0; i < n; ++i) fans += Attribute_Attribut_Aktief(liste[i], 39) ? 1 : 0;
    return fans;
}

int Stadion_Set_Preisniveau(int wert)
{
    // A new level is taken only while the old one is normal; during a deviation the call returns 0
    // and changes nothing.
    if (Stadion_Preisniveau != 100) return 0;
    Stadion_Preisniveau = Util_Clamp(wert, 25, 200, -1);
    return 1;
}

void Stadion_Betriebskosten_Buchen(int team)
{
    Stadion_Daten* s = Stadion_Get_Stadion(team, 1);
    if (!s) return;
    const Stadion_Modell& m = Stadion_Modelle[modell_index(s->modell)];
    int kosten = (s->kapazitaet / 1000) * m.platzkosten + m.grundpreis_pro_spiel;
    Bank_Ueberweisung(team, -1, static_cast<float>(kosten), BANK_KAT_STADIONKOSTEN, 1, -1);
    if (Stadion_Preisniveau != 100) {
        // A draw of 0 moves the level one point towards 100, so a level of 90 needs ten such draws
        // to recover.
        int wurf = SortMisch_Zufall(0, 30);
        if (wurf == 0) Stadion_Preisniveau += Stadion_Preisniveau < 100 ? 1 : -1;
    }
}

// Demand comes from strength and table places, is corrected for ticket price and comfort, and is
// then cut to the ground's capacity. Capacity and comfort are those of the ground played on, while
// the price is the home club's. With nur_gefragt set nothing is booked or recorded, but the random
// draws are still made, so two calls can differ.
int Stadion_Zuschauer_Und_Einnahmen(int spielort, const Spiele_Datensatz* spiel, int heim_anteil, int gast_anteil,
                                    int nur_gefragt)
{
    if (!spiel || spiel->heim == -1 || spiel->gast == -1) return 0;
    int h = spiel->heim;
    int a = spiel->gast;
    Stadion_Daten* sv_element = Stadion_Get_Stadion(spielort, 1);
    Stadion_Daten* sh_element = Stadion_Get_Stadion(h, 1);
    const Stadion_Daten& sv = sv_element ? *sv_element : standard_stadion;
    const Stadion_Daten& sh = sh_element ? *sh_element : standard_stadion;
    const Stadion_Modell& m = Stadion_Modelle[modell_index(sv.modell)];

    // Home and guest strength 500 with two and one fan players give 500 + 600 + 40 + 10 = 1150.
    int64_t summe = Team_Get_Staerke(h, TEAM_STAERKE_VERFUEGBAR) +
                    Team_Get_Staerke(a, TEAM_STAERKE_VERFUEGBAR) * 120 / 100 + 20 * Stadion_Fan_Spieler_Anzahl(h) +
                    10 * Stadion_Fan_Spieler_Anzahl(a);
    static constexpr int nach_schwierigkeit[5] = {120, 110, 100, 95, 85};
    int64_t level = static_cast<int64_t>(Stadion_Zuschauer_Level) *
                    nach_schwierigkeit[Util_Clamp(Spiel_Schwierigkeit, 0, 4, -1)] / 100;
    // With level 20 and an unchanged difficulty factor of 100, a sum of 1150 gives 25 * 1150 +
    // 2000 = 30750.
    int64_t d0 = (level * 125 / 100) * summe + 2000;

    // The weight of the table in the demand: 30 percent when both clubs are ranked, 15 with one, 0
    // with none.
    int w = 30;
    int ph = 80, pa = 75;
    if (!tabellen_teil(h, &ph)) {
        w -= 15;
        ph = 80;
    }
    if (!tabellen_teil(a, &pa)) {
        w -= 15;
        pa = 75;
    }
    // The home club's place counts far more than the guest's. With 84 and 62 it is 75 + 34 = 109,
    // squared and divided by 100 that is 118, and the demand from the table is 118 * 466 + 2000 =
    // 56988.
    int64_t t = ph * 90 / 100 + (pa * 110 / 100) / 2;
    t = t * t / 100;
    int64_t dt = t * 466 + 2000;
    int64_t d = (d0 * (100 - w) + dt * w) / 100;
    // The demand before the ticket price acts on it; the comfort test below uses this one.
    int64_t d1 = d;

    // The price the crowd finds fair.
    int64_t f = liga_wert(h);
    int64_t p = (summe / 20 + Stadion_Normpreis_Level) * f / 100;
    // Two well-placed clubs make a higher price fair: 90 and 90 raise it by 10 percent. A weak
    // guest at a strong home club lowers it: 40 means 90 percent.
    if (ph + pa > 170) p = p * (ph + pa - 70) / 100;
    if (pa < 50 && ph > 70) p = p * (pa + 50) / 100;
    // A model without normal comfort takes the comfort as normal.
    int64_t c = m.normkomfort > 0 ? static_cast<int64_t>(sv.komfort) * 100 / m.normkomfort : 100;
    c = c < 50 ? 50 : c > 150 ? 150 : c;
    // Only a quarter of the comfort ratio acts on the price. Normal comfort gives 25 + 75 = 100
    // percent, and the limits 50 and 150 give 87 and 112.
    c = c / 4;
    p = p * (c + 75) / 100;
    // Without strength and level the fair price would be 0: it counts as 1.
    if (p < 1) p = 1;

    int64_t preis = sh.preis;
    int64_t diff = preis - p;
    int64_t verhaeltnis = preis * 100 / p - 100;
    // Within 10 percent of the fair price nothing happens. Price 30 against a fair 25 is 20
    // percent over, and a draw of 12 leaves 100 - 5 * 12 = 40 percent of the demand. A large
    // excess makes the demand negative, which the floor of about 300 further down catches.
    if (verhaeltnis > 10) {
        int r = SortMisch_Zufall(11, 13);
        d = d * (100 - diff * r) / 100;
    } else if (verhaeltnis < -10) {
        // A cheap ticket gains at most five steps, so with a draw of 10 the demand grows by half
        // at most.
        if (diff < -5) diff = -5;
        int r = SortMisch_Zufall(7, 10);
        d = d * (100 - diff * r) / 100;
    }

    // More demand than the comfort holds turns people away.
    int64_t cap = m.min_kapazitaet;
    // Up to comfort 50 only the model's minimum counts. Comfort 80 adds 60 percent of the span:
    // 12000 to 32000 gives 24000.
    if (sv.komfort > 50)
        cap += static_cast<int64_t>(2 * sv.komfort - 100) * (m.max_kapazitaet - m.min_kapazitaet) / 100;
    if (cap < 1) cap = 1;
    if (d1 > cap) {
        // Demand at one and a half times the limit gives (150 - 90) / 10 = 6, then 36 + 100 = 136,
        // so about 73 percent remain. The divisor stops at 300, which leaves a third.
        int64_t q = (d1 * 100 / cap - 90) / 10;
        q = q > 1000 ? 1000 : q;
        q = q * q + 100;
        q = q < 100 ? 100 : q > 300 ? 300 : q;
        d = d * 100 / q;
    }

    int geld = Bank_Get_Kontostand(h, 0, -1);
    int r;
    // The poorer the home club, the higher the draw: 81 to 87 percent of the demand comes when it
    // is deep in debt, 75 to 81 percent when it is rich.
    if (geld < -500000) r = Rnd(6, 12);
    else if (geld <= 5000000) r = Rnd(0, 10);
    else r = Rnd(0, 6);
    if (d < 300) d = Rnd(250, 350);

    int64_t zuschauer = d * (r + 75) / 100;
    if (zuschauer > sv.kapazitaet) zuschauer = sv.kapazitaet;
    zuschauer = zuschauer * Stadion_Preisniveau / 100;
    int64_t einnahme = zuschauer * preis;

    if (!nur_gefragt) {
        // The shares are percentages of the gross takings, and each club's is booked separately.
        if (gast_anteil != 0 && einnahme != 0)
            Bank_Ueberweisung(-1, a, static_cast<float>(gast_anteil * einnahme / 100), BANK_KAT_ZUSCHAUER, 1, -1);
        if (heim_anteil != 0 && einnahme != 0)
            Bank_Ueberweisung(-1, h, static_cast<float>(heim_anteil * einnahme / 100), BANK_KAT_ZUSCHAUER, 1, -1);
        // The history belongs to the home club's own ground. The first test matters because two
        // missing records would be equal null pointers.
        if (sh_element && sh_element == sv_element)
            Stadion_Historie_Eintragen(sh_element, spiel, static_cast<int>(zuschauer), heim_anteil);
    }
    return static_cast<int>(zuschauer);
}

void Stadion_Historie_Eintragen(Stadion_Daten* stadion, const Spiele_Datensatz* spiel, int zuschauer,
                                int heim_anteil)
{
    Stadion_Historie* hist = Stadion_Get_Historie(stadion);
    if (!hist || !spiel) return;
    int wettbewerb = Wettbewerb_Get_Wurzel(spiel->wettbewerb);
    int heute = Kalender_Get_Tag();
    int liga = Wettbewerb_Von_Team(spiel->heim, 1);
    if (liga == -1) liga = Wettbewerb_Von_Team(spiel->heim, 0);

    int slot = -1;
    // Slot 0 is for the home club's league; other competitions share the remaining slots in the
    // order they turn up.
    if (wettbewerb == liga) {
        slot = 0;
    } else {
        for (int c = 1; c < STADION_SLOTS && slot < 0; ++c)
            if (hist->wettbewerb[c] == wettbewerb) slot = c;
        // A slot is also free again when its competition no longer has a root. With all slots
        // taken the match is not recorded.
        for (int c = 1; c < STADION_SLOTS && slot < 0; ++c)
            if (hist->wettbewerb[c] == -1 || Wettbewerb_Get_Wurzel(hist->wettbewerb[c]) == -1) slot = c;
        if (slot < 0) return;
    }
    hist->wettbewerb[slot] = static_cast<int8_t>(wettbewerb);
    // A match without spectators still claims the slot but counts in none of the figures.
    if (zuschauer == 0) return;
    int64_t einnahme = static_cast<int64_t>(zuschauer) * stadion->preis;
    int64_t anteil = heim_anteil * einnahme / 100;

    if (slot == 0) {
        int n = hist->spiele[0];
        int cap = stadion->kapazitaet;
        int neu = cap ? zuschauer * 100 / cap : 0;
        // A running average weighted with the matches so far: 60 percent after three matches and a
        // new 100 give (180 + 100) / 4 = 70. It relies on the match count being raised only at the
        // end.
        if (n == 0) hist->auslastung = static_cast<int8_t>(neu);
        else if (cap) hist->auslastung = static_cast<int8_t>((hist->auslastung * n + neu) / (n + 1));
        else hist->auslastung = static_cast<int8_t>(hist->auslastung * n / (n + 1));
        int i;
        // The count can come from a loaded history, and it is used as an array index just below.
        if (hist->ring_anzahl < 0 || hist->ring_anzahl > STADION_RING) hist->ring_anzahl = 0;
        if (hist->ring_anzahl < STADION_RING) {
            i = hist->ring_anzahl++;
        } else {
            // With the ring full every row moves up by one and the oldest match drops out, so the
            // entries stay in order of time and all rows and info share one index.
            for (auto& ring : hist->ringe) std::memmove(ring, ring + 1, sizeof(int32_t) * (STADION_RING - 1));
            std::memmove(hist->info, hist->info + 1, sizeof(int32_t) * (STADION_RING - 1));
            i = STADION_RING - 1;
        }
        hist->ringe[0][i] = zuschauer;
        hist->ringe[1][i] = static_cast<int32_t>(einnahme);
        hist->ringe[2][i] = stadion->preis;
        hist->ringe[3][i] = 100;
        hist->ringe[4][i] = 0;
        // Matchday in the low 16 bits, round above them: matchday 5 of round 1 is 65541.
        hist->info[i] = static_cast<uint16_t>(spiel->spieltag) | (spiel->durchgang << 16);
    }
    hist->summe_zuschauer[slot] += zuschauer;
    hist->summe_einnahme[slot] += static_cast<int32_t>(anteil);
    const char* gegner = Team_String(TEAM_NAME_ZEIGER, spiel->gast, nullptr, READ);
    // On a tie the newer match takes the record.
    if (zuschauer >= hist->beste_zuschauer[slot]) {
        hist->beste_zuschauer[slot] = zuschauer;
        hist->tag[slot][0] = heute;
        name_kopieren(hist->gegner[slot][0], gegner);
        // 0xFF marks a result still to come. Stadion_Ergebnis_Eintragen looks for the mark, so it
        // has to run after this function and before another match in the same slot.
        hist->ergebnis[slot][0][0] = 0xFF;
    }
    if (static_cast<float>(anteil) >= hist->beste_einnahme[slot]) {
        hist->beste_einnahme[slot] = static_cast<float>(anteil);
        hist->tag[slot][1] = heute;
        name_kopieren(hist->gegner[slot][1], gegner);
        hist->ergebnis[slot][1][0] = 0xFF;
    }
    hist->spiele[slot]++;
}

void Stadion_Ergebnis_Eintragen(const Spiele_Datensatz* spiel)
{
    if (!spiel || spiel->heim == -1 || spiel->gast == -1) return;
    Stadion_Historie* hist = Stadion_Get_Historie(Stadion_Get_Stadion(spiel->heim, 1));
    if (!hist) return;
    int wettbewerb = Wettbewerb_Get_Wurzel(spiel->wettbewerb);
    for (int c = 0; c < STADION_SLOTS; ++c) {
        // Compared by root competition, as stored by Stadion_Historie_Eintragen; otherwise the
        // slot would not be found.
        if (hist->wettbewerb[c] != wettbewerb) continue;
        for (auto& paar : hist->ergebnis[c])
            if (paar[0] == 0xFF) {
                paar[0] = spiel->heimtore;
                paar[1] = spiel->gasttore;
            }
    }
}

void Stadion_Wetter_Anpassen(int team, const Spiele_Datensatz* spiel)
{
    // Only looks the stadiums up; the weather does not depend on them.
    Stadion_Get_Stadion(team, 1);
    if (spiel) Stadion_Get_Stadion(spiel->gast, 1);
}

// ---------------------------------------------------------------------------------
// Network

int Stadion_Internet_Server_Send_Stadion(int team, void** block, int* laenge)
{
    // Both outputs are cleared first, so the caller finds no stale block after a refusal.
    if (block) *block = nullptr;
    if (laenge) *laenge = 0;
    if (!initialisiert || !block || !laenge) return 0;
    *laenge = Liste_Save_Mem(block, &stadionliste, team);
    return 1;
}

int Stadion_Internet_Server_Schreibe_Werte(int team, int modell, int komfort, int kapazitaet, int preis)
{
    // A client may build only for the club of its session. -1 is refused by itself, so it cannot
    // match a session without a club.
    if (team == -1 || team != Internet_Sitzung.aktuelles_team) return 0;
    // The client's values go through the same checks and the same payment as on a
    // single computer: the server books the building.
    return Stadion_Bauen(team, modell, komfort, kapazitaet, preis);
}

// Only reports whether the club has a stadium; it writes nothing.
int Stadion_Internet_Server_Schreibe_Werte_Ohne(int team) { return Stadion_Get_Stadion(team, 1) ? 1 : 0; }

// The client's own stadium is fetched once and then kept until the cache mark is cleared; any
// other club's is fetched on each call.
void Stadion_Internet_Client_Get_Stadion(int team)
{
    if (!Netzwerk_Ist_Client()) return;
    bool eigenes = team == Team_Globale.aktives_team;
    if (eigenes && cache_aktuell) return;
    void* block = nullptr;
    Internet_Aufruf<Anfrage::STADION_GET_STADION>(&block, team);
    if (block) {
        W32_Memory_Block kopf;
        // The call hands over only a pointer, so the length is taken from the heap block's header.
        size_t laenge = W32_Memory_H_Info(block, &kopf) ? static_cast<size_t>(kopf.user_size) : 0;
        if (laenge > 4 && initialisiert) {
            if (Liste_Element* alt = Liste_Find_Key(&stadionliste, team)) Liste_Delete_Element(&stadionliste, alt);
            // The answer is unpacked into a list of its own, and only elements of the club asked
            // for are taken over.
            Liste_Element tmp;
            Liste_Init(&tmp);
            if (Liste_Load_Mem(block, laenge, &tmp)) {
                for (Liste_Element* e = tmp.next; e; e = e->next)
                    if (e->key == team)
                        Liste_Insert(&stadionliste, nullptr, e->data, e->total_size - LISTE_KNOTEN_GROESSE, team);
            }
            Liste_Delete_All(&tmp);
            // The sizes are checked before the history marks are derived from them.
            eintraege_pruefen();
            Stadion_Historie_Umhaengen();
            cache_aktuell = eigenes;
        }
        W32_Memory_H_Free(block);
    }
}

void Stadion_Internet_Client_Refresh(int team)
{
    // Without this the fetch of the own stadium would return at once with the old record.
    cache_aktuell = false;
    Stadion_Internet_Client_Get_Stadion(team);
}

void Stadion_Set_Cache_Ungueltig() { cache_aktuell = false; }

int Stadion_Internet_Client_Schreibe_Werte(int team, const Stadion_Daten* stadion)
{
    if (!Netzwerk_Ist_Client() || !stadion) return 0;
    // The call gives no value back: whether it went through is the call's own state.
    Internet_Aufruf<Anfrage::STADION_SCHREIBE_WERTE>(team, stadion->modell, stadion->komfort, stadion->kapazitaet,
                                                     stadion->preis);
    // Read before the refresh, which may make a call of its own and so change the state of the
    // last one.
    const int ok = Internet_Client_Letzter_Aufruf_Ok();
    // Fetched again even after a refusal, so the client shows the values the server really holds.
    Stadion_Internet_Client_Refresh(Team_Globale.aktives_team);
    return ok;
}
