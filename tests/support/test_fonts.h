// The fonts of a test run: a font configuration of the run's own that holds
// only the fonts the project's set-up installs (scripts/install-deps.sh), so
// that what other font packages a machine has never changes a measurement.
#pragma once

#include <string>
#include <vector>

namespace velkari::test {

// The font files the configuration lists (those present on this machine).
std::vector<std::string> projectFontFiles();

// Writes the configuration (a folder of links to the project's font files, a
// cache folder and the configuration file, all going when the program ends)
// and points fontconfig at it through FONTCONFIG_FILE. Returns the file's
// path, "" when it could not be written. Call before the first font is made.
std::string useProjectFontConfig();

}  // namespace velkari::test
