#include "app/utilities.h"
#include "controls/clipboard_text.h"

#include "app/global_params.h"
#include "platform/clipboard.h"
#include "platform/folder_browser.h"
#include "platform/prompt.h"

#include "comma_locale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

TEST(Utilities, NumbersToAndFromText)
{
    EXPECT_EQ(intToString(0), "0");
    EXPECT_EQ(intToString(-123), "-123");
    EXPECT_EQ(intToString(2147483647), "2147483647");

    struct IntCase {
        const char* text;
        int value;
    } ints[] = {
        {"  42  ", 42}, {"\t42\r\n", 42}, {"   ", 0}, {"", 0}, {"7x", 7}, {"x7", 0}, {"-15", -15}, {"+3", 3},
    };
    for (const IntCase& c : ints)
        EXPECT_EQ(stringToInt(c.text), c.value) << '"' << c.text << '"';

    struct DecimalCase {
        double value;
        int decimals;
        const char* text;
    } decimals[] = {
        {1.5, 2, "1.50"}, {2.0, 0, "2"}, {-0.125, 3, "-0.125"}, {2.5, 0, "2"}, {1234.5678, 1, "1234.6"},
    };
    for (const DecimalCase& c : decimals) {
        EXPECT_EQ(doubleToDecimalString(c.value, c.decimals), c.text) << c.value;
        EXPECT_EQ(floatToDecimalString(static_cast<float>(c.value), c.decimals), c.text) << c.value;
    }
    EXPECT_EQ(floatToDecimalString(0.1f, 9), "0.100000001") << "the float is promoted, not rounded to a double";

    EXPECT_FLOAT_EQ(stringToFloat("3.25dB"), 3.25f);
    EXPECT_FLOAT_EQ(stringToFloat("abc"), 0.0f);
    EXPECT_DOUBLE_EQ(stringToDouble(" -1e3"), -1000.0);
    EXPECT_DOUBLE_EQ(stringToDouble(""), 0.0);
    EXPECT_EQ(stringToInt("99999999999"), 2147483647) << "held inside int's range";
    EXPECT_EQ(stringToInt("-99999999999"), -2147483647 - 1);
}

TEST(Utilities, NumberTextsKeepTheirPointUnderALocaleWithADecimalComma)
{
    velkari::test::ScopedCommaLocale locale;
    SKIP_WITHOUT_COMMA_LOCALE(locale);
    EXPECT_EQ(doubleToDecimalString(44100.0, 1), "44100.0");
    EXPECT_EQ(doubleToDecimalString(-0.125, 3), "-0.125");
    EXPECT_EQ(floatToDecimalString(1.5f, 2), "1.50");
    EXPECT_FLOAT_EQ(stringToFloat("3.25dB"), 3.25f);
    EXPECT_DOUBLE_EQ(stringToDouble(" -1.5e3"), -1500.0);
    EXPECT_DOUBLE_EQ(stringToDouble("48000.5"), 48000.5);
    EXPECT_DOUBLE_EQ(stringToDouble("2,5"), 2.0) << "a comma ends the number as in the C locale";
    EXPECT_EQ(stringToInt("  -42 "), -42);
}

TEST(Utilities, FftLengthLivesInTheGlobalRecord)
{
    deleteGlobalParams();
    EXPECT_FLOAT_EQ(getFFTLength(), 1024.0f) << "created on first use";
    setFFTLength(4096.0f);
    EXPECT_FLOAT_EQ(getGlobalParams()->m_fFFTLength, 4096.0f);
    CGlobalParams* first = getGlobalParams();
    EXPECT_EQ(getGlobalParams(), first) << "one record";
    deleteGlobalParams();
    EXPECT_FLOAT_EQ(getFFTLength(), 1024.0f) << "a fresh record after deletion";
    deleteGlobalParams();
}

