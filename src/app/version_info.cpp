#include "version_info.h"

#include "platform/module.h"
#include "platform/version_block.h"

#include <cstdlib>
#include <vector>

CVersionInfo::CVersionInfo()
{
    // Linux paths outgrow Windows' 260 characters: read the whole name.
    std::vector<char> fileName(4096, '\0');
    const DWORD n = GetModuleFileName(nullptr, fileName.data(), static_cast<DWORD>(fileName.size()));
    if (n > 0 && n < fileName.size())
        load(fileName.data());
}

CVersionInfo::CVersionInfo(CString path)
{
    load(path);
}

CVersionInfo::~CVersionInfo()
{
    std::free(m_pVersionInfo);
}

void CVersionInfo::load(const char* path)
{
    DWORD handle = 0;
    const DWORD size = GetFileVersionInfoSize(path, &handle);
    if (size == 0)
        return;
    m_pVersionInfo = std::malloc(size);
    if (!m_pVersionInfo)
        return;
    m_bValid = GetFileVersionInfo(path, handle, size, m_pVersionInfo) != FALSE;
}

CString CVersionInfo::getValue(CString key)
{
    if (!m_bValid)
        return CString();
    const CString subBlock = CString("\\StringFileInfo\\040904E4\\") + key;
    void* buffer = nullptr;
    UINT length = 0;
    if (!VerQueryValue(m_pVersionInfo, subBlock, &buffer, &length) || length == 0 || !buffer)
        return CString();
    return CString(static_cast<const char*>(buffer), static_cast<int>(length - 1));
}
