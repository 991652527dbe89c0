// CFrequencyGraph: the analyzer's plot window. One class draws every kind of
// analyzer picture from the data its owner pushes in: an oscilloscope trace
// (fed through a trigger-aligned ring), a phase-correlation meter, level bars,
// a goniometer, impulse and step responses, a phase response and a spectrum or
// frequency response on a linear or logarithmic frequency axis. It keeps
// sixteen snapshots and writes its data as a text file or its picture as a
// bitmap file. Owners set most options through the public fields below and
// call refresh(); everything runs on the UI thread.
//
// Owners create it as a child of the class "STATIC" (WS_CHILD | WS_VISIBLE,
// without SS_NOTIFY), so mouse input over it reaches the owner, which forwards
// what the plot window needs.
#pragma once

#include "modules/scope_delay.h"
#include "platform/cstring.h"
#include "platform/ui/wnd.h"

class CDC;
class CFont;

class CFrequencyGraph : public CWnd {
public:
    // Graph types (m_nGraphType).
    enum {
        kTypeNone = 1,
        kTypeOscilloscope = 3,
        kTypePhaseMeter = 4,
        kTypeLevelBars = 5,
        kTypeGoniometer = 6,
        kTypeImpulse = 7,
        kTypeStep = 8,
        kTypePhase = 9,
        kTypeSpectrum = 10,
    };
    static constexpr int kSnapshotSlots = 16;
    static constexpr int kSnapshotValues = 65536;
    static constexpr int kScopeRingLength = 20480;

    CFrequencyGraph();
    ~CFrequencyGraph() override;

    // ---- settings ----
    void setScopeTimeWindow(float seconds, float sampleRate);
    void setTimebaseMultiplier(float multiplier, float sampleRate);
    void setSampleRate(float sampleRate) { m_fSampleRate = sampleRate; }
    void setFilledResponse(bool filled) { m_bFilled = filled; }
    void setNumDivisions(short divisions) { m_nDivisions = divisions; }
    void setYRange(int min, int max)
    {
        m_nYMin = min;
        m_nYMax = max;
    }
    void setDBRange(int min, int max)
    {
        m_fDataMinDB = static_cast<float>(min);
        m_fDataMaxDB = static_cast<float>(max);
    }
    int getGraphType() const { return m_nGraphType; }
    void setGraphType(int type) { m_nGraphType = type; }
    void setWhiteBackground(bool white) { m_bWhiteBackground = white; }
    void setShowSweepPoints(bool show);
    void setSweepLevels(const float* levels, int count);

    // ---- data ----
    void setGraphData(UINT count, const double* values);
    void setGraphDataFloat(int count, const float* values);
    // Right after setGraphData with the same count; no graph type draws it.
    void setSecondaryGraphData(UINT count, const double* values);
    void clearGraphData();
    void refresh();

    // ---- scope capture: one block into the ring, and the picture from a
    // trigger-aligned stretch of it (the third and fourth arguments are unused) ----
    void addScopeSamples(int count, const double* samples, int, int, bool bOnsetTrigger);
    void addScopeSamplesFloat(int count, const float* samples, int, int, bool bOnsetTrigger);

    // ---- snapshots and files ----
    void allocSnapshots();
    void takeSnapshot();
    bool hasFreeSnapshot() const;
    void clearSnapshots();
    void freeSnapshots();
    // Format "C/C++ Array" or "MATLAB Array: open with fscanf()"; tells the
    // user where the file went, or that it could not be written.
    void saveGraphData(CString path, CString format);
    // The picture, 1.5 x 0.75 inches at the display's resolution, as a BMP file.
    void renderGraphToFile(CString path);
    // A DC for the default printer, or for the display (there is no printer
    // here); its printing flag is set. The caller deletes it.
    CDC* getPrinterOrDisplayDC();

    // ---- drawing ----
    void drawGraph(CDC* pDC, CRect rect, bool forFile, CString path);
    // Pixels reserved left of the plot for value labels; 0 in compact mode or
    // without a window.
    int getLabelWidth();

    // ---- read-outs of the last paint and of the ring (for owners and tests) ----
    int getPoints() const { return m_nPoints; }
    const double* getData() const { return m_pData; }
    const double* getSecondaryData() const { return m_pSecondaryData; }
    int getShownSamples() const { return m_nShownSamples; }
    int getBlockCount() const { return m_nBlockCount; }
    bool isRingPrimed() const { return m_bRingPrimed; }
    bool isSnapshotUsed(int slot) const { return slot >= 0 && slot < kSnapshotSlots && m_bSnapshotUsed[slot]; }
    const double* getSnapshot(int slot) const { return slot >= 0 && slot < kSnapshotSlots ? m_pSnapshots[slot] : nullptr; }
    int getSnapshotPoints(int slot) const { return slot >= 0 && slot < kSnapshotSlots ? m_nSnapshotPoints[slot] : 0; }
    int getSweepPoints() const { return m_nSweepPoints; }
    const float* getSweepLevels() const { return m_pSweepLevels; }
    short getNumDivisions() const { return m_nDivisions; }
    float getSampleRate() const { return m_fSampleRate; }
    float getScopeWindow() const { return m_fScopeWindow; }
    float getTimebaseMultiplier() const { return m_fTimebaseMultiplier; }
    float getDataMinDB() const { return m_fDataMinDB; }
    float getDataMaxDB() const { return m_fDataMaxDB; }
    bool isFilled() const { return m_bFilled; }
    bool isWhiteBackground() const { return m_bWhiteBackground; }
    bool isShowingSweepPoints() const { return m_bShowSweepPoints; }
    int getYMin() const { return m_nYMin; }
    int getYMax() const { return m_nYMax; }
    const CRect& getLastClientRect() const { return m_rcClient; }
    int getLastLabelWidth() const { return m_nLabelWidth; }
    int getGridBottomY() const { return m_nGridBottomY; }
    int getGridTopY() const { return m_nGridTopY; }
    int getPhaseBottomY() const { return m_nPhaseBottomY; }
    int getPhaseTopY() const { return m_nPhaseTopY; }
    int getSweepLeft() const { return m_nSweepLeft; }
    int getSweepRight() const { return m_nSweepRight; }
    float getCursorFrequency() const { return m_fCursorFrequency; }
    float getCursorLevel() const { return m_fCursorLevel; }
    CDelay& scopeRing() { return m_ScopeRing; }

