#include "archive_test_util.h"

#include "platform/archive.h"
#include "platform/memory_stream.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

using namespace archive_test;

namespace {

struct StringCase {
    int length;
    Bytes prefix;
};

class CStringArchiveForm : public ::testing::TestWithParam<StringCase> {};

TEST_P(CStringArchiveForm, PrefixBytesAndRoundTrip)
{
    const StringCase& c = GetParam();
    std::string body;
    for (int i = 0; i < c.length; ++i)
        body += static_cast<char>('a' + i % 26);

    const Bytes bytes = store([&](CArchive& ar) { ar << CString(body); });
    ASSERT_EQ(bytes.size(), c.prefix.size() + body.size());
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(c.prefix.size())), c.prefix);
    EXPECT_EQ(std::string(bytes.begin() + static_cast<std::ptrdiff_t>(c.prefix.size()), bytes.end()), body);

    CString back("not read");
    load(bytes, [&](CArchive& ar) { ar >> back; });
    EXPECT_EQ(back.str(), body);
}

INSTANTIATE_TEST_SUITE_P(Lengths, CStringArchiveForm,
                         ::testing::Values(StringCase{0, {0x00}},
                                           StringCase{1, {0x01}},
                                           StringCase{254, {0xFE}},
                                           StringCase{255, {0xFF, 0xFF, 0x00}},
                                           StringCase{65533, {0xFF, 0xFD, 0xFF}},
                                           StringCase{65534, {0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}},
                                           StringCase{65535, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00}},
                                           StringCase{70000, {0xFF, 0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00}}));

TEST(CArchiveString, ReadsUtf16StringsOfUnicodeBuildsAsUtf8)
{
    // 0xFF 0xFFFE marks UTF-16; then the length in characters: "hé€" plus
    // a surrogate pair (U+1F3B5).
    const Bytes bytes = {0xFF, 0xFE, 0xFF, 0x05, 'h', 0x00, 0xE9, 0x00, 0xAC, 0x20, 0x3C, 0xD8, 0xB5, 0xDF};
    CString s;
    load(bytes, [&](CArchive& ar) { ar >> s; });
    EXPECT_EQ(s.str(), "h\xC3\xA9\xE2\x82\xAC\xF0\x9F\x8E\xB5");
}

TEST(CArchiveString, ReadsLongUtf16StringsWithSixteenBitLength)
{
    Bytes bytes = {0xFF, 0xFE, 0xFF, 0xFF, 0x2C, 0x01};  // 300 characters
    for (int i = 0; i < 300; ++i) {
        bytes.push_back('x');
        bytes.push_back(0);
    }
    bytes.push_back(0x01);  // the value after the string
    CString s;
    BYTE after = 0;
    load(bytes, [&](CArchive& ar) { ar >> s >> after; });
    EXPECT_EQ(s.str(), std::string(300, 'x'));
    EXPECT_EQ(after, 1);
}

TEST(CArchiveString, UnpairedSurrogateBecomesReplacementCharacter)
{
    const Bytes bytes = {0xFF, 0xFE, 0xFF, 0x02, 0x00, 0xD8, 'a', 0x00};
    CString s;
    load(bytes, [&](CArchive& ar) { ar >> s; });
    EXPECT_EQ(s.str(), "\xEF\xBF\xBD" "a");
}

TEST(CArchiveString, CorruptHugeLengthEndsInEndOfFileNotAnAllocation)
{
    const Bytes bytes = {0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0xFF, 0x7F, 'a', 'b'};
    CString s;
    EXPECT_EQ(archiveCause([&] { load(bytes, [&](CArchive& ar) { ar >> s; }); }), CArchiveException::endOfFile);
}

