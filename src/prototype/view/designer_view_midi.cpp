// The prototype view's MIDI input: the device list in the main frame's
// MIDI-input combo, opening the chosen device, the receiver that posts each
// short message to the view's window from the driver's thread, and the
// decoding on the UI thread into the plug-in's MIDI calls, the status texts
// and the rack controls bound to the message.
#include "prototype/view/designer_view.h"

#include "app/main_frame.h"
#include "audio/host/dsp_filter.h"
#include "audio/plugin/plugin.h"
#include "platform/midi/short_msg.h"
#include "platform/ui/controls/combo_box.h"
#include "platform/ui/cmd_target.h"
#include "platform/ui/wait_cursor.h"
#include "prototype/dialogs/joystick_midi_setup_dlg.h"
#include "prototype/dialogs/slider_control_props.h"
#include "prototype/dialogs/midi_piano.h"
#include "prototype/rack/rack_ids.h"

#include <algorithm>
#include <vector>

namespace {

constexpr const char* kPianoEntry = "Velkari Piano Control";

}  // namespace

CComboBox* CDesignerView::midiInCombo() const
{
    auto* frame = dynamic_cast<CMainFrame*>(GetParentFrame());
    CComboBox* combo = frame ? &frame->getMIDIInCombo() : nullptr;
    return combo && combo->GetSafeHwnd() ? combo : nullptr;
}

void CDesignerView::closeMIDIInput()
{
    if (m_MIDIInDevice.IsOpen()) {
        if (m_MIDIInDevice.IsRecording())
            m_MIDIInDevice.StopRecording();
        m_MIDIInDevice.Close();
    }
    m_nMIDIDeviceID = -1;
}

bool CDesignerView::openMIDIInput(UINT uDeviceId)
{
    m_MIDIInDevice.SetReceiver(this);
    if (m_MIDIInDevice.Open(uDeviceId) && m_MIDIInDevice.StartRecording()) {
        m_nMIDIDeviceID = static_cast<int>(uDeviceId);
        return true;
    }
    // A device that cannot be opened or started stays closed; the status
    // window says why, and the combo shows that only the piano plays.
    const CString reason = m_MIDIInDevice.GetErrorText();
    closeMIDIInput();
    addStatusText(reason.IsEmpty() ? CString("The MIDI input device could not be opened.") : reason);
    if (CComboBox* combo = midiInCombo())
        combo->SetCurSel(0);
    return false;
}

void CDesignerView::fillMIDIDeviceList()
{
    // From now until the window goes the receiver posts to it (the piano's
    // messages take the same road as a device's).
    m_hMIDIWindow.store(GetSafeHwnd(), std::memory_order_release);
    closeMIDIInput();
    CComboBox* combo = midiInCombo();
    if (combo) {
        combo->ResetContent();
        combo->AddString(kPianoEntry);
        combo->SetCurSel(0);
    }
    // Entry n + 1 of the combo holds the device id ids[n].
    std::vector<UINT> ids;
    const UINT uCount = CMIDIInDevice::GetNumDevs();
    for (UINT id = 0; id < uCount; ++id) {
        CMIDIInDevCaps caps;
        if (!CMIDIInDevice::GetDevCaps(id, caps) || !CMIDIInDevice::CanOpen(id))
            continue;
        ids.push_back(id);
        if (combo) {
            const int n = combo->AddString(caps.sProductName);
            combo->SetItemData(n, id);
        }
    }
    if (ids.empty()) {
        addStatusText("No MIDI input device was found; the piano plays the plug-in.");
        const CString reason = CMIDIInDevice::lastScanError();
        if (!reason.IsEmpty())
            addStatusText(CString("    ") + reason);
        return;
    }
    if (openMIDIInput(ids.front()) && combo)
        combo->SetCurSel(1);
}

void CDesignerView::OnRescanMIDIDevices()
{
    CWaitCursor wait;
    fillMIDIDeviceList();
}

void CDesignerView::openSelectedMIDIDevice()
{
    CComboBox* combo = midiInCombo();
    const int nEntry = combo ? combo->GetCurSel() : -1;
    const bool bWanted = nEntry > 0;
    if (!bWanted && m_nMIDIDeviceID == -1)
        return;
    closeMIDIInput();
    if (bWanted)
        openMIDIInput(static_cast<UINT>(combo->GetItemData(nEntry)));
}

