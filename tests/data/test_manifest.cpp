// The work directory the build made holds every resource the code names, of the
// kind and size the manifest says, and the data kit makes the same bytes again.
#include "data/film.h"
#include "data/manifest.h"

#include "gfx/font.h"
#include "gfx/rastport.h"
#include "gfx/resf.h"
#include "platform/res.h"
#include "platform/sys.h"
#include "platform/w32_memory.h"

#include "temp_ordner.h"
#include "os/os_movie_test.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <set>

namespace fs = std::filesystem;

namespace {

const std::string MANIFEST = TESSAROL_SOURCE_DIR "/data/manifest.txt";

std::vector<uint8_t> datei_bytes(const fs::path& p)
{
    // Read in one piece: the pitch pictures and frame sets run to tens of megabytes.
    std::ifstream f(p, std::ios::binary | std::ios::ate);
    std::vector<uint8_t> d(static_cast<size_t>(std::max<std::streamoff>(0, f.tellg())));
    f.seekg(0);
    f.read(reinterpret_cast<char*>(d.data()), static_cast<std::streamsize>(d.size()));
    return d;
}

uint32_t le32(const uint8_t* p) { return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24; }
uint16_t le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

// "" when the bytes are a 16-bit mono PCM WAV at 22050 Hz with at least a few samples.
std::string wav_fehler(const uint8_t* d, size_t n)
{
    if (n < 44 || std::memcmp(d, "RIFF", 4) != 0 || std::memcmp(d + 8, "WAVEfmt ", 8) != 0) return "kein WAV";
    if (le32(d + 4) != n - 8) return "RIFF-Laenge " + std::to_string(le32(d + 4));
    if (le16(d + 20) != 1 || le16(d + 22) != 1 || le32(d + 24) != 22050 || le16(d + 34) != 16)
        return "nicht PCM mono 16 Bit 22050 Hz";
    if (std::memcmp(d + 36, "data", 4) != 0 || le32(d + 40) != n - 44 || le32(d + 40) < 200) return "Daten";
    return "";
}

struct Offene_Datei {
    int slot = -1;
    explicit Offene_Datei(const fs::path& p) : slot(Resf_Oeffnen(p.c_str(), 0)) {}
    ~Offene_Datei() { Resf_Schliessen(slot); }
};

// A picture a screen shows, with visible pixels over 1 / teiler of its box at least:
// most of it for a plain picture, less for digits or a shape on the transparent key.
std::string pruefe_bild(int slot, int e, int w, int h, int teiler = 4)
{
    int typ = -1;
    if (Resf_Eintrag_Suchen(slot, e, &typ) < 0) return "fehlt";
    if (typ != RESF_TYP_RASTPORT) return "Typ " + std::to_string(typ);
    Rastport* rp = static_cast<Rastport*>(Resf_Laden(slot, e, 16, nullptr));
    if (!rp) return "nicht ladbar";
    std::string f;
    if (rp->width != w || rp->height != h)
        f = std::to_string(rp->width) + "x" + std::to_string(rp->height);
    else if (!rp->bitmap || rp->bitmap->depth != 16 || !Rastport_Bitmap_Entpacken(rp))
        f = "keine 16-Bit-Pixel";
    else {
        const uint16_t* px = static_cast<const uint16_t*>(rp->bitmap->pixels);
        size_t sichtbar = 0;
        for (int i = 0; i < w * h; ++i) sichtbar += px[i] != 0;
        if (sichtbar < static_cast<size_t>(w * h) / static_cast<size_t>(teiler)) f = "fast leer (" + std::to_string(sichtbar) + " Pixel)";
    }
    Rastport_Befreien(rp);
    return f;
}

// A picture keyed on 0 with a plane beside its colours: a face part's alpha plane, or a
// board's 1-bit mask (drawn through the mask, or keyed on 0 at half size). The plane
// lets through exactly the pixels that have a colour, and enough of them.
std::string pruefe_mit_ebene(int slot, int e, int w, int h, bool maske)
{
    Rastport* rp = static_cast<Rastport*>(Resf_Laden(slot, e, 16, nullptr));
    if (!rp) return "nicht ladbar";
    std::string f;
    if (rp->width != w || rp->height != h)
        f = std::to_string(rp->width) + "x" + std::to_string(rp->height);
    else if (maske ? !rp->mask : !rp->alpha)
        f = maske ? "ohne Maskenebene" : "ohne Alpha-Ebene";
    else if (!rp->bitmap || rp->bitmap->depth != 16 || !Rastport_Bitmap_Entpacken(rp))
        f = "keine 16-Bit-Pixel";
    else {
        const uint16_t* px = static_cast<const uint16_t*>(rp->bitmap->pixels);
        int durch = 0, falsch = 0;
        for (int i = 0; i < w * h; ++i) {
            const bool an = maske ? ((rp->mask[i >> 3] >> (i & 7)) & 1) : rp->alpha[i] > 0;
            durch += an;
            falsch += an != (px[i] != 0);
        }
        if (maske ? durch < w * h / 4 : durch == 0) f = "nur " + std::to_string(durch) + " Pixel durchgelassen";
        if (falsch) f = std::to_string(falsch) + " Pixel passen nicht zur Ebene";
    }
    Rastport_Befreien(rp);
    return f;
}

std::string pruefe_maske(int slot, int e, int w, int h)
{
    Rastport* rp = static_cast<Rastport*>(Resf_Laden(slot, e, 16, nullptr));
    if (!rp) return "nicht ladbar";
    std::string f;
    if (rp->width != w || rp->height != h)
        f = std::to_string(rp->width) + "x" + std::to_string(rp->height);
    else if (!rp->mask)
        f = "ohne Maskenebene";
    else {
        int gesetzt = 0;
        for (int i = 0; i < w * h; ++i) gesetzt += (rp->mask[i >> 3] >> (i & 7)) & 1;
        if (gesetzt < 50) f = "nur " + std::to_string(gesetzt) + " Pixel markiert";
    }
    Rastport_Befreien(rp);
    return f;
}

// A run-length sprite (type 40) the loader takes: of the given size (0: any), with
// something to draw.
std::string pruefe_sprite(int slot, int e, int w, int h)
{
    int typ = -1;
    if (Resf_Eintrag_Suchen(slot, e, &typ) < 0) return "fehlt";
    if (typ != RESF_TYP_SPRITE) return "Typ " + std::to_string(typ);
    Rastport* rp = static_cast<Rastport*>(Resf_Laden(slot, e, 16, nullptr));
    if (!rp || !rp->rle) {
        Rastport_Befreien(rp);
        return "nicht ladbar";
    }
    std::string f;
    RLE_Kopf k;
    std::memcpy(&k, rp->rle, sizeof k);
    if ((w && k.width != w) || (h && k.height != h)) f = std::to_string(k.width) + "x" + std::to_string(k.height);
    else if (k.width == 0 || k.height == 0) f = "leer";
    else {
        // Something visible: a literal run somewhere in the rows.
        const uint8_t* d = RLE_Block_Daten(rp->rle);
        const size_t n = rp->rle_size - (d - rp->rle);
        bool sichtbar = false;
        size_t pos = 0;
        for (int r = 0; r < k.height && !sichtbar && pos + 1 < n; ++r) {
            int x = 0;
            while (x < k.width && pos + 1 < n) {
                uint16_t c = le16(d + pos);
                pos += 2;
                if (c & 0x8000) {
                    sichtbar = sichtbar || (c & 0x7FFF);
                    pos += 2 * (c & 0x7FFF);
                    x += c & 0x7FFF;
                } else {
                    x += c;
                }
            }
        }
        if (!sichtbar) f = "zeichnet nichts";
    }
    Rastport_Befreien(rp);
    return f;
}

std::string pruefe_klang(int slot, int e)
{
    int typ = -1;
    if (Resf_Eintrag_Suchen(slot, e, &typ) < 0) return "fehlt";
    if (typ != RESF_TYP_BLOCK) return "Typ " + std::to_string(typ);
    uint32_t n = 0;
    auto* d = static_cast<uint8_t*>(Resf_Laden(slot, e, 16, &n));
    if (!d) return "nicht ladbar";
    std::string f = wav_fehler(d, n);
    W32_Memory_H_Free(d);
    return f;
}

// A film: the video layer opens the container entry the way the shell does, it has
// the manifest's size and frames, and its first frame fills exactly its box on the
// screen with a picture (not one flat colour), leaving the rest of the screen alone.
std::string pruefe_film(int e, int w, int h)
{
    Film_Umgebung u;
    Bink_Slot* s = u.oeffnen(e);
    if (!s) return "oeffnet nicht";
    if (s->breite != w || s->hoehe != h) return std::to_string(s->breite) + "x" + std::to_string(s->hoehe);
    if (Os_Movie_Frames(s->handle) < 12) return std::to_string(Os_Movie_Frames(s->handle)) + " Bilder";
    u.tick(s);
    auto k = u.kasten(w, h);
    std::set<uint16_t> farben(k.begin(), k.end());
    if (farben.count(FILM_MARKE)) return "fuellt seinen Kasten nicht";
    if (farben.size() < 40) return "nur " + std::to_string(farben.size()) + " Farben";
    size_t aussen = 0;
    for (uint16_t p : u.schirm) aussen += p != FILM_MARKE;
    if (aussen != k.size()) return "zeichnet ausserhalb seines Kastens";
    return "";
}

// A film of the resource directory as the intro player opens it: the manifest's size,
// a second at least, and frames that show a picture and change.
std::string pruefe_video(const fs::path& datei, int w, int h)
{
    Os_Movie* m = Os_Movie_Open_File(datei.c_str());
    if (!m) return "oeffnet nicht";
    std::string f;
    const int n = Os_Movie_Frames(m);
    std::vector<uint16_t> erstes, mitte(static_cast<size_t>(w) * h);
    if (Os_Movie_Width(m) != w || Os_Movie_Height(m) != h)
        f = std::to_string(Os_Movie_Width(m)) + "x" + std::to_string(Os_Movie_Height(m));
    else if (n < Os_Movie_Rate(m))
        f = std::to_string(n) + " Bilder";
    else {
        for (int bild : {1, n / 2}) {
            Os_Movie_Goto(m, bild);
            Os_Movie_Do_Frame(m);
            Os_Movie_Copy(m, mitte.data(), w * 2, h, 0, 0, OS_MOVIE_COPY_565);
            if (bild == 1) erstes = mitte;
        }
        const std::set<uint16_t> farben(mitte.begin(), mitte.end());
        if (farben.size() < 40) f = "nur " + std::to_string(farben.size()) + " Farben";
        if (erstes == mitte) f = "steht still";
    }
    Os_Movie_Close(m);
    return f;
}

} // namespace

