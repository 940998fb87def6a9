#include "season/news.h"
#include "season/news_intern.h"
#include "season/news_test.h"

#include "club/sitzung.h"
#include "club/spieler.h"
#include "club/team.h"
#include "os/os_file.h"
#include "os/os_text.h"
#include "platform/io.h"
#include "platform/msg.h"
#include "platform/netzmodus.h"
#include "platform/w32_memory.h"
#include "platform/w32_registry.h"
#include "season/kalender.h"
#include "season/netzrueckrufe.h"
#include "season/rueckrufe.h"
#include "season/spielstand.h"
#include "transport/fernaufruf.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdarg>
#include <cstring>
#include <string>
#include <vector>

using namespace news_intern;

// ---- the news file ------------------------------------------------------------------------

namespace {

// "vz_tsl_NNN.nws", the names News_Datei::oeffnen gives its files.
bool ist_news_datei(const char* name)
{
    if (!name || std::strlen(name) != 14 || std::strncmp(name, "vz_tsl_", 7) != 0 || std::strcmp(name + 10, ".nws") != 0)
        return false;
    return std::isdigit(static_cast<unsigned char>(name[7])) && std::isdigit(static_cast<unsigned char>(name[8])) &&
           std::isdigit(static_cast<unsigned char>(name[9]));
}

} // namespace

bool News_Datei::oeffnen(const char* verzeichnis)
{
    schliessen();
    if (!verzeichnis) return false;
    // A copy of the game holds its news file locked while it runs; one nobody holds was
    // left behind by a run that ended without closing it, and goes.
    Os_File_Remove_Leftovers(verzeichnis, ist_news_datei);
    for (int n = 0; n < NEWS_DATEINUMMERN; ++n) {
        char pfad[sizeof pfad_];
        const int l = std::snprintf(pfad, sizeof pfad, "%s/vz_tsl_%03d.nws", verzeichnis, n);
        if (l <= 0 || l >= static_cast<int>(sizeof pfad)) return false;
        // Exclusive: a name that exists belongs to another running copy of the game; it
        // is skipped, never truncated.
        const int fd = ::open(pfad, O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            return false;
        }
        // Another copy tidying up may have taken the new file before the lock.
        if (!Os_File_Lock(fd, pfad)) {
            ::close(fd);
            continue;
        }
        std::FILE* f = ::fdopen(fd, "w+b");
        if (!f) {
            ::close(fd);
            Spielstand_Datei_Loeschen(pfad);
            return false;
        }
        datei_ = f;
        std::memcpy(pfad_, pfad, sizeof pfad_);
        anzahl_ = 0;
        return true;
    }
    return false;
}

void News_Datei::schliessen()
{
    if (datei_) {
        // The name goes while the file is still held.
        Spielstand_Datei_Loeschen(pfad_);
        std::fclose(datei_);
        datei_ = nullptr;
    }
    pfad_[0] = 0;
    anzahl_ = 0;
}

long News_Datei::anhaengen(const void* bytes, size_t n)
{
    if (!datei_ || std::fseek(datei_, 0, SEEK_END) != 0) return -1;
    const long offset = std::ftell(datei_);
    if (offset < 0 || offset > 0x7fffffffL - static_cast<long>(n)) return -1;
    if (std::fwrite(bytes, 1, n, datei_) != n || std::fflush(datei_) != 0) return -1;
    return offset;
}

bool News_Datei::schreiben(long offset, const void* bytes, size_t n)
{
    if (!datei_ || offset < 0 || std::fseek(datei_, offset, SEEK_SET) != 0) return false;
    return std::fwrite(bytes, 1, n, datei_) == n && std::fflush(datei_) == 0;
}

bool News_Datei::lesen(long offset, void* bytes, size_t n) const
{
    if (!datei_ || offset < 0 || std::fseek(datei_, offset, SEEK_SET) != 0) return false;
    return std::fread(bytes, 1, n, datei_) == n;
}

long News_Datei::offset(int index) const { return index >= 0 && index < anzahl_ ? offsets_[index] : -1; }

bool News_Datei::eintragen(long offset)
{
    if (anzahl_ >= NEWS_MAX || offset < 0) return false;
    offsets_[anzahl_++] = static_cast<int32_t>(offset);
    return true;
}

void News_Datei::entfernen(int index)
{
    if (index < 0 || index >= anzahl_) return;
    std::memmove(offsets_ + index, offsets_ + index + 1, sizeof(int32_t) * static_cast<size_t>(anzahl_ - index - 1));
    --anzahl_;
}

// ---- records ------------------------------------------------------------------------------

namespace {

News_Datei speicher;
int32_t naechste_id = 1;
int32_t letzte_id = 0;
// The news a client entered for its own club that its club still holds, by club: a
// client's screens put a few on its own manager's screen, a peer that never reads them
// may not fill the file (a full file pushes the oldest news of every club out).
constexpr size_t CLIENT_NEWS_MAX = 50;
std::vector<std::vector<int32_t>> client_news;
News_Neu_Fn neu_hook = nullptr;
News_Loesche_Fn loesche_hook = nullptr;
int manager_team_zeilen = 0; // MANAGER_TEAM lines of the global parameters read since the new game

// The head of the news read last, handed out by News_Get_Daten and News_Lese_Kopf.
#pragma pack(push, 1)
struct Kopf_Puffer {
    int32_t id;
    News_Kopf kopf;
};
#pragma pack(pop)
Kopf_Puffer kopf_puffer;
const uint8_t leerer_block[NEWS_DATEN] = {};

// The pairs behind the text, up to the end mark.
bool paare_lesen(const News_Datei& d, long offset, std::vector<News_Empfaenger>* paare)
{
    paare->clear();
    for (int k = 0; k <= NEWS_PAARE_MAX; ++k) {
        int32_t team = 0;
        if (!d.lesen(offset, &team, 4)) return false;
        if (team == NEWS_PAARE_ENDE) return true;
        News_Empfaenger p{team, 0};
        if (!d.lesen(offset + 4, &p.flags, 4)) return false;
        paare->push_back(p);
        offset += 8;
    }
    return false;
}

} // namespace

