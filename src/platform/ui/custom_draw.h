// Custom draw (NM_CUSTOMDRAW): the record a control sends its parent for each
// stage of its painting, and the trackbar's item specs.
#pragma once

#include "platform/types.h"
#include "platform/ui/handles.h"
#include "platform/ui/win_structs.h"

struct NMCUSTOMDRAW {
    NMHDR hdr;
    DWORD dwDrawStage = 0;
    HDC hdc = nullptr;
    RECT rc{};
    DWORD_PTR dwItemSpec = 0;
    UINT uItemState = 0;
    LPARAM lItemlParam = 0;
};
using LPNMCUSTOMDRAW = NMCUSTOMDRAW*;

// Trackbar items (dwItemSpec)
#define TBCD_TICS 0x0001
#define TBCD_THUMB 0x0002
#define TBCD_CHANNEL 0x0003
