// The play command's game on a null display with a virtual clock and a fixed seed (1
// unless the test sets another), every match simulated whole at its kick-off, started
// past the start screen and the new-game wizard (the quick path) unless a test asks for
// the start screen, driven by an input script:
// prepared into a temporary directory of its own, where its debug log and the frames it
// captured stay until the test ends.
#pragma once
#include "temp_ordner.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <zlib.h>

inline std::string Datei_Inhalt(const std::filesystem::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The RGB pixels of a frame the game captured (its PNG writer stores 8-bit RGB rows, each
// after a filter byte of 0), row by row; empty when the file is no such picture.
inline std::vector<std::vector<unsigned char>> Bild_Zeilen(const std::filesystem::path& p)
{
    const std::string d = Datei_Inhalt(p);
    const auto u32 = [&](size_t i) {
        return (uint32_t(uint8_t(d[i])) << 24) | (uint32_t(uint8_t(d[i + 1])) << 16) | (uint32_t(uint8_t(d[i + 2])) << 8) |
               uint8_t(d[i + 3]);
    };
    if (d.size() < 33 || d.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0) return {};
    const uint32_t breite = u32(16), hoehe = u32(20);
    std::string idat;
    for (size_t pos = 8; pos + 12 <= d.size();) {
        const uint32_t len = u32(pos);
        if (pos + 12 + len > d.size()) return {};
        if (d.compare(pos + 4, 4, "IDAT") == 0) idat.append(d, pos + 8, len);
        pos += 12 + len;
    }
    const size_t zeile = 1 + 3 * static_cast<size_t>(breite);
    std::vector<unsigned char> roh(zeile * hoehe);
    uLongf n = roh.size();
    if (uncompress(roh.data(), &n, reinterpret_cast<const Bytef*>(idat.data()), idat.size()) != Z_OK || n != roh.size())
        return {};
    std::vector<std::vector<unsigned char>> zeilen;
    for (size_t y = 0; y < hoehe; ++y) zeilen.emplace_back(roh.begin() + y * zeile + 1, roh.begin() + (y + 1) * zeile);
    return zeilen;
}

// The pixels of a rectangle of a captured frame.
inline std::vector<unsigned char> Bild_Ausschnitt(const std::filesystem::path& p, int x0, int y0, int x1, int y1)
{
    const auto zeilen = Bild_Zeilen(p);
    std::vector<unsigned char> px;
    for (int y = y0; y < y1 && y < static_cast<int>(zeilen.size()); ++y)
        if (static_cast<int>(zeilen[y].size()) >= 3 * x1) px.insert(px.end(), zeilen[y].begin() + 3 * x0, zeilen[y].begin() + 3 * x1);
    return px;
}

// An input script written step by step, each at its frame: the text the game reads and,
// in their order, the names of the frames it captures.
struct Skript_Bau {
    std::string text;
    std::vector<std::string> bilder;

    Skript_Bau& zeile(int frame, const std::string& befehl)
    {
        text += std::to_string(frame) + " " + befehl + "\n";
        return *this;
    }
    Skript_Bau& kommentar(const std::string& was)
    {
        text += "# " + was + "\n";
        return *this;
    }
    Skript_Bau& capture(int frame, const std::string& name)
    {
        bilder.push_back(name);
        return zeile(frame, "capture " + name);
    }
    Skript_Bau& move(int frame, int x, int y) { return zeile(frame, "move " + std::to_string(x) + " " + std::to_string(y)); }
    Skript_Bau& click(int frame) { return zeile(frame, "click left"); }
    // The mouse goes to (x, y) and clicks there `danach` frames later.
    Skript_Bau& klick(int frame, int x, int y, int danach = 4) { return move(frame, x, y).click(frame + danach); }
    Skript_Bau& key(int frame, const std::string& taste) { return zeile(frame, "key " + taste); }
    // The key `mal` times from `frame` on, `abstand` frames apart.
    Skript_Bau& key(int frame, const std::string& taste, int mal, int abstand)
    {
        for (int k = 0; k < mal; ++k) key(frame + k * abstand, taste);
        return *this;
    }
    Skript_Bau& tippen(int frame, const std::string& was) { return zeile(frame, "text " + was); }
    Skript_Bau& quit(int frame) { return zeile(frame, "quit"); }
};

struct Spiel_Skript {
    Temp_Ordner ordner;
    bool schnellstart = true;  // false: the game begins at its start screen
    int seed = 1;              // the random table's seed
    int port = 0;              // the game's network port; 0: its own
    int tick = 16;             // milliseconds of the virtual clock per wait
    // Further variables, "NAME=value " each; the announcements that wait for a click are
    // off unless a test asks for them.
    std::string umgebung = "TESSAROL_ANKUENDIGUNGEN=0 ";

    explicit Spiel_Skript(const std::string& name, bool schnell = true) : ordner(name), schnellstart(schnell) {}

    // Prepares the registry and the work directory, writes the script and runs the
    // game for at most `frames` frames. The game's exit code; -1 when the preparation
    // failed or the game did not end by itself. A run starts afresh, also after an
    // earlier one in the same folder, unless `weiter` keeps that run's registry and work
    // directory (prepared again, as an installation is).
    int laufen(const char* skript, int frames, bool weiter = false) const
    {
        namespace fs = std::filesystem;
        const fs::path& dir = ordner.dir;
        for (const char* n : {"capture", "home", "work", "log.txt", "script.txt"})
            if (!weiter || (std::string(n) != "home" && std::string(n) != "work")) fs::remove_all(dir / n);
        fs::create_directories(dir / "capture");
        fs::create_directories(dir / "home");
        std::ofstream(dir / "script.txt") << skript;
        const std::string build = fs::path(TESSAROL_BINARY).parent_path().string();
        const std::string prepare = "TESSAROL_HOME='" + (dir / "home").string() + "' TESSAROL_WORK='" +
                                    (dir / "work").string() + "' bash '" TESSAROL_SOURCE_DIR "/scripts/prepare.sh' '" +
                                    build + "' >/dev/null";
        if (std::system(prepare.c_str()) != 0) return -1;
        const std::string cmd = std::string("env ") + (schnellstart ? "TESSAROL_SCHNELLSTART=1 " : "") + "TESSAROL_SCHNELLSIMULATION=1 " +
                                (port ? "TESSAROL_PORT=" + std::to_string(port) + " " : std::string()) + umgebung + "TESSAROL_VIDEO=null TESSAROL_TICK=" + std::to_string(tick) + " TESSAROL_SEED=" + std::to_string(seed) + " TESSAROL_FRAMES=" +
                                std::to_string(frames) + " TESSAROL_HOME='" + (dir / "home").string() +
                                "' TESSAROL_SCRIPT='" + (dir / "script.txt").string() + "' TESSAROL_CAPTURE='" +
                                (dir / "capture").string() + "' TESSAROL_LOG='" + (dir / "log.txt").string() +
                                "' SDL_AUDIODRIVER=dummy '" TESSAROL_BINARY "' -i";
        const int status = std::system(cmd.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    int laufen(const Skript_Bau& skript, int frames, bool weiter = false) const
    {
        return laufen(skript.text.c_str(), frames, weiter);
    }
    std::string log() const { return Datei_Inhalt(ordner.dir / "log.txt"); }
    std::filesystem::path bild(const std::string& name) const { return ordner.dir / "capture" / (name + ".png"); }
    // Keeps the frames the run captured in <build dir>/test-frames/<name>.
    void bilder_behalten(const std::string& name) const
    {
        namespace fs = std::filesystem;
        const fs::path behalten = fs::path(TESSAROL_BINARY).parent_path() / "test-frames" / name;
        fs::create_directories(behalten);
        for (const auto& e : fs::directory_iterator(ordner.dir / "capture"))
            fs::copy_file(e.path(), behalten / e.path().filename(), fs::copy_options::overwrite_existing);
    }
};
