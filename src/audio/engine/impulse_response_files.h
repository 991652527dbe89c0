// CImpulseResponseFiles: impulse responses as ".sir" text, a source-code
// fragment that assigns both channels of a response to m_nIRLength, m_h_Left
// and m_h_Right (8 decimals, "\n" lines in memory, CR LF on disk); their
// conversion from WAV files and into 16-bit stereo WAV files of 1024 frames;
// the lists of the impulse-response folder, the stock-object headers and the
// projects; and loading a response into a plug-in (the built-in convolver).
//
// Reading is bounded: at most 1024 values per channel are taken; a text with
// fewer than 2 x 1024 values is split evenly, its first half (one more for an
// odd count) to the left channel, and the rest of each channel is zero;
// trailing text after the last ";" ends the parse; values are clipped to the
// 16-bit range when written as samples.
// Files are written through a temporary file renamed over the old one.
#pragma once

#include "platform/collections_array.h"
#include "platform/cstring.h"

class CPlugIn;

class CImpulseResponseFiles {
public:
    static constexpr int kLength = 1024;
    // Decimals of the values the document writes and of those the analyzer
    // writes (the taps of a design or a measured response, read back exactly).
    static constexpr int kDocumentDecimals = 8;
    static constexpr int kAnalyzerDecimals = 16;

    void setFolders(const CString& sIRFolder, const CString& sStockObjectsFolder, const CString& sProjectsFolder);
    const CString& getIRFolder() const { return m_sIRFolder; }

    // The ".sir" text of nLength value pairs ("// Length = " nLength),
    // "m_nIRLength = " nIRLength, values with nDecimals decimals.
    static CString impulseResponseText(const float* pLeft, const float* pRight, int nLength, int nIRLength,
                                       int nDecimals);
    // The ".sir" text of L value pairs; with bWriteFile also the file named
    // after sPath with every ".wav" replaced by "_" + L + ".sir".
    CString saveImpulseResponse(CString sPath, bool bWriteFile, const float* pLeft, const float* pRight, int nLength);
    // Writes a ".sir" text to sSirPath and its WAV twin beside it. A path
    // without ".sir" gives the message "Not a .SIR file." and writes nothing.
    // False after a message.
    bool saveImpulseResponseText(const CString& sSirPath, const CString& sText, int nSampleRate);
    // The ".sir" text of a WAV file (1024 value pairs when truncating, else
    // one per frame; its length and m_nIRLength that count); also put on the
    // clipboard. Empty,
    // after a message, when the file cannot be read.
    CString saveImpulseResponse1024(CString sWavPath, bool bWriteFile, bool bTruncate);
    // Writes the WAV twin of a ".sir" file (".sir" replaced by ".wav"): 16-bit
    // PCM, 2 channels, 1024 frames at nSampleRate. False, after a message,
    // for a text that is not an impulse response or a file that cannot be
    // read or written.
    bool loadImpulseResponse(const CString& sSirPath, int nSampleRate);

    // The 1024 left and right values of a ".sir" text (split evenly when it
    // holds fewer than 2048, zero-padded). False, with both arrays zero, when
    // the text lacks "h(n) Impulse Response".
    static bool parseImpulseResponse(const CString& sText, float* pLeft, float* pRight);
    // A ".sir" file's lines joined without their line breaks; false, after a
    // message, when it cannot be read.
    static bool readJoinedText(const CString& sSirPath, CString& joined);
    // Reads a ".sir" file (lines joined without separators) and parses it;
    // the messages of loadImpulseResponse on failure.
    bool readImpulseResponse(const CString& sSirPath, float* pLeft, float* pRight);
    // Reads a ".sir" file into the plug-in's m_h_Left / m_h_Right with
    // m_nIRLength = 1024; the built-in convolver takes it up at its next
    // buffer.
    bool loadImpulseResponseInto(const CString& sSirPath, CPlugIn* pTarget);

    // Lists: new arrays that the caller deletes; NULL when nothing matches.
    CStringArray* listWaveFiles();
    // With bConvertMissing, every ".sir" without a ".wav" twin gets one.
    CStringArray* listImpulseResponseFiles(bool bConvertMissing, int nSampleRate);
    CStringArray* listSubFolders();
    CStringArray* listProjects();

    // "%.<nDecimals>f" in the C locale.
    static CString formatValue(float fValue, int nDecimals = kDocumentDecimals);

private:
    static CString header(int nLength, int nCount);
    // sPath with every pszFrom replaced by sTo; sTo appended when there is none.
    static CString replacedName(const CString& sPath, const char* pszFrom, const CString& sTo);
    // Writes text with "\n" lines as CR LF lines; false after a message.
    static bool writeTextFile(const CString& sPath, const CString& sText);
    CStringArray* listFiles(const CString& sFolder, const char* pszPattern, bool bDirectories);

    CString m_sIRFolder;
    CString m_sStockObjectsFolder;
    CString m_sProjectsFolder;
};
