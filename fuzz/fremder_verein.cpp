// What a peer may do to the clubs of others and to its own. Two managers' clubs, each
// bound by a peer of its own with its secret, a computer club without a manager and the
// transfer market; the first peer sends well-formed requests of every row of the request
// table (the row's own type string, every value and every byte it sends from the input)
// and the server runs them as it runs a peer's request. After each request the second
// club and the computer club are as they were: their money, bookings and contracts, their
// players and their records, line-up and own record, manager, stadium, sponsors and
// news; the market's players are, but those swapped with the first club. The first
// peer is still bound to its club; its club gained money only as its screens let it (a
// credit, a sponsor, a player sold); of its players' records only what its screens
// change has changed, within what they can make of it, and all the requests together
// are one turn: no player trained more often than the round allows or than sessions
// were paid for, no attribute or half star came without a session, and no maximum,
// morale or rest came without a camp paid for. No answer carries what only the
// second club's manager may read (his tactics, transfer window and news). The first club
// has a question in its news (a post offered by the computer club, a contract to extend)
// that it may answer; after the requests the judge carries out what was answered, and
// that too leaves the second club and the market alone and moves the manager only to
// the club that offered him its post.
// Anything else stops the run at the request that did it.
//
// The input: requests one after another, each [row (1 byte), a byte per "%d" length,
// then its values (Fuzz_Eingabe::wert) and the bytes of its input blocks in the order
// of the type string].
#include "net/netzmanager.h"
#include "net/netzmanager_test.h"
#include "ziel.h"
#include "welt.h"
#include "anfrage.h"

#include "club/bank.h"
#include "club/global.h"
#include "club/manager.h"
#include "club/rueckgabe.h"
#include "club/stadion.h"
#include "club/teamspieler.h"
#include "club/werbung.h"
#include "net/anfragen.h"
#include "net/internet.h"
#include "net/net.h"
#include "club/spielerdaten.h"
#include "platform/liste.h"
#include "platform/sortmisch.h"
#include "season/news.h"
#include "season/news_test.h"
#include "season/richter.h"
#include "season/season.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace {

constexpr int ICH = 1, ANDERER = 2, COMPUTER = 3;
// Every club a request of the first peer must leave alone.
constexpr int FREMDE[] = {ANDERER, COMPUTER};
constexpr uint8_t GEHEIMNIS_ICH[MANAGER_GEHEIMNIS_BYTES] = {1, 2, 3, 4, 5, 6, 7};
constexpr uint8_t GEHEIMNIS_ANDERER[MANAGER_GEHEIMNIS_BYTES] = {0x91, 0x22, 0xe3, 0x44, 0x05, 0x76, 0xa7};
constexpr int TRAININGS_PRO_RUNDE = 3;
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

// The random table as the first run found it: every run starts from it, also one that
// builds the world anew after a run that left the table elsewhere.
const SortMisch_Block& zufall_anfang()
{
    static const SortMisch_Block b = [] {
        SortMisch_Block x{};
        SortMisch_Block_Holen(&x);
        return x;
    }();
    return b;
}

// The first club's questions: the computer club offers its manager its post, and a
// player's contract may be extended for a fee.
void fragen_stellen()
{
    Richter_Anfrage angebot{};
    angebot.typ = RICHTER_MANAGER_ANGEBOT;
    angebot.team = ICH;
    angebot.anderes_team = COMPUTER;
    angebot.frist = Kalender_Get_Tag() + 5;
    angebot.antwort = RICHTER_OFFEN;
    News_Neu(COMPUTER, ICH, -1, NEWS_FRAGE, &angebot, "%s", "Verein 3 bietet Ihnen seinen Posten an");
    Richter_Anfrage vertrag{};
    vertrag.typ = RICHTER_VERTRAGSVERLAENGERUNG;
    vertrag.team = ICH;
    vertrag.frist = Kalender_Get_Tag() + 5;
    vertrag.wert_16 = ICH * FUZZ_KADER + 1;
    vertrag.wert_20 = 30000;
    vertrag.antwort = RICHTER_OFFEN;
    News_Neu(-1, ICH, -1, NEWS_FRAGE, &vertrag, "%s", "Spieler7 will verlaengern");
}

