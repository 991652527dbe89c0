// The registry of window classes: dialog templates and CWnd::Create name a
// class ("BUTTON", "EDIT", "msctls_trackbar32", ...); the control that serves
// it registers a factory here. Names compare without regard to case.
#pragma once

#include "platform/types.h"

class CWnd;

using ControlFactory = CWnd* (*)();

// Registers (or replaces) the factory of a class name.
void AfxRegisterControlClass(const char* lpszClassName, ControlFactory factory);
// The factory of a class name; NULL when none is registered.
ControlFactory AfxFindControlClass(const char* lpszClassName);
// A new object of the registered class; NULL when none is registered.
CWnd* AfxCreateControlObject(const char* lpszClassName);

// Registers a class at static initialisation:
//     static const ControlClassRegistrar s_button("BUTTON", [] () -> CWnd* { return new CButton; });
// The window library is linked whole, so these registrations always run.
struct ControlClassRegistrar {
    ControlClassRegistrar(const char* lpszClassName, ControlFactory factory)
    {
        AfxRegisterControlClass(lpszClassName, factory);
    }
};