namespace news_intern {

Iteration iter;

bool satz_lesen(int index, Satz* s, bool mit_text)
{
    const long offset = speicher.offset(index);
    if (offset < 0 || !speicher.lesen(offset, &s->e, sizeof s->e)) return false;
    const int32_t l = s->e.laenge;
    if (l < 0 || l >= NEWS_NUTZLAST_MAX) return false;
    const long text_offset = offset + static_cast<long>(sizeof s->e);
    const long bytes = l ? l + 1 : 0;
    s->text.clear();
    if (mit_text && bytes) {
        s->text.resize(static_cast<size_t>(bytes));
        if (!speicher.lesen(text_offset, s->text.data(), s->text.size())) return false;
    }
    s->paare_offset = text_offset + bytes;
    return paare_lesen(speicher, s->paare_offset, &s->paare);
}

} // namespace news_intern

namespace {

int32_t satz_id(int index)
{
    int32_t id = 0;
    const long offset = speicher.offset(index);
    if (offset < 0 || !speicher.lesen(offset, &id, 4)) return 0;
    return id;
}

bool team_nummer(int team) { return team >= 0 && team < Team_Globale.anzahl_teams && team < TEAM_MAX_ANZAHL; }
bool mensch(int team) { return team_nummer(team) && Team_Hat_Manager(team); }

// The first pair of the team still standing (any team for -1), or NULL.
const News_Empfaenger* paar_von(const Satz& s, int team)
{
    for (const News_Empfaenger& p : s.paare)
        if (p.team != NEWS_GELOESCHT && (team == -1 || p.team == team)) return &p;
    return nullptr;
}

// Removes a table entry. A walk that stands behind it steps back with the entries that
// move down, so the news that follows the deleted one is not skipped.
void entfernen(int index)
{
    speicher.entfernen(index);
    if (index < iter.cursor) --iter.cursor;
}

} // namespace

namespace news_intern {

bool client_set_senden(int id, int team, int wert, int modus)
{
    Internet_Aufruf<Anfrage::NEWS_LOESCHEN>(id, team, wert, modus);
    return Internet_Client_Letzter_Aufruf_Ok() != 0;
}

int set_intern(int index, int team, int wert, int modus, bool senden)
{
    Satz s;
    if (!satz_lesen(index, &s, false)) return 0;
    // The server's copy is the one that counts: what it did not take stays here as it was.
    if (senden && Netzwerk_Ist_Client() && !client_set_senden(s.e.id, team, wert, modus)) return 0;
    if (team == -1 && wert == -1) {
        entfernen(index);
        return 1;
    }
    const bool modus_ok = modus == NEWS_SET_SETZEN || modus == NEWS_SET_XOR || modus == NEWS_SET_LOESCHEN ||
                          modus == NEWS_SET_ODER;
    if (!modus_ok) Msg_Debug("Falscher News_Set-Modus");
    bool gefallen = false;
    int uebrig = 0;
    for (size_t k = 0; k < s.paare.size(); ++k) {
        News_Empfaenger& p = s.paare[k];
        if (p.team == NEWS_GELOESCHT) continue;
        if (modus_ok && (team == -1 || p.team == team)) {
            int32_t f = p.flags;
            if (modus == NEWS_SET_SETZEN) f = wert;
            else if (modus == NEWS_SET_XOR) f ^= wert;
            else if (modus == NEWS_SET_LOESCHEN) f &= ~(wert | static_cast<int32_t>(0x80000000u));
            else f |= wert;
            if (f == 0 || f == NEWS_GESPEICHERT) {
                p = {NEWS_GELOESCHT, 0};
                gefallen = true;
            } else {
                p.flags = f;
            }
            speicher.schreiben(s.paare_offset + 8 * static_cast<long>(k), &p, sizeof p);
        }
        if (p.team != NEWS_GELOESCHT) ++uebrig;
    }
    if (uebrig == 0) {
        entfernen(index);
        return 1;
    }
    return gefallen ? 1 : 0;
}

} // namespace news_intern

