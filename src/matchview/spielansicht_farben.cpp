// Team colours in the match view. All figures share one set of palette sprites; a
// figure wears its club's shirt, its own hair and skin, or the referee's kit through a
// palette per drawn object: each group of palette entries of the sprite art (hair, skin,
// four shirt colours, a dark group) is recoloured in YIQ, keeping the art's shading and
// taking the target's hue. Each viewport builds its 62 palettes when it starts.
//
// The crowd's palettes borrow a player of the match and a random club. Both choices
// are drawn until something fits; the draws are capped and fall back to the match's own
// players and home club, so that a match without such candidates still starts.
#include "matchview/spielansicht.h"
#include "matchview/spielansicht_test.h"

#include "club/spieler.h"
#include "club/team.h"
#include "club/trikot.h"
#include "gfx/farbe.h"
#include "gfx/rastport.h"
#include "match/spielfeld_animation.h"
#include "match/spielfeld_daten.h"
#include "matchview/sprite_farbgruppen.h"
#include "platform/msg.h"
#include "platform/sortmisch.h"
#include "platform/w32_win.h"

#include <algorithm>
#include <array>
#include <cstring>

int Spielansicht_Schiri_Farbe = 0;

namespace {

// Colour codes of the palettes.
constexpr int CODE_SPIELER = 3001;
constexpr int CODE_BALL = 3002;
constexpr int CODE_LINIENRICHTER = 3003;
constexpr int CODE_SCHIRI = 3004;
constexpr int CODE_ROTE_KARTE = 3006;
constexpr int CODE_GELBE_KARTE = 3007;
constexpr int CODE_FAHNE = 3008;
constexpr int CODE_PUBLIKUM = 3009;

// A figure's colour set: 7 triples in the order of the recolouring below.
enum Rolle { HAAR = 0, HAUT, HEMD_1, HEMD_2, HEMD_4, HEMD_3, DUNKEL };

constexpr uint8_t SCHIRI_OPTIONEN[3][3] = {{0, 192, 192}, {155, 67, 67}, {238, 220, 161}};
constexpr uint8_t OFFIZIELLE_HAAR[3] = {137, 122, 75};
constexpr uint8_t OFFIZIELLE_HAUT[3] = {233, 177, 102};

// The palette's groups with the role whose colour each takes, in recolouring order.
constexpr Rolle GRUPPEN_ROLLE[FARBGRUPPE_ANZAHL] = {HAAR, HEMD_3, HEMD_1, HEMD_2, HAUT, DUNKEL, HEMD_4, HEMD_4};

struct Gruppen_Indizes {
    std::array<std::array<int, 64>, FARBGRUPPE_ANZAHL> index{};
};
constexpr Gruppen_Indizes gruppen_indizes()
{
    Gruppen_Indizes g;
    for (int k = 0; k < FARBGRUPPE_ANZAHL; ++k)
        for (int i = 0; i < SPRITE_FARBGRUPPEN[k].anzahl; ++i) g.index[k][i] = SPRITE_FARBGRUPPEN[k].eintraege[i];
    return g;
}
constexpr Gruppen_Indizes GRUPPEN = gruppen_indizes();

// How often the crowd palettes draw before they take the fallback.
constexpr int PUBLIKUM_VERSUCHE = 200;

uint16_t pixel(int r, int g, int b) { return Farbe_RGB_Zu_Pixel(W32_Win_Display.depth, r, g, b); }

void gruppe_faerben(const uint8_t* kunst, int gruppe, const uint8_t* rgb, uint16_t* palette)
{
    const Sprite_Farbgruppe_Liste& l = SPRITE_FARBGRUPPEN[gruppe];
    Farbe_Palette_Umfaerben(rgb[0], rgb[1], rgb[2], kunst, GRUPPEN.index[gruppe].data(), l.referenz, l.anzahl, palette);
}

void schatten_setzen(uint16_t* palette)
{
    palette[SPRITE_SCHATTEN_INDEX] = pixel(SPRITE_SCHATTEN_RGB[0], SPRITE_SCHATTEN_RGB[1], SPRITE_SCHATTEN_RGB[2]);
}

// A figure's palette from its colour set: every group in its role's colour, the
// shadow green, no zero entries.
void figur_palette(const uint8_t* kunst, const uint8_t* satz, uint16_t* palette)
{
    for (int g = 0; g < FARBGRUPPE_ANZAHL; ++g) gruppe_faerben(kunst, g, satz + 3 * GRUPPEN_ROLLE[g], palette);
    schatten_setzen(palette);
    Spielansicht_Palette_Null_Ersetzen(palette);
}

void rgb_setzen(uint8_t* ziel, int pixel, const uint8_t* fest)
{
    if (pixel < 0) {
        std::memcpy(ziel, fest, 3);
        return;
    }
    int r, g, b;
    Farbe_Pixel_Zu_RGB(static_cast<uint16_t>(pixel), 16, &r, &g, &b);
    ziel[0] = static_cast<uint8_t>(r), ziel[1] = static_cast<uint8_t>(g), ziel[2] = static_cast<uint8_t>(b);
}

// The four shirt triples of one kind (12 bytes) into their roles.
void hemd_setzen(uint8_t* satz, const uint8_t* t)
{
    std::memcpy(satz + 3 * HEMD_1, t, 3);
    std::memcpy(satz + 3 * HEMD_2, t + 3, 3);
    std::memcpy(satz + 3 * HEMD_3, t + 6, 3);
    std::memcpy(satz + 3 * HEMD_4, t + 9, 3);
}

const uint8_t* team_farben(int team) { return static_cast<const uint8_t*>(Team_Zeiger(TEAM_FARBEN, team, nullptr, READ)); }

int gepackt(const uint8_t* rgb) { return Blt_RGB_Packen(rgb[0], rgb[1], rgb[2]); }

// Dark colours are lifted by up to 80 %; the more bytes of the club's 36 would overflow, the less.
int aufhell_faktor(const uint8_t* farben)
{
    int n = 180;
    for (int i = 0; i < 36; ++i)
        if (farben[i] * 180 / 100 > 255 && farben[i] < 240) n -= 5;
    return std::max(n, 130);
}

// The four shirt triples (12 bytes) a player of the match wears: the group of his club's
// lifted colours whose design he wears, or, for a shirt the club's colours have no group for
// (an alternative goalkeeper shirt, a stand-in for a clash), the design's colours lifted alike.
void spielhemd(const Spielansicht_Daten* v, int seite, bool torwart, uint8_t* aus)
{
    const Spielfeld_Daten* spiel = v->spiel;
    const int team = spiel->team[seite];
    const uint8_t* seitenfarben = seite == 0 ? v->farben_a : v->farben_b;
    Trikot_Spiel s{};
    if (!Trikot_Spiel_Zeigen(spiel->team[0], spiel->team[1], &s)) {
        std::memcpy(aus, seitenfarben + 12 * (torwart ? TRIKOT_TORWART : TRIKOT_SPIELER), 12);
        return;
    }
    const int design = torwart ? (seite == 0 ? s.heim_torwart : s.gast_torwart) : (seite == 0 ? s.heim : s.gast);
    for (int art : {TRIKOT_SPIELER, TRIKOT_ALTERNATIV, TRIKOT_TORWART})
        if (Trikot_Get_Team_TrikotNr(team, art) == design) {
            std::memcpy(aus, seitenfarben + 12 * art, 12);
            return;
        }
    const uint8_t* quelle = team_farben(team);
    const int n = quelle ? aufhell_faktor(quelle) : 100;
    const Trikot_Struktur* t = Trikot_Get_TrikotStructure(design);
    const int32_t farbe[4] = {t->farbe_1, t->farbe_2, t->farbe_3, 0};
    for (int i = 0; i < 4; ++i)
        for (int c = 0; c < 3; ++c) aus[3 * i + c] = static_cast<uint8_t>(std::min(((farbe[i] >> (8 * c)) & 0xFF) * n / 100, 255));
}

// A club whose colours the crowd may wear: ordinary clubs among the first hundred,
// after a hundred draws any club with colours; the home club when nothing fits.
int publikum_verein(int heim)
{
    const int teams = Team_Globale.anzahl_teams;
    for (int versuch = 0; versuch < PUBLIKUM_VERSUCHE; ++versuch) {
        const int d = SortMisch_Ansicht_Zufall(0, 32767) % 100 + 1;
        if (d >= teams) continue;
        if (versuch < 100 ? Team_Ist_Normal(d, 0) != 0 : team_farben(d) != nullptr) return d;
    }
    return heim;
}

// A player of the match whose hair and skin a spectator gets: objects 9..33, any with
// a player; -1 when none of them has one.
int publikum_spieler(const Spielfeld_Daten* spiel)
{
    for (int versuch = 0; versuch < PUBLIKUM_VERSUCHE; ++versuch) {
        const int r = SortMisch_Ansicht_Zufall(0, 32767) % 25 + 9;
        if (spiel->spieler[r].spieler >= 1) return r;
    }
    for (int r = 9; r < SPIELFELD_SPIELER; ++r)
        if (spiel->spieler[r].spieler >= 1) return r;
    return -1;
}

} // namespace

