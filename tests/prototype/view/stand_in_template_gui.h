// A maker and services that stand in for the template GUI's library: the
// maker makes a plain dialog and hands over the services, whose visible
// groups and extent the test sets.
#pragma once

#include "prototype/view/custom_gui_link.h"

#include "platform/ui/dialog.h"
#include "resources/dialog_template.h"

#include <vector>

namespace velkari::test {

inline const DialogItemTemplate kStandInItems[] = {{"STATIC", -1, "", 0, 0, 0, 10, 10}};
inline const DialogTemplate kStandInDialog = {64999, "", 0, 0, 200, 100, WS_POPUP | WS_CAPTION, "MS Shell Dlg", 8,
                                              kStandInItems, 1};

class CStandInServices : public CCustomGUIServices {
public:
    std::vector<int> x, y;
    bool visible = true;
    int fits = 0;
    int width = 300, height = 200;  // the groups' extent
    void setJoystickMidiX(int n) override { x.push_back(n); }
    void setJoystickMidiY(int n) override { y.push_back(n); }
    int getJoystickMix(float* a, float* b, float* c, float* d, float* px, float* py) const override
    {
        *a = 0.1f, *b = 0.2f, *c = 0.3f, *d = 0.4f, *px = 0.5f, *py = 0.6f;
        return 1;
    }
    bool hasVisibleGroups() const override { return visible; }
    bool fitWindowToGroups(int* pWidth, int* pHeight, int, int, int, bool bMove) override
    {
        if (pWidth)
            *pWidth = width;
        if (pHeight)
            *pHeight = height;
        fits += bMove ? 1 : 0;
        return true;
    }
};

class CStandInMaker : public CCustomGUIMaker {
public:
    CStandInServices services;
    int made = 0;
    HWND opener = nullptr;
    IPlugInCalls* calls = nullptr;
    CDialog* makeTemplateGUI(CPlugIn*, IPlugInCalls* pCalls, int, HWND hOpener, CCustomGUIServices** pp) override
    {
        ++made;
        opener = hOpener;
        calls = pCalls;
        auto* d = new CDialog;
        if (!d->CreateIndirect(kStandInDialog, nullptr)) {
            delete d;
            return nullptr;
        }
        *pp = &services;
        return d;
    }
};

}  // namespace velkari::test
