#include "codegen/source/source_values.h"

#include "platform/guid.h"
#include "project/preset_text.h"

#include <cmath>

CString fixedToString(double value, int decimals)
{
    if (!std::isfinite(value))
        value = 0.0;
    return doubleToNewString(value, decimals);
}

CString floatToString(float value)
{
    return fixedToString(static_cast<double>(value), 6);
}

CString doubleToString(double value)
{
    return fixedToString(value, 6);
}

CString boolToString(bool value)
{
    return value ? "true" : "false";
}

CString newGuidString()
{
    GUID guid;
    if (!CoCreateGuid(&guid))
        return CString();
    return GuidToRegistryString(guid);
}
