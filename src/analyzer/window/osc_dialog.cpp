#include "analyzer/window/osc_dialog.h"

#include "app/quovin_doc.h"
#include "app/utilities.h"
#include "audio/host/dsp_filter.h"
#include "platform/number_text.h"
#include "platform/prompt.h"
#include "platform/ui/controls/slider_ctrl.h"
#include "project/control_taper.h"
#include "project/dsp_filter_control.h"
#include "project/dsp_filter_variable.h"
#include "resources/dialogs/oscillator_dialog.h"

#include <cmath>
#include <iterator>

namespace {

struct SliderIds {
    UINT controlId;
    int slider;
    int edit;
    int units;
};
constexpr SliderIds kSliders[] = {
    {700, IDC_OSC_FREQ_SLIDER, IDC_OSC_FREQ_EDIT, IDC_OSC_FREQ_UNITS},
    {701, IDC_OSC_LEVEL_SLIDER, IDC_OSC_LEVEL_EDIT, IDC_OSC_LEVEL_UNITS},
    {706, IDC_OSC_SWEEP_SLIDER, IDC_OSC_SWEEP_EDIT, IDC_OSC_SWEEP_UNITS},
    {708, IDC_OSC_PULSE_SLIDER, IDC_OSC_PULSE_EDIT, IDC_OSC_PULSE_UNITS},
    {709, IDC_OSC_DUTY_SLIDER, IDC_OSC_DUTY_EDIT, IDC_OSC_DUTY_UNITS},
};
constexpr int kWaveformButtons[] = {IDC_OSC_SINUSOID,       IDC_OSC_SQUARE,       IDC_OSC_WHITE_NOISE,
                                    IDC_OSC_IMPULSES,       IDC_OSC_SINGLE_IMPULSE, IDC_OSC_PULSED_NOISE,
                                    IDC_OSC_PULSED_SINUSOID};
constexpr int kClassButtons[] = {IDC_OSC_STANDARD, IDC_OSC_SWEEP};

}  // namespace

float calcLogScalePositionF(float lo, float hi, float value)
{
    return static_cast<float>(valueToLogScale(lo, hi, value));
}

BEGIN_MESSAGE_MAP(COscDialog, CDialog)
    ON_WM_HSCROLL()
    ON_BN_CLICKED(IDC_OSC_START, &COscDialog::onStartStop)
    ON_BN_CLICKED(IDC_OSC_FIRE, &COscDialog::onFireImpulse)
    ON_EN_KILLFOCUS(IDC_OSC_FREQ_EDIT, &COscDialog::onFrequencyKillFocus)
    ON_EN_KILLFOCUS(IDC_OSC_LEVEL_EDIT, &COscDialog::onLevelKillFocus)
    ON_EN_KILLFOCUS(IDC_OSC_SWEEP_EDIT, &COscDialog::onSweepKillFocus)
    ON_EN_KILLFOCUS(IDC_OSC_PULSE_EDIT, &COscDialog::onPulseKillFocus)
    ON_EN_KILLFOCUS(IDC_OSC_DUTY_EDIT, &COscDialog::onDutyKillFocus)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_OSC_WHITE_NOISE, IDC_OSC_WHITE_NOISE, &COscDialog::onWaveformRadio)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_OSC_SINUSOID, IDC_OSC_SQUARE, &COscDialog::onWaveformRadio)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_OSC_IMPULSES, IDC_OSC_PULSED_SINUSOID, &COscDialog::onWaveformRadio)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_OSC_SINGLE_IMPULSE, IDC_OSC_PULSED_NOISE, &COscDialog::onWaveformRadio)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_OSC_STANDARD, IDC_OSC_SWEEP, &COscDialog::onClassRadio)
END_MESSAGE_MAP()

COscDialog::COscDialog(CWnd* pParent) : CDialog(IDD_OSCILLATOR, pParent) {}

COscDialog::~COscDialog()
{
    m_SliderBindings.deleteAll();
    m_RadioBindings.deleteAll();
}

void COscDialog::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
}

CString COscDialog::startCaption() const
{
    CString caption;
    GetDlgItemText(IDC_OSC_START, caption);
    return caption;
}

void COscDialog::setStartCaption(const char* caption)
{
    SetDlgItemText(IDC_OSC_START, caption);
}

bool COscDialog::isRunning() const
{
    return startCaption() == "Stop";
}

// ---- binding ---------------------------------------------------------------------------------

