// CTransparentImage: a picture whose magenta pixels are transparent, so that
// the panel behind shows through them. It shows the bitmap the static
// control holds; without one it is a plain static control.
#pragma once

#include "platform/ui/controls/static.h"

class CTransparentImage : public CStatic {
    DECLARE_DYNAMIC(CTransparentImage)
public:
    void OnPaint();

protected:
    DECLARE_MESSAGE_MAP()
};
