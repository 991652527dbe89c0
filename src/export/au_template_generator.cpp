#include "export/au_template_generator.h"

#include "codegen/project/ide_file_entries.h"
#include "codegen/project/project_file_io.h"
#include "export/au_export.h"
#include "export/au_xcode_export.h"
#include "export/export_file_ops.h"
#include "export/template_sections.h"
#include "platform/folder.h"
#include "platform/path.h"
#include "platform/prompt.h"
#include "project/project_names.h"

namespace {

const char* const kBundleIdentifier = "jonvexdor.audiounit.AUResonantLPF";
const char* const kUnbalanced = "has unbalanced section markers (left unwritten): ";

bool isOS106(const CString& osVersion) { return osVersion == "10.6"; }

CString userSchemes(const CString& project, const CString& osVersion)
{
    return project + "\\xcuserdata\\" + (isOS106(osVersion) ? "jonathanvexdor" : "jonvexdor") +
           ".xcuserdatad\\xcschemes\\";
}

CString sharedSchemes(const CString& project) { return project + "\\xcshareddata\\xcschemes\\"; }

// The tree's shared scheme that becomes the template's own.
CString stockSharedScheme(const CString& osVersion, const CString& word)
{
    return isOS106(osVersion) ? CString("VKRIResonantLPF.xcscheme") : word + ".xcscheme";
}

CString installedTree(const CString& baseClassFolder, const CString& osVersion, AUTemplateKind kind)
{
    return joinPath(baseClassFolder, "AUFiles\\OS" + osVersion + "\\" + auTemplateWord(kind));
}

CString synthSource(const CString& baseClassFolder, const CString& osVersion)
{
    return joinPath(baseClassFolder, "AUFiles\\OS" + osVersion + "\\Velkari2AUSynthGUITemp.cpp");
}

struct Generation {
    AUTemplateKind kind;
    CString T;  // the template's folder
    CString osVersion;
    CString N;
    CString companyName;
    CString companyCode;
    CString plugInCode;
    bool bAddUIHelper;
    bool bSynth;
    CString baseClassFolder;
};

void generate(const Generation& g)
{
    const bool bGUI = g.kind == AUTemplateKind::GUI;
    const bool b106 = isOS106(g.osVersion);
    const CString W = auTemplateWord(g.kind);
    const CString P = auTemplateCodePlaceholder(g.kind);
    const CString& N = g.N;
    const CString& T = g.T;
    const CString bundle = auBundleIdentifier(N);
    const CString project = N + ".xcodeproj";
    const CString U = userSchemes(project, g.osVersion);
    const CString S = sharedSchemes(project);
    const CString source = "Source\\AUSource\\";
    const auto at = [&T](const CString& file) { return joinPath(T, file); };
    const auto toggle = [&g](CString& text) { return toggleTemplateSections(text, g.bAddUIHelper); };

    // The files take the template's name.
    moveInExport(T, W + ".xcodeproj", project);
    moveInExport(T, "Velkari2AUFilter.exp", N + ".exp");
    moveInExport(T, W + "_Prefix.pch", N + "_Prefix.pch");
    for (const char* extension : {".cpp", ".h", ".r"})
        moveInExport(T, source + "Velkari2AUFilter" + extension, source + N + extension);

    // The Xcode project with or without the UI helper's files.
    if (g.bAddUIHelper) {
        if (!DeleteFile(at(project + "\\projectNOUIC.pbxproj")))
            ScopedProjectFileFailures::note("could not be deleted: " + at(project + "\\projectNOUIC.pbxproj"));
    } else {
        if (!DeleteFile(at(project + "\\project.pbxproj")))
            ScopedProjectFileFailures::note("could not be deleted: " + at(project + "\\project.pbxproj"));
        moveInExport(T, project + "\\projectNOUIC.pbxproj", project + "\\project.pbxproj");
        if (!DeleteFile(at("pluginobjects.cpp")))
            ScopedProjectFileFailures::note("could not be deleted: " + at("pluginobjects.cpp"));
    }

    // The schemes.
    const bool bUserScheme = !bGUI || b106;
    if (bUserScheme)
        moveInExport(T, U + "VKRIResonantLPF.xcscheme", U + N + ".xcscheme");
    if (bGUI)
        moveInExport(T, S + stockSharedScheme(g.osVersion, W), S + N + ".xcscheme");

    rewriteExportFile(at("Info.plist"), {{W, N}, {kBundleIdentifier, bundle}});
    if (bGUI)
        rewriteExportFile(at("CocoaFilterView.plist"), {{kBundleIdentifier, bundle}});
    rewriteExportFile(at(project + "\\project.pbxproj"),
                      {{W, N}, {"Velkari2AUFilter", N}, {W + "_Prefix.pch", N + "_Prefix.pch"}});
    if (bUserScheme)
        rewriteExportFile(at(U + N + ".xcscheme"), {{W, N}});
    if (bGUI) {
        rewriteExportFile(at(S + N + ".xcscheme"), {{W, N}});
        rewriteExportFile(at(S + "CocoaUI.xcscheme"), {{W, N}});
    }
    if (bGUI && !b106)
        rewriteExportFile(at(U + "xcschememanagement.plist"), {{W, N}});
    else
        rewriteExportFile(at(U + "xcschememanagement.plist"), {{"VKRIResonantLPF", N}});
    if (bGUI && b106)
        rewriteExportFile(at(U + "CocoaUI.xcscheme"), {{W, N}});
    rewriteExportFile(at(project + "\\project.xcworkspace\\contents.xcworkspacedata"), {{W, N}});

    // The Audio Unit's source: the instrument's in place of the effect's.
    if (bGUI && g.bSynth)
        copyIntoExport(synthSource(g.baseClassFolder, g.osVersion), at(source + N + ".cpp"));
    ExportReplacements sourceWords = {{"Velkari2AUFilter", N}};
    if (bGUI)
        sourceWords.push_back({kBundleIdentifier, bundle});
    rewriteExportFile(at(source + N + ".cpp"), sourceWords, toggle, kUnbalanced);
    if (bGUI)
        rewriteExportFile(at("constants.h"), {}, toggle, kUnbalanced);
    rewriteExportFile(at(N + ".exp"), {{"Velkari2AUFilter", N}});

    // The component resource: type, codes and names.
    ExportReplacements resource;
    if (g.bSynth)
        resource.push_back({"kAudioUnitType_Effect", "kAudioUnitType_MusicDevice"});
    resource.push_back({"JVXD", codeLiteralText(g.companyCode)});
    resource.push_back({P, codeLiteralText(g.plugInCode)});
    resource.push_back({"JonVexdor", cStringText(g.companyName)});
    resource.push_back({g.kind == AUTemplateKind::Blank && b106 ? CString("BlankTemplate") : W, N});
    resource.push_back({"Velkari2AUFilter", N});
    rewriteExportFile(at(source + N + ".r"), resource);
    if (b106)
        return;

    // 10.7 and higher register the Audio Unit in Info.plist as well.
    ExportReplacements plist = {{"Velkari2AUFilter", N}, {W, N}, {kBundleIdentifier, bundle}};
    if (g.bSynth)
        plist.push_back({"aufx", "aumu"});
    plist.insert(plist.end(), {{"JVXD", xmlAttributeText(g.companyCode)},
                               {P, xmlAttributeText(g.plugInCode)},
                               {"JonVexdor", xmlAttributeText(g.companyName)},
                               {W, N},
                               {"Velkari2AUFilter", N}});
    rewriteExportFile(at("Info.plist"), plist);
    if (bGUI)
        rewriteExportFile(at("CocoaFilterView.strings"), {{kBundleIdentifier, bundle}});
}

bool runGenerator(const Generation& g, std::vector<CString>* failures)
{
    ScopedProjectFileFailures noted;
    generate(g);
    if (failures)
        failures->insert(failures->end(), noted.failures().begin(), noted.failures().end());
    return noted.empty();
}

}  // namespace

