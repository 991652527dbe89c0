// The 1024-tap arrays of the current module that the analyzer writes (the
// impulse-response tools' loads and imports): the built-in convolver takes
// them through its tap exchange, the built-in FIR designer through its
// coefficient exchange, so that the audio thread never runs on a half-written
// set; a user plug-in's own arrays get one whole, aligned store per tap.
#pragma once

class CPlugIn;

struct STapTarget {
    static constexpr int kTaps = 1024;

    CPlugIn* pPlugIn = nullptr;  // the plug-in that owns the arrays (null: none known)
    float* pLeft = nullptr;
    float* pRight = nullptr;
    int* pLength = nullptr;

    bool exists() const { return pLeft && pRight; }
    // Writes nCount taps per side (at most 1024; the rest of the 1024 zero).
    // False when there are no arrays.
    bool write(const float* pFromLeft, const float* pFromRight, int nCount) const;
};
