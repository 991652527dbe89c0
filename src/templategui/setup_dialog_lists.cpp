#include "templategui/setup_dialog_lists.h"

#include "platform/number_text.h"
#include "platform/ui/controls/combo_box.h"

void fillFontSizeList(CComboBox* pCombo, int nSize)
{
    if (!pCombo)
        return;
    pCombo->ResetContent();
    for (int size = kSmallestSetupFontSize; size <= kLargestSetupFontSize; ++size)
        pCombo->AddString(formatFixed(size, 0));
    selectByPrefix(pCombo, formatFixed(nSize, 0));
}

void selectByPrefix(CComboBox* pCombo, const CString& sText)
{
    if (pCombo)
        pCombo->SetCurSel(pCombo->FindString(-1, sText));
}

int selectedNumber(CComboBox* pCombo, int nFallback)
{
    if (!pCombo || pCombo->GetCurSel() < 0)
        return nFallback;
    CString text;
    pCombo->GetLBText(pCombo->GetCurSel(), text);
    return static_cast<int>(leadingInteger(text.GetString()));
}
