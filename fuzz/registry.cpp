// The registry file ($TESSAROL_HOME/registry.ini), which the player may edit: keys as
// sections, values as lines, looked up without regard to case and changed in place.
#include "ziel.h"

#include "os/os_registry.h"
#include "platform/w32_registry.h"

namespace {

int lauf(const uint8_t* daten, size_t groesse)
{
    const std::string datei = Os_Registry_File();
    // Only ever the private registry of the surroundings, never a player's.
    if (Fuzz_Verzeichnis().empty() || datei.rfind(Fuzz_Verzeichnis(), 0) != 0) return 0;
    const Fuzz_Bytes vorher = Fuzz_Datei_Lesen(datei);
    {
        std::FILE* f = std::fopen(datei.c_str(), "wb");
        if (!f) return 0;
        std::fwrite(daten, 1, groesse, f);
        std::fclose(f);
    }
    const bool da = Os_Registry_Key_Exists(W32_REGISTRY_WERTE);
    std::string wert;
    for (const char* name : {"Installation", "Work_dir", "verz_5", "res_10", "VERZ_16"})
        Os_Registry_Get(W32_REGISTRY_WERTE, name, &wert);
    Os_Registry_Get("Software\\Talwex", "x", &wert);
    Os_Registry_Set(W32_REGISTRY_WERTE, "res_3", "grafik.res");
    Os_Registry_Set(W32_REGISTRY_WERTE, "Installation", "TRUE");
    Os_Registry_Get(W32_REGISTRY_WERTE, "res_3", &wert);
    // The surroundings keep their own registry for the next run.
    std::FILE* f = std::fopen(datei.c_str(), "wb");
    if (f) {
        std::fwrite(vorher.data(), 1, vorher.size(), f);
        std::fclose(f);
    }
    return da;
}

// The registry as the installer and the directory table write it.
std::vector<Fuzz_Bytes> saat() { return {Fuzz_Datei_Lesen(Os_Registry_File())}; }

} // namespace

FUZZ_ZIEL(registry, lauf, saat)
