// CHF_Exciter_XM1: "HF Exciter XM1": the all-pass/shelf exciter with three
// routings and its twelve settings kept as presets in "HF_Exciter_XM1.pre".
#pragma once

#include "modules/exciter_base.h"

class CHF_Exciter_XM1 : public CExciterBase {
public:
    static constexpr int kSettingCount = 12;
    static const char* const kPresetFileName;  // "HF_Exciter_XM1.pre"
    // The line written into a preset file that has no usable first line.
    static const char* const kDefaultPresetLine;
    // The line selectPreset(-1) loads.
    static const char* const kBuiltInPresetLine;

    CHF_Exciter_XM1();

    // A copy of the first section's table with the rows of the others and of
    // the module's own trace appended; the result becomes the module's table.
    CFloatArray* getParameterTable() override;
    // Loads preset line 0 (writing the file with the default line when it
    // has none), then builds the sections from the settings.
    bool initFilter(int nMaxBufferLength) override;
    bool prepareForPlay() override;
    // Line n of the preset file (n = -1: the built-in line) into the settings,
    // the sections and their sliders. False for an empty or malformed line.
    bool selectPreset(int nPreset) override;
    // Line n of the preset file := getPresetText; the file is rewritten.
    bool storePreset(int nPreset) override;
    // The twelve settings as the sections hold them, "%f" joined by ",".
    CString getPresetText() override;
    bool handleTransportCode(int nCode) override;
    bool setBitDepth(int nBitDepth) override;

    // Settings in order: APF1 fc, APF1 bandwidth, APF1 volume, APF2 fc, APF2
    // bandwidth, APF2 volume, low-shelf fc, boost/cut, volume, high-shelf fc,
    // boost/cut, volume.
    float m_fSettings[kSettingCount] = {};

protected:
    void runPaths(float* pIn, float* pOut, UINT uNumChannels, UINT uNumSamples) override;

private:
    // Parses a preset line into the twelve values; false unless it holds
    // twelve finite numbers.
    static bool parsePresetLine(const CString& sLine, float* pValues);
    void settingsToSections();
    void sectionsToSettings();
    void updateSliders();
    void trace(const float* pOut, UINT uNumChannels, UINT uNumSamples);
};
