// The Visual Studio files of an older plug-in project named "Echo", in the
// layout its templates gave them, for the tests of the project upgrade.
#pragma once

#include "project_test_support.h"

namespace project_test {

inline const std::string kVCProj =
    "<VisualStudioProject Name=\"Echo\">\n"
    "\t<Configurations>\n"
    "\t\t<Configuration\n"
    "\t\t\tName=\"Debug|Win32\"\n"
    "\t\t\t>\n"
    "\t\t\t<Tool\n"
    "\t\t\t\tName=\"VCCLCompilerTool\"\n"
    "\t\t\t\tPreprocessorDefinitions=\"WIN32;_DEBUG;_WINDOWS;_USRDLL\"\n"
    "\t\t\t/>\n"
    "\t\t\t<Tool\n"
    "\t\t\t\tName=\"VCLinkerTool\"\n"
    "\t\t\t\tAdditionalDependencies=\"Diva2VSTd.lib\"\n"
    "\t\t\t\tModuleDefinitionFile=\"Diva2VST.def\"\n"
    "\t\t\t/>\n"
    "\t\t</Configuration>\n"
    "\t\t<Configuration\n"
    "\t\t\tName=\"Release|Win32\"\n"
    "\t\t\t>\n"
    "\t\t\t<Tool\n"
    "\t\t\t\tName=\"VCCLCompilerTool\"\n"
    "\t\t\t\tPreprocessorDefinitions=\"WIN32;NDEBUG;_WINDOWS;_USRDLL\"\n"
    "\t\t\t/>\n"
    "\t\t\t<Tool\n"
    "\t\t\t\tName=\"VCLinkerTool\"\n"
    "\t\t\t\tAdditionalDependencies=\"Diva2VST.lib\"\n"
    "\t\t\t\tModuleDefinitionFile=\"Diva2VST.def\"\n"
    "\t\t\t/>\n"
    "\t\t</Configuration>\n"
    "\t</Configurations>\n"
    "\t<Files>\n"
    "\t\t<Filter Name=\"Source Files\">\n"
    "\t\t\t<File RelativePath=\"VelkariDLL.cpp\"></File>\n"
    "\t\t</Filter>\n"
    "\t</Files>\n"
    "</VisualStudioProject>\n";

inline const std::string kDebugGroup =
    "<ItemDefinitionGroup Condition=\"'$(Configuration)|$(Platform)'=='Debug|Win32'\">";
inline const std::string kReleaseGroup =
    "<ItemDefinitionGroup Condition=\"'$(Configuration)|$(Platform)'=='Release|Win32'\">";

// The Release group has no preprocessor definitions and an empty module
// definition; the Debug group names an old module-definition file.
inline const std::string kVCXProj =
    "<Project>\n"
    "  " + kDebugGroup + "\n"
    "    <ClCompile>\n"
    "      <PreprocessorDefinitions>WIN32;_DEBUG;%(PreprocessorDefinitions)</PreprocessorDefinitions>\n"
    "    </ClCompile>\n"
    "    <Link>\n"
    "      <ModuleDefinitionFile>Diva2VST.def</ModuleDefinitionFile>\n"
    "    </Link>\n"
    "  </ItemDefinitionGroup>\n"
    "  " + kReleaseGroup + "\n"
    "    <ClCompile>\n"
    "      <Optimization>MaxSpeed</Optimization>\n"
    "    </ClCompile>\n"
    "    <Link>\n"
    "      <ModuleDefinitionFile />\n"
    "    </Link>\n"
    "  </ItemDefinitionGroup>\n"
    "  <ItemGroup>\n"
    "    <ClInclude Include=\"VelkariDLL.h\" />\n"
    "  </ItemGroup>\n"
    "  <Import Project=\"$(VCTargetsPath)\\Microsoft.Cpp.targets\" />\n"
    "</Project>\n";

inline const std::string kFilters =
    "<Project>\n"
    "  <ItemGroup>\n"
    "    <Filter Include=\"Source Files\">\n"
    "    </Filter>\n"
    "  </ItemGroup>\n"
    "  <ItemGroup>\n"
    "    <ClInclude Include=\"VelkariDLL.h\">\n"
    "      <Filter>Header Files</Filter>\n"
    "    </ClInclude>\n"
    "  </ItemGroup>\n"
    "</Project>\n";

inline std::string replaced(std::string text, const std::string& from, const std::string& to)
{
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

}  // namespace project_test
