#include "templategui/lcd_preview_title.h"

#include "app/version_info.h"

CString lcdPreviewTitle()
{
    CString version = CVersionInfo().getValue("ProductVersion");
    version.Replace(",", ".");
    return "Velkari " + version;
}