TEST(Utilities, MagnitudeAndPhase)
{
    EXPECT_DOUBLE_EQ(magnitude(3, 4), 5.0);
    EXPECT_DOUBLE_EQ(magnitude(0, 0), 0.0);
    struct Case {
        double re, im, degrees;
    } cases[] = {
        {0, 1, -90}, {-1, 0, 180}, {-1, -0.0, 180}, {1, 0, 0}, {0, -1, 90}, {1, 1, -45}, {-1, 1, -135},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(phaseDegrees(c.re, c.im), c.degrees, 1e-12) << c.re << "," << c.im;
}

TEST(Utilities, PolarToRect)
{
    struct Case {
        int k;
        float mag, factor, divisor;
        float re, im;
    } cases[] = {
        {0, 2.0f, 1.0f, 2.0f, 2.0f, 0.0f},
        {1, 2.0f, 1.0f, 2.0f, 0.0f, 2.0f},   // a quarter turn
        {-1, 2.0f, 1.0f, 2.0f, 0.0f, -2.0f}, // negative k mirrors the imaginary part
        {2, 1.0f, 0.25f, 1.0f, 0.0f, 1.0f},
        {2, 1.0f, 0.5f, 1.0f, -1.0f, 0.0f},
        {-3, 1.0f, 1.0f, 3.0f, -1.0f, 0.0f},
    };
    for (const Case& c : cases) {
        float re = 99, im = 99;
        EXPECT_TRUE(polarToRect(c.k, c.mag, c.factor, c.divisor, &re, &im));
        EXPECT_NEAR(re, c.re, 1e-5) << c.k;
        EXPECT_NEAR(im, c.im, 1e-5) << c.k;
    }
}

TEST(Utilities, NormalizeToPeak)
{
    std::vector<double> values = {0.5, -2.0, 2.0};
    unsigned peak = 99;
    EXPECT_FLOAT_EQ(normalizeToPeak(values.data(), 3, &peak), -1.0f);
    EXPECT_EQ(peak, 1u) << "the first of equal peaks";
    EXPECT_EQ(values, (std::vector<double>{0.25, -1.0, 1.0}));

    std::vector<double> zeros = {0.0, 0.0};
    EXPECT_FLOAT_EQ(normalizeToPeak(zeros.data(), 2, &peak), 0.0f);
    EXPECT_EQ(peak, 0u);
    EXPECT_EQ(zeros, (std::vector<double>{0.0, 0.0}));

    EXPECT_FLOAT_EQ(normalizeToPeak(nullptr, 0, &peak), 0.0f);
    EXPECT_EQ(peak, 0u);

    std::vector<double> positive = {1.0, 4.0, -3.0};
    EXPECT_FLOAT_EQ(normalizeToPeak(positive.data(), 3, &peak), 1.0f);
    EXPECT_EQ(peak, 1u);
    EXPECT_EQ(positive, (std::vector<double>{0.25, 1.0, -0.75}));
}

TEST(Utilities, CopyFloatsClipped)
{
    const float src[] = {0.0f, 40000.0f, -40000.0f, 32768.0f, -12.5f};
    float clipped[7] = {};
    EXPECT_TRUE(copyFloatsClipped(src, 1, clipped, 2, 4, true));
    EXPECT_EQ(std::vector<float>(clipped, clipped + 7),
              (std::vector<float>{0, 0, 32768.0f, -32768.0f, 32768.0f, -12.5f, 0}));
    float raw[4] = {};
    EXPECT_TRUE(copyFloatsClipped(src, 1, raw, 0, 4, false));
    EXPECT_EQ(std::vector<float>(raw, raw + 4), (std::vector<float>{40000.0f, -40000.0f, 32768.0f, -12.5f}));
}

TEST(Utilities, ApplyWindowTableStridesThroughTheTable)
{
    std::vector<float> window(4096);
    for (size_t i = 0; i < window.size(); ++i)
        window[i] = static_cast<float>(i);
    std::vector<double> values(1024, 2.0);
    EXPECT_TRUE(applyWindowTable(values.data(), window.data(), 1024, 4096));
    for (unsigned i = 0; i < 1024; ++i)
        ASSERT_DOUBLE_EQ(values[i], 2.0 * (4.0 * i)) << i;

    std::vector<double> three = {1, 1, 1};
    EXPECT_TRUE(applyWindowTable(three.data(), window.data(), 3, 10));  // stride 10 / 3 = 3
    EXPECT_EQ(three, (std::vector<double>{0, 3, 6}));
}

TEST(Utilities, IntPower)
{
    struct Case {
        double x;
        int n;
        double result;
    } cases[] = {
        {2, -3, 0.125}, {5, 0, 1}, {0, 0, 1}, {-3, 3, -27}, {2, 10, 1024}, {10, -2, 0.01}, {1.5, 1, 1.5},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(intPower(c.x, c.n), c.result) << c.x << "^" << c.n;
    EXPECT_DOUBLE_EQ(intPower(1.0, -2147483647 - 1), 1.0) << "the most negative exponent";
}

TEST(Utilities, SplitFirstToken)
{
    struct Case {
        const char* text;
        const char* token;
        const char* rest;
    } cases[] = {
        {"abc ; def", "abc", " def"},
        {"no semicolon", "", "no semicolon"},
        {";leading", "", "leading"},
        {"one;two;three", "one", "two;three"},
        {"  padded\t;", "padded", ""},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        CString text = c.text;
        EXPECT_EQ(splitFirstToken(text), c.token) << c.text;
        EXPECT_EQ(text, c.rest) << c.text;
    }
}

TEST(Utilities, DataFolderFollowsTheDataRoot)
{
    setenv("APPDATA", "/users/ann/AppData/Roaming", 1);
    EXPECT_EQ(getAppDataFolder(), "/users/ann/AppData/Roaming");
    EXPECT_EQ(getDataFolder(), "/users/ann/AppData/Roaming/Velkari") << "separator and product name, nothing between";

    unsetenv("APPDATA");
    setenv("XDG_DATA_HOME", "/home/ann/.local/share", 1);
    EXPECT_EQ(getAppDataFolder(), "/home/ann/.local/share");
    EXPECT_EQ(getDataFolder(), "/home/ann/.local/share/Velkari") << "never empty, so never a relative path";
}

namespace {

class FakeClipboard : public CClipboardBackend {
public:
    bool Open(HWND) override { return m_canOpen; }
    void Close() override { ++m_closes; }
    bool Empty() override
    {
        m_text.reset();
        return true;
    }
    bool HasText() const override { return m_text.has_value(); }
    CString GetText() const override { return m_text.value_or(CString()); }
    bool SetText(const CString& text) override
    {
        m_text = text;
        return true;
    }

    bool m_canOpen = true;
    int m_closes = 0;
    std::optional<CString> m_text;
};

class ClipboardTest : public ::testing::Test {
protected:
    void SetUp() override { m_previous = SetClipboardBackend(&m_clipboard); }
    void TearDown() override { SetClipboardBackend(m_previous); }

    FakeClipboard m_clipboard;
    CClipboardBackend* m_previous = nullptr;
};

}  // namespace

TEST_F(ClipboardTest, CopiesAndPastesText)
{
    ScopedPromptResponder prompts;
    EXPECT_TRUE(copyTextToClipboard("float fGain = 0.5;"));
    EXPECT_EQ(m_clipboard.m_text, CString("float fGain = 0.5;"));
    EXPECT_EQ(getTextFromClipboard(), "float fGain = 0.5;");
    EXPECT_EQ(m_clipboard.m_closes, 2) << "closed after each use";
    EXPECT_TRUE(prompts.prompts().empty());
}

TEST_F(ClipboardTest, NoTextTellsTheUser)
{
    ScopedPromptResponder prompts;
    EXPECT_EQ(getTextFromClipboard(), "");
    ASSERT_EQ(prompts.prompts().size(), 1u);
    EXPECT_EQ(prompts.prompts()[0].text, "There is no text data (ANSI) on the Clipboard.");
    EXPECT_EQ(prompts.prompts()[0].buttons(), MB_OK);
    EXPECT_EQ(m_clipboard.m_closes, 1);
}

TEST_F(ClipboardTest, AClipboardThatWillNotOpenFailsQuietly)
{
    ScopedPromptResponder prompts;
    m_clipboard.m_canOpen = false;
    m_clipboard.m_text = CString("kept");
    EXPECT_FALSE(copyTextToClipboard("lost"));
    EXPECT_EQ(m_clipboard.m_text, CString("kept"));
    EXPECT_EQ(getTextFromClipboard(), "");
    EXPECT_TRUE(prompts.prompts().empty());

    SetClipboardBackend(nullptr);  // no window layer at all
    EXPECT_FALSE(copyTextToClipboard("x"));
    EXPECT_EQ(getTextFromClipboard(), "");
    EXPECT_TRUE(prompts.prompts().empty());
}

TEST(Utilities, BrowseForFolderReturnsTheChoiceOrTheStart)
{
    EXPECT_EQ(browseForFolder(nullptr, "/start", "Choose"), "/start") << "no chooser available";

    CString seenInitial, seenTitle;
    auto previous = SetFolderBrowserHandler([&](HWND, const CString& initial, const CString& title, CString& chosen) {
        seenInitial = initial;
        seenTitle = title;
        chosen = "/chosen/folder";
        return true;
    });
    EXPECT_EQ(browseForFolder(nullptr, "/start", "Choose the projects folder"), "/chosen/folder");
    EXPECT_EQ(seenInitial, "/start");
    EXPECT_EQ(seenTitle, "Choose the projects folder");

    SetFolderBrowserHandler([](HWND, const CString&, const CString&, CString&) { return false; });
    EXPECT_EQ(browseForFolder(nullptr, "/start", "Choose"), "/start") << "cancelled";
    SetFolderBrowserHandler(previous);
}
