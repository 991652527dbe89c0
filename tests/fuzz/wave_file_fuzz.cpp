// The host's WAV reader: the bytes as a file (load and openFile) and as the
// object's archive form.
#include "fuzz_support.h"

#include "audio/host/wave_file.h"
#include "platform/archive.h"
#include "platform/file.h"
#include "platform/memory_stream.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

// The sample bytes the header promises are there.
void touchSamples(const cqzWave& wave)
{
    const BYTE* bytes = wave.getData();
    unsigned sum = 0;
    for (UINT i = 0; bytes && i < wave.getDataSize(); ++i)
        sum += bytes[i];
    (void)sum;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string path = velkari::fuzz::writeScratchFile("input.wav", data, size);
    try {
        cqzWave wave;
        wave.load(path.c_str());
        touchSamples(wave);
    } catch (CException* e) {
        e->Delete();
    }
    try {
        cqzWave wave;
        int nDataSize = 0;
        std::unique_ptr<CFile> file(wave.openFile(path.c_str(), &nDataSize));
        file->Close();
    } catch (CException* e) {
        e->Delete();
    }
    try {
        CMemoryStream stream(std::vector<BYTE>(data, data + size));
        CArchive ar(&stream, CArchive::load);
        cqzWave wave;
        wave.Serialize(ar);
        touchSamples(wave);
    } catch (CException* e) {
        e->Delete();
    }
    return 0;
}
