// CUserDSPFilter: the module that carries one plug-in object into the host.
// It turns the plug-in's control records into module controls, hands the
// document's format to the plug-in, adapts the host's buffers to the
// processing entry the plug-in asked for (per frame, interleaved buffer or
// channel buffers) and forwards control changes to userInterfaceChange.
//
// The wrapper does not own the plug-in object: the document deletes it (with
// deletePlugIn) before it releases the module and deletes the wrapper.
#pragma once

#include "audio/host/dsp_filter.h"

class CUICtrl;

class CUserDSPFilter : public CDSPFilter {
    DECLARE_DYNAMIC(CUserDSPFilter)
public:
    // Frames per channel that one pass of the buffer paths holds; longer
    // blocks are processed in passes of this size.
    static constexpr UINT kMaxFrames = 8192;
    static constexpr int kWorkBufferCount = 6;

    CUserDSPFilter();
    ~CUserDSPFilter() override;

    bool initFilter(int nMaxBufferLength) override;
    // Builds one module control per control record of the plug-in (records
    // that exist only for the template GUI excepted) and writes each record's
    // initial value into its bound variable.
    bool createControls() override;
    bool destroyControls() override;
    // Zeroes the work buffers, gives the plug-in the module's channels, rate
    // and bit depth and calls its prepareForPlay (whose answer is ignored).
    bool prepareForPlay() override;
    bool setPaused(bool bPaused) override;
    // Offline measurement: interleaved samples in the +-32768 scale. Every
    // path hands the plug-in the samples scaled to +-1.0 (in a work buffer;
    // the caller's input is left as it is) and scales its output back, so a
    // plug-in meets the scale it streams in whichever entry it asked for.
    // 1 or 2 channels; false when no plug-in is wrapped or the channel count
    // is another. Every call into the plug-in is guarded: when it throws (or
    // threw before) the output is silence and the answer false.
    bool processBuffer(float* pIn, float* pOut, UINT uNumChannels, UINT uNumSamples, UINT uAccumulate) override;
    bool processSample(float fIn, float* pOut) override;
    bool setControlValue(int nControlID, int nPosition) override;
    bool setControlText(int nControlID, CString sText, bool bQuiet) override;
    bool initDefaults() override;
    bool notifyControlChange(int nControlID) override;

    // The first control record of the plug-in with that id; NULL when none.
    CUICtrl* findUICtrlByID(int nControlID);

    // Streaming: samples in the stream's own +-1.0 scale, passed unscaled.
    // uChannelMode gives the routing: 0 and 3 one input and one output
    // channel, 1 and 4 one input and two outputs, 2 and 5 two and two, any
    // other value uNumChannels of each. uNumSamples counts the samples of
    // pIn; pOut holds frames of uNumChannels samples. pSidechain (may be
    // NULL) holds frames of uNumSidechainChannels samples in step with pIn;
    // the interleaved path counts its samples as frames x side-chain channels.
    // Guarded as processBuffer is.
    bool processWithSidechain(float* pIn, float* pOut, UINT uChannelMode, UINT uNumChannels, UINT uNumSamples,
                              UINT uUnused, float* pSidechain, UINT uNumSidechainChannels, bool bSidechainEnabled);

    bool m_bInitialized = false;

private:
    struct Routing {
        UINT inputs;        // channels the plug-in reads, and samples per frame of the input
        UINT outputs;       // channels the plug-in writes
        UINT outputStride;  // samples per frame of the output buffer
    };
    struct Sidechain {
        float* pSamples;  // NULL: no side-chain
        UINT uChannels;   // samples per frame of pSamples
        bool bEnabled;
    };

    // Runs uFrames frames through the processing entry the plug-in asked
    // for. The plug-in sees the input times fInScale; its output is written
    // to pOut times fOutScale. False when the plug-in is (or became) faulted:
    // the output is then incomplete.
    bool runPlugIn(float* pIn, float* pOut, const Routing& routing, UINT uFrames, float fInScale, float fOutScale,
                   const Sidechain& sidechain);
    // One pass of at most kMaxFrames frames (the per-frame path of streamed
    // material takes any number).
    bool runFramePass(float* pIn, float* pOut, const Routing& routing, UINT uFrames, float fInScale,
                      float fOutScale, const Sidechain& sidechain);
    bool runInterleavedPass(float* pIn, float* pOut, const Routing& routing, UINT uFrames, float fInScale,
                            float fOutScale, const Sidechain& sidechain);
    bool runChannelPass(const float* pIn, float* pOut, const Routing& routing, UINT uFrames, float fInScale,
                        float fOutScale, const Sidechain& sidechain);
    // The pass's input times fInScale in buffers 0-1 (the caller's buffer
    // when the scale is 1).
    const float* scaledInput(const float* pIn, UINT uSamples, float fInScale);
    // The channels the plug-in wrote, times fOutScale.
    static void scaleOutput(float* pOut, const Routing& routing, UINT uFrames, float fOutScale);
    static void silence(float* pOut, const Routing& routing, UINT uFrames);

    // A guarded call of the plug-in; true when it returned.
    template <class Call>
    bool call(const char* pszEntry, Call&& fn)
    {
        return callPlugIn(pszEntry, static_cast<Call&&>(fn)) == PlugInCall::Returned;
    }
    // userInterfaceChange (nControlID), when a plug-in is wrapped.
    void tellPlugIn(int nControlID);

    // Buffers 0, 1: input channels; 2, 3: side-chain channels; 4, 5: output
    // channels. The interleaved path of processBuffer uses 0 and 1 as one
    // buffer of 2 x kMaxFrames scaled input samples.
    float m_fWorkBuffers[kWorkBufferCount * kMaxFrames] = {};
    float* m_pWorkBuffers[kWorkBufferCount];
};
