// CCodeCentralServices: the code services of the prototype view (the view
// derives from it). On top of the IDE's start and close it holds what turns
// a project into files: the new project's folder, plug-in source and IDE
// project and solution files from the templates; the source files and stock
// objects that join or leave a project, in its plug-in header and in every
// IDE project file; the flags and the vendor in its sources; the toolset
// libraries and linker settings of the chosen IDE kind; and the text and
// file-list helpers of the wrapper exports. It is also the link through
// which the source synchronisation drives the IDE.
//
// Files are read whole (a missing file is never made by reading), changed in
// memory and written whole through a temporary file. Names that become file
// names are plain names: no folder part and no "..".
#pragma once

#include "codegen/ide/ide_launcher.h"
#include "codegen/source/code_sync_ide_link.h"
#include "codegen/source/ide_file_rewriter.h"
#include "platform/collections_array.h"
#include "platform/cstring.h"
#include "platform/types.h"

#include <functional>
#include <utility>
#include <vector>

class CDSPFilter;
class CDSPProject;
class CUICtrl;

// The Visual C++ toolsets and their prebuilt VST3 wrapper libraries.
enum class VCToolset { None, VC9, VC10, VC11, VC12, VC14 };

class CCodeCentralServices : public CCodeCentralIDE, public ICodeSyncIDELink {
public:
    CCodeCentralServices();
    ~CCodeCentralServices() override;

    // ---- the source synchronisation's link to the IDE ----
    bool isIDEWindowOpen(const CString& projectName) override;
    void resetCompiler() override;
    bool isCompilerLaunched() override;
    // Takes over an IDE already open on the open project, else starts one.
    bool launchCompiler() override;
    CString ideProgramName() const override;
    // Save All, proven (see CCompilerController::saveAllConfirmed): for an
    // IDE kind that gives no proof of its handling, at least the pause of
    // m_dwSaveWaitMs.
    bool saveAll(const CString& projectName, CString& reason) override;
    // The keys of the last Save All that failed waited in vain for a pause
    // of the user's input (see CIDEActivationGate).
    bool saveHeldForUsersInput() override { return m_bSaveHeldForUsersInput; }
    // Whether the IDE's keys that were held back for the reason given
    // (the controller's keysHeldBackReason, or a text that holds it) waited
    // in vain for a pause of the user's input.
    bool keysHeldForUsersInput(const CString& reason);
    // In a message box (the prototype view says it on its LCD and in its
    // status window instead).
    void reportNotSynchronized(const CString& reason) override;
    void sourcesRewritten(const CString& projectName) override;
    void fileRewritten(const CString& path) override;
    // While a synchronisation waits for the IDE, the window's events run: a
    // second one that they ask for waits for it (see holdSynchronization).
    bool isSynchronizing() const { return m_bSynchronizing; }
    // The open project's header and source follow the project (through the
    // IDE), and the plug-in's embedded GUI description and pictures follow
    // the project folder's description (embedPlugInResources). Every change
    // of the project asks through here. While the IDE cannot take a
    // synchronisation (holdSynchronization), nothing is sent to it and
    // nothing is written: the change stays in the project, the
    // synchronisation is owed (isSynchronizationOwed) and the result is false;
    // when the code already holds what the project makes of it, nothing is
    // owed and the result is true.
    bool synchronizeCode();
    // A change of the project waits for its synchronisation.
    bool isSynchronizationOwed() const { return m_bSynchronizationOwed; }
    // It waits because the IDE is busy, and follows by itself once the IDE
    // is free; a change whose synchronisation failed (changeLeftOwed) waits
    // for the next one the user asks for (Rebuild, Synchronize Code).
    bool isSynchronizationWaitingForIDE() const { return m_bSynchronizationOwed && !m_bOwedAfterFailure; }
    // A rename of a variable in the plug-in source (replaceInPlugInSource)
    // that the user asked for with a change of the project: the
    // synchronisation that follows the change does it first, so that it
    // waits with it while the IDE is busy. It stays queued until it is in
    // the source: one that a file stopped is told and tried again by the
    // next synchronisation.
    void queueVariableRename(const CString& oldName, const CString& newName);
    size_t queuedRenameCount() const { return m_queuedRenames.size(); }

