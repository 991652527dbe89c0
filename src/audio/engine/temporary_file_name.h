// The name a file is written under before it is renamed over its target:
// beside the target, unique to this process.
#pragma once

#include "platform/cstring.h"

#include <unistd.h>

inline CString temporaryFileName(const CString& target)
{
    CString name;
    name.Format("%s.%d.part", target.GetString(), static_cast<int>(getpid()));
    return name;
}
