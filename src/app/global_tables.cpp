#include "global_tables.h"

const ColourChoice g_colourChoices[kColourChoiceCount] = {
    {0xFFFFFF, "- Add New Color -"},
    {0x000000, "~ BlackCColor"},
    {0xFFFFFF, "~ WhiteCColor"},
    {0x7F7F7F, "~ GreyCColor"},
    {0x0000FF, "~ RedCColor"},
    {0x00FF00, "~ GreenCColor"},
    {0xFF0000, "~ BlueCColor"},
    {0x00FFFF, "~ YellowCColor"},
    {0xFFFF00, "~ CyanCColor"},
    {0xFF00FF, "~ MagentaCColor"},
};

const char* const g_layoutTexts[kLayoutTextCount] = {
    "58, 15", "8, 22", "8, 40", "8, 58", "8, 76", "8, 94", "8, 112", "8, 130", "8, 148", "60, 20",
};

const NamedGridColour g_gridColours[kGridColourCount] = {
    {"black", {0, 0, 0, 96}},       {"white", {255, 255, 255, 96}}, {"grey", {191, 191, 191, 96}},
    {"red", {255, 0, 0, 96}},       {"green", {0, 255, 0, 96}},     {"blue", {0, 0, 255, 96}},
    {"yellow", {255, 255, 0, 96}},  {"magenta", {255, 0, 255, 96}}, {"cyan", {0, 255, 255, 96}},
};

bool lookupGridColour(const char* setting, GridColour& colour)
{
    if (!setting)
        return false;
    for (const NamedGridColour& entry : g_gridColours) {
        if (std::strcmp(setting, entry.name) == 0) {
            colour = entry.colour;
            return true;
        }
    }
    return false;
}

CCriticalSection& windowEngineLock()
{
    static CCriticalSection lock;
    return lock;
}
