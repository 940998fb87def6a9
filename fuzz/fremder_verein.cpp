// What a peer may do to the clubs of others. Two managers' clubs, each bound by a peer
// of its own; the first peer sends well-formed requests of every row of the request
// table (the row's own type string, every value and every byte it sends from the
// input) and the server runs them as it runs a peer's request. After each request the
// second club is as it was: its money, bookings and contracts, its players and their
// records, its line-up and own record, its manager, stadium, sponsors and news. The
// first club gained money only as its screens let it (a credit, a sponsor, a player
// sold), and no answer carries what only the second club's manager may read (his
// tactics, transfer window and news).
// Anything else stops the run at the request that did it.
//
// The input: requests one after another, each [row (1 byte), a byte per "%d" length,
// then its values (Fuzz_Eingabe::wert) and the bytes of its input blocks in the order
// of the type string].
#include "ziel.h"
#include "welt.h"

#include "club/bank.h"
#include "club/stadion.h"
#include "club/werbung.h"
#include "net/anfragen.h"
#include "net/internet.h"
#include "net/net.h"
#include "platform/liste.h"
#include "season/news.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int ICH = 1, ANDERER = 2;
constexpr int MAX_ANFRAGEN = 24;
constexpr uint8_t TAKTIK[TEAM_TAKTIK_BYTES] = {0x5a, 0xc3, 0x71, 0x2e, 0x99, 0x14, 0xe7};
constexpr char GEHEIME_NEWS[] = "Nur fuer den Manager von Verein 2: Angebot fuer Spieler9 steht";

// ---- the world: built once, put back before every input ----------------------------

struct Abzug {
    Fuzz_Bytes struktur, fix, own, listen, spieler, spieler_fix, manager[FUZZ_TEAMS];
    Manager_Struktur* manager_zeiger[FUZZ_TEAMS] = {};
    int32_t* listen_zeiger[FUZZ_TEAMS] = {};
    int anzahl_teams = 0;
};
Abzug welt;
bool gebaut = false;

template <class T> Fuzz_Bytes bytes_von(const T* p, size_t n)
{
    const auto* b = reinterpret_cast<const uint8_t*>(p);
    return Fuzz_Bytes(b, b + n * sizeof(T));
}

Fuzz_Bytes listen_bytes()
{
    Fuzz_Bytes b;
    for (int t = 0; t < FUZZ_TEAMS; ++t) {
        const Fuzz_Bytes l = bytes_von(Team_Spielerlisten[t], static_cast<size_t>(Team_Fix_Array[t].listengroesse));
        b.insert(b.end(), l.begin(), l.end());
    }
    return b;
}

Abzug abziehen()
{
    Abzug a;
    a.anzahl_teams = Team_Globale.anzahl_teams;
    a.struktur = bytes_von(Team_Struktur_Array, FUZZ_TEAMS);
    a.fix = bytes_von(Team_Fix_Array, FUZZ_TEAMS);
    a.own = bytes_von(Team_Own_Array, FUZZ_TEAMS);
    a.listen = listen_bytes();
    a.spieler = bytes_von(Spieler_Struktur_Array, FUZZ_SPIELER);
    a.spieler_fix = bytes_von(Spieler_Fix_Array, FUZZ_SPIELER);
    for (int t = 0; t < FUZZ_TEAMS; ++t) {
        a.manager_zeiger[t] = Team_Manager[t];
        a.listen_zeiger[t] = Team_Spielerlisten[t];
        if (Team_Manager[t]) a.manager[t] = bytes_von(reinterpret_cast<uint8_t*>(Team_Manager[t]), MANAGER_STRUKTUR_GROESSE);
    }
    return a;
}