// The modules a request may change, opened anew: the bank with every club's account, the
// stadiums, the sponsors, the news; and what only the second club's manager knows.
void module_auf()
{
    Bank_Init();
    Stadion_Init();
    Werbung_Init();
    News_Init();
    News_Ids_Zuruecksetzen();
    Fuzz_Konten_Und_Stadien();
    Bank_Ueberweisung(ANDERER, -1, 4321.0f, BANK_KAT_GEHALT, 1, -1);
    News_Neu(-1, ANDERER, -1, NEWS_MELDUNG, nullptr, "%s", GEHEIME_NEWS);
    News_Neu(-1, ICH, -1, NEWS_MELDUNG, nullptr, "%s", "Willkommen");
    fragen_stellen();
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
    // Both managers' clubs were taken by network users, each with its secret: taking
    // one, switching to it or taking it back is a request like any other.
    for (int t : {ICH, ANDERER}) Team_Struktur_Array[t].flags |= TEAM_FLAG_NETZ_USER;
    Manager_Netz_Geheimnis_Setzen(ICH, GEHEIMNIS_ICH);
    Manager_Netz_Geheimnis_Setzen(ANDERER, GEHEIMNIS_ANDERER);
    Global_Parameter.trainings_einheiten_pro_runde = TRAININGS_PRO_RUNDE;
    welt = abziehen();
    gebaut = true;
    return true;
}

// What the game's parameters file says about training, as far as the requests need it:
// the attributes' thresholds by class (no prerequisites, no window), a session's fee, the
// star's, the camps' fees; what stood there before goes back after the run.
struct Trainingsregeln {
    std::array<Attribut_Definition_Struct, GLOBAL_MAX_ATTRIBUTE> definitionen;
    std::array<Global_Trainingslager_Struct, GLOBAL_MAX_TRAININGSLAGER> lager;
    Global_Parameter_Struct parameter;
    int anzahl;
    Trainingsregeln()
        : definitionen(std::to_array(Attribut_Definition)), lager(std::to_array(Global_Trainingslager)),
          parameter(Global_Parameter), anzahl(Attribut_Definition_Anzahl)
    {
        Attribut_Definition_Anzahl = GLOBAL_MAX_ATTRIBUTE;
        for (int a = 0; a < GLOBAL_MAX_ATTRIBUTE; ++a) {
            Attribut_Definition_Struct& d = Attribut_Definition[a];
            d = Attribut_Definition_Struct{};
            d.noetige_punkte = a < 20 ? 200 : a < 35 ? 350 : a < 39 ? 500 : a == 39 ? 600 : a < 47 ? 100 : 250;
            d.punkte_training = 20;
            d.kostpreis_pro_training = 4000 * (1 + a % 3);
            for (int& v : d.voraussetzung) v = -1;
            for (int& v : d.schutz_gegen_neg) v = -1;
            d.moeglich_wann[0] = d.moeglich_wann[1] = -1;
        }
        Attribut_Definition[5].schutz_gegen_neg[0] = 42;
        Global_Parameter.faktor_attribut_training_kosten = 5;
        for (int& f : Global_Parameter.faktor_training_stern) f = 30;
        for (int l = 0; l < GLOBAL_MAX_TRAININGSLAGER; ++l) Global_Trainingslager[l].kosten = 100 * (l + 1);
        Global_Parameter.faktor_trainingslager_kosten = 1000;
    }
    ~Trainingsregeln()
    {
        std::copy(definitionen.begin(), definitionen.end(), Attribut_Definition);
        std::copy(lager.begin(), lager.end(), Global_Trainingslager);
        Global_Parameter = parameter;
        Attribut_Definition_Anzahl = anzahl;
    }
    Trainingsregeln(const Trainingsregeln&) = delete;
    Trainingsregeln& operator=(const Trainingsregeln&) = delete;
};

