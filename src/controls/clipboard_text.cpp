#include "controls/clipboard_text.h"

#include "platform/clipboard.h"
#include "platform/prompt.h"

bool copyTextToClipboard(CString text)
{
    if (!OpenClipboard(nullptr))
        return false;
    EmptyClipboard();
    SetClipboardText(text);
    CloseClipboard();
    return true;
}

CString getTextFromClipboard()
{
    CString result;
    if (OpenClipboard(nullptr)) {
        if (IsClipboardFormatAvailable(CF_TEXT) || IsClipboardFormatAvailable(CF_OEMTEXT))
            result = GetClipboardText();
        else
            AfxMessageBox("There is no text data (ANSI) on the Clipboard.", MB_OK);
        CloseClipboard();
    }
    return result;
}
