// The two VST dialogs: the export dialog that names the exported project
// (and keeps the stored plug-in code when its hidden code field is left
// empty) and the template generator's dialog, with its checks, its folder
// browsers, the right-button reveal of the UI-helper box, and pictures.
#include "prototype/dialogs/vst_template_dialog.h"
#include "prototype/dialogs/vst_wrap_dialog.h"

#include "platform/ui/ui_prompts.h"
#include "resources/dialogs/vst_template_dialog.h"
#include "resources/dialogs/vst_wrap_dialog.h"

#include "project_dialog_test_support.h"

#include <QTest>

namespace velkari::test {
namespace {

using Kind = ScopedUiResponder::Kind;

CString captionOf(CDialog& d)
{
    CString caption;
    d.GetWindowText(caption);
    return caption;
}

// The point of a dialog, given in dialog units, in pixels.
QPoint dialogPoint(CDialog& d, int x, int y)
{
    RECT r{x, y, x, y};
    d.MapDialogRect(&r);
    return {r.left, r.top};
}

void rightDoubleClick(CWnd* window, QPoint at)
{
    QTest::mouseDClick(window->widget(), Qt::RightButton, Qt::NoModifier, at);
    pumpEvents();
}

bool nothingSelected(CDialog& d, int id)
{
    const auto [start, end] = selectionOf(d, id);
    return start == end;
}

// ---- the export dialog -------------------------------------------------------------------

class VSTWrapDialogTest : public UiTest {};

TEST_F(VSTWrapDialogTest, OpensWithTheNameFieldAndTheCodeHidden)
{
    CVSTWrapDialog dlg;
    const INT_PTR result = runModal(dlg, [](CDialog& d) {
        EXPECT_EQ(captionOf(d), "Export as VST 2/3 Project (WinOS and MacOS)");
        EXPECT_EQ(d.GetTemplate()->id, 572u);
        EXPECT_TRUE(isVisible(d, IDC_VSTWRAP_NAME));
        EXPECT_FALSE(isVisible(d, IDC_VSTWRAP_CODE));
        EXPECT_FALSE(isVisible(d, IDC_VSTWRAP_CODE_LABEL));
        auto* code = dynamic_cast<CEdit*>(d.GetDlgItem(IDC_VSTWRAP_CODE));
        ASSERT_NE(code, nullptr);
        EXPECT_EQ(code->GetLimitText(), 4u);
        EXPECT_NE(d.GetDlgItem(IDC_VSTWRAP_CODE)->GetStyle() & ES_UPPERCASE, 0u);
        click(d, IDCANCEL);
    });
    EXPECT_EQ(result, IDCANCEL);
}

TEST_F(VSTWrapDialogTest, OKWantsANameAndAnEmptyCodeKeepsTheStoredOne)
{
    struct Case {
        const char* name;
        const char* code;          // typed into the hidden field
        const char* storedCode;    // what the caller set before DoModal
        bool accepted;
        const char* codeAfter;
    };
    const Case cases[] = {
        {"", "", "VkFx", false, "VkFx"},
        {"", "ABCD", "VkFx", false, "VkFx"},
        // The hidden field is normally empty: the project's code stays.
        {"MyDelay", "", "VkFx", true, "VkFx"},
        {"MyDelay", "", "", true, ""},
        // A code that is there is handed back, not checked.
        {"MyDelay", "AB", "VkFx", true, "AB"},
        {"MyDelay", "WXYZ", "", true, "WXYZ"},
        // The name is not checked here (the export checks it).
        {"my delay 2", "", "VkFx", true, "VkFx"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "'" << c.name << "' '" << c.code << "' stored '" << c.storedCode << "'");
        ScopedUiResponder responder;
        CVSTWrapDialog dlg;
        dlg.m_sPlugInCode = c.storedCode;
        const INT_PTR result = runModal(dlg, [&](CDialog& d) {
            d.SetDlgItemText(IDC_VSTWRAP_NAME, c.name);
            d.SetDlgItemText(IDC_VSTWRAP_CODE, c.code);
            click(d, IDOK);
            if (c.accepted)
                return;
            const auto boxes = responder.promptsOf(Kind::MessageBox);
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].text, "You must supply a project name");
            EXPECT_EQ(CWnd::GetFocus(), d.GetDlgItem(IDC_VSTWRAP_NAME));
            click(d, IDCANCEL);
        });
        EXPECT_EQ(result, c.accepted ? IDOK : IDCANCEL);
        EXPECT_EQ(dlg.m_sProjectName, c.accepted ? c.name : "");
        EXPECT_EQ(dlg.m_sPlugInCode, c.codeAfter);
        if (c.accepted) {
            EXPECT_TRUE(responder.prompts().empty());
        }
    }
}

