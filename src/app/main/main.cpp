// Velkari's entry point. Until the application shell is in place it reports
// the product and its version, as the version information gives them.
#include "app/version_info.h"

#include <cstdio>

int main()
{
    CVersionInfo* pInfo = new CVersionInfo;
    const CString name = pInfo->getValue("ProductName");
    const CString version = pInfo->getValue("ProductVersion");
    delete pInfo;
    std::printf("%s %s\n", name.GetString(), version.GetString());
    return 0;
}
