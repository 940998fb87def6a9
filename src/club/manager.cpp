/*
 * Creates, reads, changes, saves and exchanges the record kept for a club that has a manager.
 * manager_von turns a club number into that record or nullptr, and Manager_Wert, Manager_String
 * and Manager_Zeiger then work on the record itself. Manager_Neuer_Mitspieler has to attach a
 * record before the icon, camp and network functions can act on a club. In a network game the
 * client functions ask and the server functions answer from the server's records. The manager
 * count, the level and the game identifier belong to the whole game and are saved in a block of
 * their own.
 */
#include "club/manager.h"
#include "club/manager_test.h"

#include "club/aufstellung.h"
#include "club/bank.h"
#include "club/sitzung.h"
#include "club/spieler.h"
#include "club/team.h"
#include "club/teamdaten.h"
#include "club/werbung.h"
#include "menu/menue_icon.h"
#include "os/os_text.h"
#include "platform/io.h"
#include "platform/msg.h"
#include "platform/netzmodus.h"
#include "platform/sortmisch.h"
#include "platform/util.h"
#include "platform/w32_memory.h"
#include "season/season.h"
#include "transport/fernaufruf.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <random>

// The level, 0..4 as Manager_Read_Bin_Block accepts it; a client takes over the server's value in
// Manager_Internet_Client_Get_Startinfo_1.
int Spiel_Schwierigkeit = 2;
// Has to stay equal to the number of clubs with a record: outside a network game Manager_Ist_Dran
// returns -1 when the two differ.
int Manager_Anzahl = 0;

namespace {
// All bytes 0 means that no identifier has been drawn or loaded yet; Manager_Spiel_Kennung draws
// one on demand.
uint8_t spiel_kennung[SPIEL_KENNUNG_BYTES] = {};
}

namespace {

// Writable arrays rather than literals, because Manager_String hands them out as plain char*.
char fehler_modus[] = "FEHLER in Manager_String: falscher Modus!";
char fehler_m[] = "Manager_String_Error";

// The owner passed with each record allocation in this module, so that new, copied and loaded
// records carry the same one.
const void* besitzer() { return reinterpret_cast<const void*>(&Manager_Neuer_Mitspieler); }

// Gives nullptr for a club without a manager as well as for a bad number or before the teams are
// set up, so callers need just the one check. The range test comes before the table access it
// protects.
Manager_Struktur* manager_von(int team)
{
    if (!Team_Ist_Initialisiert() || team < 0 || team >= Team_Globale.anzahl_teams || !Team_Manager) return nullptr;
    return Team_Manager[team];
}

// Both icon arrays of the record are indexed with the number this accepts; without it a bad icon
// number would write into other fields.
bool icon_ok(int icon) { return icon >= 0 && icon < MANAGER_ICONS; }

// Clamps a value to the range of its code and logs the correction; other codes pass unchanged.
// With code 300, 40 becomes 35 and -3 becomes 0.
int grenze(int code, int wert)
{
    int min = 0, max = 0;
    switch (code) {
    case 300: max = 35; break;
    case 304: max = 99999; break;
    case 308: max = 2; break;
    default: return wert;
    }
    if (wert < min || wert > max) {
        Msg_Debug("Manager_Wert: Wert nicht innerhalb der Grenzen, wert=%d,modus=%d\n", wert, code);
        wert = wert < min ? min : max;
    }
    return wert;
}

// The blocks a client exchanges with its server, and where they live in the record.
uint8_t* block_von(Manager_Struktur* m, int code, size_t* groesse)
{
    switch (code) {
    // The byte count is a constant of its own and not sizeof button, because the block runs on
    // from the states into the icon words.
    case MANAGER_ICON_BLOCK: *groesse = MANAGER_ICON_BLOCK_BYTES; return reinterpret_cast<uint8_t*>(m->button);
    case MANAGER_WERBUNG: *groesse = sizeof m->werbung; return m->werbung;
    case MANAGER_OPTIONEN: *groesse = sizeof m->optionen; return m->optionen;
    case MANAGER_LETZTES_MENUE: *groesse = sizeof m->letztes_menue; return reinterpret_cast<uint8_t*>(m->letztes_menue);
    // An unknown code gives nullptr and size 0, which Manager_Zeiger takes as its sign to copy
    // nothing.
    default: *groesse = 0; return nullptr;
    }
}

} // namespace

