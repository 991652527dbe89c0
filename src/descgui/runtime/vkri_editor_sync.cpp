// The plug-in to the views: the full refresh of every bound view, the LCD,
// the idle work of the GUI timer, and taking the views down.
#include "descgui/runtime/vkri_editor.h"

#include "descgui/runtime/value_mappings.h"
#include "descgui/runtime/vkri_controls.h"
#include "descgui/runtime/vkri_frame.h"

#include "audio/plugin/plugin.h"
#include "platform/number_text.h"
#include "project/shared_value.h"
#include "vstgui/coptionmenu.h"
#include "vstgui/cswitch.h"
#include "vstgui/ctextedit.h"
#include "vstgui/cviewcontainer.h"

#include <algorithm>
#include <cctype>
#include <string>

using namespace VSTGUI;

namespace {

// One detector step per tick of the GUI timer (50 ms).
constexpr float kMeterDetectorRate = 1.f / (50.f * 0.001f);

std::string trimmed(const char* text)
{
    std::string s = text ? text : "";
    auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
    s.erase(s.begin(), std::find_if_not(s.begin(), s.end(), blank));
    s.erase(std::find_if_not(s.rbegin(), s.rend(), blank).base(), s.end());
    return s;
}

void redraw(CView* view) { view->invalid(); }

}  // namespace

float CVkriVSTEditor::viewPositionOf(const CUICtrl& control, int index) const
{
    if (m_bDesignMode)
        return descgui::initialPosition(control);
    return descgui::displayPosition(control, m_pPlugIn->getNormalizedValue(index));
}

CControl* CVkriVSTEditor::firstKnobWithTag(int tag) const
{
    for (CView* v : m_Lists[kKnobs].views())
        if (auto* knob = dynamic_cast<CControl*>(v); knob && knob->getTag() == tag)
            return knob;
    return nullptr;
}

void CVkriVSTEditor::updateControlsFromPlugin()
{
    if (!frame || m_bClosing)
        return;
    if (m_pPlugIn && m_bHasTagTable) {
        updateXYPadsFromPlugin();
        for (CView* v : m_Lists[kUserViews].views()) {
            if (auto* container = dynamic_cast<CViewContainer*>(v))
                updateContainerFromPlugin(container);
            else if (auto* control = dynamic_cast<CControl*>(v))
                updateControlFromPlugin(control);
        }
        updateOptionMenusFromPlugin();
        for (ViewListKind kind : {kVerticalSwitches, kHorizontalSwitches})
            for (CView* v : m_Lists[kind].views()) {
                auto* sw = dynamic_cast<CControl*>(v);
                if (!sw || sw->getTag() < 0)
                    continue;
                const int index = sw->getTag() < kTagFirstTabControl ? controlIndexForTag(sw->getTag()) : -1;
                if (const CUICtrl* control = index >= 0 ? m_pPlugIn->m_UIControlList.getAt(index) : nullptr)
                    sw->setValueNormalized(m_bDesignMode ? descgui::initialPosition(*control)
                                                         : m_pPlugIn->getNormalizedValue(index));
                selectSwitchViews(sw->getTag(), static_cast<int>(sw->getValue()));
                redraw(sw);
            }
        initMetersFromPlugin();
        for (CView* v : m_Lists[kOnOffButtons].views()) {
            auto* button = dynamic_cast<CControl*>(v);
            const int index = button ? controlIndexForTag(button->getTag()) : -1;
            if (const CUICtrl* control = index >= 0 ? m_pPlugIn->m_UIControlList.getAt(index) : nullptr) {
                button->setValueNormalized(m_bDesignMode ? descgui::initialPosition(*control)
                                                         : m_pPlugIn->getNormalizedValue(index));
                redraw(button);
            }
        }
        // Sliders and knobs: an enumerated control steps through its entries.
        for (ViewListKind kind : {kSliders, kKnobs})
            for (CView* v : m_Lists[kind].views()) {
                auto* control = dynamic_cast<CControl*>(v);
                const int index = control ? controlIndexForTag(control->getTag()) : -1;
                const CUICtrl* bound = index >= 0 ? m_pPlugIn->m_UIControlList.getAt(index) : nullptr;
                if (!bound)
                    continue;
                if (!m_bDesignMode && bound->uUserDataType == UINTData) {
                    const float steps = static_cast<float>(descgui::countEnumEntries(bound->cEnumeratedList) - 1);
                    if (auto* vs = dynamic_cast<CVerticalVKRISlider*>(v))
                        vs->setSwitchSteps(steps);
                    else if (auto* hs = dynamic_cast<CHorizontalVKRISlider*>(v))
                        hs->setSwitchSteps(steps);
                    else if (auto* knob = dynamic_cast<CVKRIKnob*>(v))
                        knob->setSwitchSteps(steps);
                }
                control->setValueNormalized(viewPositionOf(*bound, index));
                redraw(control);
            }
        updateTextEditsFromPlugin();
        if (!m_LcdTable.empty() && (firstKnobWithTag(kTagAlphaWheel) || firstKnobWithTag(kTagLcdKnob))) {
            // A one-entry LCD has its wheel at 0.
            const int last = getLcdControlCount() - 1;
            if (CControl* wheel = firstKnobWithTag(kTagAlphaWheel))
                wheel->setValue(last > 0 ? static_cast<float>(m_nCurrentLcdIndex) / static_cast<float>(last) : 0.f);
            updateLcd(m_nCurrentLcdIndex);
        }
    }
    frame->onActivate(true);
}