void COscDialog::bindRadioBank(CDSPFilterControl* pControl, const int* buttons, int count)
{
    auto* pBinding = new CDSPRadioButtonCtrl;
    pBinding->m_pControl = pControl;
    const int choices = pControl->countType404Variables();
    pBinding->setCount(choices);
    int recorded = 0;
    for (int j = 0; j < count; ++j) {
        CDSPFilterVariable* pItem = pControl->getRadioItem(j);
        CWnd* pButton = GetDlgItem(buttons[j]);
        if (pItem && pItem->m_nKind == DSP_VARIABLE_ENUM_ENTRY && recorded < choices) {
            SetDlgItemText(buttons[j], pItem->m_sName);
            pBinding->m_pButtonIds[static_cast<size_t>(recorded++)] = buttons[j];
            if (pButton)
                pButton->ShowWindow(SW_SHOW);
        } else {
            if (pItem && pItem->m_nKind == DSP_VARIABLE_ENUM_VARIABLE)
                SetDlgItemText(buttons[j], pItem->m_sName);
            if (pButton)
                pButton->ShowWindow(SW_HIDE);
        }
    }
    pBinding->m_nCount = recorded;
    pBinding->attachToWindow(this);
    m_RadioBindings.AddTail(pBinding);
}

void COscDialog::bindOscillatorControls(CDSPFilter* pOscillator)
{
    // 1
    m_SliderBindings.deleteAll();
    m_RadioBindings.deleteAll();
    if (!pOscillator)
        return;
    // 2
    int position = 0;
    for (;;) {
        const int before = position;
        CDSPFilterControl* pControl = pOscillator->findNextControlOfType(DSP_CONTROL_SLIDER, &position);
        if (!pControl)
            break;
        for (const SliderIds& ids : kSliders) {
            if (ids.controlId != pControl->m_uControlId)
                continue;
            auto* pBinding = new CDSPSliderCtrl;
            pBinding->m_bDirectPosition = true;
            pBinding->m_pControl = pControl;
            pBinding->m_nSliderId = ids.slider;
            pBinding->m_nEditId = ids.edit;
            pBinding->m_nUnitsId = ids.units;
            pBinding->m_nNameId = IDC_OSC_GROUP;
            pBinding->m_pParentWnd = this;
            pBinding->attachToWindow(this);
            m_SliderBindings.AddTail(pBinding);
            if (ids.controlId == 700 || ids.controlId == 701) {
                for (int id : {ids.slider, ids.edit, static_cast<int>(IDC_OSC_GROUP)})
                    if (CWnd* pItem = GetDlgItem(id))
                        pItem->ShowWindow(SW_SHOW);
                if (CWnd* pUnits = GetDlgItem(ids.units))
                    pUnits->ShowWindow(SW_HIDE);
            }
        }
        if (position <= before)
            break;
    }
    // 3, 4
    int bank = 0;
    position = 0;
    for (;;) {
        const int before = position;
        CDSPFilterControl* pControl = pOscillator->findNextControlOfType(DSP_CONTROL_RADIO_SWITCH, &position);
        if (!pControl || bank == 2)
            break;
        if (bank == 0)
            bindRadioBank(pControl, kWaveformButtons, static_cast<int>(std::size(kWaveformButtons)));
        else
            bindRadioBank(pControl, kClassButtons, static_cast<int>(std::size(kClassButtons)));
        ++bank;
        if (position <= before)
            break;
    }
}

CDSPSliderCtrl* COscDialog::bindingForEdit(int nEditId)
{
    for (int i = 0; i < static_cast<int>(m_SliderBindings.GetCount()); ++i)
        if (CDSPSliderCtrl* p = m_SliderBindings.getAt(i); p && p->m_nEditId == nEditId)
            return p;
    return nullptr;
}

CDSPSliderCtrl* COscDialog::bindingForSlider(int nSliderId)
{
    for (int i = 0; i < static_cast<int>(m_SliderBindings.GetCount()); ++i)
        if (CDSPSliderCtrl* p = m_SliderBindings.getAt(i); p && p->m_nSliderId == nSliderId)
            return p;
    return nullptr;
}

// ---- sliders and edits ----------------------------------------------------------------------

void COscDialog::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    auto* pSlider = reinterpret_cast<CSliderCtrl*>(pScrollBar);
    CDSPSliderCtrl* pBinding = pSlider ? bindingForSlider(pSlider->GetDlgCtrlID()) : nullptr;
    if (pBinding && pBinding->m_pControl && nSBCode != SB_ENDSCROLL) {
        int p = pSlider->GetPos();
        switch (nSBCode) {
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION: p = static_cast<int>(nPos); break;
        case SB_TOP: p = pBinding->m_pControl->m_nMinPos; break;
        case SB_BOTTOM: p = pBinding->m_pControl->m_nMaxPos; break;
        default: break;
        }
        pBinding->m_nNewPos = p;
        pBinding->onControlChange(this, pBinding->m_nSliderId);
    }
    Default();
}