    // ---- rewrites of the files the IDE may hold ----
    // The plug-in's header and source, its DLL main file, the generated
    // resource source and the IDE project files are rewritten through one
    // path (codegen/source/ide_file_rewriter.h): the IDE's Save All proven
    // first, a file read, edited and written only when its text changed,
    // read and edited again when it changed on disk before its write, and a
    // rewritten file given a time the IDE sees as new.
    // While one lives, every such rewrite of the services, and the code
    // synchronisation, goes through its rewriter: a command that rewrites
    // many files (Edit Project) has the IDE's save proven once for all of
    // them. Without one, each rewrite proves the save for itself.
    class CIDEFileEdits {
    public:
        CIDEFileEdits(CCodeCentralServices& services, const CString& projectName);
        ~CIDEFileEdits();
        CIDEFileEdits(const CIDEFileEdits&) = delete;
        CIDEFileEdits& operator=(const CIDEFileEdits&) = delete;
        // The IDE's Save All, asked for once and proven; false with the reason.
        bool proveSaved(CString& reason) { return m_rewriter.proveSaved(reason); }
        CIDEFileRewriter& rewriter() { return m_rewriter; }

    private:
        CCodeCentralServices& m_services;
        CIDEFileEdits* m_pOuter;
        CIDEFileRewriter m_rewriter;
    };
    // Reads the file, lets the edit change its text and writes it back when
    // it changed, through the rewriter of the living CIDEFileEdits (else one
    // of its own for the project). False when the file is missing, or (each
    // noted in the living ScopedProjectFileFailures) when it could not be
    // read or written, the IDE's save could not be proven or the file kept
    // changing on disk; else the edit's own answer. The edit may run more
    // than once, each time on the text read anew.
    bool rewriteIDEFile(const CString& projectName, const CString& path, const std::function<bool(CString&)>& edit);

    // Stores the open project in its project file; nothing without one.
    virtual void saveProject();

    // ---- folders ----
    // The program's "BaseClassFiles", the data folder's "VSTFiles",
    // "StockObjects" and "PlugIns".
    static CString templateFolder();
    static CString vstFilesFolder();
    static CString stockObjectsFolder();
    static CString plugInsFolder();
    // The projects of a folder (sub-folders N holding N.prj) and the stock
    // objects of the stock-objects folder (their headers' names, "FFT"
    // left out, which has an option of its own), each sorted by name.
    static void listProjects(const CString& projectsFolder, CStringArray& names);
    static void listStockObjects(CStringArray& names);
    // The chosen IDE kind (4000-4009; 0 without settings).
    int compilerKind() const;

    // ---- a new project (folder, plug-in source, IDE files) ----
    // Makes the project folder location\projectName with everything a new
    // plug-in project holds. solutionPath names the solution to join when
    // createNewSolution is off and receives the new solution's path when it
    // is on. A project made from the templates holds its factory preset
    // from the start; with keepSourceNames (a copy of a project under a new
    // name) its preset folder starts empty. On any failure after its
    // message: false, and nothing that it made is left on disk.
    bool createProjectFiles(const CString& location, const CString& projectName, const CString& headerFileName,
                            const CString& sourceFileName, CString& solutionPath, bool createNewSolution,
                            const CStringArray* addedProjects, const CStringArray* stockObjects, bool includeFFT,
                            bool useCustomVSTGUI, bool writeOwnGUI, bool outputOnlySynth, const CString& companyName,
                            bool keepSourceNames);

