// The designer's edits of document-wide settings (control tags, knob mode,
// background and label colours) and its small queries on the description.
#include "descgui/runtime/vkri_editor.h"

#include "descgui/runtime/text_values.h"

#include "audio/plugin/plugin.h"
#include "vstgui/vstgui.h"

#include <cstring>
#include <string>

using namespace VSTGUI;

bool CVkriVSTEditor::hasLcdControl() const { return firstKnobWithTag(kTagAlphaWheel) != nullptr; }

bool CVkriVSTEditor::getNinePartOffsets(const char* bitmapName, int* left, int* top, int* right, int* bottom) const
{
    double l = 0, t = 0, r = 0, b = 0;
    const char* offsets = m_Document.getBitmapAttribute(bitmapName, "nineparttiled-offsets");
    const bool read = offsets && *offsets && parseNinePartOffsets(offsets, l, t, r, b);
    if (!read)
        l = t = r = b = 0;
    int* outputs[] = {left, top, right, bottom};
    const double values[] = {l, t, r, b};
    for (int i = 0; i < 4; ++i)
        if (outputs[i])
            *outputs[i] = static_cast<int>(values[i]);
    return read;
}

bool CVkriVSTEditor::isControlMeterInverted(std::string tagName) const
{
    const CUICtrl* control = controlForTagName(tagName.c_str());
    return control && control->bUpsideDownMeter;
}

bool CVkriVSTEditor::addControlTag(std::string name, std::string tag)
{
    return m_Document.addControlTag(name.c_str(), tag.c_str());
}

bool CVkriVSTEditor::setKnobAction(int knobAction)
{
    if (!m_Document.setCustomAttribute("KnobAction", std::to_string(knobAction).c_str()))
        return false;
    m_nKnobAction = knobAction;
    return true;
}

bool CVkriVSTEditor::setBackgroundColor(const char* colorName, std::uint32_t colorRef, CView* view)
{
    if (!view)
        view = frame;
    if (!colorName || !*colorName)
        return false;
    ensureColor(colorName, colorRef);
    CColor color;
    if (!lookupStandardColor(colorName, color)) {
        if (!m_Document.hasColor(colorName))
            return false;
        color = resolveColor(colorName);
    }
    if (auto* container = dynamic_cast<CViewContainer*>(view))
        container->setBackgroundColor(color);
    setNodeAttribute(getViewNode(view), "background-color", colorName);
    if (view)
        view->invalid();
    return true;
}

bool CVkriVSTEditor::setDefaultLabelColor(const char* colorName, std::uint32_t colorRef)
{
    const char* name = colorName ? colorName : "";
    m_Document.setCustomAttribute("default-blurb-color", name);
    // Labels placed later resolve the name too, also when no label is listed now.
    ensureColor(name, colorRef);
    const CColor value(static_cast<uint8>(colorRef & 0xFF), static_cast<uint8>((colorRef >> 8) & 0xFF),
                       static_cast<uint8>((colorRef >> 16) & 0xFF), 255);
    for (CView* label : m_Lists[kTextLabels].views()) {
        const char* type = CUidescDocument::getAttribute(getViewNode(label), "vkrilabel-type");
        if (std::strcmp(type, "LCDLabel") == 0 || std::strcmp(type, "radiobtnlabel") == 0)
            continue;
        setTextColors(label, "font-color", name, value);
    }
    return true;
}

const char* CVkriVSTEditor::getTemplateBitmap() const
{
    const char* bitmap = m_Document.getTemplateAttribute(m_sTemplateName.c_str(), "bitmap");
    return bitmap && *bitmap ? bitmap : nullptr;
}

const char* CVkriVSTEditor::getTemplateBackgroundColor() const
{
    const char* color = m_Document.getTemplateAttribute(m_sTemplateName.c_str(), "background-color");
    return color && *color ? color : nullptr;
}