TEST(Manifest, IsWellFormedAndNamesTheWholeResourceTable)
{
    std::string fehler;
    auto m = manifest_lesen(MANIFEST, &fehler);
    EXPECT_EQ(fehler, "");
    std::vector<std::string> dateien;
    for (const auto& z : m)
        if (z.art == "datei") dateien.push_back(z.datei);
    ASSERT_EQ(dateien.size(), 22u); // their order against the game's table: test_start
    // Every entry line names one of these files (or the music, a film of the work
    // directory, or a file of the config folder with a test of its own: the competitions,
    // the random events).
    std::set<std::string> bekannt(dateien.begin(), dateien.end());
    for (const auto& z : m)
        if (z.art == "container") bekannt.insert(z.datei);
    for (const auto& z : m)
        if (z.art != "wav" && z.art != "wettbewerbe" && z.art != "video" && z.art != "ereignisse") {
            EXPECT_TRUE(bekannt.count(z.datei)) << "Zeile " << z.zeile << ": " << z.datei;
        }
}

TEST(Manifest, TheBuiltWorkDirectoryHoldsEveryNamedEntry)
{
    std::string fehler;
    auto m = manifest_lesen(MANIFEST, &fehler);
    ASSERT_FALSE(m.empty()) << fehler;
    const fs::path res = arbeitsverzeichnis() / "resfile";
    std::map<std::string, std::unique_ptr<Offene_Datei>> offen;
    std::set<std::string> behaelter;
    int geprueft = 0;
    for (const auto& z : m) {
        SCOPED_TRACE("Zeile " + std::to_string(z.zeile) + ": " + z.datei);
        // The competitions and the events files, the frame sets, the art palette and the
        // pitch pictures have tests of their own.
        if (z.art == "wettbewerbe" || z.art == "ereignisse" || z.art == "animationen" || z.art == "zuschauer" ||
            z.art == "palette" || z.art == "rasen" || z.art == "trikots") {
            ++geprueft;
            continue;
        }
        if (z.art == "wav") {
            auto d = datei_bytes(arbeitsverzeichnis() / z.datei);
            EXPECT_EQ(wav_fehler(d.data(), d.size()), "");
            ++geprueft;
            continue;
        }
        if (z.art == "video") {
            behaelter.insert(z.datei);
            EXPECT_EQ(pruefe_video(res / z.datei, z.breite, z.hoehe), "");
            ++geprueft;
            continue;
        }
        if (z.art == "container" || z.art == "leer" || z.art == "film") {
            behaelter.insert(z.datei);
            Res_Datei* c = Res_Open_Path((res / z.datei).c_str());
            ASSERT_NE(c, nullptr) << "laesst sich nicht oeffnen";
            EXPECT_TRUE(Res_Check_Magic(c));
            for (int e = z.von; e <= z.bis && z.von >= 0; ++e) {
                uint32_t groesse = 0;
                EXPECT_TRUE(Res_Seek_Entry(c, e, &groesse)) << "Eintrag " << e;
                if (z.art == "leer") {
                    EXPECT_EQ(groesse, 0u) << "Eintrag " << e;
                }
                if (z.art == "film") {
                    EXPECT_EQ(pruefe_film(e, z.breite, z.hoehe), "") << "Eintrag " << e;
                }
                ++geprueft;
            }
            Res_Close(c);
            continue;
        }
        auto& o = offen[z.datei];
        if (!o) o = std::make_unique<Offene_Datei>(res / z.datei);
        ASSERT_GE(o->slot, 0) << "laesst sich nicht oeffnen";
        for (int e = z.von; e <= z.bis && z.von >= 0; ++e) {
            std::string f;
            if (z.art == "bild")
                f = pruefe_bild(o->slot, e, z.breite, z.hoehe);
            else if (z.art == "teil")
                f = pruefe_mit_ebene(o->slot, e, z.breite, z.hoehe, false);
            else if (z.art == "maske")
                f = pruefe_maske(o->slot, e, z.breite, z.hoehe);
            else if (z.art == "klang")
                f = pruefe_klang(o->slot, e);
            else if (z.art == "ziffern")
                f = pruefe_bild(o->slot, e, z.breite, z.hoehe, 20);
            else if (z.art == "umriss")
                f = pruefe_bild(o->slot, e, z.breite, z.hoehe, 400);
            else if (z.art == "bildmaske")
                f = pruefe_mit_ebene(o->slot, e, z.breite, z.hoehe, true);
            else if (z.art == "sprite")
                f = pruefe_sprite(o->slot, e, z.breite, z.hoehe);
            else if (z.art == "font") {
                int typ = -1;
                Resf_Eintrag_Suchen(o->slot, e, &typ);
                FONT* font = static_cast<FONT*>(Resf_Laden(o->slot, e, 16, nullptr));
                f = typ != RESF_TYP_FONT ? "Typ " + std::to_string(typ) : (font ? "" : "nicht ladbar");
                Font_Befreien(font);
            } else
                f = "unbekannte Art " + z.art;
            EXPECT_EQ(f, "") << "Eintrag " << e;
            ++geprueft;
        }
    }
    EXPECT_GT(geprueft, 1100); // the crests alone are 1001
    // Nothing in the resource directory that the manifest does not know.
    for (const auto& e : fs::directory_iterator(res))
        if (e.path().extension() == ".res" || e.path().extension() == ".avi") {
            EXPECT_TRUE(offen.count(e.path().filename().string()) || behaelter.count(e.path().filename().string()))
                << e.path();
        }
}

