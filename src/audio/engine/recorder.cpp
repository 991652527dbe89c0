#include "audio/engine/recorder.h"

#include "audio/engine/port_audio_init.h"
#include "platform/debug_output.h"
#include "platform/kits/mixer/mixer_line_control.h"
#include "platform/prompt.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr DWORD kFullVolume = 0xFFFF;
// The most sources a recording-source selector lists.
constexpr DWORD kMaxSources = 64;

}  // namespace

Recorder::Recorder(HWND hCallbackWnd) : m_hCallbackWnd(hCallbackWnd) {}

Recorder::~Recorder()
{
    closeStream();
    m_Writer.abandon();
    closeMixer();
}

// ---------------------------------------------------------------------------
// The mixer

bool Recorder::isMixerAvailable() { return mixerGetNumDevs() > 0; }

bool Recorder::openMixer()
{
    if (m_hMixer)
        return true;
    m_sLineName.Empty();
    m_sControlName.Empty();
    m_dwControlType = 0;
    m_dwControlID = 0;
    m_dwItemCount = 0;
    m_sMasterMuteName.Empty();
    m_dwMasterMuteID = 0;
    m_uMixerCount = mixerGetNumDevs();
    if (m_uMixerCount == 0)
        return true;
    if (mixerOpen(&m_hMixer, 0, reinterpret_cast<DWORD_PTR>(m_hCallbackWnd), 0, CALLBACK_WINDOW) != MMSYSERR_NOERROR) {
        m_hMixer = nullptr;
        return false;
    }
    if (mixerGetDevCaps(reinterpret_cast<UINT_PTR>(m_hMixer), &m_MixerCaps, sizeof(MIXERCAPS)) != MMSYSERR_NOERROR) {
        closeMixer();
        return false;
    }
    return true;
}

bool Recorder::closeMixer()
{
    if (!m_hMixer)
        return true;
    const bool closed = mixerClose(m_hMixer) == MMSYSERR_NOERROR;
    m_hMixer = nullptr;
    return closed;
}

bool Recorder::findMasterMute()
{
    if (!m_hMixer)
        return false;
    MIXERLINE line;
    line.dwComponentType = MIXERLINE_COMPONENTTYPE_DST_SPEAKERS;
    if (mixerGetLineInfo(mixerObject(), &line, MIXER_OBJECTF_HMIXER | MIXER_GETLINEINFOF_COMPONENTTYPE) !=
        MMSYSERR_NOERROR)
        return false;
    MIXERCONTROL control;
    MIXERLINECONTROLS controls;
    controls.dwLineID = line.dwLineID;
    controls.dwControlType = MIXERCONTROL_CONTROLTYPE_MUTE;
    controls.cControls = 1;
    controls.pamxctrl = &control;
    if (mixerGetLineControls(mixerObject(), &controls, MIXER_OBJECTF_HMIXER | MIXER_GETLINECONTROLSF_ONEBYTYPE) !=
        MMSYSERR_NOERROR)
        return false;
    m_sMasterMuteName = control.szName;
    m_dwMasterMuteID = control.dwControlID;
    return true;
}

bool Recorder::getMasterMute(int& nMuted)
{
    if (!m_hMixer)
        return false;
    MIXERCONTROLDETAILS_BOOLEAN value;
    MIXERCONTROLDETAILS details;
    details.dwControlID = m_dwMasterMuteID;
    details.cChannels = 1;
    details.cbDetails = sizeof(MIXERCONTROLDETAILS_BOOLEAN);
    details.paDetails = &value;
    if (mixerGetControlDetails(mixerObject(), &details, MIXER_OBJECTF_HMIXER | MIXER_GETCONTROLDETAILSF_VALUE) !=
        MMSYSERR_NOERROR)
        return false;
    nMuted = value.fValue;
    return true;
}

