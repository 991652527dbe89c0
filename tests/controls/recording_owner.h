// An owner object for knobs and sliders that records each call it gets.
#pragma once

#include "controls/control_owner.h"

#include <string>
#include <vector>

namespace velkari::test {

struct OwnerCall {
    std::string name;
    int a = 0;        // control index, x, or row
    float value = 0;  // value or steps
    bool notify = false;
    int sender = -1;  // 0 knob, 1 slider
    cqzVMRotaryFaderCtrl* knob = nullptr;
};

class RecordingOwner : public CControlOwner {
public:
    std::vector<OwnerCall> calls;

    size_t count(const std::string& name) const
    {
        size_t n = 0;
        for (const auto& c : calls)
            n += c.name == name ? 1 : 0;
        return n;
    }
    const OwnerCall* last(const std::string& name) const
    {
        for (auto it = calls.rbegin(); it != calls.rend(); ++it)
            if (it->name == name)
                return &*it;
        return nullptr;
    }

    void beginGroupDrag(UINT, int x, int, cqzVMRotaryFaderCtrl* k, int sender) override
    {
        calls.push_back({"beginGroupDrag", x, 0, false, sender, k});
    }
    void dragGroup(UINT, int x, int, cqzVMRotaryFaderCtrl* k) override { calls.push_back({"dragGroup", x, 0, false, -1, k}); }
    void endGroupDrag(UINT, int x, int, cqzVMRotaryFaderCtrl* k) override
    {
        calls.push_back({"endGroupDrag", x, 0, false, -1, k});
    }
    void onKnobGroupRightClick(int row, int, int index, bool, bool, int, cqzVMRotaryFaderCtrl* k) override
    {
        calls.push_back({"onKnobGroupRightClick", row, static_cast<float>(index), false, -1, k});
    }
    void onKnobChanged(int index, float value, bool notify) override
    {
        calls.push_back({"onKnobChanged", index, value, notify});
    }
    void onLcdKnobChanged(int lcd, int, float value, bool notify) override
    {
        calls.push_back({"onLcdKnobChanged", lcd, value, notify});
    }
    void refreshLcdForControl(int index, float value) override
    {
        calls.push_back({"refreshLcdForControl", index, value});
    }
    void stepAlphaWheel(int index, int steps) override
    {
        calls.push_back({"stepAlphaWheel", index, static_cast<float>(steps)});
    }
    int setAlphaWheelControlValue(int index, float value, bool notify) override
    {
        calls.push_back({"setAlphaWheelControlValue", index, value, notify});
        return 0;
    }
    void beginPaletteDrag(UINT, int x, int, cqzVMRotaryFaderCtrl* k, int sender) override
    {
        calls.push_back({"beginPaletteDrag", x, 0, false, sender, k});
    }
    void onMouseMoveKnob(UINT, int x, int, cqzVMRotaryFaderCtrl* k, int sender) override
    {
        calls.push_back({"onMouseMoveKnob", x, 0, false, sender, k});
    }
    void endPaletteDrag(UINT, int x, int, cqzVMRotaryFaderCtrl* k) override
    {
        calls.push_back({"endPaletteDrag", x, 0, false, -1, k});
    }
};

}  // namespace velkari::test
