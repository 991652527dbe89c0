// The "GUI Rezizido" tab met by a project laid out on the template custom
// GUI: entering it with no description yet writes one from the template
// GUI and opens it, so the template's groups stand on the frame where the
// template had them. A project without the template GUI is recovered as
// before, and a description that exists is opened as it is.
#include "gui_designer_fixture.h"

#include "../../descgui/runtime/template_gui_project.h"

#include "descgui/runtime/template_gui_description_writer.h"
#include "descgui/runtime/vkri_editor.h"
#include "descgui/runtime/vkri_frame.h"
#include "platform/ui/window_grab.h"
#include "screenshot_file.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace velkari::test {
namespace {

namespace fs = std::filesystem;

class GUIDesignerTemplateStartTest : public GUIDesignerFixture {
protected:
    void SetUp() override
    {
        GUIDesignerFixture::SetUp();
        if (HasFatalFailure())
            return;
        descriptionFile = folder / "Velkari.uidesc";
        tgui::useEveryGroupKind(*project);
    }
    std::vector<std::string> promptTexts() const
    {
        std::vector<std::string> texts;
        for (const MessageBoxRequest& r : prompts->prompts())
            texts.push_back(r.text.str());
        return texts;
    }
    // The groups on the frame: the template each container shows, at its place.
    std::map<std::string, std::string> groupsOnFrame() const
    {
        std::map<std::string, std::string> groups;
        VSTGUI::CFrame* frame = editor()->getVkriFrame();
        for (int i = 0; frame && i < frame->getNbViews(); ++i) {
            const VSTGUI::CView* view = frame->getView(i);
            const char* name = editor()->getViewAttribute(view, "template");
            if (!name || !*name)
                continue;
            const VSTGUI::CRect r = view->getViewSize();
            groups[name] = std::to_string(static_cast<int>(r.left)) + ", " + std::to_string(static_cast<int>(r.top));
        }
        return groups;
    }
};

TEST_F(GUIDesignerTemplateStartTest, TheTemplatesGroupsStandOnTheFrameWhereTheTemplateHadThem)
{
    ASSERT_FALSE(fs::exists(descriptionFile));
    const std::vector<BYTE> projectBefore = project->saveProjectBytes();
    enterTab();
    ASSERT_NE(editor(), nullptr);
    EXPECT_TRUE(editor()->isOpen());
    EXPECT_TRUE(editor()->isDesignMode());
    EXPECT_TRUE(promptTexts().empty()) << "nothing to recover";

    // The description was written from the template GUI and opened as it is.
    ASSERT_TRUE(fs::exists(descriptionFile));
    const std::string written = codegen_test::readBytes(descriptionFile);
    EXPECT_EQ(written, CTemplateGUIDescriptionWriter(project).writeDocument().str());
    EXPECT_EQ(editor()->getDocumentPath(), descriptionFile.string());
    EXPECT_EQ(project->saveProjectBytes(), projectBefore);
    int width = 0, height = 0;
    designer()->getEditor().getEditorSize(&width, &height);
    EXPECT_EQ(width, 600);
    EXPECT_EQ(height, 330);

    EXPECT_EQ(groupsOnFrame(), (std::map<std::string, std::string>{
                                   {"Volume KG", "10, 10"},
                                   {"Cutoff SLG", "95, 10"},
                                   {"Bypass 2SSW", "180, 10"},
                                   {"Mode RBG", "290, 10"},
                                   {"Level4 MG", "250, 10"},
                                   {"AssignButtons", "10, 290"},
                                   {"LCD Control", "10, 180"},
                                   {"Joystick Control", "240, 180"},
                               }));
    // The controls inside them are bound to the project's controls.
    EXPECT_EQ(editor()->viewList(CVkriVSTEditor::kKnobs).count(), 3);
    EXPECT_EQ(editor()->viewList(CVkriVSTEditor::kSliders).count(), 1);
    EXPECT_TRUE(editor()->getDocument().hasControlTag("Volume"));
    EXPECT_EQ(editor()->getDocument().tagToIndex(0), editor()->getDocument().indexOfControlTag("Volume"));

    const std::string path = screenshotFile("gui_designer_template_start.png", VELKARI_PROTOTYPE_SCREENSHOT_DIR);
    EXPECT_TRUE(AfxGrabWindowToPng(frame, path.c_str()));
}

TEST_F(GUIDesignerTemplateStartTest, WithoutTheTemplateGuiOrWithADescriptionNothingIsWritten)
{
    const std::string kept = defaultDescriptionWith(
        "<view class=\"CTextLabel\" origin=\"20, 20\" size=\"200, 24\" title=\"Kept as it was\"/>");
    const std::string defaultText =
        codegen_test::readBytes(codegen_test::installedFolder("BaseClassFiles") / "Velkari.uidesc");
    const struct {
        const char* what;
        int guiType;
        bool hasDescription;
        const std::string& opened;  // the description afterwards
        bool cleared;               // the recovery's message was shown
    } cases[] = {
        {"no template GUI, no description", -1, false, defaultText, true},
        {"template GUI and a description", 68, true, kept, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        frame->getTabCtrl().Click(0);
        pumpEvents();
        fs::remove_all(folder / "xmlcache");
        fs::remove(descriptionFile);
        fs::remove(folder / "Velkari.uidesc.corrupt");
        if (c.hasDescription)
            writeDescription(kept);
        project->m_nGUIType = c.guiType;
        prompts->clear();
        enterTab();
        ASSERT_NE(editor(), nullptr);
        EXPECT_TRUE(editor()->isOpen());
        EXPECT_EQ(codegen_test::readBytes(descriptionFile), c.opened);
        EXPECT_EQ(promptTexts().size(), c.cleared ? 1u : 0u);
        EXPECT_TRUE(groupsOnFrame().empty()) << "no template groups";
    }
}

}  // namespace
}  // namespace velkari::test
