// CSettingsFile: the user's settings and their file "zuvovu.log" in the data
// folder: 75 values, one a line, in a fixed order, no keys. The document
// derives from it, so each value is a document member.
//
// Every line is read as a value of its own type and range (a whole number in
// its bounds, "true" or "false", a text without control characters, ...); a
// line that holds anything else gets its default, and the lines so replaced
// are kept for one report to the user. The reader works on a file or on a
// text in memory and needs no window.
//
// The file is always written whole, through a temporary file in the same
// folder that is renamed over the old one, so an interrupted write leaves the
// previous file. Reading takes the lines that are there (a short file keeps
// the defaults of the missing lines, lines after the 75th are ignored) and
// then rewrites the file complete.
#pragma once

#include "app/settings_file_skin.h"
#include "platform/cstring.h"
#include "platform/file_stdio.h"
#include "platform/types.h"

#include <string_view>
#include <vector>

inline constexpr int kSettingsLineCount = 75;
inline constexpr UINT kSettingsFormat = 4098;
inline constexpr const char* kSettingsFileName = "zuvovu.log";

// Trims blanks; "" gives 0, else the leading digits of the text (atol), 0 when none.
int stringToUInt(CString text);
// True exactly when the text is "true" in any case; the text is not trimmed.
bool stringToBool(CString text);

class CSettingsFile {
public:
    // Every value at its default; the folder defaults lie under dataFolder.
    explicit CSettingsFile(const CString& dataFolder);
    virtual ~CSettingsFile() = default;
    CSettingsFile(const CSettingsFile&) = delete;
    CSettingsFile& operator=(const CSettingsFile&) = delete;

    // Writes the 75 lines from the members. False (nothing changed on disk)
    // when the data folder is missing or the file cannot be written.
    bool writeSettingsFile();
    // Reads the file into the members, empties a default audio file that no
    // longer exists, and rewrites the file. A file that cannot be opened
    // leaves the members as they are. Returns the result of the rewrite.
    bool readSettingsFile();
    // The same reading from the text of a settings file in memory (LF or
    // CR LF line ends); nothing is written.
    void readSettingsText(std::string_view text);

    // The 75 lines as writeSettingsFile writes them (without line ends).
    CString getSettingsLine(int nLine) const;  // nLine 1..75
    // Stores one line's text into its member when it is a value of the
    // line's type and range; false (member unchanged) otherwise.
    bool setSettingsLine(int nLine, const CString& text);
    // What a line holds ("frames per buffer"), for messages.
    static CString getSettingsLineName(int nLine);

    // The lines the last read replaced by their defaults (in line order),
    // and the sentence that tells the user which ("" when none).
    const std::vector<int>& getReplacedSettingsLines() const { return m_ReplacedSettingsLines; }
    CString getReplacedSettingsReport() const;

    // The data folder and the settings file's full path.
    const CString& getSettingsDataFolder() const { return m_strSettingsDataFolder; }
    CString getSettingsFilePath() const;

    // Folder defaults: the data folder followed by these names.
    void setDefaultSettings();

    // The chosen IDE kind (m_nCompiler, compiler_kinds.h).
    int getCompilerID() const { return m_nCompiler; }
    bool isExpressCompiler() const;
    bool isProfessionalCompiler() const;
    bool isCodeBlocks() const;
    bool isVS2008() const;
    bool isVS2010() const;
    bool isVS2012() const;
    bool isVS2013() const;
    bool isVS2015() const;
    bool isVS2008Express() const;
    bool isVS2010Express() const;
    bool isVS2012Express() const;
    bool isVS2013Express() const;

    UINT m_uSettingsFormat;                 // 1
    CString m_strProjectFolder;             // 2
    CString m_strAudioFolder;               // 3
    CString m_strCodeBlocksFolder;          // 4
    int m_nCompiler;                        // 5: 4000-4009
    bool m_bCodeControl;                    // 6
    bool m_bCloseCompiler;                  // 7
    bool m_bShowCompiler;                   // 8
    CString m_strDefaultAudioFile;          // 9
    UINT m_uFramesPerBuffer;                // 10
    bool m_bLowLatency;                     // 11
    UINT m_uLatencyMultiplier;              // 12
    CSkinSettings m_SkinSettings;                   // 13-47
    CSkinSettings m_DefaultSkinSettings;            // the factory skin, restored by the skin dialog
    bool m_bEditAppend;                     // 48
    bool m_bFollowIDEBuild;                 // 49
    bool m_bGraphOptionA;                   // 50
    bool m_bGraphOptionB;                   // 51
    bool m_bFilledResponse;                 // 52
    bool m_bWhiteScope;                     // 53
    CString m_strAUTemplatesFolder;         // 54
    CString m_strVSTTemplatesFolder;        // 55
    bool m_bHungarianNames;                 // 56
    CString m_strInputDevice;               // 57
    CString m_strOutputDevice;              // 58
    double m_dSampleRate;                   // 59
    bool m_bCheckForUpdates;                // 60
    bool m_bIgnoreNewVersion;               // 61
    int m_nIgnoredVersion;                  // 62
    CString m_strLastProject;               // 63
    bool m_bOpenLastProject;                // 64
    CString m_strVST3TemplatesFolder;       // 65
    CString m_strCompanyName;               // 66
    CString m_strDUTDevice;                 // 67
    CString m_strVSTExportFolder;           // 68
    bool m_bCustomVSTExportFolder;          // 69
    CString m_strAUExportFolder;            // 70
    bool m_bCustomAUExportFolder;           // 71
    int m_nInputBusPair;                    // 72
    int m_nOutputBusPair;                   // 73
    int m_nDUTBusPair;                      // 74
    int m_nVST3SDK;                         // 75: 0 "3.6.0", 1 "3.6.5"

    CStdioFile m_SettingsFile;              // open only during a read or a write

protected:
    CString m_strSettingsDataFolder;

private:
    // Takes the lines read (at most 75) into the members, each refused one
    // replaced by its default, then empties a default audio file that is gone.
    void takeSettingsLines(const std::vector<CString>& lines);

    std::vector<int> m_ReplacedSettingsLines;
};
