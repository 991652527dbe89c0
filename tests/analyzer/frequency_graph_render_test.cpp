// The plot window drawn offscreen, with a few pixel checks per graph type:
// scope background and trace colours, the impulse trace, the phase-meter
// marker, level bars, the goniometer, spectrum and phase curve colours, the
// 0 dB line, the grid raised for data above it, a filled response, the sweep
// response and its cursor, compact mode, the bitmap file, and a window
// without data that paints nothing. Every picture is also saved as a PNG.
#include "analyzer/plot/frequency_graph.h"
#include "analyzer/plot_scales.h"

#include "../platform/ui/ui_test_support.h"
#include "platform/ui/dc_window.h"
#include "screenshot_file.h"
#include "test_environment.h"

#include <QImage>
#include <QPixmap>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr COLORREF kMagenta = RGB(255, 0, 255);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kViolet = RGB(138, 43, 226);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr int kW = 400;
constexpr int kH = 200;

// A top-level window painted magenta, so that what the plot window leaves
// unpainted shows.
class CPanel : public CWnd {
protected:
    void OnPaint()
    {
        CPaintDC dc(this);
        CRect rc;
        GetClientRect(&rc);
        dc.FillSolidRect(&rc, kMagenta);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CPanel, CWnd)
    ON_WM_PAINT()
END_MESSAGE_MAP()

COLORREF pixelOf(const QImage& image, int x, int y)
{
    const QRgb c = image.pixel(x, y);
    return RGB(qRed(c), qGreen(c), qBlue(c));
}

// Text ink: the anti-aliased edges of letters, which no line or curve of the
// plot window has.
int countInk(const QImage& image, const CRect& r)
{
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) {
            const COLORREF c = pixelOf(image, x, y);
            n += (c != kWhite && c != kBlack && c != kViolet) ? 1 : 0;
        }
    return n;
}

// Pixels of a colour in a rectangle (right and bottom excluded).
int countColour(const QImage& image, const CRect& r, COLORREF colour)
{
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            n += pixelOf(image, x, y) == colour ? 1 : 0;
    return n;
}

class PlotRenderTest : public velkari::test::UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        ASSERT_TRUE(panel.CreateEx(0, nullptr, "plot", WS_POPUP | WS_VISIBLE, CRect(0, 0, kW + 20, kH + 20), nullptr, 0));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(panel.widget()));
        ASSERT_TRUE(graph.Create("STATIC", "", WS_CHILD | WS_VISIBLE, CRect(10, 10, 10 + kW, 10 + kH), &panel, 1001));
        graph.setDBRange(-60, 0);
        velkari::test::pumpEvents();
    }

    // The plot window as it paints now; saved as <name>.png for a look.
    QImage render(const std::string& name)
    {
        graph.Invalidate(FALSE);
        velkari::test::pumpEvents();
        QImage image = graph.widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        if (!name.empty()) {
            image.save(QString::fromStdString(velkari::test::screenshotFile("plot_" + name + ".png",
                                                                            VELKARI_ANALYZER_SCREENSHOT_DIR)));
        }
        return image;
    }

    int margin() const { return graph.getLastLabelWidth(); }

    // The dB scale of the last paint's grid.
    ValueScale dbScale(float low, float high) const
    {
        ValueScale s;
        s.plotBottom = graph.getGridBottomY();
        s.rowBottom = graph.getGridBottomY();
        s.rowTop = graph.getGridTopY();
        s.low = low;
        s.high = high;
        s.offset = graph.m_nVerticalOffset;
        return s;
    }

    void setSpectrum(double level, int bins = 1024)
    {
        graph.setGraphType(CFrequencyGraph::kTypeSpectrum);
        graph.setGraphData(static_cast<UINT>(bins), std::vector<double>(static_cast<size_t>(bins), level).data());
    }

    CPanel panel;
    CFrequencyGraph graph;
};

TEST_F(PlotRenderTest, WindowWithoutDataPaintsNothing)
{
    for (int type : {3, 10}) {
        graph.setGraphType(type);
        graph.setGraphData(0, nullptr);
        graph.Invalidate(FALSE);
        velkari::test::pumpEvents();
        const QImage shot = panel.widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(countColour(shot, CRect(10, 10, 10 + kW, 10 + kH), kMagenta), kW * kH) << type;
        EXPECT_TRUE(graph.getLastClientRect().IsRectEmpty()) << type;  // nothing was drawn
    }
}

