// One element line of the template-GUI description writer: its tabs, "<",
// the element name, each attribute as a blank, the name, "=" and the
// escaped value in double quotes, then "/>" (no children) or ">" (a start
// tag). Numbers are written in decimal, unsigned or signed as the caller
// gives them.
#pragma once

#include "descgui/runtime/template_gui_description_writer.h"

#include "platform/cstring.h"
#include "platform/types.h"

namespace descgui::writer {

class Line {
public:
    Line(int tabs, const char* element)
    {
        for (int i = 0; i < tabs; ++i)
            m_text += '\t';
        m_text += '<';
        m_text += element;
    }
    Line& add(const char* name, const CString& value)
    {
        m_text += ' ';
        m_text += name;
        m_text += "=\"";
        m_text += CTemplateGUIDescriptionWriter::escapeAttribute(value);
        m_text += '"';
        return *this;
    }
    Line& add(const char* name, const char* value) { return add(name, CString(value ? value : "")); }
    // The seven style flags of labels, edit boxes, menus and pads, each "false".
    Line& styleFlags()
    {
        for (const char* flag : {"style-3D-in", "style-3D-out", "style-no-draw", "style-no-frame", "style-no-text",
                                 "style-round-rect", "style-shadow-text"})
            add(flag, "false");
        return *this;
    }
    CString closed() const { return m_text + "/>"; }
    CString open() const { return m_text + ">"; }

private:
    CString m_text;
};

inline CString unsignedText(UINT value)
{
    CString text;
    text.Format("%u", value);
    return text;
}

inline CString signedText(int value)
{
    CString text;
    text.Format("%d", value);
    return text;
}

// "a, b" from two unsigned numbers (a point or a size).
inline CString pairText(UINT a, UINT b) { return unsignedText(a) + ", " + unsignedText(b); }

}  // namespace descgui::writer