// Reads or writes one small number of the record. A write is clamped by grenze first and returns
// -1, so its result says nothing about success; a null record gives 0.
int Manager_Wert(int code, Manager_Struktur* m, int wert, int modus)
{
    if (!m) {
        Msg_Debug("Aufruf von Manager_Wert mit m=NULL !\n");
        return 0;
    }
    // Reads skip the clamp, since wert carries no meaning then and would only cause false log
    // lines.
    if (modus != READ) wert = grenze(code, wert);
    switch (code) {
    case MANAGER_KOPF:
        if (modus == WRITE) {
            m->kopf = static_cast<uint8_t>(wert);
            return -1;
        }
        return m->kopf;
    case MANAGER_FORMATION:
        if (modus == WRITE) {
            m->formation = static_cast<uint8_t>(wert);
            return -1;
        }
        return m->formation;
    default:
        Msg_Debug("Manager_Wert: Falscher Parameter!\n");
        return -1;
    }
}

// Only a read with MANAGER_NAME returns the name, and that is a pointer into the record, valid no
// longer than the record itself.
char* Manager_String(int code, Manager_Struktur* m, const char* text, int modus)
{
    if (!m) {
        Msg_Debug("Aufruf von Manager_String mit m=NULL!\n");
        return fehler_m;
    }
    if (code != MANAGER_NAME) return fehler_modus;
    if (modus == WRITE) {
        // A null text is stored as an empty name.
        IO_Copy_String(m->name, text ? text : "", 35);
        return fehler_modus;
    }
    return m->name;
}

// READ returns a pointer into the live record, so changes through it take effect at once. WRITE
// copies puffer into the record and any other mode copies the record out to puffer; both return
// nullptr, which is therefore no sign of failure. puffer must hold the whole block, as the length
// comes from block_von.
void* Manager_Zeiger(int code, Manager_Struktur* m, void* puffer, int modus)
{
    if (!m) {
        Msg_Debug("Aufruf von Manager_Zeiger mit m=NULL !\n");
        return nullptr;
    }
    if (modus != READ && !puffer) {
        Msg_Debug("Manager_Zeiger: Write && Zeiger=NULL!!!\n");
        return nullptr;
    }
    size_t groesse = 0;
    uint8_t* block = block_von(m, code, &groesse);
    if (!block) return nullptr;
    if (modus == READ) return block;
    if (modus == WRITE) std::memcpy(block, puffer, groesse);
    else std::memcpy(puffer, block, groesse);
    return nullptr;
}

// Attaches a new record to a club and gives it its starting values. A kopf of -1 asks for the
// lowest portrait no other manager uses. A club that already has a manager is left as it is, so
// the old record is not lost.
void Manager_Neuer_Mitspieler(int team, const char* name, int kopf)
{
    if (!Team_Ist_Initialisiert() || team < 0 || team >= Team_Globale.anzahl_teams) {
        Msg_Debug("Manager_Neuer_Mitspieler: Team %d falsch!", team);
        return;
    }
    if (manager_von(team)) {
        Msg_Debug("Manager: Team %d hat schon einen Manager!\n", team);
        return;
    }
    bool belegt[MANAGER_PORTRAITS] = {};
    for (int t = 0; t < Team_Globale.anzahl_teams; ++t) {
        const Manager_Struktur* andere = manager_von(t);
        if (!andere) continue;
        // The number indexes belegt, so one outside the portraits is logged and skipped instead of
        // being marked.
        if (andere->kopf >= MANAGER_PORTRAITS) {
            Msg_Debug("%s", "Manager_Neuer_Mitspieler: Kopfnr zu groß!"_cp);
            continue;
        }
        belegt[andere->kopf] = true;
    }
    int frei = 0;
    while (frei < MANAGER_PORTRAITS && belegt[frei]) ++frei;
    // With portraits 0, 1 and 3 taken the search stops at 2; when every one is taken, portrait 0
    // is given out again.
    if (frei == MANAGER_PORTRAITS) frei = 0;

    auto* m = static_cast<Manager_Struktur*>(W32_Memory_H_Alloc_Fill(sizeof(Manager_Struktur), besitzer(), 0));
    if (!m) return;
    // Counted only once the allocation has succeeded, so a failed call leaves the count right.
    ++Manager_Anzahl;
    // The record must be attached before the set-up calls below: they get only the club number,
    // and Global_Manager_Icon_Startwerte, for one, finds the record through manager_von.
    Team_Zeiger(TEAM_MANAGER, team, m, WRITE);
    if (name) IO_Copy_String(m->name, name, MANAGER_NAME_MAX);
    m->kopf = static_cast<uint8_t>(kopf == -1 ? frei : kopf);
    Optionen_Verein_Vorgabe(m->optionen);
    m->letztes_menue[0] = 0;
    m->letztes_menue[1] = 0;
    m->formation = 2;
    m->button[886] = 141;
    // The transfer market's club keeps a record but gets no sponsor offer, calendar, line-up or
    // further icon values.
    if (team == Team_Globale.transfermarkt_team) return;
    m->button[803] = 0;
    m->button[813] = 141;
    // A client makes no offer of its own; its sponsor block comes from the server with
    // Manager_Internet_Client_Get_Managerdaten.
    if (!Netzwerk_Ist_Client()) Werbung_Neues_Angebot(team, 0);
    m->word_data[802] = -1;
    m->word_data[834] = 0;
    Kalender_Team_Neuer_Manager(team);
    Manager_Init_Aufstellung(team);
    Global_Manager_Icon_Startwerte(team);
}

