// An analyzer window made as the prototype view makes it, with capture
// blocks and a window table of its own, and blocks of synthetic audio.
#pragma once

#include "analyzer/analyzer_spectrum.h"
#include "graph_peak.h"
#include "analyzer/window/analyzer_dialog.h"
#include "app/utilities.h"
#include "platform/ui/controls/combo_box.h"

#include "../platform/ui/ui_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace velkari::test {

class AnalyzerWindowTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        setFFTLength(1024.0f);
        ASSERT_TRUE(dlg.Create(CAnalyzerDialog::IDD, nullptr));
        dlg.setCaptureBuffers(captureIn.data(), captureOut.data(), windowTable.data());
        dlg.buildWindowTable(0);
        dlg.m_nCaptureCount = 0;
        dlg.setDefaultDisplay();
    }
    void TearDown() override
    {
        if (dlg.GetSafeHwnd())
            dlg.DestroyWindow();
        setFFTLength(1024.0f);
        UiTest::TearDown();
    }

    // One block: channel c of frame f (at the running frame index) from fn.
    void setBlock(int channels, const std::function<float(int channel, long frame)>& fn)
    {
        const int frames = CAnalyzerDialog::kCaptureLength / channels;
        for (int i = 0; i < CAnalyzerDialog::kCaptureLength; ++i) {
            const int f = i / channels;
            const int c = i % channels;
            const float v = f < frames ? fn(c, m_nFrame + f) : 0.0f;
            captureIn[static_cast<size_t>(i)] = v * 0.5f;
            captureOut[static_cast<size_t>(i)] = v;
        }
        m_nFrame += frames;
        dlg.m_nCaptureChannels = channels;
        dlg.m_nCaptureCount = CAnalyzerDialog::kCaptureLength;
    }
    bool feed(int channels, const std::function<float(int, long)>& fn)
    {
        setBlock(channels, fn);
        return dlg.updateGraphs();
    }
    // A sine at bin k of an n-point frame, at amplitude a (+-32768 scale).
    static std::function<float(int, long)> tone(unsigned k, unsigned n, float a)
    {
        return [=](int, long f) {
            return a * static_cast<float>(std::sin(2.0 * 3.141592653589793 * k * static_cast<double>(f) / n));
        };
    }
    // The bin with the highest value of a plot window's data.
    static int peakBin(CFrequencyGraph& g) { return graphPeakBin(g); }
    void selectLength(unsigned n)
    {
        auto* pCombo = static_cast<CComboBox*>(dlg.GetDlgItem(1543));
        ASSERT_NE(pCombo, nullptr);
        int index = 0;
        for (unsigned v = 1024; v < n; v *= 2)
            ++index;
        pCombo->SetCurSel(index);
        dlg.onFFTLengthChange();
        ASSERT_EQ(getFFTLength(), static_cast<float>(n));
    }

    std::vector<float> captureIn = std::vector<float>(CAnalyzerDialog::kCaptureLength);
    std::vector<float> captureOut = std::vector<float>(CAnalyzerDialog::kCaptureLength);
    std::vector<float> windowTable = std::vector<float>(velkari::analyzer::kWindowTableLength);
    CAnalyzerDialog dlg;
    long m_nFrame = 0;
};

}  // namespace velkari::test
