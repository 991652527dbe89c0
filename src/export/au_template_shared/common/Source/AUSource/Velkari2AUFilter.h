// The Audio Unit's class and the UI helper it may use.
#pragma once

#include "AUEffectBase.h"
#include "UIControlList.h"
