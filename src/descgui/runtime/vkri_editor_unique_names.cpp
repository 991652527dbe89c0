// Free names for new group instances and for copies of templates: no
// template and no user template of the description may hold them yet.
#include "descgui/runtime/vkri_editor.h"

#include <cstring>
#include <string>

namespace {

// Whether a blank follows the first character somewhere.
bool holdsBlankAfterFirst(const std::string& text) { return text.size() > 1 && text.find(' ', 1) != std::string::npos; }

constexpr const char* kKnobGroupPrefix = "Vkri KnobGroup ";
constexpr const char* kSliderGroupPrefix = "Vkri SliderGroup ";
constexpr const char* kRadioButtonGroupPrefix = "Vkri RadioButtonGroup ";
constexpr const char* kSwitchGroupPrefix = "Vkri 2-StateSwitchGroup ";
constexpr const char* kMeterGroupPrefix = "Vkri MeterGroup ";
constexpr const char* kAssignButtonGroupPrefix = "Vkri AssignButtonGroup ";
constexpr const char* kLcdGroupPrefix = "Vkri LCDGroup ";
constexpr const char* kJoystickGroupPrefix = "Vkri JSGroup ";

// The name prefix of a copied template's "vkritemplate-type".
std::string prefixOfType(const char* type)
{
    static const struct {
        const char* type;
        const char* prefix;
    } kPrefixes[] = {
        {"knobgroup", kKnobGroupPrefix},
        {"slidergroup", kSliderGroupPrefix},
        {"twostateswitchgroup", kSwitchGroupPrefix},
        {"radiobuttongroup", kRadioButtonGroupPrefix},
        {"assignbuttongroup", kAssignButtonGroupPrefix},
        {"metergroup", kMeterGroupPrefix},
        {"lcdcontrol", kLcdGroupPrefix},
        {"joystickcontrol", kJoystickGroupPrefix},
        {"imagecontrol", "VKRI Image"},
        {"userViewContainer", "User ViewContainer"},
    };
    for (const auto& p : kPrefixes)
        if (std::strcmp(type, p.type) == 0)
            return p.prefix;
    return type;
}

}  // namespace

std::string CVkriVSTEditor::makeUniqueTemplateName(std::string prefix) const
{
    if (!holdsBlankAfterFirst(prefix))
        prefix += ' ';
    for (long long n = 0;; ++n) {
        std::string candidate = prefix + std::to_string(n);
        if (!m_Document.hasUserTemplate(candidate.c_str()) && !m_Document.hasTemplate(candidate.c_str()))
            return candidate;
    }
}

std::string CVkriVSTEditor::uniqueKnobGroupName() const { return makeUniqueTemplateName(kKnobGroupPrefix); }
std::string CVkriVSTEditor::uniqueSliderGroupName() const { return makeUniqueTemplateName(kSliderGroupPrefix); }
std::string CVkriVSTEditor::uniqueRadioButtonGroupName() const
{
    return makeUniqueTemplateName(kRadioButtonGroupPrefix);
}
std::string CVkriVSTEditor::uniqueSwitchGroupName() const { return makeUniqueTemplateName(kSwitchGroupPrefix); }
std::string CVkriVSTEditor::uniqueMeterGroupName() const { return makeUniqueTemplateName(kMeterGroupPrefix); }
std::string CVkriVSTEditor::uniqueAssignButtonGroupName() const
{
    return makeUniqueTemplateName(kAssignButtonGroupPrefix);
}
std::string CVkriVSTEditor::uniqueLcdGroupName() const { return makeUniqueTemplateName(kLcdGroupPrefix); }
std::string CVkriVSTEditor::uniqueJoystickGroupName() const { return makeUniqueTemplateName(kJoystickGroupPrefix); }
std::string CVkriVSTEditor::uniqueViewContainerName() const { return makeUniqueTemplateName("User ViewContainer "); }
std::string CVkriVSTEditor::uniqueSwitchViewName() const { return makeUniqueTemplateName("UISwitchView "); }

std::string CVkriVSTEditor::uniqueNameForTemplateType(pugi::xml_node templateElement, bool /*copyingTemplate*/) const
{
    const char* type = templateElement.attribute("vkritemplate-type").value();
    if (*type)
        return makeUniqueTemplateName(prefixOfType(type));
    const std::string name = templateElement.attribute("name").value();
    if (name.empty())
        return "Default";
    // A numbered name ("Vkri KnobGroup 3") keeps its words and takes a free number.
    if (!holdsBlankAfterFirst(name))
        return makeUniqueTemplateName(name + ' ');
    return makeUniqueTemplateName(name.substr(0, name.rfind(' ') + 1));
}

std::unique_ptr<std::string[]> CVkriVSTEditor::getUserTemplateNames(int* count) const
{
    const int n = m_Document.countUserTemplates();
    auto names = std::make_unique<std::string[]>(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        names[static_cast<std::size_t>(i)] = m_Document.userTemplateNameAt(i);
    if (count)
        *count = n;
    return names;
}
