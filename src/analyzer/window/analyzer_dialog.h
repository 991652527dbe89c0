// CAnalyzerDialog: the analyzer window (dialog 169). Two plot windows stacked
// one above the other, a strip of always-visible buttons, a tabbed control
// area (FFT, scope, IR/graphics and device-under-test panels) and a
// right-hand column with the IR1024 list or the FIR design controls. In its
// two live modes, "FFT Analyzer" and "Oscilloscope", it shows the blocks the
// prototype view hands it (updateGraphs). The prototype view owns it as a
// member, creates it hidden and shows and hides it on its private messages;
// everything runs on the UI thread.
#pragma once

#include "analyzer/fir/fir_design_calculator.h"
#include "analyzer/plot/frequency_graph.h"
#include "analyzer/window/analyzer_tap_target.h"
#include "analyzer/window/sweep_host.h"
#include "controls/extended_list_box.h"
#include "controls/flashing_button.h"
#include "platform/cstring.h"
#include "platform/ui/controls/tab_ctrl.h"
#include "platform/ui/dialog.h"

#include <functional>
#include <memory>
#include <vector>

class CQuovinDoc;
class COscDialog;
class CPlugIn;
struct SIRSpectrum;
class CScrollBar;

class CAnalyzerDialog : public CDialog {
public:
    enum { IDD = 169 };
    // A plot window's message: a response point was deleted (wParam the plot
    // window, lParam the row).
    static constexpr UINT kMsgPointDeleted = 2054;
    // To the prototype view: store the four persistent graphics flags.
    static constexpr UINT kMsgStoreGraphicsFlags = 2104;
    static constexpr int kCaptureLength = 4096;
    static constexpr unsigned kAccumLength = 262144;
    static constexpr int kScopeBlock = 1024;
    // The tab index of each panel.
    enum { kTabFFT = 0, kTabScope = 1, kTabIRGraphics = 2, kTabDUT = 3 };

    explicit CAnalyzerDialog(CWnd* pParent = nullptr);
    ~CAnalyzerDialog() override;

    // ---- called by the prototype view and the document ----
    void setDefaultDisplay();
    void updateLayout();
    void positionGraphs();
    void syncGraphSourceCombo();
    void showMaxReadouts(bool bShow);
    void enableWindowChoices(bool bEnable);
    void showFIRToolButtons(bool bShow);
    // The module's tools in the right-hand column: the IR import buttons,
    // or the FIR design controls (which take the IR list's place).
    void showIRTools(bool bImportButtons, bool bFIRDesign);
    void OnClearGraphs();
    void toggleFreeze();
    // Unfreezes a frozen analyzer and enables the two mode radios.
    void enableLiveModes();
    void setPlugInCurveBufferA(float* p) { m_pTargetLeft = p; }
    void setPlugInCurveBufferB(float* p) { m_pTargetRight = p; }
    void setPlugInCurveFlags(int* p) { m_pTargetLength = p; }
    // The plug-in that owns the three target addresses (null: none).
    void setTapTargetPlugIn(CPlugIn* p) { m_pTargetPlugIn = p; }
    void setSampleRate(float fRate);

    // ---- the live pipeline ----
    // One run for the block the view has just set; false before any block.
    bool updateGraphs();
    // Fills m_pWindowTable with window type 0-7.
    void buildWindowTable(int type);
    // The capture blocks and the window table the view owns.
    void setCaptureBuffers(float* pIn, float* pOut, float* pWindowTable);

    // ---- the FFT and scope panels ----
    // The spins: p is the proposed position; they write their edits and
    // their plot settings.
    void onAmplitudeRange(int p);
    void onTimeDivision(int p);
    void onTimebaseMultiplier(int p);
    void onDelayOffset(int p);
    void onTriggerThreshold(int p);
    void onYAxisOffset(int p);
    // "Y-Min"/"Y-Max" committed; false when refused.
    bool commitDBRange();
    void onFFTLengthChange();
    void onTriggerMode(int mode);
    void onTriggerLink(int link);

