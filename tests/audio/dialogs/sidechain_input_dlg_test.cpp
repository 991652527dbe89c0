// The side-chain input dialog: the gain mapping both ways, the file choice
// into the engine (and the file leaving it again), the play mode, Monitor and
// Enable switches written into the engine, the meters following the levels
// the engine publishes on the owner's timer, and how the dialog looks.
#include "../../platform/ui/ui_test_support.h"
#include "test_environment.h"

#include "app/quovin_doc.h"
#include "audio/dialogs/sidechain_input_dlg.h"
#include "controls/control_bitmap_ids.h"
#include "controls/control_messages.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/slider_ctrl.h"
#include "platform/ui/ui_prompts.h"
#include "platform/ui/window_grab.h"
#include "resources/dialogs/sidechain_input_dialog.h"

#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>
#include <sndfile.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using velkari::test::pumpEvents;
using velkari::test::pumpUntil;

// A stereo 16-bit WAV file of `frames` frames at 48 kHz.
fs::path writeWave(const std::string& name, int frames = 4800, int channels = 2)
{
    const fs::path path = fs::path(velkari::test::testRoot()) / name;
    SF_INFO info{};
    info.samplerate = 48000;
    info.channels = channels;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* f = sf_open(path.c_str(), SFM_WRITE, &info);
    EXPECT_NE(f, nullptr);
    std::vector<float> data(static_cast<size_t>(frames) * channels);
    for (size_t i = 0; i < data.size(); ++i)
        data[i] = 0.25f * std::sin(static_cast<float>(i) * 0.01f);
    sf_write_float(f, data.data(), static_cast<sf_count_t>(data.size()));
    sf_close(f);
    return path;
}

// The owner's periodic tick: every WM_TIMER refreshes the dialog's meters,
// as the prototype view's meter timer does.
class MeterTimerOwner : public CWnd {
public:
    SidechainInputDlg* m_pDlg = nullptr;
    int m_nTicks = 0;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_TIMER && wParam == 4 && m_pDlg) {
            ++m_nTicks;
            m_pDlg->updateMeters();
            return 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

class SidechainInputDlgTest : public velkari::test::UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        setenv("JACK_NO_START_SERVER", "1", 1);
        doc = new CQuovinDoc;
        doc->m_bAutoDelete = FALSE;
        doc->m_SkinSettings.m_crAssignOutText = RGB(230, 232, 236);
        doc->m_SkinSettings.m_crAssignInText = RGB(255, 170, 60);
    }
    void TearDown() override
    {
        if (dlg.GetSafeHwnd())
            dlg.DestroyWindow();
        pumpEvents();
        delete doc;
        UiTest::TearDown();
    }

    // As the view does: bitmaps, the document's values, then show.
    void open()
    {
        dlg.m_nSliderBackBitmap = IDB_SLIDER_GROOVE;
        dlg.m_nSliderThumbBitmap = IDB_SLIDER_THUMB;
        dlg.m_nButtonBitmap = IDB_SKIN_BUTTON_NORMAL;
        dlg.m_nButtonDownBitmap = IDB_SKIN_BUTTON_DOWN;
        dlg.m_nButtonMaskBitmap = IDB_SKIN_BUTTON_MASK;
        ASSERT_TRUE(dlg.Create(SidechainInputDlg::IDD, nullptr));
        dlg.m_sInitialFolder = doc->m_strAudioFolder;
        dlg.m_sSidechainPath = doc->m_strSidechainFile;
        dlg.m_nLoopMode = doc->m_Engine.m_nSidechainLoop;
        dlg.m_fGain_dB = doc->m_Engine.m_fSidechainGain_dB.load();
        dlg.m_bEnable = doc->m_bSidechainEnabled.load();
        dlg.m_pDoc = doc;
        dlg.ShowWindow(SW_SHOW);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dlg.widget()));
        pumpEvents();
    }

    void click(int id, QPoint at = QPoint(12, 10))
    {
        CWnd* w = dlg.GetDlgItem(id);
        ASSERT_NE(w, nullptr) << id;
        QTest::mouseClick(w->widget(), Qt::LeftButton, Qt::NoModifier, at);
        pumpEvents();
    }

    CString fileText()
    {
        CString s;
        dlg.GetDlgItemText(IDC_SIDECHAIN_FILE, s);
        return s;
    }

    CQuovinDoc* doc = nullptr;
    SidechainInputDlg dlg;
};

