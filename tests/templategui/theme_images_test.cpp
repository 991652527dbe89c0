// The theme's pictures: every bitmap id of the theme is a bitmap resource of
// the size the template binds; knob faces carry their dot at the theme's
// radius all round the sweep; lit and unlit buttons read as a pair. The
// test also lays every picture out on one sheet (template_theme_sheet.png).
#include "template_test_support.h"

#include "platform/ui/bitmap.h"
#include "platform/ui/gdi_objects.h"
#include "platform/ui/resources.h"
#include "templategui/gui_theme.h"

#include <QFont>
#include <QImage>
#include <QPainter>

#include <cmath>
#include <set>

namespace {

using namespace velkari::test;

// Pictures are read and painted with the application's fonts: a window test.
class ThemeImagesTest : public UiTest {};

struct RoleSize {
    GUIThemeRole role;
    int width;
    int height;
};

// Sizes bound by the template; 0 means "varied" (backgrounds).
const RoleSize kRoleSizes[] = {
    {GUIThemeRole::LargeKnobFace, 58, 58}, {GUIThemeRole::LargeKnobDot, 12, 12},
    {GUIThemeRole::RackKnobBack, 58, 58},  {GUIThemeRole::RackKnobFace, 58, 58},
    {GUIThemeRole::RackKnobDot, 12, 12},   {GUIThemeRole::MediumKnobBack, 46, 46},
    {GUIThemeRole::MediumKnobFace, 46, 46}, {GUIThemeRole::MediumKnobDot, 9, 9},
    {GUIThemeRole::SmallKnobBack, 34, 34}, {GUIThemeRole::SmallKnobFace, 34, 34},
    {GUIThemeRole::SmallKnobDot, 8, 8},
};

CSize bitmapSize(UINT id)
{
    HBITMAP h = ::LoadBitmap(nullptr, MAKEINTRESOURCE(id));
    if (!h)
        return CSize(0, 0);
    BITMAP bm{};
    ::GetObject(h, sizeof bm, &bm);
    ::DeleteObject(h);
    return CSize(bm.bmWidth, bm.bmHeight);
}

QImage picture(UINT id) { return QImage(QString(":/velkari/bitmap/%1.png").arg(id)).convertToFormat(QImage::Format_RGB32); }

bool isKey(QRgb c) { return qRed(c) == 255 && qGreen(c) == 0 && qBlue(c) == 255; }


TEST_F(ThemeImagesTest, EveryThemeBitmapIsAResourceOfItsBoundSize)
{
    CGUIThemeList themes;
    auto ids = [&](GUIThemeRole role) {
        std::vector<UINT> out{themes.getDefault(role, 0)};
        for (int j = 0; j < themes.getCount(role, 0); ++j)
            out.push_back(themes.getAt(role, 0, j));
        return out;
    };
    for (const RoleSize& r : kRoleSizes)
        for (UINT id : ids(r.role))
            EXPECT_EQ(bitmapSize(id), CSize(r.width, r.height)) << "bitmap " << id;
    EXPECT_EQ(bitmapSize(355), CSize(58, 58));
    for (UINT id : {223u, 224u, 244u})
        EXPECT_EQ(bitmapSize(id), CSize(97, 97)) << id;

    const std::set<UINT> narrowRadio = {346, 347, 348, 349, 350, 402, 403, 430, 431, 432};
    for (GUIThemeRole role : {GUIThemeRole::RadioButtonOn, GUIThemeRole::RadioButtonOff})
        for (UINT id : ids(role))
            EXPECT_EQ(bitmapSize(id), CSize(58, narrowRadio.count(id) ? 16 : 17)) << "bitmap " << id;
    const std::set<UINT> wideAssign = {229, 205, 230, 203};
    for (GUIThemeRole role : {GUIThemeRole::AssignButtonIn, GUIThemeRole::AssignButtonOut})
        for (UINT id : ids(role))
            EXPECT_EQ(bitmapSize(id), wideAssign.count(id) ? CSize(76, 24) : CSize(75, 23)) << "bitmap " << id;

    EXPECT_EQ(bitmapSize(371), CSize(512, 512));
    for (UINT id : ids(GUIThemeRole::Background)) {
        const CSize size = bitmapSize(id);
        EXPECT_GE(size.cx, 64) << id;
        EXPECT_LE(size.cx, 512) << id;
        EXPECT_GE(size.cy, 64) << id;
        EXPECT_LE(size.cy, 512) << id;
    }
    for (UINT id : {themes.getArrowLeftLight(0), themes.getArrowLeftDark(0), themes.getArrowRightLight(0),
                    themes.getArrowRightDark(0), themes.getArrowUpLight(0), themes.getArrowUpDark(0),
                    themes.getArrowDownLight(0), themes.getArrowDownDark(0)})
        EXPECT_EQ(bitmapSize(id), CSize(28, 24)) << "arrow " << id;
    // The template's slider skin and the palette's LCD knob body.
    EXPECT_EQ(bitmapSize(335), CSize(160, 22));
    EXPECT_EQ(bitmapSize(334), CSize(12, 22));
    EXPECT_EQ(bitmapSize(361), CSize(64, 64));
}

TEST_F(ThemeImagesTest, KnobDotsRunOnTheirFacesAllRoundTheSweep)
{
    CGUIThemeList themes;
    struct Size {
        GUIThemeRole faces;
        int dot;
    };
    for (const Size& s : {Size{GUIThemeRole::LargeKnobFace, 12}, Size{GUIThemeRole::MediumKnobFace, 9},
                          Size{GUIThemeRole::SmallKnobFace, 8}}) {
        std::vector<UINT> faces{themes.getDefault(s.faces, 0)};
        for (int j = 0; j < themes.getCount(s.faces, 0); ++j)
            faces.push_back(themes.getAt(s.faces, 0, j));
        for (UINT face : faces) {
            SCOPED_TRACE(face);
            const QImage image = picture(face);
            ASSERT_FALSE(image.isNull());
            const double c = image.width() / 2.0;
            EXPECT_TRUE(isKey(image.pixel(0, 0)));  // round: the corners are transparent
            EXPECT_FALSE(isKey(image.pixel(image.width() / 2, image.height() / 2)));
            const int radius = CGUIThemeList::getKnobDotRadius(face);
            // The dot's whole disc, at every angle of the sweep, lies on the face.
            for (int p = 30; p <= 330; p += 15) {
                const double theta = (360.0 - p) * 3.14159265358979 / 180.0;
                const double cx = c + std::sin(theta) * radius;
                const double cy = c + std::cos(theta) * radius;
                const double r = s.dot / 2.0 - 0.75;
                for (int y = static_cast<int>(cy - r); y <= static_cast<int>(cy + r); ++y) {
                    for (int x = static_cast<int>(cx - r); x <= static_cast<int>(cx + r); ++x) {
                        if (std::hypot(x + 0.5 - cx, y + 0.5 - cy) <= r) {
                            ASSERT_FALSE(isKey(image.pixel(x, y))) << "angle " << p << " at " << x << "," << y;
                        }
                    }
                }
            }
        }
    }
    for (GUIThemeRole role : {GUIThemeRole::LargeKnobDot, GUIThemeRole::MediumKnobDot, GUIThemeRole::SmallKnobDot}) {
        for (int j = -1; j < themes.getCount(role, 0); ++j) {
            const UINT id = j < 0 ? themes.getDefault(role, 0) : themes.getAt(role, 0, j);
            const QImage dot = picture(id);
            SCOPED_TRACE(id);
            EXPECT_TRUE(isKey(dot.pixel(0, 0)));
            EXPECT_FALSE(isKey(dot.pixel(dot.width() / 2, dot.height() / 2)));
        }
    }
}

TEST_F(ThemeImagesTest, LitAndUnlitButtonsReadAsAPair)
{
    const std::pair<UINT, UINT> pairs[] = {{522, 517}, {506, 507}, {554, 555}, {524, 529}, {403, 402},
                                           {508, 4010}, {336, 338}, {510, 509}};
    for (const auto& [unlit, lit] : pairs) {
        SCOPED_TRACE(testing::Message() << unlit << "/" << lit);
        const QImage off = picture(unlit);
        const QImage on = picture(lit);
        ASSERT_FALSE(off.isNull());
        ASSERT_FALSE(on.isNull());
        EXPECT_EQ(off.size(), on.size());
        // The lit one glows in the pair's colour: more saturated than the unlit one.
        const QColor centreOn = QColor(on.pixel(on.width() / 2, on.height() / 2));
        const QColor centreOff = QColor(off.pixel(off.width() / 2, off.height() / 2));
        EXPECT_GT(centreOn.saturation(), centreOff.saturation());
        // And both share its hue (white families have none to compare).
        if (centreOn.saturation() > 40 && centreOff.saturation() > 20) {
            const int diff = std::abs(centreOn.hue() - centreOff.hue());
            EXPECT_LE(std::min(diff, 360 - diff), 25);
        }
    }
}

// All the theme's pictures on one sheet, with their ids, and the three
// default knobs put together (back, face and dot at four angles).
TEST_F(ThemeImagesTest, SheetOfEveryPicture)
{
    CGUIThemeList themes;
    std::vector<UINT> ids;
    for (int r = 0; r < kGUIThemeRoleCount; ++r) {
        const auto role = static_cast<GUIThemeRole>(r);
        std::vector<UINT> roleIds{themes.getDefault(role, 0)};
        for (int j = 0; j < themes.getCount(role, 0); ++j)
            roleIds.push_back(themes.getAt(role, 0, j));
        for (UINT id : roleIds)
            if (std::find(ids.begin(), ids.end(), id) == ids.end())
                ids.push_back(id);
    }
    for (UINT id : {248u, 236u, 249u, 239u, 250u, 234u, 247u, 241u})
        ids.push_back(id);

    const int cell = 104;
    const int columns = 16;
    const int rows = static_cast<int>((ids.size() + columns - 1) / columns) + 3;
    QImage sheet(columns * cell, rows * cell, QImage::Format_RGB32);
    sheet.fill(QColor(90, 94, 100));
    QPainter painter(&sheet);
    painter.setFont(QFont("DejaVu Sans", 7));
    auto keyed = [](const QImage& image) {
        QImage out = image.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < out.height(); ++y)
            for (int x = 0; x < out.width(); ++x)
                if (isKey(out.pixel(x, y)))
                    out.setPixel(x, y, qRgba(0, 0, 0, 0));
        return out;
    };
    int loaded = 0;
    for (size_t i = 0; i < ids.size(); ++i) {
        const QImage image = picture(ids[i]);
        if (image.isNull())
            continue;
        ++loaded;
        const QImage shown = keyed(image).scaled(std::min(image.width(), cell - 8), std::min(image.height(), cell - 20),
                                                 Qt::KeepAspectRatio, Qt::SmoothTransformation);
        const int x = static_cast<int>(i % columns) * cell;
        const int y = static_cast<int>(i / columns) * cell;
        painter.drawImage(x + (cell - shown.width()) / 2, y + 4, shown);
        painter.setPen(Qt::white);
        painter.drawText(x + 4, y + 4 + shown.height() + 11, QString::number(ids[i]));
    }
    EXPECT_EQ(loaded, static_cast<int>(ids.size()));

