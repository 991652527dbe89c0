#include "audio/plugin/pluginconstants.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

void put16(Bytes& b, unsigned v)
{
    b.push_back(static_cast<unsigned char>(v & 0xFF));
    b.push_back(static_cast<unsigned char>((v >> 8) & 0xFF));
}

void put32(Bytes& b, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b.push_back(static_cast<unsigned char>((v >> (8 * i)) & 0xFF));
}

void putChunk(Bytes& b, const char* pId, const Bytes& body, std::uint32_t uDeclaredSize)
{
    b.insert(b.end(), pId, pId + 4);
    put32(b, uDeclaredSize);
    b.insert(b.end(), body.begin(), body.end());
    if (body.size() % 2)
        b.push_back(0); // pad byte
}

void putChunk(Bytes& b, const char* pId, const Bytes& body)
{
    putChunk(b, pId, body, static_cast<std::uint32_t>(body.size()));
}

struct Format {
    unsigned tag = 1;
    unsigned channels = 1;
    std::uint32_t rate = 44100;
    unsigned blockAlign = 2;
    unsigned bits = 16;
};

Bytes fmtBody(const Format& f)
{
    Bytes b;
    put16(b, f.tag);
    put16(b, f.channels);
    put32(b, f.rate);
    put32(b, f.rate * f.blockAlign);
    put16(b, f.blockAlign);
    put16(b, f.bits);
    return b;
}

// RIFF/WAVE around the given chunks.
Bytes riff(const Bytes& chunks)
{
    Bytes b = {'R', 'I', 'F', 'F'};
    put32(b, static_cast<std::uint32_t>(4 + chunks.size()));
    b.insert(b.end(), {'W', 'A', 'V', 'E'});
    b.insert(b.end(), chunks.begin(), chunks.end());
    return b;
}

Bytes wave(const Format& f, const Bytes& data)
{
    Bytes chunks;
    putChunk(chunks, "fmt ", fmtBody(f));
    putChunk(chunks, "data", data);
    return riff(chunks);
}

std::string writeFile(const std::string& name, const Bytes& bytes)
{
    std::ofstream out(name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return name;
}

Bytes floats32(std::initializer_list<float> values)
{
    Bytes b;
    for (float f : values) {
        std::uint32_t u;
        std::memcpy(&u, &f, 4);
        put32(b, u);
    }
    return b;
}

Bytes doubles64(std::initializer_list<double> values)
{
    Bytes b;
    for (double d : values) {
        std::uint64_t u;
        std::memcpy(&u, &d, 8);
        put32(b, static_cast<std::uint32_t>(u));
        put32(b, static_cast<std::uint32_t>(u >> 32));
    }
    return b;
}

} // namespace

