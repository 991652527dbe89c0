#include "codegen/source/file_names.h"

bool isPlainFileName(const CString& name)
{
    if (name.IsEmpty() || name.FindOneOf("/\\") >= 0 || name == "." || name == "..")
        return false;
    for (const char ch : name.str())
        if (static_cast<unsigned char>(ch) < 0x20 || ch == 0x7F)
            return false;
    return true;
}
