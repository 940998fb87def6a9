#include "net/internet.h"
#include "net/netzspiel.h"
#include "net/netzwerk_test.h"

#include "club/manager.h"
#include "club/spieler.h"
#include "club/spielerdaten.h"
#include "club/spielervertrag.h"
#include "club/team.h"
#include "club/teamdaten.h"
#include "platform/msg.h"
#include "platform/rle.h"
#include "platform/w32_memory.h"
#include "season/richter.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

Internet_Client_Read_Fn client_read_hook = nullptr;
bool letzter_ok = false;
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

namespace {

// Requests a connection may make before it is bound to a club: what a joining client
// reads to choose its club, and the binding itself. All of them only read, but the
// binding.
bool vor_bindung_erlaubt(int id)
{
    switch (id) {
    case 2: case 10: case 11: case 13: case 14: case 16: case 17: case 19: case 31: case 32:
        return true;
    default:
        return false;
    }
}

// The player numbers of a returned squad must all be the club's own: one stranger and
// nothing of the block is taken.
bool spieler_rueckgabe_eigen(const void* block, int laenge, int team)
{
    if (!block || laenge < SPIELER_RUECK_PLAETZE * 4) return false;
    const auto* b = static_cast<const uint8_t*>(block);
    for (int k = 0; k < SPIELER_RUECK_PLAETZE; ++k) {
        const int32_t p = static_cast<int32_t>(get32(b + 4 * k));
        if (p == -1) continue;
        if (p < 0 || p >= Spieler_Anzahl || Spieler_Get_Team(p) != team) return false;
    }
    return true;
}

} // namespace