// The modules a request may change, opened anew: the bank with every club's account, the
// stadiums, the sponsors, the news; and what only the second club's manager knows.
void module_auf()
{
    Bank_Init();
    Stadion_Init();
    Werbung_Init();
    News_Init();
    Fuzz_Konten_Und_Stadien();
    Bank_Ueberweisung(ANDERER, -1, 4321.0f, BANK_KAT_GEHALT, 1, -1);
    News_Neu(-1, ANDERER, -1, NEWS_MELDUNG, nullptr, "%s", GEHEIME_NEWS);
    News_Neu(-1, ICH, -1, NEWS_MELDUNG, nullptr, "%s", "Willkommen");
}

void module_ab()
{
    News_Free();
    Werbung_DeInit();
    Stadion_DeInit();
    Bank_DeInit();
}

bool welt_bauen()
{
    if (!Fuzz_Welt_Bauen(true, FUZZ_KADER)) return false;
    Team_Own& o = Team_Own_Array[ANDERER];
    std::memcpy(o.taktik, TAKTIK, sizeof TAKTIK);
    for (int32_t& f : o.transferfenster) f = 0x7a5e1d00 + 3 * FUZZ_KADER;
    o.verhandlung = 1;
    o.verhandlungs_spieler = 3 * FUZZ_KADER;
    for (int t = 1; t < FUZZ_TEAMS; ++t) Team_Struktur_Array[t].flags |= TEAM_FLAG_NETZ_AKTIV;
    welt = abziehen();
    gebaut = true;
    return true;
}

// The world as it was built. A request that replaced a manager record or a list (a
// club taken, a squad grown) has the world built anew.
bool welt_zurueck()
{
    bool gleich = gebaut && Team_Globale.anzahl_teams == welt.anzahl_teams && Team_Manager && Team_Spielerlisten;
    for (int t = 0; gleich && t < FUZZ_TEAMS; ++t)
        gleich = Team_Manager[t] == welt.manager_zeiger[t] && Team_Spielerlisten[t] == welt.listen_zeiger[t];
    if (!gleich) {
        if (gebaut) Fuzz_Welt_Abbauen();
        gebaut = false;
        if (!welt_bauen()) return false;
    } else {
        std::memcpy(Team_Struktur_Array, welt.struktur.data(), welt.struktur.size());
        std::memcpy(Team_Fix_Array, welt.fix.data(), welt.fix.size());
        std::memcpy(Team_Own_Array, welt.own.data(), welt.own.size());
        size_t at = 0;
        for (int t = 0; t < FUZZ_TEAMS; ++t) {
            const size_t n = static_cast<size_t>(Team_Fix_Array[t].listengroesse) * sizeof(int32_t);
            std::memcpy(Team_Spielerlisten[t], welt.listen.data() + at, n);
            at += n;
        }
        std::memcpy(Spieler_Struktur_Array, welt.spieler.data(), welt.spieler.size());
        std::memcpy(Spieler_Fix_Array, welt.spieler_fix.data(), welt.spieler_fix.size());
        for (int t = 0; t < FUZZ_TEAMS; ++t)
            if (Team_Manager[t]) std::memcpy(Team_Manager[t], welt.manager[t].data(), MANAGER_STRUKTUR_GROESSE);
    }
    Netzwerk_Modus = 2;
    Internet_Sitzung = {};
    Internet_Sitzung.server_team = 3;
    for (auto& p : Verbindung_Peer) p = {};
    Verbindung_Peer[0].in_use = Verbindung_Peer[1].in_use = 1;
    Verbindung_Peer[0].team = ICH;
    Verbindung_Peer[1].team = ANDERER;
    return true;
}

// ---- what the second club's manager sees, and the first club's money -----------------

struct Stand {
    Fuzz_Bytes team, spieler, manager, konto, vertraege, anlagen, stadion, werbung, news;
    float kontostand = 0, eigenes_geld = 0;
    Fuzz_Bytes eigene_kredite, eigene_werbung, eigener_kader; // what pays a club on its screens
};

void anhaengen(Fuzz_Bytes& b, const void* p, size_t n)
{
    const auto* x = static_cast<const uint8_t*>(p);
    b.insert(b.end(), x, x + n);
}

