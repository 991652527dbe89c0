// The template tab as a new user works it, with real mouse events: a knob
// dragged from the palette onto the template becomes a knob group there;
// "Update Code" leaves its place in the project's words and file, and the
// place survives closing and reopening the project. The commands of the
// tab's column: Clear All asks first, Set Font sets the GUI's font, the
// colour picker recolours the template's texts, the background list is a
// list of pictures. A sample with nothing left to place starts no drag.
#include "design_mode_fixture.h"

#include "controls/control_messages.h"
#include "platform/prompt.h"
#include "platform/ui/window_grab.h"
#include "resources/dialogs/gui_designer_form_dialog.h"
#include "resources/dialogs/setup_font_dialog.h"
#include "screenshot_file.h"
#include "templategui/gui_designer_form.h"
#include "templategui/gui_designer_palette.h"
#include "templategui/lcd_gui_template.h"
#include "templategui/setup_font_dialog.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QWindow>

#include <algorithm>

#include <filesystem>

namespace velkari::test {
namespace {

// The knob-group set-up's control list.
constexpr int kKnobControlChooser = 1458;

class TemplateFormPaletteTest : public DesignModeTest {
protected:
    CGUIDesignerForm* form() const { return frame->getTemplateForm(); }
    CLCDGUILeftJOneByOneFourtyKnobs* templ() const { return form()->getTemplateDialog(); }
    void SetUp() override
    {
        DesignModeTest::SetUp();
        if (HasFatalFailure())
            return;
        frame->ShowWindow(SW_SHOW);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frame->widget()));
    }
    void enterTab()
    {
        frame->getTabCtrl().Click(2);
        pumpEvents();
        ASSERT_NE(templ(), nullptr);
        ASSERT_TRUE(templ()->IsWindowVisible());
    }
    QWindow* window() const { return frame->widget()->window()->windowHandle(); }
    // A point of a window in the frame window's coordinates.
    QPoint at(const CWnd* pWnd, CPoint local) const
    {
        return pWnd->widget()->mapTo(frame->widget()->window(), QPoint(local.x, local.y));
    }
    static CPoint centreOf(const CWnd* pWnd)
    {
        CRect rc;
        pWnd->GetClientRect(&rc);
        return rc.CenterPoint();
    }
    void click(int id)
    {
        CWnd* button = form()->GetDlgItem(id);
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(window(), Qt::LeftButton, Qt::NoModifier, at(button, centreOf(button)));
        pumpEvents();
    }
    static CString textOf(const CWnd* pWnd)
    {
        CString text;
        pWnd->GetWindowText(text);
        return text;
    }
    std::vector<std::string> promptTexts() const
    {
        std::vector<std::string> texts;
        for (const MessageBoxRequest& r : prompts->prompts())
            texts.push_back(r.text.str());
        return texts;
    }
};

