// Any bytes as a project file (".prj"): a refused file leaves the project
// untouched, an accepted one saves and loads again to the same bytes.
#include "fuzz_support.h"
#include "project_fuzz_targets.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    velkari::fuzz::silencePrompts();
    return fuzzProjectArchive(data, size);
}
