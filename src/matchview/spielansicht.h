// The match view: one to four viewports of the shown matches, drawn from above. What
// the engine asks of it goes through the operations it registers; this header holds the
// viewport records and the steps of the view's own modules (frame and viewports,
// projection and camera, sprites and frame sets, team colours, scene).
#pragma once
#include "matchview/matchview.h"
#include "matchview/spielansicht_wetter.h"
#include "matchview/spielansicht_zuschauer.h"

#include <cstdint>

struct FONT;
struct Rastport;
struct Spielfeld_Daten;
struct Spielfeld_Steuerung;

// ---- spielansicht.cpp: what the match reaches through the operations the view registers
// One pass of the view over the listed matches (1 to 4); true when it drew.
int Spielansicht_Prozedur(Spielfeld_Daten** spiele, int anzahl, Spielfeld_Steuerung* steuerung, int flag);
// The match of the main viewport, NULL when none.
Spielfeld_Daten* Spielansicht_Get_Haupt_Spiel();
// The view's sprites and sounds; true when loaded.
int Spielansicht_Resourcen_Laden();
void Spielansicht_Resourcen_Freigeben();
// A client fetched its match record anew: the viewports that showed the old one take it.
void Spielansicht_Spiel_Ersetzen(Spielfeld_Daten* alt, Spielfeld_Daten* neu);

// ---- spielansicht_meldung.cpp
// Registers the view's operations with the match (match/ansicht_rueckrufe.h); the
// game-state loop does it with its first pass.
void Spielansicht_Anmelden();
// Plays what the matches wrote down since the last pass, oldest first, and leaves it.
void Spielansicht_Meldungen_Abspielen();

constexpr int SPIELANSICHT_FENSTER = 4;
constexpr int SPIELANSICHT_PALETTEN = 62;

// Size classes of a viewport.
constexpr int ANSICHT_VOLL = 0;    // 800 x 564, the whole match area
constexpr int ANSICHT_BREIT = 1;   // 800 x 282, a wide half
constexpr int ANSICHT_VIERTEL = 2; // 400 x 282, a quarter

// The match area above the control bar and its four quarter slots.
constexpr int ANSICHT_BREITE = 800, ANSICHT_HOEHE = 564;

// Pitch picture sizes at full and half scale.
constexpr int ANSICHT_RASEN_BREITE = 3610, ANSICHT_RASEN_HOEHE = 980;

// Palette numbers beside the objects' own (0..33 players, 34 referee, 35/36 linesmen).
constexpr int PALETTE_BALL = 37;
constexpr int PALETTE_ROTE_KARTE = 54;
constexpr int PALETTE_GELBE_KARTE = 55;
constexpr int PALETTE_FAHNE = 56;
constexpr int PALETTE_PUBLIKUM = 57; // 57..61

// The ticker of a viewport: the line being built from the match's last event, the
// event it came from, and the line shown with the match time it was taken.
constexpr int TICKER_TEXT = 256;
struct Spielansicht_Ticker {
    int ereignis_zeit;   // match time of the last event taken
    int ereignis_zaehler;
    char bau[TICKER_TEXT];
    uint8_t ereignis[12]; // copy of the last event taken
    char text[TICKER_TEXT];
    int text_zeit;       // match time the shown line was taken
};

// One advertising board of a viewport. Its time stamp is match time in unsigned
// arithmetic: the staggered start lies before the match's first millisecond.
constexpr int SPIELANSICHT_BANDEN = 42;
struct Spielansicht_Bande {
    int x, y;
    uint32_t zeit;      // match time of the last change
    int werbung[2];     // advertisements A and B
    int slot;           // 0 A shown, 1 B shown
    int wechsel;        // rolling over to the other advertisement
    int x1, y1, x2, y2; // offsets of the two advertisements in the roll
    int art;            // 0 at the goal lines, 1 along the touch lines
};

// One viewport.
struct Spielansicht_Daten {
    int gueltig;  // initialised for its match (pitch picture, palettes, banners made)
    int gezeigt;  // this frame's arrangement gave it a place on the screen
    int haupt;    // the main viewport
    uint8_t farben_a[36]; // brightened colours of the home club (TEAM_FARBEN layout)
    uint8_t farben_b[36]; // and of the away club
    uint16_t paletten[SPIELANSICHT_PALETTEN][256];
    Spielfeld_Daten* spiel;
    int tribuenen[6];
    int zuschauer_anzahl;  // seats placed, the empty ones too
    Spielansicht_Zuschauer zuschauer[ZUSCHAUER_PLAETZE];
    int wetter_begonnen;   // the particles have their first places
    Spielansicht_Wetterteilchen wetter[WETTER_TEILCHEN];
    int groesse;    // size class
    int kamera[3];  // camera point, pitch centimetres
    int fenster[4]; // screen x, y, width, height
    int scroll[2];  // top-left corner of the visible part of the pitch picture
    Spielansicht_Ticker ticker;
    int banden_gestartet;
    Spielansicht_Bande banden[SPIELANSICHT_BANDEN];
    Rastport* rasen;          // the composed pitch picture of the size class
    Rastport* banner_breit;   // score banner of the full and wide viewports
    Rastport* banner_viertel; // score banner of the quarter viewports
};

