// CException and the general exceptions of the layer. As in MFC, exceptions
// are thrown as pointers to heap objects (`throw new ...`, or the AfxThrow
// functions) and the handler that catches one calls Delete() on it:
//
//     try { ar >> value; }
//     catch (CArchiveException* e) { e->ReportError(); e->Delete(); }
#pragma once

#include "cstring.h"
#include "object.h"

class CException : public CObject {
    DECLARE_DYNAMIC(CException)
public:
    // bAutoDelete: the object is on the heap and Delete() frees it.
    explicit CException(bool bAutoDelete = true) : m_bAutoDelete(bAutoDelete) {}

    // The text that describes the error; false when there is none.
    virtual bool GetErrorMessage(char* lpszError, UINT nMaxError, UINT* pnHelpContext = nullptr) const;
    // The same text as a CString ("" when there is none).
    CString GetErrorMessage() const;
    // Shows the error text in a message box (nMessageID is unused: no string table).
    virtual int ReportError(UINT nType = 0 /* MB_OK */, UINT nMessageID = 0) const;
    // Frees the exception when it was thrown from the heap.
    void Delete();

protected:
    // Subclasses give their text here; the default has none.
    virtual CString ErrorText() const { return CString(); }

    bool m_bAutoDelete;
};

class CMemoryException : public CException {
    DECLARE_DYNAMIC(CMemoryException)
protected:
    CString ErrorText() const override { return "Out of memory."; }
};

class CInvalidArgException : public CException {
    DECLARE_DYNAMIC(CInvalidArgException)
protected:
    CString ErrorText() const override { return "Encountered an improper argument."; }
};

class CNotSupportedException : public CException {
    DECLARE_DYNAMIC(CNotSupportedException)
protected:
    CString ErrorText() const override { return "Unsupported operation was attempted."; }
};

[[noreturn]] void AfxThrowMemoryException();
[[noreturn]] void AfxThrowInvalidArgException();
[[noreturn]] void AfxThrowNotSupportedException();