void CDesignerView::onMIDIShortMessage(DWORD dwMessage, DWORD dwTimeStamp)
{
    // The driver's thread (or the piano on the UI thread): post, nothing else.
    if (HWND hWnd = m_hMIDIWindow.load(std::memory_order_acquire))
        ::PostMessage(hWnd, WM_VIEW_MIDI_SHORT_MSG, dwMessage, dwTimeStamp);
}

void CDesignerView::onMIDILongMessage(const BYTE*, DWORD, DWORD) {}

void CDesignerView::onMIDIError(DWORD, DWORD) {}

void CDesignerView::onMIDILongError(const BYTE*, DWORD, DWORD) {}

void CDesignerView::handleMIDIShortMessage(DWORD dwMessage, DWORD dwTimeStamp)
{
    // The message may come from any window's post: data bytes are taken as
    // the 7-bit values they are.
    const CShortMsg msg(dwMessage, dwTimeStamp);
    const UINT status = msg.GetStatus();
    const UINT command = msg.GetCommand();
    const UINT channel = msg.GetChannel();
    const UINT data1 = msg.GetData1() & 0x7F;
    const UINT data2 = msg.GetData2() & 0x7F;
    const bool bNoteOff = command == 0x80 || (command == 0x90 && data2 == 0);

    // Every MIDI slot is a guarded call: a plug-in that throws is stopped and reported.
    CPlugIn* pPlugIn = m_pModule ? m_pModule->getPlugIn() : nullptr;
    if (pPlugIn) {
        if (bNoteOff) {
            m_pModule->callPlugIn("noteOffReceived",
                                  [&] { pPlugIn->noteOffReceived(channel, data1, data2, false); });
        } else if (command == 0x90) {
            m_pModule->callPlugIn("noteOnReceived", [&] { pPlugIn->noteOnReceived(channel, data1, data2); });
        } else if (status == 0xF8) {
            m_pModule->callPlugIn("clockTickReceived", [&] { pPlugIn->clockTickReceived(); });
        } else if (command == 0xB0 && data1 == 123) {
            m_pModule->callPlugIn("noteOffReceived", [&] { pPlugIn->noteOffReceived(channel, 0, 0, true); });
        } else if (command == 0xB0 && data1 == 1) {
            m_pModule->callPlugIn("modWheelReceived", [&] { pPlugIn->modWheelReceived(channel, data2); });
        } else if (command == 0xE0) {
            const int nBend = static_cast<int>(data1 | (data2 << 7)) - 8192;
            const float fNormalized = static_cast<float>(std::max(nBend, -8191)) / 8191.0f;
            m_pModule->callPlugIn("pitchBendReceived",
                                  [&] { pPlugIn->pitchBendReceived(channel, nBend, fNormalized); });
        }
    }

    // One-byte system messages (the clock among them) end here.
    if (command == 0xF0 && data1 == 0 && data2 == 0)
        return;

    CString sType, sData1, sData2, sChannel;
    if (command == 0xB0)
        sType = "CC";
    else if (command == 0xE0)
        sType = "PB";
    else if (bNoteOff)
        sType = "ntOFF";
    else if (command == 0x90)
        sType = "ntON";
    else
        sType.Format("%u", command);
    if (command == 0xB0 && data1 == 1)
        sData1 = "MOD";
    else if (command == 0xB0 && data1 == 123)
        sData1 = "anOFF";
    else
        sData1.Format("%u", data1);
    sData2.Format("%u", data2);
    sChannel.Format("Ch%u", channel);

    if (pPlugIn) {
        if (pPlugIn->m_bWantAllMIDIMessages)
            m_pModule->callPlugIn("otherMidiMessageReceived",
                                  [&] { pPlugIn->otherMidiMessageReceived(channel, command, data1, data2); });
        routeMIDIToControls(static_cast<int>(channel), static_cast<int>(command), static_cast<int>(data1),
                            static_cast<int>(data2));
        m_CustomGUILink.forwardJoystickMIDI(static_cast<int>(channel), static_cast<int>(command),
                                            static_cast<int>(data1), static_cast<int>(data2));
    }

    // The two MIDI-learn dialogs, shown or hidden: each takes the message
    // only while it learns.
    if (m_pSliderPropsDlg && m_pSliderPropsDlg->GetSafeHwnd())
        m_pSliderPropsDlg->setLearnedMIDI(channel, command, data1);
    if (m_pJoystickMIDISetupDlg && m_pJoystickMIDISetupDlg->GetSafeHwnd())
        m_pJoystickMIDISetupDlg->learnMIDIMessage(channel, command, data1);

    m_sMIDIType = sType;
    m_sMIDIData1 = sData1;
    m_sMIDIData2 = sData2;
    m_sMIDIChannel = sChannel;
}

