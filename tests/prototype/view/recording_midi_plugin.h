// An in-process plug-in for the prototype view's tests that writes down
// every MIDI call and joystick change it gets, and on which thread.
#pragma once

#include "audio/plugin/plugin.h"
#include "platform/cstring.h"
#include "../../audio/plugins/test_plugin_controls.h"

#include <array>
#include <string>
#include <thread>
#include <vector>

namespace velkari::test {

class CRecordingMIDIPlugIn : public CPlugIn {
public:
    CRecordingMIDIPlugIn()
    {
        m_PlugInName = const_cast<char*>("RecordingMIDI");
        for (UINT id : {5u, 9u, 40u, 99u})
            m_UIControlList.append(velkari_test_plugin::floatSlider(id, "Level", "m_fLevel", &m_fValues[m_nControls++],
                                                                    0.0f, 10.0f, 0.0f));
    }
    bool noteOnReceived(UINT c, UINT n, UINT v) override { return add("on %u %u %u", c, n, v); }
    bool noteOffReceived(UINT c, UINT n, UINT v, bool bAll) override
    {
        return add(bAll ? "off %u %u %u all" : "off %u %u %u", c, n, v);
    }
    bool modWheelReceived(UINT c, UINT v) override { return add("mod %u %u", c, v); }
    bool pitchBendReceived(UINT c, int nBend, float fNormalized) override
    {
        CString text;
        text.Format("bend %u %d %.6f", c, nBend, fNormalized);
        return record(text);
    }
    bool clockTickReceived() override { return record("clock"); }
    bool userInterfaceChange(int nControlId) override
    {
        m_changedControls.push_back(nControlId);
        return true;
    }
    bool handleJoystickChange(float a, float b, float c, float d, float x, float y) override
    {
        m_joystick.push_back({a, b, c, d, x, y});
        return true;
    }
    bool otherMidiMessageReceived(UINT c, UINT s, UINT d1, UINT d2) override
    {
        CString text;
        text.Format("other %u %u %u %u", c, s, d1, d2);
        return record(text);
    }

    // Binds control n of the list to (channel, command, controller).
    void bind(int n, UINT channel, UINT command, UINT controller)
    {
        CUICtrl* ctrl = m_UIControlList.getAt(n);
        ctrl->bMIDIControl = true;
        ctrl->uMIDIControlChannel = channel;
        ctrl->uMIDIControlCommand = command;
        ctrl->uMIDIControlName = controller;
    }

    std::vector<std::string> m_calls;
    std::vector<std::thread::id> m_threads;
    std::vector<int> m_changedControls;
    // The six joystick values of every handleJoystickChange, in their order A, B, C, D, X, Y.
    std::vector<std::array<float, 6>> m_joystick;
    float m_fValues[4] = {};
    int m_nControls = 0;

private:
    bool add(const char* format, UINT a, UINT b, UINT c)
    {
        CString text;
        text.Format(format, a, b, c);
        return record(text);
    }
    bool add(const char* format, UINT a, UINT b)
    {
        CString text;
        text.Format(format, a, b);
        return record(text);
    }
    bool record(const CString& text)
    {
        m_calls.emplace_back(text.GetString());
        m_threads.push_back(std::this_thread::get_id());
        return true;
    }
};

}  // namespace velkari::test
