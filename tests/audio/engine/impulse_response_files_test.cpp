// ".sir" files: written from arrays and from WAV files, read back into WAV
// files and plug-ins, refused when bad; the folder lists.
#include "engine_test_support.h"

#include "audio/engine/impulse_response_files.h"
#include "audio/host/wave_file.h"
#include "modules/impulse_convolver.h"
#include "platform/clipboard.h"
#include "platform/prompt.h"
#include "test_environment.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace velkari::test {
namespace {

class TextClipboard : public CClipboardBackend {
public:
    bool Open(HWND) override { return true; }
    void Close() override {}
    bool Empty() override
    {
        text.clear();
        return true;
    }
    bool HasText() const override { return !text.empty(); }
    CString GetText() const override { return text.c_str(); }
    bool SetText(const CString& t) override
    {
        text = t.str();
        return true;
    }
    std::string text;
};

std::string readBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void writeBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> result;
    size_t start = 0;
    while (start <= text.size()) {
        const size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            result.push_back(text.substr(start));
            break;
        }
        result.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return result;
}

// The 16-bit stereo samples of a converted WAV file.
std::vector<std::int16_t> pcm16(const std::string& path, int* pRate = nullptr)
{
    cqzWave wave;
    wave.load(path.c_str());
    EXPECT_EQ(wave.getFormat().nChannels, 2);
    EXPECT_EQ(wave.getFormat().wBitsPerSample, 16);
    if (pRate)
        *pRate = static_cast<int>(wave.getFormat().nSamplesPerSec);
    std::vector<std::int16_t> samples(wave.getFrameCount() * 2);
    const BYTE* p = wave.getData();
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<std::int16_t>(p[2 * i] | (p[2 * i + 1] << 8));
    return samples;
}

class ImpulseResponseFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_Folder = testRoot() + "/appdata/IR1024";
        fs::create_directories(m_Folder);
        fs::create_directories(testRoot() + "/stock");
        fs::create_directories(testRoot() + "/projects");
        m_Files.setFolders(m_Folder.c_str(), (testRoot() + "/stock").c_str(), (testRoot() + "/projects").c_str());
        m_pPrevious = SetClipboardBackend(&m_Clipboard);
    }
    void TearDown() override { SetClipboardBackend(m_pPrevious); }
    std::string path(const std::string& name) const { return m_Folder + "/" + name; }

    std::string m_Folder;
    CImpulseResponseFiles m_Files;
    TextClipboard m_Clipboard;
    CClipboardBackend* m_pPrevious = nullptr;
};

TEST_F(ImpulseResponseFiles, TextFromArraysAndItsFile)
{
    const float left[] = {0.5f, -0.25f};
    const float right[] = {0.0f, 1.0f};
    const CString text = m_Files.saveImpulseResponse(path("room.wav").c_str(), true, left, right, 2);
    const std::string expected =
        "\t// h(n) Impulse Response\n\t// Length = 2\n\n\n\tm_nIRLength = 2;\n\n"
        "\tm_h_Left[0] = 0.50000000;\n\tm_h_Left[1] = -0.25000000;\n"
        "\tm_h_Right[0] = 0.00000000;\n\tm_h_Right[1] = 1.00000000;\n\n";
    EXPECT_EQ(text.str(), expected);
    std::string crlf;
    for (char ch : expected) {
        if (ch == '\n')
            crlf += '\r';
        crlf += ch;
    }
    EXPECT_EQ(readBytes(path("room_2.sir")), crlf);
}