TEST_F(TemplateFormPaletteTest, AKnobDraggedFromThePaletteKeepsItsPlaceThroughUpdateCodeAndReopening)
{
    project->m_UIControlList.append(slider(3, "Drive", "m_fDrive", floatData, 0.0f, 10.0f, 2.0f, "dB"));
    ASSERT_TRUE(project->saveProjectFile(project->m_sProjectFile));
    enterTab();
    CGUIDesignerPalette* palette = form()->palette();
    ASSERT_NE(palette, nullptr);
    CLCDGUILeftJOneByOneFourtyKnobs* dialog = templ();
    CGUIControlGroup* group = dialog->m_KnobGroups.getAt(0);
    ASSERT_FALSE(group->m_bVisible) << "nothing is on the template yet";

    // Press on the palette knob; its drag image follows over the form.
    cqzVMRotaryFaderCtrl& knob = palette->knob;
    QTest::mousePress(window(), Qt::LeftButton, Qt::NoModifier, at(&knob, centreOf(&knob)));
    pumpEvents();
    EXPECT_TRUE(form()->m_bKnobDrag);
    CWnd* image = form()->GetDlgItem(IDC_GDF_KNOB_IMAGE);
    EXPECT_TRUE(image->IsWindowVisible());
    CRect imageHome;
    image->GetWindowRect(&imageHome);
    // Out of the sample, across the column, onto the template.
    CRect column;
    form()->GetDlgItem(IDC_GDF_PALETTE_COLUMN)->GetWindowRect(&column);
    form()->ScreenToClient(&column);
    const CPoint overForm(column.right - 20, column.top + 300);
    QTest::mouseMove(window(), at(&knob, centreOf(&knob) + CPoint(3, 3)));
    QTest::mouseMove(window(), at(form(), overForm));
    pumpEvents();
    CRect imageNow;
    image->GetWindowRect(&imageNow);
    EXPECT_NE(imageNow.TopLeft(), imageHome.TopLeft()) << "the image follows the mouse over the form";

    const CPoint drop(520, 330);  // template client coordinates: an empty place
    QTest::mouseMove(window(), at(dialog, drop));
    pumpEvents();
    const CSize size = group->m_pFrameRect->Size();
    const CPoint placed(static_cast<int>(drop.x - size.cx / 2.0), static_cast<int>(drop.y - size.cy / 2.0));
    EXPECT_EQ(group->m_pFrameRect->TopLeft(), placed);
    EXPECT_TRUE(group->m_bVisible);
    EXPECT_TRUE(group->m_pKnob->IsWindowVisible());
    EXPECT_FALSE(form()->m_bKnobDrag) << "the placement put the palette back";
    EXPECT_FALSE(image->IsWindowVisible());

    // The knob took the drag on, as if pressed at its centre: from the next
    // move the group follows with that centre under the cursor.
    CRect knobRect;
    group->m_pKnob->GetWindowRect(&knobRect);
    dialog->ScreenToClient(&knobRect);
    const CPoint grabbed = knobRect.TopLeft() + centreOf(group->m_pKnob);
    const CPoint release = drop + CPoint(40, 22);
    QTest::mouseMove(window(), at(dialog, drop + CPoint(15, 10)));
    QTest::mouseMove(window(), at(dialog, release));
    QTest::mouseRelease(window(), Qt::LeftButton, Qt::NoModifier, at(dialog, release));
    pumpEvents();
    const CPoint finalPlace = placed + (release - grabbed);
    EXPECT_EQ(group->m_pFrameRect->TopLeft(), finalPlace);
    EXPECT_FALSE(dialog->m_bGroupDragUnderway);
    EXPECT_EQ(group->m_pKnob->getPosition(), 0.0f) << "placing and dragging never turn the knob";

    // Placed, the group waits for its control: its set-up (a right click on
    // the knob) maps Drive onto it, in the group's place.
    CUICtrl* drive = project->getControlById(3);
    ASSERT_NE(drive, nullptr);
    EXPECT_EQ(drive->nGUIRow, -1) << "the palette binds no control";
    EXPECT_TRUE(group->m_pKnob->IsWindowVisible()) << "the empty group stays on the template";
    {
        CDialog::ScopedModalDriver driver([&](CDialog& d) {
            CWnd* chooser = d.GetDlgItem(kKnobControlChooser);
            ASSERT_NE(chooser, nullptr);
            const LRESULT at = chooser->SendMessage(CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                                    reinterpret_cast<LPARAM>("Drive"));
            ASSERT_GE(at, 0);
            chooser->SendMessage(CB_SETCURSEL, static_cast<WPARAM>(at));
            d.SendMessage(WM_COMMAND, MAKEWPARAM(kKnobControlChooser, CBN_SELCHANGE),
                          reinterpret_cast<LPARAM>(chooser->GetSafeHwnd()));
            d.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                          reinterpret_cast<LPARAM>(d.GetDlgItem(IDOK)->GetSafeHwnd()));
        });
        const CPoint knobCentre = centreOf(group->m_pKnob);
        QTest::mouseClick(window(), Qt::RightButton, Qt::NoModifier, at(group->m_pKnob, knobCentre));
        pumpEvents();
        EXPECT_EQ(driver.dialogsShown(), 1);
    }
    drive = project->getControlById(3);
    ASSERT_NE(drive, nullptr);
    EXPECT_EQ(drive->nGUIRow, 1);
    EXPECT_EQ(drive->nGUIColumn, 1);
    EXPECT_EQ(CPoint(drive->uControlTheme[23], drive->uControlTheme[24]), finalPlace);
    EXPECT_EQ(textOf(group->m_pNameLabel), "Drive (dB)");

    // The template tab in design mode, as the user sees it.
    const std::string path = screenshotFile("template-tab-design-mode.png", VELKARI_PROTOTYPE_SCREENSHOT_DIR);
    ASSERT_TRUE(AfxGrabWindowToPng(frame, path.c_str()));
    EXPECT_GT(std::filesystem::file_size(path), 5000u);

    // Update Code: the place is in the saved project.
    prompts->clear();
    click(IDC_GDF_UPDATE_CODE);
    EXPECT_EQ(promptTexts(), (std::vector<std::string>{"Plug-In GUI Code has been updated!"}));
    std::unique_ptr<CDSPProject> saved = projectOnDisk();
    EXPECT_EQ(saved->m_nGUIType, 68);
    const CUICtrl* onDisk = saved->getControlById(3);
    ASSERT_NE(onDisk, nullptr);
    EXPECT_EQ(onDisk->nGUIRow, 1);
    EXPECT_EQ(onDisk->nGUIColumn, 1);
    EXPECT_EQ(CPoint(onDisk->uControlTheme[23], onDisk->uControlTheme[24]), finalPlace);

    // Closed and opened again: the template shows the knob where it was left.
    frame->getTabCtrl().Click(0);
    pumpEvents();
    ASSERT_TRUE(view->openProjectFile(CString(projectFile.c_str()), CString(folder.c_str())));
    pumpEvents();
    project = view->getProject();
    ASSERT_NE(project, nullptr);
    EXPECT_EQ(project->m_nGUIType, 68);
    enterTab();
    CGUIControlGroup* again = templ()->m_KnobGroups.getAt(0);
    EXPECT_TRUE(again->m_bVisible);
    EXPECT_EQ(again->m_pFrameRect->TopLeft(), finalPlace);
    EXPECT_EQ(textOf(again->m_pNameLabel), "Drive (dB)");
}

