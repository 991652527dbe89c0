// CArchive: MFC's binary archive format, byte for byte, over a byte stream.
//
// Numbers are little-endian; bool is one byte; a CString is its length prefix
// then its bytes (one byte for lengths below 255, else 0xFF and a 16-bit length
// below 0xFFFE, else 0xFF 0xFFFF and a 32-bit length; 0xFF 0xFFFE marks a UTF-16
// string as Unicode builds wrote it, which is read and turned into UTF-8);
// counts are 16-bit below 0xFFFF, else 0xFFFF and 32-bit. Objects carry class
// tags (new class 0xFFFF + schema + name, back-references by index, null 0).
//
// Reading past the end of the data throws CArchiveException (endOfFile): a
// truncated archive never yields garbage.
//
// Objects read are the reader's: an object whose own data fails part-way is
// deleted by ReadObject and never handed out, and objects that an owner
// deleted are forgotten, so a later back-reference to them is refused
// (badIndex) instead of reaching freed memory.
#pragma once

#include "cstring.h"
#include "exception.h"
#include "object.h"
#include "types.h"

#include <algorithm>
#include <bit>
#include <concepts>
#include <cstring>
#include <map>
#include <memory>
#include <type_traits>
#include <vector>

// The byte stream under an archive: a file, a memory buffer, ...
class CArchiveStream {
public:
    virtual ~CArchiveStream() = default;
    // Reads up to nCount bytes; returns how many were read (fewer at the end).
    virtual UINT Read(void* lpBuf, UINT nCount) = 0;
    // Writes all nCount bytes or throws.
    virtual void Write(const void* lpBuf, UINT nCount) = 0;
    virtual void Flush() {}
};

// Wraps any object with CFile's Read/Write (and optionally Flush) as a stream,
// so that CArchive can be built over a CFile.
template <typename File>
class CArchiveStreamAdapter : public CArchiveStream {
public:
    explicit CArchiveStreamAdapter(File* pFile) : m_pFile(pFile) {}
    UINT Read(void* lpBuf, UINT nCount) override { return static_cast<UINT>(m_pFile->Read(lpBuf, nCount)); }
    void Write(const void* lpBuf, UINT nCount) override { m_pFile->Write(lpBuf, nCount); }
    void Flush() override
    {
        if constexpr (requires(File* f) { f->Flush(); })
            m_pFile->Flush();
    }
    File* GetFile() const { return m_pFile; }

private:
    File* m_pFile;
};

class CArchiveException : public CException {
    DECLARE_DYNAMIC(CArchiveException)
public:
    enum {
        none,
        genericException,
        readOnly,
        endOfFile,
        writeOnly,
        badIndex,
        badClass,
        badSchema
    };

    explicit CArchiveException(int cause = none, const char* lpszArchiveName = nullptr)
        : m_cause(cause), m_strFileName(lpszArchiveName) {}

    int m_cause;
    CString m_strFileName;

protected:
    CString ErrorText() const override;
};

[[noreturn]] void AfxThrowArchiveException(int cause, const char* lpszArchiveName = nullptr);

class CArchive {
public:
    enum Mode { store = 0, load = 1, bNoFlushOnDelete = 2 };

    // nBufSize and lpBuf are accepted for MFC's signature; the archive writes
    // through to the stream, whose own buffering applies.
    CArchive(CArchiveStream* pStream, UINT nMode, int nBufSize = 4096, void* lpBuf = nullptr);
    // Any file-like object with Read/Write (CFile and its kin).
    template <typename File>
        requires(!std::derived_from<File, CArchiveStream>) &&
                requires(File* f, void* p, const void* cp, UINT n) { f->Read(p, n); f->Write(cp, n); }
    CArchive(File* pFile, UINT nMode, int /*nBufSize*/ = 4096, void* /*lpBuf*/ = nullptr)
        : CArchive(new CArchiveStreamAdapter<File>(pFile), nMode, true)
    {
    }
    ~CArchive();
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    bool IsLoading() const { return (m_nMode & load) != 0; }
    bool IsStoring() const { return (m_nMode & load) == 0; }
    CArchiveStream* GetStream() const { return m_pStream; }

    // Raw bytes. Read returns how many bytes it got (fewer at the end of the data).
    UINT Read(void* lpBuf, UINT nMax);
    void Write(const void* lpBuf, UINT nMax);
    // Reads exactly nCount bytes or throws endOfFile.
    void EnsureRead(void* lpBuf, UINT nCount);

    void Flush();
    // Flushes and detaches from the stream; later use is an error.
    void Close();
    // Detaches without flushing (used after an exception).
    void Abort();

    // MFC's count form.
    void WriteCount(DWORD_PTR dwCount);
    DWORD_PTR ReadCount();

    // CString in MFC's archive form (length prefix, then the bytes); the
    // reader also takes the UTF-16 form of Unicode builds.
    void WriteCString(const CString& s);
    CString ReadCString();

    // Text lines, as MFC's WriteString/ReadString: the text is written as it
    // is (no prefix, no terminator); ReadString reads up to a line feed and
    // drops it and a carriage return before it. False at the end of the data
    // when nothing was read.
    void WriteString(const char* lpsz);
    bool ReadString(CString& rString);

