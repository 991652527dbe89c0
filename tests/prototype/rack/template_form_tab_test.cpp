// The main frame's third tab: the template GUI of the open project, laid
// out beside the settings column. Entering it needs a project; the enable
// switch stores the one template's type; "Update Code" stores the used size
// in the project's words, writes the code and saves the project file.
#include "design_mode_fixture.h"

#include "platform/ui/window_grab.h"
#include "resources/dialogs/gui_designer_form_dialog.h"
#include "screenshot_file.h"
#include "templategui/gui_designer_form.h"
#include "templategui/lcd_gui_template.h"

namespace velkari::test {
namespace {

class TemplateFormTabTest : public DesignModeTest {
protected:
    CGUIDesignerForm* form() const { return frame->getTemplateForm(); }
    void enterTab()
    {
        ASSERT_NE(form(), nullptr);
        frame->getTabCtrl().Click(2);
    }
    std::vector<std::string> promptTexts() const
    {
        std::vector<std::string> texts;
        for (const MessageBoxRequest& r : prompts->prompts())
            texts.push_back(r.text.str());
        return texts;
    }
};

TEST_F(TemplateFormTabTest, WithoutAProjectTheFirstTabStays)
{
    view->setProject(nullptr);
    project = nullptr;
    enterTab();
    EXPECT_EQ(frame->GetActiveView(), static_cast<CView*>(view));
    EXPECT_EQ(frame->getTabCtrl().GetCurSel(), 0);
    EXPECT_EQ(form()->getTemplateDialog(), nullptr);
}

TEST_F(TemplateFormTabTest, EnteringShowsTheProjectsTemplateInDesignModeRightOfTheColumn)
{
    project->m_nGUIType = -1;
    enterTab();
    ASSERT_EQ(frame->GetActiveView(), static_cast<CView*>(form()));
    EXPECT_EQ(frame->getTabCtrl().GetCurSel(), 2);
    CString title = form()->getTabTitle();
    EXPECT_EQ(title, "GUI Template") << "told apart from the description designer's tab";
    CLCDGUILeftJOneByOneFourtyKnobs* dialog = form()->getTemplateDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->m_bDesignMode);
    EXPECT_EQ(form()->getGUIType(), 68);
    EXPECT_EQ(project->m_nGUIType, 68) << "a project without the template GUI takes it";
    EXPECT_EQ(form()->IsDlgButtonChecked(IDC_GDF_ENABLE_TEMPLATE), static_cast<UINT>(BST_UNCHECKED))
        << "the box shows the state before the change";
    EXPECT_TRUE(dialog->m_bApplyThemeDefaults);

    CRect column, seat;
    form()->GetDlgItem(IDC_GDF_PALETTE_COLUMN)->GetWindowRect(&column);
    dialog->GetWindowRect(&seat);
    EXPECT_EQ(seat.left, column.right);
    EXPECT_TRUE(dialog->IsWindowVisible());

    const std::string path = screenshotFile("template_form_tab.png", VELKARI_PROTOTYPE_SCREENSHOT_DIR);
    EXPECT_TRUE(AfxGrabWindowToPng(frame, path.c_str()));

    // Back on the first tab the template is put away.
    frame->getTabCtrl().Click(0);
    EXPECT_FALSE(dialog->IsWindowVisible());
}

TEST_F(TemplateFormTabTest, EnableTemplateStoresTheOneTemplatesTypeOrNone)
{
    enterTab();
    ASSERT_NE(form()->getTemplateDialog(), nullptr);
    struct Case {
        UINT check;
        int type;
    };
    const Case cases[] = {{BST_CHECKED, 68}, {BST_UNCHECKED, -1}, {BST_CHECKED, 68}};
    for (const Case& c : cases) {
        form()->CheckDlgButton(IDC_GDF_ENABLE_TEMPLATE, c.check);
        form()->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_GDF_ENABLE_TEMPLATE, BN_CLICKED),
                            reinterpret_cast<LPARAM>(form()->GetDlgItem(IDC_GDF_ENABLE_TEMPLATE)->m_hWnd));
        EXPECT_EQ(project->m_nGUIType, c.type) << "check " << c.check;
    }
}

TEST_F(TemplateFormTabTest, UpdateCodeStoresTheUsedSizeAndSavesTheProject)
{
    enterTab();
    CLCDGUILeftJOneByOneFourtyKnobs* dialog = form()->getTemplateDialog();
    ASSERT_NE(dialog, nullptr);
    project->m_uControlTheme[41] = project->m_uControlTheme[42] = 0;
    prompts->clear();
    form()->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_GDF_UPDATE_CODE, BN_CLICKED),
                        reinterpret_cast<LPARAM>(form()->GetDlgItem(IDC_GDF_UPDATE_CODE)->m_hWnd));
    int cx = 0, cy = 0;
    dialog->getGroupsExtent(&cx, &cy);
    ASSERT_GT(cx, 0) << "an extent the file did not hold before";
    EXPECT_EQ(project->m_uControlTheme[41], static_cast<UINT>(cx));
    EXPECT_EQ(project->m_uControlTheme[42], static_cast<UINT>(cy));
    EXPECT_EQ(promptTexts(), (std::vector<std::string>{"Plug-In GUI Code has been updated!"}));

    CDSPProject reloaded;
    ASSERT_TRUE(reloaded.loadProjectFile(projectFile.c_str()));
    EXPECT_EQ(reloaded.m_uControlTheme[41], static_cast<UINT>(cx)) << "the project file was saved";
    EXPECT_EQ(reloaded.m_uControlTheme[42], static_cast<UINT>(cy));
}

TEST_F(TemplateFormTabTest, LeavingTheTabStoresTheUsedSizeAndSavesWithoutAMessage)
{
    enterTab();
    CLCDGUILeftJOneByOneFourtyKnobs* dialog = form()->getTemplateDialog();
    ASSERT_NE(dialog, nullptr);
    project->m_uControlTheme[41] = project->m_uControlTheme[42] = 0;
    prompts->clear();
    frame->getTabCtrl().Click(0);
    ASSERT_EQ(frame->GetActiveView(), static_cast<CView*>(view));
    int cx = 0, cy = 0;
    dialog->getGroupsExtent(&cx, &cy);
    ASSERT_GT(cx, 0) << "an extent the file did not hold before";
    CDSPProject reloaded;
    ASSERT_TRUE(reloaded.loadProjectFile(projectFile.c_str()));
    EXPECT_EQ(reloaded.m_uControlTheme[41], static_cast<UINT>(cx));
    EXPECT_EQ(reloaded.m_uControlTheme[42], static_cast<UINT>(cy));
    EXPECT_TRUE(promptTexts().empty());
}

}  // namespace
}  // namespace velkari::test
