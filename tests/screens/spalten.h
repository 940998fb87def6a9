// Where the texts of a frame stand: every markup text the printers put on the screen is
// cut into its runs between stops and lines, each placed by the stop rules and measured
// by the printer's own measure. On one line no run may reach into another, and none may
// leave the screen. The longest names of the game's own data files fill the lists.
#pragma once
#include "gfx/font.h"
#include "gfx/font_printf.h"
#include "gfx/font_printf_test.h"
#include "gfx/gfx.h"
#include "gfx/rastport.h"
#include "gfx/resf.h"
#include "club/spieler.h"
#include "club/team.h"
#include "club/teamspieler.h"
#include "menu/menu.h"
#include "menu/texte.h"
#include "os/os_png.h"
#include "platform/util.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace screen_test {

struct Lauf {
    int links, rechts, zeile;
    std::string text;
    int oben = 0, unten = 0;  // the rows of its glyphs
};
inline std::vector<Lauf> laeufe;

inline bool vier_ziffern(const char* p)
{
    for (int i = 0; i < 4; ++i)
        if (p[i] < '0' || p[i] > '9') return false;
    return true;
}
inline int vier(const char* p) { return std::atoi(std::string(p, 4).c_str()); }

// The run that starts at p: its text up to the next stop or line, its width by the
// printer's measure up to there.
inline void lauf(FONT* font, const char* p, int links, int zeile)
{
    std::string t;
    bool sichtbar = false;
    for (const char* q = p; *q; ++q) {
        if (q[0] == '^' && (q[1] == 't' || q[1] == 'l' || q[1] == 'z')) break;
        t += *q;
    }
    // Codes aside, is anything but blanks drawn?
    for (size_t i = 0; i < t.size(); ++i) {
        if (t[i] == '^') {
            const char k = i + 1 < t.size() ? t[i + 1] : 0;
            if (k == 'c' || (k == 'f' && i + 2 < t.size() && t[i + 2] == 'b'))
                i += 6;
            else if (k == 'g')
                i += 7;
            else if (k == 'f' || k == 'b' || k == 'h' || k == 'u' || k == 's')
                i += 2;
            else
                i += 1;
            continue;
        }
        sichtbar |= t[i] != ' ';
    }
    const int w = Font_Text_Breite_Bis_Tab(font, p);
    const int oben = zeile - static_cast<int>(font->ascent);
    const int hoehe = font->glyphs ? static_cast<int>(font->glyphs->height) : 0;
    if (sichtbar && w > 0) laeufe.push_back({links, links + w, zeile, t, oben, oben + hoehe});
}

// The runs of a markup text drawn in the font at x (its start) with baseline y.
inline void laeufe_sammeln(FONT* font, const char* text, int x, int y)
{
    if (!font || !text) return;
    const int pitch = font->fixed_pitch, fett = font->bold;
    int zeile = y, pen = x;
    auto weiter = [&](const char* p) {
        lauf(font, p, pen, zeile);
        pen += Font_Text_Breite_Bis_Tab(font, p);
    };
    weiter(text);
    for (const char* p = text; *p; ++p) {
        if (p[0] != '^' || !p[1]) continue;
        const char c = p[1];
        if (c == 'f' && p[2] == 'b' && vier_ziffern(p + 3)) {
            font->fixed_pitch = vier(p + 3);
            p += 6;
        } else if (c == 'f' && p[2] == 'e') {
            font->fixed_pitch = 0;
            p += 2;
        } else if (c == 'b' && (p[2] == 'b' || p[2] == 'e')) {
            font->bold = p[2] == 'b' && !font->coverage;
            p += 2;
        } else if (c == 'l') {
            zeile += 10;
            pen = x;
            weiter(p + 2);
            ++p;
        } else if (c == 'z' && vier_ziffern(p + 2)) {
            zeile += vier(p + 2);
            pen = x;
            weiter(p + 6);
            p += 5;
        } else if (c == 't' && p[2] && vier_ziffern(p + 3)) {
            const int n = vier(p + 3);
            const int w = Font_Text_Breite_Bis_Tab(font, p + 7);
            if (p[2] == 'a') pen += n;
            if (p[2] == 'l') pen = x + n;
            if (p[2] == 'r') pen = x + n - w;
            if (p[2] == 'z') pen = x + n - w / 2;
            weiter(p + 7);
            p += 6;
        } else {
            ++p;  // the character after "^" belongs to the code
        }
    }
    font->fixed_pitch = pitch;
    font->bold = fett;
}

