// "Setup Audio Devices" on the private JACK server: the dialog lists the
// server's device with its host API, channel pairs and the one rate the
// server runs at; and the road a new user takes from the menus: Load Audio
// File, Setup Audio Devices (device and buffer size), Play, Stop, and a
// preference that the settings file then holds.
#include "command_state.h"
#include "jack_program_fixture.h"

#include "audio/dialogs/audio_driver_setup_dlg.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/combo_box.h"
#include "platform/ui/ui_prompts.h"
#include "platform/ui/window_grab.h"
#include "resources/dialogs/audio_driver_setup_dialog.h"
#include "resources/dialogs/preferences_dialog.h"

#include <QImage>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace velkari::test {
namespace {

class AudioSetupJackTest : public JackProgramTest<> {
protected:
    void command(UINT id) { frame->SendMessage(WM_COMMAND, MAKEWPARAM(id, 0), 0); }
    static CComboBox* combo(CDialog& d, int id) { return static_cast<CComboBox*>(d.GetDlgItem(id)); }
    static std::vector<std::string> entries(CDialog& d, int id)
    {
        std::vector<std::string> v;
        for (int i = 0; i < combo(d, id)->GetCount(); ++i) {
            CString t;
            combo(d, id)->GetLBText(i, t);
            v.push_back(t.str());
        }
        return v;
    }
    static std::string selected(CDialog& d, int id)
    {
        CString t;
        if (combo(d, id)->GetCurSel() >= 0)
            combo(d, id)->GetLBText(combo(d, id)->GetCurSel(), t);
        return t.str();
    }
    static void choose(CDialog& d, int id, const std::string& entry)
    {
        const int at = combo(d, id)->FindStringExact(-1, entry.c_str());
        ASSERT_GE(at, 0) << entry;
        combo(d, id)->SetCurSel(at);
        d.SendMessage(WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE),
                      reinterpret_cast<LPARAM>(combo(d, id)->GetSafeHwnd()));
    }
    static void click(CDialog& d, int id) { QTest::mouseClick(d.GetDlgItem(id)->widget(), Qt::LeftButton); }
};

TEST_F(AudioSetupJackTest, TheDialogOffersTheServersDeviceAndItsRate)
{
    const std::string device = m_jack.deviceName();
    const std::string picture = screenshotFile("audio_setup_dialog.png", VELKARI_APP_SCREENSHOT_DIR);
    bool seen = false;
    CDialog::ScopedModalDriver driver([&](CDialog& d) {
        seen = true;
        const std::vector<std::string> inputs = entries(d, IDC_AUDIO_INPUT_DEVICE);
        EXPECT_NE(std::find(inputs.begin(), inputs.end(), device), inputs.end());
        EXPECT_EQ(selected(d, IDC_AUDIO_INPUT_DEVICE), device) << "the device the settings name";
        CString driverType;
        d.GetDlgItemText(IDC_AUDIO_INPUT_DRIVER, driverType);
        EXPECT_EQ(driverType, "JACK");
        d.GetDlgItemText(IDC_AUDIO_OUTPUT_DRIVER, driverType);
        EXPECT_EQ(driverType, "JACK");
        // The server runs at one rate: the only one offered.
        EXPECT_EQ(entries(d, IDC_AUDIO_SAMPLE_RATE), (std::vector<std::string>{"48000"}));
        EXPECT_EQ(selected(d, IDC_AUDIO_SAMPLE_RATE), "48000");
        EXPECT_EQ(entries(d, IDC_AUDIO_INPUT_PAIR), (std::vector<std::string>{"1,2"})) << "two channels";
        EXPECT_EQ(entries(d, IDC_AUDIO_OUTPUT_DEVICE).front(), "None");
        EXPECT_EQ(selected(d, IDC_AUDIO_OUTPUT_DEVICE), device);
        // No ASIO host here: no control panel to open.
        EXPECT_FALSE(d.GetDlgItem(IDC_AUDIO_INPUT_ASIO)->IsWindowEnabled());
        EXPECT_FALSE(d.GetDlgItem(IDC_AUDIO_OUTPUT_ASIO)->IsWindowEnabled());
        // Default I/O: the server's device, at its own rate.
        choose(d, IDC_AUDIO_OUTPUT_DEVICE, "None");
        click(d, IDC_AUDIO_DEFAULT_IO);
        EXPECT_EQ(selected(d, IDC_AUDIO_INPUT_DEVICE), device);
        EXPECT_EQ(selected(d, IDC_AUDIO_OUTPUT_DEVICE), device);
        EXPECT_EQ(selected(d, IDC_AUDIO_SAMPLE_RATE), "48000");
        choose(d, IDC_AUDIO_BUFFER_SIZE, "256");
        pumpEvents();
        EXPECT_TRUE(AfxGrabWindowToPng(&d, picture.c_str()));
        click(d, IDOK);
    });
    doc->m_nTransportMode = CQuovinDoc::kModeStopped;
    command(152);
    ASSERT_TRUE(seen);
    EXPECT_EQ(doc->m_uFramesPerBuffer, 256u);
    EXPECT_EQ(doc->m_Engine.m_uFramesPerBuffer, 256u) << "the engine's next streams take it";
    EXPECT_EQ(doc->m_strInputDevice.str(), device);
    EXPECT_EQ(doc->m_strOutputDevice.str(), device);
    EXPECT_DOUBLE_EQ(doc->m_dSampleRate, 48000.0);
    EXPECT_GE(doc->m_nInputDevice, 0);
    EXPECT_GE(doc->m_nOutputDevice, 0);
    EXPECT_TRUE(doc->isPortAudioInitialized());
    EXPECT_TRUE(prompts->prompts().empty());
    QImage image(QString::fromStdString(picture));
    ASSERT_FALSE(image.isNull());
    EXPECT_GT(image.width(), 450);

    // Not while a file plays.
    doc->m_nTransportMode = CQuovinDoc::kModePlaying;
    EXPECT_FALSE(commandState(frame, 152).enabled);
    seen = false;
    command(152);
    EXPECT_FALSE(seen);
    doc->m_nTransportMode = CQuovinDoc::kModeStopped;
}

