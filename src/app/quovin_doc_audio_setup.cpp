// CQuovinDoc: "Setup Audio Devices" (command 152). PortAudio is started
// again so that the lists show the devices present now; the dialog's choices
// become the document's settings, and the device indices follow the names.
#include "app/quovin_doc.h"

#include "audio/dialogs/audio_driver_setup_dlg.h"
#include "audio/engine/port_audio_init.h"
#include "platform/prompt.h"
#include "platform/ui/cmd_target.h"
#include "platform/ui/win_app.h"

#include <portaudio.h>

namespace {

// The PortAudio host API type of a device; paInDevelopment when unknown.
UINT hostApiTypeOf(const PaDeviceInfo& info)
{
    const PaHostApiInfo* pHost = Pa_GetHostApiInfo(info.hostApi);
    return pHost ? static_cast<UINT>(pHost->type) : 0u;
}

// The device lists of the dialog, in PortAudio's order.
void listDevices(CAudioDriverSetupDialog& dialog)
{
    const int count = Pa_GetDeviceCount();
    for (int i = 0; i < count; ++i) {
        const PaDeviceInfo* pInfo = Pa_GetDeviceInfo(i);
        if (!pInfo || !pInfo->name)
            continue;
        if (pInfo->maxInputChannels > 0) {
            dialog.m_InputDeviceNames.Add(pInfo->name);
            dialog.m_InputDeviceIndices.Add(static_cast<UINT>(i));
            dialog.m_InputHostApiTypes.Add(hostApiTypeOf(*pInfo));
            dialog.m_InputMaxChannels.Add(static_cast<UINT>(pInfo->maxInputChannels));
        }
        if (pInfo->maxOutputChannels > 0) {
            dialog.m_OutputDeviceNames.Add(pInfo->name);
            dialog.m_OutputDeviceIndices.Add(static_cast<UINT>(i));
            dialog.m_OutputHostApiTypes.Add(hostApiTypeOf(*pInfo));
            dialog.m_OutputMaxChannels.Add(static_cast<UINT>(pInfo->maxOutputChannels));
        }
    }
}

}  // namespace

void CQuovinDoc::OnUpdateSetupAudioDevices(CCmdUI* pCmdUI)
{
    const int mode = m_nTransportMode;
    pCmdUI->Enable(mode == kModeIdle || mode == kModeStopped);
}

void CQuovinDoc::OnSetupAudioDevices()
{
    // 1
    CAudioDriverSetupDialog dialog(AfxGetMainWnd());
    dialog.m_bLowLatency = m_bLowLatency;
    dialog.m_uFramesPerBuffer = m_uFramesPerBuffer;
    dialog.m_uLatencyMultiplier = m_uLatencyMultiplier;
    dialog.m_pDoc = this;
    dialog.m_dSampleRate = m_dSampleRate;

    // 2: PortAudio lists the devices it found when it started.
    if (m_bPortAudioInitialized) {
        if (terminatePortAudio() != paNoError) {
            AfxMessageBox("Could not terminate the Port Audio System.", MB_OK);
            return;
        }
        m_bPortAudioInitialized = false;
    }
    if (initializePortAudio() != paNoError) {
        AfxMessageBox("Could not initialize the Port Audio System.", MB_OK);
        return;
    }
    m_bPortAudioInitialized = true;

    // 3-4
    listDevices(dialog);
    dialog.m_strInputDevice = m_strInputDevice;
    dialog.m_strOutputDevice = m_strOutputDevice;
    dialog.m_strDUTDevice = m_strDUTDevice;
    dialog.m_nInputBusPair = m_nInputBusPair;
    dialog.m_nOutputBusPair = m_nOutputBusPair;
    dialog.m_nDUTBusPair = m_nDUTBusPair;

    // 5
    if (dialog.DoModal() == IDOK) {
        m_bLowLatency = dialog.m_bLowLatency;
        m_uFramesPerBuffer = dialog.m_uFramesPerBuffer;
        m_uLatencyMultiplier = dialog.m_uLatencyMultiplier;
        m_strInputDevice = dialog.m_strInputDevice;
        m_strOutputDevice = dialog.m_strOutputDevice;
        m_strDUTDevice = dialog.m_strDUTDevice;
        m_nInputBusPair = dialog.m_nInputBusPair;
        m_nOutputBusPair = dialog.m_nOutputBusPair;
        m_nDUTBusPair = dialog.m_nDUTBusPair;
        m_dSampleRate = dialog.m_dSampleRate;
        freeStreamBuffers();
    }

    // 6: the indices follow the names (a name no device has keeps its
    // index), and the engine opens its next streams with these settings.
    applyAudioSettings();
    m_Engine.findDevicesByName();
}