// The hook: a text on the screen.
inline void lauf_merken(const Rastport* target, FONT* font, const char* text, int x, int y)
{
    if (target && target == Screen_Rastport) laeufe_sammeln(font, text, x, y);
}

struct Spalten_Wache {
    Spalten_Wache()
    {
        laeufe.clear();
        Font_Printf_Text_Hook_Setzen(lauf_merken);
    }
    ~Spalten_Wache() { Font_Printf_Text_Hook_Setzen(nullptr); }
};

// The runs of the frame drawn since the last clearing: no two on one line (baselines up
// to `zeilen_abstand` apart) share more than a pixel, and all lie within the width.
inline void spalten_pruefen(const char* wo, int zeilen_abstand = 4, int breite = 800)
{
    EXPECT_FALSE(laeufe.empty()) << wo << ": nothing drawn";
    for (size_t i = 0; i < laeufe.size(); ++i) {
        const Lauf& a = laeufe[i];
        EXPECT_GE(a.links, 0) << wo << ": \"" << a.text << "\"";
        EXPECT_LE(a.rechts, breite) << wo << ": \"" << a.text << "\" ends at " << a.rechts;
        for (size_t j = i + 1; j < laeufe.size(); ++j) {
            const Lauf& b = laeufe[j];
            if (std::abs(a.zeile - b.zeile) > zeilen_abstand) continue;
            // The same text at the same place, drawn twice in the frame.
            if (a.text == b.text && std::abs(a.links - b.links) <= 2 && std::abs(a.zeile - b.zeile) <= 2) continue;
            const int gemeinsam = std::min(a.rechts, b.rechts) - std::max(a.links, b.links);
            EXPECT_LE(gemeinsam, 1) << wo << ": \"" << a.text << "\" [" << a.links << ", " << a.rechts << "] and \""
                                    << b.text << "\" [" << b.links << ", " << b.rechts << "] at y " << a.zeile;
        }
    }
}

// No run of the frame lies on a picture drawn with the player-row helpers (logos, marks,
// pictures beside a text): each picture's box from its size in the menu's pictures.
// `neben` holds the picture numbers to check; the others may carry text.
template <typename Bilder> void bilder_pruefen(const char* wo, const Bilder& gezeichnet, bool (*neben)(int bild))
{
    int geprueft = 0;
    for (const auto& g : gezeichnet) {
        const int bild = g.bild;
        if (!neben(bild)) continue;
        const Rastport* rp = Menue_Get_Slave_Rastport(bild, nullptr);
        ASSERT_NE(rp, nullptr) << wo << ": picture " << bild;
        const int x0 = g.x, y0 = g.y, x1 = x0 + static_cast<int>(rp->width),
                  y1 = y0 + static_cast<int>(rp->height);
        ++geprueft;
        for (const Lauf& l : laeufe) {
            // Glyph rows carry some empty rows above and below the letters: two rows of
            // the band may touch the picture.
            if (l.unten - 2 <= y0 || l.oben + 2 >= y1 || l.rechts <= x0 || l.links >= x1) continue;
            ADD_FAILURE() << wo << ": \"" << l.text << "\" [" << l.links << ", " << l.rechts << "] x [" << l.oben << ", "
                          << l.unten << "] lies on picture " << bild << " [" << x0 << ", " << x1 << "] x [" << y0
                          << ", " << y1 << "]";
        }
    }
    EXPECT_GT(geprueft, 0) << wo << ": no picture drawn";
}

// The game's own fonts (the build's fontres.res) in place of the fixture's block fonts:
// widths as the player sees them. The fixture's font guard frees them at its end.
inline void echte_fonts()
{
    const std::string pfad = std::string(TESSAROL_BINARY).substr(0, std::string(TESSAROL_BINARY).rfind('/')) +
                             "/work/resfile/fontres.res";
    const int slot = Resf_Oeffnen(pfad.c_str(), 0);
    ASSERT_GE(slot, 0) << pfad;
    Font_Alle_Befreien();
    const int ok = Font_Alle_Laden(slot, 0, FONT_ANZAHL);
    Resf_Schliessen(slot);
    ASSERT_EQ(ok, 1);
    Gfx_Textcache_Leeren();
}