// Every sample of the palette shows whole: inside the palette's column (the
// template is seated right of it and covers what reaches further) and the
// form; the LCD holds its four lines of sixteen characters, each knob its
// back bitmap, the background list its item texts beside their pictures, and
// the joystick's puck sits at the centre of its diamond.
TEST_F(TemplateFormPaletteTest, EverySampleOfThePaletteShowsWhole)
{
    enterTab();
    CGUIDesignerPalette* p = form()->palette();
    ASSERT_NE(p, nullptr);
    auto rectInForm = [&](const CWnd* pWnd) {
        CRect rc;
        pWnd->GetWindowRect(&rc);
        form()->ScreenToClient(&rc);
        return rc;
    };
    const CRect column = rectInForm(form()->GetDlgItem(IDC_GDF_PALETTE_COLUMN));
    CRect client;
    form()->GetClientRect(&client);
    struct Sample {
        const char* name;
        const CWnd* wnd;
    };
    const Sample samples[] = {
        {"knob", &p->knob}, {"knob caption", &p->knobCaption}, {"slider", &p->slider},
        {"LCD", &p->lcd}, {"alpha wheel", &p->wheel}, {"LCD knob", &p->lcdKnob},
        {"B1", &p->assign[0]}, {"B3", &p->assign[2]}, {"SW 1", &p->switchButton},
        {"SEL 1", &p->radio[0]}, {"SEL 4", &p->radio[3]}, {"meter", &p->meter}, {"joystick", &p->joystick},
        {"text label", form()->GetDlgItem(IDC_GDF_TEXT_LABEL)}, {"background list", &p->backgrounds},
        {"Clear All", &p->clearAll},
    };
    for (const Sample& s : samples) {
        ASSERT_NE(s.wnd, nullptr) << s.name;
        ASSERT_TRUE(s.wnd->IsWindowVisible()) << s.name;
        const CRect rc = rectInForm(s.wnd);
        EXPECT_GE(rc.left, column.left) << s.name;
        EXPECT_LE(rc.right, column.right) << s.name << " reaches under the template";
        EXPECT_LE(rc.bottom, std::min(column.bottom, client.bottom)) << s.name << " is cut at the bottom";
    }

    // The LCD's character grid fits its window.
    CRect lcd;
    p->lcd.GetClientRect(&lcd);
    EXPECT_LE(p->lcd.GetGridPixels().cx, lcd.Width());
    EXPECT_LE(p->lcd.GetGridPixels().cy, lcd.Height());
    // Each knob is as large as its back bitmap.
    struct KnobCase {
        const char* name;
        const cqzVMRotaryFaderCtrl* knob;
        CSize back;
    };
    for (const KnobCase& k : {KnobCase{"knob", &p->knob, {34, 34}}, KnobCase{"alpha wheel", &p->wheel, {64, 64}},
                              KnobCase{"LCD knob", &p->lcdKnob, {64, 64}}}) {
        CRect rc;
        k.knob->GetClientRect(&rc);
        EXPECT_EQ(rc.Size(), k.back) << k.name;
    }
    // The joystick's puck at the centre of its diamond.
    CRect js;
    p->joystick.GetClientRect(&js);
    ASSERT_GT(js.Width(), 16);
    EXPECT_EQ(p->joystick.m_ptPuck, CPoint(js.Width() / 2, js.Height() / 2));

    // The background list's items: the 150-pixel picture, its margins and the
    // text fit the list's field beside its arrow.
    auto* combo = qobject_cast<QComboBox*>(p->backgrounds.widget());
    ASSERT_NE(combo, nullptr);
    QStyleOptionComboBox option;
    option.initFrom(combo);
    const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
    const QFontMetrics metrics(combo->font());
    ASSERT_GT(p->backgrounds.GetCount(), 0);
    for (int i = 0; i < p->backgrounds.GetCount(); ++i) {
        CString text;
        p->backgrounds.GetLBText(i, text);
        EXPECT_LE(2 + 150 + 4 + metrics.horizontalAdvance(QString::fromUtf8(text.GetString())), field.width())
            << text.GetString();
    }
}

