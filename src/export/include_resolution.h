// Include resolution for the exported Visual Studio projects: the header and
// source names that the plug-in project's own Visual Studio project lists
// are located against the project folder; the framework's base files and
// the plug-in's own header and source are passed over; the others are the
// files to copy into the export, and each gets an entry in the exported
// project text, next to the entry of the template's "plugin.h" (headers) or
// "plugin.cpp" (sources).
//
// Entry path F: "source\" + the file's name with useSourceFolder, else the
// name alone (the name's own folders are dropped). An entry already in the
// text is not added again, but each accepted name still puts a line break
// after the anchor. Entries land directly after the anchor, so later ones
// stand above earlier ones. When the anchor or its closing is missing the
// step stops there with success: the names after it are not looked at.
//
// A listed file that cannot be found shows "Export error when trying to
// resolve #included files. ..." and gives false; the entries inserted
// before it stay in the text, which the caller then does not write.
#pragma once

#include "platform/collections_array.h"
#include "platform/cstring.h"

#include <memory>

class CCodeCentralServices;
class CDSPProject;

// The message shown for a listed file that cannot be found.
CString missingIncludeMessage(const CString& fullPath);

// ".vcproj" form (format 1 or 2): "\n\t\t\t<File RelativePath=\"F\"></File>\n"
// after the first "</File>" that follows the first "plugin.h" / "plugin.cpp".
// ".vcxproj" form (format 0 or 3): "    <ClInclude Include=\"F\" />" or
// "    <ClCompile Include=\"F\" />" after the first ">" that follows them.
// pResolved receives the full paths of the accepted files in order
// (headers first), null when none was accepted.
bool resolveIncludesVCProj(CCodeCentralServices& services, const CDSPProject& project, CString& text,
                           const CStringArray& headers, const CStringArray& sources, int format,
                           bool useSourceFolder, std::unique_ptr<CStringArray>& pResolved);

// ".vcxproj.filters" form: a "<ClInclude Include=\"F\">" block with
// "<Filter>" + filterName + "</Filter>" after the first "</ClInclude>" that
// follows the first "plugin.h", and the "<ClCompile" block after the first
// "</ClCompile>" that follows the first "plugin.cpp".
bool resolveIncludesVCXProj(CCodeCentralServices& services, const CDSPProject& project, CString& text,
                            const CStringArray& headers, const CStringArray& sources, const CString& filterName,
                            bool useSourceFolder);
