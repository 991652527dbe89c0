// VelkariDLL.h: what the plug-in module's entry points need.
#pragma once

#include "volumeplugin.h"
