#include "menu/eingabefeld.h"

#include "gfx/blit.h"
#include "gfx/font.h"
#include "gfx/gfx.h"
#include "gfx/rastport.h"
#include "os/os_clock.h"
#include "os/os_text.h"
#include "platform/msg.h"
#include "platform/w32_memory.h"
#include "platform/w32_win.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>

namespace {

const char* const ZEICHEN_TEXT =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ üöäÜÖÄß.,:;ñÑÇç!§%&/(){}[]?!#'+-0123456789<>|@_\"*"_cp;
const char* const ZEICHEN_NAME = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ üöäÜÖÄß'-_ñÑÇç0123456789"_cp;
const char* const ZEICHEN_ZAHL = "01234567890,.";
// The text set without the quote, the brackets and the remark sign: a name written into a
// configuration file reads back as it was typed.
const char* const ZEICHEN_DATEI =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ üöäÜÖÄß.,:ñÑÇç!§%&/(){}?!#'+-0123456789<>|@_*"_cp;

constexpr uint16_t FARBE_AUSWAHL = 50055;
constexpr uint16_t FARBE_CURSOR = 65504;
constexpr uint32_t BLINKEN_MS = 350;
constexpr uint32_t AKTIV_NACHLAUF_MS = 500;

enum class Ende { Keins, Maus, Return, Tab, Escape };

struct Feld {
    int zustand = 0;  // 0 closed, 1 editing, 2 replaced by another field
    int kennung = -1;
    int cursor = 0;
    int auswahl_start = -1, auswahl_ende = -1;
    int cursor_sichtbar = 0;
    uint32_t naechstes_blinken = 0;
    int letztes_zeichen = -1, letzte_taste = -1;
    uint32_t zeit_zeichen = 0, zeit_taste = 0;
    int maus_auswahl = 0, maus_anker = 0;
    int shift_auswahl = 0, shift_anker = 0;
    int tab_shift = 0;
    char* arbeit = nullptr;
    char* kopie = nullptr;
    Rastport* arbeit_rp = nullptr;
    Rastport* hintergrund = nullptr;
    Rastport* kompakt_rp = nullptr;
    const char* zeichensatz = ZEICHEN_TEXT;
    // The field being edited, for the read-back when another field replaces it.
    char* puffer = nullptr;
    unsigned int* zahl = nullptr;
};
Feld feld;

void feld_freigeben()
{
    feld.arbeit = static_cast<char*>(W32_Memory_H_Free(feld.arbeit));
    feld.kopie = static_cast<char*>(W32_Memory_H_Free(feld.kopie));
    feld.arbeit_rp = Rastport_Befreien(feld.arbeit_rp);
    feld.hintergrund = Rastport_Befreien(feld.hintergrund);
    feld.kompakt_rp = Rastport_Befreien(feld.kompakt_rp);
    feld.zustand = 0;
}

bool laeuft_seit(uint32_t jetzt, uint32_t zeitpunkt) { return static_cast<int32_t>(jetzt - zeitpunkt) >= 0; }

void auswahl_loeschen()
{
    feld.auswahl_start = feld.auswahl_ende = -1;
}

bool auswahl_da() { return feld.auswahl_start >= 0 && feld.auswahl_ende > feld.auswahl_start; }

// Removes the selected characters from text; the caret goes to where they began.
void auswahl_entfernen(char* text)
{
    const int len = static_cast<int>(std::strlen(text));
    const int a = std::clamp(feld.auswahl_start, 0, len), e = std::clamp(feld.auswahl_ende, 0, len);
    std::memmove(text + a, text + e, static_cast<size_t>(len - e) + 1);
    feld.cursor = a;
    auswahl_loeschen();
}

void auswahl_setzen(int a, int b)
{
    if (a == b) {
        auswahl_loeschen();
        return;
    }
    feld.auswahl_start = std::min(a, b);
    feld.auswahl_ende = std::max(a, b);
}

// A decimal text back into an unsigned number; stops at the first non-digit and
// saturates rather than wrapping.
unsigned int zahl_lesen(const char* text)
{
    unsigned long long wert = 0;
    for (const char* p = text; *p >= '0' && *p <= '9'; ++p) {
        wert = wert * 10 + static_cast<unsigned>(*p - '0');
        if (wert > UINT_MAX) return UINT_MAX;
    }
    return static_cast<unsigned int>(wert);
}

int glyphenhoehe(const FONT* font) { return font->glyphs ? font->glyphs->height : 0; }

}  // namespace

