// Projects on the template custom GUI for the description writer's tests:
// control records placed on the template as its set-ups leave them, a
// project using every group kind, and the writer's lines read back.
#pragma once

#include "descgui/runtime/template_gui_description_writer.h"

#include "audio/plugin/pluginconstants.h"
#include "platform/collections_array.h"
#include "project/dsp_project.h"

#include <pugixml.hpp>

#include <cstring>
#include <string>
#include <vector>

namespace velkari::test::tgui {

inline void setText(char* buffer, const std::string& text)
{
    std::strncpy(buffer, text.c_str(), UI_CTRL_TEXT_SIZE - 1);
    buffer[UI_CTRL_TEXT_SIZE - 1] = '\0';
}

inline CUICtrl control(UINT type, const std::string& name, UINT id = 0)
{
    CUICtrl c;
    c.uControlType = type;
    c.uControlId = id;
    setText(c.m_cControlNameText, name);
    setText(c.m_cVariableNameText, "m_" + name);
    return c;
}

// A knob (shape 0) or slider (shape 1) group on the template at (x, y).
inline CUICtrl continuous(const std::string& name, UINT shape, UINT x, UINT y, bool valueBox = false)
{
    CUICtrl c = control(FILTER_CONTROL_CONTINUOUSLY_VARIABLE, name);
    c.nGUIRow = 0;
    c.nGUIColumn = 0;
    c.uControlTheme[0] = shape;
    c.uControlTheme[5] = valueBox ? 1 : 0;
    c.uControlTheme[23] = x;
    c.uControlTheme[24] = y;
    setText(c.m_cControlUnitsText, " dB ");
    return c;
}

// A radio switch with its list, placed at (x, y).
inline CUICtrl radio(const std::string& name, const std::string& list, UINT x = 0, UINT y = 0)
{
    CUICtrl c = control(FILTER_CONTROL_RADIO_SWITCH_VARIABLE, name);
    setText(c.m_cEnumeratedListText, list);
    c.uControlTheme[22] = 1;
    c.uControlTheme[23] = x;
    c.uControlTheme[24] = y;
    return c;
}

inline CUICtrl meter(const std::string& name, UINT x, UINT y, bool inverted = false)
{
    CUICtrl c = control(FILTER_CONTROL_LED_METER, name);
    c.bUpsideDownMeter = inverted;
    c.uControlTheme[22] = 1;
    c.uControlTheme[23] = x;
    c.uControlTheme[24] = y;
    return c;
}

inline CUICtrl combo(const std::string& name, UINT id, const std::string& list)
{
    CUICtrl c = control(FILTER_CONTROL_COMBO_VARIABLE, name, id);
    setText(c.m_cEnumeratedListText, list);
    return c;
}

// A label text as the template's label set-up stores it.
inline std::string labelText(const std::string& title, const std::string& face, int size, int weight)
{
    return title + "[{[" + face + "}}][{[" + std::to_string(size) + "}}][{[" + std::to_string(weight) + "}}]";
}

// A project of 600 x 330 using every group kind: a knob group with its value
// box, a slider group, a two-state switch, a radio-button group, a meter
// group, the four joystick option menus, the assignable buttons, the LCD
// control, the joystick and two free text labels.
inline void useEveryGroupKind(CDSPProject& p)
{
    p.m_nGUIType = 68;
    p.m_uControlTheme[41] = 600;
    p.m_uControlTheme[42] = 330;
    p.m_uControlTheme[38] = 0x00FFFFFF;
    CUICtrl volume = continuous("Volume", 0, 10, 10, true);
    volume.uControlTheme[7] = 0x0000FF00;
    volume.uControlTheme[8] = 0x00202020;
    p.m_UIControlList.append(volume);
    p.m_UIControlList.append(continuous("Cutoff", 1, 95, 10));
    p.m_UIControlList.append(radio("Bypass", "SWITCH_OFF,SWITCH_ON", 180, 10));
    p.m_UIControlList.append(radio("Mode", "LP,HP,BP", 290, 10));
    p.m_UIControlList.append(meter("Level", 250, 10));
    for (UINT id = 60; id <= 63; ++id)
        p.m_UIControlList.append(combo("Axis" + std::to_string(id), id, "one,two,three"));
    p.m_uControlTheme[31] = 1;  // the assignable-button bar
    p.m_uControlTheme[29] = 10;
    p.m_uControlTheme[30] = 290;
    p.m_uControlTheme[25] = 1;  // the LCD control
    p.m_uControlTheme[23] = 10;
    p.m_uControlTheme[24] = 180;
    p.m_uControlTheme[28] = 1;  // the joystick
    p.m_uControlTheme[26] = 240;
    p.m_uControlTheme[27] = 180;
    p.setTextLabel(0, labelText("Velkari Filter", "Sans", 14, 700).c_str());
    p.m_uLabelCX[0] = 380;
    p.m_uLabelCY[0] = 20;
    p.setTextLabel(1, labelText("by the tests", "Sans", 12, 400).c_str());
    p.m_uLabelCX[1] = 380;
    p.m_uLabelCY[1] = 50;
}

inline std::vector<std::string> linesOf(const CStringArray& lines)
{
    std::vector<std::string> out;
    for (INT_PTR i = 0; i < lines.GetSize(); ++i)
        out.push_back(lines[i].str());
    return out;
}

// The lines parsed as the children of one root element.
inline bool parseLines(pugi::xml_document& doc, const CStringArray& lines)
{
    std::string text = "<root>";
    for (const std::string& line : linesOf(lines))
        text += line + "\n";
    text += "</root>";
    return doc.load_string(text.c_str());
}

}  // namespace velkari::test::tgui