bool Recorder::setMasterMute(bool bMute)
{
    if (!m_hMixer)
        return false;
    MIXERCONTROLDETAILS_BOOLEAN value;
    value.fValue = bMute ? 1 : 0;
    MIXERCONTROLDETAILS details;
    details.dwControlID = m_dwMasterMuteID;
    details.cChannels = 1;
    details.cbDetails = sizeof(MIXERCONTROLDETAILS_BOOLEAN);
    details.paDetails = &value;
    return mixerSetControlDetails(mixerObject(), &details, MIXER_OBJECTF_HMIXER | MIXER_SETCONTROLDETAILSF_VALUE) ==
           MMSYSERR_NOERROR;
}

bool Recorder::muteMaster(bool bMute)
{
    if (!openMixer() || !findMasterMute())
        return false;
    return setMasterMute(bMute);
}

bool Recorder::unmuteMaster()
{
    muteMaster(false);
    return true;
}

bool Recorder::readSourceList(MIXERCONTROLDETAILS_LISTTEXT* pItems, DWORD nMaxItems, DWORD* pCount)
{
    *pCount = 0;
    if (!m_hMixer)
        return false;
    MIXERLINE line;
    line.dwComponentType = MIXERLINE_COMPONENTTYPE_DST_WAVEIN;
    if (mixerGetLineInfo(mixerObject(), &line, MIXER_OBJECTF_HMIXER | MIXER_GETLINEINFOF_COMPONENTTYPE) !=
        MMSYSERR_NOERROR)
        return false;
    MIXERCONTROL control;
    MIXERLINECONTROLS controls;
    controls.dwLineID = line.dwLineID;
    controls.cControls = 1;
    controls.pamxctrl = &control;
    bool found = false;
    for (DWORD type : {MIXERCONTROL_CONTROLTYPE_MIXER, MIXERCONTROL_CONTROLTYPE_MUX}) {
        controls.dwControlType = type;
        if (mixerGetLineControls(mixerObject(), &controls, MIXER_OBJECTF_HMIXER | MIXER_GETLINECONTROLSF_ONEBYTYPE) ==
            MMSYSERR_NOERROR) {
            found = true;
            break;
        }
    }
    if (!found)
        return false;
    m_sLineName = line.szName;
    m_sControlName = control.szName;
    m_dwControlType = control.dwControlType;
    m_dwControlID = control.dwControlID;
    m_dwItemCount = control.cMultipleItems;
    if (m_dwItemCount == 0)
        return false;
    const DWORD count = std::min(m_dwItemCount, nMaxItems);
    MIXERCONTROLDETAILS details;
    details.dwControlID = m_dwControlID;
    details.cChannels = 1;
    details.cMultipleItems = count;
    details.cbDetails = sizeof(MIXERCONTROLDETAILS_LISTTEXT);
    details.paDetails = pItems;
    if (mixerGetControlDetails(mixerObject(), &details, MIXER_OBJECTF_HMIXER | MIXER_GETCONTROLDETAILSF_LISTTEXT) !=
        MMSYSERR_NOERROR)
        return false;
    *pCount = count;
    return true;
}

int Recorder::findRecordSource(DWORD dwComponentType, CString& sName, bool bExactOnly)
{
    MIXERCONTROLDETAILS_LISTTEXT items[kMaxSources];
    DWORD count = 0;
    if (!readSourceList(items, kMaxSources, &count))
        return -1;
    for (DWORD i = 0; i < count; ++i) {
        MIXERLINE source;
        source.dwLineID = items[i].dwParam1;
        if (mixerGetLineInfo(mixerObject(), &source, MIXER_OBJECTF_HMIXER | MIXER_GETLINEINFOF_LINEID) ==
                MMSYSERR_NOERROR &&
            source.dwComponentType == dwComponentType) {
            sName = items[i].szName;
            return static_cast<int>(i);
        }
    }
    if (bExactOnly)
        return -1;
    for (DWORD i = 0; i < count; ++i)
        if (sName == items[i].szName)
            return static_cast<int>(i);
    return -1;
}