    // ---- the frame's handlers (public for the owner and tests) ----
    void onModeChange(bool bFFT);
    void onFrequencyAxis();
    void onGraphSources();
    void onTabChange();
    void showPanel(int nTab);
    void onControlsButton();
    void onIRFilesButton();
    void onOptionBox(UINT nID);
    void onSnapsOnly();
    void onSnapsData();
    void onSnapshot();
    void onClearSnaps();
    void onSaveData();
    void commitAllEdits();
    // The data folder's file for a typed name; "" (and a message) when the
    // name is refused.
    static CString graphDataPath(const CString& typedName, CString* pError);

    // ---- plug-in responses: impulse, step, frequency and phase ----
    enum { kResponseNone = 0, kResponseImpulse = 1, kResponseStep = 2, kResponseFrequency = 3, kResponsePhase = 4 };
    void OnImpulse();
    void OnStep();
    // In device-under-test mode the sweep takes this button.
    void OnFrequency();
    void OnPhase();
    void OnNormalizedTDResponses();
    void OnDefaultIRLength();
    void OnLongIRLength();
    // The long-length edit committed: kept within 23..10000 ms.
    void OnLongIRLengthChange();
    // After any change of a plug-in control or of the FFT length: the
    // response on show, measured again (only while the window is visible).
    void refreshResponseGraph();
    // The response capture as a dB magnitude / a phase per bin; false without a capture.
    bool computeFrequencyResponse();
    bool computePhaseResponse();
    // Frequency or phase: the impulse response captured, transformed and shown.
    void showFrequencyDomainResponse(int nKind);
    // A wave file playing, live input running or an output-only plug-in current.
    bool isMeasurementRefused() const;
    // Why a measurement is refused, for the user; "" when it is not.
    CString measurementRefusal() const;
    // The four buttons: the measurement, or the reason it cannot be made now.
    void onImpulseButton();
    void onStepButton();
    void onFrequencyButton();
    void onPhaseButton();
    void runMeasuringButton(void (CAnalyzerDialog::*measure)());
    // A measurement about to be shown: a live block captured before it (a
    // block of the audio that was stopped) may not replace it afterwards.
    void dropPendingLiveBlock();
    static constexpr const char* kRefusedWhilePlayingText =
        "The plug-in's response is measured with the audio stopped: press Stop, then measure again.";
    static constexpr const char* kRefusedForSynthText =
        "The response of an output-only (synthesiser) plug-in cannot be measured.";
    int m_nResponseKind = kResponseNone;
    bool m_bNormalizeTDResponses = true;
    bool m_bDefaultIRLength = true;
    UINT m_uLongIRLength_ms = 500;
    std::vector<double> m_ImpulseLeft, m_ImpulseRight;  // the last impulse response
    int m_nImpulseFrames = 0;
    std::vector<double> m_StepLeft, m_StepRight;  // the last step response
    std::vector<double> m_ResponseCapture;        // interleaved stereo, for the transforms
    int m_nResponseChannels = 2;
    float m_fPeakLeftDB = 0.0f;
    float m_fPeakRightDB = 0.0f;
    int m_nPeakLeftBin = 0;
    int m_nPeakRightBin = 0;