// Undoes Manager_Neuer_Mitspieler: record, count and bank account go together. The check at the
// top keeps a second call from lowering the count again.
void Manager_Entferne_Mitspieler(int team)
{
    if (!manager_von(team)) {
        Msg_Debug("Manager: Team %d hat keinen Manager!\n", team);
        return;
    }
    Team_Manager_Entfernen(team, 0);
    --Manager_Anzahl;
    Bank_Konto_Schliessen(team);
}

// Returns a separate record that belongs to the caller and is not attached to any club or counted
// in Manager_Anzahl. nullptr means no manager or no memory.
Manager_Struktur* Manager_Kopieren(int team)
{
    const Manager_Struktur* m = manager_von(team);
    if (!m) return nullptr;
    auto* kopie = static_cast<Manager_Struktur*>(W32_Memory_H_Alloc_Fill(sizeof(Manager_Struktur), besitzer(), 0));
    if (kopie) std::memcpy(kopie, m, sizeof *kopie);
    return kopie;
}

// Despite its name, the value set here is the number of training camps the club has left, as
// Manager_Lager_Kontingent and Manager_Lager_Nehmen use it. The write goes through Manager_Wert
// and so through its range check.
void Manager_Set_Formation(int team, int wert)
{
    Manager_Struktur* m = manager_von(team);
    if (!m) return;
    // The byte changes in place: nobody may be left holding a released record.
    if (Sitzung_Fremder_Verein(team)) {
        Msg_Debug("Team_Zeiger: CLIENT-WRITE!");
        return;
    }
    Manager_Wert(MANAGER_FORMATION, m, wert, WRITE);
}

// Gives each managed club its full number of camps again. It writes the byte directly, without the
// check for another computer's club that Manager_Set_Formation makes.
void Manager_Alle_Formationen_Zuruecksetzen()
{
    if (!Team_Ist_Initialisiert()) return;
    for (int t = 0; t < Team_Globale.anzahl_teams; ++t)
        if (Manager_Struktur* m = manager_von(t)) m->formation = MANAGER_LAGER_PRO_SAISON;
}

// A club without a manager has 0 camps left.
int Manager_Lager_Kontingent(int team)
{
    Manager_Struktur* m = manager_von(team);
    return m ? Manager_Wert(MANAGER_FORMATION, m, 0, READ) : 0;
}

// Takes one camp and stops at 0: 2 becomes 1, 1 becomes 0, and 0 stays 0. Without the lower bound,
// -1 would be handed on.
void Manager_Lager_Nehmen(int team) { Manager_Set_Formation(team, std::max(0, Manager_Lager_Kontingent(team) - 1)); }

