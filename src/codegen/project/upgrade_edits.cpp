#include "codegen/project/upgrade_edits.h"

#include "codegen/project/project_file_io.h"
#include "codegen/source/file_support.h"
#include "codegen/source/text_file.h"
#include "platform/prompt.h"

#include <string>

namespace {

using std::string;
constexpr size_t npos = string::npos;

// The configuration groups of the two project kinds and where each ends.
constexpr const char* kVCProjDebug = "Name=\"Debug|Win32\"";
constexpr const char* kVCProjRelease = "Name=\"Release|Win32\"";
constexpr const char* kVCProjGroupEnd = "</Configuration>";
constexpr const char* kVCXProjDebug =
    "<ItemDefinitionGroup Condition=\"'$(Configuration)|$(Platform)'=='Debug|Win32'\">";
constexpr const char* kVCXProjRelease =
    "<ItemDefinitionGroup Condition=\"'$(Configuration)|$(Platform)'=='Release|Win32'\">";
constexpr const char* kVCXProjGroupEnd = "</ItemDefinitionGroup>";

constexpr const char* kVCXProjDefinitionsKey = "<PreprocessorDefinitions>";
constexpr const char* kVCXProjDebugDefinitions =
    "WIN32;_WINDOWS;WINDOWS=1;DEVELOPMENT=1;%(PreprocessorDefinitions)</PreprocessorDefinitions>";
constexpr const char* kVCXProjReleaseDefinitions =
    "WIN32=1;_WINDOWS;WINDOWS=1;RELEASE=1;%(PreprocessorDefinitions)</PreprocessorDefinitions>";
constexpr const char* kModuleDefinition = "<ModuleDefinitionFile>vst3plug.def</ModuleDefinitionFile>\n";
constexpr const char* kResourcesFilterId = "{bdd1600b-f277-467b-8323-4e69e45ad94e}";
constexpr const char* kFilterError = "Error CS:0087 when fixing .vcxproj.filters file.";

const char* extensionOf(UpgradeFile file)
{
    switch (file) {
    case UpgradeFile::VCProj: return ".vcproj";
    case UpgradeFile::VCXProj: return ".vcxproj";
    default: return ".vcxproj.filters";
    }
}

// One edit's view of its file: the text, the path for the messages, and the
// checks that tell the user what is wrong.
struct EditFile {
    string& text;
    CString path;
    bool bTellUser = true;