    // ---- owner settings ----
    CWnd* m_pNotifyWnd = nullptr;
    CString m_sAmplitude = "0.00";
    CString m_sTHD;
    CString m_sTHDFrequency;
    bool m_bShowAmplitudeReadout = false;
    bool m_bShowTHD = false;
    int m_nSweepResolution = 0;  // 0 one octave, 1 half octave, 2 third octave
    int m_nCompactFontHeight = 7;
    bool m_bCompact = false;
    float m_fTriggerThreshold = 0.01f;
    float m_fTriggerPosition = 0.0f;
    int m_nVerticalOffset = 0;
    bool m_bScaleToDataLength = false;
    bool m_bBlackAndWhite = false;
    bool m_bGreyGraticule = false;
    bool m_bThickPen = false;
    bool m_bInvert = false;
    int m_nTriggerMode = 1;  // 0 free running, 1 rising, 2 falling, 3 auto
    bool m_bExternalTrigger = false;
    int m_nTriggerIndex = -1;
    bool m_bInterpolateLogFFT = false;
    bool m_bInterpolate = true;
    bool m_bDesignMode = false;
    int m_nSelectedPoint = -1;
    bool m_bLinearFrequency = false;
    bool m_bAltColour = false;
    float m_fDisplayMinDB = -60.0f;
    float m_fDisplayMaxDB = 12.0f;
    float m_fVerticalScale = 1.0f;
    bool m_bShowSnapshots = true;
    bool m_bShowData = true;
    bool m_bShowCursor = false;
    CPoint m_ptCursor;
    bool m_bShowZeroDBLine = true;

protected:
    void OnPaint();
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    struct Frame;  // what one drawing pass works with

    // Time-domain and meter types.
    void drawOscilloscope(Frame& f);
    void drawTimeResponse(Frame& f);
    void drawTimeGraticule(Frame& f);
    void drawPhaseMeter(Frame& f);
    void drawLevelBars(Frame& f);
    void drawGoniometer(Frame& f);
    // Frequency-domain types.
    void drawPhaseResponse(Frame& f);
    void drawSpectrum(Frame& f);
    void drawDBGrid(Frame& f);
    void drawPhaseGrid(Frame& f);
    void drawFrequencyLinesLinear(Frame& f, bool phaseGrid);
    void drawFrequencyLinesLog(Frame& f);
    void drawZeroDBLine(Frame& f, int a);
    void drawLinearSpectrumCurve(Frame& f, const double* values, int count);
    void drawLogSpectrumCurve(Frame& f, const double* values, int count, bool zeroLine);
    void drawSweepResponse(Frame& f);
    void drawLinearPhaseCurve(Frame& f, const double* values, int count);
    void drawLogPhaseCurve(Frame& f, const double* values, int count);
    void drawSpectrumReadout(Frame& f);
    void selectCurvePen(Frame& f);
    void layoutFrequencyPlot(Frame& f, bool spectrum);
    void showTriggeredStretch(int count, bool bOnsetTrigger);
    void countBlock();
    void reallocData(int count);

    float m_fScopeWindow = 0.02f;
    float m_fSampleRate = 44100.0f;
    int m_nShownSamples = 882;
    float m_fTimebaseMultiplier = 1.0f;
    bool m_bShowSweepPoints = false;
    int m_nSweepPoints = 0;
    float* m_pSweepLevels = nullptr;
    bool m_bPainting = false;
    CDelay m_ScopeRing;
    int m_nBlockCount = 0;
    bool m_bRingPrimed = false;
    bool m_bWhiteBackground = false;
    bool m_bFilled = false;
    float m_fCursorFrequency = 0.0f;
    float m_fCursorLevel = 0.0f;
    int m_nSweepLeft = -1;
    int m_nSweepRight = -1;
    float m_fAveCharWidth = 0.0f;
    float m_fCharHeight = 0.0f;
    CRect m_rcClient;
    int m_nLabelWidth = 0;
    int m_nGridBottomY = -1;
    int m_nGridTopY = -1;
    int m_nPhaseBottomY = -1;
    int m_nPhaseTopY = -1;
    int m_nPoints = 0;
    double* m_pData = nullptr;
    double* m_pSnapshots[kSnapshotSlots] = {};
    bool m_bSnapshotUsed[kSnapshotSlots] = {};
    int m_nSnapshotPoints[kSnapshotSlots] = {};
    double* m_pSecondaryData = nullptr;
    int m_nYMin = 0;
    int m_nYMax = 10;
    float m_fDataMinDB = -60.0f;
    float m_fDataMaxDB = 12.0f;
    short m_nDivisions = 16;
    int m_nGraphType = kTypeNone;
};
