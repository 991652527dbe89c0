#include "codegen/ide/codeblocks_project_units.h"

#include <pugixml.hpp>

#include <algorithm>
#include <system_error>

std::vector<std::filesystem::path> codeBlocksProjectUnits(const std::filesystem::path& folder)
{
    std::vector<std::filesystem::path> units;
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::error_code fileError;
        if (it->path().extension() != ".cbp" || !it->is_regular_file(fileError))
            continue;
        pugi::xml_document document;
        if (!document.load_file(it->path().c_str()))
            continue;
        for (const pugi::xpath_node& node : document.select_nodes("/CodeBlocks_project_file/Project/Unit[@filename]")) {
            const std::filesystem::path name(node.node().attribute("filename").value());
            if (name.empty())
                continue;
            const std::filesystem::path unit = (name.is_absolute() ? name : folder / name).lexically_normal();
            if (std::find(units.begin(), units.end(), unit) == units.end())
                units.push_back(unit);
        }
    }
    return units;
}
