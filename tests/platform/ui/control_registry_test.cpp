// The standard window classes: each name that dialog templates use makes the
// matching control, and a control bound later (DDX_Control) finds the state
// that the window already has.
#include "control_test_support.h"

#include "platform/ui/control_registry.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/combo_box.h"
#include "platform/ui/controls/edit.h"
#include "platform/ui/controls/list_box.h"
#include "platform/ui/controls/list_ctrl.h"
#include "platform/ui/controls/progress_ctrl.h"
#include "platform/ui/controls/slider_ctrl.h"
#include "platform/ui/controls/spin_button_ctrl.h"
#include "platform/ui/controls/static.h"
#include "platform/ui/controls/tab_ctrl.h"
#include "platform/ui/controls/tree_ctrl.h"

#include <memory>

namespace {

using velkari::test::RecordingParent;
using velkari::test::UiTest;

class ControlRegistry : public UiTest {};

TEST_F(ControlRegistry, EveryStandardClassNameMakesItsControl)
{
    struct Case {
        const char* name;
        CRuntimeClass* cls;
    };
    const Case cases[] = {
        {"BUTTON", RUNTIME_CLASS(CButton)},
        {"button", RUNTIME_CLASS(CButton)},
        {"EDIT", RUNTIME_CLASS(CEdit)},
        {"STATIC", RUNTIME_CLASS(CStatic)},
        {"COMBOBOX", RUNTIME_CLASS(CComboBox)},
        {"LISTBOX", RUNTIME_CLASS(CListBox)},
        {"msctls_trackbar32", RUNTIME_CLASS(CSliderCtrl)},
        {"msctls_progress32", RUNTIME_CLASS(CProgressCtrl)},
        {"msctls_updown32", RUNTIME_CLASS(CSpinButtonCtrl)},
        {"SysTabControl32", RUNTIME_CLASS(CTabCtrl)},
        {"SysListView32", RUNTIME_CLASS(CListCtrl)},
        {"SysTreeView32", RUNTIME_CLASS(CTreeCtrl)},
    };
    for (const Case& k : cases) {
        std::unique_ptr<CWnd> made(AfxCreateControlObject(k.name));
        ASSERT_NE(made, nullptr) << k.name;
        EXPECT_TRUE(made->IsKindOf(k.cls)) << k.name;
    }
    EXPECT_EQ(AfxCreateControlObject("NoSuchClass"), nullptr);
}

class NamedList : public CListBox {
public:
    int measured = 0;
};

TEST_F(ControlRegistry, BoundControlFindsTheItemsTheWindowAlreadyHas)
{
    RecordingParent parent;
    ASSERT_TRUE(parent.create());
    // As a dialog template makes it: an object of the registered class that the parent owns.
    CWnd* made = AfxCreateControlObject("LISTBOX");
    ASSERT_NE(made, nullptr);
    made->setAutoDelete(true);
    ASSERT_TRUE(made->Create("LISTBOX", "", WS_CHILD | WS_VISIBLE | LBS_NOTIFY, CRect(0, 0, 100, 100), &parent, 1200));
    static_cast<CListBox*>(made)->AddString("kept");
    static_cast<CListBox*>(made)->SetItemData(0, 7);
    CWnd* combo = AfxCreateControlObject("COMBOBOX");
    combo->setAutoDelete(true);
    ASSERT_TRUE(combo->Create("COMBOBOX", "", WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, CRect(0, 110, 100, 200), &parent, 1201));
    static_cast<CComboBox*>(combo)->AddString("choice");
    static_cast<CComboBox*>(combo)->SetCurSel(0);

    NamedList list;
    ASSERT_TRUE(list.SubclassDlgItem(1200, &parent));
    EXPECT_EQ(list.GetCount(), 1);
    EXPECT_EQ(list.GetItemData(0), 7u);
    CString text;
    list.GetText(0, text);
    EXPECT_STREQ(text, "kept");
    CComboBox bound;
    ASSERT_TRUE(bound.SubclassDlgItem(1201, &parent));
    EXPECT_EQ(bound.GetCurSel(), 0);
    // Messages by number reach the bound object too.
    EXPECT_EQ(parent.SendDlgItemMessage(1200, LB_GETCOUNT), 1);
}

}  // namespace
