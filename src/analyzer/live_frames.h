// The live frames cut from captured blocks: which block and channel a graph
// source reads, and one frame of that channel scaled to the ±1 range. Used
// by the analyzer window and by the prototype view's graph panes.
#pragma once

namespace velkari::analyzer {

// The engine's scale of captured samples (a full-scale sample reads 32768).
constexpr double kCaptureFullScale = 32768.0;

// Graph sources: 0 input left, 1 output left, 2 input right, 3 output right.
bool isInputSource(int source);

// n frames of the source's channel from interleaved blocks of nStride
// channels (the first two are left and right), starting at frame firstFrame,
// each sample divided by kCaptureFullScale. A source outside 0-3 reads
// fallbackSource.
void takeStereoFrame(const float* pIn, const float* pOut, unsigned nStride, int source, int fallbackSource,
                     unsigned firstFrame, unsigned n, double* frame);

}  // namespace velkari::analyzer
