// AfxMessageBox with the prompt taken from the string table by id.
#pragma once

#include "platform/prompt.h"
#include "platform/types.h"

// Shows string nIDPrompt of the string table (empty when the table has none).
int AfxMessageBox(UINT nIDPrompt, UINT nType = MB_OK, UINT nIDHelp = static_cast<UINT>(-1));
