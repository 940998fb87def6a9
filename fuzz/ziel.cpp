/*
 * Gives the fuzz targets a private folder, environment and hooks, carries their bytes through
 * files into the game's binary stream, and keeps at most one built world between runs.
 * Fuzz_Umgebung_Auf has to come first: the file helpers build their paths from `verzeichnis`,
 * which is empty until then. Fuzz_Start makes that call in a libFuzzer program and registers
 * Fuzz_Umgebung_Ab for the program's end. Fuzz_Umgebung_Ab takes a kept world down before it
 * removes the hooks and the folder.
 */
#include "ziel.h"

#include "os/os_msgbox.h"
#include "os/os_msgbox_test.h"
#include "os/os_registry.h"
#include "platform/io.h"
#include "platform/io_test.h"
#include "platform/w32_memory.h"
#include "platform/w32_memory_test.h"
#include "platform/w32_registry.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

// Empty means that the surroundings are down; set-up and take-down both decide by this.
std::string verzeichnis;
std::string alte_home;
// Tells a TESSAROL_HOME that was not set from one set to an empty text, so that the take-down can
// unset or restore it.
bool hatte_home = false;
void (*behalten)() = nullptr;
const void* behalter = nullptr;

} // namespace

std::vector<Fuzz_Ziel>& Fuzz_Ziele()
{
    // A local static is built on first use, so the registration objects of other files can push
    // into it during static initialisation, whatever their order.
    static std::vector<Fuzz_Ziel> ziele;
    return ziele;
}

const std::string& Fuzz_Verzeichnis() { return verzeichnis; }

