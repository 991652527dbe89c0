// The audio device setup dialog on device lists of the test's making: host
// API names, channel pairs, the ASIO buttons (only an ASIO device has a
// control panel), "None" as output device, and what OK hands back.
#include "../../platform/ui/ui_test_support.h"

#include "audio/dialogs/audio_driver_setup_dlg.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/combo_box.h"
#include "resources/dialogs/audio_driver_setup_dialog.h"

#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

std::vector<std::string> names(const CStringArray& a)
{
    std::vector<std::string> v;
    for (int i = 0; i < a.GetSize(); ++i)
        v.push_back(a.GetAt(i).str());
    return v;
}

TEST(AudioDriverSetupNames, HostApiNamesByTypeId)
{
    const struct {
        UINT id;
        const char* name;
    } rows[] = {{0, "unknown"}, {1, "DSound"},  {2, "MME"},    {3, "ASIO"}, {4, "Mapper"},  {5, "CoreAudio"},
                {6, "unknown"}, {7, "OSS"},     {8, "ALSA"},   {9, "AL"},   {10, "ALBeOS"}, {11, "WDM"},
                {12, "JACK"},   {13, "WASAPI"}, {14, "HPI"},   {15, "unknown"}, {1000, "unknown"}};
    for (const auto& r : rows)
        EXPECT_EQ(CAudioDriverSetupDialog::hostApiName(r.id), r.name) << r.id;
}

TEST(AudioDriverSetupNames, ChannelPairsForAChannelCount)
{
    const struct {
        int channels;
        std::vector<std::string> pairs;
    } rows[] = {
        {8, {"1,2", "3,4", "5,6", "7,8"}},
        {2, {"1,2"}},
        {3, {"1,2", "3,4"}},
        {1, {"1,2"}},
        {0, {"1,2"}},
        {-1, {"1,2"}},
        {32, {"1,2",   "3,4",   "5,6",   "7,8",   "9,10",  "11,12", "13,14", "15,16",
              "17,18", "19,20", "21,22", "23,24", "25,26", "27,28", "29,30", "31,32"}},
    };
    for (const auto& r : rows) {
        CStringArray pairs;
        pairs.Add("left over");
        CAudioDriverSetupDialog::getBusPairNames(r.channels, pairs);
        EXPECT_EQ(names(pairs), r.pairs) << r.channels;
    }
}

class AudioDriverSetupDlgTest : public velkari::test::UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        // Inputs: an ALSA card with 8 channels, an ASIO card, a device reporting no channels.
        addInput("Line In (ALSA)", 0, 8, 8);
        addInput("ASIO Card", 1, 3, 2);
        addInput("Silent Mic", 2, 12, 0);
        // Outputs: ALSA speakers, the ASIO card with 4 channels.
        addOutput("Speakers", 3, 8, 2);
        addOutput("ASIO Card", 1, 3, 4);
        dlg.m_strInputDevice = "line in (alsa)";  // the exact search ignores case
        dlg.m_strOutputDevice = "Speakers";
        dlg.m_strDUTDevice = "ASIO Card";
        dlg.m_nInputBusPair = 3;
        dlg.m_nOutputBusPair = 0;
        dlg.m_nDUTBusPair = 1;
        dlg.m_uFramesPerBuffer = 512;
        dlg.m_uLatencyMultiplier = 4;
        dlg.m_bLowLatency = false;
    }
    void addInput(const char* name, UINT index, UINT type, UINT channels)
    {
        dlg.m_InputDeviceNames.Add(name);
        dlg.m_InputDeviceIndices.Add(index);
        dlg.m_InputHostApiTypes.Add(type);
        dlg.m_InputMaxChannels.Add(channels);
    }
    void addOutput(const char* name, UINT index, UINT type, UINT channels)
    {
        dlg.m_OutputDeviceNames.Add(name);
        dlg.m_OutputDeviceIndices.Add(index);
        dlg.m_OutputHostApiTypes.Add(type);
        dlg.m_OutputMaxChannels.Add(channels);
    }
    INT_PTR run(const std::function<void(CDialog&)>& steps, int button = IDOK)
    {
        CDialog::ScopedModalDriver driver([&](CDialog& d) {
            steps(d);
            QTest::mouseClick(d.GetDlgItem(button)->widget(), Qt::LeftButton);
        });
        return dlg.DoModal();
    }
    static CComboBox* combo(CDialog& d, int id) { return static_cast<CComboBox*>(d.GetDlgItem(id)); }
    static std::vector<std::string> entries(CDialog& d, int id)
    {
        std::vector<std::string> v;
        CComboBox* c = combo(d, id);
        for (int i = 0; i < c->GetCount(); ++i) {
            CString t;
            c->GetLBText(i, t);
            v.push_back(t.str());
        }
        return v;
    }
    static std::string selected(CDialog& d, int id)
    {
        CComboBox* c = combo(d, id);
        CString t;
        if (c->GetCurSel() >= 0)
            c->GetLBText(c->GetCurSel(), t);
        return t.str();
    }
    static std::string text(CDialog& d, int id)
    {
        CString t;
        d.GetDlgItemText(id, t);
        return t.str();
    }
    static bool enabled(CDialog& d, int id) { return d.GetDlgItem(id)->IsWindowEnabled() != FALSE; }
    // The user picks an entry: the selection, then the notification.
    static void choose(CDialog& d, int id, const char* entry)
    {
        CComboBox* c = combo(d, id);
        ASSERT_GE(c->FindStringExact(-1, entry), 0) << entry;
        c->SetCurSel(c->FindStringExact(-1, entry));
        d.SendMessage(WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(c->GetSafeHwnd()));
    }

    CAudioDriverSetupDialog dlg;
};

