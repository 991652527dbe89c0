// Any bytes as a preset file (".spf"), applied to a plug-in with a control of
// every data type, to a bare control list, and asked for its single items.
#include "fuzz_support.h"
#include "project_fuzz_targets.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    velkari::fuzz::silencePrompts();
    return fuzzPresetReader(data, size);
}
