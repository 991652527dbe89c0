// Dialog 567, the AU template generator's dialog: how it opens, which
// controls show for each OS and kind choice, the checks of OK in order with
// their messages, focus and selection, the validation line, the right-button
// reveal of the UI-helper box, Browse, the members handed back, and a picture.
#include "prototype/dialogs/au_template_dialog.h"

#include "platform/ui/ui_prompts.h"
#include "resources/dialogs/au_template_dialog.h"

#include "project_dialog_test_support.h"

#include <QTest>

#include <algorithm>
#include <utility>
#include <vector>

namespace velkari::test {
namespace {

using Kind = ScopedUiResponder::Kind;

class AUTemplateDialogTest : public UiTest {};

const char* const kFolder = "/data/Velkari/AU Templates";

// A right double click at a point of the dialog given in dialog units.
void rightDoubleClickAt(CDialog& d, int x, int y)
{
    RECT r{x, y, x, y};
    d.MapDialogRect(&r);
    QTest::mouseDClick(d.widget(), Qt::RightButton, Qt::NoModifier, QPoint(r.left, r.top));
    pumpEvents();
}

// What shows only while an OS is checked, apart from the names and the reminder.
const int kKindsAndCompany[] = {IDC_AUTPL_BLANK,         IDC_AUTPL_VOLUME_MUTE,        IDC_AUTPL_GUI,
                                IDC_AUTPL_SYNTH,         IDC_AUTPL_COMPANY,            IDC_AUTPL_COMPANY_LABEL,
                                IDC_AUTPL_COMPANY_CODE,  IDC_AUTPL_COMPANY_CODE_LABEL, IDC_AUTPL_PLUGIN_CODE,
                                IDC_AUTPL_PLUGIN_CODE_LABEL, IDC_AUTPL_VALIDATION,     IDC_AUTPL_VALIDATION_LABEL};
const int kBlankName[] = {IDC_AUTPL_BLANK_NAME, IDC_AUTPL_BLANK_LABEL, IDC_AUTPL_BLANK_NOTE};
const int kVolumeMuteName[] = {IDC_AUTPL_VOLUME_MUTE_NAME, IDC_AUTPL_VOLUME_MUTE_LABEL, IDC_AUTPL_VOLUME_MUTE_NOTE};
const int kGUINameAndReminder[] = {IDC_AUTPL_GUI_NAME,       IDC_AUTPL_GUI_LABEL, IDC_AUTPL_GUI_NOTE,
                                   IDC_AUTPL_REMINDER_TITLE, IDC_AUTPL_REMINDER,  IDC_AUTPL_TUTORIAL};
// Never shown or hidden by the choices.
const int kAlwaysShown[] = {IDC_AUTPL_OS107, IDC_AUTPL_FOLDER, IDC_AUTPL_BROWSE, IDC_AUTPL_UNIQUE_NOTE, IDOK, IDCANCEL};

template <size_t N>
void expectShown(CDialog& d, const int (&ids)[N], bool bShown)
{
    for (int id : ids)
        EXPECT_EQ(isVisible(d, id), bShown) << "control " << id;
}

// The top and bottom of every control that shows, from the top down.
std::vector<std::pair<int, int>> visibleSpans(CDialog& d)
{
    std::vector<std::pair<int, int>> spans;
    for (CWnd* child = d.GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT))
        if (child->GetStyle() & WS_VISIBLE) {
            CRect r;
            child->GetWindowRect(&r);
            d.ScreenToClient(&r);
            spans.emplace_back(r.top, r.bottom);
        }
    std::sort(spans.begin(), spans.end());
    return spans;
}

TEST_F(AUTemplateDialogTest, OpensWith107AndTheCocoaEffectCheckedAndTheHiddenBoxes)
{
    CAUTemplateDialog dlg;
    dlg.m_sTemplatesFolder = kFolder;
    const INT_PTR result = runModal(dlg, [](CDialog& d) {
        CString caption;
        d.GetWindowText(caption);
        EXPECT_EQ(caption, "AU FX/Synth Template Generator");
        EXPECT_EQ(d.GetTemplate()->id, 567u);
        EXPECT_TRUE(d.IsDlgButtonChecked(IDC_AUTPL_OS107));
        // A kind is chosen from the start: the effect with its Cocoa view.
        EXPECT_TRUE(d.IsDlgButtonChecked(IDC_AUTPL_GUI));
        for (int id : {IDC_AUTPL_OS106, IDC_AUTPL_BLANK, IDC_AUTPL_VOLUME_MUTE, IDC_AUTPL_SYNTH, IDC_AUTPL_UI_HELPER})
            EXPECT_FALSE(d.IsDlgButtonChecked(id)) << id;
        EXPECT_FALSE(isVisible(d, IDC_AUTPL_OS106));
        EXPECT_FALSE(isVisible(d, IDC_AUTPL_UI_HELPER));
        expectShown(d, kKindsAndCompany, true);
        expectShown(d, kAlwaysShown, true);
        expectShown(d, kBlankName, false);
        expectShown(d, kVolumeMuteName, false);
        expectShown(d, kGUINameAndReminder, true);
        // No blank band: between the top and OK no stretch of the dialog is
        // without a control for more than two rows of text.
        const auto spans = visibleSpans(d);
        RECT twoRows{0, 0, 0, 24};
        d.MapDialogRect(&twoRows);
        int reached = 0;
        for (const auto& [top, bottom] : spans) {
            EXPECT_LE(top - reached, twoRows.bottom) << "an empty band above y = " << top;
            reached = std::max(reached, bottom);
        }
        EXPECT_EQ(itemText(d, IDC_AUTPL_FOLDER), kFolder);
        EXPECT_NE(d.GetDlgItem(IDC_AUTPL_FOLDER)->GetStyle() & ES_READONLY, 0u);
        EXPECT_NE(d.GetDlgItem(IDC_AUTPL_VALIDATION)->GetStyle() & ES_READONLY, 0u);
        // Both codes empty: the line ends in two blanks.
        EXPECT_EQ(itemText(d, IDC_AUTPL_VALIDATION), "auval -v aufx  ");
        for (int id : {IDC_AUTPL_PLUGIN_CODE, IDC_AUTPL_COMPANY_CODE}) {
            auto* code = dynamic_cast<CEdit*>(d.GetDlgItem(id));
            ASSERT_NE(code, nullptr);
            EXPECT_EQ(code->GetLimitText(), 4u);
        }
        click(d, IDCANCEL);
    });
    EXPECT_EQ(result, IDCANCEL);
}

TEST_F(AUTemplateDialogTest, WhatShowsForEachChoice)
{
    struct Case {
        int click;  // 0: nothing clicked
        bool bOS;
        bool bBlank, bVolumeMute, bGUI;
        int focus;  // the name edit that gets the focus
    };
    const Case cases[] = {
        {IDC_AUTPL_BLANK, true, true, false, false, IDC_AUTPL_BLANK_NAME},
        {IDC_AUTPL_VOLUME_MUTE, true, false, true, false, IDC_AUTPL_VOLUME_MUTE_NAME},
        {IDC_AUTPL_GUI, true, false, false, true, IDC_AUTPL_GUI_NAME},
        {IDC_AUTPL_SYNTH, true, false, false, true, IDC_AUTPL_GUI_NAME},
    };
    CAUTemplateDialog dlg;
    dlg.m_sTemplatesFolder = kFolder;
    runModal(dlg, [&](CDialog& d) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.click);
            d.SetDlgItemText(c.focus, "Chorus");
            d.GetDlgItem(IDC_AUTPL_COMPANY)->SetFocus();
            click(d, c.click);
            expectShown(d, kKindsAndCompany, true);
            expectShown(d, kBlankName, c.bBlank);
            expectShown(d, kVolumeMuteName, c.bVolumeMute);
            expectShown(d, kGUINameAndReminder, c.bGUI);
            EXPECT_EQ(CWnd::GetFocus(), d.GetDlgItem(c.focus));
            const auto [start, end] = selectionOf(d, c.focus);
            EXPECT_EQ(start, end) << "nothing selected";
        }
        // No OS: everything of the order hides, the kind kept; 10.7 again shows it back.
        click(d, IDC_AUTPL_OS107);
        expectShown(d, kKindsAndCompany, false);
        expectShown(d, kGUINameAndReminder, false);
        expectShown(d, kAlwaysShown, true);
        EXPECT_FALSE(isVisible(d, IDC_AUTPL_OS106));
        click(d, IDC_AUTPL_OS107);
        expectShown(d, kKindsAndCompany, true);
        expectShown(d, kGUINameAndReminder, true);
        expectShown(d, kBlankName, false);
        click(d, IDCANCEL);
    });
}

