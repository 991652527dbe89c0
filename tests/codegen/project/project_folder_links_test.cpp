// Files the program writes into a project folder (or an export copied from
// a template tree) where the folder holds a symbolic link of that name: the
// new file takes the link's place and the file the link points at keeps
// every byte; a link to nothing makes nothing appear where it points.
#include "project_test_support.h"

#include "audio/plugin/plugin.h"
#include "descgui/designer/template_gui_description_seed.h"
#include "descgui/runtime/uidesc_document.h"
#include "project/dsp_project.h"
#include "project/preset_file.h"
#include "codegen/source/file_support.h"

#include <functional>
#include <memory>

using namespace project_test;

namespace {

class ProjectFolderLinks : public ServicesFixture {
protected:
    fs::path m_folder = m_projects / "Echo";
    fs::path m_elsewhere = m_projects / "Elsewhere";
};

TEST_F(ProjectFolderLinks, EveryWriterReplacesALinkAndLeavesWhatItPointsAt)
{
    fs::create_directories(m_folder);
    fs::create_directories(m_elsewhere);
    const fs::path tree = m_projects / "Template";
    fs::create_directories(tree / "source");
    writeBytes(tree / "source" / "Wrapper.cpp", "// the template's wrapper\n");

    auto plugIn = std::make_unique<CPlugIn>();
    struct Case {
        const char* what;
        fs::path file;           // the name in the project folder
        bool bTargetExists;      // the link points at a file (else at nothing)
        std::function<bool()> write;
    };
    const std::string folder = m_folder.string();
    const Case cases[] = {
        {"a preset", m_folder / "Presets.spf", true,
         [&] { return writePresetFile(plugIn.get(), "Bright", (m_folder / "Presets.spf").string().c_str()); }},
        {"the project file", m_folder / "Echo.prj", true,
         [&] {
             CDSPProject project;
             project.m_sProjectName = "Echo";
             return project.saveProjectFile((m_folder / "Echo.prj").string().c_str());
         }},
        {"a text file of the project", m_folder / "Notes.txt", true,
         [&] { return CDSPProject::writeStringToTextFile((m_folder / "Notes.txt").string().c_str(), "one\ntwo"); }},
        {"the GUI description saved", m_folder / "Saved.uidesc", true,
         [&] {
             CUidescDocument document;
             const std::string text = "<vstgui-ui-description version=\"1\"/>";
             return document.loadBuffer(text.data(), text.size()) &&
                    document.saveFile((m_folder / "Saved.uidesc").string().c_str());
         }},
        {"the GUI description seeded from the template GUI", m_folder / "Velkari.uidesc", false,
         [&] {
             CDSPProject project;
             project.m_nGUIType = descgui::kTemplateGUIType;
             return descgui::seedDescriptionFromTemplateGUI(project, folder);
         }},
        {"a placeholder source", m_folder / "vkri0.h", true,
         [&] {
             m_services.createPlaceholderSourceFiles(folder.c_str());
             return true;
         }},
        {"a file copied from a template tree", m_folder / "source" / "Wrapper.cpp", true,
         [&] { return copyFolderRecursive(tree.string().c_str(), folder.c_str()); }},
        {"a text file of the code services", m_folder / "VelkariResources.cpp", true,
         [&] { return writeTextFile((m_folder / "VelkariResources.cpp").string().c_str(), "// generated\n"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path target = m_elsewhere / c.file.filename();
        if (c.bTargetExists)
            writeBytes(target, "the user's own bytes\n");
        fs::create_directories(c.file.parent_path());
        fs::create_symlink(target, c.file);

        EXPECT_TRUE(c.write());
        EXPECT_FALSE(fs::is_symlink(c.file)) << "the new file took the link's place";
        EXPECT_TRUE(fs::is_regular_file(c.file));
        EXPECT_NE(readBytes(c.file), "the user's own bytes\n");
        if (c.bTargetExists)
            EXPECT_EQ(readBytes(target), "the user's own bytes\n");
        else
            EXPECT_FALSE(fs::exists(fs::symlink_status(target))) << "nothing made where the link pointed";
    }
    // Nothing else arrived elsewhere, and no temporary file is left.
    EXPECT_EQ(treeOf(m_elsewhere).size(), 7u);
    for (const auto& entry : fs::recursive_directory_iterator(m_projects))
        EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();
}

}  // namespace
