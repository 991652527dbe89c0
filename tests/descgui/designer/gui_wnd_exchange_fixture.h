// The GUI host window with its property dialog over a facade open in design
// mode on the program's default description (with one picture of no type
// added), bound to a small plug-in, inside a recording designer view; undo
// snapshots go to a folder of the test's own.
#pragma once

#include "../runtime/descgui_test_support.h"
#include "../runtime/editor_place_fixture.h"

#include "audio/plugin/plugin.h"
#include "descgui/designer/control_tag_registration.h"
#include "descgui/designer/vkri_gui_wnd.h"
#include "descgui/designer/vst_knob_group_editor.h"
#include "descgui/designer/vstgui_editor_proxy.h"
#include "descgui/runtime/click_point.h"
#include "descgui/runtime/view_tie.h"
#include "descgui/runtime/vkri_frame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

namespace velkari::test {

// The designer view's stand-in: counts the saved-template messages.
class TemplateNoticeView : public CWnd {
public:
    int saved = 0;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == CVkriGUIWnd::kMsgUserTemplateSaved)
            ++saved;
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

struct PlugInControl {
    unsigned kind;
    const char* name;
    bool lcd = false;
    int lcdPosition = 0;
};

class GuiWndExchangeTest : public UiTest {
protected:
    // The picture of no type added to the default description.
    static constexpr const char* kUntyped = "plainpicture";

    void SetUp() override
    {
        UiTest::SetUp();
        ASSERT_TRUE(view.CreateEx(0, nullptr, "designer", WS_POPUP | WS_VISIBLE, ::CRect(0, 0, 700, 500), nullptr, 0));
        ASSERT_TRUE(host.Create(CVkriGUIWnd::IDD, &view));
        host.SetWindowPos(nullptr, 0, 0, 600, 420, SWP_NOZORDER);
        host.ShowWindow(SW_SHOW);
        pumpEvents();
        // The process's id as well: test programs side by side may place
        // their fixtures at the same address (the sanitizer's heap does).
        snapshots = std::filesystem::temp_directory_path() /
                    ("velkari-gui-wnd-" + std::to_string(::getpid()) + "-" +
                     std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        std::filesystem::remove_all(snapshots);
        std::filesystem::create_directories(snapshots);
    }
    void TearDown() override
    {
        editor.close();
        host.DestroyWindow();
        view.DestroyWindow();
        std::filesystem::remove_all(snapshots);
        UiTest::TearDown();
    }
    // Opens the description with the plug-in's controls registered.
    void open(const std::vector<PlugInControl>& controls = defaultControls())
    {
        for (const PlugInControl& c : controls) {
            CUICtrl ctrl;
            ctrl.uControlType = c.kind;
            ctrl.uControlId = static_cast<UINT>(plugIn.m_UIControlList.count() + 1);
            std::strcpy(ctrl.cControlName, c.name);
            ctrl.uControlTheme[31] = c.lcd ? 1 : 0;
            ctrl.uControlTheme[29] = static_cast<UINT>(c.lcdPosition);
            plugIn.m_UIControlList.append(ctrl);
        }
        std::string text = readFile(defaultDescription());
        const std::string bitmaps = "<bitmaps>";
        text.insert(text.find(bitmaps) + bitmaps.size(),
                    std::string("<bitmap name=\"") + kUntyped + "\" path=\"knob.png\"/>");
        int error = 0;
        ASSERT_TRUE(editor.open(host.GetSafeHwnd(), nullptr, text.c_str(), text.size(), true, 560, 380, 0, 0, &plugIn,
                                nullptr, &error))
            << error;
        descgui::registerControlTags(editor, &plugIn);
        editor.setCacheFolder(snapshots.string());
        host.setEditor(&editor);
        host.setDesignerView(&view);
    }
    static std::vector<PlugInControl> defaultControls()
    {
        return {{100, "Cutoff"}, {102, "Mode"}, {104, "Wave"}, {103, "Level"}, {100, "Reso", true, 0}};
    }
    CVSTKnobGroupEditor& dlg() { return *host.getPropertyDialog(); }
    descgui::TemplateRecord& record() { return dlg().m_Record; }
    CVkriFrame* frame() { return editor.editor() ? editor.editor()->getVkriFrame() : nullptr; }
    bool dialogOpenFlag() { return frame() && frame()->isEditDialogOpen(); }
    // The frame's opening message, sent the way the frame's post arrives.
    void openFor(UINT message, VSTGUI::CView* v, int x = 0, int y = 0)
    {
        host.SendMessage(message, descgui::packClickPoint(x, y), reinterpret_cast<LPARAM>(v));
    }
    LRESULT send(UINT message, VSTGUI::CView* v) { return host.SendMessage(message, 0, reinterpret_cast<LPARAM>(v)); }
    int snapshotCount() const
    {
        int n = 0;
        for (const auto& entry : std::filesystem::directory_iterator(snapshots))
            n += entry.is_regular_file() ? 1 : 0;
        return n;
    }
    static std::string originOf(VSTGUI::CView* v) { return attr(descgui::elementOfView(v), "origin"); }
    static std::vector<std::string> sorted(std::vector<std::string> names)
    {
        std::sort(names.begin(), names.end());
        return names;
    }

    TemplateNoticeView view;
    CVkriGUIWnd host{&view};
    CVSTGUIEditorProxy editor;
    CPlugIn plugIn;
    std::filesystem::path snapshots;
};

}  // namespace velkari::test
