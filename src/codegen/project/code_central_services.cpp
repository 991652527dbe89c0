#include "codegen/project/code_central_services.h"

#include "app/compiler_kinds.h"
#include "app/settings_file.h"
#include "app/utilities.h"
#include "codegen/project/cpp_identifier_rename.h"
#include "codegen/project/project_file_io.h"
#include "codegen/source/code_synchronizer.h"
#include "codegen/source/file_support.h"
#include "codegen/source/installed_files.h"
#include "platform/path.h"
#include "platform/prompt.h"
#include "project/dsp_project.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace {

// The names of a folder's entries that the test accepts, sorted.
template <class Accept>
void listFolder(const CString& folder, CStringArray& names, Accept&& accept)
{
    names.RemoveAll();
    std::vector<std::string> found;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(toNativePath(folder).str(), ec), end; !ec && it != end;
         it.increment(ec)) {
        std::string name;
        if (accept(it->path(), name))
            found.push_back(name);
    }
    std::sort(found.begin(), found.end());
    for (const std::string& name : found)
        names.Add(CString(name.c_str()));
}

}  // namespace

CCodeCentralServices::CCodeCentralServices() = default;

CCodeCentralServices::~CCodeCentralServices() = default;

bool CCodeCentralServices::isIDEWindowOpen(const CString& projectName)
{
    return m_compiler.isIDEWindowOpen(projectName) != 0;
}

void CCodeCentralServices::resetCompiler() { m_compiler.reset(); }

bool CCodeCentralServices::isCompilerLaunched() { return m_compiler.m_bLaunched; }

bool CCodeCentralServices::launchCompiler()
{
    // An IDE that is open on the project already is taken over: a second
    // one is never started beside it.
    if (m_pProject && !isIDELeftToUser(m_pProject->m_sProjectName) && m_compiler.adoptIDE(m_pProject->m_sProjectName))
        return true;
    return CCodeCentralIDE::launchCompiler();
}

bool CCodeCentralServices::saveAll(const CString& projectName, CString& reason)
{
    const bool saved = m_compiler.saveAllConfirmed(projectName, m_dwSaveWaitMs, reason);
    m_bSaveHeldForUsersInput = !saved && keysHeldForUsersInput(reason);
    return saved;
}

bool CCodeCentralServices::keysHeldForUsersInput(const CString& reason)
{
    // The user's work at the program held the keys back (no pause came, or
    // the user's input stopped them), and that is why nothing went.
    const CString& heldBack = m_compiler.keysHeldBackReason();
    return m_compiler.keysHeldForUser() && !heldBack.IsEmpty() && reason.Find(heldBack) >= 0;
}

void CCodeCentralServices::reportNotSynchronized(const CString& reason) { AfxMessageBox(reason, MB_OK); }

void CCodeCentralServices::sourcesRewritten(const CString& projectName)
{
    // The IDE takes the new texts now, while nothing can have been typed
    // into its editors since its save was proven: its questions about them
    // are the program's to answer. (Left for later, a question the IDE
    // raises by itself would wait for the user, whose "No" keeps the old
    // text for the next save.)
    m_compiler.settleRewriteQuestions(projectName);
}

void CCodeCentralServices::fileRewritten(const CString& path) { m_compiler.noteRewrite(path); }

CCodeCentralServices::SyncHold CCodeCentralServices::holdSynchronization()
{
    if (!m_bSynchronizing)
        return SyncHold::RunNow;
    if (!synchronizationChangesCode())
        return SyncHold::NothingChanged;
    reportNotSynchronized("The plug-in code is being synchronized already: this change waits for the next "
                          "synchronization (Synchronize Code or Rebuild).");
    return SyncHold::Held;
}

bool CCodeCentralServices::synchronizationChangesCode() const
{
    return m_bSynchronizationOwed || !m_queuedRenames.empty() || (m_pProject && synchronizationWouldWrite(*m_pProject));
}