void COscDialog::onEditCommitted(int nEditId)
{
    CDSPSliderCtrl* pBinding = bindingForEdit(nEditId);
    if (!pBinding || !pBinding->m_pControl)
        return;
    GetDlgItemText(nEditId, pBinding->m_sEditText);
    pBinding->onControlChange(this, nEditId);
    if (nEditId != IDC_OSC_FREQ_EDIT)
        return;
    // The frequency slider sits on the octave scale of the typed value.
    CString text;
    GetDlgItemText(IDC_OSC_FREQ_EDIT, text);
    CDSPFilterControl* pControl = pBinding->m_pControl;
    const float value = stringToFloat(text);
    const float normalized = calcLogScalePositionF(pControl->m_fLoLimit, pControl->m_fHiLimit, value);
    pControl->m_fNormalizedValue = normalized;
    pControl->m_nSliderPos = static_cast<int>(256.0f * normalized);
    if (auto* pSlider = static_cast<CSliderCtrl*>(GetDlgItem(IDC_OSC_FREQ_SLIDER)))
        pSlider->SetPos(pControl->m_nSliderPos);
}

void COscDialog::setFrequencyDisplay(float fHz)
{
    // Read back by the C-locale reader below, so written in the C locale too.
    SetDlgItemText(IDC_OSC_FREQ_EDIT, formatFixed(static_cast<double>(fHz), 6));
    onEditCommitted(IDC_OSC_FREQ_EDIT);
}

float COscDialog::getOscillatorFrequency()
{
    CDSPSliderCtrl* pBinding = bindingForEdit(IDC_OSC_FREQ_EDIT);
    return pBinding && pBinding->m_pControl ? stringToFloat(pBinding->m_pControl->m_sValueText) : 0.0f;
}

float COscDialog::getOscillatorAmplitude()
{
    CDSPSliderCtrl* pBinding = bindingForEdit(IDC_OSC_LEVEL_EDIT);
    return pBinding && pBinding->m_pControl ? stringToFloat(pBinding->m_pControl->m_sValueText) : 0.0f;
}

void COscDialog::onWaveformRadio(UINT nID)
{
    if (CDSPRadioButtonCtrl* pBinding = m_RadioBindings.getAt(0))
        pBinding->onButtonClicked(this, static_cast<int>(nID));
}

void COscDialog::onClassRadio(UINT nID)
{
    if (CDSPRadioButtonCtrl* pBinding = m_RadioBindings.getAt(1))
        pBinding->onButtonClicked(this, static_cast<int>(nID));
}

// ---- running ----------------------------------------------------------------------------------

void COscDialog::startOscillator()
{
    if (isRunning())
        return;
    if (m_pDoc)
        m_pDoc->enterOscillatorLoop();
    setStartCaption("Stop");
}

void COscDialog::stopIfRunning()
{
    if (!isRunning())
        return;
    if (m_pDoc)
        m_pDoc->exitOscillatorLoop();
    setStartCaption("Start");
}

void COscDialog::stopOscillator()
{
    if (m_pDoc)
        m_pDoc->exitOscillatorLoop();
    if (GetSafeHwnd())
        setStartCaption("Start");
}

void COscDialog::onStartStop()
{
    if (isRunning())
        stopIfRunning();
    else
        startOscillator();
}

void COscDialog::onFireImpulse()
{
    if (!isRunning()) {
        AfxMessageBox(kStartFirstMessage, MB_OK);
        return;
    }
    CString text;
    GetDlgItemText(IDC_OSC_IMPULSE_HEIGHT, text);
    m_fImpulseHeight = stringToFloat(text);
    if (m_pDoc)
        m_pDoc->fireOscillatorImpulse(m_fImpulseHeight);
}

void COscDialog::OnCancel()
{
    // Closing the panel (its close box or Escape) is the way back to the
    // audio file: the wave-file input stops the oscillator's stream and
    // leaves the transport stopped on the file, whose commands come back.
    // The button follows, so that the next press starts it again.
    if (m_pDoc)
        m_pDoc->OnWaveFileInput();
    setStartCaption("Start");
    CDialog::OnCancel();
}
