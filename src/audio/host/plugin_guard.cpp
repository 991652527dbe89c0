#include "audio/host/plugin_guard.h"

#include <atomic>

namespace {

// Copies at most n - 1 characters and terminates; NULL gives "".
void copyText(char* pDst, std::size_t n, const char* pSrc) noexcept
{
    std::size_t i = 0;
    if (pSrc)
        for (; i + 1 < n && pSrc[i] != '\0'; ++i)
            pDst[i] = pSrc[i];
    pDst[i] = '\0';
}

std::atomic<IPlugInFaultListener*> g_pFaultListener{nullptr};

}  // namespace

void CPlugInFault::set(const char* pszPlugIn, const char* pszEntry, const char* pszWhat, bool bStdException) noexcept
{
    copyText(szPlugIn, kNameLength, pszPlugIn);
    copyText(szEntry, kEntryLength, pszEntry && *pszEntry ? pszEntry : "?");
    copyText(szReason, kReasonLength, pszWhat);
    bKnownType = bStdException;
}

CString CPlugInFault::describe() const
{
    CString text = CString(szEntry) + " threw an exception";
    if (!bKnownType)
        return text + " that is no std::exception";
    return text + ": " + (szReason[0] ? CString(szReason) : CString("(no text)"));
}

IPlugInFaultListener* setPlugInFaultListener(IPlugInFaultListener* pListener)
{
    return g_pFaultListener.exchange(pListener, std::memory_order_acq_rel);
}

void clearPlugInFaultListener(IPlugInFaultListener* pListener)
{
    g_pFaultListener.compare_exchange_strong(pListener, nullptr, std::memory_order_acq_rel);
}

void notifyPlugInFault(CDSPFilter* pModule)
{
    if (IPlugInFaultListener* pListener = g_pFaultListener.load(std::memory_order_acquire))
        pListener->plugInFaulted(pModule);
}