extern Spielansicht_Daten Spielansicht_Fenster[SPIELANSICHT_FENSTER];

// Module state: 0 not started, 2 starting, 1 running.
extern int Spielansicht_Zustand;
extern int Spielansicht_Eingabe_Gesperrt;
extern int Spielansicht_Seite;
extern int Spielansicht_Geladen;

// ---- spielansicht.cpp: frame and viewports ------------------------------------------

int Spielansicht_Fenster_Init(Spielansicht_Daten* v, Spielfeld_Daten* spiel, int groesse);
void Spielansicht_Fenster_Loeschen(Spielansicht_Daten* v);
void Spielansicht_Fenster_Freigeben(Spielansicht_Daten* v);
void Spielansicht_Zoom_Setzen(Spielansicht_Daten* v, int groesse);
void Spielansicht_Fenster_Aufteilen(Spielfeld_Daten** spiele, int anzahl);
void Spielansicht_Fenster_Waehlen();
void Spielansicht_Fenster_Anordnen();
// Width and height of a size class.
int Spielansicht_Breite(int groesse);
int Spielansicht_Hoehe(int groesse);

// ---- spielansicht_kamera.cpp: projection and camera --------------------------------

int Spielansicht_Runden(float wert);
void Spielansicht_Projektion(const Spielansicht_Daten* v, float x, float y, float z, int* px, int* py);
int Spielansicht_Richtung(const Spielfeld_Daten* spiel, float von_x, float von_y, float nach_x, float nach_y);
float Spielansicht_Abstand(float x1, float y1, float x2, float y2);
void Spielansicht_Kamera(Spielansicht_Daten* v, Spielfeld_Daten* spiel, const Spielfeld_Steuerung* steuerung,
                         int wiederholung, int breite, int hoehe);

// ---- spielansicht_sprite.cpp: frame sets, picture and sprite sets, placement --------

// The view's half of an animation: its frame set once loaded. The engine's table
// (Spielfeld_Animationen) says which animations have sprites, where their frame set
// lies, how many facing sectors they have and what they link.
struct Spielansicht_Animation {
    uint8_t* block;             // the frame block (frames are RLE sprite records in it)
    uint32_t block_groesse;
    const uint8_t** bilder;     // 16 x phases frame pointers, sector-major
    int phasen;                 // frames per sector
    int letzte_phase;           // phases - 1
    int benutzt;                // frames drawn since loading
    uint8_t gezeichnet;         // drawn in this frame
    uint8_t beim_start;         // the engine's load-at-start mark, copied at every load
};
extern Spielansicht_Animation Spielansicht_Animationen[];

// Loads the frame set of an animation (entry of the stadium graphics file) unless it
// is loaded or has no sprites; 1 when it is there. A set whose counts, offsets or
// frames do not fit its entry is refused and nothing of it stays.
int Spielansicht_Framesatz_Laden(int animation, long* gesamt);
// The same from bytes in memory (an entry's data of the given size).
int Spielansicht_Framesatz_Aus_Speicher(int animation, const uint8_t* daten, size_t groesse, long* gesamt);
// Loads an animation's set from its entry even when the match does not draw it (the
// editor's pictures); free it with Spielansicht_Framesatz_Freigeben.
int Spielansicht_Framesatz_Eintrag_Laden(int animation);
void Spielansicht_Framesatz_Freigeben(int animation);
int Spielansicht_Animationen_Laden();
void Spielansicht_Animationen_Freigeben();
// Frame [sektor][phase] of a loaded animation, NULL when it is not loaded.
const uint8_t* Spielansicht_Framesatz_Bild(int animation, int sektor, int phase);

int Spielansicht_Bilder_Laden();
void Spielansicht_Bilder_Freigeben();
// Picture i of picture set s (0..6), NULL when not loaded.
Rastport* Spielansicht_Bild(int satz, int i);
int Spielansicht_Sprites_Laden();
void Spielansicht_Sprites_Freigeben();
// Sprite block i of stadium sprite set s (0..7), NULL when not loaded.
const uint8_t* Spielansicht_Stadion_Sprite(int satz, int i);

// The art palette of the figures: 256 entries of 6-bit R, G, B, NULL before loading.
const uint8_t* Spielansicht_Kunstpalette();
int Spielansicht_Kunstpalette_Laden();
// For the tests and the offered tools: takes 768 bytes as the art palette.
void Spielansicht_Kunstpalette_Setzen(const uint8_t* palette6);

