#include "global_params.h"

namespace {
CGlobalParams* g_pGlobalParams = nullptr;
}

CGlobalParams* getGlobalParams()
{
    if (!g_pGlobalParams)
        g_pGlobalParams = new CGlobalParams;
    return g_pGlobalParams;
}

void deleteGlobalParams()
{
    delete g_pGlobalParams;
    g_pGlobalParams = nullptr;
}
