#include "export/vst_template_generator.h"

#include "codegen/project/code_central_services.h"
#include "codegen/project/ide_file_entries.h"
#include "codegen/project/project_file_io.h"
#include "codegen/source/file_support.h"
#include "export/export_file_ops.h"
#include "export/vst_templates.h"
#include "export/vst_wrapper_export.h"
#include "platform/folder.h"
#include "platform/guid.h"
#include "platform/path.h"
#include "platform/prompt.h"
#include "project/dsp_project.h"

#include <functional>
#include <initializer_list>

namespace {

// The controller class identifier of the VST3 stock tree.
constexpr const char* kTemplateControllerClassId = "0x845207E6, 0xB5E24721, 0xA7B72D0E, 0x73E24C82";

constexpr const char* kCreateViewDeclaration = "virtual IPlugView* PLUGIN_API createView(FIDString name);";

// The bus set-up texts of the processor source.
constexpr const char* kInputBusComment = "// stereo input bus (FX ONLY)";
constexpr const char* kInputBusCall = "addAudioInput(STR16(\"AudioInput\"), SpeakerArr::kStereo);";
constexpr const char* kSynthBusComment = "// SYNTH: one stereo output bus";
constexpr const char* kEffectBusComment = "// FX: one input bus and one output bus of same channel count";
constexpr const char* kSynthBusTest = "if(numIns == 0 && numOuts == 1 && outputs[0] == SpeakerArr::kStereo)";
constexpr const char* kEffectBusTest = "if(numIns == 1 && numOuts == 1 && inputs[0] == outputs[0])";
constexpr const char* kEventBusComment = "// SYNTH: MIDI event input bus, 16 channels";
constexpr const char* kEventBusCall = "addEventInput(STR16(\"Event Input\"), 16);";
constexpr const char* kPassThroughComment = "// pass through";
constexpr const char* kPassThroughLeft =
    "(data.outputs[0].channelBuffers32[0])[sample] = (data.inputs[0].channelBuffers32[0])[sample];";
constexpr const char* kPassThroughRight =
    "(data.outputs[0].channelBuffers32[1])[sample] = (data.inputs[0].channelBuffers32[1])[sample];";
// The processor header's MIDI lines.
constexpr const char* kMIDIComment = "// --- for MIDI note-on/off";
constexpr const char* kMIDIDeclaration = "bool doProcessEvent(Event& vstEvent);";

// The markers each file holds.
constexpr unsigned kProcessorHeaderMarkers[] = {0xAA00, 0xAA11, 0xAA22, 0xAA33};
constexpr unsigned kProcessorSourceMarkers[] = {0xAA01, 0xAA12, 0xAA23, 0xAA34, 0xAA25, 0xAA36, 0x0056, 0x0067,
                                                0xAB56, 0xCD56, 0xAB78, 0xAB89, 0xFF00, 0xFF01, 0xFE00, 0xFE01};
constexpr unsigned kControllerSourceMarkers[] = {0xAA27, 0xAA38, 0xAA22, 0xAA33};

// One template text being edited; a section that cannot be cut is noted
// and keeps the file from being written.
struct TemplateText {
    CString text;
    std::vector<CString> problems;  // the sections that could not be cut

