// The settings file "zuvovu.log": its 75 lines, the readers' rules, and a
// writer that never loses the old file.
#include "app/settings_file.h"

#include "platform/data_folder.h"

#include "comma_locale.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string readBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Splits at CR LF; fails the test on a bare LF.
std::vector<std::string> crlfLines(const std::string& bytes)
{
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < bytes.size()) {
        size_t lf = bytes.find('\n', start);
        if (lf == std::string::npos) {
            ADD_FAILURE() << "the last line has no line end";
            lines.push_back(bytes.substr(start));
            break;
        }
        EXPECT_TRUE(lf > start && bytes[lf - 1] == '\r') << "line " << lines.size() + 1 << " does not end in CR LF";
        size_t end = (lf > start && bytes[lf - 1] == '\r') ? lf - 1 : lf;
        lines.push_back(bytes.substr(start, end - start));
        start = lf + 1;
    }
    return lines;
}

void writeText(const fs::path& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary);
    out << text;
}

class SettingsFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_data = getVelkariDataFolder().GetString();
        fs::create_directories(m_data);
    }
    fs::path file() const { return m_data / "zuvovu.log"; }
    std::vector<std::string> fileLines() const { return crlfLines(readBytes(file())); }
    // The file as these lines, each ended by CR LF.
    void writeFileLines(const std::vector<std::string>& lines) const
    {
        std::string bytes;
        for (const std::string& line : lines)
            bytes += line + "\r\n";
        writeText(file(), bytes);
    }

    fs::path m_data;
};

