// The object property dialog: every kind opens with its title, captions and
// controls, laid out cleanly and independently of the kinds opened before;
// Remove, Save As, Save and the closing paths send what they should to the
// GUI host window; the fields of every kind are filled from the record and
// saved back under the text rules; pictures of three kinds.
#include "../runtime/descgui_test_support.h"
#include "designer_dialog_test_support.h"
#include "../../templategui/setup_dialog_layout.h"

#include "audio/plugin/plugin.h"
#include "descgui/designer/vst_knob_group_editor.h"
#include "descgui/designer/vstgui_editor_proxy.h"
#include "platform/prompt.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/combo_box.h"
#include "platform/ui/controls/list_box.h"
#include "platform/ui/ui_prompts.h"
#include "platform/ui/win_messages.h"
#include "platform/ui/window_grab.h"
#include "resources/dialogs/add_font_dialog.h"
#include "resources/dialogs/generic_name_change_dialog.h"
#include "resources/dialogs/new_color_dialog.h"
#include "resources/dialogs/ui_switch_view_dialog.h"
#include "resources/dialogs/vst_lcd_setup_dialog.h"
#include "resources/dialogs/vst_knob_group_editor_dialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using descgui::CColor;
using descgui::TemplateRecord;
using velkari::test::pumpEvents;

// Stands in for the GUI host window: keeps every message of the dialog with
// a copy of the record as it was when the message came.
class GuiWndStub : public CWnd {
public:
    struct Sent {
        UINT message;
        LPARAM lParam;
        TemplateRecord record;
    };
    std::vector<Sent> sent;
    CVSTKnobGroupEditor* dialog = nullptr;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message >= 2024 && message <= 2096) {
            sent.push_back({message, lParam, dialog ? dialog->m_Record : TemplateRecord{}});
            return 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
    std::vector<UINT> messages() const
    {
        std::vector<UINT> out;
        for (const Sent& s : sent)
            out.push_back(s.message);
        return out;
    }
};

// The placed object the dialog edits: the dialog only hands it on.
int g_viewToken = 0;
VSTGUI::CView* const kEditedView = reinterpret_cast<VSTGUI::CView*>(&g_viewToken);

using Ids = std::vector<int>;
using Rects = std::map<int, CRect>;

class KnobGroupEditorTest : public velkari::test::UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        ASSERT_TRUE(gui.CreateEx(0, nullptr, "gui", WS_POPUP | WS_VISIBLE, ::CRect(0, 0, 400, 300), nullptr, 0));
        gui.dialog = &dlg;
        ASSERT_TRUE(dlg.createFor(&gui));
        pumpEvents();
        templateRects = childRects(false);
    }
    void TearDown() override
    {
        dlg.DestroyWindow();
        gui.DestroyWindow();
        pumpEvents();
        UiTest::TearDown();
    }

    // What the GUI host window does at an opening message, with lists that
    // every kind can choose from.
    void open(int kind, const std::function<void(TemplateRecord&)>& setup = {},
              VSTGUI::CView* view = kEditedView)
    {
        if (dlg.IsWindowVisible())
            dlg.ShowWindow(SW_HIDE);
        dlg.resetRecord();
        dlg.setKind(kind);
        dlg.m_ControlTagNames = {"Gain", "Cutoff", "Mode", "Level"};
        dlg.m_FontNames = {"Title Font", "~ NormalFont"};
        dlg.m_ColorNames = {"Moss", "Sky"};
        dlg.m_ColorValues = {"#406020ff", "#1080f0ff"};
        dlg.m_FirstGraphics = {"first A", "first B"};
        dlg.m_SecondGraphics = {"second A", "second B"};
        dlg.m_InvertedOnGraphics = {"inv on A", "inv on B"};
        dlg.m_InvertedOffGraphics = {"inv off A", "inv off B"};
        if (setup)
            setup(dlg.m_Record);
        dlg.m_pEditedView = view;
        dlg.adjustForKind();
        dlg.ShowWindow(SW_SHOW);
        pumpEvents();
        gui.sent.clear();
    }

    CString text(int id) const
    {
        CString s;
        dlg.GetDlgItemText(id, s);
        return s;
    }
    bool shown(int id) const
    {
        CWnd* w = dlg.GetDlgItem(id);
        return w && w->IsWindowVisible();
    }
    bool enabled(int id) const
    {
        CWnd* w = dlg.GetDlgItem(id);
        return w && w->IsWindowEnabled();
    }
    CComboBox* combo(int id) const { return dynamic_cast<CComboBox*>(dlg.GetDlgItem(id)); }
    CString selected(int id) const
    {
        CString s;
        if (CComboBox* c = combo(id); c && c->GetCurSel() >= 0)
            c->GetLBText(c->GetCurSel(), s);
        return s;
    }
    std::vector<std::string> entries(int id) const
    {
        std::vector<std::string> out;
        if (CComboBox* c = combo(id))
            for (int i = 0; i < c->GetCount(); ++i) {
                CString s;
                c->GetLBText(i, s);
                out.emplace_back(static_cast<const char*>(s));
            }
        return out;
    }
    // The user types into a field and leaves it.
    void type(int id, const char* value)
    {
        dlg.SetDlgItemText(id, value);
        dlg.SendMessage(WM_COMMAND, MAKEWPARAM(id, EN_KILLFOCUS),
                        reinterpret_cast<LPARAM>(dlg.GetDlgItem(id)->GetSafeHwnd()));
        pumpEvents();
    }
    // The user picks an entry of a list.
    void choose(int id, const char* entry)
    {
        CComboBox* c = combo(id);
        ASSERT_NE(c, nullptr) << id;
        const int item = c->FindStringExact(-1, entry);
        ASSERT_GE(item, 0) << id << " has no " << entry;
        c->SetCurSel(item);
        dlg.SendMessage(WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(c->GetSafeHwnd()));
        pumpEvents();
    }
    void click(int id)
    {
        auto* button = dynamic_cast<CButton*>(dlg.GetDlgItem(id));
        ASSERT_NE(button, nullptr) << id;
        button->Click();
        pumpEvents();
    }
    Rects childRects(bool shownOnly) const
    {
        Rects rects;
        for (CWnd* child = dlg.GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT)) {
            if (shownOnly && !child->IsWindowVisible())
                continue;
            CRect rc;
            child->GetWindowRect(&rc);
            dlg.ScreenToClient(&rc);
            rects[child->GetDlgCtrlID()] = rc;
        }
        return rects;
    }
    int applies() const
    {
        return static_cast<int>(std::count_if(gui.sent.begin(), gui.sent.end(),
                                              [this](const GuiWndStub::Sent& s) {
                                                  return s.message == dlg.applyMessage();
                                              }));
    }

    GuiWndStub gui;
    CVSTKnobGroupEditor dlg;
    Rects templateRects;
};

// ---------------------------------------------------------------------------
// Opening every kind

struct KindCase {
    int kind;
    const char* title;
    int captionId;
    const char* caption;
    const char* firstGraphic;   // the first-graphic label; null: row hidden
    const char* secondGraphic;  // null: row hidden
    const char* imageHeight;    // label of 1848; null: hidden
    const char* images;         // label of 1849; null: hidden
    Ids alsoShown;
    Ids hidden;
};

const Ids kLabelGroup = {IDC_KGE_LABEL_FRAME, IDC_KGE_LABEL_TEXT, IDC_KGE_LABEL_FONT};
const Ids kEditGroup = {IDC_KGE_EDIT_FRAME, IDC_KGE_EDIT_LINK, IDC_KGE_EDIT_FONT};
const Ids kRadioGroup = {IDC_KGE_RADIO_FRAME, IDC_KGE_RADIO_TEXT1, IDC_KGE_RADIO_ORIGIN8};
const Ids kPadGroup = {IDC_KGE_PAD_FRAME, IDC_KGE_PAD_X_TAG, IDC_KGE_PAD_Y_TAG};

