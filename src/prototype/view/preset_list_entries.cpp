#include "prototype/view/preset_list_entries.h"

#include "platform/ui/controls/combo_box.h"

CString CPresetListEntries::shownText(const CString& name)
{
    const std::string& bytes = name.str();
    if (static_cast<int>(bytes.size()) <= kMaxShownLength)
        return name;
    // Cut before a UTF-8 continuation byte never: back to a character's start.
    std::size_t cut = static_cast<std::size_t>(kMaxShownLength);
    while (cut > 0 && (static_cast<unsigned char>(bytes[cut]) & 0xC0) == 0x80)
        --cut;
    return CString(bytes.substr(0, cut)) + "...";
}

void CPresetListEntries::clear(CComboBox& list)
{
    list.ResetContent();
    m_names.clear();
}

int CPresetListEntries::add(CComboBox& list, const CString& name)
{
    const bool bInStep = inStep(list);
    const int nIndex = list.AddString(shownText(name));
    if (nIndex < 0)
        return nIndex;
    if (bInStep && nIndex <= static_cast<int>(m_names.size()))
        m_names.insert(m_names.begin() + nIndex, name);
    else
        m_names.clear();
    return nIndex;
}

void CPresetListEntries::remove(CComboBox& list, int index)
{
    const bool bInStep = inStep(list);
    if (list.DeleteString(static_cast<UINT>(index)) < 0)
        return;
    if (bInStep)
        m_names.erase(m_names.begin() + index);
}

CString CPresetListEntries::nameAt(const CComboBox& list, int index) const
{
    if (index < 0 || index >= list.GetCount())
        return CString();
    if (inStep(list))
        return m_names[static_cast<std::size_t>(index)];
    CString text;
    list.GetLBText(index, text);
    return text;
}

int CPresetListEntries::find(const CComboBox& list, const CString& name) const
{
    for (int i = 0; i < list.GetCount(); ++i)
        if (nameAt(list, i) == name)
            return i;
    return -1;
}

bool CPresetListEntries::inStep(const CComboBox& list) const
{
    return static_cast<int>(m_names.size()) == list.GetCount();
}
