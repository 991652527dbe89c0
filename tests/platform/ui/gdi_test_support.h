// Shared piece of the drawing tests: a memory DC with its own bitmap.
#pragma once

#include "platform/ui/dc.h"
#include "ui_test_support.h"

#include <gtest/gtest.h>

namespace velkari::test {

// A memory DC drawing on a w x h colour bitmap filled with one colour.
struct MemoryCanvas {
    CDC dc;
    CBitmap bitmap;
    CBitmap* previous = nullptr;

    MemoryCanvas(int w, int h, COLORREF fill)
    {
        uiApp();
        dc.CreateCompatibleDC(nullptr);
        bitmap.CreateCompatibleBitmap(&dc, w, h);
        previous = dc.SelectObject(&bitmap);
        dc.FillSolidRect(0, 0, w, h, fill);
    }
    ~MemoryCanvas() { dc.SelectObject(previous); }

    COLORREF at(int x, int y) const { return dc.GetPixel(x, y); }
    // Pixels of a colour in a rectangle.
    int count(const CRect& r, COLORREF c) const
    {
        int n = 0;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                n += at(x, y) == c ? 1 : 0;
        return n;
    }
};

}  // namespace velkari::test
