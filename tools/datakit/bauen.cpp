#include "datakit/bauen.h"

#include "datakit/ankuendigung.h"
#include "datakit/editor.h"
#include "datakit/filme.h"
#include "datakit/vorspann.h"
#include "datakit/gesicht.h"
#include "datakit/im_spiel.h"
#include "datakit/kalender_bilder.h"
#include "datakit/karte.h"
#include "datakit/mannschaft.h"
#include "datakit/kunst.h"
#include "datakit/lager.h"
#include "datakit/klang.h"
#include "datakit/schrift.h"
#include "datakit/spielfigur.h"
#include "datakit/stadion.h"
#include "datakit/spielstart.h"
#include "datakit/sterne.h"
#include "datakit/suche.h"
#include "datakit/training.h"
#include "datakit/transfer.h"
#include "datakit/trikots.h"
#include "datakit/verwaltung.h"
#include "datakit/wettbewerb_bilder.h"
#include "gfx/font.h"
#include "gfx/resdateien.h"
#include "gfx/rastport.h"
#include "gfx/resf.h"
#include "match/animation_tabelle.h"
#include "matchview/stadion_geometrie.h"
#include "os/os_file.h"
#include "platform/w32_memory.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace datakit {


std::string schriftordner()
{
    const char* e = std::getenv("TESSAROL_FONTS");
    return e && *e ? e : "/usr/share/fonts/truetype/dejavu";
}

namespace {

// Pictures from this many pixels up are stored zlib-packed; the game unpacks them
// before their first blit.
constexpr int PACKEN_AB = 4096;
// Backgrounds and big panels get the dither that hides 5-6-5 bands. A shape on a clear
// ground in a frame that big (the winner page's trophy) is dithered only where its colour
// runs: on its flat faces the pattern would only show as a 4-pixel grid.
constexpr int ZITTERN_AB = 150000;

Zittern zittern_fuer(const Leinwand& l)
{
    if (l.breite() * l.hoehe() < ZITTERN_AB) return Zittern::aus;
    int sichtbar = 0;
    for (int y = 0; y < l.hoehe(); ++y)
        for (int x = 0; x < l.breite(); ++x) sichtbar += l.at(x, y).a >= 0.5f;
    return sichtbar >= ZITTERN_AB ? Zittern::ueberall : Zittern::im_verlauf;
}

// The crests 0..1000: one for every club number the clubs file may give, 1000 the market's.
constexpr int WAPPEN_ANZAHL = 1001;

struct Bau {
    Resf_Schreiber w;
    bool ok = true;

    int anzahl() const { return static_cast<int>(w.verzeichnis.size()); }

    void luecke_bis(int n)
    {
        while (anzahl() < n) Resf_Schreiber_Leer(&w);
    }

    void bild(const Leinwand& l)
    {
        Rastport* rp = Rastport_Erzeugen(l.breite(), l.hoehe(), 16, 0, 0);
        if (!rp || !rp->bitmap) {
            ok = false;
            Rastport_Befreien(rp);
            return;
        }
        auto px = l.rgb565(zittern_fuer(l));
        std::memcpy(rp->bitmap->pixels, px.data(), px.size() * 2);
        if (l.breite() * l.hoehe() >= PACKEN_AB) {
            rp->bitmap->keep_pixels = 0;
            Bitmap_Packen(rp->bitmap, BITMAP_METHODE_ZLIB); // stays unpacked when packing does not pay
        }
        if (Resf_Schreiber_Rastport(&w, rp) < 0) ok = false;
        Rastport_Befreien(rp);
    }

    // A face part: keyed on 0 and blended through its alpha plane.
    void teil(const Leinwand& l)
    {
        Rastport* rp = Rastport_Erzeugen(l.breite(), l.hoehe(), 16, 0, 0);
        const size_t n = static_cast<size_t>(l.breite()) * l.hoehe();
        if (!rp || !rp->bitmap || !(rp->alpha = static_cast<uint8_t*>(W32_Memory_H_Alloc(n, "datakit: Gesichtsteil")))) {
            ok = false;
            Rastport_Befreien(rp);
            return;
        }
        auto px = l.rgb565(Zittern::aus, 0.5f / 255); // the same cut as the alpha bytes
        auto a = l.alpha8();
        std::memcpy(rp->bitmap->pixels, px.data(), n * 2);
        std::memcpy(rp->alpha, a.data(), n);
        rp->bitmap->keep_pixels = 0;
        Bitmap_Packen(rp->bitmap, BITMAP_METHODE_ZLIB);
        if (Resf_Schreiber_Rastport(&w, rp) < 0) ok = false;
        Rastport_Befreien(rp);
    }

    // A tint mask: a rastport with only its 1-bit mask plane.
    void maske(const Leinwand& l)
    {
        Rastport* rp = Rastport_Erzeugen(l.breite(), l.hoehe(), 16, 1, 1);
        if (!rp || !rp->mask) {
            ok = false;
            Rastport_Befreien(rp);
            return;
        }
        auto a = l.alpha8();
        for (size_t i = 0; i < a.size(); ++i)
            if (a[i] >= 128) rp->mask[i >> 3] = static_cast<uint8_t>(rp->mask[i >> 3] | (1u << (i & 7)));
        if (Resf_Schreiber_Rastport(&w, rp) < 0) ok = false;
        Rastport_Befreien(rp);
    }

    // A picture from 5-6-5 pixels, stored unpacked: the grass's grain and dither leave
    // the packer little to gain for much time.
    void bild565(int bw, int bh, const std::vector<uint16_t>& px)
    {
        Rastport* rp = Rastport_Erzeugen(bw, bh, 16, 0, 0);
        if (!rp || !rp->bitmap) {
            ok = false;
            Rastport_Befreien(rp);
            return;
        }
        std::memcpy(rp->bitmap->pixels, px.data(), px.size() * 2);
        if (Resf_Schreiber_Rastport(&w, rp) < 0) ok = false;
        Rastport_Befreien(rp);
    }

    // A picture with its 1-bit mask plane (set where the surface is opaque).
    void bild_maske(const Leinwand& l)
    {
        Rastport* rp = Rastport_Erzeugen(l.breite(), l.hoehe(), 16, 0, 1);
        if (rp) rp->bitmap = Bitmap_Erzeugen(l.breite(), l.hoehe(), 16, 0);
        if (!rp || !rp->mask || !rp->bitmap) {
            ok = false;
            Rastport_Befreien(rp);
            return;
        }
        auto px = l.rgb565();
        std::memcpy(rp->bitmap->pixels, px.data(), px.size() * 2);
        for (size_t i = 0; i < px.size(); ++i)
            if (px[i]) rp->mask[i >> 3] = static_cast<uint8_t>(rp->mask[i >> 3] | (1u << (i & 7)));
        if (Resf_Schreiber_Rastport(&w, rp) < 0) ok = false;
        Rastport_Befreien(rp);
    }

    // A 16-bit run-length sprite (type 40); an empty one keeps its number free.
    void sprite(const Sprite16& s)
    {
        if (s.w == 0) {
            Resf_Schreiber_Leer(&w);
            return;
        }
        uint32_t n = 0;
        uint8_t* blk = RLE_Block_Erzeugen16(s.px.data(), s.w, s.h, &n);
        if (!blk || Resf_Schreiber_Sprite(&w, blk, n, s.ax, s.ay) < 0) ok = false;
        W32_Memory_H_Free(blk);
    }

    void roh(int typ, const std::vector<uint8_t>& d)
    {
        if (Resf_Schreiber_Roh(&w, typ, d.data(), d.size()) < 0) ok = false;
    }

    void block(const std::vector<uint8_t>& d)
    {
        if (Resf_Schreiber_Block(&w, d.data(), static_cast<uint32_t>(d.size())) < 0) ok = false;
    }

