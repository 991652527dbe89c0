// The palette's two messages as they reach the designer view: a user
// template saved by the GUI host window (2024, acted on while the User
// Tmplts tab is selected) and a double click on a palette row (2105).
// The palette's rows and their edits are the palette's own part; these
// two members are where it takes the messages over.
#include "descgui/designer/vstgui_designer_view.h"

void CVSTGUIDesignerView::onUserTemplateSaved()
{
    if (m_PaletteGrid.GetSafeHwnd())
        m_PaletteGrid.Invalidate();
}

void CVSTGUIDesignerView::editSelectedRow() {}
