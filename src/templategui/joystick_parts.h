// What the template GUI services need of the vector joystick and of its
// program dialog, which live with the joystick window's own code. The
// services hold one of these (not owned) and ask it; without one the
// joystick group has no joystick window and there is no program dialog,
// and every operation skips them as missing.
#pragma once

class CWnd;
class CGUICentralServices;

class CVectorJoystickParts {
public:
    virtual ~CVectorJoystickParts() = default;

    // A new vector joystick object for a joystick group, without its window
    // (the joystick panel makes that); the group owns and deletes it.
    virtual CWnd* newJoystick() = 0;
    // The embedded program dialog: its window is made hidden at the end of
    // initFromProject, for the services as its owner, and destroyed with the
    // groups (destroyGroups, which may run twice).
    virtual void createProgramDialog(CGUICentralServices* pServices) = 0;
    virtual void destroyProgramDialog() = 0;
    // The program dialog is shown.
    virtual bool isProgramDialogVisible() const { return false; }
    // Shows the program dialog for a joystick group of the services.
    virtual void openProgramDialog(CGUICentralServices* /*pServices*/, int /*nGroup*/) {}
    // The joystick's puck is no longer being dragged (the mouse left it).
    virtual void endPuckDrag(CWnd* /*pJoystick*/) {}
};
