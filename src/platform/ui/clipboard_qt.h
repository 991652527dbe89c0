// The desktop clipboard as the clipboard backend (platform/clipboard.h).
#pragma once

// Installs the Qt clipboard as the backend of the clipboard functions.
void AfxInstallQtClipboard();
