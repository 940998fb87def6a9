// The remote calls' mechanics: the type strings, the packing of a call and its reply, the
// client's call over its connection and the server's dispatch to the game's handlers.
#include "transport/fernaufruf.h"
#include "transport/fernaufruf_test.h"
#include "transport/verbindung.h"

#include "os/os_clock.h"
#include "platform/msg.h"
#include "platform/netzmodus.h"
#include "platform/rle.h"
#include "platform/w32_memory.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

Internet_Client_Read_Fn client_read_hook = nullptr;
Internet_Client_Transport_Fn transport_hook;
Internet_Verein_Fn client_verein = nullptr;
Internet_Ausfuehren_Fn server_ausfuehren = nullptr;
bool letzter_ok = false;
int letzte_anfrage = -1;
void* ergebnis_zeiger = nullptr;
// The reply of the last call: "=" outputs point into it until the next call.
std::vector<uint8_t> antwort_puffer;
int server_gesendet = 0;
// The client's packed traffic: totals and the largest single block each way.
Internet_Client_Statistik statistik;

int pad4(int n) { return (n + 3) & ~3; }

void put32(uint8_t* p, uint32_t v)
{
    for (int k = 0; k < 4; ++k) p[k] = static_cast<uint8_t>(v >> (8 * k));
}
uint32_t get32(const uint8_t* p)
{
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}

bool ist_wert(char c) { return c == 'c' || c == 'w' || c == 'i' || c == 'f' || c == 'v'; }
bool ist_zeiger(char c) { return c == 'C' || c == 'W' || c == 'I' || c == 'F' || c == 'V'; }

// Bytes a value letter fills in its slot.
int wert_bytes(char c) { return c == 'c' ? 1 : c == 'w' ? 2 : c == 'v' ? 0 : 4; }

// The letters' data area as the client sends it (request) or the server returns it
// (reply, without the variable output's data).
int64_t flaeche(const std::vector<Internet_Typ>& t, bool antwort)
{
    int64_t n = 0;
    for (const Internet_Typ& x : t) {
        if (!x.zeiger) {
            n += x.buchstabe == 'v' ? 0 : 4;
            continue;
        }
        n += 4;
        const bool reist = antwort ? !x.groesser : !(x.kleiner || x.gleich);
        if (reist) n += pad4(x.laenge);
    }
    return n;
}

} // namespace

// ---- the type string

int Internet_Get_Pointer_Bytes(const char** cursor, int* ziffern, int* kleiner, int* gleich, int* groesser)
{
    if (!cursor || !*cursor || !ziffern || !kleiner || !gleich || !groesser) {
        Msg_Debug("Internet_Get_Pointer_Bytes: NULL-Pointer!");
        return 0;
    }
    const char* p = *cursor + 1;
    *kleiner = *gleich = *groesser = 0;
    for (;; ++p) {
        if (*p == '<') *kleiner = 1;
        else if (*p == '-') {
            *kleiner = 1;
            Msg_Debug("ALTE TYPES-PTR-KENNUNG (\"-\" statt \"<\")\n");
        } else if (*p == '=') *gleich = 1;
        else if (*p == '>') *groesser = 1;
        else break;
    }
    if (*p < '0' || *p > '9') {
        Msg_Debug("Internet_Get_Pointer_Bytes: KEINE POINTER-LÄNGE!");
        *ziffern = 1;
        *cursor = p;
        return 1;
    }
    int64_t wert = 0;
    int n = 0;
    for (; *p >= '0' && *p <= '9'; ++p, ++n) {
        wert = wert * 10 + (*p - '0');
        if (wert > SENDBLOCK_SIZE) wert = SENDBLOCK_SIZE + 1; // stays over the limit, never wraps
    }
    *ziffern = n;
    *cursor = p;
    return wert > SENDBLOCK_SIZE ? -1 : static_cast<int>(wert);
}

