// CUIControlList: the plug-in's parameters described once, in a list that
// answers the host's questions about them (name, units, shown value) and
// holds each parameter's value both normalised (0 to 1, as the host sends
// it) and cooked (in the parameter's own range, as the processing uses it).
#pragma once

#include <stdio.h>
#include <string.h>

struct CUIControl
{
	const char* pName;     // as the host lists it
	const char* pUnits;    // shown after the value
	float fMin;            // the cooked range
	float fMax;
	float fValue;          // normalised, 0 to 1

	float cooked() const { return fMin + fValue * (fMax - fMin); }
};

class CUIControlList
{
public:
	enum { kMaxControls = 64 };

	CUIControlList() : m_nCount(0) {}

	// Adds a parameter; its index is the order of adding. False when full.
	bool add(const char* pName, const char* pUnits, float fMin, float fMax, float fDefault)
	{
		if(m_nCount >= kMaxControls)
			return false;
		CUIControl& c = m_Controls[m_nCount++];
		c.pName = pName;
		c.pUnits = pUnits;
		c.fMin = fMin;
		c.fMax = fMax;
		c.fValue = fMax != fMin ? (fDefault - fMin) / (fMax - fMin) : 0.f;
		return true;
	}

	int count() const { return m_nCount; }
	CUIControl* at(int nIndex) { return nIndex >= 0 && nIndex < m_nCount ? &m_Controls[nIndex] : 0; }

	// The texts a host asks for, at most nLength characters with the end.
	void name(int nIndex, char* pText, int nLength) { copy(pText, at(nIndex) ? at(nIndex)->pName : "", nLength); }
	void units(int nIndex, char* pText, int nLength) { copy(pText, at(nIndex) ? at(nIndex)->pUnits : "", nLength); }
	void display(int nIndex, char* pText, int nLength)
	{
		char buffer[32] = "";
		if(at(nIndex))
			snprintf(buffer, sizeof(buffer), "%.2f", at(nIndex)->cooked());
		copy(pText, buffer, nLength);
	}

private:
	static void copy(char* pText, const char* pFrom, int nLength)
	{
		strncpy(pText, pFrom, nLength);
		pText[nLength] = 0;
	}

	CUIControl m_Controls[kMaxControls];
	int m_nCount;
};