TEST_F(PlotRenderTest, GraphTypeOneShowsOnlyTheBackground)
{
    graph.setGraphData(4, std::vector<double>{0.1, 0.2, 0.3, 0.4}.data());
    const QImage image = render("type1");
    EXPECT_EQ(countColour(image, CRect(0, 0, kW, kH), kWhite), kW * kH);
}

TEST_F(PlotRenderTest, ScopeBackgroundAndTraceColoursWithClamping)
{
    // First half at 0.25, second half at 3.0, which is drawn at +1.
    std::vector<double> data(882);
    for (size_t i = 0; i < data.size(); ++i)
        data[i] = i < 441 ? 0.25 : 3.0;
    const struct {
        const char* name;
        bool white, blackAndWhite;
        COLORREF background, trace;
    } cases[] = {{"scope_dark", false, false, RGB(0, 36, 0), RGB(255, 255, 0)},
                 {"scope_white", true, false, kWhite, RGB(0, 0, 139)},
                 {"scope_white_bw", true, true, kWhite, kBlack}};
    for (const auto& c : cases) {
        graph.setGraphType(CFrequencyGraph::kTypeOscilloscope);
        graph.setWhiteBackground(c.white);
        graph.m_bBlackAndWhite = c.blackAndWhite;
        graph.m_bShowAmplitudeReadout = true;
        graph.m_sAmplitude = "-6.02";
        graph.setGraphData(882, data.data());
        const QImage image = render(c.name);
        const int m = margin();
        ASSERT_GT(m, 0);
        const float dx = static_cast<float>(kW - m) / 882.0f;
        // Between the first two vertical lines and clear of every row.
        EXPECT_EQ(pixelOf(image, m + (kW - m) / 20, 60), c.background) << c.name;
        EXPECT_EQ(pixelOf(image, m + 1 + static_cast<int>(200 * dx), 83), c.trace) << c.name;  // 100 - 0.25 * 100 / 1.5
        EXPECT_EQ(pixelOf(image, m + 1 + static_cast<int>(600 * dx), 33), c.trace) << c.name;  // clamped to +1
        if (!c.blackAndWhite) {  // (black is also the graticule's colour there)
            EXPECT_EQ(countColour(image, CRect(m, 0, kW, 32), c.trace), 0) << c.name;
        }
    }
}

TEST_F(PlotRenderTest, ImpulseAndStepTracesAreNotClamped)
{
    std::vector<double> data(200, 0.0);
    data[0] = 1.2;
    for (int type : {CFrequencyGraph::kTypeImpulse, CFrequencyGraph::kTypeStep}) {
        graph.setGraphType(type);
        graph.m_bScaleToDataLength = true;
        graph.setGraphData(200, data.data());
        const QImage image = render(type == CFrequencyGraph::kTypeImpulse ? "impulse" : "step");
        const int m = margin();
        const COLORREF trace = RGB(173, 255, 47);
        EXPECT_EQ(pixelOf(image, m + 2, 25), trace) << type;  // above the +1 row (33): not clamped
        EXPECT_EQ(pixelOf(image, 300, 100), trace) << type;   // back on the zero row
        EXPECT_EQ(pixelOf(image, m + (kW - m) / 20, 60), kBlack) << type;
        EXPECT_EQ(pixelOf(image, 0, 60), kWhite) << type;  // the window's white frame
    }
}

TEST_F(PlotRenderTest, PhaseMeterMarkerForCorrelationsMinusOneZeroAndPlusOne)
{
    const struct {
        const char* name;
        double right;  // the right channel as a multiple of the left
        int blueX, blackX;
    } cases[] = {{"phasemeter_plus1", 1.0, kW - 5, kW / 2},  // never within 8 pixels of the edge
                 {"phasemeter_minus1", -1.0, 1, kW / 2},
                 {"phasemeter_silent", 0.0, kW / 2, kW / 2 + 10}};  // a silent channel: the centre
    for (const auto& c : cases) {
        std::vector<double> pairs;
        for (int i = 0; i < 256; ++i) {
            const double l = std::sin(0.1 * i);
            pairs.push_back(l);
            pairs.push_back(c.right * l);
        }
        graph.setGraphType(CFrequencyGraph::kTypePhaseMeter);
        graph.setGraphData(static_cast<UINT>(pairs.size()), pairs.data());
        const QImage image = render(c.name);
        EXPECT_EQ(pixelOf(image, c.blueX, kH / 2), kBlue) << c.name;
        EXPECT_EQ(pixelOf(image, c.blackX, kH / 2), kBlack) << c.name;
        EXPECT_EQ(pixelOf(image, c.blueX, 2), kBlack) << c.name;  // the marker starts 5 pixels down
        EXPECT_EQ(countColour(image, CRect(0, kH / 2, kW, kH / 2 + 1), kBlue), c.right < 0 ? 4 : 8) << c.name;
    }
}

