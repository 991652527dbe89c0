// Dialogs from templates: controls by class and id, BN_CLICKED from a real
// click, data exchange both ways with checks, DDX_Control binding, modal
// dialogs driven without a modal loop, Enter and Escape.
#include "platform/ui/controls/button.h"
#include "platform/ui/data_exchange.h"
#include "platform/ui/dialog.h"
#include "platform/ui/frame_wnd.h"
#include "platform/ui/gdi_objects.h"
#include "platform/ui/gdi_system.h"
#include "platform/ui/ui_prompts.h"
#include "platform/ui/window_grab.h"
#include "ui_test_support.h"

#include <QAbstractButton>
#include <QImage>
#include <QTest>
#include <QWidget>

#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

namespace {

using velkari::test::pumpEvents;
using velkari::test::UiTest;

constexpr int IDC_NAME = 1001;
constexpr int IDC_GAIN = 1002;
constexpr int IDC_RATIO = 1003;
constexpr int IDC_MUTE = 1004;
constexpr int IDC_MODE_A = 1005;
constexpr int IDC_MODE_B = 1006;
constexpr int IDC_MODE_C = 1007;
constexpr int IDC_APPLY = 1008;
constexpr UINT IDD_SETTINGS = 9101;

const DialogItemTemplate kSettingsItems[] = {
    {"STATIC", IDC_STATIC, "Name:", SS_LEFT, 7, 9, 30, 8},
    {"EDIT", IDC_NAME, "", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 40, 7, 120, 14},
    {"EDIT", IDC_GAIN, "", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 40, 25, 50, 14},
    {"EDIT", IDC_RATIO, "", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 100, 25, 50, 14},
    {"BUTTON", IDC_MUTE, "Mute", BS_AUTOCHECKBOX | WS_TABSTOP, 7, 43, 60, 10},
    {"BUTTON", IDC_MODE_A, "A", BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 7, 57, 30, 10},
    {"BUTTON", IDC_MODE_B, "B", BS_AUTORADIOBUTTON, 40, 57, 30, 10},
    {"BUTTON", IDC_MODE_C, "C", BS_AUTORADIOBUTTON, 73, 57, 30, 10},
    {"BUTTON", IDC_APPLY, "Apply", BS_PUSHBUTTON | WS_GROUP | WS_TABSTOP, 7, 75, 50, 14},
    {"BUTTON", IDOK, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 56, 95, 50, 14},
    {"BUTTON", IDCANCEL, "Cancel", BS_PUSHBUTTON | WS_TABSTOP, 110, 95, 50, 14},
};
const DialogTemplate kSettingsDialog = {IDD_SETTINGS, "Settings", 0, 0, 167, 116,
                                        DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU, "MS Sans Serif", 8,
                                        kSettingsItems, std::size(kSettingsItems)};
const DialogTemplateRegistrar kSettingsRegistrar{kSettingsDialog};

class SettingsDlg : public CDialog {
public:
    explicit SettingsDlg(CWnd* parent = nullptr) : CDialog(IDD_SETTINGS, parent) {}

