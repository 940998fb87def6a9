// The manifest of data/manifest.txt and the work directory the build made.
#pragma once
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// Reads the build's text manifest into rows, one per usable line, each naming a file, an entry
// range, a kind and, for picture kinds, a size. Problems are gathered as text beside the rows, so
// one run reports them all.
struct Manifest_Zeile {
    int zeile = 0;
    std::string datei;
    int von = -1, bis = -1; // -1: the file itself
    std::string art;
    int breite = 0, hoehe = 0;
};

// Messages are appended to *fehler, which is not cleared here, so pass an empty string and check
// it afterwards; a file that cannot be opened overwrites it.
inline std::vector<Manifest_Zeile> manifest_lesen(const std::string& pfad, std::string* fehler)
{
    std::vector<Manifest_Zeile> out;
    std::ifstream f(pfad, std::ios::binary);
    if (!f) {
        *fehler = pfad + " fehlt";
        return out;
    }
    std::string z;
    int nr = 0;
    while (std::getline(f, z)) {
        ++nr;
        if (!z.empty() && z.back() == '\r') z.pop_back();
        if (auto k = z.find(';'); k != std::string::npos) z.resize(k);
        std::istringstream in(z);
        Manifest_Zeile m;
        m.zeile = nr;
        std::string eintraege;
        // Blank and comment-only lines are skipped silently but still counted in nr.
        if (!(in >> m.datei)) continue;
        if (!(in >> eintraege >> m.art)) {
            *fehler += "Zeile " + std::to_string(nr) + " unvollstaendig\n";
            continue;
        }
        if (eintraege != "-") {
            // "5-9" gives 5 to 9; a lone "7" converts one number and becomes 7 to 7.
            if (std::sscanf(eintraege.c_str(), "%d-%d", &m.von, &m.bis) == 1) m.bis = m.von;
            if (m.von < 0 || m.bis < m.von) *fehler += "Zeile " + std::to_string(nr) + ": Eintrag " + eintraege + "\n";
        }
        // Other kinds stop before the extraction and keep size 0.
        if ((m.art == "bild" || m.art == "teil" || m.art == "maske" || m.art == "film" || m.art == "video" ||
             m.art == "bildmaske" || m.art == "ziffern" || m.art == "umriss") &&
            !(in >> m.breite >> m.hoehe))
            *fehler += "Zeile " + std::to_string(nr) + ": Bild ohne Groesse\n";
        // A sprite's size: two numbers, or "- -" for sprites of their own sizes.
        if (m.art == "sprite") {
            std::string b, h;
            if (!(in >> b >> h)) *fehler += "Zeile " + std::to_string(nr) + ": Sprite ohne Groesse\n";
            m.breite = b == "-" ? 0 : std::atoi(b.c_str());
            m.hoehe = h == "-" ? 0 : std::atoi(h.c_str());
        }
        // Rows with a bad range or size are kept too, so an empty *fehler is what vouches for
        // them.
        out.push_back(m);
    }
    return out;
}

// The build's work directory lies beside the game.
inline std::filesystem::path arbeitsverzeichnis()
{
    return std::filesystem::path(TESSAROL_BINARY).parent_path() / "work";
}
