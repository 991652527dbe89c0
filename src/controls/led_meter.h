// CLEDMeter: a bar of segmented LEDs lit up to a level, in the standard
// green/yellow/red bands or two colours of the owner's choice, with an
// optional held-peak LED. Painting is incremental: only segments whose state
// changed are drawn again. The meter keeps its picture in its own bitmap, so
// the segments it leaves alone keep their pixels whatever the window system
// does with the window between paints.
#pragma once

#include "audio/plugin/pluginconstants.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/wnd.h"

class CDC;

class CLEDMeter : public CWnd {
    DECLARE_DYNAMIC(CLEDMeter)
public:
    CLEDMeter();
    ~CLEDMeter() override;

    // A level above 1.0 is kept as 1.0; a level below 0 is kept as it is and
    // lights nothing.
    void setLevel(float level) { m_fLevel = level > 1.0f ? 1.0f : level; }
    float getLevel() const { return m_fLevel; }
    // True when setLevel(level) and a repaint would show nothing new: the
    // level is the one held and, for a window, the last paint drew it and
    // no peak step waits for the next paint.
    bool showsLevel(float level) const;
    void requestRedraw(bool forceFull, bool reset);
    // Takes the bound variable's value (another thread may be writing it: it
    // is read whole, as an atomic), through the envelope detector unless the
    // detect mode is 3, and repaints.
    void readBoundLevel();
    void initDetector();
    void startRefreshTimer();

    void setPeakHold(bool b) { m_bPeakHold = b; }
    void setNumLEDs(int n) { m_nNumLEDs = n; }
    void setStandardColors(bool b) { m_bStandardColors = b; }
    void setInverted(bool b) { m_bInverted = b; }
    void setHorizontal(bool b) { m_bHorizontal = b; }
    void setOnColor(COLORREF c) { m_crOn = c; }
    void setOffColor(COLORREF c) { m_crOff = c; }
    void setColorScheme(int scheme);

    // The colour a segment is drawn in (lit or unlit), by the current scheme.
    COLORREF segmentColor(int index, bool lit) const;
    // The rectangle of segment i in client coordinates.
    CRect segmentRect(int index) const;
    int getPeakIndex() const { return m_nPeakIndex; }
    int getNumLEDs() const { return m_nNumLEDs; }
    // The meter's retained picture (what the window shows), for inspection.
    COLORREF pixelAt(int x, int y) const;

    int m_nDetectMode = 3;
    float m_fAttackMs = 10.0f;
    float m_fReleaseMs = 500.0f;
    float* m_pBoundLevel = nullptr;  // not owned
    bool m_bUseMeter = false;
    bool m_bLogDetect = false;
    // A variable address that can be read whole: a float on its own alignment.
    static bool isReadableLevelAddress(const float* p);

    // Draws one paint's worth of segments into the picture (the work of WM_PAINT).
    void paintSegments(CDC* pDC, const CRect& client);

    void OnPaint();
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnTimer(UINT_PTR nIDEvent);

protected:
    DECLARE_MESSAGE_MAP()

private:
    bool ensureSurface(CDC* pDC, const CRect& client);
    // The number of lit segments of a level, 0 .. n (nothing for a level
    // below 0 or not a number).
    int segmentsForLevel(float level) const;

    bool m_bPainting = false;
    float m_fLevel = 0.0f;
    float m_fPrevLevel = 0.0f;
    bool m_bForceRedraw = true;
    bool m_bPeakHold = true;
    float m_fRefreshMs = 1000.0f;
    bool m_bPeakTick = false;
    int m_nPeakIndex = -1;
    int m_nNumLEDs = 20;
    int m_nGap = 2;
    int m_nStripeWidth = 1;
    bool m_bStandardColors = false;
    bool m_bInverted = false;
    bool m_bHorizontal = false;
    COLORREF m_crOn = 0x90EE90;
    COLORREF m_crOff = 0x006400;
    CMeterEnvelopeDetector m_detector;

    CBitmap m_bmpSurface;
    CSize m_sizeSurface;
};
