// Names that go into paths and generated C++: what a project name keeps,
// what the project dialog says of a name it refuses, folder separators at
// the end, and which variable names are identifiers.
#include "project/project_names.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ProjectNames, AProjectNameKeepsOnlyTheLettersAToZ)
{
    struct Case {
        const char* name;
        const char* stripped;
    };
    const Case cases[] = {
        {"MySynth", "MySynth"},
        {"My Synth 2", "MySynth"},
        {"My_Synth", "MySynth"},
        {"Fuzz\tBox", "FuzzBox"},
        {"../../etc/passwd", "etcpasswd"},
        {"C:\\Plugins\\Delay", "CPluginsDelay"},
        {"A&B|C:D*E?F<G>H!I@J#K$L%M^N(O)P+Q-R{S}T[U]V'W\"X;Y.Z,a`b", "ABCDEFGHIJKLMNOPQRSTUVWXYZab"},
        {"Caf\xC3\xA9", "Caf"},
        {"~=\\/", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        CString name = c.name;
        stripInvalidNameChars(name);
        EXPECT_EQ(name, c.stripped) << c.name;
        EXPECT_EQ(hasInvalidNameChars(c.name), CString(c.name) != c.stripped) << c.name;
    }
}

TEST(ProjectNames, TheProblemOfARefusedProjectNameIsTheDialogsMessage)
{
    const std::string note =
        "\n\nThis is because the Project Name is the name of a C++ class and there are restrictions on class naming.";
    const std::string invalid = "Invalid Project Name - the project name can not contain numbers, spaces, "
                                "punctuation characters, or symbols; suggest using ";
    struct Case {
        const char* name;
        std::string problem;
    };
    const Case cases[] = {
        {"Reverb", ""},
        {"Class", ""},
        {"", "Please enter a project name."},
        {"Reverb2", invalid + "Reverb instead." + note},
        {"../Reverb", invalid + "Reverb instead." + note},
        {"My Reverb", invalid + "MyReverb instead." + note},
        {"C:\\Reverb", invalid + "CReverb instead." + note},
        {"2", invalid + " instead." + note},
        {"class", "Invalid Project Name - class is a C++ keyword." + note},
        {"NULL", "Invalid Project Name - NULL is a C++ keyword." + note},
    };
    for (const Case& c : cases)
        EXPECT_EQ(projectNameProblem(c.name), CString(c.problem.c_str())) << c.name;
}

TEST(ProjectNames, OneTrailingSeparatorGoes)
{
    struct Case {
        const char* path;
        const char* trimmed;
    };
    const Case cases[] = {
        {"/home/user/Projects/", "/home/user/Projects"}, {"C:\\Projects\\", "C:\\Projects"},
        {"/home/user/Projects//", "/home/user/Projects/"}, {"/home/user", "/home/user"},
        {"/", "/"},                                       {"\\", "\\"},
        {"", ""},
    };
    for (const Case& c : cases) {
        CString path = c.path;
        removeTrailingBackslash(path);
        EXPECT_EQ(path, c.trimmed) << c.path;
    }
}

TEST(ProjectNames, VariableNamesMustBeIdentifiersThatAreNoKeywords)
{
    struct Case {
        const char* name;
        bool invalidChars;
        bool keyword;
        bool identifier;
    };
    const Case cases[] = {
        {"m_fGain", false, false, true},  {"_gain2", false, false, true}, {"Gain", false, false, true},
        {"2ndGain", false, false, false}, {"my gain", true, false, false}, {"gain\t", true, false, false},
        {"gain$", true, false, false},    {"gr\xC3\xB6\xC3\x9F" "e", true, false, false},
        {"gain-1", true, false, false},   {"class", false, true, false},   {"int", false, true, false},
        {"co_await", false, true, false}, {"char8_t", false, true, false}, {"override", false, true, false},
        {"Class", false, false, true},    {"", false, false, false},       {"NULL", false, true, false},
        {"TRUE", false, true, false},     {"FALSE", false, true, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(hasNonIdentifierChars(c.name), c.invalidChars) << c.name;
        EXPECT_EQ(isCppKeyword(c.name), c.keyword) << c.name;
        EXPECT_EQ(isCppIdentifier(c.name), c.identifier) << c.name;
    }
}

}  // namespace
