// What the control property dialogs share: the property grid's set-up and
// rows, the control record's texts, and the checks of the names and
// enumerated lists that go into the generated plug-in source.
#pragma once

#include "platform/cstring.h"
#include "platform/types.h"

#include <initializer_list>

class CGridCtrl;
class CStringList;
class CUICtrl;
class CWnd;

namespace velkari::dialogs {

// How a dialog lays its grid out. Widths are in hundredths of the grid's
// width (truncated); with centreSpare, half of what the hundredths leave
// over (less one pixel) is added to both columns.
struct PropertyGridLayout {
    int nameWidth;             // "UI Item"
    int valueWidth;            // "Property", also the width the last column keeps
    bool centreSpare = false;
    bool thirdColumn = false;  // an empty, centred column of width 0
    int firstEditableRow = 2;
    int lastEditableRow = 2;
    bool setCaretPreference = false;
    bool caretAtEnd = false;   // with setCaretPreference
};

// Empties the grid of columns, puts in "UI Item" and "Property" (and the
// third column), and sets the grid up for editing column 1 of the editable
// rows in place, reporting committed edits to pOwner (message 6006).
void setupPropertyGrid(CGridCtrl& grid, CWnd* pOwner, const PropertyGridLayout& layout);

// A row: its property name in column 0 and its value in column 1.
void addPropertyRow(CGridCtrl& grid, int row, const char* name, const CString& value);
// A row whose value is chosen from a drop-down list (the grid owns the
// list): the cell takes the colour and the default text, then the value.
void addPropertyDropRow(CGridCtrl& grid, int row, const char* name, COLORREF colour, CStringList* pChoices,
                        const char* defaultText, const CString& value);
void addPropertyDropRow(CGridCtrl& grid, int row, const char* name, COLORREF colour,
                        std::initializer_list<const char*> choices, const char* defaultText, const CString& value);

// The drop-list colour of the button, combo and joystick MIDI dialogs (a
// COLORREF, so blue) and of the LED meter dialog.
inline constexpr COLORREF kDropCellBlue = 0xFF0000;
inline constexpr COLORREF kDropCellWhite = 0xFFFFFF;

// The texts of "Control Method" and their reading.
inline constexpr const char* kAutomaticMethod = "automatic (recommended)";
inline constexpr const char* kOwnerMethod = "owner control (advanced)";
const char* controlMethodText(bool bOwnerControl);
inline bool isOwnerControlText(const CString& text) { return text == kOwnerMethod; }

// ---- the control record's texts ----

// A text into one of the record's 1024-character buffers: at most 1023
// characters, then the terminator.
void setRecordText(char* pBuffer, const CString& text);
// The record's text (a null pointer reads as empty).
CString recordText(const char* pText);
// Points the name, units, variable-name and meter-variable texts at the
// record's own buffers, taking over what they pointed at.
void ownRecordTexts(CUICtrl& ctrl);

// ---- names and lists that go into the generated source ----

inline constexpr const char* kVariableNameChars =
    "Variable name can only contain letters, numbers and the underscore symbol, no spaces are allowed.";
inline constexpr const char* kVariableNameInUse = "Variable name is already in use.";
inline constexpr const char* kEnumNoCommas = "Enumerated Variables must be separated by commas!";
inline constexpr const char* kEnumRepeatedCommas =
    "Enumerated Variable list has multiple commas in it (e.g. ,,) please remove repeated commas.";
inline constexpr const char* kEnumReservedWord =
    "Enumerated Variables can not contain the word 'this' or any other reserved C++ word.";

// Whether the name is one of the blank-separated names (exact comparison).
bool isNameInUse(const CString& name, const CString& usedNames);
// The blank-separated names without the first that equals name.
CString withoutName(const CString& usedNames, const CString& name);

// The message that refuses a variable name, or null for a good one. A name
// becomes a member of the generated plug-in: it must be a C++ identifier
// that is no keyword; with bCheckInUse it must also be none of usedNames.
const char* variableNameRefusal(const CString& name, bool bCheckInUse, const CString& usedNames,
                                const char* inUseMessage = kVariableNameInUse);

// The message that refuses a (cleaned) enumerated list, or null for a good
// one. The list becomes a C++ enum: it needs two items at least, and every
// item must be an identifier that is no keyword; an empty item is refused
// with repeatedCommasMessage (the dialog's own words).
const char* enumListRefusal(const CString& list, const char* repeatedCommasMessage);

// "You are altering the following existing enumerated list: ..." for the
// shared list.
CString sharedListQuestion(const CString& sharedList);

}  // namespace velkari::dialogs