TEST(Manifest, FontsCoverWindows1252AndDrawUmlauts)
{
    Offene_Datei f(arbeitsverzeichnis() / "resfile" / "fontres.res");
    ASSERT_GE(f.slot, 0);
    ASSERT_EQ(Font_Alle_Laden(f.slot, 0, FONT_ANZAHL), 1);
    const std::set<int> unbelegt = {0x7F, 0x81, 0x8D, 0x8F, 0x90, 0x9D};
    for (int n = 0; n < FONT_ANZAHL; ++n) {
        SCOPED_TRACE("Font " + std::to_string(n));
        FONT* font = Font_Tabelle_Holen(n);
        ASSERT_NE(font, nullptr);
        ASSERT_NE(font->glyphs, nullptr);
        const Rastport* strip = font->glyphs;
        ASSERT_TRUE(strip->bitmap && strip->bitmap->depth == 8);
        EXPECT_GT(strip->height, font->ascent);
        // The shadow printer picks its halo kernel by the ascent of fonts 9, 11 and 14.
        if (n == 9 || n == 11 || n == 14) {
            EXPECT_LE(font->ascent, 16);
        }
        auto tinte = [&](int c) {
            int i = c - 32, n_ink = 0;
            const uint8_t* px = static_cast<const uint8_t*>(strip->bitmap->pixels);
            for (int y = 0; y < strip->height; ++y)
                for (int x = font->x_offset[i]; x < font->x_offset[i] + font->width[i]; ++x)
                    n_ink += px[y * strip->width + x] > 64;
            return n_ink;
        };
        for (int c = 33; c < 256; ++c) {
            if (unbelegt.count(c) || c == 0xA0) continue;
            EXPECT_GT(font->width[c - 32], 0) << "Zeichen " << c;
            EXPECT_GT(tinte(c), 0) << "Zeichen " << c;
            EXPECT_LE(font->x_offset[c - 32] + font->width[c - 32], strip->width);
        }
        EXPECT_EQ(font->width[0xA0 - 32], font->width[0]) << "0xA0 ist ein Leerzeichen";
        EXPECT_EQ(tinte(0xA0), 0);
        // Accents and umlaut dots sit above the capitals, inside the strip.
        int top_a = 0, top_ae = 0, top_e = 0, top_e_akut = 0;
        Font_Zeichen_Ausdehnung(font, 'A', &top_a);
        Font_Zeichen_Ausdehnung(font, 0xC4, &top_ae);
        Font_Zeichen_Ausdehnung(font, 'E', &top_e);
        Font_Zeichen_Ausdehnung(font, 0xC9, &top_e_akut);
        EXPECT_LT(top_ae, top_a);
        EXPECT_LT(top_e_akut, top_e);
        EXPECT_GE(top_ae, -2);

        // "Größe" drawn in white: x moves by the glyphs' advances, ink lands in the target.
        Rastport* ziel = Rastport_Erzeugen(200, strip->height, 16, 0, 0);
        ASSERT_TRUE(ziel && ziel->bitmap);
        std::memset(ziel->bitmap->pixels, 0, static_cast<size_t>(200) * strip->height * 2);
        font->colour = 0xFFFF;
        const unsigned char text[] = {'G', 'r', 0xF6, 0xDF, 'e', 0};
        int x = 3;
        EXPECT_EQ(Font_Glyphen_Zeichnen(ziel, font, reinterpret_cast<const char*>(text), &x, 0), 5);
        int erwartet = 3;
        for (int k = 0; k < 5; ++k) erwartet += font->spacing + font->width[text[k] - 32];
        EXPECT_EQ(x, erwartet);
        int tinte_im_ziel = 0;
        for (int i = 0; i < 200 * strip->height; ++i) tinte_im_ziel += static_cast<uint16_t*>(ziel->bitmap->pixels)[i] != 0;
        EXPECT_GT(tinte_im_ziel, 20);
        Rastport_Befreien(ziel);
    }
    Font_Alle_Befreien();
}

