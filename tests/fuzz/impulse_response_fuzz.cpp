// Impulse responses: the bytes as ".sir" text, parsed and converted into their
// WAV twin, which is read back.
#include "fuzz_support.h"

#include "audio/engine/impulse_response_files.h"
#include "audio/host/wave_file.h"
#include "platform/exception.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    velkari::fuzz::silencePrompts();
    std::vector<float> left(CImpulseResponseFiles::kLength), right(CImpulseResponseFiles::kLength);
    CImpulseResponseFiles::parseImpulseResponse(CString(std::string(reinterpret_cast<const char*>(data), size)),
                                                left.data(), right.data());

    const std::string path = velkari::fuzz::writeScratchFile("input.sir", data, size);
    CImpulseResponseFiles files;
    if (files.loadImpulseResponse(path.c_str(), 44100)) {
        cqzWave twin;
        try {
            twin.load((velkari::fuzz::scratchFolder() + "/input.wav").c_str());
        } catch (CException* e) {
            e->Delete();
            std::abort();  // the twin just written must read back
        }
        if (twin.getFrameCount() != CImpulseResponseFiles::kLength)
            std::abort();
    }
    return 0;
}
