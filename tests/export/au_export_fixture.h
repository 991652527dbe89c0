// What the tests of "Make AU" share: the code services with settings of
// their own and a recorded "save all", a small plug-in project "Echo" on
// disk (the base files, its header and source, the GUI description), its
// company, controls and presets made by the tests, recorded prompts, and
// files read as raw bytes. The installed AU templates are the program's.
#pragma once

#include "vst_export_fixture.h"

#include "export/au_export.h"
#include "export/au_templates.h"
#include "export/au_xcode_export.h"
#include "project/preset_file.h"

namespace au_export_test {

using namespace vst_export_test;

// The text of a file the program wrote, line ends as "\n".
inline std::string textOf(const fs::path& path)
{
    std::string text = readBytes(path);
    std::string out;
    for (char ch : text)
        if (ch != '\r')
            out += ch;
    return out;
}

class AUExportFixture : public ::testing::Test {
protected:
    AUExportFixture() : m_settings(getDataFolder())
    {
        m_root = fs::path(velkari::test::testRoot());
        m_folder = m_root / "Projects" / "Echo";
        m_settings.m_bCustomAUExportFolder = false;
        m_services.setDocument(&m_settings);
        for (const char* file : {"plugin.h", "plugin.cpp", "pluginconstants.h", "pluginobjects.cpp", "Velkari.uidesc"})
            writeBytes(m_folder / file, std::string("// ") + file + " of the Echo project\n");
        writeBytes(m_folder / "Echo.h", "#pragma once\n// the Echo plug-in\nclass CEcho;\n");
        writeBytes(m_folder / "Echo.cpp", "#include \"Echo.h\"\nvoid f() { this->sendStatusWndText(\"x\"); }\n");
        m_project.m_sProjectFolder = m_folder.string().c_str();
        m_project.m_sProjectName = "Echo";
        m_project.m_sHeaderFile = "Echo.h";
        m_project.m_sSourceFile = "Echo.cpp";
        m_project.m_sCompanyName = "Vexdor Audio";
        m_project.m_bOutputOnlyPlugIn = false;
    }

    fs::path auRoot() const { return m_folder / "AU Files"; }
    fs::path tree(const std::string& version, const std::string& name = "EchoAU") const
    {
        return auRoot() / version / name;
    }

    void addControl(UINT type, const char* variable)
    {
        CUICtrl control;
        control.uControlType = type;
        control.uControlId = static_cast<UINT>(m_project.getControlCount());
        std::snprintf(control.m_cVariableNameText, sizeof control.m_cVariableNameText, "%s", variable);
        m_project.m_UIControlList.append(control);
    }

    void addPreset(int slot, const char* name)
    {
        fs::create_directories(m_folder / "Presets");
        ASSERT_TRUE(writePresetFile(&m_project, name,
                                    (m_folder / "Presets" / (std::to_string(slot) + ".spf")).string().c_str()));
    }

    bool makeAU(const CString& name = "EchoAU", const CString& cc = "VXDR", const CString& pc = "ECHO")
    {
        return makeAUProject(m_services, m_project, name, cc, pc);
    }

    std::vector<CString> promptTexts() const
    {
        std::vector<CString> texts;
        for (const MessageBoxRequest& request : m_prompts.prompts())
            texts.push_back(request.text);
        return texts;
    }

    CSettingsFile m_settings;
    RecordingServices m_services;
    CDSPProject m_project;
    ScopedPromptResponder m_prompts;
    fs::path m_root;
    fs::path m_folder;
};

}  // namespace au_export_test