Ids join(std::initializer_list<Ids> parts)
{
    Ids out;
    for (const Ids& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

const KindCase kKindCases[] = {
    {0, "Edit VKRI Knob Template", IDC_KGE_MAIN_CAPTION, "Knob Graphic Attributes", "Knob Graphic:", nullptr,
     "Image Ht:", "Images:", join({kLabelGroup, kEditGroup}), join({kRadioGroup, kPadGroup, {IDC_KGE_SAVE_AS}})},
    {1, "Edit VKRI Slider Template", IDC_KGE_MAIN_CAPTION, "Slider Graphic Attributes", "Groove Graphic:",
     "Handle Graphic:", "Handle Offset:", nullptr, join({kLabelGroup, kEditGroup}), kRadioGroup},
    {2, "Edit VKRI Switch Template", IDC_KGE_MAIN_CAPTION, "Two State Switch Graphic Attributes", "Switch Graphic:",
     nullptr, nullptr, nullptr, kLabelGroup, join({kEditGroup, kRadioGroup})},
    {3, "Edit VKRI Radio Button Template", IDC_KGE_MAIN_CAPTION, "Radio Button Graphic Attributes",
     "Button Strip Graphic:", nullptr, "Image Ht:", "Images:", join({kLabelGroup, kRadioGroup}), kEditGroup},
    {4, "Edit Assignanble Button 2", IDC_KGE_MAIN_CAPTION, "Button 2 Attributes", "Button Graphic:", nullptr, nullptr,
     nullptr, kLabelGroup, kEditGroup},
    {5, "Edit VKRI Meter Group", IDC_KGE_MAIN_CAPTION, "Meter Graphic Attributes", "Meter ON Graphic:",
     "Meter OFF Graphic:", nullptr, nullptr, kLabelGroup, join({kEditGroup, {IDC_KGE_HORIZONTAL}})},
    {6, "Edit VKRI LCD Template", IDC_KGE_MAIN_CAPTION, "LCD Knob Graphic Attributes", "Alpha Wheel:", "Value Knob:",
     "Value Origin:", "Size:", {IDC_KGE_LABEL_TEXT, IDC_KGE_LABEL_FONT, IDC_KGE_LABEL_COLOR, IDC_KGE_SETUP},
     {IDC_KGE_LABEL_ORIGIN, IDC_KGE_LABEL_SIZE, IDC_KGE_LABEL_LINK, IDC_KGE_EDIT_FRAME}},
    {7, "Edit VKRI Joystick Template", IDC_KGE_PAD_FRAME, "Joystick/XY-Pad Attributes", nullptr, nullptr, nullptr,
     nullptr, join({kPadGroup, kEditGroup, {IDC_KGE_LABEL_TEXT, IDC_KGE_LABEL_COLOR}}),
     {IDC_KGE_GRAPHIC_FRAME, IDC_KGE_EDIT_ORIGIN, IDC_KGE_EDIT_SIZE, IDC_KGE_LABEL_ORIGIN}},
    {8, "Edit VKRI Text Label", IDC_KGE_LABEL_CAPTION, "Text Label Attributes", nullptr, nullptr, nullptr, nullptr,
     kLabelGroup, {IDC_KGE_GRAPHIC_FRAME, IDC_KGE_MAIN_CAPTION, IDC_KGE_LINK, IDC_KGE_EDIT_FRAME}},
    {10, "Edit VKRI Knob", IDC_KGE_MAIN_CAPTION, "Knob Graphic Attributes", "Knob Graphic:", nullptr, "Image Ht:",
     "Images:", {IDC_KGE_REMOVE}, join({kLabelGroup, kEditGroup})},
    {11, "Edit VKRI Slider", IDC_KGE_MAIN_CAPTION, "Slider Graphic Attributes", "Groove Graphic:", "Handle Graphic:",
     "Handle Offset:", nullptr, {}, join({kLabelGroup, kEditGroup})},
    {12, "Edit VKRI Edit Box", IDC_KGE_EDIT_FRAME, "Edit Control Attributes", nullptr, nullptr, nullptr, nullptr,
     join({kEditGroup, {IDC_KGE_EDIT_ORIGIN, IDC_KGE_EDIT_SIZE}}), join({kLabelGroup, {IDC_KGE_GRAPHIC_FRAME}})},
    {13, "Edit VKRI Option Menu", IDC_KGE_EDIT_FRAME, "Option Menu Attributes", nullptr, nullptr, nullptr, nullptr,
     kEditGroup, join({kLabelGroup, {IDC_KGE_GRAPHIC_FRAME}})},
    {14, "Edit VKRI Momentary Button", IDC_KGE_MAIN_CAPTION, "Momentary Button Attributes", "Button Graphic:",
     "Notification:", nullptr, nullptr, {}, join({kLabelGroup, kEditGroup})},
    {15, "Edit VKRI On/Off Button", IDC_KGE_MAIN_CAPTION, "On/Off Button Attributes", "Button Graphic:", nullptr,
     nullptr, nullptr, {}, join({kLabelGroup, kEditGroup})},
    {16, "Edit VKRI View Container", IDC_KGE_MAIN_CAPTION, "View Container Attributes", "Back Image:", nullptr,
     nullptr, nullptr, {IDC_KGE_SAVE_AS, IDC_KGE_FRAME_TRANSPARENT, IDC_KGE_LABEL_COLOR},
     {IDC_KGE_LABEL_FRAME, IDC_KGE_LABEL_TEXT, IDC_KGE_EDIT_FRAME}},
    {17, "Edit VKRI XY-Pad", IDC_KGE_PAD_FRAME, "Joystick/XY-Pad Attributes", nullptr, nullptr, nullptr, nullptr,
     join({kPadGroup, {IDC_KGE_EDIT_FRAME_COLOR, IDC_KGE_EDIT_RADIUS, IDC_KGE_EDIT_ROUNDED}}),
     {IDC_KGE_EDIT_FRAME, IDC_KGE_EDIT_FONT, IDC_KGE_GRAPHIC_FRAME, IDC_KGE_LABEL_FRAME}},
    {18, "Edit VKRI LED Meter", IDC_KGE_MAIN_CAPTION, "Meter Graphic Attributes", "Meter ON Graphic:",
     "Meter OFF Graphic:", "LED Count:", nullptr, {IDC_KGE_HORIZONTAL}, kLabelGroup},
    {19, "Edit VKRI Analog VU Meter", IDC_KGE_MAIN_CAPTION, "VUMeter Graphic Attributes", "VU Meter Graphic:", nullptr,
     "Ht One Image:", "Images:", {IDC_KGE_EXTRA, IDC_KGE_EXTRA_CAPTION}, kLabelGroup},
    {21, "Edit VKRI View", IDC_KGE_MAIN_CAPTION, "View Attributes", "Background:", nullptr, nullptr, nullptr, {},
     join({kLabelGroup, {IDC_KGE_SAVE_AS}})},
    {22, "Edit UI Switch View Container", IDC_KGE_MAIN_CAPTION, "UI Switch-View Container Attributes", nullptr,
     nullptr, nullptr, nullptr, {IDC_KGE_SETUP, IDC_KGE_FRAME_TRANSPARENT, IDC_KGE_LABEL_COLOR},
     {IDC_KGE_LABEL_TEXT, IDC_KGE_SAVE_AS}},
    {23, "Edit VKRI Vertical Switch", IDC_KGE_MAIN_CAPTION, "Vertical Switch Attributes", "Switch Graphic:", nullptr,
     "Image Ht:", "Images:", {}, kLabelGroup},
    {24, "Edit VKRI Horizontal Switch", IDC_KGE_MAIN_CAPTION, "Horizontal Switch Attributes", "Switch Graphic:",
     nullptr, "Image Ht:", "Images:", {}, kLabelGroup},
};

// Records that let every optional part show: the knob and slider groups
// hold their text edit, the joystick its option menus, the assignable button
// is the second one.
void showEverything(TemplateRecord& r)
{
    r.joystick.dropLists[0].size = "60, 14";
    r.assignButtonIndex = 1;
    r.frame.templateName = "Holder";
}

TEST_F(KnobGroupEditorTest, EveryKindOpensWithItsTitleCaptionsAndControlsLaidOutCleanly)
{
    std::map<int, Rects> firstPass;
    for (const KindCase& c : kKindCases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind);
        open(c.kind, showEverything);
        CString title;
        dlg.GetWindowText(title);
        EXPECT_EQ(title, c.title);
        EXPECT_TRUE(shown(c.captionId));
        EXPECT_EQ(text(c.captionId), c.caption);
        const struct {
            int label, field;
            const char* expected;
        } rows[] = {{IDC_KGE_GRAPHIC1_CAPTION, IDC_KGE_GRAPHIC1, c.firstGraphic},
                    {IDC_KGE_GRAPHIC2_CAPTION, IDC_KGE_GRAPHIC2, c.secondGraphic},
                    {IDC_KGE_IMAGE_HEIGHT_CAPTION, IDC_KGE_IMAGE_HEIGHT, c.imageHeight},
                    {IDC_KGE_IMAGES_CAPTION, IDC_KGE_IMAGES, c.images}};
        for (const auto& row : rows) {
            EXPECT_EQ(shown(row.label), row.expected != nullptr) << row.label;
            EXPECT_EQ(shown(row.field), row.expected != nullptr) << row.field;
            if (row.expected) {
                EXPECT_EQ(text(row.label), row.expected);
            }
        }
        for (int id : c.alsoShown)
            EXPECT_TRUE(shown(id)) << id << " hidden";
        for (int id : c.hidden)
            EXPECT_FALSE(shown(id)) << id << " shown";
        // Every kind ends with Save, VC Name and Custom View; only the view
        // container saves as a template.
        for (int id : {IDOK, IDC_KGE_VC_NAME, IDC_KGE_CUSTOM_VIEW})
            EXPECT_TRUE(shown(id)) << id;
        EXPECT_EQ(shown(IDC_KGE_SAVE_AS), c.kind == 16);
        EXPECT_FALSE(shown(IDCANCEL));
        EXPECT_FALSE(shown(IDC_KGE_FONT_FACE_HOLDER));
        velkari::test::expectCleanLayout(dlg);
        velkari::test::expectCaptionsFit(dlg);
        firstPass[c.kind] = childRects(true);
        // Closed, every control is back in its template place.
        dlg.ShowWindow(SW_HIDE);
        pumpEvents();
        EXPECT_EQ(childRects(false), templateRects);
    }

    // Opened in the other order, each kind looks exactly as before.
    for (auto c = std::rbegin(kKindCases); c != std::rend(kKindCases); ++c) {
        SCOPED_TRACE(testing::Message() << "again kind " << c->kind);
        open(c->kind, showEverything);
        EXPECT_EQ(childRects(true), firstPass[c->kind]);
    }
}

TEST_F(KnobGroupEditorTest, TheOptionalPartsFollowTheRecord)
{
    struct Case {
        const char* what;
        int kind;
        std::function<void(TemplateRecord&)> setup;
        Ids shownIds;
        Ids hiddenIds;
    };
    const Case cases[] = {
        {"knob group without edit box", 0, [](TemplateRecord& r) { r.knob.valueEditMissing = 1; }, {},
         {IDC_KGE_EDIT_FRAME, IDC_KGE_EDIT_LINK}},
        {"slider group without edit box", 1, [](TemplateRecord& r) { r.slider.orientation = 1; }, {},
         {IDC_KGE_EDIT_FRAME}},
        {"joystick without option menus", 7, {}, {IDC_KGE_PAD_FRAME}, {IDC_KGE_EDIT_FRAME, IDC_KGE_EDIT_FONT}},
        {"alpha wheel", 10, [](TemplateRecord& r) { r.knob.controlTag = "ALPHA_WHEEL"; }, {}, {IDC_KGE_REMOVE}},
        {"LCD value knob", 10, [](TemplateRecord& r) { r.knob.controlTag = "LCD_KNOB"; }, {}, {IDC_KGE_REMOVE}},
        {"an ordinary knob", 10, [](TemplateRecord& r) { r.knob.controlTag = "Gain"; }, {IDC_KGE_REMOVE}, {}},
        {"the LCD template", 6, {}, {IDC_KGE_REMOVE}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        open(c.kind, c.setup);
        for (int id : c.shownIds)
            EXPECT_TRUE(shown(id)) << id;
        for (int id : c.hiddenIds)
            EXPECT_FALSE(shown(id)) << id;
        velkari::test::expectCleanLayout(dlg);
    }
}

TEST_F(KnobGroupEditorTest, TheDialogOpensBesideTheObjectAndFlipsAtTheScreensRightEdge)
{
    open(0);
    CRect window;
    dlg.GetWindowRect(&window);
    const CRect screen(0, 0, 1600, 1000);
    struct Case {
        CRect object;
        int left;
    };
    const Case cases[] = {
        {CRect(100, 50, 160, 110), 166},
        {CRect(1400, 50, 1460, 110), 1400 - 6 - window.Width()},
        // Just fitting stays on the right.
        {CRect(0, 0, 1594 - window.Width(), 10), 1600 - window.Width()},
    };
    for (const Case& c : cases) {
        dlg.placeBeside(c.object, screen);
        CRect now;
        dlg.GetWindowRect(&now);
        EXPECT_EQ(now.left, c.left);
        EXPECT_EQ(now.top, c.object.top);
        EXPECT_EQ(now.Width(), window.Width());
    }
}

// ---------------------------------------------------------------------------
// The buttons and closing

TEST_F(KnobGroupEditorTest, RemoveAsksAndSendsTheKindsRemoveMessage)
{
    const std::map<int, UINT> removeMessages = {{0, 2037},  {1, 2038},  {2, 2040},  {3, 2039},  {4, 2042},
                                                {5, 2041},  {6, 2043},  {7, 2044},  {8, 2045},  {10, 2059},
                                                {11, 2060}, {12, 2061}, {13, 2062}, {14, 2063}, {15, 2064},
                                                {16, 2065}, {17, 2066}, {18, 2067}, {19, 2068}, {21, 2086},
                                                {22, 2089}, {23, 2092}, {24, 2095}};
    for (const auto& [kind, message] : removeMessages) {
        SCOPED_TRACE(testing::Message() << "kind " << kind);
        for (int answer : {IDNO, IDYES}) {
            open(kind, showEverything);
            ScopedUiResponder ui;
            ui.answerMessageBox(answer);
            click(IDC_KGE_REMOVE);
            const auto boxes = ui.promptsOf(ScopedUiResponder::Kind::MessageBox);
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].text, "Are you sure you want to remove this control?");
            EXPECT_EQ(boxes[0].buttons(), static_cast<UINT>(MB_YESNO));
            if (answer == IDNO) {
                EXPECT_TRUE(gui.sent.empty());
            } else {
                ASSERT_EQ(gui.sent.size(), 1u);
                EXPECT_EQ(gui.sent[0].message, message);
                EXPECT_EQ(gui.sent[0].lParam, reinterpret_cast<LPARAM>(kEditedView));
            }
        }
    }
}

