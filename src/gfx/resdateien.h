// The table of the 22 resource files the game opens at start-up, the numbered
// pictures of the picture folders, and the picture scaling of faces and crests.
#pragma once

struct Rastport;

constexpr int RESDATEIEN_ANZAHL = 22;

// Entries of the table that the drawing code names.
constexpr int RESDATEI_MENUE = 0;
constexpr int RESDATEI_VOSK = 2;      // trophies from entry 135 on
constexpr int RESDATEI_KALENDER = 4;  // the calendar's progress box, network indicator, turn timer
constexpr int RESDATEI_WAPPEN = 8;    // crests, entry = crest number
constexpr int RESDATEI_FONTS = 10;
constexpr int RESDATEI_GESICHT = 18;  // face parts
constexpr int RESDATEI_TRIKOT = 7;    // shirt pictures, 13 per design from entry 16
// The match view's files.
constexpr int RESDATEI_STADION_GFX = 12;      // frame sets (type 66), spectator sets, art palette
constexpr int RESDATEI_RASEN = 13;            // pitch backgrounds, full and half size per style
constexpr int RESDATEI_RASEN_SPRITE = 14;     // pitch markings over the background
constexpr int RESDATEI_TRIBUENEN = 15;        // stands, picture-sized sprites
constexpr int RESDATEI_STADION_BITMAPS = 16;  // advertising boards
constexpr int RESDATEI_STADION_SPRITES = 17;  // goals, weather, shirt numbers, markers, shadow
constexpr int RESDATEI_STADION_MENUE = 19;    // control bar, score banners, digit strips
constexpr int RESDATEI_STADION_SOUND = 20;    // crowd and effect sounds

// The RESF handles of the 22 resource files (-1 while not open).
struct Resdateien_Tabelle_Struct {
    int handle[RESDATEIEN_ANZAHL];
    int geoeffnet;
};
extern Resdateien_Tabelle_Struct Resdateien_Tabelle;

// Default file names, used and written to the registry when "res_N" is empty.
extern const char* const Resdateien_Standardnamen[RESDATEIEN_ANZAHL];

// Opens all 22 files once; 1 when all are open. A file that cannot be opened is
// named in the error box, everything opened so far is closed again and 0 returned.
int Resdateien_Oeffnen();
void Resdateien_Schliessen();
// Entry `eintrag` of table file `datei` when it is a picture (type 14); NULL otherwise.
Rastport* Resdateien_Bild_Laden(int datei, int eintrag);

// Numbered picture files: kind 0 manager pictures, 1 player pictures, 2 crest
// pictures, 3 the configuration directory. A picture's file name is its number.
// "<number>.jpg", else "<number>.tga", at the display's depth; NULL when neither loads.
Rastport* Bilder_Laden(int nummer, int art);
// The number of "*.jpg" plus "*.tga" files of the kind's directory; 0 for another kind.
int Bilder_Anzahl(int art);
// The numbers of the kind's pictures (the jpg names, then the tga names), read from
// the first five characters of each name; at most `maximum` are stored. Returns the count.
int Bilder_Nummern_Lesen(int maximum, int* nummern, int art);

// Scaling. Strecken: nearest source pixel into the target's first width x height
// pixels (at most 1024 x 768). Verkleinern: box average of the source into the whole
// target (smaller than 1024 x 768, not larger than the source). Ueber_Hintergrund:
// black source pixels take the target's own pixel into the average, and a box of only
// black source pixels gives 0 (transparent).
void Bilder_Strecken(Rastport* source, Rastport* target, int width, int height);
void Bilder_Verkleinern(Rastport* source, Rastport* target);
void Bilder_Verkleinern_Ueber_Hintergrund(Rastport* source, Rastport* target);