int Recorder::findRecordSourceByName(const CString& sName)
{
    MIXERCONTROLDETAILS_LISTTEXT items[kMaxSources];
    DWORD count = 0;
    if (!readSourceList(items, kMaxSources, &count))
        return -1;
    for (DWORD i = 0; i < count; ++i)
        if (sName == items[i].szName)
            return static_cast<int>(i);
    return -1;
}

bool Recorder::selectRecordSource(UINT nIndex, bool bValue)
{
    if (!m_hMixer || nIndex >= m_dwItemCount)
        return false;
    std::vector<MIXERCONTROLDETAILS_BOOLEAN> values(m_dwItemCount);
    MIXERCONTROLDETAILS details;
    details.dwControlID = m_dwControlID;
    details.cChannels = 1;
    details.cMultipleItems = m_dwItemCount;
    details.cbDetails = sizeof(MIXERCONTROLDETAILS_BOOLEAN);
    details.paDetails = values.data();
    if (mixerGetControlDetails(mixerObject(), &details, MIXER_OBJECTF_HMIXER | MIXER_GETCONTROLDETAILSF_VALUE) !=
        MMSYSERR_NOERROR)
        return false;
    if (m_dwControlType == MIXERCONTROL_CONTROLTYPE_MUX && bValue)
        for (auto& v : values)
            v.fValue = 0;
    values[nIndex].fValue = bValue ? 1 : 0;
    return mixerSetControlDetails(mixerObject(), &details, MIXER_OBJECTF_HMIXER | MIXER_SETCONTROLDETAILSF_VALUE) ==
           MMSYSERR_NOERROR;
}

bool Recorder::prepareRecording(DWORD dwSourceType, bool bShowErrors)
{
    // 1. The output devices, for the developer.
    if (initializePortAudio() == paNoError) {
        for (PaDeviceIndex i = 0; i < Pa_GetDeviceCount(); ++i)
            if (const PaDeviceInfo* info = Pa_GetDeviceInfo(i); info && info->maxOutputChannels > 0)
                OutputDebugString(CString(info->name) + "\n");
        terminatePortAudio();
    }

    if (!isMixerAvailable()) {
        if (bShowErrors)
            AfxMessageBox(kMixerNotAvailable);
        return true;
    }
    auto step = [bShowErrors](bool bDone, const char* failure) {
        if (!bDone && bShowErrors)
            AfxMessageBox(failure);
    };
    // 2-5. Full recording and wave-out volume, the source muted on the
    // speakers, the wave-out source unmuted.
    {
        CMixerLineControl volume(MIXERLINE_COMPONENTTYPE_DST_WAVEIN, dwSourceType, MIXERCONTROL_CONTROLTYPE_VOLUME,
                                 m_hCallbackWnd);
        step(volume.isFound() && volume.setValue(kFullVolume), kRecordVolumeFailed);
    }
    {
        CMixerLineControl mute(MIXERLINE_COMPONENTTYPE_DST_SPEAKERS, dwSourceType, MIXERCONTROL_CONTROLTYPE_MUTE,
                               m_hCallbackWnd);
        step(mute.isFound() && mute.mute(), kInputMuteFailed);
    }
    {
        CMixerLineControl volume(MIXERLINE_COMPONENTTYPE_DST_SPEAKERS, MIXERLINE_COMPONENTTYPE_SRC_WAVEOUT,
                                 MIXERCONTROL_CONTROLTYPE_VOLUME, m_hCallbackWnd);
        step(volume.isFound() && volume.setValue(kFullVolume), kWaveVolumeFailed);
    }
    {
        CMixerLineControl mute(MIXERLINE_COMPONENTTYPE_DST_SPEAKERS, MIXERLINE_COMPONENTTYPE_SRC_WAVEOUT,
                               MIXERCONTROL_CONTROLTYPE_MUTE, m_hCallbackWnd);
        step(mute.isFound() && mute.unmute(), kWaveUnmuteFailed);
    }
    // 6. The source selected as the recording line.
    CString name;
    const int index = openMixer() ? findRecordSource(dwSourceType, name, false) : -1;
    step(index >= 0 && selectRecordSource(static_cast<UINT>(index), true), kSelectSourceFailed);
    // 7. The microphone muted wherever it is mixed in.
    for (DWORD destination : {MIXERLINE_COMPONENTTYPE_DST_SPEAKERS, MIXERLINE_COMPONENTTYPE_DST_WAVEIN}) {
        CMixerLineControl microphone(destination, MIXERLINE_COMPONENTTYPE_SRC_MICROPHONE, MIXERCONTROL_CONTROLTYPE_MUTE,
                                     m_hCallbackWnd);
        microphone.mute();
    }
    return true;
}

