#include "archive.h"

#include "text_encoding.h"

#include <cstring>
#include <string>

IMPLEMENT_DYNAMIC(CArchiveException, CException)

namespace {

constexpr WORD wNullTag = 0;
constexpr WORD wNewClassTag = 0xFFFF;
constexpr WORD wClassTag = 0x8000;
constexpr DWORD dwBigClassTag = 0x80000000u;
constexpr WORD wBigObjectTag = 0x7FFF;
constexpr DWORD nMaxMapCount = 0x3FFFFFFEu;

}  // namespace

CString CArchiveException::ErrorText() const
{
    CString text;
    switch (m_cause) {
    case none: text = "No error occurred."; break;
    case genericException: text = "An unknown error occurred while accessing"; break;
    case readOnly: text = "An attempt was made to write to a loading archive"; break;
    case endOfFile: text = "An unexpected end of file was found while reading"; break;
    case writeOnly: text = "An attempt was made to read from a storing archive"; break;
    case badIndex: text = "The file has an invalid format:"; break;
    case badClass: text = "An unexpected object was found while reading"; break;
    case badSchema: text = "An object of an unsupported version was found while reading"; break;
    default: text = "An unknown error occurred while accessing"; break;
    }
    if (m_cause != none) {
        if (!m_strFileName.IsEmpty())
            text += " " + m_strFileName;
        text += ".";
    }
    return text;
}

void AfxThrowArchiveException(int cause, const char* lpszArchiveName)
{
    throw new CArchiveException(cause, lpszArchiveName);
}

CArchive::CArchive(CArchiveStream* pStream, UINT nMode, int, void*)
    : CArchive(pStream, nMode, false)
{
}

CArchive::CArchive(CArchiveStream* pStream, UINT nMode, bool bOwnStream)
    : m_pStream(pStream), m_nMode(nMode)
{
    if (bOwnStream)
        m_ownedStream.reset(pStream);
    m_loadArray.push_back(LoadEntry{});  // the null tag
}

CArchive::~CArchive()
{
    if (m_pStream && !(m_nMode & bNoFlushOnDelete)) {
        // A destructor must not throw: a write error surfaces through Close().
        try {
            Flush();
        } catch (CException* e) {
            e->Delete();
        } catch (...) {
        }
    }
    Abort();
}

void CArchive::CheckStoring() const
{
    if (!m_pStream)
        AfxThrowArchiveException(CArchiveException::genericException);
    if (IsLoading())
        AfxThrowArchiveException(CArchiveException::readOnly);
}

void CArchive::CheckLoading() const
{
    if (!m_pStream)
        AfxThrowArchiveException(CArchiveException::genericException);
    if (IsStoring())
        AfxThrowArchiveException(CArchiveException::writeOnly);
}

UINT CArchive::Read(void* lpBuf, UINT nMax)
{
    CheckLoading();
    if (nMax == 0)
        return 0;
    // A stream may return fewer bytes than asked before its end; keep asking.
    BYTE* p = static_cast<BYTE*>(lpBuf);
    UINT got = 0;
    while (got < nMax) {
        const UINT n = m_pStream->Read(p + got, nMax - got);
        if (n == 0)
            break;
        got += n;
    }
    return got;
}

void CArchive::EnsureRead(void* lpBuf, UINT nCount)
{
    if (Read(lpBuf, nCount) != nCount)
        AfxThrowArchiveException(CArchiveException::endOfFile);
}

void CArchive::Write(const void* lpBuf, UINT nMax)
{
    CheckStoring();
    if (nMax)
        m_pStream->Write(lpBuf, nMax);
}

void CArchive::Flush()
{
    if (m_pStream && IsStoring())
        m_pStream->Flush();
}

void CArchive::Close()
{
    Flush();
    Abort();
}

void CArchive::Abort()
{
    m_pStream = nullptr;
    m_ownedStream.reset();
}