    bool notEmpty() const { return bTellUser ? verifyFileStringNotEmpty(CString(text), path) : !text.empty(); }
    // The position, when found; else the user is told which text is missing.
    bool found(size_t at, const string& what) const
    {
        if (!bTellUser)
            return at != npos;
        return verifyCriticalStringFound(at == npos ? -1 : static_cast<int>(at), CString(what), path);
    }
    // Where a configuration group ends: its end tag, else the end of the text.
    size_t groupEnd(size_t anchor, const char* endTag) const
    {
        const size_t at = text.find(endTag, anchor);
        return at == npos ? text.size() : at;
    }
    // The first occurrence from..limit (the whole text found inside it).
    size_t findWithin(const string& what, size_t from, size_t limit) const
    {
        const size_t at = text.find(what, from);
        return at != npos && at + what.size() <= limit ? at : npos;
    }
};

// The value after the key inside one configuration group becomes newValue;
// the old value and its end mark go. Nothing changes when the value is
// already there.
bool replaceValue(EditFile& file, const char* anchor, const char* groupEndTag, const string& key, char endMark,
                  const string& newValue)
{
    const size_t group = file.text.find(anchor);
    if (!file.found(group, anchor))
        return false;
    const size_t limit = file.groupEnd(group, groupEndTag);
    const size_t at = file.findWithin(key, group, limit);
    if (!file.found(at, key))
        return false;
    const size_t valueAt = at + key.size();
    if (file.text.compare(valueAt, newValue.size(), newValue) == 0)
        return true;
    const size_t end = file.text.find(endMark, valueAt);
    if (!file.found(end, key + "..." + (endMark == '"' ? "\"" : "")))
        return false;
    file.text = file.text.substr(0, valueAt) + newValue + file.text.substr(end + 1);
    return true;
}

// The text inserted before the anchor, unless the marker shows it is there.
bool insertBefore(EditFile& file, const string& anchor, const string& marker, const string& inserted)
{
    if (file.text.find(marker) != npos)
        return true;
    const size_t at = file.text.find(anchor);
    if (!file.found(at, anchor))
        return false;
    file.text.insert(at, inserted);
    return true;
}

// The text inserted after the anchor's end at; the line break that followed
// gives way to the inserted text, which starts with one.
void insertAfter(string& text, size_t end, const string& inserted)
{
    const size_t rest = end < text.size() && text[end] == '\n' ? end + 1 : end;
    text = text.substr(0, end) + inserted + text.substr(rest);
}

bool insertAfterAnchor(EditFile& file, const string& anchor, const string& marker, const string& inserted)
{
    if (file.text.find(marker) != npos)
        return true;
    const size_t at = file.text.find(anchor);
    if (!file.found(at, anchor))
        return false;
    insertAfter(file.text, at + anchor.size(), inserted);
    return true;
}

// The Release preprocessor definitions of a ".vcxproj"; a group without the
// element gets one before its closing "</ClCompile>".
bool setVCXProjReleaseDefinitions(EditFile& file)
{
    const size_t group = file.text.find(kVCXProjRelease);
    if (!file.found(group, kVCXProjRelease))
        return false;
    const size_t limit = file.groupEnd(group, kVCXProjGroupEnd);
    if (file.findWithin(kVCXProjDefinitionsKey, group, limit) != npos)
        return replaceValue(file, kVCXProjRelease, kVCXProjGroupEnd, kVCXProjDefinitionsKey, '\n',
                            kVCXProjReleaseDefinitions);
    const string close = " </ClCompile>";
    const size_t at = file.findWithin(close, group, limit);
    if (!file.found(at, close))
        return false;
    file.text = file.text.substr(0, at) + "   " + kVCXProjDefinitionsKey + kVCXProjReleaseDefinitions + "\n    " +
                file.text.substr(at + 1);
    return true;
}

// "vst3plug.def" as the module-definition file of one part of a ".vcxproj".
bool setModuleDefinition(EditFile& file, string& part)
{
    const string empty = "<ModuleDefinitionFile />";
    const string open = "<ModuleDefinitionFile>";
    const string close = "</ModuleDefinitionFile>";
    if (size_t at = part.find(empty); at != npos) {
        const size_t end = at + empty.size();
        part = part.substr(0, at) + kModuleDefinition + part.substr(end < part.size() && part[end] == '\n' ? end + 1 : end);
        return true;
    }
    if (size_t at = part.find(open); at != npos) {
        const size_t valueAt = at + open.size();
        const size_t end = part.find(close, valueAt);
        if (!file.found(end, close))
            return false;
        part = part.substr(0, valueAt) + "vst3plug.def" + part.substr(end);
        return true;
    }
    // The linker's settings take it, on a line of its own; a group without
    // them gets it before the end of its compiler settings.
    if (size_t at = part.find("</Link>"); at != npos) {
        const size_t lineStart = part.rfind('\n', at) == npos ? 0 : part.rfind('\n', at) + 1;
        if (part.find_first_not_of(" \t", lineStart) == at)
            part.insert(lineStart, string("      ") + kModuleDefinition);
        else
            part.insert(at, kModuleDefinition);
        return true;
    }
    const size_t at = part.find("</ClCompile>");
    if (!file.found(at, "</ClCompile>"))
        return false;
    part.insert(at, kModuleDefinition);
    return true;
}

bool setVCXProjModuleDefinition(EditFile& file, bool debugPart)
{
    const size_t group = file.text.find(kVCXProjRelease);
    if (!file.found(group, kVCXProjRelease))
        return false;
    // The Debug part is everything before the Release group, the Release
    // part that group.
    const size_t split = group + string(kVCXProjRelease).size();
    const size_t limit = file.groupEnd(group, kVCXProjGroupEnd);
    string head = file.text.substr(0, split);
    string release = file.text.substr(split, limit - split);
    if (!setModuleDefinition(file, debugPart ? head : release))
        return false;
    file.text = head + release + file.text.substr(limit);
    return true;
}

string resourcesFilter(const string& name)
{
    return "\t\t<Filter Name=\"Resources\">\n"
           "\t\t\t<File RelativePath=\".\\resources\\knobvst.png\"></File>\n"
           "\t\t\t<File RelativePath=\".\\" + name + ".rc\"></File>\n"
           "\t\t\t<File RelativePath=\".\\Velkari.uidesc\"></File>\n"
           "\t\t\t<File RelativePath=\".\\resource.h\"></File>\n"
           "\t\t</Filter>\n";
}

string projectItemGroups(const string& name)
{
    return "  <ItemGroup>\n"
           "    <Image Include=\"resources\\knobvst.png\" />\n"
           "  </ItemGroup>\n"
           "  <ItemGroup>\n"
           "    <ResourceCompile Include=\"" + name + ".rc\" />\n"
           "  </ItemGroup>\n"
           "  <ItemGroup>\n"
           "   <None Include=\"Velkari.uidesc\" />\n"
           "  </ItemGroup>\n";
}

string filterItemGroups(const string& name)
{
    return "   <ItemGroup>\n"
           "     <Image Include=\"resources\\knobvst.png\">\n"
           "        <Filter>Resources</Filter>\n"
           "      </Image>\n"
           "    </ItemGroup>\n"
           "    <ItemGroup>\n"
           "      <ResourceCompile Include=\"" + name + ".rc\">\n"
           "       <Filter>Resources</Filter>\n"
           "      </ResourceCompile>\n"
           "    </ItemGroup>\n"
           "    <ItemGroup>\n"
           "      <None Include=\"Velkari.uidesc\">\n"
           "      <Filter>Resources</Filter>\n"
           "      </None>\n"
           "  </ItemGroup>\n";
}

bool addResourceFilterEntry(EditFile& file)
{
    const string marker = "<ClInclude Include=\"resource.h\">";
    if (file.text.find(marker) != npos)
        return true;
    const string anchor = "VelkariDLL.h";
    const size_t at = file.text.find(anchor);
    if (!file.found(at, anchor))
        return false;
    const string close = "</ClInclude>";
    const size_t end = file.text.find(close, at + anchor.size());
    if (end == npos) {
        if (file.bTellUser)
            AfxMessageBox(kFilterError, MB_OK);
        return false;
    }
    insertAfter(file.text, end + close.size(),
                "\n    " + marker + "\n      <Filter>Resources</Filter>\n    </ClInclude>\n");
    return true;
}

UpgradeFile fileOfEdit(int edit)
{
    if (edit <= 2 || (edit >= 5 && edit <= 9))
        return UpgradeFile::VCProj;
    if (edit <= 13)
        return UpgradeFile::VCXProj;
    return UpgradeFile::Filters;
}

// The edits whose file must not be empty (the first of each file in a run).
bool checksEmpty(int edit) { return edit == 1 || edit == 3 || (edit >= 5 && edit <= 10) || edit == 14; }

bool makeEdit(int edit, EditFile& file, const string& name)
{
    switch (edit) {
    case 1:
        return replaceValue(file, kVCProjDebug, kVCProjGroupEnd, "PreprocessorDefinitions=\"", '"',
                            "WIN32;_WINDOWS;WINDOWS=1;DEVELOPMENT=1\"");
    case 2:
        return replaceValue(file, kVCProjRelease, kVCProjGroupEnd, "PreprocessorDefinitions=\"", '"',
                            "WIN32;_WINDOWS;WINDOWS=1;RELEASE=1\"");
    case 3:
        return replaceValue(file, kVCXProjDebug, kVCXProjGroupEnd, kVCXProjDefinitionsKey, '\n',
                            kVCXProjDebugDefinitions);
    case 4: return setVCXProjReleaseDefinitions(file);
    case 5: return insertBefore(file, "</Files>", "<Filter Name=\"Resources\">", resourcesFilter(name));
    case 6:
        return replaceValue(file, kVCProjDebug, kVCProjGroupEnd, "AdditionalDependencies=\"", '"',
                            "Diva2VST3d.lib base_vc9d.lib .\\resources\\Diva2VST3.res\"");
    case 8:
        return replaceValue(file, kVCProjRelease, kVCProjGroupEnd, "AdditionalDependencies=\"", '"',
                            "Diva2VST3.lib base_vc9.lib .\\resources\\Diva2VST3.res\"");
    case 7:
    case 9:
        return replaceValue(file, edit == 7 ? kVCProjDebug : kVCProjRelease, kVCProjGroupEnd,
                            "ModuleDefinitionFile=\"", '"', "vst3plug.def\"");
    case 10:
        return insertAfterAnchor(file, "VelkariDLL.h\" />", "<ClInclude Include=\"resource.h\" />",
                                 "\n    <ClInclude Include=\"resource.h\" />\n");
    case 11:
        return insertBefore(file, "<Import Project=\"$(VCTargetsPath)\\Microsoft.Cpp.targets",
                            "<ResourceCompile Include=\"" + name + ".rc\" />", projectItemGroups(name));
    case 12:
    case 13: return setVCXProjModuleDefinition(file, edit == 12);
    case 14:
        return insertAfterAnchor(file, "<ItemGroup>", "<Filter Include=\"Resources\">",
                                 string("\n    <Filter Include=\"Resources\">\n      <UniqueIdentifier>") +
                                     kResourcesFilterId + "</UniqueIdentifier>    </Filter>");
    case 15: return addResourceFilterEntry(file);
    case 16:
        return insertBefore(file, "</Project>", "<ResourceCompile Include=\"" + name + ".rc\">",
                            filterItemGroups(name));
    default: return false;
    }
}

}  // namespace