// Where a control is, in the dialog's client coordinates.
CRect placeOf(CDialog& d, int id)
{
    CRect r;
    d.GetDlgItem(id)->GetWindowRect(&r);
    d.ScreenToClient(&r);
    return r;
}

// The tallest free stretch between the top of the client area, the
// controls that show and the bottom of the client area, in pixels.
int tallestEmptyBand(CDialog& d)
{
    const auto spans = visibleSpans(d);
    int reached = 0;
    int tallest = 0;
    for (const auto& [top, bottom] : spans) {
        tallest = std::max(tallest, top - reached);
        reached = std::max(reached, bottom);
    }
    CRect client;
    d.GetClientRect(&client);
    return std::max(tallest, static_cast<int>(client.bottom) - reached);
}

// For every choice of OS, kind and the revealed helper box: no empty band
// taller than the dialog's margin and a row's spacing between what shows,
// every control that shows inside the client area (OK and Cancel whole)
// and none over another, and the kinds where the dialog opened with them,
// so a kind never moves under the mouse as rows show and hide.
TEST_F(AUTemplateDialogTest, NoEmptyBandForAnyChoiceAndTheKindsStayInPlace)
{
    const int kKinds[] = {IDC_AUTPL_BLANK, IDC_AUTPL_VOLUME_MUTE, IDC_AUTPL_GUI, IDC_AUTPL_SYNTH};
    struct Step {
        int click;  // a box or a kind; 0: the right double click that reveals the helper box
        const char* what;
    };
    const Step steps[] = {
        {IDC_AUTPL_BLANK, "blank"},          {IDC_AUTPL_VOLUME_MUTE, "volume/mute"}, {IDC_AUTPL_GUI, "Cocoa effect"},
        {IDC_AUTPL_SYNTH, "instrument"},     {IDC_AUTPL_BLANK, "blank again"},       {IDC_AUTPL_OS107, "no OS"},
        {0, "no OS, helper box"},            {IDC_AUTPL_OS107, "helper box"},        {IDC_AUTPL_VOLUME_MUTE, "helper box, volume/mute"},
        {IDC_AUTPL_GUI, "helper box, Cocoa effect"},
    };
    CAUTemplateDialog dlg;
    dlg.m_sTemplatesFolder = kFolder;
    runModal(dlg, [&](CDialog& d) {
        RECT band{0, 0, 0, 12};
        d.MapDialogRect(&band);
        std::vector<CRect> kinds;
        for (int id : kKinds)
            kinds.push_back(placeOf(d, id));
        const auto check = [&](const char* what) {
            SCOPED_TRACE(what);
            EXPECT_LE(tallestEmptyBand(d), band.bottom);
            CRect client;
            d.GetClientRect(&client);
            std::vector<std::pair<int, CRect>> shown;
            for (CWnd* child = d.GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT))
                if (child->GetStyle() & WS_VISIBLE) {
                    CRect r;
                    child->GetWindowRect(&r);
                    d.ScreenToClient(&r);
                    shown.emplace_back(child->GetDlgCtrlID(), r);
                }
            for (size_t i = 0; i < shown.size(); ++i) {
                const auto& [id, r] = shown[i];
                CRect inside;
                inside.IntersectRect(r, client);
                EXPECT_EQ(inside, r) << "control " << id << " is cut by the client area's edge";
                for (size_t j = i + 1; j < shown.size(); ++j) {
                    CRect both;
                    EXPECT_FALSE(both.IntersectRect(r, shown[j].second))
                        << "controls " << id << " and " << shown[j].first << " overlap";
                }
            }
            for (int id : {IDOK, IDCANCEL})
                EXPECT_TRUE(isVisible(d, id)) << id;
            for (size_t i = 0; i < std::size(kKinds); ++i)
                EXPECT_EQ(placeOf(d, kKinds[i]), kinds[i]) << "kind " << kKinds[i] << " moved";
        };
        check("as it opens");
        for (const Step& s : steps) {
            if (s.click)
                click(d, s.click);
            else
                rightDoubleClickAt(d, 330, 20);
            check(s.what);
        }
        savePicture(d, "au_template_dialog_cocoa_effect_with_helper");
        click(d, IDC_AUTPL_BLANK);
        savePicture(d, "au_template_dialog_blank");
        click(d, IDC_AUTPL_OS107);
        savePicture(d, "au_template_dialog_no_os");
        click(d, IDCANCEL);
    });
}