const char* auTemplateWord(AUTemplateKind kind)
{
    switch (kind) {
    case AUTemplateKind::Blank: return "TemplateBlank";
    case AUTemplateKind::VolumeMute: return "Template";
    case AUTemplateKind::GUI: return "TemplateGUI";
    }
    return "";
}

const char* auTemplateCodePlaceholder(AUTemplateKind kind)
{
    switch (kind) {
    case AUTemplateKind::Blank: return "TPBL";
    case AUTemplateKind::VolumeMute: return "TPLT";
    case AUTemplateKind::GUI: return "TPTG";
    }
    return "";
}

std::vector<CString> auTemplateStockFiles(AUTemplateKind kind, const CString& osVersion)
{
    const CString W = auTemplateWord(kind);
    const CString project = W + ".xcodeproj";
    const CString U = userSchemes(project, osVersion);
    const CString S = sharedSchemes(project);
    std::vector<CString> files = {project + "\\project.pbxproj",
                                  project + "\\projectNOUIC.pbxproj",
                                  project + "\\project.xcworkspace\\contents.xcworkspacedata",
                                  U + "xcschememanagement.plist",
                                  "Velkari2AUFilter.exp",
                                  W + "_Prefix.pch",
                                  "Info.plist",
                                  "pluginobjects.cpp",
                                  "Source\\AUSource\\Velkari2AUFilter.cpp",
                                  "Source\\AUSource\\Velkari2AUFilter.h",
                                  "Source\\AUSource\\Velkari2AUFilter.r"};
    if (kind != AUTemplateKind::GUI || isOS106(osVersion))
        files.push_back(U + "VKRIResonantLPF.xcscheme");
    if (kind == AUTemplateKind::GUI) {
        files.push_back(S + stockSharedScheme(osVersion, W));
        files.push_back(S + "CocoaUI.xcscheme");
        files.push_back("CocoaFilterView.plist");
        files.push_back("constants.h");
        files.push_back(isOS106(osVersion) ? U + "CocoaUI.xcscheme" : CString("CocoaFilterView.strings"));
    }
    return files;
}