bool Internet_Typen_Zerlegen(const char* typen, std::vector<Internet_Typ>& letters)
{
    letters.clear();
    if (!typen) return false;
    const size_t n = strnlen(typen, INTERNET_TYPES_MAX + 1);
    if (n == 0 || n > INTERNET_TYPES_MAX) {
        Msg_Debug("Internet: Typestring zu lang oder leer!");
        return false;
    }
    bool var_gesehen = false, zeiger_gesehen = false;
    const char* p = typen;
    while (*p) {
        Internet_Typ t;
        t.buchstabe = *p;
        if (ist_wert(*p)) {
            ++p;
        } else if (ist_zeiger(*p)) {
            t.zeiger = true;
            int z = 0, k = 0, g = 0, gr = 0;
            const char* vor = p;
            t.laenge = Internet_Get_Pointer_Bytes(&p, &z, &k, &g, &gr);
            if (t.laenge < 0) {
                Msg_Debug("Internet: Pointer-Laenge zu gross!");
                return false;
            }
            t.kleiner = k, t.gleich = g, t.groesser = gr;
            t.ziffern = z;
            t.ziffern_pos = static_cast<int>(p - typen) - z;
            // A letter without digits counts as one byte but has none to rewrite.
            if (p == vor || *(p - 1) < '0' || *(p - 1) > '9') t.ziffern = 0;
            if (t.laenge == 0 && t.ziffern > 0 && !t.groesser) {
                if (var_gesehen) {
                    Msg_Debug("Internet_Get_Blockpositionen: 2 x var_pointer_len !");
                    return false;
                }
                if (zeiger_gesehen || letters.empty()) {
                    Msg_Debug("Internet: variable Ausgabe nicht am ersten Pointer!");
                    return false;
                }
                var_gesehen = t.var = true;
            } else if (t.gleich && zeiger_gesehen) {
                // "=" only hands out the variable output (whose length a reply fills in).
                Msg_Debug("Internet: \"=\" ohne variable Ausgabe!");
                return false;
            }
            zeiger_gesehen = true;
        } else {
            Msg_Debug("Internet_Get_Blockpositionen:Parsing-Error!");
            return false;
        }
        letters.push_back(t);
    }
    return true;
}

// ---- argument lists

int32_t Internet_Argumente::I(int n)
{
    if (n < 0 || n >= anzahl_i) {
        fehler = true;
        return 0;
    }
    return i[n];
}

int8_t Internet_Argumente::C(int n)
{
    if (n < 0 || n >= anzahl_c) {
        fehler = true;
        return 0;
    }
    return c[n];
}

void* Internet_Argumente::P(int n, int mindestens)
{
    void* z = P_Oder_Null(n, mindestens);
    if (!z) fehler = true;
    return z;
}

void* Internet_Argumente::P_Oder_Null(int n, int mindestens)
{
    if (n < 0 || n >= anzahl_zeiger || (zeiger[n] && zeiger_laenge[n] < mindestens)) {
        fehler = true;
        return nullptr;
    }
    return zeiger[n];
}

// ---- the server

const Anfrage_Eintrag* Anfrage_Suchen(int id, const char* typen, bool* id_bekannt)
{
    if (id_bekannt) *id_bekannt = false;
    if (!typen) return nullptr;
    for (const Anfrage_Eintrag& e : Anfrage_Tabelle) {
        if (e.id != id) continue;
        if (id_bekannt) *id_bekannt = true;
        // The row's letters and markers exactly; a "%d" takes any decimal length.
        const char* m = e.typen;
        const char* t = typen;
        bool gleich = true;
        while (gleich && *m) {
            if (m[0] == '%' && m[1] == 'd') {
                if (*t < '0' || *t > '9') gleich = false;
                while (*t >= '0' && *t <= '9') ++t;
                m += 2;
            } else if (*m++ != *t++) {
                gleich = false;
            }
        }
        if (gleich && !*t) return &e;
    }
    return nullptr;
}