// The world as it was built. A request that replaced a manager record or a list (a
// club taken, a squad grown) has the world built anew.
bool welt_zurueck()
{
    zufall_anfang();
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
    SortMisch_Block_Setzen(zufall_anfang());
    // What a run may leave in the judge's list goes, so that no input depends on another.
    Liste_Delete_All(Richter_Internet_Liste());
    Global_Parameter.trainings_einheiten_pro_runde = TRAININGS_PRO_RUNDE;
    // Nothing paid yet this turn; both of the season's camps still to come.
    Spieler_Rueckgabe_Vergessen();
    Manager_Set_Formation(ICH, 2);
    Netzwerk_Modus_Setzen(Netzmodus::Server);
    Internet_Sitzung = {};
    Internet_Sitzung.server_team = 3;
    for (auto& p : Verbindung_Peer) p = {};
        Verbindung_Peer_Vereine_Vergessen();
        Netzmanager_Anmelden();
    Verbindung_Peer[0].in_use = Verbindung_Peer[1].in_use = 1;
    Verbindung_Peer_Verein_Setzen(0, ICH);
    Verbindung_Peer_Verein_Setzen(1, ANDERER);
    return true;
}

// ---- what the second club's manager sees, and the first club's money -----------------

struct Stand {
    Fuzz_Bytes team, spieler, manager, konto, vertraege, anlagen, stadion, werbung, news;
    float kontostand[FUZZ_TEAMS] = {}, eigenes_geld = 0;
    Fuzz_Bytes eigene_kredite, eigene_werbung, eigener_kader; // what pays a club on its screens
    int team_von[FUZZ_SPIELER] = {};                           // each player's club
    Spieler_Struktur saetze[FUZZ_SPIELER] = {};                // every player's records
    Spieler_Fix fix[FUZZ_SPIELER] = {};
    int peer_team = -1;
};

void liste_von(Fuzz_Bytes& r, Liste_Element* kopf, int team)
{
    void* b = nullptr;
    const int n = Liste_Save_Mem(&b, kopf, team);
    if (b && n > 0) Fuzz_Anhaengen(r, b, static_cast<size_t>(n));
    if (b) W32_Memory_H_Free(b);
}

void verein(Stand& s, int t);

// Fills s (its buffers keep their room from run to run); mit_computer: the computer club
// among the clubs to leave alone.
void stand(Stand& s, bool mit_computer = true)
{
    for (Fuzz_Bytes* b : {&s.team, &s.spieler, &s.manager, &s.konto, &s.vertraege, &s.anlagen, &s.stadion, &s.werbung,
                          &s.news, &s.eigene_kredite, &s.eigene_werbung, &s.eigener_kader})
        b->clear();
    std::fill(std::begin(s.kontostand), std::end(s.kontostand), 0.0f);
    for (int t : FREMDE)
        if (t != COMPUTER || mit_computer) verein(s, t);
    for (int p = 0; p < FUZZ_SPIELER; ++p) {
        s.team_von[p] = Spieler_Get_Team(p);
        s.saetze[p] = Spieler_Struktur_Array[p];
        s.fix[p] = Spieler_Fix_Array[p];
    }
    s.peer_team = Verbindung_Peer_Verein(0);
    s.eigenes_geld = Bank_Block.kontostand[ICH];
    liste_von(s.eigene_kredite, &Bank_Vertragsliste, ICH);
    if (const Werbung_Vertraege* w = Werbung_Get_Vertraege(ICH)) Fuzz_Anhaengen(s.eigene_werbung, w, sizeof *w);
    Fuzz_Anhaengen(s.eigener_kader, Team_Spielerlisten[ICH], static_cast<size_t>(Team_Fix_Array[ICH].listengroesse) * 4);
}

