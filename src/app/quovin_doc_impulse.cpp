// CQuovinDoc: the impulse-response folder "IR1024", its ".sir" text files and
// their WAV twins, through the engine's impulse-response files.
#include "app/quovin_doc.h"

#include "platform/path.h"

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
