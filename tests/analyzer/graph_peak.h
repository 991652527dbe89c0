// The bin of a plot window's data with the highest value (the first of
// equals); -1 without data.
#pragma once

#include "analyzer/plot/frequency_graph.h"

namespace velkari::test {

inline int graphPeakBin(CFrequencyGraph& g)
{
    int best = -1;
    for (int i = 0; i < g.getPoints(); ++i)
        if (best < 0 || g.getData()[i] > g.getData()[best])
            best = i;
    return best;
}

}  // namespace velkari::test
