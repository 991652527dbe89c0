// Any bytes as a plug-in's header and source (split at the first NUL byte)
// synchronised with a project of three controls. The marker regions are
// rewritten; everything outside them must stay as it was: checked on each
// region splice alone, on the header the whole synchronisation wrote, both
// as text and byte for byte (whatever its line ends), and on the source it
// wrote byte for byte.
#include "fuzz_support.h"

#include "codegen/source/code_synchronizer.h"
#include "codegen/source/marker_text.h"
#include "codegen/source/text_changes.h"
#include "codegen/source/text_file.h"
#include "project/dsp_project.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

namespace {

void addControl(CDSPProject& project, UINT type, UINT id, UINT dataType, const char* name, const char* variable)
{
    CUICtrl control;
    control.uControlType = type;
    control.uControlId = id;
    control.uUserDataType = dataType;
    control.nGUIRow = -1;
    control.nGUIColumn = -1;
    std::snprintf(control.m_cControlNameText, sizeof control.m_cControlNameText, "%s", name);
    std::snprintf(control.m_cVariableNameText, sizeof control.m_cVariableNameText, "%s", variable);
    control.cControlName = control.m_cControlNameText;
    control.cVariableName = control.m_cVariableNameText;
    project.m_UIControlList.append(control);
}

// The text before the region (through its start marker) and after it (from
// its end marker on), as the splice finds them; false when it finds none.
bool outside(const std::string& text, const char* start, const char* end, std::string& before, std::string& after)
{
    const size_t at = text.find(start);
    if (at == std::string::npos)
        return false;
    const size_t afterStart = at + std::string(start).size();
    const size_t endAt = text.find(end);
    if (endAt == std::string::npos || endAt < afterStart)
        return false;
    before = text.substr(0, afterStart);
    after = text.substr(endAt);
    return true;
}

void requireKept(const std::string& was, const std::string& now, const char* start, const char* end)
{
    std::string before, after;
    if (!outside(was, start, end, before, after))
        return;
    if (now.compare(0, before.size(), before) != 0 || now.size() < before.size() + after.size() ||
        now.compare(now.size() - after.size(), after.size(), after) != 0)
        std::abort();  // text outside the region changed
}

void spliceAlone(const std::string& text, const char* start, const char* end, const char* prefix)
{
    CString edited(text);
    CTextChanges changes;
    const bool bFound = spliceMarkedRegion(edited, start, end, "\tint m_nNew;", prefix, &changes);
    // The recorded change and the text around it make the edited text.
    std::string rebuilt;
    size_t readAt = 0;
    for (const TextChange& change : changes.changes()) {
        if (change.readBegin < readAt || change.readEnd > text.size() || change.newEnd > edited.str().size())
            std::abort();  // a change outside the texts
        rebuilt += text.substr(readAt, change.readBegin - readAt);
        rebuilt += edited.str().substr(change.newBegin, change.newEnd - change.newBegin);
        readAt = change.readEnd;
    }
    if (rebuilt + text.substr(readAt) != edited.str())
        std::abort();  // the recorded change is not the splice
    std::string before, after;
    // The splice may refuse more than a start before an end (a marker that
    // occurs twice, or inside another region), never less.
    if (bFound && !outside(text, start, end, before, after))
        std::abort();  // a splice without its markers in order
    if (bFound)
        requireKept(text, edited.str(), start, end);
    else if (edited.str() != text)
        std::abort();  // a refused splice changed the text
}

// The source's text before its first region (through the start marker),
// between the regions (from the first end marker through the second start
// marker) and after the second (from its end marker on) is as it was.
void requireKeptAround(const std::string& was, const std::string& now)
{
    const auto pieces = [](const std::string& text, std::string out[3]) {
        const size_t startA = text.find(kControlCreationStartMarker);
        const size_t endA = text.find(kControlCreationEndMarker);
        const size_t startB = text.find(kIndexTableStartMarker);
        const size_t endB = text.find(kIndexTableEndMarker);
        const size_t startLength = std::string(kIndexTableStartMarker).size();
        if (startA == std::string::npos || endA == std::string::npos || startB == std::string::npos ||
            endB == std::string::npos || !(startA < endA && endA < startB && startB < endB))
            return false;
        out[0] = text.substr(0, startA + std::string(kControlCreationStartMarker).size());
        out[1] = text.substr(endA, startB + startLength - endA);
        out[2] = text.substr(endB);
        return true;
    };
    std::string before[3], after[3];
    if (!pieces(was, before))
        return;
    if (!pieces(now, after))
        std::abort();  // the regions are gone from the written source
    for (int i = 0; i < 3; ++i)
        if (before[i] != after[i])
            std::abort();  // bytes outside the regions changed
}

std::string fileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    velkari::fuzz::silencePrompts();
    const std::string input(reinterpret_cast<const char*>(data), size);
    const size_t split = input.find('\0');
    const std::string header = input.substr(0, split);
    const std::string source = split == std::string::npos ? std::string() : input.substr(split + 1);

    spliceAlone(header, kDeclarationsStartMarker, kDeclarationsEndMarker, kCodeEndMarkerPrefix);
    spliceAlone(source, kControlCreationStartMarker, kControlCreationEndMarker, kCodeEndMarkerPrefix);
    spliceAlone(source, kIndexTableStartMarker, kIndexTableEndMarker, kTableEndMarkerPrefix);

    const std::string& folder = velkari::fuzz::scratchFolder();
    velkari::fuzz::writeScratchFile("Sync.h", reinterpret_cast<const std::uint8_t*>(header.data()), header.size());
    velkari::fuzz::writeScratchFile("Sync.cpp", reinterpret_cast<const std::uint8_t*>(source.data()), source.size());
    CString headerBefore;
    if (!readTextFile((folder + "/Sync.h").c_str(), headerBefore, false, 0))
        return 0;

    CDSPProject project;
    project.m_sProjectName = "Sync";
    project.m_sProjectFolder = folder.c_str();
    project.m_sHeaderFile = "Sync.h";
    project.m_sSourceFile = "Sync.cpp";
    addControl(project, FILTER_CONTROL_CONTINUOUSLY_VARIABLE, 0, floatData, "Gain", "m_fGain");
    addControl(project, FILTER_CONTROL_CONTINUOUSLY_VARIABLE, 1, intData, "Taps", "m_nTaps");
    addControl(project, FILTER_CONTROL_RADIO_SWITCH_VARIABLE, 41, UINTData, "Mode", "m_uMode");
    if (!synchronizeCode(&project))
        return 0;
    CString headerAfter;
    if (!readTextFile((folder + "/Sync.h").c_str(), headerAfter, false, 0))
        std::abort();
    requireKept(headerBefore.str(), headerAfter.str(), kDeclarationsStartMarker, kDeclarationsEndMarker);
    requireKept(header, fileBytes(folder + "/Sync.h"), kDeclarationsStartMarker, kDeclarationsEndMarker);
    // The source's bytes around and between its two regions, whatever its
    // line ends (a line between the regions among lines that all repeat).
    requireKeptAround(source, fileBytes(folder + "/Sync.cpp"));
    return 0;
}
