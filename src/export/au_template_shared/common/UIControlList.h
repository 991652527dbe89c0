// The UI helper's list of the plug-in's controls (pluginobjects.cpp builds it
// into the project that uses the helper).
#pragma once

struct CUIControl
{
	int nIndex;
	float fMin;
	float fMax;
	float fDefault;
};

class CUIControlList
{
public:
	enum { kMaxControls = 64 };
	CUIControlList();
	void append(int nIndex, float fMin, float fMax, float fDefault);
	const CUIControl* find(int nIndex) const;
	int count() const { return m_nCount; }
private:
	CUIControl m_Controls[kMaxControls];
	int m_nCount;
};