// ---------------------------------------------------------------------------
// Recording

int Recorder::streamCallback(const void* input, void*, unsigned long frames, const PaStreamCallbackTimeInfo*,
                             PaStreamCallbackFlags, void* userData)
{
    auto* self = static_cast<Recorder*>(userData);
    self->m_Writer.write(static_cast<const float*>(input), static_cast<int>(frames));
    return paContinue;
}

bool Recorder::fail(const CString& text, bool bShowErrors)
{
    m_sLastError = text;
    if (bShowErrors)
        AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
    return false;
}

void Recorder::closeStream()
{
    if (m_pStream) {
        closePortAudioStream(m_pStream);
        m_pStream = nullptr;
    }
    if (m_bPortAudioInitialised) {
        terminatePortAudio();
        m_bPortAudioInitialised = false;
    }
}

bool Recorder::startRecording(const CString& path, int nDevice, int nChannels, double dSampleRate, bool bShowErrors)
{
    if (isRecording())
        return fail("A recording is already running.", bShowErrors);
    m_sLastError.Empty();
    const PaError init = initializePortAudio();
    if (init != paNoError)
        return fail(CString("The sound system could not be started: ") + Pa_GetErrorText(init), bShowErrors);
    m_bPortAudioInitialised = true;

    const PaDeviceIndex device = nDevice >= 0 ? nDevice : Pa_GetDefaultInputDevice();
    const PaDeviceInfo* info = device >= 0 && device < Pa_GetDeviceCount() ? Pa_GetDeviceInfo(device) : nullptr;
    if (!info || info->maxInputChannels < 1) {
        closeStream();
        return fail("There is no sound input to record from.", bShowErrors);
    }
    const int channels = std::clamp(nChannels, 1, info->maxInputChannels);
    const double rate = dSampleRate > 0 ? dSampleRate : info->defaultSampleRate;

    PaStreamParameters in{};
    in.device = device;
    in.channelCount = channels;
    in.sampleFormat = paFloat32;
    in.suggestedLatency = info->defaultLowInputLatency;
    const PaError supported = Pa_IsFormatSupported(&in, nullptr, rate);
    if (supported != paFormatIsSupported) {
        closeStream();
        return fail(CString("The sound input can not record ") + CString(std::to_string(channels)) + " channel(s) at " +
                        CString(std::to_string(static_cast<long>(std::lround(rate)))) + " Hz: " +
                        Pa_GetErrorText(supported),
                    bShowErrors);
    }

    CString error;
    if (!m_Writer.begin(path, channels, static_cast<int>(std::lround(rate)), &error)) {
        closeStream();
        return fail(error, bShowErrors);
    }
    PaError opened = Pa_OpenStream(&m_pStream, &in, nullptr, rate, paFramesPerBufferUnspecified, paClipOff,
                                   &Recorder::streamCallback, this);
    if (opened == paNoError)
        opened = Pa_StartStream(m_pStream);
    if (opened != paNoError) {
        if (m_pStream)
            Pa_CloseStream(m_pStream);
        m_pStream = nullptr;
        closeStream();
        m_Writer.abandon();
        return fail(CString("The sound input could not be opened for recording: ") + Pa_GetErrorText(opened),
                    bShowErrors);
    }
    return true;
}

bool Recorder::stopRecording(bool bShowErrors)
{
    if (!isRecording())
        return fail("Nothing is being recorded.", bShowErrors);
    closeStream();
    CString error;
    if (!m_Writer.finish(&error))
        return fail(error, bShowErrors);
    return true;
}
