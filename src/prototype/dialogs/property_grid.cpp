#include "prototype/dialogs/property_grid.h"

#include "audio/plugin/pluginconstants.h"
#include "controls/grid_ctrl.h"
#include "project/comma_list.h"
#include "project/project_names.h"

#include <cstring>

namespace velkari::dialogs {

void setupPropertyGrid(CGridCtrl& grid, CWnd* pOwner, const PropertyGridLayout& layout)
{
    while (grid.deleteColumn(0)) {
    }
    CRect window;
    grid.GetWindowRect(&window);
    const int w = window.Width();
    const int u = static_cast<int>(w / 100.0);
    const int spare = layout.centreSpare ? static_cast<int>((w - 100 * u) / 2.0) - 1 : 0;
    grid.insertColumn(0, "UI Item", LVCFMT_LEFT, layout.nameWidth * u + spare, -1, -1);
    grid.insertColumn(1, "Property", LVCFMT_LEFT, layout.valueWidth * u + spare, -1, -1);
    if (layout.thirdColumn)
        grid.insertColumn(2, "", LVCFMT_CENTER, 0, -1, -1);
    grid.setAutoFitColumnWidth(layout.valueWidth * u);
    grid.setAutoFitLastColumn(true);
    grid.setSelectionColors(TRUE, TRUE);
    grid.setRowHeightScale(40);
    grid.setRestrictEditing(true);
    grid.clearEditableRows();
    grid.addEditableColumn(1);
    grid.setLockedColumn(0);
    grid.addEditableRowRange(layout.firstEditableRow, layout.lastEditableRow);
    grid.setCellSelectMode(true);
    grid.setHighlightFocusColumnOnly(true);
    grid.m_pOwner = pOwner;
    grid.enableHeaderColumn();
    if (layout.setCaretPreference)
        grid.setCaretAtEndOnEdit(layout.caretAtEnd);
}

void addPropertyRow(CGridCtrl& grid, int row, const char* name, const CString& value)
{
    grid.insertRow(row, name, -1);
    grid.setCellText(row, 1, value, -1);
}

void addPropertyDropRow(CGridCtrl& grid, int row, const char* name, COLORREF colour, CStringList* pChoices,
                        const char* defaultText, const CString& value)
{
    grid.insertRow(row, name, -1);
    grid.setCellDropList(row, 1, colour, pChoices, defaultText);
    grid.setCellText(row, 1, value, -1);
}

void addPropertyDropRow(CGridCtrl& grid, int row, const char* name, COLORREF colour,
                        std::initializer_list<const char*> choices, const char* defaultText, const CString& value)
{
    auto* pChoices = new CStringList;
    for (const char* choice : choices)
        pChoices->AddTail(choice);
    addPropertyDropRow(grid, row, name, colour, pChoices, defaultText, value);
}

const char* controlMethodText(bool bOwnerControl) { return bOwnerControl ? kOwnerMethod : kAutomaticMethod; }

void setRecordText(char* pBuffer, const CString& text)
{
    const size_t n = std::min<size_t>(static_cast<size_t>(text.GetLength()), UI_CTRL_TEXT_SIZE - 1);
    std::memcpy(pBuffer, text.GetString(), n);
    pBuffer[n] = '\0';
}

CString recordText(const char* pText)
{
    return pText ? CString(pText, static_cast<int>(strnlen(pText, UI_CTRL_TEXT_SIZE - 1))) : CString();
}

void ownRecordTexts(CUICtrl& ctrl)
{
    auto own = [](char*& pText, char* pBuffer) {
        if (pText == pBuffer)
            return;
        const CString text = recordText(pText);
        setRecordText(pBuffer, text);
        pText = pBuffer;
    };
    own(ctrl.cControlName, ctrl.m_cControlNameText);
    own(ctrl.cControlUnits, ctrl.m_cControlUnitsText);
    own(ctrl.cVariableName, ctrl.m_cVariableNameText);
    own(ctrl.cMeterVariableName, ctrl.m_cMeterVariableNameText);
}

namespace {

// Where the first of the blank-separated names that equals name lies.
bool findName(const CString& usedNames, const CString& name, int& start, int& end)
{
    start = 0;
    const int n = usedNames.GetLength();
    while (start <= n) {
        end = usedNames.Find(' ', start);
        if (end < 0)
            end = n;
        if (usedNames.Mid(start, end - start) == name)
            return true;
        start = end + 1;
    }
    return false;
}

}  // namespace

bool isNameInUse(const CString& name, const CString& usedNames)
{
    int start = 0, end = 0;
    return findName(usedNames, name, start, end);
}

CString withoutName(const CString& usedNames, const CString& name)
{
    int start = 0, end = 0;
    if (!findName(usedNames, name, start, end))
        return usedNames;
    CString rest = usedNames.Left(start) + usedNames.Mid(end + 1);
    rest.Trim();
    return rest;
}

const char* variableNameRefusal(const CString& name, bool bCheckInUse, const CString& usedNames,
                                const char* inUseMessage)
{
    if (hasInvalidIdentifierChars(name) || !isCppIdentifier(name))
        return kVariableNameChars;
    if (bCheckInUse && isNameInUse(name, usedNames))
        return inUseMessage;
    return nullptr;
}

const char* enumListRefusal(const CString& list, const char* repeatedCommasMessage)
{
    if (list.Find(',') < 0)
        return kEnumNoCommas;
    if (list.Find(",,") >= 0)
        return repeatedCommasMessage;
    CString upper = list;
    upper.MakeUpper();
    if (upper.Find("THIS") >= 0)
        return kEnumReservedWord;
    const int count = countCommaListItems(list);
    for (int i = 1; i <= count; ++i) {
        const CString item = getCommaListItem(list, i);
        if (item.IsEmpty())
            return repeatedCommasMessage;
        if (isCppKeyword(item))
            return kEnumReservedWord;
        if (!isCppIdentifier(item))
            return kVariableNameChars;
    }
    return nullptr;
}

CString sharedListQuestion(const CString& sharedList)
{
    return "You are altering the following existing enumerated list:\n\n\t{" + sharedList +
           "}\n\nThis will alter it for all other variables that share it.\n\nAre you sure you want to do this?";
}

}  // namespace velkari::dialogs
