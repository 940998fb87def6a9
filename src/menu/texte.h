// Screen texts: the words on the screens, read from 1_text.cfg to 5_text.cfg.
// Each file holds sections named after a screen ("SCREEN name") with their texts
// in order ("TEXT value"); a screen finds text N of its section by position, and
// its icon tables name texts as "*N".
#pragma once

constexpr int SCREEN_TEXTE_SECTIONS = 27;
constexpr int SCREEN_TEXTE_ENTRIES = 200;
constexpr int SCREEN_TEXTE_FILES = 5;
constexpr int SCREEN_TEXTE_BLOCK = 100000;
// A file stops taking texts once this much of its block is used.
constexpr int SCREEN_TEXTE_BLOCK_LIMIT = 99744;

// The sections. The message dialog of the platform layer takes its caption from
// array 6, entry 147, and that is the sponsor screen's section.
enum Screen_Texte_Section {
    TEXT_SPIELER_INFO_SCREEN = 0,
    TEXT_TRANSFER_SCREEN = 1,
    TEXT_SPIELER_SUCHE_SCREEN = 2,
    TEXT_SPIELER_TRAINING_SCREEN = 3,
    TEXT_SPIELER_TALENTE_SCREEN = 4,
    TEXT_SPIELER_TRAINING2_SCREEN = 5,
    TEXT_WERBUNG_SCREEN = 6,
    TEXT_EDITOR_SCREEN = 7,
    TEXT_EINSETZEN_1_SCREEN = 8,
    TEXT_EINSETZEN_2_SCREEN = 9,
    TEXT_BANK_SCREEN = 10,
    TEXT_TAKTIK_SCREEN = 11,
    TEXT_EINSETZEN_IM_SPIEL_SCREEN = 12,
    TEXT_TAKTIK_IM_SPIEL_SCREEN = 13,
    TEXT_DISK_SCREEN = 14,
    TEXT_STADION_SCREEN = 15,
    TEXT_FINANZ_SCREEN = 16,
    TEXT_TRAININGS_LAGER_SCREEN = 17,
    TEXT_RANGLISTE_SCREEN = 18,
    TEXT_OPTIONEN_SCREEN = 19,
    TEXT_REST_QUILLE = 20,
    TEXT_KALENDER_SCREEN = 21,
    TEXT_TABELLE_SCREEN = 22,
    TEXT_MENUE_SCREEN = 23,
    TEXT_VOSK_ZUSATZ = 24,
    TEXT_ZUSATZTEXTE_PAVO = 25,
    TEXT_ZUSATZTEXTE_BRANN = 26,
};

// Entry i of a section: the i-th text of its latest reading, NULL when never filled.
extern const char* Screen_Texte[SCREEN_TEXTE_SECTIONS][SCREEN_TEXTE_ENTRIES];

// Entry n of a section, "" when the section or the entry is out of range or was never filled.
const char* Screen_Text(int section, int n);

// Reads the five files (an earlier reading is dropped first).
void Text_cfg_Init();
// Reads file 0..4 into its block of SCREEN_TEXTE_BLOCK bytes.
void Text_cfg_Datei_Lesen(int file, char* block);
// Frees the blocks and clears every section, so nothing points into them.
void Text_cfg_Befreien();

// The name of a section ("MENUE_SCREEN"), NULL outside 0..26.
const char* Text_cfg_Section_Name(int section);

// A text "*N" in *text is replaced by entry N of the section; other texts and
// NULL stay. An N outside 0..199 or a missing entry gives "" and a debug line.
const char* Gfx_Text_Referenz_Aufloesen(const char** text, const char* const* section);
// Entry N of the section for a text "*N", otherwise (and for a missing entry) "".
const char* Gfx_Text_Referenz(const char* text, const char* const* section);

// A screen text that a module prints with arguments must not be able to change
// what printf reads: returns the text when its conversions are exactly the
// expected letters in order ("sd" for a %s then a %d; "%%" is not one), else ""
// and a debug line. '*' widths, length modifiers, %n and unknown conversions
// are refused.
const char* Gfx_Text_Format(const char* text, const char* conversions);
// The check alone: true when the text's conversions are the expected letters in order
// (with kuerzer also when they stop before the last ones: printf leaves the rest unread).
bool Gfx_Text_Format_Passt(const char* text, const char* conversions, bool kuerzer);

// Entry N of a section printed with arguments into the scratch ring, after its
// conversions passed Gfx_Text_Format (a text that does not fit prints as "").
const char* Gfx_Text_Drucken(const char* const* section, int entry, const char* conversions, ...);