TEST_F(AUTemplateDialogTest, OKChecksInOrder)
{
    struct Case {
        int kind;  // 0: the one the dialog opens with
        const char* name;
        const char* company;
        const char* plugInCode;
        const char* companyCode;
        const char* message;  // nullptr: accepted
        int field;            // the edit the message is about
    };
    const char* const identifier =
        "The name must be a valid C++ class name: letters, digits and underscores, starting with a letter or an "
        "underscore.";
    const Case cases[] = {
        {IDC_AUTPL_BLANK, "", "", "", "", "You must supply a class/project name", IDC_AUTPL_BLANK_NAME},
        {IDC_AUTPL_VOLUME_MUTE, "MyTemplateFX", "V", "ABCD", "WXYZ", "The name can not contain the word 'Template'",
         IDC_AUTPL_VOLUME_MUTE_NAME},
        {IDC_AUTPL_GUI, "AVelkari2AUFilter", "V", "ABCD", "WXYZ",
         "The name can not contain the word 'Velkari2AUFilter'", IDC_AUTPL_GUI_NAME},
        {IDC_AUTPL_SYNTH, "Pad Synth", "V", "ABCD", "WXYZ", identifier, IDC_AUTPL_GUI_NAME},
        {IDC_AUTPL_BLANK, "9Lives", "", "", "", identifier, IDC_AUTPL_BLANK_NAME},
        {IDC_AUTPL_BLANK, "Gate", "", "AB", "", "Apple requires a Company Name string for AU!", IDC_AUTPL_COMPANY},
        {IDC_AUTPL_BLANK, "Gate", "Vexdor", "ABC", "", "Apple requires exactly 4 digits in the product Code for AU!",
         IDC_AUTPL_PLUGIN_CODE},
        {IDC_AUTPL_BLANK, "Gate", "Vexdor", "ABCD", "WX", "Apple requires exactly 4 digits in the Company Code for AU!",
         IDC_AUTPL_COMPANY_CODE},
        // No kind clicked: the kind the dialog opens with wants its name too.
        {0, "", "Vexdor", "ABCD", "WXYZ", "You must supply a class/project name", IDC_AUTPL_GUI_NAME},
        {0, "Gate", "Vexdor", "ABCD", "WXYZ", nullptr, 0},
        {IDC_AUTPL_SYNTH, "PadSynth", "Vexdor", "1-2 ", "W'X\\", nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << "|" << c.name << "|" << c.company << "|" << c.plugInCode << "|"
                                        << c.companyCode);
        ScopedUiResponder responder;
        CAUTemplateDialog dlg;
        dlg.m_sTemplatesFolder = kFolder;
        const INT_PTR result = runModal(dlg, [&](CDialog& d) {
            if (c.kind)
                click(d, c.kind);
            for (int id : {IDC_AUTPL_BLANK_NAME, IDC_AUTPL_VOLUME_MUTE_NAME, IDC_AUTPL_GUI_NAME})
                d.SetDlgItemText(id, c.name);
            d.SetDlgItemText(IDC_AUTPL_COMPANY, c.company);
            d.SetDlgItemText(IDC_AUTPL_PLUGIN_CODE, c.plugInCode);
            d.SetDlgItemText(IDC_AUTPL_COMPANY_CODE, c.companyCode);
            click(d, IDOK);
            if (!c.message)
                return;
            const auto boxes = responder.promptsOf(Kind::MessageBox);
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].text, c.message);
            EXPECT_EQ(CWnd::GetFocus(), d.GetDlgItem(c.field));
            const auto [start, end] = selectionOf(d, c.field);
            const bool bNameField = c.field == IDC_AUTPL_BLANK_NAME || c.field == IDC_AUTPL_VOLUME_MUTE_NAME ||
                                    c.field == IDC_AUTPL_GUI_NAME;
            if (bNameField) {
                EXPECT_EQ(end - start, characterCount(c.name)) << "the whole name selected";
            } else {
                EXPECT_EQ(start, end) << "selection removed";
            }
            click(d, IDCANCEL);
        });
        EXPECT_EQ(result, c.message ? IDCANCEL : IDOK);
        if (!c.message) {
            EXPECT_TRUE(responder.prompts().empty());
        }
    }
}