void Spielansicht_Farben_Aufhellen(Spielansicht_Daten* v)
{
    if (!v || !v->spiel) return;
    for (int seite = 0; seite < 2; ++seite) {
        uint8_t* ziel = seite == 0 ? v->farben_a : v->farben_b;
        const uint8_t* quelle = team_farben(v->spiel->team[seite]);
        if (!quelle) continue;
        const int n = aufhell_faktor(quelle);
        for (int i = 0; i < 36; ++i) ziel[i] = static_cast<uint8_t>(std::min(quelle[i] * n / 100, 255));
    }
}

void Spielansicht_Spielerfarben(Spielansicht_Daten* v, int k, const uint8_t* seitenfarben, uint8_t* aus)
{
    if (!v || !v->spiel || !aus || k < 0 || k >= SPIELFELD_OBJEKTE) return;
    const Spielfeld_Daten* spiel = v->spiel;
    if (k < SPIELFELD_SPIELER) {
        if (spiel->spieler[k].spieler < 0) return;
        rgb_setzen(aus + 3 * HAAR, static_cast<uint16_t>(Spieler_Wert(SP_HAARFARBE, spiel->spieler[k].spieler, 0, READ)), OFFIZIELLE_HAAR);
        rgb_setzen(aus + 3 * HAUT, static_cast<uint16_t>(Spieler_Wert(SP_HAUTFARBE, spiel->spieler[k].spieler, 0, READ)), OFFIZIELLE_HAUT);
    } else {
        std::memcpy(aus + 3 * HAAR, OFFIZIELLE_HAAR, 3);
        std::memcpy(aus + 3 * HAUT, OFFIZIELLE_HAUT, 3);
    }
    const int seite = k < SPIELFELD_SEITE ? 0 : 1;
    if (seitenfarben && k < SPIELFELD_SPIELER && seitenfarben == (seite == 0 ? v->farben_a : v->farben_b)) {
        // The match's players wear the shirts settled for the match: the away side and both
        // goalkeepers in whatever stands apart from the others.
        uint8_t hemd[12];
        spielhemd(v, seite, spiel->objekt[k].torwart != 0, hemd);
        hemd_setzen(aus, hemd);
    } else if (seitenfarben) {
        // A spectator in a random club's colours: its goalkeeper or first shirt, the
        // second when he stands for an away player and the two first shirts look alike.
        int art = 0;
        if (spiel->objekt[k].torwart) {
            art = 2;
        } else if (k >= SPIELFELD_SEITE) {
            const int heim = Trikot_Get_Team_TrikotNr(spiel->team[0], 0);
            const int gast = Trikot_Get_Team_TrikotNr(spiel->team[1], 0);
            if (Trikot_Is_Trikot_Equal(heim, gast, TRIKOT_TOLERANZ, false)) art = 1;
        }
        hemd_setzen(aus, seitenfarben + 12 * art);
    } else {
        if (k == OBJ_SCHIRI) {
            // The option that stays unlike both clubs' first colour at the highest
            // tolerance; a later option wins a tie.
            const int a = gepackt(v->farben_a), b = gepackt(v->farben_b);
            int best = 0;
            for (int o = 0; o < 3; ++o) {
                const int option = gepackt(SCHIRI_OPTIONEN[o]);
                for (int t = 200; t >= best; --t) {
                    if (!Trikot_Farbe_Aehnlich(option, a, t) && !Trikot_Farbe_Aehnlich(option, b, t)) {
                        best = t;
                        Spielansicht_Schiri_Farbe = o;
                        break;
                    }
                }
            }
        }
        const uint8_t* o = SCHIRI_OPTIONEN[std::clamp(Spielansicht_Schiri_Farbe, 0, 2)];
        const uint8_t hemd_3[3] = {1, 1, 1}, hemd_4[3] = {240, 240, 240};
        std::memcpy(aus + 3 * HEMD_3, hemd_3, 3);
        std::memcpy(aus + 3 * HEMD_4, hemd_4, 3);
        std::memcpy(aus + 3 * HEMD_2, o, 3);
        for (int c = 0; c < 3; ++c) aus[3 * HEMD_1 + c] = static_cast<uint8_t>(o[c] * 65 / 100);
    }
    std::memset(aus + 3 * DUNKEL, 0, 3);
}

