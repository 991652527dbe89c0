// The settings file "zuvovu.log" as the document reads it at start-up: the
// bytes are the file, read and written back in a scratch data folder.
#include "fuzz_support.h"

#include "app/settings_file.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    velkari::fuzz::silencePrompts();
    velkari::fuzz::writeScratchFile(kSettingsFileName, data, size);
    // The reader makes the data folder the working folder: the fuzzer's own
    // paths need the one it had.
    const std::filesystem::path workingFolder = std::filesystem::current_path();
    {
        CSettingsFile settings(velkari::fuzz::scratchFolder().c_str());
        settings.readSettingsFile();
        for (int line = 1; line <= kSettingsLineCount; ++line)
            (void)settings.getSettingsLine(line);
    }
    std::filesystem::current_path(workingFolder);
    return 0;
}