TEST_F(PlotRenderTest, LevelBarLengthsAndGoniometerDots)
{
    graph.setGraphType(CFrequencyGraph::kTypeLevelBars);
    graph.setYRange(0, 1);  // the bars span the width at full scale
    graph.setGraphData(4, std::vector<double>{0.5, -0.25, -0.1, 0.2}.data());
    QImage image = render("levelbars");
    EXPECT_EQ(pixelOf(image, 198, 50), kBlue);
    EXPECT_EQ(pixelOf(image, 202, 50), kBlack);
    EXPECT_EQ(pixelOf(image, 98, 150), kGreen);
    EXPECT_EQ(pixelOf(image, 102, 150), kBlack);

    graph.setGraphType(CFrequencyGraph::kTypeGoniometer);
    graph.setYRange(0, 2);
    std::vector<double> pairs(512, 0.5);  // left = right: a dot to the right of the centre
    for (int i = 0; i < 64; ++i) {
        pairs.push_back(0.5);
        pairs.push_back(-0.5);  // left = -right: a dot below it
    }
    graph.setGraphData(static_cast<UINT>(pairs.size()), pairs.data());
    image = render("goniometer");
    EXPECT_EQ(pixelOf(image, 341, 100), kBlue);  // 200 + 1.414 * 200 / 2
    EXPECT_EQ(pixelOf(image, 200, 170), kBlue);  // 100 + 1.414 * 100 / 2
    EXPECT_EQ(pixelOf(image, 250, 100), kBlack);
}

TEST_F(PlotRenderTest, SpectrumCurveColoursAndTheZeroDBLine)
{
    const struct {
        const char* name;
        bool alt, blackAndWhite;
        COLORREF colour;
    } cases[] = {{"spectrum_log", false, false, kViolet}, {"spectrum_log_alt", true, false, kBlue},
                 {"spectrum_log_bw", false, true, kBlack}};
    for (const auto& c : cases) {
        setSpectrum(-20.0);
        graph.m_bAltColour = c.alt;
        graph.m_bBlackAndWhite = c.blackAndWhite;
        const QImage image = render(c.name);
        const int y = dbToY(dbScale(-60.0f, 12.0f), -20.0f, 1);
        const CRect row(kW * 6 / 10, y, kW * 9 / 10, y + 1);
        EXPECT_GT(countColour(image, row, c.colour), row.Width() * 9 / 10) << c.name;
    }

    // The dotted 0 dB line, one row above the 0 dB grid row.
    graph.m_bAltColour = false;
    graph.m_bBlackAndWhite = false;
    QImage image = render("");
    const int zero = dbToY(dbScale(-60.0f, 12.0f), 0.0f, 1);
    const CRect zeroRow(kW * 6 / 10, zero, kW * 9 / 10, zero + 1);
    const int dotted = countColour(image, zeroRow, kBlack);
    EXPECT_GT(countColour(image, zeroRow, kWhite), zeroRow.Width() / 5);  // the gaps between the dots
    graph.m_bShowZeroDBLine = false;
    image = render("");
    EXPECT_GT(dotted, countColour(image, zeroRow, kBlack) + zeroRow.Width() / 5);
}

TEST_F(PlotRenderTest, GridIsRaisedForDataAboveItAndTheRangeStaysAfterwards)
{
    setSpectrum(20.0);
    graph.setDBRange(-60, 20);
    const QImage image = render("spectrum_raised");
    EXPECT_EQ(graph.m_fDisplayMaxDB, 12.0f);
    EXPECT_EQ(graph.m_fDisplayMinDB, -60.0f);
    // +20 dB lies inside a grid topped at +24 for the paint.
    const int y = dbToY(dbScale(-60.0f, 24.0f), 20.0f, 0);
    ASSERT_GT(y, 10);
    const CRect row(kW * 6 / 10, y, kW * 9 / 10, y + 1);
    EXPECT_GT(countColour(image, row, kViolet), row.Width() * 9 / 10);

    // Not with the amplitude readout on: the data are clipped at the top.
    graph.m_bShowAmplitudeReadout = true;
    const QImage kept = render("");
    EXPECT_EQ(countColour(kept, row, kViolet), 0);
}

