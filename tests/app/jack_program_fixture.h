// Tests that run the program on the private JACK server: the settings file
// of a fresh data folder names the server's device at 48 kHz before the
// program starts, and a tone file to play is written with libsndfile.
#pragma once

#include "program_fixture.h"
#include "quovin_doc_fixture.h"

#include "../audio/engine/engine_test_support.h"
#include "../platform/ui/ui_test_support.h"
#include "jack_server.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace velkari::test {

constexpr int kJackTestRate = 48000;

// The server runs and the settings name its device; the program itself is
// the test's (JackProgramTest makes it through the document template).
class JackDeviceTest : public JackAudioTest {
protected:
    static constexpr int kRate = kJackTestRate;

    void SetUp() override
    {
        JackAudioTest::SetUp();
        if (HasFatalFailure())
            return;
        uiApp();
        ASSERT_TRUE(saveDeviceSettings(m_jack.deviceName(), kRate));
    }
};

// A stereo 32-bit float WAV of a 440 Hz tone at the server's rate, each channel at its
// own amplitude; returns whether it was written.
inline bool writeToneWav(const std::string& path, size_t frames, double left = 0.5, double right = 0.5)
{
    std::vector<float> samples(frames * 2);
    for (size_t f = 0; f < frames; ++f) {
        const double x = std::sin(2.0 * 3.14159265 * 440.0 * static_cast<double>(f) / kJackTestRate);
        samples[2 * f] = static_cast<float>(left * x);
        samples[2 * f + 1] = static_cast<float>(right * x);
    }
    return writeWav(path, 2, kJackTestRate, samples);
}

// The user picks an entry of the User Plug-Ins menu (2) or of the Modules menu (1).
inline void chooseFromMenu(CMainFrame* frame, int nMenu, int nPosition)
{
    const UINT nCommand = nMenu == 2 ? CQuovinDoc::kChooseUserPlugInCommand : CQuovinDoc::kChooseModuleCommand;
    CMenu* menu = frame->GetMenu()->GetSubMenu(nMenu);
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(HiliteMenuItem(frame->m_hWnd, menu->m_hMenu, nPosition, MF_BYPOSITION | MF_HILITE));
    frame->SendMessage(WM_MENUSELECT, MAKEWPARAM(nCommand, MF_HILITE), reinterpret_cast<LPARAM>(menu->m_hMenu));
    frame->SendMessage(WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);
    frame->SendMessage(WM_COMMAND, MAKEWPARAM(nCommand, 0), 0);
}

template <class TView = CDesignerView, class TDoc = CQuovinDoc>
using JackProgramTest = ProgramTest<TView, TDoc, JackDeviceTest>;

}  // namespace velkari::test