// With TESSAROL_CAPTURE set, the screen as drawn goes to <dir>/<name>.png.
inline void bild_sichern(const char* name)
{
    const char* dir = std::getenv("TESSAROL_CAPTURE");
    if (!dir || !Screen_Rastport || !Screen_Rastport->bitmap) return;
    Os_Png_Write(std::string(dir) + "/" + name + ".png", static_cast<const uint16_t*>(Screen_Rastport->bitmap->pixels),
                 800, 600, false);
}

// The quoted values of a key in one of the game's data files (CP1252, "KEY  "value"").
inline std::vector<std::string> daten_werte(const char* datei, const char* schluessel)
{
    std::ifstream in(std::string(TESSAROL_SOURCE_DIR "/data/config/") + datei, std::ios::binary);
    std::vector<std::string> werte;
    std::string zeile;
    while (std::getline(in, zeile)) {
        std::istringstream z(zeile);
        std::string k;
        if (!(z >> k) || k != schluessel) continue;
        const size_t a = zeile.find('"'), e = zeile.rfind('"');
        if (a != std::string::npos && e > a) werte.push_back(zeile.substr(a + 1, e - a - 1));
    }
    return werte;
}

// The game's own screen texts in place of the fixture's stand-ins: labels, money and
// units as wide as the player sees them. The fixture puts its own back afterwards.
inline void echte_texte()
{
    static std::vector<std::string> speicher;
    static bool gelesen = false;
    static std::vector<std::pair<int, int>> stelle;
    if (!gelesen) {
        std::ifstream in(TESSAROL_SOURCE_DIR "/data/config/1_text.cfg", std::ios::binary);
        std::string zeile;
        int section = -1, eintrag = 0;
        while (std::getline(in, zeile)) {
            std::istringstream z(zeile);
            std::string k, wert;
            if (!(z >> k)) continue;
            if (k == "SCREEN" && (z >> wert)) {
                section = -1;
                eintrag = 0;
                for (int sc = 0; sc < SCREEN_TEXTE_SECTIONS; ++sc)
                    if (const char* n = Text_cfg_Section_Name(sc); n && wert == n) section = sc;
            } else if (k == "TEXT") {
                const size_t a = zeile.find('"'), e = zeile.rfind('"');
                if (section >= 0 && eintrag < SCREEN_TEXTE_ENTRIES && a != std::string::npos && e > a) {
                    speicher.push_back(zeile.substr(a + 1, e - a - 1));
                    stelle.emplace_back(section, eintrag);
                }
                ++eintrag;
            }
        }
        gelesen = true;
    }
    ASSERT_GT(speicher.size(), 500u);
    for (size_t i = 0; i < speicher.size(); ++i) Screen_Texte[stelle[i].first][stelle[i].second] = speicher[i].c_str();
}

// The widest of the texts in the font.
inline std::string breitester(const std::vector<std::string>& texte, FONT* font)
{
    std::string best;
    int w = -1;
    for (const std::string& t : texte) {
        const int b = Font_Text_Breite(font, t.c_str());
        if (b > w) {
            w = b;
            best = t;
        }
    }
    return best;
}

// The game's texts, and the longest surname and club name of the data files for every
// player and club shown.
inline void lange_namen(std::initializer_list<int> teams)
{
    echte_texte();
    const std::string nachname = breitester(daten_werte("1_spieler.cfg", "NAME"), Util_Get_Font(9));
    const std::string verein = breitester(daten_werte("1_team.cfg", "NAME"), Util_Get_Font(14));
    const std::string kurz = breitester(daten_werte("1_team.cfg", "KURZNAME"), Util_Get_Font(9));
    ASSERT_GT(nachname.size(), 8u);
    ASSERT_GT(verein.size(), 12u);
    ASSERT_GT(kurz.size(), 8u);
    for (int t : teams) {
        Team_String(TEAM_NAME, t, verein.c_str(), WRITE);
        Team_String(TEAM_KURZNAME, t, kurz.c_str(), WRITE);
        int liste[MAX_TRANSFERMARKTSPIELER];
        const int n = std::min(Teamspieler_Ins_Array(t, liste, MAX_TRANSFERMARKTSPIELER, 0), MAX_TRANSFERMARKTSPIELER);
        for (int i = 0; i < n; ++i)
            std::snprintf(Spieler_Fix_Array[liste[i]].nachname, sizeof Spieler_Fix_Array[liste[i]].nachname, "%s",
                          nachname.c_str());
    }
}

} // namespace screen_test