// --- Gain mapping --------------------------------------------------------------

struct GainRow {
    int position;
    float gain;
};

TEST(SidechainGainMapping, PositionToGainAndBackAsATable)
{
    const GainRow rows[] = {
        {0, 12.0f},   {43, -0.09375f}, {86, -12.1875f}, {128, -24.0f},
        {171, -36.09375f}, {214, -48.1875f}, {255, -59.71875f}, {256, -60.0f},
    };
    for (const GainRow& row : rows) {
        SCOPED_TRACE(row.position);
        EXPECT_FLOAT_EQ(SidechainInputDlg::gainFromPosition(row.position), row.gain);
        EXPECT_EQ(SidechainInputDlg::positionFromGain(row.gain), row.position);
    }
    // Every position comes back from its own gain.
    for (int p = 0; p <= 256; ++p)
        ASSERT_EQ(SidechainInputDlg::positionFromGain(SidechainInputDlg::gainFromPosition(p)), p) << p;
}

TEST(SidechainGainMapping, GainToPositionTruncatesAndKeepsToTheEnds)
{
    const GainRow rows[] = {
        {43, 0.0f},      // 256 - 213
        {0, 12.0f},      {256, -60.0f}, {128, -24.0f},
        {8, 10.0f},      // 256 - int(70 / 72 x 256 = 248.9)
        {0, 30.0f},      {256, -90.0f},  // beyond the ends: the nearer end
    };
    for (const GainRow& row : rows) {
        SCOPED_TRACE(row.gain);
        EXPECT_EQ(SidechainInputDlg::positionFromGain(row.gain), row.position);
    }
    EXPECT_EQ(SidechainInputDlg::positionFromGain(std::nanf("")), 256);
    EXPECT_FLOAT_EQ(SidechainInputDlg::gainFromPosition(-5), 12.0f);
    EXPECT_FLOAT_EQ(SidechainInputDlg::gainFromPosition(300), -60.0f);
}

TEST_F(SidechainInputDlgTest, FaderPositionsSetTheEngineGainAndTheStoredGainPlacesTheFader)
{
    open();
    auto* slider = static_cast<CSliderCtrl*>(dlg.GetDlgItem(IDC_SIDECHAIN_GAIN));
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->GetRangeMin(), 0);
    EXPECT_EQ(slider->GetRangeMax(), 256);
    EXPECT_EQ(slider->GetPos(), 43);  // a stored 0 dB
    EXPECT_EQ(&dlg.m_GainSlider, CWnd::FromHandle(slider->GetSafeHwnd()));

    const LPARAM from = reinterpret_cast<LPARAM>(slider->GetSafeHwnd());
    dlg.SendMessage(WM_VSCROLL, MAKEWPARAM(SB_THUMBTRACK, 0), from);
    EXPECT_FLOAT_EQ(doc->m_Engine.m_fSidechainGain_dB.load(), 12.0f);
    dlg.SendMessage(WM_VSCROLL, MAKEWPARAM(SB_BOTTOM, 0), from);
    EXPECT_FLOAT_EQ(doc->m_Engine.m_fSidechainGain_dB.load(), -60.0f);
    dlg.SendMessage(WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 128), from);
    EXPECT_FLOAT_EQ(doc->m_Engine.m_fSidechainGain_dB.load(), -24.0f);
    EXPECT_FLOAT_EQ(dlg.m_fGain_dB, -24.0f);
    slider->SetPos(200);
    dlg.SendMessage(WM_VSCROLL, MAKEWPARAM(SB_PAGEDOWN, 0), from);
    EXPECT_FLOAT_EQ(doc->m_Engine.m_fSidechainGain_dB.load(), SidechainInputDlg::gainFromPosition(200));
    // The end of a scroll changes nothing.
    dlg.SendMessage(WM_VSCROLL, MAKEWPARAM(SB_ENDSCROLL, 0), from);
    EXPECT_FLOAT_EQ(doc->m_Engine.m_fSidechainGain_dB.load(), SidechainInputDlg::gainFromPosition(200));

    // Dragging the thumb reaches the engine through the fader's own post.
    const CRect thumb = dlg.m_GainSlider.getThumbRect();
    QWidget* w = dlg.m_GainSlider.widget();
    const QPoint start(thumb.CenterPoint().x, thumb.CenterPoint().y);
    QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, start);
    dlg.m_GainSlider.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(start.x(), start.y() - 30));
    QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, QPoint(start.x(), start.y() - 30));
    pumpEvents();
    const int pos = slider->GetPos();
    EXPECT_LT(pos, 200);
    EXPECT_FLOAT_EQ(doc->m_Engine.m_fSidechainGain_dB.load(), SidechainInputDlg::gainFromPosition(pos));
}

