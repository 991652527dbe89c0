#include "codegen/source/text_file.h"

#include "platform/file_atomic.h"
#include "platform/file_find.h"
#include "platform/folder.h"
#include "platform/sync_clock.h"

#include <string>

namespace {

constexpr int kRetryPause_ms = 2500;

std::function<void(int)>& retryPause()
{
    static std::function<void(int)> pause = [](int ms) { Sleep(static_cast<DWORD>(ms)); };
    return pause;
}

// The whole file's bytes; false when it cannot be opened or read.
bool readBytes(const CString& path, std::string& bytes)
{
    return ReadFileContents(path, &bytes) != FALSE;
}

// Lines of the file's bytes, each ended by one line feed.
std::string linesOf(const std::string& bytes)
{
    std::string text;
    text.reserve(bytes.size() + 1);
    size_t nStart = 0;
    while (nStart < bytes.size()) {
        size_t nEnd = bytes.find('\n', nStart);
        const bool bLast = nEnd == std::string::npos;
        if (bLast)
            nEnd = bytes.size();
        size_t nLineEnd = nEnd;
        if (!bLast && nLineEnd > nStart && bytes[nLineEnd - 1] == '\r')
            --nLineEnd;
        text.append(bytes, nStart, nLineEnd - nStart);
        text += '\n';
        nStart = nEnd + 1;
    }
    return text;
}

// Whether a file's bytes end their lines in bare line feeds: its first line
// end tells (a file without one takes CR LF).
bool endsLinesInLineFeeds(const std::string& bytes)
{
    const size_t nl = bytes.find('\n');
    return nl != std::string::npos && (nl == 0 || bytes[nl - 1] != '\r');
}

// The disk form: every line feed as CR LF (a CR LF in the text stays one),
// or as it stands when bLineFeeds.
std::string diskBytesOf(const std::string& text, bool bLineFeeds)
{
    if (bLineFeeds)
        return text;
    std::string bytes;
    bytes.reserve(text.size() + text.size() / 16);
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r'))
            bytes += '\r';
        bytes += text[i];
    }
    return bytes;
}

}  // namespace

bool readTextFile(const CString& path, CString& text, bool retry, int retryCount)
{
    text.Empty();
    if (!fileExists(path))
        return true;
    std::string bytes;
    bool bRead = readBytes(path, bytes);
    for (int nTry = 0; !bRead && retry && nTry < retryCount; ++nTry) {
        retryPause()(kRetryPause_ms);
        bRead = readBytes(path, bytes);
    }
    if (!bRead)
        return false;
    text = CString(linesOf(bytes));
    return true;
}

bool writeTextFile(const CString& path, const CString& text, CString* pError, TextLineEnds lineEnds)
{
    std::string current;
    const bool bExisting = fileExists(path) && readBytes(path, current);
    const bool bLineFeeds = lineEnds == TextLineEnds::asTheFileHas && bExisting && endsLinesInLineFeeds(current);
    const std::string bytes = diskBytesOf(text.str(), bLineFeeds);
    if (bExisting && current == bytes)
        return true;
    return ReplaceFileContents(path, LinkAtName::replaceLink, bytes.data(), bytes.size(), pError) != FALSE;
}

bool fileExists(const CString& path)
{
    if (path.IsEmpty())
        return false;
    // A plain name is tested as it stands (names differ by case here); a
    // pattern is searched.
    if (path.FindOneOf("*?") < 0)
        return PathFileExists(path) != FALSE;
    CFileFind finder;
    const BOOL bFound = finder.FindFile(path);
    finder.Close();
    return bFound != FALSE;
}

ScopedTextFileRetryPause::ScopedTextFileRetryPause(std::function<void(int)> pause)
    : m_previous(std::move(retryPause()))
{
    retryPause() = std::move(pause);
}

ScopedTextFileRetryPause::~ScopedTextFileRetryPause()
{
    retryPause() = std::move(m_previous);
}
