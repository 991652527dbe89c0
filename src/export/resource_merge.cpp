#include "export/resource_merge.h"

namespace {

// The text's lines without their "\n" (a last line without one counts too).
std::vector<CString> linesOf(const CString& text)
{
    std::vector<CString> lines;
    int start = 0;
    while (start < text.GetLength()) {
        int end = text.Find('\n', start);
        if (end < 0)
            end = text.GetLength();
        lines.push_back(text.Mid(start, end - start));
        start = end + 1;
    }
    return lines;
}

// The number of lines that make up the first PNG block and what comes
// before it: the index of the first line that is no PNG line and follows a
// PNG line, or the line count when there is none.
size_t firstBlockEnd(const std::vector<CString>& lines)
{
    bool bSeenPNG = false;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (isPNGResourceLine(lines[i]))
            bSeenPNG = true;
        else if (bSeenPNG)
            return i;
    }
    return lines.size();
}

}  // namespace

bool isPNGResourceLine(const CString& line) { return line.Find(".PNG") > 0; }

CString pngImagePrefix(const CString& line)
{
    const int at = line.Find(".PNG");
    return at > 0 ? line.Left(at + 4) : CString();
}

CString pngImageFileName(const CString& line)
{
    CString name = pngImagePrefix(line);
    name.MakeLower();
    name.Trim();
    if (name.IsEmpty() || name.Find('/') >= 0 || name.Find('\\') >= 0 || name.Find("..") >= 0)
        return CString();
    return name;
}

ResourceMergeResult mergeResourceScripts(const CString& templateText, const CString& projectText)
{
    ResourceMergeResult result;
    const std::vector<CString> templateLines = linesOf(templateText);
    const size_t held = firstBlockEnd(templateLines);
    for (size_t i = 0; i < held; ++i)
        result.text += templateLines[i] + "\n";

    const std::vector<CString> projectLines = linesOf(projectText);
    const size_t projectEnd = firstBlockEnd(projectLines);
    for (size_t i = 0; i < projectEnd; ++i) {
        const CString& line = projectLines[i];
        if (!isPNGResourceLine(line) || templateText.Find(pngImagePrefix(line)) >= 0)
            continue;
        const CString image = pngImageFileName(line);
        if (image.IsEmpty()) {
            result.refusedLines.push_back(line);
            continue;
        }
        result.text += line + "\n";
        result.images.push_back(image);
    }

    for (size_t i = held; i < templateLines.size(); ++i)
        result.text += templateLines[i] + "\n";
    return result;
}
