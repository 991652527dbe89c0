// The names the designer's palettes and property dialogs offer: control
// tags by kind, fonts, colours and bitmaps of the description.
#include "descgui/runtime/vkri_editor.h"

#include "descgui/runtime/text_values.h"

#include "audio/plugin/plugin.h"

#include <algorithm>
#include <cstring>

namespace {

// Tags that never drive a joystick axis: the joystick's own axes 16 and 17
// of the rack, the assignable buttons, the LCD knobs, the joystick and the
// tab controls.
bool isNonAxisTag(int tag)
{
    static const int kTags[] = {16, 17, 32768, 32769, 32770, 32771, 32772, 32775};
    if (std::find(std::begin(kTags), std::end(kTags), tag) != std::end(kTags))
        return true;
    return tag >= 65536 && tag <= 65567;
}

void addOnce(std::vector<std::string>& names, const char* name)
{
    if (std::find(names.begin(), names.end(), name) == names.end())
        names.emplace_back(name);
}

}  // namespace

const char* CVkriVSTEditor::getControlEnumList(const char* tagName) const
{
    if (!m_pPlugIn || !m_bHasTagTable || !tagName || !m_Document.hasControlTag(tagName))
        return nullptr;
    const CUICtrl* control = controlForTagName(tagName);
    return control ? control->cEnumeratedList : nullptr;
}

bool CVkriVSTEditor::getJoystickTagNames(std::vector<std::string>* names) const
{
    if (!m_pPlugIn || !names)
        return false;
    names->clear();
    names->emplace_back("JOYSTICK_X");
    names->emplace_back("JOYSTICK_Y");
    return getControlTagNames(names, 1, false);
}

bool CVkriVSTEditor::getControlTagNames(std::vector<std::string>* names, int kind, bool clearFirst) const
{
    if (!m_pPlugIn || !names)
        return false;
    if (clearFirst)
        names->clear();
    for (int i = 0;; ++i) {
        const char* name = m_Document.controlTagNameAt(i);
        if (!name)
            break;
        if (kind == 0) {
            names->emplace_back(name);
            continue;
        }
        if (!m_bHasTagTable)
            continue;
        const CUICtrl* control = controlForTagName(name);
        if (kind == 1) {
            if (control && (control->uControlType == FILTER_CONTROL_LED_METER ||
                            control->uControlType == FILTER_CONTROL_COMBO_VARIABLE || control->uControlTheme[31] == 1))
                continue;
            if (isNonAxisTag(descgui::wholeNumber(m_Document.getControlTagAttribute(name, "tag"))))
                continue;
            names->emplace_back(name);
        } else if ((kind == FILTER_CONTROL_RADIO_SWITCH_VARIABLE || kind == FILTER_CONTROL_LED_METER) && control &&
                   static_cast<int>(control->uControlType) == kind) {
            names->emplace_back(name);
        }
    }
    return true;
}

bool CVkriVSTEditor::getFonts(std::vector<descgui::FontRecord>* fonts) const
{
    if (!fonts)
        return true;
    fonts->clear();
    for (int i = 0;; ++i) {
        const char* name = m_Document.fontNameAt(i);
        if (!name)
            break;
        descgui::FontRecord record;
        record.name = name;
        record.fontName = m_Document.getFontAttribute(name, "font-name");
        record.size = m_Document.getFontAttribute(name, "size");
        const pugi::xml_node font = m_Document.findFont(name);
        if (font.attribute("bold"))
            record.bold = font.attribute("bold").value();
        if (font.attribute("italic"))
            record.italic = font.attribute("italic").value();
        fonts->push_back(record);
    }
    return true;
}

bool CVkriVSTEditor::getFontNames(std::vector<std::string>* names) const
{
    if (!names)
        return true;
    names->clear();
    for (int i = 0; const char* name = m_Document.fontNameAt(i); ++i)
        names->emplace_back(name);
    return true;
}

bool CVkriVSTEditor::getColors(std::vector<std::string>* names, std::vector<std::string>* values) const
{
    if (!names || !values)
        return true;
    names->clear();
    values->clear();
    for (int i = 0; const char* name = m_Document.colorNameAt(i); ++i) {
        names->emplace_back(name);
        values->emplace_back(m_Document.getColorAttribute(name, "rgba"));
    }
    return true;
}

bool CVkriVSTEditor::getBitmapNames(std::vector<std::string>* names, const char* type, bool append,
                                    bool alsoUntyped) const
{
    if (!names)
        return false;
    if (!append)
        names->clear();
    auto addOfType = [&](const char* wanted) {
        int cursor = 0;
        while (const char* name = m_Document.nextBitmapOfType(cursor, wanted))
            if (findPngResource(m_Document.getBitmapAttribute(name, "path")))
                addOnce(*names, name);
    };
    addOfType(type ? type : "");
    if (alsoUntyped)
        addOfType("");
    return !names->empty();
}