TEST_F(TemplateFormPaletteTest, ASampleWithNothingLeftToPlaceStartsNoDrag)
{
    // No continuous control and no switch control: neither sample moves.
    enterTab();
    CGUIDesignerPalette* palette = form()->palette();
    QTest::mousePress(window(), Qt::LeftButton, Qt::NoModifier, at(&palette->knob, centreOf(&palette->knob)));
    QTest::mouseMove(window(), at(form(), CPoint(100, 100)));
    QTest::mouseRelease(window(), Qt::LeftButton, Qt::NoModifier, at(form(), CPoint(100, 100)));
    pumpEvents();
    EXPECT_FALSE(form()->isPaletteDragging());
    EXPECT_FALSE(form()->GetDlgItem(IDC_GDF_KNOB_IMAGE)->IsWindowVisible());

    CxSkinButton& sw = palette->switchButton;
    QTest::mousePress(window(), Qt::LeftButton, Qt::NoModifier, at(&sw, centreOf(&sw)));
    pumpEvents();
    EXPECT_FALSE(form()->isPaletteDragging());
    EXPECT_FALSE(form()->GetDlgItem(IDC_GDF_SWITCH_IMAGE)->IsWindowVisible()) << "no drag image is shown";
    QTest::mouseRelease(window(), Qt::LeftButton, Qt::NoModifier, at(&sw, centreOf(&sw)));
    pumpEvents();
    for (int i = 0; i < 8; ++i)
        EXPECT_FALSE(templ()->m_ButtonGroups.getAt(i)->m_bVisible);
}

