// The default description beside the program: its sections and settings,
// every image it names among the program's "PNG" resources in the size and
// frame count its records expect, edits on every section, and a sheet of
// all the images for people to look at (uidesc_art.png).
#include "descgui_test_support.h"

#include "platform/ui/resources.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QImage>
#include <QPainter>

#include <filesystem>

namespace {

namespace fs = std::filesystem;
using velkari::test::attr;

fs::path defaultDescription() { return fs::path(VELKARI_PROGRAM_DIR) / "BaseClassFiles" / "Velkari.uidesc"; }

// The frames each image is drawn as: its width, a frame's height and the
// number of frames stacked in it.
struct Art {
    const char* name;
    int width;
    int frameHeight;
    int frames;
};
const Art kArt[] = {
    {"sslblue", 42, 42, 80},           {"knob", 42, 42, 80},
    {"blackgearknob", 42, 42, 80},     {"alphablackgearknob1", 52, 52, 80},
    {"alphablackgearknob2", 52, 52, 80}, {"medprophetbutton", 25, 35, 2},
    {"medtoggleswitch", 52, 36, 2},    {"amberonoff", 60, 20, 2},
    {"twossamber", 60, 20, 2},         {"assignbamber", 75, 23, 2},
    {"rbstripamber2", 58, 36, 2},      {"rbstripamber3", 58, 54, 3},
    {"rbstripamber4", 58, 72, 4},      {"rbstripamber5", 58, 90, 5},
    {"rbstripamber6", 58, 108, 6},     {"rbstripamber7", 58, 126, 7},
    {"rbstripamber8", 58, 144, 8},     {"vertswitchfilters", 58, 72, 4},
    {"horizswitchsynth", 576, 24, 6},  {"vsbackground", 32, 96, 1},
    {"vshandle", 34, 16, 1},           {"hsbackground", 96, 32, 1},
    {"hshandle", 16, 30, 1},           {"vsbackshort56", 12, 50, 1},
    {"vshandsmall56", 14, 8, 1},       {"vuledon", 17, 86, 1},
    {"vuledoff", 17, 86, 1},           {"vuledoninv", 17, 86, 1},
    {"vuledoffinv", 17, 86, 1},        {"medanalogvumeter", 122, 65, 80},
    {"background", 400, 420, 1},       {"groupframe", 100, 100, 1},
};

class DefaultDescriptionTest : public velkari::test::EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        ASSERT_TRUE(fs::exists(defaultDescription())) << defaultDescription();
        ASSERT_TRUE(doc().loadFile(defaultDescription().c_str()));
    }
};

TEST_F(DefaultDescriptionTest, HoldsEverySectionTheDesignersSettingsAndAnEditorTemplate)
{
    const pugi::xml_node root = doc().getRoot();
    ASSERT_TRUE(root);
    EXPECT_EQ(attr(root, "version"), "1");
    std::vector<std::string> sections;
    for (pugi::xml_node child : root.children())
        sections.push_back(child.name());
    EXPECT_EQ(sections,
              (std::vector<std::string>{"fonts", "colors", "custom", "bitmaps", "control-tags", "template"}));
    EXPECT_TRUE(doc().hasTemplate("Editor"));
    EXPECT_STREQ(doc().getTemplateAttribute("Editor", "class"), "CViewContainer");
    EXPECT_STREQ(doc().getTemplateAttribute("Editor", "size"), doc().getTemplateAttribute("Editor", "minSize"));

    struct Setting {
        const char* key;
        const char* value;
    };
    for (const Setting& s : {Setting{"VKRIGridSize", "5"}, Setting{"VKRIShowGrid", "false"},
                             Setting{"VKRIGridColor", "white"}, Setting{"VKRILockVCDrop", "false"},
                             Setting{"VKRIAutosize", "true"}, Setting{"VKRIAutosizeKnobs", "true"},
                             Setting{"KnobAction", "3"}, Setting{"default-blurb-color", "~ BlackCColor"}}) {
        const char* value = doc().findCustomAttribute(s.key);
        ASSERT_NE(value, nullptr) << s.key;
        EXPECT_STREQ(value, s.value) << s.key;
    }
    EXPECT_EQ(doc().findCustomAttribute("VKRIPath"), nullptr);
    EXPECT_EQ(editor.getKnobAction(), 3);
    EXPECT_TRUE(editor.getAutosizeKnobs());
    EXPECT_EQ(editor.getDefaultLabelColor(), "~ BlackCColor");
}