    // ---- impulse-response tools: the IR1024 list, loads, clipboard, save, import ----
    void fillIRFileList();
    // The label above the list while its entries load by double click, and otherwise.
    static constexpr const char* kIRListLoadableLabel = "IR1024 Files (Dbl-Click to Load)";
    static constexpr const char* kIRListLabel = "IR1024 Files";
    void showIRLoadControls(bool bShow);
    void showIRImportButtons(bool bShow);
    void enableIRTruncateOption(bool bEnable);
    void OnIRListDblClk();
    bool loadSelectedIR();
    // ".sir" text into the target arrays; false without targets or marker.
    bool parseSIRText(const CString& text, bool bAllowAutoscale);
    bool loadIRFromWaveFile(const CString& path);
    void OnClipToHn();
    void OnHnToClip();
    void OnSaveHn();
    void OnImportIR();
    bool importIRFile(const CString& path, bool bTruncate);
    // The spectrum of a 1024-tap pair with the level readouts; false without arrays.
    bool computeIRSpectrum(float& fMinDB, float& fMaxDB, const float* pLeft, const float* pRight);
    void OnTruncateIRs();
    void OnAutosaveTruncated();
    void OnAutoscaleImports();
    CString getIRFolderPath() const;
    STapTarget tapTarget() const { return {m_pTargetPlugIn, m_pTargetLeft, m_pTargetRight, m_pTargetLength}; }
    CExtendedListBox& irFileList() { return m_IRFileList; }
    std::unique_ptr<float[]> m_pImportLeft;
    std::unique_ptr<float[]> m_pImportRight;
    std::vector<double> m_LongIRLeft, m_LongIRRight;  // the long impulse response
    int m_nLongIRLength = 0;
    bool m_bLongIRLoaded = false;
    bool m_bTruncateIRs = true;
    bool m_bAutosaveTruncated = false;
    bool m_bAutoscaleImports = true;
    bool m_bFIRToolsMode = true;
    bool m_bSavingHn = false;  // "Save h(n)" builds its text: no clipboard message

    // ---- the FIR design panel ----
    void initFIRDesigner();
    // The design settings' controls (edges 3 and 4 only for the band types).
    void showFIRDesignControls(bool bShow);
    // "Link L/R", "Clear Graphs", "Frequency Sampling Method" and
    // "Calculate"; the IR list is shown exactly when these are hidden.
    void showFIRDesignActions(bool bShow);
    void OnLowPass() { onFilterType(FIRFilterType::LowPass); }
    void OnHighPass() { onFilterType(FIRFilterType::HighPass); }
    void OnBandPass() { onFilterType(FIRFilterType::BandPass); }
    void OnBandStop() { onFilterType(FIRFilterType::BandStop); }
    void OnBandEdgeKillFocus(UINT nID);
    void OnOrderEditKillFocus();
    void OnOrderSpinDeltaPos(NMHDR* pNMHDR, LRESULT* pResult);
    void OnEqualRipple();
    void OnCalculate();
    void designOptimal();
    void designFrequencySampling();
    void OnComplement();
    void resetFIRDesigner();
    void OnFrequencySamplingMethod();
    void selectOptimalMethod();
    void setGraphsDesignMode(bool bOn);
    void OnFIRTools();
    void OnIRDirectory();
    // Runs after every write of the target's arrays and hands the taps to the
    // module (the FIR designer's commitCoefficients); without one the arrays
    // belong to a running plug-in and are written by whole values from a copy.
    void setTargetCommit(std::function<void()> commit) { m_TargetCommit = std::move(commit); }
    FIRFilterType checkedFilterType() const;
    bool m_bFIRBusy = false;
    SFIRDesignOutcome m_LastFIROutcome;  // what the last design did

    // ---- the device-under-test sweep ----
    void setDUTMode(bool bOn);
    void OnGraphSourcesChange() { onGraphSources(); }
    void startFrequencySweep();
    void showSweepResults();
    void OnDUTMono() { onDUTChannels(); }
    void OnDUTStereo() { onDUTChannels(); }
    void OnMonitorDUT() { onMonitorSource(); }
    void OnMonitorPlugIn() { onMonitorSource(); }
    void OnSweepTableChange();
    // Tests and other hosts replace the document's meters, band-pass and
    // oscillator stream; null goes back to the document.
    void setSweepHost(ISweepHost* pHost) { m_pSweepHost = pHost; }
    // The table's frequencies (12, 22 or 32).
    static std::vector<float> sweepFrequencies(int table);
    static constexpr UINT_PTR kSweepTimer = 3;
    // One tick after the oscillator and the band-pass had their time to settle.
    static constexpr UINT_PTR kSweepStartTimer = 4;
    static constexpr UINT kSweepSettle_ms = 3000;
    static constexpr int kSweepFirstPeriod_ms = 2000;
    static constexpr int kSweepPeriod_ms = 1000;
    static constexpr float kSweepBandPassQ = 100.0f;
    bool m_bDUTStereo = true;
    int m_nMonitorSource = 0;
    int m_nSweepTable = 0;
    int m_nSweepPoints = 11;
    int m_nSweepIndex = -1;
    bool m_bSweepStarting = false;
    bool m_bSweepRunning = false;
    bool m_bShowSweepResults = false;
    std::vector<float> m_SweepLeft;
    std::vector<float> m_SweepRight;
    float m_fSavedOscFrequency = 0.0f;
    int m_nSweepPeriod_ms = kSweepFirstPeriod_ms;