namespace {

// A request as the server reads it: its id, its type string and the slots it names,
// its data, and what the whole call takes with every pointer's data.
struct Server_Anfrage {
    int32_t id = 0;
    const char* typen = nullptr;
    std::vector<Internet_Typ> t;
    const uint8_t* daten = nullptr;
    int64_t voll = 0;
};

// The head, the type string and the layout: the layout must fill the block exactly, and
// the whole call must fit the buffer. False for a block to be refused as broken.
bool anfrage_lesen(const uint8_t* block, size_t laenge, Server_Anfrage& r)
{
    if (!block || laenge < sizeof(Internet_Block)) return false;
    if (get32(block) != INTERNET_MARKER) {
        Msg_Debug("Internet: falsche Kennung!");
        return false;
    }
    r.id = static_cast<int32_t>(get32(block + 4));
    const int32_t l = static_cast<int32_t>(get32(block + 8));
    if (l < 2 || l > INTERNET_TYPES_MAX + 1 || static_cast<size_t>(l) > laenge - sizeof(Internet_Block)) {
        Msg_Debug("Internet: Typespointer zu lang");
        return false;
    }
    r.typen = reinterpret_cast<const char*>(block + sizeof(Internet_Block));
    if (strnlen(r.typen, static_cast<size_t>(l)) != static_cast<size_t>(l - 1)) return false;
    if (!Internet_Typen_Zerlegen(r.typen, r.t)) return false;
    r.daten = block + sizeof(Internet_Block) + l;
    const size_t d = laenge - sizeof(Internet_Block) - static_cast<size_t>(l);
    if (flaeche(r.t, false) != static_cast<int64_t>(d)) {
        Msg_Debug("Internet: Layout passt nicht zum Block!");
        return false;
    }
    for (const Internet_Typ& x : r.t) r.voll += x.zeiger ? 4 + pad4(x.laenge) : (x.buchstabe == 'v' ? 0 : 4);
    if (r.voll > SENDBLOCK_SIZE) {
        Msg_Debug("SCHWERER FEHLER: POS>SENDBLOCK_SIZE");
        return false;
    }
    return true;
}

// The handler's arguments: every pointer gets its whole data (also the "<" room, zeroed)
// in one buffer; per slot its place in it and whether the client sent the pointer.
struct Server_Argumente {
    std::vector<uint8_t> arbeit;
    Internet_Argumente a;
    std::vector<size_t> zeiger_pos;
    std::vector<bool> vorhanden;
};

// One value slot into the handler's arguments; false when there are too many of a kind.
bool wert_lesen(char buchstabe, const uint8_t* s, Internet_Argumente& a)
{
    switch (buchstabe) {
    case 'c':
        if (a.anzahl_c >= INTERNET_MAX_C) return false;
        a.c[a.anzahl_c++] = static_cast<int8_t>(s[0]);
        break;
    case 'w':
        if (a.anzahl_w >= INTERNET_MAX_W) return false;
        a.w[a.anzahl_w++] = static_cast<int16_t>(s[0] | s[1] << 8);
        break;
    case 'i':
        if (a.anzahl_i >= INTERNET_MAX_I) return false;
        a.i[a.anzahl_i++] = static_cast<int32_t>(get32(s));
        break;
    default: {
        if (a.anzahl_f >= INTERNET_MAX_F) return false;
        const uint32_t bits = get32(s);
        std::memcpy(&a.f[a.anzahl_f++], &bits, 4);
        break;
    }
    }
    return true;
}

// Unpacks the request's data; the first slot is the result and takes nothing. False when
// the arguments exceed what a handler takes.
bool argumente_lesen(const Server_Anfrage& r, Server_Argumente& x)
{
    const std::vector<Internet_Typ>& t = r.t;
    x.arbeit.assign(static_cast<size_t>(r.voll), 0);
    x.zeiger_pos.assign(t.size(), 0);
    x.vorhanden.assign(t.size(), false);
    Internet_Argumente& a = x.a;
    size_t rein = 0, pos = 0;
    for (size_t k = 0; k < t.size(); ++k) {
        const Internet_Typ& typ = t[k];
        if (!typ.zeiger) {
            if (typ.buchstabe == 'v') continue;
            if (k > 0) {
                const uint8_t* s = r.daten + rein;
                if (!wert_lesen(typ.buchstabe, s, a)) return false;
                std::memcpy(x.arbeit.data() + pos, s, 4);
            }
            x.zeiger_pos[k] = pos;
            rein += 4;
            pos += 4;
            continue;
        }
        const bool da = get32(r.daten + rein) != 0;
        rein += 4;
        pos += 4;
        const bool im_block = !(typ.kleiner || typ.gleich);
        if (im_block) {
            std::memcpy(x.arbeit.data() + pos, r.daten + rein, static_cast<size_t>(typ.laenge));
            rein += static_cast<size_t>(pad4(typ.laenge));
        }
        x.vorhanden[k] = da;
        x.zeiger_pos[k] = pos;
        if (k > 0) {
            if (a.anzahl_zeiger >= INTERNET_MAX_ZEIGER) return false;
            a.zeiger[a.anzahl_zeiger] = da && typ.laenge > 0 ? x.arbeit.data() + pos : nullptr;
            a.zeiger_laenge[a.anzahl_zeiger++] = typ.laenge;
        }
        pos += static_cast<size_t>(pad4(typ.laenge));
    }
    return true;
}

// The slot of the variable output, -1 without one.
int var_slot(const std::vector<Internet_Typ>& t)
{
    int var_index = -1;
    for (size_t k = 0; k < t.size(); ++k)
        if (t[k].var) var_index = static_cast<int>(k);
    return var_index;
}

// The variable output's length; one that does not fit is not sent, the call then
// returns nothing.
int var_laenge_von(const Server_Anfrage& r, const Server_Argumente& x, int var_index)
{
    if (!x.a.var) return 0;
    const int var_laenge = x.a.var_laenge >= 0 ? x.a.var_laenge : x.a.ergebnis;
    if (var_index < 0 || !x.vorhanden[static_cast<size_t>(var_index)] || var_laenge < 0 ||
        flaeche(r.t, true) + pad4(var_laenge) > SENDBLOCK_SIZE)
        return 0;
    return var_laenge;
}

// The reply: head, rewritten type string (">" lengths zeroed, the variable output's
// length), then the data area: the result, values as they came, the pointers' data.
void antwort_bauen(const Server_Anfrage& r, const Server_Argumente& x, int var_index, int var_laenge,
                   std::vector<uint8_t>& antwort)
{
    const std::vector<Internet_Typ>& t = r.t;
    std::string neu(r.typen);
    for (size_t k = t.size(); k-- > 0;) {
        const Internet_Typ& typ = t[k];
        if (!typ.zeiger || typ.ziffern == 0) continue;
        if (typ.groesser) neu.replace(static_cast<size_t>(typ.ziffern_pos), static_cast<size_t>(typ.ziffern),
                                      static_cast<size_t>(typ.ziffern), '0');
        else if (static_cast<int>(k) == var_index)
            neu.replace(static_cast<size_t>(typ.ziffern_pos), static_cast<size_t>(typ.ziffern),
                        std::to_string(var_laenge));
    }
    const size_t lneu = neu.size() + 1;
    antwort.assign(sizeof(Internet_Antwort_Kopf) + lneu, 0);
    put32(antwort.data(), INTERNET_MARKER);
    put32(antwort.data() + 4, static_cast<uint32_t>(r.id));
    put32(antwort.data() + 8, static_cast<uint32_t>(lneu));
    std::memcpy(antwort.data() + sizeof(Internet_Antwort_Kopf), neu.c_str(), lneu);
    auto slot = [&](uint32_t v) {
        uint8_t s[4];
        put32(s, v);
        antwort.insert(antwort.end(), s, s + 4);
    };
    for (size_t k = 0; k < t.size(); ++k) {
        const Internet_Typ& typ = t[k];
        if (!typ.zeiger) {
            if (typ.buchstabe == 'v') continue;
            if (k == 0) {
                const int b = wert_bytes(typ.buchstabe);
                const uint32_t v = static_cast<uint32_t>(x.a.ergebnis);
                slot(b == 4 ? v : v & ((1u << (8 * b)) - 1));
            } else {
                // Values go back as they came.
                const uint8_t* s = x.arbeit.data() + x.zeiger_pos[k];
                antwort.insert(antwort.end(), s, s + 4);
            }
            continue;
        }
        slot(x.vorhanden[k] ? 1u : 0u);
        if (static_cast<int>(k) == var_index) {
            if (var_laenge > 0 && x.a.var) {
                const auto* v = static_cast<const uint8_t*>(x.a.var);
                antwort.insert(antwort.end(), v, v + var_laenge);
                antwort.resize(antwort.size() + static_cast<size_t>(pad4(var_laenge) - var_laenge), 0);
            }
            continue;
        }
        if (typ.groesser) continue;
        const uint8_t* s = x.arbeit.data() + x.zeiger_pos[k];
        antwort.insert(antwort.end(), s, s + typ.laenge);
        antwort.resize(antwort.size() + static_cast<size_t>(pad4(typ.laenge) - typ.laenge), 0);
    }
}

} // namespace

