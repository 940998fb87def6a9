// spiel_lauf: one match between two clubs of a world's config files, played headless in
// the full engine from the kick-off to the final whistle, its events printed.
//
//   spiel_lauf [-s seed] CONFIGDIR [home away]
//
// CONFIGDIR holds 1_global.cfg, 1_team.cfg and 1_spieler.cfg (data/config of the source
// tree); home and away are team numbers (default 1 and 2). Every club is run by the
// computer. The same seed plays the same match; seed 4711 with clubs 1 and 2 is the
// engine tests' golden match.
#include "club/aufstellung.h"
#include "club/global.h"
#include "club/spieler.h"
#include "club/spielerconfig.h"
#include "club/stadion.h"
#include "club/team.h"
#include "club/teamaufbau.h"
#include "club/teamconfig.h"
#include "club/teamdaten.h"
#include "match/spielfeld.h"
#include "match/spieltag_lauf.h"
#include "net/net.h"
#include "os/os_registry.h"
#include "os/os_text.h"
#include "platform/sortmisch.h"
#include "platform/w32_registry.h"
#include "season/spiele.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

struct Art {
    uint32_t bit;
    const char* name;
};
// The order here is the order of the names in the output. Bits without a row, such as the home
// bit, are not named.
constexpr Art ARTEN[] = {
    {SPIEL_EREIGNIS_TOR, "Tor"},           {SPIEL_EREIGNIS_EIGENTOR, "Eigentor"},
    {SPIEL_EREIGNIS_ELFMETER, "Elfmeter"}, {SPIEL_EREIGNIS_GELB, "Gelb"},
    {SPIEL_EREIGNIS_GELBROT, "Gelb-Rot"},  {SPIEL_EREIGNIS_ROT, "Rot"},
    {SPIEL_EREIGNIS_FOUL, "Foul"},         {SPIEL_EREIGNIS_VERLETZUNG, "Verletzung"},
    {SPIEL_EREIGNIS_WECHSEL, "Wechsel"},   {SPIEL_EREIGNIS_ECKE, "Ecke"},
    {SPIEL_EREIGNIS_FREISTOSS, "Freistoss"}, {SPIEL_EREIGNIS_SCHUSS, "Schuss"},
    {SPIEL_EREIGNIS_GEHALTEN, "gehalten"}, {SPIEL_EREIGNIS_VORBEI, "vorbei"},
    {SPIEL_EREIGNIS_PFOSTEN, "Pfosten"},
};

// Joins the names of all set bits with "+": foul and yellow card together give "Gelb+Foul", as the
// table lists yellow first. If no bit has a name the result is "-"; the raw value is printed next
// to it anyway.
std::string art_text(uint32_t art)
{
    std::string s;
    for (const Art& a : ARTEN)
        if (art & a.bit) s.append(s.empty() ? "" : "+").append(a.name);
    return s.empty() ? "-" : s;
}

// Gives "-" for an event without a player, and the bare number when no name is found, so the
// caller can always print the result.
std::string spieler_name(int p)
{
    if (p < 0 || p == SPIEL_EREIGNIS_KEIN_SPIELER) return "-";
    const char* n = Spieler_String(63, p, nullptr, READ);
    return n ? Os_Cp1252_To_Utf8(n) : std::to_string(p);
}

std::string team_name(int t)
{
    const char* n = Team_String(TEAM_NAME, t, nullptr, READ);
    return n ? Os_Cp1252_To_Utf8(n) : std::to_string(t);
}

// Builds a throwaway installation in dir and reads the world from it; 0 means failure. The order
// matters: the environment names the home directory first, then the registry values are set, then
// the directories are initialised, then the configs are copied to where the world is read.
int welt_laden(const fs::path& config, const fs::path& dir)
{
    // Clears what an earlier process with the same number may have left behind.
    fs::remove_all(dir);
    fs::create_directories(dir / "work" / "config");
    ::setenv("TESSAROL_HOME", dir.c_str(), 1);
    Os_Registry_Create_Key(W32_REGISTRY_WERTE);
    Os_Registry_Set(W32_REGISTRY_WERTE, "Installation", "TRUE");
    Os_Registry_Set(W32_REGISTRY_WERTE, "Work_dir", (dir / "work").c_str());
    if (W32_Dir_Init() != 1) return 0;
    std::error_code ec;
    for (const char* n : {"1_global.cfg", "1_team.cfg", "1_spieler.cfg"}) {
        fs::copy_file(config / n, dir / "work" / "config" / n, ec);
        if (ec) {
            std::fprintf(stderr, "spiel_lauf: %s fehlt in %s\n", n, config.c_str());
            return 0;
        }
    }
    Netzwerk_Modus_Setzen(Netzmodus::Allein);
    // These two are set before the world is read; -1 is no club's number, so no club is the active
    // one.
    Team_Globale.daten_version = 1;
    Team_Globale.aktives_team = -1;
    return Spieltag_Lauf_Welt_Lesen();
}

} // namespace