namespace {

// The bytes of a record: head, text or payload (L + 1 bytes, none when L is 0), the
// pairs and the end mark. A text's last byte is its terminating zero.
std::vector<uint8_t> satz_bytes(const News_Eintrag& e, const char* bytes, const std::vector<News_Empfaenger>& paare)
{
    const size_t text = e.laenge ? static_cast<size_t>(e.laenge) + 1 : 0;
    std::vector<uint8_t> b(sizeof e + text + paare.size() * sizeof(News_Empfaenger) + sizeof(int32_t));
    size_t at = 0;
    const auto dazu = [&b, &at](const void* quelle, size_t n) {
        std::memcpy(b.data() + at, quelle, n);
        at += n;
    };
    dazu(&e, sizeof e);
    if (text) dazu(bytes, text);
    for (const News_Empfaenger& p : paare) dazu(&p, sizeof p);
    const int32_t ende = NEWS_PAARE_ENDE;
    dazu(&ende, sizeof ende);
    return b;
}

// A record into the file and the table; with a full table the oldest news goes first.
bool satz_anfuegen(const std::vector<uint8_t>& bytes)
{
    if (speicher.anzahl() >= NEWS_MAX) set_intern(0, -1, -1, NEWS_SET_LOESCHEN, false);
    if (speicher.anzahl() >= NEWS_MAX) return false;
    const long offset = speicher.anhaengen(bytes.data(), bytes.size());
    return offset >= 0 && speicher.eintragen(offset);
}

void block_fuellen(uint8_t* block, const void* daten)
{
    if (daten) std::memcpy(block, daten, NEWS_DATEN);
    else std::memset(block, 0xff, NEWS_DATEN);
}

// Flags -1 stand for the default set, which makes a text news: only a real set marks a payload.
bool binaer(int32_t flags) { return flags != -1 && (flags & NEWS_BINAER) != 0; }

} // namespace

namespace news_intern {

std::string text_von(const Satz& s)
{
    const char* t = s.text.data();
    return std::string(t, strnlen(t, s.text.size()));
}

int32_t block_int(const uint8_t* block, int feld)
{
    int32_t v;
    std::memcpy(&v, block + 4 * feld, 4);
    return v;
}

} // namespace news_intern

// ---- the store ------------------------------------------------------------------------------

void News_Init()
{
    speicher.schliessen();
    client_news.clear();
    iter = Iteration{};
    manager_team_zeilen = 0;
    if (!speicher.oeffnen(W32_Dir_Tabelle[W32_DIR_WORK])) Msg_Debug("News_Init: keine News-Datei anzulegen");
}

void News_Free()
{
    speicher.schliessen();
    client_news.clear();
    iter = Iteration{};
}

int News_Ist_Init()
{
    if (speicher.offen()) return 1;
    Msg_Debug("News-Modul nicht initialisiert !!!");
    return 0;
}

int News_Neue_Id() { return naechste_id++; }

void News_Ids_Zuruecksetzen()
{
    naechste_id = 1;
    letzte_id = 0;
}
int News_Anzahl() { return speicher.offen() ? speicher.anzahl() : 0; }

int News_Eintragen(int id, int tag, int sender, int empfaenger, int empfaenger_2, int flags, const void* daten,
                   const char* text)
{
    if (!News_Ist_Init() || !text) return 0;
    if (flags == -1) flags = NEWS_VORGABE;
    const bool ist_binaer = (flags & NEWS_BINAER) != 0;
    // A text must have a first character; a binary payload may well begin with a 0 byte.
    if (!ist_binaer && !text[0]) return 0;
    if (flags != NEWS_ANTWORT) {
        flags |= NEWS_GESPEICHERT;
        if (!(flags & NEWS_KATEGORIEN)) flags |= NEWS_KAT_ALLGEMEIN;
    }
    // Questions and replies are kept for clubs without a manager: the judge reads them.
    if (!(empfaenger == -1 || mensch(empfaenger) || mensch(empfaenger_2) || (flags & (NEWS_FRAGE | NEWS_ANTWORT))))
        return 0;

    News_Eintrag e{};
    e.kopf.tag = tag == -1 ? Kalender_Get_Tag() : tag;
    e.kopf.sender = sender;
    block_fuellen(e.kopf.daten, daten);
    if (ist_binaer) {
        const int32_t groesse = block_int(e.kopf.daten, 0);
        if (groesse <= 0 || groesse > NEWS_NUTZLAST_MAX) {
            Msg_Debug("%s", "Binärnews ohne Länge"_cp);
            return 0;
        }
        e.laenge = groesse - 1;
    } else {
        e.laenge = static_cast<int32_t>(strnlen(text, NEWS_TEXT_MAX));
    }
    // A text is cut to its longest and closed by its zero; a payload goes as it is.
    std::vector<char> inhalt;
    if (!ist_binaer) {
        inhalt.assign(text, text + e.laenge);
        inhalt.push_back(0);
        text = inhalt.data();
    }

    std::vector<News_Empfaenger> paare;
    if (empfaenger == -1) {
        for (int t = 0; t < Team_Globale.anzahl_teams && t < TEAM_MAX_ANZAHL; ++t) {
            if (!Team_Hat_Manager(t)) continue;
            if ((flags & NEWS_ANTWORT) ? t == sender : t != sender) paare.push_back({t, flags});
        }
    } else {
        if (team_nummer(empfaenger)) paare.push_back({empfaenger, flags});
        if (team_nummer(empfaenger_2)) paare.push_back({empfaenger_2, flags});
    }
    if (paare.empty()) return 0;
    e.id = id ? id : News_Neue_Id();
    if (!satz_anfuegen(satz_bytes(e, text, paare))) return 0;
    letzte_id = e.id;
    Msg_Debug("NEWS %d von %d an %d Teams, Flags %x: %.60s", e.id, sender, static_cast<int>(paare.size()), flags,
              ist_binaer ? "" : text);
    return 1;
}

