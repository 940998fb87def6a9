// The remote calls, in one table that both sides use: every row names a call (its id on
// the wire, a name that says what it does, its type string, and whether a connection may
// make it before it has bound a club). The server's handlers are the game's: it gives the
// dispatch one per row (an Anfrage_Handler_Liste). A client
// makes a call only through Internet_Aufruf<Anfrage::NAME>(...), which checks at compile
// time that the arguments fit the row's type string: their number, a value for every
// value letter, a pointer for every pointer letter (the address of a pointer for an "="
// output, something writable where data comes back) and, where the length is fixed and
// the argument's type says its size, room for that many bytes. The server runs a request
// only when its type string is the row's, so a client and its handler cannot disagree
// about a layout.
//
// A "%d" in a type string is a length only the call knows (a list of as many entries as
// it asks for): the call names it first, Internet_Aufruf<...>(Anfrage_Laengen{n}, ...),
// and the server takes any length there (its handler checks what it needs).
//
// Type strings: see transport/fernaufruf.h.
#pragma once
#include <array>
#include <tuple>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>

struct Internet_Argumente;
// A server handler: reads its arguments, sets the result (and a variable output), and
// marks the request as bad when the arguments do not fit.
using Anfrage_Handler = void (*)(Internet_Argumente&);

// One enumerator per row, in the order of the table.
enum class Anfrage : int {
    SPIELER,
    SPIELER_CLIENT_SEND,
    SPIELER_STARTINFO,
    SPIELER_NEUE_CLIENT_DATEN,
    SPIELER_TAUSCH_OKAY,
    TEAM_T,
    TEAM_T_FIX,
    TEAM_T_OWN,
    TEAM_T_BLOCK,
    TEAM_T_FIX_BLOCK,
    TEAM_CLIENT_SEND,
    TEAM_STARTINFO,
    TEAM_STARTTEAMS,
    TEAM_SPIELERBLOCK,
    TEAM_SET_USER_ACTIVE,
    MANAGER_DATEN,
    MANAGER_STARTINFO_1,
    MANAGER_STARTINFO_2,
    MANAGER_CLIENT_SEND,
    MANAGER_ICON_STATUS_LESEN,
    MANAGER_ICON_STATUS_SCHREIBEN,
    RICHTER_LISTE,
    RICHTER_LISTE_ELEMENT_NEU,
    TEST,
    KALENDER_SAISON,
    KALENDER_DATUM,
    KALENDER_KALENDER,
    KALENDER_ZEITPLAN,
    WETTBEWERB_INIT,
    WETTBEWERB_VOR_MENUE,
    SPIELE_LOCK_ADD,
    SPIELE_VOR_MENUE,
    SPIELE_INIT,
    SPIELE_SPIELEREIGNIS,
    SPIELE_TABELLE_BERECHNEN,
    SPIELE_GET_SPIELSTAENDE,
    NEWS_NEU,
    NEWS_EINTRAGEN,
    NEWS_LOESCHEN,
    STADION_GET_STADION,
    STADION_SCHREIBE_WERTE,
    STADION_SCHREIBE_WERTE_OHNE,
    RANGLISTE,
    WERBUNG_GET_WERBEFIRMEN,
    WERBUNG_VERTRAG_ABSCHLIESSEN,
    WERBUNG_SCHREIBE_WERTE,
    BANK_GET_DATEN_1,
    BANK_GET_DATEN_2,
    BANK_UEBERWEISUNG,
    BANK_BUCHUNGEN,
    BANK_VERTRAG,
    SPIELTAG_BEREIT,
    MINUTEN_SIGNAL,
    SPIELTAG_SLOT,
    SPIELFELD_LADEN,
    SPIELE_GET_SERIEN,
    SPIELE_GET_SPIELE_GEGEN,
    SPIELE_GET_TEAMSTATISTIK,
    SPIELE_GET_TABELLENPLAETZE,
    SPIELE_GET_SIEGER,
    SPIELE_SUCHE_WETTBEWERB_EREIGNIS,
    KALENDER_BEFEHL,
    ZUFALLSTABELLE,
    SPIEL_KENNUNG,
    SPIELTAG_WARTET_AUF,
    ANZAHL
};

