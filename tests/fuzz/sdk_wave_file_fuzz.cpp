// The plug-in SDK's WAV reader (PCM and IEEE float, with a sampler chunk).
#include "fuzz_support.h"

#include "pluginconstants.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string path = velkari::fuzz::writeScratchFile("input.wav", data, size);
    CWaveFileReader reader;
    if (reader.readWaveFile(path.c_str())) {
        // Every sample the reader reports is there and is a number.
        for (UINT i = 0; i < reader.m_uSampleCount; ++i)
            if (!std::isfinite(reader.m_pWaveBuffer[i]))
                std::abort();
    }
    return 0;
}