// --- File choice ---------------------------------------------------------------------

TEST_F(SidechainInputDlgTest, ChosenFileIsOpenedForTheEngineAndLeavesItWhenTheStreamCloses)
{
    const fs::path wav = writeWave("drums side.wav");
    doc->m_strAudioFolder = velkari::test::testRoot().c_str();
    open();
    EXPECT_EQ(fileText(), "");  // nothing chosen yet
    doc->m_nTransportMode = CQuovinDoc::kModeStopped;

    ScopedUiResponder responder;
    responder.answerFile(wav.c_str());
    click(IDC_SIDECHAIN_OPEN);

    const auto files = responder.promptsOf(ScopedUiResponder::Kind::FileDialog);
    ASSERT_EQ(files.size(), 1u);
    EXPECT_TRUE(files[0].file.open);
    EXPECT_EQ(files[0].file.filter, "WAVE Files (*.wav)|*.wav||");
    EXPECT_EQ(files[0].file.defaultExt, "wav");
    EXPECT_EQ(files[0].file.initialFolder, CString(velkari::test::testRoot().c_str()));
    EXPECT_TRUE(responder.promptsOf(ScopedUiResponder::Kind::MessageBox).empty());

    EXPECT_EQ(fileText(), "drums side.wav");
    EXPECT_EQ(dlg.m_sSidechainPath, CString(wav.c_str()));
    EXPECT_EQ(doc->m_strSidechainFile, CString(wav.c_str()));
    EXPECT_EQ(doc->m_strLastSidechainFile, CString(wav.c_str()));
    EXPECT_EQ(doc->m_strSidechainFileName, "drums side.wav");
    ASSERT_TRUE(doc->m_Engine.m_SidechainSndFile.isOpen());
    EXPECT_NE(doc->m_pSidechainSndFile, nullptr);
    EXPECT_EQ(doc->m_Engine.m_SidechainSndFile.channels(), 2);

    // Closing the audio-file stream unloads the side-chain file; its path
    // stays for the next start.
    doc->m_Engine.closeWaveStream();
    EXPECT_FALSE(doc->m_Engine.m_SidechainSndFile.isOpen());
    EXPECT_EQ(doc->m_pSidechainSndFile, nullptr);
    EXPECT_EQ(doc->m_strSidechainFile, CString(wav.c_str()));
}

