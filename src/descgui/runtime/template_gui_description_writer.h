// CTemplateGUIDescriptionWriter: turns a project's template custom GUI (the
// controls on its slots, the assignable-button bar, the LCD control, the
// vector joystick, the free text labels, its colours and size) into the
// lines of a complete GUI description. Each operation fills one line array
// with one part of the document, in document order; the lines carry no line
// ends. The writer reads the project and never changes it; it opens no file
// (the designer saves the joined text: template_gui_description_seed.h).
//
// Every attribute value is written with the XML escapes of '"', '&', '<',
// '>' and '\'', and a tab, line feed or carriage return as a character
// reference, so any name, caption, unit or label text comes back whole but
// for the control characters XML cannot carry, which are left out.
// Window-free: a label's size is measured with the layer's text metrics.
#pragma once

#include "platform/collections_array.h"
#include "platform/cstring.h"
#include "platform/types.h"

class CDSPProject;
class CUICtrl;

class CTemplateGUIDescriptionWriter {
public:
    // The project is read at every call, not owned; null makes every
    // operation fail and leave its array as it was.
    explicit CTemplateGUIDescriptionWriter(const CDSPProject* pProject) : m_pProject(pProject) {}

    // Each operation empties the array, then appends its lines.
    // The XML declaration and the root start tag; false without a project.
    bool writeHeader(CStringArray& lines) const;
    // The root end tag; false without a project.
    bool writeFooter(CStringArray& lines) const;
    // The fonts of the project's label texts: the number of font lines, -1
    // without a project.
    int writeFonts(CStringArray& lines) const;
    // The Background colour, the seven named project colours, the colours
    // of the placed controls and the colours the group templates name by
    // value, each line once: the number of lines after the Background line,
    // -1 without a project.
    int writeColors(CStringArray& lines) const;
    // The designer's records, with the path (a fixed default when empty);
    // false without a project.
    bool writeCustom(CStringArray& lines, CString path) const;
    // The 25 bitmap lines: 25, 0 without a project.
    int writeBitmaps(CStringArray& lines) const;
    // The tags of the placed controls, of the combo boxes, and the eight
    // reserved tags: the number of tag lines, 0 without a project.
    int writeControlTags(CStringArray& lines) const;
    // One group template per placed control, then the assignable buttons,
    // the LCD control and the joystick where the project has them.
    bool writeGroupTemplates(CStringArray& lines) const;
    // The template "Editor": the GUI at its size with a reference view per
    // group and a label per free text label.
    bool writeEditorTemplate(CStringArray& lines) const;

    // The whole document: header, fonts, colors, custom (empty path),
    // bitmaps, control-tags, group templates, "Editor", footer, each line
    // followed by a line feed. Empty without a project.
    CString writeDocument() const;

    // The path the custom section names when it is given none.
    static const char* const kDefaultEditorPath;

    // -- Helpers (also used by the template operations) -----------------------
    // A control counts as placed on the template GUI by its type: a
    // continuous control (100) on a row and column, any other with word 22
    // set. A control named exactly "TypeShit" counts as having word 22 set,
    // without the project being changed.
    static UINT placedWord(const CUICtrl& ctrl);
    static bool isPlacedContinuous(const CUICtrl& ctrl);
    // The colour as six upper-case hex digits, red first.
    static CString colorToHex(COLORREF color);
    // The token between the first opening and the first closing delimiter
    // (the text then keeps what follows the closing one); empty and the text
    // unchanged when they are missing or out of order.
    static CString extractToken(CString& text, const char* open, const char* close);
    // Whether XML 1.0 can carry the character: any but NUL and the control
    // characters below the blank other than tab, line feed and carriage return.
    static bool isCarriedCharacter(char c);
    // The text without the characters XML cannot carry: what a reader gets
    // back of a name, caption or label the document writes.
    static CString carriedText(const CString& value);
    // The text with '&', '"', '<', '>' and '\'' written as XML escapes, a tab,
    // line feed and carriage return as character references, and the
    // characters XML cannot carry left out.
    static CString escapeAttribute(const CString& value);

private:
    CString makeProjectColorLine(int entry, CString name) const;
    static CString makeControlColorLine(const CUICtrl& ctrl, int entry);
    // The colour line named by the value itself (decimal) with its rgba.
    static CString makeColorValueLine(UINT color);
    static bool containsLine(const CStringArray& lines, CString text);
    int findComboControlIndex(UINT controlId) const;
    const char* getComboVariableName(UINT controlId) const;
    int countComboItems(UINT controlId) const;

    // Per-control group templates (template_gui_description_templates.cpp).
    void appendControlTemplate(CStringArray& lines, const CUICtrl& ctrl, int index) const;
    void appendAssignButtonsTemplate(CStringArray& lines) const;
    void appendLcdTemplate(CStringArray& lines) const;
    void appendJoystickTemplate(CStringArray& lines) const;
    void appendEditorLabels(CStringArray& lines) const;

    const CDSPProject* m_pProject;
};