TEST_F(KnobGroupEditorTest, SaveAsNamesAViewContainerTemplateAndOtherKindsIgnoreIt)
{
    // Another kind: the button does nothing even when pressed.
    open(0);
    {
        ScopedUiResponder ui;
        CDialog::ScopedModalDriver driver([](CDialog& d) { d.EndDialog(IDOK); });
        dlg.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_KGE_SAVE_AS, BN_CLICKED), 0);
        pumpEvents();
        EXPECT_EQ(driver.dialogsShown(), 0);
        EXPECT_TRUE(gui.sent.empty());
    }

    // A cancelled name prompt changes nothing and sends nothing.
    open(16, [](TemplateRecord& r) { r.frame.templateName = "User ViewContainer 0"; });
    {
        CDialog::ScopedModalDriver driver([](CDialog& d) {
            CString label;
            d.GetDlgItemText(IDC_NAME_CHANGE_NEW_LABEL, label);
            EXPECT_EQ(label, "Template Name:");
            d.SetDlgItemText(IDC_NAME_CHANGE_NEW_NAME, "Ignored");
            d.EndDialog(IDCANCEL);
        });
        click(IDC_KGE_SAVE_AS);
        EXPECT_EQ(driver.dialogsShown(), 1);
        EXPECT_TRUE(gui.sent.empty());
        EXPECT_EQ(dlg.m_Record.frame.templateName, "User ViewContainer 0");
        EXPECT_TRUE(dlg.IsWindowVisible());
    }

    // An empty name asks again; a new name is stored, 2079 goes, the dialog closes.
    {
        const char* typed[] = {"", "Panel"};
        std::size_t prompt = 0;
        CDialog::ScopedModalDriver driver([&](CDialog& d) {
            ASSERT_LT(prompt, std::size(typed));
            d.SetDlgItemText(IDC_NAME_CHANGE_NEW_NAME, typed[prompt++]);
            d.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        });
        click(IDC_KGE_SAVE_AS);
        EXPECT_EQ(driver.dialogsShown(), 2);
        EXPECT_EQ(dlg.m_Record.frame.templateName, "Panel");
        pumpEvents();
        const std::vector<UINT> expected = {descgui::kMsgSaveUserTemplate, descgui::kMsgPropertyDialogClosed};
        EXPECT_EQ(gui.messages(), expected);
        EXPECT_EQ(gui.sent[0].record.frame.templateName, "Panel");
        EXPECT_FALSE(dlg.IsWindowVisible());
    }
}

TEST_F(KnobGroupEditorTest, SaveRightAfterTypingAppliesOnceAndCloses)
{
    open(10, [](TemplateRecord& r) { r.knob.origin = "1, 1"; });
    // The user types into the field and clicks Save, which takes the focus.
    dlg.SetForegroundWindow();
    CWnd* origin = dlg.GetDlgItem(IDC_KGE_ORIGIN);
    origin->SetFocus();
    pumpEvents();
    ASSERT_EQ(CWnd::GetFocus(), origin);
    gui.sent.clear();
    dlg.SetDlgItemText(IDC_KGE_ORIGIN, "20, 30");
    QTest::mouseClick(dlg.GetDlgItem(IDOK)->widget(), Qt::LeftButton);
    pumpEvents();
    EXPECT_FALSE(dlg.IsWindowVisible());
    const std::vector<UINT> expected = {2069, descgui::kMsgPropertyDialogClosed};
    EXPECT_EQ(gui.messages(), expected);
    EXPECT_EQ(gui.sent[0].record.knob.origin, "20, 30");
    // Hidden, the dialog saves nothing more.
    EXPECT_FALSE(dlg.saveToRecord());
}

TEST_F(KnobGroupEditorTest, EscAndTheCloseBoxCloseWithoutApplying)
{
    for (bool closeBox : {false, true}) {
        SCOPED_TRACE(closeBox);
        open(0, [](TemplateRecord& r) { r.knob.origin = "1, 1"; });
        dlg.SetDlgItemText(IDC_KGE_ORIGIN, "9, 9");
        if (closeBox)
            dlg.SendMessage(WM_CLOSE);
        else
            dlg.SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        pumpEvents();
        EXPECT_FALSE(dlg.IsWindowVisible());
        EXPECT_EQ(applies(), 0);
        EXPECT_EQ(dlg.m_Record.knob.origin, "1, 1");
        const std::vector<UINT> sent = gui.messages();
        EXPECT_GE(std::count(sent.begin(), sent.end(), descgui::kMsgPropertyDialogClosed), 1);
        EXPECT_EQ(childRects(false), templateRects);
    }
}

// ---------------------------------------------------------------------------
// The fields of every kind

struct Shown {
    int id;
    std::string text;  // a list's selected entry, else the field's text
};
struct Ticked {
    int id;
    bool checked;
};
struct FieldCase {
    const char* what;
    int kind;
    std::function<void(TemplateRecord&)> setup;
    std::vector<Shown> shows;
    std::vector<Ticked> ticks;
    Ids disabled;
    std::function<void()> edit;
    std::function<void(const TemplateRecord&)> check;
};