    void schrift(const Schrift_Bild& s)
    {
        FONT* f = Font_Erzeugen();
        Rastport* strip = Rastport_Erzeugen(s.strip_breite, s.hoehe, 8, 0, 0);
        if (!f || !strip || !strip->bitmap) {
            ok = false;
            Font_Befreien(f);
            Rastport_Befreien(strip);
            return;
        }
        std::memcpy(strip->bitmap->pixels, s.strip.data(), s.strip.size());
        for (int i = 0; i < 224; ++i) {
            f->x_offset[i] = s.x_offset[i];
            f->width[i] = s.breite[i];
        }
        f->ascent = s.ascent;
        f->colour = 0xFFFF;
        f->spacing = s.abstand;
        f->coverage = 1;
        // A grey ramp, should the strip ever be drawn through its palette.
        for (int i = 0; i < 256; ++i) f->palette[3 * i] = f->palette[3 * i + 1] = f->palette[3 * i + 2] = static_cast<uint8_t>(i >> 2);
        f->glyphs = strip;
        if (Resf_Schreiber_Font(&w, f) < 0) ok = false;
        Font_Befreien(f);
    }
};

bool datei_schreiben(const std::string& pfad, const std::vector<uint8_t>& d)
{
    return Os_File_Write_Safely(pfad, d.data(), d.size());
}

void menue_res(Bau& b)
{
    b.bild(hintergrund(0));                          // 4000
    b.bild(status_plakette(true));                   // 4001
    b.bild(status_plakette(false));                  // 4002
    b.bild(dekoration());                            // 4003
    b.bild(menue_knopf(4));                          // 4004
    b.bild(menue_knopf(6));                          // 4005
    b.bild(menue_markierung(false));                 // 4006
    b.bild(menue_markierung(true));                  // 4007
    b.bild(weiter_knopf(true));                      // 4008
    b.bild(menue_knopf(5));                          // 4009
    b.luecke_bis(13);
    b.bild(weiter_knopf(false));                     // 4013
    b.bild(dialog_tafel());                          // 4014
    b.bild(kein_manager());                          // 4015
    b.bild(dialog_knopf(true, false));               // 4016
    b.bild(dialog_knopf(false, false));              // 4017
    b.bild(dialog_knopf(true, true));                // 4018
    b.bild(dialog_knopf(false, true));               // 4019
    b.bild(dialog_wappen_platte());                  // 4020
}

// Strength stars of the small rows (15 pixels a step).
constexpr int STERN_15 = 14;
// The large rows (50 pixels a step).
constexpr int STERN_50 = 46;
// The compact rows: 9 pixels a step below four stars, 7 from four stars on.
constexpr int STERN_9 = 8;
constexpr int STERN_7 = 7;

void global_res(Bau& b)
{
    // The attribute pictures, one block of 54 per size.
    for (Attributgroesse g : {Attributgroesse::gross, Attributgroesse::training, Attributgroesse::klein_an,
                              Attributgroesse::winzig, Attributgroesse::klein, Attributgroesse::mittel})
        for (int a = 0; a < ATTRIBUTE; ++a) b.bild(attribut_bild(a, g)); // 8000..8323
    b.luecke_bis(324);
    b.bild(stern(Sternart::voll, STERN_15));          // 8324
    b.bild(stern(Sternart::halb, STERN_15));          // 8325
    b.bild(stern(Sternart::hintergrund_1, STERN_15)); // 8326
    b.bild(stern(Sternart::hintergrund, STERN_15));   // 8327
    b.bild(stern(Sternart::halb_abzug, STERN_15));    // 8328
    b.bild(stern(Sternart::abzug, STERN_15));         // 8329
    b.bild(stern(Sternart::grenze, STERN_15));        // 8330
    b.bild(abdunkler()); // 8331
    b.bild(typ_plakette(2)); // 8332 midfielder
    b.bild(typ_plakette(1)); // 8333 defender
    b.bild(typ_plakette(3)); // 8334 forward
    b.bild(typ_plakette(0)); // 8335 keeper
    b.bild(fitness(3));      // 8336
    b.bild(fitness(4));      // 8337
    b.bild(fitness(0));      // 8338
    b.bild(fitness(1));      // 8339
    b.bild(fitness(2));      // 8340
}

constexpr int POKALE = 40;
// Portrait numbers run 0..44; the scroll knob of the wizard follows them.
constexpr int PORTRAITS = 45;

void vosk_res(Bau& b)
{
    b.bild(spielleiste());                                     // 12000
    for (int i = 0; i < 9; ++i) b.bild(spielleiste_knopf(i, true)); // 12001..12009
    for (int i = 0; i < 10; ++i) b.bild(spielleiste_knopf(i, false)); // 12010..12019
    // The start screen and the new-game wizard.
    b.luecke_bis(23);
    b.bild(start_hintergrund());                               // 12023
    b.bild(adress_feld());                                     // 12024
    b.bild(adress_etikett());                                  // 12025
    b.luecke_bis(27);
    b.bild(start_knopf(true));                                 // 12027
    b.bild(start_knopf(false));                                // 12028
    b.bild(netz_schalter(true));                               // 12029
    b.bild(netz_schalter(false));                              // 12030
    b.bild(zeile_hover(Zeilenart::land_liga));                 // 12031
    b.bild(zeile_hover(Zeilenart::verein));                    // 12032
    b.bild(zeile_hover(Zeilenart::schwierigkeit));             // 12033
    b.bild(halten_hover());                                    // 12034
    b.bild(rollbalken());                                      // 12035
    b.bild(spielerliste_decke());                              // 12036
    b.bild(spielerliste_zeile(false));                         // 12037
    b.bild(spielerliste_zeile(true));                          // 12038
    b.bild(spielerliste_balken());                             // 12039
    b.teil(portrait_rahmen());                                 // 12040
    b.bild(name_tafel());                                      // 12041
    b.bild(listen_tafel(Tafelart::schwierigkeit));             // 12042
    b.bild(listen_tafel(Tafelart::portrait));                  // 12043
    b.bild(listen_tafel(Tafelart::verein));                    // 12044
    b.bild(zaehler_tafel());                                   // 12045
    b.bild(ziffern_streifen());                                // 12046
    b.bild(zaehler_knopf(true, true));                         // 12047
    b.bild(zaehler_knopf(true, false));                        // 12048
    b.bild(zaehler_knopf(false, true));                        // 12049
    b.bild(zaehler_knopf(false, false));                       // 12050
    b.bild(listen_tafel(Tafelart::land_liga));                 // 12051
    b.teil(gewaehlt_marke());                                  // 12052
    b.luecke_bis(54);
    b.bild(halten_haken());                                    // 12054
    b.luecke_bis(57);
    b.bild(assistent_hintergrund(true));                       // 12057
    b.bild(assistent_hintergrund(false));                      // 12058
    b.bild(blaetter_knopf(false, true));                       // 12059
    b.bild(blaetter_knopf(false, false));                      // 12060
    b.bild(blaetter_knopf(true, true));                        // 12061
    b.bild(blaetter_knopf(true, false));                       // 12062
    b.bild(land_platte());                                     // 12063
    b.luecke_bis(65);
    for (int s = 0; s < 5; ++s) b.bild(schwierigkeit_plakette(s)); // 12065..12069
    for (int i = 0; i < PORTRAITS; ++i) b.bild(manager_portrait(i)); // 12070..12114
    b.luecke_bis(128);
    b.bild(rollknopf());                                       // 12128
    b.luecke_bis(134);
    b.bild(ankuendigung_knopf());                              // 12134
    for (int i = 0; i < POKALE; ++i) b.bild(pokal(i));         // 12135..
    // The competition overview's frame from 12200 (its own numbers lie on the portraits).
    b.luecke_bis(200);
    b.bild(tabelle_schalter(true));   // 12200 player filter on
    b.bild(tabelle_schalter(false));  // 12201 player filter
    b.bild(tabelle_tafel(3));         // 12202 strengths
    b.bild(tabelle_schalter(true));   // 12203 part toggle pressed
    b.bild(tabelle_schalter(false));  // 12204 part toggle
    b.bild(tabelle_schalter(true));   // 12205 live on
    b.bild(tabelle_schalter(false));  // 12206 live
    for (int r : {-1, 1, -1, 1, -1, 1}) {  // 12207..12218: competition, matchday, group
        b.bild(tabelle_pfeil(r, true));
        b.bild(tabelle_pfeil(r, false));
    }
    b.bild(tabelle_schild());         // 12219
    b.luecke_bis(221);
    b.bild(tabelle_tafel(0));         // 12221 league table
    b.luecke_bis(223);
    for (int i = 0; i < 5; ++i) b.bild(tabelle_form(i)); // 12223..12227
    b.bild(tabelle_balken_knopf());   // 12228
    b.bild(tabelle_balken_spur(364)); // 12229
    b.bild(tabelle_tafel(1));         // 12230 knock-out table
    b.bild(tabelle_ko_band(false));   // 12231 out
    b.bild(tabelle_ko_band(true));    // 12232 through
    b.luecke_bis(253);
    b.bild(tabelle_tafel(2));         // 12253 pairings
    b.luecke_bis(255);
    b.bild(tabelle_schalter(true));   // 12255 own fixtures on
    b.bild(tabelle_schalter(false));  // 12256 own fixtures
}

// The ranking and title screens from 16148.

// The calendar's pictures: its progress box, the client's network indicator and the
// turn timer's digits.
void lumo_res(Bau& b)
{
    b.luecke_bis(23);
    b.bild(fortschritt_kasten());                             // 20023
    b.bild(fortschritt_balken());                             // 20024
    for (int i = 0; i < 3; ++i) b.bild(netz_menue(i));        // 20025..20027
    for (int i = 0; i < 3; ++i) b.bild(netz_warten(i));       // 20028..20030
    b.luecke_bis(164);
    b.bild(zugzeit_ziffern());                                // 20164
}

void quille_res(Bau& b)
{
    // The stadium's message panel and its two pictures (entries 1 and 3 are loaded
    // into the panel, not shown on their own).
    b.bild(stadion_info_tafel());                              // 16000
    b.bild(stadion_info_bild(false));                          // 16001 a new stadium or stand
    b.luecke_bis(3);
    b.bild(stadion_info_bild(true));                           // 16003 new seats
    // The winner page and the trophies of the competition pictures 0..17.
    b.bild(sieger_tafel());                                    // 16004
    for (int k = 0; k < 18; ++k) b.bild(sieger_pokal(k));      // 16005..16022
    // The save and load panels.
    b.luecke_bis(68);
    b.bild(spielstand_tafel(false));                           // 16068 load
    b.bild(spielstand_tafel(true));                            // 16069 save
    for (int i = 0; i < 2; ++i) {
        b.bild(buero_knopf(92, 38, Knopfzustand::normal));     // 16070, 16072
        b.bild(buero_knopf(92, 38, Knopfzustand::gedrueckt));  // 16071, 16073
    }
    b.bild(listenband(612, 26, 0));                            // 16074 the chosen slot
    b.bild(listenband(612, 26, 1));                            // 16075 the slot under the pointer
    // The stadium.
    b.bild(stadion_tafel());                                   // 16076
    // The next model's button stands in the model block, from (306, 483) to its right edge.
    b.bild(buero_knopf(108, 32, Knopfzustand::normal));        // 16077 build the next model
    b.bild(buero_knopf(108, 32, Knopfzustand::gedrueckt));     // 16078
    b.bild(buero_knopf(120, 34, Knopfzustand::normal));        // 16079 build comfort
    b.luecke_bis(81);
    b.bild(buero_knopf(120, 34, Knopfzustand::normal));        // 16081 build capacity
    b.bild(buero_knopf(120, 34, Knopfzustand::gedrueckt));     // 16082 both pressed
    for (int m = 0; m < 6; ++m) b.bild(stadion_modell(m));     // 16083..16088
    for (int i = 0; i < 3; ++i) b.bild(pfeilleiste(-1));       // 16089..16091 price, comfort, capacity
    // The match finances.
    b.bild(finanz_tafel());                                    // 16092
    b.bild(finanz_pfeil(true, false));                         // 16093 earlier
    b.bild(finanz_pfeil(true, true));                          // 16094
    b.bild(finanz_pfeil(false, false));                        // 16095 later
    b.bild(finanz_pfeil(false, true));                         // 16096
    b.bild(bilanz_zeichen(true));                              // 16097
    b.bild(bilanz_zeichen(false));                             // 16098
    // The sponsors.
    b.luecke_bis(99);
    b.bild(werbung_tafel());                                   // 16099
    b.bild(buero_knopf(116, 36, Knopfzustand::normal));        // 16100 accept
    b.bild(buero_knopf(116, 36, Knopfzustand::gedrueckt));     // 16101
    b.bild(buero_knopf(116, 36, Knopfzustand::normal));        // 16102 next offer
    b.bild(buero_knopf(116, 36, Knopfzustand::gedrueckt));     // 16103
    b.bild(buero_knopf(116, 36, Knopfzustand::normal));        // 16104 automatic off
    b.bild(buero_knopf(116, 36, Knopfzustand::normal, true));  // 16105 automatic on
    b.bild(marke_abloesbar());                                 // 16106
    b.bild(marke_ohne());                                      // 16107
    for (int s = 0; s < WERBEPARTNER; ++s) b.bild(werbepartner_logo(s, true));  // 16108..16127
    for (int s = 0; s < WERBEPARTNER; ++s) b.bild(werbepartner_logo(s, false)); // 16128..16147

    // The rankings.
    b.luecke_bis(148);
    b.bild(rangliste_tafel(0));       // 16148 last ten matches
    b.bild(rangliste_tafel(1));       // 16149 lists
    b.bild(rangliste_reiter(false));  // 16150 tab
    b.bild(rangliste_reiter(true));   // 16151 tab, active
    b.bild(tabelle_balken_knopf());   // 16152
    b.bild(tabelle_balken_spur(272)); // 16153
    b.bild(rangliste_band(0));        // 16154 lost
    b.bild(rangliste_band(1));        // 16155 won
    b.bild(rangliste_band(2));        // 16156 drawn
    for (int p = 1; p <= 3; ++p) b.bild(rangliste_medaille(p)); // 16157..16159
    b.bild(rangliste_pfeil(true, false));  // 16160
    b.bild(rangliste_pfeil(true, true));   // 16161
    b.bild(rangliste_pfeil(false, false)); // 16162
    b.bild(rangliste_pfeil(false, true));  // 16163
    // The announcement panels.
    b.luecke_bis(165);
    b.bild(vor_menue_tafel());                     // 16165 before the menus
    b.bild(seite_kopf());                          // 16166 the column heads' band of the pages
    b.luecke_bis(168);
    for (int art = 2; art <= 4; ++art) b.bild(nach_spiel_tafel(art)); // 16168..16170 goals, statistics, finances
    b.bild(ergebnis_ziffern());                    // 16171
    // The result and table pages: the sheet, back, on, close (each pressed too).
    b.bild(seite_blatt());                         // 16172
    b.bild(seite_pfeil(true, false));              // 16173
    b.bild(seite_pfeil(true, true));               // 16174
    b.bild(seite_pfeil(false, false));             // 16175
    b.bild(seite_pfeil(false, true));              // 16176
    b.bild(seite_schliessen(false));               // 16177
    b.bild(seite_schliessen(true));                // 16178
    // The options (their scroll button is 16152 of the rankings).
    b.luecke_bis(179);
    b.bild(optionen_tafel());                                  // 16179
    b.bild(scroll_bahn());                                     // 16180
    b.bild(buero_knopf(80, 34, Knopfzustand::normal));         // 16181 close
    b.bild(buero_knopf(80, 34, Knopfzustand::gedrueckt));      // 16182
    b.bild(haken());                                           // 16183
    b.bild(listenband(612, 26, 1));                            // 16184 the row under the pointer
}

void brann_res(Bau& b)
{
    // The substitution window over a running match.
    b.bild(einsetzen_liste());          // 24000
    b.bild(einsetzen_zeile(false));     // 24001
    b.bild(einsetzen_zeile(true));      // 24002
    b.bild(einsetzen_grau());           // 24003
    b.bild(einsetzen_zeiger());         // 24004
    b.bild(einsetzen_haken(false));     // 24005 warm-up off
    b.bild(einsetzen_haken(true));      // 24006 warm-up on
    b.bild(einsetzen_wechsel(false));   // 24007 going off
    b.bild(einsetzen_wechsel(true));    // 24008 coming on
    b.bild(einsetzen_stern_umriss());   // 24009
    b.luecke_bis(10);
    for (int i = 0; i < 4; ++i) b.bild(status_zeichen(i)); // 24010..24013: red, yellow-red, yellow, injured
    b.bild(einsetzen_feld());           // 24014 the small pitch
    // The tactics window over a running match.
    b.bild(taktik_im_spiel_fenster());  // 24015
    b.bild(taktik_im_spiel_spur());     // 24016
    b.bild(taktik_im_spiel_knauf());    // 24017
    b.bild(taktik_im_spiel_pfeil(true, false));   // 24018 up
    b.bild(taktik_im_spiel_pfeil(true, true));    // 24019
    b.bild(taktik_im_spiel_pfeil(false, false));  // 24020 down
    b.bild(taktik_im_spiel_pfeil(false, true));   // 24021
    b.bild(taktik_schalter(46, 16, false, false)); // 24022 switch off
    b.bild(taktik_schalter(46, 16, true, false));  // 24023 switch on
    // The line-up screen: its three buttons pressed (24024-24026), then plain (24028-24030).
    b.luecke_bis(24);
    b.bild(team_knopf(Knopfzustand::gedrueckt));          // 24024 formations
    b.bild(team_knopf(Knopfzustand::gedrueckt, true));    // 24025 automatic, on
    b.bild(team_knopf(Knopfzustand::gedrueckt));          // 24026 opponent
    b.luecke_bis(28);
    for (int i = 0; i < 3; ++i) b.bild(team_knopf(Knopfzustand::normal)); // 24028..24030
    b.luecke_bis(36);
    for (int t : MANNSCHAFT_TYP_FOLGE) b.bild(zeilen_typ(t)); // 24036..24039
    b.bild(zeilen_band(577, 17, 2));                      // 24040 unavailable
    b.bild(aufstellung_feld());                           // 24041
    for (int s : {3, 0, 1, 2, 4}) b.bild(zeilen_fitness(s)); // 24042..24046
    b.bild(aufstellung_liste());                          // 24047
    b.bild(zeilen_band(578, 17, 0));                      // 24048 chosen
    b.bild(zeilen_band(578, 17, 1));                      // 24049 under the pointer
    b.luecke_bis(54);
    for (int t : MANNSCHAFT_TYP_FOLGE) b.bild(marke(t, false)); // 24054..24057
    b.luecke_bis(62);
    for (int t : MANNSCHAFT_TYP_FOLGE) b.bild(marke(t, true));  // 24062..24065
    // The formation screen.
    for (int i = 0; i < 3; ++i) b.bild(team_knopf(Knopfzustand::gedrueckt)); // 24066..24068
    for (int i = 0; i < 3; ++i) b.bild(team_knopf(Knopfzustand::normal));    // 24069..24071
    b.bild(formation_knopf(true));                        // 24072
    for (int i = 0; i < 3; ++i) b.bild(formation_knopf(false)); // 24073..24075
    b.bild(formation_tafel());                            // 24076
    b.bild(plakette(false));                              // 24077
    b.bild(plakette(true));                               // 24078
    for (int t : MANNSCHAFT_TYP_FOLGE) b.bild(plaketten_typ(t, false)); // 24079..24082
    for (int t : MANNSCHAFT_TYP_FOLGE) b.bild(plaketten_typ(t, true));  // 24083..24086
    b.luecke_bis(88);
    b.bild(stern(Sternart::voll, STERN_9));        // 24088
    b.bild(stern(Sternart::halb, STERN_9));        // 24089
    b.bild(stern(Sternart::halb, STERN_7));        // 24090
    b.bild(stern(Sternart::voll, STERN_7));        // 24091
    b.bild(stern(Sternart::grenze, STERN_7));      // 24092
    b.bild(stern(Sternart::grenze, STERN_9));      // 24093
    b.bild(stern(Sternart::abzug, STERN_7));       // 24094
    b.bild(stern(Sternart::abzug, STERN_9));       // 24095
    b.bild(stern(Sternart::halb_abzug, STERN_7));  // 24096
    b.bild(stern(Sternart::halb_abzug, STERN_9));  // 24097
    for (int t : MANNSCHAFT_TYP_FOLGE) b.bild(diagramm_punkt(t)); // 24098..24101
    // The loans screen.
    b.luecke_bis(102);
    b.bild(buero_knopf(200, 40, Knopfzustand::gedrueckt));     // 24102 confirm, pressed
    b.bild(buero_knopf(200, 40, Knopfzustand::normal));        // 24103
    b.bild(buero_knopf(280, 36, Knopfzustand::gedrueckt));     // 24104 lender, pressed
    b.bild(buero_knopf(280, 36, Knopfzustand::normal));        // 24105
    b.bild(bank_tafel());                                      // 24106
    b.bild(bank_bild());                                       // 24107
    b.bild(pfeilleiste(-1));                                   // 24108 amount
    b.bild(pfeilleiste(-1));                                   // 24109 term and rate
    // The pressed part of an arrow strip (the stadium's too): minus ten, minus one,
    // plus ten, plus one.
    for (int teil : {0, 1, 3, 2}) b.bild(pfeilleiste(teil));  // 24110..24113
    // The tactics screen.
    b.luecke_bis(114);
    b.bild(taktik_bild(0, true));                          // 24114
    b.bild(taktik_bild(0, false));                         // 24115
    b.bild(taktik_schalter(180, 30, false, false));        // 24116
    b.bild(taktik_schalter(180, 30, true, false));         // 24117
    b.bild(taktik_schalter(180, 30, true, true));          // 24118
    b.bild(taktik_bild(1, true));                          // 24119
    b.bild(taktik_bild(1, false));                         // 24120
    b.bild(taktik_schalter(180, 30, false, false));        // 24121
    b.bild(taktik_schalter(180, 30, true, false));         // 24122
    b.bild(taktik_schalter(180, 30, true, true));          // 24123
    for (int v = 0; v < 10; ++v) b.bild(taktik_wert(2, v)); // 24124..24133
    auto pfeile = [&b] {
        b.bild(taktik_pfeil(false, false));
        b.bild(taktik_pfeil(false, true));
        b.bild(taktik_pfeil(true, false));
        b.bild(taktik_pfeil(true, true));
    };
    pfeile();                                              // 24134..24137
    b.bild(taktik_bild(3, false));                         // 24138
    b.bild(taktik_bild(3, true));                          // 24139
    b.bild(taktik_schalter(276, 30, false, false));        // 24140
    b.bild(taktik_schalter(276, 30, true, false));         // 24141
    b.bild(taktik_schalter(276, 30, true, true));          // 24142 pressed while on
    b.bild(taktik_schalter(276, 30, false, true));         // 24143 pressed while off
    for (int v = 0; v < 5; ++v) b.bild(taktik_wert(4, v)); // 24144..24148
    pfeile();                                              // 24149..24152
    for (int v = 0; v < 7; ++v) b.bild(taktik_wert(5, v)); // 24153..24159
    pfeile();                                              // 24160..24163
    for (int v = 0; v < 5; ++v) b.bild(taktik_wert(6, v)); // 24164..24168
    pfeile();                                              // 24169..24172
    b.bild(taktik_tafel());                                // 24173
    b.bild(zeilen_band(579, 16, 0));                       // 24174 chosen
    b.luecke_bis(179);
    b.bild(zeilen_band(108, 16, 3));                       // 24179 role columns under the pointer
    b.bild(zeilen_band(579, 16, 1));                       // 24180 under the pointer
    b.bild(zeilen_band(579, 16, 2));                       // 24181 unavailable
    for (int s : {2, 0, 1, 3}) b.bild(rolle(s, false));    // 24182..24185
    b.luecke_bis(187);
    for (int s : {2, 0, 1, 3}) b.bild(rolle(s, true));     // 24187..24190
}

void pavo_res(Bau& b)
{
    b.bild(karte());                                              // 28000
    b.bild(karte_attributleiste());                               // 28001
    b.luecke_bis(4);
    b.bild(karten_knopf(Kartenknopf::links, false));              // 28004
    b.bild(karten_knopf(Kartenknopf::rechts, false));             // 28005
    b.bild(karten_knopf(Kartenknopf::links, true));               // 28006
    b.bild(karten_knopf(Kartenknopf::rechts, true));              // 28007
    b.bild(karten_knopf(Kartenknopf::talente, true));             // 28008
    b.bild(karten_knopf(Kartenknopf::talente, false));            // 28009
    b.bild(karten_knopf(Kartenknopf::schliessen, false));         // 28010
    b.bild(karten_knopf(Kartenknopf::schliessen, true));          // 28011
    b.luecke_bis(12);
    b.bild(stern(Sternart::voll, STERN_50));        // 28012
    b.bild(stern(Sternart::halb, STERN_50));        // 28013
    b.bild(stern(Sternart::hintergrund, STERN_50)); // 28014
    b.bild(stern(Sternart::halb_abzug, STERN_50));  // 28015
    b.bild(stern(Sternart::abzug, STERN_50));       // 28016
    b.bild(stern(Sternart::grenze, STERN_50));      // 28017
    b.bild(aktiv_marke());                          // 28018
    // The transfer market.
    b.bild(transfer_brett());                       // 28019
    b.bild(transfer_zeile(3, false));               // 28020 unavailable (blended)
    b.bild(transfer_zeile(1, false));               // 28021 own row chosen
    b.bild(transfer_zeile(0, false));               // 28022 own row
    b.bild(transfer_zeile(2, false));               // 28023 own row under the pointer (pulses)
    b.bild(transfer_zeile(1, true));                // 28024 market row chosen
    b.bild(transfer_zeile(0, true));                // 28025 market row
    b.bild(transfer_zeile(2, true));                // 28026 market row under the pointer (pulses)
    for (int s = 0; s < 4; ++s) b.bild(scout_portrait(s)); // 28027..28030
    b.bild(scout_pfeil(false, true));               // 28031 previous scout pressed
    b.bild(scout_pfeil(false, false));              // 28032 previous scout
    b.bild(scout_pfeil(true, true));                // 28033 next scout pressed
    b.bild(scout_pfeil(true, false));               // 28034 next scout
    b.bild(scout_senden(true));                     // 28035 send pressed
    b.bild(scout_senden(false));                    // 28036 send
    // The price negotiation.
    b.bild(verhandlung_tafel());                    // 28037
    for (int a = 0; a < 3; ++a) b.bild(verhandlung_balken(a)); // 28038..28040
    b.bild(gebot_knopf(false, false));              // 28041 + 10000
    b.bild(gebot_knopf(false, true));               // 28042 pressed
    b.bild(gebot_knopf(true, false));               // 28043 + 100000
    b.bild(gebot_knopf(true, true));                // 28044 pressed
    b.bild(verhandlung_knopf(76, false, rgb(54, 84, 124))); // 28045 finish
    b.bild(verhandlung_knopf(76, true, rgb(54, 84, 124)));  // 28046 pressed
    b.bild(karte_knopf(true));                      // 28047 player card pressed
    b.bild(karte_knopf(false));                     // 28048 player card
    b.bild(verhandlung_knopf(120, true, rgb(40, 132, 96)));  // 28049 start pressed
    b.bild(verhandlung_knopf(120, false, rgb(40, 132, 96))); // 28050 start
    // The talents panel: the maps, the info panel, the places and the buttons.
    b.bild(talente_karte(false));                   // 28051 field player
    b.bild(talente_karte(true));                    // 28052 keeper
    b.bild(talente_info());                         // 28053
    b.bild(talente_feld(false));                    // 28054
    b.bild(talente_feld(true));                     // 28055
    b.bild(talente_knopf(true, false, true));       // 28056 close pressed
    b.bild(talente_knopf(true, false, false));      // 28057 close
    b.bild(talente_knopf(false, true, true));       // 28058 next pressed
    b.bild(talente_knopf(false, true, false));      // 28059 next
    b.bild(talente_knopf(false, false, true));      // 28060 previous pressed
    b.bild(talente_knopf(false, false, false));     // 28061 previous
    b.bild(karten_knopf(Kartenknopf::rechts, false, true)); // 28062
    b.bild(karten_knopf(Kartenknopf::links, false, true));  // 28063
    for (int a = 0; a < 40; ++a) b.bild(talente_wirkung(a));             // 28064..28103
    b.bild(talente_gelernt(true));                                       // 28104
    b.bild(talente_gelernt(false));                                      // 28105
    for (int a = 0; a < 40; ++a) b.bild(talente_gesperrt(talent_platz(a).groesse)); // 28106..28145
    for (int i = 0; i < 6; ++i) b.bild(talente_gesperrt(66));            // 28146..28151
    // The scouting screen.
    b.luecke_bis(152);
    b.bild(suche_brett(false));                                   // 28152
    b.bild(suche_knopf(false, rgb(40, 132, 96), 92));             // 28153 forward
    b.bild(suche_knopf(true, rgb(40, 132, 96), 92));              // 28154 pressed
    b.bild(suche_knopf(false, rgb(54, 84, 124), 92));             // 28155 back
    b.bild(suche_knopf(true, rgb(54, 84, 124), 92));              // 28156 pressed
    b.bild(suche_rahmen());                                       // 28157
    b.bild(suche_rahmen());                                       // 28158
    for (int s = 0; s < 4; ++s) b.bild(scout_portrait(s, true));  // 28159..28162
    b.bild(info_zeile());                                         // 28163
    // The continent buttons' shapes in their numbering (normal, then on).
    static constexpr int KONTINENT_BILD[15] = {190, 188, 186, 164, 166, 170, 168, 172, 174, 182, 192, 184, 176, 180, 178};
    for (int e = 164; e < 194; ++e)
        for (int k = 0; k < 15; ++k)
            if (e == KONTINENT_BILD[k] || e == KONTINENT_BILD[k] + 1) b.bild(kontinent_knopf(k, e != KONTINENT_BILD[k]));
    for (int k = 0; k < 15; ++k) b.bild(kontinent_gewaehlt(k)); // 28194..28208
    b.luecke_bis(210);
    for (int k = 0; k < 15; ++k) b.bild(kontinent_klein(k));   // 28210..28224
    b.bild(suche_balken(true));                                   // 28225 the bar's cover
    b.bild(suche_balken(false));                                  // 28226 the bar
    b.bild(suche_fertig(false));                                  // 28227
    b.bild(suche_fertig(true));                                   // 28228
    b.luecke_bis(241);
    b.bild(suche_brett(true));                                    // 28241
    b.bild(suche_log());                                          // 28242
    b.bild(suche_fund());                                         // 28243
    b.bild(suche_knopf(true, rgb(54, 84, 124), 150));             // 28244 leave/skip pressed
    b.bild(suche_knopf(false, rgb(54, 84, 124), 150));            // 28245 leave/skip
    b.bild(karte_knopf(true));                                    // 28246 card pressed
    b.bild(karte_knopf(false));                                   // 28247 card
    b.bild(suche_knopf(true, rgb(40, 132, 96), 150));             // 28248 sign pressed
    b.bild(suche_knopf(false, rgb(40, 132, 96), 150));            // 28249 sign
    // The training screen.
    b.luecke_bis(254);
    b.bild(training_brett());                                     // 28254
    b.bild(training_zeile_gesperrt());                            // 28255 unavailable player
    b.bild(training_zeile(true));                                 // 28256 chosen row
    b.bild(training_zeile(false));                                // 28257 row
    b.bild(training_zeile_zeiger());                              // 28258 under the pointer
    b.bild(training_lernbalken(true, 182, 12));                   // 28259 learn bar
    b.bild(training_lernbalken(false, 182, 12));                  // 28260 its empty part
    b.bild(training_lernbalken(true, 30, 6));                     // 28261 a row's learn bar
    b.bild(training_lernbalken(false, 30, 6));                    // 28262 its empty part
    b.bild(training_knopf(180, 30, true, rgb(40, 132, 96)));      // 28263 session pressed
    b.bild(training_knopf(180, 30, false, rgb(40, 132, 96)));     // 28264 session
    b.bild(training_knopf(220, 30, true, rgb(150, 120, 40)));     // 28265 automatic training on
    b.bild(training_knopf(220, 30, false, rgb(54, 84, 124)));     // 28266 off
    b.bild(training_bildrahmen(false));                           // 28267 the current attribute
    b.bild(training_bildrahmen(true));                            // 28268 pressed
    b.bild(training_pfeil(false, true));                          // 28269 back pressed
    b.bild(training_pfeil(false, false));                         // 28270 back
    b.bild(training_pfeil(true, true));                           // 28271 forward pressed
    b.bild(training_pfeil(true, false));                          // 28272 forward
    b.luecke_bis(274);
    b.bild(training_fensterpfeil(false));                         // 28274 back beside the window
    b.bild(training_fensterpfeil(true));                          // 28275 forward
    b.bild(karten_knopf(Kartenknopf::talente, false));            // 28276 talents
    b.bild(karten_knopf(Kartenknopf::talente, true));             // 28277 pressed
    // The training session.
    b.luecke_bis(278);
    b.bild(sitzung_tafel());                                      // 28278
    b.bild(lern_tafel());                                         // 28279
    b.bild(sitzung_balken_senkrecht());                           // 28280
    b.bild(auto_anzeige(false));                                  // 28281
    b.bild(auto_anzeige(true));                                   // 28282
    b.bild(fortschritt_balken(true, farbe::gold));                       // 28283 learn bar
    b.bild(fortschritt_balken(false, farbe::gold));                      // 28284 its empty part
    b.bild(fortschritt_balken(true, farbe::akzent_hell));                // 28285 hundred points
    b.bild(fortschritt_balken(false, farbe::akzent_hell));               // 28286 its empty part
    b.bild(training_knopf(140, 30, false, rgb(54, 84, 124)));     // 28287 auto-stop off
    b.bild(training_knopf(140, 30, true, rgb(150, 120, 40)));     // 28288 on
    b.bild(training_knopf(140, 30, false, rgb(40, 132, 96)));     // 28289 start / stop
    b.bild(training_knopf(140, 30, true, rgb(40, 132, 96)));      // 28290 pressed
    b.bild(training_knopf(140, 30, false, rgb(120, 60, 60)));     // 28291 close
    b.bild(training_knopf(140, 30, true, rgb(120, 60, 60)));      // 28292 pressed
    b.bild(training_knopf(140, 30, false, rgb(40, 132, 96)));     // 28293 continue
    b.bild(training_knopf(140, 30, true, rgb(40, 132, 96)));      // 28294 pressed
    b.bild(bericht_tafel(300, 150, mit_alpha(farbe::akzent_hell, 0.8f))); // 28295 summary
    b.bild(bericht_tafel(290, 140, rgb(200, 60, 60)));            // 28296 setback
    b.bild(abzug_marke());                                        // 28297
    b.luecke_bis(298);
    b.bild(popup_zeile(false, false));              // 28298 the editor's attribute window: top of the right column
    b.bild(popup_zeile(true, false));               // 28299 under the pointer
    b.bild(popup_kopf());                           // 28300
    b.bild(popup_zeile(true, false));               // 28301
    b.luecke_bis(303);
    b.bild(popup_zeile(false, false));              // 28303
    b.bild(popup_zeile(false, true));               // 28304
    b.bild(popup_zeile(true, true));                // 28305
    b.bild(popup_leer());                           // 28306
    b.bild(popup_marke(false));                     // 28307
    b.bild(popup_marke(true));                      // 28308
    b.bild(editor_schloss());                       // 28309 the editor's locked attribute
    b.bild(popup_decke());                          // 28310
    b.bild(popup_knopf(Popupknopf::schliessen, false)); // 28311
    b.bild(popup_knopf(Popupknopf::schliessen, true));  // 28312
    b.bild(popup_knopf(Popupknopf::zurueck, true));     // 28313
    b.bild(popup_knopf(Popupknopf::zurueck, false));    // 28314
    b.bild(popup_knopf(Popupknopf::vor, true));         // 28315
    b.bild(popup_knopf(Popupknopf::vor, false));        // 28316
    b.bild(popup_typ(2));                           // 28317 midfielder
    b.bild(popup_typ(3));                           // 28318 forward
    b.bild(popup_typ(1));                           // 28319 defender
    b.bild(popup_typ(0));                           // 28320 keeper
    // The training camp: selection, camp window, result.
    b.bild(lager_tafel());                                        // 28321
    b.bild(lager_wert_decke());                                   // 28322
    b.bild(lager_pfeil(false, true));                             // 28323 previous pressed
    b.bild(lager_pfeil(false, false));                            // 28324 previous
    b.bild(lager_pfeil(true, true));                              // 28325 next pressed
    b.bild(lager_pfeil(true, false));                             // 28326 next
    b.bild(lager_knopf(180, 40, true, rgb(40, 132, 96)));         // 28327 book pressed
    b.bild(lager_knopf(180, 40, false, rgb(40, 132, 96)));        // 28328 book
    b.bild(lager_ausfall());                                      // 28329
    for (int k = 0; k < LAGER_ANZAHL; ++k) b.bild(lager_bild(k)); // 28330..28337
    b.bild(lager_fenster());                                      // 28338
    b.bild(lager_balken(true));                                   // 28339
    b.bild(lager_balken(false));                                  // 28340
    b.bild(lager_knopf(230, 36, true, rgb(120, 60, 60)));         // 28341 end pressed
    b.bild(lager_knopf(230, 36, false, rgb(120, 60, 60)));        // 28342 end
    b.bild(lager_ergebnis());                                     // 28343
    // The data editor.
    b.luecke_bis(344);
    b.bild(buero_knopf(84, 24, Knopfzustand::normal)); // 28344 order by name
    b.bild(buero_knopf(84, 24, Knopfzustand::normal)); // 28345 order by league
    b.bild(hintergrund(3)); // 28346
    b.bild(hintergrund(4)); // 28347
    b.bild(editor_zeile(355, 1));                   // 28348 the current club
    b.bild(editor_zeile(390, 3));                   // 28349 a marked or edited player
    b.bild(editor_zeile(355, 3));                   // 28350 the pool shown
    b.bild(editor_zeile(355, 2));                   // 28351 club row under the pointer
    b.bild(editor_zeile(390, 2));                   // 28352 player row under the pointer
    b.bild(editor_zeile(355, 2));                   // 28353 pool row under the pointer
    b.bild(editor_kopf());                          // 28354
    b.bild(editor_zeile(355, 0));                   // 28355 club row
    b.bild(editor_zeile(390, 0));                   // 28356 player row
    for (int t = 0; t < 4; ++t) b.bild(editor_typ(t)); // 28357..28360
    b.luecke_bis(366);
    b.bild(editor_bahn(270));                       // 28366 the lists' scrollbar track
    b.luecke_bis(369);
    b.bild(editor_zeile(355, 4));                   // 28369 the held row
    b.bild(editor_zeile(355, 5));                   // 28370 the other rows (blended)
    b.bild(editor_rahmen(92, 20));                  // 28371 surname field
    b.bild(editor_rahmen(18, 20));                  // 28372 initial field
    b.bild(editor_rahmen(24, 20));                  // 28373 number field
    b.bild(editor_rahmen(160, 20));                 // 28374 club name field
    b.bild(editor_rahmen(46, 20));                  // 28375 position stepper
    b.bild(editor_rahmen(32, 20));                  // 28376 appearances field
    for (int k = 0; k < 3; ++k) {
        b.bild(buero_knopf(88, 28, Knopfzustand::gedrueckt)); // 28377, 28379, 28381 save, reload, quit pressed
        b.bild(buero_knopf(88, 28, Knopfzustand::normal));    // 28378, 28380, 28382
    }
    b.luecke_bis(384);
    b.bild(editor_eintrag(false, false));           // 28384 picker entry
    b.bild(editor_eintrag(true, false));            // 28385 under the pointer
    b.bild(editor_eintrag(false, true));            // 28386 last entry
    b.bild(editor_eintrag(true, true));             // 28387
    // The face editor.
    b.bild(editor_fenster(684, 560));               // 28388
    b.bild(editor_raster(7, 4, 88, 103, 7, 22, 630, 440)); // 28389 sample grid
    b.bild(editor_bahn(340));                       // 28390
    b.bild(editor_fenster(630, 340));               // 28391 in place of a grid, inside the window 28408
    b.bild(editor_rahmen(630, 440));                // 28392 the grid's shadow
    b.bild(editor_zellrahmen(630, 440, false));     // 28393 the grid's rim
    for (int k = 0; k < 2; ++k) {
        b.bild(buero_knopf(90, 30, Knopfzustand::gedrueckt)); // 28394, 28396 close, back pressed
        b.bild(buero_knopf(90, 30, Knopfzustand::normal));    // 28395, 28397
    }
    b.bild(editor_pfeil(false, true));              // 28398 previous pressed
    b.bild(editor_pfeil(false, false));             // 28399
    b.bild(editor_pfeil(true, true));               // 28400 next pressed
    b.bild(editor_pfeil(true, false));              // 28401
    b.bild(editor_symbol(3, true));                 // 28402 grid pressed
    b.bild(editor_symbol(3, false));                // 28403
    b.bild(buero_knopf(165, 22, Knopfzustand::normal)); // 28404 part selector
    b.bild(editor_marke(248, 26));                  // 28405 the selected part
    b.bild(editor_zellrahmen(88, 103, true));       // 28406 sample under the pointer
    b.bild(editor_zellrahmen(88, 103, false));      // 28407 sample cell
    // The club's appearance.
    b.bild(editor_fenster(684, 560));               // 28408
    b.bild(editor_raster(7, 4, 78, 78, 38, 64, 600, 380)); // 28409 sample grid
    b.bild(editor_zellrahmen(140, 100, false));     // 28410 an item's frame
    b.bild(editor_bahn(240));                       // 28411
    b.luecke_bis(414);
    static constexpr int SYMBOL[4][2] = {{414, 2}, {418, 1}, {422, 0}, {424, 4}};
    for (const auto& s : SYMBOL) {
        b.luecke_bis(s[0]);
        b.bild(editor_symbol(s[1], true));          // 28414 back, 28418 next, 28422 previous, 28424 spare (pressed)
        b.bild(editor_symbol(s[1], false));
    }
    b.luecke_bis(428);
    b.bild(editor_symbol(3, true));                 // 28428 grid pressed
    b.bild(editor_symbol(3, false));                // 28429
    for (int k = 0; k < 2; ++k) {
        b.bild(buero_knopf(90, 30, Knopfzustand::gedrueckt)); // 28430, 28432 close, back pressed
        b.bild(buero_knopf(90, 30, Knopfzustand::normal));    // 28431, 28433
    }
    b.bild(editor_marke(140, 100));                 // 28434 the selected item
    b.bild(editor_zellrahmen(78, 78, true));        // 28435 sample under the pointer
    b.bild(editor_zellrahmen(72, 76, false));       // 28436 shirt cell
    b.bild(editor_zellrahmen(72, 76, false));       // 28437 crest cell
    b.bild(editor_zeile(290, 0));                   // 28438 field row
    b.luecke_bis(440);
    b.bild(editor_rahmen(290, 20));                 // 28440 field under the pointer or edited
    b.bild(editor_gesicht_rahmen());                // 28441 behind the face beside a row
    // The learned-attribute window, the bonus symbol and the paid bonus.
    b.luecke_bis(442);
    b.bild(gelernt_tafel());                                      // 28442
    b.bild(training_knopf(100, 30, true, rgb(40, 132, 96)));      // 28443 close pressed
    b.bild(training_knopf(100, 30, false, rgb(40, 132, 96)));     // 28444 close
    for (int f = 0; f < BONUS_SYMBOL_FRAMES; ++f) b.bild(bonus_symbol(f)); // 28445..28500
    for (int k = 1; k <= 4; ++k)
        for (int f = 0; f < bonus_zahl_frames(k); ++f) b.bild(bonus_zahl(k, f)); // 28501..28623
    b.luecke_bis(625);
    for (int i = 0; i < 50; ++i) b.bild(globus(i)); // 28625..28674
}

// The home shirt of the club that carries crest n (-1: no club of the clubs file does),
// read from the clubs file of data/config: its GRAFIK_NR and TRIKOT_ART lines.
std::vector<int> wappen_trikots(const std::string& team_datei)
{
    std::vector<int> trikot(WAPPEN_ANZAHL, -1);
    std::ifstream in(team_datei, std::ios::binary);
    int wappen = -1, design = -1;
    const auto ablegen = [&] {
        if (wappen >= 0 && wappen < WAPPEN_ANZAHL && design >= 0) trikot[static_cast<size_t>(wappen)] = design;
        wappen = design = -1;
    };
    for (std::string zeile; std::getline(in, zeile);) {
        std::istringstream z(zeile);
        std::string schluessel;
        z >> schluessel;
        if (schluessel == "NEUES_TEAM") ablegen();
        else if (schluessel == "GRAFIK_NR") z >> wappen;
        else if (schluessel == "TRIKOT_ART") z >> design;
    }
    ablegen();
    return trikot;
}

void wappen_res(Bau& b, const std::vector<int>& trikot)
{
    for (int i = 0; i < WAPPEN_ANZAHL; ++i) b.bild(wappen(i, trikot[static_cast<size_t>(i)]));
}

// The face parts in the layout of data/README-gesicht.md.
void spieler_gesicht(Bau& b)
{
    b.bild(gesicht_basis(0));                                       // 0
    b.bild(gesicht_basis(1));                                       // 1
    for (int i = 0; i < 31; ++i) b.teil(gesicht_nase_mund(i));      // 2..32    type 0 part 2
    for (int i = 0; i < 62; ++i) b.teil(gesicht_haare(i));          // 33..94   type 0 part 3
    for (int i = 0; i < 31; ++i) b.teil(gesicht_augen(i));          // 95..125  type 0 part 4
    for (int i = 0; i < 32; ++i) b.teil(gesicht_bart(i));           // 126..157 type 0 part 5
    for (int i = 0; i < 12; ++i) b.teil(gesicht_kopf(i));           // 158..169 type 0 part 1
    // Type 1 draws from the same families, fewer of each.
    for (int i = 0; i < 2; ++i) b.teil(gesicht_nase_mund(i * 13 + 1)); // 170..171 part 2
    for (int i = 0; i < 10; ++i) b.teil(gesicht_haare(i * 6 + (i * 5) % 6)); // 172..181 part 3
    for (int i = 0; i < 10; ++i) b.teil(gesicht_augen(i * 3));      // 182..191 part 4
    static const int baerte[10] = {0, 3, 6, 12, 16, 20, 24, 9, 13, 25};
    for (int i = 0; i < 10; ++i) b.teil(gesicht_bart(baerte[i]));   // 192..201 part 5
    for (int i = 0; i < 10; ++i) b.teil(gesicht_kopf(i));           // 202..211 part 1
    b.maske(gesicht_maske(0, 0));                                   // 212
    b.maske(gesicht_maske(0, 1));                                   // 213
    b.maske(gesicht_maske(1, 0));                                   // 214
    b.maske(gesicht_maske(1, 1));                                   // 215
}

// Runs f(0..n-1) on a few threads; each result depends only on its index, so the
// order they finish in does not matter.
template <typename F>
void parallel(int n, F f)
{
    const int k = std::max(1, std::min(4, static_cast<int>(std::thread::hardware_concurrency())));
    std::vector<std::thread> t;
    for (int i = 0; i < k; ++i)
        t.emplace_back([&, i] {
            for (int j = i; j < n; j += k) f(j);
        });
    for (auto& x : t) x.join();
}

// The stadium graphics: the frame set of every animation the view loads and of the
// shirt editor's two figures, the 15 spectator sets, and the art palette the figures
// are drawn in.
void stadion_gfx(Bau& b)
{
    std::vector<std::vector<uint8_t>> eintraege(ANIMATION_FRAMESATZ_EINTRAEGE);
    std::vector<int> arbeit;
    for (int n = 0; n < ANIMATION_ANZAHL; ++n)
        if (Animation_Hat_Framesatz(n)) arbeit.push_back(n);
    for (int s = 0; s < ZUSCHAUER_SAETZE; ++s) arbeit.push_back(-1 - s);
    parallel(static_cast<int>(arbeit.size()), [&](int j) {
        const int a = arbeit[static_cast<size_t>(j)];
        if (a >= 0) eintraege[static_cast<size_t>(Animation_Framesatz_Eintrag(a))] = animation_framesatz(a);
        else eintraege[static_cast<size_t>(ZUSCHAUER_SATZ_EINTRAG[-1 - a])] = zuschauer_framesatz(-1 - a);
    });
    for (const auto& e : eintraege) {
        if (e.empty()) Resf_Schreiber_Leer(&b.w);
        else b.roh(RESF_TYP_FRAMES, e);
    }
    const auto pal = kunstpalette();
    b.block(std::vector<uint8_t>(pal.begin(), pal.end()));
}

// The pitch backgrounds: style s at entry 2s (full size) and 2s + 1 (half size).
void rasen_hg(Bau& b)
{
    std::vector<std::array<std::vector<uint16_t>, 2>> bilder(RASEN_STILE);
    parallel(RASEN_STILE, [&](int i) { bilder[static_cast<size_t>(i)] = rasen_hintergrund(i); });
    for (const auto& p : bilder) {
        b.bild565(RASEN_BREITE, RASEN_HOEHE, p[0]);
        b.bild565(RASEN_BREITE / 2, RASEN_HOEHE / 2, p[1]);
    }
}

void rasen_hg_sprite(Bau& b)
{
    for (int e = 0; e < 6; ++e) b.sprite(rasen_markierung(e));
}

void rasen_tribuenen(Bau& b)
{
    std::vector<Sprite16> t(TRIBUENEN_PLAETZE * TRIBUENEN_MODELLE);
    parallel(static_cast<int>(t.size()), [&](int e) { t[static_cast<size_t>(e)] = tribuene(e % TRIBUENEN_PLAETZE, e / TRIBUENEN_PLAETZE); });
    for (const auto& s : t) b.sprite(s);
}

void stadion_bitmaps(Bau& b)
{
    b.bild_maske(bande(0, -1)); // the roll's work pictures
    b.bild_maske(bande(1, -1));
    for (int art = 0; art < 2; ++art)
        for (int i = 0; i < 16; ++i) b.bild_maske(bande(art, i));
}

void stadion_sprites(Bau& b)
{
    for (int e = 0; e < STADION_SPRITES; ++e) b.sprite(stadion_sprite(e));
}

void stadion_menue(Bau& b)
{
    b.bild(stadion_leiste());
    b.bild(stadion_banner(true));
    b.bild(stadion_banner(false));
    for (int i = 0; i < 10; ++i) b.bild(stadion_leisten_knopf(i, false));
    for (int i = 0; i < 10; ++i) b.bild(stadion_leisten_knopf(i, true));
    b.bild(ziffernstreifen(true));
    b.bild(ziffernstreifen(false));
}

void menue_sound(Bau& b)
{
    for (int i = 0; i < KLANG_EFFEKTE; ++i) b.block(wav_datei(effekt(i)));
}

void stadion_sound(Bau& b)
{
    std::vector<std::vector<uint8_t>> klaenge(STADION_KLAENGE);
    parallel(STADION_KLAENGE, [&](int n) { klaenge[static_cast<size_t>(n)] = wav_datei(stadion_klang(n)); });
    for (const auto& k : klaenge) b.block(k);
}

// The pre-match presentation's pictures, then 13 shirt pictures per design from entry 16 on.
void rilve_res(Bau& b)
{
    for (int e = 0; e < 16; ++e) {
        if (praesentation_hat(e)) b.bild(praesentation_bild(e, schriftordner()));
        else Resf_Schreiber_Leer(&b.w);
    }
    for (int d = 0; d < 80; ++d)
        for (int o = 0; o < 13; ++o) b.bild(trikot_bild(d, o));
}

} // namespace

