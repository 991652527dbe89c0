// Fuzz entry points of the project model: any bytes as a ".prj" archive, and
// any bytes as a ".spf" preset file. Each returns 0 and never crashes; a
// broken promise of the readers stops the program (so the fuzzer reports it).
#pragma once

#include <cstddef>
#include <cstdint>

int fuzzProjectArchive(const uint8_t* data, size_t size);
int fuzzPresetReader(const uint8_t* data, size_t size);
