#include "platform/kits/mixer/mixer_line_control.h"

#include <vector>

CMixerLineControl::CMixerLineControl(DWORD dwDstType, DWORD dwSrcType, DWORD dwControlType, HWND hCallbackWnd)
{
    m_bFound = find(dwDstType, dwSrcType, dwControlType, hCallbackWnd);
}

CMixerLineControl::~CMixerLineControl()
{
    if (m_hMixer)
        mixerClose(m_hMixer);
}

bool CMixerLineControl::find(DWORD dwDstType, DWORD dwSrcType, DWORD dwControlType, HWND hCallbackWnd)
{
    if (mixerGetNumDevs() == 0) {
        m_result = MMSYSERR_NODRIVER;
        return false;
    }
    m_result = mixerOpen(&m_hMixer, 0, reinterpret_cast<DWORD_PTR>(hCallbackWnd), 0,
                         hCallbackWnd ? CALLBACK_WINDOW : 0);
    if (m_result != MMSYSERR_NOERROR) {
        m_hMixer = nullptr;
        return false;
    }

    MIXERLINE line;
    line.dwComponentType = dwDstType;
    m_result = mixerGetLineInfo(object(), &line, MIXER_OBJECTF_HMIXER | MIXER_GETLINEINFOF_COMPONENTTYPE);
    if (m_result != MMSYSERR_NOERROR)
        return false;
    if (dwSrcType != 0) {
        // The source of that type among the destination's connections.
        const DWORD destination = line.dwDestination;
        const DWORD connections = line.cConnections;
        bool found = false;
        for (DWORD i = 0; i < connections && !found; ++i) {
            MIXERLINE source;
            source.dwDestination = destination;
            source.dwSource = i;
            m_result = mixerGetLineInfo(object(), &source, MIXER_OBJECTF_HMIXER | MIXER_GETLINEINFOF_SOURCE);
            if (m_result != MMSYSERR_NOERROR)
                return false;
            if (source.dwComponentType == dwSrcType) {
                line = source;
                found = true;
            }
        }
        if (!found) {
            m_result = MIXERR_INVALLINE;
            return false;
        }
    }
    m_sLineName = line.szName;
    m_dwChannels = line.cChannels;

    MIXERCONTROL control;
    MIXERLINECONTROLS controls;
    controls.dwLineID = line.dwLineID;
    controls.dwControlType = dwControlType;
    controls.cControls = 1;
    controls.pamxctrl = &control;
    m_result = mixerGetLineControls(object(), &controls, MIXER_OBJECTF_HMIXER | MIXER_GETLINECONTROLSF_ONEBYTYPE);
    if (m_result != MMSYSERR_NOERROR)
        return false;
    m_dwControlID = control.dwControlID;
    m_sControlName = control.szName;
    return true;
}

bool CMixerLineControl::setValue(DWORD dwValue)
{
    if (!m_bFound)
        return false;
    std::vector<MIXERCONTROLDETAILS_UNSIGNED> values(m_dwChannels ? m_dwChannels : 1);
    for (auto& v : values)
        v.dwValue = dwValue;
    MIXERCONTROLDETAILS details;
    details.dwControlID = m_dwControlID;
    details.cChannels = static_cast<DWORD>(values.size());
    details.cbDetails = sizeof(MIXERCONTROLDETAILS_UNSIGNED);
    details.paDetails = values.data();
    m_result = mixerSetControlDetails(object(), &details, MIXER_OBJECTF_HMIXER | MIXER_SETCONTROLDETAILSF_VALUE);
    return m_result == MMSYSERR_NOERROR;
}

bool CMixerLineControl::setMuted(bool bMuted)
{
    if (!m_bFound)
        return false;
    MIXERCONTROLDETAILS_BOOLEAN value;
    value.fValue = bMuted ? 1 : 0;
    MIXERCONTROLDETAILS details;
    details.dwControlID = m_dwControlID;
    details.cChannels = 1;
    details.cbDetails = sizeof(MIXERCONTROLDETAILS_BOOLEAN);
    details.paDetails = &value;
    m_result = mixerSetControlDetails(object(), &details, MIXER_OBJECTF_HMIXER | MIXER_SETCONTROLDETAILSF_VALUE);
    return m_result == MMSYSERR_NOERROR;
}