TEST_F(KnobGroupEditorTest, EveryKindFillsItsFieldsFromTheRecordAndSavesThemBack)
{
    using R = TemplateRecord;
    auto t = [this](int id, const char* v) { type(id, v); };
    auto c = [this](int id, const char* v) { choose(id, v); };
    const FieldCase cases[] = {
        {"knob group", 0,
         [](R& r) {
             r.knob.bitmap = "first B";
             r.knob.origin = "1, 2";
             r.knob.size = "30, 31";
             r.knob.controlTag = "Cutoff";
             r.knob.heightOfOneImage = "31";
             r.knob.subPixmaps = "64";
             r.groupLabel.title = "Cut";
             r.groupLabel.origin = "0, 40";
             r.groupLabel.size = "40, 12";
             r.groupLabel.fontName = "Title Font";
             r.groupLabel.fontColor = "Moss";
             r.valueBox.controlTag = "Cutoff";
             r.valueBox.fontName = "~ NormalFont";
             r.valueBox.fontColor = "Sky";
             r.valueBox.backColor = "~ BlackCColor";
             r.valueBox.frameColor = "~ RedCColor";
             r.valueBox.frameWidth = 2;
             r.valueBox.roundRectRadius = 3;
             r.valueBox.hasFrame = 1;
             r.valueBox.transparent = 1;
             r.valueBox.textInset = "1, 1";
             r.valueBox.origin = "0, 52";
             r.valueBox.size = "40, 12";
             r.frame.templateName = "Vkri KnobGroup 0";
             r.frame.customViewName = "CV";
         },
         {{IDC_KGE_GRAPHIC1, "first B"}, {IDC_KGE_LINK, "Cutoff"}, {IDC_KGE_ORIGIN, "1, 2"}, {IDC_KGE_SIZE, "30, 31"},
          {IDC_KGE_IMAGE_HEIGHT, "31"}, {IDC_KGE_IMAGES, "64"}, {IDC_KGE_LABEL_TEXT, "Cut"},
          {IDC_KGE_LABEL_FONT, "Title Font"}, {IDC_KGE_LABEL_COLOR, "Moss"}, {IDC_KGE_LABEL_ORIGIN, "0, 40"},
          {IDC_KGE_LABEL_SIZE, "40, 12"}, {IDC_KGE_EDIT_LINK, "Cutoff"}, {IDC_KGE_EDIT_FONT, "~ NormalFont"},
          {IDC_KGE_EDIT_TEXT_COLOR, "Sky"}, {IDC_KGE_EDIT_BACK_COLOR, "~ BlackCColor"},
          {IDC_KGE_EDIT_FRAME_COLOR, "~ RedCColor"}, {IDC_KGE_EDIT_FRAME_WIDTH, "2"}, {IDC_KGE_EDIT_RADIUS, "3"},
          {IDC_KGE_EDIT_INSET, "1, 1"}, {IDC_KGE_EDIT_ORIGIN, "0, 52"}, {IDC_KGE_EDIT_SIZE, "40, 12"},
          {IDC_KGE_VC_NAME, "Vkri KnobGroup 0"}, {IDC_KGE_CUSTOM_VIEW, "CV"}},
         {{IDC_KGE_EDIT_SHOW_FRAME, true}, {IDC_KGE_EDIT_ROUNDED, false}, {IDC_KGE_EDIT_TRANSPARENT, true}},
         {IDC_KGE_LABEL_LINK},
         [&] {
             t(IDC_KGE_ORIGIN, "5, 6");
             t(IDC_KGE_LABEL_ORIGIN, "3 4");  // no comma: kept
             t(IDC_KGE_EDIT_ORIGIN, ",9");    // comma first: kept
             t(IDC_KGE_EDIT_FRAME_WIDTH, "x");
             t(IDC_KGE_CUSTOM_VIEW, "Mine");
             t(IDC_KGE_VC_NAME, "Renamed");
             t(IDC_KGE_IMAGE_HEIGHT, "40");
             c(IDC_KGE_EDIT_TEXT_COLOR, "Moss");
             click(IDC_KGE_EDIT_SHOW_FRAME);
         },
         [](const R& r) {
             EXPECT_EQ(r.knob.origin, "5, 6");
             EXPECT_EQ(r.groupLabel.origin, "0, 40");
             EXPECT_EQ(r.valueBox.origin, "0, 52");
             EXPECT_EQ(r.valueBox.frameWidth, 0);
             EXPECT_EQ(r.frame.customViewName, "Mine");
             EXPECT_EQ(r.frame.newTemplateName, "Renamed");
             EXPECT_EQ(r.frame.templateName, "Vkri KnobGroup 0");
             EXPECT_EQ(r.knob.heightOfOneImage, "40");
             EXPECT_EQ(r.valueBox.fontColor, "Moss");
             EXPECT_EQ(r.valueBox.fontColorValue, CColor(0x40, 0x60, 0x20, 0));
             EXPECT_EQ(r.valueBox.hasFrame, 0);
             EXPECT_EQ(r.knob.bitmap, "first B");
             EXPECT_EQ(r.groupLabel.title, "Cut");
         }},
        {"knob with an unlisted bitmap and no template name", 10,
         [](R& r) {
             r.knob.bitmap = "elsewhere";
             r.knob.customViewName = "KV";
             r.knob.controlTag = "Gain";
         },
         {{IDC_KGE_GRAPHIC1, ""}, {IDC_KGE_VC_NAME, "-- N/A --"}, {IDC_KGE_CUSTOM_VIEW, "KV"}},
         {},
         {IDC_KGE_VC_NAME},
         [&] {
             t(IDC_KGE_ORIGIN, "7,8");
             t(IDC_KGE_CUSTOM_VIEW, "KV2");
         },
         [](const R& r) {
             EXPECT_EQ(r.knob.bitmap, "elsewhere");
             EXPECT_EQ(r.knob.origin, "7,8");
             EXPECT_EQ(r.knob.customViewName, "KV2");
             EXPECT_EQ(r.frame.customViewName, "");
             EXPECT_EQ(r.frame.newTemplateName, "") << "-- N/A -- never names a template";
         }},
        {"the LCD's value knob", 10,
         [](R& r) {
             r.knob.controlTag = "LCD_KNOB";
             r.knob.customViewName = "LCDValueKnobView";
         },
         {{IDC_KGE_CUSTOM_VIEW, "LCDValueKnobView"}}, {}, {IDC_KGE_CUSTOM_VIEW},
         [&] { t(IDC_KGE_ORIGIN, "3, 3"); },
         [](const R& r) {
             EXPECT_EQ(r.knob.customViewName, "LCDValueKnobView");
             EXPECT_EQ(r.knob.origin, "3, 3");
         }},
        {"slider group", 1,
         [](R& r) {
             r.slider.bitmap = "first A";
             r.slider.handleBitmap = "second B";
             r.slider.controlTag = "Gain";
             r.slider.handleOffset = "2, 2";
         },
         {{IDC_KGE_GRAPHIC2, "second B"}, {IDC_KGE_IMAGE_HEIGHT, "2, 2"}},
         {},
         {},
         [&] {
             c(IDC_KGE_GRAPHIC2, "second A");
             t(IDC_KGE_IMAGE_HEIGHT, "3, 3");
         },
         [](const R& r) {
             EXPECT_EQ(r.slider.handleBitmap, "second A");
             EXPECT_EQ(r.slider.handleOffset, "3, 3");
             EXPECT_EQ(r.slider.bitmap, "first A");
         }},
        {"slider", 11, [](R& r) { r.slider.customViewName = "S"; }, {{IDC_KGE_CUSTOM_VIEW, "S"}}, {}, {},
         [&] { t(IDC_KGE_CUSTOM_VIEW, "S2"); },
         [](const R& r) {
             EXPECT_EQ(r.slider.customViewName, "S2");
             EXPECT_EQ(r.frame.customViewName, "");
         }},
        {"two-state switch group", 2,
         [](R& r) {
             r.switchButton.bitmap = "first A";
             r.switchButton.size = "20, 20";
             r.switchButton.controlTag = "Mode";
         },
         {{IDC_KGE_LINK, "Mode"}, {IDC_KGE_SIZE, "20, 20"}}, {}, {},
         [&] {
             t(IDC_KGE_SIZE, "22, 22");
             c(IDC_KGE_LINK, "Level");
         },
         [](const R& r) {
             EXPECT_EQ(r.switchButton.size, "22, 22");
             EXPECT_EQ(r.switchButton.controlTag, "Level");
             EXPECT_EQ(r.groupLabel.title, "Level") << "the label takes the linked control's name";
         }},
        {"radio button group", 3,
         [](R& r) {
             r.radio.radioSwitch = {"first A", "0, 0", "40, 40", "Mode", "40", "2"};  // every field
             r.radio.labelCount = 2;
             r.radio.labels[0].title = "A";
             r.radio.labels[0].origin = "40, 0";
             r.radio.labels[0].fontName = "Title Font";
             r.radio.labels[0].fontColor = "Sky";
             r.radio.labels[1].title = "B";
             r.radio.labels[1].origin = "40, 20";
         },
         {{IDC_KGE_RADIO_TEXT1, "A"}, {IDC_KGE_RADIO_ORIGIN1, "40, 0"}, {IDC_KGE_RADIO_TEXT2, "B"},
          {IDC_KGE_RADIO_ORIGIN2, "40, 20"}, {IDC_KGE_RADIO_TEXT3, ""}, {IDC_KGE_RADIO_FONT, "Title Font"},
          {IDC_KGE_RADIO_COLOR, "Sky"}, {IDC_KGE_IMAGES, "2"}},
         {}, {},
         [&] {
             t(IDC_KGE_RADIO_TEXT3, "C");
             t(IDC_KGE_RADIO_ORIGIN3, "40, 40");
             t(IDC_KGE_IMAGES, "3");
         },
         [](const R& r) {
             EXPECT_EQ(r.radio.labelCount, 3);
             EXPECT_EQ(r.radio.radioSwitch.subPixmaps, "3");
             EXPECT_EQ(r.radio.labels[2].title, "C");
             EXPECT_EQ(r.radio.labels[2].origin, "40, 40");
             EXPECT_EQ(r.radio.labels[2].fontName, "Title Font");
             EXPECT_EQ(r.radio.labels[2].fontColor, "Sky");
             EXPECT_EQ(r.radio.labels[2].transparent, 1);
         }},
        {"radio button group typed past its eight buttons", 3,
         [](R& r) { r.radio.radioSwitch.subPixmaps = "2"; }, {}, {}, {},
         [&] { t(IDC_KGE_IMAGES, "12"); },
         [this](const R& r) {
             EXPECT_EQ(r.radio.labelCount, 8);
             EXPECT_EQ(r.radio.radioSwitch.subPixmaps, "8");
             EXPECT_EQ(text(IDC_KGE_IMAGES), "8");
         }},
        {"second assignable button", 4,
         [](R& r) {
             r.assignButtonIndex = 1;
             r.assignButtons[1].bitmap = "first B";
             r.assignButtons[1].origin = "10, 0";
             r.assignButtons[1].controlTag = "ASSIGNBUTTON_2";
             r.assignLabels[1].title = "B2";
         },
         {{IDC_KGE_GRAPHIC1, "first B"}, {IDC_KGE_LABEL_TEXT, "B2"}, {IDC_KGE_ORIGIN, "10, 0"}, {IDC_KGE_LINK, ""}},
         {},
         {IDC_KGE_LINK},
         [&] {
             t(IDC_KGE_LABEL_TEXT, "Two");
             t(IDC_KGE_ORIGIN, "11, 0");
         },
         [](const R& r) {
             EXPECT_EQ(r.assignLabels[1].title, "Two");
             EXPECT_EQ(r.assignButtons[1].origin, "11, 0");
             EXPECT_EQ(r.assignButtons[1].controlTag, "ASSIGNBUTTON_2");
             EXPECT_EQ(r.assignButtons[0].origin, "");
             EXPECT_EQ(r.assignLabels[0].title, "");
         }},
        {"meter group with an unlisted bitmap", 5,
         [](R& r) {
             r.meter.onBitmap = "unlisted";
             r.meter.offBitmap = "second B";
             r.meter.controlTag = "Level";
         },
         {{IDC_KGE_GRAPHIC1, "first A"}, {IDC_KGE_GRAPHIC2, "second B"}}, {}, {},
         [&] { t(IDC_KGE_ORIGIN, "1, 1"); },
         [](const R& r) {
             EXPECT_EQ(r.meter.onBitmap, "first A");
             EXPECT_EQ(r.meter.offBitmap, "second B");
             EXPECT_EQ(r.meter.origin, "1, 1");
         }},
        {"LED meter", 18,
         [](R& r) {
             r.meter.ledCount = "12";
             r.meter.horizontal = 1;
             r.meter.customViewName = "MV";
         },
         {{IDC_KGE_IMAGE_HEIGHT, "12"}, {IDC_KGE_CUSTOM_VIEW, "MV"}}, {{IDC_KGE_HORIZONTAL, true}}, {},
         [&] {
             click(IDC_KGE_HORIZONTAL);
             t(IDC_KGE_IMAGE_HEIGHT, "16");
         },
         [](const R& r) {
             EXPECT_EQ(r.meter.horizontal, 0);
             EXPECT_EQ(r.meter.ledCount, "16");
             EXPECT_EQ(r.meter.customViewName, "MV");
         }},
        {"analog VU meter", 19,
         [](R& r) {
             r.meter.onBitmap = "first B";
             r.meter.analogFrameHeight = "50";
             r.meter.analogLedCount = "30";
             r.meter.analogZeroFrame = "21";
         },
         {{IDC_KGE_IMAGE_HEIGHT, "50"}, {IDC_KGE_IMAGES, "30"}, {IDC_KGE_EXTRA, "21"}, {IDC_KGE_EXTRA_CAPTION, "0dB Frame:"}},
         {}, {},
         [&] {
             t(IDC_KGE_EXTRA, "22");
             t(IDC_KGE_IMAGES, "31");
         },
         [](const R& r) {
             EXPECT_EQ(r.meter.analogZeroFrame, "22");
             EXPECT_EQ(r.meter.analogLedCount, "31");
             EXPECT_EQ(r.meter.analogFrameHeight, "50");
         }},
        {"LCD template", 6,
         [](R& r) {
             r.lcd.alphaWheel.bitmap = "first A";
             r.lcd.alphaWheel.origin = "0, 0";
             r.lcd.alphaWheel.size = "40, 40";
             r.lcd.lcdKnob.bitmap = "second B";
             r.lcd.lcdKnob.origin = "50, 0";
             r.lcd.lcdKnob.size = "20, 20";
             r.lcd.nameLabel.fontName = "Title Font";
             r.lcd.nameLabel.fontColor = "Sky";
             r.frame.customViewName = "LCDV";
         },
         {{IDC_KGE_LINK, "LCD_CONTROL"}, {IDC_KGE_LABEL_TEXT, "LCD_CONTROL"}, {IDC_KGE_GRAPHIC1, "first A"},
          {IDC_KGE_GRAPHIC2, "second B"}, {IDC_KGE_ORIGIN, "0, 0"}, {IDC_KGE_SIZE, "40, 40"},
          {IDC_KGE_IMAGE_HEIGHT, "50, 0"}, {IDC_KGE_IMAGES, "20, 20"}, {IDC_KGE_LABEL_FONT, "Title Font"},
          {IDC_KGE_LABEL_COLOR, "Sky"}, {IDC_KGE_CUSTOM_VIEW, "LCDV"}},
         {}, {IDC_KGE_LABEL_TEXT},
         [&] {
             t(IDC_KGE_IMAGE_HEIGHT, "55 0");
             c(IDC_KGE_LABEL_COLOR, "Moss");
             c(IDC_KGE_GRAPHIC2, "second A");
         },
         [](const R& r) {
             EXPECT_EQ(r.lcd.lcdKnob.origin, "55 0") << "stored as typed";
             EXPECT_EQ(r.lcd.nameLabel.fontColor, "Moss");
             EXPECT_EQ(r.lcd.countLabel.fontColor, "Moss");
             EXPECT_EQ(r.lcd.valueBox.fontColor, "Moss");
             EXPECT_EQ(r.lcd.countLabel.fontName, "Title Font");
             EXPECT_EQ(r.lcd.lcdKnob.bitmap, "second A");
             EXPECT_EQ(r.lcd.alphaWheel.controlTag, "ALPHA_WHEEL");
             EXPECT_EQ(r.lcd.lcdKnob.controlTag, "LCD_KNOB");
             EXPECT_EQ(r.lcd.nameLabel.title, "");
         }},
        {"joystick", 7,
         [](R& r) {
             r.joystick.controlTagX = "Gain";
             r.joystick.controlTagY = "Cutoff";
             r.joystick.backColor = "Moss";
             r.joystick.fontColor = "Sky";
             r.joystick.dropLists[0].size = "60, 14";
             r.joystick.dropLists[0].fontName = "~ NormalFont";
             r.joystick.dropLists[0].frameWidth = 1;
             r.joystick.labels[4].fontName = "Title Font";
             r.joystick.labels[4].fontColor = "~ RedCColor";
         },
         {{IDC_KGE_EDIT_LINK, "JOYSTICK_CONTROL"}, {IDC_KGE_PAD_X_TAG, "Gain"}, {IDC_KGE_PAD_Y_TAG, "Cutoff"},
          {IDC_KGE_PAD_BACK_COLOR, "Moss"}, {IDC_KGE_PAD_PUCK_COLOR, "Sky"}, {IDC_KGE_LABEL_TEXT, "JOYSTICK"},
          {IDC_KGE_LABEL_FONT, "Title Font"}, {IDC_KGE_LABEL_COLOR, "~ RedCColor"}, {IDC_KGE_EDIT_FRAME_WIDTH, "1"},
          {IDC_KGE_EDIT_FONT, "~ NormalFont"}},
         {}, {IDC_KGE_LABEL_TEXT},
         [&] {
             c(IDC_KGE_PAD_Y_TAG, "Level");
             t(IDC_KGE_EDIT_FRAME_WIDTH, "4");
             c(IDC_KGE_PAD_PUCK_COLOR, "~ GreenCColor");
         },
         [](const R& r) {
             EXPECT_EQ(r.joystick.controlTagY, "Level");
             EXPECT_EQ(r.joystick.controlTagX, "Gain");
             for (const auto& list : r.joystick.dropLists) {
                 EXPECT_EQ(list.frameWidth, 4);
                 EXPECT_EQ(list.fontName, "~ NormalFont");
             }
             EXPECT_EQ(r.joystick.fontColor, "~ GreenCColor");
             EXPECT_EQ(r.joystick.fontColorValue, CColor(0, 255, 0, 0));
             for (const auto& label : r.joystick.labels)
                 EXPECT_EQ(label.fontName, "Title Font");
         }},
        {"text label", 8,
         [](R& r) {
             r.groupLabel.title = "Hello";
             r.groupLabel.size = "50, 12";
             r.groupLabel.customViewName = "LV";
         },
         {{IDC_KGE_LABEL_TEXT, "Hello"}, {IDC_KGE_CUSTOM_VIEW, "LV"}}, {}, {},
         [&] {
             t(IDC_KGE_LABEL_TEXT, "World");
             t(IDC_KGE_LABEL_SIZE, "60, 12");
             t(IDC_KGE_CUSTOM_VIEW, "LV2");
         },
         [](const R& r) {
             EXPECT_EQ(r.groupLabel.title, "World");
             EXPECT_EQ(r.groupLabel.size, "60, 12");
             EXPECT_EQ(r.groupLabel.customViewName, "LV2");
         }},
        {"edit box", 12,
         [](R& r) {
             r.valueBox.controlTag = "Gain";
             r.valueBox.textInset = "2, 2";
             r.valueBox.size = "40, 12";
             r.valueBox.customViewName = "EV";
         },
         {{IDC_KGE_EDIT_LINK, "Gain"}, {IDC_KGE_EDIT_INSET, "2, 2"}, {IDC_KGE_CUSTOM_VIEW, "EV"}}, {}, {},
         [&] {
             c(IDC_KGE_EDIT_LINK, "Level");
             t(IDC_KGE_EDIT_INSET, "3");
             t(IDC_KGE_EDIT_SIZE, "44, 12");
         },
         [](const R& r) {
             EXPECT_EQ(r.valueBox.controlTag, "Level");
             EXPECT_EQ(r.valueBox.textInset, "2, 2");
             EXPECT_EQ(r.valueBox.size, "44, 12");
             EXPECT_EQ(r.valueBox.customViewName, "EV");
         }},
        {"option menu", 13, [](R& r) { r.valueBox.fontName = "~ SymbolFont"; }, {{IDC_KGE_EDIT_FONT, "~ SymbolFont"}},
         {}, {}, [&] { c(IDC_KGE_EDIT_FONT, "Title Font"); },
         [](const R& r) { EXPECT_EQ(r.valueBox.fontName, "Title Font"); }},
        {"momentary button", 14,
         [](R& r) {
             r.assignButtons[0].notifyMode = 0;
             r.assignButtons[0].customViewName = "VkriKickButtonDU";
         },
         {{IDC_KGE_GRAPHIC2, "Mouse Down and Up"}}, {}, {},
         [&] { c(IDC_KGE_GRAPHIC2, "Mouse Up Only"); },
         [this](const R& r) {
             EXPECT_EQ(r.assignButtons[0].notifyMode, 1);
             EXPECT_EQ(r.assignButtons[0].customViewName, "VkriKickButtonU");
             EXPECT_EQ(text(IDC_KGE_CUSTOM_VIEW), "VkriKickButtonU");
         }},
        {"momentary button pressed only", 14, [](R& r) { r.assignButtons[0].notifyMode = 1; },
         {{IDC_KGE_GRAPHIC2, "Mouse Up Only"}}, {}, {},
         [&] { c(IDC_KGE_GRAPHIC2, "Mouse Down Only"); },
         [](const R& r) {
             EXPECT_EQ(r.assignButtons[0].notifyMode, 2);
             EXPECT_EQ(r.assignButtons[0].customViewName, "VkriKickButtonD");
         }},
        {"on/off button", 15, [](R& r) { r.assignButtons[0].bitmap = "first A"; }, {{IDC_KGE_GRAPHIC1, "first A"}},
         {}, {}, [&] { c(IDC_KGE_GRAPHIC1, "first B"); },
         [](const R& r) { EXPECT_EQ(r.assignButtons[0].bitmap, "first B"); }},
        {"view container", 16,
         [](R& r) {
             r.frame.transparent = "true";
             r.frame.backgroundColor = "Sky";
             r.frame.templateName = "User ViewContainer 3";
         },
         {{IDC_KGE_GRAPHIC1, "none"}, {IDC_KGE_LABEL_COLOR, "Sky"}, {IDC_KGE_LABEL_COLOR_CAPTION, "Back Color:"},
          {IDC_KGE_LINK, ""}},
         {{IDC_KGE_FRAME_TRANSPARENT, true}}, {IDC_KGE_LINK},
         [&] {
             c(IDC_KGE_GRAPHIC1, "first A");
             click(IDC_KGE_FRAME_TRANSPARENT);
             c(IDC_KGE_LABEL_COLOR, "Moss");
         },
         [](const R& r) {
             EXPECT_EQ(r.frame.bitmap, "first A");
             EXPECT_EQ(r.frame.transparent, "false");
             EXPECT_EQ(r.frame.backgroundColor, "Moss");
             EXPECT_EQ(r.frame.backgroundColorValue, CColor(0x40, 0x60, 0x20, 0));
         }},
        {"view container back to no image", 16, [](R& r) { r.frame.bitmap = "first B"; },
         {{IDC_KGE_GRAPHIC1, "first B"}}, {}, {}, [&] { c(IDC_KGE_GRAPHIC1, "none"); },
         [](const R& r) { EXPECT_EQ(r.frame.bitmap, ""); }},
        {"XY pad", 17,
         [](R& r) {
             r.joystick.frameColor = "Moss";
             r.joystick.frameWidth = 2;
             r.joystick.hasFrame = 1;
             r.joystick.roundRectRadius = 4;
             r.joystick.roundRect = 1;
             r.joystick.customViewName = "XY";
         },
         {{IDC_KGE_EDIT_FRAME_COLOR, "Moss"}, {IDC_KGE_EDIT_FRAME_WIDTH, "2"}, {IDC_KGE_EDIT_RADIUS, "4"},
          {IDC_KGE_CUSTOM_VIEW, "XY"}},
         {{IDC_KGE_EDIT_SHOW_FRAME, true}, {IDC_KGE_EDIT_ROUNDED, true}}, {},
         [&] {
             c(IDC_KGE_EDIT_FRAME_COLOR, "Sky");
             t(IDC_KGE_EDIT_RADIUS, "6");
         },
         [](const R& r) {
             EXPECT_EQ(r.joystick.frameColor, "Sky");
             EXPECT_EQ(r.joystick.roundRectRadius, 6);
             EXPECT_EQ(r.valueBox.frameColor, "");
             EXPECT_EQ(r.joystick.customViewName, "XY");
         }},
        {"user view", 21, {}, {{IDC_KGE_GRAPHIC1, "none"}, {IDC_KGE_LINK, "none"}}, {}, {},
         [&] {
             c(IDC_KGE_LINK, "Gain");
             c(IDC_KGE_GRAPHIC1, "first B");
         },
         [](const R& r) {
             EXPECT_EQ(r.frame.controlTag, "Gain");
             EXPECT_EQ(r.frame.bitmap, "first B");
         }},
        {"user view unlinked", 21, [](R& r) { r.frame.controlTag = "Gain"; }, {{IDC_KGE_LINK, "Gain"}}, {}, {},
         [&] { c(IDC_KGE_LINK, "none"); }, [](const R& r) { EXPECT_EQ(r.frame.controlTag, ""); }},
        {"UI switch view", 22,
         [](R& r) {
             r.frame.templateSwitchControl = "Mode";
             r.frame.templateName = "UISwitchView 0";
             r.frame.customViewName = "SV";
         },
         {{IDC_KGE_LINK, "Mode"}, {IDC_KGE_CUSTOM_VIEW, "SV"}, {IDC_KGE_SETUP, "Setup Views To Switch"}}, {},
         {IDC_KGE_CUSTOM_VIEW},
         [&] {
             c(IDC_KGE_LINK, "Level");
             dlg.SetDlgItemText(IDC_KGE_CUSTOM_VIEW, "X");
             t(IDC_KGE_ORIGIN, "2, 2");
         },
         [](const R& r) {
             EXPECT_EQ(r.frame.templateSwitchControl, "Level");
             EXPECT_EQ(r.frame.customViewName, "SV");
             EXPECT_EQ(r.frame.origin, "2, 2");
         }},
        {"vertical switch with an unlisted bitmap", 23,
         [](R& r) {
             r.verticalSwitch.bitmap = "unlisted";
             r.verticalSwitch.subPixmaps = "3";
             r.verticalSwitch.customViewName = "VS";
         },
         {{IDC_KGE_GRAPHIC1, "first A"}, {IDC_KGE_IMAGES, "3"}}, {}, {},
         [&] { t(IDC_KGE_IMAGES, "4"); },
         [](const R& r) {
             EXPECT_EQ(r.verticalSwitch.bitmap, "first A");
             EXPECT_EQ(r.verticalSwitch.subPixmaps, "4");
             EXPECT_EQ(r.verticalSwitch.customViewName, "VS");
             EXPECT_EQ(r.horizontalSwitch.subPixmaps, "");
         }},
        {"horizontal switch", 24,
         [](R& r) {
             r.horizontalSwitch.bitmap = "first B";
             r.horizontalSwitch.heightOfOneImage = "20";
         },
         {{IDC_KGE_GRAPHIC1, "first B"}, {IDC_KGE_IMAGE_HEIGHT, "20"}}, {}, {},
         [&] { t(IDC_KGE_IMAGE_HEIGHT, "24"); },
         [](const R& r) {
             EXPECT_EQ(r.horizontalSwitch.heightOfOneImage, "24");
             EXPECT_EQ(r.verticalSwitch.heightOfOneImage, "");
         }},
    };
    for (const FieldCase& fc : cases) {
        SCOPED_TRACE(fc.what);
        open(fc.kind, fc.setup);
        for (const Shown& s : fc.shows) {
            const CString got = combo(s.id) ? selected(s.id) : text(s.id);
            EXPECT_EQ(std::string(static_cast<const char*>(got)), s.text) << s.id;
        }
        for (const Ticked& tk : fc.ticks)
            EXPECT_EQ(dlg.IsDlgButtonChecked(tk.id) == BST_CHECKED, tk.checked) << tk.id;
        for (int id : fc.disabled)
            EXPECT_FALSE(enabled(id)) << id;
        fc.edit();
        // Every change was applied at once, with the record as saved.
        ASSERT_FALSE(gui.sent.empty());
        EXPECT_EQ(gui.sent.back().message, dlg.applyMessage());
        EXPECT_EQ(gui.sent.back().lParam, reinterpret_cast<LPARAM>(kEditedView));
        fc.check(dlg.m_Record);
        fc.check(gui.sent.back().record);
    }
}