// Fills feld with the numbers of the managed clubs and returns how many there are, or -1 on an
// error. feld needs room for TEAM_MAX_ANZAHL entries. With nur_lokal only the clubs played at this
// computer count.
int Manager_Ist_Dran(int* feld, int mischen, int nur_lokal)
{
    if (!feld) {
        Msg_Debug("Manager_Ist_Dran: array=NULL!\n");
        return -1;
    }
    int n = 0;
    for (int t = 0; Team_Ist_Initialisiert() && t < Team_Globale.anzahl_teams; ++t) {
        // A client asking for everyone goes by the table of players, not by the records it holds
        // itself.
        if (Netzwerk_Ist_Client() && !nur_lokal) {
            if (t >= MITSPIELER_ZEILEN || Mitspieler_Tabelle[t].team < 0) continue;
        } else if (!manager_von(t)) {
            continue;
        }
        // This computer's own managers only: a club offered to the clients is played on its
        // client (or, while none has it, goes as a computer club), never at this screen.
        if (nur_lokal && !Netzwerk_Ist_Client() && t != Internet_Sitzung.server_team &&
            (Team_Wert(TEAM_FLAGS, t, 0, READ) & (TEAM_FLAG_NETZ_AKTIV | TEAM_FLAG_NETZ_USER)))
            continue;
        if (n >= TEAM_MAX_ANZAHL) {
            Msg_Debug("%s", "Manager_Ist_Dran: array-index zu groß!"_cp);
            continue;
        }
        feld[n++] = t;
    }
    // In a network game the list may rightly differ from the local count, so the comparison is
    // made only outside one. After -1 feld may already be partly filled and must not be used.
    if (!Netzwerk_Ist_Netzspiel() && n != Manager_Anzahl) {
        Msg_Debug("Manager_Ist_Dran: nr!=managerzahl!\n");
        return -1;
    }
    // Shuffles just the n entries filled in; the rest of feld is untouched.
    if (mischen) SortMisch_Mische_Int(feld, n);
    return n;
}

// Stores any number, not just on and off: the starting values include 141 and 250.
void Manager_Icon_Button_An_Aus(int team, int icon, int status)
{
    if (!icon_ok(icon)) {
        Msg_Debug("Manager_Icon_Button_An_Aus: iconnr falsch !");
        return;
    }
    Manager_Struktur* m = manager_von(team);
    if (!m) {
        Msg_Debug("Manager_Icon_Button_An_Aus: teamnr falsch !");
        return;
    }
    m->button[icon] = status;
}

// An error also gives 0, so a caller cannot tell it from a button that is off.
int Manager_Icon_Button_Lesen(int team, int icon)
{
    if (!icon_ok(icon)) {
        Msg_Debug("Manager_Icon_Button_Lesen: iconnr falsch !");
        return 0;
    }
    const Manager_Struktur* m = manager_von(team);
    if (!m) {
        Msg_Debug("Manager_Icon_Button_Lesen: teamnr falsch !");
        return 0;
    }
    return m->button[icon];
}

// Each icon has a second number beside its button state; this sets it and leaves the state alone.
void Manager_Icon_Word_Data_Schreiben(int team, int icon, int wert)
{
    if (!icon_ok(icon)) {
        Msg_Debug("Manager_Icon_Word_Data_Schreiben: iconnr falsch !");
        return;
    }
    Manager_Struktur* m = manager_von(team);
    if (!m) {
        Msg_Debug("Manager_Icon_Word_Data_Schreiben: m=NULL !");
        return;
    }
    m->word_data[icon] = wert;
}

int Manager_Icon_Word_Data_Lesen(int team, int icon)
{
    if (!icon_ok(icon)) {
        Msg_Debug("Manager_Icon_Data_Lesen: iconnr falsch !");
        return 0;
    }
    const Manager_Struktur* m = manager_von(team);
    if (!m) {
        Msg_Debug("Manager_Icon_Word_Data_Lesen: m=NULL !");
        return 0;
    }
    return m->word_data[icon];
}

// Makes a group exclusive: with icons 10, 11, 12 and icon_an 11 the states become 0, 1, 0. If
// icon_an is not in the list, the whole group goes off. Bad icon numbers are skipped but still
// counted in the returned n.
int Manager_Icon_Togglebutton_An_Aus(int team, int n, int icon_an, const int* icons)
{
    Manager_Struktur* m = manager_von(team);
    if (!m) {
        Msg_Debug("Manager_Icon_Togglebutton_An_Aus: m=NULL !");
        return 0;
    }
    for (int i = 0; icons && i < n; ++i)
        if (icon_ok(icons[i])) m->button[icons[i]] = icons[i] == icon_an ? 1 : 0;
    return n;
}