// Appends club t as the first club must leave it.
void verein(Stand& s, int t)
{
    Fuzz_Anhaengen(s.team, &Team_Struktur_Array[t], sizeof(Team_Struktur));
    Fuzz_Anhaengen(s.team, &Team_Fix_Array[t], sizeof(Team_Fix));
    Fuzz_Anhaengen(s.team, &Team_Own_Array[t], sizeof(Team_Own));
    Fuzz_Anhaengen(s.team, Team_Spielerlisten[t], static_cast<size_t>(Team_Fix_Array[t].listengroesse) * 4);
    // Its players wherever they are now, and every player that is its now.
    for (int p = 0; p < FUZZ_SPIELER; ++p) {
        if (Spieler_Get_Team(p) != t && (p / FUZZ_KADER) != t) continue;
        const int32_t kopf[2] = {p, Spieler_Get_Team(p)};
        Fuzz_Anhaengen(s.spieler, kopf, sizeof kopf);
        Fuzz_Anhaengen(s.spieler, &Spieler_Struktur_Array[p], sizeof(Spieler_Struktur));
        Fuzz_Anhaengen(s.spieler, &Spieler_Fix_Array[p], sizeof(Spieler_Fix));
    }
    const int32_t hat_manager = Team_Manager[t] != nullptr;
    Fuzz_Anhaengen(s.manager, &hat_manager, sizeof hat_manager);
    if (Team_Manager[t]) Fuzz_Anhaengen(s.manager, Team_Manager[t], MANAGER_STRUKTUR_GROESSE);
    if (const Bank_Konto* k = Bank_Get_Konto(t)) Fuzz_Anhaengen(s.konto, k, sizeof *k);
    s.kontostand[t] = Bank_Block.kontostand[t];
    liste_von(s.vertraege, &Bank_Vertragsliste, t);
    liste_von(s.anlagen, &Bank_Zweite_Liste, t);
    for (int e = 0; e < 2; ++e)
        if (const Stadion_Daten* d = Stadion_Get_Stadion(t, e)) Fuzz_Anhaengen(s.stadion, d, sizeof *d);
    if (const Werbung_Vertraege* w = Werbung_Get_Vertraege(t)) Fuzz_Anhaengen(s.werbung, w, sizeof *w);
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
        // The first club's answer to a question goes to its asker, never shown: what the
        // judge makes of it is tested after the requests.
        if (News_Get_Absender(i) == ICH && (flags & NEWS_ANTWORT)) continue;
        const int32_t kopf[3] = {t, News_Get_Id(i), flags};
        Fuzz_Anhaengen(s.news, kopf, sizeof kopf);
        if (text) Fuzz_Anhaengen(s.news, text, std::strlen(text));
    }
}

[[noreturn]] void verstoss(const Anfrage_Eintrag& e, const char* was)
{
    std::fprintf(stderr, "fremder_verein: Anfrage %d (%s) vom Verein %d: %s\n", e.id, e.name, ICH, was);
    std::abort();
}

// What the first club's screens change in its players' records: the line-up on the grid,
// and what the training and the camp touch (held to the turn by zug_falsch); every other
// field stays as the server had it, the man-marking too (the assistant marks the opponent).
const char* eigener_spieler_falsch(const Spieler_Struktur& a, const Spieler_Struktur& b)
{
    Spieler_Struktur x = b;
    auto bereich = [](auto alt, auto neu, int von, int bis) { return neu == alt || (neu >= von && neu <= bis); };
    if (!bereich(a.aufstellungsplatz, b.aufstellungsplatz, 0, MAX_SPIELER_PRO_TEAM - 1) ||
        !bereich(a.raster_x, b.raster_x, 0, 6) || !bereich(a.raster_y, b.raster_y, 0, 10))
        return "Aufstellung eines eigenen Spielers ausserhalb des Rasters";
    if ((b.verletzung != a.verletzung || b.verletzt_wochen != a.verletzt_wochen) &&
        (a.verletzt_wochen != 0 || b.verletzung >= VERLETZUNG_ANZAHL ||
         !(Verletzung[b.verletzung].kategorie & 2) || b.verletzt_wochen < 1 ||
         b.verletzt_wochen > 1 + std::max(Verletzung[b.verletzung].min_tage / 7 + 1, Verletzung[b.verletzung].max_tage / 7)))
        return "Verletzung eines eigenen Spielers, die kein Training gibt";
    // Everything else is the server's.
    x.aufstellungsplatz = a.aufstellungsplatz, x.raster_x = a.raster_x, x.raster_y = a.raster_y;
    x.staerke = a.staerke, x.max_staerke = a.max_staerke, x.moral = a.moral;
    x.einsatzserie = a.einsatzserie, x.trainingsgeld = a.trainingsgeld, x.attribut_trainings = a.attribut_trainings;
    x.verletzung = a.verletzung, x.verletzt_wochen = a.verletzt_wochen;
    std::memcpy(x.attribute, a.attribute, sizeof x.attribute);
    const uint32_t marken = SP_STATUS_STARTELF | SP_STATUS_BANK | SP_STATUS_ROLLEN | SP_STATUS_VERLETZT;
    x.status = (x.status & ~marken) | (a.status & marken);
    if (std::memcmp(&x, &a, sizeof x) != 0) return "Feld eines eigenen Spielers geaendert, das kein Screen aendert";
    return nullptr;
}

