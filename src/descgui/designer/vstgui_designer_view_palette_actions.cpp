// The palette's row actions: what a double click on a row (message 2105),
// the buttons "New", "Rename"/"Edit" and "Delete" below the grid and the
// User Tmplts tab's right-click menu do. User templates are renamed and
// deleted; a bitmap's control type and nine-part tiling are edited in the
// PNG dialog; fonts are added, edited and deleted through the font dialog.
// Every change goes to the description through the editor facade, and the
// tab is built again afterwards.
#include "descgui/designer/vstgui_designer_view.h"

#include "app/utilities.h"
#include "controls/generic_name_change_dialog.h"
#include "descgui/designer/add_font_dialog.h"
#include "descgui/designer/vst_png_viewer_dlg.h"
#include "platform/prompt.h"
#include "platform/ui/controls/edit.h"
#include "platform/ui/menu.h"
#include "platform/ui/win_messages.h"
#include "resources/dialogs/generic_name_change_dialog.h"
#include "resources/menus/user_template_menu.h"

#include <algorithm>

namespace {

// The rename dialog for a user template: a name another user template has
// already is refused and the dialog stays open, so no two user templates
// end up sharing a name; an empty name is refused silently.
class CUserTemplateRenameDialog : public CGenericNameChangeDialog {
public:
    std::vector<CString> m_TakenNames;

protected:
    void OnOK() override
    {
        CString typed;
        GetDlgItemText(IDC_NAME_CHANGE_NEW_NAME, typed);
        const bool taken = std::find(m_TakenNames.begin(), m_TakenNames.end(), typed) != m_TakenNames.end();
        if (typed.IsEmpty() || taken) {
            if (taken)
                AfxMessageBox(CVSTGUIDesignerView::kTemplateNameTakenText);
            if (CWnd* box = GetDlgItem(IDC_NAME_CHANGE_NEW_NAME))
                box->SetFocus();
            SendDlgItemMessage(IDC_NAME_CHANGE_NEW_NAME, EM_SETSEL, 0, -1);
            return;
        }
        CGenericNameChangeDialog::OnOK();
    }
};

bool isTrueText(const CString& text) { return text.CompareNoCase("true") == 0; }

const char* boolText(bool value) { return value ? "true" : "false"; }

}  // namespace

int CVSTGUIDesignerView::selectedPaletteRow()
{
    const int row = m_PaletteGrid.GetSafeHwnd() ? m_PaletteGrid.getNextSelectedItem(-1) : -1;
    if (row < 0)
        AfxMessageBox(kSelectRowText);
    return row;
}

std::vector<CString> CVSTGUIDesignerView::paletteNamesExcept(int row) const
{
    std::vector<CString> names;
    for (int r = 0; r < m_PaletteGrid.getRowCount(); ++r)
        if (r != row)
            names.push_back(m_PaletteGrid.getCellText(r, 0));
    return names;
}

void CVSTGUIDesignerView::editSelectedRow()
{
    const int row = selectedPaletteRow();
    if (row < 0)
        return;
    switch (m_nPaletteTab) {
    case kPalettePngs:
        editBitmapRow(row);
        break;
    case kPaletteFonts:
        editFontRow(row);
        break;
    case kPaletteUserTemplates:
        renameSelectedUserTemplate();
        break;
    default:
        // Templates and Objects rows are dragged, not edited.
        break;
    }
}

void CVSTGUIDesignerView::editBitmapRow(int row)
{
    const CString name = m_PaletteGrid.getCellText(row, 0);
    CVstPngViewerDlg dlg;
    dlg.m_sPngName = name + ".png";
    dlg.m_sBitmapType = m_PaletteGrid.getCellText(row, 2);
    const bool wasTiled = m_Editor.getNinePartOffsets(name, &dlg.m_nLeft, &dlg.m_nTop, &dlg.m_nRight, &dlg.m_nBottom);
    dlg.m_bTiled = wasTiled;
    const int oldOffsets[] = {dlg.m_nLeft, dlg.m_nTop, dlg.m_nRight, dlg.m_nBottom};
    const CString oldType = dlg.m_sBitmapType;

    const bool confirmed = dlg.DoModal() == IDOK;
    // After Cancel nothing the dialog holds counts (its tiled flag follows
    // the check box even then).
    const bool tiled = confirmed ? dlg.m_bTiled : wasTiled;
    const CString type = confirmed ? dlg.m_sBitmapType : oldType;
    const int newOffsets[] = {dlg.m_nLeft, dlg.m_nTop, dlg.m_nRight, dlg.m_nBottom};
    const bool offsetsChanged = confirmed && !std::equal(std::begin(oldOffsets), std::end(oldOffsets), newOffsets);

    // Tiling switched on or off, or new offsets for an image that stays tiled.
    if (tiled != wasTiled || (tiled && offsetsChanged)) {
        const bool written =
            m_Editor.setNinePartOffsets(name, tiled, &dlg.m_nLeft, &dlg.m_nTop, &dlg.m_nRight, &dlg.m_nBottom);
        AfxMessageBox(written ? kPngUpdatedText : kPngNotUpdatedText);
    }
    m_Editor.setBitmapType(name, type);

    buildPaletteTab(kPalettePngs);
    fillBackgroundImageList();
}