TEST(Manifest, TheDataKitMakesTheSameBytesAgain)
{
    Temp_Ordner ordner{"tessarol_datakit"};
    const fs::path tmp = ordner.dir / "work";
    const std::string kit = (fs::path(TESSAROL_BINARY).parent_path() / "datakit").string();
    std::string cmd = "'" + kit + "' '" TESSAROL_SOURCE_DIR "/data' '" + tmp.string() + "'";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    int verglichen = 0;
    for (const auto& e : fs::recursive_directory_iterator(tmp)) {
        if (!e.is_regular_file()) continue;
        fs::path rel = fs::relative(e.path(), tmp);
        EXPECT_TRUE(datei_bytes(e.path()) == datei_bytes(arbeitsverzeichnis() / rel)) << rel;
        ++verglichen;
    }
    EXPECT_EQ(verglichen, 28);
}

TEST(Manifest, TheIntroAndOutroFilmsAreThoseTheInstallerRecords)
{
    // The manifest's films, in order, are the names the installer writes into res_25,
    // res_23, res_24 (the intro, played in this order) and res_22 (the outro).
    std::string fehler;
    std::vector<std::string> filme;
    for (const auto& z : manifest_lesen(MANIFEST, &fehler))
        if (z.art == "video") filme.push_back(z.datei);
    ASSERT_EQ(filme.size(), static_cast<size_t>(SYS_FILME));
    for (int i = 0; i < SYS_FILME; ++i) EXPECT_EQ(filme[static_cast<size_t>(i)], Sys_Film_Standardnamen[i]) << i;
    EXPECT_STREQ(Sys_Film_Registry[0], "res_25");
    EXPECT_STREQ(Sys_Film_Registry[1], "res_23");
    EXPECT_STREQ(Sys_Film_Registry[2], "res_24");
    EXPECT_STREQ(Sys_Film_Registry[3], "res_22");
}