TEST_F(SidechainInputDlgTest, RefusalsLeaveEverythingAsItWas)
{
    const fs::path wav = writeWave("first.wav");
    open();
    ScopedUiResponder responder;

    // While audio plays: refused before any file dialog.
    doc->m_nTransportMode = CQuovinDoc::kModePlaying;
    click(IDC_SIDECHAIN_OPEN);
    auto boxes = responder.promptsOf(ScopedUiResponder::Kind::MessageBox);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "You must stop audio streaming before loading the sidechain audio file.");
    EXPECT_TRUE(responder.promptsOf(ScopedUiResponder::Kind::FileDialog).empty());
    EXPECT_TRUE(doc->m_strSidechainFile.IsEmpty());

    // A path that does not end in ".wav" (in any case): ".wav" inside the
    // name is not enough.
    doc->m_nTransportMode = CQuovinDoc::kModeStopped;
    responder.clear();
    const fs::path inside = fs::path(velkari::test::testRoot()) / "take.wav.txt";
    fs::copy_file(wav, inside);
    responder.answerFile(inside.c_str());
    click(IDC_SIDECHAIN_OPEN);
    boxes = responder.promptsOf(ScopedUiResponder::Kind::MessageBox);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Not a .WAV file.");
    EXPECT_EQ(fileText(), "");
    EXPECT_FALSE(doc->m_Engine.m_SidechainSndFile.isOpen());

    // Cancelled: nothing.
    responder.clear();
    click(IDC_SIDECHAIN_OPEN);
    EXPECT_TRUE(responder.promptsOf(ScopedUiResponder::Kind::MessageBox).empty());
    EXPECT_TRUE(doc->m_strSidechainFile.IsEmpty());

    // A file that is no sound file: reported, the names emptied, nothing open.
    const fs::path bogus = fs::path(velkari::test::testRoot()) / "notes.wav";
    { std::FILE* f = std::fopen(bogus.c_str(), "w"); std::fputs("not audio", f); std::fclose(f); }
    responder.clear();
    responder.answerFile(bogus.c_str());
    click(IDC_SIDECHAIN_OPEN);
    boxes = responder.promptsOf(ScopedUiResponder::Kind::MessageBox);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, SidechainInputDlg::kOpenFailedMessage);
    EXPECT_EQ(fileText(), "notes.wav");  // shown before the document tried it
    EXPECT_TRUE(doc->m_strSidechainFile.IsEmpty());
    EXPECT_TRUE(doc->m_strSidechainFileName.IsEmpty());
    EXPECT_FALSE(doc->m_Engine.m_SidechainSndFile.isOpen());
}

// --- Switches ----------------------------------------------------------------------------

TEST_F(SidechainInputDlgTest, OnceAndLoopSetTheEngineLoopModeMonitorAndEnableTheirFlags)
{
    open();
    EXPECT_EQ(dlg.m_btnOnce.GetCheck(), 1);
    EXPECT_TRUE(dlg.m_btnOnce.isRadioType());
    EXPECT_TRUE(dlg.m_btnMonitor.m_bToggle);

    click(IDC_SIDECHAIN_LOOP);
    EXPECT_EQ(doc->m_Engine.m_nSidechainLoop, 1);
    EXPECT_EQ(dlg.m_btnLoop.GetCheck(), 1);
    EXPECT_EQ(dlg.m_btnOnce.GetCheck(), 0);
    click(IDC_SIDECHAIN_ONCE);
    EXPECT_EQ(doc->m_Engine.m_nSidechainLoop, 0);
    // A notice naming a button that is gone (or none) changes nothing.
    dlg.SendMessage(WM_SKIN_RADIO_CLICKED, reinterpret_cast<WPARAM>(reinterpret_cast<HWND>(0x7fff1234)), 0);
    EXPECT_EQ(doc->m_Engine.m_nSidechainLoop, 0);

    click(IDC_SIDECHAIN_MONITOR);
    EXPECT_TRUE(doc->m_Engine.m_bSidechainListen.load());
    EXPECT_TRUE(dlg.m_bMonitor);
    click(IDC_SIDECHAIN_MONITOR);
    EXPECT_FALSE(doc->m_Engine.m_bSidechainListen.load());

    click(IDC_SIDECHAIN_ENABLE);
    EXPECT_TRUE(doc->m_bSidechainEnabled.load());
    EXPECT_TRUE(dlg.m_bEnable);
    // Switching off zeroes the six published levels.
    doc->m_fInputLevelL = 0.5f;
    doc->m_fOutputLevelR = 0.5f;
    doc->m_fSidechainLevelL = 0.7f;
    doc->m_fSidechainLevelR = 0.6f;
    click(IDC_SIDECHAIN_ENABLE);
    EXPECT_FALSE(doc->m_bSidechainEnabled.load());
    for (auto* level : {&doc->m_fInputLevelL, &doc->m_fInputLevelR, &doc->m_fOutputLevelL, &doc->m_fOutputLevelR,
                        &doc->m_fSidechainLevelL, &doc->m_fSidechainLevelR})
        EXPECT_EQ(level->load(), 0.0f);
}