UpgradeEditTexts::UpgradeEditTexts(const CString& folder, const CString& projectName)
    : m_sFolder(folder), m_sProjectName(projectName)
{
}

CString UpgradeEditTexts::path(UpgradeFile file) const
{
    return projectFilePath(m_sFolder, m_sProjectName + extensionOf(file));
}

UpgradeEditTexts::Entry& UpgradeEditTexts::entry(UpgradeFile file)
{
    Entry& e = m_entries[static_cast<size_t>(file)];
    if (!e.bLoaded) {
        readExistingFile(path(file), e.original);
        e.text = e.original;
        e.bLoaded = true;
    }
    return e;
}

const UpgradeEditTexts::Entry& UpgradeEditTexts::entry(UpgradeFile file) const
{
    return m_entries[static_cast<size_t>(file)];
}

CString& UpgradeEditTexts::text(UpgradeFile file) { return entry(file).text; }

bool UpgradeEditTexts::changed(UpgradeFile file) const
{
    const Entry& e = entry(file);
    return e.bLoaded && e.text != e.original;
}

void UpgradeEditTexts::reload(UpgradeFile file)
{
    m_entries[static_cast<size_t>(file)] = Entry();
    entry(file);
}

bool UpgradeEditTexts::writeChanged(CString& failedPath)
{
    for (UpgradeFile file : {UpgradeFile::VCProj, UpgradeFile::VCXProj, UpgradeFile::Filters}) {
        if (!changed(file))
            continue;
        Entry& e = entry(file);
        if (!writeKeepingLineEnds(path(file), e.text)) {
            failedPath = path(file);
            return false;
        }
        e.original = e.text;
    }
    return true;
}

bool applyUpgradeEdit(int edit, UpgradeEditTexts& texts, bool bTellUser)
{
    const UpgradeFile which = fileOfEdit(edit);
    string text = texts.text(which).str();
    EditFile file{text, texts.path(which), bTellUser};
    if (checksEmpty(edit) && !file.notEmpty())
        return false;
    if (!makeEdit(edit, file, texts.projectName().str()))
        return false;
    texts.text(which) = CString(text);
    return true;
}

bool applyUpgradeEdits(int first, int last, UpgradeEditTexts& texts, bool bTellUser)
{
    for (int edit = first; edit <= last; ++edit)
        if (!applyUpgradeEdit(edit, texts, bTellUser))
            return false;
    return true;
}
