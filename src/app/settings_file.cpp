#include "app/settings_file.h"

#include "app/utilities.h"
#include "platform/file_exception.h"
#include "platform/folder.h"
#include "platform/path.h"

#include <cstdlib>
#include <iterator>
#include <type_traits>

int stringToUInt(CString text)
{
    text.Trim();
    if (text.IsEmpty())
        return 0;
    return static_cast<int>(std::atol(text));
}

bool stringToBool(CString text)
{
    return text.CompareNoCase("true") == 0;
}

namespace {

// Writers of the file's value forms.
CString writeU(UINT value)
{
    CString text;
    text.Format("%u", value);
    return text;
}

CString writeI(int value)
{
    return intToString(value);
}

CString writeB(bool value)
{
    return value ? "true" : "false";
}

CString writeD(double value)
{
    return doubleToDecimalString(value, 1);
}

// A text value must stay on its own line: a line end inside it would shift
// every later line of the file, so line-end characters are left out (and
// NUL characters, which would end the text early).
CString writeS(const CString& value)
{
    CString text = value;
    text.Remove('\r');
    text.Remove('\n');
    text.Remove('\0');
    return text;
}

// Readers; S takes the line as it stands.
int readUInt(const CString& text) { return stringToUInt(text); }
int readInt(const CString& text) { return stringToInt(text); }
bool readBool(const CString& text) { return stringToBool(text); }
double readDouble(const CString& text) { return stringToDouble(text); }
CString readS(const CString& text) { return text; }

struct SettingsLine {
    CString (*write)(const CSettingsFile&);
    void (*read)(CSettingsFile&, const CString&);
};

#define SETTINGS_LINE(WRITE, READ, MEMBER)                                                   \
    SettingsLine                                                                             \
    {                                                                                        \
        [](const CSettingsFile& s) -> CString { return WRITE(s.MEMBER); },                   \
        [](CSettingsFile& s, const CString& t) {                                             \
            s.MEMBER = static_cast<std::remove_reference_t<decltype(s.MEMBER)>>(READ(t));     \
        }                                                                                    \
    }

const SettingsLine kLines[kSettingsLineCount] = {
    SETTINGS_LINE(writeU, readUInt, m_uSettingsFormat),                 // 1
    SETTINGS_LINE(writeS, readS, m_strProjectFolder),                   // 2
    SETTINGS_LINE(writeS, readS, m_strAudioFolder),                     // 3
    SETTINGS_LINE(writeS, readS, m_strCodeBlocksFolder),                // 4
    SETTINGS_LINE(writeU, readInt, m_nCompiler),                        // 5
    SETTINGS_LINE(writeB, readBool, m_bCodeControl),                    // 6
    SETTINGS_LINE(writeB, readBool, m_bCloseCompiler),                  // 7
    SETTINGS_LINE(writeB, readBool, m_bShowCompiler),                   // 8
    SETTINGS_LINE(writeS, readS, m_strDefaultAudioFile),                // 9
    SETTINGS_LINE(writeU, readInt, m_uFramesPerBuffer),                 // 10
    SETTINGS_LINE(writeB, readBool, m_bLowLatency),                     // 11
    SETTINGS_LINE(writeU, readInt, m_uLatencyMultiplier),               // 12
    SETTINGS_LINE(writeB, readBool, m_Skin.m_bCustomBackground),        // 13
    SETTINGS_LINE(writeS, readS, m_Skin.m_strBackgroundFileName),       // 14
    SETTINGS_LINE(writeS, readS, m_Skin.m_strBackgroundPath),           // 15
    SETTINGS_LINE(writeU, readUInt, m_Skin.m_crEditText),               // 16
    SETTINGS_LINE(writeU, readUInt, m_Skin.m_crEditBox),                // 17
    SETTINGS_LINE(writeU, readUInt, m_Skin.m_crEditHighlight),          // 18
    SETTINGS_LINE(writeU, readUInt, m_Skin.m_crControlText),            // 19
    SETTINGS_LINE(writeS, readS, m_Skin.m_strSliderBoxOutline),         // 20
    SETTINGS_LINE(writeB, readBool, m_Skin.m_bFilledGroove),            // 21
    SETTINGS_LINE(writeB, readBool, m_Skin.m_bPaintGrooveOutline),      // 22
    SETTINGS_LINE(writeU, readUInt, m_Skin.m_crGroove),                 // 23
    SETTINGS_LINE(writeU, readUInt, m_Skin.m_crGrooveOutline),          // 24
    SETTINGS_LINE(writeB, readBool, m_Skin.m_bSlottedGroove),           // 25
    SETTINGS_LINE(writeU, readUInt, m_Skin.m_crHandleActive),           // 26
    SETTINGS_LINE(writeU, readUInt, m_Skin.m_crHandleInactive),         // 27
    SETTINGS_LINE(writeU, readUInt, m_Skin.m_crHandleActiveOutline),    // 28
    SETTINGS_LINE(writeU, readUInt, m_Skin.m_crHandleInactiveOutline),  // 29
    SETTINGS_LINE(writeU, readUInt, m_Skin.m_crLCDBackground),          // 30
    SETTINGS_LINE(writeU, readUInt, m_Skin.m_crLCDLit),                 // 31
    SETTINGS_LINE(writeU, readUInt, m_Skin.m_crLCDUnlit),               // 32
    SETTINGS_LINE(writeU, readInt, m_Skin.m_nAlphaWheelKnobImage),      // 33
    SETTINGS_LINE(writeU, readInt, m_Skin.m_nAlphaWheelDotImage),       // 34
    SETTINGS_LINE(writeU, readInt, m_Skin.m_nLCDKnobImage),             // 35
    SETTINGS_LINE(writeU, readInt, m_Skin.m_nLCDDotImage),              // 36
    SETTINGS_LINE(writeU, readUInt, m_Skin.m_crJoystickBackground),     // 37
    SETTINGS_LINE(writeU, readUInt, m_Skin.m_crJoystickPuck),           // 38
    SETTINGS_LINE(writeU, readUInt, m_Skin.m_crJoystickBorder),         // 39
    SETTINGS_LINE(writeU, readInt, m_Skin.m_nRadioOnImage),             // 40
    SETTINGS_LINE(writeU, readInt, m_Skin.m_nRadioOffImage),            // 41
    SETTINGS_LINE(writeU, readInt, m_Skin.m_nAssignOnImage),            // 42
    SETTINGS_LINE(writeU, readInt, m_Skin.m_nAssignOffImage),           // 43
    SETTINGS_LINE(writeU, readUInt, m_Skin.m_crRadioOnText),            // 44
    SETTINGS_LINE(writeU, readUInt, m_Skin.m_crRadioOffText),           // 45
    SETTINGS_LINE(writeU, readUInt, m_Skin.m_crAssignOnText),           // 46
    SETTINGS_LINE(writeU, readUInt, m_Skin.m_crAssignOffText),          // 47
    SETTINGS_LINE(writeB, readBool, m_bEditAppend),                     // 48
    SETTINGS_LINE(writeB, readBool, m_bFollowIDEBuild),                 // 49
    SETTINGS_LINE(writeB, readBool, m_bGraphOptionA),                   // 50
    SETTINGS_LINE(writeB, readBool, m_bGraphOptionB),                   // 51
    SETTINGS_LINE(writeB, readBool, m_bFilledResponse),                 // 52
    SETTINGS_LINE(writeB, readBool, m_bWhiteScope),                     // 53
    SETTINGS_LINE(writeS, readS, m_strAUTemplatesFolder),               // 54
    SETTINGS_LINE(writeS, readS, m_strVSTTemplatesFolder),              // 55
    SETTINGS_LINE(writeB, readBool, m_bHungarianNames),                 // 56
    SETTINGS_LINE(writeS, readS, m_strInputDevice),                     // 57
    SETTINGS_LINE(writeS, readS, m_strOutputDevice),                    // 58
    SETTINGS_LINE(writeD, readDouble, m_dSampleRate),                   // 59
    SETTINGS_LINE(writeB, readBool, m_bCheckForUpdates),                // 60
    SETTINGS_LINE(writeB, readBool, m_bIgnoreNewVersion),               // 61
    SETTINGS_LINE(writeI, readInt, m_nIgnoredVersion),                  // 62
    SETTINGS_LINE(writeS, readS, m_strLastProject),                     // 63
    SETTINGS_LINE(writeB, readBool, m_bOpenLastProject),                // 64
    SETTINGS_LINE(writeS, readS, m_strVST3TemplatesFolder),             // 65
    SETTINGS_LINE(writeS, readS, m_strCompanyName),                     // 66
    SETTINGS_LINE(writeS, readS, m_strDUTDevice),                       // 67
    SETTINGS_LINE(writeS, readS, m_strVSTExportFolder),                 // 68
    SETTINGS_LINE(writeB, readBool, m_bCustomVSTExportFolder),          // 69
    SETTINGS_LINE(writeS, readS, m_strAUExportFolder),                  // 70
    SETTINGS_LINE(writeB, readBool, m_bCustomAUExportFolder),           // 71
    SETTINGS_LINE(writeI, readInt, m_nInputBusPair),                    // 72
    SETTINGS_LINE(writeI, readInt, m_nOutputBusPair),                   // 73
    SETTINGS_LINE(writeI, readInt, m_nDUTBusPair),                      // 74
    SETTINGS_LINE(writeI, readInt, m_nVST3SDK),                         // 75
};
static_assert(std::size(kLines) == kSettingsLineCount);

#undef SETTINGS_LINE

}  // namespace

