#include "templategui/label_records.h"

#include "audio/plugin/plugin.h"

#include <cstring>

namespace velkari::templategui {

void storeLabelRecord(CPlugIn* pPlugIn, int k, const char* pszRecord)
{
    if (!pPlugIn || k < 0 || k >= 64)
        return;
    delete[] pPlugIn->m_TextLabels[k];
    pPlugIn->m_TextLabels[k] = nullptr;
    if (!pszRecord)
        return;
    const size_t n = std::strlen(pszRecord);
    pPlugIn->m_TextLabels[k] = new char[n + 1];
    std::memcpy(pPlugIn->m_TextLabels[k], pszRecord, n + 1);
}

}  // namespace velkari::templategui
