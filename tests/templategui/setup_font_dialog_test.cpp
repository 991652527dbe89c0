// The GUI font dialog: the face list drawn at height 20 with the given face
// selected only when installed, the size, weight and universal-default
// controls that exist hidden and never change the result, and what OK and
// Cancel hand back.
#include "templategui/setup_font_dialog.h"

#include "platform/ui/controls/combo_box.h"
#include "resources/dialogs/setup_font_dialog.h"

#include "../prototype/dialogs/dialog_test_support.h"

namespace velkari::test {
namespace {

using SetupFontTest = UiTest;

TEST_F(SetupFontTest, TheFaceComesBackOnlyFromTheFaceList)
{
    // An installed face, from a first run of the dialog.
    CString installed, other;
    {
        CSetupFontDialog probe;
        runModal(probe, [&](CDialog&) {
            ASSERT_GE(probe.fontList().GetCount(), 2);
            probe.fontList().GetLBText(0, installed);
            probe.fontList().GetLBText(1, other);
            click(probe, IDCANCEL);
        });
    }
    struct Case {
        const char* what;
        CString given;
        bool pickOther;     // the user picks another face
        bool pokeHidden;    // the hidden switch clicked and the hidden lists moved
        int button;
        CString selectedAtStart;
        CString result;
    };
    const Case cases[] = {
        {"an installed face, OK", installed, false, false, IDOK, installed, installed},
        {"another face picked, OK", installed, true, false, IDOK, installed, other},
        {"another face picked, Cancel", installed, true, false, IDCANCEL, installed, installed},
        {"a face not installed, OK", "No Such Face 123", false, false, IDOK, "", "No Such Face 123"},
        {"the hidden controls poked, OK", installed, false, true, IDOK, installed, installed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CSetupFontDialog dlg;
        dlg.m_sFontName = c.given;
        const INT_PTR result = runModal(dlg, [&](CDialog&) {
            EXPECT_EQ(dlg.fontList().getFontHeight(), 20);
            CString selected;
            if (dlg.fontList().GetCurSel() >= 0)
                dlg.fontList().GetLBText(dlg.fontList().GetCurSel(), selected);
            EXPECT_EQ(selected, c.selectedAtStart);
            for (int id : {IDC_SETUP_FONT_SIZE, IDC_SETUP_FONT_WEIGHT, IDC_SETUP_FONT_UNIVERSAL})
                EXPECT_FALSE(dlg.GetDlgItem(id)->IsWindowVisible()) << id;
            if (c.pickOther)
                dlg.fontList().SetCurSel(dlg.fontList().FindStringExact(-1, other));
            if (c.pokeHidden) {
                dlg.CheckDlgButton(IDC_SETUP_FONT_UNIVERSAL, BST_CHECKED);
                dlg.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_SETUP_FONT_UNIVERSAL, BN_CLICKED),
                                reinterpret_cast<LPARAM>(dlg.GetDlgItem(IDC_SETUP_FONT_UNIVERSAL)->GetSafeHwnd()));
                for (int id : {IDC_SETUP_FONT_SIZE, IDC_SETUP_FONT_WEIGHT})
                    if (auto* pCombo = dynamic_cast<CComboBox*>(dlg.GetDlgItem(id)))
                        pCombo->SetCurSel(pCombo->AddString("12"));
            }
            if (c.button == IDOK && !c.pokeHidden && !c.pickOther && !c.selectedAtStart.IsEmpty())
                grabDialogPicture(dlg, "font-setup-dialog.png");
            click(dlg, c.button);
        });
        EXPECT_EQ(result, c.button);
        EXPECT_EQ(dlg.m_sFontName, c.result);
    }
}

}  // namespace
}  // namespace velkari::test
