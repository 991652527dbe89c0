#include "exception.h"

#include "prompt.h"

#include <algorithm>
#include <cstring>

IMPLEMENT_DYNAMIC(CException, CObject)
IMPLEMENT_DYNAMIC(CMemoryException, CException)
IMPLEMENT_DYNAMIC(CInvalidArgException, CException)
IMPLEMENT_DYNAMIC(CNotSupportedException, CException)

bool CException::GetErrorMessage(char* lpszError, UINT nMaxError, UINT* pnHelpContext) const
{
    if (pnHelpContext)
        *pnHelpContext = 0;
    const CString text = ErrorText();
    if (lpszError && nMaxError > 0) {
        const size_t n = std::min<size_t>(static_cast<size_t>(text.GetLength()), nMaxError - 1);
        std::memcpy(lpszError, text.GetString(), n);
        lpszError[n] = '\0';
    }
    return !text.IsEmpty();
}

CString CException::GetErrorMessage() const
{
    return ErrorText();
}

int CException::ReportError(UINT nType, UINT) const
{
    CString text = ErrorText();
    if (text.IsEmpty())
        text = "No error message is available.";
    return AfxMessageBox(text, nType);
}

void CException::Delete()
{
    if (m_bAutoDelete)
        delete this;
}

void AfxThrowMemoryException()
{
    throw new CMemoryException;
}

void AfxThrowInvalidArgException()
{
    throw new CInvalidArgException;
}

void AfxThrowNotSupportedException()
{
    throw new CNotSupportedException;
}
