// The program's resources: pictures by id and name, icons, the string table,
// raw data, image files, and a module's own resources.
#include "gdi_test_support.h"

#include "platform/ui/resources.h"

#include <QDir>
#include <QImage>

#include <cstring>
#include <string>

namespace {

using velkari::test::uiApp;

TEST(Resource, SplashBitmapIs508By620At24Bits)
{
    uiApp();
    CBitmap splash;
    ASSERT_TRUE(splash.LoadBitmap(599));
    BITMAP bm;
    ASSERT_GT(splash.GetBitmap(&bm), 0);
    EXPECT_EQ(bm.bmWidth, 508);
    EXPECT_EQ(bm.bmHeight, 620);
    EXPECT_EQ(bm.bmBitsPixel, 24);
    // Dark at the top, a light panel where the text lines go.
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap* old = dc.SelectObject(&splash);
    const COLORREF top = dc.GetPixel(5, 5);
    const COLORREF panel = dc.GetPixel(141, 530);
    dc.SelectObject(old);
    EXPECT_LT(GetRValue(top) + GetGValue(top) + GetBValue(top), 200);
    EXPECT_GT(GetRValue(panel) + GetGValue(panel) + GetBValue(panel), 550);
}

TEST(Resource, GlyphBitmapAndProgramIcon)
{
    uiApp();
    CBitmap glyph;
    ASSERT_TRUE(glyph.LoadBitmap(MAKEINTRESOURCE(505)));
    EXPECT_EQ(glyph.GetBitmapDimension(), CSize(15, 13));
    HICON icon = AfxLoadIcon(IDR_MAINFRAME);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(GetIconSize(icon), CSize(32, 32));
    EXPECT_TRUE(DestroyIcon(icon));
}

TEST(Resource, MissingResourcesFailQuietly)
{
    uiApp();
    CBitmap none;
    EXPECT_FALSE(none.LoadBitmap(4242));
    EXPECT_EQ(none.m_hObject, nullptr);
    EXPECT_EQ(LoadImage(nullptr, MAKEINTRESOURCE(4242), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION), nullptr);
    EXPECT_EQ(FindResource(nullptr, "NOTHING", "PNG"), nullptr);
}

TEST(Resource, StringTable)
{
    struct Case {
        UINT id;
        const char* text;
        BOOL found;
    };
    const Case cases[] = {{57345, "Ready", TRUE}, {57344, "Velkari", TRUE}, {59137, "CAP", TRUE}, {65531, "", FALSE}};
    for (const Case& k : cases) {
        CString s("stale");
        EXPECT_EQ(AfxLoadString(k.id, s), k.found) << k.id;
        EXPECT_STREQ(s, k.text) << k.id;
    }
    char buffer[4];
    EXPECT_EQ(LoadString(nullptr, 57345, buffer, sizeof(buffer)), 3);
    EXPECT_STREQ(buffer, "Rea");
    // Escapes in the table become real line breaks.
    EXPECT_NE(AfxLoadResourceString(IDR_MAINFRAME).Find('\n'), -1);
}

TEST(Resource, ImagesFromFilesWithEitherSeparator)
{
    uiApp();
    QImage img(7, 3, QImage::Format_RGB32);
    img.fill(qRgb(10, 200, 30));
    ASSERT_TRUE(img.save("pic.bmp"));
    ASSERT_TRUE(img.save("pic.png"));
    QImage sub(2, 2, QImage::Format_RGB32);
    sub.fill(Qt::red);
    ASSERT_TRUE(QDir().mkpath("sub"));
    ASSERT_TRUE(sub.save("sub/in.bmp"));
    for (const char* path : {"pic.bmp", "pic.png"}) {
        HBITMAP h = static_cast<HBITMAP>(LoadImage(nullptr, path, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION));
        ASSERT_NE(h, nullptr) << path;
        CBitmap bmp;
        bmp.Attach(reinterpret_cast<HGDIOBJ>(h));
        EXPECT_EQ(bmp.GetBitmapDimension(), CSize(7, 3)) << path;
        CDC dc;
        dc.CreateCompatibleDC(nullptr);
        CBitmap* old = dc.SelectObject(&bmp);
        EXPECT_EQ(dc.GetPixel(6, 2), RGB(10, 200, 30)) << path;
        dc.SelectObject(old);
    }
    CBitmap back;
    EXPECT_TRUE(back.LoadFromFile("sub\\in.bmp"));
    EXPECT_EQ(back.GetBitmapDimension(), CSize(2, 2));
    EXPECT_EQ(LoadImage(nullptr, "absent.bmp", IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE), nullptr);
}

TEST(Resource, RawResourcesOfTheProgramAndOfAModule)
{
    uiApp();
    HRSRC res = FindResource(nullptr, MAKEINTRESOURCE(599), RT_BITMAP);
    ASSERT_NE(res, nullptr);
    const auto* bytes = static_cast<const char*>(LockResource(LoadResource(nullptr, res)));
    ASSERT_NE(bytes, nullptr);
    EXPECT_GT(SizeofResource(nullptr, res), 1000u);
    EXPECT_EQ(std::memcmp(bytes, "\x89PNG", 4), 0);

    int moduleTag = 0;
    HMODULE module = &moduleTag;
    velkari::ui::registerModuleResources(module, [](const std::string& type, const std::string& name)
                                                      -> std::optional<std::vector<char>> {
        if (type == "DATA" && name == "VKRI.UIDESC")
            return std::vector<char>{'<', 'v', '/', '>'};
        return std::nullopt;
    });
    HRSRC desc = FindResource(module, "VKRI.UIDESC", "DATA");
    ASSERT_NE(desc, nullptr);
    EXPECT_EQ(SizeofResource(module, desc), 4u);
    EXPECT_EQ(std::string(static_cast<const char*>(LockResource(LoadResource(module, desc))), 4), "<v/>");
    // The module's resources do not fall back to the program's.
    EXPECT_EQ(FindResource(module, MAKEINTRESOURCE(599), RT_BITMAP), nullptr);
    velkari::ui::unregisterModuleResources(module);
}

TEST(Resource, CopiesOfAModulesResourcesGoWithItsLastRegistration)
{
    uiApp();
    int moduleTag = 0;
    HMODULE module = &moduleTag;
    std::string bytes = "first";
    auto provider = [&bytes](const std::string& type, const std::string& name) -> std::optional<std::vector<char>> {
        if (type != "DATA")
            return std::nullopt;
        if (name.empty())
            return std::vector<char>{'A', '\r', '\n', '\n', 'B'};
        if (name == "A")
            return std::vector<char>(bytes.begin(), bytes.end());
        return std::nullopt;
    };
    auto found = [&] {
        HRSRC res = FindResource(module, "A", "DATA");
        return res ? std::string(static_cast<const char*>(LockResource(LoadResource(module, res))),
                                 SizeofResource(module, res))
                   : std::string("<none>");
    };
    velkari::ui::registerModuleResources(module, provider);
    velkari::ui::registerModuleResources(module, provider);
    EXPECT_EQ(velkari::ui::moduleResourceNames(module, "DATA"), (std::vector<std::string>{"A", "B"}));
    EXPECT_TRUE(velkari::ui::moduleResourceNames(module, "PNG").empty());
    EXPECT_EQ(found(), "first");
    // Found once, the copy is kept while the module is registered.
    bytes = "second";
    EXPECT_EQ(found(), "first");
    velkari::ui::unregisterModuleResources(module);
    EXPECT_EQ(found(), "first");
    // The last unregistration drops the copy: the next registration is asked again.
    velkari::ui::unregisterModuleResources(module);
    EXPECT_EQ(found(), "<none>");
    velkari::ui::registerModuleResources(module, provider);
    EXPECT_EQ(found(), "second");
    velkari::ui::unregisterModuleResources(module);
}

// The listing a module's PNG resources: the module's own names in its
// order (numeric ones as "#<number>"), the program's files for NULL, FALSE
// for a type the module lacks or a listing the callback stops.
TEST(Resource, EnumResourceNamesListsAModulesNamesOfAType)
{
    uiApp();
    int moduleTag = 0;
    HMODULE module = &moduleTag;
    velkari::ui::registerModuleResources(
        module, [](const std::string& type, const std::string& name) -> std::optional<std::vector<char>> {
            if (type == "PNG" && name.empty()) {
                const std::string list = "Knob.png\n#7\nface.png\n";
                return std::vector<char>(list.begin(), list.end());
            }
            return std::nullopt;
        });
    struct Listing {
        std::vector<std::string> names;
        std::size_t stopAfter = 100;
    };
    auto collect = [](HMODULE, LPCTSTR type, LPTSTR name, LPARAM param) -> BOOL {
        auto* listing = reinterpret_cast<Listing*>(param);
        EXPECT_STREQ(type, "PNG");
        listing->names.emplace_back(name);
        return listing->names.size() < listing->stopAfter ? TRUE : FALSE;
    };
    struct Case {
        HMODULE module;
        const char* type;
        std::size_t stopAfter;
        BOOL result;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {module, "PNG", 100, TRUE, {"Knob.png", "#7", "face.png"}},
        {module, "PNG", 2, FALSE, {"Knob.png", "#7"}},
        {module, "DATA", 100, FALSE, {}},
    };
    for (const Case& c : cases) {
        Listing listing;
        listing.stopAfter = c.stopAfter;
        EXPECT_EQ(EnumResourceNames(c.module, c.type, collect, reinterpret_cast<LPARAM>(&listing)), c.result)
            << c.type << " " << c.stopAfter;
        EXPECT_EQ(listing.names, c.names) << c.type << " " << c.stopAfter;
    }
    velkari::ui::unregisterModuleResources(module);

    // The program's own pictures.
    Listing program;
    EXPECT_TRUE(EnumResourceNames(nullptr, "PNG", collect, reinterpret_cast<LPARAM>(&program)));
    EXPECT_NE(std::find(program.names.begin(), program.names.end(), "knob.png"), program.names.end());
    // Gone with its registration, the module has none.
    Listing gone;
    EXPECT_FALSE(EnumResourceNames(module, "PNG", collect, reinterpret_cast<LPARAM>(&gone)));
}

}  // namespace