CSettingsFile::CSettingsFile(const CString& dataFolder) : m_strSettingsDataFolder(dataFolder)
{
    setDefaultSettings();
}

void CSettingsFile::setDefaultSettings()
{
    const CString& data = m_strSettingsDataFolder;
    auto under = [&data](const char* name) { return toNativePath(joinPath(data, name)); };
    m_uSettingsFormat = kSettingsFormat;
    m_strProjectFolder = under("VelkariProjects");
    m_strAudioFolder = under("AudioFiles");
    // Linux runs Code::Blocks, whose program the Debian package puts in /usr/bin.
    m_strCodeBlocksFolder = "/usr/bin";
    m_nCompiler = 4001;
    m_bCodeControl = true;
    m_bCloseCompiler = true;
    m_bShowCompiler = true;
    m_strDefaultAudioFile.Empty();
    m_uFramesPerBuffer = 64;
    m_bLowLatency = true;
    m_uLatencyMultiplier = 1;
    m_Skin.setFactoryValues();
    m_DefaultSkin = m_Skin;
    m_bEditAppend = false;
    m_bFollowIDEBuild = true;
    m_bGraphOptionA = false;
    m_bGraphOptionB = true;
    m_bFilledResponse = true;
    m_bWhiteScope = false;
    m_strAUTemplatesFolder = under("AU Templates");
    m_strVSTTemplatesFolder = under("VST Templates");
    m_bHungarianNames = true;
    m_strInputDevice.Empty();
    m_strOutputDevice.Empty();
    m_dSampleRate = 44100.0;
    m_bCheckForUpdates = true;
    m_bIgnoreNewVersion = false;
    m_nIgnoredVersion = 0;
    m_strLastProject.Empty();
    m_bOpenLastProject = false;
    m_strVST3TemplatesFolder = under("VST Templates\\VST3");
    m_strCompanyName = "Velkari User";
    m_strDUTDevice.Empty();
    m_strVSTExportFolder = under("VST Ported Projects");
    m_bCustomVSTExportFolder = false;
    m_strAUExportFolder = under("AU Ported Projects");
    m_bCustomAUExportFolder = false;
    m_nInputBusPair = 0;
    m_nOutputBusPair = 0;
    m_nDUTBusPair = 0;
    m_nVST3SDK = 0;
}

