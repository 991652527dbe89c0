// What the export tests share: the code services as the prototype view
// holds them (the project tests' fixture, with its own settings such as the
// VST3 SDK choice), a template folder of the test's own for the extra lists,
// a small plug-in project "Proj" with its own Visual Studio files, and the
// name lists the resolution takes.
#pragma once

#include "../codegen/project/project_test_support.h"
#include "project/dsp_project.h"

namespace export_test {

using namespace project_test;

// The text of a file the program wrote, line ends as "\n".
inline std::string textOf(const fs::path& path)
{
    std::string text = readBytes(path);
    text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
    return text;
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

// The project "Proj" in the projects folder with header Proj.h and source
// Proj.cpp; its files are made by the tests.
class ExportFixture : public ServicesFixture {
protected:
    ExportFixture()
    {
        m_project.m_sProjectName = "Proj";
        m_project.m_sProjectFolder = m_folder.string().c_str();
        m_project.m_sHeaderFile = "Proj.h";
        m_project.m_sSourceFile = "Proj.cpp";
        fs::create_directories(m_folder);
    }

    // A file of the project folder (a relative name may lead out of it).
    fs::path projectFile(const std::string& name) const { return m_folder / name; }
    void writeProjectFile(const std::string& name, const std::string& text = "// file\n")
    {
        writeBytes(projectFile(name), text);
    }

    const fs::path m_root = m_projects.parent_path();
    const fs::path m_folder = m_projects / "Proj";
    CDSPProject m_project;
    const fs::path m_templates = m_root / "Templates";
    ScopedTemplateFolder m_templateFolder{m_templates.string().c_str()};
    ScopedTextFileRetryPause m_noWait{[](int) {}};
};

}  // namespace export_test