bool CCodeCentralServices::synchronizeCode()
{
    if (!m_pProject)
        return false;
    switch (holdSynchronization()) {
    case SyncHold::RunNow:
        break;
    case SyncHold::Held:
        // Held for the IDE, it follows by itself (and takes a failed one along).
        m_bSynchronizationOwed = true;
        m_bOwedAfterFailure = false;
        return false;
    case SyncHold::NothingChanged:
        // The code holds the project already.
        return true;
    }
    return synchronizeCodeNow();
}

bool CCodeCentralServices::synchronizeCodeNow(bool bThroughIDE)
{
    if (!m_pProject)
        return false;
    // What the project holds now is what is written: every change made so
    // far is paid, and one made while this waits is owed again.
    const bool bOwedBefore = m_bSynchronizationOwed;
    m_bSynchronizationOwed = false;
    m_bOwedAfterFailure = false;
    m_bSynchronizing = true;
    // The rewrites of a command that runs the synchronisation (the renames
    // that waited with it and the resource listing among them) share its
    // proven save; else the synchronisation proves one of its own. An IDE
    // that has gone holds nothing: the files are written straight.
    std::optional<CIDEFileEdits> ownEdits;
    if (bThroughIDE && !m_pFileEdits)
        ownEdits.emplace(*this, m_pProject->m_sProjectName);
    const bool bRenamed = runQueuedRenames(bThroughIDE);
    const bool bSynchronized =
        bThroughIDE ? ::synchronizeCode(m_pProject, m_pFileEdits->rewriter()) : ::synchronizeCode(m_pProject);
    // Without the IDE's save proven nothing of the project reached its
    // code: the change stays owed, and the next synchronisation (the first
    // step of the next Rebuild) takes it.
    const bool bNotSaved = bThroughIDE && !m_pFileEdits->rewriter().isSaveProven();
    m_bSynchronizing = false;
    if (!bRenamed || (!bSynchronized && bNotSaved)) {
        if (bRenamed && !bOwedBefore && !m_bSynchronizationOwed && !synchronizationCarriesAChange())
            return false;
        m_bSynchronizationOwed = true;
        m_bOwedAfterFailure = true;
        changeLeftOwed();
        return false;
    }
    if (!bSynchronized)
        return false;
    // The resource source it wrote is built with the plug-in.
    return listPlugInResourceSource(m_pProject->m_sProjectFolder, m_pProject->m_sProjectName,
                                    m_pProject->m_sSourceFile, this);
}

bool CCodeCentralServices::runQueuedRenames(bool bThroughIDE)
{
    // Renames asked for while these run wait for the next synchronisation.
    const auto renames = std::exchange(m_queuedRenames, {});
    std::vector<std::pair<CString, CString>> notDone;
    CString failures;
    for (const auto& rename : renames) {
        // Named copies: a lambda below captures them.
        const CString& oldName = rename.first;
        const CString& newName = rename.second;
        ScopedProjectFileFailures noted;
        bool bDone = false;
        if (bThroughIDE) {
            bDone = replaceInPlugInSource(m_pProject, oldName, newName);
        } else {
            const CString source = projectFilePath(m_pProject->m_sProjectFolder, m_pProject->m_sSourceFile);
            bDone = editExistingFile(source, [&](CString& text) {
                text = renameCppIdentifier(text, oldName, newName);
                return true;
            });
        }
        if (bDone)
            continue;
        // A rename that a file stopped (unreadable, unwritten, the IDE's
        // save unproven) is tried again; one that cannot be done at all
        // (no source, no identifier) is only told.
        if (!noted.empty())
            notDone.emplace_back(oldName, newName);
        failures += "\n" + variableNotRenamedText(oldName, newName, noted.failures(), !noted.empty());
    }
    m_queuedRenames.insert(m_queuedRenames.begin(), notDone.begin(), notDone.end());
    if (failures.IsEmpty())
        return true;
    failures.TrimLeft();
    reportNotSynchronized(failures);
    return notDone.empty();
}

CString CCodeCentralServices::variableNotRenamedText(const CString& oldName, const CString& newName,
                                                    const std::vector<CString>& failures, bool bRetried)
{
    CString text = "The variable " + oldName + " was not renamed to " + newName + " in the plug-in source";
    CString why;
    for (const CString& line : failures)
        why += (why.IsEmpty() ? "" : "; ") + line;
    if (!why.IsEmpty())
        text += " (" + why + ")";
    if (bRetried)
        return text + ": the rename waits for the next synchronization (Rebuild or PlugIn > Synchronize Code).";
    return text + ": rename it in the source yourself.";
}