namespace {

// Whether a bound club's request names only what its row allows (a value missing for the
// rule leaves the request to its handler, which marks it as bad).
bool verein_erlaubt(const Anfrage_Eintrag& zeile, Internet_Argumente& a, int team)
{
    switch (zeile.verein) {
    case Anfrage_Verein::BELIEBIG: return true;
    case Anfrage_Verein::EIGENER: return a.I(0) == team;
    case Anfrage_Verein::EIGENER_KEINER: return a.I(0) == team || a.I(0) == -1;
    case Anfrage_Verein::EINER_EIGENER: return a.I(0) == team || a.I(1) == team;
    }
    return false;
}

} // namespace

Internet_Status Internet_Server_Verteilen(const Anfrage_Handler_Liste& handler, int team, const uint8_t* block,
                                          size_t laenge, std::vector<uint8_t>& antwort, bool (*zug_abgenommen)(int),
                                          const Anfrage_Eintrag** gelaufen)
{
    antwort.clear();
    if (gelaufen) *gelaufen = nullptr;
    Server_Anfrage r;
    if (!anfrage_lesen(block, laenge, r)) return Internet_Status::FEHLER;

    // A call of the table runs only in the row's own form; an id no row names changes
    // nothing and comes back as it came.
    bool id_bekannt = false;
    const Anfrage_Eintrag* zeile = Anfrage_Suchen(r.id, r.typen, &id_bekannt);
    if (id_bekannt && !zeile) {
        Msg_Debug("Internet: Anfrage %d mit fremdem Typestring %s abgelehnt!", r.id, r.typen);
        return Internet_Status::ABGELEHNT;
    }
    if (team < 0 && !(zeile && zeile->vor_anmeldung)) {
        Msg_Debug("Internet: Anfrage %d vor der Anmeldung abgelehnt!", r.id);
        return Internet_Status::ABGELEHNT;
    }

    Server_Argumente x;
    if (!argumente_lesen(r, x)) return Internet_Status::FEHLER;
    // The row's rules for a bound club: the club it may name, and whether it comes too late
    // once the server took the club's turn.
    if (zeile && team >= 0) {
        Internet_Argumente pruefung = x.a;
        if (!verein_erlaubt(*zeile, pruefung, team) && !pruefung.fehler) {
            Msg_Debug("Internet: Anfrage %d von Verein %d nennt einen fremden Verein, abgelehnt!", r.id, team);
            return Internet_Status::ABGELEHNT;
        }
        if (zeile->zug == Anfrage_Zug::NUR_OFFEN && zug_abgenommen && zug_abgenommen(team)) {
            Msg_Debug("%s: Zug von Team %d schon beendet, verworfen", zeile->name, team);
            return Internet_Status::ABGELEHNT;
        }
    }
    const Anfrage_Handler h = zeile ? handler[static_cast<size_t>(zeile->anfrage)] : nullptr;
    if (h) h(x.a);
    const bool ok = !x.a.fehler;
    const int var_index = var_slot(r.t);
    const int var_laenge = var_laenge_von(r, x, var_index);
    if (!ok) {
        W32_Memory_H_Free(x.a.var);
        Msg_Debug("Internet: Anfrage %d passt nicht zu ihrem Handler!", r.id);
        return Internet_Status::FEHLER;
    }
    antwort_bauen(r, x, var_index, var_laenge, antwort);
    W32_Memory_H_Free(x.a.var);
    if (gelaufen) *gelaufen = zeile;
    return Internet_Status::ANTWORT;
}

