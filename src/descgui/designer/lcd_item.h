// CLcdItem: one plug-in control as the LCD control's list set-up sees it.
// The LCD control of a description GUI steps through a list of plug-in
// controls with its alpha wheel; the items say which controls are in that
// list and in what order. The GUI host window builds them from the plug-in's
// controls when an LCD template is opened for editing and writes them back
// into the controls when the template is applied.
#pragma once

#include <string>
#include <vector>

struct CLcdItem {
    std::string name;
    bool inLcd = false;
    // The number of items in the list; the same in every item.
    int count = 0;
    // The control's index in the plug-in's control list.
    int controlIndex = 0;
    // Place in the LCD's list from 0; -1 when the control is not in it.
    int lcdPosition = -1;
};

using CLcdItemList = std::vector<CLcdItem>;