namespace {

// A news made here: to the server from a client (kept under the id it gives), else stored.
int neu_speichern(int sender, int empfaenger, int empfaenger_2, int flags, const void* daten, const char* text)
{
    if (neu_hook) neu_hook(sender, empfaenger, empfaenger_2, flags, daten, text);
    if (!text) return 0;
    if (!Netzwerk_Ist_Client()) return News_Eintragen(0, -1, sender, empfaenger, empfaenger_2, flags, daten, text);
    uint8_t block[NEWS_DATEN];
    block_fuellen(block, daten);
    int laenge = static_cast<int>(strnlen(text, NEWS_TEXT_MAX)) + 1;
    if (flags != -1 && (flags & NEWS_BINAER)) laenge = std::clamp(block_int(block, 0), 1, NEWS_NUTZLAST_MAX);
    const int id = Internet_Aufruf<Anfrage::NEWS_EINTRAGEN>(Anfrage_Laengen{laenge}, sender, empfaenger, empfaenger_2,
                                                            flags, block, text);
    if (id == 0 || (flags != -1 && (flags & NEWS_ANTWORT))) return 0;
    return News_Eintragen(id, -1, sender, empfaenger, empfaenger_2, flags, daten, text);
}

} // namespace

int News_Neu(int sender, int empfaenger, int empfaenger_2, int flags, const void* daten, const char* format, ...)
{
    if (!format) return 0;
    va_list args;
    va_start(args, format);
    const char* text = Msg_VFormat(format, args);
    va_end(args);
    return neu_speichern(sender, empfaenger, empfaenger_2, flags, daten, text);
}

int News_Neu_Text(int sender, int empfaenger, int empfaenger_2, int flags, const void* daten, const char* text)
{
    return neu_speichern(sender, empfaenger, empfaenger_2, flags, daten, text);
}

void News_Neu_Hook_Setzen(News_Neu_Fn fn) { neu_hook = fn; }

int News_Set(int index, int team, int wert, int modus)
{
    if (!News_Ist_Init()) return 0;
    return set_intern(index, team, wert, modus, true);
}

namespace {

// The first live news from index ab on whose data block holds the kind in its first int
// and the value in int number feld; -1 when none.
int naechste_nach_daten(int ab, int art, int feld, int wert)
{
    if (feld < 0 || feld >= NEWS_DATEN / 4) return -1;
    for (int i = ab; i < speicher.anzahl(); ++i) {
        News_Eintrag e{};
        if (speicher.lesen(speicher.offset(i), &e, sizeof e) && block_int(e.kopf.daten, 0) == art &&
            block_int(e.kopf.daten, feld) == wert)
            return i;
    }
    return -1;
}

} // namespace

void News_Loesche_Nach_Daten(int art, int feld, int wert)
{
    if (loesche_hook) loesche_hook(art, feld, wert);
    if (!News_Ist_Init()) return;
    for (int i = naechste_nach_daten(0, art, feld, wert); i >= 0; i = naechste_nach_daten(i, art, feld, wert)) {
        const int vorher = speicher.anzahl();
        News_Set(i, -1, -1, NEWS_SET_LOESCHEN);
        if (speicher.anzahl() == vorher) ++i; // else the same index holds the next news now
    }
}

int News_Finde_Nach_Daten(int art, int feld, int wert)
{
    if (!News_Ist_Init()) return -1;
    return naechste_nach_daten(0, art, feld, wert);
}

void News_Loesche_Hook_Setzen(News_Loesche_Fn fn) { loesche_hook = fn; }

int News_Erste(int team, int maske)
{
    iter = Iteration{0, team, maske, 0, 0};
    return News_Naechste();
}

int News_Naechste()
{
    if (!News_Ist_Init()) return -1;
    while (iter.cursor < speicher.anzahl()) {
        const int i = iter.cursor++;
        Satz s;
        if (!satz_lesen(i, &s, false) || s.e.id == 0) continue;
        const News_Empfaenger* p = paar_von(s, iter.team);
        if (iter.team == -1 && iter.maske == -1) {
            iter.id = s.e.id;
            iter.flags = p ? p->flags : 0;
            return i;
        }
        if (!p) continue;
        const int32_t f = p->flags;
        bool passt;
        if (iter.maske == -1) passt = true;
        else if (iter.maske & NEWS_GESPEICHERT) passt = (f & iter.maske) == iter.maske;
        else passt = (f & iter.maske) != 0;
        if (!passt) continue;
        iter.id = s.e.id;
        iter.flags = f;
        return i;
    }
    return -1;
}

int News_Finde(int team, int maske, int gewollt, int ausgeschlossen)
{
    for (int i = News_Erste(team, maske); i >= 0; i = News_Naechste()) {
        if (gewollt && !(iter.flags & gewollt)) continue;
        if (ausgeschlossen && (iter.flags & ausgeschlossen)) continue;
        return i;
    }
    return -1;
}

const char* News_Get_Text(int index)
{
    char* out = Msg_Get_Buffer();
    out[0] = 0;
    Satz s;
    if (!News_Ist_Init() || !satz_lesen(index, &s, true)) return out;
    std::snprintf(out, MSG_TEXTPUFFER_GROESSE, "%s", text_von(s).c_str());
    return out;
}

int News_Get_Flags(int index, int team)
{
    Satz s;
    if (!News_Ist_Init() || !satz_lesen(index, &s, false)) return -1;
    const News_Empfaenger* p = paar_von(s, team);
    return p ? p->flags : -1;
}