// The server's handlers, one per row in the table's order (nullptr: the request is answered
// with result 0 and nothing done). The game fills it; the dispatch takes it.
using Anfrage_Handler_Liste = std::array<Anfrage_Handler, static_cast<size_t>(Anfrage::ANZAHL)>;

// Which club a request may name in its values (the club in its head is only the sender's
// word: the server takes the one the connection bound).
enum class Anfrage_Verein : uint8_t {
    BELIEBIG,       // any club or none (records every manager may read; a record module checks the rest)
    EIGENER,        // its first integer value names the asking club
    EIGENER_KEINER, // its first integer value names the asking club, or none (-1)
    EINER_EIGENER,  // one of its first two integer values names the asking club (a swap with another)
};
// Whether a request may come once the server has taken the club's turn today: the records
// a client sends back at the end of its turn come too late then (its club plays as the
// server left it).
enum class Anfrage_Zug : uint8_t { IMMER, NUR_OFFEN };
// What a request the server took counts for the asking club's turn: a look at records
// (something new the first time in a day), a change of the club's records (the same, and
// the end of a stretch of mere looks), or nothing by itself (the end of the turn and the
// goodbye count by what they change of it; a binding starts its record afresh).
enum class Anfrage_Taetigkeit : uint8_t { LESEN, AENDERN, KEINE };

struct Anfrage_Eintrag {
    Anfrage anfrage;
    int id;
    const char* name;
    const char* typen;
    // What any connection may ask before it has bound a club: the public records a
    // joining client reads to choose its club (never another club's private data), the
    // binding itself, and the empty call that keeps a quiet connection alive.
    bool vor_anmeldung = false;
    // The server's rules for a request of a bound club, applied by its dispatch before the
    // handler runs: a request that breaks one is refused.
    Anfrage_Verein verein = Anfrage_Verein::BELIEBIG;
    Anfrage_Zug zug = Anfrage_Zug::IMMER;
    Anfrage_Taetigkeit taetigkeit = Anfrage_Taetigkeit::LESEN;
};