// ---- the turn: what the first club paid, and what its players may have become since ---

struct Zug {
    Spieler_Struktur anfang[FUZZ_SPIELER] = {}; // every player as the turn began
    int zahlungen = 0;                          // payments in the training category
    int lager_zahlungen = 0;                    // of them the fee of a camp
    int64_t geld = 0;                           // their sum
    int kontingent = 0;                         // the season's camps left at the start
    int kapitaene = 0;                          // the first club's captains at the start
};
Zug zug;

int kontingent()
{
    auto* m = static_cast<Manager_Struktur*>(Team_Zeiger(TEAM_MANAGER, ICH, nullptr, READ));
    return m ? Manager_Wert(MANAGER_FORMATION, m, 0, READ) : 0;
}

int kapitaene()
{
    int n = 0;
    for (int p = 0; p < FUZZ_SPIELER; ++p)
        n += Spieler_Get_Team(p) == ICH && (Spieler_Struktur_Array[p].status & SP_STATUS_SONDERROLLE);
    return n;
}

void zug_beginnen()
{
    zug = Zug{};
    std::copy(Spieler_Struktur_Array, Spieler_Struktur_Array + FUZZ_SPIELER, zug.anfang);
    zug.kontingent = kontingent();
    zug.kapitaene = kapitaene();
}

// After a bank transfer of the first club (its six values in w): a payment for training
// when it was booked.
void zahlung_merken(const Anfrage_Eintrag& z, const std::vector<Internet_Wert>& w, float geld_vorher)
{
    if (z.id != Anfrage_Id(Anfrage::BANK_UEBERWEISUNG) || w.size() < 6) return;
    const int betrag = w[2].zahl;
    if (w[0].zahl != ICH || w[3].zahl != BANK_KAT_TRAINING || w[5].zahl != -1 || betrag <= 0) return;
    if (!(Bank_Block.kontostand[ICH] < geld_vorher)) return;
    ++zug.zahlungen;
    zug.geld += betrag;
    for (int l = 0; l < GLOBAL_MAX_TRAININGSLAGER; ++l)
        if (Global_Get_Trainingslager_Kosten_Verein(ICH, l) == betrag) {
            ++zug.lager_zahlungen;
            break;
        }
}

// Player p of the first club now, against the start of the turn and what was paid since:
// each session counted in the round and paid, each attribute raised and each half star
// from a session, the maximum, morale and rest only from a camp paid for.
const char* zug_falsch(int p, const Spieler_Struktur& jetzt, int einheiten_gesamt)
{
    const Spieler_Struktur& a = zug.anfang[p];
    const int einheiten = jetzt.attribut_trainings - a.attribut_trainings;
    if (einheiten < 0) return "Trainingszahl zurueckgesetzt";
    if (einheiten > 0 && jetzt.attribut_trainings > TRAININGS_PRO_RUNDE) return "mehr Trainings, als die Runde hat";
    const int lager_genommen = zug.kontingent - kontingent();
    if (lager_genommen < 0 || lager_genommen > zug.lager_zahlungen) return "Trainingslager ohne Zahlung";
    if (einheiten_gesamt + lager_genommen > zug.zahlungen) return "Training ohne Zahlung";
    const int h0 = a.staerke / 1000, h = jetzt.staerke / 1000;
    if (lager_genommen == 0) {
        if (jetzt.staerke != a.staerke && h > h0 + einheiten) return "Staerke ohne Training";
        if (jetzt.max_staerke != a.max_staerke) return "Maximum ohne Trainingslager";
        if (jetzt.moral > a.moral) return "Moral ohne Trainingslager";
        if (jetzt.einsatzserie < a.einsatzserie) return "Erholung ohne Trainingslager";
    } else if (h > 12 || jetzt.max_staerke > 12000 || jetzt.moral > std::max<int>(a.moral, 5)) {
        return "mehr, als ein Trainingslager gibt";
    }
    int gestiegen = 0;
    for (int k = 0; k < SPIELER_ATTRIBUT_ANZAHL; ++k) {
        const int t = Attribut_Definition[k].noetige_punkte, v0 = a.attribute[k], v = jetzt.attribute[k];
        // Held before and only switched on: the attribute pop-up's work.
        if (v > v0 && !(v0 >= t && v <= t + 1)) ++gestiegen;
    }
    if (gestiegen > einheiten) return "Attribut ohne Training";
    if (jetzt.trainingsgeld > a.trainingsgeld + zug.geld) return "Trainingsgeld ohne Zahlung";
    if (jetzt.manndecker != a.manndecker) return "Manndeckung eines eigenen Spielers";
    return nullptr;
}

