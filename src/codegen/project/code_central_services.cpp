#include "codegen/project/code_central_services.h"

#include "app/settings_file.h"
#include "app/utilities.h"
#include "codegen/source/code_synchronizer.h"
#include "codegen/source/installed_files.h"
#include "platform/path.h"
#include "platform/sync_clock.h"
#include "project/dsp_project.h"
#include "prototype/view/view_support.h"

CCodeCentralServices::CCodeCentralServices() = default;

CCodeCentralServices::~CCodeCentralServices() = default;

bool CCodeCentralServices::isIDEWindowOpen(const CString& projectName)
{
    return m_compiler.isIDEWindowOpen(projectName) != 0;
}

void CCodeCentralServices::resetCompiler() { m_compiler.reset(); }

bool CCodeCentralServices::isCompilerLaunched() { return m_compiler.m_bLaunched; }

bool CCodeCentralServices::launchCompiler() { return CCodeCentralIDE::launchCompiler(); }

void CCodeCentralServices::saveAll(const CString& projectName) { m_compiler.saveAll(projectName); }

void CCodeCentralServices::sourcesRewritten(const CString&) { m_compiler.returnForeground(); }

bool CCodeCentralServices::synchronizeCode() { return ::synchronizeCode(m_pProject, *this); }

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

void CCodeCentralServices::saveAllAndWait(const CString& projectName)
{
    m_compiler.saveAll(projectName);
    Sleep(m_dwSaveWaitMs);
}