void CArchive::WriteCount(DWORD_PTR dwCount)
{
    if (dwCount < 0xFFFF) {
        *this << static_cast<WORD>(dwCount);
    } else {
        *this << static_cast<WORD>(0xFFFF);
        if (dwCount < 0xFFFFFFFFu) {
            *this << static_cast<DWORD>(dwCount);
        } else {
            *this << static_cast<DWORD>(0xFFFFFFFFu) << static_cast<ULONGLONG>(dwCount);
        }
    }
}

DWORD_PTR CArchive::ReadCount()
{
    WORD wCount = 0;
    *this >> wCount;
    if (wCount != 0xFFFF)
        return wCount;
    DWORD dwCount = 0;
    *this >> dwCount;
    if (dwCount != 0xFFFFFFFFu)
        return dwCount;
    ULONGLONG qwCount = 0;
    *this >> qwCount;
    return static_cast<DWORD_PTR>(qwCount);
}

void CArchive::WriteCString(const CString& s)
{
    const ULONGLONG nLength = static_cast<ULONGLONG>(s.str().size());
    if (nLength < 255) {
        *this << static_cast<BYTE>(nLength);
    } else if (nLength < 0xFFFE) {
        *this << static_cast<BYTE>(0xFF) << static_cast<WORD>(nLength);
    } else if (nLength < 0xFFFFFFFFu) {
        *this << static_cast<BYTE>(0xFF) << static_cast<WORD>(0xFFFF) << static_cast<DWORD>(nLength);
    } else {
        *this << static_cast<BYTE>(0xFF) << static_cast<WORD>(0xFFFF) << static_cast<DWORD>(0xFFFFFFFFu) << nLength;
    }
    Write(s.str().data(), static_cast<UINT>(nLength));
}

CString CArchive::ReadCString()
{
    // Length prefix; a 0xFF 0xFFFE pair says the characters are UTF-16 and
    // is followed by the length proper.
    bool bUnicode = false;
    ULONGLONG nLength = 0;
    for (;;) {
        BYTE bLen = 0;
        *this >> bLen;
        if (bLen < 0xFF) {
            nLength = bLen;
            break;
        }
        WORD wLen = 0;
        *this >> wLen;
        if (wLen == 0xFFFE) {
            if (bUnicode)  // a second marker is no valid string
                AfxThrowArchiveException(CArchiveException::badIndex);
            bUnicode = true;
            continue;
        }
        if (wLen < 0xFFFF) {
            nLength = wLen;
            break;
        }
        DWORD dwLen = 0;
        *this >> dwLen;
        if (dwLen < 0xFFFFFFFFu) {
            nLength = dwLen;
            break;
        }
        *this >> nLength;
        break;
    }

    // Read in pieces, so that a corrupt length meets the end of the data
    // instead of allocating what the length claims.
    constexpr ULONGLONG kChunk = 1 << 16;
    const ULONGLONG nBytes = bUnicode ? nLength * 2 : nLength;
    if (bUnicode && nLength > (~0ull) / 2)
        AfxThrowArchiveException(CArchiveException::endOfFile);
    std::string bytes;
    ULONGLONG done = 0;
    while (done < nBytes) {
        const ULONGLONG n = std::min(kChunk, nBytes - done);
        bytes.resize(static_cast<size_t>(done + n));
        EnsureRead(bytes.data() + done, static_cast<UINT>(n));
        done += n;
    }
    if (!bUnicode)
        return CString(std::move(bytes));

    std::vector<char16_t> units(static_cast<size_t>(nLength));
    for (size_t i = 0; i < units.size(); ++i)
        units[i] = static_cast<char16_t>(static_cast<BYTE>(bytes[2 * i]) | (static_cast<BYTE>(bytes[2 * i + 1]) << 8));
    return CString(utf16ToUtf8(units));
}

void CArchive::WriteString(const char* lpsz)
{
    if (lpsz)
        Write(lpsz, static_cast<UINT>(std::strlen(lpsz)));
}

bool CArchive::ReadString(CString& rString)
{
    std::string line;
    char ch = 0;
    bool bAny = false;
    while (Read(&ch, 1) == 1) {
        bAny = true;
        if (ch == '\n')
            break;
        line += ch;
    }
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    rString = CString(std::move(line));
    return bAny;
}