    void replace(const CString& from, const CString& to) { text.Replace(from, to); }
    // Every occurrence deleted; its line stays.
    void erase(const CString& part) { text.Replace(part, ""); }
    // Every occurrence deleted with the line break that ends it.
    void eraseLine(const CString& part) { text.Replace(part + "\n", ""); }
    void cut(unsigned uStart, unsigned uEnd)
    {
        if (!cutTemplateSection(text, uStart, uEnd))
            problems.push_back(vstTemplateMarker(uStart) + " .. " + vstTemplateMarker(uEnd));
    }
    template <size_t N>
    void eraseMarkers(const unsigned (&markers)[N])
    {
        for (unsigned marker : markers)
            erase(vstTemplateMarker(marker));
    }
};

// The file edited whole: written only when every section could be cut,
// else its sections' problems are noted (the refusal text is filled by the
// edit before the export's file step reads it).
void editTemplateFile(const CString& path, const std::function<void(TemplateText&)>& edit)
{
    CString refusal;
    rewriteExportFile(
        path, {},
        [&](CString& text) {
            TemplateText t{text, {}};
            edit(t);
            text = t.text;
            for (const CString& section : t.problems)
                refusal += (refusal.IsEmpty() ? "has no section " : ", ") + section;
            refusal += " (a marker is missing or the end comes before the start), so it was not written: ";
            return t.problems.empty();
        },
        refusal);
}

// A fresh class identifier for the one the template names; the template's
// stays when none can be made.
void newClassId(TemplateText& t, const char* templateId)
{
    GUID guid;
    if (CoCreateGuid(&guid))
        t.replace(templateId, processorClassIdText(guid));
}

std::vector<CString> missingFiles(const CString& root, const std::vector<CString>& files)
{
    std::vector<CString> missing;
    for (const CString& file : files)
        if (!isExportFile(joinPath(root, file)))
            missing.push_back(joinPath(root, file));
    return missing;
}

// What both generators do before writing: the target must be new and the
// stock tree whole; then the target is made. False after a message.
bool prepareTemplateFolder(const CString& templateFolder, const std::vector<CString>& files, const CString& folder,
                           const CString& target)
{
    if (GetFileAttributes(target) != INVALID_FILE_ATTRIBUTES) {
        AfxMessageBox("The template: " + target + " already exists. Please delete the folder or choose a new name");
        return false;
    }
    const std::vector<CString> missing = missingFiles(templateFolder, files);
    if (!missing.empty()) {
        AfxMessageBox(missingVSTTemplateFilesMessage(templateFolder, missing));
        return false;
    }
    if (!makeExportFolderIfMissing(folder) || !CreateDirectory(target)) {
        AfxMessageBox("Could not create VST Template Project folder. Check permissions.");
        return false;
    }
    return true;
}

// The target made when missing and the stock tree copied in; false after a
// message when the target cannot be made.
bool copyStockTree(const CString& templateFolder, const CString& target)
{
    if (!makeExportFolderIfMissing(target)) {
        AfxMessageBox("Could not create VST sub-folder. Check permissions.");
        return false;
    }
    if (!copyFolderRecursive(templateFolder, target))
        ScopedProjectFileFailures::note("could not be copied: " + templateFolder);
    noteUncopiedFiles(templateFolder, target);
    return true;
}

bool reportTemplateFailures(const ScopedProjectFileFailures& failures, const char* kind, const CString& target)
{
    if (failures.empty())
        return true;
    AfxMessageBox(CString("The ") + kind + " Template in " + target + " is incomplete:\n" +
                  joinedFailures(failures.failures()));
    return false;
}

}  // namespace

CString vstTemplateMarker(unsigned uMarker)
{
    CString marker;
    marker.Format("// --- VKRI 0x%04X", uMarker & 0xFFFFu);
    return marker;
}

bool cutTemplateSection(CString& text, unsigned uStart, unsigned uEnd)
{
    const CString start = vstTemplateMarker(uStart);
    const CString end = vstTemplateMarker(uEnd);
    const int nStart = text.Find(start);
    const int nEnd = text.Find(end);
    if (nStart < 0 || nEnd < 0 || nEnd < nStart + start.GetLength())
        return false;
    text = text.Left(nStart) + text.Mid(nEnd + end.GetLength());
    return true;
}

CString vst2StockTemplateFolder(const CString& baseClassFolder, bool bBlank, bool bControlList)
{
    const char* suffix = bBlank ? (bControlList ? "CUIControlList" : "Blank")
                                : (bControlList ? "CUIControlListVolMute" : "");
    return joinPath(baseClassFolder, CString("VST Files\\MultiFilter") + suffix);
}

CString vst3StockTemplateFolder(const CString& baseClassFolder)
{
    return joinPath(baseClassFolder, "VST Files\\VST3\\MultiFilterSynthTemplate");
}

std::vector<CString> vst2StockTemplateFiles()
{
    return {"MultiFilter.h",   "MultiFilter.cpp", "MultiFilterMain.cpp",
            "MultiFilter.def", "MultiFilter.sln", "MultiFilter.vcproj"};
}

std::vector<CString> vst3StockTemplateFiles()
{
    const CString schemes = "mac\\MultiFilter.xcodeproj\\xcuserdata\\jonvexdor.xcuserdatad\\xcschemes\\";
    return {"MultiFilter.def",
            "MultiFilter.rc",
            "MultiFilter.vcxproj.filters",
            "MultiFilter.sln",
            "MultiFilter_vc10.sln",
            "MultiFilter.vcproj",
            "MultiFilter.vcxproj",
            "mac\\config\\debug.xcconfig",
            "mac\\config\\release.xcconfig",
            "mac\\config\\MultiFilter.xcconfig",
            "mac\\MultiFilter.xcodeproj\\project.pbxproj",
            schemes + "MultiFilter.xcscheme",
            schemes + "xcschememanagement.plist",
            "mac\\MultiFilter.xcodeproj\\project.xcworkspace\\contents.xcworkspacedata",
            "mac\\Info.plist",
            "source\\VSTProcessor.h",
            "source\\VSTProcessor.cpp",
            "source\\VSTController.h",
            "source\\VSTController.cpp",
            "source\\factory.cpp"};
}

