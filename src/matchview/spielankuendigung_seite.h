// The full-screen pages of the announcements: the round's results, the league table
// and a competition's winner. Each clears the screen, is drawn every frame and ends its
// announcement with a click; the result and table pages can be paged.
#pragma once

struct Screen_Icon;
struct Spielankuendigung_Ergebnisse;
struct Spielankuendigung_Tabellenzeilen;

constexpr int SEITE_TABELLE = 0, SEITE_ERGEBNISSE = 1, SEITE_SIEGER = 2;

// Opens page 0 (table), 1 (results) or 2 (winner) and sets the game loop's run state;
// false when no page opened (nothing to show).
int Spielankuendigung_Seite_Oeffnen(int seite);
// Rows per page for a total: the total below 10, else the size from the maximum down to
// 6 whose last page comes out fullest.
int Spielankuendigung_Seitengroesse(int gesamt, int maximum);
// The paging buttons (1706 back, 1707 on, 1708 close) and their states.
void Spielankuendigung_Blaettern(Screen_Icon* icon, int event);
void Spielankuendigung_Blaettern_Pruefen();
// A click on a page ends it and its announcement.
void Spielankuendigung_Seite_Schliessen(Screen_Icon* icon, int event);
void Spielankuendigung_Siegerseite_Schliessen(Screen_Icon* icon, int event);
// The draw handlers, every frame straight onto the screen.
void Spielankuendigung_Tabellenseite_Zeichnen(Screen_Icon* icon, int x, int y, int flag);
void Spielankuendigung_Ergebnisseite_Zeichnen(Screen_Icon* icon, int x, int y, int flag);
void Spielankuendigung_Siegerseite_Zeichnen(Screen_Icon* icon, int x, int y, int flag);

// The paging state of the open page.
struct Spielankuendigung_Blatt {
    int gesamt = 0;   // rows
    int erste = 0;    // the first row shown
    int groesse = 0;  // rows per page
};
