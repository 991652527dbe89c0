// CLCDGUILeftJOneByOneFourtyKnobs: the fixed-layout template GUI (dialog
// 293): an LCD with its alpha wheel, a vector joystick and forty knobs in
// banks, with the switch and radio banks, the assignable buttons, the LED
// meters and the text labels. The dialog is the window; its services base
// binds the slots to a plug-in record.
//
// In design mode (the GUI designer's tab) nothing it shows writes a
// plug-in variable. Outside design mode (over a loaded plug-in) its knobs,
// sliders, LCD and buttons write the plug-in's variables and tell the
// plug-in, and the plug-in's own messages (4024 to 4031, and 3026) bring it
// up to date.
#pragma once

#include "platform/ui/dialog.h"

class CDC;
#include "templategui/central_services.h"
#include "templategui/vector_joystick_parts.h"

class CLCDGUILeftJOneByOneFourtyKnobs : public CDialog, public CGUICentralServices {
    DECLARE_DYNAMIC(CLCDGUILeftJOneByOneFourtyKnobs)
public:
    enum { IDD = 293 };
    static constexpr UINT_PTR kMeterTimer = 5;
    static constexpr UINT kMeterPeriodMs = 50;

    explicit CLCDGUILeftJOneByOneFourtyKnobs(CWnd* pParent = nullptr);
    ~CLCDGUILeftJOneByOneFourtyKnobs() override;

    // Binds the template to a plug-in record and starts the meter timer;
    // the answer is the timer's.
    UINT_PTR initGUI(CPlugIn* pPlugIn, CWnd* pDesignerForm, int nFlag);

    BOOL OnInitDialog() override;
    // Whether the meter timer runs (for the owner and tests).
    bool isMeterTimerRunning() const { return m_bTimerRunning; }
    // How many groups were still registered when the meter timer stopped.
    int groupsAtTimerStop() const { return m_nGroupsAtTimerStop; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnCancel() override;
    void OnOK() override;

private:
    void paintTemplate();
    // Every knob, slider and transparent label keeps a copy of the composed
    // background under it, to draw itself over.
    void captureBackgrounds(CDC* pDC);
    void onBankButton(UINT nID);
    void stopMeterTimer();
    int countGroups() const;

    CTemplateJoystickParts m_JoystickPartsOwned;
    bool m_bTimerRunning = false;
    int m_nGroupsAtTimerStop = -1;
};
