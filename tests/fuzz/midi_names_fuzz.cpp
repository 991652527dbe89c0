// Any bytes as the MIDI controller names file "BaseClassFiles/MIDI1.txt":
// every line becomes one name, its line end removed.
#include "fuzz_support.h"

#include "prototype/dialogs/midi_controller_names.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::error_code ignored;
    std::filesystem::create_directories(velkari::fuzz::scratchFolder() + "/BaseClassFiles", ignored);
    velkari::fuzz::writeScratchFile("BaseClassFiles/MIDI1.txt", data, size);
    CStringList names;
    names.AddTail("stale");
    readMIDIControllerNames(names, velkari::fuzz::scratchFolder().c_str());
    std::size_t lines = 0;
    for (std::size_t i = 0; i < size; ++i)
        lines += data[i] == '\n';
    if (size > 0 && data[size - 1] != '\n')
        ++lines;
    if (static_cast<std::size_t>(names.GetCount()) != lines)
        std::abort();  // one name a line, nothing kept from before
    for (POSITION pos = names.GetHeadPosition(); pos;) {
        const CString& name = names.GetNext(pos);
        if (name.Find('\n') >= 0)
            std::abort();
    }
    return 0;
}