TEST_F(ImpulseResponseFiles, TextFromAWavFileTruncatedOrWhole)
{
    std::vector<float> samples(2048 * 2);
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = (i % 2 ? -1.0f : 1.0f) * static_cast<float>(i / 2) / 4096.0f;
    ASSERT_TRUE(writeWav(path("hall.wav"), 2, 48000, samples, SF_FORMAT_WAV | SF_FORMAT_FLOAT));
    const struct {
        bool truncate;
        size_t perChannel;
        const char* file;
    } cases[] = {{true, 1024, "hall_1024.sir"}, {false, 2048, "hall.sir"}};
    for (const auto& c : cases) {
        const std::string text = m_Files.saveImpulseResponse1024(path("hall.wav").c_str(), true, c.truncate).str();
        const auto all = lines(text);
        ASSERT_EQ(all.size(), 6 + 2 * c.perChannel + 2);
        // The length and m_nIRLength are the pairs the text holds.
        EXPECT_EQ(all[1], "\t// Length = " + std::to_string(c.perChannel));
        EXPECT_EQ(all[4], "\tm_nIRLength = " + std::to_string(c.perChannel) + ";");
        EXPECT_EQ(all[6], "\tm_h_Left[0] = 0.00000000;");
        EXPECT_EQ(all[7], "\tm_h_Left[1] = " + std::string(CImpulseResponseFiles::formatValue(1.0f / 4096.0f).str()) + ";");
        EXPECT_EQ(all[6 + c.perChannel + 1], "\tm_h_Right[1] = " + std::string(CImpulseResponseFiles::formatValue(-1.0f / 4096.0f).str()) + ";");
        EXPECT_EQ(m_Clipboard.text, text);
        EXPECT_TRUE(fs::exists(path(c.file)));
    }
}

TEST_F(ImpulseResponseFiles, AShortMonoWavIsPaddedWithZerosWhenTruncated)
{
    ASSERT_TRUE(writeWav(path("short.wav"), 1, 48000, {0.5f, 0.25f, 0.125f}, SF_FORMAT_WAV | SF_FORMAT_PCM_16));
    const auto all = lines(m_Files.saveImpulseResponse1024(path("short.wav").c_str(), false, true).str());
    ASSERT_EQ(all.size(), 6u + 2048u + 2u);
    EXPECT_EQ(all[1], "\t// Length = 1024");
    EXPECT_EQ(all[4], "\tm_nIRLength = 1024;");
    EXPECT_EQ(all[6 + 2], "\tm_h_Left[2] = 0.12500000;");
    EXPECT_EQ(all[6 + 1024 + 2], "\tm_h_Right[2] = 0.12500000;") << "a mono file gives both channels";
    EXPECT_EQ(all[6 + 3], "\tm_h_Left[3] = 0.00000000;");
    EXPECT_FALSE(fs::exists(path("short_1024.sir")));
}

TEST_F(ImpulseResponseFiles, NamesWithoutTheExpectedExtensionNeverOverwriteTheirSource)
{
    ASSERT_TRUE(writeWav(path("LOUD.WAV"), 2, 48000, std::vector<float>(2048, 0.25f), SF_FORMAT_WAV | SF_FORMAT_FLOAT));
    const std::string before = readBytes(path("LOUD.WAV"));
    m_Files.saveImpulseResponse1024(path("LOUD.WAV").c_str(), true, true);
    EXPECT_EQ(readBytes(path("LOUD.WAV")), before);
    EXPECT_TRUE(fs::exists(path("LOUD.WAV_1024.sir")));

    const float h[] = {0.5f};
    m_Files.saveImpulseResponse(path("taps").c_str(), true, h, h, 1);
    EXPECT_TRUE(fs::exists(path("taps_1.sir")));
    ASSERT_TRUE(m_Files.loadImpulseResponse(path("taps_1.sir").c_str(), 44100));
    ASSERT_TRUE(m_Files.loadImpulseResponse(path("LOUD.WAV_1024.sir").c_str(), 44100));
    EXPECT_EQ(readBytes(path("LOUD.WAV")), before);

    writeBytes(path("plain"), "\t// h(n) Impulse Response\n\tm_nIRLength = 1;\n\tm_h_Left[0] = 0.5;\n");
    const std::string text = readBytes(path("plain"));
    ASSERT_TRUE(m_Files.loadImpulseResponse(path("plain").c_str(), 44100));
    EXPECT_EQ(readBytes(path("plain")), text) << "the text file is not replaced by its WAV twin";
    EXPECT_EQ(pcm16(path("plain.wav"))[0], 16384);
}

TEST_F(ImpulseResponseFiles, AnUnreadableWavGivesAMessageAndNoText)
{
    writeBytes(path("bad.wav"), "RIFF nonsense");
    ScopedPromptResponder prompts;
    EXPECT_TRUE(m_Files.saveImpulseResponse1024(path("bad.wav").c_str(), true, true).IsEmpty());
    ASSERT_EQ(prompts.prompts().size(), 1u);
    EXPECT_EQ(prompts.prompts()[0].text.str(),
              "This wave file can not be loaded; files must use 16, 24 or 32 bit integer or floating point data.");
    EXPECT_FALSE(fs::exists(path("bad_1024.sir")));
}

