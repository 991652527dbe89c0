// cqzWave and CWaveBuffer: the 44-byte WAV header, written and read, and the
// headers that are refused.
#include "audio/host/wave_file.h"

#include "platform/archive.h"
#include "platform/file.h"
#include "platform/file_exception.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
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

void writeBytes(const fs::path& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

std::uint32_t u32At(const std::string& bytes, size_t offset)
{
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(bytes[offset + i]);
    return v;
}

void putU32(std::string& bytes, size_t offset, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        bytes[offset + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

void putU16(std::string& bytes, size_t offset, std::uint16_t v)
{
    bytes[offset] = static_cast<char>(v & 0xFF);
    bytes[offset + 1] = static_cast<char>(v >> 8);
}

// Whether the action throws the file exception of a refused header.
template <typename Action>
bool throwsInvalidFile(Action action)
{
    try {
        action();
    } catch (CFileException* e) {
        const bool invalid = e->m_cause == CFileException::invalidFile;
        e->Delete();
        return invalid;
    }
    return false;
}

// Ten stereo 16-bit frames counting 0, 1, 2...
cqzWave tenFrameWave()
{
    cqzWave wave;
    wave.setFormat(2, 44100, 16);
    BYTE* data = new BYTE[40];
    for (int i = 0; i < 40; ++i)
        data[i] = static_cast<BYTE>(i);
    wave.setData(data, 10, false);
    return wave;
}

TEST(WaveFileTest, TenStereoFramesMakeAnEightyFourByteFile)
{
    cqzWave wave = tenFrameWave();
    EXPECT_EQ(wave.getFormat().nBlockAlign, 4);
    EXPECT_EQ(wave.getFormat().nAvgBytesPerSec, 44100u * 4);
    EXPECT_EQ(wave.getDataSize(), 40u);
    wave.save("ten.wav");

    const std::string bytes = readBytes("ten.wav");
    ASSERT_EQ(bytes.size(), 84u);
    EXPECT_EQ(bytes.substr(0, 4), "RIFF");
    EXPECT_EQ(u32At(bytes, 4), 76u);
    EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(u32At(bytes, 16), 16u);
    EXPECT_EQ(u32At(bytes, 20), 0x00020001u) << "PCM, two channels";
    EXPECT_EQ(u32At(bytes, 24), 44100u);
    EXPECT_EQ(u32At(bytes, 32), 0x00100004u) << "block align 4, 16 bits";
    EXPECT_EQ(bytes.substr(36, 4), "data");
    EXPECT_EQ(u32At(bytes, 40), 40u);
    EXPECT_EQ(static_cast<unsigned char>(bytes[83]), 39);

    cqzWave loaded;
    loaded.load("ten.wav");
    EXPECT_EQ(loaded.getFrameCount(), 10u);
    EXPECT_EQ(loaded.getFormat().nSamplesPerSec, 44100u);
    EXPECT_EQ(std::memcmp(loaded.getData(), wave.getData(), 40), 0);

    cqzWave copy(loaded);
    EXPECT_NE(copy.getData(), loaded.getData());
    EXPECT_EQ(std::memcmp(copy.getData(), wave.getData(), 40), 0);
}

TEST(WaveFileTest, BrokenHeadersAreRefusedNamingTheFile)
{
    const std::string good = [] {
        tenFrameWave().save("good.wav");
        return readBytes("good.wav");
    }();
    struct Case {
        const char* what;
        size_t offset;
        int width;  // 0: four tag bytes
        std::uint32_t value;
        const char* tag;
    };
    const Case cases[] = {
        {"big-endian RIFX", 0, 0, 0, "RIFX"},
        {"no WAVE tag", 8, 0, 0, "AVI "},
        {"no data tag", 36, 0, 0, "LIST"},
        {"format chunk of 18 bytes", 16, 4, 18, nullptr},
        {"no channels", 22, 2, 0, nullptr},
        {"block align zero", 32, 2, 0, nullptr},
        {"block align not a frame", 32, 2, 3, nullptr},
        {"zero bits", 34, 2, 0, nullptr},
        {"data size beyond the file", 40, 4, 0xFFFFFFF0u, nullptr},
        {"data size one frame too long", 40, 4, 44, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string bytes = good;
        if (c.tag)
            bytes.replace(c.offset, 4, c.tag);
        else if (c.width == 2)
            putU16(bytes, c.offset, static_cast<std::uint16_t>(c.value));
        else
            putU32(bytes, c.offset, c.value);
        writeBytes("bad.wav", bytes);

        cqzWave wave;
        try {
            wave.load("bad.wav");
            ADD_FAILURE() << "the header was accepted";
        } catch (CFileException* e) {
            EXPECT_EQ(e->m_cause, CFileException::invalidFile);
            EXPECT_NE(e->m_strFileName.Find("bad.wav"), -1);
            e->Delete();
        }
        int dataSize = -1;
        try {
            delete wave.openFile("bad.wav", &dataSize);
            ADD_FAILURE() << "openFile accepted the header";
        } catch (CFileException* e) {
            EXPECT_EQ(e->m_cause, CFileException::invalidFile);
            e->Delete();
        }
    }

    writeBytes("short.wav", good.substr(0, 30));
    cqzWave wave;
    EXPECT_TRUE(throwsInvalidFile([&] { wave.load("short.wav"); }));
}

TEST(WaveFileTest, CreateFileWritesTheHeaderForTheDataToCome)
{
    cqzWave wave;
    wave.setFormat(2, 48000, 16);
    CFile* file = wave.createFile("stream.wav", 8192);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->GetPosition(), 44u);
    std::vector<BYTE> zeros(8192, 0);
    file->Write(zeros.data(), 8192);
    file->Close();
    delete file;

    const std::string bytes = readBytes("stream.wav");
    ASSERT_EQ(bytes.size(), 44u + 8192u);
    EXPECT_EQ(u32At(bytes, 4), 8228u);
    EXPECT_EQ(u32At(bytes, 40), 8192u);

    cqzWave reader;
    int dataSize = 0;
    CFile* opened = reader.openFile("stream.wav", &dataSize);
    EXPECT_EQ(dataSize, 8192);
    EXPECT_EQ(opened->GetPosition(), 44u);
    EXPECT_EQ(reader.getFormat().nSamplesPerSec, 48000u);
    opened->Close();
    delete opened;
}

TEST(WaveFileTest, ArchiveCarriesTheWaveBytes)
{
    cqzWave wave = tenFrameWave();
    {
        CFile file("archived.wav", CFile::modeCreate | CFile::modeWrite);
        CArchive ar(&file, CArchive::store);
        wave.Serialize(ar);
        ar.Close();
        file.Close();
    }
    EXPECT_EQ(readBytes("archived.wav"), readBytes([&] { wave.save("direct.wav"); return "direct.wav"; }()));

    CFile file("archived.wav", CFile::modeRead);
    CArchive ar(&file, CArchive::load);
    cqzWave loaded;
    loaded.Serialize(ar);
    EXPECT_EQ(loaded.getFrameCount(), 10u);
    EXPECT_EQ(std::memcmp(loaded.getData(), wave.getData(), 40), 0);
}

TEST(WaveFileTest, ArchiveWithADamagedSizeIsRefused)
{
    tenFrameWave().save("whole.wav");
    std::string bytes = readBytes("whole.wav");
    putU32(bytes, 40, 0xFFFFFFF0u);  // far more data than there is
    writeBytes("damaged.wav", bytes);
    CFile file("damaged.wav", CFile::modeRead);
    CArchive ar(&file, CArchive::load);
    cqzWave wave;
    EXPECT_TRUE(throwsInvalidFile([&] { wave.Serialize(ar); }));
    EXPECT_EQ(wave.getFrameCount(), 0u);
}

TEST(WaveBufferTest, CopyTakesOnlyTheFramesThatFit)
{
    CWaveBuffer buffer;
    buffer.allocate(3, 4);
    std::memset(buffer.getData(), 0xAA, 12);
    BYTE source[20];
    for (int i = 0; i < 20; ++i)
        source[i] = static_cast<BYTE>(i + 1);
    buffer.copyFrom(source, 5, 4);
    EXPECT_EQ(buffer.getFrameCount(), 3u);
    EXPECT_EQ(std::memcmp(buffer.getData(), source, 12), 0);

    // Fewer frames than the buffer holds: the rest is zeroed.
    buffer.copyFrom(source, 1, 4);
    const BYTE expected[12] = {1, 2, 3, 4, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(std::memcmp(buffer.getData(), expected, 12), 0);

    // A wider frame than the buffer's never writes past its end.
    CWaveBuffer narrow;
    narrow.allocate(2, 2);
    narrow.copyFrom(source, 2, 8);
    EXPECT_EQ(std::memcmp(narrow.getData(), source, 4), 0);

    CWaveBuffer empty;
    empty.copyFrom(source, 5, 4);
    EXPECT_EQ(empty.getFrameCount(), 5u) << "an empty buffer allocates first";
    EXPECT_EQ(std::memcmp(empty.getData(), source, 20), 0);
}

}  // namespace
