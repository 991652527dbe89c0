// Names that a plug-in project gives to files of its own folder.
#pragma once

#include "platform/cstring.h"

// A plain file name in the project folder: not empty, no folder part (no
// "/" or "\"), neither "." nor "..", and no control character (names stand
// one a line in the lists the generated sources hold).
bool isPlainFileName(const CString& name);