void CVkriVSTEditor::updateXYPadsFromPlugin()
{
    for (CView* v : m_Lists[kXYPads].views()) {
        auto* pad = dynamic_cast<CVKRIXYPad*>(v);
        if (!pad || (pad->getTag() != kTagJoystick && pad->getTag() != kTagTrackPad))
            continue;
        if (pad->getTag() == kTagJoystick && !pad->isXBound() && !pad->isYBound()) {
            // The vector joystick: the handle where the user left it.
            pad->setValue(CXYPad::calculateValue((m_fJoystickX + 1.f) / 2.f, (m_fJoystickY + 1.f) / 2.f));
            redraw(pad);
            continue;
        }
        auto axisPosition = [&](bool bound, int tag) {
            const int index = bound ? controlIndexForTag(tag) : -1;
            const CUICtrl* control = index >= 0 ? m_pPlugIn->m_UIControlList.getAt(index) : nullptr;
            return control ? viewPositionOf(*control, index) : 0.f;
        };
        pad->setValue(CXYPad::calculateValue(axisPosition(pad->isXBound(), pad->getTagX()),
                                             axisPosition(pad->isYBound(), pad->getTagY())));
        redraw(pad);
    }
}

void CVkriVSTEditor::updateOptionMenusFromPlugin()
{
    for (CView* v : m_Lists[kOptionMenus].views()) {
        auto* menu = dynamic_cast<COptionMenu*>(v);
        if (!menu || menu->getTag() < 0)
            continue;
        const int index = menu->getTag() < kTagFirstTabControl ? controlIndexForTag(menu->getTag()) : -1;
        if (const CUICtrl* control = index >= 0 ? m_pPlugIn->m_UIControlList.getAt(index) : nullptr) {
            menu->removeAllEntry();
            if (control->uUserDataType != UINTData) {
                menu->addEntry("min");
                menu->addEntry("max");
                menu->setMax(1);
                menu->setValue(0);
            } else {
                const int count = descgui::countEnumEntries(control->cEnumeratedList);
                for (int i = 0; i < count; ++i)
                    menu->addEntry(descgui::getEnumEntryText(control->cEnumeratedList, i).value_or("").c_str(), i);
                if (count == 0) {
                    menu->addEntry("-n/a-");
                    menu->setMax(0);
                    menu->setValue(0);
                }
                if (m_bDesignMode)
                    menu->setValue(control->fInitUserUINTValue);
                else if (count > 0)
                    menu->setValue(static_cast<float>(descgui::uintValue(*control)));
            }
            redraw(menu);
        }
        selectSwitchViews(menu->getTag(), menu->getCurrentIndex());
    }
}

void CVkriVSTEditor::initMetersFromPlugin()
{
    if (m_bDesignMode)
        return;
    for (CView* v : m_Lists[kMeters].views()) {
        auto* meter = dynamic_cast<CVKRIVuMeter*>(v);
        const CUICtrl* control = meter ? controlForTag(meter->getTag()) : nullptr;
        if (!control)
            continue;
        meter->initDetector(kMeterDetectorRate, control->fMeterAttack_ms, control->fMeterRelease_ms, true,
                            control->uDetectorMode, control->bLogMeter);
        meter->setValue(0);
    }
}

