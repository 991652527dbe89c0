#include "descgui/runtime/template_gui_description_writer.h"

#include "descgui/runtime/template_gui_description_line.h"

#include "app/utilities.h"
#include "audio/plugin/pluginconstants.h"
#include "project/comma_list.h"
#include "project/dsp_project.h"

#include <cstring>

using descgui::writer::Line;
using descgui::writer::signedText;
using descgui::writer::unsignedText;

const char* const CTemplateGUIDescriptionWriter::kDefaultEditorPath =
    "C:\\\\VST3 SDK\\\\public.sdk\\\\samples\\\\vst\\\\velkari\\\\resources\\\\vstgui.uidesc";

namespace {

constexpr const char* kTokenOpen = "[{[";
constexpr const char* kTokenClose = "}}]";

}  // namespace

// -- Helpers ----------------------------------------------------------------------

UINT CTemplateGUIDescriptionWriter::placedWord(const CUICtrl& ctrl)
{
    // A control of that name counts as placed wherever it is, so its
    // tag, colours and templates are written every time alike.
    if (ctrl.cControlName && std::strcmp(ctrl.cControlName, "TypeShit") == 0)
        return 1;
    return ctrl.uControlTheme[22];
}

bool CTemplateGUIDescriptionWriter::isPlacedContinuous(const CUICtrl& ctrl)
{
    return ctrl.nGUIRow != -1 && ctrl.nGUIColumn != -1;
}

CString CTemplateGUIDescriptionWriter::colorToHex(COLORREF color)
{
    CString text;
    text.Format("%02X%02X%02X", static_cast<unsigned>(color & 0xFF), static_cast<unsigned>((color >> 8) & 0xFF),
                static_cast<unsigned>((color >> 16) & 0xFF));
    return text;
}

CString CTemplateGUIDescriptionWriter::extractToken(CString& text, const char* open, const char* close)
{
    const int p = text.Find(open);
    const int q = text.Find(close);
    if (p < 0 || q < 0 || p >= q)
        return CString();
    const int start = p + static_cast<int>(std::strlen(open));
    const CString token = q > start ? text.Mid(start, q - start) : CString();
    text = text.Mid(q + static_cast<int>(std::strlen(close)));
    return token;
}

bool CTemplateGUIDescriptionWriter::isCarriedCharacter(char c)
{
    // XML 1.0 has no place for NUL nor for the other control characters
    // below the blank except tab, line feed and carriage return, not even as
    // a character reference: a reader stops at them.
    const unsigned char u = static_cast<unsigned char>(c);
    return u >= 0x20 || c == '\t' || c == '\n' || c == '\r';
}

CString CTemplateGUIDescriptionWriter::carriedText(const CString& value)
{
    CString out;
    for (int i = 0; i < value.GetLength(); ++i)
        if (isCarriedCharacter(value[i]))
            out += value[i];
    return out;
}

CString CTemplateGUIDescriptionWriter::escapeAttribute(const CString& value)
{
    CString out;
    for (int i = 0; i < value.GetLength(); ++i) {
        const char c = value[i];
        if (!isCarriedCharacter(c))
            continue;
        switch (c) {
        case '&': out += "&amp;"; break;
        case '"': out += "&quot;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '\'': out += "&apos;"; break;
        // A reader turns a tab or a line end in a value into a blank: as a
        // character reference it comes back as it was.
        case '\t': out += "&#9;"; break;
        case '\n': out += "&#10;"; break;
        case '\r': out += "&#13;"; break;
        default: out += c; break;
        }
    }
    return out;
}

CString CTemplateGUIDescriptionWriter::makeProjectColorLine(int entry, CString name) const
{
    const UINT color = m_pProject->m_uControlTheme[entry];
    if (name.IsEmpty())
        name = unsignedText(color);
    CString line = Line(1, "color").add("name", name).add("rgba", "#" + colorToHex(color) + "ff").closed();
    return line.MakeLower();
}

CString CTemplateGUIDescriptionWriter::makeControlColorLine(const CUICtrl& ctrl, int entry)
{
    return makeColorValueLine(ctrl.uControlTheme[entry]);
}

CString CTemplateGUIDescriptionWriter::makeColorValueLine(UINT color)
{
    CString line =
        Line(1, "color").add("name", unsignedText(color)).add("rgba", "#" + colorToHex(color) + "ff").closed();
    return line.MakeLower();
}

bool CTemplateGUIDescriptionWriter::containsLine(const CStringArray& lines, CString text)
{
    for (INT_PTR i = 0; i < lines.GetSize(); ++i)
        if (lines[i] == text)
            return true;
    return false;
}

int CTemplateGUIDescriptionWriter::findComboControlIndex(UINT controlId) const
{
    const CUIControlList& list = m_pProject->m_UIControlList;
    for (int i = 0; const CUICtrl* p = list.getAt(i); ++i)
        if (p->uControlType == FILTER_CONTROL_COMBO_VARIABLE && p->uControlId == controlId)
            return i;
    return -1;
}

