// What the tests of "Make VST" share: the code services with settings of
// their own and a recorded "save all", a small plug-in project "Echo" on
// disk (the base files, its header and source, the GUI description, a
// resource script and its images), recorded prompts, identifiers made from
// fixed bytes, and files read as raw bytes.
#pragma once

#include "app/settings_file.h"
#include "app/utilities.h"
#include "codegen/project/code_central_services.h"
#include "codegen/project/project_file_io.h"
#include "export/vst_templates.h"
#include "export/vst_wrapper_export.h"
#include "platform/data_folder.h"
#include "platform/guid.h"
#include "platform/prompt.h"
#include "project/dsp_project.h"
#include "file_bytes.h"
#include "test_environment.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace vst_export_test {

namespace fs = std::filesystem;

using velkari::test::readBytes;
using velkari::test::writeBytes;

// The text with every line end as CR LF.
inline std::string dosText(const std::string& text)
{
    std::string out;
    for (char ch : text) {
        if (ch == '\n')
            out += '\r';
        out += ch;
    }
    return out;
}

inline std::string replaced(std::string text, const std::string& from, const std::string& to)
{
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

inline int countOf(const std::string& text, const std::string& part)
{
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

// Every file under the folder, relative, with "/".
inline std::set<std::string> filesOf(const fs::path& folder)
{
    std::set<std::string> names;
    if (!fs::exists(folder))
        return names;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            names.insert(fs::relative(entry.path(), folder).generic_string());
    return names;
}

inline std::string nativeRelative(const CString& backslashed)
{
    std::string path = backslashed.GetString();
    for (char& ch : path)
        if (ch == '\\')
            ch = '/';
    return path;
}

// The services with a recorded "save all" (no IDE is asked).
class RecordingServices : public CCodeCentralServices {
public:
    bool saveAll(const CString& projectName, CString&) override
    {
        m_saved.push_back(projectName);
        return true;
    }
    std::vector<CString> m_saved;
};

// The sixteen bytes CoCreateGuid reads: 0x80, 0x81, ... 0x8F.
inline RandomBytesSource highBytes()
{
    return [](BYTE* pBytes, size_t nCount) {
        for (size_t i = 0; i < nCount; ++i)
            pBytes[i] = static_cast<BYTE>(0x80 + i);
        return true;
    };
}

class VSTExportFixture : public ::testing::Test {
protected:
    VSTExportFixture() : m_settings(getDataFolder()), m_guidBytes(highBytes())
    {
        m_root = fs::path(velkari::test::testRoot());
        m_folder = m_root / "Projects" / "Echo";
        m_settings.m_nVST3SDK = 0;
        m_settings.m_bHungarianNames = false;
        m_settings.m_bCustomVSTExportFolder = false;
        m_services.setDocument(&m_settings);

        for (const char* file : {"plugin.h", "plugin.cpp", "pluginconstants.h", "pluginobjects.cpp", "plugin_types.h",
                                 "Velkari.uidesc", "Echo.h", "Echo.cpp"})
            writeBytes(m_folder / file, std::string("// ") + file + " of the Echo project\n");
        writeBytes(m_folder / "resources" / "knob.png", "knob image");
        writeBytes(m_folder / "resources" / "background.png", "the project's own background");

        m_project.m_sProjectFolder = m_folder.string().c_str();
        m_project.m_sProjectName = "Echo";
        m_project.m_sHeaderFile = "Echo.h";
        m_project.m_sSourceFile = "Echo.cpp";
        m_project.m_sCompanyName = "Vexdor Audio";
        m_project.m_sVSTPlugInCode = "ECHO";
        m_project.m_bOutputOnlyPlugIn = false;
        m_project.m_fPlugInEx[0] = 0.0f;
    }

    fs::path outputFolder() const { return m_folder / "VST Files" / "VST3"; }
    fs::path exportFolder(const std::string& name) const { return outputFolder() / name; }
    fs::path macFolder(const std::string& name) const
    {
        return m_settings.m_nVST3SDK == 1 ? exportFolder(name) : exportFolder(name) / "mac";
    }
    fs::path templateFolder() const
    {
        return vstWrapperTemplateFolder(CCodeCentralServices::templateFolder(), m_settings.m_nVST3SDK == 1).GetString();
    }

    // "Make VST" with a recorded second stage that answers bStage.
    bool makeVST(const CString& name, const CString& code = "", bool bStage = true)
    {
        return makeVSTProject(m_services, m_project, name, code, [this, bStage](const CString& n, const CString& o) {
            m_stageCalls.push_back({n, o});
            return bStage;
        });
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
    ScopedRandomBytesSource m_guidBytes;
    fs::path m_root;
    fs::path m_folder;
    std::vector<std::pair<CString, CString>> m_stageCalls;
};

}  // namespace vst_export_test