void CArchive::MapObject(const CObject* pOb)
{
    if (IsStoring()) {
        if (pOb && m_storeMap.find(pOb) == m_storeMap.end())
            m_storeMap[pOb] = m_nMapCount++;
    } else {
        m_loadArray.push_back(LoadEntry{nullptr, const_cast<CObject*>(pOb)});
        ++m_nMapCount;
    }
}

void CArchive::WriteClass(const CRuntimeClass* pClassRef)
{
    CheckStoring();
    if (pClassRef->m_wSchema == 0xFFFF)  // not a serialisable class
        AfxThrowNotSupportedException();

    auto it = m_storeMap.find(pClassRef);
    if (it != m_storeMap.end()) {
        const DWORD nClassIndex = it->second;
        if (nClassIndex < wBigObjectTag) {
            *this << static_cast<WORD>(wClassTag | nClassIndex);
        } else {
            *this << wBigObjectTag << static_cast<DWORD>(dwBigClassTag | nClassIndex);
        }
        return;
    }
    *this << wNewClassTag;
    pClassRef->Store(*this);
    if (m_nMapCount >= nMaxMapCount)
        AfxThrowArchiveException(CArchiveException::badIndex);
    m_storeMap[pClassRef] = m_nMapCount++;
}

void CArchive::WriteObject(const CObject* pOb)
{
    CheckStoring();
    if (!pOb) {
        *this << wNullTag;
        return;
    }
    auto it = m_storeMap.find(pOb);
    if (it != m_storeMap.end()) {
        const DWORD nObIndex = it->second;
        if (nObIndex < wBigObjectTag) {
            *this << static_cast<WORD>(nObIndex);
        } else {
            *this << wBigObjectTag << nObIndex;
        }
        return;
    }
    WriteClass(pOb->GetRuntimeClass());
    if (m_nMapCount >= nMaxMapCount)
        AfxThrowArchiveException(CArchiveException::badIndex);
    // Mapped before it writes itself, so that references back to it from
    // inside its own data become back-references.
    m_storeMap[pOb] = m_nMapCount++;
    const_cast<CObject*>(pOb)->Serialize(*this);
}

CRuntimeClass* CArchive::ReadClass(const CRuntimeClass* pClassRefRequested, UINT* pSchema, DWORD* pObTag)
{
    CheckLoading();
    WORD wTag = 0;
    *this >> wTag;
    DWORD obTag = 0;
    if (wTag == wBigObjectTag) {
        *this >> obTag;
    } else {
        obTag = (static_cast<DWORD>(wTag & wClassTag) << 16) | (wTag & ~wClassTag & 0xFFFF);
    }

    CRuntimeClass* pClassRef = nullptr;
    UINT nSchema = 0;
    if (wTag == wNewClassTag) {
        pClassRef = CRuntimeClass::Load(*this, &nSchema);
        if (!pClassRef)
            AfxThrowArchiveException(CArchiveException::badClass);
        const UINT wClassSchema = pClassRef->m_wSchema & ~VERSIONABLE_SCHEMA;
        if (wClassSchema != nSchema && !(pClassRef->m_wSchema & VERSIONABLE_SCHEMA))
            AfxThrowArchiveException(CArchiveException::badSchema);
        if (m_nMapCount >= nMaxMapCount)
            AfxThrowArchiveException(CArchiveException::badIndex);
        m_loadArray.push_back(LoadEntry{pClassRef, nullptr});
        ++m_nMapCount;
    } else if (obTag & dwBigClassTag) {
        const DWORD nClassIndex = obTag & ~dwBigClassTag;
        if (nClassIndex == 0 || nClassIndex >= m_loadArray.size() || !m_loadArray[nClassIndex].pClass)
            AfxThrowArchiveException(CArchiveException::badIndex);
        pClassRef = m_loadArray[nClassIndex].pClass;
        nSchema = pClassRef->m_wSchema & ~VERSIONABLE_SCHEMA;
    } else {
        // The tag names an object, not a class.
        if (pObTag)
            *pObTag = obTag;
        return nullptr;
    }

    if (pClassRefRequested && !pClassRef->IsDerivedFrom(pClassRefRequested))
        AfxThrowArchiveException(CArchiveException::badClass);
    if (pSchema)
        *pSchema = nSchema;
    else
        m_nObjectSchema = nSchema;
    if (pObTag)
        *pObTag = obTag;
    return pClassRef;
}

