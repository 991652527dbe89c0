// The first line the template's LCD previews show: "Velkari " and the
// program's product version with its commas made points.
#pragma once

#include "platform/cstring.h"

CString lcdPreviewTitle();
