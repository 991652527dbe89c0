// The value path from the views to the plug-in: the binding tables, the
// position of a view, text entry and the editor's control listener with its
// reserved tags (assignable buttons, LCD, joystick, track pad, tab controls).
#include "descgui/runtime/vkri_editor.h"

#include "descgui/runtime/value_mappings.h"
#include "descgui/runtime/vkri_controls.h"

#include "audio/host/plugin_guard.h"
#include "audio/plugin/plugin.h"
#include "platform/number_text.h"
#include "vstgui/coptionmenu.h"
#include "vstgui/cswitch.h"
#include "vstgui/ctextedit.h"

#include <algorithm>
#include <cmath>
#include <string>

using namespace VSTGUI;

// ---------------------------------------------------------------------------
// Tables

namespace {

void copyTable(std::vector<std::int32_t>& into, const std::int32_t* table, int count)
{
    into.clear();
    if (table && count > 0)
        into.assign(table, table + count);
}

}  // namespace

void CVkriVSTEditor::setTagControlTable(const std::int32_t* table, int count)
{
    copyTable(m_TagTable, table, count);
    m_bHasTagTable = table != nullptr;
}

void CVkriVSTEditor::setLcdControlTable(const std::int32_t* table, int count)
{
    copyTable(m_LcdTable, table, count);
    if (m_nCurrentLcdIndex >= getLcdControlCount())
        m_nCurrentLcdIndex = 0;
}

void CVkriVSTEditor::setLcdControlCount(int count)
{
    if (count < getLcdControlCount())
        m_LcdTable.resize(static_cast<std::size_t>(std::max(count, 0)));
    if (m_nCurrentLcdIndex >= getLcdControlCount())
        m_nCurrentLcdIndex = 0;
}

void CVkriVSTEditor::bindControlTables(const std::int32_t* tagTable, int tagCount, const std::int32_t* lcdTable,
                                       int lcdCount)
{
    setTagControlTable(tagTable, tagCount);
    setLcdControlTable(lcdTable, lcdCount);
    setLcdControlCount(lcdCount);
    updateControlsFromPlugin();
}

void CVkriVSTEditor::bindControlTables(std::vector<std::int32_t> tagTable, std::vector<std::int32_t> lcdTable,
                                       int lcdCount)
{
    m_bHasTagTable = !tagTable.empty();
    m_TagTable = std::move(tagTable);
    m_LcdTable = std::move(lcdTable);
    if (m_nCurrentLcdIndex >= getLcdControlCount())
        m_nCurrentLcdIndex = 0;
    setLcdControlCount(lcdCount);
    updateControlsFromPlugin();
}

int CVkriVSTEditor::controlIndexForTag(int tag) const
{
    // Reserved tags bind no control, even where the table lists their
    // number.
    if (!m_pPlugIn || !m_bHasTagTable || tag < 0 || tag >= kTagAssignButton1)
        return -1;
    // A control's tag number is its index in the plug-in's control list, so
    // the tag binds that control when the table lists it. (Looking the tag's
    // element up by its position would go wrong past a bound control that
    // has no element, such as a drop list outside the joystick's.)
    if (std::find(m_TagTable.begin(), m_TagTable.end(), tag) == m_TagTable.end())
        return -1;
    return tag;
}

CUICtrl* CVkriVSTEditor::lcdControl(int index) const
{
    if (!m_pPlugIn || index < 0 || index >= getLcdControlCount())
        return nullptr;
    return m_pPlugIn->m_UIControlList.getAt(m_LcdTable[static_cast<std::size_t>(index)]);
}

void CVkriVSTEditor::setPlugInFaultHandler(std::function<void(const CPlugInFault&)> handler)
{
    m_PlugInFaultHandler = std::move(handler);
}

template <class Call>
void CVkriVSTEditor::callPlugIn(const char* entry, Call&& call)
{
    if (!m_pPlugIn || m_bPlugInFaulted)
        return;
    runPlugInCall(static_cast<Call&&>(call), [&](const char* what, bool isStd) {
        CPlugInFault fault;
        fault.set(m_pPlugIn->m_PlugInName ? m_pPlugIn->m_PlugInName : "", entry, what, isStd);
        m_bPlugInFaulted = true;
        if (m_PlugInFaultHandler)
            m_PlugInFaultHandler(fault);
    });
}