namespace {

// The most a request can hold: its head, its types and the largest call.
constexpr int64_t ANFRAGE_MAX = static_cast<int64_t>(sizeof(Internet_Block)) + INTERNET_TYPES_MAX + 1 + SENDBLOCK_SIZE;

// A peer's packed request, unpacked; empty when the packed block claims less than a
// request's head or more than `grenze` bytes, or does not unpack to what it claims.
std::vector<uint8_t> anfrage_entpacken(const void* block, int length, int64_t grenze)
{
    std::vector<uint8_t> anfrage;
    const int64_t roh = Util_RLE_Raw_Length(block, static_cast<size_t>(length));
    if (roh < static_cast<int64_t>(sizeof(Internet_Block)) || roh > grenze) return anfrage;
    anfrage.resize(static_cast<size_t>(roh));
    if (Util_RLE_Unpack(block, static_cast<size_t>(length), anfrage.data(), anfrage.size()) != roh) anfrage.clear();
    return anfrage;
}

// Runs a peer's unpacked request and sends the answer back; an empty or faulty request
// ends the connection.
void anfrage_beantworten(int peer, const std::vector<uint8_t>& anfrage, Internet_Ausfuehren_Fn ausfuehren)
{
    std::vector<uint8_t> antwort;
    Internet_Status status = Internet_Status::FEHLER;
    // The club is the one this connection bound, never what the block says.
    if (!anfrage.empty()) status = ausfuehren(peer, Verbindung_Slot_Verein(peer), anfrage.data(), anfrage.size(), antwort);
    if (status == Internet_Status::FEHLER) {
        Msg_Debug("Internet: fehlerhafte Anfrage, Verbindung %d getrennt!", peer);
        Verbindung_Server_Client_Entfernen(peer);
        return;
    }
    if (status == Internet_Status::ABGELEHNT) {
        antwort.assign(sizeof(Internet_Antwort_Kopf), 0);
        put32(antwort.data(), INTERNET_MARKER);
        put32(antwort.data() + 4, static_cast<uint32_t>(INTERNET_ID_ABGELEHNT));
    }
    std::vector<uint8_t> gepackt(static_cast<size_t>(Util_RLE_Max_Packed(antwort.size())));
    const uint32_t n = Util_RLE_Pack(antwort.data(), gepackt.data(), static_cast<uint32_t>(antwort.size()));
    server_gesendet += static_cast<int>(antwort.size());
    Msg_Log(0xF1B62, "Server schickt zurück!");
    Msg_Debug("SERVER-SENT: %d Bytes", server_gesendet);
    Verbindung_Server_Antwort_Senden(peer, gepackt.data(), static_cast<int>(n));
}

} // namespace

