// CDSPProject: the ids and names of the preset-stored user variables.
#include "project/dsp_project.h"

#include <vector>

int CDSPProject::findFreeUserVariableId() const
{
    std::vector<bool> used(kLastUserVariableId - kFirstUserVariableId + 1, false);
    for (const CUICtrl* p = m_UIControlList.first(); p; p = m_UIControlList.next(p))
        if (p->uControlId >= kFirstUserVariableId && p->uControlId <= kLastUserVariableId)
            used[p->uControlId - kFirstUserVariableId] = true;
    for (size_t i = 0; i < used.size(); ++i)
        if (!used[i])
            return static_cast<int>(kFirstUserVariableId + i);
    return -1;
}

namespace {

void collectVariableNames(const CUIControlList& list, bool bUserVariables, CStringArray& names)
{
    names.RemoveAll();
    for (const CUICtrl* p = list.first(); p; p = list.next(p))
        if ((p->uControlId >= CDSPProject::kFirstUserVariableId) == bUserVariables)
            names.Add(p->cVariableName ? CString(p->cVariableName) : CString());
}

}  // namespace

void CDSPProject::getUserVariableNames(CStringArray& names) const { collectVariableNames(m_UIControlList, true, names); }

void CDSPProject::getControlVariableNames(CStringArray& names) const
{
    collectVariableNames(m_UIControlList, false, names);
}