bool Internet_Server_Handler(int id, Internet_Argumente& a)
{
    // The game requests first; they leave the record-block ids alone.
    Netzspiel_Server_Anfrage_Verteilen(id, a);
    if (a.fehler) return false;
    const int team = Internet_Sitzung.aktuelles_team;
    switch (id) {
    case 0:
        a.ergebnis = Spieler_Internet_Server_Send(&a.var, a.I(0), a.I(1), a.I(2), a.I(3));
        break;
    case 1: {
        void* b = a.P(0, SPIELER_RUECK_GROESSE);
        if (a.fehler) break;
        if (!spieler_rueckgabe_eigen(b, SPIELER_RUECK_GROESSE, team)) {
            Msg_Debug("SPIELER_CLIENT_SEND: fremder Spieler von Team %d!", team);
            a.fehler = true;
            break;
        }
        Spieler_Internet_Server_Get_Data_Back(b, SPIELER_RUECK_GROESSE);
        break;
    }
    case 2:
        if (void* p = a.P(0, 4)) Spieler_Internet_Server_Send_Startinfo(static_cast<int*>(p));
        break;
    case 3:
        a.ergebnis = Spieler_Internet_Server_Send_New_Client_Data(&a.var);
        break;
    case 4: {
        const int t1 = a.I(0), t2 = a.I(1), s1 = a.I(2), s2 = a.I(3), preis = a.I(4);
        void* ok = a.P(0, 4);
        if (a.fehler) break;
        // Only a swap the requesting club takes part in.
        if (t1 != team && t2 != team) break;
        Spieler_Internet_Server_Tausch_Okay(t1, t2, s1, s2, preis, static_cast<int*>(ok));
        break;
    }
    case 10:
        if (void* p = a.P(0, sizeof(Team_Struktur)); !a.fehler) Team_Internet_Server_Send_T(p, a.I(0));
        break;
    case 11:
        if (void* p = a.P(0, sizeof(Team_Fix)); !a.fehler) Team_Internet_Server_Send_T_Fix(p, a.I(0));
        break;
    case 12: {
        // The season counter goes back in the 2 or 4 bytes the client asked for.
        void* w = a.P(0, 2);
        void* p = a.P(1, sizeof(Team_Own));
        const int t = a.I(0);
        if (a.fehler) break;
        int saison = 0;
        Team_Internet_Server_Send_T_Own(&saison, p, t);
        std::memcpy(w, &saison, a.zeiger_laenge[0] >= 4 ? 4 : 2);
        break;
    }
    case 13: {
        void* p = a.P(0, 1);
        if (!a.fehler) Team_Internet_Server_Send_T_Block(p, a.zeiger_laenge[0]);
        break;
    }
    case 14: {
        void* p = a.P(0, 1);
        if (!a.fehler) Team_Internet_Server_Send_T_Fix_Block(p, a.zeiger_laenge[0]);
        break;
    }
    case 15: {
        void* p = a.P(0, sizeof(Team_Own));
        if (!a.fehler) Team_Internet_Server_Get_Data_Back(p, a.zeiger_laenge[0]);
        break;
    }
    case 16: {
        int* z[5];
        for (int k = 0; k < 5; ++k) z[k] = static_cast<int*>(a.P(k, 4));
        if (!a.fehler) Team_Internet_Server_Send_Startinfo(z[0], z[1], z[2], z[3], z[4]);
        break;
    }
    case 17: {
        void* t = a.P(0, static_cast<int>(sizeof(Mitspieler_Zeile)) * MITSPIELER_ZEILEN);
        void* n = a.P(1, 4);
        if (!a.fehler) Team_Internet_Server_Send_Startteams(static_cast<Mitspieler_Zeile*>(t), static_cast<int*>(n));
        break;
    }
    case 18:
        a.ergebnis = Team_Internet_Server_Send_Spielerblock(&a.var, a.I(0), a.I(1));
        break;
    case 19: {
        const int key = a.I(0), t = a.I(1), bild = a.I(2);
        void* name = a.P_Oder_Null(0, 36);
        if (a.fehler) break;
        // The name travels in 36 bytes and need not end inside them.
        char kopie[37] = {};
        if (name) std::memcpy(kopie, name, 36);
        Team_Internet_Server_Set_User_Active(key, t, name ? kopie : nullptr, bild);
        break;
    }
    case 30: {
        void* w = a.P(0, MANAGER_WERBUNG_BYTES);
        void* m = a.P(1, 8);
        void* o = a.P(2, 3);
        if (!a.fehler) Manager_Internet_Server_Send_Managerdaten(w, m, o);
        break;
    }
    case 31: {
        void* x = a.P(0, 4);
        void* y = a.P(1, 4);
        if (!a.fehler) Manager_Internet_Server_Send_Startinfo_1(static_cast<int*>(x), static_cast<int*>(y));
        break;
    }
    case 32: {
        const int t = a.I(0);
        void* k = a.P(0, 1);
        void* n = a.P(1, 36);
        if (!a.fehler) Manager_Internet_Server_Send_Startinfo_2(t, static_cast<uint8_t*>(k), static_cast<char*>(n));
        break;
    }
    case 33: {
        void* w = a.P(0, MANAGER_WERBUNG_BYTES);
        void* m = a.P(1, 8);
        void* o = a.P(2, 3);
        if (!a.fehler) Manager_Internet_Server_Get_Data_Back(w, m, o);
        break;
    }
    case 34: {
        void* b = a.P(0, MANAGER_ICON_BLOCK_BYTES);
        const int richtung = a.anzahl_c > 0 ? a.C(0) : 0;
        if (!a.fehler) Manager_Internet_Server_Read_And_Write_Icon_Status(richtung, b);
        break;
    }
    case 50:
        a.ergebnis = Richter_Internet_Server_Send_Liste(&a.var);
        break;
    case 52: {
        void* e = a.P(0, 1);
        const int x = a.I(0), y = a.I(1);
        (void)y;
        if (!a.fehler) a.ergebnis = Richter_Internet_Server_Neues_Element(e, a.zeiger_laenge[0], x);
        break;
    }
    default:
        break;
    }
    return !a.fehler;
}