TEST_F(ImpulseResponseFiles, RoundTripThroughTextAndWav)
{
    std::vector<float> left(1024), right(1024);
    for (int i = 0; i < 1024; ++i) {
        left[static_cast<size_t>(i)] = 0.9f * std::sin(0.05f * static_cast<float>(i));
        right[static_cast<size_t>(i)] = -0.5f * std::cos(0.02f * static_cast<float>(i));
    }
    m_Files.saveImpulseResponse(path("plate.wav").c_str(), true, left.data(), right.data(), 1024);
    ASSERT_TRUE(fs::exists(path("plate_1024.sir")));

    std::vector<float> readLeft(1024), readRight(1024);
    ASSERT_TRUE(m_Files.readImpulseResponse(path("plate_1024.sir").c_str(), readLeft.data(), readRight.data()));
    for (int i = 0; i < 1024; ++i) {
        ASSERT_NEAR(readLeft[static_cast<size_t>(i)], left[static_cast<size_t>(i)], 2e-8f);
        ASSERT_NEAR(readRight[static_cast<size_t>(i)], right[static_cast<size_t>(i)], 2e-8f);
    }

    ASSERT_TRUE(m_Files.loadImpulseResponse(path("plate_1024.sir").c_str(), 48000));
    int rate = 0;
    const auto samples = pcm16(path("plate_1024.wav"), &rate);
    EXPECT_EQ(rate, 48000);
    ASSERT_EQ(samples.size(), 2048u);
    for (int j = 0; j < 1024; ++j) {
        ASSERT_EQ(samples[static_cast<size_t>(2 * j)], static_cast<std::int16_t>(std::trunc(readLeft[static_cast<size_t>(j)] * 32768.0)));
        ASSERT_EQ(samples[static_cast<size_t>(2 * j + 1)], static_cast<std::int16_t>(std::trunc(readRight[static_cast<size_t>(j)] * 32768.0)));
    }
}

TEST_F(ImpulseResponseFiles, BadFilesAreRefusedAndParsingIsBounded)
{
    writeBytes(path("notes.sir"), "just some text; a = 1;\r\n");
    {
        ScopedPromptResponder prompts;
        EXPECT_FALSE(m_Files.loadImpulseResponse(path("notes.sir").c_str(), 44100));
        ASSERT_EQ(prompts.prompts().size(), 1u);
        EXPECT_EQ(prompts.prompts()[0].text.str(), "Not a Velkari Impulse Response!");
        EXPECT_FALSE(fs::exists(path("notes.wav"))) << "nothing is written for a refused file";
    }

    // Values of 1.0 and more are clipped; fewer values than 2 x 1024 are
    // split evenly between the channels, the rest zero; trailing text
    // without ";" ends the values.
    std::string text = "\t// h(n) Impulse Response\r\n\t// Length = 7\r\n\r\n\tm_nIRLength = 7;\r\n";
    text += "\tm_h_Left[0] = 1.00000000;\r\n\tm_h_Left[1] = -1.50000000;\r\n\tm_h_Left[2] = 0.5;\r\n";
    text += "\tm_h_Left[3] = -0.00001000;\r\n trailing text = 0.7";
    writeBytes(path("odd.sir"), text);
    ASSERT_TRUE(m_Files.loadImpulseResponse(path("odd.sir").c_str(), 44100));
    const auto samples = pcm16(path("odd.wav"));
    ASSERT_EQ(samples.size(), 2048u);
    EXPECT_EQ(samples[0], 32767);
    EXPECT_EQ(samples[2], -32768);
    EXPECT_EQ(samples[1], 16384) << "the second half of the values is the right channel";
    EXPECT_EQ(samples[3], 0) << "-0.32768 truncates toward zero";
    for (size_t i = 4; i < samples.size(); ++i)
        ASSERT_EQ(samples[i], 0) << i;

    // More than 2 x 1024 values: the extras are ignored, the right channel is values 1024..2047.
    std::string many = "// h(n) Impulse Response\nm_nIRLength = 3000;\n";
    for (int i = 0; i < 3000; ++i)
        many += "v[" + std::to_string(i) + "] = " + (i < 1024 ? "0.25" : i < 2048 ? "-0.5" : "0.75") + ";\n";
    writeBytes(path("many.sir"), many);
    ASSERT_TRUE(m_Files.loadImpulseResponse(path("many.sir").c_str(), 44100));
    const auto big = pcm16(path("many.wav"));
    EXPECT_EQ(big[0], 8192);
    EXPECT_EQ(big[1], -16384);
    EXPECT_EQ(big[2046], 8192);
    EXPECT_EQ(big[2047], -16384);
}