int Internet_Server_Anfrage_Beantworten(int peer, void* block, int length, Internet_Ausfuehren_Fn ausfuehren)
{
    if (!block) {
        Msg_Debug("Internet_Server_Antwort: NULL-Pointer!");
        return 0;
    }
    if (peer < 0 || peer >= VERBINDUNG_PEER_ANZAHL || !Verbindung_Peer[peer].in_use || length <= 0) return 0;
    anfrage_beantworten(peer, anfrage_entpacken(block, length, ANFRAGE_MAX), ausfuehren);
    return 1;
}

// ---- the client

bool Internet_Client_Block_Bauen(int id, int team, const char* typen, const Internet_Wert* werte, int anzahl,
                                 std::vector<uint8_t>& block)
{
    block.clear();
    std::vector<Internet_Typ> t;
    if (!Internet_Typen_Zerlegen(typen, t) || anzahl < static_cast<int>(t.size()) - 1) {
        Msg_Debug("Internet_Read:Parsing-Error!");
        return false;
    }
    const int64_t d = flaeche(t, false);
    if (d > SENDBLOCK_SIZE) return false;
    const size_t l = std::strlen(typen) + 1;
    block.assign(sizeof(Internet_Block) + l, 0);
    put32(block.data(), INTERNET_MARKER);
    put32(block.data() + 4, static_cast<uint32_t>(id));
    put32(block.data() + 8, static_cast<uint32_t>(l));
    put32(block.data() + 12, static_cast<uint32_t>(team));
    std::memcpy(block.data() + sizeof(Internet_Block), typen, l);
    block.reserve(block.size() + static_cast<size_t>(d));
    for (size_t k = 0; k < t.size(); ++k) {
        const Internet_Typ& x = t[k];
        const Internet_Wert* w = k > 0 ? &werte[k - 1] : nullptr;
        uint8_t s[4] = {};
        if (!x.zeiger) {
            if (x.buchstabe == 'v') continue;
            if (w) {
                uint32_t v = static_cast<uint32_t>(w->zahl);
                if (x.buchstabe == 'f') std::memcpy(&v, &w->gleitkomma, 4);
                else if (x.buchstabe == 'c') v &= 0xFFu;
                else if (x.buchstabe == 'w') v &= 0xFFFFu;
                put32(s, v);
            }
            block.insert(block.end(), s, s + 4);
            continue;
        }
        const void* z = w ? w->zeiger : nullptr;
        put32(s, z ? 1u : 0u);
        block.insert(block.end(), s, s + 4);
        if (x.kleiner || x.gleich) continue;
        const size_t vorher = block.size();
        block.resize(vorher + static_cast<size_t>(pad4(x.laenge)), 0);
        if (z && x.laenge > 0) std::memcpy(block.data() + vorher, z, static_cast<size_t>(x.laenge));
    }
    return true;
}

bool Internet_Client_Antwort_Lesen(int id, const char* typen, const Internet_Wert* werte, int anzahl,
                                   std::vector<uint8_t>& antwort, int32_t* ergebnis, void** zeiger)
{
    if (ergebnis) *ergebnis = 0;
    if (zeiger) *zeiger = nullptr;
    if (antwort.size() < sizeof(Internet_Antwort_Kopf)) return false;
    if (get32(antwort.data()) != INTERNET_MARKER || static_cast<int32_t>(get32(antwort.data() + 4)) != id) {
        Msg_Debug("Internet: Antwort mit falscher Kennung oder Nummer verworfen!");
        return false;
    }
    const int32_t l = static_cast<int32_t>(get32(antwort.data() + 8));
    const size_t kopf = sizeof(Internet_Antwort_Kopf);
    if (l < 2 || l > INTERNET_TYPES_MAX + 1 || static_cast<size_t>(l) > antwort.size() - kopf) return false;
    const char* neu = reinterpret_cast<const char*>(antwort.data() + kopf);
    if (strnlen(neu, static_cast<size_t>(l)) != static_cast<size_t>(l - 1)) return false;
    std::vector<Internet_Typ> t, r;
    if (!Internet_Typen_Zerlegen(typen, t) || !Internet_Typen_Zerlegen(neu, r) || t.size() != r.size() ||
        anzahl < static_cast<int>(t.size()) - 1) {
        Msg_Debug("Internet_Read: Parsing-Error!");
        return false;
    }
    // The reply must describe the same call: same letters and markers, the same lengths
    // but where the server may rewrite them.
    for (size_t k = 0; k < t.size(); ++k) {
        const Internet_Typ &a = t[k], &b = r[k];
        if (a.buchstabe != b.buchstabe || a.kleiner != b.kleiner || a.gleich != b.gleich || a.groesser != b.groesser)
            return false;
        if (!a.zeiger) continue;
        if (a.groesser ? b.laenge != 0 : (!a.var && a.laenge != b.laenge)) return false;
    }
    const size_t start = kopf + static_cast<size_t>(l);
    if (flaeche(r, true) != static_cast<int64_t>(antwort.size() - start)) {
        Msg_Debug("Internet: Antwort passt nicht zum Typestring!");
        return false;
    }
    const uint8_t* d = antwort.data() + start;
    size_t pos = 0;
    for (size_t k = 0; k < r.size(); ++k) {
        const Internet_Typ& x = r[k];
        if (!x.zeiger) {
            if (x.buchstabe == 'v') continue;
            if (k == 0 && ergebnis) *ergebnis = static_cast<int32_t>(get32(d));
            pos += 4;
            continue;
        }
        const bool da = get32(d + pos) != 0;
        pos += 4;
        if (x.groesser) continue;
        uint8_t* quelle = antwort.data() + start + pos;
        if (k == 0) {
            if (zeiger) *zeiger = quelle;
        } else if (void* z = werte[k - 1].zeiger; z && da) {
            if (x.gleich) {
                // The callers keep the output as a block of their own and free it.
                void* kopie = nullptr;
                if (x.laenge > 0 && (kopie = W32_Memory_H_Alloc(static_cast<size_t>(x.laenge), reinterpret_cast<const void*>(&Internet_Client_Antwort_Lesen))))
                    std::memcpy(kopie, quelle, static_cast<size_t>(x.laenge));
                *static_cast<void**>(z) = kopie;
            }
            else if (x.laenge > 0) std::memcpy(z, quelle, static_cast<size_t>(x.laenge));
        }
        pos += static_cast<size_t>(pad4(x.laenge));
    }
    return true;
}