// ---------------------------------------------------------------------------
// Pictures

TEST_F(KnobGroupEditorTest, PicturesOfAGroupASingleControlAndTheLcdTemplate)
{
    const struct {
        int kind;
        const char* file;
    } pictures[] = {{0, "property_dialog_knob_group.png"},
                    {3, "property_dialog_radio_group.png"},
                    {10, "property_dialog_knob.png"},
                    {6, "property_dialog_lcd.png"},
                    {7, "property_dialog_joystick.png"},
                    {16, "property_dialog_view_container.png"},
                    {17, "property_dialog_xy_pad.png"},
                    {12, "property_dialog_edit_box.png"},
                    {22, "property_dialog_switch_view.png"},
                    {19, "property_dialog_analog_meter.png"}};
    for (const auto& p : pictures) {
        SCOPED_TRACE(p.file);
        open(p.kind, [](TemplateRecord& r) {
            showEverything(r);
            r.knob.bitmap = "first A";
            r.knob.controlTag = "Cutoff";
            r.knob.origin = "10, 4";
            r.knob.size = "48, 48";
            r.knob.heightOfOneImage = "48";
            r.knob.subPixmaps = "64";
            r.groupLabel.title = "Cutoff";
            r.groupLabel.fontName = "Title Font";
            r.groupLabel.fontColor = "Moss";
            r.radio.labelCount = 2;
            r.radio.labels[0].title = "OFF";
            r.radio.labels[1].title = "ON";
            r.lcd.alphaWheel.bitmap = "first B";
            r.lcd.lcdKnob.bitmap = "second A";
        });
        velkari::test::expectCleanLayout(dlg);
        const std::string path = velkari::test::screenshotFile(p.file, VELKARI_DEFAULT_SCREENSHOT_DIR);
        ASSERT_TRUE(AfxGrabWindowToPng(&dlg, path.c_str()));
        EXPECT_GT(std::filesystem::file_size(path), 1000u);
    }
}

