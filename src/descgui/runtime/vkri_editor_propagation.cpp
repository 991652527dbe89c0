// The fan-out of one control's change to the other views of its tag: knobs,
// sliders, buttons, switches, meters, text edits, option menus, pad axes,
// and the switch views that the tag pages; tab controls kept in step.
#include "descgui/runtime/vkri_editor.h"

#include "descgui/runtime/value_mappings.h"
#include "descgui/runtime/vkri_controls.h"
#include "descgui/runtime/vkri_switch_view.h"

#include "vstgui/coptionmenu.h"
#include "vstgui/cswitch.h"
#include "vstgui/ctextedit.h"

using namespace VSTGUI;

namespace {

template <class Each>
void forEachControlOf(const descgui::CViewList& list, int tag, const CControl* sender, Each&& each)
{
    // A copy: a view told to change may not change the list, but a list
    // entry deleted meanwhile must not be walked.
    const std::vector<CView*> views = list.views();
    for (CView* v : views)
        if (auto* control = dynamic_cast<CControl*>(v); control && control != sender && control->getTag() == tag)
            each(control);
}

void setAndRedraw(CControl* control, float value)
{
    control->setValue(value);
    control->invalid();
}

}  // namespace

void CVkriVSTEditor::propagateValue(int tag, float n, float b, CControl* sender, const CUICtrl* control)
{
    int page = -1;
    if (auto* menu = dynamic_cast<COptionMenu*>(sender)) {
        b = n;
        page = menu->getCurrentIndex(false);
    } else if (auto* sw = dynamic_cast<CSwitchBase*>(sender)) {
        n = b = sw->getValueNormalized();
        page = static_cast<int>(sw->getValue());
    }
    selectSwitchViews(tag, page);
    if (!control)
        return;

    auto setB = [b](CControl* c) { setAndRedraw(c, b); };
    forEachControlOf(m_Lists[kUserViews], tag, sender, setB);
    forEachControlOf(m_Lists[kKnobs], tag, sender, setB);
    // The LCD knob follows when the LCD shows this control.
    if (!m_LcdTable.empty() && m_nCurrentLcdIndex < getLcdControlCount() &&
        m_LcdTable[static_cast<std::size_t>(m_nCurrentLcdIndex)] == tag)
        forEachControlOf(m_Lists[kKnobs], kTagLcdKnob, sender, [&](CControl* knob) {
            setAndRedraw(knob, b);
            updateTextEdits(kTagLcdKnob, knob, control);
        });
    forEachControlOf(m_Lists[kSliders], tag, sender, setB);
    forEachControlOf(m_Lists[kKickButtons], tag, sender, setB);
    forEachControlOf(m_Lists[kOnOffButtons], tag, sender, setB);
    auto setStep = [n](CControl* sw) { setAndRedraw(sw, static_cast<float>(static_cast<int>(sw->getMax() * n))); };
    forEachControlOf(m_Lists[kVerticalSwitches], tag, sender, setStep);
    forEachControlOf(m_Lists[kHorizontalSwitches], tag, sender, setStep);
    forEachControlOf(m_Lists[kMeters], tag, sender, setB);
    updateTextEdits(tag, sender, control);
    forEachControlOf(m_Lists[kOptionMenus], tag, sender, [n](CControl* c) {
        auto* menu = dynamic_cast<COptionMenu*>(c);
        if (!menu)
            return;
        menu->setCurrent(static_cast<int32>(static_cast<float>(menu->getNbEntries() - 1) * n));
        menu->invalid();
    });
    for (CView* v : m_Lists[kXYPads].views()) {
        auto* pad = dynamic_cast<CVKRIXYPad*>(v);
        const int axis = pad && pad != sender ? pad->axisOfTag(tag) : -1;
        if (axis < 0)
            continue;
        float x = 0.f;
        float y = 0.f;
        CXYPad::calculateXY(pad->getValue(), x, y);
        y = 1.f - y;
        (axis == 0 ? x : y) = b;
        pad->setValue(CXYPad::calculateValue(x, y));
        pad->invalid();
    }
}

void CVkriVSTEditor::updateTextEdits(int tag, CControl* sender, const CUICtrl* control)
{
    if (!control)
        return;
    const float value = sender ? sender->getValueNormalized() : 0.f;
    const std::optional<std::string> text = descgui::variableText(*control);
    forEachControlOf(m_Lists[kTextEdits], tag, sender, [&](CControl* c) {
        c->setValueNormalized(value);
        if (auto* edit = dynamic_cast<CTextEdit*>(c); edit && text)
            edit->setText(text->c_str());
    });
}

void CVkriVSTEditor::setKnobsWithTag(int tag, float value)
{
    forEachControlOf(m_Lists[kKnobs], tag, nullptr, [value](CControl* c) { setAndRedraw(c, value); });
}

void CVkriVSTEditor::selectSwitchViews(int tag, int index)
{
    if (index < 0)
        return;
    for (CView* v : m_Lists[kContainers].views())
        if (auto* switchView = dynamic_cast<CVKRISwitchView*>(v);
            switchView && switchView->getSwitchControlTag() == tag && switchView->getCurrentViewIndex() != index)
            switchView->setCurrentViewIndex(index);
}

void CVkriVSTEditor::syncTabControls(CControl* sender, int tag, int value)
{
    auto set = [value](CControl* c) { setAndRedraw(c, static_cast<float>(value)); };
    forEachControlOf(m_Lists[kHorizontalSwitches], tag, sender, set);
    forEachControlOf(m_Lists[kVerticalSwitches], tag, sender, set);
    forEachControlOf(m_Lists[kOptionMenus], tag, sender, set);
}
