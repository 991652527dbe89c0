// Dialog 573, the AU export dialog: its fields on opening, the order of the
// checks of OK with their messages and focus, the four-character codes in
// capitals, the validation lines that follow the typed codes, and a picture.
#include "prototype/dialogs/au_wrap_dialog.h"

#include "platform/ui/ui_prompts.h"
#include "resources/dialogs/au_wrap_dialog.h"

#include "project_dialog_test_support.h"

namespace velkari::test {
namespace {

using Kind = ScopedUiResponder::Kind;

class AUWrapDialogTest : public UiTest {};

TEST_F(AUWrapDialogTest, OpensWithTheCompanyAndEmptyCodes)
{
    CAUWrapDialog dlg;
    dlg.m_sCompanyName = "Vexdor Audio";
    EXPECT_FALSE(dlg.m_bSynth);
    const INT_PTR result = runModal(dlg, [](CDialog& d) {
        CString caption;
        d.GetWindowText(caption);
        EXPECT_EQ(caption, "Export Audio Units (XCode) Project");
        EXPECT_EQ(d.GetTemplate()->id, 573u);
        EXPECT_EQ(itemText(d, IDC_AUWRAP_COMPANY), "Vexdor Audio");
        EXPECT_NE(d.GetDlgItem(IDC_AUWRAP_COMPANY)->GetStyle() & ES_READONLY, 0u);
        for (int id : {IDC_AUWRAP_PLUGIN_CODE, IDC_AUWRAP_COMPANY_CODE}) {
            auto* code = dynamic_cast<CEdit*>(d.GetDlgItem(id));
            ASSERT_NE(code, nullptr);
            EXPECT_EQ(code->GetLimitText(), 4u);
            EXPECT_NE(code->GetStyle() & ES_UPPERCASE, 0u);
        }
        EXPECT_EQ(itemText(d, IDC_AUWRAP_VALIDATION), "");
        EXPECT_TRUE(isVisible(d, IDC_AUWRAP_VALIDATION));
        EXPECT_FALSE(isVisible(d, IDC_AUWRAP_SYNTH_VALIDATION));
        EXPECT_FALSE(isVisible(d, IDC_AUWRAP_SYNTH_VALIDATION_LABEL));
        click(d, IDCANCEL);
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(dlg.m_sAUProjectName, "");
}

TEST_F(AUWrapDialogTest, OKChecksInOrderAndStaysOpenOnEachRefusal)
{
    struct Case {
        const char* name;
        const char* company;
        const char* plugInCode;
        const char* companyCode;
        const char* message;  // nullptr: accepted
        int focus;            // the field that has the focus after the message (0: not looked at)
    };
    const Case cases[] = {
        {"", "", "", "", "You must supply a project name", 0},
        {"", "Vexdor", "FLTR", "ACME", "You must supply a project name", 0},
        {"EchoAU", "", "AB", "", "Apple requires a Company Name string for AU!", IDC_AUWRAP_COMPANY},
        {"EchoAU", "Vexdor", "AB", "", "Apple requires exactly 4 digits in the product Code for AU!",
         IDC_AUWRAP_PLUGIN_CODE},
        {"EchoAU", "Vexdor", "FLTR", "ACM", "Apple requires exactly 4 digits in the Company Code for AU!",
         IDC_AUWRAP_COMPANY_CODE},
        // Four characters, but not four bytes.
        {"EchoAU", "Vexdor", "\xC3\x84" "BCD", "ACME", "Apple requires exactly 4 digits in the product Code for AU!",
         IDC_AUWRAP_PLUGIN_CODE},
        // Any four characters pass, though the messages speak of digits.
        {"EchoAU", "Vexdor", "F1-R", "AC E", nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << "|" << c.company << "|" << c.plugInCode << "|" << c.companyCode);
        ScopedUiResponder responder;
        CAUWrapDialog dlg;
        dlg.m_sCompanyName = c.company;
        const INT_PTR result = runModal(dlg, [&](CDialog& d) {
            d.SetDlgItemText(IDC_AUWRAP_NAME, c.name);
            d.SetDlgItemText(IDC_AUWRAP_PLUGIN_CODE, c.plugInCode);
            d.SetDlgItemText(IDC_AUWRAP_COMPANY_CODE, c.companyCode);
            click(d, IDOK);
            if (!c.message)
                return;
            const auto boxes = responder.promptsOf(Kind::MessageBox);
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].text, c.message);
            if (c.focus) {
                EXPECT_EQ(CWnd::GetFocus(), d.GetDlgItem(c.focus));
                const auto [start, end] = selectionOf(d, c.focus);
                EXPECT_EQ(start, end) << "selection removed";
            } else {
                const auto [start, end] = selectionOf(d, IDC_AUWRAP_NAME);
                EXPECT_EQ(end - start, characterCount(c.name)) << "the whole name selected";
            }
            click(d, IDCANCEL);
        });
        EXPECT_EQ(result, c.message ? IDCANCEL : IDOK);
        if (!c.message) {
            EXPECT_EQ(dlg.m_sAUProjectName, c.name);
            EXPECT_EQ(dlg.m_sPlugInCode, c.plugInCode);
            EXPECT_EQ(dlg.m_sCompanyCode, c.companyCode);
            EXPECT_EQ(dlg.m_sCompanyName, c.company);
            EXPECT_TRUE(responder.prompts().empty());
        }
    }
}

TEST_F(AUWrapDialogTest, CodesInCapitalsAndTheValidationLines)
{
    for (bool bSynth : {false, true}) {
        SCOPED_TRACE(bSynth);
        CAUWrapDialog dlg;
        dlg.m_bSynth = bSynth;
        dlg.m_sCompanyName = "Vexdor";
        runModal(dlg, [&](CDialog& d) {
            // The company code alone leaves the lines empty.
            typeInto(d, IDC_AUWRAP_COMPANY_CODE, "acme");
            EXPECT_EQ(itemText(d, IDC_AUWRAP_COMPANY_CODE), "ACME");
            EXPECT_EQ(itemText(d, IDC_AUWRAP_VALIDATION), "");
            typeInto(d, IDC_AUWRAP_PLUGIN_CODE, "fltrx");
            EXPECT_EQ(itemText(d, IDC_AUWRAP_PLUGIN_CODE), "FLTR") << "no fifth character";
            EXPECT_EQ(itemText(d, IDC_AUWRAP_VALIDATION),
                      bSynth ? "auval -v aumu FLTR ACME" : "auval -v aufx FLTR ACME");
            EXPECT_EQ(itemText(d, IDC_AUWRAP_SYNTH_VALIDATION), "auval -v aumu FLTR ACME");
            // Clearing the plug-in code keeps the last line shown.
            d.SetDlgItemText(IDC_AUWRAP_PLUGIN_CODE, "");
            pumpEvents();
            EXPECT_EQ(itemText(d, IDC_AUWRAP_VALIDATION),
                      bSynth ? "auval -v aumu FLTR ACME" : "auval -v aufx FLTR ACME");
            // Two letters show in capitals, and OK refuses them.
            typeInto(d, IDC_AUWRAP_PLUGIN_CODE, "ab");
            EXPECT_EQ(itemText(d, IDC_AUWRAP_PLUGIN_CODE), "AB");
            click(d, IDCANCEL);
        });
    }
}

TEST_F(AUWrapDialogTest, PictureOfTheDialog)
{
    CAUWrapDialog dlg;
    dlg.m_sCompanyName = "Vexdor Audio";
    runModal(dlg, [](CDialog& d) {
        d.SetDlgItemText(IDC_AUWRAP_NAME, "EchoAU");
        typeInto(d, IDC_AUWRAP_PLUGIN_CODE, "ECHO");
        typeInto(d, IDC_AUWRAP_COMPANY_CODE, "VXDR");
        savePicture(d, "au_wrap_dialog");
        click(d, IDCANCEL);
    });
}

}  // namespace
}  // namespace velkari::test