void Spielansicht_Palette_Null_Ersetzen(uint16_t* palette)
{
    if (!palette) return;
    for (int i = 0; i < 256; ++i)
        if (palette[i] == 0) palette[i] = 1;
}

int Spielansicht_Winterball(const Spielansicht_Daten* v)
{
    return v && v->spiel && v->spiel->wetter % 7 > 3 ? 1 : 0;
}

void Spielansicht_Palette_Umfaerben(Spielansicht_Daten* v, int k, int code, const uint8_t* seitenfarben,
                                    uint16_t* palette)
{
    const uint8_t* kunst = Spielansicht_Kunstpalette();
    if (!v || !palette || !kunst) return;
    switch (code) {
    case CODE_SPIELER:
    case CODE_LINIENRICHTER:
    case CODE_SCHIRI: {
        uint8_t satz[21] = {};
        Spielansicht_Spielerfarben(v, k, code == CODE_SPIELER ? seitenfarben : nullptr, satz);
        figur_palette(kunst, satz, palette);
        break;
    }
    case CODE_BALL:
    case CODE_ROTE_KARTE:
    case CODE_GELBE_KARTE: {
        uint8_t farbe[3] = {230, 230, 230};
        if (code == CODE_BALL && Spielansicht_Winterball(v)) farbe[1] = 100, farbe[2] = 0;
        if (code == CODE_ROTE_KARTE) farbe[0] = 255, farbe[1] = 0, farbe[2] = 0;
        if (code == CODE_GELBE_KARTE) farbe[0] = 255, farbe[1] = 255, farbe[2] = 0;
        std::fill(palette, palette + 256, uint16_t{0});
        gruppe_faerben(kunst, FARBGRUPPE_HEMD_3, farbe, palette);
        gruppe_faerben(kunst, FARBGRUPPE_HEMD_1, farbe, palette);
        schatten_setzen(palette);
        Spielansicht_Palette_Null_Ersetzen(palette);
        break;
    }
    case CODE_FAHNE:
        for (int i = 0; i < 256; ++i) palette[i] = pixel(kunst[3 * i] * 4, kunst[3 * i + 1] * 4, kunst[3 * i + 2] * 4);
        break;
    case CODE_PUBLIKUM: {
        if (!v->spiel) break;
        const int r = publikum_spieler(v->spiel);
        const int d = publikum_verein(v->spiel->team[0]);
        const uint8_t* farben = team_farben(d);
        uint8_t satz[21] = {};
        if (r >= 0) {
            Spielansicht_Spielerfarben(v, r, farben, satz);
        } else {
            // A match without players: officials' hair and skin over the club's shirt.
            std::memcpy(satz + 3 * HAAR, OFFIZIELLE_HAAR, 3);
            std::memcpy(satz + 3 * HAUT, OFFIZIELLE_HAUT, 3);
            if (farben) hemd_setzen(satz, farben);
        }
        figur_palette(kunst, satz, palette);
        break;
    }
    default:
        Msg_Debug("Spielansicht_Palette_Umfaerben: unbekannter Code %d", code);
        break;
    }
}

