// What the analyzer's device-under-test sweep needs outside the analyzer: the
// oscillator's output stream, the band-pass in front of the input meters, the
// meters themselves and the two panel choices the document keeps. The
// document is the host in the program; tests put their own in its place.
#pragma once

class CQuovinDoc;

class ISweepHost {
public:
    virtual ~ISweepHost() = default;

    // Starts the oscillator's output stream (and shows its panel).
    virtual void startOscillatorStream() = 0;
    // The band-pass in front of both input meters: centre and Q, on or off
    // (off also clears its state).
    virtual void setInputBandPass(float fFrequency, float fQ) = 0;
    virtual void enableInputBandPass(bool bOn) = 0;
    // Meter levels on the 0..1 scale (0 is -60 dB, 1 is 0 dB) of channel 0
    // (left) or 1 (right): the device under test comes back on the input
    // meters, behind their band-pass; the plug-in's output on the output
    // meters.
    virtual float dutLevel(int channel) = 0;
    virtual float plugInLevel(int channel) = 0;
    // "Mono"/"Stereo" and "DUT"/"PlugIn" as the document keeps them.
    virtual void setDUTStereo(bool bStereo) = 0;
    virtual void setMonitorSource(int source) = 0;
};

// The document as the sweep's host.
class CDocumentSweepHost : public ISweepHost {
public:
    CQuovinDoc* m_pDoc = nullptr;

    void startOscillatorStream() override;
    void setInputBandPass(float fFrequency, float fQ) override;
    void enableInputBandPass(bool bOn) override;
    float dutLevel(int channel) override;
    float plugInLevel(int channel) override;
    void setDUTStereo(bool bStereo) override;
    void setMonitorSource(int source) override;
};
