// What the fuzz targets share: a scratch folder for the readers that take a
// path, and silent message boxes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace velkari::fuzz {

// A folder of this process under the temporary folder, made on first use and
// removed at exit.
const std::string& scratchFolder();

// Writes the bytes to the file (made or replaced) in the scratch folder and
// returns its full path.
std::string writeScratchFile(const char* name, const std::uint8_t* data, std::size_t size);

// Message boxes answer with their default button and show nothing.
void silencePrompts();

}  // namespace velkari::fuzz