void Fuzz_Umgebung_Auf()
{
    // A second call must not go on: it would save the private folder as the old TESSAROL_HOME.
    if (!verzeichnis.empty()) return;
    // Counts the set-ups of this process: the first folder ends in _0, one made after a take-down
    // in _1.
    static int zaehler = 0;
    // Saves and settings are synced to disk when written; in memory that costs nothing.
    std::error_code ec;
    const std::filesystem::path basis =
        std::filesystem::is_directory("/dev/shm", ec) ? std::filesystem::path("/dev/shm")
                                                      : std::filesystem::temp_directory_path();
    verzeichnis = (basis /
                   ("tessarol_fuzz_" + std::to_string(::getpid()) + "_" + std::to_string(zaehler++)))
                      .string();
    // An earlier process with the same number may have left a folder of this name.
    std::filesystem::remove_all(verzeichnis);
    std::filesystem::create_directories(verzeichnis + "/work");
    if (const char* h = std::getenv("TESSAROL_HOME")) {
        hatte_home = true;
        alte_home = h;
    }
    ::setenv("TESSAROL_HOME", verzeichnis.c_str(), 1);
    ::setenv("TESSAROL_VIDEO", "null", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    // One random table, so that a finding replays the same in every program.
    ::setenv("TESSAROL_SEED", "1", 0);
    Os_Registry_Create_Key(W32_REGISTRY_WERTE);
    Os_Registry_Set(W32_REGISTRY_WERTE, "Installation", "TRUE");
    Os_Registry_Set(W32_REGISTRY_WERTE, "Work_dir", (verzeichnis + "/work").c_str());
    W32_Dir_Init();
    // A damaged stream would end the program and a message box would wait for a click.
    IO_Exit_Hook_Setzen([](int) {});
    Os_Message_Box_Hook_Setzen([](const char*, const char*) {});
}

Fuzz_Bytes* Fuzz_Abdruck = nullptr;

void Fuzz_Behalten(const void* wer, void (*abbau)())
{
    // Also takes down a world the same keeper kept before, so a keeper asks Fuzz_Behalten_Von
    // before it builds.
    Fuzz_Behaltenes_Abbauen();
    behalten = abbau;
    behalter = wer;
}

// With nothing kept `behalter` is null, so without the first two tests a null `wer` would count as
// the keeper.
bool Fuzz_Behalten_Von(const void* wer) { return behalten && wer && behalter == wer; }

void Fuzz_Behaltenes_Abbauen()
{
    // The pointers are cleared before the call, so a take-down function that gets here again finds
    // nothing kept and does not run twice.
    void (*abbau)() = behalten;
    behalten = nullptr;
    behalter = nullptr;
    if (abbau) abbau();
}

void Fuzz_Umgebung_Ab()
{
    // A kept world goes down while the hooks and the folder still exist.
    Fuzz_Behaltenes_Abbauen();
    if (verzeichnis.empty()) return;
    IO_Exit_Hook_Setzen(nullptr);
    Os_Message_Box_Hook_Setzen(nullptr);
    if (hatte_home)
        ::setenv("TESSAROL_HOME", alte_home.c_str(), 1);
    else
        ::unsetenv("TESSAROL_HOME");
    // With an error code remove_all does not throw on a file it cannot remove, which matters when
    // this runs at the program's end.
    std::error_code ec;
    std::filesystem::remove_all(verzeichnis, ec);
    verzeichnis.clear();
}

std::string Fuzz_Datei(const char* name, const void* daten, size_t groesse)
{
    const std::string pfad = verzeichnis + "/" + name;
    // The destructor closes the file on return, so the caller can open the path and find the bytes
    // written.
    std::ofstream out(pfad, std::ios::binary | std::ios::trunc);
    out.write(static_cast<const char*>(daten), static_cast<std::streamsize>(groesse));
    return pfad;
}

Fuzz_Bytes Fuzz_Datei_Lesen(const std::string& pfad)
{
    std::ifstream in(pfad, std::ios::binary);
    return Fuzz_Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

Fuzz_Bytes Fuzz_Strom_Schreiben(int (*schreiben)(FILE*), bool verwuerfelt)
{
    const std::string pfad = verzeichnis + "/strom_saat";
    FILE* f = IO_Open_Write(pfad.c_str());
    if (!f) return {};
    if (verwuerfelt) IO_Begin_Write_Scrambled(f);
    int ok = schreiben(f);
    if (verwuerfelt) IO_End_Write_Scrambled(f);
    IO_Close(f);
    // Read back after the close; a writer that returns 0 gives an empty result, as a failed open
    // does.
    Fuzz_Bytes b = ok ? Fuzz_Datei_Lesen(pfad) : Fuzz_Bytes{};
    std::filesystem::remove(pfad);
    return b;
}

int Fuzz_Strom_Lesen(const uint8_t* daten, size_t groesse, int (*lesen)(FILE*), bool verwuerfelt)
{
    const std::string pfad = Fuzz_Datei("strom", daten, groesse);
    FILE* f = IO_Open_Read(pfad.c_str());
    if (!f) return 0;
    if (verwuerfelt) IO_Begin_Read_Scrambled(f);
    int ok = lesen(f);
    // The scrambled part is ended even when the reader failed, and a nonzero result there
    // overrules a reader that was content.
    if (verwuerfelt && IO_End_Read_Scrambled(f) != 0) ok = 0;
    // The exit hook does nothing, so a reader can run on after damage and still report success;
    // the stream's error has the last word.
    if (IO_Get_Error()) ok = 0;
    IO_Close(f);
    return ok;
}

bool Fuzz_Speicher_Heil() { return W32_Memory_H_Check_All() && W32_Memory_V_Check_All(); }

int Fuzz_Start(const char* name, Fuzz_Saat_Fn saat)
{
    Fuzz_Umgebung_Auf();
    // Registered after the static strings were built, so it runs before they are destroyed; the
    // exit after the seed step comes through here too.
    std::atexit(Fuzz_Umgebung_Ab);
    // The seed step: the game's own writers make the valid inputs the fuzzer starts from.
    if (const char* ziel = std::getenv("TESSAROL_FUZZ_SAAT")) {
        std::filesystem::create_directories(ziel);
        int i = 0;
        for (const Fuzz_Bytes& b : saat()) {
            const std::string pfad = std::string(ziel) + "/" + name + "_saat_" + std::to_string(i++);
            std::ofstream(pfad, std::ios::binary).write(reinterpret_cast<const char*>(b.data()),
                                                        static_cast<std::streamsize>(b.size()));
        }
        std::printf("%s: %d Saatdateien in %s\n", name, i, ziel);
        std::exit(0);
    }
    return 0;
}