    CFrequencyGraph& upperGraph() { return m_LeftGraph; }
    CFrequencyGraph& lowerGraph() { return m_RightGraph; }
    CTabCtrl& tabs() { return m_TabCtrl; }

    // ---- members the owners set ----
    CQuovinDoc* m_pDoc = nullptr;
    CWnd* m_pParentView = nullptr;
    COscDialog* m_pOscDialog = nullptr;
    float* m_pTargetLeft = nullptr;
    float* m_pTargetRight = nullptr;
    int* m_pTargetLength = nullptr;
    CPlugIn* m_pTargetPlugIn = nullptr;

    // Frame state.
    bool m_bFFTMode = true;
    bool m_bFrozen = false;
    bool m_bLinearX = false;
    bool m_bFilledResponse = false;
    bool m_bWhiteScopeBackground = false;
    bool m_bBlackAndWhite = false;
    bool m_bGreyGraticule = true;
    bool m_bThickPen = false;
    int m_nLeftSource = 1;
    int m_nRightSource = 3;
    int m_nTriggerLink = 0;
    float m_fAmplitudeRange = 1.0f;
    int m_nCurrentTab = 0;
    bool m_bMouseDown = false;
    bool m_bDragLeft = false;
    bool m_bDragRight = false;
    bool m_bResetFIROnShow = false;
    bool m_bFIRModule = false;
    bool m_bConvolverModule = false;
    // Set while the IR list shows because the convolver opened it (not the
    // user): a module after it that is no convolver closes it again.
    bool m_bIRListOpenedForConvolver = false;
    bool m_bFIRDesignMode = false;
    bool m_bShowFIRToolButtons = false;
    bool m_bIRLoaded = false;
    int m_nSampleRate = 44100;
    int m_nChannels = 2;
    int m_nBitDepth = 16;

    // Pipeline inputs (set by the view before each run).
    float* m_pCaptureIn = nullptr;
    float* m_pCaptureOut = nullptr;
    float* m_pWindowTable = nullptr;
    // The window table as a frame of the current length sees it; empty once
    // the table or the length has changed, until the next frame samples it.
    std::vector<float> m_FrameWindow;
    int m_nCaptureChannels = 2;
    int m_nCaptureCount = 0;
    float m_fLevelInL = 0.0f;
    float m_fLevelInR = 0.0f;
    float m_fLevelOutL = 0.0f;
    float m_fLevelOutR = 0.0f;
    bool m_bDUTMode = false;
    bool m_bBypass = false;