TEST(CArchiveNumbers, LittleEndianBytesOfEveryNumberType)
{
    const Bytes bytes = store([](CArchive& ar) {
        ar << static_cast<BYTE>(0xAB) << static_cast<WORD>(0x1234) << static_cast<short>(-2) << -2
           << static_cast<UINT>(0xDEADBEEF) << static_cast<LONG>(-70000) << static_cast<DWORD>(1) << 1.0f << -2.0
           << true << false << static_cast<LONGLONG>(-1) << 'Z';
    });
    const Bytes expected = {0xAB,
                            0x34, 0x12,
                            0xFE, 0xFF,
                            0xFE, 0xFF, 0xFF, 0xFF,
                            0xEF, 0xBE, 0xAD, 0xDE,
                            0x90, 0xEE, 0xFE, 0xFF,
                            0x01, 0x00, 0x00, 0x00,
                            0x00, 0x00, 0x80, 0x3F,
                            0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xC0,
                            0x01,
                            0x00,
                            0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                            'Z'};
    EXPECT_EQ(bytes, expected);

    BYTE b = 0;
    WORD w = 0;
    short sh = 0;
    int i = 0;
    UINT u = 0;
    LONG l = 0;
    DWORD dw = 0;
    float f = 0;
    double d = 0;
    bool t = false, fl = true;
    LONGLONG ll = 0;
    char ch = 0;
    load(bytes, [&](CArchive& ar) { ar >> b >> w >> sh >> i >> u >> l >> dw >> f >> d >> t >> fl >> ll >> ch; });
    EXPECT_EQ(b, 0xAB);
    EXPECT_EQ(w, 0x1234);
    EXPECT_EQ(sh, -2);
    EXPECT_EQ(i, -2);
    EXPECT_EQ(u, 0xDEADBEEFu);
    EXPECT_EQ(l, -70000);
    EXPECT_EQ(dw, 1u);
    EXPECT_EQ(f, 1.0f);
    EXPECT_EQ(d, -2.0);
    EXPECT_TRUE(t);
    EXPECT_FALSE(fl);
    EXPECT_EQ(ll, -1);
    EXPECT_EQ(ch, 'Z');
}

TEST(CArchiveNumbers, SpecialFloatsRoundTripBitExactly)
{
    const float values[] = {std::numeric_limits<float>::infinity(), -0.0f, std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::max()};
    const Bytes bytes = store([&](CArchive& ar) {
        for (float v : values)
            ar << v;
    });
    load(bytes, [&](CArchive& ar) {
        for (float v : values) {
            float got = 0;
            ar >> got;
            EXPECT_EQ(std::memcmp(&got, &v, sizeof v), 0);
        }
    });
}

TEST(CArchiveNumbers, AnyNonZeroByteReadsAsTrue)
{
    bool b = false;
    load({0x02}, [&](CArchive& ar) { ar >> b; });
    EXPECT_TRUE(b);
}

struct CountCase {
    DWORD_PTR count;
    Bytes bytes;
};

class CArchiveCount : public ::testing::TestWithParam<CountCase> {};

TEST_P(CArchiveCount, BytesAndRoundTrip)
{
    const CountCase& c = GetParam();
    EXPECT_EQ(store([&](CArchive& ar) { ar.WriteCount(c.count); }), c.bytes);
    DWORD_PTR back = 12345;
    load(c.bytes, [&](CArchive& ar) { back = ar.ReadCount(); });
    EXPECT_EQ(back, c.count);
}

INSTANTIATE_TEST_SUITE_P(Counts, CArchiveCount,
                         ::testing::Values(CountCase{0, {0x00, 0x00}},
                                           CountCase{0xFFFE, {0xFE, 0xFF}},
                                           CountCase{0xFFFF, {0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00}},
                                           CountCase{70000, {0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00}}));

// Every proper prefix of a valid archive must fail with endOfFile, never
// yield values read from beyond the data.
TEST(CArchiveTruncation, EveryPrefixOfAnArchiveThrowsEndOfFile)
{
    const auto writer = [](CArchive& ar) {
        ar << 7 << 2.5 << true << CString("name") << CString(std::string(300, 'q')) << static_cast<WORD>(3);
        ar.WriteCount(70000);
    };
    const auto reader = [](CArchive& ar) {
        int i;
        double d;
        bool b;
        CString s1, s2;
        WORD w;
        ar >> i >> d >> b >> s1 >> s2 >> w;
        ar.ReadCount();
    };
    const Bytes full = store(writer);
    EXPECT_EQ(archiveCause([&] { load(full, reader); }), -1);
    for (size_t n = 0; n < full.size(); ++n) {
        const Bytes cut(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(n));
        EXPECT_EQ(archiveCause([&] { load(cut, reader); }), CArchiveException::endOfFile) << "prefix of " << n << " bytes";
    }
}

