// The data kit: turns the recipes in data/ into the work directory's resource
// files, fonts and sounds.
//
//   datakit <data dir> <work dir>        builds <work>/resfile/*.res (the animation container
//                                        too), the intro and outro films <work>/resfile/*.avi
//                                        and <work>/background.wav
//   datakit --vorschau <dir>             writes PNG previews of the drawn pictures
//   datakit --vorschau-stadion <dir>     only those of the match view
#include "datakit/bauen.h"
#include "datakit/filme.h"
#include "datakit/gesicht.h"
#include "datakit/kalender_bilder.h"
#include "datakit/karte.h"
#include "datakit/kunst.h"
#include "datakit/mannschaft.h"
#include "datakit/stadion_vorschau.h"
#include "datakit/spielstart.h"
#include "datakit/sterne.h"
#include "datakit/training.h"
#include "datakit/vorspann.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <string>

using namespace datakit;

namespace {

void vorschau_bild(const std::string& dir, const char* name, const Leinwand& l)
{
    auto px = l.rgba8();
    png_schreiben((dir + "/" + name + ".png").c_str(), l.breite(), l.hoehe(), px.data());
}

// Puts many small pictures onto one sheet so that a whole family can be judged at a glance.
void vorschau_bogen(const std::string& dir, const char* name, int anzahl, int spalten, int zw, int zh,
                    Leinwand (*bild)(int))
{
    int zeilen = (anzahl + spalten - 1) / spalten;
    Leinwand bogen(spalten * (zw + 4) + 4, zeilen * (zh + 4) + 4, rgb(50, 60, 72));
    for (int i = 0; i < anzahl; ++i) bogen.einsetzen(bild(i), 4 + (i % spalten) * (zw + 4), 4 + (i / spalten) * (zh + 4));
    vorschau_bild(dir, name, bogen);
}

// Nearest-neighbour enlargement, to judge small pictures pixel by pixel.
Leinwand vergroessert(const Leinwand& l, int k)
{
    Leinwand g(l.breite() * k, l.hoehe() * k);
    for (int y = 0; y < g.hoehe(); ++y)
        for (int x = 0; x < g.breite(); ++x) g.at(x, y) = l.at(x / k, y / k);
    return g;
}

// A face from the parts' families, in the game's drawing order (part 1, 4, 2, 5, 3).
Leinwand gesicht_probe(int i)
{
    Leinwand f = gesicht_basis(i % 4 == 3);
    f.einsetzen(gesicht_kopf(i * 5 % 12), 0, 0);
    f.einsetzen(gesicht_augen(i * 7 % 31), 0, 0);
    f.einsetzen(gesicht_nase_mund(i * 11 % 31), 0, 0);
    f.einsetzen(gesicht_bart(i * 13 % 32), 0, 0);
    f.einsetzen(gesicht_haare(i * 17 % 62), 0, 0);
    return f;
}

int vorschau(const std::string& dir)
{
    ::mkdir(dir.c_str(), 0755);
    vorschau_bild(dir, "hintergrund0", hintergrund(0));
    vorschau_bild(dir, "hintergrund1", assistent_hintergrund(true));
    vorschau_bild(dir, "startbild", start_hintergrund());
    vorschau_bild(dir, "zugzeit", vergroessert(zugzeit_ziffern(), 4));
    {
        // The wizard's pieces on its background, each at its place on the screen.
        Leinwand a = assistent_hintergrund(true);
        a.einsetzen(listen_tafel(Tafelart::verein), 419, 166);
        a.einsetzen(zeile_hover(Zeilenart::verein), 427, 224);
        a.einsetzen(gewaehlt_marke(), 431, 268);
        a.einsetzen(halten_haken(), 427, 396);
        a.einsetzen(rollbalken(), 774, 185);
        a.einsetzen(rollknopf(), 775, 230);
        a.einsetzen(assistent_film_bild(5, 10), 422, 413);
        a.einsetzen(blaetter_knopf(false, false), 424, 492);
        a.einsetzen(blaetter_knopf(true, false), 727, 497);
        a.einsetzen(schwierigkeit_plakette(2), 37, 127);
        a.einsetzen(land_platte(), 37, 285);
        vorschau_bild(dir, "assistent", a);
        Leinwand z = assistent_hintergrund(true);
        z.einsetzen(zaehler_tafel(), 519, 166);
        z.einsetzen(zaehler_knopf(true, false), 567, 246);
        z.einsetzen(zaehler_knopf(false, true), 567, 367);
        z.einsetzen(ziffern_streifen(), 700, 100);
        z.einsetzen(listen_tafel(Tafelart::portrait), 20, 120);
        z.einsetzen(portrait_rahmen(), 33, 130);
        for (int k = 0; k < 6; ++k) z.einsetzen(assistent_film_bild(k == 2 ? 0 : k, 5 + 6 * k), 420 + 0 * k, 100 + 75 * k);
        vorschau_bild(dir, "assistent_teile", z);
        Leinwand st = start_hintergrund();
        for (int k = 0; k < 4; ++k) st.einsetzen(start_knopf(k == 1), 285, 176 + 86 * k);
        st.einsetzen(netz_schalter(true), 150, 512);
        st.einsetzen(adress_feld(), 150, 440);
        st.einsetzen(adress_etikett(), 400, 440);
        vorschau_bild(dir, "start", st);
        vorschau_bild(dir, "film_hintergrund", assistent_film_bild(2, 9));
    }
    vorschau_bild(dir, "hintergrund4", hintergrund(4));
    // The shell as a screen shows it.
    Leinwand s = hintergrund(0);
    s.einsetzen(ankuendigung_knopf(), 0, 0);
    s.einsetzen(status_plakette(true), 643, 4);
    s.einsetzen(wappen(17), 279, 5);
    s.einsetzen(wappen(523), 558, 5);
    s.einsetzen(menue_knopf(6), 274, 436);
    s.einsetzen(menue_markierung(false), 276, 436 + 26 + 22 * 2);
    s.einsetzen(menue_knopf(4), 374, 571);
    s.einsetzen(menue_knopf(4), 474, 480);
    s.einsetzen(menue_markierung(true), 476, 480 + 26 + 22 * 3);
    s.einsetzen(menue_knopf(4), 574, 571);
    s.einsetzen(weiter_knopf(false), 707, 566);
    s.einsetzen(dekoration(), 268, 592);
    vorschau_bild(dir, "shell", s);
    Leinwand d = hintergrund(0);
    d.einsetzen(abdunkler(), 0, 0);
    d.einsetzen(dialog_tafel(), 66, 158);
    d.einsetzen(manager_portrait(5), 131, 172);
    d.einsetzen(wappen(42), 549, 213);
    d.einsetzen(dialog_knopf(false, false), 71, 406);
    d.einsetzen(dialog_knopf(true, true), 649, 406);
    vorschau_bild(dir, "dialog", d);
    Leinwand k = hintergrund(0);
    k.einsetzen(abdunkler(), 0, 0);
    k.einsetzen(dialog_tafel(), 66, 158);
    k.einsetzen(kein_manager(), 105, 168);
    k.einsetzen(wappen(1000), 549, 213);
    k.einsetzen(dialog_knopf(false, true), 649, 406);
    vorschau_bild(dir, "dialog_kein_manager", k);
    Leinwand b = hintergrund(1);
    b.einsetzen(spielleiste(), 0, 565);
    const int xs[] = {111, 169, 224, 282, 342, 435, 501, 573, 639, 752};
    for (int i = 0; i < 10; ++i) b.einsetzen(spielleiste_knopf(i, i == 1 || i == 5), xs[i], 567);
    vorschau_bild(dir, "spielleiste", b);
    vorschau_bogen(dir, "wappen", 120, 12, 66, 66, [](int n) { return wappen(n); });
    vorschau_bogen(dir, "portraits", 64, 8, 96, 104, manager_portrait);
    vorschau_bogen(dir, "pokale", 24, 8, 66, 66, [](int n) { return pokal(n); });
    vorschau_bogen(dir, "gesichter", 40, 10, 85, 100, gesicht_probe);
    Leinwand zoom(4 * 85 * 3 + 12, 100 * 3, rgb(50, 60, 72));
    for (int i = 0; i < 4; ++i) zoom.einsetzen(vergroessert(gesicht_probe(i + 4), 3), i * (85 * 3 + 4), 0);
    vorschau_bild(dir, "gesichter_gross", zoom);
    Leinwand wz(4 * 66 * 3 + 12, 66 * 3, rgb(50, 60, 72));
    for (int i = 0; i < 4; ++i) wz.einsetzen(vergroessert(wappen(i * 7 + 1), 3), i * (66 * 3 + 4), 0);
    vorschau_bild(dir, "wappen_gross", wz);
    Leinwand kn(300, 140, farbe::navy);
    for (int z = 0; z < 3; ++z) {
        kn.einsetzen(knopf(80, 34, static_cast<Knopfzustand>(z), rgb(44, 112, 118), 6), 10 + z * 95, 10);
        kn.einsetzen(weiter_knopf(z == 1), 10 + z * 95, 60);
    }
    kn.einsetzen(status_plakette(false), 10, 100 - 20);
    vorschau_bild(dir, "knoepfe", kn);
    // The office film: every sixth frame of one competition, and frame 1 of twelve.
    Leinwand fb(6 * 74 + 4, 74 + 4, rgb(50, 60, 72));
    for (int i = 0; i < 6; ++i) fb.einsetzen(buero_bild(5, 1 + i * BUERO_BILDER / 6), 4 + i * 74, 4);
    vorschau_bild(dir, "buero_film", vergroessert(fb, 3));
    vorschau_bogen(dir, "buero_wettbewerbe", 12, 6, BUERO_BREITE, BUERO_HOEHE, [](int p) { return buero_bild(p, 1); });
    Leinwand sb = hintergrund(0);
    sb.einsetzen(buero_bild(0, 1), 0, 0);
    sb.einsetzen(wappen(17), 279, 5);
    sb.einsetzen(wappen(523), 558, 5);
    sb.einsetzen(status_plakette(true), 643, 4);
    vorschau_bild(dir, "buero_shell", sb);
    // Every star kind in the four sizes, on a panel, enlarged.
    const int groessen[] = {46, 14, 8, 7};
    Leinwand st(7 * 52 + 6, 4 * 52 + 6, farbe::schiefer);
    for (int a = 0; a < 7; ++a)
        for (int g = 0; g < 4; ++g) st.einsetzen(stern(static_cast<Sternart>(a), groessen[g]), 6 + a * 52, 6 + g * 52);
    vorschau_bild(dir, "sterne", vergroessert(st, 3));
    // The attribute pictures in their large and small sizes, and the card's pieces.
    vorschau_bogen(dir, "attribute_gross", ATTRIBUTE, 9, 64, 64, [](int a) { return attribut_bild(a, Attributgroesse::gross); });
    vorschau_bogen(dir, "attribute_klein", ATTRIBUTE, 18, 15, 15,
                   [](int a) { return vergroessert(attribut_bild(a, Attributgroesse::klein), 3); });
    Leinwand kt = hintergrund(0);
    kt.einsetzen(abdunkler(), 0, 0);
    kt.einsetzen(karte(), 32, 101);
    kt.einsetzen(typ_plakette(3), 251, 114);
    kt.einsetzen(fitness(1), 166, 268);
    for (int i = 0; i < 3; ++i) kt.einsetzen(attribut_bild(i * 7, Attributgroesse::gross), 515 + 80 * i, 264);
    for (int i = 0; i < 6; ++i) kt.einsetzen(attribut_bild(i * 3, Attributgroesse::mittel), 47 + 46 * i, 318);
    kt.einsetzen(aktiv_marke(), 40, 311);
    kt.einsetzen(status_zeichen(3), 172, 386);
    kt.einsetzen(karten_knopf(Kartenknopf::links, false), 36, 412);
    kt.einsetzen(karten_knopf(Kartenknopf::talente, false), 70, 412);
    kt.einsetzen(karten_knopf(Kartenknopf::rechts, false), 86, 412);
    kt.einsetzen(karten_knopf(Kartenknopf::schliessen, false), 684, 415);
    kt.einsetzen(popup_kopf(), 520, 60);
    for (int i = 0; i < 3; ++i) kt.einsetzen(popup_zeile(i == 1, i == 2), 520, 102 + 22 * i);
    vorschau_bild(dir, "karte", kt);
    // The training session: its window with the bars, the films' first frames, the heart
    // and the ambulance in motion, the bonus coin turning and the paid bonuses.
    Leinwand tr = hintergrund(0);
    tr.einsetzen(training_brett(), 3, 86);
    tr.einsetzen(abdunkler(), 0, 0);
    tr.einsetzen(sitzung_tafel(), 82, 88);
    tr.einsetzen(lern_tafel(), 267, 309);
    tr.einsetzen(fortschritt_balken(true, farbe::gold), 308, 335);
    tr.einsetzen(fortschritt_balken(false, farbe::akzent_hell), 308, 365);
    tr.einsetzen(sitzung_balken_senkrecht(), 186, 217);
    tr.einsetzen(auto_anzeige(true), 135, 375);
    tr.einsetzen(sitzung_film_bild(13, 6), 565, 356);
    tr.einsetzen(bonus_symbol(10), 130, 250);
    tr.einsetzen(bonus_zahl(2, 5), 180, 300);
    vorschau_bild(dir, "training_sitzung", tr);
    vorschau_bogen(dir, "training_filme", SITZUNG_FILM_LETZTER - SITZUNG_FILM_ERSTER + 1, 8, SITZUNG_FILM_BREITE,
                   SITZUNG_FILM_HOEHE, [](int i) { return sitzung_film_bild(SITZUNG_FILM_ERSTER + i, 8); });
    vorschau_bogen(dir, "training_herz", 16, 8, SITZUNG_FILM_BREITE, SITZUNG_FILM_HOEHE,
                   [](int i) { return i < 8 ? sitzung_film_bild(10, 1 + 3 * i) : sitzung_film_bild(9, 1 + 3 * (i - 8)); });
    vorschau_bogen(dir, "training_bonus", 16, 8, 76, 40, [](int i) {
        return i < 8 ? bonus_symbol(i * 7) : bonus_zahl(1 + (i - 8) / 2, (i % 2) * 20);
    });
    // The team screens' pieces on their boards, and the small ones enlarged.
    Leinwand ms = hintergrund(0);
    ms.einsetzen(aufstellung_feld(), 3, 85);
    ms.einsetzen(aufstellung_liste(), 197, 86);
    for (int i = 0; i < 4; ++i) {
        ms.einsetzen(marke(MANNSCHAFT_TYP_FOLGE[i], false), 10 + 24 * (i + 1), 342 - 25 * (2 + 2 * i));
        ms.einsetzen(zeilen_typ(MANNSCHAFT_TYP_FOLGE[i]), 205, 136 + 17 * i);
        ms.einsetzen(zeilen_fitness(i), 673, 136 + 17 * i);
    }
    ms.einsetzen(marke(0, true), 80, 339);
    ms.einsetzen(zeilen_band(578, 17, 0), 204, 204);
    ms.einsetzen(team_knopf(Knopfzustand::normal), 28, 386);
    ms.einsetzen(team_knopf(Knopfzustand::gedrueckt, true), 28, 431);
    vorschau_bild(dir, "aufstellung", ms);
    Leinwand fs = hintergrund(0);
    fs.einsetzen(formation_tafel(), 3, 86);
    for (int k = 0; k < 3; ++k) fs.einsetzen(formation_knopf(k == 1), 22, 90 + 140 * k);
    for (int i = 0; i < 4; ++i) {
        fs.einsetzen(plakette(false), 149 + 90 * (i + 1), 469 - 35 * (2 + 2 * i));
        fs.einsetzen(plaketten_typ(MANNSCHAFT_TYP_FOLGE[i], i == 1), 152 + 90 * (i + 1), 472 - 35 * (2 + 2 * i));
        fs.einsetzen(diagramm_punkt(MANNSCHAFT_TYP_FOLGE[i]), 40 + 12 * i, 150);
    }
    vorschau_bild(dir, "formation", fs);
    Leinwand ts = hintergrund(0);
    ts.einsetzen(taktik_tafel(), 3, 86);
    ts.einsetzen(taktik_bild(0, true), 10, 112);
    ts.einsetzen(taktik_schalter(180, 30, true, false), 12, 206);
    ts.einsetzen(taktik_bild(1, false), 10, 271);
    ts.einsetzen(taktik_schalter(180, 30, false, false), 12, 365);
    ts.einsetzen(taktik_wert(2, 6), 10, 434);
    ts.einsetzen(taktik_bild(3, true), 240, 367);
    ts.einsetzen(taktik_schalter(276, 30, true, false), 242, 420);
    ts.einsetzen(taktik_wert(4, 2), 240, 475);
    ts.einsetzen(taktik_wert(5, 4), 530, 367);
    ts.einsetzen(taktik_wert(6, 3), 530, 475);
    for (int i = 0; i < 4; ++i) {
        ts.einsetzen(taktik_pfeil(false, false), 12 + 230 * i, 523);
        ts.einsetzen(taktik_pfeil(true, i == 2), 34 + 230 * i, 523);
        for (int k = 0; k < 11; ++k) ts.einsetzen(rolle(i, (k + i) % 3 == 0), 676 + 27 * i, 136 + 17 * k);
    }
    vorschau_bild(dir, "taktik", ts);

    // The intro and outro: a frame from the middle and the last of each film.
    for (int f = 0; f < VORSPANN_FILME; ++f) {
        const std::string name = "vorspann_" + std::to_string(f + 1);
        vorschau_bild(dir, (name + "_mitte").c_str(), vorspann_bild(f, vorspann_bilder(f) / 2, schriftordner()));
        vorschau_bild(dir, (name + "_ende").c_str(), vorspann_bild(f, vorspann_bilder(f) - 4, schriftordner()));
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--vorschau") == 0) return vorschau(argv[2]) | stadion_vorschau(argv[2]);
    if (argc == 3 && std::strcmp(argv[1], "--vorschau-stadion") == 0) return stadion_vorschau(argv[2]);
    if (argc == 3 && argv[1][0] != '-') return arbeitsverzeichnis_bauen(argv[1], argv[2]);
    std::fprintf(stderr, "Aufruf: datakit <daten-verzeichnis> <arbeitsverzeichnis>\n"
                         "        datakit --vorschau <verzeichnis>\n");
    return 2;
}