    // ---- sources of other projects ----
    // The own source files that a project's ".vcproj" (kind 0) or ".vcxproj"
    // (kind 1) names, SDK base files left out; base is the project folder
    // and name without extension. Null when there are none.
    CStringArray* listUserSourceFiles(const CString& base, int kind);
    static bool isSourceFile(const CString& fileName);
    // The quoted #include names of a file that are not SDK base files; null when none.
    CStringArray* listIncludedFiles(const CString& path);
    // 0 when a project's solution is a Visual Studio 2008 one, else 1.
    static int projectFileKindOf(const CString& solutionPath);
    // Copies the own files of each named project (projectsFolder\N) into the
    // destination; files there already are kept.
    bool copySourceFilesFromProjects(const CString& projectsFolder, const CString& destinationFolder,
                                     const CStringArray* projects);
    // Adds the includes of the named projects' headers, of the FFT object
    // and of the stock objects to the plug-in header of location\folder, and
    // the projects' own files, the FFT object, the synthesizer functions and
    // the stock objects to its ".vcproj", ".vcxproj" and ".cbp".
    void addSourceFilesToProject(const CString& location, const CString& folder, const CString& projectName,
                                 const CString& headerFileName, const CString& sourceFileName,
                                 const CStringArray* projects, const CStringArray* stockObjects, bool includeFFT,
                                 bool outputOnlySynth);
    // Renames an identifier in the plug-in source: whole identifiers only,
    // comments and string and character literals untouched. False when
    // either name is no identifier or the file cannot be read or written.
    bool replaceInPlugInSource(CDSPProject* pProject, const CString& oldName, const CString& newName);
    // The project's DLL main files become "VelkariDLL.*" from the templates.
    bool switchDLLMainFiles(CDSPProject* pProject);

    // ---- stock objects, the FFT object and the source flags ----
    bool includesStockObjects(const CString& projectFolder, const CString& projectName, const CString& headerFileName);
    bool includesFFT(const CString& projectFolder, const CString& projectName, const CString& headerFileName);
    bool usesOwnGUI(const CString& projectFolder, const CString& sourceFileName);
    bool usesCustomVSTGUI(const CString& projectFolder, const CString& sourceFileName);
    bool isVSTCompatibilityEnabled(const CString& projectFolder, const CString& sourceFileName);
    bool copyStockObjectFiles(const CString& sourceFolder, const CString& destinationFolder,
                              const CStringArray* stockObjects, bool withFFT);
    bool copyFFTFiles(const CString& sourceFolder, const CString& destinationFolder);
    bool removeStockObjectsFromProject(const CString& location, const CString& projectName,
                                       const CString& headerFileName, bool removeStockObjects, bool removeFFT);
    bool updateDLLModuleInfo(const CString& location, const CString& folder, const CString& projectName,
                             const CString& oldCompanyName, const CString& newCompanyName);
    bool setOutputOnlyFlag(const CString& location, const CString& folder, const CString& projectName,
                           const CString& sourceFileName, bool outputOnly);
    bool setCustomGUIFlags(const CString& location, const CString& folder, const CString& projectName,
                           const CString& sourceFileName, bool vstCompatible, bool useCustomVSTGUI, bool ownGUI);

    // ---- toolset libraries and linker settings (the open project) ----
    static VCToolset toolsetOfKind(int kind);
    // The eight files of a toolset's library set, in copying order.
    static std::vector<CString> toolsetLibraryFiles(VCToolset toolset);
    // The linker's dependency lists of a toolset; empty for none.
    static CString debugDependencies(VCToolset toolset);
    static CString releaseDependencies(VCToolset toolset);
    static CString platformToolsetText(VCToolset toolset);
    void deleteVC9VST3Libraries();
    void deleteVC10VST3Libraries();
    void deleteVC11VST3Libraries();
    void deleteVC12VST3Libraries();
    void deleteVC14VST3Libraries();
    void removeOtherToolsetVST3Libraries();
    void copyAllVST3Libraries(const CString& sourceFolder, const CString& destinationFolder);
    void copyVST3Libraries();
    void deleteProjectPDB();
    void updateLinkerSettings(const CString& projectFolder);
    void updateVST3LibraryReferences(const CString& projectFolder, bool forceLinkerUpdate);

    // ---- text surgery on exported sources ----
    CString removeKeyToLineEnd(const CString& text, const CString& key);
    bool addIncludeGuard(const CString& fileName, const CString& readPath, const CString& writePath);
    bool fixVSTGUIIncludePaths(CString& text);