const uint8_t* News_Lese_Kopf(int index)
{
    if (!News_Ist_Init()) return nullptr;
    News_Eintrag e{};
    if (!speicher.lesen(speicher.offset(index), &e, sizeof e)) return nullptr;
    kopf_puffer.id = e.id;
    kopf_puffer.kopf = e.kopf;
    return reinterpret_cast<const uint8_t*>(&kopf_puffer);
}

int News_Get_Absender(int index)
{
    return News_Lese_Kopf(index) ? kopf_puffer.kopf.sender : -1;
}

const uint8_t* News_Get_Daten(int index)
{
    return News_Lese_Kopf(index) ? kopf_puffer.kopf.daten : leerer_block;
}

int News_Get_Id(int index)
{
    return News_Lese_Kopf(index) ? kopf_puffer.id : 0;
}

int News_Index_Von_Id(int id)
{
    if (!News_Ist_Init() || id == 0) return -1;
    for (int i = 0; i < speicher.anzahl(); ++i)
        if (satz_id(i) == id) return i;
    return -1;
}

// ---- save game ------------------------------------------------------------------------------

int News_Speichern(FILE* stream)
{
    const uint8_t offen = speicher.offen() ? 1 : 0;
    const Optionen optionen = Optionen_Block();
    int ok = IO_Write(stream, &optionen, sizeof optionen);
    ok = ok && IO_Write(stream, &offen, 1) && IO_Write(stream, &naechste_id, 4);
    if (!ok || !offen) return ok;
    std::vector<std::vector<uint8_t>> saetze;
    for (int i = 0; i < speicher.anzahl(); ++i) {
        Satz s;
        if (!satz_lesen(i, &s, true)) continue;
        std::vector<News_Empfaenger> stehend;
        for (const News_Empfaenger& p : s.paare)
            if (p.team != NEWS_GELOESCHT) stehend.push_back(p);
        if (!stehend.empty()) saetze.push_back(satz_bytes(s.e, s.text.data(), stehend));
    }
    const int32_t anzahl = static_cast<int32_t>(saetze.size());
    ok = IO_Write(stream, &anzahl, 4);
    for (const std::vector<uint8_t>& b : saetze) ok = ok && IO_Write(stream, b.data(), b.size());
    return ok;
}

int News_Laden(FILE* stream)
{
    Optionen optionen;
    uint8_t offen = 0;
    int32_t id = 0;
    if (!IO_Read(stream, &optionen, sizeof optionen) || !IO_Read(stream, &offen, 1) || !IO_Read(stream, &id, 4))
        return 0;
    if (offen > 1 || id < 1) return 0;
    std::vector<std::vector<uint8_t>> saetze;
    if (offen) {
        int32_t anzahl = 0;
        if (!IO_Read(stream, &anzahl, 4) || anzahl < 0 || anzahl > NEWS_MAX) return 0;
        for (int32_t n = 0; n < anzahl; ++n) {
            News_Eintrag e{};
            if (!IO_Read(stream, &e, sizeof e)) return 0;
            if (e.id < 1 || e.laenge < 0 || e.laenge >= NEWS_NUTZLAST_MAX) return 0;
            std::vector<char> text(e.laenge ? static_cast<size_t>(e.laenge) + 1 : 1, 0);
            if (e.laenge && !IO_Read(stream, text.data(), text.size())) return 0;
            std::vector<News_Empfaenger> paare;
            for (;;) {
                int32_t team = 0;
                if (!IO_Read(stream, &team, 4)) return 0;
                if (team == NEWS_PAARE_ENDE) break;
                News_Empfaenger p{team, 0};
                if (team < 0 || team >= TEAM_MAX_ANZAHL || paare.size() >= NEWS_PAARE_MAX ||
                    !IO_Read(stream, &p.flags, 4))
                    return 0;
                paare.push_back(p);
            }
            if (paare.empty()) return 0;
            if (id <= e.id) id = e.id + 1;
            saetze.push_back(satz_bytes(e, text.data(), paare));
        }
    }
    // Only a block that held together replaces the running store.
    Optionen_Block_Uebernehmen(optionen);
    naechste_id = id;
    if (!offen) {
        News_Free();
        return 1;
    }
    News_Free();
    News_Init();
    for (const std::vector<uint8_t>& b : saetze) satz_anfuegen(b);
    return News_Ist_Init();
}

// ---- answers and the turn notices ------------------------------------------------------------

#include "menu/texte.h"

namespace {

constexpr int TEXT_ZUG_BEENDET = 199;
constexpr int TEXT_MANAGER_GEGANGEN = 198;
// Of the calendar's section: the turn the server ended for a network manager.
constexpr int TEXT_ZUG_ABGENOMMEN = 28;

const char* bildschirmtext(int section, int n)
{
    return Screen_Text(section, n);
}

} // namespace