TEST_F(SidechainInputDlgTest, WithoutADocumentTheHandlersDoNothing)
{
    ASSERT_TRUE(dlg.Create(SidechainInputDlg::IDD, nullptr));
    dlg.ShowWindow(SW_SHOW);
    pumpEvents();
    ScopedUiResponder responder;
    click(IDC_SIDECHAIN_OPEN);
    click(IDC_SIDECHAIN_ENABLE);
    click(IDC_SIDECHAIN_LOOP);
    dlg.updateMeters();
    EXPECT_TRUE(responder.prompts().empty());
    EXPECT_FALSE(doc->m_bSidechainEnabled.load());
    EXPECT_EQ(doc->m_Engine.m_nSidechainLoop, 0);
}

TEST_F(SidechainInputDlgTest, OkHidesTheDialogAndShowingItAgainTakesTheDocumentsState)
{
    open();
    EXPECT_EQ(dlg.m_btnOnce.setTextColor(0), RGB(230, 232, 236));  // the skin's caption colour
    click(IDOK, QPoint(10, 8));
    EXPECT_FALSE(dlg.IsWindowVisible());
    ASSERT_NE(dlg.GetSafeHwnd(), nullptr);  // modeless: kept for the next show

    // As the view does before showing it again.
    doc->m_bSidechainEnabled = true;
    dlg.m_sSidechainFileName = "bass_key.wav";
    dlg.m_nLoopMode = 1;
    dlg.m_fGain_dB = -24.0f;
    dlg.ShowWindow(SW_SHOW);
    pumpEvents();
    EXPECT_TRUE(dlg.IsWindowVisible());
    EXPECT_EQ(fileText(), "bass_key.wav");
    EXPECT_EQ(dlg.m_btnLoop.GetCheck(), 1);
    EXPECT_EQ(dlg.m_btnOnce.GetCheck(), 0);
    EXPECT_TRUE(dlg.m_btnEnable.m_bToggleOn);
    EXPECT_EQ(static_cast<CSliderCtrl*>(dlg.GetDlgItem(IDC_SIDECHAIN_GAIN))->GetPos(), 128);
}

// --- Meters --------------------------------------------------------------------------------

