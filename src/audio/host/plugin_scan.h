// The start-up scan of the plug-ins folder: every plug-in module there is
// loaded, checked and, when its plug-in name is new, kept loaded in a
// wrapper of the user plug-in list (the plug-ins menu lists them).
#pragma once

#include "audio/host/dsp_filter.h"
#include "platform/collections_array.h"
#include "platform/cstring.h"
#include "project/typed_ptr_list.h"

#include <functional>

using CModuleList = cqzTypedPtrList<CObList, CDSPFilter*>;

// Receives the lines the scan writes to the status window.
using StatusTextSink = std::function<void(const CString&)>;

// A wrapper in the list whose plug-in has exactly that name.
bool isDuplicatePlugInName(const CModuleList& plugIns, const CString& name);

// The message that lists the refused duplicates: each refused file, then
// for each refused name every accepted file that carries it.
CString makeDuplicatePlugInsText(const CStringArray& refusedFiles, const CStringArray& refusedNames,
                                 const CStringArray& acceptedFiles, const CStringArray& acceptedNames);

// Scans the folder (not its sub-folders) for plug-in files and appends one
// CUserDSPFilter per accepted plug-in to plugIns, its object and module set;
// every refused module is released again. Returns the number appended.
int scanPlugInFolder(const CString& folder, CModuleList& plugIns, const StatusTextSink& status);