std::vector<CString> missingAUTemplateStockFiles(const AUTemplateRequest& r, const CString& baseClassFolder)
{
    std::vector<CString> missing;
    for (const auto& [bMake, version] : {std::pair<bool, const char*>{r.bMakeOS106, "10.6"}, {r.bMakeOS107, "10.7"}}) {
        if (!bMake)
            continue;
        const std::pair<bool, AUTemplateKind> kinds[] = {{r.bBlankFX, AUTemplateKind::Blank},
                                                         {r.bVolumeMuteFX, AUTemplateKind::VolumeMute},
                                                         {r.bGUITemplate, AUTemplateKind::GUI}};
        for (const auto& [bKind, kind] : kinds) {
            if (!bKind)
                continue;
            const CString tree = installedTree(baseClassFolder, version, kind);
            for (const CString& file : auTemplateStockFiles(kind, version))
                if (!isExportFile(joinPath(tree, file)))
                    missing.push_back(toNativePath(joinPath(tree, file)));
            if (kind == AUTemplateKind::GUI && r.bSynth && !isExportFile(synthSource(baseClassFolder, version)))
                missing.push_back(toNativePath(synthSource(baseClassFolder, version)));
        }
    }
    return missing;
}

bool createAUBlankTemplate(const CString& templatesFolder, const CString& osVersion, const CString& name,
                           const CString& companyName, const CString& companyCode, const CString& plugInCode,
                           bool addUIHelper, const CString& baseClassFolder, std::vector<CString>* failures)
{
    return runGenerator({AUTemplateKind::Blank, joinPath(joinPath(templatesFolder, osVersion), name), osVersion, name,
                         companyName, companyCode, plugInCode, addUIHelper, false, baseClassFolder},
                        failures);
}

bool createAUVolumeMuteTemplate(const CString& templatesFolder, const CString& osVersion, const CString& name,
                                const CString& companyName, const CString& companyCode, const CString& plugInCode,
                                bool addUIHelper, const CString& baseClassFolder, std::vector<CString>* failures)
{
    return runGenerator({AUTemplateKind::VolumeMute, joinPath(joinPath(templatesFolder, osVersion), name), osVersion,
                         name, companyName, companyCode, plugInCode, addUIHelper, false, baseClassFolder},
                        failures);
}

