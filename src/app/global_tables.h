// The program's constant tables and shared lock: the colour choices of the
// colour combo boxes, the layout texts of the default group templates, the
// grid colours of the design frame, and the lock that serialises window searches.
#pragma once

#include "platform/cstring.h"
#include "platform/sync_lock.h"
#include "platform/types.h"

#include <cstring>

// One entry of a colour combo box; the name is at most 31 characters and zero-terminated.
struct ColourChoice {
    COLORREF colour;
    char name[32];
};

inline constexpr int kColourChoiceCount = 10;
// "- Add New Color -" first (it opens the colour editor), then the GUI library's standard colours.
extern const ColourChoice g_colourChoices[kColourChoiceCount];

inline constexpr int kLayoutTextCount = 10;
extern const char* const g_layoutTexts[kLayoutTextCount];

struct GridColour {
    BYTE red;
    BYTE green;
    BYTE blue;
    BYTE alpha;
};

struct NamedGridColour {
    const char* name;
    GridColour colour;
};

inline constexpr int kGridColourCount = 9;
extern const NamedGridColour g_gridColours[kGridColourCount];

// The grid colour named by setting ("black", "white", "grey"...), compared in
// table order; false and colour unchanged when the name matches none.
bool lookupGridColour(const char* setting, GridColour& colour);

// Sets any colour with red/green/blue/alpha members (the GUI library's colour)
// from the grid colour named by setting; leaves it unchanged for an unknown name.
template <typename Colour>
void applyGridColour(const char* setting, Colour& colour)
{
    GridColour found{};
    if (!lookupGridColour(setting, found))
        return;
    colour.red = found.red;
    colour.green = found.green;
    colour.blue = found.blue;
    colour.alpha = found.alpha;
}

// Fills a colour combo box: empties it, then adds each name with its colour as
// the entry's item data, stopping when the box runs out of space (a negative
// index from AddString).
template <typename ComboBox>
void fillColourChoices(ComboBox& combo)
{
    combo.ResetContent();
    for (const ColourChoice& choice : g_colourChoices) {
        const int index = combo.AddString(choice.name);
        if (index < 0)
            break;
        combo.SetItemData(index, static_cast<DWORD_PTR>(choice.colour));
    }
}

// Held while a window search stores its request and enumerates the top-level windows.
CCriticalSection& windowEngineLock();
