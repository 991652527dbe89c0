// Dialog 176, "Block Diagram": the picture of a second-order section
// (bitmap 138) and the list of the current module's coefficients. Modeless
// and without buttons: Enter, Escape and the close box hide it.
#pragma once

#include "resources/dialog_template.h"
#include "resources/dialogs/property_grid_items.h"

#include <iterator>

#define IDD_BLOCK_DIAGRAM 176
#define IDB_BLOCK_DIAGRAM 138
#define IDC_BLOCK_DIAGRAM_PICTURE 1007
#define IDC_COEFFICIENT_GRID 1121

inline const DialogItemTemplate kBlockDiagramItems[] = {
    // class            id                          text  style                 x    y    cx   cy
    {"STATIC",         IDC_BLOCK_DIAGRAM_PICTURE,  "",   SS_BITMAP,             7,   7, 375, 183},
    {"SysListView32",  IDC_COEFFICIENT_GRID,       "",   kPropertyGridStyle,  397,   7, 121, 182},
};

inline const DialogTemplate kBlockDiagramDialog = {
    IDD_BLOCK_DIAGRAM, "Block Diagram", 0, 0, 525, 199,
    DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU, "MS Shell Dlg", 8,
    kBlockDiagramItems, std::size(kBlockDiagramItems)};

inline const DialogTemplateRegistrar kBlockDiagramDialogRegistrar{kBlockDiagramDialog};