// Draws a palette sprite (block with its RLE head) at a pitch-picture point of the
// viewport's scale with palette `palette` of the viewport; 1 when something of it is
// inside the viewport.
int Spielansicht_Sprite_Zeichnen(Spielansicht_Daten* v, const uint8_t* sprite, int palette, int x, int y);
// The same at full scale into a 15/16-bit picture (its top-left corner as the point
// (0, 0)) with the given 256-entry palette, clipped to the picture.
int Spielansicht_Sprite_In_Bild(Rastport* bild, const uint8_t* sprite, const uint16_t* palette, int x, int y);
void Spielansicht_RLE_Zeichnen(Spielansicht_Daten* v, const uint8_t* sprite, int x, int y);
void Spielansicht_RLE_Transparent_Zeichnen(Spielansicht_Daten* v, const uint8_t* sprite, int stufe, int x, int y);
int Spielansicht_Bild_Zeichnen(Spielansicht_Daten* v, Rastport* bild, int x, int y);
// A text (markup, formatted from `format`) at a pitch-picture point, full scale only;
// 20 pixels high, colour 0 transparent, clipped to the screen.
void Spielansicht_Text_Zeichnen(Spielansicht_Daten* v, FONT* font, const char* format, int x, int y, int farbe, ...)
    __attribute__((format(printf, 3, 7)));

// ---- spielansicht_farben.cpp: team colours ------------------------------------------

int Spielansicht_Paletten_Setzen(Spielansicht_Daten* v);
void Spielansicht_Farben_Aufhellen(Spielansicht_Daten* v);
void Spielansicht_Spielerfarben(Spielansicht_Daten* v, int objekt, const uint8_t* seitenfarben, uint8_t* aus);
void Spielansicht_Palette_Umfaerben(Spielansicht_Daten* v, int objekt, int code, const uint8_t* seitenfarben,
                                    uint16_t* palette);
void Spielansicht_Palette_Null_Ersetzen(uint16_t* palette);
int Spielansicht_Winterball(const Spielansicht_Daten* v);
// A 70 x 104 picture (16-bit, colour 0 around the figure) of the shirt editor's figure
// in a club's colours (36 bytes, the layout of the club's colours): kind 0 the keeper
// in the keeper's shirt, 1 a player in the home shirt, 2 in the away shirt. Hair and
// skin are pixels, negative for the officials' colours. NULL when the art is missing;
// free it with Rastport_Befreien.
constexpr int TRIKOT_BILD_BREITE = 70, TRIKOT_BILD_HOEHE = 104;
// The referee's colour option chosen last (0..2); the linesmen wear it too.
extern int Spielansicht_Schiri_Farbe;

// ---- spielansicht_szene.cpp: pitch picture and figures -------------------------------

int Spielansicht_Rasen_Laden(Spielansicht_Daten* v);
void Spielansicht_Rasen_Zeichnen(Spielansicht_Daten* v);
void Spielansicht_Szene_Zeichnen(Spielansicht_Daten* v, const Spielfeld_Steuerung* steuerung, int einfrieren);
int Spielansicht_Richtung_Nachfuehren(int, int gewollt, int gezeigt);
int Spielansicht_Richtung_Fest(int animation, int sektor);

// ---- spielansicht_ticker.cpp: the ticker ------------------------------------------------

// Turns the match's waiting event into the line being built and takes the event; 1
// when a new line was built.
int Spielansicht_Tickertext_Bauen(Spielansicht_Daten* v);
void Spielansicht_Tickertext_Uebernehmen(Spielansicht_Daten* v, const char* text);
// The text of every viewport that shows the match, taken at match time `zeit` (when the
// match wrote it down).
void Spielansicht_Tickertext_Setzen(Spielfeld_Daten* spiel, const char* text, int zeit);
// Draws the shown line at the foot of the viewport for 3000 ms of match time.
void Spielansicht_Tickertext_Zeichnen(Rastport* schirm, Spielansicht_Daten* v);
void Spielansicht_Ticker_Ereignis_Merken(Spielansicht_Daten* v);

// ---- spielansicht_tafel.cpp: boards, score banner, control bar, frame --------------------

void Spielansicht_Banden_Init(Spielansicht_Daten* v);
// Sets the boards up on first use, advances their rolls and draws those of the layers
// asked for (1 behind the players, 2 in front of them).
void Spielansicht_Banden_Zeichnen(Spielansicht_Daten* v, int ebenen);
// A random advertisement from the match's board sponsors.
int Spielansicht_Bande_Zufall(const Spielfeld_Daten* spiel);
// The advertisement a board sponsor value stands for.
int Spielansicht_Bande_Werbung(int wert);
int Spielansicht_Banner_Erzeugen(Spielansicht_Daten* v);
// Rewrites the club names on the banners of every shown viewport, the club `team` (the
// one whose substitutions are shown, -1 none) in the highlight colour.
void Spielansicht_Banner_Aktualisieren(int team);
void Spielansicht_Anzeigetafel_Zeichnen(Spielansicht_Daten* v);
void Spielansicht_Menueleiste_Zeichnen();
void Spielansicht_Rahmen_Zeichnen(Spielansicht_Daten* v);
