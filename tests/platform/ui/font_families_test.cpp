// The families that draw the program's fonts: every Windows family maps to
// its metric-compatible family, ahead of anything else a machine has; other
// faces are kept when installed; fonts made by name anywhere meet the same
// families; dialog units follow the mapped font's metrics; and the test run's
// own font configuration holds only the project's fonts.
#include "ui_test_support.h"
#include "test_fonts.h"

#include "platform/ui/font_families.h"
#include "platform/ui/gdi_objects.h"
#include "platform/ui/text_metrics.h"
#include "resources/dialog_template.h"

#include <QFontDatabase>
#include <QFontInfo>

#include <set>
#include <string>

namespace {

using velkari::test::UiTest;

class FontFamilies : public UiTest {};

const struct {
    const char* face;
    const char* family;
} kMapping[] = {
    {"MS Shell Dlg", "Liberation Sans"},    {"MS Shell Dlg 2", "Liberation Sans"},
    {"Microsoft Sans Serif", "Liberation Sans"}, {"MS Sans Serif", "Liberation Sans"},
    {"Arial", "Liberation Sans"},           {"Tahoma", "Liberation Sans"},
    {"Verdana", "Liberation Sans"},         {"System", "Liberation Sans"},
    {"  arial  ", "Liberation Sans"},       {"Times New Roman", "Liberation Serif"},
    {"Times", "Liberation Serif"},          {"Courier New", "Liberation Mono"},
    {"Courier", "Liberation Mono"},         {"Lucida Console", "Liberation Mono"},
};

TEST_F(FontFamilies, EveryWindowsFamilyTriesItsMetricCompatibleFamilyFirstAndNeverItself)
{
    for (const auto& m : kMapping) {
        SCOPED_TRACE(m.face);
        EXPECT_TRUE(AfxIsMappedWindowsFamily(m.face));
        const QStringList candidates = AfxFontFamilyCandidates(m.face);
        ASSERT_FALSE(candidates.isEmpty());
        EXPECT_EQ(candidates.front(), QString::fromLatin1(m.family));
        EXPECT_FALSE(candidates.contains(QString::fromLatin1(m.face).trimmed(), Qt::CaseInsensitive))
            << "a Windows name is never looked up as it is: the desktop would answer with any family";
    }
}

TEST_F(FontFamilies, WhereTheLiberationFontsAreMissingTheNextMetricCompatibleFamiliesComeBeforeTheWiderOnes)
{
    const QStringList sans = AfxFontFamilyCandidates("Arial");
    ASSERT_GE(sans.size(), 3);
    EXPECT_EQ(sans.at(1), "Arimo");
    EXPECT_LT(sans.indexOf("Nimbus Sans"), sans.indexOf("DejaVu Sans"));
    EXPECT_EQ(AfxFontFamilyCandidates("Times New Roman").at(1), "Tinos");
    EXPECT_EQ(AfxFontFamilyCandidates("Courier New").at(1), "Cousine");
}

TEST_F(FontFamilies, EveryWindowsFamilyResolvesToItsLiberationFamily)
{
    for (const auto& m : kMapping) {
        SCOPED_TRACE(m.face);
        EXPECT_EQ(AfxResolveFontFamily(m.face), QString::fromLatin1(m.family));
        // Fonts made by name outside the layer find the same family.
        EXPECT_EQ(QFontInfo(QFont(QString::fromLatin1(m.face).trimmed())).family(), QString::fromLatin1(m.family));
        // And the drawing objects of the layer.
        CFont font;
        ASSERT_TRUE(font.CreateFont(-11, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, m.face));
        EXPECT_EQ(measureTextExtent(makeLabelLogFont(m.face, -11, 400), "Velkari"),
                  measureTextExtent(makeLabelLogFont(m.family, -11, 400), "Velkari"));
    }
}

TEST_F(FontFamilies, OtherFacesAreKeptWhenInstalledAndOtherwiseDrawnInTheMappedFamilyOfTheirKind)
{
    EXPECT_FALSE(AfxIsMappedWindowsFamily("DejaVu Sans"));
    EXPECT_EQ(AfxResolveFontFamily("DejaVu Sans"), "DejaVu Sans");
    EXPECT_EQ(AfxResolveFontFamily("dejavu serif"), "DejaVu Serif");
    EXPECT_EQ(AfxResolveFontFamily("No Such Face 123"), "Liberation Sans");
    EXPECT_EQ(AfxResolveFontFamily("monospace"), "Liberation Mono");
    EXPECT_EQ(AfxResolveFontFamily("Sans Serif"), "Liberation Sans");
    EXPECT_EQ(AfxResolveFontFamily("serif"), "Liberation Serif");
    EXPECT_EQ(AfxResolveFontFamily("", FF_MODERN), "Liberation Mono");
    EXPECT_EQ(AfxResolveFontFamily("", FF_ROMAN), "Liberation Serif");
    EXPECT_EQ(AfxResolveFontFamily(""), "Liberation Sans");
}

TEST_F(FontFamilies, DialogFontsArePixelSizedAsOnTheNinetySixDotScreen)
{
    EXPECT_EQ(AfxPointsToPixels(8), 11);
    EXPECT_EQ(AfxPointsToPixels(7), 9);
    EXPECT_EQ(AfxPointsToPixels(10), 13);
    const QFont f = AfxDialogFont("MS Shell Dlg", 8);
    EXPECT_EQ(f.pixelSize(), 11);
    EXPECT_EQ(QFontInfo(f).family(), "Liberation Sans");
    EXPECT_EQ(AfxDialogFont(nullptr, 0).pixelSize(), 11) << "no face, no size: the 8-point dialog font";
}

TEST_F(FontFamilies, DialogUnitsFollowTheMappedFontsMetrics)
{
    // The Liberation fonts have the Windows metrics: the dialog base units
    // are those the layouts were made with.
    const struct {
        const char* face;
        int points;
        int cx;
        int cy;
    } cases[] = {
        {"MS Shell Dlg", 8, 6, 13}, {"MS Sans Serif", 8, 6, 13}, {"Microsoft Sans Serif", 8, 6, 13},
        {nullptr, 8, 6, 13},        {"MS Shell Dlg", 7, 5, 11},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.face ? c.face : "(none)") + " " + std::to_string(c.points));
        const DialogBaseUnits base = AfxDialogBaseUnits(c.points, c.face);
        EXPECT_EQ(base.cx, c.cx);
        EXPECT_EQ(base.cy, c.cy);
    }
    // A wider face gives wider units: the units follow the font, not a table.
    const DialogBaseUnits wide = AfxDialogBaseUnits(8, "DejaVu Sans");
    EXPECT_GE(wide.cx, 6);
    EXPECT_GE(wide.cy, 13);
    EXPECT_GT(wide.cx * 100 + wide.cy, 6 * 100 + 13);
}

TEST_F(FontFamilies, TheTestRunSeesOnlyTheProjectsFonts)
{
    ASSERT_FALSE(velkari::test::projectFontFiles().empty());
    // The project's families, and the generic names the font database adds.
    const std::set<QString> allowed{"Liberation Sans", "Liberation Serif", "Liberation Mono", "DejaVu Sans",
                                    "DejaVu Serif",    "DejaVu Sans Mono", "Sans Serif",      "Serif",
                                    "Monospace"};
    for (const QString& family : QFontDatabase::families())
        EXPECT_TRUE(allowed.count(family)) << family.toStdString()
                                           << " comes from a font package the project does not install";
    for (const char* need : {"Liberation Sans", "Liberation Serif", "Liberation Mono"})
        EXPECT_TRUE(QFontDatabase::families().contains(need)) << need;
}

}  // namespace
