// The facade's LCD items: the plug-in controls the LCD control can step
// through, read from and written back into the plug-in's control records.
#include "descgui/designer/vstgui_editor_proxy.h"

#include "audio/plugin/plugin.h"
#include "descgui/runtime/vkri_editor.h"

namespace {

// The words of a control's theme that hold its LCD membership.
constexpr int kLcdPositionWord = 29;
constexpr int kLcdMemberWord = 31;

bool canBeOnLcd(const CUICtrl& control)
{
    return control.uControlType == FILTER_CONTROL_CONTINUOUSLY_VARIABLE ||
           control.uControlType == FILTER_CONTROL_RADIO_SWITCH_VARIABLE;
}

}  // namespace

std::vector<CLcdItem> CVSTGUIEditorProxy::getLcdControlEntries() const
{
    std::vector<CLcdItem> items;
    CPlugIn* plugIn = m_pEditor ? m_pEditor->getPlugIn() : nullptr;
    if (!plugIn)
        return items;
    const CUIControlList& controls = plugIn->m_UIControlList;
    int index = 0;
    for (const CUICtrl* control = controls.first(); control; control = controls.next(control), ++index) {
        if (!canBeOnLcd(*control))
            continue;
        CLcdItem item;
        item.name = control->cControlName ? control->cControlName : "";
        item.inLcd = control->uControlTheme[kLcdMemberWord] == 1;
        item.lcdPosition = item.inLcd ? static_cast<int>(control->uControlTheme[kLcdPositionWord]) : -1;
        item.controlIndex = index;
        items.push_back(item);
    }
    for (CLcdItem& item : items)
        item.count = static_cast<int>(items.size());
    return items;
}

void CVSTGUIEditorProxy::applyLcdControlEntries(const CLcdItem* entries)
{
    CPlugIn* plugIn = m_pEditor ? m_pEditor->getPlugIn() : nullptr;
    if (!plugIn || !entries || entries[0].count < 1)
        return;
    for (int i = 0; i < entries[0].count; ++i) {
        const CLcdItem& item = entries[i];
        CUICtrl* control = plugIn->m_UIControlList.getAt(item.controlIndex);
        if (!control)
            continue;
        control->uControlTheme[kLcdMemberWord] = item.inLcd ? 1 : 0;
        control->uControlTheme[kLcdPositionWord] = item.inLcd && item.lcdPosition > 0 ? static_cast<UINT>(item.lcdPosition) : 0;
    }
}
