// Pens, brushes, fonts and palettes: records, handles and ownership, font
// face mapping and text metrics.
#include "gdi_test_support.h"

#include "platform/ui/font_families.h"
#include "platform/ui/gdi_system.h"

#include <QFontMetrics>
#include <QFontMetricsF>

#include <cstring>
#include <set>
#include <string>

namespace {

using velkari::test::MemoryCanvas;
using velkari::test::uiApp;

template <class H>
HGDIOBJ untypedHandle(H h)
{
    return reinterpret_cast<HGDIOBJ>(h);
}

TEST(GdiObjects, RecordsComeBackAsCreated)
{
    CPen pen(PS_DOT, 1, RGB(1, 2, 3));
    LOGPEN lp;
    ASSERT_EQ(pen.GetLogPen(&lp), static_cast<int>(sizeof(LOGPEN)));
    EXPECT_EQ(lp.lopnStyle, static_cast<UINT>(PS_DOT));
    EXPECT_EQ(lp.lopnColor, RGB(1, 2, 3));

    CBrush brush(RGB(4, 5, 6));
    LOGBRUSH lb;
    ASSERT_GT(brush.GetLogBrush(&lb), 0);
    EXPECT_EQ(lb.lbStyle, static_cast<UINT>(BS_SOLID));
    EXPECT_EQ(lb.lbColor, RGB(4, 5, 6));
    // Too small a buffer gives nothing.
    char tiny[2];
    EXPECT_EQ(brush.GetObject(sizeof(tiny), tiny), 0);
}

TEST(GdiObjects, OwnerDeletesItsHandleAndDetachHandsItOver)
{
    HGDIOBJ handle = nullptr;
    {
        CPen pen(PS_SOLID, 2, RGB(9, 9, 9));
        handle = pen.Detach();
        EXPECT_EQ(pen.m_hObject, nullptr);
    }
    // Still alive after its former owner is gone.
    LOGPEN lp;
    EXPECT_EQ(GetObject(handle, sizeof(lp), &lp), static_cast<int>(sizeof(LOGPEN)));
    EXPECT_EQ(lp.lopnWidth.x, 2);
    CPen again;
    EXPECT_TRUE(again.Attach(handle));
    EXPECT_EQ(CGdiObject::FromHandle(handle), &again);
    EXPECT_TRUE(again.DeleteObject());
    EXPECT_EQ(again.m_hObject, nullptr);
}

// A handle whose object was deleted is stale: every call answers as for no
// object, without following it (a sanitizer build shows any read of the freed object).
TEST(GdiObjects, StaleHandlesAnswerAsNoObject)
{
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateBitmap(2, 2, 1, 32, nullptr));
    CPalette palette;
    ASSERT_TRUE(palette.CreateHalftonePalette(nullptr));
    LOGFONT lf;
    lf.lfHeight = -12;
    const HGDIOBJ handles[] = {
        untypedHandle(::CreatePen(PS_SOLID, 1, RGB(1, 1, 1))),
        untypedHandle(::CreateSolidBrush(RGB(2, 2, 2))),
        untypedHandle(::CreateFontIndirect(&lf)),
        untypedHandle(::CreateRectRgn(0, 0, 4, 4)),
        bitmap.Detach(),
        palette.Detach(),
    };
    for (HGDIOBJ h : handles) {
        ASSERT_NE(GetObjectType(h), 0u);
        ASSERT_TRUE(DeleteObject(h));
        EXPECT_EQ(GetObjectType(h), 0u);
        EXPECT_FALSE(DeleteObject(h)) << "a second delete is refused";
        char record[sizeof(LOGFONT)];
        EXPECT_EQ(GetObject(h, sizeof(record), record), 0);
        EXPECT_EQ(CGdiObject::FromHandle(h), nullptr);
        CGdiObject holder;
        EXPECT_FALSE(holder.Attach(h));
    }
    EXPECT_EQ(GetObjectType(nullptr), 0u);
}

