// A plug-in project built the way its Code::Blocks project says, with the
// C++ compiler that built the program: the options of the project and of its
// Release target, every ".cpp" unit, and the Release target's output.
#pragma once

#include "run_program.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

namespace project_test {

struct CodeBlocksBuild {
    std::vector<std::string> compileOptions;
    std::vector<std::string> linkOptions;
    std::vector<std::string> units;  // the ".cpp" units, as the project names them
    std::vector<std::string> outputs;
};

// The values of one attribute on the elements of a part of the project file.
inline std::vector<std::string> attributeValues(const std::string& part, const std::string& element,
                                                const std::string& attribute)
{
    std::vector<std::string> values;
    const std::regex pattern("<" + element + " " + attribute + "=\"([^\"]*)\"");
    for (auto it = std::sregex_iterator(part.begin(), part.end(), pattern); it != std::sregex_iterator(); ++it)
        values.push_back((*it)[1].str());
    return values;
}

inline std::string between(const std::string& text, const std::string& from, const std::string& to)
{
    const size_t start = text.find(from);
    const size_t end = text.find(to, start == std::string::npos ? 0 : start);
    return start == std::string::npos || end == std::string::npos ? std::string()
                                                                  : text.substr(start, end - start);
}

// What the ".cbp" in the folder compiles and links.
inline CodeBlocksBuild readCodeBlocksBuild(const std::filesystem::path& folder, const std::string& name)
{
    std::ifstream in(folder / (name + ".cbp"), std::ios::binary);
    const std::string cbp((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    CodeBlocksBuild build;
    const std::string release = between(cbp, "<Target title=\"Release\">", "</Target>");
    const size_t buildEnd = cbp.find("</Build>");
    const std::string project = buildEnd == std::string::npos ? std::string() : cbp.substr(buildEnd);
    const std::string projectCompiler = between(project, "<Compiler>", "</Compiler>");
    const std::string projectLinker = between(project, "<Linker>", "</Linker>");
    build.compileOptions = attributeValues(projectCompiler, "Add", "option");
    for (const std::string& option : attributeValues(between(release, "<Compiler>", "</Compiler>"), "Add", "option"))
        build.compileOptions.push_back(option);
    for (const std::string& directory : attributeValues(projectCompiler, "Add", "directory"))
        build.compileOptions.push_back("-I" + (folder / directory).string());
    build.linkOptions = attributeValues(projectLinker, "Add", "option");
    for (const std::string& option : attributeValues(between(release, "<Linker>", "</Linker>"), "Add", "option"))
        build.linkOptions.push_back(option);
    build.outputs = attributeValues(release, "Option", "output");
    for (const std::string& unit : attributeValues(cbp, "Unit", "filename"))
        if (unit.size() > 4 && unit.substr(unit.size() - 4) == ".cpp")
            build.units.push_back(unit);
    return build;
}

// Compiles every unit of the folder into its "obj" folder and links them into
// the output; false with the compiler's words in the log text.
inline bool runCodeBlocksBuild(const CodeBlocksBuild& build, const std::filesystem::path& folder,
                               const std::filesystem::path& output, std::string& log)
{
    const std::filesystem::path logFile = folder / "build.log";
    const std::filesystem::path objects = folder / "obj";
    std::filesystem::create_directories(objects);
    auto logText = [&] {
        std::ifstream in(logFile, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    std::vector<std::string> link = {VELKARI_CXX_COMPILER};
    link.insert(link.end(), build.linkOptions.begin(), build.linkOptions.end());
    link.insert(link.end(), {"-o", output.string()});
    for (const std::string& unit : build.units) {
        std::vector<std::string> compile = {VELKARI_CXX_COMPILER};
        compile.insert(compile.end(), build.compileOptions.begin(), build.compileOptions.end());
        const std::string object = (objects / (unit + ".o")).string();
        compile.insert(compile.end(), {"-c", (folder / unit).string(), "-o", object});
        if (velkari::test::runProgram(compile, logFile) != 0) {
            log = unit + "\n" + logText();
            return false;
        }
        link.push_back(object);
    }
    std::filesystem::create_directories(output.parent_path());
    const bool bLinked = velkari::test::runProgram(link, logFile) == 0;
    log = logText();
    return bLinked;
}

}  // namespace project_test
