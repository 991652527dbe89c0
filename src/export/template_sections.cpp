#include "export/template_sections.h"

bool toggleTemplateSections(CString& text, bool addUIHelper)
{
    const char* keptStart = addUIHelper ? kHelperSectionStart : kPlainSectionStart;
    const char* keptEnd = addUIHelper ? kHelperSectionEnd : kPlainSectionEnd;
    const char* cutStart = addUIHelper ? kPlainSectionStart : kHelperSectionStart;
    const char* cutEnd = addUIHelper ? kPlainSectionEnd : kHelperSectionEnd;

    text.Replace(keptStart, "");
    text.Replace(keptEnd, "");

    const int cutEndLength = CString(cutEnd).GetLength();
    for (;;) {
        const int start = text.Find(cutStart);
        if (start < 0)
            return true;
        // Both searched from the beginning: a stray end marker before the
        // section is a fault of the text, not something to skip.
        const int end = text.Find(cutEnd);
        if (end < 0 || end < start)
            return false;
        text = text.Left(start) + "\n" + text.Mid(end + cutEndLength);
    }
}