TEST_F(PlotRenderTest, FilledResponseOnTheFirstPaint)
{
    setSpectrum(-20.0);
    graph.setFilledResponse(true);
    graph.m_bInterpolateLogFFT = true;
    const QImage image = render("spectrum_filled");
    const ValueScale scale = dbScale(-60.0f, 12.0f);
    // Below the curve filled, above it not; the grid lies over the fill.
    const CRect columns(kW * 2 / 10, 0, kW * 9 / 10, 1);
    for (const auto& [level, filled] : {std::pair{-30.0f, true}, std::pair{-50.0f, true}, std::pair{-10.0f, false}}) {
        const int y = dbToY(scale, level, 1);
        const int violet = countColour(image, CRect(columns.left, y, columns.right, y + 1), kViolet);
        if (filled)
            EXPECT_GT(violet, columns.Width() * 7 / 10) << level;
        else
            EXPECT_EQ(violet, 0) << level;
    }
}

TEST_F(PlotRenderTest, LinearSpectrumLinesEveryTwoKilohertzLabelsEveryFourAbove48k)
{
    // Wide enough for the labels of neighbouring lines to stay apart.
    constexpr int wide = 1000;
    panel.MoveWindow(0, 0, wide + 20, kH + 20);
    graph.MoveWindow(10, 10, wide, kH);
    setSpectrum(-20.0);
    graph.m_bLinearFrequency = true;
    for (float rate : {48000.0f, 96000.0f}) {
        graph.setSampleRate(rate);
        const QImage image = render(rate > 48000.0f ? "spectrum_linear_96k" : "spectrum_linear");
        ASSERT_EQ(image.width(), wide);
        const int m = margin();
        const int bottom = graph.getGridBottomY();
        auto xOf = [&](float hz) { return m + static_cast<int>(hz / ((rate / 2.0f) / static_cast<float>(wide - m))); };
        auto labelInk = [&](float hz) { return countInk(image, CRect(xOf(hz) - 8, bottom + 2, xOf(hz) + 8, kH - 1)); };
        const int between = dbToY(dbScale(-60.0f, 12.0f), -42.0f, 1);
        for (float hz : {2000.0f, 4000.0f, 6000.0f, 8000.0f})
            EXPECT_EQ(pixelOf(image, xOf(hz), between), kBlack) << rate << " " << hz;  // a line every 2 kHz
        EXPECT_GT(labelInk(4000.0f), 0) << rate;
        EXPECT_GT(labelInk(8000.0f), 0) << rate;
        if (rate > 48000.0f) {
            EXPECT_EQ(labelInk(2000.0f), 0);  // the line, but no label
            EXPECT_EQ(labelInk(6000.0f), 0);
        } else {
            EXPECT_GT(labelInk(2000.0f), 0);
            EXPECT_GT(labelInk(6000.0f), 0);
        }
        // The curve on the linear axis.
        const int y = dbToY(dbScale(-60.0f, 12.0f), -20.0f, 1);
        EXPECT_GT(countColour(image, CRect(wide / 2, y, wide * 9 / 10, y + 1), kViolet), wide * 3 / 10) << rate;
    }
}

TEST_F(PlotRenderTest, PhaseCurvesOnBothAxesScaledToTheDataRange)
{
    graph.setGraphType(CFrequencyGraph::kTypePhase);
    graph.setGraphData(1024, std::vector<double>(1024, 30.0).data());
    graph.setDBRange(-45, 30);  // within +-90: the curve uses +-90 degrees
    for (bool linear : {false, true}) {
        graph.m_bLinearFrequency = linear;
        const QImage image = render(linear ? "phase_linear" : "phase_log");
        ValueScale s;
        s.plotBottom = graph.getPhaseBottomY();
        s.rowBottom = graph.getPhaseBottomY();
        s.rowTop = graph.getPhaseTopY();
        s.low = -90.0f;
        s.high = 90.0f;
        const int y = phaseToY(s, 30.0f);
        EXPECT_GT(countColour(image, CRect(kW * 6 / 10, y, kW * 9 / 10, y + 1), kViolet), kW * 27 / 100) << linear;
    }
}