int Internet_Client_Letzter_Aufruf_Ok() { return letzter_ok ? 1 : 0; }

int Internet_Client_Letzte_Anfrage() { return letzte_anfrage; }

void Internet_Client_Antwort_Abgelehnt(int request)
{
    // A joining client builds its game from these answers: one it cannot take, or whose
    // content its modules refused, leaves it nothing to go on with, so the join ends as a
    // refused one does.
    if (!Verbindung_Beitritt_Laeuft()) return;
    Msg_Debug("Internet_Client_Read: Antwort auf %d unbrauchbar, Beitritt beendet", request);
    Verbindung_Beitritt_Abbrechen(VERBINDUNG_BEITRITT_UNBRAUCHBAR);
}

void Internet_Client_Lebenszeichen()
{
    if (!Netzwerk_Ist_Client() || !Verbindung_Server) return;
    if (Os_Echtzeit_Millis() - Verbindung_Server->letzter_versand < VERBINDUNG_LEBENSZEICHEN_MS) return;
    int32_t a = 0, b = 0;
    Internet_Aufruf<Anfrage::KALENDER_ZEITPLAN>(&a, &b);
}

void Internet_Server_Lebenszeichen(Internet_Ausfuehren_Fn ausfuehren)
{
    if (!Netzwerk_Ist_Server()) return;
    Verbindung_Alle_Bearbeiten();
    Verbindung_Server_Bearbeiten(false);
    const uint32_t lebenszeichen = static_cast<uint32_t>(Anfrage_Id(Anfrage::KALENDER_ZEITPLAN));
    bool beantwortet = false;
    for (int slot = 0; slot < VERBINDUNG_PEER_ANZAHL; ++slot) {
        Verbindung_Peer_Struct& p = Verbindung_Peer[slot];
        if (p.in_use != 1 || !p.block || p.length <= 0) continue;
        // A sign of life is a small request; anything else waits for the next refresh.
        const std::vector<uint8_t> anfrage = anfrage_entpacken(p.block, p.length, 256);
        if (anfrage.empty() || get32(anfrage.data()) != INTERNET_MARKER || get32(anfrage.data() + 4) != lebenszeichen)
            continue;
        anfrage_beantworten(slot, anfrage, ausfuehren);
        p.block = W32_Memory_H_Free(p.block);
        p.length = 0;
        beantwortet = true;
    }
    if (beantwortet) Verbindung_Alle_Bearbeiten();
}

void Internet_Server_Ausfuehren_Setzen(Internet_Ausfuehren_Fn ausfuehren) { server_ausfuehren = ausfuehren; }

void Internet_Server_Lebenszeichen_Beantworten()
{
    if (server_ausfuehren) Internet_Server_Lebenszeichen(server_ausfuehren);
}