int Spielansicht_Paletten_Setzen(Spielansicht_Daten* v)
{
    if (!v || !v->spiel || !Spielansicht_Kunstpalette()) return 0;
    Spielfeld_Daten* spiel = v->spiel;
    Spielansicht_Farben_Aufhellen(v);
    for (int k = 0; k < SPIELFELD_SPIELER; ++k) {
        if (spiel->spieler[k].spieler < 0) continue;
        Spielansicht_Palette_Umfaerben(v, k, CODE_SPIELER, k < SPIELFELD_SEITE ? v->farben_a : v->farben_b,
                                       v->paletten[k]);
        spiel->objekt[k].darstellung = k;
    }
    Spielansicht_Palette_Umfaerben(v, OBJ_SCHIRI, CODE_SCHIRI, nullptr, v->paletten[OBJ_SCHIRI]);
    Spielansicht_Palette_Umfaerben(v, OBJ_LINIENRICHTER_1, CODE_LINIENRICHTER, nullptr, v->paletten[OBJ_LINIENRICHTER_1]);
    Spielansicht_Palette_Umfaerben(v, OBJ_LINIENRICHTER_2, CODE_LINIENRICHTER, nullptr, v->paletten[OBJ_LINIENRICHTER_2]);
    Spielansicht_Palette_Umfaerben(v, OBJ_BALL, CODE_BALL, nullptr, v->paletten[PALETTE_BALL]);
    spiel->objekt[OBJ_BALL].darstellung = PALETTE_BALL;
    Spielansicht_Palette_Umfaerben(v, 0, CODE_GELBE_KARTE, nullptr, v->paletten[PALETTE_GELBE_KARTE]);
    Spielansicht_Palette_Umfaerben(v, 0, CODE_ROTE_KARTE, nullptr, v->paletten[PALETTE_ROTE_KARTE]);
    Spielansicht_Palette_Umfaerben(v, 0, CODE_FAHNE, nullptr, v->paletten[PALETTE_FAHNE]);
    for (int p = PALETTE_PUBLIKUM; p < SPIELANSICHT_PALETTEN; ++p)
        Spielansicht_Palette_Umfaerben(v, 0, CODE_PUBLIKUM, nullptr, v->paletten[p]);
    return 1;
}