// Returns the icon number, not its place in the list. If several are on, the first in list order
// wins; -1 means none is on.
int Manager_Icon_Welcher_Togglebutton_Ist_An(int team, int n, const int* icons)
{
    const Manager_Struktur* m = manager_von(team);
    if (!m) {
        Msg_Debug("Manager_Icon_Welcher_Togglebutton_Ist_An: m=NULL !");
        return -1;
    }
    for (int i = 0; icons && i < n; ++i)
        if (icon_ok(icons[i]) && m->button[icons[i]] != 0) return icons[i];
    return -1;
}

// With verteilen, entry i is weighted with 2 to the power i: states 1, 0, 1 give 1 + 4 = 5.
// Without it they are simply added, giving 2. The bit form holds only for states 0 and 1, as a
// larger one would spill into its neighbours' bits.
int Manager_Icon_Buttons_In_Bitfeld(int team, int verteilen, int n, const int* icons)
{
    const Manager_Struktur* m = manager_von(team);
    if (!m) {
        Msg_Debug("Manager_Icon_Buttons_In_Bitfeld: m=NULL !");
        return 0;
    }
    int summe = 0;
    // Stops at 31 entries, so the highest weight is 1 << 30 and the sum of 0/1 states still fits a
    // positive int.
    for (int i = 0; icons && i < n && i < 31; ++i)
        if (icon_ok(icons[i])) summe += m->button[icons[i]] * (verteilen ? (1 << i) : 1);
    return summe;
}

// Clears the states for the active club and updates the screen icons along with them. A bild of -1
// keeps each picture, and wert2 is reset only with loeschen. Null entries are skipped.
int Global_Icon_Gruppe_Zuruecksetzen(Screen_Icon* const* icons, int n, int bild, int loeschen)
{
    for (int i = 0; icons && i < n; ++i) {
        Screen_Icon* icon = icons[i];
        if (!icon) continue;
        Manager_Icon_Button_An_Aus(Team_Globale.aktives_team, icon->nummer, 0);
        if (loeschen) icon->wert2 = 0;
        if (bild != -1) icon->bild = bild;
    }
    return n;
}

void Global_Manager_Icon_Startwerte(int team)
{
    Manager_Icon_Button_An_Aus(team, 3633, 116);
    Manager_Icon_Button_An_Aus(team, 3678, 116);
    Manager_Icon_Button_An_Aus(team, 3828, 147);
    Manager_Icon_Button_An_Aus(team, 3841, 250);
}

// Wipes both icon arrays for each managed club, including starting values such as button[886] and
// word_data[802]; it does not put them back.
void Manager_Icon_Status_Loeschen()
{
    for (int t = 0; Team_Ist_Initialisiert() && t < Team_Globale.anzahl_teams; ++t)
        if (Manager_Struktur* m = manager_von(t)) {
            std::memset(m->button, 0, sizeof m->button);
            std::memset(m->word_data, 0, sizeof m->word_data);
        }
}

// Saves what belongs to the game as a whole; the records follow club by club through
// Manager_Team_Write_Bin_Block.
int Manager_Write_Bin_Block(FILE* stream)
{
    Manager_Block b{};
    b.anzahl = Manager_Anzahl;
    b.schwierigkeit = Spiel_Schwierigkeit;
    std::memcpy(b.spiel_kennung, spiel_kennung, sizeof spiel_kennung);
    return IO_Write(stream, &b, sizeof b);
}

int Manager_Read_Bin_Block(FILE* stream)
{
    // Read into a local block first, so a short or damaged file leaves the running game's values
    // untouched.
    Manager_Block b{};
    if (!IO_Read(stream, &b, sizeof b)) return 0;
    // The training fees multiply by the level unchecked; a damaged block keeps the game's values.
    if (b.schwierigkeit < 0 || b.schwierigkeit > 4 || b.anzahl < 0 || b.anzahl > TEAM_MAX_ANZAHL) {
        Msg_Debug("Manager_Read_Bin_Block: Block defekt (%d Manager, Stufe %d)!", b.anzahl, b.schwierigkeit);
        return 0;
    }
    Manager_Anzahl = b.anzahl;
    Spiel_Schwierigkeit = b.schwierigkeit;
    std::memcpy(spiel_kennung, b.spiel_kennung, sizeof spiel_kennung);
    return 1;
}

