// Makes the wrapped plug-in object: the project's own class, declared in
// its header below.
#pragma once

#include "ResonantLPF.h"

// A new plug-in object, set up as the workbench sets one up after loading.
CPlugIn* createVkriPlugIn();
