// Graph-data files byte for byte: the array form with each graph type's header
// lines, the MATLAB form, an unknown format, no data, numbers in the C locale
// whatever the user's locale, and the plot window's messages for a written and
// an unwritable file.
#include "analyzer/graph_data_file.h"
#include "analyzer/plot/frequency_graph.h"

#include "comma_locale.h"
#include "platform/file_atomic.h"
#include "platform/prompt.h"
#include "test_environment.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

const double kValues[] = {0.5, -0.25, 1.0};

std::string head()
{
    return "// --- Velkari(TM) Analyzer Graph Data\r\n"
           "//     www.velkari-audio.org\r\n";
}

std::string arrayPart()
{
    return " \r\n"
           "// --- C/C++ style array:\r\n"
           " \r\n"
           "double dGraphArray[3] = {0.5000000000000000,-0.2500000000000000,1.0000000000000000};\r\n";
}

std::string readFile(const std::string& path)
{
    std::string bytes;
    ReadFileContents(path.c_str(), &bytes);
    return bytes;
}

TEST(GraphDataFileTest, ArrayFormNamesEachGraphType)
{
    const struct {
        int type;
        const char* lines;
    } table[] = {
        {3, "//     Graph Type: \tOscilloscope (time) \r\n//     Units: \t\tAmplitude [-1..+1]) \r\n"},
        {7, "//     Graph Type: \tImpulse Response (time) \r\n//     Units: \t\tAmplitude [-1..+1] \r\n"},
        {8, "//     Graph Type: \tStep Response (time) \r\n//     Units: \t\tAmplitude [-1..+1] \r\n"},
        {9, "//     Graph Type: \tPhase Response (angle) \r\n//     Units: \t\tdegrees \r\n"},
        {10, "//     Graph Type: \tFFT (Frequency) \r\n//     Units: \t\tdBFS \r\n"},
        {1, ""}, {4, ""}, {5, ""}, {6, ""},
    };
    for (const auto& row : table) {
        const CString text = graphDataText(row.type, kValues, 3, "C/C++ Array");
        EXPECT_EQ(std::string(text.GetString()), head() + row.lines + arrayPart()) << "type " << row.type;
    }
}

TEST(GraphDataFileTest, MatlabFormUnknownFormatAndNoData)
{
    EXPECT_EQ(std::string(graphDataText(7, kValues, 3, "MATLAB Array: open with fscanf()").GetString()),
              "0 0.5000000000000000\r\n1 -0.2500000000000000\r\n2 1.0000000000000000\r\n");
    // Only the exact captions count.
    for (const char* format : {"", "c/c++ array", "C/C++ Array ", "MATLAB Array", "Text"})
        EXPECT_TRUE(graphDataText(7, kValues, 3, format).IsEmpty()) << format;
    EXPECT_EQ(std::string(graphDataText(10, nullptr, 0, "C/C++ Array").GetString()),
              head() + "//     Graph Type: \tFFT (Frequency) \r\n//     Units: \t\tdBFS \r\n \r\n// --- C/C++ style array:\r\n \r\n"
                       "// --- no graph data\r\n");
    EXPECT_TRUE(graphDataText(10, nullptr, 0, "MATLAB Array: open with fscanf()").IsEmpty());
    // One value: no comma.
    const double one = -1.0 / 3.0;
    EXPECT_EQ(std::string(graphDataText(5, &one, 1, "C/C++ Array").GetString()),
              head() + " \r\n// --- C/C++ style array:\r\n \r\ndouble dGraphArray[1] = {-0.3333333333333333};\r\n");
}

TEST(GraphDataFileTest, NumbersInTheCLocaleWhateverTheUsersLocale)
{
    velkari::test::ScopedCommaLocale comma;
    if (!comma.active())
        GTEST_SKIP() << "no locale with a decimal comma";
    EXPECT_EQ(std::string(graphDataText(7, kValues, 3, "C/C++ Array").GetString()),
              head() + "//     Graph Type: \tImpulse Response (time) \r\n//     Units: \t\tAmplitude [-1..+1] \r\n" + arrayPart());
}

TEST(GraphDataFileTest, PlotWindowSavesAndSaysSoOrSaysItCouldNot)
{
    CFrequencyGraph graph;
    graph.setGraphType(CFrequencyGraph::kTypeImpulse);
    graph.setGraphData(3, kValues);
    const std::string path = (std::filesystem::path(velkari::test::testRoot()) / "graph.txt").string();
    {
        std::ofstream old(path);
        old << "an older file, longer than the new one, that must not leave a tail behind ..............";
    }

    ScopedPromptResponder prompts;
    graph.saveGraphData(path.c_str(), "C/C++ Array");
    EXPECT_EQ(readFile(path), head() + "//     Graph Type: \tImpulse Response (time) \r\n//     Units: \t\tAmplitude [-1..+1] \r\n" + arrayPart());
    graph.saveGraphData(path.c_str(), "MATLAB Array: open with fscanf()");
    EXPECT_EQ(readFile(path), "0 0.5000000000000000\r\n1 -0.2500000000000000\r\n2 1.0000000000000000\r\n");
    graph.saveGraphData(path.c_str(), "Excel");
    EXPECT_EQ(readFile(path), "");
    ASSERT_EQ(prompts.prompts().size(), 3u);
    for (const MessageBoxRequest& p : prompts.prompts()) {
        EXPECT_EQ(std::string(p.text.GetString()), "Graph Data saved to: " + path);
        EXPECT_EQ(p.buttons(), MB_OK);
    }

    // A folder that is a file: nothing can be written, and the user is told so.
    prompts.clear();
    const std::string unwritable = path + "/graph.txt";
    graph.saveGraphData(unwritable.c_str(), "C/C++ Array");
    ASSERT_EQ(prompts.prompts().size(), 1u);
    const std::string said = prompts.prompts()[0].text.GetString();
    EXPECT_EQ(said.rfind("Graph Data could not be saved to: " + unwritable, 0), 0u) << said;
    EXPECT_EQ(said.find("Graph Data saved to:"), std::string::npos);
    EXPECT_EQ(prompts.prompts()[0].icon(), MB_ICONEXCLAMATION);
    EXPECT_EQ(readFile(path), "");  // the file beside it is untouched
    EXPECT_FALSE(std::filesystem::exists(unwritable));
}

}  // namespace
