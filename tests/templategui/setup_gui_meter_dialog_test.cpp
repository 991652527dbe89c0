// The meter set-up dialog: colour names and scheme numbers both ways, the
// lists as they open (the first entry that begins with the given text), the
// LED bar and the label under it following the font size, and what OK,
// Remove and Cancel hand back.
#include "templategui/setup_gui_meter_dialog.h"

#include "platform/ui/controls/combo_box.h"
#include "resources/dialogs/setup_gui_meter_dialog.h"
#include "templategui/setup_dialog_lists.h"

#include "../prototype/dialogs/dialog_test_support.h"

#include <string>
#include <vector>

namespace velkari::test {
namespace {

CString selectedText(CComboBox* pCombo)
{
    CString text;
    if (pCombo && pCombo->GetCurSel() >= 0)
        pCombo->GetLBText(pCombo->GetCurSel(), text);
    return text;
}

void choose(CDialog& d, CComboBox* pCombo, const char* text, int id)
{
    pCombo->SetCurSel(pCombo->FindStringExact(-1, text));
    d.SendMessage(WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(pCombo->GetSafeHwnd()));
}

CRect childRect(CDialog& d, CWnd& child)
{
    CRect r;
    child.GetWindowRect(&r);
    d.ScreenToClient(&r);
    return r;
}

using MeterSetupTest = UiTest;

TEST_F(MeterSetupTest, ColourNamesAndSchemeNumbersBothWays)
{
    const std::vector<std::string> names = {"VU Meter", "red", "goldenrod", "yellow", "green", "blue", "violet"};
    for (UINT scheme = 0; scheme < names.size(); ++scheme) {
        EXPECT_EQ(CSetupGUIMeterDialog::meterColourName(scheme), names[scheme].c_str());
        EXPECT_EQ(CSetupGUIMeterDialog::meterColourScheme(names[scheme].c_str(), 99), scheme);
    }
    struct Odd {
        const char* name;
        UINT old;
        UINT scheme;
    };
    const Odd odd[] = {{"purple", 3, 3}, {"", 5, 5}, {"Red", 2, 2}, {"VU Meter ", 4, 4}};
    for (const Odd& o : odd)
        EXPECT_EQ(CSetupGUIMeterDialog::meterColourScheme(o.name, o.old), o.scheme) << "'" << o.name << "'";
    EXPECT_EQ(CSetupGUIMeterDialog::meterColourName(7), "VU Meter") << "a scheme past the list";
}

TEST_F(MeterSetupTest, TheListsOpenOnTheFirstEntryThatBeginsWithTheGivenText)
{
    struct Case {
        const char* colour;
        int size;
        const char* colourShown;
        const char* sizeShown;
    };
    const Case cases[] = {
        {"violet", 14, "violet", "14"}, {"VU Meter", 4, "VU Meter", "4"}, {"gold", 36, "goldenrod", "36"},
        {"", 2, "VU Meter", "20"},       {"cyan", 40, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.colour) + " " + std::to_string(c.size));
        CSetupGUIMeterDialog dlg;
        dlg.m_sColourName = c.colour;
        dlg.m_nFontSize = c.size;
        dlg.m_bMatchFontSizes = true;
        std::vector<std::string> colours;
        int sizes = 0;
        CString first, last;
        runModal(dlg, [&](CDialog&) {
            for (int i = 0; i < dlg.colourList()->GetCount(); ++i) {
                CString text;
                dlg.colourList()->GetLBText(i, text);
                colours.push_back(text.GetString());
            }
            sizes = dlg.fontSizeList()->GetCount();
            dlg.fontSizeList()->GetLBText(0, first);
            dlg.fontSizeList()->GetLBText(sizes - 1, last);
            EXPECT_EQ(selectedText(dlg.colourList()), c.colourShown);
            EXPECT_EQ(selectedText(dlg.fontSizeList()), c.sizeShown);
            EXPECT_EQ(dlg.IsDlgButtonChecked(IDC_METER_SETUP_MATCH), 0u);
            EXPECT_FALSE(dlg.m_bMatchFontSizes) << "the match switch starts off";
            click(dlg, IDOK);
        });
        EXPECT_EQ(colours, (std::vector<std::string>{"VU Meter", "red", "goldenrod", "yellow", "green", "blue",
                                                      "violet"}));
        EXPECT_EQ(sizes, 33);
        EXPECT_EQ(first, "4");
        EXPECT_EQ(last, "36");
        // OK reads the lists; without a selection the given values stay.
        EXPECT_EQ(dlg.m_sColourName, *c.colourShown ? c.colourShown : c.colour);
        EXPECT_EQ(dlg.m_nFontSize, *c.sizeShown ? std::stoi(c.sizeShown) : c.size);
    }
}

TEST_F(MeterSetupTest, TheLabelSitsUnderTheBarAndFollowsTheFontSize)
{
    CSetupGUIMeterDialog dlg;
    dlg.m_sLabelText = "Output";
    dlg.m_sColourName = "green";
    dlg.m_nFontSize = 12;
    struct Seen {
        CRect label;
        int height;
    };
    std::vector<Seen> seen;
    CRect frame, meter;
    CString labelText;
    runModal(dlg, [&](CDialog&) {
        CWnd* pFrame = dlg.GetDlgItem(IDC_METER_SETUP_FRAME);
        ASSERT_NE(pFrame, nullptr);
        EXPECT_FALSE(pFrame->IsWindowVisible());
        frame = childRect(dlg, *pFrame);
        ASSERT_NE(dlg.m_previewMeter.GetSafeHwnd(), nullptr);
        meter = childRect(dlg, dlg.m_previewMeter);
        EXPECT_EQ(dlg.m_previewMeter.getNumLEDs(), 20);
        EXPECT_EQ(dlg.m_previewMeter.GetDlgCtrlID(), static_cast<int>(CSetupGUIMeterDialog::kPreviewId));
        dlg.m_label.GetWindowText(labelText);
        seen.push_back({childRect(dlg, dlg.m_label), dlg.m_label.labelFont().lfHeight});
        for (const char* size : {"24", "8"}) {
            choose(dlg, dlg.fontSizeList(), size, IDC_METER_SETUP_FONT_SIZE);
            seen.push_back({childRect(dlg, dlg.m_label), dlg.m_label.labelFont().lfHeight});
            if (std::string(size) == "24")
                grabDialogPicture(dlg, "meter-setup-dialog.png");
        }
        // Another colour changes nothing in the preview.
        const COLORREF segment = dlg.m_previewMeter.segmentColor(0, true);
        choose(dlg, dlg.colourList(), "violet", IDC_METER_SETUP_COLOUR);
        EXPECT_EQ(dlg.m_previewMeter.segmentColor(0, true), segment);
        click(dlg, IDOK);
    });
    EXPECT_EQ(meter, frame) << "the bar fills the hidden frame";
    EXPECT_EQ(labelText, "Output");
    ASSERT_EQ(seen.size(), 3u);
    const int heights[] = {12, 24, 8};
    for (size_t i = 0; i < seen.size(); ++i) {
        SCOPED_TRACE(heights[i]);
        EXPECT_EQ(std::abs(seen[i].height), heights[i]);
        EXPECT_EQ(seen[i].label.top, frame.bottom + 1);
        EXPECT_LE(std::abs((seen[i].label.left + seen[i].label.right) / 2 - ((frame.left + frame.right) / 2 + 1)), 1);
    }
    EXPECT_GT(seen[1].label.Height(), seen[0].label.Height());
    EXPECT_GT(seen[1].label.Width(), seen[0].label.Width());
    EXPECT_LT(seen[2].label.Height(), seen[0].label.Height());
    EXPECT_EQ(dlg.m_nFontSize, 8);
    EXPECT_EQ(dlg.m_sColourName, "violet");
}

TEST_F(MeterSetupTest, OkRemoveAndCancelHandBackTheirResults)
{
    struct Case {
        const char* what;
        int button;
        bool match;
        INT_PTR result;
        bool removed;
        const char* colour;
        int size;
        bool matchOut;
    };
    const Case cases[] = {
        {"OK with the match switch", IDOK, true, IDOK, false, "blue", 20, true},
        {"OK without it", IDOK, false, IDOK, false, "blue", 20, false},
        {"Remove (nothing read)", IDC_METER_SETUP_REMOVE, true, IDOK, true, "red", 14, false},
        {"Cancel (nothing read)", IDCANCEL, true, IDCANCEL, false, "red", 14, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CSetupGUIMeterDialog dlg;
        dlg.m_sColourName = "red";
        dlg.m_nFontSize = 14;
        const INT_PTR result = runModal(dlg, [&](CDialog&) {
            choose(dlg, dlg.colourList(), "blue", IDC_METER_SETUP_COLOUR);
            dlg.fontSizeList()->SetCurSel(dlg.fontSizeList()->FindStringExact(-1, "20"));
            dlg.CheckDlgButton(IDC_METER_SETUP_MATCH, c.match ? BST_CHECKED : BST_UNCHECKED);
            click(dlg, c.button);
        });
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(dlg.m_bRemove, c.removed);
        EXPECT_EQ(dlg.m_sColourName, c.colour);
        EXPECT_EQ(dlg.m_nFontSize, c.size);
        EXPECT_EQ(dlg.m_bMatchFontSizes, c.matchOut);
    }
}

}  // namespace
}  // namespace velkari::test
