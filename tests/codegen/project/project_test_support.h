// What the tests of the code services share: a services object with its own
// settings (the chosen IDE kind and the preferences a new project follows),
// the installed data folders, a projects folder of the test's own, files read
// and written as raw bytes, and GUIDs from known bytes.
#pragma once

#include "app/compiler_kinds.h"
#include "app/settings_file.h"
#include "app/utilities.h"
#include "codegen/project/code_central_services.h"
#include "codegen/source/installed_files.h"
#include "codegen/source/text_file.h"
#include "platform/data_folder.h"
#include "platform/guid.h"
#include "platform/prompt.h"
#include "file_bytes.h"
#include "test_environment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace project_test {

namespace fs = std::filesystem;

using velkari::test::readBytes;
using velkari::test::writeBytes;

// A text file's lines as the program writes them (CR LF on disk).
inline std::string dosText(std::string text)
{
    std::string out;
    for (char ch : text) {
        if (ch == '\n')
            out += '\r';
        out += ch;
    }
    return out;
}

// Every file and folder under the folder, relative, folders with a "/".
inline std::set<std::string> treeOf(const fs::path& folder)
{
    std::set<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        std::string name = fs::relative(entry.path(), folder).generic_string();
        if (entry.is_directory())
            name += "/";
        names.insert(name);
    }
    return names;
}

inline int countOf(const std::string& text, const std::string& part)
{
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

// The services as the prototype view holds them, with settings of their own
// (Code::Blocks, Hungarian names, C++ control on) and the data folder's
// installed files in place. Prompts are recorded, never shown.
class ServicesFixture : public ::testing::Test {
protected:
    ServicesFixture() : m_settings(getDataFolder())
    {
        fs::create_directories(getDataFolder().str());
        EXPECT_TRUE(installDataFolderFiles(getAppFolder(), getDataFolder()));
        m_projects = fs::path(velkari::test::testRoot()) / "Projects";
        fs::create_directories(m_projects);
        m_settings.m_strProjectFolder = m_projects.string().c_str();
        m_settings.m_nCompiler = kCompilerCodeBlocks;
        m_settings.m_bHungarianNames = true;
        m_settings.m_bCodeControl = true;
        m_services.setDocument(&m_settings);
        m_services.m_dwSaveWaitMs = 0;
    }

    // A new project under the projects folder, as New Project makes it.
    bool createProject(const CString& name, CString& solution, bool newSolution = true,
                       const CStringArray* added = nullptr, const CStringArray* stock = nullptr, bool fft = false,
                       bool outputOnly = false, const CString& company = "Velkari User")
    {
        return m_services.createProjectFiles(m_projects.string().c_str(), name, name + ".h", name + ".cpp", solution,
                                             newSolution, added, stock, fft, false, false, outputOnly, company,
                                             false);
    }

    fs::path folderOf(const std::string& name) const { return m_projects / name; }
    std::string fileOf(const std::string& name, const std::string& file) const
    {
        return readBytes(m_projects / name / file);
    }

    CSettingsFile m_settings;
    CCodeCentralServices m_services;
    ScopedPromptResponder m_prompts;
    fs::path m_projects;
};

// CoCreateGuid's bytes: the first request 0, 1, ... 15, every later one
// 255s (the version and variant bits are laid over them as always).
inline RandomBytesSource countingThenFullBytes()
{
    auto calls = std::make_shared<int>(0);
    return [calls](BYTE* pBytes, size_t nCount) {
        for (size_t i = 0; i < nCount; ++i)
            pBytes[i] = *calls == 0 ? static_cast<BYTE>(i) : 0xFF;
        ++*calls;
        return true;
    };
}

}  // namespace project_test
