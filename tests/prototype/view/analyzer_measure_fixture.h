// The analyzer of the prototype view, shown, with the document behind it:
// its buttons clicked as the user clicks them, its edits typed into, its FFT
// length chosen from the combo box, a test plug-in loaded as the current
// module, and pictures of it taken into the screenshot folder.
#pragma once

#include "designer_view_fixture.h"

#include "app/utilities.h"
#include "platform/clipboard.h"
#include "audio/host/user_dsp_filter.h"
#include "platform/ui/controls/combo_box.h"
#include "platform/ui/ui_prompts.h"
#include "platform/ui/window_grab.h"
#include "resources/dialogs/analyzer_dialog.h"

#include <QTest>
#include <QWidget>
#include <sndfile.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace velkari::test {

// The clipboard of these tests: text held in memory.
class MemoryClipboard : public CClipboardBackend {
public:
    bool Open(HWND) override { return true; }
    void Close() override {}
    bool Empty() override
    {
        m_text.reset();
        return true;
    }
    bool HasText() const override { return m_text.has_value(); }
    CString GetText() const override { return m_text.value_or(CString()); }
    bool SetText(const CString& text) override
    {
        m_text = text;
        return true;
    }

private:
    std::optional<CString> m_text;
};

class AnalyzerMeasureTest : public DesignerViewTest {
protected:
    void SetUp() override
    {
        DesignerViewTest::SetUp();
        if (HasFatalFailure())
            return;
        m_pPreviousClipboard = SetClipboardBackend(&m_Clipboard);
        setFFTLength(1024.0f);
        view->PostMessage(2051, 0, 0);
        pumpEvents();
        ASSERT_TRUE(analyzer().IsWindowVisible());
        analyzer().setSampleRate(44100.0f);
    }
    void TearDown() override
    {
        setFFTLength(1024.0f);
        if (m_pPreviousClipboard)
            SetClipboardBackend(m_pPreviousClipboard);
        DesignerViewTest::TearDown();
    }

    CAnalyzerDialog& analyzer() { return view->getAnalyzer(); }
    CFrequencyGraph& upper() { return analyzer().upperGraph(); }
    CFrequencyGraph& lower() { return analyzer().lowerGraph(); }
    static std::vector<double> dataOf(CFrequencyGraph& g)
    {
        return std::vector<double>(g.getData(), g.getData() + g.getPoints());
    }
    CString analyzerText(int id)
    {
        CString s;
        analyzer().GetDlgItemText(id, s);
        return s;
    }
    // A push button's click as the button reports it.
    void click(int id)
    {
        CWnd* pButton = analyzer().GetDlgItem(id);
        ASSERT_NE(pButton, nullptr) << id;
        analyzer().SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(pButton->GetSafeHwnd()));
        pumpEvents();
    }
    // A check box or radio button clicked with the mouse (it toggles itself).
    void mouseClick(int id)
    {
        CWnd* pButton = analyzer().GetDlgItem(id);
        ASSERT_NE(pButton, nullptr) << id;
        QTest::mouseClick(pButton->widget(), Qt::LeftButton);
        pumpEvents();
    }
    bool isChecked(int id) { return analyzer().IsDlgButtonChecked(id) == BST_CHECKED; }
    // The IR and graphics options' tab, where the option boxes are.
    void showIROptions()
    {
        analyzer().tabs().SetCurSel(CAnalyzerDialog::kTabIRGraphics);
        analyzer().onTabChange();
        pumpEvents();
    }
    // Text typed into an edit and committed with Enter.
    void typeAndEnter(int id, const char* text)
    {
        CWnd* pEdit = analyzer().GetDlgItem(id);
        ASSERT_NE(pEdit, nullptr);
        pEdit->SetFocus();
        analyzer().SetDlgItemText(id, text);
        QTest::keyClick(pEdit->widget(), Qt::Key_Return);
        pumpEvents();
    }
    // The FFT length chosen in its combo box.
    void chooseFFTLength(unsigned n)
    {
        auto* pCombo = static_cast<CComboBox*>(analyzer().GetDlgItem(IDC_AN_FFT_LENGTH));
        ASSERT_NE(pCombo, nullptr);
        int index = 0;
        for (unsigned v = 1024; v < n; v *= 2)
            ++index;
        pCombo->SetCurSel(index);
        analyzer().SendMessage(WM_COMMAND, MAKEWPARAM(IDC_AN_FFT_LENGTH, CBN_SELCHANGE),
                               reinterpret_cast<LPARAM>(pCombo->GetSafeHwnd()));
        pumpEvents();
        ASSERT_EQ(getFFTLength(), static_cast<float>(n));
    }
    CUserDSPFilter* loadTestPlugIn(const char* pName)
    {
        CUserDSPFilter* pModule = doc->loadPlugIn(testPlugInPath(pName).c_str(), true);
        EXPECT_NE(pModule, nullptr) << pName;
        pumpEvents();
        return pModule;
    }
    // A picture of the analyzer into the screenshot folder.
    void picture(const char* pszName)
    {
        analyzer().RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
        pumpEvents();
        const std::string path = screenshotFile(pszName, VELKARI_PROTOTYPE_SCREENSHOT_DIR);
        ASSERT_TRUE(AfxGrabWindowToPng(&analyzer(), path.c_str()));
        EXPECT_GT(std::filesystem::file_size(path), 1000u);
    }
    MemoryClipboard m_Clipboard;
    CClipboardBackend* m_pPreviousClipboard = nullptr;

    std::filesystem::path irFolder() { return std::filesystem::path(doc->getIRFolderPath().GetString()); }

    static bool writeWave(const std::filesystem::path& path, int channels, const std::vector<float>& samples,
                          int rate = 44100)
    {
        SF_INFO info{};
        info.channels = channels;
        info.samplerate = rate;
        info.format = SF_FORMAT_WAV | SF_FORMAT_FLOAT;
        SNDFILE* f = sf_open(path.string().c_str(), SFM_WRITE, &info);
        if (!f)
            return false;
        const sf_count_t n = sf_write_float(f, samples.data(), static_cast<sf_count_t>(samples.size()));
        sf_close(f);
        return n == static_cast<sf_count_t>(samples.size());
    }
};

}  // namespace velkari::test
