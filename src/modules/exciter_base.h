// CExciterBase: what the three HF exciter modules share: their owned list of
// sections, the scratch buffers, the delegation of control operations to the
// sections and the frame of their buffer processing.
#pragma once

#include "audio/host/dsp_filter.h"

#include <vector>

class CExciterBase : public CDSPFilter {
public:
    ~CExciterBase() override;

    // A copy of the first section's table with the others' rows appended.
    CFloatArray* getParameterTable() override;
    bool destroyControls() override;
    // Hands channels, rate and bit depth down to the sections, then prepares them.
    bool prepareForPlay() override;
    // Scales a scratch copy of the input by 0.5, runs the paths of the module
    // on it, adds them and doubles the result. The caller's input is left as
    // it is; buffers longer than the scratch are taken in chunks.
    bool processBuffer(float* pIn, float* pOut, UINT uNumChannels, UINT uNumSamples, UINT uAccumulate) override;
    bool setControlValue(int nControlID, int nPosition) override;
    bool setControlText(int nControlID, CString sText, bool bQuiet) override;
    bool calculateCoefficients() override;
    bool initDefaults() override;
    bool selectPreset(int nPreset) override;
    bool handleTransportCode(int nCode) override;
    bool setBitDepth(int nBitDepth) override;
    int getModuleKind() override;
    CDSPFilterControl* getControlAt(int nIndex) override;
    CDSPFilterControl* findNextControlOfType(UINT uType, int* pPosition) override;
    CDSPFilterControl* getControlByID(int nControlID) override;
    int countControlsOfType(UINT uType) override;

    CDSPFilter* getSection(int nIndex) { return m_Sections.getAt(nIndex); }

    cqzTypedPtrList<CObList, CDSPFilter*> m_Sections;  // owned
    // The exciter's own radio bank (not for the first exciter), never passed
    // on to the sections.
    UINT m_uExciterType = 330;
    int m_nRadioBankID = 30;

protected:
    explicit CExciterBase(int nScratchBuffers);

    // Scratch buffers of the maximum buffer length, zeroed, and the sections
    // and own controls gone; called first by initFilter.
    void startInit(int nMaxBufferLength);
    // Format, assignControlIndexes(counter), initFilter, append.
    void addSection(CDSPFilter* pSection, int* pCounter, int nMaxBufferLength);

    // The paths of one chunk: in holds the halved input, out receives the
    // sum of the paths before the final doubling.
    virtual void runPaths(float* pIn, float* pOut, UINT uNumChannels, UINT uNumSamples) = 0;
    // Whether the module has an own radio bank whose id is kept from the sections.
    virtual bool hasOwnRadioBank() const { return true; }

    float* scratch(int n) { return m_Scratch[static_cast<size_t>(n)].data(); }
    static void add(float* pDest, const float* pA, const float* pB, UINT uCount);
    static void negate(float* pBuffer, UINT uCount);
    // pIn through pFirst into pOut, then through pSecond in place.
    static void runChain(CDSPFilter* pFirst, CDSPFilter* pSecond, float* pIn, float* pOut, UINT uNumChannels,
                         UINT uNumSamples);
    // With at least one section: the first section's table with the rows of
    // the others appended where their columns fit.
    void gatherSectionTables();

    std::vector<std::vector<float>> m_Scratch;  // the module's scratch buffers
    std::vector<float> m_Input;                 // the halved copy of the input
    int m_nScratchBuffers;
    int m_nMaxBufferLength = 0;
};