Internet_Status Internet_Server_Block_Ausfuehren(int team, const uint8_t* block, size_t laenge,
                                                 std::vector<uint8_t>& antwort)
{
    antwort.clear();
    if (!block || laenge < sizeof(Internet_Block)) return Internet_Status::FEHLER;
    if (get32(block) != INTERNET_MARKER) {
        Msg_Debug("Internet: falsche Kennung!");
        return Internet_Status::FEHLER;
    }
    const int32_t id = static_cast<int32_t>(get32(block + 4));
    const int32_t l = static_cast<int32_t>(get32(block + 8));
    if (l < 2 || l > INTERNET_TYPES_MAX + 1 || static_cast<size_t>(l) > laenge - sizeof(Internet_Block)) {
        Msg_Debug("Internet: Typespointer zu lang");
        return Internet_Status::FEHLER;
    }
    const char* typen = reinterpret_cast<const char*>(block + sizeof(Internet_Block));
    if (strnlen(typen, static_cast<size_t>(l)) != static_cast<size_t>(l - 1)) return Internet_Status::FEHLER;
    std::vector<Internet_Typ> t;
    if (!Internet_Typen_Zerlegen(typen, t)) return Internet_Status::FEHLER;
    const uint8_t* daten = block + sizeof(Internet_Block) + l;
    const size_t d = laenge - sizeof(Internet_Block) - static_cast<size_t>(l);
    // The layout must fill the block exactly, and the whole call must fit the buffer.
    if (flaeche(t, false) != static_cast<int64_t>(d)) {
        Msg_Debug("Internet: Layout passt nicht zum Block!");
        return Internet_Status::FEHLER;
    }
    int64_t voll = 0;
    for (const Internet_Typ& x : t) voll += x.zeiger ? 4 + pad4(x.laenge) : (x.buchstabe == 'v' ? 0 : 4);
    if (voll > SENDBLOCK_SIZE) {
        Msg_Debug("SCHWERER FEHLER: POS>SENDBLOCK_SIZE");
        return Internet_Status::FEHLER;
    }

    if (team < 0 && !vor_bindung_erlaubt(id)) {
        Msg_Debug("Internet: Anfrage %d vor der Anmeldung abgelehnt!", id);
        return Internet_Status::ABGELEHNT;
    }

    // Every pointer gets its whole data (also the "<" room, zeroed) in one buffer.
    std::vector<uint8_t> arbeit(static_cast<size_t>(voll), 0);
    Internet_Argumente a;
    std::vector<size_t> zeiger_pos(t.size(), 0);
    std::vector<bool> vorhanden(t.size(), false);
    size_t rein = 0, pos = 0;
    for (size_t k = 0; k < t.size(); ++k) {
        const Internet_Typ& x = t[k];
        if (!x.zeiger) {
            if (x.buchstabe == 'v') continue;
            if (k > 0) {
                const uint8_t* s = daten + rein;
                switch (x.buchstabe) {
                case 'c':
                    if (a.anzahl_c >= INTERNET_MAX_C) return Internet_Status::FEHLER;
                    a.c[a.anzahl_c++] = static_cast<int8_t>(s[0]);
                    break;
                case 'w':
                    if (a.anzahl_w >= INTERNET_MAX_W) return Internet_Status::FEHLER;
                    a.w[a.anzahl_w++] = static_cast<int16_t>(s[0] | s[1] << 8);
                    break;
                case 'i':
                    if (a.anzahl_i >= INTERNET_MAX_I) return Internet_Status::FEHLER;
                    a.i[a.anzahl_i++] = static_cast<int32_t>(get32(s));
                    break;
                default: {
                    if (a.anzahl_f >= INTERNET_MAX_F) return Internet_Status::FEHLER;
                    const uint32_t bits = get32(s);
                    std::memcpy(&a.f[a.anzahl_f++], &bits, 4);
                    break;
                }
                }
                std::memcpy(arbeit.data() + pos, s, 4);
            }
            zeiger_pos[k] = pos;
            rein += 4;
            pos += 4;
            continue;
        }
        const bool da = get32(daten + rein) != 0;
        rein += 4;
        pos += 4;
        const bool im_block = !(x.kleiner || x.gleich);
        if (im_block) {
            std::memcpy(arbeit.data() + pos, daten + rein, static_cast<size_t>(x.laenge));
            rein += static_cast<size_t>(pad4(x.laenge));
        }
        vorhanden[k] = da;
        zeiger_pos[k] = pos;
        if (k > 0) {
            if (a.anzahl_zeiger >= INTERNET_MAX_ZEIGER) return Internet_Status::FEHLER;
            a.zeiger[a.anzahl_zeiger] = da && x.laenge > 0 ? arbeit.data() + pos : nullptr;
            a.zeiger_laenge[a.anzahl_zeiger++] = x.laenge;
        }
        pos += static_cast<size_t>(pad4(x.laenge));
    }

    const int gespeichert = Internet_Sitzung.aktuelles_team;
    Internet_Sitzung.aktuelles_team = team;
    const bool ok = Internet_Server_Handler(id, a);
    Internet_Sitzung.aktuelles_team = gespeichert;
    // A variable output that does not fit is not sent; the call then returns nothing.
    int var_laenge = 0;
    int var_index = -1;
    for (size_t k = 0; k < t.size(); ++k)
        if (t[k].var) var_index = static_cast<int>(k);
    if (a.var) {
        var_laenge = a.var_laenge >= 0 ? a.var_laenge : a.ergebnis;
        if (var_index < 0 || !vorhanden[static_cast<size_t>(var_index)] || var_laenge < 0 ||
            flaeche(t, true) + pad4(var_laenge) > SENDBLOCK_SIZE)
            var_laenge = 0;
    }
    if (!ok) {
        W32_Memory_H_Free(a.var);
        Msg_Debug("Internet: Anfrage %d passt nicht zu ihrem Handler!", id);
        return Internet_Status::FEHLER;
    }

    // The reply: head, rewritten type string, data area.
    std::string neu(typen);
    for (size_t k = t.size(); k-- > 0;) {
        const Internet_Typ& x = t[k];
        if (!x.zeiger || x.ziffern == 0) continue;
        if (x.groesser) neu.replace(static_cast<size_t>(x.ziffern_pos), static_cast<size_t>(x.ziffern),
                                    static_cast<size_t>(x.ziffern), '0');
        else if (static_cast<int>(k) == var_index)
            neu.replace(static_cast<size_t>(x.ziffern_pos), static_cast<size_t>(x.ziffern), std::to_string(var_laenge));
    }
    const size_t lneu = neu.size() + 1;
    antwort.assign(sizeof(Internet_Antwort_Kopf) + lneu, 0);
    put32(antwort.data(), INTERNET_MARKER);
    put32(antwort.data() + 4, static_cast<uint32_t>(id));
    put32(antwort.data() + 8, static_cast<uint32_t>(lneu));
    std::memcpy(antwort.data() + sizeof(Internet_Antwort_Kopf), neu.c_str(), lneu);
    auto slot = [&](uint32_t v) {
        uint8_t s[4];
        put32(s, v);
        antwort.insert(antwort.end(), s, s + 4);
    };
    for (size_t k = 0; k < t.size(); ++k) {
        const Internet_Typ& x = t[k];
        if (!x.zeiger) {
            if (x.buchstabe == 'v') continue;
            if (k == 0) {
                const int b = wert_bytes(x.buchstabe);
                const uint32_t v = static_cast<uint32_t>(a.ergebnis);
                slot(b == 4 ? v : v & ((1u << (8 * b)) - 1));
            } else {
                // Values go back as they came.
                const uint8_t* s = arbeit.data() + zeiger_pos[k];
                antwort.insert(antwort.end(), s, s + 4);
            }
            continue;
        }
        slot(vorhanden[k] ? 1u : 0u);
        if (static_cast<int>(k) == var_index) {
            if (var_laenge > 0 && a.var) {
                const auto* v = static_cast<const uint8_t*>(a.var);
                antwort.insert(antwort.end(), v, v + var_laenge);
                antwort.resize(antwort.size() + static_cast<size_t>(pad4(var_laenge) - var_laenge), 0);
            }
            continue;
        }
        if (x.groesser) continue;
        const uint8_t* s = arbeit.data() + zeiger_pos[k];
        antwort.insert(antwort.end(), s, s + x.laenge);
        antwort.resize(antwort.size() + static_cast<size_t>(pad4(x.laenge) - x.laenge), 0);
    }
    W32_Memory_H_Free(a.var);
    return Internet_Status::ANTWORT;
}

