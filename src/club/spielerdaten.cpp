#include "club/spielerdaten.h"
#include "club/spielerdaten_test.h"

#include "club/global.h"
#include "club/sitzung.h"
#include "club/spieler.h"
#include "club/spielerconfig.h"
#include "club/team.h"
#include "club/teamspieler.h"
#include "platform/io.h"
#include "platform/msg.h"
#include "platform/w32_memory.h"
#include "season/season.h"
#include "transport/fernaufruf.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// A count beyond this cannot come from any players file; such a block is damaged.
constexpr int32_t MAX_GESPEICHERTE_SPIELER = 1000000;
constexpr uint32_t BILD_MARKE = 0x80000000u;

const void* owner() { return reinterpret_cast<const void*>(&Spieler_Write_Bin_Block); }

// The server's season and day on which a client's join took every player's main records,
// until the first refresh after it: the manager's first turn on that same day finds
// nothing newer to fetch (-1: no join waits for its first turn).
int beitritt_saison = -1, beitritt_tag = -1;

bool arrays_da() { return Spieler_Struktur_Array && Spieler_Fix_Array && Spieler_Client_Egal_Array && Spieler_Anzahl > 0; }

int schreibe_32(FILE* f, int32_t v)
{
    uint32_t u = static_cast<uint32_t>(v);
    unsigned char b[4] = {static_cast<unsigned char>(u), static_cast<unsigned char>(u >> 8),
                          static_cast<unsigned char>(u >> 16), static_cast<unsigned char>(u >> 24)};
    return IO_Write(f, b, 4);
}

int lese_32(FILE* f, int32_t* v)
{
    unsigned char b[4];
    if (!IO_Read(f, b, 4)) return 0;
    *v = static_cast<int32_t>(static_cast<uint32_t>(b[0]) | static_cast<uint32_t>(b[1]) << 8 |
                              static_cast<uint32_t>(b[2]) << 16 | static_cast<uint32_t>(b[3]) << 24);
    return 1;
}

int block_schreiben(FILE* stream)
{
    int32_t anzahl = arrays_da() ? Spieler_Anzahl : -1;
    int ok = schreibe_32(stream, anzahl);
    ok &= schreibe_32(stream, Spieler_Get_Gewerkschafts_Praesi());
    if (anzahl <= 0) return ok;
    size_t n = static_cast<size_t>(anzahl);
    // The arrays change in few places from one weekly save to the next (the last two in
    // few weeks of a season): their packing is kept between saves.
    static IO_Pack_Gedaechtnis struktur, client_egal, fix;
    ok &= IO_Write_Packed_Gemerkt(stream, Spieler_Struktur_Array, n * sizeof(Spieler_Struktur), &struktur);
    ok &= IO_Write_Packed_Gemerkt(stream, Spieler_Client_Egal_Array, n * sizeof(Spieler_Client_Egal), &client_egal);
    ok &= IO_Write_Packed_Gemerkt(stream, Spieler_Fix_Array, n * sizeof(Spieler_Fix), &fix);
    return ok;
}

// Names are handed out as texts (printed with %s, compared); bytes from a file or
// a peer must not leave one without its end inside its field.
void namen_abschliessen(Spieler_Fix& f)
{
    f.nachname[sizeof f.nachname - 1] = 0;
    f.vorname[sizeof f.vorname - 1] = 0;
}

int block_lesen(FILE* stream)
{
    // The players held so far go in any case; arrays of the same number are taken over,
    // cleared, by Spieler_Arrays_Anlegen.
    int32_t anzahl = 0, praesi = -1;
    if (!lese_32(stream, &anzahl) || !lese_32(stream, &praesi)) {
        Spieler_Free();
        return 0;
    }
    Spieler_Set_Gewerkschafts_Praesi(praesi);
    if (anzahl <= 0) {
        Spieler_Free();
        return 1; // saved without players
    }
    // The president is a player number, stored negated when he was chosen weakest first.
    if (anzahl > MAX_GESPEICHERTE_SPIELER || praesi <= -anzahl || praesi >= anzahl) {
        Msg_Debug("Spieler_Read_Bin_Block: falsche Spielerzahl %d!", anzahl);
        Spieler_Set_Gewerkschafts_Praesi(-1);
        Spieler_Free();
        return 0;
    }
    if (!Spieler_Arrays_Anlegen(anzahl)) return 0;
    size_t n = static_cast<size_t>(anzahl);
    int ok = IO_Read_Packed(stream, Spieler_Struktur_Array, n * sizeof(Spieler_Struktur));
    if (ok) ok = IO_Read_Packed(stream, Spieler_Client_Egal_Array, n * sizeof(Spieler_Client_Egal));
    if (ok) ok = IO_Read_Packed(stream, Spieler_Fix_Array, n * sizeof(Spieler_Fix));
    if (!ok) {
        Spieler_Free();
        return 0;
    }
    for (size_t p = 0; p < n; ++p) namen_abschliessen(Spieler_Fix_Array[p]);
    Spieler_Markiere_Gesichter();
    return 1;
}

