// Any bytes as the IDE files of a plug-in project, as opening the project
// reads and edits them: the parts between NUL bytes are, in order, the
// solution ".sln", the ".vcproj", the ".vcxproj", the ".vcxproj.filters", the
// Code::Blocks ".cbp" and the ".vcxproj.user". Opening rewrites their output
// paths, makes their file lists name the same files and joins the project to
// the solution; no part missing from the input exists on disk.
#include "fuzz_support.h"

#include "codegen/project/code_central_services.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace {

const char* const kFiles[] = {"P.sln", "P.vcproj", "P.vcxproj", "P.vcxproj.filters", "P.cbp", "P.vcxproj.user"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    velkari::fuzz::silencePrompts();
    const std::string folder = velkari::fuzz::scratchFolder() + "/ide";
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    std::filesystem::create_directories(folder, ignored);

    std::size_t start = 0;
    for (const char* file : kFiles) {
        if (start > size)
            break;
        std::size_t end = start;
        while (end < size && data[end] != 0)
            ++end;
        velkari::fuzz::writeScratchFile((std::string("ide/") + file).c_str(), data + start, end - start);
        start = end + 1;
    }

    CCodeCentralServices services;
    const CString projectFolder = folder.c_str();
    services.rewriteIDEOutputPaths(projectFolder, "P");
    services.syncIDEFileLists(projectFolder, "P", "P.h", "P.cpp");
    services.joinSolution((folder + "/P.sln").c_str(), projectFolder, "P");
    return 0;
}