TEST_F(AudioSetupJackTest, FromTheMenusLoadSetUpPlayAndKeepAPreference)
{
    const std::string tone = testRoot() + "/work/tone.wav";
    ASSERT_TRUE(writeToneWav(tone, 2 * kRate));

    // Audio/MIDI > Load Audio File, the file chosen in the file dialog.
    {
        ScopedUiResponder responder;
        responder.answerFile(tone.c_str());
        command(32838);
        ASSERT_EQ(responder.promptsOf(ScopedUiResponder::Kind::FileDialog).size(), 1u);
        EXPECT_TRUE(responder.promptsOf(ScopedUiResponder::Kind::MessageBox).empty());
    }
    ASSERT_EQ(doc->m_strAudioFile, CString(tone.c_str()));
    ASSERT_EQ(doc->m_nTransportMode.load(), CQuovinDoc::kModeStopped);

    // Audio/MIDI > Setup Audio Devices: the server's device, 128 frames a buffer.
    const std::string device = m_jack.deviceName();
    {
        CDialog::ScopedModalDriver driver([&](CDialog& d) {
            choose(d, IDC_AUDIO_INPUT_DEVICE, device);
            choose(d, IDC_AUDIO_OUTPUT_DEVICE, device);
            choose(d, IDC_AUDIO_BUFFER_SIZE, "128");
            click(d, IDOK);
        });
        command(152);
        ASSERT_EQ(driver.dialogsShown(), 1);
    }
    EXPECT_EQ(doc->m_uFramesPerBuffer, 128u);

    // Audio/MIDI > Play: the tone reaches the device, in buffers of 128 frames.
    OutputCollector output(2 * kRate);
    output.attach(doc->m_Engine);
    command(132);
    EXPECT_EQ(doc->m_nTransportMode.load(), CQuovinDoc::kModePlaying);
    EXPECT_TRUE(pumpUntil([&] { return output.size() >= 2 * kRate / 4; }, 20000))
        << output.size() / 2 << " frames played";
    float peak = 0.0f;
    for (float sample : output.samples())
        peak = std::max(peak, std::fabs(sample));
    EXPECT_GT(peak, 0.2f);
    EXPECT_EQ(doc->m_Engine.getFileBufferFrames(), 128) << "frames a buffer";
    command(134);
    EXPECT_EQ(doc->m_nTransportMode.load(), CQuovinDoc::kModeStopped);
    doc->m_Engine.setOutputTap(nullptr, nullptr);

    // View > Preferences: a setting changed there is in the settings file.
    {
        CDialog::ScopedModalDriver driver([&](CDialog& d) {
            d.SetDlgItemText(IDC_PREF_COMPANY_NAME, "Tone Works");
            click(d, IDC_PREF_FOLLOW_IDE_BUILD);
            click(d, IDOK);
        });
        command(181);
        ASSERT_EQ(driver.dialogsShown(), 1);
    }
    const std::vector<std::string> lines = readLines(dataFolder() / "zuvovu.log");
    ASSERT_EQ(lines.size(), 75u);
    EXPECT_EQ(lines[65], "Tone Works") << "line 66: the company";
    EXPECT_EQ(lines[48], "false") << "line 49: follow the IDE's build";
    EXPECT_EQ(lines[9], "128") << "line 10: the buffer size chosen in the device setup";
    EXPECT_EQ(lines[56], device) << "line 57: the input device";
    for (const MessageBoxRequest& r : prompts->prompts())
        ADD_FAILURE() << "prompt: " << r.text.str();
}

}  // namespace
}  // namespace velkari::test