CString vstTemplateCompanyName(const CDSPProject* pProject)
{
    return pProject ? pProject->m_sCompanyName : CString("Your Company Name");
}

bool writeVST2TemplateFiles(const CString& templateFolder, const CString& targetFolder, const CString& name,
                            const CString& plugInCode, bool bSynth)
{
    ScopedProjectFileFailures failures;
    if (!copyStockTree(templateFolder, targetFolder))
        return false;
    const CString& N = name;
    moveInExport(targetFolder, "MultiFilter.h", N + ".h");
    rewriteExportFile(joinPath(targetFolder, N + ".h"), {{"MultiFilter", N}});
    moveInExport(targetFolder, "MultiFilter.cpp", N + ".cpp");
    ExportReplacements source = {{"MultiFilter", N}, {"MFlt", cStringText(plugInCode)}};
    if (bSynth)
        source.push_back({"m_bIsSynth = false", "m_bIsSynth = true"});
    rewriteExportFile(joinPath(targetFolder, N + ".cpp"), source);
    moveInExport(targetFolder, "MultiFilterMain.cpp", N + "Main.cpp");
    rewriteExportFile(joinPath(targetFolder, N + "Main.cpp"), {{"MultiFilter", N}});
    moveInExport(targetFolder, "MultiFilter.def", N + ".def");
    for (const char* suffix : {".sln", ".vcproj"}) {
        moveInExport(targetFolder, CString("MultiFilter") + suffix, N + suffix);
        rewriteExportFile(joinPath(targetFolder, N + suffix), {{"MultiFilter", N}});
    }
    return reportTemplateFailures(failures, "VST2", targetFolder);
}

bool writeVST3TemplateFiles(const CString& templateFolder, const CString& targetFolder, const CString& name,
                            const CString& plugInCode, bool bSynth, bool bBlank, const CString& companyName)
{
    ScopedProjectFileFailures failures;
    if (!copyStockTree(templateFolder, targetFolder))
        return false;
    const CString& N = name;
    const CString& T = targetFolder;

    // Windows files.
    for (const char* suffix : {".def", ".rc", ".vcxproj.filters"})
        moveInExport(T, CString("MultiFilter") + suffix, N + suffix);
    for (const char* suffix : {".sln", "_vc10.sln", ".vcproj", ".vcxproj"}) {
        moveInExport(T, CString("MultiFilter") + suffix, N + suffix);
        rewriteExportFile(joinPath(T, N + suffix), {{"MultiFilter", N}});
    }

    // Mac files, in order; the Xcode project's folder moves as a whole.
    const CString M = joinPath(T, "mac");
    rewriteExportFile(joinPath(M, "config\\debug.xcconfig"), {{"multifilter", N}});
    rewriteExportFile(joinPath(M, "config\\release.xcconfig"), {{"multifilter", N}});
    moveInExport(M, "config\\MultiFilter.xcconfig", "config\\" + N + ".xcconfig");
    rewriteExportFile(joinPath(M, "config\\" + N + ".xcconfig"), {{"MultiFilter", N}});
    moveInExport(M, "MultiFilter.xcodeproj", N + ".xcodeproj");
    const CString project = N + ".xcodeproj\\";
    rewriteExportFile(joinPath(M, project + "project.pbxproj"), {{"MultiFilter", N}});
    const CString schemes = project + "xcuserdata\\jonvexdor.xcuserdatad\\xcschemes\\";
    moveInExport(M, schemes + "MultiFilter.xcscheme", schemes + N + ".xcscheme");
    rewriteExportFile(joinPath(M, schemes + N + ".xcscheme"), {{"MultiFilter", N}});
    rewriteExportFile(joinPath(M, schemes + "xcschememanagement.plist"), {{"MultiFilter", N}});
    rewriteExportFile(joinPath(M, project + "project.xcworkspace\\contents.xcworkspacedata"), {{"MultiFilter", N}});
    rewriteExportFile(joinPath(M, "Info.plist"), {{"multifilter", N},
                                                  {"????", xmlAttributeText(plugInCode)},
                                                  {"multifilter", N},
                                                  {"Jon Vexdor", xmlAttributeText(companyName)}});

    // The sources: names, identifiers, and the sections of the kind.
    const CString S = joinPath(T, "source");
    const bool bVolumeMute = !bBlank;
    editTemplateFile(joinPath(S, "VSTProcessor.h"), [&](TemplateText& t) {
        t.replace("MultiFilter", N);
        if (bBlank)
            t.cut(0xAA00, 0xAA33);
        if (!bSynth) {
            t.eraseLine(kMIDIComment);
            t.eraseLine(kMIDIDeclaration);
            if (bVolumeMute)
                t.cut(0xAA00, 0xAA11);
        }
        t.eraseMarkers(kProcessorHeaderMarkers);
    });
    editTemplateFile(joinPath(S, "VSTProcessor.cpp"), [&](TemplateText& t) {
        newClassId(t, kTemplateProcessorClassId);
        t.replace("MultiFilter", N);
        if (bBlank)
            for (const auto& [uStart, uEnd] : {std::pair{0xAA01u, 0xAA34u}, std::pair{0xAA25u, 0xAA36u},
                                               std::pair{0xFF00u, 0xFF01u}, std::pair{0xFE00u, 0xFE01u}})
                t.cut(uStart, uEnd);
        if (bSynth) {
            t.eraseLine(kInputBusComment);
            t.eraseLine(CString("// ") + kInputBusCall);
            t.cut(0xAB78, 0xAB89);
        } else {
            t.replace(CString("// ") + kInputBusCall, kInputBusCall);
            t.replace(kSynthBusComment, kEffectBusComment);
            t.replace(kSynthBusTest, kEffectBusTest);
            t.erase(kEventBusComment);
            t.erase(kEventBusCall);
            t.cut(0xAB56, 0xCD56);
            t.cut(0x0056, 0x0067);
            if (bVolumeMute) {
                t.cut(0xAA01, 0xAA12);
                t.erase(kPassThroughComment);
                t.erase(kPassThroughLeft);
                t.erase(kPassThroughRight);
            }
        }
        t.eraseMarkers(kProcessorSourceMarkers);
    });
    editTemplateFile(joinPath(S, "VSTController.h"), [&](TemplateText& t) {
        t.replace("MultiFilter", N);
        if (bBlank)
            t.replace(kCreateViewDeclaration, CString("// ") + kCreateViewDeclaration);
    });
    editTemplateFile(joinPath(S, "VSTController.cpp"), [&](TemplateText& t) {
        newClassId(t, kTemplateControllerClassId);
        t.replace("MultiFilter", N);
        if (bBlank) {
            t.cut(0xAA27, 0xAA38);
            t.replace(vstTemplateMarker(0x00AC), "/*");
            t.replace(vstTemplateMarker(0x00BD), "*/");
        }
        t.eraseMarkers(kControllerSourceMarkers);
    });
    editTemplateFile(joinPath(S, "factory.cpp"), [&](TemplateText& t) {
        t.replace("MultiFilter", N);
        t.replace("Jon Vexdor", cStringText(companyName));
        if (!bSynth)
            t.replace("kInstrumentSynth", "kFx");
    });
    return reportTemplateFailures(failures, "VST3", targetFolder);
}