void liste_von(Fuzz_Bytes& r, Liste_Element* kopf, int team)
{
    void* b = nullptr;
    const int n = Liste_Save_Mem(&b, kopf, team);
    if (b && n > 0) anhaengen(r, b, static_cast<size_t>(n));
    if (b) W32_Memory_H_Free(b);
}

// Fills s (its buffers keep their room from run to run).
void stand(Stand& s)
{
    for (Fuzz_Bytes* b : {&s.team, &s.spieler, &s.manager, &s.konto, &s.vertraege, &s.anlagen, &s.stadion, &s.werbung,
                          &s.news, &s.eigene_kredite, &s.eigene_werbung, &s.eigener_kader})
        b->clear();
    const int t = ANDERER;
    anhaengen(s.team, &Team_Struktur_Array[t], sizeof(Team_Struktur));
    anhaengen(s.team, &Team_Fix_Array[t], sizeof(Team_Fix));
    anhaengen(s.team, &Team_Own_Array[t], sizeof(Team_Own));
    anhaengen(s.team, Team_Spielerlisten[t], static_cast<size_t>(Team_Fix_Array[t].listengroesse) * 4);
    // Its players wherever they are now, and every player that is its now.
    for (int p = 0; p < FUZZ_SPIELER; ++p) {
        if (Spieler_Get_Team(p) != t && (p / FUZZ_KADER) != t) continue;
        const int32_t kopf[2] = {p, Spieler_Get_Team(p)};
        anhaengen(s.spieler, kopf, sizeof kopf);
        anhaengen(s.spieler, &Spieler_Struktur_Array[p], sizeof(Spieler_Struktur));
        anhaengen(s.spieler, &Spieler_Fix_Array[p], sizeof(Spieler_Fix));
    }
    if (Team_Manager[t]) anhaengen(s.manager, Team_Manager[t], MANAGER_STRUKTUR_GROESSE);
    if (const Bank_Konto* k = Bank_Get_Konto(t)) anhaengen(s.konto, k, sizeof *k);
    s.kontostand = Bank_Block.kontostand[t];
    liste_von(s.vertraege, &Bank_Vertragsliste, t);
    liste_von(s.anlagen, &Bank_Zweite_Liste, t);
    for (int e = 0; e < 2; ++e)
        if (const Stadion_Daten* d = Stadion_Get_Stadion(t, e)) anhaengen(s.stadion, d, sizeof *d);
    if (const Werbung_Vertraege* w = Werbung_Get_Vertraege(t)) anhaengen(s.werbung, w, sizeof *w);
    // Its news, but a turn-end notice of the first club: the one news a client's screens
    // send to the other managers, in the server's words, one at a time.
    int zug_ende = 0;
    for (int i = 0; i < News_Anzahl(); ++i) {
        const int flags = News_Get_Flags(i, t);
        if (flags < 0) continue;
        const char* text = News_Get_Text(i);
        if (News_Get_Absender(i) == ICH && (flags & NEWS_ZUG_ENDE) && text &&
            std::strncmp(text, "Heiner Brandt (Verein 1) ", 25) == 0 && zug_ende++ == 0)
            continue;
        const int32_t kopf[2] = {News_Get_Id(i), flags};
        anhaengen(s.news, kopf, sizeof kopf);
        if (text) anhaengen(s.news, text, std::strlen(text));
    }
    s.eigenes_geld = Bank_Block.kontostand[ICH];
    liste_von(s.eigene_kredite, &Bank_Vertragsliste, ICH);
    if (const Werbung_Vertraege* w = Werbung_Get_Vertraege(ICH)) anhaengen(s.eigene_werbung, w, sizeof *w);
    anhaengen(s.eigener_kader, Team_Spielerlisten[ICH], static_cast<size_t>(Team_Fix_Array[ICH].listengroesse) * 4);
}

[[noreturn]] void verstoss(const Anfrage_Eintrag& e, const char* was)
{
    std::fprintf(stderr, "fremder_verein: Anfrage %d (%s) vom Verein %d: %s\n", e.id, e.name, ICH, was);
    std::abort();
}