int Internet_Server_Antwort(int peer, void* block, int length)
{
    if (!block) {
        Msg_Debug("Internet_Server_Antwort: NULL-Pointer!");
        return 0;
    }
    if (peer < 0 || peer >= VERBINDUNG_PEER_ANZAHL || !Verbindung_Peer[peer].in_use || length <= 0) return 0;
    // The packed block may not claim more than a call can hold.
    const int64_t roh = Util_RLE_Raw_Length(block, static_cast<size_t>(length));
    const int64_t grenze = static_cast<int64_t>(sizeof(Internet_Block)) + INTERNET_TYPES_MAX + 1 + SENDBLOCK_SIZE;
    std::vector<uint8_t> anfrage, antwort;
    Internet_Status status = Internet_Status::FEHLER;
    if (roh >= static_cast<int64_t>(sizeof(Internet_Block)) && roh <= grenze) {
        anfrage.resize(static_cast<size_t>(roh));
        if (Util_RLE_Unpack(block, static_cast<size_t>(length), anfrage.data(), anfrage.size()) == roh) {
            const int vorher = Internet_Sitzung.anfragender_peer;
            Internet_Sitzung.anfragender_peer = peer;
            // The club is the one this connection bound, never what the block says.
            status = Internet_Server_Block_Ausfuehren(Verbindung_Peer[peer].team, anfrage.data(), anfrage.size(),
                                                      antwort);
            Internet_Sitzung.anfragender_peer = vorher;
        }
    }
    if (status == Internet_Status::FEHLER) {
        Msg_Debug("Internet: fehlerhafte Anfrage, Verbindung %d getrennt!", peer);
        Verbindung_Server_Client_Entfernen(peer);
        return 1;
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
    return 1;
}

// ---- the client

bool Internet_Client_Block_Bauen(int id, const char* typen, const Internet_Wert* werte, int anzahl,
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
    int team = Team_Globale.aktives_team;
    if (team < 0) team = Team_Globale.aktives_team = 0;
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
void* Internet_Client_Ergebnis_Zeiger() { return ergebnis_zeiger; }

int Internet_Client_Read(int request, const char* types, void*, void* letzter, ...)
{
    letzter_ok = false;
    ergebnis_zeiger = nullptr;
    if (client_read_hook) {
        va_list values;
        va_start(values, letzter);
        const int result = client_read_hook(request, types, values);
        va_end(values);
        letzter_ok = true;
        return result;
    }
    if (Netzwerk_Modus != 1 || !Verbindung_Server) {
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
    if (!Internet_Client_Block_Bauen(request, types, werte.data(), static_cast<int>(werte.size()), block)) return 0;
    std::vector<uint8_t> gepackt(static_cast<size_t>(Util_RLE_Max_Packed(block.size())));
    const uint32_t n = Util_RLE_Pack(block.data(), gepackt.data(), static_cast<uint32_t>(block.size()));
    int laenge = 0;
    // The wait is bounded: a silent or lost server ends the client with a message.
    statistik.gesamt_out += static_cast<int64_t>(n);
    statistik.max_out_block = std::max(statistik.max_out_block, static_cast<int>(n));
    void* roh = Verbindung_Client_Anfrage(Verbindung_Server, gepackt.data(), static_cast<int>(n), &laenge);
    if (!roh) return 0;
    if (laenge > 0) {
        statistik.gesamt_in += laenge;
        statistik.max_in_block = std::max(statistik.max_in_block, laenge);
    }
    antwort_puffer.clear();
    const int64_t groesse = laenge > 0 ? Util_RLE_Raw_Length(roh, static_cast<size_t>(laenge)) : -1;
    const int64_t grenze = static_cast<int64_t>(sizeof(Internet_Antwort_Kopf)) + 64 + SENDBLOCK_SIZE;
    if (groesse >= 0 && groesse <= grenze) {
        antwort_puffer.resize(static_cast<size_t>(groesse));
        if (Util_RLE_Unpack(roh, static_cast<size_t>(laenge), antwort_puffer.data(), antwort_puffer.size()) != groesse)
            antwort_puffer.clear();
    }
    W32_Memory_H_Free(roh);
    int32_t ergebnis = 0;
    letzter_ok = Internet_Client_Antwort_Lesen(request, types, werte.data(), static_cast<int>(werte.size()),
                                               antwort_puffer, &ergebnis, &ergebnis_zeiger);
    return letzter_ok ? ergebnis : 0;
}

Internet_Client_Statistik Internet_Client_Statistik_Lesen() { return statistik; }

void Internet_Client_Statistik_Loeschen() { statistik = {}; }

int Internet_Test_Anfrage()
{
    // Nobody answers this id on the server, so the call comes back as it went out.
    char puffer[INTERNET_TEST_LAENGE] = {};
    const int ergebnis =
        Internet_Client_Read(INTERNET_ID_TEST, "iC000iwc", nullptr, nullptr, puffer, 99999, 9999, 9);
    Msg_Debug("buffer=%s\n", puffer);
    return ergebnis;
}

int Internet_Test_Erzeuger(void** ausgabe)
{
    if (!ausgabe) return 0;
    auto* b = static_cast<char*>(
        W32_Memory_H_Alloc(INTERNET_TEST_LAENGE, reinterpret_cast<const void*>(&Internet_Test_Erzeuger)));
    *ausgabe = b;
    if (!b) return 0;
    for (int k = 0; k < INTERNET_TEST_LAENGE - 1; ++k) b[k] = static_cast<char>('0' + k % 9);
    b[INTERNET_TEST_LAENGE - 1] = 0;
    return INTERNET_TEST_LAENGE;
}

int Internet_Mitspieler_Belegt(int n)
{
    if (n < 0 || n >= MITSPIELER_ZEILEN) return 0;
    return Mitspieler_Tabelle[n].team != -1 ? 1 : 0;
}

int Internet_Spiel_Bereit() { return Spielstart_Ist_Spiel_Gestartet() && Team_Ist_Initialisiert() ? 1 : 0; }

void Internet_Client_Read_Hook_Setzen(Internet_Client_Read_Fn fn) { client_read_hook = fn; }