// Writes the record as raw memory. Any change to the size or field order of Manager_Struktur
// therefore makes existing saves unreadable.
int Manager_Team_Write_Bin_Block(FILE* stream, const Manager_Struktur* m)
{
    if (!m) return 0;
    return IO_Write(stream, m, sizeof *m);
}

// The caller owns the returned record and has to attach it to a club; Manager_Anzahl is not raised
// here, as it comes with the game's own block.
Manager_Struktur* Manager_Team_Read_Bin_Block(FILE* stream)
{
    auto* m = static_cast<Manager_Struktur*>(W32_Memory_H_Alloc_Fill(sizeof(Manager_Struktur), besitzer(), 0));
    if (!m) {
        Msg_Debug("Manager_Team_Read_Bin_Block: m=NULL !");
        return nullptr;
    }
    // A short read releases the record at once, so a half-filled one is not handed on.
    if (!IO_Read(stream, m, sizeof *m)) return static_cast<Manager_Struktur*>(W32_Memory_H_Free(m));
    // The name is drawn as a text: a damaged file must not leave it unterminated.
    m->name[sizeof m->name - 1] = 0;
    return m;
}

// ---- network calls 30..34 ----

int Manager_Internet_Server_Send_Managerdaten(void* werbung, void* letztes_menue, void* optionen, int32_t* kontingent)
{
    // All four targets are checked before the first copy, so a refused call leaves none of them
    // half filled.
    if (!werbung || !letztes_menue || !optionen || !kontingent) {
        Msg_Debug("Manager_Internet_Server_Send_Managerdaten: NULL-Pointer!");
        return 0;
    }
    // The club comes from the session and not from the arguments, so the answer concerns the
    // session's current club.
    Manager_Struktur* m = manager_von(Internet_Sitzung.aktuelles_team);
    if (!m) {
        Msg_Debug("SERVER: KEIN MANAGER BEIM CLIENT !!!");
        return 0;
    }
    Manager_Zeiger(MANAGER_WERBUNG, m, werbung, COPY_OUT);
    Manager_Zeiger(MANAGER_LETZTES_MENUE, m, letztes_menue, COPY_OUT);
    Manager_Zeiger(MANAGER_OPTIONEN, m, optionen, COPY_OUT);
    *kontingent = Manager_Wert(MANAGER_FORMATION, m, 0, READ);
    return 1;
}

// Needs no club or record, since both values belong to the whole game.
int Manager_Internet_Server_Send_Startinfo_1(int* anzahl, int* schwierigkeit)
{
    if (!anzahl || !schwierigkeit) {
        Msg_Debug("Manager_Internet_Server_Send_Startinfo_1: NULL-Pointer!");
        return 0;
    }
    *anzahl = Manager_Anzahl;
    *schwierigkeit = Spiel_Schwierigkeit;
    return 1;
}

// Here the club is an argument, so portrait and name of any managed club can be asked for. name
// must have room for the record's whole name field, because its full size is copied and not just
// the text.
int Manager_Internet_Server_Send_Startinfo_2(int team, uint8_t* kopf, char* name)
{
    if (!kopf || !name) {
        Msg_Debug("Manager_Internet_Server_Send_Startinfo_2: NULL-Pointer!");
        return 0;
    }
    const Manager_Struktur* m = manager_von(team);
    if (!m) {
        Msg_Debug("SERVER: KEIN MANAGER BEIM CLIENT !!!");
        return 0;
    }
    *kopf = m->kopf;
    std::memcpy(name, m->name, sizeof m->name);
    return 1;
}

