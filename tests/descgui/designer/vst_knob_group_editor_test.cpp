// The object property dialog: every kind opens with its title, captions and
// controls, laid out cleanly and independently of the kinds opened before;
// Remove, Save As, Save and the closing paths send what they should to the
// GUI host window; the fields of every kind are filled from the record and
// saved back under the text rules; pictures of three kinds.
#include "../runtime/descgui_test_support.h"
#include "../../templategui/setup_dialog_layout.h"

#include "descgui/designer/vst_knob_group_editor.h"
#include "platform/prompt.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/combo_box.h"
#include "platform/ui/ui_prompts.h"
#include "platform/ui/win_messages.h"
#include "platform/ui/window_grab.h"
#include "resources/dialogs/add_font_dialog.h"
#include "resources/dialogs/generic_name_change_dialog.h"
#include "resources/dialogs/vst_knob_group_editor_dialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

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
    void open(int kind, const std::function<void(TemplateRecord&)>& setup = {})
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
        dlg.m_pEditedView = kEditedView;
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
            if (row.expected)
                EXPECT_EQ(text(row.label), row.expected);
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
        firstPass[c.kind] = childRects(true);
    }
    // Closed, every control is back in its template place.
    dlg.ShowWindow(SW_HIDE);
    pumpEvents();
    EXPECT_EQ(childRects(false), templateRects);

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
        int prompt = 0;
        CDialog::ScopedModalDriver driver([&](CDialog& d) {
            d.SetDlgItemText(IDC_NAME_CHANGE_NEW_NAME, typed[prompt++]);
            d.EndDialog(IDOK);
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
    type(IDC_KGE_ORIGIN, "20, 30");
    click(IDOK);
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
        EXPECT_GE(std::count(gui.messages().begin(), gui.messages().end(), descgui::kMsgPropertyDialogClosed), 1);
        EXPECT_EQ(childRects(false), templateRects);
    }
}

}  // namespace