TEST_F(AudioDriverSetupDlgTest, ShowsTheDevicesPairsDriverTypesAndBuffers)
{
    run([&](CDialog& d) {
        CString caption;
        d.GetWindowText(caption);
        EXPECT_EQ(caption, "Setup Audio Devices");
        EXPECT_EQ(entries(d, IDC_AUDIO_INPUT_DEVICE),
                  (std::vector<std::string>{"Line In (ALSA)", "ASIO Card", "Silent Mic"}));
        EXPECT_EQ(selected(d, IDC_AUDIO_INPUT_DEVICE), "Line In (ALSA)");
        EXPECT_EQ(entries(d, IDC_AUDIO_INPUT_PAIR), (std::vector<std::string>{"1,2", "3,4", "5,6", "7,8"}));
        EXPECT_EQ(selected(d, IDC_AUDIO_INPUT_PAIR), "7,8") << "the stored pair";
        EXPECT_EQ(text(d, IDC_AUDIO_INPUT_DRIVER), "ALSA");
        EXPECT_EQ(entries(d, IDC_AUDIO_OUTPUT_DEVICE), (std::vector<std::string>{"None", "Speakers", "ASIO Card"}));
        EXPECT_EQ(static_cast<int>(combo(d, IDC_AUDIO_OUTPUT_DEVICE)->GetItemData(0)), -1);
        EXPECT_EQ(combo(d, IDC_AUDIO_OUTPUT_DEVICE)->GetItemData(2), 1u) << "the device's own index";
        EXPECT_EQ(selected(d, IDC_AUDIO_OUTPUT_DEVICE), "Speakers");
        EXPECT_EQ(entries(d, IDC_AUDIO_OUTPUT_PAIR), (std::vector<std::string>{"1,2"}));
        EXPECT_EQ(text(d, IDC_AUDIO_OUTPUT_DRIVER), "ALSA");
        // The device under test is filled too, and hidden.
        EXPECT_EQ(selected(d, IDC_AUDIO_DUT_DEVICE), "ASIO Card");
        EXPECT_EQ(selected(d, IDC_AUDIO_DUT_PAIR), "3,4");
        EXPECT_EQ(text(d, IDC_AUDIO_DUT_DRIVER), "ASIO");
        for (int id : {IDC_AUDIO_DUT_DEVICE, IDC_AUDIO_DUT_PAIR, IDC_AUDIO_DUT_DRIVER, IDC_AUDIO_DUT_ASIO,
                       IDC_AUDIO_DUT_LABEL})
            EXPECT_FALSE(d.GetDlgItem(id)->IsWindowVisible()) << id;
        // No ASIO device chosen: no control panel to open.
        EXPECT_FALSE(enabled(d, IDC_AUDIO_INPUT_ASIO));
        EXPECT_FALSE(enabled(d, IDC_AUDIO_OUTPUT_ASIO));
        EXPECT_FALSE(enabled(d, IDC_AUDIO_DUT_ASIO));
        EXPECT_EQ(entries(d, IDC_AUDIO_BUFFER_SIZE),
                  (std::vector<std::string>{"16", "32", "64", "128", "256", "512", "1024", "2048"}));
        EXPECT_EQ(selected(d, IDC_AUDIO_BUFFER_SIZE), "512");
        EXPECT_EQ(entries(d, IDC_AUDIO_LATENCY_MULTIPLIER),
                  (std::vector<std::string>{"1", "2", "4", "8", "16", "32"}));
        EXPECT_EQ(selected(d, IDC_AUDIO_LATENCY_MULTIPLIER), "4");
        EXPECT_FALSE(d.IsDlgButtonChecked(IDC_AUDIO_LATENCY_LOW));
        EXPECT_TRUE(d.IsDlgButtonChecked(IDC_AUDIO_LATENCY_HIGH));
        // Without a document there is no device to ask for its rates.
        EXPECT_EQ(combo(d, IDC_AUDIO_SAMPLE_RATE)->GetCount(), 0);
    }, IDCANCEL);
}