TEST(GdiObjects, StockObjectsAreSharedAndNeverDeleted)
{
    HGDIOBJ white = GetStockObject(WHITE_BRUSH);
    ASSERT_NE(white, nullptr);
    EXPECT_EQ(GetStockObject(WHITE_BRUSH), white);
    EXPECT_TRUE(DeleteObject(white));
    LOGBRUSH lb;
    EXPECT_GT(GetObject(white, sizeof(lb), &lb), 0);
    EXPECT_EQ(lb.lbColor, RGB(255, 255, 255));
    EXPECT_EQ(GetObjectType(GetStockObject(NULL_PEN)), static_cast<DWORD>(OBJ_PEN));
    EXPECT_EQ(GetObjectType(GetStockObject(DEFAULT_GUI_FONT)), static_cast<DWORD>(OBJ_FONT));
    EXPECT_EQ(GetStockObject(999), nullptr);
}

TEST(GdiObjects, WindowsFaceNamesMapToInstalledFamiliesAndKeepTheirName)
{
    uiApp();
    for (const char* face : {"Microsoft Sans Serif", "Arial", "MS Sans Serif", "Courier New", "Times New Roman"}) {
        CFont font;
        ASSERT_TRUE(font.CreateFont(-14, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, OUT_CHARACTER_PRECIS,
                                    CLIP_CHARACTER_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, face))
            << face;
        LOGFONT lf;
        font.GetLogFont(&lf);
        EXPECT_STREQ(lf.lfFaceName, face);
        MemoryCanvas c(10, 10, RGB(255, 255, 255));
        CFont* old = c.dc.SelectObject(&font);
        const CSize wide = c.dc.GetTextExtent("WWWW");
        const CSize thin = c.dc.GetTextExtent("iiii");
        c.dc.SelectObject(old);
        EXPECT_GT(wide.cx, 0) << face;
        if (std::string(face) != "Courier New")
            EXPECT_GT(wide.cx, thin.cx) << face;  // proportional faces
        else
            EXPECT_EQ(wide.cx, thin.cx) << face;  // fixed pitch
    }
}

TEST(GdiObjects, FontHeightRulesOfLogfont)
{
    MemoryCanvas c(10, 10, RGB(255, 255, 255));
    struct Case {
        int height;
        int weight;
    };
    const Case cases[] = {{7, 100}, {12, 400}, {14, 500}, {28, 400}, {38, 500}, {-20, 400}, {-11, 700}};
    for (const Case& k : cases) {
        CFont font;
        font.CreateFont(k.height, 0, 0, 0, k.weight, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "Microsoft Sans Serif");
        CFont* old = c.dc.SelectObject(&font);
        TEXTMETRIC tm;
        ASSERT_TRUE(c.dc.GetTextMetrics(&tm));
        const CSize extent = c.dc.GetTextExtent("Ag");
        c.dc.SelectObject(old);
        if (k.height > 0) {
            // A positive height is the whole cell.
            EXPECT_EQ(tm.tmHeight, k.height) << k.height;
            EXPECT_NEAR(tm.tmAscent + tm.tmDescent, k.height, 1) << k.height;
            // The glyphs drawn are never taller than the cell asked for:
            // layouts sized for the height hold the text.
            EXPECT_LE(tm.tmAscent + tm.tmDescent, k.height) << k.height;
        } else {
            // A negative height is the character height, without internal leading.
            EXPECT_GE(tm.tmHeight, -k.height) << k.height;
            EXPECT_EQ(tm.tmHeight - tm.tmInternalLeading, -k.height) << k.height;
        }
        EXPECT_EQ(extent.cy, tm.tmHeight) << k.height;
        EXPECT_EQ(tm.tmWeight, k.weight) << k.height;
        EXPECT_GT(tm.tmAveCharWidth, 0) << k.height;
    }
}

