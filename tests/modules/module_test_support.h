// What the module tests do to a module as the document would.
#pragma once

#include "audio/host/dsp_filter.h"

namespace module_test {

// Selecting a module: its controls built afresh, then the stream's rate and
// prepareForPlay.
inline void selectModule(CDSPFilter& f, int rate = 44100)
{
    f.destroyControls();
    f.createControls();
    f.initFilter(8192);
    f.m_nSampleRate = rate;
    f.prepareForPlay();
}

// The module's first control of a kind (100 slider, 101 list, 102 radio bank).
inline CDSPFilterControl* firstControlOfKind(CDSPFilter& f, UINT kind)
{
    int pos = 0;
    return f.findNextControlOfType(kind, &pos);
}

}  // namespace module_test