// The players whose records request 0 sends, by the first argument that is not -1.
std::vector<int> auswahl(int wettbewerb, int team, int spieler)
{
    std::vector<int> liste;
    if (spieler != -1) {
        if (spieler >= 0 && spieler < Spieler_Anzahl) liste.push_back(spieler);
        return liste;
    }
    if (team != -1) {
        std::vector<int> feld(MAX_TRANSFERMARKTSPIELER);
        int n = Teamspieler_Ins_Array(team, feld.data(), MAX_TRANSFERMARKTSPIELER, 0);
        if (n > MAX_TRANSFERMARKTSPIELER) n = MAX_TRANSFERMARKTSPIELER;
        liste.assign(feld.begin(), feld.begin() + n);
        return liste;
    }
    if (wettbewerb == -1) {
        for (int p = 0; p < Spieler_Anzahl; ++p) liste.push_back(p);
        return liste;
    }
    int teams[128];
    int t_anzahl = Wettbewerb_Get_Teams(wettbewerb, teams);
    if (t_anzahl > 128) t_anzahl = 128;
    std::vector<int> feld(MAX_TRANSFERMARKTSPIELER);
    for (int i = 0; i < t_anzahl; ++i) {
        int n = Teamspieler_Ins_Array(teams[i], feld.data(), MAX_TRANSFERMARKTSPIELER, 0);
        if (n > MAX_TRANSFERMARKTSPIELER) n = MAX_TRANSFERMARKTSPIELER;
        liste.insert(liste.end(), feld.begin(), feld.begin() + n);
    }
    return liste;
}

int eigenes_team() { return Internet_Sitzung.aktuelles_team; }

} // namespace

int Spieler_Write_Bin_Block(FILE* stream) { return block_schreiben(stream); }
int Spieler_Read_Bin_Block(FILE* stream) { return block_lesen(stream); }
int Spieler_Write_Config_Bin(FILE* stream) { return block_schreiben(stream); }

int Spieler_Read_Config_Bin(FILE* stream)
{
    int ok = block_lesen(stream);
    if (ok) Spieler_Markiere_Gesichter();
    return ok;
}

int Spieler_Internet_Server_Send(void** block, int modus, int wettbewerb, int team, int spieler)
{
    if (!block) {
        Msg_Debug("Spieler_Internet_Server_Send: NULL-Pointer!");
        return 0;
    }
    *block = nullptr;
    if (!arrays_da()) return 0;
    std::vector<int> liste = auswahl(wettbewerb, team, spieler);
    bool struktur = (modus & SPIELER_NETZ_STRUKTUR) != 0;
    size_t satz = struktur ? sizeof(Spieler_Struktur) : sizeof(Spieler_Fix);
    size_t laenge = liste.size() * (2 + satz);
    if (laenge == 0) return 0;
    auto* out = static_cast<unsigned char*>(W32_Memory_H_Alloc(laenge, owner()));
    if (!out) {
        Msg_Debug("Spieler_Internet_Server_Send: Mem-Error!");
        return 0;
    }
    unsigned char* w = out;
    for (int p : liste) {
        int16_t nr = static_cast<int16_t>(p);
        std::memcpy(w, &nr, 2);
        if (struktur) std::memcpy(w + 2, &Spieler_Struktur_Array[p], satz);
        else std::memcpy(w + 2, &Spieler_Fix_Array[p], satz);
        w += 2 + satz;
    }
    *block = out;
    return static_cast<int>(laenge);
}

void Spieler_Internet_Server_Send_Startinfo(int* anzahl)
{
    if (!anzahl) {
        Msg_Debug("Spieler_Internet_Server_Send_Startinfo: NULL-Pointer!");
        return;
    }
    *anzahl = arrays_da() ? Spieler_Anzahl : 0;
}

// A block that cannot be allocated is reported as no block (length 0), never as a
// length without data.
int Spieler_Internet_Server_Send_New_Client_Data(void** block)
{
    if (!block) return 0;
    *block = nullptr;
    std::vector<int16_t> liste;
    if (arrays_da())
        for (int p = 0; p < Spieler_Anzahl; ++p)
            if (Spieler_Struktur_Array[p].status & SP_STATUS_NEUER_CLIENT) liste.push_back(static_cast<int16_t>(p));
    size_t laenge = 2 + 2 * liste.size();
    auto* out = static_cast<unsigned char*>(W32_Memory_H_Alloc(laenge, owner()));
    if (!out) {
        Msg_Debug("Spieler_Internet_Server_Send_New_Client_Data: Mem-Error!");
        return 0;
    }
    int16_t n = static_cast<int16_t>(liste.size());
    std::memcpy(out, &n, 2);
    if (!liste.empty()) std::memcpy(out + 2, liste.data(), 2 * liste.size());
    *block = out;
    return static_cast<int>(laenge);
}

