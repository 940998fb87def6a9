// News: the game's messages to the human managers, the questions that want a yes or a
// no and the answers to them, match announcements and turn notices of a network game.
// They live in a news file of the work directory (one record per news, appended) with a
// table of the live ones; a news stays until no recipient is left. Beside them the
// options block (season/optionen.h, saved in front of the news) and the global parameters'
// keys for the options, the stadium models and the sponsors.
#pragma once
#include "season/optionen.h"
#include "season/season.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>

constexpr int NEWS_MAX = 1500;          // live news at most
constexpr int NEWS_DATEN = 40;          // the data block of a news
constexpr int NEWS_TEXT_MAX = 799;      // characters of a news text
constexpr int NEWS_NUTZLAST_MAX = 4096; // bytes of a binary news's payload
constexpr int NEWS_DATEINUMMERN = 1000; // news file names vz_tsl_000.nws .. vz_tsl_999.nws
constexpr int NEWS_PAARE_MAX = 1002;    // recipient pairs of one record
constexpr int NEWS_NEU_ANTWORT_MAX = 49000; // a client's fetch of new news stays below this

// Flags, one word per recipient.
constexpr int32_t NEWS_FRAGE = 0x1;           // answer wanted: a yes/no question
constexpr int32_t NEWS_ANTWORT = 0x2;         // the answer to a question, never shown
constexpr int32_t NEWS_MELDUNG = 0x4;         // a message to show
constexpr int32_t NEWS_KAT_SPIELER = 0x100;   // categories: player matters,
constexpr int32_t NEWS_KAT_STRAFE = 0x200;    // fines and called-off matches,
constexpr int32_t NEWS_KAT_ALLGEMEIN = 0x800; // general (given when a news names none),
constexpr int32_t NEWS_KAT_GELD = 0x1000;     // money and credit
constexpr int32_t NEWS_KATEGORIEN = 0x1ff8;
constexpr int32_t NEWS_ANKUENDIGUNG = 0x2000; // a match announcement (with NEWS_BINAER)
constexpr int32_t NEWS_ZUG_ENDE = 0x4000;     // a manager ended his turn (network game)
constexpr int32_t NEWS_BINAER = 0x8000000;    // payload size in the data block's first int
constexpr int32_t NEWS_GELESEN_1 = 0x10000000;
constexpr int32_t NEWS_GELESEN_2 = 0x20000000; // not shown
constexpr int32_t NEWS_GESPEICHERT = 0x40000000;
constexpr int32_t NEWS_VORGABE = 0x804;        // what flags -1 stand for

// The display looks for these and skips those.
constexpr int32_t NEWS_ZEIGEN = NEWS_FRAGE | NEWS_MELDUNG | NEWS_ANKUENDIGUNG | NEWS_ZUG_ENDE | NEWS_BINAER;
constexpr int32_t NEWS_NICHT_ZEIGEN = NEWS_ANTWORT | NEWS_GELESEN_2;

// Modes of News_Set; NEWS_SET_ANTWORT is only the answer a client sends the server.
constexpr int NEWS_SET_SETZEN = 1;
constexpr int NEWS_SET_XOR = 2;
constexpr int NEWS_SET_LOESCHEN = 4;
constexpr int NEWS_SET_ODER = 8;
constexpr int NEWS_SET_ANTWORT = 16;

#pragma pack(push, 1)
// The 48 bytes behind a record's id.
struct News_Kopf {
    int32_t tag;    // the day of the news
    int32_t sender; // -1 the game itself
    uint8_t daten[NEWS_DATEN];
};
// A record of the news file; the text (or binary payload) follows, then the pairs.
struct News_Eintrag {
    int32_t id;
    News_Kopf kopf;
    int32_t laenge; // text length without its zero; payload size - 1 for binary news
};
struct News_Empfaenger {
    int32_t team;  // -2 once the recipient is dropped
    int32_t flags;
};
#pragma pack(pop)
static_assert(sizeof(News_Kopf) == 48);
static_assert(offsetof(News_Kopf, daten) == 8);
static_assert(sizeof(News_Eintrag) == 56);
static_assert(offsetof(News_Eintrag, kopf) == 4);
static_assert(offsetof(News_Eintrag, laenge) == 52);
static_assert(sizeof(News_Empfaenger) == 8);

constexpr int32_t NEWS_PAARE_ENDE = -1;
constexpr int32_t NEWS_GELOESCHT = -2;

// One news file and the table of its live records. A running copy of the game keeps
// one; a second copy in the same work directory keeps its own under another name.
class News_Datei {
public:
    News_Datei() = default;
    ~News_Datei() { schliessen(); }
    News_Datei(const News_Datei&) = delete;
    News_Datei& operator=(const News_Datei&) = delete;