    // ---- file lists ----
    // The names with the suffix that a project file's text quotes, whole
    // and copied (quotedFileNames: each name runs from its quote to the
    // next, found in time and memory linear in the text); for ".h" the
    // headers of both extensions, ".h" and ".hpp" (quotedHeaderNames).
    // Always true.
    bool collectQuotedFileNames(CStringArray& names, const CString& text, int projectKind, const CString& suffix);
    static bool isBaseClassFile(const CString& fileName);
    // The path resolved against the folder (a relative path may use
    // backslashes), without touching the process's current directory;
    // fileName receives its last component.
    CString getFullPath(const CString& baseFolder, const CString& relativePath, CString& fileName);

    // ---- extra-file lists and Xcode project entries ----
    CString readExtraListKey(int lineIndex, int listNumber, const CString& kind);
    bool removeExtraXcodeEntries(const CString& projectFilePath);
    CString readExtraPNGList(int listNumber, int imageNumber, const CString& imageName, bool vst);
    CString readExtraSourceList(int listNumber, int fileIndex, const CString& kind, const CString& fileName, bool vst);
    bool addXcodeFileEntries(const CString& projectFilePath, const CString& anchorName, const CString& entry1,
                             const CString& entry2, const CString& entry3, const CString& entry4,
                             const CString& fileName, int reserved);
    bool fixXcodeResourcePaths(const CString& projectFilePath, const CString& anchorName, const CString& entry1,
                               const CString& entry2, const CString& entry3, const CString& entry4,
                               const CString& entry5, const CString& fileName, bool headerForm, bool isResource);
    void createPlaceholderSourceFiles(const CString& folder);

    // ---- the current plug-in contract in an older project ----
    // The base-class files of the contract, in copying order, and their copy
    // from the template folder into a project folder (overwriting; a file
    // that cannot be copied is passed over). The number copied.
    static const std::vector<CString>& baseClassFileNames();
    static int copyBaseClassFiles(const CString& projectFolder) { return copyBaseClassFiles(projectFolder, templateFolder()); }
    static int copyBaseClassFiles(const CString& projectFolder, const CString& fromFolder);
    // The project's header and source take the current processing
    // signatures (a declaration and its definition together or not at all),
    // saved by the IDE that is open on the project (started only when none
    // is). False after its message when a file cannot be read or written.
    bool upgradePlugInSignatures(CDSPProject* pProject);
    // The folder's VST2 wrapper set replaced by the program's when either of
    // its two libraries is older than the program's.
    static void refreshVST2Libraries(const CString& folder) { refreshVST2Libraries(folder, templateFolder()); }
    static void refreshVST2Libraries(const CString& folder, const CString& programFolder);

    // ---- opening a project: its IDE files, its solution, its stock files ----
    // The plug-ins folder as the IDE project files name it, with a
    // separator at its end (XML-escaped).
    static CString plugInsOutputFolderText();
    // The project's IDE files build into the plug-ins folder and debug with
    // this program: the output folders and files of the ".vcproj" and the
    // ".vcxproj" (the plain output folders too for the 2012-2015 kinds), the
    // debugger commands of the ".vcproj.user" and ".vcxproj.user", and the
    // shared object and host program of the ".cbp". A file is written only
    // when it changed; missing files stay missing. The number written.
    int rewriteIDEOutputPaths(const CString& folder, const CString& projectName);
    // The ".h" and ".cpp" lists of the IDE projects made to name the same
    // files: the master (the ".vcproj" in a Visual Studio 2008 solution,
    // else the ".vcxproj") takes what the ".cbp" adds, and gives its names
    // to the other Visual Studio project and to the ".cbp". The number of
    // files written.
    int syncIDEFileLists(const CString& folder, const CString& projectName, const CString& headerFile,
                         const CString& sourceFile);
    // A new solution of the kind for the project, made from the template.
    static CString defaultSolutionText(int kind, const CString& projectName);
    // The project file that a solution names for a kind.
    static CString solutionProjectFileName(int kind, const CString& projectName);
    // The default solution written as folder\name.sln (solutionPath set);
    // false after its message.
    bool writeDefaultSolution(const CString& folder, const CString& projectName, CString& solutionPath);
    // The project joins a solution chosen by the user; false after its
    // message when the file is no solution (nothing written then).
    bool joinSolution(const CString& solutionPath, const CString& folder, const CString& projectName);
    // A project folder without "lookuptables.h" gets the stock SDK set of
    // an installation that has it (copied over the project's); the number copied.
    static int restoreStockSDKFiles(const CString& folder) { return restoreStockSDKFiles(folder, templateFolder()); }
    static int restoreStockSDKFiles(const CString& folder, const CString& fromFolder);