TEST(WaveFileReaderTest, ReadsEverySupportedSampleFormat)
{
    struct Case {
        const char* pName;
        Format format;
        Bytes data;
        std::vector<float> expected;
    };
    const Case cases[] = {
        {"16-bit", {1, 2, 48000, 4, 16}, {0x00, 0x00, 0x00, 0x40, 0x00, 0x80, 0xFF, 0x7F}, {0.0f, 0.5f, -1.0f, 32767.0f / 32768.0f}},
        {"24-bit in 3 bytes", {1, 1, 44100, 3, 24}, {0x00, 0x00, 0x80, 0x00, 0x00, 0x40, 0xFF, 0xFF, 0x7F},
         {-1.0f, 0.5f, static_cast<float>(0x7FFFFF00 / 2147483648.0)}},
        {"24-bit in 4 bytes", {1, 2, 44100, 8, 24}, {0x00, 0x00, 0x00, 0x40, 0x00, 0x00, 0x00, 0x80}, {0.5f, -1.0f}},
        {"32-bit int", {1, 1, 96000, 4, 32}, {0x00, 0x00, 0x00, 0x40, 0x00, 0x00, 0x00, 0xC0}, {0.5f, -0.5f}},
        {"32-bit float", {3, 1, 44100, 4, 32}, floats32({0.25f, -0.75f, 1.5f}), {0.25f, -0.75f, 1.5f}},
        {"64-bit float", {3, 2, 44100, 16, 64}, doubles64({0.125, -1.5}), {0.125f, -1.5f}},
        // Data that is no sound: NaN is silence, infinity (or beyond a float) full scale.
        {"32-bit float, not finite", {3, 1, 44100, 4, 32},
         floats32({std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                   -std::numeric_limits<float>::infinity()}),
         {0.0f, 1.0f, -1.0f}},
        {"64-bit float, beyond a float", {3, 1, 44100, 8, 64},
         doubles64({1e300, -1e300, std::numeric_limits<double>::quiet_NaN()}), {1.0f, -1.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pName);
        const std::string path = writeFile("good.wav", wave(c.format, c.data));
        CWaveFileReader reader(path.c_str());
        ASSERT_TRUE(reader.m_bWaveLoaded);
        EXPECT_EQ(reader.m_uNumChannels, c.format.channels);
        EXPECT_EQ(reader.m_uSampleRate, c.format.rate);
        ASSERT_EQ(reader.m_uSampleCount, c.expected.size());
        for (size_t i = 0; i < c.expected.size(); ++i)
            EXPECT_FLOAT_EQ(reader.m_pWaveBuffer[i], c.expected[i]) << i;
        EXPECT_EQ(reader.m_uLoopStartIndex, 0u);
        EXPECT_EQ(reader.m_uLoopEndIndex, 0u);
    }
}

TEST(WaveFileReaderTest, SkipsOtherChunksAndReadsTheFirstSamplerLoop)
{
    Bytes smpl;
    for (std::uint32_t v : {0u, 0u, 22675u, 60u, 0u, 0u, 0u, 1u, 0u, /* loop: */ 7u, 0u, 100u, 200u, 0u, 0u})
        put32(smpl, v);
    Bytes chunks;
    putChunk(chunks, "JUNK", {1, 2, 3}); // odd size, padded
    putChunk(chunks, "fmt ", fmtBody({1, 2, 44100, 4, 16}));
    putChunk(chunks, "LIST", {'a', 'b', 'c', 'd', 'e'});
    putChunk(chunks, "data", Bytes(4 * 300, 0));
    putChunk(chunks, "smpl", smpl);
    const std::string path = writeFile("loop.wav", riff(chunks));

    CWaveFileReader reader;
    ASSERT_TRUE(reader.readWaveFile(path.c_str()));
    EXPECT_EQ(reader.m_uSampleCount, 600u);
    EXPECT_EQ(reader.m_uMIDIUnityNote, 60u);
    EXPECT_EQ(reader.m_uNumSampleLoops, 1u);
    EXPECT_EQ(reader.m_uLoopType, 0u);
    EXPECT_EQ(reader.m_uLoopStartIndex, 200u) << "frames become interleaved sample positions";
    EXPECT_EQ(reader.m_uLoopEndIndex, 400u);

    // A sampler chunk cut short keeps the loop fields at zero.
    Bytes shortChunks;
    putChunk(shortChunks, "fmt ", fmtBody({1, 2, 44100, 4, 16}));
    putChunk(shortChunks, "data", Bytes(8, 0));
    putChunk(shortChunks, "smpl", Bytes(smpl.begin(), smpl.begin() + 40));
    CWaveFileReader cut(writeFile("cut.wav", riff(shortChunks)).c_str());
    EXPECT_TRUE(cut.m_bWaveLoaded);
    EXPECT_EQ(cut.m_uLoopStartIndex, 0u);
    EXPECT_EQ(cut.m_uLoopEndIndex, 0u);
}

TEST(WaveFileReaderTest, RefusesBadOrUnsupportedFiles)
{
    const Bytes pcm16(8, 0);
    auto withFormat = [&](Format f) { return wave(f, pcm16); };
    auto withChunks = [](auto build) {
        Bytes chunks;
        build(chunks);
        return riff(chunks);
    };
    struct Case {
        const char* pName;
        Bytes bytes;
    };
    const Case cases[] = {
        {"empty file", {}},
        {"shorter than a RIFF header", {'R', 'I', 'F', 'F', 0, 0}},
        {"not RIFF", [&] { Bytes b = withFormat({}); b[0] = 'X'; return b; }()},
        {"not WAVE", [&] { Bytes b = withFormat({}); b[8] = 'X'; return b; }()},
        {"zero block align", withFormat({1, 1, 44100, 0, 16})},
        {"zero bit depth", withFormat({1, 1, 44100, 2, 0})},
        {"zero channels", withFormat({1, 0, 44100, 2, 16})},
        {"block align not a whole frame", withFormat({1, 2, 44100, 3, 16})},
        {"8-bit PCM", withFormat({1, 1, 44100, 1, 8})},
        {"64-bit PCM", withFormat({1, 1, 44100, 8, 64})},
        {"16-bit float", withFormat({3, 1, 44100, 2, 16})},
        {"24-bit in 2-byte containers", withFormat({1, 1, 44100, 2, 24})},
        {"ADPCM", withFormat({2, 1, 44100, 2, 16})},
        {"extensible format", withFormat({0xFFFE, 1, 44100, 2, 16})},
        {"format chunk too short", withChunks([](Bytes& c) {
             Bytes body = fmtBody({});
             body.resize(14);
             putChunk(c, "fmt ", body);
             putChunk(c, "data", Bytes(8, 0));
         })},
        {"format chunk size past the end", withChunks([](Bytes& c) { putChunk(c, "fmt ", fmtBody({}), 0x7FFFFFF0); })},
        {"no format chunk", withChunks([](Bytes& c) { putChunk(c, "data", Bytes(8, 0)); })},
        {"no data chunk", withChunks([](Bytes& c) { putChunk(c, "fmt ", fmtBody({})); })},
        {"data size past the end", withChunks([](Bytes& c) {
             putChunk(c, "fmt ", fmtBody({}));
             putChunk(c, "data", Bytes(8, 0), 0xFFFFFFF0);
         })},
        {"chunk before data with a size past the end", withChunks([](Bytes& c) {
             putChunk(c, "fmt ", fmtBody({}));
             putChunk(c, "LIST", Bytes(4, 0), 0x40000000);
             putChunk(c, "data", Bytes(8, 0));
         })},
        {"truncated chunk header", [&] { Bytes b = withChunks([](Bytes& c) { putChunk(c, "fmt ", fmtBody({})); });
                                         b.insert(b.end(), {'d', 'a', 't'}); return b; }()},
        {"empty data", wave(Format{}, Bytes{})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pName);
        const std::string path = writeFile("bad.wav", c.bytes);
        CWaveFileReader reader(path.c_str());
        EXPECT_FALSE(reader.m_bWaveLoaded);
        EXPECT_EQ(reader.m_pWaveBuffer, nullptr);
        EXPECT_EQ(reader.m_uSampleCount, 0u);
        EXPECT_FALSE(reader.readWaveFile(path.c_str()));
    }

    CWaveFileReader missing("does-not-exist.wav");
    EXPECT_FALSE(missing.m_bWaveLoaded);
    CWaveFileReader none;
    EXPECT_FALSE(none.readWaveFile(nullptr));
    EXPECT_FALSE(none.chooseFile(nullptr));
}

TEST(WaveFileReaderTest, AFailedReadKeepsTheSamplesOfTheLastGoodOne)
{
    const std::string good = writeFile("good.wav", wave({1, 1, 44100, 2, 16}, {0x00, 0x40, 0x00, 0xC0}));
    Bytes noData;
    putChunk(noData, "fmt ", fmtBody({}));
    const std::string bad = writeFile("bad.wav", riff(noData));

    CWaveFileReader reader(good.c_str());
    ASSERT_TRUE(reader.m_bWaveLoaded);
    const float* pSamples = reader.m_pWaveBuffer;
    EXPECT_FALSE(reader.readWaveFile(bad.c_str()));
    EXPECT_EQ(reader.m_pWaveBuffer, pSamples);
    ASSERT_EQ(reader.m_uSampleCount, 2u);
    EXPECT_FLOAT_EQ(reader.m_pWaveBuffer[0], 0.5f);
    EXPECT_FLOAT_EQ(reader.m_pWaveBuffer[1], -0.5f);
}

// Every header byte of a valid file set to values that break sizes and
// formats: the reader either refuses the file or reads no more samples than
// the file holds.
TEST(WaveFileReaderTest, CorruptedHeaderBytesNeverReadPastTheFile)
{
    Bytes smpl;
    for (std::uint32_t v : {0u, 0u, 0u, 60u, 0u, 0u, 0u, 1u, 0u, 0u, 0u, 2u, 3u, 0u, 0u})
        put32(smpl, v);
    Bytes chunks;
    putChunk(chunks, "fmt ", fmtBody({1, 2, 44100, 4, 16}));
    putChunk(chunks, "data", Bytes(16, 0x11));
    putChunk(chunks, "smpl", smpl);
    const Bytes valid = riff(chunks);
    const size_t uHeaderEnd = 12 + 8 + 16 + 8; // up to the first sample

    int nRefused = 0;
    for (size_t uPos = 0; uPos < uHeaderEnd; ++uPos) {
        for (unsigned char value : {0x00, 0x01, 0x03, 0x7F, 0x80, 0xFF}) {
            Bytes bytes = valid;
            bytes[uPos] = value;
            const std::string path = writeFile("mutated.wav", bytes);
            CWaveFileReader reader;
            if (!reader.readWaveFile(path.c_str())) {
                ++nRefused;
                EXPECT_EQ(reader.m_pWaveBuffer, nullptr);
                continue;
            }
            ASSERT_NE(reader.m_pWaveBuffer, nullptr) << uPos;
            EXPECT_LE(reader.m_uSampleCount, bytes.size() / 2) << "byte " << uPos << " = " << int(value);
            EXPECT_GT(reader.m_uNumChannels, 0u);
        }
    }
    EXPECT_GT(nRefused, 0);
}