// The table's rows, with short names for the rules' columns.
namespace anfrage_tabelle {
constexpr Anfrage_Verein ALLE = Anfrage_Verein::BELIEBIG, EIGEN = Anfrage_Verein::EIGENER,
                         EIGEN_KEIN = Anfrage_Verein::EIGENER_KEINER, EINER_EIGEN = Anfrage_Verein::EINER_EIGENER;
constexpr Anfrage_Zug IMMER = Anfrage_Zug::IMMER, OFFEN = Anfrage_Zug::NUR_OFFEN;
constexpr Anfrage_Taetigkeit LESEN = Anfrage_Taetigkeit::LESEN, AENDERN = Anfrage_Taetigkeit::AENDERN,
                             KEINE = Anfrage_Taetigkeit::KEINE;

// The table. Ids below 1000 address the records of players, teams, managers and the
// judge; from 1000 on they are the game's requests. Ids that no row names are answered
// with result 0 and the request's own data. The columns: row, id, name, type string,
// before the binding, the club it may name, after the server took the turn, what it counts.
inline constexpr Anfrage_Eintrag zeilen[] = {
    // clang-format off
    {Anfrage::SPIELER,                    0, "SPIELER",                     "iV<=0iiii",                          true,  ALLE,        IMMER, LESEN},
    {Anfrage::SPIELER_CLIENT_SEND,        1, "SPIELER_CLIENT_SEND",         "vV>3520",                            false, ALLE,        OFFEN, AENDERN},
    {Anfrage::SPIELER_STARTINFO,          2, "SPIELER_STARTINFO",           "vI4",                                true,  ALLE,        IMMER, LESEN},
    {Anfrage::SPIELER_NEUE_CLIENT_DATEN,  3, "CS_SPIELER_NEW_CLIENT_DATA",  "iV<=0",                              false, ALLE,        IMMER, LESEN},
    {Anfrage::SPIELER_TAUSCH_OKAY,        4, "CS_SPIELER_TAUSCH_OKAY",      "viiiiiI4",                           false, EINER_EIGEN, IMMER, AENDERN},
    {Anfrage::TEAM_T,                    10, "TEAM_T",                      "vV<52i",                             true,  ALLE,        IMMER, LESEN},
    {Anfrage::TEAM_T_FIX,                11, "TEAM_T_FIX",                  "vV<116i",                            true,  ALLE,        IMMER, LESEN},
    {Anfrage::TEAM_T_OWN,                12, "TEAM_T_OWN",                  "vW2V<768i",                          false, ALLE,        IMMER, LESEN},
    {Anfrage::TEAM_T_BLOCK,              13, "TEAM_T_BLOCK",                "vV<%d",                              true,  ALLE,        IMMER, LESEN},
    {Anfrage::TEAM_T_FIX_BLOCK,          14, "TEAM_T_FIX_BLOCK",            "vV<%d",                              true,  ALLE,        IMMER, LESEN},
    {Anfrage::TEAM_CLIENT_SEND,          15, "TEAM_CLIENT_SEND",            "vV>768cc",                           false, ALLE,        OFFEN, AENDERN},
    {Anfrage::TEAM_STARTINFO,            16, "TEAM_STARTINFO",              "vI4I4I4W4W4",                        true,  ALLE,        IMMER, LESEN},
    {Anfrage::TEAM_STARTTEAMS,           17, "TEAM_STARTTEAMS",             "vC<80000I<4",                        true,  ALLE,        IMMER, LESEN},
    {Anfrage::TEAM_SPIELERBLOCK,         18, "CS_TEAM_SPIELERBLOCK",        "iV<=0ii",                            true,  ALLE,        IMMER, LESEN},
    {Anfrage::TEAM_SET_USER_ACTIVE,      19, "CS_TEAM_SET_USER_ACTIVE",     "iiiC>36iC7",                         true,  ALLE,        IMMER, KEINE},
    {Anfrage::MANAGER_DATEN,             30, "MANAGER_DATEN",               "vV<176V<8V<3I<4",                    false, ALLE,        IMMER, LESEN},
    {Anfrage::MANAGER_STARTINFO_1,       31, "MANAGER_STARTINFO_1",         "vI4I4",                              true,  ALLE,        IMMER, LESEN},
    {Anfrage::MANAGER_STARTINFO_2,       32, "MANAGER_STARTINFO_2",         "viC<1C<36",                          true,  ALLE,        IMMER, LESEN},
    {Anfrage::MANAGER_CLIENT_SEND,       33, "MANAGER_CLIENT_SEND",         "vV>176V>8V>3",                       false, ALLE,        OFFEN, AENDERN},
    {Anfrage::MANAGER_ICON_STATUS_LESEN, 34, "CS_MANAGER_ICON_STATUS",      "vV<33616",                           false, ALLE,        IMMER, LESEN},
    {Anfrage::MANAGER_ICON_STATUS_SCHREIBEN, 34, "CS_MANAGER_ICON_STATUS",  "vV>33616",                           false, ALLE,        IMMER, AENDERN},
    {Anfrage::RICHTER_LISTE,             50, "CS_RICHTER_LISTE",            "vV<=0",                              false, ALLE,        IMMER, LESEN},
    {Anfrage::RICHTER_LISTE_ELEMENT_NEU, 52, "CS_RICHTER_LISTE_ELEMENT_NEU", "iC%dii",                            false, ALLE,        IMMER, AENDERN},
    // The developer's test call: the game gives it no handler, so the request comes back as it went.
    {Anfrage::TEST,                     499, "TEST",                        "iC000iwc",                           false, ALLE,        IMMER, LESEN},
    {Anfrage::KALENDER_SAISON,         1000, "KALENDER_SAISON",             "iI<4I<4I<140",                       true,  ALLE,        IMMER, LESEN},
    {Anfrage::KALENDER_DATUM,          1001, "KALENDER_DATUM",              "iC<=0C<132C<4C<4C<4",                true,  ALLE,        IMMER, LESEN},
    {Anfrage::KALENDER_KALENDER,       1002, "KALENDER_KALENDER",           "iC<=0C<11860C<4",                    true,  ALLE,        IMMER, LESEN},
    {Anfrage::KALENDER_ZEITPLAN,       1003, "KALENDER_ZEITPLAN",           "iC<4C<4",                            true,  ALLE,        IMMER, LESEN},
    {Anfrage::WETTBEWERB_INIT,         1004, "WETTBEWERB_INIT",             "iC<=0I<4I<4",                        true,  ALLE,        IMMER, LESEN},
    {Anfrage::WETTBEWERB_VOR_MENUE,    1005, "WETTBEWERB_VOR_MENUE",        "vC<=0",                              true,  ALLE,        IMMER, LESEN},
    {Anfrage::SPIELE_LOCK_ADD,         1006, "SPIELE_LOCK_ADD",             "iC<=0C<4iiii",                       true,  ALLE,        IMMER, LESEN},
    {Anfrage::SPIELE_VOR_MENUE,        1007, "SPIELE_VOR_MENUE",            "vI4I4",                              true,  ALLE,        IMMER, LESEN},
    {Anfrage::SPIELE_INIT,             1008, "SPIELE_INIT",                 "vI4I4",                              false, ALLE,        IMMER, LESEN},
    {Anfrage::SPIELE_SPIELEREIGNIS,    1009, "SPIELE_SPIELEREIGNIS",        "vC<%dii",                            true,  ALLE,        IMMER, LESEN},
    {Anfrage::SPIELE_TABELLE_BERECHNEN, 1010, "SPIELE_TABELLE_BERECHNEN",   "iC<=0iiiiciiciicciI4",               true,  ALLE,        IMMER, LESEN},
    {Anfrage::SPIELE_GET_SPIELSTAENDE, 1011, "SPIELE_GET_SPIELSTAENDE",     "iC<=0iiiiI<4",                       true,  ALLE,        IMMER, LESEN},
    {Anfrage::NEWS_NEU,                1012, "NEWS_NEU",                    "iC<=0C<4C<4C%di",                    false, ALLE,        IMMER, LESEN},
    {Anfrage::NEWS_EINTRAGEN,          1013, "NEWS_EINTRAGEN",              "iiiiiC>40C>%d",                      false, ALLE,        IMMER, AENDERN},
    {Anfrage::NEWS_LOESCHEN,           1014, "NEWS_LOESCHEN",               "viiii",                              false, ALLE,        IMMER, AENDERN},
    {Anfrage::STADION_GET_STADION,     1015, "STADION_GET_STADION",         "iC<=0i",                             true,  ALLE,        IMMER, LESEN},
    {Anfrage::STADION_SCHREIBE_WERTE,  1016, "STADION_SCHREIBE_WERTE",      "viiiii",                             false, ALLE,        IMMER, AENDERN},
    {Anfrage::STADION_SCHREIBE_WERTE_OHNE, 1017, "STADION_SCHREIBE_WERTE_OHNE", "ii",                             false, EIGEN,       IMMER, AENDERN},
    {Anfrage::RANGLISTE, 1020, "RANGLISTE",                   "iC<=0i",                                           true,  ALLE,        IMMER, LESEN},
    {Anfrage::WERBUNG_GET_WERBEFIRMEN, 1021, "WERBUNG_GET_WERBEFIRMEN",     "cC<240",                             true,  ALLE,        IMMER, LESEN},
    {Anfrage::WERBUNG_VERTRAG_ABSCHLIESSEN, 1022, "WERBUNG_VERTRAG_ABSCHLIESSEN", "ciiii",                        false, ALLE,        IMMER, AENDERN},
    {Anfrage::WERBUNG_SCHREIBE_WERTE,  1023, "WERBUNG_SCHREIBE_WERTE",      "iC<176iiiii",                        false, ALLE,        IMMER, AENDERN},
    {Anfrage::BANK_GET_DATEN_1,        1024, "BANK_GET_DATEN_1",            "iC<=0C<12C<28C<28F<4F<4F<4F<4C<52i", false, ALLE,        IMMER, LESEN},
    {Anfrage::BANK_GET_DATEN_2,        1025, "BANK_GET_DATEN_2",            "iC<=0C<20i",                         false, ALLE,        IMMER, LESEN},
    {Anfrage::BANK_UEBERWEISUNG,         1026, "BANK_UEBERWEISUNG",           "ciiiiii",                          false, ALLE,        IMMER, AENDERN},
    {Anfrage::BANK_BUCHUNGEN,        1027, "BANK_BUCHUNGEN",              "vC<8400C<4C<4i",                       false, ALLE,        IMMER, LESEN},
    {Anfrage::BANK_VERTRAG,   1028, "BANK_VERTRAG",                "iF4F4iiic",                                   false, ALLE,        IMMER, AENDERN},
    {Anfrage::SPIELTAG_BEREIT,    1029, "SPIELTAG_BEREIT",             "vi",                                      false, EIGEN_KEIN,  IMMER, KEINE},
    {Anfrage::MINUTEN_SIGNAL, 1030, "MINUTEN_SIGNAL",                "iV>6284V<6284i",                            false, ALLE,        IMMER, LESEN},
    {Anfrage::SPIELTAG_SLOT,   1031, "SPIELTAG_SLOT",               "vC<24I<4I<4I<4I<4i",                         false, EIGEN,       IMMER, LESEN},
    {Anfrage::SPIELFELD_LADEN,         1032, "SPIELFELD LADEN",             "cC<42276I<4F<4I<4I<4",               false, ALLE,        IMMER, LESEN},
    {Anfrage::SPIELE_GET_SERIEN,       1033, "SPIELE_GET_SERIEN",           "iiiI<4I<4I<4I<4I<4I<4I<4i",          true,  ALLE,        IMMER, LESEN},
    {Anfrage::SPIELE_GET_SPIELE_GEGEN, 1034, "SPIELE_GET_SPIELE_GEGEN",     "iiiiI<4I<4I<4I<%di",                 true,  ALLE,        IMMER, LESEN},
    {Anfrage::SPIELE_GET_TEAMSTATISTIK, 1035, "SPIELE_GET_TEAMSTATISTIK",   "iiiiiiiiC<3368",                     true,  ALLE,        IMMER, LESEN},
    {Anfrage::SPIELE_GET_TABELLENPLAETZE, 1036, "SPIELE_GET_TABELLENPLAETZE", "iiiiiciiciicciC<368",              true,  ALLE,        IMMER, LESEN},
    {Anfrage::SPIELE_GET_SIEGER,       1041, "SPIELE_GET_SIEGER",           "iii",                                true,  ALLE,        IMMER, LESEN},
    {Anfrage::SPIELE_SUCHE_WETTBEWERB_EREIGNIS, 1042, "CS_SPIELE_SUCHE_WETTBEWERB_EREIGNIS", "iC<=0C<4i",         true,  ALLE,        IMMER, LESEN},
    // The developer keys of a client: the server does nothing with them (no handler).
    {Anfrage::KALENDER_BEFEHL,         1043, "KALENDER_BEFEHL",             "iii",                                false, ALLE,        IMMER, LESEN},
    // The game's random table with its cursors, in the save game's block: a client that
    // takes its club draws from the server's table, so both copies compute a match alike.
    {Anfrage::ZUFALLSTABELLE,          1046, "ZUFALLSTABELLE",              "iC<24012",                           false, ALLE,        IMMER, LESEN},
    // The id of the server's game: a joining client keeps the secrets of its clubs under it.
    {Anfrage::SPIEL_KENNUNG,           1047, "SPIEL_KENNUNG",               "iC<8",                               true,  ALLE,        IMMER, LESEN},
    // Whom the day of the server's game waits for: up to twelve managers, each his club and his name.
    {Anfrage::SPIELTAG_WARTET_AUF,     1048, "SPIELTAG_WARTET_AUF",         "iC<480",                             false, ALLE,        IMMER, LESEN},
    // clang-format on
};
} // namespace anfrage_tabelle
inline constexpr const auto& Anfrage_Tabelle = anfrage_tabelle::zeilen;