void CVkriVSTEditor::updateTextEditsFromPlugin()
{
    for (CView* v : m_Lists[kTextEdits].views()) {
        auto* edit = dynamic_cast<CTextEdit*>(v);
        if (!edit || edit->getTag() == kTagLcdKnob)
            continue;
        const int index = controlIndexForTag(edit->getTag());
        const CUICtrl* control = index >= 0 ? m_pPlugIn->m_UIControlList.getAt(index) : nullptr;
        if (!control)
            continue;
        std::optional<std::string> text;
        if (m_bDesignMode) {
            edit->setMouseEnabled(false);
            edit->setValueNormalized(descgui::initialPosition(*control));
            const float initial = descgui::initialValue(*control);
            switch (control->uUserDataType) {
            case intData:
                text = formatFixed(initial, 0).GetString();
                break;
            case floatData:
            case doubleData:
                text = formatFixed(initial, 2).GetString();
                break;
            case UINTData:
                text = descgui::getEnumEntryText(control->cEnumeratedList, 0);
                break;
            default:
                break;
            }
        } else {
            edit->setValueNormalized(m_pPlugIn->getNormalizedValue(index));
            text = descgui::variableText(*control);
        }
        if (text)
            edit->setText(text->c_str());
        redraw(edit);
    }
}

void CVkriVSTEditor::updateControlFromPlugin(CControl* control)
{
    if (!control || control->getTag() < 0 || !m_pPlugIn)
        return;
    const int index = controlIndexForTag(control->getTag());
    const CUICtrl* bound = index >= 0 ? m_pPlugIn->m_UIControlList.getAt(index) : nullptr;
    if (!bound)
        return;
    control->setValueNormalized(m_bDesignMode ? descgui::initialPosition(*bound)
                                              : m_pPlugIn->getNormalizedValue(index));
    redraw(control);
}

void CVkriVSTEditor::updateContainerFromPlugin(CViewContainer* container)
{
    if (!container)
        return;
    for (int32 i = 0; i < container->getNbViews(); ++i) {
        CView* child = container->getView(i);
        if (auto* inner = dynamic_cast<CViewContainer*>(child))
            updateContainerFromPlugin(inner);
        else if (auto* control = dynamic_cast<CControl*>(child))
            updateControlFromPlugin(control);
    }
    redraw(container);
}

float CVkriVSTEditor::updateLcd(int index)
{
    if (m_bDesignMode)
        return 0.f;
    if (m_LcdTable.empty())
        return -1.f;
    const CUICtrl* control = lcdControl(index);
    if (!control)
        return 0.f;
    const int listIndex = m_LcdTable[static_cast<std::size_t>(index)];
    const std::string units = trimmed(control->cControlUnits);
    const std::string name = control->cControlName ? control->cControlName : "";
    if (m_pLcdTitleLabel)
        m_pLcdTitleLabel->setText((units.empty() ? name : name + " (" + units + ")").c_str());
    if (m_pLcdCountLabel)
        m_pLcdCountLabel->setText((std::to_string(index + 1) + "/" + std::to_string(getLcdControlCount())).c_str());
    const float normalized = m_pPlugIn->getNormalizedValue(listIndex);
    for (CView* v : m_Lists[kTextEdits].views())
        if (auto* edit = dynamic_cast<CTextEdit*>(v); edit && edit->getTag() == kTagLcdKnob) {
            edit->setValue(normalized);
            if (const auto text = descgui::variableText(*control))
                edit->setText(text->c_str());
            redraw(edit);
            break;
        }
    const float position = descgui::displayPosition(*control, normalized);
    if (CControl* knob = firstKnobWithTag(kTagLcdKnob)) {
        knob->setValue(position);
        redraw(knob);
    }
    return position;
}

// The GUI timer's tick is the one caller while the GUI is open: the meters'
// detectors step once per 50 ms.
void CVkriVSTEditor::onIdleTimer()
{
    if (m_bClosing || !frame)
        return;
    if (!m_bDesignMode && m_pPlugIn && m_bHasTagTable)
        for (CView* v : m_Lists[kMeters].views())
            if (auto* meter = dynamic_cast<CControl*>(v))
                if (const CUICtrl* control = controlForTag(meter->getTag());
                    control && control->m_pCurrentMeterValue) {
                    meter->setValue(loadShared(control->m_pCurrentMeterValue));
                    redraw(meter);
                }
    for (CView* v : m_Lists[kUserViews].views())
        if (dynamic_cast<CViewContainer*>(v))
            redraw(v);
    frame->idle();
}

void CVkriVSTEditor::releaseViews()
{
    if (!frame)
        return;
    for (descgui::CViewList& list : m_Lists)
        list.clear();
    m_pLcdTitleLabel = nullptr;
    m_pLcdCountLabel = nullptr;
    frame->removeAll(true);
}
