#include "app/settings_file.h"

#include "app/utilities.h"
#include "platform/file_exception.h"
#include "platform/folder.h"
#include "platform/number_text.h"
#include "platform/path.h"

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <iterator>
#include <limits>

int stringToUInt(CString text)
{
    text.Trim();
    if (text.IsEmpty())
        return 0;
    return static_cast<int>(leadingInteger(text));
}

bool stringToBool(CString text)
{
    // The whole text: one that goes on after a NUL is no "true".
    return text.GetLength() == 4 && text.CompareNoCase("true") == 0;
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

// Readers: each takes a line's text as the value of its type and range, or
// refuses it (false, nothing stored). An empty line is a line: 0 for a
// number (which its range may refuse), false for a flag, "" for a text.
bool isBlank(CString text)
{
    return text.Trim().IsEmpty();
}

bool readInteger(const CString& text, long long lo, long long hi, long long& value)
{
    long long read = 0;
    if (!isBlank(text) && !parseInteger(text.str(), read))
        return false;
    if (read < lo || read > hi)
        return false;
    value = read;
    return true;
}

bool readDecimal(const CString& text, double lo, double hi, double& value)
{
    double read = 0.0;
    if (!isBlank(text) && !parseDecimal(text.str(), read))
        return false;
    if (!(read >= lo && read <= hi))
        return false;
    value = read;
    return true;
}

// "true" or "false" in any case (the text is not trimmed), the whole line:
// a word followed by a NUL and more is refused.
bool readFlag(const CString& text, bool& value)
{
    if (text.IsEmpty() || (text.GetLength() == 5 && text.CompareNoCase("false") == 0)) {
        value = false;
        return true;
    }
    if (!stringToBool(text))
        return false;
    value = true;
    return true;
}

// A name or a path: no control characters (a NUL would end the path early
// for every file function, a line end cannot be written back).
bool readText(const CString& text, CString& value)
{
    for (const char c : text.str())
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            return false;
    value = text;
    return true;
}

// The whole line is one of the choices (a choice followed by a NUL and more
// is none of them).
bool readOneOf(const CString& text, std::initializer_list<const char*> choices, CString& value)
{
    for (const char* choice : choices)
        if (text.str() == choice) {
            value = choice;
            return true;
        }
    return false;
}

struct SettingsLine {
    const char* pszName;  // what the line holds, for the report of replaced lines
    CString (*write)(const CSettingsFile&);
    bool (*read)(CSettingsFile&, const CString&);
};

template <typename T>
void store(T& member, long long value)
{
    member = static_cast<T>(value);
}

#define NUMBER_LINE(NAME, WRITE, MEMBER, LO, HI)                                         \
    SettingsLine                                                                         \
    {                                                                                    \
        NAME, [](const CSettingsFile& s) -> CString { return WRITE(s.MEMBER); },         \
            [](CSettingsFile& s, const CString& t) {                                     \
                long long v = 0;                                                         \
                if (!readInteger(t, LO, HI, v))                                          \
                    return false;                                                        \
                store(s.MEMBER, v);                                                      \
                return true;                                                             \
            }                                                                            \
    }
#define FLAG_LINE(NAME, MEMBER)                                                          \
    SettingsLine                                                                         \
    {                                                                                    \
        NAME, [](const CSettingsFile& s) -> CString { return writeB(s.MEMBER); },        \
            [](CSettingsFile& s, const CString& t) { return readFlag(t, s.MEMBER); }     \
    }
#define TEXT_LINE(NAME, MEMBER)                                                          \
    SettingsLine                                                                         \
    {                                                                                    \
        NAME, [](const CSettingsFile& s) -> CString { return writeS(s.MEMBER); },        \
            [](CSettingsFile& s, const CString& t) { return readText(t, s.MEMBER); }     \
    }
#define COLOUR_LINE(NAME, MEMBER) NUMBER_LINE(NAME, writeU, MEMBER, 0, kMaxColour)
// An image index outside its list is made the list's nearest entry.
#define IMAGE_LINE(NAME, MEMBER, LIST)                                                   \
    SettingsLine                                                                         \
    {                                                                                    \
        NAME, [](const CSettingsFile& s) -> CString { return writeU(s.MEMBER); },        \
            [](CSettingsFile& s, const CString& t) {                                     \
                long long v = 0;                                                         \
                if (!readInteger(t, kMinInt, kMaxInt, v))                                \
                    return false;                                                        \
                s.MEMBER = clampSkinImageIndex(SkinImageList::LIST, v);                  \
                return true;                                                             \
            }                                                                            \
    }

// COLORREF 0x00BBGGRR.
constexpr long long kMaxColour = 0xFFFFFF;
// The ranges the audio device setup offers: buffer sizes 16 to 2048 frames,
// latency multipliers 1 to 32, sample rates 8 to 192 kHz. Other counts and
// rates inside them are kept: PortAudio takes any.
constexpr long long kMinFramesPerBuffer = 16, kMaxFramesPerBuffer = 2048;
constexpr long long kMinLatencyMultiplier = 1, kMaxLatencyMultiplier = 32;
constexpr double kMinSampleRate = 8000.0, kMaxSampleRate = 192000.0;
// A channel pair among up to 512 channels.
constexpr long long kMaxBusPair = 255;
constexpr long long kMaxInt = std::numeric_limits<int>::max();
constexpr long long kMinInt = std::numeric_limits<int>::min();
constexpr long long kMaxUInt = std::numeric_limits<UINT>::max();

const SettingsLine kLines[kSettingsLineCount] = {
    NUMBER_LINE("file format", writeU, m_uSettingsFormat, 0, kMaxUInt),                           // 1
    TEXT_LINE("projects folder", m_strProjectFolder),                                              // 2
    TEXT_LINE("audio file folder", m_strAudioFolder),                                              // 3
    TEXT_LINE("Code::Blocks folder", m_strCodeBlocksFolder),                                       // 4
    NUMBER_LINE("compiler", writeU, m_nCompiler, 4000, 4009),                                      // 5
    FLAG_LINE("C++ control", m_bCodeControl),                                                      // 6
    FLAG_LINE("close compiler", m_bCloseCompiler),                                                 // 7
    FLAG_LINE("show compiler", m_bShowCompiler),                                                   // 8
    TEXT_LINE("default audio file", m_strDefaultAudioFile),                                        // 9
    NUMBER_LINE("frames per buffer", writeU, m_uFramesPerBuffer, kMinFramesPerBuffer, kMaxFramesPerBuffer),  // 10
    FLAG_LINE("low latency", m_bLowLatency),                                                       // 11
    NUMBER_LINE("latency multiplier", writeU, m_uLatencyMultiplier, kMinLatencyMultiplier,
                kMaxLatencyMultiplier),                                                            // 12
    FLAG_LINE("skin: custom background", m_SkinSettings.m_bCustomBackground),                              // 13
    TEXT_LINE("skin: background file name", m_SkinSettings.m_sBackgroundName),                      // 14
    TEXT_LINE("skin: background path", m_SkinSettings.m_sBackgroundFile),                               // 15
    COLOUR_LINE("skin: edit-box text colour", m_SkinSettings.m_crEditTextColor),                                // 16
    COLOUR_LINE("skin: edit-box colour", m_SkinSettings.m_crEditBackColor),                                      // 17
    COLOUR_LINE("skin: edit-box highlight colour", m_SkinSettings.m_crEditHighlightColor),                      // 18
    COLOUR_LINE("skin: control text colour", m_SkinSettings.m_crLabelTextColor),                              // 19
    SettingsLine{"skin: slider box outline",                                                       // 20
                 [](const CSettingsFile& s) -> CString { return writeS(s.m_SkinSettings.m_sSlotFrameColor); },
                 [](CSettingsFile& s, const CString& t) {
                     return readOneOf(t, {"white", "black", "grey", "none"}, s.m_SkinSettings.m_sSlotFrameColor);
                 }},
    FLAG_LINE("skin: filled groove", m_SkinSettings.m_bFilledGroove),                                      // 21
    FLAG_LINE("skin: groove outline", m_SkinSettings.m_bPaintGrooveOutline),                               // 22
    COLOUR_LINE("skin: groove colour", m_SkinSettings.m_crGrooveColor),                                         // 23
    COLOUR_LINE("skin: groove outline colour", m_SkinSettings.m_crGrooveOutlineColor),                          // 24
    FLAG_LINE("skin: slotted groove", m_SkinSettings.m_bSlottedGroove),                                    // 25
    COLOUR_LINE("skin: handle active colour", m_SkinSettings.m_crHandleActiveColor),                            // 26
    COLOUR_LINE("skin: handle inactive colour", m_SkinSettings.m_crHandleInactiveColor),                        // 27
    COLOUR_LINE("skin: handle active outline colour", m_SkinSettings.m_crHandleActiveOutlineColor),             // 28
    COLOUR_LINE("skin: handle inactive outline colour", m_SkinSettings.m_crHandleInactiveOutlineColor),         // 29
    COLOUR_LINE("skin: LCD background colour", m_SkinSettings.m_crLCDBackgroundColor),                          // 30
    COLOUR_LINE("skin: LCD lit colour", m_SkinSettings.m_crLCDOnColor),                                        // 31
    COLOUR_LINE("skin: LCD unlit colour", m_SkinSettings.m_crLCDOffColor),                                    // 32
    IMAGE_LINE("skin: alpha-wheel knob image", m_SkinSettings.m_nAlphaWheelFace, RackKnobFace),                     // 33
    IMAGE_LINE("skin: alpha-wheel dot image", m_SkinSettings.m_nAlphaWheelDot, RackKnobDot),                       // 34
    IMAGE_LINE("skin: LCD knob image", m_SkinSettings.m_nLCDKnobFace, MediumKnobFace),                                    // 35
    IMAGE_LINE("skin: LCD dot image", m_SkinSettings.m_nLCDKnobDot, MediumKnobDot),                                      // 36
    COLOUR_LINE("skin: joystick background colour", m_SkinSettings.m_crJoystickBackground),                // 37
    COLOUR_LINE("skin: joystick puck colour", m_SkinSettings.m_crJoystickPuck),                            // 38
    COLOUR_LINE("skin: joystick border colour", m_SkinSettings.m_crJoystickBorder),                        // 39
    IMAGE_LINE("skin: radio button on image", m_SkinSettings.m_nRadioInImage, RadioButtonOn),                             // 40
    IMAGE_LINE("skin: radio button off image", m_SkinSettings.m_nRadioOutImage, RadioButtonOff),                           // 41
    IMAGE_LINE("skin: assignable button on image", m_SkinSettings.m_nAssignInImage, AssignButtonIn),                       // 42
    IMAGE_LINE("skin: assignable button off image", m_SkinSettings.m_nAssignOutImage, AssignButtonOut),                     // 43
    COLOUR_LINE("skin: radio button on text colour", m_SkinSettings.m_crRadioInText),                      // 44
    COLOUR_LINE("skin: radio button off text colour", m_SkinSettings.m_crRadioOutText),                    // 45
    COLOUR_LINE("skin: assignable button on text colour", m_SkinSettings.m_crAssignInText),                // 46
    COLOUR_LINE("skin: assignable button off text colour", m_SkinSettings.m_crAssignOutText),              // 47
    FLAG_LINE("edit append", m_bEditAppend),                                                       // 48
    FLAG_LINE("follow the IDE build", m_bFollowIDEBuild),                                          // 49
    FLAG_LINE("graph option A", m_bGraphOptionA),                                                  // 50
    FLAG_LINE("graph option B", m_bGraphOptionB),                                                  // 51
    FLAG_LINE("filled response", m_bFilledResponse),                                               // 52
    FLAG_LINE("white scope", m_bWhiteScope),                                                       // 53
    TEXT_LINE("AU templates folder", m_strAUTemplatesFolder),                                      // 54
    TEXT_LINE("VST templates folder", m_strVSTTemplatesFolder),                                    // 55
    FLAG_LINE("Hungarian names", m_bHungarianNames),                                               // 56
    TEXT_LINE("input device", m_strInputDevice),                                                   // 57
    TEXT_LINE("output device", m_strOutputDevice),                                                 // 58
    SettingsLine{"sample rate",                                                                    // 59
                 [](const CSettingsFile& s) -> CString { return writeD(s.m_dSampleRate); },
                 [](CSettingsFile& s, const CString& t) {
                     return readDecimal(t, kMinSampleRate, kMaxSampleRate, s.m_dSampleRate);
                 }},
    FLAG_LINE("check for updates", m_bCheckForUpdates),                                            // 60
    FLAG_LINE("ignore new version", m_bIgnoreNewVersion),                                          // 61
    NUMBER_LINE("ignored version", writeI, m_nIgnoredVersion, kMinInt, kMaxInt),                   // 62
    TEXT_LINE("last project", m_strLastProject),                                                   // 63
    FLAG_LINE("open last project", m_bOpenLastProject),                                            // 64
    TEXT_LINE("VST3 templates folder", m_strVST3TemplatesFolder),                                  // 65
    TEXT_LINE("company name", m_strCompanyName),                                                   // 66
    TEXT_LINE("device under test", m_strDUTDevice),                                                // 67
    TEXT_LINE("VST export folder", m_strVSTExportFolder),                                          // 68
    FLAG_LINE("custom VST export folder", m_bCustomVSTExportFolder),                               // 69
    TEXT_LINE("AU export folder", m_strAUExportFolder),                                            // 70
    FLAG_LINE("custom AU export folder", m_bCustomAUExportFolder),                                 // 71
    NUMBER_LINE("input bus pair", writeI, m_nInputBusPair, 0, kMaxBusPair),                        // 72
    NUMBER_LINE("output bus pair", writeI, m_nOutputBusPair, 0, kMaxBusPair),                      // 73
    NUMBER_LINE("device-under-test bus pair", writeI, m_nDUTBusPair, 0, kMaxBusPair),              // 74
    NUMBER_LINE("VST3 SDK", writeI, m_nVST3SDK, 0, 1),                                             // 75
};
static_assert(std::size(kLines) == kSettingsLineCount);

#undef IMAGE_LINE
#undef COLOUR_LINE
#undef TEXT_LINE
#undef FLAG_LINE
#undef NUMBER_LINE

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
    m_SkinSettings.setFactoryValues();
    m_DefaultSkinSettings = m_SkinSettings;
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

bool CSettingsFile::setSettingsLine(int nLine, const CString& text)
{
    if (nLine < 1 || nLine > kSettingsLineCount)
        return false;
    return kLines[nLine - 1].read(*this, text);
}

CString CSettingsFile::getSettingsLineName(int nLine)
{
    if (nLine < 1 || nLine > kSettingsLineCount)
        return CString();
    return kLines[nLine - 1].pszName;
}

void CSettingsFile::takeSettingsLines(const std::vector<CString>& lines)
{
    m_ReplacedSettingsLines.clear();
    const CSettingsFile defaults(m_strSettingsDataFolder);
    const int count = std::min(static_cast<int>(lines.size()), kSettingsLineCount);
    for (int line = 1; line <= count; ++line) {
        if (setSettingsLine(line, lines[static_cast<size_t>(line - 1)]))
            continue;
        // A value this line cannot hold: its default takes its place.
        setSettingsLine(line, defaults.getSettingsLine(line));
        m_ReplacedSettingsLines.push_back(line);
    }
    // The lines missing from a short file keep their values.

    if (!m_strDefaultAudioFile.IsEmpty() && !PathFileExists(m_strDefaultAudioFile))
        m_strDefaultAudioFile.Empty();
}

void CSettingsFile::readSettingsText(std::string_view text)
{
    // Lines as the text-mode reader sees them: LF or CR LF ends a line, a
    // last line without a line end is a line, nothing after the 75th counts.
    std::vector<CString> lines;
    while (!text.empty() && static_cast<int>(lines.size()) < kSettingsLineCount) {
        const size_t lf = text.find('\n');
        std::string_view line = text.substr(0, lf);
        if (lf != std::string_view::npos && !line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.emplace_back(line);
        text = lf == std::string_view::npos ? std::string_view() : text.substr(lf + 1);
    }
    takeSettingsLines(lines);
}

CString CSettingsFile::getReplacedSettingsReport() const
{
    if (m_ReplacedSettingsLines.empty())
        return CString();
    CString report = CString("The settings file \"") + kSettingsFileName +
                     "\" held values that cannot be used; these lines now hold their defaults: ";
    for (size_t i = 0; i < m_ReplacedSettingsLines.size(); ++i) {
        const int line = m_ReplacedSettingsLines[i];
        if (i > 0)
            report += ", ";
        report += intToString(line) + " (" + getSettingsLineName(line) + ")";
    }
    return report + ".";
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
        std::vector<CString> lines;
        try {
            CString text;
            while (static_cast<int>(lines.size()) < kSettingsLineCount && m_SettingsFile.ReadString(text))
                lines.push_back(text);
        } catch (CFileException* e) {
            // A read error counts as the end of the file.
            e->Delete();
        }
        m_SettingsFile.Abort();
        takeSettingsLines(lines);
    } else {
        takeSettingsLines({});  // every value stays as it is
    }

    return writeSettingsFile();
}