constexpr const Anfrage_Eintrag& Anfrage_Zeile(Anfrage a) { return Anfrage_Tabelle[static_cast<int>(a)]; }
constexpr int Anfrage_Id(Anfrage a) { return Anfrage_Zeile(a).id; }

// ---- the type string, read at compile time ---------------------------------------------

// One letter after the result letter.
struct Anfrage_Argument {
    char buchstabe = 0;
    bool zeiger = false;
    bool kleiner = false, gleich = false, groesser = false;
    bool platzhalter = false; // "%d": the call names the length
    int laenge = 0;           // fixed length of a pointer (0 for the variable output)
};

struct Anfrage_Form {
    bool gueltig = false;
    char ergebnis = 0;
    int anzahl = 0;      // arguments after the result letter
    int platzhalter = 0; // "%d" lengths
    std::array<Anfrage_Argument, 24> argument{};
};

constexpr Anfrage_Form Anfrage_Form_Lesen(const char* t)
{
    Anfrage_Form f;
    auto wert = [](char c) { return c == 'c' || c == 'w' || c == 'i' || c == 'f' || c == 'v'; };
    auto zeiger = [](char c) { return c == 'C' || c == 'W' || c == 'I' || c == 'F' || c == 'V'; };
    if (!t || !(wert(*t) || zeiger(*t))) return f;
    f.ergebnis = *t++;
    while (*t) {
        if (f.anzahl >= static_cast<int>(f.argument.size())) return f;
        Anfrage_Argument a;
        a.buchstabe = *t;
        if (wert(*t)) {
            if (*t == 'v') return f; // "v" is a result letter only
            ++t;
        } else if (zeiger(*t)) {
            a.zeiger = true;
            ++t;
            for (;; ++t) {
                if (*t == '<') a.kleiner = true;
                else if (*t == '=') a.gleich = true;
                else if (*t == '>') a.groesser = true;
                else break;
            }
            if (t[0] == '%' && t[1] == 'd') {
                a.platzhalter = true;
                ++f.platzhalter;
                t += 2;
            } else if (*t >= '0' && *t <= '9') {
                while (*t >= '0' && *t <= '9') a.laenge = a.laenge * 10 + (*t++ - '0');
            } else {
                return f; // every pointer in the table names its length
            }
            // "=" is the variable output: length 0, handed to the caller as a block of its own.
            if (a.gleich && (a.laenge != 0 || a.platzhalter)) return f;
        } else {
            return f;
        }
        f.argument[static_cast<size_t>(f.anzahl++)] = a;
    }
    f.gueltig = true;
    return f;
}

