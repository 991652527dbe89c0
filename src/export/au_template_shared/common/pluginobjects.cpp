// The UI helper: the list of the plug-in's controls with the values the
// Audio Unit's parameters map to. Built only into the project with the helper.
#include "UIControlList.h"

CUIControlList::CUIControlList() : m_nCount(0) {}

void CUIControlList::append(int nIndex, float fMin, float fMax, float fDefault)
{
	if (m_nCount >= kMaxControls)
		return;
	m_Controls[m_nCount].nIndex = nIndex;
	m_Controls[m_nCount].fMin = fMin;
	m_Controls[m_nCount].fMax = fMax;
	m_Controls[m_nCount].fDefault = fDefault;
	++m_nCount;
}

const CUIControl* CUIControlList::find(int nIndex) const
{
	for (int i = 0; i < m_nCount; ++i)
		if (m_Controls[i].nIndex == nIndex)
			return &m_Controls[i];
	return 0;
}
