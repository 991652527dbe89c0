// What the modules built from sections do with their list: control look-ups
// that ask the sections in order, the stream format handed down, and the
// gathered parameter tables.
#pragma once

#include "audio/host/dsp_filter.h"

#include <initializer_list>

namespace section_list_ops {

template <typename List>
int count(List& list)
{
    return static_cast<int>(list.GetCount());
}

// The first non-null answer of section i to getControlAt(i).
template <typename List>
CDSPFilterControl* controlAt(List& list)
{
    for (int i = 0; i < count(list); ++i)
        if (CDSPFilterControl* c = list.getAt(i)->getControlAt(i))
            return c;
    return nullptr;
}

// The first section that finds a control of the kind from a copy of the
// position is asked again with the position itself, which it advances.
template <typename List>
CDSPFilterControl* findNextOfType(List& list, UINT uType, int* pPosition)
{
    for (int i = 0; i < count(list); ++i) {
        CDSPFilter* s = list.getAt(i);
        int probe = *pPosition;
        if (s->findNextControlOfType(uType, &probe))
            return s->findNextControlOfType(uType, pPosition);
    }
    return nullptr;
}

template <typename List>
CDSPFilterControl* controlByID(List& list, int nControlID)
{
    for (int i = 0; i < count(list); ++i)
        if (CDSPFilterControl* c = list.getAt(i)->getControlByID(nControlID))
            return c;
    return nullptr;
}

template <typename List>
int countOfType(List& list, UINT uType)
{
    int total = 0;
    for (int i = 0; i < count(list); ++i)
        total += list.getAt(i)->countControlsOfType(uType);
    return total;
}

template <typename List, typename Fn>
void forEach(List& list, Fn fn)
{
    for (int i = 0; i < count(list); ++i)
        fn(list.getAt(i));
}

// A section runs at its owner's channels, rate and bit depth, not at its own default.
inline void takeFormat(CDSPFilter* pSection, const CDSPFilter& owner)
{
    pSection->m_nSampleRate = owner.m_nSampleRate;
    pSection->m_nChannels = owner.m_nChannels;
    pSection->m_nBitDepth = owner.m_nBitDepth;
}

template <typename List>
void passFormat(List& list, const CDSPFilter& owner)
{
    forEach(list, [&owner](CDSPFilter* s) { takeFormat(s, owner); });
}

// dest := a copy of the first section's table with the rows of the others
// appended, in the given order of list indexes. Tables of another width are
// left out rather than written past.
template <typename List>
void gatherTables(List& list, CFloatArray& dest, std::initializer_list<int> order)
{
    dest.deleteArray();
    bool first = true;
    for (int index : order) {
        CDSPFilter* s = list.getAt(index);
        if (!s)
            continue;
        CFloatArray* t = s->getParameterTable();
        if (first) {
            t->copyTo(&dest);
            first = false;
        } else if (t->getRows() > 0 && dest.getRows() > 0 && t->getCols() <= dest.getCols()) {
            t->appendTo(&dest);
        }
    }
}

}  // namespace section_list_ops
