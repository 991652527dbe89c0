// CGlobalParams: the process-wide parameters shared by the analyzer displays.
#pragma once

class CGlobalParams {
public:
    float m_fFFTLength = 1024.0f;
};

// The one record, created on the first call.
CGlobalParams* getGlobalParams();
// Frees the record; a later getGlobalParams makes a fresh one.
void deleteGlobalParams();