const char* CTemplateGUIDescriptionWriter::getComboVariableName(UINT controlId) const
{
    const CUICtrl* p = m_pProject->m_UIControlList.getAt(findComboControlIndex(controlId));
    return p ? p->cVariableName : nullptr;
}

int CTemplateGUIDescriptionWriter::countComboItems(UINT controlId) const
{
    const CUICtrl* p = m_pProject->m_UIControlList.getAt(findComboControlIndex(controlId));
    return p ? countCommaListItems(CString(p->cEnumeratedList ? p->cEnumeratedList : "")) : 0;
}

// -- Document frame -------------------------------------------------------------

bool CTemplateGUIDescriptionWriter::writeHeader(CStringArray& lines) const
{
    if (!m_pProject)
        return false;
    lines.RemoveAll();
    lines.Add("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
    lines.Add("<vstgui-ui-description version=\"1\">");
    return true;
}

bool CTemplateGUIDescriptionWriter::writeFooter(CStringArray& lines) const
{
    if (!m_pProject)
        return false;
    lines.RemoveAll();
    lines.Add("</vstgui-ui-description>");
    return true;
}

// -- Sections ---------------------------------------------------------------------

int CTemplateGUIDescriptionWriter::writeFonts(CStringArray& lines) const
{
    if (!m_pProject)
        return -1;
    lines.RemoveAll();
    lines.Add("<fonts>");
    int count = 0;
    for (const char* label : m_pProject->m_TextLabels) {
        if (!label || !*label)
            continue;
        CString text(label);
        const CString face = extractToken(text, kTokenOpen, kTokenClose);
        const CString size = extractToken(text, kTokenOpen, kTokenClose);
        const CString weight = extractToken(text, kTokenOpen, kTokenClose);
        Line line(1, "font");
        if (stringToInt(weight) > 699)
            line.add("bold", "true");
        lines.Add(line.add("font-name", face).add("name", face).add("size", size).closed());
        ++count;
    }
    lines.Add("</fonts>");
    return count;
}

int CTemplateGUIDescriptionWriter::writeColors(CStringArray& lines) const
{
    if (!m_pProject)
        return -1;
    lines.RemoveAll();
    lines.Add("<colors>");
    lines.Add("<color name=\"Background\" rgba=\"#a5a5a5ff\"/>");
    int count = 0;
    auto append = [&](const CString& line) {
        if (containsLine(lines, line))
            return;
        lines.Add(line);
        ++count;
    };
    struct Named {
        const char* name;
        int entry;
    };
    for (const Named& c : {Named{"MAIN_BLURB_COLOR", 38}, Named{"LCD_OFF_COLOR", 32}, Named{"LCD_ON_COLOR", 33},
                           Named{"LCD_BACK_COLOR", 34}, Named{"JS_BACK_COLOR", 35}, Named{"JS_STICK_COLOR", 36},
                           Named{"JS_BORDER_COLOR", 37}})
        append(makeProjectColorLine(c.entry, c.name));
    const CUIControlList& list = m_pProject->m_UIControlList;
    for (const CUICtrl* p = list.first(); p; p = list.next(p)) {
        const bool placed = p->uControlType == FILTER_CONTROL_CONTINUOUSLY_VARIABLE ? isPlacedContinuous(*p)
                                                                                      : placedWord(*p) != 0;
        if (!placed)
            continue;
        for (int entry : {6, 7, 8, 9, 11, 13, 15, 16, 18, 19, 4, 3})
            append(makeControlColorLine(*p, entry));
    }
    // The group templates also name the fixed colours yellow, grey and
    // black and the project's colours 4, 8 and 12 by value; each is defined
    // here too, or its views would draw in a default colour instead.
    for (UINT fixed : {65535u, 8355711u, 0u})
        append(makeColorValueLine(fixed));
    for (int entry : {4, 8, 12})
        append(makeColorValueLine(m_pProject->m_uControlTheme[entry]));
    lines.Add("</colors>");
    return count;
}

bool CTemplateGUIDescriptionWriter::writeCustom(CStringArray& lines, CString path) const
{
    if (!m_pProject)
        return false;
    lines.RemoveAll();
    lines.Add("<custom>");
    lines.Add(Line(1, "attributes").add("Path", path.IsEmpty() ? CString(kDefaultEditorPath) : path)
                  .add("name", "VST3Editor")
                  .closed());
    for (const char* record :
         {"<attributes name=\"FocusDrawing\"/>", "<attributes Size=\"2, 2\" name=\"UIGridController\"/>",
          "<attributes SelectedTemplate=\"Editor\" name=\"UITemplateController\"/>",
          "<attributes name=\"UIAttributesController\"/>",
          "<attributes EditorSize=\"0, 0, 1024, 768\" SplitViewSize_0_0=\"0.658838071693448660000\" "
          "SplitViewSize_0_1=\"0.328800988875154520000\" SplitViewSize_1_0=\"0.483312731767614360000\" "
          "SplitViewSize_1_1=\"0.506798516687268270000\" SplitViewSize_2_0=\"0.691446842525979210000\" "
          "SplitViewSize_2_1=\"0.300559552358113490000\" TabSwitchValue=\"0\" WriteRCFile=\"true\" "
          "name=\"UIEditController\"/>",
          "<attributes SelectedRow=\"-1\" name=\"UIViewCreatorDataSource\"/>",
          "<attributes SelectedRow=\"-1\" name=\"UITagsDataSource\"/>",
          "<attributes SelectedRow=\"-1\" name=\"UIColorsDataSource\"/>",
          "<attributes SelectedRow=\"-1\" name=\"UIBitmapsDataSource\"/>",
          "<attributes SelectedRow=\"-1\" name=\"UIFontsDataSource\"/>"})
        lines.Add(CString("\t") + record);
    lines.Add("</custom>");
    return true;
}

int CTemplateGUIDescriptionWriter::writeBitmaps(CStringArray& lines) const
{
    if (!m_pProject)
        return 0;
    lines.RemoveAll();
    lines.Add("<bitmaps>");
    struct Bitmap {
        const char* name;
        const char* offsets;  // nine-part tiling, or none
    };
    const Bitmap bitmaps[] = {
        {"amberonoff", nullptr},    {"background", "150, 160, 150, 160"}, {"groupframe", "25, 25, 25, 25"},
        {"knob", nullptr},          {"twossamber", nullptr},              {"assignbamber", nullptr},
        {"rbstripamber8", nullptr}, {"rbstripamber7", nullptr},           {"rbstripamber6", nullptr},
        {"rbstripamber5", nullptr}, {"rbstripamber4", nullptr},           {"rbstripamber3", nullptr},
        {"rbstripamber2", nullptr}, {"vsbackground", nullptr},            {"vshandle", nullptr},
        {"vshandle", nullptr},      {"vuledoff", nullptr},                {"vuledon", nullptr},
        {"vuledoffinv", nullptr},   {"vuledoninv", nullptr},              {"blackgearknob", nullptr},
        {"alphablackgearknob1", nullptr}, {"alphablackgearknob2", nullptr}, {"vsbackshort56", nullptr},
        {"vshandsmall56", nullptr},
    };
    int count = 0;
    for (const Bitmap& b : bitmaps) {
        Line line(1, "bitmap");
        line.add("name", b.name);
        if (b.offsets)
            line.add("nineparttiled-offsets", b.offsets);
        lines.Add(line.add("path", CString(b.name) + ".png").closed());
        ++count;
    }
    lines.Add("</bitmaps>");
    return count;
}

int CTemplateGUIDescriptionWriter::writeControlTags(CStringArray& lines) const
{
    if (!m_pProject)
        return 0;
    lines.RemoveAll();
    lines.Add("<control-tags>");
    int count = 0;
    auto append = [&](const CString& name, const CString& tag) {
        lines.Add(Line(1, "control-tag").add("name", name).add("tag", tag).closed());
        ++count;
    };
    const CUIControlList& list = m_pProject->m_UIControlList;
    for (int i = 0; const CUICtrl* p = list.getAt(i); ++i) {
        const UINT* e = p->uControlTheme;
        if (p->uControlType == FILTER_CONTROL_CONTINUOUSLY_VARIABLE) {
            if (e[31] == 0 && !isPlacedContinuous(*p))
                continue;
        } else if (p->uControlType != FILTER_CONTROL_COMBO_VARIABLE && placedWord(*p) == 0 && e[31] == 0) {
            continue;
        }
        append(p->cControlName ? p->cControlName : "", intToString(i));
    }
    struct Reserved {
        const char* name;
        int tag;
    };
    for (const Reserved& r : {Reserved{"ASSIGNBUTTON_1", 32768}, Reserved{"ASSIGNBUTTON_2", 32769},
                              Reserved{"ASSIGNBUTTON_3", 32770}, Reserved{"ALPHA_WHEEL", 32771},
                              Reserved{"LCD_KNOB", 32772}, Reserved{"JOYSTICK_X", 32773},
                              Reserved{"JOYSTICK_Y", 32774}, Reserved{"JOYSTICK", 32775}})
        append(r.name, signedText(r.tag));
    lines.Add("</control-tags>");
    return count;
}

// -- The whole document -----------------------------------------------------------

CString CTemplateGUIDescriptionWriter::writeDocument() const
{
    CString text;
    if (!m_pProject)
        return text;
    CStringArray lines;
    auto join = [&] {
        for (INT_PTR i = 0; i < lines.GetSize(); ++i)
            text += lines[i] + "\n";
    };
    writeHeader(lines);
    join();
    writeFonts(lines);
    join();
    writeColors(lines);
    join();
    writeCustom(lines, CString());
    join();
    writeBitmaps(lines);
    join();
    writeControlTags(lines);
    join();
    writeGroupTemplates(lines);
    join();
    writeEditorTemplate(lines);
    join();
    writeFooter(lines);
    join();
    return text;
}