namespace {

std::vector<int16_t> wav_samples(const uint8_t* d, size_t n)
{
    std::vector<int16_t> s;
    for (size_t i = 44; i + 1 < n; i += 2) s.push_back(static_cast<int16_t>(le16(d + i)));
    return s;
}

} // namespace

TEST(Manifest, SoundsEndInSilenceAndTheMusicLoopsWithoutAJump)
{
    Offene_Datei f(arbeitsverzeichnis() / "resfile" / "menue_sound.res");
    ASSERT_GE(f.slot, 0);
    for (int e = 0; e < 25; ++e) {
        uint32_t n = 0;
        auto* d = static_cast<uint8_t*>(Resf_Laden(f.slot, e, 16, &n));
        ASSERT_NE(d, nullptr) << e;
        auto s = wav_samples(d, n);
        W32_Memory_H_Free(d);
        ASSERT_GT(s.size(), 400u);
        int spitze = 0;
        for (int16_t v : s) spitze = std::max(spitze, std::abs(static_cast<int>(v)));
        EXPECT_GT(spitze, 3000) << "Effekt " << e << " ist kaum hoerbar";
        EXPECT_LT(spitze, 32000) << "Effekt " << e << " uebersteuert";
        // A sound cut off while it still rings clicks when it stops; effect 7 loops under
        // the result pages and joins its end to its start instead.
        if (e == 7) {
            double schritte = 0;
            for (size_t i = 1; i < s.size(); ++i) schritte += std::abs(s[i] - s[i - 1]);
            EXPECT_LE(std::abs(s.front() - s.back()), 4 * schritte / static_cast<double>(s.size() - 1));
        } else {
            EXPECT_LT(std::abs(static_cast<int>(s.back())), 200) << "Effekt " << e;
        }
    }
    auto d = datei_bytes(arbeitsverzeichnis() / "background.wav");
    auto s = wav_samples(d.data(), d.size());
    ASSERT_GT(s.size(), 22050u * 10) << "die Musik ist kuerzer als 10 Sekunden";
    // The step from the last sample back to the first is no larger than the steps
    // between neighbouring samples usually are.
    double schritte = 0;
    for (size_t i = 1; i < s.size(); ++i) schritte += std::abs(s[i] - s[i - 1]);
    EXPECT_LE(std::abs(s.front() - s.back()), 2 * schritte / static_cast<double>(s.size() - 1))
        << "die Schleife springt an ihrer Naht";
}