    // Pipeline state.
    unsigned m_nAccumCount = 0;
    bool m_bFFTLengthChanged = false;
    bool m_bBusy = false;
    int m_nYRangeMax = 128;
    unsigned m_nFramesCut = 0;  // frames cut from the accumulation so far
    const double* spectrum() const { return m_pSpectrum.get(); }

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    void OnShowWindow(BOOL bShow, UINT nStatus);
    void OnSize(UINT nType, int cx, int cy);
    void OnPaint();
    UINT OnGetDlgCode();
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    void OnRButtonDown(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    LRESULT OnPointDeleted(WPARAM wParam, LPARAM lParam);
    void OnTabSelChange(NMHDR* pNMHDR, LRESULT* pResult);
    void OnSpinDelta(UINT nID, NMHDR* pNMHDR, LRESULT* pResult);
    void onFFTModeButton() { onModeChange(true); }
    void onScopeModeButton() { onModeChange(false); }
    void onWindowRadio(UINT nID);
    void onTriggerRadio(UINT nID);
    void onLinkRadio(UINT nID);
    void onDBRangeKillFocus();
    void onOptionRange(UINT nID) { onOptionBox(nID); }
    void onSampleRateEdit();
    // The FIR design panel and the sweep.
    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void OnTimer(UINT_PTR nIDEvent);
    void onFilterTypeRadio(UINT nID);
    void onSweepTableRadio(UINT) { OnSweepTableChange(); }

private:
    void movePanel(int frameId, const int* ids, int count);
    void showControls(const int* ids, int count, bool bShow);
    void createGraphs();
    void allocateWorkBuffers();
    void forBothGraphs(void (*fn)(CFrequencyGraph&, CAnalyzerDialog&));
    void redrawGraphs(bool bErase);
    bool isChecked(int id) const;
    void setCheck(int id, bool bOn);
    CString itemText(int id) const;
    void postStoreFlags();
    // Appends a block to the accumulation buffers (the first two channels).
    void accumulateBlock(int nChannels);
    void buildFrames(int nChannels, unsigned n, unsigned frameIndex, bool& bLeftInput, bool& bRightInput);
    void feedScope();
    void showSpectrum(CFrequencyGraph& graph, double* frame, unsigned n);
    // Mouse routing: the plot window under the point and the point inside it.
    bool pointInGraph(CFrequencyGraph& graph, CPoint point, CPoint& rel);
    // ---- plug-in responses ----
    void setUpNormalisedAmplitude();
    // The unnormalised impulse response of the FFT length into the response capture.
    bool captureImpulseResponse(int nLength);
    // The controls of a time (impulse, step) or frequency (frequency, phase) response.
    void showResponseControls(bool bFrequency, bool bDisableWindowChoices);
    void showResponse(int nKind);
    // One plot window's peak readouts (0 upper, 1 lower), two decimals each.
    void setPeakReadout(int nChannel, double peakDB, double peakHz, double dcDB);
    // ---- impulse-response tools ----
    // h(n) as ".sir" text: the measured response, or the target's taps in FIR tools mode.
    bool buildHnText(CString& text);
    // A wave file playing or live input running.
    bool isEngineBusy() const;
    // Scales the import buffers so that their higher spectral peak is at
    // 0 dB (silence stays), with the readouts shown; returns the factor.
    double autoscaleImport();
    // The spectrum of a 1024-tap pair, its peak readouts shown.
    SIRSpectrum showIRSpectrum(const float* pLeft, const float* pRight);
    bool m_bIRLoadEnabled = true;  // the entries' state as the load controls last set it

    // The FIR design panel.
    void onFilterType(FIRFilterType type);
    void setOrder(int order);
    int orderInBox() const;
    SFIRDesignSpec readFIRDesignSettings() const;
    SFIRDesignTarget firDesignTarget();
    void afterFIRDesign(const SFIRDesignOutcome& outcome);
    void lockFIRDesignSettings();
    std::function<void()> m_TargetCommit;
    std::vector<float> m_FIRCopyLeft;
    std::vector<float> m_FIRCopyRight;
    int m_nFIRCopyLength = 0;

    // The plug-in response and the sweep.
    ISweepHost* sweepHost();
    void sweepStep();
    void endSweep();
    void enableSweepTables(bool bEnable);
    void hideSweepPoints();
    void onDUTChannels();
    void onMonitorSource();
    ISweepHost* m_pSweepHost = nullptr;
    CDocumentSweepHost m_DocumentSweepHost;

    CFrequencyGraph m_LeftGraph;
    CFrequencyGraph m_RightGraph;
    CExtendedListBox m_IRFileList;
    CFlashingButton m_CalculateButton;
    CTabCtrl m_TabCtrl;
    CRect m_rectFull;

    std::unique_ptr<float[]> m_pAccumIn;
    std::unique_ptr<float[]> m_pAccumOut;
    std::unique_ptr<double[]> m_pFrameLeft;
    std::unique_ptr<double[]> m_pFrameRight;
    std::unique_ptr<double[]> m_pFFTRe;
    std::unique_ptr<double[]> m_pFFTIm;
    std::unique_ptr<double[]> m_pSpectrum;

    DECLARE_MESSAGE_MAP()
};
