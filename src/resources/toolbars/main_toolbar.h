// Tool bar 128: the main window's buttons in order (ID_SEPARATOR: a gap).
// Its pictures are bitmap 128, one 16 x 15 image per button, drawn by
// tools/make_toolbar_images.cpp.
#pragma once

#include "platform/ui/win_messages.h"
#include "platform/types.h"

#include <vector>

namespace velkari::res {

inline const std::vector<UINT> kMainToolBarButtons = {
    57600, 57601, ID_SEPARATOR,
    32838, ID_SEPARATOR,
    152, ID_SEPARATOR,
    153, 151, 32807, 32825, ID_SEPARATOR,
    132, 174, 133, 134, ID_SEPARATOR,
    146, 32901, ID_SEPARATOR,
    173, 177, 32813, ID_SEPARATOR,
    32855, 32845, 32826, 32827, ID_SEPARATOR,
    32820, 32812, 32865, 32871, 32906, ID_SEPARATOR,
    164, 32818,
};

}  // namespace velkari::res