consteval bool Anfrage_Tabelle_Stimmt()
{
    if (std::size(Anfrage_Tabelle) != static_cast<size_t>(Anfrage::ANZAHL)) return false;
    for (size_t k = 0; k < std::size(Anfrage_Tabelle); ++k) {
        const Anfrage_Eintrag& e = Anfrage_Tabelle[k];
        if (static_cast<size_t>(e.anfrage) != k || !Anfrage_Form_Lesen(e.typen).gueltig) return false;
        // One id may have several forms, each its own row; never the same form twice.
        for (size_t j = 0; j < k; ++j)
            if (Anfrage_Tabelle[j].id == e.id) {
                const char *a = Anfrage_Tabelle[j].typen, *b = e.typen;
                while (*a && *a == *b) ++a, ++b;
                if (*a == *b) return false;
            }
    }
    return true;
}
static_assert(Anfrage_Tabelle_Stimmt(), "every row in its place, with a type string that reads");

// The fixed byte length of pointer argument n of a call (for the handlers' size checks).
constexpr int Anfrage_Zeiger_Laenge(Anfrage a, int n)
{
    const Anfrage_Form f = Anfrage_Form_Lesen(Anfrage_Zeile(a).typen);
    int k = 0;
    for (int i = 0; i < f.anzahl; ++i)
        if (f.argument[static_cast<size_t>(i)].zeiger && k++ == n) return f.argument[static_cast<size_t>(i)].laenge;
    return -1;
}