bool createVST2Template(bool bBlank, bool bControlList, bool bSynth, const CString& name, const CString& plugInCode,
                        const CString& folder)
{
    const CString templateFolder = vst2StockTemplateFolder(CCodeCentralServices::templateFolder(), bBlank, bControlList);
    const CString target = joinPath(folder, name);
    if (!prepareTemplateFolder(templateFolder, vst2StockTemplateFiles(), folder, target))
        return false;
    return writeVST2TemplateFiles(templateFolder, target, name, plugInCode, bSynth);
}

bool createVST3Template(bool bBlank, bool bSynth, const CString& name, const CString& plugInCode,
                        const CString& folder, const CString& companyName)
{
    const CString templateFolder = vst3StockTemplateFolder(CCodeCentralServices::templateFolder());
    const CString target = joinPath(folder, name);
    if (!prepareTemplateFolder(templateFolder, vst3StockTemplateFiles(), folder, target))
        return false;
    return writeVST3TemplateFiles(templateFolder, target, name, plugInCode, bSynth, bBlank, companyName);
}

CString vstTemplateResultMessage(const VSTTemplateChoices& choices, bool bVST2Made, bool bVST3Made)
{
    const CString vst2 = bVST2Made ? "Successfully created VST2 Template in the following directory:\n" +
                                         joinPath(choices.vst2Folder, choices.name)
                                   : CString("Failed to create VST2 Template.");
    const CString vst3 = bVST3Made ? "Successfully created VST3 Project in the following directory:\n" +
                                         joinPath(choices.vst3Folder, choices.name)
                                   : CString("Failed to create VST3 Template.");
    return vst2 + "\n\n" + vst3;
}

bool makeVSTTemplates(const VSTTemplateChoices& choices, const CString& companyName)
{
    const bool bVST2 = createVST2Template(choices.bBlank, choices.bControlList, choices.bSynth, choices.name,
                                          choices.plugInCode, choices.vst2Folder);
    const bool bVST3 = createVST3Template(choices.bBlank, choices.bSynth, choices.name, choices.plugInCode,
                                          choices.vst3Folder, companyName);
    AfxMessageBox(vstTemplateResultMessage(choices, bVST2, bVST3));
    return bVST2 && bVST3;
}