void CVkriVSTEditor::setValueSentHandler(std::function<void(int index)> handler)
{
    m_ValueSentHandler = std::move(handler);
}

void CVkriVSTEditor::sendNormalizedValue(int index, float normalized)
{
    callPlugIn("userInterfaceChange", [&] { m_pPlugIn->setNormalizedValue(index, normalized); });
    if (m_ValueSentHandler && m_pPlugIn && !m_bPlugInFaulted)
        m_ValueSentHandler(index);
}

// ---------------------------------------------------------------------------
// Positions and text entry

float CVkriVSTEditor::normalizeControlValue(float value, CView* view) const
{
    if (!view)
        return value;
    if (auto* menu = dynamic_cast<COptionMenu*>(view)) {
        const int last = menu->getNbEntries() - 1;
        return last > 0 ? menu->getValue() / static_cast<float>(last) : 0.f;
    }
    if (auto* sw = dynamic_cast<CSwitchBase*>(view))
        return sw->getMax() != 0.f ? sw->getValue() / sw->getMax() : 0.f;
    if (auto* control = dynamic_cast<CControl*>(view))
        return control->getValue();
    return value;
}

float CVkriVSTEditor::parseTextEntry(CTextEdit* edit, const CUICtrl* control)
{
    if (!edit || !control)
        return -1.f;
    const char* typed = edit->getText();
    const float lo = control->fUserDisplayDataLoLimit;
    const float hi = control->fUserDisplayDataHiLimit;
    auto clampToLimits = [&](float v) {
        if (v > hi)
            v = hi;
        if (v < lo)
            v = lo;
        return v;
    };
    auto positionOf = [&](float v) {
        const float f = descgui::fractionOfLimits(v, lo, hi);
        if (control->bLogSlider)
            return descgui::normalizedToLogSlider(f);
        if (control->bExpSlider)
            return descgui::octavePosition(v, lo, hi);
        return f;
    };
    switch (control->uUserDataType) {
    case intData: {
        long long v = leadingInteger(typed);
        if (static_cast<double>(v) > hi)
            v = static_cast<long long>(hi);
        if (static_cast<double>(v) < lo)
            v = static_cast<long long>(lo);
        const float result = positionOf(static_cast<float>(v));
        edit->setValue(result);
        edit->setText(std::to_string(v).c_str());
        return result;
    }
    case floatData:
    case doubleData: {
        const float v = clampToLimits(static_cast<float>(leadingNumber(typed)));
        const float result = positionOf(v);
        edit->setValue(result);
        edit->setText(formatFixed(v, 2).GetString());
        return result;
    }
    case UINTData: {
        const char* list = control->cEnumeratedList ? control->cEnumeratedList : "";
        const std::string text = typed;
        if (std::string(list).find(text) == std::string::npos) {
            const unsigned int u = descgui::uintValue(*control);
            const float result = descgui::fractionOfLimits(static_cast<float>(u), lo, hi);
            edit->setValue(result);
            if (auto entry = descgui::getEnumEntryText(list, static_cast<int>(std::min(u, 0x7FFFFFFFu))))
                edit->setText(entry->c_str());
            return result;
        }
        // Text that is only part of an entry falls back to entry 0, value
        // and text together, so that the plug-in gets what the edit shows.
        const int found = descgui::findEnumIndex(list, text.c_str());
        const int k = std::max(found, 0);
        const float result = descgui::fractionOfLimits(static_cast<float>(k), lo, hi);
        edit->setValue(result);
        edit->setText(found >= 0 ? text.c_str() : descgui::getEnumEntryText(list, 0).value_or("").c_str());
        return result;
    }
    default:
        return 0.f;
    }
}

// ---------------------------------------------------------------------------
// The control listener

