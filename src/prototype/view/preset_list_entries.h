// The tool bar's preset list as the prototype view fills it. A preset's
// name comes from a file or from a plug-in and may be of any length: each
// entry shows the name cut to kMaxShownLength bytes (at a character's
// start) with "..." after it, and the full names stay here, in the list's
// order, for the commands that act on the chosen preset. The preset files
// keep their names as they are.
#pragma once

#include "platform/cstring.h"

#include <vector>

class CComboBox;

class CPresetListEntries {
public:
    static constexpr int kMaxShownLength = 128;
    // What the list shows for a name.
    static CString shownText(const CString& name);

    // Empties the list.
    void clear(CComboBox& list);
    // Adds an entry for the name; its index (-1 when the list refused it).
    int add(CComboBox& list, const CString& name);
    // Removes the entry at the index.
    void remove(CComboBox& list, int index);
    // The full name of the entry at the index; empty when there is none.
    CString nameAt(const CComboBox& list, int index) const;
    // The index of the entry whose full name is exactly the name; -1 when none.
    int find(const CComboBox& list, const CString& name) const;

private:
    // Kept in step with the list; a list changed behind our back shows its own texts.
    bool inStep(const CComboBox& list) const;

    std::vector<CString> m_names;
};
