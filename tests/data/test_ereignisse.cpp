// The random events we ship in data/config: the event file is Windows-1252 text with
// CR LF line ends, every event in it is read without a message, every text prints only
// what its category hands it, and every category has several events to draw from.
#include "data/manifest.h"

#include "box_capture.h"
#include "menu/texte.h"
#include "season/ereignis.h"
#include "season/ereignis_test.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>

namespace {

std::string datei_text(const std::string& pfad)
{
    std::ifstream in(pfad, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// True when the bytes hold a UTF-8 sequence of two or more bytes: an umlaut written in
// the wrong code page.
bool hat_utf8(const std::string& t)
{
    for (size_t i = 0; i + 1 < t.size(); ++i) {
        const auto a = static_cast<unsigned char>(t[i]), b = static_cast<unsigned char>(t[i + 1]);
        if (a >= 0xC2 && a <= 0xF4 && b >= 0x80 && b <= 0xBF) return true;
    }
    return false;
}

TEST(Ereignisse, TheShippedEventFileIsReadWholeWithEveryCategorySeveralTimes)
{
    std::string fehler;
    const auto manifest = manifest_lesen(TESSAROL_SOURCE_DIR "/data/manifest.txt", &fehler);
    ASSERT_EQ(fehler, "");
    std::string name;
    for (const auto& z : manifest)
        if (z.art == "ereignisse") name = z.datei;
    ASSERT_EQ(name, "config/1_ereignis.cfg");
    const std::string text = datei_text(TESSAROL_SOURCE_DIR "/data/" + name);
    ASSERT_FALSE(text.empty());

    // Windows-1252 with CR LF, like every file the game reads and writes.
    EXPECT_FALSE(hat_utf8(text));
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n') {
            ASSERT_TRUE(i > 0 && text[i - 1] == '\r') << "Zeile ohne CR bei Byte " << i;
        }
    }
    EXPECT_NE(text.find("\xe4"), std::string::npos); // an a-umlaut in the texts

    Box_Capture cap;
    size_t neue = 0;
    for (size_t p = text.find("NEUES_EREIGNIS"); p != std::string::npos; p = text.find("NEUES_EREIGNIS", p + 1)) ++neue;
    EXPECT_EQ(Ereignis_Aus_Text(text.data(), static_cast<int>(text.size())), static_cast<int>(neue));
    EXPECT_TRUE(cap.boxes().empty());
    std::map<int, int> je_kategorie;
    std::set<int> stimmungen;
    for (int n = 0; n < Ereignis_Anzahl(); ++n) {
        const Ereignis_Eintrag* e = Ereignis_Get(n);
        ASSERT_NE(e, nullptr);
        ++je_kategorie[e->kategorie];
        if (e->kategorie == EREIGNIS_GEWERKSCHAFT_WAHL) stimmungen.insert(e->wert1);
        EXPECT_NE(e->text[0], 0) << n;
        const char* texte[3] = {e->text, e->ja_text, e->nein_text};
        for (int a = 0; a < 3; ++a) {
            const char* args = Ereignis_Text_Argumente(e->kategorie, a, e->wert1, e->wert2);
            if (!args) continue;
            // Printed texts give every value their category passes, none left out.
            EXPECT_TRUE(Gfx_Text_Format_Passt(texte[a], args, false)) << n << ": " << texte[a];
        }
    }
    for (int k = 0; k < EREIGNIS_KATEGORIEN; ++k) EXPECT_GE(je_kategorie[k], 2) << Ereignis_Kategorie_Name(k);
    // The union's election needs a quarrelsome and a calm president to choose from.
    EXPECT_EQ(stimmungen, (std::set<int>{0, 1}));
    Ereignis_Free();
}

} // namespace
