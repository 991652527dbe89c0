// An editor in design mode on the program's default description, in a host
// window shown offscreen, for the tests that place objects on its frame.
#pragma once

#include "descgui_test_support.h"

#include "audio/plugin/plugin.h"
#include "descgui/runtime/vkri_frame.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <sstream>
#include <string>

namespace velkari::test {

inline std::filesystem::path defaultDescription()
{
    return std::filesystem::path(VELKARI_PROGRAM_DIR) / "BaseClassFiles" / "Velkari.uidesc";
}

inline std::string documentText(const CUidescDocument& document)
{
    std::ostringstream out;
    document.xml().save(out);
    return out.str();
}

// The number of views in every per-kind list.
inline std::array<int, CVkriVSTEditor::kViewListCount> listCounts(const CVkriVSTEditor& editor)
{
    std::array<int, CVkriVSTEditor::kViewListCount> counts{};
    for (int i = 0; i < CVkriVSTEditor::kViewListCount; ++i)
        counts[i] = editor.viewList(static_cast<CVkriVSTEditor::ViewListKind>(i)).count();
    return counts;
}

class PlaceOnFrameTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        ASSERT_TRUE(m_host.CreateEx(0, nullptr, "host", WS_POPUP | WS_VISIBLE, ::CRect(0, 0, 760, 340), nullptr, 0));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_host.widget()));
        ASSERT_TRUE(std::filesystem::exists(defaultDescription())) << defaultDescription();
    }
    void TearDown() override
    {
        editor.close();
        m_host.DestroyWindow();
        UiTest::TearDown();
    }
    // The default description, open in design mode.
    void openDefault()
    {
        const std::string text = readFile(defaultDescription());
        ASSERT_TRUE(editor.open(m_host.GetSafeHwnd(), nullptr, text.c_str(), text.size(), true, 760, 340, 0, 0,
                                &plugIn, nullptr, nullptr));
    }
    CUidescDocument& doc() { return editor.getDocument(); }
    pugi::xml_node shown() { return doc().findTemplate("Editor"); }
    CVkriFrame* vframe() { return editor.getVkriFrame(); }

    CWnd m_host;
    CPlugIn plugIn;
    CVkriVSTEditor editor;
};

}  // namespace velkari::test
