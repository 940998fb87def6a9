// The news store's records as the store and the news display on the game's top floor
// share them: the display reads the record it shows and drops it the way the store
// does. Only those two include this header.
#pragma once
#include "season/news.h"

#include <cstdint>
#include <string>
#include <vector>

namespace news_intern {

// A record as read from the file.
struct Satz {
    News_Eintrag e{};
    std::vector<char> text; // L + 1 bytes, or none when L is 0
    std::vector<News_Empfaenger> paare;
    long paare_offset = -1;
};

// The walk of News_Erste, News_Naechste and News_Finde: where it stands, what it looks
// for, and the id and the club's flags of the news it found last.
struct Iteration {
    int cursor = 0;
    int team = -1;
    int maske = -1;
    int id = 0;
    int flags = 0;
};
extern Iteration iter;

// The record of table entry index (with its text when asked); false when it cannot be read.
bool satz_lesen(int index, Satz* s, bool mit_text);
// News_Set without the open-store check; senden: a client has the server change it first.
int set_intern(int index, int team, int wert, int modus, bool senden);
// A client's change of a news, sent to the server; true when the server took it.
bool client_set_senden(int id, int team, int wert, int modus);
// A record's text up to its first zero (the bytes of a damaged record may have none).
std::string text_von(const Satz& s);
// The int32 number feld of a data block.
int32_t block_int(const uint8_t* block, int feld);

} // namespace news_intern