TEST(CArchiveTruncation, RawReadReturnsWhatThereIs)
{
    load({1, 2, 3}, [](CArchive& ar) {
        BYTE buf[8] = {};
        EXPECT_EQ(ar.Read(buf, 8), 3u);
        EXPECT_EQ(buf[2], 3);
        EXPECT_EQ(ar.Read(buf, 8), 0u);
    });
}

TEST(CArchiveModes, ReadingAStoringArchiveAndWritingALoadingOneThrow)
{
    CMemoryStream stream;
    CArchive out(&stream, CArchive::store);
    EXPECT_TRUE(out.IsStoring());
    EXPECT_FALSE(out.IsLoading());
    int i = 0;
    EXPECT_EQ(archiveCause([&] { out >> i; }), CArchiveException::writeOnly);

    CMemoryStream input(Bytes{0, 0, 0, 0});
    CArchive in(&input, CArchive::load);
    EXPECT_TRUE(in.IsLoading());
    EXPECT_EQ(archiveCause([&] { in << 1; }), CArchiveException::readOnly);

    in.Close();
    EXPECT_EQ(archiveCause([&] { in >> i; }), CArchiveException::genericException);
}

// Any object with CFile's Read and Write works under an archive.
struct FakeFile {
    Bytes data;
    size_t pos = 0;
    int flushes = 0;
    UINT Read(void* p, UINT n)
    {
        const UINT got = static_cast<UINT>(std::min<size_t>(n, data.size() - pos));
        std::memcpy(p, data.data() + pos, got);
        pos += got;
        return got;
    }
    void Write(const void* p, UINT n) { data.insert(data.end(), static_cast<const BYTE*>(p), static_cast<const BYTE*>(p) + n); }
    void Flush() { ++flushes; }
};

TEST(CArchiveStreams, WorksOverFileLikeObjects)
{
    FakeFile file;
    {
        CArchive ar(&file, CArchive::store);
        ar << CString("abc") << 5;
        ar.Close();
    }
    EXPECT_EQ(file.flushes, 1);
    EXPECT_EQ(file.data, (Bytes{3, 'a', 'b', 'c', 5, 0, 0, 0}));
    CArchive in(&file, CArchive::load);
    CString s;
    int i = 0;
    in >> s >> i;
    EXPECT_EQ(s, "abc");
    EXPECT_EQ(i, 5);
}

TEST(CArchiveExceptionText, ErrorTextNamesTheArchive)
{
    CArchiveException e(CArchiveException::endOfFile, "song.prj");
    EXPECT_EQ(e.GetErrorMessage(), "An unexpected end of file was found while reading song.prj.");
    char buf[10];
    EXPECT_TRUE(e.GetErrorMessage(buf, sizeof buf));
    EXPECT_STREQ(buf, "An unexpe");
}

}  // namespace

namespace {

TEST(CArchiveText, WriteStringIsRawTextAndReadStringReadsLines)
{
    const Bytes bytes = store([](CArchive& ar) {
        ar.WriteString("one\r\n");
        ar.WriteString("two\nthree");
    });
    EXPECT_EQ(bytes, text("one\r\ntwo\nthree"));
    load(bytes, [](CArchive& ar) {
        CString line;
        EXPECT_TRUE(ar.ReadString(line));
        EXPECT_EQ(line, "one");
        EXPECT_TRUE(ar.ReadString(line));
        EXPECT_EQ(line, "two");
        EXPECT_TRUE(ar.ReadString(line));
        EXPECT_EQ(line, "three");
        EXPECT_FALSE(ar.ReadString(line));
        EXPECT_EQ(line, "");
    });
}

}  // namespace