TEST_F(DefaultDescriptionTest, EveryImageItNamesIsAProgramResourceOfTheExpectedFrames)
{
    int count = 0;
    for (const Art& art : kArt) {
        SCOPED_TRACE(art.name);
        ASSERT_TRUE(doc().hasBitmap(art.name));
        const std::string path = doc().getBitmapAttribute(art.name, "path");
        EXPECT_EQ(path, std::string(art.name) + ".png");
        EXPECT_NE(FindResource(nullptr, path.c_str(), "PNG"), nullptr);
        EXPECT_STRNE(doc().getBitmapType(art.name), "n/a");
        VSTGUI::CBitmap* bitmap = editor.loadNamedBitmap(art.name);
        ASSERT_NE(bitmap, nullptr);
        EXPECT_EQ(bitmap->getWidth(), art.width);
        EXPECT_EQ(bitmap->getHeight(), art.frameHeight * art.frames);
        bitmap->forget();
    }
    // ... and it names no other image.
    while (doc().bitmapNameAt(count))
        ++count;
    EXPECT_EQ(count, static_cast<int>(std::size(kArt)));
    EXPECT_TRUE(doc().isNinePartBitmap("background"));
    EXPECT_TRUE(doc().isNinePartBitmap("groupframe"));
    EXPECT_STREQ(doc().getBitmapAttribute("background", "nineparttiled-offsets"), "150, 160, 150, 160");
}

TEST_F(DefaultDescriptionTest, EveryAddOfTheDocumentWorksOnIt)
{
    EXPECT_TRUE(doc().addFont("Label", "", "10", "false", "false"));
    EXPECT_TRUE(doc().addColor("amber", "#ffa028ff"));
    EXPECT_TRUE(doc().addBitmap("mine", "mine.png"));
    EXPECT_TRUE(doc().addControlTag("Gain", "0"));
    EXPECT_TRUE(doc().hasControlTag("Gain"));
    EXPECT_TRUE(doc().setCustomAttribute("VKRIPath", "/tmp/x.uidesc"));
    EXPECT_TRUE(doc().addCustomRecord("vkri-template-name", "KG 0"));
    EXPECT_TRUE(doc().setCustomRecordValue("vkri-template-name", "KG 0", "vkritemplate-type", "knobgroup"));
    EXPECT_TRUE(editor.ensureColor("teal", 0x00808000));
    EXPECT_TRUE(doc().findFont("Label"));
    EXPECT_TRUE(doc().hasColor("amber"));
    EXPECT_STREQ(doc().findCustomAttribute("VKRIPath"), "/tmp/x.uidesc");
}

TEST_F(DefaultDescriptionTest, ASheetOfAllTheImages)
{
    // Each image in a row: up to eight of its frames, first and last among them.
    const int margin = 8;
    int width = 0, height = margin;
    for (const Art& a : kArt) {
        const int shown = std::min(a.frames, 8);
        const bool wide = a.width * shown > 600;
        width = std::max(width, 150 + (wide ? a.width : (a.width + 4) * shown));
        height += (wide ? a.frameHeight * std::min(a.frames, 3) + 4 : a.frameHeight) + margin;
    }
    QImage sheet(width + margin, height, QImage::Format_RGB32);
    sheet.fill(QColor(58, 62, 70));
    QPainter painter(&sheet);
    QFont font;
    font.setPixelSize(11);
    painter.setFont(font);
    int y = margin;
    for (const Art& a : kArt) {
        VSTGUI::CBitmap* bitmap = editor.loadNamedBitmap(a.name);
        ASSERT_NE(bitmap, nullptr);
        const QImage& image = bitmap->image();
        painter.setPen(QColor(230, 232, 236));
        painter.drawText(QRect(margin, y, 140, 16), Qt::AlignLeft | Qt::AlignVCenter, a.name);
        const int shown = std::min(a.frames, 8);
        const bool wide = a.width * shown > 600;
        int rowHeight = a.frameHeight;
        for (int i = 0; i < shown; ++i) {
            const int frameIndex = shown == 1 ? 0 : i * (a.frames - 1) / (shown - 1);
            const QRect source(0, frameIndex * a.frameHeight, a.width, a.frameHeight);
            if (wide) {
                if (i >= 3)
                    break;
                painter.drawImage(QPoint(150, y + i * (a.frameHeight + 2)), image, source);
                rowHeight = 3 * a.frameHeight + 4;
            } else {
                painter.drawImage(QPoint(150 + i * (a.width + 4), y), image, source);
            }
        }
        y += std::max(rowHeight, 16) + margin;
        bitmap->forget();
    }
    painter.end();
    sheet.save(QString::fromStdString(velkari::test::screenshotFile("uidesc_art.png", VELKARI_DEFAULT_SCREENSHOT_DIR)));
    EXPECT_GT(y, 1000);
}

}  // namespace