    // Creates a new, empty file vz_tsl_NNN.nws in the directory under the first number
    // whose name is free. A name that exists (another copy's file) is never touched.
    bool oeffnen(const char* verzeichnis);
    // Closes and removes the own file; the table is emptied.
    void schliessen();
    bool offen() const { return datei_ != nullptr; }
    const char* pfad() const { return pfad_; }

    // Bytes at the end of the file; the offset they start at, -1 when not written.
    long anhaengen(const void* bytes, size_t n);
    bool schreiben(long offset, const void* bytes, size_t n);
    bool lesen(long offset, void* bytes, size_t n) const;

    int anzahl() const { return anzahl_; }
    // The offset of a live record, -1 outside the table.
    long offset(int index) const;
    // A new last table entry; false when the table is full.
    bool eintragen(long offset);
    // Removes an entry; the later ones move down one place.
    void entfernen(int index);

private:
    std::FILE* datei_ = nullptr;
    char pfad_[300] = "";
    int anzahl_ = 0;
    int32_t offsets_[NEWS_MAX] = {};
};

// The store of the game.
void News_Init();
void News_Free();
// True when the news file is open; else a debug line and false.
int News_Ist_Init();

// News_Neu with a ready text (or, for binary news, the payload).
int News_Neu_Text(int sender, int empfaenger, int empfaenger_2, int flags, const void* daten, const char* text);
// Stores a news as it is: id 0 gives a new id, day -1 is today.
int News_Eintragen(int id, int tag, int sender, int empfaenger, int empfaenger_2, int flags, const void* daten,
                   const char* text);
int News_Neue_Id();

// Changes the recipient flags of a news (team -1: every recipient): mode 1 sets, 2
// exclusive-or, 4 clears, 8 ors the value. A recipient left with no flags is dropped;
// a news left with no recipient is deleted. Team and value both -1 delete it at once.
// True when a recipient was dropped or the news deleted.
int News_Set(int index, int team, int wert, int modus);
// Walks the live news in creation order: of a team (-1 any) whose flags match the mask
// (-1 any; with bit 0x40000000 all of its bits, else any of them). Deleting news during
// a walk leaves the walk on the news that follows. -1 at the end.
int News_Erste(int team, int maske);
int News_Naechste();
// The first news of the walk (team, mask) with a bit of the wanted flags and none of
// the excluded ones (0: no condition); -1 when none.
int News_Finde(int team, int maske, int gewollt, int ausgeschlossen);

// What a news holds. Unreadable: an empty text, -1, a zeroed data block, NULL, 0.
int News_Get_Flags(int index, int team);
int News_Get_Absender(int index);
const uint8_t* News_Get_Daten(int index);
const uint8_t* News_Lese_Kopf(int index);
int News_Index_Von_Id(int id);

// The save-game block: the options block, then the live news.
int News_Speichern(FILE* stream);
int News_Laden(FILE* stream);

// ---- answers and the turn notice -----------------------------------------------------
// (The news are shown, and a question's buttons pressed, on the game's top floor:
// game/news_anzeige.h.)

// The answer of a club to a question it was asked (1 yes, 0 no): the reply carries the
// stored question's data block with the answer to the asking side, the question goes.
// False when there is no such question or the club was not asked.
int News_Antwort_Geben(int id, int team, int antwort);
// ---- network requests ------------------------------------------------------------------

// A client: a new empty store at connect; the club's new news from the server.
void News_Internet_Client_Init();
int News_Internet_Client_Hole(int team);
int News_Internet_Client_Get_Neue(int team);
// The server's answers, for the club of the request being served. Fetch: the club's news
// whose ids are not in the list (int count, then the ids), as a new block in *ausgabe;
// returns its length.
int News_Internet_Server_Send_Neue(void** ausgabe, int* tag, int* gegner, const void* liste, int liste_laenge,
                                   int team);
// A client's news: the id given to it, 0 when refused.
int News_Internet_Server_Eintragen(int sender, int empfaenger, int empfaenger_2, int flags, const void* daten,
                                   int daten_laenge, const void* text, int text_laenge);
// A client changes its own flags of a news (team -1: its club) or answers a question.
void News_Internet_Server_Set(int id, int team, int wert, int modus);

// On a server: tells every human club that the manager of the club left the game (his
// connection ended).
void News_Manager_Gegangen(int team);
// On a server: tells every human club, his own as well, that the manager of the club did
// not end his turn in time, so that the day went on without him.
void News_Zug_Abgenommen(int team);
// In a network game: tells every other human club that the active manager ended his turn.
void News_Zug_Beendet();