TEST_F(AudioDriverSetupDlgTest, TheRowsFollowTheDevicesChosen)
{
    run([&](CDialog& d) {
        // An ASIO input: its control panel may be opened; the output stays ALSA.
        choose(d, IDC_AUDIO_INPUT_DEVICE, "ASIO Card");
        EXPECT_TRUE(enabled(d, IDC_AUDIO_INPUT_ASIO));
        EXPECT_FALSE(enabled(d, IDC_AUDIO_OUTPUT_ASIO));
        EXPECT_EQ(entries(d, IDC_AUDIO_INPUT_PAIR), (std::vector<std::string>{"1,2"}));
        EXPECT_EQ(text(d, IDC_AUDIO_INPUT_DRIVER), "ASIO");
        choose(d, IDC_AUDIO_OUTPUT_DEVICE, "ASIO Card");
        EXPECT_TRUE(enabled(d, IDC_AUDIO_OUTPUT_ASIO));
        EXPECT_EQ(entries(d, IDC_AUDIO_OUTPUT_PAIR), (std::vector<std::string>{"1,2", "3,4"}));
        EXPECT_EQ(selected(d, IDC_AUDIO_OUTPUT_PAIR), "1,2") << "a new device starts at its first pair";
        // "None" as output: no pairs, the driver box as it was, both buttons off.
        choose(d, IDC_AUDIO_OUTPUT_DEVICE, "None");
        EXPECT_TRUE(entries(d, IDC_AUDIO_OUTPUT_PAIR).empty());
        EXPECT_EQ(text(d, IDC_AUDIO_OUTPUT_DRIVER), "ASIO");
        EXPECT_FALSE(enabled(d, IDC_AUDIO_INPUT_ASIO));
        EXPECT_FALSE(enabled(d, IDC_AUDIO_OUTPUT_ASIO));
        // A device that reports no channels offers the first pair only.
        choose(d, IDC_AUDIO_INPUT_DEVICE, "Silent Mic");
        EXPECT_EQ(entries(d, IDC_AUDIO_INPUT_PAIR), (std::vector<std::string>{"1,2"}));
        EXPECT_EQ(text(d, IDC_AUDIO_INPUT_DRIVER), "JACK");
        choose(d, IDC_AUDIO_INPUT_DEVICE, "Line In (ALSA)");
        combo(d, IDC_AUDIO_INPUT_PAIR)->SetCurSel(2);
        combo(d, IDC_AUDIO_BUFFER_SIZE)->SetCurSel(3);
        combo(d, IDC_AUDIO_LATENCY_MULTIPLIER)->SetCurSel(0);
        QTest::mouseClick(d.GetDlgItem(IDC_AUDIO_LATENCY_LOW)->widget(), Qt::LeftButton);
        // Default I/O without a document does nothing.
        QTest::mouseClick(d.GetDlgItem(IDC_AUDIO_DEFAULT_IO)->widget(), Qt::LeftButton);
        EXPECT_EQ(selected(d, IDC_AUDIO_INPUT_DEVICE), "Line In (ALSA)");
    });
    EXPECT_EQ(dlg.m_strInputDevice, "Line In (ALSA)");
    EXPECT_EQ(dlg.m_strOutputDevice, "None");
    EXPECT_EQ(dlg.m_nInputBusPair, 2);
    EXPECT_EQ(dlg.m_nOutputBusPair, 0) << "no pair to choose: kept";
    EXPECT_EQ(dlg.m_uFramesPerBuffer, 128u);
    EXPECT_EQ(dlg.m_uLatencyMultiplier, 1u);
    EXPECT_TRUE(dlg.m_bLowLatency);
    EXPECT_DOUBLE_EQ(dlg.m_dSampleRate, 44100.0) << "no rate to choose: kept";
    // The device under test comes back as it was given.
    EXPECT_EQ(dlg.m_strDUTDevice, "ASIO Card");
    EXPECT_EQ(dlg.m_nDUTBusPair, 1);
}

TEST_F(AudioDriverSetupDlgTest, CancelHandsNothingBack)
{
    run([&](CDialog& d) {
        choose(d, IDC_AUDIO_INPUT_DEVICE, "ASIO Card");
        combo(d, IDC_AUDIO_BUFFER_SIZE)->SetCurSel(0);
    }, IDCANCEL);
    EXPECT_EQ(dlg.m_strInputDevice, "line in (alsa)");
    EXPECT_EQ(dlg.m_uFramesPerBuffer, 512u);
    EXPECT_EQ(dlg.m_nInputBusPair, 3);
}

}  // namespace
