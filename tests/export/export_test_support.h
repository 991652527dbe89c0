// What the export tests share: the code services with settings of their own
// (the VST3 SDK choice), a template folder of the test's own for the extra
// lists, a small plug-in project "Proj" with its own Visual Studio files,
// prompts recorded, never shown, and files read and written as raw bytes.
#pragma once

#include "app/settings_file.h"
#include "app/utilities.h"
#include "codegen/project/code_central_services.h"
#include "codegen/source/installed_files.h"
#include "codegen/source/text_file.h"
#include "platform/data_folder.h"
#include "platform/prompt.h"
#include "project/dsp_project.h"
#include "file_bytes.h"
#include "test_environment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace export_test {

namespace fs = std::filesystem;

using velkari::test::readBytes;
using velkari::test::writeBytes;

// The text of a file the program wrote, line ends as "\n".
inline std::string textOf(const fs::path& path)
{
    std::string text = readBytes(path);
    text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
    return text;
}

// A text as the program writes it (CR LF on disk).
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

inline int countOf(const std::string& text, const std::string& part)
{
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

// A name list as the callers hand it over (the array cannot be copied).
class NameList {
public:
    explicit NameList(const std::vector<std::string>& names)
    {
        for (const std::string& name : names)
            m_array.Add(name.c_str());
    }
    operator const CStringArray&() const { return m_array; }

private:
    CStringArray m_array;
};

inline NameList arrayOf(const std::vector<std::string>& names) { return NameList(names); }

inline std::vector<std::string> namesOf(const CStringArray* pArray)
{
    std::vector<std::string> names;
    for (INT_PTR i = 0; pArray && i < pArray->GetSize(); ++i)
        names.push_back(pArray->GetAt(i).str());
    return names;
}

// The project "Proj" in root/Projects/Proj with header Proj.h and source
// Proj.cpp; its files are made by the tests.
class ExportFixture : public ::testing::Test {
protected:
    ExportFixture() : m_settings(getDataFolder()), m_templates(m_root / "Templates")
    {
        m_project.m_sProjectName = "Proj";
        m_project.m_sProjectFolder = m_folder.string().c_str();
        m_project.m_sHeaderFile = "Proj.h";
        m_project.m_sSourceFile = "Proj.cpp";
        fs::create_directories(m_folder);
        m_services.setDocument(&m_settings);
    }

    // A file of the project folder (a relative name may lead out of it).
    fs::path projectFile(const std::string& name) const { return m_folder / name; }
    void writeProjectFile(const std::string& name, const std::string& text = "// file\n")
    {
        writeBytes(projectFile(name), text);
    }

    const fs::path m_root = velkari::test::testRoot();
    const fs::path m_folder = m_root / "Projects" / "Proj";
    CSettingsFile m_settings;
    CCodeCentralServices m_services;
    CDSPProject m_project;
    ScopedPromptResponder m_prompts;
    const fs::path m_templates;
    ScopedTemplateFolder m_templateFolder{m_templates.string().c_str()};
    ScopedTextFileRetryPause m_noWait{[](int) {}};
};

}  // namespace export_test
