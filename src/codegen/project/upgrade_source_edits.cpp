#include "codegen/project/upgrade_source_edits.h"

#include "codegen/source/cpp_text.h"

#include <string>

namespace {

using std::string;

constexpr const char* kLastNewBitmap = "horizswitchsynth.png";

constexpr const char* kNewBitmaps[] = {
    "  <bitmap name=\"horizvuledoff\" path=\"horizvuledoff.png\" vkritype=\"vuoff\" />\n",
    "  <bitmap name=\"horizvuledoffinv\" path=\"horizvuledoffinv.png\" vkritype=\"vuoffinv\" />\n",
    "  <bitmap name=\"horizvuledon\" path=\"horizvuledon.png\" vkritype=\"vuon\" />\n",
    "  <bitmap name=\"horizvuledoninv\" path=\"horizvuledoninv.png\" vkritype=\"vuoninv\" />\n",
    "  <bitmap name=\"vertswitchfilters\" path=\"vertswitchfilters.png\" vkritype=\"vertswitch\" />\n",
    "  <bitmap name=\"horizswitchsynth\" path=\"horizswitchsynth.png\" vkritype=\"horizswitch\" />\n",
};

// Replaces the first occurrence of what by with; false when there is none.
bool replaceFirst(string& text, const string& what, const string& with)
{
    const size_t at = text.find(what);
    if (at == string::npos)
        return false;
    text.replace(at, what.size(), with);
    return true;
}

}  // namespace

bool addDescriptionBitmaps(CString& text)
{
    string s = text.str();
    if (s.find(kLastNewBitmap) != string::npos)
        return false;
    string lines;
    for (const char* line : kNewBitmaps)
        lines += line;
    if (!replaceFirst(s, "</bitmaps>", lines + " </bitmaps>"))
        return false;
    text = CString(s);
    return true;
}

bool updateDLLMainForVSTGUI4(CString& text, const CString& companyName)
{
    string s = text.str();
    const string before = s;

    const string creation = "CPlugIn* pVSTOb = new";
    const size_t at = s.find(creation);
    if (at != string::npos && s.compare(at < 3 ? 0 : at - 3, 3, "// ") != 0)
        s.insert(at, "// ");
    // Each change once: a text that shows it already is left alone.
    if (s.find("createObject,") == string::npos)
        replaceFirst(s, "pVSTOb,", "createObject,");

    const string companyDefinition = "#define stringCompanyName ";
    const string anchor = "static float g_fMUResult;\n";
    if (s.find(companyDefinition) == string::npos)
        replaceFirst(s, anchor, anchor + companyDefinition + cppStringLiteral(companyName).str() + "\n");
    const string guiCall = "&g_pGUIXML[0], g_nGUIXMLSize";
    if (s.find(guiCall + ", stringCompanyName)") == string::npos)
        replaceFirst(s, guiCall + ")", guiCall + ", stringCompanyName)");

    if (s == before)
        return false;
    text = CString(s);
    return true;
}
