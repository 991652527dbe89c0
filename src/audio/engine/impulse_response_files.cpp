#include "audio/engine/impulse_response_files.h"

#include "audio/engine/temporary_file_name.h"
#include "audio/host/wave_file.h"
#include "audio/plugin/plugin.h"
#include "audio/plugin/pluginconstants.h"
#include "modules/impulse_convolver.h"
#include "platform/clipboard.h"
#include "platform/file.h"
#include "platform/file_exception.h"
#include "platform/file_find.h"
#include "platform/file_stdio.h"
#include "platform/folder.h"
#include "platform/number_text.h"
#include "platform/prompt.h"

#include <cmath>
#include <cstdio>
#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

const char* const kMarker = "h(n) Impulse Response";

std::int16_t toSample(float value)
{
    const double scaled = std::trunc(static_cast<double>(value) * 32768.0);
    if (!(scaled == scaled))
        return 0;
    if (scaled > 32767.0)
        return 32767;
    if (scaled < -32768.0)
        return -32768;
    return static_cast<std::int16_t>(scaled);
}

}  // namespace

void CImpulseResponseFiles::setFolders(const CString& sIRFolder, const CString& sStockObjectsFolder,
                                       const CString& sProjectsFolder)
{
    m_sIRFolder = sIRFolder;
    m_sStockObjectsFolder = sStockObjectsFolder;
    m_sProjectsFolder = sProjectsFolder;
}

CString CImpulseResponseFiles::formatValue(float fValue, int nDecimals)
{
    return formatFixed(static_cast<double>(fValue), nDecimals);
}

CString CImpulseResponseFiles::replacedName(const CString& sPath, const char* pszFrom, const CString& sTo)
{
    // A name without the extension gets the new ending appended, so that
    // the source file itself (ROOM.WAV, say) is never written over.
    CString target = sPath;
    if (target.Replace(pszFrom, sTo) == 0)
        target += sTo;
    return target;
}

CString CImpulseResponseFiles::header(int nLength, int nCount)
{
    CString text;
    text.Format("\t// h(n) Impulse Response\n\t// Length = %d\n\n\n\tm_nIRLength = %d;\n\n", nLength, nCount);
    return text;
}

