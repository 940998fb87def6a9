// Frame sets of the figures: loaded from the data kit's stadium graphics file as the
// engine's animation table says, refused whole when their counts, offsets or frames do
// not fit their entry; and the placement of a sprite in its viewport.
#include "net/netzmanager.h"
#include "net/netzmanager_test.h"
#include "ansicht_welt.h"

#include "gfx/font.h"
#include "gfx/resf.h"
#include "os/os_png.h"
#include "gfx/sprite.h"
#include "gfx/text_fixture.h"
#include "matchview/spielansicht_test.h"
#include "net/anfragen.h"
#include "net/internet.h"
#include "net/net.h"
#include "net/netzwerk.h"
#include "transport/fernaufruf_test.h"
#include "transport/verbindung.h"
#include "os/os_clock_test.h"
#include "platform/msg_test.h"
#include "platform/rle.h"
#include "platform/w32_file.h"
#include "platform/w32_memory.h"
#include "platform/w32_registry.h"
#include "temp_ordner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdarg>
#include <cstring>
#include <fstream>
#include <vector>

namespace {

using namespace ansicht_test;

uint32_t le32(const uint8_t* p) { return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24; }
void setze32(std::vector<uint8_t>& b, size_t at, uint32_t v)
{
    for (int i = 0; i < 4; ++i) b[at + static_cast<size_t>(i)] = static_cast<uint8_t>(v >> (8 * i));
}

struct Framesatz : ::testing::Test {
    Stadion_Dateien dateien;
    void SetUp() override
    {
        ASSERT_TRUE(dateien.ok);
        Spielfeld_Animation_Aufbauen();
        ansicht_leeren();
    }
    void TearDown() override
    {
        ansicht_leeren();
        Spielfeld_Animation_Aufbauen();
    }
    // The bytes of an animation's entry, straight from the file.
    static std::vector<uint8_t> eintrag(int animation)
    {
        const int slot = Resdateien_Tabelle.handle[RESDATEI_STADION_GFX];
        const int e = Animation_Framesatz_Eintrag(animation);
        int typ = 0;
        const int f = Resf_Eintrag_Suchen(slot, e, &typ);
        EXPECT_EQ(typ, RESF_TYP_FRAMES);
        std::vector<uint8_t> b(static_cast<size_t>(Resf_Eintrag_Groesse(slot, e)));
        EXPECT_EQ(W32_File_Read(b.data(), 1, b.size(), f), b.size());
        return b;
    }
};

// The running gait: 16 sectors of 18 phases, every frame a palette sprite with pixels.
TEST_F(Framesatz, ARunningFigureLoadsFromTheDataKitInSixteenSectors)
{
    const int n = ANIM_LAUFEN_1;
    long bytes = 0;
    ASSERT_EQ(Spielansicht_Framesatz_Laden(n, &bytes), 1);
    const Spielansicht_Animation& a = Spielansicht_Animationen[n];
    EXPECT_EQ(a.phasen, Animation_Bilder(n));
    EXPECT_EQ(a.letzte_phase, Animation_Bilder(n) - 1);
    EXPECT_GT(bytes, static_cast<long>(a.block_groesse));
    std::vector<uint16_t> flaeche;
    std::vector<uint16_t> pal(256);
    for (int i = 0; i < 256; ++i) pal[static_cast<size_t>(i)] = static_cast<uint16_t>(i + 1);
    for (int s = 0; s < 16; ++s)
        for (int p = 0; p < a.phasen; ++p) {
            const uint8_t* b = Spielansicht_Framesatz_Bild(n, s, p);
            ASSERT_NE(b, nullptr);
            ASSERT_GE(b, a.block);
            ASSERT_LE(b + sizeof(RLE_Kopf), a.block + a.block_groesse);
            RLE_Kopf k;
            std::memcpy(&k, b, sizeof k);
            EXPECT_EQ(k.mirrored, 0);
            flaeche.assign(static_cast<size_t>(k.width) * k.height, 0);
            Blit_RLE8(RLE_Block_Daten(b), 0, k.width, k.height, flaeche.data(), 0, 0, k.width, pal.data());
            int gesetzt = 0;
            for (uint16_t px : flaeche) gesetzt += px != 0;
            EXPECT_GT(gesetzt, 50) << "sector " << s << " phase " << p;
        }
    EXPECT_EQ(Spielansicht_Framesatz_Bild(n, 16, 0), nullptr);
    EXPECT_EQ(Spielansicht_Framesatz_Bild(n, 0, a.phasen), nullptr);
    // Loading again keeps the set; freeing empties it.
    const uint8_t* block = a.block;
    EXPECT_EQ(Spielansicht_Framesatz_Laden(n, nullptr), 1);
    EXPECT_EQ(a.block, block);
    Spielansicht_Framesatz_Freigeben(n);
    EXPECT_EQ(a.block, nullptr);
    EXPECT_EQ(Spielansicht_Framesatz_Bild(n, 0, 0), nullptr);
}

// A damaged entry is a failed load: nothing of it stays and nothing is drawn from it.
TEST_F(Framesatz, ADamagedFrameSetIsRefusedWhole)
{
    const int n = ANIM_LAUFEN_1;
    const std::vector<uint8_t> heil = eintrag(n);
    ASSERT_GT(heil.size(), 12u);
    const uint32_t s = le32(&heil[0]), f = le32(&heil[4]), anzahl = le32(&heil[8]);
    ASSERT_EQ(anzahl, 16 * f);
    const size_t block = 12 + 4 * static_cast<size_t>(anzahl);
    const uint32_t erstes = le32(&heil[12]);
    RLE_Kopf kopf;
    std::memcpy(&kopf, &heil[block + erstes], sizeof kopf);
    ASSERT_GT(kopf.height, 2);

    struct Schaden {
        const char* name;
        void (*anwenden)(std::vector<uint8_t>&, uint32_t s, uint32_t f, size_t block, uint32_t erstes);
    };
    const Schaden schaeden[] = {
        {"Bilderzahl nicht 16 x Phasen",
         [](std::vector<uint8_t>& b, uint32_t, uint32_t f, size_t, uint32_t) { setze32(b, 8, 16 * f - 1); }},
        {"keine Phasen", [](std::vector<uint8_t>& b, uint32_t, uint32_t, size_t, uint32_t) {
             setze32(b, 4, 0);
             setze32(b, 8, 0);
         }},
        {"Block laenger als der Eintrag",
         [](std::vector<uint8_t>& b, uint32_t s, uint32_t, size_t, uint32_t) { setze32(b, 0, s + 4096); }},
        {"Versatz hinter dem Block",
         [](std::vector<uint8_t>& b, uint32_t s, uint32_t, size_t, uint32_t) { setze32(b, 12 + 4 * 5, s - 8); }},
        {"Zeilentabelle zeigt aus dem Block",
         [](std::vector<uint8_t>& b, uint32_t s, uint32_t, size_t block, uint32_t erstes) {
             setze32(b, block + erstes + sizeof(RLE_Kopf), s * 4);
         }},
        {"Hoehe ueber den Block hinaus",
         [](std::vector<uint8_t>& b, uint32_t, uint32_t, size_t block, uint32_t erstes) {
             b[block + erstes + 2] = 0xFF;
             b[block + erstes + 3] = 0x7F;
         }},
        {"Lauf ueber die Zeile hinaus",
         [](std::vector<uint8_t>& b, uint32_t, uint32_t, size_t block, uint32_t erstes) {
             RLE_Kopf k;
             std::memcpy(&k, &b[block + erstes], sizeof k);
             b[block + erstes + sizeof k + 4 * static_cast<size_t>(k.height)] = 127; // skip past the width
         }},
    };
    for (const Schaden& sch : schaeden) {
        SCOPED_TRACE(sch.name);
        std::vector<uint8_t> b = heil;
        sch.anwenden(b, s, f, block, erstes);
        EXPECT_EQ(Spielansicht_Framesatz_Aus_Speicher(n, b.data(), b.size(), nullptr), 0);
        EXPECT_EQ(Spielansicht_Animationen[n].block, nullptr);
        EXPECT_EQ(Spielansicht_Framesatz_Bild(n, 0, 0), nullptr);
    }
    // A cut entry, and no entry at all.
    EXPECT_EQ(Spielansicht_Framesatz_Aus_Speicher(n, heil.data(), heil.size() - 1, nullptr), 0);
    EXPECT_EQ(Spielansicht_Framesatz_Aus_Speicher(n, heil.data(), 11, nullptr), 0);
    // The intact bytes load.
    EXPECT_EQ(Spielansicht_Framesatz_Aus_Speicher(n, heil.data(), heil.size(), nullptr), 1);
    EXPECT_NE(Spielansicht_Framesatz_Bild(n, 15, static_cast<int>(f) - 1), nullptr);
}

// The frame sets from one file in the resource folder: the entries of the animations
// with sprites one after the other. Each set loads as from its entry; a file that ends
// early, or a head claiming more than the file holds, loads nothing past it.
TEST_F(Framesatz, TheAnimsFileGivesTheSameSetsAndRefusesWhatItLacks)
{
    Temp_Ordner ordner;
    char vorher[W32_DIR_LAENGE];
    std::memcpy(vorher, W32_Dir_Tabelle[W32_DIR_RESFILE], sizeof vorher);
    std::snprintf(W32_Dir_Tabelle[W32_DIR_RESFILE], W32_DIR_LAENGE, "%s", ordner.str().c_str());
    // The sets up to the running gait; where each one starts.
    const int letzte = ANIM_LAUFEN_1;
    std::vector<uint8_t> datei;
    std::vector<size_t> anfang(letzte + 1, 0);
    for (int n = 0; n <= letzte; ++n) {
        if (!Spielfeld_Animationen[n].geladen) continue;
        anfang[static_cast<size_t>(n)] = datei.size();
        const std::vector<uint8_t> e = eintrag(n);
        datei.insert(datei.end(), e.begin(), e.end());
    }
    auto schreiben = [&](const std::vector<uint8_t>& b) {
        Spielansicht_Animationen_Freigeben(); // forgets the file read before
        std::ofstream(ordner.path("anims.bin"), std::ios::binary).write(reinterpret_cast<const char*>(b.data()),
                                                                         static_cast<std::streamsize>(b.size()));
    };

    schreiben(datei);
    for (int n : {letzte, static_cast<int>(ANIM_STEHEN)}) {
        SCOPED_TRACE(n);
        long bytes = 0;
        ASSERT_EQ(Spielansicht_Framesatz_Aus_Datei(n, &bytes), 1);
        const Spielansicht_Animation kopie = Spielansicht_Animationen[n];
        const std::vector<uint8_t> block(kopie.block, kopie.block + kopie.block_groesse);
        std::vector<ptrdiff_t> lagen;
        for (int i = 0; i < 16 * kopie.phasen; ++i) lagen.push_back(kopie.bilder[i] - kopie.block);
        Spielansicht_Framesatz_Freigeben(n);
        long bytes_res = 0;
        ASSERT_EQ(Spielansicht_Framesatz_Laden(n, &bytes_res), 1);
        const Spielansicht_Animation& a = Spielansicht_Animationen[n];
        EXPECT_EQ(bytes, bytes_res);
        EXPECT_EQ(kopie.phasen, a.phasen);
        ASSERT_EQ(block.size(), a.block_groesse);
        EXPECT_EQ(std::memcmp(block.data(), a.block, block.size()), 0);
        for (int i = 0; i < 16 * a.phasen; ++i) ASSERT_EQ(lagen[static_cast<size_t>(i)], a.bilder[i] - a.block) << i;
        Spielansicht_Framesatz_Freigeben(n);
    }
    // The file ends inside the last set: that one is refused, the ones before still load.
    std::vector<uint8_t> kurz(datei.begin(), datei.end() - 1);
    schreiben(kurz);
    EXPECT_EQ(Spielansicht_Framesatz_Aus_Datei(letzte, nullptr), 0);
    EXPECT_EQ(Spielansicht_Animationen[letzte].block, nullptr);
    EXPECT_EQ(Spielansicht_Framesatz_Aus_Datei(ANIM_STEHEN, nullptr), 1);
    // The first set claims a block past the end of the file: nothing after it is reached.
    std::vector<uint8_t> luege = datei;
    setze32(luege, 0, 0x7FFFFFF0u);
    schreiben(luege);
    EXPECT_EQ(Spielansicht_Framesatz_Aus_Datei(ANIM_STEHEN, nullptr), 0);
    EXPECT_EQ(Spielansicht_Framesatz_Aus_Datei(letzte, nullptr), 0);
    EXPECT_EQ(Spielansicht_Animationen[letzte].block, nullptr);
    // No file at all.
    Spielansicht_Animationen_Freigeben();
    std::filesystem::remove(ordner.path("anims.bin"));
    EXPECT_EQ(Spielansicht_Framesatz_Aus_Datei(ANIM_STEHEN, nullptr), 0);
    std::memcpy(W32_Dir_Tabelle[W32_DIR_RESFILE], vorher, sizeof vorher);
}

// An animation whose entry is no frame set stops the loading of all of them, and what
// was loaded before it is freed again.
TEST_F(Framesatz, AWrongEntryTypeFailsTheWholeLoad)
{
    ASSERT_EQ(Spielansicht_Framesatz_Laden(ANIM_STEHEN, nullptr), 1);
    Spielfeld_Animationen[ANIM_GEHEN].sprite_satz = ANIMATION_FRAMESATZ_EINTRAEGE; // the art palette's block
    EXPECT_EQ(Spielansicht_Framesatz_Laden(ANIM_GEHEN, nullptr), 0);
    EXPECT_EQ(Spielansicht_Animationen_Laden(), 0);
    for (int n = 0; n < ANIMATION_ANZAHL; ++n) EXPECT_EQ(Spielansicht_Animationen[n].block, nullptr) << n;
    // An animation without sprites loads nothing and says so.
    Spielfeld_Animation_Aufbauen();
    int ohne = -1;
    for (int n = 0; n < ANIMATION_ANZAHL && ohne < 0; ++n)
        if (!Spielfeld_Animationen[n].geladen) ohne = n;
    ASSERT_GE(ohne, 0);
    EXPECT_EQ(Spielansicht_Framesatz_Laden(ohne, nullptr), 0);
}

// A client loading the figures, on a clock that runs 700 ms per look (a very slow disk):
// its server must go on hearing from it, at least once per sign-of-life interval, or it
// would drop the client as a silent peer before the match view is up.
TEST_F(Framesatz, AClientKeepsTellingItsServerItIsThereWhileTheFiguresLoad)
{
    static uint32_t uhr;
    static Verbindung_Daten verbindung;
    static std::vector<std::pair<int, uint32_t>> anfragen;
    uhr = 1000;
    verbindung = Verbindung_Daten{};
    verbindung.letzter_versand = uhr;
    anfragen.clear();
    Os_Clock_Hook_Setzen([] { return uhr += 700; });
    Internet_Client_Read_Hook_Setzen([](int anfrage, const char*, va_list) {
        anfragen.emplace_back(anfrage, uhr);
        verbindung.letzter_versand = uhr;
        return 1;
    });
    const Netzmodus modus = Netzwerk_Modus_Lesen();
    Verbindung_Daten* const vorher = Verbindung_Server;
    Netzwerk_Modus_Setzen(Netzmodus::Client);
    Verbindung_Server = &verbindung;
    Spielansicht_Animationen_Freigeben();
    const uint32_t beginn = uhr;
    const int geladen = Spielansicht_Animationen_Laden();
    const uint32_t ende = uhr;
    Verbindung_Server = vorher;
    Netzwerk_Modus_Setzen(modus);
    Internet_Client_Read_Hook_Setzen(nullptr);
    Os_Clock_Hook_Setzen(nullptr);

    ASSERT_EQ(geladen, 1);
    ASSERT_GT(ende - beginn, VERBINDUNG_STILLE_MS);
    uint32_t zuletzt = beginn, laengste_stille = 0;
    for (const auto& [anfrage, wann] : anfragen) {
        EXPECT_EQ(anfrage, Anfrage_Id(Anfrage::KALENDER_ZEITPLAN));
        laengste_stille = std::max(laengste_stille, wann - zuletzt);
        zuletzt = wann;
    }
    laengste_stille = std::max(laengste_stille, ende - zuletzt);
    EXPECT_LT(laengste_stille, VERBINDUNG_STILLE_MS) << anfragen.size() << " signs of life";
}

// A server loading its own match view on the same slow clock while a client's sign of life
// and another request wait in two peers' slots: the sign of life is answered while the
// figures load, well within the time a client waits for an answer before it gives its
// server up; the other request waits for the server's next frame, and no peer is dropped.
TEST_F(Framesatz, AServerAnswersASignOfLifeWhileItsOwnFiguresLoad)
{
    static uint32_t uhr;
    static std::vector<uint32_t> antworten;
    uhr = 1000;
    antworten.clear();
    auto gepackt = [](int id, const char* typen, int anzahl) {
        int32_t a = 0, b = 0;
        Internet_Wert w[3];
        w[0].zeiger = &a;
        w[1].zeiger = &b;
        std::vector<uint8_t> roh;
        EXPECT_TRUE(Internet_Client_Block_Bauen(id, 1, typen, w, anzahl, roh));
        std::vector<uint8_t> p(Util_RLE_Max_Packed(roh.size()));
        p.resize(Util_RLE_Pack(roh.data(), p.data(), static_cast<uint32_t>(roh.size())));
        auto* block = static_cast<uint8_t*>(W32_Memory_H_Alloc(p.size(), "test"));
        std::memcpy(block, p.data(), p.size());
        return std::make_pair(static_cast<void*>(block), static_cast<int>(p.size()));
    };
    const auto lebenszeichen = gepackt(Anfrage_Id(Anfrage::KALENDER_ZEITPLAN), "iC<4C<4", 3);
    const auto andere = gepackt(Anfrage_Id(Anfrage::SPIELTAG_BEREIT), "vi", 1);
    Verbindung_Peer[1] = {1, 0, lebenszeichen.first, lebenszeichen.second};
    Verbindung_Peer_Verein_Setzen(1, 1);
    Verbindung_Peer[2] = {1, 0, andere.first, andere.second};
    Verbindung_Peer_Verein_Setzen(2, 2);
    Os_Clock_Hook_Setzen([] { return uhr += 700; });
    Msg_Log_Hook_Setzen([](int, const char* text) {
        if (std::strstr(text, "Server schickt")) antworten.push_back(uhr);
    });
    // The game's run of a peer's request, as Netzwerk_Init registers it with the transport.
    Internet_Server_Ausfuehren_Setzen(Internet_Server_Peer_Ausfuehren);
    const Netzmodus modus = Netzwerk_Modus_Lesen();
    Netzwerk_Modus_Setzen(Netzmodus::Server);
    Spielansicht_Animationen_Freigeben();
    const uint32_t beginn = uhr;
    const int geladen = Spielansicht_Animationen_Laden();
    const uint32_t ende = uhr;
    Netzwerk_Modus_Setzen(modus);
    Msg_Log_Hook_Setzen(nullptr);
    Os_Clock_Hook_Setzen(nullptr);
    const Verbindung_Peer_Struct zeichen = Verbindung_Peer[1], anderer = Verbindung_Peer[2];
    W32_Memory_H_Free(Verbindung_Peer[1].block);
    W32_Memory_H_Free(Verbindung_Peer[2].block);
    Verbindung_Peer[1] = Verbindung_Peer[2] = Verbindung_Peer_Struct{};
    Verbindung_Peer_Vereine_Vergessen();

    ASSERT_EQ(geladen, 1);
    ASSERT_GT(ende - beginn, VERBINDUNG_WARTEN_MS);
    ASSERT_EQ(antworten.size(), 1u);
    EXPECT_LT(antworten[0] - beginn, VERBINDUNG_LEBENSZEICHEN_MS);
    EXPECT_EQ(zeichen.in_use, 1);
    EXPECT_EQ(zeichen.block, nullptr);
    EXPECT_EQ(anderer.in_use, 1);
    EXPECT_EQ(anderer.block, andere.first);
}

// A small palette sprite: 5 x 3 pixels of index 7, its anchor at its top-left corner.
std::vector<uint8_t> klecks()
{
    std::vector<uint8_t> b(sizeof(RLE_Kopf) + 3 * 4 + 3 * 6);
    RLE_Kopf k{};
    k.width = 5;
    k.height = 3;
    std::memcpy(b.data(), &k, sizeof k);
    for (uint32_t r = 0; r < 3; ++r) {
        const uint32_t ende = 6 * (r + 1);
        std::memcpy(&b[sizeof k + 4 * r], &ende, 4);
        uint8_t* z = &b[sizeof k + 12 + 6 * r];
        z[0] = 128 + 5;
        for (int i = 1; i < 6; ++i) z[i] = 7;
    }
    return b;
}

// A sprite straddling a viewport's left edge is drawn only inside the viewport; at half
// scale an odd width gives trunc(w / 2) columns.
TEST(Spielansicht_Sprite, ClippedToItsViewportAndHalvedByTruncation)
{
    Bildschirm bildschirm;
    ASSERT_TRUE(bildschirm.ok);
    const std::vector<uint8_t> s = klecks();
    ASSERT_EQ(RLE_Block_Pruefen(s.data(), s.size(), 8), 1);
    auto v = std::make_unique<Spielansicht_Daten>();
    std::memset(v.get(), 0, sizeof *v);
    v->groesse = ANSICHT_VIERTEL;
    v->fenster[0] = 400;
    v->fenster[1] = 0;
    v->fenster[2] = 400;
    v->fenster[3] = 282;
    v->paletten[3][7] = 0xF800;
    uint16_t* px = Bildschirm::pixel();
    std::fill(px, px + 800 * 600, uint16_t{0x1234});
    // At half scale the sprite is 2 x 1; placed at x -1 it keeps one column at 400.
    EXPECT_EQ(Spielansicht_Sprite_Zeichnen(v.get(), s.data(), 3, -1, 10), 1);
    EXPECT_EQ(px[10 * 800 + 399], 0x1234);
    EXPECT_EQ(px[10 * 800 + 400], 0xF800);
    EXPECT_EQ(px[10 * 800 + 401], 0x1234);
    EXPECT_EQ(px[11 * 800 + 400], 0x1234);
    // Wholly inside: exactly 2 x 1 at (400 + 100, 100).
    EXPECT_EQ(Spielansicht_Sprite_Zeichnen(v.get(), s.data(), 3, 100, 100), 1);
    int rot = 0;
    for (int y = 90; y < 110; ++y)
        for (int x = 490; x < 510; ++x) rot += px[y * 800 + x] == 0xF800;
    EXPECT_EQ(rot, 2);
    EXPECT_EQ(px[100 * 800 + 500], 0xF800);
    EXPECT_EQ(px[100 * 800 + 501], 0xF800);
    // Wholly outside: nothing.
    EXPECT_EQ(Spielansicht_Sprite_Zeichnen(v.get(), s.data(), 3, -10, 10), 0);
    EXPECT_EQ(Spielansicht_Sprite_Zeichnen(v.get(), s.data(), 3, 900, 10), 0);
    // At full scale the scroll moves it: 5 x 3 at (scroll-relative) 398.
    v->groesse = ANSICHT_VOLL;
    v->fenster[0] = 0;
    v->fenster[2] = 800;
    v->fenster[3] = 564;
    v->scroll[0] = 1000;
    std::fill(px, px + 800 * 600, uint16_t{0x1234});
    EXPECT_EQ(Spielansicht_Sprite_Zeichnen(v.get(), s.data(), 3, 1797, 200), 1);
    for (int x = 796; x < 800; ++x) EXPECT_EQ(px[200 * 800 + x], x >= 797 ? 0xF800 : 0x1234) << x;
    EXPECT_EQ(px[200 * 800 + 800], 0x1234); // the next row's first pixel
}

// A text goes to the screen point less the scroll, at full scale only, in its colour over
// a dark shadow one pixel down and right. A name label is printed in the small font of a
// split view too: its soft edges blend into the pitch under it, never into black (which
// made it a thin grey on the grass).
TEST(Spielansicht_Sprite, TextsAreDrawnAtFullScaleOnly)
{
    Bildschirm bildschirm;
    ASSERT_TRUE(bildschirm.ok);
    // The game's own fonts, whose glyphs have soft edges.
    const int datei = Resf_Oeffnen(resfile("fontres.res").c_str(), 0);
    ASSERT_GE(datei, 0);
    ASSERT_EQ(Font_Alle_Laden(datei, 0, FONT_ANZAHL), 1);
    Resf_Schliessen(datei);
    auto v = std::make_unique<Spielansicht_Daten>();
    std::memset(v.get(), 0, sizeof *v);
    v->groesse = ANSICHT_VOLL;
    v->scroll[0] = 1000;
    v->scroll[1] = 300;
    uint16_t* px = Bildschirm::pixel();
    // The same label on a green pitch and on a brown one (mud): where a glyph's edge is
    // soft the pixel takes the colour under it; nothing outside the label's line changes.
    constexpr uint16_t RASEN[2] = {0x03E0, 0x8A22};
    for (const int nr : {16, 5}) {  // full view, split view
        FONT* font = Font_Tabelle_Holen(nr);
        ASSERT_NE(font, nullptr);
        const int breite = Font_Text_Breite(font, "Kramer");
        ASSERT_GT(breite, 10);
        std::vector<uint16_t> bild[2];
        for (int i = 0; i < 2; ++i) {
            std::fill(px, px + 800 * 600, RASEN[i]);
            Spielansicht_Text_Zeichnen(v.get(), font, "^c%05d%s", 1100, 350, 0xFFFF, 0xFFFF, "Kramer");
            bild[i].assign(px, px + 800 * 600);
            if (const char* dir = std::getenv("TESSAROL_CAPTURE"))
                Os_Png_Write(std::string(dir) + "/schild_" + std::to_string(nr) + "_" + std::to_string(i) + ".png", px, 800,
                             600, false);
        }
        int innen = 0, aussen = 0, weiss = 0, schatten = 0, weich = 0;
        for (int y = 0; y < 600; ++y)
            for (int x = 0; x < 800; ++x) {
                const uint16_t p = bild[0][y * 800 + x], q = bild[1][y * 800 + x];
                if (p == RASEN[0] && q == RASEN[1]) continue;
                const bool im_feld = x >= 100 && x < 100 + 8 * breite && y >= 50 && y <= 70;
                (im_feld ? innen : aussen)++;
                weiss += p == 0xFFFF;
                schatten += (p >> 11) < 8 && ((p >> 5) & 63) < 20;  // darker than the grass
                weich += p != RASEN[0] && q != RASEN[1] && p != q;
            }
        EXPECT_GT(innen, 20) << nr;
        EXPECT_EQ(aussen, 0) << nr;
        EXPECT_GT(weiss, 0) << nr;
        EXPECT_GT(schatten, 0) << nr;
        EXPECT_GT(weich, 10) << "font " << nr << ": the soft edges blend into black";
    }
    Font_Alle_Befreien();
    Font_Tabelle_Guard fonts{FONT_ANZAHL, 12};
    ASSERT_TRUE(fonts.ok);
    FONT* font = Font_Tabelle_Holen(16);
    // Half and quarter viewports get no text; past the edges only the inside is drawn.
    std::fill(px, px + 800 * 600, uint16_t{0x1234});
    v->groesse = ANSICHT_VIERTEL;
    Spielansicht_Text_Zeichnen(v.get(), font, "%s", 1100, 350, 0xFFFF, "Kramer");
    EXPECT_EQ(std::count(px, px + 800 * 600, uint16_t{0x1234}), 800 * 600);
    v->groesse = ANSICHT_VOLL;
    Spielansicht_Text_Zeichnen(v.get(), font, "%s", 1790, 890, 0xFFFF, "Kramer");
    Spielansicht_Text_Zeichnen(v.get(), font, "%s", 990, 295, 0xFFFF, "Kramer");
    EXPECT_LT(std::count(px, px + 800 * 600, uint16_t{0x1234}), 800 * 600);
}

} // namespace
