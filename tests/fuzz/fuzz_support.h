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

// A failed check names itself, its file and its line, then stops the run
// (libFuzzer keeps the input that failed).
[[noreturn]] void checkFailed(const char* check, const char* file, int line);

#define VELKARI_FUZZ_CHECK(condition) \
    ((condition) ? static_cast<void>(0) : ::velkari::fuzz::checkFailed(#condition, __FILE__, __LINE__))

}  // namespace velkari::fuzz