int arbeitsverzeichnis_bauen(const std::string& daten, const std::string& arbeit)
{
    std::string fehler;
    auto rezepte = schriften_lesen(daten + "/schriften.txt", fehler);
    if (rezepte.size() != FONT_ANZAHL) {
        std::fprintf(stderr, "datakit: %s\n", fehler.empty() ? "schriften.txt: 17 Schriften erwartet" : fehler.c_str());
        return 1;
    }
    std::vector<Schrift_Bild> schriften(rezepte.size());
    for (size_t i = 0; i < rezepte.size(); ++i)
        if (!schrift_rastern(rezepte[i], schriftordner(), schriften[i], fehler)) {
            std::fprintf(stderr, "datakit: %s\n", fehler.c_str());
            return 1;
        }

    ::mkdir(arbeit.c_str(), 0755);
    std::string resdir = arbeit + "/resfile";
    ::mkdir(resdir.c_str(), 0755);
    // The intro and outro films beside the resource files, under the names the
    // installer records. They take as long as everything else together and share
    // nothing with it, so they are made alongside.
    bool filme_ok = false;
    std::thread filme([&] { filme_ok = vorspann_bauen(resdir, schriftordner()); });
    int rc = 0;
    for (int n = 0; n < RESDATEIEN_ANZAHL; ++n) {
        Bau b;
        switch (n) {
        case 0: menue_res(b); break;
        case 1: global_res(b); break;
        case 2: vosk_res(b); break;
        case 3: quille_res(b); break;
        case 4: lumo_res(b); break;
        case 5: brann_res(b); break;
        case 6: pavo_res(b); break;
        case 8: wappen_res(b, wappen_trikots(daten + "/config/1_team.cfg")); break;
        case 18: spieler_gesicht(b); break;
        case 7: rilve_res(b); break;
        case 12: stadion_gfx(b); break;
        case 13: rasen_hg(b); break;
        case 14: rasen_hg_sprite(b); break;
        case 15: rasen_tribuenen(b); break;
        case 16: stadion_bitmaps(b); break;
        case 17: stadion_sprites(b); break;
        case 19: stadion_menue(b); break;
        case 10:
            for (const auto& s : schriften) b.schrift(s);
            break;
        case 20: stadion_sound(b); break;
        case 21: menue_sound(b); break;
        default: break;
        }
        // A file the game opens but no screen reads yet still needs one entry.
        b.luecke_bis(1);
        std::string pfad = resdir + "/" + Resdateien_Standardnamen[n];
        if (!b.ok || !Resf_Schreiber_Speichern(&b.w, pfad.c_str())) {
            std::fprintf(stderr, "datakit: %s kann nicht geschrieben werden\n", pfad.c_str());
            rc = 1;
        }
    }
    // The animation container under the name the game looks for by default.
    if (!animationen_bauen(resdir + "/animationen.res")) {
        std::fprintf(stderr, "datakit: %s/animationen.res kann nicht geschrieben werden\n", resdir.c_str());
        rc = 1;
    }
    if (!datei_schreiben(arbeit + "/background.wav", wav_datei(hintergrundmusik()))) {
        std::fprintf(stderr, "datakit: %s/background.wav kann nicht geschrieben werden\n", arbeit.c_str());
        rc = 1;
    }
    filme.join();
    if (!filme_ok) rc = 1;
    return rc;
}

} // namespace datakit
