#include "version_block.h"

#include "last_error.h"
#include "module.h"
#include "path.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <strings.h>
#include <sys/stat.h>

// Layout (native little-endian, every number 4-byte aligned from the start):
//   marker[8] | DWORD total size | VS_FIXEDFILEINFO | DWORD translation count |
//   DWORD (language | code page << 16) per translation | DWORD table count |
//   per table: WORD language, WORD code page, DWORD entry count, then per entry
//   DWORD key length, key, 0, DWORD value length, value, 0, padding to 4 |
//   DWORD end signature (VS_FFI_SIGNATURE)

namespace {

// The reader checks a whole block after the marker, so a stray copy of the marker
// (this constant, in the program itself) is never taken for a block.
constexpr BYTE kMarker[8] = {'V', 'K', 'R', 'I', 'V', 'E', 'R', 0x01};
constexpr size_t kFixedOffset = 12;
constexpr size_t kTranslationOffset = kFixedOffset + sizeof(VS_FIXEDFILEINFO);

void put32(std::vector<BYTE>& out, DWORD v)
{
    const size_t at = out.size();
    out.resize(at + 4);
    std::memcpy(out.data() + at, &v, 4);
}

void putText(std::vector<BYTE>& out, const std::string& s)
{
    put32(out, static_cast<DWORD>(s.size()));
    out.insert(out.end(), s.begin(), s.end());
    out.push_back(0);
    while (out.size() % 4)
        out.push_back(0);
}

// Reads a block laid out as above, checking every length against `size`.
class Reader {
public:
    Reader(const BYTE* data, size_t size) : m_data(data), m_size(size) {}

    bool get32(DWORD& v)
    {
        if (m_pos + 4 > m_size)
            return false;
        std::memcpy(&v, m_data + m_pos, 4);
        m_pos += 4;
        return true;
    }
    bool text(const char*& s, DWORD& length)
    {
        if (!get32(length) || length > m_size || m_pos + length + 1 > m_size)
            return false;
        s = reinterpret_cast<const char*>(m_data + m_pos);
        if (m_data[m_pos + length] != 0)
            return false;
        m_pos += length + 1;
        m_pos = (m_pos + 3) & ~size_t(3);
        return m_pos <= m_size;
    }
    size_t pos() const { return m_pos; }
    void seek(size_t p) { m_pos = p; }

private:
    const BYTE* m_data;
    size_t m_size;
    size_t m_pos = 0;
};

// The size of a valid block at data, or 0.
size_t validBlockSize(const BYTE* data, size_t size)
{
    if (size < kTranslationOffset + 12 || std::memcmp(data, kMarker, sizeof kMarker) != 0)
        return 0;
    DWORD total = 0;
    std::memcpy(&total, data + 8, 4);
    if (total > size || total < kTranslationOffset + 12 || total % 4)
        return 0;
    VS_FIXEDFILEINFO fixed;
    std::memcpy(&fixed, data + kFixedOffset, sizeof fixed);
    if (fixed.dwSignature != VS_FFI_SIGNATURE)
        return 0;
    Reader r(data, total);
    r.seek(kTranslationOffset);
    DWORD translations = 0;
    if (!r.get32(translations) || translations > total / 4)
        return 0;
    r.seek(r.pos() + 4 * size_t(translations));
    DWORD tables = 0;
    if (!r.get32(tables) || tables > total / 8)
        return 0;
    for (DWORD t = 0; t < tables; ++t) {
        DWORD langCp = 0, entries = 0;
        if (!r.get32(langCp) || !r.get32(entries) || entries > total / 8)
            return 0;
        for (DWORD e = 0; e < entries; ++e) {
            const char* s = nullptr;
            DWORD n = 0;
            if (!r.text(s, n) || !r.text(s, n))
                return 0;
        }
    }
    DWORD endSignature = 0;
    if (!r.get32(endSignature) || endSignature != VS_FFI_SIGNATURE || r.pos() != total)
        return 0;
    return total;
}

bool sameFile(const std::string& a, const std::string& b)
{
    struct stat sa{}, sb{};
    return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

// The block of a file: the compiled-in one for the running program.
bool blockOfFile(const char* fileName, std::vector<BYTE>& block)
{
    const std::string path = toNativePath(fileName);
    if (path.empty()) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return false;
    }
    const CString program = GetProgramPath();
    if (!program.IsEmpty() && sameFile(path, program.str())) {
        block = ProgramVersionBlock();
        return true;
    }
    std::ifstream in(path, std::ios::binary);
    struct stat st{};
    if (!in || ::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return false;
    }
    const std::vector<BYTE> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    block = FindVersionBlock(bytes.data(), bytes.size());
    if (block.empty()) {
        SetLastError(ERROR_RESOURCE_TYPE_NOT_FOUND);
        return false;
    }
    return true;
}

bool equalNoCase(const char* a, size_t n, const char* b)
{
    return std::strlen(b) == n && ::strncasecmp(a, b, n) == 0;
}

}  // namespace

