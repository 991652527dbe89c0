// The designer's start from a project's template GUI: a project that uses
// the template custom GUI and has no description yet gets one written from
// its template GUI before the designer first opens it, so the layout the
// user made there carries over. Window-free.
#pragma once

#include <string>

class CDSPProject;

namespace descgui {

// The GUI type of a project whose template custom GUI is enabled.
inline constexpr int kTemplateGUIType = 68;

// When the project's GUI type is the template GUI and the folder holds no
// "Velkari.uidesc", the template-GUI description of the project is saved
// there (a temporary file renamed into place). True when it was written;
// false, with nothing written, otherwise. The project is not changed.
bool seedDescriptionFromTemplateGUI(const CDSPProject& project, const std::string& projectFolder);

}  // namespace descgui