int News_Antwort_Geben(int id, int team, int antwort)
{
    if (!News_Ist_Init() || (antwort != 0 && antwort != 1)) return 0;
    const int index = News_Index_Von_Id(id);
    int flags = index >= 0 ? News_Get_Flags(index, team) : -1;
    if (index < 0 || !team_nummer(team) || flags < 0 || !(flags & NEWS_FRAGE)) {
        Msg_Debug("News_Antwort: Team %d hat keine Frage %d", team, id);
        return 0;
    }
    // The reply carries the block of the question as it was stored, only the answer is new.
    uint8_t block[NEWS_DATEN];
    std::memcpy(block, News_Get_Daten(index), NEWS_DATEN);
    const int sender = News_Get_Absender(index);
    const int32_t a = antwort;
    std::memcpy(block + 36, &a, 4);
    if ((flags & NEWS_GELESEN_1) && (flags & NEWS_GELESEN_2)) flags &= ~(NEWS_GELESEN_1 | NEWS_GELESEN_2);
    flags &= ~(NEWS_FRAGE | NEWS_ANTWORT);
    const char* name = Team_String(TEAM_MANAGER_NAME, team, nullptr, READ);
    if (antwort) News_Neu(team, sender, -1, flags | NEWS_ANTWORT, block, "(%s sagt ja!)", name ? name : "");
    else News_Neu(team, sender, -1, flags | NEWS_ANTWORT, block, "(%s sagt nein!)", name ? name : "");
    // Storing may have pushed the oldest news out: the question is found again by its id.
    const int jetzt = News_Index_Von_Id(id);
    if (jetzt >= 0) set_intern(jetzt, -1, -1, NEWS_SET_LOESCHEN, false);
    return 1;
}

namespace {

constexpr int32_t ZUG_ENDE_FLAGS = NEWS_ZUG_ENDE | NEWS_MELDUNG;

// The notice that a club's manager ended his turn: its block (the day, the club) and
// its text, from this copy's own records.
std::string zug_ende_text(int team, uint8_t* block)
{
    std::memset(block, 0xff, NEWS_DATEN);
    const int32_t tag = Kalender_Get_Tag(), club = team;
    std::memcpy(block, &tag, 4);
    std::memcpy(block + 4, &club, 4);
    const char* manager = Team_String(TEAM_MANAGER_NAME, team, nullptr, READ);
    const char* verein = Team_String(TEAM_NAME_ZEIGER, team, nullptr, READ);
    char text[NEWS_TEXT_MAX + 1];
    std::snprintf(text, sizeof text, "%s (%s) %s", manager ? manager : "", verein ? verein : "",
                  bildschirmtext(TEXT_REST_QUILLE, TEXT_ZUG_BEENDET));
    return text;
}

} // namespace

void News_Zug_Beendet()
{
    const int team = Team_Globale.aktives_team;
    if (!Netzwerk_Ist_Netzspiel() || !team_nummer(team)) return;
    uint8_t block[NEWS_DATEN];
    const std::string text = zug_ende_text(team, block);
    News_Neu(team, -1, -1, ZUG_ENDE_FLAGS, block, "%s", text.c_str());
}

namespace {

// A notice from the server about the manager of the club, from `sender` to every other
// human club (from -1: to every one).
void manager_meldung(int team, int sender, int section, int n, const char* vorgabe)
{
    if (!Netzwerk_Ist_Server() || !team_nummer(team) || !News_Ist_Init()) return;
    const char* manager = Team_String(TEAM_MANAGER_NAME, team, nullptr, READ);
    const char* verein = Team_String(TEAM_NAME_ZEIGER, team, nullptr, READ);
    const char* text = bildschirmtext(section, n);
    News_Neu(sender, -1, -1, NEWS_MELDUNG, nullptr, "%s (%s) %s", manager ? manager : "", verein ? verein : "",
             *text ? text : vorgabe);
}

} // namespace

void News_Manager_Gegangen(int team)
{
    manager_meldung(team, team, TEXT_REST_QUILLE, TEXT_MANAGER_GEGANGEN, "hat das Spiel verlassen.");
}

void News_Zug_Abgenommen(int team)
{
    // His own manager is told as well: his club played without him.
    manager_meldung(team, -1, TEXT_KALENDER_SCREEN, TEXT_ZUG_ABGENOMMEN, "hat seinen Zug nicht rechtzeitig beendet.");
}

// ---- network requests -----------------------------------------------------------------------

void News_Internet_Client_Init()
{
    if (Netzwerk_Ist_Client()) News_Init();
}

int News_Internet_Client_Hole(int team)
{
    if (!Netzwerk_Ist_Client()) return 0;
    News_Internet_Client_Get_Neue(team);
    return 1;
}

namespace {

// The team of the request being served: a client acts for its own club only.
int anfragendes_team() { return Internet_Sitzung.aktuelles_team; }

constexpr int32_t CLIENT_VERBOTEN = NEWS_FRAGE | NEWS_ANTWORT | NEWS_ANKUENDIGUNG | NEWS_BINAER;


bool client_news_platz(int team)
{
    if (client_news.size() <= static_cast<size_t>(team)) client_news.resize(static_cast<size_t>(team) + 1);
    std::vector<int32_t>& ids = client_news[static_cast<size_t>(team)];
    ids.erase(std::remove_if(ids.begin(), ids.end(),
                             [team](int32_t id) {
                                 const int index = News_Index_Von_Id(id);
                                 return index < 0 || News_Get_Flags(index, team) < 0;
                             }),
              ids.end());
    return ids.size() < CLIENT_NEWS_MAX;
}

void client_news_merken(int team)
{
    if (letzte_id) client_news[static_cast<size_t>(team)].push_back(letzte_id);
}

// A club's earlier turn-end notice still in the file: the new one takes its place.
void zug_ende_ersetzen(int team)
{
    for (int i = speicher.anzahl() - 1; i >= 0; --i) {
        Satz s;
        if (!satz_lesen(i, &s, false) || s.e.kopf.sender != team) continue;
        const bool zug_ende = std::any_of(s.paare.begin(), s.paare.end(), [](const News_Empfaenger& p) {
            return p.team != NEWS_GELOESCHT && (p.flags & NEWS_ZUG_ENDE);
        });
        if (zug_ende) set_intern(i, -1, -1, NEWS_SET_LOESCHEN, false);
    }
}

void int_anhaengen(std::vector<uint8_t>& b, int32_t v)
{
    const uint8_t* p = reinterpret_cast<const uint8_t*>(&v);
    b.insert(b.end(), p, p + 4);
}

} // namespace

