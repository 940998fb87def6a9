// Builds a resource container from files, one entry per file in the given order,
// or lists the entries of a container.
//
//   res_pack [--hcf] out.res entry0 entry1 ...
//   res_pack --list file.res
#include "platform/res.h"
#include "platform/w32_file.h"
#include "platform/w32_memory.h"

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// Hands back the exit code 2, so main can return the call directly and wrong usage stays distinct
// from a failed run, which gives 1.
int usage()
{
    std::fprintf(stderr, "Aufruf: res_pack [--hcf] ziel.res datei0 datei1 ...\n"
                         "        res_pack --list datei.res\n");
    return 2;
}

// Returns the exit code: 1 if the container can't be used or at least one entry is damaged,
// otherwise 0. A damaged entry is reported and the listing goes on.
int list(const char* path)
{
    Res_Datei* d = Res_Open_Path(path);
    if (!d || !Res_Check_Magic(d)) {
        std::fprintf(stderr, "res_pack: %s ist kein Resource-Container\n", path);
        Res_Close(d);
        return 1;
    }
    int n = Res_Get_Count(d);
    std::printf("%d Eintraege\n", n);
    int bad = 0;
    for (int i = 0; i < n; ++i) {
        uint32_t size = 0;
        if (!Res_Seek_Entry(d, i, &size)) {
            std::printf("%5d  beschaedigt\n", i);
            bad = 1;
            continue;
        }
        static const char* kinds[] = {"?", "jpeg", "daten", "video"};
        // The kind is the index into the four names, so a new content kind needs its name added to
        // the table.
        std::printf("%5d  %10u  %s\n", i, size, kinds[Res_Get_Content_Kind(d, i)]);
    }
    Res_Close(d);
    return bad;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--list") == 0) return list(argv[2]);
    int first = 1;
    bool hcf = false;
    if (argc > 1 && std::strcmp(argv[1], "--hcf") == 0) {
        hcf = true;
        first = 2;
    }
    // The target name alone is enough: "res_pack out.res" goes on with no entries, while "res_pack
    // --hcf" leaves nothing after the option and ends here.
    if (argc - first < 1) return usage();
    const char* out = argv[first];
    std::vector<void*> blocks;
    std::vector<Res_Quelle> entries;
    int rc = 0;
    for (int i = first + 1; i < argc && rc == 0; ++i) {
        long expected = Sys_File_Size(argv[i]);
        size_t size = 0;
        // A negative size means the file can't be read. Size 0 is a valid empty entry, kept with a
        // null block so that the numbering of later entries doesn't shift.
        void* block = expected > 0 ? IO_Load_File(argv[i], &size) : nullptr;
        if (expected < 0 || (expected > 0 && !block)) {
            std::fprintf(stderr, "res_pack: %s kann nicht gelesen werden\n", argv[i]);
            rc = 1;
            break;
        }
        blocks.push_back(block);
        // The entry points into the loaded block, so the blocks have to live until Res_Write is
        // done.
        entries.push_back({block, size});
    }
    if (rc == 0 && !Res_Write(out, hcf, entries.data(), static_cast<int>(entries.size()))) {
        std::fprintf(stderr, "res_pack: %s kann nicht geschrieben werden\n", out);
        rc = 1;
    }
    // Reached after a failure too: if the third file can't be read, the first two are still
    // released here.
    for (void* b : blocks) W32_Memory_H_Free(b);
    return rc;
}