bool CImpulseResponseFiles::writeTextFile(const CString& sPath, const CString& sText)
{
    std::string bytes;
    bytes.reserve(static_cast<size_t>(sText.GetLength()) + 4096);
    for (char ch : sText.str()) {
        if (ch == '\n')
            bytes += '\r';
        bytes += ch;
    }
    // Written beside the target and renamed over it: a failed write leaves the old file.
    const CString temporary = temporaryFileName(sPath);
    try {
        CFile file(temporary, CFile::modeCreate | CFile::modeWrite | CFile::typeBinary);
        file.Write(bytes.data(), static_cast<UINT>(bytes.size()));
        file.Close();
    } catch (CFileException* e) {
        e->Delete();
        std::remove(temporary.GetString());
        AfxMessageBox(CString("Could not write the file ") + sPath, MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    if (std::rename(temporary.GetString(), sPath.GetString()) != 0) {
        std::remove(temporary.GetString());
        AfxMessageBox(CString("Could not write the file ") + sPath, MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    return true;
}

CString CImpulseResponseFiles::impulseResponseText(const float* pLeft, const float* pRight, int nLength,
                                                   int nIRLength, int nDecimals)
{
    if (nLength < 0 || (nLength > 0 && (!pLeft || !pRight)))
        nLength = 0;
    CString text = header(nLength, nIRLength);
    CString line;
    for (int i = 0; i < nLength; ++i) {
        line.Format("\tm_h_Left[%d] = %s;\n", i, formatValue(pLeft[i], nDecimals));
        text += line;
    }
    for (int i = 0; i < nLength; ++i) {
        line.Format("\tm_h_Right[%d] = %s;\n", i, formatValue(pRight[i], nDecimals));
        text += line;
    }
    text += "\n";
    return text;
}

CString CImpulseResponseFiles::saveImpulseResponse(CString sPath, bool bWriteFile, const float* pLeft,
                                                   const float* pRight, int nLength)
{
    if (nLength < 0 || (nLength > 0 && (!pLeft || !pRight)))
        nLength = 0;
    const CString text = impulseResponseText(pLeft, pRight, nLength, nLength, kDocumentDecimals);
    if (bWriteFile) {
        CString suffix;
        suffix.Format("_%d.sir", nLength);
        writeTextFile(replacedName(sPath, ".wav", suffix), text);
    }
    return text;
}

bool CImpulseResponseFiles::saveImpulseResponseText(const CString& sSirPath, const CString& sText, int nSampleRate)
{
    if (sSirPath.Find(".sir") < 0) {
        AfxMessageBox("Not a .SIR file.");
        return false;
    }
    return writeTextFile(sSirPath, sText) && loadImpulseResponse(sSirPath, nSampleRate);
}

CString CImpulseResponseFiles::saveImpulseResponse1024(CString sWavPath, bool bWriteFile, bool bTruncate)
{
    CWaveFileReader reader(sWavPath);
    if (!reader.m_bWaveLoaded || reader.m_uNumChannels == 0 || !reader.m_pWaveBuffer) {
        AfxMessageBox("This wave file can not be loaded; files must use 16, 24 or 32 bit integer or floating point "
                      "data.");
        return CString();
    }
    const UINT channels = reader.m_uNumChannels;
    const int frames = static_cast<int>(reader.m_uSampleCount / channels);
    const int count = bTruncate ? kLength : frames;
    const float* samples = reader.m_pWaveBuffer;
    const UINT total = reader.m_uSampleCount;
    // Sample k of channel c, zero past the end of the file.
    auto sample = [&](int frame, UINT channel) -> float {
        const size_t index = static_cast<size_t>(frame) * channels + channel;
        return index < total ? samples[index] : 0.0f;
    };
    const UINT right = channels > 1 ? 1 : 0;

    // The text's length is the number of value pairs it holds.
    CString text = header(count, count);
    CString line;
    for (int k = 0; k < count; ++k) {
        line.Format("\tm_h_Left[%d] = %s;\n", k, formatValue(sample(k, 0)));
        text += line;
    }
    for (int k = 0; k < count; ++k) {
        line.Format("\tm_h_Right[%d] = %s;\n", k, formatValue(sample(k, right)));
        text += line;
    }
    text += "\n";

    if (OpenClipboard(nullptr)) {
        EmptyClipboard();
        SetClipboardText(text);
        CloseClipboard();
    }
    if (bWriteFile) {
        writeTextFile(replacedName(sWavPath, ".wav", bTruncate ? "_1024.sir" : ".sir"), text);
    }
    return text;
}

bool CImpulseResponseFiles::parseImpulseResponse(const CString& sText, float* pLeft, float* pRight)
{
    for (int i = 0; i < kLength; ++i)
        pLeft[i] = pRight[i] = 0.0f;
    if (sText.Find(kMarker) < 0)
        return false;
    CString text = sText;
    text.Replace("// h(n) Impulse Response", "");
    text.Replace("// Length = 1024", "");
    text.Replace("\t", "");
    text.TrimLeft();
    const std::string& s = text.str();
    size_t pos = 0;
    const size_t length = s.find("m_nIRLength =");
    if (length != std::string::npos) {
        const size_t semicolon = s.find(';', length);
        pos = semicolon == std::string::npos ? s.size() : semicolon + 1;
    }
    constexpr size_t kMaxValues = 2 * static_cast<size_t>(kLength);
    std::vector<float> values;
    values.reserve(kMaxValues);
    while (pos < s.size() && values.size() < kMaxValues) {
        const size_t semicolon = s.find(';', pos);
        if (semicolon == std::string::npos)
            break;  // trailing text without a ";" ends the values
        std::string piece = s.substr(pos, semicolon - pos);
        pos = semicolon + 1;
        // Each token is trimmed; its "=" must follow a name.
        const size_t first = piece.find_first_not_of(" \t\r\n\v\f");
        piece.erase(0, first == std::string::npos ? piece.size() : first);
        const size_t equals = piece.find('=');
        if (equals == std::string::npos || equals == 0)
            continue;
        values.push_back(static_cast<float>(leadingNumber(piece.substr(equals + 1).c_str())));
    }
    // Values go by count. A full text has 1024 per channel; a shorter one
    // (a response of fewer taps) is split evenly, so that its right half
    // never lands in the left channel.
    const size_t leftCount = values.size() == kMaxValues ? kMaxValues / 2 : (values.size() + 1) / 2;
    std::copy(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(leftCount), pLeft);
    std::copy(values.begin() + static_cast<std::ptrdiff_t>(leftCount), values.end(), pRight);
    return true;
}

bool CImpulseResponseFiles::readJoinedText(const CString& sSirPath, CString& joined)
{
    joined.Empty();
    try {
        CStdioFile file(sSirPath, CFile::modeRead | CFile::typeText);
        CString line;
        while (file.ReadString(line)) {
            line.TrimRight("\r");
            joined += line;
        }
        file.Close();
    } catch (CFileException* e) {
        e->Delete();
        AfxMessageBox(CString("Could not read the file ") + sSirPath, MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    return true;
}

bool CImpulseResponseFiles::readImpulseResponse(const CString& sSirPath, float* pLeft, float* pRight)
{
    CString joined;
    if (!readJoinedText(sSirPath, joined))
        return false;
    if (!parseImpulseResponse(joined, pLeft, pRight)) {
        AfxMessageBox("Not a Velkari Impulse Response!");
        return false;
    }
    return true;
}

bool CImpulseResponseFiles::loadImpulseResponse(const CString& sSirPath, int nSampleRate)
{
    std::vector<float> left(kLength), right(kLength);
    if (!readImpulseResponse(sSirPath, left.data(), right.data()))
        return false;
    std::vector<BYTE> data(static_cast<size_t>(kLength) * 4);
    for (int j = 0; j < kLength; ++j) {
        const std::int16_t l = toSample(left[static_cast<size_t>(j)]);
        const std::int16_t r = toSample(right[static_cast<size_t>(j)]);
        const auto ul = static_cast<std::uint16_t>(l);
        const auto ur = static_cast<std::uint16_t>(r);
        BYTE* frame = data.data() + static_cast<size_t>(j) * 4;
        frame[0] = static_cast<BYTE>(ul & 0xFF);
        frame[1] = static_cast<BYTE>(ul >> 8);
        frame[2] = static_cast<BYTE>(ur & 0xFF);
        frame[3] = static_cast<BYTE>(ur >> 8);
    }
    const CString wavPath = replacedName(sSirPath, ".sir", ".wav");
    try {
        cqzWave wave;
        wave.setFormat(2, static_cast<UINT>(nSampleRate), 16);
        wave.setData(data.data(), kLength, true);
        wave.save(wavPath);
    } catch (CFileException* e) {
        e->Delete();
        AfxMessageBox(CString("Could not write the file ") + wavPath, MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    return true;
}

bool CImpulseResponseFiles::loadImpulseResponseInto(const CString& sSirPath, CPlugIn* pTarget)
{
    if (!pTarget)
        return false;
    std::vector<float> left(kLength), right(kLength);
    if (!readImpulseResponse(sSirPath, left.data(), right.data()))
        return false;
    if (auto* pConvolver = dynamic_cast<CImpulseConvolver*>(pTarget)) {
        pConvolver->loadImpulseResponse(left.data(), right.data(), kLength);
        return true;
    }
    for (int i = 0; i < kLength; ++i) {
        pTarget->m_h_Left[i] = left[static_cast<size_t>(i)];
        pTarget->m_h_Right[i] = right[static_cast<size_t>(i)];
    }
    pTarget->m_nIRLength = kLength;
    return true;
}

CStringArray* CImpulseResponseFiles::listFiles(const CString& sFolder, const char* pszPattern, bool bDirectories)
{
    CStringArray* pList = nullptr;
    CFileFind finder;
    BOOL more = finder.FindFile(sFolder + "/" + pszPattern);
    while (more) {
        more = finder.FindNextFile();
        if (finder.IsDots() || (finder.IsDirectory() != (bDirectories ? TRUE : FALSE)))
            continue;
        if (!pList)
            pList = new CStringArray;
        pList->Add(finder.GetFileName());
    }
    finder.Close();
    return pList;
}

CStringArray* CImpulseResponseFiles::listWaveFiles()
{
    return listFiles(m_sIRFolder, "*.wav", false);
}

CStringArray* CImpulseResponseFiles::listImpulseResponseFiles(bool bConvertMissing, int nSampleRate)
{
    CStringArray* pList = listFiles(m_sIRFolder, "*.sir", false);
    if (pList && bConvertMissing) {
        for (INT_PTR i = 0; i < pList->GetSize(); ++i) {
            const CString name = pList->GetAt(i);
            CString wavName = name;
            wavName.Replace(".sir", ".wav");
            if (!PathFileExists(m_sIRFolder + "/" + wavName))
                loadImpulseResponse(m_sIRFolder + "/" + name, nSampleRate);
        }
    }
    return pList;
}

CStringArray* CImpulseResponseFiles::listSubFolders()
{
    CStringArray* pList = listFiles(m_sStockObjectsFolder, "*.h", false);
    if (pList)
        for (INT_PTR i = 0; i < pList->GetSize(); ++i) {
            CString name = pList->GetAt(i);
            name.Replace(".h", "");
            pList->SetAt(i, name);
        }
    return pList;
}

CStringArray* CImpulseResponseFiles::listProjects()
{
    CStringArray* pFolders = listFiles(m_sProjectsFolder, "*", true);
    if (!pFolders)
        return nullptr;
    CStringArray* pList = nullptr;
    for (INT_PTR i = 0; i < pFolders->GetSize(); ++i) {
        const CString name = pFolders->GetAt(i);
        if (!PathFileExists(m_sProjectsFolder + "/" + name + "/" + name + ".prj"))
            continue;
        if (!pList)
            pList = new CStringArray;
        pList->Add(name);
    }
    delete pFolders;
    return pList;
}
