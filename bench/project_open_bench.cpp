// What opening a project costs when its IDE project files list many files:
// the source lists brought in step (syncIDEFileLists) for a project whose
// Code::Blocks project lists n headers and n sources that neither Visual
// Studio project lists yet (at n = 25000 the ".cbp" is a 1.6 MB file): the
// three files are written, read, the n names added to both Visual Studio
// projects and these written. Side by side with the same work done ten
// times on a tenth of the files: about as fast (a ratio near 1) when the
// work grows with the lists' length, ten times slower when it grows with
// its square.
//   BM_SyncIDEFileLists/<n>   against ten tenths   (ratio_tenths)
#include "side_by_side.h"

#include "codegen/project/code_central_services.h"
#include "platform/file_atomic.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

struct ProjectFiles {
    std::string vcproj, vcxproj, cbp;
};

ProjectFiles projectFiles(int n)
{
    ProjectFiles files;
    files.vcproj = "<Files>\n\t\t\t<File RelativePath=\"plugin.cpp\"></File>\n\t\t\t<File "
                   "RelativePath=\"plugin.h\"></File>\n</Files>\n";
    files.vcxproj = "  <ItemGroup>\n    <ClCompile Include=\"Echo.cpp\" />\n  </ItemGroup>\n  <ItemGroup>\n    "
                    "<ClInclude Include=\"Echo.h\" />\n  </ItemGroup>\n";
    files.cbp = "\t\t<Unit filename=\"Echo.cpp\" />\n\t\t<Unit filename=\"Echo.h\" />\n";
    for (int i = 0; i < n; ++i) {
        const std::string name = "part" + std::to_string(i);
        files.cbp += "\t\t<Unit filename=\"" + name + ".h\" />\n\t\t<Unit filename=\"" + name + ".cpp\" />\n";
    }
    return files;
}

void writeFile(const fs::path& path, const std::string& text)
{
    if (!ReplaceFileContents(path.c_str(), LinkAtName::replaceLink, text.data(), text.size()))
        std::abort();
}

void writeProject(const fs::path& folder, const ProjectFiles& files)
{
    writeFile(folder / "Echo.vcproj", files.vcproj);
    writeFile(folder / "Echo.vcxproj", files.vcxproj);
    writeFile(folder / "Echo.cbp", files.cbp);
}

// Writes the project's files and brings their lists in step, calls times.
void syncAfresh(CCodeCentralServices& services, const fs::path& folder, const ProjectFiles& files, int calls)
{
    for (int i = 0; i < calls; ++i) {
        writeProject(folder, files);
        if (services.syncIDEFileLists(folder.c_str(), "Echo", "Echo.h", "Echo.cpp") != 2)
            std::abort();
    }
}

void BM_SyncIDEFileLists(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const fs::path root = fs::temp_directory_path() / ("velkari_open_bench_" + std::to_string(::getpid()));
    const fs::path whole = root / "Whole" / "Echo";
    const fs::path tenth = root / "Tenth" / "Echo";
    fs::create_directories(whole);
    fs::create_directories(tenth);
    const ProjectFiles files = projectFiles(n);
    const ProjectFiles tenthFiles = projectFiles(n / 10);
    CCodeCentralServices services;
    velkari_bench::sideBySide(state, 1, {"sync", [&](int calls) { syncAfresh(services, whole, files, calls); }},
                              {{"tenths", [&](int calls) { syncAfresh(services, tenth, tenthFiles, 10 * calls); }}});
    fs::remove_all(root);
}
BENCHMARK(BM_SyncIDEFileLists)->Arg(2500)->Arg(25000)->Unit(benchmark::kMillisecond)->Iterations(3);

VELKARI_BENCH_GOAL("BM_SyncIDEFileLists/25000", "ratio_tenths", 2.0,
                   "bringing the lists of 25000 files in step / ten times those of 2500");
VELKARI_BENCH_GOAL("BM_SyncIDEFileLists/2500", "ratio_tenths", 2.0,
                   "bringing the lists of 2500 files in step / ten times those of 250");

}  // namespace

VELKARI_BENCH_MAIN();