void CVSTGUIDesignerView::editFontRow(int row)
{
    const CString name = m_PaletteGrid.getCellText(row, 0);
    CAddFontDialog dlg;
    // A font stored without a face is drawn in the face of its name.
    const char* face = m_Editor.getFontFace(name);
    dlg.m_sFace = face && *face ? CString(face) : name;
    dlg.m_sFontName = name;
    dlg.m_nSize = stringToInt(m_PaletteGrid.getCellText(row, 1));
    dlg.m_bBold = isTrueText(m_PaletteGrid.getCellText(row, 2));
    dlg.m_bItalic = isTrueText(m_PaletteGrid.getCellText(row, 3));
    dlg.m_TakenNames = paletteNamesExcept(row);
    if (dlg.DoModal() != IDOK)
        return;
    // Everything is written under the old name; the name itself goes last.
    m_Editor.setFontAttribute(name, "font-name", dlg.m_sFace);
    m_Editor.setFontAttribute(name, "size", intToString(dlg.m_nSize));
    m_Editor.setFontAttribute(name, "bold", boolText(dlg.m_bBold));
    m_Editor.setFontAttribute(name, "italic", boolText(dlg.m_bItalic));
    m_Editor.setFontAttribute(name, "name", dlg.m_sFontName);
    buildPaletteTab(kPaletteFonts);
}

void CVSTGUIDesignerView::OnBnClickedNew()
{
    if (m_nPaletteTab != kPaletteFonts)
        return;
    CAddFontDialog dlg;
    dlg.m_TakenNames = paletteNamesExcept(-1);
    if (dlg.DoModal() != IDOK)
        return;
    m_Editor.addFont(dlg.m_sFontName, dlg.m_sFace, intToString(dlg.m_nSize), boolText(dlg.m_bBold),
                     boolText(dlg.m_bItalic));
    buildPaletteTab(kPaletteFonts);
}

void CVSTGUIDesignerView::OnBnClickedRename()
{
    if (m_nPaletteTab == kPaletteUserTemplates)
        renameSelectedUserTemplate();
    else if (m_nPaletteTab == kPalettePngs || m_nPaletteTab == kPaletteFonts)
        editSelectedRow();
}

void CVSTGUIDesignerView::OnBnClickedDelete()
{
    if (m_nPaletteTab == kPaletteUserTemplates)
        deleteSelectedUserTemplate();
    else if (m_nPaletteTab == kPaletteFonts)
        deleteSelectedFont();
}

void CVSTGUIDesignerView::deleteSelectedFont()
{
    const int row = selectedPaletteRow();
    if (row < 0 || AfxMessageBox(kAreYouSureText, MB_YESNO) != IDYES)
        return;
    m_Editor.removeFont(m_PaletteGrid.getCellText(row, 0));
    buildPaletteTab(kPaletteFonts);
}

void CVSTGUIDesignerView::deleteSelectedUserTemplate()
{
    const int row = selectedPaletteRow();
    if (row < 0 || AfxMessageBox(kAreYouSureText, MB_YESNO) != IDYES)
        return;
    if (m_Editor.deleteUserTemplate(m_PaletteGrid.getCellText(row, 0).str()))
        buildPaletteTab(kPaletteUserTemplates);
}

void CVSTGUIDesignerView::renameSelectedUserTemplate()
{
    const int row = selectedPaletteRow();
    if (row < 0)
        return;
    CUserTemplateRenameDialog dlg;
    dlg.m_sOldNameLabel = "Old Template:";
    dlg.m_sNewNameLabel = "New Template:";
    dlg.m_sOldName = m_PaletteGrid.getCellText(row, 0);
    dlg.m_TakenNames = paletteNamesExcept(row);
    if (dlg.DoModal() != IDOK)
        return;
    if (m_Editor.renameUserTemplate(dlg.m_sOldName.str(), dlg.m_sNewName.str()))
        m_PaletteGrid.setCellText(row, 0, dlg.m_sNewName, -1);
}

void CVSTGUIDesignerView::OnNMRClickPalette(NMHDR* pNMHDR, LRESULT* pResult)
{
    if (pResult)
        *pResult = 0;
    if (m_nPaletteTab != kPaletteUserTemplates || !pNMHDR)
        return;
    const auto* click = reinterpret_cast<const NMITEMACTIVATE*>(pNMHDR);
    CPoint screen = click->ptAction;
    m_PaletteGrid.ClientToScreen(&screen);
    CMenu menu;
    if (!menu.LoadMenu(IDR_USER_TEMPLATE_MENU))
        return;
    if (CMenu* popup = menu.GetSubMenu(0))
        popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, screen.x, screen.y, this);
}
