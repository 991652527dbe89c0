// The kinds of object the property dialog edits: for each, the message by
// which the frame asks the GUI host window to open the dialog, the messages
// the dialog sends back to apply and to remove, the window title and the
// caption of its main group. Kinds 0 to 8 are the group kinds; 10 and above
// are single objects.
#pragma once

#include "descgui/runtime/property_records.h"

namespace descgui {

struct PropertyDialogKind {
    int kind;
    // The frame's opening message; a second one (the horizontal slider) or 0.
    unsigned openMessage;
    unsigned otherOpenMessage;
    unsigned applyMessage;
    unsigned removeMessage;
    const char* title;
    const char* caption;
};

// Every kind, in kind order. The assignable button's title and caption carry
// the button number (1 to 3) in place of "%d".
const PropertyDialogKind* propertyDialogKinds(int* count);
// The entry of a kind; null for a number that names no kind.
const PropertyDialogKind* findPropertyDialogKind(int kind);
// The kind that an opening message asks for; -1 for any other message.
int kindOfOpenMessage(unsigned message);

// The dialog's other messages to the GUI host window.
inline constexpr unsigned kMsgSaveUserTemplate = 2079;  // lParam the edited view container
inline constexpr unsigned kMsgPropertyDialogClosed = 2084;  // posted, lParam 0
// The frame's message that only closes the dialog.
inline constexpr unsigned kMsgClosePropertyDialog = 2025;

}  // namespace descgui
