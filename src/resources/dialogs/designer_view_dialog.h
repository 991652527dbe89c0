// Form 171: the prototype view (a child form that fills the main window).
// Its panels, rack and displays are laid out by the view as it grows.
#pragma once

#include "platform/ui/win_styles.h"
#include "resources/dialog_template.h"

#define IDD_DESIGNER_VIEW 171

inline const DialogTemplate kDesignerViewDialog = {
    IDD_DESIGNER_VIEW, "", 0, 0, 640, 380,
    DS_SETFONT | WS_CHILD, "MS Shell Dlg", 8,
    nullptr, 0};

inline const DialogTemplateRegistrar kDesignerViewDialogRegistrar{kDesignerViewDialog};