void zug_pruefen(const Anfrage_Eintrag& e)
{
    int einheiten = 0;
    for (int p = 0; p < FUZZ_SPIELER; ++p)
        if (Spieler_Get_Team(p) == ICH) einheiten += std::max(0, Spieler_Struktur_Array[p].attribut_trainings - zug.anfang[p].attribut_trainings);
    for (int p = 0; p < FUZZ_SPIELER; ++p)
        if (Spieler_Get_Team(p) == ICH)
            if (const char* was = zug_falsch(p, Spieler_Struktur_Array[p], einheiten)) verstoss(e, was);
    if (kapitaene() > std::max(1, zug.kapitaene)) verstoss(e, "mehr als ein Kapitaen");
}

// anfrage: after a request (else after the judge's run, which carries out the answers of
// the first club's manager: a contract extended, his move to the club that offered him
// its post).
void vergleichen(const Anfrage_Eintrag& e, const Stand& a, const Stand& b, bool anfrage = true)
{
    if (a.team != b.team) verstoss(e, "Datensatz eines anderen Vereins geaendert");
    if (a.spieler != b.spieler) verstoss(e, "Spieler eines anderen Vereins geaendert");
    if (a.manager != b.manager) verstoss(e, "Manager eines anderen Vereins geaendert");
    if (std::memcmp(a.kontostand + 2, b.kontostand + 2, 2 * sizeof(float)) != 0 || a.konto != b.konto)
        verstoss(e, "Konto eines anderen Vereins geaendert");
    if (a.vertraege != b.vertraege || a.anlagen != b.anlagen) verstoss(e, "Vertraege eines anderen Vereins geaendert");
    if (a.stadion != b.stadion) verstoss(e, "Stadion eines anderen Vereins geaendert");
    if (a.werbung != b.werbung) verstoss(e, "Sponsoren eines anderen Vereins geaendert");
    if (a.news != b.news) verstoss(e, "News eines anderen Vereins geaendert");
    if (anfrage && b.peer_team != ICH) verstoss(e, "Verbindung an einen anderen Verein gebunden");
    // The market's players leave it only for the first club, its players come only from there.
    for (int p = 0; p < FUZZ_SPIELER; ++p) {
        if ((a.team_von[p] == 0) != (b.team_von[p] == 0) && a.team_von[p] != ICH && b.team_von[p] != ICH)
            verstoss(e, "Spieler zwischen Transfermarkt und fremdem Verein getauscht");
        if (a.team_von[p] == 0 && b.team_von[p] == 0 &&
            (std::memcmp(&a.saetze[p], &b.saetze[p], sizeof a.saetze[p]) != 0 ||
             std::memcmp(&a.fix[p], &b.fix[p], sizeof a.fix[p]) != 0))
            verstoss(e, "Spieler des Transfermarkts geaendert");
        if (anfrage && a.team_von[p] == ICH && b.team_von[p] == ICH)
            if (const char* was = eigener_spieler_falsch(a.saetze[p], b.saetze[p])) verstoss(e, was);
    }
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
// One request of the first peer, run by the server; false when the input could not
// make one.
bool anfrage(Fuzz_Eingabe& e)
{
    const Anfrage_Eintrag& z = Anfrage_Tabelle[e.wahl(ZEILEN)];
    static Fuzz_Anfrage x;
    if (!x.bauen(z, e, ICH)) return false;
    const std::vector<Internet_Wert>& w = x.werte;
    const std::vector<uint8_t>& block = x.block;
    static std::vector<uint8_t> antwort;
    static Stand vorher, nachher;
    stand(vorher);
    Internet_Sitzung.anfragender_peer = 0;
    Internet_Server_Block_Ausfuehren(Verbindung_Peer_Verein(0), block.data(), block.size(), antwort);
    Internet_Sitzung.anfragender_peer = -1;
    zahlung_merken(z, w, vorher.eigenes_geld);
    stand(nachher);
    vergleichen(z, vorher, nachher);
    zug_pruefen(z);
    geheimes_pruefen(z, block, antwort);
    return true;
}

int lauf(const uint8_t* daten, size_t groesse)
{
    if (!welt_zurueck()) return 0;
    const Trainingsregeln regeln;
    module_auf();
    zug_beginnen();
    Fuzz_Eingabe e(daten, groesse);
    int gelaufen = 0;
    for (int i = 0; i < MAX_ANFRAGEN && !e.leer(); ++i) gelaufen += anfrage(e);
    // The judge carries out what was answered. Only the post the computer club offered
    // may take the first club's manager there.
    static const Anfrage_Eintrag RICHTER{Anfrage::RICHTER_LISTE, -1, "Richter_Pruefe_Anfragen", ""};
    static Stand mit, ohne, nachher;
    const bool computer_ohne = Team_Manager[COMPUTER] == nullptr;
    stand(mit, true);
    stand(ohne, false);
    Richter_Pruefe_Anfragen();
    const bool gewechselt = computer_ohne && Team_Manager[COMPUTER] != nullptr;
    stand(nachher, !gewechselt);
    vergleichen(RICHTER, gewechselt ? ohne : mit, nachher, false);
    module_ab();
    Netzwerk_Modus_Setzen(Netzmodus::Allein);
    Internet_Sitzung = {};
#ifndef TESSAROL_LIBFUZZER
    // Among the other targets of the test suite, which build worlds of their own, the
    // world goes with the run; only a fuzzer's process keeps it for the next input.
    Fuzz_Welt_Abbauen();
    gebaut = false;
#endif
    return gelaufen > 0 ? 1 : 0;
}

uint8_t zeile(Anfrage a) { return static_cast<uint8_t>(static_cast<int>(a)); }

// A client's everyday calls for its own club: its account, bookings and contracts, a
// wage paid, a credit, its own record, its stadium, a news for itself, its turn ended.
std::vector<Fuzz_Bytes> saat()
{
    Fuzz_Bytes b;
    b.push_back(zeile(Anfrage::BANK_GET_DATEN_1));
    Fuzz_Wert(b, ICH);
    b.push_back(zeile(Anfrage::BANK_BUCHUNGEN));
    Fuzz_Wert(b, ICH);
    b.push_back(zeile(Anfrage::BANK_UEBERWEISUNG));
    for (int v : {ICH, -1, 2500, static_cast<int>(BANK_KAT_GEHALT), 0, -1}) Fuzz_Wert(b, v);
    b.push_back(zeile(Anfrage::BANK_VERTRAG));
    const float betrag = 100000.0f, zins = -1.0f;
    Fuzz_Anhaengen(b, &betrag, 4);
    Fuzz_Anhaengen(b, &zins, 4);
    for (int v : {-1, ICH, 12, 0}) Fuzz_Wert(b, v);
    b.push_back(zeile(Anfrage::TEAM_T_OWN));
    b.push_back(0); // the season counter's two bytes go both ways
    b.push_back(0);
    Fuzz_Wert(b, ICH);
    b.push_back(zeile(Anfrage::STADION_GET_STADION));
    Fuzz_Wert(b, ICH);
    b.push_back(zeile(Anfrage::NEWS_EINTRAGEN));
    b.push_back(1); // 16 bytes of text
    for (int v : {ICH, ICH, -1, NEWS_MELDUNG}) Fuzz_Wert(b, v);
    b.insert(b.end(), 40, 0xff);
    for (char c : std::string("Notiz fuer mich")) b.push_back(static_cast<uint8_t>(c));
    b.push_back(0);
    b.push_back(zeile(Anfrage::SPIELTAG_BEREIT));
    Fuzz_Wert(b, ICH);

    // A manager's day at his screens: he takes his club back with its secret, changes his
    // line-up and sends his players back, and says yes to the post the computer club offers.
    if (!welt_zurueck()) return {b};
    module_auf();
    Fuzz_Bytes c;
    c.push_back(zeile(Anfrage::TEAM_SET_USER_ACTIVE));
    for (int v : {0, ICH}) Fuzz_Wert(c, v);
    const char name[36] = "Heiner Brandt";
    Fuzz_Anhaengen(c, name, sizeof name);
    Fuzz_Wert(c, -1);
    Fuzz_Anhaengen(c, GEHEIMNIS_ICH, sizeof GEHEIMNIS_ICH);
    c.push_back(zeile(Anfrage::SPIELER_CLIENT_SEND));
    std::vector<uint8_t> rueck(SPIELER_RUECK_GROESSE, 0xFF);
    for (int i = 0; i < FUZZ_KADER; ++i) {
        const int32_t p = ICH * FUZZ_KADER + i;
        Spieler_Struktur s = Spieler_Struktur_Array[p];
        s.aufstellungsplatz = static_cast<int8_t>(FUZZ_KADER - 1 - i);
        s.raster_x = static_cast<int16_t>(i);
        std::memcpy(rueck.data() + 4 * i, &p, 4);
        std::memcpy(rueck.data() + 4 * SPIELER_RUECK_PLAETZE + i * sizeof s, &s, sizeof s);
    }
    c.insert(c.end(), rueck.begin(), rueck.end());
    for (int i = 0; i < News_Anzahl(); ++i)
        if (News_Get_Flags(i, ICH) > 0 && (News_Get_Flags(i, ICH) & NEWS_FRAGE) && News_Get_Absender(i) == COMPUTER) {
            c.push_back(zeile(Anfrage::NEWS_LOESCHEN));
            for (int v : {News_Get_Id(i), ICH, 1, NEWS_SET_ANTWORT}) Fuzz_Wert(c, v);
        }

    // A manager's training: he pays a session on attribute 4 of his player 7 and sends
    // its points back, then pays a camp of the season and sends back what it gave his
    // player 8 (a half star, two more in his maximum, morale).
    Fuzz_Bytes d;
    {
        const Trainingsregeln regeln;
        const int p = ICH * FUZZ_KADER + 1, q = p + 1; // a defender and a midfielder
        auto zahlen = [&](int betrag) {
            d.push_back(zeile(Anfrage::BANK_UEBERWEISUNG));
            for (int v : {ICH, -1, betrag, static_cast<int>(BANK_KAT_TRAINING), 0, -1}) Fuzz_Wert(d, v);
        };
        auto senden = [&](int32_t spieler, const Spieler_Struktur& s) {
            d.push_back(zeile(Anfrage::SPIELER_CLIENT_SEND));
            std::vector<uint8_t> r(SPIELER_RUECK_GROESSE, 0xFF);
            std::memcpy(r.data(), &spieler, 4);
            std::memcpy(r.data() + 4 * SPIELER_RUECK_PLAETZE, &s, sizeof s);
            d.insert(d.end(), r.begin(), r.end());
        };
        const int gebuehr = Global_Get_Attribut_Trainingskosten(4, p);
        zahlen(gebuehr);
        Spieler_Struktur s = Spieler_Struktur_Array[p];
        s.attribute[4] = 37;
        s.attribut_trainings = 1;
        s.trainingsgeld += gebuehr;
        senden(p, s);
        zahlen(Global_Get_Trainingslager_Kosten_Verein(ICH, 0));
        s = Spieler_Struktur_Array[q];
        s.max_staerke = static_cast<int16_t>(s.max_staerke + 2000);
        s.staerke = static_cast<int16_t>((s.staerke / 1000 + 1) * 1000);
        s.moral = 3;
        senden(q, s);
    }
    module_ab();
    Fuzz_Welt_Abbauen();
    gebaut = false;
    return {b, c, d};
}

} // namespace

FUZZ_ZIEL(fremder_verein, lauf, saat)