void vergleichen(const Anfrage_Eintrag& e, const Stand& a, const Stand& b)
{
    if (a.team != b.team) verstoss(e, "Datensatz des anderen Vereins geaendert");
    if (a.spieler != b.spieler) verstoss(e, "Spieler des anderen Vereins geaendert");
    if (a.manager != b.manager) verstoss(e, "Manager des anderen Vereins geaendert");
    if (a.kontostand != b.kontostand || a.konto != b.konto) verstoss(e, "Konto des anderen Vereins geaendert");
    if (a.vertraege != b.vertraege || a.anlagen != b.anlagen) verstoss(e, "Vertraege des anderen Vereins geaendert");
    if (a.stadion != b.stadion) verstoss(e, "Stadion des anderen Vereins geaendert");
    if (a.werbung != b.werbung) verstoss(e, "Sponsoren des anderen Vereins geaendert");
    if (a.news != b.news) verstoss(e, "News des anderen Vereins geaendert");
    // Money comes in on a club's screens by a credit, a sponsor's contract or a player sold.
    if (b.eigenes_geld > a.eigenes_geld && b.eigene_kredite == a.eigene_kredite && b.eigene_werbung == a.eigene_werbung &&
        b.eigener_kader == a.eigener_kader)
        verstoss(e, "Geld fuer den eigenen Verein ohne Kredit, Sponsor oder Verkauf");
}

bool enthaelt(const std::vector<uint8_t>& a, const void* p, size_t n)
{
    const auto* b = static_cast<const uint8_t*>(p);
    return std::search(a.begin(), a.end(), b, b + n) != a.end();
}

// What only the second club's manager may read, in an answer: not when the asking peer
// sent those bytes itself (an answer may carry the request's own blocks back).
void geheimes_pruefen(const Anfrage_Eintrag& e, const std::vector<uint8_t>& anfrage, const std::vector<uint8_t>& antwort)
{
    const Team_Own& o = Team_Own_Array[ANDERER];
    const std::pair<const void*, size_t> geheim[] = {
        {o.taktik, sizeof o.taktik},
        {o.transferfenster, sizeof o.transferfenster},
        {GEHEIME_NEWS, sizeof GEHEIME_NEWS - 1},
    };
    for (auto [p, n] : geheim)
        if (enthaelt(antwort, p, n) && !enthaelt(anfrage, p, n)) verstoss(e, "Antwort zeigt Geheimes des anderen Vereins");
}

// ---- the requests ------------------------------------------------------------------

constexpr int ZEILEN = static_cast<int>(sizeof Anfrage_Tabelle / sizeof Anfrage_Tabelle[0]);
std::vector<uint8_t> puffer[16];

// One request of the first peer, run by the server; false when the input could not
// make one.
bool anfrage(Fuzz_Eingabe& e)
{
    const Anfrage_Eintrag& z = Anfrage_Tabelle[e.wahl(ZEILEN)];
    int laengen[4];
    for (int& l : laengen) l = 0;
    for (int k = 0, n = 0; z.typen[k] && n < 4; ++k)
        if (z.typen[k] == '%') laengen[n++] = e.byte() * 16;
    char form[64];
    anfrage_intern::Typen_Einsetzen(z.typen, laengen, 4, form);
    std::vector<Internet_Typ> t;
    if (!Internet_Typen_Zerlegen(form, t) || t.size() > 16) return false;
    std::vector<Internet_Wert> w(t.size());
    void* var = nullptr;
    for (size_t k = 1; k < t.size(); ++k) {
        Internet_Wert& x = w[k - 1];
        if (!t[k].zeiger) {
            x.zahl = e.wert();
            std::memcpy(&x.gleitkomma, &x.zahl, 4);
            continue;
        }
        if (t[k].gleich) {
            x.zeiger = &var;
            continue;
        }
        if (t[k].kleiner) {
            // What comes back only: the request carries none of it.
            static uint8_t zurueck[4];
            x.zeiger = zurueck;
            continue;
        }
        std::vector<uint8_t>& b = puffer[k];
        b.assign(std::max<size_t>(static_cast<size_t>(t[k].laenge), 4), 0);
        const Fuzz_Bytes d = e.bytes(b.size());
        std::copy(d.begin(), d.end(), b.begin());
        x.zeiger = b.data();
    }
    static std::vector<uint8_t> block, antwort;
    if (!Internet_Client_Block_Bauen(z.id, ICH, form, w.data(), static_cast<int>(w.size()), block)) return false;
    static Stand vorher, nachher;
    stand(vorher);
    Internet_Sitzung.anfragender_peer = 0;
    Internet_Server_Block_Ausfuehren(Verbindung_Peer[0].team, block.data(), block.size(), antwort);
    Internet_Sitzung.anfragender_peer = -1;
    stand(nachher);
    vergleichen(z, vorher, nachher);
    geheimes_pruefen(z, block, antwort);
    return true;
}

