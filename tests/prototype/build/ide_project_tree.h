// The user's click on a project's node in Code::Blocks' project tree (the
// "Management" panel at the left of its main window): the node is found by
// the project's icon, a small square whose top left quarter is pure red, the
// only such red in that panel. Code::Blocks' "Project > Remove files..."
// acts on the project selected there.
#pragma once

#include <string>

namespace velkari::test {

// Clicks the first project node of the window's tree through the X server of
// the display (pointer moved there, button 1 pressed and released); false
// with the reason when the window cannot be looked at or shows no project icon.
bool clickIDEProjectNode(const std::string& display, unsigned long window, std::string& reason);

}  // namespace velkari::test