TEST_F(AUTemplateDialogTest, OKWithoutAnOSClosesWithoutChecks)
{
    ScopedUiResponder responder;
    CAUTemplateDialog dlg;
    const INT_PTR result = runModal(dlg, [](CDialog& d) {
        click(d, IDC_AUTPL_OS107);
        click(d, IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_TRUE(responder.prompts().empty());
    EXPECT_FALSE(dlg.m_bMakeOS106);
    EXPECT_FALSE(dlg.m_bMakeOS107);
}

TEST_F(AUTemplateDialogTest, ValidationLineFollowsTheCodesAndTheKind)
{
    CAUTemplateDialog dlg;
    runModal(dlg, [](CDialog& d) {
        typeInto(d, IDC_AUTPL_PLUGIN_CODE, "chrsx");
        EXPECT_EQ(itemText(d, IDC_AUTPL_PLUGIN_CODE), "CHRS") << "capitals, no fifth character";
        EXPECT_EQ(itemText(d, IDC_AUTPL_VALIDATION), "auval -v aufx CHRS ");
        typeInto(d, IDC_AUTPL_COMPANY_CODE, "vxdr");
        EXPECT_EQ(itemText(d, IDC_AUTPL_VALIDATION), "auval -v aufx CHRS VXDR");
        // Choosing the instrument names its kind at once; an effect again, aufx.
        click(d, IDC_AUTPL_SYNTH);
        EXPECT_EQ(itemText(d, IDC_AUTPL_VALIDATION), "auval -v aumu CHRS VXDR");
        click(d, IDC_AUTPL_GUI);
        EXPECT_EQ(itemText(d, IDC_AUTPL_VALIDATION), "auval -v aufx CHRS VXDR");
        click(d, IDCANCEL);
    });
}

TEST_F(AUTemplateDialogTest, RightDoubleClickRevealsTheHelperAndOKHandsBackEverything)
{
    CAUTemplateDialog dlg;
    dlg.m_sTemplatesFolder = kFolder;
    const INT_PTR result = runModal(dlg, [](CDialog& d) {
        // A left double click or a single right click does not.
        QTest::mouseDClick(d.widget(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QTest::mouseClick(d.widget(), Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
        pumpEvents();
        EXPECT_FALSE(isVisible(d, IDC_AUTPL_UI_HELPER));
        rightDoubleClickAt(d, 330, 20);
        ASSERT_TRUE(isVisible(d, IDC_AUTPL_UI_HELPER));
        click(d, IDC_AUTPL_UI_HELPER);
        click(d, IDC_AUTPL_SYNTH);
        d.SetDlgItemText(IDC_AUTPL_GUI_NAME, "PadSynth");
        d.SetDlgItemText(IDC_AUTPL_COMPANY, "Vexdor Audio");
        typeInto(d, IDC_AUTPL_PLUGIN_CODE, "pads");
        typeInto(d, IDC_AUTPL_COMPANY_CODE, "vxdr");
        click(d, IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_TRUE(dlg.m_bAddUIHelper);
    EXPECT_TRUE(dlg.m_bSynth);
    EXPECT_FALSE(dlg.m_bGUIFX);
    EXPECT_FALSE(dlg.m_bBlankFX);
    EXPECT_FALSE(dlg.m_bMakeOS106);
    EXPECT_TRUE(dlg.m_bMakeOS107);
    EXPECT_EQ(dlg.m_sGUIName, "PadSynth");
    EXPECT_EQ(dlg.m_sCompanyName, "Vexdor Audio");
    EXPECT_EQ(dlg.m_sPlugInCode, "PADS");
    EXPECT_EQ(dlg.m_sCompanyCode, "VXDR");
    EXPECT_EQ(dlg.m_sTemplatesFolder, kFolder);
}

TEST_F(AUTemplateDialogTest, BrowseStartsAtTheFolderAndCancelKeepsIt)
{
    ScopedUiResponder responder;
    CAUTemplateDialog dlg;
    dlg.m_sTemplatesFolder = kFolder;
    runModal(dlg, [&](CDialog& d) {
        click(d, IDC_AUTPL_BROWSE);  // cancelled
        EXPECT_EQ(itemText(d, IDC_AUTPL_FOLDER), kFolder);
        responder.answerFolder("/chosen/au");
        click(d, IDC_AUTPL_BROWSE);
        EXPECT_EQ(itemText(d, IDC_AUTPL_FOLDER), "/chosen/au");
        click(d, IDC_AUTPL_OS107);
        click(d, IDOK);
    });
    const auto browsers = responder.promptsOf(Kind::FolderBrowser);
    ASSERT_EQ(browsers.size(), 2u);
    for (size_t i = 0; i < browsers.size(); ++i) {
        EXPECT_EQ(browsers[i].text, "Browse for the AU Templates Folder");
        EXPECT_EQ(browsers[i].initialFolder, kFolder);
    }
    EXPECT_EQ(dlg.m_sTemplatesFolder, "/chosen/au");
}

TEST_F(AUTemplateDialogTest, PictureOfTheDialog)
{
    CAUTemplateDialog dlg;
    dlg.m_sTemplatesFolder = kFolder;
    runModal(dlg, [](CDialog& d) {
        rightDoubleClickAt(d, 330, 20);
        click(d, IDC_AUTPL_GUI);
        d.SetDlgItemText(IDC_AUTPL_GUI_NAME, "Chorus");
        d.SetDlgItemText(IDC_AUTPL_COMPANY, "Vexdor Audio");
        typeInto(d, IDC_AUTPL_PLUGIN_CODE, "CHRS");
        typeInto(d, IDC_AUTPL_COMPANY_CODE, "VXDR");
        savePicture(d, "au_template_dialog");
        click(d, IDCANCEL);
    });
}

}  // namespace
}  // namespace velkari::test