TEST_F(PlotRenderTest, SweepResponseAndCursorReadout)
{
    setSpectrum(-60.0);
    graph.setSampleRate(44100.0f);
    graph.m_nSweepResolution = 0;
    std::vector<float> levels;
    for (int k = 0; k < 12; ++k)
        levels.push_back(-40.0f + 3.0f * static_cast<float>(k));  // rising 3 dB an octave
    graph.setSweepLevels(levels.data(), 12);
    graph.setShowSweepPoints(true);
    graph.m_bShowAmplitudeReadout = true;
    graph.m_bShowCursor = true;
    const int P = pixelsPerDecade(kW, 44100.0f);
    graph.m_ptCursor = CPoint(logFrequencyToX(1000.0, P), 50);
    const QImage image = render("sweep");
    EXPECT_EQ(graph.getSweepLeft(), logFrequencyToX(15.625, P));
    EXPECT_EQ(graph.getSweepRight(), logFrequencyToX(20158.736, P));
    // The curve passes through the measured points: at 125 Hz (-31 dB) and 4 kHz (-16 dB).
    const ValueScale scale = dbScale(-60.0f, 12.0f);
    for (const auto& [hz, level] : {std::pair{125.0, -31.0f}, std::pair{4000.0, -16.0f}}) {
        const int x = logFrequencyToX(hz, P) + 1;
        const int y = dbToY(scale, level, 1);
        EXPECT_GT(countColour(image, CRect(x - 1, y - 2, x + 2, y + 3), kViolet), 0) << hz;
    }
    EXPECT_NEAR(graph.getCursorFrequency(), 1000.0f, 20.0f);
    EXPECT_NEAR(graph.getCursorLevel(), -22.0f, 0.5f);  // the level measured at 1 kHz
    // The cursor readout, too long for its place at 72 % of the width, ends at the right edge.
    EXPECT_GT(countInk(image, CRect(kW * 72 / 100 - 60, 5, kW * 72 / 100, 20)), 0);
    EXPECT_GT(countInk(image, CRect(kW - 40, 5, kW, 20)), 0);

    // At 32 kHz the last point lies right of the window: the curve stops at its edge.
    graph.setSampleRate(32000.0f);
    render("sweep_32k");
    EXPECT_GT(graph.getSweepRight(), kW);
}

TEST_F(PlotRenderTest, CompactModeDrawsNoText)
{
    setSpectrum(-20.0);
    QImage image = render("");
    const int bottom = graph.getGridBottomY();
    const CRect labels(20, bottom + 2, kW - 20, kH - 2);
    EXPECT_GT(countInk(image, labels), 0);  // decade labels
    EXPECT_GT(countInk(image, CRect(1, 1, 40, bottom)), 0);  // dB labels
    graph.m_bCompact = true;
    image = render("spectrum_compact");
    EXPECT_EQ(graph.getLastLabelWidth(), 0);
    const int compactBottom = graph.getGridBottomY();
    EXPECT_GT(compactBottom, bottom);  // the smaller font leaves more plot
    const CRect below(20, compactBottom + 2, kW - 20, kH - 2);
    EXPECT_EQ(countColour(image, below, kWhite), below.Width() * below.Height());
    EXPECT_EQ(countInk(image, CRect(1, 1, 40, compactBottom)), 0);  // no dB labels
}

TEST_F(PlotRenderTest, PictureIntoABitmapFile)
{
    setSpectrum(-20.0);
    graph.m_bThickPen = false;
    const std::string path = (std::filesystem::path(velkari::test::testRoot()) / "graph.bmp").string();
    graph.renderGraphToFile(path.c_str());
    EXPECT_FALSE(graph.m_bThickPen);
    std::ifstream file(path, std::ios::binary);
    char magic[2] = {};
    file.read(magic, 2);
    EXPECT_EQ(std::string(magic, 2), "BM");
    QImage picture(QString::fromStdString(path));
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.width(), 144);  // 1.5 inches at 96 pixels per inch
    EXPECT_EQ(picture.height(), 72);  // 0.75 inches
    EXPECT_EQ(pixelOf(picture, 0, 0), kBlack);  // the frame
    EXPECT_EQ(graph.getLastClientRect(), CRect(0, 0, 144, 72));
}

}  // namespace
