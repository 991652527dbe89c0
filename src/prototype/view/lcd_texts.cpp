#include "prototype/view/lcd_texts.h"

#include "app/version_info.h"
#include "platform/kits/matrix_static.h"
#include "platform/path.h"

namespace velkari::prototype {

CString makeVersionTitle(const CString& productVersion)
{
    CString version = productVersion;
    version.Replace(',', '.');
    return CString("Velkari ") + version;
}

CString versionTitle()
{
    CVersionInfo info;
    return makeVersionTitle(info.getValue("ProductVersion"));
}

void setUpLCD(CMatrixStatic& lcd)
{
    lcd.SetCharSize(CMatrixStatic::kSmall);
    lcd.SetDisplaySize(kLCDLines, kLCDChars);
    lcd.Clear();
    if (lcd.GetSafeHwnd()) {
        // A pixel of the display's background above and below its lines
        // (their blank dot rows already stand between them), two at the sides.
        lcd.SizeToGrid(4, 2);
        // Sized to its grid the display can reach past its own rectangle
        // into the knobs laid out below it; it stays above them, so that
        // their pictures' transparent corners never cut into its edge.
        lcd.SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
    lcd.SetAlignment(CMatrixStatic::kAlignCentre);
    // Blank lines: every cell a short or empty line leaves shows a blank
    // character, its unlit dots, as a real dot-matrix display does.
    lcd.SetAutoPadding(TRUE);
}

void showProjectOnLCD(CMatrixStatic& lcd, const CString& title, const CString& projectName)
{
    lcd.SetAlignment(CMatrixStatic::kAlignCentre);
    lcd.SetLineText(0, title);
    lcd.SetLineText(1, projectName);
    lcd.SetLineText(2, "");
    lcd.SetLineText(3, "");
    lcd.Redraw();
}

void resetLCDText(CMatrixStatic& lcd, const CString& title, const CString& projectName)
{
    lcd.SetAlignment(CMatrixStatic::kAlignCentre);
    lcd.SetLineText(0, projectName.IsEmpty() ? title : projectName);
    for (int n = 1; n < kLCDLines; ++n)
        lcd.SetLineText(n, "");
    lcd.Redraw();
}

void scrollLCDMessage(CMatrixStatic& lcd, const CString& text)
{
    CString former3 = lcd.GetLineText(3);
    lcd.SetLineText(1, "");
    lcd.SetLineText(2, former3);
    lcd.SetLineText(3, text);
    lcd.Redraw();
}

CString changedFilesLCDText(const std::vector<std::string>& paths)
{
    if (paths.size() != 1) {
        CString text;
        text.Format("%d files changed", static_cast<int>(paths.size()));
        return text;
    }
    const CString name = pathFileName(paths.front().c_str());
    const CString changed = name + " changed";
    return changed.GetLength() <= kLCDChars ? changed : name.Left(kLCDChars);
}

CString unaskedTextLCDText(const std::vector<std::string>& editors)
{
    if (editors.size() != 1) {
        CString text;
        text.Format("Keys in %d files", static_cast<int>(editors.size()));
        return text;
    }
    const CString name = pathFileName(editors.front().c_str());
    const CString keys = "Keys in " + name;
    return keys.GetLength() <= kLCDChars ? keys : name.Left(kLCDChars);
}

} // namespace velkari::prototype
