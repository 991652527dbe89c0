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

    void showJoystickStep(int nJoystickGroup, const float (&values)[6]) override;
    void onJoystickProgramClosed(int nJoystickGroup) override;

    CVectorJSProgramDlg& programDialog() { return m_Dialog; }
    // The group's mix text: "A:" a "  C:" c "  B:" b "  D:" d.
    static void refreshMixText(CGUIControlGroup& group);

private:
    CGUIControlGroup* group(int nJoystickGroup) const;
    CGUICentralServices* m_pServices = nullptr;
    CVectorJSProgramDlg m_Dialog;
};
