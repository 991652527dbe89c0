// The template GUI's vector joysticks and joystick program dialog: the real
// parts behind the services' seam (joystick_parts.h). Each joystick group
// gets a CVectorJoystick; one program dialog serves the groups, with the
// template GUI as its owner: a step shown moves the group's joystick and
// rewrites its mix text, and closing the dialog puts the group's "JS
// Program" button out.
#pragma once

#include "prototype/joystick/vector_js_program_dlg.h"
#include "templategui/joystick_parts.h"

class CGUIControlGroup;

class CTemplateJoystickParts : public CVectorJoystickParts, public CJoystickProgramOwner {
public:
    CTemplateJoystickParts();
    ~CTemplateJoystickParts() override;

    CWnd* newJoystick() override;
    void createProgramDialog(CGUICentralServices* pServices) override;
    void destroyProgramDialog() override;
    bool isProgramDialogVisible() const override;
    void openProgramDialog(CGUICentralServices* pServices, int nGroup) override;
    void endPuckDrag(CWnd* pJoystick) override;

    void showJoystickStep(int nJoystickGroup, const float (&values)[6]) override;
    void onJoystickProgramClosed(int nJoystickGroup) override;

    CVectorJSProgramDlg& programDialog() { return m_Dialog; }

private:
    CGUICentralServices* m_pServices = nullptr;
    CVectorJSProgramDlg m_Dialog;
};