TEST_F(SidechainInputDlgTest, MetersFollowThePublishedLevelsOnTheOwnersTimer)
{
    open();
    EXPECT_EQ(dlg.m_MeterL.GetDlgCtrlID(), IDC_SIDECHAIN_METER_WINDOW);
    EXPECT_EQ(dlg.m_MeterL.getNumLEDs(), 20);
    CRect placeholder;
    dlg.GetDlgItem(IDC_SIDECHAIN_METER_R)->GetWindowRect(&placeholder);
    CRect meter;
    dlg.m_MeterR.GetWindowRect(&meter);
    EXPECT_EQ(meter, placeholder);

    MeterTimerOwner owner;
    owner.m_pDlg = &dlg;
    ASSERT_TRUE(owner.CreateEx(0, nullptr, "owner", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
    owner.SetTimer(4, 20, nullptr);

    // The engine's callback publishes levels; the next ticks show them.
    doc->m_fSidechainLevelL.store(0.5f);
    doc->m_fSidechainLevelR.store(0.25f);
    doc->m_bSidechainEnabled.store(true);
    ASSERT_TRUE(pumpUntil([&] { return dlg.m_MeterL.getLevel() == 0.5f && dlg.m_MeterR.getLevel() == 0.25f; }));
    EXPECT_TRUE(dlg.m_btnEnable.m_bToggleOn);
    pumpEvents();
    dlg.m_MeterL.UpdateWindow();
    dlg.m_MeterR.UpdateWindow();
    auto lit = [](CLEDMeter& m) {
        int n = 0;
        for (int i = 0; i < m.getNumLEDs(); ++i) {
            const CRect r = m.segmentRect(i);
            if (m.pixelAt((r.left + r.right) / 2 + 1, (r.top + r.bottom) / 2 + 1) == m.segmentColor(i, true))
                ++n;
        }
        return n;
    };
    EXPECT_GE(lit(dlg.m_MeterL), 10);
    EXPECT_LE(lit(dlg.m_MeterL), 11);  // the bar, and at most the held peak
    EXPECT_GE(lit(dlg.m_MeterR), 5);
    EXPECT_LE(lit(dlg.m_MeterR), 6);

    doc->m_fSidechainLevelL.store(0.0f);
    doc->m_fSidechainLevelR.store(0.0f);
    doc->m_bSidechainEnabled.store(false);
    const int ticks = owner.m_nTicks;
    ASSERT_TRUE(pumpUntil([&] { return owner.m_nTicks > ticks + 1; }));
    EXPECT_EQ(dlg.m_MeterL.getLevel(), 0.0f);
    EXPECT_FALSE(dlg.m_btnEnable.m_bToggleOn);
    owner.KillTimer(4);
    owner.DestroyWindow();

    dlg.m_MeterL.setLevel(0.9f);
    dlg.resetMeters();
    EXPECT_EQ(dlg.m_MeterL.getLevel(), 0.0f);
}

// --- Look ----------------------------------------------------------------------------------

TEST_F(SidechainInputDlgTest, Screenshot)
{
    const fs::path wav = writeWave("kick_sidechain.wav");
    doc->m_nTransportMode = CQuovinDoc::kModeStopped;
    doc->m_Engine.m_fSidechainGain_dB = -6.0f;
    open();
    ScopedUiResponder responder;
    responder.answerFile(wav.c_str());
    click(IDC_SIDECHAIN_OPEN);
    click(IDC_SIDECHAIN_LOOP);
    click(IDC_SIDECHAIN_ENABLE);
    doc->m_fSidechainLevelL.store(0.8f);
    doc->m_fSidechainLevelR.store(0.55f);
    dlg.updateMeters();
    pumpEvents();
    dlg.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    pumpEvents();

    const fs::path local = fs::path(velkari::test::testRoot()) / "sidechain_input_dialog.png";
    ASSERT_TRUE(AfxGrabWindowToPng(&dlg, local.c_str()));
    EXPECT_GT(fs::file_size(local), 1000u);
    fs::path dir;
    if (const char* env = std::getenv("VELKARI_SCREENSHOT_DIR"); env && *env)
        dir = env;
#ifdef VELKARI_DEFAULT_SCREENSHOT_DIR
    else
        dir = VELKARI_DEFAULT_SCREENSHOT_DIR;
#endif
    if (!dir.empty()) {
        std::error_code ec;
        fs::create_directories(dir, ec);
        fs::copy_file(local, dir / local.filename(), fs::copy_options::overwrite_existing, ec);
        EXPECT_FALSE(ec) << ec.message();
    }
}

}  // namespace
