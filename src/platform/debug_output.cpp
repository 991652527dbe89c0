#include "debug_output.h"

#include <cstdio>
#include <cstdlib>

void OutputDebugString(LPCTSTR lpOutputString)
{
    if (lpOutputString && std::getenv("VELKARI_DEBUG_OUTPUT"))
        std::fputs(lpOutputString, stderr);
}