    // ---- the upgrade of a project made by an older version (on opening) ----
    // Both work on the open project and the folder that holds its project
    // file, and do nothing without an open project. The first copies the
    // framework base files in again when the project's stamp is older than
    // 6.6.1.6 (a "pluginobjects.cpp" of the project's own is kept). The
    // second brings the project's files up to the running program by its two
    // stamps (see upgrade_stamps.h), removes the other toolsets' wrapper
    // libraries, tells the user when the Visual Studio project changed and
    // saves the project; true when it told the user. A step that fails stops
    // it after its message with false, the project unsaved and the files of
    // the failing step as they were.
    void refreshPlugInBaseFiles(const CString& folder);
    bool upgradeProject(const CString& folder);
    // The running program's "ProductVersion" (tests give their own).
    virtual CString productVersionText() const;

private:
    // The upgrade's stages; bAnnounced tells whether the user has been told
    // that the project is being updated. False after their message when
    // they stop. A project that already holds what a stage brings (made
    // from the current templates, only without its stamps) is left as it
    // is: bWorked then stays false.
    bool runPreprocessorUpgrade(const CString& folder, bool& bAnnounced, bool& bWorked);
    bool runVST3SupportUpgrade(const CString& folder, bool& bAnnounced, bool& bWorked);
    void runVSTGUI4Upgrade(const CString& folder, bool& bAnnounced);

public:

    // ---- the plug-in's embedded GUI description and pictures ----
    // The project folder's generated resource source (see
    // codegen/source/plugin_resources_source.h) written when it changed, and
    // listed in the project's Code::Blocks project under the plug-in's
    // source so that the plug-in is built with it: what opening a project
    // does (a new project's files hold both from the start, and every code
    // synchronisation writes the source and lists it). False after its
    // message when a file cannot be written.
    static bool embedPlugInResources(const CString& folder, const CString& projectName, const CString& sourceFile);
    // Only the listing: the ".cbp" names the resource source (a ".cbp" that
    // is missing or names neither the plug-in's source nor "plugin.cpp" is
    // left alone; one that names it already is not written). With the
    // services given, the rewrite goes through their rewriteIDEFile (the IDE
    // holds the project). False after its message when it cannot be written.
    static bool listPlugInResourceSource(const CString& folder, const CString& projectName,
                                         const CString& sourceFile, CCodeCentralServices* pThrough = nullptr);

    // ---- control look-ups on a module's plug-in ----
    static CUICtrl* findModuleControlById(CDSPFilter* pModule, UINT controlId);
    static CUICtrl* findAlphaWheelControl(CDSPFilter* pModule, UINT wheelPosition);
    static int countAlphaWheelControls(CDSPFilter* pModule);
    static int findAlphaWheelControlIndex(CDSPFilter* pModule, UINT wheelPosition);