TEST_F(TemplateFormPaletteTest, ASwitchDraggedFromThePaletteLandsOnTheTemplate)
{
    CUICtrl sw = codegen_test::control(FILTER_CONTROL_RADIO_SWITCH_VARIABLE, 45, UINTData, "Bypass", "m_uBypass");
    codegen_test::setEnumeration(sw, "OFF,ON");
    project->m_UIControlList.append(sw);
    enterTab();
    CLCDGUILeftJOneByOneFourtyKnobs* dialog = templ();
    CxSkinButton& sample = form()->palette()->switchButton;
    QTest::mousePress(window(), Qt::LeftButton, Qt::NoModifier, at(&sample, centreOf(&sample)));
    pumpEvents();
    EXPECT_TRUE(form()->m_bSwitchDrag);
    EXPECT_TRUE(form()->GetDlgItem(IDC_GDF_SWITCH_IMAGE)->IsWindowVisible());
    const CPoint drop(700, 420);
    QTest::mouseMove(window(), at(dialog, drop));
    pumpEvents();
    CGUIControlGroup* bank = dialog->m_ButtonGroups.getAt(4);
    EXPECT_TRUE(bank->m_bVisible);
    EXPECT_FALSE(form()->m_bSwitchDrag) << "the placement put the image back";
    const CUICtrl* bypass = project->getControlById(45);
    EXPECT_EQ(bypass->uControlTheme[22], 1u);
    CRect frameRect;
    bank->m_pButtonFrame->GetWindowRect(&frameRect);
    dialog->ScreenToClient(&frameRect);
    EXPECT_EQ(CPoint(bypass->uControlTheme[23], bypass->uControlTheme[24]), frameRect.TopLeft());
    EXPECT_EQ(frameRect.left, static_cast<int>(drop.x - frameRect.Width() / 2.0));
    QTest::mouseRelease(window(), Qt::LeftButton, Qt::NoModifier, at(dialog, drop));
    pumpEvents();
    EXPECT_FALSE(dialog->m_bBankDrag);
    EXPECT_FALSE(dialog->m_bJustPlaced);
}

// The meter sample is dragged by the form itself: its image and the meter
// copy move together, and a release over the form puts both back.
TEST_F(TemplateFormPaletteTest, AMeterDragReleasedOverTheFormPutsImageAndCopyBack)
{
    CUICtrl meter = codegen_test::control(FILTER_CONTROL_LED_METER, 50, floatData, "Level", "m_fLevel");
    project->m_UIControlList.append(meter);
    enterTab();
    CGUIDesignerPalette* palette = form()->palette();
    CWnd* image = form()->GetDlgItem(IDC_GDF_METER_IMAGE);
    auto rectInForm = [&](const CWnd* p) {
        CRect rc;
        p->GetWindowRect(&rc);
        form()->ScreenToClient(&rc);
        return rc;
    };
    const CRect imageHome = rectInForm(image);
    const CRect copyHome = rectInForm(&palette->meterCopy);
    const CPoint offset = copyHome.TopLeft() - imageHome.TopLeft();
    const CPoint press = rectInForm(&palette->meter).CenterPoint();
    QTest::mousePress(window(), Qt::LeftButton, Qt::NoModifier, at(form(), press));
    pumpEvents();
    ASSERT_TRUE(form()->m_bMeterDrag) << "the press reached the form through the sample";
    EXPECT_TRUE(image->IsWindowVisible());
    const CPoint steps[] = {CPoint(20, -10), CPoint(55, -30), CPoint(90, -60)};
    for (const CPoint& step : steps) {
        QTest::mouseMove(window(), at(form(), press + step));
        pumpEvents();
        const CRect nowImage = rectInForm(image);
        EXPECT_EQ(nowImage.TopLeft(), imageHome.TopLeft() + step);
        EXPECT_TRUE(palette->meterCopy.IsWindowVisible());
        EXPECT_EQ(rectInForm(&palette->meterCopy).TopLeft(), nowImage.TopLeft() + offset) << "the copy keeps its offset";
    }
    QTest::mouseRelease(window(), Qt::LeftButton, Qt::NoModifier, at(form(), press + steps[2]));
    pumpEvents();
    EXPECT_FALSE(form()->m_bMeterDrag);
    EXPECT_EQ(rectInForm(image).TopLeft(), imageHome.TopLeft());
    EXPECT_EQ(rectInForm(&palette->meterCopy).TopLeft(), copyHome.TopLeft());
    EXPECT_FALSE(image->IsWindowVisible());
    EXPECT_FALSE(palette->meterCopy.IsWindowVisible());
    EXPECT_FALSE(templ()->m_Meters.getAt(0)->m_bVisible) << "nothing was placed";
    EXPECT_EQ(project->getControlById(50)->uControlTheme[22], 0u);
}