// ---------------------------------------------------------------------------
// New colours and fonts, the LCD list and the views to switch

TEST_F(KnobGroupEditorTest, ANewColourJoinsItsBoxOnlyAndACancelledOneChangesNothing)
{
    auto setup = [](TemplateRecord& r) { r.valueBox.fontColor = "Sky"; };
    open(0, setup);
    {
        ScopedUiResponder ui;
        ui.cancelColor();
        choose(IDC_KGE_EDIT_TEXT_COLOR, "- Add New Color -");
        EXPECT_EQ(selected(IDC_KGE_EDIT_TEXT_COLOR), "Sky");
        EXPECT_TRUE(gui.sent.empty());
        EXPECT_EQ(dlg.m_Record.valueBox.fontColor, "Sky");
    }
    {
        ScopedUiResponder ui;
        ui.answerColor(RGB(200, 100, 50));
        // The user is in the box, not in a field that would apply on leaving.
        combo(IDC_KGE_EDIT_TEXT_COLOR)->SetFocus();
        pumpEvents();
        gui.sent.clear();
        CDialog::ScopedModalDriver driver([](CDialog& d) {
            d.SetDlgItemText(IDC_NEW_COLOR_NAME, "Rust");
            d.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        });
        choose(IDC_KGE_EDIT_TEXT_COLOR, "- Add New Color -");
        EXPECT_EQ(selected(IDC_KGE_EDIT_TEXT_COLOR), "Rust");
        const auto others = entries(IDC_KGE_EDIT_BACK_COLOR);
        EXPECT_EQ(std::count(others.begin(), others.end(), "Rust"), 0) << "only the box that asked gets it";
        EXPECT_EQ(applies(), 1);
        EXPECT_EQ(dlg.m_Record.valueBox.fontColor, "Rust");
        EXPECT_EQ(dlg.m_Record.valueBox.fontColorValue, CColor(200, 100, 50, 0));
    }
}