void Spielansicht_Zufallsfarben(Spielansicht_Daten* v)
{
    if (!v) return;
    for (int seite = 0; seite < 2; ++seite) {
        // A number below 1000 that is no club (or the transfer market) is drawn again;
        // the draws are capped.
        const uint8_t* quelle = nullptr;
        for (int versuch = 0; versuch < PUBLIKUM_VERSUCHE && !quelle; ++versuch) {
            const int d = SortMisch_Ansicht_Zufall(0, 32767) % 1000;
            if (d != Team_Globale.transfermarkt_team) quelle = team_farben(d);
        }
        if (!quelle && v->spiel) quelle = team_farben(v->spiel->team[seite]);
        if (quelle) std::memcpy(seite == 0 ? v->farben_a : v->farben_b, quelle, 36);
    }
}

Rastport* Spielansicht_Trikot_Bild(const uint8_t* farben, int art, int haar, int haut)
{
    if (!farben || art < 0 || art > 2) return nullptr;
    if (!Spielansicht_Kunstpalette() && !Spielansicht_Kunstpalette_Laden()) return nullptr;
    // The keeper's picture wears the keeper's shirt, the player's the home or away shirt.
    static constexpr int HEMD_ART[3] = {2, 0, 1};
    uint8_t satz[21] = {};
    rgb_setzen(satz + 3 * HAAR, haar, OFFIZIELLE_HAAR);
    rgb_setzen(satz + 3 * HAUT, haut, OFFIZIELLE_HAUT);
    hemd_setzen(satz, farben + 12 * HEMD_ART[art]);
    uint16_t palette[256] = {};
    figur_palette(Spielansicht_Kunstpalette(), satz, palette);

    const int animation = art == 0 ? ANIM_EDITOR_TORWART : ANIM_EDITOR_SPIELER;
    const bool war_geladen = Spielansicht_Animationen[animation].block != nullptr;
    if (!war_geladen && !Spielansicht_Framesatz_Eintrag_Laden(animation)) return nullptr;
    const uint8_t* figur = Spielansicht_Framesatz_Bild(animation, 9, 0);
    const int tiefe = W32_Win_Display.depth == 15 ? 15 : 16;
    Rastport* bild = figur ? Rastport_Erzeugen_Leer(TRIKOT_BILD_BREITE, TRIKOT_BILD_HOEHE, tiefe) : nullptr;
    if (bild) Spielansicht_Sprite_In_Bild(bild, figur, palette, 10, 4);
    if (!war_geladen) Spielansicht_Framesatz_Freigeben(animation);
    return bild;
}