TEST_F(ImpulseResponseFiles, AFileConvertedFromWavLoadsIntoTheConvolver)
{
    std::vector<float> samples(1024 * 2, 0.0f);
    samples[0] = 0.5f;
    samples[1] = 0.5f;
    samples[20] = 0.25f;  // frame 10, left
    ASSERT_TRUE(writeWav(path("echo.wav"), 2, 44100, samples, SF_FORMAT_WAV | SF_FORMAT_FLOAT));
    const std::string text = m_Files.saveImpulseResponse1024(path("echo.wav").c_str(), true, true).str();
    EXPECT_NE(text.find("// Length = 1024"), std::string::npos);

    CImpulseConvolver convolver;
    ASSERT_TRUE(m_Files.loadImpulseResponseInto(path("echo_1024.sir").c_str(), &convolver));
    EXPECT_EQ(convolver.m_nIRLength, 1024);
    EXPECT_FLOAT_EQ(convolver.m_h_Left[0], 0.5f);
    EXPECT_FLOAT_EQ(convolver.m_h_Left[10], 0.25f);
    EXPECT_FLOAT_EQ(convolver.m_h_Right[0], 0.5f);
    EXPECT_EQ(convolver.m_h_Right[10], 0.0f);

    // It convolves with it: an impulse in gives the response out.
    convolver.prepareForPlay();
    float in[2] = {1.0f, 0.0f}, out[2] = {};
    std::vector<float> left;
    for (int n = 0; n < 12; ++n) {
        convolver.processAudioFrame(in, out, 1, 1);
        left.push_back(out[0]);
        in[0] = 0.0f;
    }
    EXPECT_FLOAT_EQ(left[0], 0.5f);
    EXPECT_FLOAT_EQ(left[10], 0.25f);
}

TEST_F(ImpulseResponseFiles, FolderListsAndMissingTwinsConverted)
{
    EXPECT_EQ(m_Files.listImpulseResponseFiles(false, 44100), nullptr);
    const float h[] = {0.5f};
    m_Files.saveImpulseResponse(path("a.wav").c_str(), true, h, h, 1);
    m_Files.saveImpulseResponse(path("b.wav").c_str(), true, h, h, 1);
    fs::create_directories(path("dir.sir"));
    std::unique_ptr<CStringArray> list(m_Files.listImpulseResponseFiles(true, 44100));
    ASSERT_NE(list, nullptr);
    std::vector<std::string> names;
    for (INT_PTR i = 0; i < list->GetSize(); ++i)
        names.push_back(list->GetAt(i).str());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"a_1.sir", "b_1.sir"}));
    EXPECT_TRUE(fs::exists(path("a_1.wav")));
    std::unique_ptr<CStringArray> waves(m_Files.listWaveFiles());
    ASSERT_NE(waves, nullptr);
    EXPECT_EQ(waves->GetSize(), 2);

    writeBytes(testRoot() + "/stock/a.h.h", "");
    writeBytes(testRoot() + "/stock/other.cpp", "");
    std::unique_ptr<CStringArray> headers(m_Files.listSubFolders());
    ASSERT_NE(headers, nullptr);
    ASSERT_EQ(headers->GetSize(), 1);
    EXPECT_EQ(headers->GetAt(0).str(), "a");

    fs::create_directories(testRoot() + "/projects/Good");
    fs::create_directories(testRoot() + "/projects/Empty");
    writeBytes(testRoot() + "/projects/Good/Good.prj", "x");
    std::unique_ptr<CStringArray> projects(m_Files.listProjects());
    ASSERT_NE(projects, nullptr);
    ASSERT_EQ(projects->GetSize(), 1);
    EXPECT_EQ(projects->GetAt(0).str(), "Good");
}

}  // namespace
}  // namespace velkari::test