TEST_F(KnobGroupEditorTest, ANewLabelFontOfTheLcdGoesToBothLabelsAndTheValueBox)
{
    auto setup = [](TemplateRecord& r) { r.lcd.nameLabel.fontName = "Title Font"; };
    open(6, setup);
    {
        CDialog::ScopedModalDriver driver([](CDialog& d) { d.EndDialog(IDCANCEL); });
        choose(IDC_KGE_LABEL_FONT, "- Add New Font -");
        EXPECT_EQ(selected(IDC_KGE_LABEL_FONT), "Title Font");
        EXPECT_TRUE(gui.sent.empty());
    }
    CString face;
    {
        CDialog::ScopedModalDriver driver([&](CDialog& d) {
            d.SetDlgItemText(IDC_ADD_FONT_NAME, "Big Label");
            d.CheckDlgButton(IDC_ADD_FONT_BOLD, BST_CHECKED);
            d.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_ADD_FONT_BOLD, BN_CLICKED), 0);
            d.SetDlgItemText(IDC_ADD_FONT_NAME, "Big Label");
            d.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        });
        choose(IDC_KGE_LABEL_FONT, "- Add New Font -");
        EXPECT_EQ(selected(IDC_KGE_LABEL_FONT), "Big Label");
        face = text(IDC_KGE_FONT_FACE_HOLDER);
        EXPECT_FALSE(face.IsEmpty());
    }
    ASSERT_EQ(applies(), 1);
    const TemplateRecord& r = gui.sent.back().record;
    const struct {
        const char* part;
        const std::string& name;
        const std::string& fontFace;
        int size;
        descgui::Flag bold;
    } parts[] = {{"name label", r.lcd.nameLabel.fontName, r.lcd.nameLabel.fontFace, r.lcd.nameLabel.fontSize,
                  r.lcd.nameLabel.bold},
                 {"count label", r.lcd.countLabel.fontName, r.lcd.countLabel.fontFace, r.lcd.countLabel.fontSize,
                  r.lcd.countLabel.bold},
                 {"value box", r.lcd.valueBox.fontName, r.lcd.valueBox.fontFace, r.lcd.valueBox.fontSize,
                  r.lcd.valueBox.bold}};
    for (const auto& p : parts) {
        EXPECT_EQ(p.name, "Big Label") << p.part;
        EXPECT_EQ(p.fontFace, static_cast<const char*>(face)) << p.part;
        EXPECT_EQ(p.size, 10) << p.part;
        EXPECT_EQ(p.bold, 1) << p.part;
    }
}

TEST_F(KnobGroupEditorTest, TheLcdListIsEditedOnACopyTakenBackOnlyOnOk)
{
    std::vector<CLcdItem> items(3);
    const char* names[] = {"Gain", "Cutoff", "Mode"};
    for (int i = 0; i < 3; ++i) {
        items[i].name = names[i];
        items[i].count = 3;
        items[i].controlIndex = i;
    }
    auto reset = [&] {
        for (CLcdItem& item : items) {
            item.inLcd = false;
            item.lcdPosition = -1;
        }
        items[1].inLcd = true;
        items[1].lcdPosition = 0;
        items[2].inLcd = true;  // after a gap in the numbering
        items[2].lcdPosition = 5;
    };
    for (int answer : {IDCANCEL, IDOK}) {
        SCOPED_TRACE(answer);
        reset();
        open(6);
        dlg.m_pLcdItems = items.data();
        CDialog::ScopedModalDriver driver([&](CDialog& d) {
            EXPECT_EQ(d.GetDlgItem(IDC_VST_LCD_ITEM_LIST) != nullptr, true);
            // The dialog works on a copy: the array is as it was.
            EXPECT_TRUE(items[2].inLcd);
            d.SendMessage(WM_COMMAND, MAKEWPARAM(answer, BN_CLICKED), 0);
        });
        click(IDC_KGE_SETUP);
        EXPECT_EQ(driver.dialogsShown(), 1);
        EXPECT_EQ(applies(), 1) << "the list is applied whether or not it changed";
        EXPECT_TRUE(items[1].inLcd);
        EXPECT_EQ(items[1].lcdPosition, 0);
        EXPECT_EQ(items[2].inLcd, answer == IDCANCEL);
        EXPECT_EQ(items[2].lcdPosition, answer == IDCANCEL ? 5 : -1);
    }
    // Without entries the button does nothing.
    open(6);
    dlg.m_pLcdItems = nullptr;
    CDialog::ScopedModalDriver driver([](CDialog& d) { d.EndDialog(IDOK); });
    click(IDC_KGE_SETUP);
    EXPECT_EQ(driver.dialogsShown(), 0);
    EXPECT_TRUE(gui.sent.empty());
}

// 0 a continuous control, 1 a two-way switch, 2 an inverted meter, 3 a
// selector of ten choices, 4 a meter.
class DialogPlugIn : public CPlugIn {
public:
    DialogPlugIn()
    {
        const struct {
            UINT type;
            const char* list;
            bool inverted;
        } controls[] = {{FILTER_CONTROL_CONTINUOUSLY_VARIABLE, nullptr, false},
                        {FILTER_CONTROL_RADIO_SWITCH_VARIABLE, "SWITCH_OFF,SWITCH_ON", false},
                        {FILTER_CONTROL_LED_METER, nullptr, true},
                        {FILTER_CONTROL_RADIO_SWITCH_VARIABLE, "A,B,C,D,E,F,G,H,I,J", false},
                        {FILTER_CONTROL_LED_METER, nullptr, false}};
        UINT id = 0;
        for (const auto& c : controls) {
            CUICtrl control;
            control.uControlId = id++;
            control.uControlType = c.type;
            control.cEnumeratedList = const_cast<char*>(c.list);
            control.bUpsideDownMeter = c.inverted;
            m_UIControlList.append(control);
        }
    }
};

// The dialog with a real editor behind its facade: the default description
// open in design mode for a plug-in whose controls are tagged "Gain",
// "Mode", "Meter", "Many" and "Level".
class KnobGroupEditorFacadeTest : public KnobGroupEditorTest {
protected:
    void SetUp() override
    {
        KnobGroupEditorTest::SetUp();
        ASSERT_TRUE(m_host.CreateEx(0, nullptr, "host", WS_POPUP | WS_VISIBLE, ::CRect(0, 0, 800, 400), nullptr, 0));
        const std::string text =
            velkari::test::readFile(std::filesystem::path(VELKARI_PROGRAM_DIR) / "BaseClassFiles" / "Velkari.uidesc");
        ASSERT_FALSE(text.empty());
        ASSERT_TRUE(proxy.open(m_host.GetSafeHwnd(), nullptr, text.data(), text.size(), true, 760, 340, 0, 0, &plugIn,
                               nullptr));
        const char* tags[] = {"Gain", "Mode", "Meter", "Many", "Level"};
        for (int i = 0; i < 5; ++i)
            proxy.addControlTag(tags[i], std::to_string(i));
        proxy.bindControlTables({0, 1, 2, 3, 4}, {}, 0);
        dlg.m_pEditor = &proxy;
    }
    void TearDown() override
    {
        dlg.m_pEditor = nullptr;
        proxy.close();
        m_host.DestroyWindow();
        KnobGroupEditorTest::TearDown();
    }
    void openWithTags(int kind, const std::function<void(TemplateRecord&)>& setup, VSTGUI::CView* view)
    {
        open(kind, setup, view);
        dlg.m_ControlTagNames = {"Gain", "Mode", "Meter", "Many", "Level"};
        dlg.ShowWindow(SW_HIDE);
        dlg.ShowWindow(SW_SHOW);
        pumpEvents();
        gui.sent.clear();
    }

    CWnd m_host;
    DialogPlugIn plugIn;
    CVSTGUIEditorProxy proxy;
};

