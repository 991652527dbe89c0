// CQuovinDoc: the impulse-response folder "IR1024": its ".sir" text files and
// their WAV twins.
#include "app/quovin_doc.h"

#include "audio/host/wave_file.h"
#include "platform/file.h"
#include "platform/file_exception.h"
#include "platform/file_find.h"
#include "platform/file_stdio.h"
#include "platform/folder.h"
#include "platform/path.h"
#include "platform/prompt.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

constexpr int kIRFrames = 1024;

CString withSuffixReplaced(const CString& path, const char* pFrom, const char* pTo)
{
    const int nFrom = CString(pFrom).GetLength();
    if (path.GetLength() >= nFrom && path.Right(nFrom).CompareNoCase(pFrom) == 0)
        return path.Left(path.GetLength() - nFrom) + pTo;
    return path + pTo;
}

// One value in the +-1.0 scale as a 16-bit sample, truncated toward zero;
// values of 1.0 and more (which do not fit) are held at the limits.
std::int16_t toSample(double value)
{
    double scaled = std::trunc(value * 32768.0);
    if (scaled > 32767.0)
        scaled = 32767.0;
    else if (scaled < -32768.0)
        scaled = -32768.0;
    return static_cast<std::int16_t>(scaled);
}

}  // namespace

CString CQuovinDoc::getIRFolderPath() const
{
    return toNativePath(joinPath(m_strDataFolder, "IR1024"));
}

bool CQuovinDoc::loadImpulseResponse(CString sirPath)
{
    // 2: the whole text, lines joined without separators.
    CString text;
    {
        CStdioFile file;
        CFileException error;
        if (!file.Open(sirPath, CFile::modeRead | CFile::typeText, &error))
            return false;
        CString line;
        try {
            while (file.ReadString(line))
                text += line;
        } catch (CFileException* e) {
            e->Delete();
        }
        file.Abort();
    }
    // 3
    if (text.Find("h(n) Impulse Response") < 0) {
        AfxMessageBox("Not a Velkari Impulse Response!", MB_OK);
        return false;
    }
    // 4
    text.Replace("// h(n) Impulse Response", "");
    text.Replace("// Length = 1024", "");
    text.Remove('\t');
    text.TrimLeft();
    // 5
    const int nLength = text.Find("m_nIRLength =");
    if (nLength >= 0) {
        const int nSemicolon = text.Find(';', nLength);
        if (nSemicolon >= 0)
            text = text.Mid(nSemicolon);
    }
    // 6: the pieces between ";" that hold "=" after their first character.
    // Missing values stay 0.
    std::vector<double> left(kIRFrames, 0.0), right(kIRFrames, 0.0);
    int nValues = 0;
    int nStart = 0;
    while (nStart < text.GetLength() && nValues < 2 * kIRFrames) {
        int nEnd = text.Find(';', nStart);
        if (nEnd < 0)
            nEnd = text.GetLength();
        const CString piece = text.Mid(nStart, nEnd - nStart);
        nStart = nEnd + 1;
        const int nEquals = piece.Find('=');
        if (nEquals <= 0)
            continue;
        CString number = piece.Mid(nEquals + 1);
        number.Trim();
        const double value = std::atof(number);
        if (nValues < kIRFrames)
            left[nValues] = value;
        else
            right[nValues - kIRFrames] = value;
        ++nValues;
    }

    // 1, 7, 8: the WAV twin, written whole (through a temporary file).
    std::vector<BYTE> data(static_cast<size_t>(kIRFrames) * 4);
    for (int j = 0; j < kIRFrames; ++j) {
        const std::int16_t l = toSample(left[j]);
        const std::int16_t r = toSample(right[j]);
        data[4 * j + 0] = static_cast<BYTE>(l & 0xFF);
        data[4 * j + 1] = static_cast<BYTE>((l >> 8) & 0xFF);
        data[4 * j + 2] = static_cast<BYTE>(r & 0xFF);
        data[4 * j + 3] = static_cast<BYTE>((r >> 8) & 0xFF);
    }
    cqzWave wave;
    wave.setFormat(2, static_cast<UINT>(m_nSampleRate), 16);
    CFile* pFile = nullptr;
    try {
        pFile = wave.createFile(withSuffixReplaced(sirPath, ".sir", ".wav"), static_cast<UINT>(data.size()));
        pFile->Write(data.data(), static_cast<UINT>(data.size()));
        pFile->Close();
    } catch (CFileException* e) {
        e->Delete();
        if (pFile)
            pFile->Abort();
        delete pFile;
        return false;
    }
    delete pFile;
    return true;
}

CStringArray* CQuovinDoc::listWaveFiles()
{
    const CString previous = GetCurrentDirectoryString();
    if (previous.IsEmpty())
        return nullptr;
    const CString folder = getIRFolderPath();
    if (!SetCurrentDirectory(folder))
        return nullptr;
    CStringArray* pNames = new CStringArray;
    CFileFind finder;
    BOOL bMore = finder.FindFile(joinPath(folder, "*.wav"));
    while (bMore) {
        bMore = finder.FindNextFile();
        if (!finder.IsDirectory() && !finder.IsDots())
            pNames->Add(finder.GetFileName());
    }
    SetCurrentDirectory(previous);
    if (pNames->GetSize() == 0) {
        delete pNames;
        return nullptr;
    }
    return pNames;
}

CStringArray* CQuovinDoc::listImpulseResponseFiles(bool bConvert)
{
    const CString previous = GetCurrentDirectoryString();
    if (previous.IsEmpty())
        return nullptr;
    const CString folder = getIRFolderPath();
    if (!SetCurrentDirectory(folder))
        return nullptr;

    CStringArray* pNames = new CStringArray;
    CFileFind finder;
    BOOL bMore = finder.FindFile(joinPath(folder, "*.sir"));
    while (bMore) {
        bMore = finder.FindNextFile();
        if (finder.IsDirectory() || finder.IsDots())
            continue;
        pNames->Add(finder.GetFileName());
        if (bConvert) {
            const CString twin = withSuffixReplaced(finder.GetFilePath(), ".sir", ".wav");
            if (!PathFileExists(twin))
                loadImpulseResponse(finder.GetFilePath());
        }
    }
    SetCurrentDirectory(previous);
    if (pNames->GetSize() == 0) {
        delete pNames;
        return nullptr;
    }
    return pNames;
}
