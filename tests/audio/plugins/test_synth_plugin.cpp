// Test plug-in: an output-only synthesizer. A note-on starts a sine at the
// note's frequency (from the MIDI note table) with an amplitude of
// velocity / 127 x "Volume"; a note-off of that note, or all notes off, stops
// it. User variable 0 is the sounding note (-1 for none).
#include "plugin.h"
#include "test_plugin_controls.h"

#include <cmath>

namespace {

class CTestSynthPlugIn : public CPlugIn {
public:
    CTestSynthPlugIn()
    {
        m_PlugInName = const_cast<char*>("VelkariTestSynth");
        m_bOutputOnlyPlugIn = true;
        initUI();
    }

    bool initUI() override
    {
        m_fVolume = 1.0f;
        m_UIControlList.append(velkari_test_plugin::floatSlider(0, "Volume", "m_fVolume", &m_fVolume, 0.0f, 1.0f, 1.0f));
        return true;
    }

    bool prepareForPlay() override
    {
        m_dPhase = 0.0;
        return true;
    }

    bool noteOnReceived(UINT, UINT uNote, UINT uVelocity) override
    {
        if (uNote > 127)
            return false;
        m_nNote = static_cast<int>(uNote);
        m_fAmplitude = static_cast<float>(uVelocity) / 127.0f;
        m_dPhase = 0.0;
        return true;
    }

    bool noteOffReceived(UINT, UINT uNote, UINT, bool bAllNotesOff) override
    {
        if (bAllNotesOff || static_cast<int>(uNote) == m_nNote)
            m_nNote = -1;
        return true;
    }

    bool processAudioFrame(float*, float* pOut, UINT, UINT uOutputs) override
    {
        float fSample = 0.0f;
        if (m_nNote >= 0 && m_nSampleRate > 0) {
            const double dFrequency = m_fMIDINoteFreqTable[m_nNote];
            fSample = static_cast<float>(std::sin(m_dPhase)) * m_fAmplitude * m_fVolume;
            m_dPhase += 2.0 * 3.14159265358979323846 * dFrequency / m_nSampleRate;
            if (m_dPhase >= 2.0 * 3.14159265358979323846)
                m_dPhase -= 2.0 * 3.14159265358979323846;
        }
        for (UINT c = 0; c < uOutputs; ++c)
            pOut[c] = fSample;
        return true;
    }

    int getUserVariableCount() override { return 1; }
    float getUserVariable(int nIndex) override { return nIndex == 0 ? static_cast<float>(m_nNote) : -1.0f; }

private:
    float m_fVolume = 1.0f;
    float m_fAmplitude = 0.0f;
    int m_nNote = -1;
    double m_dPhase = 0.0;
};

} // namespace

extern "C" CPlugIn* createObject()
{
    return new CTestSynthPlugIn;
}

extern "C" int getAPIVersion()
{
    return CURRENT_PLUGIN_API;
}
