// COscDialog: the test oscillator's panel (dialog 188). It keeps no
// oscillator state of its own: its sliders, value edits and radios are bound
// to the control descriptions of the document's oscillator module, as the
// rack binds a module's controls, and it starts, stops and fires the
// oscillator through the document. The caption of "Start"/"Stop" is its
// record of whether the oscillator runs.
#pragma once

#include "controls/rack_binding_radio.h"
#include "controls/rack_binding_slider.h"
#include "platform/ui/dialog.h"
#include "project/typed_ptr_list.h"

class CDSPFilter;
class CQuovinDoc;
class CScrollBar;

// Where value lies on an octave scale between lo and hi (0..1); the value
// itself when lo is 0.
float calcLogScalePositionF(float lo, float hi, float value);

class COscDialog : public CDialog {
public:
    enum { IDD = 188 };
    static constexpr const char* kStartFirstMessage = "You must Start the oscillator first.";

    explicit COscDialog(CWnd* pParent = nullptr);
    ~COscDialog() override;

    void bindOscillatorControls(CDSPFilter* pOscillator);
    void startOscillator();
    void stopIfRunning();
    void stopOscillator();
    void setFrequencyDisplay(float fHz);
    float getOscillatorFrequency();
    float getOscillatorAmplitude();
    bool isRunning() const;

    // Handlers (public for the owner and tests).
    void onStartStop();
    void onFireImpulse();
    void onEditCommitted(int nEditId);
    void onWaveformRadio(UINT nID);
    void onClassRadio(UINT nID);

    CQuovinDoc* m_pDoc = nullptr;
    float m_fImpulseHeight = 1.0f;
    int getSliderBindingCount() const { return static_cast<int>(m_SliderBindings.GetCount()); }
    int getRadioBindingCount() const { return static_cast<int>(m_RadioBindings.GetCount()); }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void OnCancel() override;
    void onFrequencyKillFocus() { onEditCommitted(1221); }
    void onLevelKillFocus() { onEditCommitted(1039); }
    void onSweepKillFocus() { onEditCommitted(1312); }
    void onPulseKillFocus() { onEditCommitted(1222); }
    void onDutyKillFocus() { onEditCommitted(1040); }

private:
    CDSPSliderCtrl* bindingForEdit(int nEditId);
    CDSPSliderCtrl* bindingForSlider(int nSliderId);
    void bindRadioBank(CDSPFilterControl* pControl, const int* buttons, int count);
    CString startCaption() const;
    void setStartCaption(const char* caption);

    cqzTypedPtrList<CObList, CDSPSliderCtrl*> m_SliderBindings;
    cqzTypedPtrList<CObList, CDSPRadioButtonCtrl*> m_RadioBindings;

    DECLARE_MESSAGE_MAP()
};