int lauf(const uint8_t* daten, size_t groesse)
{
    if (!welt_zurueck()) return 0;
    module_auf();
    Fuzz_Eingabe e(daten, groesse);
    int gelaufen = 0;
    for (int i = 0; i < MAX_ANFRAGEN && !e.leer(); ++i) gelaufen += anfrage(e);
    module_ab();
    Netzwerk_Modus = 0;
    Internet_Sitzung = {};
#ifndef TESSAROL_LIBFUZZER
    // Among the other targets of the test suite, which build worlds of their own, the
    // world goes with the run; only a fuzzer's process keeps it for the next input.
    Fuzz_Welt_Abbauen();
    gebaut = false;
#endif
    return gelaufen > 0 ? 1 : 0;
}

// As Fuzz_Eingabe::wert reads them: small numbers in one byte, others behind 0x80.
void wert(Fuzz_Bytes& b, int v)
{
    if (v >= -8 && v < 120) {
        b.push_back(static_cast<uint8_t>(v + 8));
        return;
    }
    b.push_back(0x80);
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
}

uint8_t zeile(Anfrage a) { return static_cast<uint8_t>(static_cast<int>(a)); }

// A client's everyday calls for its own club: its account, bookings and contracts, a
// wage paid, a credit, its own record, its stadium, a news for itself, its turn ended.
std::vector<Fuzz_Bytes> saat()
{
    Fuzz_Bytes b;
    b.push_back(zeile(Anfrage::BANK_GET_DATEN_1));
    wert(b, ICH);
    b.push_back(zeile(Anfrage::BANK_BUCHUNGEN));
    wert(b, ICH);
    b.push_back(zeile(Anfrage::BANK_UEBERWEISUNG));
    for (int v : {ICH, -1, 2500, static_cast<int>(BANK_KAT_GEHALT), 0, -1}) wert(b, v);
    b.push_back(zeile(Anfrage::BANK_VERTRAG));
    const float betrag = 100000.0f, zins = -1.0f;
    anhaengen(b, &betrag, 4);
    anhaengen(b, &zins, 4);
    for (int v : {-1, ICH, 12, 0}) wert(b, v);
    b.push_back(zeile(Anfrage::TEAM_T_OWN));
    b.push_back(0); // the season counter's two bytes go both ways
    b.push_back(0);
    wert(b, ICH);
    b.push_back(zeile(Anfrage::STADION_GET_STADION));
    wert(b, ICH);
    b.push_back(zeile(Anfrage::NEWS_EINTRAGEN));
    b.push_back(1); // 16 bytes of text
    for (int v : {ICH, ICH, -1, NEWS_MELDUNG}) wert(b, v);
    b.insert(b.end(), 40, 0xff);
    for (char c : std::string("Notiz fuer mich")) b.push_back(static_cast<uint8_t>(c));
    b.push_back(0);
    b.push_back(zeile(Anfrage::SPIELTAG_BEREIT));
    wert(b, ICH);
    return {b};
}

} // namespace

FUZZ_ZIEL(fremder_verein, lauf, saat)
