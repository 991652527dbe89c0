// The units (source files) that the Code::Blocks projects of a folder list:
// the files the IDE opens and holds for the project, wherever they lie.
#pragma once

#include <filesystem>
#include <vector>

// Each "<Unit filename=...>" of every "*.cbp" in the folder, as a path (a
// relative name stands in the folder), once; none for a project file that
// cannot be read. Units inside XML comments are not listed.
std::vector<std::filesystem::path> codeBlocksProjectUnits(const std::filesystem::path& folder);