int main(int argc, char** argv)
{
    const char* seed = "1";
    int a = 1;
    // The option counts only in first place and with a value after it. "spiel_lauf -s 7" takes 7
    // as the seed, finds no directory left and ends with the usage text.
    if (a + 1 < argc && std::strcmp(argv[a], "-s") == 0) {
        seed = argv[a + 1];
        a += 2;
    }
    if (a >= argc) {
        std::fprintf(stderr, "usage: spiel_lauf [-s seed] CONFIGDIR [home away]\n");
        return 2;
    }
    const fs::path config = argv[a++];
    // Each number has its own default: with just one given, the away side stays club 2. Text that
    // is no number becomes 0 and is turned down by the range check below.
    const int heim = a < argc ? std::atoi(argv[a++]) : 1;
    const int gast = a < argc ? std::atoi(argv[a++]) : 2;
    ::setenv("TESSAROL_SEED", seed, 1);
    SortMisch_Init();
    SortMisch_Set_Index(0, 0);

    // The process number in the name keeps runs at the same time out of each other's directory.
    const fs::path dir = fs::temp_directory_path() / ("tessarol_spiel_lauf_" + std::to_string(::getpid()));
    // Starts as failure, so each path that gives up early needs no assignment; a match played to
    // the final whistle alone sets 0.
    int rc = 1;
    if (welt_laden(config, dir)) {
        // The world's line-ups drew from the table; the match starts from its beginning
        // again, as the engine's golden match does.
        SortMisch_Set_Index(0, 0);
        // Club numbers run from 1 to one below the count, so a count of 40 allows up to 39. The
        // count is known only once the world is loaded.
        if (heim < 1 || gast < 1 || heim >= Team_Globale.anzahl_vereinsteams ||
            gast >= Team_Globale.anzahl_vereinsteams || heim == gast) {
            std::fprintf(stderr, "spiel_lauf: keine zwei Vereine %d und %d\n", heim, gast);
        } else {
            // Creates a schedule for this match alone and takes its first entry. Teams, attendance
            // and the event store are attached to h before the kick-off, as the events are read
            // back from h afterwards.
            const int plan = Spiele_Spielplan_Anlegen(1, 2, 1, 1, 50, 1);
            const int h = Spiele_Lock_Index(plan, 0);
            Spiele_Set_Teams(h, heim, gast);
            Spiele_Set_Zuschauer(h, 20000);
            Spiele_Ereignis_Speicher_Anlegen(h);
            const auto start = std::chrono::steady_clock::now();
            if (Spielfeld_Daten* d = Spieltag_Lauf_Anpfiff(h, 0, 20000, heim)) {
                int fertig = 0;
                // The run may come back before the final whistle; fertig then stays 0, which adds
                // the note to the result line and makes the exit code 1.
                const int frames = Spieltag_Lauf_Weiter(h, -1, 100000, nullptr, nullptr, &fertig);
                // Taken before any printing, so the time covers kick-off and play but not the
                // output.
                const double ms =
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
                std::printf("%s - %s\n", team_name(heim).c_str(), team_name(gast).c_str());
                Spiel_Ereignis e{};
                // The step to the next event gets e and not h, so the loop body must leave e as it
                // was filled.
                for (int ok = Spiele_Erstes_Ereignis(h, &e); ok; ok = Spiele_Naechstes_Ereignis(&e))
                    std::printf("%3d. %-6s 0x%05X %-24s %s\n", e.minute, (e.art & SPIEL_EREIGNIS_HEIM) ? "Heim" : "Gast",
                                e.art, art_text(e.art).c_str(), spieler_name(e.spieler).c_str());
                std::printf("Endstand %d:%d nach %d Minuten, %d Frames, %.1f ms%s\n", d->tore[0], d->tore[1],
                            d->minute, frames, ms, fertig ? "" : " (ohne Abpfiff abgebrochen)");
                rc = fertig ? 0 : 1;
            } else {
                std::fprintf(stderr, "spiel_lauf: das Spiel liess sich nicht anlegen\n");
            }
        }
        // Must come after the result line, which still reads the score and minute through d. It
        // also runs when the clubs were refused or the match could not be set up.
        Spielfeld_Beenden();
        Spiele_Free();
        Team_Freigeben(1);
        Stadion_DeInit();
    }
    std::error_code ec;
    // With ec given, a directory that can't be removed neither throws nor changes the exit code.
    fs::remove_all(dir, ec);
    return rc;
}
