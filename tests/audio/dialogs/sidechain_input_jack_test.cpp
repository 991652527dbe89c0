// On the JACK dummy server: a side-chain file chosen and switched on in the
// dialog reaches a plug-in's side-chain path at the dialog's gain, and a gain
// moved on the fader while the file plays takes effect in the running stream.
#include "../../platform/ui/ui_test_support.h"
#include "../engine/engine_test_support.h"
#include "jack_server.h"
#include "test_environment.h"

#include "app/quovin_doc.h"
#include "audio/dialogs/sidechain_input_dlg.h"
#include "platform/ui/controls/slider_ctrl.h"
#include "platform/ui/ui_prompts.h"
#include "resources/dialogs/sidechain_input_dialog.h"

#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>
#include <portaudio.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace velkari::test;

class SidechainInputJackTest : public JackAudioTest {
protected:
    void SetUp() override
    {
        uiApp();
        JackAudioTest::SetUp();
        if (HasFatalFailure())
            return;
        doc = new CQuovinDoc;
        doc->m_bAutoDelete = FALSE;
        // The gate between the UI thread and the callbacks, open (start-up step 4).
        ASSERT_TRUE(doc->m_Gate.create());
        CAudioEngine& engine = doc->m_Engine;
        engine.m_strOutputDevice = m_jack.deviceName().c_str();
        engine.m_strInputDevice = m_jack.deviceName().c_str();
        engine.m_dSampleRate = 48000.0;
        // A busy machine may refuse the JACK connection for a moment.
        for (int attempt = 0; attempt < 50 && !m_bPortAudio; ++attempt) {
            if (Pa_Initialize() != paNoError)
                continue;
            engine.matchDeviceNames();
            if (engine.m_nOutputDevice >= 0 && engine.m_strOutputDevice.str() == m_jack.deviceName()) {
                m_bPortAudio = true;
                break;
            }
            Pa_Terminate();
            engine.m_strOutputDevice = engine.m_strInputDevice = m_jack.deviceName().c_str();
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        ASSERT_TRUE(m_bPortAudio) << "PortAudio does not list the JACK server's device";
    }

    void TearDown() override
    {
        if (doc) {
            doc->m_Engine.shutDown();
            doc->m_Engine.setOutputTap(nullptr, nullptr);
            doc->m_Engine.setCurrentModule(nullptr);
        }
        if (dlg.GetSafeHwnd())
            dlg.DestroyWindow();
        pumpEvents();
        delete doc;
        doc = nullptr;
        if (m_bPortAudio)
            Pa_Terminate();
        JackAudioTest::TearDown();
    }

    void click(int id)
    {
        CWnd* w = dlg.GetDlgItem(id);
        ASSERT_NE(w, nullptr) << id;
        QTest::mouseClick(w->widget(), Qt::LeftButton, Qt::NoModifier, QPoint(12, 10));
        pumpEvents();
    }

    void moveFader(int position)
    {
        CWnd* slider = dlg.GetDlgItem(IDC_SIDECHAIN_GAIN);
        static_cast<CSliderCtrl*>(slider)->SetPos(position);
        dlg.SendMessage(WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, position),
                        reinterpret_cast<LPARAM>(slider->GetSafeHwnd()));
    }

    bool m_bPortAudio = false;
    CQuovinDoc* doc = nullptr;
    SidechainInputDlg dlg;
};

TEST_F(SidechainInputJackTest, SideChainReachesThePlugInAtTheDialogsGain)
{
    const std::string root = testRoot();
    const size_t frames = 48000;
    // The audio file is silent, so the key plug-in's output is the side-chain it is given.
    ASSERT_TRUE(writeWav(root + "/program.wav", 2, 48000, std::vector<float>(frames * 2, 0.0f)));
    std::vector<float> key(frames * 2);
    for (size_t f = 0; f < frames; ++f) {
        key[2 * f] = 0.5f;
        key[2 * f + 1] = -0.25f;
    }
    ASSERT_TRUE(writeWav(root + "/key.wav", 2, 48000, key));

    CAudioEngine& engine = doc->m_Engine;
    ASSERT_TRUE(engine.setAudioFile((root + "/program.wav").c_str(), false));
    WrappedPlugIn plugIn("VelkariTestSidechain");
    ASSERT_NE(plugIn.plugIn(), nullptr);
    ASSERT_TRUE(engine.setCurrentModule(plugIn.module()));

    // The user opens the dialog, chooses the key file, switches it on and
    // sets -24 dB.
    ASSERT_TRUE(dlg.Create(SidechainInputDlg::IDD, nullptr));
    dlg.m_pDoc = doc;
    dlg.ShowWindow(SW_SHOW);
    pumpEvents();
    doc->m_nTransportMode = CQuovinDoc::kModeStopped;
    ScopedUiResponder responder;
    responder.answerFile((root + "/key.wav").c_str());
    click(IDC_SIDECHAIN_OPEN);
    ASSERT_EQ(doc->m_strSidechainFile, CString((root + "/key.wav").c_str()));
    click(IDC_SIDECHAIN_ENABLE);
    ASSERT_TRUE(doc->m_bSidechainEnabled.load());
    moveFader(128);
    const float g1 = std::pow(10.0f, -24.0f / 20.0f);

    OutputCollector out(frames * 2);
    out.attach(engine);
    ASSERT_TRUE(engine.startWavePlayback());
    ASSERT_TRUE(waitFor([&] { return out.size() >= 4096; }));
    EXPECT_GT(plugIn.plugIn()->getUserVariable(0), 0.0f);
    EXPECT_EQ(plugIn.plugIn()->getUserVariable(1), 2.0f);
    std::vector<float> got = out.samples();
    for (size_t f = 0; f < 2048; ++f) {
        ASSERT_NEAR(got[2 * f], 0.5f * g1, 1e-6f) << "frame " << f;
        ASSERT_NEAR(got[2 * f + 1], -0.25f * g1, 1e-6f) << "frame " << f;
    }

    // The fader moved while the file plays: the next buffers carry the new gain.
    moveFader(0);
    const float g2 = std::pow(10.0f, 12.0f / 20.0f);
    ASSERT_TRUE(waitFor([&] {
        const size_t n = out.size();
        return n >= 2 && std::fabs(out.samples()[n - 2] - 0.5f * g2) < 1e-5f;
    }));
    // The meters publish the side-chain's levels after its gain.
    EXPECT_GT(doc->m_fSidechainLevelL.load(), 0.0f);
    dlg.updateMeters();
    EXPECT_GT(dlg.m_MeterL.getLevel(), 0.0f);

    // Switched off, the side-chain no longer reaches the plug-in: silence.
    click(IDC_SIDECHAIN_ENABLE);
    ASSERT_FALSE(doc->m_bSidechainEnabled.load());
    ASSERT_TRUE(waitFor([&] {
        const size_t n = out.size();
        return n >= 2 && out.samples()[n - 2] == 0.0f;
    }));
    engine.stopWavePlayback(false);
}

}  // namespace