int News_Internet_Client_Get_Neue(int team)
{
    if (!Netzwerk_Ist_Client() || !News_Ist_Init()) return 0;
    std::vector<int32_t> liste{0};
    for (int i = 0; i < speicher.anzahl(); ++i)
        if (const int32_t id = satz_id(i)) liste.push_back(id);
    liste[0] = static_cast<int32_t>(liste.size() - 1);
    const int liste_laenge = static_cast<int>(liste.size() * 4);
    void* block = nullptr;
    int tag = 0, gegner = -1;
    const int laenge =
        Internet_Aufruf<Anfrage::NEWS_NEU>(Anfrage_Laengen{liste_laenge}, &block, &tag, &gegner, liste.data(), team);
    // The records are read inside the block that arrived, whatever length the server named.
    const size_t n = W32_Memory_H_Groesse(block);
    if (!block || laenge <= 0 || n == 0) {
        if (block) W32_Memory_H_Free(block);
        return 0;
    }
    const uint8_t* p = static_cast<const uint8_t*>(block);
    constexpr size_t KOPF = 12 + sizeof(News_Kopf);
    int gespeichert = 0;
    // A whole block ends in its end mark; the records before damage are taken all the same
    // (the next look asks for the rest again), but the block counts as refused.
    bool ganz = false;
    for (size_t pos = 0; pos + 4 <= n;) {
        int32_t id, flags, l;
        std::memcpy(&id, p + pos, 4);
        if (id == 0) {
            ganz = pos + 4 == n;
            break;
        }
        if (pos + KOPF > n) break;
        std::memcpy(&flags, p + pos + 4, 4);
        std::memcpy(&l, p + pos + 8, 4);
        if (l < 0 || l >= NEWS_NUTZLAST_MAX) break;
        News_Kopf kopf;
        std::memcpy(&kopf, p + pos + 12, sizeof kopf);
        size_t ende = pos + KOPF;
        const size_t bytes = l ? static_cast<size_t>(l) + 1 : 0;
        if (ende + bytes > n) break;
        std::vector<char> text(p + ende, p + ende + bytes);
        ende += bytes;
        ende += 4 - ende % 4;
        pos = ende;
        if (!l) continue;
        // A binary news must carry exactly the payload its block names; a text ends in its zero.
        if (binaer(flags)) {
            if (block_int(kopf.daten, 0) != l + 1) continue;
        } else {
            text.back() = 0;
        }
        gespeichert += News_Eintragen(id, kopf.tag, kopf.sender, team, -1, flags, kopf.daten, text.data());
    }
    W32_Memory_H_Free(block);
    if (!ganz) {
        Msg_Debug("News_Internet_Client_Get_Neue: Block des Servers abgelehnt (%d Bytes)", static_cast<int>(n));
        Internet_Client_Antwort_Abgelehnt(Anfrage::NEWS_NEU);
        return gespeichert;
    }
    int eigener_gegner = Saison_Netz_Gegner(team);
    if (tag != Kalender_Get_Tag() || gegner != eigener_gegner) Kalender_Internet_Client_Auffrischen();
    return gespeichert;
}

int News_Internet_Server_Send_Neue(void** ausgabe, int* tag, int* gegner, const void* liste, int liste_laenge,
                                   int team)
{
    if (ausgabe) *ausgabe = nullptr;
    const int wer = anfragendes_team();
    if (team == -1) team = wer;
    if (!ausgabe || !News_Ist_Init() || team != wer || !team_nummer(team)) return 0;
    // The list of ids the client holds: a count, then that many ids within the bytes sent.
    std::vector<int32_t> bekannt;
    if (liste && liste_laenge >= 4) {
        int32_t anzahl;
        std::memcpy(&anzahl, liste, 4);
        if (anzahl < 0 || anzahl > (liste_laenge - 4) / 4) return 0;
        bekannt.resize(static_cast<size_t>(anzahl));
        if (anzahl) std::memcpy(bekannt.data(), static_cast<const uint8_t*>(liste) + 4, bekannt.size() * 4);
        std::sort(bekannt.begin(), bekannt.end());
    }
    if (tag) *tag = Kalender_Get_Tag();
    if (gegner) *gegner = Saison_Netz_Gegner(team);
    std::vector<uint8_t> b;
    for (int i = 0; i < speicher.anzahl(); ++i) {
        Satz s;
        if (!satz_lesen(i, &s, true) || s.e.id == 0) continue;
        const News_Empfaenger* p = paar_von(s, team);
        if (!p || std::binary_search(bekannt.begin(), bekannt.end(), s.e.id)) continue;
        std::vector<uint8_t> r;
        int_anhaengen(r, s.e.id);
        int_anhaengen(r, p->flags);
        int_anhaengen(r, s.e.laenge);
        const uint8_t* k = reinterpret_cast<const uint8_t*>(&s.e.kopf);
        r.insert(r.end(), k, k + sizeof s.e.kopf);
        r.insert(r.end(), s.text.begin(), s.text.end());
        r.resize(r.size() + 4 - r.size() % 4, 0);
        if (b.size() + r.size() + 4 >= NEWS_NEU_ANTWORT_MAX) break;
        b.insert(b.end(), r.begin(), r.end());
    }
    int_anhaengen(b, 0);
    void* out = W32_Memory_H_Alloc(b.size(), reinterpret_cast<const void*>(&News_Internet_Server_Send_Neue));
    if (!out) return 0;
    std::memcpy(out, b.data(), b.size());
    *ausgabe = out;
    return static_cast<int>(b.size());
}