    // Objects with class tags.
    void WriteObject(const CObject* pOb);
    // pClassRefRequested: the class the object must be (or derive from); NULL for any.
    CObject* ReadObject(const CRuntimeClass* pClassRefRequested);
    void WriteClass(const CRuntimeClass* pClassRef);
    // Reads a class tag; pSchema receives the schema number of a new class tag;
    // pObTag receives the object index when the tag names an object.
    CRuntimeClass* ReadClass(const CRuntimeClass* pClassRefRequested = nullptr, UINT* pSchema = nullptr,
                             DWORD* pObTag = nullptr);
    void SerializeClass(const CRuntimeClass* pClassRef);
    // The schema number of the object being loaded (once; then (UINT)-1).
    UINT GetObjectSchema();
    void SetObjectSchema(UINT nSchema) { m_nObjectSchema = nSchema; }
    // Registers an object as already written/read, so that later references
    // to it become back-references.
    void MapObject(const CObject* pOb);
    // Deletes an object that the last ReadObject created, when the caller
    // rejects it (a wrong class); objects read earlier are left alone.
    // Returns true when it deleted the object.
    bool DiscardNewObject(CObject* pOb);

    // Reads an object for an owner that will delete it (an owning list): the
    // object must be new in the archive. A back-reference to an object read
    // before is refused with badIndex, so no object ever gets two owners.
    // NULL for the null tag.
    CObject* ReadOwnedObject(const CRuntimeClass* pClassRefRequested);
    // Where the table of objects read so far ends. An owner that deletes the
    // objects it read after a mark (on a damaged archive) calls
    // ForgetObjectsFrom with it, so that no later back-reference reaches them.
    DWORD GetLoadMark() const { return static_cast<DWORD>(m_loadArray.size()); }
    void ForgetObjectsFrom(DWORD nMark);

    // Numbers
    CArchive& operator<<(BYTE by) { return WriteLE(by); }
    CArchive& operator<<(WORD w) { return WriteLE(w); }
    CArchive& operator<<(short n) { return WriteLE(n); }
    CArchive& operator<<(int n) { return WriteLE(n); }
    CArchive& operator<<(UINT n) { return WriteLE(n); }
    CArchive& operator<<(char ch) { return WriteLE(ch); }
    CArchive& operator<<(signed char ch) { return WriteLE(ch); }
    CArchive& operator<<(LONGLONG n) { return WriteLE(n); }
    CArchive& operator<<(ULONGLONG n) { return WriteLE(n); }
    CArchive& operator<<(float f) { return WriteLE(f); }
    CArchive& operator<<(double d) { return WriteLE(d); }
    CArchive& operator<<(bool b) { return WriteLE(static_cast<BYTE>(b ? 1 : 0)); }
    CArchive& operator<<(const CString& s) { WriteCString(s); return *this; }
    CArchive& operator<<(const char* s) { WriteCString(CString(s)); return *this; }

    CArchive& operator>>(BYTE& by) { return ReadLE(by); }
    CArchive& operator>>(WORD& w) { return ReadLE(w); }
    CArchive& operator>>(short& n) { return ReadLE(n); }
    CArchive& operator>>(int& n) { return ReadLE(n); }
    CArchive& operator>>(UINT& n) { return ReadLE(n); }
    CArchive& operator>>(char& ch) { return ReadLE(ch); }
    CArchive& operator>>(signed char& ch) { return ReadLE(ch); }
    CArchive& operator>>(LONGLONG& n) { return ReadLE(n); }
    CArchive& operator>>(ULONGLONG& n) { return ReadLE(n); }
    CArchive& operator>>(float& f) { return ReadLE(f); }
    CArchive& operator>>(double& d) { return ReadLE(d); }
    CArchive& operator>>(bool& b)
    {
        BYTE by = 0;
        ReadLE(by);
        b = by != 0;
        return *this;
    }
    CArchive& operator>>(CString& s) { s = ReadCString(); return *this; }

    // Pointers other than objects and text have no archive form: catch them at
    // compile time rather than let them decay to bool.
    template <typename T>
        requires(!std::derived_from<T, CObject> && !std::is_same_v<std::remove_cv_t<T>, char>)
    CArchive& operator<<(T*) = delete;

    // The document the archive belongs to, for objects that need it.
    void* m_pDocument = nullptr;

private:
    CArchive(CArchiveStream* pStream, UINT nMode, bool bOwnStream);

    template <typename T>
    CArchive& WriteLE(T value)
    {
        static_assert(std::is_trivially_copyable_v<T>);
        BYTE bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        if constexpr (std::endian::native == std::endian::big)
            std::reverse(bytes, bytes + sizeof(T));
        Write(bytes, sizeof(T));
        return *this;
    }
    template <typename T>
    CArchive& ReadLE(T& value)
    {
        static_assert(std::is_trivially_copyable_v<T>);
        BYTE bytes[sizeof(T)];
        EnsureRead(bytes, sizeof(T));
        if constexpr (std::endian::native == std::endian::big)
            std::reverse(bytes, bytes + sizeof(T));
        std::memcpy(&value, bytes, sizeof(T));
        return *this;
    }
    void CheckStoring() const;
    void CheckLoading() const;

    CArchiveStream* m_pStream;
    std::unique_ptr<CArchiveStream> m_ownedStream;
    UINT m_nMode;
    UINT m_nObjectSchema = static_cast<UINT>(-1);

    // Tag index of every class and object written (0 is the null tag).
    std::map<const void*, DWORD> m_storeMap;
    // Class or object for every tag index read (entry 0 is the null tag).
    struct LoadEntry {
        CRuntimeClass* pClass = nullptr;
        CObject* pObject = nullptr;
    };
    std::vector<LoadEntry> m_loadArray;
    DWORD m_nMapCount = 1;
    CObject* m_pLastNewObject = nullptr;  // made by the last ReadObject
    DWORD m_nLastNewIndex = 0;
};

// Objects
CArchive& operator<<(CArchive& ar, const CObject* pOb);
CArchive& operator>>(CArchive& ar, CObject*& pOb);
CArchive& operator>>(CArchive& ar, const CObject*& pOb);