void CDesignerView::routeMIDIToControls(int nChannel, int nCommand, int nData1, int nData2)
{
    CPlugIn* pPlugIn = m_pModule ? m_pModule->getPlugIn() : nullptr;
    if (!pPlugIn || !pPlugIn->m_bEnableMIDIControl)
        return;
    // The joystick's axes follow their bindings; the plug-in hears each move.
    auto boundTo = [&](const CUICtrl& axis) {
        return axis.bMIDIControl && axis.uMIDIControlChannel == static_cast<UINT>(nChannel) &&
               axis.uMIDIControlCommand == static_cast<UINT>(nCommand) &&
               axis.uMIDIControlName == static_cast<UINT>(nData1);
    };
    if (boundTo(pPlugIn->m_JS_XCtrl)) {
        m_VectorJoystick.setMIDIX(nData2);
        updateJoystickMixText();
        sendJoystickToPlugIn();
    }
    if (boundTo(pPlugIn->m_JS_YCtrl)) {
        m_VectorJoystick.setMIDIY(nData2);
        updateJoystickMixText();
        sendJoystickToPlugIn();
    }
    const int nPosition = std::clamp(nData2, 0, 127) * 256 / 127;
    CUIControlList& controls = pPlugIn->m_UIControlList;
    for (int i = 0; i < controls.count(); ++i) {
        CUICtrl* pCtrl = controls.getAt(i);
        if (!pCtrl || !pCtrl->bMIDIControl)
            continue;
        if (pCtrl->uMIDIControlChannel != static_cast<UINT>(nChannel) ||
            pCtrl->uMIDIControlCommand != static_cast<UINT>(nCommand) ||
            pCtrl->uMIDIControlName != static_cast<UINT>(nData1))
            continue;
        // Only the rack's slider slots have a slider, and an LCD control
        // moves only while the LCD shows it; other ids are left alone.
        if (pCtrl->uControlId < static_cast<UINT>(kSlotCount))
            moveSliderSlotFromMIDI(static_cast<int>(pCtrl->uControlId), nPosition);
        else if (pCtrl->uControlId >= velkari::rack::kFirstLCDControl && pCtrl->uControlId <= velkari::rack::kLastLCDControl &&
                 m_AlphaWheel.m_nControlIndex == i && m_AlphaWheel.GetSafeHwnd())
            // The wheel reports the value on to the view, which sets the control.
            m_AlphaWheel.setNormalizedValue(static_cast<float>(nPosition) / 256.0f, false, true, false);
    }
}

void CDesignerView::moveSliderSlotFromMIDI(int nSlot, int nPosition)
{
    if (nSlot < 0 || nSlot >= kSlotCount)
        return;
    // The rack's sliders count from the top.
    if (m_SlotSliders[nSlot].GetSafeHwnd())
        m_SlotSliders[nSlot].SetPos(256 - nPosition);
    // The slot's binding writes the plug-in variable, tells the plug-in and
    // rewrites the value box.
    if (CDSPSliderCtrl* pBinding = findSliderBindingByControlId(nSlot)) {
        pBinding->m_nNewPos = nPosition;
        pBinding->onControlChange(this, pBinding->m_nSliderId);
    }
}

void CDesignerView::OnMIDIPiano()
{
    if (!m_pMIDIPiano) {
        m_pMIDIPiano = new CZuvovuMIDIPiano;
        m_pMIDIPiano->Create(CZuvovuMIDIPiano::IDD, this);
        // The piano's messages take the road of device input.
        m_pMIDIPiano->m_pReceiver = this;
    }
    if (m_pMIDIPiano->GetSafeHwnd()) {
        m_pMIDIPiano->ShowWindow(SW_SHOW);
        // The computer keys play at once.
        m_pMIDIPiano->m_Piano.SetFocus();
    }
}

void CDesignerView::OnUpdateMIDIPiano(CCmdUI* pCmdUI)
{
    const bool bShown = m_pMIDIPiano && m_pMIDIPiano->GetSafeHwnd() && m_pMIDIPiano->IsWindowVisible();
    pCmdUI->SetCheck(bShown ? 1 : 0);
}
