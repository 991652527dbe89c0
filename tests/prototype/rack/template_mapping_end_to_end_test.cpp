// As a user of the template tab would: a right click on a knob group opens
// its set-up; choosing another control and another face and pressing OK puts
// that control with that face on the template; "Update Code" keeps it in the
// project's file and source. "Clear All" from the form takes every control
// off the template and leaves the LCD menu links in place.
#include "design_mode_fixture.h"

#include "platform/ui/dialog.h"
#include "platform/ui/window_grab.h"
#include "resources/dialogs/gui_designer_form_dialog.h"
#include "screenshot_file.h"
#include "templategui/gui_designer_form.h"
#include "templategui/lcd_gui_template.h"

namespace velkari::test {
namespace {

constexpr int kControlChooser = 1458, kFaceChooser = 1463;

class TemplateMappingTest : public DesignModeTest {
protected:
    CGUIDesignerForm* form() const { return frame->getTemplateForm(); }
    CLCDGUILeftJOneByOneFourtyKnobs* enterTab()
    {
        frame->getTabCtrl().Click(2);
        return form() ? form()->getTemplateDialog() : nullptr;
    }
    CUICtrl* addSlider(UINT id, const char* name, const char* variable, int row, int column)
    {
        CUICtrl c = slider(id, name, variable, floatData, 0.0f, 10.0f, 5.0f, "dB");
        c.nGUIRow = row;
        c.nGUIColumn = column;
        c.uControlTheme[5] = 1;
        project->m_UIControlList.append(c);
        return project->m_UIControlList.getAt(project->m_UIControlList.count() - 1);
    }
    static CGUIControlGroup* groupAt(CLCDGUILeftJOneByOneFourtyKnobs* t, int row, int column)
    {
        for (int i = 0; i < t->m_KnobGroups.GetCount(); ++i) {
            CGUIControlGroup* g = t->m_KnobGroups.getAt(i);
            if (g->m_pKnob && g->m_pKnob->m_nRow == row && g->m_pKnob->m_nColumn == column)
                return g;
        }
        return nullptr;
    }
    static const CUICtrl* controlOf(const CDSPProject& p, UINT id)
    {
        for (int i = 0; const CUICtrl* c = p.getControlAt(i); ++i)
            if (c->uControlId == id)
                return c;
        return nullptr;
    }
    void press(CWnd& w, int id)
    {
        CWnd* b = w.GetDlgItem(id);
        w.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(b ? b->GetSafeHwnd() : nullptr));
    }
    void select(CWnd& w, int id, int index)
    {
        CWnd* c = w.GetDlgItem(id);
        ASSERT_NE(c, nullptr);
        ASSERT_EQ(c->SendMessage(CB_SETCURSEL, static_cast<WPARAM>(index)), index);
        w.SendMessage(WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(c->GetSafeHwnd()));
    }
};

TEST_F(TemplateMappingTest, ANewControlWithAnotherFaceIsShownAndKeptByUpdateCode)
{
    CUICtrl* cutoff = addSlider(1, "Cutoff", "m_fCutoff", 1, 1);
    addSlider(2, "Drive", "m_fDrive", -1, -1);
    project->m_nGUIType = 68;
    CLCDGUILeftJOneByOneFourtyKnobs* t = enterTab();
    ASSERT_NE(t, nullptr);
    CGUIControlGroup* g = groupAt(t, 1, 1);
    ASSERT_NE(g, nullptr);
    ASSERT_TRUE(g->m_pKnob->IsWindowVisible()) << "Cutoff's group is on the template";

    std::vector<std::string> offered;
    std::string picture;
    CDialog::ScopedModalDriver driver([&](CDialog& d) {
        CWnd* chooser = d.GetDlgItem(kControlChooser);
        for (int i = 0; chooser && i < static_cast<int>(chooser->SendMessage(CB_GETCOUNT)); ++i) {
            char text[128] = {};
            chooser->SendMessage(CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
            offered.emplace_back(text);
        }
        const LRESULT drive = chooser->SendMessage(CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                                   reinterpret_cast<LPARAM>("Drive"));
        select(d, kControlChooser, static_cast<int>(drive));
        select(d, kFaceChooser, 3);
        picture = screenshotFile("template_mapping_knob_setup.png", VELKARI_PROTOTYPE_SCREENSHOT_DIR);
        AfxGrabWindowToPng(&d, picture.c_str());
        press(d, IDOK);
    });
    g->m_pKnob->SendMessage(WM_RBUTTONUP, 0, 0);
    EXPECT_EQ(driver.dialogsShown(), 1);
    EXPECT_EQ(offered, (std::vector<std::string>{"none", "Cutoff", "Drive"}));

    const CUICtrl* drive = project->m_UIControlList.getAt(1);
    EXPECT_EQ(drive->nGUIRow, 1);
    EXPECT_EQ(drive->nGUIColumn, 1);
    EXPECT_EQ(drive->uControlTheme[3], 3u);
    EXPECT_EQ(cutoff->nGUIRow, -1);
    // The template shows Drive with the chosen face.
    CString name;
    g->m_pNameLabel->GetWindowText(name);
    EXPECT_EQ(name, "Drive (dB)") << "the group's name label, with the units";
    EXPECT_EQ(g->m_pKnob->getPartBitmap(1), t->bitmapAt(CGUICentralServices::kLargeFace + 3 * g->m_nKnobSize, 3));
    EXPECT_TRUE(g->m_pKnob->IsWindowVisible());
    const std::string shot = screenshotFile("template_mapping_after.png", VELKARI_PROTOTYPE_SCREENSHOT_DIR);
    EXPECT_TRUE(AfxGrabWindowToPng(t, shot.c_str()));

    prompts->clear();
    press(*form(), IDC_GDF_UPDATE_CODE);
    const auto onDisk = projectOnDisk();
    const CUICtrl* savedCutoff = controlOf(*onDisk, 1);
    const CUICtrl* savedDrive = controlOf(*onDisk, 2);
    ASSERT_NE(savedDrive, nullptr);
    ASSERT_NE(savedCutoff, nullptr);
    EXPECT_EQ(savedDrive->nGUIRow, 1);
    EXPECT_EQ(savedDrive->nGUIColumn, 1);
    EXPECT_EQ(savedDrive->uControlTheme[3], 3u);
    EXPECT_EQ(savedCutoff->nGUIRow, -1);
    const std::string source = sourceText();
    EXPECT_NE(source.find("->nGUIRow = 1;"), std::string::npos) << "the source carries the slot";
    EXPECT_NE(source.find("->nGUIRow = -1;"), std::string::npos);

    // The template follows the project's records after the synchronisation
    // sorted them: its slot shows the record the project now holds.
    const int slot = g->m_pKnob->m_nControlIndex;
    ASSERT_GE(slot, 0);
    EXPECT_EQ(t->m_KnobSlots[static_cast<size_t>(slot)], controlOf(*project, 2));
}

TEST_F(TemplateMappingTest, ClearAllFromTheFormTakesEveryControlOffAndKeepsTheMenuLinks)
{
    CUICtrl* knob = addSlider(1, "Cutoff", "m_fCutoff", 1, 1);
    knob->uControlTheme[27] = 1;
    knob->uControlTheme[25] = 1;
    project->m_nGUIType = 68;
    CLCDGUILeftJOneByOneFourtyKnobs* t = enterTab();
    ASSERT_NE(t, nullptr);
    struct Case {
        int answer;
        int row;
    } cases[] = {{IDNO, 1}, {IDYES, -1}};
    for (const Case& k : cases) {
        prompts->clear();
        prompts->queueAnswer(k.answer);
        press(*form(), IDC_GDF_CLEAR_ALL);
        ASSERT_EQ(prompts->prompts().size(), 1u);
        EXPECT_EQ(prompts->prompts()[0].text, "This will remove all controls. Are you sure?");
        EXPECT_EQ(knob->nGUIRow, k.row) << "answer " << k.answer;
    }
    EXPECT_EQ(knob->uControlTheme[27], 1u) << "the menu link stays";
    EXPECT_EQ(knob->uControlTheme[25], 1u);
    EXPECT_FALSE(groupAt(t, 1, 1)->m_pKnob->IsWindowVisible());
}

}  // namespace
}  // namespace velkari::test