// The em a LOGFONT height gives, against the drawing family's own metrics:
// a negative height is the em itself; a positive one is the cell (ascent +
// descent), so its em is the largest whose cell is no taller, which makes
// the em smaller than the height by the family's ascent + descent over its
// em. Every family the program names, over the heights its windows use.
TEST(GdiObjects, AFontHeightIsTheEmWhenNegativeAndTheWholeCellWhenPositive)
{
    MemoryCanvas c(10, 10, RGB(255, 255, 255));
    auto cellOf = [](const char* face, int em) {
        const QFontMetrics fm(AfxMappedFont(QString::fromLatin1(face), em));
        return fm.ascent() + fm.descent();
    };
    for (const char* face : {"Microsoft Sans Serif", "MS Shell Dlg", "Arial", "Tahoma", "Times New Roman",
                             "Courier New"}) {
        const QFontMetricsF large(AfxMappedFont(QString::fromLatin1(face), 1000));
        const double cellPerEm = (large.ascent() + large.descent()) / 1000.0;
        ASSERT_GT(cellPerEm, 1.0) << face;
        for (int height = 8; height <= 40; ++height) {
            SCOPED_TRACE(std::string(face) + " " + std::to_string(height));
            for (int sign : {1, -1}) {
                CFont font;
                ASSERT_TRUE(font.CreateFont(sign * height, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0,
                                            face));
                CFont* old = c.dc.SelectObject(&font);
                TEXTMETRIC tm;
                ASSERT_TRUE(c.dc.GetTextMetrics(&tm));
                c.dc.SelectObject(old);
                const int em = tm.tmHeight - tm.tmInternalLeading;
                if (sign < 0) {
                    EXPECT_EQ(em, height) << "the em asked for";
                    EXPECT_EQ(tm.tmAscent + tm.tmDescent, cellOf(face, height));
                } else {
                    EXPECT_LE(cellOf(face, em), height) << "em " << em;
                    EXPECT_GT(cellOf(face, em + 1), height) << "em " << em << " is not the largest that fits";
                    EXPECT_NEAR(em, height / cellPerEm, 1.0) << "em " << em;
                    EXPECT_LT(em, height);
                }
            }
        }
    }
}

TEST(GdiObjects, PointFontsConvertTenthsOfAPoint)
{
    CFont font;
    ASSERT_TRUE(font.CreatePointFont(90, "Arial"));
    LOGFONT lf;
    font.GetLogFont(&lf);
    EXPECT_EQ(lf.lfHeight, -12);  // 9 pt at 96 dpi
}

TEST(GdiObjects, EnumFontsListsEveryFamilyOnceWithItsType)
{
    uiApp();
    struct Seen {
        std::set<std::string> faces;
        int calls = 0;
        int trueType = 0;
    } seen;
    auto proc = [](const LOGFONT* lf, const TEXTMETRIC*, DWORD type, LPARAM data) -> int {
        auto* s = reinterpret_cast<Seen*>(data);
        s->faces.insert(lf->lfFaceName);
        ++s->calls;
        s->trueType += (type & TRUETYPE_FONTTYPE) ? 1 : 0;
        return 1;
    };
    EnumFonts(nullptr, nullptr, proc, reinterpret_cast<LPARAM>(&seen));
    EXPECT_GT(seen.calls, 0);
    EXPECT_EQ(static_cast<size_t>(seen.calls), seen.faces.size());
    EXPECT_GT(seen.trueType, 0);
    // A zero from the callback stops the enumeration.
    int calls = 0;
    auto stop = [](const LOGFONT*, const TEXTMETRIC*, DWORD, LPARAM data) -> int {
        ++*reinterpret_cast<int*>(data);
        return 0;
    };
    EXPECT_EQ(EnumFonts(nullptr, nullptr, stop, reinterpret_cast<LPARAM>(&calls)), 0);
    EXPECT_EQ(calls, 1);
}

TEST(GdiObjects, HalftonePaletteHasTwoHundredFiftySixEntries)
{
    CPalette pal;
    ASSERT_TRUE(pal.CreateHalftonePalette(nullptr));
    EXPECT_EQ(pal.GetEntryCount(), 256);
    PALETTEENTRY e[2];
    EXPECT_EQ(pal.GetPaletteEntries(0, 2, e), 2u);
    EXPECT_EQ(e[0].peRed, 0);
}

}  // namespace