TEST_F(KnobGroupEditorFacadeTest, ARadioGroupTakesItsButtonsFromTheLinkedControlsChoices)
{
    struct Case {
        const char* what;
        const char* link;
        const char* typedImages;  // the image count in the field before the link, or null
        int buttons;
        std::vector<std::string> texts;
    };
    const Case cases[] = {
        {"two-way switch", "Mode", nullptr, 2, {"OFF", "ON"}},
        {"ten choices fill the eight buttons", "Many", nullptr, 8, {"A", "B", "C", "D", "E", "F", "G", "H"}},
        {"a strip said to hold no images", "Mode", "0", 2, {"OFF", "ON"}},
        {"a control without choices", "Gain", nullptr, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VSTGUI::CViewContainer* group = proxy.createRadioButtonGroup(proxy.uniqueRadioButtonGroupName(), 0, false);
        ASSERT_NE(group, nullptr);
        TemplateRecord read;
        read.kind = 3;
        ASSERT_TRUE(proxy.getControlProperties(group, read));
        openWithTags(3, [&](TemplateRecord& r) { r = read; }, group);
        const int oldCount = std::atoi(read.radio.radioSwitch.subPixmaps.c_str());
        const int strip = std::atoi(read.radio.radioSwitch.heightOfOneImage.c_str());
        ASSERT_GT(oldCount, 0);
        const int viewsBefore = group->getNbViews();
        const std::size_t comma = read.frame.size.find(',');
        const int frameHeight = std::atoi(read.frame.size.c_str() + comma + 1);
        const int counted = c.typedImages ? 1 : oldCount;
        if (c.typedImages)
            dlg.SetDlgItemText(IDC_KGE_IMAGES, c.typedImages);
        const int oneImage = strip / counted;

        choose(IDC_KGE_LINK, c.link);
        const int radioTexts[] = {IDC_KGE_RADIO_TEXT1, IDC_KGE_RADIO_TEXT2, IDC_KGE_RADIO_TEXT3, IDC_KGE_RADIO_TEXT4,
                                  IDC_KGE_RADIO_TEXT5, IDC_KGE_RADIO_TEXT6, IDC_KGE_RADIO_TEXT7, IDC_KGE_RADIO_TEXT8};
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(std::string(static_cast<const char*>(text(radioTexts[i]))),
                      i < static_cast<int>(c.texts.size()) ? c.texts[static_cast<std::size_t>(i)] : "")
                << i;
        const TemplateRecord& r = dlg.m_Record;
        EXPECT_EQ(r.radio.labelCount, c.buttons);
        EXPECT_EQ(r.radio.radioSwitch.subPixmaps, std::to_string(c.buttons));
        EXPECT_EQ(r.radio.radioSwitch.heightOfOneImage, std::to_string(c.buttons * oneImage));
        EXPECT_EQ(text(IDC_KGE_SIZE).Find(" ," + CString(std::to_string(c.buttons * oneImage).c_str())) > 0, true);
        const int start = c.typedImages ? 0 : oldCount;
        EXPECT_EQ(std::atoi(r.frame.size.c_str() + r.frame.size.find(',') + 1),
                  frameHeight + (c.buttons - start) * oneImage);
        EXPECT_EQ(r.radio.radioSwitch.controlTag, c.link);
        // The group gained or lost a label per button.
        EXPECT_EQ(group->getNbViews(), viewsBefore + c.buttons - oldCount);
        EXPECT_EQ(applies(), 1);
        dlg.ShowWindow(SW_HIDE);
        proxy.removeRadioButtonGroup(dlg.m_Record, group);
    }
}

TEST_F(KnobGroupEditorFacadeTest, LinkingAMeterToAnInvertedMeterSwitchesToTheInvertedGraphics)
{
    for (int kind : {5, 18}) {
        SCOPED_TRACE(kind);
        openWithTags(
            kind,
            [](TemplateRecord& r) {
                r.meter.onBitmap = "first B";
                r.meter.offBitmap = "second B";
                r.meter.controlTag = "Level";
            },
            kEditedView);
        EXPECT_EQ(selected(IDC_KGE_GRAPHIC1), "first B");
        choose(IDC_KGE_LINK, "Meter");
        const TemplateRecord& r = dlg.m_Record;
        EXPECT_EQ(r.meter.inverted, 1);
        EXPECT_EQ(entries(IDC_KGE_GRAPHIC1), (std::vector<std::string>{"inv on A", "inv on B"}));
        EXPECT_EQ(entries(IDC_KGE_GRAPHIC2), (std::vector<std::string>{"inv off A", "inv off B"}));
        EXPECT_EQ(r.meter.invertedOnBitmap, "inv on A") << "stored in the same save";
        EXPECT_EQ(r.meter.invertedOffBitmap, "inv off A");
        EXPECT_EQ(r.meter.onBitmap, "first B");
        choose(IDC_KGE_GRAPHIC1, "inv on B");
        EXPECT_EQ(r.meter.invertedOnBitmap, "inv on B");
        EXPECT_EQ(r.meter.onBitmap, "first B");
        // Back to a meter that is not inverted.
        choose(IDC_KGE_LINK, "Level");
        EXPECT_EQ(r.meter.inverted, 0);
        EXPECT_EQ(selected(IDC_KGE_GRAPHIC1), "first B");
        EXPECT_EQ(applies(), 3);
    }
}

TEST_F(KnobGroupEditorFacadeTest, TheViewsToSwitchAreChosenAndTheFirstIsShownAtOnce)
{
    // A view container's template to page to, beside the switch view's own.
    ASSERT_NE(proxy.createViewContainer(proxy.uniqueViewContainerName(), false), nullptr);
    VSTGUI::CViewContainer* switchView = proxy.createSwitchView(proxy.uniqueSwitchViewName(), false);
    ASSERT_NE(switchView, nullptr);
    for (int answer : {IDCANCEL, IDOK}) {
        SCOPED_TRACE(answer);
        openWithTags(
            22,
            [&](TemplateRecord& r) {
                proxy.getSwitchViewProperties(switchView, r.frame);
                r.frame.templateNames = "";
                r.frame.animationTime = 120;
            },
            switchView);
        std::vector<std::string> offered;
        CDialog::ScopedModalDriver driver([&](CDialog& d) {
            auto* available = dynamic_cast<CListBox*>(d.GetDlgItem(IDC_USV_AVAILABLE));
            ASSERT_NE(available, nullptr);
            for (int i = 0; i < available->GetCount(); ++i) {
                CString name;
                available->GetText(i, name);
                offered.emplace_back(static_cast<const char*>(name));
            }
            available->SetCurSel(0);
            d.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_USV_ADD, BN_CLICKED), 0);
            d.SetDlgItemText(IDC_USV_ANIMATION_TIME, "250");
            d.SendMessage(WM_COMMAND, MAKEWPARAM(answer, BN_CLICKED), 0);
        });
        click(IDC_KGE_SETUP);
        EXPECT_EQ(driver.dialogsShown(), 1);
        const std::string vcName = static_cast<const char*>(text(IDC_KGE_VC_NAME));
        EXPECT_EQ(std::count(offered.begin(), offered.end(), vcName), 0) << "its own template is not offered";
        EXPECT_EQ(applies(), 1);
        const TemplateRecord& r = dlg.m_Record;
        if (answer == IDCANCEL) {
            EXPECT_EQ(r.frame.templateNames, "");
            EXPECT_EQ(r.frame.animationTime, 120);
            EXPECT_EQ(switchView->getNbViews(), 0);
        } else {
            ASSERT_EQ(offered.size(), 1u);
            EXPECT_EQ(r.frame.templateNames, offered[0]);
            EXPECT_EQ(r.frame.animationTime, 250);
            EXPECT_GE(switchView->getNbViews(), 1) << "the first view shows at once";
        }
    }
}

TEST_F(KnobGroupEditorTest, AnXYPadsFrameColourIsTheOneShownAtTheNextOpening)
{
    open(17, [](TemplateRecord& r) {
        r.joystick.frameColor = "Moss";
        r.valueBox.frameColor = "~ BlueCColor";
    });
    choose(IDC_KGE_EDIT_FRAME_COLOR, "Sky");
    const TemplateRecord saved = dlg.m_Record;
    open(17, [&](TemplateRecord& r) { r = saved; });
    EXPECT_EQ(selected(IDC_KGE_EDIT_FRAME_COLOR), "Sky");
    // A knob group shows the value box's frame colour in the same box.
    open(0, [&](TemplateRecord& r) { r = saved; r.kind = 0; });
    EXPECT_EQ(selected(IDC_KGE_EDIT_FRAME_COLOR), "~ BlueCColor");
}

TEST_F(KnobGroupEditorFacadeTest, SaveAsRefusesATemplateNameTakenAndAsksAgain)
{
    const std::string taken = proxy.uniqueViewContainerName();
    VSTGUI::CViewContainer* container = proxy.createViewContainer(taken, false);
    ASSERT_NE(container, nullptr);
    ASSERT_TRUE(proxy.hasTemplate(taken));
    openWithTags(16, [&](TemplateRecord& r) { proxy.getViewContainerProperties(container, r.frame); }, container);
    ScopedUiResponder ui;
    const std::string typed[] = {taken, "Fresh Panel"};
    std::size_t prompt = 0;
    CDialog::ScopedModalDriver driver([&](CDialog& d) {
        ASSERT_LT(prompt, std::size(typed));
        d.SetDlgItemText(IDC_NAME_CHANGE_NEW_NAME, typed[prompt++].c_str());
        d.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    });
    click(IDC_KGE_SAVE_AS);
    EXPECT_EQ(driver.dialogsShown(), 2);
    const auto boxes = ui.promptsOf(ScopedUiResponder::Kind::MessageBox);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "This template name already exists. Choose another name.");
    ASSERT_FALSE(gui.sent.empty());
    EXPECT_EQ(gui.sent[0].message, descgui::kMsgSaveUserTemplate);
    EXPECT_EQ(gui.sent[0].record.frame.templateName, "Fresh Panel");
    EXPECT_EQ(gui.sent[0].lParam, reinterpret_cast<LPARAM>(container));
}

}  // namespace
