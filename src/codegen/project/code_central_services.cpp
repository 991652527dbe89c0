#include "codegen/project/code_central_services.h"

#include "app/compiler_kinds.h"
#include "app/settings_file.h"
#include "app/utilities.h"
#include "codegen/source/code_synchronizer.h"
#include "codegen/source/file_support.h"
#include "codegen/source/installed_files.h"
#include "platform/path.h"
#include "platform/prompt.h"
#include "platform/sync_clock.h"
#include "project/dsp_project.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>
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
    if (m_pProject && m_compiler.adoptIDE(m_pProject->m_sProjectName))
        return true;
    return CCodeCentralIDE::launchCompiler();
}

bool CCodeCentralServices::saveAll(const CString& projectName, CString& reason)
{
    return m_compiler.saveAllConfirmed(projectName, m_dwSaveWaitMs, reason);
}

void CCodeCentralServices::reportNotSynchronized(const CString& reason) { AfxMessageBox(reason, MB_OK); }

void CCodeCentralServices::sourcesRewritten(const CString& projectName)
{
    // The IDE may take the focus again once it has seen the rewrite: the
    // watch hands it back.
    m_compiler.handBackForeground(projectName);
}

bool CCodeCentralServices::synchronizeCode()
{
    if (m_bSynchronizing) {
        reportNotSynchronized("The plug-in code is being synchronized already: this change waits for the next "
                              "synchronization (Synchronize Code or Rebuild).");
        return false;
    }
    m_bSynchronizing = true;
    const bool bSynchronized = ::synchronizeCode(m_pProject, *this);
    m_bSynchronizing = false;
    if (!bSynchronized)
        return false;
    // The resource source it wrote is built with the plug-in.
    return listPlugInResourceSource(m_pProject->m_sProjectFolder, m_pProject->m_sProjectName,
                                    m_pProject->m_sSourceFile);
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

void CCodeCentralServices::saveAllAndWait(const CString& projectName)
{
    m_compiler.saveAll(projectName);
    // The controller's pause: a window program's events run meanwhile.
    m_compiler.pause(m_dwSaveWaitMs);
}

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