void CVkriVSTEditor::valueChanged(CControl* control)
{
    if (!control || !m_pPlugIn || !m_bHasTagTable || m_bDesignMode || m_bClosing)
        return;
    const int tag = control->getTag();
    if (tag < 0)
        return;
    switch (tag) {
    case kTagAssignButton1:
    case kTagAssignButton2:
    case kTagAssignButton3: {
        const int id = 50 + (tag - kTagAssignButton1);
        callPlugIn("userInterfaceChange", [&] { m_pPlugIn->userInterfaceChange(id); });
        return;
    }
    case kTagJoystick:
    case kTagTrackPad:
        xyPadChanged(control);
        return;
    case kTagAlphaWheel:
        alphaWheelChanged(control);
        return;
    case kTagLcdKnob:
        lcdKnobChanged(control);
        return;
    case kTagJoystickX:
    case kTagJoystickY:
    case kTagLcdTitle:
    case kTagLcdCount:
        return;
    default:
        break;
    }
    if (tag >= kTagFirstTabControl && tag <= kTagLastTabControl) {
        const float v = control->getValue();
        propagateValue(tag, normalizeControlValue(v, control), v, control, nullptr);
        syncTabControls(control, tag, static_cast<int>(v));
        return;
    }
    const int index = controlIndexForTag(tag);
    CUICtrl* bound = index >= 0 ? m_pPlugIn->m_UIControlList.getAt(index) : nullptr;
    auto* edit = dynamic_cast<CTextEdit*>(control);
    const float raw = edit ? parseTextEntry(edit, bound) : control->getValue();
    const float position = normalizeControlValue(raw, control);
    float normalized = position;
    if (bound) {
        normalized = descgui::positionToNormalized(position, bound);
        sendNormalizedValue(index, normalized);
    }
    control->invalid();
    propagateValue(tag, normalized, raw, control, bound);
}

void CVkriVSTEditor::xyPadChanged(CControl* control)
{
    auto* pad = dynamic_cast<CVKRIXYPad*>(control);
    if (!pad || !listHolds(kXYPads, pad))
        return;
    float x = 0.f;
    float y = 0.f;
    CXYPad::calculateXY(pad->getValue(), x, y);
    // A joystick pad with no axis bound is the vector joystick.
    if (control->getTag() == kTagJoystick && !pad->isXBound() && !pad->isYBound()) {
        m_fJoystickX = 2.f * x - 1.f;
        m_fJoystickY = 1.f - 2.f * y;
        const auto mix = descgui::computeVectorJoystickMix(m_fJoystickX, m_fJoystickY);
        callPlugIn("handleJoystickChange", [&] {
            m_pPlugIn->handleJoystickChange(static_cast<float>(mix[0]), static_cast<float>(mix[1]),
                                            static_cast<float>(mix[2]), static_cast<float>(mix[3]),
                                            static_cast<float>(mix[4]), static_cast<float>(mix[5]));
        });
        return;
    }
    // The plug-in's y grows upwards, the pad's downwards. An unbound axis
    // drives nothing.
    if (pad->isXBound())
        sendPadAxis(pad->getTagX(), x, pad);
    if (pad->isYBound())
        sendPadAxis(pad->getTagY(), 1.f - y, pad);
}

void CVkriVSTEditor::sendPadAxis(int tag, float position, CControl* pad)
{
    const int index = controlIndexForTag(tag);
    CUICtrl* bound = index >= 0 ? m_pPlugIn->m_UIControlList.getAt(index) : nullptr;
    const float normalized = descgui::positionToNormalized(position, bound);
    if (bound)
        sendNormalizedValue(index, normalized);
    propagateValue(tag, normalized, position, pad, bound);
}

void CVkriVSTEditor::alphaWheelChanged(CControl* control)
{
    const int last = getLcdControlCount() - 1;
    const int k = static_cast<int>(static_cast<float>(std::max(last, 0)) * control->getValue());
    if (k == m_nCurrentLcdIndex || k < 0 || k > std::max(last, 0))
        return;
    m_nCurrentLcdIndex = k;
    const float position = updateLcd(k);
    if (CUICtrl* bound = lcdControl(k))
        propagateValue(m_LcdTable[static_cast<std::size_t>(k)], position, position, control, bound);
}

void CVkriVSTEditor::lcdKnobChanged(CControl* control)
{
    CUICtrl* bound = lcdControl(m_nCurrentLcdIndex);
    if (!bound)
        return;
    const int index = m_LcdTable[static_cast<std::size_t>(m_nCurrentLcdIndex)];
    // Typed text is parsed first, so that the plug-in gets the new value.
    auto* edit = dynamic_cast<CTextEdit*>(control);
    const float position = edit ? parseTextEntry(edit, bound) : control->getValue();
    const float normalized = descgui::positionToNormalized(position, bound);
    sendNormalizedValue(index, normalized);
    if (edit)
        setKnobsWithTag(kTagLcdKnob, position);
    else if (dynamic_cast<CAnimKnob*>(control))
        updateTextEdits(kTagLcdKnob, control, bound);
    propagateValue(index, normalized, control->getValue(), control, bound);
}