TEST_F(TemplateFormPaletteTest, TheColumnsCommandsActOnTheTemplate)
{
    project->m_UIControlList.append(slider(3, "Drive", "m_fDrive", floatData, 0.0f, 10.0f, 2.0f));
    project->getControlById(3)->nGUIRow = 1;
    project->getControlById(3)->nGUIColumn = 2;
    project->m_nGUIType = 68;
    enterTab();
    CGUIDesignerPalette* palette = form()->palette();
    CLCDGUILeftJOneByOneFourtyKnobs* dialog = templ();
    ASSERT_TRUE(dialog->m_KnobGroups.getAt(1)->m_bVisible);

    // The background list holds pictures: the default first, then the rest.
    EXPECT_GT(palette->backgrounds.GetCount(), 1);
    for (int i = 0; i < palette->backgrounds.GetCount(); ++i)
        EXPECT_NE(palette->backgrounds.GetBitmapAt(i), nullptr) << i;
    palette->backgrounds.SetCurSel(1);
    form()->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_GDF_BACKGROUND, CBN_SELCHANGE),
                        reinterpret_cast<LPARAM>(palette->backgrounds.m_hWnd));
    EXPECT_EQ(project->m_uControlTheme[0], 1u);

    // The colour picker's choice recolours the template's texts.
    form()->SendMessage(CGUIDesignerForm::kMsgColourChosen, RGB(10, 20, 30), IDC_GDF_TEXT_COLOUR);
    EXPECT_EQ(project->m_uControlTheme[38], static_cast<UINT>(RGB(10, 20, 30)));

    // Set Font: opened on the GUI's font; the face chosen becomes it (label
    // 63), a cancel changes nothing.
    struct FontCase {
        bool ok;
    };
    const FontCase fonts[] = {{false}, {true}};
    for (const FontCase& f : fonts) {
        CString preset, chosen;
        CDialog::ScopedModalDriver driver([&](CDialog& d) {
            auto* fontDlg = dynamic_cast<CSetupFontDialog*>(&d);
            if (!fontDlg) {
                d.EndDialog(IDCANCEL);
                return;
            }
            preset = fontDlg->m_sFontName;
            CFontPreviewCombo& list = fontDlg->fontList();
            if (list.GetCount() > 0) {
                list.SetCurSel(list.GetCount() - 1);
                list.GetLBText(list.GetCount() - 1, chosen);
            }
            if (f.ok)
                d.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
            else
                d.EndDialog(IDCANCEL);
        });
        const CString before = dialog->getGUIFontName();
        form()->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_GDF_SET_FONT, BN_CLICKED),
                            reinterpret_cast<LPARAM>(palette->setFont.m_hWnd));
        EXPECT_EQ(driver.dialogsShown(), 1);
        EXPECT_EQ(preset, before);
        if (f.ok && !chosen.IsEmpty())
            EXPECT_EQ(dialog->getGUIFontName(), chosen);
        else
            EXPECT_EQ(dialog->getGUIFontName(), before);
    }

    // Clear All asks first; No keeps everything, Yes takes the knob off.
    struct ClearCase {
        int answer;
        int row;
    };
    const ClearCase clears[] = {{IDNO, 1}, {IDYES, -1}};
    for (const ClearCase& c : clears) {
        prompts->clear();
        prompts->queueAnswer(c.answer);
        form()->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_GDF_CLEAR_ALL, BN_CLICKED),
                            reinterpret_cast<LPARAM>(palette->clearAll.m_hWnd));
        EXPECT_EQ(promptTexts(), (std::vector<std::string>{"This will remove all controls. Are you sure?"}));
        EXPECT_EQ(project->getControlById(3)->nGUIRow, c.row);
        EXPECT_EQ(dialog->m_KnobGroups.getAt(1)->m_bVisible, c.row == 1);
    }
}

}  // namespace
}  // namespace velkari::test