    // The preference new projects and the wrapper exports follow (on
    // without settings), and the plug-in class name it makes of a base name:
    // "C" + base name when on, the base name itself when off.
    bool useHungarianNames() const;
    CString plugInClassName(const CString& baseName) const;

private:
    bool m_bSaveHeldForUsersInput = false;
    bool m_bSynchronizing = false;
    bool m_bSynchronizationOwed = false;
    bool m_bOwedAfterFailure = false;
    std::vector<std::pair<CString, CString>> m_queuedRenames;
    CIDEFileEdits* m_pFileEdits = nullptr;
    // The queued renames, each leaving the queue once it is in the source;
    // false (after its report) when one waits for the next synchronisation.
    bool runQueuedRenames(bool bThroughIDE);

protected:
    // What holdSynchronization answers.
    enum class SyncHold {
        RunNow,  // the IDE can take the synchronisation: it runs
        Held,    // it cannot: the change is owed and follows once it can
        // It cannot, but the synchronisation would change nothing (the code
        // holds the project already): nothing is owed or said.
        NothingChanged,
    };
    // Asked first by every synchronisation: Held when the IDE cannot take
    // one now and it would change the code (the owner then tells the user
    // and runs the owed one later through synchronizeCodeNow). Without an
    // owner that can wait, a synchronisation that comes while another one
    // waits for the IDE is refused with a message.
    virtual SyncHold holdSynchronization();
    // Whether a synchronisation asked for now would change the plug-in's
    // code: one is owed already, a rename waits, or the files do not hold
    // what the project makes of them (read only: the IDE is not asked).
    bool synchronizationChangesCode() const;
    // The synchronisation itself, without that question: through the IDE
    // (started when it does not run), or, with bThroughIDE false, straight
    // into the files (for an IDE that has gone: nothing is started or
    // saved). It pays what is owed: a change made while it waits for the
    // IDE is owed again.
    bool synchronizeCodeNow(bool bThroughIDE = true);
    // What is owed is given up (its project goes while the IDE cannot take it).
    void forgetOwedSynchronization();
    // A synchronisation that could not write the project into its code (the
    // IDE's save unproven, a rename stopped by a file) leaves the change
    // owed and calls this after its report; the owner shows that the code
    // lacks it. Nothing by default.
    virtual void changeLeftOwed() {}
    // Whether the synchronisation that runs now was asked for by a change
    // of the project (a control's set-up, a preset, a designer's update);
    // false for one that only brings the code in step (a Rebuild's own),
    // which owes nothing when it fails with no change owed before it or
    // made while it waited: the code is then as it was, and as the project.
    virtual bool synchronizationCarriesAChange() const { return true; }
    // What a rename that could not be done says: why (the noted failures),
    // and whether it waits for the next synchronisation.
    static CString variableNotRenamedText(const CString& oldName, const CString& newName,
                                          const std::vector<CString>& failures, bool bRetried);

    // The solution a new project joins: false (after its message) when it
    // is no solution (no "Global" and "EndGlobal" lines, or a project line
    // without its type GUID's end); else its text and the type GUID of its
    // first project ("" when it has none).
    static bool checkSolutionToJoin(const CString& solutionPath, CString& text, CString& typeGuid);
    // The solution's text with a project line put before its "Global" line.
    static CString solutionWithProject(const CString& solutionText, const CString& typeGuid,
                                       const CString& projectName, const CString& projectFile,
                                       const CString& projectGuid);
    bool isCodeControlOn() const;
    // The folder that holds the user's projects (the fallback without settings).
    CString projectsFolderOr(const CString& fallback) const;

private:
    bool makeProjectFolder(const CString& folder, const CString& location, const CString& projectName,
                           const CString& headerFileName, const CString& sourceFileName, const CString& baseName,
                           const CString& className, const CStringArray* addedProjects,
                           const CStringArray* stockObjects, bool includeFFT, bool useCustomVSTGUI, bool writeOwnGUI,
                           bool outputOnlySynth, const CString& companyName);
    bool makeIDEProjectFiles(const CString& folder, const CString& projectName, const CString& headerFileName,
                             const CString& sourceFileName, CString& solutionPath, bool createNewSolution,
                             const CString& existingSolutionText, const CString& typeGuid, const CString& location,
                             const CStringArray* addedProjects, const CStringArray* stockObjects, bool includeFFT,
                             bool outputOnlySynth);
    // The entries of other projects, the FFT object, the synthesizer
    // functions and the stock objects in one project file's text; false
    // when the text has no anchor.
    bool addProjectFileEntries(CString& text, int fileKind, const CString& sourceFileName,
                               const CString& headerFileName, const CString& projectsFolder,
                               const CStringArray* projects, const CStringArray* stockObjects, bool includeFFT,
                               bool outputOnlySynth);
    void deleteToolsetLibraries(VCToolset toolset);
};
