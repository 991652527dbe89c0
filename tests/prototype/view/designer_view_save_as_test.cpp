// Save Project As on real project folders: the renamed copy beside the
// project (the name renamed where the IDE files and the source carry it, the
// user's files copied to the paths their IDE projects list, a listed file
// that is missing named to the user, the copy's own project file
// and solution), with or without the prebuilt libraries; the open project
// and its folder untouched; names refused as the project dialog refuses
// them; "Project saved!" only for a whole copy; the File menu item.
#include "project_files_fixture.h"

#include "controls/generic_name_change_dialog.h"
#include "resources/dialogs/generic_name_change_dialog.h"

#include <algorithm>
#include <string>
#include <utility>

namespace velkari::test {
namespace {

namespace fs = std::filesystem;

class SaveProjectAsTest : public ProjectFilesTest {
protected:
    fs::path echo() const { return projectFolder("Echo"); }
    fs::path reverb() const { return projectFolder("Reverb"); }

    // Runs Save Project As with the name typed and the choice made.
    void saveAs(const char* name, bool bOmitLibraries = false)
    {
        CDialog::ScopedModalDriver driver([&](CDialog& d) {
            auto& dialog = dynamic_cast<CGenericNameChangeDialog&>(d);
            CString caption, oldName, oldLabel, newLabel, option1, option2;
            d.GetWindowText(caption);
            d.GetDlgItemText(IDC_NAME_CHANGE_OLD_NAME, oldName);
            d.GetDlgItemText(IDC_NAME_CHANGE_OLD_LABEL, oldLabel);
            d.GetDlgItemText(IDC_NAME_CHANGE_NEW_LABEL, newLabel);
            d.GetDlgItemText(IDC_NAME_CHANGE_OPTION1, option1);
            d.GetDlgItemText(IDC_NAME_CHANGE_OPTION2, option2);
            EXPECT_EQ(caption, CString("Save Project As"));
            EXPECT_EQ(oldName, CString("Echo"));
            EXPECT_EQ(oldLabel, CString("Project Name:"));
            EXPECT_EQ(newLabel, CString("Save As:"));
            EXPECT_EQ(option1, CString("Copy entire folder"));
            EXPECT_EQ(option2, CString("Omit VST/GUI Libraries"));
            EXPECT_EQ(d.IsDlgButtonChecked(IDC_NAME_CHANGE_OPTION1), static_cast<UINT>(BST_CHECKED));
            EXPECT_FALSE(d.GetDlgItem(IDC_NAME_CHANGE_REMOVE)->IsWindowVisible());
            d.SetDlgItemText(IDC_NAME_CHANGE_NEW_NAME, name);
            if (bOmitLibraries)
                d.CheckRadioButton(IDC_NAME_CHANGE_OPTION2, IDC_NAME_CHANGE_OPTION1, IDC_NAME_CHANGE_OPTION2);
            dialog.OnOK();
        });
        view->saveProjectAs();
        EXPECT_EQ(driver.dialogsShown(), 1);
    }
};

TEST_F(SaveProjectAsTest, TheCopyIsRenamedWhereTheNameStandsAndTheOpenProjectStaysAsItWas)
{
    CDSPProject* pProject = openProject("Echo", true, true);
    pProject->m_fPlugInEx[0] = 12.0f;
    ASSERT_TRUE(pProject->saveProjectFile(pProject->m_sProjectFile));
    // Files of the user's: one that Code::Blocks lists, one that the Visual
    // Studio project names ".\Local.h", and one of another folder that it
    // reaches with a relative path.
    fs::create_directories(m_projects / "Shared");
    writeFile(m_projects / "Shared" / "Util.h", "// shared\n");
    writeFile(echo() / "Mixer.h", "// the user's mixer\n");
    writeFile(echo() / "Local.h", "// local\n");
    const auto insertBefore = [&](const char* file, const std::string& anchor, const std::string& lines) {
        std::string text = readFile(echo() / file);
        ASSERT_NE(text.find(anchor), std::string::npos) << file;
        text.replace(text.find(anchor), 0, lines);
        writeFile(echo() / file, text);
    };
    insertBefore("Echo.cbp", "<Unit filename=\"Echo.cpp\" />", "<Unit filename=\"Mixer.h\" />\r\n\t\t");
    insertBefore("Echo.vcproj", "RelativePath=\"Echo.cpp\"",
                 "RelativePath=\".\\Local.h\"></File>\r\n<File RelativePath=\"..\\Shared\\Util.h\"></File>\r\n<File ");
    insertBefore("Echo.vcproj", "RootNamespace=\"Echo\"", "Resources=\"Echo.rc\"\r\n\t");
    insertBefore("Echo.vcxproj", "<ClInclude Include=\"Echo.h\" />", "<ResourceCompile Include=\"Echo.rc\" />\r\n    ");
    // The user's own code in the plug-in source.
    std::string source = readFile(echo() / "Echo.cpp");
    source += "// Echo's own tail\r\n";
    writeFile(echo() / "Echo.cpp", source);

    const Snapshot before = snapshot(m_projects);
    const CString name = pProject->m_sProjectName, folder = pProject->m_sProjectFolder,
                  file = pProject->m_sProjectFile, solution = pProject->m_sSolutionFile;
    ScopedUiResponder responder;
    saveAs("Reverb");
    EXPECT_EQ(boxTexts(responder), std::vector<CString>{"Project saved!"});

    // The open project and everything that was there: as before.
    EXPECT_EQ(view->getProject(), pProject);
    EXPECT_EQ(pProject->m_sProjectName, name);
    EXPECT_EQ(pProject->m_sProjectFolder, folder);
    EXPECT_EQ(pProject->m_sProjectFile, file);
    EXPECT_EQ(pProject->m_sSolutionFile, solution);
    Snapshot after = snapshot(m_projects);
    for (auto it = after.begin(); it != after.end();)
        it = it->first.rfind("Reverb/", 0) == 0 ? after.erase(it) : std::next(it);
    EXPECT_EQ(changedFiles(before, after), std::vector<std::string>{});

    // The renaming table, and what keeps the old name.
    struct Row {
        const char* file;
        const char* present;
        const char* absent;
    };
    for (const Row& row : {Row{"Reverb.vcproj", "Name=\"Reverb\"", "Name=\"Echo\""},
                           Row{"Reverb.vcproj", "RootNamespace=\"Reverb\"", "RootNamespace=\"Echo\""},
                           Row{"Reverb.vcproj", "Reverb.rc", "Echo.rc"},
                           Row{"Reverb.vcxproj", "<RootNamespace>Reverb</RootNamespace>", "<RootNamespace>Echo<"},
                           Row{"Reverb.vcxproj", "Reverb.rc", "Echo.rc"},
                           Row{"Echo.cpp", "(\"Reverb\")", "(\"Echo\")"},
                           Row{"Echo.cpp", "CEcho::CEcho", "CReverb"},
                           Row{"Reverb.vcxproj", "Include=\"Echo.cpp\"", "Include=\"Reverb.cpp\""}}) {
        SCOPED_TRACE(std::string(row.file) + ": " + row.present);
        EXPECT_TRUE(fileHolds(reverb() / row.file, row.present));
        EXPECT_FALSE(fileHolds(reverb() / row.file, row.absent));
    }
    EXPECT_TRUE(fileHolds(reverb() / "Echo.cpp", "// Echo's own tail"));
    EXPECT_EQ(readFile(reverb() / "Echo.h"), readFile(echo() / "Echo.h"));
    // The user's files under their plain names; nothing of another folder.
    EXPECT_EQ(readFile(reverb() / "Mixer.h"), "// the user's mixer\n");
    EXPECT_EQ(readFile(reverb() / "Local.h"), "// local\n");
    EXPECT_TRUE(fileHolds(reverb() / "Reverb.cbp", "\"Mixer.h\""));
    EXPECT_TRUE(fileHolds(reverb() / "Reverb.cbp", "\"Local.h\""));
    EXPECT_FALSE(fs::exists(reverb() / "Util.h"));
    EXPECT_FALSE(fs::exists(reverb() / "Shared"));
    // Stock objects and the FFT object came along; presets do not.
    EXPECT_TRUE(fs::exists(reverb() / "FFT.cpp"));
    EXPECT_TRUE(fs::is_empty(reverb() / "Presets"));

    // The copy's project file: the new names, its own solution, the old settings.
    CDSPProject copy;
    ASSERT_TRUE(copy.loadProjectFile(CString((reverb() / "Reverb.prj").string().c_str())));
    EXPECT_EQ(copy.m_sProjectName, CString("Reverb"));
    EXPECT_EQ(copy.m_sProjectFolder, CString(reverb().string().c_str()));
    EXPECT_EQ(copy.m_sProjectFile, CString((reverb() / "Reverb.prj").string().c_str()));
    EXPECT_EQ(copy.m_sSolutionFile, CString((reverb() / "Reverb.sln").string().c_str()));
    EXPECT_TRUE(fs::exists(reverb() / "Reverb.sln"));
    EXPECT_EQ(copy.m_sHeaderFile, CString("Echo.h"));
    EXPECT_EQ(copy.m_sSourceFile, CString("Echo.cpp"));
    EXPECT_EQ(copy.m_fPlugInEx[0], 12.0f);
}

TEST_F(SaveProjectAsTest, TheCopyKeepsWhatTheUserAddedToTheCodeBlocksProject)
{
    openProject("Echo", false, false);
    // A library and a linker option of the user's.
    std::string cbp = readFile(echo() / "Echo.cbp");
    const std::string linker = "<Add option=\"-Wl,--no-undefined\" />";
    ASSERT_NE(cbp.find(linker), std::string::npos);
    cbp.replace(cbp.find(linker) + linker.size(), 0,
                "\r\n\t\t\t<Add option=\"-Wl,-z,now\" />\r\n\t\t\t<Add library=\"fftw3f\" />");
    writeFile(echo() / "Echo.cbp", cbp);

    ScopedUiResponder responder;
    saveAs("Reverb");
    EXPECT_EQ(boxTexts(responder), std::vector<CString>{"Project saved!"});
    const std::string copy = readFile(reverb() / "Reverb.cbp");
    EXPECT_NE(copy.find("<Add option=\"-Wl,-z,now\" />"), std::string::npos) << copy;
    EXPECT_NE(copy.find("<Add library=\"fftw3f\" />"), std::string::npos) << copy;
    // Renamed where the project's name stands: its title and its plug-in.
    EXPECT_NE(copy.find("<Option title=\"Reverb\" />"), std::string::npos) << copy;
    EXPECT_NE(copy.find("/Reverb.so\""), std::string::npos) << copy;
    EXPECT_EQ(copy.find("Echo.so"), std::string::npos) << copy;
    EXPECT_EQ(copy.find("\"Echo\""), std::string::npos) << copy;
    // The plug-in's own files keep their names.
    EXPECT_NE(copy.find("<Unit filename=\"Echo.cpp\" />"), std::string::npos) << copy;
}

// The user's files at the paths their IDE projects list them under, names
// with dots and with the other suffix inside taken whole: the copy holds
// each one where its lists say, and its lists name only files it holds.
TEST_F(SaveProjectAsTest, ListedFilesLandAtTheirPathsWithTheirWholeNames)
{
    openProject("Echo");
    fs::create_directories(m_projects / "Shared");
    writeFile(m_projects / "Shared" / "Util.h", "// shared\n");
    const char* const userFiles[] = {"my.helpers.h", "dsp.highpass.h", "v1.hints.h", "Miil.cpper.h", "x.h.cpp",
                                     "dsp/Filter.h", "dsp/Filter.cpp", "dsp/more.dots/Tone.cpp"};
    fs::create_directories(echo() / "dsp" / "more.dots");
    for (const char* file : userFiles)
        writeFile(echo() / file, std::string("// ") + file + "\n");
    const auto insertAfter = [&](const char* file, const std::string& anchor, const std::string& lines) {
        std::string text = readFile(echo() / file);
        ASSERT_NE(text.find(anchor), std::string::npos) << file;
        text.replace(text.find(anchor) + anchor.size(), 0, lines);
        writeFile(echo() / file, text);
    };
    // Code::Blocks lists most of them; the Visual Studio projects name one
    // of its own with backslashes, and one in another folder.
    std::string units;
    for (const char* file : userFiles)
        if (std::string(file).find("Tone") == std::string::npos)
            units += std::string("\r\n\t\t<Unit filename=\"") + file + "\" />";
    insertAfter("Echo.cbp", "<Unit filename=\"Echo.cpp\" />", units);
    insertAfter("Echo.vcproj", "<Files>",
                "\r\n<File RelativePath=\".\\dsp\\more.dots\\Tone.cpp\"></File>\r\n"
                "<File RelativePath=\"..\\Shared\\Util.h\"></File>\r\n"
                "<File RelativePath=\"dsp\\Filter.h\"></File>");
    const Snapshot before = snapshot(m_projects);

    ScopedUiResponder responder;
    saveAs("Reverb");
    EXPECT_EQ(boxTexts(responder), std::vector<CString>{"Project saved!"});

    for (const char* file : userFiles)
        EXPECT_EQ(readFile(reverb() / file), std::string("// ") + file + "\n") << file;
    // Nothing flattened, nothing cut at an inner suffix, nothing outside.
    for (const char* absent : {"Filter.h", "Filter.cpp", "Tone.cpp", "my.h", "dsp.h", "v1.h", "Miil.cpp", "x.h",
                               "Util.h", "Shared"})
        EXPECT_FALSE(fs::exists(reverb() / absent)) << absent;
    Snapshot after = snapshot(m_projects);
    for (auto it = after.begin(); it != after.end();)
        it = it->first.rfind("Reverb/", 0) == 0 ? after.erase(it) : std::next(it);
    EXPECT_EQ(changedFiles(before, after), std::vector<std::string>{});

    // The copy's Code::Blocks project builds every user file once, at its
    // path; the one the Visual Studio project adds goes by its native path.
    const std::string cbp = readFile(reverb() / "Reverb.cbp");
    for (const char* file : userFiles) {
        const std::string entry = std::string("<Unit filename=\"") + file + "\"";
        EXPECT_NE(cbp.find(entry), std::string::npos) << file;
        EXPECT_EQ(cbp.find(entry), cbp.rfind(entry)) << file;
    }
    for (const char* absent : {"\"Filter.cpp\"", "\"Filter.h\"", "\"Tone.cpp\"", "\"my.h\"", "\"x.h\""})
        EXPECT_EQ(cbp.find(absent), std::string::npos) << absent;
    // Every file the copy's IDE projects list is there, seen from the copy.
    for (const auto& [extension, attribute] : {std::pair{".vcproj", "RelativePath=\""},
                                               std::pair{".vcxproj", "Include=\""},
                                               std::pair{".cbp", "filename=\""}}) {
        const std::string text = readFile(reverb() / (std::string("Reverb") + extension));
        for (size_t at = text.find(attribute); at != std::string::npos; at = text.find(attribute, at + 1)) {
            const size_t start = at + std::string(attribute).size();
            std::string path = text.substr(start, text.find('"', start) - start);
            std::replace(path.begin(), path.end(), '\\', '/');
            if (path.ends_with(".h") || path.ends_with(".cpp")) {
                EXPECT_TRUE(fs::is_regular_file(reverb() / path)) << extension << ": " << path;
            }
        }
    }
}

// A file that the IDE projects list but the project lacks is named to the
// user instead of "Project saved!", and the copy's lists leave it out;
// everything else is copied. A listed path that leads out of the project
// never makes the copy write outside its own folder.
TEST_F(SaveProjectAsTest, MissingListedFilesAreReportedAndNothingIsWrittenOutsideTheCopy)
{
    openProject("Echo");
    const fs::path outside = m_root / "Outside";
    fs::create_directories(outside);
    writeFile(outside / "Abs.h", "// absolute\n");
    writeFile(echo() / "Kept.h", "// kept\n");
    const auto insertAfter = [&](const char* file, const std::string& anchor, const std::string& lines) {
        std::string text = readFile(echo() / file);
        ASSERT_NE(text.find(anchor), std::string::npos) << file;
        text.replace(text.find(anchor) + anchor.size(), 0, lines);
        writeFile(echo() / file, text);
    };
    insertAfter("Echo.cbp", "<Unit filename=\"Echo.cpp\" />",
                "\r\n\t\t<Unit filename=\"dsp/Gone.cpp\">\r\n\t\t\t<Option compilerVar=\"CPP\" />\r\n\t\t</Unit>"
                "\r\n\t\t<Unit filename=\"Kept.h\" />");
    insertAfter("Echo.vcproj", "<Files>",
                "\r\n<File RelativePath=\".\\resource.h\"></File>\r\n"
                "<File RelativePath=\"" + (outside / "Abs.h").string() + "\"></File>\r\n"
                "<File RelativePath=\"..\\Reverb\\Sneaky.h\"></File>\r\n"
                "<File RelativePath=\"dsp\\..\\..\\Evil\\x.h\"></File>");
    const Snapshot before = snapshot(m_root);

    ScopedUiResponder responder;
    saveAs("Reverb");
    const std::vector<CString> texts = boxTexts(responder);
    ASSERT_EQ(texts.size(), 1u);
    const std::string text = texts[0].str();
    EXPECT_EQ(text.find("Project saved!"), std::string::npos) << text;
    EXPECT_EQ(text.rfind("The project was saved as Reverb, but these files that its IDE projects list are missing, "
                         "and the copy does not list them:\n\n", 0),
              0u)
        << text;
    for (const fs::path& missing : {echo() / "resource.h", echo() / "dsp" / "Gone.cpp", m_projects / "Reverb" / "Sneaky.h",
                                    m_projects / "Evil" / "x.h"})
        EXPECT_NE(text.find("\n- " + missing.generic_string() + "\n"), std::string::npos) << missing << "\n" << text;
    EXPECT_EQ(text.find("Abs.h"), std::string::npos) << text;
    EXPECT_EQ(text.find("Kept.h"), std::string::npos) << text;

    // The copy is made, with what exists; its lists leave the missing out
    // and keep the file outside, which it reaches by the same path.
    EXPECT_TRUE(fs::exists(reverb() / "Reverb.prj"));
    EXPECT_EQ(readFile(reverb() / "Kept.h"), "// kept\n");
    const std::string cbp = readFile(reverb() / "Reverb.cbp");
    EXPECT_EQ(cbp.find("Gone.cpp"), std::string::npos) << cbp;
    EXPECT_EQ(cbp.find("compilerVar"), std::string::npos) << "the whole entry goes";
    EXPECT_NE(cbp.find("<Unit filename=\"Kept.h\" />"), std::string::npos) << cbp;
    const std::string vcproj = readFile(reverb() / "Reverb.vcproj");
    for (const char* gone : {"resource.h", "Sneaky.h", "Evil"})
        EXPECT_EQ(vcproj.find(gone), std::string::npos) << gone;
    EXPECT_NE(vcproj.find("RelativePath=\"" + (outside / "Abs.h").string() + "\""), std::string::npos);

    // Nothing outside the copy was written or made.
    Snapshot after = snapshot(m_root);
    for (auto it = after.begin(); it != after.end();)
        it = it->first.rfind("Projects/Reverb/", 0) == 0 ? after.erase(it) : std::next(it);
    EXPECT_EQ(changedFiles(before, after), std::vector<std::string>{});
    EXPECT_FALSE(fs::exists(m_projects / "Evil"));
    EXPECT_FALSE(fs::exists(reverb() / "Sneaky.h"));
    EXPECT_FALSE(fs::exists(reverb() / "Abs.h"));
}

TEST_F(SaveProjectAsTest, OmittingTheLibrariesIsTheOnlyDifferenceOfTheSecondChoice)
{
    openProject("Echo");
    ScopedUiResponder responder;
    saveAs("Reverb");
    std::vector<std::string> whole;
    for (const auto& [path, bytes] : snapshot(reverb()))
        whole.push_back(path);
    fs::remove_all(reverb());
    saveAs("Reverb", true);
    EXPECT_EQ(boxTexts(responder), (std::vector<CString>{"Project saved!", "Project saved!"}));
    std::vector<std::string> omitted;
    for (const auto& [path, bytes] : snapshot(reverb()))
        omitted.push_back(path);
    // The templates of this installation carry none of the libraries.
    EXPECT_EQ(omitted, whole);
}

TEST_F(SaveProjectAsTest, OmittingTheLibrariesDeletesTheThirtyTwoAndNothingElse)
{
    const fs::path folder = m_root / "copy";
    fs::create_directories(folder);
    std::vector<std::string> libraries;
    for (const char* toolset : {"9", "10", "11", "12"})
        for (const char* debug : {"", "d"})
            libraries.push_back(std::string("base_vc") + toolset + debug);
    for (const char* debug : {"", "d"})
        libraries.push_back(std::string("Diva2VST3") + debug);
    for (const char* toolset : {"10", "11", "12"})
        for (const char* debug : {"", "d"})
            libraries.push_back(std::string("Diva2VST3") + debug + "_vc" + toolset);
    ASSERT_EQ(libraries.size(), 16u);
    for (const std::string& library : libraries)
        for (const char* extension : {".lib", ".pdb"})
            writeFile(folder / (library + extension), "lib");
    const char* const kept[] = {"base_vc14.lib", "Diva2VST3_vc14.lib", "Echo.lib", "Diva2VST3.dll", "base_vc9.libx"};
    for (const char* file : kept)
        writeFile(folder / file, "kept");
    CDesignerView::deleteOmittedLibraries(folder.string().c_str());
    std::vector<std::string> left;
    for (const auto& [path, bytes] : snapshot(folder))
        left.push_back(path);
    EXPECT_EQ(left, (std::vector<std::string>{"Diva2VST3.dll", "Diva2VST3_vc14.lib", "Echo.lib", "base_vc14.lib",
                                              "base_vc9.libx"}));
}

TEST_F(SaveProjectAsTest, NamesTheProjectDialogRefusesAndTakenNamesMakeNothing)
{
    openProject("Echo");
    fs::create_directories(m_projects / "Taken");
    const Snapshot before = snapshot(m_projects);
    struct Case {
        const char* name;
        const char* message;
    };
    const Case cases[] = {
        {"", "New Project Name is empty!"},
        {"Echo", "New Project Name must be different from curent Project Name!"},
        {"Taken", "This project directory already exists."},
        {"../Evil", "Invalid Project Name - the project name can not contain numbers, spaces, punctuation characters, "
                    "or symbols; suggest using Evil instead.\n\nThis is because the Project Name is the name of a C++ "
                    "class and there are restrictions on class naming."},
        {"Echo2", "Invalid Project Name - the project name can not contain numbers, spaces, punctuation characters, "
                  "or symbols; suggest using Echo instead.\n\nThis is because the Project Name is the name of a C++ "
                  "class and there are restrictions on class naming."},
        {"class", "Invalid Project Name - class is a C++ keyword.\n\nThis is because the Project Name is the name of "
                  "a C++ class and there are restrictions on class naming."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedUiResponder responder;
        saveAs(c.name);
        EXPECT_EQ(boxTexts(responder), std::vector<CString>{c.message});
        EXPECT_EQ(changedFiles(before, snapshot(m_projects)), std::vector<std::string>{});
        EXPECT_FALSE(fs::exists(m_root / "Evil"));
    }

    // Without a project, and after Cancel: nothing either.
    ScopedUiResponder responder;
    {
        CDialog::ScopedModalDriver driver([](CDialog& d) { d.EndDialog(IDCANCEL); });
        view->saveProjectAs();
    }
    EXPECT_TRUE(responder.prompts().empty());
    view->setProject(nullptr);
    view->saveProjectAs();
    EXPECT_EQ(boxTexts(responder), std::vector<CString>{"Open or Create a new Project first!"});
    EXPECT_EQ(changedFiles(before, snapshot(m_projects)), std::vector<std::string>{});
}

TEST_F(SaveProjectAsTest, ACopyThatFailsIsReportedAndRemoved)
{
    openProject("Echo");
    // The source the IDE project names is gone: the copy would carry the template's.
    fs::remove(echo() / "Echo.cpp");
    ScopedUiResponder responder;
    saveAs("Reverb");
    const std::vector<CString> texts = boxTexts(responder);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].Find("Project saved!"), -1);
    EXPECT_GE(texts[0].Find("could not be copied: "), 0) << texts[0].str();
    EXPECT_GE(texts[0].Find("Echo.cpp"), 0) << texts[0].str();
    EXPECT_FALSE(fs::exists(reverb()));