std::vector<BYTE> BuildVersionBlock(const VersionBlockSource& source)
{
    std::vector<BYTE> out(kMarker, kMarker + sizeof kMarker);
    put32(out, 0);  // total size, filled in below
    VS_FIXEDFILEINFO fixed = source.fixed;
    fixed.dwSignature = VS_FFI_SIGNATURE;
    const size_t at = out.size();
    out.resize(at + sizeof fixed);
    std::memcpy(out.data() + at, &fixed, sizeof fixed);
    put32(out, static_cast<DWORD>(source.tables.size()));
    for (const auto& table : source.tables)
        put32(out, static_cast<DWORD>(table.wLanguage) | (static_cast<DWORD>(table.wCodePage) << 16));
    put32(out, static_cast<DWORD>(source.tables.size()));
    for (const auto& table : source.tables) {
        put32(out, static_cast<DWORD>(table.wLanguage) | (static_cast<DWORD>(table.wCodePage) << 16));
        put32(out, static_cast<DWORD>(table.entries.size()));
        for (const auto& [key, value] : table.entries) {
            putText(out, key);
            putText(out, value);
        }
    }
    put32(out, VS_FFI_SIGNATURE);
    const DWORD total = static_cast<DWORD>(out.size());
    std::memcpy(out.data() + 8, &total, 4);
    return out;
}

std::vector<BYTE> FindVersionBlock(const BYTE* data, size_t size)
{
    if (!data)
        return {};
    for (size_t i = 0; i + sizeof kMarker <= size; ++i) {
        if (data[i] != kMarker[0] || std::memcmp(data + i, kMarker, sizeof kMarker) != 0)
            continue;
        const size_t n = validBlockSize(data + i, size - i);
        if (n)
            return std::vector<BYTE>(data + i, data + i + n);
    }
    return {};
}

DWORD GetFileVersionInfoSize(const char* lptstrFilename, DWORD* lpdwHandle)
{
    if (lpdwHandle)
        *lpdwHandle = 0;
    std::vector<BYTE> block;
    if (!blockOfFile(lptstrFilename, block))
        return 0;
    return static_cast<DWORD>(block.size());
}

BOOL GetFileVersionInfo(const char* lptstrFilename, DWORD, DWORD dwLen, void* lpData)
{
    std::vector<BYTE> block;
    if (!lpData || !blockOfFile(lptstrFilename, block))
        return FALSE;
    if (dwLen < block.size()) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return FALSE;
    }
    std::memcpy(lpData, block.data(), block.size());
    return TRUE;
}

BOOL VerQueryValue(const void* pBlock, const char* lpSubBlock, void** lplpBuffer, UINT* puLen)
{
    if (puLen)
        *puLen = 0;
    if (lplpBuffer)
        *lplpBuffer = nullptr;
    if (!pBlock || !lpSubBlock || !lplpBuffer || !puLen)
        return FALSE;
    const BYTE* data = static_cast<const BYTE*>(pBlock);
    if (std::memcmp(data, kMarker, sizeof kMarker) != 0)
        return FALSE;
    DWORD total = 0;
    std::memcpy(&total, data + 8, 4);
    if (validBlockSize(data, total) != total)
        return FALSE;

    // Split the query into its parts, ignoring empty ones.
    std::vector<std::string> parts;
    std::string part;
    for (const char* p = lpSubBlock;; ++p) {
        if (*p == '\\' || *p == '/' || *p == '\0') {
            if (!part.empty())
                parts.push_back(part);
            part.clear();
            if (!*p)
                break;
        } else {
            part += *p;
        }
    }

    BYTE* base = const_cast<BYTE*>(data);
    if (parts.empty()) {
        *lplpBuffer = base + kFixedOffset;
        *puLen = sizeof(VS_FIXEDFILEINFO);
        return TRUE;
    }
    Reader r(data, total);
    r.seek(kTranslationOffset);
    DWORD translations = 0;
    r.get32(translations);
    if (parts.size() == 2 && ::strcasecmp(parts[0].c_str(), "VarFileInfo") == 0 &&
        ::strcasecmp(parts[1].c_str(), "Translation") == 0) {
        if (translations == 0)
            return FALSE;
        *lplpBuffer = base + r.pos();
        *puLen = 4 * translations;
        return TRUE;
    }
    if (parts.size() != 3 || ::strcasecmp(parts[0].c_str(), "StringFileInfo") != 0 || parts[1].size() != 8)
        return FALSE;
    char* endOfNumber = nullptr;
    const unsigned long code = std::strtoul(parts[1].c_str(), &endOfNumber, 16);
    if (!endOfNumber || *endOfNumber)
        return FALSE;
    const DWORD wanted = static_cast<DWORD>((code >> 16) & 0xFFFF) | (static_cast<DWORD>(code & 0xFFFF) << 16);

    r.seek(r.pos() + 4 * size_t(translations));
    DWORD tables = 0;
    r.get32(tables);
    for (DWORD t = 0; t < tables; ++t) {
        DWORD langCp = 0, entries = 0;
        r.get32(langCp);
        r.get32(entries);
        for (DWORD e = 0; e < entries; ++e) {
            const char* key = nullptr;
            const char* value = nullptr;
            DWORD keyLength = 0, valueLength = 0;
            r.text(key, keyLength);
            r.text(value, valueLength);
            if (langCp == wanted && equalNoCase(key, keyLength, parts[2].c_str())) {
                *lplpBuffer = const_cast<char*>(value);
                *puLen = valueLength + 1;
                return TRUE;
            }
        }
    }
    return FALSE;
}
