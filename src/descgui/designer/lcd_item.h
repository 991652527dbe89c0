// CLcdItem: one plug-in control as the LCD control's set-up lists it. The
// GUI host window builds one per control of the plug-in, in the plug-in's
// control order, and writes the membership back after the property dialog
// applies an LCD template; the LCD set-up dialog edits a copy.
#pragma once

#include <cstdint>
#include <string>

struct CLcdItem {
    // The control's name, shown in the lists.
    std::string name;
    // The control belongs to the LCD's list.
    bool inLcd = false;
    // The number of items in the array: the same in every item, so the first
    // item gives the array's length.
    std::int32_t count = 0;
    // The control's index in the plug-in's control list.
    std::int32_t controlIndex = 0;
    // The position in the LCD's list from 0; -1 when not in it.
    std::int32_t lcdPosition = -1;
};
