// Where the program keeps its files on this platform.
//
// The user's data root is $APPDATA when it is set (and not empty), else
// $XDG_DATA_HOME, else ~/.local/share; the program's data folder is
// "Velkari" under it. The configuration root (the registry profile) is
// $XDG_CONFIG_HOME, else ~/.config. The program folder is the folder of the
// running executable; the installed data ("BaseClassFiles"...) lies beside it.
#pragma once

#include "cstring.h"

inline constexpr const char* kProductFolderName = "Velkari";

CString getUserDataRoot();
// getUserDataRoot() + "/Velkari"
CString getVelkariDataFolder();
CString getUserConfigRoot();
// The user's home folder: $HOME, else the account's home, else "/tmp".
CString getUserHomeFolder();
// The running program's folder, without a trailing separator.
CString getAppFolder();
