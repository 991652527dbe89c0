// The template GUI dialog made over a test plug-in record, in design mode
// or over the plug-in (run mode), with helpers to add controls of every
// kind the template binds.
#pragma once

#include "template_test_support.h"

#include "controls/rotary_knob.h"
#include "resources/dialogs/lcd_gui_template_dialog.h"
#include "templategui/lcd_gui_template.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace velkari::test {

// A plug-in record that counts what it is told.
class CCountingPlugIn : public CTestPlugIn {
public:
    std::vector<int> changes;
    int joystickCalls = 0;
    float joystick[6] = {};
    bool userInterfaceChange(int nControlId) override
    {
        changes.push_back(nControlId);
        return true;
    }
    bool handleJoystickChange(float a, float b, float c, float d, float x, float y) override
    {
        ++joystickCalls;
        const float v[6] = {a, b, c, d, x, y};
        std::copy(std::begin(v), std::end(v), joystick);
        return true;
    }

    // A continuous control on a knob slot, shown, with a float variable.
    CUICtrl* addKnob(UINT id, int row, int column, float* pVariable, const char* name = "Gain",
                     float lo = 0.0f, float hi = 10.0f)
    {
        CUICtrl* c = addControl(id, row, column);
        c->uUserDataType = 1;
        c->fUserDisplayDataLoLimit = lo;
        c->fUserDisplayDataHiLimit = hi;
        c->m_pUserCookedFloatData = pVariable;
        setName(c, name);
        c->uControlTheme[5] = 1;  // value box shown
        return c;
    }
    // A list control (UINT) for a bank, a joystick axis or an LCD.
    CUICtrl* addList(UINT id, const char* list, UINT* pVariable, UINT type = 102)
    {
        CUICtrl* c = addControl(id, -1, -1, type);
        c->uUserDataType = 3;
        c->m_pUserCookedUINTData = pVariable;
        std::snprintf(c->m_cEnumeratedListText, sizeof c->m_cEnumeratedListText, "%s", list);
        c->cEnumeratedList = c->m_cEnumeratedListText;
        return c;
    }
    static void setName(CUICtrl* c, const char* name)
    {
        std::snprintf(c->m_cControlNameText, sizeof c->m_cControlNameText, "%s", name);
        c->cControlName = c->m_cControlNameText;
    }
    static void setUnits(CUICtrl* c, const char* units)
    {
        std::snprintf(c->m_cControlUnitsText, sizeof c->m_cControlUnitsText, "%s", units);
        c->cControlUnits = c->m_cControlUnitsText;
    }
};

// The dialog under test, deleted through its services base as its owners do.
class TemplateDialogTest : public UiTest {
protected:
    CCountingPlugIn plugIn;
    CLCDGUILeftJOneByOneFourtyKnobs* dialog = nullptr;

    void TearDown() override
    {
        close();
        UiTest::TearDown();
    }
    void close()
    {
        CGUICentralServices* services = dialog;
        dialog = nullptr;
        delete services;
    }
    // Makes the window and binds it to the plug-in record.
    void open(bool bDesignMode)
    {
        close();
        dialog = new CLCDGUILeftJOneByOneFourtyKnobs(nullptr);
        ASSERT_TRUE(dialog->Create(CLCDGUILeftJOneByOneFourtyKnobs::IDD, nullptr));
        dialog->m_bDesignMode = bDesignMode;
        dialog->initGUI(&plugIn, nullptr, 0);
    }
    void show()
    {
        dialog->ShowWindow(SW_SHOW);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog->widget()));
    }
    CGUIControlGroup* knobGroup(int i) const { return dialog->m_KnobGroups.getAt(i); }
    CGUIControlGroup* buttonGroup(int i) const { return dialog->m_ButtonGroups.getAt(i); }
    CGUIControlGroup* meter(int i) const { return dialog->m_Meters.getAt(i); }
    CGUIControlGroup* lcd() const { return dialog->m_Lcds.getAt(0); }
    CGUIControlGroup* wheel() const { return dialog->m_AlphaWheels.getAt(0); }
    CGUIControlGroup* joystick() const { return dialog->m_Joysticks.getAt(0); }
    static bool shown(const CWnd* p) { return p && p->GetSafeHwnd() && p->IsWindowVisible(); }
    CString lcdLine(int i) const { return lcd()->m_pLCDDisplay->GetLineText(i); }
};

}  // namespace velkari::test