// The lengths of the "%d" places of a call, in their order.
template <int N> struct Anfrage_Laengen {
    int wert[N];
};
template <class... L> Anfrage_Laengen(L...) -> Anfrage_Laengen<static_cast<int>(sizeof...(L))>;

namespace anfrage_intern {

// The client's call as it goes on the wire: values as int or double, pointers as void*.
// Only Internet_Aufruf calls it, with exactly those types.
int Internet_Client_Read(int request, const char* types, void*, void*, ...);
// The type string with its "%d" places filled in (a buffer of the call).
const char* Typen_Einsetzen(const char* muster, const int* laengen, int anzahl, char (&puffer)[64]);

template <class T> constexpr bool ist_byte = std::is_same_v<std::remove_cv_t<T>, char> ||
                                             std::is_same_v<std::remove_cv_t<T>, signed char> ||
                                             std::is_same_v<std::remove_cv_t<T>, unsigned char> ||
                                             std::is_same_v<std::remove_cv_t<T>, std::byte>;

// Whether argument type T (as the caller wrote it, before it decays) fits letter a.
template <class T> constexpr bool passt(const Anfrage_Argument& a)
{
    using R = std::remove_cvref_t<T>;
    if (!a.zeiger) {
        if (a.buchstabe == 'f') return std::is_floating_point_v<R>;
        return std::is_integral_v<R> || std::is_enum_v<R>;
    }
    if (std::is_null_pointer_v<R>) return !a.gleich;
    using D = std::decay_t<std::remove_reference_t<T>>;
    if (!std::is_pointer_v<D>) return false;
    using P = std::remove_pointer_t<D>;
    if (a.gleich) return std::is_pointer_v<P> && !std::is_const_v<P>;
    // Data that comes back needs somewhere to go.
    if (!a.groesser && std::is_const_v<P>) return false;
    if (a.platzhalter || a.laenge == 0) return true;
    if constexpr (std::is_array_v<std::remove_reference_t<T>>) {
        return sizeof(std::remove_reference_t<T>) >= static_cast<size_t>(a.laenge);
    } else if constexpr (!std::is_void_v<P> && !ist_byte<P> && !std::is_function_v<P>) {
        return sizeof(P) >= static_cast<size_t>(a.laenge);
    } else {
        return true;
    }
}

template <Anfrage A, class... T, size_t... I> constexpr bool alle_passen(std::index_sequence<I...>)
{
    constexpr Anfrage_Form f = Anfrage_Form_Lesen(Anfrage_Zeile(A).typen);
    return (passt<T>(f.argument[I]) && ...);
}

template <class T> auto wandeln(T&& w)
{
    using R = std::remove_cvref_t<T>;
    if constexpr (std::is_null_pointer_v<R>) return static_cast<void*>(nullptr);
    else if constexpr (std::is_floating_point_v<R>) return static_cast<double>(w);
    else if constexpr (std::is_integral_v<R> || std::is_enum_v<R>) return static_cast<int>(w);
    else return const_cast<void*>(static_cast<const void*>(w));
}

template <class T> constexpr bool ist_laengen = false;
template <int N> constexpr bool ist_laengen<Anfrage_Laengen<N>> = true;

template <Anfrage A, int N, class... T> constexpr bool argumente_passen()
{
    constexpr Anfrage_Form f = Anfrage_Form_Lesen(Anfrage_Zeile(A).typen);
    if constexpr (f.platzhalter != N || f.anzahl != static_cast<int>(sizeof...(T))) return false;
    else return alle_passen<A, T...>(std::index_sequence_for<T...>{});
}

template <Anfrage A, int N, class... T> int aufrufen(const int* laengen, T&&... werte)
{
    constexpr Anfrage_Form f = Anfrage_Form_Lesen(Anfrage_Zeile(A).typen);
    static_assert(f.platzhalter == N, "every \"%d\" of the type string needs its length, and nothing more");
    static_assert(f.anzahl == static_cast<int>(sizeof...(T)), "one argument per letter of the type string");
    static_assert(argumente_passen<A, N, T...>(), "an argument does not fit its letter of the type string");
    const char* typen = Anfrage_Zeile(A).typen;
    char puffer[64];
    if constexpr (N > 0) typen = Typen_Einsetzen(typen, laengen, N, puffer);
    return Internet_Client_Read(Anfrage_Zeile(A).id, typen, nullptr, nullptr, wandeln(std::forward<T>(werte))...);
}

} // namespace anfrage_intern

// A client's remote call: the result slot (0 for "v", and 0 when the call failed; ask
// Internet_Client_Letzter_Aufruf_Ok whether it went through).
template <Anfrage A, class... T>
    requires(sizeof...(T) == 0 || !anfrage_intern::ist_laengen<std::remove_cvref_t<std::tuple_element_t<0, std::tuple<T...>>>>)
int Internet_Aufruf(T&&... werte)
{
    return anfrage_intern::aufrufen<A, 0>(nullptr, std::forward<T>(werte)...);
}

template <Anfrage A, int N, class... T> int Internet_Aufruf(Anfrage_Laengen<N> laengen, T&&... werte)
{
    return anfrage_intern::aufrufen<A, N>(laengen.wert, std::forward<T>(werte)...);
}

// Whether a call of row A with N "%d" lengths takes arguments of these types (as the
// caller writes them); what Internet_Aufruf checks.
template <Anfrage A, int N, class... T>
inline constexpr bool Anfrage_Argumente_Passen = anfrage_intern::argumente_passen<A, N, T...>();