TEST_F(VSTWrapDialogTest, ARefusedOKKeepsTheDialogOpenForTheName)
{
    ScopedUiResponder responder;
    CVSTWrapDialog dlg;
    const INT_PTR result = runModal(dlg, [&](CDialog& d) {
        click(d, IDOK);
        EXPECT_EQ(responder.promptsOf(Kind::MessageBox).size(), 1u);
        typeInto(d, IDC_VSTWRAP_NAME, "Chorus");
        click(d, IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(dlg.m_sProjectName, "Chorus");
    EXPECT_EQ(responder.promptsOf(Kind::MessageBox).size(), 1u);
}

TEST_F(VSTWrapDialogTest, PictureOfTheDialog)
{
    CVSTWrapDialog dlg;
    runModal(dlg, [](CDialog& d) {
        d.SetDlgItemText(IDC_VSTWRAP_NAME, "MyDelayVST");
        savePicture(d, "vst_wrap_dialog");
        click(d, IDCANCEL);
    });
}

// ---- the template generator's dialog -----------------------------------------------------

class VSTTemplateDialogTest : public UiTest {
protected:
    void fill(CVSTTemplateDialog& dlg)
    {
        dlg.m_sVST2TemplatesFolder = "/data/Velkari/VST2 Templates";
        dlg.m_sVST3TemplatesFolder = "/data/Velkari/VST3 Templates";
    }
};

TEST_F(VSTTemplateDialogTest, OpensOnABlankEffectWithTheHelperHidden)
{
    CVSTTemplateDialog dlg;
    EXPECT_TRUE(dlg.m_bBlankFX);
    EXPECT_FALSE(dlg.m_bVolumeMuteFX);
    EXPECT_FALSE(dlg.m_bUIControlList);
    EXPECT_FALSE(dlg.m_bSynth);
    fill(dlg);
    const INT_PTR result = runModal(dlg, [](CDialog& d) {
        EXPECT_EQ(captionOf(d), "VST2 and VST3 FX/Synth Template Generator");
        EXPECT_EQ(d.GetTemplate()->id, 568u);
        EXPECT_TRUE(d.IsDlgButtonChecked(IDC_VSTTPL_BLANK));
        EXPECT_FALSE(d.IsDlgButtonChecked(IDC_VSTTPL_VOLUME_MUTE));
        EXPECT_TRUE(d.IsDlgButtonChecked(IDC_VSTTPL_EFFECT));
        EXPECT_FALSE(d.IsDlgButtonChecked(IDC_VSTTPL_SYNTH));
        EXPECT_FALSE(d.IsDlgButtonChecked(IDC_VSTTPL_CONTROL_LIST));
        EXPECT_FALSE(isVisible(d, IDC_VSTTPL_CONTROL_LIST));
        EXPECT_FALSE(isVisible(d, IDC_VSTTPL_VST2_ONLY));
        EXPECT_EQ(itemText(d, IDC_VSTTPL_VST2_FOLDER), "/data/Velkari/VST2 Templates");
        EXPECT_EQ(itemText(d, IDC_VSTTPL_VST3_FOLDER), "/data/Velkari/VST3 Templates");
        EXPECT_EQ(CWnd::GetFocus(), d.GetDlgItem(IDC_VSTTPL_NAME));
        EXPECT_TRUE(nothingSelected(d, IDC_VSTTPL_NAME));
        auto* code = dynamic_cast<CEdit*>(d.GetDlgItem(IDC_VSTTPL_CODE));
        ASSERT_NE(code, nullptr);
        EXPECT_EQ(code->GetLimitText(), 4u);
        click(d, IDCANCEL);
    });
    EXPECT_EQ(result, IDCANCEL);
}

TEST_F(VSTTemplateDialogTest, OKWantsAClassNameAndExactlyFourCharacters)
{
    struct Case {
        const char* name;
        const char* code;
        const char* message;  // nullptr: accepted
        int focus;            // the field that has the focus after the message
        bool wholeSelected;   // the whole text of that field selected
    };
    const Case cases[] = {
        {"", "VKFX", "You must supply a class/project name", IDC_VSTTPL_NAME, true},
        {"", "", "You must supply a class/project name", IDC_VSTTPL_NAME, true},
        {"Chorus", "", "Steinberg requires exactly 4 digits in the product Code for VST!", IDC_VSTTPL_CODE, false},
        {"Chorus", "ABC", "Steinberg requires exactly 4 digits in the product Code for VST!", IDC_VSTTPL_CODE, false},
        // Four characters, but not four bytes: no 4-character code.
        {"Chorus", "\xC3\x84" "BC", "Steinberg requires exactly 4 digits in the product Code for VST!",
         IDC_VSTTPL_CODE, false},
        {"Chorus", "\xC3\x84" "BCD", "Steinberg requires exactly 4 digits in the product Code for VST!",
         IDC_VSTTPL_CODE, false},
        {"Chorus", "VKFX", nullptr, 0, false},
        {"Chorus", "4X 9", nullptr, 0, false},
        // The name becomes class, file and folder names: a C++ identifier,
        // checked before the code.
        {"Chorus_2", "VKFX", nullptr, 0, false},
        {"_Chorus", "VKFX", nullptr, 0, false},
        {"2nd", "VKFX", "Invalid Class Name - 2nd is not a valid C++ class name. Use letters, digits and "
                        "underscores, starting with a letter.", IDC_VSTTPL_NAME, true},
        {"My Chorus", "", "Invalid Class Name - My Chorus is not a valid C++ class name. Use letters, digits and "
                          "underscores, starting with a letter.", IDC_VSTTPL_NAME, true},
        {"Chorus-1", "VKFX", "Invalid Class Name - Chorus-1 is not a valid C++ class name. Use letters, digits and "
                             "underscores, starting with a letter.", IDC_VSTTPL_NAME, true},
        {"class", "VKFX", "Invalid Class Name - class is not a valid C++ class name. Use letters, digits and "
                          "underscores, starting with a letter.", IDC_VSTTPL_NAME, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "'" << c.name << "' '" << c.code << "'");
        ScopedUiResponder responder;
        CVSTTemplateDialog dlg;
        fill(dlg);
        const INT_PTR result = runModal(dlg, [&](CDialog& d) {
            d.SetDlgItemText(IDC_VSTTPL_NAME, c.name);
            d.SetDlgItemText(IDC_VSTTPL_CODE, c.code);
            click(d, IDOK);
            if (!c.message)
                return;
            const auto boxes = responder.promptsOf(Kind::MessageBox);
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].text, c.message);
            EXPECT_EQ(CWnd::GetFocus(), d.GetDlgItem(c.focus));
            if (c.wholeSelected) {
                EXPECT_EQ(selectionOf(d, c.focus), std::make_pair(0, characterCount(itemText(d, c.focus))));
            } else {
                EXPECT_TRUE(nothingSelected(d, c.focus));
            }
            click(d, IDCANCEL);
        });
        EXPECT_EQ(result, c.message ? IDCANCEL : IDOK);
        // A refused OK and Cancel leave the members as the caller set them.
        EXPECT_EQ(dlg.m_sClassName, c.message ? "" : c.name);
        EXPECT_EQ(dlg.m_sPlugInCode, c.message ? "" : c.code);
        if (!c.message) {
            EXPECT_TRUE(responder.prompts().empty());
        }
    }
}

TEST_F(VSTTemplateDialogTest, TypedCodesAreUpperCaseAndFourLong)
{
    CVSTTemplateDialog dlg;
    fill(dlg);
    runModal(dlg, [](CDialog& d) {
        typeInto(d, IDC_VSTTPL_CODE, "vkfxz");
        EXPECT_EQ(itemText(d, IDC_VSTTPL_CODE), "VKFX");
        typeInto(d, IDC_VSTTPL_NAME, "Chorus");
        click(d, IDOK);
    });
    EXPECT_EQ(dlg.m_sPlugInCode, "VKFX");
    EXPECT_EQ(dlg.m_sClassName, "Chorus");
}

TEST_F(VSTTemplateDialogTest, OKHandsBackEveryChoice)
{
    CVSTTemplateDialog dlg;
    fill(dlg);
    const INT_PTR result = runModal(dlg, [](CDialog& d) {
        click(d, IDC_VSTTPL_VOLUME_MUTE);
        click(d, IDC_VSTTPL_SYNTH);
        EXPECT_FALSE(d.IsDlgButtonChecked(IDC_VSTTPL_BLANK));
        EXPECT_FALSE(d.IsDlgButtonChecked(IDC_VSTTPL_EFFECT));
        d.SetDlgItemText(IDC_VSTTPL_NAME, "PadSynth");
        d.SetDlgItemText(IDC_VSTTPL_CODE, "PADS");
        click(d, IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_FALSE(dlg.m_bBlankFX);
    EXPECT_TRUE(dlg.m_bVolumeMuteFX);
    EXPECT_FALSE(dlg.m_bUIControlList);
    EXPECT_TRUE(dlg.m_bSynth);
    EXPECT_EQ(dlg.m_sClassName, "PadSynth");
    EXPECT_EQ(dlg.m_sPlugInCode, "PADS");
    EXPECT_EQ(dlg.m_sVST2TemplatesFolder, "/data/Velkari/VST2 Templates");
    EXPECT_EQ(dlg.m_sVST3TemplatesFolder, "/data/Velkari/VST3 Templates");
}

TEST_F(VSTTemplateDialogTest, TheHelperBoxAppearsOnlyOnARightDoubleClickOnAFreeSpot)
{
    CVSTTemplateDialog dlg;
    fill(dlg);
    const INT_PTR result = runModal(dlg, [](CDialog& d) {
        // Not on an input control, not with a single right click, not with the left button.
        CWnd* name = d.GetDlgItem(IDC_VSTTPL_NAME);
        rightDoubleClick(name, QPoint(5, 5));
        EXPECT_FALSE(isVisible(d, IDC_VSTTPL_CONTROL_LIST));
        QTest::mouseClick(d.widget(), Qt::RightButton, Qt::NoModifier, dialogPoint(d, 330, 20));
        QTest::mouseDClick(d.widget(), Qt::LeftButton, Qt::NoModifier, dialogPoint(d, 330, 20));
        pumpEvents();
        EXPECT_FALSE(isVisible(d, IDC_VSTTPL_CONTROL_LIST));

        rightDoubleClick(&d, dialogPoint(d, 330, 20));
        ASSERT_TRUE(isVisible(d, IDC_VSTTPL_CONTROL_LIST));
        EXPECT_FALSE(d.IsDlgButtonChecked(IDC_VSTTPL_CONTROL_LIST));

        // A click on the template choices or the helper gives the focus back
        // to the name, with nothing selected.
        d.SetDlgItemText(IDC_VSTTPL_NAME, "Chorus");
        for (int id : {IDC_VSTTPL_CONTROL_LIST, IDC_VSTTPL_VOLUME_MUTE, IDC_VSTTPL_BLANK}) {
            d.GetDlgItem(IDC_VSTTPL_CODE)->SetFocus();
            click(d, id);
            EXPECT_EQ(CWnd::GetFocus(), name) << id;
            EXPECT_TRUE(nothingSelected(d, IDC_VSTTPL_NAME)) << id;
        }
        EXPECT_TRUE(d.IsDlgButtonChecked(IDC_VSTTPL_CONTROL_LIST));
        d.SetDlgItemText(IDC_VSTTPL_CODE, "CHRS");
        click(d, IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_TRUE(dlg.m_bUIControlList);
    EXPECT_TRUE(dlg.m_bBlankFX);
    EXPECT_FALSE(dlg.m_bVolumeMuteFX);
}

TEST_F(VSTTemplateDialogTest, BrowsingStartsAtTheFolderShownAndCancelKeepsIt)
{
    ScopedUiResponder responder;
    CVSTTemplateDialog dlg;
    fill(dlg);
    runModal(dlg, [&](CDialog& d) {
        responder.answerFolder("/chosen/vst2");
        click(d, IDC_VSTTPL_BROWSE_VST2);
        EXPECT_EQ(itemText(d, IDC_VSTTPL_VST2_FOLDER), "/chosen/vst2");
        click(d, IDC_VSTTPL_BROWSE_VST2);  // cancelled
        EXPECT_EQ(itemText(d, IDC_VSTTPL_VST2_FOLDER), "/chosen/vst2");
        click(d, IDC_VSTTPL_BROWSE_VST3);  // cancelled
        EXPECT_EQ(itemText(d, IDC_VSTTPL_VST3_FOLDER), "/data/Velkari/VST3 Templates");
        responder.answerFolder("/chosen/vst3");
        click(d, IDC_VSTTPL_BROWSE_VST3);
        EXPECT_EQ(itemText(d, IDC_VSTTPL_VST3_FOLDER), "/chosen/vst3");
        // Cancelling the dialog leaves the caller's folders alone.
        click(d, IDCANCEL);
    });
    const auto browsers = responder.promptsOf(Kind::FolderBrowser);
    ASSERT_EQ(browsers.size(), 4u);
    const struct {
        const char* title;
        const char* start;
    } seen[] = {{"Browse for the VST2 Templates Folder", "/data/Velkari/VST2 Templates"},
                {"Browse for the VST2 Templates Folder", "/chosen/vst2"},
                {"Browse for the VST3 Templates Folder", "/data/Velkari/VST3 Templates"},
                {"Browse for the VST3 Templates Folder", "/data/Velkari/VST3 Templates"}};
    for (size_t i = 0; i < browsers.size(); ++i) {
        EXPECT_EQ(browsers[i].text, seen[i].title) << i;
        EXPECT_EQ(browsers[i].initialFolder, seen[i].start) << i;
    }
    EXPECT_EQ(dlg.m_sVST2TemplatesFolder, "/data/Velkari/VST2 Templates");
    EXPECT_EQ(dlg.m_sVST3TemplatesFolder, "/data/Velkari/VST3 Templates");

    // Browsed to and confirmed, the folders are handed back.
    CVSTTemplateDialog confirmed;
    fill(confirmed);
    runModal(confirmed, [&](CDialog& d) {
        responder.answerFolder("/chosen/again");
        click(d, IDC_VSTTPL_BROWSE_VST3);
        d.SetDlgItemText(IDC_VSTTPL_NAME, "Chorus");
        d.SetDlgItemText(IDC_VSTTPL_CODE, "CHRS");
        click(d, IDOK);
    });
    EXPECT_EQ(confirmed.m_sVST2TemplatesFolder, "/data/Velkari/VST2 Templates");
    EXPECT_EQ(confirmed.m_sVST3TemplatesFolder, "/chosen/again");
}

TEST_F(VSTTemplateDialogTest, PictureOfTheDialog)
{
    CVSTTemplateDialog dlg;
    fill(dlg);
    runModal(dlg, [](CDialog& d) {
        rightDoubleClick(&d, dialogPoint(d, 330, 20));
        d.SetDlgItemText(IDC_VSTTPL_NAME, "Chorus");
        d.SetDlgItemText(IDC_VSTTPL_CODE, "CHRS");
        savePicture(d, "vst_template_dialog");
        click(d, IDCANCEL);
    });
}

}  // namespace
}  // namespace velkari::test