int Eingabefeld_Textbreite(FONT* font, const char* text, int n)
{
    if (!font || !text || n <= 0) return 0;
    int breite = 0;
    for (int i = 0; i < n && text[i]; ++i) breite += Font_Zeichen_Breite(font, static_cast<unsigned char>(text[i]));
    return breite;
}

int Eingabefeld_Position_Aus_Maus(FONT* font, const char* text, int field_x)
{
    if (!text) return 0;
    const int len = static_cast<int>(std::strlen(text));
    const int dx = App_Mouse_X() - field_x;
    for (int i = 0; i <= len; ++i)
        if (Eingabefeld_Textbreite(font, text, i) > dx) return std::max(i - 1, 0);
    return len;
}

bool Eingabefeld_Ist_Aktiv()
{
    if (feld.zustand == 0) return false;
    return static_cast<int32_t>(Os_Millis() - feld.naechstes_blinken) <= static_cast<int32_t>(AKTIV_NACHLAUF_MS);
}

void Eingabefeld_Beenden() { feld_freigeben(); }

namespace {

// Opens the field at (x, y): the working copies, the background under it, the text as it
// was (for Escape), the caret at the end and the character set. False with the result to
// return when the arguments are wrong or memory is short.
bool feld_oeffnen(FONT* font, char* buffer, int size, int max_laenge, int flags, int x, int y, int breite, int hoehe,
                  Rastport* hintergrund, int hintergrund_x, int hintergrund_y, unsigned int* zahl, int& ergebnis)
{
    const bool zahlfeld = (flags & EINGABE_ZAHL) != 0;
    if (!font || !buffer || max_laenge <= 0 || breite <= 0 || hoehe <= 0 || x < 0 || y < 0) {
        Msg_Debug("Eingabefeld_Bearbeiten: falsche Argumente");
        ergebnis = EINGABE_LAEUFT;
        return false;
    }
    feld = Feld{};
    feld.kennung = x * 1000 + y;
    feld.puffer = buffer;
    feld.zahl = zahlfeld ? zahl : nullptr;
    if (std::strlen(buffer) >= static_cast<size_t>(size)) buffer[size - 1] = 0;
    if (zahlfeld && zahl) std::snprintf(buffer, static_cast<size_t>(size), "%u", *zahl);
    const int tiefe = W32_Win_Display.depth;
    feld.arbeit = static_cast<char*>(W32_Memory_H_Alloc(static_cast<size_t>(size) + 1, "Eingabefeld"));
    feld.kopie = static_cast<char*>(W32_Memory_H_Alloc(static_cast<size_t>(size) + 1, "Eingabefeld"));
    if (flags & EINGABE_KOMPAKT) feld.kompakt_rp = Rastport_Erzeugen(breite, 14, tiefe, 0, 0);
    feld.hintergrund = Rastport_Erzeugen(breite, hoehe, tiefe, 0, 0);
    feld.arbeit_rp = Rastport_Erzeugen(breite, hoehe, tiefe, 0, 0);
    if (!feld.arbeit || !feld.kopie || !feld.hintergrund || !feld.arbeit_rp ||
        ((flags & EINGABE_KOMPAKT) && !feld.kompakt_rp)) {
        feld_freigeben();
        ergebnis = EINGABE_KEIN_SPEICHER;
        return false;
    }
    std::memcpy(feld.kopie, buffer, std::strlen(buffer) + 1);
    if (hintergrund)
        Blit_Draw(hintergrund, hintergrund_x, hintergrund_y, breite, hoehe, feld.hintergrund, 0, 0, nullptr);
    else if (Screen_Rastport)
        Blit_Draw(Screen_Rastport, x, y, breite, hoehe, feld.hintergrund, 0, 0, nullptr);
    const int len = static_cast<int>(std::strlen(buffer));
    if (flags & EINGABE_ALLES_MARKIEREN) auswahl_setzen(0, len);
    feld.cursor = len;
    feld.cursor_sichtbar = 1;
    feld.naechstes_blinken = Os_Millis();
    if (flags & EINGABE_DATEI)
        feld.zeichensatz = ZEICHEN_DATEI;
    else if (flags & EINGABE_TEXT)
        feld.zeichensatz = ZEICHEN_TEXT;
    else if (flags & EINGABE_NAME)
        feld.zeichensatz = ZEICHEN_NAME;
    else if (flags & EINGABE_ZAHL)
        feld.zeichensatz = ZEICHEN_ZAHL;
    else
        feld.zeichensatz = ZEICHEN_TEXT;
    feld.zustand = 1;
    return true;
}

void cursor_blinken(uint32_t jetzt)
{
    if (laeuft_seit(jetzt, feld.naechstes_blinken)) {
        feld.naechstes_blinken = jetzt + BLINKEN_MS;
        feld.cursor_sichtbar ^= 1;
    }
}

// The mouse: the right button or a press outside may end editing; a left press inside
// places the caret, and holding it selects from there.
Ende maus_bedienen(FONT* font, const char* buffer, int flags, int x, int y, int breite, int hoehe, int text_x)
{
    Ende ende = Ende::Keins;
    const int tasten = App_Mouse_Buttons();
    if ((flags & EINGABE_RECHTS_ENDE) && tasten == 2) ende = Ende::Maus;
    if (flags & EINGABE_MAUS) {
        const bool drin = App_Mouse_In_Rect(x, y, breite, hoehe) != 0;
        if ((flags & EINGABE_AUSSEN_ENDE) && tasten && !drin && !feld.maus_auswahl) ende = Ende::Maus;
        if (!tasten) {
            feld.maus_auswahl = 0;
        } else if (tasten == 1 && (drin || feld.maus_auswahl)) {
            const int pos = Eingabefeld_Position_Aus_Maus(font, buffer, x + text_x);
            if (!feld.maus_auswahl) {
                auswahl_loeschen();
                feld.maus_auswahl = 1;
                feld.maus_anker = pos;
            } else {
                auswahl_setzen(feld.maus_anker, pos);
            }
            feld.cursor = pos;
        }
    }
    return ende;
}

// Only the keyboard's own repeat of a held key is slowed down; a new press always counts,
// however soon it follows the last one ("Müller", a quick run of Backspace presses).
// A key that counts is remembered with its time.
bool wiederholung_verworfen(int c, int k, uint32_t jetzt)
{
    if (IO_Key_Repeat()) {
        if (c == feld.letztes_zeichen && !laeuft_seit(jetzt, feld.zeit_zeichen + EINGABE_WIEDERHOLSPERRE_MS))
            return true;
        if (k == feld.letzte_taste && !laeuft_seit(jetzt, feld.zeit_taste + EINGABE_WIEDERHOLSPERRE_MS)) return true;
    }
    feld.letztes_zeichen = c;
    feld.zeit_zeichen = jetzt;
    feld.letzte_taste = k;
    feld.zeit_taste = jetzt;
    return false;
}

// Backspace: the selection, else the character before the caret.
void zurueck_loeschen(char* buffer, int len)
{
    if (auswahl_da()) {
        auswahl_entfernen(buffer);
    } else if (feld.cursor > 0) {
        std::memmove(buffer + feld.cursor - 1, buffer + feld.cursor, static_cast<size_t>(len - feld.cursor) + 1);
        --feld.cursor;
    }
}

// Delete: the selection, else the character after the caret.
void vorwaerts_loeschen(char* buffer, int len)
{
    if (auswahl_da())
        auswahl_entfernen(buffer);
    else if (feld.cursor < len)
        std::memmove(buffer + feld.cursor, buffer + feld.cursor + 1, static_cast<size_t>(len - feld.cursor));
}

// End, Home, Left and Right; with Shift they select from where the caret was when the
// selecting began, without it they drop the selection.
void cursor_bewegen(int k, int shift, int len)
{
    const int alt = feld.cursor;
    if (k == 35) feld.cursor = len;
    if (k == 36) feld.cursor = 0;
    if (k == 37) feld.cursor = std::max(feld.cursor - 1, 0);
    if (k == 39) feld.cursor = std::min(feld.cursor + 1, len);
    if (shift) {
        if (!feld.shift_auswahl) {
            feld.shift_auswahl = 1;
            feld.shift_anker = alt;
        }
        auswahl_setzen(feld.shift_anker, feld.cursor);
    } else {
        auswahl_loeschen();
    }
}

// A character of the field's set replaces the selection or goes in at the caret, while
// the text stays within the maximum length and below the room in pixels; otherwise text,
// caret and selection stay as they were.
void zeichen_einfuegen(FONT* font, char* buffer, int len, int max_laenge, int c, int shift, int platz)
{
    if (c <= 0) return;
    int z = c;
    if (z >= 'a' && z <= 'z' && shift) z -= 'a' - 'A';
    if (!std::strchr(feld.zeichensatz, z)) return;
    const int alter_cursor = feld.cursor;
    const int alte_a = feld.auswahl_start, alte_e = feld.auswahl_ende;
    std::memcpy(feld.arbeit, buffer, static_cast<size_t>(len) + 1);
    // The typed character replaces the selection: a full field whose text is selected
    // takes it, so the length counts after the selection is gone.
    if (auswahl_da()) auswahl_entfernen(feld.arbeit);
    const int neu_len = static_cast<int>(std::strlen(feld.arbeit));
    if (neu_len < max_laenge) {
        std::memmove(feld.arbeit + feld.cursor + 1, feld.arbeit + feld.cursor,
                     static_cast<size_t>(neu_len - feld.cursor) + 1);
        feld.arbeit[feld.cursor] = static_cast<char>(z);
        if (Eingabefeld_Textbreite(font, feld.arbeit, neu_len + 1) < platz) {
            std::memcpy(buffer, feld.arbeit, static_cast<size_t>(neu_len) + 2);
            ++feld.cursor;
            return;
        }
    }
    feld.cursor = alter_cursor;
    feld.auswahl_start = alte_a;
    feld.auswahl_ende = alte_e;
}

// One key of the keyboard: editing, the caret, or the end of editing.
Ende taste_bearbeiten(FONT* font, char* buffer, int max_laenge, int k, int c, int shift, int platz)
{
    const int len = static_cast<int>(std::strlen(buffer));
    feld.cursor = std::clamp(feld.cursor, 0, len);
    switch (k) {
    case 8:
        zurueck_loeschen(buffer, len);
        break;
    case 46:
        vorwaerts_loeschen(buffer, len);
        break;
    case 9:
        feld.tab_shift = shift;
        return Ende::Tab;
    case 13:
        return Ende::Return;
    case 27:
        std::memcpy(buffer, feld.kopie, std::strlen(feld.kopie) + 1);
        return Ende::Escape;
    case 35:
    case 36:
    case 37:
    case 39:
        cursor_bewegen(k, shift, len);
        break;
    case 38:
    case 40:
        break;
    default:
        zeichen_einfuegen(font, buffer, len, max_laenge, c, shift, platz);
        break;
    }
    return Ende::Keins;
}

// What the screen shows under the field, the selection, the text and the caret, then
// back onto the screen with colour key.
void feld_zeichnen(FONT* font, const char* buffer, int flags, int x, int y, int breite, int hoehe, int text_x,
                   int text_y, int farbe)
{
    Rastport* rp = (flags & EINGABE_KOMPAKT) ? feld.kompakt_rp : feld.arbeit_rp;
    if (!Screen_Rastport || !rp) return;
    Blit_Draw(Screen_Rastport, x, y, breite, hoehe, rp, 0, 0, nullptr);
    const int hoehe_glyphen = glyphenhoehe(font);
    if (auswahl_da()) {
        const int a = Eingabefeld_Textbreite(font, buffer, feld.auswahl_start);
        const int w = Eingabefeld_Textbreite(font, buffer, feld.auswahl_ende) - a;
        Blit_Fill(rp, text_x + a, text_y + 1, w, hoehe_glyphen - 2, FARBE_AUSWAHL, nullptr);
    }
    font->colour = static_cast<uint32_t>(farbe) & 0xFFFF;
    if (*buffer) Font_Printf(rp, font, "%s", text_x, text_y + font->ascent + 1, buffer);
    if (feld.cursor_sichtbar) {
        const int cx =
            feld.cursor == 0 ? text_x + 1 : text_x + Eingabefeld_Textbreite(font, buffer, feld.cursor) - 1;
        Blit_Fill(rp, cx, text_y, 2, hoehe_glyphen, FARBE_CURSOR, nullptr);
    }
    Blit_Parameter schluessel;
    schluessel.colour_key = 1;
    Blit_Draw(rp, 0, 0, breite, hoehe, Screen_Rastport, x, y, &schluessel);
}

// Editing ended or another field replaced this one: a number field reads its number back,
// the field is closed and the result says how it ended.
int feld_schliessen(Ende ende)
{
    const bool ersetzt = feld.zustand == 2;
    if (feld.zahl && feld.puffer) *feld.zahl = zahl_lesen(feld.puffer);
    feld_freigeben();
    if (ersetzt) return EINGABE_ERSETZT;
    switch (ende) {
    case Ende::Escape:
        return EINGABE_ABBRUCH;
    case Ende::Tab:
        return feld.tab_shift ? EINGABE_SHIFT_TAB : EINGABE_TAB;
    default:
        return EINGABE_FERTIG;
    }
}

}  // namespace

