#include "analyzer/plot/graph_feed.h"

#include "analyzer/analyzer_spectrum.h"
#include "analyzer/plot/frequency_graph.h"

namespace velkari::analyzer {

void feedScopePair(CFrequencyGraph& upper, const double* upperFrame, CFrequencyGraph& lower,
                   const double* lowerFrame, int n, int nYMax, bool bOnsetTrigger)
{
    auto feed = [&](CFrequencyGraph& graph, const double* frame) {
        graph.setNumDivisions(25);
        graph.setYRange(0, nYMax);
        graph.addScopeSamples(n, frame, 0, 0, bOnsetTrigger);
    };
    const bool upperFollows = upper.m_bExternalTrigger;
    const bool lowerFollows = lower.m_bExternalTrigger;
    if (upperFollows && !lowerFollows) {
        feed(lower, lowerFrame);
        upper.m_nTriggerIndex = lower.m_nTriggerIndex;
        feed(upper, upperFrame);
        return;
    }
    feed(upper, upperFrame);
    if (lowerFollows && !upperFollows)
        lower.m_nTriggerIndex = upper.m_nTriggerIndex;
    feed(lower, lowerFrame);
}

void showFrameSpectrum(CFrequencyGraph& graph, const double* frame, unsigned n, double* re, double* im,
                       double* spectrum, int nYMax, bool bHold)
{
    const bool bSound = frameToDBSpectrum(frame, n, re, im, spectrum);
    if (!graph.GetSafeHwnd() || bHold || !bSound)
        return;
    graph.setNumDivisions(25);
    graph.setYRange(0, nYMax);
    graph.setDBRange(-60, 12);
    graph.setGraphData(n / 2, spectrum);
}

}  // namespace velkari::analyzer