void CArchive::SerializeClass(const CRuntimeClass* pClassRef)
{
    if (IsStoring())
        WriteClass(pClassRef);
    else
        ReadClass(pClassRef);
}

UINT CArchive::GetObjectSchema()
{
    const UINT nResult = m_nObjectSchema;
    m_nObjectSchema = static_cast<UINT>(-1);
    return nResult;
}

CObject* CArchive::ReadObject(const CRuntimeClass* pClassRefRequested)
{
    CheckLoading();
    m_pLastNewObject = nullptr;
    UINT nSchema = 0;
    DWORD obTag = 0;
    CRuntimeClass* pClassRef = ReadClass(pClassRefRequested, &nSchema, &obTag);

    CObject* pOb = nullptr;
    if (!pClassRef) {
        // A back-reference (or the null tag, index 0).
        if (obTag >= m_loadArray.size() || (obTag != 0 && !m_loadArray[obTag].pObject))
            AfxThrowArchiveException(CArchiveException::badIndex);
        pOb = m_loadArray[obTag].pObject;
        if (pOb && pClassRefRequested && !pOb->IsKindOf(pClassRefRequested))
            AfxThrowArchiveException(CArchiveException::badClass);
        return pOb;
    }

    pOb = pClassRef->CreateObject();
    if (!pOb)
        AfxThrowMemoryException();
    if (m_nMapCount >= nMaxMapCount) {
        delete pOb;
        AfxThrowArchiveException(CArchiveException::badIndex);
    }
    m_loadArray.push_back(LoadEntry{nullptr, pOb});
    ++m_nMapCount;

    const DWORD nIndex = static_cast<DWORD>(m_loadArray.size() - 1);
    const UINT nSchemaSave = m_nObjectSchema;
    m_nObjectSchema = nSchema;
    try {
        pOb->Serialize(*this);
    } catch (...) {
        // The half-read object is the archive's alone: free it, and forget it
        // and everything read inside it (which it owned and freed, or which
        // nothing can reach any more).
        m_nObjectSchema = nSchemaSave;
        ForgetObjectsFrom(nIndex);
        delete pOb;
        throw;
    }
    m_nObjectSchema = nSchemaSave;
    m_pLastNewObject = pOb;
    m_nLastNewIndex = nIndex;
    return pOb;
}

bool CArchive::DiscardNewObject(CObject* pOb)
{
    if (!pOb || pOb != m_pLastNewObject)
        return false;
    ForgetObjectsFrom(m_nLastNewIndex);
    m_pLastNewObject = nullptr;
    delete pOb;
    return true;
}

CObject* CArchive::ReadOwnedObject(const CRuntimeClass* pClassRefRequested)
{
    CObject* pOb = ReadObject(pClassRefRequested);
    if (pOb && pOb != m_pLastNewObject)
        AfxThrowArchiveException(CArchiveException::badIndex);
    m_pLastNewObject = nullptr;  // the owner has it now: no longer discardable
    return pOb;
}

void CArchive::ForgetObjectsFrom(DWORD nMark)
{
    for (size_t i = nMark; i < m_loadArray.size(); ++i)
        m_loadArray[i].pObject = nullptr;
    if (m_pLastNewObject && m_nLastNewIndex >= nMark)
        m_pLastNewObject = nullptr;
}

CArchive& operator<<(CArchive& ar, const CObject* pOb)
{
    ar.WriteObject(pOb);
    return ar;
}

CArchive& operator>>(CArchive& ar, CObject*& pOb)
{
    pOb = ar.ReadObject(nullptr);
    return ar;
}

CArchive& operator>>(CArchive& ar, const CObject*& pOb)
{
    pOb = ar.ReadObject(nullptr);
    return ar;
}