void Spieler_Client_Mischen(int spieler, const void* empfangen)
{
    if (!empfangen || !arrays_da() || spieler < 0 || spieler >= Spieler_Anzahl) return;
    Spieler_Struktur neu;
    std::memcpy(&neu, empfangen, sizeof neu);
    Spieler_Struktur kopie = Spieler_Struktur_Array[spieler];
    std::memcpy(kopie.attribute, neu.attribute, sizeof kopie.attribute);
    kopie.rest_einsaetze = neu.rest_einsaetze;
    kopie.staerke = neu.staerke;
    kopie.max_staerke = neu.max_staerke;
    kopie.moral = neu.moral;
    kopie.eigenwert = neu.eigenwert;
    kopie.einsatzserie = neu.einsatzserie;
    kopie.form = neu.form;
    kopie.wert_b = neu.wert_b;
    kopie.verletzung = neu.verletzung;
    kopie.verletzt_wochen = neu.verletzt_wochen;
    Spieler_Struktur_Array[spieler] = kopie;
}

// The server's answer is outside input: entries are taken only while they are whole
// and name a player the client has.
int Spieler_Client_Block_Uebernehmen(const void* block, int laenge, int modus)
{
    if (!block || laenge <= 0 || !arrays_da()) return 0;
    bool struktur = (modus & SPIELER_NETZ_STRUKTUR) != 0;
    size_t satz = struktur ? sizeof(Spieler_Struktur) : sizeof(Spieler_Fix);
    const auto* b = static_cast<const unsigned char*>(block);
    size_t rest = static_cast<size_t>(laenge);
    int genommen = 0;
    while (rest >= 2 + satz) {
        int16_t p;
        std::memcpy(&p, b, 2);
        if (p >= 0 && p < Spieler_Anzahl) {
            if (!struktur) {
                std::memcpy(&Spieler_Fix_Array[p], b + 2, satz);
                namen_abschliessen(Spieler_Fix_Array[p]);
                if (Spieler_Client_Marken) Spieler_Client_Marken[p] |= 2;
            } else {
                if (modus == SPIELER_NETZ_MISCHEN) Spieler_Client_Mischen(p, b + 2);
                else std::memcpy(&Spieler_Struktur_Array[p], b + 2, satz);
                if (Spieler_Client_Marken) Spieler_Client_Marken[p] |= 1;
            }
            ++genommen;
        }
        b += 2 + satz;
        rest -= 2 + satz;
    }
    return genommen;
}

bool Spieler_Internet_Client_Get_Startinfo()
{
    int anzahl = 0;
    Internet_Aufruf<Anfrage::SPIELER_STARTINFO>(&anzahl);
    // A failed call leaves what this program holds as it is.
    if (!Internet_Client_Letzter_Aufruf_Ok()) return false;
    // The server's players take the place of any this program still holds from a game
    // before: their arrays are made anew for the server's number, never reused at
    // another size. A number no save game could hold is no number of players.
    Spieler_Free();
    if (anzahl <= 0 || anzahl > MAX_GESPEICHERTE_SPIELER) {
        Msg_Debug("Spieler_Internet_Client_Get_Startinfo: falsche Spielerzahl %d!", anzahl);
        Spieler_Anzahl = 0;
        return false;
    }
    Spieler_Anzahl = anzahl;
    return true;
}

bool Spieler_Internet_Client_Init()
{
    if (Spieler_Struktur_Array || Spieler_Fix_Array) {
        Msg_Debug("Spieler_Internet_Client_Init: Memfehler!");
    } else if (!Spieler_Arrays_Anlegen(Spieler_Anzahl)) {
        return false;
    }
    Spieler_Internet_Client_Get_Data(SPIELER_NETZ_STRUKTUR, -1, -1, -1);
    const bool geholt = Internet_Client_Letzter_Aufruf_Ok();
    beitritt_saison = geholt ? Kalender_Get_Saison() : -1;
    beitritt_tag = geholt ? Kalender_Get_Tag() : -1;
    if (!geholt) return false;
    Spieler_Internet_Client_Get_Data(SPIELER_NETZ_FIX, -1, -1, -1);
    Msg_Debug("Spieler-Struktur: %d Bytes / Spieler_Fix: %d Bytes / Spieler_Client_Egal: %d Bytes.\n",
              static_cast<int>(sizeof(Spieler_Struktur)), static_cast<int>(sizeof(Spieler_Fix)),
              static_cast<int>(sizeof(Spieler_Client_Egal)));
    return Internet_Client_Letzter_Aufruf_Ok() != 0;
}

