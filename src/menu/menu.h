// The face of the menu framework towards platform and graphics: the message dialog,
// the picture cache and the screen texts.
// Lower folders (the order is os < platform < transport < gfx < menu < club < season <
// match < matchview < net < screens < game) include no other header of this folder; what
// they may call here is declared below, and a new upward call adds its declaration here.
#pragma once

struct Rastport;
struct Screen_Icon;

// ---- meldung.cpp
// Called with the dialog's own copies of the two integer arrays.
using Menue_Meldung_Fn = void (*)(int* werte1, int* werte2);
// Mode 2 shows two buttons, any other mode one (the second). NULL texts and callbacks
// are allowed; counts above 50 copy 50 integers.
void Menue_Meldung_Anzeigen(int modus, int team, const char* text, const char* titel1, const char* titel2,
                            Menue_Meldung_Fn callback1, Menue_Meldung_Fn callback2, int anzahl1, const int* werte1,
                            int anzahl2, const int* werte2);

// ---- menue_bildcache.cpp
// The picture, loaded on first use; NULL for a bad number, a full cache or a picture
// that could not be loaded (remembered, so it is not tried again). The icon matters
// only with flag 0x2000: then its name names the picture.
Rastport* Menue_Get_Slave_Rastport(int nummer, Screen_Icon* icon);

// ---- texte.cpp
// The screen texts: the platform reads them in and frees them with the game, and its
// message box takes its title from them.
constexpr int SCREEN_TEXTE_SECTIONS = 27;
constexpr int SCREEN_TEXTE_ENTRIES = 200;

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
// Reads the five files (an earlier reading is dropped first).
void Text_cfg_Init();
// Frees the blocks and clears every section, so nothing points into them.
void Text_cfg_Befreien();
// Entry N of the section for a text "*N", otherwise (and for a missing entry) "".
const char* Gfx_Text_Referenz(const char* text, const char* const* section);