    CString m_name = "Reverb";
    int m_gain = 3;
    double m_ratio = 0.25;
    int m_mute = 1;
    int m_mode = 2;
    CButton m_apply;
    std::vector<std::string> log;
    bool initSawControls = false;

protected:
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Control(pDX, IDC_APPLY, m_apply);
        DDX_Text(pDX, IDC_NAME, m_name);
        DDX_Text(pDX, IDC_GAIN, m_gain);
        DDV_MinMaxInt(pDX, m_gain, -12, 12);
        DDX_Text(pDX, IDC_RATIO, m_ratio);
        DDX_Check(pDX, IDC_MUTE, m_mute);
        DDX_Radio(pDX, IDC_MODE_A, m_mode);
    }
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        initSawControls = GetDlgItem(IDOK) != nullptr && m_apply.m_hWnd != nullptr;
        return TRUE;
    }
    void OnApply() { log.push_back("apply"); }
    void OnMuteClicked() { log.push_back("mute"); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(SettingsDlg, CDialog)
    ON_BN_CLICKED(IDC_APPLY, &SettingsDlg::OnApply)
    ON_BN_CLICKED(IDC_MUTE, &SettingsDlg::OnMuteClicked)
END_MESSAGE_MAP()

QAbstractButton* qtButton(CWnd& dlg, int id)
{
    CWnd* item = dlg.GetDlgItem(id);
    return item ? qobject_cast<QAbstractButton*>(item->widget()) : nullptr;
}

TEST_F(UiTest, DialogTemplateMakesControlsWithIdsTextsAndDialogUnitGeometry)
{
    SettingsDlg dlg;
    ASSERT_TRUE(dlg.Create(IDD_SETTINGS));
    EXPECT_TRUE(dlg.initSawControls);
    CString caption;
    dlg.GetWindowText(caption);
    EXPECT_EQ(caption, "Settings");
    for (int id : {IDC_NAME, IDC_GAIN, IDC_RATIO, IDC_MUTE, IDC_MODE_A, IDC_APPLY, IDOK, IDCANCEL})
        ASSERT_NE(dlg.GetDlgItem(id), nullptr) << id;
    CString text;
    dlg.GetDlgItemText(IDCANCEL, text);
    EXPECT_EQ(text, "Cancel");
    EXPECT_EQ(dlg.GetDlgItem(IDC_NAME)->GetWindowClassName(), "EDIT");

    // 8-point dialog units: 6 x 13 base units, so x * 6 / 4 and y * 13 / 8.
    CRect r;
    dlg.GetDlgItem(IDOK)->GetWindowRect(&r);
    dlg.ScreenToClient(&r);
    EXPECT_EQ(r, CRect(84, 154, 84 + 75, 154 + 23));
    CRect mapped(56, 95, 106, 109);
    dlg.MapDialogRect(&mapped);
    EXPECT_EQ(mapped, r);
    CRect client;
    dlg.GetClientRect(&client);
    EXPECT_EQ(client.Size(), CSize(251, 189));
}

TEST_F(UiTest, ClickOnDialogButtonReachesTheMapAsBnClicked)
{
    SettingsDlg dlg;
    ASSERT_TRUE(dlg.Create(IDD_SETTINGS));
    dlg.ShowWindow(SW_SHOW);
    QAbstractButton* apply = qtButton(dlg, IDC_APPLY);
    QAbstractButton* mute = qtButton(dlg, IDC_MUTE);
    ASSERT_NE(apply, nullptr);
    ASSERT_NE(mute, nullptr);
    QTest::mouseClick(apply, Qt::LeftButton);
    QTest::mouseClick(mute, Qt::LeftButton);
    EXPECT_EQ(dlg.log, (std::vector<std::string>{"apply", "mute"}));
    // The bound C++ control is the one the click came from.
    EXPECT_EQ(CWnd::FromWidget(apply), &dlg.m_apply);
    EXPECT_EQ(dlg.IsDlgButtonChecked(IDC_MUTE), 0u);  // it was checked by OnInitDialog
}

TEST_F(UiTest, UpdateDataFillsControlsAndReadsThemBack)
{
    SettingsDlg dlg;
    ASSERT_TRUE(dlg.Create(IDD_SETTINGS));
    CString text;
    dlg.GetDlgItemText(IDC_NAME, text);
    EXPECT_EQ(text, "Reverb");
    dlg.GetDlgItemText(IDC_GAIN, text);
    EXPECT_EQ(text, "3");
    dlg.GetDlgItemText(IDC_RATIO, text);
    EXPECT_EQ(text, "0.25");
    EXPECT_EQ(dlg.IsDlgButtonChecked(IDC_MUTE), 1u);
    EXPECT_EQ(dlg.GetCheckedRadioButton(IDC_MODE_A, IDC_MODE_C), IDC_MODE_C);

    dlg.SetDlgItemText(IDC_NAME, "Delay");
    dlg.SetDlgItemText(IDC_GAIN, "-7");
    dlg.SetDlgItemText(IDC_RATIO, "1.5");
    dlg.CheckDlgButton(IDC_MUTE, 0);
    dlg.CheckRadioButton(IDC_MODE_A, IDC_MODE_C, IDC_MODE_A);
    ASSERT_TRUE(dlg.UpdateData(TRUE));
    EXPECT_EQ(dlg.m_name, "Delay");
    EXPECT_EQ(dlg.m_gain, -7);
    EXPECT_DOUBLE_EQ(dlg.m_ratio, 1.5);
    EXPECT_EQ(dlg.m_mute, 0);
    EXPECT_EQ(dlg.m_mode, 0);
}

TEST_F(UiTest, UpdateDataRejectsBadValuesAndTellsTheUser)
{
    struct Case {
        const char* gain;
        const char* ratio;
        const char* message;
    };
    const Case cases[] = {
        {"13", "1", "Please enter an integer between -12 and 12."},
        {"4x", "1", "Please enter an integer."},
        {"", "1", "Please enter an integer."},
        {"2", "abc", "Please enter a number."},
    };
    for (const Case& c : cases) {
        SettingsDlg dlg;
        ASSERT_TRUE(dlg.Create(IDD_SETTINGS));
        ScopedUiResponder responder;
        dlg.SetDlgItemText(IDC_GAIN, c.gain);
        dlg.SetDlgItemText(IDC_RATIO, c.ratio);
        dlg.CheckDlgButton(IDC_MUTE, 0);
        EXPECT_FALSE(dlg.UpdateData(TRUE)) << c.gain << " " << c.ratio;
        ASSERT_EQ(responder.prompts().size(), 1u);
        EXPECT_EQ(responder.prompts()[0].text, c.message);
        EXPECT_EQ(responder.prompts()[0].icon(), MB_ICONEXCLAMATION);
        // The exchange stops at the failing value: later members keep theirs.
        EXPECT_EQ(dlg.m_mute, 1);
    }
}

TEST_F(UiTest, ModalDialogIsDrivenAndReturnsItsResult)
{
    // OK: the members take the controls' values.
    {
        CDialog::ScopedModalDriver driver([](CDialog& d) {
            d.SetDlgItemText(IDC_NAME, "Chorus");
            QTest::mouseClick(qtButton(d, IDOK), Qt::LeftButton);
        });
        SettingsDlg dlg;
        EXPECT_EQ(dlg.DoModal(), IDOK);
        EXPECT_EQ(dlg.m_name, "Chorus");
        EXPECT_EQ(driver.dialogsShown(), 1);
        EXPECT_EQ(driver.dialogsLeftOpen(), 0);
        EXPECT_EQ(dlg.m_hWnd, nullptr);
    }
    // Cancel: the members stay.
    {
        CDialog::ScopedModalDriver driver([](CDialog& d) {
            d.SetDlgItemText(IDC_NAME, "Chorus");
            QTest::mouseClick(qtButton(d, IDCANCEL), Qt::LeftButton);
        });
        SettingsDlg dlg;
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
        EXPECT_EQ(dlg.m_name, "Reverb");
    }
    // A driver that leaves the dialog open does not hang the test.
    {
        CDialog::ScopedModalDriver driver([](CDialog&) {});
        SettingsDlg dlg;
        EXPECT_EQ(dlg.DoModal(), IDABORT);
        EXPECT_EQ(driver.dialogsLeftOpen(), 1);
    }
}

// A dialog placed by its initialisation keeps that place.
class SelfPlacedDlg : public SettingsDlg {
public:
    using SettingsDlg::SettingsDlg;
    CPoint m_at{40, 30};

protected:
    BOOL OnInitDialog() override
    {
        SettingsDlg::OnInitDialog();
        SetWindowPos(nullptr, m_at.x, m_at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        return TRUE;
    }
};

TEST_F(UiTest, AModalDialogLeftInPlaceOpensCentredOnItsOwnerAndOnePlacedByItselfStays)
{
    RECT workArea{};
    ASSERT_TRUE(SystemParametersInfo(SPI_GETWORKAREA, 0, &workArea, 0));
    const CRect work(workArea);
    auto* owner = new CFrameWnd;  // deleted by its DestroyWindow
    ASSERT_TRUE(owner->Create(nullptr, "Owner", WS_OVERLAPPEDWINDOW,
                              CRect(work.left + 200, work.top + 100, work.left + 1000, work.top + 700)));
    owner->ShowWindow(SW_SHOW);
    pumpEvents();
    CRect ownerRect;
    owner->GetWindowRect(&ownerRect);
    struct Case {
        const char* what;
        bool placesItself;
    };
    for (const Case c : {Case{"left where its template puts it", false}, Case{"placed by its initialisation", true}}) {
        SCOPED_TRACE(c.what);
        CRect shown;
        CDialog::ScopedModalDriver driver([&](CDialog& d) {
            d.GetWindowRect(&shown);
            d.EndDialog(IDCANCEL);
        });
        if (c.placesItself) {
            SelfPlacedDlg dlg(owner);
            dlg.DoModal();
            EXPECT_EQ(shown.TopLeft(), dlg.m_at);
        } else {
            SettingsDlg dlg(owner);
            dlg.DoModal();
            EXPECT_NEAR(shown.CenterPoint().x, ownerRect.CenterPoint().x, 2);
            EXPECT_NEAR(shown.CenterPoint().y, ownerRect.CenterPoint().y, 2);
        }
    }
    owner->DestroyWindow();
}

TEST_F(UiTest, EnterIsTheDefaultButtonAndEscapeIsCancel)
{
    struct Case {
        Qt::Key key;
        int focusId;
        INT_PTR result;
    };
    const Case cases[] = {
        {Qt::Key_Return, IDC_NAME, IDOK},
        {Qt::Key_Escape, IDC_NAME, IDCANCEL},
        {Qt::Key_Return, IDCANCEL, IDCANCEL},  // a focused push button is the default
    };
    for (const Case& c : cases) {
        CDialog::ScopedModalDriver driver([&](CDialog& d) {
            d.widget()->activateWindow();
            QWidget* target = d.GetDlgItem(c.focusId)->widget();
            target->setFocus();
            QTest::keyClick(target, c.key);
        });
        SettingsDlg dlg;
        EXPECT_EQ(dlg.DoModal(), c.result) << c.key << " on " << c.focusId;
    }
}

// Enter and Escape that a dialog's PreTranslateMessage takes never close it.
class KeepOpenDlg : public SettingsDlg {
public:
    int swallowed = 0;

protected:
    BOOL PreTranslateMessage(MSG* pMsg) override
    {
        if (pMsg->message == WM_KEYDOWN && (pMsg->wParam == VK_RETURN || pMsg->wParam == VK_ESCAPE)) {
            ++swallowed;
            return TRUE;
        }
        return SettingsDlg::PreTranslateMessage(pMsg);
    }
};

TEST_F(UiTest, PreTranslateMessageCanSwallowEnterAndEscape)
{
    CDialog::ScopedModalDriver driver([](CDialog& d) {
        QWidget* edit = d.GetDlgItem(IDC_NAME)->widget();
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_Return);
        QTest::keyClick(edit, Qt::Key_Escape);
        EXPECT_EQ(d.GetModalResult(), -1);
        d.EndDialog(77);
    });
    KeepOpenDlg dlg;
    EXPECT_EQ(dlg.DoModal(), 77);
    EXPECT_EQ(dlg.swallowed, 2);
}

TEST_F(UiTest, ModelessDialogHidesOnOkAndCanBeMadeAgain)
{
    SettingsDlg dlg;
    ASSERT_TRUE(dlg.Create(IDD_SETTINGS));
    dlg.ShowWindow(SW_SHOW);
    EXPECT_TRUE(dlg.IsWindowVisible());
    dlg.SetDlgItemText(IDC_NAME, "Flanger");
    QTest::mouseClick(qtButton(dlg, IDOK), Qt::LeftButton);
    EXPECT_FALSE(dlg.IsWindowVisible());
    EXPECT_EQ(dlg.m_name, "Flanger");
    EXPECT_TRUE(dlg.DestroyWindow());
    EXPECT_EQ(dlg.m_apply.m_hWnd, nullptr);
    ASSERT_TRUE(dlg.Create(IDD_SETTINGS));
    CString text;
    dlg.GetDlgItemText(IDC_NAME, text);
    EXPECT_EQ(text, "Flanger");
}

class TickingLabel : public CWnd {
public:
    std::vector<UINT_PTR> ticks;

protected:
    void OnTimer(UINT_PTR id) { ticks.push_back(id); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(TickingLabel, CWnd)
    ON_WM_TIMER()
END_MESSAGE_MAP()

TEST_F(UiTest, SubclassingTakesOverTheChildWithItsHandleAndTimers)
{
    SettingsDlg dlg;
    ASSERT_TRUE(dlg.Create(IDD_SETTINGS));
    CWnd* before = dlg.GetDlgItem(IDC_RATIO);
    ASSERT_NE(before, nullptr);
    HWND h = before->m_hWnd;
    ASSERT_NE(::SetTimer(h, 5, 10, nullptr), 0u);
    TickingLabel label;
    ASSERT_TRUE(label.SubclassDlgItem(IDC_RATIO, &dlg));
    EXPECT_EQ(label.m_hWnd, h);
    EXPECT_EQ(CWnd::FromHandle(h), &label);
    EXPECT_EQ(dlg.GetDlgItem(IDC_RATIO), &label);
    EXPECT_EQ(label.GetDlgCtrlID(), IDC_RATIO);
    EXPECT_EQ(label.GetWindowClassName(), "EDIT");
    CString text;
    label.GetWindowText(text);
    EXPECT_EQ(text, "0.25");
    EXPECT_FALSE(label.SubclassDlgItem(IDC_RATIO, &dlg));  // bound already
    ASSERT_TRUE(velkari::test::pumpUntil([&] { return label.ticks.size() >= 2; }));
    EXPECT_EQ(label.ticks.front(), 5u);

    // Giving the window back leaves it working under a plain object.
    EXPECT_EQ(label.UnsubclassWindow(), h);
    EXPECT_EQ(label.m_hWnd, nullptr);
    ASSERT_NE(CWnd::FromHandle(h), nullptr);
    EXPECT_NE(CWnd::FromHandle(h), &label);
    EXPECT_EQ(dlg.GetDlgItem(IDC_RATIO)->m_hWnd, h);
    EXPECT_TRUE(::KillTimer(h, 5));  // the timer went with the window
}

TEST_F(UiTest, DialogGrabShowsItsControls)
{
    SettingsDlg dlg;
    ASSERT_TRUE(dlg.Create(IDD_SETTINGS));
    dlg.ShowWindow(SW_SHOW);
    const char* keep = std::getenv("VELKARI_SCREENSHOT_DIR");
    std::string png = std::string(keep ? keep : ".") + "/settings_dialog.png";
    ASSERT_TRUE(AfxGrabWindowToPng(&dlg, png.c_str()));
    QImage shot(QString::fromStdString(png));
    ASSERT_FALSE(shot.isNull());
    EXPECT_EQ(shot.size(), QSize(251, 189));
    // The OK button is drawn where its template puts it: not the dialog's plain face.
    QColor face = shot.pixelColor(2, 2);
    bool drawn = false;
    for (int x = 84; x < 84 + 75 && !drawn; ++x)
        drawn = shot.pixelColor(x, 154 + 11) != face;
    EXPECT_TRUE(drawn);
}

constexpr UINT IDD_COMBO_CHOOSER = 9102;
constexpr int IDC_CHOOSER_COMBO = 1101;
constexpr int IDC_CHOOSER_SIMPLE = 1102;
// The layout of the combo chooser (dialog 590): a drop-down whose template
// height (100) is its open list's and reaches far below OK and Cancel.
const DialogItemTemplate kComboChooserItems[] = {
    {"STATIC", IDC_STATIC, "", SS_LEFT, 7, 7, 161, 18},
    {"COMBOBOX", IDC_CHOOSER_COMBO, "", CBS_DROPDOWN | CBS_SORT | CBS_AUTOHSCROLL | WS_VSCROLL | WS_TABSTOP, 7, 30, 161,
     100},
    {"BUTTON", IDOK, "OK", BS_DEFPUSHBUTTON | WS_GROUP | WS_TABSTOP, 31, 66, 50, 14},
    {"BUTTON", IDCANCEL, "Cancel", BS_PUSHBUTTON | WS_TABSTOP, 94, 66, 50, 14},
    {"COMBOBOX", IDC_CHOOSER_SIMPLE, "", CBS_SIMPLE | WS_TABSTOP, 180, 7, 60, 70},
};
const DialogTemplate kComboChooserDialog = {IDD_COMBO_CHOOSER, "", 0, 0, 250, 87,
                                            DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU,
                                            "MS Shell Dlg", 8, kComboChooserItems, std::size(kComboChooserItems)};
const DialogTemplateRegistrar kComboChooserRegistrar{kComboChooserDialog};

TEST_F(UiTest, TemplateDropDownComboIsOneLineHighAndClearsTheButtonsBelow)
{
    CDialog dlg(IDD_COMBO_CHOOSER);
    ASSERT_TRUE(dlg.Create(IDD_COMBO_CHOOSER));
    CWnd* combo = dlg.GetDlgItem(IDC_CHOOSER_COMBO);
    CWnd* ok = dlg.GetDlgItem(IDOK);
    CWnd* simple = dlg.GetDlgItem(IDC_CHOOSER_SIMPLE);
    ASSERT_TRUE(combo && ok && simple);
    CRect rc, rcOk, rcSimple;
    combo->GetWindowRect(&rc);
    ok->GetWindowRect(&rcOk);
    simple->GetWindowRect(&rcSimple);
    EXPECT_LE(rc.bottom, rcOk.top) << "the closed combo box does not overlap OK";
    const int lineHeight = combo->widget()->fontMetrics().height();
    EXPECT_GE(rc.Height(), lineHeight);
    EXPECT_LT(rc.Height(), 2 * lineHeight + 12);
    CRect units(0, 0, 60, 70);
    dlg.MapDialogRect(&units);
    EXPECT_EQ(rcSimple.Height(), units.Height()) << "a simple combo box keeps the template's height";

    // A larger font makes the closed box taller, still one line of it.
    CFont big;
    ASSERT_TRUE(big.CreateFont(-40, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "Arial"));
    combo->SetFont(&big);
    CRect rcBig;
    combo->GetWindowRect(&rcBig);
    EXPECT_GT(rcBig.Height(), rc.Height());
    EXPECT_LT(rcBig.Height(), 2 * 40 + 12);
    dlg.DestroyWindow();
}

}  // namespace
