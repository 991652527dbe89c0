// The files the program is installed with for plug-in projects. Beside the
// program lie "BaseClassFiles" (the plug-in SDK and the templates of new
// projects) and the first contents of two folders that the program expects
// in the user's data folder: "StockObjects" (ready-made DSP classes, a header
// and a source each) and "VSTFiles" (the module-definition file).
#pragma once

#include "platform/cstring.h"

// The program's template folder: the program folder + "\BaseClassFiles".
CString getTemplateFolder();

// While one lives, the template folder is the given folder instead (tests
// lay out template lists of their own there and leave the installation
// alone). The innermost one counts.
class ScopedTemplateFolder {
public:
    explicit ScopedTemplateFolder(const CString& folder);
    ~ScopedTemplateFolder();
    ScopedTemplateFolder(const ScopedTemplateFolder&) = delete;
    ScopedTemplateFolder& operator=(const ScopedTemplateFolder&) = delete;

private:
    CString m_previous;
};

// Copies every file of the program folder's "StockObjects" and "VSTFiles"
// into the same folders of the data folder, making them when they are
// missing. A file the data folder already has is kept (the user may have
// changed it). False when a folder could not be made or a file could not be
// copied; the other files are still copied.
bool installDataFolderFiles(const CString& appFolder, const CString& dataFolder);
