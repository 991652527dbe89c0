// The controls a template set-up dialog offers: "none" (id 0) first, then
// each candidate control's name with its control id, in the order the
// chooser lists them. The caller builds the list; the dialog copies it into
// its chooser.
#pragma once

#include "platform/cstring.h"

#include <vector>

struct CSetupControlChoice {
    CString m_sName;
    int m_nId = 0;
};

using CSetupControlChoices = std::vector<CSetupControlChoice>;
