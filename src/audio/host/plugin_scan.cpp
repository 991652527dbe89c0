#include "audio/host/plugin_scan.h"

#include "audio/host/plugin_loader.h"
#include "audio/host/plugin_resources.h"
#include "audio/host/user_dsp_filter.h"
#include "audio/plugin/plugin.h"
#include "platform/file_find.h"
#include "platform/folder.h"
#include "platform/module.h"
#include "platform/path.h"
#include "platform/prompt.h"

bool isDuplicatePlugInName(const CModuleList& plugIns, const CString& name)
{
    for (POSITION pos = plugIns.GetHeadPosition(); pos;) {
        const CDSPFilter* pModule = plugIns.GetNext(pos);
        const CPlugIn* pPlugIn = pModule ? pModule->getPlugIn() : nullptr;
        if (pPlugIn && pPlugIn->m_PlugInName && name == pPlugIn->m_PlugInName)
            return true;
    }
    return false;
}

CString makeDuplicatePlugInsText(const CStringArray& refusedFiles, const CStringArray& refusedNames,
                                 const CStringArray& acceptedFiles, const CStringArray& acceptedNames)
{
    CString text = "The following duplicate Plug-Ins were NOT loaded:\n\n";
    for (INT_PTR i = 0; i < refusedFiles.GetSize(); ++i)
        text += refusedFiles.GetAt(i) + "\n";
    text += "\nbecause their plug-in names matched one or more of the following:\n\n";
    for (INT_PTR r = 0; r < refusedNames.GetSize(); ++r)
        for (INT_PTR a = 0; a < acceptedNames.GetSize() && a < acceptedFiles.GetSize(); ++a)
            if (acceptedNames.GetAt(a) == refusedNames.GetAt(r))
                text += acceptedFiles.GetAt(a) + "\n";
    text += "\nThis happens if you change the DLL name without changing the Plug-In name. Please correct this by first "
            "closing Velkari and then deleting the undesired plug-in(s) in the Velkari PlugIns folder to prevent this "
            "messsage from appearing again.";
    return text;
}

int scanPlugInFolder(const CString& folder, CModuleList& plugIns, const StatusTextSink& status)
{
    auto report = [&status](const CString& text) {
        if (status)
            status(text);
    };

    SetCurrentDirectory(folder);
    CStringArray refusedFiles, refusedNames, acceptedFiles, acceptedNames;
    int nAdded = 0;

    CFileFind finder;
    BOOL bMore = finder.FindFile(joinPath(folder, CString("*") + kPlugInFileSuffix));
    while (bMore) {
        bMore = finder.FindNextFile();
        if (finder.IsDirectory() || finder.IsDots() || !isPlugInFileName(finder.GetFileName()))
            continue;
        const CString path = finder.GetFilePath();
        const CString fileName = finder.GetFileName();

        HMODULE hModule = LoadLibrary(path);
        if (!hModule) {
            // The loader says why: no shared object, a missing library, a wrong machine...
            const CString reason = GetLoaderErrorText();
            AfxMessageBox(getLoadErrorText(path, reason), MB_OK);
            report(fileName + ": not loaded: " + (reason.IsEmpty() ? CString("the loader gave no reason") : reason));
        }
        const PlugInExports exports = getPlugInExports(hModule);
        report(exports.pfnGetAPIVersion ? "getAPIVersion: found" : "getAPIVersion: does not exist");
        if (!hModule)
            continue;
        registerPlugInResources(hModule);
        auto refuse = [&](const CString& why) {
            report(fileName + ": " + why);
            releasePlugInModule(hModule, true);
        };

        if (!exports.hasAny()) {
            refuse("no Velkari Plug-In (it exports neither createObject nor getAPIVersion); not loaded");
            continue;
        }
        CPlugInFault fault;
        const bool bCurrent = exports.hasCurrentVersion(&fault);
        if (fault.isSet()) {
            refuse(CString(kCouldNotCreatePlugIn) + " " + fault.describe() + "; not loaded");
            continue;
        }
        if (!bCurrent || !exports.pfnCreateObject) {
            refuse(exports.pfnCreateObject ? "not compatible with the current Contract Version; not loaded"
                                           : "createObject does not exist; not loaded");
            continue;
        }

        CPlugIn* pPlugIn = exports.createObject(fault);
        if (!pPlugIn) {
            refuse(fault.isSet() ? CString(kCouldNotCreatePlugIn) + " " + fault.describe() + "; not loaded"
                                 : CString(kCouldNotCreatePlugIn));
            continue;
        }
        if (!hasAcceptableControlCount(pPlugIn)) {
            // The object goes before the module that holds its code.
            delete pPlugIn;
            refuse(getTooManyControlsText() + " It was not loaded.");
            continue;
        }
        const CString plugInName = pPlugIn->m_PlugInName ? pPlugIn->m_PlugInName : "";
        if (isDuplicatePlugInName(plugIns, plugInName)) {
            refusedFiles.Add(fileName);
            refusedNames.Add(plugInName);
            // The object goes before the module that holds its code.
            delete pPlugIn;
            releasePlugInModule(hModule, true);
            continue;
        }

        CUserDSPFilter* pWrapper = new CUserDSPFilter;
        pWrapper->setPlugIn(pPlugIn);
        pWrapper->m_hParentDLL = hModule;
        plugIns.AddTail(pWrapper);
        acceptedFiles.Add(fileName);
        acceptedNames.Add(plugInName);
        ++nAdded;
    }

    if (refusedFiles.GetSize() > 0)
        AfxMessageBox(makeDuplicatePlugInsText(refusedFiles, refusedNames, acceptedFiles, acceptedNames), MB_OK);
    return nAdded;
}
