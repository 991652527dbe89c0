#include "analyzer/live_frames.h"

namespace velkari::analyzer {

bool isInputSource(int source) { return source == 0 || source == 2; }

void takeStereoFrame(const float* pIn, const float* pOut, unsigned nStride, int source, int fallbackSource,
                     unsigned firstFrame, unsigned n, double* frame)
{
    if (source < 0 || source > 3)
        source = fallbackSource;
    const float* pBlock = isInputSource(source) ? pIn : pOut;
    const unsigned channel = source >= 2 ? 1u : 0u;
    const float* p = pBlock + static_cast<unsigned long>(firstFrame) * nStride + channel;
    for (unsigned j = 0; j < n; ++j, p += nStride)
        frame[j] = *p / kCaptureFullScale;
}

}  // namespace velkari::analyzer
