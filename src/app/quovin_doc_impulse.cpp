// CQuovinDoc: the impulse-response folder "IR1024", its ".sir" text files and
// their WAV twins, through the engine's impulse-response files.
#include "app/quovin_doc.h"

#include "audio/host/user_dsp_filter.h"
#include "platform/path.h"

#include <memory>

CString CQuovinDoc::getIRFolderPath() const
{
    return toNativePath(joinPath(m_strDataFolder, "IR1024"));
}

CString CQuovinDoc::getStockObjectsFolder() const
{
    return toNativePath(joinPath(m_strAppFolder, "StockObjects"));
}

bool CQuovinDoc::loadImpulseResponse(CString sirPath)
{
    return m_Engine.impulseResponses().loadImpulseResponse(sirPath, m_nSampleRate);
}

CStringArray* CQuovinDoc::listWaveFiles()
{
    return m_Engine.impulseResponses().listWaveFiles();
}

CStringArray* CQuovinDoc::listImpulseResponseFiles(bool bConvert)
{
    return m_Engine.impulseResponses().listImpulseResponseFiles(bConvert, m_nSampleRate);
}

bool CQuovinDoc::loadFirstImpulseResponse()
{
    // Every ".sir" file gets its WAV twin; the first (in name order) becomes
    // the built-in convolver's impulse response.
    std::unique_ptr<CStringArray> pList(listImpulseResponseFiles(true));
    if (!pList || pList->GetSize() == 0 || !m_pImpulseConvolverModule)
        return false;
    const CString path = toNativePath(joinPath(getIRFolderPath(), pList->GetAt(0)));
    return m_Engine.impulseResponses().loadImpulseResponseInto(path, m_pImpulseConvolverModule->getPlugIn());
}
