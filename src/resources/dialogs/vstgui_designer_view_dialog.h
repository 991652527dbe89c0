// Form 2447: the description GUI designer view (a child form that fills the
// main window); the designer builds its editor window inside it.
#pragma once

#include "platform/ui/win_styles.h"
#include "resources/dialog_template.h"

#define IDD_VSTGUI_DESIGNER_VIEW 2447

inline const DialogTemplate kVSTGUIDesignerViewDialog = {
    IDD_VSTGUI_DESIGNER_VIEW, "", 0, 0, 640, 380,
    DS_SETFONT | WS_CHILD, "MS Shell Dlg", 8,
    nullptr, 0};

inline const DialogTemplateRegistrar kVSTGUIDesignerViewDialogRegistrar{kVSTGUIDesignerViewDialog};