CCodeCentralServices::CIDEFileEdits::CIDEFileEdits(CCodeCentralServices& services, const CString& projectName)
    : m_services(services), m_pOuter(services.m_pFileEdits), m_rewriter(services, projectName)
{
    m_services.m_pFileEdits = this;
}

CCodeCentralServices::CIDEFileEdits::~CIDEFileEdits() { m_services.m_pFileEdits = m_pOuter; }

bool CCodeCentralServices::rewriteIDEFile(const CString& projectName, const CString& path,
                                       const std::function<bool(CString&)>& edit)
{
    // A folder is no file: it is passed over like a missing one (and not
    // waited for).
    std::error_code error;
    if (std::filesystem::is_directory(path.str(), error))
        return false;
    std::optional<CIDEFileEdits> ownEdits;
    if (!m_pFileEdits)
        ownEdits.emplace(*this, projectName);
    CIDEFileRewriter& rewriter = m_pFileEdits->rewriter();
    bool bUnreadable = false;
    bool bAnswer = true;
    const RewriteOutcome result =
        rewriter.rewrite({path}, kProjectFileReadRetries, [&](std::vector<RewriteFile>& files) {
            RewriteFile& file = files[0];
            if (!file.exists)
                return false;
            bUnreadable = !file.readable;
            if (bUnreadable)
                return false;
            bAnswer = edit(file.text);
            return true;
        });
    switch (result) {
    case RewriteOutcome::Done:
        return bAnswer;
    case RewriteOutcome::Stopped:
        if (bUnreadable)
            ScopedProjectFileFailures::note("could not be read: " + path);
        return false;
    case RewriteOutcome::NotSaved: {
        CString reason;
        rewriter.proveSaved(reason);
        ScopedProjectFileFailures::note("not written, as the IDE's Save All could not be confirmed (" + reason +
                                        "): " + path);
        return false;
    }
    case RewriteOutcome::WriteFailed:
        ScopedProjectFileFailures::note("could not be written: " + path);
        return false;
    case RewriteOutcome::KeptChanging:
        ScopedProjectFileFailures::note("kept changing on disk while it was rewritten (is the IDE still saving "
                                        "it?): " + path);
        return false;
    }
    return false;
}

void CCodeCentralServices::queueVariableRename(const CString& oldName, const CString& newName)
{
    m_queuedRenames.emplace_back(oldName, newName);
}

void CCodeCentralServices::forgetOwedSynchronization()
{
    m_bSynchronizationOwed = false;
    m_bOwedAfterFailure = false;
    m_queuedRenames.clear();
}

void CCodeCentralServices::saveProject()
{
    if (m_pProject)
        m_pProject->saveProjectFile(m_pProject->m_sProjectFile);
}

CString CCodeCentralServices::templateFolder() { return getTemplateFolder(); }

CString CCodeCentralServices::vstFilesFolder() { return joinPath(getDataFolder(), "VSTFiles"); }

CString CCodeCentralServices::stockObjectsFolder() { return getStockObjectsFolder(); }

CString CCodeCentralServices::plugInsFolder() { return joinPath(getDataFolder(), "PlugIns"); }

int CCodeCentralServices::compilerKind() const { return m_pDoc ? m_pDoc->m_nCompiler : 0; }

CString CCodeCentralServices::ideProgramName() const { return compilerProgramName(compilerKind()); }

void CCodeCentralServices::listProjects(const CString& projectsFolder, CStringArray& names)
{
    listFolder(projectsFolder, names, [](const std::filesystem::path& path, std::string& name) {
        name = path.filename().string();
        std::error_code ec;
        return std::filesystem::is_regular_file(path / (name + ".prj"), ec);
    });
}

void CCodeCentralServices::listStockObjects(CStringArray& names)
{
    listFolder(stockObjectsFolder(), names, [](const std::filesystem::path& path, std::string& name) {
        name = path.stem().string();
        return path.extension() == ".h" && name != "FFT";
    });
}