    // A header name that is no plain file name: the new project is not begun.
    CDSPProject* pProject = view->getProject();
    pProject->m_sHeaderFile = "../Echo.h";
    responder.clear();
    saveAs("Reverb");
    const std::vector<CString> refused = boxTexts(responder);
    ASSERT_EQ(refused.size(), 2u);
    EXPECT_GE(refused[0].Find("Invalid Project Name - Reverb"), 0) << refused[0].str();
    EXPECT_EQ(refused[1], CString("The project was not saved as Reverb."));
    EXPECT_FALSE(fs::exists(reverb()));
    pProject->m_sHeaderFile = "Echo.h";

    // With the file back the same copy is made: the failed one left nothing in the way.
    fs::create_directories(echo());
    writeFile(echo() / "Echo.cpp", "");
    responder.clear();
    saveAs("Reverb");
    EXPECT_EQ(boxTexts(responder), std::vector<CString>{"Project saved!"}) << "the same copy, once the file is back";
    EXPECT_TRUE(fs::exists(reverb() / "Reverb.prj"));
}

// A crafted IDE project file (one quote before a suffix repeated over a few
// hundred kB) once made the copy collect names in time and memory growing
// with the square of its size: Save As ends within a bounded wait, copies
// the file as it is and the user's listed files as before.
TEST_F(SaveProjectAsTest, ACraftedIDEProjectFileIsSavedWithinABoundedWait)
{
    struct Case {
        const char* extension;
        const char* suffix;
    };
    for (const Case& c : {Case{".vcproj", ".h"}, Case{".vcxproj", ".cpp"}, Case{".vcxproj", ".h"}}) {
        SCOPED_TRACE(std::string(c.extension) + " " + c.suffix);
        fs::remove_all(m_projects);
        fs::create_directories(m_projects);
        openProject("Echo");
        writeFile(echo() / "Mixer.h", "// the user's mixer\n");
        std::string cbp = readFile(echo() / "Echo.cbp");
        const std::string anchor = "<Unit filename=\"Echo.cpp\" />";
        ASSERT_NE(cbp.find(anchor), std::string::npos);
        cbp.replace(cbp.find(anchor), 0, "<Unit filename=\"Mixer.h\" />\r\n\t\t");
        writeFile(echo() / "Echo.cbp", cbp);
        craftIDEProjectFile("Echo", c.extension, c.suffix);
        const std::string crafted = readFile(echo() / (std::string("Echo") + c.extension));

        // The File menu's command, as the user gives it, the name typed.
        const auto saveFromTheMenu = [&] {
            CDialog::ScopedModalDriver driver([&](CDialog& d) {
                d.SetDlgItemText(IDC_NAME_CHANGE_NEW_NAME, "Reverb");
                dynamic_cast<CGenericNameChangeDialog&>(d).OnOK();
            });
            frame->SendMessage(WM_COMMAND, MAKEWPARAM(32861, 0), 0);
            return driver.dialogsShown() == 1;
        };
        ASSERT_TRUE(uiWorkFinishesWithin(std::chrono::seconds(60), saveFromTheMenu))
            << "Save As did not end within a minute";
        // The copy the bounded run made goes; the command runs again here.
        fs::remove_all(reverb());
        ScopedUiResponder responder;
        ASSERT_TRUE(saveFromTheMenu());
        EXPECT_EQ(boxTexts(responder), std::vector<CString>{"Project saved!"});
        const std::string copy = readFile(reverb() / (std::string("Reverb") + c.extension));
        // Copied whole, its line ends kept (its last line still has none).
        EXPECT_GE(copy.size(), crafted.size());
        EXPECT_EQ(copy.substr(copy.size() - 998), crafted.substr(crafted.size() - 998));
        EXPECT_EQ(readFile(reverb() / "Mixer.h"), "// the user's mixer\n");
        EXPECT_TRUE(fileHolds(reverb() / "Reverb.cbp", "\"Mixer.h\""));
        EXPECT_FALSE(fs::exists(reverb() / c.suffix)) << "a bare suffix names no file to copy";
        view->setProject(nullptr);
    }
}

TEST_F(SaveProjectAsTest, TheFileMenuItemRunsTheCommand)
{
    openProject("Echo");
    ScopedUiResponder responder;
    CDialog::ScopedModalDriver driver([&](CDialog& d) {
        d.SetDlgItemText(IDC_NAME_CHANGE_NEW_NAME, "Reverb");
        dynamic_cast<CGenericNameChangeDialog&>(d).OnOK();
    });
    frame->SendMessage(WM_COMMAND, MAKEWPARAM(32861, 0), 0);
    EXPECT_EQ(driver.dialogsShown(), 1);
    EXPECT_EQ(boxTexts(responder), std::vector<CString>{"Project saved!"});
    EXPECT_TRUE(fs::exists(reverb() / "Reverb.prj"));
    EXPECT_EQ(view->getProject()->m_sProjectName, CString("Echo"));
}

}  // namespace
}  // namespace velkari::test