int Manager_Internet_Server_Get_Data_Back(const void* werbung, const void* letztes_menue, const void* optionen)
{
    if (!werbung || !letztes_menue || !optionen) {
        Msg_Debug("Manager_Internet_Server_Get_Data_Back: NULL-Pointer!");
        return 0;
    }
    Manager_Struktur* m = manager_von(Internet_Sitzung.aktuelles_team);
    if (!m) {
        Msg_Debug("CLIENT: KEIN MANAGER !!!");
        return 0;
    }
    // The sponsor contracts are the server's: they change only through its own sponsor
    // requests, so a client's copy (amounts, terms) is not taken back.
    (void)werbung;
    // The const_cast is sound because Manager_Zeiger only reads from puffer in WRITE mode.
    Manager_Zeiger(MANAGER_LETZTES_MENUE, m, const_cast<void*>(letztes_menue), WRITE);
    Manager_Zeiger(MANAGER_OPTIONEN, m, const_cast<void*>(optionen), WRITE);
    return 1;
}

// Collects the value from the three places in the record that hold it: bytes 0..2, byte 3 and
// bytes 4..6. Manager_Netz_Geheimnis_Setzen splits it the same way, so the two must change
// together.
bool Manager_Netz_Geheimnis(int team, uint8_t geheimnis[MANAGER_GEHEIMNIS_BYTES])
{
    const Manager_Struktur* m = team >= 0 && Team_Ist_Initialisiert() && team < Team_Globale.anzahl_teams ? manager_von(team) : nullptr;
    // Cleared before the check for a manager, so a false result leaves zeros and no leftover
    // bytes.
    std::memset(geheimnis, 0, MANAGER_GEHEIMNIS_BYTES);
    if (!m) return false;
    std::memcpy(geheimnis, m->netz_geheimnis_37, 3);
    geheimnis[3] = m->netz_geheimnis_33835;
    std::memcpy(geheimnis + 4, m->netz_geheimnis_33845, 3);
    return true;
}

// Does nothing for a club without a manager. As the bytes lie inside the record, they are saved
// and copied along with it.
void Manager_Netz_Geheimnis_Setzen(int team, const uint8_t geheimnis[MANAGER_GEHEIMNIS_BYTES])
{
    Manager_Struktur* m = team >= 0 && Team_Ist_Initialisiert() && team < Team_Globale.anzahl_teams ? manager_von(team) : nullptr;
    if (!m) return;
    std::memcpy(m->netz_geheimnis_37, geheimnis, 3);
    m->netz_geheimnis_33835 = geheimnis[3];
    std::memcpy(m->netz_geheimnis_33845, geheimnis + 4, 3);
}

// Draws the identifier on the first request and gives the same one from then on, also after
// loading, since it is saved with the game's block.
void Manager_Spiel_Kennung(uint8_t kennung[SPIEL_KENNUNG_BYTES])
{
    const auto leer = [] { return std::all_of(std::begin(spiel_kennung), std::end(spiel_kennung), [](uint8_t b) { return b == 0; }); };
    if (leer()) {
        std::random_device zufall;
        // Repeats the draw if every byte came out 0, because that would read as no identifier and
        // the next call would draw another.
        while (leer())
            for (uint8_t& b : spiel_kennung) b = static_cast<uint8_t>(zufall());
    }
    std::memcpy(kennung, spiel_kennung, sizeof spiel_kennung);
}

// Call this when another game begins: the next Manager_Spiel_Kennung then draws a fresh
// identifier.
void Manager_Spiel_Kennung_Loeschen() { std::memset(spiel_kennung, 0, sizeof spiel_kennung); }

int Manager_Internet_Server_Read_And_Write_Icon_Status(int senden, void* block)
{
    if (!block) {
        Msg_Debug("Manager_Internet_Server_Read_And_Write_Icon_Status: NULL-Pointer!");
        return 0;
    }
    Manager_Struktur* m = manager_von(Internet_Sitzung.aktuelles_team);
    if (!m) {
        Msg_Debug("SERVER: KEIN MANAGER BEIM CLIENT !!!");
        return 0;
    }
    // senden is meant from the client's side: when set, its block is written into the server's
    // record, otherwise the record is copied out to it.
    Manager_Zeiger(MANAGER_ICON_BLOCK, m, block, senden ? WRITE : COPY_OUT);
    return 1;
}

namespace {

Manager_Struktur* eigener_manager()
{
    Manager_Struktur* m = manager_von(Internet_Sitzung.aktuelles_team);
    if (!m) Msg_Debug("CLIENT: KEIN MANAGER !!!");
    return m;
}

} // namespace