namespace anfrage_intern {

const char* Typen_Einsetzen(const char* muster, const int* laengen, int anzahl, char (&puffer)[64])
{
    size_t n = 0;
    int k = 0;
    for (const char* m = muster; m && *m && n + 1 < sizeof puffer; ++m) {
        if (m[0] == '%' && m[1] == 'd') {
            // A length below 0 has no digits to write: the call then fails its parse.
            const int l = k < anzahl ? laengen[k++] : -1;
            if (l >= 0) n += static_cast<size_t>(std::snprintf(puffer + n, sizeof puffer - n, "%d", l));
            n = std::min(n, sizeof puffer - 1);
            ++m;
            continue;
        }
        puffer[n++] = *m;
    }
    puffer[n] = 0;
    return puffer;
}

int Internet_Client_Read(int request, const char* types, void*, void* letzter, ...)
{
    letzter_ok = false;
    letzte_anfrage = request;
    ergebnis_zeiger = nullptr;
    if (client_read_hook) {
        va_list values;
        va_start(values, letzter);
        const int result = client_read_hook(request, types, values);
        va_end(values);
        letzter_ok = true;
        return result;
    }
    if (!transport_hook && (!Netzwerk_Ist_Client() || !Verbindung_Server)) {
        Msg_Debug("Internet_Client_Read: kein CLIENT!");
        return 0;
    }
    std::vector<Internet_Typ> t;
    if (!types || !Internet_Typen_Zerlegen(types, t)) {
        Msg_Debug("Internet_Client_Read: NULL-Pointer!");
        return 0;
    }
    std::vector<Internet_Wert> werte(t.size());
    va_list values;
    va_start(values, letzter);
    for (size_t k = 1; k < t.size(); ++k) {
        const char b = t[k].buchstabe;
        if (t[k].zeiger) werte[k - 1].zeiger = va_arg(values, void*);
        else if (b == 'f') werte[k - 1].gleitkomma = static_cast<float>(va_arg(values, double));
        else if (b != 'v') werte[k - 1].zahl = va_arg(values, int);
    }
    va_end(values);
    std::vector<uint8_t> block;
    if (!Internet_Client_Block_Bauen(request, 0, types, werte.data(), static_cast<int>(werte.size()), block)) return 0;
    // The call goes out: the game names the club it speaks for.
    if (client_verein) put32(block.data() + offsetof(Internet_Block, team), static_cast<uint32_t>(client_verein()));
    antwort_puffer.clear();
    if (transport_hook) {
        if (!transport_hook(block, antwort_puffer)) antwort_puffer.clear();
    } else {
        std::vector<uint8_t> gepackt(static_cast<size_t>(Util_RLE_Max_Packed(block.size())));
        const uint32_t n = Util_RLE_Pack(block.data(), gepackt.data(), static_cast<uint32_t>(block.size()));
        int laenge = 0;
        statistik.gesamt_out += static_cast<int64_t>(n);
        statistik.max_out_block = std::max(statistik.max_out_block, static_cast<int>(n));
        // No answer (the server is gone or silent past the waiting time): the call failed,
        // and the connection layer has asked the game to end.
        void* roh = Verbindung_Client_Anfrage(Verbindung_Server, gepackt.data(), static_cast<int>(n), &laenge);
        if (!roh) return 0;
        if (laenge > 0) {
            statistik.gesamt_in += laenge;
            statistik.max_in_block = std::max(statistik.max_in_block, laenge);
        }
        const int64_t groesse = laenge > 0 ? Util_RLE_Raw_Length(roh, static_cast<size_t>(laenge)) : -1;
        const int64_t grenze = static_cast<int64_t>(sizeof(Internet_Antwort_Kopf)) + 64 + SENDBLOCK_SIZE;
        if (groesse >= 0 && groesse <= grenze) {
            antwort_puffer.resize(static_cast<size_t>(groesse));
            if (Util_RLE_Unpack(roh, static_cast<size_t>(laenge), antwort_puffer.data(), antwort_puffer.size()) != groesse)
                antwort_puffer.clear();
        }
        W32_Memory_H_Free(roh);
    }
    int32_t ergebnis = 0;
    letzter_ok = Internet_Client_Antwort_Lesen(request, types, werte.data(), static_cast<int>(werte.size()),
                                               antwort_puffer, &ergebnis, &ergebnis_zeiger);
    if (!letzter_ok) Internet_Client_Antwort_Abgelehnt(request);
    return letzter_ok ? ergebnis : 0;
}

} // namespace anfrage_intern

Internet_Client_Statistik Internet_Client_Statistik_Lesen() { return statistik; }

void Internet_Client_Statistik_Loeschen() { statistik = {}; }

void Internet_Client_Read_Hook_Setzen(Internet_Client_Read_Fn fn) { client_read_hook = fn; }
void Internet_Client_Transport_Hook_Setzen(Internet_Client_Transport_Fn fn) { transport_hook = std::move(fn); }
void Internet_Client_Verein_Setzen(Internet_Verein_Fn verein) { client_verein = verein; }
