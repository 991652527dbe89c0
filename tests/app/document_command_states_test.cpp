// The enabled and checked states of the document's commands in every
// transport mode, with and without a current module, an open project and
// the prototype view.
#include "command_state.h"
#include "main_frame_fixture.h"

#include <string>

namespace velkari::test {
namespace {

// A module whose preset calls are seen.
class PresetModule : public CDSPFilter {
public:
    std::vector<std::string> calls;
    bool selectPreset(int n) override
    {
        calls.push_back("select " + std::to_string(n));
        return CDSPFilter::selectPreset(n);
    }
    bool storePreset(int n) override
    {
        calls.push_back("store " + std::to_string(n));
        return true;
    }
};

class DocumentCommandStatesTest : public MainFrameTest {
protected:
    void TearDown() override
    {
        if (doc)
            doc->m_nTransportMode = CQuovinDoc::kModeStopped;
        MainFrameTest::TearDown();
    }
    CommandState state(UINT id) { return commandState(frame, id); }
};

TEST_F(DocumentCommandStatesTest, EveryCommandInEveryTransportMode)
{
    ASSERT_NE(doc, nullptr);
    ASSERT_EQ(doc->m_pCurrentModule, nullptr);
    // Enabled ('1') and checked ('1') per transport mode 1 to 7; the
    // prototype view is active, no project and no module.
    struct Row {
        UINT id;
        const char* name;
        const char* enabled;
        const char* checked;
    } rows[] = {
        // id     name                                   modes 1234567   checked
        {152, "Setup Audio Devices",                     "1001000", "0000000"},
        {32838, "Load Audio File",                       "1111111", "0000000"},
        {32854, "Open Audio File Folder",                "1111111", "0000000"},
        {181, "Preferences",                             "1111111", "0000000"},
        {32886, "Check for New Version",                 "1111111", "0000000"},
        {32872, "Load Remote VKRI DLL",                  "1111111", "0000000"},
        {32899, "Install VSTGUI4",                       "1111111", "0000000"},
        {32851, "Open PlugIns Folder",                   "1111111", "0000000"},
        {32852, "Open Projects Folder",                  "1111111", "0000000"},
        {32881, "Open your AU Templates Folder",         "1111111", "0000000"},
        {32882, "Open your VST Templates Folder",        "1111111", "0000000"},
        {32887, "Open VST3 Templates Folder",            "1111111", "0000000"},
        {32898, "Open Impulse Response Folder",          "1111111", "0000000"},
        {32907, "Open AU Export Folder",                 "1111111", "0000000"},
        {32908, "Open VST Export Folder",                "1111111", "0000000"},
        {32903, "Load Sidechain Audio File",             "1111111", "0000000"},
        {32839, "Edit Project",                          "1111111", "0000000"},
        {32861, "Save Project As...",                    "1111111", "0000000"},
        {57600, "New Project",                           "1111111", "0000000"},
        {57601, "Open Project",                          "1111111", "0000000"},
        {32846, "Clear Project",                         "1111111", "0000000"},
        {173, "Analyzer",                                "1111111", "0000000"},
        {32807, "Oscillators",                           "1111111", "0000000"},
        {32808, "Oscillator",                            "1111111", "0000000"},
        {32825, "Synth PlugIn",                          "0000001", "0000001"},
        {32897, "TMC Mode",                              "0000000", "0000000"},
        {139, "Dump first N Samples",                    "0000000", "0000000"},
        {141, "Copy coeffs to Clipboard (XM only)",      "0000000", "0000000"},
        {164, "Save Preset",                             "0000000", "0000000"},
        {32818, "Delete Preset",                         "0000000", "0000000"},
        {166, "Clear Preset",                            "0000000", "0000000"},
        {158, "Preset 1",                                "0000000", "0000000"},
        {162, "Preset 5",                                "0000000", "0000000"},
    };
    for (int mode = 1; mode <= 7; ++mode) {
        doc->m_nTransportMode = mode;
        for (const Row& r : rows) {
            const CommandState s = state(r.id);
            EXPECT_EQ(s.enabled, r.enabled[mode - 1] == '1') << r.name << " in mode " << mode;
            EXPECT_EQ(s.checked, r.checked[mode - 1] == '1') << r.name << " in mode " << mode;
        }
    }

    // The menus show the same: Load Audio File and Preferences are no longer greyed.
    doc->m_nTransportMode = CQuovinDoc::kModePlaying;
    CMenu* audio = popup(3);
    frame->UpdateMenuItems(audio);
    EXPECT_FALSE(audio->GetMenuState(32838, MF_BYCOMMAND) & MF_GRAYED);
    EXPECT_FALSE(audio->GetMenuState(32854, MF_BYCOMMAND) & MF_GRAYED);
    EXPECT_TRUE(audio->GetMenuState(152, MF_BYCOMMAND) & MF_GRAYED) << "no device change while a file plays";
    CMenu* viewMenu = popup(5);
    frame->UpdateMenuItems(viewMenu);
    EXPECT_FALSE(viewMenu->GetMenuState(181, MF_BYCOMMAND) & MF_GRAYED);
    CMenu* help = popup(7);
    frame->UpdateMenuItems(help);
    EXPECT_FALSE(help->GetMenuState(32886, MF_BYCOMMAND) & MF_GRAYED);
}

TEST_F(DocumentCommandStatesTest, TheTmcModeIsOffButShowsItsState)
{
    doc->m_bTestMeasureMode = true;
    EXPECT_FALSE(state(32897).enabled);
    EXPECT_TRUE(state(32897).checked);
    doc->m_bTestMeasureMode = false;
    EXPECT_FALSE(state(32897).checked);
}

TEST_F(DocumentCommandStatesTest, ModulePresetsFollowTheModulesPresetLines)
{
    auto* module = new PresetModule;
    for (int i = 0; i < 3; ++i)
        module->setTextLine(i, "1,2,3");
    module->selectPreset(1);
    module->calls.clear();
    doc->m_pCurrentModule = module;
    struct Row {
        UINT id;
        bool enabled;
        bool checked;
    } rows[] = {{158, true, false}, {159, true, true}, {160, true, false}, {161, false, false}, {162, false, false}};
    for (const Row& r : rows) {
        EXPECT_EQ(state(r.id).enabled, r.enabled) << r.id;
        EXPECT_EQ(state(r.id).checked, r.checked) << r.id;
    }
    EXPECT_TRUE(state(166).enabled);
    // Save and Delete Preset want an open project as well.
    EXPECT_FALSE(state(164).enabled);
    CFrameTestDesignerView::s_bHasProject = true;
    EXPECT_TRUE(state(164).enabled);
    EXPECT_TRUE(state(32818).enabled);

    // Choosing preset 3, then Clear Preset; each tells the view to refresh the rack.
    frameLog().clear();
    frame->SendMessage(WM_COMMAND, MAKEWPARAM(160, 0), 0);
    EXPECT_TRUE(state(160).checked);
    EXPECT_FALSE(state(159).checked);
    frame->SendMessage(WM_COMMAND, MAKEWPARAM(166, 0), 0);
    EXPECT_EQ(module->calls, (std::vector<std::string>{"select 2", "select -1", "store 0"}));
    EXPECT_EQ(module->getPresetIndex(), -1);
    frame->SendMessage(WM_COMMAND, MAKEWPARAM(164, 0), 0);
    frame->SendMessage(WM_COMMAND, MAKEWPARAM(32818, 0), 0);
    EXPECT_EQ(frameLog(), (std::vector<std::string>{"prototype: save preset", "prototype: delete preset"}));
    doc->m_pCurrentModule = nullptr;
    delete module;
}

TEST_F(DocumentCommandStatesTest, WithoutThePrototypeViewItsCommandsAreOff)
{
    // Another view active: the document finds no prototype view (the
    // Analyzer's state is then the active view's own).
    doc->setViewLink(nullptr);
    for (UINT id : {57600u, 57601u, 32846u, 32807u})
        EXPECT_FALSE(state(id).enabled) << id;
    CFrameTestDesignerView::s_bHasProject = true;
    auto* module = new PresetModule;
    doc->m_pCurrentModule = module;
    EXPECT_FALSE(state(164).enabled);
    EXPECT_FALSE(state(32818).enabled);
    // Their commands do nothing then.
    frameLog().clear();
    doc->OnNewProject();
    doc->OnOpenProject();
    doc->OnEditProject();
    doc->OnSavePreset();
    doc->OnDeletePreset();
    EXPECT_TRUE(frameLog().empty());
    // What needs no view still works.
    for (UINT id : {32838u, 181u, 32886u, 32872u, 166u})
        EXPECT_TRUE(state(id).enabled) << id;
    doc->m_pCurrentModule = nullptr;
    delete module;
}

TEST_F(DocumentCommandStatesTest, FileMenuProjectCommandsGoToThePrototypeView)
{
    frameLog().clear();
    for (UINT id : {57600u, 57601u, 32839u, 32861u})
        frame->SendMessage(WM_COMMAND, MAKEWPARAM(id, 0), 0);
    // Save Project As is the prototype view's own command: its message map takes it first.
    EXPECT_EQ(frameLog(), (std::vector<std::string>{"prototype: new project", "prototype: open project",
                                                    "prototype: edit project", "prototype: save project as"}));
    EXPECT_TRUE(prompts->prompts().empty());
}

}  // namespace
}  // namespace velkari::test
