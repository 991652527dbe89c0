// Shared pieces of the description runtime's tests: descriptions written
// inline, an editor holding one, views tied to its elements, and a frame in
// a layer window.
#pragma once

#include "../../platform/ui/ui_test_support.h"
#include "screenshot_file.h"
#include "test_environment.h"

#include "descgui/runtime/uidesc_document.h"
#include "descgui/runtime/vkri_editor.h"
#include "platform/ui/wnd.h"
#include "vstgui/vstgui.h"

#include <QBuffer>
#include <QImage>
#include <QTest>
#include <QWidget>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace velkari::test {

// A description with the five sections holding what the caller gives.
inline std::string description(const std::string& fonts, const std::string& colors, const std::string& custom,
                               const std::string& bitmaps, const std::string& tags, const std::string& templates)
{
    return "<vstgui-ui-description version=\"1\">\n<fonts>" + fonts + "</fonts>\n<colors>" + colors +
           "</colors>\n<custom>" + custom + "</custom>\n<bitmaps>" + bitmaps + "</bitmaps>\n<control-tags>" + tags +
           "</control-tags>\n" + templates + "\n</vstgui-ui-description>\n";
}

inline bool loadText(CUidescDocument& document, const std::string& text)
{
    return document.loadBuffer(text.data(), text.size());
}

inline std::string readFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// The attributes of an element as "name=value" in their order.
inline std::string attributesOf(pugi::xml_node element)
{
    std::string out;
    for (pugi::xml_attribute a : element.attributes())
        out += std::string(out.empty() ? "" : " ") + a.name() + "=" + a.value();
    return out;
}

// The bytes of a PNG image of that size in one colour.
inline std::vector<char> pngOfSize(int w, int h, Qt::GlobalColor colour = Qt::darkCyan)
{
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return std::vector<char>(bytes.begin(), bytes.end());
}

inline std::string attr(pugi::xml_node element, const char* name) { return element.attribute(name).value(); }

// An editor and its frame in a layer window: views built in a test can be
// tied to elements, listed and placed in the frame.
class EditorTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        ASSERT_TRUE(m_host.CreateEx(0, nullptr, "host", WS_POPUP | WS_VISIBLE, ::CRect(0, 0, 400, 300), nullptr, 0));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_host.widget()));
        frame = new VSTGUI::CFrame(VSTGUI::CRect(0, 0, 400, 300), m_host.GetSafeHwnd(), &editor);
        ASSERT_TRUE(frame->isOpen());
        editor.setFrame(frame);
    }
    void TearDown() override
    {
        editor.setFrame(nullptr);
        if (frame)
            frame->forget();
        m_host.DestroyWindow();
        UiTest::TearDown();
    }

    CUidescDocument& doc() { return editor.getDocument(); }
    bool load(const std::string& text) { return loadText(doc(), text); }

    // A view tied to the element, in the list of its kind.
    template <class View>
    View* tie(View* view, pugi::xml_node element, CVkriVSTEditor::ViewListKind kind)
    {
        editor.setViewNode(view, element);
        editor.registerView(kind, view);
        return view;
    }

    CWnd m_host;
    CVkriVSTEditor editor;
    VSTGUI::CFrame* frame = nullptr;
};

}  // namespace velkari::test