    // The default knobs assembled as the knob draws them.
    int baseY = (rows - 3) * cell;
    struct Knob {
        UINT back, face, dot;
    };
    const Knob knobs[] = {{355, 489, 368}, {224, 486, 222}, {358, 490, 277}, {360, 491, 291}, {244, 543, 4007},
                          {360, 538, 4009}};
    int kx = 8;
    for (const Knob& k : knobs) {
        if (kx + 4 * (97 + 10) > sheet.width()) {
            kx = 8;
            baseY += 110;
        }
        for (int p : {30, 130, 230, 329}) {
            const QImage back = picture(k.back);
            const QImage face = keyed(picture(k.face));
            const QImage dot = keyed(picture(k.dot));
            const int ox = kx;
            const int oy = baseY + 8;
            painter.drawImage(ox, oy, back);
            const int fx = ox + (back.width() - face.width()) / 2;
            const int fy = oy + (back.height() - face.height()) / 2;
            painter.drawImage(fx, fy, face);
            const double theta = (360.0 - p) * 3.14159265358979 / 180.0;
            const int radius = CGUIThemeList::getKnobDotRadius(k.face);
            const double cx = back.width() / 2 + std::sin(theta) * radius;
            const double cy = back.height() / 2 + std::cos(theta) * radius;
            painter.drawImage(static_cast<int>(ox + cx - dot.width() / 2), static_cast<int>(oy + cy - dot.height() / 2), dot);
            kx += back.width() + 10;
        }
        kx += 14;
    }
    painter.end();
    const std::filesystem::path local = std::filesystem::path(testRoot()) / "template_theme_sheet.png";
    ASSERT_TRUE(sheet.save(QString::fromStdString(local.string())));
    if (const std::filesystem::path dir = screenshotDir(); !dir.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(dir, ec);
        std::filesystem::copy_file(local, dir / "template_theme_sheet.png",
                                   std::filesystem::copy_options::overwrite_existing, ec);
    }
}

}  // namespace