int Eingabefeld_Bearbeiten(FONT* font, char* buffer, int size, int max_laenge, int flags, int x, int y, int breite,
                           int hoehe, int text_x, int text_y, Rastport* hintergrund, int hintergrund_x,
                           int hintergrund_y, unsigned int* zahl, int farbe)
{
    if (size < 1) return EINGABE_LAEUFT;
    // Insertion checks only the maximum length, so it must leave room for the end byte.
    max_laenge = std::min(max_laenge, size - 1);
    if (flags & EINGABE_KOMPAKT) {
        hoehe = 14;
        text_x = 4;
        text_y = 1;
    }
    const int kennung = x * 1000 + y;
    if (feld.zustand == 0) {
        int ergebnis = EINGABE_LAEUFT;
        if (!feld_oeffnen(font, buffer, size, max_laenge, flags, x, y, breite, hoehe, hintergrund, hintergrund_x,
                          hintergrund_y, zahl, ergebnis))
            return ergebnis;
    }
    if (feld.kennung != kennung) feld.zustand = 2;

    Ende ende = Ende::Keins;
    if (feld.zustand == 1) {
        const uint32_t jetzt = Os_Millis();
        cursor_blinken(jetzt);
        ende = maus_bedienen(font, buffer, flags, x, y, breite, hoehe, text_x);
        const int shift = IO_Shift_Held();
        if (!shift) feld.shift_auswahl = 0;
        if (IO_Input_Waiting(1)) {
            Gfx_Textcache_Leeren();
            const int c = IO_Get_Char();
            const int k = IO_Get_Key();
            if (wiederholung_verworfen(c, k, jetzt)) {
                Msg_Debug("TEST");
            } else {
                const Ende taste = taste_bearbeiten(font, buffer, max_laenge, k, c, shift, breite - text_x - 2);
                if (taste != Ende::Keins) ende = taste;
            }
        }
        feld_zeichnen(font, buffer, flags, x, y, breite, hoehe, text_x, text_y, farbe);
        if ((flags & EINGABE_NUR_TASTATUR) && ende == Ende::Maus) ende = Ende::Keins;
        if (ende == Ende::Keins) return EINGABE_LAEUFT;
    }
    return feld_schliessen(ende);
}