bool createAUGUITemplate(const CString& templatesFolder, const CString& osVersion, const CString& name,
                         const CString& companyName, const CString& companyCode, const CString& plugInCode,
                         bool addUIHelper, bool synth, const CString& baseClassFolder, std::vector<CString>* failures)
{
    return runGenerator({AUTemplateKind::GUI, joinPath(joinPath(templatesFolder, osVersion), name), osVersion, name,
                         companyName, companyCode, plugInCode, addUIHelper, synth, baseClassFolder},
                        failures);
}

CString auTemplateNameMessage(const CString& name)
{
    if (name.IsEmpty())
        return "You must supply a class/project name";
    if (name.Find("Template") >= 0)
        return "The name can not contain the word 'Template'";
    if (name.Find("Velkari2AUFilter") >= 0)
        return "The name can not contain the word 'Velkari2AUFilter'";
    if (!isCppIdentifier(name))
        return "The name must be a valid C++ class name: letters, digits and underscores, starting with a letter "
               "or an underscore.";
    return CString();
}

bool createAUTemplates(const AUTemplateRequest& r, const CString& baseClassFolder)
{
    const CString name = r.bBlankFX ? r.blankName : r.bVolumeMuteFX ? r.volumeMuteName
                                                  : r.bGUITemplate  ? r.guiName
                                                                    : CString();
    if (!(r.bBlankFX || r.bVolumeMuteFX || r.bGUITemplate) || !(r.bMakeOS106 || r.bMakeOS107))
        return false;
    const CString problem = auTemplateNameMessage(name);
    if (!problem.IsEmpty()) {
        AfxMessageBox(problem);
        return false;
    }
    const std::vector<CString> missing = missingAUTemplateStockFiles(r, baseClassFolder);
    if (!missing.empty()) {
        AfxMessageBox("The AU template files are incomplete; no template was created. Missing:\n" +
                      joinedFailures(missing) + "\n\nAre you sure you have the proper version of Velkari?");
        return false;
    }
    if (!createAUTemplateFolders(r.templatesFolder, r.bMakeOS106, r.bMakeOS107, r.bBlankFX, r.bVolumeMuteFX,
                                 r.bGUITemplate, name, baseClassFolder))
        return false;

    bool bResult = true;
    std::vector<CString> failures;
    for (const auto& [bMake, version] : {std::pair<bool, const char*>{r.bMakeOS106, "10.6"}, {r.bMakeOS107, "10.7"}}) {
        if (!bMake)
            continue;
        if (r.bBlankFX)
            bResult &= createAUBlankTemplate(r.templatesFolder, version, r.blankName, r.companyName, r.companyCode,
                                             r.plugInCode, r.bAddUIHelper, baseClassFolder, &failures);
        if (r.bVolumeMuteFX)
            bResult &= createAUVolumeMuteTemplate(r.templatesFolder, version, r.volumeMuteName, r.companyName,
                                                  r.companyCode, r.plugInCode, r.bAddUIHelper, baseClassFolder,
                                                  &failures);
        if (r.bGUITemplate)
            bResult &= createAUGUITemplate(r.templatesFolder, version, r.guiName, r.companyName, r.companyCode,
                                           r.plugInCode, r.bAddUIHelper, r.bSynth, baseClassFolder, &failures);
    }
    if (!bResult && !failures.empty())
        AfxMessageBox("The AU Template " + name + " is incomplete. The first fault: the file " +
                      toNativePath(failures.front()));
    return bResult;
}

bool areAUTemplatesPresent(const CString& appFolder)
{
    const CString R = joinPath(appFolder, "BaseClassFiles");
    for (const char* folder : {"AUFiles", "AUFiles\\OS10.6", "AUFiles\\OS10.7",
                               "AUFiles\\OS10.6\\TemplateBlankVelkariResonantLPF", "AUFiles\\OS10.7\\VelkariResonantLPF"})
        if (GetFileAttributes(joinPath(R, folder)) == INVALID_FILE_ATTRIBUTES)
            return false;
    return true;
}