int News_Internet_Server_Eintragen(int sender, int empfaenger, int empfaenger_2, int flags, const void* daten,
                                   int daten_laenge, const void* text, int text_laenge)
{
    const int wer = anfragendes_team();
    if (!News_Ist_Init() || !team_nummer(wer)) return 0;
    // Questions, replies and binary news are made on the server only: a reply a client
    // could send would carry any data block to the judge.
    if (flags != -1 && (flags & CLIENT_VERBOTEN)) {
        Msg_Debug("News_Internet_Server_Eintragen: Team %d darf Flags %x nicht senden", wer, flags);
        return 0;
    }
    if (!daten || daten_laenge != NEWS_DATEN || !text || text_laenge < 2 || text_laenge > NEWS_TEXT_MAX + 1)
        return 0;
    std::vector<char> t(static_cast<const char*>(text), static_cast<const char*>(text) + text_laenge);
    t.back() = 0;
    const bool ok_empfaenger = (empfaenger == -1 || team_nummer(empfaenger)) &&
                               (empfaenger_2 == -1 || team_nummer(empfaenger_2));
    if (!ok_empfaenger) return 0;
    const bool an_sich = empfaenger == wer && empfaenger_2 == -1;
    if (sender != wer && !an_sich) {
        if (client_news_platz(wer) && News_Neu(-1, wer, -1, NEWS_MELDUNG, nullptr, "Falscher Absender: %s", t.data()))
            client_news_merken(wer);
        return 0;
    }
    if (empfaenger == -1 && empfaenger_2 == -1 && flags == ZUG_ENDE_FLAGS) {
        // The one news a client's screens send to every other manager: its turn ended.
        // It says so in this server's words, and replaces the club's earlier notice.
        uint8_t block[NEWS_DATEN];
        const std::string zug_ende = zug_ende_text(wer, block);
        zug_ende_ersetzen(wer);
        if (!News_Eintragen(0, -1, wer, -1, -1, flags, block, zug_ende.c_str())) return 0;
        Saison_News_Angekommen();
        return letzte_id;
    }
    if (!an_sich) {
        Msg_Debug("News_Internet_Server_Eintragen: Team %d darf nicht an %d/%d schreiben", wer, empfaenger,
                  empfaenger_2);
        return 0;
    }
    if (!client_news_platz(wer)) {
        Msg_Debug("News_Internet_Server_Eintragen: Team %d hat %d eigene News offen", wer,
                  static_cast<int>(CLIENT_NEWS_MAX));
        return 0;
    }
    if (!News_Eintragen(0, -1, sender, empfaenger, empfaenger_2, flags, daten, t.data())) return 0;
    client_news_merken(wer);
    // A news for this computer's managers holds the active one's turn button until it is
    // looked at (a client's end of turn among them): it is looked at in the next frame.
    Saison_News_Angekommen();
    return letzte_id;
}

void News_Internet_Server_Set(int id, int team, int wert, int modus)
{
    const int wer = anfragendes_team();
    if (team == -1) team = wer;
    if (!News_Ist_Init() || team != wer || !team_nummer(team)) return;
    if (modus == NEWS_SET_ANTWORT) {
        News_Antwort_Geben(id, team, wert);
        return;
    }
    // A client only takes flags away from its own pair; setting any (the answer-wanted
    // or reply bits among them) is the server's.
    if (modus != NEWS_SET_LOESCHEN) return;
    const int index = News_Index_Von_Id(id);
    if (index >= 0) set_intern(index, team, wert, modus, false);
}

// ---- the options' keys of the global parameters ------------------------------------------------

#include "club/stadion.h"
#include "club/werbung.h"
#include "season/optionen.h"
#include "platform/read_config.h"
#include "platform/util.h"

#include <strings.h>

bool News_Global_Cfg_Befehl(const char* key)
{
    if (!key) return false;
    if (Werbung_Cfg_Befehl(key) || Stadion_Cfg_Befehl(key)) return true;
    if (strcasecmp(key, "ANZ_TEAMS") == 0) {
        Optionen_Manager_Anzahl_Setzen(Read_Config_Get_Int());
        return true;
    }
    if (strcasecmp(key, "MANAGER_TEAM") == 0) {
        const int team = Read_Config_Get_Int();
        if (manager_team_zeilen < OPTIONEN_MANAGER) Optionen_Manager_Team_Setzen(manager_team_zeilen, team);
        ++manager_team_zeilen;
        return true;
    }
    if (strcasecmp(key, "OPTION_TIMER") == 0) {
        Optionen_Wort_Setzen(OPTION_ZUGZEIT, std::min(Read_Config_Get_Int(), OPTION_ZUGZEIT_GLOBAL_MAX));
        return true;
    }
    if (strcasecmp(key, "SPIEL_FAST") == 0) {
        Kalender_Set_Spiel_Fast(Util_Clamp(Read_Config_Get_Int(), 0, 1, -1));
        return true;
    }
    return false;
}