int Manager_Internet_Client_Get_Managerdaten()
{
    Manager_Struktur* m = eigener_manager();
    if (!m) return 0;
    // The answer lands in local buffers first, so a failed call leaves the record as it was. Their
    // sizes must match the record's blocks, because Manager_Zeiger copies by the record's sizes.
    uint8_t werbung[MANAGER_WERBUNG_BYTES], menue[8], optionen[3];
    int32_t kontingent = 0;
    // These calls give no value back: whether they went through is the call's own state.
    Internet_Aufruf<Anfrage::MANAGER_DATEN>(werbung, menue, optionen, &kontingent);
    const int ok = Internet_Client_Letzter_Aufruf_Ok();
    if (!ok) return 0;
    Manager_Zeiger(MANAGER_WERBUNG, m, werbung, WRITE);
    Manager_Zeiger(MANAGER_LETZTES_MENUE, m, menue, WRITE);
    Manager_Zeiger(MANAGER_OPTIONEN, m, optionen, WRITE);
    // The season's camps as the server counts them: a client that joined again, or whose
    // camp the server took otherwise than it booked it, books no camp the server refuses.
    Manager_Wert(MANAGER_FORMATION, m, std::clamp<int>(kontingent, 0, MANAGER_LAGER_PRO_SAISON), WRITE);
    return ok;
}

int Manager_Internet_Client_Get_Startinfo_1()
{
    // Starts from the client's own level. Only the level is taken over from the answer;
    // Manager_Anzahl stays as this computer counts it.
    int anzahl = 0, schwierigkeit = Spiel_Schwierigkeit;
    Internet_Aufruf<Anfrage::MANAGER_STARTINFO_1>(&anzahl, &schwierigkeit);
    const int ok = Internet_Client_Letzter_Aufruf_Ok();
    if (ok) Spiel_Schwierigkeit = schwierigkeit;
    Msg_Debug("Manager-Struktur: %d Bytes.\n", static_cast<int>(sizeof(Manager_Struktur)));
    return ok;
}

int Manager_Internet_Client_Get_Startinfo_2(int team)
{
    Manager_Struktur* m = eigener_manager();
    if (!m) return 0;
    uint8_t kopf = 0;
    char name[36] = {};
    Internet_Aufruf<Anfrage::MANAGER_STARTINFO_2>(team, &kopf, name);
    const int ok = Internet_Client_Letzter_Aufruf_Ok();
    if (ok) {
        m->kopf = kopf;
        // The name comes over the network, so its last byte is forced to 0 before it is stored and
        // later used as text.
        name[sizeof name - 1] = 0;
        std::memcpy(m->name, name, sizeof name);
    }
    Msg_Debug("Manager-Struktur: %d Bytes.\n", static_cast<int>(sizeof(Manager_Struktur)));
    return ok;
}

// Sends three blocks straight from the record. The sponsor block travels along, but
// Manager_Internet_Server_Get_Data_Back leaves the server's contracts unchanged.
int Manager_Internet_Client_Send_Data_Back()
{
    if (!Team_Ist_Initialisiert()) return 0;
    Manager_Struktur* m = eigener_manager();
    if (!m) return 0;
    Internet_Aufruf<Anfrage::MANAGER_CLIENT_SEND>(m->werbung, m->letztes_menue, m->optionen);
    return Internet_Client_Letzter_Aufruf_Ok();
}

int Manager_Internet_Client_Read_And_Write_Icon_Status(int senden)
{
    if (!Team_Ist_Initialisiert()) return 0;
    Manager_Struktur* m = eigener_manager();
    if (!m) return 0;
    // The block is the icons' states and words together, as the manager record holds them.
    uint8_t* block = reinterpret_cast<uint8_t*>(m) + offsetof(Manager_Struktur, button);
    // Both calls work directly on the record: with senden the server receives this block,
    // otherwise its answer is written over the local icon states and words.
    if (senden) Internet_Aufruf<Anfrage::MANAGER_ICON_STATUS_SCHREIBEN>(block);
    else Internet_Aufruf<Anfrage::MANAGER_ICON_STATUS_LESEN>(block);
    return Internet_Client_Letzter_Aufruf_Ok();
}

int Manager_Internet_Client_Init_Daten() { return Manager_Internet_Client_Get_Managerdaten(); }