TEST_F(SettingsFileTest, FirstWriteHoldsEveryDefaultInTableOrder)
{
    CSettingsFile settings(m_data.c_str());
    ASSERT_TRUE(settings.writeSettingsFile());

    const std::string d = m_data.string() + "/";
    const std::vector<std::string> expected = {
        // A new install uses Code::Blocks (4001) from "/usr/bin".
        "4098", d + "VelkariProjects", d + "AudioFiles", "/usr/bin", "4001", "true", "true", "true", "", "64",  // 1-10
        "true", "1", "false", "", "", "0", "15066597", "15066597", "0", "black",                        // 11-20
        "false", "true", "12632256", "6316128", "false", "14772545", "8421504", "0", "0", "0",          // 21-30
        "16777215", "35723", "0", "0", "0", "0", "13882323", "16711680", "0", "0",                      // 31-40
        "0", "0", "0", "139", "8355711", "139", "0", "false", "true", "false",                          // 41-50
        "true", "true", "false", d + "AU Templates", d + "VST Templates", "true", "", "", "44100.0",    // 51-59
        "true", "false", "0", "", "false", d + "VST Templates/VST3", "Velkari User", "",                // 60-67
        d + "VST Ported Projects", "false", d + "AU Ported Projects", "false", "0", "0", "0", "0",      // 68-75
    };
    ASSERT_EQ(expected.size(), 75u);
    const std::vector<std::string> lines = fileLines();
    ASSERT_EQ(lines.size(), 75u);
    for (size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(lines[i], expected[i]) << "line " << i + 1;
}

TEST_F(SettingsFileTest, EveryValueSurvivesAWriteAndARead)
{
    CSettingsFile written(m_data.c_str());
    written.m_strProjectFolder = "/projects";
    written.m_strCodeBlocksFolder = "/opt/cb";
    written.m_nCompiler = 4007;
    written.m_bCodeControl = false;
    written.m_bShowCompiler = false;
    written.m_uFramesPerBuffer = 256;
    written.m_bLowLatency = false;
    written.m_uLatencyMultiplier = 3;
    written.m_SkinSettings.m_bCustomBackground = true;
    written.m_SkinSettings.m_sBackgroundName = "wood.bmp";
    written.m_SkinSettings.m_sBackgroundFile = "/skins/wood.bmp";
    written.m_SkinSettings.m_crEditBackColor = 0x123456;
    written.m_SkinSettings.m_sSlotFrameColor = "none";
    written.m_SkinSettings.m_bSlottedGroove = true;
    written.m_SkinSettings.m_nLCDKnobDot = 4;
    written.m_SkinSettings.m_crAssignOutText = 0xFFFFFF;
    written.m_bWhiteScope = true;
    written.m_strInputDevice = "system";
    written.m_strOutputDevice = "Built-in: Out";
    written.m_dSampleRate = 96000.0;
    written.m_nIgnoredVersion = -6623;
    written.m_strLastProject = "/p/Gain/Gain.prj";
    written.m_strCompanyName = "Acme Audio";
    written.m_strDUTDevice = "dut";
    written.m_bCustomAUExportFolder = true;
    written.m_nInputBusPair = 2;
    written.m_nDUTBusPair = 5;
    written.m_nVST3SDK = 1;
    ASSERT_TRUE(written.writeSettingsFile());

    CSettingsFile read(m_data.c_str());
    ASSERT_TRUE(read.readSettingsFile());
    for (int line = 1; line <= kSettingsLineCount; ++line)
        EXPECT_EQ(read.getSettingsLine(line), written.getSettingsLine(line)) << "line " << line;
    EXPECT_EQ(read.m_nIgnoredVersion, -6623);
    EXPECT_DOUBLE_EQ(read.m_dSampleRate, 96000.0);
    EXPECT_EQ(read.m_SkinSettings.m_crAssignOutText, 0xFFFFFFu);
    // Fields the file does not store keep their factory values.
    EXPECT_FLOAT_EQ(read.m_SkinSettings.m_fHandleHeightFactor, 5.0f / 28.0f);
    EXPECT_TRUE(read.m_SkinSettings.m_bPaintHandleOutline);
    EXPECT_EQ(read.m_DefaultSkinSettings.m_crEditBackColor, 0xE5E5E5u);
}

TEST_F(SettingsFileTest, ShortFileKeepsDefaultsForMissingLinesAndIsCompleted)
{
    writeText(file(), "4098\r\n/p\r\n/a\r\n/cb\r\n4003\r\nfalse\r\nfalse\r\nfalse\r\n\r\n128\r\n");
    CSettingsFile settings(m_data.c_str());
    ASSERT_TRUE(settings.readSettingsFile());
    EXPECT_EQ(settings.m_strProjectFolder, "/p");
    EXPECT_EQ(settings.m_nCompiler, 4003);
    EXPECT_FALSE(settings.m_bCloseCompiler);
    EXPECT_EQ(settings.m_uFramesPerBuffer, 128u);
    EXPECT_TRUE(settings.m_bLowLatency) << "line 11 is missing: its default stays";
    EXPECT_EQ(settings.m_strCompanyName, "Velkari User");

    CSettingsFile defaults(m_data.c_str());
    const std::vector<std::string> lines = fileLines();
    ASSERT_EQ(lines.size(), 75u);
    EXPECT_EQ(lines[9], "128");
    for (int line = 11; line <= 75; ++line)
        EXPECT_EQ(lines[line - 1], defaults.getSettingsLine(line).str()) << "line " << line;
}

TEST_F(SettingsFileTest, GarbledAndOverlongFilesReadWithoutHarm)
{
    // Binary noise, a NUL, a line of a megabyte, numbers with trailing text,
    // bare LF and CR LF mixed, and forty lines more than the file has.
    std::string text = "12abc\n";
    text += std::string("\x01\xff\xfe", 3) + std::string(1, '\0') + "zz\r\n";
    text += std::string(1 << 20, 'x') + "\n";
    for (int i = 4; i <= 115; ++i)
        text += (i % 3 == 0 ? "true" : "-7junk") + std::string(i % 2 ? "\n" : "\r\n");
    writeText(file(), text);

    CSettingsFile settings(m_data.c_str());
    ASSERT_TRUE(settings.readSettingsFile());
    EXPECT_EQ(settings.m_uSettingsFormat, 4098u) << "the writer always stores the current format";
    EXPECT_EQ(settings.m_strAudioFolder.GetLength(), 1 << 20);
    EXPECT_EQ(settings.m_strProjectFolder, (m_data / "VelkariProjects").string())
        << "line 2 holds control characters: the default folder";
    EXPECT_EQ(settings.m_nCompiler, 4001) << "line 5: \"-7junk\" is no compiler code, the default stays";
    EXPECT_TRUE(settings.m_bCodeControl) << "line 6 reads \"true\"";
    const std::vector<int>& replaced = settings.getReplacedSettingsLines();
    EXPECT_EQ(replaced.front(), 1) << "\"12abc\" is no format number";
    EXPECT_NE(std::find(replaced.begin(), replaced.end(), 2), replaced.end());
    EXPECT_NE(std::find(replaced.begin(), replaced.end(), 5), replaced.end());

    const std::vector<std::string> lines = fileLines();
    ASSERT_EQ(lines.size(), 75u) << "extra lines disappear with the rewrite";
    EXPECT_EQ(lines[0], "4098");
}

TEST_F(SettingsFileTest, ParsersFollowTheirRules)
{
    struct BoolCase {
        const char* text;
        bool value;
    };
    for (const BoolCase& c : {BoolCase{"true", true}, BoolCase{"TRUE", true}, BoolCase{"True", true},
                              BoolCase{"1", false}, BoolCase{"yes", false}, BoolCase{" true", false},
                              BoolCase{"true ", false}, BoolCase{"", false}})
        EXPECT_EQ(stringToBool(c.text), c.value) << "\"" << c.text << "\"";
    EXPECT_FALSE(stringToBool(CString(std::string("true\0x", 6)))) << "the whole text counts";

    struct NumberCase {
        const char* text;
        int value;
    };
    for (const NumberCase& c : {NumberCase{"  42 ", 42}, NumberCase{"", 0}, NumberCase{"   ", 0},
                                NumberCase{"abc", 0}, NumberCase{"12abc", 12}, NumberCase{"16777215", 16777215}})
        EXPECT_EQ(stringToUInt(c.text), c.value) << "\"" << c.text << "\"";

    CSettingsFile settings(m_data.c_str());
    settings.setSettingsLine(59, "48000");
    EXPECT_DOUBLE_EQ(settings.m_dSampleRate, 48000.0);
    EXPECT_EQ(settings.getSettingsLine(59), "48000.0");
    settings.setSettingsLine(9, "");
    EXPECT_EQ(settings.getSettingsLine(9), "");
}

// The lines of a default file with one line changed, as a file's text.
std::string settingsTextWith(const fs::path& data, int nLine, const std::string& text)
{
    const CSettingsFile defaults(data.c_str());
    std::string all;
    for (int line = 1; line <= kSettingsLineCount; ++line)
        all += (line == nLine ? text : defaults.getSettingsLine(line).str()) + "\r\n";
    return all;
}

TEST_F(SettingsFileTest, EachLineTakesOnlyValuesOfItsTypeAndRange)
{
    struct Case {
        int line;
        std::string text;
        bool taken;
    };
    const Case cases[] = {
        {10, "-1", false}, {10, "100000000", false}, {10, "sixty-four", false}, {10, "", false}, {10, "8", false},
        {10, "64abc", false}, {10, "16", true}, {10, " 2048 ", true}, {10, "100", true},
        {12, "0", false}, {12, "one", false}, {12, "33", false}, {12, "32", true},
        {59, "44100,0", false}, {59, "high", false}, {59, "nan", false}, {59, "1e9", false}, {59, "7999.9", false},
        {59, "", false}, {59, "96000", true}, {59, "88200.0", true},
        {5, "4010", false}, {5, "3999", false}, {5, "4009", true},
        {6, "yes", false}, {6, "1", false}, {6, " true", false}, {6, "FALSE", true}, {6, "", true},
        {17, "16777216", false}, {17, "-1", false}, {17, "0x10", false}, {17, "16777215", true},
        {20, "purple", false}, {20, "Black", false}, {20, "grey", true}, {20, "none", true},
        // An image index out of its list is held to the list (skin_settings_test), not refused.
        {33, "three", false}, {33, "0x3", false}, {33, "-1", true}, {33, "256", true}, {33, "3", true},
        {72, "-1", false}, {72, "7", true}, {75, "2", false}, {75, "1", true},
        {62, "-6623", true}, {62, "3000000000", false}, {1, "4098x", false}, {1, "4097", true},
        {9, std::string("/tmp/a.wav\0.txt", 15), false}, {9, "/tmp/a\tb.wav", false},
        {2, std::string("/p\x01", 3), false}, {66, "Acme\x7f", false}, {66, "Acme \xc3\x9c", true},
        {57, "Built-in: Out \xe2\x80\x94 hw:0", true}, {14, "wood\r.bmp", false},
        // A NUL inside a line: the line is refused whole, never read up to the NUL.
        {20, std::string("white\0junk", 10), false}, {20, std::string("none\0", 5), false},
        {6, std::string("true\0x", 6), false}, {48, std::string("false\0", 6), false},
        {10, std::string("64\0", 3), false}, {59, std::string("48000\0.5", 9), false},
        {33, std::string("3\0", 2), false}, {17, std::string("255\0", 4), false},
    };
    const CSettingsFile defaults(m_data.c_str());
    for (const Case& c : cases) {
        SCOPED_TRACE("line " + std::to_string(c.line) + " \"" + c.text + "\"");
        CSettingsFile settings(m_data.c_str());
        settings.readSettingsText(settingsTextWith(m_data, c.line, c.text));
        if (c.taken) {
            EXPECT_TRUE(settings.getReplacedSettingsLines().empty());
            EXPECT_TRUE(settings.getReplacedSettingsReport().IsEmpty());
        } else {
            EXPECT_EQ(settings.getReplacedSettingsLines(), std::vector<int>{c.line});
            EXPECT_EQ(settings.getSettingsLine(c.line), defaults.getSettingsLine(c.line)) << "the default replaces it";
            EXPECT_NE(settings.getReplacedSettingsReport().Find(std::to_string(c.line).c_str()), -1);
        }
        for (int line = 1; line <= kSettingsLineCount; ++line) {
            if (line != c.line) {
                EXPECT_EQ(settings.getSettingsLine(line), defaults.getSettingsLine(line)) << "line " << line;
            }
        }
    }
}

TEST_F(SettingsFileTest, ReplacedLinesGetTheirDefaultsOnDiskAndOneReportNamesThem)
{
    const fs::path existing = m_data / "a.wav";
    writeText(existing, "RIFF");
    CSettingsFile written(m_data.c_str());
    written.m_strDefaultAudioFile = existing.c_str();
    written.m_uFramesPerBuffer = 256;
    written.m_dSampleRate = 48000.0;
    ASSERT_TRUE(written.writeSettingsFile());
    std::vector<std::string> lines = fileLines();
    lines[8] = existing.string() + std::string(1, '\0') + "junk";  // the existence check stopped at the NUL
    lines[9] = "-1";
    lines[11] = "twice";
    lines[58] = "fast";
    writeFileLines(lines);

    CSettingsFile settings(m_data.c_str());
    ASSERT_TRUE(settings.readSettingsFile());
    EXPECT_EQ(settings.getReplacedSettingsLines(), (std::vector<int>{9, 10, 12, 59}));
    EXPECT_TRUE(settings.m_strDefaultAudioFile.IsEmpty()) << "a path with a NUL inside is no path";
    EXPECT_EQ(settings.m_uFramesPerBuffer, 64u);
    EXPECT_EQ(settings.m_uLatencyMultiplier, 1u);
    EXPECT_DOUBLE_EQ(settings.m_dSampleRate, 44100.0);
    EXPECT_EQ(settings.getReplacedSettingsReport(),
              "The settings file \"zuvovu.log\" held values that cannot be used; these lines now hold their "
              "defaults: 9 (default audio file), 10 (frames per buffer), 12 (latency multiplier), 59 (sample rate).");

    const std::vector<std::string> rewritten = fileLines();
    ASSERT_EQ(rewritten.size(), 75u);
    EXPECT_EQ(rewritten[8], "");
    EXPECT_EQ(rewritten[9], "64");
    EXPECT_EQ(rewritten[11], "1");
    EXPECT_EQ(rewritten[58], "44100.0");

    // The next start reads a clean file: nothing more to report.
    CSettingsFile again(m_data.c_str());
    ASSERT_TRUE(again.readSettingsFile());
    EXPECT_TRUE(again.getReplacedSettingsLines().empty());
    EXPECT_TRUE(again.getReplacedSettingsReport().IsEmpty());
}

// The slider box outline (line 20) and a flag with a NUL and more after
// their word, as a damaged file holds them: each line is refused, the user
// told, and the file written back holds the defaults, never the word with
// what followed the NUL.
TEST_F(SettingsFileTest, ALineWithANulInsideIsRefusedWholeAndWrittenBackAsItsDefault)
{
    CSettingsFile written(m_data.c_str());
    written.m_SkinSettings.m_sSlotFrameColor = "white";
    written.m_bShowCompiler = false;
    ASSERT_TRUE(written.writeSettingsFile());
    std::vector<std::string> lines = fileLines();
    lines[19] = std::string("grey\0junk", 9);
    lines[7] = std::string("false\0junk", 10);
    writeFileLines(lines);

    CSettingsFile settings(m_data.c_str());
    ASSERT_TRUE(settings.readSettingsFile());
    EXPECT_EQ(settings.getReplacedSettingsLines(), (std::vector<int>{8, 20}));
    EXPECT_EQ(settings.m_SkinSettings.m_sSlotFrameColor, "black");
    EXPECT_TRUE(settings.m_bShowCompiler) << "the default, not the word before the NUL";
    EXPECT_NE(settings.getReplacedSettingsReport().Find("20 (skin: slider box outline)"), -1);
    const std::vector<std::string> rewritten = fileLines();
    ASSERT_EQ(rewritten.size(), 75u);
    EXPECT_EQ(rewritten[19], "black");
    EXPECT_EQ(rewritten[7], "true");

    CSettingsFile again(m_data.c_str());
    ASSERT_TRUE(again.readSettingsFile());
    EXPECT_TRUE(again.getReplacedSettingsLines().empty()) << "the file written back reads clean";
}

TEST_F(SettingsFileTest, NumbersAreWrittenAndReadInTheCLocaleWhateverTheUserLocale)
{
    velkari::test::ScopedCommaLocale locale;
    SKIP_WITHOUT_COMMA_LOCALE(locale);
    CSettingsFile written(m_data.c_str());
    written.m_dSampleRate = 48000.5;
    ASSERT_TRUE(written.writeSettingsFile());
    EXPECT_EQ(fileLines()[58], "48000.5");

    CSettingsFile read(m_data.c_str());
    ASSERT_TRUE(read.readSettingsFile());
    EXPECT_DOUBLE_EQ(read.m_dSampleRate, 48000.5);
    EXPECT_TRUE(read.getReplacedSettingsLines().empty());

    CSettingsFile first(m_data.c_str());
    fs::remove(file());
    ASSERT_TRUE(first.writeSettingsFile());
    EXPECT_EQ(fileLines()[58], "44100.0") << "a first start under a German locale";
}

TEST_F(SettingsFileTest, DefaultAudioFileThatIsGoneIsEmptiedOnRead)
{
    const fs::path kept = m_data / "kept.wav";
    writeText(kept, "RIFF");
    CSettingsFile writer(m_data.c_str());
    writer.m_strDefaultAudioFile = (m_data / "deleted.wav").c_str();
    ASSERT_TRUE(writer.writeSettingsFile());

    CSettingsFile reader(m_data.c_str());
    ASSERT_TRUE(reader.readSettingsFile());
    EXPECT_TRUE(reader.m_strDefaultAudioFile.IsEmpty());
    EXPECT_EQ(fileLines()[8], "");

    writer.m_strDefaultAudioFile = kept.c_str();
    ASSERT_TRUE(writer.writeSettingsFile());
    ASSERT_TRUE(reader.readSettingsFile());
    EXPECT_EQ(reader.m_strDefaultAudioFile, kept.string());
}

TEST_F(SettingsFileTest, TextValuesCannotBreakTheLineOrder)
{
    CSettingsFile settings(m_data.c_str());
    settings.m_strCompanyName = "Two\r\nLines";
    ASSERT_TRUE(settings.writeSettingsFile());
    const std::vector<std::string> lines = fileLines();
    ASSERT_EQ(lines.size(), 75u);
    EXPECT_EQ(lines[65], "TwoLines");
    EXPECT_EQ(lines[66], "") << "line 67 is still the device under test";
}

TEST_F(SettingsFileTest, FailedWriteLeavesTheOldFileWhole)
{
    CSettingsFile settings(m_data.c_str());
    settings.m_strCompanyName = "Old Company";
    ASSERT_TRUE(settings.writeSettingsFile());
    const std::string before = readBytes(file());

    // The disk "fills up" half way through the new file.
    settings.m_strCompanyName = "New Company";
    settings.m_strLastProject = std::string(4096, 'p').c_str();
    auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit small = old;
    small.rlim_cur = 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool written = settings.writeSettingsFile();
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(written);
    EXPECT_EQ(readBytes(file()), before) << "the old settings must survive a failed write";
    for (const auto& entry : fs::directory_iterator(m_data))
        EXPECT_EQ(entry.path().filename(), "zuvovu.log") << "a temporary file was left behind";
}

TEST_F(SettingsFileTest, NothingIsWrittenWithoutTheDataFolder)
{
    const fs::path missing = m_data / "missing";
    CSettingsFile settings(missing.c_str());
    EXPECT_FALSE(settings.writeSettingsFile());
    EXPECT_FALSE(fs::exists(missing));
    EXPECT_FALSE(fs::exists(fs::current_path() / "zuvovu.log")) << "never written relative to the working folder";
}

}  // namespace
