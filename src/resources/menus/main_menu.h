// Menu 128: the main window's menu bar, and its accelerators.
#pragma once

#include "platform/ui/frame_wnd.h"
#include "platform/ui/menu.h"
#include "platform/ui/win_messages.h"
#include "resources/menu_template.h"

#include <iterator>

namespace velkari::res {

inline const MenuItemTemplate kMainFileItems[] = {
    {MF_STRING, 57600, "&New Project\tCtrl+N"},
    {MF_STRING, 57601, "&Open Project\tCtrl+O"},
    {MF_STRING, 32839, "E&dit Project"},
    {MF_STRING, 32861, "&Save Project As..."},
    {MF_STRING, 32846, "&Clear Project"},
    {MF_STRING, 32862, "&Import UI Controls from Project"},
    {MF_SEPARATOR, 0, nullptr},
    {MF_STRING, 32883, "Export Project as a &VST Project"},
    {MF_STRING, 32884, "Export Project as an AU Project"},
    {MF_SEPARATOR, 0, nullptr},
    {MF_STRING, 32852, "O&pen Projects Folder"},
    {MF_STRING, 32885, "Open &Current Project Folder"},
    {MF_SEPARATOR, 0, nullptr},
    // The recent-file list takes this item's place when the menu opens.
    {MF_STRING | MF_GRAYED, ID_FILE_MRU_FILE1, "Recent File"},
    {MF_SEPARATOR, 0, nullptr},
    {MF_STRING, 57665, "&Exit Velkari"},
};

// Placeholders: the main frame fills both menus from the document's lists.
inline const MenuItemTemplate kMainModulesItems[] = {
    {MF_STRING, 144, "MultiFilter"},
    {MF_STRING, 145, "10 Band EQ + Shelving"},
};

inline const MenuItemTemplate kMainUserPlugInsItems[] = {
    {MF_STRING, 179, "&Reload"},
};

inline const MenuItemTemplate kMainAudioMIDIItems[] = {
    {MF_STRING, 32838, "Load &Audio File"},
    {MF_STRING, 32854, "O&pen Audio File Folder"},
    {MF_STRING, 152, "&Setup Audio Devices"},
    {MF_SEPARATOR, 0, nullptr},
    {MF_STRING, 132, "&Play"},
    {MF_STRING, 133, "P&ause"},
    {MF_STRING, 134, "&Stop"},
    {MF_STRING, 174, "&Loop"},
    {MF_STRING, 146, "&Bypass"},
    {MF_STRING, 150, "&Process into WAV file"},
    {MF_SEPARATOR, 0, nullptr},
    {MF_STRING, 151, "&Sample Sound Card Input"},
    {MF_STRING, 153, "&Wave File Input"},
    {MF_STRING, 32807, "&Oscillators"},
    {MF_STRING, 32825, "&Synth PlugIn"},
    {MF_STRING, 32897, "&TMC Mode"},
    {MF_SEPARATOR, 0, nullptr},
    {MF_STRING, 32812, "Velkari &MIDI Piano Control"},
    {MF_STRING, 32865, "&Re-scan MIDI Devices"},
    {MF_SEPARATOR, 0, nullptr},
    {MF_STRING, 164, "Save Prese&t"},
    {MF_STRING, 32818, "Delete Pres&et"},
};

inline const MenuItemTemplate kMainPlugInItems[] = {
    {MF_STRING, 32845, "&Load"},
    {MF_STRING, 32826, "&Reset -- call prepareForPlay()"},
    {MF_STRING, 32827, "&Unload"},
    {MF_SEPARATOR, 0, nullptr},
    {MF_STRING, 164, "Save Prese&t"},
    {MF_STRING, 32818, "&Delete Preset"},
    {MF_SEPARATOR, 0, nullptr},
    {MF_STRING, 32851, "&Open PlugIns Folder"},
    {MF_STRING, 32855, "&Synchronize Code"},
    {MF_STRING, 32872, "Load &Remote VKRI DLL"},
    {MF_SEPARATOR, 0, nullptr},
    {MF_STRING, 32889, "&Add/Remove User Variable"},
};

inline const MenuItemTemplate kMainViewItems[] = {
    {MF_STRING, 32849, "&Prototype"},
    {MF_STRING, 32850, "&GUI Rezizido"},
    {MF_SEPARATOR, 0, nullptr},
    {MF_STRING, 173, "&Analyzer"},
    {MF_STRING, 32808, "&Oscillator"},
    {MF_STRING, 177, "&Block Diagram"},
    {MF_STRING, 59392, "&Toolbar"},
    {MF_STRING, 32906, "Sidechain Control"},
    {MF_STRING, 59393, "&Status Bar"},
    {MF_STRING, 181, "&Preferences"},
    {MF_STRING, 32813, "Status &Window"},
    {MF_STRING, 32832, "Customi&ze Velkari GUI"},
    {MF_STRING, 32860, "B&&W Velkari GUI"},
    {MF_SEPARATOR, 0, nullptr},
    {MF_STRING, 32820, "&Custom PlugIn GUI"},
};

inline const MenuItemTemplate kMainUtilitiesItems[] = {
    {MF_STRING, 32907, "Open &AU Export Folder"},
    {MF_STRING, 32908, "Open &VST Export Folder"},
    {MF_STRING, 32898, "Open Impulse &Response Folder"},
    {MF_SEPARATOR, 0, nullptr},
    {MF_STRING, 32899, "Install VSTGUI4"},
    // ---- the template generators ----
    // The VST2/VST3 template generator (the prototype view's makeVSTTemplate)
    // and the Audio Unit template generator (its makeAUTemplate).
    {MF_SEPARATOR, 0, nullptr},
    {MF_STRING, 32875, "&VST Template Generator"},
    {MF_STRING, 32873, "&AU Template Generator"},
    // ---- end of the template generators ----
};

inline const MenuItemTemplate kMainHelpItems[] = {
    {MF_STRING, 57664, "&About Velkari(tm)..."},
    {MF_STRING, 32886, "&Check for New Version"},
};

inline const MenuItemTemplate kMainMenuItems[] = {
    {MF_POPUP, 0, "&File", kMainFileItems, std::size(kMainFileItems)},
    {MF_POPUP, 0, "&Modules", kMainModulesItems, std::size(kMainModulesItems)},
    {MF_POPUP, 0, "&User Plug-Ins", kMainUserPlugInsItems, std::size(kMainUserPlugInsItems)},
    {MF_POPUP, 0, "&Audio/MIDI", kMainAudioMIDIItems, std::size(kMainAudioMIDIItems)},
    {MF_POPUP, 0, "&PlugIn", kMainPlugInItems, std::size(kMainPlugInItems)},
    {MF_POPUP, 0, "&View", kMainViewItems, std::size(kMainViewItems)},
    {MF_POPUP, 0, "&Utilities", kMainUtilitiesItems, std::size(kMainUtilitiesItems)},
    {MF_POPUP, 0, "&Help", kMainHelpItems, std::size(kMainHelpItems)},
};

inline const MenuTemplate kMainMenu = {128, kMainMenuItems, std::size(kMainMenuItems)};
inline const MenuTemplateRegistrar kMainMenuRegistrar{kMainMenu};

// Accelerators 128: Ctrl+N and Ctrl+O.
inline const ACCEL kMainAccelerators[] = {
    {static_cast<BYTE>(FVIRTKEY | FCONTROL), 'N', 57600},
    {static_cast<BYTE>(FVIRTKEY | FCONTROL), 'O', 57601},
};
inline const bool kMainAcceleratorsRegistered = [] {
    AfxRegisterAcceleratorTable(128, kMainAccelerators, static_cast<int>(std::size(kMainAccelerators)));
    return true;
}();

}  // namespace velkari::res