CString CSettingsFile::getSettingsFilePath() const
{
    return joinPath(m_strSettingsDataFolder, kSettingsFileName);
}

CString CSettingsFile::getSettingsLine(int nLine) const
{
    if (nLine < 1 || nLine > kSettingsLineCount)
        return CString();
    return kLines[nLine - 1].write(*this);
}

void CSettingsFile::setSettingsLine(int nLine, const CString& text)
{
    if (nLine >= 1 && nLine <= kSettingsLineCount)
        kLines[nLine - 1].read(*this, text);
}

bool CSettingsFile::writeSettingsFile()
{
    // Without its data folder the file has no place: never write it
    // relative to whatever the current directory happens to be.
    if (m_strSettingsDataFolder.IsEmpty() || !PathFileExists(m_strSettingsDataFolder))
        return false;
    SetCurrentDirectory(m_strSettingsDataFolder);

    // A create for writing goes to a temporary file beside the old one and
    // replaces it on Close; a failure leaves the old file as it was.
    CFileException error;
    if (!m_SettingsFile.Open(getSettingsFilePath(), CFile::modeCreate | CFile::modeWrite | CFile::typeText, &error))
        return false;
    m_uSettingsFormat = kSettingsFormat;
    try {
        for (int line = 1; line <= kSettingsLineCount; ++line) {
            m_SettingsFile.WriteString(getSettingsLine(line));
            m_SettingsFile.WriteString("\n");
        }
        m_SettingsFile.Close();
    } catch (CFileException* e) {
        e->Delete();
        m_SettingsFile.Abort();
        return false;
    }
    return true;
}

bool CSettingsFile::readSettingsFile()
{
    if (!m_strSettingsDataFolder.IsEmpty())
        SetCurrentDirectory(m_strSettingsDataFolder);

    CFileException error;
    if (m_SettingsFile.Open(getSettingsFilePath(), CFile::modeRead | CFile::typeText, &error)) {
        try {
            CString text;
            for (int line = 1; line <= kSettingsLineCount; ++line) {
                if (!m_SettingsFile.ReadString(text))
                    break;  // every later line is missing too: those keep their values
                setSettingsLine(line, text);
            }
        } catch (CFileException* e) {
            // A read error counts as the end of the file.
            e->Delete();
        }
        m_SettingsFile.Abort();
    }

    if (!m_strDefaultAudioFile.IsEmpty() && !PathFileExists(m_strDefaultAudioFile))
        m_strDefaultAudioFile.Empty();

    return writeSettingsFile();
}