int Internet_Client_Hole_Teamspieler(int team)
{
    return Spieler_Internet_Client_Get_Data(SPIELER_NETZ_MISCHEN, -1, team, -1);
}

int Spieler_Internet_Client_Get_Data(int modus, int wettbewerb, int team, int spieler)
{
    // The server's face codes carry the server's picture marks; the client's own
    // pictures decide its marks.
    unsigned char* marken = nullptr;
    int marken_anzahl = 0;
    if ((modus & SPIELER_NETZ_FIX) && arrays_da()) {
        marken = static_cast<unsigned char*>(W32_Memory_H_Alloc(static_cast<size_t>(Spieler_Anzahl), owner()));
        if (!marken) Msg_Debug("Spieler_Internet_Client_Get_Data: Mem-Error!");
        else {
            marken_anzahl = Spieler_Anzahl;
            for (int p = 0; p < marken_anzahl; ++p)
                marken[p] = (static_cast<uint32_t>(Spieler_Fix_Array[p].gesicht) & BILD_MARKE) ? 1 : 0;
        }
    }
    void* block = nullptr;
    int laenge = Internet_Aufruf<Anfrage::SPIELER>(&block, modus, wettbewerb, team, spieler);
    if (block) {
        // The records are read inside the block that arrived, whatever length the server named.
        Spieler_Client_Block_Uebernehmen(block, static_cast<int>(W32_Memory_H_Groesse(block)), modus);
        W32_Memory_H_Free(block);
    }
    if (marken) {
        for (int p = 0; p < marken_anzahl && p < Spieler_Anzahl && arrays_da(); ++p) {
            uint32_t g = static_cast<uint32_t>(Spieler_Fix_Array[p].gesicht) & ~BILD_MARKE;
            if (marken[p]) g |= BILD_MARKE;
            Spieler_Fix_Array[p].gesicht = static_cast<int32_t>(g);
        }
        W32_Memory_H_Free(marken);
    }
    return laenge;
}

void Spieler_Internet_Client_Refresh()
{
    // The records the join took are the server's of today: the first turn's refresh on the
    // same day (of the same season) would only fetch them again. A later day brings matches,
    // training and transfers, and every later turn fetches them anew.
    const bool vom_beitritt = beitritt_tag >= 0 && beitritt_saison == Kalender_Get_Saison() && beitritt_tag == Kalender_Get_Tag();
    beitritt_saison = beitritt_tag = -1;
    if (!vom_beitritt) Spieler_Internet_Client_Get_Data(SPIELER_NETZ_STRUKTUR, -1, -1, -1);
}

int Spieler_Internet_Client_Send_Data_Back()
{
    if (!arrays_da()) return 0;
    int feld[MAX_SPIELER_PRO_TEAM];
    int n = Teamspieler_Ins_Array(eigenes_team(), feld, MAX_SPIELER_PRO_TEAM, 0);
    if (n > MAX_SPIELER_PRO_TEAM) n = MAX_SPIELER_PRO_TEAM;
    std::vector<unsigned char> block(SPIELER_RUECK_GROESSE, 0);
    for (int i = 0; i < SPIELER_RUECK_PLAETZE; ++i) {
        int32_t p = i < n ? feld[i] : -1;
        std::memcpy(block.data() + 4 * i, &p, 4);
        if (p >= 0 && p < Spieler_Anzahl)
            std::memcpy(block.data() + 4 * SPIELER_RUECK_PLAETZE + i * sizeof(Spieler_Struktur), &Spieler_Struktur_Array[p],
                        sizeof(Spieler_Struktur));
    }
    Internet_Aufruf<Anfrage::SPIELER_CLIENT_SEND>(block.data());
    return Internet_Client_Letzter_Aufruf_Ok();
}

void Spieler_Internet_Client_Hole_Spieler(int spieler)
{
    if (!arrays_da() || !Spieler_Client_Marken || spieler < 0 || spieler >= Spieler_Anzahl) return;
    unsigned char marke = Spieler_Client_Marken[spieler];
    if (!(marke & 1)) Spieler_Internet_Client_Get_Data(SPIELER_NETZ_STRUKTUR, -1, -1, spieler);
    if (!(marke & 2)) Spieler_Internet_Client_Get_Data(SPIELER_NETZ_FIX, -1, -1, spieler);
}
